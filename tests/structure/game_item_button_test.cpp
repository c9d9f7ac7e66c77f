// Item buttons: what they show of their item, and buying a locked item with
// coins through the windows (asked, paid, unlocked, saved; too few coins:
// nothing taken and the window says why).

#include "structure/levels/components/level_button.h"
#include "structure/levels/components/unlock_level_button.h"

#include "platform/analytics.h"

#include "platform/engine/objects.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "presentation/localisation/localise_text.h"
#include "shell/dialogs/dialog_instance.h"
#include "structure/players/object_model/player.h"

#include "../shell/shell_fixture.h"
#include "../support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

using Keelwork::GameStructure::GameItems::ObjectModel::GameItemContext;
using Keelwork::GameStructure::Levels::Components::LevelButton;
using Keelwork::GameStructure::Levels::Components::UnlockLevelButton;
using Keelwork::GameStructure::Levels::ObjectModel::Level;
using Keelwork::Localisation::LocaliseText;
using Keelwork::UI::Dialogs::DialogInstance;
using Mode = Keelwork::GameStructure::GameManager::GameItemSetupMode;
using Unlock = Keelwork::GameStructure::GameManager::UnlockModeType;

// Exercises level buttons and unlock buttons against a running game in which three levels are
// created and each costs 100 coins. A test sets the coins, builds a button out of bare objects,
// presses it through its click event and answers whichever window is showing. It then compares the
// player and level in memory, the button's child objects and the values on disk. The order
// matters: coins and level state are set before the button is made when its first appearance is
// under test, and the windows have to be answered one after another.
class GameItemButtonTest : public ShellFixture {
protected:
    GameItemButtonTest() {
        // The file is named before the game starts, so events go to the temporary folder from the
        // first one. The destructor clears the name in its body, which runs before the folder
        // member is destroyed.
        Engine::Analytics::SetOutputFile(_analytics.Path() / "analytics.jsonl");
        StartGame();
    }
    ~GameItemButtonTest() override { Engine::Analytics::SetOutputFile({}); }

