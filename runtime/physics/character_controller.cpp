/*
 * Moves a character by a requested motion, using its physics object as the moving capsule. Move
 * brings the physics side up to date, lets a CharacterMover resolve collisions, then writes the
 * result back to the transform and refreshes again. Flags and velocity describe the latest
 * successful call.
 */
#include "platform/physics/character_controller.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/log.h"
#include "runtime/physics/character_mover.h"
#include "runtime/physics/physics_object.h"
#include "runtime/physics/physics_system.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

ColliderShape CharacterController::Shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = Center;
    shape.radius = Radius;
    shape.height = Height;
    shape.axis = 1;
    return shape;
}

void CharacterController::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Center);
    ZS_FIELD(v, Radius);
    ZS_FIELD(v, Height);
    ZS_FIELD(v, SlopeLimit);
    ZS_FIELD(v, StepOffset);
    ZS_FIELD(v, SkinWidth);
}

CollisionFlags CharacterController::Move(const Vec3& motion) {
    PhysicsSystem* system = IsActiveAndEnabled() ? PhysicsSystem::Find() : nullptr;
    PhysicsObject* self = system ? (system->Refresh(GetGameObject()), system->ObjectOf(*this)) : nullptr;
    if (!self) {
        Log::Warning("CharacterController.Move on '{}', which is not active and enabled", Name());
        return CollisionFlags::None;
    }
    Transform& transform = GetTransform();
    // The mover works on the capsule's centre, not the transform's origin: with the centre 1 above
    // the origin, an end height of 1.2 puts the transform at 0.2.
    Vec3 offset = ToVec3(self->Native().getWorldTransform().getOrigin()) - transform.Position();
    Vec3 start = transform.Position() + offset;
    CharacterMover mover(system->Dynamics(), system->Filter(), *self, *this);
    // IsGrounded() is evaluated before the mover resets _flags.
    Vec3 end = mover.Move(start, motion, IsGrounded(), _flags);
    transform.SetPosition(end - offset);
    system->Refresh(GetGameObject());
    float dt = Time::DeltaTime();
    // Taken from the distance really covered, so a blocked move gives less than was asked; a zero
    // time step gives zero velocity instead of a division by zero.
    _velocity = dt > 0 ? (end - start) / dt : Vec3(0);
    return _flags;
}

ZS_REGISTER_COMPONENT(CharacterController);

}  // namespace Engine
