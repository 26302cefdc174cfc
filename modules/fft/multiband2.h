#pragma once
// The old multiband compressor (stage MB2, "Multiband Compressor"): splits
// the programme into ten bands around the centre frequencies `MbFrqB01` ..
// `MbFrqB10` and holds each band under its maximum volume `MbMaxB`(m)
// (16-bit sample scale) with a fast attack by the share `MbDowB`(m) and a
// release at `MbUp_B`(m) per sample. Options: a stereo boost in bands 3..10,
// locking of bands 1 and 2, voice protection, a limit on how steeply the
// gains of neighbouring bands may differ, a clip of each band at
// `MbClpB`(m) times its limit with a final limiter across the clipped bands,
// and an equaliser. A band that stays under its limit passes unchanged, so
// with every band under its limit the output is the input.
//
// Glossary (per band m = 1..10, per channel): L = limit, u = release speed
// (`MbUp_B`), D = attack share (`MbDowB`), C = clip position (`MbClpB`), g =
// band gain with its release ramp r, S = steepness factor, G = the gain
// applied in the last sample; gm, gs = the stereo boost's mid and side gains
// with their ramps, env = its level envelope; t(m) = the band-level
// constants that weigh the neighbour bands into a band's level.

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/stage_call.h"
#include "modules/shared/fft_band_split.h"

namespace vantrel {

struct Multiband2Call {
    StageBlock block;
    float* signal = nullptr;   // planar: left at 0, right at kChannelStride
    int32_t stereo_boost = 0;  // the stereo boost runs in bands 3..10
};

class Multiband2 : public ChainModule {
public:
    static constexpr int32_t kBands = 10;

    Multiband2();

    void reset() override;
    // The set-up step: takes the settings the compressor runs with until the
    // next call, its centre frequencies and equaliser gains, and the
    // transform order and band layout of the geometry of `format`. The chain
    // calls it outside the processing threads when the configuration
    // changes.
    void prepare(const StreamFormat& format, const MultibandCompressorSettings& mb_settings);
    // The settings as the latest set-up step took them.
    const MultibandCompressorSettings& settings() const { return settings_; }
    // In place on the first N samples of channels 0 and 1; nothing before
    // the set-up step. A block of another geometry than the set-up step's
    // takes its layout first.
    void process(const Multiband2Call& call);
    // The band layout for the current geometry, centre frequencies,
    // equaliser gains and `MbFlat` (process runs it when one changed).
    void rebuild_band_layout(float rate);

