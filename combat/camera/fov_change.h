#pragma once
// FovChange: on a camera rig, eases the main camera's field of view towards
// the one asked for (zooming a scope, say) by at most `speed` degrees a second.
// The player's camera asks for the sights' view while the player aims.

#include "platform/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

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
    Engine::Ref<Engine::Camera> _camera;  // the main camera at the first update
    float Z = 60;
    float originalZ = 60;
};
