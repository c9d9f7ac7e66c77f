#pragma once
// The health bar: fills the UI image on its object to the player's health
// (0 to 1) and tints it from HealthTintEmpty to HealthTintFull round the
// colour wheel, following every change of health.

#include "core/messaging/components/run_on_message.h"
#include "platform/ui/graphic.h"
#include "shell/display/color_hsv.h"
#include "structure/players/messages/player_messages.h"

namespace Keelwork::GameStructure::Players::Components {

class ShowHealthImage : public Messaging::Components::RunOnMessage<Messages::HealthChangedMessage> {
    ZS_COMPONENT(ShowHealthImage)
public:
    Engine::Color HealthTintFull{1, 1, 1, 1};
    Engine::Color HealthTintEmpty{1, 1, 1, 1};

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    // Shows the player's health as it is, then follows the changes.
    void Start() override;
    bool RunMethod(Messages::HealthChangedMessage& message) override;

private:
    Engine::Ref<Engine::Image> _image;
    Display::ColorHSV _fullColor;
    Display::ColorHSV _emptyColor;
};

}  // namespace Keelwork::GameStructure::Players::Components
