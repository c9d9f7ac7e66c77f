#pragma once
// Gives the GunHud on its object the picture of the gun the level carries (a
// picture file, else the one rendered from the gun's shape, as on the gun
// screen), before the GunHud's first update.

#include "platform/engine/component.h"

class SelectedGunIcon : public Engine::Behaviour {
    ZS_COMPONENT(SelectedGunIcon)
public:
    void Awake() override;
};
