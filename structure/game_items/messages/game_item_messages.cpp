/*
 * Builds the text of the score, high score and coins messages, each as the same item prefix
 * followed by the new value and then the old one.
 */
#include "structure/game_items/messages/game_item_messages.h"

#include <fmt/format.h>

namespace Keelwork::GameStructure::GameItems::Messages {
namespace {

// "GameItem Type {kind}, GameItem Number {number}, " for the texts below.
std::string ItemPrefix(const ObjectModel::GameItem* item) {
    // A message may carry no item; the labels then stay with blank values, so the text keeps its
    // shape.
    if (!item) return "GameItem Type , GameItem Number , ";
    return fmt::format("GameItem Type {}, GameItem Number {}, ", item->IdentifierBase(), item->Number());
}

}  // namespace

std::string ScoreChangedMessage::ToString() const {
    return fmt::format("{}New Score {}, Old Score {}", ItemPrefix(GameItem), NewScore, OldScore);
}

std::string HighScoreChangedMessage::ToString() const {
    return fmt::format("{}New High Score {}, Old High Score {}", ItemPrefix(GameItem), NewHighScore, OldHighScore);
}

std::string CoinsChangedMessage::ToString() const {
    return fmt::format("{}New Coins {}, Old Coins {}", ItemPrefix(GameItem), NewCoins, OldCoins);
}

}  // namespace Keelwork::GameStructure::GameItems::Messages
