// The second stage's mask slew limiter of the 16x composite.
#include <algorithm>
#include <cmath>

#include "engine/unit_clamp.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/clip_second_stage.h"

namespace vantrel {
namespace {

// The largest step from x whose cost stays within the threshold, by sixteen
// halvings from ±0.5 (the sign of `direction`).
float bisect_step(double x, float direction, double c, double h, double z, double threshold) {
    // The halving steps keep the magnitude between 2^-17 and 1 - 2^-17, so the result never
    // reaches zero or changes sign. With h = 0, z = 1 and a threshold of 0.3, the upward trials
    // run 0.5, 0.25, 0.375, 0.3125 and close in on 0.3.
    float delta = 0.5f * direction, step = 0.25f * direction;
    for (int32_t k = 0; k < 16; ++k) {
        const double cost =
            std::fabs(double{delta}) * std::pow(std::fabs(x + 0.5 * delta) + c, h) * z;
        delta = cost > threshold ? delta - step : delta + step;
        step *= 0.5f;
    }
    return delta;
}

}  // namespace

// Tabulates the largest down and up step from 1024 positions between -1 and 1. The table is
// rewritten only when the key differs, so the key has to cover every input of the loop: its first
// entry and j fix the threshold, c and the exponent fix the rest.
void ClipSecondStage::refresh_slew_table(int32_t span, bool ssb_mode, int32_t ssb_type) {
    float c = slew_offset;
    if (ssb_mode) {
        if (ssb_type == 1 || ssb_type == 4)
            c *= 1.1f;
        else if (ssb_type == 2)
            c *= 1.05f;
        else if (ssb_type == 3)
            c *= 1.025f;
    }
    const float p = span >= 6 ? 0.707f : 0.6f;
    // A longer span raises g while p stays the same, but the switch of p at 6 lowers it: span 5
    // gives 0.284, span 6 gives 0.273. Spans below 3 count as 3.
    const float g = 0.3066038f / (std::pow(p, static_cast<float>(std::max(3, span))) + 1.0f);
    const float j = slew_threshold * mask_overshoot;
    const float threshold = g * 5.2083333e-6f * rate_ * j;
    const std::array<float, 4> key{{g * rate_ * 1.1067708e-5f, c, slew_exponent, j}};
    if (!slew_built_ || key != slew_key_) {
        slew_key_ = key;
        slew_built_ = true;
        const double z = 1.0 / std::pow(double{c} + 1.0, double{slew_exponent});
        for (int32_t i = 0; i < 1024; ++i) {
            const double x = (i - 512 + 0.5) / 512.0;
            auto& e = slew_table_[static_cast<std::size_t>(i)];
            e[0] = bisect_step(x, -1.0f, c, slew_exponent, z, threshold);
            e[1] = bisect_step(x, 1.0f, c, slew_exponent, z, threshold);
        }
        // A table whose up steps jump between neighbours beyond entry 32
        // is held to the step 32 entries before the largest jump.
        float rise = 0.0f;
        int32_t at = 0;
        for (int32_t i = 1; i < 1024; ++i) {
            const float r = slew_table_[static_cast<std::size_t>(i)][1] -
                            slew_table_[static_cast<std::size_t>(i - 1)][1];
            if (r > rise) {
                rise = r;
                at = i;
            }
        }
        // Requiring more than 32 also keeps at - 32 inside the table. A largest jump at entry 600
        // holds all steps to the up step of entry 568.
        if (at > 32 && rise > 0.01f) {
            const float v = slew_table_[static_cast<std::size_t>(at - 32)][1];
            for (auto& e : slew_table_) {
                e[0] = std::clamp(e[0], -v, v);
                e[1] = std::clamp(e[1], -v, v);
            }
        }
    }
}

// Lets the output y follow the input by no more than the table's step at y's position, stretched
// where the excess is small. Each half reads and writes composite samples only in its own range
// and has its own scratch, but both read one slew table, which must be complete before a second
// half runs.
void ClipSecondStage::mask_slew_limit(HalfMode mode, float* composite16, const float* curve,
                                      int32_t span, bool ssb_mode, int32_t ssb_type, int32_t offset,
                                      const float* excess, bool run, float use_area) {
    if (composite16 == nullptr || curve == nullptr || excess == nullptr) return;
    const int32_t l16 = 16 * size_;
    const float area = clamp01_nan_kept(use_area);
    int32_t margin = static_cast<int32_t>(static_cast<float>(l16) * 0.5f * (1.0f - area));
    // Rounding down to a multiple of 512 keeps the margin on a border of both the 16-sample curve
    // cells and the 32-sample excess cells. With 65536 samples and an area of 0.9, 3276 becomes
    // 3072.
    margin = std::clamp(margin - margin % 512, 0, l16 / 2);
    const int32_t start = mode == HalfMode::Second ? l16 / 2 : margin;
    const int32_t end = mode == HalfMode::First ? l16 / 2 : l16 - margin;
    if (end <= start) return;
    // A second half read as a ring: its last sample precedes its first.
    const float start_value = mode == HalfMode::Second ? composite16[end - 1] : composite16[start];

    if (offset == 0 && mode != HalfMode::Second) refresh_slew_table(span, ssb_mode, ssb_type);
    if (!run) return;

    // Four lanes over the quarters, each from the unlimited sample before
    // its quarter; the outputs go back only after all lanes.
    float* out = slew_scratch_[mode == HalfMode::Second ? 1 : 0].data();
    const int32_t q = (end - start) / 4;
    for (int32_t lane = 0; lane < 4; ++lane) {
        const int32_t from = start + lane * q;
        float y = lane == 0 ? start_value : composite16[from - 1];
        for (int32_t p = from; p < from + q; p += 16) {
            const float level = 4096.0f * curve[p / 16];
            const int32_t stop = std::min(p + 16, from + q);
            if (!(level > 0.0f)) {  // no level to measure against: the block passes
                for (int32_t i = p; i < stop; ++i) out[i - start] = y = composite16[i];
                continue;
            }
            y = std::min(level, std::max(-level, y));
            const float scale = 512.0f / (1.01f * level);
            const float e = 2.5f * excess[p / 32];
            for (int32_t i = p; i < stop; ++i) {
                const float x = composite16[i];
                // At half the level y * scale is 253.5, so k is 253 and entry 765 is read. The
                // clamp is needed because a stretched step can carry y past the level within a
                // block.
                const int32_t k = std::clamp(static_cast<int32_t>(y * scale), -512, 511);
                const auto& step = slew_table_[static_cast<std::size_t>(512 + k)];
                const float lo = level * step[0], hi = level * step[1];
                const float d = x - y;
                float t = 1.0f;
                if (d != 0.0f) {
                    const float dc = std::min(std::max(d, lo), hi);
                    const float w = dc * e;
                    // For a positive excess, an upward move is at most the larger of hi and d / e,
                    // so x passes whole when e is 1 or less. With e = 4, d = 8 hi gives t = 2 and
                    // a rise of 2 hi, while d = 3 hi keeps t = 1 and rises by hi.
                    t = w != 0.0f ? std::max(1.0f, d / w) : 1.0e30f;  // no window: x passes
                }
                y = std::max(std::min(x, y + t * hi), y + t * lo);
                out[i - start] = y;
            }
        }
    }
    std::copy_n(out, 4 * q, composite16 + start);
}

}  // namespace vantrel
