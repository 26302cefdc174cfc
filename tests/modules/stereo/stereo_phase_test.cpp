// The stereo phase processor: azimuth correction, the image steps in their
// four uses, and what stays when nothing is asked.
#include "modules/stereo/stereo_phase.h"
#include "tests/support/fft_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "platform/random.h"
#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

using namespace stereo_test;
using Complex = std::complex<double>;

// The record of the stereo stage with nothing asked of it: every image
// control neutral, no azimuth.
StereoImageRecord neutral() {
    StereoImageRecord r;
    r.StImagEn = 1;
    return r;
}

// The image steps of a first block on packed spectra (channel 1
// `kChannelStride` floats after channel 0), bin after bin as they are
// written: the separation gain is 1, the curve is the amplifier everywhere
// (no curve frequencies), and with the maximum angle 1 the amplification is
// the curve's value. Returns the image statistics.
std::array<float, 4> image_steps_as_written(std::vector<float>& block, const StereoImageRecord& r,
                                            int bins) {
    struct C {
        float re, im;
    };
    const float tiny = 1e-23f;
    auto mag = [&](C a) { return std::sqrt(a.re * a.re + a.im * a.im + tiny); };
    auto scaled = [](float g, C a) { return C{g * a.re, g * a.im}; };
    auto sum = [](C a, C b) { return C{a.re + b.re, a.im + b.im}; };
    // The direction of v times the magnitude a.
    auto directed = [&](float a, C v) {
        const float n = mag(v);
        return scaled(a, C{v.re / n, v.im / n});
    };
    const float ec = std::cos(3.14159265358979323846f * r.StImPhas);
    const float es = std::sin(3.14159265358979323846f * r.StImPhas);
    float level_in = 0, side_in = 0, level_out = 0, side_out = 0;
    float balance_in = 0, balance_out = 0, magnitude = 0;
    for (int k = 0; k < bins; ++k) {
        float* lp = block.data() + 2 * k;
        float* rp = block.data() + kChannelStride + 2 * k;
        C L{lp[0], lp[1]};
        C R{rp[0], rp[1]};
        float aL = mag(L), aR = mag(R);
        C M = scaled(0.5f, sum(L, R));
        const float aM = mag(M);
        const float avg = 0.5f * (aL + aR);
        const float q = (avg + tiny) / aM;
        level_in += avg;
        side_in += avg * (1.0f - 1.0f / q);
        if (r.StImPhAmp != 1.0f) {
            if (q > 40000.0f) {
                const float t = std::min(1.0f, (q - 40000.0f) / 20000.0f);
                const C v = sum(scaled(1.0f - t, M), scaled(t, L));
                M = scaled(aM / mag(v), v);
            }
            float g = r.StImPhAmp;
            if (g > 1.0f && k <= 12)
                g = k <= 6 ? 1.0f : 1.0f + (g - 1.0f) * (static_cast<float>(k - 6) / 6.5f);
            const float pa = g * 1.0f / (1.0f + q * (1.0f - 1.0f) / 1.0f);
            L = directed(aL, sum(scaled(pa, L), scaled((1.0f - pa) * (aL / aM), M)));
            R = directed(aR, sum(scaled(pa, R), scaled((1.0f - pa) * (aR / aM), M)));
        }
        aL = mag(L);
        aR = mag(R);
        balance_in += std::fabs(aL - aR);
        magnitude += aL + aR;
        if (r.StImWidt != 1.0f) {
            const float w = r.StImWidt;
            const float d = std::fabs(aL - aR) / (aL + aR);
            float e = std::min(w * d, 1.0f);
            if (w > 1.0f) e = e * ((1.0f - e) + 1.0f - (1.0f - d) / w);
            const float mean = 0.5f * (aL + aR);
            C& louder = aR > aL ? R : L;
            C& weaker = aR > aL ? L : R;
            louder = scaled(mean * (1.0f + e) / mag(louder), louder);
            weaker = scaled(mean * (1.0f - e) / mag(weaker), weaker);
            aL = mag(L);
            aR = mag(R);
        }
        balance_out += std::fabs(aL - aR);
        if (r.StImPhas != 0.0f) R = C{R.re * ec + R.im * es, R.im * ec - R.re * es};
        aL = mag(L);
        aR = mag(R);
        const float avg_out = 0.5f * (aL + aR);
        const float q_out = (avg_out + tiny) / mag(scaled(0.5f, sum(L, R)));
        level_out += avg_out;
        side_out += avg_out * (1.0f - 1.0f / q_out);
        if (r.StImStSt != 0.0f) {
            const float m = r.StImStSt;
            const float mn = std::min(aL, aR);
            const float nl = m > 0.0f ? aL - m * mn : (aL - mn) * (1.0f + m) + mn;
            const float nr = m > 0.0f ? aR - m * mn : (aR - mn) * (1.0f + m) + mn;
            L = scaled(nl / (aL + tiny), L);
            R = scaled(nr / (aR + tiny), R);
        }
        lp[0] = L.re;
        lp[1] = L.im;
        rp[0] = R.re;
        rp[1] = R.im;
    }
    return {side_in / level_in, side_out / level_out, balance_in / magnitude,
            balance_out / magnitude};
}

