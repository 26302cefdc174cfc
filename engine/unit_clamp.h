#pragma once
// The clamps of a value to [0, 1], one for each rule that the stages keep
// for a value that is not a number. They agree on every number but -0.0:
//
//   x            clamp01   clamp01_nan_kept   clamp01_nan_to_one
//   NaN          0         NaN                1
//   -0.0         +0.0      -0.0               +0.0
//   +inf, -inf   1, 0      1, 0               1, 0
//   0, 1         0, 1      0, 1               0, 1
//
// A stage takes the one whose rule its results were made with: the rules
// differ in the bytes of the output, never in the range of the value.

#include <algorithm>

namespace vantrel {

// x held within [0, 1]: min(1, max(0, x)); not a number gives 0.
inline float clamp01(float x) { return std::min(1.0f, std::max(0.0f, x)); }

// x held within [0, 1] as std::clamp holds it; not a number stays not a
// number, and -0.0 stays -0.0.
inline float clamp01_nan_kept(float x) { return std::clamp(x, 0.0f, 1.0f); }

// x held within [0, 1]: max(0, min(1, x)); not a number gives 1.
inline float clamp01_nan_to_one(float x) { return std::max(0.0f, std::min(1.0f, x)); }

}  // namespace vantrel
