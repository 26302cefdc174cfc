#pragma once
// "Dovo Duze": adds generated harmonics of the programme's low end under the
// block, in up to two bands. Each band takes the block's low end (the
// spectrum rolled off above its peak frequency), bends it with a signed
// square, band-limits and re-compresses it, lets it leave the clean low end
// only as far as an envelope-steered limit allows, and keeps the difference:
// the generated harmonics, optionally held bin by bin under a falling
// envelope of the input spectrum. The stage optionally highpasses the bands'
// sum and adds it to the block scaled by the chain's level factor.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "settings/band_settings.h"
#include "engine/chain_module.h"
#include "engine/module_meter.h"
#include "engine/stage_call.h"
#include "platform/memory.h"

namespace vantrel {

class RealFft;
class TabulatedBiquad;
class SpectralFilterModule;
struct SpectralFilterSetting;
struct StreamFormat;

// The stage's call: the block, the level-matched reference (the monitor),
// the chain's level factor and the output highpass of this block.
struct TrueBassCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    bool reference_on = false;  // the level-matched reference exists
    float level_ratio = 1.0f;   // the level budget after the dynamics stages against before
    float* reference = nullptr;
    float highpass_cut = 0.0f;         // Hz, 0 without the output highpass this block
    std::array<uint8_t, 2> band_on{};  // the chain's band switches (section and band switch)
    uint8_t diagnostic = 0;            // the chain's diagnostic switch (lets "Difference" act)
    // The chain's highpass of the bands' sum (null: skipped) and the step
    // that runs the spectral filter the stage's set-up took (null: skipped).
    TabulatedBiquad* highpass = nullptr;
    void (*spectral_lowpass)(SpectralFilterModule&, const ModuleContextPair&, float*, int32_t,
                             uint8_t*, const SpectralFilterSetting&) = nullptr;
    float* highpass_record = nullptr;  // the chain's record of the highpass used (0: none)
    // The chain's lane (0 .. TrueBass::kLanes - 1; -1: none) on which
    // take_lead_in and analyse ran for this block (see TrueBass).
    int32_t lane = -1;
    bool use_workers = true;  // the chain's worker switch (analyse)
};

// The gains of one slope of a frame's spectrum (bin start on), made at
// set-up in the order the per-block form multiplies them.
struct TrueBassSlope {
    int32_t start = 0;
    std::vector<float> gains;
};

// One harmonic band. Its work on a block comes in three steps: the lead-in
// (in block order: the block's programme after the previous blocks' into
// the lane's frames), the analysis (outside block order: every transform and
// filter that reads only the lane's frames and the settings) and the
// ordered rest (the envelopes that run from block to block, the limit they
// set and what follows from it). One lane holds one block at a time.
class TrueBassBand : public ChainModule {
public:
    static constexpr int32_t kChannels = 8;
    static constexpr int32_t kLength = 4608;
    static constexpr int32_t kMaxOrder = 12;
    // Lanes 0 .. kLanes - 1 belong to the chains; lane kLanes is the
    // stage's own, used only by a block that holds the stage in block order.
    static constexpr int32_t kLanes = 8;
    static constexpr int32_t kOwnLane = kLanes;

    // Set up for `band_settings` (null: the band adds nothing).
    explicit TrueBassBand(const DovoDuzeBand* band_settings);
    void reset() override;
    // The set-up step: the band's settings, copied for every block until
    // the next set-up.
    void prepare(const DovoDuzeBand& band_settings);
    // The set-up of the band's constants and its drop envelope table for
    // the rate and block size of `format` (blocks of another geometry
    // derive them per block, to the same floats).
    void prepare_tables(const StreamFormat& format);

