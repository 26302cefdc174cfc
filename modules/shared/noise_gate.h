#pragma once
// The noise gate: takes low-level noise out of the programme band by band.
// The block is split into seven bands, octaves around 344.5 Hz x 2^b (the
// lowest from DC, the highest up to the top of the spectrum). In each band
// and channel a gain follows how far the band lies under its gate level T
// (16-bit sample scale): the gained band signal is the part judged to be
// noise. Far below T nearly all of the band is removed, at T half of it, far
// above T about T's worth, so loud programme passes almost untouched. The
// module either subtracts that part from the block (the gated programme) or
// outputs the part itself ("Difference").
//
// Two instances run in the chain: the pre-chain stage "NG ETC" on the block
// with the "Noise Gate" settings, and the gate of the highs that "Deravovu
// Vorez" adds, with its own record and gate levels.
//
// Glossary: g, h = a band's gain and its recovery ramp (per channel); T, r,
// a, c = the band's gate level, recovery rate, attack share and clip ratio;
// k = the detector offset; D = the removed part (ring C of the band split).

#include <array>
#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/stage_call.h"
#include "modules/shared/fft_band_split.h"

namespace vantrel {

struct NoiseGateCall {
    StageBlock block;
    float* signal = nullptr;  // planar: left at 0, right at kChannelStride
    // 1: the block minus what the gate removes; 0: what it removes.
    int32_t subtract = 1;
    // The chain's lane whose band split ahead the block takes (-1: none, the
    // block is split in process).
    int32_t lane = -1;
};

class NoiseGate : public ChainModule {
public:
    static constexpr int32_t kBands = 7;
    static constexpr int32_t kMaxLanes = 8;

    // `lanes`: how many chains split their blocks ahead on lanes of their
    // own (0 .. kMaxLanes; 0: every block is split in process). The
    // settings record is no argument: prepare() hands it over (below).
    explicit NoiseGate(int32_t lanes = 0);

    void reset() override;
    // The set-up step: takes the settings and the gate levels (T of bands
    // 0..6 in entries 1..7) the gate runs with until the next call, derives
    // each band's weight and level, and the transform order and band layout
    // of the geometry of `format`. The chain calls it outside the processing
    // threads when the configuration changes. The gate reads this copy, not
    // the shared record, on every call: a record rewritten while blocks run
    // reaches no block half-way, and the levels and layout always match the
    // settings they were derived from.
    void prepare(const StreamFormat& format, const NoiseGateSettings& gate_settings,
                 const std::array<float, 8>& gate_levels);
    // The settings as the latest set-up step took them.
    const NoiseGateSettings& settings() const { return settings_; }
    // In place on the first N samples of channels 0 and 1; nothing before
    // the set-up step. A block of another geometry than the set-up step's
    // takes its layout first. The same as gate, then recombine.
    void process(const NoiseGateCall& call);
    // The part that carries the gains from block to block: the bands over
    // the overlap and the gain law. A block that takes its lane's split
    // leaves its removed part on the lane for recombine; any other block is
    // finished here.
    void gate(const NoiseGateCall& call);
    // The rest of a block the gate left on the call's lane: its bands'
    // removed parts recombined and taken from (or given as) the block. It
    // reads only the lane, the block and the layout, so a chain runs it
    // while the block after is already in gate. Nothing when the lane holds
    // no block.
    void recombine(const NoiseGateCall& call);
    // The band split of the block on the call's lane, which reads only the
    // block and the layout of the set-up step: a chain runs it before the
    // block before has left process, and process then takes it. A block of
    // another geometry than the set-up step's, or without a lane, is split
    // in process. (Every block between two set-up steps has the set-up's
    // geometry: a block of another one rebuilds the layout in process.)
    void split_ahead(const NoiseGateCall& call);
    // The band layout of the current geometry (also run by process when
    // the rate, the order, a band frequency, a band weight or the slope
    // shape changed).
    void rebuild_band_layout(float rate);
    // Runs the gain law one sample of one band and channel at a time, the
    // straightforward loop the vector kernel must match float for float.
    void use_straightforward_law(bool on) { straightforward_ = on; }

