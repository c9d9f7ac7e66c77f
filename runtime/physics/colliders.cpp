/*
 * Connects 3D colliders to the physics system and describes their shapes to it. A collider takes
 * its serial when constructed, is attached on enable, detached on disable and forgotten on
 * destroy. Shape() copies the component's current fields into a plain ColliderShape, unscaled, so
 * a later change to a field shows only in the next call.
 */
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "runtime/physics/physics_system.h"

namespace Engine {
namespace {

// Process-wide so serials never repeat, even across worlds.
std::uint64_t g_nextSerial = 1;

}  // namespace

// Pairs of colliders are keyed by these serials, lower one first, so a serial must stay unique and
// unchanged for the collider's life.
Collider::Collider() : _serial(g_nextSerial++) {}

Rigidbody* Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::Fields(FieldVisitor& v) {
    ZS_FIELD(v, IsTrigger);
    ZS_FIELD(v, Center);
}

void Collider::OnEnable() { PhysicsSystem::Current().Attach(*this); }

// Unlike OnEnable, this and OnDestroy look the system up with Find() and do nothing when there is
// none.
void Collider::OnDisable() {
    if (PhysicsSystem* system = PhysicsSystem::Find()) system->Detach(*this);
}

void Collider::OnDestroy() {
    if (PhysicsSystem* system = PhysicsSystem::Find()) system->Forget(*this);
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = Center;
    shape.size = Size;
    return shape;
}

void BoxCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    ZS_FIELD(v, Size);
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = Center;
    shape.radius = Radius;
    return shape;
}

void SphereCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    ZS_FIELD(v, Radius);
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = Center;
    shape.radius = Radius;
    shape.height = Height;
    shape.axis = Direction;
    return shape;
}

void CapsuleCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    ZS_FIELD(v, Radius);
    ZS_FIELD(v, Height);
    ZS_FIELD(v, Direction);
}

ZS_REGISTER_COMPONENT(BoxCollider);
ZS_REGISTER_COMPONENT(SphereCollider);
ZS_REGISTER_COMPONENT(CapsuleCollider);

}  // namespace Engine
