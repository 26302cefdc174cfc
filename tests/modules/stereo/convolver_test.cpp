// The convolver: the rotator's turn as a short filter with A samples of
// latency, its level correction, and when it rebuilds.
#include "modules/stereo/convolver.h"

#include <gtest/gtest.h>

#include <complex>

#include "modules/stereo/phase_rotator.h"
#include "modules/shared/stereo_helpers.h"
#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

using namespace stereo_test;

class ConvolverTest : public StereoTest {
protected:
    void SetUp() override {
        StereoTest::SetUp();
        set_format(10, 1024, 512, 44100.0f);  // the latencies the convolver serves
        rotator_ = std::make_unique<PhaseRotator>(&settings_);
        rotator_->transforms = test_fft_specs();
        convolver_ = std::make_unique<ImpulseResponseConvolver>();
        convolver_->transforms = test_fft_specs();
    }
    // The chain's set-up order: the rotator, then the convolver that
    // measures it.
    void set_up() {
        rotator_->prepare(format_, settings_);
        convolver_->prepare(format_, settings_, *rotator_);
    }
    void run_block() { convolver_->process(block_call<ConvolverCall>()); }
    std::vector<Signal> run(const std::vector<Signal>& in) {
        return stream(in, [&] { run_block(); });
    }

    PhaseRotatorSettings settings_;
    std::unique_ptr<PhaseRotator> rotator_;
    std::unique_ptr<ImpulseResponseConvolver> convolver_;
};

TEST_F(ConvolverTest, ASingleTapAtTheLookBackIsADelayOfTheLookAhead) {
    // The filter over the chain's blocks: a response that is the impulse
    // itself (one unit tap at B) gives the input back A samples late,
    // whatever the cut, and without a trace of the block joins.
    struct Case {
        int32_t ahead, back;
    };
    const Case cases[] = {{20, 112}, {0, 0}, {100, 400}, {7, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "A " << c.ahead << ", B " << c.back);
        ImpulseResponseFir fir;
        fir.look_ahead = c.ahead;
        fir.look_back = c.back;
        fir.taps[static_cast<std::size_t>(c.back)] = 1.0f;
        const std::size_t length = 24 * 512;
        Signal x(length);
        for (std::size_t i = 0; i < length; ++i)
            x[i] = static_cast<float>(9000.0 * std::sin(0.001 * i * i / 64.0));
        const std::vector<Signal> out = stream({x, x}, [&] {
            fir.process(overlap_windows(&format_, 1024), block_.data(), 2, toggle_);
        });
        for (std::size_t i = 2048; i < length - 1024; ++i)
            ASSERT_NEAR(out[0][i], x[i - c.ahead], 0.01) << i;
        EXPECT_EQ(out[0], out[1]);
    }
}

TEST_F(ConvolverTest, TurnsLikeTheRotatorWithinTheCorrection) {
    // The default turn (700 Hz start, 1400 Hz speed, 4 rotations, 0.98
    // smoothing) cut to A = 32, B = 128. A steady tone comes out at the
    // level of the cut filter times the bin's correction (to 0.05 dB: the
    // block's window spreads the tone over the neighbouring bins, each
    // corrected by its own factor) and turned by the rotator's curve
    // plus the A samples of delay. Against the all-pass itself the level
    // stays within 1 dB (the correction is measured over the block's coarse
    // bins and leaves the finer ripple of the cut) and the phase within
    // 0.15 rad (the cut drops only the response's small ends).
    settings_.MbIAhead = 32;
    settings_.MbIBack = 128;
    // The response is measured at 4096 points: the turn of the 4096-point
    // curve (with its wobble) at the tone.
    rotator_->set_order(12);
    rotator_->update_curve();
    const std::vector<double> turns = [&] {
        std::vector<double> t(2048);
        for (int k = 0; k < 2048; ++k)
            t[k] = std::atan2(rotator_->curve_sin[k], rotator_->curve_cos[k]);
        return t;
    }();
    const std::size_t length = 40 * 512;
    for (int bin : {3, 10, 20, 40, 80, 160, 300, 450}) {
        SCOPED_TRACE(bin);
        const double hz = bin * 44100.0 / 1024.0;
        const Signal x = sine(length, hz, 8000.0);
        convolver_ = std::make_unique<ImpulseResponseConvolver>();
        convolver_->transforms = test_fft_specs();
        set_up();
        const std::vector<Signal> out = run({x, x});
        const std::size_t from = 8 * 512, count = 24 * 512;
        // The cut filter's response at the tone: tap j acts on the input
        // D - j samples old.
        std::complex<double> h = 0.0;
        for (int j = 0; j <= 160; ++j)
            h += double(convolver_->fir->taps[j]) *
                 std::polar(1.0, -kTwoPi * hz * (160 - j) / 44100.0);
        const double level = db(amplitude_at(out[0], from, count, hz) / 8000.0);
        EXPECT_NEAR(level, db(std::abs(h) * convolver_->bin_corrections[bin]), 0.05);
        EXPECT_NEAR(level, 0.0, 1.0);
        // Phase of the output against the input's.
        std::complex<double> a = 0.0, b = 0.0;
        for (std::size_t i = from; i < from + count; ++i) {
            const std::complex<double> e = std::polar(1.0, -kTwoPi * hz * i / 44100.0);
            a += double(x[i]) * e;
            b += double(out[0][i]) * e;
        }
        const double expected = -turns[4 * bin] - kTwoPi * hz * 32 / 44100.0;
        EXPECT_NEAR(std::remainder(std::arg(b / a) - expected, kTwoPi), 0.0, 0.15);
    }
    for (int i = 0; i < 512; ++i) {
        ASSERT_GE(convolver_->bin_corrections[i], 0.5f) << i;
        ASSERT_LE(convolver_->bin_corrections[i], 2.0f) << i;
    }
}

