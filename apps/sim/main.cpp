// zombie-sim: the game without a window, for tests, scripted sessions and benchmarks.
// Exit codes: 0 done, 1 a script expectation failed (or the autopilot's level
// never ended), 2 bad options, input or content.

#include "apps/sim/sim_options.h"
#include "apps/sim/simulator.h"

#include <unistd.h>

#include <fstream>
#include <iostream>

namespace {

// With nothing said to run, a piped script runs; at a terminal the run would
// sit waiting for typing the user does not know is expected, so it stops.
bool ChooseScript(SimOptions& options) {
    if (!options.script.empty() || options.frames || options.autopilot) return true;
    if (isatty(STDIN_FILENO)) {
        std::cerr << SimOptionsUsage()
                  << "zombie-sim: nothing to run: give --frames N or --script FILE, or pipe a script in\n";
        return false;
    }
    options.script.assign(1, '-');  // not = "-": GCC 12 warns falsely of an overlap there
    return true;
}

// --autopilot alone: one level played to its end (its line on standard output).
int PlayOneLevel(Simulator& simulator) {
    constexpr float kLimitSeconds = 1800;
    if (simulator.PlayOneLevel(static_cast<long>(kLimitSeconds / simulator.Dt()))) return 0;
    std::cerr << "zombie-sim: --autopilot: no level ended within " << kLimitSeconds << " s\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    if (auto exitCode = ParseSimOptions(argc, argv, options, std::cout, std::cerr)) return *exitCode;
    if (!ChooseScript(options)) return 2;

    std::ifstream file;
    if (!options.script.empty() && options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::cerr << "zombie-sim: --script: cannot read " << options.script << "\n";
            return 2;
        }
    }
    Simulator simulator(options);
    if (!simulator.OpenError().empty()) {
        std::cerr << "zombie-sim: " << simulator.OpenError() << "\n";
        return 2;
    }
    if (options.script.empty() && options.frames) {
        simulator.StepFrames(*options.frames);
        return 0;
    }
    if (options.script.empty()) return PlayOneLevel(simulator);
    std::istream& script = options.script == "-" ? std::cin : file;
    return simulator.RunScript(script, std::cout, std::cerr);
}
