#pragma once
// One channel of the clipper. It measures the channel's block into per-bin
// ceilings (the loudest each FFT bin may stay after clipping, at the
// resolution of the whole block, of 256-point and of 1024-point frames),
// then clips the block against the ceiling envelope in a series of steps,
// each followed by a spectral limit that pulls every bin back under its
// ceiling, so that the distortion the clipping adds lands only where the
// programme itself is loud. Samples are on the 16-bit scale (32768 = full
// scale); every clip level multiplies the ceiling envelope sample by sample.
//
// Glossary: N = 2^order block size, B = N/2 the top bin, E the ceiling
// envelope, slot 0 / slot 1 the two working slots (room for 4x oversampling),
// ceilings are laid out like a packed spectrum (two equal floats per bin),
// m1..m5 the five values the measurement returns (overlap of the 1024-point
// frames, overlap of the 256-point frames, clip steps, first 4x step, energy
// of the clean block), h0 the spread factor, h2 the loud-highs factor.

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/composite_clip.h"
#include "engine/chain_module.h"
#include "platform/zeroed_buffer.h"

namespace vantrel {

inline constexpr int32_t kClipMaxOrder = 12;
inline constexpr int32_t kClipMaxSize = 1 << kClipMaxOrder;    // the largest block, 4096 samples
inline constexpr int32_t kClipMaxBins = kClipMaxSize / 2 + 1;  // its spectrum's bins, 2049
inline constexpr int32_t kClipSpectrumFloats = kClipMaxSize + 2;
inline constexpr int32_t kClipSlotFloats = 16416;  // a block at 4x, with room to spare
inline constexpr int32_t kClipRunFloats = 4608;    // one run of a claimed scratch block
inline constexpr int32_t kShortFrameRows = 31;     // 256-point frames of 4096 at overlap 128
inline constexpr int32_t kShortRowFloats = 260;    // 129 pairs, padded
inline constexpr int32_t kMediumFrameRows = 7;     // 1024-point frames at overlap 512
inline constexpr int32_t kMediumRowFloats = 1028;  // 513 pairs, padded
inline constexpr int32_t kAirySegments = 64;

// What the bass protection of one channel carries from block to block: the
// mids gain memory, the deep bass's peak ratios of the last block and the
// delay clipping's followers, ring and onset history. Blocks must meet it in
// stream order.
struct ClipBassHistory {
    static constexpr int32_t kRingLength = 19200;
    float mids_gain_memory = 1.0f;
    // The second stage's own mids factor, which its bass protection pass of
    // the pair carries to its next block beside (never through) the
    // channel's mids gain memory; channel 0's record holds the pair's. It
    // lives here and not in the second stage because every chain has a
    // second stage of its own: kept there, a block would read the factor of
    // the block as many chains before it, and the output would follow the
    // number of chains. The second stage's reset sets it to 1.0.
    float voice_factor = 1.0f;
    float previous_positive = 1.0f;  // the first asymmetry test divides by it: never 0
    float previous_negative = 1.0f;
    std::array<float, 4> followers{};  // as they stood where the next block starts
    int32_t ring_position = 0;
    std::array<float, kRingLength> ring{};
    std::array<float, kClipMaxSize / 8> excess{};  // one point per 8 samples of the last block
    std::array<float, 32> bass_levels{};
    int32_t bass_level_index = 0;
    int32_t passes = 0;
};

// The settings of one channel for one block, written by `Clip::process`
// before every block (the final-limiter call writes neutral values).
struct ClipChannelParams {
    int32_t strictness = 6;              // LdQual
    uint8_t extra_switch = 0;            // when clear the DC value survives the bin limits
    float LdRefl = 0.1f;                 // reflection strength
    uint8_t shortcuts = 1;               // LdOverLq "Take some shortcuts (CPU)"
    uint8_t oversampling_shortcuts = 1;  // LdOverLq "Take oversampling shortcuts"
    float LdDisMi = 0.0f;                // mid offset of the band weights
    float LdDisBs = 0.0f;                // low offset
    float LdDisHi = 0.0f;                // high offset
    uint8_t LdDisPr = 1;                 // tone protection of the high-band density
    uint8_t loud_highs_only = 1;         // LdDisHi "only for loud highs"
    uint8_t LdBsEnab = 1;                // advanced bass protection
    float LdBsClDy = 0.71f;              // deep bass level
    float LdBsClF1 = 150.0f;             // strict clipping frequency 1, Hz
    float LdBsClF2 = 250.0f;             // strict clipping frequency 2, Hz
    float bass_ceiling = 0.94f;          // LdBsClSt "Never dynamically raise bass level above"
    // Three settings floats that no parameter sets, forwarded unchanged.
    float spare_after_bass_ceiling = 2.0f;
    float LdSensMi = 1.0f;
    float LdSensHi = 0.5f;
    float spare_after_sensitivity_1 = 0.75f;
    float spare_after_sensitivity_2 = 2.0f;
    float bass_scale = 1.0f;
    float LdBsDeMx = 1.0f;
    float LdSmooW = 4.0f;
    float LdSmooSt = 0.3f;
    float LdHiDiAl = 0.0f;
    float LdHiClip = 2.0f;
    float LdMdClip = 1.0f;
    uint8_t LdBsHClp = 0;
    float LdDisPur = 0.0f;
    float LdDisBig = 0.0f;
    float LdDisSmS = 0.0f;
    uint8_t LdDisSpr = 1;
    float LdDisSpM = 1.0f;
    int32_t bass_strictness = 4;        // LdBsClSt "Bass clipping strictness"
    int32_t highs_bass_strictness = 3;  // LdBsClSt "Highs vs bass protection - strictness"
    uint8_t LdAsymBs = 1;
    uint8_t smooth_slope = 1;  // LdBsSlop "Smooth Slope"
    float LdBsDely = 0.04f;
    float LdBsDeRs = 5.0f;
    float LdBsDeSt = 0.5f;
    int32_t LdMQual = 2;
    float LdHiPrio = 0.05f;
    uint8_t LdPreOn = 1;
    int32_t LdPreBnd = 8;
    float LdPreLvC = 1.0f;
    float prelimit_floor = 1.0f;  // LdPreLvT x LdPreLvC
    float LdPreSmo = 0.25f;
    uint8_t LdPreAB = 0;
    uint8_t LdPreHea = 0;
    uint8_t LdPreDIF = 0;
    uint8_t LdProDIF = 0;
    float LdPreTon = 0.0f;
    float LdPreToT = 0.0f;
    float LdBsShSt = 0.0f;
    float LdBsShFr = 160.0f;
    float LdBsShBa = 1.0f;
    float LdTimeSh = 0.2f;
    float LdTimeMi = 0.2f;
    float LdAirSho = 1.0f;
    float LdAirLon = 1.0f;
    float LdAirSen = 1.0f;
    int32_t gap_mode = 2;      // old highs gap protection: 0 off, 1 or 2 passes
    uint8_t three_passes = 0;  // mode 2 runs three passes
    uint8_t LdGapSE = 0;       // smoothe highs early
    // On: the channel is clipped as part of the main output's composite clip.
    CompositeClip composite_clip = CompositeClip::off;
    // In a composite call (channels 0 and 1): the second stage finishes the
    // bass protection of both channels together; clear, each its own.
    uint8_t joint_bass_protection = 0;
    float positive_factor = 1.0f;
    float negative_factor = 1.0f;
    uint8_t LdDisCo = 0;             // controlled distortion
    float base_ceiling_gain = 1.0f;  // the band gains' start (bass slope limit)
    uint8_t LdVoice = 0;
    uint8_t LdSmallF = 1;
    float LdDisCS = 0.0f;            // IMD sensitivity
    float LdDisCT = 0.0f;            // IMD threshold
    uint8_t final_limiter_call = 0;  // plain mode: the neutral values of stage FC
    uint8_t bandwidth_limit_on = 0;
    int32_t bandwidth_limit = 0;     // Hz
    int32_t new_gap_presteps = 2;    // LdGapNw, halved unless high quality
    float gap_bass_priority = 1.0f;  // LdGapBP
    float gap_threshold = 4.0f;      // LdGapBP "Highs vs. Bass Threshold"
    uint8_t second_stage_trick = 1;
};

// The five values of the block measurement.
// The sub-blocks of the bass band ratio pass (clip_bass.cpp).
struct BassSubBlocks;

struct ClipMeasure {
    int32_t overlap1024 = 512;  // m1
    int32_t overlap256 = 128;   // m2
    int32_t steps = 2;          // m3
    int32_t first4x = 1;        // m4
    float energy = 0.1f;        // m5
};

// Runs of the scratch blocks `Clip::process` claims for a block, one
// 4608-float run per channel.
struct ClipWorkBuffers {
    float* high1ch_bass = nullptr;
    float* gap_original = nullptr;  // "X_org"
    float* gap_lowpass = nullptr;   // "X"
    float* gap_low_clip = nullptr;  // "Y"
    float* bass1ch_filtered = nullptr;
    float* high1ch_bass_lows = nullptr;
    float* filtered_maxima = nullptr;
    float* bass_clip_image = nullptr;
    float* bass_clip_level_highest = nullptr;
    float* bass_clip_level_lowest = nullptr;
    float* tmp = nullptr;
    float* diff = nullptr;
    float* out_tmp = nullptr;
    float* out_tmp_mid = nullptr;
    float* out_tmp_midbass = nullptr;
    float* basscopy = nullptr;
    float* basscombine = nullptr;
    float* darr = nullptr;
    float* new_highs_gap = nullptr;  // the spectrum before the clip series
};

class ClipChannel : public ChainModule {
public:
    ClipChannel();
    ~ClipChannel() override;
    void reset() override;
    void set_block_order(int32_t order);

