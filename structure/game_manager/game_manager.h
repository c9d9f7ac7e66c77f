#pragma once
// The root of the game structure: one persistent instance, made in the first
// scene and set up once. It owns the message bus and the item collections,
// restores the play counters and volumes, measures the display and watches it
// for changes, pumps the bus once per frame and saves its state whenever the
// application pauses, resumes or quits.

#include "core/debugging/my_debug.h"
#include "core/game_objects/components/singleton.h"
#include "core/game_objects/min_max.h"
#include "core/messaging/messenger.h"
#include "platform/camera.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/resources.h"
#include "structure/characters/object_model/character_game_item_manager.h"
#include "structure/game_items/object_model/game_item.h"
#include "structure/levels/object_model/level_game_item_manager.h"
#include "structure/players/object_model/player_game_item_manager.h"
#include "structure/worlds/object_model/world_game_item_manager.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AudioSource;
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace Engine

namespace Keelwork::GameStructure {

using Characters::ObjectModel::CharacterGameItemManager;
using Levels::ObjectModel::LevelGameItemManager;
using Players::ObjectModel::PlayerGameItemManager;
using Worlds::ObjectModel::WorldGameItemManager;

class GameManager : public GameObjects::Components::SingletonPersistant<GameManager> {
    ZS_COMPONENT(GameManager)
public:
    enum class GameItemSetupMode { None = 0, Automatic = 1, FromResources = 2, Specified = 3 };
    using UnlockModeType = GameItems::ObjectModel::GameItem::UnlockModeType;

    // Settings.
    std::string GameName;
    std::string IdentifierBase;
    Debugging::MyDebug::DebugLevelType DebugLevel = Debugging::MyDebug::DebugLevelType::Warning;
    bool SecurePreferences = false;
    std::string PreferencesPassPhrase;
    bool AutoConvertUnsecurePrefs = false;
    float ReferencePhysicalScreenHeightInInches = 4;
    float DisplayChangeCheckDelay = 0.5f;  // seconds; 0 switches the display watch off
    GameItemSetupMode PlayerSetupMode = GameItemSetupMode::Automatic;
    int DefaultLives = 3;
    int PlayerCount = 1;  // at most kMaxPlayerCount
    static constexpr int kMaxPlayerCount = 100;
    GameItemSetupMode WorldSetupMode = GameItemSetupMode::None;
    bool AutoCreateWorlds = false;  // obsolete
    int NumberOfAutoCreatedWorlds = 0;
    UnlockModeType WorldUnlockMode = UnlockModeType::Custom;
    int CoinsToUnlockWorlds = 10;
    std::vector<GameObjects::MinMax> WorldLevelNumbers;  // per world position: its first and last level
    GameItemSetupMode LevelSetupMode = GameItemSetupMode::None;
    bool AutoCreateLevels = false;  // obsolete
    int NumberOfAutoCreatedLevels = 10;
    UnlockModeType LevelUnlockMode = UnlockModeType::Custom;
    int CoinsToUnlockLevels = 10;
    GameItemSetupMode CharacterSetupMode = GameItemSetupMode::None;
    bool AutoCreateCharacters = false;  // obsolete
    int NumberOfAutoCreatedCharacters = 10;
    UnlockModeType CharacterUnlockMode = UnlockModeType::Custom;
    int CoinsToUnlockCharacters = 10;
    std::vector<std::string> SupportedLanguages;

    // State.
    int TimesGamePlayed = 0;             // starts, this one included
    int TimesLevelsPlayed = 0;           // levels ended over all runs
    int TimesPlayedForRatingPrompt = 0;  // starts and level ends since the rating prompt reset it
    Engine::AudioSource* BackGroundAudioSource = nullptr;
    std::vector<Engine::AudioSource*> EffectAudioSources;
    Engine::Vec3 WorldBottomLeftPosition{0};
    Engine::Vec3 WorldTopRightPosition{0};
    Engine::Vec3 WorldBottomLeftPositionXYPlane{0};
    Engine::Vec3 WorldTopRightPositionXYPlane{0};
    Engine::Vec3 WorldSize{0};
    float AspectRatioMultiplier = 1;
    float PhysicalScreenHeightMultiplier = 1;

    GameManager();
    ~GameManager() override;
    void Fields(Engine::FieldVisitor& v) override;
    // "SetBackGroundAudioVolume" and "SetEffectAudioVolume" with the volume as text.
    void Operations(Engine::OperationList& operations) override;
    void Update() override;

    bool IsInitialised() const { return _isInitialised; }

    float BackGroundAudioVolume() const { return _backGroundAudioVolume; }
    void SetBackGroundAudioVolume(float volume);
    float EffectAudioVolume() const { return _effectAudioVolume; }
    void SetEffectAudioVolume(float volume);
    // Plays a clip at a pitch drawn from the range on the first idle effect
    // source; when all are busy a new source joins the pool.
    void PlayEffect(const Engine::AudioClipPtr& clip, float pitchLow = 1, float pitchHigh = 1);

