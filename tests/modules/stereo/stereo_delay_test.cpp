// The channel delay (one channel late by a whole number of samples) and the
// stereo delay (a delayed side signal added to L and taken from R), over the
// chain's overlapping blocks.
#include "modules/stereo/stereo_delay.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/random.h"
#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

using namespace stereo_test;

Signal noise(std::size_t length, double amplitude, uint32_t seed) {
    Rand15 rng(seed);
    Signal x(length);
    for (float& v : x) v = static_cast<float>(amplitude * (rng.next() / 16383.5 - 1.0));
    return x;
}

class ChannelDelayTest : public StereoTest {
protected:
    // The delay set up for the test's format and settings, then run.
    std::vector<Signal> run(ChannelDelay& d, const std::vector<Signal>& in) {
        d.prepare(format_, settings_);
        return stream(in, [&] { d.process(block_call<BufferCall>()); });
    }
    ChannelDelaySettings settings_;
};

TEST_F(ChannelDelayTest, DelaysTheChosenChannelByTheSamplesOfLeftDelay) {
    struct Case {
        float rate;
        float seconds;
        int delayed;  // channel
        int samples;
    };
    const Case cases[] = {
        {44100.0f, 0.01f, 1, 441},   // positive: the right channel
        {44100.0f, -0.01f, 0, 441},  // negative: the left channel
        {48000.0f, 0.0005f, 1, 24},
        {192000.0f, 0.1f, 1, 16383},  // 19,200 samples held to the ring
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.seconds << " s");
        set_format(12, 4096, 2048, c.rate);
        settings_.StAzChan = c.seconds;
        ChannelDelay d;
        const std::size_t length = 14 * 2048;
        const std::vector<Signal> in = {noise(length, 9000.0, 3), noise(length, 9000.0, 4)};
        const std::vector<Signal> out = run(d, in);
        const int other = 1 - c.delayed;
        for (std::size_t i = 2048; i < length - 2048; ++i) {
            // The block joins add a few float roundings (5e-6 of full scale).
            ASSERT_NEAR(out[other][i], in[other][i], 0.05) << i;
            if (i >= static_cast<std::size_t>(c.samples) + 2048) {
                ASSERT_NEAR(out[c.delayed][i], in[c.delayed][i - c.samples], 0.05) << i;
            }
        }
    }
}

TEST_F(ChannelDelayTest, ADelayBelowOneSampleLeavesBlockAndState) {
    settings_.StAzChan = 0.00002f;  // 0.88 samples at 44.1 kHz
    ChannelDelay d;
    d.prepare(format_, settings_);
    for (int i = 0; i < 4096; ++i) channel(1)[i] = static_cast<float>(i);
    const std::vector<float> before = block_;
    d.process(block_call<BufferCall>());
    EXPECT_EQ(block_, before);
    EXPECT_EQ(d.line().write_index, 0);
}

TEST_F(ChannelDelayTest, DelaysByWhatItsSetUpStepTook) {
    // A delay written into the record (or a block of another rate) after
    // the set-up step changes nothing until the next set-up step.
    const std::size_t length = 14 * 2048;
    const std::vector<Signal> in = {noise(length, 9000.0, 3), noise(length, 9000.0, 4)};
    auto through = [&](bool set_up_again) {
        settings_.StAzChan = 0.01f;  // 441 samples of channel 1
        ChannelDelay d;
        d.prepare(format_, settings_);
        settings_.StAzChan = -0.002f;  // 88 samples of channel 0
        if (set_up_again) d.prepare(format_, settings_);
        StreamFormat other = format_;
        other.rate = 96000.0f;
        return stream(in, [&] {
            BufferCall a = block_call<BufferCall>();
            a.block.format = &other;
            d.process(a);
        });
    };
    auto matches = [&](const std::vector<Signal>& out, int delayed, int samples) {
        for (std::size_t i = 4096; i < length - 2048; ++i)
            if (std::fabs(out[delayed][i] - in[delayed][i - samples]) > 0.05 ||
                std::fabs(out[1 - delayed][i] - in[1 - delayed][i]) > 0.05)
                return false;
        return true;
    };
    EXPECT_TRUE(matches(through(false), 1, 441)) << "the record alone changes nothing";
    EXPECT_TRUE(matches(through(true), 0, 88)) << "the new delay after the set-up step";
}

class StereoDelayTest : public StereoTest {
protected:
    // The delay set up for the test's format and settings, then run.
    std::vector<Signal> run(StereoDelay& d, const std::vector<Signal>& in) {
        d.prepare(format_, settings_);
        return stream(in, [&] { d.process(block_call<BufferCall>()); });
    }
    // A narrow stereo programme: a loud common tone and a quieter side of
    // noise (L = m + s, R = m - s).
    std::vector<Signal> narrow(std::size_t length, double side_amplitude) {
        const Signal m = sine(length, 440.0, 8000.0);
        const Signal s = noise(length, side_amplitude, 9);
        Signal l(length), r(length);
        for (std::size_t i = 0; i < length; ++i) l[i] = m[i] + s[i], r[i] = m[i] - s[i];
        return {l, r};
    }
    StereoDelaySettings settings_;
};

TEST_F(StereoDelayTest, NothingToAddLeavesTheProgramme) {
    // A mono programme has no side to add; a boost of 0 adds nothing.
    struct Case {
        const char* what;
        float boost;
        bool mono;
    };
    const Case cases[] = {{"mono", 1.0f, true}, {"boost 0", 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings_.StDlLvl = c.boost;
        StereoDelay d;
        const std::size_t length = 12 * 2048;
        std::vector<Signal> in = narrow(length, 1500.0);
        if (c.mono) in[1] = in[0];
        const std::vector<Signal> out = run(d, in);
        for (int ch = 0; ch < 2; ++ch)
            for (std::size_t i = 2048; i < length - 2048; ++i)
                ASSERT_NEAR(out[ch][i], in[ch][i], 0.02) << i;
    }
}

TEST_F(StereoDelayTest, AddsTheSideDelayedByTheSetTime) {
    // What the step adds to L it takes from R, and it is the programme's
    // side, Delay x rate / 1000 samples late (20 ms: 882 samples at 44.1
    // kHz; 10 ms at 48 kHz: 480): the added signal correlates with the side
    // best at that lag. A narrow programme is widened: its side grows (by
    // 0.4 dB here, where the gain takes a tenth of the band-limited side;
    // without a delay the side adds to itself and grows by 2 dB).
    struct Case {
        float rate;
        float delay_ms;
        int lag;
    };
    const Case cases[] = {{44100.0f, 20.0f, 882}, {48000.0f, 10.0f, 480}, {44100.0f, 0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.delay_ms << " ms");
        set_format(12, 4096, 2048, c.rate);
        settings_.StDlChan = c.delay_ms;
        StereoDelay d;
        const std::size_t length = 40 * 2048;
        const std::vector<Signal> in = narrow(length, 1500.0);
        const std::vector<Signal> out = run(d, in);
        const std::size_t from = 16 * 2048, to = length - 2048;
        double best = -1.0;
        int best_lag = -1;
        for (int lag = 0; lag <= 1200; ++lag) {
            double s = 0.0;
            for (std::size_t i = from; i < to; i += 3)
                s += double(out[0][i] - in[0][i]) * (in[0][i - lag] - in[1][i - lag]);
            if (s > best) best = s, best_lag = lag;
        }
        EXPECT_EQ(best_lag, c.lag);
        double side_in = 0.0, side_out = 0.0;
        for (std::size_t i = from; i < to; ++i) {
            ASSERT_NEAR(out[0][i] - in[0][i], in[1][i] - out[1][i], 0.05) << i;
            side_in += std::pow(double(in[0][i]) - in[1][i], 2.0);
            side_out += std::pow(double(out[0][i]) - out[1][i], 2.0);
        }
        EXPECT_GT(side_out, 1.05 * side_in);
    }
}

TEST_F(StereoDelayTest, RunsWithTheSettingsItsSetUpStepTook) {
    // A boost of 0 and a shorter delay written into the record after the
    // set-up step change nothing until the next set-up step, which then
    // adds nothing; without a set-up step the block passes untouched.
    const std::size_t length = 24 * 2048;
    const std::vector<Signal> in = narrow(length, 1500.0);
    auto added = [&](const std::vector<Signal>& out) {
        double e = 0.0;
        for (std::size_t i = 8 * 2048; i < length - 2048; ++i)
            e += std::pow(double(out[0][i]) - in[0][i], 2.0);
        return e;
    };
    auto through = [&](bool set_up, bool set_up_again) {
        settings_.StDlLvl = 1.0f;
        settings_.StDlChan = 20.0f;
        StereoDelay d;
        if (set_up) d.prepare(format_, settings_);
        settings_.StDlLvl = 0.0f;
        settings_.StDlChan = 5.0f;
        if (set_up_again) d.prepare(format_, settings_);
        return stream(in, [&] { d.process(block_call<BufferCall>()); });
    };
    const std::vector<Signal> widened = through(true, false);
    settings_.StDlLvl = 1.0f;
    settings_.StDlChan = 20.0f;
    StereoDelay reference;
    EXPECT_EQ(widened, run(reference, in)) << "the record alone changes nothing";
    EXPECT_GT(added(widened), 0.0);
    EXPECT_LT(added(through(true, true)), 1e-6 * added(widened)) << "boost 0 after the set-up";
    EXPECT_EQ(added(through(false, false)), added(stream(in, [] {})));
}

TEST_F(StereoDelayTest, AProgrammeWiderThanTheSwitchOffPointPassesUnwidened) {
    // Side as loud as the mid ("Do nothing if wider than" 66 %): the gain
    // switches itself off and the programme passes (after the detector has
    // settled) nearly as it came.
    StereoDelay d;
    const std::size_t length = 40 * 2048;
    const std::vector<Signal> in = narrow(length, 8000.0);
    const std::vector<Signal> out = run(d, in);
    double added = 0.0, side = 0.0;
    for (std::size_t i = 24 * 2048; i < length - 2048; ++i) {
        added += std::pow(double(out[0][i]) - in[0][i], 2.0);
        side += std::pow(double(in[0][i]) - in[1][i], 2.0);
    }
    EXPECT_LT(added, 1e-4 * side);
    // Silence stays finite (and silent).
    StereoDelay quiet;
    const std::vector<Signal> none = run(quiet, {Signal(12 * 2048, 0.0f), Signal(12 * 2048, 0.0f)});
    for (float v : none[0]) ASSERT_EQ(v, 0.0f);
}

// The detector's step four values at a time against the plain step, bit for
// bit: every gain and every state value after each sample, over settings
// from slow to instant and signals from silence to full scale, rises and
// values that are not numbers.
TEST(StereoDelayStepTest, FourAtATimeGivesThePlainStepsFloats) {
    struct Case {
        const char* name;
        float rf, af, rn, an, ad, rd, rv, kg, dr, span, w0, w1, B, LB;
        float contrast_mid, contrast_side, speedup, volume_share;
        int signal;  // 0 tones, 1 noise bursts, 2 silence then full scale, 3 with NaN and infinities
    };
    const Case cases[] = {
        {"typical tones", 0.9999f, 1e-4f, 0.99f, 0.01f, 0.002f, 0.9995f, 0.9998f, 0.999f, 0.995f,
         2.0f, 10.0f, 12.0f, 1.2f, 0.4f, 1.5f, 1.2f, 0.3f, 0.5f, 0},
        {"bursts, fast", 0.9f, 0.1f, 0.5f, 0.5f, 0.3f, 0.9f, 0.95f, 0.9f, 0.9f, 10.0f, 2.0f, 3.0f,
         2.5f, 1.0f, 4.0f, 0.5f, 2.0f, 1.0f, 1},
        {"silence then full scale", 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f,
         100.0f, 1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 2},
        {"not numbers", 0.999f, 1e-3f, 0.9f, 0.1f, 0.01f, 0.999f, 0.999f, 0.99f, 0.99f, 1.0f, 5.0f,
         5.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 0.5f, 3},
    };
    std::array<float, 201> release{}, attack{}, switch_off{};
    for (int i = 0; i <= 200; ++i) {
        release[i] = std::pow(1.0002f, 0.1f * i);
        attack[i] = 1.0f - std::pow(0.999f, 0.1f * i);
        switch_off[i] = 1.0f - std::pow(0.998f, 0.1f * i);
    }
    auto bits = [](const StereoDelayDetector& d) {
        std::array<unsigned char, sizeof(StereoDelayDetector)> b{};
        std::memcpy(b.data(), &d, sizeof d);
        return b;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StereoDelayStep k;
        k.rf = c.rf, k.af = c.af, k.rn = c.rn, k.an = c.an, k.ad = c.ad, k.rd = c.rd, k.rv = c.rv;
        k.kg = c.kg, k.dr = c.dr, k.span = c.span, k.w0 = c.w0, k.w1 = c.w1, k.B = c.B, k.LB = c.LB;
        k.contrast_mid = c.contrast_mid, k.contrast_side = c.contrast_side;
        k.speedup = c.speedup, k.volume_share = c.volume_share;
        k.release_table = release.data();
        k.attack_table = attack.data();
        k.switch_off_table = switch_off.data();
        StereoDelayDetector fast, plain;
        Rand15 rng(static_cast<uint32_t>(c.signal + 5));
        for (int i = 0; i < 6000; ++i) {
            float m = 0.0f, sd = 0.0f;
            const float n1 = static_cast<float>(rng.next() - 16384);
            const float n2 = static_cast<float>(rng.next() - 16384);
            switch (c.signal) {
                case 0:
                    m = 20000.0f * std::sin(0.01f * i);
                    sd = 3000.0f * std::sin(0.037f * i);
                    break;
                case 1:
                    m = ((i / 500) & 1) != 0 ? 3.0f * n1 : 0.01f * n1;
                    sd = ((i / 700) & 1) != 0 ? 2.0f * n2 : 0.0f;
                    break;
                case 2:
                    m = i < 3000 ? 0.0f : 65534.0f;
                    sd = i < 3000 ? 0.0f : -65534.0f;
                    break;
                default:
                    m = i % 997 == 0 ? std::numeric_limits<float>::quiet_NaN() : n1;
                    sd = i % 1499 == 0 ? std::numeric_limits<float>::infinity() : n2;
                    break;
            }
            const float gf = k.run(fast, m, sd);
            const float gp = k.run_plain(plain, m, sd);
            ASSERT_EQ(std::memcmp(&gf, &gp, sizeof gf), 0) << "sample " << i;
            ASSERT_EQ(bits(fast), bits(plain)) << "sample " << i;
        }
    }
}

}  // namespace
}  // namespace vantrel
