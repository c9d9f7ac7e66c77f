// A player walking level 1's route by the move keys alone: each checkpoint
// in turn, then the win volume ends the level, and the pause saves it.

#include "script_start_fixture.h"

#include <gtest/gtest.h>

namespace {

class LevelRouteTest : public ScriptStartTest {};

}  // namespace

TEST_F(LevelRouteTest, WalkingTheCheckpointsInOrderThenTheWinVolumeWinsTheLevel) {
    // The waves wait until the last checkpoint, so nothing bites on the long walk.
    Run run = Start(
        "goto Level1\nseconds 1\ncall \"Spawn Points\" PauseSpawning\n"
        "look 90 0\nmove 1 0 4\nlook 0 0\nmove 1 0 1.5\nlevel\n"          // east, then north to checkpoint 1
        "move 1 0 1.5\nlook 270 0\nmove 1 0 7\nlook 180 0\nmove 1 0 1\nlevel\n"  // over to the west: checkpoint 2
        "look 0 0\nmove 1 0 1\nlook 90 0\nmove 1 0 7\nlook 180 0\nmove 1 0 0.5\nlevel\n"  // back east: checkpoint 3
        "call \"Spawn Points\" ResumeSpawning\nseconds 3\n"
        "look 0 0\nmove 1 0 1.5\nlook 270 0\nmove 1 0 4.5\nseconds 1\nlevel\n"  // into the win volume
        "pause\nprefs\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto count = [&](const std::string& line) {
        std::size_t n = 0;
        for (std::size_t at = run.out.find(line); at != std::string::npos; at = run.out.find(line, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("level CheckpointsReached 1\n"), 1u);
    EXPECT_EQ(count("level CheckpointsReached 2\n"), 1u);
    EXPECT_EQ(count("level CheckpointsReached 3\n"), 2u);
    EXPECT_EQ(count("level IsLevelFinished 1\n"), 1u);
    // The win runs the route's clean-up: the waves stop and the zombies go.
    const std::size_t last = run.out.rfind("level ZombiesAlive ");
    ASSERT_NE(last, std::string::npos) << run.out;
    EXPECT_EQ(run.out.compare(last, 21, "level ZombiesAlive 0\n"), 0) << run.out;
    EXPECT_NE(run.out.find("TimesLevelsPlayed\tint\t1\n"), std::string::npos) << run.out;
}
