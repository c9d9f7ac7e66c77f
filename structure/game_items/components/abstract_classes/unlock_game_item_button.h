#pragma once
// A button that spends coins on an item: a random one (RandomAll may land
// on an item the player has; RandomLocked only on locked ones), the next
// locked one, or the item of its context. It can be pressed only while
// there is something to buy for the player's coins. A draw with nothing to
// buy (for the item of its context: owned, or dearer than the coins) says so
// and takes nothing; a draw that lands on an owned item costs
// its price and counts as failed, and after MaxFailedUnlocks failed draws in
// a row only locked items are drawn. A new item is announced through the
// manager's Unlocked notification (its item buttons unlock and save it; with
// none on the screen the button unlocks it, for a button to play later) and
// recorded as the analytics event "<kind>.Unlock".

#include "structure/game_items/components/abstract_classes/game_item_context_base_runnable.h"
#include "structure/game_items/components/abstract_classes/unlock_game_item_button_base.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class UnlockGameItemButton : public GameItemContextBaseRunnable<T>, public UnlockGameItemButtonBase {
    using Runnable = GameItemContextBaseRunnable<T>;

public:
    explicit UnlockGameItemButton(std::string localisationBase)
        : UnlockGameItemButtonBase(std::move(localisationBase)) {}

    void Fields(Engine::FieldVisitor& v) override {
        Runnable::Fields(v);
        ButtonFields(v);
    }
    void Awake() override {
        if (auto mode = ContextModeFor(UnlockMode)) this->Context().SetContextMode(*mode);
        Runnable::Awake();
        TakeParts(this->GetGameObject());
    }
    void Update() override {
        auto* manager = this->GetGameItemManager();
        if (!manager) return;
        const int coins = PlayerCoins();
        const auto mode = ConvertToGameItemManagerUnlockMode(UnlockMode);
        bool available = false;
        if (!DisableIfCanNotUnlock)
            available = manager->HasMoreLockedCoinUnlockableItems();
        else if (mode == ObjectModel::IBaseGameItemManager::UnlockModeType::GameItem)
            available = this->GameItem() && coins >= this->GameItem()->ValueToUnlock() && !this->GameItem()->IsUnlocked();
        else
            available = manager->CanTryCoinUnlocking(mode, coins);
        ShowAvailable(available);
    }
    void RunMethod(bool /*isStart*/) override {}

    // The click: draws the item and leads through the windows.
    void Unlock() {
        auto* manager = this->GetGameItemManager();
        if (!manager) return;
        const auto mode = ConvertToGameItemManagerUnlockMode(UnlockMode);
        T* candidate = mode == ObjectModel::IBaseGameItemManager::UnlockModeType::GameItem
                           ? Buyable(this->template GetGameItem<T>())
                           : manager->GetItemToTryCoinUnlocking(mode, PlayerCoins(), FailedUnlockAttempts(),
                                                                MaxFailedUnlocks);
        Drawn(candidate);
    }

protected:
    // The item of the context when the player can buy it: one already owned
    // or dearer than the coins would be paid for and not had (the button may
    // still be pressed when DisableIfCanNotUnlock is off).
    static T* Buyable(T* item) {
        return item && !item->IsUnlocked() && PlayerCoins() >= item->ValueToUnlock() ? item : nullptr;
    }
    void AnnounceUnlock(ObjectModel::GameItem& item) override {
        if (auto* manager = this->GetGameItemManager()) manager->Unlocked(static_cast<T*>(&item));
    }
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
