#pragma once
// One entry of a component's condition list: which condition (an identifier
// the list's owner defines), the values to test against and, for authored
// conditions, the condition asset.
//
//   {"Identifier": 4, "Comparison": 3, "IntValue": 100}   // Score >= 100
//   {"Identifier": 7, "Condition": "Conditions/LevelIsWon"}

#include "core/helper/configuration_asset_reference.h"
#include "structure/game_items/object_model/conditions/condition.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions {

class ConditionReference : public Helper::ConfigurationAssetReference<Condition> {
public:
    enum class ComparisonTypeNumber {
        LessThan = 0,
        LessThanOrEqual = 1,
        Equal = 2,
        GreaterThanOrEqual = 3,
        GreaterThan = 4,
        NotEqual = 5
    };

    int Identifier() const { return _identifier; }
    void SetIdentifier(int identifier) { _identifier = identifier; }
    bool BoolValue() const { return _boolValue; }
    void SetBoolValue(bool value) { _boolValue = value; }
    int IntValue() const { return _intValue; }
    void SetIntValue(int value) { _intValue = value; }
    ComparisonTypeNumber Comparison() const { return _comparison; }
    void SetComparison(ComparisonTypeNumber comparison) { _comparison = comparison; }

    // referenceNumber <comparison> value. A comparison outside the six is a
    // configuration error: logged, and the answer is false.
    static bool EvaluateNumber(int referenceNumber, ComparisonTypeNumber comparison, int value);

    void Fields(Engine::FieldVisitor& v);

private:
    int _identifier = 0;
    bool _boolValue = false;
    int _intValue = 0;
    ComparisonTypeNumber _comparison = ComparisonTypeNumber::LessThan;
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions
