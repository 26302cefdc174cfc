// The old multiband compressor on the chain's overlapping blocks: unity
// processing gives the input back (and "Difference" silence), a tone over
// its band's limit settles at the limit law while a tone in another band
// keeps its level, and the band layout follows the centre frequencies,
// `MbFlat` and the rate within the same block.
#include "modules/fft/multiband2.h"
#include "tests/support/fft_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <numbers>

#include "tests/modules/shared/band_stream.h"

namespace vantrel {
namespace {

using band_test::BandTest;
using band_test::Stereo;

class Multiband2Test : public BandTest {
protected:
    // Every option that changes a band's gain off: no clipping, no final
    // limiter, no steepness protection, equaliser gains 1.
    void plain() {
        mb_.MbEnClip = 0;
        mb_.MbFiMax = 1.0f;
        mb_.MbSteeOn = 0;
        mb_.MbEnEq = 1;
        mb_.MbEquB.fill(1.0f);
    }
    void run_block(Multiband2& mb, int32_t difference = 0, int32_t boost = 0) {
        Multiband2Call call;
        call.block = block();
        call.signal = planar();
        call.stereo_boost = boost;
        // The chain sets the module up whenever its configuration changed:
        // here the settings may change between any two blocks.
        mb_.MbDiff = difference;
        mb.prepare(format_, mb_);
        mb.process(call);
    }
    Stereo mb_stream(Multiband2& mb, const Stereo& in, int32_t difference = 0, int32_t boost = 0) {
        return stream(in, [&](float*) { run_block(mb, difference, boost); });
    }

    MultibandCompressorSettings mb_;
};

// The crossover weights of neighbouring bands add up to 1 in every bin, so
// with every band under its limit the block comes back as it went in, with
// the bands added in time or (flat response) through the spectrum, and
// "Difference" leaves nothing. At the chain's 4096-frame blocks this holds
// with the limits at the top of their range; at shorter blocks the narrow
// low bands spread over the block's tapered ends, where the detector meets
// the window-scaled limit, so the limits there lie far above the signal.
TEST_F(Multiband2Test, ItsMeterSumsTheEnergyBeforeAndAfterTheCompressor) {
    // A loud tone over a band's limit: the compressor takes energy out, and
    // the meter sums what went in and what came out over the blocks.
    plain();
    mb_.MbMaxB.fill(1000.0f);
    Multiband2 mb;
    mb.transforms = test_fft_specs();
    auto energy = [&] {
        double e = 0.0;
        const float* x = planar();
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < format_.size; ++i) {
                const double v = x[ch * kChannelStride + i];
                e += v * v;
            }
        return e;
    };
    double in = 0.0, out = 0.0;
    for (int b = 0; b < 3; ++b) {
        float* x = planar();
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < format_.size; ++i)
                x[ch * kChannelStride + i] =
                    static_cast<float>(20000.0 * std::sin(2.0 * std::numbers::pi * 1378.0 *
                                                          (b * format_.size + i) / 44100.0));
        in += energy();
        run_block(mb);
        out += energy();
    }
    EXPECT_NEAR(mb.meter_energy.in.get(), in, 1e-5 * in);
    EXPECT_NEAR(mb.meter_energy.out.get(), out, 1e-5 * out);
    EXPECT_LT(out, 0.5 * in);
    EXPECT_EQ(mb.meter_energy.frames.get(), 3.0f * static_cast<float>(format_.size));
}

