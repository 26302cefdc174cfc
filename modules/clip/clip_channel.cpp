// One channel of the clipper: its life cycle, the per-channel stage and the
// clip series.
#include "modules/clip/clip_channel.h"

#include <algorithm>
#include <cmath>

#include "engine/fft_resample.h"
#include "modules/clip/spectral_bins.h"

namespace vantrel {

// A new channel's buffers are zero already (value-initialised arrays and
// fresh zeroed storage, whose pages are only touched when used): only the
// state that starts other than zero is written.
ClipChannel::ClipChannel() { clear_state(); }

ClipChannel::~ClipChannel() = default;

// The clearing this function is named for is done before its body runs, by
// the members' own initialisers: the pre-limiter's peak statistics
// (`input_peaks_` and `reduction_peaks_`, every one of their 2080 entries
// 0), the band-ratio pass's state (`own_history_`, a ClipBassHistory: the
// previous deep-bass peak ratios 1, the followers, the decimated excess,
// the bass level history, its index and the pass count 0; the record's
// mids gain memory and voice factor 1) and its ring (the follower ring of
// that record and its write position, 0). This body
// writes what the constructor sets besides: the per-block pointers, the
// ceiling tables' and the clip levels' starting values, then the reset.
void ClipChannel::clear_state() {
    channel_index = -1;
    envelope = voice_weight = overlap_weight = inverse_envelope = nullptr;
    per_gain = nullptr;
    per_changed = 1;
    w = ClipWorkBuffers{};
    short_ceilings_.fill(-1.0f);
    medium_ceilings_.fill(-1.0f);
    segment_levels_.fill(65536.0f);
    reset();
}

void ClipChannel::reset() {
    ChainModule::reset();
    p = ClipChannelParams{};
    stats = {1.0f, 0.0f, 2.0f, 1.0f};
    output_energy_ratio = 1.0f;
    measured = ClipMeasure{};
    band_gain_bass = band_gain_mid = band_gain_high = 1.0f;
    strict = 1;
    std::fill(std::begin(short_window_key_), std::end(short_window_key_), -1);
    std::fill(std::begin(medium_window_key_), std::end(medium_window_key_), -1);
    curve_key_size_ = -1;
    curve_key_low_ = curve_key_mid_ = curve_key_high_ = -1.0f;
    curve_key_rate_ = curve_key_brilliance_ = -1.0f;
    curve_key_sparkling_ = -1;
    distortion_key_on_ = 1;
    distortion_key_size_ = -1;
    distortion_key_sensitivity_ = 0.0f;
    peak_taper_k_ = -1;
    short_frame_count_ = 0;
}

void ClipChannel::set_block_order(int32_t order) { set_order(order); }

void ClipChannel::copy_block_energy(float* output, int32_t slot_index, float energy) {
    const float* x = slot(slot_index);
    float sum = 1.0f;
    for (int32_t i = 0; i < fft_size; ++i) {
        output[i] = x[i];
        sum += x[i] * x[i];
    }
    output_energy_ratio = sum / energy;
}

bool ClipChannel::process_block(float* scratch, const float* input, const float* clean,
                                float* output, bool oversample) {
    const ClipMeasure m = clip_measure_block(scratch, input, clean);
    last_measure = m;
    float* block = slot(0);
    const bool fc = p.final_limiter_call != 0;
    const bool bass = p.LdBsEnab && !fc;
    if (bass && p.LdPreAB) advanced_bass_protection(scratch, block, oversample);
    if (p.LdPreOn && !fc && !(is_on(p.composite_clip) && p.LdBsEnab && p.LdPreAB)) {
        if (p.LdPreDIF) std::copy_n(block, fft_size, w.diff);
        pre_limit(scratch, block);
        if (p.LdPreHea || p.LdPreDIF) {
            // The monitor (the pre-limited block) or the difference it made.
            copy_block_energy(output, 0, m.energy);
            if (p.LdPreDIF)
                for (int32_t i = 0; i < fft_size; ++i) output[i] -= w.diff[i];
            return true;
        }
    }
    if (bass && !p.LdPreAB) advanced_bass_protection(scratch, block, oversample);
    if (fc) split_clip_bass(scratch, block);
    if (is_on(p.composite_clip)) return false;
    // The band gains scale the ceilings here, after the bass protection and
    // the pre-limiter and past the composite call's exit, not straight after
    // the measurement. The measurement sets all three gains to the base
    // ceiling gain and the bass protection then adjusts the mid and high
    // gains of this block (by the voice vibrations and the highs' share):
    // scaled before it, the ceilings would miss that adjustment. The bass
    // protection also limits its own bands against the ceilings as measured,
    // unscaled. The composite call leaves its ceilings to the second stage,
    // which scales them once after its own measurement: scaled here as well,
    // they would be scaled twice. The highs gap protection and the clip steps
    // below are the first readers of the scaled ceilings.
    apply_band_gains(m.overlap256, m.overlap1024);
    const float weight = protect_highs_gap(scratch, oversample, m.overlap256, m.overlap1024);
    const int32_t result = run_clip_steps(scratch, oversample, m.overlap256, m.overlap1024, m.steps,
                                          m.first4x, m.steps, weight, false);
    copy_block_energy(output, result, m.energy);
    return false;
}

int32_t ClipChannel::run_clip_steps(float* scratch, bool oversample, int32_t overlap256,
                                    int32_t overlap1024, int32_t steps, int32_t first4x,
                                    int32_t limit_steps, float weight,
                                    bool bass_ceilings_left_out) {
    const int32_t P = p.new_gap_presteps;
    float* start = w.new_highs_gap;
    const bool restore = P >= 1 && start != nullptr;
    if (restore) forward_into(slot(0), start, fft_order);
    if (steps + P <= 0) return 0;
    const float* E = envelope;
    int32_t slot_index = 0, count1 = 0, count4 = 0;
    for (int32_t step = 0; step < P + steps; ++step) {
        const int32_t J = step - P;
        const int32_t remaining = P + steps - step;
        const float progress =
            static_cast<float>(std::max(J - 1, 0)) / static_cast<float>(std::max(steps - 2, 1));
        const float lvl = J < 0 ? 1.1f : 1.0f;
        spread_bin_ceilings(J);
        float* B = slot(slot_index);
        if (J > 0 && J < p.highs_bass_strictness && p.LdBsEnab) clamp_highs_band(scratch, B);
        // The reflection depth grows towards the last step.
        const float K = p.LdRefl / std::pow(1.5f, static_cast<float>(steps - std::max(J, 0)));
        const bool plain =
            !strict && ((J >= 4 && K < 0.0025f) || (J < 4 && (remaining > 6 || K < 0.0025f)));
        bool spectrum_ready = false;
        if (!oversample) {
            const float level = lvl * 32768.0f;
            if (plain) {
                hard_clip(B, E, level, false);
            } else {
                count1 = J == 0 ? 1 : count1 + 1;
                soft_clip(B, E, level, level * (1.0f - K), count1, false, progress, false);
            }
        } else if (J < 0 || J >= first4x) {
            const float level = lvl * 8192.0f;
            fft_interpolate(B, fft_order, 4);
            if (plain) {
                hard_clip_4x(B, E, level);
            } else {
                count4 = J == 0 ? 1 : count4 + 1;
                soft_clip_4x(0, B, E, level, level * (1.0f - K), count4, false, progress);
            }
            fft_decimate(B, fft_order, 4, true);
            spectrum_ready = true;
        } else {
            const float level = lvl * 16384.0f;
            fft_interpolate(B, fft_order, 2);
            if ((J < 4 && remaining > 6) || K < 0.0025f)
                hard_clip_2x(B, E, level);
            else
                reflect_clip_2x(B, E, level, level * (1.0f - K));
            fft_decimate(B, fft_order, 2, true);
            spectrum_ready = true;
        }
        slot_index =
            spectral_limit_multires(scratch, J, slot_index, steps, overlap1024, overlap256,
                                    limit_steps, spectrum_ready, weight, bass_ceilings_left_out);
        if (J < 0 && restore) restore_low_band(slot(slot_index), start);
    }
    return slot_index;
}

// The band below 2400-4800 Hz of the block in `x` back from the spectrum
// `start` of the block as it was before the series, put back twice in a
// row. Each pass transforms the block, copies bins 0 .. q24 from the start
// spectrum, crossfades bins q24 .. q48 from the start spectrum to the
// block's own over R = q48 - q24 + 1 steps and transforms back; twice over,
// the block's own part of the crossfade weighs t^2, as one pass with that
// weight would give but for the rounding of the extra transforms. Both
// edges are the multiples of 8 nearest to 2400 and 4800 Hz, at most N. The
// spectrum holds no bin above N/2, so below 9.6 kHz the crossfade stops at
// N/2 on the same ramp: its bins weigh what they would weigh if the
// spectrum went on to 4800 Hz (and below 4.8 kHz the copy stops at N/2).
void ClipChannel::restore_low_band(float* x, const float* start) const {
    const int32_t n = fft_size;
    const int32_t half = n / 2;
    const int32_t q24 =
        std::min(nearest8(trunc_limited(static_cast<float>(n) * 2400.0f / rate, n)), n);
    const int32_t q48 =
        std::min(nearest8(trunc_limited(static_cast<float>(n) * 4800.0f / rate, n)), n);
    const float R = static_cast<float>(q48 - q24 + 1);
    for (int32_t pass = 0; pass < 2; ++pass) {
        forward_in_place(x, fft_order);
        std::copy_n(start, 2 * std::min(q24, half) + 2, x);
        for (int32_t j = 0; j <= q48 - q24 && q24 + j <= half; ++j) {
            const float t = static_cast<float>(j + 1) / R;
            const int32_t k = q24 + j;
            x[2 * k] = x[2 * k] * t + start[2 * k] * (1.0f - t);
            x[2 * k + 1] = x[2 * k + 1] * t + start[2 * k + 1] * (1.0f - t);
        }
        inverse_in_place(x, fft_order);
    }
}

}  // namespace vantrel
