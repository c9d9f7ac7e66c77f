#pragma once
// Shows whether its item is unlocked, and switches when the kind's
// collection announces the unlock of that item (unlocks of others pass).

#include "structure/game_items/components/abstract_classes/game_item_context_conditionally_enable.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class EnableBasedUponUnlocked : public GameItemContextConditionallyEnable<T> {
    using Base = GameItemContextConditionallyEnable<T>;

public:
    void Start() override {
        this->FollowUnlocks();
        Base::Start();
    }

    bool IsConditionMet(T* gameItem) override { return this->IsItemUnlocked(gameItem); }
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
