#pragma once
// Command-line options of the simulator.

#include <cstdint>
#include <optional>
#include <string>

struct SimOptions {
    std::string dataDir;             // empty: the user's data folder
    std::uint64_t seed = 1;
    float dt = 1.0f / 60.0f;         // seconds per frame
    std::string scene;               // empty: the first scene of the list
    std::optional<long> frames;      // without a script: frames to run
    std::string script;              // a file, "-" for standard input, empty for none
};

// Parses argv; answers the exit code to leave with when parsing ends the run.
std::optional<int> ParseSimOptions(int argc, char** argv, SimOptions& options);
