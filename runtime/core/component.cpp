/*
 * Implements what a component offers game code: routines, calls by name after a delay, and
 * switching on and off. Routines and delayed calls live in lists on the current world, and the
 * methods here find a component's own entries by comparing the owner or target. Switching a
 * behaviour first updates the frame lists and then runs OnEnable or OnDisable, which
 * _enabledCalled keeps in pairs.
 */
#include "platform/engine/component.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "runtime/core/component_access.h"
#include "runtime/core/routine_scheduler.h"
#include "runtime/core/world_state.h"

#include <algorithm>

namespace Engine {
namespace {

// A pending call to `component`'s operation `name` (any operation when empty).
bool IsCallOf(const DelayedCall& call, const Component* component, std::string_view name) {
    return call.target.Get() == component && (name.empty() || call.operation == name);
}

}  // namespace

Component::~Component() = default;

void ComponentAccess::RefreshFrameLists(Component& component) { CurrentState().frame.Refresh(component); }

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
const std::string& Component::Name() const { return _gameObject->Name(); }
bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const {
    // FrameLists::Refresh uses this test, so a component waiting to be destroyed leaves the frame
    // lists before it is freed.
    return Enabled() && !_destroyPending && !_gameObject->IsDestroyed() && _gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    std::shared_ptr<RoutineState> state = routine.State();
    if (!state || !state->handle) return {};
    WorldState& world = CurrentState();
    state->started = true;
    state->name = std::move(name);
    state->owner = this;
    if (!_gameObject->ActiveInHierarchy()) {
        Log::Warning("Routine '{}' not started: '{}' is inactive", state->name, Name());
        RoutineScheduler::Stop(state);
        return RoutineHandle(state);
    }
    state->startFrame = world.time.frame;
    // The flag and the list entry come before the first resume, so a routine that stops itself by
    // name in its first step is found. The flag spares components that never started a routine the
    // walk over the world's list.
    _startedRoutines = true;
    world.routines.push_back(state);
    RoutineScheduler::Resume(world, state);
    return RoutineHandle(state);
}

void Component::StopRoutine(std::string_view name) {
    if (!_startedRoutines) return;
    for (const auto& routine : CurrentState().routines)
        if (routine->owner == this && !routine->done && routine->name == name) RoutineScheduler::Stop(routine);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle.State() && handle.State()->owner == this) RoutineScheduler::Stop(handle.State());
}

// Spares the routine that is running now, so a routine can stop its owner's others and carry on;
// StopAllRoutinesOfOwner spares none.
void Component::StopAllRoutines() {
    if (!_startedRoutines) return;
    WorldState& world = CurrentState();
    for (const auto& routine : world.routines)
        if (routine->owner == this && !routine->done && routine.get() != world.runningRoutine)
            RoutineScheduler::Stop(routine);
}

void Component::StopAllRoutinesOfOwner() {
    if (!_startedRoutines) return;
    for (const auto& routine : CurrentState().routines)
        if (routine->owner == this && !routine->done) RoutineScheduler::Stop(routine);
}

bool Component::IsRoutineRunning(std::string_view name) const {
    if (!_startedRoutines) return false;
    const auto& routines = CurrentState().routines;
    return std::any_of(routines.begin(), routines.end(), [&](const auto& routine) {
        return routine->owner == this && !routine->done && routine->name == name;
    });
}

void Component::Invoke(std::string name, float delaySeconds) {
    WorldState& world = CurrentState();
    // Due at an absolute time: at 10 with a delay of 0.5, the call runs in the first RunDue where
    // the time is 10.5 or more.
    world.delayedCalls.push_back({Ref<Component>(this), std::move(name), world.time.now + delaySeconds});
}

void Component::CancelInvoke(std::string_view name) {
    WorldState& world = CurrentState();
    auto matches = [&](const DelayedCall& call) { return IsCallOf(call, this, name); };
    std::erase_if(world.delayedCalls, matches);
    // RunDue moves due calls to this second list before running them, so a call cancelled by one
    // running just ahead of it is found here.
    std::erase_if(world.dueCalls, matches);
}

bool Component::IsInvoking(std::string_view name) const {
    const WorldState& world = CurrentState();
    auto matches = [&](const DelayedCall& call) { return IsCallOf(call, this, name); };
    return std::any_of(world.delayedCalls.begin(), world.delayedCalls.end(), matches) ||
           std::any_of(world.dueCalls.begin(), world.dueCalls.end(), matches);
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    CurrentState().frame.Refresh(*this);
    if (!_awoken || !_gameObject->ActiveInHierarchy()) return;
    if (enabled && !_enabledCalled) {
        // Set before the hook, so SetEnabled(false) inside OnEnable finds the pair open and runs
        // OnDisable.
        _enabledCalled = true;
        GuardedCall(*this, "OnEnable", [&] { OnEnable(); });
    } else if (!enabled && _enabledCalled) {
        _enabledCalled = false;
        GuardedCall(*this, "OnDisable", [&] { OnDisable(); });
    }
}

}  // namespace Engine
