#pragma once
// Fills the GunHud on its object with the guns' pictures (a picture file,
// else the one rendered from the gun's shape, as on the gun screen) and
// points it at the gun the level carries, before the GunHud's first update.

#include "platform/engine/component.h"

class SelectedGunIcon : public Engine::Behaviour {
    ZS_COMPONENT(SelectedGunIcon)
public:
    void Awake() override;
};
