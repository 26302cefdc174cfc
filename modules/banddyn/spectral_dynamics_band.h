#pragma once
// The spectral dynamics band: a compressor that computes one gain for every
// sample of a frame from level envelopes of the frame, by channel, and
// applies it. It is the compressor of the post-AGC compressor (AG-C) and of
// the singleband compressor SB2, and one band of a multiband container.
//
// One frame: `prepare_frame` (geometry, windows, envelope buffers, detector
// weighting, static curves, makeup gain and the kernel's coefficients),
// `analyze_channel` per channel (the level envelopes), `link_channel_levels`
// (regular path), `process_channel` per channel (the kernel, which applies
// the gain, or the alternative path, which leaves it), `hold_and_link_gains`
// and the gain multiplication (alternative path), `release_frame`.
//
// Frames of successive blocks overlap by L samples, so every state that
// carries over from one frame to the next is saved at sample N - L, where the
// next frame starts. Audio, envelopes and gains are planar, 4608 floats per
// channel, up to 8 channels; frames are at most 4096 samples (order 12).
//
// Levels are linear magnitudes on the 16-bit scale (32768 = full scale);
// gains are linear factors. Inside per-sample loops quotients use the fast
// reciprocal estimate (`fast_reciprocal`), but for the kernel members
// without feedback, tail or table release, which divide exactly; per-frame
// constants use true divisions.
//
// Channels of one band may run on different threads inside a container:
// every per-channel state is indexed by channel, and everything the channels
// share (curve tables, bin weighting, ratio tables, kernel coefficients, the
// fades of the alternative path) is built by `prepare_frame` on the caller's
// thread before any channel work starts. The dither generator of the gain
// histogram is one for the band, advanced by one indivisible step per call.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>


#include "settings/band_settings.h"
#include "engine/dsp/small_maths.h"
#include "engine/chain_module.h"
#include "engine/module_meter.h"
#include "platform/zeroed_buffer.h"

namespace vantrel {

struct DynamicsCall;
struct StreamFormat;
class RealFft;
class ScratchPool;

inline constexpr int32_t kSdbChannels = 8;
inline constexpr int32_t kSdbRun = 4608;        // floats per channel run
inline constexpr int32_t kSdbMaxOrder = 12;     // frames up to 4096 samples
inline constexpr int32_t kSdbGroups = 608;      // groups of 8 samples per run
inline constexpr int32_t kSdbRatioTable = 704;  // ratio tables (640 read)
inline constexpr int32_t kSdbCurve = 130;       // static curve tables
inline constexpr int32_t kSdbHistogram = 128;   // gain classes
inline constexpr int32_t kSdbMaxLanes = 8;      // chains that analyse ahead

// The arguments of one kernel call, as the dispatcher derives them; an
// instance reads those its switches keep. One record for every member, not
// an argument list per member: the members are the instances of one
// template, so they share one signature and the dispatcher one table of
// them; a member's list is the fields it reads.
struct KernelArgs {
    int32_t channel = 0;
    uint8_t store_mode = 0;
    float output_gain = 1.0f;
    float soft_release_step = 1.0f;
    float gate_reciprocal = 1.0f;
    float knee_low = 1.0f;
    float knee_high = 1.0f;
    float effective_threshold = 1.0f;
    float release_rate = 0.0f;
    float fast_release_rate = 0.0f;
    float attack_coef = 0.0f;
    float fast_attack_coef = 0.0f;
    int32_t frame_length = 0;  // N, the samples of the frame
    float sample_rate = 0.0f;
};

// The switches of one kernel instance and its place in the family.
struct KernelSwitches {
    int32_t e = 0;  // feedback: 0, 1 or 2 (other)
    int32_t d = 0;  // gass mode: 0, 1 or 2 (other)
    bool s = true;  // look-ahead tail
    bool c = true;  // fast attack
    bool x = true;  // dynamic release
    bool r = true;  // level clamp
    // 48 E + 16 D + 8 (1 - S) + 4 (1 - C) + 2 (1 - X) + (1 - R).
    int32_t number() const {
        return 48 * e + 16 * d + 8 * (s ? 0 : 1) + 4 * (c ? 0 : 1) + 2 * (x ? 0 : 1) + (r ? 0 : 1);
    }
    static KernelSwitches of_number(int32_t n);
};

// One set of gain-law tables (attack and release, entry n for the ratio
// n / 64) with the (gamma, coefficient) keys each was last built from. A set
// and each of its tables start on a 64-byte boundary.
struct GainTableSet {
    alignas(64) std::array<float, kSdbRatioTable> attack{};
    std::array<float, kSdbRatioTable> release{};
    std::array<float, 2> attack_key{};
    std::array<float, 2> release_key{};
};
static_assert(offsetof(GainTableSet, release) % 64 == 0);
static_assert(offsetof(GainTableSet, attack_key) ==
              offsetof(GainTableSet, release) + sizeof(float) * kSdbRatioTable);
static_assert(offsetof(GainTableSet, release_key) == offsetof(GainTableSet, attack_key) + 8);

// A kernel call works on the band's state with the band's settings copy,
// its compressor parameters and the call's arguments.
struct SpectralDynamicsState;
using KernelInstance = void (*)(SpectralDynamicsState& state,
                                const SpectralDynamicsSettings& settings,
                                const BandDynamicsParams& params, const KernelArgs& args);

// The 144 members of the kernel family in their numbering, with their names
// ("spectral_dynamics_kernel_e0_d0_s1_c1_x1_r1" ...). The 24 pairs with gass
// mode 1 that differ only in the dynamic-release switch share one routine.
KernelInstance kernel_instance(int32_t number);
const char* kernel_instance_name(int32_t number);

// The working state of a band: the readouts, the per-channel states carried
// from frame to frame, the per-sample rows, the gain histograms, the tables
// with the keys they were built from, the coefficients the dispatcher stores
// for the kernel, the alternative path's states and the frame's fields. The
// band holds it privately and hands it to its kernel.
// The kernel works on these states under the band's own names (the slow
// gain, the limiter gain, the gain row, the channels' level linking), which
// the band's operations use throughout; the kernel keeps no names of its
// own for them.
struct SpectralDynamicsState {
    using ChannelFloats = std::array<float, kSdbChannels>;

