/*
 * Animates a transform property or a custom value from a start to To. Restart fixes the start
 * value and resets the clock; each Update passes unscaled time to Advance, which works out the
 * cycle and the progress in it. Apply eases that progress and Write stores the value. Finish
 * writes the end value, marks the tween complete and calls the listeners.
 */
#include "platform/tween.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/log.h"
#include "runtime/tween/easing.h"

#include <cmath>

namespace Engine {

void TweenAnimation::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Id);
    ZS_FIELD(v, Target);
    ZS_FIELD(v, From);
    ZS_FIELD(v, To);
    ZS_FIELD(v, FromCurrent);
    ZS_FIELD(v, Duration);
    ZS_FIELD(v, Delay);
    ZS_FIELD(v, Easing);
    ZS_FIELD(v, Loops);
    ZS_FIELD(v, LoopType);
    ZS_FIELD(v, AutoPlay);
}

// Empty functions are dropped here because Finish calls the listeners without testing them.
void TweenAnimation::AddOnComplete(std::function<void()> listener) {
    if (listener) _onComplete.push_back(std::move(listener));
}

// Either function may be empty: without a reader Current falls back to From, and without a setter
// the values go nowhere.
void TweenAnimation::SetCustomTarget(std::function<void(const Vec3&)> apply, std::function<Vec3()> read) {
    _customApply = std::move(apply);
    _customRead = std::move(read);
}

void TweenAnimation::Play() {
    if (_playing) return;
    // A tween paused part way resumes where it stood. One that is complete or has no elapsed time
    // goes through Restart, which takes its start value anew.
    if (!_complete && _elapsed > 0) {
        _playing = true;
        return;
    }
    Restart();
}

void TweenAnimation::Restart() {
    if (!IsKnownEase(Easing)) {
        Log::Warning("Tween '{}' on '{}' has an unknown easing {}; linear used", Id, Name(), static_cast<int>(Easing));
        Easing = Ease::Linear;
    }
    if (Target == TweenTarget::Custom && !_customApply)
        Log::Warning("Tween '{}' on '{}' targets a custom value but has no setter", Id, Name());
    // Has to be read before Apply(0) writes to the target. That write happens at once, so the
    // start value already shows during the delay.
    _start = FromCurrent ? Current() : From;
    _elapsed = 0;
    _playing = true;
    _complete = false;
    Apply(0);
}

void TweenAnimation::Pause() { _playing = false; }

std::vector<TweenAnimation*> TweenAnimation::FindById(GameObject& object, std::string_view id) {
    std::vector<TweenAnimation*> found;
    for (TweenAnimation* tween : object.GetComponents<TweenAnimation>())
        if (tween->Id == id) found.push_back(tween);
    return found;
}

int TweenAnimation::RestartById(GameObject& object, std::string_view id) {
    auto tweens = FindById(object, id);
    for (TweenAnimation* tween : tweens) tween->Restart();
    return static_cast<int>(tweens.size());
}

// The count covers all tweens with the id, including those that were already playing.
int TweenAnimation::PlayById(GameObject& object, std::string_view id) {
    auto tweens = FindById(object, id);
    for (TweenAnimation* tween : tweens) tween->Play();
    return static_cast<int>(tweens.size());
}

void TweenAnimation::Start() {
    if (AutoPlay) Play();
}

void TweenAnimation::Update() { Advance(Time::UnscaledDeltaTime()); }

void TweenAnimation::Advance(float seconds) {
    if (!_playing) return;
    _elapsed += seconds;
    float running = _elapsed - Delay;
    if (running < 0) return;
    // Keeps a zero duration out of the division below; such a tween ends at once, even with
    // endless loops.
    if (Duration <= 0) return Finish();
    // With Delay 1, Duration 2 and 3.5 seconds elapsed, running is 2.5, so the cycle is 1 and the
    // progress 0.25. Yoyo runs odd cycles backwards and applies 0.75.
    float cycle = std::floor(running / Duration);
    // A negative Loops never ends here, and 0 counts as one cycle.
    if (Loops >= 0 && cycle >= std::max(Loops, 1)) return Finish();
    float progress = running / Duration - cycle;
    bool backwards = LoopType == TweenLoop::Yoyo && static_cast<long>(cycle) % 2 == 1;
    Apply(backwards ? 1 - progress : progress);
}

// Lands exactly on the last value, then tells the listeners.
void TweenAnimation::Finish() {
    // A yoyo with 2 loops ends on cycle 1, which runs backwards, so it lands on the start value;
    // with 3 loops it lands on To.
    int lastCycle = std::max(Loops, 1) - 1;
    Apply(LoopType == TweenLoop::Yoyo && lastCycle % 2 == 1 ? 0 : 1);
    // The state is settled before the listeners run, so one that calls Restart is not overruled
    // afterwards.
    _playing = false;
    _complete = true;
    auto listeners = _onComplete;  // a listener may add another
    for (const auto& listener : listeners) listener();
}

void TweenAnimation::Apply(float progress) { Write(_start + (To - _start) * Eased(Easing, progress)); }

Vec3 TweenAnimation::Current() const {
    const Transform& transform = GetTransform();
    switch (Target) {
        case TweenTarget::Position: return transform.Position();
        case TweenTarget::LocalPosition: return transform.LocalPosition();
        case TweenTarget::LocalScale: return transform.LocalScale();
        // Angles are blended as plain numbers, not along the shortest turn: from 350 to 10, linear
        // easing passes 180 half way.
        case TweenTarget::LocalRotation: return transform.LocalEulerAngles();
        default: return _customRead ? _customRead() : From;
    }
}

void TweenAnimation::Write(const Vec3& value) {
    Transform& transform = GetTransform();
    switch (Target) {
        case TweenTarget::Position: transform.SetPosition(value); break;
        case TweenTarget::LocalPosition: transform.SetLocalPosition(value); break;
        case TweenTarget::LocalScale: transform.SetLocalScale(value); break;
        case TweenTarget::LocalRotation: transform.SetLocalEulerAngles(value); break;
        default:
            if (_customApply) _customApply(value);
            break;
    }
}

ZS_REGISTER_COMPONENT(TweenAnimation);

}  // namespace Engine
