#pragma once
// Where the zombies the autopilot has seen were when it last saw them, for
// a few seconds: a player keeps in mind the one that just went behind a
// wall, and knows nothing of those never on screen.

#include "apps/sim/autopilot/perception.h"

#include <vector>

namespace Pilot {

class ThreatMemory {
public:
    explicit ThreatMemory(float rememberSeconds = 3) : _rememberSeconds(rememberSeconds) { _threats.reserve(16); }

    // Takes in the zombies in view and forgets those out of view too long.
    void See(const Sight& sight, float now);
    void Forget() { _threats.clear(); _heads.clear(); }
    // Each remembered zombie's head where it was last seen.
    const std::vector<Engine::Vec3>& Heads() const { return _heads; }
    bool Empty() const { return _heads.empty(); }

private:
    struct Threat {
        const Engine::GameObject* root;
        Engine::Vec3 head;
        float seenAt;
    };
    void Remember(const SeenZombie& zombie, float now);

    float _rememberSeconds;
    std::vector<Threat> _threats;
    std::vector<Engine::Vec3> _heads;
};

}  // namespace Pilot
