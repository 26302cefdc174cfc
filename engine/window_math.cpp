#include "engine/window_math.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kValueFloor = 1e-13f;
constexpr float kFlatExponent = 1.71f;
}  // namespace

// One form on every processor: the formula in single precision. A second
// form with fused multiply-adds for the processors that have them would
// round some values otherwise and so make a window, and every output byte
// built on it, follow the processor; a window is built once per geometry, so
// a faster form gains nothing a run would notice.
float hann_power_value(int32_t i, int32_t n, float p) {
    if (n == 0) return kValueFloor;
    // The angle pi (2i + 1) / n in one order: the quotient (2i + 1) / n
    // first, then times pi. At a power of two the quotient is exact, so the
    // angle is the float the product pi (2i + 1) divided by n gives (all
    // 8,184 angles of the lengths 8 to 4096), while the other order the
    // windows may take, 2i (pi / n) + pi / n, rounds an ulp apart in about
    // one angle in seven (1,148 of them). The block windows' edges span
    // twice the overlap, and through the quality setting they reach every
    // multiple of 32 from 96 to 4096. Over the 120 of those lengths that are
    // no power of two (256,032 angles) the orders part more often: this one
    // and the product divided by n round apart in 34 % of the angles, the
    // other order and this one in 40 %. In single precision no order makes
    // the curve exactly symmetric: the cosine of the mirrored angle may round
    // an ulp apart (at n = 4 values 0 and 3 lie 1.2e-7 apart).
    const float angle =
        static_cast<float>(2 * static_cast<int64_t>(i) + 1) / static_cast<float>(n) * kPi;
    const float x = 0.5f - 0.5f * std::cos(angle);
    const float r = std::pow(x, p);
    // NaN (negative base) fails the test as well and takes the floor.
    return r > kValueFloor ? r : kValueFloor;
}

void make_window(float* buffer, int32_t n, int32_t m, uint8_t squared) {
    if (buffer == nullptr || n <= 0) return;
    if (squared) {
        for (int32_t i = 0; i < n; ++i) {
            const float v = hann_power_value(i, n, 1.0f);
            buffer[i] = v * v;
        }
        return;
    }
    const int32_t h = m / 2;
    // The flat part first; the ends below overwrite what they cover.
    for (int32_t i = 0; i < n; ++i) buffer[i] = 1.0f;
    if (h <= 0) return;
    const int32_t len = 4 * h;
    const float s =
        hann_power_value(h - 1, len, kFlatExponent) + hann_power_value(h, len, kFlatExponent);
    auto at = [&](int64_t idx) -> float* { return (idx >= 0 && idx < n) ? &buffer[idx] : nullptr; };
    for (int32_t i = 0; i < h; ++i) {
        if (float* p = at(i)) *p = hann_power_value(i, len, kFlatExponent) / s;
    }
    for (int32_t k = 0; k < h; ++k) {
        if (float* p = at(static_cast<int64_t>(n) - h + k))
            *p = hann_power_value(3 * h + k, len, kFlatExponent) / s;
    }
    for (int32_t k = 0; k < h; ++k) {
        float* inner_rise = at(2 * static_cast<int64_t>(h) - 1 - k);
        const float* outer_fall = at(static_cast<int64_t>(n) - 1 - k);
        if (inner_rise && outer_fall) *inner_rise = 1.0f - *outer_fall;
        float* inner_fall = at(static_cast<int64_t>(n) - 2 * h + k);
        const float* outer_rise = at(k);
        if (inner_fall && outer_rise) *inner_fall = 1.0f - *outer_rise;
    }
}

void root_window(float* buffer, int32_t n) {
    constexpr float kSmallestNormal = 1.17549435e-38f;
    for (int32_t i = 0; i < n; ++i)
        buffer[i] = buffer[i] < kSmallestNormal ? 0.0f : std::sqrt(buffer[i]);
}

void window_frame(float* dst, const float* src, int32_t n, int32_t ov, bool not_first,
                  bool not_last, const float* win) {
    if (ov <= 0) {
        for (int32_t i = 0; i < n; ++i) dst[i] = src[i];
        return;
    }
    const int32_t head = std::min(ov, n);
    // Frames and sources are apart (or the same run): four samples at a time
    // with the same single product or copy per sample.
    auto run = [&](int32_t from, int32_t to, bool windowed) {
        int32_t i = from;
#if defined(__SSE2__)
        if (windowed)
            for (; i + 4 <= to; i += 4)
                _mm_storeu_ps(dst + i, _mm_mul_ps(_mm_loadu_ps(src + i), _mm_loadu_ps(win + i)));
        else
            for (; i + 4 <= to; i += 4) _mm_storeu_ps(dst + i, _mm_loadu_ps(src + i));
#endif
        for (; i < to; ++i) dst[i] = windowed ? src[i] * win[i] : src[i];
    };
    const bool apart = dst == src || dst + n <= src || src + n <= dst;
    if (!apart) {
        for (int32_t i = 0; i < head; ++i) dst[i] = not_first ? src[i] * win[i] : src[i];
        for (int32_t i = ov; i < n - ov; ++i) dst[i] = src[i];
        for (int32_t i = std::max(n - ov, 0); i < n; ++i)
            dst[i] = not_last ? src[i] * win[i] : src[i];
        return;
    }
    run(0, head, not_first);
    run(ov, n - ov, false);
    run(std::max(n - ov, 0), n, not_last);
}

void overlap_add_windowed(const float* frame, float* out, int32_t n, int32_t ov, bool not_first,
                          bool not_last, const float* win) {
    if (ov <= 0) {
        for (int32_t i = 0; i < n; ++i) out[i] = frame[i];
        return;
    }
    const int32_t head = std::min(ov, n);
    // Frame and output apart: four samples at a time with the same product,
    // sum or copy per sample.
    const bool apart = frame + n <= out || out + n <= frame;
    if (apart) {
        auto run = [&](int32_t from, int32_t to, bool windowed, bool add) {
            int32_t i = from;
#if defined(__SSE2__)
            for (; i + 4 <= to; i += 4) {
                __m128 v = _mm_loadu_ps(frame + i);
                if (windowed) v = _mm_mul_ps(v, _mm_loadu_ps(win + i));
                if (add) v = _mm_add_ps(_mm_loadu_ps(out + i), v);
                _mm_storeu_ps(out + i, v);
            }
#endif
            for (; i < to; ++i) {
                const float v = windowed ? frame[i] * win[i] : frame[i];
                out[i] = add ? out[i] + v : v;
            }
        };
        run(0, head, not_first, not_first);
        run(ov, n - ov, false, false);
        run(std::max(n - ov, 0), n, not_last, false);
        return;
    }
    for (int32_t i = 0; i < head; ++i) {
        if (not_first)
            out[i] += frame[i] * win[i];
        else
            out[i] = frame[i];
    }
    for (int32_t i = ov; i < n - ov; ++i) out[i] = frame[i];
    for (int32_t i = std::max(n - ov, 0); i < n; ++i)
        out[i] = not_last ? frame[i] * win[i] : frame[i];
}

}  // namespace vantrel
