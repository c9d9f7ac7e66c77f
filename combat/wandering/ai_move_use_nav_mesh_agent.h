#pragma once
// A background walker: puts its navigation agent on the mesh, then keeps
// sending it to random reachable points near where it stands.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class NavMeshAgent;
class Transform;
}  // namespace Engine

class AIMoveUseNavMeshAgent : public Engine::Behaviour {
    ZS_COMPONENT(AIMoveUseNavMeshAgent)
public:
    Engine::NavMeshAgent* agent = nullptr;

    void Awake() override;
    void Start() override { InitAgentPos(); }
    void Update() override;

    void InitAgentPos();
    // The walkable mesh point nearest `pos` within 5, or `pos` itself.
    static Engine::Vec3 FindClosePosOnNavmesh(const Engine::Vec3& pos);
    // The position moved by whole numbers in [-30, 29] along x and along z.
    static Engine::Vec3 FindPosByRandom(const Engine::Transform& transform);
    void AgentMoveDestination();
    void MovePos(const Engine::Vec3& pos);
    bool IsReached() const;
};
