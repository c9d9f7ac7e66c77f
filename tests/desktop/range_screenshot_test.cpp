// The firing range in the desktop game: the first-person view shows the gun,
// the crosshair and the HUD.

#include "tests/desktop/game_run.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace desktop_test;

class RangeScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<TempDir>();
        s_run = RunGame(*s_dir, "--scene Range --frames 60 --width 1280 --height 720");
    }
    static void TearDownTestSuite() { s_dir.reset(); }
    void SetUp() override {
        if (s_run.NoGraphics()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << s_run.log;
        ASSERT_EQ(s_run.status, 0) << s_run.log;
        ASSERT_EQ(s_image.width, 1280);
    }
    static inline std::unique_ptr<TempDir> s_dir;
    static inline GameRun s_run;
    static inline const Screenshot& s_image = s_run.image;
};

bool IsWhite(Pixel p) { return p.r > 220 && p.g > 220 && p.b > 220; }
bool IsDark(Pixel p) { return p.r < 70 && p.g < 70 && p.b < 80; }
// The full health bar is green.
bool IsHealthy(Pixel p) { return p.g > 150 && p.g > p.r + 60 && p.g > p.b + 60; }

TEST_F(RangeScreenshotTest, TheCrosshairSitsAtTheCentre) {
    // Four white bars around a gap at the centre; the gap itself is not white.
    EXPECT_GT(Count(s_image, {620, 357, 660, 363}, IsWhite), 20);
    EXPECT_GT(Count(s_image, {637, 340, 643, 380}, IsWhite), 20);
    EXPECT_EQ(Count(s_image, {638, 358, 642, 362}, IsWhite), 0);
}

TEST_F(RangeScreenshotTest, TheGunFillsTheLowerRight) {
    EXPECT_GT(Count(s_image, {760, 480, 1020, 700}, IsDark), 8000);
}

TEST_F(RangeScreenshotTest, TheHealthBarIsFull) {
    EXPECT_GT(Count(s_image, {40, 664, 310, 680}, IsHealthy), 270 * 14);
}

}  // namespace
