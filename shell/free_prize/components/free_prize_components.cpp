#include "shell/free_prize/components/free_prize_components.h"

#include "core/game_objects/game_object_helper.h"
#include "platform/engine/registry.h"
#include "platform/ui/text.h"
#include "presentation/localisation/localise_text.h"
#include "presentation/localisation/messages/localisation_changed_message.h"
#include "shell/free_prize/free_prize_manager.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::FreePrize::Components {

using GameObjects::GameObjectHelper;
using GameStructure::GameManager;
using Localisation::Messages::LocalisationChangedMessage;

ZS_REGISTER_COMPONENT(EnableIfPrizeAvailable);
ZS_REGISTER_COMPONENT(TimeToFreePrizeDisplay);
ZS_REGISTER_COMPONENT(OnButtonClickShowFreePrizeDialog);

EnableIfPrizeAvailable::EnableIfPrizeAvailable() { Run = RunType::Periodically; }

void EnableIfPrizeAvailable::Fields(Engine::FieldVisitor& v) {
    RunOnState::Fields(v);
    ZS_FIELD(v, PrizeAvailableGameObject);
    ZS_FIELD(v, PrizeCountdownGameObject);
    ZS_FIELD(v, DelayGameObject);
}

void EnableIfPrizeAvailable::RunMethod() {
    const FreePrizeManager* prize = FreePrizeManager::Instance();
    if (!prize) return;
    const bool available = prize->IsPrizeAvailable();
    const bool counting = prize->IsCountingDown();
    GameObjectHelper::SafeSetActive(PrizeAvailableGameObject.Get(), available);
    GameObjectHelper::SafeSetActive(PrizeCountdownGameObject.Get(), counting);
    GameObjectHelper::SafeSetActive(DelayGameObject.Get(), !available && !counting);
}

TimeToFreePrizeDisplay::TimeToFreePrizeDisplay() { Run = RunType::Periodically; }

// The text first, so a run on creation has somewhere to write.
void TimeToFreePrizeDisplay::Awake() {
    _text = GetComponent<Engine::Text>();
    RunOnState::Awake();
    _listening = GameManager::SafeAddListener<LocalisationChangedMessage>(
        Messaging::Listener(this, &TimeToFreePrizeDisplay::LocalisationChanged));
}

void TimeToFreePrizeDisplay::OnDestroy() {
    if (_listening)
        GameManager::SafeRemoveListener<LocalisationChangedMessage>(
            Messaging::Listener(this, &TimeToFreePrizeDisplay::LocalisationChanged));
}

bool TimeToFreePrizeDisplay::LocalisationChanged(Messaging::BaseMessage&) {
    RunMethod();
    return false;
}

// The parts of the span as they are: zero or negative once the moment has passed.
void TimeToFreePrizeDisplay::RunMethod() {
    const FreePrizeManager* prize = FreePrizeManager::Instance();
    if (!_text || !prize) return;
    const long long total = prize->GetTimeToPrize().count();
    const long long hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    _text->SetText(Localisation::LocaliseText::Format(
        "FreePrize.NewPrize", {static_cast<int>(hours), static_cast<int>(minutes), static_cast<int>(seconds)}));
}

// The state objects follow the prize only once a second, so the button may
// still show just after a collection: a press then must not pay again.
void OnButtonClickShowFreePrizeDialog::OnClick() {
    FreePrizeManager* prize = FreePrizeManager::Instance();
    if (prize && prize->IsPrizeAvailable()) prize->ShowFreePrizeDialog();
}

}  // namespace Keelwork::FreePrize::Components
