/*
 * Three messages of one shape, each carrying an item with the new and the old value of one of its
 * numbers. The values are const and set in the constructor, so a receiver can't alter what the
 * next one reads.
 */
#pragma once
// Value changes of an item other than a player or a level (those have their own).

#include "core/messaging/base_message.h"
#include "structure/game_items/object_model/game_item.h"

namespace Keelwork::GameStructure::GameItems::Messages {

class ScoreChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(ScoreChangedMessage)
public:
    // The new value comes before the old one, and both are plain ints, so swapped arguments still
    // compile: a change from 10 to 15 is passed as 15, 10.
    ScoreChangedMessage(ObjectModel::GameItem* gameItem, int newScore, int oldScore)
        : BaseMessage(StaticName()), GameItem(gameItem), NewScore(newScore), OldScore(oldScore) {}
    std::string ToString() const override;

    // Not owned, and may be null; the pointer is const, the item behind it is not.
    ObjectModel::GameItem* const GameItem;
    const int NewScore;
    const int OldScore;
};

class HighScoreChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(HighScoreChangedMessage)
public:
    HighScoreChangedMessage(ObjectModel::GameItem* gameItem, int newHighScore, int oldHighScore)
        : BaseMessage(StaticName()), GameItem(gameItem), NewHighScore(newHighScore), OldHighScore(oldHighScore) {}
    std::string ToString() const override;

    ObjectModel::GameItem* const GameItem;
    const int NewHighScore;
    const int OldHighScore;
};

class CoinsChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(CoinsChangedMessage)
public:
    CoinsChangedMessage(ObjectModel::GameItem* gameItem, int newCoins, int oldCoins)
        : BaseMessage(StaticName()), GameItem(gameItem), NewCoins(newCoins), OldCoins(oldCoins) {}
    std::string ToString() const override;

    ObjectModel::GameItem* const GameItem;
    const int NewCoins;
    const int OldCoins;
};

}  // namespace Keelwork::GameStructure::GameItems::Messages
