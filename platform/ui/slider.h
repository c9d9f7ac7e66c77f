#pragma once
// A slider: a value in [MinValue, MaxValue] (whole numbers when asked), a
// fill and a handle placed by it, and listeners told when it changes. The
// pointer sets the value by where it presses and drags along the slider.

#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace Engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IDragHandler {
    ZS_COMPONENT(Slider)
public:
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    SliderDirection Direction = SliderDirection::LeftToRight;
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    UiEvent<float> OnValueChanged;

    void Fields(FieldVisitor& v) override;
    void Start() override;

    // The value, kept within the range (and rounded for whole numbers).
    float Value() const { return Constrain(_value); }
    // Notifies the listeners when the constrained value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    float Constrain(float value) const;
    void SetFromPointer(Vec2 screenPoint);
    void UpdateVisuals();
    float _value = 0;
};

}  // namespace Engine