    // ------------------------------------------------------------ the stage
    // The whole per-channel stage on N samples: measure, (pre-limiter and
    // bass protection outside the final-limiter call), the bass split clip
    // of the final-limiter call, the clip series; the result goes to
    // `output` and the output energy ratio is kept. True when the
    // pre-limiter's monitor or difference output was written instead.
    bool process_block(float* scratch, const float* input, const float* clean, float* output,
                       bool oversample);

    // ------------------------------------------------------------ measurement
    ClipMeasure clip_measure_block(float* scratch, const float* input, const float* clean);
    void clip_series_steps(ClipMeasure& out);
    bool update_frame_windows(int32_t overlap256);
    void update_weight_curves(bool rebuilt, int32_t short_frames_above);
    void update_distortion_curves();
    void lower_distortion_allowance(const float* magnitudes);
    float high_band_density(const float* magnitudes) const;
    void block_ceilings(const float* magnitudes, float sparkle, float highs_share, bool bass_shape);
    void limit_bandwidth();
    void band_weight_curve(float* dest, int32_t n, float high_offset) const;
    void frame_ceilings(float* scratch, int32_t order, int32_t b, int32_t overlap,
                        const float* window, float* table, int32_t row_floats, const float* weights,
                        const float* distortion, float d, bool bass_shape, float h0);
    void lift_airy_highs(int32_t start, int32_t half, float step, int32_t kernel, float* ceilings,
                         float h0);
    void apply_band_gains(int32_t overlap256, int32_t overlap1024);
    // How much louder the highs (above 2500 Hz) of a spectrum are than its
    // lows (below 2000 Hz), 0..1: the channel's loud-highs factor
    // (`loud_highs_factor`).
    float loud_highs_ratio(const float* spectrum) const;

