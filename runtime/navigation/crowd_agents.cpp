#include "runtime/navigation/crowd_agents.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "platform/navigation.h"
#include "runtime/navigation/nav_query.h"

#include <DetourCommon.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int kInitialCapacity = 64;
constexpr float kMinCrowdRadius = 0.5f;
// The crowd slows agents as they near the goal, so without a stopping
// distance they would creep towards it for ever: this close counts as there.
constexpr float kArrivalDistance = 0.02f;
// A transform further than this from where the agent put it was moved by code.
constexpr float kMovedDistance = 1e-3f;
// How far from the mesh a destination may be and still be reached.
constexpr Vec3 kDestinationSnap{2, 4, 2};

Vec3 ToVec3(const float* p) { return {p[0], p[1], p[2]}; }

Vec3 PlacementExtents(const NavMeshAgent& agent) {
    float across = std::max(agent.Radius * 2, 0.25f);
    return {across, std::max(agent.Height, 0.5f), across};
}

bool IsPending(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING || targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// The distance left along the agent's next corners when its path ends among
// them; negative when the end lies further on.
float DistanceToEndAlongCorners(const dtCrowdAgent& crowdAgent) {
    int count = crowdAgent.ncorners;
    if (count > 0 && !(crowdAgent.cornerFlags[count - 1] & DT_STRAIGHTPATH_END)) return -1;
    float length = 0;
    Vec3 previous = ToVec3(crowdAgent.npos);
    for (int i = 0; i < count; ++i) {
        Vec3 corner = ToVec3(crowdAgent.cornerVerts + i * 3);
        length += glm::distance(previous, corner);
        previous = corner;
    }
    return length;
}

bool SameParameters(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
           a.maxSpeed == b.maxSpeed && a.collisionQueryRange == b.collisionQueryRange &&
           a.pathOptimizationRange == b.pathOptimizationRange && a.separationWeight == b.separationWeight &&
           a.updateFlags == b.updateFlags && a.obstacleAvoidanceType == b.obstacleAvoidanceType &&
           a.queryFilterType == b.queryFilterType && a.userData == b.userData;
}

// The crowd's slots for the avoidance settings of Steering::Low and of a
// Steering::High agent packed among a full set of neighbours.
constexpr unsigned char kLowAvoidance = 1;
constexpr unsigned char kCrowdedAvoidance = 2;

// Fewer velocities tried: one refinement round instead of five when far,
// three when packed in, where the neighbours pressing on all sides leave
// little to choose between the finer ones (and are looked for nearer by).
void SetCheaperAvoidance(dtCrowd& crowd) {
    const dtObstacleAvoidanceParams high = *crowd.getObstacleAvoidanceParams(0);
    dtObstacleAvoidanceParams low = high;
    low.velBias = 0.5f;
    low.adaptiveDivs = 5;
    low.adaptiveRings = 2;
    low.adaptiveDepth = 1;
    crowd.setObstacleAvoidanceParams(kLowAvoidance, &low);
    dtObstacleAvoidanceParams crowded = high;
    crowded.adaptiveDepth = 3;
    crowd.setObstacleAvoidanceParams(kCrowdedAvoidance, &crowded);
}

// `crowded`: the agent's last update found as many neighbours as it keeps.
dtCrowdAgentParams ParametersOf(const NavMeshAgent& agent, bool crowded) {
    dtCrowdAgentParams params{};
    params.radius = std::max(agent.Radius, 0.0f);
    params.height = std::max(agent.Height, 0.01f);
    params.maxAcceleration = std::max(agent.Acceleration, 0.0f);
    params.maxSpeed = agent.IsStopped() ? 0.0f : std::max(agent.Speed, 0.0f);
    float reach = std::max(params.radius, 0.1f);
    params.collisionQueryRange = reach * 12;
    params.pathOptimizationRange = reach * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    if (agent.ObstacleAvoidance == NavMeshAgent::Steering::Low) {
        // Half the neighbours' range, and no straightening against the mesh every update.
        params.collisionQueryRange = reach * 6;
        params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OPTIMIZE_VIS);
        params.obstacleAvoidanceType = kLowAvoidance;
    } else if (crowded) {
        // Its nearest neighbours stand well inside two thirds of the range,
        // and they, not the mesh, decide its way until the press thins.
        params.collisionQueryRange = reach * 8;
        params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OPTIMIZE_VIS);
        params.obstacleAvoidanceType = kCrowdedAvoidance;
    }
    return params;
}

