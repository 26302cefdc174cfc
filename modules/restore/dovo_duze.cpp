#include "modules/restore/dovo_duze.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/fft_specs.h"
#include "engine/scratch_pool.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stream_format.h"
#include "modules/shared/output_filter.h"
#include "modules/shared/stereo_helpers.h"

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
    for (Lane& lane : lanes_) lane.area = make_aligned_array<float>(kLaneFloats);
    if (band_settings != nullptr) prepare(*band_settings);
    TrueBassBand::reset();
    sample_rate = 0.0f;
    set_order(12);
}

void TrueBassBand::prepare(const DovoDuzeBand& band_settings) {
    settings_ = band_settings;
    has_settings_ = true;
    has_shape_ = false;  // until the tables are made for these settings
    drop_weights_.clear();
}

void TrueBassBand::make_slope(TrueBassSlope& slope, int32_t size, float from, float ratio) {
    // The gains slope_frame applies, in its order of multiplies.
    const int32_t first = static_cast<int32_t>(2.0f * from) + 1;
    float g = std::pow(ratio, 0.5f * static_cast<float>(first) - from);
    const float step = std::sqrt(ratio);
    slope.start = std::max(first, 0);
    slope.gains.clear();
    for (int32_t k = slope.start; k <= size; ++k) {
        slope.gains.push_back(g);
        g *= step;
    }
}

void TrueBassBand::prepare_tables(const StreamFormat& format) {
    has_shape_ = false;
    drop_weights_.clear();
    if (format.order < 2 || format.order > kMaxOrder || format.size != (1 << format.order))
        return;
    prepared_ = shape(format.rate, format.size);
    has_shape_ = true;
    make_slope(edge_slope_, prepared_.size, prepared_.edge, prepared_.sr);
    make_slope(peak_slope_, prepared_.size, prepared_.p, prepared_.r);
    // The drop envelope's weights: row k (0 .. top), columns 1 .. min(k, kl + 1) - 1;
    // left to the blocks where the table would be large.
    const int32_t columns = prepared_.kl + 1;
    const int64_t count = static_cast<int64_t>(prepared_.top + 1) * columns;
    if (prepared_.steepness <= 0.0f || count > (int64_t{1} << 16)) return;
    const float e = 1.575f * prepared_.steepness;
    drop_weights_.assign(static_cast<std::size_t>(count), 0.0f);
    drop_columns_ = columns;
    for (int32_t k = 0; k <= prepared_.top; ++k) {
        const int32_t j_end = std::min(k, prepared_.kl + 1);
        for (int32_t j = 1; j < j_end; ++j)
            drop_weights_[static_cast<std::size_t>(k) * columns + j] =
                std::pow(static_cast<float>(j) / static_cast<float>(k), e);
    }
}

TrueBassBand::Shape TrueBassBand::shape(float rate, int32_t size) const {
    const DovoDuzeBand& s = settings_;
    const int32_t half = size / 2;
    const float R = std::max(1.0f, rate);
    Shape h;
    h.size = size;
    h.rate = rate;
    const float q = static_cast<float>(size) / R;
    h.p = std::clamp(finite_or_zero(s.peak_frequency) * q, 0.0f, static_cast<float>(half));
    const float r1 = std::pow(0.1f, 0.025f * finite_or_zero(s.upper_slope));
    h.r = std::pow(r1, 1.0f / std::max(1.0f, h.p));
    h.edge = std::clamp(h.p * finite_or_zero(s.look_at_up_to), 0.0f, static_cast<float>(half - 1));
    h.kl = static_cast<int32_t>(h.edge);
    h.sr = std::sqrt(h.r);
    const float vq =
        std::clamp(q * finite_or_zero(s.voice_start_frequency), 0.0f, static_cast<float>(half));
    h.v = static_cast<int32_t>(vq);
    h.decay = std::pow(0.9995f, 44100.0f / R);
    h.level = finite_or_zero(s.pre_ringing_level);
    h.rumble = finite_or_zero(s.voice_rumble);
    h.steepness = finite_or_zero(s.drop_steepness);
    h.volume = finite_or_zero(s.volume);
    h.top = std::min(2 * h.kl + 1, half);
    return h;
}

