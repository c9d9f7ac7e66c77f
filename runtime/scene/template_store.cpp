#include "platform/engine/objects.h"

#include "platform/log.h"
#include "platform/resources_json.h"
#include "runtime/core/world_state.h"
#include "runtime/scene/scene_file.h"

namespace Engine {

GameObject* LoadTemplate(std::string_view path) {
    WorldState& world = CurrentState();
    if (auto cached = world.templates.find(path); cached != world.templates.end() && cached->second) return cached->second;
    auto document = LoadJson(path);
    if (!document) {
        Log::Error("Template '{}' could not be loaded", std::string(path));
        return nullptr;
    }
    auto roots = SceneFile::BuildObjects(nlohmann::json::array({*document}), std::string(path));
    if (roots.empty()) return nullptr;
    world.templates[std::string(path)] = roots.front();
    return roots.front();
}

}  // namespace Engine
