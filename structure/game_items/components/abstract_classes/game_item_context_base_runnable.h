#pragma once
// An item-bound component that runs its action once when first updated and
// again whenever the selection changes while its context follows the
// selection (directly or through references).
//
//   class ShowLevelName : public GameItemContextBaseRunnable<Level> {
//       Manager* GetGameItemManager() override { ... }
//       void RunMethod(bool isStart) override { ... GetGameItem<Level>() ... }
//   };

#include "structure/game_items/components/abstract_classes/game_item_context_base.h"
#include "structure/game_items/object_model/game_item_manager.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class GameItemContextBaseRunnable : public GameItemContextBase {
public:
    using Manager = ObjectModel::GameItemManager<T, ObjectModel::GameItem>;

    void Start() override {
        if (Context().GetReferencedContextMode() == ObjectModel::GameItemContext::ContextModeType::Selected) {
            _subscribed = GetGameItemManager();
            if (_subscribed) _subscribed->SelectedChanged.Add(this, &GameItemContextBaseRunnable::SelectedChanged);
        }
        RunMethod(true);
    }

    // Leaves the collection it joined, even if the context or the collection
    // in use changed since. A collection lives as long as its owner; with the
    // owner gone (no manager to be had) there is nothing left to leave.
    void OnDestroy() override {
        if (_subscribed && GetGameItemManager())
            _subscribed->SelectedChanged.Remove(this, &GameItemContextBaseRunnable::SelectedChanged);
        _subscribed = nullptr;
    }

    // The kind's collection, or none.
    virtual Manager* GetGameItemManager() = 0;
    virtual void SelectedChanged(T* /*oldItem*/, T* /*item*/) { RunMethod(false); }
    // The component's action: `isStart` on the first update.
    virtual void RunMethod(bool isStart) = 0;

    ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override { return GetGameItemManager(); }

private:
    Manager* _subscribed = nullptr;
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