void TrueBassBand::reset() {
    ChainModule::reset();
    envelope.fill(1.0f);
    voice_envelope.fill(1.0f);
    if (frame_) std::fill_n(frame_.get() + 3 * kFrameStride, kChannels * kLength, 0.0f);
    for (Lane& lane : lanes_) lane.lead_in = lane.analysed = 0;
}

bool TrueBassBand::takes(const StageBlock& env) const {
    const StreamFormat* f = env.format;
    if (f == nullptr || f->pool == nullptr || !has_settings_) return false;
    const FftSpecs* t = block_transforms(env, transforms);
    if (f->order < 2 || f->order > kMaxOrder || f->size != (1 << f->order) || t == nullptr ||
        t->spec(f->order) == nullptr || t->spec(f->order + 1) == nullptr)
        return false;
    const OverlapWindows win = overlap_windows(f, f->size);
    return win.edge != nullptr && win.inverse_edge != nullptr;
}

TrueBassBand::Lane* TrueBassBand::lane_at(int32_t lane) {
    return lane >= 0 && lane <= kLanes ? &lanes_[static_cast<std::size_t>(lane)] : nullptr;
}

namespace {

// Bins above `from` (in the block's bins) of a frame's packed spectrum of
// 2 `size` points times ratio^(bins above it).
void slope_frame(float* spec, int32_t size, float from, float ratio) {
    const int32_t first = static_cast<int32_t>(2.0f * from) + 1;
    float g = std::pow(ratio, 0.5f * static_cast<float>(first) - from);
    const float step = std::sqrt(ratio);
    for (int32_t k = std::max(first, 0); k <= size; ++k) {
        spec[2 * k] *= g;
        spec[2 * k + 1] *= g;
        g *= step;
    }
}

// slope_frame from its gains made ahead (the same floats).
void slope_frame(float* spec, int32_t size, const TrueBassSlope& slope) {
    const int32_t start = slope.start;
    const int32_t count = std::min(static_cast<int32_t>(slope.gains.size()), size - start + 1);
    if (count <= 0) return;
    float* x = spec + 2 * static_cast<std::size_t>(start);
    const float* g = slope.gains.data();
    int32_t j = 0;
#if defined(__SSE2__)
    // Four bins (eight floats) at a time: each gain on both parts of its bin.
    for (; j + 4 <= count; j += 4) {
        const __m128 gv = _mm_loadu_ps(g + j);
        _mm_storeu_ps(x + 2 * j, _mm_mul_ps(_mm_loadu_ps(x + 2 * j), _mm_unpacklo_ps(gv, gv)));
        _mm_storeu_ps(x + 2 * j + 4,
                      _mm_mul_ps(_mm_loadu_ps(x + 2 * j + 4), _mm_unpackhi_ps(gv, gv)));
    }
#endif
    for (; j < count; ++j) {
        x[2 * j] *= g[j];
        x[2 * j + 1] *= g[j];
    }
}

// Either form: the gains made ahead when there are, else computed here.
void slope_frame(float* spec, int32_t size, float from, float ratio, const TrueBassSlope* slope) {
    if (slope != nullptr)
        slope_frame(spec, size, *slope);
    else
        slope_frame(spec, size, from, ratio);
}

}  // namespace

void TrueBassBand::take_lead_in(const StageBlock& env, const float* block, int32_t lane) {
    Lane* l = lane_at(lane);
    if (l == nullptr) return;
    l->lead_in = l->analysed = 0;
    if (!takes(env)) return;
    const StreamFormat* f = env.format;
    const OverlapWindows win = overlap_windows(f, f->size);
    const int32_t channels = std::clamp(env.channels, 0, kChannels);
    const int32_t hop = f->size - std::clamp(f->overlap, 0, f->size);
    for (int32_t c = 0; c < channels; ++c)
        lead_in_channel(block + c * kChannelStride, l->area.get() + c * kLaneChannelFloats, c,
                        f->size, hop, win.edge, win.inverse_edge);
    l->channels = channels;
    l->lead_in = 1;
}

void TrueBassBand::lead_in_channel(const float* x, float* fx, int32_t c, int32_t size,
                                   int32_t hop, const float* O, const float* inv_o) {
    // The filters run as linear convolutions over a frame twice the block:
    // the channel's previous input ahead of the block, so neither end of
    // the block wraps into the other.
    float* hist = frame_.get() + 3 * kFrameStride + c * kLength;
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
    std::copy_n(fx + hop, size, hist);  // the next block's lead-in
}

void TrueBassBand::analyse(const StageBlock& env, const float* block, int32_t lane) {
    if (!begin_analysis(env, block, lane)) return;
    for (int32_t c = 0; c < lanes_[static_cast<std::size_t>(lane)].channels; ++c)
        analyse_lane_channel(lane, c);
    end_analysis(lane);
}

bool TrueBassBand::begin_analysis(const StageBlock& env, const float* block, int32_t lane) {
    Lane* l = lane_at(lane);
    if (l == nullptr || l->lead_in == 0 || !takes(env)) return false;
    const StreamFormat* f = env.format;
    l->shape = has_shape_ && prepared_.size == f->size && prepared_.rate == f->rate
                   ? prepared_
                   : shape(f->rate, f->size);
    // The call's table: the band's own may be the block's being processed
    // on another thread.
    const FftSpecs* t = block_transforms(env, transforms);
    l->fft = t->spec(f->order);
    l->wide = t->spec(f->order + 1);
    l->block = block;
    l->analysing = 1;
    return true;
}

void TrueBassBand::analyse_lane_channel(int32_t lane, int32_t c) {
    Lane* l = lane_at(lane);
    if (l == nullptr || l->analysing == 0 || c < 0 || c >= l->channels) return;
    float* area = l->area.get();
    float* work_frames = area + kLaneWork + (c == 1 ? kLaneWorkSet : 0);
    analyse_channel(l->block + c * kChannelStride, area + c * kLaneChannelFloats, work_frames,
                    l->shape, *l->fft, *l->wide);
}

void TrueBassBand::end_analysis(int32_t lane) {
    Lane* l = lane_at(lane);
    if (l == nullptr || l->analysing == 0) return;
    l->analysing = 0;
    l->block = nullptr;
    l->analysed = 1;
}

namespace {

// The smallest transform whose inverse into another buffer, using up the
// spectrum, gives the floats of the in-place inverse.
constexpr int32_t kOutOfPlaceInverseFrom = 512;

// The scaled inverse of the spectrum in `x`: in place for short transforms;
// otherwise into `spare`, using up the spectrum (FFTW then copies nothing),
// and the two frames change roles. The same floats either way.
void inverse_frame(const RealFft& fft, float*& x, float*& spare) {
    if (fft.length() < kOutOfPlaceInverseFrom) {
        fft.inverse(x, x);
        return;
    }
    fft.inverse_unscaled_destroying(x, spare);
    const float scale = fft.scale();
    const int32_t n = fft.length();
    for (int32_t i = 0; i < n; ++i) spare[i] *= scale;
    std::swap(x, spare);
}

}  // namespace

