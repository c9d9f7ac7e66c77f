/*
 * Resolves a character's move against the collision world by sweeping its capsule instead of
 * simulating it. A move first pushes the capsule out of overlaps, then handles upward, horizontal
 * and downward motion in turn, trying a step over low obstacles before a plain slide. The helpers
 * take a centre and return a new one while adding to the collision flags, so an attempt can be
 * dropped by ignoring its result. Sweeps use the positions passed in, but the overlap test reads
 * the physics object, which must therefore be placed first.
 */
#include "runtime/physics/character_mover.h"

#include "runtime/physics/bullet_convert.h"
#include "runtime/physics/collision_filter.h"
#include "runtime/physics/physics_object.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
// Shorter moves and pushes count as none, which ends the loops early and avoids dividing by a tiny
// length.
constexpr float kMinMove = 1e-5f;

bool Blocks(const CollisionFilter& filter, const PhysicsObject& self, const btBroadphaseProxy* proxy) {
    const auto& other = PhysicsObject::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // Triggers and objects without parts never stop the character.
    return !other.IsTrigger() && !other.Parts().empty() && filter.MayTouch(self, other);
}

// The nearest obstacle the capsule runs into; surfaces it moves away from or
// along (touching ones, typically) are no obstacle.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const CollisionFilter& f, const PhysicsObject& s)
        : ClosestConvexResultCallback(from, to), filter(f), self(s) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(filter, self, proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Returning the current closest fraction leaves the search range as it was, so a farther
        // surface that does oppose the move can still be found.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const CollisionFilter& filter;
    const PhysicsObject& self;
};

// Sums the pushes that would take the capsule out of everything it overlaps.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const CollisionFilter& f, const PhysicsObject& s) : filter(f), self(s) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(filter, self, proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet reports penetration as a negative distance.
        float depth = -point.getDistance();
        if (depth <= 0) return 0;
        // Bullet's normal points from b towards a.
        btVector3 outward = a->getCollisionObject() == &self.Native() ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        // Pushes add up, so overlapping a floor and a wall gives one diagonal push.
        push += outward * depth;
        return 0;
    }

    const CollisionFilter& filter;
    const PhysicsObject& self;
    btVector3 push{0, 0, 0};
};

}  // namespace

// The object's shape must be convex, since the cast is unchecked. The skin is kept at 0.001 or
// more so that a gap remains. The slope limit becomes the smallest upward part of a walkable
// normal: 60 degrees gives 0.5, and steeper ground has a lower value.
CharacterMover::CharacterMover(btCollisionWorld& world, const CollisionFilter& filter, PhysicsObject& self,
                               const CharacterController& settings)
    : _world(world),
      _filter(filter),
      _self(self),
      _shape(*static_cast<btConvexShape*>(self.Native().getCollisionShape())),
      _skin(std::max(1e-3f, settings.SkinWidth)),
      _stepOffset(std::max(0.0f, settings.StepOffset)),
      _walkableY(std::cos(glm::radians(std::clamp(settings.SlopeLimit, 0.0f, 90.0f)))) {}

// The capsule stays upright whatever rotation the object had. The interpolation transform is set
// too, so both agree on the new position.
void CharacterMover::Place(const Vec3& center) const {
    btTransform transform(btQuaternion::getIdentity(), ToBt(center));
    _self.Native().setWorldTransform(transform);
    _self.Native().setInterpolationWorldTransform(transform);
}

CharacterMover::Hit CharacterMover::Sweep(const Vec3& from, const Vec3& to) const {
    SweepCallback callback(ToBt(from), ToBt(to), _filter, _self);
    btTransform start(btQuaternion::getIdentity(), ToBt(from));
    btTransform end(btQuaternion::getIdentity(), ToBt(to));
    _world.convexSweepTest(&_shape, start, end, callback);
    if (!callback.hasHit()) return {};
    return {true, callback.m_closestHitFraction, ToVec3(callback.m_hitNormalWorld.normalized())};
}

// Each round measures the overlap again from the pushed position, as one push may lead into
// another object. It gives up after the last round, so some overlap can remain in a tight spot.
Vec3 CharacterMover::Recover(Vec3 center) const {
    for (int i = 0; i < kRecoverIterations; ++i) {
        Place(center);
        OverlapCallback callback(_filter, _self);
        _world.contactTest(&_self.Native(), callback);
        if (callback.push.length2() < kMinMove * kMinMove) break;
        center += ToVec3(callback.push);
    }
    return center;
}