    // Band m = 1..10.
    const BandEdges& band_edges(int32_t m) const { return split_.edges(m - 1); }
    float steepness(int32_t m) const { return steepness_[m - 1]; }
    // A band's gain as the next block starts with it.
    float gain(int32_t m, int32_t channel) const { return saved_.g[m - 1][channel]; }
    // The display meter of band m = 1..10, value 0 (left) or 1 (right): the
    // band's gain after the latest block, nominally -0.01 .. 1; before the
    // first, -0.02, below that range, so that a meter no block has reached
    // reads empty however a display rounds its lowest cell. Safe to read
    // from any thread.
    float meter(int32_t m, int value) const {
        return meters_[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(value & 1)].load(
            std::memory_order_relaxed);
    }
    // The same meter cell, for a reader that holds it.
    const std::atomic<float>* meter_cell(int32_t m, int value) const {
        return &meters_[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(value & 1)];
    }

private:
    std::array<std::array<std::atomic<float>, 2>, kBands> meters_{{{{-0.02f, -0.02f}},
                                                                   {{-0.02f, -0.02f}},
                                                                   {{-0.02f, -0.02f}},
                                                                   {{-0.02f, -0.02f}},
                                                                   {{-0.02f, -0.02f}},
                                                                   {{-0.02f, -0.02f}},
                                                                   {{-0.02f, -0.02f}},
                                                                   {{-0.02f, -0.02f}},
                                                                   {{-0.02f, -0.02f}},
                                                                   {{-0.02f, -0.02f}}}};
    struct State {
        float g[kBands][2];
        float r[kBands][2];
        float boost_gain[kBands][2];  // [0] mid, [1] side
        float boost_ramp[kBands][2];
        float env[kBands];
        float steep[kBands][2];
        float steep_step[kBands][2];
        float applied[kBands][2];
        float down_hi[kBands][2];  // downward bounds of the last steepness update
        float down_lo[kBands][2];
        int32_t steep_counter;
    };
    // What a block reads of the settings.
    struct BlockSettings {
        std::array<float, kBands> limit, up, down, clip;
        float final_threshold = 0.0f;
        bool stereo_boost = false;
    };
    BlockSettings block_settings(int32_t order, bool stereo_boost) const;
    // What every sample of a block reads of the settings.
    struct SampleSwitches {
        bool steep_on = false;
        bool voice_on = false;
        bool lock_on = false;
        bool clip_on = false;
        bool final_on = false;
        int32_t voice_first = 0;  // voice protection bands, from 0
        int32_t voice_last = 0;
        float lock = 0.0f;        // half the band 1 and 2 lock
        float strength = 0.001f;  // stereo boost strength
    };
    using BandPairs = float[kBands][2];  // [band][channel]
    using LockedGains = float[2][2];     // [band 1 or 2][channel]
    // The three band rings: a (bands), b (detection in the overlap head),
    // c (the compressed bands).
    struct BandRings {
        const float* a[kBands];
        const float* b[kBands];
        float* c[kBands];
    };
    // What one sample's bands share: the synthesis weight, the detection
    // ring and the voice-protection and locked gains.
    struct BandSample {
        float synthesis_weight = 1.0f;
        const float* const* detect = nullptr;
        const BandPairs* voice = nullptr;
        const LockedGains* locked = nullptr;
    };
    SampleSwitches sample_switches() const;
    // The per-sample steps of band_samples, in their order.
    void advance_steepness();
    void voice_gains(BandPairs& voice, const SampleSwitches& sw) const;
    void lock_gains(LockedGains& locked, float lock) const;
    // Every band's gain law, neighbourhood limit and clipping at sample i.
    void compress_bands(int32_t frame, const BandSample& sample, const BandBlock& block,
                        const BlockSettings& bs, const SampleSwitches& sw, const BandRings& rings,
                        float (&clipped_sum)[2]);
    // The stereo boost of `band` at `frame`: rewrites the band's values and
    // detector values of both channels.
    void boost_stereo_band(int32_t band, int32_t frame, const BandBlock& block,
                           const BlockSettings& bs, float synthesis_weight, float strength,
                           float (&band_value)[2], float (&detected)[2]);
    void limit_band_sum(int32_t frame, float threshold, const BandRings& rings,
                        const float (&clipped_sum)[2]);
    void band_samples(const BandBlock& block, const BlockSettings& bs);
    void update_steepness();
    void recombine(const BandBlock& b, int32_t cut);

    FftBandSplit split_{kBands};
    State live_{};
    State saved_{};
    std::array<int32_t, kBands> clip_count_{};
    std::array<float, kBands> steepness_{};
    BandLayoutKey<kBands> layout_;  // the equaliser gains in use are its weights

    // The transform order and band layout for a block of `order` at `rate`
    // (nothing when they are those in use).
    void take_geometry(int32_t order, float rate);

    // What the set-up step handed and derived.
    MultibandCompressorSettings settings_{};
    std::array<float, kBands> frequency_{};  // centre frequencies in use
    std::array<float, kBands> eq_{};         // equaliser gains in use
    bool prepared_ = false;

public:
    // For the displays: the energy of channels 0 and 1 before and after the
    // compressor, summed over the blocks since the reader's latest request.
    EnergyMeter meter_energy;
};

}  // namespace vantrel
