#include "modules/level/final_stage.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/block_helpers.h"
#include "engine/float_convert.h"

namespace vantrel {

namespace {

constexpr int32_t kMaxChannels = 8;

}  // namespace

// ----------------------------------------------------------- LookaheadLimiter

LookaheadLimiter::LookaheadLimiter() = default;

void LookaheadLimiter::configure() {
    span = short_span != 0 ? length / 8 : length;
    // The delay line holds at most 1024 samples and its length must be a
    // power of two for the mask; a segment must fit in it.
    span = std::clamp(span, 2, 2 * kLimiterDelayCapacity);
    segment = std::clamp(segment, 1, span / 2);
    inv_segment = 1.0f / static_cast<float>(segment);
    spread = std::max(1, (span / segment) / 2);
    lookahead = spread;
    inv_spread = 1.0f / static_cast<float>(spread);
    inv_lookahead = 1.0f / static_cast<float>(lookahead);
    if (span / 2 != delay_length) {
        delay_length = span / 2;
        delay_mask = delay_length - 1;
        delay.fill(0.0f);
        segment_peaks.fill(0.0f);
        delay_index = 0;
        segment_count = -1;
        segment_index = 0;
        excess = 0.0f;
        slope = 0.0f;
    }
}

void LookaheadLimiter::end_segment() {
    constexpr int32_t ring_mask = kLimiterPeakRing - 1;
    // Peak of the segment that has just entered the delay line.
    float hi = 0.0f;
    float lo = 0.0f;
    for (int32_t j = 0; j < segment; ++j) {
        const float v = delay[static_cast<std::size_t>((delay_index - segment + j) & delay_mask)];
        hi = std::max(hi, v);
        lo = std::min(lo, v);
    }
    const float p = std::max(hi * weight_positive, -lo * weight_negative);
    segment_peaks[static_cast<std::size_t>(segment_index & ring_mask)] = p;

    // Attack ramp over the segments before it.
    {
        float f = p / static_cast<float>(lookahead);
        const float e = (p - kLimiterCeiling) / static_cast<float>(lookahead);
        float m = 0.0f;
        float g = kLimiterCeiling;
        for (int32_t u = 1; u <= lookahead - 1; ++u) {
            float& slot = segment_peaks[static_cast<std::size_t>((segment_index + u - lookahead) &
                                                                 ring_mask)];
            m += f;
            g += e;
            if (m >= slot) {
                slot = m;
            } else if (slot < g) {
                m = slot;
                f = (p - m) / static_cast<float>(lookahead - u);
            }
        }
    }

    // Release ramp of the segment that leaves the look-ahead.
    {
        const float v =
            segment_peaks[static_cast<std::size_t>((segment_index - lookahead) & ring_mask)];
        float step = v / static_cast<float>(spread);
        const float h = (v - kLimiterCeiling) / static_cast<float>(spread);
        float t = 0.0f;
        float j = kLimiterCeiling;
        for (int32_t n = spread - 1; n >= 1; --n) {
            float& slot = segment_peaks[static_cast<std::size_t>((segment_index + n - lookahead) &
                                                                 ring_mask)];
            t += step;
            j += h;
            if (t >= slot) {
                slot = t;
            } else if (slot < j) {
                t = slot;
                step = (v - t) / static_cast<float>(n);
            }
        }
    }

    // The current and the previous segment decide the target.
    const float target =
        std::max({0.0f, segment_peaks[static_cast<std::size_t>(segment_index & ring_mask)],
                  segment_peaks[static_cast<std::size_t>((segment_index - 1) & ring_mask)]});
    segment_index = (segment_index + 1) & ring_mask;
    slope = (std::max(0.0f, target - kLimiterCeiling) - excess) * inv_segment;
}

float LookaheadLimiter::process_sample(float x, float& gain) {
    float& cell = delay[static_cast<std::size_t>(delay_index)];
    const float a = cell;
    cell = x;
    segment_count += 1;
    if (segment_count >= segment) {
        segment_count = 0;
        end_segment();
    }
    excess += slope;
    gain = kLimiterCeiling / (kLimiterCeiling + excess);
    const float y = output_difference != 0 ? a - a * gain : a * gain;
    delay_index = (delay_index + 1) & delay_mask;
    return y;
}

// ----------------------------------------------------------- FcModule

FcModule::FcModule() : limiter_(std::make_unique<LookaheadLimiter>()) {
    limiter_->length = 2048;
    limiter_->segment = 512;
    FcModule::reset();
}

FcModule::~FcModule() = default;

void FcModule::reset() {
    preamp_active_ = 0;
    last_preamp_ = 1.0f;
}

void FcModule::prepare(const StreamFormat& format, const FinalLimiterSettings& settings,
                       const FinalStageSetting& switches) {
    rate = format.rate;
    if (format.order != fft_order) set_order(format.order);
    settings_ = settings;
    meters_enabled_ = switches.final_monitor_on != 0;
    bs412_active_ = switches.bs412_on != 0;
    clipper_skipped_ = switches.extra_loudness_on != 0;
    const FinalLimiterSettings& s = settings_;
    const bool reduce = s.FiLiLoCp != 0 && !clipper_skipped_;
    const bool enabled = s.FiLiEnab != 0;
    limit_ = enabled && (s.FiLiPrOn != 0 || reduce);
    // Both volumes are held at 0.01 or more (a volume of 0, or one that is
    // not a number, would make the input scale infinite and silence NaN).
    const float relative =
        enabled ? at_least(s.FiLiPrAm, 0.01f) / at_least(s.FiLiAmp, 0.01f) : 1.0f;
    input_scale_ = 1.0f / relative;
    plain_scale_ = bs412_active_ ? 1.0f : s.FiLiAmp;
    limited_scale_ = relative * plain_scale_;
    // "Reduced CPU processing" switches the limiter on by itself and it
    // delivers the limited signal. Handing on only the part the limiter
    // removes would leave silence for every block under the ceiling: a
    // preset with the switch set and no extra loudness would go silent.
    limiter_->output_difference = 0;
    limiter_->short_span = 0;
    limiter_->configure();
    prepared_ = true;
}

void FcModule::final_stage_process(float* block, int32_t frames, int32_t channels,
                                   uint8_t& toggle) {
    if (!prepared_ || block == nullptr || frames <= 0 || frames > kPlanarChannelStride) return;
    channels = std::clamp(channels, 0, kMaxChannels);
    last_preamp_ = settings_.FiLiAmp;
    preamp_active_ = settings_.FiLiEnab != 0 ? 1 : 0;
    const bool downward = toggle != 0;
    toggle = downward ? 0 : 1;
    for (int32_t k = 0; k < channels; ++k) {
        const int32_t c = downward ? channels - 1 - k : k;
        float* x = block + static_cast<std::ptrdiff_t>(c) * kPlanarChannelStride;
        if (limit_) {
            limit_channel(x, frames, c, meters_enabled_ && c < 2);
        } else {
            for (int32_t i = 0; i < frames; ++i) x[i] *= plain_scale_;
        }
    }
}

void FcModule::process(const FinalStageCall& call) {
    if (call.block.format == nullptr || call.signal == nullptr) return;
    // The block's own frame count where the driver gives one.
    const int32_t frames = call.block.frames > 0 ? call.block.frames : call.block.format->size;
    uint8_t own_toggle = 0;
    uint8_t& toggle = call.toggle != nullptr ? *call.toggle : own_toggle;
    final_stage_process(call.signal, frames, call.block.channels, toggle);
}

void FcModule::limit_channel(float* x, int32_t frames, int32_t channel, bool meter) {
    LookaheadLimiter& lim = *limiter_;
    const float input_scale = input_scale_;
    const float output_scale = limited_scale_;
    const int32_t half = lim.span / 2;
    float gain = 1.0f;
    // Prime with the block's last half span, then its first (circularly,
    // so a block shorter than the delay repeats).
    for (int32_t k = 0; k < lim.span; ++k)
        lim.process_sample(input_scale * x[floor_mod(k - half, frames)], gain);
    // sample i comes out at position i; past the block's end the
    // limiter looks ahead into silence. The writes stay inside the block.
    float g_min = 1e16f;
    const int32_t fed = std::max(0, frames - half);
    for (int32_t i = 0; i < fed; ++i) {
        const float y = lim.process_sample(input_scale * x[i + half], gain);
        g_min = std::min(g_min, gain);
        x[i] = output_scale * y;
    }
    for (int32_t i = fed; i < frames; ++i) x[i] = output_scale * lim.process_sample(0.0f, gain);
    // The meters hold channels 0 and 1 only.
    if (channel < 2) {
        min_gain_[channel] = std::min(min_gain_[channel], g_min);
        min_gain_b_[channel] = std::min(min_gain_b_[channel], g_min);
    }
    if (meter) meter_channel(x, frames, channel);
}

void FcModule::meter_channel(const float* x, int32_t frames, int32_t channel) {
    for (int32_t i = 0; i < frames; ++i) {
        const float a = std::fabs(x[i]);
        peak_[channel] = std::max(peak_[channel], a);
        peak_b_[channel] = std::max(peak_b_[channel], a);
        if (meter_count_ < kMeterPeriod - 1) {
            ++meter_count_;
        } else {
            meter_count_ = 0;
            meter_index_ = (meter_index_ + 1) % kPeakRingLength;
            peak_ring_[0][meter_index_] = 0.0f;
            peak_ring_[1][meter_index_] = 0.0f;
        }
        peak_ring_[channel][meter_index_] = std::max(peak_ring_[channel][meter_index_], a);
    }
}

}  // namespace vantrel
