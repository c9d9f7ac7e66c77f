#pragma once
// Awards stars as the level's score of this run rises.

#include "structure/levels/components/stars_won_handler.h"
#include "structure/levels/messages/level_messages.h"

namespace Keelwork::GameStructure::Levels::Components {

class StarsWonHandlerScore
    : public StarsWonHandler<Messages::LevelScoreChangedMessage, &Messages::LevelScoreChangedMessage::NewScore> {
    ZS_COMPONENT(StarsWonHandlerScore)
};

}  // namespace Keelwork::GameStructure::Levels::Components
