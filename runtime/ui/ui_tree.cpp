/*
 * Flattens the active objects under a root canvas into a list, and later tells whether that list
 * still fits the scene. Visit writes the nodes, the component pools and a stamp for each object
 * and component it meets; MatchesFrom repeats the same walk over the live scene and checks it
 * against the stamps in turn, so the two must visit things in the same order. SetRoot has to come
 * before Build or Matches. Nodes refer to their parents and pool entries by index.
 */
#include "runtime/ui/ui_tree.h"

#include <algorithm>

namespace Engine {

// Whether the walk goes below an object: not when it is inactive, nor below
// a disabled canvas other than the root.
std::uint64_t UiTree::ObjectState(const GameObject& object, bool descends) {
    // Bit 0 is descends, bit 1 the active flag, then come 32 bits of child count, and the
    // component count starts at bit 34. An active object the walk enters, with 3 children and 2
    // components, gives 1 + 2 + 12 + 2 * 2^34.
    return static_cast<std::uint64_t>(descends) | static_cast<std::uint64_t>(object.ActiveSelf()) << 1 |
           static_cast<std::uint64_t>(object.Children().size()) << 2 |
           static_cast<std::uint64_t>(object.Components().size()) << 34;
}

std::uint64_t UiTree::ComponentState(const Stamp& stamp) {
    std::uint64_t state = stamp.component->Enabled() ? 1 : 0;
    if (stamp.graphic) state |= stamp.graphic->RaycastTarget ? 2 : 0;
    if (stamp.group) state |= stamp.group->BlocksRaycasts ? 4 : 0;
    return state;
}

void UiTree::Build() {
    _nodes.clear();
    _stamps.clear();
    _groups.clear();
    _layouts.clear();
    _graphics.clear();
    _shadows.clear();
    Visit(_root->GetGameObject(), -1);
}

template <class T>
static T* As(Component& component) {
    return dynamic_cast<T*>(&component);
}

// Look-ups by type happen here, once per build.
void UiTree::AddComponents(GameObject& object, UiTreeNode& node) {
    // An object's components are all added before its children are visited, so each range is
    // unbroken: with 4 graphics already in the pool, an object with 2 gets first 4 and count 2.
    auto range = [](auto& pool) { return UiRange{static_cast<std::uint32_t>(pool.size()), 0}; };
    node.groups = range(_groups);
    node.layouts = range(_layouts);
    node.graphics = range(_graphics);
    node.shadows = range(_shadows);
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        Stamp stamp{&component, &typeid(component), &component, As<Graphic>(component), As<CanvasGroup>(component), 0};
        stamp.state = ComponentState(stamp);
        _stamps.push_back(stamp);
        if (auto* rect = As<RectTransform>(component); rect && !node.rect) node.rect = rect;
        if (auto* mask = As<RectMask2D>(component); mask && !node.mask) node.mask = mask;
        if (auto* group = As<CanvasGroup>(component)) _groups.push_back(group), ++node.groups.count;
        if (auto* layout = As<LayoutGroup>(component)) _layouts.push_back(layout), ++node.layouts.count;
        if (auto* shadow = As<Shadow>(component)) _shadows.push_back(shadow), ++node.shadows.count;
        if (stamp.graphic) {
            _graphics.push_back({As<Graphic>(component), As<Image>(component), As<Text>(component)});
            ++node.graphics.count;
        }
    }
}

void UiTree::Visit(GameObject& object, int parent) {
    // Kept as an index because AddComponents grows _stamps, which may move this stamp before its
    // state is filled in.
    std::size_t objectStamp = _stamps.size();
    _stamps.push_back({&object, nullptr, nullptr, nullptr, nullptr, 0});
    UiTreeNode node;
    node.object = &object;
    node.parent = parent;
    AddComponents(object, node);
    auto* canvas = object.GetComponent<Canvas>();
    bool descends = object.ActiveSelf() && (parent < 0 || !canvas || canvas->Enabled());
    _stamps[objectStamp].state = ObjectState(object, descends);
    // An object the walk stops at keeps its stamps, so activating it later is noticed, but it gets
    // no node.
    if (!descends) return;
    int index = static_cast<int>(_nodes.size());
    _nodes.push_back(node);
    for (GameObject* child : object.Children()) Visit(*child, index);
}

bool UiTree::MatchesFrom(const GameObject& object, std::size_t& at) const {
    if (at >= _stamps.size() || _stamps[at].who != &object) return false;
    const Stamp& own = _stamps[at++];
    bool descends = own.state & 1;
    if (ObjectState(object, descends) != own.state) return false;
    for (const auto& component : object.Components()) {
        if (at >= _stamps.size()) return false;
        const Stamp& stamp = _stamps[at++];
        // The address is compared first, so the stamp's pointers are followed only for a component
        // that is still there. The type check catches one of another type made at the same
        // address.
        if (stamp.who != component.get() || stamp.type != &typeid(*component) || ComponentState(stamp) != stamp.state)
            return false;
    }
    if (!descends) return true;
    return std::all_of(object.Children().begin(), object.Children().end(),
                       [&](const GameObject* child) { return MatchesFrom(*child, at); });
}

bool UiTree::Matches() const {
    std::size_t at = 0;
    return MatchesFrom(_root->GetGameObject(), at) && at == _stamps.size();
}

void UiTree::UpdateGroups() {
    for (UiTreeNode& node : _nodes) {
        // The parent's state is already fresh, since parents come earlier in the list. The root
        // starts from the groups above it, which lie outside the tree.
        GroupState above = node.parent >= 0 ? _nodes[static_cast<std::size_t>(node.parent)].group
                           : node.object->Parent() ? CanvasGroup::StateAt(*node.object->Parent())
                                                   : GroupState{};
        for (std::uint32_t i = 0; i < node.groups.count; ++i) above = CanvasGroup::Apply(above, *_groups[node.groups.first + i]);
        node.group = above;
    }
}

}  // namespace Engine
