/*
 * The component side of crowd navigation: it joins the world's CrowdAgents when enabled, leaves
 * when disabled, and forwards its commands and questions there. Commands may create the
 * NavigationSystem, while questions only look for one and answer with false or zero when there is
 * none.
 */
#include "platform/navigation.h"

#include "platform/engine/registry.h"
#include "runtime/navigation/navigation_system.h"

namespace Engine {
namespace {

CrowdAgents& Agents() { return World::Current().Get<NavigationSystem>().Agents(); }

// Read-only questions never make the subsystem.
const CrowdAgents* FindAgents() {
    auto* system = World::HasCurrent() ? World::Current().Find<NavigationSystem>() : nullptr;
    return system ? &system->Agents() : nullptr;
}

}  // namespace

ZS_REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Speed);
    ZS_FIELD(v, Acceleration);
    ZS_FIELD(v, AngularSpeed);
    ZS_FIELD(v, StoppingDistance);
    ZS_FIELD(v, Radius);
    ZS_FIELD(v, Height);
    ZS_FIELD(v, UpdateRotation);
    ZS_FIELD(v, ObstacleAvoidance);
}

void NavMeshAgent::OnEnable() { Agents().Add(*this); }

void NavMeshAgent::OnDisable() {
    // Find rather than Get, so that disabling an agent does not create a system just to leave it.
    if (auto* system = World::Current().Find<NavigationSystem>()) system->Agents().Remove(*this);
}

bool NavMeshAgent::IsOnNavMesh() const {
    const CrowdAgents* agents = FindAgents();
    return agents && agents->IsOnNavMesh(*this);
}

// A disabled agent is not in the crowd's list; placing it would take up a crowd slot that the
// per-frame update does not visit.
bool NavMeshAgent::Warp(const Vec3& point) { return IsActiveAndEnabled() && Agents().Warp(*this, point); }

bool NavMeshAgent::SetDestination(const Vec3& point) {
    return IsActiveAndEnabled() && Agents().SetDestination(*this, point);
}

void NavMeshAgent::ResetPath() {
    if (IsActiveAndEnabled()) Agents().ResetPath(*this);
}

Vec3 NavMeshAgent::Velocity() const {
    const CrowdAgents* agents = FindAgents();
    return agents ? agents->Velocity(*this) : Vec3(0);
}

float NavMeshAgent::RemainingDistance() const {
    const CrowdAgents* agents = FindAgents();
    // Zero is also the answer without a destination, so it does not by itself mean arrival.
    return agents ? agents->RemainingDistance(*this) : 0;
}

bool NavMeshAgent::HasPath() const {
    const CrowdAgents* agents = FindAgents();
    return agents && agents->HasPath(*this);
}

bool NavMeshAgent::PathPending() const {
    const CrowdAgents* agents = FindAgents();
    return agents && agents->PathPending(*this);
}

}  // namespace Engine
