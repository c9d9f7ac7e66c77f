/*
 * Turns a yes/no result into something visible, by swapping one of two objects for the other or by
 * making a button pressable or not. In Button mode TakeButton has to run before ShowCondition,
 * which uses the button stored there and changes nothing on screen without it. ShowCondition
 * remembers the result it last acted on and compares the next one with it.
 */
#include "structure/game_items/components/abstract_classes/game_item_context_conditionally_enable_base.h"

#include "platform/animation/animator.h"
#include "platform/log.h"
#include "presentation/animation/object_model/game_object_to_game_object_animation.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

using Animation::ObjectModel::GameObjectToGameObjectAnimation;

void GameItemContextConditionallyEnableBase::EnableFields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, EnableMode);
    ZS_FIELD(v, ConditionMetGameObject);
    ZS_FIELD(v, ConditionNotMetGameObject);
}

void GameItemContextConditionallyEnableBase::TakeButton(Engine::GameObject& owner) {
    _button = owner.GetComponent<Engine::Button>();
    if (EnableMode == EnableModeType::Button && !_button.Get())
        Engine::Log::Warning("{}: EnableMode is Button but the object has no button; nothing will be switched",
                             owner.Name());
}

void GameItemContextConditionallyEnableBase::ShowCondition(bool met, bool isStart, Engine::GameObject& owner) {
    // The stored result starts as false, so a first result of false would look unchanged; isStart
    // gets it past this test and both objects are set up.
    if (!isStart && met == _isConditionMet) return;
    _isConditionMet = met;
    if (EnableMode == EnableModeType::Button) {
        if (_button.Get()) _button->SetInteractable(met);
        return;
    }
    // The object of the opposite result leaves: with met true, ConditionNotMetGameObject goes out
    // and ConditionMetGameObject comes in.
    Engine::GameObject* from = met ? ConditionNotMetGameObject.Get() : ConditionMetGameObject.Get();
    Engine::GameObject* to = met ? ConditionMetGameObject.Get() : ConditionNotMetGameObject.Get();
    if (isStart)
        GameObjectToGameObjectAnimation::SwapImmediately(from, to);
    else
        GameObjectToGameObjectAnimation::AnimatedSwap(owner.GetComponent<Engine::Animator>(), from, to, false);
}

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
