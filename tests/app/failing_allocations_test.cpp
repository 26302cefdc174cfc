// The replacement allocation functions of the app test program (see
// failing_allocations.h). Kept in a file of their own, so that no other
// code sees their bodies.
#include "tests/app/failing_allocations.h"

#include <cstdlib>
#include <new>

thread_local long t_allocations_before_failure = -1;

void* operator new(std::size_t bytes) {
    if (t_allocations_before_failure >= 0 && t_allocations_before_failure-- == 0) throw std::bad_alloc();
    if (void* p = std::malloc(bytes != 0 ? bytes : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }
