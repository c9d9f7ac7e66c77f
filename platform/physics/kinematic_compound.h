#pragma once
// KinematicCompound: the kinematic rigid bodies below this object (on its
// descendants, on this object's layer) share one compound collision object
// at this object's pose, so the broadphase and the step hold one entry for
// them however many there are. Each body's solid colliders are children of
// the compound, placed from their own transforms at every sync; hits and
// contacts still name the part's own collider and body. A body made dynamic
// leaves for a collision object of its own, and joins again when made
// kinematic. Triggers and colliders attached below a body stay their own.

#include "platform/engine/component.h"

namespace Engine {

class KinematicCompound : public Behaviour {
    ZS_COMPONENT(KinematicCompound)
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
