#pragma once
// Owning pointers for the Recast/Detour objects, freed with their own
// allocators' matching free functions.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

namespace Engine {

struct DetourFree {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

using NavMeshPtr = std::unique_ptr<dtNavMesh, DetourFree>;
using NavQueryPtr = std::unique_ptr<dtNavMeshQuery, DetourFree>;
using CrowdPtr = std::unique_ptr<dtCrowd, DetourFree>;

}  // namespace Engine
