#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include <cstring>

namespace vantrel {

thread_local long t_allocations_before_failure = -1;

const char* failure_text(const std::exception& e) noexcept {
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) return "out of memory";
    return e.what();
}

void bound_heap_arenas() {
    if (std::getenv("MALLOC_ARENA_MAX") != nullptr) return;  // the user's own bound holds
    constexpr int kHeapArenas = 4;
    mallopt(M_ARENA_MAX, kHeapArenas);
}

#if defined(__SANITIZE_ADDRESS__)

// The address sanitizer watches the heap's blocks for overruns from their
// last byte on: its builds take every block from the heap at its exact
// size, with no header and no slack before or after.
void* aligned_alloc64(std::size_t bytes) {
    if (planted_allocation_failure()) return nullptr;
    void* p = nullptr;
    if (posix_memalign(&p, kBufferAlignment, bytes != 0 ? bytes : 1) != 0) return nullptr;
    std::memset(p, 0, bytes);
    return p;
}

void aligned_free64(void* p) { std::free(p); }

#else

namespace {

// From this size on a block is mapped straight from the system: its pages
// come zeroed and are touched only when used. calloc clears every block it
// carves from the heap's top below its own mapping size, so a module's
// buffers for the longest block and the most channels would cost their full
// size in page faults at construction, on the main thread, even where a run
// never reaches them. Smaller blocks stay with calloc: each mapping costs a
// system call to make and another, with its TLB flush, to unmap at teardown.
constexpr std::size_t kMappedFrom = 64 * 1024;

std::size_t page_size() {
    static const std::size_t size = [] {
        const long s = sysconf(_SC_PAGESIZE);
        return s > 0 ? static_cast<std::size_t>(s) : std::size_t{4096};
    }();
    return size;
}

// The two words before a block's start: the mapping's length (0 for a block
// from calloc) and the start of what was allocated.
void** header_of(void* p) { return static_cast<void**>(p) - 2; }

void* mapped_alloc(std::size_t bytes) {
    // The block starts 64 bytes into its mapping (where calloc's own large
    // blocks start too), the header in the words before it.
    const std::size_t page = page_size();
    const std::size_t wanted = bytes + kBufferAlignment;
    if (wanted < bytes || wanted > SIZE_MAX - page) return nullptr;
    const std::size_t length = (wanted + page - 1) / page * page;
    void* raw = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    void* p = static_cast<char*>(raw) + kBufferAlignment;
    header_of(p)[0] = reinterpret_cast<void*>(length);
    header_of(p)[1] = raw;
    return p;
}

}  // namespace

void* aligned_alloc64(std::size_t bytes) {
    if (planted_allocation_failure()) return nullptr;
    if (bytes >= kMappedFrom) return mapped_alloc(bytes);
    // calloc hands out small blocks zeroed; the start is moved up to the
    // next 64-byte boundary past the two header words.
    const std::size_t total = bytes + kBufferAlignment + 2 * sizeof(void*);
    if (total < bytes) return nullptr;
    void* raw = std::calloc(total, 1);
    if (raw == nullptr) return nullptr;
    const auto base = reinterpret_cast<std::uintptr_t>(raw) + 2 * sizeof(void*);
    const auto aligned =
        (base + kBufferAlignment - 1) & ~static_cast<std::uintptr_t>(kBufferAlignment - 1);
    void* p = reinterpret_cast<void*>(aligned);
    header_of(p)[0] = nullptr;
    header_of(p)[1] = raw;
    return p;
}

void aligned_free64(void* p) {
    if (p == nullptr) return;
    void** header = header_of(p);
    if (const auto length = reinterpret_cast<std::size_t>(header[0]); length != 0)
        munmap(header[1], length);
    else
        std::free(header[1]);
}

#endif

}  // namespace vantrel