Vec3 CharacterMover::Rise(const Vec3& center, float height, CollisionFlags& flags, bool marksAbove) const {
    Vec3 target = center + Math::Up * height;
    Hit hit = Sweep(center, target);
    if (!hit.hit) return target;
    if (marksAbove) flags = flags | CollisionFlags::Above;
    // With height 0.3, a hit at fraction 0.5 and skin 0.01, it rises 0.14. The clamp stops a
    // ceiling closer than the skin from pushing the capsule down.
    return center + Math::Up * std::max(0.0f, hit.fraction * height - _skin);
}

// Moves until something is hit, then spends what is left of the motion along that surface, for a
// limited number of surfaces. Motion still left after the last one is dropped.
Vec3 CharacterMover::Slide(Vec3 center, Vec3 motion, CollisionFlags& flags) const {
    for (int i = 0; i < kSlideIterations; ++i) {
        float length = glm::length(motion);
        if (length < kMinMove) break;
        Hit hit = Sweep(center, center + motion);
        if (!hit.hit) return center + motion;
        Vec3 direction = motion / length;
        // Stop short so that the gap to the surface (not along the move) is the skin.
        float facing = std::max(-glm::dot(direction, hit.normal), 0.1f);
        // Head on, facing is 1 and the capsule stops one skin short; at 60 degrees from the normal
        // it is 0.5 and takes two skins along the move. The 0.1 floor limits this to ten skins at
        // grazing angles.
        float travel = std::max(0.0f, hit.fraction * length - _skin / facing);
        center += direction * travel;
        bool walkable = hit.normal.y >= _walkableY;
        flags = flags | (walkable ? CollisionFlags::Below : CollisionFlags::Sides);
        motion = direction * (length - travel);
        // Removes the part heading into the surface: (1, 0, 0) against normal (-0.6, 0.8, 0)
        // becomes (0.64, 0.48, 0), which climbs a walkable slope.
        motion -= hit.normal * glm::dot(motion, hit.normal);
        // Steep slopes and walls are slid along, never climbed.
        if (!walkable) motion.y = std::min(motion.y, 0.0f);
    }
    return center;
}

Vec3 CharacterMover::Descend(const Vec3& center, float depth, CollisionFlags& flags, bool& walkable) const {
    // Probing a little deeper than the move finds the ground it rests on.
    float probe = depth + 2 * _skin;
    Hit hit = Sweep(center, center - Math::Up * probe);
    walkable = hit.hit && hit.normal.y >= _walkableY;
    // Only the requested depth is travelled when nothing is found; the extra probe length is for
    // detection.
    if (!hit.hit) return center - Math::Up * depth;
    // Ground too steep to walk on still sets Below, while walkable stays false.
    if (hit.normal.y > 1e-3f) flags = flags | CollisionFlags::Below;
    // May end up to one skin deeper than asked, which settles the capsule one skin above the
    // ground.
    return center - Math::Up * std::max(0.0f, hit.fraction * probe - _skin);
}

// Lifts the capsule, moves it across at that height and lowers it again. The descent uses the
// height really gained: with a step of 0.3 cut to 0.2 by a ceiling and a fall of 0.05, it goes
// down 0.25. The lift does not report Above, since the caller asked for no upward motion there.
Vec3 CharacterMover::StepOver(const Vec3& center, const Vec3& across, float fall, CollisionFlags& flags,
                              bool& walkable) const {
    Vec3 raised = Rise(center, _stepOffset, flags, false);
    Vec3 moved = Slide(raised, across, flags);
    return Descend(moved, raised.y - center.y + fall, flags, walkable);
}

Vec3 CharacterMover::Move(const Vec3& start, const Vec3& motion, bool wasGrounded, CollisionFlags& flags) {
    flags = CollisionFlags::None;
    // Sweeps should start free of overlap, so this comes before any motion.
    Vec3 center = Recover(start);
    if (motion.y > 0) center = Rise(center, motion.y, flags, true);
    Vec3 across{motion.x, 0, motion.z};
    // Downward motion becomes a positive depth: -0.2 gives 0.2, and upward motion gives 0.
    float fall = std::max(0.0f, -motion.y);
    bool walkable = false;
    if (wasGrounded && _stepOffset > 0 && glm::length(across) > kMinMove) {
        // A step counts only if it lands on walkable ground: a hemisphere
        // resting on an edge or a steep slope would otherwise creep up it.
        CollisionFlags stepped = flags;
        // Works on a copy of the flags and leaves center alone, so a rejected step leaves no trace
        // in the plain slide below.
        Vec3 end = StepOver(center, across, fall, stepped, walkable);
        if (walkable) {
            flags = stepped;
            Place(end);
            return end;
        }
    }
    center = Slide(center, across, flags);
    center = Descend(center, fall, flags, walkable);
    // Recover may have left the object at an earlier position, so it is put where the returned
    // centre says.
    Place(center);
    return center;
}

}  // namespace Engine
