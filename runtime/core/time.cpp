/*
 * Advances the scaled and unscaled clocks and gives game code access to them. World::Step calls
 * Advance before anything else in a frame, so the hooks that follow read the same deltas. The
 * setters reject or clamp values the frame loop cannot work with.
 */
#include "platform/engine/time.h"

#include "platform/log.h"
#include "runtime/core/clock.h"
#include "runtime/core/world_state.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Clock::Advance(TimeState& time, float realDeltaSeconds) {
    // Time never runs backwards: a negative delta counts as 0, and so does NaN, because max keeps
    // its first argument when the comparison fails.
    float real = std::max(0.0f, realDeltaSeconds);
    ++time.frame;
    time.unscaledDelta = real;
    time.delta = real * time.scale;
    time.unscaledNow += real;
    time.now += time.delta;
    // An exponential average, so one spike does not jolt what follows it.
    time.smoothDelta = time.frame == 1 ? time.delta : time.smoothDelta + (time.delta - time.smoothDelta) * 0.2f;
}

namespace Time {

float DeltaTime() { return CurrentState().time.delta; }
float UnscaledDeltaTime() { return CurrentState().time.unscaledDelta; }
float SmoothDeltaTime() { return CurrentState().time.smoothDelta; }
float FixedDeltaTime() { return CurrentState().time.fixedDelta; }
void SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused too. The fixed-step loop subtracts this value
    // and makes no progress unless it is positive.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::Warning("Fixed step {} is not positive; kept {}", seconds, FixedDeltaTime());
        return;
    }
    CurrentState().time.fixedDelta = seconds;
}
double Now() { return CurrentState().time.now; }
double UnscaledNow() { return CurrentState().time.unscaledNow; }
float TimeScale() { return CurrentState().time.scale; }
void SetTimeScale(float scale) {
    if (std::isinf(scale)) {
        Log::Warning("Time scale {} is not finite; kept {}", scale, TimeScale());
        return;
    }
    // Negative scales and NaN become 0, which stops scaled time. The current delta stays as it is
    // until the next Advance.
    CurrentState().time.scale = std::max(0.0f, scale);
}
float TimeSinceLevelLoad() {
    const TimeState& time = CurrentState().time;
    // Subtracted as doubles before narrowing, so precision holds up late in a long session.
    return static_cast<float>(time.now - time.levelLoadTime);
}
long FrameCount() { return CurrentState().time.frame; }

}  // namespace Time
}  // namespace Engine
