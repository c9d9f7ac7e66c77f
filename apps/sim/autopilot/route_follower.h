#pragma once
// Walks towards a point along the navigation mesh, as a player reads the
// ground: a path to the point, taken corner by corner, planned again now
// and then, and a step aside when the way is blocked (a zombie, a prop).

#include "platform/engine/math.h"

#include <optional>
#include <random>
#include <vector>

namespace Pilot {

class RouteFollower {
public:
    explicit RouteFollower(std::mt19937& random) : _random(random) {}

    // The flat unit direction to walk this frame, or none once at `goal`.
    std::optional<Engine::Vec3> Heading(const Engine::Vec3& feet, const Engine::Vec3& goal, float now);
    void Forget() { _corners.clear(); }

private:
    void Plan(const Engine::Vec3& feet, const Engine::Vec3& goal, float now);
    bool Stuck(const Engine::Vec3& feet, float now);

    std::mt19937& _random;
    std::vector<Engine::Vec3> _corners;
    std::size_t _next = 0;
    Engine::Vec3 _goal{0, 0, 0};
    float _plannedAt = -1e9f;
    // Progress check: where the walk was at the last check, and when.
    Engine::Vec3 _checkedAt{0, 0, 0};
    float _checkedTime = 0;
    float _sidestepUntil = -1;
    float _sidestepSign = 1;
};

}  // namespace Pilot
