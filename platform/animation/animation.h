#pragma once
// The clip player: named clips with a length, wrap mode, layer and speed,
// played, cross-faded and stopped by name on scaled time. There is no
// skeleton: the desktop renderer poses simple bodies from which clips play,
// and a clip may drive float settings of a component on the same object
// (the camera's shake amounts) through keyframe curves.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class WrapMode {
    Default,      // a clip takes the player's mode; the player's Default is Once
    Once,         // stops and rewinds at the end
    Loop,         // starts over
    ClampForever  // holds the last moment and keeps playing
};

// A float setting of a component on the animated object, driven by a curve
// while its clip plays and set to 0 when the clip stops.
struct AnimatedFloat {
    std::string Component;   // class name, e.g. "CameraControl"
    std::string Field;       // setting name, e.g. "CameraYawAmt"
    std::vector<Vec2> Keys;  // (seconds into the clip, value)

    void Fields(FieldVisitor& v) {
        ZS_FIELD(v, Component);
        ZS_FIELD(v, Field);
        ZS_FIELD(v, Keys);
    }
};

struct AnimationClip {
    std::string Name;
    float Length = 1;  // seconds at speed 1
    Engine::WrapMode WrapMode = Engine::WrapMode::Default;
    int Layer = 0;  // playing a clip stops (or fades out) the others of its layer
    float Speed = 1;
    std::vector<AnimatedFloat> Curves;

    void Fields(FieldVisitor& v) {
        ZS_FIELD(v, Name);
        ZS_FIELD(v, Length);
        ZS_FIELD(v, WrapMode);
        ZS_FIELD(v, Layer);
        ZS_FIELD(v, Speed);
        ZS_FIELD(v, Curves);
    }
};

// A clip held by a player, with where its playback stands. Its settings
// (Speed, Layer, WrapMode, ...) may be changed while it plays.
class AnimationState : public AnimationClip {
public:
    AnimationState() = default;
    explicit AnimationState(AnimationClip clip) : AnimationClip(std::move(clip)) {}

    float Time = 0;  // seconds into the clip
    bool Playing() const { return _playing; }
    float Weight() const { return _weight; }
    float NormalizedTime() const { return Length > 0 ? Time / Length : 1; }

private:
    friend class Animation;
    bool _playing = false;
    float _weight = 0;
    float _fadeTarget = 1;
    float _fadeRate = 0;  // weight per second; 0 when not fading
};

class Animation : public Behaviour {
    ZS_COMPONENT(Animation)
public:
    Engine::WrapMode WrapMode = Engine::WrapMode::Once;  // for clips whose own mode is Default
    std::string Clip;  // the default clip
    bool PlayAutomatically = true;  // plays the default clip when enabled

    void Fields(FieldVisitor& v) override;

    // Adds a clip, replacing one of the same name. References to states
    // taken earlier are not valid after it.
    void AddClip(AnimationClip clip);
    // The named clip's state; an unknown name logs an error and answers a
    // detached state that changes nothing.
    AnimationState& State(std::string_view name);
    AnimationState& operator[](std::string_view name) { return State(name); }
    AnimationState* FindState(std::string_view name);
    const std::vector<AnimationState>& States() const { return _states; }
    int ClipCount() const { return static_cast<int>(_states.size()); }

    // Starts the clip at full weight and stops the others of its layer; a
    // clip already playing goes on from where it is. False when unknown.
    bool Play(std::string_view name);
    bool Play();  // the default clip
    // Fades the clip in and the others of its layer out over `fadeLength`
    // seconds; the faded ones stop when their weight reaches 0.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();  // every clip, rewound
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    void Step(float deltaSeconds);
    void Advance(AnimationState& state, float deltaSeconds);
    void StopState(AnimationState& state);
    Engine::WrapMode ModeOf(const AnimationState& state) const;
    void ApplyCurves();
    void WriteSetting(const std::string& component, const std::string& field, float value);

    std::vector<AnimationState> _states;
    AnimationState _detached;  // what an unknown name answers
    std::vector<std::string> _warned;  // settings found missing, logged once
    // Settings the curves wrote last step, so they can be zeroed once their clips stop.
    std::vector<std::pair<std::string, std::string>> _driven;
    std::size_t _stepSlot = SIZE_MAX;  // its place in the animation system's list
};

}  // namespace Engine
