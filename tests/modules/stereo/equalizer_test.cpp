// The equaliser (a level curve as a zero-phase gain per bin) and the phase
// equaliser (a group-delay curve as an all-pass filter), over the chain's
// blocks.
#include "modules/stereo/equalizer.h"

#include <gtest/gtest.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstring>
#include <limits>
#include <vector>

#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

using namespace stereo_test;

// The point of a 256-point curve nearest to `hz` (points lie on a
// logarithmic grid from 10 Hz to 24 kHz).
int point_at(double hz) {
    return static_cast<int>(std::lround(255.0 * std::log(hz / 10.0) / std::log(2400.0)));
}

// Every point of the curve to `value`, counting the changes as the
// parameter layer does.
void set_curve(EqualizerCurve& c, float value, int from = 0, int to = 256) {
    for (int i = from; i < to; ++i) {
        if (c.points[i] != value) ++c.change_counter;
        c.points[i] = value;
    }
}

class EqualizerTest : public StereoTest {
protected:
    // The chain sets the equaliser up whenever its configuration changed:
    // here the settings may change between any two blocks.
    void run_block(Equalizer& eq) {
        eq.prepare(format_, settings_);
        eq.process(block_call<EqualizerCall>());
    }
    // The level the budget takes after a set-up step for the test's format.
    float level_of(Equalizer& eq) {
        eq.prepare(format_, settings_);
        return eq.level();
    }
    EqualizerSettings settings_;
};

TEST_F(EqualizerTest, FlatCurvePassesAndSixDecibelsDoubles) {
    struct Case {
        float db;
        double gain;
    };
    // +6.0206 dB is a factor of 2 to 1e-5; the float transforms add about
    // 1e-6 of the tone.
    const Case cases[] = {{0.0f, 1.0}, {6.0206f, 2.0}, {-6.0206f, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.db);
        settings_.EqPeq.reset();
        set_curve(settings_.EqPeq, c.db);
        Equalizer eq(&settings_);
        const std::size_t length = 12 * 2048;
        const Signal x = sine(length, 1000.0, 10000.0), y = sine(length, 77.0, 3000.0);
        const std::vector<Signal> out = stream({x, y}, [&] { run_block(eq); });
        for (std::size_t i = 2048; i < length - 2048; ++i) {
            ASSERT_NEAR(out[0][i], c.gain * x[i], 2e-4 * 10000.0 * c.gain) << i;
            ASSERT_NEAR(out[1][i], c.gain * y[i], 2e-4 * 3000.0 * c.gain) << i;
        }
        EXPECT_NEAR(eq.max_gain, c.gain, 1e-5 * c.gain);
        if (c.db == 0.0f) {
            EXPECT_EQ(eq.max_gain, 1.0f);
        }
    }
}

TEST_F(EqualizerTest, RunsWithTheCurveItsSetUpStepTook) {
    // +6 dB set up, then the curve drawn flat in the record: the blocks keep
    // the doubling until the next set-up step; an equaliser never set up
    // leaves them untouched.
    settings_.EqPeq.reset();
    set_curve(settings_.EqPeq, 6.0206f);
    Equalizer eq(&settings_);
    eq.prepare(format_, settings_);
    set_curve(settings_.EqPeq, 0.0f);
    const std::size_t length = 12 * 2048;
    const Signal x = sine(length, 1000.0, 10000.0);
    const std::vector<Signal> out = stream({x}, [&] { eq.process(block_call<EqualizerCall>(1)); });
    for (std::size_t i = 2048; i < length - 2048; ++i)
        ASSERT_NEAR(out[0][i], 2.0 * x[i], 2e-4 * 20000.0) << i;
    Equalizer never(&settings_);
    EXPECT_EQ(never.level(), 1.0f);
    const std::vector<Signal> passed =
        stream({x}, [&] { never.process(block_call<EqualizerCall>(1)); });
    for (std::size_t i = 2048; i < length - 2048; ++i)
        ASSERT_NEAR(passed[0][i], x[i], 2e-4 * 10000.0) << i;
}