    // ------------------------------------------------------------ clippers
    // Each sample held within -level x negative factor x e[i] .. level x
    // positive factor x e[i] (also named `clamp_to_envelope`, mode 0;
    // with `dc_only` the whole block by one gain).
    void hard_clip(float* x, const float* e, float level, bool dc_only) const;
    // One step of the channel's stepped clip at the block rate against its
    // level factors x level x e, softer at later steps (also named
    // `stepped_clip`).
    void soft_clip(float* x, const float* e, float level, float floor, int32_t step, bool no_fast,
                   float progress, bool dc_only);
    void reflect_clip(float* x, const float* e, float level, float floor) const;
    void hard_clip_2x(float* x, const float* e, float level) const;
    void hard_clip_4x(float* x, const float* e, float level) const;
    void reflect_clip_2x(float* x, const float* e, float level, float floor) const;
    void reflect_clip_4x(float* x, const float* e, float level, float floor) const;
    // part 1: block-rate samples 0 .. N/2 - 1, part 2: N/2 .. N - 1, else all.
    void soft_clip_4x(int32_t part, float* x, const float* e, float level, float floor,
                      int32_t step, bool no_fast, float progress);
    void hard_clip_into(const float* src, float* dst, const float* e, float level) const;
    void split_clip_bass(float* scratch, float* block);
    void clamp_to_segment_levels(float* block) const;
    void clamp_highs_band(float* scratch, float* block);
    // The time signal of `spectrum` weighted by a trapezoid (bins of the
    // four frequencies; a negative one is the top bin) into `output`. The
    // splits' ramps divide each bin's place by the ramp's width; the bass
    // level curve's band signals multiply it by the width's reciprocal.
    enum class BandRamp : uint8_t { quotient, step };
    void band_to_block(const float* spectrum, float* output, float f1, float f2, float f3, float f4,
                       BandRamp ramp = BandRamp::quotient) const;

