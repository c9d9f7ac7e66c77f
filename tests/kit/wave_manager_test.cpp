// Waves of the kit's target NPCs on a real navigation mesh: loads, per-type
// counts, kills, pausing, hidden spawn points and the HUD text.

#include "npc_fixture.h"
#include "platform/engine/application.h"
#include "platform/gui.h"
#include "platform/kit/kit_hud.h"
#include "platform/kit/kit_npc_spawner.h"
#include "platform/kit/kit_wave_manager.h"
#include "platform/prefs.h"
#include "presentation/localisation/localise_text.h"

#include <algorithm>

using namespace NpcTest;
using Keelwork::Localisation::LocaliseText;

namespace {

class Waves : public NpcWorld {
protected:
    void SetUp() override {
        NpcWorld::SetUp();
        // The waves hunt the player; these tests are about the waves, so it outlives every bite.
        player->maxHitPoints = player->hitPoints = 1e6f;
        zombie = NpcOriginal("Zombie");
        runner = NpcOriginal("Runner");
    }

    KitWaveManager* Manager(std::vector<KitWave> waves) {
        GameObject* object = GameObject::Create("Waves");
        object->GetTransform().SetPosition({0, 0, 10});
        auto* manager = object->AddComponent<KitWaveManager>();
        manager->npcTypes = {zombie, runner};
        manager->waves = std::move(waves);
        manager->warmUpTime = 1;
        manager->timeBetweenWaves = 1;
        manager->spawnInterval = 0.2f;
        return manager;
    }

    static GameObject* Point(const char* name, Vec3 at) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        return object;
    }
    static void StayWhereTheyAppear(KitWaveManager& manager) {
        auto* spawner = manager.GetComponent<KitNpcSpawner>();
        spawner->huntPlayer = false;
        spawner->attackRange = 0.5f;
    }

    // Spawned NPCs still alive, of one original's name ("" for all).
    std::vector<KitTargetNpc*> Alive(const std::string& name = "") {
        std::vector<KitTargetNpc*> alive;
        for (KitTargetNpc* npc : FindObjectsOfType<KitTargetNpc>())
            if (npc->spawned && !npc->Dead() && (name.empty() || npc->Name().starts_with(name))) alive.push_back(npc);
        return alive;
    }

    static void Kill(KitTargetNpc& npc) {
        npc.GetComponent<KitTargetNpcBody>()->ApplyDamage(500, {0, 0, 1}, {0, 0, 0}, nullptr, true, false, nullptr, 0);
    }

    // Runs for `seconds`, killing one NPC each `killEvery` seconds (0: none),
    // and answers the most alive at once.
    std::size_t RunKilling(float seconds, float killEvery, const std::string& name = "") {
        std::size_t most = 0;
        float sinceKill = 0;
        for (float t = 0; t < seconds; t += kFrame) {
            world.Step(kFrame);
            most = std::max(most, Alive(name).size());
            sinceKill += kFrame;
            if (killEvery > 0 && sinceKill >= killEvery && !Alive().empty()) {
                Kill(*Alive().front());
                sinceKill = 0;
            }
        }
        return most;
    }

    GameObject* zombie = nullptr;
    GameObject* runner = nullptr;
};

