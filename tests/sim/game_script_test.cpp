// The game as the simulator runs it: opened at "GameConfig", counted, saved,
// watched and moved through scenes by scripts.

#include "platform/prefs.h"
#include "tests/sim/script_start_fixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

class GameScriptTest : public ScriptStartTest {
protected:
    std::unique_ptr<Engine::PreferenceStore> Disk() const {
        return std::make_unique<Engine::PreferenceStore>(_data / "prefs.db");
    }
};

TEST_F(GameScriptTest, EachStartIsCountedAndSavedAtQuit) {
    ASSERT_EQ(Start("expect-scene GameConfig\nquit\n").exitCode, 0);
    Run second = Start("prefs\nquit\n");
    for (const char* line :
         {"BackGroundAudioVolume\tfloat\t1\n", "EffectAudioVolume\tfloat\t1\n", "TimesGamePlayed\tint\t1\n",
          "TimesLevelsPlayed\tint\t0\n", "TimesPlayedForRatingPrompt\tint\t1\n"})
        EXPECT_TRUE(Has(second.out, line)) << line << second.out;
    auto disk = Disk();
    EXPECT_EQ(disk->GetInt("TimesGamePlayed"), 2);
    EXPECT_EQ(disk->GetInt("TimesLevelsPlayed", -1), 0);
    EXPECT_EQ(disk->GetInt("TimesPlayedForRatingPrompt"), 2);
}

// Starts in one process (as the tests run) are still separate starts: a
// language switched in one is not carried into a fresh folder's start.
TEST_F(GameScriptTest, AFreshStartTakesTheGamesLanguageWhateverTheStartBeforeChose) {
    ASSERT_EQ(Start("frames 2\nlanguage English\nframes 2\ntext Button.Ok\nquit\n").out, "OK\n");
    Engine::Prefs::Close();
    std::filesystem::remove(_data / "prefs.db");
    EXPECT_EQ(Start("text Button.Ok\nquit\n").out, "确定\n");
}

// The child runs a script and then waits to be killed: what the pause saved
// survives, what changed after it does not.
TEST_F(GameScriptTest, KillLosesOnlyWhatWasNotSaved) {
    ASSERT_TRUE(RunThenKill(
        "call GameManager SetBackGroundAudioVolume 0.4\npause\ncall GameManager SetEffectAudioVolume 0.2\n"));
    auto disk = Disk();
    EXPECT_FLOAT_EQ(disk->GetFloat("BackGroundAudioVolume"), 0.4f);
    EXPECT_FLOAT_EQ(disk->GetFloat("EffectAudioVolume"), 1);
    EXPECT_EQ(disk->GetInt("TimesGamePlayed"), 1);
}

TEST_F(GameScriptTest, ScriptWatchesTheDisplayAndVolumeMessages) {
    Run run = Start(
        "messages on\n"
        "screen 720 1280\n"
        "orientation Portrait\n"
        "seconds 1\n"
        "orientation face up\n"
        "seconds 1\n"
        "call GameManager SetBackGroundAudioVolume 0.25\n"
        "frames 1\n"
        "messages off\n"
        "call GameManager SetEffectAudioVolume 0.5\n"
        "frames 1\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "message ResolutionChangedMessage: ResolutionChangedMessage Old: (1280.0, 720.0), New: (720.0, 1280.0)\n"
              "message DeviceOrientationChangedMessage: DeviceOrientationChangedMessage Old: Unknown, New: Portrait\n"
              "message BackgroundVolumeChangedMessage: BackgroundVolumeChangedMessage Old: 1, New: 0.25\n");
}

// A watch left on by one run of the application is no watch in the next.
TEST_F(GameScriptTest, EachStartWatchesMessagesAfresh) {
    ASSERT_EQ(Start("messages on\nquit\n").exitCode, 0);
    Run run = Start(
        "messages on\n"
        "call GameManager SetBackGroundAudioVolume 0.25\n"
        "frames 1\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "message BackgroundVolumeChangedMessage: BackgroundVolumeChangedMessage Old: 1, New: 0.25\n");
}

TEST_F(GameScriptTest, LevelIsReachedThroughTheLoadingSceneAndMenusDirectly) {
    Run run = Start(
        "goto MainMenu\n"
        "expect-scene MainMenu\n"
        "goto Level1\n"
        "frames 5\n"
        "expect-scene LoadingScene\n"
        "frames 10\n"
        "expect-scene Level1\n"
        "quit\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(GameScriptTest, BadDisplayAndSceneArgumentsStopTheScript) {
    for (const char* script :
         {"screen 0 720\n", "screen wide 720\n", "orientation sideways\n", "goto Theme1\n", "messages maybe\n"}) {
        Run run = Start(script);
        EXPECT_EQ(run.exitCode, 2) << script;
        EXPECT_TRUE(Has(run.err, "line 1")) << script << run.err;
    }
}

}  // namespace
