/*
 * Searches the scene hierarchy down or up by exact name and activates or destroys objects in it,
 * with a null starting object treated as nothing to do.
 */
#include "core/game_objects/game_object_helper.h"

#include "platform/engine/objects.h"

namespace Keelwork::GameObjects {

Engine::GameObject* GameObjectHelper::GetChildNamedGameObject(Engine::GameObject* thisGameObject,
                                                              std::string_view name, bool includeInactive) {
    if (!thisGameObject) return nullptr;
    Engine::GameObject* found = nullptr;
    thisGameObject->ForEachInHierarchy(
        [&](Engine::GameObject& object) {
            // The !found test keeps the first match even if the walk visits more objects after a
            // false return.
            if (!found && object.Name() == name) found = &object;
            return found == nullptr;
        },
        includeInactive);
    return found;
}

Engine::GameObject* GameObjectHelper::GetParentNamedGameObject(Engine::GameObject* thisGameObject,
                                                               std::string_view name) {
    // The start object can match itself; a null start skips the loop.
    for (Engine::GameObject* object = thisGameObject; object; object = object->Parent())
        if (object->Name() == name) return object;
    return nullptr;
}

void GameObjectHelper::DestroyChildren(Engine::GameObject* root) {
    if (!root) return;
    // Relies on Destroy being deferred to the end of the frame: removal at once could change the
    // child list during the loop.
    for (Engine::GameObject* child : root->Children()) Engine::Destroy(child);
}

bool GameObjectHelper::SafeSetActive(Engine::GameObject* gameObject, bool value) {
    if (!gameObject) return false;
    gameObject->SetActive(value);
    return true;
}

}  // namespace Keelwork::GameObjects
