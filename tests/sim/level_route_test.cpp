// A player walking level 1's route by the move keys alone: each checkpoint
// in turn, the arrow leading on to the next, then the win volume ends the
// level, and the pause saves it.

#include "script_start_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LevelRouteTest : public ScriptStartTest {};

}  // namespace

TEST_F(LevelRouteTest, WalkingTheCheckpointsInOrderThenTheWinVolumeWinsTheLevel) {
    Run run = Start(
        "goto Level1\nseconds 1\nlevel\n"
        "move 1 0 1.2\nlevel\n"                                   // north to checkpoint 1
        "look 90 0\nmove 1 0 0.5\nlook 0 0\nmove 1 0 1.8\n"       // round the crate
        "look 270 0\nmove 1 0 1\nlevel\n"                         // west to checkpoint 2
        "look 0 0\nmove 1 0 1\nlook 90 0\nmove 1 0 0.5\nseconds 1\nlevel\n"  // into the win volume
        "pause\nprefs\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto count = [&](const std::string& line) {
        std::size_t n = 0;
        for (std::size_t at = run.out.find(line); at != std::string::npos; at = run.out.find(line, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("level CheckpointsReached 1\n"), 1u);
    EXPECT_EQ(count("level CheckpointsReached 2\n"), 2u);
    // The arrow leads to each checkpoint in turn, and nowhere once the route is done.
    std::vector<std::string> arrow;
    const std::string field = "level ArrowTarget ";
    for (std::size_t at = run.out.find(field); at != std::string::npos; at = run.out.find(field, at + 1))
        arrow.push_back(run.out.substr(at + field.size(), run.out.find('\n', at) - at - field.size()));
    EXPECT_EQ(arrow, (std::vector<std::string>{"Checkpoint1", "Checkpoint2", "none", "none"})) << run.out;
    EXPECT_EQ(count("level IsLevelFinished 1\n"), 1u);
    // The win runs the route's clean-up: the waves stop and the zombies go.
    const std::size_t last = run.out.rfind("level ZombiesAlive ");
    ASSERT_NE(last, std::string::npos) << run.out;
    EXPECT_EQ(run.out.compare(last, 21, "level ZombiesAlive 0\n"), 0) << run.out;
    EXPECT_NE(run.out.find("TimesLevelsPlayed\tint\t1\n"), std::string::npos) << run.out;
}
