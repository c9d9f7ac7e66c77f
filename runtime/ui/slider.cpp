/*
 * Keeps a number between two limits and shows it through the anchors of a fill and a handle.
 * Pointer input is projected onto the track, turned into a fraction and passed through
 * SetNormalizedValue to SetValue, which constrains it, updates the visuals and then notifies.
 * Direction decides the axis and whether the fraction runs backwards, both when reading the
 * pointer and when placing the visuals.
 */
#include "platform/ui/slider.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool Reversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

int AxisOf(SliderDirection direction) {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

}  // namespace

ZS_REGISTER_COMPONENT(Slider);

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    ZS_FIELD(v, FillRect);
    ZS_FIELD(v, HandleRect);
    ZS_FIELD(v, Direction);
    ZS_FIELD(v, MinValue);
    ZS_FIELD(v, MaxValue);
    ZS_FIELD(v, WholeNumbers);
    VisitField(v, "Value", _value);
    ZS_FIELD(v, OnValueChanged);
}

void Slider::Start() { UpdateVisuals(); }

float Slider::Constrain(float value) const {
    // The limits may be given in either order; clamp needs the lower one first.
    float low = std::min(MinValue, MaxValue), high = std::max(MinValue, MaxValue);
    value = std::clamp(value, low, high);
    return WholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    float before = Value();
    SetValueWithoutNotify(value);
    // Compares after constraining, so asking for 15 while already at a maximum of 10 raises no
    // event.
    if (Value() != before) OnValueChanged.Invoke(Value());
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Constrain(value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero below. Swapped limits work: from 10 to 0, a value of 2.5
    // gives -7.5 / -10 = 0.75.
    if (MaxValue == MinValue) return 0;
    return std::clamp((Value() - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(MinValue + (MaxValue - MinValue) * std::clamp(value, 0.0f, 1.0f)); }

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

// The track is the area the fill or handle moves in, else the slider itself.
void Slider::SetFromPointer(Vec2 screenPoint) {
    RectTransform* moving = FillRect ? FillRect.Get() : HandleRect.Get();
    GameObject* trackObject = moving && moving->GetGameObject().Parent() ? moving->GetGameObject().Parent() : &GetGameObject();
    auto* track = trackObject->GetComponent<RectTransform>();
    if (!track) return;
    std::array<Vec2, 4> corners = track->ScreenCorners();
    // Measuring along the track's own edge, not the screen axes, keeps this right for a rotated
    // slider.
    Vec2 along = AxisOf(Direction) == 0 ? corners[1] - corners[0] : corners[3] - corners[0];
    float length = glm::dot(along, along);
    if (length <= 0) return;
    // Dividing by the squared length gives a fraction: 50 along a track of 200 is 10000 / 40000 =
    // 0.25, or 0.75 once reversed.
    float t = std::clamp(glm::dot(screenPoint - corners[0], along) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(Direction) ? 1 - t : t);
}

void Slider::UpdateVisuals() {
    int axis = AxisOf(Direction);
    float n = NormalizedValue();
    if (RectTransform* fill = FillRect.Get()) {
        Vec2 low{0, 0}, high{1, 1};
        if (Reversed(Direction)) {
            // At 0.25 a reversed fill spans the anchors 0.75 to 1, a plain one 0 to 0.25.
            low[axis] = 1 - n;
        } else {
            high[axis] = n;
        }
        fill->SetAnchorMin(low);
        fill->SetAnchorMax(high);
    }
    if (RectTransform* handle = HandleRect.Get()) {
        float at = Reversed(Direction) ? 1 - n : n;
        Vec2 low = handle->AnchorMin(), high = handle->AnchorMax();
        // Both anchors meet at one point on the sliding axis; those of the other axis are kept.
        low[axis] = high[axis] = at;
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

}  // namespace Engine
