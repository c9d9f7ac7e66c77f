// Completing the selected level: what it opens, and that it saves.

#include "structure/game_manager/game_helper.h"
#include "structure/players/messages/player_messages.h"
#include "tests/structure/item_fixture.h"

#include <functional>

namespace {

using namespace Keelwork::GameStructure;
using Mode = GameManager::GameItemSetupMode;

class GameHelperTest : public ItemFixture {
protected:
    // Ten levels, each opened by completing the one before.
    GameManager* StartLevels() {
        // The number of levels is not set here. The cases that select level 10 as the last one
        // rely on the default being ten.
        return MakeManager([](GameManager& m) {
            m.LevelSetupMode = Mode::Automatic;
            m.LevelUnlockMode = GameManager::UnlockModeType::Completion;
        });
    }
    // Two worlds of five levels, each opened by completion.
    GameManager* StartWorlds() {
        return MakeManager([](GameManager& m) {
            m.WorldSetupMode = Mode::Automatic;
            m.NumberOfAutoCreatedWorlds = 2;
            m.WorldUnlockMode = GameManager::UnlockModeType::Completion;
            // Both ends of a range belong to the world: 1 to 5 is the first world and 6 to 10 the
            // second, so level 5 ends a world and level 10 ends the game.
            m.WorldLevelNumbers = {{1, 5}, {6, 10}};
            m.LevelSetupMode = Mode::Automatic;
            m.LevelUnlockMode = GameManager::UnlockModeType::Completion;
        });
    }
};

TEST_F(GameHelperTest, CompletionOpensWhatFollowsAndSaves) {
    struct Case {
        const char* what;
        bool withWorlds;
        int selectedLevel;
        // Runs after the manager is built and before the level is selected, to shut one way
        // forward.
        std::function<void(GameManager&)> prepare;
        // Each of these must be stored as 1. A key in the second list must not exist at all, which
        // is stricter than holding 0.
        std::vector<const char*> savedKeys;  // on disk afterwards
        std::vector<const char*> absentKeys;
    };
    const bool levels = false, worlds = true;
    const auto nothing = [](GameManager&) {};
    // The numbers in a key are those of the level or world: completing level 5 without worlds
    // writes P0.L6.IsU. With worlds, level 5 is the last of 1 to 5, so P0.W2.IsU is written
    // instead, and level 7 stays without a key.
    const Case cases[] = {
        {"level 5 of 10 opens level 6", levels, 5, nothing, {"P0.L6.IsU"}, {"P0.L7.IsU", "P0.IsGameWon"}},
        {"a next level that does not open by completion stays shut", levels, 5,
         [](GameManager& m) { m.Levels().GetItem(6)->SetUnlockWithCompletion(false); }, {}, {"P0.L6.IsU"}},
        {"the last level of the game wins it", levels, 10, nothing, {"P0.IsGameWon"}, {}},
        // (Level 6 is open already, as the first of its world.)
        {"the last level of world 1 opens world 2, not its levels", worlds, 5, nothing, {"P0.W2.IsU"},
         {"P0.L7.IsU", "P0.IsGameWon"}},
        {"a world within opens its next level", worlds, 2, nothing, {"P0.L3.IsU"}, {"P0.W2.IsU"}},
        {"a world that does not open by completion stays shut", worlds, 5,
         [](GameManager& m) { m.Worlds().GetItem(2)->SetUnlockWithCompletion(false); }, {}, {"P0.W2.IsU"}},
    };
    for (const Case& test : cases) {
        // The old manager goes first and the store is emptied after it, so the new manager of each
        // case reads no keys left by the one before.
        Restart();
        Prefs::DeleteAll();
        GameManager* manager = test.withWorlds ? StartWorlds() : StartLevels();
        test.prepare(*manager);
        manager->Levels().SetSelected(test.selectedLevel);
        GameHelper::ProcessCurrentLevelComplete();
        // The checks read the store as saved on disk, not the values in memory, so they fail if
        // completion changes the state without saving it.
        auto disk = Disk();
        for (const char* key : test.savedKeys) EXPECT_EQ(disk->GetInt(key), 1) << test.what << ": " << key;
        for (const char* key : test.absentKeys) EXPECT_FALSE(disk->HasKey(key)) << test.what << ": " << key;
        // Checked for every case, including those that open nothing: the save does not depend on
        // an unlock.
        EXPECT_EQ(disk->GetInt("P0.SelectedLevel"), test.selectedLevel) << test.what << ": saved";
    }
}

TEST_F(GameHelperTest, CompletionOpensTheNextLevelButLeavesItsUnlockAnimationToTheDisplays) {
    GameManager* manager = StartLevels();
    manager->Levels().SetSelected(1);
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_TRUE(manager->Levels().GetItem(2)->IsUnlocked());
    // Unlocking and showing the unlock are two separate flags. If completion set the second one
    // too, a display could no longer tell that the animation is still due.
    EXPECT_FALSE(manager->Levels().GetItem(2)->IsUnlockedAnimationShown());
    EXPECT_FALSE(Disk()->HasKey("P0.L2.IsUAS"));
}

TEST_F(GameHelperTest, GameWonArrivesBeforeCompletionReturns) {
    GameManager* manager = StartLevels();
    manager->Levels().SetSelected(10);
    struct Listener {
        int calls = 0;
        bool OnWon(Players::Messages::GameWonMessage&) {
            ++calls;
            return false;
        }
    } listener;
    GameManager::SafeAddListener<Players::Messages::GameWonMessage>(
        Keelwork::Messaging::Listener(&listener, &Listener::OnWon));
    GameHelper::ProcessCurrentLevelComplete();
    // No frame is stepped between the call and this check, so the message must be delivered inside
    // ProcessCurrentLevelComplete and not queued for later.
    EXPECT_EQ(listener.calls, 1);
    EXPECT_TRUE(manager->Player()->IsGameWon());
}

TEST_F(GameHelperTest, WhereTheSelectedLevelStands) {
    GameManager* manager = StartWorlds();
    EXPECT_TRUE(GameHelper::IsUsingWorlds());
    manager->Levels().SetSelected(5);
    EXPECT_TRUE(GameHelper::IsCurrentLevelLastInWorld());
    EXPECT_FALSE(GameHelper::IsCurrentLevelLastInGame());
    EXPECT_FALSE(GameHelper::IsNextWorldUnlocked());
    // World 2 is opened by hand, because merely selecting level 5 completes nothing.
    manager->Worlds().GetItem(2)->SetIsUnlocked(true);
    EXPECT_TRUE(GameHelper::IsNextWorldUnlocked());
    manager->Worlds().SetSelected(2);
    // Selecting a world changes which list Levels() returns. This is asserted because the next
    // line selects level 10, which is in the second world's list and not in the first's.
    ASSERT_EQ(&manager->Levels(), manager->Worlds().GetItem(2)->Levels()) << "the chosen world's levels are in use";
    manager->Levels().SetSelected(10);
    EXPECT_TRUE(GameHelper::IsCurrentLevelLastInGame());
    // World 2 is now the selected one and has no world after it. The answer is false although
    // world 2 itself is unlocked.
    EXPECT_FALSE(GameHelper::IsNextWorldUnlocked());
}

TEST_F(GameHelperTest, WithNoLevelNothingIsCompletedButTheStoreIsStillSaved) {
    GameManager* manager = MakeManager();  // no levels at all
    EXPECT_FALSE(GameHelper::IsUsingWorlds());
    // The marker is set in memory only. Finding it on disk afterwards shows that the save ran
    // although there was no level to complete.
    Prefs::SetInt("Marker", 1);
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_FALSE(manager->Player()->IsGameWon());
    EXPECT_EQ(Disk()->GetInt("Marker"), 1);
}

}  // namespace
