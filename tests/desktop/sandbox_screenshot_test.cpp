// Runs the desktop game on the sandbox scene without a display and checks
// what a player would see in a few regions of its screenshot.

#include "tests/desktop/game_run.h"

#include "platform/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace desktop_test;

constexpr int kWidth = 1280, kHeight = 720;

class SandboxScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<TempDir>();
        s_run = RunGame(*s_dir, "--scene Sandbox --frames 30 --width 1280 --height 720", "LANG=zh_CN.UTF-8");
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override {
        if (s_run.NoGraphics()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << s_run.log;
        ASSERT_EQ(s_run.status, 0) << s_run.log;
        ASSERT_EQ(s_image.width, kWidth);
        ASSERT_EQ(s_image.height, kHeight);
    }

    static inline std::unique_ptr<TempDir> s_dir;
    static inline GameRun s_run;
    static inline const Screenshot& s_image = s_run.image;
};

TEST_F(SandboxScreenshotTest, QuittingSavesThePreferencesInTheGivenDataFolder) {
    // The sandbox counts its runs when the game quits.
    Engine::PreferenceStore saved(*s_dir / "data" / "prefs.db");
    EXPECT_EQ(saved.GetInt("Sandbox.Runs"), 1);
}

TEST_F(SandboxScreenshotTest, WindowIsTitledWithTheGamesNameInThePlayersLanguage) {
    EXPECT_NE(s_run.log.find("Window \"僵尸突围\""), std::string::npos) << s_run.log;
}

// The floor is green under any light: green clearly above red and blue.
bool IsFloor(Pixel p) { return p.g > p.r + 30 && p.g > p.b + 30; }
// The agent is the only red thing in the sandbox.
bool IsAgent(Pixel p) { return p.r > 120 && p.r > 2 * p.g && p.r > 2 * p.b; }

TEST_F(SandboxScreenshotTest, FloorFillsTheLowerMiddle) {
    const Region lower{340, 560, 940, 600};
    EXPECT_GT(Count(s_image, lower, IsFloor), Area(lower) * 8 / 10);
    const Region sky{0, 0, kWidth, 100};  // above the far wall: background only
    EXPECT_EQ(Count(s_image, sky, IsFloor), 0);
}

TEST_F(SandboxScreenshotTest, AgentIsOnTheFloor) {
    const Region arena{150, 150, 1130, 620};
    EXPECT_GT(Count(s_image, arena, IsAgent), 600);  // a capsule some 40 × 60 pixels across
}

// The start button's face (#b8452a) and the white caption on it.
bool IsButtonFace(Pixel p) { return std::abs(p.r - 184) < 25 && std::abs(p.g - 69) < 25 && std::abs(p.b - 42) < 25; }
bool IsInk(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; }

TEST_F(SandboxScreenshotTest, StartButtonShowsItsChineseCaption) {
    const Region button{500, 30, 780, 102};  // 280 × 72 at the top centre
    EXPECT_GT(Count(s_image, button, IsButtonFace), Area(button) / 2);
    EXPECT_GT(Count(s_image, button, IsInk), 300);
    // Four glyphs at 36 pixels span well over 100 pixels; a glyph missing from
    // the font atlas draws as a narrow '?', which would leave about 70.
    int left = button.x1, right = button.x0;
    for (int y = button.y0; y < button.y1; ++y)
        for (int x = button.x0; x < button.x1; ++x)
            if (IsInk(s_image.At(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(right - left, 100);
}

// Only the glyphs the scene shows are rasterised (its texts hold a few
// dozen at a few sizes), not the thousands of common Chinese characters.
TEST_F(SandboxScreenshotTest, TheGlyphAtlasHoldsOnlyTheGlyphsShown) {
    std::size_t at = s_run.log.find("Glyph atlas: ");
    if (at == std::string::npos && s_run.log.find("no font with Chinese glyphs") != std::string::npos)
        GTEST_SKIP() << "no font with Chinese glyphs here";
    ASSERT_NE(at, std::string::npos) << s_run.log;
    int glyphs = std::stoi(s_run.log.substr(at + 13));
    EXPECT_GT(glyphs, 10);
    EXPECT_LT(glyphs, 120);
}

// The GUI arrow image is yellow; nothing else is in the top left corner.
bool IsArrow(Pixel p) { return p.r > 200 && p.g > 150 && p.b < 100; }

TEST_F(SandboxScreenshotTest, GuiArrowIsDrawnInTheTopLeftCorner) {
    const Region corner{30, 30, 150, 150};
    EXPECT_GT(Count(s_image, corner, IsArrow), 300);
}

}  // namespace
