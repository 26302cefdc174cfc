#pragma once
// The FM multiplex builder. Per block it makes the parts of the stereo
// multiplex that do not depend on the programme: the 19 kHz pilot, the
// 38 kHz stereo subcarrier as a sine and a cosine array (one value per
// sample) and the additive composite (pilot, band-limited RDS on its 57 kHz
// carrier and the side channels' input), all from the RDS encoder's
// oscillators, one call per new sample. The output conversion (and the
// composite clipper, on half blocks) then turns the 4x oversampled stereo
// pair into the composite with these arrays (`encode_composite`).
//
// One shared encoder (the engine's) builds every block, in block order; each
// chain's own encoder takes a copy of the shared one's block arrays
// (`copy_state`), so the generators advance once per block whatever the
// number of chains and every chain reads a private copy.
//
// Glossary (the composite step's names for the block arrays): T0 the
// weighted additive, T1 its edge-blended working copy; S0 / S1 the
// subcarrier sine and its working copy; Q0 / Q1 the subcarrier cosine
// (quadrature) and its working copy; the quadrature insert table is the
// clipper scratch. Levels are in 16-bit sample units; rates in Hz.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "engine/composite_clip.h"
#include "engine/config/engine_objects.h"
#include "mpx/block_tail_blend.h"
#include "mpx/composite_encoder.h"
#include "mpx/rds_encoder.h"

namespace vantrel {

struct StreamFormat;
class RdsEncoder;

// The multiplex settings the chain thread copies into the shared and the
// chain's encoder before every block. Plain data.
struct MultiplexSettings {
    float pilot_volume = 0.0f;          // percent (`FmPilVol`)
    float rds_volume = 0.0f;            // percent (`FmRdsVol`)
    uint8_t stereo_switch = 0;          // `FmEncSte`
    uint8_t rds_switch = 0;             // the RDS encoder on, at a rate that carries it
    uint8_t ssb_on = 0;                 // composite single sideband: `COMPOSSB` with a nonzero type
    int32_t ssb_type = 3;               // `COMPSSBT`
    uint8_t multipath_clip_on = 0;      // `COMPMpOn` (carried for the clipper)
    float multipath_clip_level = 1.0f;  // `COMPMp` (carried for the clipper)
    uint8_t ruriravuvo_on = 0;          // carried for the clipper
    // The asymmetry switch (carried for the clipper, which allows its L-R
    // asymmetry with `COMPQ` and this switch both set); the chain thread
    // sets it in the chain's own encoder only (see the multiplex step).
    uint8_t asymmetry_on = 0;
    CompositeClip composite_clip_on = CompositeClip::off;  // the engine's composite clipping state
    uint8_t multiplex_needed = 0;  // composite clipping or stereo on, or the engine asks
};

class MpxEncoder : public ChainModule, public CompositeEncoder {
public:
    static constexpr int32_t kMaxBlock = 16384;  // the largest block (frames)
    static constexpr int32_t kMaxBlend = 256;
    static constexpr float kPilotScale = 327.67f;  // 100 % pilot: 32,767
    static constexpr float kRdsScale = 317.8496f;
    static constexpr float kRdsBandEdge = 2430.0f;  // Hz
    // The carriers a composite rate carries: each on a composite above its
    // rate (Hz), the RDS at 57 kHz only above 120 kHz.
    static constexpr float kPilotGateRate = 38000.0f;
    static constexpr float kSubcarrierGateRate = 114000.0f;
    static constexpr float kRdsGateRate = 120000.0f;

    // `first` is the context the encoder works on; `second` gives it its
    // second FFT work buffer (the RDS band limiter's and the second half's).
    MpxEncoder(const ModuleContextPair& first, const ModuleContextPair& second);
    ~MpxEncoder() override;

    void reset() override;  // the reset values; current samples and block arrays cleared
    void set_order(int32_t order);

    // The settings of the coming block (both instances, before the build).
    void set_settings(const MultiplexSettings& s);
    const MultiplexSettings& settings() const { return settings_; }
    // Whether the composite analyser queues the 38 kHz subcarrier's cosine:
    // single sideband and composite clipping on, with sideband type 4.
    // The composite-analysis thread asks while a chain thread may be setting
    // the next block's settings, so the answer is kept apart from them.
    bool needs_quadrature_carrier() const {
        return quadrature_needed_.load(std::memory_order_acquire);
    }

