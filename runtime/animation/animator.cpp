/*
 * Runs a state machine described by a shared controller, with the parameters, behaviours and
 * current state kept per object. Game code writes parameters; Step tests them against the
 * controller's transitions and moves from state to state. The per-object lists follow the
 * controller's order and are indexed by its numbers, so they are rebuilt whenever the controller
 * changes. State hooks and event receivers may swap the controller in the middle of a step, so
 * after such calls the code compares _built with the one it began with and gives up the step if
 * they differ.
 */
#include "platform/animation/animator.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/log.h"
#include "runtime/animation/animation_system.h"
#include "runtime/core/world_state.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr std::string_view TypeLabel(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        default: return "Trigger";
    }
}

// A long frame in a short looping state passes its events at most this many times.
constexpr int MaxEventCyclesPerStep = 16;

// FNV-1a: AI code sets parameters by name on every zombie every frame.
std::uint32_t NameId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

}  // namespace

// Rebuilds even when given the controller already in use, which puts the parameters and the state
// back to their defaults.
void Animator::SetController(const AssetRef<AnimatorController>& controller) {
    Controller = controller;
    Rebuild();
}

const AnimatorController* Animator::RuntimeController() const { return Controller.Get(); }

// Catches a Controller that now yields a different object, however it was changed, before
// parameters are written or a step begins.
void Animator::SyncController() {
    if (_built != Controller.Shared()) Rebuild();
}

void Animator::Rebuild() {
    _built = Controller.Shared();
    // This also drops values that were set while there was no controller, so set them again once
    // one is in place.
    _parameters.clear();
    _behaviours.clear();
    _warned.clear();
    _state = -1;
    _entryPending = false;
    _normalizedTime = 0;
    if (!_built) return;
    for (const AnimatorParameterInfo& info : _built->Parameters) {
        bool isFloat = info.Type == AnimatorParameterType::Float;
        bool isTrigger = info.Type == AnimatorParameterType::Trigger;
        // Floats go into number; ints and bools are rounded into whole, so a default of 2.6
        // becomes 3. A trigger starts unset whatever its default says.
        _parameters.push_back({info.Name, info.Type, isFloat ? info.Default : 0,
                               isFloat || isTrigger ? 0 : static_cast<int>(std::lround(info.Default)), NameId(info.Name)});
    }
    for (const AnimatorStateInfo& state : _built->States) {
        // Adds a list even for a state without behaviours, so that a state's index finds its own
        // list.
        auto& made = _behaviours.emplace_back();
        // Factories give each animator its own instances. Null results are left out, as
        // CallBehaviours dereferences what is stored.
        for (const auto& factory : state.Behaviours)
            if (auto behaviour = factory()) made.push_back(std::move(behaviour));
    }
    _state = _built->DefaultState;
    // Entry waits for the next Step, so no hook runs inside a setter, and a behaviour attached
    // before then still gets its OnStateEnter.
    _entryPending = true;
}

// ---- parameters ----

Animator::Parameter* Animator::Find(std::string_view name) {
    std::uint32_t id = NameId(name);
    // The hash only makes mismatches cheap; comparing the name as well keeps two names with the
    // same hash apart.
    auto found = std::find_if(_parameters.begin(), _parameters.end(),
                              [&](const Parameter& p) { return p.id == id && p.name == name; });
    return found == _parameters.end() ? nullptr : &*found;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    return const_cast<Animator*>(this)->Find(name);
}

// Logs once per name until Rebuild clears the set, since these calls may come every frame. Events
// use an "event:" prefix so that they don't silence a parameter of the same name.
void Animator::Warn(std::string_view name, const std::string& text) const {
    if (_warned.emplace(name).second) Log::Warning("Animator on '{}': {}", Name(), text);
}

Animator::Parameter* Animator::Writable(std::string_view name, AnimatorParameterType type) {
    SyncController();
    Parameter* parameter = Find(name);
    if (!parameter) {
        if (_built) {
            Warn(name, fmt::format("parameter '{}' does not exist", std::string(name)));
            return nullptr;
        }
        // Without a controller the first write creates the parameter with the type asked for, so
        // the matching getter can read it back.
        return &_parameters.emplace_back(Parameter{std::string(name), type, 0, 0, NameId(name)});
    }
    if (parameter->type == type) return parameter;
    Warn(name, fmt::format("parameter '{}' is a {}, not a {}", std::string(name), TypeLabel(parameter->type),
                           TypeLabel(type)));
    return nullptr;
}

