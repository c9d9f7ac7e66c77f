#pragma once
// Animator-state behaviours that set float parameters: a random index on
// entering a state (to pick one of several idle or death clips), and a
// value on entering and another on leaving.

#include "platform/animation/animator_state_behaviour.h"

#include <string>

class RandomAnim : public Engine::AnimatorStateBehaviour {
    ZS_STATE_BEHAVIOUR(RandomAnim)
public:
    std::string IndexName;
    int Range = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void OnStateEnter(Engine::Animator& animator) override;
};

class SetParameter : public Engine::AnimatorStateBehaviour {
    ZS_STATE_BEHAVIOUR(SetParameter)
public:
    std::string Parametername;
    float EnterValue = 0;
    float ExitValue = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void OnStateEnter(Engine::Animator& animator) override;
    void OnStateExit(Engine::Animator& animator) override;
};
