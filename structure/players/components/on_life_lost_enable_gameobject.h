#pragma once
// Flashes Target on every change of the player's lives (a lost life, and a
// gained one too): shows it, and hides it again after DisableDelay seconds
// when that is above 0. A change during the flash starts its time again.

#include "core/messaging/components/run_on_message.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "structure/players/messages/player_messages.h"

namespace Keelwork::GameStructure::Players::Components {

class OnLifeLostEnableGameobject : public Messaging::Components::RunOnMessage<Messages::LivesChangedMessage> {
    ZS_COMPONENT(OnLifeLostEnableGameobject)
public:
    Engine::Ref<Engine::GameObject> Target;
    float DisableDelay = 0;  // seconds of game time

    void Fields(Engine::FieldVisitor& v) override;
    bool RunMethod(Messages::LivesChangedMessage& message) override;

private:
    Engine::Routine DisableTargetLater();
};

}  // namespace Keelwork::GameStructure::Players::Components
