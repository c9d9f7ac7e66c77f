// What a level takes from the game when its map is built: the gun chosen on
// the gun screen (its numbers and its shape), and the pace of its zombies
// from the level's settings.

#include "script_start_fixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

class LevelSetupTest : public ScriptStartTest {};

}  // namespace

TEST_F(LevelSetupTest, ThePlayerHoldsTheGunChosenOnTheGunScreenIfOwnedInItsShape) {
    // The carousel selects locked guns as well; a locked one is not carried.
    struct Case {
        const char* owned;
        const char* carried;
        const char* model;  // the shape the gun in hand takes
    } cases[] = {
        {"set-pref P0.C3.IsU int 1\n", "冲锋枪", "SubmachineGun"},  // the chosen gun, owned
        {"set-pref P0.C2.IsU int 1\n", "霰弹枪", "Shotgun"},  // locked: the last owned gun before it
        {"", "手枪", "Pistol"},                                  // locked: only the first gun is owned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carried);
        const std::string locked = "set-pref P0.C2.IsU int 0\nset-pref P0.C3.IsU int 0\n";
        ASSERT_EQ(Start("set-pref P0.SelectedCharacter int 3\n" + locked + c.owned + "save\nquit\n").exitCode, 0);
        Run run = Start("item Character 3\ngoto Level1\nseconds 1\nplayer\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("Character 3 Selected 1\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(std::string("player weapon ") + c.carried + "\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(std::string("player model ") + c.model + "\n"), std::string::npos) << run.out;
    }
}

TEST_F(LevelSetupTest, ZombiesRunAtTheLevelsPace) {
    ASSERT_EQ(Start("set-pref P0.SelectedLevel int 4\nsave\nquit\n").exitCode, 0);
    Run run = Start("item Level 4\ngoto Level4\nseconds 8\ndump Zombie1\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::smatch pace, runSpeed;
    ASSERT_TRUE(std::regex_search(run.out, pace, std::regex("Level 4 float ZombieSpeed ([0-9.]+)\n"))) << run.out;
    ASSERT_TRUE(std::regex_search(run.out, runSpeed, std::regex("\"runSpeed\": ([0-9.]+)"))) << run.out;
    EXPECT_NEAR(std::stof(runSpeed[1]), std::stof(pace[1]), 1e-4f);
}
