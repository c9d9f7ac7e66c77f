#pragma once
// What a contact notification and a query hit carry.

#include "platform/engine/math.h"

#include <vector>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};  // points from the other collider towards this one
    float separation = 0;  // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Given to OnCollisionEnter/Stay/Exit of the components of one side; every
// field describes the other side.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // its rigid body, or none
    GameObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;    // its rigid body's object when it has one, else its own
    std::vector<ContactPoint> contacts;  // empty on exit
    // Velocity of the other side minus this side's, just before the step
    // that reported the contact (so an impact still shows its speed).
    Vec3 relativeVelocity{0, 0, 0};
};

}  // namespace Engine
