#pragma once
// The common record behind every player, world, level, character and generic
// item: identity (kind and number), localised texts, pictures and templates,
// score, high score and coins with their change messages, the unlock state
// and price, typed variables, and the rules by which all of these are kept in
// the preference store, per player where it matters.
//
// An item is used only after Initialise or InitialiseNonScriptableObjectValues
// has run; before that its setters announce nothing.
//
//   level.AddPoints(5, 0);          // queues LevelScoreChangedMessage (and the high score one)
//   level.UpdatePlayerPrefs();      // P0.L3.HS, P0.L3.IsU ... (not saved)

#include "core/variables/variables.h"
#include "presentation/localisation/object_model/localisable_prefab.h"
#include "presentation/localisation/object_model/localisable_sprite.h"
#include "presentation/localisation/object_model/localisable_text.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Keelwork::GameStructure::Players::ObjectModel {
class Player;
}

namespace Keelwork::GameStructure::GameItems::ObjectModel {

class ConfigurationReader;
class GameItemExtension;

class GameItem {
public:
    using LocalisableText = Localisation::ObjectModel::LocalisableText;
    using LocalisablePrefab = Localisation::ObjectModel::LocalisablePrefab;
    using LocalisableSprite = Localisation::ObjectModel::LocalisableSprite;
    using PlayerItem = Players::ObjectModel::Player;

    enum class UnlockModeType { Custom = 0, Completion = 1, Coins = 2 };
    enum class LocalisablePrefabType {
        Custom = 0,
        SelectionMenu = 1,
        InGame = 2,
        UnlockWindow = 3,
        SelectionPreview = 4
    };
    enum class LocalisableSpriteType { Custom = 0, SelectionMenu = 1, InGame = 2, UnlockWindow = 3 };

    // A template object of the item for one use; Name picks a Custom one.
    struct LocalisablePrefabEntry {
        GameItem::LocalisablePrefabType LocalisablePrefabType = GameItem::LocalisablePrefabType::Custom;
        std::string Name;
        GameItem::LocalisablePrefab LocalisablePrefab;
    };
    // A picture of the item for one use; Name picks a Custom one.
    struct LocalisableSpriteEntry {
        GameItem::LocalisableSpriteType LocalisableSpriteType = GameItem::LocalisableSpriteType::Custom;
        std::string Name;
        GameItem::LocalisableSprite LocalisableSprite;
    };

    static constexpr std::string_view ClassName = "GameItem";
    static constexpr std::string_view ClassNameFull = "Keelwork::GameStructure::GameItems::ObjectModel::GameItem";

    GameItem();
    virtual ~GameItem();
    GameItem(const GameItem&) = delete;
    GameItem& operator=(const GameItem&) = delete;

    // ---- identity ----

    // The kind name of texts and resource paths ("Level"); the kinds answer a
    // constant, the base kind what was written.
    virtual std::string IdentifierBase() const { return _identifierBase; }
    virtual void SetIdentifierBase(std::string value) { _identifierBase = std::move(value); }
    // The kind prefix of keys ("L").
    virtual std::string IdentifierBasePrefs() const { return _identifierBasePrefs; }
    virtual void SetIdentifierBasePrefs(std::string value) { _identifierBasePrefs = std::move(value); }

    int Number() const { return _number; }
    void SetNumber(int number) { _number = number; }
    PlayerItem* Player() const { return _player; }
    bool IsPlayer() const { return _isPlayer; }
    bool IsInitialised() const { return _isInitialised; }

    // Kind prefix, number, "." and key: FullKey("Name") of level 3 is L3.Name.
    std::string FullKey(std::string_view key) const;
    const std::string& PrefsPrefixShared() const { return _prefsPrefixShared; }
    const std::string& PrefsPrefixPlayer() const { return _prefsPrefixPlayer; }
    // The stored key of a per-player value: nested under the owning player's
    // prefix (P0.L3.HS); the item's own key when it has no player.
    std::string PerPlayerKey(std::string_view key) const;

