#pragma once
// KitNpc: the part of an NPC's behaviour that the kit reads and writes. The
// game's AI derives from it (and calls KitNpc::Fields and
// KitNpc::Operations from its own); the kit's registry, spawner, attack and
// triggers only ever see this base.
//
// Settings (scene files): factionNum, huntPlayer, walkOnPatrol,
// waypointGroup, firstWaypoint, standWatch, attackRange, eyeHeight.
// The rest is state the kit writes: the registry's target choice and the
// spawner's marks. The component's enabled flag says the NPC is alive.

#include "platform/engine/component.h"
#include "platform/engine/fields.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/kit/kit_waypoint_group.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Kit {

class KitNpcSpawner;

class KitNpc : public Engine::Behaviour {
public:
    // 1: on the player's side; 2: hostile to the player.
    int factionNum = 1;
    bool huntPlayer = false;
    bool walkOnPatrol = true;
    Engine::Ref<KitWaypointGroup> waypointGroup;
    int firstWaypoint = 1;  // 1-based
    bool standWatch = false;
    float attackRange = 30;
    float eyeHeight = 0.4f;  // above the origin, along the NPC's up

    // Written by KitNpcRegistry::FindClosestTarget.
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<KitNpc> TargetAIComponent;  // none when the target is the player
    float targetEyeHeight = 0;
    Engine::Vec3 lastVisibleTargetPosition{0, 0, 0};
    // Written by KitNpcSpawner before it calls SpawnNPC.
    bool spawned = false;
    Engine::Ref<KitNpcSpawner> NPCSpawnerComponent;
    // Set by the NPC while it follows the player; the registry moves followers.
    bool followPlayer = false;

    // Puts the NPC into play (placed NPCs at enabling, spawned ones by the spawner).
    virtual void SpawnNPC() = 0;
    // The player used this NPC.
    virtual void CommandNPC() {}
    // Walk (or run) to a point and hold it there.
    virtual void GoToPosition(Engine::Vec3 position, bool runToPos) = 0;

    // The point the NPC sees from.
    Engine::Vec3 EyePosition() const;

    void Fields(Engine::FieldVisitor& v) override;
    // "SpawnNPC" and "CommandNPC", so the player's use reaches it by name.
    void Operations(Engine::OperationList& list) override;
};

}  // namespace Kit

// Last, as the spawner's header needs KitNpc complete: every file that sees
// KitNpc's handle to its spawner sees the spawner too.
#include "platform/kit/kit_npc_spawner.h"
