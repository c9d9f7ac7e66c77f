// The running level: start, pause and resume through the time scale, the
// loss and win checks of each frame, and the game-over screen after its delay.

#include "structure/levels/level_manager.h"

#include "platform/engine/time.h"
#include "structure/levels/messages/level_messages.h"
#include "structure/levels/object_model/level.h"
#include "structure/players/object_model/player.h"

#include "../support/game_manager_fixture.h"
#include "../support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using Keelwork::GameStructure::Levels::LevelManager;
using Keelwork::GameStructure::Levels::ObjectModel::Level;
using namespace Keelwork::GameStructure::Levels::Messages;
using Mode = Keelwork::GameStructure::GameManager::GameItemSetupMode;

namespace {

// Drives a LevelManager frame by frame and watches it from three sides: its own state, the
// messages on the bus, and the screens it asks for. The constructor replaces the screen hooks with
// ones that count pause windows and note "won" or "lost", and the destructor puts the earlier
// hooks back. Tests create the manager with MakeLevelManager, or with StartedLevel when the level
// should start by itself, then call Step to let time and the end-of-level checks run. Tests that
// need a second game call Restart and make a new game manager, but clear the noted screens by
// hand.
class LevelManagerTest : public GameManagerFixture {
protected:
    LevelManagerTest() {
        // SetScreens answers the hooks it replaces, which are kept for the destructor. The new
        // ones capture this, so they must not stay installed after the test object is gone.
        _previousScreens = LevelManager::SetScreens({[this] { ++pauseWindows; },
                                                     [this](bool won) { screens.push_back(won ? "won" : "lost"); }});
        MakeManager([](GameManager& manager) {
            manager.LevelSetupMode = Mode::Automatic;
            manager.NumberOfAutoCreatedLevels = 3;
        });
        _recorder.Listen<LevelStartedMessage>();
        _recorder.Listen<LevelPausedMessage>();
        _recorder.Listen<LevelResumedMessage>();
        _recorder.Listen<LevelEndedMessage>();
        // Score and coin messages are recorded as well, so a test that compares the whole list
        // also shows that neither value changed unexpectedly.
        _recorder.Listen<LevelScoreChangedMessage>();
        _recorder.Listen<LevelCoinsChangedMessage>();
    }
    ~LevelManagerTest() override { LevelManager::SetScreens(std::move(_previousScreens)); }

    // The instance is looked up on each call because Restart and MakeManager replace it; a
    // reference kept from before would point at the old game.
    static GameManager& Game() { return *GameManager::Instance(); }
    static Level& CurrentLevel() { return *Game().Levels().Selected(); }
    static Keelwork::GameStructure::Players::ObjectModel::Player& CurrentPlayer() { return *Game().Player(); }

    // Settings are made before Awake, as the level scene's file makes them.
    LevelManager* MakeLevelManager(const std::function<void(LevelManager&)>& configure = {}) {
        Engine::GameObject* object = Engine::GameObject::Create("LevelManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<LevelManager>();
        if (configure) configure(*manager);
        object->SetActive(true);
        return manager;
    }
    // AutoStart is set before the test's own settings run, so configure may still turn it off.
    // Capturing by reference is sound because the function is used only during this call.
    LevelManager* StartedLevel(const std::function<void(LevelManager&)>& configure = {}) {
        return MakeLevelManager([&](LevelManager& manager) {
            manager.AutoStart = true;
            if (configure) configure(manager);
        });
    }

    // Fetching the messages costs a frame, so the level's clock and checks move on by one step,
    // and Take empties the record.
    std::vector<std::string> Messages() {
        Step();
        return _recorder.Take();
    }

    int pauseWindows = 0;
    std::vector<std::string> screens;

private:
    LevelManager::Screens _previousScreens;
    MessageRecorder _recorder;
};

TEST_F(LevelManagerTest, SceneSetUpClearsTheRunValuesOfTheLevelAndAnnouncesIt) {
    CurrentLevel().SetScore(40);
    CurrentLevel().SetCoins(7);
    CurrentLevel().SetStarsWon(3);
    // Discards the messages caused by the three setters above, so the list compared at the end
    // holds only what the scene set-up sends.
    Messages();
    LevelManager* manager = MakeLevelManager();
    // No step has run since the manager was made, so the values are cleared during activation and
    // not in the first frame.
    EXPECT_EQ(CurrentLevel().Score(), 0);
    EXPECT_EQ(CurrentLevel().Coins(), 0);
    // The star mask is remembered, not cleared: it is the baseline against which the all-stars win
    // later looks for a change.
    EXPECT_EQ(manager->StartStarsWon, 3);
    EXPECT_FALSE(manager->IsLevelStarted);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"LevelScoreChangedMessage: Level 1, New Score 0, Old Score 40",
                                                    "LevelCoinsChangedMessage: Level 1, New Coins 0, Old Coins 7"}));
}

