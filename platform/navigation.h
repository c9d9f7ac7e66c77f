#pragma once
// Navigation: a mesh of walkable polygons built from the level's static
// geometry, nearest-point and path queries on it, and agents that walk it.
//
// Static level objects carry a NavMeshSource box. The mesh is built when a
// scene that has sources finishes loading, or when NavMesh::Build() is called
// (code-made scenes and tests). Boxes marked "Not Walkable" are obstacles:
// they cut holes in the floor, and their tops never become walkable.
//
// Agents (NavMeshAgent) join the crowd while enabled and are moved once per
// frame, right after every component's Update, by the scaled delta time: at
// time scale 0 they stand still. The agent owns its object's position; moving
// the object by code places the agent where it was moved, as Warp would.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <string_view>
#include <vector>

namespace Engine {

class CrowdAgents;

// A box of static level geometry in its object's local space, so the
// object's position, rotation and scale apply.
class NavMeshSource : public Component {
    ZS_COMPONENT(NavMeshSource)
public:
    static constexpr int WalkableArea = 0;
    static constexpr int NotWalkableArea = 1;

    Vec3 Size{1, 1, 1};
    Vec3 Center{0, 0, 0};
    int Area = WalkableArea;  // an area index: 0 "Walkable", 1 "Not Walkable"

    void Fields(FieldVisitor& v) override;
    void Awake() override;
};

// How the mesh is built: the agent it is made for and the voxel size.
// Values at or below zero fall back to these defaults, with a warning.
struct NavMeshBuildSettings {
    float AgentRadius = 0.5f;    // metres kept clear of walls and obstacles
    float AgentHeight = 2.0f;    // clearance needed under ceilings
    float AgentClimb = 0.4f;     // highest step walked up
    float AgentSlope = 45.0f;    // steepest walkable slope, degrees
    float CellSize = 1.0f / 6;   // horizontal voxel size, metres: a third of the radius
    float CellHeight = 0.0625f;  // vertical voxel size, metres
    bool operator==(const NavMeshBuildSettings&) const = default;
};

struct NavMeshHit {
    bool found = false;
    Vec3 position{0, 0, 0};
    float distance = 0;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vec3> corners;  // from the start to the (reached) end
};

namespace NavMesh {

inline constexpr int AllAreas = -1;

// The area index of a name ("Walkable" 0, "Not Walkable" 1), -1 when unknown.
int GetAreaFromName(std::string_view name);
// The mask of one area (1 << index); 0 (matches nothing) for a negative index.
int AreaMask(int areaIndex);

// Builds the mesh from every active NavMeshSource; false (and a log line)
// when there is nothing walkable. Replaces any earlier mesh and re-places agents.
bool Build();
bool HasMesh();
// Used by the next build.
const NavMeshBuildSettings& BuildSettings();
void SetBuildSettings(const NavMeshBuildSettings& settings);

// The nearest point of the mesh, within `maxDistance` of `point`, on a
// polygon whose area is in `areaMask`. Not found when there is none (or no mesh).
NavMeshHit SamplePosition(const Vec3& point, float maxDistance, int areaMask);
// As SamplePosition, but answers `point` unchanged when nothing is found.
Vec3 NearestPointOrSelf(const Vec3& point, float maxDistance, int areaMask);
// A path between the mesh points nearest to `from` and `to`; false when
// either end is off the mesh (the path is then Invalid).
bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path);

}  // namespace NavMesh

// Walks its object over the navigation mesh.
class NavMeshAgent : public Behaviour {
    ZS_COMPONENT(NavMeshAgent)
public:
    float Speed = 3.5f;           // metres per second, top speed
    float Acceleration = 8.0f;    // metres per second squared
    float AngularSpeed = 120.0f;  // degrees per second, when turning to face its velocity
    float StoppingDistance = 0;   // arrives (and stops) this close to the destination
    float Radius = 0.5f;
    float Height = 2.0f;
    bool UpdateRotation = true;  // turn the object to face where it is going
    // How carefully it steers round the agents near it: Low tries fewer
    // velocities against fewer neighbours and straightens its path less
    // often, for agents far from anything that would see the difference.
    // A High agent packed among as many neighbours as it keeps refines its
    // choice of velocity less finely and straightens its path less often.
    enum class Steering { High, Low };
    Steering ObstacleAvoidance = Steering::High;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsOnNavMesh() const;
    // Moves the agent to the mesh point nearest `point` and drops its path;
    // false when there is no mesh point close enough.
    bool Warp(const Vec3& point);
    // Walks to the mesh point nearest `point`; false when the agent is off
    // the mesh or the point is not near the mesh.
    bool SetDestination(const Vec3& point);
    void ResetPath();
    // A stopped agent keeps its path and slows to a halt; un-stopping resumes it.
    bool IsStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped) { _isStopped = stopped; }

    Vec3 Destination() const { return _destination; }
    Vec3 Velocity() const;
    // Along the path to the destination; 0 without a path.
    float RemainingDistance() const;
    bool HasPath() const;
    bool PathPending() const;

private:
    friend class CrowdAgents;

    bool _isStopped = false;
    int _crowdIndex = -1;  // slot in the crowd, -1 when off the mesh
    int _slot = -1;        // place in the world's agent list, -1 when not in it
    // The remaining distance along the path, worked out once per crowd state.
    mutable long _distanceStamp = -1;
    mutable float _distance = 0;
    bool _hasDestination = false;
    bool _arrived = false;
    bool _warnedOffMesh = false;
    Vec3 _destination{0, 0, 0};  // on the mesh
    Vec3 _placedAt{0, 0, 0};     // where the agent last put its object
};

}  // namespace Engine
