#pragma once
// Swaps one object for another (a locked look for an unlocked one). The
// animated form takes a controller for a transition but, as the displays
// use it, swaps at once too.

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Keelwork::Animation::ObjectModel {

class GameObjectToGameObjectAnimation {
public:
    // Switches `from` off and `to` on, each only when given.
    static void SwapImmediately(Engine::GameObject* from, Engine::GameObject* to);
    static void AnimatedSwap(Engine::Animator* controller, Engine::GameObject* from, Engine::GameObject* to, bool isStart);
};

}  // namespace Keelwork::Animation::ObjectModel
