/*
 * Writes float parameters to the animator as it enters or leaves a state, so transitions and
 * blends can read them; neither behaviour keeps anything between calls.
 */
#include "combat/scenery/animator_parameters.h"

#include "platform/animation.h"
#include "platform/engine/random.h"

#include <algorithm>

ZS_REGISTER_STATE_BEHAVIOUR(RandomAnim);
ZS_REGISTER_STATE_BEHAVIOUR(SetParameter);

void RandomAnim::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, IndexName);
    ZS_FIELD(v, Range);
}

// The index is a whole number stored as a float: with Range 3 it is 0, 1 or 2.
void RandomAnim::OnStateEnter(Engine::Animator& animator) {
    // A range below 1 has only index 0.
    animator.SetFloat(IndexName, static_cast<float>(Engine::Random::Range(0, std::max(Range, 1))));
}

void SetParameter::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Parametername);
    ZS_FIELD(v, EnterValue);
    ZS_FIELD(v, ExitValue);
}

void SetParameter::OnStateEnter(Engine::Animator& animator) { animator.SetFloat(Parametername, EnterValue); }

void SetParameter::OnStateExit(Engine::Animator& animator) { animator.SetFloat(Parametername, ExitValue); }
