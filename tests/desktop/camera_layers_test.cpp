// Two cameras the way a gradient background uses them: a back camera that
// clears to its colour and sees layer 7 only, and the main camera on top
// that clears depth only and sees every layer but 7.

#include "tests/desktop/game_run.h"

#include <gtest/gtest.h>

namespace {

using namespace desktop_test;

TEST(CameraLayersTest, DepthOnlyCameraDrawsOverTheBackCameraAndEachKeepsToItsLayers) {
    TempDir dir;
    GameRun run = RunGame(dir, "--frames 2 --width 320 --height 180",
                          "ZOMBIE_CONTENT_DIR=" + Quote(ZS_TEST_DATA_DIR "/desktop_content"));
    if (run.NoGraphics()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << run.log;
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.image.width, 320);
    struct Probe {
        const char* what;
        int x, y;
        Pixel expected;
    };
    const Probe probes[] = {
        {"the back camera's clear colour, kept by the depth-only camera", 5, 5, {255, 0, 0}},
        {"the layer-7 backdrop, drawn by the back camera only", 160 + 25, 90, {0, 0, 255}},
        // The layer-7 blocker stands in front of the box, but the main camera
        // neither draws it nor keeps the back camera's depth.
        {"the box, drawn by the main camera over everything", 160, 90, {0, 255, 0}},
    };
    for (const Probe& probe : probes) {
        Pixel p = run.image.At(probe.x, probe.y);
        EXPECT_TRUE(std::abs(p.r - probe.expected.r) < 8 && std::abs(p.g - probe.expected.g) < 8 &&
                    std::abs(p.b - probe.expected.b) < 8)
            << probe.what << ": got " << p.r << ", " << p.g << ", " << p.b;
    }
}

}  // namespace
