#pragma once
// The player the lives and health components act on.

namespace Keelwork::GameStructure::Players::ObjectModel {
class Player;
}

namespace Keelwork::GameStructure::Players::Components {

// The game manager's selected player; none before the game is set up.
ObjectModel::Player* SelectedPlayer();

}  // namespace Keelwork::GameStructure::Players::Components
