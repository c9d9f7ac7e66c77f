#pragma once
// A scene object: name, tag, layer, own active flag, parent and children, a
// transform and its components. Objects are owned by the world; code holds
// raw pointers for the moment and Ref<GameObject> handles for longer.

#include "platform/engine/component.h"
#include "platform/engine/component_cast.h"
#include "platform/engine/transform.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class World;

class GameObject final : public Object {
public:
    // Makes an active, empty root object in the current scene.
    static GameObject* Create(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    // Kept up to date on every change of the object or its parents.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    // Hierarchy.
    GameObject* Parent() const { return _parent; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<GameObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Moves this object among its parent's children (clamped to the ends).
    void SetSiblingIndex(int index);
    GameObject& Root();
    bool IsDescendantOf(const GameObject& ancestor) const;  // true for itself too
    // Depth first, parents before children, starting with this object.
    template <class F>
    void ForEachInHierarchy(F&& visit, bool includeInactive = true);

    // Survives scene loads (applies to the root it belongs to).
    void SetKeepAcrossLoads(bool keep);
    bool KeepAcrossLoads() const;
    bool IsTemplate() const;  // part of a template tree held by the resources
    bool IsDestroyed() const { return _destroyed; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
    template <class T>
    T* GetComponentInParent();
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Calls a named operation on every component of this object (SendMessage)
    // or of this object and its descendants (Broadcast). False when nobody had it.
    bool SendMessage(std::string_view operation, const std::string& text = {});
    bool BroadcastMessage(std::string_view operation, const std::string& text = {});

    // Find among the scene's objects (templates never match).
    static GameObject* Find(std::string_view name, bool includeInactive = false);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Component;
    friend class Behaviour;
    friend struct ComponentAccess;
    explicit GameObject(World& world, std::string name);

    void RefreshActiveInHierarchy();
    void PropagateActivation(bool wasActive);
    void ActivateComponents();
    void DeactivateComponents();
    void AttachComponent(Component& component);

    World& _world;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _keepAcrossLoads = false;
    bool _isTemplateRoot = false;
    bool _destroyed = false;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
};

// ---- template definitions ----

template <class F>
void GameObject::ForEachInHierarchy(F&& visit, bool includeInactive) {
    if (!includeInactive && !ActiveInHierarchy()) return;
    if constexpr (std::is_same_v<std::invoke_result_t<F&, GameObject&>, bool>) {
        if (!visit(*this)) return;
    } else {
        visit(*this);
    }
    // Index walk: the visitor may add children.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInHierarchy(visit, includeInactive);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(FrameHook::DeclaresOwnHooks<T>(), "a component overriding a frame hook needs its own ZS_COMPONENT");
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components)
        if (T* match = ComponentCast<T>::Of(component.get())) return match;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components)
        if (T* match = ComponentCast<T>::Of(component.get())) found.push_back(match);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
    T* found = nullptr;
    ForEachInHierarchy(
        [&](GameObject& object) {
            if (!found) found = object.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> found;
    ForEachInHierarchy(
        [&](GameObject& object) {
            for (T* match : object.GetComponents<T>()) found.push_back(match);
        },
        includeInactive);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() {
    for (GameObject* object = this; object; object = object->_parent)
        if (T* match = object->GetComponent<T>()) return match;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

template <class T>
bool Ref<T>::AssignFrom(GameObject* object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        Set(object);
    } else {
        Set(object ? object->GetComponent<T>() : nullptr);
    }
    return Get() != nullptr;
}

template <class T>
GameObject* Ref<T>::TargetGameObject() const {
    T* target = Get();
    if constexpr (std::is_same_v<T, GameObject>) {
        return target;
    } else {
        return target ? &target->GetGameObject() : nullptr;
    }
}

}  // namespace Engine
