// Runs the desktop game on the sandbox scene without a display and checks
// what a player would see in a few regions of its screenshot.

#include "platform/prefs.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace {

constexpr int kNoGraphicsExit = 3;  // the game's exit code when no GL context can be made
constexpr int kWidth = 1280, kHeight = 720;

struct Pixel {
    int r, g, b;
};

struct Screenshot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    Pixel At(int x, int y) const {  // y from the top, as in the file
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

// Screen rectangle in pixels from the top left.
struct Region {
    int x0, y0, x1, y1;
};

int Count(const Screenshot& image, Region region, const std::function<bool(Pixel)>& match) {
    int count = 0;
    for (int y = region.y0; y < region.y1; ++y)
        for (int x = region.x0; x < region.x1; ++x) count += match(image.At(x, y));
    return count;
}

int Area(Region r) { return (r.x1 - r.x0) * (r.y1 - r.y0); }

std::string Quote(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

class SandboxScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<TempDir>();
        std::filesystem::path out = *s_dir / "out.png";
        std::string game = Quote(ZS_DESKTOP_BINARY) + " --scene Sandbox --frames 30 --screenshot " + Quote(out) +
                           " --data-dir " + Quote(*s_dir / "data") + " --width 1280 --height 720 > " +
                           Quote(*s_dir / "log.txt") + " 2>&1";
        // The offscreen driver needs no X server; Xvfb is the fallback.
        int status = Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + game);
        if (status == kNoGraphicsExit && std::system("command -v xvfb-run > /dev/null 2>&1") == 0)
            status = Run("SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' sh -c \"" + game + "\"");
        s_status = status;
        s_log = ReadLog();
        int channels = 0;
        if (unsigned char* pixels = stbi_load(out.string().c_str(), &s_image.width, &s_image.height, &channels, 3)) {
            s_image.rgb.assign(pixels, pixels + static_cast<std::size_t>(s_image.width) * s_image.height * 3);
            stbi_image_free(pixels);
        }
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override {
        if (s_status == kNoGraphicsExit) GTEST_SKIP() << "no OpenGL context can be made here:\n" << s_log;
        ASSERT_EQ(s_status, 0) << s_log;
        ASSERT_EQ(s_image.width, kWidth);
        ASSERT_EQ(s_image.height, kHeight);
    }

    static int Run(const std::string& command) {
        int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    static std::string ReadLog() {
        std::ifstream in(*s_dir / "log.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static inline std::unique_ptr<TempDir> s_dir;
    static inline int s_status = -1;
    static inline std::string s_log;
    static inline Screenshot s_image;
};

TEST_F(SandboxScreenshotTest, QuittingSavesThePreferencesInTheGivenDataFolder) {
    // The sandbox counts its runs when the game quits.
    Engine::PreferenceStore saved(*s_dir / "data" / "prefs.db");
    EXPECT_EQ(saved.GetInt("Sandbox.Runs"), 1);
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

// The GUI arrow image is yellow; nothing else is in the top left corner.
bool IsArrow(Pixel p) { return p.r > 200 && p.g > 150 && p.b < 100; }

TEST_F(SandboxScreenshotTest, GuiArrowIsDrawnInTheTopLeftCorner) {
    const Region corner{30, 30, 150, 150};
    EXPECT_GT(Count(s_image, corner, IsArrow), 300);
}

}  // namespace
