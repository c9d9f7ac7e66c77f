// Target dummies: hit points on the root, damage scaled per part.

#include "platform/engine.h"
#include "platform/kit/kit_target_dummy.h"
#include "platform/log.h"

#include <algorithm>

namespace Kit {

using namespace Engine;

void KitTargetDummy::Fields(FieldVisitor& v) {
    ZS_FIELD(v, maxHitPoints);
    ZS_FIELD(v, hitPoints);
    ZS_FIELD(v, resetSeconds);
    ZS_FIELD(v, lastDamage);
    ZS_FIELD(v, hits);
}

void KitTargetDummy::ApplyDamage(float damage, Vec3, Vec3, Transform*, bool, bool, Rigidbody*, float) {
    if (Down() || !(damage > 0)) return;
    hitPoints = std::max(0.0f, hitPoints - damage);
    lastDamage = damage;
    ++hits;
    if (hitPoints <= 0) Stand(false);
}

void KitTargetDummy::Update() {
    if (!Down()) return;
    _downFor += Time::DeltaTime();
    if (_downFor >= resetSeconds) Stand(true);
}

// A dummy that is down leans back on its base; standing up restores it.
void KitTargetDummy::Stand(bool up) {
    _downFor = up ? -1.0f : 0.0f;
    if (up) hitPoints = maxHitPoints;
    Vec3 angles = GetTransform().LocalEulerAngles();
    GetTransform().SetLocalEulerAngles({up ? 0.0f : -75.0f, angles.y, 0});
}

KitCharacterTarget* KitDummyPart::Body() const { return GetComponentInParent<KitTargetDummy>(); }

ZS_REGISTER_COMPONENT(KitTargetDummy);
ZS_REGISTER_COMPONENT(KitDummyPart);

}  // namespace Kit
