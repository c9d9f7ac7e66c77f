#pragma once
// The components a subsystem steps, registered in OnEnable and removed in
// OnDisable, in the order they joined. Each item remembers its slot (the
// member `Slot`, which starts as LiveListNoSlot), so joining and leaving cost
// no search however many items there are.
//
// A step may disable or add components (an animation event, a completion
// callback), so leaving only blanks the slot; the blanks are swept out
// between walks once they outnumber the rest, which keeps the order without
// shifting the list on every removal. An item switched off and on again
// before its blank is swept gets its slot back rather than a second one, so
// within one walk it is stepped at most once.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

inline constexpr std::size_t LiveListNoSlot = SIZE_MAX;

template <class T, std::size_t T::*Slot>
class LiveList {
public:
    void Add(T* item) {
        std::size_t& slot = item->*Slot;
        if (slot < _entries.size() && _entries[slot].owner == item) {
            if (!_entries[slot].item) {
                _entries[slot].item = item;
                --_blanks;
            }
            return;
        }
        slot = _entries.size();
        _entries.push_back({item, item});
    }
    void Remove(T* item) {
        const std::size_t slot = item->*Slot;
        if (slot >= _entries.size() || _entries[slot].item != item) return;
        _entries[slot].item = nullptr;
        ++_blanks;
        if (_walking == 0) SweepIfSparse();
    }
    // Items added during the walk are visited in it too.
    template <class F>
    void ForEach(F&& visit) {
        ++_walking;
        for (std::size_t i = 0; i < _entries.size(); ++i)
            if (T* item = _entries[i].item) visit(*item);
        if (--_walking == 0) SweepIfSparse();
    }
    std::size_t Size() const { return _entries.size() - _blanks; }

private:
    struct Entry {
        T* item;   // null: left, its blank not swept yet
        T* owner;  // who the slot belongs to, so only it takes a blank back
    };

    // Never during a walk: the walk's index must keep pointing at the same slot.
    void SweepIfSparse() {
        constexpr std::size_t kFewBlanks = 32;
        if (_blanks <= kFewBlanks || _blanks * 2 <= _entries.size()) return;
        std::size_t kept = 0;
        for (const Entry& entry : _entries) {
            if (!entry.item) continue;
            entry.item->*Slot = kept;
            _entries[kept++] = entry;
        }
        _entries.resize(kept);
        _blanks = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _blanks = 0;
    int _walking = 0;
};

}  // namespace Engine
