// The mouse in a real window (Xvfb): capturing it for mouse look must leave
// the first-person view where the level set it. The window reports where
// the pointer sits when it opens, and that is no motion.

#include "tests/desktop/game_run.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace desktop_test;

TEST(MouseLookWindowTest, TheCapturedMouseLeavesTheViewWhereTheLevelSetIt) {
    TempDir dir;
    const GameRun run = RunGame(dir, "--scene Level1 --frames 240 --width 1280 --height 720", {}, true);
    if (run.NoGraphics()) GTEST_SKIP() << "no X window can be made here:\n" << run.log;
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.image.width, 1280);
    const Pixel sky{0x5f, 0x6b, 0x7c};  // the street theme's
    auto isSky = [&](Pixel p) { return std::abs(p.r - sky.r) <= 2 && std::abs(p.g - sky.g) <= 2 && std::abs(p.b - sky.b) <= 2; };
    // Level, as it started: sky above the far walls, the street below them.
    const Region above{540, 200, 900, 250}, below{300, 560, 980, 600};
    EXPECT_EQ(Count(run.image, above, isSky), Area(above));
    EXPECT_EQ(Count(run.image, below, isSky), 0);
}

}  // namespace
