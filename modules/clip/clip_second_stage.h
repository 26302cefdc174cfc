#pragma once
// The clipper's joint second stage on channels 0 and 1 (left and right),
// which clips the pair as the stereo multiplex it forms, so the composite
// (programme, pilot and RDS together) stays within its deviation: a series
// of clip steps on the composite, the early ones at 4x, the later ones at
// 8x or 16x, each followed by both channels' spectral limit,
// so the clipping's distortion stays under the programme's own spectrum.
// Channel 1's share runs on the chain's first worker when there is one;
// the result is the same either way.
//
// The seam handling of a half-block split: when the oversampled clips run the
// two halves of a block at once, each half is transformed as one period of a
// periodic signal, so its edges are first wrapped into the samples that
// follow (or precede) it, and after the clips the halves are crossfaded
// together around the middle and the block's outer edges are written back
// from the saved input, scaled so the multiplex they form stays within the
// clip level. Samples are on the 16-bit scale; the multiplex tables run at
// 4x the block rate.
//
// Glossary: c = the wrap length, d = half the join length (both in samples
// of each signal's own rate); W the wrap table, V the join table; X the
// multiplex state's asymmetry signal (4N samples).

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/fft_resample.h"
#include "engine/dsp/spectrum_analyser.h"
#include "modules/clip/clip_channel.h"
#include "platform/zeroed_buffer.h"

namespace vantrel {

class CompositeEncoder;
class MpxEncoder;
class WorkerJobs;

// What the clipper hands the second stage for one block (copies taken at
// the block's start, so nothing here changes while the block runs).
struct SecondStageBlock {
    uint8_t split = 0;                  // channel 1's share may run on the chain's first worker
    uint8_t oversample = 0;             // the final series may clip at 8x and 16x, the bass
                                        // protection at 16x
    uint8_t highs_margin = 0;           // the bass protection clips the highs 5 % lower
    uint8_t low_frequencies = 0;        // `COMPOST`: the composite clip also takes the bass
    uint8_t tarvo_trick = 0;            // `LdMQTarv`: soft steps, 4x for the early ones
    int32_t upsample_quality = 4;       // `LdQualUp`, -1 with the side limiter on
    int32_t presteps = 0;               // new highs gap pre-steps
    float gap_threshold = 4.0f;         // `LdGapBP`: highs vs. bass threshold
    uint8_t bass_protection = 0;        // `LdBsEnab` (the stage's `bass_protection_on`)
    int32_t highs_bass_strictness = 0;  // steps below it clamp the highs band
    int32_t gap_mode = 0;               // the old highs gap protection: 0 off, 1, 2
    uint8_t high_quality = 0;
    uint8_t allow_asymmetry = 0;        // `COMPQ`
    int32_t asymmetry_steps = 0;        // `COMPQSt`
    uint8_t oversampled_preclip = 0;    // `COMPMpPO`
    float mask_overshoot = 1.0f;        // `StokLoos`
    float mask_use = 1.0f;              // `LdStokUA`
    int32_t overlap = 0;                // the block overlap of the stream (samples)
    uint8_t composite_bass_scaled = 0;  // a composite call without `COMPOST`: bass levels scaled
    uint8_t demodulated_peaks = 0;      // `COMPLimP`: the 16x clip also clips the decoded channels
    float demodulated_level = 1.0f;     // `COMPLimV`, of the pass level
    int32_t mask_quality = 0;           // `LdStokAQ`: how many passes the mask limiting takes
    float asymmetry_max_level = 1.0f;   // `COMPQLvl`: 0.707 and above, no limit
    // Copies the clipper hands on with the block that the stage's steps take
    // from the channels instead.
    uint8_t extra_switch = 0;         // the caller's switch
    float reflection = 0.1f;          // `LdRefl`
    float strict_freq1 = 150.0f;      // `LdBsClF1`, Hz
    float strict_freq2 = 250.0f;      // `LdBsClF2`, Hz
    int32_t bass_strictness = 4;      // `LdBsClSt` "Bass clipping strictness"
    uint8_t composite_call = 0;       // the call is a composite call
    float bass_scale = 1.0f;          // channel 0's bass scale
    float highs_level = 2.0f;         // `LdHiClip`
    uint8_t upsampled_highs = 0;      // `LdBsHClp`
    uint8_t voice_detect = 0;         // `LdVoice`
    float gap_bass_priority = 1.0f;   // `LdGapBP` "Bass priority"
};

// What the second stage reads of the chain's multiplex state for the block:
// the stereo subcarrier and the part of the composite the builder adds
// besides the programme (4N values each, indexed by 4x sample; the half
// copies are what the builder uses for half-blocks), the block's asymmetry
// signal (4N values, changed in place) and the single-sideband switch. A
// null table counts as zero; a null half copy is the whole-block one.
struct CompositeSeamTables {
    const float* subcarrier = nullptr;
    const float* composite_extra = nullptr;
    float* asymmetry = nullptr;
    uint8_t ssb_mode = 0;
    const float* subcarrier_half = nullptr;
    const float* composite_extra_half = nullptr;
    // The carrier of the asymmetry signal (4N values, and its half copy) and
    // the per-sample factor of the asymmetry limit (4N values).
    const float* asymmetry_carrier = nullptr;
    const float* asymmetry_carrier_half = nullptr;
    const float* limit_curve = nullptr;
};

// The part of the block an oversampled step works on: the first half
// (samples 0 .. N/2 - 1 at the block rate), the second half, or all of it.
enum class HalfMode : int32_t { First = 1, Second = 2, Whole = 3 };

// One oversampled clip pass: its level (the limit is level times the level
// curve), its pass number in the block (1 the first), the reflection of the
// later passes and the soft clip's fraction; whether the multiplex carries
// the asymmetry signal, and whether the pass only produces it (the channels
// then stay as they are).
struct CurvePass {
    float level = 1.0f;
    int32_t pass = 1;
    float reflection = 0.0f;
    float softness = 1.0f;
    uint8_t with_asymmetry = 0;
    uint8_t asymmetry_only = 0;
};

// What a 16x pass needs of its series for the mask limiting: the pass
// count and the two switches that turn it on (the Ruriravuvo switch and
// the multipath clipper).
struct MaskPasses {
    int32_t pass_count = 0;
    bool ruriravuvo = false;
    bool multipath = false;
};

// One oversampled clip of the pair's multiplex for the bass protection: at
// 4x a hard clip or a stepped one (the first step clamps and remembers each
// overshoot, later steps clip deeper where it returns, by up to
// min(0.875, 0.5 + fraction)), or at 16x a hard clip. `level` is on the
// block-rate scale (32768 full scale) and multiplies `curve`, or in a split
// run `split_curve` (the same curve with its edges blended for the halves).
// A split clip hands the worker this record whole (in the sub-job), not one
// job field per argument: the calling thread clips its half from the same
// record, so the two halves cannot be given different arguments, and the
// clip is one typed call in both. The composite's quadrature flag, which
// every caller of these clips leaves clear, is not carried.
struct PairClip {
    enum class Kind : int32_t { Hard4x, Stepped4x, Hard16x };
    Kind kind = Kind::Hard4x;
    std::array<float*, 2> signals{};
    const float* curve = nullptr;
    const float* split_curve = nullptr;
    float level = 32768.0f;
    int32_t step = 1;
    float fraction = 0.0f;
    float weight = 1.0f;
};

// The wrap length c and half the join length d of a block order.
struct SeamLengths {
    int32_t c = 0;
    int32_t d = 0;
    bool operator==(const SeamLengths&) const = default;
};

class ClipSecondStage : public FftHelpers {
public:
    static constexpr int32_t kSeamTable = 1024;

    // Seam lengths: 16, 24 or 32 samples for orders up to 9, 10 and from 11;
    // doubled under single sideband, whose join then spans the whole wrap.
    static SeamLengths seam_lengths(int32_t order, bool ssb_mode);

    void set_block_order(int32_t order);  // the stage's transform size 2^order
    void bind_multiplex(const CompositeSeamTables& tables) { tables_ = tables; }

    // Makes each half of the block run into its own start when read as a
    // period: the first c samples fade into the start of the second half,
    // the last c samples into the end of the first half. The overwritten
    // samples are saved for the join. Also named `prepare_split`, with its
    // table `edge_table_split` (here `wrap_table_`) and the saved samples
    // `split_save` (`saved_start_`, `saved_end_`).
    void wrap_half_blocks(const std::array<float*, 2>& channels, bool with_asymmetry);
    // After both halves are clipped: crossfades the first half's end into
    // the second half's start over 2d samples around the middle, and writes
    // the saved outer samples back, scaled so that their multiplex stays
    // within level_curve[j] x limit_scale and clamped to it. `level_curve`
    // holds N values; entry j serves the j-th sample from either edge. Also
    // named `join_split`, with its table `edge_table_join` (`join_table_`).
    void join_half_blocks(const std::array<float*, 2>& channels, const float* level_curve,
                          float limit_scale, bool with_asymmetry);

    // Clips an oversampled signal (`rate` 4, 8 or 16 times the block rate)
    // to ±level x curve[j] over the mode's part; curve holds one value per
    // block-rate sample. Soft: takes the softness fraction of each overshoot
    // off. Hard, first pass: clamps and remembers each overshoot. Later
    // passes: clip deeper where the overshoot returns, by as much as the
    // ratio of the new overshoot to the remembered one predicts would come
    // back (at most 7 times the overshoot, never across zero). Also named
    // `clip_kernel`.
    void clip_to_curve(int32_t rate, HalfMode mode, float* buffer, const float* curve,
                       const CurvePass& p);
    uint8_t soft_clip_mode = 0;

    // The oversampling steps, by zero-padded and truncated spectra: block
    // rate to 4x (both channels; the 4x signals carry a quarter of the
    // amplitude), one 4x signal to 8x or 16x, back to 4x, and both channels
    // back to the block rate with a roll-off from 17.5 to 18.7 kHz (into
    // spectra of the block when `spectrum_out`, whole blocks only). Other
    // names: the 4x signals `upsampled` (`up4_`), the 16x buffer
    // `upsampled16` (`over_`), the steps to and from 16x `upsample_16x` and
    // `downsample_16x` (upsample_by_fft and downsample_by_fft with 16), and
    // the return to the block rate `downsample_4x` (downsample_to_base).
    void upsample_4x(HalfMode mode, const std::array<float*, 2>& channels);
    void upsample_by_fft(HalfMode mode, const float* source, float* destination, int32_t to);
    void downsample_by_fft(HalfMode mode, const float* source, float* destination, int32_t from);
    void downsample_to_base(HalfMode mode, const std::array<float*, 2>& channels,
                            bool spectrum_out);
    // The roll-off's first and last bin for a block of the stage's size.
    static std::array<int32_t, 2> rolloff_bins(int32_t size, float rate);
    // The roll-off's gains, computed once for a block geometry (by
    // begin_block, before any worker reads them): `cached_values` holds the
    // roll-off widths in bins, of the whole block and of a half, whose gains
    // `cached_levels` holds (-1.0 each until computed). A width without its
    // gains here has them computed where they are used.
    static constexpr int32_t kRolloffLevels = kClipMaxSize / 2 + 1;
    std::array<float, 2> cached_values{{-1.0f, -1.0f}};
    std::array<std::array<float, kRolloffLevels>, 2> cached_levels = [] {
        std::array<std::array<float, kRolloffLevels>, 2> a{};
        for (auto& t : a) t.fill(-1.0f);
        return a;
    }();
    // The gains of a roll-off `width` bins wide, from the cache (null: not
    // there), and gain j of it as the cache holds it.
    const float* rolloff_levels(int32_t width) const;
    static float rolloff_level(int32_t width, int32_t j) {
        return static_cast<float>(width - j) / (static_cast<float>(width) + 0.5f);
    }

    // The upsamplers' zero-padding caches. A forward transform writes only
    // the bins of its own band, so the zeros above it stay from one call to
    // the next and are laid again only when a spectrum's length or layout
    // changes. Each has two half slots (index 0: the first half or the whole
    // block, 1: the second half; a slot is used by one thread at a time).
    // The 4x one's: the spectrum length (block-rate samples) whose padding
    // lies zero in both channels' spectra (0: none), and whether slot 0's
    // was laid by a whole block.
    std::array<int32_t, 2> up_cache{};
    bool up_whole = false;
    // The 4x-to-8x or 16x one's: the 4x length whose padding lies zero, and
    // its flags (kUp16Whole: laid by a whole block; kUp16Reach16: up to the
    // 16x length, else the 8x one).
    static constexpr uint8_t kUp16Whole = 1;
    static constexpr uint8_t kUp16Reach16 = 2;
    std::array<int32_t, 2> up16_cache{};
    std::array<uint8_t, 2> up16_flags{};
    // How often each upsampler (0: the 4x, 1: the 8x or 16x) laid its
    // padding, over both slots.
    int32_t padding_laid(int32_t upsampler) const {
        const auto& n = laid_[static_cast<std::size_t>(upsampler & 1)];
        return n[0] + n[1];
    }

    // One clip of the pair as its multiplex at 8x: to 4x, composite, to 8x,
    // clipped at half the pass level against `curve`, back to 4x, decoded
    // into left and right, back to the block rate.
    void clip_8x(HalfMode mode, bool spectrum_out, const std::array<float*, 2>& channels,
                 const float* curve, const CurvePass& p);
    // The 8x clip of the whole block, or with `split` of its two halves at
    // once (the second on the chain's first worker), wrapped before and
    // joined after.
    void run_clip_8x(bool spectrum_out, const std::array<float*, 2>& channels, const CurvePass& p);
    // The 16x clip likewise (whole blocks give spectra, split ones samples).
    void run_clip_16x(const std::array<float*, 2>& channels, const CurvePass& p,
                      const MaskPasses& mask);
    // The bass protection's clips of the pair's multiplex over the mode's
    // part, and the same split into halves when `split` is set; the join
    // of the halves holds the restored edges' multiplex within the level.
    void pair_clip(HalfMode mode, const PairClip& c, const float* curve);
    void split_pair_clip(const PairClip& c);
    // `curve` with its first and last samples blended towards the middle
    // of the block, as the halves of a split clip see their edges.
    void edge_blend(const float* curve, float* out);
    // The pair's 4x signals over the mode's part into the composite, in the
    // first of them, by the chain's encoder (`quadrature`: its quadrature
    // insert). Also named `encode_upsampled`.
    void build_composite(HalfMode mode, uint8_t quadrature);
    // The switching decoder of the clipped composite at 4x: what the builder
    // added besides the programme is taken out, then left = d (1/2 + C),
    // right = d (1/2 - C); with the asymmetry signal, what the clip left
    // along its carrier, 2 d P, becomes the asymmetry signal, low-passed to
    // its bandwidth and, for a maximum level below 0.707, limited to it.
    // Also named `decode_upsampled`.
    void decode_composite(HalfMode mode, bool with_asymmetry, bool asymmetry_only);
    // Low-passes the asymmetry signal over the mode's part: a fourth-root
    // ramp over up to 20 bins below the cut bin, nothing from it up
    // (mpx/asymmetry_lowpass.h). The decode's passes low-pass the signal
    // here, on the seam tables the stage is bound to (the signal lives in
    // the encoder's clipper array 0), with the stage's band limit, spectra
    // and transforms, as the decode runs on the stage's own 4x buffers; the
    // join at the block's end runs the encoder's own spectral step, the
    // same low-pass with the band limit the stage writes into the encoder
    // (`MpxEncoder::clipper_frequency`).
    void lowpass_asymmetry(HalfMode mode);
    float asymmetry_bandwidth = 16000.0f;  // Hz
    float asymmetry_max_level = 1.0f;      // of the asymmetry signal: 0.707 and above, no limit

    // The block's set-up (before the block's clips): its rate, the builder
    // of the composite, the two level curves (one value per block-rate
    // sample; the split one for half-block clips), the workers and the job
    // that runs the stored sub-job (the worker's post code), and whether to
    // split. The context's FFT work buffer comes in by attach_work_buffer,
    // which the clipper calls first.
    void begin_block(float rate, CompositeEncoder* encoder, const float* level_curve,
                    const float* split_level_curve, WorkerJobs* jobs, int32_t job_code, bool split);
    // The worker's side: runs the stored sub-job on the second half.
    void run_job();
    // The FFT work buffer of the block's second context, which the worker's
    // share of a split step is lent (null between calls of the clipper).
    void attach_work_buffer(void* buffer) { fft_work_worker = buffer; }
    void detach_work_buffer() { fft_work_worker = nullptr; }
    void* fft_work_worker = nullptr;

    // Holds the clipped 16x composite (16N samples) to steps from one
    // sample to the next that the slew table allows at the level it sits
    // at, relative to the clip level curve, where the mask measurement found
    // the spectrum outside the mask: `excess` holds one value per 32 samples
    // (0.04: inside the mask, the signal passes; above 0.4 the steps are held
    // to the table's). `span` is the number of mask passes of the clip,
    // `offset` this pass's place among them (the table is refreshed on the
    // first); only the part `use_area` (0 .. 1) of the block is limited.
    void mask_slew_limit(HalfMode mode, float* composite16, const float* curve, int32_t span,
                         bool ssb_mode, int32_t ssb_type, int32_t offset, const float* excess,
                         bool run, float use_area);
    // The allowed steps (down, up) at normalised level (i - 512 + 0.5) / 512.
    const std::array<float, 2>& slew_step(int32_t i) const {
        return slew_table_[static_cast<std::size_t>(i & 1023)];
    }
    // The overshoot allowance of the series, and the slew law's offset,
    // exponent and threshold (no setting gives them). The cost of a step
    // grows with the square of the level it passes (exponent 2), so near
    // the clip level the composite may move about a twelfth as fast as
    // near zero: the limiter rounds the clipped peaks, whose corners spill
    // outside the mask, and leaves the zero crossings alone; the offset
    // 0.25 keeps the step near zero finite (at 44.1 kHz and six mask passes
    // 0.2 of the level per 16x sample there, 0.017 near the clip level).
    // The threshold, which the overshoot allowance multiplies, sets those
    // steps: at 0.25 the limiter holds the composite where it leaves the
    // mask, and a larger allowance (or multipath clipper level) widens the
    // steps in proportion, so more of the clipped composite passes. With
    // all three 0 the limiter would be y += (x - y) / e wherever e > 1,
    // whatever the allowance.
    float mask_overshoot = 1.0f;
    float slew_offset = 0.25f;
    float slew_exponent = 2.0f;
    float slew_threshold = 0.25f;

    // Holds the highs of both channels (above a ramp from 5 to 6 kHz) under
    // the channels' segment levels times the level curve; what lies below
    // the ramp passes. `spectra` receive the channels' spectra (N + 2 each).
    void clamp_highs_band(const std::array<float*, 2>& spectra,
                          const std::array<float*, 2>& signals);
    // Clamps each block to its channel's segment levels times the level
    // curve: samples 0 .. 11 at the first level, then 25-sample segments
    // from sample 37 on, each sliding from one level to the next.
    void clamp_to_segment_levels(const std::array<float*, 2>& blocks) const;
    // The segment levels of channels 0 and 1 for the block.
    void bind_segment_levels(const float* left, const float* right) {
        segment_levels_ = {left, right};
    }

