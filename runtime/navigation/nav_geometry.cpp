/*
 * Turns scene boxes into the world-space shapes that a navigation build consumes. Each source with
 * a valid size has its eight corners moved to world space; they grow the shared bounds and then
 * become a solid volume when a face lies flat, or twelve triangles when none does. A box that is
 * not walkable is also recorded as an obstacle volume, whichever shape it took. Footprints are
 * counter-clockwise hulls, and the point test at the end relies on that winding.
 */
#include "runtime/navigation/nav_geometry.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "platform/navigation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// Box corners are numbered by bits: x = bit 0, y = bit 1, z = bit 2. Each
// face lists its corners so that Recast's normal, cross(v1 - v0, v2 - v0),
// points out of the box.
constexpr std::array<std::array<int, 4>, 6> kFaces{{
    {2, 6, 7, 3},  // +Y
    {0, 1, 5, 4},  // -Y
    {1, 3, 7, 5},  // +X
    {0, 4, 6, 2},  // -X
    {4, 5, 7, 6},  // +Z
    {0, 2, 3, 1},  // -Z
}};

// Zero passes, so a flat box is allowed; negative, infinite and NaN components do not.
bool IsValidSize(const Vec3& size) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(size[i]) || size[i] < 0) return false;
    return true;
}

std::array<Vec3, 8> WorldCorners(const NavMeshSource& source, const Mat4& toWorld) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Corner 5 is binary 101 and so takes +x, -y, +z, the numbering that kFaces relies on.
        Vec3 sign{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        corners[i] = Vec3(toWorld * Vec4(source.Center + source.Size * sign, 1));
    }
    return corners;
}

// Positive when b lies to the left of the line from o to a, zero when the three are in line. For
// (0,0), (1,0), (0,1) it is 1 * 1 - 0 * 0 = 1.
double Cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return double(a.x - o.x) * (b.y - o.y) - double(a.y - o.y) * (b.x - o.x);
}

// Convex hull of the points (monotone chain), counter-clockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The way back starts at the point before the last; `lower` stops it from popping points of
    // the finished first chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The second chain ends on the starting point again, so that repeat is dropped. Points all in
    // one line leave two, too few for a footprint.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// For a tilted box this is the upright prism around it, larger than the box itself; such boxes get
// one only as obstacles.
NavVolume VolumeOf(const std::array<Vec3, 8>& corners, bool walkable) {
    NavVolume volume;
    std::vector<Vec2> ground;
    volume.minY = volume.maxY = corners[0].y;
    for (const Vec3& corner : corners) {
        ground.emplace_back(corner.x, corner.z);
        volume.minY = std::min(volume.minY, corner.y);
        volume.maxY = std::max(volume.maxY, corner.y);
    }
    volume.footprint = ConvexHull(std::move(ground));
    volume.walkable = walkable;
    return volume;
}

// True when one of the box's faces lies flat: the box is then exactly its
// footprint times its height range.
bool IsUpright(const Mat4& toWorld) {
    for (int axis = 0; axis < 3; ++axis) {
        // The matrix columns carry the scale, so they are normalised first. The 0.9999 limit lets
        // through a tilt of about 0.8 degrees.
        Vec3 direction = glm::normalize(Vec3(toWorld[axis]));
        if (std::abs(direction.y) > 0.9999f) return true;
    }
    return false;
}

void AddBox(NavGeometry& geometry, const std::array<Vec3, 8>& corners, bool mirrored, bool walkable) {
    int base = geometry.VertexCount();
    for (const Vec3& corner : corners)
        geometry.vertices.insert(geometry.vertices.end(), {corner.x, corner.y, corner.z});
    for (const auto& face : kFaces) {
        // Splits the face into a fan from its first corner: {2, 6, 7, 3} gives 2, 6, 7 and 2, 7,
        // 3.
        for (int second : {1, 2}) {
            // A mirroring transform turns the faces inside out: undo it.
            int b = face[second], c = face[second + 1];
            if (mirrored) std::swap(b, c);
            geometry.triangles.insert(geometry.triangles.end(), {base + face[0], base + b, base + c});
            geometry.walkable.push_back(walkable);
        }
    }
}

void GrowBounds(NavGeometry& geometry, const std::array<Vec3, 8>& corners, bool first) {
    // Starting from a real corner keeps the default zero bounds from pulling the world origin in.
    if (first) geometry.boundsMin = geometry.boundsMax = corners[0];
    for (const Vec3& corner : corners) {
        geometry.boundsMin = glm::min(geometry.boundsMin, corner);
        geometry.boundsMax = glm::max(geometry.boundsMax, corner);
    }
}

bool IsWalkable(const NavMeshSource& source) {
    if (source.Area == NavMeshSource::NotWalkableArea) return false;
    if (source.Area != NavMeshSource::WalkableArea)
        Log::Warning("NavMeshSource on '{}' has unknown area {}; treating it as Walkable", source.Name(), source.Area);
    return true;
}

}  // namespace

NavGeometry CollectNavGeometry(const std::vector<NavMeshSource*>& sources) {
    NavGeometry geometry;
    bool first = true;
    for (NavMeshSource* source : sources) {
        if (!IsValidSize(source->Size)) {
            Log::Warning("NavMeshSource on '{}' has a negative or invalid size; it is left out of the navigation mesh",
                         source->Name());
            continue;
        }
        Mat4 toWorld = source->GetTransform().LocalToWorldMatrix();
        std::array<Vec3, 8> corners = WorldCorners(*source, toWorld);
        bool walkable = IsWalkable(*source);
        // The flag is used up by the first accepted source, not by one skipped above.
        GrowBounds(geometry, corners, std::exchange(first, false));
        if (IsUpright(toWorld)) {
            geometry.solids.push_back(VolumeOf(corners, walkable));
        } else {
            AddBox(geometry, corners, glm::determinant(glm::mat3(toWorld)) < 0, walkable);
        }
        if (!walkable) geometry.obstacles.push_back(VolumeOf(corners, walkable));
    }
    return geometry;
}

bool FootprintContains(const std::vector<Vec2>& footprint, const Vec2& point) {
    if (footprint.size() < 3) return false;
    // j trails i by one and starts at the last point, so the closing edge is tested too.
    for (std::size_t i = 0, j = footprint.size() - 1; i < footprint.size(); j = i++)
        if (Cross(footprint[j], footprint[i], point) < 0) return false;
    return true;
}

}  // namespace Engine
