#pragma once
// Runs the desktop game with no display (the offscreen video driver, else
// Xvfb) and reads back the screenshot it wrote.

#include "tests/support/temp_dir.h"

#include <stb_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace desktop_test {

constexpr int kNoGraphicsExit = 3;  // the game's exit code when no GL context can be made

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

inline int Count(const Screenshot& image, Region region, const std::function<bool(Pixel)>& match) {
    int count = 0;
    for (int y = region.y0; y < region.y1; ++y)
        for (int x = region.x0; x < region.x1; ++x) count += match(image.At(x, y));
    return count;
}
inline int Area(Region r) { return (r.x1 - r.x0) * (r.y1 - r.y0); }

struct GameRun {
    int status = -1;
    std::string log;
    Screenshot image;
    bool NoGraphics() const { return status == kNoGraphicsExit; }
};

inline std::string Quote(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

inline int Shell(const std::string& command) {
    int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

inline bool HaveXvfb() { return Shell("command -v xvfb-run > /dev/null 2>&1") == 0; }

inline std::string InXvfb(const std::string& game) {
    return "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' sh -c \"" + game + "\"";
}

// `arguments` go to the game after --screenshot and --data-dir (both inside
// `dir`); `environment` is prefixed to its command line. With `window` the
// game opens a real X window under Xvfb (as a player's desktop would give
// it, mouse and all), else it draws with the offscreen driver first.
inline GameRun RunGame(const TempDir& dir, const std::string& arguments, const std::string& environment = {},
                       bool window = false) {
    std::filesystem::path out = dir / "out.png", log = dir / "log.txt";
    std::string game = environment + " " + Quote(ZS_DESKTOP_BINARY) + " --screenshot " + Quote(out) + " --data-dir " +
                       Quote(dir / "data") + " " + arguments + " > " + Quote(log) + " 2>&1";
    GameRun run;
    run.status = window ? (HaveXvfb() ? Shell(InXvfb(game)) : kNoGraphicsExit)
                        : Shell("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + game);
    if (!window && run.NoGraphics() && HaveXvfb()) run.status = Shell(InXvfb(game));
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    int channels = 0;
    if (unsigned char* pixels = stbi_load(out.string().c_str(), &run.image.width, &run.image.height, &channels, 3)) {
        run.image.rgb.assign(pixels, pixels + static_cast<std::size_t>(run.image.width) * run.image.height * 3);
        stbi_image_free(pixels);
    }
    return run;
}

}  // namespace desktop_test
