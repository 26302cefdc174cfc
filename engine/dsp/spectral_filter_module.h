#pragma once
// The overlapping FFT band filter that the level stages and the engine's
// side-channel generator share.
//
// Glossary: a block takes push_count new values (N - hop stereo pairs); the
// frame of N pairs is the previous tail (hop pairs, faded in), the new pairs
// and the new tail (hop pairs, faded out); consecutive frames are joined by
// the raised-cosine fade window of the base, so fade-in and fade-out of one
// tail add up to 1.

#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "engine/stream_format.h"

namespace vantrel {

// The band a SpectralFilterModule passes, in Hz. How the edges shape a
// spectrum belongs to the level stages' band-window step.
struct BandWindowSettings {
    // ---- live: read by the band window
    float upper_edge = 20000.0f;
    float upper_ramp_start = -1.0f;  // negative: automatic
    uint8_t upper_hard_edge = 0;     // set: the fall starts at the edge itself
    float lower_edge = 20.0f;
    uint8_t lower_edge_on = 0;
    uint8_t lower_fractional_edge = 0;
    uint8_t lower_edge_adjust = 1;

    // ---- kept for the interface: the record's members for other users of
    // the module, which nothing in the command-line program reads
    uint8_t flag_a = 0;
    uint8_t flag_b = 0;
    float second_frequency = 15500.0f;
    uint8_t second_frequency_on = 1;
    float third_frequency = 4500.0f;
    uint8_t third_frequency_on = 1;
};

// The filter setting a stage hands the spectral low-pass: cutoffs in Hz
// (a highpass cutoff below 0 is off) and the filter's three switches.
struct SpectralFilterSetting {
    float lowpass_hz = 100000.0f;
    float highpass_hz = -1.0f;
    uint8_t highpass_on = 0;
    uint8_t non_linear = 0;
    uint8_t gentle = 0;
};

class SpectralFilterModule;

// The resynthesis of a filtered block into the module's ring: inverse FFT
// of the stereo spectrum (sample-and-hold with 1 / 2^shift scale under
// decimation), the frame means put back with the fade weights, then the
// overlap-add of the previous tail and push_count values into the ring at
// ring_pos. With a flat spectrum the module returns its input N pairs later.
void synthesise_block(SpectralFilterModule& module, float* spectrum, float* tail);

// An overlapping FFT band filter on stereo pairs (or a value and a constant):
// it passes the band its BandWindowSettings describe and, through
// stream_value, delays the stream by one block plus one frame (N pairs at
// order n). Rates in Hz.
class SpectralFilterModule : public ChainModule {
public:
    // `order` n > 0: buffers for order n; n < 0: only the extra and side
    // spectra of order |n|; 0: nothing. At most 3 spectrum buffers.
    SpectralFilterModule(int32_t order, int32_t extra_buffer_count, int32_t spectrum_buffer_count,
                         uint8_t big_buffer_flag);
    ~SpectralFilterModule() override;
    void reset() override;
    void push_pairs() override { process_block(); }  // the block step

    // The set-order operation of this layout: geometry with the module's
    // guard flag and the fade window rebuilt. Orders above the one the
    // buffers were made for are held at that order.
    void set_fft_order_subblocks(int32_t n);
    // The owner's set-up for a stream: the rate of `format` and, when the
    // format has an order, that order with the geometry above, so that its
    // blocks only filter.
    void prepare(const StreamFormat& format);
    // Stores g as the guard flag, then the base rules.
    void apply_overlap_guarded(int32_t shift, uint8_t g);

    void process_block();
    // Builds the frame from the previous tail and the input and writes its
    // stereo spectrum into `spectrum` (decimated by 2^shift when shift > 0).
    void analyse(float* tail, float* spectrum, int32_t shift);
    void apply_band_window(float* spectrum);

    // ---- live: read by the filter, the band split, the upsampler and the
    // oversampled level step
    int32_t decimation_shift = 0;
    float* spectrum = nullptr;
    float* extra_spectra[3] = {nullptr, nullptr, nullptr};
    float* previous_tail = nullptr;
    float* synthesis_tail = nullptr;
    float* big_buffer = nullptr;
    uint8_t guard = 0;
    int32_t extra_buffer_count = 0;
    int32_t spectrum_buffer_count = 0;
    std::unique_ptr<BandWindowSettings> band_window;
    // Means of the current frame (left, right), taken out by analyse and put
    // back by the resynthesis.
    float frame_mean[2] = {0.0f, 0.0f};
    // |order| of the constructor: the largest order the buffers hold.
    int32_t buffer_order = 0;

    // ---- kept for the interface: made and cleared with the module, which
    // nothing in the command-line program reads
    int32_t synthesis_argument = 0;
    float* side_spectrum = nullptr;  // the side spectrum (with an extra buffer)
    float* band_buffer = nullptr;    // the band buffer of the latest general-path band split

    // The decimation shift the steps use: held within 0 .. fft_order - 1.
    int32_t effective_shift(int32_t shift) const;

private:
    void release_buffers();
};

}  // namespace vantrel
