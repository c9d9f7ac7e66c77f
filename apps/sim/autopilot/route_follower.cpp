#include "apps/sim/autopilot/route_follower.h"

#include "apps/sim/autopilot/ground.h"
#include "platform/navigation.h"

#include <cmath>

namespace Pilot {

namespace {

constexpr float kArrived = 0.6f;        // metres from the goal (flat)
constexpr float kCornerReached = 0.5f;  // metres from a corner before taking the next
constexpr float kReplanSeconds = 1.5f;
constexpr float kGoalMoved = 1;         // metres before a new path is needed at once
constexpr float kStuckSeconds = 1.2f;
constexpr float kStuckDistance = 0.4f;
constexpr float kSidestepSeconds = 0.7f;

}  // namespace

std::optional<Engine::Vec3> RouteFollower::Heading(const Engine::Vec3& feet, const Engine::Vec3& goal, float now) {
    if (FlatDistance(feet, goal) < kArrived) return std::nullopt;
    if (_corners.empty() || FlatDistance(goal, _goal) > kGoalMoved || now - _plannedAt > kReplanSeconds)
        Plan(feet, goal, now);
    while (_next + 1 < _corners.size() && FlatDistance(feet, _corners[_next]) < kCornerReached) ++_next;
    const Engine::Vec3 target = _next < _corners.size() ? _corners[_next] : goal;
    Engine::Vec3 way{target.x - feet.x, 0, target.z - feet.z};
    const float length = glm::length(way);
    if (length < 1e-3f) return std::nullopt;
    way /= length;
    if (Stuck(feet, now)) {
        _sidestepUntil = now + kSidestepSeconds;
        _sidestepSign = std::bernoulli_distribution(0.5)(_random) ? 1.0f : -1.0f;
        _corners.clear();
    }
    // Half forward, half aside: round whatever stands in the way.
    if (now < _sidestepUntil) way = glm::normalize(way + _sidestepSign * Engine::Vec3{way.z, 0, -way.x} * 1.5f);
    return way;
}

void RouteFollower::Plan(const Engine::Vec3& feet, const Engine::Vec3& goal, float now) {
    _goal = goal;
    _plannedAt = now;
    _next = 0;
    _corners.clear();
    Engine::NavMeshPath path;
    if (Engine::NavMesh::CalculatePath(feet, goal, WalkableAreas(), path) && !path.corners.empty()) _corners = path.corners;
    // The first corner is where the walk starts.
    if (_corners.size() > 1) _next = 1;
}

bool RouteFollower::Stuck(const Engine::Vec3& feet, float now) {
    if (now - _checkedTime < kStuckSeconds) return false;
    const bool stuck = FlatDistance(feet, _checkedAt) < kStuckDistance && now >= _sidestepUntil;
    _checkedAt = feet;
    _checkedTime = now;
    return stuck;
}

}  // namespace Pilot
