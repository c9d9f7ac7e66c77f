#pragma once
// Components that move or turn their object every frame: at a fixed speed,
// at a fixed spin, towards another object, or trailing one.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace Keelwork::Display::Components {

// Moves along its own axes by Speed a second; with OnlyWhenLevelRunning,
// only while a level runs (not before it starts, while paused or after it ends).
class FixedMovement : public Engine::Behaviour {
    ZS_COMPONENT(FixedMovement)
public:
    Engine::Vec3 Speed{0, 0, 1};
    bool OnlyWhenLevelRunning = true;

    void Fields(Engine::FieldVisitor& v) override;
    void Update() override;
};

// Spins by the three angles (degrees a second) in world or own axes, with
// the same level condition.
class FixedRotation : public Engine::Behaviour {
    ZS_COMPONENT(FixedRotation)
public:
    enum class RotationSpace { World = 0, Self = 1 };

    RotationSpace Space = RotationSpace::World;
    float XAngle = 0, YAngle = 0, ZAngle = 0;
    bool OnlyWhenLevelRunning = false;

    void Fields(Engine::FieldVisitor& v) override;
    void Update() override;
};

// Faces its target after each frame's updates, once the target has moved.
class LookAtTransform : public Engine::Behaviour {
    ZS_COMPONENT(LookAtTransform)
public:
    Engine::Ref<Engine::GameObject> LookAtTansform;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, LookAtTansform); }
    void LateUpdate() override;
};

// Trails its target at the offset it had at the first update, closing
// Smoothing × step of the gap each physics step.
class MoveWithTransform : public Engine::Behaviour {
    ZS_COMPONENT(MoveWithTransform)
public:
    Engine::Ref<Engine::GameObject> Target;
    float Smoothing = 5;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;

private:
    Engine::Vec3 _offset{0, 0, 0};
};

}  // namespace Keelwork::Display::Components
