#pragma once
// The clipper: holds the peaks of the programme per channel at a ceiling
// while shaping the spectrum of what it removes, so that the distortion of
// the clipping stays below the level the programme itself has in every part
// of the spectrum (the per-channel stage of clip_channel.h, one object per
// channel, run side by side on the chain's workers); and the spectral
// clipping of a block against a reference that the noise-reduction stages
// use: no bin of a short frame may come out louder than the reference had it.
// Levels are on the 16-bit scale (32768 = full scale) and multiply the
// block's ceiling envelope: the analysis window the chain's blocks arrive
// weighted with, so a ceiling on the windowed block is a ceiling on the
// programme.
//
// Glossary (caller settings, `ClipSetting`): Ruriravuvo = the side-signal
// limiter, drive factors = the positive and negative clip factors, AM split =
// only channel 0 takes those factors, cutoff = the bandwidth limit of the
// ceilings; carrier level = the bass reduction of the composite call; audio
// gain = the side limiter's level; main output = keep the statistics.

#include <array>
#include <cstdint>
#include <memory>

#include "settings/band_settings.h"
#include "engine/chain_module.h"
#include "engine/composite_clip.h"
#include "engine/module_meter.h"
#include "engine/stage_call.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/clip_second_stage.h"

namespace vantrel {

class MpxEncoder;
class ScratchPool;
class WindowSet;

// The settings a driver gives the chain's clipper before each call.
struct ClipSetting {
    uint8_t multicore = 0;
    uint8_t ruriravuvo = 0;
    uint8_t preemph_output = 0;
    uint8_t dc_removal = 0;
    uint8_t fm_preemph_output = 0;
    float carrier_level = 0.0f;
    float audio_gain = 0.0f;
    uint8_t am_split = 0;
    float drive_a = 1.0f;
    float drive_b = 1.0f;
    uint8_t main_output = 0;
    float cutoff = 100000.0f;
    uint8_t cutoff_on = 0;
    // The composite clip's switches from the extra loudness settings:
    // Tarvo's CPU load trick, its clipping strictness and the upsampling
    // quality.
    uint8_t tarvo_trick = 0;
    int32_t tarvo_strictness = 0;
    int32_t upsample_quality = 4;
};

// The clip of one output: `signal` is clipped into `destination` (they may
// be one buffer), `source` is the clean block the energy ratio is measured
// against. Planar, one run of kClipRunFloats per channel.
struct ClipCall {
    StageBlock block;
    float* signal = nullptr;
    float* source = nullptr;
    float* destination = nullptr;
    // The clip steps may run at 2x and 4x (the second stage's series at 8x
    // and 16x); the second stage clips the highs 5 % under their level.
    uint8_t oversample = 0;
    uint8_t highs_margin = 0;
    int32_t mode = 0;  // 1: the final-stage path, 0: the outputs step
    // On: the composite clip of the main output, under the composite
    // clipping of the block's switch record.
    CompositeClip composite_clip = CompositeClip::off;
    const ClipSetting* setting = nullptr;
    MpxEncoder* mpx = nullptr;  // the chain's multiplex state (the composite clip needs it)
    // The chain's second context, whose FFT work buffer the second stage
    // lends its worker's share for the call (none: it has none).
    const ModuleContextPair* second_context = nullptr;
};

// Spectral clipping of `signal` against `reference` (channels 0 and 1), in
// 256-point frames; `flag` set: one pass; clear: two passes with the whole
// block held at gains[1] times the reference's spectrum and the second frame
// pass at gains[2] times the frame ceilings. gains[0] is not read. The
// two-pass form leaves the reference's spectrum in place of the reference.
struct SpectralClipCall {
    StageBlock block;
    float* signal = nullptr;
    float* reference = nullptr;
    int32_t flag = 0;
    std::array<float, 3> gains{{1.0f, 1.0f, 1.0f}};
    // The chain's lane whose channel object clips the block (-1: the
    // clipper's channel 0). A block's spectral clip reads only the block and
    // its reference, so blocks on lanes of their own need no order.
    int32_t lane = -1;
    // The chain's worker switch: on a lane, channel 1 may then be clipped by
    // the chain's worker while the caller clips channel 0.
    uint8_t use_workers = 0;
};

inline constexpr int32_t kClipChannels = 8;

// The bass histories of the eight channels. The chain keeps one set for all
// its chain threads' clippers, so that the history follows the stream
// whichever chain thread clips a block (the blocks must then meet it in
// stream order).
using ClipBassHistories = std::array<ClipBassHistory, 8>;
inline constexpr int32_t kClipMinOrder = 8;
inline constexpr int32_t kClipSideFloats = 18432;  // a block at 4x, with room to spare

class Clip : public ChainModule {
public:
    static constexpr int32_t kMaxReferenceLanes = 8;
    // `code`: the worker job of its channels (-1: it runs on its caller's
    // thread alone); the second stage's job is `code` + 1. `reference_lanes`:
    // how many chains clip against a reference on channel objects of their
    // own (0 .. kMaxReferenceLanes); `reference_code`: the worker job that
    // clips a lane's channel 1 (-1: the caller clips both channels).
    // Built without its settings record: prepare() hands it the clipper
    // settings at every set-up, and the blocks run on that copy.
    explicit Clip(int32_t code, int32_t reference_lanes = 0, int32_t reference_code = -1);
    ~Clip() override;
    void reset() override;
    void set_block_order(int32_t order);
    // The set-up: a copy of the settings, and at the format's rate and order
    // the block order, the envelopes and weights every channel shares and
    // the PER allowance. Until it has run a block is left as it is.
    void prepare(const StreamFormat& format, const ClipperSettings& settings);
    const ClipperSettings& settings() const { return settings_; }

    // One block through the per-channel stage of every channel.
    void process(const ClipCall& call);
    // The spectral clip against the reference (orders below 10 pass).
    void spectral_clip_channels(const SpectralClipCall& call);
    // The worker jobs. run_reference_lane_job clips channel 1 of the block
    // that lane `lane` handed its worker (`channel` is the worker's channel).
    void run_channel_job(int32_t channel);
    void run_reference_lane_job(int32_t lane, int32_t channel);
    void run_second_stage_job() { second_stage.run_job(); }
    // Channels keep their bass history in `histories` (null: their own).
    void share_bass_history(ClipBassHistories* histories);

    // ---- live: read by the clip (the caller's members, the stage driver's
    // `ClipSetting`, first)
    uint8_t multicore = 1;
    uint8_t stats_enabled = 1;
    uint8_t side_limit = 0;
    float side_gain = 1.0f;
    uint8_t preemphasis = 0;
    uint8_t high_quality = 0;
    uint8_t extra_switch = 0;
    float bass_reduction = 0.0f;
    uint8_t first_channel_factors = 0;
    float positive_factor = 1.0f;
    float negative_factor = 1.0f;
    uint8_t bandwidth_limit_on = 0;
    float bandwidth_limit = 0.0f;
    // ---- per call, from the ClipCall: the oversample switch and the
    // highs-margin flag the second stage is handed
    uint8_t oversample = 0;
    uint8_t highs_margin = 0;

    // Statistics of channels 0 and 1 since the last reset.
    std::array<uint8_t, 2> stat_first{{1, 1}};
    std::array<float, 2> stat_min_1{{1.0f, 1.0f}};
    std::array<float, 2> stat_max_2{{0.0f, 0.0f}};
    std::array<float, 2> stat_last_4{{1.0f, 1.0f}};
    std::array<float, 2> stat_published_4{{1.0f, 1.0f}};
    // Set by a composite call whose asymmetry signal went into the chain
    // encoder's quadrature insert, for the steps that build the composite.
    uint8_t quadrature_insert = 0;

    int32_t job_code = 0;
    int32_t reference_job_code = -1;
    std::array<ClipChannel, kClipChannels> channels;
    // The joint clip of channels 0 and 1 on the multiplex (composite calls).
    ClipSecondStage second_stage;
    uint8_t tarvo_trick = 0;
    int32_t tarvo_strictness = 0;
    int32_t upsample_quality = 4;

    // The PER allowance per bin (also named `per_curve_bins`) and what it
    // was computed for.
    const float* per_gain() const { return per_gain_.data(); }
    float per_rate = -1.0f;
    int32_t per_change_count = -1;
    int32_t per_size = -1;
    int32_t sqrt_window_size = -1;
    int32_t sqrt_window_hop = -1;