TEST_F(LevelManagerTest, WithoutAutoStartNothingCountsOrFiresUntilStartLevel) {
    LevelManager* manager = MakeLevelManager([](LevelManager& m) { m.GameOverWhenTargetTimeReached = true; });
    // A time target of 0 ends a running level on its first frame, so five quiet frames prove that
    // the check waits for StartLevel.
    CurrentLevel().SetTimeTarget(0);
    Step(5);
    EXPECT_FALSE(manager->IsLevelRunning());
    EXPECT_FLOAT_EQ(manager->SecondsRunning, 0);
    EXPECT_EQ(Game().TimesLevelsPlayed, 0);
    EXPECT_TRUE(Messages().empty());

    // Switched off before the start, or the zero target would lose the level at once and no
    // seconds could be counted.
    manager->GameOverWhenTargetTimeReached = false;
    manager->StartLevel();
    EXPECT_TRUE(manager->IsLevelRunning());
    Step(3);
    // Three frames of 0.1 s give 0.3. The tolerance allows for rounding as the floats are added
    // up.
    EXPECT_NEAR(manager->SecondsRunning, 0.3f, 1e-5f);
    EXPECT_EQ(Messages(), std::vector<std::string>{"LevelStartedMessage: Level L1"});
}

TEST_F(LevelManagerTest, PauseSetsTheTimeScaleAndResumePutsTheFirstSavedOneBack) {
    LevelManager* manager = StartedLevel();
    Step();
    // A scale other than 1 tells putting the saved value back apart from a plain reset to 1.
    Engine::Time::SetTimeScale(0.8f);
    manager->PauseLevel(false, 0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_EQ(pauseWindows, 0);
    manager->PauseLevel();  // already paused: the window stays shut and 0.8 stays saved
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_EQ(pauseWindows, 0);

    const float counted = manager->SecondsRunning;
    // Time still flows at half speed here, so SecondsRunning stands still because the level is
    // paused and not because the clock has stopped.
    Step(4);
    EXPECT_FLOAT_EQ(manager->SecondsRunning, counted);  // a paused level keeps no time
    manager->ResumeLevel();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.8f);
    // A second resume changes nothing and sends nothing, which is why one LevelResumedMessage is
    // expected below.
    manager->ResumeLevel();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.8f);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"LevelStartedMessage: Level L1", "LevelPausedMessage: Level L1",
                                                    "LevelResumedMessage: Level L1"}));

    // Without arguments the pause stops time altogether and opens the window, unlike the earlier
    // call that passed false and 0.5.
    manager->PauseLevel();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_EQ(pauseWindows, 1);
}

// However many frames follow the loss, the level ends once and counts once.
TEST_F(LevelManagerTest, EachLossConditionEndsTheLevelOnceOnItsFirstRunningFrame) {
    // configure switches a check on before the manager wakes, cause makes its condition true, and
    // name labels a failure in the shared loop.
    struct Case {
        const char* name;
        std::function<void(LevelManager&)> configure;
        std::function<void()> cause;
    };
    const Case cases[] = {
        {"lives", [](LevelManager& m) { m.GameOverWhenLivesIsZero = true; }, [] { CurrentPlayer().SetLives(0); }},
        {"health zero", [](LevelManager& m) { m.GameOverWhenHealthIsZero = true; },
         [] { CurrentPlayer().SetHealth(0); }},
        {"health below zero", [](LevelManager& m) { m.GameOverWhenHealthIsZero = true; },
         [] { CurrentPlayer().SetHealth(-0.5f); }},
        {"time target 0", [](LevelManager& m) { m.GameOverWhenTargetTimeReached = true; },
         [] { CurrentLevel().SetTimeTarget(0); }},
    };
    for (const Case& test : cases) {
        // Each case needs a game of its own; otherwise lives or health set to 0 by one case would
        // still be there in the next.
        Restart();
        MakeManager([](GameManager& m) { m.LevelSetupMode = Mode::Automatic; });
        MessageRecorder ended;
        ended.Listen<LevelEndedMessage>();
        // The cause comes before the level starts, so the condition already holds in the first
        // running frame.
        test.cause();
        LevelManager* manager = StartedLevel(test.configure);
        // The counters are read before the first step, so the expected rise of one covers the
        // whole ending.
        const int played = Game().TimesLevelsPlayed;
        const int forRating = Game().TimesPlayedForRatingPrompt;
        Step();
        EXPECT_TRUE(manager->IsLevelFinished) << test.name;
        // The loss condition stays true through these ten frames; a check that went on after the
        // finish would count or announce the level again.
        Step(10);
        EXPECT_EQ(Game().TimesLevelsPlayed, played + 1) << test.name;
        EXPECT_EQ(Game().TimesPlayedForRatingPrompt, forRating + 1) << test.name;
        EXPECT_EQ(ended.Take(), std::vector<std::string>{"LevelEndedMessage: Level L1"}) << test.name;
        EXPECT_EQ(screens, std::vector<std::string>{"lost"}) << test.name;
        // The list belongs to the test object and outlives Restart, so it is emptied for the next
        // case.
        screens.clear();
    }
}