    // ----- readouts and per-channel states
    ChannelFloats slow_gain_readout{};
    ChannelFloats out_gain_readout{};
    ChannelFloats min_limiter_gain{};
    ChannelFloats spread_gain_readout{};
    ChannelFloats dynamics_factor_readout{};
    float threshold_factor = 1.0f;
    float stage_output_gain = 1.0f;

    ChannelFloats slow_gain{};
    ChannelFloats fast_gain{};
    ChannelFloats fast_gain_prev{};
    ChannelFloats slow_ramp{};
    ChannelFloats fast_ramp{};
    ChannelFloats burst_value{};
    ChannelFloats limiter_gain{};
    ChannelFloats slow_release_acc{};
    ChannelFloats fast_release_acc{};

    // ----- per-sample rows (planar, channel c from float 4608 c)
    ZeroedStorage<float, kSdbChannels * kSdbRun> burst_gain;
    ZeroedStorage<float, kSdbChannels * kSdbRun> gain;
    ZeroedStorage<float, kSdbChannels * 4640> analysis_input;
    ZeroedStorage<float, kSdbChannels * 2304> analysis_overlap;
    std::array<float, kSdbChannels * kSdbGroups> group_peak{};
    std::array<float, kSdbChannels * kSdbGroups> group_sum{};
    std::array<float, kSdbChannels * kSdbGroups> group_abs_sum{};

    // ----- histogram
    // Added to on the chain threads, read by the block statistics.
    std::array<std::array<SharedCount, kSdbHistogram>, kSdbChannels> gain_histogram{};
    std::array<SharedCount, kSdbChannels> histogram_total{};
    // The histogram's median, kept per channel by median_gain: its call count
    // (the median's refresh count) and its cached value (the median cache).
    // The histogram total is the histogram's own count of entries.
    std::array<int32_t, kSdbChannels> median_calls{};
    ChannelFloats gain_median{};
    // The histogram's dither generator, shared by the channels: each call
    // advances it by one step (also when channels run at the same time) and
    // returns the new state.
    std::atomic<uint32_t> random_state{0};
    uint32_t advance_random_state() {
        uint32_t s = random_state.load(std::memory_order_relaxed);
        uint32_t n = 0;
        do {
            n = s * 214013u + 2531011u;
        } while (!random_state.compare_exchange_weak(s, n, std::memory_order_relaxed));
        return n;
    }

