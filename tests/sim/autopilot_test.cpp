// The autopilot plays a level through the player's inputs alone: it wins
// level 1, says so in one line, plays a seed the same way every time, walks
// (never jumps) from place to place and reloads behind cover.

#include "apps/sim/simulator.h"
#include "combat/zombies/zombie_body.h"
#include "platform/camera.h"
#include "platform/engine/game_object.h"
#include "platform/data_dir.h"
#include "platform/engine/transform.h"
#include "platform/kit/kit_npc.h"
#include "platform/kit/kit_npc_registry.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_walker.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"
#include "platform/physics.h"
#include "platform/prefs.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::regex kLine(R"(autopilot (\d+) (won|lost|restarted) seconds \d+\.\d headshots \d+ coins \d+ health \d+\n)");

class AutopilotTest : public ::testing::Test {
protected:
    ~AutopilotTest() override {
        Engine::Prefs::Close();
        Engine::DataDir::SetPath({});
    }

    SimOptions Options(std::uint64_t seed) const {
        SimOptions options;
        options.dataDir = _data.Path().string();
        options.seed = seed;
        return options;
    }

    // Stores the level the next start plays, as the level menu does.
    void SelectLevel(int number) {
        Simulator simulator(Options(1));
        std::istringstream in("set-pref P0.SelectedLevel int " + std::to_string(number) + "\nsave\nquit\n");
        std::ostringstream ignored;
        ASSERT_EQ(simulator.RunScript(in, ignored, ignored), 0);
    }

    // What a script printed, with its exit code ahead of it.
    std::string Run(const std::string& script, std::uint64_t seed = 1) {
        Simulator simulator(Options(seed));
        std::istringstream in(script);
        std::ostringstream out, err;
        const int exitCode = simulator.RunScript(in, out, err);
        return std::to_string(exitCode) + " " + out.str() + err.str();
    }
    std::string Play(int level, std::uint64_t seed) {
        return Run("goto Level" + std::to_string(level) + "\nautopilot play 300\nquit\n", seed);
    }

    TempDir _data;
};

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(AutopilotTest, WinsLevelOneAndPrintsOneLine) {
    const std::string run = Play(1, 1);
    std::smatch line;
    ASSERT_TRUE(std::regex_search(run, line, kLine)) << run;
    EXPECT_EQ(run.rfind("0 ", 0), 0u) << run;
    EXPECT_EQ(line[1], "1");
    EXPECT_EQ(line[2], "won");
    EXPECT_EQ(Count(run, "autopilot "), 1u) << run;
}

TEST_F(AutopilotTest, PlaysASeedTheSameWayEveryTime) {
    SelectLevel(3);
    const std::string first = Play(3, 7);
    ASSERT_TRUE(std::regex_search(first, kLine)) << first;
    EXPECT_EQ(Play(3, 7), first);
}

// Over every half second the player covers no more ground than its walker
// can run (a zombie's shove may add a little within one frame).
TEST_F(AutopilotTest, WalksAndNeverJumpsFromPlaceToPlace) {
    SelectLevel(3);
    Simulator simulator(Options(2));
    std::istringstream in("goto Level3\nframes 30\nautopilot on\n");
    std::ostringstream out, err;
    ASSERT_EQ(simulator.RunScript(in, out, err), 0) << err.str();
    const Kit::KitPlayer* player = Kit::KitPlayer::Current();
    ASSERT_NE(player, nullptr);
    const auto* walker = player->GetComponent<Kit::KitWalker>();
    ASSERT_NE(walker, nullptr);
    constexpr int kWindow = 30;
    const float most = walker->sprintSpeed * simulator.Dt() * kWindow * 1.1f;
    std::vector<Engine::Vec3> track{player->GetTransform().Position()};
    for (int frame = 0; frame < 60 * 20 && simulator.GetAutopilot().LevelEnds() == 0; ++frame) {
        simulator.StepFrames(1);
        if (Kit::KitPlayer::Current() != player) break;  // the level started over: another player
        track.push_back(player->GetTransform().Position());
        if (track.size() <= kWindow) continue;
        const Engine::Vec3 from = track[track.size() - 1 - kWindow], to = track.back();
        ASSERT_LE(std::hypot(to.x - from.x, to.z - from.z), most) << "frame " << frame;
    }
    const Engine::Vec3 start = track.front(), end = track.back();
    EXPECT_GT(std::hypot(end.x - start.x, end.z - start.z), 10.0f);
}

