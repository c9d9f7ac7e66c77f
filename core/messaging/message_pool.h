#pragma once
// Storage for queued messages that is reused from one message to the next,
// so a frame's messages cost no heap allocation once the pool has warmed up.
// A message made here is still an ordinary shared message (a listener may keep
// it with shared_from_this()); its block comes back to the pool when the last
// holder lets go. The pool outlives its messenger while such a message lives.

#include <array>
#include <cstddef>
#include <new>

namespace Keelwork::Messaging {

class MessagePool {
public:
    MessagePool() = default;
    MessagePool(const MessagePool&) = delete;
    MessagePool& operator=(const MessagePool&) = delete;

    void* Allocate(std::size_t bytes);
    void Deallocate(void* block, std::size_t bytes);
    // The owner is done with the pool: it goes now or with its last block.
    void ReleaseOwner();

private:
    ~MessagePool();

    static constexpr std::size_t kStep = 64;      // block sizes are multiples of this
    static constexpr std::size_t kClasses = 8;    // up to 512 bytes; larger ones use the heap
    struct FreeBlock {
        FreeBlock* next;
    };
    static std::size_t ClassOf(std::size_t bytes) { return (bytes + kStep - 1) / kStep - 1; }
    void DeleteIfUnused();

    std::array<FreeBlock*, kClasses> _free{};
    std::size_t _outstanding = 0;  // blocks handed out and not yet back
    bool _owned = true;
};

// The allocator std::allocate_shared needs, over one pool.
template <class T>
struct PoolAllocator {
    using value_type = T;

    explicit PoolAllocator(MessagePool& pool) : pool(&pool) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) : pool(other.pool) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "a message may not need extra alignment");
        return static_cast<T*>(pool->Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) { pool->Deallocate(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>& other) const {
        return pool == other.pool;
    }

    MessagePool* pool;
};

}  // namespace Keelwork::Messaging
