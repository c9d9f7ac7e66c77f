/*
 * Carries news about levels to whatever listens: a new selection, a value with its new and old
 * number, or a stage of a run. Level, its collection and LevelManager queue these through
 * GameManager::SafeQueueMessage once the change itself has been made. The payload is const and set
 * in the constructor, and the levels are plain pointers that the message does not own.
 */
#pragma once
// The selected level changed; a level's values changed; the running level
// started, paused, resumed or ended.

#include "core/messaging/base_message.h"
#include "structure/levels/object_model/level.h"

namespace Keelwork::GameStructure::Levels::Messages {

// A collection with a parent queues this too, so it does not by itself mean that the player's
// SelectedLevel changed.
class LevelChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(LevelChangedMessage)
public:
    LevelChangedMessage(ObjectModel::Level* newLevel, ObjectModel::Level* oldLevel)
        : BaseMessage(StaticName()), NewLevel(newLevel), OldLevel(oldLevel) {}
    std::string ToString() const override;

    ObjectModel::Level* const NewLevel;
    ObjectModel::Level* const OldLevel;
};

class LevelScoreChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(LevelScoreChangedMessage)
public:
    LevelScoreChangedMessage(ObjectModel::Level* level, int newScore, int oldScore)
        : BaseMessage(StaticName()), Level(level), NewScore(newScore), OldScore(oldScore) {}
    std::string ToString() const override;

    ObjectModel::Level* const Level;
    // StarsWonHandlerScore names this member as a template argument, so it must stay a public data
    // member. It can be lower than OldScore, as when a new level scene sets the score back to 0.
    const int NewScore;
    const int OldScore;
};

class LevelHighScoreChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(LevelHighScoreChangedMessage)
public:
    LevelHighScoreChangedMessage(ObjectModel::Level* level, int newHighScore, int oldHighScore)
        : BaseMessage(StaticName()), Level(level), NewHighScore(newHighScore), OldHighScore(oldHighScore) {}
    std::string ToString() const override;

    ObjectModel::Level* const Level;
    const int NewHighScore;
    const int OldHighScore;
};

class LevelCoinsChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(LevelCoinsChangedMessage)
public:
    LevelCoinsChangedMessage(ObjectModel::Level* level, int newCoins, int oldCoins)
        : BaseMessage(StaticName()), Level(level), NewCoins(newCoins), OldCoins(oldCoins) {}
    std::string ToString() const override;

    ObjectModel::Level* const Level;
    const int NewCoins;
    const int OldCoins;
};

// Stars are bit masks.
class StarsWonMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(StarsWonMessage)
public:
    StarsWonMessage(ObjectModel::Level* level, int newStarsWon, int oldStarsWon)
        : BaseMessage(StaticName()), Level(level), NewStarsWon(newStarsWon), OldStarsWon(oldStarsWon) {}
    std::string ToString() const override;

    ObjectModel::Level* const Level;
    // Star n is bit n - 1, so a change from 1 to 5 adds star 3; NewStarsWon & ~OldStarsWon gives
    // just the added stars, here 4.
    const int NewStarsWon;
    const int OldStarsWon;
};

class LevelStartedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(LevelStartedMessage)
public:
    explicit LevelStartedMessage(ObjectModel::Level* level) : BaseMessage(StaticName()), Level(level) {}
    std::string ToString() const override;

    // Null when a run starts with no selected level, so receivers must check it.
    ObjectModel::Level* const Level;
};

// Queued after the time scale has been replaced, and the new scale may be slow motion and not a
// full stop.
class LevelPausedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(LevelPausedMessage)
public:
    explicit LevelPausedMessage(ObjectModel::Level* level) : BaseMessage(StaticName()), Level(level) {}
    std::string ToString() const override;

    ObjectModel::Level* const Level;
};

class LevelResumedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(LevelResumedMessage)
public:
    explicit LevelResumedMessage(ObjectModel::Level* level) : BaseMessage(StaticName()), Level(level) {}
    std::string ToString() const override;

    ObjectModel::Level* const Level;
};

// Queued once LevelManager has marked the run finished and raised the play counters, before
// GameOver starts the wait for its screen.
class LevelEndedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(LevelEndedMessage)
public:
    LevelEndedMessage(ObjectModel::Level* level, bool won) : BaseMessage(StaticName()), Level(level), Won(won) {}
    std::string ToString() const override;

    ObjectModel::Level* const Level;
    const bool Won;
};

}  // namespace Keelwork::GameStructure::Levels::Messages
