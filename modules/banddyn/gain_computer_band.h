#pragma once
// The gain computer band: a compressor that computes one gain per sample.
//
// Per block it turns each channel into a rectified level signal (the
// detector input, cross-faded across the overlap with the block before),
// runs the per-sample gain law over it, smooths the gain curve (a centred
// moving average and a look-ahead minimum), links the channels' curves by
// the channel separation, multiplies the audio by the curve and a total
// gain, holds peaks under a ceiling with a look-ahead limiter and keeps
// statistics (minimum gains, a gain histogram).
//
// It runs standalone (the stages "AG-C2" and "ICN2") and as the gain band of
// a band container, which calls the per-block operations one by one: the
// parameter update on its own thread, the channel preparation in its split
// job, the gain law with the smoothing in its band job (one channel per
// thread), the linking and the output stage on its own thread again.
//
// The gain law. With E the envelope, V its velocity, G the static gain
// and H the held gain of a channel, each sample x of the detector input:
//   e = 1 / E; the detector input y is x, G x or (1 - b + b G) x by the
//   feedback b; the error d = y - E moves the velocity (V := d + the share
//   of V carried over); the velocity, within the attack and release speed
//   limits (each widened by its "oil temperature"), moves the envelope
//   (never below the threshold over the knee); G is the static curve read at
//   threshold / E; H follows G inside the hysteresis window; the gain is
//   min(1, H x window). Eight settings tests pick the law's optional terms
//   once per call; each combination is its own loop (one template).
//
// Blocks overlap: the next block starts `hop` samples later, so the state
// the next block starts from is the state after sample hop - 1 (the
// boundary state), while the gain is computed to the end of the block for
// the look-ahead. A caller may run a block in several consecutive ranges
// (the container's 64-sample steps): the running state passes from one
// call to the next through the resume state.
//
// Glossary: threshold level K (`table_scale` / 64), knee ratio R, release
// weight w (the caller's per-sample factor of the release, 1 without one),
// release speed s (the call's factor of the release step), gate factor q.

#include <array>
#include <cstdint>

#include "settings/band_settings.h"
#include "engine/chain_module.h"
#include "engine/module_meter.h"
#include "engine/stage_call.h"
#include "modules/banddyn/gain_law_records.h"
#include "platform/zeroed_buffer.h"

namespace vantrel {

struct DynamicsCall;
class ScratchPool;

inline constexpr int32_t kGainRun = 4608;  // floats per channel run
inline constexpr int32_t kGainChannels = 8;
inline constexpr int32_t kLawGroup = 4;  // bands of one law run side by side
inline constexpr int32_t kGainTableSize = 258;
inline constexpr int32_t kLimitRampFloats = 6560;
inline constexpr int32_t kLimitRampMax = 1920;
inline constexpr int32_t kLevelWeightFloats = 2336;

// What a block's output stage needs of its band (the gain, the limiter and
// the gain-law state the held minimum takes), taken in block order once the
// gain law of the block has run, so that the stage can run on the block's
// own copy of the curves while the band takes a later block.
struct GainOutputPlan {
    int32_t block_length = 0;
    int32_t overlap_length = 0;
    float gain = 1.0f;        // density drive x density x output level x makeup gain
    float total_gain = 1.0f;  // drive x gain
    float separation = 1.0f;  // the channel separation the curves are linked by
    // The smoothing of the raw gains: whether it runs (a band without
    // settings keeps its curve), the moving average's half width (0: none)
    // and the look-ahead minimum's length.
    bool smoothed = false;
    int32_t smoothing_width = 0;
    int32_t look_ahead = 0;
    bool limiter = false;
    float ceiling = 0.0f;
    int32_t ramp_start = 0;
    const float* rising = nullptr;  // the band's limiter ramps (rebuilt only by a set-up)
    const float* falling = nullptr;
    const float* limiter_window = nullptr;
    std::array<float, kGainChannels> loop_gain{};
};

// One channel's statistics of a planned output stage, recorded in block
// order: the lowest compressor and total gains over the block's centre and
// the gain at the block's middle (the histogram's sample).
struct GainOutputStats {
    float min_gain = 1.0f;
    float min_total_gain = 1.0f;
    float middle_gain = 1.0f;
};

// The working state of a band: the block geometry and coefficients the
// parameter update derives, the gain law's running states, the gain minima,
// the tables with the keys they were built from, the statistics and the
// per-channel runs. The band holds it privately and hands it to its steps.
// Each channel's seven state values are one record (GainChannelState), kept
// whole as the boundary and the resume state, rather than as seven arrays
// in the order of their first use: a state is saved and restored at once,
// and no file or peer reads the band's memory layout.
struct GainLawState {
    // block geometry
    int32_t hop_length = 0;
    int32_t block_length = 0;
    int32_t overlap_length = 0;
    int32_t fft_length = 0;
    // The stream's large-overlap flag (the overlap above half the block), as
    // the block's format gives it; no step of the band branches on it.
    uint8_t large_overlap = 0;
    float sample_rate = 0.0f;
    GainCoefficients coef;
    float makeup_gain = 1.0f;
    float total_gain = 1.0f;
    float agc_target = 1.0f;         // the AGC's target (AG-C2 only), sample units
    float agc_target_scaled = 1.0f;  // the same / 32768
    // The shape factors of the last block (the parameter update also writes
    // them back into the record the band was built on).
    float attack_shape_factor = 1.0f;
    float release_shape_factor = 1.0f;

    std::array<GainChannelState, kGainChannels> boundary_state{};
    // Per channel, the gain the loop leaves at the end of the block's hop:
    // the release weight of the hop's last sample (times the release gate's
    // share when the gate runs); the held minimum follows it.
    std::array<float, kGainChannels> loop_gain{};
    std::array<GainChannelState, kGainChannels> resume_state{};
    std::array<float, kGainChannels> min_compressor_gain{};
    std::array<float, kGainChannels> min_total_gain{};
    std::array<float, kGainChannels> held_min_gain{};
    // per channel: the output stage applies the curve the owner wrote
    std::array<uint8_t, kGainChannels> use_held_curve{};

    // The six tables of the stream's window set the band takes every block
    // (all ones while the set is not built for the block's geometry): the
    // level input's inverse window, the analysis window, the limiter's tail
    // window, the floored window, the tail normaliser and the
    // cross-fade window. The band's steps read only the level, limiter and
    // cross-fade windows; the three loop windows are taken with them.
    const float* level_window = nullptr;
    const float* loop_window_a = nullptr;  // analysis
    const float* limiter_window = nullptr;
    const float* loop_window_b = nullptr;  // floored_window
    const float* loop_window_c = nullptr;  // tail_norm
    const float* crossfade_window = nullptr;
    ScratchPool* scratch_pool = nullptr;
    float* input_buffer = nullptr;       // "input_"
    float* normalized_buffer = nullptr;  // "normalized_"

    std::array<float, kGainTableSize> static_gain_table{};
    std::array<float, kGainTableSize> release_carry_table{};
    float knee_key = -1.0f;
    float ratio_key = -1.0f;
    float release_key = -1.0f;
    std::array<float, kLimitRampFloats> limit_ramp{};
    std::array<float, kLimitRampFloats> limit_ramp_reversed{};
    int32_t limit_ramp_length = -1;

    // level weighting and its keys
    std::array<float, kLevelWeightFloats> peq_bins{};
    std::array<float, kLevelWeightFloats> level_weights{};
    uint8_t weight_head = 0;
    uint8_t weight_bass = 0;
    uint8_t weight_peq = 0;
    int32_t weight_version = -1;
    float weight_rate = -1.0f;
    int32_t weight_length = -1;

    // Added to on the chain threads, read by the block statistics.
    std::array<std::array<SharedCount, 128>, kGainChannels> gain_histogram{};
    std::array<SharedCount, kGainChannels> histogram_total{};
    std::array<int32_t, kGainChannels> median_countdown{};
    std::array<float, kGainChannels> cached_median{};
    uint32_t histogram_rng = 0;

