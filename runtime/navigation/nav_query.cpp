/*
 * Wraps a Detour mesh query. World points are first snapped to a polygon within a box, and the
 * polygon references found that way feed the corridor search and the corner extraction. Sampling
 * and path finding both go through NearestPolygon, which also turns an unbound query into an empty
 * answer. Nothing here owns the mesh, so it must outlive the binding.
 */
#include "runtime/navigation/nav_query.h"

#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include <cmath>

namespace Engine {
namespace {

constexpr int kMaxSearchNodes = 4096;
// A corridor longer than this is cut off, so its last polygon is not the goal's and Path reports
// Partial.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 512;

Vec3 ToVec3(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace

dtQueryFilter FilterForMask(int areaMask) {
    dtQueryFilter filter;
    // The mask is used directly as polygon flags, of which Detour keeps 16 bits: mask 5 admits
    // areas 0 and 2.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask == NavMesh::AllAreas ? 0xffff : areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

bool NavQuery::Bind(const dtNavMesh* mesh) {
    _query.reset(dtAllocNavMeshQuery());
    // A failed init drops the query again, so Bound never reports a half-made one.
    if (_query && dtStatusSucceed(_query->init(mesh, kMaxSearchNodes))) return true;
    _query.reset();
    return false;
}

dtPolyRef NavQuery::NearestPolygon(const Vec3& point, const Vec3& halfExtents, int areaMask, Vec3& nearest) const {
    if (!_query) return 0;
    dtQueryFilter filter = FilterForMask(areaMask);
    dtPolyRef polygon = 0;
    Vec3 found;
    if (dtStatusFailed(_query->findNearestPoly(&point.x, &halfExtents.x, &filter, &polygon, &found.x))) return 0;
    // Detour answers the nearest point of any polygon whose bounds touch the
    // box, which can lie outside it.
    Vec3 offset = glm::abs(found - point);
    if (!polygon || glm::any(glm::greaterThan(offset, halfExtents + Vec3(1e-4f)))) return 0;
    nearest = found;
    return polygon;
}

NavMeshHit NavQuery::Sample(const Vec3& point, float maxDistance, int areaMask) const {
    NavMeshHit hit;
    // Written as a negation so that a NaN distance is refused too; the sum is non-finite as soon
    // as one coordinate is.
    if (!(maxDistance > 0) || !std::isfinite(point.x + point.y + point.z)) return hit;
    Vec3 nearest = point;
    if (!NearestPolygon(point, Vec3(maxDistance), areaMask, nearest)) return hit;
    // The search is a box; the distance asked for is a sphere.
    float distance = glm::distance(point, nearest);
    // With maxDistance 1, a point off by (0.9, 0, 0.9) passes the box but lies about 1.27 away, so
    // it is no hit.
    if (distance > maxDistance) return hit;
    return {true, nearest, distance};
}

int NavQuery::StraightPath(const Vec3& start, const Vec3& end, const dtPolyRef* polygons, int count,
                           float* corners) const {
    int cornerCount = 0;
    // The buffer must hold kMaxCorners * 3 floats, and callers must have made sure that _query is
    // bound.
    _query->findStraightPath(&start.x, &end.x, polygons, count, corners, nullptr, nullptr, &cornerCount, kMaxCorners);
    return cornerCount;
}

bool NavQuery::Path(const Vec3& from, const Vec3& to, const Vec3& snapExtents, int areaMask, NavMeshPath& path) const {
    path = {};
    Vec3 start, end;
    dtPolyRef startPolygon = NearestPolygon(from, snapExtents, areaMask, start);
    dtPolyRef endPolygon = NearestPolygon(to, snapExtents, areaMask, end);
    if (!startPolygon || !endPolygon) return false;

    dtQueryFilter filter = FilterForMask(areaMask);
    dtPolyRef polygons[kMaxPathPolygons];
    int count = 0;
    _query->findPath(startPolygon, endPolygon, &start.x, &end.x, &filter, polygons, &count, kMaxPathPolygons);
    if (count == 0) return false;
    bool reached = polygons[count - 1] == endPolygon;
    // A partial path ends at the point of its last polygon nearest the goal.
    if (!reached) _query->closestPointOnPoly(polygons[count - 1], &to.x, &end.x, nullptr);

    float corners[kMaxCorners * 3];
    int cornerCount = StraightPath(start, end, polygons, count, corners);
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(ToVec3(corners + i * 3));
    path.status = reached ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return true;
}

float NavQuery::StraightPathLength(const Vec3& start, const Vec3& end, const dtPolyRef* polygons, int count) const {
    // Without a query or a corridor, the straight line between the points stands in for the
    // length.
    if (!_query || count == 0) return glm::distance(start, end);
    float corners[kMaxCorners * 3];
    int cornerCount = StraightPath(start, end, polygons, count, corners);
    float length = 0;
    Vec3 previous = start;
    for (int i = 0; i < cornerCount; ++i) {
        Vec3 corner = ToVec3(corners + i * 3);
        length += glm::distance(previous, corner);
        previous = corner;
    }
    return length;
}

}  // namespace Engine
