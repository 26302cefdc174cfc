// The second stage's block flow: the measurements of the pair, the limiter
// levels, the old highs gap protection, and the final series of clip steps
// that clips the pair as its multiplex (at 4x, 8x or 16x on the composite),
// each step followed by the spectral limit of both channels.
#include <algorithm>
#include <cmath>

#include "engine/fft_resample.h"
#include "engine/fft_specs.h"
#include "engine/float_convert.h"
#include "engine/stage_call.h"
#include "engine/unit_clamp.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/clip_second_stage.h"
#include "modules/clip/spectral_bins.h"
#include "mpx/mpx_encoder.h"
#include "platform/real_fft.h"

namespace vantrel {

namespace {

constexpr int32_t kSubJobMeasure = 80;
constexpr int32_t kSubJobSpectralLimit = 96;
constexpr int32_t kRunFloats = 4608;  // one channel's run of the clipper's buffers
constexpr int32_t kSpectrumSecond = 32800;  // where a second half's spectra start

float* run(float* base, int32_t c) { return base + static_cast<std::ptrdiff_t>(c) * kRunFloats; }
const float* run(const float* base, int32_t c) {
    return base + static_cast<std::ptrdiff_t>(c) * kRunFloats;
}

int32_t truncate_bin(float x) {
    return truncate_to_range(x, 0, 1000000000);
}

}  // namespace

bool ClipSecondStage::worker_ready() const {
    return block_.split != 0 && jobs_ != nullptr && job_code_ >= 0 && jobs_->workers_for(2) > 0;
}

std::array<int32_t, 2> ClipSecondStage::gap_factor_bins(int32_t n, float fs) {
    const float nf = static_cast<float>(n);
    return {std::min(truncate_bin(nf * 2000.0f / fs + 0.5f), n / 2),
            std::min(truncate_bin(nf * 5000.0f / fs + 0.5f), n / 2)};
}

std::array<int32_t, 2> ClipSecondStage::prestep_restore_bins(int32_t n, float fs) {
    const auto nearest8 = [](int32_t y) { return (y + 4) & ~7; };
    const float nf = static_cast<float>(n);
    return {std::min(nearest8(truncate_bin(nf * 2400.0f / fs)), n / 2),
            std::min(nearest8(truncate_bin(nf * 4800.0f / fs)), n / 2)};
}

ClipSecondStage::GapBins ClipSecondStage::highs_gap_bins(int32_t n, float fs) {
    const auto bin = [&](float f) { return static_cast<float>(n) * f / fs; };
    GapBins g;
    g.g8 = round_up8(n / 64);
    g.k48 = round_up8(std::clamp(truncate_bin(bin(4800.0f)), 0, std::max(0, n - g.g8)));
    g.k24 = round_up8(std::min(truncate_bin(bin(2400.0f)), n - 1));
    return g;
}

ClipSecondStage::PrelimitBins ClipSecondStage::prelimit_bins(int32_t n, float fs) {
    const int32_t half = n / 2;
    const float h = static_cast<float>(half);
    const float nf = static_cast<float>(n);
    const auto limited = [half](float x) { return std::min(truncate_bin(x), half); };
    PrelimitBins b;
    b.kh = limited(std::min(h, nf * 5500.0f / fs + 1.0f));
    b.kl = limited(std::min(h, nf * 4500.0f / fs + 1.0f));
    b.a = limited(std::max(0.0f, std::min(h, nf * 400.0f / fs)));
    b.b = limited(std::max(0.0f, std::min(h, nf * 800.0f / fs)));
    return b;
}

std::array<float, 13> ClipSecondStage::softness_table(int32_t steps) {
    std::array<float, 13> t{};
    t.fill(1.0f);
    // The last steps of a series clip softer, the last one softest.
    auto put = [&](int32_t back, std::initializer_list<float> v) {
        int32_t i = steps - back;
        for (float x : v) {
            if (i >= 0 && i < 13) t[static_cast<std::size_t>(i)] = x;
            ++i;
        }
    };
    switch (steps) {
        case 3: put(1, {4.5f}); break;
        case 4: put(2, {3.0f, 4.5f}); break;
        case 5: put(3, {1.75f, 3.0f, 5.0f}); break;
        case 6: put(4, {1.75f, 2.5f, 4.0f, 6.0f}); break;
        case 7: put(5, {1.75f, 2.5f, 3.5f, 4.0f, 5.0f}); break;
        case 8:
        case 9: put(6, {1.75f, 2.25f, 2.75f, 3.25f, 3.75f, 4.0f}); break;
        case 10:
        case 11:
        case 12: put(8, {1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 3.25f, 3.75f, 4.0f}); break;
        default: break;
    }
    return t;
}

int32_t ClipSecondStage::step_rate(const StepSeries& s, int32_t j) const {
    if (!s.upsample) return 4;
    const auto fine = [&] {
        return (j < s.first_16x_step && !s.ruriravuvo && !s.multipath) ? 8 : 16;
    };
    if (block_.tarvo_trick) {
        if (j >= 0 && j >= s.steps - block_.upsample_quality) return fine();
        return j < mask_first_pass - 1 ? 4 : fine();
    }
    return j < 0 ? 16 : fine();
}

// The 4x clip as the 8x one: the halves clipped as two periods, with the
// worker or after each other here, and joined at the pass level.
void ClipSecondStage::run_clip_4x(const std::array<float*, 2>& channels, const CurvePass& p) {
    if (!split_) {
        clip_4x(HalfMode::Whole, channels, level_curve_, p);
        return;
    }
    const bool worker = jobs_ != nullptr && job_code_ >= 0 && jobs_->workers_for(2) > 0;
    const bool asym = p.with_asymmetry != 0;
    wrap_half_blocks(channels, asym);
    sub_job_.code = kSubJobClip4x;
    sub_job_.series_clip = true;
    sub_job_.channels = channels;
    sub_job_.pass = p;
    if (worker) post_worker();
    clip_4x(HalfMode::First, channels, split_level_curve_, p);
    if (worker)
        wait_worker();
    else
        run_job();
    if (!p.asymmetry_only) join_half_blocks(channels, level_curve_, p.level, asym);
}

void ClipSecondStage::clip_16x_full(HalfMode mode, bool spectrum_out,
                               const std::array<float*, 2>& channels, const float* curve,
                               const CurvePass& p, const MaskPasses& mask) {
    if (encoder_ == nullptr || curve == nullptr || order_ < 2) return;
    const bool asym = p.with_asymmetry != 0 && tables_.asymmetry != nullptr;
    upsample_4x(mode, channels);
    build_composite(mode, 0);
    if (asym && tables_.asymmetry_carrier != nullptr) add_asymmetry(mode);
    upsample_by_fft(mode, up4_[0].data(), over_.data(), 16);
    CurvePass half = p;
    half.level = (p.level + p.level) * 0.25f;  // the 16x signal carries a sixteenth
    clip_to_curve(16, mode, over_.data(), curve, half);
    limit_to_mask(mode, over_.data(), curve, p.pass, mask);
    downsample_by_fft(mode, over_.data(), up4_[0].data(), 16);
    decode_composite(mode, asym, p.asymmetry_only != 0);
    if (p.asymmetry_only) return;
    if (block_.demodulated_peaks && ch_[0] != nullptr && ch_[1] != nullptr) {
        lowpass_4x_channels(mode);
        const float level = block_.demodulated_level * p.level;
        // The clip's memory of its overshoots starts with the block's first
        // demodulated-peak clip: counted by the 16x pass number, which need
        // not start at 1, it would read what another block left there. The
        // pass's driver counts, once for both halves.
        for (int32_t c = 0; c < 2; ++c)
            ch_[static_cast<std::size_t>(c)]->soft_clip_4x(
                static_cast<int32_t>(mode), up4_[static_cast<std::size_t>(c)].data(), curve, level,
                1.0f, std::max(1, demodulated_clips_), true, p.reflection);
    }
    downsample_to_base(mode, channels, spectrum_out);
}

void ClipSecondStage::lowpass_4x_channels(HalfMode mode) {
    const int32_t n = size_, l4 = 4 * (int32_t{1} << order_of(mode));
    const RealFft* fft = transform(order_of(mode) + 2);
    if (fft == nullptr) return;
    std::array<int32_t, 2> edge = rolloff_bins(n, rate_);
    if (mode != HalfMode::Whole) edge = {edge[0] / 2, edge[1] / 2};
    const int32_t b1 = std::min(edge[0], l4 / 2), b2 = std::min(edge[1], l4 / 2);
    const int32_t width = b2 - b1;
    const float* levels = rolloff_levels(width);
    const bool second = mode == HalfMode::Second;
    for (int32_t c = 0; c < 2; ++c) {
        float* x = up4_[static_cast<std::size_t>(c)].data() + (second ? 2 * n : 0);
        float* spec = spectrum_down_[static_cast<std::size_t>(c)].data() +
                      (second ? kSpectrumSecond : 0);
        fft->forward(x, spec);
        for (int32_t j = 0; j < width; ++j) {
            const float w = levels != nullptr ? levels[j] : rolloff_level(width, j);
            spec[2 * (b1 + j)] *= w;
            spec[2 * (b1 + j) + 1] *= w;
        }
        std::fill(spec + 2 * b2, spec + l4 + 2, 0.0f);
        fft->inverse(spec, x);
    }
}

int32_t ClipSecondStage::run_clip_steps(float* scratch, const StepSeries& s) {
    ClipChannel* c0 = ch_[0];
    ClipChannel* c1 = ch_[1];
    if (c0 == nullptr || c1 == nullptr || scratch == nullptr) return 0;
    const int32_t n = size_;
    const int32_t S = s.steps;
    const int32_t P = block_.presteps;
    std::array<ClipChannel*, 2> pair{c0, c1};

    // The series' set-up.
    mask_overshoot = s.multipath ? std::max(1.0f, multipath_level_) : block_.mask_overshoot;
    mask_use_area = 1.0f - (1.0f - block_.mask_use) * static_cast<float>(block_.overlap) /
                               static_cast<float>(std::max(1, n / 2));
    if (P > 0)
        for (ClipChannel* ch : pair)
            if (ch->w.new_highs_gap != nullptr) forward_into(ch->slot(0), ch->w.new_highs_gap, order_);
    if (S != step_softness_count_) {
        step_softness_count_ = S;
        step_softness_ = softness_table(S);
    }
    const float gap = P > 0 ? highs_gap_factor() : 1.0f;
    mask_first_pass = mask_first_pass_for(S);
    if (s.with_asymmetry) build_asymmetry_signal(S);

    int32_t cur = 0;
    int32_t count8 = 0, count_shared = 0;
    const bool worker = worker_ready();
    for (int32_t j = -P; j < S; ++j) {
        soft_clip_mode = (j >= 0 && block_.tarvo_trick) ? 1 : 0;
        const float r = static_cast<float>(std::max(j - 1, 0)) / static_cast<float>(std::max(S - 2, 1));
        const float f = j < 0 ? gap : 1.0f;
        const float soft = (block_.tarvo_trick && j >= 2 && j < 13)
                               ? step_softness_[static_cast<std::size_t>(j)]
                               : 1.0f;
        c0->spread_bin_ceilings(j);
        c1->spread_bin_ceilings(j);
        if (j > 0 && j < block_.highs_bass_strictness && block_.bass_protection) {
            bind_segment_levels(c0->segment_levels(), c1->segment_levels());
            clamp_highs_band({c0->w.tmp, c1->w.tmp}, {c0->slot(cur), c1->slot(cur)});
        }
        const int32_t rate = step_rate(s, j);
        int32_t& counter = rate == 8 ? count8 : count_shared;
        counter = j == 0 ? 1 : counter + 1;
        const std::array<float*, 2> now{c0->slot(cur), c1->slot(cur)};
        CurvePass p;
        p.pass = counter;
        p.reflection = r;
        p.softness = soft;
        p.with_asymmetry = s.with_asymmetry ? 1 : 0;
        // The oversampled clips return spectra of whole blocks, samples of
        // split ones.
        bool spectra = false;
        if (rate == 8) {
            p.level = 16384.0f * f;
            run_clip_8x(true, now, p);
            spectra = !split_;
        } else if (rate == 16) {
            p.level = 8192.0f * f;
            // Pre-steps leave the mask alone.
            run_clip_16x(now, p, {S, j >= 0 && s.ruriravuvo, j >= 0 && s.multipath});
            spectra = !split_;
        } else {
            p.level = 32768.0f * f;
            run_clip_4x(now, p);
        }
        // The spectral limit takes spectra when the series oversamples.
        const bool transform_first = s.upsample && !spectra;
        const bool ready = s.upsample;
        if (worker) {
            SubJob& jb = sub_job_;
            jb.code = kSubJobSpectralLimit;
            jb.frame = run(scratch, 1);
            jb.step = j;
            jb.slot = cur;
            jb.steps = S;
            jb.overlap1024 = s.overlap1024;
            jb.overlap256 = s.overlap256;
            jb.limit_steps = s.limit_steps;
            jb.spectrum_ready = ready;
            jb.transform_first = transform_first;
            jb.weight = s.weights[1];
            jb.bass_ceilings_left_out = s.bass_ceilings_left_out;
            post_worker();
        }
        if (transform_first) forward_in_place(c0->slot(cur), order_);
        const int32_t next = c0->spectral_limit_multires(run(scratch, 0), j, cur, S, s.overlap1024,
                                                         s.overlap256, s.limit_steps, ready,
                                                         s.weights[0], s.bass_ceilings_left_out);
        if (worker) {
            wait_worker();
        } else {
            if (transform_first) forward_in_place(c1->slot(cur), order_);
            c1->spectral_limit_multires(run(scratch, 1), j, cur, S, s.overlap1024, s.overlap256,
                                        s.limit_steps, ready, s.weights[1],
                                        s.bass_ceilings_left_out);
        }
        cur = next;
        if (j < 0) restore_prestep_lows(cur);
    }
    return cur;
}

// The highs gap factor of the pre-steps: the pair's low-band magnitudes
// against their high-band ones, scaled by the gap threshold, at least 1.
float ClipSecondStage::highs_gap_factor() {
    const int32_t n = size_;
    const auto [kl, kh] = gap_factor_bins(n, rate_);
    float low = 1.0f, high = 1.0f;
    for (ClipChannel* ch : {ch_[0], ch_[1]}) {
        float* X = ch->slot(1);
        forward_into(ch->slot(0), X, order_);
        for (int32_t k = 0; k < kl; ++k) low += std::hypot(X[2 * k], X[2 * k + 1]);
        for (int32_t k = kh; k < n / 2; ++k) high += std::hypot(X[2 * k], X[2 * k + 1]);
    }
    return std::max(1.0f, block_.gap_threshold * low / high);
}

// Extra steps that only build up the multiplex asymmetry signal; the
// channels are put back as they were after each.
void ClipSecondStage::build_asymmetry_signal(int32_t steps) {
    const int32_t n = size_;
    const std::array<ClipChannel*, 2> pair{ch_[0], ch_[1]};
    for (int32_t c = 0; c < 2; ++c)
        std::copy_n(pair[static_cast<std::size_t>(c)]->slot(0), n,
                    asymmetry_copy_[static_cast<std::size_t>(c)].data());
    const int32_t m = block_.asymmetry_steps;
    for (int32_t i = 0; i < m; ++i) {
        soft_clip_mode = 1;
        CurvePass p;
        p.level = 16384.0f;
        p.pass = steps;
        p.reflection = static_cast<float>(i) / static_cast<float>(std::max(m - 1, 1));
        p.softness = 1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(m);
        p.with_asymmetry = 1;
        p.asymmetry_only = 1;
        run_clip_8x(false, {pair[0]->slot(0), pair[1]->slot(0)}, p);
        for (int32_t c = 0; c < 2; ++c)
            std::copy_n(asymmetry_copy_[static_cast<std::size_t>(c)].data(), n,
                        pair[static_cast<std::size_t>(c)]->slot(0));
    }
}

// After a pre-step: the unclipped low frequencies (the spectra kept in
// `new_highs_gap`) go back into slot `cur`, with a linear blend up to the
// restore band's top.
void ClipSecondStage::restore_prestep_lows(int32_t cur) {
    const auto [ka, kb] = prestep_restore_bins(size_, rate_);
    for (ClipChannel* ch : {ch_[0], ch_[1]}) {
        float* X = ch->slot(cur);
        const float* U = ch->w.new_highs_gap;
        if (U == nullptr) continue;
        forward_in_place(X, order_);
        for (int32_t k = 0; k <= ka; ++k) {
            X[2 * k] = U[2 * k];
            X[2 * k + 1] = U[2 * k + 1];
        }
        for (int32_t k = ka; k <= kb; ++k) {
            const float w = static_cast<float>(k - ka + 1) / static_cast<float>(kb - ka + 1);
            X[2 * k] = (1.0f - w) * U[2 * k] + w * X[2 * k];
            X[2 * k + 1] = (1.0f - w) * U[2 * k + 1] + w * X[2 * k + 1];
        }
        inverse_in_place(X, order_);
    }
}

std::array<float, 2> ClipSecondStage::protect_highs_gap(float* scratch, int32_t overlap256,
                                                        int32_t overlap1024) {
    std::array<float, 2> weight{};
    const int32_t mode = block_.gap_mode;
    if (mode <= 0 || ch_[0] == nullptr || ch_[1] == nullptr) return weight;
    const int32_t n = size_;
    const float fs = rate_;
    const GapBins bins = highs_gap_bins(n, fs);
    const int32_t g8 = bins.g8, k48 = bins.k48, k24 = bins.k24;
    const int32_t g = std::max(g8, 1);
    const int32_t passes = mode == 1 ? 1 : (block_.high_quality ? 3 : 2);
    const auto weigh = [&](float* X) {
        for (int32_t j = 0; j < g8 && k48 + j < n / 2; ++j) {
            const float w = 1.0f - (static_cast<float>(j) + 0.5f) / static_cast<float>(g);
            X[2 * (k48 + j)] *= w;
            X[2 * (k48 + j) + 1] *= w;
        }
        for (int32_t k = k48 + g8; k < n / 2; ++k) X[2 * k] = X[2 * k + 1] = 0.0f;
    };
    std::array<float, 2> v{1.0f, 1.0f};
    for (int32_t pass = 0; pass < passes; ++pass) {
        const int32_t S_p = pass == 2 ? 1 : 3;
        for (int32_t c = 0; c < 2; ++c) {
            ClipChannel* ch = ch_[static_cast<std::size_t>(c)];
            std::copy_n(ch->slot(0), n, ch->w.gap_original);
            float* x = ch->slot(0);
            forward_in_place(x, order_);
            weigh(x);
            inverse_in_place(x, order_);
        }
        StepSeries low_series;
        low_series.overlap256 = overlap256;
        low_series.overlap1024 = overlap1024;
        low_series.steps = S_p;
        low_series.bass_ceilings_left_out = true;
        const int32_t s1 = run_clip_steps(scratch, low_series);
        for (int32_t c = 0; c < 2; ++c) {
            ClipChannel* ch = ch_[static_cast<std::size_t>(c)];
            std::copy_n(ch->slot(s1), n, ch->w.gap_low_clip);
            std::copy_n(ch->w.gap_original, n, ch->slot(0));
        }
        StepSeries full = low_series;
        full.upsample = block_.oversampled_preclip != 0;
        full.first_16x_step = 1;
        // The full band's result is read from the same slot as the low band's.
        run_clip_steps(scratch, full);
        for (int32_t c = 0; c < 2; ++c) {
            ClipChannel* ch = ch_[static_cast<std::size_t>(c)];
            float* y = ch->slot(s1);
            float* X = ch->w.gap_lowpass;
            float* Y = ch->w.gap_low_clip;
            if (pass == 0) {
                forward_into(y, X, order_);
                weigh(X);
                inverse_in_place(X, order_);
                double ex = 1.0, ey = 1.0;
                for (int32_t i = 0; i < n; ++i) {
                    ex += double{X[i]} * X[i];
                    ey += double{Y[i]} * Y[i];
                }
                const float q = std::pow(static_cast<float>(std::sqrt(ex) / std::sqrt(ey)), 1.25f);
                v[static_cast<std::size_t>(c)] =
                    1.0f - clamp01(15.0f * (1.0f - q) - 0.25f);
            }
            forward_in_place(y, order_);
            forward_in_place(Y, order_);
            for (int32_t k = 0; k < k24; ++k) {
                y[2 * k] = Y[2 * k];
                y[2 * k + 1] = Y[2 * k + 1];
            }
            const float span = static_cast<float>(k48 - k24 + 1);
            for (int32_t j = 0; j < k48 - k24; ++j) {
                const float t = (static_cast<float>(j) + 0.5f) / span;
                const int32_t k = k24 + j;
                y[2 * k] = y[2 * k] * t + Y[2 * k] * (1.0f - t);
                y[2 * k + 1] = y[2 * k + 1] * t + Y[2 * k + 1] * (1.0f - t);
            }
            if (pass == 0) {
                inverse_into(y, ch->slot(0), order_);
            } else {
                inverse_in_place(y, order_);
                const float vc = v[static_cast<std::size_t>(c)];
                const float* orig = ch->w.gap_original;
                float* x0 = ch->slot(0);
                for (int32_t i = 0; i < n; ++i) x0[i] = (1.0f - vc) * y[i] + vc * orig[i];
            }
        }
    }
    weight = {1.0f - v[0], 1.0f - v[1]};
    return weight;
}

void ClipSecondStage::hard_clip_pair(const std::array<float*, 2>& channels, float level,
                                     bool block_rate) {
    const float* e = level_curve_;
    if (e == nullptr) return;
    if (block_rate) {
        // Each channel by its own envelope clipper, whose positive and
        // negative ceilings take that channel's factors.
        for (std::size_t c = 0; c < 2; ++c)
            if (ch_[c] != nullptr) ch_[c]->hard_clip(channels[c], e, level, false);
        return;
    }
    // At 4x on the pair's multiplex, split as the bass protection's clips.
    PairClip clip;
    clip.kind = PairClip::Kind::Hard4x;
    clip.signals = channels;
    clip.curve = e;
    clip.split_curve = split_level_curve_;
    clip.level = level;
    split_pair_clip(clip);
}

bool ClipSecondStage::pre_limit_pair(float* scratch, float* output,
                                     const std::array<float, 2>& energy, bool block_rate) {
    const int32_t n = size_;
    const int32_t half = n / 2;
    const float fs = rate_;
    const ClipChannelParams& q = ch_[0]->p;
    const PrelimitBins bins = prelimit_bins(n, fs);
    const int32_t kh = bins.kh, kl = bins.kl, a = bins.a, b = bins.b;
    // The three bands of each channel: full, midbass, mid.
    for (ClipChannel* ch : ch_) {
        ClipWorkBuffers& w = ch->w;
        float* x = ch->slot(0);
        if (q.LdPreDIF) std::copy_n(x, n, w.diff);
        std::copy_n(x, n, w.basscopy);
        float* spectrum = w.out_tmp;
        forward_into(x, spectrum, order_);
        const float r = 1.0f / static_cast<float>(kh - kl + 1);
        for (int32_t j = 0; j < kh - kl; ++j) {
            const float g = 1.0f - static_cast<float>(j + 1) * r;
            spectrum[2 * (kl + j)] *= g;
            spectrum[2 * (kl + j) + 1] *= g;
        }
        for (int32_t k = kh; k <= half; ++k) spectrum[2 * k] = spectrum[2 * k + 1] = 0.0f;
        inverse_into(spectrum, w.basscombine, order_);
        const float ramp = 1.0f / static_cast<float>(b - a + 1);
        for (int32_t k = 0; k < a; ++k) spectrum[2 * k] = spectrum[2 * k + 1] = 0.0f;
        for (int32_t j = 0; j < b - a; ++j) {
            const float g = static_cast<float>(j + 1) * ramp;
            spectrum[2 * (a + j)] *= g;
            spectrum[2 * (a + j) + 1] *= g;
        }
        inverse_into(spectrum, w.darr, order_);
    }
    const float level = q.LdPreLvC * 32768.0f;
    hard_clip_pair({ch_[0]->w.basscopy, ch_[1]->w.basscopy}, level, block_rate);
    hard_clip_pair({ch_[0]->w.basscombine, ch_[1]->w.basscombine}, level, block_rate);
    hard_clip_pair({ch_[0]->w.darr, ch_[1]->w.darr}, level, block_rate);
    float curve_sum = 0.0f;
    for (int32_t i = 0; i < n; ++i) curve_sum += std::sqrt(std::max(0.0f, level_curve_[i]));
    for (int32_t c = 0; c < 2; ++c) {
        ClipChannel* ch = ch_[static_cast<std::size_t>(c)];
        ClipWorkBuffers& w = ch->w;
        float* x = ch->slot(0);
        if (order_ > q.LdPreBnd) {
            const int32_t order = std::clamp(q.LdPreBnd, 0, 12);
            const int32_t frame = int32_t{1} << order;
            ch->prelimit_frames(run(scratch, c), order, frame / 2, w.basscopy, w.basscombine, w.darr,
                                x, ch->slot(1), q.LdPreLvC, ch->prelimit_window());
            std::copy_n(ch->slot(1), n, x);
        } else {
            const float whole = 32768.0f * q.LdPreLvC * q.prelimit_floor * curve_sum /
                                static_cast<float>(n);
            float* ref = w.tmp;
            forward_into(x, ref, order_);
            forward_into(w.basscopy, w.out_tmp, order_);
            forward_into(w.basscombine, w.out_tmp_midbass, order_);
            forward_into(w.darr, w.out_tmp_mid, order_);
            ch->prelimit_spectrum(w.out_tmp, w.out_tmp_midbass, w.out_tmp_mid, ref, n, whole);
            inverse_into(ref, x, order_);
        }
    }
    if (!(q.LdPreHea || q.LdPreDIF)) return false;
    for (int32_t c = 0; c < 2; ++c) {
        ClipChannel* ch = ch_[static_cast<std::size_t>(c)];
        float* out = run(output, c);
        ch->copy_block_energy(out, 0, energy[static_cast<std::size_t>(c)]);
        if (q.LdPreDIF)
            for (int32_t i = 0; i < n; ++i) out[i] -= ch->w.diff[i];
    }
    return true;
}

// Both channels measured from the block's input: channel 0 here, channel 1
// on the worker when there is one. Each thread measures with a frame buffer
// of its own: the scratch's run of its channel (run 0 here, run 1 on the
// worker), the runs the bass protection's spectra and the series' spectral
// limits give each channel too. The measurement writes its frame buffer
// before it reads it, so no value depends on which buffer it is given, and
// the runs do not overlap, so the two threads never share one.
ClipMeasure ClipSecondStage::measure_pair(float* scratch, const float* input, const float* clean,
                                          std::array<float, 2>& energy) {
    ClipChannel* c0 = ch_[0];
    ClipChannel* c1 = ch_[1];
    if (worker_ready()) {
        SubJob& jb = sub_job_;
        jb.code = kSubJobMeasure;
        jb.frame = run(scratch, 1);
        jb.input = run(input, 1);
        jb.clean = run(clean, 1);
        post_worker();
        const ClipMeasure m = c0->clip_measure_block(run(scratch, 0), run(input, 0), run(clean, 0));
        wait_worker();
        energy = {m.energy, jb.energy};
        return m;
    }
    const ClipMeasure m = c0->clip_measure_block(run(scratch, 0), run(input, 0), run(clean, 0));
    energy = {m.energy,
              c1->clip_measure_block(run(scratch, 1), run(input, 1), run(clean, 1)).energy};
    return m;
}

void ClipSecondStage::process(float* scratch, const float* input, const float* clean,
                              float* output, const SecondStageBlock& block, MpxEncoder* mpx) {
    ClipChannel* c0 = ch_[0];
    ClipChannel* c1 = ch_[1];
    if (c0 == nullptr || c1 == nullptr || scratch == nullptr || input == nullptr ||
        clean == nullptr || output == nullptr || mpx == nullptr)
        return;
    block_ = block;
    demodulated_clips_ = 0;
    // The clips' memory of their overshoots starts empty in every block: a
    // series whose first clip at a rate is not its pass 1 (the 16x and 4x
    // clips count their passes together) would otherwise read what the
    // chain's block before left there, which on n chains is the block n
    // before.
    std::fill_n(excess_.data(), 16 * size_, 0.0f);
    // The multiplex state of the block: its subcarrier and what the builder
    // adds besides the programme, whole-block and half-block copies.
    CompositeSeamTables t;
    t.subcarrier = mpx->subcarrier_sine();
    t.subcarrier_half = mpx->subcarrier_sine_working();
    t.composite_extra = mpx->weighted_additive();
    t.composite_extra_half = mpx->weighted_additive_working();
    t.asymmetry = mpx->clipper_array(0);
    t.asymmetry_carrier = mpx->subcarrier_cosine();
    t.asymmetry_carrier_half = mpx->subcarrier_cosine_working();
    t.ssb_mode = mpx->settings().ssb_on;
    // The L-R asymmetry takes `COMPQ` and the multiplex state's asymmetry
    // switch, which the chain thread sets in the chain's encoder for the
    // double-sideband composite (see its multiplex step).
    const bool asym = block.allow_asymmetry != 0 && mpx->settings().asymmetry_on != 0 &&
                      level_curve_ != nullptr;
    asymmetry_inserted = 0;
    if (asym) {
        // Its limit follows the ceiling envelope, one value per 4x sample;
        // the signal starts empty in every block (what another block left
        // in it belongs to other samples).
        float* lim = asymmetry_limit_.data();
        for (int32_t k = 0; k < 4 * size_; ++k) lim[k] = level_curve_[k >> 2];
        t.limit_curve = lim;
        std::fill_n(t.asymmetry, 4 * size_, 0.0f);
    }
    bind_multiplex(t);
    encoder_ = mpx;
    multipath_level_ = mpx->settings().multipath_clip_level;
    mask_ssb_type_ = mpx->settings().ssb_type;
    asymmetry_bandwidth =
        c0->p.bandwidth_limit_on ? static_cast<float>(c0->p.bandwidth_limit) : 16000.0f;
    mpx->clipper_frequency = asymmetry_bandwidth;  // the band limit of the encoder's spectral step
    asymmetry_max_level = block.asymmetry_max_level;

    // Measurements.
    ClipMeasure m = c0->last_measure;
    std::array<float, 2> energy{c0->last_measure.energy, c1->last_measure.energy};
    if (block.low_frequencies) m = measure_pair(scratch, input, clean, energy);
    // The pair's bass protection, before the pre-limiter or after it: the
    // channels' copy of "Extra loudness - Pre-limiter after ABDP" (`LdPreAB`)
    // is the stage's `prelimit_after_abdp`.
    const ClipChannelParams& q = c0->p;
    const std::array<float*, 2> pair{c0->slot(0), c1->slot(0)};
    const bool protect = block.bass_protection != 0;
    const bool oversample = block.oversample != 0;
    if (protect && q.LdPreAB) bass_protection_pass(scratch, pair, oversample);
    if (q.LdPreOn && (block.low_frequencies || (q.LdBsEnab && q.LdPreAB)) &&
        pre_limit_pair(scratch, output, energy, block.composite_bass_scaled != 0))
        return;
    if (protect && !q.LdPreAB) bass_protection_pass(scratch, pair, oversample);
    c0->apply_band_gains(m.overlap256, m.overlap1024);
    c1->apply_band_gains(m.overlap256, m.overlap1024);
    const std::array<float, 2> w = protect_highs_gap(scratch, m.overlap256, m.overlap1024);
    StepSeries s;
    s.upsample = oversample;
    s.overlap256 = m.overlap256;
    s.overlap1024 = m.overlap1024;
    s.steps = m.steps;
    s.first_16x_step = m.first4x;
    s.limit_steps = m.steps;
    s.weights = w;
    s.ruriravuvo = mpx->settings().ruriravuvo_on != 0;
    s.multipath = !s.ruriravuvo && mpx->settings().multipath_clip_on != 0;
    s.with_asymmetry = asym;
    // Without the per-channel stage and without the pair's protection no
    // bass protection ran on this block: its ceilings are not this block's.
    s.bass_ceilings_left_out = block.low_frequencies != 0 && !protect;
    const int32_t result = run_clip_steps(scratch, s);
    c0->copy_block_energy(run(output, 0), result, energy[0]);
    c1->copy_block_energy(run(output, 1), result, energy[1]);
    if (asym) finish_asymmetry_block(*mpx);
}

// The join runs the encoder's spectral step, the asymmetry signal's
// low-pass over the whole block, before it joins the block to the last.
void ClipSecondStage::finish_asymmetry_block(MpxEncoder& mpx) {
    BlockTailFrame frame;
    if (!mpx.asymmetry_tail_frame(frame) || frame.length != 4 * size_) return;
    mpx.blend_block_tail(frame);
    mpx.set_quadrature_insert(mpx.clipper_array(2), frame.length);
    asymmetry_inserted = 1;
}

}  // namespace vantrel
