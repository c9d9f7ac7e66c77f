/*
 * Builds a single-tile Detour mesh from collected box geometry by way of Recast. Settings in world
 * units become a cell grid; solids and triangles are rasterised into a heightfield, filtered,
 * compacted, cleared of obstacles, eroded by the agent's radius and then traced into contours,
 * polygons and height detail. Each stage feeds the next and reports failure as false, null or
 * nullopt, at which BuildNavMesh gives up and logs. Areas and heights are corrected on the Recast
 * meshes before Detour packs them, because Detour copies them into a block of its own.
 */
#include "runtime/navigation/nav_mesh_builder.h"

#include "platform/log.h"
#include "platform/navigation.h"
#include "runtime/navigation/nav_geometry.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Engine {
namespace {

// One tile keeps the build simple; its polygon vertices are 16-bit cell
// coordinates, which bounds the grid.
constexpr int kMaxGridCells = 8000;
// Detour's own limit: dtCreateNavMeshData refuses a mesh whose polygons may have more vertices.
constexpr int kVertsPerPoly = 6;

// Recast objects must go back through their matching rcFree function, not delete. The pointer type
// picks the overload, and unique_ptr makes no call for null.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Recast's complaints go to our log.
class LogContext : public rcContext {
protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        // Progress notes are dropped. Recast's warnings and errors both go out as warnings; the
        // error line for a failed build comes from BuildNavMesh.
        if (category == RC_LOG_PROGRESS) return;
        Log::Warning("Navigation build: {}", std::string(message, static_cast<std::size_t>(length)));
    }
};

rcConfig MakeConfig(const NavGeometry& geometry, const NavMeshBuildSettings& settings) {
    rcConfig config{};
    config.cs = settings.CellSize;
    config.ch = settings.CellHeight;
    config.walkableSlopeAngle = settings.AgentSlope;
    // A hair of slack, so a size that is a whole number of cells is not rounded past it by float error.
    config.walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / config.ch - 1e-3f));
    // Climb rounds down while height and radius round up, so rounding errs against the agent. With
    // cells 0.25 high, a climb of 0.6 is 2.4 cells and becomes 2, and a height of 1.8 is 7.2 cells
    // and becomes 8.
    config.walkableClimb = static_cast<int>(std::floor(settings.AgentClimb / config.ch + 1e-3f));
    config.walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / config.cs - 1e-3f));
    // Counted in cells: with a CellSize of 0.25 the 12 units become 48.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Region sizes are cell counts: isolated regions under 64 cells are dropped, and those under
    // 400 are merged into a neighbour where Recast can.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kVertsPerPoly;
    // These two are in world units, unlike the cell counts above.
    config.detailSampleDist = 6 * config.cs;
    config.detailSampleMaxError = config.ch;
    // Half a cell below the lowest point, so surfaces a whole number of cells
    // above it sit mid-cell and round to the same height every time; a cell
    // of margin around, so the level's outer edges erode like its inner ones.
    Vec3 low = geometry.boundsMin - Vec3(config.cs, config.ch * 0.5f, config.cs);
    Vec3 high = geometry.boundsMax + Vec3(config.cs, 0, config.cs);
    rcVcopy(config.bmin, &low.x);
    rcVcopy(config.bmax, &high.x);
    // Here config.height is the number of cells along z, not a vertical size; FitsOneTile works
    // out the vertical layers itself.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

bool FitsOneTile(const rcConfig& config) {
    // A span stores its heights in a few bits, which limits the layers. Geometry 30 high with
    // cells of 0.25 spans 30.125 with the half cell below, or 120.5 cells, counted as 120.
    int layers = static_cast<int>((config.bmax[1] - config.bmin[1]) / config.ch);
    if (config.width <= kMaxGridCells && config.height <= kMaxGridCells && layers < RC_SPAN_MAX_HEIGHT) return true;
    Log::Error(
        "Navigation: the level ({} x {} cells, {} layers) is too large for one tile; raise CellSize or CellHeight",
        config.width, config.height, layers);
    return false;
}

int CellOf(float coordinate, float origin, float cellSize) {
    // Floor, not a plain cast, so a coordinate just below the origin gives -1 rather than 0.
    // Callers clamp the result to the grid.
    return static_cast<int>(std::floor((coordinate - origin) / cellSize));
}

