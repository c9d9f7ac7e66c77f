/*
 * Steps the animators first and the clip players second with the same frame time, so curve values
 * are written after the animators' hooks and events have run.
 */
#include "runtime/animation/animation_system.h"

#include "platform/engine/time.h"

namespace Engine {

AnimationSystem* AnimationSystem::Find() {
    return World::HasCurrent() ? World::Current().Find<AnimationSystem>() : nullptr;
}

void AnimationSystem::AfterUpdate() {
    float delta = Time::DeltaTime();
    _animators.ForEach([&](Animator& animator) { animator.Step(delta); });
    _animations.ForEach([&](Animation& animation) { animation.Step(delta); });
}

}  // namespace Engine