// Being const, this does not sync: after a change of Controller it reads the old parameters until
// the next write or step. With no controller a missing name is not reported, and the getters give
// false or 0.
const Animator::Parameter* Animator::Readable(std::string_view name, AnimatorParameterType type) const {
    const Parameter* parameter = Find(name);
    if (!parameter) {
        if (_built) Warn(name, fmt::format("parameter '{}' does not exist", std::string(name)));
        return nullptr;
    }
    // A trigger reads as a bool: whether it is set.
    bool fits = parameter->type == type ||
                (type == AnimatorParameterType::Bool && parameter->type == AnimatorParameterType::Trigger);
    if (fits) return parameter;
    Warn(name, fmt::format("parameter '{}' is a {}, not a {}", std::string(name), TypeLabel(parameter->type),
                           TypeLabel(type)));
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Writable(name, AnimatorParameterType::Bool)) p->whole = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Readable(name, AnimatorParameterType::Bool);
    return p && p->whole != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Writable(name, AnimatorParameterType::Float)) p->number = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Readable(name, AnimatorParameterType::Float);
    return p ? p->number : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Writable(name, AnimatorParameterType::Int)) p->whole = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Readable(name, AnimatorParameterType::Int);
    return p ? p->whole : 0;
}
// Stays set until a transition that tests it is taken, or until ResetTrigger; setting it twice
// counts once.
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Writable(name, AnimatorParameterType::Trigger)) p->whole = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Writable(name, AnimatorParameterType::Trigger)) p->whole = 0;
}
bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

// ---- states ----

const std::string& Animator::CurrentStateName() const {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::string none;
    return _built && _state >= 0 ? _built->States[_state].Name : none;
}

bool Animator::AddStateBehaviour(std::string_view state, std::unique_ptr<AnimatorStateBehaviour> behaviour) {
    SyncController();
    int index = _built ? _built->StateIndex(state) : -1;
    // A missing controller, an unknown state and a null behaviour all end here.
    if (index < 0 || !behaviour) {
        Log::Error("Animator on '{}' has no state '{}' to attach a behaviour to", Name(), std::string(state));
        return false;
    }
    // Lasts only until the next Rebuild. If the state has already been entered, the behaviour's
    // first OnStateEnter comes with the next entry.
    _behaviours[index].push_back(std::move(behaviour));
    return true;
}

void Animator::OnEnable() { World::Current().Get<AnimationSystem>().Add(*this); }

void Animator::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(*this);
}

// Enter the pending state, advance its time, pass its events, then take at
// most one transition.
void Animator::Step(float deltaSeconds) {
    SyncController();
    if (!_built || _state < 0) return;
    auto controller = _built;  // kept alive while hooks may swap it
    if (_entryPending) {
        // Cleared before the hooks run: one that swaps the controller makes Rebuild set it again,
        // and that must stand for the next step.
        _entryPending = false;
        _normalizedTime = 0;
        if (!CallBehaviours(_state, true)) return;
    }
    const AnimatorStateInfo& state = controller->States[_state];
    float before = _normalizedTime;
    // Time counts in state lengths: 0.5 s at speed 1 in a 2 s state adds 0.25. It is not wrapped
    // for loops, so 2.5 is halfway through the third pass. The lower bound avoids dividing by a
    // length of 0.
    _normalizedTime += deltaSeconds * Speed * state.Speed / std::max(state.Length, 1e-6f);
    // Events go before the transition test, so a parameter set by a receiver can cause a
    // transition in the same step.
    if (!FireEvents(before, _normalizedTime)) return;
    if (const AnimatorTransition* transition = ReadyTransition()) Take(*transition);
}

