#include "modules/level/oversampled_level_step.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

#include "engine/error_slot.h"
#include "engine/fft_specs.h"
#include "engine/scratch_pool.h"
#include "engine/window_set.h"
#include "mpx/composite_encoder.h"

namespace vantrel {

namespace {

constexpr int32_t kMaxChannels = 8;
constexpr int32_t kMaxBlockOrder = 12;  // 4096 frames: the planar block and the 16x area
constexpr float kFullScale = 32768.0f;
constexpr float kReleasePerFrame = 17.64f;  // r x fs
constexpr float kTinyWindow = 1e-30f;

// True when spectrum buffer [index] of the module exists and holds a
// spectrum of order `order` (2^order + 2 floats).
bool holds_spectrum(const SpectralFilterModule& module, int32_t index, int32_t order) {
    if (index < 0 || index >= module.spectrum_buffer_count || index >= 3) return false;
    if (module.extra_spectra[index] == nullptr || module.buffer_order <= 0) return false;
    if (order < kMinFftOrder || order > kMaxFftOrder) return false;
    const int64_t capacity = 4 * (int64_t{1} << module.buffer_order) + 8;
    return (int64_t{1} << order) + 2 <= capacity;
}

// The format's per-frame weights: u, the synthesis window, and v, the output
// weight that turns a block sample back into the level it reaches the
// output at (the reciprocal of the analysis window, floored by the window
// set's eps2 over the whole frame: a x v stays at 1 within eps2 everywhere,
// so each block limits its frames at their full level and the blocks'
// overlap-add, whose weights a x u sum to 1, stays under the ceiling too;
// the rising half's own floor eps of inv_window_asym would read those frames
// up to 2.5 % low). Both are 1 when the format carries no windows built for
// n frames.
struct FrameWeights {
    const float* u = nullptr;
    const float* a = nullptr;
    double floor = 0.0;
    // The running gain y after one frame's rise.
    float rise(float y, int32_t i, float r) const {
        if (u == nullptr) return y + r * y;
        const float uu = u[i];
        // A window that reaches zero leaves the rise unbounded: the gain may
        // come back to any value the frame allows.
        if (!(uu > kTinyWindow)) return 1e30f;
        return y + r * y * weight(i) / uu;
    }
    float weight(int32_t i) const {
        if (a == nullptr) return 1.0f;
        return static_cast<float>(1.0 / ((1.0 - floor) * static_cast<double>(a[i]) + floor));
    }
};

FrameWeights frame_weights(const StreamFormat& format, int32_t n) {
    FrameWeights w;
    const WindowSet* set = format.windows;
    if (set != nullptr && set->built_size == n && set->synthesis_ratio != nullptr &&
        set->analysis != nullptr && set->slow_floor > 0.0) {
        w.u = set->synthesis_ratio;
        w.a = set->analysis;
        w.floor = set->slow_floor;
    }
    return w;
}

inline float peak_gain(float a, float b) {
    return kFullScale /
           (kFullScale + std::max(0.0f, a - kFullScale) - std::min(0.0f, b + kFullScale));
}

}  // namespace

// ----------------------------------------------------------- HardLimitModule

HardLimitModule::HardLimitModule() : table(make_zeroed_array<float>(kHardLimitTableFloats)) {
    std::fill(table.get(), table.get() + kHardLimitTableFloats, -1.0f);
    HardLimitModule::reset();
}

HardLimitModule::~HardLimitModule() = default;

void HardLimitModule::reset() {
    counters[0] = 0;
    counters[1] = 0;
    flag = 0;
    gains[0] = gains[1] = gains[2] = 1.0f;
}

// ----------------------------------------------------------- HardLimiter

HardLimiter::HardLimiter() = default;

HardLimiter::~HardLimiter() = default;

void HardLimiter::apply_setting(const LevelSetting& setting) {
    oversample = setting.oversampled;
    composite_depth = setting.reserve;
    positive_ceiling = setting.factor_a;
    negative_ceiling = setting.factor_b;
    quadrature_insert = setting.mask;
}

void HardLimiter::level_step(const LevelStepCall& call) {
    if (call.setting == nullptr || call.block.format == nullptr || call.signal == nullptr) return;
    apply_setting(*call.setting);
    // The block's own frame count where the driver gives one (a count that
    // is not the format's power of two leaves the block unchanged).
    StreamFormat format = *call.block.format;
    if (call.block.frames > 0) format.size = call.block.frames;
    uint8_t own_toggle = 0;
    uint8_t& toggle = call.toggle != nullptr ? *call.toggle : own_toggle;
    const ModuleContextPair none;
    const uint8_t multiplex = is_on(call.composite_clip) || call.overdrive != 0 ? 1 : 0;
    const LimiterReading seen = compute_oversampled_levels(
        *this, *this, call.block.context != nullptr ? *call.block.context : none, format,
        call.signal, call.upsampler, call.block.channels, multiplex,
        multiplex != 0 ? call.encoder : nullptr, toggle);
    if (restart_meters.take()) {
        level_since_read_ = seen.peak;
        hold_since_read_ = seen.lowest_gain;
    } else {
        level_since_read_ = std::max(level_since_read_, seen.peak);
        hold_since_read_ = std::min(hold_since_read_, seen.lowest_gain);
    }
    meter_level.set(level_since_read_);
    meter_hold.set(hold_since_read_);
}

namespace {

// The gains `levels` of each channel of `block` smoothed (instant fall,
// bounded rise, both ways; channels in reverse when `downward`) and
// applied; `seen` takes each channel's weighted peak and lowest gain.
void smooth_and_apply(float* block, float* levels, int32_t channels, int32_t n,
                      const FrameWeights& w, float r, bool downward, LimiterReading& seen) {
    auto gains_of = [&](int32_t c) {
        return levels + static_cast<std::ptrdiff_t>(c) * kChannelStride;
    };
    auto channel = [&](int32_t c) {
        return block + static_cast<std::ptrdiff_t>(c) * kChannelStride;
    };
    for (int32_t kc = 0; kc < channels; ++kc) {
        const int32_t c = downward ? channels - 1 - kc : kc;
        float* x = channel(c);
        float* g = gains_of(c);
        float y = 1.0f;
        for (int32_t i = 0; i < n; ++i) {
            y = w.rise(y, i, r);
            if (g[i] < y) y = g[i];
            g[i] = y;
        }
        for (int32_t i = n - 1; i >= 0; --i) {
            y = w.rise(y, i, r);
            if (g[i] < y) y = g[i];
            g[i] = y;
        }
        float peak = seen.peak;
        float lowest = seen.lowest_gain;
        for (int32_t i = 0; i < n; ++i) {
            peak = std::max(peak, std::fabs(x[i]) * w.weight(i));
            lowest = std::min(lowest, g[i]);
            x[i] *= g[i];
        }
        seen.peak = peak;
        seen.lowest_gain = lowest;
    }
}

// The multiplex depth stretches the reduction by k = 1 / (1 - depth). At a
// depth of 1 that divides by zero, and above 1 it turns the reduction into a
// gain above 1 (the limiter would raise the composite it should hold). The
// reduction stretched without end is the floor gain, which is also what the
// gain tends to as the depth nears 1 from below (the ceiling always sits
// under full scale), so depths of 1 and more take it.
struct DepthStretch {
    bool full;  // the floor gain throughout
    float k;
};
DepthStretch depth_stretch(float depth) {
    if (!(depth < 1.0f)) return {true, 0.0f};
    return {false, 1.0f / (1.0f - depth)};
}

}  // namespace

// Each frame's gain depends on that frame alone, so the gain loops go frame
// by frame, plain enough for the compiler to vectorise: taking four frames
// at a time by hand would give the same gains.
LimiterReading compute_oversampled_levels(HardLimitModule& module, const HardLimitFields& fields,
                                          const ModuleContextPair& context,
                                          const StreamFormat& format, float* block,
                                          SpectralFilterModule* upsampler, int32_t channels,
                                          uint8_t multiplex_mode, CompositeEncoder* encoder,
                                          uint8_t& order_flag) {
    LimiterReading seen;
    module.attach_context(context);
    const int32_t o = format.order;
    const int32_t n = format.size;
    if (block == nullptr || module.table == nullptr || format.pool == nullptr) return seen;
    if (o < 1 || o > kMaxBlockOrder || n != (int32_t{1} << o)) return seen;
    channels = std::clamp(channels, 0, kMaxChannels);
    const float fs = format.rate > 0.0f ? format.rate : 44100.0f;
    module.rate = fs;

    const FrameWeights w = frame_weights(format, n);
    float c_p = 1.0f / std::max(0.5f, fields.positive_ceiling);
    float c_n = 1.0f / std::max(0.5f, fields.negative_ceiling);
    float r = kReleasePerFrame / fs;
    float* area = module.table.get();
    float* levels = claim_ss_labelled(*format.pool, "levels_mus");
    auto gains_of = [&](int32_t c) {
        return levels + static_cast<std::ptrdiff_t>(c) * kChannelStride;
    };
    auto channel = [&](int32_t c) {
        return block + static_cast<std::ptrdiff_t>(c) * kChannelStride;
    };
    auto next_order = [&]() {
        const bool downward = order_flag != 0;
        order_flag = downward ? 0 : 1;
        return downward;
    };

    const bool can_oversample = upsampler != nullptr && holds_spectrum(*upsampler, 0, o + 2);
    const bool composite = multiplex_mode != 0 && encoder != nullptr && channels >= 2 &&
                           can_oversample && holds_spectrum(*upsampler, 1, o + 4);
    // Without the multiplex encoder the multiplex mode limits the channels'
    // own inter-sample peaks.
    const bool oversample = (fields.oversample != 0 || multiplex_mode != 0) && can_oversample;

    if (composite) {
        channels = 2;
        // Channels 0 and 1 at 4x into the area.
        float* left = area;
        float* right = area + kOversampleRightOffset;
        const bool downward = next_order();
        for (int32_t k = 0; k < 2; ++k) {
            const int32_t c = downward ? 1 - k : k;
            fft_upsample(*upsampler, &context, channel(c), o, c == 0 ? left : right, o + 2, 0);
        }
        // The composite over the left part.
        const uint8_t switch_byte = encoder->quadrature_switch();
        const uint8_t quadrature = (fields.quadrature_insert != 0 && switch_byte != 0) ? 1 : 0;
        encoder->encode_composite(3, left, right, n, 4, quadrature);
        // 16 values per frame.
        fft_upsample(*upsampler, &context, left, o + 2, area, o + 4, 1);
        const DepthStretch stretch = depth_stretch(fields.composite_depth);
        float floor_gain = 0.5f;
        if (o > 10) {
            floor_gain = 0.01f;
            r *= 0.25f;
        } else if (o == 10) {
            floor_gain = 0.1f;
            r *= 0.5f;
        }
        const float t1 =
            kFullScale * std::pow(0.9993f, std::sqrt(static_cast<float>(std::max(1, 13 - o))));
        c_p *= 8.0f;
        c_n *= 8.0f;
        float* g0 = gains_of(0);
        float* g1 = gains_of(1);
        for (int32_t i = 0; i < n; ++i) {
            const float* s = area + 16 * i;
            float hi = 0.0f;
            float lo = 0.0f;
            for (int32_t j = 0; j < 16; ++j) {
                hi = std::max(hi, s[j]);
                lo = std::min(lo, s[j]);
            }
            const float v = w.weight(i);
            const float a = c_p * hi * v;
            const float b = c_n * lo * v;
            const float q =
                t1 / (kFullScale + std::max(0.0f, a - kFullScale) - std::min(0.0f, b + kFullScale));
            const float g =
                stretch.full ? floor_gain : std::max(floor_gain, 1.0f - (1.0f - q) * stretch.k);
            g0[i] = g;
            g1[i] = g;
        }
    } else {
        const bool downward = next_order();
        for (int32_t kc = 0; kc < channels; ++kc) {
            const int32_t c = downward ? channels - 1 - kc : kc;
            const float* x = channel(c);
            float* g = gains_of(c);
            if (oversample) {
                fft_upsample(*upsampler, &context, x, o, area, o + 2, 0);
                for (int32_t i = 0; i < n; ++i) {
                    const float* s = area + 4 * i;
                    const float hi = std::max(std::max(s[0], s[1]), std::max(s[2], s[3]));
                    const float lo = std::min(std::min(s[0], s[1]), std::min(s[2], s[3]));
                    const float v = w.weight(i);
                    g[i] = peak_gain(4.0f * c_p * hi * v, 4.0f * c_n * lo * v);
                }
            } else {
                for (int32_t i = 0; i < n; ++i) {
                    const float v = w.weight(i);
                    g[i] = peak_gain(c_p * x[i] * v, c_n * x[i] * v);
                }
            }
        }
    }

    // Smoothing and application: instant fall, bounded rise, both ways.
    smooth_and_apply(block, levels, channels, n, w, r, next_order(), seen);
    release_ss(*format.pool, levels);
    return seen;
}

}  // namespace vantrel
