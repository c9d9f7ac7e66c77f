/*
 * Each life-cycle hook runs the action only if Run names its moment, so a subclass overriding a
 * hook must call the base version.
 */
#include "core/game_objects/components/abstract_classes/run_on_state.h"

namespace Keelwork::GameObjects::Components::AbstractClasses {

void RunOnState::Awake() {
    if (Run == RunType::OnAwake) RunMethod();
}

void RunOnState::OnEnable() {
    if (Run == RunType::OnEnable) RunMethod();
}

void RunOnState::Start() {
    if (Run == RunType::OnStart) RunMethod();
    // Run is tested here once: changing it to Periodically later starts no routine.
    if (Run == RunType::Periodically) StartRoutine("RunPeriodically", RunPeriodically());
}

void RunOnState::Update() {
    if (Run == RunType::OnUpdate) RunMethod();
}

Engine::Routine RunOnState::RunPeriodically() {
    for (;;) {
        RunMethod();
        co_await Engine::Wait::Seconds(RunFrequency);  // a wait always lasts at least one frame
    }
}

}  // namespace Keelwork::GameObjects::Components::AbstractClasses
