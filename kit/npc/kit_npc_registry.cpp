/*
 * Keeps the list of NPCs in play and picks targets among them and the player. KitTargetNpc
 * registers itself in Start, asks FindClosestTarget for an enemy while it has none, and
 * unregisters when it dies. The list holds references that turn empty when an NPC is destroyed, so
 * the methods skip or drop empty entries as they go.
 */
#include "platform/kit/kit_npc_registry.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_npc.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_walker.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"

#include <algorithm>

namespace Kit {

using namespace Engine;

// Takes the first height it finds, from the walker's capsule, the character controller, then the
// capsule collider, and falls back to 2. KitTargetNpc uses it too when it hunts the player.
float PlayerCapsuleHeight(const GameObject& player) {
    if (auto* walker = player.GetComponent<KitWalker>(); walker && walker->Capsule()) return walker->CapsuleHeight();
    if (auto* controller = player.GetComponent<CharacterController>()) return controller->Height;
    if (auto* capsule = player.GetComponent<CapsuleCollider>()) return capsule->Height;
    return 2;
}

// The object with the agreed name is tried first, then a registry found elsewhere in the scene.
// The result can be null, so callers must check it.
KitNpcRegistry* KitNpcRegistry::Instance() {
    if (GameObject* manager = GameObject::Find(ObjectName))
        if (auto* registry = manager->GetComponent<KitNpcRegistry>()) return registry;
    return FindObjectOfType<KitNpcRegistry>();
}

void KitNpcRegistry::DropGone() {
    std::erase_if(_npcs, [](const Ref<KitNpc>& npc) { return !npc; });
}

void KitNpcRegistry::Register(KitNpc& npc) {
    DropGone();
    // Registering the same NPC twice leaves one entry.
    if (!IsRegistered(npc)) _npcs.emplace_back(&npc);
}

void KitNpcRegistry::Unregister(KitNpc& npc) {
    std::erase_if(_npcs, [&](const Ref<KitNpc>& entry) { return !entry || entry.Get() == &npc; });
}

bool KitNpcRegistry::IsRegistered(const KitNpc& npc) const {
    return std::any_of(_npcs.begin(), _npcs.end(), [&](const Ref<KitNpc>& entry) { return entry.Get() == &npc; });
}

// Returns a fresh list of plain pointers, so the caller can loop over it while _npcs changes. The
// pointers are for use at once, not for keeping.
std::vector<KitNpc*> KitNpcRegistry::Npcs() const {
    std::vector<KitNpc*> living;
    for (const Ref<KitNpc>& npc : _npcs)
        if (npc) living.push_back(npc.Get());
    return living;
}

// Each nearer candidate shrinks bestDistance: with range 20, a player at 12 beats an NPC at 15 but
// loses to one at 9. The comparison is strict, so the player wins a tie. The NPC's target fields
// are written on success alone; after false they hold what they held before.
bool KitNpcRegistry::FindClosestTarget(GameObject& npcObject, KitNpc& npc, Vec3 position, float range, int faction) {
    GameObject* best = nullptr;
    KitNpc* bestNpc = nullptr;
    float bestDistance = range;
    // The player is an enemy of every faction but its own (1).
    KitPlayer* player = KitPlayer::Current();
    if (faction != 1 && player && !player->IsDead() && player->GetGameObject().ActiveInHierarchy()) {
        float distance = glm::length(player->GetTransform().Position() - position);
        if (distance < bestDistance) {
            best = &player->GetGameObject();
            bestDistance = distance;
        }
    }
    for (const Ref<KitNpc>& entry : _npcs) {
        KitNpc* other = entry.Get();
        if (!other || other == &npc || &other->GetGameObject() == &npcObject) continue;
        if (other->factionNum == faction || !other->IsActiveAndEnabled()) continue;
        float distance = glm::length(other->GetTransform().Position() - position);
        if (distance < bestDistance) {
            best = &other->GetGameObject();
            bestNpc = other;
            bestDistance = distance;
        }
    }
    if (!best) return false;
    npc.target = best;
    // Stays null when the target is the player; KitTargetNpc reads it to tell whether an NPC
    // target has been switched off.
    npc.TargetAIComponent = bestNpc;
    // For a player the height comes from the capsule: a height of 2 gives 0.5 above the player's
    // position.
    npc.targetEyeHeight = bestNpc ? bestNpc->eyeHeight : PlayerCapsuleHeight(*best) * 0.25f;
    const Transform& at = best->GetTransform();
    npc.lastVisibleTargetPosition = at.Position() + at.Up() * npc.targetEyeHeight;
    return true;
}

void KitNpcRegistry::MoveFollowers(Vec3 position, bool runToPos) {
    for (KitNpc* npc : Npcs())
        if (npc->followPlayer && npc->IsActiveAndEnabled()) npc->GoToPosition(position, runToPos);
}

void KitNpcRegistry::DestroyAllNPCs() {
    // Destroys the objects directly without going through Die, so this path plays no death sound
    // and reports no kill to a spawner.
    for (KitNpc* npc : Npcs()) Destroy(&npc->GetGameObject());
    _npcs.clear();
}

ZS_REGISTER_COMPONENT(KitNpcRegistry);

}  // namespace Kit
