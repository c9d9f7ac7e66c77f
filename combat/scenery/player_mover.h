#pragma once
// Where the scene's relocator puts the player: at its first update it makes
// its own object the relocator's target.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace Kit {
class KitRelocator;
}

class PlayerMover : public Engine::Behaviour {
    ZS_COMPONENT(PlayerMover)
public:
    Engine::Ref<Kit::KitRelocator> PlayerMove;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, PlayerMove); }
    void Start() override;
};
