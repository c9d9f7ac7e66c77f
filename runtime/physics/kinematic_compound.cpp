/*
 * Puts the component in the physics system's care while it is enabled, and takes it out if that
 * system still exists.
 */
#include "platform/physics/kinematic_compound.h"

#include "platform/engine/registry.h"
#include "runtime/physics/physics_system.h"

namespace Engine {

void KinematicCompound::OnEnable() { PhysicsSystem::Current().Attach(*this); }

void KinematicCompound::OnDisable() {
    if (PhysicsSystem* system = PhysicsSystem::Find()) system->Detach(*this);
}

ZS_REGISTER_COMPONENT(KinematicCompound);

}  // namespace Engine
