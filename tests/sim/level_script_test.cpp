// Scripts that play the game's own level scenes through the level manager.

#include "tests/sim/script_start_fixture.h"

#include <string>

namespace {

// Plays level scenes by script and checks the level's state lines, its clock, its stars and what
// ends up in the preference store. The state is printed by the "level" command and the store by
// "prefs", often more than once in a script, so the tests first find the position of the dump they
// mean and then read from there. PrefAfter does that reading for integer keys.
class LevelScriptTest : public ScriptStartTest {
protected:
    // The value of `key` in the store's dump that starts at `from`.
    static std::string PrefAfter(const std::string& out, std::size_t from, const std::string& key) {
        // A dump line is the key, a tab, the type, a tab and the value. Including "\tint\t" in the
        // search keeps a longer key that merely begins with this one from matching.
        const std::size_t at = out.find(key + "\tint\t", from);
        if (at == std::string::npos) return "missing";
        // The 5 is the length of "\tint\t". For "TimesLevelsPlayed", 17 characters long, the value
        // starts 22 characters after the match.
        const std::size_t value = at + key.size() + 5;
        return out.substr(value, out.find('\n', value) - value);
    }
};

TEST_F(LevelScriptTest, PausedResumedAndLostLevelIsCountedAndTheTimeScaleComesBack) {
    // The store is dumped twice, before the level and after it is lost, so the test can compare
    // the counters. The level is paused at half speed rather than stopped, which lets the state
    // lines tell the pause scale from the default one.
    Run run = Start(
        "pause\n"
        "prefs\n"
        "goto Level1\n"
        "frames 5\n"
        "expect-scene LoadingScene\n"
        "frames 10\n"
        "expect-scene Level1\n"
        "level\n"
        "level pause 0.5\n"
        "seconds 1\n"
        "level\n"
        "level resume\n"
        "level gameover lost\n"
        "frames 2\n"
        "level\n"
        "pause\n"
        "prefs\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // "level" runs three times, so the last match belongs to the state after the loss. Only the
    // second dump follows it, which makes this a safe starting point for PrefAfter.
    const std::size_t after = run.out.rfind("level TimeScale");  // the last state, then the second dump
    ASSERT_NE(after, std::string::npos) << run.out;
    EXPECT_EQ(PrefAfter(run.out, 0, "TimesLevelsPlayed"), "0");
    EXPECT_EQ(PrefAfter(run.out, 0, "TimesPlayedForRatingPrompt"), "1");
    EXPECT_EQ(PrefAfter(run.out, after, "TimesLevelsPlayed"), "1");
    EXPECT_EQ(PrefAfter(run.out, after, "TimesPlayedForRatingPrompt"), "2");

    const std::string running =
        "level IsLevelStarted 1\nlevel IsLevelFinished 0\nlevel IsLevelPaused 0\n";
    EXPECT_NE(run.out.find(running), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("level IsLevelPaused 1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("level Number 1\nlevel TimeScale 0.5\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("level IsLevelStarted 1\nlevel IsLevelFinished 1\nlevel IsLevelPaused 0\n"),
              std::string::npos)
        << run.out;
    // The search begins at the last TimeScale line and must succeed right there, so that line
    // reads exactly 1. The 0.5 of the pause must not outlive the level.
    EXPECT_EQ(run.out.find("level TimeScale 1\n", after), after) << run.out;
}

TEST_F(LevelScriptTest, TheLevelClockCountsScaledSecondsAndStopsAtTheEnd) {
    // The level is started while the time scale is 0, and the clock gets its time from the two
    // seconds after the resume. The further second after the game over must add nothing, so the
    // clock shows 2.00 and not 3.00.
    Run run = Start(
        "goto Level3\n"
        "frames 15\n"
        "expect-scene Level3\n"
        "level pause 0\n"
        "level start\n"
        "level resume\n"
        "seconds 2\n"
        "level gameover won 0.5\n"
        "seconds 1\n"
        "level\n"
        "label Won\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("level SecondsRunning 2.00\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("任务完成\n"), std::string::npos) << "the level's game-over screen shows the win";
}

TEST_F(LevelScriptTest, BadLevelCommandsStopTheScript) {
    struct Case {
        const char* script;
        int exitCode;
    };
    // Apart from the first, these cases fail on their words with code 2, although the scene has no
    // level manager either. So the arguments are checked before the manager is looked for.
    const Case cases[] = {
        {"level\n", 1},  // the first scene has no level manager
        {"level fly\n", 2},
        {"level start now\n", 2},
        {"level pause -1\n", 2},
        {"level pause fast\n", 2},
        {"level gameover\n", 2},
        {"level gameover maybe\n", 2},
        {"level gameover won soon\n", 2},
    };
    for (const Case& test : cases) {
        Run run = Start(test.script);
        EXPECT_EQ(run.exitCode, test.exitCode) << test.script << run.err;
        EXPECT_NE(run.err.find("line 1"), std::string::npos) << test.script << run.err;
    }
}

// Stars follow the level's coins of the run against the level's own targets
// (60, 120, 180 in level 1): two head shots pay 60, one star; each kill
// scores 10; the win keeps the stars and the best score.
TEST_F(LevelScriptTest, TwoHeadShotKillsWinLevelOnesFirstStarAndABestScoreTheWinKeeps) {
    // "item Level 1" is asked before the win, so it shows the values of the run in progress. The
    // store is dumped after the win and must hold the same star and score: two kills at 10 each
    // make 20.
    Run run = Start(
        "goto Level1\nseconds 1\n"
        "spawn-zombie -1 0 -4\nspawn-zombie 0 0 -4\nframes 2\n"
        "aim Zombie1/Head\nfire\nframes 20\naim Zombie2/Head\nfire\nframes 20\n"
        "item Level 1\nlevel gameover won\nseconds 2\npause\nprefs\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Level 1 Coins 60\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Level 1 StarsWon 1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Level 1 Score 20\n"), std::string::npos) << run.out;
    EXPECT_EQ(PrefAfter(run.out, 0, "P0.L1.SW"), "1") << run.out;
    EXPECT_EQ(PrefAfter(run.out, 0, "P0.L1.HS"), "20") << run.out;
}

}  // namespace
