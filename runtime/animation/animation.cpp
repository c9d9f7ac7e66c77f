/*
 * Plays named clips on an object and writes their float curves into fields of the components
 * beside it. Play, CrossFade and Stop only set up the states' times, weights and fades; Step, run
 * once a frame by AnimationSystem, moves them on and then has the curves blended and written.
 * Starting a clip displaces those on its own layer, while clips on other layers keep running and
 * share in the blend. The settings written last frame are remembered, so they can be put back once
 * nothing drives them.
 */
#include "platform/animation/animation.h"

#include "platform/animation/curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/log.h"
#include "runtime/animation/animation_system.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Sets one top-level float setting of a component by name.
class FloatSetter final : public FieldVisitor {
public:
    // Keeps only a view of the name, so the string must outlive the setter.
    FloatSetter(std::string_view name, float value) : _name(name), _value(value) {}
    bool found = false;

    void Visit(std::string_view name, float& v) override {
        // A depth above 0 means the visit is inside a nested object or array, where a field of the
        // same name is not the one asked for.
        if (_depth > 0 || name != _name) return;
        v = _value;
        found = true;
    }
    // Fields of other types are left alone even when the name matches; found then stays false and
    // WriteSetting goes on to its warning.
    void Visit(std::string_view, bool&) override {}
    void Visit(std::string_view, int&) override {}
    void Visit(std::string_view, double&) override {}
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view, Vec2&) override {}
    void Visit(std::string_view, Vec3&) override {}
    void Visit(std::string_view, Vec4&) override {}
    void Visit(std::string_view, Quat&) override {}
    void Visit(std::string_view, Color&) override {}
    void Visit(std::string_view, RefBase&) override {}
    void Visit(std::string_view, AssetRefBase&) override {}
    void BeginObject(std::string_view) override { ++_depth; }
    void EndObject() override { --_depth; }
    std::size_t BeginArray(std::string_view, std::size_t size) override {
        ++_depth;
        return size;
    }
    void EndArray() override { --_depth; }

private:
    std::string_view _name;
    float _value;
    int _depth = 0;
};

// One setting's totals for a single frame, gathered from the playing clips that drive it.
struct Drive {
    std::pair<std::string, std::string> setting;  // component, field
    float weightedSum = 0;
    float weight = 0;
};

}  // namespace

void Animation::Fields(FieldVisitor& v) {
    ZS_FIELD(v, WrapMode);
    ZS_FIELD(v, Clip);
    ZS_FIELD(v, PlayAutomatically);
    VisitField(v, "Clips", _states);
}

void Animation::AddClip(AnimationClip clip) {
    // A clip of the same name is replaced by a fresh state, which drops the old one's time, weight
    // and speed.
    if (AnimationState* existing = FindState(clip.Name)) {
        *existing = AnimationState(std::move(clip));
    } else {
        _states.emplace_back(std::move(clip));
    }
}

// An unknown name yields a spare state outside the list, so callers may write to the result
// unchecked and nothing plays. It is reset at each miss, so values written after an earlier miss
// do not linger.
AnimationState& Animation::State(std::string_view name) {
    if (AnimationState* state = FindState(name)) return *state;
    Log::Error("Animation on '{}' has no clip '{}'", Name(), std::string(name));
    _detached = AnimationState{};
    return _detached;
}

AnimationState* Animation::FindState(std::string_view name) {
    auto found = std::find_if(_states.begin(), _states.end(), [&](const AnimationState& s) { return s.Name == name; });
    return found == _states.end() ? nullptr : &*found;
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = FindState(name);
    if (!target) {
        Log::Warning("Animation on '{}' cannot play '{}': no such clip", Name(), std::string(name));
        return false;
    }
    for (AnimationState& state : _states)
        if (&state != target && state.Layer == target->Layer && state._playing) StopState(state);
    // A clip already playing keeps its time but jumps to full weight and loses its fade. To start
    // it over, call Stop first.
    if (!target->_playing) target->Time = 0;
    target->_playing = true;
    target->_weight = 1;
    target->_fadeTarget = 1;
    target->_fadeRate = 0;
    return true;
}

// Prefers the clip named by Clip, then the first in the list; false when there is neither.
bool Animation::Play() {
    if (!Clip.empty()) return Play(Clip);
    if (_states.empty()) return false;
    return Play(_states.front().Name);
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    if (fadeLength <= 0) return Play(name);
    AnimationState* target = FindState(name);
    if (!target) {
        Log::Warning("Animation on '{}' cannot cross-fade to '{}': no such clip", Name(), std::string(name));
        return false;
    }
    // Weight per second: a fade of 0.25 s gives 4, so a frame of 0.05 s moves the weight by 0.2.
    float rate = 1 / fadeLength;
    for (AnimationState& state : _states) {
        if (&state == target || state.Layer != target->Layer || !state._playing) continue;
        // The outgoing clips play on while they fade; Step stops them once their weight reaches 0.
        state._fadeTarget = 0;
        state._fadeRate = rate;
    }
    // A target that is still playing, perhaps halfway through fading out, keeps its time and
    // weight and rises from there without a jump.
    if (!target->_playing) {
        target->Time = 0;
        target->_weight = 0;
        target->_playing = true;
    }
    target->_fadeTarget = 1;
    target->_fadeRate = rate;
    return true;
}

void Animation::Stop() {
    for (AnimationState& state : _states) StopState(state);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = FindState(name)) StopState(*state);
}

bool Animation::IsPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const AnimationState& s) { return s._playing; });
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::any_of(_states.begin(), _states.end(),
                       [&](const AnimationState& s) { return s._playing && s.Name == name; });
}

