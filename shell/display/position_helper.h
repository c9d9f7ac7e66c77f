#pragma once
// Screen points to world points through the main camera, and rotations of
// a point about a pivot: for input helpers that place things under a tap.

#include "platform/engine/math.h"
#include "platform/geometry.h"

namespace Keelwork::Display {

class PositionHelper {
public:
    static const Engine::Plane XzPlane;  // through the origin, facing up
    static const Engine::Plane XyPlane;  // through the origin, facing forward

    // Where the main camera's ray through the screen point meets the plane;
    // the zero vector when it misses (or there is no main camera).
    static Engine::Vec3 GetPositionOnPlane(const Engine::Vec3& screenPosition, const Engine::Plane& plane);
    static Engine::Vec3 GetPositionOnXzPlane(const Engine::Vec3& screenPosition);
    static Engine::Vec3 GetPositionOnXzPlane(const Engine::Vec3& screenPosition, float y);

    static Engine::Vec3 RotatePointAroundPivot(const Engine::Vec3& point, const Engine::Vec3& pivot,
                                               const Engine::Vec3& eulerAngles);
    static Engine::Vec3 RotatePointAroundPivot(const Engine::Vec3& point, const Engine::Vec3& pivot,
                                               const Engine::Quat& rotation);
};

}  // namespace Keelwork::Display
