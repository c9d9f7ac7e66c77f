#include "platform/engine/routine.h"

#include <algorithm>
#include <new>

namespace Engine::RoutineFrames {
namespace {

// Blocks are kept in size classes of 64 bytes; a freed block waits in its
// class's list for the next routine of about that size. Larger frames go to
// the heap as usual.
constexpr std::size_t kGrain = 64;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::array<FreeBlock*, kSizeClasses> free{};
    std::array<std::size_t, kSizeClasses> spare{};  // reserved blocks whose owners are gone
    Budget* measuring = nullptr;
};

// Never destroyed: frames may still be freed while statics are torn down.
// Routines live on the game's one thread, so the lists need no lock.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

void Push(std::size_t type, void* memory) {
    FreeBlock*& head = ThePool().free[type];
    head = new (memory) FreeBlock{head};
}

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t type = ClassOf(size ? size : 1);
    if (type >= kSizeClasses) return ::operator new(size);
    Pool& pool = ThePool();
    if (pool.measuring) ++pool.measuring->blocks[type];
    FreeBlock*& head = pool.free[type];
    if (!head) return ::operator new((type + 1) * kGrain);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void Free(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    const std::size_t type = ClassOf(size ? size : 1);
    if (type >= kSizeClasses) {
        ::operator delete(memory);
        return;
    }
    Push(type, memory);
}

Measuring::Measuring(Budget& budget) : _outer(ThePool().measuring) { ThePool().measuring = &budget; }

Measuring::~Measuring() { ThePool().measuring = _outer; }

void Reserve(const Budget& budget) {
    Pool& pool = ThePool();
    for (std::size_t type = 0; type < kSizeClasses; ++type) {
        const std::size_t wanted = budget.blocks[type];
        const std::size_t handedOn = std::min(wanted, pool.spare[type]);
        pool.spare[type] -= handedOn;
        for (std::size_t made = handedOn; made < wanted; ++made) Push(type, ::operator new((type + 1) * kGrain));
    }
}

void Release(const Budget& budget) {
    Pool& pool = ThePool();
    for (std::size_t type = 0; type < kSizeClasses; ++type) pool.spare[type] += budget.blocks[type];
}

}  // namespace Engine::RoutineFrames