TEST_F(EqualizerTest, TakesTheCurveOfTheRecordItsSetUpStepIsHanded) {
    // Built without a record, set up with one of +6 dB: the blocks double;
    // a set-up with a flat record takes them back to unity.
    settings_.EqPeq.reset();
    set_curve(settings_.EqPeq, 6.0206f);
    EqualizerSettings flat;
    flat.EqPeq.reset();
    set_curve(flat.EqPeq, 0.0f);
    struct Case {
        const EqualizerSettings* record;
        double gain;
    };
    const Case cases[] = {{&settings_, 2.0}, {&flat, 1.0}};
    Equalizer eq(nullptr);
    const std::size_t length = 12 * 2048;
    const Signal x = sine(length, 1000.0, 10000.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gain);
        eq.prepare(format_, *c.record);
        EXPECT_NEAR(eq.level(), c.gain, 1e-5 * c.gain);
        const std::vector<Signal> out =
            stream({x}, [&] { eq.process(block_call<EqualizerCall>(1)); });
        for (std::size_t i = 2048; i < length - 2048; ++i)
            ASSERT_NEAR(out[0][i], c.gain * x[i], 2e-4 * 10000.0 * c.gain) << i;
    }
}

TEST_F(EqualizerTest, CurveShapesTheSpectrum) {
    // +6 dB from 2 kHz up, 0 dB below 500 Hz: a 200 Hz tone keeps its level,
    // a 6 kHz tone doubles; the level budget sees the largest gain.
    set_curve(settings_.EqPeq, 0.0f);
    set_curve(settings_.EqPeq, 6.0206f, point_at(1000.0), 256);
    Equalizer eq(&settings_);
    const std::size_t length = 12 * 2048;
    const std::vector<Signal> out =
        stream({sine(length, 200.0, 8000.0), sine(length, 6000.0, 4000.0)}, [&] { run_block(eq); });
    EXPECT_NEAR(amplitude_at(out[0], 4096, 6 * 2048, 200.0), 8000.0, 1.0);
    EXPECT_NEAR(amplitude_at(out[1], 4096, 6 * 2048, 6000.0), 8000.0, 1.0);
    EXPECT_NEAR(level_of(eq), 2.0f, 1e-4f);
    EXPECT_EQ(level_of(eq), eq.max_gain);  // the same as the rebuilt tables' largest gain
}

