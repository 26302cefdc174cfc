// The gain computer band: parameters, channel preparation, the gain law with
// its segment driver, smoothing, channel linking and the output stage.
#include "modules/banddyn/gain_computer_band.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <xmmintrin.h>
#include <emmintrin.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#endif

#include "engine/fft_specs.h"
#include "engine/float_convert.h"
#include "engine/dsp/log_curve.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "platform/fpu.h"
#include "modules/banddyn/dynamics_call.h"
#include "modules/banddyn/gain_law_kernels.h"

namespace vantrel {
namespace {

using gain_law::law_slice;
using gain_law::LawFrame;
using gain_law::LawLoop;
using gain_law::LawPairLoop;
using gain_law::slice_entry;
#if defined(__SSE2__)
using gain_law::LawQuadFrames;
using gain_law::LawQuadLoop;
#endif

// Turns a band's level into a gain per sample and applies it to the audio. For a block,
// update_parameters derives coefficients and takes buffers, prepare_channel drives the input and
// writes the rectified level, and compute_gain writes raw gains that smooth_gain_curve turns into
// the channel's curve. Linking needs the curves of the channels it joins, so it comes between
// smoothing and apply_gain, which scales, limits and records statistics. Everything passes through
// state_, which also carries the law's state from block to block. The planned functions do the
// same output work from a GainOutputPlan instead of from the band.
const float* ones() {
    static const std::array<float, kGainRun + 64> table = [] {
        std::array<float, kGainRun + 64> t{};
        t.fill(1.0f);
        return t;
    }();
    return table.data();
}


// The level weighting curves by frequency: start value at each segment's
// lower bound and slope per Hz.
struct CurveSegment {
    float from;
    float start;
    float slope;
};
// Here a row starts where the one before it ends, to within rounding: 0.175 + 0.005 x 10 = 0.225.
// A changed start or slope needs its neighbours changed too, or the weighting jumps at the bound.
constexpr std::array<CurveSegment, 11> kLowCurve{{{0.0f, 0.175f, 0.005f},
                                                  {10.0f, 0.225f, 0.0075000017f},
                                                  {20.0f, 0.3f, 0.01f},
                                                  {30.0f, 0.4f, 0.012999997f},
                                                  {40.0f, 0.53f, 0.0101000015f},
                                                  {50.0f, 0.631f, 0.0093f},
                                                  {60.0f, 0.724f, 0.0035000027f},
                                                  {80.0f, 0.794f, 0.0033499987f},
                                                  {100.0f, 0.861f, 0.0010500002f},
                                                  {200.0f, 0.966f, 0.00033999979f},
                                                  {300.0f, 1.0f, 0.0f}}};
constexpr std::array<CurveSegment, 7> kHighCurve{{{500.0f, 1.0f, 0.00013333333f},
                                                  {800.0f, 1.04f, 0.0002f},
                                                  {1000.0f, 1.08f, 0.00045f},
                                                  {1400.0f, 1.26f, 0.00023333334f},
                                                  {2000.0f, 1.42f, 0.00011f},
                                                  {3000.0f, 1.53f, 0.00002745f},
                                                  {5000.0f, 1.5849f, 0.0f}}};

// Takes the last segment whose lower bound is not above f and follows its slope: on the low curve,
// 25 Hz falls in the segment from 20 Hz and gives 0.3 + 0.01 x 5 = 0.35. Below the first bound the
// first segment is extended downwards, so the high curve is asked only from 500 Hz.
template <std::size_t N>
float curve_at(const std::array<CurveSegment, N>& curve, float f) {
    std::size_t i = 0;
    while (i + 1 < N && f >= curve[i + 1].from) ++i;
    return curve[i].start + curve[i].slope * (f - curve[i].from);
}

// Rounds to the nearest multiple of eight, halves upwards: 11 gives 8, 12 gives 16, and 3 gives 0.
inline int32_t round_to_eight(int32_t v) { return (v + 4) & ~7; }

}  // namespace

// A mixed-radix number: three flags weigh 1, 2 and 4, feed counts 0 to 2 in steps of 8, and the
// flags after it weigh 24, 48, 96 and 192, so each combination has its own number from 0 to 383.
// An attack limit with feed 2 gives 2 + 16 = 18. The loop tables are looked up by this number, so
// a change in the weights has to be made on both sides.
int32_t GainLawVariant::index() const {
    return (release_depth ? 1 : 0) + (attack_limit ? 2 : 0) + (release_limit ? 4 : 0) + 8 * feed +
           (keep_velocity ? 24 : 0) + (peak_mode ? 48 : 0) + (gate ? 96 : 0) +
           (level_cap ? 192 : 0);
}

// Entry i holds the static gain at x = i / 64, raised to the power 1 - 1 / ratio. With ratio 2 and
// no knee, entry 16 has x = 0.25 and gives 0.25 to the power 0.5, which is 0.5. A ratio of 1 gives
// the exponent 0 and a table of ones; above 998 the exponent is taken as exactly 1.
void build_static_gain_table(float* table, float knee_ratio, float ratio) {
    const float R = knee_ratio;
    const float L = 1.0f / std::max(1.0f, ratio);
    const float E = ratio > 998.0f ? 1.0f : 1.0f - L;
    const float inv_r = 1.0f / R;
    const float ln_r = std::log(R);
    for (int32_t i = 0; i < kGainTableSize; ++i) {
        const float x = static_cast<float>(i) * 0.015625f;
        float g;
        if (x > R)
            g = 1.0f;
        else if (x > inv_r)
            g = inv_r + 0.5f * (1.0f - inv_r) * (1.0f + std::log(x) / ln_r);
        else
            g = x;
        table[i] = std::pow(g, E);
    }
}

// Centred running average over 2L + 1 samples that, near the block's ends, divides by the number
// of samples it really has. With L = 1 and r = 1, 0.5, 0.5, 1 the result is 0.75, 0.667, 0.667,
// 0.75. It needs 2L + 1 <= n, which smoothing_width ensures, and g must not overlap r, since
// samples are subtracted from the sum after their place in g has been written.
void moving_average_edges(const float* r, float* g, int32_t n, int32_t L) {
    float s = 0.0f;
    for (int32_t i = 0; i < L; ++i) s += r[i];
    for (int32_t i = 0; i < L; ++i) {
        s += r[L + i];
        g[i] = s / static_cast<float>(L + i + 1);
    }
    const float inv = 1.0f / static_cast<float>(2 * L + 1);
    for (int32_t i = L; i < n - L; ++i) {
        s += r[i + L];
        g[i] = s * inv;
        s -= r[i - L];
    }
    // At the start of the tail the sum holds the last 2L samples, and it loses one per step, so
    // the final sample is divided by L + 1, as the first one is.
    int32_t q = 2 * L;
    for (int32_t i = n - L; i < n; ++i) {
        g[i] = s / static_cast<float>(q);
        s -= r[i - L];
        --q;
    }
}

// Interleaves two independent averages of the same length and width. A running sum collects
// rounding errors in the order of its additions, so that order has to stay the single form's for a
// band to get the same curve alone or in a pair.
void moving_average_edges_pair(const float* r1, float* g1, const float* r2, float* g2, int32_t n,
                               int32_t L) {
    // The two sums side by side, each in the single average's order.
    float s1 = 0.0f;
    float s2 = 0.0f;
    for (int32_t i = 0; i < L; ++i) {
        s1 += r1[i];
        s2 += r2[i];
    }
    for (int32_t i = 0; i < L; ++i) {
        s1 += r1[L + i];
        s2 += r2[L + i];
        const auto q = static_cast<float>(L + i + 1);
        g1[i] = s1 / q;
        g2[i] = s2 / q;
    }
    const float inv = 1.0f / static_cast<float>(2 * L + 1);
    for (int32_t i = L; i < n - L; ++i) {
        s1 += r1[i + L];
        s2 += r2[i + L];
        g1[i] = s1 * inv;
        g2[i] = s2 * inv;
        s1 -= r1[i - L];
        s2 -= r2[i - L];
    }
    int32_t q = 2 * L;
    for (int32_t i = n - L; i < n; ++i) {
        const auto d = static_cast<float>(q);
        g1[i] = s1 / d;
        g2[i] = s2 / d;
        s1 -= r1[i - L];
        s2 -= r2[i - L];
        --q;
    }
}

namespace {

// The compressor parameters a settings record refers to; the defaults while
// it refers to none.
BandDynamicsParams referred_params(const GainComputerSettings& record) {
    // The parameters are returned by value, and the band works from the copy taken at construction
    // or in prepare(); a later change in the record reaches it with the next prepare().
    const BandDynamicsParams* p = record.band_params.params();
    return p != nullptr ? *p : BandDynamicsParams{};
}

}  // namespace

GainComputerBand::GainComputerBand(const GainComputerSettings* band_settings)
    : record_(band_settings), has_settings_(band_settings != nullptr) {
    if (band_settings != nullptr) {
        settings_ = *band_settings;
        params_ = referred_params(*band_settings);
    }
    span = 0;
    // These ones stand in for the release weights when a caller of the gain law passes none.
    state_.unit_release_weights.fill(1.0f);
    GainComputerBand::reset();
    // The meter keeps this band's address for its median, so the band has to stay where it was
    // built for as long as the meter is used.
    meter.median_source = this;
}

// The settings are taken even without a usable format; the rate, the FFT length and the tables
// then stay as they are. The negated test also turns away a rate that is NaN.
void GainComputerBand::prepare(const GainComputerSettings& band_settings, const StreamFormat* format) {
    settings_ = band_settings;
    params_ = referred_params(band_settings);
    has_settings_ = true;
    if (format == nullptr || !(format->rate > 0.0f)) return;
    state_.sample_rate = format->rate;
    // Orders 1 to 12 give lengths 2 to 4,096. A length of 0 stops update_level_weights early and
    // sends prepare_channel down its unweighted path.
    state_.fft_length = (format->order >= 1 && format->order <= 12) ? (1 << format->order) : 0;
    update_tables();
}

// Returns the gain law to its start: fresh boundary states, open gains and an AGC target of 1.
// Coefficients, tables and settings stay, so the band can go on with the next block without
// another prepare().
void GainComputerBand::reset() {
    for (int32_t c = 0; c < kGainChannels; ++c) {
        state_.boundary_state[static_cast<std::size_t>(c)] = GainChannelState{};
        state_.loop_gain[static_cast<std::size_t>(c)] = 1.0f;
        state_.min_compressor_gain[static_cast<std::size_t>(c)] = 0.0f;
        state_.min_total_gain[static_cast<std::size_t>(c)] = 1.0f;
        state_.held_min_gain[static_cast<std::size_t>(c)] = 1.0f;
    }
    state_.agc_target = 1.0f;
    state_.agc_target_scaled = 1.0f;
    clear_channel_states();
}

// The cached median and its countdown go together with the histogram, otherwise median_gain would
// go on serving a value from counts that no longer exist.
void GainComputerBand::clear_channel_states() {
    for (int32_t c = 0; c < kGainChannels; ++c) {
        state_.gain_histogram[static_cast<std::size_t>(c)].fill(0);
        state_.histogram_total[static_cast<std::size_t>(c)] = 0;
        state_.median_countdown[static_cast<std::size_t>(c)] = 0;
        state_.cached_median[static_cast<std::size_t>(c)] = 0.0f;
    }
}

// Chooses which parts of the gain law run, so that a loop can leave out what the settings switch
// off. Speed limits above 49 dB count as none: 50 leaves attack_limit off, 49 turns it on. A band
// without settings gets the default variant.
GainLawVariant GainComputerBand::variant() const {
    GainLawVariant v;
    if (!has_settings_) return v;
    const GainComputerSettings& s = settings_;
    const BandDynamicsParams& q = p();
    v.release_depth = !(s.exponential_release == 0.0f);
    v.attack_limit = !(s.max_attack_speed_db > 49.0f);
    v.release_limit = !(s.max_release_speed_db > 49.0f);
    const float b = q.feedback;
    // Feedback is sorted into none, partial and full, with a margin of 0.001 at both ends, so a
    // setting of 0.9995 runs as full feedback.
    v.feed = b < 0.001f ? 0 : (b < 0.999f ? 1 : 2);
    v.keep_velocity = q.detection_type != 0;
    v.peak_mode = s.peak_mode > 1.01f;
    v.gate = s.release_gate_stop >= 1.0f || q.gate_level >= 1.0f;
    v.level_cap = q.limit_before_compress != 0 && q.limit_level < 2000000.0f;
    return v;
}

bool GainComputerBand::update_parameters(const StreamFormat& format, float* input_area,
                                         float* level_area) {
    // Both areas have to be lent together; with one alone the band claims its own pair from the
    // pool. The outcome is kept in claimed_, so that release_block_buffers gives back only what
    // was claimed.
    const bool lent = input_area != nullptr && level_area != nullptr;
    if (!has_settings_ || (format.pool == nullptr && !lent)) return false;
    const int32_t size = format.size;
    const int32_t over = format.overlap;
    // An overlap of the whole block leaves a hop of 0: the loop saves its
    // state at entry and the block's centre, where the minima are taken, is
    // empty.
    if (size < 1 || size > kGainRun || over < 0 || over > size) return false;
    const GainComputerSettings& s = settings_;
    const BandDynamicsParams& q = p();
    // The geometry comes first because the tables are built from the sample rate and FFT length it
    // stores.
    take_geometry(format);
    update_tables();
    claimed_ = !lent;
    state_.normalized_buffer =
        lent ? level_area : claim_ss_labelled(*state_.scratch_pool, "normalized_");
    state_.input_buffer = lent ? input_area : claim_ss_labelled(*state_.scratch_pool, "input_");
    // A choice of the held curve made through coupled_curve lasts for one block; here the channels
    // return to their own smoothed curves.
    state_.use_held_curve.fill(0);

    // makeup gain and window factor
    const float L = 1.0f / std::max(1.0f, q.ratio);
    const float nd = 8.6858892f * std::log(std::max(0.01f, s.density_drive * q.density));
    const float u = L + 0.5f * (1.0f - L) * std::sqrt(1.0f - L) * q.feedback * q.feedback;
    state_.makeup_gain = 1.0f / std::pow(10.0f, 0.05f * (u * nd + 0.5f * s.window));
    // Half the window in dB goes to each side: 4 dB gives 1.259 up and 0.794 down. Values under
    // 1.001, and NaN, become exactly 1, which leaves no hysteresis.
    float wf = std::pow(10.0f, 0.025f * s.window);
    if (!(wf >= 1.001f)) wf = 1.0f;
    state_.coef.hysteresis_up = wf;
    state_.coef.hysteresis_down = 1.0f / wf;

    const float R = knee_ratio(q);

    // time constants and shape factors
    const float a_time =
        0.4f * q.release_ms * q.release_multiplier / std::max(0.01f, q.aggressiveness);
    const float b_time = 0.25f * q.attack_ms * q.attack_multiplier;
    // The correction of the shapes fades in with the geometric mean of the two times and is
    // complete at 300 ms. For a_time = 400 and b_time = 4 the mean is 40, so cm = 0.133; D is 1
    // and F is 100, which gives an attack factor of 1 and a release factor of about 14.2.
    const float cm = std::min(1.0f, std::sqrt(a_time * b_time) * 0.0033333334f);
    const float D = s.auto_fix_attack_shape != 0
                        ? 10.0f * std::sqrt(std::max(0.001f, b_time) / std::max(0.001f, a_time))
                        : 1.0f;
    const float F = s.auto_fix_release_shape != 0 ? std::max(1.0f, 100.0f / D) : 1.0f;
    const float g1 = (std::max(1.0f, D) - 1.0f) * cm + 1.0f;
    const float g2 = cm * (F - 1.0f) + 1.0f;
    state_.attack_shape_factor = g1;
    state_.release_shape_factor = g2;
    // Reported back to the record the band was constructed with, not to the copy taken by
    // prepare(), so that record has to outlive the band. Relaxed stores give no order between the
    // two values; a reader may see one of them a block newer than the other.
    if (record_ != nullptr) {
        record_->attack_shape_factor.store(g1, std::memory_order_relaxed);
        record_->release_shape_factor.store(g2, std::memory_order_relaxed);
    }
    // These weights reach 1 at 100 ms. For shorter times the shape settings count for less and j1
    // and j2 move toward 2.5: at 25 ms the weight is 0.5, and half of the shape comes from the
    // setting.
    const float h1 = std::min(1.0f, 0.1f * std::sqrt(b_time));
    const float h2 = std::min(1.0f, 0.1f * std::sqrt(a_time));
    float j1 = 2.5f * (s.attack_shape * g1 * h1 + 1.0f - h1);
    float j2 = 2.5f * (s.release_shape * g2 * h2 + 1.0f - h2);

    // threshold level
    float K = std::max(0.1f, q.threshold / std::max(0.01f, q.density * s.density_drive)) *
              state_.agc_target;
    if (q.detection_type == 1) K *= 1.3f;

    state_.coef.attack_oil_effect = s.attack_oil_temperature_effect;
    state_.coef.release_oil_effect = s.release_oil_temperature_effect;
    state_.coef.attack_oil_rise = s.attack_oil_temperature_rise_speed;
    state_.coef.release_oil_rise = s.release_oil_temperature_rise_speed;
    // The limits are stored as relative steps, the ratio minus 1: 20 dB becomes 9, and 0 dB
    // becomes 0.
    state_.coef.max_attack_step = std::pow(10.0f, 0.05f * s.max_attack_speed_db) - 1.0f;
    state_.coef.max_release_step = std::pow(10.0f, 0.05f * s.max_release_speed_db) - 1.0f;

    const float inv_rate = 1.0f / std::max(1.0f, state_.sample_rate);
    auto time_coef = [inv_rate](float t) {
        // The exponent comes to 300 / (t x rate), so that 1 + c compounded over t milliseconds is
        // 10 to the power 0.3, about 2. For 100 ms at 48,000 Hz c is about 0.000144; shorter times
        // give larger coefficients.
        const float c = std::pow(10.0f, 50.0f / (t * 0.16666667f) * inv_rate) - 1.0f;
        return c < 0.999f ? c : 0.999f;  // a zero time (infinite power) or NaN gives 0.999
    };
    const float m1 = time_coef(b_time);
    const float m2 = time_coef(a_time);
    state_.coef.attack_coef = m1;
    state_.coef.release_coef = m2;
    // Dividing gain_index_scale by this floor gives 64 R, the index at which the static table's
    // knee ends and its gain is 1.
    state_.coef.envelope_floor = (1.0f / R) * K;
    // The cap of 0.999 in time_coef keeps 1 - m2 above zero, so this power and the release carry
    // further down stay defined.
    state_.coef.gate_smoothing = std::pow(1.0f - m2, s.release_gate_speed);
    state_.coef.gate_threshold = s.release_gate_stop;
    // The range is at least 1, so a gate level at or below the stop level does not divide by zero.
    // hand_over uses this factor to turn the distance above the threshold into an opening from 0
    // to 1.
    state_.coef.gate_range_inv = 1.0f / std::max(1.0f, q.gate_level - s.release_gate_stop);

    const float p1 = j1 * m1 * m1;
    const float p2 = j2 * m2 * m2;
    // Limits how far attack may outweigh release. One shape is divided by sc and the other
    // multiplied by it, so their product stays and the ratio falls by sc squared: 8,000 gives sc =
    // 2 and ends at 2,000. The next test bounds the opposite direction at 25 in the same way.
    if (p2 != 0.0f && p1 / p2 > 2000.0f) {
        const float sc = std::sqrt(0.0005f * p1 / p2);
        j1 /= sc;
        j2 *= sc;
    }
    if (p1 != 0.0f && p2 / p1 > 25.0f) {
        const float sc = std::sqrt(0.04f * p2 / p1);
        j2 /= sc;
        j1 *= sc;
    }
    // The gains and carries from here on use j1 and j2 as balanced above; computed earlier they
    // would not match the limited ratio.
    state_.coef.attack_gain = j1 * m1;
    state_.coef.attack_gain_inv = 1.0f / (j1 * m1);
    state_.coef.attack_carry = s.attack_decay_on != 0 ? std::pow(1.0f - m1, j1) : 0.0f;
    state_.coef.release_ratio_offset = s.exponential_release * K;
    state_.coef.release_ratio_slope = 1.0f - s.exponential_release;
    // Both inertia terms vanish at a peak mode of 1, the neutral setting. At 2 they are 0.5 and
    // -1.
    state_.coef.inertia_shrink = 1.0f - 1.0f / std::max(0.1f, s.peak_mode);
    state_.coef.inertia_expand = 1.0f - s.peak_mode;
    state_.coef.gain_index_scale = 64.0f * K;
    state_.coef.release_gain = m2 * j2;
    state_.coef.level_cap = q.limit_level * state_.agc_target_scaled;
    state_.coef.release_carry = std::pow(1.0f - m2, j2);
    state_.coef.feedback = q.feedback;
    // Entry i holds the release carry to the power i, which costs a pow per entry, so the table is
    // rebuilt only when the carry differs from the stored key. While exponential release is off
    // the key stays old, and switching it on compares it again.
    if (s.exponential_release > 0.0f && !(state_.coef.release_carry == state_.release_key)) {
        state_.release_key = state_.coef.release_carry;
        for (int32_t i = 0; i < kGainTableSize; ++i)
            state_.release_carry_table[static_cast<std::size_t>(i)] =
                std::pow(state_.coef.release_carry, static_cast<float>(i));
    }
    return true;
}

// Copies the block's sizes and borrows pointers into the window set and the pool. They belong to
// the format's objects, so the block has to be finished while those still stand; process() comes
// through here again for each block.
void GainComputerBand::take_geometry(const StreamFormat& format) {
    const int32_t size = format.size;
    const int32_t over = format.overlap;
    state_.block_length = size;
    state_.overlap_length = over;
    state_.hop_length = size - over;
    state_.large_overlap = format.large_overlap;
    state_.sample_rate = format.rate;
    state_.fft_length = (format.order >= 1 && format.order <= 12) ? (1 << format.order) : 0;
    const WindowSet* w = format.windows;
    // Windows built for another size or overlap would be too short or wrongly shaped for this
    // block, so the table of ones replaces them all at once. It holds at least kGainRun values,
    // the longest block update_parameters accepts.
    const bool built = w != nullptr && w->built_size == size && w->built_overlap == over;
    state_.crossfade_window = built ? w->synthesis_ratio : ones();
    // The level's inverse window keeps its usual floor where the block
    // rises and a floor a thousand times lower where it falls, so the level
    // at the block's end is the programme's and not a fraction of it (with
    // the usual floor the gain rose there, block after block).
    state_.level_window = built ? w->inv_window_asym : ones();
    state_.limiter_window = built ? w->inv_window : ones();
    state_.loop_window_a = built ? w->analysis : ones();
    state_.loop_window_b = built ? w->floored_window : ones();
    state_.loop_window_c = built ? w->tail_norm : ones();
    state_.scratch_pool = format.pool;
}

// Turns the knee from dB into a ratio and caps it at 4, about 12 dB: 6 dB gives roughly 2, and 20
// dB gives 4 instead of 10.
float GainComputerBand::knee_ratio(const BandDynamicsParams& q) {
    return std::min(std::pow(10.0f, 0.05f * q.knee), 4.0f);
}

// Each table here is kept with the values it was built from, so that a block with unchanged
// settings costs a few comparisons. A new input to a table has to join its key, or the table goes
// stale.
void GainComputerBand::update_tables() {
    const GainComputerSettings& s = settings_;
    const BandDynamicsParams& q = p();
    update_level_weights();

    // knee and the static curve
    const float R = knee_ratio(q);
    if (!(R == state_.knee_key) || !(q.ratio == state_.ratio_key)) {
        state_.knee_key = R;
        state_.ratio_key = q.ratio;
        build_static_gain_table(state_.static_gain_table.data(), R, q.ratio);
    }

    // limiter ramps
    const int32_t l2 = truncate_to_range(
        0.001 * static_cast<double>(state_.sample_rate) * s.limit_speed_ms, 0, kLimitRampMax);
    if (l2 != state_.limit_ramp_length) {
        state_.limit_ramp_length = l2;
        for (int32_t i = 0; i < kLimitRampFloats; ++i)
            state_.limit_ramp[static_cast<std::size_t>(i)] =
                i < l2 ? static_cast<float>(i) / static_cast<float>(l2) : 1.0f;
        // Reverses the ramp inside each group of four: entry 5 takes the value of 6. The limiter's
        // backward pass can then read a group in one go and still give its last sample, the one
        // nearest the later peak, the lowest ramp value. This holds while its offset moves in
        // steps of four.
        for (int32_t i = 0; i < kLimitRampFloats; ++i)
            state_.limit_ramp_reversed[static_cast<std::size_t>(i)] =
                state_.limit_ramp[static_cast<std::size_t>((i & ~3) + 3 - (i & 3))];
    }
}

void GainComputerBand::update_level_weights() {
    const BandDynamicsParams& q = p();
    // The combined bs1770 switch turns on both halves of the weighting, whatever the separate
    // switches say.
    const uint8_t head = (q.bs1770_head != 0 || q.bs1770 != 0) ? 1 : 0;
    const uint8_t bass = (q.bs1770_bass != 0 || q.bs1770 != 0) ? 1 : 0;
    const uint8_t peq = q.peq_on != 0 ? 1 : 0;
    const int32_t n = state_.fft_length;
    if (n < 2 || n / 2 + 1 > kLevelWeightFloats) return;
    // The equaliser's change counter matters only while the equaliser is on; edits to a disabled
    // one do not rebuild the weights.
    if (state_.sample_rate == state_.weight_rate && head == state_.weight_head &&
        bass == state_.weight_bass && peq == state_.weight_peq && n == state_.weight_length &&
        (peq == 0 || q.peq.change_counter == state_.weight_version))
        return;
    state_.weight_rate = state_.sample_rate;
    state_.weight_head = head;
    state_.weight_bass = bass;
    state_.weight_peq = peq;
    state_.weight_version = q.peq.change_counter;
    state_.weight_length = n;
    // The equaliser curve's bins are read only while it is on.
    if (peq != 0) log_curve_to_bins(q.peq, state_.sample_rate, n, state_.peq_bins.data(), 0);
    for (int32_t k = 0; k <= n / 2; ++k) {
        // At 48,000 Hz and n = 4,096, bin 100 lies at 1,171.875 Hz. With the head curve on, its
        // weight is 1.08 + 0.00045 x 171.875, about 1.157.
        const float f = (state_.sample_rate / static_cast<float>(n)) * static_cast<float>(k);
        float w = 1.0f;
        if (bass != 0) w = curve_at(kLowCurve, f);
        // From 500 Hz the high curve replaces the low one outright. Nothing is lost by that, since
        // the low curve is flat at 1 from 300 Hz on.
        if (head != 0 && f >= 500.0f) w = curve_at(kHighCurve, f);
        if (peq != 0) w *= std::pow(10.0f, 0.05f * state_.peq_bins[static_cast<std::size_t>(k)]);
        state_.level_weights[static_cast<std::size_t>(k)] = w;
    }
}

// Applies the drive to the audio in place and writes the rectified level the gain law reads. In
// the overlap the level joins this block's rise to the previous block's stored tail; after it the
// block is divided by its window through level_window. When a weighting is on, the level takes a
// way through the FFT first, while the audio itself stays unweighted.
void GainComputerBand::prepare_channel(float* input, float* level, int32_t c) {
    if (c < 0 || c >= kGainChannels || input == nullptr || level == nullptr ||
        state_.block_length <= 0)
        return;
    const BandDynamicsParams& q = p();
    const float d = q.drive;
    const auto run = static_cast<std::size_t>(c) * kGainRun;
    float* x = input + run;
    float* l = level + run;
    float* t = state_.overlap_tail.data() + run;
    const float* wc = state_.crossfade_window;
    const float* wl = state_.level_window;
    const int32_t B = state_.block_length;
    const int32_t V = state_.overlap_length;
    const bool weighted =
        q.bs1770 != 0 || q.bs1770_head != 0 || q.bs1770_bass != 0 || q.peq_on != 0;
    // The transform is chosen by the base-2 logarithm of the block, 12 for 4,096. That is exact
    // because fft_length is a power of two and has to equal the block; weights built for another
    // length rule the transform out as well.
    const RealFft* fft = state_.fft_length == B && state_.weight_length == B
                             ? transform(31 - __builtin_clz(static_cast<unsigned>(B)))
                             : nullptr;
#if defined(__SSE2__)
    const __m128 d4 = _mm_set1_ps(d);
    const __m128 sign = _mm_set1_ps(-0.0f);
    auto abs4 = [sign](__m128 v) { return _mm_andnot_ps(sign, v); };
#endif
    // The packed spectrum is written into the channel's level run and needs B + 2 floats there.
    // Where that or the transform is not available, the level is taken unweighted.
    if (!weighted || fft == nullptr || B + 2 > kGainRun) {
        int32_t i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= V; i += 4) {
            const __m128 v = _mm_mul_ps(_mm_loadu_ps(x + i), d4);
            _mm_storeu_ps(x + i, v);
            _mm_storeu_ps(l + i, abs4(_mm_add_ps(_mm_mul_ps(v, _mm_loadu_ps(wc + i)),
                                                 _mm_loadu_ps(t + B - V + i))));
        }
#endif
        for (; i < V; ++i) {
            const float v = x[i] * d;
            x[i] = v;
            l[i] = std::fabs(v * wc[i] + t[B - V + i]);
        }
#if defined(__SSE2__)
        // Stores the windowed part after the overlap for the next block. With B = 4,096 and V =
        // 1,024 it writes t[1024] to t[4095], and the next block adds t[3072] to t[4095]. The loop
        // above has to read the old tail before this one replaces it.
        for (; i + 4 <= B; i += 4) {
            const __m128 v = _mm_mul_ps(_mm_loadu_ps(x + i), d4);
            _mm_storeu_ps(x + i, v);
            _mm_storeu_ps(t + i, _mm_mul_ps(_mm_loadu_ps(wc + i), v));
            _mm_storeu_ps(l + i, abs4(_mm_mul_ps(v, _mm_loadu_ps(wl + i))));
        }
#endif
        for (; i < B; ++i) {
            const float v = x[i] * d;
            x[i] = v;
            t[i] = wc[i] * v;
            l[i] = std::fabs(v * wl[i]);
        }
        return;
    }
    // The level run serves as spectrum and as time signal: the forward transform fills it with B /
    // 2 + 1 bins, the weights are applied there, and the inverse returns to the same place. The
    // audio in x is only read here and is changed in the loops further down.
    fft->forward(x, l);
    int32_t k = 0;
#if defined(__SSE2__)
    // Four bins (eight floats) at a time: each bin's weight on both parts.
    for (; k + 4 <= B / 2 + 1; k += 4) {
        const __m128 g = _mm_mul_ps(_mm_loadu_ps(state_.level_weights.data() + k), d4);
        float* b = l + 2 * k;
        _mm_storeu_ps(b, _mm_mul_ps(_mm_loadu_ps(b), _mm_unpacklo_ps(g, g)));
        _mm_storeu_ps(b + 4, _mm_mul_ps(_mm_loadu_ps(b + 4), _mm_unpackhi_ps(g, g)));
    }
#endif
    for (; k <= B / 2; ++k) {
        const float g = state_.level_weights[static_cast<std::size_t>(k)] * d;
        l[2 * k] *= g;
        l[2 * k + 1] *= g;
    }
    fft->inverse(l, l);
    int32_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= V; i += 4) {
        _mm_storeu_ps(x + i, _mm_mul_ps(_mm_loadu_ps(x + i), d4));
        const __m128 lv = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(l + i), _mm_loadu_ps(wc + i)),
                                     _mm_loadu_ps(t + B - V + i));
        _mm_storeu_ps(l + i, _mm_mul_ps(d4, abs4(lv)));
    }
#endif
    for (; i < V; ++i) {
        x[i] = x[i] * d;
        l[i] = d * std::fabs(l[i] * wc[i] + t[B - V + i]);
    }
#if defined(__SSE2__)
    for (; i + 4 <= B; i += 4) {
        const __m128 lv = _mm_loadu_ps(l + i);
        _mm_storeu_ps(t + i, _mm_mul_ps(_mm_loadu_ps(wc + i), lv));
        _mm_storeu_ps(x + i, _mm_mul_ps(_mm_loadu_ps(x + i), d4));
        _mm_storeu_ps(l + i, _mm_mul_ps(d4, abs4(_mm_mul_ps(lv, _mm_loadu_ps(wl + i)))));
    }
#endif
    for (; i < B; ++i) {
        // The tail takes the signed, weighted level, so it has to be stored before l[i] is
        // rectified below. Stored as an absolute value, it could no longer cancel against the next
        // block's rise.
        t[i] = wc[i] * l[i];
        x[i] = x[i] * d;
        l[i] = d * std::fabs(l[i] * wl[i]);
    }
}

namespace {

// The frame of one call of the gain law on one channel of a band: the
// coefficients, the tables, the input and output runs and the state the
// call starts from (the boundary state at the start of a block, otherwise
// the resume state).
void open_law(GainLawState& state, LawFrame& f, const float* input, std::size_t ch,
              const float* release_weights, int32_t start, float release_speed) {
    const GainCoefficients& coef = state.coef;
    f.k = &coef;
    f.static_table = state.static_gain_table.data();
    f.carry_table = state.release_carry_table.data();
    f.x = input + ch * kGainRun;
    f.w = release_weights != nullptr ? release_weights : state.unit_release_weights.data();
    f.out = state.raw_run(static_cast<int32_t>(ch));
    f.scaled_release = release_speed * coef.release_gain;
    f.attack_scaled = coef.attack_coef * coef.attack_gain;
    // Start 0 means a new block, which begins from the state saved at the previous hop. A later
    // slice goes on where the last call stopped, so the slices of a block have to follow each
    // other without gaps.
    if (start == 0) {
        f.s = state.boundary_state[ch];
        // The parameters may have raised the floor since the state was saved, so the envelope is
        // lifted to it before the first sample.
        f.s.envelope = bmax(f.s.envelope, coef.envelope_floor);
    } else {
        f.s = state.resume_state[ch];
    }
}

// At the end of the block's hop the state becomes the next block's
// boundary state, with the release weight of its last sample.
void hand_over(GainLawState& state, const LawFrame& f, std::size_t ch, bool gate) {
    // The next block starts one hop later and computes the overlap again, so the state to keep is
    // the one at the hop and not at the block's end. With 4,096 samples and an overlap of 1,024
    // that is after sample 3,071.
    const int32_t n = state.hop_length;
    state.boundary_state[ch] = f.s;
    if (n == 0) return;  // saved at entry: the release weight stays as it came
    float weight = f.w[n - 1];
    if (gate)
        weight *= bmin(1.0f, bmax(0.0f, f.s.gate_level - state.coef.gate_threshold) *
                                 state.coef.gate_range_inv);
    state.loop_gain[ch] = weight;
}

// Runs `loop` over [start, end) in the ranges split at the hop and calls
// `at_hop` where a range ends on it (before the first sample for a hop of 0).
template <typename Loop, typename AtHop>
void law_ranges(int32_t start, int32_t end, int32_t n, Loop&& loop, AtHop&& at_hop) {
    // With a hop of 3,072, the range 0 to 4,096 runs as 0 to 3,072, then the handover, then the
    // rest. In slices of 2,048 the first runs whole and the second is split, so the handover still
    // happens at the same sample.
    if (n == 0 && start == 0) {
        at_hop();
        loop(start, end);
    } else if (start < n && n < end) {
        loop(start, n);
        at_hop();
        loop(n, end);
    } else {
        loop(start, end);
        if (end == n) at_hop();
    }
}

bool law_runs(const GainLawState& state, const float* input, int32_t channel) {
    return input != nullptr && channel >= 0 && channel < kGainChannels && state.hop_length >= 0 &&
           state.hop_length <= kGainRun;
}

}  // namespace

// Computes raw gains for samples start to end of one channel from the whole planar level area; the
// channel's offset is added in open_law. A block may be computed in several calls, because the
// law's state is kept in resume_state between them.
void GainComputerBand::compute_gain(const float* input, int32_t channel,
                                    const float* release_weights, int32_t start, int32_t end,
                                    float release_speed) {
    if (!law_runs(state_, input, channel)) return;
    start = std::clamp(start, 0, kGainRun);
    end = std::clamp(end, 0, kGainRun);
    const auto ch = static_cast<std::size_t>(channel);
    LawFrame f;
    open_law(state_, f, input, ch, release_weights, start, release_speed);
    const int32_t index = variant().index();
    // The variant's number selects first a slice of the law tables and then the entry inside it.
    // The loop found there has the variant's choices settled, so parameters that change the
    // variant must not change between the slices of a block.
    const LawLoop loop = law_slice(index).single[slice_entry(index)];
    const bool gate = variant().gate;
    law_ranges(
        start, end, state_.hop_length, [&](int32_t from, int32_t to) { loop(f, from, to); },
        [&] { hand_over(state_, f, ch, gate); });
    // The state after the last sample goes here even when the hop was passed on the way, so a
    // following slice continues from the real end of this one.
    state_.resume_state[ch] = f.s;
}

