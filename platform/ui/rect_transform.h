#pragma once
// Placement of a UI element inside its parent's rectangle. Anchors are
// fractions of the parent's rectangle; the pivot is a fraction of this one.
// The element's size is the anchored span plus SizeDelta, and its pivot sits
// at the anchors' reference point plus AnchoredPosition.
//
// Scale and the rotation about the screen's depth axis come from the
// object's Transform. The UI keeps the Transform's position in step with the
// layout, so Transform().Position() of an element on a screen-space canvas
// reads in screen pixels (origin bottom left); a position written to the
// Transform is taken back into AnchoredPosition when the UI next lays out
// (before input is handled, after Update and after LateUpdate).

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/geometry.h"

#include <array>
#include <optional>

namespace Engine {

class RectTransform : public Component {
    ZS_COMPONENT(RectTransform)
public:
    void Fields(FieldVisitor& v) override;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    // Sets the size along one axis (0 x, 1 y), keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The element's rectangle in its own space, relative to the pivot (so
    // x = −pivot.x × width).
    Engine::Rect Rect() const;
    // Its corners on the screen in pixels (origin bottom left), in the order
    // bottom left, bottom right, top right, top left; for a world-space
    // canvas, as the canvas's camera (else the main camera) sees them.
    std::array<Vec2, 4> ScreenCorners() const;
    // The screen rectangle that bounds those corners.
    Engine::Rect ScreenRect() const;
    Vec2 ScreenCenter() const;
    // Moves the element so that its pivot lands on a screen point.
    void SetScreenPosition(Vec2 screenPoint);
    // Whether a screen point falls inside the (rotated, scaled) rectangle.
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // Element space → the space of the root canvas's parent (screen pixels
    // for a screen-space canvas, world units for a world-space one).
    Mat4 LocalToCanvasSpace() const;
    // The local position the layout gives (z kept from the Transform).
    Vec3 LayoutLocalPosition() const;
    // Writes the layout into the Transform's position, first taking in any
    // position written to the Transform since the last time.
    void SyncTransform();

private:
    Vec2 ParentSize() const;
    bool IsCanvasRoot() const;
    void AdoptTransformChanges();
    void WriteTransform();
    void SyncSubtree();
    void SetLayoutValue(Vec2& field, Vec2 value);

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    Vec2 _anchoredPosition{0, 0};
    std::optional<Vec3> _syncedLocal;  // what SyncTransform last wrote
};

}  // namespace Engine