void TrueBassBand::analyse_channel(const float* x, float* lc, float* work_frames, const Shape& s,
                                   const RealFft& fft, const RealFft& wide) {
    const int32_t size = s.size;
    const int32_t F = 2 * size;
    float* fx = lc + kLaneFrame;
    // Three work frames on FFTW's alignment; the low end (fn), the bent
    // signal (fy) and a spare trade places as inverses land in the spare.
    float* fn = work_frames;
    float* fy = fn + kFrameStride;
    float* spare = fy + kFrameStride;
    // Bin k' of the frame lies at k'/2 bins of the block's spectrum; each
    // response is the block's curve there.
    // The low end, falling by sqrt(r) per bin above the look-up edge.
    wide.forward(fx, fn);
    std::memcpy(fy, fn, sizeof(float) * static_cast<std::size_t>(F + 2));
    const bool made = has_shape_ && s.size == prepared_.size && s.rate == prepared_.rate;
    slope_frame(fn, size, s.edge, s.sr, made ? &edge_slope_ : nullptr);
    inverse_frame(wide, fn, spare);
    // The pure bass below the voice start frequency.
    // (frame bins 2v+1 .. 2v+3 lie about block bin v + 1, the halved one)
    const bool clears = size >= 2 * s.v + 4;
    for (int32_t k = 2 * s.v + 1; k <= size; ++k) {
        const float g = k < 2 * (s.v + 2) ? 0.5f : (clears ? 0.0f : 1.0f);
        fy[2 * k] *= g;
        fy[2 * k + 1] *= g;
    }
    // What the envelopes follow: both on the block's part of the frame.
    std::copy_n(fn + size, size, lc + kLaneLow);
    if (wide.length() < kOutOfPlaceInverseFrom) {
        wide.inverse(fy, fy);
        std::copy_n(fy + size, size, lc + kLaneBass);
    } else {
        // Only the block's part is kept: scaled straight into the lane.
        wide.inverse_unscaled_destroying(fy, spare);
        const float scale = wide.scale();
        float* bass = lc + kLaneBass;
        for (int32_t i = 0; i < size; ++i) bass[i] = spare[size + i] * scale;
    }

    // Bend and band-limit; the re-compressed signal's deviation from the
    // band-limited low end, which the ordered rest holds within its limit.
    for (int32_t i = 0; i < F; ++i) fy[i] = fn[i] * std::fabs(fn[i]);
    auto band_limit = [&](float*& a) {
        wide.forward(a, a);
        slope_frame(a, size, s.p, s.r, made ? &peak_slope_ : nullptr);
        inverse_frame(wide, a, spare);
    };
    band_limit(fy);
    band_limit(fn);
    float* d = lc + kLaneDeviation;
    for (int32_t i = 0; i < size; ++i)
        d[i] = fy[size + i] * reciprocal_sqrt(1.0f + std::fabs(fy[size + i])) - fn[size + i];
    std::copy_n(fn, F, fx);  // the band-limited low end, over the frame
    // The low end band-limited once more: what the limited signal is
    // measured against after its own second band-limit.
    band_limit(fn);
    std::copy_n(fn + size, size, lc + kLaneLowAgain);
    float* N = spare;  // free again: the input spectrum's frame

    // The bin limiter's falling envelope of the input spectrum.
    if (s.steepness > 0.0f) {
        fft.forward(x, N);
        float* L = lc + kLaneDrop;
        const int32_t kl = s.kl;
        const int32_t top = s.top;
        std::fill_n(L, top + 1, 0.0f);  // the envelope starts from nothing
        const float e = 1.575f * s.steepness;
        const float* w = (made && !drop_weights_.empty())
                             ? drop_weights_.data()
                             : nullptr;
        for (int32_t k = 0; k <= top; ++k) {
            const float m = std::hypot(N[2 * k], N[2 * k + 1]);
            const int32_t j_end = std::min(k, kl + 1);
            if (w != nullptr) {
                const float* row = w + static_cast<std::size_t>(k) * drop_columns_;
                for (int32_t j = 1; j < j_end; ++j) L[j] = std::max(L[j], m * row[j]);
            } else {
                for (int32_t j = 1; j < j_end; ++j)
                    L[j] = std::max(
                        L[j], m * std::pow(static_cast<float>(j) / static_cast<float>(k), e));
            }
            L[k] = std::max(L[k], m);
        }
    }
}

void TrueBassBand::process(const StageBlock& env, const float* block, float* output,
                           uint8_t* toggle, int32_t lane) {
    const StreamFormat* f = env.format;
    const int32_t channels = std::clamp(env.channels, 0, kChannels);
    for (int32_t c = 0; c < channels; ++c)
        std::fill_n(output + c * kChannelStride, kChannelStride, 0.0f);
    if (!takes(env)) return;
    // The block's analysis: from its lane, or made here (on the stage's own
    // lane when the block has no lead-in yet).
    if (lane_at(lane) == nullptr || lanes_[static_cast<std::size_t>(lane)].lead_in == 0) {
        lane = kOwnLane;
        take_lead_in(env, block, lane);
    }
    Lane* l = &lanes_[static_cast<std::size_t>(lane)];
    if (l->analysed == 0) analyse(env, block, lane);
    if (l->analysed == 0) return;
    l->lead_in = l->analysed = 0;
    const OverlapWindows win = overlap_windows(f, f->size);
    attach_context(env.context);
    sample_rate = f->rate;
    if (f->order != fft_order) set_order(f->order);
    const int32_t overlap = std::clamp(f->overlap, 0, f->size);
    for (int32_t n = 0; n < channels; ++n) {
        const int32_t c = (toggle != nullptr && *toggle) ? channels - 1 - n : n;
        process_channel(l->area.get() + c * kLaneChannelFloats, output + c * kChannelStride, c,
                        overlap, win.edge);
    }
    if (toggle != nullptr) *toggle ^= 1;
}

void TrueBassBand::process_channel(const float* lc, float* out, int32_t c, int32_t o,
                                   const float* O) {
    const RealFft* fft = transform(fft_order);
    const RealFft* wide = transform(fft_order + 1);
    const int32_t size = fft_size;
    const int32_t h = size - o;
    const bool made = has_shape_ && prepared_.size == size && prepared_.rate == sample_rate;
    const Shape s = made ? prepared_ : shape(sample_rate, size);
    float* Y = frame_.get();
    float* fy = Y + kFrameStride;
    const float* N1 = lc + kLaneFrame;
    const float* Nb = lc + kLaneLow;
    const float* Yb = lc + kLaneBass;
    const float* dev = lc + kLaneDeviation;
    const float* N2 = lc + kLaneLowAgain;

    // The deviation limit from the two envelopes, on the programme itself:
    // the frames the block shares with its neighbours are followed once.
    float* L = work.data();
    float E = envelope[c];
    float V = voice_envelope[c];
    const float decay = s.decay;
    const float level = s.level;
    const float rumble = s.rumble;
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

    // The re-compressed signal within the limit, band-limited again; ahead
    // of the block nothing is generated.
    for (int32_t i = 0; i < size; ++i) fy[i] = N1[i];
    for (int32_t i = 0; i < size; ++i) fy[size + i] = N1[size + i] + std::clamp(dev[i], -L[i], L[i]);
    wide->forward(fy, fy);
    slope_frame(fy, size, s.p, s.r, made ? &peak_slope_ : nullptr);
    wide->inverse(fy, fy);
    for (int32_t i = 0; i < size; ++i) Y[i] = (fy[size + i] - N2[i]) * O[i];

    // The bin limiter: the harmonics under a falling envelope of the input.
    if (s.steepness > 0.0f) {
        fft->forward(Y, Y);
        const float* D = lc + kLaneDrop;
        for (int32_t k = 0; k <= s.kl; ++k) {
            const float g =
                std::min(1.0f, 1.8f * D[k] / (std::hypot(Y[2 * k], Y[2 * k + 1]) + 0.0001f));
            Y[2 * k] *= g;
            Y[2 * k + 1] *= g;
        }
        fft->inverse(Y, Y);
    }
    for (int32_t i = 0; i < size; ++i) out[i] = Y[i] * s.volume;
}


