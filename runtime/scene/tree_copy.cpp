/*
 * Duplicates an object tree in two passes. CopyObject first creates the objects and components,
 * recording each original with its copy; then CopyTreeStaged copies the fields with that record at
 * hand. The result sleeps until ReleaseStaged.
 */
#include "runtime/scene/tree_copy.h"

#include "platform/engine/registry.h"
#include "platform/log.h"
#include "runtime/core/component_access.h"
#include "runtime/core/world_state.h"
#include "runtime/scene/field_copy.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

GameObject* CopyObject(const GameObject& original, GameObject* parent, ObjectRemap& remap, ComponentPairs& pairs) {
    GameObject* copy = GameObject::Create(original.Name());
    // The root is staged before it gets components or children, so nothing attached below wakes
    // half built.
    if (!parent) ComponentAccess::SetTemplateRoot(*copy, true);
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    ComponentAccess::SetActiveSelfSilently(*copy, original.ActiveSelf());
    if (parent) copy->SetParent(parent, false);
    // The local values are written after the parent is set, so they stand whatever the attachment
    // did to them.
    const Transform& from = original.GetTransform();
    Transform& to = copy->GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    remap[&original] = copy;

    for (const auto& component : original.Components()) {
        std::unique_ptr<Component> made = ComponentRegistry::Create(component->TypeName());
        if (!made) {
            Log::Error("Cannot copy component {} of '{}': it is not registered", component->TypeName(), original.Name());
            // A component skipped here gets no entry in the remap or the pairs, so its fields are
            // never copied.
            continue;
        }
        Component* added = copy->AddComponent(std::move(made));
        // A component switched off in the original is switched off in the copy.
        if (!component->Enabled())
            if (auto* behaviour = dynamic_cast<Behaviour*>(added)) behaviour->SetEnabled(false);
        remap[component.get()] = added;
        pairs.emplace_back(component.get(), added);
    }
    for (GameObject* child : original.Children()) CopyObject(*child, copy, remap, pairs);
    return copy;
}

}  // namespace

GameObject* CopyTreeStaged(const GameObject& original) {
    ObjectRemap remap;
    ComponentPairs pairs;
    GameObject* copy = CopyObject(original, nullptr, remap, pairs);
    // Has to wait for the whole tree: a parent's component may refer to a child that is created
    // after it.
    for (auto& [from, to] : pairs) CopyFields(*from, *to, remap);
    return copy;
}

void ReleaseStaged(GameObject& root) {
    // Staging ends before activation, as a staged root counts as inactive in the hierarchy.
    ComponentAccess::SetTemplateRoot(root, false);
    ComponentAccess::Activate(root);
}

}  // namespace Engine
