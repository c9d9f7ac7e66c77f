/*
 * Keeps the per-hook lists that a frame walks, sorted by component serial so that a binary search
 * finds a slot. Refresh works out from a component's state which lists it belongs in, and touches
 * a list only where the membership bit on the component differs. Leaving blanks the slot, and the
 * sweep waits until no walk is running.
 */
#include "runtime/core/frame_lists.h"

#include "runtime/core/component_access.h"

#include <algorithm>

namespace Engine {

std::vector<HookList::Slot>::iterator HookList::Find(std::uint64_t serial) {
    return std::lower_bound(_slots.begin(), _slots.end(), serial,
                            [](const Slot& slot, std::uint64_t wanted) { return slot.serial < wanted; });
}

void HookList::Add(Component& component, std::uint64_t serial) {
    auto found = Find(serial);
    if (found != _slots.end() && found->serial == serial) {
        if (!found->component) --_blanks;
        found->component = &component;
        return;
    }
    // Taken as an index because the insert invalidates the iterator. With the walk at 2, a slot
    // inserted at 1 moves the cursor to 3, the same slot as before.
    auto position = static_cast<std::size_t>(found - _slots.begin());
    _slots.insert(found, {serial, &component});
    // Joined behind the walk's position: the walk keeps its place.
    if (_walking > 0 && position <= _cursor) ++_cursor;
}

void HookList::Remove(std::uint64_t serial) {
    auto found = Find(serial);
    if (found == _slots.end() || found->serial != serial || !found->component) return;
    found->component = nullptr;
    ++_blanks;
    if (_walking == 0) SweepIfSparse();
}

// Never during a walk: its position must keep pointing at the same slot.
void HookList::SweepIfSparse() {
    constexpr std::size_t kFewBlanks = 32;
    // 40 blanks in 100 slots stay, since 80 is not above 100; 60 are swept, and 32 or fewer are
    // left however short the list is.
    if (_blanks <= kFewBlanks || _blanks * 2 <= _slots.size()) return;
    std::erase_if(_slots, [](const Slot& slot) { return slot.component == nullptr; });
    _blanks = 0;
}

void FrameLists::Refresh(Component& component) {
    bool live = component.IsActiveAndEnabled();
    bool started = component.Started();
    unsigned hooks = component.FrameHooks();
    auto want = [&](HookList& list, unsigned bit, bool member) {
        if (ComponentAccess::InFrameList(component, bit) == member) return;
        ComponentAccess::SetInFrameList(component, bit, member);
        if (member) {
            list.Add(component, ComponentAccess::Serial(component));
        } else {
            list.Remove(ComponentAccess::Serial(component));
        }
    };
    bool stepped = live && started;
    // The start list and the step lists exclude each other: once MarkStarted sets the flag, one
    // refresh moves the component across.
    want(starts, FrameHook::StartPending, live && !started);
    want(fixedUpdate, FrameHook::FixedUpdate, stepped && (hooks & FrameHook::FixedUpdate));
    want(update, FrameHook::Update, stepped && (hooks & FrameHook::Update));
    want(lateUpdate, FrameHook::LateUpdate, stepped && (hooks & FrameHook::LateUpdate));
    want(onGUI, FrameHook::OnGUI, stepped && (hooks & FrameHook::OnGUI));
}

}  // namespace Engine