// Yaw only, at most `maxDegrees` this frame.
void TurnTowards(Transform& transform, const Vec3& velocity, float maxDegrees) {
    if (velocity.x * velocity.x + velocity.z * velocity.z < 1e-6f) return;
    Vec3 forward = transform.Forward();
    float current = glm::degrees(std::atan2(forward.x, forward.z));
    float wanted = glm::degrees(std::atan2(velocity.x, velocity.z));
    float turn = std::remainder(wanted - current, 360.0f);
    float yaw = current + std::clamp(turn, -maxDegrees, maxDegrees);
    transform.SetRotation(glm::angleAxis(glm::radians(yaw), Math::Up));
}

}  // namespace

void CrowdAgents::Rebind(dtNavMesh* mesh, const NavQuery* query) {
    _mesh = mesh;
    _query = query;
    _crowd.reset();
    _capacity = 0;
    Unbind();
    if (!_mesh) return;
    int capacity = kInitialCapacity;
    while (capacity < Count()) capacity *= 2;
    float radius = kMinCrowdRadius;
    ForEachAgent([&](NavMeshAgent& agent) { radius = std::max(radius, agent.Radius); });
    Recreate(capacity, radius);
}

template <class F>
void CrowdAgents::ForEachAgent(F&& visit) {
    for (std::size_t i = 0; i < _agents.size(); ++i)
        if (NavMeshAgent* agent = _agents[i]) visit(*agent);
}

void CrowdAgents::Unbind() {
    ForEachAgent([](NavMeshAgent& agent) { agent._crowdIndex = -1; });
    _placed = 0;
    ++_stamp;
}

// dtCrowd's size and largest radius are fixed when it is made: make a bigger
// one and put everyone back where they stand.
void CrowdAgents::Recreate(int capacity, float maxRadius) {
    Unbind();
    _crowd.reset(dtAllocCrowd());
    if (!_crowd || !_crowd->init(capacity, maxRadius, _mesh)) {
        Log::Error("Navigation: a crowd of {} agents could not be made", capacity);
        _crowd.reset();
        _capacity = 0;
        return;
    }
    SetCheaperAvoidance(*_crowd);
    _capacity = capacity;
    _maxRadius = maxRadius;
    ForEachAgent([&](NavMeshAgent& agent) {
        if (Place(agent, agent.GetTransform().Position()) && agent._hasDestination && !agent._arrived)
            RequestTarget(agent);
    });
}

void CrowdAgents::Add(NavMeshAgent& agent) {
    if (agent._slot >= 0) return;
    agent._slot = static_cast<int>(_agents.size());
    _agents.push_back(&agent);
    if (!_crowd) return;  // placed when a mesh is built
    if (CrowdCount() < _capacity && agent.Radius <= _maxRadius) {
        Place(agent, agent.GetTransform().Position());
    } else {
        Recreate(_capacity * 2, std::max(_maxRadius, agent.Radius));  // places everyone, this agent too
    }
}

void CrowdAgents::Remove(NavMeshAgent& agent) {
    Unplace(agent);
    if (agent._slot >= 0) {
        _agents[static_cast<std::size_t>(agent._slot)] = nullptr;
        agent._slot = -1;
        ++_holes;
        if (_holes * 2 > static_cast<int>(_agents.size())) Compact();
    }
    agent._hasDestination = false;
    agent._arrived = false;
}

// Closes the gaps left by agents that went, keeping the others' order.
void CrowdAgents::Compact() {
    std::erase(_agents, nullptr);
    for (std::size_t i = 0; i < _agents.size(); ++i) _agents[i]->_slot = static_cast<int>(i);
    _holes = 0;
}

