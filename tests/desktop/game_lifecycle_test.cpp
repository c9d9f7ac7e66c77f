// The windowed game as a process: how it quits, saves and refuses to start.

#include "tests/desktop/game_run.h"

#include "platform/prefs.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace desktop_test;

// A file that can't be opened gives an empty string, not an error, so a game that wrote no log
// shows up as a failed expectation on the text.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What one run left behind. A game that a signal killed outright does not read as -1 here: the
// script ends with bash's status for it, 128 plus the signal number, so an unhandled TERM gives
// 143 and fails the check for 0.
struct Outcome {
    int status;
    std::string log;
};

// Runs the game off screen until its loop is going, then sends it `signal`.
// Job control keeps SIGINT alive for the background game: a plain shell
// would start it with SIGINT ignored.
Outcome RunUntilSignal(const TempDir& dir, const std::string& arguments, const char* signal) {
    std::filesystem::path log = dir / "log.txt", script = dir / "run.sh";
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before bash reads it. The loop looks at the log every 0.05 s up to 600 times, about 30 s,
    // and then sends the signal regardless. If the game has already exited by itself, `kill` fails
    // but `wait` still returns the game's own code, which is how kNoGraphicsExit gets through.
    // `wait` must stay the last command, because its status becomes the script's.
    std::ofstream(script) << "set -m\n"
                          << "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " << Quote(ZS_DESKTOP_BINARY)
                          << " --scene Sandbox --data-dir " << Quote(dir / "data") << " " << arguments << " > "
                          << Quote(log) << " 2>&1 &\n"
                          << "pid=$!\n"
                          << "for i in $(seq 600); do grep -q -e 'First frame' -e 'paused' " << Quote(log) << " && break; sleep 0.05; done\n"
                          << "kill -" << signal << " $pid; wait $pid\n";
    int status = Shell("bash " + Quote(script));
    return {status, ReadFile(log)};
}

TEST(GameLifecycleTest, SignalsQuitCleanlyAndSave) {
    for (const char* signal : {"TERM", "INT"}) {
        // A fresh directory for each signal: with a shared one the second run would find the first
        // run's count and save 2.
        TempDir dir;
        Outcome run = RunUntilSignal(dir, "", signal);
        if (run.status == kNoGraphicsExit) GTEST_SKIP() << "no OpenGL context can be made here:\n" << run.log;
        EXPECT_EQ(run.status, 0) << signal << "\n" << run.log;
        // The sandbox counts its runs when the game quits; the count is on disk.
        Engine::PreferenceStore saved(dir / "data" / "prefs.db");
        EXPECT_EQ(saved.GetInt("Sandbox.Runs"), 1) << signal;
    }
}

TEST(GameLifecycleTest, AWindowOutOfSightPausesTheApplication) {
    TempDir dir;
    // The wait loop also accepts 'paused' in the log, so a hidden game does not have to report a
    // first frame before it gets the signal.
    Outcome run = RunUntilSignal(dir, "--hidden", "TERM");
    if (run.status == kNoGraphicsExit) GTEST_SKIP() << "no OpenGL context can be made here:\n" << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("Application paused"), std::string::npos) << run.log;
    Engine::PreferenceStore saved(dir / "data" / "prefs.db");
    EXPECT_EQ(saved.GetInt("Sandbox.Runs"), 1);  // the scene still loaded and ran its first frame
}

TEST(GameLifecycleTest, FullscreenFromTheCommandLineIsKeptAsTheStoredChoice) {
    TempDir dir;
    // The frame limit ends this run, so it needs no signal, and the stored choice is read once the
    // process has gone.
    GameRun run = RunGame(dir, "--scene Sandbox --frames 2 --fullscreen");
    if (run.NoGraphics()) GTEST_SKIP() << "no OpenGL context can be made here:\n" << run.log;
    ASSERT_EQ(run.status, 0) << run.log;
    Engine::PreferenceStore saved(dir / "data" / "prefs.db");
    EXPECT_EQ(saved.GetInt("Display.Fullscreen"), 1);
    EXPECT_EQ(saved.GetInt("Display.FrameCap", 60), 60);  // the default cap is not written
}

// Counts newline characters, so a last line without one is not counted.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(GameLifecycleTest, BadStartsExitWithOneLineBeforeAnyWindow) {
    struct Case {
        std::string arguments, environment;
        int status;
        std::string line;
    };
    TempDir content;
    std::filesystem::create_directories(content / "Scenes");
    // The array is cut off after its first entry, so the file is there but is not valid JSON.
    std::ofstream(content / "Scenes" / "SceneList.json") << "[\"GameConfig\", ";
    const Case cases[] = {
        {"--frames abc", "", 2, "zombie: --frames: 'abc' is not a number\n"},
        {"--scene Sandbx", "", 2, "zombie: --scene: 'Sandbx' is not a scene; did you mean Sandbox?\n"},
        {"", "ZOMBIE_CONTENT_DIR=" + Quote(content.Path()), 1, "there is no scene to start"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::filesystem::path log = dir / "log.txt";
        // The environment text stands before the program as shell assignments and so applies to
        // this run alone. Both output streams go to the log, since the message may come on either.
        int status = Shell(c.environment + " SDL_VIDEODRIVER=offscreen " + Quote(ZS_DESKTOP_BINARY) + " --data-dir " +
                           Quote(dir / "data") + " " + c.arguments + " > " + Quote(log) + " 2>&1");
        std::string output = ReadFile(log);
        EXPECT_EQ(status, c.status) << c.arguments << "\n" << output;
        EXPECT_NE(output.find(c.line), std::string::npos) << output;
        EXPECT_EQ(output.find("Window"), std::string::npos) << output;
        // Status 2 marks a bad command line, which must print its message and nothing else. The
        // broken scene list exits with 1 and may log more around its line.
        if (c.status == 2) {
            EXPECT_EQ(Lines(output), 1) << output;
        }
    }
}

}  // namespace
