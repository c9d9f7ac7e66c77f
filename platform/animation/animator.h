#pragma once
// The state-machine animator: parameters set and read by name, and a
// controller whose states it walks on scaled time, after every Update and
// before LateUpdate. Entering and leaving a state calls its behaviours;
// animation events call named operations on the object's components.
//
// With a controller the parameters are the ones it declares: other names
// and wrong types are logged once and ignored. Without one, any name may
// be set and read back (the renderer poses bodies from them).

#include "platform/animation/animator_controller.h"
#include "platform/asset_ref.h"
#include "platform/engine/component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator : public Behaviour {
    ZS_COMPONENT(Animator)
public:
    AssetRef<AnimatorController> Controller;
    float Speed = 1;

    void Fields(FieldVisitor& v) override {
        ZS_FIELD(v, Controller);
        ZS_FIELD(v, Speed);
    }

    // Swaps the controller at once: parameters take its defaults and its
    // default state is entered on the next animation step.
    void SetController(const AssetRef<AnimatorController>& controller);
    const AnimatorController* RuntimeController() const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // A trigger stays set until a transition that tests it fires, or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // The current state ("" without a controller) and its normalised time,
    // which keeps growing past 1 in a state that does not loop.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    float CurrentStateTime() const { return _normalizedTime; }

    // Attaches a behaviour to a state in addition to the controller's; false
    // (and an error log) when there is no such state.
    bool AddStateBehaviour(std::string_view state, std::unique_ptr<AnimatorStateBehaviour> behaviour);
    template <class T>
    T* GetBehaviour() const {
        for (const auto& perState : _behaviours)
            for (const auto& behaviour : perState)
                if (auto* match = dynamic_cast<T*>(behaviour.get())) return match;
        return nullptr;
    }

    void Awake() override { SyncController(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float number = 0;  // floats
        int whole = 0;     // ints, bools and triggers
        std::uint32_t id = 0;  // the name's hash: a look-up compares names only on a match
    };

    void Step(float deltaSeconds);
    void SyncController();
    void Rebuild();
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    // The parameter to write or read as `type`; none (logged once) when it
    // does not exist or has another type.
    Parameter* Writable(std::string_view name, AnimatorParameterType type);
    const Parameter* Readable(std::string_view name, AnimatorParameterType type) const;
    void Warn(std::string_view name, const std::string& text) const;
    bool Holds(const AnimatorCondition& condition) const;
    const AnimatorTransition* ReadyTransition() const;
    void Take(const AnimatorTransition& transition);
    // Each answers false when a hook it called swapped the controller, so
    // the step must not go on with the old one.
    bool FireEvents(float from, float to);
    bool CallBehaviours(int state, bool entering);

    // The controller the parameters and behaviours were made from; a new
    // Controller setting is picked up on Awake, on a write and on each step.
    std::shared_ptr<const AnimatorController> _built;
    std::vector<Parameter> _parameters;
    std::vector<std::vector<std::unique_ptr<AnimatorStateBehaviour>>> _behaviours;  // per state
    int _state = -1;
    bool _entryPending = false;
    float _normalizedTime = 0;
    mutable std::set<std::string, std::less<>> _warned;  // names already logged
    std::size_t _stepSlot = SIZE_MAX;  // its place in the animation system's list
};

}  // namespace Engine
