/*
 * Spaces frame starts by remembering when the next is due: at a cap of 50, 20 ms after the last.
 */
#include "apps/desktop/frame_pacer.h"

#include <algorithm>

namespace Desktop {

void FramePacer::SetCap(int framesPerSecond) {
    _cap = std::max(framesPerSecond, 0);
    // Forgets the old schedule, so the next frame starts at once.
    _due = -1;
}

double FramePacer::Wait(double now) {
    if (_cap == 0) return 0;
    double period = 1.0 / _cap;
    double wait = _due < 0 ? 0 : std::max(_due - now, 0.0);
    double start = now + wait;
    _due = start + period;
    return wait;
}

}  // namespace Desktop
