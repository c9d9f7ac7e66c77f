/*
 * Gives the NPC base its eye point, its list of settable fields, and two operations that run
 * SpawnNPC and CommandNPC by name.
 */
#include "platform/kit/kit_npc.h"

#include "platform/engine/game_object.h"
#include "platform/kit/kit_npc_spawner.h"
#include "platform/kit/kit_waypoint_group.h"

namespace Kit {

using namespace Engine;

// Measured along the NPC's own up axis, so the eye point tilts with the body.
Vec3 KitNpc::EyePosition() const { return GetTransform().Position() + GetTransform().Up() * eyeHeight; }

void KitNpc::Fields(FieldVisitor& v) {
    ZS_FIELD(v, factionNum);
    ZS_FIELD(v, huntPlayer);
    ZS_FIELD(v, walkOnPatrol);
    ZS_FIELD(v, waypointGroup);
    ZS_FIELD(v, firstWaypoint);
    ZS_FIELD(v, standWatch);
    ZS_FIELD(v, attackRange);
    ZS_FIELD(v, eyeHeight);
}

void KitNpc::Operations(OperationList& list) {
    list.Add("SpawnNPC", OperationList::Plain([this] { SpawnNPC(); }));
    list.Add("CommandNPC", OperationList::Plain([this] { CommandNPC(); }));
}

}  // namespace Kit
