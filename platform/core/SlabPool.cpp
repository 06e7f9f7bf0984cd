// SlabPool.cpp: the size classes, their free lists and the slabs they are carved from.
#include "platform/core/SlabPool.h"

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
constexpr std::size_t kSlabBytes = std::size_t{64} * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Plain data, constant-initialised: usable before main and through static teardown, when
// objects may still be freed. Slabs are never returned; each starts with a link to the one
// before, so all stay reachable for leak checkers.
struct Pool {
    FreeBlock* free[kClasses];
    char* cursor;  // unused rest of the newest slab
    char* end;
    void* slabs;  // newest slab
};

constinit Pool pool{};

std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }

void* Carve(std::size_t size) {
    Pool& p = pool;
    if (static_cast<std::size_t>(p.end - p.cursor) < size) {
        // The rest of the old slab is too small for this class; it stays unused.
        char* slab = static_cast<char*>(::operator new(kSlabBytes));
        *reinterpret_cast<void**>(slab) = p.slabs;
        p.slabs = slab;
        p.cursor = slab + kGrain;
        p.end = slab + kSlabBytes;
        TAPSERVE_POISON(p.cursor, kSlabBytes - kGrain);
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
    Pool& p = pool;
    const std::size_t k = ClassOf(bytes);
    FreeBlock* head = p.free[k];
    if (!head) return Carve((k + 1) * kGrain);
    TAPSERVE_UNPOISON(head, (k + 1) * kGrain);
    p.free[k] = head->next;
    // The next block of this size is read on the next call; a scene's worth of freed blocks is
    // larger than the caches, so start loading it now.
    if (p.free[k]) __builtin_prefetch(p.free[k]);
    return head;
}

void Free(void* ptr, std::size_t bytes) noexcept {
    if (!ptr) return;
    if (bytes > kMaxBlock) {
        ::operator delete(ptr);
        return;
    }
    Pool& p = pool;
    const std::size_t k = ClassOf(bytes);
    auto* block = static_cast<FreeBlock*>(ptr);
    block->next = p.free[k];
    p.free[k] = block;
    TAPSERVE_POISON(block, (k + 1) * kGrain);
}

}  // namespace SlabPool
