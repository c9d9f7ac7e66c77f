// Script commands that go through the game manager: `goto SCENE` loads a scene
// the way the game's buttons do (levels through the loading scene), and
// `messages on|off` prints every message of the catalogue that the bus
// delivers, by its text form ("message NAME: TEXT"). The printer is itself a
// listener, so messages nobody else hears are printed too; the per-frame
// UpdateMessage is left out.

#include "apps/sim/script_command.h"
#include "apps/sim/simulator.h"
#include "core/audio/messages/volume_messages.h"
#include "core/display/messages/display_messages.h"
#include "platform/engine/scene_manager.h"
#include "presentation/localisation/messages/localisation_changed_message.h"
#include "structure/characters/messages/character_changed_message.h"
#include "structure/game_items/messages/game_item_messages.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/messages/level_messages.h"
#include "structure/players/messages/player_messages.h"
#include "structure/worlds/messages/world_changed_message.h"

#include <array>
#include <ostream>

namespace {

using Keelwork::GameStructure::GameManager;
using Keelwork::Messaging::BaseMessage;
using Keelwork::Messaging::Listener;
namespace Game = Keelwork::GameStructure;

constexpr std::array kCatalogue{
    Keelwork::Display::Messages::ResolutionChangedMessage::StaticName(),
    Keelwork::Display::Messages::DeviceOrientationChangedMessage::StaticName(),
    Keelwork::Audio::Messages::BackgroundVolumeChangedMessage::StaticName(),
    Keelwork::Audio::Messages::EffectVolumeChangedMessage::StaticName(),
    Keelwork::Localisation::Messages::LocalisationChangedMessage::StaticName(),
    Game::GameItems::Messages::ScoreChangedMessage::StaticName(),
    Game::GameItems::Messages::HighScoreChangedMessage::StaticName(),
    Game::GameItems::Messages::CoinsChangedMessage::StaticName(),
    Game::Players::Messages::PlayerChangedMessage::StaticName(),
    Game::Players::Messages::PlayerScoreChangedMessage::StaticName(),
    Game::Players::Messages::PlayerHighScoreChangedMessage::StaticName(),
    Game::Players::Messages::PlayerCoinsChangedMessage::StaticName(),
    Game::Players::Messages::LivesChangedMessage::StaticName(),
    Game::Players::Messages::HealthChangedMessage::StaticName(),
    Game::Players::Messages::CustomNameChangedMessage::StaticName(),
    Game::Players::Messages::GameWonMessage::StaticName(),
    Game::Worlds::Messages::WorldChangedMessage::StaticName(),
    Game::Levels::Messages::LevelChangedMessage::StaticName(),
    Game::Levels::Messages::LevelScoreChangedMessage::StaticName(),
    Game::Levels::Messages::LevelHighScoreChangedMessage::StaticName(),
    Game::Levels::Messages::LevelCoinsChangedMessage::StaticName(),
    Game::Levels::Messages::StarsWonMessage::StaticName(),
    Game::Levels::Messages::LevelStartedMessage::StaticName(),
    Game::Levels::Messages::LevelPausedMessage::StaticName(),
    Game::Levels::Messages::LevelResumedMessage::StaticName(),
    Game::Levels::Messages::LevelEndedMessage::StaticName(),
    Game::Characters::Messages::CharacterChangedMessage::StaticName(),
};

// Prints what it hears on the stream the script writes to. One per world: it
// goes with the world, and so with the game manager whose bus it listens to.
struct MessagePrinter : Engine::Subsystem {
    std::ostream* out = nullptr;
    bool listening = false;
    bool Print(BaseMessage& message) {
        *out << "message " << message.Name() << ": " << message.ToString() << '\n';
        return false;
    }
};

CommandResult Goto(ScriptContext& context, const ScriptLine& line) {
    if (!GameManager::IsActive()) return CommandResult::Failed("there is no game manager to load scenes with");
    std::string scene = GameManager::GetIdentifierScene(line.words[1]);
    if (Engine::SceneManager::BuildIndexOf(scene) < 0) return CommandResult::BadInput("unknown scene '" + scene + "'");
    GameManager::LoadSceneWithTransitions(line.words[1]);
    context.simulator.StepFrames(1);  // a direct load takes effect at the end of this frame
    return CommandResult::Ok();
}

CommandResult Messages(ScriptContext& context, const ScriptLine& line) {
    const std::string& state = line.words[1];
    if (state != "on" && state != "off") return CommandResult::BadInput("usage: messages on|off");
    if (!GameManager::IsActive()) return CommandResult::Failed("there is no game manager, so there is no bus to watch");
    auto& printer = context.simulator.GetWorld().Get<MessagePrinter>();
    printer.out = &context.out;
    bool on = state == "on";
    if (on == printer.listening) return CommandResult::Ok();
    printer.listening = on;
    for (std::string_view name : kCatalogue) {
        Listener listener(&printer, &MessagePrinter::Print);
        if (on)
            GameManager::SafeAddListener(name, listener);
        else
            GameManager::SafeRemoveListener(name, listener);
    }
    return CommandResult::Ok();
}

const SimCommandRegistration kCommands[] = {
    SimCommandRegistration{{"goto", "SCENE", 1, 1, Goto, "loads a scene through the game manager (levels pass through LoadingScene)"}},
    SimCommandRegistration{{"messages", "on|off", 1, 1, Messages, "prints each bus message the game sends, leaving out UpdateMessage"}},
};

}  // namespace
