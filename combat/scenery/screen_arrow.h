#pragma once
// The on-screen arrow that points at something in the world (a checkpoint,
// a target behind the player): the degrees to turn an arrow drawn at the
// centre of the screen, for the immediate-mode interface.

#include "platform/engine/math.h"

namespace Engine {
class Camera;
}

namespace ScreenArrow {

// Clockwise degrees for an arrow pointing at `target` from the screen's
// centre; a target behind the camera is mirrored so the arrow still points
// the way to turn.
float Angle(const Engine::Camera& camera, const Engine::Vec3& target);

}  // namespace ScreenArrow