// Runs two bands through one loop, which demands the same variant and the same hop. Where they
// differ, or where both references name one band, the bands go through compute_gain one after the
// other. The release weights are shared, the release speeds are not.
void GainComputerBand::compute_gain_pair(GainComputerBand& a, const float* input_a,
                                         float release_speed_a, GainComputerBand& b,
                                         const float* input_b, float release_speed_b,
                                         int32_t channel, const float* release_weights,
                                         int32_t start, int32_t end) {
    const GainLawVariant va = a.variant();
    const GainLawVariant vb = b.variant();
    if (&a == &b || va.index() != vb.index() || a.state_.hop_length != b.state_.hop_length ||
        !law_runs(a.state_, input_a, channel) || !law_runs(b.state_, input_b, channel)) {
        a.compute_gain(input_a, channel, release_weights, start, end, release_speed_a);
        b.compute_gain(input_b, channel, release_weights, start, end, release_speed_b);
        return;
    }
    start = std::clamp(start, 0, kGainRun);
    end = std::clamp(end, 0, kGainRun);
    const auto ch = static_cast<std::size_t>(channel);
    LawFrame fa;
    LawFrame fb;
    open_law(a.state_, fa, input_a, ch, release_weights, start, release_speed_a);
    const int32_t index = va.index();
    open_law(b.state_, fb, input_b, ch, release_weights, start, release_speed_b);
    const LawPairLoop loop = law_slice(index).pair[slice_entry(index)];
    law_ranges(
        start, end, a.state_.hop_length, [&](int32_t from, int32_t to) { loop(fa, fb, from, to); },
        [&] {
            hand_over(a.state_, fa, ch, va.gate);
            hand_over(b.state_, fb, ch, vb.gate);
        });
    a.state_.resume_state[ch] = fa.s;
    b.state_.resume_state[ch] = fb.s;
}

