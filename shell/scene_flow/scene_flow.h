#pragma once
// Scene changes asked for by a component's setting (a button's target, a
// key's, a format filled with an item number): a name that is not in the
// scene list is refused with an error naming the component and the scene,
// and the player stays where they are.

#include <string>
#include <string_view>

namespace Engine {
class Component;
}

namespace SceneFlow {

// Loads through the game manager's scene loader (levels pass through
// "LoadingScene"); false when the scene is not in the list.
bool LoadSceneWithTransitions(const Engine::Component& caller, std::string_view sceneName);
// "Menu{0}" with 2 gives "Menu2" (a composite format, as localised texts are).
std::string FillNumber(std::string_view format, int number);

}  // namespace SceneFlow
