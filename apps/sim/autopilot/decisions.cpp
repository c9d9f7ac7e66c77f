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

}  // namespace

Intent Decisions::Decide(const Sight& sight, const Aiming& aiming, float now) {
    if (!sight.playing) return {};
    if (!sight.zombies.empty()) {
        _lastZombie = sight.zombies.front().head;
        _lastZombieTime = now;
    }
    if (aiming.Target()) return Fight(sight, aiming);
    Intent intent = Walk(sight);
    intent.lookAt = Lookout(sight, now);
    intent.sprint = sight.zombies.empty() && !intent.lookAt && !intent.reload && !sight.reloading;
    return intent;
}

Intent Decisions::Fight(const Sight& sight, const Aiming& aiming) const {
    const SeenZombie& target = *aiming.Target();
    Intent intent{.lookAt = aiming.Wanted(sight)};
    const bool close = target.distance < _settings.closeZombie;
    if (close) intent.backAway = target.head;
    intent.zoom = !close;
    // Close by, any hit will do; further off, a shot waits for a steady aim.
    const float head = glm::degrees(std::atan2(_settings.headRadius, target.distance));
    const bool steady = close || sight.spread <= head;
    intent.fire = sight.clip > 0 && sight.gunReady && steady && aiming.OnTarget(sight);
    intent.reload = sight.clip == 0 && sight.reserve > 0 && !sight.reloading;
    return intent;
}

// Along the route, or to a pick-up when one is wanted; reloading on the way
// when the clip is empty, or low with no zombie near.
Intent Decisions::Walk(const Sight& sight) const {
    Intent intent{.walkTo = sight.goal};
    const bool empty = sight.clip == 0;
    const int low = static_cast<int>(std::ceil(static_cast<float>(sight.clipSize) * _settings.reloadFraction));
    const bool safe = sight.zombies.empty() || sight.zombies.front().distance >= _settings.nearZombie;
    intent.reload = sight.reserve > 0 && !sight.reloading && (empty || (sight.clip < low && safe));
    if (std::optional<Engine::Vec3> health = Nearest(sight.healthPacks, sight.feet); health && sight.health < _settings.lowHealth)
        intent.walkTo = health;
    else if (std::optional<Engine::Vec3> ammunition = Nearest(sight.ammunition, sight.feet);
             ammunition && sight.clip + sight.reserve < sight.clipSize)
        intent.walkTo = ammunition;
    return intent;
}

// Where to look instead of along the walk, if anywhere.
std::optional<Engine::Vec2> Decisions::Lookout(const Sight& sight, float now) {
    if (sight.hitFrom) return Engine::Vec2{AnglesOf(*sight.hitFrom).x, 0};
    if (_lastZombie && now - _lastZombieTime < _settings.followSeconds) return AnglesOf(*_lastZombie - sight.eye);
    if (now >= _glanceAt + _settings.glanceEvery) {
        _glanceAt = now;
        _glanceYaw = sight.yaw + 180;
    }
    if (now < _glanceAt + _settings.glanceSeconds) return Engine::Vec2{_glanceYaw, 0};
    return std::nullopt;
}

}  // namespace Pilot
