#pragma once
// What every conditional display shares whatever its item kind: the two
// ways of showing a condition (one of two objects, or a button that can or
// cannot be pressed) and the memory of the last result, so that objects
// and button change only when the result does.

#include "platform/engine/fields.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

class GameItemContextConditionallyEnableBase {
public:
    enum class EnableModeType { GameObject = 0, Button = 1 };

    EnableModeType EnableMode = EnableModeType::GameObject;
    Engine::Ref<Engine::GameObject> ConditionMetGameObject;
    Engine::Ref<Engine::GameObject> ConditionNotMetGameObject;

    // The last result shown.
    bool IsConditionMetShown() const { return _isConditionMet; }

protected:
    void EnableFields(Engine::FieldVisitor& v);
    // Takes the button on `owner`; Button mode without one is reported.
    void TakeButton(Engine::GameObject& owner);
    // Shows `met`: always on the first update (`isStart`, without animation),
    // afterwards only when it differs from what is shown.
    void ShowCondition(bool met, bool isStart, Engine::GameObject& owner);

private:
    Engine::Ref<Engine::Button> _button;
    bool _isConditionMet = false;
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
