#pragma once
// The components a frame steps, one list per hook: a component is in a hook's
// list only while it overrides that hook, has started and is active and
// enabled, so a frame walks only what has work. A component waiting for its
// Start is in the start list until it has run.
//
// Each list keeps creation order. Hooks may switch components on and off
// during a walk: one that leaves only blanks its slot, one that joins after
// the walk's position is stepped in this walk, one that joins before it waits
// for the next, and one switched off and on again gets its own slot back (so
// it is stepped at most once).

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
        if (--_walking == 0 && _blanks) Compact();
    }

private:
    struct Slot {
        std::uint64_t serial;
        Component* component;  // null: left during a walk
    };
    std::vector<Slot>::iterator Find(std::uint64_t serial);
    void Compact();

    std::vector<Slot> _slots;
    std::size_t _cursor = 0;
    int _walking = 0;
    bool _blanks = false;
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
