/*
 * Connects button clicks to rewards, to AdsetupCalls or to the log. The coin offer is the one path
 * here that pays: it hands AdEmpty a callback, and the payment happens when that callback runs,
 * not at the click. The social and sign-in buttons look up AdsetupCalls::instance at each click,
 * so they follow a replaced instance and do nothing when there is none.
 */
#include "shell/advertising/components/advert_buttons.h"

#include "platform/engine/registry.h"
#include "platform/log.h"
#include "shell/advertising/ad_empty.h"
#include "shell/advertising/adsetup_calls.h"
#include "shell/advertising/reward_grants.h"

ZS_REGISTER_COMPONENT(OnButtonClickWatchVideoForCoins);
ZS_REGISTER_COMPONENT(OnButtonClickFBLike);
ZS_REGISTER_COMPONENT(OnButtonClickGoogleSignIn);
ZS_REGISTER_COMPONENT(OnButtonClickShowAchievements);
ZS_REGISTER_COMPONENT(OnButtonClickShowLeaderBoards);
ZS_REGISTER_COMPONENT(OnButtonClickShowMoreGames);
ZS_REGISTER_COMPONENT(OnButtonClickUnlock);
ZS_REGISTER_COMPONENT(OnButtonClickWatchAdvertForCoins);
ZS_REGISTER_COMPONENT(ShowAdvert);
ZS_REGISTER_COMPONENT(CallAds);

void OnButtonClickWatchVideoForCoins::Offer() {
    Engine::Log::Info("WatchVideo");
    // The callback captures nothing, so it stays valid even if the button is destroyed before the
    // video ends. The offer text spells out 500 itself and has to be changed together with kCoins.
    AdEmpty::Ensure().ShowRewardPanel("观看广告增加500金币", [] { RewardGrants::PayCoins(kCoins); }, {});
}

void OnButtonClickFBLike::OnClick() {
    if (AdsetupCalls::instance) AdsetupCalls::instance->FacebookLike();
}
void OnButtonClickGoogleSignIn::OnClick() {
    if (AdsetupCalls::instance) AdsetupCalls::instance->GoogleSignIn();
}
void OnButtonClickShowAchievements::OnClick() {
    if (AdsetupCalls::instance) AdsetupCalls::instance->ShowAchievements();
}
void OnButtonClickShowLeaderBoards::OnClick() {
    if (AdsetupCalls::instance) AdsetupCalls::instance->ShowLeaderBoard();
}
void OnButtonClickShowMoreGames::OnClick() { Engine::Log::Info("ShowMoreGames"); }
void OnButtonClickWatchAdvertForCoins::OnClick() { Engine::Log::Info("WatchVideoForCoins"); }

void ShowAdvert::Start() { Engine::Log::Info("WatchVideo"); }

void CallAds::Operations(Engine::OperationList& operations) {
    operations.Add("CallRewardedAds", [this] { CallRewardedAds(); });
    operations.Add("CallUnlockTrains", [this] { CallUnlockTrains(); });
    operations.Add("showInterstitialsOnPause", [this] { showInterstitialsOnPause(); });
}
