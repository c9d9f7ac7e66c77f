#include "platform/engine/routine.h"

#include <array>
#include <new>

namespace Engine::RoutineFrames {
namespace {

// Blocks are kept in size classes of 64 bytes; a freed block waits in its
// class's list for the next routine of about that size. Larger frames go to
// the heap as usual.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;  // up to 2 KiB

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::array<FreeBlock*, kClasses> free{};
};

// Never destroyed: frames may still be freed while statics are torn down.
// Routines live on the game's one thread, so the lists need no lock.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t type = ClassOf(size ? size : 1);
    if (type >= kClasses) return ::operator new(size);
    FreeBlock*& head = ThePool().free[type];
    if (!head) return ::operator new((type + 1) * kGrain);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void Free(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    const std::size_t type = ClassOf(size ? size : 1);
    if (type >= kClasses) {
        ::operator delete(memory);
        return;
    }
    FreeBlock*& head = ThePool().free[type];
    head = new (memory) FreeBlock{head};
}

}  // namespace Engine::RoutineFrames
