#pragma once
// KitRelocator: moves the player to its target position (and facing), when
// called by name ("Relocate") or when the player enters its trigger volume.
// The level's PlayerMover makes its own object the target.

#include "platform/kit/kit_player_trigger.h"
#include "platform/engine/object.h"

namespace Kit {

class KitRelocator final : public KitPlayerTrigger {
    ZS_COMPONENT(KitRelocator)
public:
    Engine::Ref<Engine::GameObject> targetPosition;
    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& list) override;

    // False (with a warning) without a target or a player.
    bool Relocate();

protected:
    void OnPlayerEnter() override { Relocate(); }
};

}  // namespace Kit
