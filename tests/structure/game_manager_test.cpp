/*
 * Checks the manager's life from set-up to destruction: counters and volumes kept in the
 * preferences, the message bus it pumps in each frame, and the players, worlds, levels and
 * characters it builds from its settings. Settings are given to MakeManager as a callback, since
 * set-up reads them when the manager wakes. Step then runs frames, Restart begins a new run, and
 * Disk shows what has really been saved. Many calls are static and go through the one current
 * instance, so a test needs a manager before it can use the bus.
 */
#include "structure/game_manager/game_manager.h"

#include "core/audio/messages/volume_messages.h"
#include "core/messaging/update_message.h"
#include "platform/camera.h"
#include "presentation/localisation/localise_text.h"
#include "runtime/scene/json_fields.h"
#include "structure/players/messages/player_messages.h"

#include "../support/game_manager_fixture.h"
#include "../support/log_capture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace Keelwork;
using namespace Keelwork::GameStructure;
using Mode = GameManager::GameItemSetupMode;

namespace {

class GameManagerTest : public GameManagerFixture {};

TEST_F(GameManagerTest, FirstStartCountsOneAndTheSecondCountsTwo) {
    // Set-up itself counts the start, so the game and rating counters are already 1 here, while
    // the level counter is left alone.
    GameManager* manager = MakeManager();
    EXPECT_TRUE(manager->IsInitialised());
    EXPECT_EQ(manager->TimesGamePlayed, 1);
    EXPECT_EQ(manager->TimesLevelsPlayed, 0);
    EXPECT_EQ(manager->TimesPlayedForRatingPrompt, 1);
    Engine::Application::Quit();
    auto disk = Disk();
    EXPECT_EQ(disk->GetInt("TimesGamePlayed"), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(disk->GetInt("TimesLevelsPlayed", -1), 0);
    EXPECT_EQ(disk->GetInt("TimesPlayedForRatingPrompt"), 1);
    EXPECT_FLOAT_EQ(disk->GetFloat("BackGroundAudioVolume"), 1);
    EXPECT_FLOAT_EQ(disk->GetFloat("EffectAudioVolume"), 1);

    // The new run reads the counters that Quit saved and adds one to each of the two start
    // counters: 1 becomes 2, and the level counter stays 0.
    Restart();
    manager = MakeManager();
    EXPECT_EQ(manager->TimesGamePlayed, 2);
    EXPECT_EQ(manager->TimesLevelsPlayed, 0);
    EXPECT_EQ(manager->TimesPlayedForRatingPrompt, 2);
}

// Whatever the application does, the counters reach the disk; a kill (none
// of these) leaves the disk as it was.
TEST_F(GameManagerTest, PauseResumeQuitAndDestructionEachSave) {
    struct Case {
        const char* name;
        std::function<void(GameManager&)> event;
    };
    const Case cases[] = {
        {"pause", [](GameManager&) { Engine::Application::Pause(true); }},
        {"resume", [](GameManager&) { Engine::Application::Pause(false); }},
        {"quit", [](GameManager&) { Engine::Application::Quit(); }},
        {"destroy",
         [this](GameManager& manager) {
             // Destroy takes effect at the end of the frame, so a step is needed before the
             // manager is gone and has saved.
             Engine::Destroy(&manager.GetGameObject());
             Step();
         }},
    };
    for (const Case& test : cases) {
        Restart();
        // The case before this one left its counters on disk. They are deleted, and the deletion
        // saved, or the check for a missing key below would fail.
        Engine::Prefs::DeleteAll();
        Engine::Prefs::Save();
        GameManager* manager = MakeManager();
        manager->TimesLevelsPlayed = 4;
        // Changing the field writes nothing to disk, so the 4 found after the event must have been
        // saved by the event.
        EXPECT_FALSE(Disk()->HasKey("TimesLevelsPlayed")) << test.name;
        test.event(*manager);
        EXPECT_EQ(Disk()->GetInt("TimesLevelsPlayed"), 4) << test.name;
    }
}

TEST_F(GameManagerTest, StoredVolumeIsAppliedSilentlyAndALaterChangeIsAnnounced) {
    Engine::Prefs::SetFloat("BackGroundAudioVolume", 0.3f);
    GameManager* manager = MakeManager();
    MessageRecorder recorder;
    recorder.Listen<Audio::Messages::BackgroundVolumeChangedMessage>();
    recorder.Listen<Audio::Messages::EffectVolumeChangedMessage>();
    // A message queued during set-up would still be waiting and would be delivered in this step,
    // so an empty recorder shows that none was queued.
    Step();
    EXPECT_FLOAT_EQ(manager->BackGroundAudioVolume(), 0.3f);
    EXPECT_FLOAT_EQ(manager->EffectAudioVolume(), 1);
    EXPECT_TRUE(recorder.Take().empty());

    manager->SetBackGroundAudioVolume(0.5f);
    // As a float the sum is about 1.00000012, not exactly 1. The setter has to compare
    // approximately, or this would announce a change as well.
    manager->SetEffectAudioVolume(1.0f + 1e-7f);  // approximately unchanged
    EXPECT_TRUE(recorder.texts.empty());          // queued, not yet delivered
    Step();
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{
                  "BackgroundVolumeChangedMessage: BackgroundVolumeChangedMessage Old: 0.3, New: 0.5"}));
}

// Target for listeners: Count tallies its calls, and Fail throws an exception whose text the log
// test looks for.
struct Counter {
    int calls = 0;
    bool Count(Messaging::BaseMessage&) {
        ++calls;
        return false;
    }
    bool Fail(Messaging::BaseMessage&) { throw std::runtime_error("boom"); }
};

TEST_F(GameManagerTest, EachFrameDeliversWhatWasQueuedThenItsUpdateMessage) {
    MakeManager();
    MessageRecorder recorder;
    recorder.Listen<Messaging::UpdateMessage>();
    recorder.Listen<Players::Messages::LivesChangedMessage>();
    // The arguments are the new value, then the old one.
    GameManager::SafeQueueMessage<Players::Messages::LivesChangedMessage>(2, 3);
    EXPECT_TRUE(recorder.texts.empty());
    // The first frame delivers the queued message and then its own update message; the second has
    // only its update message. UpdateMessage prints no text of its own, so nothing follows the
    // colon.
    Step(2);
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"LivesChangedMessage: New Lives 2, Old Lives 3",
                                                         "UpdateMessage: ", "UpdateMessage: "}));
}

TEST_F(GameManagerTest, GameWonIsDeliveredAtOnce) {
    MakeManager();
    Counter counter;
    GameManager::SafeAddListener<Players::Messages::GameWonMessage>(Messaging::Listener(&counter, &Counter::Count));
    // The message is a local object handed over directly. Its listener has run by the time the
    // call returns, so no step is needed, and the result is true although the listener returned
    // false.
    Players::Messages::GameWonMessage won;
    EXPECT_TRUE(GameManager::SafeTriggerMessage(won));
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(GameManagerTest, FailingListenerIsLoggedWithItsMessageAndTheGameGoesOn) {
    MakeManager();
    Counter failing, later;
    // The two listeners take different message types, queued in this order, so the second one's
    // count shows what happens to messages behind a failing one.
    GameManager::SafeAddListener<Players::Messages::LivesChangedMessage>(Messaging::Listener(&failing, &Counter::Fail));
    GameManager::SafeAddListener<Players::Messages::HealthChangedMessage>(Messaging::Listener(&later, &Counter::Count));
    GameManager::SafeQueueMessage<Players::Messages::LivesChangedMessage>(2, 3);
    GameManager::SafeQueueMessage<Players::Messages::HealthChangedMessage>(0.5f, 1.0f);
    LogCapture log;
    Step();
    EXPECT_TRUE(log.HasError({"GameManager.Update", "LivesChangedMessage", "boom"}));
    // The exception ends the pump for this frame, but what was still queued is kept: the health
    // message arrives in the next frame.
    EXPECT_EQ(later.calls, 0);  // waits for the next pump
    Step();
    EXPECT_EQ(later.calls, 1);
}

TEST_F(GameManagerTest, WithoutAGameManagerTheBusIsOutOfReach) {
    Counter counter;
    Messaging::Listener listener(&counter, &Counter::Count);
    // No manager is made in this test. The static calls have to check for the instance and report
    // false or null.
    EXPECT_EQ(GameManager::Messenger(), nullptr);
    EXPECT_FALSE(GameManager::SafeAddListener<Messaging::UpdateMessage>(listener));
    EXPECT_FALSE(GameManager::SafeRemoveListener<Messaging::UpdateMessage>(listener));
    EXPECT_FALSE(GameManager::SafeQueueMessage<Messaging::UpdateMessage>());
    Messaging::UpdateMessage update;
    EXPECT_FALSE(GameManager::SafeTriggerMessage(update));
    EXPECT_FALSE(GameManager::GetIdentifierBase());
}

TEST_F(GameManagerTest, LaterCopyDestroysItselfAndItsPauseDoesNotOverwriteTheCounters) {
    GameManager* first = MakeManager();
    MakeManager();  // wakes, finds the instance and destroys its object at the end of the frame
    // Both managers are still alive at this point, so the pause comes while the copy could save
    // too. The count must stay 1: neither raised by a second start nor replaced by the copy's own
    // value.
    Engine::Application::Pause(true);
    EXPECT_EQ(Disk()->GetInt("TimesGamePlayed"), 1);
    Step();
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(Engine::FindObjectsOfType<GameManager>().size(), 1u);
}

TEST_F(GameManagerTest, SetupHandsOverItsLoggerLevelLanguagesAndPlayers) {
    GameManager* manager = MakeManager([](GameManager& m) {
        m.DebugLevel = Debugging::MyDebug::DebugLevelType::Error;
        m.SupportedLanguages = {"ChineseSimplified", "English"};
        m.PlayerCount = 2;
    });
    EXPECT_EQ(Debugging::MyDebug::DebugLevel(), Debugging::MyDebug::DebugLevelType::Error);
    // The list of allowed languages keeps the order given in the settings, since the two vectors
    // are compared element by element.
    EXPECT_EQ(Localisation::LocaliseText::AllowedLanguages(), manager->SupportedLanguages);
    ASSERT_EQ(manager->Players().Count(), 2);
    // Player numbers start at 0, and player 0 is the current one until SetPlayerByNumber picks
    // another.
    EXPECT_EQ(manager->Player(), manager->GetPlayer(0));
    manager->SetPlayerByNumber(1);
    EXPECT_EQ(manager->GetPlayer()->Number(), 1);
    // The debug level is static and outlives the manager, so it is put back for the tests that
    // follow.
    Debugging::MyDebug::SetDebugLevel(Debugging::MyDebug::DebugLevelType::Warning);
}

TEST_F(GameManagerTest, APlayerCountBeyondTheBoundIsLoggedAndBounded) {
    // The capture has to exist before the manager, because the error is logged during set-up.
    LogCapture log;
    GameManager* manager = MakeManager([](GameManager& m) { m.PlayerCount = 1'000'000; });
    // Too large a count is cut down to the bound and not refused, and the log names both the
    // number asked for and the number used.
    EXPECT_EQ(manager->Players().Count(), GameManager::kMaxPlayerCount);
    EXPECT_TRUE(log.HasError({"PlayerCount", "1000000", std::to_string(GameManager::kMaxPlayerCount)}));
}

TEST_F(GameManagerTest, WorldsGetTheirLevelRangesAndLevelsIsTheSelectedWorlds) {
    GameManager* manager = MakeManager([](GameManager& m) {
        m.WorldSetupMode = Mode::Automatic;
        m.NumberOfAutoCreatedWorlds = 3;
        // One entry for each world, in order, with both ends included: world 2 takes {6, 10},
        // which is 10 - 6 + 1 = 5 levels, numbered 6 to 10.
        m.WorldLevelNumbers = {{1, 5}, {6, 10}, {11, 15}};
        m.LevelSetupMode = Mode::Automatic;
    });
    ASSERT_EQ(manager->Worlds().Count(), 3);
    auto* second = manager->Worlds().GetItem(2)->Levels();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Count(), 5);
    EXPECT_EQ(second->Items().front()->Number(), 6);
    EXPECT_EQ(second->Items().back()->Number(), 10);
    // Addresses are compared: Levels must hand out the selected world's own object and not a copy,
    // or changes made through one would be missed by the other.
    EXPECT_EQ(&manager->Levels(), manager->Worlds().Selected()->Levels());
}

// The levels in use go with the world that holds them: reloading the worlds,
// or giving the selected one new levels, must not leave Levels on freed ones.
TEST_F(GameManagerTest, LevelsNeverOutliveTheWorldThatHeldThem) {
    GameManager* manager = MakeManager([](GameManager& m) {
        m.WorldSetupMode = Mode::Automatic;
        m.NumberOfAutoCreatedWorlds = 2;
        m.WorldLevelNumbers = {{1, 5}, {6, 10}};
        m.LevelSetupMode = Mode::Automatic;
    });
    auto replacement = std::make_unique<LevelGameItemManager>();
    replacement->LoadAutomatic(1, 2, 10, false, false);
    // The raw pointer is taken before the move, which leaves replacement empty and makes the world
    // the owner.
    LevelGameItemManager* given = replacement.get();
    manager->Worlds().Selected()->SetLevels(std::move(replacement));
    EXPECT_EQ(&manager->Levels(), given);

    // Kept only to compare addresses. Reloading the worlds frees the object behind it, so it must
    // not be dereferenced afterwards.
    const LevelGameItemManager* old = &manager->Levels();
    manager->Worlds().LoadAutomatic(1, 2, 10, false, false);
    EXPECT_NE(&manager->Levels(), old);
    // The reloaded worlds have been given no levels. Levels returns a reference, so it still needs
    // a valid object to refer to, and that one has no entries.
    EXPECT_EQ(manager->Levels().Count(), 0);
}

TEST_F(GameManagerTest, WorldWithoutALevelRangeIsAConfigurationErrorNotACrash) {
    LogCapture log;
    GameManager* manager = MakeManager([](GameManager& m) {
        m.WorldSetupMode = Mode::Automatic;
        m.NumberOfAutoCreatedWorlds = 3;
        m.WorldLevelNumbers = {{1, 5}, {6, 10}};
        m.LevelSetupMode = Mode::FromResources;
    });
    // The position in the message counts from 0: position 2 is world 3, the one without an entry
    // in WorldLevelNumbers.
    EXPECT_TRUE(log.HasError({"world position 2", "WorldLevelNumbers"}));
    EXPECT_EQ(manager->Worlds().GetItem(2)->Levels()->Count(), 5);
    // Only the world without a range is left with a null level pointer, so code that walks the
    // worlds has to check for it.
    EXPECT_EQ(manager->Worlds().GetItem(3)->Levels(), nullptr);
    EXPECT_TRUE(manager->IsInitialised());
}

TEST_F(GameManagerTest, LevelsWithoutWorldsAndCharactersFollowTheirModes) {
    GameManager* manager = MakeManager([](GameManager& m) {
        m.LevelSetupMode = Mode::FromResources;
        m.NumberOfAutoCreatedLevels = 10;
        m.CharacterSetupMode = Mode::Automatic;
        m.NumberOfAutoCreatedCharacters = 5;
    });
    // No world mode is set here, so there are no worlds to hold levels, and Levels gives the 10
    // that belong to the manager itself.
    EXPECT_EQ(manager->Worlds().Count(), 0);
    EXPECT_EQ(manager->Levels().Count(), 10);
    EXPECT_EQ(manager->Characters().Count(), 5);
}

TEST_F(GameManagerTest, UnsupportedAndObsoleteSettingsAreReportedAndSetUpCarriesOn) {
    struct Case {
        // A row holds the setting to change, the log level expected for it and the text to look
        // for in the log.
        std::function<void(GameManager&)> configure;
        Engine::LogLevel level;
        const char* text;
    };
    const Case cases[] = {
        {[](GameManager& m) { m.PlayerSetupMode = Mode::Specified; }, Engine::LogLevel::Error,
         "Player 'Specified' setup mode is not currently implemented."},
        {[](GameManager& m) { m.LevelSetupMode = Mode::Specified; }, Engine::LogLevel::Error,
         "Level 'Specified' setup mode is not currently implemented. Use one of the other modes for now."},
        {[](GameManager& m) {
             m.WorldSetupMode = Mode::Specified;
             m.LevelSetupMode = Mode::Specified;
         },
         Engine::LogLevel::Error,
         "World Specified setup mode is not currently implemented. Use one of the other modes for now."},
        {[](GameManager& m) { m.CharacterSetupMode = Mode::Specified; }, Engine::LogLevel::Error,
         "Character 'Specified' setup mode is not currently implemented. Use one of the other modes for now."},
        {[](GameManager& m) { m.AutoCreateWorlds = true; }, Engine::LogLevel::Warning,
         "GameManager World creation is improved and the AutoCreateWorlds property is replaced."},
        {[](GameManager& m) { m.AutoCreateLevels = true; }, Engine::LogLevel::Warning,
         "GameManager Level creation is improved and the AutoCreateLevel property is replaced."},
        {[](GameManager& m) { m.AutoCreateCharacters = true; }, Engine::LogLevel::Warning,
         "GameManager Character creation is improved and the AutoCreateCharacters property is replaced."},
        {[](GameManager& m) { m.SecurePreferences = true; }, Engine::LogLevel::Warning,
         "You have not set a custom pass phrase in GameManager | Player Preferences. Please correct for improved "
         "security."},
    };
    for (const Case& test : cases) {
        // Each row needs a new run: a manager made while another exists would destroy itself
        // instead of being set up. The new capture keeps one row's messages from satisfying the
        // next.
        Restart();
        LogCapture log;
        GameManager* manager = MakeManager(test.configure);
        bool logged = test.level == Engine::LogLevel::Error ? log.HasError({test.text}) : log.HasWarning({test.text});
        EXPECT_TRUE(logged) << test.text;
        // Reporting a setting must not stop set-up, whether it was logged as an error or as a
        // warning.
        EXPECT_TRUE(manager->IsInitialised()) << test.text;
    }
}

TEST_F(GameManagerTest, ObsoleteSwitchLoadsItsKindFromResources) {
    GameManager* manager = MakeManager([](GameManager& m) {
        m.AutoCreateCharacters = true;
        m.NumberOfAutoCreatedCharacters = 3;
    });
    // The old switch is turned into the matching mode during set-up, and the number of characters
    // is still taken from its own field.
    EXPECT_EQ(manager->CharacterSetupMode, Mode::FromResources);
    EXPECT_EQ(manager->Characters().Count(), 3);
}

TEST_F(GameManagerTest, PassPhraseIsNeverLogged) {
    LogCapture log;
    MakeManager([](GameManager& m) {
        m.SecurePreferences = true;
        m.PreferencesPassPhrase = "correct horse battery staple";
        // The level is set to Information so that lines below a warning are looked through too.
        m.DebugLevel = Debugging::MyDebug::DebugLevelType::Information;
    });
    // A frame and a quit follow, so that logging from the update and from saving is covered as
    // well as logging from set-up.
    Step();
    Engine::Application::Quit();
    EXPECT_FALSE(log.Mentions("correct horse"));
    // The words themselves must be absent too: the warning about a missing custom pass phrase
    // would contain them, and here one is set.
    EXPECT_FALSE(log.Mentions("pass phrase"));
    // Printing the manager (the simulator's dump) hides it too.
    nlohmann::json printed = Engine::WriteFields(*GameManager::Instance());
    EXPECT_EQ(printed["PreferencesPassPhrase"], "(hidden)");
    // Hiding happens only in the printed copy; the field keeps its real value.
    EXPECT_EQ(GameManager::Instance()->PreferencesPassPhrase, "correct horse battery staple");
    Debugging::MyDebug::SetDebugLevel(Debugging::MyDebug::DebugLevelType::Warning);
}

}  // namespace
