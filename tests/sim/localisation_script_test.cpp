// Scripts that switch the language and read texts and labels.

#include "apps/sim/simulator.h"
#include "platform/data_dir.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "presentation/localisation/localise_text.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Keelwork::Localisation::LocaliseText;

// Runs scripts inside the test process against a small content folder that the fixture writes: two
// scenes and two text tables. Each Run is one start of the program, and runs within a test share
// the data folder, so a later one sees the language an earlier one stored. The content folder,
// data path, preferences and dictionaries are process-wide, so the fixture sets and clears them
// around each test. The last test does without the fixture and starts the real simulator binary
// through a shell.
class LocalisationScriptTest : public ::testing::Test {
protected:
    LocalisationScriptTest() {
        // As in the game: the first scene holds the game manager and asks for no text.
        Write("Scenes/SceneList.json", R"(["Boot", "Menu"])");
        Write("Scenes/Boot.json", R"({"objects": [
            {"name": "GameManager", "components": [{"type": "GameManager", "DisplayChangeCheckDelay": 0,
                                                    "SupportedLanguages": ["ChineseSimplified", "English"]}]}]})");
        Write("Scenes/Menu.json", R"({"objects": [
            {"name": "Title", "components": [{"type": "Text", "Text": "Menu.Play"}, {"type": "LocaliseText"}]}]})");
        // The two tables list their language columns in opposite order, so a text comes out right
        // only if its column is found by the header's name and not by position.
        Write("Resources/Default/Localisation.csv", "KEY,English,ChineseSimplified\nButton.Ok,OK,确定\n");
        // The quoted English value of Two.Lines holds a real line break, which must stay inside
        // one field and not begin a new row.
        Write("Resources/Localisation.csv",
              "KEY,ChineseSimplified,English\nMenu.Play,开始游戏,Play\nTwo.Lines,一,\"one\ntwo\"\n");
        Engine::Resources::SetContentDir(content.Path());
        LocaliseText::ClearDictionaries();
    }
    // The body runs before the members are destroyed, so the preferences are closed and the paths
    // reset while both folders still exist. Without the reset the next test in this process would
    // inherit this one's state.
    ~LocalisationScriptTest() override {
        LocaliseText::ClearDictionaries();
        Engine::Resources::SetContentDir({});
        Engine::DataDir::SetPath({});
        Engine::Prefs::Close();
    }

    // An output stream does not create folders, so the parent path is made first. The temporary
    // stream closes at the end of its statement, which puts the text in the file before anything
    // reads it.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((content / path).parent_path());
        std::ofstream(content / path) << text;
    }

    // One run stands for one start of the program: the table starts empty.
    int Run(const std::string& script, std::string& out) {
        LocaliseText::ClearDictionaries();
        SimOptions options;
        options.dataDir = data.Path().string();
        Simulator simulator(options);
        std::istringstream in(script);
        std::ostringstream output, errors;
        const int code = simulator.RunScript(in, output, errors);
        // Errors are appended to the normal output, so a test that compares the whole string also
        // proves that no error was printed.
        out = output.str() + errors.str();
        return code;
    }

    TempDir content;
    TempDir data;
};

TEST_F(LocalisationScriptTest, LabelChangesAtTheNextPumpNotInsideTheSetter) {
    std::string out;
    ASSERT_EQ(Run("device-language German\n"
                  "load Menu\n"
                  "label Title\n"
                  "language English\n"
                  "label Title\n"
                  "text Menu.Play\n"
                  "frames 1\n"
                  "label Title\n"
                  "text Two.Lines\n"
                  "text No.Such.Key\n",
                  out),
              0)
        << out;
    // The second label is still Chinese although English was just chosen, while "text" answers in
    // English at once; the label follows after one frame. The line break in Two.Lines is printed
    // as a backslash and an n, and an unknown key comes back as itself.
    EXPECT_EQ(out, "开始游戏\n开始游戏\nPlay\nPlay\none\\ntwo\nNo.Such.Key\n");
}

TEST_F(LocalisationScriptTest, DeviceLanguageDecidesWhenNothingIsStored) {
    std::string out;
    // The first text request settles the language from the device. This script has no save, yet
    // the next run must find the choice.
    ASSERT_EQ(Run("device-language English\ntext Button.Ok\n", out), 0) << out;
    EXPECT_EQ(out, "OK\n");
    // The first choice was stored: it wins over the device from now on.
    ASSERT_EQ(Run("device-language Klingon\ntext Button.Ok\nlanguage ChineseSimplified\nsave\n", out), 0) << out;
    EXPECT_EQ(out, "OK\n");
    ASSERT_EQ(Run("device-language English\ntext Button.Ok\n", out), 0) << out;
    EXPECT_EQ(out, "确定\n");
    // Once a text has been read the device language can no longer be set, so the command is
    // refused with code 2.
    EXPECT_EQ(Run("text Button.Ok\ndevice-language English\n", out), 2);
    EXPECT_NE(out.find("before the first text"), std::string::npos) << out;
}

TEST_F(LocalisationScriptTest, UnknownLanguageOrObjectIsReported) {
    std::string out;
    EXPECT_EQ(Run("language Klingon\n", out), 2);
    EXPECT_NE(out.find("known: English, ChineseSimplified"), std::string::npos) << out;
    // Both labels fail with code 1, the first because no such object exists, the second because
    // the object has no text. Run overwrites the output each time, so the message checked below is
    // the second one's.
    EXPECT_EQ(Run("label Nobody\n", out), 1);
    EXPECT_EQ(Run("label GameManager\n", out), 1);
    EXPECT_NE(out.find("has no UI text"), std::string::npos) << out;
}

// The real game, run as a program: the device language comes from the locale.
TEST(LocalisationProgram, DeviceLanguageFromTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "OK"}, {"zh_CN.UTF-8", "确定"}, {"C", "确定"}};
    for (const auto& [locale, expected] : cases) {
        TempDir data;  // a fresh install each time: a stored language would win
        // The doubled backslashes leave \n for the shell's printf to turn into line breaks. LC_ALL
        // stands after the pipe, so it applies to the simulator alone, which reads its script from
        // standard input.
        const std::string command = std::string("printf 'text Button.Ok\\nquit\\n' | LC_ALL=") + locale + " " +
                                    ZS_SIM_BINARY + " --data-dir " + data.Path().string() + " --script - 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[256] = {};
        std::string out;
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        // A shell pipeline reports the status of its last command, so 0 here means the simulator
        // itself succeeded.
        EXPECT_EQ(pclose(pipe), 0) << locale;
        EXPECT_EQ(out, std::string(expected) + "\n") << locale;
    }
}

}  // namespace
