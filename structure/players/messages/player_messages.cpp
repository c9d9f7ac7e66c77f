/*
 * Builds the one-line texts that describe the player messages. Each gives the new value first and
 * then the old, so a drop from 3 lives to 2 reads "New Lives 2, Old Lives 3".
 */
#include "structure/players/messages/player_messages.h"

#include <fmt/format.h>

namespace Keelwork::GameStructure::Players::Messages {

using GameItems::ObjectModel::ItemText;

// ItemText turns each player pointer into text, where the other messages format their values
// directly.
std::string PlayerChangedMessage::ToString() const {
    return fmt::format("New Player {}, Old Player {}", ItemText(NewPlayer), ItemText(OldPlayer));
}

// The text does not say whose score changed; that is only in the message's Player field.
std::string PlayerScoreChangedMessage::ToString() const {
    return fmt::format("New Score {}, Old Score {}", NewScore, OldScore);
}

std::string PlayerHighScoreChangedMessage::ToString() const {
    return fmt::format("New High Score {}, Old High Score {}", NewHighScore, OldHighScore);
}

std::string PlayerCoinsChangedMessage::ToString() const {
    return fmt::format("New Coins {}, Old Coins {}", NewCoins, OldCoins);
}

std::string LivesChangedMessage::ToString() const {
    return fmt::format("New Lives {}, Old Lives {}", NewLives, OldLives);
}

std::string HealthChangedMessage::ToString() const {
    return fmt::format("New Health {}, Old Health {}", NewHealth, OldHealth);
}

std::string CustomNameChangedMessage::ToString() const {
    return fmt::format("New Name {}, Old Name {}", NewName, OldName);
}

}  // namespace Keelwork::GameStructure::Players::Messages
