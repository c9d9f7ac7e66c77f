#pragma once
// Buttons of the advert screens: watch a video for coins, and the social,
// sign-in and more-games buttons, which forward to AdsetupCalls or only log.

#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"

#include <string_view>

using Keelwork::UI::Buttons::Components::AbstractClasses::OnButtonClick;

// Offers "观看广告增加500金币"; pays 500 coins when the video is watched.
class OnButtonClickWatchVideoForCoins : public OnButtonClick {
    ZS_COMPONENT(OnButtonClickWatchVideoForCoins)
public:
    static constexpr int kCoins = 500;
    void OnClick() override { Offer(); }
    static void Offer();
};

class OnButtonClickFBLike : public OnButtonClick {
    ZS_COMPONENT(OnButtonClickFBLike)
public:
    void OnClick() override;
};

class OnButtonClickGoogleSignIn : public OnButtonClick {
    ZS_COMPONENT(OnButtonClickGoogleSignIn)
public:
    void OnClick() override;
};

class OnButtonClickShowAchievements : public OnButtonClick {
    ZS_COMPONENT(OnButtonClickShowAchievements)
public:
    void OnClick() override;
};

class OnButtonClickShowLeaderBoards : public OnButtonClick {
    ZS_COMPONENT(OnButtonClickShowLeaderBoards)
public:
    void OnClick() override;
};

class OnButtonClickShowMoreGames : public OnButtonClick {
    ZS_COMPONENT(OnButtonClickShowMoreGames)
public:
    void OnClick() override;
};

class OnButtonClickUnlock : public OnButtonClick {
    ZS_COMPONENT(OnButtonClickUnlock)
public:
    void OnClick() override {}
};

// Attaches itself to its object's button when first updated (as every
// button action does); the click only logs.
class OnButtonClickWatchAdvertForCoins : public OnButtonClick {
    ZS_COMPONENT(OnButtonClickWatchAdvertForCoins)
public:
    void OnClick() override;
};

// Logs "WatchVideo" when first updated.
class ShowAdvert : public Engine::Behaviour {
    ZS_COMPONENT(ShowAdvert)
public:
    void Start() override;
};

// Advert calls of an older screen; nothing happens.
class CallAds : public Engine::Behaviour {
    ZS_COMPONENT(CallAds)
public:
    void Operations(Engine::OperationList& operations) override;
    void CallRewardedAds() {}
    void CallUnlockTrains() {}
    void showInterstitialsOnPause() {}
};
