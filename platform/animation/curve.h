#pragma once
// Keyframe curves: (time, value) keys joined by straight lines.

#include "platform/engine/math.h"

#include <vector>

namespace Engine {

// The value at `time` on keys given in time order; before the first key and
// after the last the end values hold. No keys reads 0.
float EvaluateCurve(const std::vector<Vec2>& keys, float time);

}  // namespace Engine