    // The lead-in of every channel of `block` into lane `lane`, in block
    // order: the channel's previous programme ahead of the block's, and the
    // block's kept for the next block. Nothing for blocks the band cannot
    // take (see process).
    void take_lead_in(const StageBlock& env, const float* block, int32_t lane);
    // The analysis of the lead-in on lane `lane` (and the block, which it
    // only reads), outside block order. Nothing without a lead-in there.
    void analyse(const StageBlock& env, const float* block, int32_t lane);
    // The same analysis in three steps, so that its channels can run on
    // different threads: begin_analysis takes the block's shape onto lane
    // `lane` (false: nothing to analyse there), analyse_lane_channel
    // analyses channel c, writing only that channel's part of the lane and
    // the work frames of that channel, and end_analysis marks the lane
    // analysed once every channel is done.
    bool begin_analysis(const StageBlock& env, const float* block, int32_t lane);
    void analyse_lane_channel(int32_t lane, int32_t c);
    void end_analysis(int32_t lane);
    // The band's added signal of every channel of `block` into `output`
    // (planar, frames of the block); the block is not changed. Channels in
    // toggle order, the toggle inverted. Takes the analysis on `lane` when
    // the block's is there, and otherwise runs the lead-in and the analysis
    // itself on the stage's own lane. Blocks whose geometry the band cannot
    // take (not a whole transform of order 2..12) add nothing.
    void process(const StageBlock& env, const float* block, float* output, uint8_t* toggle,
                 int32_t lane = -1);

private:
    // The band's constants for one rate and transform size, every frequency
    // bounded to the spectrum.
    struct Shape {
        int32_t size = 0;
        float rate = 0.0f;
        float p = 0.0f;      // the peak frequency in block bins
        float r = 1.0f;      // the upper slope per bin above it
        float edge = 0.0f;   // the look-up edge in block bins
        int32_t kl = 0;      // the last bin the bin limiter holds
        float sr = 1.0f;     // sqrt(r): the low end's slope above the edge
        int32_t v = 0;       // the voice start frequency's bin
        float decay = 1.0f;  // the envelopes' fall per sample
        float level = 0.0f;
        float rumble = 0.0f;
        float steepness = 0.0f;
        float volume = 0.0f;
        int32_t top = 0;  // the last input bin the drop envelope reads
    };
    Shape shape(float rate, int32_t size) const;
    // Whether the band can take a block of `env` (its geometry, its pool
    // and windows, and the band's settings).
    bool takes(const StageBlock& env) const;

    // What the analysis of one channel leaves for the ordered rest, on one
    // lane (offsets into the lane's area, in floats; every part starts on
    // FFTW's alignment).
    static constexpr int32_t kFrameStride = 2 * (1 << kMaxOrder) + 64;
    static constexpr int32_t kMaxSize = 1 << kMaxOrder;
    static constexpr int32_t kLaneFrame = 0;  // the frame; after the analysis the first low end
    static constexpr int32_t kLaneLow = kLaneFrame + kFrameStride;  // the low end on the block
    static constexpr int32_t kLaneBass = kLaneLow + kMaxSize;       // the pure bass on the block
    static constexpr int32_t kLaneDeviation = kLaneBass + kMaxSize;  // bent against low end
    static constexpr int32_t kLaneLowAgain = kLaneDeviation + kMaxSize;  // twice band-limited
    static constexpr int32_t kLaneDrop = kLaneLowAgain + kMaxSize;  // the drop envelope per bin
    static constexpr int32_t kLaneChannelFloats = kLaneDrop + kMaxSize / 2 + 16;
    // The lane's work frames of the analysis (low end, bent signal, the
    // block's spectrum), after its channels: one set for channel 1, which
    // may run on a worker, one for every other channel. Both sets lie on
    // the same alignment, so a transform reads and writes alike in either.
    static constexpr int32_t kLaneWork = kChannels * kLaneChannelFloats;
    static constexpr int32_t kLaneWorkSet = 3 * kFrameStride;
    static constexpr int32_t kLaneFloats = kLaneWork + 2 * kLaneWorkSet;
    struct Lane {
        AlignedArray<float> area;  // kLaneFloats
        uint8_t lead_in = 0;       // the lead-in of the lane's block is in place
        uint8_t analysed = 0;      // and analysed
        uint8_t analysing = 0;     // begin_analysis took the block (until end_analysis)
        int32_t channels = 0;
        // The block under analysis and what its channels share, as
        // begin_analysis took them.
        const float* block = nullptr;
        const RealFft* fft = nullptr;
        const RealFft* wide = nullptr;
        Shape shape{};
    };
    Lane* lane_at(int32_t lane);