class StereoPhaseTest : public StereoTest {
protected:
    void run_block(StereoPhaseProcessor& p, const StereoImageRecord& r, int compare = 0,
                   int loose = 0) {
        StereoCall a = block_call<StereoCall>();
        a.compare = compare;
        a.loose_limit = loose;
        a.image = &r;
        p.process(a);
    }
    // Bin k of channel ch's 4096-point spectrum.
    std::vector<Complex> spectrum(int ch) {
        std::vector<float> s(4098);
        test_fft_specs()->spec(12)->forward(channel(ch), s.data());
        std::vector<Complex> out(2049);
        for (int k = 0; k <= 2048; ++k) out[k] = Complex(s[2 * k], s[2 * k + 1]);
        return out;
    }
    // Noise on both channels, R a copy of L delayed circularly by `lag`
    // samples and scaled by `gain`. The noise has no Nyquist component: the
    // processor leaves that bin as it is, so it would hide what the others
    // do.
    void fill_related(int lag, double gain, uint32_t seed) {
        Rand15 rng(seed);
        for (int i = 0; i < 4096; ++i)
            channel(0)[i] = static_cast<float>(6000.0 * (rng.next() / 16383.5 - 1.0));
        double nyquist = 0.0;
        for (int i = 0; i < 4096; ++i) nyquist += (i % 2 ? -1.0 : 1.0) * channel(0)[i] / 4096.0;
        for (int i = 0; i < 4096; ++i)
            channel(0)[i] -= static_cast<float>((i % 2 ? -1.0 : 1.0) * nyquist);
        for (int i = 0; i < 4096; ++i)
            channel(1)[i] = static_cast<float>(gain * channel(0)[(i - lag + 4096) % 4096]);
    }
    static Signal noise(std::size_t length, double a, uint32_t seed) {
        Rand15 rng(seed);
        Signal x(length);
        for (float& v : x) v = static_cast<float>(a * (rng.next() / 16383.5 - 1.0));
        return x;
    }
};

TEST_F(StereoPhaseTest, NothingAskedChangesNothing) {
    // A neutral record returns the block but for the transforms' rounding;
    // the image statistics are measured all the same (side and balance
    // ratios of a stereo block above 0, equal in and out).
    StereoPhaseProcessor p;
    fill_related(5, 0.5, 3);
    const std::vector<float> in = block_;
    run_block(p, neutral());
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 4096; ++i)
            ASSERT_NEAR(channel(ch)[i], in[ch * kStride + i], 0.02) << ch << " " << i;
    EXPECT_GT(p.image_stats[0], 0.05f);
    EXPECT_FLOAT_EQ(p.image_stats[0], p.image_stats[1]);
    EXPECT_GT(p.image_stats[2], 0.1f);
    EXPECT_FLOAT_EQ(p.image_stats[2], p.image_stats[3]);
    // An all-zero block stays all zero.
    std::fill(block_.begin(), block_.end(), 0.0f);
    StereoImageRecord wide = neutral();
    wide.StImWidt = 1.5f;
    wide.StImPhAmp = 1.4f;
    run_block(p, wide, 1);
    for (float v : block_) ASSERT_EQ(v, 0.0f);
}