TEST_F(ConvolverTest, RebuildsOnlyWhenTheCurveOrTheCutChanges) {
    struct Case {
        const char* what;
        void (*change)(PhaseRotatorSettings&);
        bool rebuilds;
    };
    const Case cases[] = {
        {"nothing", [](PhaseRotatorSettings&) {}, false},
        {"rotations", [](PhaseRotatorSettings& s) { s.PrRot = 2.0f; }, true},
        {"look-back", [](PhaseRotatorSettings& s) { s.MbIBack = 50; }, true},
        {"look-ahead", [](PhaseRotatorSettings& s) { s.MbIAhead = 5; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings_ = PhaseRotatorSettings{};
        convolver_ = std::make_unique<ImpulseResponseConvolver>();
        convolver_->transforms = test_fft_specs();
        set_up();
        run_block();
        convolver_->bin_corrections[5] = 123.0f;  // a rebuild writes it again
        c.change(settings_);
        run_block();
        EXPECT_EQ(convolver_->bin_corrections[5], 123.0f) << "blocks alone never rebuild";
        set_up();
        run_block();
        EXPECT_EQ(convolver_->bin_corrections[5] != 123.0f, c.rebuilds);
        // The measurement claims nothing of the block's pool.
        for (int s = 0; s < kScratchSlotCount; ++s) ASSERT_FALSE(pool_->in_use(s)) << s;
    }
    // Reset forgets the build: the next set-up step rebuilds.
    convolver_->bin_corrections[5] = 123.0f;
    convolver_->reset();
    run_block();
    EXPECT_EQ(convolver_->bin_corrections[5], 123.0f);
    set_up();
    EXPECT_NE(convolver_->bin_corrections[5], 123.0f);
}

TEST_F(ConvolverTest, RunsWithTheCutItsSetUpStepMeasured) {
    // Without rotations the response is nearly the impulse (the curve at
    // 4096 points keeps only its small wobble) and the convolver a delay of
    // A samples. A look-ahead written into the record after the
    // set-up step changes no block until the next set-up step.
    const std::size_t length = 16 * 512;
    Signal x(length);
    for (std::size_t i = 0; i < length; ++i)
        x[i] = static_cast<float>(9000.0 * std::sin(0.001 * i * i / 64.0));
    auto through = [&](bool set_up_again) {
        settings_ = PhaseRotatorSettings{};
        settings_.PrRot = 0.0f;
        settings_.MbIAhead = 32;
        rotator_ = std::make_unique<PhaseRotator>(&settings_);
        rotator_->transforms = test_fft_specs();
        convolver_ = std::make_unique<ImpulseResponseConvolver>();
        convolver_->transforms = test_fft_specs();
        set_up();
        settings_.MbIAhead = 4;
        if (set_up_again) set_up();
        return run({x, x});
    };
    // The lag at which the output matches the sweep best.
    auto lag_of = [&](const std::vector<Signal>& out) {
        double best = -1e300;
        int lag = -1;
        for (int l = 0; l <= 64; ++l) {
            double c = 0.0;
            for (std::size_t i = 4 * 512; i < length - 1024; ++i) c += double(out[0][i]) * x[i - l];
            if (c > best) best = c, lag = l;
        }
        return lag;
    };
    EXPECT_EQ(lag_of(through(false)), 32) << "the record alone changes nothing";
    EXPECT_EQ(lag_of(through(true)), 4) << "the new cut after the set-up step";
}

TEST_F(ConvolverTest, CorrectionsStayInTheirBounds) {
    // However the cut falls (one tap, a long look-back, a very short
    // one), the correction keeps within [0.5, 2], bin 0 at 1 and bin 1
    // within [0.75, 1.5].
    struct Case {
        int32_t ahead, back, order;
        float rotations;
    };
    const Case cases[] = {
        {0, 0, 10, 4.0f}, {100, 400, 10, 8.0f}, {2, 2, 9, 8.0f}, {20, 112, 11, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ahead << "/" << c.back << " order " << c.order);
        settings_.MbIAhead = c.ahead;
        settings_.MbIBack = c.back;
        settings_.PrRot = c.rotations;
        set_format(c.order, 1 << c.order, 1 << (c.order - 1), 44100.0f);
        convolver_ = std::make_unique<ImpulseResponseConvolver>();
        convolver_->transforms = test_fft_specs();
        set_up();
        run_block();
        const int half = 1 << (c.order - 1);
        EXPECT_EQ(convolver_->bin_corrections[0], 1.0f);
        EXPECT_GE(convolver_->bin_corrections[1], 0.75f);
        EXPECT_LE(convolver_->bin_corrections[1], 1.5f);
        for (int i = 2; i < half; ++i) {
            ASSERT_GE(convolver_->bin_corrections[i], 0.5f) << i;
            ASSERT_LE(convolver_->bin_corrections[i], 2.0f) << i;
        }
        // The rotator is back at the block's order.
        EXPECT_EQ(rotator_->fft_order, c.order);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < (1 << c.order); ++i) ASSERT_TRUE(std::isfinite(channel(ch)[i]));
    }
}

}  // namespace
}  // namespace vantrel
