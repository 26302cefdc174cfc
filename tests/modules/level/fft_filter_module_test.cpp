/*
 * Sends tones at exact bins of a 4096-point block through the FFT filter and compares the measured
 * gain with the analytic first-order emphasis curve. Where a single weight matters, the tests skip
 * the audio: they set rate and order, design the response and read the magnitude table. The filter
 * is built with 1 for pre-emphasis and 0 for de-emphasis, and the settings record chooses the time
 * constant. Further tests cover the measurement weighting, its tonal reduction, the user curve and
 * the phase-true form. The last one checks how a block's switches are spread over the settings of
 * the filter slots.
 */
#include "modules/shared/fft_filter_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/block_helpers.h"
#include "level_fixture.h"

namespace vantrel::level_test {
namespace {

constexpr int kN = 4096;
constexpr double kRate = 44100.0;
// Bin spacing, about 10.77 Hz. Tones at k * kBin complete whole cycles in the block, so a level
// read at one frequency is free of leakage.
constexpr double kBin = kRate / kN;

double db(double x) { return 20.0 * std::log10(x); }
// First-order emphasis gain of time constant tau at f.
double textbook(double f, double tau_us) {
    // The time constant comes in microseconds, hence the 1e-6. For 75 us at 15 kHz, w is 7.07 and
    // the gain sqrt(1 + 49.97) = 7.14, which is 17.1 dB.
    const double w = kTwoPi * f * tau_us * 1e-6;
    return std::sqrt(1.0 + w * w);
}

class FftFilter : public LevelTest {
protected:
    // Amplitude gain of filter_stereo at bin k (left channel).
    double stereo_gain(FftFilterModule& m, int k) {
        auto x = buffer(2 * kN);
        auto y = buffer(2 * kN);
        // A real transform of kN points has kN / 2 + 1 complex bins, that is kN + 2 floats a
        // channel, so two channels need slightly more than 2 * kN.
        auto spec = buffer(2 * kN + 8);
        sine(x.get(), kN, k * kBin, 1000.0, 500.0, kRate);
        m.filter_stereo(&context_, format_, spec.get(), x.get(), y.get());
        return amplitude_at(y.get(), kN, 0, k * kBin, kRate) / 1000.0;
    }
};

TEST_F(FftFilter, PreEmphasisHasTheTextbookResponse) {
    struct Case {
        // Value of emphasis_time: 0 selects 50 us and 1 selects 75 us. Other tests here use 2 for
        // no emphasis.
        int32_t choice;
        double tau_us;
    };
    const Case cases[] = {{0, 50.0}, {1, 75.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tau_us);
        FftFilterSettings s;
        s.emphasis_time = c.choice;
        FftFilterModule pre(1, &s);
        for (int k : {9, 93, 186, 464, 1393}) {  // about 100 Hz, 1, 2, 5 and 15 kHz
            const double expect = db(textbook(k * kBin, c.tau_us));
            EXPECT_NEAR(db(stereo_gain(pre, k)), expect, 0.02) << k;
        }
    }
    // 75 us at 15 kHz: +17.1 dB.
    FftFilterSettings s;
    s.emphasis_time = 1;
    FftFilterModule pre(1, &s);
    EXPECT_NEAR(db(stereo_gain(pre, 1393)), 17.1, 0.1);
}

TEST_F(FftFilter, DeEmphasisInvertsPreEmphasis) {
    FftFilterSettings s;
    s.emphasis_time = 1;
    FftFilterModule pre(1, &s);
    FftFilterModule de(0, &s);
    auto x = buffer(2 * kN);
    auto y = buffer(2 * kN);
    auto spec = buffer(2 * kN + 8);
    for (int k : {20, 300, 1393}) sine(x.get(), kN, k * kBin, 1000.0, 700.0, kRate, 0, true);
    pre.filter_stereo(&context_, format_, spec.get(), x.get(), y.get());
    // Input and output are the same buffer here, so this also checks that the filter can work in
    // place.
    de.filter_stereo(&context_, format_, spec.get(), y.get(), y.get());
    for (int i = 0; i < 2 * kN; ++i) ASSERT_NEAR(y[i], x[i], 0.05f) << i;
}

TEST_F(FftFilter, NoEmphasisChoicePassesTheBlock) {
    FftFilterSettings s;
    s.emphasis_time = 2;
    for (uint8_t pre : {uint8_t{0}, uint8_t{1}}) {
        FftFilterModule m(pre, &s);
        EmphasisSetting phase_true;
        phase_true.non_linear = 1;
        m.take_emphasis(phase_true);
        // Permission for the complex response and its use are separate. take_emphasis grants the
        // first, but with no curve chosen there is nothing to apply, so complex_active must still
        // be false after the block.
        EXPECT_TRUE(m.allow_complex());
        auto x = buffer(2 * kN);
        auto y = buffer(2 * kN);
        auto spec = buffer(2 * kN + 8);
        sine(x.get(), kN, 1000.0, 3000.0, 2000.0, kRate);
        m.filter_stereo(&context_, format_, spec.get(), x.get(), y.get());
        for (int i = 0; i < 2 * kN; ++i) ASSERT_NEAR(y[i], x[i], 0.02f) << i;
        EXPECT_FALSE(m.complex_active());
    }
}

TEST_F(FftFilter, MeasurementWeighting) {
    // The set-up's weighting replaces the emphasis curve of the filter (here
    // a 50 us pre-emphasis) by the roll-off, the shelf and, de-emphasised,
    // the division by that curve; a reset switches the parts off and leaves
    // the weighting flat.
    struct Case {
        const char* name;
        uint8_t low_cut, high_shelf, deemphasised;
        int bin;
        // Expected entry of the magnitude table. For the last case the shelf gives 1.57 and the 50
        // us curve at 21.5 kHz is 6.84, so the entry is 1.57 / 6.84 = 0.23.
        double factor;
    };
    // Bin 0 = 0 Hz; bin 93 = 1001 Hz; bin 1393 = 15 kHz; bin 2000 = 21.5 kHz.
    const Case cases[] = {
        {"flat", 0, 0, 0, 93, 1.0},
        {"flat at 15 kHz", 0, 0, 0, 1393, 1.0},
        {"low cut at DC", 1, 0, 0, 0, 0.02},
        {"low cut above 300 Hz", 1, 0, 0, 93, 1.0},
        {"shelf at 1 kHz", 0, 1, 0, 93, 1.23 + (93 * kBin - 1000.0) * 0.00024},
        {"shelf above 4 kHz", 1, 1, 0, 2000, 1.57},
        {"de-emphasised at 15 kHz", 0, 0, 1, 1393, 1.0 / textbook(1393 * kBin, 50.0)},
        {"shelf, de-emphasised", 0, 1, 1, 2000, 1.57 / textbook(2000 * kBin, 50.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FftFilterSettings s;
        FftFilterModule m(1, &s);
        LoudnessWeighting w;
        w.low_cut = c.low_cut;
        w.high_shelf = c.high_shelf;
        w.deemphasised = c.deemphasised;
        m.prepare_weighting(w);
        // A bin's frequency follows from rate and order, so both must be set before the design.
        // The filter calls get them from the block's format, but this test designs the table
        // directly.
        m.rate = static_cast<float>(kRate);
        m.set_order(12);
        m.design_response(nullptr);
        EXPECT_TRUE(m.weighting_on());
        EXPECT_NEAR(m.magnitude_table()[c.bin], c.factor, 1e-4);
        // The reset changes the weighting switches; the table is read again only after a new
        // design. Each case has to end at 1, so neither its own weighting nor the 50 us curve may
        // remain.
        m.reset();
        m.design_response(nullptr);
        EXPECT_NEAR(m.magnitude_table()[c.bin], 1.0, 1e-6) << "after a reset";
    }
    // Low cut at 50 Hz: 0.631 (the breakpoint), checked on a 44100 / 4096 grid.
    FftFilterSettings s;
    FftFilterModule m(1, &s);
    LoudnessWeighting w;
    w.low_cut = 1;
    m.prepare_weighting(w);
    // A rate of 4096 Hz with 4096 points makes every bin 1 Hz wide, so the table index is the
    // frequency in hertz. At 44.1 kHz no bin falls on 50 Hz; the nearest are 43.1 and 53.8 Hz.
    m.rate = 4096.0f;
    m.set_order(12);
    m.design_response(nullptr);
    EXPECT_NEAR(m.magnitude_table()[50], 0.631, 1e-5);
    EXPECT_NEAR(m.magnitude_table()[45], 0.5805, 1e-4);
}

TEST_F(FftFilter, TonalReductionLowersBlocksDominatedByAFewTones) {
    struct Case {
        const char* name;
        bool tones;
        bool reduced;
    };
    const Case cases[] = {{"strong tones", true, true}, {"broadband noise", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FftFilterSettings s;
        FftFilterModule m(1, &s);
        LoudnessWeighting w;
        w.tonal_strength = 1.0f;
        m.prepare_weighting(w);
        auto x = buffer(2 * kN);
        auto y = buffer(2 * kN);
        auto spec = buffer(2 * kN + 8);
        uint32_t seed = 12345;
        for (int i = 0; i < 2 * kN; ++i) {
            // A linear congruential generator that relies on unsigned wrap-around. Its low bits
            // repeat quickly, so the lowest 8 are dropped; the other 24 are scaled to values from
            // -100 up to 100. The fixed seed keeps the test repeatable.
            seed = seed * 1664525u + 1013904223u;
            x[i] = static_cast<float>((static_cast<double>(seed >> 8) / 16777216.0 - 0.5) * 200.0);
        }
        if (c.tones) {
            sine(x.get(), kN, 40 * kBin, 8000.0, 8000.0, kRate, 0, true);
            sine(x.get(), kN, 61 * kBin, 6000.0, 6000.0, kRate, 0, true);
        }
        m.filter_stereo(&context_, format_, spec.get(), x.get(), y.get());
        const double ratio = rms(y.get(), kN, 0) / rms(x.get(), kN, 0);
        // The same strength must cut the tonal block to below 0.8 of its level and leave noise
        // within 0.1 percent, so a plain gain reduction could not pass both cases.
        if (c.reduced) {
            EXPECT_LT(ratio, 0.8);
        } else {
            EXPECT_NEAR(ratio, 1.0, 1e-3);
        }
        EXPECT_GE(ratio, 0.0);
        EXPECT_TRUE(all_finite(y.get(), 2 * kN));
    }
}

TEST_F(FftFilter, CurveRebuildsOnlyWhenItsCounterChanges) {
    FftFilterSettings s;
    s.emphasis_time = 2;
    s.curve_enabled = 1;
    s.curve.reset();
    FftFilterModule m(1, &s);
    m.rate = static_cast<float>(kRate);
    m.set_order(12);
    m.design_response(&s.curve);
    EXPECT_NEAR(m.magnitude_table()[500], 1.0, 1e-5);
    // New points alone must not alter the table: the design compares the change counter, not the
    // contents. Whoever edits the curve has to raise the counter afterwards. Then 6 dB gives
    // 10^(6/20) = 1.995.
    s.curve.points.fill(6.0f);
    m.design_response(&s.curve);
    EXPECT_NEAR(m.magnitude_table()[500], 1.0, 1e-5);
    ++s.curve.change_counter;
    m.design_response(&s.curve);
    EXPECT_NEAR(m.magnitude_table()[500], std::pow(10.0, 0.3), 1e-4);
}

TEST_F(FftFilter, PhaseTrueDeEmphasisOnPlanarChannels) {
    // 75 us de-emphasis as a first-order low-pass at 2122 Hz: at 15 kHz about
    // -17 dB; the same magnitude as the zero-phase form, but a phase lag.
    FftFilterSettings s;
    s.emphasis_time = 1;
    FftFilterModule phase_true(0, &s);
    EmphasisSetting non_linear;
    non_linear.non_linear = 1;
    phase_true.take_emphasis(non_linear);
    FftFilterModule zero_phase(0, &s);
    // Planar layout: the right channel starts at kChannelStride, and only the first kN floats of
    // each channel are filled.
    auto in = buffer(2 * kChannelStride);
    auto a = buffer(2 * kChannelStride);
    auto b = buffer(2 * kChannelStride);
    const int k = 1393;
    for (int i = 0; i < kN; ++i) {
        in[i] = static_cast<float>(1000.0 * std::sin(kTwoPi * k * i / kN));
        in[kChannelStride + i] = static_cast<float>(500.0 * std::sin(kTwoPi * 93 * i / kN));
    }
    // One toggle serves both filters and is flipped by each call, 0 to 1 and back to 0.
    uint8_t toggle = 0;
    phase_true.process_channels(&context_, format_, in.get(), a.get(), 2, toggle);
    EXPECT_EQ(toggle, 1);
    zero_phase.process_channels(&context_, format_, in.get(), b.get(), 2, toggle);
    EXPECT_EQ(toggle, 0);
    EXPECT_TRUE(phase_true.complex_active());
    auto amp = [&](const float* x, int bin) {
        double c = 0.0, sn = 0.0;
        for (int i = 0; i < kN; ++i) {
            c += x[i] * std::cos(kTwoPi * bin * i / kN);
            sn += x[i] * std::sin(kTwoPi * bin * i / kN);
        }
        // Returns amplitude and phase. For an input sin(t + p) the cosine sum is proportional to
        // sin p and the sine sum to cos p, so this argument order gives p itself: 0 for an
        // unshifted sine, negative for a lag.
        return std::make_pair(2.0 * std::hypot(c, sn) / kN, std::atan2(c, sn));
    };
    const auto [pa, pha] = amp(a.get(), k);
    const auto [za, zph] = amp(b.get(), k);
    EXPECT_NEAR(db(za / 1000.0), -db(textbook(k * kBin, 75.0)), 0.02);
    EXPECT_NEAR(db(pa / 1000.0), -db(textbook(k * kBin, 75.0)), 0.5);
    EXPECT_NEAR(zph, 0.0, 1e-3);
    // The analog low-pass lags by atan(7.07) = 1.43 rad at this frequency. The bound of 1 rad
    // leaves room for deviation but still rules out the zero-phase form.
    EXPECT_LT(pha, -1.0);  // a first-order low-pass far above its corner lags by nearly 90 degrees
    // In-place planar filtering gives the same result.
    std::copy(in.get(), in.get() + 2 * kChannelStride, b.get());
    zero_phase.process_channels(&context_, format_, b.get(), b.get(), 2, toggle);
    // Reads the right channel, so filtering only the first one would fail. At 1001 Hz the 75 us
    // curve is 1.106, and 500 / 1.106 gives about 452.
    EXPECT_NEAR(amp(b.get() + kChannelStride, 93).first, 500.0 / textbook(93 * kBin, 75.0), 0.05);
}

// The emphasis filters' settings a block's switches give: the pre-emphasis
// curve reaches every de-emphasis filter (so each undoes what slots 123 and
// 125 put on), the spike filters follow the spike switches, and the phase-true
// de-emphasis is for FM only.
struct EmphasisCase {
    const char* name;
    uint8_t fm;
    uint8_t am;
    uint8_t spike_on;
    uint8_t spike_any;
    int32_t curve;
    uint8_t nonlinear;
};

const EmphasisCase kEmphasisCases[] = {
    {"FM 75 us", 1, 0, 1, 0, 1, 1},
    {"FM 50 us with spikes", 1, 0, 0, 1, 0, 1},
    {"AM", 0, 1, 0, 1, 1, 1},
    {"none, spike on", 0, 0, 1, 1, 1, 1},
    {"none, spike off", 0, 0, 0, 0, 1, 0},
};

TEST(EmphasisSettings, FollowTheBlockSwitches) {
    for (const EmphasisCase& c : kEmphasisCases) {
        SCOPED_TRACE(c.name);
        EmphasisSwitches sw;
        sw.fm_preemphasis = c.fm;
        sw.am_preemphasis = c.am;
        sw.spike_on = c.spike_on;
        sw.spike_time_us = 25.0f;
        sw.spike_any_on = c.spike_any;
        sw.fm_curve = c.curve;
        sw.deemphasis_nonlinear = c.nonlinear;
        const EmphasisSettings e = emphasis_settings_for(sw);
        // The settings are stored from slot 123 on, so slot 130 is element 7.
        auto at = [&e](int32_t slot) { return e[static_cast<std::size_t>(slot - 123)]; };
        // Either pre-emphasis switch is enough. In the AM case the curve choice therefore still
        // reaches fm_curve, although the FM switch is off.
        const bool pre = c.fm != 0 || c.am != 0;
        for (int32_t slot = 126; slot <= 130; ++slot) {
            EXPECT_EQ(at(slot).fm_curve, pre ? c.curve : 0) << "slot " << slot;
            // Slot 127 is the exception among the de-emphasis slots: its am_curve stays 0 even
            // when AM is on.
            EXPECT_EQ(at(slot).am_curve, pre && slot != 127 ? c.am : 0) << "slot " << slot;
        }
        EXPECT_EQ(at(123).fm_curve, pre ? c.curve : 0);
        for (int32_t slot : {124, 127}) {
            // With pre-emphasis on, these two slots follow spike_any_on and take the 25 us time;
            // without it both values must be 0, even if the switch is set.
            EXPECT_EQ(at(slot).custom_on, pre ? c.spike_any : 0) << slot;
            EXPECT_EQ(at(slot).custom_time_us, pre ? 25.0f : 0.0f) << slot;
        }
        for (int32_t slot : {123, 126, 128, 129, 130}) {
            // The reverse of the two slots above: these follow spike_on only when there is no
            // pre-emphasis. In the FM 75 us case spike_on is 1 and they still have to be off.
            EXPECT_EQ(at(slot).custom_on, pre ? 0 : c.spike_on) << "slot " << slot;
        }
        // The AM case asks for the non-linear form as well and must get 0, because only the FM
        // switch lets it through.
        EXPECT_EQ(at(126).non_linear, c.fm != 0 ? c.nonlinear : 0);
        EXPECT_EQ(at(127).non_linear, c.fm != 0 ? c.nonlinear : 0);
    }
}

}  // namespace
}  // namespace vantrel::level_test
