/*
 * Builds item extensions from JSON through a table of factories keyed by type name. Register fills
 * the table, and Create looks up the asset's "Type", makes the object and lets it read its own
 * fields from the same node.
 */
#include "structure/game_items/object_model/game_item_extension.h"

#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Keelwork::GameStructure::GameItems::ObjectModel {
namespace {

// Being local to the function, the table exists before its first use, even when static
// Registration objects in other sources run first.
std::map<std::string, GameItemExtension::Factory, std::less<>>& Factories() {
    static std::map<std::string, GameItemExtension::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void GameItemExtension::Register(std::string type, Factory factory) {
    // Registering a name again replaces its earlier factory.
    Factories()[std::move(type)] = std::move(factory);
}

std::shared_ptr<GameItemExtension> GameItemExtension::Create(const nlohmann::json& node, std::string_view source) {
    if (!node.is_object()) {
        Engine::Log::Error("{}: an item extension should be a JSON object; none loaded", source);
        return nullptr;
    }
    auto type = node.find("Type");
    if (type == node.end()) {
        auto plain = std::make_shared<GameItemExtension>();
        plain->ReadJson(node, source);
        return plain;
    }
    // A "Type" that is not a string ends up like an unknown name.
    auto factory = type->is_string() ? Factories().find(type->get<std::string>()) : Factories().end();
    if (factory == Factories().end()) {
        Engine::Log::Error("{}: the extension type {} is not registered; none loaded", source, type->dump());
        return nullptr;
    }
    std::shared_ptr<GameItemExtension> extension = factory->second();
    if (extension) extension->ReadJson(node, source);
    return extension;
}

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
