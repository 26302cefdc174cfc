#pragma once
// The slow wide-band and multiband AGC of the "Pre Compressor" section. It
// rides the level of the programme so that quiet and loud passages come out
// much closer together: the input is weighted for loudness measurement, split
// into up to three bands (crossovers near 150-250 Hz and 1-5.3 kHz for the
// measurement, 250-400 Hz and 1-5.3 kHz for the output), and a power level
// processor per band computes a gain that only ever reduces level (the chain
// drives the block by `AgDrive` before the stage). The "new style" bass and
// highs AGC first adds an extra bass band and an extra highs band (up to
// `AgSepBXL` and `AHSepHXL` times) where they are weak against the whole.
//
// Blocks are interleaved stereo on the 16-bit scale; frequencies in Hz.
// Processors are numbered 1 to 7 as in the stage's documentation:
// `processors[0]` is processor 1.

#include <cstdint>
#include <memory>

#include "engine/module_meter.h"

#include "settings/band_settings.h"
#include "engine/chain_module.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stream_format.h"
#include "engine/stage_call.h"
#include "modules/shared/fft_filter_module.h"
#include "modules/level/power_level_processor.h"

namespace vantrel {

// The AGC's measurement of its input: the extra bass and highs are measured
// on `measured` and added to `processed` into `output` (interleaved stereo;
// the block's work area holds the spectrum).
struct AgMeasureCall {
    StageBlock block;
    const float* measured = nullptr;
    const float* processed = nullptr;
    float* output = nullptr;
    bool bs412 = false;        // the BS.412 stage runs
    float gate_factor = 1.0f;  // the chain's pre-gain, which scales the gate
};

// The band AGC: gains measured on `measurement` applied to `signal` into
// `output` (interleaved stereo; the aux area holds the bands, the work area
// the spectrum).
struct AgBandsCall {
    StageBlock block;
    const float* measurement = nullptr;
    const float* signal = nullptr;
    float* output = nullptr;
    bool bs412 = false;
    float gate_factor = 1.0f;
};

class AgModule : public ChainModule {
public:
    static constexpr int32_t kTableBins = 4096;

    // The measurement weighting's side-chain equaliser is the one of the
    // settings the set-up copies.
    AgModule();
    ~AgModule() override;
    void reset() override;
    // Starts the AGC from `level` (on the level processors' scaled gain
    // scale, where 0.01 is unity): both gain stages of both channels of all
    // seven processors take it, and the four extra bass and highs gains go
    // back to 1.0.
    void set_level(float level);

    // The set-up: the rate and order of `format` (the splitters, the
    // weighting and the level processors follow), a copy of the settings,
    // the extra bass and highs filters they give, and everything the level
    // processors and the weighting take from the settings alone (targets,
    // speeds, peak ratios, switches, the band links' switches). Until it has
    // run the module passes its input.
    void prepare(const StreamFormat& format, const PreCompressorSettings& settings);
    // The settings of the last set-up, and the drive the chain applies
    // before the stage.
    const PreCompressorSettings& settings() const { return settings_; }
    float drive() const { return settings_.AgDrive; }
    // Level processor `index` (0 to 6: processor 1 to 7) and the loudness
    // weighting of the band measurement, as the set-up and the blocks left
    // them (null: not built).
    const PowerLevelProcessor* level_processor(int index) const {
        return index >= 0 && index < 7 ? processors[index].get() : nullptr;
    }
    const FftFilterModule* loudness_weighting() const { return weighting_.get(); }

    // Module order n; the splitters (8 sub-blocks) and the filter follow.
    void set_fft_order(int32_t n);
    // Extra bass and highs: `output` := processed + the added bands.
    void measure_input(const ModuleContextPair* context, const StreamFormat& format,
                       float* spectrum, const float* measured, const float* processed,
                       float* output);
    // The band AGC: gains measured on `measurement` applied to `signal`.
    void process_bands(const ModuleContextPair* context, float* band_buffer,
                       const StreamFormat& format, float* spectrum, const float* measurement,
                       const float* signal, float* output);

    // The chain's calls. Without settings (or with a member that could not
    // be built) the output is a copy of the processed signal.
    void measure(const AgMeasureCall& call);
    void process(const AgBandsCall& call);
    // The larger of the band gain meter pair; the larger of the extra-bass
    // and of the extra-highs maxima. 1.0 without settings.
    float main_gain() const;
    float bass_gain() const;
    float highs_gain() const;

    // The band gain meters of the last band call (channel 0 left, 1
    // right); the extra-bass and extra-highs maxima of the last measurement
    // (0 and 1 left and right, 2 and 3 the copies the display meters
    // publish); the extra gains the next measurement starts from (0 to 3:
    // bass L, bass R, highs L, highs R); the values the last call brought;
    // band splitter `index` (0 to 3, null: not built).
    float band_gain(int channel) const { return band_gain_meter_[channel]; }
    float extra_bass_max(int index) const { return extra_bass_max_[index]; }
    float extra_highs_max(int index) const { return extra_highs_max_[index]; }
    float extra_gain(int index) const { return extra_gain_[index]; }
    uint8_t bs412_flag() const { return bs412_flag_; }
    float gate_gain_factor() const { return gate_gain_factor_; }
    const SpectralFilterModule* band_splitter(int index) const {
        return index >= 0 && index < 4 ? splitters_[index].get() : nullptr;
    }

