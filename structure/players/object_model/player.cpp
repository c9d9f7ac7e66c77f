/*
 * Holds a player's values, loads and saves them as settings, and announces changes through the
 * game manager. The setters shown here store the new value first and send a message only if the
 * item is initialised and the value really differs. CustomInitialisation starts from Reset and
 * lays the stored settings over it; UpdatePlayerPrefs writes the same keys back.
 */
#include "structure/players/object_model/player.h"

#include "platform/engine/math.h"
#include "structure/game_manager/game_manager.h"
#include "structure/players/messages/player_messages.h"

namespace Keelwork::GameStructure::Players::ObjectModel {

using namespace Players::Messages;

void Player::SetCustomName(std::string name) {
    std::string old = std::exchange(_customName, std::move(name));
    if (IsInitialised() && _customName != old)
        GameManager::SafeQueueMessage<CustomNameChangedMessage>(_customName, old);
}

void Player::SetLives(int lives) {
    const int old = std::exchange(_lives, lives);
    if (IsInitialised() && lives != old) GameManager::SafeQueueMessage<LivesChangedMessage>(lives, old);
}

void Player::SetHealth(float health) {
    const float old = std::exchange(_health, health);
    if (IsInitialised() && !Engine::Math::Approximately(health, old))
        GameManager::SafeQueueMessage<HealthChangedMessage>(health, old);
}

void Player::SetIsGameWon(bool isGameWon) {
    const bool old = std::exchange(_isGameWon, isGameWon);
    // Only the step from not won to won is announced: setting true twice sends one message, and
    // the false set by Reset arms it again.
    if (!IsInitialised() || old || !isGameWon) return;
    GameWonMessage message;
    GameManager::SafeTriggerMessage(message);
}

void Player::Reset() {
    SelectedWorld = 0;
    SelectedLevel = 0;
    MaximumWorld = 0;
    MaximumLevel = 0;
    SetIsGameWon(false);
    SetScore(0);
    SetCoins(0);
    SetLives(0);
    SetHealth(1);
    // Replaces the 0 set above. On an initialised player with 2 lives and a default of 3, this
    // queues two messages, 2 to 0 and 0 to 3.
    if (GameManager::IsActive()) SetLives(GameManager::Instance()->DefaultLives);
}

void Player::CustomInitialisation() {
    // Must come before the reads: the values it sets are the fallbacks for missing settings, so
    // with no stored Lives the player gets DefaultLives.
    Reset();
    SetScore(GetSettingInt("TotalScore", Score()));
    SetCoins(GetSettingInt("TotalCoins", Coins()));
    SetLives(GetSettingInt("Lives", Lives()));
    SetHealth(GetSettingFloat("Health", Health()));
    SetIsGameWon(GetSettingBool("IsGameWon", IsGameWon()));
    MaximumWorld = GetSettingInt("MaximumWorld", MaximumWorld);
    MaximumLevel = GetSettingInt("MaximumLevel", MaximumLevel);
    SelectedWorld = GetSettingInt("SelectedWorld", SelectedWorld);
    SelectedLevel = GetSettingInt("SelectedLevel", SelectedLevel);
    SetCustomName(GetSettingString("CustomName", CustomName()));
}

// The keys must match those read in CustomInitialisation, or a saved value is not found again.
void Player::UpdatePlayerPrefs() {
    SetSetting("CustomName", std::string_view(_customName), std::string_view());
    SetSetting("TotalScore", Score(), 0);
    SetSetting("TotalCoins", Coins(), 0);
    SetSetting("Lives", _lives, 0);
    SetSettingFloat("Health", _health, 0);
    SetSetting("IsGameWon", _isGameWon, false);
    SetSetting("MaximumWorld", MaximumWorld, 0);
    SetSetting("MaximumLevel", MaximumLevel, 0);
    SetSetting("SelectedWorld", SelectedWorld, 0);
    SetSetting("SelectedLevel", SelectedLevel, 0);
    GameItem::UpdatePlayerPrefs();
}

void Player::SendScoreChangedMessage(int newScore, int oldScore) {
    GameManager::SafeQueueMessage<PlayerScoreChangedMessage>(this, newScore, oldScore);
}

void Player::SendHighScoreChangedMessage(int newHighScore, int oldHighScore) {
    GameManager::SafeQueueMessage<PlayerHighScoreChangedMessage>(this, newHighScore, oldHighScore);
}

void Player::SendCoinsChangedMessage(int newCoins, int oldCoins) {
    GameManager::SafeQueueMessage<PlayerCoinsChangedMessage>(this, newCoins, oldCoins);
}

// Writes the field directly, so no message goes out from here: with &Player::SelectedWorld and 2,
// the selected player's SelectedWorld becomes 2. Does nothing without an active manager or a
// selected player.
void KeepSelectionInStep(int Player::*field, int number) {
    if (!GameManager::IsActive()) return;
    if (Player* player = GameManager::Instance()->Player()) player->*field = number;
}

}  // namespace Keelwork::GameStructure::Players::ObjectModel
