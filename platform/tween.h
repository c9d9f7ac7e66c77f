#pragma once
// Tween animations: a component that eases one value of its object (the
// position, local scale, local rotation, or any value through a setter)
// from one value to another. Tweens run on real time, so screens shown at
// time scale 0 still animate, and never start by themselves unless
// AutoPlay is set: a completion listener on a button's press tween must
// not fire without a press. A finished tween stays on its object and can
// be given a new end value and restarted.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

enum class TweenTarget {
    Position,       // world position
    LocalPosition,
    LocalScale,
    LocalRotation,  // Euler degrees, so a turn may pass 360
    Custom          // the setter given to SetCustomTarget
};

enum class Ease {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut
};

enum class TweenLoop {
    Restart,  // each loop runs From to To
    Yoyo      // every other loop runs back
};

class TweenAnimation : public Behaviour {
    ZS_COMPONENT(TweenAnimation)
public:
    std::string Id;  // "ButtonPress", "In", "Out", ...
    TweenTarget Target = TweenTarget::Position;
    Vec3 From{0, 0, 0};
    Vec3 To{0, 0, 0};
    bool FromCurrent = false;  // start from the target's value at each (re)start instead of From
    float Duration = 1;        // seconds
    float Delay = 0;           // seconds before each start
    Ease Easing = Ease::Linear;
    int Loops = 1;  // how many runs; -1 runs for ever and never completes
    TweenLoop LoopType = TweenLoop::Restart;
    bool AutoPlay = false;  // plays when the component first starts

    void Fields(FieldVisitor& v) override;

    // Called every time the tween completes; listeners are never removed.
    void AddOnComplete(std::function<void()> listener);
    // The Custom target: `apply` gets each value; `read` gives the current
    // one for FromCurrent.
    void SetCustomTarget(std::function<void(const Vec3&)> apply, std::function<Vec3()> read = {});

    // Goes on if paused part-way, does nothing if running, else restarts.
    void Play();
    // From the start (delay included), whatever the tween was doing.
    void Restart();
    void Pause();
    bool IsPlaying() const { return _playing; }
    bool IsComplete() const { return _complete; }

    // The tweens of `object` with `id`, in component order.
    static std::vector<TweenAnimation*> FindById(GameObject& object, std::string_view id);
    // Restart or Play each of them; answer how many there were.
    static int RestartById(GameObject& object, std::string_view id);
    static int PlayById(GameObject& object, std::string_view id);

    void Start() override;
    void Update() override;

private:
    void Advance(float seconds);
    void Finish();
    void Apply(float progress);
    Vec3 Current() const;
    void Write(const Vec3& value);

    std::vector<std::function<void()>> _onComplete;
    std::function<void(const Vec3&)> _customApply;
    std::function<Vec3()> _customRead;
    Vec3 _start{0, 0, 0};
    float _elapsed = 0;  // seconds since the start, delay included
    bool _playing = false;
    bool _complete = false;
};

}  // namespace Engine
