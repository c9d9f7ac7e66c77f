#pragma once
// Shows whether its item is the kind's selected one, following every change
// of the selection. Its context names an item by number unless the scene
// file says otherwise.

#include "structure/game_items/components/abstract_classes/game_item_context_conditionally_enable.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class EnableBasedUponSelected : public GameItemContextConditionallyEnable<T> {
    using Base = GameItemContextConditionallyEnable<T>;

public:
    EnableBasedUponSelected() { this->Context().SetContextMode(ObjectModel::GameItemContext::ContextModeType::ByNumber); }

    void Start() override {
        this->FollowSelection();
        Base::Start();
    }

    bool IsConditionMet(T* gameItem) override {
        auto* manager = this->GetGameItemManager();
        const T* selected = manager ? manager->Selected() : nullptr;
        return gameItem && selected && gameItem->Number() == selected->Number();
    }
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