TEST_F(Waves, AWaveKeepsToItsLoadAndEndsWhenAllItsNpcsAreKilled) {
    KitWaveManager* manager = Manager({KitWave{{5}, {2}}, KitWave{{1}, {1}}});
    Run(0.9f);
    EXPECT_EQ(manager->State(), KitWaveManager::StateType::WarmingUp);
    EXPECT_TRUE(Alive().empty());

    EXPECT_EQ(RunKilling(4, 0), 2u) << "the load of 2 was not kept";
    EXPECT_EQ(manager->SentThisWave(0), 2);
    EXPECT_EQ(manager->State(), KitWaveManager::StateType::Sending);

    std::size_t most = 0;
    while (manager->State() == KitWaveManager::StateType::Sending && Time::Now() < 20)
        most = std::max(most, RunKilling(0.25f, 0.2f));
    EXPECT_LE(most, 2u);
    EXPECT_EQ(manager->State(), KitWaveManager::StateType::Resting) << "all five killed: a rest before the next wave";
    EXPECT_EQ(manager->TotalKills(), 5);
    Run(1.1f);
    EXPECT_EQ(manager->CurrentWave(), 1);

    RunKilling(4, 0.5f);
    EXPECT_EQ(manager->State(), KitWaveManager::StateType::Done);
    EXPECT_EQ(manager->TotalKills(), 6);
    EXPECT_EQ(manager->KillsThisWave(), 1);
}

TEST_F(Waves, EachTypeSendsItsOwnCountUnderItsOwnLoad) {
    KitWaveManager* manager = Manager({KitWave{{3, 2}, {1, 2}}});
    Run(1);
    std::size_t mostZombies = RunKilling(3, 0, "Zombie");
    EXPECT_EQ(mostZombies, 1u);
    EXPECT_EQ(Alive("Runner").size(), 2u);
    RunKilling(10, 0.4f);
    EXPECT_EQ(manager->SentThisWave(0), 3);
    EXPECT_EQ(manager->SentThisWave(1), 2);
    EXPECT_EQ(manager->TotalKills(), 5);
    EXPECT_EQ(manager->State(), KitWaveManager::StateType::Done);
}

TEST_F(Waves, PausedSpawningSendsNobodyUntilResumed) {
    KitWaveManager* manager = Manager({KitWave{{3}, {3}}});
    world.Step(kFrame);
    manager->GetGameObject().SendMessage("PauseSpawning");
    Run(3);
    EXPECT_TRUE(Alive().empty());
    manager->PauseSpawning(false);
    Run(1);
    EXPECT_EQ(Alive().size(), 3u);

    // Destroyed without dying (the level was won): not kills, and the wave is over.
    registry->DestroyAllNPCs();
    Run(0.5f);
    EXPECT_EQ(manager->TotalKills(), 0);
    EXPECT_EQ(manager->State(), KitWaveManager::StateType::Done);
}

TEST_F(Waves, AZeroLoadSendsOneAtATimeInsteadOfHoldingTheWave) {
    // "MaxZombies" 2 shared by three types gives 0 each.
    KitWaveManager* manager = Manager({KitWave{{2}, {0}}});
    Run(1);
    EXPECT_EQ(RunKilling(2, 0), 1u);
    RunKilling(4, 0.5f);
    EXPECT_EQ(manager->TotalKills(), 2);
}

TEST_F(Waves, NpcsComeFromSpawnPointsThePlayerCannotSee) {
    // The player at (0, 0, -10) looks along +Z: one point ahead in the open,
    // one behind a wall ahead, one behind the player's back.
    GameObject* wall = GameObject::Create("Wall");
    wall->GetTransform().SetPosition({8, 1.5f, 4});
    wall->GetTransform().SetLocalScale({4, 3, 0.5f});
    wall->AddComponent<BoxCollider>();
    GameObject* open = Point("Open", {0, 0, 5});
    GameObject* walled = Point("Walled", {8, 0, 6});
    GameObject* behind = Point("Behind", {0, 0, -18});
    KitWaveManager* manager = Manager({KitWave{{8}, {8}}});
    manager->spawnPoints = {open, walled, behind};
    StayWhereTheyAppear(*manager);
    Run(1 + 8 * 0.2f + 0.1f);
    ASSERT_EQ(Alive().size(), 8u);
    int atHidden = 0;
    for (KitTargetNpc* npc : Alive()) {
        Vec3 at = npc->GetTransform().Position();
        bool nearOpen = glm::length(Vec2(at.x, at.z) - Vec2(0, 5)) < 1.5f;
        EXPECT_FALSE(nearOpen) << "an NPC appeared in plain sight";
        atHidden += glm::length(Vec2(at.x, at.z) - Vec2(8, 6)) < 1.5f || glm::length(Vec2(at.x, at.z) - Vec2(0, -18)) < 4;
    }
    EXPECT_EQ(atHidden, 8);

    // When every point is in sight, NPCs still come.
    registry->DestroyAllNPCs();
    manager->spawnPoints = {open};
    manager->waves[0].spawnCounts = {9};
    Run(0.5f);
    EXPECT_FALSE(Alive().empty());
}

