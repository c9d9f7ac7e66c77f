/*
 * Broadcasts a named operation to a target object when the player enters, and logs a warning if
 * there is no target or nobody there takes the operation, so a mistyped name shows up in the log.
 */
#include "platform/kit/kit_activate_trigger.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"

namespace Kit {

using namespace Engine;

void KitActivateTrigger::Fields(FieldVisitor& v) {
    ZS_FIELD(v, target);
    ZS_FIELD(v, operation);
}

void KitActivateTrigger::OnPlayerEnter() {
    if (!target) {
        Log::Warning("KitActivateTrigger on '{}' has no target for \"{}\"", Name(), operation);
        return;
    }
    if (!target->BroadcastMessage(operation))
        Log::Warning("KitActivateTrigger on '{}': nobody on '{}' takes \"{}\"", Name(), target->Name(), operation);
}

ZS_REGISTER_COMPONENT(KitActivateTrigger);

}  // namespace Kit
