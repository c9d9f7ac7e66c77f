#pragma once
// A trigger volume that answers the player coming in: once per entry, when
// the first of the player's colliders enters, however many it has (body
// capsule, lean collider) and however long it stays.

#include "platform/engine/component.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Kit {

class KitPlayerTrigger : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDisable() override { _inside = 0; }

    bool PlayerInside() const { return _inside > 0; }
    int Entries() const { return _entries; }

protected:
    virtual void OnPlayerEnter() = 0;

private:
    int _inside = 0;  // the player's colliders in the volume
    int _entries = 0;
};

// Whether a collider belongs to the player (KitPlayer on it or above it, or the tag "Player").
bool IsPlayerCollider(const Engine::Collider& collider);

}  // namespace Kit