// Fills the voxels whose centres lie in the footprint, from the box's bottom
// to its top, rounding heights the way Recast rounds a triangle's.
bool RasteriseSolid(rcContext& context, const rcConfig& config, const NavVolume& solid, rcHeightfield& heightfield) {
    // A footprint without area fills nothing, and that is no failure: false is kept for a span
    // Recast could not add.
    if (solid.footprint.size() < 3) return true;
    // With cells 0.2 high and the grid starting at -0.1, a box from 0 to 1 runs from floor(0.5) =
    // 0 to ceil(5.5) = 6. The upper clamp starts at low + 1, so a box of no height still fills one
    // cell, and low stops one short of the maximum to leave room for it.
    auto low = static_cast<unsigned short>(
        std::clamp(CellOf(solid.minY, config.bmin[1], config.ch), 0, RC_SPAN_MAX_HEIGHT - 1));
    auto high = static_cast<unsigned short>(std::clamp(
        static_cast<int>(std::ceil((solid.maxY - config.bmin[1]) / config.ch)), low + 1, RC_SPAN_MAX_HEIGHT));
    unsigned char area = solid.walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
    Vec2 lowest = solid.footprint[0], highest = solid.footprint[0];
    for (const Vec2& point : solid.footprint) {
        lowest = glm::min(lowest, point);
        highest = glm::max(highest, point);
    }
    int x0 = std::max(CellOf(lowest.x, config.bmin[0], config.cs), 0);
    int x1 = std::min(CellOf(highest.x, config.bmin[0], config.cs), config.width - 1);
    // The footprint's y is world z, hence bmin[2] and the grid's height here.
    int z0 = std::max(CellOf(lowest.y, config.bmin[2], config.cs), 0);
    int z1 = std::min(CellOf(highest.y, config.bmin[2], config.cs), config.height - 1);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            // Only centres count, so a box thinner than a cell can fall between them and leave no
            // voxels.
            Vec2 centre{config.bmin[0] + (x + 0.5f) * config.cs, config.bmin[2] + (z + 0.5f) * config.cs};
            if (!FootprintContains(solid.footprint, centre)) continue;
            // Where spans overlap, Recast merges them, and if their tops are within walkableClimb
            // of each other the walkable area wins over the null one. CarveObstacles later clears
            // what this leaves walkable on an obstacle.
            if (!rcAddSpan(&context, heightfield, x, z, low, high, area, config.walkableClimb)) return false;
        }
    }
    return true;
}

bool RasteriseTriangles(rcContext& context, const rcConfig& config, const NavGeometry& geometry,
                        rcHeightfield& heightfield) {
    if (geometry.triangles.empty()) return true;
    // Starts as not walkable, since rcMarkWalkableTriangles only marks the triangles that are
    // gentle enough and leaves the others untouched.
    std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.TriangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(), geometry.VertexCount(),
                            geometry.triangles.data(), geometry.TriangleCount(), areas.data());
    // Obstacles block but are never walked on, whatever their slope.
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (!geometry.walkable[i]) areas[i] = RC_NULL_AREA;
    return rcRasterizeTriangles(&context, geometry.vertices.data(), geometry.VertexCount(), geometry.triangles.data(),
                                areas.data(), geometry.TriangleCount(), heightfield, config.walkableClimb);
}

RecastPtr<rcHeightfield> Rasterise(rcContext& context, const rcConfig& config, const NavGeometry& geometry) {
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch))
        return nullptr;
    for (const NavVolume& volume : geometry.solids)
        if (!RasteriseSolid(context, config, volume, *solid)) return nullptr;
    if (!RasteriseTriangles(context, config, geometry, *solid)) return nullptr;
    // The filters judge a span by its neighbours and the space above it, so all geometry has to be
    // in first. This one turns spans walkable and therefore goes before the two that take
    // walkability away.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    return solid;
}

// A low obstacle's top is within a step of the floor, so the filters above
// make it walkable again: clear every span inside an obstacle, its top too.
void CarveObstacles(rcContext& context, const rcConfig& config, const NavGeometry& geometry,
                    rcCompactHeightfield& compact) {
    for (const NavVolume& obstacle : geometry.obstacles) {
        if (obstacle.footprint.size() < 3) continue;
        std::vector<float> polygon;
        for (const Vec2& point : obstacle.footprint) polygon.insert(polygon.end(), {point.x, obstacle.minY, point.y});
        // Tops are rounded up to the next cell, so the range reaches one cell higher to catch the
        // span on the obstacle's top. Recast reads only x and z from the polygon; the heights come
        // from these two arguments.
        rcMarkConvexPolyArea(&context, polygon.data(), static_cast<int>(obstacle.footprint.size()), obstacle.minY,
                             obstacle.maxY + config.ch, RC_NULL_AREA, compact);
    }
}

RecastPtr<rcCompactHeightfield> Compact(rcContext& context, const rcConfig& config, const NavGeometry& geometry,
                                        rcHeightfield& solid) {
    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, solid, *compact))
        return nullptr;
    // Carving comes before erosion, so the agent's radius is kept clear around obstacles as it is
    // around walls and edges.
    CarveObstacles(context, config, geometry, *compact);
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return nullptr;
    // rcBuildRegions grows its regions from this distance field, so it must be built after the
    // last change to the areas and before the regions. The border size of 0 below suits a lone
    // tile, which has no neighbours to join.
    if (!rcBuildDistanceField(&context, *compact)) return nullptr;
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) return nullptr;
    return compact;
}