    // ---- kept for the interface: what the clip writes and nothing in the
    // command-line program reads: the statistics' running minimum of the
    // third value, their two counters (one step per channel and block each)
    // and whether the last call ran the second stage
    std::array<float, 2> stat_min_3{{2.0f, 2.0f}};
    int32_t stat_updates = 0;
    int32_t stat_updates_b = 0;
    uint8_t second_stage_ran = 0;

private:
    // The scratch blocks of one call, in the order they are claimed.
    enum Claim : int32_t {
        kInput,
        kClean,
        kOutput,
        kNewHighsGap,
        kHigh1chBass,
        kGapOriginal,
        kGapLowpass,
        kGapLowClip,
        kBass1chFiltered,
        kHigh1chBassLows,
        kFilteredMaxima,
        kBassClipImage,
        kBassClipLevelHighest,
        kBassClipLevelLowest,
        kTmp,
        kDiff,
        kOutTmp,
        kOutTmpMid,
        kOutTmpMidbass,
        kBasscopy,
        kBasscombine,
        kDarr,
        kClaimCount
    };
    bool claim_buffers(ScratchPool& pool);
    void release_buffers(ScratchPool& pool, int32_t from, int32_t to);
    void build_envelopes(const StreamFormat& format);
    void build_split_envelopes(const WindowSet& ws);
    void update_per_gain(float rate_hz, int32_t n);
    void fill_channel(int32_t c, bool final_limiter_call, bool composite_call, int32_t gap_mode,
                      int32_t presteps);
    void run_channel(int32_t c, int32_t scratch_run);
    // The old highs gap protection: its mode (0 off, 1, 2 high quality) and
    // the new protection's pre-steps, which replace it.
    struct GapProtection {
        int32_t presteps = 0;
        int32_t mode = 0;
    };
    void pass_unclipped(const ClipCall& call, int32_t channel_count) const;
    // The FFT set-ups of the block's context, for the clipper, its channels
    // and second stage.
    void take_transforms(const StageBlock& block);
    void take_block_switches(const ClipSetting& s);
    void prepare_channels(const StreamFormat& format);
    GapProtection gap_protection() const;
    // The second stage of a composite call on channels 0 and 1.
    void run_second_stage(const ClipCall& call, const GapProtection& gap);
    void attach_work_buffers(int32_t c);
    void take_channel_input(const ClipCall& call, int32_t c, int32_t from);
    void run_channels(const StageBlock& block, int32_t count);
    void write_output(const ClipCall& call, int32_t channel_count);
    void update_channel_statistics(int32_t c);
    // The square-root window of the spectral clip in every channel.
    void prepare_sqrt_window();
    // Limits the side (left minus right) of the two output runs against the
    // mid at 4x oversampling.
    void limit_side(ScratchPool& pool);

    ClipperSettings settings_{};
    bool prepared_ = false;
    std::array<float*, kClaimCount> claimed_{};
    int32_t claimed_count_ = 0;
    float* stage_scratch_ = nullptr;  // the block's scratch array, the caller's work area
    int32_t active_channels_ = 0;
    bool channel0_wrote_output_ = false;
    int32_t second_stage_order_ = -1;  // channel 0's pre-limiter monitor or difference
    std::array<uint8_t, kClipChannels> bad_input_{};

    std::array<int64_t, 7> envelope_key_{{-1, -1, -1, -1, -1, -1, -1}};
    alignas(64) std::array<float, kClipMaxBins + 7> per_gain_{};
    alignas(64) std::array<float, kClipSideFloats> side_left_{};
    alignas(64) std::array<float, kClipSideFloats> side_right_{};
    alignas(64) std::array<float, kClipMaxSize> envelope_{};
    alignas(64) std::array<float, kClipMaxSize> inverse_envelope_{};
    // Both with their first and last samples blended towards the middle of
    // the block, as the halves of a split oversampled clip see their edges.
    alignas(64) std::array<float, kClipMaxSize> split_envelope_{};
    alignas(64) std::array<float, kClipMaxSize> split_inverse_envelope_{};
    alignas(64) std::array<float, kClipMaxSize> voice_weight_{};
    alignas(64) std::array<float, kClipMaxSize> overlap_weight_{};
    // Channel 1 of a lane's spectral clip against a reference: its channel
    // object (with its own square-root window), its frame scratch and the
    // block it clips, written by the lane's caller before it posts the job
    // and read by whichever thread clips the channel.
    struct ReferenceSecond {
        static constexpr int32_t kScratchFloats = 320;  // a 256-point frame and its spectrum
        alignas(64) std::array<float, kScratchFloats> scratch{};
        std::unique_ptr<ClipChannel> channel;
        float* signal = nullptr;
        float* reference = nullptr;
        bool single = false;
        float block_factor = 1.0f;
        float second_factor = 1.0f;
    };
    void clip_reference_second(ReferenceSecond& second);

    // The lanes' channel objects of the spectral clip against a reference,
    // each with its own square-root window: channel 0's, and channel 1's.
    std::array<std::unique_ptr<ClipChannel>, kMaxReferenceLanes> reference_lanes_;
    std::array<std::unique_ptr<ReferenceSecond>, kMaxReferenceLanes> reference_seconds_;

public:
    // The statistics for the displays, published at the end of every block
    // that keeps them: the last energy ratio of channels 0 and 1, then the
    // minimum of their first value and the maximum of their second since the
    // reader's latest request (which starts both anew at the next block).
    // One request serves both pairs: their holds always restart together,
    // so the two read flags of a display come to one here.
    std::array<MeterValue, 6> meter_stats{MeterValue{1.0f}, MeterValue{1.0f}, MeterValue{1.0f},
                                          MeterValue{1.0f}, MeterValue{0.0f}, MeterValue{0.0f}};
    MeterRequest restart_meters;
};

}  // namespace vantrel