const dtCrowdAgent* CrowdAgents::CrowdAgentOf(const NavMeshAgent& agent) const {
    if (!_crowd || agent._crowdIndex < 0) return nullptr;
    const dtCrowdAgent* crowdAgent = _crowd->getAgent(agent._crowdIndex);
    return crowdAgent && crowdAgent->active ? crowdAgent : nullptr;
}

bool CrowdAgents::Place(NavMeshAgent& agent, const Vec3& point) {
    agent._placedAt = point;
    Vec3 onMesh;
    if (!_crowd || !_query->NearestPolygon(point, PlacementExtents(agent), NavMesh::AllAreas, onMesh)) {
        if (_crowd && !agent._warnedOffMesh)
            Log::Warning("'{}': the NavMeshAgent is not close enough to the navigation mesh", agent.Name());
        agent._warnedOffMesh = true;
        return false;
    }
    dtCrowdAgentParams params = ParametersOf(agent, false);
    agent._crowdIndex = _crowd->addAgent(&onMesh.x, &params);
    if (agent._crowdIndex < 0) return false;
    ++_placed;
    ++_stamp;
    agent._warnedOffMesh = false;
    agent.GetTransform().SetPosition(onMesh);
    agent._placedAt = agent.GetTransform().Position();
    return true;
}

void CrowdAgents::Unplace(NavMeshAgent& agent) {
    if (_crowd && agent._crowdIndex >= 0) {
        _crowd->removeAgent(agent._crowdIndex);
        --_placed;
        ++_stamp;
    }
    agent._crowdIndex = -1;
}

bool CrowdAgents::Warp(NavMeshAgent& agent, const Vec3& point) {
    Vec3 onMesh;
    if (!_crowd || !_query->NearestPolygon(point, PlacementExtents(agent), NavMesh::AllAreas, onMesh)) return false;
    Unplace(agent);
    agent._hasDestination = false;
    agent._arrived = false;
    return Place(agent, onMesh);
}

bool CrowdAgents::RequestTarget(NavMeshAgent& agent) {
    Vec3 onMesh;
    dtPolyRef polygon = _query->NearestPolygon(agent._destination, kDestinationSnap, NavMesh::AllAreas, onMesh);
    ++_stamp;
    return polygon && _crowd->requestMoveTarget(agent._crowdIndex, polygon, &onMesh.x);
}

bool CrowdAgents::SetDestination(NavMeshAgent& agent, const Vec3& point) {
    if (!IsOnNavMesh(agent)) {
        if (!agent._warnedOffMesh)
            Log::Warning("'{}': SetDestination needs a NavMeshAgent that is on the navigation mesh", agent.Name());
        agent._warnedOffMesh = true;
        return false;
    }
    Vec3 onMesh;
    if (!_query->NearestPolygon(point, kDestinationSnap, NavMesh::AllAreas, onMesh)) return false;
    // AI code sets the same destination frame after frame: keep the path it has.
    if (agent._hasDestination && glm::distance(onMesh, agent._destination) <= kMovedDistance &&
        (agent._arrived || HasPath(agent) || PathPending(agent)))
        return true;
    agent._destination = onMesh;
    agent._hasDestination = true;
    agent._arrived = false;
    return RequestTarget(agent);
}

void CrowdAgents::ResetPath(NavMeshAgent& agent) {
    if (CrowdAgentOf(agent)) _crowd->resetMoveTarget(agent._crowdIndex);
    ++_stamp;
    agent._hasDestination = false;
    agent._arrived = false;
}

bool CrowdAgents::IsOnNavMesh(const NavMeshAgent& agent) const {
    const dtCrowdAgent* crowdAgent = CrowdAgentOf(agent);
    return crowdAgent && crowdAgent->state != DT_CROWDAGENT_STATE_INVALID;
}

Vec3 CrowdAgents::Velocity(const NavMeshAgent& agent) const {
    const dtCrowdAgent* crowdAgent = CrowdAgentOf(agent);
    return crowdAgent ? ToVec3(crowdAgent->vel) : Vec3(0);
}