// The two belong together: the detail mesh holds one height patch for each polygon of the mesh, in
// the same order.
struct Polygons {
    RecastPtr<rcPolyMesh> mesh;
    RecastPtr<rcPolyMeshDetail> detail;
};

std::optional<Polygons> BuildPolygons(rcContext& context, const rcConfig& config, rcCompactHeightfield& compact) {
    // Needed only to make the polygon mesh, so it is freed on return.
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    Polygons polygons{RecastPtr<rcPolyMesh>(rcAllocPolyMesh()), RecastPtr<rcPolyMeshDetail>(rcAllocPolyMeshDetail())};
    if (!contours || !polygons.mesh || !polygons.detail) return std::nullopt;
    if (!rcBuildContours(&context, compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return std::nullopt;
    if (!rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons.mesh)) return std::nullopt;
    // Samples heights from the compact heightfield, which must therefore outlive the contour and
    // polygon steps.
    if (!rcBuildPolyMeshDetail(&context, *polygons.mesh, compact, config.detailSampleDist, config.detailSampleMaxError,
                               *polygons.detail))
        return std::nullopt;
    return polygons;
}

// Recast leaves flags at 0, which every query filter rejects.
void AssignAreas(rcPolyMesh& mesh) {
    for (int i = 0; i < mesh.npolys; ++i) {
        // Replaces Recast's own area value with the engine's index. The flag is the bit for that
        // index, the same layout that NavMesh::AreaMask produces.
        mesh.areas[i] = static_cast<unsigned char>(NavMeshSource::WalkableArea);
        mesh.flags[i] = static_cast<unsigned short>(1u << NavMeshSource::WalkableArea);
    }
}

// Recast puts a flat surface's spans up to a cell above it (half a cell for
// surfaces on the grid, see MakeConfig): lower the mesh by that half cell.
// The detail vertices sit one more cell up than the polygons they refine.
void LowerToSurfaces(rcPolyMesh& mesh, rcPolyMeshDetail& detail, float cellHeight) {
    float drop = cellHeight * 0.5f;
    // Polygon vertices are stored as cell offsets from bmin, so moving the bounds moves them all.
    // Detail vertices are world coordinates and are moved one by one: with cells 0.2 high, the
    // bounds drop by 0.1 and the detail by 0.3.
    mesh.bmin[1] -= drop;
    mesh.bmax[1] -= drop;
    for (int i = 0; i < detail.nverts; ++i) detail.verts[i * 3 + 1] -= drop + cellHeight;
}

std::optional<BuiltNavMesh> ToDetour(const rcConfig& config, const Polygons& polygons,
                                     const NavMeshBuildSettings& settings) {
    const rcPolyMesh& mesh = *polygons.mesh;
    const rcPolyMeshDetail& detail = *polygons.detail;
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // Detour takes the agent's size in world units, so these come from the settings and not from
    // the cell counts in config.
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.AgentClimb;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // Builds the bounding-volume tree that lets box queries skip most polygons instead of testing
    // each one.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return std::nullopt;
    NavMeshPtr navMesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the block once init succeeds and frees it with the
    // tile. Until then it is still ours, so the failure branch frees it by hand.
    if (!navMesh || dtStatusFailed(navMesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return std::nullopt;
    }
    return BuiltNavMesh{std::move(navMesh), size, mesh.npolys};
}

}  // namespace

std::optional<BuiltNavMesh> BuildNavMesh(const NavGeometry& geometry, const NavMeshBuildSettings& settings) {
    LogContext context;
    rcConfig config = MakeConfig(geometry, settings);
    if (!FitsOneTile(config)) return std::nullopt;
    auto solid = Rasterise(context, config, geometry);
    auto compact = solid ? Compact(context, config, geometry, *solid) : nullptr;
    // Nothing reads the heightfield after compaction; freeing it here keeps it from adding to the
    // memory the polygon stages need.
    solid.reset();
    auto polygons = compact ? BuildPolygons(context, config, *compact) : std::nullopt;
    if (!polygons) {
        Log::Error("Navigation: building the mesh failed");
        return std::nullopt;
    }
    // Detour refuses a mesh without polygons, so this case is caught first and reported as a
    // warning about the level rather than as a build error.
    if (polygons->mesh->npolys == 0) {
        Log::Warning("Navigation: the level has no walkable surface wide enough for an agent; no mesh");
        return std::nullopt;
    }
    AssignAreas(*polygons->mesh);
    // Has to run before ToDetour, which copies the heights, and only once, since each call lowers
    // the mesh further.
    LowerToSurfaces(*polygons->mesh, *polygons->detail, config.ch);
    auto built = ToDetour(config, *polygons, settings);
    if (!built) Log::Error("Navigation: Detour refused the mesh data");
    return built;
}

}  // namespace Engine
