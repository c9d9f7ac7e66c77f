#pragma once
// Controls the pointer can press: the base Selectable, Button and Toggle.
// A control is interactable when its own flag is set and every canvas group
// above it allows interaction; only then does it react to the pointer.

#include "platform/engine/component.h"
#include "platform/ui/graphic.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_event.h"

namespace Engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public ISelectHandler,
                   public IDeselectHandler {
public:
    Ref<Graphic> TargetGraphic;

    void Fields(FieldVisitor& v) override;
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Its own flag, its canvas groups and its being active and enabled.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    bool IsSelected() const { return _selected; }
    // The target graphic, else a graphic on the same object.
    Graphic* GetTargetGraphic() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnSelect(const BaseEventData& data) override;
    void OnDeselect(const BaseEventData& data) override;
    void OnDisable() override;

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _selected = false;
};

class Button : public Selectable, public IPointerClickHandler {
    ZS_COMPONENT(Button)
public:
    UiEvent<> OnClick;

    void Fields(FieldVisitor& v) override;
    // The target graphic as an image, else an image on the same object.
    Image* GetImage() const;
    void OnPointerClick(const PointerEventData& data) override;
};

class Toggle : public Selectable, public IPointerClickHandler {
    ZS_COMPONENT(Toggle)
public:
    Ref<Graphic> Checkmark;  // shown while on
    UiEvent<bool> OnValueChanged;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowCheckmark();
    bool _isOn = true;
};

}  // namespace Engine