    // ----- tables and their keys
    std::array<float, kSdbCurve> ratio_curve{};
    std::array<float, kSdbCurve> knee_curve{};
    std::array<float, 3> curve_cache{};
    std::array<float, 2304> peq_bin_db{};
    std::array<float, 2336> bin_weight{};
    uint8_t cached_head = 0;
    uint8_t cached_bass = 0;
    uint8_t cached_peq_on = 0;
    int32_t cached_peq_version = 0;
    float cached_rate = -1.0f;
    int32_t cached_size = -1;
    GainTableSet main_tables;  // the main compressor's
    GainTableSet fast_tables;  // the fast compressor's
    // The attack entries were last built as true quotients (the members with
    // feedback 1, the blended members without a split), else by the refined
    // estimate.
    bool attack_tables_exact = false;

    // ----- coefficients the dispatcher stores for the kernel
    float stored_release_speed = 1.0f;
    float stored_release_to_0db = 0.0f;
    float limiter_release_factor = 1.0f;
    float gass_rise = 0.0f;
    float fast_gass_rise = 0.0f;

    // ----- alternative path
    std::array<float, kSdbChannels * kSdbGroups> punch{};
    std::array<float, kSdbChannels * kSdbGroups> prev_punch_peak{};
    std::array<float, kSdbChannels * kSdbGroups> punch_peak{};
    std::array<float, kSdbGroups> rise_fade{};
    std::array<float, kSdbGroups> overlap_fade{};
    std::array<float, kSdbChannels * kSdbGroups> spike_envelope{};
    std::array<float, kSdbChannels * kSdbGroups> boost{};
    ChannelFloats follow_level{};
    ChannelFloats filtered_boost{};
    ChannelFloats prev_boost{};
    ChannelFloats punch_peak_state{};
    ChannelFloats punch_spread_value{};
    ChannelFloats punch_spread_step{};
    ChannelFloats spike_spread_value{};
    ChannelFloats spike_spread_step{};
    ChannelFloats fadeout_level{};
    ChannelFloats fast_level{};
    ChannelFloats slow_level{};
    std::array<int32_t, 3> fade_cache{};  // N, rise length, overlap
    std::array<std::array<int32_t, 512>, kSdbChannels> level_histogram{};

