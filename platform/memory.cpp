#include "platform/memory.h"

#include <cstdint>

#include <cstring>

namespace vantrel {

void* aligned_alloc64(std::size_t bytes) {
    // calloc hands out large blocks as fresh pages without writing them (a
    // module sized for the largest block costs only the pages it uses); the
    // start is moved up to the next 64-byte boundary and the block's own
    // start is kept in the word before it.
    const std::size_t total = bytes + kBufferAlignment + sizeof(void*);
    if (total < bytes) return nullptr;
    void* raw = std::calloc(total, 1);
    if (raw == nullptr) return nullptr;
    const auto base = reinterpret_cast<std::uintptr_t>(raw) + sizeof(void*);
    const auto aligned =
        (base + kBufferAlignment - 1) & ~static_cast<std::uintptr_t>(kBufferAlignment - 1);
    reinterpret_cast<void**>(aligned)[-1] = raw;
    return reinterpret_cast<void*>(aligned);
}

void aligned_free64(void* p) {
    if (p == nullptr) return;
    std::free(static_cast<void**>(p)[-1]);
}

}  // namespace vantrel
