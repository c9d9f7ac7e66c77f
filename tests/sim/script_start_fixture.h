#pragma once
// One start of the headless game per call, all on this test's data folder, so
// a test can see what one start leaves for the next.

#include "apps/sim/simulator.h"
#include "platform/data_dir.h"
#include "platform/prefs.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // Whether a run's output holds `text`, and how many times.
    static bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }
    static std::size_t CountOf(const std::string& out, const std::string& text) {
        std::size_t count = 0;
        for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++count;
        return count;
    }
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

    // Runs the script in a child process that is then killed at once, as a
    // crash would: the store on disk is what the script had saved by then.
    // False when the child could not be started or did not finish the script.
    bool RunThenKill(const std::string& script) {
        int ready[2];
        if (pipe(ready) != 0) return false;
        pid_t child = fork();
        if (child == 0) {
            alarm(20);
            close(ready[0]);
            SimOptions options;
            options.dataDir = _data.Path().string();
            std::istringstream in(script);
            std::ostringstream ignored;
            Simulator simulator(options);
            simulator.RunScript(in, ignored, ignored);
            (void)!write(ready[1], "x", 1);
            for (;;) pause();
        }
        close(ready[1]);
        char byte = 0;
        const bool finished = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return finished;
    }

    TempDir _data;
};
