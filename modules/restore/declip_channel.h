#pragma once
// One channel of the declipper or the dequantiser: the per-channel record
// the engine fills before every block and runs on the channel's own thread.
//
// The declip pass finds the samples a clipper flattened (level histograms,
// straight-line and neighbour tests, the veil), then rebuilds them by
// spectral soft thresholding that keeps every trusted sample and decides
// whether the result differs enough from the input to be used. The
// dequantize pass looks for the signal of least spectral energy that stays
// within half a quantisation step of every input sample.
//
// Glossary: N = 2^order samples per block (at most 4096); samples are in
// 16-bit units (32768 = full scale); the block arrives weighted by the output
// window Wo (Wr = 1 / max(Wo, 1e-10)); Wt is the tail window with its first
// and last 32 samples zeroed. Spectra are packed real-FFT spectra of N + 2
// floats. `reliable` 1 = the input sample stays; `clip_marks` 0 none, 1
// clipped at the positive side, 2 at the negative side.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/dsp/spectral_helpers.h"
#include "modules/restore/input_tilt.h"
#include "platform/memory.h"

namespace vantrel {

class RealFft;

inline constexpr int32_t kDeclipMaxOrder = 12;
inline constexpr int32_t kDeclipMaxSize = 4096;
inline constexpr int32_t kDeclipSpectrumFloats = 4112;
inline constexpr int32_t kDeclipHistogramBins = 640;
inline constexpr int32_t kDeclipRingBins = 1280;
inline constexpr int32_t kDeclipRingSlots = 128;

// The weights of one block the wrapper hands the engine (indexed by sample
// position in the block).
struct StageWeightSet {
    const float* output_window = nullptr;
    const float* reciprocal_output_window = nullptr;
    const float* edge_zeroed_tail_window = nullptr;
    const float* tail_window = nullptr;
    float output_window_sum = 0.0f;
};

// Limits every bin 0 .. N/2 of the spectrum `s` to k times the magnitude of
// the same bin of `r`, in place; a bin of magnitude 0 keeps its value.
void clamp_bins_to_reference(float* s, const float* r, int32_t n, float k);

// Soft thresholding of the bins 0 .. half of the packed spectrum `X`, in
// place: each magnitude m = max(1e-10, |X|) is scaled by
// min(g, max(1e-10, m - floor_t) / m / norm).
void shrink_spectrum(float* X, int32_t half, float floor_t, float norm, float g);

// Limits the 256-point frame spectra (hop 128, square-root Hann frames
// `w256`) of block `p` (n samples) to k times those of block `q` and
// overlap-adds the result into `o`; `scratch` holds two frames (at 0 and
// 2304). n < 256 writes nothing.
void clamp_frames_to_reference(const RealFft* fft256, float* scratch, int32_t n, const float* p,
                               const float* q, float* o, float k, const float* w256);

// What the detection of one channel carries from block to block: the
// long-term level ring and the tilt estimate. Only the detection reads and
// moves it, so blocks must pass it in order; the reconstruction never
// touches it.
struct DeclipperHistory {
    explicit DeclipperHistory(bool declip);
    // Back to an empty ring and a fresh tilt estimate.
    void clear();

    AlignedArray<int32_t> ring;      // kDeclipRingSlots x kDeclipRingBins (declip records only)
    AlignedArray<int32_t> ring_sum;  // kDeclipRingBins
    int32_t ring_pos = 0;
    int32_t ring_full = 0;
    InputTiltEstimator tilt;
    int32_t order = -1;  // the order of the blocks it holds (another order starts it again)
};

class DeclipperChannel : public ChainModule {
public:
    // `declip`: the record keeps the declipper's long-term level history and
    // the detection's buffers, else the dequantiser's. `shared`: the history
    // lives there (the engine's, shared by the records of one channel that
    // several chains work with); null: the record keeps its own.
    explicit DeclipperChannel(bool declip, DeclipperHistory* shared = nullptr);