    // ----- frame fields (valid from prepare_frame to release_frame)
    const float* window_1 = nullptr;
    const float* window_2 = nullptr;
    const float* window_3 = nullptr;
    const float* window_4 = nullptr;
    const float* window_5 = nullptr;
    float* out_block = nullptr;
    float* raw_peak_per_sample = nullptr;
    float* smoothed_raw_peak_per_sample_limiter = nullptr;
    float* smooth_peak_per_sample = nullptr;
    ScratchPool* frame_pool = nullptr;
    int32_t frame_channels = 0;
    int32_t frame_overlap = 0;
    int32_t frame_size = 0;
    uint8_t large_overlap = 0;
    uint8_t rms_detection = 0;
    uint8_t max_linking = 0;
    float detection_factor = 1.0f;
    float makeup_gain = 1.0f;
    KernelArgs frame_args;  // the channel-independent coefficients of this frame
};

// The look-ahead limiter over the channel's blended gains (the burst-gain
// row), each the lower of its own and the one `look_ahead` samples ahead,
// applied to the band signal with `out_gain`; where the settings spread the
// gain, the limited gains are first slope-limited (at most 1.0075 per
// sample, backward, then forward as they are applied).
void spread_and_apply_gain(SpectralDynamicsState& state, const SpectralDynamicsSettings& settings,
                           const BandDynamicsParams& params, int32_t frame_length, int32_t channel,
                           float out_gain, int32_t look_ahead);

// The settings a level analysis made ahead depends on: a frame takes the
// analysis only when its own copies of the records give the same.
struct AheadAnalysisKeys {
    float drive = 0.0f;
    float density = 0.0f;
    int32_t detection_type = 0;
    uint8_t bs1770_head = 0;
    uint8_t bs1770_bass = 0;
    uint8_t peq_on = 0;
    int32_t peq_version = 0;  // the curve's change counter while the curve weighs
    uint8_t alternative_path = 0;
    float peak_smoothing_ms = 0.0f;
    float peak_bass_detection = 0.0f;
    int32_t smoothing_bass_power = 0;
    bool operator==(const AheadAnalysisKeys&) const = default;
};
AheadAnalysisKeys ahead_analysis_keys(const SpectralDynamicsSettings& settings,
                                      const BandDynamicsParams& params);

// One chain's level analysis of its block, made before the block before has
// left the band: the weighted, scaled analysis input, the tail the next
// frame cross-fades with and, for the one-pass peak envelope, the level rows
// and group sums from the first group past the cross-fade on with the
// backward envelope's state at that group. The frame's own part (the
// cross-fade, then the detector or the groups the cross-fade touches)
// follows in block order from the band's carried tail.
struct SpectralAnalysisLane {
    using ChannelFloats = SpectralDynamicsState::ChannelFloats;
    ZeroedStorage<float, kSdbChannels * 4640> input;
    ZeroedStorage<float, kSdbChannels * kSdbRun> raw;
    ZeroedStorage<float, kSdbChannels * kSdbRun> smooth;
    ZeroedStorage<float, kSdbChannels * 2304> tail;
    std::array<float, kSdbChannels * kSdbGroups> group_peak{};
    std::array<float, kSdbChannels * kSdbGroups> group_sum{};
    std::array<float, kSdbChannels * kSdbGroups> group_abs_sum{};
    ChannelFloats release{};  // the brake's release step
    ChannelFloats envelope{};
    ChannelFloats brake_sum{};
    ChannelFloats brake_abs{};
    // The lane's own detector weighting, built as the band builds its own.
    std::array<float, 2304> peq_bin_db{};
    std::array<float, 2336> bin_weight{};
    float cached_rate = -1.0f;
    int32_t cached_size = -1;
    uint8_t cached_head = 0;
    uint8_t cached_bass = 0;
    uint8_t cached_peq_on = 0;
    int32_t cached_peq_version = 0;
    // What the analysis is of; `ready` until a frame takes it.
    const float* block = nullptr;
    const void* windows = nullptr;
    int32_t channels = 0;
    int32_t size = 0;
    int32_t overlap = 0;
    float rate = 0.0f;
    int32_t first_group = 0;  // the first group past the cross-fade
    bool weighted = false;    // the input went through the detector weighting
    bool envelope_ahead = false;  // the one-pass peak envelope past the cross-fade is made
    AheadAnalysisKeys keys;       // the settings the analysis was made with
    bool ready = false;
};

class SpectralDynamicsBand : public ChainModule, public GainMedianSource {
public:
    static constexpr int32_t kChannels = kSdbChannels;
    using ChannelFloats = SpectralDynamicsState::ChannelFloats;

    // Keeps a reference to its settings record (none: the band processes
    // nothing until a set-up step hands it one), and through the record's
    // first word the record of compressor parameters it is paired with
    // (defaults while the record refers to none, see BandParamsLink). The
    // band never owns or writes them: their owner keeps them for the band's
    // life and rewrites them only while no frame is in the band; every frame
    // reads them afresh.
    explicit SpectralDynamicsBand(const SpectralDynamicsSettings* band_settings);
    ~SpectralDynamicsBand() override;

