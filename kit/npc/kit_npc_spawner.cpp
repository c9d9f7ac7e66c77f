/*
 * Makes NPCs from an original and keeps count of those alive and killed. Spawn finds a place on
 * the navigation mesh, copies the original under an inactive holder, passes on the spawner's
 * settings, and then wakes the copy and puts it into play. A dying NPC reports back through
 * UnregisterSpawnedNPC, which counts the kill and calls onKilled. Copies that vanish without dying
 * are dropped at the next AliveCount.
 */
#include "platform/kit/kit_npc_spawner.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_npc.h"
#include "platform/kit/kit_waypoint_group.h"
#include "platform/log.h"
#include "platform/navigation.h"

#include <algorithm>

namespace Kit {

using namespace Engine;

void KitNpcSpawner::Fields(FieldVisitor& v) {
    ZS_FIELD(v, huntPlayer);
    ZS_FIELD(v, waypointGroup);
    ZS_FIELD(v, firstWaypoint);
    ZS_FIELD(v, walkOnPatrol);
    ZS_FIELD(v, attackRange);
    ZS_FIELD(v, placementRadius);
    ZS_FIELD(v, original);
    ZS_FIELD(v, spawnOnStart);
}

void KitNpcSpawner::Start() {
    if (spawnOnStart && original) Spawn(*original, GetTransform().Position());
}

// Returns null, with a warning, when the original has no KitNpc or no mesh lies near enough. The
// type is a tag the spawner does not interpret: it comes back in onKilled and filters AliveCount.
KitNpc* KitNpcSpawner::Spawn(const GameObject& from, Vec3 point, int type) {
    if (!from.GetComponent<KitNpc>()) {
        Log::Warning("KitNpcSpawner on '{}': '{}' is no NPC (it has no KitNpc)", Name(), from.Name());
        return nullptr;
    }
    // The point is moved onto the mesh because KitTargetNpc::SpawnNPC refuses to start an NPC that
    // is off it.
    NavMeshHit placed = NavMesh::SamplePosition(point, placementRadius, NavMesh::AllAreas);
    if (!placed.found) {
        Log::Warning("KitNpcSpawner on '{}': no navigation mesh within {} m of ({}, {}, {}); nothing spawned", Name(),
                     placementRadius, point.x, point.y, point.z);
        return nullptr;
    }
    // Made under an inactive holder, so the marks are in place before the NPC first wakes.
    GameObject* made = Instantiate(from, placed.position, from.GetTransform().Rotation(), &Holder());
    // Numbered, so scripts and logs can tell one from another ("Zombie3").
    made->SetName(from.Name() + std::to_string(++_made));
    auto* npc = made->GetComponent<KitNpc>();
    // Must be set before the copy wakes: KitTargetNpc::OnEnable calls SpawnNPC itself when this is
    // false, and the spawner calls it below.
    npc->spawned = true;
    npc->NPCSpawnerComponent = this;
    npc->huntPlayer = huntPlayer;
    npc->waypointGroup = waypointGroup.Get();
    npc->firstWaypoint = firstWaypoint;
    npc->walkOnPatrol = walkOnPatrol;
    npc->attackRange = attackRange;
    npc->standWatch = false;
    // Leaving the holder keeps the world position. The SetActive that follows also wakes copies of
    // an original that was itself kept inactive.
    made->SetParent(nullptr, true);
    made->SetActive(true);
    npc->SpawnNPC();
    _alive.push_back({npc, type});
    return npc;
}

// Made on first use and made again if it has been destroyed. Being inactive, it keeps its children
// from waking.
GameObject& KitNpcSpawner::Holder() {
    if (!_holder) {
        _holder = GameObject::Create("Spawning");
        _holder->SetActive(false);
        _holder->SetParent(&GetGameObject(), false);
    }
    return *_holder;
}

void KitNpcSpawner::UnregisterSpawnedNPC(KitNpc& npc) {
    auto found = std::find_if(_alive.begin(), _alive.end(), [&](const Spawned& s) { return s.npc.Get() == &npc; });
    if (found == _alive.end()) return;
    // Copied out first, because erasing the entry invalidates the iterator. The entry is gone and
    // the kill counted before onKilled runs, so the callback sees up-to-date numbers. A second
    // report of the same NPC finds nothing and is not counted.
    int type = found->type;
    _alive.erase(found);
    ++_killed;
    if (onKilled) onKilled(npc, type);
}

void KitNpcSpawner::DropGone() {
    std::erase_if(_alive, [](const Spawned& s) { return !s.npc || s.npc->GetGameObject().IsDestroyed(); });
}

// A negative type counts all: with types 0, 0 and 1 alive, AliveCount(0) gives 2 and
// AliveCount(-1) gives 3.
int KitNpcSpawner::AliveCount(int type) {
    DropGone();
    return static_cast<int>(
        std::count_if(_alive.begin(), _alive.end(), [&](const Spawned& s) { return type < 0 || s.type == type; }));
}

ZS_REGISTER_COMPONENT(KitNpcSpawner);

}  // namespace Kit
