#pragma once
// Turns collected level geometry into a Detour navigation mesh: one tile
// sized to the geometry's bounds.

#include "runtime/navigation/recast_handles.h"

#include <optional>

namespace Engine {

struct NavGeometry;
struct NavMeshBuildSettings;

struct BuiltNavMesh {
    NavMeshPtr mesh;
    int dataBytes = 0;  // the tile data Detour holds
    int polygonCount = 0;
};

// Polygons carry area 0 ("Walkable") and flags 1 << area, so an area mask is
// a query filter's include flags. None (and a log line) when nothing is walkable.
std::optional<BuiltNavMesh> BuildNavMesh(const NavGeometry& geometry, const NavMeshBuildSettings& settings);

}  // namespace Engine
