/*
 * Hands out message blocks by size class and keeps returned ones in linked lists stored inside the
 * free blocks themselves. The pool deletes itself once its owner has let go and no block is
 * outstanding, so it must be created with new.
 */
#include "core/messaging/message_pool.h"

namespace Keelwork::Messaging {

MessagePool::~MessagePool() {
    for (FreeBlock* head : _free) {
        while (head) {
            FreeBlock* next = head->next;
            ::operator delete(head);
            head = next;
        }
    }
}

void* MessagePool::Allocate(std::size_t bytes) {
    ++_outstanding;
    // 100 bytes give (100 + 63) / 64 - 1 = 1, a 128-byte block; 0 bytes wrap to a huge class and
    // use the heap.
    std::size_t sizeClass = ClassOf(bytes);
    if (sizeClass >= kClasses) return ::operator new(bytes);
    if (FreeBlock* block = _free[sizeClass]) {
        _free[sizeClass] = block->next;
        return block;
    }
    return ::operator new((sizeClass + 1) * kStep);
}

void MessagePool::Deallocate(void* block, std::size_t bytes) {
    --_outstanding;
    std::size_t sizeClass = ClassOf(bytes);
    if (sizeClass >= kClasses) {
        ::operator delete(block);
    } else {
        _free[sizeClass] = new (block) FreeBlock{_free[sizeClass]};
    }
    // Must stay last: it may delete this pool.
    DeleteIfUnused();
}

void MessagePool::ReleaseOwner() {
    _owned = false;
    DeleteIfUnused();
}

void MessagePool::DeleteIfUnused() {
    if (!_owned && _outstanding == 0) delete this;
}

}  // namespace Keelwork::Messaging