TEST_F(LevelManagerTest, FullHealthAndATimeNotYetReachedDoNotLose) {
    LevelManager* manager = StartedLevel([](LevelManager& m) {
        m.GameOverWhenLivesIsZero = m.GameOverWhenHealthIsZero = m.GameOverWhenTargetTimeReached = true;
    });
    CurrentLevel().SetTimeTarget(1);
    // Nine frames come to 0.9 s, short of the target of 1. Two more reach 1.1 s, which passes it
    // without depending on how ten added tenths round.
    Step(9);
    EXPECT_TRUE(manager->IsLevelRunning());
    Step(2);
    EXPECT_TRUE(manager->IsLevelFinished);
}

TEST_F(LevelManagerTest, TargetsOfZeroWinOnTheFirstRunningFrameButALossComesFirst) {
    // No score target is set, so a score of 0 already meets a target of 0.
    LevelManager* manager = StartedLevel([](LevelManager& m) { m.GameWonWhenTargetScoreReached = true; });
    Step();
    EXPECT_TRUE(manager->IsLevelFinished);
    Step();  // the screen's routine waits at least into the next frame
    EXPECT_EQ(screens, std::vector<std::string>{"won"});

    Restart();
    MakeManager([](GameManager& m) { m.LevelSetupMode = Mode::Automatic; });
    screens.clear();
    // With 0 of 5 coins the level keeps running; AddCoins(5) then meets the target exactly, which
    // is enough to win.
    CurrentLevel().SetCoinTarget(5);
    manager = StartedLevel([](LevelManager& m) { m.GameWonWhenTargetCoinsReached = true; });
    Step(3);
    EXPECT_TRUE(manager->IsLevelRunning());
    CurrentLevel().AddCoins(5);
    Step(2);
    EXPECT_EQ(screens, std::vector<std::string>{"won"});

    Restart();
    MakeManager([](GameManager& m) { m.LevelSetupMode = Mode::Automatic; });
    screens.clear();
    CurrentPlayer().SetLives(0);
    // Both ends are due in the same frame: no lives are left and the score target of 0 is met. The
    // single "lost" shows that the loss is tested first.
    StartedLevel([](LevelManager& m) { m.GameOverWhenLivesIsZero = m.GameWonWhenTargetScoreReached = true; });
    Step(3);
    EXPECT_EQ(screens, std::vector<std::string>{"lost"});
}

// Stars complete from an earlier run do not win a replay at once: only a
// change of the mask during the run does.
TEST_F(LevelManagerTest, AllStarsWinOnlyWhenTheMaskChangedSinceTheStart) {
    // Set before the manager wakes, so the full mask becomes the starting one and does not count
    // as a change.
    CurrentLevel().SetStarsWon(0b111);
    LevelManager* manager = StartedLevel([](LevelManager& m) { m.GameWonWhenAllStarsGot = true; });
    Step(5);
    EXPECT_TRUE(manager->IsLevelRunning());
    // Star 4 sets a further bit, turning 0b111 into 0b1111, so the mask now differs from the one
    // at the start.
    CurrentLevel().StarWon(4, true);
    Step();
    EXPECT_TRUE(manager->IsLevelFinished);

    Restart();
    MakeManager([](GameManager& m) { m.LevelSetupMode = Mode::Automatic; });
    manager = StartedLevel([](LevelManager& m) { m.GameWonWhenAllStarsGot = true; });
    // This time the mask changes during the run, but star 3 is missing, so a change alone does not
    // win. StarWon(3) completes 0b111 and does.
    CurrentLevel().SetStarsWon(0b011);
    Step(2);
    EXPECT_TRUE(manager->IsLevelRunning());
    CurrentLevel().StarWon(3, true);
    Step();
    EXPECT_TRUE(manager->IsLevelFinished);
}

