/*
 * Answers simple yes or no questions about an item's flags, numbers, price and selection, and
 * registers each kind under a name at program start. The static functions do the work and keep no
 * state. Each tests its pointers first, so a missing item gives false whichever boolValue is asked
 * for.
 */
#include "structure/game_items/object_model/conditions/built_in_conditions.h"

#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions {

// These strings are what an asset writes in "Type", so changing one stops existing assets from
// loading.
static const ConditionRegistration<CanUnlockWithCoins> kCanUnlockWithCoins{"CanUnlockWithCoins"};
static const ConditionRegistration<CanUnlockWithCompletion> kCanUnlockWithCompletion{"CanUnlockWithCompletion"};
static const ConditionRegistration<Coins> kCoins{"Coins"};
static const ConditionRegistration<Score> kScore{"Score"};
static const ConditionRegistration<PlayerHasCoinsToUnlock> kPlayerHasCoinsToUnlock{"PlayerHasCoinsToUnlock"};
static const ConditionRegistration<Selected> kSelected{"Selected"};
static const ConditionRegistration<Unlocked> kUnlocked{"Unlocked"};

bool CanUnlockWithCoins::EvaluateCondition(const GameItem* gameItem, bool boolValue) {
    // The comparison binds tighter than &&, so a null item is false even when boolValue is false,
    // not "can't be unlocked, as asked".
    return gameItem && gameItem->UnlockWithCoins() == boolValue;
}

bool CanUnlockWithCompletion::EvaluateCondition(const GameItem* gameItem, bool boolValue) {
    return gameItem && gameItem->UnlockWithCompletion() == boolValue;
}

bool Coins::EvaluateCondition(const GameItem* gameItem, ComparisonTypeNumber comparison, int value) {
    // The item's number is the left operand: 120 coins with GreaterThan and 100 is true.
    return gameItem && ConditionReference::EvaluateNumber(gameItem->Coins(), comparison, value);
}

bool Score::EvaluateCondition(const GameItem* gameItem, ComparisonTypeNumber comparison, int value) {
    return gameItem && ConditionReference::EvaluateNumber(gameItem->Score(), comparison, value);
}

// Without a game manager there is no player, and so no wallet to ask.
bool PlayerHasCoinsToUnlock::EvaluateCondition(const GameItem* gameItem, bool boolValue) {
    const GameItem* player = GameManager::IsActive() ? GameManager::Instance()->Player() : nullptr;
    // Affording the price is worked out first, then compared with boolValue. With 50 coins and a
    // price of 50 the player can pay, so true is met and false is not; without a player neither
    // is.
    return gameItem && player && (player->Coins() >= gameItem->ValueToUnlock()) == boolValue;
}

// Numbers, not objects: a copy of the selected item counts as selected.
bool Selected::EvaluateCondition(const GameItem* gameItem, const GameItem* selectedGameItem, bool boolValue) {
    return gameItem && selectedGameItem && (gameItem->Number() == selectedGameItem->Number()) == boolValue;
}

bool Unlocked::EvaluateCondition(const GameItem* gameItem, bool boolValue) {
    return gameItem && gameItem->IsUnlocked() == boolValue;
}

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel::Conditions
