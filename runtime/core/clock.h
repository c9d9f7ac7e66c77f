#pragma once
// Advances the world's clocks by one frame.

namespace Engine {
struct TimeState;
namespace Clock {
void Advance(TimeState& time, float realDeltaSeconds);
}
}  // namespace Engine
