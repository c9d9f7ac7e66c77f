// The arena through the simulator: head shots pay, body shots do not (a
// crawler's low head included), spawned zombies hunt the player, a zombie's
// debug markers show when asked for, and the survivor follows the player
// when used and stays when used again.

#include "tests/sim/script_start_fixture.h"

#include <glm/glm.hpp>

#include <regex>
#include <string>
#include <vector>

namespace {

class ArenaScriptTest : public ScriptStartTest {
protected:
    Run InArena(const std::string& script) { return Start("frames 5\nload Arena\nframes 60\n" + script + "quit\n"); }
    static bool HasLine(const Run& run, const std::string& line) { return run.out.find(line + "\n") != std::string::npos; }
    // Every value of the lines that start with `prefix`, in order.
    static std::vector<std::string> Values(const Run& run, const std::string& prefix) {
        std::vector<std::string> values;
        const std::regex line(prefix + " ([^\n]*)");
        for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), line); it != std::sregex_iterator(); ++it)
            values.push_back((*it)[1]);
        return values;
    }
    static std::vector<glm::vec3> Positions(const Run& run, const std::string& prefix) {
        std::vector<glm::vec3> positions;
        for (const std::string& value : Values(run, prefix + " position")) {
            glm::vec3 at{};
            std::istringstream(value) >> at.x >> at.y >> at.z;
            positions.push_back(at);
        }
        return positions;
    }
    static float Apart(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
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

// The arena's crawler lies 14 m ahead, facing the player, too far to see
// it: a shot at the head it shows is a head shot.
TEST_F(ArenaScriptTest, ACrawlersHeadIsShotWhereItIsDrawnOnTheGround) {
    Run run = InArena("spawn-zombie -4 0 -3 crawler\nnpcs\naim Crawler1/Head\nfire\nhit\nframes 2\nnpcs\nitem Level 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line : {"npc Crawler1 crawling 1", "npc Zombie5 crawling 1", "npc Zombie1 crawling 0",
                             "npc Crawler1 alive 0", "Level 1 int HeadShots 1"})
        EXPECT_TRUE(HasLine(run, line)) << line << "\n" << run.out;
    EXPECT_NE(run.out.find("hit Crawler1/Head "), std::string::npos) << run.out;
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

TEST_F(ArenaScriptTest, TheSurvivorFollowsThePlayerWhenUsedAndStaysWhenUsedAgain) {
    // The zombies go first, before they come close, so nothing draws the
    // survivor into a fight: rounds of one aimed shot each with the gun
    // ready, at the head and then the body, for the ones that run.
    std::string clear;
    for (int round = 0; round < 8; ++round)
        for (int zombie = 1; zombie <= 4; ++zombie)
            clear += "frames 12\naim Zombie" + std::to_string(zombie) + (round % 2 ? "/Torso" : "/Head") + "\nfire\n";
    const std::string use = "aim Survivor/Torso\nkey f\nframes 30\nnpcs\n";  // the kit's use key
    Run run = Start("frames 5\nload Arena\nframes 5\n" + clear + "frames 30\nnpcs\naim Survivor/Torso\nmove 1 0 0.45\n" + use +
                    "look 180 0\nmove 1 0 2\nseconds 4\nnpcs\nplayer\n"  // walks away: it follows
                    "look 0 0\nmove 1 0 0.5\n" + use +                     // back to it: it stays
                    "look 90 0\nmove 1 0 2\nseconds 3\nnpcs\nplayer\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (int zombie = 1; zombie <= 4; ++zombie) EXPECT_TRUE(HasLine(run, "npc Zombie" + std::to_string(zombie) + " alive 0"));
    EXPECT_EQ(Values(run, "npc Survivor following"), (std::vector<std::string>{"0", "1", "1", "0", "0"})) << run.out;
    const std::vector<glm::vec3> survivor = Positions(run, "npc Survivor"), player = Positions(run, "player");
    ASSERT_EQ(survivor.size(), 5u);
    ASSERT_EQ(player.size(), 2u);
    EXPECT_GT(Apart(survivor[1], survivor[2]), 4) << "it did not come along";
    EXPECT_LT(Apart(survivor[2], player[0]), 3) << "it fell behind";
    EXPECT_LT(Apart(survivor[3], survivor[4]), 0.3f) << "it did not stay where it was told";
    EXPECT_GT(Apart(survivor[4], player[1]), 6);
    EXPECT_EQ(Values(run, "npc Survivor alive"), std::vector<std::string>(5, "1"));
}

}  // namespace