    // The text form used by messages: kind prefix and number ("L3").
    virtual std::string ToString() const { return IdentifierBasePrefs() + std::to_string(_number); }

    // ---- texts ----

    // The name's value; when it is localised with no key, the table's text for
    // FullKey("Name"), else kind name, space and number ("Level 3").
    std::string Name(std::optional<std::string_view> language = std::nullopt) const;
    // The description's value; when it is localised with no key, the table's
    // text for FullKey("Desc") (the key itself when the table lacks it).
    std::string Description() const;
    const LocalisableText& LocalisableName() const { return _localisableName; }
    void SetLocalisableName(LocalisableText name) { _localisableName = std::move(name); }
    const LocalisableText& LocalisableDescription() const { return _localisableDescription; }
    void SetLocalisableDescription(LocalisableText description) { _localisableDescription = std::move(description); }

    // ---- unlocking ----

    bool StartUnlocked() const { return _startUnlocked; }
    void SetStartUnlocked(bool value) { _startUnlocked = value; }
    bool UnlockWithCoins() const { return _unlockWithCoins; }
    void SetUnlockWithCoins(bool value) { _unlockWithCoins = value; }
    bool UnlockWithCompletion() const { return _unlockWithCompletion; }
    void SetUnlockWithCompletion(bool value) { _unlockWithCompletion = value; }
    int ValueToUnlock() const { return _valueToUnlock; }
    void SetValueToUnlock(int value) { _valueToUnlock = value; }
    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool value) { _isUnlocked = value; }
    bool IsUnlockedAnimationShown() const { return _isUnlockedAnimationShown; }
    void SetIsUnlockedAnimationShown(bool value) { _isUnlockedAnimationShown = value; }

    // ---- pictures and templates ----

    // The picture set in code; else, read once, the picture resource at
    // "Level\Level_3" through the game manager's variant loader.
    std::shared_ptr<Engine::Sprite> Sprite() const;
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { _sprite = std::move(sprite); }

    std::vector<LocalisablePrefabEntry>& LocalisablePrefabs() { return _localisablePrefabs; }
    std::vector<LocalisableSpriteEntry>& LocalisableSprites() { return _localisableSprites; }
    // The first entry with that name or type; none when absent.
    const LocalisablePrefab* GetLocalisablePrefab(std::string_view name) const;
    const LocalisablePrefab* GetLocalisablePrefab(LocalisablePrefabType type) const;
    const LocalisableSprite* GetLocalisableSprite(std::string_view name) const;
    const LocalisableSprite* GetLocalisableSprite(LocalisableSpriteType type) const;

    // Each object below is the entry's variant for `language` (none: the
    // current language), falling back to its default when asked; none when
    // there is no entry. A Custom type picks its entry by `customName`.
    using Language = std::optional<std::string_view>;
    Engine::GameObject* GetPrefab(LocalisablePrefabType type, std::string_view customName = {},
                                  Language language = std::nullopt, bool fallbackToDefault = true) const;
    Engine::GameObject* GetPrefabSelectionMenu(Language language = std::nullopt, bool fallbackToDefault = true) const;
    Engine::GameObject* GetPrefabInGame(Language language = std::nullopt, bool fallbackToDefault = true) const;
    std::shared_ptr<Engine::Sprite> GetSprite(LocalisableSpriteType type, std::string_view customName = {},
                                              Language language = std::nullopt, bool fallbackToDefault = true) const;
    std::shared_ptr<Engine::Sprite> GetSpriteByName(std::string_view name, Language language = std::nullopt,
                                                    bool fallbackToDefault = true) const;
    std::shared_ptr<Engine::Sprite> GetSpriteByType(LocalisableSpriteType type, Language language = std::nullopt,
                                                    bool fallbackToDefault = true) const;
    std::shared_ptr<Engine::Sprite> GetSpriteSelectionMenu(Language language = std::nullopt,
                                                           bool fallbackToDefault = true) const;
    std::shared_ptr<Engine::Sprite> GetSpriteInGame(Language language = std::nullopt,
                                                    bool fallbackToDefault = true) const;
    std::shared_ptr<Engine::Sprite> GetSpriteUnlockWindow(Language language = std::nullopt,
                                                          bool fallbackToDefault = true) const;

