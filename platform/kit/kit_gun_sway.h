#pragma once
// KitGunSway, on the weapon holder (the camera's child that carries the
// weapons): the gun lags behind the look, bobs with the walk and dips into
// a sprint. The camera code switches it off in third person and writes the
// raise and side offsets.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Kit {

class KitInput;
class KitWalker;
class KitPlayer;

class KitGunSway final : public Engine::Behaviour {
    ZS_COMPONENT(KitGunSway)
public:
    float swayAmount = 0.6f;   // degrees per degree of look this frame
    float swaySmooth = 8;      // 1/s
    float bobAmount = 0.012f;  // metres
    float bobSpeed = 9;        // rad/s at walking pace
    float strafeRoll = 4;      // degrees the gun rolls into a strafe
    // Written by the camera code (metres).
    float raiseOffset = 0;
    float sideOffset = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    KitInput* _input = nullptr;
    KitWalker* _walker = nullptr;
    KitPlayer* _player = nullptr;
    Engine::Vec3 _rest{0, 0, 0};
    Engine::Vec2 _sway{0, 0};
    float _bobPhase = 0;
    float _sprintDip = 0;
    float _roll = 0;
};

}  // namespace Kit