    // The gate of the highs runs only while its lowest band's level is
    // above 1 (16-bit scale): at the default threshold it never runs.
    static bool gates_highs(const std::array<float, 8>& gate_levels) {
        return gate_levels[1] > 1.0f;
    }
    // The same for the levels the set-up step took.
    bool gates_highs() const { return gates_highs_; }

    const BandEdges& band_edges(int32_t band) const { return split_.edges(band); }
    // A band's gain as the next block starts with it.
    float gain(int32_t band, int32_t channel) const { return saved_.g[band][channel]; }

    // Set once a block's gate law has run, before its recombination, which
    // may follow on the chain's lane in a later section: the gains and the
    // removed part are the block's from that point on.
    uint8_t has_processed = 0;
    // Each band's gain per channel (band 0 left, right, band 1 ...) for the
    // displays, published after every block.
    std::array<MeterValue, 2 * kBands> meter_gain{
        MeterValue{1.0f}, MeterValue{1.0f}, MeterValue{1.0f}, MeterValue{1.0f}, MeterValue{1.0f},
        MeterValue{1.0f}, MeterValue{1.0f}, MeterValue{1.0f}, MeterValue{1.0f}, MeterValue{1.0f},
        MeterValue{1.0f}, MeterValue{1.0f}, MeterValue{1.0f}, MeterValue{1.0f}};
    void publish_meters();

private:
    struct State {
        float g[kBands][2];
        float h[kBands][2];
    };
    // The transform order and band layout for a block of `order` at `rate`
    // (nothing when they are those in use).
    // True when the layout was rebuilt.
    bool take_geometry(int32_t order, float rate);
    // The lane of a call (null without one).
    BandSplitLane* lane(int32_t index) const;
    // What the gate leaves for the recombination of a block: the bands'
    // removed parts (rings C) with the recombination's buffers, each band's
    // clip count and the band limit's cutoff bin.
    struct Removed {
        Removed() : sums(kBands) {}
        BandRecombination sums;
        std::array<int32_t, kBands> clip_count{};
        int32_t cut = 0;
        bool pending = false;  // a block waits for its recombination
    };
    // The gain law into the rings C of `out`.
    void gate_samples(const BandBlock& b, const std::array<float, kBands>& level, Removed& out);
    // The same loop one sample of one band and channel at a time (where SSE
    // is missing).
    void gate_samples_scalar(const BandBlock& b, const std::array<float, kBands>& level,
                             Removed& out);
    // The recombination of `r` into the block, which it then clears.
    void recombine_block(const BandBlock& b, Removed& r, int32_t subtract) const;

    FftBandSplit split_{kBands};
    State live_{};
    State saved_{};
    std::array<int32_t, kBands> clip_count_{};
    BandLayoutKey<kBands> layout_;

    // What the set-up step handed and derived.
    NoiseGateSettings settings_{};
    std::array<float, kBands> frequency_{};  // band frequencies in use
    std::array<float, kBands> weight_{};     // band weights in use
    std::array<float, kBands> level_{};      // gate levels in use
    bool prepared_ = false;
    bool gates_highs_ = false;
    bool straightforward_ = false;
    // The geometry of the set-up step that lanes split with (order 0: none).
    int32_t ahead_order_ = 0;
    float ahead_rate_ = 0.0f;
    std::array<std::unique_ptr<BandSplitLane>, kMaxLanes> lanes_;
    // Per lane what its block left for the recombination, and the module's
    // own for blocks without a lane.
    std::array<std::unique_ptr<Removed>, kMaxLanes> removed_;
    std::unique_ptr<Removed> own_removed_;
};

}  // namespace vantrel