    // Ends the running game and builds a new manager with the same settings. Saved preferences
    // survive this, which lets a test read a purchase back; objects and level pointers from the
    // earlier game must be fetched or made again.
    void StartGame() {
        Restart();
        manager = MakeManager([](GameManager& m) {
            m.LevelSetupMode = Mode::Automatic;
            m.NumberOfAutoCreatedLevels = 3;
            m.LevelUnlockMode = Unlock::Coins;
            m.CoinsToUnlockLevels = 100;
        });
    }
    // Returns the new child, so calls can nest: Child(Child(root, "HighScore"), "HighScoreText")
    // builds a two-level path.
    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* child = Engine::GameObject::Create(name);
        child->SetParent(parent, false);
        return child;
    }
    // A level button as a menu lays it out, for level `number`.
    LevelButton* MakeButton(int number, bool confirm = true) {
        Engine::GameObject* root = Engine::GameObject::Create("Level" + std::to_string(number));
        // Kept inactive until the children, the context and the settings are in place, because the
        // button component must find them all when it wakes.
        root->SetActive(false);
        root->AddComponent<Engine::Button>();
        Child(root, "Name")->AddComponent<Engine::Text>();
        Child(root, "Sprite")->AddComponent<Engine::Image>();
        Child(root, "Lock");
        Child(Child(root, "HighScore"), "HighScoreText")->AddComponent<Engine::Text>();
        Child(Child(root, "ValueToUnlock"), "ValueToUnlockAmount")->AddComponent<Engine::Text>();
        Child(root, "StarsWon");
        // Four pairs, one more than a three-star layout needs, so the star test can also see a
        // star past the highest one won.
        for (int star = 1; star <= 4; ++star) {
            Child(root, "Star" + std::to_string(star) + "Won");
            Child(root, "Star" + std::to_string(star) + "NotWon");
        }
        auto* button = root->AddComponent<LevelButton>();
        button->Context().SetContextMode(GameItemContext::ContextModeType::ByNumber);
        button->Context().SetNumber(number);
        button->SetClickToUnlock(true);
        // With confirm false the question is skipped, and the first window after a click is the
        // one reporting the unlock.
        button->ShowConfirmWindow = confirm;
        root->SetActive(true);
        // Lets the button go through its first update, so callers can read its display at once.
        Step();
        return button;
    }
    // Reads the child's own flag, not whether its parents are active. The result of Find is used
    // directly, so the name must be one that MakeButton lays out.
    static bool Active(LevelButton& button, const std::string& name) {
        return button.GetTransform().Find(name)->GetGameObject().ActiveSelf();
    }
    // Invokes the event itself, without looking at Interactable, so a test can press a button that
    // is disabled.
    static void Click(Engine::Component& button) { button.GetComponent<Engine::Button>()->OnClick.Invoke(); }

    // The dialog showing, or none.
    static DialogInstance* Showing() {
        // Answering one window may open another, so callers ask again after each answer instead of
        // keeping the earlier pointer.
        for (DialogInstance* dialog : Engine::FindObjectsOfType<DialogInstance>())
            if (dialog->IsShown) return dialog;
        return nullptr;
    }
    static std::string ShownText(DialogInstance& dialog) {
        return dialog.Target()->GetTransform().Find("Panel/ph_Text")->GetGameObject().GetComponent<Engine::Text>()->GetText();
    }
    // The mode is set before the object wakes. No level number is given, so this suits the modes
    // that choose a level themselves; the ByNumber test builds its button by hand.
    UnlockLevelButton* MakeUnlockButton(UnlockLevelButton::UnlockModeType mode) {
        Engine::GameObject* object = Engine::GameObject::Create("Unlock");
        object->SetActive(false);
        object->AddComponent<Engine::Button>();
        auto* button = object->AddComponent<UnlockLevelButton>();
        button->UnlockMode = mode;
        object->SetActive(true);
        Step();
        return button;
    }
    void SetCoins(int coins) { manager->Player()->SetCoins(coins); }
    // Works on the store's file through a connection of its own, behind the store's back. A failed
    // ASSERT here leaves only this helper, and the calling test carries on.
    static void RunSql(const std::filesystem::path& file, const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    Level* LevelNumber(int number) { return manager->Levels().GetItem(number); }

private:
    TempDir _analytics;
};

