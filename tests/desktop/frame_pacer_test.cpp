#include "apps/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using Desktop::FramePacer;

TEST(FramePacerTest, EarlyFramesWaitForTheirTimeAndLateOnesRestartTheSchedule) {
    FramePacer pacer;
    pacer.SetCap(50);  // one frame each 0.02 s
    struct Step {
        double now, wait;
    };
    const Step steps[] = {
        {1.000, 0},       // the first frame never waits
        {1.005, 0.015},   // work took 5 ms: wait out the period
        {1.025, 0.015},   // due at 1.04
        {1.100, 0},       // a stall: start at once...
        {1.110, 0.010},   // ...and count from there, with no burst to catch up
        {1.140, 0},       // vsync already made it late enough
    };
    for (const Step& step : steps) EXPECT_NEAR(pacer.Wait(step.now), step.wait, 1e-9) << step.now;
}

TEST(FramePacerTest, UncappedNeverWaitsAndANewCapStartsAfresh) {
    FramePacer pacer;
    pacer.SetCap(0);
    EXPECT_EQ(pacer.Wait(1), 0);
    EXPECT_EQ(pacer.Wait(1), 0);
    pacer.SetCap(30);
    EXPECT_EQ(pacer.Wait(2), 0);
    EXPECT_NEAR(pacer.Wait(2), 1.0 / 30, 1e-9);
    pacer.SetCap(-5);  // nonsense is uncapped
    EXPECT_EQ(pacer.Cap(), 0);
}

}  // namespace