bool Animator::FireEvents(float from, float to) {
    auto controller = _built;
    const AnimatorStateInfo& state = controller->States[_state];
    // Standing still or running backwards passes no events.
    if (state.Events.empty() || to <= from) return true;
    float first = std::floor(from);
    // Covers each pass the step touches: from 0.9 to 2.2 an event at 0.5 is tried at 0.5, 1.5 and
    // 2.5, and only 1.5 is sent. A state that doesn't loop has just pass 0, so its events are not
    // repeated.
    float last = state.Loop ? std::min(std::floor(to), first + MaxEventCyclesPerStep) : 0;
    for (float cycle = state.Loop ? first : 0; cycle <= last; ++cycle) {
        for (const AnimationEvent& event : state.Events) {
            float at = cycle + event.Time;
            // The start is included and the end is not, so an event exactly between two steps is
            // sent by the later one only.
            if (at < from || at >= to) continue;
            if (!GetGameObject().SendMessage(event.Function, event.Parameter))
                Warn("event:" + event.Function, fmt::format("animation event '{}' of state '{}' has no receiver",
                                                            event.Function, state.Name));
            // The local copy keeps the old state readable, but its remaining events no longer
            // concern the new controller.
            if (_built != controller) return false;
        }
    }
    return true;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    // The condition holds an index. It fits because Rebuild adds one parameter per controller
    // entry in order, and Writable adds none while a controller is built.
    const Parameter& parameter = _parameters[condition.Parameter];
    float value = parameter.type == AnimatorParameterType::Float ? parameter.number : static_cast<float>(parameter.whole);
    switch (condition.Mode) {
        // If and IfNot read whole, which stays 0 for a Float, so they suit bools, triggers and
        // ints; a Float needs a threshold mode.
        case AnimatorConditionMode::If: return parameter.whole != 0;
        case AnimatorConditionMode::IfNot: return parameter.whole == 0;
        case AnimatorConditionMode::Greater: return value > condition.Threshold;
        case AnimatorConditionMode::Less: return value < condition.Threshold;
        case AnimatorConditionMode::Equals: return value == condition.Threshold;
        default: return value != condition.Threshold;
    }
}

// The first match in the controller's order wins, so order is priority. With no conditions a
// transition is ready as soon as its exit time allows; a negative exit time sets no wait.
const AnimatorTransition* Animator::ReadyTransition() const {
    for (const AnimatorTransition& transition : _built->Transitions) {
        // An AnyState transition is ignored while its target is the current state, or it would
        // re-enter that state each frame its conditions hold. One listed from the state itself may
        // re-enter it.
        bool fromHere = transition.From == _state ||
                        (transition.From == AnimatorTransition::AnyState && transition.To != _state);
        if (!fromHere) continue;
        if (transition.ExitTime >= 0 && _normalizedTime < transition.ExitTime) continue;
        if (std::all_of(transition.Conditions.begin(), transition.Conditions.end(),
                        [&](const AnimatorCondition& c) { return Holds(c); }))
            return &transition;
    }
    return nullptr;
}

void Animator::Take(const AnimatorTransition& transition) {
    int target = transition.To;
    // Uses up only the triggers this transition tests. Doing so before the hooks keeps a trigger
    // that a hook sets anew.
    for (const AnimatorCondition& condition : transition.Conditions)
        if (_parameters[condition.Parameter].type == AnimatorParameterType::Trigger)
            _parameters[condition.Parameter].whole = 0;
    // Exit hooks still see the old state as current. If one swaps the controller, the target index
    // belongs to the old one and must not be stored.
    if (!CallBehaviours(_state, false)) return;
    // State and time are set before the enter hooks, so these see the new state. Time left over
    // from the old state is not carried across.
    _state = target;
    _normalizedTime = 0;
    CallBehaviours(_state, true);
}

bool Animator::CallBehaviours(int state, bool entering) {
    // Holding the old controller also keeps its address from being reused, which would hide a swap
    // from the comparison below.
    auto controller = _built;
    // Goes by index and reads the size each time, because a hook may attach another behaviour to
    // this same state; that one is then called too.
    for (std::size_t i = 0; i < _behaviours[state].size(); ++i) {
        AnimatorStateBehaviour& behaviour = *_behaviours[state][i];
        GuardedCall(*this, entering ? "OnStateEnter" : "OnStateExit", [&] {
            if (entering) {
                behaviour.OnStateEnter(*this);
            } else {
                behaviour.OnStateExit(*this);
            }
        });
        if (_built != controller) return false;
    }
    return true;
}

ZS_REGISTER_COMPONENT(Animator);

}  // namespace Engine
