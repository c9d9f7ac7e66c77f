#pragma once
// Shows whether every entry of a condition list holds for its item (an
// empty list holds). Entries name a built-in test by ConditionTypes, or
// Custom for a condition asset:
//
//   "ConditionReferences": [{"Identifier": 6, "BoolValue": true},              // unlocked
//                           {"Identifier": 3, "BoolValue": true}]              // and affordable
//
// It evaluates again only when something an entry reads may have changed:
// the bus messages of coins and score for those entries, a custom
// condition's own trigger messages, and the collection's selection and
// unlock notifications. An identifier outside the table, and a Custom entry
// without an asset, is skipped.

#include "core/messaging/listener.h"
#include "structure/game_items/components/abstract_classes/game_item_context_conditionally_enable.h"
#include "structure/game_items/object_model/conditions/built_in_conditions.h"
#include "structure/game_items/object_model/conditions/condition_reference.h"
#include "structure/game_manager/game_manager.h"

#include <string>
#include <string_view>
#include <vector>

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

// What an entry's Identifier names.
enum class GameItemConditionType {
    CanUnlockWithCoins = 0,
    CanUnlockWithCompletion = 1,
    Coins = 2,
    PlayerHasCoinsToUnlock = 3,
    Score = 4,
    Selected = 5,
    Unlocked = 6,
    Custom = 7
};

// The list's messages: those after which an entry may answer differently.
std::vector<std::string> ConditionTriggerMessages(const std::vector<ObjectModel::Conditions::ConditionReference>& entries);

template <class T>
class EnableBasedUponGameItem : public GameItemContextConditionallyEnable<T> {
    using Base = GameItemContextConditionallyEnable<T>;

public:
    using ConditionTypes = GameItemConditionType;

    std::vector<ObjectModel::Conditions::ConditionReference> ConditionReferences;
    // Filled when first updated.
    std::vector<std::string> ListeningMessageTypes;

    void Fields(Engine::FieldVisitor& v) override {
        Base::Fields(v);
        ZS_FIELD(v, ConditionReferences);
    }
    void Start() override {
        ListeningMessageTypes = ConditionTriggerMessages(ConditionReferences);
        for (const std::string& type : ListeningMessageTypes) GameManager::SafeAddListener(type, Listener());
        this->FollowSelection();
        this->FollowUnlocks();
        Base::Start();
    }
    void OnDestroy() override {
        for (const std::string& type : ListeningMessageTypes) GameManager::SafeRemoveListener(type, Listener());
        ListeningMessageTypes.clear();
        Base::OnDestroy();
    }

    bool EvaluateConditionChanges(Messaging::BaseMessage& /*message*/) {
        this->RunMethod(false);
        return true;
    }

    bool IsConditionMet(T* gameItem) override {
        for (const auto& entry : ConditionReferences)
            if (!IsEntryMet(entry, gameItem)) return false;
        return true;
    }

private:
    Messaging::Listener Listener() { return Messaging::Listener::Of<&EnableBasedUponGameItem::EvaluateConditionChanges>(this); }

    // A skipped entry counts as met, so it leaves the AND alone.
    bool IsEntryMet(const ObjectModel::Conditions::ConditionReference& entry, T* item) {
        namespace C = ObjectModel::Conditions;
        switch (static_cast<ConditionTypes>(entry.Identifier())) {
            case ConditionTypes::CanUnlockWithCoins: return C::CanUnlockWithCoins::EvaluateCondition(item, entry.BoolValue());
            case ConditionTypes::CanUnlockWithCompletion:
                return C::CanUnlockWithCompletion::EvaluateCondition(item, entry.BoolValue());
            case ConditionTypes::Coins: return C::Coins::EvaluateCondition(item, entry.Comparison(), entry.IntValue());
            case ConditionTypes::PlayerHasCoinsToUnlock:
                return C::PlayerHasCoinsToUnlock::EvaluateCondition(item, entry.BoolValue());
            case ConditionTypes::Score: return C::Score::EvaluateCondition(item, entry.Comparison(), entry.IntValue());
            case ConditionTypes::Selected: {
                auto* manager = this->GetGameItemManager();
                return C::Selected::EvaluateCondition(item, manager ? manager->Selected() : nullptr, entry.BoolValue());
            }
            case ConditionTypes::Unlocked: return item && this->IsItemUnlocked(item) == entry.BoolValue();
            case ConditionTypes::Custom: return !entry.IsAssetUsed() || entry.Asset()->EvaluateCondition(item);
        }
        return true;
    }
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
