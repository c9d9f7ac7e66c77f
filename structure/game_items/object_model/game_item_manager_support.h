#pragma once
// What item collections need from outside the item model (the game manager,
// the resources, the random source), kept out of the collection template so
// that its header stays light.

#include <string_view>

namespace Keelwork::GameStructure::GameItems::ObjectModel {

class GameItem;

namespace ManagerSupport {

// The game manager's selected player, or none.
GameItem* SelectedPlayer();
// Reads the configuration asset "<typeName>\<typeName>_<number>" (found
// through the game manager's variant loader) into `item`. False when there is
// none, or when it is malformed (an error naming the file is logged).
bool ReadConfigurationAsset(GameItem& item, std::string_view typeName, int number);
// The obsolete-argument warnings of Load.
void WarnObsoleteLoadArguments(int valueToUnlock, bool loadFromResources);
// False, with an error, when lastNumber is below startNumber - 1.
bool CheckRange(std::string_view typeName, int startNumber, int lastNumber);
// 0 to count - 1 from the game's random source.
int RandomIndex(int count);

}  // namespace ManagerSupport
}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
