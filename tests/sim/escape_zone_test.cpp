// Level 1's escape zone in a script: a zombie shot dead at its edge falls in
// and is not counted; living zombies that walk in after the player start the
// level over once there are as many as the zone allows, with no game-over
// screen.

#include "script_start_fixture.h"

#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EscapeZoneTest : public ScriptStartTest {
protected:
    // Each `level` print of the run, from its first line on.
    static std::vector<std::string> LevelStates(const std::string& out) {
        std::vector<std::string> states;
        const std::string first = "level IsLevelStarted ";
        for (std::size_t at = out.find(first); at != std::string::npos; at = out.find(first, at + 1))
            states.push_back(out.substr(at, out.find("level TimeScale", at) - at));
        return states;
    }
    static std::string Field(const std::string& state, const std::string& field) {
        const std::size_t at = state.find("level " + field + ' ');
        if (at == std::string::npos) return "missing";
        const std::size_t value = at + field.size() + 7;
        return state.substr(value, state.find('\n', value) - value);
    }
    // The north (z) coordinate of the first object named `part` in a dump.
    static float NorthOf(const std::string& dump, const std::string& part) {
        const std::size_t named = dump.find("\"name\": \"" + part + "\"");
        const std::size_t position = dump.find("\"position\": [", named);
        if (named == std::string::npos || position == std::string::npos) return -1000;
        std::size_t at = position + 13;
        for (int comma = 0; comma < 2; ++comma) at = dump.find(',', at) + 1;
        return std::stof(dump.substr(at));
    }
};

}  // namespace

TEST_F(EscapeZoneTest, ADeadZombieFallingInIsNotCountedAndThreeLivingOnesRestartTheLevel) {
    // The zone covers x -18..-14, z 5..9 (the map's top-left corner); its
    // theme lets 3 living zombies in. The route's clean-up holds the waves
    // and clears the field, so only the script's zombies come.
    LogCapture log;
    Run run = Start(
        "goto Level1\nseconds 1\ncall Checkpoints GameWon\n"
        "look 270 0\nmove 1 0 3\nlook 0 0\nmove 1 0 2.2\n"  // just south-east of the zone
        "spawn-zombie -14.5 0 4.5 enemy1\nframes 2\naim Zombie1/Head\nfire\n"  // shot back over the edge
        "seconds 3\nlevel\ndump Zombie1\n"
        "look 270 0\nmove 1 0 1\nlook 0 0\nmove 1 0 2.5\n"  // into the zone's far corner
        "spawn-zombie -9 0 7 enemy1\nspawn-zombie -9 0 4 enemy2\nspawn-zombie -11 0 1 enemy1\n"
        "seconds 4\nlevel\n"
        "seconds 3\nlevel\nplayer\npause\nprefs\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> states = LevelStates(run.out);
    ASSERT_EQ(states.size(), 3u) << run.out;

    EXPECT_GT(NorthOf(run.out, "Head"), 5) << "the dead zombie's head lies inside the zone";
    EXPECT_EQ(Field(states[0], "ZombiesEscaped"), "0");

    EXPECT_EQ(Field(states[1], "ZombiesEscaped"), "3");
    EXPECT_TRUE(log.Mentions("GameOver"));
    EXPECT_EQ(Field(states[1], "IsLevelFinished"), "0") << "a restart, not a game over";

    // Level 1 again from its start: a fresh clock, route and zone.
    EXPECT_LT(std::stof(Field(states[2], "SecondsRunning")), 3.0f);
    EXPECT_EQ(Field(states[2], "IsLevelFinished"), "0");
    EXPECT_EQ(Field(states[2], "CheckpointsReached"), "0");
    EXPECT_EQ(Field(states[2], "ZombiesEscaped"), "0");
    EXPECT_NE(run.out.find("player position -1.00 0.02 -8.00\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("TimesLevelsPlayed\tint\t1"), std::string::npos) << "no level was played to its end";
}
