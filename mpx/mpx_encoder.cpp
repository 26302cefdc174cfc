#include "mpx/mpx_encoder.h"

#include <algorithm>
#include <cmath>

#include "engine/fft_specs.h"
#include "engine/float_convert.h"
#include "engine/stream_format.h"
#include "engine/unit_clamp.h"
#include "engine/window_set.h"
#include "mpx/asymmetry_lowpass.h"

namespace vantrel {

namespace {

constexpr float kPi = 3.14159265358979f;

// The samples of a block the arrays can hold.
int32_t held(int32_t n) { return std::clamp(n, 0, MpxEncoder::kMaxBlock); }

// The analysis window of a format, when its window set is built for it.
const float* analysis_window(const StreamFormat* f) {
    if (f == nullptr || f->windows == nullptr || f->windows->built_size != f->size) return nullptr;
    return f->windows->analysis;
}

// Truncation toward zero of a bin position, held within +-1e8 first (not a
// number gives 0).
int32_t trunc_bin_within_1e8(float x) {
    return truncate_to_range_or_zero(x, -100000000, 100000000);
}

}  // namespace

MpxEncoder::MpxEncoder(const ModuleContextPair& first, const ModuleContextPair& second) {
    attach_context(first);
    second_fft_work = second.fft_work;
    reset();
    output_levels = {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    blend_length_ = -1;
    blend_flat_ = -1;
    limiter_ = std::make_unique<WindowedFftBlock>(
        ModuleContextPair{nullptr, second.fft_work, second.transforms});
    limiter_->lower_edge = 0.0f;
    limiter_->upper_edge = kRdsBandEdge;
}

MpxEncoder::~MpxEncoder() = default;

void MpxEncoder::reset() {
    ChainModule::reset();
    settings_ = MultiplexSettings{};
    quadrature_needed_.store(quadrature_for(settings_), std::memory_order_release);
    composite_clip_on_2 = CompositeClip::off;
    polar_stereo = 0;
    clipper_block_flag = 0;
    clipper_value = 22;
    clipper_frequency = 16000.0f;
    current_ = RdsOscillators{};
    rds_signal_ = 0.0f;
    for (float* a : {t0_, t1_, s0_, s1_, previous_s_, q0_, q1_, previous_q_, additive_,
                     previous_additive_, scratch_})
        std::fill(a, a + kMaxBlock, 0.0f);
    clipper_[0].fill(0.0f);
    clipper_[1].fill(0.0f);
}

void MpxEncoder::set_order(int32_t order) {
    fft_order = order;
    fft_size = int32_t{1} << std::clamp(order, 0, 30);
    fft_mask = fft_size - 1;
    half_size = fft_size / 2;
    half_mask = half_size - 1;
}

void MpxEncoder::set_settings(const MultiplexSettings& s) {
    settings_ = s;
    quadrature_needed_.store(quadrature_for(s), std::memory_order_release);
}

void MpxEncoder::build_block(const StreamFormat* format, RdsEncoder* rds, int32_t /*unused*/,
                             const float* additive) {
    if (format == nullptr) return;
    // The block's geometry, window and rate.
    format_ = format;
    if (format->order != fft_order) set_order(format->order);
    window_ = analysis_window(format);
    const float R = format->rate;
    sample_rate = R;
    limiter_->sample_rate = R;
    const int32_t N = held(format->size);
    const int32_t n = format->overlap;
    if (window_ == nullptr || N <= 0) return;

    // The carriers a rate can carry.
    float pilot_gate = R > kPilotGateRate ? 1.0f : 0.0f;
    float subcarrier_gate = R > kSubcarrierGateRate ? 1.0f : 0.0f;
    float rds_gate = R > kRdsGateRate ? 1.0f : 0.0f;
    const bool stereo = settings_.stereo_switch != 0;
    const bool rds_on = settings_.rds_switch != 0;
    if (!stereo) {
        pilot_gate = 0.0f;
        subcarrier_gate = 0.0f;
        current_.pilot = 0.0f;
        current_.subcarrier_sin = 0.0f;
        current_.subcarrier_cos = 0.0f;
    }
    if (!rds_on) {
        rds_gate = 0.0f;
        current_.rds_carrier = 0.0f;
    }

    // The overlap comes from the previous block's tail.
    if (n > 0 && n < N) {
        for (int32_t i = 0; i < n; ++i) {
            previous_s_[i] = s0_[i];
            previous_q_[i] = q0_[i];
            previous_additive_[i] = additive_[i];
            s0_[i] = s1_[i] = s0_[N - n + i];
            q0_[i] = q1_[i] = q0_[N - n + i];
            additive_[i] = additive_[N - n + i];
            t0_[i] = t1_[i] = 0.5f * window_[i] * additive_[i];
            scratch_[i] = 0.0f;
        }
    }

    // One oscillator step per new sample.
    const int32_t first = std::max(n, 0);
    const float pilot_level = kPilotScale * settings_.pilot_volume;
    for (int32_t i = first; i < N; ++i) {
        const int32_t k = i - first;
        previous_s_[i] = s0_[i];
        previous_q_[i] = q0_[i];
        previous_additive_[i] = additive_[i];
        s0_[i] = s1_[i] = current_.subcarrier_sin;
        q0_[i] = q1_[i] = current_.subcarrier_cos;
        if (rds_on) {
            const float y = limiter_->process_sample(current_.rds_data);
            current_.rds_data = y;
            rds_signal_ = y * kRdsScale * current_.rds_carrier * settings_.rds_volume;
        } else {
            rds_signal_ = 0.0f;
        }
        const float extra = additive != nullptr ? additive[k] : 0.0f;
        additive_[i] = rds_signal_ + extra + pilot_level * current_.pilot;
        t0_[i] = t1_[i] = 0.5f * window_[i] * additive_[i];
        if ((stereo || rds_on) && rds != nullptr) {
            current_ = rds->generate_bits();
            current_.pilot *= pilot_gate;
            current_.subcarrier_sin *= subcarrier_gate;
            current_.subcarrier_cos *= subcarrier_gate;
            current_.rds_carrier *= rds_gate;
        }
        scratch_[i] = 0.0f;
    }

    // The working copies fade into their middle at both ends, for the
    // clipper's half blocks.
    const int32_t b = fft_order < 10 ? 16 : fft_order == 10 ? 24 : 32;
    int32_t B = 4 * b;
    int32_t F = b;
    if (settings_.ssb_on != 0 && is_on(settings_.composite_clip_on)) {
        B = 8 * b;
        F = 4 * b;
    }
    if (B != blend_length_ || F != blend_flat_) {
        for (int32_t j = 0; j < B; ++j) {
            const float x = clamp01(static_cast<float>(j - F) / static_cast<float>(B - F));
            blend_[static_cast<std::size_t>(j)] = 0.5f + 0.5f * std::cos(kPi * x);
        }
        blend_length_ = B;
        blend_flat_ = F;
    }
    blend_edges(s1_, N);
    blend_edges(q1_, N);
    blend_edges(t1_, N);

    polar_stereo = rds != nullptr ? rds->get_polar_stereo() : 0;
    clipper_block_flag = 0;
    quadrature_used_ = 0;
}

void MpxEncoder::blend_edges(float* x, int32_t n) const {
    const int32_t B = blend_length_;
    if (B <= 0 || n / 2 + B > n || n / 2 - B < 0) return;  // a block too short to blend
    for (int32_t j = 0; j < B; ++j) {
        const float t = blend_[static_cast<std::size_t>(j)];
        x[j] = t * x[n / 2 + j] + (1.0f - t) * x[j];
    }
    for (int32_t j = 0; j < B; ++j) {
        const float t = blend_[static_cast<std::size_t>(j)];
        x[n - 1 - j] = t * x[n / 2 - 1 - j] + (1.0f - t) * x[n - 1 - j];
    }
}

void MpxEncoder::copy_state(const StreamFormat* format, const MpxEncoder& shared) {
    if (format == nullptr) return;
    format_ = format;
    if (format->order != fft_order) set_order(format->order);
    window_ = analysis_window(format);
    sample_rate = shared.sample_rate;
    const int32_t N = held(format->size);
    for (int32_t i = 0; i < N; ++i) {
        s0_[i] = shared.s0_[i];
        q0_[i] = shared.q0_[i];
        t0_[i] = shared.t0_[i];
        s1_[i] = shared.s1_[i];
        q1_[i] = shared.q1_[i];
        t1_[i] = shared.t1_[i];
        previous_s_[i] = shared.previous_s_[i];
        additive_[i] = shared.additive_[i];
        previous_additive_[i] = shared.previous_additive_[i];
        scratch_[i] = 0.0f;
    }
    polar_stereo = shared.polar_stereo;
    clipper_block_flag = 0;
    quadrature_used_ = 0;
    // The half blocks' sideband mask is made here, before the clipper's two
    // halves read it: they may run on two threads at once.
    if (settings_.ssb_on != 0 && is_on(settings_.composite_clip_on) && N >= 2)
        refresh_mask(1, N / 2);
}

// ------------------------------------------------------------ composite

void MpxEncoder::encode_composite(int32_t mode, float* left, float* right, int32_t frames,
                                  int32_t factor, uint8_t quadrature_insert) {
    if (left == nullptr || right == nullptr) return;
    const int64_t total = static_cast<int64_t>(frames) * factor;
    if (total <= 0 || total > kMaxBlock) return;
    const int32_t n = static_cast<int32_t>(total);
    int32_t begin = 0, end = n, order = fft_order, length = n, pair = 0;
    const float *T = t0_, *S = s0_, *Q = q0_;
    if (mode == 1 || mode == 2) {
        T = t1_;
        S = s1_;
        Q = q1_;
        order = fft_order - 1;
        length = n / 2;
        if (mode == 1) {
            end = n / 2;
        } else {
            begin = n / 2;
            pair = 1;
        }
    } else if (mode != 3) {
        return;
    }
    const bool single_sideband = settings_.ssb_on != 0 && is_on(settings_.composite_clip_on);
    if (!single_sideband) {
        if (quadrature_insert != 0) {
            quadrature_used_ = 1;
            for (int32_t i = begin; i < end; ++i)
                left[i] =
                    (left[i] + right[i]) + (left[i] - right[i]) * S[i] + T[i] + scratch_[i] * Q[i];
        } else {
            for (int32_t i = begin; i < end; ++i)
                left[i] = (left[i] + right[i]) + (left[i] - right[i]) * S[i] + T[i];
        }
        return;
    }
    if (settings_.ssb_type == 4) {
        // Phasing: the difference signal on the sine minus its Hilbert
        // transform on the cosine leaves one sideband.
        if ((int32_t{1} << std::clamp(order, 0, 30)) != length) return;
        float* hl = hilbert_[pair][0];
        float* hr = hilbert_[pair][1];
        hilbert_pair(mode, left + begin, hl, right + begin, hr, order, length);
        for (int32_t i = begin; i < end; ++i) {
            const int32_t j = i - begin;
            left[i] =
                (left[i] + right[i]) + (left[i] - right[i]) * S[i] - (hl[j] - hr[j]) * Q[i] + T[i];
        }
        return;
    }
    for (int32_t i = begin; i < end; ++i)
        left[i] = (left[i] + right[i]) + (left[i] - right[i]) * S[i];
    filter_sideband(mode, left, n);
    for (int32_t i = begin; i < end; ++i) left[i] += T[i];
}

void MpxEncoder::hilbert_pair(int32_t mode, const float* left, float* left_result,
                              const float* right, float* right_result, int32_t order,
                              int32_t length) {
    (void)mode;  // this back end needs no work buffer per half
    const RealFft* fft = transform(order);
    if (fft == nullptr || length <= 0 || length > kMaxBlock) return;
    fft->forward(left, left_result);
    fft->forward(right, right_result);
    for (float* x : {left_result, right_result}) {
        for (int32_t k = 0; k < (length + 1) / 2; ++k) {
            const float re = x[2 * k];
            const float im = x[2 * k + 1];
            x[2 * k] = im;
            x[2 * k + 1] = -re;
        }
        fft->inverse(x, x);
    }
}

void MpxEncoder::build_mask(float* mask, int32_t L, float b38, float b18) const {
    const float w = static_cast<float>(L) / sample_rate;
    float t1 = 500.0f * w, t2 = 12666.67f * w;
    if (settings_.ssb_type == 1) {
        t1 = 250.0f * w;
        t2 = 1000.0f * w;
    } else if (settings_.ssb_type == 3) {
        t1 = 10000.0f * w;
        t2 = 12666.67f * w;
    }
    auto at = [&](int32_t k) -> float* { return k >= 0 && k < L ? &mask[k] : nullptr; };
    for (int32_t k = 0; k < L; ++k) mask[k] = 1.0f;
    const float width = t2 - t1;
    // The fall from 1 to 0 above 38 kHz.
    for (int32_t k = trunc_bin_within_1e8(b38 + t1) + 1; k <= trunc_bin_within_1e8(b38 + t2); ++k) {
        float x = 1.0f - (static_cast<float>(k) - (b38 + t1)) / width;
        x = clamp01_nan_kept(x);
        if (float* m = at(k)) *m = x * std::sqrt(x);
    }
    // The upper sideband removed.
    for (int32_t k = trunc_bin_within_1e8(b38 + t2) + 1; k <= trunc_bin_within_1e8(b38 + b18); ++k)
        if (float* m = at(k)) *m = 0.0f;
    // The lower sideband doubled.
    for (int32_t k = trunc_bin_within_1e8(b38 - b18); k <= trunc_bin_within_1e8(b38 - t2) - 1; ++k)
        if (float* m = at(k)) *m = 2.0f;
    // The fall from 2 to 1 below 38 kHz.
    float y = 0.0f;
    for (int32_t k = trunc_bin_within_1e8(b38 - t2); k <= trunc_bin_within_1e8(b38 - t1) - 1; ++k) {
        if (float* m = at(k)) *m = 2.0f - y * std::sqrt(y);
        y += 1.0f / width;
    }
}

void MpxEncoder::refresh_mask(int which, int32_t L) {
    if (!(sample_rate > 0.0f) || L <= 0 || L > kMaxBlock) return;
    MaskKey& key = mask_key_[static_cast<std::size_t>(which)];
    if (key.rate == sample_rate && key.type == settings_.ssb_type && key.length == L) return;
    const float inv_rate = 1.0f / sample_rate;
    build_mask(mask_[which], L, static_cast<float>(L) * 38000.0f * inv_rate,
               static_cast<float>(L) * 18000.0f * inv_rate);
    key = MaskKey{sample_rate, settings_.ssb_type, L};
}

void MpxEncoder::filter_sideband(int32_t mode, float* composite, int32_t count) {
    int32_t order = fft_order, L = count, start = 0, which = 0, buffer = 0;
    if (mode == 1 || mode == 2) {
        order = fft_order - 1;
        L = count / 2;
        which = 1;
        if (mode == 2) {
            start = L;
            buffer = 1;
        }
    } else if (mode != 3) {
        return;
    }
    const RealFft* fft = transform(order);
    if (fft == nullptr || L <= 0 || L > kMaxBlock || (int32_t{1} << order) != L ||
        !(sample_rate > 0.0f))
        return;
    const float inv_rate = 1.0f / sample_rate;
    const float b38 = static_cast<float>(L) * 38000.0f * inv_rate;
    const float b18 = static_cast<float>(L) * 18000.0f * inv_rate;
    if (mode != 2) refresh_mask(which, L);
    const float* mask = mask_[which];
    float* spectrum = spectrum_[buffer];
    fft->forward(composite + start, spectrum);
    const int32_t lo = std::max(0, (trunc_bin_within_1e8(b38 - b18) / 8) * 8);
    // Never past the spectrum's own L / 2 + 1 bins (a low rate puts 56 kHz
    // above the top bin).
    const int32_t hi = std::min({L, L / 2 + 1, (trunc_bin_within_1e8(b38 + b18) / 8) * 8 + 8});
    for (int32_t k = lo; k < hi; ++k) {
        spectrum[2 * k] *= mask[k];
        spectrum[2 * k + 1] *= mask[k];
    }
    fft->inverse(spectrum, composite + start);
}

void MpxEncoder::spectral_step(int32_t mode) { lowpass_asymmetry(mode); }

void MpxEncoder::lowpass_asymmetry(int32_t mode) {
    const StreamFormat* f = format_;
    if (f == nullptr || mode < 1 || mode > 3 || f->order < 1 || f->order > 14) return;
    const int32_t whole = f->size;
    if (whole != (int32_t{1} << f->order) || whole > kMaxBlock || !(sample_rate > 0.0f)) return;
    const bool half = mode != 3;
    const int32_t order = half ? f->order - 1 : f->order;
    const int32_t length = int32_t{1} << order;
    const RealFft* fft = transform(order);
    if (fft == nullptr) return;
    float* x = clipper_[0].data() + (mode == 2 ? length : 0);
    lowpass_asymmetry_signal(*fft, x, step_spectrum_[mode == 2 ? 1 : 0], length, clipper_frequency,
                             sample_rate);
}

void MpxEncoder::blend_block_tail(const BlockTailFrame& frame) {
    spectral_step(3);
    BlockTailFrame f = frame;
    f.length = std::min(f.length, kMaxBlock);
    vantrel::blend_block_tail(f, clipper_[0].data(), clipper_[1].data(), clipper_[2].data());
}

bool MpxEncoder::asymmetry_tail_frame(BlockTailFrame& frame) {
    const StreamFormat* f = format_;
    if (f == nullptr || f->windows == nullptr || f->windows->built_size != f->size) return false;
    const int32_t n = f->size;
    const int32_t b = f->overlap;
    const float* syn = f->windows->synthesis_ratio;
    // An overlap above half the block gets no frame: the start's weights
    // and the end's would fall on the same entries of the one table of
    // weights per sample. The stream's blocks never overlap by more than
    // half (the block geometry's rule with the quality held at 1 at most);
    // the blend itself takes any overlap.
    if (n <= 0 || n > kMaxBlock || b < 0 || 2 * b > n || syn == nullptr ||
        f->windows->analysis == nullptr)
        return false;
    if (n != tail_key_size_ || b != tail_key_overlap_ || syn != tail_key_window_) {
        // The insert is a signal of the block, weighted as its programme is
        // (the analysis window u): the output conversion windows and
        // overlap-adds it with the programme, and the hard limiter weighs
        // it by the block's output weight. So the start crossfades from the
        // previous block's end to this block's start, each by the share it
        // has of the overlap-added output (u times the synthesis window s),
        // with the previous block's samples brought to this block's
        // weighting (times u here / u there; the share's u there cancels),
        // and the end keeps its own weighting for the next block's
        // crossfade. A tail joined at its own weighting would sit at full
        // level where this block's programme fades, which the limiter,
        // weighing that part up to 40 times, answers by holding the whole
        // block down.
        const float* u = f->windows->analysis;
        tail_fade_in_.fill(1.0f);
        tail_fade_out_.fill(1.0f);
        for (int32_t k = 0; k < b; ++k) {
            const auto t = static_cast<std::size_t>(n - b + k);
            const float here = u[k] * syn[k], there = u[t] * syn[t];
            const float sum = here + there;
            tail_fade_in_[static_cast<std::size_t>(k)] = sum > 0.0f ? here / sum : 1.0f;
            tail_fade_in_[t] = sum > 0.0f ? syn[t] * u[k] / sum : 0.0f;
        }
        tail_key_size_ = n;
        tail_key_overlap_ = b;
        tail_key_window_ = syn;
    }
    frame = BlockTailFrame{n, b, tail_fade_in_.data(), tail_fade_out_.data()};
    return true;
}

void MpxEncoder::take_block_tail(const MpxEncoder& other) { clipper_[1] = other.clipper_[1]; }

void MpxEncoder::set_quadrature_insert(const float* values, int32_t n) {
    const int32_t m = values != nullptr ? held(n) : 0;
    std::copy_n(values, m, scratch_);
    std::fill(scratch_ + m, scratch_ + kMaxBlock, 0.0f);
    quadrature_used_ = 1;
}

}  // namespace vantrel
