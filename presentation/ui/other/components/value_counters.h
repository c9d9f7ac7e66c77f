/*
 * Ties the animated number displays to concrete sources. Seven classes wait for a message type
 * given through the template, and one polls a level variable instead. For the message-driven ones,
 * the base class's Start calls TakeSource first and then GetValueFromMessage with null, so the
 * source pointer is in place before the first value is read.
 */
#pragma once
// The counters of the player's lives, coins, score and high score, and of
// the running level's coins, score and high score.

#include "presentation/ui/other/components/abstract_classes/show_value_animated.h"
#include "core/variables/variable.h"
#include "presentation/ui/other/components/abstract_classes/show_value_animated_messaging.h"
#include "structure/levels/messages/level_messages.h"
#include "structure/players/messages/player_messages.h"

namespace Keelwork::GameStructure::Players::ObjectModel {
// A forward declaration is enough because this header only holds a pointer; code that calls the
// player's methods needs its full header.
class Player;
}
namespace Keelwork::GameStructure::Levels::ObjectModel {
class Level;
}

namespace Keelwork::GameStructure::Players::Components {

// Shared base of the player counters: it holds the source, and a subclass only picks the message
// and the value to read.
template <class TMessage>
class ShowPlayerValue : public UI::Other::Components::AbstractClasses::ShowValueAnimatedMessaging<int, TMessage> {
protected:
    void TakeSource() override;
    // Not owned. Set in TakeSource at Start and not refreshed afterwards, so overrides must test
    // it for null.
    ObjectModel::Player* _player = nullptr;
};

class ShowLives : public ShowPlayerValue<Messages::LivesChangedMessage> {
    ZS_COMPONENT(ShowLives)
protected:
    // A null message asks for the current value; otherwise the number comes from the message.
    int GetValueFromMessage(const Messages::LivesChangedMessage* message) override;
};

class ShowCoins : public ShowPlayerValue<Messages::PlayerCoinsChangedMessage> {
    ZS_COMPONENT(ShowCoins)
protected:
    int GetValueFromMessage(const Messages::PlayerCoinsChangedMessage* message) override;
};

class ShowScore : public ShowPlayerValue<Messages::PlayerScoreChangedMessage> {
    ZS_COMPONENT(ShowScore)
protected:
    int GetValueFromMessage(const Messages::PlayerScoreChangedMessage* message) override;
};

class ShowHighScore : public ShowPlayerValue<Messages::PlayerHighScoreChangedMessage> {
    ZS_COMPONENT(ShowHighScore)
protected:
    int GetValueFromMessage(const Messages::PlayerHighScoreChangedMessage* message) override;
};

}  // namespace Keelwork::GameStructure::Players::Components

namespace Keelwork::GameStructure::Levels::Components {

// The level counterpart of ShowPlayerValue, with the same order of calls.
template <class TMessage>
class ShowLevelValue : public UI::Other::Components::AbstractClasses::ShowValueAnimatedMessaging<int, TMessage> {
protected:
    void TakeSource() override;
    // Not owned, and null when no level was running at Start. It keeps pointing at that level;
    // later numbers arrive by message.
    ObjectModel::Level* _level = nullptr;
};

class ShowLevelCoins : public ShowLevelValue<Messages::LevelCoinsChangedMessage> {
    ZS_COMPONENT(ShowLevelCoins)
protected:
    int GetValueFromMessage(const Messages::LevelCoinsChangedMessage* message) override;
};

class ShowLevelScore : public ShowLevelValue<Messages::LevelScoreChangedMessage> {
    ZS_COMPONENT(ShowLevelScore)
protected:
    int GetValueFromMessage(const Messages::LevelScoreChangedMessage* message) override;
};

class ShowLevelHighScore : public ShowLevelValue<Messages::LevelHighScoreChangedMessage> {
    ZS_COMPONENT(ShowLevelHighScore)
protected:
    int GetValueFromMessage(const Messages::LevelHighScoreChangedMessage* message) override;
};

// An int variable of the running level ("HeadShots"), read every frame; 0 without one.
class ShowLevelIntVariable : public UI::Other::Components::AbstractClasses::ShowValueAnimated<int> {
    ZS_COMPONENT(ShowLevelIntVariable)
public:
    // Name under which the level's int variable is looked up. The lookup is repeated only when the
    // level changes.
    std::string Tag;

    void Fields(Engine::FieldVisitor& v) override;

protected:
    int GetLatestValue() override;

private:
    // The level that _variable was looked up in; a different running level triggers a new lookup.
    ObjectModel::Level* _level = nullptr;
    // Points into the level's variables and is only read. Null when there is no level or the
    // lookup gave nothing, which displays as 0.
    const Variables::ObjectModel::IntVariable* _variable = nullptr;
};

}  // namespace Keelwork::GameStructure::Levels::Components
