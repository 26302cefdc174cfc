#include "platform/memory.h"

#include <cstring>

namespace vantrel {

void* aligned_alloc64(std::size_t bytes) {
    void* p = nullptr;
    if (posix_memalign(&p, kBufferAlignment, bytes == 0 ? kBufferAlignment : bytes) != 0) return nullptr;
    std::memset(p, 0, bytes);
    return p;
}

void aligned_free64(void* p) { std::free(p); }

}  // namespace vantrel
