// The noise gate on the chain's overlapping blocks: its band layout, the
// attenuation its law gives a steady tone under, at and over the gate level,
// the "Difference" output as the complement of the gated output, silence,
// and the gate of the highs that stays off at its default threshold.
#include "modules/shared/noise_gate.h"
#include "tests/support/fft_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/modules/shared/band_stream.h"

namespace vantrel {
namespace {

using band_test::BandTest;
using band_test::Stereo;

class NoiseGateTest : public BandTest {
protected:
    // Gate levels of every band at `level` (16-bit scale).
    void set_level(float level) { gate_.NoisGateLvl.fill(level); }
    // The set-up step with the test's settings and the current geometry.
    void prepare(NoiseGate& gate) { gate.prepare(format_, gate_, gate_.NoisGateLvl); }

    Stereo gate_stream(NoiseGate& gate, const Stereo& in, int32_t subtract) {
        return stream(in, [&](float* planar) {
            NoiseGateCall call;
            call.block = block();
            call.signal = planar;
            call.subtract = subtract;
            gate.process(call);
        });
    }

    NoiseGateSettings gate_;
};

TEST_F(NoiseGateTest, BandEdgesFollowTheOctaveLayout) {
    struct Case {
        int order;
        float rate;
        int band;
        BandEdges edges;  // x0, x1, x2, x3
    };
    const Case cases[] = {
        // Band 0 is flat over bins 0..16 and falls over 17..27, where band 1 rises.
        {11, 44100.0f, 0, {0, 0, 17, 28}},
        {11, 44100.0f, 1, {17, 28, 35, 57}},
        // The top band reaches the last bin.
        {11, 44100.0f, 6, {563, 921, 1025, 1025}},
        {12, 48000.0f, 2, {64, 105, 129, 211}},
        // Above half the rate every edge sits on the top bin.
        {12, 16000.0f, 6, {2049, 2049, 2049, 2049}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order * 100000 + static_cast<int>(c.rate) + c.band);
        set_format(c.order, (1 << c.order) / 2, c.rate);
        NoiseGate gate;
        gate.transforms = test_fft_specs();
        prepare(gate);
        NoiseGateCall call;
        call.block = block();
        call.signal = planar();
        gate.process(call);
        const BandEdges& e = gate.band_edges(c.band);
        EXPECT_EQ(e.x0, c.edges.x0);
        EXPECT_EQ(e.x1, c.edges.x1);
        EXPECT_EQ(e.x2, c.edges.x2);
        EXPECT_EQ(e.x3, c.edges.x3);
    }
}

// A steady tone in the flat part of band 2 (1378 Hz) at 10, 1 and 0.1 times
// the gate level T = 409.6 (`NoisLevl` 10): in steady state the gain holds
// (A + T) g = T at the tone's peaks A, so the gate keeps A / (A + T) of the
// tone: -0.83, -6.02 and -20.83 dB. Between the peaks the gain recovers a
// little, so slightly more is taken away (about 0.1 dB).
TEST_F(NoiseGateTest, SteadyToneKeepsItsShareOverTheGateLevel) {
    constexpr float kT = 409.6f;
    struct Case {
        double amplitude;  // in gate levels
        uint8_t clip_on;
    };
    const Case cases[] = {
        {10.0, 1},
        {1.0, 1},
        {0.1, 1},
        // Without the clip of the removed part the same law holds.
        {10.0, 0},
        {1.0, 0},
        {0.1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amplitude);
        set_level(kT);
        gate_.clip_on = c.clip_on;
        NoiseGate gate;
        gate.transforms = test_fft_specs();
        prepare(gate);
        const Stereo in = tone(1378.125, c.amplitude * kT, 0.0, 4.0);
        const Stereo out = gate_stream(gate, in, 1);
        // The last second, long after the gain has settled.
        const int64_t to = static_cast<int64_t>(in.size() / 2) - frames();
        const int64_t from = to - static_cast<int64_t>(rate());
        const double change =
            db(amplitude(out, 1378.125, 0, from, to) / amplitude(in, 1378.125, 0, from, to));
        const double expected = db(c.amplitude / (c.amplitude + 1.0));
        std::printf("[ noise gate ] tone at %.1f T (clip %d): %+.2f dB (law %+.2f dB)\n",
                    c.amplitude, c.clip_on, change, expected);
        EXPECT_LT(change, expected + 0.02);
        EXPECT_GT(change, expected - 0.15);
    }
}

// From the same state on the same blocks, the gated output and the removed
// part add up to the input.
TEST_F(NoiseGateTest, DifferenceAndGatedOutputAddUpToTheInput) {
    set_level(40.96f * 20.0f);
    const Stereo in = mix(pink(2.0, -40.0, 5), tone(700.0, 3000.0, 1000.0, 2.0));
    for (uint8_t slope : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(slope);
        gate_.slope_shape = slope;
        NoiseGate gated, removed;
        gated.transforms = test_fft_specs();
        removed.transforms = test_fft_specs();
        prepare(gated);
        prepare(removed);
        const Stereo a = gate_stream(gated, in, 1);
        const Stereo b = gate_stream(removed, in, 0);
        const Stereo sum = mix(a, b);
        const auto count = static_cast<int64_t>(in.size() / 2);
        // Float rounding of the transforms: far below one 16-bit step.
        EXPECT_LT(worst_difference(sum, in, 0, count), 0.01);
        // The gate did take something away.
        EXPECT_GT(peak(b, 0, count), 10.0);
    }
}

// With every gain held at 1 (a gate level far above the signal, no clip)
// the removed part is the whole block, however the bands are put back:
// the split curves times the recombination weights add up to 1 in every
// bin.
TEST_F(NoiseGateTest, BandsRecombineToTheBlockWithEveryGainAtOne) {
    struct Case {
        const char* name;
        uint8_t slope, force;
    };
    const Case cases[] = {
        {"fourth-root slopes through the spectrum", 1, 0},
        {"raised-cosine slopes added in time", 0, 0},
        {"raised-cosine slopes through the spectrum with ramps", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_level(1e12f);
        gate_.clip_on = 0;
        gate_.slope_shape = c.slope;
        gate_.force_recombination = c.force;
        NoiseGate gate;
        gate.transforms = test_fft_specs();
        prepare(gate);
        const Stereo in = pink(1.0, -20.0, 9);
        const Stereo out = gate_stream(gate, in, 0);
        const auto count = static_cast<int64_t>(in.size() / 2);
        // Float rounding of up to three transforms of the block.
        EXPECT_LT(worst_difference(out, in, 0, count), 0.03);
    }
}

// The gate runs with the settings its set-up step was handed: a change of
// the record afterwards reaches it only with the next set-up step, and a
// gate never set up passes the block unchanged.
TEST_F(NoiseGateTest, RunsWithTheSettingsItsSetUpStepTook) {
    const Stereo in = mix(pink(1.0, -40.0, 3), tone(700.0, 2000.0, 0.0, 1.0));
    const auto count = static_cast<int64_t>(in.size() / 2);
    set_level(40.96f * 20.0f);
    NoiseGate reference;
    reference.transforms = test_fft_specs();
    prepare(reference);
    const Stereo expected = gate_stream(reference, in, 1);

    NoiseGate gate;
    gate.transforms = test_fft_specs();
    prepare(gate);
    set_level(1e12f);  // would take away nearly everything
    const Stereo out = gate_stream(gate, in, 1);
    EXPECT_EQ(worst_difference(out, expected, 0, count), 0.0);

    NoiseGate again;
    again.transforms = test_fft_specs();
    prepare(again);  // now with the new levels
    const Stereo gated = gate_stream(again, in, 1);
    EXPECT_LT(peak(gated, count / 2, count), 0.01 * peak(in, count / 2, count));

    NoiseGate never;
    never.transforms = test_fft_specs();
    // (The stream's own overlap-add rounds: far below one 16-bit step.)
    EXPECT_LT(worst_difference(gate_stream(never, in, 1), in, 0, count), 0.01);
}

TEST_F(NoiseGateTest, SilenceStaysSilentInBothModes) {
    set_level(0.1f);  // the lowest gate level there is
    const Stereo in(static_cast<std::size_t>(2 * rate()), 0.0f);
    for (int32_t subtract : {0, 1}) {
        NoiseGate gate;
        gate.transforms = test_fft_specs();
        prepare(gate);
        const Stereo out = gate_stream(gate, in, subtract);
        for (float v : out) ASSERT_EQ(v, 0.0f);
    }
}

// The gate's settings a case of the kernel and split tables varies.
struct GateVariant {
    const char* name;
    int order;
    int overlap;  // frames
    uint8_t band_limit, slope, clip, force;
    float level;     // every band's gate level (16-bit scale)
    int32_t subtract;
};

const GateVariant kGateVariants[] = {
    {"half overlap, tone and noise near the level", 12, 2048, 0, 0, 0, 0, 819.2f, 1},
    {"clipping bands added through the spectrum", 12, 2048, 0, 0, 1, 0, 2000.0f, 1},
    {"band limit, fourth-root slopes, the removed part", 11, 1024, 1, 1, 1, 0, 600.0f, 0},
    {"three-quarter overlap, forced recombination", 11, 1536, 1, 0, 0, 1, 300.0f, 1},
    {"no overlap", 10, 0, 0, 0, 1, 0, 1500.0f, 1},
};

class NoiseGateKernelTest : public NoiseGateTest {
protected:
    void take(const GateVariant& v) {
        set_format(v.order, v.overlap, 44100.0f);
        set_level(v.level);
        gate_.band_limit_on = v.band_limit;
        gate_.band_limit_hz = 9000.0f;
        gate_.slope_shape = v.slope;
        gate_.clip_on = v.clip;
        gate_.clip_ratio.fill(1.5f);
        gate_.force_recombination = v.force;
    }
    // Noise, a tone that rises through the gate level on the left and a
    // burst on the right that makes the bands attack and recover.
    Stereo programme() const {
        Stereo in = mix(pink(0.8, -30.0, 17), tone(1000.0, 1500.0, 500.0, 0.8));
        const std::size_t n = in.size() / 2;
        for (std::size_t i = 0; i < n; ++i) {
            const double ramp = static_cast<double>(i) / static_cast<double>(n);
            in[2 * i] = static_cast<float>(in[2 * i] * (0.2 + 1.6 * ramp));
            if (i > n / 2 && i < n / 2 + n / 16) in[2 * i + 1] *= 8.0f;
        }
        return in;
    }
    static bool same_floats(const Stereo& a, const Stereo& b) {
        return a.size() == b.size() &&
               std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
    }
};

// The vector gain law makes, lane for lane, the straightforward loop's
// operations: the same floats out and the same gains left for the next
// block, with and without its clip.
TEST_F(NoiseGateKernelTest, VectorLawGivesTheStraightforwardLoopsFloats) {
    for (const GateVariant& v : kGateVariants) {
        SCOPED_TRACE(v.name);
        take(v);
        const Stereo in = programme();
        NoiseGate vector_law, straight;
        vector_law.transforms = test_fft_specs();
        straight.transforms = test_fft_specs();
        straight.use_straightforward_law(true);
        prepare(vector_law);
        prepare(straight);
        const Stereo a = gate_stream(vector_law, in, v.subtract);
        const Stereo b = gate_stream(straight, in, v.subtract);
        EXPECT_TRUE(same_floats(a, b)) << "largest difference "
                                       << worst_difference(a, b, 0, in.size() / 2);
        for (int32_t band = 0; band < NoiseGate::kBands; ++band)
            for (int ch = 0; ch < 2; ++ch)
                EXPECT_EQ(vector_law.gain(band, ch), straight.gain(band, ch)) << band << ch;
        // The gate worked on the signal (its gains left 1).
        float lowest = 1.0f;
        for (int32_t band = 0; band < NoiseGate::kBands; ++band)
            lowest = std::min(lowest, vector_law.gain(band, 0));
        EXPECT_LT(lowest, 0.99f);
    }
}

// A block split ahead on a chain's lane gives the floats of the split in
// process, with two lanes taking turns and each block's split made before
// the block before it has been gated, as two chains run them. A block of
// another geometry than the set-up step's is split in process: the split
// its lane holds is not taken.
TEST_F(NoiseGateKernelTest, SplitAheadOnALaneGivesTheFloatsOfTheSplitInProcess) {
    // The output stream of `gate` on `in` with block k + 1 split ahead on
    // lane (k + 1) % 2 before block k is gated.
    auto ahead_stream = [&](NoiseGate& gate, const Stereo& in, int32_t subtract) {
        const auto count = static_cast<int64_t>(in.size() / 2);
        std::vector<std::vector<float>> blocks;
        std::vector<int64_t> starts;
        for (int64_t start = -hop(); start < count; start += hop()) {
            load_block(in, start);
            blocks.emplace_back(planar(), planar() + 2 * kChannelStride);
            starts.push_back(start);
        }
        auto call_on = [&](std::size_t k) {
            NoiseGateCall call;
            call.block = block();
            call.signal = blocks[k].data();
            call.subtract = subtract;
            call.lane = static_cast<int32_t>(k % 2);
            return call;
        };
        Stereo out(in.size(), 0.0f);
        const float* syn = format_.windows->synthesis_ratio;
        if (!blocks.empty()) gate.split_ahead(call_on(0));
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            if (k + 1 < blocks.size()) gate.split_ahead(call_on(k + 1));
            gate.process(call_on(k));
            for (int i = 0; i < frames(); ++i) {
                const int64_t f = starts[k] + i;
                if (f < 0 || f >= count) continue;
                out[2 * f] += blocks[k][static_cast<std::size_t>(i)] * syn[i];
                out[2 * f + 1] += blocks[k][kChannelStride + static_cast<std::size_t>(i)] * syn[i];
            }
        }
        return out;
    };
    for (const GateVariant& v : kGateVariants) {
        SCOPED_TRACE(v.name);
        take(v);
        const Stereo in = programme();
        NoiseGate in_process, ahead(2);
        in_process.transforms = test_fft_specs();
        ahead.transforms = test_fft_specs();
        prepare(in_process);
        prepare(ahead);
        const Stereo expected = gate_stream(in_process, in, v.subtract);
        const Stereo got = ahead_stream(ahead, in, v.subtract);
        EXPECT_TRUE(same_floats(got, expected))
            << "largest difference " << worst_difference(got, expected, 0, in.size() / 2);

        // Blocks of half the set-up step's size, then at another rate:
        // the gate takes their layout in process, and again for the
        // set-up's geometry after each (the splits its lanes made with the
        // layout before are not taken).
        const struct {
            int order;
            int overlap;
            float rate;
        } other[] = {{v.order - 1, v.overlap / 2, 44100.0f}, {v.order, v.overlap, 48000.0f}};
        for (const auto& o : other) {
            SCOPED_TRACE(o.rate + o.order);
            for (int back = 0; back < 2; ++back) {
                if (back == 0)
                    set_format(o.order, o.overlap, o.rate);
                else
                    set_format(v.order, v.overlap, 44100.0f);
                const Stereo e = gate_stream(in_process, in, v.subtract);
                const Stereo g = ahead_stream(ahead, in, v.subtract);
                EXPECT_TRUE(same_floats(g, e))
                    << back << ": largest difference " << worst_difference(g, e, 0, in.size() / 2);
            }
        }
    }
}

// A block's recombination on its lane runs after the block after it has
// been gated (as a chain runs it beside the next block's gains), three
// lanes taking turns: the floats of the whole gate in process, and a lane
// without a waiting block leaves its block as it is.
TEST_F(NoiseGateKernelTest, RecombinationAfterTheNextBlocksGainsGivesTheFloatsOfProcess) {
    constexpr std::size_t kLanes = 3;
    auto pipelined_stream = [&](NoiseGate& gate, const Stereo& in, int32_t subtract) {
        const auto count = static_cast<int64_t>(in.size() / 2);
        std::vector<std::vector<float>> blocks;
        std::vector<int64_t> starts;
        for (int64_t start = -hop(); start < count; start += hop()) {
            load_block(in, start);
            blocks.emplace_back(planar(), planar() + 2 * kChannelStride);
            starts.push_back(start);
        }
        auto call_on = [&](std::size_t k) {
            NoiseGateCall call;
            call.block = block();
            call.signal = blocks[k].data();
            call.subtract = subtract;
            call.lane = static_cast<int32_t>(k % kLanes);
            return call;
        };
        Stereo out(in.size(), 0.0f);
        const float* syn = format_.windows->synthesis_ratio;
        auto collect = [&](std::size_t k) {
            gate.recombine(call_on(k));
            for (int i = 0; i < frames(); ++i) {
                const int64_t f = starts[k] + i;
                if (f < 0 || f >= count) continue;
                out[2 * f] += blocks[k][static_cast<std::size_t>(i)] * syn[i];
                out[2 * f + 1] += blocks[k][kChannelStride + static_cast<std::size_t>(i)] * syn[i];
            }
        };
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            gate.split_ahead(call_on(k));
            gate.gate(call_on(k));
            if (k > 0) collect(k - 1);
        }
        if (!blocks.empty()) collect(blocks.size() - 1);
        return out;
    };
    for (const GateVariant& v : kGateVariants) {
        SCOPED_TRACE(v.name);
        take(v);
        const Stereo in = programme();
        NoiseGate in_process, pipelined(static_cast<int32_t>(kLanes));
        in_process.transforms = test_fft_specs();
        pipelined.transforms = test_fft_specs();
        prepare(in_process);
        prepare(pipelined);
        const Stereo expected = gate_stream(in_process, in, v.subtract);
        const Stereo got = pipelined_stream(pipelined, in, v.subtract);
        EXPECT_TRUE(same_floats(got, expected))
            << "largest difference " << worst_difference(got, expected, 0, in.size() / 2);
        // The gate changed the programme (the test would pass on a gate
        // that does nothing otherwise).
        EXPECT_FALSE(same_floats(got, in));

        // Once recombined, a lane holds nothing: a second call leaves the
        // block untouched.
        load_block(in, 0);
        std::vector<float> once(planar(), planar() + 2 * kChannelStride);
        NoiseGateCall call;
        call.block = block();
        call.signal = once.data();
        call.subtract = v.subtract;
        call.lane = 0;
        pipelined.split_ahead(call);
        pipelined.gate(call);
        pipelined.recombine(call);
        const std::vector<float> after = once;
        pipelined.recombine(call);
        EXPECT_EQ(std::memcmp(after.data(), once.data(), once.size() * sizeof(float)), 0);
    }
}

// The gate of the highs the absolute-highs stage adds runs only while its
// lowest band's level, 409.6 x the threshold (gate), is above 1.
TEST(HighsGate, RunsOnlyAboveItsLowestLevel) {
    struct Case {
        float threshold;  // "Threshold (gate)"
        bool runs;
    };
    const Case cases[] = {{0.0f, false}, {1.0f / 409.6f, false}, {0.01f, true}, {1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        DeravovuVorezSettings d;
        d.HiyfNL = c.threshold;
        d.derive_gate_levels();
        EXPECT_EQ(NoiseGate::gates_highs(d.HiyfGateLvl), c.runs);
    }
}

}  // namespace
}  // namespace vantrel