    // Geometry of order n; clears the long-term level history and the tilt.
    void set_fft_order(int32_t n);
    // Geometry of order n only (the history stays as it is).
    void set_geometry(int32_t n);

    // The detection: marks the clipped samples of `weighted` (the plain
    // block, N samples) and fills `reliable`. `peak` = max |weighted|.
    void declip(float* restoration, const float* weighted, int32_t peak);
    // The detection in its three steps: the tilt search of the block; the
    // step that moves the history (the tilt estimate, the long-term ring) and
    // takes this block's levels from it, in block order; the marking.
    void detect_clipping(const float* weighted, int32_t peak);
    void measure_block(const float* weighted, int32_t peak);
    void settle_block();
    void mark_block();
    void flag_unreliable(const float* weighted);
    // The reconstruction of the untrusted samples of `input` into `output`;
    // true when `output` is to be delivered (false: `output` holds scratch).
    // `block` is the stage's block, `reference` the stage's incoming copy,
    // `copy` and `temp` scratch; `statistic` receives the last gain limit.
    uint8_t declip_finish(const float* block, const float* input, float* output, int32_t count,
                          float* statistic, const float* reference, float* copy, float* temp,
                          int32_t overlap_a, int32_t overlap_b);

    // The dequantize pass of x into y; temp receives the frame-wise result.
    void dequantize(float* restoration, const float* x, float* y, int32_t count, float* temp);
    void dequantize_block(int32_t order, int32_t m, const float* u, float* v, int32_t count,
                          const float* a, float w, float levels);
    void dequantize_frames(float* restoration, int32_t frame_order, int32_t g, int32_t half,
                           const float* u, float* temp, int32_t count, const float* window,
                           float levels);

    // The spike of a level histogram: where clipping piles samples up.
    struct Spike {
        int32_t cluster = 0;
        int32_t symmetric = 0;
    };
    Spike find_histogram_spike(const int32_t* histogram, int32_t width);

    // The set-up step: the record copies what it works with until the next
    // one. A declip record takes the "Declipper" rows (its tilt search's
    // among them); a dequantiser record the dequantiser's rows, the start of
    // its reduction per iteration divided by `start_divisor` (the sum of the
    // iterations' reduction steps).
    void prepare(const DeclipperSettings& s);
    void prepare(const DequantizerSettings& s, float start_divisor);

    // The block's weights and rate, written by the engine before every block.
    StageWeightSet weights;

    // Results read by the engine and the stage (declip records only).
    AlignedArray<uint8_t> reliable;  // N flags
    AlignedArray<float> detilted;    // display curve 3
    AlignedArray<float> veil_pos;    // display curve 1
    AlignedArray<float> veil_neg;    // display curve 2
    AlignedArray<int32_t> clip_marks;
    std::array<float, 2> display_levels{};  // input level, restored level

    // Inspection of the detection (tests and the display).
    struct Levels {
        float definite_pos = 0, definite_neg = 0, probable_pos = 0, probable_neg = 0, maybe_pos = 0,
              maybe_neg = 0;
        float clip_pos = 0, clip_neg = 0;
        float peak_pos = 0, peak_neg = 0;
    };
    const Levels& levels() const { return levels_; }
    const InputTiltEstimator& tilt() const { return history_->tilt; }
    int32_t ring_length() const { return geometry_.step; }
    int32_t ring_position() const { return history_->ring_pos; }
    bool ring_full() const { return history_->ring_full != 0; }
    int32_t size() const { return geometry_.size; }

private:
    // What the reconstruction needs of the input's spectrum: the plain peak,
    // the acceptance strength (raised by the share of energy below 100 Hz)
    // and the largest component.
    struct InputSpectrum {
        float peak = 1.0f;
        float strength = 0.0f;
        float largest = 1.0f;
    };
    // The steps of declip_finish, in their order. collect_gaps widens the
    // untrusted runs, pins the ends and lists the gaps; it returns the
    // trusted count before the widening.
    int32_t collect_gaps();
    InputSpectrum analyse_input(const RealFft& fft, const float* input);
    // The passes of soft thresholding; returns the last gain limit.
    float reconstruct_gaps(const RealFft& fft, const float* input, float* output, int32_t count,
                           float* statistic, const InputSpectrum& summary, int32_t trusted);
    uint8_t restoration_accepted(const float* input, const float* output, float strength) const;
    // `accepted` clear: the block is not delivered, only its display levels
    // are made (`output` is then left as scratch).
    void limit_to_reference(const RealFft& fft, const float* block, const float* reference,
                            float* output, float* copy, float* temp, float gain_limit,
                            int32_t overlap_a, int32_t overlap_b, uint8_t accepted);
    void run_tests(const float* y, int32_t start, int32_t n, int32_t mark);
    void build_veil(const float* y);

