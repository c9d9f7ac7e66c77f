// The game-over screen: stars won in this play, the time, what shows for a
// win and a loss, where Continue leads, and a screen with no level.

#include "platform/engine/scene_manager.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/game_over/z_game_over.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"
#include "tests/support/game_manager_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Keelwork::GameStructure::Levels::LevelManager;

// A test builds the game with MakeGame and the screen with MakeScreen, calls Show or Continue, and
// then looks objects up by name to see which are active. The names given in MakeScreen are
// therefore what the queries depend on.
class GameOverTest : public GameManagerFixture {
protected:
    // Two themes of five levels each, as the game ships.
    void MakeGame() {
        MakeManager([](GameManager& m) {
            m.PlayerSetupMode = GameManager::GameItemSetupMode::Automatic;
            m.WorldSetupMode = GameManager::GameItemSetupMode::FromResources;
            m.NumberOfAutoCreatedWorlds = 2;
            // The ranges include both ends, and together they have to cover the ten levels made
            // below: theme 1 has levels 1 to 5, theme 2 has 6 to 10.
            m.WorldLevelNumbers = {{1, 5}, {6, 10}};
            m.LevelSetupMode = GameManager::GameItemSetupMode::FromResources;
            m.NumberOfAutoCreatedLevels = 10;
        });
    }

    Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name, bool active = true) {
        auto* child = Engine::GameObject::Create(name);
        child->SetParent(parent, false);
        child->SetActive(active);
        return child;
    }

    // A screen with the sections a test looks at, as a template would hold them.
    Z_GameOver* MakeScreen() {
        auto* root = Engine::GameObject::Create("GameOverScreen");
        // The root stays inactive until the whole tree is built, so the screen component does not
        // start with its sections still missing.
        root->SetActive(false);
        screen = root->AddComponent<Z_GameOver>();
        auto* dialog = Child(root, "Dialog", false);
        // These sections start hidden, so one that is active later was shown by the screen and not
        // left over from the setup.
        for (const char* name : {"Won", "Lost", "Continue", "Retry"}) Child(dialog, name, false);
        auto* stars = Child(dialog, "Stars");
        for (const char* name : {"Star1", "Star2", "Star3"}) {
            auto* star = Child(stars, name);
            auto* tween = star->AddComponent<Engine::TweenAnimation>();
            tween->Id = "In";
            // Five seconds is far longer than a test runs, so an animation that was started is
            // still playing when Animates asks.
            tween->Duration = 5;
            Child(star, "Won", false);
            Child(star, "NotWon", false);
        }
        Child(stars, "StarWon", false);
        Child(Child(dialog, "Time"), "TimeResult")->AddComponent<Engine::Text>();
        root->SetActive(true);
        return screen;
    }

    // The second argument lets the search find inactive objects, which is needed to ask about
    // hidden ones. ActiveSelf is the object's own flag and ignores hidden parents.
    bool Shows(const std::string& name) { return Engine::GameObject::Find(name, true)->ActiveSelf(); }
    // Each star has its own Won and NotWon, and the dialog has a Won too. Looking below the named
    // star avoids picking up the wrong one.
    bool Shows(const std::string& star, const std::string& part) {
        return Engine::GameObject::Find(star, true)->GetTransform().Find(part)->GetGameObject().ActiveSelf();
    }
    bool Animates(const std::string& star) {
        return Engine::GameObject::Find(star, true)->GetComponent<Engine::TweenAnimation>()->IsPlaying();
    }

    Z_GameOver* screen = nullptr;
};