TEST_F(GameItemButtonTest, ALockedLevelShowsItsLockAndPriceAndAnUnlockedOneItsStars) {
    // The value is a set of bits, not a count: 5 is 1 + 4, so stars 1 and 3 are won while 2 and 4
    // are not.
    LevelNumber(1)->SetStarsWon(5);
    LevelButton* first = MakeButton(1);
    LevelButton* second = MakeButton(2);
    EXPECT_FALSE(Active(*first, "Lock"));
    EXPECT_FALSE(Active(*first, "ValueToUnlock"));
    EXPECT_TRUE(Active(*first, "StarsWon"));
    EXPECT_EQ((std::vector<bool>{Active(*first, "Star1Won"), Active(*first, "Star2Won"), Active(*first, "Star3Won"),
                                 Active(*first, "Star4Won")}),
              (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(Active(*first, "Star2NotWon"));
    EXPECT_TRUE(Active(*second, "Lock"));
    EXPECT_TRUE(Active(*second, "ValueToUnlock"));
    EXPECT_FALSE(Active(*second, "HighScore"));
    EXPECT_EQ(second->ValueToUnlockAmount()->GetText(), "x100");
}

TEST_F(GameItemButtonTest, ThePriceSaysFromTheStartWhetherThePlayerCanPayItAndFollowsTheCoins) {
    // Set before the button exists, so the first colour has to come from the balance itself and
    // not from a change in it. 150 covers the price of 100; the later 40 does not.
    SetCoins(150);
    LevelButton* button = MakeButton(2);
    EXPECT_EQ(button->ValueToUnlockAmount()->Color, button->CoinColorCanUnlock);
    SetCoins(40);
    Step();
    EXPECT_EQ(button->ValueToUnlockAmount()->Color, button->CoinColorCantUnlock);
}

TEST_F(GameItemButtonTest, BuyingALevelAsksThenPaysUnlocksAndSavesIt) {
    SetCoins(150);
    LevelButton* button = MakeButton(2);
    Click(*button);
    DialogInstance* confirm = Showing();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(manager->Player()->Coins(), 150);  // asking takes nothing
    // Ok on the question leads to a second window, and the results are read only after that one is
    // answered too: 150 - 100 leaves 50.
    confirm->DoneOk();
    DialogInstance* unlocked = Showing();
    ASSERT_NE(unlocked, nullptr);
    unlocked->DoneOk();
    EXPECT_EQ(manager->Player()->Coins(), 50);
    EXPECT_TRUE(LevelNumber(2)->IsUnlocked());
    EXPECT_FALSE(Active(*button, "Lock"));
    // The fallback values, 0 here and -1 for the coins, differ from the expected ones, so a key
    // that was not written fails the check.
    EXPECT_EQ(Disk()->GetInt("P0.L2.IsU", 0), 1);
    EXPECT_EQ(Disk()->GetInt("P0.TotalCoins", -1), 50);

    // A new game has only the saved values to go by, so this shows that they are read back as well
    // as written. The button is made anew for the same reason.
    StartGame();
    EXPECT_EQ(manager->Player()->Coins(), 50);
    EXPECT_TRUE(LevelNumber(2)->IsUnlocked());
    EXPECT_FALSE(Active(*MakeButton(2), "Lock"));
}

// The store's file refuses the save the purchase makes; the purchase holds in
// memory and the next save writes it.
TEST_F(GameItemButtonTest, APurchaseThatFailsToSaveIsWrittenByTheNextSave) {
    SetCoins(150);
    LevelButton* button = MakeButton(2, false);
    // Without its table the store's file still opens but refuses every write.
    RunSql(PrefsFile(), "DROP TABLE prefs");
    Click(*button);
    ASSERT_NE(Showing(), nullptr);
    Showing()->DoneOk();
    // Waits until the save has been tried while the table is still missing; otherwise it could run
    // after the table is back and succeed.
    Keelwork::Preferences::PreferencesFactory::SaveAndWait();
    EXPECT_TRUE(LevelNumber(2)->IsUnlocked());
    EXPECT_FALSE(Active(*button, "Lock"));
    EXPECT_EQ(manager->Player()->Coins(), 50);

    RunSql(PrefsFile(), "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
    // Nothing changes between the two saves, so the values can reach the disk only if the refused
    // ones were still held as unsaved.
    Keelwork::Preferences::PreferencesFactory::SaveAndWait();
    EXPECT_EQ(Disk()->GetInt("P0.L2.IsU", 0), 1);
    EXPECT_EQ(Disk()->GetInt("P0.TotalCoins", -1), 50);
}

TEST_F(GameItemButtonTest, AnUnansweredOrRefusedPurchaseChangesNothing) {
    struct Case {
        int coins;
        bool answer;  // Ok on the first window
        // Left empty when the window's text is not to be checked.
        std::string why;
    };
    // With 40 coins the first window is already the refusal, and Ok merely closes it. With 150 the
    // purchase is possible but the question is cancelled.
    for (const Case& c : {Case{40, true, LocaliseText::Get("Level.Unlock.NotEnoughCoins").value_or("?")},
                          Case{150, false, ""}}) {
        StartGame();
        SetCoins(c.coins);
        LevelButton* button = MakeButton(2);
        Click(*button);
        DialogInstance* first = Showing();
        ASSERT_NE(first, nullptr);
        if (!c.why.empty()) {
            EXPECT_EQ(ShownText(*first), c.why);
        }
        if (c.answer)
            first->DoneOk();
        else
            first->DoneCancel();
        // No second window may follow either answer; the coins in the message tell which case
        // failed.
        EXPECT_EQ(Showing(), nullptr) << c.coins;
        EXPECT_EQ(manager->Player()->Coins(), c.coins);
        EXPECT_FALSE(LevelNumber(2)->IsUnlocked());
        EXPECT_TRUE(Active(*button, "Lock"));
    }
}

TEST_F(GameItemButtonTest, AnUnlockNotYetPlayedIsPlayedWhenItsButtonFirstShowsAndThenSaved) {
    Level* level = LevelNumber(3);
    level->SetIsUnlocked(true);
    // Unlocked but not yet played is the state a level is in when it was bought out of sight of
    // its button.
    level->SetIsUnlockedAnimationShown(false);
    LevelButton* button = MakeButton(3);
    EXPECT_TRUE(level->IsUnlockedAnimationShown());
    EXPECT_FALSE(Active(*button, "Lock"));
    // The test asks for no save itself, so the value on disk comes from the button showing the
    // unlock.
    EXPECT_EQ(Disk()->GetInt("P0.L3.IsU", 0), 1);
}

TEST_F(GameItemButtonTest, TheUnlockButtonBuysTheNextLevelAndRecordsIt) {
    SetCoins(250);
    // Puts the button of the level to be bought on screen; the next test covers the same purchase
    // without one.
    MakeButton(2);
    UnlockLevelButton* unlock = MakeUnlockButton(UnlockLevelButton::UnlockModeType::NextLocked);
    EXPECT_TRUE(unlock->GetComponent<Engine::Button>()->Interactable());
    // Drops events from the start of the game, so the last one recorded must come from the click.
    Engine::Analytics::ClearRecorded();
    Click(*unlock);
    ASSERT_NE(Showing(), nullptr);
    Showing()->DoneOk();
    EXPECT_TRUE(LevelNumber(2)->IsUnlocked());
    EXPECT_EQ(manager->Player()->Coins(), 150);
    EXPECT_EQ(Disk()->GetInt("P0.L2.IsU", 0), 1);
    // An assertion, because back() on an empty list is undefined.
    ASSERT_FALSE(Engine::Analytics::RecordedEvents().empty());
    const auto& event = Engine::Analytics::RecordedEvents().back();
    EXPECT_EQ(event.Name, "Level.Unlock");
    EXPECT_EQ(std::get<std::int64_t>(event.Parameters.at("number")), 2);
    EXPECT_EQ(std::get<std::int64_t>(event.Parameters.at("timesplayed")), manager->TimesGamePlayed);
}

// Paid for on a screen that shows none of the levels, the level is still
// unlocked, and its button plays the unlock when it first shows.
TEST_F(GameItemButtonTest, ALevelBoughtWhereNoButtonShowsItIsUnlockedAndPlayedLater) {
    SetCoins(250);
    UnlockLevelButton* unlock = MakeUnlockButton(UnlockLevelButton::UnlockModeType::NextLocked);
    Click(*unlock);
    ASSERT_NE(Showing(), nullptr);
    Showing()->DoneOk();
    EXPECT_EQ(manager->Player()->Coins(), 150);
    EXPECT_TRUE(LevelNumber(2)->IsUnlocked());
    // With no button to play it, the unlock stays pending until MakeButton below shows the level.
    EXPECT_FALSE(LevelNumber(2)->IsUnlockedAnimationShown());
    EXPECT_EQ(Disk()->GetInt("P0.L2.IsU", 0), 1);
    LevelButton* button = MakeButton(2);
    EXPECT_TRUE(LevelNumber(2)->IsUnlockedAnimationShown());
    EXPECT_FALSE(Active(*button, "Lock"));
}

TEST_F(GameItemButtonTest, ADrawWithNothingToBuySaysSoAndTakesNothing) {
    SetCoins(40);
    UnlockLevelButton* unlock = MakeUnlockButton(UnlockLevelButton::UnlockModeType::RandomLocked);
    // Every locked level costs 100, so 40 coins leave nothing to draw from and the button is
    // disabled. The click below still reaches its handler.
    EXPECT_FALSE(unlock->GetComponent<Engine::Button>()->Interactable());
    Click(*unlock);
    DialogInstance* dialog = Showing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownText(*dialog), LocaliseText::Get("Level.Unlock.NotEnoughCoins").value_or("?"));
    dialog->DoneOk();
    EXPECT_EQ(manager->Player()->Coins(), 40);
    EXPECT_FALSE(LevelNumber(2)->IsUnlocked());
}

// A button for one given level may still be pressed with DisableIfCanNotUnlock
// off; a level the player owns or cannot pay for is then not bought.
TEST_F(GameItemButtonTest, AGivenLevelThatIsOwnedOrTooDearIsNotBought) {
    struct Case {
        int level;
        int coins;
    };
    // Level 2 is locked but costs more than 40; level 1 could be paid for with 250 but is owned
    // already.
    for (const Case c : {Case{2, 40}, Case{1, 250}}) {
        StartGame();
        SetCoins(c.coins);
        Engine::GameObject* object = Engine::GameObject::Create("Unlock");
        object->SetActive(false);
        object->AddComponent<Engine::Button>();
        auto* unlock = object->AddComponent<UnlockLevelButton>();
        unlock->UnlockMode = UnlockLevelButton::UnlockModeType::ByNumber;
        unlock->Context().SetNumber(c.level);
        // Must be off before the button wakes, along with the mode and the number, so
        // MakeUnlockButton does not fit here.
        unlock->DisableIfCanNotUnlock = false;
        object->SetActive(true);
        Step();
        Click(*unlock);
        ASSERT_NE(Showing(), nullptr) << c.level;
        // The same text appears in both cases, even for the owned level where coins are not what
        // is lacking.
        EXPECT_EQ(ShownText(*Showing()), LocaliseText::Get("Level.Unlock.NotEnoughCoins").value_or("?"));
        Showing()->DoneOk();
        EXPECT_EQ(Showing(), nullptr);
        EXPECT_EQ(manager->Player()->Coins(), c.coins) << c.level;
        // In the second case 250 coins would pay for level 2, so this also shows that no other
        // level is bought in place of the given one.
        EXPECT_EQ(LevelNumber(2)->IsUnlocked(), false);
    }
}

TEST_F(GameItemButtonTest, ARandomDrawOfAnOwnedLevelCostsItsPriceAndCountsAsFailed) {
    // Level 1 is open from the start, so opening 2 and 3 makes every possible draw an owned level
    // and the outcome independent of chance.
    for (int number : {2, 3}) {
        LevelNumber(number)->SetIsUnlocked(true);
        LevelNumber(number)->SetIsUnlockedAnimationShown(true);
    }
    SetCoins(100);
    UnlockLevelButton* unlock = MakeUnlockButton(UnlockLevelButton::UnlockModeType::RandomAll);
    Engine::Analytics::ClearRecorded();
    Click(*unlock);
    ASSERT_NE(Showing(), nullptr);
    Showing()->DoneOk();
    // The draw is paid for even though it unlocks nothing: 100 - 100 leaves 0. The failed attempt
    // is counted in memory and on disk, but no unlock event is recorded.
    EXPECT_EQ(manager->Player()->Coins(), 0);
    EXPECT_EQ(unlock->FailedUnlockAttempts(), 1);
    EXPECT_EQ(Disk()->GetInt("P0.Level.FailedUnlockAttempts", 0), 1);
    EXPECT_TRUE(Engine::Analytics::RecordedEvents().empty());
}

}  // namespace
