// The first two seconds of a street level and a factory level in the desktop
// game: each clears to its own theme's sky, the colour its fog fades into,
// with the HUD and the arrow towards the first checkpoint drawn over it.

#include "tests/desktop/game_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace desktop_test;

struct Level {
    const char* scene;
    Pixel sky;  // the theme's SkyColor
};
constexpr Level kStreet{"Level1", {0x5f, 0x6b, 0x7c}};
constexpr Level kFactory{"Level6", {0x5b, 0x4a, 0x3a}};

class LevelScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const Level* level : {&kStreet, &kFactory}) {
            Shot& shot = s_shots[level == &kFactory];
            shot.dir = std::make_unique<TempDir>();
            shot.run = RunGame(*shot.dir, std::string("--scene ") + level->scene + " --frames 120 --width 1280 --height 720");
        }
    }
    static void TearDownTestSuite() {
        for (Shot& shot : s_shots) shot.dir.reset();
    }
    void SetUp() override {
        for (const Shot& shot : s_shots) {
            if (shot.run.NoGraphics()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << shot.run.log;
            ASSERT_EQ(shot.run.status, 0) << shot.run.log;
            ASSERT_EQ(shot.run.image.width, 1280);
        }
    }
    static const Screenshot& Image(const Level& level) { return s_shots[&level == &kFactory].run.image; }

    struct Shot {
        std::unique_ptr<TempDir> dir;
        GameRun run;
    };
    static inline Shot s_shots[2];
};

bool Near(Pixel a, Pixel b) { return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2; }
bool IsArrow(Pixel p) { return p.r > 230 && p.g > 180 && p.g < 220 && p.b < 70; }
bool IsHealthy(Pixel p) { return p.g > 150 && p.g > p.r + 60 && p.g > p.b + 60; }

TEST_F(LevelScreenshotTest, EachThemeClearsToItsOwnSky) {
    const Region sky{540, 200, 900, 250};  // above the far walls, below the wave text (a lamp may stand in it)
    for (const Level* level : {&kStreet, &kFactory})
        EXPECT_GT(Count(Image(*level), sky, [&](Pixel p) { return Near(p, level->sky); }), Area(sky) * 9 / 10) << level->scene;
    // A grey-blue evening over the street, a brown haze in the factory.
    EXPECT_GT(Image(kStreet).At(640, 220).b, Image(kStreet).At(640, 220).r + 20);
    EXPECT_GT(Image(kFactory).At(640, 220).r, Image(kFactory).At(640, 220).b + 20);
}

TEST_F(LevelScreenshotTest, TheHudAndTheArrowShowInBoth) {
    for (const Level* level : {&kStreet, &kFactory}) {
        EXPECT_GT(Count(Image(*level), {40, 664, 310, 680}, IsHealthy), 270 * 14) << level->scene;
        // The player starts facing the first zombie, so the arrow turns towards the route.
        EXPECT_GT(Count(Image(*level), {380, 380, 900, 600}, IsArrow), 3000) << level->scene;
    }
}

}  // namespace
