/*
 * Holds the parts of the item collections that do not depend on the item type, so the manager
 * template can call them without including the game manager or resource headers. They find the
 * player whose settings keep a selection, fill an item from its asset, check number ranges and
 * pick random indexes.
 */
#include "structure/game_items/object_model/game_item_manager_support.h"

#include "platform/engine/random.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/resources_json.h"
#include "structure/game_items/object_model/game_item.h"
#include "structure/game_manager/game_manager.h"
#include "structure/players/object_model/player.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel::ManagerSupport {

// Null while no game manager is active; the collections then read the stored selection as -1 and
// store nothing.
GameItem* SelectedPlayer() { return GameManager::IsActive() ? GameManager::Instance()->Player() : nullptr; }

bool ReadConfigurationAsset(GameItem& item, std::string_view typeName, int number) {
    const std::string name = std::string(typeName) + "\\" + std::string(typeName) + "_" + std::to_string(number);
    std::string file;
    auto node = GameManager::LoadResourceWith(name, true, [&](std::string_view path) {
        const std::string withExtension = std::string(path) + ".json";
        // Noting the resolved path tells a malformed asset (no node, but a file) from a missing
        // one (neither).
        if (auto resolved = Engine::Resources::ResolvePath(withExtension)) file = resolved->string();
        return Engine::LoadJson(withExtension);
    });
    // A missing asset is normal; a malformed one (LoadJson or the reader has
    // said why) is made like a missing one, which the log says too.
    if (!node && file.empty()) return false;
    // A failed read may leave the item partly filled, so the caller discards it and makes a new
    // one.
    if (node && item.ReadConfiguration(*node, file)) return true;
    Engine::Log::Error("{}: {} {} is made with the defaults of a missing configuration", file, typeName, number);
    return false;
}

void WarnObsoleteLoadArguments(int valueToUnlock, bool loadFromResources) {
    // Load's defaults are false and -1, so a plain call warns of nothing.
    if (loadFromResources)
        Engine::Log::Warning(
            "Obsolete in v4.4: The Load() loadFromResources parameter no longer does anything. Either subclass the "
            "GameItems if you need custom data or call LoadData() on the GameItem manually.");
    if (valueToUnlock != -1)
        Engine::Log::Warning(
            "Obsolete in v4.4: The Load() valueToUnlock parameter no longer does anything as the value is loaded from "
            "the GameItem configuration files. Either call LoadAutomatic() or specify in configuration files instead.");
}

bool CheckRange(std::string_view typeName, int startNumber, int lastNumber) {
    // A last number one below the first is a valid empty range: 1 to 0 makes no items quietly,
    // while 1 to -1 is an error.
    if (lastNumber >= startNumber - 1) return true;
    Engine::Log::Error("{} numbers {} to {} are no range (the last is below the first less one); none made", typeName,
                       startNumber, lastNumber);
    return false;
}

// The result indexes a list of `count` entries; the caller returns early when that list is empty.
int RandomIndex(int count) { return Engine::Random::Range(0, count); }

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::ManagerSupport
