// The view, placed every frame after the kit has moved the player: the
// camera toggle, the follow point, then first or third person, then the
// landing dip (which runs while paused too).

#include "combat/camera/camera_control.h"

#include "combat/camera/fov_change.h"
#include "combat/camera/smooth_damp.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/kit/kit_gun_sway.h"
#include "platform/kit/kit_input.h"
#include "platform/kit/kit_ironsights.h"
#include "platform/kit/kit_mouse_look.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_visible_body.h"
#include "platform/kit/kit_walker.h"
#include "platform/kit/kit_weapons.h"
#include "platform/kit/kit_world_recenter.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>

ZS_REGISTER_COMPONENT(CameraControl);

using namespace Engine;

namespace {

// A press of the toggle shorter than this is a tap (switch), longer a hold (orbit).
constexpr double kTapSeconds = 0.2;
// Smoothing pauses this long after the kit moved the player at once.
constexpr double kMovedPause = 0.75;
// The "Mouse Scroll Wheel" axis per wheel notch.
constexpr float kScrollAxisPerNotch = 0.1f;
// The clip animation's shake rates are per 1/75 s.
constexpr float kShakeRate = 75;
constexpr Vec3 kBack{0, 0, -1};
// A third-person camera pulled in closer than this to the head would look
// into the player's own body, so the body hides.
constexpr float kBodyHideDistance = 0.6f;

float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(to, from + maxStep) : std::max(to, from - maxStep);
}

// Euler angles in -180..180, so small turns either way stay small numbers.
Vec3 SignedEuler(const Quat& rotation) {
    Vec3 angles = Math::ToEuler(rotation);
    for (int i = 0; i < 3; ++i)
        if (angles[i] > 180) angles[i] -= 360;
    return angles;
}

}  // namespace

void CameraControl::Fields(FieldVisitor& v) {
    ZS_FIELD(v, allowThirdPerson);
    ZS_FIELD(v, camSmoothSpeed);
    ZS_FIELD(v, returnSpeedAmt);
    ZS_FIELD(v, landTime);
    ZS_FIELD(v, landAmt);
    ZS_FIELD(v, offset);
    ZS_FIELD(v, minZoom);
    ZS_FIELD(v, maxZoom);
    ZS_FIELD(v, verticalMin);
    ZS_FIELD(v, verticalMax);
    ZS_FIELD(v, sphereSizeTpCol);
    ZS_FIELD(v, rayTestPadding);
    ZS_FIELD(v, fpZoomHeadHeight);
    ZS_FIELD(v, tpModeSwitchZoomDist);
    ZS_FIELD(v, clipMask);
    ZS_FIELD(v, dampOriginX);
    ZS_FIELD(v, dampOriginY);
    ZS_FIELD(v, viewUnderwater);
    ZS_FIELD(v, playerObj);
    ZS_FIELD(v, weaponObj);
    ZS_FIELD(v, CameraYawAmt);
    ZS_FIELD(v, CameraPitchAmt);
    ZS_FIELD(v, CameraRollAmt);
}

float CameraControl::ClampAngle(float angle, float min, float max) {
    if (!std::isfinite(angle)) angle = 0;
    return std::clamp(std::fmod(angle, 360.0f), min, max);
}

void CameraControl::Start() {
    offsetAmt = offset;
    if (minZoom > maxZoom) {
        Log::Warning("CameraControl on '{}': minZoom {} is above maxZoom {}; using {} for both", Name(), minZoom,
                     maxZoom, maxZoom);
        minZoom = maxZoom;
    }
    if (!(sphereSizeTpCol > 0)) {
        // The view's test sphere needs a size; without one every frame would log the cast's refusal.
        Log::Warning("CameraControl on '{}': sphereSizeTpCol {} is not positive; using 0.3", Name(), sphereSizeTpCol);
        sphereSizeTpCol = 0.3f;
    }
    if (!FindParts()) {
        Log::Error("CameraControl on '{}' finds no kit player above it; the camera stays where it is", Name());
        SetEnabled(false);
        return;
    }
    tempLerpPos = FollowPoint();
    camPos = tempLerpPos;
}

// The references every frame uses, found once.
bool CameraControl::FindParts() {
    if (!playerObj)
        if (auto* player = GetComponentInParent<Kit::KitPlayer>()) playerObj = &player->GetGameObject();
    if (!playerObj) return false;
    _player = &playerObj->GetTransform();
    _kitPlayer = playerObj->GetComponent<Kit::KitPlayer>();
    _walker = playerObj->GetComponent<Kit::KitWalker>();
    _input = playerObj->GetComponent<Kit::KitInput>();
    _visibleBody = playerObj->GetComponent<Kit::KitVisibleBody>();
    _recenter = playerObj->GetComponent<Kit::KitWorldRecenter>();
    if (!weaponObj && _kitPlayer) weaponObj = _kitPlayer->WeaponObject();
    if (weaponObj) {
        _gunSway = weaponObj->GetComponent<Kit::KitGunSway>();
        _ironsights = weaponObj->GetComponentInChildren<Kit::KitIronsights>(true);
    }
    _weapons = _kitPlayer ? _kitPlayer->Weapons() : nullptr;
    _rig = GetTransform().Parent();
    _look = _rig ? _rig->GetGameObject().GetComponent<Kit::KitMouseLook>() : nullptr;
    _fov = _rig ? _rig->GetGameObject().GetComponent<FovChange>() : nullptr;
    _clip = GetComponent<Animation>();
    return _kitPlayer && _walker && _input && _rig && _look;
}

void CameraControl::LateUpdate() {
    if (Running()) {
        ReadClipAnimation();
        StepToggle();
        // In third person the wheel zooms, so it does not change weapons as well.
        _input->wheelForCamera = thirdPersonActive;
        StepFollow();
        if (thirdPersonActive)
            StepThirdPerson();
        else
            StepFirstPerson();
        StepFieldOfView();
    }
    StepLanding();
}

bool CameraControl::Running() const {
    return Time::TimeScale() > 0 && Time::DeltaTime() > 0 && Time::SmoothDeltaTime() > 0 && Time::Now() > 0;
}

void CameraControl::ReadClipAnimation() {
    if (_clip && _clip->IsPlaying()) return;
    CameraYawAmt = CameraPitchAmt = CameraRollAmt = 0;
}

void CameraControl::StepToggle() {
    if (!allowThirdPerson) return;
    const double now = Time::Now();
    if (_input->CameraTogglePressed()) {
        tpPressTime = now;
        tpPressState = false;
        if (!thirdPersonActive) thirdPersonActive = tpPressState = true;
    }
    if (!_input->CameraToggleHeld()) {
        // A hold that began third person ends its free orbit on release too.
        if (tpPressState && !rotating) return;
        if (!tpPressState && now - tpPressTime < kTapSeconds && thirdPersonActive) tpSwitching = true;
        rotating = false;
        if (idleRotating) rotated = false;
        tpPressState = true;
    } else if (now - tpPressTime > kTapSeconds) {
        rotating = true;
    }
}

Vec3 CameraControl::HeadPosition() const {
    // The lean object's pivot is the head: it sinks with a crouch.
    if (Transform* lean = _walker->LeanObject()) return lean->Position() - _player->Right() * _walker->LeanPosition();
    return _player->Position() + PlayerUp() * _walker->CapsuleHeight() * 0.9f;
}

Vec3 CameraControl::PlayerUp() const { return _player->Up(); }

Vec3 CameraControl::FollowPoint() const {
    Vec3 head = HeadPosition();
    return thirdPersonActive ? head : head + _player->Right() * _walker->LeanPosition();
}

bool CameraControl::BodyInPlace() const {
    // With the remove-root setting the body sits at the top; else under the walker's main object.
    Transform* parent = _player->Parent();
    if (_kitPlayer->RemovePrefabRoot()) return parent == nullptr;
    GameObject* main = _walker->MainObject();
    return main ? parent == &main->GetTransform() : parent == nullptr;
}

void CameraControl::StepFollow() {
    const double now = Time::Now();
    movingTime = _walker->MovedTime();
    float smoothTime;
    const double recentred = _recenter ? _recenter->lastRecenterTime : -1e9;
    if (now < recentred + Time::TimeScale() * 0.1) {
        tempLerpPos = HeadPosition();
        smoothTime = lerpSpeedAmt;
    } else if (now < movingTime + kMovedPause) {
        smoothTime = 0;
    } else {
        lerpSpeedAmt = MoveTowards(lerpSpeedAmt, BodyInPlace() ? camSmoothSpeed : 0.01f, Time::DeltaTime());
        smoothTime = lerpSpeedAmt;
    }
    const Vec3 follow = FollowPoint();
    tempLerpPos = CameraMath::SmoothDamp(tempLerpPos, follow, dampVel, smoothTime, Time::SmoothDeltaTime());
    if (!thirdPersonActive) {
        // In first person only the height eases (steps, landings): the body moves every
        // frame, and trailing it would put the eyes behind the head, inside the torso.
        tempLerpPos.x = follow.x;
        tempLerpPos.z = follow.z;
        dampVel.x = dampVel.z = 0;
    }
    camPos = tempLerpPos;
    if (!thirdPersonActive) camPos += _player->Right() * dampOriginX + Math::Up * dampOriginY;
}

// ---- first person ----

void CameraControl::StepFirstPerson() {
    if (tpState) RestoreFirstPerson();
    _rig->SetPosition(camPos);
    GetTransform().SetPosition(camPos);
    _look->thirdPerson = false;
    StepRoll();
}

// Hands the view back to the kit, looking where the third-person camera looked.
void CameraControl::RestoreFirstPerson() {
    _look->playerMovedTime = Time::Now();
    _look->SetEnabled(false);
    _rig->SetRotation(Math::FromEuler({-vertical, horizontal, 0}));
    GetTransform().SetRotation(_rig->Rotation());
    _look->SetEnabled(true);
    _look->yaw = horizontal;
    _look->pitch = vertical;
    _look->horizontalDelta = 0;
    _look->recoilX = _look->recoilY = 0;
    _look->originalRotation = _look->bodyRotation = _look->recoilRotation = Quat(1, 0, 0, 0);
    if (_gunSway) {
        _gunSway->SetEnabled(true);
        _gunSway->raiseOffset = _gunSway->sideOffset = 0;
    }
    if (_visibleBody) {
        _visibleBody->showBody = true;
        _visibleBody->shadowsOnly = true;
    }
    ShowFirstPersonWeapons(true);
    _restRotation = Quat(1, 0, 0, 0);
    tpState = false;
}

// Roll from strafing, leaning and looking, each rate returning to level; the
// shake of the clip animation; then the walk's bob and the landing dip on top.
void CameraControl::StepRoll() {
    const float dt = Time::DeltaTime();
    const float scale = Time::TimeScale();
    if (Time::TimeSinceLevelLoad() < 1)
        returnSpeedAmt = 32;
    else if (_ironsights)
        returnSpeedAmt = viewUnderwater ? _ironsights->rollReturnSpeedSwim : _ironsights->rollReturnSpeed;
    if (_ironsights) {
        if (_walker->Sprinting()) {
            rollAmt = _ironsights->sprintStrafeRoll;
            lookRollAmt = (1 - scale) * -1000 * _ironsights->bulletTimeLookRoll;
        } else {
            rollAmt = _ironsights->walkStrafeRoll;
            lookRollAmt = viewUnderwater ? _ironsights->swimLookRoll * -100
                          : scale < 1   ? (1 - scale) * -500 * _ironsights->bulletTimeLookRoll
                                        : _ironsights->lookRoll * -100;
        }
    }
    _restRotation = glm::slerp(_restRotation, Quat(1, 0, 0, 0), std::min(1.0f, dt * returnSpeedAmt));
    const Vec3 rest = SignedEuler(_restRotation);
    const float ret = dt * returnSpeedAmt;
    const float side = _ironsights ? _ironsights->side : 0;
    const Vec3 rolled{rest.x + CameraPitchAmt * dt * kShakeRate, rest.y + CameraYawAmt * dt * kShakeRate,
                      rest.z + CameraRollAmt * dt * kShakeRate - 3 * _walker->LeanAmount() * ret -
                          _walker->SidewaysInput() * rollAmt * ret - side * lookRollAmt * ret};
    _restRotation = Math::FromEuler(rolled);
    // The walker's bob is this frame's angle, not a change: it sits on top
    // of the rolled view instead of adding up in it.
    bobAngles = _walker->BobAngles();
    GetTransform().SetLocalRotation(_restRotation * Math::FromEuler(bobAngles + Vec3(-landValue, 0, 0)));
}

// ---- third person ----

void CameraControl::StepThirdPerson() {
    if (!tpState) BeginThirdPerson();
    const float sdt = Time::SmoothDeltaTime();
    if (weaponObj) weaponObj->GetTransform().SetRotation(GetTransform().Rotation());
    _look->thirdPerson = true;
    horizontal = _look->yaw;
    vertical = _look->pitch + _look->recoilY;
    // The orbit pitches by −vertical (down +), which is what its limits are in.
    vertical = -ClampAngle(-vertical, verticalMin, verticalMax);
    horizontal = ClampAngle(horizontal, -360, 360);
    // The look stops at the limit too, or the mouse would turn past it unseen
    // and have to come all the way back before the view moved again.
    _look->pitch = vertical - _look->recoilY;

    smoothedDistance = glm::mix(smoothedDistance, zoomDistance, _settling ? 1.0f : std::min(1.0f, sdt * 9));
    targetPos2 = camPos + PlayerUp() * offsetAmt.y * 1.25f;
    const float turn = _settling ? 1.0f : std::min(1.0f, sdt * 0.35f * 60 / Time::TimeScale());
    camRotation = glm::slerp(camRotation, Math::FromEuler({-vertical, horizontal, 0}), turn);
    if (smoothedDistance != 0) direction = camRotation * (kBack - Math::Right * offsetAmt.x / smoothedDistance);

    if (tpSwitching) {
        StepSwitchBack();
        if (!thirdPersonActive) return;
    } else {
        StepZoom();
    }
    Aim(camPos + direction * (currentDistance + smoothedDistance) + PlayerUp() * offsetAmt.y);
}

void CameraControl::BeginThirdPerson() {
    _look->playerMovedTime = Time::Now();
    _look->yaw = Math::ToEuler(_rig->Rotation()).y;
    camRotation = _rig->Rotation();
    currentDistance = 0;
    smoothedDistance = tpModeSwitchZoomDist - (_walker->Sprinting() ? 1.0f : 0.2f);
    zoomDistance = maxZoom * 0.5f;
    if (_gunSway) _gunSway->SetEnabled(false);
    // The whole body shows from outside (once the camera is out of it); the
    // arms and gun of the first-person view do not.
    if (_visibleBody) _visibleBody->showBody = false;
    ShowFirstPersonWeapons(false);
    angleState = false;
    tpState = true;
}

// Zooms in towards the head; close enough, first person takes over.
void CameraControl::StepSwitchBack() {
    const float sdt = Time::SmoothDeltaTime();
    const float ease = std::min(1.0f, sdt * 6);
    offsetAmt.x = glm::mix(offsetAmt.x, 0.0f, ease);
    offsetAmt.y = glm::mix(offsetAmt.y, fpZoomHeadHeight, ease);
    zoomDistance = tpModeSwitchZoomDist;
    currentDistance = CameraMath::SmoothDamp(currentDistance, 0.0f, distanceVelocity, 0.075f, sdt);
    if (smoothedDistance >= tpModeSwitchZoomDist + 0.2f) return;
    zoomDistance = smoothedDistance = targetDistance = currentDistance = 0;
    targetPos2 = camPos + PlayerUp() * offsetAmt.y * _walker->CapsuleHeight() * 0.5f;
    thirdPersonActive = tpSwitching = false;
}

void CameraControl::StepZoom() {
    const float sdt = Time::SmoothDeltaTime();
    targetDistance = AdjustLineOfSight(targetPos2, direction);
    if (_settling) {
        currentDistance = targetDistance;
        offsetAmt = offset;
        return;  // the frame's wheel turn was taken already
    }
    currentDistance = std::min(targetDistance + 0.5f, CameraMath::SmoothDamp(currentDistance, targetDistance,
                                                                             distanceVelocity, 0.15f, sdt));
    offsetAmt = glm::mix(offsetAmt, offset, std::min(1.0f, sdt * 6));
    const float scroll = Input::MouseScrollDelta() * kScrollAxisPerNotch;
    zoomDistance = std::clamp(zoomDistance - 5 * scroll, minZoom, maxZoom);
}

float CameraControl::AdjustLineOfSight(const Vec3& target, const Vec3& towards) const {
    if (glm::length(towards) <= 0 || zoomDistance <= 0) return 0;
    RaycastHit hit;
    if (!Physics::SphereCast(target, sphereSizeTpCol, towards, hit, zoomDistance, static_cast<LayerMask>(clipMask),
                             QueryTriggers::Ignore))
        return 0;
    return hit.distance - zoomDistance + rayTestPadding;
}

// ---- aiming at a point ----

bool CameraControl::LookAt(const Vec3& point) {
    if (!_look || !Enabled()) return false;
    if (!thirdPersonActive || tpSwitching) {
        const Vec3 to = point - GetTransform().Position();
        const float flat = std::hypot(to.x, to.z);
        if (flat < 1e-4f && std::abs(to.y) < 1e-4f) return false;
        _look->SetView(glm::degrees(std::atan2(to.x, to.z)), glm::degrees(std::atan2(to.y, flat)));
        return true;
    }
    // The camera's place depends on where it looks (and on what the line of
    // sight then pulls it in by): a few passes settle both.
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        SettleOrbit();
        Vec2 yawPitch;
        if (!OrbitAnglesToward(point, yawPitch)) return false;
        _look->SetView(yawPitch.x, yawPitch.y);
    }
    SettleOrbit();
    return true;
}

// One third-person pass with the easing finished: the orbit at once where
// the look and the zoom ask.
void CameraControl::SettleOrbit() {
    _settling = true;
    StepThirdPerson();
    _settling = false;
}

// The orbit camera sits at pivot + R × (side, 0, −reach) and looks along R's
// forward; the point is on that line when it lies `side` to the right of the
// turned view and level with it in the pitched one.
bool CameraControl::OrbitAnglesToward(const Vec3& point, Vec2& yawPitch) const {
    const float reach = currentDistance + smoothedDistance;
    const float side = smoothedDistance != 0 ? -offsetAmt.x * reach / smoothedDistance : 0;
    const Vec3 to = point - (camPos + PlayerUp() * offsetAmt.y);
    const float flat = std::hypot(to.x, to.z);
    if (flat <= std::abs(side) + 1e-3f) return false;
    const float ahead = std::sqrt(flat * flat - side * side);
    yawPitch.x = glm::degrees(std::atan2(to.x, to.z) - std::asin(side / flat));
    yawPitch.y = glm::degrees(std::atan2(to.y, ahead));
    return true;
}

// While the player acts, the rig turns with the view and the body faces
// where it looks; standing still, the camera alone orbits.
void CameraControl::Aim(const Vec3& placedAt) {
    const bool acting = _walker->Moving() || _input->FireHeld() || _input->GrenadeHeld() ||
                        (_weapons && _weapons->offhandThrowActive) || _kitPlayer->Zoomed();
    Transform& camera = GetTransform();
    Transform* placed;
    if (!rotating && acting) {
        if (!angleState) {
            if (rotated) _look->yaw = horizontal = ClampAngle(Math::ToEuler(camera.Rotation()).y, -360, 360);
            camera.SetLocalPosition(Vec3(0));
            camera.SetLocalRotation(Quat(1, 0, 0, 0));
            if (_visibleBody) _visibleBody->lastSwitchTime = Time::Now();
            angleState = true;
        }
        idleRotating = false;
        _look->idleRotation = false;
        // The kit's look leaves the body alone in third person: it turns here.
        _player->SetRotation(Math::FromEuler({0, horizontal, 0}));
        _rig->SetRotation(camRotation);
        placed = _rig;
    } else {
        if (angleState) {
            _rig->SetRotation(camera.Rotation());
            angleState = false;
        }
        if (rotating && _walker->Moving())
            rotated = true;
        else
            idleRotating = true;
        _look->idleRotation = true;
        camera.SetRotation(camRotation);
        placed = &camera;
    }
    placed->SetPosition(placedAt);
    if (_visibleBody) _visibleBody->shadowsOnly = currentDistance + smoothedDistance < kBodyHideDistance;
    if (!_walker->Moving() && _ironsights) _ironsights->sideOffset = _ironsights->raiseOffset = 0;
}

// ---- landing ----

void CameraControl::StepLanding() {
    if (!_walker) return;
    const double now = Time::Now();
    landElapsedTime = static_cast<float>(now - landStartTime);
    if (_walker->FallingDistance() < 1.25f && !_walker->Jumping()) {
        if (!landState) {
            landStartTime = now;
            landElapsedTime = 0;
            landState = true;
        }
    } else if (landElapsedTime > landTime) {
        landState = false;
    }
    const float step = landAmt * Time::DeltaTime();
    if (landElapsedTime < landTime * 0.5f)
        landValue -= step;
    else if (landElapsedTime < landTime)
        landValue += step;
    else
        landValue = 0;
    gunDown = landValue / (_kitPlayer && _kitPlayer->Zoomed() ? 192.0f : 96.0f);
    if (_ironsights) _ironsights->jumpOffset = now < movingTime + kMovedPause ? 0 : gunDown;
}

// ---- field of view ----

// Aiming down the sights narrows the view to the sights' own, and letting go
// widens it again, each eased by the rig's FovChange.
void CameraControl::StepFieldOfView() {
    const bool aiming = _kitPlayer->Zoomed();
    if (!_fov || !_ironsights || aiming == _aimingSights) return;
    _aimingSights = aiming;
    if (aiming)
        _fov->setFOV(_ironsights->zoomFieldOfView);
    else
        _fov->ResetFov();
}

void CameraControl::ShowFirstPersonWeapons(bool shown) {
    if (!weaponObj) return;
    for (Renderer* renderer : weaponObj->GetComponentsInChildren<Renderer>(true)) renderer->SetEnabled(shown);
}
