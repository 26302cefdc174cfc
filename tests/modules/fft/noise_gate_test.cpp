// The noise gate on the chain's overlapping blocks: its band layout, the
// attenuation its law gives a steady tone under, at and over the gate level,
// the "Difference" output as the complement of the gated output, silence,
// and the gate of the highs that stays off at its default threshold.
#include "modules/fft/noise_gate.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/modules/fft/band_stream.h"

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
    prepare(reference);
    const Stereo expected = gate_stream(reference, in, 1);

    NoiseGate gate;
    prepare(gate);
    set_level(1e12f);  // would take away nearly everything
    const Stereo out = gate_stream(gate, in, 1);
    EXPECT_EQ(worst_difference(out, expected, 0, count), 0.0);

    NoiseGate again;
    prepare(again);  // now with the new levels
    const Stereo gated = gate_stream(again, in, 1);
    EXPECT_LT(peak(gated, count / 2, count), 0.01 * peak(in, count / 2, count));

    NoiseGate never;
    // (The stream's own overlap-add rounds: far below one 16-bit step.)
    EXPECT_LT(worst_difference(gate_stream(never, in, 1), in, 0, count), 0.01);
}

TEST_F(NoiseGateTest, SilenceStaysSilentInBothModes) {
    set_level(0.1f);  // the lowest gate level there is
    const Stereo in(static_cast<std::size_t>(2 * rate()), 0.0f);
    for (int32_t subtract : {0, 1}) {
        NoiseGate gate;
        prepare(gate);
        const Stereo out = gate_stream(gate, in, subtract);
        for (float v : out) ASSERT_EQ(v, 0.0f);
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
