#pragma once
// What Recast rasterises, gathered from the scene's NavMeshSource boxes in
// world space: upright boxes as solid volumes, tilted ones (ramps) as
// triangles, and the obstacles to clear once the spans are filtered.

#include "platform/engine/math.h"

#include <vector>

namespace Engine {

class NavMeshSource;

// A box's footprint on the ground plane (a convex, counter-clockwise polygon
// of x, z points) and its height range.
struct NavVolume {
    std::vector<Vec2> footprint;
    float minY = 0;
    float maxY = 0;
    bool walkable = true;
    bool operator==(const NavVolume&) const = default;
};

struct NavGeometry {
    // Boxes with a face lying flat fill every voxel they cover, so nothing
    // under them stays walkable. (Recast's own rasteriser sees only faces.)
    std::vector<NavVolume> solids;
    // The faces of tilted boxes.
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle
    std::vector<bool> walkable;   // per triangle: from a walkable box
    // Every not-walkable box, upright or tilted.
    std::vector<NavVolume> obstacles;
    Vec3 boundsMin{0, 0, 0};
    Vec3 boundsMax{0, 0, 0};

    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    bool Empty() const { return solids.empty() && triangles.empty(); }
    bool operator==(const NavGeometry&) const = default;
};

// World-space geometry of the given sources; malformed ones are skipped with a warning.
NavGeometry CollectNavGeometry(const std::vector<NavMeshSource*>& sources);

// Whether a ground-plane point lies inside (or on) a counter-clockwise convex polygon.
bool FootprintContains(const std::vector<Vec2>& footprint, const Vec2& point);

}  // namespace Engine
