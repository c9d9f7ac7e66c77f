#pragma once
// KitVisibleBody, on the player: the first-person body (the torso and legs
// seen when looking down) shown or hidden, and the shadow and weapon meshes
// set to cast shadows only (this renderer has no shadows, so they hide).

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Kit {

class KitVisibleBody final : public Engine::Behaviour {
    ZS_COMPONENT(KitVisibleBody)
public:
    Engine::Ref<Engine::GameObject> bodyObj;
    Engine::Ref<Engine::GameObject> shadowObj;
    // Written by the camera code.
    bool showBody = true;
    bool shadowsOnly = false;
    double lastSwitchTime = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void LateUpdate() override;

private:
    void Show(Engine::GameObject* object, bool shown);
    bool _appliedBody = true;
    bool _appliedShadow = true;
    bool _applied = false;
};

}  // namespace Kit
