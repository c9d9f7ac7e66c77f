/*
 * Start adds a position tween to the follower and Update aims it again whenever the target has
 * moved. With no target at Start, the tween stays null and Update does nothing.
 */
#include "combat/scenery/follow.h"

#include "platform/engine/registry.h"
#include "platform/tween.h"

ZS_REGISTER_COMPONENT(Follow);

void Follow::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, target);
    ZS_FIELD(v, targetLastPos);
}

void Follow::Start() {
    Engine::GameObject* followed = target.Get();
    if (!followed) return;
    targetLastPos = followed->GetTransform().Position();
    tween = GetGameObject().AddComponent<Engine::TweenAnimation>();
    tween->Target = Engine::TweenTarget::Position;
    // Each restart sets off from where the follower is, not from where it began.
    tween->FromCurrent = true;
    tween->To = targetLastPos;
    tween->Duration = 2;
    tween->Restart();
}

void Follow::Update() {
    Engine::GameObject* followed = target.Get();
    if (!followed || !tween) return;
    const Engine::Vec3 position = followed->GetTransform().Position();
    // Without this return the two-second tween would be restarted on every update, even while the
    // target stands still.
    if (position == targetLastPos) return;
    targetLastPos = position;
    tween->To = position;
    tween->Restart();
}
