#pragma once
// The phase rotator ("Phase Rotator"): it turns the phase of every frequency
// of the programme by a curve that grows from nothing at the start
// frequency towards a number of full turns at high frequencies. Within one
// block it leaves the level of every frequency as it was; on a stream the
// blocks are rotated one by one, so a steady tone comes out with weak side
// lines at the block rate and a ripple of about 0.2 dB at that rate (the
// class comment gives the figures and how they were measured). Peaky
// material (speech, brass) comes out with a more even peak-to-RMS ratio.
//
// Glossary of the curve (the "Phase Rotator" settings): F0 = `PrFrq` (start
// frequency, Hz, at least 1), S = `PrSpd` (Hz above F0 where half the turn
// is reached, at least 1), R = `PrRot` (full turns reached at high
// frequencies), m = `PrSmoot` (smoothing of the frequency axis, a fraction).
// P(k) is the turn of bin k in half-turns: 2R (v - F0) / (v - F0 + S) plus a
// small wobble from FFT order 11 up, v the frequency smoothed along the bins.
//
// Two kinds of instance: the chain's (its set-up step takes the settings and
// the stream's geometry) and the curve display's, which the engine keeps
// beside the taps and whose curve the display refreshes from the current
// settings (take_settings, then update_curve) before it reads
// `curve_changed`.

#include <array>
#include <cstdint>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

inline constexpr int32_t kRotatorMaxOrder = 12;
inline constexpr int32_t kRotatorMaxHalf = 2048;

// Rotates the phase of each FFT bin of a whole block by minus the stored
// angle phi(k) (a circular all-pass filter of the block length): a sine of
// bin k comes out as the same sine delayed by phi(k) radians of its own
// period. Within one block the levels of its bins are unchanged; nothing
// is kept between blocks. A stream is not a sum of such sines: each windowed
// block is filtered circularly, so what a block's rotation moves past its
// end wraps to its start, and the blocks no longer join into a
// steady sine. A steady tone comes out with side lines at the rate of the
// chain's blocks (fs / 2048: 21.5 Hz at 44.1 kHz), about 38 dB under the
// tone at 44.1 kHz and 40 dB at 48 kHz, and its envelope ripples at that
// rate. Measured on the program's output for a 1 kHz tone going in at
// -6 dBFS (vantrel_siggen's sine), the envelope being the largest sample of
// each millisecond and the ripple that envelope against its mean over the
// 16,384 samples (8 blocks) around it, from 2 s on: +0.21 / -0.23 dB at
// 44.1 kHz and +0.16 / -0.17 dB at 48 kHz, alike with the rotator alone (a
// settings file that switches only the rotator on) and through the default
// preset's chain with the rotator switched on; without the rotator
// +-0.01 dB (the envelope's own error) alone, +0.01 / -0.02 dB through that
// chain. The chain's level also settles slowly, rotator or not. Against its
// end level on a 60 s tone (the envelope's mean from 30 s to 59 s, where it
// has settled: -13.4 dBFS through that chain), that mean stands 0.40 dB
// (44.1 kHz) and 0.39 dB (48 kHz) above it at 1 s, 0.28 dB and 0.29 dB below
// it at 5 s, and within 0.02 dB of it from 20 s to 59 s. The output's last
// 50 ms stand higher again (about 0.4 dB, the run's end): the mean over the
// last 16,384 samples, taken as the end level, lies 0.05 dB above the
// settled one and gives +0.34 dB at 1 s, -0.33 dB at 5 s and 0.07 dB from
// 20 s on (44.1 kHz; at 48 kHz +0.34, -0.35 and 0.08 dB with the rotator,
// +0.34, -0.34 and 0.07 dB without). One figure
// over the whole output mixes the two, so it follows the tone's length and
// the stretch measured: through that chain +0.32 / -0.37 dB about the mean
// for a 20 s tone from 2 s on, +0.21 / -0.24 dB for a 60 s tone from 20 s
// on (44.1 kHz; at 48 kHz +0.28 / -0.32 and +0.16 / -0.19 dB).
//
// In the chain its set-up step takes the stream's rate and order and builds
// the curve from a copy of the settings; each block then rotates every
// channel of a block whose length is that FFT size (other blocks pass
// unchanged). Each rotator starts a cache line of its own, as the
// engine's other monitoring objects do (the curve display's copy sits beside
// the TapSet's recorders and analysers).
class alignas(64) PhaseRotator : public ChainModule {
public:
    // `rotator_settings`: the "Phase Rotator" settings the first curve is
    // built from (copied, not kept; may be null).
    explicit PhaseRotator(const PhaseRotatorSettings* rotator_settings = nullptr);
    ~PhaseRotator() override;

    // The set-up step: the rate and order of `format`, a copy of the
    // settings record and the curve they give. The chain calls it outside
    // the processing threads when the configuration changes.
    void prepare(const StreamFormat& format, const PhaseRotatorSettings& rotator_settings);
    // The same with the settings of the last set-up (or of construction).
    void prepare(const StreamFormat& format);
    // The chain's call: the block rotated by the set-up step's curve.
    void rotate(const PlanarCall& call);

    // Rebuilds the tables when the rate (0 counts as 44,100 Hz), the order or
    // a setting of the copy changed since the last build; without settings
    // the curve stays as it is.
    void update_curve();
    // The settings the curve is built from: the copy of the last set-up
    // step (or of construction).
    const PhaseRotatorSettings& curve_settings() const { return settings_; }
    // A new copy of the settings for the next update_curve (the display's
    // refresh; the chain's instance takes them in its set-up step).
    void take_settings(const PhaseRotatorSettings& rotator_settings) {
        settings_ = rotator_settings;
        has_settings_ = true;
    }

    // The rotator's order (at most 12), size 2^order and half size.
    void set_order(int32_t order);

    // In place on `channels` planar channels (4608 floats apart) of the
    // rotator's size: forward FFT, `apply_curve`, inverse FFT. The toggle
    // byte picks the channel order (clear: upward) and is inverted.
    void process_channels(const ModuleContextPair& context, float* block, int32_t channels,
                          uint8_t& toggle);

    // Multiplies bins 0 .. half - 1 of a packed spectrum by cos(phi) - j sin(phi);
    // the bin at half keeps its value.
    void apply_curve(float* spectrum) const;

    // Bins up to 10 kHz at the curve's rate and size, at most N/2.
    int32_t bins_below_10k() const { return bins_below_10k_; }
    // P(k) x N / 4096 brought into [-1, 1], for a display (the chain does
    // not read it).
    const std::array<float, kRotatorMaxHalf>& phase_table() const { return phase_table_; }

    // The curve (a rotator without settings keeps the one written here).
    std::array<float, kRotatorMaxHalf> curve_cos;  // cos(phi(k)), phi(k) = P(k) pi
    std::array<float, kRotatorMaxHalf> curve_sin;  // sin(phi(k))
    uint8_t curve_changed = 0;                     // set by every rebuild, cleared by a display

private:
    std::array<float, kRotatorMaxHalf> phase_table_{};
    int32_t bins_below_10k_ = 0;
    // The inputs of the last rebuild (F0 and S after their floor of 1); a
    // rate of -1 forces the first.
    float cached_rate_ = -1.0f;
    int32_t cached_size_ = -1;
    float cached_start_ = 0.0f;
    float cached_speed_ = 0.0f;
    float cached_smoothing_ = 0.0f;
    float cached_rotations_ = 0.0f;
    PhaseRotatorSettings settings_{};  // the settings' copy
    bool has_settings_ = false;
};

}  // namespace vantrel
