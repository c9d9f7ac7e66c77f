// The player: its values across runs, their announcements and the game-won flag.

#include "structure/players/messages/player_messages.h"
#include "tests/structure/item_fixture.h"

namespace {

using namespace Keelwork::GameStructure;
using Players::ObjectModel::Player;
namespace Msg = Players::Messages;

// Follows a player's values through setters, messages and stored preferences, with a restart
// standing for the next launch of the game. Values are written under a prefix with the player's
// index, so players do not overwrite one another. A test changes a player, writes and saves its
// values, then starts again and compares what comes back. Each start destroys the previous world,
// so a player reference from before it must not be used afterwards.
class PlayerTest : public ItemFixture {
protected:
    // A new run with `players` players; the old one saved as it ended.
    Player& Start(int players = 1) {
        // The old world goes first, and the new manager then reads the preference file that is
        // left.
        Restart();
        return *MakeManager([&](GameManager& m) {
                    m.PlayerCount = players;
                    m.DefaultLives = 3;
                })->Player();
    }
    // Writes the player's values and ends the run.
    void Keep(Player& player) {
        // Two steps in this order: the player puts its values into the preferences, then the
        // preferences are written to the file.
        player.UpdatePlayerPrefs();
        Prefs::Save();
    }
};

TEST_F(PlayerTest, ValuesAtTheirDefaultsAreDeletedAndComeBackAsAFreshPlayer) {
    Player& player = Start();
    EXPECT_EQ(player.Lives(), 3);
    EXPECT_FLOAT_EQ(player.Health(), 1);
    // Zero is what the store treats as the default for lives and health, though a fresh player
    // starts with 3 and 1. Both keys are deleted, so a player saved with nothing left comes back
    // with full start values.
    player.SetLives(0);
    player.SetHealth(0);
    player.AddCoins(120);
    player.AddPoints(40, 0);
    Keep(player);
    for (const char* key : {"P0.Lives", "P0.Health", "P0.IsGameWon", "P0.CustomName", "P0.SelectedWorld"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(Prefs::GetInt("P0.TotalCoins"), 120);
    EXPECT_EQ(Prefs::GetInt("P0.TotalScore"), 40);

    Player& next = Start();
    EXPECT_EQ(next.Lives(), 3) << "0 lives were deleted, so the run starts with DefaultLives";
    EXPECT_FLOAT_EQ(next.Health(), 1);
    EXPECT_EQ(next.Coins(), 120);
    EXPECT_EQ(next.Score(), 40);
    // The high score rises along with the score, so both return as 40.
    EXPECT_EQ(next.HighScore(), 40);
}

TEST_F(PlayerTest, StoredValuesAreRestoredInTheNextRun) {
    Player& player = Start();
    // A name outside ASCII shows that multi-byte text survives being stored and read back.
    player.SetCustomName("小明");
    player.SetLives(5);
    player.SetHealth(0.25f);
    player.MaximumLevel = 7;
    player.SelectedWorld = 2;
    Keep(player);
    Player& next = Start();
    EXPECT_EQ(next.CustomName(), "小明");
    EXPECT_EQ(next.Lives(), 5);
    EXPECT_FLOAT_EQ(next.Health(), 0.25f);
    EXPECT_EQ(next.MaximumLevel, 7);
    EXPECT_EQ(next.SelectedWorld, 2);
}

TEST_F(PlayerTest, EachPlayerKeepsItsOwnValues) {
    Player& first = Start(2);
    // Player indices start at 0, so index 1 is the second player and its keys begin with P1.
    Player* second = GameManager::Instance()->GetPlayer(1);
    second->SetLives(9);
    second->AddCoins(50);
    second->UpdatePlayerPrefs();
    first.UpdatePlayerPrefs();
    EXPECT_EQ(Prefs::GetInt("P1.Lives"), 9);
    EXPECT_EQ(Prefs::GetInt("P1.TotalCoins"), 50);
    Prefs::Save();
    Player& again = Start(2);
    // The first player was never changed, so it has the 3 start lives and no coins; the second
    // player's 9 and 50 must not leak into it.
    EXPECT_EQ(again.Lives(), 3);
    EXPECT_EQ(again.Coins(), 0);
    EXPECT_EQ(GameManager::Instance()->GetPlayer(1)->Lives(), 9);
}

TEST_F(PlayerTest, ChangesAreAnnouncedOnlyWhenTheyAreChanges) {
    Player& player = Start();
    // Recording begins once the player exists, so announcements made while it starts up are not
    // part of the lists below.
    Record<Msg::LivesChangedMessage, Msg::HealthChangedMessage, Msg::CustomNameChangedMessage,
           Msg::PlayerCoinsChangedMessage>();
    player.SetHealth(1);
    // As a float this is the next value above 1, so an exact comparison would see a change and
    // announce it.
    player.SetHealth(1.0000001f);  // within the float tolerance
    player.SetHealth(1);
    player.SetLives(3);
    player.SetCustomName("");
    EXPECT_TRUE(Messages().empty());
    player.SetHealth(0.5f);
    player.SetLives(2);
    player.SetCustomName("Ann");
    player.AddCoins(30);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"HealthChangedMessage: New Health 0.5, Old Health 1",
                                                    "LivesChangedMessage: New Lives 2, Old Lives 3",
                                                    "CustomNameChangedMessage: New Name Ann, Old Name ",
                                                    "PlayerCoinsChangedMessage: New Coins 30, Old Coins 0"}));
    // Lives are announced twice, first 2 to 0 and then 0 to the default of 3, so a listener
    // briefly sees a player without lives even though the reset ends with 3. No name message
    // appears, although that class is being recorded.
    player.Reset();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"PlayerCoinsChangedMessage: New Coins 0, Old Coins 30",
                                                    "LivesChangedMessage: New Lives 0, Old Lives 2",
                                                    "HealthChangedMessage: New Health 1, Old Health 0.5",
                                                    "LivesChangedMessage: New Lives 3, Old Lives 0"}));
}

TEST_F(PlayerTest, GameWonIsDeliveredAtOnceAndOnlyWhenItBecomesTrue) {
    Player& player = Start();
    struct Listener {
        int calls = 0;
        bool OnWon(Msg::GameWonMessage&) {
            ++calls;
            return false;
        }
    } listener;
    GameManager::SafeAddListener<Msg::GameWonMessage>(Keelwork::Messaging::Listener(&listener, &Listener::OnWon));
    player.SetIsGameWon(true);
    EXPECT_EQ(listener.calls, 1) << "before the setter returns, with no pump";
    // The flag is already true, so the count must stay at 1.
    player.SetIsGameWon(true);
    EXPECT_EQ(listener.calls, 1);
    // Clearing the flag is silent but makes the next true a change again. The count therefore goes
    // from 1 to 2, not to 3.
    player.SetIsGameWon(false);
    player.SetIsGameWon(true);
    EXPECT_EQ(listener.calls, 2);
    Keep(player);
    EXPECT_EQ(Prefs::GetInt("P0.IsGameWon"), 1);
    EXPECT_TRUE(Start().IsGameWon());
    EXPECT_EQ(listener.calls, 2) << "restoring the flag announces nothing";
}

}  // namespace
