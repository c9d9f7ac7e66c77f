#pragma once
// The numbered items of one kind: made in code (LoadAutomatic) or from their
// configuration assets (Load), one of them selected and the selection kept
// in the preference store, found by number and by neighbourhood, and asked
// the coin-unlock questions of the unlock buttons.
//
//   for (Level* level : levels) ...         // EnumeratorCurrent follows the loop
//   levels.SetSelected(4);                  // SelectedChanged, LevelChangedMessage, P0.SelectedLevel = 4
//   levels.ExtraCoinsNeededToUnlock(player->Coins());

#include "core/preferences/preferences_factory.h"
#include "structure/game_items/object_model/game_item.h"
#include "structure/game_items/object_model/game_item_manager_support.h"
#include "structure/game_items/object_model/i_base_game_item_manager.h"
#include "structure/game_items/object_model/item_event.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Keelwork::GameStructure::GameItems::ObjectModel {

template <class TItem, class TParent = GameItem>
class GameItemManager : public IBaseGameItemManager {
public:
    using ItemUnlockModeType = GameItem::UnlockModeType;

    // Unlock rule of the collection, kept for callers.
    ItemUnlockModeType UnlockMode = ItemUnlockModeType::Custom;
    const std::string TypeNameFull{TItem::ClassNameFull};
    const std::string TypeName{TItem::ClassName};
    // Announced by whoever grants an item (a reward); buttons showing the
    // item answer it. The collection itself never calls it.
    ItemEvent<TItem*> Unlocked;
    // (old, new), when the selection changes after loading.
    ItemEvent<TItem*, TItem*> SelectedChanged;

    explicit GameItemManager(TParent* parent = nullptr)
        : _baseKey(parent ? static_cast<GameItem*>(parent)->FullKey("") : std::string()),
          _holdsPlayers(TItem::ClassName == "Player"),
          _parent(parent) {}
    GameItemManager(const GameItemManager&) = delete;
    GameItemManager& operator=(const GameItemManager&) = delete;

    const std::vector<std::unique_ptr<TItem>>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    TParent* Parent() const { return _parent; }
    bool IsLoaded() const { return _isLoaded; }

    // ---- making the items ----

    // Items startNumber to lastNumber made in code, named by their
    // localisation keys; the first one is opened when it is not.
    void LoadAutomatic(int startNumber, int lastNumber, int valueToUnlock, bool unlockWithCompletion,
                       bool unlockWithCoins) {
        BeginLoading();
        if (ManagerSupport::CheckRange(TypeName, startNumber, lastNumber))
            for (int number = startNumber; number <= lastNumber; ++number)
                _items.push_back(MakeInCode(number, valueToUnlock, unlockWithCompletion, unlockWithCoins));
        SetupSelectedItem();
        if (!_items.empty() && !_items.front()->IsUnlocked()) {
            TItem& first = *_items.front();
            first.SetIsUnlocked(true);
            first.SetIsUnlockedAnimationShown(true);
            first.SetStartUnlocked(true);
            first.UpdatePlayerPrefs();
        }
        _isLoaded = true;
    }

    // Items startNumber to lastNumber from their configuration assets
    // ("Level\Level_3"); a missing or malformed asset gives an item made in
    // code that costs 10 coins. The assets' own prices and unlock rules hold.
    void Load(int startNumber, int lastNumber, int valueToUnlock = -1, bool loadFromResources = false) {
        ManagerSupport::WarnObsoleteLoadArguments(valueToUnlock, loadFromResources);
        BeginLoading();
        if (ManagerSupport::CheckRange(TypeName, startNumber, lastNumber))
            for (int number = startNumber; number <= lastNumber; ++number) _items.push_back(MakeFromAsset(number));
        SetupSelectedItem();
        _isLoaded = true;
    }

    // ---- selection ----

    TItem* Selected() const { return _selected; }
    // Once loaded, a change of number calls SelectedChanged, queues the
    // kind's message and stores the number (not saved). None is ignored.
    void SetSelected(TItem* item) {
        if (!item) return;
        TItem* old = std::exchange(_selected, item);
        if (!_isLoaded || (old && old->Number() == item->Number())) return;
        SelectedChanged(old, item);
        OnSelectedChanged(item, old);
        StoreSelection(item->Number());
    }
    // An unknown number changes nothing.
    void SetSelected(int number) { SetSelected(GetItem(number)); }
    void SelectNext() { SetSelected(GetNextItem()); }
    void SelectPrevious() { SetSelected(GetPreviousItem()); }

    // ---- finding ----

    int GetItemIndex(int number) const {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i] && _items[i]->Number() == number) return static_cast<int>(i);
        return -1;
    }
    TItem* GetItem(int number) const { return At(GetItemIndex(number)); }
    // After (or before) the selected item, the given one, or the one with
    // that number; none at the end or when not found.
    TItem* GetNextItem() const { return _selected ? GetNextItem(_selected->Number()) : nullptr; }
    TItem* GetNextItem(const TItem* item) const { return item ? GetNextItem(item->Number()) : nullptr; }
    TItem* GetNextItem(int number) const { return Neighbour(number, +1); }
    TItem* GetPreviousItem() const { return _selected ? GetPreviousItem(_selected->Number()) : nullptr; }
    TItem* GetPreviousItem(const TItem* item) const { return item ? GetPreviousItem(item->Number()) : nullptr; }
    TItem* GetPreviousItem(int number) const { return Neighbour(number, -1); }

    // ---- enumeration: `for (TItem* item : collection)` ----

    // Walks the items in order, EnumeratorCurrent following; stops at an
    // empty slot, and EnumeratorCurrent is none once the walk ends.
    class Enumerator {
    public:
        Enumerator(const GameItemManager* owner, std::size_t index) : _owner(owner), _index(index) { Settle(); }
        TItem* operator*() const { return _owner->_items[_index].get(); }
        Enumerator& operator++() {
            ++_index;
            Settle();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return AtEnd(); }

    private:
        bool AtEnd() const { return _index >= _owner->_items.size() || !_owner->_items[_index]; }
        void Settle() { _owner->_enumeratorCurrent = AtEnd() ? nullptr : _owner->_items[_index].get(); }
        const GameItemManager* _owner;
        std::size_t _index;
    };
    Enumerator begin() const { return Enumerator(this, 0); }
    std::default_sentinel_t end() const { return {}; }
    TItem* EnumeratorCurrent() const { return _enumeratorCurrent; }

    // ---- coin unlocking ----

    // In order: items `currentValue` pays for, that do not start unlocked and
    // may be unlocked with coins (and, with `lockedOnly`, are still locked).
    std::vector<TItem*> CoinUnlockableItems(int currentValue, bool lockedOnly) const {
        std::vector<TItem*> found;
        for (const auto& item : _items)
            if (item && IsCoinUnlockable(*item) && currentValue >= item->ValueToUnlock() &&
                (!lockedOnly || !item->IsUnlocked()))
                found.push_back(item.get());
        return found;
    }
    std::vector<TItem*> UnlockableItems(int currentValue, bool lockedOnly) const {
        return CoinUnlockableItems(currentValue, lockedOnly);
    }
    TItem* FirstCoinUnlockableItem(int currentValue, bool lockedOnly) const {
        std::vector<TItem*> found = CoinUnlockableItems(currentValue, lockedOnly);
        return found.empty() ? nullptr : found.front();
    }
    bool HasMoreLockedCoinUnlockableItems() const { return FirstLockedCoinUnlockable() != nullptr; }
    // The lowest price of a locked coin-unlockable item; -1 when none.
    int MinimumCoinsNeededToUnlock() const {
        int minimum = -1;
        for (const auto& item : _items)
            if (item && IsCoinUnlockable(*item) && !item->IsUnlocked() &&
                (minimum == -1 || item->ValueToUnlock() < minimum))
                minimum = item->ValueToUnlock();
        return minimum;
    }
    int MinimumValueToUnlock() const { return MinimumCoinsNeededToUnlock(); }
    // -1 when nothing is left to buy; else what is missing, never below 0.
    int ExtraCoinsNeededToUnlock(int currentValue) const {
        const int minimum = MinimumCoinsNeededToUnlock();
        return minimum == -1 ? -1 : std::max(minimum - currentValue, 0);
    }
    int ExtraValueNeededToUnlock(int currentValue) const { return ExtraCoinsNeededToUnlock(currentValue); }

    bool CanTryCoinUnlocking(UnlockModeType unlockMode, int coins) const {
        switch (unlockMode) {
            case UnlockModeType::RandomAll:
            case UnlockModeType::RandomLocked: return ExtraCoinsNeededToUnlock(coins) == 0;
            case UnlockModeType::NextLocked: return AffordableNextLocked(coins) != nullptr;
            case UnlockModeType::GameItem: break;
        }
        return false;
    }
    // Random modes: any candidate `coins` pays for, equally likely (locked
    // ones only for RandomLocked, or once the failed attempts reach the
    // maximum). NextLocked: the first locked one, if affordable.
    TItem* GetItemToTryCoinUnlocking(UnlockModeType unlockMode, int coins, int failedUnlockAttempts,
                                     int maxFailedUnlocks) const {
        switch (unlockMode) {
            case UnlockModeType::RandomAll:
            case UnlockModeType::RandomLocked: {
                const bool lockedOnly =
                    unlockMode == UnlockModeType::RandomLocked || failedUnlockAttempts >= maxFailedUnlocks;
                std::vector<TItem*> candidates = CoinUnlockableItems(coins, lockedOnly);
                if (candidates.empty()) return nullptr;
                return candidates[static_cast<std::size_t>(
                    ManagerSupport::RandomIndex(static_cast<int>(candidates.size())))];
            }
            case UnlockModeType::NextLocked: return AffordableNextLocked(coins);
            case UnlockModeType::GameItem: break;
        }
        return nullptr;
    }

    // ---- the kind-free view ----

    GameItem* BaseSelected() const override { return _selected; }
    void SetBaseSelected(GameItem* item) override { SetSelected(dynamic_cast<TItem*>(item)); }
    GameItem* BaseEnumeratorCurrent() const override { return _enumeratorCurrent; }
    GameItem* BaseGetItem(int number) const override { return GetItem(number); }