TrueBass::TrueBass(const DovoDuzeSettings* dovo_duze_settings, int32_t job_code)
    : job_code_(job_code) {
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

void TrueBass::prepare_tables(const StreamFormat& format) {
    for (auto& b : bands_)
        if (b) b->prepare_tables(format);
}

bool TrueBass::runs(const TrueBassCall& a) const {
    const StageBlock& env = a.block;
    return (a.band_on[0] != 0 || a.band_on[1] != 0) && has_settings_ && env.format != nullptr &&
           env.format->pool != nullptr && a.signal != nullptr;
}

void TrueBass::take_lead_in(const TrueBassCall& a) {
    if (!runs(a) || a.lane < 0 || a.lane >= TrueBassBand::kLanes) return;
    for (int b = 0; b < 2; ++b)
        if (a.band_on[b] != 0) bands_[b]->take_lead_in(a.block, a.signal, a.lane);
}

void TrueBass::analyse(const TrueBassCall& a) {
    if (!runs(a) || a.lane < 0 || a.lane >= TrueBassBand::kLanes) return;
    bool any = false;
    for (int b = 0; b < 2; ++b)
        if (a.band_on[b] != 0) any |= bands_[b]->begin_analysis(a.block, a.signal, a.lane);
    if (!any) return;
    // Each channel's analysis reads only its own lead-in and block channel
    // and writes only its own part of the lane: channel 1 goes to the
    // chain's worker, the rest run here.
    const int32_t channels = std::clamp(a.block.channels, 0, TrueBassBand::kChannels);
    WorkerJobs* jobs = a.block.jobs;
    const bool worker = a.use_workers && jobs != nullptr && job_code_ >= 0 && channels >= 2 &&
                        jobs->workers_for(2) > 0;
    if (worker) jobs->post(job_code_, 2);
    for (int32_t c = 0; c < channels; ++c)
        if (!worker || c != 1) analyse_lane_channel(a.lane, c);
    if (worker) jobs->wait(2);
    for (auto& band : bands_) band->end_analysis(a.lane);
}

void TrueBass::analyse_lane_channel(int32_t lane, int32_t channel) {
    for (auto& band : bands_) band->analyse_lane_channel(lane, channel);
}

void TrueBass::process(const TrueBassCall& a) {
    const StageBlock& env = a.block;
    const bool on[2] = {a.band_on[0] != 0, a.band_on[1] != 0};
    if (!runs(a)) {
        if (a.highpass_record != nullptr) *a.highpass_record = 0.0f;
        return;
    }
    const int32_t lane = a.lane >= 0 && a.lane < TrueBassBand::kLanes ? a.lane : -1;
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
        bands_[b]->process(env, a.signal, out[b], toggle, lane);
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
    if (restart_meters.take()) sums_.fill(0.0);
    for (int32_t k = 0; k < channels; ++k) {
        const int32_t c = *toggle ? channels - 1 - k : k;
        float* x = a.signal + c * kChannelStride;
        float* m = monitor ? a.reference + c * kChannelStride : nullptr;
        const float* p0 = use[0] ? out[0] + c * kChannelStride : nullptr;
        const float* p1 = use[1] ? out[1] + c * kChannelStride : nullptr;
        if (c < 2) {
            const float* added[2] = {p0, p1};
            sum_energies(x, added, c, n, level);
        }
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
    for (std::size_t i = 0; i < sums_.size(); ++i) meter_sums[i].set(static_cast<float>(sums_[i]));
}

void TrueBass::sum_energies(const float* programme, const float* const added[2], int32_t c,
                            int32_t n, float level) {
    double w = 0.0;
    for (int32_t i = 0; i < n; ++i) w += static_cast<double>(programme[i]) * programme[i];
    for (int32_t b = 0; b < 2; ++b) {
        if (added[b] == nullptr) continue;
        double x = 0.0;
        for (int32_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(added[b][i]) * level;
            x += t * t;
        }
        sums_[static_cast<std::size_t>(4 * b + 2 * c)] += w;
        sums_[static_cast<std::size_t>(4 * b + 2 * c + 1)] += x;
    }
}

}  // namespace vantrel
