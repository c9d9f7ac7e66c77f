#pragma once
// An item-bound display that shows whether a condition on its item holds:
// one of two objects (swapped with the swap animation after the first
// update), or a button that can be pressed only while it holds.
//
//   class EnableIfCheap : public GameItemContextConditionallyEnable<Level> {
//       bool IsConditionMet(Level* level) override { return level && level->ValueToUnlock() < 50; }
//   };
//
// Subclasses choose what makes them evaluate again: the selection
// (FollowSelection) or unlocks (FollowUnlocks), both the kind's collection
// notifications, or bus messages of their own.

#include "structure/game_items/components/abstract_classes/game_item_context_base_runnable.h"
#include "structure/game_items/components/abstract_classes/game_item_context_conditionally_enable_base.h"
#include "structure/game_items/object_model/game_item.h"

#include <optional>

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class GameItemContextConditionallyEnable : public GameItemContextBaseRunnable<T>,
                                           public GameItemContextConditionallyEnableBase {
    using Runnable = GameItemContextBaseRunnable<T>;
    using Self = GameItemContextConditionallyEnable;

public:
    using typename Runnable::Manager;

    void Fields(Engine::FieldVisitor& v) override {
        Runnable::Fields(v);
        EnableFields(v);
    }
    void Awake() override {
        TakeButton(this->GetGameObject());
        Runnable::Awake();
    }
    void OnDestroy() override {
        if (this->GetGameItemManager()) {
            if (_selectionFollowed) _selectionFollowed->SelectedChanged.Remove(this, &Self::FollowedSelectionChanged);
            if (_unlocksFollowed) _unlocksFollowed->Unlocked.Remove(this, &Self::Unlocked);
        }
        _selectionFollowed = _unlocksFollowed = nullptr;
        Runnable::OnDestroy();
    }

    void RunMethod(bool isStart) override {
        ShowCondition(IsConditionMet(this->template GetGameItem<T>()), isStart, this->GetGameObject());
    }
    virtual bool IsConditionMet(T* gameItem) = 0;

    // The collection's unlock notification: an unlock of this item shows again.
    void Unlocked(T* gameItem) {
        const ObjectModel::GameItem* item = this->GameItem();
        if (!gameItem || !item || gameItem->Number() != item->Number()) return;
        _announcedUnlock = item->Number();
        RunMethod(false);
    }

protected:
    // Evaluates again on every change of the selection, also when the
    // context names a fixed item (the base follows it only for a context
    // that follows the selection).
    void FollowSelection() {
        using Mode = ObjectModel::GameItemContext::ContextModeType;
        if (this->Context().GetReferencedContextMode() == Mode::Selected) return;
        _selectionFollowed = this->GetGameItemManager();
        if (_selectionFollowed) _selectionFollowed->SelectedChanged.Add(this, &Self::FollowedSelectionChanged);
    }
    void FollowUnlocks() {
        _unlocksFollowed = this->GetGameItemManager();
        if (_unlocksFollowed) _unlocksFollowed->Unlocked.Add(this, &Self::Unlocked);
    }
    // The item's unlock state, counting an announced unlock: the
    // announcement may reach this display before the item's buttons have
    // marked the item.
    bool IsItemUnlocked(const ObjectModel::GameItem* item) const {
        return item && (item->IsUnlocked() || _announcedUnlock == item->Number());
    }

private:
    void FollowedSelectionChanged(T* /*oldItem*/, T* /*item*/) { RunMethod(false); }

    Manager* _selectionFollowed = nullptr;
    Manager* _unlocksFollowed = nullptr;
    std::optional<int> _announcedUnlock;
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
