#pragma once
// Making, copying, destroying and finding scene objects.

#include "platform/engine/game_object.h"

#include <string_view>
#include <vector>

namespace Engine {

// Copies an object tree (a template or a scene object). The copy's Awake
// (and OnEnable, when it is active) run inside the call; its Start waits for
// its first update. References inside the tree point into the copy.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        GameObject* parent = nullptr);

// Copies the object that holds `component` and answers the copy's matching component.
template <class T>
T* Instantiate(const T& component, GameObject* parent = nullptr) {
    GameObject* copy = Instantiate(component.GetGameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

// Deferred to the end of the frame (or after `delaySeconds` of scaled time);
// the object stays usable until then.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);

// Template trees loaded from content/Resources (JSON), held inactive and
// never found by Find; null (and an error log) when missing or malformed.
GameObject* LoadTemplate(std::string_view path);

// Every live component of type T in the scene, in creation order.
std::vector<Component*> AllComponents(bool includeInactive);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Component* component : AllComponents(includeInactive))
        if (T* match = ComponentCast<T>::Of(component)) found.push_back(match);
    return found;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* component : AllComponents(includeInactive))
        if (T* match = ComponentCast<T>::Of(component)) return match;
    return nullptr;
}

}  // namespace Engine
