/*
 * Runs the world frame by frame and owns its state, subsystems and place as the current world.
 * Step fixes the order: clock, fixed steps, Start, Update, routines and delayed calls, LateUpdate,
 * GUI, and then destruction and scene loads once those hooks are through. Component hooks go
 * through GuardedCall, so one that throws is logged and the others still run. Worlds nest like a
 * stack: each remembers the previous one and restores it when destroyed.
 */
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

// One hook of every started, active and enabled component that has it, in
// creation order. Components made during the pass wait for their Start.
template <class F>
void ForEachStarted(HookList& list, const char* hook, F&& call) {
    list.ForEach([&](Component& component) { GuardedCall(component, hook, [&] { call(component); }); });
}

void RunFixedSteps(WorldState& world) {
    TimeState& time = world.time;
    // Scaled time is collected and spent in whole steps: a delta of 0.05 with a step of 0.02 runs
    // two and carries 0.01 over.
    time.fixedAccumulator += time.delta;
    // A long frame catches up a bounded number of steps, so a stall cannot snowball.
    int steps = 0;
    while (time.fixedAccumulator >= time.fixedDelta && steps < 8) {
        time.fixedAccumulator -= time.fixedDelta;
        ++steps;
        world.ForEachSubsystem([&](Subsystem& s) { s.FixedStep(time.fixedDelta); });
        ForEachStarted(world.frame.fixedUpdate, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        world.ForEachSubsystem([&](Subsystem& s) { s.AfterFixedStep(time.fixedDelta); });
    }
    // At the limit the remaining debt is dropped: a 0.5 second frame with 0.02 steps runs 0.16
    // seconds and forgets the other 0.34.
    if (steps == 8) time.fixedAccumulator = 0;
}

// Start runs once, before the first update, for every awake, enabled component,
// including those made by another component's Start.
void RunStarts(WorldState& world) {
    world.frame.starts.ForEach([](Component& component) {
        // Marked before the call, so a component whose Start throws still counts as started.
        ComponentAccess::MarkStarted(component);
        GuardedCall(component, "Start", [&] { component.Start(); });
    });
}

}  // namespace

WorldState::WorldState(World& owner) : world(owner) {}
// Defined here because the header only declares SceneLoader, and unique_ptr needs the full type to
// delete it.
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

World::World() : _state(std::make_unique<WorldState>(*this)), _previous(s_current) {
    // Made current before the scene loader is built, so CurrentState() already leads here during
    // its construction.
    s_current = this;
    _state->scenes = std::make_unique<SceneLoader>(*_state);
}

World::~World() {
    // Another world may be current by now, and code run by the teardown has to find this one
    // through CurrentState().
    s_current = this;
    _state->tearingDown = true;
    // Objects go before subsystems, so components can still reach the subsystems while they are
    // being destroyed.
    Destruction::DestroyEverything(*_state);
    DestroySubsystems();
    s_current = _previous;
}

World& World::Fallback() {
    Log::Error("No world is running; making one");
    static World fallback;
    // The constructor has made the fallback current on the first call, which is why s_current is
    // returned.
    return *s_current;
}

std::size_t World::NextSlot() {
    // Shared by all worlds, so a slot number means the same kind of entry in each _bySlot.
    static std::size_t next = 0;
    return next++;
}

Subsystem& World::AddSubsystem(std::size_t slot, std::unique_ptr<Subsystem> subsystem) {
    // Slots may arrive out of order, and the gaps stay null. _bySlot only borrows; the state's
    // list owns the subsystem.
    if (slot >= _bySlot.size()) _bySlot.resize(slot + 1, nullptr);
    _bySlot[slot] = subsystem.get();
    _state->subsystems.push_back(std::move(subsystem));
    return *_state->subsystems.back();
}

// Unreachable before they go, so a destructor never finds one half gone.
void World::DestroySubsystems() {
    // Repeats because a destructor may create a subsystem again while the old ones go.
    while (!_state->subsystems.empty()) {
        auto going = std::move(_state->subsystems);
        _state->subsystems.clear();
        std::fill(_bySlot.begin(), _bySlot.end(), nullptr);
        going.clear();
    }
}

bool World::OpenScene(const std::string& name) {
    if (!_state->scenes->Request(name)) return false;
    // Loads at once, where Step would leave the request until its hooks are done.
    _state->scenes->ApplyPendingLoad();
    return true;
}

void World::Step(float realDeltaSeconds) {
    WorldState& world = *_state;
    Clock::Advance(world.time, realDeltaSeconds);

    world.ForEachSubsystem([](Subsystem& s) { s.BeginFrame(); });
    // Comes before RunStarts, so a component started in this frame gets its first FixedUpdate in a
    // later one.
    RunFixedSteps(world);
    RunStarts(world);
    ForEachStarted(world.frame.update, "Update", [](Component& c) { c.Update(); });
    world.ForEachSubsystem([](Subsystem& s) { s.AfterUpdate(); });
    // A next-frame wait begun in Update of frame 41 is not over here yet; it ends at this point in
    // frame 42.
    RoutineScheduler::ResumeDue(world, false);
    Delayed::RunDue(world);
    ForEachStarted(world.frame.lateUpdate, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    world.ForEachSubsystem([](Subsystem& s) { s.AfterLateUpdate(); });
    world.ForEachSubsystem([](Subsystem& s) { s.BeginGUI(); });
    ForEachStarted(world.frame.onGUI, "OnGUI", [](Component& c) { c.OnGUI(); });

    // Destroyed objects leave before a pending scene is applied, after the component hooks have
    // finished with the lists.
    Destruction::Flush(world);
    world.scenes->ApplyPendingLoad();
    world.ForEachSubsystem([](Subsystem& s) { s.EndFrame(); });
    RoutineScheduler::ResumeDue(world, true);
    // Last, so routines that finished in either pass are dropped within the same frame.
    RoutineScheduler::Reap(world);
}

}  // namespace Engine
