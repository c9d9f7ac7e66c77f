/*
 * Trigger and collision contacts both end in DestroyColliding, which filters by tag and destroys
 * the other object or its parent.
 */
#include "shell/display/components/object_destroyer.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/physics.h"

namespace Keelwork::Display::Components {

ZS_REGISTER_COMPONENT(ObjectDestroyer);

void ObjectDestroyer::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, DestroyMode);
    ZS_FIELD(v, DestroyTag);
}

void ObjectDestroyer::OnTriggerEnter(Engine::Collider& other) { DestroyColliding(other.GetGameObject()); }

void ObjectDestroyer::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.gameObject) DestroyColliding(*collision.gameObject);
}

void ObjectDestroyer::DestroyColliding(Engine::GameObject& other) {
    // An empty tag lets every object through.
    if (!DestroyTag.empty() && !other.CompareTag(DestroyTag)) return;
    if (DestroyMode == DestroyModeType::DestroyCollidingGameObject) {
        Engine::Destroy(&other);
    } else if (Engine::GameObject* parent = other.Parent()) {
        Engine::Destroy(parent);
    }
}

}  // namespace Keelwork::Display::Components