TEST_F(EqualizerTest, RebuildsOnlyWhenTheCurveTheRateOrTheSizeChanges) {
    struct Case {
        const char* what;
        void (*change)(EqualizerSettings&, EqualizerTest&);
        bool rebuilds;
    };
    const Case cases[] = {
        {"nothing", [](EqualizerSettings&, EqualizerTest&) {}, false},
        {"one point",
         [](EqualizerSettings& s, EqualizerTest&) { set_curve(s.EqPeq, 3.0f, 100, 101); }, true},
        {"the rate",
         [](EqualizerSettings&, EqualizerTest& t) { t.set_format(12, 4096, 2048, 48000.0f); },
         true},
        {"the order",
         [](EqualizerSettings&, EqualizerTest& t) { t.set_format(11, 2048, 1024, 44100.0f); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_format(12, 4096, 2048, 44100.0f);
        settings_.EqPeq.reset();
        Equalizer eq(&settings_);
        run_block(eq);
        eq.bin_levels[7] = 99.0f;  // a rebuild writes it again
        c.change(settings_, *this);
        run_block(eq);
        EXPECT_EQ(eq.bin_levels[7] != 99.0f, c.rebuilds);
    }
    // The channel order follows the toggle, which each run inverts.
    Equalizer eq(&settings_);
    toggle_ = 1;
    run_block(eq);
    EXPECT_EQ(toggle_, 0);
}

TEST_F(EqualizerTest, LevelFollowsEveryChangeOfCurveRateAndSize) {
    // The level budget's largest gain is kept between blocks: it must be
    // worked out again whenever what it depends on changes, a point written
    // without counting the change included, and be the same value otherwise.
    settings_.EqPeq.reset();
    set_curve(settings_.EqPeq, 0.0f);
    set_format(12, 4096, 2048, 44100.0f);
    Equalizer eq(&settings_);
    EXPECT_EQ(level_of(eq), 1.0f);
    EXPECT_EQ(level_of(eq), 1.0f);
    set_curve(settings_.EqPeq, 6.0206f, point_at(1000.0), 256);
    const float raised = level_of(eq);
    EXPECT_NEAR(raised, 2.0f, 1e-4f);
    settings_.EqPeq.points[200] = 12.0412f;  // no counted change
    EXPECT_GT(level_of(eq), 3.5f);           // one point at +12 dB, smoothed with its neighbours
    settings_.EqPeq.points[200] = 6.0206f;
    EXPECT_EQ(level_of(eq), raised);
    // Each rate and size gives the value a fresh equaliser works out.
    for (const auto& f :
         {std::pair{11, 48000.0f}, std::pair{12, 48000.0f}, std::pair{10, 44100.0f}}) {
        set_format(f.first, 1 << f.first, 1 << (f.first - 1), f.second);
        Equalizer fresh(&settings_);
        const float expected = level_of(fresh);
        EXPECT_EQ(level_of(eq), expected) << f.first << " " << f.second;
    }
}

class PhaseEqualizerTest : public StereoTest {
protected:
    std::vector<Signal> run(PhaseEqualizer& pe, const std::vector<Signal>& in) {
        // Set up for every block, as the chain does whenever its
        // configuration changed.
        return stream(in, [&] {
            pe.prepare(format_, settings_, extra_delay_);
            pe.process(block_call<PlanarCall>());
        });
    }
    static Signal chirp(std::size_t length) {
        Signal x(length);
        for (std::size_t i = 0; i < length; ++i)
            x[i] = static_cast<float>(9000.0 * std::sin(0.0005 * i * i / 64.0));
        return x;
    }
    PhaseEqualizerSettings settings_;
    int32_t extra_delay_ = 0;
};

TEST_F(PhaseEqualizerTest, FlatCurveIsAPureDelayOfTheLookAhead) {
    // 0 ms everywhere: the response is the impulse, the cut keeps 16 + t
    // taps (t = 16 x "Lookahead", rounded) with the impulse in tap 15, so
    // the programme comes out t + 1 samples late and otherwise as it went
    // in, in both forms; an extra delay the chain asks for adds as many
    // zero taps and samples.
    struct Case {
        float lookahead;
        bool slow;
        int32_t extra;
        int delay;
    };
    const Case cases[] = {{1.0f, false, 0, 17}, {1.0f, true, 0, 17}, {0.0f, false, 0, 1},
                          {0.5f, true, 0, 9},   {2.0f, false, 0, 33}, {1.0f, false, 41, 58},
                          {0.5f, true, 105, 114}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lookahead " << c.lookahead
                                        << (c.slow ? " slow" : " fast") << " extra " << c.extra);
        settings_.PhLookA = c.lookahead;
        settings_.PhSlow = c.slow ? 1 : 0;
        extra_delay_ = c.extra;
        PhaseEqualizer pe(&settings_);
        pe.transforms = test_fft_specs();
        const std::size_t length = 16 * 2048;
        const Signal x = chirp(length);
        const std::vector<Signal> out = run(pe, {x, x});
        EXPECT_EQ(pe.fir->tap_count, 16 + c.delay - 1);
        EXPECT_NEAR(pe.fir->taps[15], 1.0f, 1e-6f);
        EXPECT_EQ(phase_equalizer_latency(settings_, 44100.0f) + c.extra, c.delay);
        for (std::size_t i = 4096; i < length - 2048; ++i)
            ASSERT_NEAR(out[0][i], x[i - c.delay], 0.05) << i;
        EXPECT_EQ(out[0], out[1]);
    }
    extra_delay_ = 0;
}

TEST_F(PhaseEqualizerTest, GroupDelayFollowsTheCurve) {
    // 0 ms below 1 kHz, 2 ms above: a burst at 4 kHz comes out 2 ms (88
    // samples at 44.1 kHz) later than a burst at 300 Hz, to within a sample
    // and a half (the energy centroid of Gaussian bursts 2 ms wide). The
    // level stays within 0.3 dB: the cut keeps the response from a margin
    // before the largest delay to the look-ahead after the smallest, and the
    // curve's sharp step rings a little beyond it (0.2 dB at 300 Hz).
    set_curve(settings_.PhEqPeq, 0.0f);
    set_curve(settings_.PhEqPeq, 2.0f, point_at(1000.0), 256);
    double centroid[2] = {};
    const double hz[2] = {300.0, 4000.0};
    for (int k = 0; k < 2; ++k) {
        PhaseEqualizer pe(&settings_);
        pe.transforms = test_fft_specs();
        const std::size_t length = 16 * 2048;
        Signal x(length, 0.0f);
        const double centre = 9000.0, sigma = 88.2;
        for (std::size_t i = 0; i < length; ++i)
            x[i] =
                static_cast<float>(10000.0 * std::exp(-0.5 * std::pow((i - centre) / sigma, 2.0)) *
                                   std::sin(kTwoPi * hz[k] * i / 44100.0));
        const std::vector<Signal> out = run(pe, {x, x});
        double e_in = 0.0, e_out = 0.0, moment = 0.0;
        for (std::size_t i = 4096; i < length - 2048; ++i) {
            e_in += double(x[i]) * x[i];
            e_out += double(out[0][i]) * out[0][i];
            moment += double(i) * out[0][i] * out[0][i];
        }
        EXPECT_NEAR(10.0 * std::log10(e_out / e_in), 0.0, 0.3) << hz[k];
        centroid[k] = moment / e_out;
    }
    EXPECT_NEAR(centroid[1] - centroid[0], 88.2, 1.5);
}

TEST_F(PhaseEqualizerTest, LatencyIsTheDelayOfTheSmallestDelay) {
    // 5 ms below 500 Hz and none above, as the default curve bends the bass:
    // a burst at 6 kHz comes out by the step's latency (the margin of
    // 5 ms x 44.1 x 1.25 / 4 + 16 = 85 samples times "Lookahead", plus one) and at
    // 48 kHz by the same count at that rate, to within a sample (the energy
    // centroid of a Gaussian burst 2 ms wide).
    set_curve(settings_.PhEqPeq, 5.0f, 0, point_at(500.0));
    set_curve(settings_.PhEqPeq, 0.0f, point_at(500.0), 256);
    struct Case {
        float lookahead;
        float rate;
    };
    const Case cases[] = {{1.0f, 44100.0f}, {0.5f, 44100.0f}, {0.0f, 44100.0f}, {1.0f, 48000.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lookahead " << c.lookahead << " at " << c.rate);
        settings_.PhLookA = c.lookahead;
        set_format(12, 4096, 1024, c.rate);
        PhaseEqualizer pe(&settings_);
        pe.transforms = test_fft_specs();
        const std::size_t length = 16 * 2048;
        Signal x(length, 0.0f);
        const double centre = 9000.0, sigma = 88.2;
        for (std::size_t i = 0; i < length; ++i)
            x[i] =
                static_cast<float>(10000.0 * std::exp(-0.5 * std::pow((i - centre) / sigma, 2.0)) *
                                   std::sin(kTwoPi * 6000.0 * i / c.rate));
        const std::vector<Signal> out = run(pe, {x, x});
        double e = 0.0, moment = 0.0;
        for (std::size_t i = 4096; i < length - 2048; ++i) {
            e += double(out[0][i]) * out[0][i];
            moment += double(i) * out[0][i] * out[0][i];
        }
        const int32_t latency = phase_equalizer_latency(settings_, c.rate);
        const int32_t largest_at =
            static_cast<int32_t>(8192.0f - 0.0012500001f * 5.0f * c.rate);  // in R[n]
        const int32_t margin = (8192 - largest_at) / 4 + 16;
        EXPECT_EQ(latency, static_cast<int32_t>(margin * c.lookahead + 0.5f) + 1);
        EXPECT_NEAR(moment / e - centre, latency, 1.0);
    }
}

TEST_F(PhaseEqualizerTest, FastAndSlowFormsAgree) {
    // The same taps by FFT overlap-add and sample by sample: equal to the
    // float rounding of a 16384-point convolution (about 1e-5 of the
    // signal).
    set_curve(settings_.PhEqPeq, -1.0f, 0, point_at(500.0));
    set_curve(settings_.PhEqPeq, 3.0f, point_at(500.0), point_at(3000.0));
    std::vector<Signal> out[2];
    const std::size_t length = 16 * 2048;
    const Signal x = chirp(length);
    for (int slow = 0; slow < 2; ++slow) {
        settings_.PhSlow = static_cast<uint8_t>(slow);
        PhaseEqualizer pe(&settings_);
        pe.transforms = test_fft_specs();
        out[slow] = run(pe, {x, x});
    }
    for (std::size_t i = 4096; i < length - 2048; ++i)
        ASSERT_NEAR(out[0][0][i], out[1][0][i], 0.2) << i;
}

TEST_F(PhaseEqualizerTest, RebuildsOnlyOnAChange) {
    struct Case {
        const char* what;
        void (*change)(PhaseEqualizerSettings&);
        bool rebuilds;
    };
    const Case cases[] = {
        {"nothing", [](PhaseEqualizerSettings&) {}, false},
        {"a point", [](PhaseEqualizerSettings& s) { set_curve(s.PhEqPeq, 1.0f, 40, 41); }, true},
        {"lookahead", [](PhaseEqualizerSettings& s) { s.PhLookA = 0.5f; }, true},
        {"lookahead slope", [](PhaseEqualizerSettings& s) { s.PhLookASlope = 0.25f; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhaseEqualizerSettings s;
        PhaseEqualizer pe(&s);
        pe.transforms = test_fft_specs();
        pe.prepare(format_, s);
        pe.response[5] = 123.0f;  // a rebuild writes it again
        c.change(s);
        pe.prepare(format_, s);
        EXPECT_EQ(pe.response[5] != 123.0f, c.rebuilds);
    }
}

TEST_F(PhaseEqualizerTest, ACutOutsideTheResponsePassesTheProgrammeOn) {
    // At 768 kHz with every delay at -10 ms the cut would lie wholly past
    // the response's end (no taps: silence). The step passes the programme
    // on one sample late instead.
    set_format(12, 4096, 2048, 768000.0f);
    set_curve(settings_.PhEqPeq, -10.0f);
    PhaseEqualizer pe(&settings_);
    pe.transforms = test_fft_specs();
    const std::size_t length = 12 * 2048;
    const Signal x = chirp(length);
    const std::vector<Signal> out = run(pe, {x, x});
    EXPECT_EQ(pe.fir->tap_count, 1);
    for (std::size_t i = 4096; i < length - 2048; ++i) ASSERT_NEAR(out[0][i], x[i - 1], 0.05) << i;
    EXPECT_EQ(phase_equalizer_latency(settings_, 768000.0f), 1);
}

TEST_F(PhaseEqualizerTest, FadeOutStepsByTheReciprocalEstimateOfItsLength) {
    // The fade-out at the early end of the cut weighs R[n] by (u + 2 - n)
    // times the processor's 12-bit estimate of 1 / E. Against the same cut
    // without a fade-out ("Lookahead Slope" 0, which changes nothing else of
    // the cut), the taps inside the fade-out carry exactly that factor (a
    // true division differs from it in the last 12 bits or so), and every
    // other tap is the same float.
    set_curve(settings_.PhEqPeq, 0.0f);
    set_curve(settings_.PhEqPeq, 2.0f, point_at(1000.0), 256);
    settings_.PhLookA = 1.0f;
    auto taps_with_slope = [&](float slope, PhaseEqualizerCut& cut) {
        settings_.PhLookASlope = slope;
        PhaseEqualizer pe(&settings_);
        pe.transforms = test_fft_specs();
        pe.prepare(format_, settings_);
        float smallest = 10.0f, largest = -10.0f;
        for (const float d : pe.delay_bins) {
            smallest = std::min(smallest, d);
            largest = std::max(largest, d);
        }
        cut = phase_equalizer_cut(smallest, largest, 44100.0f, 1.0f, slope);
        return std::vector<float>(pe.fir->taps.begin(), pe.fir->taps.begin() + pe.fir->tap_count);
    };
    PhaseEqualizerCut plain_cut, cut;
    const std::vector<float> plain = taps_with_slope(0.0f, plain_cut);
    const std::vector<float> faded = taps_with_slope(0.8f, cut);
    ASSERT_EQ(plain_cut.fade_out, 0);
    ASSERT_GT(cut.fade_out, 2);
    ASSERT_EQ(plain.size(), faded.size());
#if defined(__SSE2__)
    const float step = _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(static_cast<float>(cut.fade_out))));
#else
    const float step = 1.0f / static_cast<float>(cut.fade_out);
#endif
    double faded_energy = 0.0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const int32_t n = cut.first + 1 + static_cast<int32_t>(i);  // tap i is R[n]
        float expected = plain[i];
        if (n >= cut.end + 2 - cut.fade_out && n <= cut.end + 1) {
            expected *= static_cast<float>(cut.end + 2 - n) * step;
            faded_energy += double(plain[i]) * plain[i];
        }
        ASSERT_EQ(faded[i], expected) << "tap " << i << " (R[" << n << "])";
    }
    EXPECT_GT(faded_energy, 0.0);  // the fade-out acts on taps that carry signal
}

// The bin-by-bin product four bins at a time against the scalar form, bit
// for bit, for bin counts that end inside and on a vector step, with large,
// tiny, signed-zero and non-finite parts.
TEST(MultiplySpectra, FourBinsAtATimeGiveTheScalarFloats) {
    const float specials[] = {0.0f, -0.0f, 1e-30f, -3e38f, std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(), 1e-42f};
    for (int32_t bins : {1, 3, 4, 5, 8, 11, 4097}) {
        SCOPED_TRACE(bins);
        std::vector<float> x(2 * static_cast<std::size_t>(bins)), k(x.size());
        uint32_t state = 12345u + static_cast<uint32_t>(bins);
        auto next = [&] {
            state = state * 1664525u + 1013904223u;
            return static_cast<float>(static_cast<int32_t>(state >> 8) - (1 << 23)) / 8192.0f;
        };
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = i % 13 == 5 ? specials[(i / 13) % 7] : next();
            k[i] = i % 17 == 3 ? specials[(i / 17) % 7] : next() * 1e-3f;
        }
        std::vector<float> want = x;
        for (int32_t b = 0; b < bins; ++b) {
            const float xr = x[2 * b], xi = x[2 * b + 1], kr = k[2 * b], ki = k[2 * b + 1];
            want[2 * b] = xr * kr - xi * ki;
            want[2 * b + 1] = xr * ki + xi * kr;
        }
        multiply_spectra(x.data(), k.data(), bins);
        EXPECT_EQ(0, std::memcmp(want.data(), x.data(), sizeof(float) * x.size()));
    }
}

}  // namespace
}  // namespace vantrel
