// Scene files make the star-award components by name.

#include "platform/engine/registry.h"
#include "structure/levels/components/stars_won_handler_coins.h"
#include "structure/levels/components/stars_won_handler_score.h"

namespace Keelwork::GameStructure::Levels::Components {

ZS_REGISTER_COMPONENT(StarsWonHandlerCoins);
ZS_REGISTER_COMPONENT(StarsWonHandlerScore);

}  // namespace Keelwork::GameStructure::Levels::Components