TEST_F(Multiband2Test, BandsUnderTheirLimitsGiveTheInputBack) {
    struct Case {
        const char* name;
        int order;
        float limit;
        uint8_t flat, post;
        int32_t difference;
    };
    const Case cases[] = {
        {"time sum", 12, 32768.0f, 0, 0, 0},
        {"flat response", 12, 32768.0f, 1, 0, 0},
        {"post-processing", 12, 32768.0f, 0, 1, 0},
        {"difference, time sum", 12, 32768.0f, 0, 0, 1},
        {"difference, flat response", 12, 32768.0f, 1, 0, 1},
        {"2048 frames, time sum", 11, 1e6f, 0, 0, 0},
        {"1024 frames, flat response", 10, 1e6f, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_format(c.order, (1 << c.order) / 2, 44100.0f);
        plain();
        mb_.MbMaxB.fill(c.limit);
        mb_.MbFlat = c.flat;
        mb_.MbPost = c.post;
        Multiband2 mb;
        mb.transforms = test_fft_specs();
        const Stereo in = pink(1.0, -20.0, 7);
        const Stereo out = mb_stream(mb, in, c.difference);
        const auto count = static_cast<int64_t>(in.size() / 2);
        const double worst =
            worst_difference(out, c.difference ? Stereo(in.size(), 0.0f) : in, 0, count);
        std::printf("[ MB2 unity ] %s: largest difference %.2e of a 16-bit step\n", c.name, worst);
        // Float rounding of up to three transforms of a block whose peaks
        // reach 14000: a few millionths of the peak.
        EXPECT_LT(worst, 0.03);
    }
}

// A tone at the centre of band 6 (1378 Hz), four times over the band's limit
// L: its gain settles where (A + c L) g = L at the tone's peaks A (c =
// `MbComLim`), so it comes out at A L / (A + c L). A tone in band 3 follows
// the same law: under (1 - c) times its limit it keeps its level.
TEST_F(Multiband2Test, ToneOverItsLimitSettlesAtTheLimitLaw) {
    constexpr double kLimit = 1000.0, kLoud = 4000.0, kQuietLimit = 10000.0, kQuiet = 2000.0;
    const auto law = [](double a, double limit, double c) {
        return a * std::min(1.0, limit / (a + c * limit));
    };
    for (const float above_top : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(above_top);
        plain();
        mb_.MbMaxB[6] = static_cast<float>(kLimit);
        mb_.MbMaxB[3] = static_cast<float>(kQuietLimit);
        mb_.MbComLim = above_top;
        Multiband2 mb;
        mb.transforms = test_fft_specs();
        const Stereo in = mix(tone(1378.125, kLoud, 0.0, 4.0), tone(172.265625, kQuiet, 0.0, 4.0));
        const Stereo out = mb_stream(mb, in);
        const int64_t to = static_cast<int64_t>(in.size() / 2) - frames();
        const int64_t from = to - static_cast<int64_t>(rate());
        const double loud = amplitude(out, 1378.125, 0, from, to);
        const double quiet = amplitude(out, 172.265625, 0, from, to);
        const double loud_law = law(kLoud, kLimit, above_top),
                     quiet_law = law(kQuiet, kQuietLimit, above_top);
        std::printf(
            "[ MB2 law ] MbComLim %.1f: loud tone %.1f (law %.1f), quiet tone %.1f (law %.1f)\n",
            above_top, loud, loud_law, quiet, quiet_law);
        // In the second half of each block, whose state the next block does
        // not take up, the gain sees only the block's tapered end and rises
        // a little: the tone comes out about 0.1 dB above the law.
        EXPECT_NEAR(db(loud / loud_law), 0.1, 0.1);
        EXPECT_NEAR(db(quiet / quiet_law), 0.0, 0.1);
    }
}

// The compressor runs with the settings its set-up step was handed: limits
// lowered in the record afterwards reach it only with the next set-up step,
// and a compressor never set up passes the block unchanged.
TEST_F(Multiband2Test, RunsWithTheSettingsItsSetUpStepTook) {
    plain();
    mb_.MbMaxB.fill(1e6f);  // every band far under its limit: the block passes
    const Stereo in = pink(0.5, -20.0, 3);
    const auto run = [&](Multiband2& mb) {
        return stream(in, [&](float*) {
            Multiband2Call call;
            call.block = block();
            call.signal = planar();
            mb.process(call);
        });
    };
    const auto count = static_cast<int64_t>(in.size() / 2);
    Multiband2 mb;
    mb.transforms = test_fft_specs();
    mb.prepare(format_, mb_);
    mb_.MbMaxB.fill(10.0f);  // would hold every band at a tiny level
    // Float rounding of the split and recombination.
    EXPECT_LT(worst_difference(run(mb), in, 0, count), 0.03);

    Multiband2 again;
    again.transforms = test_fft_specs();
    again.prepare(format_, mb_);  // now with the low limits
    EXPECT_LT(peak(run(again), count / 2, count), 0.1 * peak(in, count / 2, count));

    Multiband2 never;
    never.transforms = test_fft_specs();
    EXPECT_LT(worst_difference(run(never), in, 0, count), 0.03);
}

TEST_F(Multiband2Test, LayoutFollowsItsSettingsInTheSameBlock) {
    plain();
    mb_.MbMaxB.fill(1e6f);
    Multiband2 mb;
    mb.transforms = test_fft_specs();
    const Stereo in = pink(0.5, -20.0, 3);
    const auto crossover = [&](int m) {
        return mb.band_edges(m + 1).x0;
    };  // bin where band m hands over
    struct Step {
        const char* name;
        std::function<void()> change;
        int band;         // the crossover after band `band`
        int expected_x0;  // of band `band` + 1
    };
    const Step steps[] = {
        // Crossover 5 falls from F5 + 0.1 (F6 - F5) = 757.97 Hz: bin 70 at 4096 frames.
        {"default", [] {}, 5, 70},
        // 1000 + 0.1 x 378.125 Hz.
        {"centre frequency", [&] { mb_.MbFrqB[5] = 1000.0f; }, 5, 96},
        {"flat response off", [&] { mb_.MbFlat = 0; }, 5, 96},
        {"rate", [&] { set_format(12, 2048, 48000.0f); }, 5, 88},
        {"order", [&] { set_format(11, 1024, 48000.0f); }, 5, 44},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        // Whatever changed, the very block that sees the change is split
        // and recombined by the new layout: it comes back unchanged.
        load_block(in, 0);
        const std::vector<float> before(planar_);
        run_block(mb);
        EXPECT_EQ(crossover(s.band), s.expected_x0);
        double worst = 0.0;
        for (int i = 0; i < frames(); ++i)
            for (int ch = 0; ch < 2; ++ch) {
                const std::size_t k =
                    static_cast<std::size_t>(ch) * kChannelStride + static_cast<std::size_t>(i);
                worst = std::max(worst, std::fabs(double{planar_[k]} - before[k]));
            }
        EXPECT_LT(worst, 0.03);
    }
}

// Centre frequencies out of order, equal, negative or above half the rate
// still give bands inside the spectrum whose crossovers add up to 1; band
// numbers of the voice protection outside 1..10 read neutral neighbours.
TEST_F(Multiband2Test, SettingsOutOfRangeKeepTheBandsInsideTheSpectrum) {
    struct Case {
        const char* name;
        std::array<float, 10> frequency;
        int32_t voice_first, voice_last;
    };
    const Case cases[] = {
        {"descending", {15000, 10000, 5512, 2756, 1378, 689, 344, 172, 86, 43}, 4, 7},
        {"all equal", {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 1, 10},
        {"negative and above half the rate",
         {-500, -100, 100, 300, 900, 3000, 9000, 30000, 60000, 90000},
         -3,
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plain();
        mb_.MbMaxB.fill(1e6f);
        std::copy(c.frequency.begin(), c.frequency.end(), mb_.MbFrqB.begin() + 1);
        mb_.MbVoicPr = 2.0f;
        mb_.MbVoicB1 = c.voice_first;
        mb_.MbVoicB2 = c.voice_last;
        Multiband2 mb;
        mb.transforms = test_fft_specs();
        const Stereo in = pink(0.5, -20.0, 11);
        const Stereo out = mb_stream(mb, in);
        for (int m = 1; m <= 10; ++m) {
            const BandEdges& e = mb.band_edges(m);
            EXPECT_TRUE(0 <= e.x0 && e.x0 <= e.x1 && e.x1 <= e.x2 && e.x2 <= e.x3 &&
                        e.x3 <= frames() / 2 + 1)
                << m;
        }
        EXPECT_LT(worst_difference(out, in, 0, static_cast<int64_t>(in.size() / 2)), 0.03);
    }
}

// At 512-frame blocks the default layout is retuned: bands 4 and 5 take 250
// and 600 Hz for their crossovers.
TEST_F(Multiband2Test, DefaultLayoutIsRetunedAtShortBlocks) {
    struct Case {
        float f3;
        int expected_x0;  // band 5's rise starts at crossover 4
    };
    const Case cases[] = {
        // 250 + 0.1 x 350 = 285 Hz: bin 3 of 512.
        {172.26563f, 3},
        // Off the default values: 344.53 + 0.1 x 344.53 = 379 Hz, bin 4.
        {172.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f3);
        set_format(9, 256, 44100.0f);
        mb_.MbFrqB[3] = c.f3;
        Multiband2 mb;
        mb.transforms = test_fft_specs();
        run_block(mb);
        EXPECT_EQ(mb.band_edges(5).x0, c.expected_x0);
    }
}

TEST_F(Multiband2Test, StereoBoostLeavesMonoAndTheLowestBandsAlone) {
    plain();
    mb_.MbMaxB.fill(32768.0f);
    Multiband2 mb;
    mb.transforms = test_fft_specs();
    const Stereo in = mix(tone(3000.0, 3000.0, 0.0, 1.0), tone(60.0, 2000.0, 400.0, 1.0));
    const Stereo out = mb_stream(mb, in, 0, 1);
    const auto count = static_cast<int64_t>(in.size() / 2);
    // No side signal to raise above band 2; band 1 keeps its side.
    EXPECT_LT(amplitude(out, 3000.0, 3, 0, count), 0.01);
    EXPECT_NEAR(db(amplitude(out, 60.0, 3, frames(), count) / 400.0), 0.0, 0.05);
}

}  // namespace
}  // namespace vantrel