    // Builds the block of `format` (its order, rate, overlap and analysis
    // window) on the shared encoder: the overlap carried from the previous
    // block, then one oscillator step per new sample. `additive` holds
    // size - overlap values, one per new sample. `unused` is not read.
    void build_block(const StreamFormat* format, RdsEncoder* rds, int32_t unused,
                     const float* additive);
    // Makes this encoder's block arrays those of `shared` for the block of
    // `format`.
    void copy_state(const StreamFormat* format, const MpxEncoder& shared);

    // The composite over `left` (mode 3 the whole block of frames x factor
    // samples, 1 its first half, 2 its second half); `right` is kept. The
    // name is the encoder's own for its one composite step, which the output
    // conversion and the oversampled level step call by it; the clipper's
    // second stage reaches the same step through its `build_composite`,
    // which only hands its 4x buffers on, so the clipper's name stays its own.
    void encode_composite(int32_t mode, float* left, float* right, int32_t frames, int32_t factor,
                          uint8_t quadrature_insert) override;
    uint8_t quadrature_switch() const override { return quadrature_used_; }

    // The end of a block of the composite clipper's signal in clipper array
    // 0 (N = `frame.length`, at most kMaxBlock): first the spectral step
    // over the whole block (mode 3), then crossfaded over the overlap with
    // the tail the previous call stored in clipper array 1 (cleared by the
    // reset), faded out at its end, into clipper array 2.
    void blend_block_tail(const BlockTailFrame& frame);
    // The spectral step of the encoder's current signal (clipper array 0)
    // over the first half (mode 1), the second half (2) or the whole (3) of
    // the block's transform length (this encoder's block: its size, a power
    // of two, and its rate). Its content is taken to be the asymmetry
    // low-pass: the current signal is the composite clipper's asymmetry
    // signal, at four times the clipper's rate, and the step low-passes it
    // to the band limit (`clipper_frequency`), as `lowpass_asymmetry` does.
    // Nothing without a block, for another mode or a block that is no
    // power of two.
    void spectral_step(int32_t mode);
    // The low-pass of the asymmetry signal over the mode's part (see
    // asymmetry_lowpass.h): a fourth-root ramp over up to 20 bins below the
    // cut bin, nothing from it up.
    void lowpass_asymmetry(int32_t mode);
    // The frame of that join for the composite clipper's asymmetry signal,
    // at this encoder's block (its size and overlap): the block's start
    // crossfades from the previous block's end to its own in the
    // proportion of the synthesis window at the two places, the previous
    // block's samples brought to this block's analysis weighting, and the
    // end keeps its own, so that the signal stays weighted as the block's
    // programme, which the output windows and overlap-adds and the hard
    // limiter weighs by the output weight. False without a block.
    bool asymmetry_tail_frame(BlockTailFrame& frame);
    // The stored tail of the join (clipper array 1) from `other`, so the
    // blocks of all chains join in stream order through one encoder.
    void take_block_tail(const MpxEncoder& other);
    // The block's quadrature insert (n values; the rest cleared), which the
    // composite then carries on the subcarrier's cosine.
    void set_quadrature_insert(const float* values, int32_t n);

    // -j times the spectrum of left and of right over `length` samples
    // (order `order`), back in the time domain, into the mode's pair.
    void hilbert_pair(int32_t mode, const float* left, float* left_result, const float* right,
                      float* right_result, int32_t order, int32_t length);
    // The lower sideband of the difference signal doubled and the upper
    // removed, over `count` samples of the composite (in place).
    void filter_sideband(int32_t mode, float* composite, int32_t count);

    // ---- live: read by the block's build
    // `rate` (the inherited field) is written by the configuration update.
    float sample_rate = 0.0f;  // of the block's composite samples

