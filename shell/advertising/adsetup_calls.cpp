/*
 * Turns named scene operations into video rewards and social calls. A coin reward takes two steps
 * that share Coins: ShowVideoForCoins stores the amount, then ProcessVideoCoins pays it through
 * RewardGrants, so the amount must be set first. The gun reward needs no stored state, as it works
 * on whichever gun is selected. Social calls go on to BtnAct_AdsRelated when an instance of it
 * exists.
 */
#include "shell/advertising/adsetup_calls.h"

#include "platform/engine/registry.h"
#include "platform/log.h"
#include "shell/advertising/btn_act_ads_related.h"
#include "shell/advertising/reward_grants.h"

#include <charconv>

ZS_REGISTER_COMPONENT(AdsetupCalls);

AdsetupCalls* AdsetupCalls::instance = nullptr;

void AdsetupCalls::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, FBLikeURL); }

void AdsetupCalls::Operations(Engine::OperationList& operations) {
    operations.Add("ShowVideoForCoins", [this](const std::string& text) {
        int coins = 0;
        // The operation's argument arrives as text. "250" gives 250, while empty text, "abc" or a
        // number too large for int leaves coins at its initial 0, because from_chars does not
        // write on failure. Leading spaces are not skipped, so " 250" also gives 0.
        std::from_chars(text.data(), text.data() + text.size(), coins);
        ShowVideoForCoins(coins);
    });
    operations.Add("ProcessVideoCoins", [this] { ProcessVideoCoins(); });
    operations.Add("ProcessVideoUpgrade", [this] { ProcessVideoUpgrade(); });
    operations.Add("GoogleSignIn", [this] { GoogleSignIn(); });
    operations.Add("FacebookLike", [this] { FacebookLike(); });
    operations.Add("FacebookShare", [this] { FacebookShare(); });
    operations.Add("ShowAchievements", [this] { ShowAchievements(); });
    operations.Add("ShowLeaderBoard", [this] { ShowLeaderBoard(); });
    operations.Add("MoreGames", [this] { MoreGames(); });
    operations.Add("ShowVideoForUpgrade", [this] { ShowVideoForUpgrade(); });
    operations.Add("ShowVideoForResume", [this] { ShowVideoForResume(); });
    operations.Add("WatchVideoResume", [this] { WatchVideoResume(); });
}

void AdsetupCalls::Awake() { instance = this; }
void AdsetupCalls::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdsetupCalls::ShowVideoForCoins(int coins) {
    Engine::Log::Info("ShowVideoCoins");
    Coins = coins;
}

void AdsetupCalls::ProcessVideoCoins() {
    Engine::Log::Info("Watch video Coins");
    // Pays the amount last stored, which is 0 until ShowVideoForCoins has run.
    RewardGrants::PayCoins(Coins);
}

void AdsetupCalls::ProcessVideoUpgrade() {
    Engine::Log::Info("Watch video unlock");
    RewardGrants::CountDownSelectedGun();
}

void AdsetupCalls::GoogleSignIn() { Engine::Log::Info("GoogleSignIn"); }

void AdsetupCalls::FacebookLike() {
    // The helper may be absent from the scene. With it the log reads "Like Here" then
    // "FacebookLike"; without it only the second line appears.
    if (BtnAct_AdsRelated::myScript) BtnAct_AdsRelated::myScript->Call_FBLike(FBLikeURL);
    Engine::Log::Info("FacebookLike");
}

void AdsetupCalls::FacebookShare() {
    if (BtnAct_AdsRelated::myScript) BtnAct_AdsRelated::myScript->Call_FbShare();
    Engine::Log::Info("FaceBookShare");
}

void AdsetupCalls::ShowAchievements() { Engine::Log::Info("ShowAchievements"); }
void AdsetupCalls::ShowLeaderBoard() { Engine::Log::Info("ShowLeaderBoard"); }

void AdsetupCalls::MoreGames() {
    Engine::Log::Info("MoreGames");
    if (BtnAct_AdsRelated::myScript) BtnAct_AdsRelated::myScript->Call_MoreGames();
}
