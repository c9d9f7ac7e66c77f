#pragma once
// Holds the frame rate at the player's cap. Each frame is due one period
// after the one before; a frame that comes early waits for its time, one
// that is late starts at once and the schedule restarts from it, so a stall
// is never made up with a burst of frames. Vsync, where the driver gives
// it, already makes frames late enough that no wait is needed.

namespace Desktop {

class FramePacer {
public:
    // Frames per second; 0 leaves the rate free.
    void SetCap(int framesPerSecond);
    int Cap() const { return _cap; }

    // Seconds to wait before the frame that would start at `now` (seconds on
    // any steady clock); the frame is then taken to start at now + that wait.
    double Wait(double now);

private:
    int _cap = 0;
    double _due = -1;  // when the next frame is due; none yet
};

}  // namespace Desktop
