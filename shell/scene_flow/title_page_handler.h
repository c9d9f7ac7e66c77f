#pragma once
// The title page in "GameConfig": on its first update it writes the
// first-run keys (only when "ZombieDummyPref" is absent) and loads
// "MainMenu".

#include "platform/engine/component.h"

class TitlePageHandler : public Engine::Behaviour {
    ZS_COMPONENT(TitlePageHandler)
public:
    static constexpr const char* FirstRunKey = "ZombieDummyPref";
    static constexpr const char* RemoveAdsKey = "RemoveAds";

    void Start() override;
};