    // per-channel runs
    ZeroedStorage<float, kGainChannels * kGainRun> raw_gain;
    ZeroedStorage<float, kGainChannels * kGainRun> gain_curve;
    ZeroedStorage<float, kGainChannels * kGainRun> held_gain_curve;
    ZeroedStorage<float, kGainChannels * kGainRun> overlap_tail;
    std::array<float, kGainRun> unit_release_weights{};

    float* raw_run(int32_t c) { return raw_gain.data() + static_cast<std::size_t>(c) * kGainRun; }
    float* curve_run(int32_t c) {
        return gain_curve.data() + static_cast<std::size_t>(c) * kGainRun;
    }
    float* held_run(int32_t c) {
        return held_gain_curve.data() + static_cast<std::size_t>(c) * kGainRun;
    }
    const float* raw_run(int32_t c) const {
        return raw_gain.data() + static_cast<std::size_t>(c) * kGainRun;
    }
    const float* held_run(int32_t c) const {
        return held_gain_curve.data() + static_cast<std::size_t>(c) * kGainRun;
    }
};

class GainComputerBand : public ChainModule, public GainMedianSource {
public:
    // Takes copies of the settings record (none: the band processes nothing
    // until a set-up step hands it one) and of the compressor parameters the
    // record's first word refers to, those the band shares with its section
    // (defaults while it refers to none, see BandParamsLink). The band keeps
    // `band_settings` for its life (it must outlive the band): every
    // parameter update writes the block's shape factors back into it.
    explicit GainComputerBand(const GainComputerSettings* band_settings);

    // The set-up step (outside the processing threads, no block in the
    // band): copies of the band's settings and of the compressor parameters
    // they refer to and, with the stream's `format`, the tables they and the
    // rate give (the static curve, the limiter ramps, the level weighting),
    // so that the blocks find them built. Blocks run with the copies the
    // latest set-up took; a record rewritten afterwards changes nothing
    // until the next set-up.
    void prepare(const GainComputerSettings& band_settings, const StreamFormat* format = nullptr);
    const GainComputerSettings& settings() const { return settings_; }
    const BandDynamicsParams& parameters() const { return params_; }

    // The standalone stage: one block in place. A call of the post-AGC
    // stage (`sets_agc_target`) first takes its target, 0 included.
    void process(const DynamicsCall& call);
    // The total gain of the last block (drive x density x output level x makeup).
    float output_gain() const { return state_.total_gain; }

    // Back to the initial states and statistics; keeps tables and tails.
    void reset() override;
    void clear_channel_states();

    // Per-block operations (a container calls them one by one).
    // Block geometry, windows, the two scratch buffers, coefficients and
    // tables. False when the band cannot run this block (a geometry it
    // cannot hold); nothing is then claimed. An owner that lends the band its
    // input and level areas (8 runs of kGainRun floats each) passes them; the
    // band then claims nothing from the pool.
    bool update_parameters(const StreamFormat& format, float* input_area = nullptr,
                           float* level_area = nullptr);
    // Scales the channel's run of `input` by the drive and writes its level
    // into the channel's run of `level`.
    void prepare_channel(float* input, float* level, int32_t channel);
    // The gain law over [start, end) of one channel.
    void compute_gain(const float* input, int32_t channel, const float* release_weights,
                      int32_t start, int32_t end, float release_speed);
    // The gain law of two bands over the same range of one channel, run side
    // by side where both bands use the same law (the same results as two
    // calls of compute_gain, in less time).
    static void compute_gain_pair(GainComputerBand& a, const float* input_a, float release_speed_a,
                                  GainComputerBand& b, const float* input_b, float release_speed_b,
                                  int32_t channel, const float* release_weights, int32_t start,
                                  int32_t end);
    // The gain law of up to kLawGroup bands over the same range of one
    // channel: three or four bands of one law run four at a time, others in
    // pairs (the same results as a call of compute_gain per band).
    static void compute_gain_group(GainComputerBand* const* bands, const float* const* inputs,
                                   const float* release_speeds, int32_t count, int32_t channel,
                                   const float* release_weights, int32_t start, int32_t end);
    void smooth_gain_curve(int32_t channel);
    // The smoothing of two bands' curves of one channel, their moving averages
    // side by side where both have the same width (the results of two calls
    // of smooth_gain_curve).
    static void smooth_gain_curve_pair(GainComputerBand& a, GainComputerBand& b, int32_t channel);
    // Links the channels' curves (runs of kGainRun floats) by the separation.
    void combine_channels(float* curves, int32_t count);
    void apply_gain(float* audio, int32_t channel, bool mono);
    // apply_gain in two steps, for callers that run the channels side by
    // side: the curve, the output limiter and the gain minima on the
    // channel's run of `audio` (touches only that channel's state), then, one
    // channel after the other in channel order, the band's output gain and
    // the channel's histogram (whose dither runs through the channels).
    void apply_channel_gain(float* audio, int32_t channel);
    void record_channel_gain(int32_t channel, bool mono);
    // The output stage in three steps for an owner that runs it on its own
    // copies of the block's curves after the band has moved on: the plan of
    // the block (in block order, after the gain law), then, on the block's
    // copies and touching nothing of the band, the channels' curves linked
    // and each channel's curve, limiter and statistics, and last, in block
    // order and channel order, the statistics into the band's minima and
    // histograms. The results equal apply_channel_gain's and
    // record_channel_gain's.
    GainOutputPlan output_plan() const;
    // The smoothing of a channel's raw gains `raw` into `curve` as
    // smooth_gain_curve, and of two bands' side by side as
    // smooth_gain_curve_pair (the same results).
    static void smooth_planned_curve(const GainOutputPlan& plan, const float* raw, float* curve);
    static void smooth_planned_curve_pair(const GainOutputPlan& a, const float* raw_a,
                                          float* curve_a, const GainOutputPlan& b,
                                          const float* raw_b, float* curve_b);
    static void link_planned_curves(const GainOutputPlan& plan, float* curves, int32_t count);
    static GainOutputStats apply_planned_gain(const GainOutputPlan& plan, const float* curve,
                                              float* audio, float* limiter_gain);
    void record_planned_minima(const GainOutputPlan& plan, const GainOutputStats& stats,
                               int32_t channel);
    void record_planned_histogram(const GainOutputPlan& plan, const GainOutputStats& stats,
                                  int32_t channel, bool mono);
    // release_buffers without publishing the meters (the owner publishes
    // them once it has recorded the block's statistics).
    void release_block_buffers();
    void release_buffers();
    // The median class of the channel's gain histogram / 128, recomputed on
    // every ninth call (the block statistics call it once per display tick;
    // only they and clear_channel_states touch its count and cache).
    float median_gain(int32_t channel) override;

    // The gain law's variant for the band's settings.
    GainLawVariant variant() const;

    // What the owner reads of the band's working state: the coefficients
    // of the last parameter update, the channel's gain-law state at the
    // block's boundary (where the next block starts) and where the last
    // range of the law ended, the smoothed curve of a channel, and the input
    // and level areas of the block (null outside a block).
    const GainCoefficients& coefficients() const { return state_.coef; }
    const GainChannelState& boundary_state(int32_t c) const {
        return state_.boundary_state[static_cast<std::size_t>(c)];
    }
    const GainChannelState& resume_state(int32_t c) const {
        return state_.resume_state[static_cast<std::size_t>(c)];
    }
    const float* smoothed_curve(int32_t c) const {
        return state_.gain_curve.data() + static_cast<std::size_t>(c) * kGainRun;
    }
    float* input_area() const { return state_.input_buffer; }
    float* level_area() const { return state_.normalized_buffer; }
    // The whole working state, for tests that check it.
    const GainLawState& state() const { return state_; }
    // Writes `count` raw gains (from the run's start) into the channel's
    // run, where the gain law leaves them, so that a test can smooth and
    // apply a curve of its choosing.
    void seed_raw_gains(int32_t c, const float* gains, int32_t count);
    // Sets the channel's held minimum gain and adds `count` gains of class
    // `gain_class` (0 .. 127) to its histogram, so that a test can check
    // what the published meters make of them.
    void seed_statistics(int32_t c, float held_min_gain, int32_t gain_class, uint64_t count);