    // A copy of the template in the current language, attached under `parent`
    // when one is given; none when there is no template.
    Engine::GameObject* InstantiatePrefab(LocalisablePrefabType type, Engine::GameObject* parent = nullptr,
                                          bool worldPositionStays = false, std::string_view customName = {}) const;
    Engine::GameObject* InstantiatePrefab(std::string_view customName, Engine::GameObject* parent = nullptr,
                                          bool worldPositionStays = false) const;
    Engine::GameObject* InstantiatePrefabSelectionMenu(Engine::GameObject* parent = nullptr,
                                                       bool worldPositionStays = false) const;
    Engine::GameObject* InstantiatePrefabInGame(Engine::GameObject* parent = nullptr,
                                                bool worldPositionStays = false) const;

    // ---- score, high score and coins ----
    // Every change queues the kind's message with the new and the old value,
    // but only when the value changed and the item is initialised.

    int Coins() const { return _coins; }
    void SetCoins(int coins);
    void AddCoin() { AddCoins(1); }
    void AddCoins(int coins);
    void RemoveCoin() { RemoveCoins(1); }
    // Never below 0.
    void RemoveCoins(int coins);

    int Score() const { return _score; }
    // Leaves the high score alone.
    void SetScore(int score);
    void AddPoint() { AddPoints(1, 0); }
    // Raises the high score (and the best of the local players) when passed.
    void AddPoints(int points, int playerNumber);
    void RemovePoint() { RemovePoints(1); }
    // Never below 0; leaves the high score alone.
    void RemovePoints(int points);

    int HighScore() const { return _highScore; }
    void SetHighScore(int highScore);
    int OldHighScore() const { return _oldHighScore; }
    int HighScoreLocalPlayers() const { return _highScoreLocalPlayers; }
    void SetHighScoreLocalPlayers(int value) { _highScoreLocalPlayers = value; }
    int HighScoreLocalPlayersPlayerNumber() const { return _highScoreLocalPlayersPlayerNumber; }
    void SetHighScoreLocalPlayersPlayerNumber(int value) { _highScoreLocalPlayersPlayerNumber = value; }
    int OldHighScoreLocalPlayers() const { return _oldHighScoreLocalPlayers; }

    Variables::ObjectModel::Variables& GetVariables() { return _variables; }
    const Variables::ObjectModel::Variables& GetVariables() const { return _variables; }

    // ---- settings kept per player (PerPlayerKey); none of them saves ----

    int GetSettingInt(std::string_view key, int defaultValue) const;
    float GetSettingFloat(std::string_view key, float defaultValue) const;
    std::string GetSettingString(std::string_view key, std::string_view defaultValue) const;
    // An int compared with 1.
    bool GetSettingBool(std::string_view key, bool defaultValue) const;
    // Each deletes the key instead when the value equals its default.
    void SetSetting(std::string_view key, int value, int defaultValue) const;
    void SetSetting(std::string_view key, std::string_view value, std::string_view defaultValue) const;
    // A template so that a text literal never lands here by conversion.
    template <std::same_as<bool> Bool>
    void SetSetting(std::string_view key, Bool value, Bool defaultValue) const {
        SetSetting(key, value ? 1 : 0, defaultValue ? 1 : 0);
    }
    // Deleted when approximately equal to the default.
    void SetSettingFloat(std::string_view key, float value, float defaultValue) const;

    // ---- life cycle ----

