#pragma once
// The character controller's move: recover from overlaps, rise by the step
// height, slide along what is in the way, then come down onto the ground.
// All sweeps use the controller's own capsule and skip triggers, its own
// object and whatever the layer matrix or ignore pairs exclude.

#include "platform/physics/character_controller.h"

class btCollisionWorld;
class btConvexShape;

namespace Engine {

class CollisionFilter;
class PhysicsObject;

class CharacterMover {
public:
    CharacterMover(btCollisionWorld& world, const CollisionFilter& filter, PhysicsObject& self,
                   const CharacterController& settings);

    // Moves the capsule's centre from `center` by `motion`; answers where it
    // ends and sets what it touched. Leaves the Bullet object at the end point.
    Vec3 Move(const Vec3& center, const Vec3& motion, bool wasGrounded, CollisionFlags& flags);

private:
    struct Hit {
        bool hit = false;
        float fraction = 1;
        Vec3 normal{0, 0, 0};
    };
    Hit Sweep(const Vec3& from, const Vec3& to) const;
    Vec3 Recover(Vec3 center) const;
    Vec3 Rise(const Vec3& center, float height, CollisionFlags& flags, bool marksAbove) const;
    Vec3 Slide(Vec3 center, Vec3 motion, CollisionFlags& flags) const;
    // `walkable` tells whether it came down on ground no steeper than the slope limit.
    Vec3 Descend(const Vec3& center, float depth, CollisionFlags& flags, bool& walkable) const;
    Vec3 StepOver(const Vec3& center, const Vec3& across, float fall, CollisionFlags& flags, bool& walkable) const;
    void Place(const Vec3& center) const;

    btCollisionWorld& _world;
    const CollisionFilter& _filter;
    PhysicsObject& _self;
    btConvexShape& _shape;
    float _skin;
    float _stepOffset;
    float _walkableY;  // the least upward normal a walkable slope has
};

}  // namespace Engine