float CrowdAgents::RemainingDistance(const NavMeshAgent& agent) const {
    if (!agent._hasDestination) return 0;
    const dtCrowdAgent* crowdAgent = CrowdAgentOf(agent);
    Vec3 here = crowdAgent ? ToVec3(crowdAgent->npos) : agent.GetTransform().Position();
    // Until the path is known, the straight line: never less than the path.
    if (!crowdAgent || agent._arrived || crowdAgent->targetState != DT_CROWDAGENT_TARGET_VALID)
        return glm::distance(here, agent._destination);
    // Several callers a frame ask; the path only changes with the crowd.
    if (agent._distanceStamp != _stamp) {
        agent._distance = PathLength(*crowdAgent);
        agent._distanceStamp = _stamp;
    }
    return agent._distance;
}

float CrowdAgents::PathLength(const dtCrowdAgent& crowdAgent) const {
    const dtPathCorridor& corridor = crowdAgent.corridor;
    return _query->StraightPathLength(ToVec3(crowdAgent.npos), ToVec3(corridor.getTarget()), corridor.getPath(),
                                      corridor.getPathCount());
}

bool CrowdAgents::HasPath(const NavMeshAgent& agent) const {
    const dtCrowdAgent* crowdAgent = CrowdAgentOf(agent);
    return agent._hasDestination &&
           (agent._arrived || (crowdAgent && crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID));
}

bool CrowdAgents::PathPending(const NavMeshAgent& agent) const {
    const dtCrowdAgent* crowdAgent = CrowdAgentOf(agent);
    return crowdAgent && agent._hasDestination && !agent._arrived && IsPending(crowdAgent->targetState);
}

void CrowdAgents::FollowTransform(NavMeshAgent& agent) {
    Vec3 position = agent.GetTransform().Position();
    if (glm::distance(position, agent._placedAt) <= kMovedDistance) return;
    Unplace(agent);
    if (Place(agent, position) && agent._hasDestination && !agent._arrived) RequestTarget(agent);
}

// Only what changed: settings are public fields, so they are compared each frame.
void CrowdAgents::PushParameters(NavMeshAgent& agent) {
    const dtCrowdAgent* crowdAgent = CrowdAgentOf(agent);
    if (!crowdAgent) return;
    dtCrowdAgentParams params = ParametersOf(agent, crowdAgent->nneis >= DT_CROWDAGENT_MAX_NEIGHBOURS);
    if (!SameParameters(params, crowdAgent->params)) _crowd->updateAgentParameters(agent._crowdIndex, &params);
}

void CrowdAgents::CheckArrival(NavMeshAgent& agent) {
    const dtCrowdAgent* crowdAgent = CrowdAgentOf(agent);
    if (!crowdAgent || !agent._hasDestination || agent._arrived) return;
    if (crowdAgent->targetState != DT_CROWDAGENT_TARGET_VALID) return;
    float left = DistanceToEndAlongCorners(*crowdAgent);
    if (left < 0 || left > std::max(agent.StoppingDistance, kArrivalDistance)) return;
    // Arrived: stand still here rather than coast past the goal.
    _crowd->resetMoveTarget(agent._crowdIndex);
    ++_stamp;
    dtCrowdAgent* editable = _crowd->getEditableAgent(agent._crowdIndex);
    dtVset(editable->vel, 0, 0, 0);
    dtVset(editable->dvel, 0, 0, 0);
    agent._arrived = true;
}

void CrowdAgents::WriteTransform(NavMeshAgent& agent, float dt) {
    const dtCrowdAgent* crowdAgent = CrowdAgentOf(agent);
    if (!crowdAgent) return;
    Transform& transform = agent.GetTransform();
    transform.SetPosition(ToVec3(crowdAgent->npos));
    agent._placedAt = transform.Position();
    if (agent.UpdateRotation && dt > 0) TurnTowards(transform, ToVec3(crowdAgent->vel), agent.AngularSpeed * dt);
}

void CrowdAgents::Update(float dt) {
    if (!_crowd) return;
    ForEachAgent([&](NavMeshAgent& agent) {
        FollowTransform(agent);
        PushParameters(agent);
    });
    if (dt > 0) _crowd->update(dt, nullptr);
    ++_stamp;
    ForEachAgent([&](NavMeshAgent& agent) {
        CheckArrival(agent);
        WriteTransform(agent, dt);
    });
}

}  // namespace Engine