    // The 4x pair of the last clip (left holds the composite while it is
    // clipped).
    const float* upsampled(int32_t c) const { return up4_[static_cast<std::size_t>(c & 1)].data(); }
    const float* excess() const { return excess_.data(); }

    const float* join_table() const { return join_table_.data(); }

    // ---- the block flow
    // The joint clip of channels 0 and 1 for one block of a composite call,
    // after the per-channel stage has prepared them: measurements, the
    // limiter levels, the highs gap protection, the final clip series on
    // the multiplex, then each channel's working result into its run of
    // `output` (channel c at floats c x 4608). `input` and `clean` are the
    // clipper's copies of the block in the same layout.
    void attach_channels(ClipChannel* left, ClipChannel* right) { ch_ = {left, right}; }
    void process(float* scratch, const float* input, const float* clean, float* output,
                 const SecondStageBlock& block, MpxEncoder* mpx);
    // Set when the block's asymmetry signal went into the encoder's
    // quadrature insert (the composite then carries it).
    uint8_t asymmetry_inserted = 0;
    // The series of clip steps on slot 0 of both channels (the Clip's
    // scratch area as frame buffers: run 0 for channel 0, run 1 for the
    // other); returns the working slot that holds the result in both.
    struct StepSeries {
        bool upsample = false;
        int32_t overlap256 = 128;
        int32_t overlap1024 = 512;
        int32_t steps = 0;
        int32_t first_16x_step = 0;
        int32_t limit_steps = 0;
        std::array<float, 2> weights{};
        bool ruriravuvo = false;
        bool multipath = false;
        bool bass_ceilings_left_out = false;
        bool with_asymmetry = false;
    };
    int32_t run_clip_steps(float* scratch, const StepSeries& s);
    float highs_gap_factor();
    void build_asymmetry_signal(int32_t steps);
    void restore_prestep_lows(int32_t cur);
    // The softness per step 0 .. 12 of a series of `steps` steps.
    static std::array<float, 13> softness_table(int32_t steps);
    // The rate (4, 8 or 16) of step j of a series, under the block's
    // switches and the series' `mask_first_pass`.
    int32_t step_rate(const StepSeries& s, int32_t j) const;
    void take_block(const SecondStageBlock& block) { block_ = block; }
    const SecondStageBlock& block() const { return block_; }
    // The roll-off of the return to the block rate (17.5 to 18.7 kHz) on
    // both 4x channels over the mode's part, at the 4x rate.
    void lowpass_4x_channels(HalfMode mode);
    // Bins of a block of n samples at fs Hz: of the pre-steps' gap factor
    // (2 and 5 kHz) and of their low-frequency restore (2.4 and 4.8 kHz,
    // nearest multiples of 8); of the old highs gap protection (the cut's
    // fade width g8 and its 4.8 kHz start, the 2.4 kHz crossfade start,
    // multiples of 8); and of the pre-limiter's bands (the 4.5-5.5 kHz fade
    // of the midbass and mid bands, the 400-800 Hz rise of the mid band).
    static std::array<int32_t, 2> gap_factor_bins(int32_t n, float fs);
    static std::array<int32_t, 2> prestep_restore_bins(int32_t n, float fs);
    struct GapBins {
        int32_t g8 = 0, k48 = 0, k24 = 0;
        bool operator==(const GapBins&) const = default;
    };
    static GapBins highs_gap_bins(int32_t n, float fs);
    struct PrelimitBins {
        int32_t kl = 0, kh = 0, a = 0, b = 0;
        bool operator==(const PrelimitBins&) const = default;
    };
    static PrelimitBins prelimit_bins(int32_t n, float fs);
    // The first step of the mask passes in a series of `steps` steps.
    static int32_t mask_first_pass_for(int32_t steps) {
        return std::max(2, std::min(steps / 6 + 2, steps / 2));
    }
    // One clip of the pair as its multiplex at 4x: composite (with the
    // asymmetry signal on its carrier), clipped at half the pass level
    // (block-rate scale) against `curve`, decoded into left and right, back
    // to the block rate.
    void clip_4x(HalfMode mode, const std::array<float*, 2>& channels, const float* curve,
                 const CurvePass& p);
    // The 4x clip of the whole block, or with `split` of its two halves at
    // once (the second on the chain's first worker), wrapped before and
    // joined after.
    void run_clip_4x(const std::array<float*, 2>& channels, const CurvePass& p);
    // The 8x clip at 16x: the composite clipped at a sixteenth of its
    // block-rate scale (the whole block), then, with the Ruriravuvo switch
    // or the multipath clipper, held inside the FM emission mask on the
    // mask passes of `mask`. With the demodulated-peak clip the decoded
    // channels are then low-passed below the pilot (4x) and each clipped
    // again at `COMPLimV` times the pass level.
    void clip_16x_full(HalfMode mode, bool spectrum_out, const std::array<float*, 2>& channels,
                  const float* curve, const CurvePass& p, const MaskPasses& mask = {});
    // The old highs gap protection of the pair; gives each channel the
    // weight its final spectral limit takes.
    std::array<float, 2> protect_highs_gap(float* scratch, int32_t overlap256,
                                           int32_t overlap1024);
    // The block measurement of channels 0 and 1 from their input runs; their
    // energies go into `energy`, the measurement of channel 0 is returned.
    // Each channel's scratch is its own run of the stage's scratch (channel
    // 0's is the one also named its `spectrum` buffer).
    ClipMeasure measure_pair(float* scratch, const float* input, const float* clean,
                             std::array<float, 2>& energy);
    // The pre-limiter of the pair: slot 0 of both channels split into a full
    // band, a midbass band (up to 4.5-5.5 kHz) and a mid band (from 400-800
    // Hz up to the same edge), each hard-clipped at 4x against the level
    // curve (at the block rate when `block_rate`), and rebuilt by the
    // channels' pre-limiter. True when its monitor or difference output has
    // been written to `output` (channel c at floats c x 4608) as the block's
    // result.
    bool pre_limit_pair(float* scratch, float* output, const std::array<float, 2>& energy,
                        bool block_rate);
    // Both channels hard-clipped to ±level x the level curve (block-rate
    // scale): at 4x on their multiplex (split as the stage splits), or with
    // `block_rate` each channel on its own at the block rate, its positive
    // and negative ceilings scaled by its own factors.
    void hard_clip_pair(const std::array<float*, 2>& channels, float level, bool block_rate);
    // The members the series writes, for the mask passes of the 16x clip.
    float mask_use_area = 1.0f;
    int32_t mask_first_pass = 100;

