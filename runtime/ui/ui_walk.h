#pragma once
// Walks a root canvas's active objects in draw order (parents before
// children, siblings in order) with what their ancestors pass down.

#include "platform/engine/game_object.h"
#include "platform/geometry.h"
#include "platform/ui/canvas.h"

#include <functional>
#include <optional>

namespace Engine {

struct UiNode {
    GameObject& object;
    Canvas& canvas;         // the root canvas
    GroupState group;       // canvas groups at and above the object
    std::optional<Rect> clip;  // screen rectangle of the rect masks above and at it
};

// Skips inactive objects and everything below a disabled canvas.
void WalkCanvas(Canvas& root, const std::function<void(const UiNode&)>& visit);

// The screen-space clip of the masks at and above an object, for one-off queries.
std::optional<Rect> ClipAt(const GameObject& object);

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect);

}  // namespace Engine
