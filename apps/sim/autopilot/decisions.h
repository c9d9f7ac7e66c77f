#pragma once
// What the autopilot does this frame, from what it sees: fight the zombie
// it is aiming at (standing for a steady shot, backing off when one is
// close), reload when the clip is empty or when no zombie is near, fetch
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
    float nearZombie = 15;        // metres: no reloading a half-full clip
    float steadyShot = 9;         // metres: aim down the sights beyond this
    float reloadFraction = 0.5f;  // of a clip: top up below this when safe
};

Intent Decide(const Sight& sight, const Aiming& aiming, const DecisionSettings& settings = {});

}  // namespace Pilot
