#pragma once
// A numbered collection of one kind of game item with a selection. The game
// manager builds one per kind at set-up; Load and LoadAutomatic make the
// numbered items (configuration assets and persisted selection come with the
// item model).

#include <memory>
#include <vector>

namespace Keelwork::GameStructure::GameItems::ObjectModel {

template <class TItem>
class GameItemManager {
public:
    virtual ~GameItemManager() = default;

    const std::vector<std::unique_ptr<TItem>>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    // The item with that number, or none.
    TItem* GetItem(int number) const {
        for (const auto& item : _items)
            if (item->Number() == number) return item.get();
        return nullptr;
    }
    TItem* Selected() const { return _selected; }
    // Selects the item with that number; an unknown number changes nothing.
    void SetSelected(int number) {
        if (TItem* item = GetItem(number)) _selected = item;
    }

    // Makes items startNumber to lastNumber in code.
    virtual void LoadAutomatic(int startNumber, int lastNumber, int /*valueToUnlock*/, bool /*unlockWithCompletion*/,
                               bool /*unlockWithCoins*/) {
        MakeNumbered(startNumber, lastNumber);
    }
    // Makes items startNumber to lastNumber from their configuration assets.
    virtual void Load(int startNumber, int lastNumber, int /*valueToUnlock*/, bool /*loadFromResources*/) {
        MakeNumbered(startNumber, lastNumber);
    }

protected:
    void MakeNumbered(int startNumber, int lastNumber) {
        _items.clear();
        for (int number = startNumber; number <= lastNumber; ++number) {
            _items.push_back(std::make_unique<TItem>());
            _items.back()->SetNumber(number);
        }
        _selected = _items.empty() ? nullptr : _items.front().get();
    }

    std::vector<std::unique_ptr<TItem>> _items;
    TItem* _selected = nullptr;
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