    void reset() override;
    // Clears the gain histograms and their cached medians.
    void clear_channel_states();
    // The set-up step (outside the processing threads, no frame in the
    // band): the settings record the band reads from now on, with the
    // parameters it refers to (both kept by reference, so they must outlive
    // the band or the next set-up) and, with the stream's `format`, the
    // detector's bin weighting for its frame size and rate, so that the
    // frames find it built. Each frame takes the records as they are when it
    // starts: a field rewritten between frames reaches the next frame.
    void prepare(const SpectralDynamicsSettings& band_settings, const StreamFormat* format = nullptr);
    // A record that dies with the call cannot be kept.
    void prepare(const SpectralDynamicsSettings&&, const StreamFormat* = nullptr) = delete;
    // The container's band number this band runs as (0 to 8), stored by
    // the container that builds it; -1 for a band that stands alone (a
    // compressor stage of its own). The band itself never reads it.
    void set_band_index(int32_t index) { band_index_ = index; }
    int32_t band_index() const { return band_index_; }
    // The records the band reads (its settings: the defaults while it has
    // none).
    const SpectralDynamicsSettings& settings() const {
        return settings_ref_ != nullptr ? *settings_ref_ : settings_;
    }
    const BandDynamicsParams& parameters() const { return record_params(); }
    // The set-up step of chains that analyse their blocks ahead: a lane for
    // each of `lanes` chains (0 .. kSdbMaxLanes; 0: every frame analyses its
    // block itself).
    void use_lanes(int32_t lanes);
    // The level analysis of the call's block on the call's lane, which reads
    // only the block, the set-up step's copies and the stream format: a
    // chain runs it before the block before has left process, and process
    // then takes it for the same block and format. Frames whose cross-fade
    // covers more than half the frame are analysed in process.
    void analyze_ahead(const DynamicsCall& call);

    // The stage call: one frame of the block in place. A positive `target`
    // in the call is the threshold factor (the AGC's maximum volume at AG-C);
    // otherwise the factor is 1.0.
    void process(const DynamicsCall& call);
    // The band's output gain (linear): drive x output level x density x
    // makeup gain of the last frame.
    float output_gain() const { return state_.stage_output_gain; }

    // One frame of `channels` channels of `block` in place; `toggle` is the
    // caller's channel-order byte.
    void process_frame(const ModuleContextPair* context, const StreamFormat& format, float* block,
                       int32_t channels, uint8_t* toggle);

    // The frame operations. `prepare_frame` returns false (and claims
    // nothing) when the frame cannot be processed: no pool or windows, or a
    // frame outside 16 .. 4096 samples.
    bool prepare_frame(const ModuleContextPair* context, const StreamFormat& format, float* block,
                       int32_t channels);
    void set_fft_order(int32_t order);
    void update_bin_weighting(const EqualizerCurve& peq);
    void analyze_channel(int32_t channel);
    void link_channel_levels();
    void process_channel(int32_t channel, uint8_t store_mode);
    void process_channel_alternative(int32_t channel);
    void hold_and_link_gains();
    // A gain the kernel left in the band (`burst_gain` when `use_burst` is
    // set, else `gain`), applied to the channel of the output buffer by a
    // container: slope-limited backward in place (at most 1.0075 per sample
    // going back), then forward as it is applied with the output gain.
    void apply_held_gain(int32_t channel, uint8_t use_burst);
    // Gives the frame's scratch buffers back; it also forgets the output
    // block, which is valid for the frame alone, and publishes the band's
    // meters, since the end of the frame is where the frame's readouts are
    // complete on every path (the stand-alone band and the containers').
    void release_frame();
    void spread_and_apply_gain(int32_t channel, float out_gain, int32_t look_ahead);

    // What the owner reads and writes of the band's rows: the gain the
    // kernel left for channel c, the row where the owner writes the channel's
    // coupled gains (the burst-gain row, which apply_held_gain then applies
    // with `use_burst` set), and the row apply_held_gain applies (coupled or
    // own), which the owner may adjust in place.
    const float* gain_row(int32_t c) const {
        return state_.gain.data() + static_cast<std::size_t>(c) * kSdbRun;
    }
    float* coupled_gain_row(int32_t c) {
        return state_.burst_gain.data() + static_cast<std::size_t>(c) * kSdbRun;
    }
    float* applied_gain_row(int32_t c, bool coupled) {
        return (coupled ? state_.burst_gain.data() : state_.gain.data()) +
               static_cast<std::size_t>(c) * kSdbRun;
    }
    // The whole working state, for tests that check it.
    const SpectralDynamicsState& state() const { return state_; }
    // Seeding calls for tests that start from a state no short programme
    // reaches: the channel's gain states carried to the next frame (a
    // corrupted state, say); the channel's three level rows of the open frame
    // (raw peak, smooth peak, the limiter's look-ahead envelope) set to
    // constants; the channel's lowest limiter gain with `count` gains of
    // class `gain_class` (0 .. 127) added to its histogram.
    void seed_gain_state(int32_t c, float slow_gain, float fast_gain, float fast_gain_prev);
    void seed_channel_levels(int32_t c, float raw_peak, float smooth_peak, float limiter_envelope);
    void seed_statistics(int32_t c, float min_limiter_gain, int32_t gain_class, uint64_t count);
    // Runs `kernel` (a kernel instance, or a callable of its shape) on the
    // band's state with the band's settings copy and parameters, as
    // process_channel runs the member the settings select, so that a test
    // can compare a kernel of its choosing with the family's members.
    template <typename Kernel>
    void run_kernel(Kernel&& kernel, const KernelArgs& args) {
        kernel(state_, settings_, params_, args);
    }