void Animation::OnEnable() {
    World::Current().Get<AnimationSystem>().Add(*this);
    // The IsPlaying test lets a clip started before enabling, or still running when the component
    // was disabled, go on instead of being replaced.
    if (PlayAutomatically && !Clip.empty() && !IsPlaying()) Play(Clip);
}

// The states are left as they are, so a playing clip resumes at the same time when enabled again.
void Animation::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(*this);
}

void Animation::Step(float deltaSeconds) {
    for (AnimationState& state : _states) {
        if (!state._playing) continue;
        if (state._fadeRate > 0) {
            float step = state._fadeRate * deltaSeconds;
            float gap = state._fadeTarget - state._weight;
            // Lands exactly on the target when it is within one step; adding the full step could
            // overshoot and the weight would swing around it.
            if (std::abs(gap) <= step) {
                state._weight = state._fadeTarget;
                state._fadeRate = 0;
            } else {
                state._weight += gap > 0 ? step : -step;
            }
            if (state._weight <= 0 && state._fadeTarget <= 0) {
                StopState(state);
                // Skips Advance, which would otherwise give the stopped state a time above 0.
                continue;
            }
        }
        Advance(state, deltaSeconds);
    }
    // Needed even when nothing plays any more, for this is what resets the settings of clips that
    // have just stopped.
    ApplyCurves();
}

// A clip runs Length / Speed seconds; what happens at its end is its wrap mode.
void Animation::Advance(AnimationState& state, float deltaSeconds) {
    // A negative speed counts as 0, so a clip can stand still but not run backwards.
    state.Time += deltaSeconds * std::max(0.0f, state.Speed);
    if (state.Time < state.Length) return;
    switch (ModeOf(state)) {
        case WrapMode::Loop:
            // Keeps the overshoot so loops don't drift: time 2.5 in a clip of length 1 becomes
            // 0.5. A length of 0 is caught first, as fmod by 0 gives NaN.
            state.Time = state.Length > 0 ? std::fmod(state.Time, state.Length) : 0;
            break;
        case WrapMode::ClampForever:
            state.Time = state.Length;
            break;
        default:
            // The state is stopped before ApplyCurves runs, so its settings fall to 0 this same
            // frame unless another clip drives them. ClampForever is the mode that holds the last
            // value.
            StopState(state);
            break;
    }
}

// Touches no animated setting; ApplyCurves does that. The fade target may stay stale because Play
// and CrossFade both set it before the state plays again.
void Animation::StopState(AnimationState& state) {
    state._playing = false;
    state.Time = 0;
    state._weight = 0;
    state._fadeRate = 0;
}

WrapMode Animation::ModeOf(const AnimationState& state) const {
    // The state's own mode wins, then the component's, then Once. WrapMode alone names the
    // component's field here, so the type needs its namespace.
    Engine::WrapMode mode = state.WrapMode == WrapMode::Default ? WrapMode : state.WrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

// Settings driven by several clips blend by weight; a clip fading in eases
// its setting up from 0. Settings no clip drives any more go back to 0.
void Animation::ApplyCurves() {
    bool curvesPlay = std::any_of(_states.begin(), _states.end(),
                                  [](const AnimationState& s) { return s._playing && !s.Curves.empty(); });
    // With no curves playing there may still be settings from last frame to reset, hence the
    // second test.
    if (!curvesPlay && _driven.empty()) return;
    std::vector<Drive> drives;
    for (const AnimationState& state : _states) {
        if (!state._playing || state._weight <= 0) continue;
        for (const AnimatedFloat& curve : state.Curves) {
            std::pair<std::string, std::string> setting{curve.Component, curve.Field};
            auto drive = std::find_if(drives.begin(), drives.end(), [&](const Drive& d) { return d.setting == setting; });
            if (drive == drives.end()) drive = drives.insert(drives.end(), Drive{std::move(setting)});
            drive->weightedSum += state._weight * EvaluateCurve(curve.Keys, state.Time);
            drive->weight += state._weight;
        }
    }
    std::vector<std::pair<std::string, std::string>> driven;
    for (const Drive& drive : drives) {
        // Weights above 1 in total are averaged: values 10 and 20 at weights 0.75 and 0.5 give
        // 17.5 / 1.25 = 14. Up to 1 the sum stands undivided, so a lone clip at weight 0.25 with
        // value 8 writes 2.
        WriteSetting(drive.setting.first, drive.setting.second,
                     drive.weight > 1 ? drive.weightedSum / drive.weight : drive.weightedSum);
        driven.push_back(drive.setting);
    }
    // The reset is written once, because the new list no longer holds the setting; after that
    // other code can set the field undisturbed.
    for (const auto& setting : _driven)
        if (std::find(driven.begin(), driven.end(), setting) == driven.end())
            WriteSetting(setting.first, setting.second, 0);
    _driven = std::move(driven);
}

// The first component of that type with such a float field takes the value; a second one of the
// same type is not animated.
void Animation::WriteSetting(const std::string& component, const std::string& field, float value) {
    for (const auto& candidate : GetGameObject().Components()) {
        if (candidate->TypeName() != component) continue;
        FloatSetter setter(field, value);
        candidate->Fields(setter);
        if (setter.found) return;
    }
    std::string key = component + "." + field;
    // Curves are written every frame, so a wrong name is reported once per component and field.
    if (std::find(_warned.begin(), _warned.end(), key) != _warned.end()) return;
    _warned.push_back(key);
    Log::Warning("Animation on '{}' animates {}, which is not a float setting of a component there", Name(), key);
}

ZS_REGISTER_COMPONENT(Animation);

}  // namespace Engine
