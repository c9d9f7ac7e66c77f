/*
 * Counts the distinct living zombies that enter its trigger and restarts the map once the count
 * reaches NPCMaxCount.
 */
#include "combat/level_rules/npc_escape_point.h"

#include "combat/damage/location_damage.h"
#include "combat/zombies/ai.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_player.h"
#include "platform/log.h"
#include "platform/physics.h"

#include <algorithm>

ZS_REGISTER_COMPONENT(NPCEscapePoint);

// Only zombie body parts count, and only of a zombie still alive.
void NPCEscapePoint::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& part = other.GetGameObject();
    const auto* location = part.CompareTag("Flesh") ? part.GetComponent<LocationDamage>() : nullptr;
    AI* zombie = location ? location->AIComponent.Get() : nullptr;
    if (!zombie || !zombie->Enabled()) return;
    // Several body parts of one zombie can enter in turn, so a zombie already listed is not added
    // again: three parts of the same zombie count as 1, not 3.
    if (std::any_of(EscapedNPCs.begin(), EscapedNPCs.end(), [&](const Engine::Ref<AI>& known) { return known.Get() == zombie; }))
        return;
    EscapedNPCs.emplace_back(zombie);
    SetNPCCount(static_cast<int>(EscapedNPCs.size()));
}

void NPCEscapePoint::SetNPCCount(int count) {
    if (count < NPCMaxCount) return;
    Engine::Log::Info("GameOver");
    if (Kit::KitPlayer* player = Kit::KitPlayer::Current()) player->RestartMap();
}
