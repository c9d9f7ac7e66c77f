/*
 * Builds the text form of the level messages. Those that carry changed numbers name the level
 * through NumberText, while the selection and run messages use the shared ItemText.
 */
#include "structure/levels/messages/level_messages.h"

#include <fmt/format.h>

namespace Keelwork::GameStructure::Levels::Messages {
namespace {

using GameItems::ObjectModel::ItemText;

// Value messages show the level's number, the others its text form.
std::string NumberText(const ObjectModel::Level* level) {
    // A message may carry no level; the number is then left blank, as in "Level , New Score 5, Old
    // Score 0".
    return level ? std::to_string(level->Number()) : std::string();
}

}  // namespace

std::string LevelChangedMessage::ToString() const {
    return fmt::format("New Level {}, Old Level {}", ItemText(NewLevel), ItemText(OldLevel));
}

std::string LevelScoreChangedMessage::ToString() const {
    return fmt::format("Level {}, New Score {}, Old Score {}", NumberText(Level), NewScore, OldScore);
}

std::string LevelHighScoreChangedMessage::ToString() const {
    return fmt::format("Level {}, New High Score {}, Old High Score {}", NumberText(Level), NewHighScore, OldHighScore);
}

std::string LevelCoinsChangedMessage::ToString() const {
    return fmt::format("Level {}, New Coins {}, Old Coins {}", NumberText(Level), NewCoins, OldCoins);
}

std::string StarsWonMessage::ToString() const {
    // The masks print as plain decimal numbers: stars 1 and 3 together show as 5.
    return fmt::format("Level {}, New Stars Won {}, Old Stars Won {}", NumberText(Level), NewStarsWon, OldStarsWon);
}

std::string LevelStartedMessage::ToString() const { return "Level " + ItemText(Level); }
std::string LevelPausedMessage::ToString() const { return "Level " + ItemText(Level); }
std::string LevelResumedMessage::ToString() const { return "Level " + ItemText(Level); }
// The text leaves out Won, so a won and a lost run read the same here.
std::string LevelEndedMessage::ToString() const { return "Level " + ItemText(Level); }

}  // namespace Keelwork::GameStructure::Levels::Messages
