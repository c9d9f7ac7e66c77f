#include "apps/sim/autopilot/decisions.h"

#include <cmath>

namespace Pilot {

namespace {

std::optional<Engine::Vec3> Nearest(const std::vector<Engine::Vec3>& points, const Engine::Vec3& from) {
    std::optional<Engine::Vec3> best;
    for (const Engine::Vec3& point : points)
        if (!best || glm::length(point - from) < glm::length(*best - from)) best = point;
    return best;
}

bool ZombieWithin(const Sight& sight, float metres) {
    return !sight.zombies.empty() && sight.zombies.front().distance < metres;
}

Intent Fight(const Sight& sight, const Aiming& aiming, const DecisionSettings& settings) {
    const SeenZombie& target = *aiming.Target();
    Intent intent{.lookAt = aiming.Wanted(sight)};
    if (target.distance < settings.closeZombie) intent.backAway = target.head;
    intent.zoom = !intent.backAway && target.distance > settings.steadyShot;
    intent.fire = sight.clip > 0 && sight.gunReady && aiming.OnTarget(sight);
    intent.reload = sight.clip == 0 && sight.reserve > 0 && !sight.reloading;
    return intent;
}

// A hit from out of view: turn to see who bites.
std::optional<Engine::Vec2> TowardsHit(const Sight& sight) {
    if (!sight.hitFrom) return std::nullopt;
    return AnglesOf(*sight.hitFrom) * Engine::Vec2{1, 0};
}

}  // namespace

Intent Decide(const Sight& sight, const Aiming& aiming, const DecisionSettings& settings) {
    if (!sight.playing) return {};
    if (aiming.Target()) return Fight(sight, aiming, settings);
    Intent intent{.walkTo = sight.goal, .lookAt = TowardsHit(sight)};
    const bool empty = sight.clip == 0;
    const bool low = sight.clip < static_cast<int>(std::ceil(static_cast<float>(sight.clipSize) * settings.reloadFraction));
    if (sight.reserve > 0 && !sight.reloading && (empty || (low && !ZombieWithin(sight, settings.nearZombie)))) {
        intent.reload = true;
    }
    if (std::optional<Engine::Vec3> health = Nearest(sight.healthPacks, sight.feet); health && sight.health < settings.lowHealth) {
        intent.walkTo = health;
    } else if (std::optional<Engine::Vec3> ammunition = Nearest(sight.ammunition, sight.feet);
               ammunition && sight.clip + sight.reserve < sight.clipSize) {
        intent.walkTo = ammunition;
    }
    intent.sprint = sight.zombies.empty() && !intent.reload && !sight.reloading;
    return intent;
}

}  // namespace Pilot
