#pragma once
// Which UI graphics lie under a screen point, top-most first.

#include "platform/ui/event_system.h"

#include <vector>

namespace Engine {

// Lays out what changed first. A graphic counts when it is enabled, a ray cast
// target, under no canvas group that stops ray casts, inside its masks and
// under the point.
std::vector<RaycastResult> UiRaycastAll(Vec2 screenPoint);

}  // namespace Engine
