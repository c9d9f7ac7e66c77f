/*
 * Sends a list of NPCs to one point when the player enters, running or not as runToPos says. The
 * point is the destination object's position, or the trigger's own if none is set.
 */
#include "platform/kit/kit_move_trigger.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/kit/kit_npc.h"

namespace Kit {

using namespace Engine;

void KitMoveTrigger::Fields(FieldVisitor& v) {
    ZS_FIELD(v, npcs);
    ZS_FIELD(v, destination);
    ZS_FIELD(v, runToPos);
}

void KitMoveTrigger::OnPlayerEnter() {
    Vec3 point = (destination ? destination->GetTransform() : GetTransform()).Position();
    for (const Ref<KitNpc>& npc : npcs)
        if (npc && npc->IsActiveAndEnabled()) npc->GoToPosition(point, runToPos);
}

ZS_REGISTER_COMPONENT(KitMoveTrigger);

}  // namespace Kit
