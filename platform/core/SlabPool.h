// SlabPool.h: recycled memory for engine objects and their short lists.
#pragma once

#include <cstddef>
#include <new>

/// Size-class free lists carved from large slabs. A scene load builds thousands of objects and
/// components of a few sizes and the next load frees them all again; their blocks go back on the
/// free list of their size and the next scene takes them from there instead of from malloc.
/// Slabs are kept for the life of the process, so memory stays at the peak of live objects.
/// Engine thread only (like the objects themselves). Under AddressSanitizer a free block is
/// poisoned until it is handed out again, so a use after free is still reported.
namespace SlabPool {

/// Blocks above this size come from operator new directly.
constexpr std::size_t kMaxBlock = 512;

/// Memory for `bytes`, aligned for any fundamental type. Throws std::bad_alloc.
void* Allocate(std::size_t bytes);
/// Gives back a block from Allocate; `bytes` must be the size it was asked for.
void Free(void* p, std::size_t bytes) noexcept;

}  // namespace SlabPool

/// A standard allocator over the pool, for the small per-object lists the engine keeps.
template <class T>
struct SlabAllocator {
    using value_type = T;
    SlabAllocator() = default;
    template <class U>
    SlabAllocator(const SlabAllocator<U>&) {}
    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        if (n > kMaxCount) throw std::bad_array_new_length();
        return static_cast<T*>(SlabPool::Allocate(n * kSize));
    }
    void deallocate(T* p, std::size_t n) noexcept { SlabPool::Free(p, n * kSize); }
    template <class U>
    bool operator==(const SlabAllocator<U>&) const {
        return true;
    }

private:
    // T is often a pointer (lists of children, components, materials): its size is meant.
    static constexpr std::size_t kSize = sizeof(T);  // NOLINT(bugprone-sizeof-expression)
    static constexpr std::size_t kMaxCount = std::size_t(-1) / 2 / kSize;
};
