#pragma once
// Finds cover as a player glances round for it: a place near by, in view
// from where the autopilot stands and reachable on the navigation mesh,
// where the level's walls, low cover or crates stand between its eyes
// (crouched, if need be) and every zombie it remembers.

#include "apps/sim/autopilot/perception.h"
#include "platform/navigation.h"

#include <optional>
#include <vector>

namespace Pilot {

struct CoverSettings {
    float nearest = 2;       // metres: the closest ring of places looked at
    float farthest = 9;      // metres: the farthest ring
    int rings = 4;
    int directions = 16;     // places on each ring
    float longestWalk = 13;  // metres along the mesh
    int pathsTried = 6;      // the nearest places that passed the sight tests
    float keepAway = 6;      // metres: no place this close to a zombie
    float approach = 2;      // metres: how much nearer a zombie a place may be
    float shoulder = 0.35f;  // metres either side of the eyes that must be hidden too
};

struct CoverSpot {
    Engine::Vec3 at{0, 0, 0};  // on the mesh
    bool crouch = false;       // hidden only crouched (behind low cover or a crate)
};

class CoverFinder {
public:
    explicit CoverFinder(CoverSettings settings = {}) : _settings(settings) {}

    // The place with the shortest walk, or none when nothing near hides.
    std::optional<CoverSpot> Find(const Sight& sight, const std::vector<Engine::Vec3>& threats);
    // Whether the level hides eyes at `eye` (and a shoulder's width aside) from every head.
    bool Hidden(const Engine::Vec3& eye, const std::vector<Engine::Vec3>& threats) const;
    // Whether `spot` still hides from `threats`, crouched if it says so.
    bool Hides(const CoverSpot& spot, const Sight& sight, const std::vector<Engine::Vec3>& threats) const;

private:
    struct Candidate {
        CoverSpot spot;
        float distance;  // straight, from the feet
    };
    std::optional<CoverSpot> Judge(const Engine::Vec3& place, const Sight& sight,
                                   const std::vector<Engine::Vec3>& threats) const;
    bool InView(const Sight& sight, const Engine::Vec3& place) const;
    bool AwayFromThreats(const Sight& sight, const Engine::Vec3& place, const std::vector<Engine::Vec3>& threats) const;
    std::optional<float> WalkLength(const Engine::Vec3& from, const Engine::Vec3& to);

    CoverSettings _settings;
    std::vector<Candidate> _candidates;  // kept between searches
    Engine::NavMeshPath _path;
};

}  // namespace Pilot
