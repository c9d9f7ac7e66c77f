#pragma once
// Where the pointer points in the world, seen through the main camera.

#include "platform/engine/math.h"
#include "platform/geometry.h"

namespace Keelwork::Input {

namespace InputHelper {

// On the horizontal plane at height y; the camera's position when the ray
// misses the plane (or there is no main camera, the origin).
Engine::Vec3 GetMousePositionOnXzPlane(float y);
Engine::Vec3 GetMousePositionOnPlane(const Engine::Plane& plane);

}  // namespace InputHelper
}  // namespace Keelwork::Input
