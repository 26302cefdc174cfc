#pragma once
// The spectral hole filler: adds harmonic content made from the channel
// itself (full-wave rectified band-limited copies) where lossy coding left
// the spectrum empty. Two kinds of instance share the code: the
// delossifier's filler (one per chain, quarter-hop frames with the MPEG
// detector, the threshold fill law and the detected top of the spectrum)
// and the "Deravovu Vorez" highs (one per processing chain, half-overlap
// frames with the peak-distance fill law, above the top the delossifier
// found). Channels run on the chain's workers.
//
// The filler calibrates its multi-band generator once per geometry: it
// feeds pink noise from its own seeded generator through itself and keeps
// a per-bin correction (the shape gains), so the output never depends on
// thread timing.
//
// Glossary: N = FFT size of the block, K = bins handed to a fill law (512
// for 1024-point frames), G/F = the lower edge and the full-level edge of
// the fill, n_t = taper (shape window) length, O/G/R = input, fill and
// reference magnitudes of a frame, C = window gains, k0 = knee level.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/stage_call.h"
#include "platform/random.h"

namespace vantrel {

class NoiseGate;

// The display record a hole filler fills (zeroed): for channels 0 and 1 a
// ring of 512 entries, each the magnitudes of one measured frame (bins 0 ..
// 512 of 528) of the input (history_a) and of the output (history_b), with
// the largest of each entry's magnitudes (maximum); channel c's entries are
// rows c x 512 + e. ring_index is the entry the next block writes first,
// ring_count the entry this block began at. The eight smoothed top bins
// (values[0]) and the eight smoothed detector ratios (values[1]) carry the
// detector from block to block. The fillers of all chains that share a
// record take their entries and update the detector in block order.
struct HoleFillerDisplay {
    static constexpr int kEntries = 512;
    static constexpr int kRows = 2 * kEntries;
    static constexpr int kRowLength = 528;
    float history_a[kRows][kRowLength];
    float history_b[kRows][kRowLength];
    float maximum[2 * kEntries];
    int32_t ring_index;
    int32_t ring_count;
    float values[2][8];
};
static_assert(std::is_trivial_v<HoleFillerDisplay>);

// The settings of one filler, taken from its section's record by its set-up
// step.
struct HoleFillerConfig {
    uint8_t on = 0;
    uint8_t difference = 0;
    float strength = 1.0f;
    uint8_t one_band = 0;
    uint8_t oversampled = 0;
    int32_t shape_width = 32;
    float band_distance = 0.5f;
    uint8_t block_during_collection = 1;
    float slope_top_hz = 11025.0f;
    float lower_edge_hz = 9200.0f;
    uint8_t follow_top = 1;
    float peak_distance_multiplier = 2.5f;
    float peak_distance_max_hz = 1000.0f;
    uint8_t threshold_mode = 0;  // framed analysis: quarter-hop frames, threshold law
    float threshold = 5.0f;
    uint8_t reconstruct_top = 0;
    uint8_t reconstruct_top_if_likely = 1;
    uint8_t slow_rise = 1;
    uint8_t avoid_highs_flutter = 1;
    uint8_t avoid_highs_flutter_stronger = 0;
    uint8_t octave_weighting = 0;
    uint8_t unit_frame_gains = 0;
    uint8_t detect_mpeg = 1;
    uint8_t show_histograms = 0;  // display magnitudes sorted, largest first
};
HoleFillerConfig hole_filler_config(const DelossifierSettings& s);
HoleFillerConfig hole_filler_config(const DeravovuVorezSettings& s);

// The delossifier's fill of one block.
struct FillHolesCall {
    StageBlock block;
    float* signal = nullptr;
    float* destination = nullptr;
    uint8_t* toggle = nullptr;
    bool hear = false;        // the filler's own Hear output
    bool difference = false;  // output only the fill ("Difference" and the diagnostic switch)
    bool use_workers = true;  // the chain's worker switch
    int32_t section = 0;      // the pipeline section the filler enters itself
    PipelineSections* pipeline = nullptr;
};

// The absolute highs of one block.
struct AbsoluteHighsCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    bool reference_on = false;  // the level-matched reference exists
    float* reference = nullptr;
    float lowpass_cut = 100000.0f;  // Hz, the output bandwidth
    bool on = false;                // the stage's switch
    bool use_workers = true;
    uint8_t diagnostic = 0;
    float followed_top = -1.0f;  // the delossifier filler's published top (Hz, -1: none)
    NoiseGate* gate = nullptr;   // the gate of the added highs (set up with its levels)
};

class SpectralHoleFiller : public ChainModule {
public:
    static constexpr int32_t kChannels = 8;
    static constexpr int32_t kMaxOrder = 12;
    static constexpr int32_t kFrame = 1024;
    static constexpr int32_t kFrameBins = 512;
    static constexpr int32_t kCollectionChannelBlocks = 128;

    // The delossifier's filler (job 71).
    SpectralHoleFiller(const DelossifierSettings* delossifier_settings, int32_t code,
                       HoleFillerDisplay* display_record);
    // The absolute highs (job 70).
    SpectralHoleFiller(const DeravovuVorezSettings* highs_settings, int32_t code,
                       HoleFillerDisplay* display_record);
    ~SpectralHoleFiller() override;
    void reset() override;
    // The set-up step: takes the filler's settings from its section's
    // record handed in (the construction's record until the first). The
    // chain calls it outside the processing threads when the configuration
    // changes.
    void prepare(const DelossifierSettings& delossifier_settings);
    void prepare(const DeravovuVorezSettings& highs_settings);

    // The delossifier's fill: the block into the destination; the filler
    // enters `section` itself between its two frame passes.
    void fill(const FillHolesCall&);
    // The "Deravovu Vorez" stage on the block, with its optional gate.
    void absolute_highs(const AbsoluteHighsCall&);
    // The worker job: channel `channel` of the posted block.
    void process_channel(int32_t channel);
    // The top of the input spectrum the last finished block found (Hz, -1
    // for none).
    float published_top_frequency() const { return published_top; }

    // Whether the shape collection is complete (the gains are in use).
    bool shape_ready() const { return collection_counter < 0; }
    // The quarter-hop frames' overlap gain curve (one value per block
    // sample) as the latest frame set-up left it: all 1.0 until a set-up of
    // that scheme builds it.
    const std::vector<float>& overlap_gain_curve() const { return overlap_curve_; }
    // The filler's settings as the latest set-up took them (the driver's
    // switch and "Difference").
    const HoleFillerConfig& settings() const { return cfg_; }

    int32_t job_code = 0;
    HoleFillerDisplay* display = nullptr;  // not owned

    // Set by the stages every block.
    uint8_t use_workers = 1;
    float upper_limit = 1000000.0f;  // Hz
    float followed_top = -1.0f;      // Hz
    float published_top = -1.0f;     // Hz
    // The published and the followed top (Hz) for the displays, after
    // every fill.
    std::array<MeterValue, 2> meter_top{MeterValue{-1.0f}, MeterValue{-1.0f}};
    void publish_meters();

private:
    struct Channel;
    struct Run {
        StageBlock env;
        const float* input = nullptr;
        float* output = nullptr;
        bool difference = false;
        int32_t channels = 0;
        uint8_t* toggle = nullptr;
        bool collection_pass = false;
        PipelineSections* pipeline = nullptr;
        int32_t section = -1;
        bool measure = true;  // fill the display record
    };
    void construct();
    // The filler's block: set-up, shape collection, the channel jobs.
    // False when the pipeline was released while it waited.
    bool process(const Run& run);
    void take_display_entries(const Run& run);
    void collect_shape(const Run& run);
    void run_channels(const Run& run, int32_t phase);
    // The frame set-up when the block's order or overlap changed: the
    // quarter-hop frames' overlap gain curve and display scales, and the
    // half-overlap frames' display scales.
    void set_up_frames(const StreamFormat& f);
    void prepare_overlap_gain(const StreamFormat& f);
    void prepare_frame_norms(const StreamFormat& f);

    // The channel job's parts.
    void generate(int32_t c);
    void first_part(int32_t c);
    void second_part(int32_t c);
    void fill_frames_overlapped(int32_t c, const float* source, float* result, int32_t pass);
    void fill_frames_half_overlap(int32_t c, const float* source, float* result);
    void fill_frame(int32_t c, float* X, float* F, int32_t K, float knee, float* row);
    void fill_frame_peaks(Channel& ch, const float* X, float* F, int32_t K);
    void fill_frame_threshold(Channel& ch, int32_t c, const float* X, float* F, int32_t K, float k0,
                              float* row);
    void magnitudes(Channel& ch, const float* X, const float* F, int32_t K) const;
    void window_recurrence(Channel& ch, int32_t K, int32_t W, float Z, bool octave) const;
    int32_t mpeg_detector(Channel& ch, int32_t c, const float* A, float& knee);
    // The display: whether frame k (starting at `start`) is measured, how
    // many of the block's frames are, and one entry's input or output half.
    bool measured(int32_t c, int32_t start) const;
    int32_t count_frames_measured() const;
    void measure_input(int32_t c, int32_t entry, const float* X, int32_t last, float scale);
    void measure_output(int32_t c, int32_t entry, const float* X, const float* F, int32_t last,
                        float scale);

    HoleFillerConfig cfg_;         // as the latest set-up took it
    bool absolute_highs_ = false;  // the "Deravovu Vorez" filler (its own "Difference")
    Rand15 random_{1};
    float sample_rate_ = 0.0f;
    int32_t overlap_ = 0;
    int32_t hop_ = 0;
    std::array<float, kFrame> window_{};
    std::vector<float> shape_gains_;  // one per bin 0 .. half
    std::vector<float> input_sum_, output_sum_;
    std::vector<float> overlap_curve_;    // one per block sample
    std::vector<float> frame_scales_;     // the display scale of each 1024-point frame
    const float* block_curve_ = nullptr;  // the reciprocal output window
    int32_t collection_counter = 0;
    float fill_low_ = 0.0f, fill_high_ = 0.0f;
    int32_t band_start_ = 0, band_end_ = 0;
    int32_t taper_length_ = 0;
    std::vector<float> taper_;
    // Remembered set-up keys.
    int32_t key_overlap_ = -1, key_order_ = -1, key_shape_width_ = -1, key_first_ = -1,
            key_last_ = -1;
    float key_distance_ = -1.0f;
    // The block's order and overlap and the 1024-point frames' order of
    // the last frame set-up.
    int32_t key_frame_order_ = -1, key_frame_overlap_ = -1, key_frame_length_order_ = -1;
    // The block in flight.
    const float* in_ = nullptr;
    float* out_ = nullptr;
    float* yes_ = nullptr;
    float* no_ = nullptr;
    bool noise_run_ = false;
    bool difference_ = false;
    bool measure_ = false;
    int32_t ring_base_ = 0;  // the display entry of the block's first measured frame
    // How many of the block's frames the display measures. Which frames
    // are measured follows from the block's geometry alone, so the count is
    // known before any frame runs and is set where the block takes its
    // display entries: the number the first channel's frames reach.
    int32_t frames_measured = 0;
    int32_t phase_ = 0;  // 0: the whole job, 1: up to the first frame pass, 2: the rest
    std::array<std::unique_ptr<Channel>, kChannels> channels_;
};

}  // namespace vantrel
