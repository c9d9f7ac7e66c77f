// `dump OBJECT`: prints an object, its components' settings and its children as JSON.

#include "apps/sim/script_command.h"
#include "platform/engine.h"
#include "runtime/scene/json_fields.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace {

// Builds a JSON tree from a named object by recursion, adding components and children at every
// level, and prints it indented by two spaces. It only reads the scene, so a dump between frames
// does not disturb a run.
nlohmann::json Describe(Engine::GameObject& object) {
    nlohmann::json description = {{"name", object.Name()}, {"tag", object.Tag()}, {"layer", object.Layer()},
                                  {"active", object.ActiveSelf()}};
    Engine::Vec3 position = object.GetTransform().Position();
    description["position"] = {position.x, position.y, position.z};
    for (const auto& component : object.Components()) {
        nlohmann::json settings = Engine::WriteFields(*component);
        // Set after the fields are written, so the component's type name wins over a setting that
        // is also called "type".
        settings["type"] = std::string(component->TypeName());
        description["components"].push_back(std::move(settings));
    }
    // The push turns the missing entry into an array, so an object without children has no
    // "children" key at all; "components" works the same way.
    for (Engine::GameObject* child : object.Children()) description["children"].push_back(Describe(*child));
    return description;
}

CommandResult Dump(ScriptContext& context, const ScriptLine& line) {
    Engine::GameObject* object = Engine::GameObject::Find(line.words[1], true);
    if (!object) return CommandResult::Failed("no object named '" + line.words[1] + "'");
    context.out << Describe(*object).dump(2) << '\n';
    return CommandResult::Ok();
}

const SimCommandRegistration kDump{{"dump", "OBJECT", 1, 1, Dump, "prints an object, its components' settings and its children as JSON"}};

}  // namespace
