#include "apps/sim/autopilot/decisions.h"

#include "apps/sim/autopilot/ground.h"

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
    if (!sight.playing) {
        _threats.Forget();
        _cover.reset();
        _neededSince = -1;
        return {};
    }
    _threats.See(sight, now);
    if (!sight.zombies.empty()) {
        _lastZombie = sight.zombies.front().head;
        _lastZombieTime = now;
    }
    if (std::optional<Intent> cover = TakeCover(sight, aiming, now)) return *cover;
    Intent intent = aiming.Target() ? Fight(sight, aiming) : Walk(sight);
    // While it thinks of cover, the reload waits for it.
    if (_neededSince >= 0 && now >= _coverAgainAt) intent.reload = false;
    if (aiming.Target()) return intent;
    intent.lookAt = Lookout(sight, now);
    intent.sprint = sight.zombies.empty() && !intent.lookAt && !intent.reload && !sight.reloading;
    return intent;
}

// Cover is looked for after a moment's thought, while there is a reason
// for it and no zombie is already close; kept while it still hides.
std::optional<Intent> Decisions::TakeCover(const Sight& sight, const Aiming& aiming, float now) {
    const CoverNeed need = NeedForCover(sight);
    if (_cover && CoverOver(sight, need, now)) LeaveCover(now);
    // Low on health, cover is sought only from zombies in view.
    const bool wanted = need == CoverNeed::Reload || (need == CoverNeed::Health && !sight.zombies.empty());
    if (!wanted || ZombieClose(sight)) _neededSince = -1;
    else if (_neededSince < 0) _neededSince = now;
    if (!_cover && _neededSince >= 0 && now >= _coverAgainAt && now - _neededSince >= _settings.coverReaction) {
        if (std::optional<CoverSpot> spot = _finder.Find(sight, _threats.Heads())) _cover = CoverRun{*spot, need, now, now};
        else _coverAgainAt = now + _settings.coverRetry;
    }
    if (!_cover) return std::nullopt;
    return InCover(sight, aiming);
}

// A reload wants cover while zombies are remembered: an empty clip, a
// reload under way, or a low clip (with none in view, unless already on
// the way to reload). Low health wants it while no health pack is known.
Decisions::CoverNeed Decisions::NeedForCover(const Sight& sight) const {
    if (_threats.Empty()) return CoverNeed::None;
    const bool reloadRun = _cover && _cover->need == CoverNeed::Reload;
    const bool lowClip = sight.clip < LowClip(sight) && (sight.zombies.empty() || reloadRun);
    if (sight.reserve > 0 && (sight.reloading || sight.clip == 0 || lowClip)) return CoverNeed::Reload;
    if (sight.health < _settings.lowHealth && sight.healthPacks.empty()) return CoverNeed::Health;
    return CoverNeed::None;
}

bool Decisions::CoverOver(const Sight& sight, CoverNeed need, float now) {
    if (ZombieClose(sight) || now - _cover->since > _settings.coverLongest) return true;
    if (need == CoverNeed::None) return !sight.reloading;
    _cover->need = need;
    if (now - _cover->checkedAt < _settings.coverRecheck) return false;
    _cover->checkedAt = now;
    if (_finder.Hides(_cover->spot, sight, _threats.Heads())) return false;
    // The zombies have moved round: another place, or back to the open.
    std::optional<CoverSpot> spot = _finder.Find(sight, _threats.Heads());
    if (spot) _cover->spot = *spot;
    return !spot;
}

void Decisions::LeaveCover(float now) {
    _cover.reset();
    _coverAgainAt = now + _settings.coverRest;
}

// Running there, then crouching if the cover is low and watching the way
// the zombies would come; reloading once hidden, and shooting one that
// comes round.
Intent Decisions::InCover(const Sight& sight, const Aiming& aiming) const {
    const CoverRun& cover = *_cover;
    const bool there = FlatDistance(sight.feet, cover.spot.at) < _settings.arrived;
    Intent intent;
    if (!there) intent.walkTo = cover.spot.at;
    intent.crouch = there && cover.spot.crouch;
    if (aiming.Target()) {
        intent.lookAt = aiming.Wanted(sight);
        intent.fire = WorthAShot(sight, aiming);
    } else if (there && !_threats.Empty()) {
        intent.lookAt = AnglesOf(_threats.Heads().front() - sight.eye);
    }
    intent.sprint = !there && !intent.lookAt;
    const bool hidden = there || _finder.Hidden(sight.eye, _threats.Heads());
    intent.reload = cover.need == CoverNeed::Reload && hidden && sight.clip < sight.clipSize && sight.reserve > 0 &&
                    !sight.reloading;
    return intent;
}

bool Decisions::ZombieClose(const Sight& sight) const {
    return !sight.zombies.empty() && sight.zombies.front().distance < _settings.closeZombie;
}

int Decisions::LowClip(const Sight& sight) const {
    return static_cast<int>(std::ceil(static_cast<float>(sight.clipSize) * _settings.reloadFraction));
}

// Close by, any hit will do; further off, a shot waits for a steady aim.
// The crosshair need only be on the head, which looks bigger the nearer it is.
bool Decisions::WorthAShot(const Sight& sight, const Aiming& aiming) const {
    const SeenZombie& target = *aiming.Target();
    const float head = glm::degrees(std::atan2(_settings.headRadius, target.distance));
    const bool steady = target.distance < _settings.closeZombie || sight.spread <= head;
    return sight.clip > 0 && sight.gunReady && steady && aiming.OnTarget(sight, head);
}

Intent Decisions::Fight(const Sight& sight, const Aiming& aiming) const {
    const SeenZombie& target = *aiming.Target();
    Intent intent{.lookAt = aiming.Wanted(sight)};
    const bool close = target.distance < _settings.closeZombie;
    if (close) intent.backAway = target.head;
    intent.zoom = !close;
    intent.fire = WorthAShot(sight, aiming);
    intent.reload = sight.clip == 0 && sight.reserve > 0 && !sight.reloading;
    return intent;
}

// Along the route, or to a pick-up when one is wanted; reloading on the way
// when the clip is empty, or low with no zombie near.
Intent Decisions::Walk(const Sight& sight) const {
    Intent intent{.walkTo = sight.goal};
    const bool empty = sight.clip == 0;
    const bool safe = sight.zombies.empty() || sight.zombies.front().distance >= _settings.nearZombie;
    intent.reload = sight.reserve > 0 && !sight.reloading && (empty || (sight.clip < LowClip(sight) && safe));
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
