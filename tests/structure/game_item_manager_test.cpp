// Item collections: making items in code and from assets, the persisted
// selection and its announcements, neighbours, enumeration, coin-unlock
// queries and the handler lists.

#include "platform/engine/random.h"
#include "structure/generic_game_items/components/generic_game_item_manager.h"
#include "structure/levels/messages/level_messages.h"
#include "structure/levels/object_model/level_game_item_manager.h"
#include "structure/players/messages/player_messages.h"
#include "tests/structure/item_fixture.h"

#include <algorithm>
#include <map>

namespace {

using namespace Keelwork::GameStructure;
using GameItems::ObjectModel::GameItem;
using GameItems::ObjectModel::IBaseGameItemManager;
using Levels::ObjectModel::Level;
using Levels::ObjectModel::LevelGameItemManager;
using Mode = IBaseGameItemManager::UnlockModeType;

// Most tests load a LevelGameItemManager of their own beside the one inside the GameManager. They
// still call MakeManager first, since it supplies the player under whose prefix, "P0." at the
// start, the unlocks and the selection are stored.
class GameItemManagerTest : public ItemFixture {
protected:
    // Reduces levels to their numbers in the order given, so a comparison checks order as well as
    // content.
    static std::vector<int> Numbers(const std::vector<Level*>& levels) {
        std::vector<int> numbers;
        for (const Level* level : levels) numbers.push_back(level->Number());
        return numbers;
    }
};

TEST_F(GameItemManagerTest, AutomaticLevelsOpenTheFirstAndPriceTheRest) {
    MakeManager();
    LevelGameItemManager levels;
    // The arguments are the first number, the last number, the price, whether completion unlocks
    // and whether coins unlock. The two tens are thus different things: levels 1 to 10, at 10
    // coins each.
    levels.LoadAutomatic(1, 10, 10, false, true);
    // Asserted because the lines below dereference GetItem for numbers 1 to 10.
    ASSERT_EQ(levels.Count(), 10);
    const Level& first = *levels.GetItem(1);
    EXPECT_TRUE(first.IsUnlocked());
    EXPECT_TRUE(first.StartUnlocked());
    EXPECT_TRUE(first.IsUnlockedAnimationShown());
    // Loading in code writes the unlock of the first level to the preferences at once, without a
    // call to UpdatePlayerPrefs.
    EXPECT_EQ(Prefs::GetInt("P0.L1.IsU"), 1);
    for (int number = 2; number <= 10; ++number) {
        const Level& level = *levels.GetItem(number);
        EXPECT_FALSE(level.IsUnlocked()) << number;
        EXPECT_EQ(level.ValueToUnlock(), 10) << number;
        EXPECT_TRUE(level.UnlockWithCoins()) << number;
        EXPECT_FALSE(level.UnlockWithCompletion()) << number;
    }
    EXPECT_EQ(levels.Selected(), &first);
    EXPECT_EQ(levels.TypeName, "Level");
    EXPECT_EQ(levels.TypeNameFull, "Keelwork::GameStructure::Levels::ObjectModel::Level");
    // With true the list holds locked items alone, so the open level 1 is left out. Ten coins
    // against a price of 10 is enough.
    EXPECT_EQ(Numbers(levels.CoinUnlockableItems(10, true)), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(GameItemManagerTest, SelectionIsRestoredQuietlyInTheNextRun) {
    MakeManager();
    {
        // The inner scope ends the first collection before the restart, so the second one can
        // learn of level 4 from the preferences alone.
        LevelGameItemManager levels;
        levels.LoadAutomatic(1, 10, 10, false, true);
        levels.SetSelected(4);
        EXPECT_EQ(Prefs::GetInt("P0.SelectedLevel"), 4);
        // Saved before Restart, which stands for the end of the run, so that the next one finds
        // the selection.
        Prefs::Save();
    }
    Restart();
    MakeManager();
    Record<Levels::Messages::LevelChangedMessage>();
    LevelGameItemManager levels;
    int calls = 0;
    struct Counter {
        int* calls;
        void Changed(Level*, Level*) { ++*calls; }
    } counter{&calls};
    // The handler is added and the recording started before the load, so an announcement made
    // while the selection is restored would be caught.
    levels.SelectedChanged.Add(&counter, &Counter::Changed);
    levels.LoadAutomatic(1, 10, 10, false, true);
    EXPECT_EQ(levels.Selected()->Number(), 4);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(GameItemManagerTest, ChangingTheSelectionAnnouncesItOnce) {
    MakeManager();
    Record<Levels::Messages::LevelChangedMessage>();
    LevelGameItemManager levels;
    levels.LoadAutomatic(1, 5, 10, false, true);
    std::vector<std::pair<int, int>> changes;
    struct Watcher {
        std::vector<std::pair<int, int>>* changes;
        // Reads oldLevel without a null check, which holds because level 1 is already selected
        // when the watcher is added.
        void Changed(Level* oldLevel, Level* newLevel) { changes->push_back({oldLevel->Number(), newLevel->Number()}); }
    } watcher{&changes};
    levels.SelectedChanged.Add(&watcher, &Watcher::Changed);

    levels.SetSelected(1);   // already selected
    levels.SetSelected(99);  // no such level
    // A null selection is ignored like the two calls above: level 1 stays selected and nothing is
    // announced.
    levels.SetSelected(nullptr);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Messages().empty());

    levels.SetSelected(3);
    // One change gives one handler call, with the old level first, and one message.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"LevelChangedMessage: New Level L3, Old Level L1"});
    // From 3 the selection goes to 4 and then to 5, the last level. With the step from 1 to 3 that
    // makes three changes, and the third call adds none.
    levels.SelectNext();
    levels.SelectNext();
    levels.SelectNext();  // at the end: nothing
    EXPECT_EQ(levels.Selected()->Number(), 5);
    EXPECT_EQ(changes.size(), 3u);

    // Selection 0 is the default of the key: it is deleted rather than written.
    LevelGameItemManager zeroBased;
    // Both collections use the key "P0.SelectedLevel", which still holds the 5 stored above.
    // Selecting 2 first makes the move to 0 a real change, since selecting the current item again
    // does nothing.
    zeroBased.LoadAutomatic(0, 2, 10, false, true);
    zeroBased.SetSelected(2);
    zeroBased.SetSelected(0);
    EXPECT_FALSE(Prefs::HasKey("P0.SelectedLevel"));
}

TEST_F(GameItemManagerTest, SelectionKeepsThePlayersCopyInStep) {
    // The player stores "SelectedLevel" under the same key as the collection:
    // writing the player's preferences must not undo a selection.
    GameManager* manager =
        MakeManager([](GameManager& m) { m.LevelSetupMode = GameManager::GameItemSetupMode::Automatic; });
    // Level 6 has to exist among the automatic levels, because selecting an unknown number is
    // ignored.
    manager->Levels().SetSelected(6);
    // Writes the player's own copy of the selection; an outdated copy would replace the 6 under
    // the shared key.
    manager->Player()->UpdatePlayerPrefs();
    EXPECT_EQ(Prefs::GetInt("P0.SelectedLevel"), 6);
}

TEST_F(GameItemManagerTest, PlayersSelectionIsSharedByTheWholeGame) {
    // Three players are numbered 0 to 2, so the player chosen below is the last one.
    GameManager* manager = MakeManager([](GameManager& m) { m.PlayerCount = 3; });
    Record<Players::Messages::PlayerChangedMessage>();
    manager->SetPlayerByNumber(2);
    // The key has no player prefix, unlike "P0.SelectedLevel": the choice of player must be
    // readable before it is known whose values to read.
    EXPECT_EQ(Prefs::GetInt("SelectedPlayer"), 2);
    EXPECT_EQ(Messages(), std::vector<std::string>{"PlayerChangedMessage: New Player P2, Old Player P0"});
    Prefs::Save();
    Restart();
    // The new manager needs the same player count, or the stored number 2 would name no player.
    EXPECT_EQ(MakeManager([](GameManager& m) { m.PlayerCount = 3; })->Player()->Number(), 2);
}

TEST_F(GameItemManagerTest, NeighboursEndAtTheEdges) {
    MakeManager();
    LevelGameItemManager levels;
    levels.LoadAutomatic(1, 10, 10, false, true);
    struct Case {
        const char* what;
        Level* found;
        int expected;  // 0: none
    };
    // The lookups take a number, an item or nothing, and nothing means the selected item, here
    // level 1. They run while this table is built, before the loop.
    const Case cases[] = {
        {"after 10", levels.GetNextItem(10), 0},
        {"before 1", levels.GetPreviousItem(1), 0},
        {"after 3", levels.GetNextItem(3), 4},
        {"before 3", levels.GetPreviousItem(levels.GetItem(3)), 2},
        {"after the selected", levels.GetNextItem(), 2},
        {"before the selected", levels.GetPreviousItem(), 0},
        {"after an unknown number", levels.GetNextItem(42), 0},
    };
    // A null result is turned into 0, which cannot be mistaken for a level because the numbers
    // start at 1.
    for (const Case& test : cases) EXPECT_EQ(test.found ? test.found->Number() : 0, test.expected) << test.what;
    // The index counts from zero, so level 7 sits at index 6; a number that is not there gives -1.
    EXPECT_EQ(levels.GetItemIndex(7), 6);
    EXPECT_EQ(levels.GetItemIndex(11), -1);

    LevelGameItemManager empty;
    // A range from 1 to 0 gives an empty collection. It has no selection, so asking for the next
    // item without an argument gives null as well.
    empty.LoadAutomatic(1, 0, 10, false, true);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Selected(), nullptr);
    EXPECT_EQ(empty.GetNextItem(), nullptr);
    LogCapture log;
    // A first number this far past the last one is reported as an error and leaves the collection
    // empty.
    empty.LoadAutomatic(5, 2, 10, false, true);
    EXPECT_TRUE(log.HasError({"Level numbers 5 to 2"}));
    EXPECT_EQ(empty.Count(), 0);
}

TEST_F(GameItemManagerTest, EnumerationFollowsTheLoopAndEndsWithNone) {
    MakeManager();
    LevelGameItemManager levels;
    levels.LoadAutomatic(1, 3, 10, false, true);
    std::vector<int> seen;
    // The collection itself reports the item the loop is at, both by its own type and through the
    // kind-free accessor. It therefore has to follow the iterator and go back to null when the
    // loop ends.
    for (Level* level : levels) {
        EXPECT_EQ(levels.EnumeratorCurrent(), level);
        EXPECT_EQ(levels.BaseEnumeratorCurrent(), level);
        seen.push_back(level->Number());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(levels.EnumeratorCurrent(), nullptr);
}

TEST_F(GameItemManagerTest, CoinUnlockQueriesFollowPricesAndOrder) {
    MakeManager();
    // The expected minimum is the lowest price among the locked coin items, and extra is what the
    // coins lack to reach it, never below 0. Both are -1 when no such item is left.
    struct Case {
        const char* what;
        std::vector<int> prices;  // levels 1.., level 1 starts unlocked
        std::vector<int> unlocked;
        int coins;
        int extra, minimum;
        bool canRandom, canNext;
        int next;  // NextLocked's pick, 0 for none
    };
    // With 25 coins and a lowest price of 30, 5 more are needed. With 40 coins nothing is missing
    // and level 2 is next. In the third case 20 coins cover level 3 at 10, so a random pick is
    // possible, but the next locked item is level 2 at 30, so NextLocked finds nothing.
    const Case cases[] = {
        {"25 coins, locked at 30 and 50", {0, 30, 50}, {}, 25, 5, 30, false, false, 0},
        {"40 coins, locked at 30 and 50", {0, 30, 50}, {}, 40, 0, 30, true, true, 2},
        // The order of the items decides the next one, not the price.
        {"20 coins, the first locked at 30, a later one at 10", {0, 30, 10}, {}, 20, 0, 10, true, false, 0},
        {"every coin item open", {0, 30, 50}, {2, 3}, 100, -1, -1, false, false, 0},
    };
    for (const Case& test : cases) {
        LevelGameItemManager levels;
        levels.LoadAutomatic(1, static_cast<int>(test.prices.size()), 10, false, true);
        // The first price goes to level 1, the second to level 2 and so on, replacing the price of
        // 10 given at loading.
        int number = 1;
        for (int price : test.prices) levels.GetItem(number++)->SetValueToUnlock(price);
        for (int open : test.unlocked) levels.GetItem(open)->SetIsUnlocked(true);
        EXPECT_EQ(levels.ExtraCoinsNeededToUnlock(test.coins), test.extra) << test.what;
        // Here the coins serve as the value too, so both queries must agree.
        EXPECT_EQ(levels.ExtraValueNeededToUnlock(test.coins), test.extra) << test.what;
        EXPECT_EQ(levels.MinimumCoinsNeededToUnlock(), test.minimum) << test.what;
        // Follows from the minimum: -1 means that no locked coin item remains.
        EXPECT_EQ(levels.HasMoreLockedCoinUnlockableItems(), test.minimum != -1) << test.what;
        EXPECT_EQ(levels.CanTryCoinUnlocking(Mode::RandomLocked, test.coins), test.canRandom) << test.what;
        EXPECT_EQ(levels.CanTryCoinUnlocking(Mode::NextLocked, test.coins), test.canNext) << test.what;
        // The GameItem mode is never tried through the collection, however many coins there are;
        // the matching pick further down is null too.
        EXPECT_FALSE(levels.CanTryCoinUnlocking(Mode::GameItem, test.coins)) << test.what;
        // The last two arguments are the failed attempts so far and the number allowed. They
        // matter to the random picks tested next.
        Level* next = levels.GetItemToTryCoinUnlocking(Mode::NextLocked, test.coins, 0, 3);
        EXPECT_EQ(next ? next->Number() : 0, test.next) << test.what;
        EXPECT_EQ(levels.GetItemToTryCoinUnlocking(Mode::GameItem, test.coins, 0, 3), nullptr) << test.what;
    }
}

TEST_F(GameItemManagerTest, RandomPicksIncludeOpenItemsUntilTooManyAttemptsFailed) {
    MakeManager();
    // A fixed seed gives the same picks in every run, so the counts below cannot fail by chance
    // now and then.
    Engine::Random::Seed(7);
    LevelGameItemManager levels;
    levels.LoadAutomatic(1, 4, 10, false, true);  // 2, 3 and 4 cost 10
    levels.GetItem(2)->SetIsUnlocked(true);
    // With false the open level 2 stays in the list. With true, on the next line, it is passed
    // over and level 3 comes first.
    EXPECT_EQ(Numbers(levels.CoinUnlockableItems(100, false)), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(levels.FirstCoinUnlockableItem(100, true)->Number(), 3);
    // Five coins are below the price of 10, so there is no item to return.
    EXPECT_EQ(levels.FirstCoinUnlockableItem(5, false), nullptr);

    std::map<int, int> picks, lockedPicks;
    for (int i = 0; i < 300; ++i) {
        // The first pick has no failed attempts behind it and may land on the open level 2. The
        // second has used its three attempts and chooses among locked levels alone. With 100 coins
        // against a price of 10 neither gives null, so Number can be called directly.
        ++picks[levels.GetItemToTryCoinUnlocking(Mode::RandomAll, 100, 0, 3)->Number()];
        ++lockedPicks[levels.GetItemToTryCoinUnlocking(Mode::RandomAll, 100, 3, 3)->Number()];
    }
    EXPECT_EQ(picks.size(), 3u) << "open level 2 is among the random picks";
    EXPECT_FALSE(lockedPicks.contains(2));
    EXPECT_EQ(lockedPicks.size(), 2u);
    // An even spread of 300 picks over three levels is about 100 each; the bound of 60 leaves room
    // for chance and still catches a lopsided choice.
    for (const auto& [number, count] : picks) EXPECT_GT(count, 60) << number;  // about a third each
    EXPECT_EQ(levels.GetItemToTryCoinUnlocking(Mode::RandomLocked, 5, 0, 3), nullptr);
}

TEST_F(GameItemManagerTest, HandlersAreRemovedExactlyAsAdded) {
    MakeManager();
    LevelGameItemManager levels;
    levels.LoadAutomatic(1, 2, 10, false, true);
    // OnUnlocked notes each level it is called with. Other does nothing and serves to show that a
    // handler is identified by its method as well as its object.
    struct Button {
        std::vector<int> unlocked;
        void OnUnlocked(Level* level) { unlocked.push_back(level->Number()); }
        void Other(Level*) {}
    } first, second;
    // Added twice on purpose: the list keeps both entries, and each Remove takes away one.
    levels.Unlocked.Add(&first, &Button::OnUnlocked);
    levels.Unlocked.Add(&first, &Button::OnUnlocked);
    levels.Unlocked.Add(&second, &Button::OnUnlocked);
    levels.Unlocked.Remove(&first, &Button::Other);   // another member: nothing
    levels.Unlocked.Remove(&first, &Button::OnUnlocked);  // one of the two
    // Calling the list runs its handlers. The first button has one entry left, so it notes level 2
    // once and not twice.
    levels.Unlocked(levels.GetItem(2));
    EXPECT_EQ(first.unlocked, std::vector<int>{2});
    EXPECT_EQ(second.unlocked, std::vector<int>{2});
    levels.Unlocked.Remove(&first, &Button::OnUnlocked);
    levels.Unlocked.Remove(&second, &Button::OnUnlocked);
    EXPECT_EQ(levels.Unlocked.Count(), 0u);

    // A handler that removes itself while it runs does not skip the others' turn twice.
    struct Once {
        LevelGameItemManager* levels;
        int calls = 0;
        void OnUnlocked(Level*) {
            ++calls;
            // Changes the list while it is being called, so the call has to cope with an entry
            // that disappears under it.
            levels->Unlocked.Remove(this, &Once::OnUnlocked);
        }
    } once{&levels};
    levels.Unlocked.Add(&once, &Once::OnUnlocked);
    levels.Unlocked(levels.GetItem(1));
    // The handler left the list during the call above, so this one finds nothing to run and the
    // count stays at 1.
    levels.Unlocked(levels.GetItem(1));
    EXPECT_EQ(once.calls, 1);
}

TEST_F(GameItemManagerTest, KindFreeViewSelectsOnlyItsOwnKind) {
    MakeManager();
    LevelGameItemManager levels;
    levels.LoadAutomatic(1, 3, 10, false, true);
    // The view is a reference to the same collection, so a selection made through it is the one
    // levels reports.
    IBaseGameItemManager& view = levels;
    view.SetBaseSelected(view.BaseGetItem(3));
    EXPECT_EQ(levels.Selected()->Number(), 3);
    // A player is a game item too, so this compiles; the kind has to be checked at run time, and
    // the selection stays on level 3.
    view.SetBaseSelected(GameManager::Instance()->Player());  // a player is no level
    EXPECT_EQ(view.BaseSelected(), levels.GetItem(3));
    EXPECT_EQ(view.BaseGetItem(9), nullptr);
}

TEST_F(GameItemManagerTest, AssetsDecideTheirOwnRulesAndMissingOnesCostTenCoins) {
    // Five cases in one load: level 1 and level 2 have good files, level 3 has text where a number
    // belongs, level 4 is cut off in the middle of its JSON, and level 5 has no file.
    Write("Level/Level_1.json", R"({"StartUnlocked": true, "UnlockWithCoins": false})");
    Write("Level/Level_2.json", R"({"ValueToUnlock": 300, "UnlockWithCompletion": true})");
    Write("Level/Level_3.json", R"({"ValueToUnlock": "lots"})");
    Write("Level/Level_4.json", R"({"ValueToUnlock": )");
    MakeManager();
    LogCapture log;
    LevelGameItemManager levels;
    // The 50 and the true are the two arguments that have lost their effect; each brings its own
    // warning.
    levels.Load(1, 5, 50, true);
    EXPECT_TRUE(log.HasWarning({"Obsolete in v4.4: The Load() valueToUnlock parameter no longer does anything"}));
    EXPECT_TRUE(log.HasWarning({"Obsolete in v4.4: The Load() loadFromResources parameter no longer does anything"}));
    ASSERT_EQ(levels.Count(), 5);
    EXPECT_TRUE(levels.GetItem(1)->IsUnlocked());
    EXPECT_FALSE(levels.GetItem(1)->UnlockWithCoins());
    // The price comes from the file, not from the 50 passed to Load.
    EXPECT_EQ(levels.GetItem(2)->ValueToUnlock(), 300);
    EXPECT_TRUE(levels.GetItem(2)->UnlockWithCompletion());
    EXPECT_FALSE(levels.GetItem(2)->IsUnlocked()) << "Load opens nothing the assets do not";
    // A malformed asset (a bad field or bad JSON) and a missing one are made in code.
    for (int number : {3, 4, 5}) {
        const Level& level = *levels.GetItem(number);
        EXPECT_EQ(level.Number(), number);
        // The replacement items cost 10, again not the 50 passed to Load.
        EXPECT_EQ(level.ValueToUnlock(), 10) << number;
        EXPECT_TRUE(level.UnlockWithCoins()) << number;
        EXPECT_FALSE(level.UnlockWithCompletion()) << number;
        EXPECT_TRUE(level.LocalisableName().IsLocalisedWithNoKey()) << number;
    }
    // A bad file is reported twice, once with the cause and once with the consequence, so the log
    // tells why level 3 has default values.
    EXPECT_TRUE(log.HasError({"Level_3.json", "ValueToUnlock should be a whole number"}));
    EXPECT_TRUE(log.HasError({"Level_3.json", "Level 3 is made with the defaults of a missing configuration"}));
    EXPECT_TRUE(log.HasError({"Level_4.json", "malformed JSON"}));
    EXPECT_TRUE(log.HasError({"Level_4.json", "Level 4 is made with the defaults of a missing configuration"}));
    EXPECT_FALSE(log.Mentions("Level_5")) << "a missing asset is no error";
}

TEST_F(GameItemManagerTest, LoadingAgainReplacesTheItemsWithoutAnnouncingTheRestore) {
    MakeManager();
    Record<Levels::Messages::LevelChangedMessage>();
    LevelGameItemManager levels;
    levels.LoadAutomatic(1, 5, 10, false, true);
    levels.SetSelected(3);
    // Reading the messages also removes them, which discards the announcement of the selection
    // just made.
    Messages();
    // Level 3 is still within 1 to 4, so the stored selection can be restored. The new collection
    // holds new items, yet no change is announced.
    levels.LoadAutomatic(1, 4, 10, false, true);
    EXPECT_EQ(levels.Count(), 4);
    EXPECT_EQ(levels.Selected()->Number(), 3);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(GameItemManagerTest, GenericItemsAreLoadedAtSetUpWhenAskedFor) {
    using GenericGameItems::Components::GenericGameItemManager;
    // Only item 2 gets a file, so its price of 75 can be told from that of items made in code.
    Write("GenericGameItem/GenericGameItem_2.json", R"({"ValueToUnlock": 75})");
    MakeManager();
    LogCapture log;
    Engine::GameObject* object = Engine::GameObject::Create("Items");
    // The items are made when the component wakes, so the object stays inactive until the fields
    // are set. The log capture already runs by then and sees what loading reports.
    object->SetActive(false);
    auto* items = object->AddComponent<GenericGameItemManager>();
    items->AutoCreateItems = true;
    items->NumberOfItems = 3;
    items->UnlockMode = GameItem::UnlockModeType::Coins;
    object->SetActive(true);
    ASSERT_EQ(items->GenericGameItems().Count(), 3);
    EXPECT_EQ(items->GenericGameItems().GetItem(2)->ValueToUnlock(), 75) << "the asset's price, not CoinsToUnlock";
    EXPECT_EQ(items->GenericGameItems().GetItem(2)->FullKey("Name"), "GGI2.Name");
    // Shows that set-up goes through Load and passes a price to it, which Load ignores with this
    // warning.
    EXPECT_TRUE(log.HasWarning({"The Load() valueToUnlock parameter no longer does anything"}));
    // The component marks its object to survive a scene change, so its items stay available in the
    // next scene.
    EXPECT_TRUE(object->KeepAcrossLoads());
}

}  // namespace
