/*
 * Holds the arithmetic of several stages that keep their own state: per-bin gains, a gain rider,
 * the declipper's order set-up and a level fill. The rider has the most order to respect: process
 * loads the saved gains, feeds track_gain left then right for each pair, and saves the state where
 * the next block will begin. The other functions write straight through the pointers, references
 * and spans they are given.
 */
#include "engine/dsp/spectral_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vantrel {

void apply_bin_gains(int32_t first_bin, int32_t end_bin, const float* gains, const float* a_in,
                     const float* b_in, float* a_out, float* b_out) {
    int32_t k = first_bin;
    // Bins are absolute indices into all arrays: for the range 5 to 15, the blocks start at 5 and
    // 9, and the loop below takes 13 and 14. Each value is read before its own index is written,
    // so output may be the same array as input.
    for (; k + 4 <= end_bin; k += 4) {
        for (int32_t j = k; j < k + 4; ++j) {
            const float g = gains[j];
            a_out[2 * j] = a_in[2 * j] * g;
            a_out[2 * j + 1] = a_in[2 * j + 1] * g;
            b_out[2 * j] = b_in[2 * j] * g;
            b_out[2 * j + 1] = b_in[2 * j + 1] * g;
        }
    }
    for (; k < end_bin; ++k) {
        const float g = gains[k];
        a_out[2 * k] = a_in[2 * k] * g;
        a_out[2 * k + 1] = a_in[2 * k + 1] * g;
        b_out[2 * k] = b_in[2 * k] * g;
        b_out[2 * k + 1] = b_in[2 * k + 1] * g;
    }
}

// Any count but 1 becomes 2, because track_gain uses channels - 1 as a bit mask.
Sb1SpectrumCore::Sb1SpectrumCore(int32_t channel_count)
    : channels(channel_count == 1 ? 1 : 2), history(2 * kHistoryPairs, 0.0f) {}

void Sb1SpectrumCore::track_gain(float x) {
    const int32_t c = channel;
    channel = (channel + 1) & (channels - 1);
    const float t = static_cast<float>(settings.threshold);
    const float level = t * settings.offset + std::fabs(x);
    // A level of 0 (silence with no offset) cannot call for an attack.
    if (level > 0.0f && t < level * gain[c]) {
        // Moves part of the way to the gain that would put the level on the threshold: t = 1000,
        // level 2000, gain 1 and attack 0.5 give 0.75. When the floor takes over, the ramp is not
        // restarted.
        gain[c] += (t / level - gain[c]) * settings.attack;
        if (settings.floor > gain[c])
            gain[c] = settings.floor;
        else
            ramp[c] = 0.0f;
    }
    // Recovery also runs on attack steps. With release 0.01 the ramp needs about 50 calls to reach
    // full speed.
    ramp[c] = std::min(1.0f, ramp[c] + 2.0f * settings.release);
    gain[c] += settings.release * ramp[c] * (settings.rest_gain - gain[c]);
}

void Sb1SpectrumCore::process(const float* w1, const float* w2, float* x, int32_t count) {
    const int32_t k_pairs = std::clamp(count, 0, kHistoryPairs);
    const int32_t v = std::clamp(overlap_pairs, 0, k_pairs);
    const int32_t d = k_pairs - v;
    const float out_scale = std::sqrt(1.0f + settings.offset);
    gain = saved_gain;
    ramp = saved_ramp;
    for (int32_t i = 0; i < k_pairs; ++i) {
        // Saved before pair d, not after it: the next block starts again at
        // this block's pair d, so it must start from the state that pair met;
        // saving after it would run pair d's step twice on the gains.
        if (i == d) {
            saved_gain = gain;
            saved_ramp = ramp;
        }
        float& xl = x[2 * i];
        float& xr = x[2 * i + 1];
        float bl;
        float br;
        if (i < v) {
            // Completes the overlap with the previous block's closing pairs: for 1024 pairs and an
            // overlap of 256, pair 0 adds history pair 768. These reads come before the branch
            // below overwrites the history.
            bl = xl * w1[i] + history[2 * (d + i)];
            br = xr * w1[i] + history[2 * (d + i) + 1];
        } else {
            history[2 * i] = xl * w1[i];
            history[2 * i + 1] = xr * w1[i];
            bl = w2[i] * xl;
            br = w2[i] * xr;
        }
        // Detection uses the windowed value, but the gain goes on the plain one. Two calls per
        // pair bring channel back to where it was, so it must be 0 on entry for gain[0] to be the
        // left one.
        track_gain(bl);
        xl = out_scale * gain[0] * xl;
        track_gain(br);
        xr = out_scale * gain[channels == 1 ? 0 : 1] * xr;
    }
    if (d == k_pairs) {  // no overlap: the state at the end is the next start
        saved_gain = gain;
        saved_ramp = ramp;
    }
}

void declipper_channel_set_fft_order(DeclipperChannelGeometry& ch, int32_t n) {
    n = std::clamp(n, 1, 16);
    ch.order = n;
    ch.size = int32_t{1} << n;
    ch.mask = ch.size - 1;
    ch.half_size = ch.size / 2;
    ch.half_mask = ch.half_size - 1;
    // For n = 12 this gives 8 frames and step 16; up to n = 9 it gives 1 and 128. The limit of 16
    // gives 128 frames, the most that keeps the step at 1 or above.
    ch.frame_count = std::max(1, ch.size / 512);
    ch.step = 128 / ch.frame_count;
    ch.counters = {0, 0, 0};
    ch.restart = 1;
    if (ch.small_buffer != nullptr)
        std::memset(ch.small_buffer, 0,
                    sizeof(float) * DeclipperChannelGeometry::kSmallBufferFloats);
    if (ch.large_buffer != nullptr)
        std::memset(ch.large_buffer, 0,
                    sizeof(float) * DeclipperChannelGeometry::kLargeBufferFloats);
}

void declipper_engine_set_fft_order(ChainModule& engine,
                                    std::span<DeclipperChannelGeometry, 8> channels, int32_t n) {
    for (auto& ch : channels) declipper_channel_set_fft_order(ch, n);
    // The engine receives n as passed, while each channel clamps it, so the two agree only for n
    // within 1 to 16.
    engine.set_order(n);
}

void ag_set_level(std::span<const std::span<float, 4>, 7> processor_levels,
                  std::span<float, 4> gains, float v) {
    for (const auto& levels : processor_levels) std::fill(levels.begin(), levels.end(), v);
    std::fill(gains.begin(), gains.end(), 1.0f);
}

}  // namespace vantrel
