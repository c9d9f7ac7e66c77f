// The "Horde" scene driven through the simulator: the waves' NPCs can be
// aimed at by their numbered names and shot down.

#include "tests/sim/script_start_fixture.h"

#include <string>

namespace {

class HordeScriptTest : public ScriptStartTest {};

TEST_F(HordeScriptTest, ASpawnedZombieTakenInTheHeadFallsAndIsRemoved) {
    Run run = Start(
        "load Horde\nseconds 6\n"
        "aim Zombie1/Head\nfire\nhit\n"
        "seconds 0.5\ndump Zombie1\n"
        "seconds 8\ndump Zombie1\n");
    EXPECT_NE(run.out.find("hit Zombie1/Head "), std::string::npos) << run.out << run.err;
    EXPECT_NE(run.out.find("\"hitPoints\": 0.0"), std::string::npos) << "one head shot kills it";
    // Its body stays 4 s, sinks for 2, then is gone: the last dump fails the run.
    EXPECT_NE(run.err.find("line 9 (dump Zombie1): no object named 'Zombie1'"), std::string::npos) << run.err;
    EXPECT_EQ(run.exitCode, 1);
}

}  // namespace
