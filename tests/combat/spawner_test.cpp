// The stand-alone spawner in its five modes, over the shared unit pool.

#include "combat/spawner/random_mover.h"
#include "combat/spawner/spawn_ai.h"
#include "combat/spawner/spawner.h"

#include "platform/engine.h"
#include "platform/resources.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Engine;

namespace {

constexpr float kFrame = 0.1f;

class SpawnerTest : public ::testing::Test {
protected:
    SpawnerTest() {
        std::filesystem::create_directories(content / "Resources" / "Units");
        // The stream is a temporary, destroyed at the end of this statement, so the template is
        // fully written before anything loads it.
        std::ofstream(content / "Resources" / "Units" / "Walker.json")
            << R"({"name": "Walker", "components": [{"type": "SpawnAI"}]})";
        Resources::SetContentDir(content.Path());
    }
    // Runs before the members are destroyed, so the content directory is no longer set to the
    // temporary path when content goes away.
    ~SpawnerTest() override { Resources::SetContentDir({}); }

    // A spawner of the walker template, set up before it wakes as a scene file would.
    Spawner& Make(Spawner::SpawnModes mode, int totalUnits, int totalWaves = 5, bool withUnit = true) {
        GameObject* object = GameObject::Create("Spawner");
        // Held inactive while the fields are filled in; waking it first would let it start with
        // default settings.
        object->SetActive(false);
        object->GetTransform().SetPosition({5, 2, 5});
        auto* spawner = object->AddComponent<Spawner>();
        spawner->spawnType = mode;
        spawner->totalUnits = totalUnits;
        spawner->totalWaves = totalWaves;
        spawner->SpawnRadius = 3;
        if (withUnit) spawner->unitList[0].SetPath("Units/Walker");
        object->SetActive(true);
        return *spawner;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.Step(kFrame);
    }
    // Searches afresh on each call, so a result reflects the units present at that moment.
    static std::vector<SpawnAI*> Units() { return FindObjectsOfType<SpawnAI>(); }
    static void RemoveAll() {
        // The loop walks a vector gathered beforehand, so removing units doesn't disturb the
        // iteration.
        for (SpawnAI* unit : Units()) unit->Remove();
    }

    // Declared before world, so it is destroyed after it: the directory outlasts the objects
    // loaded from it.
    TempDir content;
    World world;
};

}  // namespace

TEST_F(SpawnerTest, NormalKeepsThePopulationToppedUpAtTheSpawnersHeight) {
    Spawner& spawner = Make(Spawner::SpawnModes::Normal, 4);
    Run(5);
    ASSERT_EQ(Units().size(), 4u);
    for (SpawnAI* unit : Units()) {
        EXPECT_FLOAT_EQ(unit->GetGameObject().GetTransform().Position().y, 2);
        EXPECT_EQ(unit->mOwner.Get(), &spawner);
    }
    Units().front()->Remove();
    Run(1);
    EXPECT_EQ(Units().size(), 4u);
    // Four to fill the population plus one replacement: the total counts spawns, not living units.
    EXPECT_EQ(spawner.totalSpawnedUnits, 5);
}

TEST_F(SpawnerTest, OnceStopsAfterItsTotalEvenWhenUnitsAreRemoved) {
    Spawner& spawner = Make(Spawner::SpawnModes::Once, 10);
    for (int i = 0; i < 20; ++i) {
        Run(0.5f);
        // Clearing the field every half second keeps the living count from being what stops the
        // spawner; only the running total of 10 can.
        RemoveAll();
    }
    EXPECT_EQ(spawner.totalSpawnedUnits, 10);
    EXPECT_FALSE(spawner.spawn);
}

TEST_F(SpawnerTest, WaveSendsTheNextWaveOnlyWhenTheLastIsGone) {
    Spawner& spawner = Make(Spawner::SpawnModes::Wave, 3, 1);
    Run(5);
    EXPECT_EQ(spawner.totalSpawnedUnits, 3);  // the first wave waits to be cleared
    Units()[0]->Remove();
    // Asks for the list again, so index 0 is now another unit. One of three is left, which must
    // hold back the next wave.
    Units()[0]->Remove();
    Run(3);
    EXPECT_EQ(spawner.totalSpawnedUnits, 3);
    RemoveAll();
    Run(5);
    EXPECT_EQ(spawner.totalSpawnedUnits, 6);
    RemoveAll();
    Run(5);
    EXPECT_EQ(spawner.totalSpawnedUnits, 6);  // totalWaves 1: waves 0 and 1
    EXPECT_FALSE(spawner.spawn);
}

