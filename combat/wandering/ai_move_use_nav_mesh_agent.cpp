/*
 * Keeps an agent strolling without end: each frame tests whether it has arrived, and on arrival
 * draws a point around it, moves that point onto the walkable mesh and hands it over as the next
 * destination. Awake has to find the agent before InitAgentPos can put it on the mesh, and without
 * an agent every step does nothing.
 */
#include "combat/wandering/ai_move_use_nav_mesh_agent.h"

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/navigation.h"

ZS_REGISTER_COMPONENT(AIMoveUseNavMeshAgent);

namespace {

constexpr float kSearchDistance = 5;

}  // namespace

void AIMoveUseNavMeshAgent::Awake() { agent = GetComponent<Engine::NavMeshAgent>(); }

void AIMoveUseNavMeshAgent::Update() {
    if (!IsReached()) return;
    Engine::Log::Info("ai到达目的地,更换新的目的地");
    AgentMoveDestination();
}

void AIMoveUseNavMeshAgent::InitAgentPos() {
    if (agent && !agent->IsOnNavMesh()) agent->Warp(FindClosePosOnNavmesh(GetGameObject().GetTransform().Position()));
}

Engine::Vec3 AIMoveUseNavMeshAgent::FindClosePosOnNavmesh(const Engine::Vec3& pos) {
    const int walkable = Engine::NavMesh::AreaMask(Engine::NavMesh::GetAreaFromName("Walkable"));
    // A point with no mesh within 5 comes back unchanged, so neither Warp nor SetDestination can
    // count on getting a mesh point.
    return Engine::NavMesh::NearestPointOrSelf(pos, kSearchDistance, walkable);
}

Engine::Vec3 AIMoveUseNavMeshAgent::FindPosByRandom(const Engine::Transform& transform) {
    Engine::Vec3 position = transform.Position();
    position.x += static_cast<float>(Engine::Random::Range(-30, 30));
    position.z += static_cast<float>(Engine::Random::Range(-30, 30));
    return position;
}

void AIMoveUseNavMeshAgent::AgentMoveDestination() {
    if (agent) MovePos(FindClosePosOnNavmesh(FindPosByRandom(agent->GetGameObject().GetTransform())));
}

void AIMoveUseNavMeshAgent::MovePos(const Engine::Vec3& pos) {
    if (agent) agent->SetDestination(pos);
}

bool AIMoveUseNavMeshAgent::IsReached() const {
    // An agent exactly at StoppingDistance still counts as on its way.
    return agent && agent->RemainingDistance() < agent->StoppingDistance;
}
