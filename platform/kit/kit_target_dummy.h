#pragma once
// The firing range's target dummy: the kit's own small damage receiver.
// KitTargetDummy sits on the dummy's root with the hit points; each part
// (head, body) is a KitDummyPart on its own collider that scales the
// player's damage. A dummy knocked down stands up again, whole, after
// `resetSeconds`.

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/kit/kit_damage.h"

namespace Kit {

class KitTargetDummy final : public KitCharacterTarget {
    ZS_COMPONENT(KitTargetDummy)
public:
    float maxHitPoints = 100;
    float hitPoints = 100;
    float resetSeconds = 3;
    // The damage of the last hit and how many hits it has taken.
    float lastDamage = 0;
    int hits = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void Update() override;
    void ApplyDamage(float damage, Engine::Vec3 attackDir, Engine::Vec3 attackerPos, Engine::Transform* attacker,
                     bool isPlayer, bool isExplosion, Engine::Rigidbody* hitBody, float bodyForce) override;
    bool Down() const { return _downFor >= 0; }

private:
    void Stand(bool up);
    float _downFor = -1;
};

class KitDummyPart final : public KitScaledBodyPart {
    ZS_COMPONENT(KitDummyPart)
protected:
    KitCharacterTarget* Body() const override;
};

}  // namespace Kit
