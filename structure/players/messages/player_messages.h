/*
 * Defines the messages that report player changes to listeners. Those that report a change carry
 * the new and the old value in const fields, so a listener can work out the difference and the
 * values stay as they were when the message was made. Player pointers are raw and not owned, so
 * the player must still exist when a queued message is read.
 */
#pragma once
// Changes of the selected player and of a player's values.

#include "core/messaging/base_message.h"
#include "structure/players/object_model/player.h"

#include <string>

namespace Keelwork::GameStructure::Players::Messages {

class PlayerChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(PlayerChangedMessage)
public:
    PlayerChangedMessage(ObjectModel::Player* newPlayer, ObjectModel::Player* oldPlayer)
        : BaseMessage(StaticName()), NewPlayer(newPlayer), OldPlayer(oldPlayer) {}
    std::string ToString() const override;

    ObjectModel::Player* const NewPlayer;
    ObjectModel::Player* const OldPlayer;
};

// Player is the one whose score changed, which need not be the selected player.
class PlayerScoreChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(PlayerScoreChangedMessage)
public:
    PlayerScoreChangedMessage(ObjectModel::Player* player, int newScore, int oldScore)
        : BaseMessage(StaticName()), Player(player), NewScore(newScore), OldScore(oldScore) {}
    std::string ToString() const override;

    ObjectModel::Player* const Player;
    const int NewScore;
    const int OldScore;
};

class PlayerHighScoreChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(PlayerHighScoreChangedMessage)
public:
    PlayerHighScoreChangedMessage(ObjectModel::Player* player, int newHighScore, int oldHighScore)
        : BaseMessage(StaticName()), Player(player), NewHighScore(newHighScore), OldHighScore(oldHighScore) {}
    std::string ToString() const override;

    ObjectModel::Player* const Player;
    const int NewHighScore;
    const int OldHighScore;
};

// The two counts give the size of the change: NewCoins 30 with OldCoins 50 is a drop of 20.
class PlayerCoinsChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(PlayerCoinsChangedMessage)
public:
    PlayerCoinsChangedMessage(ObjectModel::Player* player, int newCoins, int oldCoins)
        : BaseMessage(StaticName()), Player(player), NewCoins(newCoins), OldCoins(oldCoins) {}
    std::string ToString() const override;

    ObjectModel::Player* const Player;
    const int NewCoins;
    const int OldCoins;
};

// Carries no player, unlike the coins message: a listener learns the count but not whose it is.
class LivesChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(LivesChangedMessage)
public:
    LivesChangedMessage(int newLives, int oldLives)
        : BaseMessage(StaticName()), NewLives(newLives), OldLives(oldLives) {}
    std::string ToString() const override;

    const int NewLives;
    const int OldLives;
};

// Health is passed on as given, with no clamping here, so a listener that needs 0 to 1 must clamp
// it itself.
class HealthChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(HealthChangedMessage)
public:
    HealthChangedMessage(float newHealth, float oldHealth)
        : BaseMessage(StaticName()), NewHealth(newHealth), OldHealth(oldHealth) {}
    std::string ToString() const override;

    const float NewHealth;
    const float OldHealth;
};

// The strings are taken by value and moved in, so the message owns its text and stays valid after
// the player's name changes again.
class CustomNameChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(CustomNameChangedMessage)
public:
    CustomNameChangedMessage(std::string newName, std::string oldName)
        : BaseMessage(StaticName()), NewName(std::move(newName)), OldName(std::move(oldName)) {}
    std::string ToString() const override;

    const std::string NewName;
    const std::string OldName;
};

// Delivered at once (SafeTriggerMessage), not queued.
class GameWonMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(GameWonMessage)
public:
    GameWonMessage() : BaseMessage(StaticName()) {}
};

}  // namespace Keelwork::GameStructure::Players::Messages
