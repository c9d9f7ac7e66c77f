// Moves the world back under a player who wandered far out.

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/kit/kit_world_recenter.h"

#include <set>

namespace Kit {

using namespace Engine;

void KitWorldRecenter::Fields(FieldVisitor& v) {
    ZS_FIELD(v, recenterDistance);
    ZS_FIELD(v, lastRecenterTime);
}

void KitWorldRecenter::LateUpdate() {
    // Measured at the root of this object's hierarchy and without height, so a root at (1200, 3,
    // -50) ends at (0, 3, 0).
    Vec3 offset = GetTransform().Root().Position();
    offset.y = 0;
    if (glm::length(offset) < recenterDistance) return;
    // Many components share a root; the set makes sure each root is shifted once, which keeps all
    // distances between them.
    std::set<GameObject*> roots;
    for (Component* component : AllComponents(true)) roots.insert(&component->GetTransform().Root().GetGameObject());
    for (GameObject* root : roots) root->GetTransform().SetPosition(root->GetTransform().Position() - offset);
    Physics::SyncTransforms();
    lastRecenterTime = Time::Now();
}

ZS_REGISTER_COMPONENT(KitWorldRecenter);

}  // namespace Kit