    // ---- kept for the interface: the encoder's fields that the build and
    // the reset write and nothing in the command-line program reads. The
    // chain's multiplex step also copies the block's composite clipping
    // switch into `composite_clip_on_2` of the chain's own encoder; the
    // chain's output stages read the switch from the block's switch record,
    // not from there. The second context's FFT work buffer is kept though
    // no transform reads it (the FFT back end works without one).
    void* second_fft_work = nullptr;
    uint8_t polar_stereo = 0;  // the RDS encoder's polar stereo switch of the block
    uint8_t clipper_block_flag = 0;
    // The chain's second copy of the composite clipping switch.
    CompositeClip composite_clip_on_2 = CompositeClip::off;
    int32_t clipper_value = 22;
    std::array<float, 6> output_levels{-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    // Live, not kept: the band limit of the spectral step (Hz; 16,000 after
    // the reset), which the composite clipper's second stage writes for
    // every block it clips: its channel 0's band-limit frequency, 16,000 Hz
    // when the limit is off.
    float clipper_frequency = 16000.0f;
    // A chain's own encoder is pointed at the chain's three multiplex tables
    // once it is built (the shared encoder at none: null); nothing reads
    // them.
    void point_at_tables(const std::array<const float*, 3>& tables) { chain_tables_ = tables; }
    const std::array<const float*, 3>& chain_tables() const { return chain_tables_; }

    // The block arrays (index: sample position in the block).
    const float* weighted_additive() const { return t0_; }
    const float* weighted_additive_working() const { return t1_; }
    const float* subcarrier_sine() const { return s0_; }
    const float* subcarrier_sine_working() const { return s1_; }
    const float* subcarrier_cosine() const { return q0_; }
    const float* subcarrier_cosine_working() const { return q1_; }
    const float* additive_composite() const { return additive_; }
    float* quadrature_insert_table() { return scratch_; }
    float* clipper_array(int i) { return clipper_[static_cast<std::size_t>(i & 3)].data(); }
    // The sideband mask mode 3 built (for tests) and the blend table.
    const float* sideband_mask() const { return mask_[0]; }
    int32_t blend_length() const { return blend_length_; }
    int32_t blend_flat_length() const { return blend_flat_; }
    const float* blend_table() const { return blend_.data(); }
    const RdsOscillators& current() const { return current_; }

private:
    void build_mask(float* mask, int32_t length, float b38, float b18) const;
    // Mask `which` (0: mode 3's, 1: the half blocks') for transforms of L,
    // rebuilt only when the rate, the type or L changed.
    void refresh_mask(int which, int32_t L);
    void blend_edges(float* x, int32_t n) const;

    static bool quadrature_for(const MultiplexSettings& s) {
        return s.ssb_on != 0 && is_on(s.composite_clip_on) && s.ssb_type == 4;
    }

    MultiplexSettings settings_;
    std::array<const float*, 3> chain_tables_{};  // the chain's multiplex tables (point_at_tables)
    std::atomic<bool> quadrature_needed_{false};  // quadrature_for(settings_), published
    const StreamFormat* format_ = nullptr;
    const float* window_ = nullptr;
    RdsOscillators current_;
    float rds_signal_ = 0.0f;
    uint8_t quadrature_used_ = 0;
    int32_t blend_length_ = -1;
    int32_t blend_flat_ = -1;
    std::array<float, kMaxBlend> blend_{};
    struct MaskKey {
        float rate = -1.0f;
        int32_t type = -1;
        int32_t length = -1;
    };
    std::array<MaskKey, 2> mask_key_{};
    std::unique_ptr<WindowedFftBlock> limiter_;  // the RDS band limiter

    alignas(64) float t0_[kMaxBlock] = {};
    alignas(64) float t1_[kMaxBlock] = {};
    alignas(64) float s0_[kMaxBlock] = {};
    alignas(64) float s1_[kMaxBlock] = {};
    alignas(64) float previous_s_[kMaxBlock] = {};
    alignas(64) float q0_[kMaxBlock] = {};
    alignas(64) float q1_[kMaxBlock] = {};
    alignas(64) float previous_q_[kMaxBlock] = {};
    alignas(64) float additive_[kMaxBlock] = {};
    alignas(64) float previous_additive_[kMaxBlock] = {};
    alignas(64) float scratch_[kMaxBlock] = {};
    std::array<std::array<float, kMaxBlock>, 4> clipper_{};
    // The fade tables of the asymmetry join and the geometry they are for.
    std::array<float, kMaxBlock> tail_fade_in_{};
    std::array<float, kMaxBlock> tail_fade_out_{};
    int32_t tail_key_size_ = -1;
    int32_t tail_key_overlap_ = -1;
    const float* tail_key_window_ = nullptr;
    // Hilbert results (left, right) of modes 1 and 3, and of mode 2.
    alignas(64) float hilbert_[2][2][kMaxBlock + 8] = {};
    // Work spectra of the sideband filter: modes 1 and 3, and mode 2.
    alignas(64) float spectrum_[2][kMaxBlock + 8] = {};
    // Work spectra of the spectral step: modes 1 and 3, and mode 2 (the two
    // halves of a split run take one each).
    alignas(64) float step_spectrum_[2][kMaxBlock + 8] = {};
    // Gains per bin: mode 3's, and the one modes 1 and 2 share.
    alignas(64) float mask_[2][kMaxBlock] = {};
};

}  // namespace vantrel
