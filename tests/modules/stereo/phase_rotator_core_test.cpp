// The phase rotator's block operation: levels stay, phases turn by the
// stored curve, the Nyquist bin is left alone.

#include "modules/stereo/phase_rotator_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/fft_specs.h"
#include "platform/random.h"
#include "tests/engine/module_context_fixture.h"

namespace vantrel {
namespace {

constexpr int32_t kStride = 4608;
constexpr double kPi = std::numbers::pi;

class PhaseRotatorCoreTest : public WithFftSpecs {
protected:
    void SetUp() override {
        WithFftSpecs::SetUp();
        rotator.set_order(12);
    }
    float* channel(int c) { return block.data() + c * kStride; }
    void set_constant_phase(double phi) {
        for (int k = 0; k < kRotatorMaxHalf; ++k) {
            rotator.curve_cos[static_cast<std::size_t>(k)] = static_cast<float>(std::cos(phi));
            rotator.curve_sin[static_cast<std::size_t>(k)] = static_cast<float>(std::sin(phi));
        }
    }
    std::vector<float> spectrum_of(const float* x) {
        std::vector<float> s(4096 + 2);
        fft_spec(12)->forward(x, s.data());
        return s;
    }
    void fill_noise(float* x, uint32_t seed) {
        Rand15 rng(seed);
        double mean = 0.0;
        for (int i = 0; i < 4096; ++i) mean += (x[i] = static_cast<float>(10000.0 * (rng.next() / 16383.5 - 1.0)));
        mean /= 4096.0;
        for (int i = 0; i < 4096; ++i) x[i] -= static_cast<float>(mean);  // no DC
    }