    // ---- the mask limiting of the 16x composite
    // Which passes of a series measure the composite's FM spectrum against
    // the emission mask and limit it (`run`), which one ends that window
    // (`last`: the full frame grid) and which use the odd half of the grid,
    // from the first mask pass u, the pass c, the pass count e and the
    // quality (`LdStokAQ`, 2 with the multipath clipper); `cpu_trick`
    // (`LdMQTarv`) sizes the window from the passes left after u.
    struct MaskSchedule {
        bool run = false, last = false, odd = false;
        bool operator==(const MaskSchedule&) const = default;
    };
    static MaskSchedule mask_schedule(bool cpu_trick, int32_t quality, int32_t first, int32_t pass,
                                      int32_t pass_count);
    // The mask steps of a clipped 16x composite (16N samples of the mode's
    // part): on the schedule's passes its excess over the mask is measured,
    // and from the window's first pass on it is slew-limited where the
    // excess is large.
    void limit_to_mask(HalfMode mode, float* composite16, const float* curve, int32_t pass,
                       const MaskPasses& m);
    // The window, mask and slew table a pass of the mask window reads, built
    // before a split pass hands its second half to the worker (which only
    // reads them); whole-block passes build them on the way.
    void refresh_mask_tables(int32_t pass, int32_t pass_count);
    // The deviation scale of the mask measurement per block-rate sample
    // (it undoes the ceiling envelope the block is weighted with), whole and
    // half-block form.
    void bind_deviation_curves(const float* whole, const float* split) {
        deviation_curve_ = whole;
        split_deviation_curve_ = split;
    }
    const float* mask_excess() const { return mask_excess_.data(); }

    ClipSecondStage();
    // Back to the copies' values before the first block: no split, no
    // composite call, `COMPOST` and `LdMQTarv` on, the bass protection on
    // with strictness 4 and 3, highs gap mode 2 with 3 pre-steps, the bass
    // levels scaled by 1.0, upsampling quality 4 (the rest as the record
    // starts); the soft clip mode off and the softness table to rebuild;
    // the pair's voice factor 1.0 (it lives in the bass history of the
    // attached channel 0, see `pair_mids_level`).
    void reset();

    // ---- the joint bass protection (clip_second_stage_bass.cpp)
    // The advanced bass protection of channels 0 and 1 together on `io`
    // (the pair's working blocks, changed in place; their spectra go into
    // the channels' runs of `scratch`), every band clipped on the pair's
    // multiplex at 4x. Without `COMPOST` it finishes the bands the channel
    // stage split and clipped; with it, it splits and clips them from the
    // blocks here, the deep bass of both channels at the average of their
    // clip levels and the mids at one level found from both. The highs gain
    // of both channels comes from their joint highs share. `oversample` is
    // the call's oversampling switch: it allows the protection's 16x clip
    // (the joint clip of all bands with the upsampled highs clipping);
    // without it that clip runs at 4x, as the series' steps then do. The
    // pass's own steps pick that clip by the upsampled highs switch alone
    // and take no such switch, while the second stage's block flow passes
    // it; this reading fits both (see clip_joint_bands).
    void bass_protection_pass(float* scratch, const std::array<float*, 2>& io, bool oversample);
    // The mids level of the pair's voice analysis (from the channels' 1-3
    // kHz sums and deep-bass peaks); updates the mid gain and the voice
    // factor it is given.
    static float joint_mids_level(const std::array<float, 2>& peaks,
                                  const std::array<ClipChannel::VoiceBandSums, 2>& sums,
                                  float& mid_gain, float& voice_factor, float mids_level,
                                  bool voice_detect);

