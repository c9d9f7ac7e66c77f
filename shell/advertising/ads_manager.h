#pragma once
// The level flow's advert hooks. On Android they record the level and run
// their advert step a moment later; the steps and the leaderboard, rating
// and sharing hooks show nothing in this build. Survives scene loads.

#include "platform/engine/component.h"

class AdsManager : public Engine::Behaviour {
    ZS_COMPONENT(AdsManager)
public:
    static AdsManager* myScript;  // the most recently created one

    int LevelCount = 0;  // the last level number reported

    void Operations(Engine::OperationList& operations) override;
    void Awake() override;
    void OnDestroy() override;

    void MenuAd(int level);
    void IngameAd(int level);
    void LevelCompAd(int level);  // its advert step 1 second later
    void LevelFailAd(int level);  // its advert step 0.25 seconds later
    void LC_WITH_DELAY() {}
    void LF_WITH_DELAY() {}
    void CheckRate(int /*level*/, float /*delay*/) {}
    void CheckShare(int /*level*/, float /*delay*/) {}
    void CheckAch() {}
    void Push_LB(int value);

    void InAppPacks_Succes(int coins);  // adds to "RewardRecievedA"
    void UnlockAll_Levels();
    void UnlockAll_Upgrades();

    void Call_MenuAdStuff() {}
    void PushLeaderBoardScore() {}
    void Call_GPAuthenticate() {}
    void GP_Authentication() {}
    void ShowAchievements() {}
    void ShowLeaderBoard() {}
    void ShowGPlusBtn() {}
    void HideGPlusBtn() {}
    void CallRateAfterDelay() {}
    void CallShareAfterDelay() {}
    void ShowPromoPopup() {}
    void ShowToast() {}

private:
    // Only the Android host runs the hooks; true when this is it.
    bool Record(int level);
};
