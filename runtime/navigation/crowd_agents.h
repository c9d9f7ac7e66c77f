#pragma once
// The agents of one world on DetourCrowd: joining and leaving, placement,
// destinations and the per-frame move that writes their objects' transforms.

#include "runtime/navigation/recast_handles.h"

#include "platform/engine/math.h"

#include <vector>

namespace Engine {

class NavMeshAgent;
class NavQuery;

class CrowdAgents {
public:
    CrowdAgents() = default;
    CrowdAgents(const CrowdAgents&) = delete;
    CrowdAgents& operator=(const CrowdAgents&) = delete;

    // Binds to a new mesh (null: none) and places every agent on it again.
    void Rebind(dtNavMesh* mesh, const NavQuery* query);

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vec3& point);
    bool SetDestination(NavMeshAgent& agent, const Vec3& point);
    void ResetPath(NavMeshAgent& agent);

    bool IsOnNavMesh(const NavMeshAgent& agent) const;
    Vec3 Velocity(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;
    bool HasPath(const NavMeshAgent& agent) const;
    bool PathPending(const NavMeshAgent& agent) const;

    // Follows objects moved by code, steps the crowd by `dt` (nothing moves
    // at 0) and writes every agent's position and facing to its object.
    void Update(float dt);

    int Count() const { return static_cast<int>(_agents.size()) - _holes; }
    int CrowdCount() const { return _placed; }  // those on the mesh

private:
    const dtCrowdAgent* CrowdAgentOf(const NavMeshAgent& agent) const;
    template <class F>
    void ForEachAgent(F&& visit);
    void Compact();
    void Unbind();  // every agent off the crowd
    float PathLength(const dtCrowdAgent& crowdAgent) const;
    bool Place(NavMeshAgent& agent, const Vec3& point);
    void Unplace(NavMeshAgent& agent);
    void Recreate(int capacity, float maxRadius);
    bool RequestTarget(NavMeshAgent& agent);
    void FollowTransform(NavMeshAgent& agent);
    void PushParameters(NavMeshAgent& agent);
    void CheckArrival(NavMeshAgent& agent);
    void WriteTransform(NavMeshAgent& agent, float dt);

    // In the order they joined; one that leaves blanks its place until enough
    // have left to close the gaps, so joining and leaving never search the list.
    std::vector<NavMeshAgent*> _agents;
    int _holes = 0;
    int _placed = 0;    // agents in the crowd
    long _stamp = 0;    // moves on with every change the remaining distance sees
    dtNavMesh* _mesh = nullptr;
    const NavQuery* _query = nullptr;
    CrowdPtr _crowd;
    int _capacity = 0;
    float _maxRadius = 0;
};

}  // namespace Engine
