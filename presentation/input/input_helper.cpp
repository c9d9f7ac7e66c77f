/*
 * Casts a ray from the main camera through the mouse position and finds where it meets a plane.
 */
#include "presentation/input/input_helper.h"

#include "platform/camera.h"
#include "platform/input.h"

namespace Keelwork::Input::InputHelper {

// The plane has an upward normal and passes through (0, y, 0), so y = 2 gives all points at height
// 2.
Engine::Vec3 GetMousePositionOnXzPlane(float y) { return GetMousePositionOnPlane(Engine::Plane({0, 1, 0}, {0, y, 0})); }

Engine::Vec3 GetMousePositionOnPlane(const Engine::Plane& plane) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return {0, 0, 0};
    Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::MousePosition());
    float distance = 0;
    if (!plane.Raycast(ray, distance)) return ray.origin;
    return ray.GetPoint(distance);
}

}  // namespace Keelwork::Input::InputHelper
