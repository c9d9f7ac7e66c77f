#pragma once
// Resumes, stops and reaps routines for the frame loop.

#include "platform/engine/routine.h"

#include <memory>

namespace Engine {

struct WorldState;

namespace RoutineScheduler {

// Runs a routine until its next wait (or its end).
void Resume(WorldState& world, const std::shared_ptr<RoutineState>& routine);
// Marks it done; its frame is freed now, or when it next suspends if it is running.
void Stop(const std::shared_ptr<RoutineState>& routine);
// Resumes every routine whose wait is over (end-of-frame waits only when asked).
void ResumeDue(WorldState& world, bool endOfFrame);
// Frees finished routines.
void Reap(WorldState& world);

}  // namespace RoutineScheduler
}  // namespace Engine
