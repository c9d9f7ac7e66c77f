/*
 * Answers ray, sphere and overlap queries against the Bullet world of the current engine world,
 * and passes gravity, ignore rules and transform syncs to its PhysicsSystem. A ray or sphere cast
 * is first turned into a finite segment by CastSegment, then handed to WorldQueries with a filter
 * of mask, trigger rule and, in the Past forms, a Transform. Unusable input ends as "nothing hit"
 * before Bullet is asked. Nothing here syncs before it queries, so a transform moved since the
 * last sync point needs SyncTransforms first to be found in its new place.
 */
#include "platform/physics/physics_queries.h"

#include "platform/log.h"
#include "platform/physics/collider.h"
#include "runtime/physics/bullet_convert.h"
#include "runtime/physics/physics_system.h"
#include "runtime/physics/world_queries.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace Engine::Physics {
namespace {

// A cast's segment: nothing when the direction or distance is unusable.
struct Segment {
    Vec3 from, to;
};

// Only the way the direction points matters, not its length. From origin (1, 0, 0) with direction
// (0, 0, 2) and distance 10, the length is 2 and the segment ends at (1, 0, 10).
std::optional<Segment> CastSegment(const char* query, const Vec3& origin, const Vec3& direction, float maxDistance) {
    float length = glm::length(direction);
    // Written as a negated comparison so that a NaN length, which fails every comparison, is
    // refused too. An infinite length would turn the division below into zeros or NaN.
    if (!(length > 1e-6f) || !std::isfinite(length)) {
        Log::Warning("Physics::{}: the direction ({}, {}, {}) has no length; nothing is hit", query, direction.x,
                     direction.y, direction.z);
        return std::nullopt;
    }
    // Zero, negative and NaN distances give no segment either, but without a warning.
    if (!(maxDistance > 0)) return std::nullopt;
    // The cap keeps the end point finite when the caller passes infinity as "no limit"; an
    // infinite distance times a zero component would be NaN.
    float distance = std::min(maxDistance, MaxQueryDistance);
    return Segment{origin, origin + direction / length * distance};
}

bool UsableRadius(const char* query, float radius) {
    // NaN fails the first test and infinity the second, so both end in the warning.
    if (radius > 0 && std::isfinite(radius)) return true;
    Log::Warning("Physics::{}: radius {} is not positive; nothing is hit", query, radius);
    return false;
}

btCollisionWorld& World() { return PhysicsSystem::Current().Dynamics(); }

// On a miss the caller's hit is left as it was, so its contents mean something only when the
// result is true.
bool Answer(const std::optional<RaycastHit>& found, RaycastHit& hit) {
    if (found) hit = *found;
    return found.has_value();
}

// Guards the layer rules, which are set and read by index; a bad index is logged and goes no
// further.
bool ValidLayer(int layer) {
    if (layer >= 0 && layer < Layers::Count) return true;
    Log::Error("Physics: layer {} is outside 0..31", layer);
    return false;
}

}  // namespace

Vec3 Gravity() { return ToVec3(PhysicsSystem::Current().Dynamics().getGravity()); }

void SetGravity(const Vec3& gravity) { PhysicsSystem::Current().Dynamics().setGravity(ToBt(gravity)); }

bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
             QueryTriggers triggers) {
    auto segment = CastSegment("Raycast", origin, direction, maxDistance);
    if (!segment) return false;
    return Answer(WorldQueries::RayFirst(World(), segment->from, segment->to, {mask, triggers}), hit);
}

bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, mask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                   QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, hits, maxDistance, mask, triggers);
    return hits;
}

int RaycastAll(const Vec3& origin, const Vec3& direction, std::vector<RaycastHit>& hits, float maxDistance,
               LayerMask mask, QueryTriggers triggers) {
    // Cleared before the input is checked, so a refused cast returns 0 and an empty list, not the
    // hits of an earlier call. The vector keeps its storage, which makes this form the cheaper one
    // to call repeatedly.
    hits.clear();
    auto segment = CastSegment("RaycastAll", origin, direction, maxDistance);
    if (segment) WorldQueries::RayAll(World(), segment->from, segment->to, {mask, triggers}, hits);
    return static_cast<int>(hits.size());
}

bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                LayerMask mask, QueryTriggers triggers) {
    auto segment = CastSegment("SphereCast", origin, direction, maxDistance);
    // The segment is tested first, so a call with both a bad direction and a bad radius logs just
    // the direction.
    if (!segment || !UsableRadius("SphereCast", radius)) return false;
    return Answer(WorldQueries::SweepFirst(World(), radius, segment->from, segment->to, {mask, triggers}), hit);
}

bool RaycastPast(const Transform& self, const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                 LayerMask mask, QueryTriggers triggers) {
    auto segment = CastSegment("RaycastPast", origin, direction, maxDistance);
    if (!segment) return false;
    // The extra filter entry is the only difference from Raycast.
    return Answer(WorldQueries::RayFirst(World(), segment->from, segment->to, {mask, triggers, &self}), hit);
}

bool SphereCastPast(const Transform& self, const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                    float maxDistance, LayerMask mask, QueryTriggers triggers) {
    auto segment = CastSegment("SphereCastPast", origin, direction, maxDistance);
    if (!segment || !UsableRadius("SphereCastPast", radius)) return false;
    return Answer(WorldQueries::SweepFirst(World(), radius, segment->from, segment->to, {mask, triggers, &self}), hit);
}

std::vector<RaycastHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                      LayerMask mask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    SphereCastAll(origin, radius, direction, hits, maxDistance, mask, triggers);
    return hits;
}

int SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, std::vector<RaycastHit>& hits,
                  float maxDistance, LayerMask mask, QueryTriggers triggers) {
    hits.clear();
    auto segment = CastSegment("SphereCastAll", origin, direction, maxDistance);
    if (segment && UsableRadius("SphereCastAll", radius))
        WorldQueries::SweepAll(World(), radius, segment->from, segment->to, {mask, triggers}, hits);
    return static_cast<int>(hits.size());
}

bool Linecast(const Vec3& start, const Vec3& end, LayerMask mask, QueryTriggers triggers) {
    RaycastHit ignored;
    return Linecast(start, end, ignored, mask, triggers);
}

bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, LayerMask mask, QueryTriggers triggers) {
    // A segment of no length touches nothing.
    if (glm::length(end - start) <= 1e-6f) return false;
    // The two ends go in as given: unlike the casts by direction, this one has no cap at
    // MaxQueryDistance.
    return Answer(WorldQueries::RayFirst(World(), start, end, {mask, triggers}), hit);
}

std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask, QueryTriggers triggers) {
    if (!UsableRadius("OverlapSphere", radius)) return {};
    return WorldQueries::Overlap(World(), center, radius, {mask, triggers});
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // A collider paired with itself returns here, so no such pair reaches the filter.
    if (&a == &b) return;
    PhysicsSystem::Current().IgnoreCollision(a, b, ignore);
}

bool GetIgnoreCollision(const Collider& a, const Collider& b) {
    return PhysicsSystem::Current().Filter().PairIgnored(a, b);
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    // The second layer is checked only if the first is valid, so one call logs at most one error.
    if (ValidLayer(a) && ValidLayer(b)) PhysicsSystem::Current().IgnoreLayerCollision(a, b, ignore);
}

bool GetIgnoreLayerCollision(int a, int b) {
    // An invalid layer is logged and answers false, the same as a pair that is not ignored.
    return ValidLayer(a) && ValidLayer(b) && PhysicsSystem::Current().Filter().LayersIgnored(a, b);
}

// The dt is 0 because no simulated time passes; the frame-start sync passes the same.
void SyncTransforms() { PhysicsSystem::Current().Sync(0); }

}  // namespace Engine::Physics
