#pragma once
// Queries on a built mesh: nearest point, nearest polygon and paths.

#include "platform/navigation.h"
#include "runtime/navigation/recast_handles.h"

namespace Engine {

// The filter that admits the polygons whose area is in `areaMask`.
dtQueryFilter FilterForMask(int areaMask);

class NavQuery {
public:
    // Answers nothing until bound to a mesh.
    bool Bind(const dtNavMesh* mesh);
    void Unbind() { _query.reset(); }
    bool Bound() const { return _query != nullptr; }

    NavMeshHit Sample(const Vec3& point, float maxDistance, int areaMask) const;
    // The polygon nearest `point` whose nearest point lies within the box of
    // `halfExtents` around it; 0 when none.
    dtPolyRef NearestPolygon(const Vec3& point, const Vec3& halfExtents, int areaMask, Vec3& nearest) const;
    // A path between the points nearest `from` and `to` within `snapExtents`.
    bool Path(const Vec3& from, const Vec3& to, const Vec3& snapExtents, int areaMask, NavMeshPath& path) const;
    // Length of the straight path from `start` to `end` through `polygons`.
    float StraightPathLength(const Vec3& start, const Vec3& end, const dtPolyRef* polygons, int count) const;

private:
    int StraightPath(const Vec3& start, const Vec3& end, const dtPolyRef* polygons, int count, float* corners) const;

    NavQueryPtr _query;
};

}  // namespace Engine
