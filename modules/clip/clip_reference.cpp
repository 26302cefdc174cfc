// The spectral clip of a block against a reference, in 256-point frames at
// hop 128 with a square-root window on analysis and synthesis, and its
// two-pass form with a whole-block limit between the passes.
#include <algorithm>
#include <cmath>

#include "engine/fft_resample.h"
#include "engine/window_math.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/clip_kernels.h"

namespace vantrel {

namespace {

constexpr int32_t kFrame = 256;
constexpr int32_t kHop = 128;

}  // namespace

void ClipChannel::compute_frame_ceilings(float* scratch, const float* reference, bool two_pass) {
    const int32_t n = fft_size;
    if (n < kFrame) return;
    float c[129];
    for (int32_t o = 0, f = 0; o <= n - kFrame; o += kHop, ++f) {
        window_frame(scratch, reference + o, kFrame, kHop, o > 0, o < n - kFrame,
                     sqrt_window_.data());
        forward_in_place(scratch, 8);
        float* row = reference_ceilings_.data() + static_cast<std::ptrdiff_t>(f) * kShortRowFloats;
        bin_magnitudes(scratch, c, 129);
        if (!two_pass) {
            for (int32_t k = 0; k <= 128; ++k) row[2 * k] = row[2 * k + 1] = c[k] + 1e-8f;
            continue;
        }
        // Each ceiling the largest magnitude of the bin and its two
        // neighbours, raised at the four lowest bins.
        neighbour_ceilings(c, row, 129);
    }
}

void ClipChannel::spectral_clip(float* scratch, bool single_pass, float block_factor,
                                float second_factor, float* data, float* reference,
                                bool compute_ceilings) {
    const int32_t n = fft_size;
    if (n < kFrame) return;
    if (compute_ceilings) compute_frame_ceilings(scratch, reference, !single_pass);
    auto frame_pass = [&](const float* source, float* target, float factor) {
        for (int32_t o = 0, f = 0; o <= n - kFrame; o += kHop, ++f) {
            const bool not_first = o > 0, not_last = o < n - kFrame;
            const float* row =
                reference_ceilings_.data() + static_cast<std::ptrdiff_t>(f) * kShortRowFloats;
            window_frame(scratch, source + o, kFrame, kHop, not_first, not_last,
                         sqrt_window_.data());
            forward_in_place(scratch, 8);
            limit_bin_magnitudes(scratch, row, nullptr, kFrame, factor, true);
            const float d = 2.0f * std::fabs(row[0]);
            scratch[0] = std::max(-d, std::min(scratch[0], d));
            inverse_in_place(scratch, 8);
            overlap_add_windowed(scratch, target + o, kFrame, kHop, not_first, not_last,
                                 sqrt_window_.data());
        }
    };
    float* acc = accumulator_.data();
    frame_pass(data, acc, 1.0f);
    if (single_pass) {
        std::copy_n(acc, n, data);
        return;
    }
    // The whole block held at block_factor times the reference's spectrum,
    // then the frames again, from the accumulator into data. The reference
    // is transformed in place: its spectrum is what it holds afterwards.
    forward_in_place(reference, fft_order);
    forward_in_place(acc, fft_order);
    hold_bins_to_reference(acc, reference, n, block_factor);
    inverse_in_place(acc, fft_order);
    frame_pass(acc, data, second_factor);
}

}  // namespace vantrel
