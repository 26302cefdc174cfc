#include "engine/window_math.h"

#include <cmath>

namespace vantrel {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kValueFloor = 1e-13f;
constexpr float kFlatExponent = 1.71f;
}  // namespace

float hann_power_value(int32_t i, int32_t n, float p) {
    if (n == 0) return kValueFloor;
    const float angle = kPi * static_cast<float>(2 * static_cast<int64_t>(i) + 1) / static_cast<float>(n);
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
    const float s = hann_power_value(h - 1, len, kFlatExponent) + hann_power_value(h, len, kFlatExponent);
    auto at = [&](int64_t idx) -> float* {
        return (idx >= 0 && idx < n) ? &buffer[idx] : nullptr;
    };
    for (int32_t i = 0; i < h; ++i) {
        if (float* p = at(i)) *p = hann_power_value(i, len, kFlatExponent) / s;
    }
    for (int32_t k = 0; k < h; ++k) {
        if (float* p = at(static_cast<int64_t>(n) - h + k)) *p = hann_power_value(3 * h + k, len, kFlatExponent) / s;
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

}  // namespace vantrel