    // ------------------------------------------------------------ spectral limits
    void limit_bin_magnitudes(float* spectrum, const float* ceilings, const float* reference,
                              int32_t size, float factor, bool keep_dc);
    void spread_bin_ceilings(int32_t step);
    // The multi-resolution limit and the bass band-ratio pass below belong
    // to the channel, not to the second stage that runs them as its worker
    // jobs: each works on one channel's spectra, ceilings and bass history,
    // which the channel object holds, so the job calls them on its channel.
    int32_t spectral_limit_multires(float* scratch, int32_t step, int32_t slot, int32_t steps,
                                    int32_t overlap1024, int32_t overlap256, int32_t limit_steps,
                                    bool spectrum_ready, float weight, bool bass_ceilings_left_out);
    void limit_frames(float* scratch, int32_t order, int32_t size, int32_t overlap,
                      const float* source, float* destination, float factor, const float* window,
                      const float* ceilings, int32_t row_floats);
    // ------------------------------------------------------------ bass protection
    // The advanced bass protection of the working block: deep bass, upper
    // bass, mids and highs split from its spectrum `S` (N + 2 floats, left
    // holding the block's spectrum), clipped each at its own level, the
    // highs' clipping residual filtered and limited, the result back in
    // `block`; the per-bin reference and tonal peak mask for the clip steps.
    void advanced_bass_protection(float* spectrum, float* block, bool oversample);
    // The lowest frequency the mids reach down to, from the block order (Hz):
    // 150 at order 8 and below, 30 less per order, 0 from order 13. The
    // second stage's joint protection splits its bands there too.
    static float bass_offset(int32_t order);
    void limit_to_ceilings(float* x);
    void clip_deep_bass();
    void clip_upper_bass();
    // After their clips: the deep bass's smooth slope and its part above
    // strict clipping frequency 1 moved on to the upper bass; the upper
    // bass's part below strict clipping frequency 2 given to the deep bass.
    void finish_deep_bass();
    void split_upper_bass();
    void clip_mids(const float* spectrum, float offset);
    float voice_mids_level();
    void clip_highs(const float* spectrum, float offset, bool oversample);
    void clip_highs_once(bool oversample, bool into_spectrum);
    void resplit_bass_and_highs_share();
    void highs_residual(bool oversample);
    void scale_low_residual(float* block);
    // The two gains of the bass mix, above and below the bass: each share
    // limit, 0.05 x (1 + m) and 0.1 x (1 + m) of the bass ratio m, over the
    // larger of itself and the ratio `rho` of the mix to the clipped bass.
    // The products are what the channel's own bass protection forms when it
    // scales the low residual (mix_low_residual): rho and m first, from the
    // energies of the clipped bass, of the low residual and of its part
    // below 200 Hz, then the two share limits as 0.05 x (1 + m) and
    // 0.1 x (1 + m). The second stage's joint protection of the pair takes
    // the same products, not the sums 0.05 + 0.05 m and 0.1 + 0.1 m: the two
    // round apart in the last bit for some m (0.6 among them), and in the
    // multiplex that bit moves clip decisions, so the sums would change the
    // FM output tool's composite (16 of 31 FM presets run with the
    // composite on, by up to 5481 steps in a sample).
    struct MixGains {
        float above = 1.0f;
        float below = 1.0f;
    };
    static MixGains bass_mix_gains(float m, float rho);
    // The bass mix (Z) scaled against `clipped`, the bass of the block's
    // clipped low bands (filtered here in place to below 200-250 Hz).
    void mix_low_residual(float* clipped);
    // The pieces the second stage's joint protection of channels 0 and 1
    // shares with this channel's own: the mids taken from the block's
    // spectrum and clipped at a level; the voice band's measures (the deep
    // bass's magnitude sum and peak, the envelope's sum; then, with the mids
    // and mids plus deep bass clipped at `level`, the 1-3 kHz magnitude sums
    // of the mids, the clipped mids and the clipped sum, and how far the two
    // clipped ones rise above the mids, each sum starting at 1); the bass
    // split again with the highs' and the bands' energies; and the highs
    // gain those energies give.
    void take_mids(const float* spectrum, float offset);
    void clip_mids_at(float level, float offset);
    struct VoiceBandLevels {
        float deep_bass_sum = 0.0f;
        float deep_bass_peak = 0.0f;
        float envelope_sum = 0.0f;
    };
    struct VoiceBandSums {
        float mids = 1.0f;
        float clipped = 1.0f;
        float sum = 1.0f;
        float clipped_rise = 1.0f;
        float sum_rise = 1.0f;
    };
    VoiceBandLevels voice_band_levels();
    VoiceBandSums voice_band_sums(float level);
    struct HighsShare {
        float highs = 0.0f;
        float bass = 0.0f;
    };
    HighsShare resplit_bass();
    static float highs_share_gain(float gain, float highs, float bass);
    // The closing steps after the bands: the highs' clipping residual, the
    // low residual scaled, the residual limited (with a highs-vs-bass
    // strictness), the output block and its per-bin reference.
    void close_bass_protection(float* spectrum, float* block, bool oversample);
    // The per-sample clip level of the deep bass ("bass_clip_image") from
    // the block's spectrum; `low_offset` Hz moves the low band's top.
    // The levels the band ratio pass derives for the deep bass's clip image:
    // per sub-block the share of the way from the lowest to the highest
    // curve (first the voice-weighted energies) and the plain energies; the
    // voice band's level, the base level and the two clip levels.
    struct BassPassLevels {
        float share[16] = {};
        float sub_energy[16] = {};
        float voice_level = 0.0f;
        float base = 0.0f;
        float lowest = 0.0f;
        float highest = 0.0f;
    };
    void band_ratio_pass(const float* S, int32_t low_offset);
    float voice_band_loudness(const float* S, BassPassLevels& lv);
    void voice_sub_block_energies(const BassSubBlocks& sub, bool take_max,
                                  BassPassLevels& lv) const;
    void base_bass_level(float loudness, BassPassLevels& lv) const;
    void asymmetric_bass_levels(const float* S, BassPassLevels& lv);
    void split_strict_bass(const BassPassLevels& lv, float* highest, float* lowest);
    void bass_clip_image(const BassPassLevels& lv, const BassSubBlocks& sub, const float* highest,
                         const float* lowest);
    float delay_clipping();
    void bass_excess_points(float* excess) const;
    int32_t follow_bass_peaks(const float* excess);
    bool bass_onset();
    float raise_image_at_onset(int32_t ring_end, int32_t delay);
    // The time signal of the spectrum weighted by a trapezoid; the weighted
    // form falls to `rho` instead of 0 and keeps rho above.
    void band_signal(const float* S, float* dst, float f1, float f2, float f3, float f4) const;
    void weighted_band_signal(const float* S, float* dst, float f1, float f2, float f3, float f4,
                              float rho) const;
    void bass_clip_level(const float* src, float* tmp, float level, float energy, float* out);
    // The guard of the bass against the highs' residual when the highs-vs-
    // bass strictness is above 0 (`highs_bass_guard`), and the closing step
    // that assembles the protection's output block (`assemble_output`).
    void limit_highs_residual(const float* Q, float* R);
    void finish_bass_protection(float* S, float* out);
    // The bands of the bass protection (N samples each; the highs, the sum
    // and the partial band with room for 4x): deep bass, upper bass, mids,
    // highs, the sum of all and the sum above the deep bass.
    struct BassBands {
        float* low = nullptr;
        float* lowmid = nullptr;
        float* mid = nullptr;
        float* highs = nullptr;
        float* sum = nullptr;
        float* partial = nullptr;
    };
    BassBands bass_bands() {
        return {deep_bass_.data(),  upper_bass_.data(), mids_.data(),
                highs_band_.data(), sum_z_.data(),      work_q_.data()};
    }
    // Band filters of the bass protection (the `tmp_` run is their scratch).
    void fft_band_filter(float* x, float f1, float f2, float f3, float f4) const;
    int32_t lowpass_copy(const float* src, float* dst, float f3, float f4) const;
    void move_highs(float* a, float* b, float f3, float f4);
    // Where the bass history lives (its own unless the chain shares one).
    ClipBassHistory* history = &own_history_;
    ClipBassHistory* own_history() { return &own_history_; }
    uint8_t dc_only = 0;  // the deep-bass band holds nothing but DC
    // The stream's geometry across blocks: the next block starts `block_hop`
    // samples after this one, so the delay clipping saves its followers
    // there and rewinds its ring by the rest of the block.
    int32_t block_hop = kClipMaxSize / 2;
    int32_t block_rewind = kClipMaxSize / 2;