    // Display meters, published at the end of every call: the second copies
    // of the extra-bass and extra-highs maxima (bass L, R, highs L, R), the
    // first three level processors with their gain law, and the request to
    // restart the processors' headroom holds.
    std::array<MeterValue, 4> extra_meter{};
    std::array<LevelMeter, 3> level_meter{};
    MeterLaw meter_law;
    MeterRequest restart_meters;

    // Removes level processor `index` (0 to 6): a test's stand-in for a
    // member that could not be built.
    void discard_level_processor(int index) {
        if (index >= 0 && index < 7) processors[index].reset();
    }

    // The extra highs' tables and the key they were built for (the set-up
    // rebuilds them only when the key changes; the cache's test marks an
    // entry).
    float highs_half[kTableBins];  // H_half
    float highs_full[kTableBins];  // H_full
    int32_t highs_bin = -1;
    float highs_factor = -1.0f;
    float highs_root = -1.0f;

private:
    // The settings the set-up gives the seven level processors.
    using LevelSettings = std::array<PowerLevelSettings, 7>;
    // The extra bass and highs filters at the module's rate and order: the
    // bass slope from its bin (and the fraction of a bin above it), the
    // bins the highs tables cover.
    struct ExtraFilters {
        float bass_slope = 1.0f;
        int32_t bass_bin = 0;
        float bass_fraction = 0.0f;
        int32_t highs_bins = 0;
    };
    // The scratch blocks of one measurement (null: not claimed or not
    // measured): the whole block's detected level, the bands measured and
    // detected, and the bands of the processed block.
    struct ExtraBlocks {
        float* detector = nullptr;
        float* bass_measure = nullptr;
        float* highs_measure = nullptr;
        float* bass = nullptr;
        float* highs = nullptr;
    };

    void prepare(const ModuleContextPair* context, const StreamFormat& format);
    // What every band processor of one block runs with.
    struct BandRun {
        const ModuleContextPair* context;
        const StreamFormat* format;
        float* spectrum;
        const float* signal;
        float blend;         // the ratio's share of unity gain
        uint8_t reciprocal;  // the blend in dB
    };
    // The scratch blocks of the band AGC: the weighted measurement (head),
    // the heads of bands 2 and 3 and the bands themselves.
    struct BandBlocks {
        float* head = nullptr;
        float* highs_head = nullptr;
        float* veryhighs_head = nullptr;
        float* band2 = nullptr;
        float* band3 = nullptr;
    };
    void weigh_measurement(const BandRun& run, const float* measurement, float* head);
    void run_single_band(const BandRun& run, const float* head, float* output);
    static void run_processor(const BandRun& run, PowerLevelProcessor& processor,
                              const float* measure, const float* signal, float* output);
    bool claim_band_blocks(ScratchPool* pool, bool three, const float* band_buffer,
                           BandBlocks& blocks);
    static void release_band_blocks(ScratchPool* pool, const BandBlocks& blocks);
    void run_linked_bands(const BandRun& run, const BandBlocks& blocks, bool three, float* output);
    void configure_upper_band(PowerLevelSettings& processor, float relative_level,
                              int32_t speeds) const;
    void meter_max(const PowerLevelProcessor& processor);
    void link_second_band(const PowerLevelProcessor& source);
    void link_first_band();
    void link_third_band();
    void cross_over_bands(const BandRun& run, float* band_buffer, const BandBlocks& blocks,
                          bool three, float* output);
    ExtraFilters extra_filters();
    float* weighted_band(const float* spectrum, const float* table, const ExtraFilters& filters,
                         ScratchPool* pool, const char* label);
    float* sloped_band(float* spectrum, float slope, const ExtraFilters& filters, ScratchPool* pool,
                       const char* label);
    void run_detectors(const ModuleContextPair* context, const StreamFormat& format,
                       const float* measured, const ExtraBlocks& blocks);
    void add_extra_bands(const StreamFormat& format, const ExtraBlocks& blocks,
                         const float* processed, float* output);
    void raise_extra_bands(const StreamFormat& format, const ExtraBlocks& blocks, bool with_bass,
                           bool with_highs, const float* processed, float* output, float* bass_max,
                           float* highs_max);
    void publish_meters();
    // Takes the statistics' request for new headroom holds before the
    // block's level processors run.
    void take_meter_request();
    void configure_common(PowerLevelSettings& p) const;
    void configure_members();
    void configure_band_processors(LevelSettings& level) const;
    void configure_band_links(LevelSettings& level) const;
    void take_block_values(int first, int last, bool gated);
    float gate_level() const;

    float band_gain_meter_[2] = {0.0f, 0.0f};
    float extra_bass_max_[4] = {1.0f, 1.0f, 1.0f, 1.0f};   // left, right, stored twice
    float extra_highs_max_[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // left, right, stored twice
    uint8_t bs412_flag_ = 0;                               // from the last call
    float gate_gain_factor_ = 1.0f;                        // from the last call
    std::unique_ptr<SpectralFilterModule> splitters_[4];
    float extra_gain_[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // bass L, bass R, highs L, highs R
    std::unique_ptr<FftFilterModule> weighting_;
    PreCompressorSettings settings_{};
    bool prepared_ = false;
    ExtraFilters extra_filters_;
    // The seven level processors (`processors[0]` is processor 1).
    std::unique_ptr<PowerLevelProcessor> processors[7];
};

}  // namespace vantrel
