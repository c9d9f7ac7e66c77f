// Variant names: the identifier base in front of scene names and resource paths.

#include "platform/engine/scene_manager.h"
#include "platform/loading.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure {

// No value means that names stay unprefixed. IsActive is tested first, so Instance() is only
// dereferenced when there is a manager.
std::optional<std::string> GameManager::GetIdentifierBase() {
    if (!IsActive() || Instance()->IdentifierBase.empty()) return std::nullopt;
    return Instance()->IdentifierBase;
}

// With base "Pro", "Menu" becomes "Pro-Menu"; without a base it stays "Menu".
std::string GameManager::GetIdentifierScene(std::string_view sceneName) {
    std::optional<std::string> base = GetIdentifierBase();
    return base ? *base + "-" + std::string(sceneName) : std::string(sceneName);
}

void GameManager::LoadSceneWithTransitions(std::string_view sceneName) {
    std::string scene = GetIdentifierScene(sceneName);
    // The match is case-sensitive and may fall anywhere in the prefixed name, so "Pro-Level3" goes
    // through the loading scene.
    if (scene.find("Level") != std::string::npos)
        Engine::LoadingScene::Load(scene, 0);
    else
        Engine::SceneManager::LoadScene(scene);
}

// Paths run from most to least specific: base "Pro" and name "Gems" give "Pro/Gems", then with
// fallback "Gems" and "Default/Gems". With neither a base nor fallback the list is empty.
std::vector<std::string> GameManager::ResourcePaths(std::string_view name, bool fallback) {
    std::vector<std::string> paths;
    if (std::optional<std::string> base = GetIdentifierBase()) paths.push_back(*base + "/" + std::string(name));
    if (fallback) {
        paths.emplace_back(name);
        paths.push_back("Default/" + std::string(name));
    }
    return paths;
}

}  // namespace Keelwork::GameStructure
