#pragma once
// One start of the headless game per call, all on this test's data folder, so
// a test can see what one start leaves for the next.

#include "apps/sim/simulator.h"
#include "platform/data_dir.h"
#include "platform/prefs.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

class ScriptStartTest : public ::testing::Test {
protected:
    ~ScriptStartTest() override {
        Engine::Prefs::Close();
        Engine::DataDir::SetPath({});
    }

    struct Run {
        int exitCode;
        std::string out;
        std::string err;
    };
    // Runs the script from the first scene to its end.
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