    float sample_rate = 0.0f;
    std::array<float, kChannels> envelope{};        // E: the band signal's peak envelope
    std::array<float, kChannels> voice_envelope{};  // V: the pure bass's peak envelope
    std::array<float, kLength> work{};              // the deviation limit per sample
    DovoDuzeBand settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
    // The constants for the geometry of the latest table set-up and the
    // drop envelope's weights (j / k)^e, row k from column 0 (empty: the
    // weights are computed where they are used).
    Shape prepared_{};
    bool has_shape_ = false;
    std::vector<float> drop_weights_;
    int32_t drop_columns_ = 0;
    // The low end's slope above the look-up edge and the band-limit's above
    // the peak frequency, for the same geometry.
    TrueBassSlope edge_slope_;
    TrueBassSlope peak_slope_;
    static void make_slope(TrueBassSlope& slope, int32_t size, float from, float ratio);
    // Work frames of twice the largest block for the ordered rest (the
    // harmonics' spectrum, the re-compressed signal), then each channel's
    // input ahead of the block (the lead-in, written in block order).
    AlignedArray<float> frame_;
    std::array<Lane, kLanes + 1> lanes_;

    void lead_in_channel(const float* x, float* frame, int32_t c, int32_t size, int32_t hop,
                         const float* edge, const float* inverse_edge);
    void analyse_channel(const float* x, float* lane_channel, float* work_frames, const Shape& s,
                         const RealFft& fft, const RealFft& wide);
    void process_channel(const float* lane_channel, float* out, int32_t c, int32_t overlap,
                         const float* edge);
};

class TrueBass : public ChainModule {
public:
    // Set up for `dovo_duze_settings` (null: the stage adds nothing). With a
    // job code (not -1) analyse() gives channel 1 to the chain's worker.
    explicit TrueBass(const DovoDuzeSettings* dovo_duze_settings, int32_t job_code = -1);
    void reset() override;
    // The set-up step (no block in the stage): the stage's and both bands'
    // settings, copied for every block until the next set-up.
    void prepare(const DovoDuzeSettings& dovo_duze_settings);
    // The set-up of the spectral highpass of the bands' sum: `filter` (the
    // chain's, null for none) takes the rate and transform order of
    // `format`, and the stage runs it on its blocks until the next set-up.
    // Geometries below order 11 have no spectral highpass.
    void prepare_sum_filter(const StreamFormat& format, SpectralFilterModule* filter);
    // Whether band b's "Difference" is on in the settings of the latest
    // set-up (the driver brackets the stage with the difference monitor).
    bool band_difference(int32_t b) const {
        return has_settings_ && settings_.bands[static_cast<std::size_t>(b & 1)].difference != 0;
    }

    // The stage on the block: the bands, their selection and highpass, and
    // the mix into the block (and the reference). Nothing when both band
    // switches are clear; the highpass record then reads 0. The driver
    // brackets it with the chain's difference monitor.
    void process(const TrueBassCall& call);

    // The stage split at the block order (the chain's own lane `call.lane`
    // holds the block in between): take_lead_in in block order, analyse
    // outside it, then process in block order takes the lane's analysis.
    // The output is the one process() alone gives. Nothing without a lane,
    // and nothing where process() would add nothing.
    // analyse() runs channel 1 on the chain's worker (posting the stage's
    // job code) where the call has workers and its switch lets them; the
    // worker's job is analyse_lane_channel on the chain's lane. The floats
    // are the same on either thread.
    void take_lead_in(const TrueBassCall& call);
    void analyse(const TrueBassCall& call);
    void analyse_lane_channel(int32_t lane, int32_t channel);
    // The set-up of both bands' constants and tables for the rate and block
    // size of `format`.
    void prepare_tables(const StreamFormat& format);

private:
    // Whether the stage runs on the block of `call`.
    bool runs(const TrueBassCall& call) const;

    std::array<std::unique_ptr<TrueBassBand>, 2> bands_;
    int32_t job_code_ = -1;
    DovoDuzeSettings settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
    // The chain's spectral filter as the latest set-up prepared it (not
    // owned; null: no spectral highpass).
    SpectralFilterModule* sum_filter_ = nullptr;

public:
    // For the displays, published after every block the stage mixes: per
    // band b and channel c (0, 1) the energy of the programme the band was
    // added to (at 4 b + 2 c) and of what the band added (4 b + 2 c + 1),
    // summed since the reader's latest request, which clears the sums at
    // the next block.
    std::array<MeterValue, 8> meter_sums{};
    MeterRequest restart_meters;

private:
    void sum_energies(const float* programme, const float* const added[2], int32_t c, int32_t n,
                      float level);
    std::array<double, 8> sums_{};
};

}  // namespace vantrel
