#pragma once
// Shows its item's model: a copy of the item's template, made the first
// time the item is shown and kept for the life of the display, so switching
// back to an item shows its first copy again. After the first update the
// copies are swapped with the swap animation.

#include "presentation/animation/object_model/game_object_to_game_object_animation.h"
#include "platform/animation/animator.h"
#include "structure/game_items/components/abstract_classes/game_item_context_base_runnable.h"
#include "structure/game_items/components/abstract_classes/item_prefab_placement.h"

#include <map>

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class ShowPrefab : public GameItemContextBaseRunnable<T> {
    using Runnable = GameItemContextBaseRunnable<T>;
    using Swap = Animation::ObjectModel::GameObjectToGameObjectAnimation;

public:
    ItemPrefabPlacement Prefab;

    void Fields(Engine::FieldVisitor& v) override {
        Runnable::Fields(v);
        Prefab.Fields(v);
    }

    void RunMethod(bool isStart) override {
        const ObjectModel::GameItem* item = this->GameItem();
        if (!item) return;
        Engine::GameObject* instance = CachedInstance(*item);
        if (instance == _selectedPrefabInstance.Get()) return;
        if (isStart)
            Swap::SwapImmediately(_selectedPrefabInstance.Get(), instance);
        else
            Swap::AnimatedSwap(this->template GetComponent<Engine::Animator>(), _selectedPrefabInstance.Get(), instance,
                               false);
        _selectedPrefabInstance = instance;
    }

    // The copy shown now, or none.
    Engine::GameObject* SelectedPrefabInstance() const { return _selectedPrefabInstance.Get(); }

private:
    // The item's copy, made (hidden) on first use; a copy destroyed by
    // others is made again.
    Engine::GameObject* CachedInstance(const ObjectModel::GameItem& item) {
        Engine::Ref<Engine::GameObject>& cached = _cachedPrefabInstances[item.Number()];
        if (cached.Get()) return cached.Get();
        Engine::GameObject* created = Prefab.Instantiate(item, this->GetGameObject());
        if (created) created->SetActive(false);
        cached = created;
        return created;
    }

    std::map<int, Engine::Ref<Engine::GameObject>> _cachedPrefabInstances;
    Engine::Ref<Engine::GameObject> _selectedPrefabInstance;
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
