#pragma once
// Fills the GunHud on its object with the guns' icons, drawn in code, and
// points it at the selected gun, before the GunHud's first update.

#include "platform/engine/component.h"

class SelectedGunIcon : public Engine::Behaviour {
    ZS_COMPONENT(SelectedGunIcon)
public:
    static constexpr int GunCount = 5;

    void Awake() override;
};
