// SlabPool.cpp: the size classes, their free lists and the slabs they are carved from.
#include "platform/core/SlabPool.h"

#include <cstdint>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TAPSERVE_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define TAPSERVE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define TAPSERVE_POISON(p, n) ((void)(p), (void)(n))
#define TAPSERVE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kClasses = SlabPool::kMaxBlock / kGrain;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    FreeBlock* free[kClasses] = {};
    char* cursor = nullptr;  // unused rest of the newest slab
    char* end = nullptr;
    std::vector<void*> slabs;  // kept reachable for the life of the process
};

Pool& P() {
    static Pool* p = new Pool;  // never destroyed: objects may be freed during static teardown
    return *p;
}

std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }

void* Carve(Pool& p, std::size_t size) {
    if (static_cast<std::size_t>(p.end - p.cursor) < size) {
        // The rest of the old slab is too small for this class; it stays unused.
        p.cursor = static_cast<char*>(::operator new(kSlabBytes));
        p.end = p.cursor + kSlabBytes;
        p.slabs.push_back(p.cursor);
        TAPSERVE_POISON(p.cursor, kSlabBytes);
    }
    void* block = p.cursor;
    p.cursor += size;
    TAPSERVE_UNPOISON(block, size);
    return block;
}

}  // namespace

namespace SlabPool {

void* Allocate(std::size_t bytes) {
    if (bytes > kMaxBlock) return ::operator new(bytes);
    Pool& p = P();
    const std::size_t k = ClassOf(bytes);
    FreeBlock* head = p.free[k];
    if (!head) return Carve(p, (k + 1) * kGrain);
    TAPSERVE_UNPOISON(head, (k + 1) * kGrain);
    p.free[k] = head->next;
    return head;
}

void Free(void* ptr, std::size_t bytes) noexcept {
    if (!ptr) return;
    if (bytes > kMaxBlock) {
        ::operator delete(ptr, bytes);
        return;
    }
    Pool& p = P();
    const std::size_t k = ClassOf(bytes);
    auto* block = static_cast<FreeBlock*>(ptr);
    block->next = p.free[k];
    p.free[k] = block;
    TAPSERVE_POISON(block, (k + 1) * kGrain);
}

}  // namespace SlabPool
