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
#include "engine/stream_format.h"

namespace vantrel {

// A level setting as the processor's integer target: truncated toward zero,
// held at 1 .. 2^31 - 128 so that the conversion is defined and no target is
// zero.
inline int32_t target_of(float v) {
    if (!(v >= 1.0f)) return 1;
    if (v >= 2147483520.0f) return 2147483520;
    return static_cast<int32_t>(v);
}

// The values one run of the gain kernel hands from step to step, and the
// sums of a channel's sub-blocks (power_level_processor.cpp).
struct GainKernelBlock;
struct SubblockSums;

class PowerLevelProcessor : public ChainModule {
public:
    static constexpr int32_t kChunks = 16;
    static constexpr int32_t kSubblocks = 16;
    static constexpr int32_t kHistoryFrames = 4608;
    static constexpr int32_t kMaxFrames = 4096;

    PowerLevelProcessor();
    ~PowerLevelProcessor() override;
    void reset() override;

    // Takes overlap, hop, rate and the window tables from `format`, then
    // process(). The context is attached first.
    void run(const ModuleContextPair* context, const StreamFormat& format, const float* measure,
             const float* signal, float* output, int32_t n, float ratio_blend,
             uint8_t reciprocal_blend);
    // Measures `measure` (n frames) and runs a gain kernel over `signal` into
    // `output`. The three may be one buffer when n <= kernel_block. A null
    // output writes nothing and does not read the signal.
    void process(const float* measure, const float* signal, float* output, int32_t n,
                 float ratio_blend, uint8_t reciprocal_blend);

    void gain_kernel_fast(int32_t c, const float* signal, float* output, int32_t n,
                          float (*power)[2]);
    void gain_kernel_default(int32_t c, const float* signal, float* output, int32_t n,
                             float (*power)[2], float b);
    void gain_kernel_flagged(int32_t c, const float* signal, float* output, int32_t n,
                             float (*power)[2], float b);

    // Settings (written by the owner before a run).
    int32_t target_level[2];
    float attack_speed;
    float decay_speed;
    float window_db;
    float peak_ratio[2];
    float coupling;
    uint8_t soft_knee;
    uint8_t min_mode;
    uint8_t scaled_gains;
    float top_push;
    uint8_t improved_release;
    uint8_t mono_peaks;
    uint8_t mpx_power;
    uint8_t mpx_limited;
    uint8_t rise_limit;
    uint8_t matrix_mode;
    float matrix_mix;
    uint8_t matrix_max;
    int32_t kernel_block;
    float gate_level;
    float speed_scale;
    uint8_t jump_protection;
    float jump_threshold;
    float jump_width;
    uint8_t use_link_floor;
    uint8_t use_link_ceiling;
    uint8_t use_link_boost;
    float boost_factor;
    float boost_range;
    uint8_t use_link_ratio;
    float link_scale;

    // Link inputs, read at the run's chunk index.
    float link_floor[kChunks][2];
    float link_jump_floor[kChunks][2];
    float link_level[kChunks][2];
    float link_ceiling[kChunks][2];
    float link_jump_ceiling[kChunks][2];
    float link_ceiling_gain[kChunks][2];
    const float (*link_ratio_table[kChunks])[2];  // a row of kSubblocks ratio pairs, or null

    // Gain state.
    float gain[2];
    float jump_gain[2];
    float output_gain[2];
    float rise_progress[2];
    float jump_rise_progress[2];
    float rise_boost[2];
    float jump_rise_boost[2];
    float level_history[5][2];
    int32_t transient_check[2];
    float jump_weight[2];
    float rise_ceiling[2];
    float held_gain[2];
    // The applied baseline at the frame where the next run starts (the hop
    // point of a block, half a chunk in a chunked block), or -1 before the
    // first run that wrote output: a run starts its baseline there, so
    // overlapping runs meet with one gain instead of restarting every run
    // from the raw target.
    float carried_baseline[2];

    // Outputs of every kernel run, at the chunk index.
    float chunk_gain[kChunks][2];
    float chunk_jump_gain[kChunks][2];
    float chunk_output_gain[kChunks][2];
    float chunk_gain_max[kChunks][2];
    float chunk_jump_gain_max[kChunks][2];
    float chunk_ceiling[kChunks][2];
    float subblock_ratio[kChunks][kSubblocks][2];

    // Statistics.
    float peak_gain[2];
    float gate_factor;
    float hold_ratio[2];
    float min_headroom[2];
    uint8_t restart_min_headroom;
    float lowest_gain[2];
    uint8_t restart_lowest[2];
    float highest_inverse_ratio[2];
    uint8_t restart_highest;

    // The sub-block powers of the last measurement, and the cache of the
    // chunked case's normalisation (by frame count and overlap).
    float power[kSubblocks][2];
    float norm_factor[kSubblocks];
    int32_t norm_frames;
    int32_t norm_overlap;

    // The stream format's values of the run (written by run()).
    int32_t overlap;
    int32_t frame_hop;  // the stream format's hop (the base's `hop` is its own geometry)
    const float* edge_table;
    const float* head_window;
    const float* body_window;

private:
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
