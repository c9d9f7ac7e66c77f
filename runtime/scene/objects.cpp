/*
 * Creates copies of object trees, requests destruction and lists the world's components. Both
 * Instantiate overloads copy in a staged state, place the copy, and release it last, so its parent
 * and pose are settled before release. Destruction and listing work on the current world state.
 */
#include "platform/engine/objects.h"

#include "runtime/core/destruction.h"
#include "runtime/core/world_state.h"
#include "runtime/scene/tree_copy.h"

namespace Engine {

GameObject* Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    GameObject* copy = CopyTreeStaged(original);
    if (parent) copy->SetParent(parent, worldPositionStays);
    ReleaseStaged(*copy);
    return copy;
}

GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation, GameObject* parent) {
    GameObject* copy = CopyTreeStaged(original);
    if (parent) copy->SetParent(parent, false);
    // Set after parenting, so the given position and rotation replace whatever the new parent led
    // to.
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    ReleaseStaged(*copy);
    return copy;
}

void Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    WorldState& world = CurrentState();
    if (delaySeconds > 0) {
        // The entry holds a Ref, not a raw pointer, and an absolute due time: at time 10, a delay
        // of 2.5 gives 12.5. Zero or negative delays skip this list.
        world.delayedDestroys.push_back({Ref<GameObject>(object), world.time.now + delaySeconds});
        return;
    }
    Destruction::Request(world, *object);
}

void Destroy(Component* component) {
    if (component) Destruction::Request(CurrentState(), *component);
}

std::vector<Component*> AllComponents(bool includeInactive) {
    std::vector<Component*> found;
    for (Component* component : CurrentState().components) {
        GameObject& object = component->GetGameObject();
        // Destroyed objects and templates are left out even when inactive ones are asked for.
        if (object.IsDestroyed() || object.IsTemplate()) continue;
        if (!includeInactive && !component->IsActiveAndEnabled()) continue;
        found.push_back(component);
    }
    return found;
}

}  // namespace Engine
