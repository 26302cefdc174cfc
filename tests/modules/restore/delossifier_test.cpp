// The delossifier's pre-ringing killer on continuous signals streamed block
// by block: its 2880-sample delay, steady programme passing unchanged and a
// pre-echo ahead of an attack lowered in the upper bands.
#include "modules/restore/delossifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/fft_resample.h"
#include "modules/restore/dovo_duze.h"
#include "platform/random.h"
#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

using stereo_test::db;
using stereo_test::rms;
using stereo_test::Signal;

constexpr int kDelay = Delossifier::kDelay;

Signal noise(std::size_t n, double amplitude, uint32_t seed) {
    Rand15 r(seed);
    Signal x(n);
    for (float& v : x) v = static_cast<float>(amplitude * (r.next() - 16383.5) / 16383.5);
    return x;
}

// The part of a stretch above `hz` (a brick-wall filter over the stretch).
Signal above(const Signal& x, std::size_t from, double hz) {
    const int order = 12;
    const int N = 1 << order;
    std::vector<float> b(N + 2, 0.0f);
    std::copy_n(x.begin() + static_cast<std::ptrdiff_t>(from), N, b.begin());
    forward_in_place(test_fft_specs(), b.data(), order);
    for (int k = 0; k <= N / 2; ++k)
        if (k * 44100.0 / N < hz) b[2 * k] = b[2 * k + 1] = 0.0f;
    inverse_in_place(test_fft_specs(), b.data(), order);
    return Signal(b.begin(), b.begin() + N);
}

class DelossifierTest : public stereo_test::StereoTest {
protected:
    std::vector<Signal> run(const std::vector<Signal>& in, uint8_t on = 1) {
        return stream(in, [&] {
            DelossifyCall a = block_call<DelossifyCall>(static_cast<int>(in.size()));
            a.delay = delay_;
            // The chain sets the module up whenever its configuration
            // changed: here the settings may change between any two blocks.
            settings_.DLPrEnabPreRing = on;
            module_.prepare(settings_);
            module_.process(a);
        });
    }
    DelossifierSettings settings_;
    Delossifier module_;
    int32_t delay_ = 0;  // the call's: its own
};

// The killer runs with the settings its set-up step was handed: "Difference"
// switched on in the record afterwards reaches it only with the next set-up
// step, and a killer never set up passes the block unchanged.
TEST_F(DelossifierTest, RunsWithTheSettingsItsSetUpStepTook) {
    const std::size_t n = 12 * 2048;
    const Signal w = noise(n, 8000.0, 5);
    const auto run_as_set_up = [&](Delossifier& module) {
        return stream({w}, [&] {
            DelossifyCall a = block_call<DelossifyCall>(1);
            module.process(a);
        })[0];
    };
    const Signal expected = run({w})[0];
    Delossifier module;
    module.prepare(settings_);
    settings_.DLPrDiff = 1;  // would output only what the repair removes
    const Signal out = run_as_set_up(module);
    settings_.DLPrDiff = 0;
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], expected[i]) << i;

    Delossifier never;
    // (As switched off: untouched and undelayed.)
    const Signal passed = run_as_set_up(never);
    const std::size_t from = 8 * 2048, count = 2 * 2048;
    EXPECT_NEAR(db(rms(passed, from, count) / rms(w, from, count)), 0.0, 0.01);
    const Signal off = run({w}, 0)[0];
    for (std::size_t i = 0; i < passed.size(); ++i) ASSERT_EQ(passed[i], off[i]) << i;
}

TEST_F(DelossifierTest, ImpulsesComeOut2880SamplesLaterAndSteadyNoisePasses) {
    const std::size_t n = 20 * 2048 + 4096;
    Signal x(n, 0.0f);
    const std::size_t at[] = {10000, 17011, 23456};
    for (std::size_t p : at) x[p] = 20000.0f;
    const Signal y = run({x})[0];
    for (std::size_t p : at) {
        std::size_t peak = p;
        for (std::size_t i = p; i < p + 2 * kDelay; ++i)
            if (std::fabs(y[i]) > std::fabs(y[peak])) peak = i;
        EXPECT_EQ(peak, p + kDelay);
        EXPECT_NEAR(db(std::fabs(y[peak]) / 20000.0), 0.0, 1.0);
    }
    // Steady noise: delayed, level and waveform kept.
    const Signal w = noise(n, 8000.0, 3);
    const Signal z = run({w})[0];
    const std::size_t from = 8 * 2048, count = 8 * 2048;
    double diff = 0.0, ref = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        diff += std::pow(double(z[i]) - w[i - kDelay], 2.0);
        ref += double(w[i - kDelay]) * w[i - kDelay];
    }
    std::printf("[ delossifier ] steady noise: output less the delayed input %.1f dB\n",
                10 * std::log10(diff / ref));
    EXPECT_LT(10 * std::log10(diff / ref), -30.0);
    // "Difference" hears what the repair removes: next to nothing here.
    settings_.DLPrDiff = 1;
    module_.primed = 0;
    const Signal removed = run({w})[0];
    settings_.DLPrDiff = 0;
    std::printf("[ delossifier ] steady noise, Difference: %.1f dB re the input\n",
                db(rms(removed, from, count) / rms(w, from, count)));
    EXPECT_LT(db(rms(removed, from, count) / rms(w, from, count)), -30.0);
    // Switched off: the block passes untouched and undelayed.
    const Signal off = run({w}, 0)[0];
    EXPECT_NEAR(db(rms(off, from, count) / rms(w, from, count)), 0.0, 0.01);
    EXPECT_LT(std::fabs(off[from] - w[from]), 0.5f);
}

