// The kit's own body parts: the player's damage scaled, every hit handed on
// to the whole body.

#include "platform/engine.h"
#include "platform/kit/kit_damage.h"
#include "platform/log.h"

namespace Kit {

using namespace Engine;

void KitScaledBodyPart::Fields(FieldVisitor& v) { ZS_FIELD(v, damageMultiplier); }

void KitScaledBodyPart::ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Transform* attacker, bool isPlayer,
                                    bool isExplosion) {
    KitCharacterTarget* body = Body();
    if (!body) {
        Log::Warning("{} on '{}' has no whole-body receiver above it; the hit is ignored", TypeName(), Name());
        return;
    }
    body->ApplyDamage(isPlayer ? damage * damageMultiplier : damage, attackDir, attackerPos, attacker, isPlayer,
                      isExplosion, HitBody(), 0);
}

}  // namespace Kit
