#include "modules/restore/dovo_duze.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/fft_specs.h"
#include "engine/scratch_pool.h"
#include "engine/spectral_filter_module.h"
#include "engine/stream_format.h"
#include "modules/stereo/output_filter.h"
#include "modules/stereo/stereo_helpers.h"

namespace vantrel {

namespace {

// A setting as a finite float (0 for NaN and infinities).
float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

// How far the programme taken back from a windowed block may rise at the
// block's low-window ends above its peak where the window is high.
constexpr float kEdgeHeadroom = 1.0f;

float reciprocal_sqrt(float x) {
    float y = 1.0f / std::sqrt(x);
    return y * (1.5f - 0.5f * x * y * y);  // one Newton step
}

}  // namespace

TrueBassBand::TrueBassBand(const DovoDuzeBand* band_settings)
    : frame_(make_aligned_array<float>(3 * kFrameStride + kChannels * kLength)) {
    if (band_settings != nullptr) prepare(*band_settings);
    TrueBassBand::reset();
    sample_rate = 0.0f;
    set_order(12);
}

void TrueBassBand::prepare(const DovoDuzeBand& band_settings) {
    settings_ = band_settings;
    has_settings_ = true;
}

void TrueBassBand::reset() {
    ChainModule::reset();
    envelope.fill(1.0f);
    voice_envelope.fill(1.0f);
    if (frame_) std::fill_n(frame_.get() + 3 * kFrameStride, kChannels * kLength, 0.0f);
}

void TrueBassBand::set_order(int32_t n) {
    fft_order = n;
    fft_size = 1 << n;
    fft_mask = fft_size - 1;
    half_size = fft_size / 2;
    half_mask = half_size - 1;
}

void TrueBassBand::apply_slope(float* spectrum, int32_t s, float g, float r) const {
    float f = g;
    for (int32_t k = std::max(s, 0); k <= half_size; ++k) {
        spectrum[2 * k] *= f;
        spectrum[2 * k + 1] *= f;
        f *= r;
    }
}

void TrueBassBand::apply_slope_pair(float* a, float* b, int32_t s, float g, float r) const {
    const RealFft* fft = fft_spec(fft_order);
    if (fft == nullptr) return;
    fft->forward(a, a);
    fft->forward(b, b);
    apply_slope(a, s, g, r);
    apply_slope(b, s, g, r);
    fft->inverse(a, a);
    fft->inverse(b, b);
}

void TrueBassBand::process(const StageBlock& env, const float* block, float* output,
                           uint8_t* toggle) {
    const StreamFormat* f = env.format;
    const int32_t channels = std::clamp(env.channels, 0, kChannels);
    for (int32_t c = 0; c < channels; ++c)
        std::fill_n(output + c * kChannelStride, kChannelStride, 0.0f);
    if (f == nullptr || f->pool == nullptr || !has_settings_) return;
    if (f->order < 2 || f->order > kMaxOrder || f->size != (1 << f->order) ||
        fft_spec(f->order) == nullptr || fft_spec(f->order + 1) == nullptr)
        return;
    const OverlapWindows win = overlap_windows(f, f->size);
    if (win.edge == nullptr || win.inverse_edge == nullptr) return;
    attach_context(env.context);
    sample_rate = f->rate;
    if (f->order != fft_order) set_order(f->order);
    const int32_t overlap = std::clamp(f->overlap, 0, f->size);

    ScratchPool& pool = *f->pool;
    float* y = claim_ss_labelled(pool, "BIYF_YES");
    float* nn = claim_ss_labelled(pool, "BIYF_NO");
    for (int32_t n = 0; n < channels; ++n) {
        const int32_t c = (toggle != nullptr && *toggle) ? channels - 1 - n : n;
        process_channel(block + c * kChannelStride, output + c * kChannelStride, y, nn, c, overlap,
                        win.edge, win.inverse_edge);
    }
    if (toggle != nullptr) *toggle ^= 1;
    release_ss_forward(pool, y);
    release_ss_forward(pool, nn);
}

void TrueBassBand::process_channel(const float* x, float* out, float* Y, float* N, int32_t c,
                                   int32_t o, const float* O, const float* inv_o) {
    const RealFft* fft = fft_spec(fft_order);
    const RealFft* wide = fft_spec(fft_order + 1);
    const int32_t size = fft_size;
    const int32_t half = half_size;
    const int32_t h = size - o;
    const DovoDuzeBand& s = settings_;
    const float R = std::max(1.0f, sample_rate);

    // The band's constants, every frequency bounded to the spectrum.
    const float q = static_cast<float>(size) / R;
    const float p =
        std::clamp(finite_or_zero(s.peak_frequency) * q, 0.0f, static_cast<float>(half));
    const float r1 = std::pow(0.1f, 0.025f * finite_or_zero(s.upper_slope));
    const float r = std::pow(r1, 1.0f / std::max(1.0f, p));
    const float edge =
        std::clamp(p * finite_or_zero(s.look_at_up_to), 0.0f, static_cast<float>(half - 1));
    const int32_t kl = static_cast<int32_t>(edge);
    const float sr = std::sqrt(r);
    const float vq =
        std::clamp(q * finite_or_zero(s.voice_start_frequency), 0.0f, static_cast<float>(half));
    const int32_t v = static_cast<int32_t>(vq);
    const float decay = std::pow(0.9995f, 44100.0f / R);
    const float level = finite_or_zero(s.pre_ringing_level);
    const float rumble = finite_or_zero(s.voice_rumble);

    // The filters run as linear convolutions over a frame twice the block:
    // the channel's previous input ahead of the block, so neither end of
    // the block wraps into the other. Bin k' of the frame lies at k'/2 bins
    // of the block's spectrum; each response is the block's curve there.
    const int32_t F = 2 * size;
    float* fx = frame_.get();
    float* fn = fx + kFrameStride;
    float* fy = fn + kFrameStride;
    float* hist = fy + kFrameStride + c * kLength;
    std::copy_n(hist, size, fx);
    // The block arrives shaped by the analysis window: the band bends the
    // programme itself and shapes its harmonics by the window afterwards,
    // so overlapping blocks add up to a steady result. Where the window is
    // low, what a stage ahead left there would be blown up: the programme
    // is held within kEdgeHeadroom times its peak where the window is high.
    float peak = 0.0f;
    for (int32_t i = 0; i < size; ++i)
        if (O[i] >= 0.5f) peak = std::max(peak, std::fabs(x[i] * inv_o[i]));
    const float bound = kEdgeHeadroom * peak;
    for (int32_t i = 0; i < size; ++i) {
        const float raw = x[i] * inv_o[i];
        fx[size + i] = std::isfinite(raw) ? std::clamp(raw, -bound, bound) : 0.0f;
    }
    std::copy_n(fx + h, size, hist);  // the next block's lead-in
    // Bins above `from` (in the block's bins) times ratio^(bins above it).
    auto slope = [&](float* spec, float from, float ratio) {
        const int32_t first = static_cast<int32_t>(2.0f * from) + 1;
        float g = std::pow(ratio, 0.5f * static_cast<float>(first) - from);
        const float step = std::sqrt(ratio);
        for (int32_t k = std::max(first, 0); k <= size; ++k) {
            spec[2 * k] *= g;
            spec[2 * k + 1] *= g;
            g *= step;
        }
    };
    auto pair = [&](float* a, float* b) {
        wide->forward(a, a);
        wide->forward(b, b);
        slope(a, p, r);
        slope(b, p, r);
        wide->inverse(a, a);
        wide->inverse(b, b);
    };
    // N: the low end, falling by sqrt(r) per bin above the look-up edge.
    wide->forward(fx, fn);
    std::memcpy(fy, fn, sizeof(float) * static_cast<std::size_t>(F + 2));
    slope(fn, edge, sr);
    wide->inverse(fn, fn);
    // Y: the pure bass below the voice start frequency.
    // (frame bins 2v+1 .. 2v+3 lie about block bin v + 1, the halved one)
    const bool clears = size >= 2 * v + 4;
    for (int32_t k = 2 * v + 1; k <= size; ++k) {
        const float g = k < 2 * (v + 2) ? 0.5f : (clears ? 0.0f : 1.0f);
        fy[2 * k] *= g;
        fy[2 * k + 1] *= g;
    }
    wide->inverse(fy, fy);
    const float* Nb = fn + size;  // the block's part of the frame
    const float* Yb = fy + size;

    // The deviation limit from the two envelopes, on the programme itself:
    // the frames the block shares with its neighbours are followed once.
    float* L = work.data();
    float E = envelope[c];
    float V = voice_envelope[c];
    auto limit = [&](float a, float b) {
        E = std::max(E * decay, a);
        V = std::max(V * decay, b);
        if (!(E > 0.0f)) return 0.0f;
        const float k = std::min(1.0f, rumble * V / E);
        return level * k * k * E;
    };
    float Eh = E, Vh = V;
    for (int32_t i = 0; i < size; ++i) {
        L[i] = limit(std::fabs(Nb[i]), std::fabs(Yb[i]));
        if (i == h - 1) Eh = E, Vh = V;
    }
    envelope[c] = Eh;
    voice_envelope[c] = Vh;

    // Bend, band-limit, re-compress within the limit, band-limit again;
    // ahead of the block nothing is generated.
    for (int32_t i = 0; i < F; ++i) fy[i] = fn[i] * std::fabs(fn[i]);
    pair(fy, fn);
    for (int32_t i = 0; i < size; ++i) fy[i] = fn[i];
    for (int32_t i = 0; i < size; ++i) {
        const float d = fy[size + i] * reciprocal_sqrt(1.0f + std::fabs(fy[size + i])) - fn[size + i];
        fy[size + i] = fn[size + i] + std::clamp(d, -L[i], L[i]);
    }
    pair(fy, fn);
    for (int32_t i = 0; i < size; ++i) Y[i] = (fy[size + i] - fn[size + i]) * O[i];

    // The bin limiter: the harmonics under a falling envelope of the input.
    const float steepness = finite_or_zero(s.drop_steepness);
    if (steepness > 0.0f) {
        fft->forward(Y, Y);
        fft->forward(x, N);
        const int32_t top = std::min(2 * kl + 1, half);
        std::fill_n(L, top + 1, 0.0f);  // the envelope starts from nothing
        const float e = 1.575f * steepness;
        for (int32_t k = 0; k <= top; ++k) {
            const float m = std::hypot(N[2 * k], N[2 * k + 1]);
            const int32_t j_end = std::min(k, kl + 1);
            for (int32_t j = 1; j < j_end; ++j)
                L[j] =
                    std::max(L[j], m * std::pow(static_cast<float>(j) / static_cast<float>(k), e));
            L[k] = std::max(L[k], m);
        }
        for (int32_t k = 0; k <= kl; ++k) {
            const float g =
                std::min(1.0f, 1.8f * L[k] / (std::hypot(Y[2 * k], Y[2 * k + 1]) + 0.0001f));
            Y[2 * k] *= g;
            Y[2 * k + 1] *= g;
        }
        fft->inverse(Y, Y);
    }
    const float volume = finite_or_zero(s.volume);
    for (int32_t i = 0; i < size; ++i) out[i] = Y[i] * volume;
}


TrueBass::TrueBass(const DovoDuzeSettings* dovo_duze_settings) {
    for (int b = 0; b < 2; ++b)
        bands_[b] = std::make_unique<TrueBassBand>(
            dovo_duze_settings != nullptr ? &dovo_duze_settings->bands[b] : nullptr);
    if (dovo_duze_settings != nullptr) prepare(*dovo_duze_settings);
    TrueBass::reset();
}

void TrueBass::prepare(const DovoDuzeSettings& dovo_duze_settings) {
    settings_ = dovo_duze_settings;
    has_settings_ = true;
    for (int b = 0; b < 2; ++b)
        if (bands_[b]) bands_[b]->prepare(settings_.bands[b]);
}

void TrueBass::prepare_sum_filter(const StreamFormat& format, SpectralFilterModule* filter) {
    sum_filter_ = format.order >= 11 ? filter : nullptr;
    if (sum_filter_ == nullptr) return;
    sum_filter_->rate = format.rate;
    sum_filter_->set_fft_order_subblocks(format.order);
}

void TrueBass::reset() {
    for (auto& b : bands_)
        if (b) b->reset();
}

void TrueBass::process(const TrueBassCall& a) {
    const StageBlock& env = a.block;
    const bool on[2] = {a.band_on[0] != 0, a.band_on[1] != 0};
    if ((!on[0] && !on[1]) || !has_settings_ || env.format == nullptr ||
        env.format->pool == nullptr || a.signal == nullptr) {
        if (a.highpass_record != nullptr) *a.highpass_record = 0.0f;
        return;
    }
    ScratchPool& pool = *env.format->pool;
    const int32_t channels = std::clamp(env.channels, 0, TrueBassBand::kChannels);
    const int32_t n = std::clamp(env.frames, 0, kChannelStride);
    uint8_t own_toggle = 0;
    uint8_t* toggle = a.toggle != nullptr ? a.toggle : &own_toggle;
    static const char* const kLabels[2] = {"biyforg0", "biyforg1"};
    float* out[2] = {nullptr, nullptr};
    bool diff[2] = {false, false};
    for (int b = 0; b < 2; ++b) {
        if (!on[b]) continue;
        diff[b] = settings_.bands[b].difference != 0 && a.diagnostic != 0;
        out[b] = claim_ss_labelled(pool, kLabels[b]);
        bands_[b]->process(env, a.signal, out[b], toggle);
    }
    // Which outputs are added.
    bool use[2] = {on[0], on[1]};
    if (on[0] && on[1] && diff[0] != diff[1]) use[0] = diff[0], use[1] = diff[1];
    const float d = a.highpass_cut;
    if (d > 0.0f) {
        if (on[0] && on[1]) {
            for (int32_t k = 0; k < channels; ++k) {
                const int32_t c = *toggle ? channels - 1 - k : k;
                float* s = out[0] + c * kChannelStride;
                const float* t = out[1] + c * kChannelStride;
                for (int32_t i = 0; i < n; ++i) s[i] += t[i];
            }
            *toggle ^= 1;
        }
        float* used = on[0] ? out[0] : out[1];
        use[0] = on[0];
        use[1] = !on[0];
        const float cut = settings_.BiyfHPF * d;
        if (sum_filter_ != nullptr && a.spectral_lowpass != nullptr && env.context != nullptr) {
            SpectralFilterSetting fs;
            fs.highpass_hz = cut;
            fs.lowpass_hz = 100000.0f;
            fs.highpass_on = 1;
            a.spectral_lowpass(*sum_filter_, *env.context, used, channels, toggle, fs);
        }
        if (a.highpass != nullptr) {
            BiquadCall bq;
            bq.block = env;
            bq.signal = used;
            bq.toggle = toggle;
            bq.cutoff = cut;
            a.highpass->process(bq);
        }
    }
    const float level = a.level_ratio;
    const bool monitor = a.reference_on && a.reference != nullptr;
    for (int32_t k = 0; k < channels; ++k) {
        const int32_t c = *toggle ? channels - 1 - k : k;
        float* x = a.signal + c * kChannelStride;
        float* m = monitor ? a.reference + c * kChannelStride : nullptr;
        const float* p0 = use[0] ? out[0] + c * kChannelStride : nullptr;
        const float* p1 = use[1] ? out[1] + c * kChannelStride : nullptr;
        for (int32_t i = 0; i < n; ++i) {
            const float added =
                ((p0 != nullptr && p1 != nullptr) ? p0[i] + p1[i]
                                                  : (p0 != nullptr ? p0[i] : p1[i]));
            const float t = added * level;
            x[i] += t;
            if (m != nullptr) m[i] += t;
        }
    }
    *toggle ^= 1;
    if (out[1] != nullptr) release_ss_forward(pool, out[1]);
    if (out[0] != nullptr) release_ss_forward(pool, out[0]);
    if (a.highpass_record != nullptr) *a.highpass_record = d;
}

}  // namespace vantrel
