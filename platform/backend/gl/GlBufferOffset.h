// GlBufferOffset.h: a byte offset into the bound buffer in the pointer form GL takes it in.
#pragma once

#include <cstddef>

// GL takes offsets into the bound buffer where its old API took client pointers.
inline const void* GlBufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's form
}
