#pragma once
// The free prize on screen: objects for each state, the time left, and the
// button that collects the prize.

#include "core/game_objects/components/abstract_classes/run_on_state.h"
#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"

#include "platform/engine/object.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Keelwork::Messaging {
class BaseMessage;
}

namespace Keelwork::FreePrize::Components {

using GameObjects::Components::AbstractClasses::RunOnState;

// Shows the object of the prize's state: available, counting down, or waiting.
class EnableIfPrizeAvailable : public RunOnState {
    ZS_COMPONENT(EnableIfPrizeAvailable)
public:
    Engine::Ref<Engine::GameObject> PrizeAvailableGameObject;
    Engine::Ref<Engine::GameObject> PrizeCountdownGameObject;
    Engine::Ref<Engine::GameObject> DelayGameObject;

    EnableIfPrizeAvailable();
    void Fields(Engine::FieldVisitor& v) override;
    void RunMethod() override;
};

// The time to the prize in hours, minutes and seconds ("FreePrize.NewPrize").
class TimeToFreePrizeDisplay : public RunOnState {
    ZS_COMPONENT(TimeToFreePrizeDisplay)
public:
    TimeToFreePrizeDisplay();
    void Awake() override;
    void OnDestroy() override;
    void RunMethod() override;

private:
    bool LocalisationChanged(Messaging::BaseMessage& message);
    Engine::Ref<Engine::Text> _text;
    bool _listening = false;
};

class OnButtonClickShowFreePrizeDialog : public UI::Buttons::Components::AbstractClasses::OnButtonClick {
    ZS_COMPONENT(OnButtonClickShowFreePrizeDialog)
public:
    void OnClick() override;
};

}  // namespace Keelwork::FreePrize::Components
