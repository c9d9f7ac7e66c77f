/*
 * Compares two whole numbers by a chosen operator, and lists the settings of a condition entry
 * under the names they are stored by. The numeric built-in conditions rely on the same comparison.
 */
#include "structure/game_items/object_model/conditions/condition_reference.h"

#include "platform/log.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions {

bool ConditionReference::EvaluateNumber(int referenceNumber, ComparisonTypeNumber comparison, int value) {
    switch (comparison) {
        case ComparisonTypeNumber::LessThan: return referenceNumber < value;
        case ComparisonTypeNumber::LessThanOrEqual: return referenceNumber <= value;
        case ComparisonTypeNumber::Equal: return referenceNumber == value;
        case ComparisonTypeNumber::GreaterThanOrEqual: return referenceNumber >= value;
        case ComparisonTypeNumber::GreaterThan: return referenceNumber > value;
        case ComparisonTypeNumber::NotEqual: return referenceNumber != value;
    }
    // An enum can hold a number without an enumerator, such as 6 cast from configuration. The
    // switch has no default, which lets compilers warn when a new enumerator is left out.
    Engine::Log::Error(
        "ConditionReference.EvaluateNumber: comparison {} is out of range (0 to 5); the condition is false",
        static_cast<int>(comparison));
    return false;
}

// Renaming one of these strings cuts off configuration already written with it.
void ConditionReference::Fields(Engine::FieldVisitor& v) {
    Engine::VisitField(v, "Identifier", _identifier);
    Engine::VisitField(v, "BoolValue", _boolValue);
    Engine::VisitField(v, "IntValue", _intValue);
    Engine::VisitField(v, "Comparison", _comparison);
    VisitAsset(v, "Condition");
}

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions
