/*
 * Supplies the values for the player and level counters. The message-driven ones take a source
 * pointer once at Start, read the first number from it, and afterwards use the number carried by
 * each message. The level variable counter has no message and instead follows the running level
 * itself on each read, caching the variable it found.
 */
#include "presentation/ui/other/components/value_counters.h"

#include "platform/engine/registry.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"
#include "structure/players/object_model/player.h"

namespace Keelwork::GameStructure::Players::Components {

ZS_REGISTER_COMPONENT(ShowLives);
ZS_REGISTER_COMPONENT(ShowCoins);
ZS_REGISTER_COMPONENT(ShowScore);
ZS_REGISTER_COMPONENT(ShowHighScore);

// The body is visible only in this file, so a class built on this template with another message
// type has to be instantiated here too.
template <class TMessage>
void ShowPlayerValue<TMessage>::TakeSource() {
    // Null without an active game manager; the counters then start at 0 and still follow later
    // messages.
    _player = GameManager::IsActive() ? GameManager::Instance()->Player() : nullptr;
}

// The message wins over the player. Start passes null, which reads the player's current count,
// while a message with NewLives 3 gives 3 without touching the player.
int ShowLives::GetValueFromMessage(const Messages::LivesChangedMessage* message) {
    return message ? message->NewLives : _player ? _player->Lives() : 0;
}
int ShowCoins::GetValueFromMessage(const Messages::PlayerCoinsChangedMessage* message) {
    return message ? message->NewCoins : _player ? _player->Coins() : 0;
}
int ShowScore::GetValueFromMessage(const Messages::PlayerScoreChangedMessage* message) {
    return message ? message->NewScore : _player ? _player->Score() : 0;
}
int ShowHighScore::GetValueFromMessage(const Messages::PlayerHighScoreChangedMessage* message) {
    return message ? message->NewHighScore : _player ? _player->HighScore() : 0;
}

}  // namespace Keelwork::GameStructure::Players::Components

namespace Keelwork::GameStructure::Levels::Components {

ZS_REGISTER_COMPONENT(ShowLevelCoins);
ZS_REGISTER_COMPONENT(ShowLevelScore);
ZS_REGISTER_COMPONENT(ShowLevelHighScore);
ZS_REGISTER_COMPONENT(ShowLevelIntVariable);

template <class TMessage>
void ShowLevelValue<TMessage>::TakeSource() {
    // May be null, in which case the first number shown is 0.
    _level = LevelManager::Level();
}

int ShowLevelCoins::GetValueFromMessage(const Messages::LevelCoinsChangedMessage* message) {
    return message ? message->NewCoins : _level ? _level->Coins() : 0;
}
int ShowLevelScore::GetValueFromMessage(const Messages::LevelScoreChangedMessage* message) {
    return message ? message->NewScore : _level ? _level->Score() : 0;
}
int ShowLevelHighScore::GetValueFromMessage(const Messages::LevelHighScoreChangedMessage* message) {
    return message ? message->NewHighScore : _level ? _level->HighScore() : 0;
}

void ShowLevelIntVariable::Fields(Engine::FieldVisitor& v) {
    // The base call keeps the shared text, format, animator and update mode settings among the
    // visited fields.
    ShowValueAnimated::Fields(v);
    ZS_FIELD(v, Tag);
}

// The variable is found by its tag only when the level changes, not every frame.
int ShowLevelIntVariable::GetLatestValue() {
    ObjectModel::Level* level = LevelManager::Level();
    if (level != _level) {
        _level = level;
        // The lookup result is kept even when it is null, so Tag has to be set before the first
        // read in a level.
        _variable = level ? level->GetVariables().GetInt(Tag) : nullptr;
    }
    // The pointer is cached, not the number, so changes to Value show up on the next read.
    return _variable ? _variable->Value : 0;
}

}  // namespace Keelwork::GameStructure::Levels::Components
