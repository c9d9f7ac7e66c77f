/*
 * Looks for a nearby place on the navigation mesh where the level hides the player from the
 * threats' heads. Find samples rings around the player, judges each place by sight lines and
 * distances, then measures real walks to the closest few and keeps the shortest. Hides repeats the
 * sight test for a spot chosen earlier, so a caller can tell when the threats have moved round it.
 */
#include "apps/sim/autopilot/cover.h"

#include "apps/sim/autopilot/ground.h"
#include "platform/physics.h"

#include <algorithm>
#include <cmath>

namespace Pilot {

namespace {

// Only the level itself hides: walls, low cover, crates, scenery.
constexpr Engine::LayerMask kCoverMask = Engine::Layers::MaskOf(Engine::Layers::WorldCollision);
// How far from a ring point the mesh may lie and still stand for it.
constexpr float kMeshReach = 1;
// A place is in view when its floor (this high) or a head there can be seen.
constexpr float kFloorMark = 0.3f;

}  // namespace

std::optional<CoverSpot> CoverFinder::Find(const Sight& sight, const std::vector<Engine::Vec3>& threats) {
    if (threats.empty()) return std::nullopt;
    _candidates.clear();
    // The radii are spread evenly from nearest to farthest: three rings from 2 to 8 would lie at
    // 2, 5 and 8. The max keeps a single ring from dividing by zero and leaves it at nearest.
    for (int ring = 0; ring < _settings.rings; ++ring) {
        const float radius = _settings.nearest + (_settings.farthest - _settings.nearest) * static_cast<float>(ring) /
                                                      static_cast<float>(std::max(1, _settings.rings - 1));
        for (int step = 0; step < _settings.directions; ++step) {
            const float angle = 6.2831853f * static_cast<float>(step) / static_cast<float>(_settings.directions);
            const Engine::Vec3 around = sight.feet + Engine::Vec3{std::sin(angle), 0, std::cos(angle)} * radius;
            // The ring point may be off the mesh, so the sampled position is what gets judged and
            // walked to.
            const Engine::NavMeshHit onMesh = Engine::NavMesh::SamplePosition(around, kMeshReach, WalkableAreas());
            if (!onMesh.found) continue;
            if (std::optional<CoverSpot> spot = Judge(onMesh.position, sight, threats))
                _candidates.push_back({*spot, FlatDistance(sight.feet, onMesh.position)});
        }
    }
    std::sort(_candidates.begin(), _candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    std::optional<CoverSpot> best;
    // Starting from the longest walk allowed also refuses every path beyond it, and then no cover
    // is returned.
    float shortest = _settings.longestWalk;
    // A negative setting becomes 0 before the cast, which would otherwise turn it into a huge
    // count.
    const auto tried = std::min(_candidates.size(), static_cast<std::size_t>(std::max(0, _settings.pathsTried)));
    for (std::size_t i = 0; i < tried; ++i)
        if (std::optional<float> walk = WalkLength(sight.feet, _candidates[i].spot.at); walk && *walk <= shortest) {
            shortest = *walk;
            best = _candidates[i].spot;
        }
    return best;
}

// A place worth walking to: seen from here, not towards the zombies, and
// hidden from them standing or else crouched.
std::optional<CoverSpot> CoverFinder::Judge(const Engine::Vec3& place, const Sight& sight,
                                            const std::vector<Engine::Vec3>& threats) const {
    if (!InView(sight, place) || !AwayFromThreats(sight, place, threats)) return std::nullopt;
    const Engine::Vec3 eye = place + Engine::Vec3{0, sight.eyeHeight, 0};
    // Standing is tried first, so a spot asks for a crouch only when standing would show the head.
    if (Hidden(eye, threats)) return CoverSpot{place, false};
    if (Hidden(eye - Engine::Vec3{0, sight.crouchDrop, 0}, threats)) return CoverSpot{place, true};
    return std::nullopt;
}

bool CoverFinder::Hides(const CoverSpot& spot, const Sight& sight, const std::vector<Engine::Vec3>& threats) const {
    const float height = sight.eyeHeight - (spot.crouch ? sight.crouchDrop : 0);
    return Hidden(spot.at + Engine::Vec3{0, height, 0}, threats);
}

bool CoverFinder::Hidden(const Engine::Vec3& eye, const std::vector<Engine::Vec3>& threats) const {
    for (const Engine::Vec3& head : threats) {
        // This is the flat line to the threat turned a quarter: a head 4 ahead along z gives (4,
        // 0, 0), then scaled to the shoulder width.
        Engine::Vec3 side{head.z - eye.z, 0, eye.x - head.x};
        const float length = glm::length(side);
        // A threat straight above or below has no sideways direction; the zero vector then tests
        // the eye alone and avoids dividing by zero.
        side = length > 1e-3f ? side * (_settings.shoulder / length) : Engine::Vec3{0};
        // Linecast is true when something blocks the line, so a single clear line to the eye or
        // either shoulder is enough to fail the place.
        for (const Engine::Vec3& at : {eye, eye + side, eye - side})
            if (!Engine::Physics::Linecast(head, at, kCoverMask, Engine::QueryTriggers::Ignore)) return false;
    }
    return true;
}

bool CoverFinder::InView(const Sight& sight, const Engine::Vec3& place) const {
    const Engine::Vec3 floor = place + Engine::Vec3{0, kFloorMark, 0};
    const Engine::Vec3 head = place + Engine::Vec3{0, sight.eyeHeight, 0};
    // One clear line will do, so a place behind low cover still counts when the space at head
    // height shows.
    return !Engine::Physics::Linecast(sight.eye, floor, kCoverMask, Engine::QueryTriggers::Ignore) ||
           !Engine::Physics::Linecast(sight.eye, head, kCoverMask, Engine::QueryTriggers::Ignore);
}

// Running to cover past a zombie is no cover.
bool CoverFinder::AwayFromThreats(const Sight& sight, const Engine::Vec3& place,
                                  const std::vector<Engine::Vec3>& threats) const {
    // Each threat has to pass both tests. With keepAway 3 and approach 1, a zombie 10 away allows
    // only places at least 9 from it.
    return std::all_of(threats.begin(), threats.end(), [&](const Engine::Vec3& head) {
        const float there = FlatDistance(place, head);
        return there >= _settings.keepAway && there >= FlatDistance(sight.feet, head) - _settings.approach;
    });
}

std::optional<float> CoverFinder::WalkLength(const Engine::Vec3& from, const Engine::Vec3& to) {
    // A partial path stops short of the cover, so it counts as no path at all.
    if (!Engine::NavMesh::CalculatePath(from, to, WalkableAreas(), _path) || _path.status != Engine::NavMeshPathStatus::Complete)
        return std::nullopt;
    float length = 0;
    // Starting at 1 pairs each corner with the one before it; fewer than two corners give a length
    // of 0.
    for (std::size_t i = 1; i < _path.corners.size(); ++i) length += glm::length(_path.corners[i] - _path.corners[i - 1]);
    return length;
}

}  // namespace Pilot
