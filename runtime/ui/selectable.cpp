/*
 * Holds the pressed, selected and interactable state of controls, and builds buttons and toggles
 * on it. Clicks pass through IsInteractable before they reach OnClick or flip the toggle. The
 * toggle keeps its checkmark in step with _isOn at Start and on each set.
 */
#include "platform/ui/selectable.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace Engine {

ZS_REGISTER_COMPONENT(Button);
ZS_REGISTER_COMPONENT(Toggle);

void Selectable::Fields(FieldVisitor& v) {
    VisitField(v, "Interactable", _interactable);
    ZS_FIELD(v, TargetGraphic);
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::StateAt(GetGameObject()).interactable;
}

Graphic* Selectable::GetTargetGraphic() const {
    if (Graphic* target = TargetGraphic.Get()) return target;
    return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) _pressed = true;
}

// Clears without asking IsInteractable, so a control switched off while held down does not stay
// pressed.
void Selectable::OnPointerUp(const PointerEventData&) { _pressed = false; }
void Selectable::OnSelect(const BaseEventData&) { _selected = true; }
void Selectable::OnDeselect(const BaseEventData&) { _selected = false; }
void Selectable::OnDisable() { _pressed = false; }

void Button::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    ZS_FIELD(v, OnClick);
}

Image* Button::GetImage() const {
    if (auto* image = dynamic_cast<Image*>(TargetGraphic.Get())) return image;
    return GetComponent<Image>();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) OnClick.Invoke();
}

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    ZS_FIELD(v, Checkmark);
    VisitField(v, "IsOn", _isOn);
    ZS_FIELD(v, OnValueChanged);
}

// Fields visits _isOn directly, without touching the checkmark, so it is brought in line here.
void Toggle::Start() { ShowCheckmark(); }

void Toggle::SetIsOn(bool value) {
    // Setting the same value stays silent, which also stops two toggles that set each other from
    // calling back and forth forever. Listeners run after the state and checkmark have changed.
    if (value == _isOn) return;
    SetIsOnWithoutNotify(value);
    OnValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (Graphic* mark = Checkmark.Get()) mark->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace Engine
