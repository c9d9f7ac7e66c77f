/*
 * Checks a scene name against the scene list before handing it to the game manager, and builds
 * numbered names from a format.
 */
#include "shell/scene_flow/scene_flow.h"

#include "platform/engine/component.h"
#include "platform/engine/scene_manager.h"
#include "platform/log.h"
#include "presentation/localisation/text/composite_format.h"
#include "structure/game_manager/game_manager.h"

namespace SceneFlow {

using Keelwork::GameStructure::GameManager;

bool LoadSceneWithTransitions(const Engine::Component& caller, std::string_view sceneName) {
    std::string scene = GameManager::GetIdentifierScene(sceneName);
    // A negative index means the scene is not listed. The check uses the name from
    // GetIdentifierScene, while the loader below is given the caller's own name.
    if (Engine::SceneManager::BuildIndexOf(scene) < 0) {
        Engine::Log::Error("{} on '{}': scene '{}' is not in the scene list; staying here", caller.TypeName(),
                           caller.Name(), scene);
        return false;
    }
    GameManager::LoadSceneWithTransitions(sceneName);
    return true;
}

std::string FillNumber(std::string_view format, int number) { return Keelwork::Localisation::CompositeFormat::Format(format, {number}); }

}  // namespace SceneFlow
