#pragma once
// 64-byte aligned memory, the alignment every module buffer and large object
// uses so that vector loads never straddle cache lines.

#include <cstddef>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>

namespace vantrel {

inline constexpr std::size_t kBufferAlignment = 64;

// Bounds the C library's heap arenas to four for the whole process, unless
// MALLOC_ARENA_MAX in the environment sets them. Each thread that allocates
// would otherwise get an arena of its own, each reserving address space
// (some 1.5 GB for the program's threads, against the 180 MB it uses), so
// that a limit on the address space (`ulimit -v`) would be met long before
// the memory runs out. Four arenas need some 700 MB of address space; one
// would need some 480 MB. While the FFT library's inverse transforms took a
// buffer each, the chain threads waited for each other's allocations on
// one arena (an FM preset on three chains ran 11 % slower); its transforms
// take none now (platform/real_fft.cpp), and one arena measured as fast
// (that preset on three and seven chains, the default preset on four), but
// the bound stays at four until more is measured. Called at the start of
// the program, before any thread starts.
void bound_heap_arenas();

// Returns zero-filled memory of at least `bytes` bytes aligned to 64, or null.
void* aligned_alloc64(std::size_t bytes);
void aligned_free64(void* p);

// A failure a test plants in this thread's allocations: while the count is 0
// or more, each allocation takes one from it, and the one that finds it at 0
// fails (the count is then -1). At -1, its value unless a test sets it,
// nothing fails. aligned_alloc64 asks it; a test's own allocation functions
// may ask it too, so that one count runs through every kind of allocation.
extern thread_local long t_allocations_before_failure;
inline bool planted_allocation_failure() noexcept {
    return t_allocations_before_failure >= 0 && t_allocations_before_failure-- == 0;
}

// What a failure is told as: an allocation failure (whose own text is the
// name of its type) as "out of memory", any other by its own text.
const char* failure_text(const std::exception& e) noexcept;

struct AlignedDeleter {
    void operator()(void* p) const { aligned_free64(p); }
};

// An owned, zero-filled, 64-byte aligned array of trivially copyable values.
template <typename T>
using AlignedArray = std::unique_ptr<T[], AlignedDeleter>;

template <typename T>
AlignedArray<T> make_aligned_array(std::size_t count) {
    void* p = aligned_alloc64(count * sizeof(T));
    if (p == nullptr && count != 0) throw std::bad_alloc();
    return AlignedArray<T>(static_cast<T*>(p));
}

// Constructs one object in 64-byte aligned storage (for the large engine and
// chain objects whose members are vector-aligned).
template <typename T>
struct AlignedObjectDeleter {
    void operator()(T* p) const {
        if (p == nullptr) return;
        p->~T();
        aligned_free64(p);
    }
};

template <typename T>
using AlignedObject = std::unique_ptr<T, AlignedObjectDeleter<T>>;

template <typename T, typename... Args>
AlignedObject<T> make_aligned_object(Args&&... args) {
    void* p = aligned_alloc64(sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    try {
        return AlignedObject<T>(new (p) T(std::forward<Args>(args)...));
    } catch (...) {
        aligned_free64(p);
        throw;
    }
}

}  // namespace vantrel
