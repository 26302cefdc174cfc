// The difference monitor and the spectral low-pass of the stage drivers.
#include "modules/level/difference_monitor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/fft_specs.h"
#include "engine/float_convert.h"
#include "engine/scratch_pool.h"
#include "engine/dsp/small_maths.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stream_format.h"

namespace vantrel {

void DifferenceMonitor::set_format(const StreamFormat& format, int32_t channel_count) {
    pool = format.pool;
    frames = format.size;
    channels = channel_count;
    dry = nullptr;
}

void DifferenceMonitor::capture(const float* block, bool hear) {
    // While a copy is pending, a second capture keeps the first one, so finish() compares against
    // the earliest block.
    if (!hear || !enabled || dry != nullptr || pool == nullptr || block == nullptr) return;
    dry = claim_ss_labelled(*pool, "DIFF_MUS");
    if (dry == nullptr) return;
    // The lower bound matters because the copy size is unsigned: a negative frame count would
    // become a huge one.
    const int32_t n = std::clamp(frames, 0, kMonitorChannelFloats);
    const int32_t count = std::clamp(channels, 0, kMonitorMaxChannels);
    for (int32_t k = 0; k < count; ++k)
        std::memcpy(dry + static_cast<std::size_t>(k) * kMonitorChannelFloats,
                    block + static_cast<std::size_t>(k) * kMonitorChannelFloats, sizeof(float) * n);
}

void DifferenceMonitor::finish(float* block, float gain) {
    if (dry == nullptr) return;
    if (block != nullptr) {
        const int32_t n = std::clamp(frames, 0, kMonitorChannelFloats);
        const int32_t count = std::clamp(channels, 0, kMonitorMaxChannels);
        for (int32_t k = 0; k < count; ++k) {
            const float* d = dry + static_cast<std::size_t>(k) * kMonitorChannelFloats;
            float* x = block + static_cast<std::size_t>(k) * kMonitorChannelFloats;
            for (int32_t j = 0; j < n; ++j) x[j] = std::fma(gain, d[j], -x[j]);
        }
    }
    if (pool != nullptr) release_ss(*pool, dry);
    dry = nullptr;
}

namespace {

// Bin positions computed from settings are held within +-2^30 before they
// become integers.
constexpr int32_t kBinLimit = 1 << 30;

// The low-bin roll-off below the skirt corner.
void roll_off_low_bins(const BandWindowSettings& bw, float* spectrum, int32_t n_size, float rate) {
    const int32_t half = n_size / 2;
    // The corner as a fractional bin: 30 Hz at 4,096 points and 48 kHz gives x = 2.56, so m = 2
    // and w = 0.44. With s = 0.025, bins 2, 1 and 0 are scaled by 0.44, 0.011 and 0.000275.
    const float x = static_cast<float>(n_size) * bw.lower_edge / rate;
    int32_t m = truncate_to_range(std::floor(x), -kBinLimit, kBinLimit);
    float w = std::min(1.0f - (x - static_cast<float>(m)), 0.7f);
    const float s = std::min(0.5f, 102.4f / static_cast<float>(n_size));
    if (!bw.lower_fractional_edge) {
        // A corner just short of the next bin moves up to it with a weight of at least 0.75: x =
        // 2.9 gives w = 0.1, then w = 0.75 and m = 3.
        if (w < 0.25f) {
            w = std::min(1.0f, std::max(0.75f, 4.0f * w));
            ++m;
        }
    } else if (bw.lower_edge_adjust) {
        --m;
    }
    // Keeps the loop inside the spectrum. A corner in bin 0 that was moved down gives m = -1, and
    // no bin is rolled off.
    m = std::min(m, half);
    if (m < 0) return;
    float g = w;
    for (int32_t k = 0; k <= m; ++k) {
        scale_bin(spectrum, m - k, g);
        g *= s;
    }
}

// The upper edge: a falling ramp from bin m to the cutoff bin l, then
// nothing up to half the size. A cutoff at or above half the rate removes
// nothing beyond the ramp below it (the half-rate bin stays).
void cut_upper_bins(const BandWindowSettings& bw, float* spectrum, int32_t n_size, float rate,
                    int32_t channel, float* output_gains) {
    const int32_t half = n_size / 2;
    const float size = static_cast<float>(n_size);
    int32_t l = truncate_to_range(std::floor(size * bw.upper_edge / rate), -kBinLimit, kBinLimit);
    int32_t m;
    // A negative ramp start selects the automatic ramp. At 4,096 points and 48 kHz it is 20 *
    // 44100 / 48000 = 18.375 bins wide, so a 15 kHz cutoff (l = 1280) gives m = 1261.
    if (bw.upper_ramp_start >= 0.0f)
        m = truncate_to_range(std::floor(size * bw.upper_ramp_start / rate), -kBinLimit, kBinLimit);
    else
        m = truncate_to_range(
            static_cast<float>(l) - std::max(2.0f, 10.0f * size / 2048.0f) * 44100.0f / rate,
            -kBinLimit, kBinLimit);
    if (bw.upper_hard_edge) m = l;
    // The small term keeps the division finite when l equals m.
    const float o = 1.0f / (static_cast<float>(l - m) + 0.00001f);
    int32_t start = m;
    float v = 1.0f;
    // A ramp that starts below bin 0 is entered part-way: m = -4 and l = 16 give a step of 0.05
    // and v = 0.8 at bin 0.
    if (m < 1) {
        v = 1.0f + o * static_cast<float>(m);
        if (output_gains != nullptr && channel < 2)
            output_gains[channel] *= 1.0f - o * static_cast<float>(-m);
        start = 0;
    }
    const bool cut_below_half = l < half;
    // The step was taken from the unclamped l, so a ramp ending above half the size stops part-way
    // instead of getting steeper. A negative l becomes 0 and clears every bin.
    l = std::clamp(l, 0, half);
    for (int32_t k = start; k < l; ++k) {
        scale_bin(spectrum, k, v);
        v -= o;
    }
    if (cut_below_half)
        for (int32_t k = l; k <= half; ++k) scale_bin(spectrum, k, 0.0f);
}

}  // namespace

void spectral_lowpass(SpectralFilterModule& module, const ModuleContextPair* context, float* block,
                      int32_t channel_count, uint8_t* toggle, float* output_gains) {
    if (context != nullptr) module.attach_context(context);
    const RealFft* fft = module.transform(module.fft_order);
    float* spectrum = module.scratch_left;
    const int32_t n_size = int32_t{1} << std::clamp(module.fft_order, kMinFftOrder, kMaxFftOrder);
    const float rate = module.rate;
    const bool reverse = toggle != nullptr && *toggle != 0;
    // Flipped ahead of the checks, so the channel order alternates even for a block that is left
    // as it is.
    if (toggle != nullptr) *toggle = static_cast<uint8_t>(!*toggle);
    // The transform must stay within one channel's 4,608 floats, and its n / 2 + 1 complex bins
    // take n + 2 floats of scratch. The negated comparison also turns away a rate that is NaN.
    if (fft == nullptr || spectrum == nullptr || block == nullptr ||
        module.band_window == nullptr || !(rate > 0.0f) || n_size > kMonitorChannelFloats ||
        n_size + 2 > kScratchAreaFloats)
        return;
    const BandWindowSettings& bw = *module.band_window;
    const int32_t count = std::clamp(channel_count, 0, kMonitorMaxChannels);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t c = reverse ? count - 1 - i : i;
        float* x = block + static_cast<std::size_t>(c) * kMonitorChannelFloats;
        // All channels share one spectrum area, so each is transformed back before the next goes
        // forward.
        fft->forward(x, spectrum);
        if (bw.lower_edge_on) roll_off_low_bins(bw, spectrum, n_size, rate);
        cut_upper_bins(bw, spectrum, n_size, rate, c, output_gains);
        fft->inverse(spectrum, x);
    }
}

void spectral_filter_stage(SpectralFilterModule& module, const ModuleContextPair& context,
                           float* block, int32_t channel_count, uint8_t* toggle,
                           const SpectralFilterSetting& setting) {
    if (module.band_window != nullptr) {
        BandWindowSettings& bw = *module.band_window;
        bw.upper_edge = setting.lowpass_hz;
        // Written on every call, since the band settings keep what was last stored and a ramp
        // start of 0 or more would replace the automatic ramp.
        bw.upper_ramp_start = -1.0f;
        bw.upper_hard_edge = 0;
        bw.lower_edge = setting.highpass_hz;
        bw.lower_edge_on = setting.highpass_on != 0 && setting.highpass_hz >= 0.0f;
        bw.lower_fractional_edge = setting.non_linear == 0;
        // Takes effect only with the fractional corner weight; the roll-off ignores it otherwise.
        bw.lower_edge_adjust = setting.gentle;
    }
    spectral_lowpass(module, &context, block, channel_count, toggle);
}

}  // namespace vantrel
