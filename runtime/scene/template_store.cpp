#include "platform/engine/objects.h"

#include "platform/log.h"
#include "runtime/core/world_state.h"
#include "runtime/scene/scene_file.h"
#include "runtime/scene/scene_loader.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine {
namespace {

// Paths come from data files, so they may not leave the resources folder.
std::optional<std::filesystem::path> TemplateFile(std::string_view path) {
    std::string normalised(path);
    std::replace(normalised.begin(), normalised.end(), '\\', '/');
    std::filesystem::path relative(normalised);
    if (normalised.empty() || relative.is_absolute() ||
        std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; })) {
        Log::Error("Template path '{}' is refused: it must stay inside the resources folder", std::string(path));
        return std::nullopt;
    }
    return ContentDirectory() / "Resources" / (normalised + ".json");
}

GameObject* BuildTemplate(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return nullptr;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Template {} is not valid JSON: {}", file.string(), error.what());
        return nullptr;
    }
    auto roots = SceneFile::BuildObjects(nlohmann::json::array({document}), file.string());
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace

GameObject* LoadTemplate(std::string_view path) {
    WorldState& world = CurrentState();
    if (auto cached = world.templates.find(path); cached != world.templates.end() && cached->second) return cached->second;
    auto file = TemplateFile(path);
    if (!file) return nullptr;
    GameObject* root = BuildTemplate(*file);
    if (!root) {
        Log::Error("Template '{}' could not be loaded from {}", std::string(path), file->string());
        return nullptr;
    }
    world.templates[std::string(path)] = root;
    return root;
}

}  // namespace Engine
