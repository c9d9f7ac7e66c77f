#pragma once
// KitNpcSpawner: makes NPCs from an original (an inactive object or a
// template), places them on the navigation mesh, marks them as spawned with
// its settings and puts them into play (KitNpc::SpawnNPC). It keeps its
// NPCs, so a wave manager can count them alive and killed.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/kit/kit_npc.h"
#include "platform/kit/kit_waypoint_group.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Kit {

class KitNpcSpawner final : public Engine::Behaviour {
    ZS_COMPONENT(KitNpcSpawner)
public:
    // Written into each NPC before SpawnNPC.
    bool huntPlayer = true;
    Engine::Ref<KitWaypointGroup> waypointGroup;
    int firstWaypoint = 1;
    bool walkOnPatrol = true;
    float attackRange = 30;
    // How far from the spawn point the NPC may stand, to find the mesh.
    float placementRadius = 4;
    // With an original and spawnOnStart, one NPC is made at the spawner at its first update.
    Engine::Ref<Engine::GameObject> original;
    bool spawnOnStart = false;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;

    // Makes one NPC from `original` near `point`, tagged with `type` (the
    // caller's index) and named after the original with its number
    // ("Zombie1", "Zombie2", ...). None, with a warning, when the original has no
    // KitNpc or no mesh point lies within placementRadius.
    KitNpc* Spawn(const Engine::GameObject& original, Engine::Vec3 point, int type = 0);
    // An NPC of this spawner died: it no longer counts as alive, and counts as killed.
    void UnregisterSpawnedNPC(KitNpc& npc);

    // Made by this spawner and still in play, of `type` (-1: any).
    int AliveCount(int type = -1);
    int KilledCount() const { return _killed; }
    // Called with each death UnregisterSpawnedNPC reports (the wave manager counts them).
    std::function<void(KitNpc&, int type)> onKilled;

private:
    struct Spawned {
        Engine::Ref<KitNpc> npc;
        int type;
    };
    void DropGone();
    Engine::GameObject& Holder();
    std::vector<Spawned> _alive;
    Engine::Ref<Engine::GameObject> _holder;
    int _killed = 0;
    int _made = 0;
};

}  // namespace Kit
