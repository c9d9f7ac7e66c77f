/*
 * Keeps one entry per zombie root, renewed at each sighting, and rebuilds the heads from what
 * remains.
 */
#include "apps/sim/autopilot/threats.h"

#include <algorithm>

namespace Pilot {

void ThreatMemory::See(const Sight& sight, float now) {
    for (const SeenZombie& zombie : sight.zombies) Remember(zombie, now);
    // Comes after the renewal, so zombies in view stay; with 3 seconds, one last seen at 10 goes
    // after 13.
    std::erase_if(_threats, [&](const Threat& threat) { return now - threat.seenAt > _rememberSeconds; });
    _heads.clear();
    for (const Threat& threat : _threats) _heads.push_back(threat.head);
}

void ThreatMemory::Remember(const SeenZombie& zombie, float now) {
    for (Threat& threat : _threats)
        if (threat.root == zombie.root) {
            threat = {zombie.root, zombie.head, now};
            return;
        }
    _threats.push_back({zombie.root, zombie.head, now});
}

}  // namespace Pilot
