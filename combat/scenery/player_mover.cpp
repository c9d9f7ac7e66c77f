/*
 * Finds the scene's relocator, replacing whatever PlayerMove held, and gives it this object as
 * target; without a relocator nothing happens.
 */
#include "combat/scenery/player_mover.h"

#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_relocator.h"

ZS_REGISTER_COMPONENT(PlayerMover);

void PlayerMover::Start() {
    PlayerMove = Engine::FindObjectOfType<Kit::KitRelocator>();
    if (Kit::KitRelocator* relocator = PlayerMove.Get()) relocator->targetPosition = &GetGameObject();
}
