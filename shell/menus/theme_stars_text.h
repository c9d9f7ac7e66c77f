#pragma once
// On a theme button's text: the stars won in the theme's levels out of all
// they offer ("★ 4/15"), for the theme of the WorldButton above it. Written
// when first updated; stars only change in the levels.

#include "platform/engine/component.h"

#include <string>

class ThemeStarsText : public Engine::Behaviour {
    ZS_COMPONENT(ThemeStarsText)
public:
    void Start() override;

    static std::string StarsText(int won, int total);
};