    // Both channels' signals limited to their block ceilings, bin by bin.
    void limit_spectrum_pair(const std::array<float*, 2>& signals);
    // Both channels' bands of their spectra: nothing below f1, a rise to
    // f2, all up to f3, a fall to f4 (a negative edge: the top bin).
    void extract_band_pair(const std::array<float*, 2>& spectra,
                           const std::array<float*, 2>& destinations, float f1, float f2, float f3,
                           float f4);
    // Both spectra high-passed in place: nothing below f, a rise to 1 kHz.
    void highpass_spectra_pair(const std::array<float*, 2>& spectra, float f);

private:
    // The joint protection's steps that run for each channel on its own
    // (channel 1 as the worker's sub-job): the deep-bass clip levels, a
    // bin limit of one of its signals, the closing steps.
    enum class BassPhase : int32_t { Levels, Limit, Finish };
    static constexpr int32_t kSubJobBassLevels = 48;
    static constexpr int32_t kSubJobBassBands = 64;
    static constexpr int32_t kSubJobBassFinish = 112;
    static constexpr int32_t kSubJobHardClip4x = 17;
    static constexpr int32_t kSubJobHardClip16x = 20;
    static constexpr int32_t kSubJobClip4x = 33;
    static constexpr int32_t kSubJobClip16x = 36;
    struct BassShare {
        BassPhase phase = BassPhase::Finish;
        float* block = nullptr;
        float* spectrum = nullptr;
        float* limited = nullptr;
        float offset = 0.0f;
    };
    void run_bass_phase(BassPhase phase, int32_t code);
    void run_bass_share(int32_t c);
    std::array<BassShare, 2> bass_share_{};
    // The pass's steps: the low bands (deep and upper bass, then the mids
    // taken from the spectra), the mids clipped at their level, the highs,
    // the joint clip of all bands and what the highs add, the output.
    void clip_low_bands(const ClipChannel::BassBands (&b)[2], const float* bass_curve,
                        const float* bass_curve_split);
    void clip_mid_band(const ClipChannel::BassBands (&b)[2], float mids_level);
    void clip_highs_band(const ClipChannel::BassBands (&b)[2]);
    void clip_joint_bands(const ClipChannel::BassBands (&b)[2], bool oversample);
    float pair_mids_level();
    // The blend table of the clip curves' edges for split clips, with the
    // lengths it was built for.
    std::array<float, kSeamTable> edge_table_{};
    SeamLengths edge_key_{};

    // What the worker needs for its share, written before the post.
    struct SubJob {
        int32_t code = 0;  // 34: the 8x clip; 80: channel 1's measurement; 96: its spectral limit
        std::array<float*, 2> channels{};
        CurvePass pass{};
        float* frame = nullptr;
        const float* input = nullptr;
        const float* clean = nullptr;
        float energy = 0.0f;
        int32_t step = 0, slot = 0, steps = 0, overlap1024 = 0, overlap256 = 0, limit_steps = 0;
        bool spectrum_ready = false;
        bool transform_first = false;
        float weight = 0.0f;
        bool bass_ceilings_left_out = false;
        int32_t result_slot = 0;
        // 17, 20, 33: the bass protection's and the pre-limiter's clips, the
        // record the calling thread clips its own half from (see PairClip).
        PairClip pair_clip{};
        bool series_clip = false;  // 33: the step series' 4x clip (`channels`, `pass`) instead
        MaskPasses mask{};     // 36: the 16x clip's mask passes
    };
    bool worker_ready() const;
    // The asymmetry signal added on its carrier to the 4x composite over the
    // mode's part.
    void add_asymmetry(HalfMode mode);
    void clip_to_curve_with(int32_t rate, HalfMode mode, float* buffer, const float* curve,
                            const CurvePass& p, float* excess);
    // Wakes worker 1 on the stage's job code (also named `wake_worker`, and
    // the job code `post_code`). The chain's post also leaves the posting
    // thread's priority in the worker's slot, which the worker takes before
    // it runs the job (a thread can set only its own priority here): that
    // is the work of `copy_priority_to_worker`, done with every post rather
    // than once before the block's first, so every job of the block runs
    // at the chain thread's priority all the same.
    void post_worker();
    void wait_worker();
    int32_t order_of(HalfMode mode) const { return mode == HalfMode::Whole ? order_ : order_ - 1; }

    void restore_edge(const std::array<float*, 2>& channels, int32_t at, float s0, float s1,
                      float lim) const;
    // The asymmetry signal's end of block: low-passed over the whole block,
    // joined to the block before, into the encoder's quadrature insert.
    void finish_asymmetry_block(MpxEncoder& mpx);
    // The asymmetry signal's limit, one value per 4x sample.
    ZeroedStorage<float, 4 * static_cast<std::size_t>(kClipMaxSize)> asymmetry_limit_;

    std::array<ClipChannel*, 2> ch_{};  // the two `channel` pointers (attach_channels)
    SecondStageBlock block_{};
    int32_t demodulated_clips_ = 0;  // demodulated-peak clips of the block so far
    float multipath_level_ = 1.0f;                     // `COMPMp` of the block's multiplex state
    std::array<ZeroedStorage<float, kClipMaxSize>, 2> asymmetry_copy_;  // slot 0 of both channels
    std::array<float, 13> step_softness_{};
    int32_t step_softness_count_ = -1;
    int32_t order_ = 0;
    int32_t size_ = 0;
    float rate_ = 44100.0f;
    CompositeSeamTables tables_{};
    CompositeEncoder* encoder_ = nullptr;
    const float* level_curve_ = nullptr;
    const float* split_level_curve_ = nullptr;
    WorkerJobs* jobs_ = nullptr;
    int32_t job_code_ = -1;
    bool split_ = false;
    SubJob sub_job_{};
    // 4x pair (4N each), the 8x or 16x composite, and the spectra: per
    // channel for the 4x step and the return to the block rate, one for the
    // composite's resampling; the second half uses the upper half of each.
    // Their sizes: 4N + 2; the 16x composite with room; the 4x spectra;
    // the composite's spectra. The upsamplers' spectra keep the second
    // half's spectra clear of the whole block's zero padding (first float
    // of the second half, and the size), so that one half's transform never
    // writes into padding the other laid.
    static constexpr std::size_t kUp4Floats = 4 * static_cast<std::size_t>(kClipMaxSize) + 2;
    static constexpr std::size_t kOverFloats = 65568;
    static constexpr std::size_t kSpectrum4Floats = 16448;
    static constexpr std::size_t kSpectrumFloats = 65600;
    static constexpr std::size_t kUpSpectrum4Second = 16400;
    static constexpr std::size_t kUpSpectrum4Floats = 24608;
    static constexpr std::size_t kUpSpectrumSecond = 65552;
    static constexpr std::size_t kUpSpectrumFloats = 98336;
    static constexpr std::size_t kExcessFloats = 16 * static_cast<std::size_t>(kClipMaxSize);
    // Zeroed storage: pages a run never reaches cost nothing.
    std::array<ZeroedStorage<float, kUp4Floats>, 2> up4_;
    ZeroedStorage<float, kOverFloats> over_;
    std::array<std::array<int32_t, 2>, 2> laid_{};  // per upsampler and slot
    std::array<ZeroedStorage<float, kUpSpectrum4Floats>, 2> spectrum4_;
    ZeroedStorage<float, kUpSpectrumFloats> spectrum_up_;
    std::array<ZeroedStorage<float, kSpectrumFloats>, 2> spectrum_down_;
    ZeroedStorage<float, kExcessFloats> excess_;  // one per oversampled sample, up to 16N
    // The slew table and the law's inputs it was built for.
    std::array<std::array<float, 2>, 1024> slew_table_{};
    std::array<float, 4> slew_key_{};
    bool slew_built_ = false;
    std::array<ZeroedStorage<float, kExcessFloats>, 2> slew_scratch_;  // whole or first half, second half
    std::array<ZeroedStorage<float, kSpectrum4Floats>, 2> asymmetry_spectrum_;  // the same halves
    std::array<const float*, 2> segment_levels_{};
    std::array<ZeroedStorage<float, kClipMaxSize + 2>, 2> highs_;
    // The pairs start out as no real pair so that the first call builds.
    SeamLengths wrap_key_{};
    SeamLengths join_key_{};
    std::array<float, kSeamTable> wrap_table_{};
    std::array<float, kSeamTable> join_table_{};
    std::array<std::array<float, kSeamTable>, 2> saved_start_{};
    std::array<std::array<float, kSeamTable>, 2> saved_end_{};  // entry j: sample N - 1 - j
    std::array<float, kSeamTable> saved_asymmetry_start_{};
    std::array<float, kSeamTable> saved_asymmetry_end_{};
    // The mask limiting: its analyser, the excess per 32 composite samples
    // (N/2 values), the deviation curves and the single-sideband type.
    std::unique_ptr<SpectrumAnalyser> mask_analyser_;
    std::vector<float> mask_excess_ = std::vector<float>(2048 + 4, SpectrumAnalyser::kMaskInside);
    const float* deviation_curve_ = nullptr;
    const float* split_deviation_curve_ = nullptr;
    int32_t mask_ssb_type_ = 0;
    void make_mask_analyser();  // with the stage
    void refresh_rolloff_levels();
    // Rebuilds the slew table when the law's inputs changed.
    void refresh_slew_table(int32_t span, bool ssb_mode, int32_t ssb_type);
};

}  // namespace vantrel
