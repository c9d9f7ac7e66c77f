/*
 * Connects C++ coroutines to the frame loop through a RoutineState shared by the promise, the
 * Routine and the scheduler. Awaiting something writes a WaitCondition into that state and
 * suspends; the scheduler later tests the condition and resumes the handle. The frame outlives the
 * routine's last line and is freed from outside.
 */
#include "platform/engine/routine.h"

#include "platform/engine/component.h"
#include "runtime/core/world_state.h"

namespace Engine {
namespace {

// The handle arrives without its type and is rebuilt from its address, which is valid only while
// the waiter is itself a Routine coroutine.
RoutineState& StateOf(std::coroutine_handle<> waiter) {
    return *std::coroutine_handle<Routine::promise_type>::from_address(waiter.address()).promise().state;
}

WaitAwaiter MakeWait(WaitCondition::Kind kind, double until) {
    WaitCondition condition;
    condition.kind = kind;
    condition.until = until;
    return WaitAwaiter{condition};
}

}  // namespace

Routine Routine::promise_type::get_return_object() {
    state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    return Routine(state);
}

// Suspending here keeps the frame alive after the end, so the scheduler can still read the handle
// and destroy it once.
std::suspend_always Routine::promise_type::final_suspend() noexcept {
    state->done = true;
    return {};
}

void Routine::promise_type::unhandled_exception() { state->failure = std::current_exception(); }

Routine::~Routine() {
    // A routine that was never started has no scheduler to free it; a started one is left alone,
    // since its frame may still be waiting.
    if (_state && !_state->started && _state->handle) {
        auto handle = _state->handle;
        _state->handle = nullptr;
        handle.destroy();
    }
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> waiter) const {
    RoutineState& state = StateOf(waiter);
    state.wait = condition;
    // The frame stamp keeps a timed or next-frame wait from ending in the frame that began it,
    // even for zero seconds.
    state.wait.frame = CurrentState().time.frame;
}

bool RoutineHandle::await_suspend(std::coroutine_handle<> waiter) const {
    // Returning false resumes the waiter at once, as a finished routine leaves nothing to wait
    // for.
    if (Done()) return false;
    RoutineState& state = StateOf(waiter);
    state.wait = {};
    state.wait.kind = WaitCondition::Kind::Routine;
    state.wait.routine = _state;
    return true;
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<> waiter) {
    RoutineState& state = StateOf(waiter);
    // Without an owner there is nothing to start the target on, so the waiter goes on and the
    // target does not run.
    if (!state.owner) return false;
    RoutineHandle started = state.owner->StartRoutine(Routine(std::move(target)));
    return started.await_suspend(waiter);
}

namespace Wait {

WaitAwaiter Seconds(float seconds) {
    // The deadline is absolute and fixed at this call: 0.5 seconds asked for at 10.0 ends at 10.5
    // of scaled time, so a time scale of 0 holds it back.
    return MakeWait(WaitCondition::Kind::ScaledSeconds, CurrentState().time.now + seconds);
}
WaitAwaiter RealSeconds(float seconds) {
    return MakeWait(WaitCondition::Kind::RealSeconds, CurrentState().time.unscaledNow + seconds);
}
WaitAwaiter NextFrame() { return MakeWait(WaitCondition::Kind::NextFrame, 0); }
WaitAwaiter EndOfFrame() { return MakeWait(WaitCondition::Kind::EndOfFrame, 0); }

}  // namespace Wait
}  // namespace Engine