protected:
    // The kind's announcement of a new selection.
    virtual void OnSelectedChanged(TItem* /*newItem*/, TItem* /*oldItem*/) {}

private:
    // Loading again starts from nothing: the old items (and the selection
    // pointing into them) go, and the restore announces nothing.
    void BeginLoading() {
        _isLoaded = false;
        _selected = nullptr;
        _enumeratorCurrent = nullptr;
        _items.clear();
    }

    std::unique_ptr<TItem> MakeInCode(int number, int valueToUnlock, bool unlockWithCompletion,
                                      bool unlockWithCoins) const {
        auto item = std::make_unique<TItem>();
        const auto noKey = GameItem::LocalisableText::CreateLocalised("");
        item->Initialise(number, noKey, noKey, nullptr, valueToUnlock, nullptr, {}, {}, false);
        item->SetUnlockWithCompletion(unlockWithCompletion);
        item->SetUnlockWithCoins(unlockWithCoins);
        return item;
    }

    std::unique_ptr<TItem> MakeFromAsset(int number) const {
        auto item = std::make_unique<TItem>();
        if (!ManagerSupport::ReadConfigurationAsset(*item, TypeName, number))
            return MakeInCode(number, 10, false, true);
        item->SetNumber(number);
        item->InitialiseNonScriptableObjectValues(nullptr, false);
        return item;
    }

    // The stored number selects its item (the last match wins), else the first.
    void SetupSelectedItem() {
        const int number = StoredSelection();
        for (const auto& item : _items)
            if (item && item->Number() == number) SetSelected(item.get());
        if (!_selected && !_items.empty()) SetSelected(_items.front().get());
    }

    std::string SelectionKey() const { return _baseKey + "Selected" + TypeName; }

    int StoredSelection() const {
        if (_holdsPlayers) return Preferences::PreferencesFactory::GetInt(SelectionKey(), -1);
        GameItem* player = ManagerSupport::SelectedPlayer();
        return player ? player->GetSettingInt(SelectionKey(), -1) : -1;
    }

    void StoreSelection(int number) const {
        if (_holdsPlayers) return Preferences::PreferencesFactory::SetInt(SelectionKey(), number);
        if (GameItem* player = ManagerSupport::SelectedPlayer()) player->SetSetting(SelectionKey(), number, 0);
    }

    TItem* At(int index) const {
        return index < 0 || index >= Count() ? nullptr : _items[static_cast<std::size_t>(index)].get();
    }
    TItem* Neighbour(int number, int step) const {
        const int index = GetItemIndex(number);
        return index < 0 ? nullptr : At(index + step);
    }

    static bool IsCoinUnlockable(const TItem& item) { return !item.StartUnlocked() && item.UnlockWithCoins(); }
    TItem* FirstLockedCoinUnlockable() const {
        for (const auto& item : _items)
            if (item && IsCoinUnlockable(*item) && !item->IsUnlocked()) return item.get();
        return nullptr;
    }
    TItem* AffordableNextLocked(int coins) const {
        TItem* next = FirstLockedCoinUnlockable();
        return next && coins >= next->ValueToUnlock() ? next : nullptr;
    }

    std::string _baseKey;
    bool _holdsPlayers;
    TParent* _parent;
    bool _isLoaded = false;
    std::vector<std::unique_ptr<TItem>> _items;
    TItem* _selected = nullptr;
    mutable TItem* _enumeratorCurrent = nullptr;
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
