// `--end won` in the desktop game: Level1 is won as soon as it runs, through
// the level's own game over, so the won screen opens over the level and the
// result is saved as a played level with the next one unlocked.

#include "tests/desktop/game_run.h"

#include "platform/prefs.h"

#include <gtest/gtest.h>

namespace {

using namespace desktop_test;

bool IsPanel(Pixel p) { return std::abs(p.r - 28) <= 4 && std::abs(p.g - 35) <= 4 && std::abs(p.b - 41) <= 4; }
bool IsRedButton(Pixel p) { return p.r > 130 && p.g < 70 && p.b < 45; }

TEST(LevelEndScreenshotTest, EndWonOpensTheWonScreenAndKeepsTheResult) {
    TempDir dir;
    GameRun run = RunGame(dir, "--scene Level1 --end won --frames 120 --width 1280 --height 720");
    if (run.NoGraphics()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << run.log;
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("zombie: --end: the level ends won"), std::string::npos) << run.log;
    ASSERT_EQ(run.image.width, 1280);
    // The dialog's panel across the middle (between its subtitle and its
    // stars), and the next-level button at its bottom left.
    const Region panel{270, 195, 1010, 215}, next{310, 570, 400, 630};
    EXPECT_GT(Count(run.image, panel, IsPanel), Area(panel) * 9 / 10);
    EXPECT_GT(Count(run.image, next, IsRedButton), Area(next) * 8 / 10);
    Engine::PreferenceStore saved(dir / "data" / "prefs.db");
    EXPECT_EQ(saved.GetInt("TimesLevelsPlayed"), 1);
    EXPECT_EQ(saved.GetInt("P0.L2.IsU"), 1) << "the win unlocked Level2";
}

}  // namespace