    // Stores identity, texts (none becomes an empty literal), price and
    // picture, then InitialiseNonScriptableObjectValues(player, false).
    void Initialise(int number, std::optional<LocalisableText> name, std::optional<LocalisableText> description,
                    std::shared_ptr<Engine::Sprite> sprite = nullptr, int valueToUnlock = -1,
                    PlayerItem* player = nullptr, std::string identifierBase = {}, std::string identifierBasePrefs = {},
                    bool loadFromResources = false);
    // Player, key prefixes and the stored values; the kind's own values in
    // CustomInitialisation; then the item counts as initialised.
    void InitialiseNonScriptableObjectValues(PlayerItem* player = nullptr, bool loadFromResources = false);
    // Writes the item's keys and variables; does not save.
    virtual void UpdatePlayerPrefs();

    // Fills the configuration fields from a configuration asset's JSON. False
    // (with an error naming `source`) when a field has the wrong shape.
    bool ReadConfiguration(const nlohmann::json& node, std::string_view source);

    // ---- optional data, loaded only when asked ----

    void LoadData();
    // "Level\Level_3" as a text resource (.txt, so it never shadows the
    // configuration asset), parsed into JsonData and handed to ParseJsonData.
    void LoadJsonData();
    // "Level\Level_GameData_3" likewise, into JsonGameData.
    const nlohmann::json* LoadJsonGameData();
    // "Level\Level_3_Extension" (JSON naming a registered extension class).
    void LoadGameItemExtension();
    const nlohmann::json* JsonData() const { return _jsonData.get(); }
    const nlohmann::json* JsonGameData() const { return _jsonGameData.get(); }
    GameItemExtension* GameItemExtensionData() const { return _extension.get(); }
    template <class T>
    T* GetExtension() const {
        return dynamic_cast<T*>(_extension.get());
    }
    void ClearJsonData();
    void ClearJsonGameData();
    void ClearGameItemExtension();

protected:
    // Hooks for the kinds.
    virtual void CustomInitialisation() {}
    virtual void ParseJsonData(const nlohmann::json&) {}
    virtual void ParseJsonGameData(const nlohmann::json&) {}
    // The kind's own configuration fields; errors go through the reader.
    virtual void ReadConfigurationFields(ConfigurationReader&) {}
    virtual void SendScoreChangedMessage(int newScore, int oldScore);
    virtual void SendHighScoreChangedMessage(int newHighScore, int oldHighScore);
    virtual void SendCoinsChangedMessage(int newCoins, int oldCoins);

private:
    // Kind name, a backslash, kind name, "_", `infix`, number and `suffix`:
    // ResourceName() of level 3 is Level\Level_3.
    std::string ResourceName(std::string_view infix = {}, std::string_view suffix = {}) const;

    // Configuration.
    LocalisableText _localisableName;
    LocalisableText _localisableDescription;
    bool _startUnlocked = false;
    bool _unlockWithCoins = true;
    bool _unlockWithCompletion = false;
    int _valueToUnlock = 0;
    std::vector<LocalisablePrefabEntry> _localisablePrefabs;
    std::vector<LocalisableSpriteEntry> _localisableSprites;
    Variables::ObjectModel::Variables _variables;

    // Run time.
    std::string _identifierBase;
    std::string _identifierBasePrefs;
    int _number = 0;
    PlayerItem* _player = nullptr;
    bool _isPlayer = false;
    std::string _prefsPrefixShared;
    std::string _prefsPrefixPlayer;
    bool _isInitialised = false;
    int _coins = 0;
    int _score = 0;
    int _highScore = 0;
    int _oldHighScore = 0;
    int _highScoreLocalPlayers = 0;
    int _highScoreLocalPlayersPlayerNumber = -1;
    int _oldHighScoreLocalPlayers = 0;
    bool _isUnlocked = false;
    bool _isUnlockedAnimationShown = false;
    mutable std::shared_ptr<Engine::Sprite> _sprite;
    mutable bool _spriteLoadTried = false;
    std::unique_ptr<nlohmann::json> _jsonData;
    std::unique_ptr<nlohmann::json> _jsonGameData;
    std::shared_ptr<GameItemExtension> _extension;
};

// An item's text form, empty for none.
inline std::string ItemText(const GameItem* item) { return item ? item->ToString() : std::string(); }

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
