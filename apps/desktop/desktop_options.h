#pragma once
// The desktop game's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace Desktop {

// Exit code of a bad option or value (the problem is told on one line).
inline constexpr int kExitBadOption = 2;

// --end: a level that runs is ended at once, as won or as lost.
enum class LevelEnd { None, Won, Lost };

struct DesktopOptions {
    std::string scene;       // empty: the first scene of the list
    LevelEnd end = LevelEnd::None;
    std::string screenshot;  // a PNG of the last frame, written as the game exits
    int frames = 0;          // frames to run before exiting; 0 runs until closed (1 with a screenshot)
    std::string dataDir;     // empty: the user's data folder
    std::optional<std::uint64_t> seed;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;  // start full screen, and keep that choice
    bool hidden = false;      // never show the window: the game idles as when minimised
};

// The options, or the process exit code when the game must not run: 0
// after --help, kExitBadOption with `error` set to the one line that says
// what is wrong ("zombie: --frames: 'abc' is not a number").
struct ParsedOptions {
    std::optional<DesktopOptions> options;
    int exitCode = 0;
    std::string error;
};
ParsedOptions ParseOptions(int argc, const char* const* argv);

}  // namespace Desktop
