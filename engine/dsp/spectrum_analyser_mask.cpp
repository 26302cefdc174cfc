// The spectrum analyser's emission-mask measurement of the clipper's 16x
// composite: the mask's bin ranges and the measurement per block or half.
#include <algorithm>
#include <cmath>

#include "engine/fft_specs.h"
#include "engine/dsp/spectrum_analyser.h"
#include "engine/unit_clamp.h"

namespace vantrel {
namespace {

constexpr int32_t kMaskFrame = 128;
constexpr int32_t kMaxComposite = 65536;            // 16 x the largest block
constexpr int32_t kCells = kMaxComposite / 32 + 4;  // one per 32 samples, 4 spare
constexpr float kRangeFloor = 1e-7f;                // weights above it belong to a range

// The part of a composite of l16 samples that a mode measures: [start,
// end), and the seam H where a half read as a ring runs into its start.
struct MaskRange {
    int32_t start = 0, end = 0, seam = 0;
};
MaskRange mask_range(int32_t mode, int32_t l16, float use_area) {
    const float area = std::isnan(use_area) ? 1.0f : clamp01_nan_kept(use_area);
    int32_t m = static_cast<int32_t>(static_cast<float>(l16) * 0.5f * (1.0f - area));
    m = std::clamp(m - m % 512, 0, l16 / 2);
    if (mode == 1) return {m, l16 / 2, l16 / 2};
    if (mode == 2) return {l16 / 2, l16 - m, l16};
    return {m, l16 - m, l16};
}

}  // namespace

void SpectrumAnalyser::enable_mask_measurement() {
    if (mask_lanes_ != nullptr) return;
    mask_lanes_ = std::make_unique<std::array<MaskLane, 2>>();
    for (MaskLane& lane : *mask_lanes_) {
        lane.modulated.assign(kMaxComposite, 0.0f);
        lane.cells.assign(kCells, kMaskInside);
        lane.frame.assign(kMaskFrame + 2, 0.0f);
    }
}

void SpectrumAnalyser::prepare_mask(int32_t length_scale, float width) {
    // Held to 1 .. 2 as `analyse` holds its factor: the test of an unchanged
    // build then compares the window length that was built, and the walk
    // below stays within the 128 weights of `bin_weights` (64 x 2). A scale
    // above 2 would walk past them, and, its window never built, walk again
    // at every call; one of 0 or less would walk no bin and leave the
    // ranges of the last build.
    const int32_t lf = std::clamp(length_scale, 1, 2);
    const bool same = 128.0f * static_cast<float>(lf) == window_length && rate == built_rate &&
                      width == built_width && fft_size == built_size;
    if (same) return;
    analyse(lf, width);
    // The two stretches of bins where the mask applies, widened to
    // multiples of 8, walking upwards; a bound not found keeps its value.
    const int32_t bins = 64 * lf;
    int32_t l = 0;
    const auto find = [&](bool above) {
        while (l < bins && (bin_weights[l] > kRangeFloor) != above) ++l;
        return l < bins;
    };
    for (std::size_t stretch = 0; stretch < 2; ++stretch) {
        if (!find(true)) break;
        mask_ranges[2 * stretch] = l - l % 8;
        if (find(false))
            mask_ranges[2 * stretch + 1] = (l + 7) / 8 * 8;
        else if (stretch == 1)
            mask_ranges[2 * stretch + 1] = bins;  // the second stretch runs to the last bin
    }
}

const float* SpectrumAnalyser::mask_modulated(int32_t mode) const {
    if (mask_lanes_ == nullptr) return nullptr;
    return (*mask_lanes_)[mode == 2 ? 1 : 0].modulated.data();
}

float SpectrumAnalyser::mask_frame_excess(float* frame) const {
    const RealFft* fft = transform(7);
    if (fft == nullptr) return 0.0f;
    fft->forward(frame, frame);
    float e = 0.0f;
    for (std::size_t r = 0; r < 2; ++r) {
        const int32_t lo = std::max(0, mask_ranges[2 * r]);
        const int32_t hi = std::min(64, mask_ranges[2 * r + 1]);
        for (int32_t k = lo; k < hi; ++k) {
            const float re = frame[2 * k], im = frame[2 * k + 1];
            e = std::max(e, (re * re + im * im) * bin_weights[k]);
        }
    }
    return e;
}

void SpectrumAnalyser::measure_mask_excess(int32_t mode, const float* composite16,
                                           const float* deviation, float* out_excess, bool odd,
                                           bool last, float use_area) {
    if (mask_lanes_ == nullptr || composite16 == nullptr || deviation == nullptr ||
        out_excess == nullptr)
        return;
    const int32_t l16 = std::min(16 * fft_size, kMaxComposite);
    const MaskRange g = mask_range(mode, l16, use_area);
    if (mode != 2) prepare_mask(1, rate * 2.03125e-6f);
    MaskLane& lane = (*mask_lanes_)[mode == 2 ? 1 : 0];
    float* out = lane.modulated.data();
    float* cells = lane.cells.data();
    const int32_t margin = mode == 2 ? l16 - g.end : g.start;

    // The carrier advances 1024 of 4096 per sample (a quarter of the 16x
    // rate) and moves by 75 kHz x composite x deviation / 4096; the phase
    // wraps as a 12-bit count in both directions.
    const float k = 75000.0f / (4.0f * rate);
    int32_t phase = 0;
    const auto modulate = [&](int32_t from, int32_t to) {
        for (int32_t n = from; n < to; ++n) {
            out[n] = sine_table[phase];
            float v = 1024.0f - k * deviation[n / 16] * composite16[n];
            v = std::isnan(v) ? 1024.0f : std::clamp(v, -1.0e9f, 1.0e9f);
            phase = (phase + static_cast<int32_t>(v)) & 4095;
        }
    };
    // A half read as a ring: the second half's phase continues from the
    // block's last 128 samples; the first half runs on into its first 128
    // positions (outside what it measures when there is a margin).
    if (mode == 2 && margin > 0) modulate(l16 - kMaskFrame, l16);
    modulate(g.start, g.end);
    if (mode == 1 && margin > 0) modulate(0, kMaskFrame);

    std::fill(cells + g.start / 32, cells + g.end / 32 + 4, kMaskInside);
    float* frame = lane.frame.data();
    const auto mark = [&](float e, const std::array<int32_t, 4>& at) {
        if (!(e > 1.0f)) return;
        const float v = std::sqrt(e);
        for (int32_t p : at) cells[p / 32] = std::max(cells[p / 32], v);
    };

    const int32_t offset = odd && !last ? 32 : 0;
    const int32_t hop = last ? 32 : 64;
    const int32_t first = g.start + offset;
    if (first <= g.end - kMaskFrame) {
        const int32_t frames = (g.end + hop - first - kMaskFrame) / hop;
        for (int32_t j = 0; j < frames; ++j) {
            const int32_t p0 = first + j * hop;
            for (int32_t i = 0; i < kMaskFrame; ++i) frame[i] = out[p0 + i] * analysis_window[i];
            mark(mask_frame_excess(frame), {p0, p0 + 32, p0 + 64, p0 + 96});
        }
    }
    // The four frames across a half's seam, read on into the half's start.
    if (mode == 1 || mode == 2) {
        const int32_t half = l16 / 2;
        for (int32_t j = 0; j < 4; ++j) {
            const int32_t p0 = g.seam - kMaskFrame + 32 * j;
            for (int32_t i = 0; i < kMaskFrame; ++i) {
                const int32_t n = p0 + i;
                frame[i] = out[n < g.seam ? n : n - half] * analysis_window[i];
            }
            std::array<int32_t, 4> at{};
            for (std::size_t t = 0; t < 4; ++t) {
                const int32_t p = p0 + 32 * static_cast<int32_t>(t);
                at[t] = p >= g.seam ? p - half : p;
            }
            mark(mask_frame_excess(frame), at);
        }
    }
    std::copy(cells + g.start / 32, cells + g.end / 32, out_excess + g.start / 32);
}

}  // namespace vantrel
