#pragma once
// The title page in "GameConfig": when it is made it writes the first-run
// keys (only when "ZombieDummyPref" is absent) and asks for "MainMenu",
// which follows at the end of the first frame. Asking at creation rather
// than at the first update lets a load asked for meanwhile (a script's,
// say) take its place instead of being overridden.

#include "platform/engine/component.h"

class TitlePageHandler : public Engine::Behaviour {
    ZS_COMPONENT(TitlePageHandler)
public:
    static constexpr const char* FirstRunKey = "ZombieDummyPref";
    static constexpr const char* RemoveAdsKey = "RemoveAds";

    void Awake() override;
};
