#include "platform/engine/world.h"

#include "platform/engine/component.h"
#include "platform/log.h"
#include "runtime/core/clock.h"
#include "runtime/core/component_access.h"
#include "runtime/core/delayed_calls.h"
#include "runtime/core/destruction.h"
#include "runtime/core/routine_scheduler.h"
#include "runtime/core/world_state.h"
#include "runtime/scene/scene_loader.h"

#include <algorithm>

namespace Engine {
namespace {

World* g_current = nullptr;

// Hooks of every live component in creation order. Components made during
// the pass are skipped by the `started` test until their Start has run.
template <class F>
void ForEachStarted(WorldState& world, const char* hook, F&& call) {
    for (std::size_t i = 0; i < world.components.size(); ++i) {
        Component& component = *world.components[i];
        if (component.Started() && component.IsActiveAndEnabled()) GuardedCall(component, hook, [&] { call(component); });
    }
}

void RunFixedSteps(WorldState& world) {
    TimeState& time = world.time;
    time.fixedAccumulator += time.delta;
    // A long frame catches up a bounded number of steps, so a stall cannot snowball.
    int steps = 0;
    while (time.fixedAccumulator >= time.fixedDelta && steps < 8) {
        time.fixedAccumulator -= time.fixedDelta;
        ++steps;
        world.ForEachSubsystem([&](Subsystem& s) { s.FixedStep(time.fixedDelta); });
        ForEachStarted(world, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        world.ForEachSubsystem([&](Subsystem& s) { s.AfterFixedStep(time.fixedDelta); });
    }
    if (steps == 8) time.fixedAccumulator = 0;
}

// Start runs once, before the first update, for every awake, enabled component,
// including those made by another component's Start.
void RunStarts(WorldState& world) {
    for (std::size_t i = 0; i < world.components.size(); ++i) {
        Component& component = *world.components[i];
        if (component.Started() || !component.IsActiveAndEnabled()) continue;
        ComponentAccess::MarkStarted(component);
        GuardedCall(component, "Start", [&] { component.Start(); });
    }
}

}  // namespace

WorldState::WorldState(World& owner) : world(owner) {}
WorldState::~WorldState() = default;

WorldState& CurrentState() { return World::Current().State(); }

void LogHookFailure(Component& component, const char* hook, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error("{}.{} on '{}' failed: {}", component.TypeName(), hook, component.Name(), error.what());
    } catch (...) {
        Log::Error("{}.{} on '{}' failed", component.TypeName(), hook, component.Name());
    }
}

World::World() : _state(std::make_unique<WorldState>(*this)), _previous(g_current) {
    g_current = this;
    _state->scenes = std::make_unique<SceneLoader>(*_state);
}

World::~World() {
    g_current = this;
    _state->tearingDown = true;
    Destruction::DestroyEverything(*_state);
    _state->subsystems.clear();
    g_current = _previous;
}

World& World::Current() {
    if (!g_current) {
        Log::Error("No world is running; making one");
        static World fallback;
    }
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

Subsystem* World::FindSubsystem(std::type_index type) {
    for (auto& [key, subsystem] : _state->subsystems)
        if (key == type) return subsystem.get();
    return nullptr;
}

Subsystem& World::AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> subsystem) {
    _state->subsystems.emplace_back(type, std::move(subsystem));
    return *_state->subsystems.back().second;
}

bool World::OpenScene(const std::string& name) {
    if (!_state->scenes->Request(name)) return false;
    _state->scenes->ApplyPendingLoad();
    return true;
}

void World::Step(float realDeltaSeconds) {
    WorldState& world = *_state;
    Clock::Advance(world.time, realDeltaSeconds);

    world.ForEachSubsystem([](Subsystem& s) { s.BeginFrame(); });
    RunFixedSteps(world);
    RunStarts(world);
    ForEachStarted(world, "Update", [](Component& c) { c.Update(); });
    world.ForEachSubsystem([](Subsystem& s) { s.AfterUpdate(); });
    RoutineScheduler::ResumeDue(world, false);
    Delayed::RunDue(world);
    ForEachStarted(world, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    world.ForEachSubsystem([](Subsystem& s) { s.AfterLateUpdate(); });
    world.ForEachSubsystem([](Subsystem& s) { s.BeginGUI(); });
    ForEachStarted(world, "OnGUI", [](Component& c) { c.OnGUI(); });

    Destruction::Flush(world);
    world.scenes->ApplyPendingLoad();
    world.ForEachSubsystem([](Subsystem& s) { s.EndFrame(); });
    RoutineScheduler::ResumeDue(world, true);
    RoutineScheduler::Reap(world);
}

}  // namespace Engine