    // ------------------------------------------------------------ pre-limiter
    // The three-band pre-limiter of the working block (the full band, the
    // band below 4500-5500 Hz and the band from 800 Hz to 4500-5500 Hz, each
    // clamped, then recombined bin by bin against the unclamped block).
    void pre_limit(float* scratch, float* block);
    // Frames of 2^order samples at overlap `ov`: the four frame spectra
    // combined by `prelimit_spectrum`, overlap-added into `out`.
    void prelimit_frames(float* frame_scratch, int32_t order, int32_t ov, const float* high,
                         const float* low, const float* mid, const float* ref, float* out,
                         float ref_level, const float* window);
    // Each candidate pulled back towards the reference where the reference
    // stands above every candidate and the level floor; the result, in
    // `ref`: the low candidate below about 800 Hz, the smaller of low and
    // mid up to about 4500 Hz, the high candidate above.
    void prelimit_spectrum(float* high, float* low, float* mid, float* ref, int32_t n, float level);
    // The level of the one frame over the whole block: the mean clip
    // envelope x 32768 x `LdPreLvC` x the floor factor.
    float prelimit_block_level() const;
    // The highs gap protection: clip steps on a low-passed copy put back the
    // band below 2400-4800 Hz; returns the weight of the final series.
    float protect_highs_gap(float* scratch, bool oversample, int32_t overlap256,
                            int32_t overlap1024);
    // The pre-limiter's display data: per bin the highest reference magnitude
    // and the highest reduction seen, and the byte every spectrum combination
    // sets (the display takes and clears it from another thread).
    static constexpr std::size_t kPeakBins = 2080;
    const float* input_peaks() const { return input_peaks_.data(); }
    const float* reduction_peaks() const { return reduction_peaks_.data(); }
    std::atomic<uint8_t> prelimit_stats_updated{0};

