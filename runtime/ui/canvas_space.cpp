/*
 * Maps element rectangles to the screen and tests points and clips against them. An object's
 * matrix is built by recursing up to its root canvas, which ends the chain with either a screen
 * matrix or its Transform's world matrix. Corners go through that matrix and then, for world-space
 * canvases, through the event camera. The resulting quad is what hit tests use, so drawing units,
 * layout positions and pointer positions meet in screen pixels.
 */
#include "runtime/ui/canvas_space.h"

#include "platform/ui/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine::CanvasSpace {
namespace {

// A zero or negative scale would break the division in ScreenCanvasRect and flatten or mirror the
// matrix, so it counts as 1.
float SafeScale(const Canvas& canvas) { return canvas.ScaleFactor > 0 ? canvas.ScaleFactor : 1.0f; }

Mat4 LocalMatrix(const GameObject& object) {
    const Transform& transform = object.GetTransform();
    auto* rect = object.GetComponent<RectTransform>();
    // An object with a RectTransform is positioned from its anchors, not from the position stored
    // in its Transform, which may not have been synced yet.
    Vec3 position = rect ? rect->LayoutLocalPosition() : transform.LocalPosition();
    Mat4 m = glm::translate(Mat4(1), position) * glm::mat4_cast(transform.LocalRotation());
    return glm::scale(m, transform.LocalScale());
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Rect ScreenCanvasRect(const Canvas& canvas) {
    float scale = SafeScale(canvas);
    float width = static_cast<float>(Screen::Width()) / scale;
    float height = static_cast<float>(Screen::Height()) / scale;
    // The origin is the middle of the screen: 1920 by 1080 at scale 2 gives a 960 by 540 rectangle
    // starting at (-480, -270).
    return {-width * 0.5f, -height * 0.5f, width, height};
}

Mat4 ScreenCanvasMatrix(const Canvas& canvas) {
    Vec3 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0};
    float scale = SafeScale(canvas);
    // Scales first and then moves to the centre, so with the same numbers x = -480 becomes -960 +
    // 960 = 0, the left edge of the screen.
    return glm::scale(glm::translate(Mat4(1), centre), Vec3{scale, scale, scale});
}

Canvas* ScreenRootOn(const GameObject& object) {
    Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->IsScreenSpace() && canvas->IsRootCanvas() ? canvas : nullptr;
}

void PlaceCanvasTransform(Canvas& canvas) {
    Transform& transform = canvas.GetTransform();
    float scale = SafeScale(canvas);
    Vec3 parentScale = transform.Parent() ? transform.Parent()->LossyScale() : Vec3{1, 1, 1};
    transform.SetPosition({Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0});
    transform.SetRotation(Quat{1, 0, 0, 0});
    // Dividing by the parent's world scale cancels it: a canvas scale of 2 under a parent scaled
    // by 4 is stored as 0.5.
    transform.SetLocalScale(Vec3{scale, scale, scale} / parentScale);
}

Mat4 ObjectToCanvasSpace(const GameObject& object) {
    // A root canvas ends the recursion, so whatever lies above a screen-space root has no effect
    // on its elements.
    if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return canvas->IsScreenSpace() ? ScreenCanvasMatrix(*canvas) : object.GetTransform().LocalToWorldMatrix();
    GameObject* parent = object.Parent();
    return parent ? ObjectToCanvasSpace(*parent) * LocalMatrix(object) : LocalMatrix(object);
}

Vec2 ToScreen(const GameObject& object, const Vec3& canvasPoint) {
    Canvas* root = Canvas::RootCanvasOf(object);
    if (!root || root->IsScreenSpace()) return {canvasPoint.x, canvasPoint.y};
    Camera* camera = root->EventCamera();
    // Without a camera there is nothing to project with, and the point's own x and y are returned
    // unchanged.
    return camera ? Vec2(camera->WorldToScreenPoint(canvasPoint)) : Vec2{canvasPoint.x, canvasPoint.y};
}

std::array<Vec2, 4> ScreenCorners(const GameObject& object, const Rect& local) {
    Mat4 toCanvas = ObjectToCanvasSpace(object);
    const std::array<Vec2, 4> corners{Vec2{local.XMin(), local.YMin()}, Vec2{local.XMax(), local.YMin()},
                                      Vec2{local.XMax(), local.YMax()}, Vec2{local.XMin(), local.YMax()}};
    std::array<Vec2, 4> screen{};
    for (std::size_t i = 0; i < 4; ++i) screen[i] = ToScreen(object, Vec3(toCanvas * Vec4(corners[i], 0, 1)));
    return screen;
}

// Inside when the point is on the same side of every edge; edges are
// half-open like Rect::Contains so neighbouring elements never share a point.
bool QuadContains(const std::array<Vec2, 4>& corners, Vec2 point) {
    // The signed areas of the two triangles either side of the diagonal, doubled. A quad with
    // practically no area, such as a zero-sized element or one seen edge-on, contains no point.
    float area = Cross(corners[1] - corners[0], corners[2] - corners[0]) + Cross(corners[2] - corners[0], corners[3] - corners[0]);
    if (std::abs(area) < 1e-9f) return false;
    // Mirrored elements list their corners clockwise, which flips every cross product; the sign
    // flips them back.
    float sign = area > 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        Vec2 from = corners[i], to = corners[(i + 1) % 4];
        float side = Cross(to - from, point - from) * sign;
        // Bottom and left edges (the first and last) include the boundary.
        if (side < 0 || (side == 0 && (i == 1 || i == 2))) return false;
    }
    return true;
}

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
    if (!clip) return rect;
    float xMin = std::max(clip->XMin(), rect.XMin()), yMin = std::max(clip->YMin(), rect.YMin());
    // Keeps the maximum from falling below the minimum when the two do not overlap: 0 to 10
    // against 20 to 30 gives 20 to 20, an empty clip and not a negative width.
    float xMax = std::max(xMin, std::min(clip->XMax(), rect.XMax()));
    float yMax = std::max(yMin, std::min(clip->YMax(), rect.YMax()));
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

}  // namespace Engine::CanvasSpace
