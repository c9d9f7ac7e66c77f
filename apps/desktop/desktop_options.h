#pragma once
// The desktop game's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace Desktop {

struct DesktopOptions {
    std::string scene;       // empty: the first scene of the list
    std::string screenshot;  // a PNG of the last frame, written as the game exits
    int frames = 0;          // frames to run before exiting; 0 runs until closed (1 with a screenshot)
    std::string dataDir;     // empty: the user's data folder
    std::optional<std::uint64_t> seed;
    int width = 1280;
    int height = 720;
};

// The options, or the process exit code when the game must not run
// (--help printed, or a bad argument explained).
struct ParsedOptions {
    std::optional<DesktopOptions> options;
    int exitCode = 0;
};
ParsedOptions ParseOptions(int argc, char** argv);

}  // namespace Desktop
