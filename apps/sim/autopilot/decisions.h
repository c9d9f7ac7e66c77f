#pragma once
// What the autopilot does this frame, from what it sees: fight the zombie
// it is aiming at (standing for a steady shot, backing off when one is
// close, and firing once the crosshair has closed on the head); run to
// cover to reload (or, low on health, to fight from there) while zombies
// are about, and come back to the route after; reload where it stands when
// no cover is near or no zombie is near; fetch health when low and
// ammunition when short; and otherwise follow the route, running while
// nothing is in view.

#include "apps/sim/autopilot/aiming.h"
#include "apps/sim/autopilot/cover.h"
#include "apps/sim/autopilot/perception.h"
#include "apps/sim/autopilot/threats.h"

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
    bool crouch = false;
};

struct DecisionSettings {
    float lowHealth = 50;         // of 100: health is worth a detour below this
    float closeZombie = 5;        // metres: back off while shooting
    float nearZombie = 15;        // metres: no reloading a half-full clip there
    float headRadius = 0.13f;     // metres: a shot is worth it once the crosshair is this tight there
    float reloadFraction = 0.5f;  // of a clip: top up below this when safe
    float followSeconds = 3;      // a zombie that left the view is looked for this long
    float glanceEvery = 2.0f;     // seconds between looks over the shoulder
    float glanceSeconds = 0.6f;
    float coverReaction = 0.3f;  // seconds from needing cover to looking for it
    float coverRetry = 0.5f;     // seconds before looking again when none was found
    float coverRecheck = 0.5f;   // seconds between checks that the place still hides
    float coverLongest = 8;      // seconds in cover at most
    float coverRest = 4;         // seconds out in the open before cover again
    float arrived = 0.6f;        // metres from the place
};

class Decisions {
public:
    explicit Decisions(DecisionSettings settings = {}) : _settings(settings) {}
    Intent Decide(const Sight& sight, const Aiming& aiming, float now);

private:
    enum class CoverNeed { None, Reload, Health };
    struct CoverRun {
        CoverSpot spot;
        CoverNeed need;
        float since;
        float checkedAt;
    };

    std::optional<Intent> TakeCover(const Sight& sight, const Aiming& aiming, float now);
    CoverNeed NeedForCover(const Sight& sight) const;
    bool CoverOver(const Sight& sight, CoverNeed need, float now);
    void LeaveCover(float now);
    Intent InCover(const Sight& sight, const Aiming& aiming) const;
    bool ZombieClose(const Sight& sight) const;
    int LowClip(const Sight& sight) const;
    bool WorthAShot(const Sight& sight, const Aiming& aiming) const;
    Intent Fight(const Sight& sight, const Aiming& aiming) const;
    Intent Walk(const Sight& sight) const;
    std::optional<Engine::Vec2> Lookout(const Sight& sight, float now);

    DecisionSettings _settings;
    ThreatMemory _threats;
    CoverFinder _finder;
    std::optional<CoverRun> _cover;
    float _neededSince = -1;  // when cover was first wanted, -1 while it is not
    float _coverAgainAt = -1e9f;
    std::optional<Engine::Vec3> _lastZombie;  // where one was last in view
    float _lastZombieTime = -1e9f;
    float _glanceAt = 0;
    float _glanceYaw = 0;
};

}  // namespace Pilot
