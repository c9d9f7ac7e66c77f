#pragma once
// Steps every enabled animator and clip player once a frame, after the
// components' Update and before LateUpdate, on scaled time.

#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/engine/world.h"
#include "runtime/common/live_list.h"

namespace Engine {

class AnimationSystem final : public Subsystem {
public:
    static AnimationSystem* Find();  // none while no world runs one

    void Add(Animator& animator) { _animators.Add(&animator); }
    void Remove(Animator& animator) { _animators.Remove(&animator); }
    void Add(Animation& animation) { _animations.Add(&animation); }
    void Remove(Animation& animation) { _animations.Remove(&animation); }

    void AfterUpdate() override;

private:
    LiveList<Animator, &Animator::_stepSlot> _animators;
    LiveList<Animation, &Animation::_stepSlot> _animations;
};

}  // namespace Engine
