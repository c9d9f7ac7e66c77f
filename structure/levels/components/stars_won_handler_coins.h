#pragma once
// Awards stars as the level's coins of this run rise.

#include "structure/levels/components/stars_won_handler.h"
#include "structure/levels/messages/level_messages.h"

namespace Keelwork::GameStructure::Levels::Components {

class StarsWonHandlerCoins
    : public StarsWonHandler<Messages::LevelCoinsChangedMessage, &Messages::LevelCoinsChangedMessage::NewCoins> {
    ZS_COMPONENT(StarsWonHandlerCoins)
};

}  // namespace Keelwork::GameStructure::Levels::Components