    // ------------------------------------------------------------ against a reference
    // Frame by frame (256 points, hop 128) no bin of `data` may come out
    // louder than `reference` had it around that bin; the two-pass form also
    // holds the whole block at `block_factor` times the reference's spectrum
    // and runs the frames again at `second_factor`. N samples each; the
    // result replaces data, and the two-pass form leaves the reference's
    // spectrum (N + 2 floats) in place of the reference.
    void spectral_clip(float* scratch, bool single_pass, float block_factor, float second_factor,
                       float* data, float* reference, bool compute_ceilings);
    void compute_frame_ceilings(float* scratch, const float* reference, bool two_pass);
    float* sqrt_window() { return sqrt_window_.data(); }

    int32_t run_clip_steps(float* scratch, bool oversample, int32_t overlap256, int32_t overlap1024,
                           int32_t steps, int32_t first4x, int32_t limit_steps, float weight,
                           bool bass_ceilings_left_out);
    void copy_block_energy(float* output, int32_t slot, float energy);
    // After a pre-step of the series: the low band of the block `x` (N
    // samples, in place, N + 2 floats) put back twice from the spectrum
    // `start` the series began with.
    void restore_low_band(float* x, const float* start) const;

    // ------------------------------------------------------------ per-block inputs
    ClipChannelParams p;
    // What the block's measurement gave (the second stage reads channel 0's).
    ClipMeasure last_measure{};
    int32_t channel_index = -1;
    const float* envelope = nullptr;          // the ceiling envelope, N values
    const float* voice_weight = nullptr;      // per-sample weight of the voice-band loudness
    const float* overlap_weight = nullptr;    // per-sample weight across the block overlap
    const float* inverse_envelope = nullptr;  // 1 / envelope, floored
    const float* per_gain = nullptr;          // the Clip's PER allowance per bin
    uint8_t per_changed = 1;
    ClipWorkBuffers w;