    // The kernel's arguments for a channel of this frame (the dispatcher's
    // coefficients) and the instance the settings select.
    KernelArgs kernel_args(int32_t channel, uint8_t store_mode) const;
    KernelSwitches kernel_switches(uint8_t store_mode) const;

    // The median class of the channel's gain histogram / 128, recomputed on
    // every ninth call (the block statistics call it once per display tick;
    // only they and clear_channel_states touch its count and cache). It is
    // the band's gain histogram median: the gain computer band answers the
    // same call of the statistics under this one name, so both keep it.
    float median_gain(int32_t channel) override;

    // Display meter, published as each frame is released: per channel the
    // slow gain, the output gain and the lowest limiter gain since the
    // statistics last took it (their request restarts it at 1.0); the
    // statistics take the medians from the band itself.
    BandMeter meter;
    void publish_meters();

private:
    SpectralDynamicsState state_;
    // The settings record the band reads (owned by others), the compressor
    // parameters it pairs with while the record refers to none, and the
    // open frame's copies of both, taken as the frame starts so that every
    // step and channel of the frame works with the same values.
    const SpectralDynamicsSettings* settings_ref_ = nullptr;
    BandDynamicsParams default_params_{};
    SpectralDynamicsSettings settings_{};
    BandDynamicsParams params_{};
    bool has_settings_ = false;
    int32_t band_index_ = -1;
    std::array<std::unique_ptr<SpectralAnalysisLane>, kSdbMaxLanes> lanes_;
    SpectralAnalysisLane* taken_ = nullptr;  // the lane the open frame takes its analysis from
    // The compressor parameters the settings record refers to (the
    // defaults while it has none or refers to none).
    const BandDynamicsParams& record_params() const {
        const BandDynamicsParams* p =
            settings_ref_ != nullptr ? settings_ref_->band_params.params() : nullptr;
        return p != nullptr ? *p : default_params_;
    }

    // The groups of 8 samples the alternative path works on: all of them,
    // the one ending the hop (where the states are saved) and the overlap.
    struct PunchGroups {
        int32_t count = 0;
        int32_t hop_end = 0;
        int32_t overlap = 0;
    };
    // The steps of process_channel_alternative, in their order.
    PunchGroups punch_groups() const;
    void detect_punch(int32_t channel, const PunchGroups& groups);
    float update_dynamics_factor(int32_t channel, const PunchGroups& groups);
    void follow_initial_boost(int32_t channel, const PunchGroups& groups, float dynamics);
    void filter_boost_to_gain(int32_t channel, const PunchGroups& groups);
    void build_curve_tables();
    SpectralAnalysisLane* lane(int32_t index) const;
    void analyze_channel_ahead(SpectralAnalysisLane& lane, int32_t channel,
                               const float* block, const float* w2, const float* w3,
                               const RealFft* fft, const SpectralDynamicsSettings& settings,
                               const BandDynamicsParams& params);
    void finish_channel_analysis(int32_t channel);
    void detect_levels(int32_t channel, const float* input);
    void build_ratio_tables(const KernelArgs& a);
    void build_fades(int32_t rise8);
    void compute_frame_coefficients();
};

}  // namespace vantrel
