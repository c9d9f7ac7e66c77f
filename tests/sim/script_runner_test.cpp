/*
 * Runs short command scripts through an in-process Simulator, checks the line and option parsers
 * directly, then drives the built program through a shell. In the scripted tests a probe component
 * sits in the opened scene and records key, pointer and axis input as well as calls, and the
 * fixture copies its tallies out before the Simulator goes. The exit code carries the verdict
 * throughout: 0 for a good run, 2 for a line or option that cannot be understood, 1 for a
 * well-formed line whose expectation or target fails. Content folder, data folder and preferences
 * are process-wide, so the fixture resets them after each test.
 */
#include "apps/sim/script_command.h"
#include "apps/sim/sim_options.h"
#include "apps/sim/simulator.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Probe that the scripts act on: Update tallies input frame by frame, Operations gives the call
// command its targets, and Fields gives dump a value to print. The tallies are plain members left
// out of Fields, so tests read them through the fixture and not from a dump.
class Counter : public Engine::Behaviour {
    ZS_COMPONENT(Counter)
public:
    int Count = 0;
    std::string Text;
    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, Count); }
    int escapes = 0, shiftFrames = 0, clicks = 0;
    float scroll = 0;
    void Update() override {
        // A bool is added as 0 or 1, so these tallies count frames in which the state was seen. A
        // key held for 30 frames adds 30 to shiftFrames, while a press adds to escapes only in the
        // frame it goes down.
        escapes += Engine::Input::GetKeyDown(Engine::KeyCode::Escape);
        shiftFrames += Engine::Input::GetKey(Engine::KeyCode::LeftShift);
        // The x test ties the click to the script's tap 30 40; a press that arrives with another x
        // is not counted.
        clicks += Engine::Input::GetMouseButtonDown(0) && Engine::Input::MousePosition().x == 30;
        // Overwritten each frame and not summed, so it holds what the last frame saw; an axis line
        // needs a frame after it to show here.
        scroll = Engine::Input::GetAxis("Mouse Scroll Wheel");
    }
    void Operations(Engine::OperationList& ops) override {
        ops.Add("Add", [this] { ++Count; });
        ops.Add("Say", [this](const std::string& text) { Text = text; });
    }
};
ZS_REGISTER_COMPONENT(Counter);

// What one script run left behind: its exit code and the two output streams, kept apart so that
// tests can compare the output exactly and search the errors separately.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class ScriptTest : public ::testing::Test {
protected:
    ScriptTest() { Engine::Resources::SetContentDir(ZS_TEST_DATA_DIR "/content"); }
    // The body runs before the members are destroyed, so preferences are closed and the paths
    // reset while the TempDir object still exists. Without the resets the next test in this
    // process would start with this one's folders.
    ~ScriptTest() override {
        Engine::Resources::SetContentDir({});
        Engine::DataDir::SetPath({});
        Engine::Prefs::Close();
    }

    // Builds a new Simulator for every call, adds the probe to the opened scene, then runs the
    // script to its end. The options come by value, so setting the data folder leaves the caller's
    // copy alone and a test can pass the same options twice. Repeated calls within a test share
    // one data folder.
    Outcome Run(const std::string& script, SimOptions options = {}) {
        options.dataDir = data.Path().string();
        Simulator simulator(options);
        counter = Engine::GameObject::Create("counter")->AddComponent<Counter>();
        std::istringstream in(script);
        std::ostringstream out, err;
        int code = simulator.RunScript(in, out, err);
        // The reference tests false once its object is destroyed, as after a scene load. The
        // tallies are then not copied and keep the values from before this call.
        counterGone = !counter;
        if (counter) {
            count = counter->Count;
            text = counter->Text;
            escapes = counter->escapes;
            shiftFrames = counter->shiftFrames;
            clicks = counter->clicks;
            scroll = counter->scroll;
        }
        // Read while the Simulator still lives, since it is a local of this function.
        frames = Engine::Time::FrameCount();
        return {code, out.str(), err.str()};
    }

    TempDir data;
    Engine::Ref<Counter> counter;
    bool counterGone = false;
    int count = 0, escapes = 0, shiftFrames = 0, clicks = 0;
    float scroll = 0;
    std::string text;
    long frames = 0;
};

