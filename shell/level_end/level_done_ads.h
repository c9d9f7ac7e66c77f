#pragma once
// The level-end flow: counts won levels for the rate-us panel and reports
// the level to the advert hooks. The game-over screen calls it through
// `instance` when a level ends:
//
//   if (LevelDoneAds::instance) won ? LevelDoneAds::instance->LevelCompleteAd()
//                                   : LevelDoneAds::instance->LevelLoseAd();

#include "platform/engine/component.h"

class LevelDoneAds : public Engine::Behaviour {
    ZS_COMPONENT(LevelDoneAds)
public:
    static constexpr int kRatedCount = 50;  // "RateUs" counts won levels up to this; it also means "has rated"

    static LevelDoneAds* instance;  // the most recently created one

    void Operations(Engine::OperationList& operations) override;
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void LevelCompleteAd();
    void LevelLoseAd();
    void ShowAdLevelWin();
    void ShowAdLevelLose();

private:
    static int CurrentLevelNumber();
    static int PlayerCoins();
    static bool AdvertsRemoved();
};