// With no image pass on, the statistics are the plain per-bin sums in bin
// order (side and balance ratios, in and out), bit for bit, and the spectra
// stay as they are; at every order, a partial group of bins included.
TEST_F(StereoPhaseTest, StatisticsOfAnUnchangedBlockAreTheBinOrderSums) {
    struct Case {
        const char* name;
        int order;
        float right_gain;   // R = gain x L + share x its own noise
        float right_share;
        float scale;
    };
    const Case cases[] = {
        {"related stereo", 12, 0.5f, 0.7f, 3000.0f},
        {"mono", 12, 1.0f, 0.0f, 3000.0f},
        {"left only", 11, 0.0f, 0.0f, 3000.0f},
        {"opposite", 10, -1.0f, 0.1f, 1e6f},
        {"silence", 9, 0.0f, 0.0f, 0.0f},
        {"tiny", 8, 0.3f, 1.0f, 1e-20f},
        {"two bins", 2, 0.5f, 0.5f, 100.0f},
        {"one bin", 1, 0.5f, 0.5f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StereoPhaseProcessor p;
        p.set_order_half_hop(c.order);
        const int bins = (1 << c.order) / 2;
        std::vector<float> block(2 * kChannelStride, 0.0f);
        Rand15 rng(17);
        auto value = [&] { return c.scale * static_cast<float>(rng.next() / 16383.5 - 1.0); };
        for (int k = 0; k < bins; ++k)
            for (int part = 0; part < 2; ++part) {
                const float l = value();
                block[2 * k + part] = l;
                block[kChannelStride + 2 * k + part] = c.right_gain * l + c.right_share * value();
            }
        const std::vector<float> before = block;
        p.process_spectrum(block.data(), neutral());
        ASSERT_EQ(0, std::memcmp(before.data(), block.data(), block.size() * sizeof(float)));

        // The straightforward sums: each bin's magnitudes, its mid, and the
        // terms in and out taken one bin after another.
        const float tiny = 1e-23f;
        float level_in = 0, side_in = 0, level_out = 0, side_out = 0;
        float balance_in = 0, balance_out = 0, magnitude = 0;
        for (int k = 0; k < bins; ++k) {
            const float lr = before[2 * k], li = before[2 * k + 1];
            const float rr = before[kChannelStride + 2 * k], ri = before[kChannelStride + 2 * k + 1];
            const float aL = std::sqrt(lr * lr + li * li + tiny);
            const float aR = std::sqrt(rr * rr + ri * ri + tiny);
            const float mr = 0.5f * (lr + rr), mi = 0.5f * (li + ri);
            const float aM = std::sqrt(mr * mr + mi * mi + tiny);
            const float avg = 0.5f * (aL + aR);
            const float q = (avg + tiny) / aM;
            level_in += avg;
            side_in += avg * (1.0f - 1.0f / q);
            balance_in += std::fabs(aL - aR);
            magnitude += aL + aR;
            balance_out += std::fabs(aL - aR);
            level_out += avg;
            side_out += avg * (1.0f - 1.0f / q);
        }
        const float expected[4] = {level_in > 0.0f ? side_in / level_in : 0.0f,
                                   level_out > 0.0f ? side_out / level_out : 0.0f,
                                   magnitude > 0.0f ? balance_in / magnitude : 0.0f,
                                   magnitude > 0.0f ? balance_out / magnitude : 0.0f};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(0, std::memcmp(&expected[i], &p.image_stats[static_cast<std::size_t>(i)],
                                     sizeof(float)))
                << i << ": " << expected[i] << " against " << p.image_stats[static_cast<std::size_t>(i)];
    }
}

TEST_F(StereoPhaseTest, WidthScalesTheSideAsSet) {
    // Channels in phase, R half of L on every bin (d = 1/3 of the sum): the
    // width amplifier w moves the magnitudes apart by e = w d (w <= 1), or
    // e = min(w d, 1) (2 - e - (1 - d) / w) above 1, around their mean, so
    // the side L - R scales by e / d and the mid stays. A mono block stays
    // mono whatever the width.
    struct Case {
        float w;
        double side_factor;
    };
    const double d = 1.0 / 3.0;
    const double e15 = std::min(1.5 * d, 1.0) * (2.0 - std::min(1.5 * d, 1.0) - (1.0 - d) / 1.5);
    const Case cases[] = {{0.0f, 0.0}, {0.5f, 0.5}, {1.5f, e15 / d}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        StereoPhaseProcessor p;
        StereoImageRecord r = neutral();
        r.StImWidt = c.w;
        fill_related(0, 0.5, 4);
        const std::vector<float> in = block_;
        run_block(p, r);
        for (int i = 0; i < 4096; ++i) {
            const double mid_in = in[i] + in[kStride + i], side_in = in[i] - in[kStride + i];
            ASSERT_NEAR(channel(0)[i] + channel(1)[i], mid_in, 0.05) << i;
            ASSERT_NEAR(channel(0)[i] - channel(1)[i], c.side_factor * side_in, 0.05) << i;
        }
        fill_related(0, 1.0, 5);
        run_block(p, r);
        for (int i = 0; i < 4096; ++i) ASSERT_NEAR(channel(0)[i], channel(1)[i], 0.02) << i;
    }
}

TEST_F(StereoPhaseTest, RunsWithTheRecordItsSetUpStepTook) {
    // A block without its own working set (the multipath use) runs with
    // the record of the latest set-up step: the record rewritten afterwards
    // changes nothing until the next set-up. Before any set-up such a block
    // passes unchanged. R is half of L, so the side scales by the width.
    auto side_factor = [&](StereoPhaseProcessor& p) {
        fill_related(0, 0.5, 4);
        const std::vector<float> in = block_;
        StereoCall a = block_call<StereoCall>();
        p.process(a);
        double in_side = 0.0, out_side = 0.0;
        for (int i = 0; i < 4096; ++i) {
            in_side += std::abs(in[i] - in[kStride + i]);
            out_side += std::abs(channel(0)[i] - channel(1)[i]);
        }
        return out_side / in_side;
    };
    StereoPhaseProcessor p;
    EXPECT_NEAR(side_factor(p), 1.0, 1e-4) << "before the set-up";
    StereoImageRecord record = neutral();
    record.StImWidt = 0.5f;
    p.prepare(record);
    record.StImWidt = 0.0f;
    struct Case {
        const char* name;
        bool set_up;
        double factor;
    };
    const Case cases[] = {
        {"the record rewritten", false, 0.5},
        {"after a reset", false, 0.5},
        {"after the next set-up", true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.set_up) p.reset();
        if (c.set_up) p.prepare(record);
        EXPECT_NEAR(side_factor(p), c.factor, 0.01);
        EXPECT_EQ(p.settings().StImWidt, c.set_up ? 0.0f : 0.5f);
    }
}

TEST_F(StereoPhaseTest, FoldAndMultipathRecordsMoveThePhasesToTheMid) {
    // The C/L record (phase and width amplifier 0) makes both channels the
    // mean magnitude on the mid's phase: L equals R. The multipath record
    // at 44.1 kHz and 4096 points keeps the phase difference up to bin 325
    // (3500 Hz), removes it from bin 557 (6000 Hz) on, and goes between
    // linearly; magnitudes stay.
    StereoImageRecord fold = neutral();
    fold.StImPhAmp = 0.0f;
    fold.StImWidt = 0.0f;
    fold.mode = 1;
    StereoImageRecord multipath = neutral();
    multipath.StImPhAmp = 0.0f;
    multipath.MpImagF1 = {3500.0f, 6000.0f};
    multipath.mode = 2;

    StereoPhaseProcessor p;
    fill_related(3, 0.7, 6);
    run_block(p, fold);
    for (int i = 0; i < 4096; ++i) ASSERT_NEAR(channel(0)[i], channel(1)[i], 0.05) << i;

    StereoPhaseProcessor q;
    fill_related(3, 0.7, 7);
    const std::vector<Complex> l0 = spectrum(0), r0 = spectrum(1);
    run_block(q, multipath);
    const std::vector<Complex> l1 = spectrum(0), r1 = spectrum(1);
    for (int k = 1; k < 2048; ++k) {
        SCOPED_TRACE(k);
        const double before = std::arg(r0[k] / l0[k]);
        const double after = std::arg(r1[k] / l1[k]);
        ASSERT_NEAR(std::abs(l1[k]), std::abs(l0[k]), 1e-4 * std::abs(l0[k]) + 0.5);
        ASSERT_NEAR(std::abs(r1[k]), std::abs(r0[k]), 1e-4 * std::abs(r0[k]) + 0.5);
        if (k <= 325) {
            ASSERT_NEAR(after, before, 1e-3);
        }
        if (k >= 557) {
            ASSERT_NEAR(after, 0.0, 1e-3);
        }
        if (k > 330 && k < 550) {
            ASSERT_LT(std::fabs(after), std::fabs(before) + 1e-3);
        }
    }
}

TEST_F(StereoPhaseTest, ExtraPhaseAndMonoOrStereoOnly) {
    // Extra phase 1.0 (half a turn) negates R, 0.005 is below its threshold;
    // "mono or stereo only" -1 gives both channels the smaller magnitude, +1
    // silences the weaker channel and leaves the stronger with the
    // difference.
    struct Case {
        const char* what;
        float extra, mono;
        double l_factor, r_factor;  // of the input's L and R (R = 0.5 L)
    };
    const Case cases[] = {
        {"extra 1", 1.0f, 0.0f, 1.0, -1.0},
        {"extra 0.005", 0.005f, 0.0f, 1.0, 1.0},
        {"mono only", 0.0f, -1.0f, 0.5, 1.0},
        {"stereo only", 0.0f, 1.0f, 0.5, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StereoPhaseProcessor p;
        StereoImageRecord r = neutral();
        r.StImPhas = c.extra;
        r.StImStSt = c.mono;
        fill_related(0, 0.5, 8);
        const std::vector<float> in = block_;
        run_block(p, r);
        for (int i = 0; i < 4096; ++i) {
            ASSERT_NEAR(channel(0)[i], c.l_factor * in[i], 0.05) << i;
            ASSERT_NEAR(channel(1)[i], c.r_factor * in[kStride + i], 0.05) << i;
        }
    }
}

// The image steps on each bin as they are written, bit for bit: the shaped
// channel is its magnitude times the unit vector of its new direction, and
// the sums out and the last step take the magnitudes of the channels as they
// stand after the extra phase.
TEST_F(StereoPhaseTest, ImageStepsTakeEachBinAsWritten) {
    struct Case {
        const char* name;
        float amplifier, width, extra, mono;
    };
    const Case cases[] = {
        {"phase amplifier", 0.6f, 1.0f, 0.0f, 0.0f},
        {"phase amplifier above 1, bass held", 1.4f, 1.0f, 0.0f, 0.0f},
        {"extra phase and mono", 1.0f, 1.0f, 0.3f, -0.5f},
        {"every step", 0.7f, 1.3f, 0.25f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StereoImageRecord r = neutral();
        r.StImPhAmp = c.amplifier;
        r.StImWidt = c.width;
        r.StImPhas = c.extra;
        r.StImStSt = c.mono;
        StereoPhaseProcessor p;
        p.set_order_half_hop(12);
        const int bins = 2048;
        std::vector<float> block(2 * kChannelStride, 0.0f);
        Rand15 rng(29);
        auto value = [&] { return 3000.0f * static_cast<float>(rng.next() / 16383.5 - 1.0); };
        for (int k = 0; k < bins; ++k)
            for (int part = 0; part < 2; ++part) {
                const float l = value();
                block[2 * k + part] = l;
                block[kChannelStride + 2 * k + part] = 0.5f * l + 0.7f * value();
            }
        std::vector<float> expected = block;
        p.process_spectrum(block.data(), r);
        const std::array<float, 4> stats = image_steps_as_written(expected, r, bins);
        int differing = 0;
        for (std::size_t i = 0; i < block.size(); ++i)
            if (std::memcmp(&block[i], &expected[i], sizeof(float)) != 0) ++differing;
        EXPECT_EQ(differing, 0) << "values of the spectra differ";
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(0, std::memcmp(&stats[i], &p.image_stats[i], sizeof(float)))
                << i << ": " << stats[i] << " against " << p.image_stats[i];
    }
}

TEST_F(StereoPhaseTest, AzimuthFindsAndCorrectsAChannelDelay) {
    // R runs 2 samples behind L (a tape head's azimuth error). Block by
    // block the slope moves towards 2 pi x 2 / 4096 rad per bin by at most
    // delta = 0.2 x 44100 / (47600 x 4096) per block (after the decay c),
    // never beyond Lim = 60 x 44100 / (47600 x 4096); once there, the left
    // channel is turned by it and the two channels line up: their
    // cross-correlation peaks at lag 0 instead of 2.
    StereoImageRecord r = neutral();
    r.StAzimEn = 1;
    const double target = kTwoPi * 2.0 / 4096.0;
    const double delta = 0.2 * 44100.0 / (47600.0 * 4096.0);
    const double lim = 60.0 * 44100.0 / (47600.0 * 4096.0);
    const double decay = 1.0 - 4096.0 * 0.2 / 2097152.0;
    const std::size_t length = 130 * 2048;
    const Signal x = noise(length + 2, 8000.0, 11);
    Signal l(length), rr(length);
    for (std::size_t i = 0; i < length; ++i) l[i] = x[i + 2], rr[i] = x[i];
    StereoPhaseProcessor p;
    std::vector<double> slopes;
    const std::vector<Signal> out = stream({l, rr}, [&] {
        run_block(p, r);
        slopes.push_back(p.azimuth_slope);
    });
    double previous = 0.0;
    for (double s : slopes) {
        ASSERT_LE(std::fabs(s - decay * previous), delta * 1.001);
        ASSERT_LE(std::fabs(s), lim * 1.0001);
        previous = s;
    }
    // The estimate interpolates between the search grid's candidates 0.0015
    // rad per bin apart: it lands within half a step (a quarter of a sample).
    EXPECT_NEAR(slopes.back(), target, 0.00075);
    auto correlation = [&](const std::vector<Signal>& y, int lag) {
        double c = 0.0;
        for (std::size_t i = length - 20 * 2048; i < length - 4096; ++i)
            c += double(y[0][i]) * y[1][i + lag];
        return c;
    };
    int best = -9;
    for (int lag = -6; lag <= 6; ++lag)
        if (best == -9 || correlation(out, lag) > correlation(out, best)) best = lag;
    EXPECT_EQ(best, 0);
    std::vector<Signal> in = {l, rr};
    int best_in = -9;
    for (int lag = -6; lag <= 6; ++lag)
        if (best_in == -9 || correlation(in, lag) > correlation(in, best_in)) best_in = lag;
    EXPECT_EQ(best_in, 2);
    // A smaller FFT keeps the same time offset: the slope doubles at
    // 2048 points.
    set_format(11, 2048, 1024, 44100.0f);
    const float before = p.azimuth_slope;
    run_block(p, r);
    EXPECT_NEAR(p.azimuth_slope, 2.0f * before, 4.0 * delta + 1e-7);
}

TEST_F(StereoPhaseTest, AMonoProgrammeStaysMonoButForTheAzimuthGrid) {
    // L = R exactly, with a wide image and the comparison on: width and
    // phase amplifier leave every mono bin mono. With the azimuth correction
    // on as well, the search settles on its grid point nearest to no offset
    // (-7.1e-5 rad per bin at 44.1 kHz and 4096 points, 0.05 samples: both
    // neighbours lie past the score's wrap, so the interpolation cannot
    // refine it), which leaves a side some 26 dB below the mid on white
    // noise (less on programme, whose highs are weaker).
    const std::size_t length = 60 * 2048;
    const Signal x = noise(length, 8000.0, 13);
    auto side_db = [&](const StereoImageRecord& r, StereoPhaseProcessor& p) {
        const std::vector<Signal> out = stream({x, x}, [&] { run_block(p, r, 1); });
        double mid = 0.0, side = 0.0;
        for (std::size_t i = 2048; i < length - 2048; ++i) {
            mid += std::pow(double(out[0][i]) + out[1][i], 2.0);
            side += std::pow(double(out[0][i]) - out[1][i], 2.0);
        }
        return 10.0 * std::log10(std::max(side, 1e-30) / mid);
    };
    StereoImageRecord r = neutral();
    r.StImWidt = 1.5f;
    r.StImPhAmp = 1.3f;
    StereoPhaseProcessor image;
    EXPECT_LT(side_db(r, image), -100.0);
    r.StAzimEn = 1;
    StereoPhaseProcessor azimuth;
    EXPECT_LT(side_db(r, azimuth), -20.0);
    EXPECT_NEAR(azimuth.azimuth_slope, -7.13e-5f, 1.5e-5f);
}

TEST_F(StereoPhaseTest, ComparisonHoldsTheLevelToTheBlockBefore) {
    // A width of 1.5 moves the magnitudes of R = L / 2 apart (e = 0.53 for
    // d = 1/3), which raises the power of the pair by 15 % per bin. Held to
    // the block before by the sub-band block, it comes back within 1.5 % of
    // the input's power. Every scratch buffer is given back.
    StereoImageRecord r = neutral();
    r.StImWidt = 1.5f;
    double power_in = 0.0, power[2] = {};
    for (int compare = 0; compare < 2; ++compare) {
        StereoPhaseProcessor p;
        fill_related(0, 0.5, 9);
        power_in = 0.0;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 4096; ++i) power_in += double(channel(ch)[i]) * channel(ch)[i];
        run_block(p, r, compare);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 4096; ++i)
                power[compare] += double(channel(ch)[i]) * channel(ch)[i];
        for (int s = 0; s < kScratchSlotCount; ++s) ASSERT_FALSE(pool_->in_use(s));
    }
    EXPECT_NEAR(power[0] / power_in, 1.15, 0.01);
    EXPECT_NEAR(power[1] / power_in, 1.0, 0.015);
}

}  // namespace
}  // namespace vantrel
