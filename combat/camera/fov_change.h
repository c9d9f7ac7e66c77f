#pragma once
// FovChange: on a camera rig, eases the main camera's field of view towards
// the one asked for (zooming a scope, say) by at most `speed` degrees a second.

#include "platform/engine/component.h"

class FovChange final : public Engine::Behaviour {
    ZS_COMPONENT(FovChange)
public:
    float speed = 10;          // degrees per second
    bool useStartFOV = false;  // always go back to FOVStart rather than the camera's own
    float FOVStart = 60;

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& list) override;
    void Start() override;
    void Update() override;

    void setFOV(float FOVNew);
    void ResetFov();
    float Target() const { return Z; }

private:
    float Z = 60;
    float originalZ = 60;
};
