// The text forms of the message catalogue, as logs and the simulator show them.

#include "core/audio/messages/volume_messages.h"
#include "core/display/messages/display_messages.h"
#include "presentation/localisation/messages/localisation_changed_message.h"
#include "structure/characters/messages/character_changed_message.h"
#include "structure/game_items/messages/game_item_messages.h"
#include "structure/levels/messages/level_messages.h"
#include "structure/players/messages/player_messages.h"
#include "structure/worlds/messages/world_changed_message.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Keelwork;
using namespace Keelwork::GameStructure;
using Engine::DeviceOrientation;

namespace {

// Each row pairs a message with its expected class name and its exact text. Logs rely on these
// strings, so a changed separator, field order or number format fails here. A new message class
// needs a row of its own to be covered.
TEST(MessageTextTest, EachMessageNamesItsClassAndShowsItsFieldsInOrder) {
    // The messages are built from the addresses of these items, so the items are declared ahead of
    // the table and outlive it.
    Levels::ObjectModel::Level level;
    // The level, world and character get the different numbers 3, 2 and 4, so a text that shows
    // the wrong item's number can't pass.
    level.SetNumber(3);
    // The player keeps its initial number, which is why its text reads P0.
    Players::ObjectModel::Player player;
    Worlds::ObjectModel::World world;
    world.SetNumber(2);
    // This item supplies the type letter C and the number 4 in the score rows, and the short form
    // C4 in the character row.
    Characters::ObjectModel::Character gun;
    gun.SetNumber(4);

    // The name is kept apart from the text because many texts don't contain it, and the text of
    // GameWonMessage is empty.
    struct Case {
        // Held through the base class, so the loop calls ToString the way a log does, without
        // knowing the concrete type.
        std::shared_ptr<Messaging::BaseMessage> message;
        const char* name;
        const char* text;
    };
    // Argument order differs between rows. The resolution, orientation and volume messages take
    // the old value first; from the localisation row on, every old and new pair is passed new
    // first, so (&gun, 20, 10) reads as new 20, old 10. A null old item prints as nothing and
    // leaves the text ending in a space. Vector parts show one decimal, as in 1280.0, while plain
    // floats drop a zero fraction, so 1.0f prints as 1. Level value changes show the bare number
    // 3, but start, pause, resume and end show L3, and the flag given to LevelEndedMessage does
    // not appear.
    const Case cases[] = {
        {std::make_shared<Display::Messages::ResolutionChangedMessage>(Engine::Vec2{1280, 720},
                                                                       Engine::Vec2{720, 1280}),
         "ResolutionChangedMessage", "ResolutionChangedMessage Old: (1280.0, 720.0), New: (720.0, 1280.0)"},
        {std::make_shared<Display::Messages::DeviceOrientationChangedMessage>(DeviceOrientation::Portrait,
                                                                              DeviceOrientation::LandscapeLeft),
         "DeviceOrientationChangedMessage", "DeviceOrientationChangedMessage Old: Portrait, New: LandscapeLeft"},
        {std::make_shared<Audio::Messages::BackgroundVolumeChangedMessage>(0.3f, 0.5f),
         "BackgroundVolumeChangedMessage", "BackgroundVolumeChangedMessage Old: 0.3, New: 0.5"},
        {std::make_shared<Audio::Messages::EffectVolumeChangedMessage>(1.0f, 0.25f), "EffectVolumeChangedMessage",
         "EffectVolumeChangedMessage Old: 1, New: 0.25"},
        // The one constructor that takes the new value first.
        {std::make_shared<Localisation::Messages::LocalisationChangedMessage>("English", "ChineseSimplified"),
         "LocalisationChangedMessage", "Old Localisation ChineseSimplified, New Localisation English"},
        {std::make_shared<GameItems::Messages::ScoreChangedMessage>(&gun, 20, 10), "ScoreChangedMessage",
         "GameItem Type C, GameItem Number 4, New Score 20, Old Score 10"},
        {std::make_shared<GameItems::Messages::HighScoreChangedMessage>(&gun, 30, 20), "HighScoreChangedMessage",
         "GameItem Type C, GameItem Number 4, New High Score 30, Old High Score 20"},
        {std::make_shared<GameItems::Messages::CoinsChangedMessage>(&world, 5, 0), "CoinsChangedMessage",
         "GameItem Type W, GameItem Number 2, New Coins 5, Old Coins 0"},
        {std::make_shared<Players::Messages::PlayerChangedMessage>(&player, nullptr), "PlayerChangedMessage",
         "New Player P0, Old Player "},
        {std::make_shared<Players::Messages::PlayerScoreChangedMessage>(&player, 100, 90), "PlayerScoreChangedMessage",
         "New Score 100, Old Score 90"},
        {std::make_shared<Players::Messages::PlayerHighScoreChangedMessage>(&player, 100, 90),
         "PlayerHighScoreChangedMessage", "New High Score 100, Old High Score 90"},
        {std::make_shared<Players::Messages::PlayerCoinsChangedMessage>(&player, 530, 500), "PlayerCoinsChangedMessage",
         "New Coins 530, Old Coins 500"},
        {std::make_shared<Players::Messages::LivesChangedMessage>(2, 3), "LivesChangedMessage",
         "New Lives 2, Old Lives 3"},
        {std::make_shared<Players::Messages::HealthChangedMessage>(0.5f, 1.0f), "HealthChangedMessage",
         "New Health 0.5, Old Health 1"},
        {std::make_shared<Players::Messages::CustomNameChangedMessage>("新名字", "Old"), "CustomNameChangedMessage",
         "New Name 新名字, Old Name Old"},
        {std::make_shared<Players::Messages::GameWonMessage>(), "GameWonMessage", ""},
        {std::make_shared<Worlds::Messages::WorldChangedMessage>(&world, nullptr), "WorldChangedMessage",
         "New World W2, Old World "},
        {std::make_shared<Levels::Messages::LevelChangedMessage>(&level, nullptr), "LevelChangedMessage",
         "New Level L3, Old Level "},
        {std::make_shared<Levels::Messages::LevelScoreChangedMessage>(&level, 50, 40), "LevelScoreChangedMessage",
         "Level 3, New Score 50, Old Score 40"},
        {std::make_shared<Levels::Messages::LevelHighScoreChangedMessage>(&level, 50, 40),
         "LevelHighScoreChangedMessage", "Level 3, New High Score 50, Old High Score 40"},
        {std::make_shared<Levels::Messages::LevelCoinsChangedMessage>(&level, 30, 0), "LevelCoinsChangedMessage",
         "Level 3, New Coins 30, Old Coins 0"},
        {std::make_shared<Levels::Messages::StarsWonMessage>(&level, 3, 1), "StarsWonMessage",
         "Level 3, New Stars Won 3, Old Stars Won 1"},
        {std::make_shared<Levels::Messages::LevelStartedMessage>(&level), "LevelStartedMessage", "Level L3"},
        {std::make_shared<Levels::Messages::LevelPausedMessage>(&level), "LevelPausedMessage", "Level L3"},
        {std::make_shared<Levels::Messages::LevelResumedMessage>(&level), "LevelResumedMessage", "Level L3"},
        {std::make_shared<Levels::Messages::LevelEndedMessage>(&level, true), "LevelEndedMessage", "Level L3"},
        {std::make_shared<Characters::Messages::CharacterChangedMessage>(&gun, nullptr), "CharacterChangedMessage",
         "New Character C4, Old Character "},
    };
    // The checks are EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const Case& test : cases) {
        EXPECT_EQ(test.message->Name(), test.name);
        // The comparison is exact, trailing spaces included. The name is added to the output
        // because the texts of several rows look alike and would not tell which class failed.
        EXPECT_EQ(test.message->ToString(), test.text) << test.name;
        // Every message in the table must start out addressed to all listeners. With SendToFirst
        // as its default, the first listener to report it handled would keep it from the rest.
        EXPECT_EQ(test.message->SendMode, Messaging::BaseMessage::SendModeType::SendToAll) << test.name;
    }
}

}  // namespace
