#pragma once
// The components a subsystem steps, registered in OnEnable and removed in
// OnDisable. A step may disable or add components (an animation event, a
// completion callback), so removal during a walk only blanks the slot.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

template <class T>
class LiveList {
public:
    void Add(T* item) {
        if (std::find(_items.begin(), _items.end(), item) == _items.end()) _items.push_back(item);
    }
    void Remove(T* item) {
        auto found = std::find(_items.begin(), _items.end(), item);
        if (found == _items.end()) return;
        *found = nullptr;
        if (_walking == 0) Compact();
    }
    // Items added during the walk are visited in it too.
    template <class F>
    void ForEach(F&& visit) {
        ++_walking;
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (T* item = _items[i]) visit(*item);
        if (--_walking == 0) Compact();
    }

private:
    void Compact() { std::erase(_items, nullptr); }

    std::vector<T*> _items;
    int _walking = 0;
};

}  // namespace Engine
