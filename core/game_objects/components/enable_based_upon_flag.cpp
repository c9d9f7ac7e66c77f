/*
 * Takes its condition from the preference flag Key, and offers operations by name to set or clear
 * that flag.
 */
#include "core/game_objects/components/enable_based_upon_flag.h"

#include "core/preferences/preferences_factory.h"
#include "platform/engine/registry.h"

namespace Keelwork::GameObjects::Components {

using Preferences::PreferencesFactory;

ZS_REGISTER_COMPONENT(EnableBasedUponFlag);

// Both operations change only the flag; neither checks the condition again. The lambdas hold this,
// so they must not be called after the component is gone.
void EnableBasedUponFlag::Operations(Engine::OperationList& ops) {
    ops.Add("SetFlag", [this] { SetFlag(); });
    ops.Add("ClearFlag", [this] { ClearFlag(); });
}

bool EnableBasedUponFlag::IsConditionMet() { return PreferencesFactory::IsFlagSet(Key); }
void EnableBasedUponFlag::SetFlag() { PreferencesFactory::SetFlag(Key); }
void EnableBasedUponFlag::ClearFlag() { PreferencesFactory::ClearFlag(Key); }

}  // namespace Keelwork::GameObjects::Components
