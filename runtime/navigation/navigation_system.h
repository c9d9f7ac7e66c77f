#pragma once
// The world's navigation: the mesh built from the scene's NavMeshSource
// boxes, the queries on it and the crowd of agents walking it.
//
// The crowd moves in AfterUpdate, once per frame by the scaled delta time:
// destinations set in Update take effect in the same frame, and LateUpdate
// (cameras, look-at) sees where the agents went.

#include "platform/engine/world.h"
#include "platform/navigation.h"
#include "runtime/navigation/crowd_agents.h"
#include "runtime/navigation/nav_geometry.h"
#include "runtime/navigation/nav_mesh_builder.h"
#include "runtime/navigation/nav_query.h"

#include <optional>

namespace Engine {

class NavigationSystem : public Subsystem {
public:
    void SceneLoaded() override;
    void AfterUpdate() override;

    bool Build();
    void Clear();
    bool HasMesh() const { return _built.has_value(); }
    int DataBytes() const { return _built ? _built->dataBytes : 0; }
    int PolygonCount() const { return _built ? _built->polygonCount : 0; }

    const NavMeshBuildSettings& Settings() const { return _settings; }
    void SetSettings(const NavMeshBuildSettings& settings);

    const NavQuery& Query() const { return _query; }
    CrowdAgents& Agents() { return _agents; }
    // Where path ends may lie off the mesh and still snap onto it.
    Vec3 SnapExtents() const;

private:
    bool BuildFrom(NavGeometry geometry);

    NavMeshBuildSettings _settings;
    // What the mesh was made from, so a scene load can tell whether it still fits.
    NavGeometry _builtFrom;
    NavMeshBuildSettings _builtWith;
    // Declared in this order so the crowd and the query go before the mesh they use.
    std::optional<BuiltNavMesh> _built;
    NavQuery _query;
    CrowdAgents _agents;
};

}  // namespace Engine
