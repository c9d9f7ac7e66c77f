/*
 * Swaps two objects by their active flags; the animated form ignores its controller and its last
 * argument and does the same immediate swap.
 */
#include "presentation/animation/object_model/game_object_to_game_object_animation.h"

#include "platform/engine/game_object.h"

namespace Keelwork::Animation::ObjectModel {

void GameObjectToGameObjectAnimation::SwapImmediately(Engine::GameObject* from, Engine::GameObject* to) {
    // Switching off comes first, so an object passed as both ends up active.
    if (from) from->SetActive(false);
    if (to) to->SetActive(true);
}

void GameObjectToGameObjectAnimation::AnimatedSwap(Engine::Animator*, Engine::GameObject* from, Engine::GameObject* to, bool) {
    SwapImmediately(from, to);
}

}  // namespace Keelwork::Animation::ObjectModel
