/*
 * Gives the runtime direct access to the private flags and lists of objects and components. A
 * change that decides whether a component takes part in the frame is followed by a refresh, of the
 * frame lists or of the active flag, so that the two stay in step. Disable, Activate and
 * Deactivate also run game hooks.
 */
#pragma once
// The runtime's own door into the private lifecycle state of objects and
// components; game code never includes this.

#include "platform/engine/game_object.h"

#include <cstdint>
#include <memory>

namespace Engine {

struct ComponentAccess {
    static void MarkStarted(Component& component) {
        component._started = true;
        RefreshFrameLists(component);
    }
    static bool Awoken(const Component& component) { return component._awoken; }
    static bool DestroyPending(const Component& component) { return component._destroyPending; }
    static void MarkDestroyPending(Component& component) {
        component._destroyPending = true;
        RefreshFrameLists(component);
    }
    static std::uint64_t Serial(const Component& component) { return component._serial; }
    static bool InFrameList(const Component& component, unsigned hook) { return (component._frameLists & hook) != 0; }
    static void SetInFrameList(Component& component, unsigned hook, bool member) {
        // Sets or clears one bit: taking hook 4 out of lists 5 leaves 1.
        component._frameLists = member ? component._frameLists | hook : component._frameLists & ~hook;
    }
    static void RefreshFrameLists(Component& component);
    static void StopRoutines(Component& component) { component.StopAllRoutinesOfOwner(); }
    static void Disable(Component& component) {
        if (!component._enabledCalled) return;
        // Cleared before the hook, so OnDisable runs once for each OnEnable. The hook is called
        // bare here; DestroyComponentNow wraps it in GuardedCall.
        component._enabledCalled = false;
        component.OnDisable();
    }

    static void MarkDestroyed(GameObject& object) {
        object._destroyed = true;
        for (const auto& component : object._components) RefreshFrameLists(*component);
    }
    // Both leave the hooks unrun: the tree is being staged or copied.
    static void SetTemplateRoot(GameObject& object, bool value) {
        // A template root counts as inactive whatever its own flag says, which takes its whole
        // tree out of the frame lists.
        object._isTemplateRoot = value;
        object.RefreshActiveInHierarchy();
    }
    static void SetActiveSelfSilently(GameObject& object, bool value) {
        object._activeSelf = value;
        object.RefreshActiveInHierarchy();
    }
    // Wakes a tree that just became active (after staging it as a template).
    static void Activate(GameObject& object) {
        if (object.ActiveInHierarchy()) object.ActivateComponents();
    }
    static void Deactivate(GameObject& object) { object.DeactivateComponents(); }
    static void Detach(GameObject& object) {
        // Unlinked from both sides, then refreshed, since an object without a parent no longer
        // inherits an inactive state.
        if (object._parent) std::erase(object._parent->_children, &object);
        object._parent = nullptr;
        object.RefreshActiveInHierarchy();
    }
    static std::vector<std::unique_ptr<Component>>& OwnedComponents(GameObject& object) { return object._components; }
};

}  // namespace Engine
