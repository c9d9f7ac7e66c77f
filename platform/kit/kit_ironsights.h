#pragma once
// KitIronsights, on the sights object under the weapon holder: raises the gun
// to the eye while the zoom action is held (and narrows the camera's field of
// view), and places it by the side, raise and jump offsets the camera code
// writes. Its roll settings are what the camera rolls the view by.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Kit {

class KitPlayer;
class KitInput;

class KitIronsights final : public Engine::Behaviour {
    ZS_COMPONENT(KitIronsights)
public:
    // Read by the camera: degrees of roll per unit of strafe or look.
    float sprintStrafeRoll = 2;
    float walkStrafeRoll = 1;
    float lookRoll = 1;
    float bulletTimeLookRoll = 1.5f;
    float swimLookRoll = 0.5f;
    float rollReturnSpeed = 4;
    float rollReturnSpeedSwim = 2;
    // The gun's local position at the hip and at the eye, and the field of
    // view at each.
    Engine::Vec3 hipPosition{0, 0, 0};
    Engine::Vec3 zoomPosition{-0.18f, 0.07f, -0.05f};
    float hipFieldOfView = 65;
    float zoomFieldOfView = 42;
    float zoomSpeed = 10;
    // Sets the camera's field of view between the two; off where camera code
    // eases it itself.
    bool drivesFieldOfView = true;

    // Written by the camera code (metres); side is also smoothed look motion.
    float side = 0;
    float sideOffset = 0;
    float raiseOffset = 0;
    float jumpOffset = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // 0 at the hip .. 1 at the eye.
    float ZoomAmount() const { return _zoom; }

private:
    KitPlayer* _player = nullptr;
    KitInput* _input = nullptr;
    float _zoom = 0;
};

}  // namespace Kit