TEST_F(GameOverTest, WonLevelWithOneNewStarOfTwoAnimatesOnlyTheNewOne) {
    MakeGame();
    auto* level = LevelManager::Level();
    ASSERT_NE(level, nullptr);
    // Each bit is a star, the lowest being star 1. StartLevel has to come between the two
    // SetStarsWon calls: what is set before it counts as won earlier, and what is added after it,
    // here bit 1 for star 2, as new.
    level->SetStarsWon(0b001);
    auto* manager = Engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    manager->StartLevel();
    level->SetStarsWon(0b011);
    MakeScreen()->Show(true);

    EXPECT_TRUE(Shows("Star1", "Won"));
    EXPECT_TRUE(Shows("Star2", "Won"));
    EXPECT_TRUE(Shows("Star3", "NotWon"));
    EXPECT_FALSE(Shows("Star3", "Won"));
    EXPECT_FALSE(Animates("Star1")) << "star 1 was won before";
    EXPECT_TRUE(Animates("Star2"));
    EXPECT_TRUE(Shows("StarWon"));
    EXPECT_TRUE(Shows("Won"));
    EXPECT_TRUE(Shows("Continue"));
    EXPECT_FALSE(Shows("Lost"));
    EXPECT_FALSE(Shows("Retry"));
    EXPECT_TRUE(Shows("Dialog"));
    EXPECT_TRUE(GameManager::Instance()->Levels().GetItem(2)->IsUnlocked()) << "a win opens the next level";
}

TEST_F(GameOverTest, LostLevelOffersRetryAndUnlocksNothing) {
    MakeGame();
    MakeScreen()->Show(false);
    EXPECT_TRUE(Shows("Lost"));
    EXPECT_TRUE(Shows("Retry"));
    EXPECT_FALSE(Shows("Won"));
    EXPECT_FALSE(Shows("Continue"));
    // StarWon marks a star gained in this play, so a loss with no new star leaves it hidden.
    EXPECT_FALSE(Shows("StarWon"));
    EXPECT_FALSE(GameManager::Instance()->Levels().GetItem(2)->IsUnlocked());
}

TEST_F(GameOverTest, TimeShowsMinutesOfTheHourAndSecondsInTwoDigits) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // 3725.9 s is 1 h 2 min 5.9 s: the hour is dropped and the fraction is cut, not rounded, which
    // leaves 02.05. A negative time shows as zero.
    for (const Case& c : {Case{0, "00.00"}, Case{65, "01.05"}, Case{125, "02.05"}, Case{3725.9, "02.05"}, Case{-3, "00.00"}})
        EXPECT_EQ(GameOver::FormatTime(c.seconds), c.shown) << c.seconds;
}

TEST_F(GameOverTest, ContinueSelectsTheNextLevelAndFillsTheSceneFormat) {
    Engine::SceneManager::SetSceneList({"Menu1", "Menu2", "Level7", "ThemeMenu"});
    MakeGame();
    GameManager& game = *GameManager::Instance();
    // Level 6 belongs to theme 2, so both are selected to match. Continue moves on to level 7, and
    // {0} takes the theme's number, giving "Menu2"; "Menu1" is in the list so that a wrong number
    // would also load.
    game.Worlds().SetSelected(2);
    game.Levels().SetSelected(6);
    screen = MakeScreen();
    screen->ContinueScene = "Menu{0}";
    screen->Continue();
    // The scene change takes effect in the next step, not inside Continue.
    Step();
    EXPECT_EQ(game.Levels().Selected()->Number(), 7);
    EXPECT_EQ(Engine::SceneManager::ActiveScene().name, "Menu2");
}

TEST_F(GameOverTest, ContinueAfterTheLastLevelGoesToTheFinalScene) {
    // "Level11" is a loadable scene on purpose: if Continue counted on past level 10, {1} would
    // become 11 and that scene would open instead of the final one.
    Engine::SceneManager::SetSceneList({"ThemeMenu", "Level11"});
    MakeGame();
    GameManager::Instance()->Worlds().SetSelected(2);
    GameManager::Instance()->Levels().SetSelected(10);
    screen = MakeScreen();
    screen->ContinueScene = "Level{1}";
    screen->Continue();
    Step();
    EXPECT_EQ(Engine::SceneManager::ActiveScene().name, "ThemeMenu");
}

TEST_F(GameOverTest, WithNoLevelTheResultShowsWithAWarningAndNothingIsPaid) {
    LogCapture log;
    MakeManager();  // no levels at all
    screen = MakeScreen();
    // Copying coins is switched on, so a total of 0 comes from the lack of a level and not from
    // the setting.
    screen->UpdatePlayerCoins = GameOver::CopyType::Always;
    screen->Show(true);
    EXPECT_TRUE(log.HasWarning({"no level is selected"}));
    EXPECT_TRUE(Shows("Won"));
    EXPECT_EQ(GameManager::Instance()->Player()->Coins(), 0);
}

}  // namespace