    // ------------------------------------------------------------ results
    ClipMeasure measured;
    float output_energy_ratio = 1.0f;
    std::array<float, 4> stats{{1.0f, 0.0f, 2.0f, 1.0f}};  // the four statistics values

    // ------------------------------------------------------------ state
    float band_gain_bass = 1.0f;
    float band_gain_mid = 1.0f;
    float band_gain_high = 1.0f;
    uint8_t strict = 1;  // strictness 6 or more: no reflecting fast path, 4x from the first step

    float* slot(int32_t i) { return i == 0 ? slot0_.data() : slot1_.data(); }
    // The square-root window of the frame pre-limiter, built by the block's
    // measurement.
    const float* prelimit_window() const { return prelimit_window_.data(); }
    float* bin_ceilings() { return bin_ceilings_.data(); }
    float* short_ceilings() { return short_ceilings_.data(); }
    float* clip_excess() { return clip_excess_.data(); }
    // The clip levels of the high band, one per 25 samples (relative to the
    // ceiling envelope).
    float* segment_levels() { return segment_levels_.data(); }

private:
    // Cache keys of the windows and curves (-1: build at the next block).
    int32_t short_window_key_[3] = {-1, -1, -1};  // length, overlap, pre-limiter order
    int32_t medium_window_key_[2] = {-1, -1};
    int32_t curve_key_size_ = -1;
    float curve_key_low_ = -1.0f, curve_key_mid_ = -1.0f, curve_key_high_ = -1.0f;
    float curve_key_rate_ = -1.0f, curve_key_brilliance_ = -1.0f;
    int32_t curve_key_sparkling_ = -1;
    int32_t distortion_key_on_ = 1;
    int32_t distortion_key_size_ = -1;
    float distortion_key_sensitivity_ = 0.0f;
    int32_t peak_taper_k_ = -1;
    int32_t short_frame_count_ = 0;