TEST_F(LevelManagerTest, GameOverScreenOpensAfterTheDelayInScaledSeconds) {
    LevelManager* manager = StartedLevel();
    Step();
    Engine::Time::SetTimeScale(0.5f);
    manager->GameOver(true, 1);  // 1 scaled second: 20 frames of 0.1 s at half speed
    // At half speed a frame is worth 0.05 s, so 19 frames make 0.95 s and the screen stays shut.
    // The two frames after them carry it past 1 s.
    Step(19);
    EXPECT_TRUE(screens.empty());
    Step(2);
    EXPECT_EQ(screens, std::vector<std::string>{"won"});
}

TEST_F(LevelManagerTest, DelayThatIsNoNumberOfSecondsIsWarnedAboutAndTakenAsZero) {
    LevelManager* manager = StartedLevel();
    Step();
    LogCapture log;
    // NaN compares false with every number, so a range test written only with < or > would not
    // notice it.
    manager->GameOver(false, std::numeric_limits<float>::quiet_NaN());
    Step(2);
    EXPECT_EQ(screens, std::vector<std::string>{"lost"});
    EXPECT_TRUE(log.HasWarning({"GameOver", "delay"}));
}

TEST_F(LevelManagerTest, GameOverDoesNothingUnlessTheLevelIsRunning) {
    LevelManager* manager = MakeLevelManager();
    // The three calls that must be ignored pass false and the one that counts passes true, so a
    // call wrongly let through would show up as "lost".
    manager->GameOver(false, 0);  // not started
    manager->StartLevel();
    // Pausing at scale 1 keeps time moving, so a stopped clock cannot be what holds the ignored
    // call back.
    manager->PauseLevel(false, 1);
    manager->GameOver(false, 0);  // paused
    manager->ResumeLevel();
    manager->GameOver(true, 0);
    manager->GameOver(false, 0);  // finished
    Step(3);
    EXPECT_EQ(Game().TimesLevelsPlayed, 1);
    EXPECT_EQ(screens, std::vector<std::string>{"won"});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"LevelStartedMessage: Level L1", "LevelPausedMessage: Level L1",
                                                    "LevelResumedMessage: Level L1", "LevelEndedMessage: Level L1"}));
}

TEST_F(LevelManagerTest, WithoutScreensThePauseShowsNothingAndTheGameOverIsALogLine) {
    // Empty hooks stand for a game without screens; pausing and ending must check for them, since
    // calling an empty std::function throws.
    LevelManager::SetScreens({});
    LogCapture log;
    LevelManager* manager = StartedLevel();
    Step();
    manager->PauseLevel();
    // Resuming is needed before GameOver, which a paused level ignores; it also restores the time
    // scale that the delay runs on.
    manager->ResumeLevel();
    manager->GameOver(false, 0.2f);
    // One frame covers 0.1 s of the 0.2 s delay, so the log line must not be there yet.
    Step();
    EXPECT_FALSE(log.Mentions("game-over screen"));
    Step(2);
    EXPECT_TRUE(log.Mentions("Level lost: no game-over screen to show"));
}

TEST_F(LevelManagerTest, WithoutAGameManagerTheLevelRunsWithNoLevel) {
    // Restart without MakeManager leaves no game manager, so Game(), CurrentLevel() and
    // CurrentPlayer() must not be used in this test.
    Restart();
    LevelManager* manager = StartedLevel([](LevelManager& m) {
        // With no level or player to read, these checks must neither end the level nor fail, even
        // though a zero score target wins at once when a level exists.
        m.GameOverWhenLivesIsZero = m.GameOverWhenTargetTimeReached = m.GameWonWhenTargetScoreReached = true;
    });
    Step(3);
    EXPECT_EQ(LevelManager::Level(), nullptr);
    EXPECT_TRUE(manager->IsLevelRunning());
    // An explicit ending needs no level either: the screen still opens with the given result.
    manager->GameOver(true, 0);
    Step();
    EXPECT_EQ(screens, std::vector<std::string>{"won"});
}

}  // namespace
