// Scripts that play the firing range through the simulator's player commands.

#include "tests/sim/script_start_fixture.h"

#include <regex>
#include <string>
#include <vector>

namespace {

class KitScriptTest : public ScriptStartTest {
protected:
    // Every value printed as `player FIELD VALUE`, in order.
    static std::vector<std::string> Fields(const std::string& out, const std::string& field) {
        std::vector<std::string> values;
        std::regex line("player " + field + " ([^\n]*)");
        for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
            values.push_back((*it)[1]);
        return values;
    }
    // Every hit-point value in the dumps, in order.
    static std::vector<float> HitPoints(const std::string& out) {
        std::vector<float> values;
        std::regex field("\"hitPoints\": ([-0-9.]+)");
        for (auto it = std::sregex_iterator(out.begin(), out.end(), field); it != std::sregex_iterator(); ++it)
            values.push_back(std::stof((*it)[1]));
        return values;
    }
    // The title page hands over to the main menu in the first frame; the range loads after it.
    Run InRange(const std::string& script) { return Start("frames 1\nload Range\nframes 2\n" + script + "quit\n"); }
};

TEST_F(KitScriptTest, AHeadShotHurtsTheDummyMoreThanABodyShot) {
    Run run = InRange(
        "aim Dummy1/Head\nfire\nhit\ndump Dummy1\n"
        "seconds 1\n"
        "aim Dummy2/Body\nfire\nhit\ndump Dummy2\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("hit Targets/Dummy1/Head "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("hit Targets/Dummy2/Body "), std::string::npos) << run.out;
    std::vector<float> hp = HitPoints(run.out);
    ASSERT_EQ(hp.size(), 2u);
    float headDamage = 100 - hp[0], bodyDamage = 100 - hp[1];
    EXPECT_FLOAT_EQ(headDamage, 2 * bodyDamage);  // the head part doubles the rifle's 36
    EXPECT_FLOAT_EQ(bodyDamage, 36);
}

TEST_F(KitScriptTest, AnEmptyClipFiresNothingUntilTheReloadRefillsItFromTheReserve) {
    Run run = InRange(
        "look 0 -30\n"
        "fire 26\nplayer\n"          // the rifle's whole clip into the floor
        "fire 3\nplayer\n"           // empty: nothing leaves the gun
        "reload\nplayer\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Fields(run.out, "clip"), (std::vector<std::string>{"0", "0", "26"}));
    EXPECT_EQ(Fields(run.out, "ammunition"), (std::vector<std::string>{"90", "90", "64"}));
    EXPECT_EQ(Fields(run.out, "reloading"), (std::vector<std::string>{"0", "0", "0"}));
}

TEST_F(KitScriptTest, AShotDuringTheReloadDoesNothing) {
    Run run = InRange("look 0 -30\nfire 2\nkey r\nfire\nplayer\nseconds 3\nplayer\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Fields(run.out, "clip"), (std::vector<std::string>{"24", "26"}));
    EXPECT_EQ(Fields(run.out, "reloading"), (std::vector<std::string>{"1", "0"}));
}

TEST_F(KitScriptTest, WalkingIntoAWallForTwoSecondsStopsOutsideIt) {
    // The south wall's inner face is at z = -12; the capsule's radius is 0.35.
    Run run = InRange("look 180 0\nmove 1 0 2\nplayer\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> position = Fields(run.out, "position");
    ASSERT_EQ(position.size(), 1u);
    float z = std::stof(position[0].substr(position[0].rfind(' ') + 1));
    EXPECT_GT(z, -12.0f + 0.3f) << position[0];
    EXPECT_LT(z, -11.0f) << position[0];
}

TEST_F(KitScriptTest, JumpingOntoTheCrateAndWalkingOffReportsTheFall) {
    // The crate (top 0.5 m) stands 4 m to the right and 4 m ahead of the start.
    Run run = InRange(
        "look 45 0\nmove 1 0 1.2\n"
        "key space\nmove 1 0 0.45\nplayer\n"  // up and onto the crate
        "move 1 0 1.5\nplayer\n");            // off its far side
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> landings = Fields(run.out, "landings"), landing = Fields(run.out, "landing");
    ASSERT_EQ(landing.size(), 2u);
    EXPECT_LT(std::stoi(landings[0]), std::stoi(landings[1]));
    EXPECT_NEAR(std::stof(landing[1]), 0.5f, 0.1f);  // the crate's height
}

TEST_F(KitScriptTest, HeldKeysWalkThroughTheBindingsStoredBeforeTheStart) {
    Run run = Start(
        "set-pref KitBindings string MoveForward=up;MoveBack=down\n"
        "load Range\nframes 2\n"
        "hold w 0.5\nplayer\n"    // w no longer walks
        "hold up 0.5\nplayer\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> position = Fields(run.out, "position");
    ASSERT_EQ(position.size(), 2u);
    auto z = [](const std::string& text) { return std::stof(text.substr(text.rfind(' ') + 1)); };
    EXPECT_NEAR(z(position[0]), -8, 0.01f);
    EXPECT_GT(z(position[1]), -8 + 1.5f);  // half a second at 4 m/s
}

TEST_F(KitScriptTest, CommandsRefuseBadArguments) {
    for (const char* line : {"look left 0", "look nan 0", "move 2 0 1", "move nan 0 1", "move 1 0 -1", "fire many"}) {
        Run run = InRange(std::string(line) + "\n");
        EXPECT_EQ(run.exitCode, 2) << line;
    }
    Run run = InRange("aim Nowhere/Head\n");
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(KitScriptTest, WithoutAPlayerTheCommandsSaySo) {
    Run run = Start("player\nquit\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("no player"), std::string::npos) << run.err;
}

}  // namespace