TEST_F(ScriptTest, OpensTheFirstSceneAndRunsCommandsInOrder) {
    Outcome outcome = Run("expect-scene Alpha\n# a comment\n\nframes 3\nseconds 0.5\ncall counter Add\n"
                          "load Beta\nexpect-scene Beta\nquit\nframes 100\n");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_TRUE(counterGone);  // it went with Alpha when Beta loaded
    // Three frames from the first command, 30 from half a second at the default step of 1/60, and
    // one more over the rest of the script. The 100 after quit must not appear in the sum.
    EXPECT_EQ(frames, 3 + 30 + 1);
}

TEST_F(ScriptTest, CallPassesTheRestOfTheLine) {
    Outcome outcome = Run("call counter Add\ncall counter Say hello  there\n");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(count, 1);
    // The two spaces survive, so the operation gets the raw rest of the line and not the words
    // joined again. The script also has no quit: reaching the end of the input is a normal finish
    // with code 0.
    EXPECT_EQ(text, "hello  there");
}

TEST_F(ScriptTest, DumpPrintsAnObjectWithItsComponents) {
    Outcome outcome = Run("dump counter\n");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("\"name\": \"counter\""), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("\"type\": \"Counter\""), std::string::npos) << outcome.out;
}

TEST_F(ScriptTest, InputCommandsFeedKeysPointerAndAxes) {
    Outcome outcome = Run("frames 1\nkey escape\nhold left shift 0.5\ntap 30 40\naxis Mouse Scroll Wheel 2.5\nframes 1\n");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(escapes, 1);
    // Half a second at 1/60 is 30 frames with the key down.
    EXPECT_EQ(shiftFrames, 30);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroll, 2.5f);
    // Must stay last, because another Run overwrites the tallies checked above.
    EXPECT_EQ(Run("key nosuchkey\n").code, 2);
}

TEST_F(ScriptTest, ClickFindsAButtonByPathAndPressesIt) {
    SimOptions options;
    options.scene = "Buttons";
    Outcome outcome = Run("click Canvas/Panel/Play\nclick Canvas/Panel/Play\ndump Clicks\n", options);
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("\"Count\": 2"), std::string::npos) << outcome.out;
    // A path that matches no object is a failed action, code 1, unlike a malformed line, which
    // gives 2.
    EXPECT_EQ(Run("click Canvas/Panel/Nothing\n", options).code, 1);
}

TEST_F(ScriptTest, QuotedWordsNameObjectsWithSpacesForClickAndLabel) {
    SimOptions options;
    options.scene = "Buttons";
    Outcome outcome = Run("click \"Canvas/Panel/Start Button\"\nlabel \"Canvas/Panel/Start Button/Label\"  # a comment\n"
                          "dump Clicks\n",
                          options);
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    // The label's text has to be the very first output, so this also shows that the click before
    // it prints nothing.
    EXPECT_EQ(outcome.out.substr(0, 3), "Go\n");
    EXPECT_NE(outcome.out.find("\"Count\": 1"), std::string::npos) << outcome.out;
    EXPECT_EQ(Run("label Canvas/Panel/Nothing\n", options).code, 1);
}

