#include "apps/desktop/desktop_options.h"

#include <CLI/CLI.hpp>

namespace Desktop {

ParsedOptions ParseOptions(int argc, char** argv) {
    DesktopOptions options;
    std::uint64_t seed = 0;
    CLI::App app{"zombie: the desktop game"};
    app.add_option("--scene", options.scene, "Scene to start in (default: the first of the scene list)");
    app.add_option("--screenshot", options.screenshot, "Write a PNG of the window after --frames frames (default 1), then exit");
    app.add_option("--frames", options.frames, "Frames to run, then exit")->check(CLI::PositiveNumber);
    app.add_option("--data-dir", options.dataDir, "Folder of the saved preferences (default: the user's data folder)");
    auto* seedOption = app.add_option("--seed", seed, "Seed of the game's random numbers");
    app.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(64, 16384));
    app.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(64, 16384));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, app.exit(error)};
    }
    if (*seedOption) options.seed = seed;
    if (!options.screenshot.empty() && options.frames == 0) options.frames = 1;
    return {options, 0};
}

}  // namespace Desktop
