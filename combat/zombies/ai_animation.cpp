// AI's animation in clip mode: the model's Animation plays "idle", "walk",
// "run" and "shoot" by name. In animator mode the routines set the
// parameters in `anim` themselves and these calls leave them alone.

#include "combat/zombies/ai.h"

#include "platform/animation/animation.h"
#include "platform/engine/game_object.h"
#include "platform/log.h"

using namespace Engine;

namespace {

constexpr const char* kClipNames[] = {"idle", "walk", "run", "shoot"};
constexpr float kClipFade = 0.3f;

}  // namespace

// The clip settings of the model: the locomotion loops on a layer under
// the attack, which plays once.
void AI::SetUpAnimation() {
    _clips = nullptr;
    if (useMecanim || !objectWithAnims) return;
    _clips = objectWithAnims->GetComponent<Animation>();
    if (!_clips) return;
    _clips->WrapMode = WrapMode::Loop;
    const float speeds[] = {1, walkAnimSpeed, runAnimSpeed, shootAnimSpeed};
    for (int clip = 0; clip < 4; ++clip) {
        AnimationState* state = _clips->FindState(kClipNames[clip]);
        if (!state) {
            Log::Warning("NPC '{}' plays named clips but its model has no '{}' clip", Name(), kClipNames[clip]);
            continue;
        }
        state->Speed = speeds[clip];
        if (clip == static_cast<int>(Clip::Shoot))
            state->WrapMode = WrapMode::Once;
        else
            state->Layer = -1;
    }
    _clips->Stop();
}

// The body poser shows the clip faded to, as it shows the parameters in
// animator mode.
void AI::PlayClip(Clip clip) {
    if (useMecanim) return;
    if (_clips && _clips->FindState(kClipNames[static_cast<int>(clip)]))
        _clips->CrossFade(kClipNames[static_cast<int>(clip)], kClipFade);
    const float crawling = anim.isCrawling;
    anim = {};
    anim.isCrawling = crawling;
    anim.Idle = clip == Clip::Idle;
    anim.Walk = clip == Clip::Walk;
    anim.Run = clip == Clip::Run;
    anim.Attacking = clip == Clip::Shoot;
}

float AI::ClipLength(Clip clip) const {
    const AnimationState* state = _clips ? _clips->FindState(kClipNames[static_cast<int>(clip)]) : nullptr;
    return state ? state->Length : 0;
}

void AI::SetAnimationEnabled(bool enabled) {
    if (!_clips || _clips->Enabled() == enabled) return;
    if (!enabled) _clips->Stop();
    _clips->SetEnabled(enabled);
    if (enabled) PlayClip(Clip::Idle);
}
