/*
 * Flies an arrow, lands its one hit and leaves it hanging in what it struck. Shoot sets it moving,
 * the first collision with an object delivers the damage and calls StickInto, and Release later
 * turns it loose as a usable object. The _stuck and falling flags tell these stages apart, so they
 * must change together with the physics state.
 */
#include "platform/kit/kit_arrow.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_damage.h"
#include "platform/physics.h"

namespace Kit {

using namespace Engine;

void KitArrow::Fields(FieldVisitor& v) {
    ZS_FIELD(v, damage);
    ZS_FIELD(v, firedByPlayer);
    ZS_FIELD(v, falling);
}

void KitArrow::Shoot(float speed) {
    falling = false;
    if (auto* body = GetComponent<Rigidbody>()) body->SetVelocity(GetTransform().Forward() * speed);
}

void KitArrow::OnCollisionEnter(const Collision& collision) {
    // A released arrow has falling set, so it hurts nothing it lands on until Shoot clears the
    // flag.
    if (_stuck || falling || !collision.gameObject) return;
    Vec3 direction = GetTransform().Forward();
    DeliverDamage(*collision.gameObject, damage, direction, GetTransform().Position(), nullptr, firedByPlayer, false);
    StickInto(*collision.gameObject);
}

void KitArrow::StickInto(GameObject& struck) {
    _stuck = true;
    if (auto* body = GetComponent<Rigidbody>()) body->SetIsKinematic(true);
    if (auto* box = GetComponent<BoxCollider>()) box->IsTrigger = true;
    GetGameObject().SetParent(&struck, true);
}

void KitArrow::Release() {
    _stuck = false;
    falling = true;
    GetGameObject().SetParent(nullptr, true);
    GetGameObject().SetTag("Usable");
    if (auto* box = GetComponent<BoxCollider>()) box->IsTrigger = false;
    if (auto* body = GetComponent<Rigidbody>()) body->SetIsKinematic(false);
}

ZS_REGISTER_COMPONENT(KitArrow);

}  // namespace Kit