    DeclipperChannelGeometry geometry_{};
    Levels levels_{};
    // Working state of the declip pass.
    AlignedArray<float> spectrum_;  // the working spectrum
    AlignedArray<float> estimate_;  // a pass's estimate (its inverse transform)
    // Per gap, for the passes of one block: the blend weights (at the gap's
    // samples), the key they were made for (2 T + pinned first; -1 none)
    // and the far neighbour's weight at the ends.
    AlignedArray<float> gap_blend_;
    AlignedArray<int32_t> gap_blend_key_;
    AlignedArray<float> gap_end_weight_;
    // The block size from which a pass's inverse runs out of place.
    static constexpr int32_t kOutOfPlaceInverseSize = 512;
    AlignedArray<uint16_t> gap_length_;
    AlignedArray<uint16_t> gap_starts_;  // where each untrusted stretch starts, in order
    int32_t gap_count_ = 0;
    std::array<int32_t, kDeclipHistogramBins> hist_pos_{};
    std::array<int32_t, kDeclipHistogramBins> hist_neg_{};
    std::array<int32_t, kDeclipHistogramBins> spike_{};
    std::array<int32_t, kDeclipHistogramBins>
        long_pos_{};  // the long-term histograms after this block
    std::array<int32_t, kDeclipHistogramBins> long_neg_{};
    int32_t hist_width_ = 16;
    bool detecting_ = false;  // the block's detection runs (set by measure_block)
    bool marking_allowed_ = true;
    InputTiltEstimator search_;  // the block's tilt search (its table)
    InputTiltEstimator::Measurement tilt_measurement_;
    // The settings as the latest set-up step took them.
    DeclipperSettings dc_{};             // the "Declipper" rows
    InputTiltSettings tilt_settings_;    // the tilt search's, from them
    float maximum_distortion_ = 0.11f;   // `DcMaxDis`, at least 0.01
    float reduction_precision_ = 0.87f;  // `DcStepRd` or `DqStepRd`
    float dq_bits_ = 16.0f;
    float dq_max_reduction_ = 2.0f;
    float dq_start_per_iteration_ = 1.0f;  // `DqRdStar` / S
    int32_t dq_sizes_ = 2;
    std::unique_ptr<DeclipperHistory> own_history_;
    DeclipperHistory* history_ = nullptr;
    // Dequantiser state and the frame helpers.
    AlignedArray<float> input_spectrum_;
    AlignedArray<float> magnitudes_;                    // |X| of the first iteration
    std::array<AlignedArray<float>, 3> frame_windows_;  // square-root Hann of 256, 512, 1024
    AlignedArray<float> frame_buffer_;
    std::array<AlignedArray<float>, 3> frame_tables_;
    std::array<std::array<float, 32>, 3> frame_sums_{};
    // The output window each frame table was built from (its first N
    // samples), and that N (-1: not built).
    std::array<AlignedArray<float>, 3> key_window_;
    std::array<int32_t, 3> key_size_{-1, -1, -1};
};

}  // namespace vantrel
