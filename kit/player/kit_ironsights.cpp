// The gun between hip and eye, with the camera code's offsets.

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/kit/kit_input.h"
#include "platform/kit/kit_ironsights.h"
#include "platform/kit/kit_player.h"

#include <algorithm>
#include <cmath>

namespace Kit {

using namespace Engine;

void KitIronsights::Fields(FieldVisitor& v) {
    ZS_FIELD(v, sprintStrafeRoll);
    ZS_FIELD(v, walkStrafeRoll);
    ZS_FIELD(v, lookRoll);
    ZS_FIELD(v, bulletTimeLookRoll);
    ZS_FIELD(v, swimLookRoll);
    ZS_FIELD(v, rollReturnSpeed);
    ZS_FIELD(v, rollReturnSpeedSwim);
    ZS_FIELD(v, hipPosition);
    ZS_FIELD(v, zoomPosition);
    ZS_FIELD(v, hipFieldOfView);
    ZS_FIELD(v, zoomFieldOfView);
    ZS_FIELD(v, zoomSpeed);
    ZS_FIELD(v, drivesFieldOfView);
    ZS_FIELD(v, side);
    ZS_FIELD(v, sideOffset);
    ZS_FIELD(v, raiseOffset);
    ZS_FIELD(v, jumpOffset);
}

void KitIronsights::Start() {
    _player = GetComponentInParent<KitPlayer>();
    _input = _player ? _player->GetComponent<KitInput>() : nullptr;
}

void KitIronsights::Update() {
    float dt = Time::DeltaTime();
    if (dt <= 0) return;
    // A dead player, or a missing input or player, lets the gun sink back to the hip.
    bool zoom = _input && _player && !_player->IsDead() && _input->Held(KitAction::Zoom);
    // Shared through the player: the gun sway and the mouse look read Zoomed() to choose their
    // sensitivity.
    if (_player) _player->SetZoomed(zoom);
    // _zoom runs from 0 at the hip to 1 at the eye. Because of the half, a zoomSpeed of 4 moves it
    // by 2 a second, so the whole way takes 0.5 s.
    _zoom += (zoom ? 1.0f : -1.0f) * zoomSpeed * dt * 0.5f;
    _zoom = std::clamp(_zoom, 0.0f, 1.0f);
    // The look's sideways motion, smoothed: the camera rolls the view by it.
    float look = _input ? _input->LookDelta(zoom).x : 0;
    // A sideways look of 10 in one frame already reaches the limit of 1. The cap on the step keeps
    // a slow frame from overshooting.
    side += (std::clamp(look * 0.1f, -1.0f, 1.0f) - side) * std::min(1.0f, dt * 8);

    // Built from the fields anew each frame, so the sway and jump offsets may change freely
    // without the gun drifting.
    Vec3 position = glm::mix(hipPosition, zoomPosition, _zoom);
    position += Vec3(sideOffset, raiseOffset + jumpOffset, 0);
    GetTransform().SetLocalPosition(position);
    // When this is off, the camera's field of view is left to other code.
    if (!drivesFieldOfView) return;
    if (Camera* camera = Camera::Main()) camera->FieldOfView = glm::mix(hipFieldOfView, zoomFieldOfView, _zoom);
}

ZS_REGISTER_COMPONENT(KitIronsights);

}  // namespace Kit
