#include "runtime/physics/contact_delivery.h"

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "runtime/core/component_access.h"
#include "runtime/core/world_state.h"

namespace Engine::ContactDelivery {
namespace {

enum class Phase { Enter, Stay, Exit };

// Disabled components hear contacts too, so a contact can switch them on.
template <class F>
void ForEachReceiver(Collider& self, const char* hook, F&& call) {
    GameObject* objects[2] = {&self.GetGameObject(), nullptr};
    if (Rigidbody* body = self.AttachedRigidbody(); body && &body->GetGameObject() != objects[0])
        objects[1] = &body->GetGameObject();
    for (GameObject* object : objects) {
        if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
        std::vector<Component*> receivers;
        for (const auto& component : object->Components()) receivers.push_back(component.get());
        for (Component* component : receivers)
            if (!ComponentAccess::DestroyPending(*component)) GuardedCall(*component, hook, [&] { call(*component); });
    }
}

void NotifyTrigger(Phase phase, Collider& self, Collider& other) {
    switch (phase) {
    case Phase::Enter: ForEachReceiver(self, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(other); }); break;
    case Phase::Stay: ForEachReceiver(self, "OnTriggerStay", [&](Component& c) { c.OnTriggerStay(other); }); break;
    case Phase::Exit: ForEachReceiver(self, "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(other); }); break;
    }
}

void NotifyCollision(Phase phase, Collider& self, const Collision& collision) {
    switch (phase) {
    case Phase::Enter:
        ForEachReceiver(self, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(collision); });
        break;
    case Phase::Stay:
        ForEachReceiver(self, "OnCollisionStay", [&](Component& c) { c.OnCollisionStay(collision); });
        break;
    case Phase::Exit:
        ForEachReceiver(self, "OnCollisionExit", [&](Component& c) { c.OnCollisionExit(collision); });
        break;
    }
}

Collision Describe(Collider& other, std::vector<ContactPoint> contacts, const Vec3& relativeVelocity) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.AttachedRigidbody();
    collision.gameObject = &other.GetGameObject();
    collision.transform = collision.rigidbody ? &collision.rigidbody->GetTransform() : &other.GetTransform();
    collision.contacts = std::move(contacts);
    collision.relativeVelocity = relativeVelocity;
    return collision;
}

std::vector<ContactPoint> SeenFromSecond(const std::vector<ContactPoint>& contacts) {
    std::vector<ContactPoint> flipped = contacts;
    for (ContactPoint& contact : flipped) {
        contact.normal = -contact.normal;
        std::swap(contact.thisCollider, contact.otherCollider);
    }
    return flipped;
}

void Notify(Phase phase, bool trigger, Collider& first, Collider& second, const std::vector<ContactPoint>& contacts,
            const Vec3& relativeVelocity) {
    if (trigger) {
        NotifyTrigger(phase, first, second);
        NotifyTrigger(phase, second, first);
        return;
    }
    NotifyCollision(phase, first, Describe(second, contacts, relativeVelocity));
    NotifyCollision(phase, second, Describe(first, SeenFromSecond(contacts), -relativeVelocity));
}

}  // namespace

void Touching(bool enter, bool trigger, Collider& first, Collider& second, const std::vector<ContactPoint>& contacts,
              const Vec3& relativeVelocity) {
    Notify(enter ? Phase::Enter : Phase::Stay, trigger, first, second, contacts, relativeVelocity);
}

void Exit(bool trigger, Collider& first, Collider& second) { Notify(Phase::Exit, trigger, first, second, {}, {}); }

}  // namespace Engine::ContactDelivery
