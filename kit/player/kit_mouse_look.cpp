// Yaw on the body, pitch on the rig, recoil on top, each frame.

#include "platform/engine.h"
#include "platform/kit/kit_input.h"
#include "platform/kit/kit_mouse_look.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_walker.h"

#include <algorithm>
#include <cmath>

namespace Kit {

using namespace Engine;

void KitMouseLook::Fields(FieldVisitor& v) {
    ZS_FIELD(v, minimumPitch);
    ZS_FIELD(v, maximumPitch);
    ZS_FIELD(v, recoilRecoverSpeed);
    ZS_FIELD(v, playerObj);
    ZS_FIELD(v, yaw);
    ZS_FIELD(v, pitch);
    ZS_FIELD(v, horizontalDelta);
    ZS_FIELD(v, recoilY);
    ZS_FIELD(v, recoilX);
    ZS_FIELD(v, originalRotation);
    ZS_FIELD(v, bodyRotation);
    ZS_FIELD(v, recoilRotation);
    ZS_FIELD(v, viewBob);
    ZS_FIELD(v, thirdPerson);
    ZS_FIELD(v, idleRotation);
    ZS_FIELD(v, playerMovedTime);
}

void KitMouseLook::Start() {
    _player = GetComponentInParent<KitPlayer>();
    // An object set in the scene wins over the player found among the parents. Input and walker
    // come from whichever was chosen.
    if (!playerObj && _player) playerObj = &_player->GetGameObject();
    _input = playerObj ? playerObj->GetComponent<KitInput>() : nullptr;
    _walker = playerObj ? playerObj->GetComponent<KitWalker>() : nullptr;
    // Shows the stored yaw and pitch at once, even if the first frames are paused.
    Apply();
}

void KitMouseLook::Update() {
    float dt = Time::DeltaTime();
    if (dt <= 0) return;  // paused: the mouse is the menus'
    bool zoomed = _player && _player->Zoomed();
    // A dead player can no longer turn the view, but recoil goes on settling below.
    Vec2 delta = _input && !(_player && _player->IsDead()) ? _input->LookDelta(zoomed) : Vec2(0);
    horizontalDelta = delta.x;
    // Keeps the angle small over a long session: 725 becomes 5 and -370 becomes -10, the same
    // directions.
    yaw = std::fmod(yaw + delta.x, 360.0f);
    pitch = std::clamp(pitch + delta.y, minimumPitch, maximumPitch);
    // Exponential decay settles alike at different frame rates: with speed 5, one frame of 0.1 s
    // leaves about 61 percent, and so do two of 0.05 s.
    float settle = std::exp(-recoilRecoverSpeed * dt);
    recoilY *= settle;
    recoilX *= settle;
    Apply();
}

void KitMouseLook::SetView(float newYaw, float newPitch) {
    yaw = std::fmod(newYaw, 360.0f);
    pitch = std::clamp(newPitch, minimumPitch, maximumPitch);
    // Recoil left over would turn the view away from the angles asked for.
    recoilX = recoilY = 0;
    Apply();
}

void KitMouseLook::AddRecoil(float vertical, float horizontal) {
    // Caps the kick so that pitch and recoil together stop at maximumPitch: at pitch 75 with a
    // maximum of 80, a recoil of 2 plus 10 becomes 5.
    recoilY = std::min(recoilY + vertical, maximumPitch - pitch);
    recoilX += horizontal;
}

void KitMouseLook::Apply() {
    // In third person the body's rotation is left to other code. Otherwise the body takes yaw and
    // sideways recoil, and the rig below takes the pitch.
    if (playerObj && !thirdPerson)
        playerObj->GetTransform().SetRotation(Math::FromEuler({0, yaw + recoilX, 0}) * bodyRotation);
    Vec3 bob = viewBob && _walker ? _walker->BobAngles() : Vec3(0);
    // The pitch is negated because looking up is positive here, while a positive turn about x
    // tilts the view down. The order of the factors matters, since rotations do not commute.
    GetTransform().SetLocalRotation(originalRotation * Math::FromEuler(Vec3(-ViewPitch(), 0, 0) + bob) * recoilRotation);
}

ZS_REGISTER_COMPONENT(KitMouseLook);

}  // namespace Kit
