#pragma once
// The state machine an Animator runs: parameters, states with a length, a
// default state and transitions on parameter conditions. Loaded from JSON
// under content/Resources (usually Animators/<Name>.json):
//
//   {"Parameters": [{"Name": "Walk", "Type": "Bool"}, {"Name": "Dead", "Type": "Trigger"},
//                   {"Name": "isCrawling", "Type": "Float", "Default": 0}],
//    "DefaultState": "Idle",
//    "States": [{"Name": "Idle", "Length": 1, "Loop": true},
//               {"Name": "Walk", "Length": 0.8, "Loop": true,
//                "Events": [{"Time": 0.5, "Function": "Footstep", "Parameter": "left"}]},
//               {"Name": "Die", "Length": 2, "Behaviours": [{"type": "DropWeapon"}]}],
//    "Transitions": [{"From": "Idle", "To": "Walk", "Conditions": [{"Parameter": "Walk", "Mode": "If"}]},
//                    {"From": "Any", "To": "Die", "Conditions": [{"Parameter": "Dead", "Mode": "If"}]},
//                    {"From": "Attack", "To": "Idle", "ExitTime": 1}]}
//
// Parameter types: Bool, Float, Int, Trigger. Condition modes: If, IfNot
// (bools and triggers), Greater, Less (floats and ints), Equals, NotEqual
// (ints). A transition fires when all its conditions hold and, if it has an
// exit time, once the state's normalised time has reached it.

#include "platform/animation/animator_state_behaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameterInfo {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Bool;
    float Default = 0;  // bools and ints read it as 0/1 and whole numbers
};

// Calls the named operation (with the text) on the animated object's
// components when the state's normalised time passes Time.
struct AnimationEvent {
    float Time = 0;
    std::string Function;
    std::string Parameter;
};

struct AnimatorStateInfo {
    std::string Name;
    float Length = 1;  // seconds at speed 1
    float Speed = 1;
    bool Loop = false;
    std::vector<AnimationEvent> Events;  // in time order
    std::vector<StateBehaviourRegistry::Factory> Behaviours;
};

struct AnimatorCondition {
    int Parameter = 0;  // index into Parameters
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0;
};

struct AnimatorTransition {
    static constexpr int AnyState = -1;
    int From = AnyState;  // index into States
    int To = 0;
    float ExitTime = -1;  // normalised; negative: none
    std::vector<AnimatorCondition> Conditions;
};

class AnimatorController {
public:
    std::string Name;
    std::vector<AnimatorParameterInfo> Parameters;
    std::vector<AnimatorStateInfo> States;
    int DefaultState = 0;
    // Any-state transitions first, then in file order.
    std::vector<AnimatorTransition> Transitions;

    int StateIndex(std::string_view name) const;      // -1 when none
    int ParameterIndex(std::string_view name) const;  // -1 when none

    // Parses a controller; none and an error log when it has no usable
    // state. Smaller faults (an unknown name in a transition) are logged
    // and the offending part left out.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string_view source);
    // A controller through the resources (".json" may be left off), cached
    // there; none and an error log when it is missing or unusable.
    static std::shared_ptr<const AnimatorController> LoadResource(std::string_view path);
};

}  // namespace Engine
