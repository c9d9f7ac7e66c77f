/*
 * Each component here writes one animator parameter. The integer form finds the animator on its
 * own object during Awake, while the bool and trigger forms use the Animator reference set on them
 * and leave the timing to their RunOnce base.
 */
#include "presentation/animation/components/animator_setters.h"

#include "platform/animation/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"

namespace Keelwork::Animation::Components {

ZS_REGISTER_COMPONENT(SetAnimatorStartValues);
ZS_REGISTER_COMPONENT(SetBoolOnce);
ZS_REGISTER_COMPONENT(SetTriggerOnce);

void SetAnimatorStartValues::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, IntValueNames);
    ZS_FIELD(v, IntValueValues);
}

void SetAnimatorStartValues::Awake() {
    auto* animator = GetComponent<Engine::Animator>();
    // Both lists need an entry before front() may be called on them; one name with no values logs
    // the warning and sets nothing.
    if (!animator || IntValueNames.empty() || IntValueValues.empty()) {
        Engine::Log::Warning("SetAnimatorStartValues on '{}' needs an Animator and a name with a value", Name());
        return;
    }
    animator->SetInteger(IntValueNames.front(), IntValueValues.front());
}

void SetBoolOnce::Fields(Engine::FieldVisitor& v) {
    RunOnce::Fields(v);
    ZS_FIELD(v, Animator);
    ZS_FIELD(v, Name);
    ZS_FIELD(v, Value);
}

void SetBoolOnce::RunOnceMethod() {
    // With no Animator set this does nothing and logs nothing, unlike SetAnimatorStartValues.
    if (Animator) Animator->SetBool(Name, Value);
}

void SetTriggerOnce::Fields(Engine::FieldVisitor& v) {
    RunOnce::Fields(v);
    ZS_FIELD(v, Animator);
    ZS_FIELD(v, Trigger);
}

void SetTriggerOnce::RunOnceMethod() {
    if (Animator) Animator->SetTrigger(Trigger);
}

}  // namespace Keelwork::Animation::Components
