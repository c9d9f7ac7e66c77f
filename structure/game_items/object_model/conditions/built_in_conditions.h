#pragma once
// The conditions the framework evaluates itself, each through its static
// EvaluateCondition. A missing item never meets a condition.
//
//   Score::EvaluateCondition(level, ConditionReference::ComparisonTypeNumber::GreaterThanOrEqual, 100);
//   Selected::EvaluateCondition(level, levels.Selected(), true);

#include "structure/game_items/object_model/conditions/condition_built_in.h"
#include "structure/game_items/object_model/conditions/condition_reference.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions {

using ComparisonTypeNumber = ConditionReference::ComparisonTypeNumber;

// The item's UnlockWithCoins equals boolValue.
class CanUnlockWithCoins : public ConditionBuiltIn {
public:
    using ConditionBuiltIn::EvaluateCondition;
    static bool EvaluateCondition(const GameItem* gameItem, bool boolValue);
};

// The item's UnlockWithCompletion equals boolValue.
class CanUnlockWithCompletion : public ConditionBuiltIn {
public:
    using ConditionBuiltIn::EvaluateCondition;
    static bool EvaluateCondition(const GameItem* gameItem, bool boolValue);
};

// The item's own coins compare to value.
class Coins : public ConditionBuiltIn {
public:
    using ConditionBuiltIn::EvaluateCondition;
    static bool EvaluateCondition(const GameItem* gameItem, ComparisonTypeNumber comparison, int value);
};

// The item's score compares to value.
class Score : public ConditionBuiltIn {
public:
    using ConditionBuiltIn::EvaluateCondition;
    static bool EvaluateCondition(const GameItem* gameItem, ComparisonTypeNumber comparison, int value);
};

// Whether the game manager's player can pay the item's price equals boolValue.
class PlayerHasCoinsToUnlock : public ConditionBuiltIn {
public:
    using ConditionBuiltIn::EvaluateCondition;
    static bool EvaluateCondition(const GameItem* gameItem, bool boolValue);
};

// Whether the two items carry the same number equals boolValue.
class Selected : public ConditionBuiltIn {
public:
    using ConditionBuiltIn::EvaluateCondition;
    static bool EvaluateCondition(const GameItem* gameItem, const GameItem* selectedGameItem, bool boolValue);
};

// The item's IsUnlocked equals boolValue.
class Unlocked : public ConditionBuiltIn {
public:
    using ConditionBuiltIn::EvaluateCondition;
    static bool EvaluateCondition(const GameItem* gameItem, bool boolValue);
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions
