#pragma once
// CameraControl, on the main camera (a child of the kit's camera rig): places
// the view every frame. In first person it follows the player's head with a
// little smoothing, adds the lean, rolls with strafing, leaning and looking
// and bobs with the walk; in third person it orbits the player at a zoomable
// distance and pulls in when the level blocks the view. A tap of the camera
// toggle switches between the two, a hold turns the third-person view freely.
// It also dips the view and the gun for a moment after a landing.
//
// Other combat code finds the player through it: `playerObj` is the player
// body and `weaponObj` holds the weapons.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine {
class Animation;
class Transform;
}  // namespace Engine

class FovChange;

namespace Kit {
class KitGunSway;
class KitInput;
class KitIronsights;
class KitMouseLook;
class KitPlayer;
class KitVisibleBody;
class KitWalker;
class KitWeapons;
class KitWorldRecenter;
}  // namespace Kit

class CameraControl final : public Engine::Behaviour {
    ZS_COMPONENT(CameraControl)
public:
    // ---- settings ----
    bool allowThirdPerson = true;
    float camSmoothSpeed = 0.075f;  // first-person follow smoothing time (s)
    float returnSpeedAmt = 4;       // how fast roll returns to level (set every first-person frame)
    float landTime = 0.35f;         // length of the landing dip (s)
    float landAmt = 20;             // rate of the landing dip
    Engine::Vec2 offset{0, 0};      // third person: sideways (x) and height (y) offset
    float minZoom = 1.45f;
    float maxZoom = 10;
    // Third-person pitch limits, as the orbit's own pitch (degrees, down +,
    // unlike the kit's look): from above the player it may look steeply down,
    // from below only a little up before it would be under the ground.
    float verticalMin = -25;
    float verticalMax = 85;
    float sphereSizeTpCol = 0.3f;        // radius of the third-person line-of-sight test
    float rayTestPadding = -0.5f;        // distance kept from a blocking surface
    float fpZoomHeadHeight = 1.27f;      // height offset while zooming back into first person
    float tpModeSwitchZoomDist = 0.65f;  // the switch back completes near this distance
    int clipMask = 0;                    // layers that block the third-person view
    float dampOriginX = 0;               // first-person camera offset: sideways
    float dampOriginY = 0;               // and up
    bool viewUnderwater = false;

    // The player body (none: the KitPlayer above the camera) and its weapon holder
    // (none: KitPlayer's).
    Engine::Ref<Engine::GameObject> playerObj;
    Engine::Ref<Engine::GameObject> weaponObj;

    // Shake rates driven by the camera's clip animation; 0 while it does not play.
    float CameraYawAmt = 0;
    float CameraPitchAmt = 0;
    float CameraRollAmt = 0;

    // ---- state, read by the simulator and the tests ----
    bool thirdPersonActive = false;
    bool tpSwitching = false;
    bool rotating = false;
    bool idleRotating = false;
    float zoomDistance = 0;
    float smoothedDistance = 0;
    float currentDistance = 0;
    float landValue = 0;
    float gunDown = 0;
    Engine::Vec3 camPos{0, 0, 0};

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;

    // The angle reduced modulo 360 (keeping its sign), then clamped; an angle
    // that is not a number is taken as 0.
    static float ClampAngle(float angle, float min, float max);
    // A negative correction of the third-person distance when the level stands
    // between `target` and the camera along `direction`, else 0.
    float AdjustLineOfSight(const Engine::Vec3& target, const Engine::Vec3& direction) const;
    // The point the camera follows: the player's head, moved by the lean in first person.
    Engine::Vec3 FollowPoint() const;
    // Turns the view at once so that its centre line, where the shots go and
    // the crosshair sits, passes through `point`: from the eyes in first
    // person, from the orbiting camera in third (which moves as it turns).
    // False when it cannot: the point is at the view, or inside the orbit.
    bool LookAt(const Engine::Vec3& point);

private:
    bool FindParts();
    bool Running() const;
    void StepToggle();
    void StepFollow();
    void StepFirstPerson();
    void RestoreFirstPerson();
    void StepRoll();
    void StepThirdPerson();
    void BeginThirdPerson();
    void StepSwitchBack();
    void StepZoom();
    void SettleOrbit();
    bool OrbitAnglesToward(const Engine::Vec3& point, Engine::Vec2& yawPitch) const;
    void Aim(const Engine::Vec3& placedAt);
    void StepLanding();
    void StepFieldOfView();
    void ShowFirstPersonWeapons(bool shown);
    Engine::Vec3 HeadPosition() const;
    Engine::Vec3 PlayerUp() const;
    bool BodyInPlace() const;
    void ReadClipAnimation();

    Engine::Transform* _player = nullptr;  // playerObjTransform
    Engine::Transform* _rig = nullptr;     // the camera's parent
    Kit::KitPlayer* _kitPlayer = nullptr;
    Kit::KitMouseLook* _look = nullptr;
    Kit::KitGunSway* _gunSway = nullptr;
    Kit::KitWalker* _walker = nullptr;
    Kit::KitVisibleBody* _visibleBody = nullptr;
    Kit::KitIronsights* _ironsights = nullptr;
    Kit::KitInput* _input = nullptr;
    Kit::KitWeapons* _weapons = nullptr;
    Kit::KitWorldRecenter* _recenter = nullptr;
    Engine::Animation* _clip = nullptr;
    FovChange* _fov = nullptr;  // on the rig: eases the view into the sights' and back

    Engine::Quat _restRotation{1, 0, 0, 0};  // the rolled view before the bob
    Engine::Vec3 bobAngles{0, 0, 0};
    Engine::Vec3 tempLerpPos{0, 0, 0};
    Engine::Vec3 dampVel{0, 0, 0};
    Engine::Vec3 targetPos2{0, 0, 0};
    float lerpSpeedAmt = 0;
    double movingTime = -1e9;
    float rollAmt = 0;
    float lookRollAmt = 0;
    float vertical = 0;
    float horizontal = 0;
    bool tpState = false;
    double tpPressTime = -1e9;
    bool tpPressState = true;
    bool rotated = false;
    bool angleState = false;
    float targetDistance = 0;
    float distanceVelocity = 0;
    Engine::Vec3 direction{0, 0, -1};
    Engine::Quat camRotation{1, 0, 0, 0};
    Engine::Vec2 offsetAmt{0, 0};
    // No landing before the first: a level does not open with a dip.
    bool landState = true;
    double landStartTime = -1e9;
    float landElapsedTime = 0;
    bool _started = false;
    bool _aimingSights = false;  // the zoom the field of view was last asked for
    bool _settling = false;  // a third-person pass that skips the easing (LookAt)
};
