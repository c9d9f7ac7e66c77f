#include "apps/sim/autopilot/autopilot.h"

#include "apps/sim/kit_feed.h"
#include "platform/input.h"
#include "platform/kit/kit_player.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace {

using Keelwork::GameStructure::Levels::LevelManager;
using Kit::KitAction;

// The mouse axes read 0.1 a pixel (platform/input.h); the view turns by
// that times the look sensitivity.
constexpr float kAxisPerPixel = 0.1f;

}  // namespace

Autopilot::Autopilot(std::uint64_t seed, std::ostream& out)
    : _out(&out), _random(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))), _aiming(_random), _route(_random) {}

void Autopilot::SetOn(bool on) {
    if (!on) LetGo();
    _on = on;
}

void Autopilot::BeforeFrame(float dt) {
    if (!_on) return;
    _clock += dt;
    _perception.Look(_sight);
    if (!_sight.playing) {
        LetGo();
        return;
    }
    Kit::KitPlayer* player = Kit::KitPlayer::Current();
    if (auto* input = player->GetComponent<Kit::KitInput>(); input != _input.Get()) {
        _input = input;
        LetGo();  // what was held in the last level lets go through this one's bindings
        _route.Forget();
    }
    if (!_input) return;
    _aiming.Track(_sight, _clock);
    Act(_decisions.Decide(_sight, _aiming, _clock), dt);
}

void Autopilot::AfterFrame() {
    if (_on) WatchLevelEnd();
}

void Autopilot::Act(const Pilot::Intent& intent, float dt) {
    const std::optional<Engine::Vec3> heading = Walk(intent);
    Move(heading);
    Turn(intent, heading, dt);
    if (Press(KitAction::Fire, intent.fire)) _aiming.Shot();
    Press(KitAction::Reload, intent.reload);
    Hold(KitAction::Zoom, intent.zoom);
    Hold(KitAction::Sprint, intent.sprint && heading.has_value());
    Hold(KitAction::Crouch, intent.crouch);
}

// The flat direction to walk: straight away from a zombie that is too
// close, else along the mesh to where the intent leads.
std::optional<Engine::Vec3> Autopilot::Walk(const Pilot::Intent& intent) {
    if (intent.backAway) {
        Engine::Vec3 away{_sight.feet.x - intent.backAway->x, 0, _sight.feet.z - intent.backAway->z};
        if (glm::length(away) < 1e-3f) return std::nullopt;
        return glm::normalize(away);
    }
    if (!intent.walkTo) return std::nullopt;
    return _route.Heading(_sight.feet, *intent.walkTo, _clock);
}

// The move axes as a stick held that way: forward along the view, strafe to its right.
void Autopilot::Move(const std::optional<Engine::Vec3>& heading) {
    Engine::Vec2 axes{0, 0};
    if (heading) {
        const float yaw = glm::radians(_sight.yaw);
        const Engine::Vec3 forward{std::sin(yaw), 0, std::cos(yaw)};
        const Engine::Vec3 right{std::cos(yaw), 0, -std::sin(yaw)};
        axes = {glm::dot(*heading, right), glm::dot(*heading, forward)};
    }
    _input->SetScriptedMove(axes);
}

// The mouse moved by hand: towards the target, else along the walk.
void Autopilot::Turn(const Pilot::Intent& intent, const std::optional<Engine::Vec3>& heading, float dt) {
    std::optional<Engine::Vec2> wanted = intent.lookAt;
    if (!wanted && heading) wanted = Engine::Vec2{Pilot::AnglesOf(*heading).x, 0};
    if (!wanted) return;
    const Engine::Vec2 turn = _aiming.Turn(_sight, *wanted, dt);
    const Kit::KitPlayer* player = Kit::KitPlayer::Current();
    const float sensitivity = player && player->Zoomed() ? _input->ZoomSensitivity() : _input->LookSensitivity();
    if (sensitivity <= 0) return;
    const float pixels = 1 / (kAxisPerPixel * sensitivity);
    Engine::Input::FeedMouseMotion(turn.x * pixels, (_input->InvertY() ? -turn.y : turn.y) * pixels);
}

// A button pressed in one frame and let go in the next; true when pressed now.
bool Autopilot::Press(KitAction action, bool wanted) {
    const bool press = wanted && !_held[static_cast<std::size_t>(action)];
    Hold(action, press);
    return press;
}

// Without a player's input the button stays as it is, to be let go once one comes.
void Autopilot::Hold(KitAction action, bool down) {
    bool& held = _held[static_cast<std::size_t>(action)];
    const Kit::KitInput* input = _input.Get();
    if (held == down || !input) return;
    held = down;
    FeedKitAction(*input, action, down);
}

void Autopilot::LetGo() {
    for (std::size_t i = 0; i < _held.size(); ++i) Hold(static_cast<KitAction>(i), false);
    if (Kit::KitInput* input = _input.Get()) input->SetScriptedMove(std::nullopt);
}

// One line a level: when it is finished (won, or lost with the player
// dead) or when it starts over from the escape zone.
void Autopilot::WatchLevelEnd() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    if (_level.Get() != level) {
        _level = level;
        _reported = false;
    }
    const Kit::KitPlayer* player = Kit::KitPlayer::Current();
    if (_reported || !player) return;
    if (level->IsLevelFinished) Report(player->IsDead() ? "lost" : "won");
    else if (player->Restarting()) Report("restarted");
}

void Autopilot::Report(const char* outcome) {
    _reported = true;
    ++_levelEnds;
    auto* level = LevelManager::Level();
    const auto* headShots = level ? level->GetVariables().GetInt("HeadShots") : nullptr;
    const Kit::KitPlayer* player = Kit::KitPlayer::Current();
    const float health = player ? std::clamp(player->hitPoints / std::max(player->maxHitPoints, 1.0f), 0.0f, 1.0f) * 100 : 0;
    *_out << fmt::format("autopilot {} {} seconds {:.1f} headshots {} coins {} health {:.0f}\n",
                         level ? level->Number() : 0, outcome, LevelManager::Instance()->SecondsRunning,
                         headShots ? headShots->Value : 0, level ? level->Coins() : 0, health);
    _out->flush();
}
