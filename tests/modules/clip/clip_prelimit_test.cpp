// The pre-limiter's spectral step, the monitor and difference outputs of
// the per-channel stage, and the second stage's block-rate clip of its bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "engine/window_math.h"
#include "modules/clip/clip_second_stage.h"
#include "tests/modules/clip/clip_fixture.h"

namespace vantrel::testing {
namespace {

using ClipPrelimit = ClipFixture;

ClipChannel& prepared_channel(Clip& clip, std::vector<float>& env, std::vector<float>& runs,
                              int order) {
    ClipChannel& ch = clip.channels[0];
    ch.set_block_order(order);
    ch.rate = 44100.0f;
    env.assign(static_cast<std::size_t>(1) << order, 1.0f);
    ch.envelope = env.data();
    runs.assign(4 * kClipRunFloats, 0.0f);
    ch.w.high1ch_bass = runs.data();
    ch.p.LdPreTon = 0.0f;
    ch.p.LdPreSmo = 0.0f;
    ch.p.prelimit_floor = 1.0f;
    return ch;
}

// Three candidates equal to the reference give the reference, in one
// spectrum and frame by frame.
TEST_F(ClipPrelimit, CandidatesEqualToTheReferenceGiveTheReference) {
    std::vector<float> env, runs;
    ClipChannel& ch = prepared_channel(*clip, env, runs, 12);
    std::vector<float> ref(4098);
    fill_noise(ref.data(), 4098, 5000.0, 7);
    ref[1] = ref[4097] = 0.0f;
    auto high = ref, low = ref, mid = ref, out = ref;
    ch.prelimit_spectrum(high.data(), low.data(), mid.data(), out.data(), 4096, 0.5f);
    for (int i = 0; i < 4098; ++i)
        ASSERT_NEAR(out[i], ref[i], 1e-3f * std::fabs(ref[i]) + 1e-3f) << i;

    std::vector<float> block(4096), frames(4096, 0.0f), window(256), scratch(kClipRunFloats);
    fill_noise(block.data(), 4096, 5000.0, 8);
    make_window(window.data(), 256, 128, 0);
    root_window(window.data(), 256);
    ch.prelimit_frames(scratch.data(), 8, 128, block.data(), block.data(), block.data(),
                       block.data(), frames.data(), 1.0f, window.data());
    for (int i = 0; i < 4096; ++i) ASSERT_NEAR(frames[i], block[i], 0.05f) << i;
}

// Where the result comes from: the low-range candidate below about 800 Hz,
// the smaller of the low and mid candidates up to about 4500 Hz (ties: mid),
// the high candidate above. At 44.1 kHz and 4096 points those edges are bins
// 76 and 417. The edge bin is int(N x 4500 / r): at 64223 Hz that is
// 286.99997 in single precision, so bin 286 (4484 Hz) is already the high
// candidate's, where N / r x 4500 would round up to 287.
TEST_F(ClipPrelimit, BandComposition) {
    std::vector<float> env, runs;
    ClipChannel& ch = prepared_channel(*clip, env, runs, 12);
    struct Case {
        float rate;
        int bin;
        float low, mid;  // candidate magnitudes at the bin (real parts)
        char from;       // 'l', 'm' or 'h'
    };
    const Case cases[] = {
        {44100, 0, 3, 2, 'l'},   {44100, 10, 3, 2, 'l'},  {44100, 75, 3, 2, 'l'},
        {44100, 76, 3, 2, 'm'},  {44100, 76, 2, 3, 'l'},  {44100, 200, 2, 2, 'm'},
        {44100, 416, 2, 3, 'l'}, {44100, 417, 2, 3, 'h'}, {44100, 2048, 2, 3, 'h'},
        {64223, 285, 2, 3, 'l'}, {64223, 286, 2, 3, 'h'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bin " << c.bin << " at " << c.rate << " Hz");
        ch.rate = c.rate;
        // A loud flat reference over small candidates: every candidate is
        // pulled most of the way back, and the composition picks from them.
        std::vector<float> ref(4098, 0.0f), high(4098, 0.0f), low(4098, 0.0f), mid(4098, 0.0f);
        for (int k = 0; k <= 2048; ++k) {
            ref[2 * k] = 100.0f;
            low[2 * k] = c.low;
            mid[2 * k] = c.mid;
            high[2 * k] = 4.0f;
        }
        ch.prelimit_spectrum(high.data(), low.data(), mid.data(), ref.data(), 4096, 0.0f);
        const std::vector<float>& expected = c.from == 'l' ? low : c.from == 'm' ? mid : high;
        EXPECT_EQ(ref[2 * c.bin], expected[2 * c.bin]);
        EXPECT_LT(ref[2 * c.bin], 100.0f);
    }
}

// The level of the whole-block frame is the mean clip envelope in sample
// units times `LdPreLvC` and then the floor factor. The products are taken
// in that order: with a reference level of 0.7 and a floor factor of
// 0.9 x 0.7, (mean x 0.7) x 0.63 and mean x (0.7 x 0.63) round apart for
// these envelopes, by one step of the last bit.
TEST_F(ClipPrelimit, BlockLevelIsTheMeanEnvelopeTimesTheLevels) {
    std::vector<float> env, runs;
    ClipChannel& ch = prepared_channel(*clip, env, runs, 12);
    const float c = 0.7f, t = 0.9f;
    ch.p.LdPreLvC = c;
    ch.p.prelimit_floor = t * c;
    for (const float e : {0.03f, 0.05f, 0.06f, 0.1f, 0.12f}) {
        SCOPED_TRACE(e);
        std::fill(env.begin(), env.end(), e);
        float sum = 0.0f;
        for (const float v : env) sum += v;
        const float mean = sum / 4096.0f;
        EXPECT_EQ(ch.prelimit_block_level(), mean * 32768.0f * c * (t * c));
        EXPECT_NEAR(ch.prelimit_block_level(), e * 32768.0 * 0.7 * 0.63, 1e-3 * e * 32768.0);
    }
}

// The monitor output is the pre-limited block with no clipping after it; the
// difference output is that minus the block; the bass protection's
// difference output is silence for a block the protection leaves alone.
TEST_F(ClipPrelimit, MonitorAndDifferenceOutputs) {
    geometry(12, 44100.0f, true);
    const float* u = windows.analysis;
    auto loud = planar(2);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4096; ++i)
            loud[k * kClipRunFloats + i] =
                u[i] * static_cast<float>(45000.0 * std::sin(2 * M_PI * 441.0 * i / 44100.0) +
                                          8000.0 * std::sin(2 * M_PI * 7000.0 * i / 44100.0));
    auto with = [&](uint8_t hear, uint8_t dif, uint8_t bass_dif, const std::vector<float>& in) {
        settings.LdPreHea = hear;
        settings.LdPreDIF = dif;
        settings.LdProDIF = bass_dif;
        settings.LdBsEnab = bass_dif;
        auto b = in;
        run(b, 2, false, false);
        return b;
    };
    settings.LdPreOn = 1;
    for (int32_t bands : {12, 9}) {  // the whole-block form, frames of 512
        SCOPED_TRACE(bands);
        settings.LdPreBnd = bands;
        const auto monitor = with(1, 0, 0, loud);
        const auto difference = with(0, 1, 0, loud);
        const auto clipped = with(0, 0, 0, loud);
        double monitor_peak = 0.0, clipped_peak = 0.0, worst = 0.0;
        for (int i = 256; i < 3840; ++i) {
            monitor_peak = std::max(monitor_peak, std::fabs(double{monitor[i]}) / u[i]);
            clipped_peak = std::max(clipped_peak, std::fabs(double{clipped[i]}) / u[i]);
            worst = std::max(worst, std::fabs(double{monitor[i]} - loud[i] - difference[i]));
        }
        std::printf(
            "[ pre-limiter ] %d: peak of the monitor output %.0f, of the clipped output %.0f\n",
            bands, monitor_peak, clipped_peak);
        EXPECT_GT(monitor_peak, 1.2 * 32768.0);  // no clip steps after the pre-limiter
        EXPECT_LT(clipped_peak, 1.15 * 32768.0);
        EXPECT_LT(worst, 0.05);
    }
    // A quiet block passes the bass protection unchanged: its difference
    // output is silence (up to the top bin, which the highs band leaves out).
    auto quiet = planar(2);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4096; ++i)
            quiet[k * kClipRunFloats + i] =
                u[i] * static_cast<float>(1000.0 * std::sin(2 * M_PI * 1000.0 * i / 44100.0));
    settings.LdPreOn = 0;
    const auto bass_difference = with(0, 0, 1, quiet);
    double largest = 0.0;
    for (int i = 0; i < 4096; ++i)
        largest = std::max(largest, std::fabs(double{bass_difference[i]}));
    EXPECT_LT(largest, 1.0);
}

// The second stage's hard clip of the pre-limiter's bands at the block rate
// (a composite call whose bass levels were scaled): each channel clips to
// its own ceilings, the level times the curve times its positive factor
// above and its negative factor below.
TEST_F(ClipPrelimit, PairClipAtTheBlockRateTakesEachChannelsFactors) {
    struct Case {
        float positive, negative;
    };
    const Case cases[] = {{1.2f, 0.8f}, {0.9f, 1.1f}, {1.0f, 1.0f}};
    constexpr int32_t kOrder = 8, kN = 1 << kOrder;
    constexpr float kLevel = 1000.0f;
    std::vector<float> curve(kN);
    for (int32_t i = 0; i < kN; ++i) curve[i] = 0.5f + static_cast<float>(i) / kN;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positive);
        // The channels' tables are large: on the heap.
        auto left = std::make_unique<ClipChannel>(), right = std::make_unique<ClipChannel>();
        for (ClipChannel* x : {left.get(), right.get()}) {
            x->transforms = test_fft_specs();
            x->set_block_order(kOrder);
        }
        left->p.positive_factor = c.positive;
        left->p.negative_factor = c.negative;
        right->p.positive_factor = c.negative;  // the other way round
        right->p.negative_factor = c.positive;
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        st.set_block_order(kOrder);
        st.begin_block(44100.0f, nullptr, curve.data(), curve.data(), nullptr, -1, false);
        st.attach_channels(left.get(), right.get());
        std::array<std::vector<float>, 2> x;
        for (auto& v : x) {
            v.resize(kN);
            for (int32_t i = 0; i < kN; ++i)  // well beyond both ceilings, either sign
                v[i] = (i % 2 == 0 ? 3.0f : -3.0f) * kLevel * static_cast<float>(i % 5) * 0.5f;
        }
        const std::array<std::vector<float>, 2> in = x;
        st.hard_clip_pair({x[0].data(), x[1].data()}, kLevel, true);
        for (std::size_t k = 0; k < 2; ++k) {
            const float up = k == 0 ? c.positive : c.negative;
            const float down = k == 0 ? c.negative : c.positive;
            for (int32_t i = 0; i < kN; ++i) {
                const float top = kLevel * curve[i] * up, bottom = -kLevel * curve[i] * down;
                ASSERT_NEAR(x[k][i], std::clamp(in[k][i], bottom, top), 1e-3f) << k << " " << i;
            }
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
