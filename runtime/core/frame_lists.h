#pragma once
// The components a frame steps, one list per hook: a component is in a hook's
// list only while it overrides that hook, has started and is active and
// enabled, so a frame walks only what has work. A component waiting for its
// Start is in the start list until it has run.
//
// Each list keeps creation order. A component that leaves only blanks its
// slot, and gets it back when it joins again, so switching components on and
// off costs a binary search; the blanks are swept out once they outnumber
// the rest. Hooks may switch components during a walk: one that joins after
// the walk's position is stepped in this walk, one that joins before it waits
// for the next, and one switched off and on again is stepped at most once.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

class HookList {
public:
    void Add(Component& component, std::uint64_t serial);
    void Remove(std::uint64_t serial);

    template <class F>
    void ForEach(F&& visit) {
        ++_walking;
        for (_cursor = 0; _cursor < _slots.size(); ++_cursor)
            if (Component* component = _slots[_cursor].component) visit(*component);
        if (--_walking == 0) SweepIfSparse();
    }

private:
    struct Slot {
        std::uint64_t serial;
        Component* component;  // null: left during a walk
    };
    std::vector<Slot>::iterator Find(std::uint64_t serial);
    void SweepIfSparse();

    std::vector<Slot> _slots;
    std::size_t _cursor = 0;
    std::size_t _blanks = 0;
    int _walking = 0;
};

struct FrameLists {
    HookList starts;
    HookList fixedUpdate;
    HookList update;
    HookList lateUpdate;
    HookList onGUI;

    // Brings the component's memberships in line with its state; called
    // whenever its start, enabled, active or destroyed state may have changed.
    void Refresh(Component& component);
};

}  // namespace Engine
