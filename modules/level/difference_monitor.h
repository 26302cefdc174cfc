#pragma once
// Two helpers that the stage drivers wrap around or call in many stages.
//
// DifferenceMonitor lets the listener hear what a stage removes or adds:
// with the stage's Hear switch on, the block is copied before the stage and,
// after it, replaced by gain x dry - processed. With gain 1.0 a stage that
// changes nothing gives silence; a stage that only cuts the top octave gives
// that octave alone (sign-inverted). The gain is the stage's make-up factor,
// so a level change the stage applies on purpose does not show up.
//
// spectral_lowpass band-limits a block in the frequency domain: bins above
// the cutoff are cleared, a linear ramp of about 215 Hz (at 44.1 kHz, 4,096
// points; scaled with the FFT size and the rate) leads down to it, and the
// lowest bins can be rolled off below a corner frequency, each bin further
// down by a factor of at most 0.5 (a steep high-pass skirt).

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/dsp/spectral_filter_module.h"

namespace vantrel {

class ScratchPool;
class SpectralFilterModule;
struct StreamFormat;

inline constexpr int32_t kMonitorChannelFloats = 4608;  // planar block: floats per channel
inline constexpr int32_t kMonitorMaxChannels = 8;

class DifferenceMonitor final {
public:
    DifferenceMonitor() = default;
    // A pending copy is not handed back: its pool is reset at the start of
    // every block and may be gone before the chain's modules are.
    ~DifferenceMonitor() = default;

    // Every block: the block's pool and its frames per channel, and the
    // channel count. A copy still pending from an earlier block is dropped
    // (the pool was reset with the block).
    void set_format(const StreamFormat& format, int32_t channel_count);
    // The master switch (the chain's diagnostic byte, every block).
    void set_enabled(uint8_t on) { enabled = on; }

    // Before a stage: with the stage's Hear switch and the master switch on
    // and no copy pending, copies the block into a "DIFF_MUS" pool slot.
    void capture(const float* block, bool hear);
    // After the stage: when a copy is pending, block = gain x dry - block on
    // every channel and frame, then the slot goes back to the pool.
    void finish(float* block, float gain);

    float* dry = nullptr;
    ScratchPool* pool = nullptr;
    int32_t frames = 0;
    int32_t channels = 0;
    uint8_t enabled = 1;
};

// Band-limits `channel_count` planar channels (4,608 floats apart) of
// `block` in place at the module's FFT order and rate, with the edges of its
// band settings (cutoff, ramp start or automatic ramp, hard cutoff; skirt
// corner with its switch and its two options). Channels run in reverse
// order when *toggle is set, and *toggle flips. `output_gains`, when given,
// are the module's two output gains (channels 0 and 1): a ramp that would
// start below bin 0 scales them by the ramp's value at bin 0. Needs the
// context's block memory for the spectrum; without it, or without an FFT
// set-up of the order or a positive rate, the block is left as it is.
void spectral_lowpass(SpectralFilterModule& module, const ModuleContextPair* context, float* block,
                      int32_t channel_count, uint8_t* toggle, float* output_gains = nullptr);

// The filter stages' form: writes a stage's filter setting into the
// module's band settings (lowpass cutoff with the automatic ramp; the
// highpass skirt when its switch is on and its cutoff is not negative; the
// linear form keeps the fractional corner weight, the gentle form moves the
// corner a bin down), then band-limits the block as above.
void spectral_filter_stage(SpectralFilterModule& module, const ModuleContextPair& context,
                           float* block, int32_t channel_count, uint8_t* toggle,
                           const SpectralFilterSetting& setting);

}  // namespace vantrel