TEST(ScriptLineTest, WordsSplitAtBlanksOutsideQuotes) {
    struct Case {
        const char* raw;
        std::vector<std::string> words;
        std::string restFromFirst;
    };
    // Rest(1) is the text from the second word on: inner spacing is kept, blanks at the end are
    // dropped, and quotes and backslashes are resolved. A # inside quotes is text, and an empty
    // pair of quotes still counts as a word. A line with only a comment parses to no words, and
    // Rest(1) is then empty instead of an error.
    const Case cases[] = {
        {"click \"Canvas/Start Button\"", {"click", "Canvas/Start Button"}, "Canvas/Start Button"},
        {"  call  obj Say hello  there ", {"call", "obj", "Say", "hello", "there"}, "obj Say hello  there"},
        {"say \"a \\\"quoted\\\" \\\\ word\"", {"say", "a \"quoted\" \\ word"}, "a \"quoted\" \\ word"},
        {"say \"a # b\" # comment", {"say", "a # b"}, "a # b"},
        {"say \"\"", {"say", ""}, ""},
        {"# only a comment", {}, ""},
    };
    for (const Case& c : cases) {
        std::optional<ScriptLine> line = ParseScriptLine(1, c.raw);
        ASSERT_TRUE(line) << c.raw;
        EXPECT_EQ(line->words, c.words) << c.raw;
        EXPECT_EQ(line->Rest(1), c.restFromFirst) << c.raw;
    }
    // An open quote gives no line at all, which differs from the comment case above, where a line
    // without words comes back.
    EXPECT_FALSE(ParseScriptLine(1, "click \"Canvas/Start"));
}

TEST_F(ScriptTest, HelpListsTheOptionsWithDefaultsAndEveryCommand) {
    Outcome outcome = Run("help\n");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out, SimUsage());
    for (const char* expected : {"--dt SECONDS", "(default: 1/60)", "--seed N", "(default: 1)"})
        EXPECT_NE(outcome.out.find(expected), std::string::npos) << expected;
    // The leading line break and two spaces match a command at the start of its own usage entry,
    // so a mention inside another entry's text does not count.
    for (const SimCommand* command : SimCommands::All())
        EXPECT_NE(outcome.out.find("\n  " + command->name), std::string::npos) << command->name;
}

TEST_F(ScriptTest, PrefsAreSortedAndTyped) {
    Outcome outcome = Run("set-pref b float 0.1\nset-pref a string two words\nset-pref c int -3\nprefs\n");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    // Keys come out in sorted order although b was set first. The float is printed with nine
    // significant digits, enough to restore the same 32-bit value, which is why 0.1 reads
    // 0.100000001.
    EXPECT_EQ(outcome.out, "a\tstring\ttwo words\nb\tfloat\t0.100000001\nc\tint\t-3\n");
}

TEST_F(ScriptTest, BadLinesStopWithExitTwoAndFailedExpectationsWithOne) {
    struct Case {
        const char* script;
        int code;
        const char* fragment;
    };
    const Case cases[] = {
        {"frames 1\nfly away\n", 2, "line 2"},
        {"frames x\n", 2, "whole number"},
        {"frames\n", 2, "usage: frames N"},
        {"seconds 1e30\n", 2, "at most 1e9 frames"},
        {"seconds -1\n", 2, "seconds must be"},
        {"hold space nan\n", 2, "seconds must be"},
        {"set-pref K bool 1\n", 2, "int, float or string"},
        {"set-pref K int 99999999999\n", 2, "32-bit"},
        {"load Nowhere\n", 2, "unknown scene 'Nowhere' (known: Alpha, Beta, Broken, Buttons)"},
        {"load Alpah\n", 2, "(did you mean: Alpha?)"},
        {"key escpe\n", 2, "unknown key 'escpe' (did you mean: escape"},
        {"axis Horizontl 1\n", 2, "unknown axis 'Horizontl' (did you mean: Horizontal?)"},
        {"axis Fly off\n", 2, "(known: Horizontal, Vertical, Mouse X, Mouse Y, Mouse Scroll Wheel)"},
        {"click \"Canvas/Panel\n", 2, "a quote is left open"},
        {"expect-scene Beta\n", 1, "active is 'Alpha'"},
        {"call ghost Add\n", 1, "no object named 'ghost'"},
        {"call counter Jump\n", 1, "no operation 'Jump'"},
    };
    for (const Case& c : cases) {
        Outcome outcome = Run(c.script);
        EXPECT_EQ(outcome.code, c.code) << c.script;
        EXPECT_NE(outcome.err.find(c.fragment), std::string::npos) << c.script << " -> " << outcome.err;
    }
}

