// Identity, keys, texts, values and the life cycle of a game item.

#include "structure/game_items/object_model/game_item.h"

#include "core/preferences/preferences_factory.h"
#include "platform/engine/math.h"
#include "platform/log.h"
#include "platform/ui/assets.h"
#include "presentation/localisation/localise_text.h"
#include "structure/game_items/messages/game_item_messages.h"
#include "structure/game_items/object_model/game_item_extension.h"
#include "structure/game_manager/game_manager.h"
#include "structure/players/object_model/player.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Keelwork::GameStructure::GameItems::ObjectModel {
namespace {

using Preferences::PreferencesFactory;

constexpr std::string_view kObsoleteInitialise =
    "Obsolete in v4.4: The loadFromResources Initialise parameter no longer does anything. Either subclass the "
    "GameItem if you need custom data or call LoadData() on the GameItem manually.";

// Coin and point sums saturate rather than wrap: a reward added to a huge
// wallet must not turn it negative.
int SaturatingAdd(int value, int amount) {
    // Adding in 64 bits keeps the sum of two ints exact, so the clamp sees the true result:
    // 2147483647 plus 5 becomes 2147483647 again instead of a negative number.
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    constexpr std::int64_t kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(sum, kMin, kMax));
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// nlohmann::json, and the unique_ptr members need the complete type to destroy it.
GameItem::GameItem() = default;
GameItem::~GameItem() = default;

// ---- keys ----

std::string GameItem::FullKey(std::string_view key) const {
    // Built from the current number on each call, whereas _prefsPrefixShared and
    // _prefsPrefixPlayer keep the number the item had when it was initialised.
    return IdentifierBasePrefs() + std::to_string(_number) + "." + std::string(key);
}

std::string GameItem::PerPlayerKey(std::string_view key) const {
    // A player's values sit directly under its own prefix; nesting them as well would put one
    // player prefix inside another.
    if (_isPlayer) return FullKey(key);
    std::string nested = FullKey(key);
    // For key HS of level 3 owned by player 0, nested is L3.HS and the player's FullKey puts P0.
    // in front of it, giving P0.L3.HS.
    return _player ? static_cast<const GameItem*>(_player)->FullKey(nested) : nested;
}

std::string GameItem::ResourceName(std::string_view infix, std::string_view suffix) const {
    const std::string base = IdentifierBase();
    // The infix goes before the number and the suffix after it: infix GameData_ gives
    // Level\Level_GameData_3, suffix _Extension gives Level\Level_3_Extension.
    return base + "\\" + base + "_" + std::string(infix) + std::to_string(_number) + std::string(suffix);
}

// ---- texts ----

std::string GameItem::Name(std::optional<std::string_view> language) const {
    if (!_localisableName.IsLocalisedWithNoKey()) return _localisableName.GetValue(language);
    std::optional<std::string> text = Localisation::LocaliseText::Get(FullKey("Name"), language, true);
    // An empty table text counts as missing, so the item still gets a readable name.
    if (text && !text->empty()) return *text;
    return IdentifierBase() + " " + std::to_string(_number);
}

std::string GameItem::Description() const {
    if (!_localisableDescription.IsLocalisedWithNoKey()) return _localisableDescription.GetValue();
    // Unlike Name, there is no fallback built from kind and number; no result from the lookup
    // becomes an empty string.
    return Localisation::LocaliseText::Get(FullKey("Desc")).value_or("");
}

// ---- score, high score and coins ----

void GameItem::SetCoins(int coins) {
    const int old = _coins;
    _coins = coins;
    // The field is already updated when the message is queued, so a listener that reads Coins()
    // does not see the old value.
    if (_isInitialised && coins != old) SendCoinsChangedMessage(coins, old);
}

void GameItem::AddCoins(int coins) { SetCoins(SaturatingAdd(_coins, coins)); }

// The sum may pass through a negative value before max lifts it: 3 coins less 5 is -2, stored as
// 0.
void GameItem::RemoveCoins(int coins) { SetCoins(std::max(SaturatingAdd(_coins, -coins), 0)); }

void GameItem::SetScore(int score) {
    const int old = _score;
    _score = score;
    if (_isInitialised && score != old) SendScoreChangedMessage(score, old);
}

void GameItem::AddPoints(int points, int playerNumber) {
    // Going through SetScore queues the score message before any high score message.
    SetScore(SaturatingAdd(_score, points));
    // Equalling the high score is not passing it. With score 8 and high score 10, adding 5 gives
    // 13 and goes on; adding 2 gives 10 and stops here.
    if (_score <= _highScore) return;
    SetHighScore(_score);
    // The local best is kept under a key shared by the players, so it can be above this item's own
    // high score. A tie leaves the earlier holder's number in place.
    if (_highScoreLocalPlayers < _highScore) {
        _highScoreLocalPlayers = _highScore;
        _highScoreLocalPlayersPlayerNumber = playerNumber;
    }
}

void GameItem::RemovePoints(int points) { SetScore(std::max(SaturatingAdd(_score, -points), 0)); }

// Sets the value as given, even a lower one, and leaves the best of the local players alone; only
// AddPoints raises the two together.
void GameItem::SetHighScore(int highScore) {
    const int old = _highScore;
    _highScore = highScore;
    if (_isInitialised && highScore != old) SendHighScoreChangedMessage(highScore, old);
}

// The setters decide whether a change is announced; this and the next two functions decide which
// message type carries it, so a kind overrides them to queue its own.
void GameItem::SendScoreChangedMessage(int newScore, int oldScore) {
    GameManager::SafeQueueMessage<Messages::ScoreChangedMessage>(this, newScore, oldScore);
}

void GameItem::SendHighScoreChangedMessage(int newHighScore, int oldHighScore) {
    GameManager::SafeQueueMessage<Messages::HighScoreChangedMessage>(this, newHighScore, oldHighScore);
}

void GameItem::SendCoinsChangedMessage(int newCoins, int oldCoins) {
    GameManager::SafeQueueMessage<Messages::CoinsChangedMessage>(this, newCoins, oldCoins);
}

// ---- per-player settings ----

int GameItem::GetSettingInt(std::string_view key, int defaultValue) const {
    return PreferencesFactory::GetInt(PerPlayerKey(key), defaultValue);
}

float GameItem::GetSettingFloat(std::string_view key, float defaultValue) const {
    return PreferencesFactory::GetFloat(PerPlayerKey(key), defaultValue);
}

std::string GameItem::GetSettingString(std::string_view key, std::string_view defaultValue) const {
    return PreferencesFactory::GetString(PerPlayerKey(key), defaultValue);
}

bool GameItem::GetSettingBool(std::string_view key, bool defaultValue) const {
    // The default travels through the int form, so a missing key yields it unchanged, while a
    // stored 2 reads as false even when the default is true.
    return GetSettingInt(key, defaultValue ? 1 : 0) == 1;
}

void GameItem::SetSetting(std::string_view key, int value, int defaultValue) const {
    // Deleting the key relies on readers passing the same default: a 0 removed here because the
    // default is 0 would read back as 5 for a caller whose default is 5.
    if (value == defaultValue)
        PreferencesFactory::DeleteKey(PerPlayerKey(key));
    else
        PreferencesFactory::SetInt(PerPlayerKey(key), value);
}

void GameItem::SetSetting(std::string_view key, std::string_view value, std::string_view defaultValue) const {
    if (value == defaultValue)
        PreferencesFactory::DeleteKey(PerPlayerKey(key));
    else
        PreferencesFactory::SetString(PerPlayerKey(key), value);
}

void GameItem::SetSettingFloat(std::string_view key, float value, float defaultValue) const {
    // A tolerant comparison, so a value that differs from its default only by rounding does not
    // keep a key in the store.
    if (Engine::Math::Approximately(value, defaultValue))
        PreferencesFactory::DeleteKey(PerPlayerKey(key));
    else
        PreferencesFactory::SetFloat(PerPlayerKey(key), value);
}

// ---- life cycle ----

void GameItem::Initialise(int number, std::optional<LocalisableText> name, std::optional<LocalisableText> description,
                          std::shared_ptr<Engine::Sprite> sprite, int valueToUnlock, PlayerItem* player,
                          std::string identifierBase, std::string identifierBasePrefs, bool loadFromResources) {
    // Number, kind name and prefix must be set before the call at the end, which builds the item's
    // keys from them.
    _number = number;
    SetIdentifierBase(std::move(identifierBase));
    SetIdentifierBasePrefs(std::move(identifierBasePrefs));
    _localisableName = name.value_or(LocalisableText::CreateNonLocalised(""));
    _localisableDescription = description.value_or(LocalisableText::CreateNonLocalised(""));
    _valueToUnlock = valueToUnlock;
    _sprite = std::move(sprite);
    if (loadFromResources) Engine::Log::Warning(kObsoleteInitialise);
    // Passing false keeps the obsolete-parameter warning from being logged twice.
    InitialiseNonScriptableObjectValues(player, false);
}

void GameItem::InitialiseNonScriptableObjectValues(PlayerItem* player, bool loadFromResources) {
    if (loadFromResources) Engine::Log::Warning(kObsoleteInitialise);
    // Must be settled before PerPlayerKey is first used below, since it chooses between the plain
    // and the nested key.
    _isPlayer = IdentifierBase() == "Player";
    // An explicit player wins over the game manager's current one; the pointer stays null when
    // neither is available.
    _player = player ? player : (GameManager::IsActive() ? GameManager::Instance()->Player() : nullptr);
    if (!_isPlayer && !_player)
        Engine::Log::Warning("{} has no player to keep its values under: they go under {} alone", ToString(),
                             FullKey(""));

    // For level 3 of player 0 these become L3. and P0.L3. respectively.
    _prefsPrefixShared = FullKey("");
    _prefsPrefixPlayer = PerPlayerKey("");

    // Read through FullKey, not PerPlayerKey, so all players share one best; a holder number of -1
    // means nobody holds it yet.
    _highScoreLocalPlayers = PreferencesFactory::GetInt(FullKey("HSLP"), 0);
    _highScoreLocalPlayersPlayerNumber = PreferencesFactory::GetInt(FullKey("HSLPN"), -1);
    _oldHighScoreLocalPlayers = _highScoreLocalPlayers;

    // On a first run _isInitialised is still false, so these setters stay silent. On a repeated
    // run it is already true, and values that change here do queue messages.
    SetCoins(0);
    SetScore(0);
    SetHighScore(GetSettingInt("HS", 0));
    _oldHighScore = _highScore;

    // Stored unlock keys are not consulted for such an item, and its unlock animation counts as
    // already shown.
    if (_startUnlocked) {
        _isUnlocked = true;
        _isUnlockedAnimationShown = true;
    } else {
        // The store can only turn the flag on; an item already unlocked in memory stays so when
        // the key is absent. The animation flag is overwritten either way.
        if (GetSettingInt("IsU", 0) == 1) _isUnlocked = true;
        _isUnlockedAnimationShown = GetSettingInt("IsUAS", 0) == 1;
    }

    _variables.Load(_prefsPrefixPlayer);
    // Runs after the keys, stored values and variables are ready, so a kind can rely on them, but
    // before the item first counts as initialised.
    CustomInitialisation();
    _isInitialised = true;
}

void GameItem::UpdatePlayerPrefs() {
    // The defaults here match those used when reading, so a high score of 0 or a locked state is
    // stored as no key at all.
    SetSetting("HS", _highScore, 0);
    SetSetting("IsU", _isUnlocked, false);
    SetSetting("IsUAS", _isUnlockedAnimationShown, false);
    // At their defaults these shared keys are left untouched rather than deleted, so an item
    // without a local best does not erase a stored one.
    if (_highScoreLocalPlayers != 0) PreferencesFactory::SetInt(FullKey("HSLP"), _highScoreLocalPlayers);
    if (_highScoreLocalPlayersPlayerNumber != -1)
        PreferencesFactory::SetInt(FullKey("HSLPN"), _highScoreLocalPlayersPlayerNumber);
    // Must use the same prefix as the Load during initialisation, or the variables would not be
    // found again.
    _variables.UpdatePlayerPrefs(_prefsPrefixPlayer);
}

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
