#pragma once
// One life icon: shows its met object while the player has at least Lives
// lives, following every change of the lives.

#include "core/game_objects/components/abstract_classes/enable_disable_game_object_messaging.h"
#include "structure/players/messages/player_messages.h"

namespace Keelwork::GameStructure::Players::Components {

class EnableBasedUponNumberOfLives
    : public GameObjects::Components::AbstractClasses::EnableDisableGameObjectMessaging<Messages::LivesChangedMessage> {
    ZS_COMPONENT(EnableBasedUponNumberOfLives)
public:
    int Lives = 1;

    void Fields(Engine::FieldVisitor& v) override;
    // Shows the player's lives as they are, then follows the changes.
    void Start() override;
    bool IsConditionMet(Messages::LivesChangedMessage& message) override { return message.NewLives >= Lives; }
};

}  // namespace Keelwork::GameStructure::Players::Components
