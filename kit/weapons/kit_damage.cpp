// Hands a hit to the body part struck, else to the whole character.

#include "platform/engine.h"
#include "platform/kit/kit_damage.h"

namespace Kit {

bool DeliverDamage(Engine::GameObject& struck, float damage, Engine::Vec3 attackDir, Engine::Vec3 attackerPos,
                   Engine::Transform* attacker, bool isPlayer, bool isExplosion) {
    // Only the struck object itself is asked for a body part; a disabled part lets the hit fall
    // through to the character above it.
    if (auto* part = struck.GetComponent<KitBodyPartTarget>(); part && part->IsActiveAndEnabled()) {
        part->ApplyDamage(damage, attackDir, attackerPos, attacker, isPlayer, isExplosion);
        return true;
    }
    if (auto* character = struck.GetComponentInParent<KitCharacterTarget>(); character && character->IsActiveAndEnabled()) {
        character->ApplyDamage(damage, attackDir, attackerPos, attacker, isPlayer, isExplosion, nullptr, 0);
        return true;
    }
    // False tells KitWeapon::Strike that nothing took the damage, so it leaves an impact mark.
    return false;
}

}  // namespace Kit
