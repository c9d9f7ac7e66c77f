#pragma once
// Sends contact notifications to both sides of a pair: to every component
// on each collider's object and, when different, on its rigid body's object.

#include "platform/physics/collision.h"

#include <vector>

namespace Engine::ContactDelivery {

// Enter (or Stay) to both sides. `contacts` are seen from `first`;
// `relativeVelocity` is second's velocity minus first's.
void Touching(bool enter, bool trigger, Collider& first, Collider& second, const std::vector<ContactPoint>& contacts,
              const Vec3& relativeVelocity);
void Exit(bool trigger, Collider& first, Collider& second);

}  // namespace Engine::ContactDelivery
