#pragma once
// The triangles Recast rasterises, gathered from the scene's NavMeshSource
// boxes in world space, and the obstacle volumes carved out afterwards.

#include "platform/engine/math.h"

#include <vector>

namespace Engine {

class NavMeshSource;

// An obstacle's footprint on the ground plane (a convex polygon of x, z
// points) and its height range.
struct NavObstacle {
    std::vector<Vec2> footprint;
    float minY = 0;
    float maxY = 0;
};

struct NavGeometry {
    std::vector<float> vertices;     // x, y, z per vertex
    std::vector<int> triangles;      // three vertex indices per triangle
    std::vector<bool> walkable;      // per triangle: from a walkable source
    std::vector<NavObstacle> obstacles;
    Vec3 boundsMin{0, 0, 0};
    Vec3 boundsMax{0, 0, 0};

    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    bool Empty() const { return triangles.empty(); }
};

// World-space geometry of the given sources; malformed ones are skipped with a warning.
NavGeometry CollectNavGeometry(const std::vector<NavMeshSource*>& sources);

}  // namespace Engine
