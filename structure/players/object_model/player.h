#pragma once
// One local player, numbered from 0: the coin wallet (the item's coins), the
// total score (its score), lives and health, whether the whole game has been
// won, and a few progress numbers. Every other item keeps its per-player
// values under the player selected when it was initialised (P0.L3.HS).

#include "structure/game_items/object_model/game_item.h"

#include <string>

namespace Keelwork::GameStructure::Players::ObjectModel {

class Player : public GameItems::ObjectModel::GameItem {
public:
    static constexpr std::string_view ClassName = "Player";
    static constexpr std::string_view ClassNameFull = "Keelwork::GameStructure::Players::ObjectModel::Player";

    std::string IdentifierBase() const override { return "Player"; }
    std::string IdentifierBasePrefs() const override { return "P"; }

    // Each setter below announces a change once the player is initialised.
    const std::string& CustomName() const { return _customName; }
    void SetCustomName(std::string name);
    int Lives() const { return _lives; }
    void SetLives(int lives);
    float Health() const { return _health; }
    // Changes within the float tolerance are no change.
    void SetHealth(float health);
    bool IsGameWon() const { return _isGameWon; }
    // Becoming true delivers GameWonMessage at once, before this returns.
    void SetIsGameWon(bool isGameWon);

    // Stored and restored only.
    int MaximumWorld = 0;
    int MaximumLevel = 0;
    int SelectedWorld = 0;
    int SelectedLevel = 0;

    // Progress, score, coins and health back to a fresh player; lives to the
    // game manager's DefaultLives.
    virtual void Reset();
    void UpdatePlayerPrefs() override;

protected:
    void CustomInitialisation() override;
    void SendScoreChangedMessage(int newScore, int oldScore) override;
    void SendHighScoreChangedMessage(int newHighScore, int oldHighScore) override;
    void SendCoinsChangedMessage(int newCoins, int oldCoins) override;

private:
    std::string _customName;
    int _lives = 0;
    float _health = 1;
    bool _isGameWon = false;
};

// Sets the selected player's copy of a collection's selection (SelectedLevel,
// SelectedWorld). The player and the collection store it under the same key,
// so the two must agree, or the player's next write would undo the selection.
void KeepSelectionInStep(int Player::*field, int number);

}  // namespace Keelwork::GameStructure::Players::ObjectModel
