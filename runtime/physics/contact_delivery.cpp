#include "runtime/physics/contact_delivery.h"

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "runtime/core/component_access.h"
#include "runtime/core/world_state.h"

namespace Engine::ContactDelivery {
namespace {

enum class Phase { Enter, Stay, Exit };

// One side of a contact: its collider and the body it is attached to (found
// once per notification, as both the side's own handlers and its partner's
// description need it).
struct Side {
    Collider& collider;
    Rigidbody* body;
    explicit Side(Collider& c) : collider(c), body(c.AttachedRigidbody()) {}
};

// Disabled components hear contacts too, so a contact can switch them on.
template <class F>
void ForEachReceiver(const Side& self, const char* hook, F&& call) {
    GameObject* objects[2] = {&self.collider.GetGameObject(), nullptr};
    if (self.body && &self.body->GetGameObject() != objects[0]) objects[1] = &self.body->GetGameObject();
    for (GameObject* object : objects) {
        if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
        // Those there when the contact came: components go only at the end of
        // the frame, so the ones a handler adds are all that can follow them.
        const auto& components = object->Components();
        std::size_t receivers = components.size();
        for (std::size_t i = 0; i < receivers; ++i) {
            Component& component = *components[i];
            if (!ComponentAccess::DestroyPending(component)) GuardedCall(component, hook, [&] { call(component); });
        }
    }
}

void NotifyTrigger(Phase phase, const Side& self, Collider& other) {
    switch (phase) {
    case Phase::Enter: ForEachReceiver(self, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(other); }); break;
    case Phase::Stay: ForEachReceiver(self, "OnTriggerStay", [&](Component& c) { c.OnTriggerStay(other); }); break;
    case Phase::Exit: ForEachReceiver(self, "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(other); }); break;
    }
}

void NotifyCollision(Phase phase, const Side& self, const Collision& collision) {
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

// Fills `collision` (its contact list keeps its storage) with the other side;
// `flip` turns contacts seen from this side's partner round.
const Collision& Describe(Collision& collision, const Side& other, std::span<const ContactPoint> contacts, bool flip,
                          const Vec3& relativeVelocity) {
    collision.collider = &other.collider;
    collision.rigidbody = other.body;
    collision.gameObject = &other.collider.GetGameObject();
    collision.transform = collision.rigidbody ? &collision.rigidbody->GetTransform() : &other.collider.GetTransform();
    collision.contacts.assign(contacts.begin(), contacts.end());
    if (flip) {
        for (ContactPoint& contact : collision.contacts) {
            contact.normal = -contact.normal;
            std::swap(contact.thisCollider, contact.otherCollider);
        }
    }
    collision.relativeVelocity = relativeVelocity;
    return collision;
}

void Notify(Scratch& scratch, Phase phase, bool trigger, Collider& first, Collider& second,
            std::span<const ContactPoint> contacts, const Vec3& relativeVelocity) {
    const Side a(first), b(second);
    if (trigger) {
        NotifyTrigger(phase, a, second);
        NotifyTrigger(phase, b, first);
        return;
    }
    Scratch::Level level(scratch);
    NotifyCollision(phase, a, Describe(level.Record(), b, contacts, false, relativeVelocity));
    NotifyCollision(phase, b, Describe(level.Record(), a, contacts, true, -relativeVelocity));
}

}  // namespace

Scratch::Level::Level(Scratch& scratch)
    : _scratch(scratch),
      _record(scratch._depth < scratch._levels.size()
                  ? *scratch._levels[scratch._depth]
                  : *scratch._levels.emplace_back(std::make_unique<Collision>())) {
    ++_scratch._depth;
}

void Touching(Scratch& scratch, bool enter, bool trigger, Collider& first, Collider& second,
              std::span<const ContactPoint> contacts, const Vec3& relativeVelocity) {
    Notify(scratch, enter ? Phase::Enter : Phase::Stay, trigger, first, second, contacts, relativeVelocity);
}

void Exit(Scratch& scratch, bool trigger, Collider& first, Collider& second) {
    Notify(scratch, Phase::Exit, trigger, first, second, {}, {});
}

}  // namespace Engine::ContactDelivery
