/*
 * Decides when a suspended routine may go on, resumes it and frees its frame once it is done.
 * ResumeDue tests each wait and calls Resume; Stop and failures mark a routine done, and Reap
 * drops it from the world's list. A frame is destroyed only while its routine is suspended, which
 * the running flag guards.
 */
#include "runtime/core/routine_scheduler.h"

#include "platform/engine/component.h"
#include "platform/log.h"
#include "runtime/core/world_state.h"

#include <algorithm>

namespace Engine::RoutineScheduler {
namespace {

void FreeFrame(RoutineState& routine) {
    if (routine.handle) {
        // The handle is cleared first, so a destructor in the frame that stops this same routine
        // finds nothing left to destroy.
        auto handle = routine.handle;
        routine.handle = nullptr;
        handle.destroy();
    }
}

bool WaitIsOver(const WorldState& world, const WaitCondition& wait, bool endOfFrame) {
    using Kind = WaitCondition::Kind;
    // The end-of-frame pass serves this kind alone and ignores the frame stamp, so such a wait
    // begun during Update ends in the same frame.
    if (endOfFrame) return wait.kind == Kind::EndOfFrame;
    switch (wait.kind) {
        case Kind::None: return true;
        // A wait stamped in frame 41 can end in frame 42 at the earliest, however short it is.
        case Kind::ScaledSeconds: return world.time.frame > wait.frame && world.time.now >= wait.until;
        case Kind::RealSeconds: return world.time.frame > wait.frame && world.time.unscaledNow >= wait.until;
        case Kind::NextFrame: return world.time.frame > wait.frame;
        case Kind::EndOfFrame: return false;
        // A waiter listed before the routine it waits for has already been tested when that one
        // finishes, so it goes on in the next frame's pass.
        case Kind::Routine: return !wait.routine || wait.routine->done;
    }
    return true;
}

void ReportFailure(RoutineState& routine) {
    try {
        // Rethrowing is the way to reach the message inside an exception_ptr.
        std::rethrow_exception(routine.failure);
    } catch (const std::exception& error) {
        Log::Error("Routine '{}' of {} failed: {}", routine.name,
                   routine.owner ? routine.owner->TypeName() : "?", error.what());
    } catch (...) {
        Log::Error("Routine '{}' of {} failed", routine.name, routine.owner ? routine.owner->TypeName() : "?");
    }
    routine.failure = nullptr;
}

}  // namespace

void Resume(WorldState& world, const std::shared_ptr<RoutineState>& routine) {
    if (routine->done || routine->running || !routine->handle) return;
    // Resumes can nest when one routine starts another, so the outer one is put back afterwards.
    RoutineState* outer = world.runningRoutine;
    world.runningRoutine = routine.get();
    routine->running = true;
    // Cleared before resuming, because the next co_await writes the new wait from inside resume().
    routine->wait = {};
    routine->handle.resume();
    routine->running = false;
    world.runningRoutine = outer;
    if (routine->failure) {
        ReportFailure(*routine);
        routine->done = true;
    }
    // Also frees a routine that stopped itself while running, which Stop had to leave in place.
    if (routine->done) FreeFrame(*routine);
}

void Stop(const std::shared_ptr<RoutineState>& routine) {
    routine->done = true;
    routine->stopped = true;
    // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
    // only marked here.
    if (!routine->running) FreeFrame(*routine);
}

void ResumeDue(WorldState& world, bool endOfFrame) {
    // Routines started during this pass already ran up to their first wait.
    std::size_t count = world.routines.size();
    // An index is used because a resumed routine may add to the list and move its storage.
    // Additions lie beyond count and wait for a later pass.
    for (std::size_t i = 0; i < count; ++i) {
        const RoutineState& waiting = *world.routines[i];
        if (waiting.done || waiting.running || !WaitIsOver(world, waiting.wait, endOfFrame)) continue;
        // Held by a copy: the list may grow while it runs.
        std::shared_ptr<RoutineState> routine = world.routines[i];
        Resume(world, routine);
    }
}

void Reap(WorldState& world) {
    std::erase_if(world.routines, [](const std::shared_ptr<RoutineState>& routine) {
        if (!routine->done || routine->running) return false;
        FreeFrame(*routine);
        return true;
    });
}

}  // namespace Engine::RoutineScheduler
