// A game item's configuration asset: the JSON form of its configuration
// fields. Every field is optional; absent ones keep the item's defaults.
//
//   {
//     "LocalisableName": {"IsLocalised": true, "Data": ""},     // no key: L3.Name
//     "LocalisableDescription": "A literal text",
//     "StartUnlocked": false, "UnlockWithCoins": true, "UnlockWithCompletion": true, "ValueToUnlock": 200,
//     "LocalisableSprites": [{"LocalisableSpriteType": "SelectionMenu", "Name": "",
//                             "LocalisableSprite": {"Default": "Guns/Pistol", "LocalisedObjects": [
//                                 {"Language": "English", "Object": "Guns/Pistol_en"}]}}],
//     "LocalisablePrefabs": [{"LocalisablePrefabType": "InGame", "LocalisablePrefab": "Guns/Pistol"}],
//     "Variables": {"IntVariables": [{"Tag": "TotalZombies", "DefaultValue": 20}]}
//   }
//
// The kinds add their own fields (a level's star, time, score and coin targets).

#include "structure/game_items/object_model/configuration_reader.h"
#include "structure/game_items/object_model/game_item.h"

#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>

namespace Keelwork::GameStructure::GameItems::ObjectModel {
namespace {

constexpr std::array<std::string_view, 5> kPrefabTypes{"Custom", "SelectionMenu", "InGame", "UnlockWindow",
                                                        "SelectionPreview"};
constexpr std::array<std::string_view, 4> kSpriteTypes{"Custom", "SelectionMenu", "InGame", "UnlockWindow"};

// A sprite or template with language variants: a path (the default), or
// {"Default": path, "LocalisedObjects": [{"Language": name, "Object": path}]}.
template <class Localisable>
void ReadLocalisable(ConfigurationReader& reader, std::string_view field, Localisable& out) {
    const nlohmann::json* node = reader.Find(field);
    if (!node) return;
    if (node->is_string()) {
        out.Default().SetPath(node->template get<std::string>());
        return;
    }
    reader.Object(field, [&](ConfigurationReader& inner) {
        std::string path;
        inner.Read("Default", path);
        if (!path.empty()) out.Default().SetPath(path);
        inner.ForEachEntry("LocalisedObjects", [&](ConfigurationReader& variant) {
            auto& added = out.LocalisedObjects().emplace_back();
            std::string variantPath;
            variant.Read("Language", added.Language);
            variant.Read("Object", variantPath);
            added.Object.SetPath(variantPath);
        });
    });
}

}  // namespace

bool GameItem::ReadConfiguration(const nlohmann::json& node, std::string_view source) {
    if (!node.is_object()) {
        Engine::Log::Error("{}: a game item configuration should be a JSON object", source);
        return false;
    }
    ConfigurationReader reader(node, std::string(source));
    reader.Read("LocalisableName", _localisableName);
    reader.Read("LocalisableDescription", _localisableDescription);
    reader.Read("StartUnlocked", _startUnlocked);
    reader.Read("UnlockWithCoins", _unlockWithCoins);
    reader.Read("UnlockWithCompletion", _unlockWithCompletion);
    // A negative price would pay the player for the unlock.
    reader.ReadClamped("ValueToUnlock", _valueToUnlock, 0, std::numeric_limits<int>::max());
    reader.ForEachEntry("LocalisablePrefabs", [&](ConfigurationReader& entry) {
        LocalisablePrefabEntry& added = _localisablePrefabs.emplace_back();
        entry.ReadEnum("LocalisablePrefabType", added.LocalisablePrefabType, kPrefabTypes);
        entry.Read("Name", added.Name);
        ReadLocalisable(entry, "LocalisablePrefab", added.LocalisablePrefab);
    });
    reader.ForEachEntry("LocalisableSprites", [&](ConfigurationReader& entry) {
        LocalisableSpriteEntry& added = _localisableSprites.emplace_back();
        entry.ReadEnum("LocalisableSpriteType", added.LocalisableSpriteType, kSpriteTypes);
        entry.Read("Name", added.Name);
        ReadLocalisable(entry, "LocalisableSprite", added.LocalisableSprite);
    });
    if (const nlohmann::json* variables = reader.Find("Variables")) _variables.ReadJson(*variables, source);
    ReadConfigurationFields(reader);
    reader.ReportUnknownFields();
    return !reader.Failed();
}

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
