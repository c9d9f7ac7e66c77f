/*
 * Keeps the table of condition kinds by name and turns a JSON asset into a condition. Registration
 * fills the table during static initialisation; LoadResource later looks up "Type", makes an
 * object through its factory and lets it read its own settings.
 */
#include "structure/game_items/object_model/conditions/condition.h"

#include "core/messaging/update_message.h"
#include "platform/log.h"
#include "platform/resources_json.h"
#include "structure/game_items/object_model/configuration_reader.h"

#include <map>

namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions {
namespace {

// Built on first use, because registrations in other source files may run before this file's own
// statics exist.
std::map<std::string, Condition::Factory, std::less<>>& Kinds() {
    static std::map<std::string, Condition::Factory, std::less<>> kinds;
    return kinds;
}

}  // namespace

bool Condition::CanProcessGameItem(GameItem*) { return true; }

std::vector<std::string_view> Condition::GetTriggerMessages() const {
    return {Messaging::UpdateMessage::StaticName()};
}

// Registering a name again replaces the earlier factory.
void Condition::RegisterKind(std::string_view type, Factory factory) { Kinds()[std::string(type)] = factory; }

std::shared_ptr<Condition> Condition::LoadResource(std::string_view path) {
    std::optional<nlohmann::json> node = Engine::LoadJson(path);
    if (!node) {
        Engine::Log::Error("Condition asset '{}' was not found or could not be read", path);
        return nullptr;
    }
    const auto type = node->find("Type");  // end() for anything but an object
    const auto kind = type != node->end() && type->is_string() ? Kinds().find(type->get<std::string>()) : Kinds().end();
    if (kind == Kinds().end()) {
        Engine::Log::Error("Condition asset '{}' must name a known condition kind in \"Type\"", path);
        return nullptr;
    }
    std::shared_ptr<Condition> condition = kind->second();
    ConfigurationReader reader(*node, std::string(path));
    // Marks "Type" as known; otherwise the unknown field check below would warn about it in each
    // asset.
    reader.Find("Type");
    condition->ReadConfiguration(reader);
    reader.ReportUnknownFields();
    // Settings may be half read by now, so the condition is dropped whole.
    if (reader.Failed()) return nullptr;
    condition->_path = std::string(path);
    return condition;
}

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions
