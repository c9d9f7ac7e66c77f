/*
 * Runs the central game object from set-up through the message pump of each frame to the saving of
 * its state. GameSetup hands the settings to the debug log, the preferences and the localisation,
 * then builds the item collections; the counters it reads are written back by SaveState. Update
 * drains the message queue, which is how queued messages reach their listeners. The static Safe
 * functions all go through Messenger, so they can be called while no manager is active.
 */
#include "structure/game_manager/game_manager.h"

#include "core/messaging/message_log_handler.h"
#include "core/messaging/update_message.h"
#include "core/preferences/preferences_factory.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "presentation/localisation/localise_text.h"
#include "structure/game_manager/game_manager_keys.h"

namespace Keelwork::GameStructure {

using Preferences::PreferencesFactory;
namespace Keys = GameManagerKeys;

ZS_REGISTER_COMPONENT(GameManager);

// Empty collections exist from construction on, so accessors that dereference these pointers, such
// as Worlds and Levels, work before GameSetup has run.
GameManager::GameManager()
    : _players(std::make_unique<PlayerGameItemManager>()),
      _worlds(std::make_unique<WorldGameItemManager>()),
      _allLevels(std::make_unique<LevelGameItemManager>()),
      _characters(std::make_unique<CharacterGameItemManager>()) {}

GameManager::~GameManager() = default;

void GameManager::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, GameName);
    ZS_FIELD(v, IdentifierBase);
    ZS_FIELD(v, DebugLevel);
    ZS_FIELD(v, SecurePreferences);
    ZS_SECRET_FIELD(v, PreferencesPassPhrase);
    ZS_FIELD(v, AutoConvertUnsecurePrefs);
    ZS_FIELD(v, ReferencePhysicalScreenHeightInInches);
    ZS_FIELD(v, DisplayChangeCheckDelay);
    ZS_FIELD(v, PlayerSetupMode);
    ZS_FIELD(v, DefaultLives);
    ZS_FIELD(v, PlayerCount);
    ZS_FIELD(v, WorldSetupMode);
    ZS_FIELD(v, AutoCreateWorlds);
    ZS_FIELD(v, NumberOfAutoCreatedWorlds);
    ZS_FIELD(v, WorldUnlockMode);
    ZS_FIELD(v, CoinsToUnlockWorlds);
    ZS_FIELD(v, WorldLevelNumbers);
    ZS_FIELD(v, LevelSetupMode);
    ZS_FIELD(v, AutoCreateLevels);
    ZS_FIELD(v, NumberOfAutoCreatedLevels);
    ZS_FIELD(v, LevelUnlockMode);
    ZS_FIELD(v, CoinsToUnlockLevels);
    ZS_FIELD(v, CharacterSetupMode);
    ZS_FIELD(v, AutoCreateCharacters);
    ZS_FIELD(v, NumberOfAutoCreatedCharacters);
    ZS_FIELD(v, CharacterUnlockMode);
    ZS_FIELD(v, CoinsToUnlockCharacters);
    ZS_FIELD(v, SupportedLanguages);
}

// The order matters: preferences are configured before the counters and volumes are read from
// them, and players are set up before worlds, levels and characters, because item collections look
// up the selected player through the manager.
void GameManager::GameSetup() {
    SingletonPersistant::GameSetup();  // survives every scene load
    Debugging::MyDebug::SetDebugLevel(DebugLevel);
    ConfigurePreferences();
    ReadCounters();
    SetupAudio();
    SetDisplayProperties();
    Localisation::LocaliseText::SetAllowedLanguages(SupportedLanguages);
    SetupPlayers();
    // Assigning new collections destroys the earlier ones, so no reference or item pointer taken
    // from them may be kept across this point.
    _worlds = std::make_unique<WorldGameItemManager>();
    _allLevels = std::make_unique<LevelGameItemManager>();
    _characters = std::make_unique<CharacterGameItemManager>();
    ReplaceObsoleteSwitches();
    SetupWorldsAndLevels();
    SetupCharacters();
    // A delay of 0 starts no routine, so the measurements taken above then stay until
    // SetDisplayProperties is called again.
    if (!Engine::Math::Approximately(DisplayChangeCheckDelay, 0)) StartRoutine("WatchDisplay", WatchDisplay());
    // Set after the stored volumes were applied; from here on the volume setters announce changes
    // on the bus.
    _isInitialised = true;
    if constexpr (Messaging::kMessageLogFed) Messaging::MessageLogHandler::BeginPlay();
}

void GameManager::ConfigurePreferences() {
    PreferencesFactory::SetUseSecurePrefs(SecurePreferences);
    if (!SecurePreferences) return;
    if (PreferencesPassPhrase.empty())
        Engine::Log::Warning(
            "You have not set a custom pass phrase in GameManager | Player Preferences. Please correct for improved "
            "security.");
    else
        PreferencesFactory::SetPassPhrase(PreferencesPassPhrase);
    PreferencesFactory::SetAutoConvertUnsecurePrefs(AutoConvertUnsecurePrefs);
}

void GameManager::ReadCounters() {
    // This start is counted in memory first: a stored 4 becomes 5 and a missing key gives 1.
    // SaveState writes that total, so saving several times in one run does not count the start
    // again.
    TimesGamePlayed = PreferencesFactory::GetInt(Keys::TimesGamePlayed, 0) + 1;
    TimesLevelsPlayed = PreferencesFactory::GetInt(Keys::TimesLevelsPlayed, 0);
    TimesPlayedForRatingPrompt = PreferencesFactory::GetInt(Keys::TimesPlayedForRatingPrompt, 0) + 1;
}

void GameManager::SaveState() {
    PreferencesFactory::SetInt(Keys::TimesGamePlayed, TimesGamePlayed);
    PreferencesFactory::SetInt(Keys::TimesLevelsPlayed, TimesLevelsPlayed);
    PreferencesFactory::SetInt(Keys::TimesPlayedForRatingPrompt, TimesPlayedForRatingPrompt);
    PreferencesFactory::SetFloat(Keys::BackGroundAudioVolume, _backGroundAudioVolume);
    PreferencesFactory::SetFloat(Keys::EffectAudioVolume, _effectAudioVolume);
    // A paused application may be killed without another word, so this save
    // is on disk before the game goes on.
    PreferencesFactory::SaveAndWait();
}

void GameManager::Update() {
    if (Instance() != this) return;  // a copy about to destroy itself
    // Queued before ProcessQueue so that the update goes out in the pass of its own frame.
    _messenger.QueueMessage<Messaging::UpdateMessage>();
    _messenger.ProcessQueue();
}

// ---- the bus, reached safely ----

Messaging::Messenger* GameManager::Messenger() { return IsActive() ? &Instance()->_messenger : nullptr; }

bool GameManager::SafeAddListener(std::string_view messageName, const Messaging::Listener& listener) {
    Messaging::Messenger* bus = Messenger();
    if (!bus) return false;
    bus->AddListener(messageName, listener);
    return true;
}

bool GameManager::SafeRemoveListener(std::string_view messageName, const Messaging::Listener& listener) {
    Messaging::Messenger* bus = Messenger();
    if (!bus) return false;
    // Whether the listener had been added does not affect the answer: true means that there was a
    // bus to ask.
    bus->RemoveListener(messageName, listener);
    return true;
}

bool GameManager::SafeQueueMessage(std::shared_ptr<Messaging::BaseMessage> message) {
    Messaging::Messenger* bus = Messenger();
    // False covers both the lack of a manager and a message that the bus did not accept.
    return bus && bus->QueueMessage(std::move(message));
}

bool GameManager::SafeTriggerMessage(Messaging::BaseMessage& message) {
    Messaging::Messenger* bus = Messenger();
    return bus && bus->TriggerMessage(message);
}

}  // namespace Keelwork::GameStructure