TEST_F(AutopilotTest, TheOptionPlaysTheFirstSceneToItsEnd) {
    const std::string command = std::string(ZS_SIM_BINARY) + " --autopilot --scene Level1 --seed 3 --data-dir " +
                                _data.Path().string() + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_TRUE(std::regex_match(out, kLine)) << out;
}

TEST_F(AutopilotTest, TheCommandRefusesWhatItCannotDo) {
    struct Case {
        const char* script;
        const char* starts;  // exit code and what it says
    };
    const Case cases[] = {
        {"autopilot sideways\n", "2 zombie-sim: line 1 (autopilot sideways): usage: autopilot on|off|play [SECONDS]"},
        {"autopilot on off\n", "2 zombie-sim: line 1 (autopilot on off): usage: autopilot on|off|play [SECONDS]"},
        {"autopilot play soon\n", "2 zombie-sim: line 1 (autopilot play soon): SECONDS must be a number >= 0"},
        // The title page has no level to end.
        {"autopilot play 1\n", "1 zombie-sim: line 1 (autopilot play 1): no level ended within 1 s"},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.script).rfind(c.starts, 0), 0u) << Run(c.script);
}

// Whether the level (walls, low cover, crates) hides every living zombie's
// head from the player's eyes, checked with a line of sight as a player
// would see it.
bool LevelHidesTheZombies(const Engine::Vec3& eye) {
    for (const Kit::KitNpc* npc : Kit::KitNpcRegistry::Instance()->Npcs()) {
        const auto* body = npc->GetComponentInChildren<ZombieBody>();
        const Engine::GameObject* head = body ? body->Part(ZombieBody::Head) : nullptr;
        EXPECT_NE(head, nullptr) << npc->GetGameObject().Name() << " has no head";
        if (!head) continue;
        if (!Engine::Physics::Linecast(eye, head->GetTransform().Position(),
                                       Engine::Layers::MaskOf(Engine::Layers::WorldCollision),
                                       Engine::QueryTriggers::Ignore))
            return false;
    }
    return true;
}

// By the north-west corner of level 3's hall, with an empty clip and two
// zombies in plain view coming from the east, the autopilot goes where the
// level stands between it and them before its reload ends.
TEST_F(AutopilotTest, ReloadsWithTheLevelBetweenItAndTheZombiesItSaw) {
    SelectLevel(3);
    Simulator simulator(Options(1));
    std::ostringstream out, err;
    {
        // The route's clean-up holds the waves and clears the field.
        std::istringstream in("goto Level3\nseconds 1\ncall Checkpoints GameWon\nframes 2\n");
        ASSERT_EQ(simulator.RunScript(in, out, err), 0) << err.str();
    }
    Kit::KitPlayer* player = Kit::KitPlayer::Current();
    ASSERT_NE(player, nullptr);
    player->GetComponent<Kit::KitWalker>()->Teleport({-9, 0.02f, 6});
    {
        std::istringstream in("look 90 0\nspawn-zombie 19 0 8 enemy1\nspawn-zombie 21 0 6 enemy2\nframes 2\n");
        ASSERT_EQ(simulator.RunScript(in, out, err), 0) << err.str();
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    ASSERT_FALSE(LevelHidesTheZombies(camera->GetTransform().Position())) << "the zombies start in view";
    Kit::KitWeapon* gun = player->Weapons()->CurrentWeapon();
    gun->bulletsLeft = 0;
    ASSERT_GT(gun->ammo, 0);

    simulator.GetAutopilot().SetOn(true);
    bool reloaded = false;
    for (int frame = 0; frame < 60 * 15 && !reloaded; ++frame) {
        const bool wasReloading = gun->reloading;
        simulator.StepFrames(1);
        reloaded = wasReloading && !gun->reloading;
    }
    ASSERT_TRUE(reloaded) << "no reload ended within 15 s";
    EXPECT_GT(gun->bulletsLeft, 0);
    EXPECT_EQ(Kit::KitNpcRegistry::Instance()->Npcs().size(), 2u) << "both zombies still coming";
    EXPECT_TRUE(LevelHidesTheZombies(camera->GetTransform().Position()));
    EXPECT_FALSE(player->IsDead());
}
