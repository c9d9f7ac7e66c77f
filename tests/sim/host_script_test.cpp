// Scripts that drive the host, the reward offer, the dialogs and the pause
// window in a level of the game.

#include "tests/sim/script_start_fixture.h"

#include <string>

namespace {

// Each test builds one script of simulator commands, runs it, and reads the exit code and the
// printed text. The scripts all begin with kIntoLevel, so each test starts in a running level 1
// and adds its own commands. Many checks match several printed lines as one string, so the order
// of the output is tested as well as its content. Disk() is the other way to look at a result: it
// reads the preference file in the test's data folder once the child process is gone.
class HostScriptTest : public ScriptStartTest {
protected:
    // Builds a new store on every call, so a read shows what reached the file and not what some
    // earlier store object held in memory.
    std::unique_ptr<Engine::PreferenceStore> Disk() const {
        return std::make_unique<Engine::PreferenceStore>(_data.Path() / "prefs.db");
    }
    // Must end in a newline because the tests append their own commands straight to it. The 20
    // frames cover the loading scene that comes before the level.
    static constexpr const char* kIntoLevel = "goto Level1\nframes 20\nexpect-scene Level1\nhost adtag\n";
};

TEST_F(HostScriptTest, ARewardedVideoForCoinsStopsTimeUntilTheHostAnswers) {
    Run run = Start(std::string(kIntoLevel) +
                    "offer coins\n"
                    "answer RewardDialog Yes\n"
                    "level\n"
                    "host calls\n"
                    "host answer reward\n"
                    "level\n"
                    "item Player 0\n"
                    "offer coins\n"
                    "answer RewardDialog Yes\n"
                    "host answer fail\n"
                    "level\n"
                    "item Player 0\n"
                    "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Splits the output in two: the first offer, which was paid, ends here. The later searches
    // start at paid + 1, one character past this match, so they have to find a second "Coins 500"
    // line printed after the failed offer.
    const std::size_t paid = run.out.find("Player 0 Coins 500\n");
    ASSERT_NE(paid, std::string::npos) << run.out;
    EXPECT_TRUE(Has(run.out, "level TimeScale 0\nhost call ADShowReward Reward\n")) << run.out;
    // Both searches must land on the same place, so the first "TimeScale 1" line is the one
    // directly before the Player lines. An earlier one would mean that time ran again before the
    // host had answered.
    EXPECT_EQ(run.out.find("level TimeScale 1\n"), run.out.find("level TimeScale 1\nPlayer 0")) << run.out;
    EXPECT_TRUE(Has(run.out.substr(paid + 1), "level TimeScale 1\n")) << run.out;  // after the failure too
    EXPECT_TRUE(Has(run.out.substr(paid + 1), "Player 0 Coins 500\n")) << run.out;  // and nothing more
}

// The child answers the video and is killed before anything else happens:
// the next start still has the coins.
TEST_F(HostScriptTest, CoinsFromAnAnswerSurviveAKillRightAfterIt) {
    // The script holds neither save nor quit, so the coins must reach the file as part of handling
    // the answer. "host auto reward" comes before the offer because the answer has to be ready
    // when the video is asked for.
    ASSERT_TRUE(RunThenKill(std::string(kIntoLevel) + "host auto reward\noffer coins\nanswer RewardDialog Yes\n"));
    EXPECT_EQ(Disk()->GetInt("P0.TotalCoins"), 500);
}

TEST_F(HostScriptTest, AnswersAimedElsewhereAreRefusedAndChangeNothing) {
    Run run = Start(std::string(kIntoLevel) +
                    "offer coins\n"
                    "answer RewardDialog Yes\n"
                    "host send GameManager ReceiveRewardFromAndroid Reward\n"
                    "host send AdEmpty ADShowQuit\n"
                    "host send AdEmpty Btn_Yes\n"
                    "level\n"
                    "item Player 0\n"
                    "quit\n");
    // A refusal is printed but does not fail the script, so the exit code stays 0 and the commands
    // after it still run.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Has(run.out, "host refused\nhost refused\nhost refused\n")) << run.out;
    // Time is still stopped and the coins still 0: the video that was really asked for goes on
    // waiting after the three refused messages.
    EXPECT_TRUE(Has(run.out, "level TimeScale 0\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "Player 0 Coins 0\n")) << run.out;
}

TEST_F(HostScriptTest, ThePauseWindowPausesResumesAndLeavesTheLevel) {
    // Pauses twice because the window is left in two ways: Resume returns to the level, ExitLevel
    // goes to the main menu. The two "level" listings come on either side of the Resume click and
    // show the paused flag at 1, then 0.
    Run run = Start(std::string(kIntoLevel) +
                    "level pause\n"
                    "dialogs\n"
                    "level\n"
                    "click PauseWindow/Dialog/Panel/Resume\n"
                    "level\n"
                    "level pause\n"
                    "click PauseWindow/Dialog/Panel/ExitLevel\n"
                    "frames 2\n"
                    "expect-scene MainMenu\n"
                    "host calls\n"
                    "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_TRUE(Has(run.out, "dialog PauseWindow title 暂停\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "dialog PauseWindow buttons 继续游戏 | 重新开始 | 设置 | 主菜单\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "level IsLevelPaused 1\nlevel SecondsRunning")) << run.out;
    EXPECT_TRUE(Has(run.out, "level IsLevelPaused 0\n")) << run.out;
    // Shown twice, left once: three native adverts.
    EXPECT_TRUE(Has(run.out, "host call ADShowNative\nhost call ADShowNative\nhost call ADShowNative\n")) << run.out;
}

TEST_F(HostScriptTest, APausedApplicationPausesTheRunningLevelUntilThePlayerResumes) {
    // "pause" and "resume" here act on the application, unlike "level pause". Resuming the
    // application must not resume the level, so the flag is still 1 and the window still open five
    // frames later.
    Run run = Start(std::string(kIntoLevel) + "pause\nresume\nframes 5\nlevel\ndialogs\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Has(run.out, "level IsLevelPaused 1\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "dialog PauseWindow title")) << run.out;
}

// The game-over screen hands the result to the level-end flow on the advert object.
TEST_F(HostScriptTest, WonLevelsAreCountedForTheRatePanelAndLostOnesAreNot) {
    Run run = Start(std::string(kIntoLevel) +
                    "level gameover lost\nframes 5\ngoto Level1\nframes 20\nlevel gameover won\nframes 5\nprefs\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Two levels were finished, one lost and one won. A count of 1 shows that only one of them was
    // added; counting both would give 2.
    EXPECT_TRUE(Has(run.out, "RateUs\tint\t1\n")) << run.out;
}

}  // namespace