TEST_F(SpawnerTest, TimedWaveFollowsTheTimerWhetherOrNotUnitsLive) {
    Spawner& spawner = Make(Spawner::SpawnModes::TimedWave, 2);  // waveTimer 30, totalWaves 5
    Run(2);
    EXPECT_EQ(spawner.totalSpawnedUnits, 2);  // the first wave at once
    // 27 s in all, still short of the 30 s timer.
    Run(25);
    EXPECT_EQ(spawner.totalSpawnedUnits, 2);
    Run(10);
    EXPECT_EQ(spawner.totalSpawnedUnits, 4);  // 30 s after the first finished
    Run(200);
    // Waves 0 to 5 with 2 units each make 12, though no unit was ever removed.
    EXPECT_EQ(spawner.totalSpawnedUnits, 12);  // six waves in all
    EXPECT_FALSE(spawner.spawn);
}

TEST_F(SpawnerTest, TimeSplitWaveWaitsForTheClearThenTheTimer) {
    Spawner& spawner = Make(Spawner::SpawnModes::TimeSplitWave, 2);
    spawner.waveTimer = 5;
    // Twice the wave timer, yet no second wave comes, because the timer doesn't count while units
    // live.
    Run(10);
    EXPECT_EQ(spawner.totalSpawnedUnits, 2);
    RemoveAll();
    // 3 s of the 5 s countdown that began with the clear; the 4 s further down carry it past the
    // end.
    Run(3);
    EXPECT_EQ(spawner.totalSpawnedUnits, 2);
    EXPECT_GT(spawner.TimeTillWave(), 0);
    Run(4);
    EXPECT_EQ(spawner.totalSpawnedUnits, 4);
}

TEST_F(SpawnerTest, AMissingTemplateLogsOnceAndStops) {
    LogCapture log;
    Spawner& spawner = Make(Spawner::SpawnModes::Normal, 3, 5, false);
    Run(3);
    // Comparing the whole list over 30 frames shows that the error isn't repeated every frame.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Error trying to spawn unit of level Easy on spawner 0 - No unit set"}));
    EXPECT_FALSE(spawner.spawn);
}

TEST_F(SpawnerTest, SwitchingByIdActsOnlyOnTheMatchingSpawner) {
    // The population must still be below 50 at the last check, or a full field would stop the
    // count from growing after the spawner is enabled again.
    Spawner& spawner = Make(Spawner::SpawnModes::Normal, 50);
    spawner.spawnID = 7;
    Run(1);
    spawner.DisableSpawner(3);
    EXPECT_TRUE(spawner.spawn);
    spawner.DisableSpawner(7);
    // Read after the disable, so spawns from the first second don't blur the comparison.
    const int spawned = spawner.totalSpawnedUnits;
    Run(2);
    EXPECT_EQ(spawner.totalSpawnedUnits, spawned);
    spawner.EnableSpawner(7);
    Run(2);
    EXPECT_GT(spawner.totalSpawnedUnits, spawned);
}

TEST_F(SpawnerTest, RandomMoversRemoveThemselvesAfterTheirKillTime) {
    std::ofstream(content / "Resources" / "Units" / "Mover.json")
        << R"({"name": "Mover", "components": [{"type": "SpawnAI"}, {"type": "RandomMover"}]})";
    Spawner& spawner = Make(Spawner::SpawnModes::Once, 3, 5, false);
    // Set after the spawner woke but before the first step, in time for its first spawn.
    spawner.unitList[0].SetPath("Units/Mover");
    Run(2);
    EXPECT_EQ(spawner.numberOfUnits, 3);
    // All three were out within the first 2 s, so 11 s more outlasts even a 10 s kill time.
    Run(11);  // kill times lie within 1..10 s
    // numberOfUnits follows removals, unlike totalSpawnedUnits; the next check confirms that the
    // objects themselves are gone too.
    EXPECT_EQ(spawner.numberOfUnits, 0);
    EXPECT_TRUE(Units().empty());
}
