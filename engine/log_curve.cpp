/*
 * Resamples an equalizer curve, stored at logarithmically spaced points, onto the evenly spaced
 * bins of a transform. Each bin takes a raised-cosine weighted mean of the curve around its
 * centre, found through curve_at. A second pass over the finished bins then either applies a lower
 * limit or bounds the step between neighbours.
 */
#include "engine/log_curve.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kLn10 = 2.3025851f;
constexpr float kInvLn2400 = 0.12848146f;
// Just under a tenth, so that, rounding aside, a bin with both neighbours gets 21 samples (k = 0
// to 20) and bin 0 gets 11.
constexpr float kStepFraction = 0.09998999536f;

// The curve at frequency x (clamped to 10 .. 24000 Hz), linearly
// interpolated between its points.
float curve_at(const EqualizerCurve& curve, int32_t points, float x) {
    x = std::max(10.0f, std::min(24000.0f, x));
    const float p = static_cast<float>(points);
    // With 240 points, 100 Hz lands at about 71.0. The upper limit p - 1.01 keeps i + 1 inside the
    // curve.
    const float pos = std::max(0.0f, std::min(p - 1.01f, (std::log(x) - kLn10) * p * kInvLn2400));
    const int32_t i = static_cast<int32_t>(pos);
    const float t = pos - static_cast<float>(i);
    const float a = curve.points[static_cast<std::size_t>(i)];
    const float b = curve.points[static_cast<std::size_t>(std::min(i + 1, points - 1))];
    return a + (b - a) * t;
}

}  // namespace

void log_curve_to_bins(const EqualizerCurve& curve, float rate, int32_t size, float* out,
                       uint8_t floor_mode) {
    const int32_t count = std::max(1, size / 2);
    const int32_t points = std::clamp(curve.point_count, 2, EqualizerCurve::kMaxPoints);
    const float first = curve.points[0];
    const float b = 0.5f * rate / static_cast<float>(count);
    for (int32_t i = 0; i < count; ++i) {
        const float c = b * static_cast<float>(i);
        const float u = b * static_cast<float>(i + 1);
        const float l = b * static_cast<float>(std::max(i - 1, 0));
        const float hw = std::max(c - l, u - c);
        const float s = hw * kStepFraction;
        float h = first;
        float g = 0.0f;
        // A zero rate gives the bin no width; h then stays at the first point.
        if (u > l && s > 0.0f) {
            float sum = 0.0f;
            float weights = 0.0f;
            for (int32_t k = 0;; ++k) {
                const float m = l + s * static_cast<float>(k);
                if (k > 0 && !(m < u)) break;
                const float x = std::max(10.0f, std::min(24000.0f, m));
                const float y = curve_at(curve, points, x);
                const float v = 0.5f + 0.5f * std::cos(kPi * (x - c) / hw);
                sum += y * v;
                weights += v;
                // Ends as the curve value at the last sample not above the bin centre.
                if (m <= c) g = y;
            }
            h = weights != 0.0f ? sum / weights : first;
        }
        out[i] = curve.end_marker == -1  ? std::min(g, h)
                 : curve.end_marker == 1 ? std::max(g, h)
                                         : h;
    }
    if (floor_mode) {
        for (int32_t i = 0; i < count; ++i) out[i] = std::max(curve.level, out[i]);
    } else {
        // The allowed step between bins grows as the transform shrinks: 2.0 at size 4096, 2.75 at
        // 1024.
        const float d = 2.0f + (4096.0f / static_cast<float>(std::max(size, 1)) - 1.0f) / 4.0f;
        // Working down from the last bin, with d = 2 the values 0, 0, 10 become 6, 8, 10.
        for (int32_t i = count - 2; i >= 0; --i)
            out[i] = std::max(out[i + 1] - d, std::min(out[i], out[i + 1] + d));
        for (int32_t i = 1; i < count; ++i)
            out[i] = std::max(out[i - 1] - d, std::min(out[i], out[i - 1] + d));
    }
    // out needs count + 1 floats, 2049 for size 4096.
    out[count] = out[count - 1];
}

}  // namespace vantrel
