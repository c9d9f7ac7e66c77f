#include "structure/game_items/object_model/conditions/condition_built_in.h"

#include "platform/log.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions {

// Reported, not thrown: a display component asking the wrong way should
// not take the frame down with it.
bool ConditionBuiltIn::EvaluateCondition(GameItem*) {
    if (!_errorShown) {
        _errorShown = true;
        Engine::Log::Error(
            "EvaluateCondition is not implemented for built in types and should be removed. Call the static method "
            "instead");
    }
    return false;
}

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions
