#pragma once
// The components a subsystem steps, registered in OnEnable and removed in
// OnDisable. A step may disable or add components (an animation event, a
// completion callback), so removal during a walk only blanks the slot, and
// an item switched off and on again within one walk gets its slot back
// rather than a second one (it is stepped at most once).

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class LiveList {
public:
    void Add(T* item) {
        if (std::find(_items.begin(), _items.end(), item) != _items.end()) return;
        auto blanked = std::find_if(_blanked.begin(), _blanked.end(), [&](const auto& b) { return b.first == item; });
        if (blanked != _blanked.end()) {
            _items[blanked->second] = item;
            _blanked.erase(blanked);
            return;
        }
        _items.push_back(item);
    }
    void Remove(T* item) {
        auto found = std::find(_items.begin(), _items.end(), item);
        if (found == _items.end()) return;
        if (_walking == 0) {
            _items.erase(found);
            return;
        }
        *found = nullptr;
        _blanked.emplace_back(item, static_cast<std::size_t>(found - _items.begin()));
    }
    // Items added during the walk are visited in it too.
    template <class F>
    void ForEach(F&& visit) {
        ++_walking;
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (T* item = _items[i]) visit(*item);
        if (--_walking == 0) Compact();
    }
    std::size_t Size() const { return _items.size() - _blanked.size(); }

private:
    void Compact() {
        std::erase(_items, nullptr);
        _blanked.clear();
    }

    std::vector<T*> _items;
    std::vector<std::pair<T*, std::size_t>> _blanked;  // removed during the walk, with their slots
    int _walking = 0;
};

}  // namespace Engine
