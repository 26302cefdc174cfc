// The lane selection with which the vector forms of a scalar branch choose.
#include "engine/sse_pairs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#if defined(__SSE2__)
namespace vantrel {
namespace {

// The same bits: a selection copies its lanes and computes nothing.
bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A comparison's mask takes each lane from `yes` where it holds, else from
// `no`, bit for bit: -0.0, not a number and the infinities pass unchanged,
// and a comparison with not a number (never true) takes `no`.
TEST(SsePairs, SelectLanesTakesEachLaneByItsMask) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float a[] = {2.0f, -1.0f, kNaN, 0.5f};
    const float b[] = {1.0f, 3.0f, 1.0f, kNaN};
    const float yes[] = {-0.0f, kInf, 7.0f, 8.0f};
    const float no[] = {5.0f, kNaN, -kInf, -0.0f};
    const float expected[] = {-0.0f, kNaN, -kInf, -0.0f};  // only lane 0 has a > b
    const __m128 mask = _mm_cmpgt_ps(_mm_loadu_ps(a), _mm_loadu_ps(b));
    float out[4];
    _mm_storeu_ps(out, select_lanes(mask, _mm_loadu_ps(yes), _mm_loadu_ps(no)));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(same_bits(out[i], expected[i])) << i << " " << out[i];
    // An all-ones mask takes every lane of `yes`, an all-zeros one of `no`.
    _mm_storeu_ps(out, select_lanes(_mm_cmpeq_ps(_mm_setzero_ps(), _mm_setzero_ps()),
                                    _mm_loadu_ps(yes), _mm_loadu_ps(no)));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(same_bits(out[i], yes[i])) << i;
    _mm_storeu_ps(out, select_lanes(_mm_setzero_ps(), _mm_loadu_ps(yes), _mm_loadu_ps(no)));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(same_bits(out[i], no[i])) << i;
}

}  // namespace
}  // namespace vantrel
#endif
