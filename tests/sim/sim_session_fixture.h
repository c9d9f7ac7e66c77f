#pragma once
// Tests made of whole starts of the game: each start runs the simulator on the
// test's own data folder, from its first scene to the script's end.

#include "apps/sim/simulator.h"
#include "platform/data_dir.h"
#include "platform/prefs.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

class SimSessionTest : public ::testing::Test {
protected:
    ~SimSessionTest() override {
        Engine::Prefs::Close();
        Engine::DataDir::SetPath({});
    }

    struct Run {
        int exitCode;
        std::string out;
        std::string err;
    };
    // One start of the application, to its end (the simulator is gone on return).
    Run Start(const std::string& script) {
        SimOptions options;
        options.dataDir = _data.Path().string();
        std::istringstream in(script);
        std::ostringstream out, err;
        int exitCode = 0;
        {
            Simulator simulator(options);
            exitCode = simulator.RunScript(in, out, err);
        }
        return {exitCode, out.str(), err.str()};
    }

    TempDir _data;
};
