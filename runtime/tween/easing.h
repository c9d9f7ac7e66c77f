#pragma once
// Easing curves, from the tween library.

#include "platform/tween.h"

namespace Engine {

// Eased progress for linear progress 0..1 (it may overshoot for Back and Elastic).
float Eased(Ease ease, float progress);
bool IsKnownEase(Ease ease);

}  // namespace Engine
