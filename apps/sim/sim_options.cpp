#include "apps/sim/sim_options.h"

#include <CLI/CLI.hpp>

std::optional<int> ParseSimOptions(int argc, char** argv, SimOptions& options) {
    CLI::App app{"zombie-sim: runs the game without a window"};
    app.add_option("--data-dir", options.dataDir, "Folder of the saved preferences");
    app.add_option("--seed", options.seed, "Seed of the random numbers");
    app.add_option("--dt", options.dt, "Seconds per frame")->check(CLI::PositiveNumber);
    app.add_option("--scene", options.scene, "Scene to open first");
    app.add_option("--frames", options.frames, "Frames to run without a script")->check(CLI::NonNegativeNumber);
    app.add_option("--script", options.script, "Script file, or - for standard input");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }
    return std::nullopt;
}