// The chain may ask for a longer delay (to come to whole frames of a reduced
// processing rate): impulses and steady noise come out that much later,
// unchanged; a delay outside the killer's range leaves its own.
TEST_F(DelossifierTest, ImpulsesAndNoiseComeOutAsLateAsTheChainAsks) {
    struct Case {
        int32_t asked;
        int32_t delay;
    };
    const Case cases[] = {{2944, 2944}, {3328, 3328}, {2000, kDelay}, {5000, kDelay}};
    const std::size_t n = 20 * 2048 + 4096;
    const Signal w = noise(n, 8000.0, 3);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.asked);
        module_.primed = 0;
        delay_ = k.asked;
        Signal x(n, 0.0f);
        const std::size_t at[] = {10000, 17011, 23456};
        for (std::size_t p : at) x[p] = 20000.0f;
        const Signal y = run({x})[0];
        for (std::size_t p : at) {
            std::size_t peak = p;
            for (std::size_t i = p; i < p + 2 * 3328; ++i)
                if (std::fabs(y[i]) > std::fabs(y[peak])) peak = i;
            EXPECT_EQ(peak, p + static_cast<std::size_t>(k.delay));
            EXPECT_NEAR(db(std::fabs(y[peak]) / 20000.0), 0.0, 1.0);
        }
        module_.primed = 0;
        const Signal z = run({w})[0];
        const std::size_t from = 8 * 2048, count = 8 * 2048;
        double diff = 0.0, ref = 0.0;
        for (std::size_t i = from; i < from + count; ++i) {
            const double v = w[i - static_cast<std::size_t>(k.delay)];
            diff += std::pow(double(z[i]) - v, 2.0);
            ref += v * v;
        }
        EXPECT_LT(10 * std::log10(diff / ref), -30.0);
    }
    delay_ = 0;
}

TEST_F(DelossifierTest, PreEchoAheadOfAnAttackIsLoweredInTheUpperBands) {
    // A noise bed, then 1024 samples of pre-echo above 6 kHz (twice the
    // bed's level there) ahead of an attack 24 dB above it. The pre-echo's
    // upper bands come down towards the bed, as far as the maximum
    // relative reduction lets them; the attack stays.
    const std::size_t n = 24 * 2048 + 4096;
    const std::size_t attack = 30000, echo = 1024;
    Signal x = noise(n, 400.0, 5);
    const Signal hiss = noise(n, 1.0, 6), loud = noise(n, 1.0, 7);
    Signal echo_part(n, 0.0f);
    for (std::size_t i = attack - echo; i < attack; ++i) echo_part[i] = 1000.0f * hiss[i];
    const Signal echo_high = above(echo_part, attack - 2048, 6000.0);
    for (std::size_t i = 0; i < echo_high.size(); ++i) x[attack - 2048 + i] += echo_high[i];
    for (std::size_t i = attack; i < attack + 6000; ++i) x[i] += 16000.0f * loud[i];
    const Signal before = above(x, attack - 4096 + 64, 5200.0);
    const double e_in = rms(before, 4096 - 64 - echo + 128, echo - 256);
    double last = 0.0;
    for (float eff : {1.5f, 4.0f}) {
        settings_.DLPrEff = eff;
        module_.primed = 0;
        const Signal y = run({x})[0];
        Signal aligned(n, 0.0f);
        for (std::size_t i = 0; i + kDelay < n; ++i) aligned[i] = y[i + kDelay];
        const Signal after = above(aligned, attack - 4096 + 64, 5200.0);
        const double e_out = rms(after, 4096 - 64 - echo + 128, echo - 256);
        const double hit = db(rms(aligned, attack + 1000, 4000) / rms(x, attack + 1000, 4000));
        std::printf(
            "[ delossifier ] maximum reduction %.1f: pre-echo above 5.2 kHz %+.1f dB, the attack "
            "%+.2f dB\n",
            eff, db(e_out / e_in), hit);
        EXPECT_LT(db(e_out / e_in), -4.0);
        if (eff > 1.5f) {
            EXPECT_LT(db(e_out / e_in), last - 1.0);
        }
        last = db(e_out / e_in);
        EXPECT_NEAR(hit, 0.0, 0.5);
    }
}

// The killer and the true-bass band take the module base's order setter:
// an order outside 1 .. 16 is held at the nearer end, so the geometry is
// always that of a transform the FFT set-ups hold.
TEST(RestorationOrder, TheKillerAndTheTrueBassBandHoldTheirOrderWithinTheTransforms) {
    struct Case {
        int32_t order, expected;
    };
    const Case cases[] = {{12, 12}, {1, 1},   {16, 16},       {0, 1},
                          {-3, 1},  {17, 16}, {INT32_MIN, 1}, {INT32_MAX, 16}};
    // Through each module's own type, so that a setter of its own would be
    // the one called.
    auto check = [](auto& module, const Case& c) {
        module.fft_order = -99;
        module.set_order(c.order);
        EXPECT_EQ(module.fft_order, c.expected);
        EXPECT_EQ(module.fft_size, 1 << c.expected);
        EXPECT_EQ(module.fft_mask, (1 << c.expected) - 1);
        EXPECT_EQ(module.half_size, 1 << (c.expected - 1));
        EXPECT_EQ(module.half_mask, (1 << (c.expected - 1)) - 1);
    };
    Delossifier killer;
    TrueBassBand band(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        check(killer, c);
        check(band, c);
    }
}

}  // namespace
}  // namespace vantrel
