// The game's own item configurations, loaded as the first scene loads them:
// two themes, ten levels that grow harder, five guns with their statistics.

#include "platform/engine/scene_manager.h"
#include "structure/game_manager/game_manager.h"
#include "tests/support/game_manager_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using namespace Keelwork::GameStructure;

// Checks the item data through the game manager that the "GameConfig" scene brings up, not through
// items built by the test. A test first calls OpenGame, then reads worlds, levels and characters
// from the manager it answers. AllLevels flattens the worlds into one list in world order. The
// difficulty and price checks carry the previous item's values along as they walk, so the order of
// the data matters as much as the values.
class ItemContentTest : public GameManagerFixture {
protected:
    // Opens "GameConfig" as the platform does; answers its game manager.
    GameManager& OpenGame() {
        Engine::SceneManager::LoadScene("GameConfig");
        Step();
        EXPECT_NE(GameManager::Instance(), nullptr);
        return *GameManager::Instance();
    }
    // The pointers are borrowed from the worlds' own collections, so the list must not outlive
    // them.
    static std::vector<Levels::ObjectModel::Level*> AllLevels(GameManager& manager) {
        std::vector<Levels::ObjectModel::Level*> levels;
        for (const auto& world : manager.Worlds().Items())
            for (const auto& level : world->Levels()->Items()) levels.push_back(level.get());
        return levels;
    }
};

TEST_F(ItemContentTest, EveryConfigurationLoadsCleanly) {
    LogCapture log;
    GameManager& manager = OpenGame();
    // The streamed text is evaluated only when the expectation fails, so front() is not reached
    // with an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_FALSE(log.Mentions(".json")) << "no warning about a configuration";
    EXPECT_EQ(manager.Worlds().Count(), 2);
    EXPECT_EQ(AllLevels(manager).size(), 10u);
    EXPECT_EQ(manager.Characters().Count(), 5);
    for (Levels::ObjectModel::Level* level : AllLevels(manager))
        EXPECT_NE(level->Name(), "Level " + std::to_string(level->Number())) << "every level has a localised name";
}

TEST_F(ItemContentTest, FreshGameOpensTheFirstLevelOfEachThemeAndTheFirstTheme) {
    GameManager& manager = OpenGame();
    EXPECT_TRUE(manager.Worlds().GetItem(1)->IsUnlocked());
    const auto* second = manager.Worlds().GetItem(2);
    EXPECT_FALSE(second->IsUnlocked());
    EXPECT_TRUE(second->UnlockWithCompletion());
    EXPECT_EQ(manager.Levels().Selected()->Number(), 1);
    for (Levels::ObjectModel::Level* level : AllLevels(manager)) {
        // Numbers run on through the themes: level 6 opens the second one. Levels 1 and 6 are
        // therefore open, while 2 to 5 and 7 to 10 wait for completion.
        const bool firstOfTheme = level->Number() == 1 || level->Number() == 6;
        EXPECT_EQ(level->IsUnlocked(), firstOfTheme) << level->Number();
        EXPECT_EQ(level->UnlockWithCompletion(), !firstOfTheme) << level->Number();
    }
}

TEST_F(ItemContentTest, LevelsGrowHarder) {
    GameManager& manager = OpenGame();
    // The values are carried across the theme boundary as well, so the first level of the second
    // theme must be harder than the last of the first.
    int previousTotal = 0, previousMax = 0, previousPrice = 0;
    float previousSpeed = 0;
    for (Levels::ObjectModel::Level* level : AllLevels(manager)) {
        auto& variables = level->GetVariables();
        auto* total = variables.GetInt("TotalZombies");
        auto* most = variables.GetInt("MaxZombies");
        auto* headShots = variables.GetInt("HeadShots");
        auto* speed = variables.GetFloat("ZombieSpeed");
        // ASSERT leaves the test here, before a missing variable would be dereferenced below.
        ASSERT_TRUE(total && most && headShots && speed) << level->Number();
        EXPECT_GE(speed->Value, previousSpeed) << level->Number();
        EXPECT_GT(total->Value, previousTotal) << level->Number();
        EXPECT_GE(most->Value, previousMax) << level->Number();
        EXPECT_LE(most->Value, total->Value) << level->Number();
        EXPECT_EQ(headShots->Value, 0) << level->Number();
        EXPECT_LT(level->StarTarget(1), level->StarTarget(2)) << level->Number();
        EXPECT_LT(level->StarTarget(2), level->StarTarget(3)) << level->Number();
        // A level that starts unlocked is not compared and leaves previousPrice alone, so the next
        // priced level is measured against the last priced one.
        if (!level->StartUnlocked()) {
            EXPECT_GT(level->ValueToUnlock(), previousPrice) << level->Number();
            previousPrice = level->ValueToUnlock();
        }
        previousTotal = total->Value;
        previousMax = most->Value;
        previousSpeed = speed->Value;
    }
}

TEST_F(ItemContentTest, GunsCarryTheirStatisticsAndOnlyTheFirstIsFree) {
    GameManager& manager = OpenGame();
    // Starting at -1 lets a first gun priced 0 pass, since 0 > -1; the next gun must then cost at
    // least 1.
    int previousPrice = -1;
    for (const auto& gun : manager.Characters().Items()) {
        for (const char* stat : {"Damage", "Accuracy", "RateOfFire", "Portability", "Bullets"}) {
            auto* variable = gun->GetVariables().GetFloat(stat);
            ASSERT_NE(variable, nullptr) << gun->Number() << " " << stat;
            EXPECT_GT(variable->Value, 0) << gun->Number() << " " << stat;
            EXPECT_LE(variable->Value, 1) << gun->Number() << " " << stat;
        }
        const bool first = gun->Number() == 1;
        EXPECT_EQ(gun->IsUnlocked(), first) << gun->Number();
        EXPECT_EQ(gun->UnlockWithCoins(), !first) << gun->Number();
        EXPECT_GT(gun->ValueToUnlock(), previousPrice) << gun->Number();
        previousPrice = gun->ValueToUnlock();
    }
    EXPECT_EQ(manager.Characters().Selected()->Number(), 1);
}

}  // namespace
