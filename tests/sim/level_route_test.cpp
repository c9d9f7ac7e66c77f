// A player walking level 1's route by the move keys alone: each checkpoint
// in turn, the arrow leading on to the next, then the win volume ends the
// level, and the pause saves it.

#include "script_start_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class LevelRouteTest : public ScriptStartTest {};

}  // namespace

TEST_F(LevelRouteTest, WalkingTheCheckpointsInOrderThenTheWinVolumeWinsTheLevel) {
    // The route's clean-up holds the waves and clears the field (the first
    // zombie too) until the last checkpoint, so nothing bites on the long walk.
    Run run = Start(
        "goto Level1\nseconds 1\ncall Checkpoints GameWon\nlevel\n"
        "look 90 0\nmove 1 0 4\nlook 0 0\nmove 1 0 1.5\nlevel\n"          // east, then north to checkpoint 1
        "move 1 0 1.5\nlook 270 0\nmove 1 0 7\nlook 180 0\nmove 1 0 1\nlevel\n"  // over to the west: checkpoint 2
        "look 0 0\nmove 1 0 1\nlook 90 0\nmove 1 0 7\nlook 180 0\nmove 1 0 0.5\nlevel\n"  // back east: checkpoint 3
        "call \"Spawn Points\" ResumeSpawning\nseconds 3\n"
        "look 0 0\nmove 1 0 1.5\nlook 270 0\nmove 1 0 4.5\nseconds 1\nlevel\n"  // into the win volume
        "pause\nprefs\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto count = [&](const std::string& line) { return CountOf(run.out, line); };
    EXPECT_EQ(count("level CheckpointsReached 1\n"), 1u);
    EXPECT_EQ(count("level CheckpointsReached 2\n"), 1u);
    EXPECT_EQ(count("level CheckpointsReached 3\n"), 2u);
    // The arrow leads to each checkpoint in turn, and nowhere once the route is done.
    std::vector<std::string> arrow;
    const std::string field = "level ArrowTarget ";
    for (std::size_t at = run.out.find(field); at != std::string::npos; at = run.out.find(field, at + 1))
        arrow.push_back(run.out.substr(at + field.size(), run.out.find('\n', at) - at - field.size()));
    EXPECT_EQ(arrow, (std::vector<std::string>{"Checkpoint1", "Checkpoint2", "Checkpoint3", "none", "none"})) << run.out;
    EXPECT_EQ(count("level IsLevelFinished 1\n"), 1u);
    // The win runs the route's clean-up: the waves stop and the zombies go.
    const std::size_t last = run.out.rfind("level ZombiesAlive ");
    ASSERT_NE(last, std::string::npos) << run.out;
    EXPECT_EQ(run.out.compare(last, 21, "level ZombiesAlive 0\n"), 0) << run.out;
    EXPECT_NE(run.out.find("TimesLevelsPlayed\tint\t1\n"), std::string::npos) << run.out;
}

// A level opens on its threat: the player starts facing a spawn point in
// sight, and the first zombie comes from there at once.
TEST_F(LevelRouteTest, ALevelOpensWithItsFirstZombieInView) {
    for (const char* level : {"Level1", "Level6"}) {
        Run run = Start(std::string("goto ") + level + "\nseconds 2\nnpcs\nplayer\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        float zombieX = 0, zombieZ = 0, playerX = 0, playerZ = 0, yaw = 0;
        const std::size_t zombie = run.out.find("npc Zombie1 position ");
        const std::size_t player = run.out.find("player position ");
        const std::size_t turn = run.out.find("player yaw ");
        ASSERT_TRUE(zombie != std::string::npos && player != std::string::npos && turn != std::string::npos) << run.out;
        std::sscanf(run.out.c_str() + zombie, "npc Zombie1 position %f %*f %f", &zombieX, &zombieZ);
        std::sscanf(run.out.c_str() + player, "player position %f %*f %f", &playerX, &playerZ);
        std::sscanf(run.out.c_str() + turn, "player yaw %f", &yaw);
        const float bearing = std::atan2(zombieX - playerX, zombieZ - playerZ) * 57.29578f;
        const float off = std::remainder(bearing - yaw, 360.0f);
        EXPECT_LT(std::abs(off), 30.0f) << level << ": the first zombie is " << off << " degrees off the view";
    }
}
