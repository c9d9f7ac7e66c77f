/*
 * Turns collider contacts into a single player entry by counting the player's colliders inside:
 * with two, only the first calls OnPlayerEnter. The count is kept while the trigger is disabled
 * too.
 */
#include "platform/kit/kit_player_trigger.h"

#include "platform/engine/game_object.h"
#include "platform/kit/kit_player.h"
#include "platform/physics/collider.h"

namespace Kit {

using namespace Engine;

bool IsPlayerCollider(const Collider& collider) {
    GameObject& object = collider.GetGameObject();
    return object.CompareTag("Player") || object.GetComponentInParent<KitPlayer>() != nullptr;
}

void KitPlayerTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayerCollider(other)) return;
    if (_inside++ > 0 || !IsActiveAndEnabled()) return;
    ++_entries;
    OnPlayerEnter();
}

void KitPlayerTrigger::OnTriggerExit(Collider& other) {
    if (IsPlayerCollider(other) && _inside > 0) --_inside;
}

}  // namespace Kit
