#pragma once
// KitWeaponPickup: a gun lying in the level (dropped by a dead NPC).

#include "platform/engine/component.h"

namespace Kit {

class KitWeaponPickup final : public Engine::Behaviour {
    ZS_COMPONENT(KitWeaponPickup)
public:
    int weaponNumber = 0;
    void Fields(Engine::FieldVisitor& v) override;

    // The pick-up disappears after `seconds` of scaled time (0 or less: it stays).
    void DestroyAfterTime(float seconds);
};

}  // namespace Kit
