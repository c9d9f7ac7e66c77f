#pragma once
// Turns an empty health bar into a lost life: the player loses one life
// and, with lives left, starts again at full health (1). With none left
// health stays empty and the lives stay at 0.

#include "core/messaging/components/run_on_message.h"
#include "structure/players/messages/player_messages.h"

namespace Keelwork::GameStructure::Players::Components {

class DecreaseLivesWhenHealthIsZero : public Messaging::Components::RunOnMessage<Messages::HealthChangedMessage> {
    ZS_COMPONENT(DecreaseLivesWhenHealthIsZero)
public:
    bool RunMethod(Messages::HealthChangedMessage& message) override;
};

}  // namespace Keelwork::GameStructure::Players::Components
