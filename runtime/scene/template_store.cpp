/*
 * Builds template objects from their JSON on first use and hands out the same staged object
 * afterwards. LoadTemplate looks in the world's cache, then in the set of paths under
 * construction, and then builds and stores.
 */
#include "platform/engine/objects.h"

#include "platform/log.h"
#include "platform/resources_json.h"
#include "runtime/core/world_state.h"
#include "runtime/scene/scene_file.h"

#include <set>
#include <string>
#include <vector>

namespace Engine {

namespace {

// Templates being built right now: one that names itself, directly or through
// another, would otherwise recurse without end.
std::set<std::string, std::less<>>& Building() {
    static std::set<std::string, std::less<>> paths;
    return paths;
}

std::vector<GameObject*> BuildTemplate(std::string_view path, const nlohmann::json& document) {
    std::string key(path);
    Building().insert(key);
    // Removes the path on every way out, exceptions included; a path left behind would be refused
    // as self-including from then on.
    struct Done {
        std::string& key;
        ~Done() { Building().erase(key); }
    } done{key};
    // BuildObjects expects a list, so the single object is wrapped in an array.
    return SceneFile::BuildObjects(nlohmann::json::array({document}), key);
}

}  // namespace

GameObject* LoadTemplate(std::string_view path) {
    WorldState& world = CurrentState();
    // An entry whose object is gone tests false, and the template is built again.
    if (auto cached = world.templates.find(path); cached != world.templates.end() && cached->second) return cached->second.Get();
    if (Building().contains(path)) {
        Log::Error("Template '{}' includes itself; skipped", std::string(path));
        return nullptr;
    }
    auto document = LoadJson(path);
    if (!document) {
        Log::Error("Template '{}' could not be loaded", std::string(path));
        return nullptr;
    }
    auto roots = BuildTemplate(path, *document);
    if (roots.empty()) return nullptr;
    // Stored without ReleaseStaged, so the template itself stays asleep.
    world.templates[std::string(path)] = roots.front();
    return roots.front();
}

}  // namespace Engine