TEST_F(ScriptTest, SceneOptionOpensAnotherScene) {
    SimOptions options;
    options.scene = "Beta";
    EXPECT_EQ(Run("expect-scene Beta\n", options).code, 0);
}

TEST(SimOptionsTest, BadOptionsAndValuesGiveOneLineNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* line;  // what goes to standard error, empty for a good parse
    };
    // The step's upper bound is inclusive, as --dt=1 in the last row parses. That row also covers
    // the form with an equals sign, zero frames, and a repeated option, where the later seed, 8,
    // wins over 7. 1e-50 is above zero as a double but becomes zero as a float, and must be
    // refused.
    const Case cases[] = {
        {{"--frames", "abc"}, "zombie-sim: --frames: not a number\n"},
        {{"--frames", "1.5"}, "zombie-sim: --frames: must be a whole number >= 0\n"},
        {{"--seed", "-1"}, "zombie-sim: --seed: must be a whole number from 0 to 18446744073709551615\n"},
        {{"--seed"}, "zombie-sim: --seed: needs a value\n"},
        {{"--dt", "nan"}, "zombie-sim: --dt: not a number\n"},
        {{"--dt", "1e308"}, "zombie-sim: --dt: must be seconds above 0 and at most 1\n"},
        {{"--dt", "0"}, "zombie-sim: --dt: must be seconds above 0 and at most 1\n"},
        {{"--dt", "1e-50"}, "zombie-sim: --dt: must be seconds above 0 and at most 1\n"},
        {{"--fast"}, "zombie-sim: --fast: unknown option (options: --data-dir, --seed, --dt, --scene, --frames, --script, --autopilot, --help)\n"},
        {{"Sandbox"}, "zombie-sim: Sandbox: unexpected argument (options take their value after the name, as --scene NAME)\n"},
        {{"--dt=1", "--seed", "7", "--seed", "8", "--frames", "0"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"zombie-sim"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of args, so args must be complete before this loop; a
        // later insertion could move them. No null pointer closes the list, so the parser has to
        // go by the count.
        for (std::string& arg : args) argv.push_back(arg.data());
        SimOptions options;
        std::ostringstream out, err;
        auto code = ParseSimOptions(static_cast<int>(argv.size()), argv.data(), options, out, err);
        EXPECT_EQ(err.str(), c.line) << args[1];
        // No value means the parse succeeded and the program should go on; a value is the code to
        // exit with.
        EXPECT_EQ(code, *c.line ? std::optional<int>(2) : std::nullopt) << args[1];
        if (!*c.line) {
            EXPECT_EQ(options.seed, 8u);
        }
    }
}

// The real binary: a value saved in one run is there in the next.
TEST(SimBinary, SavedPreferencesSurviveARestart) {
    TempDir data;
    // The lone dash makes standard input the script. Standard error is dropped so that only the
    // program's own output reaches the pipe.
    std::string sim = std::string(ZS_SIM_BINARY) + " --data-dir " + data.Path().string() + " --script - 2>/dev/null";
    // A pipeline's status is that of its last command, so the zero checked here comes from the
    // simulator and not from printf.
    ASSERT_EQ(std::system(("printf 'set-pref A int 7\\nsave\\nquit\\n' | " + sim).c_str()), 0);
    FILE* pipe = popen(("printf 'prefs\\nquit\\n' | " + sim).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_NE(out.find("A\tint\t7\n"), std::string::npos) << out;
}

// Runs a shell command line; answers its exit code and what it printed.
std::pair<int, std::string> Shell(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string out;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    int status = pipe ? pclose(pipe) : -1;
    // Gives -1 when the pipe could not be opened or the shell did not exit normally, a value no
    // real exit code can equal.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(SimBinary, AnUnknownFirstSceneExitsWithTwo) {
    TempDir data;
    std::string sim = std::string(ZS_SIM_BINARY) + " --data-dir " + data.Path().string();
    // The frame count gives the program something to run, so the code 2 comes from the scene name
    // and not from an empty command line.
    auto [code, out] = Shell(sim + " --scene NoSuchScene --frames 1");
    EXPECT_EQ(code, 2);
    EXPECT_NE(out.find("zombie-sim: --scene: unknown scene 'NoSuchScene'"), std::string::npos) << out;
}

// Without --frames or --script a piped script runs; at a terminal (given by
// script(1)) the usage is printed instead of waiting for typing.
TEST(SimBinary, WithNothingToRunReadsAPipeOrStopsAtATerminal) {
    TempDir data;
    std::string sim = std::string(ZS_SIM_BINARY) + " --data-dir " + data.Path().string();
    auto [piped, printed] = Shell("printf 'set-pref A int 3\\nprefs\\nquit\\n' | " + sim);
    EXPECT_EQ(piped, 0) << printed;
    EXPECT_NE(printed.find("A\tint\t3\n"), std::string::npos) << printed;
    // The e flag passes on the exit code of the command run at the terminal. If the program waited
    // for typing, timeout would end it after 20 seconds with a code other than 2, and the test
    // would fail instead of hanging.
    auto [atTerminal, usage] = Shell("timeout 20 script -qec '" + sim + "' /dev/null");
    EXPECT_EQ(atTerminal, 2) << usage;
    EXPECT_NE(usage.find("--frames N"), std::string::npos) << usage;
    EXPECT_NE(usage.find("zombie-sim: nothing to run"), std::string::npos) << usage;
}

TEST(SimBinary, TheFontOverrideIsTakenAndABadOneFallsBackToFontconfig) {
    TempDir data;
    std::string sim = std::string(ZS_SIM_BINARY) + " --data-dir " + data.Path().string() + " --frames 1";
    auto [code, out] = Shell("ZOMBIE_FONT=/nowhere/font.ttf " + sim);
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("$ZOMBIE_FONT=/nowhere/font.ttf cannot be used; looking through fontconfig"), std::string::npos)
        << out;
    std::size_t found = out.find("Fonts: /");
    if (found == std::string::npos) GTEST_SKIP() << "fontconfig knows no font with Chinese glyphs here";
    // Cuts the path out of the log: "Fonts: " is 7 characters long, so with the match at 100 and "
    // (face" at 130 the path starts at 107 and is 130 - 100 - 7 = 23 characters long.
    std::string file = out.substr(found + 7, out.find(" (face", found) - found - 7);
    auto [overridden, log] = Shell("ZOMBIE_FONT='" + file + "' " + sim);
    EXPECT_EQ(overridden, 0) << log;
    EXPECT_NE(log.find("Fonts: " + file + " (face 0, from $ZOMBIE_FONT)"), std::string::npos) << log;
}

TEST(SimBinary, AMissingOrBrokenSceneListIsAnErrorWithExitTwo) {
    // Three ways to fail: the empty string writes no file at all, the second is an array cut off
    // in the middle, and the third is valid JSON but not a list.
    for (const char* list : {"", "[\"Alpha\",", "{}"}) {
        TempDir content;
        std::filesystem::create_directories(content.Path() / "Scenes");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the program reads it.
        if (*list) std::ofstream(content.Path() / "Scenes" / "SceneList.json") << list;
        std::string sim = "ZOMBIE_CONTENT_DIR=" + content.Path().string() + " " + ZS_SIM_BINARY + " --data-dir " +
                          content.Path().string() + " --frames 1";
        auto [code, out] = Shell(sim);
        EXPECT_EQ(code, 2) << list;
        EXPECT_NE(out.find("SceneList.json: the scene list is missing, broken or empty"), std::string::npos) << out;
    }
}

}  // namespace
