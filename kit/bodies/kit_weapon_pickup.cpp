/*
 * Keeps a weapon number on an object and can have that object destroyed after a delay; zero or
 * negative seconds leave it in place.
 */
#include "platform/kit/kit_weapon_pickup.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"

namespace Kit {

using namespace Engine;

void KitWeaponPickup::Fields(FieldVisitor& v) { ZS_FIELD(v, weaponNumber); }

void KitWeaponPickup::DestroyAfterTime(float seconds) {
    if (seconds > 0) Destroy(&GetGameObject(), seconds);
}

ZS_REGISTER_COMPONENT(KitWeaponPickup);

}  // namespace Kit
