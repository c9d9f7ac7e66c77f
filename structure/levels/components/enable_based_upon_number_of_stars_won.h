#pragma once
// Shows ConditionMetGameObject while star `Star` (1-based) of the level is
// won, else ConditionNotMetGameObject: once from the current level when first
// updated, then on every StarsWonMessage.

#include "core/game_objects/components/abstract_classes/enable_disable_game_object_messaging.h"
#include "structure/levels/messages/level_messages.h"

namespace Keelwork::GameStructure::Levels::Components {

class EnableBasedUponNumberOfStarsWon
    : public GameObjects::Components::AbstractClasses::EnableDisableGameObjectMessaging<Messages::StarsWonMessage> {
    ZS_COMPONENT(EnableBasedUponNumberOfStarsWon)
public:
    int Star = 1;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    bool IsConditionMet(Messages::StarsWonMessage& message) override;
};

}  // namespace Keelwork::GameStructure::Levels::Components
