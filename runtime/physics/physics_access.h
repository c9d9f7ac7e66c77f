/*
 * ObjectPhysics sets a Rigidbody's object link after building its body, and saves both velocities
 * and clears the link before dropping it. Joints read the link to find the Bullet body. It is a
 * plain pointer and may be null.
 */
#pragma once
// The physics runtime's door into the private state of its components.

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace Engine {

struct PhysicsAccess {
    static std::uint64_t Serial(const Collider& collider) { return collider._serial; }
    static bool Attached(const Collider& collider) { return collider._attached; }
    static void SetAttached(Collider& collider, bool attached) { collider._attached = attached; }

    static PhysicsObject* Object(const Rigidbody& body) { return body._object; }
    static void SetObject(Rigidbody& body, PhysicsObject* object) { body._object = object; }
    static Vec3& StoredVelocity(Rigidbody& body) { return body._velocity; }
    static Vec3& StoredAngularVelocity(Rigidbody& body) { return body._angularVelocity; }
};

}  // namespace Engine
