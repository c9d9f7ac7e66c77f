#pragma once
// Where the pointer points in the world, seen through the main camera.

#include "platform/engine/math.h"
#include "platform/geometry.h"

namespace Keelwork::Input {

namespace InputHelper {

// On the horizontal plane at height y; where the pointer's ray starts (at
// the camera) when it misses the plane, and the origin with no main camera.
Engine::Vec3 GetMousePositionOnXzPlane(float y);
Engine::Vec3 GetMousePositionOnPlane(const Engine::Plane& plane);

}  // namespace InputHelper
}  // namespace Keelwork::Input
