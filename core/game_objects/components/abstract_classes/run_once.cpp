#include "core/game_objects/components/abstract_classes/run_once.h"

#include "core/preferences/preferences_factory.h"
#include "platform/engine/game_object.h"
#include "platform/log.h"

namespace Keelwork::GameObjects::Components::AbstractClasses {

void RunOnce::RunMethod() {
    // Without a key every such component would share the flag "": none runs.
    if (Key.empty()) {
        Engine::Log::Warning("{} on '{}' has no Key; its action never runs", TypeName(), Name());
        return;
    }
    if (Preferences::PreferencesFactory::CheckAndSetFlag(Key, EnableAfterKey)) RunOnceMethod();
}

}  // namespace Keelwork::GameObjects::Components::AbstractClasses
