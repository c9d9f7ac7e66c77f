#pragma once
// KitMouseLook, on the camera rig (the camera's parent): turns the player
// body by the yaw and the rig by the pitch, within limits, plus the recoil
// that shots kick in and that recovers by itself. The camera code may take
// over: it disables the component, writes the angles and the stored
// rotations, and enables it again.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Kit {

class KitInput;
class KitPlayer;
class KitWalker;

class KitMouseLook final : public Engine::Behaviour {
    ZS_COMPONENT(KitMouseLook)
public:
    float minimumPitch = -80;
    float maximumPitch = 80;
    // How fast the recoil settles back (1/s).
    float recoilRecoverSpeed = 9;
    // The body turned by the yaw; none: the object carrying KitPlayer above.
    Engine::Ref<Engine::GameObject> playerObj;

    // Degrees; yaw about up (right +), pitch up +.
    float yaw = 0;
    float pitch = 0;
    // This frame's yaw change.
    float horizontalDelta = 0;
    // Degrees of recoil still on the view: vertical up +, horizontal right +.
    float recoilY = 0;
    float recoilX = 0;
    // Applied after the angles (the camera code resets them to identity).
    Engine::Quat originalRotation{1, 0, 0, 0};
    Engine::Quat bodyRotation{1, 0, 0, 0};
    Engine::Quat recoilRotation{1, 0, 0, 0};
    // Adds the walker's view bob to the rig; off where camera code bobs the view itself.
    bool viewBob = false;
    bool thirdPerson = false;
    bool idleRotation = false;
    // When the player last moved (scaled seconds), written by the camera code.
    double playerMovedTime = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // Sets the view at once (the simulator's `look`): pitch is clamped.
    void SetView(float newYaw, float newPitch);
    // A shot's kick, in degrees.
    void AddRecoil(float vertical, float horizontal);
    // The pitch the view shows, recoil included.
    float ViewPitch() const { return pitch + recoilY; }

private:
    void Apply();

    KitInput* _input = nullptr;
    KitPlayer* _player = nullptr;
    KitWalker* _walker = nullptr;
};

}  // namespace Kit
