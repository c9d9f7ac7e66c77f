/*
 * Registers a sample condition that has one setting and answers false for any item.
 */
#include "structure/game_items/object_model/conditions/custom_condition_example.h"

#include "structure/game_items/object_model/configuration_reader.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions {

static const ConditionRegistration<CustomConditionExample> kCustomConditionExample{"CustomConditionExample"};

bool CustomConditionExample::EvaluateCondition(GameItem*) {
    // Set on each evaluation without logging, so ErrorShown tells whether the condition was ever
    // asked.
    _errorShown = true;
    return false;
}

bool CustomConditionExample::CanProcessGameItem(GameItem*) { return true; }

// An asset without the field leaves the value at 0.
void CustomConditionExample::ReadConfiguration(ConfigurationReader& reader) { reader.Read("CustomValue", CustomValue); }

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions
