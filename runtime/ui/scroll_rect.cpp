/*
 * Scrolls a content rectangle behind a view, which is the Viewport if one is set, else the
 * component's own rectangle. Drag and wheel input both end in ScrollBy, which drops the
 * switched-off axes, lets Slack limit the step, moves the content and reports the new normalized
 * position. SetNormalizedPosition takes a direct route with its own limits. Rectangles are
 * compared in screen units while anchored positions are in canvas units, so differences are
 * divided by CanvasScale on the way.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace Engine {

ZS_REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Content);
    ZS_FIELD(v, Viewport);
    ZS_FIELD(v, Horizontal);
    ZS_FIELD(v, Vertical);
    ZS_FIELD(v, MovementType);
    ZS_FIELD(v, ScrollSensitivity);
    ZS_FIELD(v, OnValueChanged);
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = Viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

float ScrollRect::CanvasScale() const {
    // The fallback of 1 also covers a scale factor of zero or less, so callers can divide by the
    // result.
    Canvas* root = Canvas::RootCanvasOf(GetGameObject());
    return root && root->IsScreenSpace() && root->ScaleFactor > 0 ? root->ScaleFactor : 1.0f;
}

// Bounded content moves only while it still covers the view; content
// smaller than the view along an axis does not move along it.
Vec2 ScrollRect::Slack(Vec2 wanted) const {
    // The member MovementType hides the enum of the same name, hence the Engine:: in front.
    if (MovementType == Engine::MovementType::Unrestricted) return wanted;
    RectTransform* view = ViewRect();
    if (!view) return wanted;
    // Content is used unchecked here; ScrollBy has already returned if it is null.
    Rect content = Content->ScreenRect(), area = view->ScreenRect();
    float scale = CanvasScale();
    Vec2 allowed{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float contentMin = content.Position()[axis], contentSize = content.Size()[axis];
        float viewMin = area.Position()[axis], viewSize = area.Size()[axis];
        if (contentSize <= viewSize) continue;
        float lowest = (viewMin + viewSize - contentSize - contentMin) / scale;  // content's far end at the view's
        float highest = (viewMin - contentMin) / scale;                          // content's near end at the view's
        // With a view from 0 to 100 and content of size 300 at -50, scale 1, the limits are -150
        // and 50, so a wanted 80 becomes 50. Since the content is larger than the view here,
        // lowest stays below highest, as clamp needs.
        allowed[axis] = std::clamp(wanted[axis], lowest, highest);
    }
    return allowed;
}

void ScrollRect::ScrollBy(Vec2 distance) {
    RectTransform* content = Content.Get();
    if (!content) return;
    if (!Horizontal) distance.x = 0;
    if (!Vertical) distance.y = 0;
    Vec2 moved = Slack(distance);
    if (moved == Vec2{0, 0}) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + moved);
    OnValueChanged.Invoke(NormalizedPosition());
}

// Each axis gives the hidden part before the view as a share of all that is hidden: content of
// size 300 at -50 under a view of size 100 at 0 gives 50 / 200 = 0.25. An axis with nothing to
// scroll gives 0.
Vec2 ScrollRect::NormalizedPosition() const {
    RectTransform* view = ViewRect();
    if (!Content || !view) return {0, 0};
    Rect content = Content->ScreenRect(), area = view->ScreenRect();
    Vec2 result{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float range = content.Size()[axis] - area.Size()[axis];
        if (range > 0) result[axis] = std::clamp((area.Position()[axis] - content.Position()[axis]) / range, 0.0f, 1.0f);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    RectTransform* view = ViewRect();
    RectTransform* content = Content.Get();
    if (!content || !view) return;
    Rect contentRect = content->ScreenRect(), area = view->ScreenRect();
    float scale = CanvasScale();
    Vec2 move{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float range = contentRect.Size()[axis] - area.Size()[axis];
        if (range <= 0) continue;
        // The inverse of NormalizedPosition: 0.25 with a range of 200 and the view at 0 puts the
        // content's near edge at -50.
        float wantedMin = area.Position()[axis] - std::clamp(value[axis], 0.0f, 1.0f) * range;
        move[axis] = (wantedMin - contentRect.Position()[axis]) / scale;
    }
    if (move == Vec2{0, 0}) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
    OnValueChanged.Invoke(NormalizedPosition());
}

// Whether the component is active is settled once here; a drag begun while it is inactive is
// ignored to its end.
void ScrollRect::OnBeginDrag(const PointerEventData&) { _dragging = IsActiveAndEnabled(); }

void ScrollRect::OnDrag(const PointerEventData& data) {
    // The pointer delta is in screen units: 30 at a scale of 2 moves the content by 15.
    if (_dragging) ScrollBy(data.delta / CanvasScale());
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

// The wheel turned up shows what lies above.
void ScrollRect::OnScroll(const PointerEventData& data) {
    float distance = -data.scrollDelta * ScrollSensitivity;
    // The horizontal case flips the sign, so a turn that moves content down in a vertical list
    // moves it right in a horizontal one.
    ScrollBy(Vertical ? Vec2{0, distance} : Vec2{-distance, 0});
}

}  // namespace Engine
