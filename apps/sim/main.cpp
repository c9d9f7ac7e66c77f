// zombie-sim: the game without a window, for tests, scripted sessions and benchmarks.

#include "apps/sim/sim_options.h"
#include "apps/sim/simulator.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    SimOptions options;
    if (auto exitCode = ParseSimOptions(argc, argv, options)) return *exitCode;

    std::ifstream file;
    if (!options.script.empty() && options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::cerr << "zombie-sim: cannot read script " << options.script << "\n";
            return 2;
        }
    }
    Simulator simulator(options);
    if (!simulator.Opened()) {
        std::cerr << "zombie-sim: scene " << options.scene << " is not in the scene list\n";
        return 2;
    }
    if (options.script.empty()) return simulator.RunFree(options.frames);
    std::istream& script = options.script == "-" ? std::cin : file;
    return simulator.RunScript(script, std::cout, std::cerr);
}