// A level opens on its threat: the first wave's first NPC comes at once from
// the opening point, in sight; the rest of the wave after the warm-up, unseen.
TEST_F(Waves, TheFirstNpcComesAtOnceFromTheOpeningPointAndTheRestFromHiddenOnes) {
    GameObject* open = Point("Open", {0, 0, 5});
    GameObject* behind = Point("Behind", {0, 0, -18});
    KitWaveManager* manager = Manager({KitWave{{3}, {3}}});
    manager->spawnPoints = {open, behind};
    manager->openingPoint = open;
    StayWhereTheyAppear(*manager);
    Run(0.5f);
    EXPECT_EQ(Alive().size(), 1u) << "before the warm-up is over";
    Run(1 + 3 * 0.2f);
    const std::vector<KitTargetNpc*> alive = Alive();
    ASSERT_EQ(alive.size(), 3u);
    const auto nearOpen = std::count_if(alive.begin(), alive.end(), [](KitTargetNpc* npc) {
        const Vec3 at = npc->GetTransform().Position();
        return glm::length(Vec2(at.x, at.z) - Vec2(0, 5)) < 1.5f;
    });
    EXPECT_EQ(nearOpen, 1);
}

// The game hides the HUD under its dialogs and after the level: the wave
// text goes with it, and comes back when the check lets it.
TEST_F(Waves, TheWaveTextGivesWayWhileTheGameHidesTheHud) {
    KitWaveManager* manager = Manager({KitWave{{1}, {1}}});
    RunKilling(1.1f, 0);
    ASSERT_FALSE(manager->WaveText().empty());
    auto labels = [] {
        return std::count_if(GUI::DrawList().begin(), GUI::DrawList().end(),
                             [](const GuiDrawItem& item) { return item.kind == GuiDrawItem::Kind::Label; });
    };
    EXPECT_EQ(labels(), 1);
    KitHud::HiddenCheck game = KitHud::SetHiddenWhen([] { return true; });
    world.Step(kFrame);
    EXPECT_EQ(labels(), 0);
    KitHud::SetHiddenWhen(game);
    world.Step(kFrame);
    EXPECT_EQ(labels(), 1);
}

TEST_F(Waves, WaveTextsAreDrawnInChineseFromTheLocalisationTable) {
    Prefs::Close();
    Application::SetSystemLanguage("Unknown");
    LocaliseText::ReloadDictionary();
    KitWaveManager* manager = Manager({KitWave{{1}, {1}}, KitWave{{1}, {1}}});
    auto drawn = [] {
        for (const GuiDrawItem& item : GUI::DrawList())
            if (item.kind == GuiDrawItem::Kind::Label) return item.text;
        return std::string();
    };
    // Each text in turn, as the waves go by (killing whoever comes).
    std::vector<std::string> shown;
    for (float t = 0; t < 12; t += 0.1f) {
        RunKilling(0.1f, 0.05f);
        if (!drawn().empty() && (shown.empty() || drawn() != shown.back())) shown.push_back(drawn());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"第1波僵尸来袭！", "第1波已被击退", "第2波僵尸来袭！", "所有僵尸都被消灭了"}));
    EXPECT_EQ(drawn(), "") << "the last text is gone after its time";
    EXPECT_EQ(manager->WaveText(), "");
    LocaliseText::ClearDictionaries();
}

}  // namespace
