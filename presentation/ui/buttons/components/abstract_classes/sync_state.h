#pragma once
// Keeps a button's look in step with its state: interactable, pointer over,
// pressed, selected. Subclasses colour their parts in StateChanged().

#include "platform/engine/component.h"
#include "platform/ui/event_system.h"

namespace Engine {
class Button;
}

namespace Keelwork::UI::Buttons::Components::AbstractClasses {

class SyncState : public Engine::Behaviour,
                  public Engine::IPointerEnterHandler,
                  public Engine::IPointerExitHandler,
                  public Engine::ISelectHandler,
                  public Engine::IDeselectHandler,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler {
public:
    // The colour set a state shows, in the order they are chosen.
    enum class LookType { Disabled, Pressed, Highlighted, Normal };

    bool IsInteractable = true;
    bool IsPointerOver = false;
    bool IsPointerDown = false;
    bool IsSelected = false;

    void Awake() override;
    void Update() override;

    void OnPointerEnter(const Engine::PointerEventData& data) override;
    void OnPointerExit(const Engine::PointerEventData& data) override;
    void OnSelect(const Engine::BaseEventData& data) override;
    void OnDeselect(const Engine::BaseEventData& data) override;
    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

    LookType Look() const;
    virtual void StateChanged() = 0;

protected:
    Engine::Button* _button = nullptr;
};

}  // namespace Keelwork::UI::Buttons::Components::AbstractClasses
