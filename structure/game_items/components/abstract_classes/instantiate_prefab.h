#pragma once
// Places one copy of the model of the kind's item selected when the
// component was made (an in-game body for the chosen character), at the
// moment its Run setting names.

#include "core/game_objects/components/abstract_classes/run_on_state.h"
#include "structure/game_items/components/abstract_classes/item_prefab_placement.h"
#include "structure/game_items/object_model/game_item_manager.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class InstantiatePrefab : public GameObjects::Components::AbstractClasses::RunOnState {
    using RunOnState = GameObjects::Components::AbstractClasses::RunOnState;

public:
    using Manager = ObjectModel::GameItemManager<T, ObjectModel::GameItem>;

    InstantiatePrefab() { Prefab.PrefabType = ItemPrefabPlacement::PrefabTypeValue::InGame; }

    ItemPrefabPlacement Prefab;
    T* CurrentItem = nullptr;

    void Fields(Engine::FieldVisitor& v) override {
        RunOnState::Fields(v);
        Prefab.Fields(v);
    }
    void Awake() override {
        CurrentItem = GetCurrentItem();
        RunOnState::Awake();
    }
    void RunMethod() override {
        if (CurrentItem) Prefab.Instantiate(*CurrentItem, GetGameObject());
    }

    // The kind's collection, or none.
    virtual Manager* GetGameItemManager() = 0;
    // The kind's selected item, or none.
    virtual T* GetCurrentItem() {
        Manager* manager = GetGameItemManager();
        return manager ? manager->Selected() : nullptr;
    }
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
