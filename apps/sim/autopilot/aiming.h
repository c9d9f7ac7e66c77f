#pragma once
// The autopilot's eye and hand: it picks the nearest zombie in view, needs
// a human moment to react to a new one, then holds the view on its head
// with an error drawn from the run's seed (drawn again, smaller, after each
// shot, as a player corrects). The view turns at a hand's pace, never at once.

#include "apps/sim/autopilot/perception.h"

#include <random>

namespace Pilot {

struct AimSettings {
    float reactionMin = 0.25f;  // seconds from first sight to the first move
    float reactionMax = 0.45f;
    float errorDegrees = 1.2f;      // spread of the first aim
    float correctedDegrees = 0.6f;  // spread after a shot
    float turnRate = 10;            // of the remaining angle per second
    float maxTurnSpeed = 420;       // degrees per second, a fast flick
    float onTargetDegrees = 1.0f;
};

class Aiming {
public:
    Aiming(std::mt19937& random, AimSettings settings = {}) : _random(random), _settings(settings) {}

    // Follows the nearest zombie in view (or loses it).
    void Track(const Sight& sight, float now);
    // A target seen long enough to act on.
    const SeenZombie* Target() const { return _engaged ? &_target : nullptr; }
    // Where the view should point (yaw, pitch), error included.
    Engine::Vec2 Wanted(const Sight& sight) const;
    // Whether the view is within `slack` degrees (or onTargetDegrees, if wider) of the aim.
    bool OnTarget(const Sight& sight, float slack = 0) const;
    void Shot();

    // This frame's turn (degrees) from the view towards (yaw, pitch).
    Engine::Vec2 Turn(const Sight& sight, Engine::Vec2 wanted, float dt) const;

private:
    void Acquire(const SeenZombie& zombie, float now);
    Engine::Vec2 DrawError(float degrees);

    std::mt19937& _random;
    AimSettings _settings;
    SeenZombie _target;
    bool _tracking = false;
    bool _engaged = false;
    float _reactAt = 0;
    Engine::Vec2 _error{0, 0};
};

// The signed difference b - a of two angles, in -180..180.
float AngleDelta(float a, float b);

}  // namespace Pilot
