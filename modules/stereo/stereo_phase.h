#pragma once
// The stereo phase processor: reshapes the stereo image of a block in the
// frequency domain. Per FFT bin it
//   - corrects a slowly varying time offset between the channels (tape head
//     azimuth, set in µm): it estimates the phase slope between left and
//     right, tracks it from block to block and turns the left channel by it;
//   - moves each channel's phase towards (or away from) the phase of the mid
//     signal (L + R) / 2 ("Image phase amplifier", with a frequency curve, a
//     bass zone and an adaptive separation gain);
//   - redistributes the magnitudes of the two channels ("Image width
//     amplifier");
//   - turns the right channel by a fixed extra phase ("Extra phase shift");
//   - removes or keeps what both channels share ("Mono or stereo only");
// then, when asked, holds the result to the levels, frequency by frequency,
// of the block as it came in (the sub-band block).
//
// It serves four uses, each with its own record: the stereo stage's pass
// before and its pass after the stereo boost (shared by all chains), the
// multipath stage and the C/L stage's mono fold (one per chain).
//
// Glossary of the record (`StereoImageRecord`, keys of the "Stereo"
// section): A = `StImPhAmp` (phase amplifier, 1 unchanged, 0 mid phase),
// w = `StImWidt` (width amplifier), x = `StImPhas` (extra phase of the right
// channel in half-turns), mA = `StImLim` (max angle), mS = `StImMxPh` (max
// separation), m = `StImStSt` (mono or stereo only, -1 .. 1), `StImCBas`
// (centre the bass), `StAzLim` / `StAzSpd` (azimuth limit in µm and change
// speed in µm/s), flags = {azimuth pass, image pass} (set by the engine),
// `MpImagF1` = {f_lo, f_hi} (the curve's frequencies, Hz). Per bin: L, R the
// channels, M = (L + R) / 2, avg = (|L| + |R|) / 2, q = avg / |M|.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/stage_call.h"
#include "modules/stereo/sub_band_block.h"

namespace vantrel {

// The azimuth search grid, the passes of the image and the sums of its
// statistics (stereo_phase.cpp).
struct AzimuthGrid;
struct ImagePasses;
struct ImageSums;

struct StereoCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    int32_t compare = 0;      // hold the result to the block as it came in
    int32_t loose_limit = 0;  // with the sub-band block's looser limit
    // The working set of this block: the stereo stage's two passes take
    // theirs from the switch record; the C/L use its fixed record. Null: the
    // record the module's set-up step took (the multipath use).
    const StereoImageRecord* image = nullptr;
};

class StereoPhaseProcessor : public ChainModule {
public:
    static constexpr int32_t kMaxBins = 2048;  // FFT order 12
    static constexpr int32_t kMaxCandidates = 500;

    struct Candidate {
        float score = 0.0f;
        float ratio = 0.0f;
        float slope = 0.0f;
    };

    StereoPhaseProcessor();
    // The set-up step: a copy of the record the blocks without their own
    // working set run with. The chain calls it outside the processing
    // threads when the configuration changes; until the first, such blocks
    // pass unchanged.
    void prepare(const StereoImageRecord& image_settings);
    // The record of the latest set-up step.
    const StereoImageRecord& settings() const { return settings_; }
    // Clears the image statistics; the azimuth and separation tracking, the
    // candidate table and the curve stay.
    void reset() override;

    // Channels 0 and 1 of the block, in place.
    void process(const StereoCall& call);

    // The per-bin work on the two spectra (packed, channel 1 4608 floats
    // after channel 0) at the module's order.
    void process_spectrum(float* block, const StereoImageRecord& s);

    std::unique_ptr<SubBandBlock> envelope_guard;
    float search_weight = 3.0f;  // W, the scale of the azimuth search grid
    std::array<float, kMaxBins> min_magnitude{};
    std::array<float, kMaxBins> phase_difference{};  // phase R - phase L, folded to +-pi/2
    std::array<float, kMaxBins> phase_curve{};       // G[k]
    float azimuth_slope = 0.0f;                      // tracked correction, radians per bin
    int32_t azimuth_size = 4096;                     // the FFT size it is expressed for
    std::array<Candidate, kMaxCandidates> candidates{};
    float separation_gain = 1.0f;  // Gsep, 0 .. 1
    float separation_sum = 0.0f;   // X, of the last block
    float level_sum = 0.0f;        // Y
    // Side ratio in and out, balance ratio in and out of the last block.
    std::array<float, 4> image_stats{};
    // The same for the displays, published after every block.
    std::array<MeterValue, 4> meter_image{};
    // The display change byte: raised by a block that changes what the
    // display shows (the published image statistics or the tracked azimuth
    // correction); the display takes and clears it from another thread.
    std::atomic<uint8_t> display_changed{0};
    void publish_meters();

private:
    void azimuth(float* left, const float* right, int32_t bins, float fs,
                 const StereoImageRecord& s);
    void measure_phase_differences(const float* left, const float* right, int32_t bins);
    int32_t score_candidate_lanes(const AzimuthGrid& grid);
    int32_t score_candidates(const AzimuthGrid& grid, int32_t first);
    int32_t deepest_valley(int32_t count);
    float tracked_slope(int32_t best, float decayed, float delta) const;
    void update_phase_curve(const StereoImageRecord& s, int32_t bins, float fs);
    void follow_separation(const StereoImageRecord& s);
    ImageSums image_bins(float* left, float* right, int32_t bins, float fs,
                         const StereoImageRecord& s, const ImagePasses& passes);
    float bin_shaping_gain(const StereoImageRecord& s, int32_t k, int32_t b1, int32_t b2) const;
    ImageSums still_image_sums(const float* left, const float* right, int32_t bins) const;

    StereoImageRecord settings_{};  // the set-up step's copy
    bool has_settings_ = false;
    // The key `phase_curve` was built for: A, bin count, f_lo, f_hi.
    float curve_amplifier_ = -1.0f;
    int32_t curve_bins_ = -1;
    float curve_low_ = -1.0f;
    float curve_high_ = -1.0f;
    float shown_slope_ = 0.0f;  // the azimuth correction the display was last told of
};

}  // namespace vantrel
