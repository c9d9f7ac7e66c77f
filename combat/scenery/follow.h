#pragma once
// Glides after its target: a two-second tween towards the target, given
// the target's new place and restarted whenever the target moves.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace Engine {
class TweenAnimation;
}

class Follow : public Engine::Behaviour {
    ZS_COMPONENT(Follow)
public:
    Engine::Ref<Engine::GameObject> target;
    Engine::Vec3 targetLastPos{0, 0, 0};
    Engine::TweenAnimation* tween = nullptr;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};
