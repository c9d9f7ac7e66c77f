#pragma once
// The gun a level puts in the player's hands: the gun selected on the gun
// screen when the player owns it. The screen's carousel selects locked guns
// too, for showing them; a locked gun is not the player's to carry, so the
// last owned gun before it (or the first owned one after it) goes instead.

namespace Keelwork::GameStructure {
class GameManager;
}
namespace Keelwork::GameStructure::Characters::ObjectModel {
class Character;
}

// Null when no gun is selected or none is owned.
Keelwork::GameStructure::Characters::ObjectModel::Character* GunToCarry(Keelwork::GameStructure::GameManager& game);
