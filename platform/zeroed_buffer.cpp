#include "platform/zeroed_buffer.h"

#include <cstdint>
#include <cstdlib>

namespace vantrel {

namespace {
constexpr std::size_t kAlign = 64;
}

void* zeroed_alloc64(std::size_t bytes) {
    // calloc hands out fresh pages without writing them; the start is moved
    // up to the next 64-byte boundary and the block's own start is kept in
    // the word before it.
    const std::size_t total = bytes + kAlign + sizeof(void*);
    if (total < bytes) return nullptr;
    void* raw = std::calloc(total, 1);
    if (raw == nullptr) return nullptr;
    auto base = reinterpret_cast<std::uintptr_t>(raw) + sizeof(void*);
    auto aligned = (base + kAlign - 1) & ~static_cast<std::uintptr_t>(kAlign - 1);
    reinterpret_cast<void**>(aligned)[-1] = raw;
    return reinterpret_cast<void*>(aligned);
}

void zeroed_free64(void* p) {
    if (p == nullptr) return;
    std::free(static_cast<void**>(p)[-1]);
}

}  // namespace vantrel
