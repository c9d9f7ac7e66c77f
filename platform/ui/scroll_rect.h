#pragma once
// A scroll view: dragging inside it moves the Content rectangle within the
// Viewport (its own rectangle when none is set), along the allowed axes.
// Clamped movement keeps the content covering the viewport.

#include "platform/engine/component.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_event.h"

namespace Engine {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IScrollHandler {
    ZS_COMPONENT(ScrollRect)
public:
    Ref<RectTransform> Content;
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    // Elastic content is held within bounds like Clamped (no spring back).
    Engine::MovementType MovementType = Engine::MovementType::Elastic;
    float ScrollSensitivity = 1;
    UiEvent<Vec2> OnValueChanged;  // the normalised position

    void Fields(FieldVisitor& v) override;

    // 0..1 per axis: (0, 0) shows the bottom-left end of the content.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    // Moves the content by a distance in canvas units, as a drag would.
    void ScrollBy(Vec2 distance);
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

private:
    RectTransform* ViewRect() const;
    // How far the content may move from where it sits, per axis.
    Vec2 Slack(Vec2 wanted) const;
    float CanvasScale() const;
    bool _dragging = false;
};

}  // namespace Engine
