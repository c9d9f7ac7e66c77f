/*
 * Owns the life cycle of the navigation mesh: geometry is collected from the scene's sources,
 * built into a mesh, and the query and crowd are then bound to it. Clear undoes this in reverse,
 * and both a rebuild and a failed build go through it. The geometry and settings of the last
 * successful build are kept, so that a scene load can skip work that would give the same mesh.
 */
#include "runtime/navigation/navigation_system.h"

#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "platform/log.h"
#include "runtime/navigation/nav_geometry.h"

#include <chrono>
#include <cmath>

namespace Engine {
namespace {

// A setting at or below zero (or not a number) falls back to its default.
void Sanitise(float& value, float fallback, const char* name) {
    // NaN and infinity fail the finite test, so they are replaced as well.
    if (std::isfinite(value) && value > 0) return;
    Log::Warning("Navigation: {} {} is not positive; using {}", name, value, fallback);
    value = fallback;
}

}  // namespace

void NavigationSystem::SetSettings(const NavMeshBuildSettings& settings) {
    const NavMeshBuildSettings defaults;
    _settings = settings;
    Sanitise(_settings.AgentRadius, defaults.AgentRadius, "AgentRadius");
    Sanitise(_settings.AgentHeight, defaults.AgentHeight, "AgentHeight");
    Sanitise(_settings.AgentClimb, defaults.AgentClimb, "AgentClimb");
    Sanitise(_settings.AgentSlope, defaults.AgentSlope, "AgentSlope");
    Sanitise(_settings.CellSize, defaults.CellSize, "CellSize");
    Sanitise(_settings.CellHeight, defaults.CellHeight, "CellHeight");
    // Checked after Sanitise, so the slope is already finite and above zero here.
    if (_settings.AgentSlope >= 90) {
        Log::Warning("Navigation: AgentSlope {} must be below 90 degrees; using {}", _settings.AgentSlope,
                     defaults.AgentSlope);
        _settings.AgentSlope = defaults.AgentSlope;
    }
}

Vec3 NavigationSystem::SnapExtents() const {
    // Half extents: radius 0.5 and height 2 let a path end snap up to 1 sideways and 2 up or down.
    return {_settings.AgentRadius * 2, _settings.AgentHeight, _settings.AgentRadius * 2};
}

bool NavigationSystem::Build() { return BuildFrom(CollectNavGeometry(FindObjectsOfType<NavMeshSource>())); }

bool NavigationSystem::BuildFrom(NavGeometry geometry) {
    auto started = std::chrono::steady_clock::now();
    // The old mesh goes first, so a failed build leaves no mesh rather than an outdated one.
    Clear();
    if (geometry.Empty()) {
        Log::Warning("Navigation: no NavMeshSource in the scene; no mesh");
        return false;
    }
    _built = BuildNavMesh(geometry, _settings);
    if (!_built || !_query.Bind(_built->mesh.get())) {
        Clear();
        return false;
    }
    _agents.Rebind(_built->mesh.get(), &_query);
    // Recorded only on success, and moved only now that the builder has finished reading it.
    _builtFrom = std::move(geometry);
    _builtWith = _settings;
    double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Log::Info("Navigation: mesh of {} polygons ({} bytes) built in {:.1f} ms", _built->polygonCount, _built->dataBytes,
              milliseconds);
    return true;
}

void NavigationSystem::Clear() {
    // Users let go before the mesh is freed: first the crowd, which also holds a pointer to
    // _query, then the query.
    _agents.Rebind(nullptr, nullptr);
    _query.Unbind();
    _built.reset();
}

// A scene that built its mesh while loading (a level checking that its
// route can be walked) keeps that mesh when nothing it was made from changed.
void NavigationSystem::SceneLoaded() {
    const std::vector<NavMeshSource*> sources = FindObjectsOfType<NavMeshSource>();
    if (sources.empty()) {
        Clear();
        return;
    }
    NavGeometry geometry = CollectNavGeometry(sources);
    // _built has to be tested as well, because Clear leaves _builtFrom and _builtWith as they
    // were.
    if (_built && _builtWith == _settings && _builtFrom == geometry) return;
    BuildFrom(std::move(geometry));
}

void NavigationSystem::AfterUpdate() { _agents.Update(Time::DeltaTime()); }

}  // namespace Engine
