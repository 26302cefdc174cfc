#pragma once
// The gain computer that most level stages drive: a block-based, RMS-style
// automatic gain control with peak removal. Per block it measures the power
// of a measure block in sub-blocks of 256 frames (per channel, as a channel
// matrix or as FM multiplex power), turns it into smoothed gains (a fast
// stage and an optional slower "jump protection" stage), a peak ceiling and a
// per-frame gain trajectory, and multiplies a signal block by that gain. The
// applied gain never exceeds 1.0 (0.5 in the multiplex-limited mode): the
// processor only reduces level, its owners amplify before it.
//
// Blocks are interleaved stereo frames on the 16-bit scale (32768 = full
// scale); levels and targets are in the same units. Speeds are per frame at
// 44100 Hz. [2] = one value per channel (left, right); chunk arrays have one
// entry per chunk index of a run.
//
// Window tables (names of the stream format's WindowSet). The chain's blocks
// carry the stream times the `analysis` window. The head window is the
// `synthesis_ratio` (analysis x synthesis ratio overlap-adds to 1, so the
// previous block's tail and this block's head join into the stream itself),
// the body window the floored inverse window `inv_window_order` (it undoes
// the analysis window, except over the last frames where the window nears
// zero and the floor lets them fade), and the edge table the `analysis`
// window (edge x body is then the weight the body frames of a block carry,
// which the chunked case normalises).

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/float_convert.h"
#include "engine/stream_format.h"

namespace vantrel {

// A level setting as the processor's integer target: truncated toward zero,
// held at 1 .. 2^31 - 128 so that the conversion is defined and no target is
// zero.
inline int32_t target_of(float v) { return truncate_to_range(v, 1, 2147483520); }

// The values one run of the gain kernel hands from step to step, and the
// sums of a channel's sub-blocks (power_level_processor.cpp).
struct GainKernelBlock;
struct SubblockSums;

inline constexpr int32_t kLevelChunks = 16;     // chunk indices of a run
inline constexpr int32_t kLevelSubblocks = 16;  // sub-blocks of a measurement

// What an owner's set-up gives the processor; reset() brings back these
// values. A few of them an owner may also change per block through the
// narrow calls of the processor (the block target, the gate level, ...).
struct PowerLevelSettings {
    int32_t target_level[2] = {32767, 32767};
    float attack_speed = 0.00015f;
    float decay_speed = 0.015f;
    float window_db = 0.0f;  // the hold window of the applied gain
    float peak_ratio[2] = {2.0f, 2.0f};
    float coupling = 1.0f;
    uint8_t soft_knee = 1;
    uint8_t min_mode = 0;
    uint8_t scaled_gains = 0;
    float top_push = 0.0f;
    uint8_t improved_release = 0;
    uint8_t mono_peaks = 0;
    uint8_t mpx_power = 0;
    uint8_t mpx_limited = 0;
    uint8_t rise_limit = 0;
    uint8_t matrix_mode = 0;
    float matrix_mix = 0.1f;
    uint8_t matrix_max = 1;
    int32_t kernel_block = 16384;
    float gate_level = 0.0f;
    float speed_scale = 1.0f;
    uint8_t jump_protection = 0;
    float jump_threshold = 1.75f;
    float jump_width = 0.75f;
    uint8_t use_link_floor = 0;
    uint8_t use_link_ceiling = 0;
    uint8_t use_link_boost = 0;
    float boost_factor = 100.0f;
    float boost_range = 0.0f;
    uint8_t use_link_ratio = 0;
    float link_scale = 1.0f;
};

// The gains of another processor that a linked processor follows, read at
// the run's chunk index (the owner hands them over before every run).
struct PowerLevelLinks {
    float link_floor[kLevelChunks][2] = {};
    float link_jump_floor[kLevelChunks][2] = {};
    float link_level[kLevelChunks][2] = {};
    float link_ceiling[kLevelChunks][2] = {};
    float link_jump_ceiling[kLevelChunks][2] = {};
    float link_ceiling_gain[kLevelChunks][2];  // 1.0 until linked
    // A row of kLevelSubblocks ratio pairs, or null.
    const float (*link_ratio_table[kLevelChunks])[2] = {};
    PowerLevelLinks() {
        for (auto& row : link_ceiling_gain) row[0] = row[1] = 1.0f;
    }
};

// The gain state that runs carry from block to block (and that a chunked
// run restores after its last chunk).
struct PowerLevelGainState {
    float gain[2] = {1.0f, 1.0f};
    float jump_gain[2] = {1.0f, 1.0f};
    float output_gain[2] = {1.0f, 1.0f};
    float rise_progress[2] = {1.0f, 1.0f};
    float jump_rise_progress[2] = {1.0f, 1.0f};
    float rise_boost[2] = {2.0f, 2.0f};
    float jump_rise_boost[2] = {2.0f, 2.0f};
    float level_history[5][2] = {};
    int32_t transient_check[2] = {0, 0};
    float rise_ceiling[2] = {1.0f, 1.0f};
    float jump_weight[2] = {0.0f, 0.0f};
    // The applied baseline at the frame where the next run starts (the hop
    // point of a block, half a chunk in a chunked block), or -1 before the
    // first run that wrote output: a run starts its baseline there, so
    // overlapping runs meet with one gain instead of restarting every run
    // from the raw target. It is gain state like the rest and is restored
    // with them after a chunked block: the next block must start from the
    // baseline at its own hop point, not from the one the last chunk left.
    float carried_baseline[2] = {-1.0f, -1.0f};
};

// What every kernel run leaves at its chunk index: the gains of both stages
// and their maxima, the peak ceiling and the sub-block peak ratios.
struct PowerLevelChunks {
    float chunk_gain[kLevelChunks][2] = {};
    float chunk_jump_gain[kLevelChunks][2] = {};
    float chunk_output_gain[kLevelChunks][2] = {};
    float chunk_gain_max[kLevelChunks][2] = {};
    float chunk_jump_gain_max[kLevelChunks][2] = {};
    float chunk_ceiling[kLevelChunks][2] = {};
    float subblock_ratio[kLevelChunks][kLevelSubblocks][2] = {};
};

// The statistics of the applied gains. The holds restart on request (the
// restart calls of the processor).
struct PowerLevelStatistics {
    float peak_gain[2] = {0.0f, 0.0f};
    float gate_factor = 1.0f;
    float hold_ratio[2] = {1.0f, 1.0f};
    float min_headroom[2] = {1.0f, 1.0f};
    float lowest_gain[2] = {0.0f, 0.0f};
    float highest_inverse_ratio[2] = {0.0f, 0.0f};
};

class PowerLevelProcessor : public ChainModule {
public:
    static constexpr int32_t kChunks = kLevelChunks;
    static constexpr int32_t kSubblocks = kLevelSubblocks;
    static constexpr int32_t kHistoryFrames = 4608;
    static constexpr int32_t kMaxFrames = 4096;

