#pragma once
// Advert set-up calls for scene buttons: video coins, the selected gun's
// video count-down, and the sign-in, social and more-games stubs, which only
// log (this build carries no social or store SDK).

#include "platform/engine/component.h"

#include <string>

class AdsetupCalls : public Engine::Behaviour {
    ZS_COMPONENT(AdsetupCalls)
public:
    static AdsetupCalls* instance;  // the most recently created one

    // Settings.
    std::string FBLikeURL;

    // State.
    int Coins = 0;  // the coin reward ShowVideoForCoins set

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowVideoForCoins(int coins);
    void ProcessVideoCoins();
    void ProcessVideoUpgrade();

    void GoogleSignIn();
    void FacebookLike();
    void FacebookShare();
    void ShowAchievements();
    void ShowLeaderBoard();
    void MoreGames();
    void ShowVideoForUpgrade() {}
    void ShowVideoForResume() {}
    void WatchVideoResume() {}
};
