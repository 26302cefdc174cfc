#pragma once
// Conversions of computed values whose range nothing guarantees (settings
// can be extreme, a rate can be zero): a value that is not a number, or one
// outside the target range, never reaches a plain float-to-int conversion,
// whose result would be undefined.

#include <cstdint>
#include <limits>

namespace vantrel {

// `v` truncated toward zero and held within [lo, hi]; not a number gives lo.
inline int32_t truncate_to_range(double v, int32_t lo, int32_t hi) {
    if (!(v > static_cast<double>(lo))) return lo;
    if (!(v < static_cast<double>(hi))) return hi;
    return static_cast<int32_t>(v);
}

// `v` truncated toward zero and held within [lo, hi]; not a number gives 0
// (a bin or an offset that counts from 0 when nothing can be measured).
inline int32_t truncate_to_range_or_zero(double v, int32_t lo, int32_t hi) {
    return v == v ? truncate_to_range(v, lo, hi) : 0;
}

// trunc(x) as int32, with values the type cannot hold brought to its range
// and not-a-number to 0.
inline int32_t trunc_to_i32(double x) {
    if (!(x == x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

// `v`, or `floor` when v is below it or not a number.
inline float at_least(float v, float floor) { return v >= floor ? v : floor; }

}  // namespace vantrel
