/*
 * Free functions that pass navigation questions, settings and builds on to the NavigationSystem of
 * the current world, keeping no state of their own.
 */
#include "platform/navigation.h"

#include "runtime/navigation/navigation_system.h"

#include <array>
#include <string_view>

namespace Engine::NavMesh {
namespace {

NavigationSystem& System() { return World::Current().Get<NavigationSystem>(); }

// Area names by index.
constexpr std::array<std::string_view, 2> kAreaNames{"Walkable", "Not Walkable"};

}  // namespace

int GetAreaFromName(std::string_view name) {
    for (std::size_t i = 0; i < kAreaNames.size(); ++i)
        if (kAreaNames[i] == name) return static_cast<int>(i);
    // AreaMask turns this -1 into 0, a mask with no areas.
    return -1;
}

// Area 1 gives mask 2. Index 31 is refused because its bit is the sign bit of an int.
int AreaMask(int areaIndex) { return areaIndex >= 0 && areaIndex < 31 ? 1 << areaIndex : 0; }

bool Build() { return System().Build(); }
bool HasMesh() { return System().HasMesh(); }
const NavMeshBuildSettings& BuildSettings() { return System().Settings(); }
void SetBuildSettings(const NavMeshBuildSettings& settings) { System().SetSettings(settings); }

NavMeshHit SamplePosition(const Vec3& point, float maxDistance, int areaMask) {
    return System().Query().Sample(point, maxDistance, areaMask);
}

Vec3 NearestPointOrSelf(const Vec3& point, float maxDistance, int areaMask) {
    NavMeshHit hit = SamplePosition(point, maxDistance, areaMask);
    // The fallback is the caller's own point, which may be off the mesh.
    return hit.found ? hit.position : point;
}

bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) {
    NavigationSystem& system = System();
    if (!system.Query().Bound()) {
        // Cleared so that a reused path object does not keep its earlier route.
        path = {};
        return false;
    }
    return system.Query().Path(from, to, system.SnapExtents(), areaMask, path);
}

}  // namespace Engine::NavMesh
