#pragma once
// "Is this component a T?" asked by the component look-ups, many times a
// frame. The answer depends only on the component's class, so after one
// dynamic_cast per class it is kept in a small table per T: a dynamic_cast
// that fails compares type names (strcmp) at every step of the class tree.

#include "platform/engine/component.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <typeinfo>

namespace Engine {

// The component's own class. Kept out of the template below: there GCC 12
// turns the address of typeid(*pointer) into the static type's.
inline std::uintptr_t ClassOf(const Component& component) {
    return reinterpret_cast<std::uintptr_t>(&typeid(component));
}

template <class T>
class ComponentCast {
public:
    static T* Of(Component* component) {
        if constexpr (requires(Component* c) { static_cast<T*>(c); }) {
            const std::uintptr_t type = ClassOf(*component);
            std::atomic<std::uintptr_t>& slot = _slots[Slot(type)];
            std::uintptr_t known = slot.load(std::memory_order_relaxed);
            if ((known & ~kMatch) != type) {
                // A class sharing the slot is pushed out; it is asked again when it comes back.
                known = type | (dynamic_cast<T*>(component) ? kMatch : 0);
                slot.store(known, std::memory_order_relaxed);
            }
            return (known & kMatch) ? static_cast<T*>(component) : nullptr;
        } else {
            // Interfaces outside the component tree, and virtual bases.
            return dynamic_cast<T*>(component);
        }
    }

private:
    // type_info objects are pointer-aligned, so the lowest bit is free for the answer.
    static constexpr std::uintptr_t kMatch = 1;
    static constexpr int kSlotBits = 6;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
    static std::size_t Slot(std::uintptr_t type) {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(type) >> 3) * 0x9E3779B97F4A7C15ull >> (64 - kSlotBits));
    }
    static inline std::array<std::atomic<std::uintptr_t>, kSlots> _slots{};
};

}  // namespace Engine
