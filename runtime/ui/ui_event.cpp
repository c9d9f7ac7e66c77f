/*
 * Delivers a stored UI event call to its target object by operation name, logging a warning when
 * the target or operation is missing.
 */
#include "platform/ui/ui_event.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"

namespace Engine {

void PersistentCall::Call(const std::string& value) const {
    GameObject* target = Target.Get();
    if (!target) {
        Log::Warning("UI event: the call to '{}' has no target", Operation);
        return;
    }
    // A non-empty Argument replaces the value the event supplied.
    if (!target->SendMessage(Operation, Argument.empty() ? value : Argument))
        Log::Warning("UI event: '{}' has no operation '{}'", target->Name(), Operation);
}

}  // namespace Engine
