#pragma once
// Command-line options of the simulator.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

struct SimOptions {
    std::string dataDir;             // empty: the user's data folder
    std::uint64_t seed = 1;
    float dt = 1.0f / 60.0f;         // seconds per frame, in (0, 1]
    std::string scene;               // empty: the first scene of the list
    std::optional<long> frames;      // without a script: frames to run
    std::string script;              // a file, "-" for standard input, empty for none
    bool autopilot = false;          // the autopilot plays from the first frame
};

// Parses argv. Answers the exit code to leave with when parsing ends the
// run: 0 after --help (the usage on `out`), 2 after one line
// "zombie-sim: OPTION: PROBLEM" on `err` for a bad option or value.
std::optional<int> ParseSimOptions(int argc, char** argv, SimOptions& options, std::ostream& out, std::ostream& err);

// The options with their defaults.
std::string SimOptionsUsage();
// The options, then every script command: what --help and `help` print.
std::string SimUsage();