    PowerLevelProcessor();
    ~PowerLevelProcessor() override;
    // Starts the gain state again (the measurement's level history stays),
    // forgets the links and the outputs of the last runs and brings back
    // the default settings (an owner's set-up gives its own again).
    void reset() override;

    // The set-up: the settings every later run works with.
    void configure(const PowerLevelSettings& settings) { settings_ = settings; }
    const PowerLevelSettings& settings() const { return settings_; }

    // What an owner brings with a block, for the runs from now on: the
    // target level of both channels, the level under which the rise slows
    // (the gate), the scale of the rise speed, the channel coupling, the
    // multiplex power measurement and the release speed.
    void set_block_target(int32_t level) {
        settings_.target_level[0] = settings_.target_level[1] = level;
    }
    void set_gate_level(float level) { settings_.gate_level = level; }
    void set_speed_scale(float scale) { settings_.speed_scale = scale; }
    void set_coupling(float coupling) { settings_.coupling = coupling; }
    void set_multiplex_power(bool on) { settings_.mpx_power = on ? 1 : 0; }
    void set_release_speed(float speed) { settings_.decay_speed = speed; }
    // The gains of another processor, followed from the next run on.
    void set_links(const PowerLevelLinks& links) { links_ = links; }
    const PowerLevelLinks& links() const { return links_; }

    // Both gain stages of both channels start from `level` (on the gain
    // scale of the settings); the rest of the gain state stays.
    void start_from_gain(float level);
    // Replaces the whole gain state: a test's way to start a run from a
    // given state without processing its way there.
    void seed_gain_state(const PowerLevelGainState& state) { state_ = state; }

    // Takes overlap, hop, rate and the window tables from `format`, then
    // measures `measure` (n frames) and runs a gain kernel over `signal`
    // into `output`. The three may be one buffer when n <= kernel_block. A
    // null output writes nothing and does not read the signal. The context
    // is attached first.
    void run(const ModuleContextPair* context, const StreamFormat& format, const float* measure,
             const float* signal, float* output, int32_t n, float ratio_blend,
             uint8_t reciprocal_blend);

    // The gain state, the outputs of the last runs (at their chunk indices),
    // the statistics and the hold's gain (per channel) after the last run.
    const PowerLevelGainState& gain_state() const { return state_; }
    const PowerLevelChunks& chunks() const { return chunks_; }
    const PowerLevelStatistics& statistics() const { return stats_; }
    float held_gain(int ch) const { return held_gain_[ch]; }
    // The sub-block powers of the last measurement, and the chunked case's
    // normalisation of them with the frame count and overlap it was
    // computed for (-1 before the first chunked run).
    float measured_power(int subblock, int ch) const { return power[subblock][ch]; }
    float norm_factor(int subblock) const { return norm_factor_[subblock]; }
    int32_t norm_frames() const { return norm_frames_; }
    int32_t norm_overlap() const { return norm_overlap_; }

