#pragma once
// Geometry shared by the UI's files: how a canvas's space maps to the
// screen and how an element's corners reach it.

#include "platform/camera.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

#include <array>
#include <optional>

namespace Engine::CanvasSpace {

// A root screen-space canvas: the screen in canvas units, centred on its pivot.
Rect ScreenCanvasRect(const Canvas& canvas);
// Its space → screen pixels.
Mat4 ScreenCanvasMatrix(const Canvas& canvas);
// The root screen-space canvas on this object, or none.
Canvas* ScreenRootOn(const GameObject& object);
// Puts the canvas object's Transform where its space is on the screen.
void PlaceCanvasTransform(Canvas& canvas);
// An object's own space → its root canvas's parent space (screen pixels for
// screen-space canvases, world units for world-space ones).
Mat4 ObjectToCanvasSpace(const GameObject& object);
// A point of canvas space as a screen point (projected for world space).
Vec2 ToScreen(const GameObject& object, const Vec3& canvasPoint);
// Corners of a local rectangle on the screen: bottom left, bottom right, top right, top left.
std::array<Vec2, 4> ScreenCorners(const GameObject& object, const Rect& local);
bool QuadContains(const std::array<Vec2, 4>& corners, Vec2 point);
// A clip narrowed by a rectangle (the rectangle itself when there is no clip yet).
std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect);

}  // namespace Engine::CanvasSpace
