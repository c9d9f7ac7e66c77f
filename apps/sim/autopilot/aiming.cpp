/*
 * Turns what is in sight into a target, an aim point and a limited turn of the view. Track runs
 * first each frame; the other calls work from the target and error it leaves behind.
 */
#include "apps/sim/autopilot/aiming.h"

#include <algorithm>
#include <cmath>

namespace Pilot {

float AngleDelta(float a, float b) {
    // From 170 to -170 degrees fmod leaves -340, and adding 360 gives the short way, 20.
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return delta;
}

void Aiming::Track(const Sight& sight, float now) {
    if (sight.zombies.empty()) {
        // A zombie that returns to view has to be reacted to afresh.
        _tracking = _engaged = false;
        return;
    }
    const SeenZombie& nearest = sight.zombies.front();
    if (!_tracking || nearest.root != _target.root) Acquire(nearest, now);
    // The target is refreshed each frame, while its error stays fixed until the next shot or new
    // target.
    _target = nearest;
    _engaged = now >= _reactAt;
}

void Aiming::Acquire(const SeenZombie& zombie, float now) {
    _tracking = true;
    _engaged = false;
    _target = zombie;
    _reactAt = now + std::uniform_real_distribution<float>(_settings.reactionMin, _settings.reactionMax)(_random);
    _error = DrawError(_settings.errorDegrees);
}

Engine::Vec2 Aiming::DrawError(float degrees) {
    std::normal_distribution<float> spread(0, degrees);
    return {spread(_random), spread(_random)};
}

void Aiming::Shot() { _error = DrawError(_settings.correctedDegrees); }

Engine::Vec2 Aiming::Wanted(const Sight& sight) const { return AnglesOf(_target.head - sight.eye) + _error; }

bool Aiming::OnTarget(const Sight& sight, float slack) const {
    if (!_engaged) return false;
    const Engine::Vec2 wanted = Wanted(sight);
    return std::hypot(AngleDelta(sight.yaw, wanted.x), wanted.y - sight.pitch) < std::max(slack, _settings.onTargetDegrees);
}

Engine::Vec2 Aiming::Turn(const Sight& sight, Engine::Vec2 wanted, float dt) const {
    Engine::Vec2 left{AngleDelta(sight.yaw, wanted.x), wanted.y - sight.pitch};
    // The cap at 1 stops a long frame from overshooting.
    Engine::Vec2 turn = left * std::min(1.0f, _settings.turnRate * dt);
    const float most = _settings.maxTurnSpeed * dt;
    // Scaling both axes together keeps the turn's direction.
    if (const float size = glm::length(turn); size > most) turn *= most / size;
    return turn;
}

}  // namespace Pilot
