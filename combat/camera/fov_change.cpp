#include "combat/camera/fov_change.h"

#include "platform/engine/operations.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"

#include <algorithm>
#include <cmath>

ZS_REGISTER_COMPONENT(FovChange);

void FovChange::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, speed);
    ZS_FIELD(v, useStartFOV);
    ZS_FIELD(v, FOVStart);
}

void FovChange::Operations(Engine::OperationList& list) {
    list.Add("ResetFov", Engine::OperationList::Plain([this] { ResetFov(); }));
}

void FovChange::Start() {
    // Found once: the main camera is looked for by its tag.
    _camera = Engine::Camera::Main();
    if (_camera) Z = originalZ = _camera->FieldOfView;
}

void FovChange::Update() {
    if (!_camera || _camera->FieldOfView == Z) return;
    const float step = speed * Engine::Time::DeltaTime();
    _camera->FieldOfView += std::clamp(Z - _camera->FieldOfView, -step, step);
}

void FovChange::setFOV(float FOVNew) {
    // A field of view that is not a number would blank the view.
    if (!std::isfinite(FOVNew)) return;
    Z = useStartFOV ? FOVStart : FOVNew;
}

void FovChange::ResetFov() { Z = useStartFOV ? FOVStart : originalZ; }
