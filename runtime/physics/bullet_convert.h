/*
 * Converts vectors, rotations and poses between glm and Bullet in both directions, minding that
 * the two order quaternion components differently.
 */
#pragma once
// Conversions between the engine's glm types and Bullet's.

#include "platform/engine/math.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace Engine {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
// Bullet's constructor takes w last, while the engine's Quat takes it first; swapping them
// silently gives another rotation.
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 ToVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat ToQuat(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// A world pose without scale.
struct Pose {
    Vec3 position{0, 0, 0};
    // Identity, with w first.
    Quat rotation{1, 0, 0, 0};
    bool operator==(const Pose&) const = default;
};

inline btTransform ToBt(const Pose& pose) { return btTransform(ToBt(pose.rotation), ToBt(pose.position)); }
inline Pose ToPose(const btTransform& t) { return {ToVec3(t.getOrigin()), ToQuat(t.getRotation())}; }

}  // namespace Engine
