/*
 * Ends objects and components in two stages: Request marks and queues them, so they leave the
 * frame lists at once while their memory stays valid, and Flush later runs the hooks and frees
 * them. DestroyTree runs OnDisable over a whole tree, then OnDestroy object by object, and leaves
 * the freeing to Purge. DestroyEverything skips the queues and walks the world's objects directly.
 */
#include "runtime/core/destruction.h"

#include "runtime/core/component_access.h"
#include "runtime/core/world_state.h"

#include <algorithm>

namespace Engine::Destruction {
namespace {

void EndComponent(Component& component) {
    ComponentAccess::StopRoutines(component);
    if (ComponentAccess::Awoken(component)) GuardedCall(component, "OnDestroy", [&] { component.OnDestroy(); });
    // A routine OnDestroy started would otherwise outlive its owner.
    ComponentAccess::StopRoutines(component);
    // Also drops the component from the frame lists, which hold raw pointers, before its memory
    // goes.
    ComponentAccess::MarkDestroyPending(component);
}

void DestroyComponentNow(WorldState& world, Component& component) {
    if (component.GetGameObject().ActiveInHierarchy())
        GuardedCall(component, "OnDisable", [&] { ComponentAccess::Disable(component); });
    EndComponent(component);
    // The world's raw pointer goes first; erasing the owning pointer below frees the component.
    std::erase(world.components, &component);
    auto& owned = ComponentAccess::OwnedComponents(component.GetGameObject());
    std::erase_if(owned, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

}  // namespace

void Request(WorldState& world, GameObject& object) {
    if (object.IsDestroyed()) return;
    object.ForEachInHierarchy([](GameObject& o) { ComponentAccess::MarkDestroyed(o); });
    world.pendingDestroy.emplace_back(&object);
}

void Request(WorldState& world, Component& component) {
    if (ComponentAccess::DestroyPending(component)) return;
    ComponentAccess::MarkDestroyPending(component);
    world.pendingComponentDestroy.emplace_back(&component);
}

void DestroyTree(GameObject& root) {
    if (root.ActiveInHierarchy()) ComponentAccess::Deactivate(root);
    root.ForEachInHierarchy([](GameObject& object) {
        ComponentAccess::MarkDestroyed(object);
        auto& owned = ComponentAccess::OwnedComponents(object);
        for (std::size_t i = 0; i < owned.size(); ++i) EndComponent(*owned[i]);
    });
    // Unlinks the root so a surviving parent does not point at an object Purge will free.
    ComponentAccess::Detach(root);
}

void Flush(WorldState& world) {
    while (!world.pendingDestroy.empty() || !world.pendingComponentDestroy.empty()) {
        // The queues are taken over first, because OnDestroy may add requests; the loop goes round
        // again for those.
        auto objects = std::move(world.pendingDestroy);
        auto components = std::move(world.pendingComponentDestroy);
        world.pendingDestroy.clear();
        world.pendingComponentDestroy.clear();
        for (auto& object : objects)
            if (object) DestroyTree(*object);
        // A component whose object is going too was ended with its tree.
        for (auto& component : components)
            if (component && !component->GetGameObject().IsDestroyed()) DestroyComponentNow(world, *component);
        Purge(world);
    }
}

void Purge(WorldState& world) {
    // The component list goes first: the test reaches the object through the component, and both
    // are freed by the next line.
    std::erase_if(world.components, [](Component* c) { return c->GetGameObject().IsDestroyed(); });
    std::erase_if(world.objects, [](const std::unique_ptr<GameObject>& o) { return o->IsDestroyed(); });
}

void DestroyEverything(WorldState& world) {
    // Index walk: an OnDestroy may make objects, and they go too.
    for (std::size_t i = 0; i < world.objects.size(); ++i) {
        GameObject& object = *world.objects[i];
        if (!object.Parent() && !object.IsDestroyed()) DestroyTree(object);
    }
    Purge(world);
    // Frames are destroyed by hand and the handle is set to null, because a RoutineHandle may
    // still share the state.
    for (auto& routine : world.routines)
        if (routine->handle) routine->handle.destroy(), routine->handle = nullptr;
    world.routines.clear();
}

}  // namespace Engine::Destruction