    OwnedModuleContext context;
    PhaseRotatorCore rotator;
    std::vector<float> block = std::vector<float>(8 * kStride, 0.0f);
    uint8_t toggle = 0;
};

TEST_F(PhaseRotatorCoreTest, ConstantPhaseTurnsASineByThatPhase) {
    // A sine of an exact bin comes out as the same sine, phi later in its cycle.
    struct Case {
        double phi;
        int bin;
    };
    const Case cases[] = {{0.5, 37}, {kPi / 2, 100}, {-1.0, 5}, {kPi, 1000}, {2.5, 2047}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phi);
        set_constant_phase(c.phi);
        const double w = 2.0 * kPi * c.bin / 4096.0;
        for (int i = 0; i < 4096; ++i) {
            channel(0)[i] = static_cast<float>(8000.0 * std::sin(w * i + 0.2));
            channel(1)[i] = static_cast<float>(3000.0 * std::cos(w * i));
        }
        rotator.process_channels(context[0], block.data(), 2, toggle);
        // Round-off of two single-precision transforms of 4096 points:
        // about 1e-6 x log2(N) of the amplitude; 1e-4 is ample.
        for (int i = 0; i < 4096; ++i) {
            ASSERT_NEAR(channel(0)[i], 8000.0 * std::sin(w * i + 0.2 - c.phi), 0.8) << i;
            ASSERT_NEAR(channel(1)[i], 3000.0 * std::cos(w * i - c.phi), 0.3) << i;
        }
    }
}

TEST_F(PhaseRotatorCoreTest, KeepsTheMagnitudeSpectrumOfNoise) {
    // A different phase per bin: magnitudes stay, phases turn by -phi(k).
    for (int k = 0; k < kRotatorMaxHalf; ++k) {
        const double phi = 0.003 * k * k / 64.0 + 0.7;
        rotator.curve_cos[static_cast<std::size_t>(k)] = static_cast<float>(std::cos(phi));
        rotator.curve_sin[static_cast<std::size_t>(k)] = static_cast<float>(std::sin(phi));
    }
    fill_noise(channel(0), 5);
    const std::vector<float> before = spectrum_of(channel(0));
    rotator.process_channels(context[0], block.data(), 1, toggle);
    const std::vector<float> after = spectrum_of(channel(0));
    for (int k = 1; k < 2048; ++k) {
        const std::complex<double> a(before[2 * k], before[2 * k + 1]);
        const std::complex<double> b(after[2 * k], after[2 * k + 1]);
        ASSERT_NEAR(std::abs(b), std::abs(a), 1e-4 * std::abs(a) + 2.0) << k;
        const double phi = 0.003 * k * k / 64.0 + 0.7;
        const std::complex<double> expected = a * std::polar(1.0, -phi);
        ASSERT_NEAR(std::abs(b - expected), 0.0, 1e-4 * std::abs(a) + 2.0) << k;
    }
}

TEST_F(PhaseRotatorCoreTest, LinearPhaseCurveIsACircularDelay) {
    // phi(k) = 2 pi k D / N turns the block into itself delayed by D samples,
    // wrapped around the block.
    const int d = 10;
    for (int k = 0; k < kRotatorMaxHalf; ++k) {
        const double phi = 2.0 * kPi * k * d / 4096.0;
        rotator.curve_cos[static_cast<std::size_t>(k)] = static_cast<float>(std::cos(phi));
        rotator.curve_sin[static_cast<std::size_t>(k)] = static_cast<float>(std::sin(phi));
    }
    fill_noise(channel(3), 9);
    const std::vector<float> in(channel(3), channel(3) + 4096);
    rotator.process_channels(context[0], block.data(), 4, toggle);
    for (int i = 0; i < 4096; ++i) ASSERT_NEAR(channel(3)[i], in[static_cast<std::size_t>((i - d + 4096) % 4096)], 0.05) << i;
}

TEST_F(PhaseRotatorCoreTest, NoRotationAndTheNyquistBinPassUnchanged) {
    // The identity curve returns the block; a quarter-turn leaves the
    // Nyquist component (alternating samples) exactly as it was.
    fill_noise(channel(0), 2);
    const std::vector<float> in(channel(0), channel(0) + 4096);
    channel(0)[4096] = 77.0f;  // spare room after the block is given back
    rotator.process_channels(context[0], block.data(), 1, toggle);
    for (int i = 0; i < 4096; ++i) ASSERT_NEAR(channel(0)[i], in[static_cast<std::size_t>(i)], 0.02) << i;
    EXPECT_EQ(channel(0)[4096], 77.0f);

    set_constant_phase(kPi / 2);
    for (int i = 0; i < 4096; ++i) channel(0)[i] = static_cast<float>((i % 2 == 0 ? 500.0 : -500.0) + 2000.0 * std::sin(2 * kPi * 50 * i / 4096.0));
    const std::vector<float> before = spectrum_of(channel(0));
    rotator.process_channels(context[0], block.data(), 1, toggle);
    const std::vector<float> after = spectrum_of(channel(0));
    EXPECT_NEAR(after[4096], before[4096], 1e-3 * std::fabs(before[4096]));
    EXPECT_NEAR(after[4097], 0.0f, 1e-6f);
}

TEST_F(PhaseRotatorCoreTest, SilenceStaysSilentAndTheToggleAlternates) {
    set_constant_phase(1.0);
    toggle = 0;
    rotator.process_channels(context[0], block.data(), 8, toggle);
    EXPECT_EQ(toggle, 1);
    rotator.process_channels(context[0], block.data(), 8, toggle);
    EXPECT_EQ(toggle, 0);
    for (float v : block) ASSERT_EQ(v, 0.0f);
}

TEST_F(PhaseRotatorCoreTest, OrderIsHeldToTheCurveTables) {
    rotator.set_order(14);
    EXPECT_EQ(rotator.fft_order, 12);
    EXPECT_EQ(rotator.half_size, 2048);
    rotator.set_order(9);
    EXPECT_EQ(rotator.fft_size, 512);
    // A 512-sample block: a constant phase still turns a sine of bin 20.
    set_constant_phase(kPi / 3);
    for (int i = 0; i < 512; ++i) channel(0)[i] = static_cast<float>(1000.0 * std::cos(2 * kPi * 20 * i / 512.0));
    rotator.process_channels(context[0], block.data(), 1, toggle);
    for (int i = 0; i < 512; ++i) ASSERT_NEAR(channel(0)[i], 1000.0 * std::cos(2 * kPi * 20 * i / 512.0 - kPi / 3), 0.05) << i;
}

}  // namespace
}  // namespace vantrel
