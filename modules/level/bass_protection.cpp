// The bass protection ("ILDP") and its spectral guard.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/dsp/band_splitter.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/unit_clamp.h"
#include "engine/window_set.h"
#include "modules/level/ag2_module.h"
#include "modules/level/bass_stages.h"

namespace vantrel {

namespace {

// The sine argument is clamped to this bound because sin() falls again beyond pi/2: a louder
// sample would otherwise come out quieter instead of staying at the maximum.
constexpr float kHalfPi = 1.5707964f;
// The guard's dominance measure needs bins 0 to 9; the spectrum store of the
// split filters holds 8192 frames.
constexpr int32_t kMinFrames = 32;
constexpr int32_t kMaxFrames = 8192;

void set_band(SpectralFilterModule& f, float ramp_start_hz, float cutoff_hz) {
    f.band_window->upper_ramp_start = ramp_start_hz;
    f.band_window->upper_edge = cutoff_hz;
}

std::unique_ptr<SpectralFilterModule> band_filter(bool spectrum_store, float ramp_start_hz,
                                                  float cutoff_hz) {
    // Only the two filters that protect() splits with mode 7 are built with the store; the deep
    // split and the re-clip filters go without.
    auto f = std::make_unique<SpectralFilterModule>(0, 0, 0,
                                                    static_cast<uint8_t>(spectrum_store ? 1 : 0));
    set_band(*f, ramp_start_hz, cutoff_hz);
    return f;
}

// |z| of a bin in the gain law: a small floor under the square keeps a
// silent bin finite.
inline float guarded_magnitude(float re, float im) {
    // With both magnitudes silent the ratio in correct_channel() is 1, so the bin gets gain 1
    // instead of 0 / 0.
    return std::sqrt(re * re + 0.000000001f + im * im);
}

}  // namespace

// ------------------------------------------------------------ spectral guard

SpectralGuardModule::SpectralGuardModule(int32_t order) {
    overlap_shift = 0;
    set_fft_order_single(order);
    SpectralGuardModule::reset();
}

// IldpModule switches its guards on in its constructor and its own reset() does nothing. A guard
// reset directly therefore leaves its bins uncorrected until `active` is set again.
void SpectralGuardModule::reset() { active = 0; }

// Reads only the processed half of each four-float group, so the weight follows the limited block
// and not its reference.
float SpectralGuardModule::dominance(const float* ps) const {
    auto mag = [ps](int32_t k) {
        return std::sqrt(ps[4 * k] * ps[4 * k] + ps[4 * k + 1] * ps[4 * k + 1]);
    };
    const int32_t n = fft_size;
    float s0 = 0.0f;
    // Bin 0 counts in full, bin 1 a quarter and bin 9 a hundredth, so the lowest bins decide the
    // sum.
    for (int32_t j = 0; j < 10; ++j) s0 += mag(j) / static_cast<float>((j + 1) * (j + 1));
    // The quietest octave band from bin 20 on.
    float m = 2.0f * s0;
    // Stopping below n / 4 keeps 2 x lo within the n / 2 bins: at n = 2048 the last band is 320 to
    // 639. At n = 64 or less no band fits, m stays at 2 x s0, d is 0 and the weight is 1.
    for (int32_t lo = 20; lo < n / 4; lo *= 2) {
        float sum = 0.0f;
        for (int32_t k = lo; k < 2 * lo; ++k) sum += mag(k);
        m = std::min(m, sum);
    }
    const float d = std::max(0.0f, s0 - 0.5f * m);
    // The scale grows with the FFT length. At n = 2048 the divisor is 12582912, so d = 6291456
    // gives a weight of 0.5.
    return clamp01(1.0f - d / (6144.0f * static_cast<float>(n)));
}

void SpectralGuardModule::correct_channel(float* ps) const {
    if (active == 0) return;
    const float g = dominance(ps);
    for (int32_t k = 1; k < half_size; ++k) {
        float* b = ps + 4 * k;
        // r is reference over processed level, and at most one factor of the gain differs from 1.
        // With g = 1, r = 0.5 gives gain 0.5 (down to the reference), r = 1.5 leaves the bin
        // alone, r = 4 gives 2 (half the reference level) and r = 10 is held at 3. With g = 0.5,
        // restoring starts only above r = 4.
        const float r = guarded_magnitude(b[2], b[3]) / guarded_magnitude(b[0], b[1]);
        const float gain =
            std::min(1.0f, r) * std::min(kRestoreCeiling, std::max(1.0f, g * r / kRestoreWeight));
        b[0] *= gain;
        b[1] *= gain;
    }
}

void SpectralGuardModule::process(const ModuleContextPair* context, ScratchPool& pool,
                                  float* spectrum_buffer, const float* processed,
                                  float* destination, const float* reference, bool as_spectrum) {
    attach_context(context);
    const int32_t n = fft_size;
    const int32_t half = half_size;
    ScopedSlot slot(pool, "guard_spectrum");
    float* a = slot.get();
    if (a == nullptr || spectrum_buffer == nullptr) {
        if (!as_spectrum)
            std::memmove(destination, processed, sizeof(float) * 2 * static_cast<std::size_t>(n));
        return;
    }
    // Each bin of `a` holds left re, im, then right re, im. The loop below regroups one channel at
    // a time into processed and reference pairs, so `spectrum_buffer` is reused for the second
    // channel.
    fft_forward_stereo_interleaved(a, fft_order, processed);
    for (int32_t ch = 0; ch < 2; ++ch) {
        for (int32_t k = 0; k < half; ++k) {
            float* b = spectrum_buffer + 4 * k;
            b[0] = a[4 * k + 2 * ch];
            b[1] = a[4 * k + 2 * ch + 1];
            b[2] = reference[4 * k + 2 * ch];
            b[3] = reference[4 * k + 2 * ch + 1];
        }
        // The reference ends at bin half - 1, so the top bin has nothing to be compared with. It
        // is cleared here and copied back with the others.
        std::fill(spectrum_buffer + 4 * half, spectrum_buffer + 4 * half + 4, 0.0f);
        correct_channel(spectrum_buffer);
        for (int32_t k = 0; k <= half; ++k) {
            a[4 * k + 2 * ch] = spectrum_buffer[4 * k];
            a[4 * k + 2 * ch + 1] = spectrum_buffer[4 * k + 1];
        }
    }
    if (as_spectrum) {
        // This writes 2N + 4 floats, four more than a block of N stereo frames, so the destination
        // needs that extra room.
        std::memcpy(destination, a, sizeof(float) * (4 * static_cast<std::size_t>(half) + 4));
    } else {
        std::fill(a + 4 * half, a + 4 * half + 4, 0.0f);
        fft_inverse_stereo_interleaved(a, fft_order, destination);
    }
}

// ------------------------------------------------------------ bass protection

IldpModule::IldpModule(const CommonSettings* common_settings)
    : split_filter(band_filter(true, 125.0f, 175.0f)),
      reclip_filter(band_filter(false, 250.0f, 350.0f)),
      step2_split_filter(band_filter(true, 125.0f, 175.0f)),
      step2_reclip_filter(band_filter(false, 250.0f, 350.0f)),
      deep_split_filter(band_filter(false, 0.0f, 125.0f)),
      deep_reclip_filter(band_filter(false, 125.0f, 250.0f)),
      guard_step1(std::make_unique<SpectralGuardModule>(11)),
      guard_step2(std::make_unique<SpectralGuardModule>(11)) {
    // Must come after the filters are built, since prepare() writes into their band windows.
    // Without settings `has_settings_` stays false and process() only copies.
    if (common_settings != nullptr) prepare(*common_settings);
    guard_step1->active = 1;
    guard_step2->active = 1;
    set_fft_order(fft_order);
}

IldpModule::~IldpModule() = default;

// Filters and guards must change order together: the guard reads the reference spectrum that the
// split filter left, bin for bin at its own length.
void IldpModule::set_fft_order(int32_t n) {
    set_order(n);
    for (SpectralFilterModule* f : filters()) f->set_fft_order_subblocks(n);
    guard_step1->set_fft_order_single(n);
    guard_step2->set_fft_order_single(n);
}

void IldpModule::prepare(const CommonSettings& common_settings) {
    settings_ = common_settings;
    has_settings_ = true;
    level_factor_ = bass_protection_level_factor(settings_);
    configure_bands();
}

// The crossovers the settings give: the split at 125-175 Hz, or at half
// that with "Two steps", and the re-clip bands at twice the splits.
void IldpModule::configure_bands() {
    // Only the first split moves; the second keeps 125-175 Hz from the constructor. With "Two
    // steps" the re-clip bands become 125-175 Hz and then 250-350 Hz.
    if (settings_.LdBsPr2S != 0)
        set_band(*split_filter, 62.5f, 87.5f);
    else
        set_band(*split_filter, 125.0f, 175.0f);
    // Reads the edges just written, so it has to follow the choice of split.
    set_band(*reclip_filter, 2.0f * split_filter->band_window->upper_ramp_start,
             2.0f * split_filter->band_window->upper_edge);
    set_band(*step2_reclip_filter, 2.0f * step2_split_filter->band_window->upper_ramp_start,
             2.0f * step2_split_filter->band_window->upper_edge);
}

float IldpModule::bass_protection() const { return level_factor_; }

void IldpModule::process(const BassProtectionCall& call) {
    float* x = call.pairs;
    float* y = call.output;
    if (x == nullptr || y == nullptr) return;
    const StreamFormat* format = call.block.format;
    const int32_t n = format != nullptr ? format->size : 0;
    const bool can_run = has_settings_ && format != nullptr && format->pool != nullptr &&
                         format->windows != nullptr && format->windows->built_size == n &&
                         n >= kMinFrames && n <= kMaxFrames && n == (int32_t{1} << format->order) &&
                         call.block.aux_area != nullptr && call.block.work_area != nullptr;
    // Whatever cannot run passes the block on: the caller reads y.
    if (!can_run || !protect(call, x, y))
        std::memmove(y, x, sizeof(float) * 2 * static_cast<std::size_t>(std::max(n, 0)));
}

// Returns false only before the first split, while x still holds the input that process() then
// copies. After that x is overwritten, so a later missing slot returns true with time samples in
// y.
bool IldpModule::protect(const BassProtectionCall& call, float* x, float* y) {
    const StreamFormat& format = *call.block.format;
    ScratchPool& pool = *format.pool;
    const ModuleContextPair* ctx = call.block.context;
    float* band = call.block.aux_area;
    float* spectrum = call.block.work_area;
    attach_context(ctx);
    if (format.order != fft_order) set_fft_order(format.order);
    const int32_t n = fft_size;
    const int32_t values = 2 * n;
    rate = format.rate;
    for (SpectralFilterModule* f : filters()) f->rate = rate;
    guard_step1->rate = rate;
    guard_step2->rate = rate;
    const bool two_steps = settings_.LdBsPr2S != 0;  // the bands come from the set-up

    // Lowers the ceiling c below: `LdBsFilt` = 50 gives 16384 at offset 0 and 8192 at offset 1.
    extra_loudness = call.loudness_offset;
    // (An extra loudness of -1 or less would leave no clip level: none is applied.)
    const float c = settings_.LdBsFilt * 327.68f / std::max(1e-6f, 1.0f + extra_loudness);
    const bool deep_boost = settings_.LdBsShap > 0.0f;
    float c1 = 0.0f;
    float c2 = 0.0f;
    if (deep_boost) {
        // The curve c1 x sin(c2 x v) is fitted to pass through c at v = c. For `LdBsShap` = 25, t
        // is 0.5: c1 is about 1.414 x c, small samples are raised by about 1.11, and the curve
        // flattens at v = 2 x c. At 100, c1 equals c and the small-signal gain is pi/2.
        const float t = std::sqrt(0.01f * settings_.LdBsShap);
        c1 = c / (std::sin(t * kHalfPi) + 1e-25f);
        c2 = kHalfPi * t / (c + 1e-25f);
    }
    const float* P = format.windows->inv_window_pairs;
    const float* Q = format.windows->floored_window_pairs;
    const float* w = format.windows->analysis_pairs;

    // First pass: the low band held under a ceiling shaped like the window;
    // x becomes the reference spectrum.
    {
        ScopedSlot low(pool, "j_low_arr");
        ScopedSlot high(pool, "j_high_arr");
        float* L = low.get();
        float* H = high.get();
        if (L == nullptr || H == nullptr) return false;
        split_bands(*split_filter, ctx, band, spectrum, x, L, H, n, 7, 2, 3);
        // Where the band already exceeds the windowed ceiling at the block
        // edges the ceiling is lifted towards the flat level.
        const float edge = std::max(
            {0.0f, std::fabs(L[0]) - c * w[0], std::fabs(L[values - 1]) - c * w[values - 1]});
        // e is the share of flat ceiling mixed in. With c = 10000, a window of 0 at the edge and
        // an edge sample of 2500, e is 0.25 and the edge ceiling 2500, while the ceiling stays
        // 10000 where the window is 1.
        const float e = std::min(1.0f, edge / std::max(1.0f, c));
        for (int32_t i = 0; i < values; ++i) {
            const float ceiling = c * (e + (1.0f - e) * w[i]);
            L[i] = std::min(ceiling, std::max(-ceiling, L[i]));
        }
        // Clamping creates harmonics above the split; this low-pass removes those beyond the
        // re-clip band before the high band is added back.
        split_bands(*reclip_filter, ctx, band, spectrum, L, nullptr, nullptr, n, 2, 1, 1);
        for (int32_t i = 0; i < values; ++i) L[i] += H[i];
        // With the boost on, y receives a spectrum, which the mode 5 split of the deep stage takes
        // as its input; otherwise it receives time samples. The last argument must stay in step
        // with the branch below.
        guard_step1->process(ctx, pool, spectrum, L, y, x, deep_boost);
    }

    // Deep bass boost: the band below 125 Hz along c1 x sin(c2 x v).
    if (deep_boost) {
        ScopedSlot high(pool, "j_high_arr1 (local_bassprotection_bassboost_on)");
        ScopedSlot low(pool, "j_low_arr1 (local_bassprotection_bassboost_on)");
        float* H1 = high.get();
        float* L1 = low.get();
        if (H1 == nullptr || L1 == nullptr) {
            // y holds a spectrum: back to time for the caller.
            split_bands(*deep_split_filter, ctx, band, spectrum, y, nullptr, nullptr, n, 5, 1, 1);
            return true;
        }
        split_bands(*deep_split_filter, ctx, band, spectrum, y, L1, H1, n, 5, 2, 3);
        // P undoes the window so that the curve acts on the true sample level, and Q puts the
        // window back afterwards.
        for (int32_t i = 0; i < values; ++i)
            L1[i] = c1 * Q[i] * std::sin(std::clamp(c2 * P[i] * L1[i], -kHalfPi, kHalfPi));
        split_bands(*deep_reclip_filter, ctx, band, spectrum, L1, nullptr, nullptr, n, 2, 1, 1);
        // Turns y back into time samples, which the second pass and the caller both expect.
        for (int32_t i = 0; i < values; ++i) y[i] = L1[i] + H1[i];
    }

    // Second pass at the normal split, against the block after the first.
    if (two_steps) {
        ScopedSlot low(pool, "j_low_arr2 (2)");
        ScopedSlot high(pool, "j_high_arr2 (2)");
        float* L2 = low.get();
        float* H2 = high.get();
        if (L2 == nullptr || H2 == nullptr) return true;  // y holds the first pass
        // As in the first pass, the split leaves the reference spectrum in its input, here y.
        split_bands(*step2_split_filter, ctx, band, spectrum, y, L2, H2, n, 7, 2, 3);
        clamp_to_envelope(L2, w, c, n);
        split_bands(*step2_reclip_filter, ctx, band, spectrum, L2, nullptr, nullptr, n, 2, 1, 1);
        for (int32_t i = 0; i < values; ++i) L2[i] += H2[i];
        // y is still being read as the reference, so the result goes to x, whose own spectrum the
        // first guard has finished with, and is then copied to y.
        guard_step2->process(ctx, pool, spectrum, L2, x, y, false);
        std::memcpy(y, x, sizeof(float) * static_cast<std::size_t>(values));
    }
    return true;
}

}  // namespace vantrel
