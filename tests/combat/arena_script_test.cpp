// The arena through the simulator: head shots pay, body shots do not (a
// crawler's low head included), spawned zombies hunt the player, and a
// zombie's debug markers show when asked for.

#include "tests/sim/script_start_fixture.h"

#include <string>

namespace {

class ArenaScriptTest : public ScriptStartTest {
protected:
    Run InArena(const std::string& script) { return Start("frames 5\nload Arena\nframes 60\n" + script + "quit\n"); }
    static bool HasLine(const Run& run, const std::string& line) { return run.out.find(line + "\n") != std::string::npos; }
};

TEST_F(ArenaScriptTest, AHeadShotKillPaysOnceAndABodyShotKillNothing) {
    std::string bodyShots;
    for (int shot = 0; shot < 4; ++shot) bodyShots += "aim Zombie2/Torso\nfire\n";
    Run run = InArena("aim Zombie1/Head\nfire\nhit\nframes 2\nnpcs\nitem Level 1\nitem Player 0\n" + bodyShots +
                      "frames 2\nnpcs\nitem Level 1\nitem Player 0\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("hit Zombie1/Head "), std::string::npos) << run.out;
    EXPECT_TRUE(HasLine(run, "npc Zombie1 alive 0")) << run.out;
    EXPECT_TRUE(HasLine(run, "npc Zombie2 alive 0")) << run.out;
    EXPECT_EQ(run.out.find("Level 1 int HeadShots 2"), std::string::npos) << "the body-shot kill paid";
    // Both reads after the head shot and after the body shots show one head shot's pay.
    for (const char* line : {"Level 1 int HeadShots 1", "Level 1 Coins 30", "Player 0 Coins 30"}) {
        auto first = run.out.find(line);
        ASSERT_NE(first, std::string::npos) << line << "\n" << run.out;
        EXPECT_NE(run.out.find(line, first + 1), std::string::npos) << line;
    }
}

TEST_F(ArenaScriptTest, ACrawlersHeadIsShotWhereItIsDrawnOnTheGround) {
    Run run = InArena("spawn-zombie 3 0 -4 crawler\nframes 30\nnpcs\naim Zombie5/Head\nfire\nhit\nframes 2\nnpcs\n"
                      "item Level 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line : {"npc Crawler1 crawling 1", "npc Zombie5 crawling 1", "npc Zombie1 crawling 0",
                             "npc Zombie5 alive 0", "Level 1 int HeadShots 1"})
        EXPECT_TRUE(HasLine(run, line)) << line << "\n" << run.out;
    EXPECT_NE(run.out.find("hit Zombie5/Head "), std::string::npos) << run.out;
}

TEST_F(ArenaScriptTest, ASpawnedZombieHuntsAndBitesThePlayer) {
    Run run = InArena("spawn-zombie 0 0 -2 enemy2\nseconds 8\nnpcs\nplayer\nspawn-zombie 0 0 0 enemy3\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(HasLine(run, "spawned Zombie5")) << run.out;
    EXPECT_TRUE(HasLine(run, "npc Zombie5 target Player")) << run.out;
    EXPECT_EQ(run.out.find("player health 100.0"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("MODEL must be enemy1, enemy2 or crawler"), std::string::npos) << run.err;
}

TEST_F(ArenaScriptTest, AZombiesDebugMarkersAreDrawnOnceAskedFor) {
    Run run = InArena("frames 2\ngui\nnpcs\ncall Zombie1 ShowDebugGizmos\nframes 2\ngui\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto asked = run.out.find("npc Zombie1 position");  // between the two lists
    ASSERT_NE(asked, std::string::npos) << run.out;
    const std::string before = run.out.substr(0, asked), after = run.out.substr(asked);
    for (const char* marker : {"1.00 0.00 0.00 1.00", "Zombie1 100"}) {
        EXPECT_EQ(before.find(marker), std::string::npos) << marker;
        EXPECT_NE(after.find(marker), std::string::npos) << marker << "\n" << run.out;
    }
}

}  // namespace
