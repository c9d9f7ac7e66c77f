/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position,
 * and keeps the object's Transform in step with them. Sizes are computed on demand from the
 * parent's rectangle, up to a screen-space root canvas that takes its size from the screen.
 * Changes run both ways: layout values are written to the Transform, and moves made directly on
 * the Transform are folded back into the anchored position. The last synced position tells the two
 * apart, so adopting has to come before writing.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/ui/canvas.h"
#include "runtime/ui/canvas_space.h"
#include "runtime/ui/ui_system.h"

namespace Engine {

ZS_REGISTER_COMPONENT(RectTransform);

void RectTransform::Fields(FieldVisitor& v) {
    VisitField(v, "AnchorMin", _anchorMin);
    VisitField(v, "AnchorMax", _anchorMax);
    VisitField(v, "Pivot", _pivot);
    VisitField(v, "SizeDelta", _sizeDelta);
    VisitField(v, "AnchoredPosition", _anchoredPosition);
}

// Layout groups set these every frame; unchanged values cost nothing.
void RectTransform::SetLayoutValue(Vec2& field, Vec2 value) {
    if (value == field) return;
    UiSystem::NoteLayoutChange();
    // Moves made on the Transform must be folded in before the field changes, or the sync would
    // overwrite them.
    AdoptTransformChanges();
    field = value;
    // Anchored children take their size and position from this rectangle, so the whole subtree is
    // brought up to date.
    SyncSubtree();
}

void RectTransform::SetAnchorMin(Vec2 value) { SetLayoutValue(_anchorMin, value); }
void RectTransform::SetAnchorMax(Vec2 value) { SetLayoutValue(_anchorMax, value); }
void RectTransform::SetPivot(Vec2 value) { SetLayoutValue(_pivot, value); }
void RectTransform::SetSizeDelta(Vec2 value) { SetLayoutValue(_sizeDelta, value); }

// An explicit position wins over one written to the Transform before it.
void RectTransform::SetAnchoredPosition(Vec2 value) {
    if (value != _anchoredPosition) UiSystem::NoteLayoutChange();
    _anchoredPosition = value;
    // Only this object needs writing: its rectangle keeps its size, and the children's positions
    // are relative to it.
    WriteTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) return;
    Vec2 delta = _sizeDelta;
    // Takes off what the anchors already stretch: a parent 400 wide with anchors at 0.25 and 0.75
    // supplies 200, so a wanted size of 300 needs a delta of 100.
    delta[axis] = size - ParentSize()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(delta);
}

Vec2 RectTransform::ParentSize() const {
    GameObject* parent = GetGameObject().Parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // Without a parent rectangle the size is zero, so the anchors add nothing and the size delta
    // is the whole size.
    return parentRect ? parentRect->Rect().Size() : Vec2{0, 0};
}

Engine::Rect RectTransform::Rect() const {
    if (Canvas* canvas = CanvasSpace::ScreenRootOn(GetGameObject())) return CanvasSpace::ScreenCanvasRect(*canvas);
    Vec2 size = ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
    // The local origin is the pivot, so a width of 100 with a pivot of 0.5 runs from -50 to 50.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec3 RectTransform::LayoutLocalPosition() const {
    GameObject* parent = GetGameObject().Parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    Vec2 reference{0, 0};
    if (parentRect) {
        Engine::Rect area = parentRect->Rect();
        // The pivot picks the reference point between the two anchors. In a parent running from
        // -200 to 200, anchors 0 and 1 with a pivot of 0.5 give the middle, 0.
        Vec2 anchor = glm::mix(_anchorMin, _anchorMax, _pivot);
        reference = area.Position() + area.Size() * anchor;
    }
    Vec2 position = reference + _anchoredPosition;
    // Anchors work in two dimensions, so depth is kept from the Transform.
    return {position.x, position.y, GetTransform().LocalPosition().z};
}

Mat4 RectTransform::LocalToCanvasSpace() const { return CanvasSpace::ObjectToCanvasSpace(GetGameObject()); }

std::array<Vec2, 4> RectTransform::ScreenCorners() const { return CanvasSpace::ScreenCorners(GetGameObject(), Rect()); }

Engine::Rect RectTransform::ScreenRect() const { return Engine::Rect::Bounding(ScreenCorners()); }

Vec2 RectTransform::ScreenCenter() const {
    std::array<Vec2, 4> corners = ScreenCorners();
    // The midpoint of the bottom left and top right corners.
    return (corners[0] + corners[2]) * 0.5f;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    return CanvasSpace::QuadContains(ScreenCorners(), screenPoint);
}

void RectTransform::SetScreenPosition(Vec2 screenPoint) {
    GameObject* parent = GetGameObject().Parent();
    Mat4 fromParent = parent ? CanvasSpace::ObjectToCanvasSpace(*parent) : Mat4(1);
    Canvas* root = Canvas::RootCanvasOf(GetGameObject());
    // Right as it stands for a screen-space canvas, whose space is already screen pixels; a
    // world-space one replaces it below.
    Vec3 target{screenPoint, 0};
    if (root && !root->IsScreenSpace()) {
        // Where the screen point's ray meets the parent's plane.
        Camera* camera = root->EventCamera();
        if (!camera) return;
        Ray ray = camera->ScreenPointToRay({screenPoint, 0});
        Plane plane(Vec3(fromParent * Vec4(0, 0, 1, 0)), Vec3(fromParent * Vec4(0, 0, 0, 1)));
        float enter = 0;
        // When the ray does not meet the plane there is no position to move to, and the element
        // stays where it is.
        if (!plane.Raycast(ray, enter)) return;
        target = ray.GetPoint(enter);
    }
    Vec3 local = Vec3(glm::inverse(fromParent) * Vec4(target, 1));
    Vec3 current = LayoutLocalPosition();
    // Both points are in the parent's space, so their difference can be added to the anchored
    // position whatever the anchors are.
    SetAnchoredPosition(_anchoredPosition + Vec2(local) - Vec2(current));
}

// A root canvas is placed by the screen (screen space) or by its own
// Transform (world space), never by its anchors.
bool RectTransform::IsCanvasRoot() const {
    auto* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

void RectTransform::AdoptTransformChanges() {
    // Before the first write there is no synced position to compare with, so nothing can be
    // adopted.
    if (!_syncedLocal || IsCanvasRoot()) return;
    Vec3 local = GetTransform().LocalPosition();
    // Only the difference counts: a synced x of 50 that now reads 65 adds 15 to the anchored
    // position.
    _anchoredPosition += Vec2(local) - Vec2(*_syncedLocal);
    _syncedLocal = local;
}

void RectTransform::WriteTransform() {
    if (IsCanvasRoot()) {
        if (Canvas* canvas = CanvasSpace::ScreenRootOn(GetGameObject())) CanvasSpace::PlaceCanvasTransform(*canvas);
        return;
    }
    Vec3 local = LayoutLocalPosition();
    GetTransform().SetLocalPosition(local);
    // Remembered so that the next adoption does not mistake this write for a move made from
    // outside.
    _syncedLocal = local;
}

void RectTransform::SyncTransform() {
    AdoptTransformChanges();
    WriteTransform();
}

void RectTransform::SyncSubtree() {
    GetGameObject().ForEachInHierarchy([](GameObject& object) {
        if (auto* rect = object.GetComponent<RectTransform>()) rect->SyncTransform();
    });
}

}  // namespace Engine