// Takes three or more matching bands through the quad loop, and otherwise splits them into pairs
// and a single. Up to kLawGroup bands are served; a larger count is cut to that.
void GainComputerBand::compute_gain_group(GainComputerBand* const* bands, const float* const* inputs,
                                          const float* release_speeds, int32_t count,
                                          int32_t channel, const float* release_weights,
                                          int32_t start, int32_t end) {
    count = std::clamp(count, 0, kLawGroup);
    bool together = count >= 3;
    // A band is tested for null before it is read, and the first round has tested bands[0] before
    // later rounds compare with it. The search over the earlier entries refuses a band listed
    // twice, whose two frames would otherwise start from one state and overwrite each other's
    // result.
    for (int32_t i = 0; i < count && together; ++i)
        together = bands[i] != nullptr && law_runs(bands[i]->state_, inputs[i], channel) &&
                   bands[i]->variant().index() == bands[0]->variant().index() &&
                   bands[i]->state_.hop_length == bands[0]->state_.hop_length &&
                   std::find(bands, bands + i, bands[i]) == bands + i;
#if defined(__SSE2__)
    if (together) {
        start = std::clamp(start, 0, kGainRun);
        end = std::clamp(end, 0, kGainRun);
        const auto ch = static_cast<std::size_t>(channel);
        std::array<LawFrame, kLawGroup> frames;
        LawQuadFrames q;
        q.count = count;
        int32_t index = 0;
        for (int32_t i = 0; i < count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            open_law(bands[i]->state_, frames[k], inputs[i], ch, release_weights, start,
                     release_speeds[i]);
            // The bands were found to share one variant, so the index kept from the last of them
            // holds for the group.
            index = bands[i]->variant().index();
            q.f[k] = &frames[k];
        }
        const LawQuadLoop loop = law_slice(index).quad[slice_entry(index)];
        law_ranges(
            start, end, bands[0]->state_.hop_length,
            [&](int32_t from, int32_t to) { loop(q, from, to); },
            [&] {
                for (int32_t i = 0; i < count; ++i)
                    hand_over(bands[i]->state_, frames[static_cast<std::size_t>(i)], ch,
                              bands[i]->variant().gate);
            });
        for (int32_t i = 0; i < count; ++i)
            bands[i]->state_.resume_state[ch] = frames[static_cast<std::size_t>(i)].s;
        return;
    }
#endif
    // With three bands this makes one pair and one single call. compute_gain_pair checks for
    // itself whether its two bands match.
    int32_t i = 0;
    for (; i + 1 < count; i += 2)
        compute_gain_pair(*bands[i], inputs[i], release_speeds[i], *bands[i + 1], inputs[i + 1],
                          release_speeds[i + 1], channel, release_weights, start, end);
    if (i < count && bands[i] != nullptr)
        bands[i]->compute_gain(inputs[i], channel, release_weights, start, end, release_speeds[i]);
}

int32_t GainComputerBand::smoothing_width() const {
    const int32_t n = state_.block_length;
    // A lowpass of 0 Hz (or none) leaves the curve unsmoothed.
    const float lowpass = settings_.lowpass_frequency_hz;
    const double half =
        lowpass > 0.0f ? 0.5 * static_cast<double>(state_.sample_rate) / lowpass : 0.0;
    int32_t L = std::min(truncate_to_range(half, 0, kGainRun), n / 4);
    L = round_to_eight(L);
    // Rounding to eight can lift the width past the limit of a quarter block: for n = 16 the limit
    // 4 becomes 8, and 17 samples do not fit. Such a block is left unsmoothed.
    return L > 0 && 2 * L + 1 <= n ? L : 0;
}

namespace {
// The look-ahead minimum of length D over the n samples of curve g.
void look_ahead_minimum_of(float* g, int32_t n, int32_t D) {
    // Each sample is compared with the one D samples ahead, so a dip at sample 1,000 also appears
    // at 952 when D is 48. Working forward in place is right because g[i + D] has not been written
    // when it is read. D must not exceed n, which the callers ensure.
    if (D <= 0) return;
    int32_t i = 0;
#if defined(__SSE2__)
    // D is a multiple of eight: the four samples read ahead are not yet
    // written. min(g[i], g[i + D]) is _mm_min_ps(g[i + D], g[i]).
    if (D >= 4)
        for (; i + 4 <= n - D; i += 4)
            _mm_storeu_ps(g + i, _mm_min_ps(_mm_loadu_ps(g + i + D), _mm_loadu_ps(g + i)));
#endif
    for (; i < n - D; ++i) g[i] = std::min(g[i], g[i + D]);
    // The last D samples have nothing D ahead of them in the block and are compared with its final
    // gain instead.
    const float last = g[n - 1];
    for (i = n - D; i < n; ++i) g[i] = std::min(g[i], last);
}
}  // namespace

void GainComputerBand::look_ahead_minimum(int32_t c) {
    const int32_t n = state_.block_length;
    // One millisecond at 44,100 Hz gives 44.6, cut to 44 and rounded to 48. The multiple of eight
    // is what the four-wide loop relies on to read ahead of its writes.
    int32_t D = truncate_to_range(
        0.5 + 0.001 * static_cast<double>(state_.sample_rate) * settings_.look_ahead_ms, 0,
        kGainRun);
    D = std::min(round_to_eight(D), n);
    look_ahead_minimum_of(state_.curve_run(c), n, D);
}

// Averages the raw gains into the curve and then takes the look-ahead minimum on the averaged
// curve. The raw run is only read, so it still holds the law's output afterwards.
void GainComputerBand::smooth_gain_curve(int32_t c) {
    if (c < 0 || c >= kGainChannels || !has_settings_) return;
    const int32_t n = state_.block_length;
    if (n <= 0) return;
    const float* r = state_.raw_run(c);
    float* g = state_.curve_run(c);
    const int32_t L = smoothing_width();
    if (L > 0)
        moving_average_edges(r, g, n, L);
    else
        std::memcpy(g, r, sizeof(float) * static_cast<std::size_t>(n));
    look_ahead_minimum(c);
}

void GainComputerBand::smooth_gain_curve_pair(GainComputerBand& a, GainComputerBand& b, int32_t c) {
    const bool both = &a != &b && c >= 0 && c < kGainChannels && a.has_settings_ &&
                      b.has_settings_ && a.state_.block_length > 0 &&
                      a.state_.block_length == b.state_.block_length;
    // Only the averaging is shared. The look-ahead may differ between the bands, so it runs for
    // each of them separately after the average.
    const int32_t L = both ? a.smoothing_width() : 0;
    if (L == 0 || b.smoothing_width() != L) {
        a.smooth_gain_curve(c);
        b.smooth_gain_curve(c);
        return;
    }
    moving_average_edges_pair(a.state_.raw_run(c), a.state_.curve_run(c), b.state_.raw_run(c),
                              b.state_.curve_run(c), a.state_.block_length, L);
    a.look_ahead_minimum(c);
    b.look_ahead_minimum(c);
}

namespace {
// Links `count` channels' curves (runs of kGainRun floats) of n samples by
// the separation `sep`.
void link_curves(float* curves, int32_t count, int32_t n, float sep) {
    // Linking works on reciprocals, where a larger number means more reduction. A separation of 1
    // or more, or NaN, leaves the channels independent, and a single channel has nothing to be
    // linked with.
    if (!(sep < 1.0f) || count <= 1 || curves == nullptr) return;
    count = std::min(count, kGainChannels);
    int32_t i = 0;
#if defined(__SSE2__)
    // Four samples at a time, each with the scalar loop's operations.
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 sep4 = _mm_set1_ps(sep);
    const __m128 rest4 = _mm_set1_ps(1.0f - sep);
    for (; i + 4 <= n; i += 4) {
        __m128 a[kGainChannels];
        __m128 m = _mm_setzero_ps();
        for (int32_t k = 0; k < count; ++k) {
            a[k] =
                _mm_div_ps(one, _mm_loadu_ps(curves + static_cast<std::size_t>(k) * kGainRun + i));
            m = _mm_max_ps(a[k], m);  // max(m, a): a where m < a
        }
        // A second pass is needed because m is complete only after the last channel, and the
        // curves are overwritten here while their reciprocals are still wanted.
        for (int32_t k = 0; k < count; ++k) {
            const __m128 ak = a[k];
            const __m128 t = _mm_add_ps(_mm_mul_ps(sep4, ak), _mm_mul_ps(rest4, m));
            _mm_storeu_ps(curves + static_cast<std::size_t>(k) * kGainRun + i,
                          _mm_div_ps(one, _mm_max_ps(t, ak)));
        }
    }
#endif
    for (; i < n; ++i) {
        std::array<float, kGainChannels> a{};
        float m = 0.0f;
        for (int32_t k = 0; k < count; ++k) {
            a[static_cast<std::size_t>(k)] =
                1.0f / curves[static_cast<std::size_t>(k) * kGainRun + i];
            m = std::max(m, a[static_cast<std::size_t>(k)]);
        }
        for (int32_t k = 0; k < count; ++k) {
            const float ak = a[static_cast<std::size_t>(k)];
            // Gains of 0.5 and 1 give reciprocals 2 and 1, so m is 2. At a separation of 0.5 the
            // second channel becomes 1 / 1.5, about 0.667, and the first stays at 0.5. At 0 both
            // end at 0.5. The maximum with ak keeps rounding from raising a channel's gain.
            curves[static_cast<std::size_t>(k) * kGainRun + i] =
                1.0f / std::max(ak, sep * ak + (1.0f - sep) * m);
        }
    }
}
}  // namespace

void GainComputerBand::combine_channels(float* curves, int32_t count) {
    link_curves(curves, count, state_.block_length, p().channel_separation);
}

namespace {

// The output limiter's ramps: the forward pass rises along `rising`, the
// backward pass along `falling`, both from offset `start`; `ceiling` is the
// level no windowed group may exceed.
struct LimiterRamps {
    const float* rising = nullptr;
    const float* falling = nullptr;
    int32_t start = 0;
    float ceiling = 0.0f;
};

// The peak of each group of four windowed samples: both passes read the audio
// before the forward pass scales the group, so one computation serves both.
void limiter_group_peaks(const float* audio, const float* window, int32_t count, float* peaks) {
    // One peak is written for every four samples, so 4,096 samples need 1,024 entries. The callers
    // limit only blocks whose length is a multiple of four, since samples past the last full group
    // get no peak.
    int32_t first = 0;
#if defined(__SSE2__)
    // Four groups at a time: the products of four groups transposed so that
    // each lane takes its group's maximum in the scalar order.
    const __m128 sign = _mm_set1_ps(-0.0f);
    for (; first + 16 <= count; first += 16) {
        __m128 v[4];
        for (int32_t q = 0; q < 4; ++q)
            v[q] = _mm_andnot_ps(sign, _mm_mul_ps(_mm_loadu_ps(audio + first + 4 * q),
                                                  _mm_loadu_ps(window + first + 4 * q)));
        _MM_TRANSPOSE4_PS(v[0], v[1], v[2], v[3]);
        __m128 pk = _mm_setzero_ps();
        for (int32_t j = 0; j < 4; ++j) pk = _mm_max_ps(v[j], pk);  // max(pk, v): v where pk < v
        _mm_storeu_ps(peaks + first / 4, pk);
    }
#endif
    for (int32_t i0 = first; i0 + 4 <= count; i0 += 4) {
        float pk = 0.0f;
        for (int32_t j = 0; j < 4; ++j)
            pk = std::max(pk, std::fabs(audio[i0 + j] * window[i0 + j]));
        peaks[i0 / 4] = pk;
    }
}

#if defined(__SSE2__)
// The ramp offsets stay within the ramp tables (start is at most the longest
// ramp), so each group reads four ramp values in a row: the same values and
// operations as the scalar passes.
void limit_groups_four_wide(float* audio, float* held, const float* peaks, int32_t count,
                            const LimiterRamps& ramps) {
    const float C = ramps.ceiling;
    const __m128 one = _mm_set1_ps(1.0f);
    float g0 = 1.0f;
    int32_t d = ramps.start;
    // Walks from the block's end to its start, so the gain falls ahead of a peak in playing order.
    // With a ceiling of 1, a group peaking at 2 is held at 0.5, and the groups before it climb
    // back toward 1 along the ramp. The starting offset lies at or past the ramp's end, so the
    // walk begins at a gain of 1.
    for (int32_t i0 = count - 4; i0 >= 0; i0 -= 4) {
        const float pk = peaks[i0 / 4];
        const __m128 g4 = _mm_set1_ps(g0);
        __m128 hv =
            _mm_add_ps(g4, _mm_mul_ps(_mm_sub_ps(one, g4), _mm_loadu_ps(ramps.falling + d)));
        // The first sample of a group is the farthest from the later peak and has the group's
        // highest gain here, so testing it covers the other three.
        if (_mm_cvtss_f32(hv) * pk > C) {
            g0 = C / pk;
            d = 0;
            hv = _mm_set1_ps(g0);
        } else {
            d = std::min(d + 4, kLimitRampFloats - 4);
        }
        _mm_storeu_ps(held + i0, hv);
    }
    float g1 = 1.0f;
    int32_t e = ramps.start;
    for (int32_t i0 = 0; i0 + 4 <= count; i0 += 4) {
        const float pk = peaks[i0 / 4];
        const __m128 g4 = _mm_set1_ps(g1);
        const __m128 u =
            _mm_add_ps(g4, _mm_mul_ps(_mm_sub_ps(one, g4), _mm_loadu_ps(ramps.rising + e)));
        // In this direction the last sample has the highest gain, hence the fourth lane. On a hit
        // u is not recomputed: the backward pass has already held this group at or below C / pk,
        // and the minimum below takes that. The new g1 shapes the groups that follow.
        if (_mm_cvtss_f32(_mm_shuffle_ps(u, u, _MM_SHUFFLE(3, 3, 3, 3))) * pk > C) {
            g1 = C / pk;
            e = 0;
        } else {
            e = std::min(e + 4, kLimitRampFloats - 4);
        }
        const __m128 hv = _mm_min_ps(u, _mm_loadu_ps(held + i0));  // min(h, u): u where u < h
        _mm_storeu_ps(held + i0, hv);
        _mm_storeu_ps(audio + i0, _mm_mul_ps(_mm_loadu_ps(audio + i0), hv));
    }
}
#endif

// The backward pass writes the gain that falls toward each group over the
// peak, the forward pass the one that rises after it; the audio takes the
// lower of the two.
void limit_groups_scalar(float* audio, float* held, const float* peaks, int32_t count,
                         const LimiterRamps& ramps) {
    // The same two passes sample by sample. Ramp indices are clamped one by one, so a start offset
    // too close to the table's end for a four-wide read is still handled here.
    const float C = ramps.ceiling;
    const float* A = ramps.rising;
    const float* Bq = ramps.falling;
    float g0 = 1.0f;
    int32_t d = ramps.start;
    for (int32_t i0 = count - 4; i0 >= 0; i0 -= 4) {
        const float pk = peaks[i0 / 4];
        for (int32_t j = 0; j < 4; ++j)
            held[i0 + j] = g0 + (1.0f - g0) * Bq[std::min(d + j, kLimitRampFloats - 1)];
        if (held[i0] * pk > C) {
            g0 = C / pk;
            d = 0;
            for (int32_t j = 0; j < 4; ++j) held[i0 + j] = g0;
        } else {
            d = std::min(d + 4, kLimitRampFloats - 4);
        }
    }
    float g1 = 1.0f;
    int32_t e = ramps.start;
    for (int32_t i0 = 0; i0 + 4 <= count; i0 += 4) {
        const float pk = peaks[i0 / 4];
        std::array<float, 4> u{};
        for (int32_t j = 0; j < 4; ++j)
            u[static_cast<std::size_t>(j)] =
                g1 + (1.0f - g1) * A[std::min(e + j, kLimitRampFloats - 1)];
        if (u[3] * pk > C) {
            g1 = C / pk;
            e = 0;
        } else {
            e = std::min(e + 4, kLimitRampFloats - 4);
        }
        // The audio is scaled only now, in the second pass, because the peaks were measured on the
        // unscaled samples and both passes compare against them.
        for (int32_t j = 0; j < 4; ++j) {
            held[i0 + j] = std::min(held[i0 + j], u[static_cast<std::size_t>(j)]);
            audio[i0 + j] *= held[i0 + j];
        }
    }
}

}  // namespace

// Limits one channel's run in place and returns the limiter's gain per sample, or null when the
// audio was left untouched. A limit level of 2,000,000 or more switches it off.
float* GainComputerBand::run_output_limiter(float* audio, int32_t channel) {
    const BandDynamicsParams& q = p();
    const int32_t n = state_.block_length;
    const bool limiter = q.limit_level < 2000000.0f && state_.normalized_buffer != nullptr &&
                         (n & 3) == 0 && state_.limit_ramp_length >= 0;
    if (!limiter) return nullptr;
    // The limiter's gain overwrites the channel's level run, which saves a buffer. The gain law
    // has to be done with that channel's level before this point.
    float* held = state_.normalized_buffer + static_cast<std::size_t>(channel) * kGainRun;
    LimiterRamps ramps;
    ramps.ceiling = q.output_level * q.limit_level * state_.agc_target_scaled;
    ramps.rising = state_.limit_ramp.data();
    ramps.falling = state_.limit_ramp_reversed.data();
    // Rounds the ramp length up to a multiple of eight, 97 to 104. That offset is at or past the
    // ramp's end, where the table is 1.
    ramps.start = (state_.limit_ramp_length + 7) & ~7;
    std::array<float, kGainRun / 4> peaks;
    limiter_group_peaks(audio, state_.limiter_window, n, peaks.data());
#if defined(__SSE2__)
    if (ramps.start <= kLimitRampFloats - 4) {
        limit_groups_four_wide(audio, held, peaks.data(), n, ramps);
        return held;
    }
#endif
    limit_groups_scalar(audio, held, peaks.data(), n, ramps);
    return held;
}

namespace {
// The smallest curve gain, and with a limiter the smallest curve x limiter
// gain, over the block without the outer halves of its overlap.
void centre_minima(const float* g, const float* h, int32_t n, int32_t overlap, float& min_g,
                   float& min_t) {
    // With 4,096 samples and an overlap of 1,024 the range is 512 to 3,583. The outer halves are
    // left out because the neighbouring blocks dominate there. An overlap of the whole block
    // leaves the range empty and the minima as the caller set them.
    const int32_t lo = overlap / 2;
    const int32_t hi = n - overlap / 2;
    if (h != nullptr) {
        for (int32_t i = lo; i < hi; ++i) {
            min_g = std::min(min_g, g[i]);
            min_t = std::min(min_t, g[i] * h[i]);
        }
    } else {
        for (int32_t i = lo; i < hi; ++i) min_g = std::min(min_g, g[i]);
    }
}
}  // namespace

// Stores the block's two minima afresh but only lowers the held one. The held value follows
// loop_gain, the release weight left by hand_over, and goes up again on a reset or a restart
// request from the meter.
void GainComputerBand::record_channel_minima(const float* curve, const float* limiter_gain,
                                             int32_t channel) {
    const auto ch = static_cast<std::size_t>(channel);
    const int32_t n = state_.block_length;
    // statistics over the centre of the block
    float min_g = 1.0f;
    float min_t = 1.0f;
    centre_minima(curve, limiter_gain, n, state_.overlap_length, min_g, min_t);
    state_.min_compressor_gain[ch] = min_g;
    state_.min_total_gain[ch] = min_t;
    state_.held_min_gain[ch] =
        std::min(state_.held_min_gain[ch], state_.loop_gain[ch]);
}

// One gain, the middle of the curve, stands for the whole block, so the histogram counts blocks
// and not samples.
void GainComputerBand::record_histogram(const float* curve, int32_t channel, bool mono) {
    const int32_t n = state_.block_length;
    count_middle_gain(n > 0 ? curve[n / 2] : 1.0f, channel, mono);
}

void GainComputerBand::count_middle_gain(float mid, int32_t channel, bool mono) {
    const auto ch = static_cast<std::size_t>(channel);
    // A linear congruential step supplies a random amount from 0 to just under 1 that is added
    // before truncation, so fractions survive on average. A gain of 0.503 scales to 64.384 and
    // lands in class 65 in about 38 of 100 blocks, otherwise in 64. A gain of 1 scales to 128 and
    // is held in class 127.
    state_.histogram_rng = state_.histogram_rng * 214013u + 2531011u;
    const float r = static_cast<float>((state_.histogram_rng >> 16) & 0x7FFF);
    const int32_t bin = truncate_to_range(128.0f * mid + r / 32768.0f, 0, 127);
    ++state_.gain_histogram[ch][static_cast<std::size_t>(bin)];
    ++state_.histogram_total[ch];
    // A mono block fills the next channel's statistics as well, so both meter channels agree. The
    // minima are copied as they stand, so they have to be recorded before the histogram.
    if (mono && channel + 1 < kGainChannels) {
        ++state_.gain_histogram[ch + 1][static_cast<std::size_t>(bin)];
        ++state_.histogram_total[ch + 1];
        state_.min_compressor_gain[ch + 1] = state_.min_compressor_gain[ch];
        state_.min_total_gain[ch + 1] = state_.min_total_gain[ch];
    }
}

// Fills the raw run from outside in place of the gain law. The caller's array has to hold as many
// floats as count says, up to kGainRun.
void GainComputerBand::seed_raw_gains(int32_t c, const float* gains, int32_t count) {
    if (c < 0 || c >= kGainChannels) return;
    std::copy(gains, gains + std::clamp(count, 0, kGainRun), state_.raw_run(c));
}

void GainComputerBand::seed_statistics(int32_t c, float held_min_gain, int32_t gain_class,
                                       uint64_t count) {
    if (c < 0 || c >= kGainChannels || gain_class < 0 || gain_class >= 128) return;
    const auto ch = static_cast<std::size_t>(c);
    state_.held_min_gain[ch] = held_min_gain;
    // Class and total grow by the same count; the median is taken from both together and would
    // shift if they drifted apart.
    state_.gain_histogram[ch][static_cast<std::size_t>(gain_class)] += count;
    state_.histogram_total[ch] += count;
}

// Links the smoothed curves only. A channel switched to its held run by coupled_curve is not
// changed by this.
void GainComputerBand::link_channel_curves(int32_t count) {
    combine_channels(state_.gain_curve.data(), count);
}

// Asking for the run also switches the channel to it, so the caller has to fill it before the gain
// is applied. The switch holds until the next update_parameters.
float* GainComputerBand::coupled_curve(int32_t c) {
    state_.use_held_curve[static_cast<std::size_t>(c)] = 1;
    return state_.held_run(c);
}

float* GainComputerBand::applied_curve(int32_t c) {
    return state_.use_held_curve[static_cast<std::size_t>(c)] != 0 ? state_.held_run(c)
                                                                   : state_.curve_run(c);
}

// Two halves that can also be called apart. The first touches the channel's own runs and minima;
// the second writes the total gain and the random state, which the channels share, so it must not
// run for two channels at once.
void GainComputerBand::apply_gain(float* audio, int32_t channel, bool mono) {
    if (audio == nullptr || channel < 0 || channel >= kGainChannels || !has_settings_) return;
    apply_channel_gain(audio, channel);
    record_channel_gain(channel, mono);
}

// Multiplies curve by gain first and by the audio second, in the vector steps and in the
// remainder. The AVX2 form keeps that order, so the form chosen does not change the samples.
void scale_by_curve_portable(const float* g, float k, float* x, int32_t n) {
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128 k4 = _mm_set1_ps(k);
    for (; i + 4 <= n; i += 4)
        _mm_storeu_ps(x + i, _mm_mul_ps(_mm_mul_ps(_mm_loadu_ps(g + i), k4), _mm_loadu_ps(x + i)));
#endif
    for (; i < n; ++i) x[i] = g[i] * k * x[i];
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void scale_by_curve_avx2(const float* g, float k, float* x,
                                                         int32_t n) {
    const __m256 k8 = _mm256_set1_ps(k);
    int32_t i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_ps(
            x + i, _mm256_mul_ps(_mm256_mul_ps(_mm256_loadu_ps(g + i), k8), _mm256_loadu_ps(x + i)));
    // Clears the upper register halves before the portable form takes the remaining samples, up to
    // seven.
    _mm256_zeroupper();
    scale_by_curve_portable(g + i, k, x + i, n - i);
}
#else
void scale_by_curve_avx2(const float* g, float k, float* x, int32_t n) {
    scale_by_curve_portable(g, k, x, n);
}
#endif

void scale_by_curve(const float* g, float k, float* x, int32_t n) {
    if (cpu_has_avx2())
        scale_by_curve_avx2(g, k, x, n);
    else
        scale_by_curve_portable(g, k, x, n);
}

void GainComputerBand::apply_channel_gain(float* audio, int32_t channel) {
    if (audio == nullptr || channel < 0 || channel >= kGainChannels || !has_settings_) return;
    const BandDynamicsParams& q = p();
    const auto ch = static_cast<std::size_t>(channel);
    // The gain brings back the density as level, reduced by the makeup, and sets the output level.
    // The drive is missing here because prepare_channel has already put it into the audio.
    const float k = settings_.density_drive * q.density * q.output_level * state_.makeup_gain;
    const float* g =
        state_.use_held_curve[ch] != 0 ? state_.held_run(channel) : state_.curve_run(channel);
    float* x = audio + ch * kGainRun;
    const int32_t n = state_.block_length;
    scale_by_curve(g, k, x, n);
    // The limiter has to follow the curve, since its ceiling applies to the finished output. Its
    // return value decides whether the total minimum includes a limiter gain.
    record_channel_minima(g, run_output_limiter(x, channel), channel);
}

void GainComputerBand::record_channel_gain(int32_t channel, bool mono) {
    if (channel < 0 || channel >= kGainChannels || !has_settings_) return;
    const BandDynamicsParams& q = p();
    const auto ch = static_cast<std::size_t>(channel);
    const float k = settings_.density_drive * q.density * q.output_level * state_.makeup_gain;
    // The reported total includes the drive, unlike k, because it describes the way from the
    // band's original input to its output.
    state_.total_gain = q.drive * k;
    record_histogram(
        state_.use_held_curve[ch] != 0 ? state_.held_run(channel) : state_.curve_run(channel),
        channel, mono);
}

// Gathers what the output stage needs, so that it can run without the band. The ramps and the
// limiter window are pointers into the band and its window set, so neither may be rebuilt while a
// plan is in use. The plan is useful once update_parameters has set the block, and its loop gains
// once the law has passed the hop.
GainOutputPlan GainComputerBand::output_plan() const {
    const BandDynamicsParams& q = p();
    GainOutputPlan r;
    r.block_length = state_.block_length;
    r.overlap_length = state_.overlap_length;
    r.gain = settings_.density_drive * q.density * q.output_level * state_.makeup_gain;
    r.total_gain = q.drive * r.gain;
    r.separation = q.channel_separation;
    r.smoothed = has_settings_ && state_.block_length > 0;
    r.smoothing_width = smoothing_width();
    const int32_t D = truncate_to_range(
        0.5 + 0.001 * static_cast<double>(state_.sample_rate) * settings_.look_ahead_ms, 0,
        kGainRun);
    r.look_ahead = std::min(round_to_eight(D), state_.block_length);
    // Unlike run_output_limiter this asks for no level buffer, because the planned output stage
    // writes the limiter gain to an area its caller passes in.
    r.limiter =
        q.limit_level < 2000000.0f && (r.block_length & 3) == 0 && state_.limit_ramp_length >= 0;
    r.ceiling = q.output_level * q.limit_level * state_.agc_target_scaled;
    r.ramp_start = (state_.limit_ramp_length + 7) & ~7;
    r.rising = state_.limit_ramp.data();
    r.falling = state_.limit_ramp_reversed.data();
    r.limiter_window = state_.limiter_window;
    r.loop_gain = state_.loop_gain;
    return r;
}

// Does the work of smooth_gain_curve from the plan and the two given runs. raw and curve must not
// overlap, as the average still reads raw samples whose place in the curve has been written.
void GainComputerBand::smooth_planned_curve(const GainOutputPlan& plan, const float* raw,
                                            float* curve) {
    if (!plan.smoothed) return;
    const int32_t n = plan.block_length;
    if (plan.smoothing_width > 0)
        moving_average_edges(raw, curve, n, plan.smoothing_width);
    else
        std::memcpy(curve, raw, sizeof(float) * static_cast<std::size_t>(n));
    look_ahead_minimum_of(curve, n, plan.look_ahead);
}

void GainComputerBand::smooth_planned_curve_pair(const GainOutputPlan& a, const float* raw_a,
                                                 float* curve_a, const GainOutputPlan& b,
                                                 const float* raw_b, float* curve_b) {
    const bool both = a.smoothed && b.smoothed && a.block_length == b.block_length;
    // A width of 0 in either plan sends both bands through the single form, which copies the raw
    // gains instead of averaging them.
    const int32_t L = both ? a.smoothing_width : 0;
    if (L == 0 || b.smoothing_width != L) {
        smooth_planned_curve(a, raw_a, curve_a);
        smooth_planned_curve(b, raw_b, curve_b);
        return;
    }
    moving_average_edges_pair(raw_a, curve_a, raw_b, curve_b, a.block_length, L);
    look_ahead_minimum_of(curve_a, a.block_length, a.look_ahead);
    look_ahead_minimum_of(curve_b, b.block_length, b.look_ahead);
}

void GainComputerBand::link_planned_curves(const GainOutputPlan& plan, float* curves,
                                           int32_t count) {
    link_curves(curves, count, plan.block_length, plan.separation);
}

// Here curve, audio and limiter_gain point at one channel's own run, with no channel offset added.
// Without a limiter_gain area the audio is scaled but not limited. Nothing is recorded in a band:
// the results are returned, and record_planned_minima and record_planned_histogram enter them
// later.
GainOutputStats GainComputerBand::apply_planned_gain(const GainOutputPlan& plan, const float* curve,
                                                     float* audio, float* limiter_gain) {
    // The curve and the gain, then the output limiter, as apply_channel_gain.
    const float* g = curve;
    float* x = audio;
    const int32_t n = plan.block_length;
    const float k = plan.gain;
    scale_by_curve(g, k, x, n);
    const float* h = nullptr;
    if (plan.limiter && limiter_gain != nullptr) {
        LimiterRamps ramps;
        ramps.ceiling = plan.ceiling;
        ramps.rising = plan.rising;
        ramps.falling = plan.falling;
        ramps.start = plan.ramp_start;
        std::array<float, kGainRun / 4> peaks;
        limiter_group_peaks(x, plan.limiter_window, n, peaks.data());
#if defined(__SSE2__)
        if (ramps.start <= kLimitRampFloats - 4)
            limit_groups_four_wide(x, limiter_gain, peaks.data(), n, ramps);
        else
#endif
            limit_groups_scalar(x, limiter_gain, peaks.data(), n, ramps);
        h = limiter_gain;
    }
    // The minima over the centre of the block, as record_channel_minima.
    GainOutputStats r;
    float min_g = 1.0f;
    float min_t = 1.0f;
    centre_minima(g, h, n, plan.overlap_length, min_g, min_t);
    r.min_gain = min_g;
    r.min_total_gain = min_t;
    r.middle_gain = n > 0 ? curve[n / 2] : 1.0f;
    return r;
}

// Enters results computed from a plan into the band. For a mono block it has to come before
// record_planned_histogram, which copies these minima to the second channel.
void GainComputerBand::record_planned_minima(const GainOutputPlan& plan,
                                             const GainOutputStats& stats, int32_t channel) {
    if (channel < 0 || channel >= kGainChannels || !has_settings_) return;
    const auto ch = static_cast<std::size_t>(channel);
    state_.min_compressor_gain[ch] = stats.min_gain;
    state_.min_total_gain[ch] = stats.min_total_gain;
    state_.held_min_gain[ch] = std::min(state_.held_min_gain[ch], plan.loop_gain[ch]);
}

void GainComputerBand::record_planned_histogram(const GainOutputPlan& plan,
                                                const GainOutputStats& stats, int32_t channel,
                                                bool mono) {
    if (channel < 0 || channel >= kGainChannels || !has_settings_) return;
    state_.total_gain = plan.total_gain;
    // The random state moves one step per call, so the order in which channels and blocks are
    // recorded decides which class a gain between two classes falls into.
    count_middle_gain(stats.middle_gain, channel, mono);
}

void GainComputerBand::release_buffers() {
    release_block_buffers();
    publish_meters();
}

void GainComputerBand::release_block_buffers() {
    // Areas lent to update_parameters stay with their owner; only claimed ones go back to the
    // pool. Clearing the pointers and the flag makes a second call do nothing and leaves
    // run_output_limiter without an area to write to.
    if (state_.scratch_pool != nullptr && claimed_) {
        if (state_.input_buffer != nullptr)
            release_ss_forward(*state_.scratch_pool, state_.input_buffer);
        if (state_.normalized_buffer != nullptr)
            release_ss_forward(*state_.scratch_pool, state_.normalized_buffer);
    }
    state_.input_buffer = nullptr;
    state_.normalized_buffer = nullptr;
    claimed_ = false;
}

// Counting the histogram is the costly part, so its result is reused. After a clear the first
// eight calls return 0, since the countdown starts at 0 and the ninth call is the first to count.
float GainComputerBand::median_gain(int32_t c) {
    if (c < 0 || c >= kGainChannels) return 0.0f;
    const auto ch = static_cast<std::size_t>(c);
    // The cached median serves eight calls; the ninth (and every ninth
    // after it) counts the histogram again.
    if (++state_.median_countdown[ch] <= 8) return state_.cached_median[ch];
    state_.median_countdown[ch] = 0;
    state_.cached_median[ch] =
        histogram_median_of(state_.gain_histogram[ch].data(), state_.histogram_total[ch].get());
    return state_.cached_median[ch];
}

void GainComputerBand::process(const DynamicsCall& call) {
    const StageBlock& blk = call.block;
    if (blk.format == nullptr || call.signal == nullptr || !has_settings_) return;
    // The AGC target has to be in place before update_parameters, which multiplies it into the
    // threshold and the level cap.
    if (call.sets_agc_target) {
        state_.agc_target = call.target;
        state_.agc_target_scaled = call.target_scale;
    }
    if (!update_parameters(*blk.format)) return;
    const int32_t count = std::clamp(blk.channels, 1, kGainChannels);
    uint8_t local = 0;
    uint8_t& toggle = call.toggle != nullptr ? *call.toggle : local;
    // Walks the channels upwards or downwards and flips the direction afterwards. Three passes per
    // block leave the caller's byte flipped, so the next block starts the other way round. With
    // two channels the passes run 0 1, then 1 0, then 0 1. Without a caller's byte each block
    // starts upwards.
    auto each = [&](auto&& fn) {
        if (toggle == 0)
            for (int32_t c = 0; c < count; ++c) fn(c);
        else
            for (int32_t c = count - 1; c >= 0; --c) fn(c);
        toggle = toggle == 0 ? 1 : 0;
    };
    each([&](int32_t c) { prepare_channel(call.signal, state_.normalized_buffer, c); });
    each([&](int32_t c) {
        compute_gain(state_.normalized_buffer, c, nullptr, 0, state_.block_length, 1.0f);
        smooth_gain_curve(c);
    });
    // Stands outside the passes because it needs the finished curves of all the channels, and the
    // gain may be applied only after it.
    link_channel_curves(count);
    each([&](int32_t c) { apply_gain(call.signal, c, count == 1); });
    release_buffers();
}

void GainComputerBand::publish_meters() {
    // The request is taken once, before the loop, so that one request restarts the hold of every
    // channel in it.
    const bool restart = meter.restart_hold.take();
    for (int c = 0; c < BandMeter::kChannels && c < kGainChannels; ++c) {
        const auto i = static_cast<std::size_t>(c);
        meter.first[i].set(state_.min_compressor_gain[i]);
        meter.second[i].set(state_.min_total_gain[i]);
        // The hold is published before a restart raises it, so the value shown still covers the
        // blocks up to this one.
        meter.hold[i].set(state_.held_min_gain[i]);
        // The block statistics start the channel's minimum-gain hold again
        // from 1.0 after each reading of it (through this request, so that
        // only the chain thread writes it): a hold covers the blocks since
        // the display last read it. Otherwise only a reset raises it.
        if (restart) state_.held_min_gain[i] = 1.0f;
    }
    meter.published();
}

}  // namespace vantrel
