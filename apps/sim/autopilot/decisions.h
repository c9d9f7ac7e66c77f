#pragma once
// What the autopilot does this frame, from what it sees: fight the zombie
// it is aiming at (standing for a steady shot, backing off when one is
// close, and firing once the crosshair has closed on the head), reload when the clip is empty or when no zombie is near, fetch
// health when low and ammunition when short, and otherwise follow the
// route, running while nothing is in view.

#include "apps/sim/autopilot/aiming.h"
#include "apps/sim/autopilot/perception.h"

#include <optional>

namespace Pilot {

struct Intent {
    std::optional<Engine::Vec3> walkTo;    // along the mesh
    std::optional<Engine::Vec3> backAway;  // walk straight away from this point
    std::optional<Engine::Vec2> lookAt;    // yaw, pitch; none: along the walk
    bool fire = false;
    bool reload = false;
    bool zoom = false;
    bool sprint = false;
};

struct DecisionSettings {
    float lowHealth = 50;         // of 100: health is worth a detour below this
    float closeZombie = 5;        // metres: back off while shooting
    float nearZombie = 15;        // metres: no reloading a half-full clip there
    float headRadius = 0.13f;     // metres: a shot is worth it once the crosshair is this tight there
    float reloadFraction = 0.5f;  // of a clip: top up below this when safe
    float followSeconds = 3;      // a zombie that left the view is looked for this long
    float glanceEvery = 3.5f;     // seconds between looks over the shoulder
    float glanceSeconds = 0.6f;
};

class Decisions {
public:
    explicit Decisions(DecisionSettings settings = {}) : _settings(settings) {}
    Intent Decide(const Sight& sight, const Aiming& aiming, float now);

private:
    Intent Fight(const Sight& sight, const Aiming& aiming) const;
    Intent Walk(const Sight& sight) const;
    std::optional<Engine::Vec2> Lookout(const Sight& sight, float now);

    DecisionSettings _settings;
    std::optional<Engine::Vec3> _lastZombie;  // where one was last in view
    float _lastZombieTime = -1e9f;
    float _glanceAt = 0;
    float _glanceYaw = 0;
};

}  // namespace Pilot