    // The item collections. Levels is the collection in use: the selected
    // world's, or all levels when no world holds any. Found on every call, so
    // it never outlives a world reloaded or given new levels.
    PlayerGameItemManager& Players() { return *_players; }
    WorldGameItemManager& Worlds() { return *_worlds; }
    LevelGameItemManager& Levels() {
        const GameStructure::Worlds::ObjectModel::World* world = _worlds->Selected();
        return world && world->Levels() ? *world->Levels() : *_allLevels;
    }
    CharacterGameItemManager& Characters() { return *_characters; }

    GameStructure::Players::ObjectModel::Player* Player() const { return _players->Selected(); }
    void SetPlayer(const GameStructure::Players::ObjectModel::Player& player) { SetPlayerByNumber(player.Number()); }
    GameStructure::Players::ObjectModel::Player* GetPlayer() const { return Player(); }
    GameStructure::Players::ObjectModel::Player* GetPlayer(int playerNumber) const {
        return _players->GetItem(playerNumber);
    }
    void SetPlayerByNumber(int playerNumber) { _players->SetSelected(playerNumber); }

    // Singleton moments.
    void GameSetup() override;
    void SaveState() override;

    // Measures the display through the main camera and the screen.
    void SetDisplayProperties();

    // The bus, reached safely: each does nothing and answers false when no
    // game manager is active.
    static Messaging::Messenger* Messenger();
    static bool SafeAddListener(std::string_view messageName, const Messaging::Listener& listener);
    static bool SafeRemoveListener(std::string_view messageName, const Messaging::Listener& listener);
    template <class T>
    static bool SafeAddListener(const Messaging::Listener& listener) {
        return SafeAddListener(T::StaticName(), listener);
    }
    template <class T>
    static bool SafeRemoveListener(const Messaging::Listener& listener) {
        return SafeRemoveListener(T::StaticName(), listener);
    }
    static bool SafeQueueMessage(std::shared_ptr<Messaging::BaseMessage> message);
    template <class T, class... Args>
    static bool SafeQueueMessage(Args&&... args) {
        Messaging::Messenger* bus = Messenger();
        return bus && bus->QueueMessage<T>(std::forward<Args>(args)...);
    }
    static bool SafeTriggerMessage(Messaging::BaseMessage& message);

    // The variant prefix of resource paths and scene names, or none.
    static std::optional<std::string> GetIdentifierBase();
    // The scene name with the variant prefix: base + "-" + name.
    static std::string GetIdentifierScene(std::string_view sceneName);
    // Level scenes go through the loading scene; every other scene loads directly.
    static void LoadSceneWithTransitions(std::string_view sceneName);
    // The paths LoadResource tries, in order: the variant, then (with
    // fallback) the plain name and the "Default/" one.
    static std::vector<std::string> ResourcePaths(std::string_view name, bool fallback);
    // The first of ResourcePaths that `load` finds (a loader answering a
    // shared pointer or an optional), or none.
    template <class Load>
    static auto LoadResourceWith(std::string_view name, bool fallback, Load&& load) -> decltype(load(name)) {
        for (const std::string& path : ResourcePaths(name, fallback))
            if (auto found = load(path)) return found;
        return {};
    }
    template <class T>
    static std::shared_ptr<T> LoadResource(std::string_view name, bool fallback);

private:
    // Set-up, in the order it runs.
    void ConfigurePreferences();
    void ReadCounters();
    void SetupAudio();
    void SetupPlayers();
    void ReplaceObsoleteSwitches();
    void SetupWorldsAndLevels();
    void SetupLevelsWithoutWorlds();
    void SetupLevelsOfWorlds();
    void SetupCharacters();

    Engine::Routine WatchDisplay();
    void CheckResolution();
    void CheckOrientation();

    Messaging::Messenger _messenger;
    bool _isInitialised = false;
    float _backGroundAudioVolume = 1;
    float _effectAudioVolume = 1;
    std::unique_ptr<PlayerGameItemManager> _players;
    std::unique_ptr<WorldGameItemManager> _worlds;
    std::unique_ptr<LevelGameItemManager> _allLevels;  // used when there are no worlds
    std::unique_ptr<CharacterGameItemManager> _characters;
    Engine::Vec2 _resolution{0};
    Engine::DeviceOrientation _orientation = Engine::DeviceOrientation::Unknown;
};

template <class T>
std::shared_ptr<T> GameManager::LoadResource(std::string_view name, bool fallback) {
    return LoadResourceWith(name, fallback, [](std::string_view path) { return Engine::Resources::Load<T>(path); });
}

}  // namespace Keelwork::GameStructure
