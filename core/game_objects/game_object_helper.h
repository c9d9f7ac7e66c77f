#pragma once
// Finding, activating and clearing objects in the scene hierarchy.

#include "platform/engine/game_object.h"

#include <string_view>

namespace Keelwork::GameObjects {

class GameObjectHelper {
public:
    // The object itself or a descendant (depth first, parents before
    // children) named exactly `name`; inactive ones only with `includeInactive`.
    static Engine::GameObject* GetChildNamedGameObject(Engine::GameObject* thisGameObject, std::string_view name,
                                                       bool includeInactive);

    // The T on that named object, or none when the object or the component is missing.
    template <class T>
    static T* GetChildComponentOnNamedGameObject(Engine::GameObject* thisGameObject, std::string_view name,
                                                 bool includeInactive) {
        Engine::GameObject* child = GetChildNamedGameObject(thisGameObject, name, includeInactive);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // The object itself or the nearest parent named exactly `name`.
    static Engine::GameObject* GetParentNamedGameObject(Engine::GameObject* thisGameObject, std::string_view name);

    // Destroys every child of `root` (at the end of the frame).
    static void DestroyChildren(Engine::GameObject* root);

    // Sets the active state when the object exists; false when it does not.
    static bool SafeSetActive(Engine::GameObject* gameObject, bool value);
};

}  // namespace Keelwork::GameObjects
