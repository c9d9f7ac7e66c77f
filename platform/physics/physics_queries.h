#pragma once
// The physics facade: queries against the current world's colliders, the
// layer matrix, ignore pairs and gravity.
//
// Queries see colliders as of the last sync (start of frame, each physics
// step, SyncTransforms). Each takes a layer mask and a trigger option; by
// default they see trigger colliders (QueryTriggers::Collide), and ray and
// sphere casts skip the IgnoreRaycast layer (Layers::DefaultRaycast).
// Every collider is hit at most once per query (its nearest point); the
// "All" forms answer the nearest hit first.

#include "platform/geometry.h"
#include "platform/physics/collision.h"
#include "platform/physics/layers.h"

#include <limits>
#include <vector>

namespace Engine {

enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;    // the collider's attached body, or none
    GameObject* gameObject = nullptr;  // the collider's object
    Transform* transform = nullptr;    // the body's object when there is a body, else the collider's
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;  // along the cast, from its origin
};

namespace Physics {

inline constexpr float Infinity = std::numeric_limits<float>::infinity();
// Casts longer than this are cut to it.
inline constexpr float MaxQueryDistance = 100000;

Vec3 Gravity();
void SetGravity(const Vec3& gravity);

// The first hit along the ray; a collider the ray starts in is not hit. A
// zero direction is logged and hits nothing.
bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = Infinity,
             LayerMask mask = Layers::DefaultRaycast, QueryTriggers triggers = QueryTriggers::Collide);
bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
             LayerMask mask = Layers::DefaultRaycast, QueryTriggers triggers = QueryTriggers::Collide);
std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
                                   LayerMask mask = Layers::DefaultRaycast,
                                   QueryTriggers triggers = QueryTriggers::Collide);
// The same hits into `hits` (cleared first), returning how many: a buffer
// kept by the caller keeps its capacity, so a cast made every pass allocates
// nothing once the buffer has grown.
int RaycastAll(const Vec3& origin, const Vec3& direction, std::vector<RaycastHit>& hits,
               float maxDistance = Infinity, LayerMask mask = Layers::DefaultRaycast,
               QueryTriggers triggers = QueryTriggers::Collide);

// A sphere of `radius` swept along the direction; colliders it starts in are
// not hit. A radius that is not positive is logged and hits nothing.
bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                float maxDistance = Infinity, LayerMask mask = Layers::DefaultRaycast,
                QueryTriggers triggers = QueryTriggers::Collide);
std::vector<RaycastHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                      float maxDistance = Infinity, LayerMask mask = Layers::DefaultRaycast,
                                      QueryTriggers triggers = QueryTriggers::Collide);
int SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, std::vector<RaycastHit>& hits,
                  float maxDistance = Infinity, LayerMask mask = Layers::DefaultRaycast,
                  QueryTriggers triggers = QueryTriggers::Collide);

// The first hit of a ray or sphere cast that is not on `self` or below it,
// for something looking out from inside its own body.
bool RaycastPast(const Transform& self, const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                 LayerMask mask, QueryTriggers triggers = QueryTriggers::Collide);
bool SphereCastPast(const Transform& self, const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                    float maxDistance, LayerMask mask, QueryTriggers triggers = QueryTriggers::Collide);

// The same casts along a ray (a camera's screen ray, say).
inline bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                    LayerMask mask = Layers::DefaultRaycast, QueryTriggers triggers = QueryTriggers::Collide) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, mask, triggers);
}
inline bool Raycast(const Ray& ray, float maxDistance = Infinity, LayerMask mask = Layers::DefaultRaycast,
                    QueryTriggers triggers = QueryTriggers::Collide) {
    return Raycast(ray.origin, ray.direction, maxDistance, mask, triggers);
}
inline std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                          LayerMask mask = Layers::DefaultRaycast,
                                          QueryTriggers triggers = QueryTriggers::Collide) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, mask, triggers);
}
inline bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                       LayerMask mask = Layers::DefaultRaycast, QueryTriggers triggers = QueryTriggers::Collide) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, mask, triggers);
}
inline std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Infinity,
                                             LayerMask mask = Layers::DefaultRaycast,
                                             QueryTriggers triggers = QueryTriggers::Collide) {
    return SphereCastAll(ray.origin, radius, ray.direction, maxDistance, mask, triggers);
}

// Whether anything lies on the segment from `start` to `end`.
bool Linecast(const Vec3& start, const Vec3& end, LayerMask mask = Layers::DefaultRaycast,
              QueryTriggers triggers = QueryTriggers::Collide);
bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, LayerMask mask = Layers::DefaultRaycast,
              QueryTriggers triggers = QueryTriggers::Collide);

// Colliders touching or inside the sphere, in the order they were enabled.
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask = Layers::All,
                                     QueryTriggers triggers = QueryTriggers::Collide);

// Contacts between the two colliders stop (and resume), at once. The pair
// is kept while either is disabled and forgotten when one is destroyed. On a
// body made of several colliders, ignoring one of them against a collider
// ignores the whole body against it.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
bool GetIgnoreCollision(const Collider& a, const Collider& b);
// The layer matrix: colliders on layers a and b stop colliding (queries are
// unaffected: they use masks). Layers outside 0..31 are logged and ignored.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);

// Brings every collider up to date with its transform and settings now.
void SyncTransforms();

}  // namespace Physics
}  // namespace Engine
