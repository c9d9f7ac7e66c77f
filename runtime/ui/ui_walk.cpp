/*
 * Visits the active objects of a canvas recursively, handing each one the group state and clip
 * built up from its ancestors. Both are passed down as arguments, so nothing is kept between
 * calls. ClipAt works out a clip for a single object by going up through its parents instead,
 * without looking at active flags or canvases.
 */
#include "runtime/ui/ui_walk.h"

#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace Engine {
namespace {

std::optional<Rect> ApplyMask(const std::optional<Rect>& clip, const GameObject& object) {
    auto* mask = object.GetComponent<RectMask2D>();
    auto* rect = object.GetComponent<RectTransform>();
    if (!mask || !mask->Enabled() || !rect) return clip;
    return Intersect(clip, rect->ScreenRect());
}

void Walk(GameObject& object, Canvas& root, GroupState above, const std::optional<Rect>& clipAbove,
          const std::function<void(const UiNode&)>& visit) {
    if (!object.ActiveSelf()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && !canvas->Enabled()) return;
    UiNode node{object, root, CanvasGroup::Apply(above, object), ApplyMask(clipAbove, object)};
    visit(node);
    for (std::size_t i = 0; i < object.Children().size(); ++i) Walk(*object.Children()[i], root, node.group, node.clip, visit);
}

}  // namespace

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
    if (!clip) return rect;
    // Rectangles that do not overlap give an empty one, which differs from no clip at all: x from
    // 0 to 10 against 20 to 30 gives xMin 20 and xMax max(20, 10) = 20.
    float xMin = std::max(clip->XMin(), rect.XMin()), yMin = std::max(clip->YMin(), rect.YMin());
    float xMax = std::max(xMin, std::min(clip->XMax(), rect.XMax()));
    float yMax = std::max(yMin, std::min(clip->YMax(), rect.YMax()));
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

void WalkCanvas(Canvas& root, const std::function<void(const UiNode&)>& visit) {
    GameObject& object = root.GetGameObject();
    // Walk tests only each object's own flag, so an inactive ancestor of the canvas has to be
    // caught here.
    if (!object.ActiveInHierarchy()) return;
    GroupState above = object.Parent() ? CanvasGroup::StateAt(*object.Parent()) : GroupState{};
    Walk(object, root, above, std::nullopt, visit);
}

std::optional<Rect> ClipAt(const GameObject& object) {
    std::optional<Rect> above = object.Parent() ? ClipAt(*object.Parent()) : std::nullopt;
    return ApplyMask(above, object);
}

}  // namespace Engine