    // Links the channels' smoothed curves (combine_channels on the band's
    // own curves).
    void link_channel_curves(int32_t count);
    // Switches the channel to a curve its owner writes (the coupled gains of
    // a container) and returns that curve's run; the output stage applies
    // it in place of the smoothed curve until the next parameter update.
    float* coupled_curve(int32_t c);
    // The curve the output stage applies to the channel (the coupled one
    // where the owner wrote one), which the owner may adjust in place.
    float* applied_curve(int32_t c);

    // Display meter, published as the block's buffers are released: per
    // channel the lowest compressor gain and the lowest total gain of the
    // block and the held minimum since the statistics last took it (their
    // request restarts it at 1.0); the statistics take the medians from the
    // band itself.
    BandMeter meter;
    void publish_meters();

private:
    // The steps of apply_gain after the curve: the output limiter on the
    // channel's run of `audio` (returns its gains, null when it does not
    // run), the channel's gain minima, and the histogram (with the minima
    // copied to the next channel for a mono block).
    float* run_output_limiter(float* audio, int32_t channel);
    void record_channel_minima(const float* curve, const float* limiter_gain, int32_t channel);
    void record_histogram(const float* curve, int32_t channel, bool mono);
    // Counts the block's middle gain, dithered, in the channel's histogram
    // (and the next channel's for a mono block).
    void count_middle_gain(float mid, int32_t channel, bool mono);
    // The static curve, the limiter ramps and the level weighting for the
    // settings and the rate (each rebuilt only when its inputs changed).
    void update_tables();
    // The block geometry, the stream's flag, rate and pool and the six window
    // references, from the block's format.
    void take_geometry(const StreamFormat& format);
    static float knee_ratio(const BandDynamicsParams& q);  // R, at most 4
    void update_level_weights();
    // The moving average's half width for this block, 0 for none.
    int32_t smoothing_width() const;
    void look_ahead_minimum(int32_t channel);
    const BandDynamicsParams& p() const { return params_; }
    GainLawState state_;
    // The record the band was built on (null: none), which receives the
    // shape factors, and the set-up step's copies of the band's records.
    const GainComputerSettings* record_ = nullptr;
    GainComputerSettings settings_{};
    BandDynamicsParams params_{};
    bool has_settings_ = false;
    bool claimed_ = false;
};

// The static gain curve at u = threshold / envelope for a knee ratio R (at
// most 4) and ratio: u below 1/R, flat 1 above R, log-linear between, all
// raised to 1 - 1/ratio (1 above ratio 998). Entry i is at u = i / 64. A
// knee ratio below 1 (a negative knee) leaves no log-linear part: u up to R,
// then 1.
void build_static_gain_table(float* table, float knee_ratio, float ratio);

// The centred moving average of half-width L over n samples of `r` into `g`
// (each output the plain mean of the samples within L of it, cut at the
// edges).
void moving_average_edges(const float* r, float* g, int32_t n, int32_t half_width);
// Two moving averages of the same length and width side by side (each the
// result of moving_average_edges).
void moving_average_edges_pair(const float* r1, float* g1, const float* r2, float* g2, int32_t n,
                               int32_t half_width);

// x[i] = curve[i] x gain x x[i] for i in [0, n): a band's output gain. The
// AVX2 form (eight samples a step, chosen where the processor has AVX2) and
// the portable form (four a step) give the same floats; both are here for
// the test that compares them. The AVX2 form runs only on a processor with
// AVX2.
void scale_by_curve(const float* curve, float gain, float* x, int32_t n);
void scale_by_curve_portable(const float* curve, float gain, float* x, int32_t n);
void scale_by_curve_avx2(const float* curve, float gain, float* x, int32_t n);

}  // namespace vantrel
