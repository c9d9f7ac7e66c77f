// The game item record: keys, texts, values with their messages, per-player
// settings, initialisation and what it writes back.

#include "structure/characters/object_model/character.h"
#include "structure/game_items/messages/game_item_messages.h"
#include "structure/generic_game_items/object_model/generic_game_item.h"
#include "structure/levels/messages/level_messages.h"
#include "structure/levels/object_model/level.h"
#include "structure/players/object_model/player.h"
#include "structure/worlds/object_model/world.h"
#include "tests/structure/item_fixture.h"

#include <functional>
#include <memory>

namespace {

using namespace Keelwork::GameStructure;
using GameItems::ObjectModel::GameItem;
using Levels::ObjectModel::Level;
using LocalisableText = GameItem::LocalisableText;

// These tests work on single items, without a collection around them. An item reads its stored
// values while it is initialised, so a test writes the preferences first and makes the item
// afterwards. Reading Messages empties the record, which the tests use to drop the announcements
// of their own preparation.
class GameItemTest : public ItemFixture {
protected:
    // An item as the collections make it in code: named by its own keys.
    template <class T>
    std::unique_ptr<T> Make(int number, Players::ObjectModel::Player* player = nullptr) {
        auto item = std::make_unique<T>();
        // A localised text with an empty key tells the item to look up its own key, such as
        // "L3.Name" for level 3.
        const auto noKey = LocalisableText::CreateLocalised("");
        // With a null player the item belongs to the player selected in the game at this moment,
        // so the same call can give different keys and values after a change of player.
        item->Initialise(number, noKey, noKey, nullptr, 10, player);
        return item;
    }
};

TEST_F(GameItemTest, KeysNestUnderTheOwningPlayer) {
    GameManager* manager = MakeManager([](GameManager& m) { m.PlayerCount = 2; });
    Players::ObjectModel::Player* second = manager->GetPlayer(1);
    struct Case {
        // A function rather than an item, so the table can hold different kinds and each item is
        // made when its turn comes.
        std::function<std::unique_ptr<GameItem>()> make;
        const char* fullName;      // FullKey("Name")
        const char* highScore;     // the stored key of "HS"
        const char* shared;        // PrefsPrefixShared
        const char* playerPrefix;  // PrefsPrefixPlayer
    };
    // Level 5 of player 1 shows the split: its shared prefix stays "L5.", while its own values go
    // under "P1.L5." and its high score under "P1.L5.HS". A player's two prefixes are the same.
    const Case cases[] = {
        {[&] { return Make<Level>(12); }, "L12.Name", "P0.L12.HS", "L12.", "P0.L12."},
        {[&] { return Make<Level>(5, second); }, "L5.Name", "P1.L5.HS", "L5.", "P1.L5."},
        {[&] { return Make<Worlds::ObjectModel::World>(2); }, "W2.Name", "P0.W2.HS", "W2.", "P0.W2."},
        {[&] { return Make<Characters::ObjectModel::Character>(4); }, "C4.Name", "P0.C4.HS", "C4.", "P0.C4."},
        {[&] { return Make<GenericGameItems::ObjectModel::GenericGameItem>(7); }, "GGI7.Name", "P0.GGI7.HS", "GGI7.",
         "P0.GGI7."},
        // A player's own values sit directly under its prefix.
        {[&] { return Make<Players::ObjectModel::Player>(1); }, "P1.Name", "P1.HS", "P1.", "P1."},
    };
    for (const Case& test : cases) {
        std::unique_ptr<GameItem> item = test.make();
        EXPECT_EQ(item->FullKey("Name"), test.fullName);
        EXPECT_EQ(item->PerPlayerKey("HS"), test.highScore);
        EXPECT_EQ(item->PrefsPrefixShared(), test.shared);
        EXPECT_EQ(item->PrefsPrefixPlayer(), test.playerPrefix);
    }
}

TEST_F(GameItemTest, ItemWithoutAPlayerWarnsAndKeepsItsValuesUnderItsOwnPrefix) {
    LogCapture log;
    Level level;
    // No game manager has been made, so there is no player to fall back on. The item still
    // initialises, and its per-player key is "L3.HS" where it would otherwise be "P0.L3.HS".
    level.Initialise(3, std::nullopt, std::nullopt);
    EXPECT_TRUE(log.HasWarning({"L3", "has no player"}));
    EXPECT_EQ(level.PerPlayerKey("HS"), "L3.HS");
    EXPECT_EQ(level.Name(), "");  // an absent name is an empty literal
}

TEST_F(GameItemTest, NamesAndDescriptionsFallBackAsTheirFormSays) {
    MakeManager();
    struct Case {
        int number;
        LocalisableText text;
        const char* name;
        const char* description;
    };
    // Level 3 has table entries under its own keys, level 12 has none. A named key such as
    // "Menu.Play" replaces the item's own key, so name and description read the same, and a
    // non-localised text is used as it stands.
    const Case cases[] = {
        {3, LocalisableText::CreateLocalised(""), "Gas Station", "Hold the station."},
        // No table entry: the kind name and number, and the key itself.
        {12, LocalisableText::CreateLocalised(""), "Level 12", "L12.Desc"},
        {3, LocalisableText::CreateLocalised("Menu.Play"), "Play", "Play"},
        {3, LocalisableText::CreateNonLocalised("Custom"), "Custom", "Custom"},
    };
    for (const Case& test : cases) {
        Level level;
        // The same text goes in as name and description, which brings out their different
        // fallbacks: for level 12 one is "Level 12" and the other the key "L12.Desc".
        level.Initialise(test.number, test.text, test.text);
        EXPECT_EQ(level.Name(), test.name) << test.number << " " << test.text.Data();
        EXPECT_EQ(level.Description(), test.description) << test.number << " " << test.text.Data();
    }
}

TEST_F(GameItemTest, UnlockStateIsReadForTheSelectedPlayer) {
    // Stored for player 0 alone, so the same level is open for that player and locked for player
    // 1.
    Prefs::SetInt("P0.L5.IsU", 1);
    GameManager* manager = MakeManager([](GameManager& m) { m.PlayerCount = 2; });
    EXPECT_TRUE(Make<Level>(5)->IsUnlocked());
    manager->SetPlayerByNumber(1);
    EXPECT_FALSE(Make<Level>(5)->IsUnlocked());
    Prefs::SetInt("P1.L5.IsU", 1);
    // A new level is made for every check because the stored flag is read during initialisation.
    EXPECT_TRUE(Make<Level>(5)->IsUnlocked());
}

TEST_F(GameItemTest, StartUnlockedOpensAndMarksTheAnimationShownWhateverIsStored) {
    MakeManager();
    Level level;
    // Set before Initialise, which takes the flag into account when it works out the unlock state.
    level.SetStartUnlocked(true);
    level.Initialise(3, std::nullopt, std::nullopt);
    EXPECT_TRUE(level.IsUnlocked());
    EXPECT_TRUE(level.IsUnlockedAnimationShown());
    // Initialising opens the level in memory and writes nothing. This differs from loading a
    // collection in code, which stores the unlock of its first level.
    EXPECT_FALSE(Prefs::HasKey("P0.L3.IsU"));
}

TEST_F(GameItemTest, UpdatePlayerPrefsDeletesDefaultsAndWritesTheRest) {
    MakeManager();
    // Values other than the defaults are stored first, so the test can show that these keys are
    // deleted and not merely never written.
    Prefs::SetInt("P0.L3.IsU", 1);
    Prefs::SetInt("P0.L3.HS", 40);
    Prefs::SetInt("P0.L3.IsUAS", 1);
    std::unique_ptr<Level> level = Make<Level>(3);
    ASSERT_TRUE(level->IsUnlocked());
    EXPECT_EQ(level->HighScore(), 40);
    EXPECT_EQ(level->OldHighScore(), 40);

    level->SetIsUnlocked(false);
    level->SetHighScore(0);
    level->SetIsUnlockedAnimationShown(false);
    level->UpdatePlayerPrefs();
    // The two HSLP keys have no player prefix, because the best score among local players is
    // shared by them.
    for (const char* key : {"P0.L3.IsU", "P0.L3.HS", "P0.L3.IsUAS", "L3.HSLP", "L3.HSLPN"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;

    level->SetIsUnlocked(true);
    // The high score was reset to 0 above, so 25 points set a new one, and also the best of the
    // local players, held by player 0.
    level->AddPoints(25, 0);
    level->UpdatePlayerPrefs();
    EXPECT_EQ(Prefs::GetInt("P0.L3.IsU"), 1);
    EXPECT_EQ(Prefs::GetInt("P0.L3.HS"), 25);
    EXPECT_EQ(Prefs::GetInt("L3.HSLP"), 25);
    // The fallback of -1 tells a stored 0 from a missing key. Player number 0 must be written,
    // since -1 is the value for no player.
    EXPECT_EQ(Prefs::GetInt("L3.HSLPN", -1), 0);
}

TEST_F(GameItemTest, AddPointsRaisesTheHighScoresAndAnnouncesEachChange) {
    // The first line holds the state before the call and the points to add, the second the state
    // after it. A bestOfPlayers of 0 means that no local player has scored yet.
    struct Case {
        int score, highScore, points, playerNumber, bestOfPlayers;
        int expectedScore, expectedHighScore, expectedBest, expectedBestPlayer;
        std::vector<std::string> messages;
    };
    // In the first case 10 + 5 = 15 beats the high score of 12, so the shared best rises from 0 to
    // 15 under player 1. In the second, 3 + 1 = 4 stays below 10, and the shared best is left at 0
    // although 4 is higher. In the third, 15 is a new high score but does not beat the shared 20,
    // so the holder stays -1.
    const Case cases[] = {
        {10, 12, 5, 1, 0, 15, 15, 15, 1,
         {"LevelScoreChangedMessage: Level 3, New Score 15, Old Score 10",
          "LevelHighScoreChangedMessage: Level 3, New High Score 15, Old High Score 12"}},
        {3, 10, 1, 0, 0, 4, 10, 0, -1, {"LevelScoreChangedMessage: Level 3, New Score 4, Old Score 3"}},
        // Another local player's better score stays the best.
        {10, 12, 5, 1, 20, 15, 15, 20, -1,
         {"LevelScoreChangedMessage: Level 3, New Score 15, Old Score 10",
          "LevelHighScoreChangedMessage: Level 3, New High Score 15, Old High Score 12"}},
        {5, 5, 0, 0, 0, 5, 5, 0, -1, {}},
    };
    for (const Case& test : cases) {
        // Each case starts from a new run, so scores stored by the case before cannot leak in. The
        // manager and the recording have to be set up again after it.
        Restart();
        MakeManager();
        Record<Levels::Messages::LevelScoreChangedMessage, Levels::Messages::LevelHighScoreChangedMessage>();
        Prefs::SetInt("P0.L3.HS", test.highScore);
        Prefs::SetInt("L3.HSLP", test.bestOfPlayers);
        std::unique_ptr<Level> level = Make<Level>(3);
        // Sets the starting score, which is announced itself; the Messages call after it throws
        // that away.
        level->SetScore(test.score);
        Messages();

        level->AddPoints(test.points, test.playerNumber);
        EXPECT_EQ(level->Score(), test.expectedScore);
        EXPECT_EQ(level->HighScore(), test.expectedHighScore);
        EXPECT_EQ(level->HighScoreLocalPlayers(), test.expectedBest);
        EXPECT_EQ(level->HighScoreLocalPlayersPlayerNumber(), test.expectedBestPlayer);
        EXPECT_EQ(Messages(), test.messages) << test.score << " + " << test.points;
    }
}

TEST_F(GameItemTest, CoinsAndPointsNeverGoBelowZeroAndUnchangedValuesAreNotAnnounced) {
    MakeManager();
    Record<Levels::Messages::LevelCoinsChangedMessage, Levels::Messages::LevelScoreChangedMessage>();
    struct Case {
        const char* what;
        int start;
        // The change is a function so that one loop can run different methods against the same
        // checks.
        std::function<void(Level&)> change;
        int expected;
        std::vector<std::string> messages;
    };
    // Taking 5 from 3 stops at 0, and the message carries that 0 and not -2. Calls that leave the
    // value as it was, such as removing a coin from 0 or setting 7 to 7, send nothing. 2147483600
    // + 100 would pass the largest int, so the result stops at 2147483647.
    const Case cases[] = {
        {"RemoveCoins(5) on 3", 3, [](Level& l) { l.RemoveCoins(5); }, 0,
         {"LevelCoinsChangedMessage: Level 3, New Coins 0, Old Coins 3"}},
        {"RemoveCoin on 0", 0, [](Level& l) { l.RemoveCoin(); }, 0, {}},
        {"AddCoins(0)", 7, [](Level& l) { l.AddCoins(0); }, 7, {}},
        {"AddCoin", 7, [](Level& l) { l.AddCoin(); }, 8,
         {"LevelCoinsChangedMessage: Level 3, New Coins 8, Old Coins 7"}},
        {"same coins", 7, [](Level& l) { l.SetCoins(7); }, 7, {}},
        // A wallet near the limit saturates instead of wrapping round.
        {"AddCoins past the limit", 2147483600, [](Level& l) { l.AddCoins(100); }, 2147483647,
         {"LevelCoinsChangedMessage: Level 3, New Coins 2147483647, Old Coins 2147483600"}},
    };
    for (const Case& test : cases) {
        std::unique_ptr<Level> level = Make<Level>(3);
        level->SetCoins(test.start);
        Messages();
        test.change(*level);
        EXPECT_EQ(level->Coins(), test.expected) << test.what;
        EXPECT_EQ(Messages(), test.messages) << test.what;
    }

    std::unique_ptr<Level> level = Make<Level>(3);
    level->SetScore(2);
    level->SetHighScore(9);
    Messages();
    // Taking 5 from a score of 2 stops at 0. The high score stays at 9 and sends no message, since
    // losing points never lowers it.
    level->RemovePoints(5);
    EXPECT_EQ(level->Score(), 0);
    EXPECT_EQ(level->HighScore(), 9);
    EXPECT_EQ(Messages(), std::vector<std::string>{"LevelScoreChangedMessage: Level 3, New Score 0, Old Score 2"});
}

TEST_F(GameItemTest, NothingIsAnnouncedBeforeInitialisationFinishes) {
    MakeManager();
    // A Character sends the general messages, which name the item's type in their text, so these
    // are recorded here instead of the level ones.
    Record<GameItems::Messages::CoinsChangedMessage, GameItems::Messages::ScoreChangedMessage,
           GameItems::Messages::HighScoreChangedMessage>();
    Prefs::SetInt("P0.C2.HS", 50);
    Characters::ObjectModel::Character gun;
    // Coins and points are given before Initialise, when the item has no number a message could
    // name.
    gun.SetCoins(5);
    gun.AddPoints(10, 0);
    gun.Initialise(2, std::nullopt, std::nullopt);  // resets coins and score, reads the high score
    EXPECT_EQ(gun.HighScore(), 50);
    EXPECT_TRUE(Messages().empty());
    gun.AddCoin();
    // The text shows both that announcing has begun and that the reset took place: without it the
    // 5 coins from before would give 6 and 5 here, not 1 and 0.
    EXPECT_EQ(Messages(),
              std::vector<std::string>{
                  "CoinsChangedMessage: GameItem Type Character, GameItem Number 2, New Coins 1, Old Coins 0"});
}

TEST_F(GameItemTest, WithoutAGameManagerChangesAreKeptButNotAnnounced) {
    Level level;
    level.Initialise(3, std::nullopt, std::nullopt);
    // There is nowhere to send a message without a manager, so the test checks that the calls
    // still change the values, the high score included.
    level.AddCoins(3);
    level.AddPoints(4, 0);
    EXPECT_EQ(level.Coins(), 3);
    EXPECT_EQ(level.HighScore(), 4);
}

TEST_F(GameItemTest, PerPlayerSettingsDeleteTheirKeyAtTheDefault) {
    MakeManager();
    std::unique_ptr<Level> level = Make<Level>(3);
    level->SetSetting("Count", 4, 0);
    // Stored as an integer, 1 for true, as the check on "P0.L3.Flag" shows.
    level->SetSetting("Flag", true, false);
    level->SetSetting("Text", "hello", "");  // a literal goes to the text setter, not the bool one
    level->SetSettingFloat("Speed", 0.5f, 1);
    EXPECT_EQ(Prefs::GetInt("P0.L3.Count"), 4);
    EXPECT_EQ(Prefs::GetInt("P0.L3.Flag"), 1);
    EXPECT_EQ(Prefs::GetString("P0.L3.Text"), "hello");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("P0.L3.Speed"), 0.5f);
    EXPECT_EQ(level->GetSettingInt("Count", 0), 4);
    EXPECT_TRUE(level->GetSettingBool("Flag", false));
    EXPECT_EQ(level->GetSettingString("Text", ""), "hello");
    EXPECT_FLOAT_EQ(level->GetSettingFloat("Speed", 1), 0.5f);

    // Each value now equals the default given with it, so the key is deleted; a later read returns
    // its own default.
    level->SetSetting("Count", 0, 0);
    level->SetSetting("Flag", false, false);
    level->SetSetting("Text", "", "");
    // The value is a hair above 1 and not equal to it. The float setter compares with a tolerance,
    // so this counts as the default and removes the key.
    level->SetSettingFloat("Speed", 1.0000001f, 1);
    for (const char* key : {"P0.L3.Count", "P0.L3.Flag", "P0.L3.Text", "P0.L3.Speed"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    // A bool whose default is true is kept as 0 when false.
    level->SetSetting("Shown", false, true);
    // The fallback of -1 proves that the 0 is really stored. Without the key, the read on the next
    // line would return its default of true.
    EXPECT_EQ(Prefs::GetInt("P0.L3.Shown", -1), 0);
    EXPECT_FALSE(level->GetSettingBool("Shown", true));
}

TEST_F(GameItemTest, ObsoleteResourceArgumentOnlyWarns) {
    MakeManager();
    LogCapture log;
    Level level;
    // The final true is the obsolete argument; everything before it is what an ordinary call could
    // pass.
    level.Initialise(3, std::nullopt, std::nullopt, nullptr, 10, nullptr, {}, {}, true);
    EXPECT_TRUE(
        log.HasWarning({"Obsolete in v4.4: The loadFromResources Initialise parameter no longer does anything."}));
    EXPECT_TRUE(level.IsInitialised());
}

}  // namespace
