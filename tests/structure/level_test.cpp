// Levels and worlds: stars, best values and the star-award components.

#include "structure/levels/components/stars_won_handler_coins.h"
#include "structure/levels/components/stars_won_handler_score.h"
#include "structure/levels/messages/level_messages.h"
#include "structure/worlds/object_model/world.h"
#include "tests/structure/item_fixture.h"

namespace {

using namespace Keelwork::GameStructure;
using Levels::Components::StarsWonHandlerCoins;
using Levels::Components::StarsWonHandlerScore;
using Levels::ObjectModel::Level;

// Drives levels through their setters and the star-award handlers, then checks the star mask, the
// announcements and the stored values. Stars are bits of one integer, star 1 being the lowest, so
// a mask and a count of stars are different things throughout. The handlers hear a changed score
// or coin count during a Step, so the tests set a value, step, and then read the mask. Persistence
// is checked by writing to the preferences, restarting, and fetching the level again from a new
// manager.
class LevelTest : public ItemFixture {
protected:
    GameManager* StartWithLevels() {
        return MakeManager([](GameManager& m) {
            m.LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
            m.NumberOfAutoCreatedLevels = 3;
        });
    }
    template <class Handler>
    Handler* AddHandler(bool fromLevel) {
        // The component is added first and its flag set afterwards, and callers may set targets
        // later still. That works because everything is in place before the first Step.
        auto* handler = Engine::GameObject::Create("Stars")->AddComponent<Handler>();
        handler->TargetsFromLevelConfig = fromLevel;
        return handler;
    }
};

TEST_F(LevelTest, StarWonSetsItsBitAndAnnouncesOnlyChanges) {
    Level& level = *StartWithLevels()->Levels().GetItem(1);
    Record<Levels::Messages::StarsWonMessage>();
    level.StarWon(2, true);
    EXPECT_EQ(level.StarsWon(), 2);
    EXPECT_TRUE(level.IsStarWon(2));
    EXPECT_FALSE(level.IsStarWon(1));
    EXPECT_EQ(Messages(), std::vector<std::string>{"StarsWonMessage: Level 1, New Stars Won 2, Old Stars Won 0"});
    // The first message was read above, and reading empties the record. The check below therefore
    // sees just what this repeated award and the out-of-range star 0 add, which is nothing.
    level.StarWon(2, true);
    level.StarWon(0, true);  // no such star
    EXPECT_TRUE(Messages().empty());
    level.StarWon(2, false);
    EXPECT_EQ(level.StarsWon(), 0);
}

TEST_F(LevelTest, StarsWonCountCountsOnlyTheStarsTheLevelHas) {
    Level level;
    struct Case {
        int mask, total, count;
    };
    // Bits at or above the total are ignored: mask 5 is 0b101, so stars 1 and 3 give 2, while mask
    // 8 is star 4 alone and gives 0 of 3. With a total of 40 the count stops at the 32 bits an int
    // has, and a negative total counts as no stars.
    const Case cases[] = {{15, 3, 3}, {15, 0, 0}, {5, 3, 2}, {8, 3, 0}, {15, 4, 4}, {-1, 40, 32}, {7, -2, 0}};
    for (const Case& test : cases) {
        level.SetStarsWon(test.mask);
        level.SetStarTotalCount(test.total);
        EXPECT_EQ(level.StarsWonCount(), test.count) << test.mask << " of " << test.total;
    }
}

TEST_F(LevelTest, WorldCountsTheStarsOfItsLevels) {
    MakeManager();
    Worlds::ObjectModel::World world;
    EXPECT_EQ(world.LevelStarCountTotal(), 0);
    auto levels = std::make_unique<Levels::ObjectModel::LevelGameItemManager>();
    levels->LoadAutomatic(1, 3, 10, false, true);
    // One, two and three bits are set, so the world's sum is 1 + 2 + 3 = 6.
    int masks[] = {1, 3, 7};
    for (int i = 0; i < 3; ++i) levels->GetItem(i + 1)->SetStarsWon(masks[i]);
    // Ownership moves to the world here, so the masks have to be set through the local pointer
    // before this.
    world.SetLevels(std::move(levels));
    EXPECT_EQ(world.LevelStarCountTotal(), 6);
}

TEST_F(LevelTest, StarsAndBestValuesPersistAndDefaultsAreDeleted) {
    Level& level = *StartWithLevels()->Levels().GetItem(2);
    level.SetStarsWon(5);
    level.TimeBest = 61.5f;
    // Progress is a value of the current run: it leaves no best-value key and reads 0 after the
    // restart.
    level.Progress = 0.5f;
    level.UpdatePlayerPrefs();
    EXPECT_EQ(Prefs::GetInt("P0.L2.SW"), 5);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("P0.L2.TimeBest"), 61.5f);
    EXPECT_FALSE(Prefs::HasKey("P0.L2.ProgressBest"));
    Prefs::Save();
    Restart();
    Level& again = *StartWithLevels()->Levels().GetItem(2);
    EXPECT_EQ(again.StarsWon(), 5);
    EXPECT_FLOAT_EQ(again.TimeBest, 61.5f);
    EXPECT_FLOAT_EQ(again.Progress, 0);
    // Going back to zero must remove the keys written earlier, not store zeros in them.
    again.SetStarsWon(0);
    again.TimeBest = 0;
    again.UpdatePlayerPrefs();
    EXPECT_FALSE(Prefs::HasKey("P0.L2.SW"));
    EXPECT_FALSE(Prefs::HasKey("P0.L2.TimeBest"));
}

TEST_F(LevelTest, CoinsAwardStarsByTheLevelsTargetsAndNeverTakeThemBack) {
    Level& level = *StartWithLevels()->Levels().Selected();  // targets 10, 15, 20, 25
    AddHandler<StarsWonHandlerCoins>(true);
    level.SetCoins(15);
    Step();
    EXPECT_EQ(level.StarsWon(), 0b0011);
    // 12 is below the second target of 15, yet star 2 stays: awards add bits and do not clear
    // them.
    level.SetCoins(12);
    Step();
    EXPECT_EQ(level.StarsWon(), 0b0011);
    level.SetCoins(30);
    Step();
    EXPECT_EQ(level.StarsWon(), 0b1111) << "star 4 by its target even on a three-star level";
    // The mask holds four bits, but the count looks no further than the level's three stars.
    EXPECT_EQ(level.StarsWonCount(), 3);
}

TEST_F(LevelTest, ScoreAwardsStarsByTheComponentsOwnTargets) {
    Level& level = *StartWithLevels()->Levels().Selected();
    auto* handler = AddHandler<StarsWonHandlerScore>(false);
    handler->Target1Star = 100;
    handler->Target2Stars = 200;
    handler->Target3Stars = 300;
    handler->Target4Stars = 400;
    level.SetScore(150);
    // 500 would reach all four targets if it were taken for a score, so a single star proves that
    // coins are ignored.
    level.SetCoins(500);  // the score handler does not hear coins
    Step();
    EXPECT_EQ(level.StarsWon(), 0b0001);
    handler->GetGameObject().SetActive(false);  // unsubscribed while disabled
    // 250 passes the second target of 200, so the unchanged mask shows that nothing was heard.
    level.SetScore(250);
    Step();
    EXPECT_EQ(level.StarsWon(), 0b0001);
    handler->GetGameObject().SetActive(true);
    // A further change is needed for the handler to act on after it is enabled again; 260 then
    // earns star 2.
    level.SetScore(260);
    Step();
    EXPECT_EQ(level.StarsWon(), 0b0011);
}

}  // namespace
