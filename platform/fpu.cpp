/*
 * Sets and reads the calling thread's MXCSR bits, and caches processor feature checks in function
 * statics.
 */
#include "platform/fpu.h"

#include <xmmintrin.h>

namespace vantrel {

namespace {
constexpr unsigned kFtz = 0x8000;  // MXCSR flush-to-zero
constexpr unsigned kDaz = 0x0040;  // MXCSR denormals-are-zero
}  // namespace

// ORs the bits in, so the thread's rounding mode and exception masks stay unchanged.
void enable_flush_to_zero() { _mm_setcsr(_mm_getcsr() | kFtz | kDaz); }

bool flush_to_zero_enabled() { return (_mm_getcsr() & (kFtz | kDaz)) == (kFtz | kDaz); }

bool cpu_has_avx() {
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx") != 0);
    return avx;
}

bool cpu_has_avx2() {
    static const bool avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);
    return avx2;
}

}  // namespace vantrel
