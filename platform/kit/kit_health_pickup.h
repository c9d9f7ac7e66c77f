#pragma once
// A health pick-up spot: a trigger that heals the player who walks into it
// by `healAmount` hit points, then stays empty for `respawnSeconds`. The
// object's renderers show whether it is ready. A full-health player leaves
// it alone.

#include "platform/engine/component.h"

namespace Kit {

class KitHealthPickup final : public Engine::Behaviour {
    ZS_COMPONENT(KitHealthPickup)
public:
    float healAmount = 40;
    float respawnSeconds = 10;

    void Fields(Engine::FieldVisitor& v) override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override { OnTriggerEnter(other); }
    bool Ready() const { return _emptyFor < 0; }

private:
    void ShowReady(bool ready);
    float _emptyFor = -1;
};

}  // namespace Kit
