#pragma once
// A first-in first-out queue in one ring of storage that is kept and reused:
// once it has grown to a frame's worth of items, pushing allocates nothing.

#include <cstddef>
#include <utility>
#include <vector>

namespace Keelwork::Messaging {

template <class T>
class RingQueue {
public:
    bool Empty() const { return _count == 0; }
    std::size_t Size() const { return _count; }

    void Push(T item) {
        if (_count == _slots.size()) Grow();
        _slots[(_head + _count) & (_slots.size() - 1)] = std::move(item);
        ++_count;
    }
    // The oldest item, moved out of its slot.
    T Pop() {
        T item = std::move(_slots[_head]);
        _slots[_head] = T{};
        _head = (_head + 1) & (_slots.size() - 1);
        --_count;
        return item;
    }

private:
    // Doubles the ring (a power of two), the oldest item first.
    void Grow() {
        std::vector<T> grown(_slots.empty() ? 16 : _slots.size() * 2);
        for (std::size_t i = 0; i < _count; ++i) grown[i] = std::move(_slots[(_head + i) & (_slots.size() - 1)]);
        _slots = std::move(grown);
        _head = 0;
    }

    std::vector<T> _slots;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

}  // namespace Keelwork::Messaging
