/*
 * Builds the object tree and drives the lifecycle of its components. SetActive and SetParent
 * change the flags or links, let RefreshActiveInHierarchy carry the cached active flag down the
 * tree and into the frame lists, and only then run the hooks through PropagateActivation.
 * AddComponent joins a component to the object, the world and the frame before it wakes. Hooks may
 * change the component and child lists, so the loops that call them go by index.
 */
#include "platform/engine/game_object.h"

#include "platform/log.h"
#include "runtime/core/world_state.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A parent's scale to divide by: a mirrored axis keeps its sign, zero is avoided.
Vec3 ScaleDivisor(Vec3 scale) {
    // Scale 0 becomes 0.000001 and -0.0000001 becomes -0.000001, so SetParent can divide by each
    // axis.
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(scale[axis]) < 1e-6f) scale[axis] = std::copysign(1e-6f, scale[axis]);
    return scale;
}

}  // namespace

GameObject::GameObject(World& world, std::string name) : _world(world), _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    WorldState& state = CurrentState();
    state.objects.push_back(std::unique_ptr<GameObject>(new GameObject(state.world, std::move(name))));
    return state.objects.back().get();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("Layer {} of '{}' is outside 0..31; clamped", layer, _name);
        layer = std::clamp(layer, 0, 31);
    }
    _layer = layer;
}

// Recomputes the flag of this object and, where it changed, of its
// descendants; components whose object changed join or leave the frame.
void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, so a parent must be refreshed before its children. Where the
    // flag is unchanged the descent stops, since what the children inherit has not changed either.
    bool active = _activeSelf && !_isTemplateRoot && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    FrameLists& frame = CurrentState().frame;
    for (const auto& component : _components) frame.Refresh(*component);
    for (GameObject* child : _children) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Under an inactive parent both the old and the new state are inactive, so only the object's
    // own flag changes and no hook runs.
    bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    PropagateActivation(wasActive);
}

void GameObject::PropagateActivation(bool wasActive) {
    bool nowActive = ActiveInHierarchy();
    if (wasActive == nowActive) return;
    if (nowActive) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
}

// Awake and OnEnable per component, parents before children. A hook may
// switch things off again, so every step re-checks the state.
void GameObject::ActivateComponents() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (!ActiveInHierarchy()) return;
        AttachComponent(*_components[i]);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        GameObject& child = *_children[i];
        if (child._activeSelf && ActiveInHierarchy()) child.ActivateComponents();
    }
}

void GameObject::DeactivateComponents() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._enabledCalled) {
            component._enabledCalled = false;
            GuardedCall(component, "OnDisable", [&] { component.OnDisable(); });
        }
        // Stopped for good: nothing in ActivateComponents starts routines again.
        component.StopAllRoutinesOfOwner();
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        GameObject& child = *_children[i];
        // Tests the child's own flag, because after SetActive(false) the inherited one is already
        // false for the whole tree.
        if (child._activeSelf) child.DeactivateComponents();
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // IsDescendantOf counts the object itself, so this also refuses an object as its own parent.
    if (parent && parent->IsDescendantOf(*this)) {
        Log::Error("Cannot parent '{}' under its own descendant '{}'", _name, parent->_name);
        return;
    }
    // World values are read before the links change, since afterwards they would be worked out
    // from the new parent.
    Vec3 position = _transform.Position();
    Quat rotation = _transform.Rotation();
    Vec3 scale = _transform.LossyScale();
    bool wasActive = ActiveInHierarchy();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    Transform::NoteParentChange();
    RefreshActiveInHierarchy();
    if (worldPositionStays) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        Vec3 parentScale = _parent ? _parent->_transform.LossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5.
        _transform.SetLocalScale(scale / ScaleDivisor(parentScale));
    }
    PropagateActivation(wasActive);
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The object is already out, so the index counts the others: of A, B, C, moving A to 2 gives
    // B, C, A, and 9 is clamped to the same place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

GameObject& GameObject::Root() {
    GameObject* object = this;
    while (object->_parent) object = object->_parent;
    return *object;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* object = this; object; object = object->_parent)
        if (object == &ancestor) return true;
    return false;
}

// Kept on the root alone, so setting it through a child keeps the whole tree; after a change of
// parent the new root's flag counts.
void GameObject::SetKeepAcrossLoads(bool keep) { Root()._keepAcrossLoads = keep; }

bool GameObject::KeepAcrossLoads() const {
    const GameObject* object = this;
    while (object->_parent) object = object->_parent;
    return object->_keepAcrossLoads;
}

bool GameObject::IsTemplate() const {
    const GameObject* object = this;
    while (object->_parent) object = object->_parent;
    return object->_isTemplateRoot;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->_gameObject = this;
    _components.push_back(std::move(component));
    WorldState& world = CurrentState();
    // The rising serial is the key the frame lists sort by, so it must be set before the refresh;
    // the owner must be too, as the refresh reads it.
    added->_serial = ++world.lastSerial;
    world.components.push_back(added);
    world.frame.Refresh(*added);
    AttachComponent(*added);
    return added;
}

// A component of an active object wakes (once) and is enabled when its flag is on.
void GameObject::AttachComponent(Component& component) {
    if (!ActiveInHierarchy()) return;
    if (!component._awoken) {
        // Set before the hook, so an Awake that switches the object off and on does not run Awake
        // again.
        component._awoken = true;
        GuardedCall(component, "Awake", [&] { component.Awake(); });
    }
    // Awake may have switched the object or the component off, or already caused OnEnable, so all
    // three are tested afresh.
    if (component.Enabled() && !component._enabledCalled && ActiveInHierarchy()) {
        component._enabledCalled = true;
        GuardedCall(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

bool GameObject::SendMessage(std::string_view operation, const std::string& text) {
    bool handled = false;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        OperationList operations;
        component.Operations(operations);
        // Each component gets the message, even after one has handled it; neither the active nor
        // the enabled state is tested.
        GuardedCall(component, "SendMessage", [&] { handled |= operations.Call(operation, text); });
    }
    return handled;
}

bool GameObject::BroadcastMessage(std::string_view operation, const std::string& text) {
    bool handled = false;
    ForEachInHierarchy([&](GameObject& object) { handled |= object.SendMessage(operation, text); }, false);
    return handled;
}

namespace {

// Returns the first match in creation order; destroyed objects and templates are passed over even
// when inactive ones are wanted.
template <class Match>
GameObject* FindFirst(bool includeInactive, Match&& match) {
    for (const auto& object : CurrentState().objects) {
        if (object->IsDestroyed() || object->IsTemplate()) continue;
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (match(*object)) return object.get();
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name, bool includeInactive) {
    return FindFirst(includeInactive, [&](const GameObject& object) { return object.Name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindFirst(false, [&](const GameObject& object) { return object.CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    FindFirst(false, [&](GameObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
        // Never a match, so the walk goes on through the whole list.
        return false;
    });
    return found;
}

}  // namespace Engine
