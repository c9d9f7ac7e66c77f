/*
 * Intersects the main camera's ray through a screen point with a plane, and turns points about a
 * pivot. The XZ overloads only choose the plane and the Euler overload only converts the angles,
 * so each group shares one calculation. Nothing is kept between calls.
 */
#include "shell/display/position_helper.h"

#include "platform/camera.h"

namespace Keelwork::Display {

const Engine::Plane PositionHelper::XzPlane{Engine::Math::Up, Engine::Vec3{0, 0, 0}};
const Engine::Plane PositionHelper::XyPlane{Engine::Math::Forward, Engine::Vec3{0, 0, 0}};

Engine::Vec3 PositionHelper::GetPositionOnPlane(const Engine::Vec3& screenPosition, const Engine::Plane& plane) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return {0, 0, 0};
    const Engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    float distance = 0;
    // A miss gives the same value as a hit at the origin, so a caller cannot tell the two apart.
    return plane.Raycast(ray, distance) ? ray.GetPoint(distance) : Engine::Vec3{0, 0, 0};
}

Engine::Vec3 PositionHelper::GetPositionOnXzPlane(const Engine::Vec3& screenPosition) {
    return GetPositionOnPlane(screenPosition, XzPlane);
}

Engine::Vec3 PositionHelper::GetPositionOnXzPlane(const Engine::Vec3& screenPosition, float y) {
    return GetPositionOnPlane(screenPosition, Engine::Plane(Engine::Math::Up, Engine::Vec3{0, y, 0}));
}

Engine::Vec3 PositionHelper::RotatePointAroundPivot(const Engine::Vec3& point, const Engine::Vec3& pivot,
                                                    const Engine::Vec3& eulerAngles) {
    return RotatePointAroundPivot(point, pivot, Engine::Math::FromEuler(eulerAngles));
}

Engine::Vec3 PositionHelper::RotatePointAroundPivot(const Engine::Vec3& point, const Engine::Vec3& pivot,
                                                    const Engine::Quat& rotation) {
    // The order matters: the point is taken relative to the pivot, turned, then moved back. For
    // pivot (1, 0, 0), point (2, 0, 0) and a half turn about y, (1, 0, 0) turns to (-1, 0, 0) and
    // the result is the origin.
    return rotation * (point - pivot) + pivot;
}

}  // namespace Keelwork::Display