    // What the constructor clears: the peak statistics, the band-ratio
    // state and its ring start as their member initialisers give them (the
    // definition names them); this sets everything else, then resets.
    void clear_state();

    ZeroedStorage<float, kClipSlotFloats> slot0_;
    ZeroedStorage<float, kClipSlotFloats> slot1_;
    ZeroedStorage<float, kClipMaxSize> clean_;
    ZeroedStorage<float, kClipSpectrumFloats> bin_ceilings_;
    ZeroedStorage<float, kShortFrameRows * kShortRowFloats> short_ceilings_;
    ZeroedStorage<float, kMediumFrameRows * kMediumRowFloats> medium_ceilings_;
    alignas(64) std::array<float, 256> short_window_{};
    alignas(64) std::array<float, 1024> medium_window_{};
    ZeroedStorage<float, kClipMaxSize> prelimit_window_;
    std::array<float, kClipMaxBins> block_weights_{};  // band weight curves
    std::array<float, 129> short_weights_{};
    std::array<float, 513> medium_weights_{};
    std::array<float, kClipMaxBins> block_distortion_{};  // controlled-distortion curves
    std::array<float, 129> short_distortion_{};
    std::array<float, 513> medium_distortion_{};
    std::array<float, kClipMaxBins> magnitudes_{};  // |X| of the block spectrum
    std::array<float, kClipMaxBins> imd_ratio_{};
    std::array<float, kClipMaxBins> imd_forward_{};
    std::array<float, 513> frame_magnitudes_{};
    ZeroedStorage<float, 4 * kClipMaxSize> clip_excess_;
    ZeroedStorage<float, kClipSpectrumFloats> full_band_;  // the block before the bass split
    ZeroedStorage<float, kClipSpectrumFloats> highs_;
    std::array<float, kClipMaxBins> bass_reference_{};  // the bass protection's per-bin reference
    std::array<uint8_t, kClipMaxBins> peak_mask_{};
    std::array<float, 129> peak_taper_{};
    std::array<float, 168> segment_levels_{};
    // The bass protection's bands (H, Z and Q have room for 4x).
    ZeroedStorage<float, kClipSpectrumFloats> deep_bass_;   // W
    ZeroedStorage<float, kClipSpectrumFloats> upper_bass_;  // X
    ZeroedStorage<float, kClipSpectrumFloats> mids_;        // Y
    ZeroedStorage<float, kClipSlotFloats> highs_band_;      // H
    ZeroedStorage<float, kClipSlotFloats> sum_z_;           // Z
    ZeroedStorage<float, kClipSlotFloats> work_q_;          // Q
    std::array<float, 168> seg_q_{}, seg_r_{}, seg_g_{}, seg_a_{};
    ClipBassHistory own_history_;
    // The pre-limiter's bands and spectra.
    ZeroedStorage<float, kClipSpectrumFloats> midbass_;
    ZeroedStorage<float, kClipSpectrumFloats> mid_;
    ZeroedStorage<float, kClipSpectrumFloats> prelimit_spectrum_;
    ZeroedStorage<float, kClipSpectrumFloats> mid_scratch_;
    std::array<float, kPeakBins> input_peaks_{};
    std::array<float, kPeakBins> reduction_peaks_{};
    // The spectral clip against a reference. The frame ceilings keep one
    // record of 129 bin pairs (258 floats, padded to 260) per 256-point
    // frame and the accumulator one block: room for the 31 frames and the
    // 4096 samples of the clipper's largest block, which is the longest a
    // block can be (a block run holds 4608 samples). Room for longer
    // blocks would be memory that no block reaches, in every channel of
    // every clipper.
    alignas(64) std::array<float, 256> sqrt_window_{};
    alignas(64) std::array<float, kShortFrameRows * kShortRowFloats> reference_ceilings_{};
    alignas(64) std::array<float, kClipSpectrumFloats> accumulator_{};
    std::array<float, kAirySegments> airy_levels_{};
    std::array<int32_t, kAirySegments> airy_centres_{};
};

}  // namespace vantrel
