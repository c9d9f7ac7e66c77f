/*
 * Each component works in the engine callback that suits it: movement and spin step by frame time
 * in Update, facing is done in LateUpdate, and trailing closes in on its target in FixedUpdate,
 * from an offset taken in Start. Movement and spin share one test for whether the level holds them
 * still.
 */
#include "shell/display/components/motion.h"

#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "structure/levels/level_manager.h"

#include <algorithm>

namespace Keelwork::Display::Components {

ZS_REGISTER_COMPONENT(FixedMovement);
ZS_REGISTER_COMPONENT(FixedRotation);
ZS_REGISTER_COMPONENT(LookAtTransform);
ZS_REGISTER_COMPONENT(MoveWithTransform);

namespace {

using Keelwork::GameStructure::Levels::LevelManager;

// Outside a level (no level manager) nothing counts as running.
bool Held(bool onlyWhenLevelRunning) {
    if (!onlyWhenLevelRunning) return false;
    const LevelManager* level = LevelManager::Instance();
    return !level || !level->IsLevelRunning();
}

}  // namespace

void FixedMovement::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Speed);
    ZS_FIELD(v, OnlyWhenLevelRunning);
}

void FixedMovement::Update() {
    if (Held(OnlyWhenLevelRunning)) return;
    // Scaled by frame time, so speed does not depend on frame rate: 3 a second over 0.02 s moves
    // 0.06.
    GetGameObject().GetTransform().Translate(Speed * Engine::Time::DeltaTime(), Engine::Space::Self);
}

void FixedRotation::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Space);
    ZS_FIELD(v, XAngle);
    ZS_FIELD(v, YAngle);
    ZS_FIELD(v, ZAngle);
    ZS_FIELD(v, OnlyWhenLevelRunning);
}

void FixedRotation::Update() {
    if (Held(OnlyWhenLevelRunning)) return;
    GetGameObject().GetTransform().Rotate(Engine::Vec3{XAngle, YAngle, ZAngle} * Engine::Time::DeltaTime(),
                                          Space == RotationSpace::World ? Engine::Space::World : Engine::Space::Self);
}

void LookAtTransform::LateUpdate() {
    if (Engine::GameObject* target = LookAtTansform.Get())
        GetGameObject().GetTransform().LookAt(target->GetTransform().Position());
}

void MoveWithTransform::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Target);
    ZS_FIELD(v, Smoothing);
}

void MoveWithTransform::Start() {
    // Taken once, in world axes. With no target yet it stays zero, and a target set later is
    // followed to its very position.
    if (Engine::GameObject* target = Target.Get())
        _offset = GetGameObject().GetTransform().Position() - target->GetTransform().Position();
}

void MoveWithTransform::FixedUpdate() {
    Engine::GameObject* target = Target.Get();
    if (!target) return;
    Engine::Transform& transform = GetGameObject().GetTransform();
    const Engine::Vec3 position = transform.Position();
    // Smoothing 5 with a 0.02 s step closes a tenth of the gap; the limit of 1 stops large values
    // overshooting.
    const float t = std::clamp(Smoothing * Engine::Time::FixedDeltaTime(), 0.0f, 1.0f);
    transform.SetPosition(position + (target->GetTransform().Position() + _offset - position) * t);
}

}  // namespace Keelwork::Display::Components
