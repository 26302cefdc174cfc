// The second stage's oversampled clip of the stereo multiplex: the level
// curve clip, the oversampling steps, the 8x composite clip and its
// half-block split.
#include <algorithm>
#include <cmath>

#include "engine/fft_specs.h"
#include "engine/dsp/small_maths.h"
#include "engine/stage_call.h"
#include "engine/unit_clamp.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/clip_second_stage.h"
#include "mpx/asymmetry_lowpass.h"
#include "mpx/composite_encoder.h"
#include "engine/fft_resample.h"
#include "platform/real_fft.h"

namespace vantrel {
namespace {

constexpr int32_t kSpectrumSecond = 32800;
constexpr int32_t kSubJobClip8x = 34;
constexpr int32_t kSubJobMeasure = 80;
constexpr int32_t kSubJobSpectralLimit = 96;

bool second(HalfMode m) { return m == HalfMode::Second; }

}  // namespace

ClipSecondStage::ClipSecondStage() {
    // The buffers start zeroed; only the slew table starts elsewhere.
    for (auto& e : slew_table_) e = {{-2.0f, 2.0f}};
    make_mask_analyser();
    reset();
}

void ClipSecondStage::reset() {
    SecondStageBlock b;
    b.low_frequencies = 1;
    b.tarvo_trick = 1;
    b.presteps = 3;
    b.bass_protection = 1;
    b.highs_bass_strictness = 3;
    b.gap_mode = 2;
    b.composite_bass_scaled = 1;
    block_ = b;
    soft_clip_mode = 0;
    step_softness_count_ = -1;
    // The voice factor the pair carries from block to block is kept in
    // channel 0's bass history, which follows the stream whichever chain
    // clips the block; the reset starts it again from 1.0 there.
    if (ch_[0] != nullptr && ch_[0]->history != nullptr) ch_[0]->history->voice_factor = 1.0f;
}

void ClipSecondStage::begin_block(float rate, CompositeEncoder* encoder, const float* level_curve,
                                 const float* split_level_curve, WorkerJobs* jobs, int32_t job_code,
                                 bool split) {
    rate_ = rate;
    encoder_ = encoder;
    level_curve_ = level_curve;
    split_level_curve_ = split_level_curve != nullptr ? split_level_curve : level_curve;
    jobs_ = jobs;
    job_code_ = job_code;
    split_ = split;
    refresh_rolloff_levels();
}

void ClipSecondStage::refresh_rolloff_levels() {
    const std::array<int32_t, 2> edge = rolloff_bins(size_, rate_);
    for (std::size_t k = 0; k < 2; ++k) {  // the whole block, a half
        const int32_t d = k == 0 ? 1 : 2;
        const int32_t width = edge[1] / d - edge[0] / d;
        if (width < 1 || width > kRolloffLevels || cached_values[k] == static_cast<float>(width))
            continue;
        for (int32_t j = 0; j < width; ++j)
            cached_levels[k][static_cast<std::size_t>(j)] = rolloff_level(width, j);
        cached_values[k] = static_cast<float>(width);
    }
}

const float* ClipSecondStage::rolloff_levels(int32_t width) const {
    for (std::size_t k = 0; k < 2; ++k)
        if (cached_values[k] == static_cast<float>(width)) return cached_levels[k].data();
    return nullptr;
}

// Groups of four oversampled samples share the limit of the block-rate
// sample they fall in: curve[g >> s], s = 1 at 8x, 2 at 16x, 0 at 4x.
void ClipSecondStage::clip_to_curve(int32_t rate, HalfMode mode, float* buffer, const float* curve,
                                    const CurvePass& p) {
    clip_to_curve_with(rate, mode, buffer, curve, p, excess_.data());
}

void ClipSecondStage::clip_to_curve_with(int32_t rate, HalfMode mode, float* buffer,
                                         const float* curve, const CurvePass& p, float* ex) {
    if (rate != 8 && rate != 16) rate = 4;
    const int32_t shift = rate == 8 ? 1 : (rate == 16 ? 2 : 0);
    const int32_t n = size_;
    const int32_t a = mode == HalfMode::Second ? n / 2 : 0;
    const int32_t b = mode == HalfMode::First ? n / 2 : n;
    const int32_t g0 = rate * a / 4, g1 = rate * b / 4;
    if (soft_clip_mode) {
        const float soft = p.softness;
        for (int32_t g = g0; g < g1; ++g) {
            const float lim = p.level * curve[g >> shift];
            for (int32_t i = 4 * g; i < 4 * g + 4; ++i) {
                float& x = buffer[i];
                if (soft == 1.0f) {
                    x = clamp_upper_first(x, std::fabs(lim));
                    continue;
                }
                const float up = std::max(0.0f, std::min(soft * (x - lim), x));
                const float down = std::min(0.0f, std::max(soft * (x + lim), x));
                x = x - up - down;
            }
        }
        return;
    }
    if (p.pass == 1) {
        for (int32_t g = g0; g < g1; ++g) {
            const float lim = std::fabs(p.level * curve[g >> shift]);
            for (int32_t i = 4 * g; i < 4 * g + 4; ++i) {
                const float c = clamp_upper_first(buffer[i], lim);
                ex[i] = std::fabs(buffer[i] - c);
                buffer[i] = c;
            }
        }
        return;
    }
    const float cap = std::min(0.875f, 0.5f + p.reflection);
    for (int32_t g = g0; g < g1; ++g) {
        const float lim = std::fabs(p.level * curve[g >> shift]);
        for (int32_t i = 4 * g; i < 4 * g + 4; ++i) {
            const float x = buffer[i];
            const float c = clamp_upper_first(x, lim);
            const float e = x - c;
            // No remembered overshoot: the quotient is infinite, r the cap.
            const float r = ex[i] > 0.0f ? std::min(std::fabs(e) / ex[i], cap) : cap;
            float t = e * (1.0f / (1.0f - r) - 1.0f);
            t = clamp_upper_first(t, std::fabs(c));
            buffer[i] = c - t;
            ex[i] = std::fabs(e + t);
        }
    }
}

void ClipSecondStage::upsample_4x(HalfMode mode, const std::array<float*, 2>& channels) {
    const int32_t ord = order_of(mode), l = int32_t{1} << ord, n = size_;
    const RealFft* fwd = transform(ord);
    const RealFft* inv = transform(ord + 2);
    if (fwd == nullptr || inv == nullptr) return;
    const std::size_t slot = second(mode) ? 1 : 0;
    const bool whole = mode == HalfMode::Whole;
    const bool laid = up_cache[slot] == l && (slot == 1 || up_whole == whole);
    for (int32_t c = 0; c < 2; ++c) {
        float* spec =
            spectrum4_[static_cast<std::size_t>(c)].data() + (slot == 1 ? kUpSpectrum4Second : 0);
        fwd->forward(channels[static_cast<std::size_t>(c)] + (second(mode) ? n / 2 : 0), spec);
        // The out-of-place inverse leaves the spectrum as it is.
        if (!laid) std::fill(spec + l + 2, spec + 4 * l + 2, 0.0f);
        inv->inverse(spec, up4_[static_cast<std::size_t>(c)].data() + (second(mode) ? 2 * n : 0));
    }
    if (laid) return;
    up_cache[slot] = l;
    if (slot == 0) up_whole = whole;
    ++laid_[0][slot];
}

void ClipSecondStage::upsample_by_fft(HalfMode mode, const float* source, float* destination,
                                      int32_t to) {
    const int32_t r = to == 16 ? 4 : 2;
    const int32_t ord = order_of(mode) + 2, l = int32_t{1} << ord, n = size_;
    const RealFft* fwd = transform(ord);
    const RealFft* inv = transform(ord + r / 2);
    if (fwd == nullptr || inv == nullptr) return;
    const std::size_t slot = second(mode) ? 1 : 0;
    float* spec = spectrum_up_.data() + (slot == 1 ? kUpSpectrumSecond : 0);
    fwd->forward(source + (second(mode) ? 2 * n : 0), spec);
    // The padding laid for this length and layout reaches the 8x length, or
    // the 16x one; only what is missing of it is laid.
    const uint8_t whole = mode == HalfMode::Whole ? kUp16Whole : 0;
    const bool same = up16_cache[slot] == l && (up16_flags[slot] & kUp16Whole) == whole;
    const int32_t reach = !same ? 1 : ((up16_flags[slot] & kUp16Reach16) != 0 ? 4 : 2);
    if (reach < r) {
        std::fill(spec + reach * l + 2, spec + r * l + 2, 0.0f);
        up16_cache[slot] = l;
        up16_flags[slot] = static_cast<uint8_t>(whole | (r == 4 ? kUp16Reach16 : 0));
        ++laid_[1][slot];
    }
    inv->inverse(spec, destination + (second(mode) ? r * 2 * n : 0));
}

void ClipSecondStage::downsample_by_fft(HalfMode mode, const float* source, float* destination,
                                        int32_t from) {
    const int32_t r = from == 16 ? 4 : 2;
    const int32_t ord = order_of(mode) + 2, n = size_;
    const RealFft* fwd = transform(ord + r / 2);
    const RealFft* inv = transform(ord);
    if (fwd == nullptr || inv == nullptr) return;
    float* spec = spectrum_down_[0].data() + (second(mode) ? kSpectrumSecond : 0);
    fwd->forward(source + (second(mode) ? r * 2 * n : 0), spec);
    // The bins above the 4x Nyquist frequency are dropped.
    inv->inverse(spec, destination + (second(mode) ? 2 * n : 0));
}

std::array<int32_t, 2> ClipSecondStage::rolloff_bins(int32_t size, float rate) {
    const float inv_rate = 1.0f / std::max(1.0f, rate);
    const auto even_bin = [&](float f) {
        const float x = static_cast<float>(size) * (f * inv_rate);
        const int32_t b = x < 1.0e9f ? static_cast<int32_t>(x) : 1000000000;
        return b & ~1;
    };
    return {even_bin(17500.0f), even_bin(18700.0f)};
}

void ClipSecondStage::downsample_to_base(HalfMode mode, const std::array<float*, 2>& channels,
                                         bool spectrum_out) {
    const int32_t ord = order_of(mode), l = int32_t{1} << ord, n = size_;
    std::array<int32_t, 2> edge = rolloff_bins(n, rate_);
    if (mode != HalfMode::Whole) edge = {edge[0] / 2, edge[1] / 2};
    // The roll-off keeps its slope where it runs past the block's top bin
    // (rates below 37.4 kHz): only its part up to that bin is applied.
    const int32_t b1 = edge[0], b2 = edge[1];
    const RealFft* fwd = transform(ord + 2);
    const RealFft* inv = transform(ord);
    if (fwd == nullptr || inv == nullptr) return;
    const int32_t width = b2 - b1;
    const float* levels = rolloff_levels(width);
    for (int32_t c = 0; c < 2; ++c) {
        float* spec = spectrum_down_[static_cast<std::size_t>(c)].data() +
                      (second(mode) ? kSpectrumSecond : 0);
        fwd->forward(up4_[static_cast<std::size_t>(c)].data() + (second(mode) ? 2 * n : 0), spec);
        for (int32_t j = 0; j < width && b1 + j <= l / 2; ++j) {
            const float w = levels != nullptr ? levels[j] : rolloff_level(width, j);
            spec[2 * (b1 + j)] *= w;
            spec[2 * (b1 + j) + 1] *= w;
        }
        if (b2 <= l / 2) std::fill(spec + 2 * b2, spec + l + 2, 0.0f);
        float* x = channels[static_cast<std::size_t>(c)];
        if (spectrum_out && mode == HalfMode::Whole) {
            // Bins 0 .. N/2; the top bin's imaginary part of a real block is
            // 0 (left as it was, it would carry whatever the slot last held).
            std::copy_n(spec, n + 1, x);
            x[n + 1] = 0.0f;
        } else
            inv->inverse(spec, x + (second(mode) ? n / 2 : 0));
    }
}

void ClipSecondStage::build_composite(HalfMode mode, uint8_t quadrature) {
    encoder_->encode_composite(static_cast<int32_t>(mode), up4_[0].data(), up4_[1].data(), size_, 4,
                               quadrature);
}

void ClipSecondStage::decode_composite(HalfMode mode, bool with_asymmetry, bool asymmetry_only) {
    const int32_t n = size_;
    const int32_t k0 = second(mode) ? 2 * n : 0;
    const int32_t k1 = mode == HalfMode::First ? 2 * n : 4 * n;
    const bool half = mode != HalfMode::Whole;
    const auto pick = [half](const float* whole, const float* half_copy) {
        return half && half_copy != nullptr ? half_copy : whole;
    };
    const float* E = pick(tables_.composite_extra, tables_.composite_extra_half);
    const float* C = pick(tables_.subcarrier, tables_.subcarrier_half);
    const float* P = pick(tables_.asymmetry_carrier, tables_.asymmetry_carrier_half);
    float* X = tables_.asymmetry;
    const bool asym = with_asymmetry && X != nullptr;
    float* left = up4_[0].data();
    float* right = up4_[1].data();
    for (int32_t k = k0; k < k1; ++k) {
        const float d = left[k] - (E != nullptr ? E[k] : 0.0f);
        if (asym) X[k] = 2.0f * d * (P != nullptr ? P[k] : 0.0f);
        if (asym && asymmetry_only) continue;
        const float sub = C != nullptr ? C[k] : 0.0f;
        left[k] = d * (0.5f + sub);
        right[k] = d * (0.5f - sub);
    }
    if (!asym) return;
    lowpass_asymmetry(mode);
    if (!(asymmetry_max_level < 0.707f)) return;
    const float lim = asymmetry_max_level * 11585.2373f;
    for (int32_t k = k0; k < k1; ++k) {
        const float l =
            std::fabs(lim * (tables_.limit_curve != nullptr ? tables_.limit_curve[k] : 1.0f));
        X[k] = clamp_upper_first(X[k], l);
    }
    lowpass_asymmetry(mode);
}

void ClipSecondStage::lowpass_asymmetry(HalfMode mode) {
    float* X = tables_.asymmetry;
    if (X == nullptr) return;
    const int32_t ord = order_of(mode) + 2, lt = int32_t{1} << ord;
    const RealFft* fft = transform(ord);
    if (fft == nullptr) return;
    float* x = X + (second(mode) ? 2 * size_ : 0);
    float* spec = asymmetry_spectrum_[second(mode) ? 1 : 0].data();
    lowpass_asymmetry_signal(*fft, x, spec, lt, asymmetry_bandwidth, 4.0f * rate_);
}

void ClipSecondStage::add_asymmetry(HalfMode mode) {
    if (tables_.asymmetry == nullptr) return;
    // Over the mode's part only: a half must not touch the other's.
    const int32_t k0 = second(mode) ? 2 * size_ : 0;
    const int32_t k1 = mode == HalfMode::First ? 2 * size_ : 4 * size_;
    const float* P = mode != HalfMode::Whole && tables_.asymmetry_carrier_half != nullptr
                         ? tables_.asymmetry_carrier_half
                         : tables_.asymmetry_carrier;
    if (P != nullptr)
        for (int32_t k = k0; k < k1; ++k)
            up4_[0][static_cast<std::size_t>(k)] += tables_.asymmetry[k] * P[k];
}

void ClipSecondStage::clip_4x(HalfMode mode, const std::array<float*, 2>& channels,
                              const float* curve, const CurvePass& p) {
    if (encoder_ == nullptr || curve == nullptr || order_ < 2) return;
    const bool asym = p.with_asymmetry != 0 && tables_.asymmetry != nullptr;
    upsample_4x(mode, channels);
    build_composite(mode, 0);
    if (asym) add_asymmetry(mode);
    CurvePass half = p;
    half.level = 0.5f * p.level;  // the 4x signals carry a quarter of the amplitude
    clip_to_curve(4, mode, up4_[0].data(), curve, half);
    decode_composite(mode, asym, p.asymmetry_only != 0);
    if (!p.asymmetry_only) downsample_to_base(mode, channels, false);
}

void ClipSecondStage::clip_8x(HalfMode mode, bool spectrum_out,
                              const std::array<float*, 2>& channels, const float* curve,
                              const CurvePass& p) {
    if (encoder_ == nullptr || curve == nullptr || order_ < 2) return;
    const bool asym = p.with_asymmetry != 0 && tables_.asymmetry != nullptr;
    upsample_4x(mode, channels);
    build_composite(mode, 0);
    if (asym) add_asymmetry(mode);  // the asymmetry signal rides on its own carrier
    upsample_by_fft(mode, up4_[0].data(), over_.data(), 8);
    CurvePass half = p;
    half.level = (p.level + p.level) * 0.25f;  // the 8x signal: half the clip's level
    clip_to_curve(8, mode, over_.data(), curve, half);
    downsample_by_fft(mode, over_.data(), up4_[0].data(), 8);
    decode_composite(mode, asym, p.asymmetry_only != 0);
    if (!p.asymmetry_only) downsample_to_base(mode, channels, spectrum_out);
}

void ClipSecondStage::post_worker() { jobs_->post(job_code_, 2); }

void ClipSecondStage::wait_worker() { jobs_->wait(2); }

void ClipSecondStage::run_job() {
    SubJob& j = sub_job_;
    switch (j.code) {
        case kSubJobClip8x:
            clip_8x(HalfMode::Second, false, j.channels, split_level_curve_, j.pass);
            return;
        // The measurement's energy is kept for the poster, which reads it
        // after the wait: the same value the channel keeps as its last
        // measure, handed over without a read of the channel's own record.
        case kSubJobMeasure:
            if (ch_[1] != nullptr) j.energy = ch_[1]->clip_measure_block(j.frame, j.input, j.clean).energy;
            return;
        case kSubJobSpectralLimit:
            if (ch_[1] == nullptr) return;
            if (j.transform_first) forward_in_place(ch_[1]->slot(j.slot), order_);
            j.result_slot = ch_[1]->spectral_limit_multires(
                j.frame, j.step, j.slot, j.steps, j.overlap1024, j.overlap256, j.limit_steps,
                j.spectrum_ready, j.weight, j.bass_ceilings_left_out);
            return;
        case kSubJobClip16x:
            clip_16x_full(HalfMode::Second, false, j.channels, split_level_curve_, j.pass, j.mask);
            return;
        case kSubJobClip4x:
            if (j.series_clip) {
                clip_4x(HalfMode::Second, j.channels, split_level_curve_, j.pass);
                return;
            }
            pair_clip(HalfMode::Second, j.pair_clip, j.pair_clip.split_curve);
            return;
        // The hard clips at 4x and 16x are the bass protection's clips of
        // the pair's multiplex: both run as its pair clip, whose oversampling
        // the clip record carries, with the clamp itself on the channel
        // object (ClipChannel::hard_clip_4x) that holds the envelope.
        case kSubJobHardClip4x:
        case kSubJobHardClip16x: pair_clip(HalfMode::Second, j.pair_clip, j.pair_clip.split_curve); return;
        case kSubJobBassLevels:
        case kSubJobBassBands:
        case kSubJobBassFinish: run_bass_share(1); return;
        default: return;
    }
}

// With `split` the halves are clipped as two periods whether or not a worker
// is there to take the second (without one it follows the first on this
// thread), so the result never depends on the number of threads.
void ClipSecondStage::run_clip_8x(bool spectrum_out, const std::array<float*, 2>& channels,
                                  const CurvePass& p) {
    if (!split_) {
        clip_8x(HalfMode::Whole, spectrum_out, channels, level_curve_, p);
        return;
    }
    const bool worker = jobs_ != nullptr && job_code_ >= 0 && jobs_->workers_for(2) > 0;
    const bool asym = p.with_asymmetry != 0;
    wrap_half_blocks(channels, asym);
    sub_job_.code = kSubJobClip8x;
    sub_job_.channels = channels;
    sub_job_.pass = p;
    if (worker) post_worker();
    clip_8x(HalfMode::First, false, channels, split_level_curve_, p);
    if (worker)
        wait_worker();
    else
        run_job();
    // A pass that only produced the asymmetry signal keeps the wrapped
    // edges and both halves of the signal as the clip left them.
    if (!p.asymmetry_only) join_half_blocks(channels, level_curve_, 2.0f * p.level, asym);
}

// The 16x clip as the 8x one: the halves clipped as two periods, with the
// worker or after each other here. The mask tables the second half reads
// are built before it starts; the demodulated-peak clips count passes once.
void ClipSecondStage::run_clip_16x(const std::array<float*, 2>& channels, const CurvePass& p,
                                   const MaskPasses& mask) {
    if (block_.demodulated_peaks) ++demodulated_clips_;
    if (!split_) {
        clip_16x_full(HalfMode::Whole, true, channels, level_curve_, p, mask);
        return;
    }
    const bool worker = jobs_ != nullptr && job_code_ >= 0 && jobs_->workers_for(2) > 0;
    const bool asym = p.with_asymmetry != 0;
    wrap_half_blocks(channels, asym);
    if ((mask.ruriravuvo || mask.multipath) && p.pass >= mask_first_pass)
        refresh_mask_tables(p.pass, mask.pass_count);
    sub_job_.code = kSubJobClip16x;
    sub_job_.channels = channels;
    sub_job_.pass = p;
    sub_job_.mask = mask;
    if (worker) post_worker();
    clip_16x_full(HalfMode::First, false, channels, split_level_curve_, p, mask);
    if (worker)
        wait_worker();
    else
        run_job();
    join_half_blocks(channels, level_curve_, 4.0f * p.level, asym);
}

// The multiplex of the pair at 4x (a quarter of the block-rate scale: the
// limit is half the level) or at 16x (a sixteenth: an eighth of it),
// clipped and decoded back into the pair at the block rate.
void ClipSecondStage::pair_clip(HalfMode mode, const PairClip& c, const float* curve) {
    if (encoder_ == nullptr || curve == nullptr || order_ < 2) return;
    const int32_t n = size_;
    const int32_t a = mode == HalfMode::Second ? n / 2 : 0;
    const int32_t b = mode == HalfMode::First ? n / 2 : n;
    upsample_4x(mode, c.signals);
    build_composite(mode, 0);
    float* x = up4_[0].data();
    if (c.kind == PairClip::Kind::Stepped4x) {
        CurvePass p;
        p.level = 0.5f * c.level;
        p.pass = c.step;
        p.reflection = c.fraction;
        p.softness = c.weight;
        clip_to_curve(4, mode, x, curve, p);
    } else if (c.kind == PairClip::Kind::Hard4x) {
        for (int32_t g = a; g < b; ++g) {
            const float lim = std::fabs(0.5f * c.level * curve[g]);
            for (int32_t i = 4 * g; i < 4 * g + 4; ++i) x[i] = clamp_upper_first(x[i], lim);
        }
    } else {
        upsample_by_fft(mode, x, over_.data(), 16);
        float* y = over_.data();
        for (int32_t g = a; g < b; ++g) {
            const float lim = std::fabs(0.125f * c.level * curve[g]);
            for (int32_t i = 16 * g; i < 16 * g + 16; ++i) y[i] = clamp_upper_first(y[i], lim);
        }
        downsample_by_fft(mode, y, x, 16);
    }
    decode_composite(mode, false, false);
    downsample_to_base(mode, c.signals, false);
}

void ClipSecondStage::split_pair_clip(const PairClip& c) {
    if (!split_) {
        pair_clip(HalfMode::Whole, c, c.curve);
        return;
    }
    const bool worker = jobs_ != nullptr && job_code_ >= 0 && jobs_->workers_for(2) > 0;
    wrap_half_blocks(c.signals, false);
    sub_job_.code = c.kind == PairClip::Kind::Stepped4x
                        ? kSubJobClip4x
                        : (c.kind == PairClip::Kind::Hard4x ? kSubJobHardClip4x : kSubJobHardClip16x);
    sub_job_.pair_clip = c;
    sub_job_.series_clip = false;
    if (worker) post_worker();
    pair_clip(HalfMode::First, c, c.split_curve);
    if (worker)
        wait_worker();
    else
        run_job();
    // The restored edges are held to the level itself: their multiplex
    // (L + R on the block-rate scale) within level x curve, half of what
    // the clip allows inside. The step series' split clips join alike, at
    // 32768 x f after its 4x clip as after its 8x (twice 16384 x f) and
    // 16x (four times 8192 x f) ones.
    join_half_blocks(c.signals, c.curve, c.level, false);
}

void ClipSecondStage::edge_blend(const float* curve, float* out) {
    const int32_t n = size_, h = n / 2;
    std::copy_n(curve, n, out);
    const SeamLengths sl = seam_lengths(order_, tables_.ssb_mode != 0);
    const int32_t w = sl.c, c = sl.d;
    if (h < w) return;
    if (!(sl == edge_key_)) {
        // 1 up to c, falling along half a cosine to near 0 at w - 1 (the
        // position along the fall divided by its length, not multiplied by
        // its reciprocal).
        const float span = static_cast<float>(w - c);
        for (int32_t k = 0; k < w; ++k) {
            const float t = clamp01_nan_kept(static_cast<float>(k - c) / span);
            edge_table_[static_cast<std::size_t>(k)] = 0.5f + 0.5f * std::cos(3.14159265358979f * t);
        }
        edge_key_ = sl;
    }
    const float* T = edge_table_.data();
    for (int32_t k = 0; k < w; ++k) out[k] = (1.0f - T[k]) * out[k] + T[k] * out[h + k];
    for (int32_t k = 0; k < w; ++k)
        out[n - 1 - k] = (1.0f - T[k]) * out[n - 1 - k] + T[k] * out[h - 1 - k];
}

}  // namespace vantrel
