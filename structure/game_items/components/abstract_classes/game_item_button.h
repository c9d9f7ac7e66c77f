#pragma once
// The button that shows one item in a selection screen: its name, picture,
// lock, high score and price, from the named children "Name", "Sprite",
// "Lock", "HighScore" (with "HighScoreText"), "ValueToUnlock" (with
// "ValueToUnlockAmount") and "Highlight". A click selects an unlocked item
// (and may open a scene), or leads through the coin-unlock windows:
//
//   too few coins  -> "B.Unlock.NotEnoughCoins", nothing taken
//   enough coins   -> confirm (optional) -> unlock window -> pay, unlock, save
//
// An unlock reaches every button of the item through the manager's Unlocked
// notification. The item is unlocked in memory before it is stored and
// before the button shows it; a store that fails to save keeps the change
// and writes it at its next save.

#include "core/preferences/preferences_factory.h"
#include "structure/game_items/components/abstract_classes/game_item_button_base.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class GameItemButton : public GameItemContextBaseRunnable<T>, public GameItemButtonBase {
    using Runnable = GameItemContextBaseRunnable<T>;

public:
    explicit GameItemButton(std::string localisationBase) : GameItemButtonBase(std::move(localisationBase)) {}

    void Fields(Engine::FieldVisitor& v) override {
        Runnable::Fields(v);
        ButtonFields(v);
    }
    void Awake() override {
        Runnable::Awake();
        FindParts(this->GetGameObject(), [this] { OnClick(); });
    }
    void Start() override {
        Runnable::Start();
        SetupDisplay();
        ObjectModel::GameItem* item = this->GameItem();
        if (item && item->IsUnlocked() && !item->IsUnlockedAnimationShown()) Unlock();
        if (auto* manager = this->GetGameItemManager()) {
            _manager = manager;
            manager->Unlocked.Add(this, &GameItemButton::UnlockIfGameItemMatches);
            manager->SelectedChanged.Add(this, &GameItemButton::SelectionMoved);
        }
        ListenToMessages();
    }
    void OnDestroy() override {
        if (_manager && this->GetGameItemManager()) {
            _manager->Unlocked.Remove(this, &GameItemButton::UnlockIfGameItemMatches);
            _manager->SelectedChanged.Remove(this, &GameItemButton::SelectionMoved);
        }
        _manager = nullptr;
        StopListening();
        Runnable::OnDestroy();
    }

    void RunMethod(bool /*isStart*/) override { SetupDisplay(); }
    void SetupDisplay() override { ShowItem(this->GameItem(), SelectedNumber()); }

    void OnClick() {
        ObjectModel::GameItem* item = this->GameItem();
        if (!item) return;
        if (item->IsUnlocked())
            ClickUnlocked();
        else
            ClickLocked();
    }
    virtual void ClickUnlocked() {
        Select();
        LoadSceneFor(*this->GameItem());
    }
    virtual void ClickLocked() {
        if (SelectionMode == SelectionModeType::Select) Select();
        OfferUnlock();
    }
    // The unlock of one item, whichever button started it.
    void UnlockIfGameItemMatches(T* item) {
        if (item && this->GameItem() && item->Number() == this->GameItem()->Number()) Unlock();
    }

protected:
    // The price is stored before the unlock is announced, and both are saved
    // together, so a stop in between never leaves an unlock unpaid.
    void ProcessUnlock() override {
        PayFor(this->GameItem());
        if (auto* manager = this->GetGameItemManager())
            if (auto* item = this->template GetGameItem<T>()) manager->Unlocked(item);
        Preferences::PreferencesFactory::Save();
    }
    void Unlock() override {
        MarkUnlocked(this->GameItem());
        PlayUnlock();
    }
    ObjectModel::GameItem* ButtonItem() override { return this->GameItem(); }
    int SelectedNumber() override {
        auto* manager = this->GetGameItemManager();
        return manager && manager->Selected() ? manager->Selected()->Number() : 0;
    }

private:
    void Select() {
        if (auto* manager = this->GetGameItemManager()) manager->SetSelected(this->template GetGameItem<T>());
        SaveAndPlayClick();
    }
    void SelectionMoved(T* /*oldItem*/, T* /*item*/) { SetupDisplay(); }

    typename Runnable::Manager* _manager = nullptr;
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
