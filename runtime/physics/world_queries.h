#pragma once
// Ray casts, sphere sweeps and overlap tests against a Bullet world, seen
// through a layer mask and a trigger option.

#include "platform/physics/physics_queries.h"

#include <optional>
#include <vector>

class btCollisionWorld;

namespace Engine {

class PhysicsObject;

struct QueryFilter {
    LayerMask mask = Layers::All;
    QueryTriggers triggers = QueryTriggers::Collide;
    const Transform* passThrough = nullptr;  // colliders on it or below it are not hit
    bool Accepts(const PhysicsObject& object) const;
};

namespace WorldQueries {

std::optional<RaycastHit> RayFirst(btCollisionWorld& world, const Vec3& from, const Vec3& to, const QueryFilter& filter);
// One hit per collider, nearest first, into `hits` (cleared first).
void RayAll(btCollisionWorld& world, const Vec3& from, const Vec3& to, const QueryFilter& filter,
            std::vector<RaycastHit>& hits);
std::optional<RaycastHit> SweepFirst(btCollisionWorld& world, float radius, const Vec3& from, const Vec3& to,
                                     const QueryFilter& filter);
void SweepAll(btCollisionWorld& world, float radius, const Vec3& from, const Vec3& to, const QueryFilter& filter,
              std::vector<RaycastHit>& hits);
// In the order the colliders were enabled.
std::vector<Collider*> Overlap(btCollisionWorld& world, const Vec3& center, float radius, const QueryFilter& filter);

}  // namespace WorldQueries
}  // namespace Engine
