// A game item's optional data files and extension, loaded only when asked.

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/resources_json.h"
#include "structure/game_items/object_model/game_item.h"
#include "structure/game_items/object_model/game_item_extension.h"
#include "structure/game_manager/game_manager.h"

#include <nlohmann/json.hpp>

namespace Keelwork::GameStructure::GameItems::ObjectModel {
namespace {

// The data text sits beside the item's configuration asset under the same
// name, so it carries .txt: a .json there is the configuration.
std::unique_ptr<nlohmann::json> LoadDataText(std::string_view name) {
    auto text = GameManager::LoadResourceWith(name, true, [](std::string_view path) {
        return Engine::Resources::LoadText(std::string(path) + ".txt");
    });
    // No text gives null without an error here, since the data files are optional.
    if (!text) return nullptr;
    std::string error;
    auto document = Engine::ParseJson(*text, error);
    if (!document) {
        Engine::Log::Error("{}.txt: malformed JSON data: {}", name, error);
        return nullptr;
    }
    return std::make_unique<nlohmann::json>(std::move(*document));
}

}  // namespace

// Loads only what is not held yet. The guard also keeps ParseJsonData from running again, because
// LoadJsonData parses even a document it already holds. The game data is left to LoadJsonGameData.
void GameItem::LoadData() {
    if (!_jsonData) LoadJsonData();
    if (!_extension) LoadGameItemExtension();
}

void GameItem::LoadJsonData() {
    // A failed load leaves this null, so the next call tries the file again.
    if (!_jsonData) _jsonData = LoadDataText(ResourceName());
    if (_jsonData) ParseJsonData(*_jsonData);
}

// The item owns the returned document: the pointer is good until ClearJsonGameData, and null when
// nothing could be loaded.
const nlohmann::json* GameItem::LoadJsonGameData() {
    if (!_jsonGameData) _jsonGameData = LoadDataText(ResourceName("GameData_"));
    if (_jsonGameData) ParseJsonGameData(*_jsonGameData);
    return _jsonGameData.get();
}

void GameItem::LoadGameItemExtension() {
    const std::string name = ResourceName({}, "_Extension");
    auto node = GameManager::LoadResourceWith(name, true, [](std::string_view path) {
        return Engine::LoadJson(std::string(path) + ".json");
    });
    // Without an asset the current extension stays, but an asset that Create rejects replaces it
    // with none.
    if (node) _extension = GameItemExtension::Create(*node, name);
}

// Drops the parsed document only, so the next load reads the file anew.
void GameItem::ClearJsonData() { _jsonData.reset(); }
void GameItem::ClearJsonGameData() { _jsonGameData.reset(); }
void GameItem::ClearGameItemExtension() { _extension.reset(); }

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