    // The holds start again with the next run: the smallest headroom, the
    // lowest gain of both channels and the highest inverse ratio.
    void restart_headroom_hold() { restart_min_headroom = 1; }
    void restart_lowest_gain() { restart_lowest[0] = restart_lowest[1] = 1; }
    void restart_highest_ratio() { restart_highest = 1; }

private:
    // The measurement and kernel run of run() with the format values it
    // took.
    void process(const float* measure, const float* signal, float* output, int32_t n,
                 float ratio_blend, uint8_t reciprocal_blend);
    void gain_kernel_fast(int32_t c, const float* signal, float* output, int32_t n,
                          float (*power)[2]);
    void gain_kernel_default(int32_t c, const float* signal, float* output, int32_t n,
                             float (*power)[2], float b);
    void gain_kernel_flagged(int32_t c, const float* signal, float* output, int32_t n,
                             float (*power)[2], float b);
    // `blend` maps a gain onto the applied gain (one of the three blends).
    template <class BlendFn>
    void gain_kernel(int32_t chunk, const float* signal, float* output, int32_t frames,
                     float (*power)[2], BlendFn blend);
    // The steps of the gain kernel, in their order.
    void measure_block(GainKernelBlock& kb, float (*power)[2]);
    SubblockSums subblock_amplitudes(const GainKernelBlock& kb, int ch, float (*power)[2]);
    void subblock_ratios(GainKernelBlock& kb, int ch, const float (*amplitude)[2]);
    void distribution_weights(const GainKernelBlock& kb, int ch, float (*power)[2],
                              float amplitude_sum);
    float block_level(GainKernelBlock& kb, int ch, float power_sum, int32_t ring_length);
    void peak_ceiling(GainKernelBlock& kb, int ch, float smooth_level);
    void raw_target_gains(GainKernelBlock& kb) const;
    void rise_speed(GainKernelBlock& kb);
    void transients_and_link_boost(GainKernelBlock& kb);
    void blend_rise_weights(const GainKernelBlock& kb, int ch, float mu, float (*weights)[2]) const;
    void release_main_gain(const GainKernelBlock& kb, float (*weights)[2]);
    void release_jump_gain(const GainKernelBlock& kb, float (*weights)[2]);
    void attack_jump_gain(const GainKernelBlock& kb, int ch, float decayed_weight,
                          float (*weights)[2]);
    void bound_output_gains(const GainKernelBlock& kb);
    void plan_trajectory(GainKernelBlock& kb);
    void application_ceilings(const GainKernelBlock& kb, float (*weights)[2], float* ceiling,
                              float* drop) const;
    void carry_baseline(const GainKernelBlock& kb, const float (*weights)[2], const float* ceiling,
                        const float* drop);
    void update_fade_window(int32_t frames);
    template <class BlendFn>
    void apply_gains(const GainKernelBlock& kb, const float* signal, float* output,
                     float (*weights)[2], BlendFn blend);
    void run_kernel(int32_t c, const float* signal, float* output, int32_t n, float (*p)[2],
                    float b, uint8_t reciprocal_blend);
    void measure_power(const float* measured, int32_t frames);
    void store_subblock_powers(int32_t first_subblock, int32_t count, int32_t subblock_frames,
                               const float (*sums)[2], bool mpx);

    PowerLevelSettings settings_;
    PowerLevelLinks links_;
    PowerLevelGainState state_;
    float held_gain_[2];
    PowerLevelChunks chunks_;
    PowerLevelStatistics stats_;
    uint8_t restart_min_headroom;
    uint8_t restart_lowest[2];
    uint8_t restart_highest;

    // The sub-block powers of the last measurement, and the cache of the
    // chunked case's normalisation (by frame count and overlap).
    float power[kSubblocks][2];
    float norm_factor_[kSubblocks];
    int32_t norm_frames_;
    int32_t norm_overlap_;

    // The stream format's values of the run (written by run()).
    int32_t overlap;
    int32_t frame_hop;  // the stream format's hop (the base's `hop` is its own geometry)
    const float* edge_table;
    const float* head_window;
    const float* body_window;

    // The gain state no owner reads: the level ring and the jump mix.
    float jump_mix[2];
    float level_ring[8][2];
    int32_t level_ring_pos;

    // Working buffers.
    float chunk_power[kSubblocks][2];
    float rise_weight[kSubblocks][2];
    float gain_step[kSubblocks][2];
    float history[kHistoryFrames][2];
    float fade_window[2080];
    int32_t fade_window_length;

    // What a run derives from the settings and the format for its kernel.
    int32_t baseline_carry_frame;  // frame of a run whose baseline the next run starts from
    float scale_up;
    float scale_down;
    float block_target[2];
    float block_attack;
    float block_decay;
    float hold_factor;
};

}  // namespace vantrel
