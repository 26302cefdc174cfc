// The replacement allocation functions of the app test program (see
// failing_allocations.h): every plain and array form, the non-throwing ones
// included, so that each block is freed by the partner of what allocated it.
// Kept in a file of their own, so that no other code sees their bodies.
#include "tests/app/failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {

void* allocate(std::size_t bytes) noexcept {
    if (vantrel::planted_allocation_failure()) return nullptr;
    return std::malloc(bytes != 0 ? bytes : 1);
}

void* allocate_or_throw(std::size_t bytes) {
    if (void* p = allocate(bytes)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t bytes) { return allocate_or_throw(bytes); }
void* operator new[](std::size_t bytes) { return allocate_or_throw(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
