#pragma once
// What the processed signal does on air: the analyser frequency-modulates
// the last 4096 samples it was fed onto a simulated carrier (32,768 = 75 kHz
// deviation) and measures the spectrum around the carrier, out to
// +-152.5 kHz, as 245 peak-hold columns (linear amplitudes relative to the
// unmodulated carrier; column 122 is the carrier). One analysis runs every
// 3072 samples. The same object carries the Gaussian analysis window, the
// emission-mask weights per bin and the sine table that the clipper's
// spectrum limiting reads (analyse builds them and rebuilds only on change).
//
// Threads: the output analyser is fed on the collect thread only; readers
// of the columns see relaxed atomics.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/chain_module.h"

namespace vantrel {

class SpectrumAnalyser : public ChainModule {
public:
    static constexpr int kColumns = 245;
    static constexpr int kCarrierColumn = 122;

    // Both context words of the pair; `second` gives the clipper's FFT work
    // buffer.
    SpectrumAnalyser(const ModuleContextPair& first, const ModuleContextPair& second);
    ~SpectrumAnalyser() override;
    void reset() override;

    // Order n: size 2^n, hop 3/4 of the size, history 4 x size.
    void set_fft_order(int32_t n);
    // One output sample in 16-bit units. The analyser's width of analysis
    // (9.369141e-07 x rate) is fixed by its first analysis that finds a
    // sample rate above 0; until then no analysis runs.
    void push_sample(float x);
    // The window of 128 x length_factor points of relative width `width`,
    // the column positions and the mask weights; nothing when nothing
    // changed since the last build.
    void analyse(int32_t length_factor, float width);
    // Folds the current analysis into the two column peak-holds.
    void update_columns();

    float column_peak(int c) const {
        return column_peaks[static_cast<std::size_t>(c)].load(std::memory_order_relaxed);
    }

    // ---- live: read by the analysis, the clipper's mask measurement and the
    // displays (`rate` of the base is the sample rate of what is fed)
    std::array<std::atomic<float>, 256> column_peaks{};
    std::array<std::atomic<float>, 256> column_holds{};
    std::atomic<int32_t> update_count{0};
    alignas(64) float sample_ring[16384] = {};
    alignas(64) float frame[65568] = {};
    alignas(64) float modulated[16384 + 8] = {};
    int32_t ring_position = 0;
    int32_t hop_counter = 0;
    alignas(64) float peak_power[256] = {};
    alignas(64) float fft_block[258] = {};
    alignas(64) float analysis_window[256] = {};
    float bin_weights[128] = {};
    int32_t column_bins[kColumns] = {};
    float column_fractions[kColumns] = {};
    float window_sum = 0.0f;
    float window_length = -1.0f;
    float built_rate = -1.0f;
    float built_width = -1.0f;
    int32_t built_size = -1;
    float sine_table[4096] = {};
    float analysis_width = 0.0f;  // 0 until the first analysis at a known rate

    // ---- kept for the interface: the clipper's and a host's fields of the
    // analyser, which nothing in the command-line program reads (the
    // analysis writes those it owns)
    std::atomic<int32_t> reset_flag{0};  // set by reset
    int32_t history_size = 0;            // 4 x size
    // Four times the rate, and two sets of four, the clipper's own; -1 until
    // it writes them, which it does not: its mask measurement keeps the 4x
    // rate in `rate` and its window sizes and levels in its own tables, and
    // nothing reads these three.
    float clip_rate = -1.0f;
    int32_t clip_sizes[4] = {-1, -1, -1, -1};
    float clip_levels[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
    // The weighted run of bins (rounded to multiples of 8) and the count of
    // weighted bins of the first build.
    int32_t weight_start = 0;
    int32_t weight_end = 0;
    int32_t weight_bins = 0;
    // The second context's FFT work buffer (the FFT back end works without
    // a work buffer).
    void* second_fft_work = nullptr;

    // ---- the clipper's emission-mask measurement (on the clipper's own
    // analyser). It frequency-modulates the carrier at a quarter of the 16x
    // rate with a block's 16x composite (75 kHz deviation at 4096 times the
    // deviation scale, the 16x composite's scale), cuts the modulated
    // signal into 128-point frames of the mask window and finds where a
    // frame's spectrum rises above the mask: one value per 32 composite
    // samples, 0.04 inside the mask, otherwise the largest amplitude ratio
    // by which a frame covering those samples exceeds it. `rate` is the
    // 4x rate (the carrier's frequency); the block is 2^order samples.
    static constexpr float kMaskInside = 0.04f;
    // Gives this analyser the working buffers of the measurement (a set-up
    // step): one set for whole blocks and first halves, one for second
    // halves, so the two halves of a block can be measured at once.
    void enable_mask_measurement();
    // The window and mask weights of `analyse` and the two bin ranges where
    // the mask applies, below and above the carrier; nothing when nothing
    // changed. Only whole-block and first-half measurements rebuild them
    // (or a call before the halves start); a second half only reads them.
    void prepare_mask(int32_t length_scale, float width);
    // Measures the 16x composite of mode 1 (first half), 2 (second half,
    // read as a ring) or 3 (whole block); `deviation` holds one scale per
    // block-rate sample. `odd` moves the frame grid by 32 samples, `last`
    // analyses the full grid at hop 32; only the centre `use_area` (0 .. 1)
    // of the block is measured. Writes the mode's cells into out_excess.
    void measure_mask_excess(int32_t mode, const float* composite16, const float* deviation,
                             float* out_excess, bool odd, bool last, float use_area);
    const float* carrier_table() const { return sine_table; }
    // [lo1, hi1) and [lo2, hi2): the bins of the 128-point frame's transform
    // where the mask applies.
    std::array<int32_t, 4> mask_ranges{};
    // The modulated carrier of a mode's last measurement, by position.
    const float* mask_modulated(int32_t mode) const;

private:
    struct MaskLane {
        std::vector<float> modulated;  // by composite position
        std::vector<float> cells;      // one per 32 positions, 4 spare
        std::vector<float> frame;      // one frame, transformed in place
    };
    float mask_frame_excess(float* frame) const;
    std::unique_ptr<std::array<MaskLane, 2>> mask_lanes_;
};

}  // namespace vantrel
