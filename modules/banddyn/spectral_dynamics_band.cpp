// The spectral dynamics band: construction, reset, the frame driver, the
// frame inputs (geometry, windows, envelope buffers, detector weighting,
// static curves, makeup gain), channel linking, the look-ahead hold of the
// alternative path, the frame release and the kernel dispatcher.
#include "modules/banddyn/spectral_dynamics_band.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/fft_specs.h"
#include "engine/float_convert.h"

#include "engine/dsp/log_curve.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "modules/banddyn/dynamics_call.h"
#include "modules/banddyn/ordered_min_max.h"

namespace vantrel {

namespace {

}  // namespace

SpectralDynamicsBand::SpectralDynamicsBand(const SpectralDynamicsSettings* band_settings)
    : settings_ref_(band_settings), has_settings_(band_settings != nullptr) {
    if (band_settings != nullptr) settings_ = *band_settings;
    params_ = record_params();
    state_.cached_rate = -1.0f;
    state_.cached_size = -1;
    state_.fade_cache = {-1, -1, -1};
    for (GainTableSet* t : {&state_.main_tables, &state_.fast_tables}) {
        t->attack_key = {-1.0f, -1.0f};
        t->release_key = {-1.0f, -1.0f};
    }
    SpectralDynamicsBand::reset();
    meter.median_source = this;
}

SpectralDynamicsBand::~SpectralDynamicsBand() = default;

void SpectralDynamicsBand::prepare(const SpectralDynamicsSettings& band_settings,
                                   const StreamFormat* format) {
    settings_ref_ = &band_settings;
    settings_ = band_settings;
    params_ = record_params();
    has_settings_ = true;
    for (auto& l : lanes_)
        if (l != nullptr) l->ready = false;
    // The detector's bin weighting for the stream's frame size and rate.
    if (format == nullptr) return;
    const int32_t order = format->order;
    if (order < 4 || order > kSdbMaxOrder || format->size != (1 << order)) return;
    if (!(format->rate > 0.0f)) return;
    if (order != fft_order) set_fft_order(order);
    rate = format->rate;
    update_bin_weighting(params_.peq);
    // The lanes start from the same weighting, so that no chain builds it
    // at its first block.
    for (auto& l : lanes_) {
        if (l == nullptr) continue;
        l->peq_bin_db = state_.peq_bin_db;
        l->bin_weight = state_.bin_weight;
        l->cached_rate = state_.cached_rate;
        l->cached_size = state_.cached_size;
        l->cached_head = state_.cached_head;
        l->cached_bass = state_.cached_bass;
        l->cached_peq_on = state_.cached_peq_on;
        l->cached_peq_version = state_.cached_peq_version;
    }
}

void SpectralDynamicsBand::reset() {
    state_.curve_cache = {-1.0f, -1.0f, -1.0f};
    state_.cached_head = 0;
    state_.cached_bass = 0;
    state_.cached_peq_on = 0;
    state_.cached_peq_version = 0;
    state_.cached_size = -1;
    for (auto* a :
         {&state_.fast_gain, &state_.slow_gain, &state_.fast_gain_prev, &state_.slow_ramp,
          &state_.fast_ramp, &state_.limiter_gain, &state_.slow_gain_readout,
          &state_.out_gain_readout, &state_.min_limiter_gain, &state_.follow_level,
          &state_.filtered_boost, &state_.prev_boost, &state_.fast_level, &state_.slow_level})
        a->fill(1.0f);
    for (auto* a : {&state_.burst_value, &state_.slow_release_acc, &state_.fast_release_acc,
                    &state_.spread_gain_readout, &state_.dynamics_factor_readout,
                    &state_.punch_peak_state, &state_.punch_spread_value, &state_.punch_spread_step,
                    &state_.spike_spread_value, &state_.spike_spread_step, &state_.fadeout_level})
        a->fill(0.0f);
    state_.burst_gain.fill(1.0f);
    state_.gain.fill(1.0f);
    for (int32_t c = 0; c < kChannels; ++c)
        std::fill_n(state_.analysis_input.data() + static_cast<std::size_t>(c) * 4640, 4104, 0.0f);
    state_.analysis_overlap.fill(0.0f);
    state_.group_peak.fill(0.0f);
    state_.group_sum.fill(0.0f);
    state_.group_abs_sum.fill(0.0f);
    for (auto* a : {&state_.punch, &state_.prev_punch_peak, &state_.punch_peak,
                    &state_.spike_envelope, &state_.boost})
        a->fill(0.0f);
    state_.rise_fade.fill(0.0f);
    state_.overlap_fade.fill(0.0f);
    for (auto& h : state_.level_histogram) h.fill(0);
    state_.peq_bin_db.fill(1.0f);
    clear_channel_states();
    state_.threshold_factor = 1.0f;
    state_.stage_output_gain = 1.0f;
}

void SpectralDynamicsBand::clear_channel_states() {
    for (auto& h : state_.gain_histogram) h.fill(0);
    state_.histogram_total.fill(0);
    state_.median_calls.fill(0);
    state_.gain_median.fill(0.0f);
}

float SpectralDynamicsBand::median_gain(int32_t channel) {
    if (channel < 0 || channel >= kChannels) return 0.0f;
    const auto c = static_cast<std::size_t>(channel);
    if (++state_.median_calls[c] <= 8) return state_.gain_median[c];
    state_.median_calls[c] = 0;
    state_.gain_median[c] =
        histogram_median_of(state_.gain_histogram[c].data(), state_.histogram_total[c].get());
    return state_.gain_median[c];
}

void SpectralDynamicsBand::set_fft_order(int32_t order) {
    fft_order = order;
    fft_size = 1 << order;
    fft_mask = fft_size - 1;
    half_size = fft_size / 2;
    half_mask = half_size - 1;
}

// ------------------------------------------------------------------ stage

void SpectralDynamicsBand::process(const DynamicsCall& call) {
    if (call.block.format == nullptr || call.signal == nullptr) return;
    // The AGC's maximum volume (AG-C) scales the threshold. A target that is
    // no gain above zero (none at SB2, or 0, a negative value or not a
    // number from a settings file) would put the threshold at zero or
    // below, where the static curve's target gain is zero or negative and
    // the attack divides by it: the programme would be muted or turn into
    // values that are no numbers. The threshold then stands as the settings
    // give it.
    state_.threshold_factor = call.target > 0.0f ? call.target : 1.0f;
    uint8_t own = 0;
    // The analysis ahead of this block, when it was made for this block and
    // format; a lane's analysis is taken once.
    SpectralAnalysisLane* l = lane(call.lane);
    const StreamFormat& f = *call.block.format;
    if (l != nullptr && l->ready && l->block == call.signal && l->size == f.size &&
        l->overlap == f.overlap && l->rate == f.rate && l->windows == f.windows &&
        l->channels == std::clamp(call.block.channels, 1, kChannels))
        taken_ = l;
    if (l != nullptr) l->ready = false;
    process_frame(call.block.context, f, call.signal, call.block.channels,
                  call.toggle != nullptr ? call.toggle : &own);
    taken_ = nullptr;
}

AheadAnalysisKeys ahead_analysis_keys(const SpectralDynamicsSettings& s,
                                      const BandDynamicsParams& p) {
    AheadAnalysisKeys k;
    k.drive = p.drive;
    k.density = p.density;
    k.detection_type = p.detection_type;
    k.bs1770_head = p.bs1770_head;
    k.bs1770_bass = p.bs1770_bass;
    k.peq_on = p.peq_on;
    k.peq_version = p.peq_on != 0 ? p.peq.change_counter : 0;
    k.alternative_path = s.alternative_path;
    k.peak_smoothing_ms = s.peak_smoothing_ms;
    k.peak_bass_detection = s.peak_bass_detection;
    k.smoothing_bass_power = s.smoothing_bass_power;
    return k;
}

namespace {

// The channel order of one loop from the toggle byte, which is then flipped.
template <typename F>
void channel_loop(int32_t n, uint8_t* toggle, F&& f) {
    const bool down = *toggle != 0;
    *toggle = down ? 0 : 1;
    for (int32_t i = 0; i < n; ++i) f(down ? n - 1 - i : i);
}

}  // namespace

void SpectralDynamicsBand::process_frame(const ModuleContextPair* context,
                                         const StreamFormat& format, float* block, int32_t channels,
                                         uint8_t* toggle) {
    if (!prepare_frame(context, format, block, channels)) return;
    const int32_t n = state_.frame_channels;
    channel_loop(n, toggle, [&](int32_t c) { analyze_channel(c); });
    const bool alternative = settings_.alternative_path != 0;
    if (!alternative) link_channel_levels();
    channel_loop(n, toggle, [&](int32_t c) { process_channel(c, 0); });
    if (alternative) {
        hold_and_link_gains();
        const int32_t N = fft_size;
        channel_loop(n, toggle, [&](int32_t c) {
            float* x = state_.out_block + static_cast<std::size_t>(c) * kSdbRun;
            const float* g = state_.gain.data() + static_cast<std::size_t>(c) * kSdbRun;
            for (int32_t k = 0; k < N; ++k) x[k] *= g[k];
        });
    }
    release_frame();
}

// ------------------------------------------------------------ frame inputs

bool SpectralDynamicsBand::prepare_frame(const ModuleContextPair* context,
                                         const StreamFormat& format, float* block,
                                         int32_t channels) {
    if (!has_settings_ || block == nullptr || format.pool == nullptr ||
        format.windows == nullptr)
        return false;
    // The frame's copies of the records as they are now: a setting changed
    // since the frame before takes effect here. The kernel reads these, not
    // the records: every channel of a frame (several threads) sees the same
    // values, and the tables built from them here, before any channel runs.
    settings_ = *settings_ref_;
    params_ = record_params();
    // An analysis made ahead with other settings than these is not taken:
    // the frame analyses its block itself.
    if (taken_ != nullptr && !(taken_->keys == ahead_analysis_keys(settings_, params_)))
        taken_ = nullptr;
    const int32_t order = format.order;
    if (order < 4 || order > kSdbMaxOrder || format.size != (1 << order)) return false;
    // The frame's overlap is the tail a channel's analysis carries to the
    // next frame, kept in 2304 values per channel (half a channel's run of
    // 4608): a longer one would not fit there, and the frame is refused.
    if (format.overlap < 0 || format.overlap > std::min(format.size, 2304)) return false;
    if (!(format.rate > 0.0f) || format.windows->max_size() < format.size) return false;
    if (context != nullptr) attach_context(*context);
    const WindowSet& ws = *format.windows;
    state_.window_1 = ws.analysis;
    state_.window_2 = ws.synthesis_ratio;
    state_.window_3 = ws.inv_window;
    state_.window_5 = ws.floored_window;
    state_.window_4 = ws.tail_norm_floored;
    state_.frame_overlap = format.overlap;
    state_.frame_size = format.size;
    state_.large_overlap = format.large_overlap;
    if (order != fft_order) set_fft_order(order);
    rate = format.rate;
    const BandDynamicsParams& p = params_;
    update_bin_weighting(p.peq);
    const int32_t d = p.detection_type;
    state_.max_linking = d == 0 ? 1 : 0;
    state_.rms_detection = (d == 1 || d == 4) ? 1 : 0;
    state_.detection_factor = d == 1 ? 1.3f : 1.0f;
    state_.out_block = block;
    state_.frame_channels = std::clamp(channels, 1, kChannels);
    state_.frame_pool = format.pool;
    state_.raw_peak_per_sample = claim_ss_labelled(*state_.frame_pool, "raw_peak_per_sample");
    state_.smoothed_raw_peak_per_sample_limiter =
        claim_ss_labelled(*state_.frame_pool, "smoothed_raw_peak_per_sample_limiter");
    state_.smooth_peak_per_sample = claim_ss_labelled(*state_.frame_pool, "smooth_peak_per_sample");
    build_curve_tables();

    // Makeup gain from the ratio shape, the density and the feedback.
    const float r = p.ratio;
    float cr;
    if (r < 2.0f)
        cr = (r - 1.0f) * 0.16666667f;
    else if (r < 4.0f)
        cr = 0.16666667f + (r - 2.0f) * 0.083333336f;
    else if (r < 8.0f)
        cr = 0.33333334f + (r - 4.0f) * 0.025f;
    else
        cr = 0.5f - 0.5f / r;
    const float D = 8.685889f * std::log(std::max(0.01f, p.density));
    const float f = p.feedback;
    state_.makeup_gain =
        1.0f / std::pow(10.0f, 0.05f * D * (1.0f / std::max(1.0f, r) + cr * (f * f)));
    state_.stage_output_gain = p.drive * p.output_level * p.density * state_.makeup_gain;

    compute_frame_coefficients();
    if (settings_.alternative_path != 0) {
        const float rt = settings_.punch_rise_time * rate + 0.5f;
        const int32_t R = truncate_to_range(rt, 0, 1 << 20);
        build_fades(std::max(8, 8 * ((R + 4) / 8)));
    }
    return true;
}

void SpectralDynamicsBand::build_curve_tables() {
    const BandDynamicsParams& p = params_;
    const float e = 1.0f - 1.0f / std::max(1.0f, p.ratio);
    const float k = 1.0f / std::pow(10.0f, 0.05f * p.knee);
    // The curve's threshold as the settings give it (the kernel's own
    // threshold argument is held at 0.01 or above, this one is not).
    const float T = p.threshold * state_.threshold_factor * state_.detection_factor;
    if (e == state_.curve_cache[0] && k == state_.curve_cache[1] && T == state_.curve_cache[2])
        return;
    state_.curve_cache = {e, k, T};
    for (int32_t i = 0; i < kSdbCurve; ++i)
        state_.ratio_curve[static_cast<std::size_t>(i)] = std::pow(i / 128.0f, e);
    float P;
    float Q;
    if (k > 0.0f) {
        P = T / k;
        Q = k == 1.0f ? -1000000.0f : -1.0f / std::log(k);
    } else {
        P = 1000000.0f * T;
        Q = 0.0f;
    }
    for (int32_t i = 0; i < kSdbCurve; ++i) {
        const float x = i / 128.0f;
        const float px = P * x;
        // A threshold of 0 leaves P x / T without a value: it takes its
        // limit, the value every other threshold gives (x / k).
        float lambda;
        if (T != 0.0f) {
            lambda = px == 0.0f ? -1000000.0f : std::log(px / T);
        } else {
            const float limit = k > 0.0f ? x / k : 1000000.0f * x;
            lambda = limit == 0.0f ? -1000000.0f : std::log(limit);
        }
        const float t = lambda * Q;
        const float s = 0.5f * std::max(0.0f, std::min(2.0f, 1.0f - t));
        const float w = std::pow(s, 1.0f - 0.70710677f * s);
        const float c = std::min(w + (1.0f - w) * k, x == 0.0f ? 1.0f : k / x);
        state_.knee_curve[static_cast<std::size_t>(i)] = std::pow(c, e);
    }
}

namespace {

float bass_weight(float f) {
    if (f < 10.0f) return 0.02f + 0.0043f * f;
    if (f < 20.0f) return 0.063f + 0.0161f * (f - 10.0f);
    if (f < 30.0f) return 0.224f + 0.0176f * (f - 20.0f);
    if (f < 40.0f) return 0.4f + 0.013f * (f - 30.0f);
    if (f < 50.0f) return 0.53f + 0.0101f * (f - 40.0f);
    if (f < 60.0f) return 0.631f + 0.0093f * (f - 50.0f);
    if (f < 80.0f) return 0.724f + 0.0035f * (f - 60.0f);
    if (f < 100.0f) return 0.794f + 0.00335f * (f - 80.0f);
    if (f < 200.0f) return 0.861f + 0.00105f * (f - 100.0f);
    if (f < 300.0f) return 0.966f + 0.00034f * (f - 200.0f);
    return 1.0f;
}

float head_weight(float f) {
    if (f < 400.0f) return 1.0f;
    if (f < 500.0f) return 1.0f + 0.0003f * (f - 400.0f);
    if (f < 750.0f) return 1.03f + 0.00028f * (f - 500.0f);
    if (f < 1000.0f) return 1.1f + 0.00052f * (f - 750.0f);
    if (f < 1500.0f) return 1.23f + 0.00024f * (f - 1000.0f);
    if (f < 2000.0f) return 1.35f + 0.00016f * (f - 1500.0f);
    if (f < 3000.0f) return 1.43f + 0.00008f * (f - 2000.0f);
    if (f < 4000.0f) return 1.51f + 0.00006f * (f - 3000.0f);
    return 1.57f;
}

}  // namespace

namespace {

// Brings `cache` (the band's state or a lane) to the detector weighting of
// the band's parameters for frames of N samples at `rate`; bins 0 .. N/2
// (the top bin by the same rule as the others), read only while the
// weighting is on.
template <typename Cache>
void update_weighting(Cache& cache, const BandDynamicsParams& p, const EqualizerCurve& peq,
                      float rate, int32_t N) {
    const bool same = rate == cache.cached_rate && N == cache.cached_size &&
                      p.bs1770_head == cache.cached_head && p.bs1770_bass == cache.cached_bass &&
                      p.peq_on == cache.cached_peq_on &&
                      (p.peq_on == 0 || peq.change_counter == cache.cached_peq_version);
    if (same) return;
    cache.cached_rate = rate;
    cache.cached_size = N;
    cache.cached_head = p.bs1770_head;
    cache.cached_bass = p.bs1770_bass;
    cache.cached_peq_on = p.peq_on;
    if (p.peq_on != 0) cache.cached_peq_version = peq.change_counter;
    // The curve's values at the bins are taken whether or not they weigh.
    log_curve_to_bins(peq, rate, N, cache.peq_bin_db.data(), 0);
    const float step = rate / static_cast<float>(N);
    for (int32_t i = 0; i <= N / 2; ++i) {
        const float f = step * static_cast<float>(i);
        float weight = (p.bs1770_bass != 0 ? bass_weight(f) : 1.0f) *
                       (p.bs1770_head != 0 ? head_weight(f) : 1.0f);
        if (p.peq_on != 0)
            weight *= std::pow(10.0f, 0.05f * cache.peq_bin_db[static_cast<std::size_t>(i)]);
        cache.bin_weight[static_cast<std::size_t>(i)] = weight;
    }
}

}  // namespace

void SpectralDynamicsBand::update_bin_weighting(const EqualizerCurve& peq) {
    update_weighting(state_, params_, peq, rate, fft_size);
}

// ------------------------------------------------------------ lanes

void SpectralDynamicsBand::use_lanes(int32_t lanes) {
    const int32_t n = std::clamp(lanes, 0, kSdbMaxLanes);
    for (int32_t i = 0; i < kSdbMaxLanes; ++i) {
        auto& l = lanes_[static_cast<std::size_t>(i)];
        if (i < n && l == nullptr) l = std::make_unique<SpectralAnalysisLane>();
        if (i >= n) l.reset();
        if (l != nullptr) l->ready = false;
    }
}

SpectralAnalysisLane* SpectralDynamicsBand::lane(int32_t index) const {
    if (index < 0 || index >= kSdbMaxLanes) return nullptr;
    return lanes_[static_cast<std::size_t>(index)].get();
}

void SpectralDynamicsBand::analyze_ahead(const DynamicsCall& call) {
    SpectralAnalysisLane* l = lane(call.lane);
    if (l == nullptr) return;
    l->ready = false;
    if (!has_settings_ || call.signal == nullptr || call.block.format == nullptr) return;
    const StreamFormat& format = *call.block.format;
    // The frames prepare_frame accepts with a cross-fade of at most half
    // the frame.
    const int32_t order = format.order;
    if (format.pool == nullptr || format.windows == nullptr) return;
    if (order < 4 || order > kSdbMaxOrder || format.size != (1 << order)) return;
    if (format.overlap < 0 || 2 * format.overlap > format.size) return;
    if (!(format.rate > 0.0f) || format.windows->max_size() < format.size) return;
    // The records themselves, not the frame's copies, which the frame of
    // the block before may be taking on another chain at this moment.
    const SpectralDynamicsSettings& st = *settings_ref_;
    const BandDynamicsParams& p = record_params();
    const int32_t d = p.detection_type;
    l->envelope_ahead = st.alternative_path == 0 && d != 1 && d != 4;
    l->keys = ahead_analysis_keys(st, p);
    // The call's table: the band's own may be the block's being processed
    // on another thread.
    const FftSpecs* block_table = block_transforms(call.block, transforms);
    const RealFft* fft = block_table != nullptr ? block_table->spec(order) : nullptr;
    l->weighted = (p.bs1770_head != 0 || p.bs1770_bass != 0 || p.peq_on != 0) && fft != nullptr;
    if (l->weighted) update_weighting(*l, p, p.peq, format.rate, format.size);
    l->channels = std::clamp(call.block.channels, 1, kChannels);
    l->size = format.size;
    l->overlap = format.overlap;
    l->rate = format.rate;
    l->windows = format.windows;
    l->block = call.signal;
    l->first_group = (format.overlap + 7) / 8;
    const WindowSet& ws = *format.windows;
    for (int32_t c = 0; c < l->channels; ++c)
        analyze_channel_ahead(*l, c, call.signal, ws.synthesis_ratio, ws.inv_window, fft, st, p);
    l->ready = true;
}

namespace {

// The members without feedback whose release is split between the tables
// and the per-sample rise take their attack and release times in double
// throughout.
bool split_release_without_feedback(const KernelSwitches& k) { return k.e == 0 && k.d == 2; }

// The attack time in samples: the time in ms in single precision, then
// double; the members without feedback, tail or table release (as the
// frame's settings select them with no store mode) and those without
// feedback with a split release take it in double throughout.
double attack_samples(const BandDynamicsParams& p, const SpectralDynamicsSettings& s, double fs,
                      const KernelSwitches& k) {
    if ((k.e == 0 && k.d == 1 && !k.s) || split_release_without_feedback(k))
        return static_cast<double>(p.attack_ms) /
               std::max(0.01, static_cast<double>(s.fixed_factor_a)) *
               static_cast<double>(p.attack_multiplier) * 0.001 * fs;
    const float a_ms = p.attack_ms / std::max(0.01f, s.fixed_factor_a) * p.attack_multiplier;
    return static_cast<double>(a_ms) * 0.001 * fs;
}

// The release times in ms per 10 dB of the main and the fast compressor:
// release x multiplier / max(0.01, aggressiveness), and that divided by the
// fast release speed-up. In single precision, except for the members without
// feedback with a split release, which take both in double.
struct ReleaseTimes {
    double main, fast;
};

ReleaseTimes release_times(const BandDynamicsParams& p, const SpectralDynamicsSettings& s,
                           const KernelSwitches& k) {
    if (split_release_without_feedback(k)) {
        const double g = static_cast<double>(p.release_ms) *
                         static_cast<double>(p.release_multiplier) *
                         (1.0 / std::max(0.01, static_cast<double>(p.aggressiveness)));
        return {g, g / static_cast<double>(s.fast_release_speedup)};
    }
    const float sa = 1.0f / std::max(0.01f, p.aggressiveness);
    const float g = p.release_ms * p.release_multiplier * sa;
    return {static_cast<double>(g), static_cast<double>(g / s.fast_release_speedup)};
}

}  // namespace

// The dispatcher's coefficients, which are the same for every channel of
// the frame, and the ratio tables built from them: computed here, before any
// channel runs, so that channels running in parallel only read them.
void SpectralDynamicsBand::compute_frame_coefficients() {
    const SpectralDynamicsSettings& s = settings_;
    const BandDynamicsParams& p = params_;
    const double fs = rate;
    const double t = 1000.0 / std::max(1.0, fs);
    // The frame's values are formed here once, before any channel runs,
    // since channels of a band in a container run at the same time and may
    // only read them (and the tables built from them). The store mode is the
    // caller's argument of each channel's call, not known yet, so the frame
    // takes the member its settings pick with the store mode clear. That is
    // the member of every call: the store mode only turns the look-ahead
    // tail on, and the tail is on already, since the band records hold the
    // spread-gain switch at 1 and no settings key writes it. Were the switch
    // clear, a stored call of a band without a look-ahead would run with the
    // tail on a frame formed for a member without it, which changes only the
    // attack time of the members without feedback whose release is the
    // per-sample rise alone (in double throughout without the tail).
    const KernelSwitches k = kernel_switches(0);
    const double A = attack_samples(p, s, fs, k);
    const double F = static_cast<double>(s.fast_attack) * 0.001 * fs;
    KernelArgs a;
    a.attack_coef = static_cast<float>(1.0 - std::pow(0.17, 1.0 / std::max(0.001, A)));
    a.fast_attack_coef = static_cast<float>(1.0 - std::pow(0.17, 1.0 / std::max(0.001, F)));
    const float kf = std::pow(10.0f, std::max(0.0f, p.knee) * 0.05f);
    const float r = 1.0f / kf;
    const float T =
        std::max(0.01f, p.threshold) * state_.threshold_factor * state_.detection_factor;
    a.effective_threshold = T;
    a.knee_low = T * r;
    a.knee_high = T / r;
    const float sa = 1.0f / std::max(0.01f, p.aggressiveness);
    const ReleaseTimes Tr = release_times(p, s, k);
    const double d = s.gass_mode;
    // The per-sample relative rise that lifts a gain by 10 dB in ms
    // milliseconds at the exponent e (1000 / rate), at most 1: the quotient
    // in single precision, both powers and the subtraction of 1 in double,
    // the minimum in single.
    auto rise = [](float ms, double e) {
        const float q = 0.5f / std::max(1e-10f, ms);
        const double r = std::pow(std::pow(10.0, static_cast<double>(q)), e) - 1.0;
        return std::min(1.0f, static_cast<float>(r));
    };
    if (split_release_without_feedback(k)) {
        // Every step of the rises in double, rounded once at the end. These
        // members form their times, the powers of their rises and the
        // products that lead from a rise to what the kernel reads in double,
        // and round each value to single only once it is formed: the release
        // step C (1 - d) and the drift d C are products of the rise C, so
        // each is the float nearest its exact share of the rise. Rounding C
        // first and multiplying in single precision, as the other members
        // do, would round twice and move a share by a last bit.
        auto rise_double = [t](double ms) {
            return std::min(1.0, std::pow(std::pow(10.0, 0.5 / std::max(1e-10, ms)), t) - 1.0);
        };
        const double C = rise_double(Tr.main);
        const double G = rise_double(Tr.fast);
        a.release_rate = static_cast<float>(C * (1.0 - d));
        a.fast_release_rate = static_cast<float>(G * (1.0 - d));
        state_.gass_rise = static_cast<float>(d * C);
        state_.fast_gass_rise = static_cast<float>(d * G);
        state_.limiter_release_factor =
            static_cast<float>(1.0 + rise_double(s.limiter_max_release_ms));
    } else {
        // The release steps (1 - d) C and the drifts d C in single precision,
        // as the rises themselves end. Two families take the exponent
        // 1000 / rate in single precision too, as they take every value of
        // their frame in single but the two powers, the subtraction of 1 and
        // the attack time in samples: feedback 1 with a split release, and
        // the blended members without a split, whose frame is formed as
        // theirs. Every other member takes the exponent in double with the
        // powers. At 44.1 kHz the two exponents differ by 3 parts in 10^8,
        // which moves a rise by a last bit for some times (200 ms, 0.71 ms)
        // and not for others (300 ms).
        const bool single_exponent = (k.e == 1 && k.d == 2) || (k.e == 2 && k.d == 0);
        const double e = single_exponent ? double{1000.0f / std::max(1.0f, rate)} : t;
        const float split = s.gass_mode;
        const float C = rise(static_cast<float>(Tr.main), e);
        const float G = rise(static_cast<float>(Tr.fast), e);
        a.release_rate = (1.0f - split) * C;
        a.fast_release_rate = (1.0f - split) * G;
        state_.gass_rise = split * C;
        state_.fast_gass_rise = split * G;
        state_.limiter_release_factor = 1.0f + rise(s.limiter_max_release_ms, e);
    }
    state_.stored_release_speed = s.dynamic_release_speed;
    state_.stored_release_to_0db = s.dynamic_release_to_0db;
    a.gate_reciprocal = p.gate_level > 0.0f ? 1.0f / p.gate_level : 1e12f;
    const float Hs = s.soft_release_start * s.fixed_factor_b * sa;
    a.soft_release_step = Hs != 0.0f ? 1000.0f / Hs / rate : 1.0f;
    a.output_gain = p.density * p.drive * p.output_level * state_.makeup_gain;
    state_.frame_args = a;
    build_ratio_tables(a);
}

// The attack entries 1 / (1 + c u) are true quotients for every member with
// feedback 1 and for the blended members without a split, whose tables are
// built as those of the members with feedback 1 and a split release: the
// table build is no per-sample work, and only the per-sample quotients of
// those members may take the processor's estimate. The other members take
// the reciprocal estimate refined by one Newton step: for their entries an
// exact quotient and an estimate serve alike, and the refined one is the
// form those members' entries have always had, so their output stays as it
// was (the two differ by a last bit, up to 2 steps of a 16-bit output). A
// frame whose members take the other kind rebuilds both attack tables, also
// where gamma and coefficients match the keys: the keys alone would leave
// the band reading entries of the family it came from.
void SpectralDynamicsBand::build_ratio_tables(const KernelArgs& a) {
    const SpectralDynamicsSettings& s = settings_;
    // The kind of the attack entries depends on feedback and split only, so
    // the store mode (the tail switch) cannot change it.
    const KernelSwitches family = kernel_switches(0);
    const bool exact = family.e == 1 || (family.e == 2 && family.d == 0);
    const bool kind_changed = exact != state_.attack_tables_exact;
    state_.attack_tables_exact = exact;
    const float ga = std::max(0.000001f, s.attack_gamma);
    const float gr = std::max(0.000001f, s.release_gamma);
    struct Build {
        std::array<float, kSdbRatioTable>* table;
        std::array<float, 2>* key;
        float gamma_key;
        float coef;
        bool attack;
    };
    const Build builds[4] = {{&state_.main_tables.attack, &state_.main_tables.attack_key,
                              s.attack_gamma, a.attack_coef, true},
                             {&state_.main_tables.release, &state_.main_tables.release_key,
                              s.release_gamma, a.release_rate, false},
                             {&state_.fast_tables.attack, &state_.fast_tables.attack_key,
                              s.attack_gamma, a.fast_attack_coef, true},
                             {&state_.fast_tables.release, &state_.fast_tables.release_key,
                              s.release_gamma, a.fast_release_rate, false}};
    for (int32_t i = 0; i < 4; ++i) {
        const Build& b = builds[i];
        auto& key = *b.key;
        if (key[0] == b.gamma_key && key[1] == b.coef && !(b.attack && kind_changed)) continue;
        key = {b.gamma_key, b.coef};
        const float e = 1.0f / (b.attack ? ga : gr);
        auto& tab = *b.table;
        for (int32_t j = 0; j < 64; ++j) tab[static_cast<std::size_t>(j)] = b.attack ? 1.0f : 0.0f;
        for (int32_t j = 64; j < kSdbRatioTable; ++j) {
            const float u = std::pow(static_cast<float>(j - 64) / 64.0f, e);
            tab[static_cast<std::size_t>(j)] =
                !b.attack ? b.coef * u
                : exact   ? 1.0f / (1.0f + b.coef * u)
                          : refined_reciprocal(1.0f + b.coef * u);
        }
    }
}

// ------------------------------------------------------------ linking

void SpectralDynamicsBand::link_channel_levels() {
    const float s = params_.channel_separation;
    const int32_t n = state_.frame_channels;
    if (s >= 1.0f || n <= 1) return;
    const int32_t N = fft_size;
    for (float* rows : {state_.smooth_peak_per_sample, state_.raw_peak_per_sample}) {
        for (int32_t k = 0; k < N; ++k) {
            if (state_.max_linking != 0) {
                float M = 0.0f;
                for (int32_t c = 0; c < n; ++c)
                    M = std::max(M, rows[static_cast<std::size_t>(c) * kSdbRun + k]);
                for (int32_t c = 0; c < n; ++c) {
                    float& a = rows[static_cast<std::size_t>(c) * kSdbRun + k];
                    a = std::max(a, s * a + (1.0f - s) * M);
                }
            } else {
                float sum = 0.0f;
                for (int32_t c = 0; c < n; ++c) {
                    const float a = rows[static_cast<std::size_t>(c) * kSdbRun + k];
                    sum += a * a;
                }
                const float m = std::sqrt(sum / static_cast<float>(std::max(1, n)));
                for (int32_t c = 0; c < n; ++c) {
                    float& a = rows[static_cast<std::size_t>(c) * kSdbRun + k];
                    a = s * a + (1.0f - s) * m;
                }
            }
        }
    }
}

void SpectralDynamicsBand::hold_and_link_gains() {
    const int32_t n = state_.frame_channels;
    const int32_t N = fft_size;
    const int32_t la = truncate_to_range(0.001f * rate * settings_.look_ahead_ms + 0.5f, 0, 1 << 20);
    const int32_t h = 8 * ((la + 4) / 8);
    if (h > 0) {
        for (int32_t c = 0; c < n; ++c) {
            float* g = state_.gain.data() + static_cast<std::size_t>(c) * kSdbRun;
            for (int32_t k = 0; k < N - h; ++k) g[k] = std::max(g[k], g[k + h]);
            const float v = g[N - 1];
            for (int32_t k = std::max(0, N - h); k < N; ++k) g[k] = std::max(g[k], v);
        }
    }
    const float s = params_.channel_separation;
    if (s >= 1.0f || n <= 1) return;
    for (int32_t k = 0; k < N; ++k) {
        if (n == 2) {
            float& g0 = state_.gain[static_cast<std::size_t>(k)];
            float& g1 = state_.gain[static_cast<std::size_t>(kSdbRun + k)];
            const float m = (1.0f - s) * std::min(g0, g1);
            g0 = s * g0 + m;
            g1 = s * g1 + m;
        } else {
            float m = 10.0f;
            for (int32_t c = 0; c < n; ++c)
                m = std::min(m, state_.gain[static_cast<std::size_t>(c) * kSdbRun + k]);
            for (int32_t c = 0; c < n; ++c) {
                float& g = state_.gain[static_cast<std::size_t>(c) * kSdbRun + k];
                g = s * g + (1.0f - s) * m;
            }
        }
    }
}

void SpectralDynamicsBand::apply_held_gain(int32_t channel, uint8_t use_burst) {
    if (channel < 0 || channel >= kChannels || state_.out_block == nullptr) return;
    const int32_t N = fft_size;
    if (N <= 0) return;
    const std::size_t run = static_cast<std::size_t>(channel) * kSdbRun;
    float* G = (use_burst != 0 ? state_.burst_gain.data() : state_.gain.data()) + run;
    for (int32_t i = N - 2; i >= 0; --i) G[i] = std::min(G[i], G[i + 1] * 1.0075f);
    float* x = state_.out_block + run;
    float h = G[0];
    for (int32_t i = 0; i < N; ++i) {
        h = std::min(G[i], h * 1.0075f);
        x[i] = x[i] * (state_.stage_output_gain * h);
    }
    state_.spread_gain_readout[static_cast<std::size_t>(channel)] =
        G[std::clamp(state_.frame_size - state_.frame_overlap, 0, N - 1)];
}

void SpectralDynamicsBand::release_frame() {
    if (state_.frame_pool != nullptr) {
        for (float** b : {&state_.raw_peak_per_sample, &state_.smoothed_raw_peak_per_sample_limiter,
                          &state_.smooth_peak_per_sample}) {
            if (*b != nullptr) release_ss_forward(*state_.frame_pool, *b);
            *b = nullptr;
        }
    }
    state_.raw_peak_per_sample = nullptr;
    state_.smoothed_raw_peak_per_sample_limiter = nullptr;
    state_.smooth_peak_per_sample = nullptr;
    state_.out_block = nullptr;
    publish_meters();
}

// ------------------------------------------------------------ dispatcher

KernelArgs SpectralDynamicsBand::kernel_args(int32_t channel, uint8_t store_mode) const {
    KernelArgs a = state_.frame_args;
    a.channel = channel;
    a.store_mode = store_mode;
    a.frame_length = fft_size;
    a.sample_rate = rate;
    return a;
}

KernelSwitches SpectralDynamicsBand::kernel_switches(uint8_t store_mode) const {
    const SpectralDynamicsSettings& s = settings_;
    const BandDynamicsParams& p = params_;
    KernelSwitches k;
    k.e = p.feedback == 0.0f ? 0 : p.feedback == 1.0f ? 1 : 2;
    k.d = s.gass_mode == 0.0f ? 0 : s.gass_mode == 1.0f ? 1 : 2;
    k.s = s.look_ahead_ms > 0.0f || store_mode != 0 || s.spread_gain != 0;
    k.c = s.fast_attack_enabled != 0;
    k.x = s.dynamic_release_speed < 0.98f || s.dynamic_release_to_0db > 0.02f;
    k.r = p.limit_before_compress != 0;
    return k;
}

void SpectralDynamicsBand::process_channel(int32_t channel, uint8_t store_mode) {
    if (channel < 0 || channel >= kChannels || state_.out_block == nullptr) return;
    const SpectralDynamicsSettings& s = settings_;
    const BandDynamicsParams& p = params_;
    const int32_t N = fft_size;
    float* x = state_.out_block + static_cast<std::size_t>(channel) * kSdbRun;
    const float* sp = state_.smooth_peak_per_sample + static_cast<std::size_t>(channel) * kSdbRun;
    if (s.normalize_only != 0) {
        for (int32_t k = 0; k < N; ++k)
            x[k] = x[k] * (state_.makeup_gain * 8192.0f / std::max(1024.0f, sp[k])) * p.drive *
                   p.density;
        return;
    }
    if (s.peak_times_window != 0) {
        for (int32_t k = 0; k < N; ++k) x[k] = sp[k] * state_.window_5[k];
        return;
    }
    if (s.alternative_path != 0) {
        process_channel_alternative(channel);
        return;
    }
    const KernelSwitches k = kernel_switches(store_mode);
    kernel_instance(k.number())(state_, settings_, params_, kernel_args(channel, store_mode));
}

// ------------------------------------------------------------ look-ahead

void SpectralDynamicsBand::spread_and_apply_gain(int32_t channel, float out_gain,
                                                 int32_t look_ahead) {
    vantrel::spread_and_apply_gain(state_, settings_, params_, fft_size, channel, out_gain,
                                   look_ahead);
}

void spread_and_apply_gain(SpectralDynamicsState& state, const SpectralDynamicsSettings& settings,
                           const BandDynamicsParams& params, int32_t frame_length, int32_t channel,
                           float out_gain, int32_t look_ahead) {
    const int32_t N = frame_length;
    // An empty frame has nothing to limit: its last gain entry is not there.
    if (N <= 0) return;
    const int32_t hop = N - std::clamp(state.frame_overlap, 0, N);
    const std::size_t run = static_cast<std::size_t>(channel) * kSdbRun;
    float* w = state.burst_gain.data() + run;
    const float* v = state.smoothed_raw_peak_per_sample_limiter + run;
    const float* p = state.smooth_peak_per_sample + run;
    float* x = state.out_block + run;
    const float lim = params.limit_level / bmax(0.01f, state.makeup_gain);
    const float J = state.limiter_release_factor;
    const bool spread = settings.spread_gain != 0;
    const int32_t la = std::max(0, look_ahead);
    float h = state.limiter_gain[static_cast<std::size_t>(channel)];
    float mlg = state.min_limiter_gain[static_cast<std::size_t>(channel)];
    auto sample = [&](int32_t k) {
        const int32_t j = std::min(N - 1, k + la);
        const float m = bmin(w[k], w[j]);
        h = bmin(1.0f, h * J);
        h = bmin(h, lim * fast_reciprocal(bmax(1.0f, m * v[k])));
        h = bmax(h, lim * fast_reciprocal(bmax(lim, m * p[k])));
        mlg = bmin(mlg, h);
        if (spread)
            w[k] = m * h;
        else
            x[k] = out_gain * h * m * x[k];
    };
    for (int32_t k = 0; k < hop; ++k) sample(k);
    state.limiter_gain[static_cast<std::size_t>(channel)] = h;
    for (int32_t k = hop; k < N; ++k) sample(k);
    state.min_limiter_gain[static_cast<std::size_t>(channel)] = mlg;
    if (!spread) return;
    float a = w[N - 1];
    for (int32_t k = N - 1; k >= 0; --k) {
        a = bmin(a * 1.0075f, w[k]);
        w[k] = a;
    }
    for (int32_t k = 0; k < N; ++k) {
        a = bmin(a * 1.0075f, w[k]);
        x[k] = out_gain * a * x[k];
    }
}

void SpectralDynamicsBand::seed_gain_state(int32_t c, float slow_gain, float fast_gain,
                                           float fast_gain_prev) {
    if (c < 0 || c >= kChannels) return;
    const auto ch = static_cast<std::size_t>(c);
    state_.slow_gain[ch] = slow_gain;
    state_.fast_gain[ch] = fast_gain;
    state_.fast_gain_prev[ch] = fast_gain_prev;
}

void SpectralDynamicsBand::seed_channel_levels(int32_t c, float raw_peak, float smooth_peak,
                                               float limiter_envelope) {
    if (c < 0 || c >= kChannels || state_.raw_peak_per_sample == nullptr) return;
    const std::size_t run = static_cast<std::size_t>(c) * kSdbRun;
    const int32_t n = std::clamp(fft_size, 0, kSdbRun);
    std::fill_n(state_.raw_peak_per_sample + run, n, raw_peak);
    std::fill_n(state_.smooth_peak_per_sample + run, n, smooth_peak);
    std::fill_n(state_.smoothed_raw_peak_per_sample_limiter + run, n, limiter_envelope);
}

void SpectralDynamicsBand::seed_statistics(int32_t c, float min_limiter_gain, int32_t gain_class,
                                           uint64_t count) {
    if (c < 0 || c >= kChannels || gain_class < 0 || gain_class >= kSdbHistogram) return;
    const auto ch = static_cast<std::size_t>(c);
    state_.min_limiter_gain[ch] = min_limiter_gain;
    state_.gain_histogram[ch][static_cast<std::size_t>(gain_class)] += count;
    state_.histogram_total[ch] += count;
}

void SpectralDynamicsBand::publish_meters() {
    const bool restart = meter.restart_hold.take();
    for (int c = 0; c < BandMeter::kChannels && c < kChannels; ++c) {
        const auto i = static_cast<std::size_t>(c);
        meter.first[i].set(state_.slow_gain_readout[i]);
        meter.second[i].set(state_.out_gain_readout[i]);
        meter.hold[i].set(state_.min_limiter_gain[i]);
        if (restart) state_.min_limiter_gain[i] = 1.0f;
    }
    meter.published();
}

}  // namespace vantrel
