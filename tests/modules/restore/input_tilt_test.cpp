#include "modules/restore/input_tilt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "tests/support/fft_tables.h"
#include "platform/memory.h"
#include "tests/modules/restore/declip_fixture.h"

namespace vantrel {
namespace {

constexpr double kPi = 3.14159265358979323846;

class InputTilt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_fft_specs(); }

    // The spectrum of a hard-clipped sine of whole periods in 2^order
    // samples, every bin turned by e^(i a pi).
    std::vector<float> clipped_sine_spectrum(int32_t order, float tilt, double peak = 26000.0,
                                             double clip = 16384.0) {
        const int32_t n = 1 << order;
        std::vector<float> x(static_cast<std::size_t>(n)), s(static_cast<std::size_t>(n) + 2);
        for (int32_t i = 0; i < n; ++i)
            x[static_cast<std::size_t>(i)] = static_cast<float>(
                std::clamp(peak * std::sin(2.0 * kPi * 8.0 * i / n), -clip, clip));
        test_fft_specs()->spec(order)->forward(x.data(), s.data());
        const double co = std::cos(tilt * kPi), si = std::sin(tilt * kPi);
        for (int32_t k = 1; k < n / 2; ++k) {
            const double re = s[2 * k], im = s[2 * k + 1];
            s[2 * k] = static_cast<float>(re * co - im * si);
            s[2 * k + 1] = static_cast<float>(im * co + re * si);
        }
        return s;
    }
    std::vector<float> scratch = std::vector<float>(4098);
};

TEST_F(InputTilt, FindsTheRotationOfAClippedSineAndTakesTheFirstMeasurementAsItIs) {
    for (float tilt : {0.1f, -0.17f, 0.0f}) {
        SCOPED_TRACE(tilt);
        InputTiltEstimator e;
        InputTiltSettings s;
        const auto spec = clipped_sine_spectrum(12, tilt);
        const InputTiltResult r = e.update(test_fft_specs(), spec.data(), 12, scratch.data(), s);
        EXPECT_NEAR(r.angle, tilt, 0.005f);
        EXPECT_TRUE(r.marking_allowed);
        EXPECT_FALSE(e.first());
        // 1 + 2 x 7 halvings (720 x 0.25 = 180) + 2 checks.
        EXPECT_EQ(e.table_size(), 17);
        for (int32_t i = 1; i < e.table_size(); ++i)
            EXPECT_LE(e.table()[i - 1].angle, e.table()[i].angle);
        // The rotated-back block is flat-topped again at the clip level.
        const RotatedExtremes x =
            rotated_extremes(test_fft_specs(), spec.data(), 12, scratch.data(), r.angle);
        EXPECT_NEAR(x.largest, 16384.0f, 300.0f);
    }
}

TEST_F(InputTilt, LaterMeasurementsMoveByAtMostTheAdjustmentPerBlock) {
    InputTiltEstimator e;
    InputTiltSettings s;
    s.max_move = 0.01f;
    e.update(test_fft_specs(), clipped_sine_spectrum(12, 0.0f).data(), 12, scratch.data(), s);
    EXPECT_NEAR(e.estimate(), 0.0f, 0.005f);
    const float before = e.estimate();
    e.update(test_fft_specs(), clipped_sine_spectrum(12, 0.2f).data(), 12, scratch.data(), s);
    EXPECT_GT(e.estimate(), before);
    EXPECT_LE(e.estimate() - before, 0.01f + 1e-6f);
}

struct DriftCase {
    int32_t order;
    float expected;  // after one block from 0 towards the default 0.2 with adjustment 1
};

TEST_F(InputTilt, EqualSearchEndsGiveNoMeasurementAndTheAngleDriftsByBlockSize) {
    // w = (N - 1024) / 409600 per unit of adjustment: positive above 1024
    // samples, 0 at 1024, negative (away from the default) below.
    const DriftCase cases[] = {{12, 0.0075f * 0.2f}, {10, 0.0f}, {9, -0.00125f * 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        InputTiltEstimator e;
        InputTiltSettings s;
        s.minimum = s.maximum = 0.1f;
        s.default_angle = 0.2f;
        s.max_move = 1.0f;
        const auto spec = clipped_sine_spectrum(c.order, 0.1f);
        const InputTiltResult r =
            e.update(test_fft_specs(), spec.data(), c.order, scratch.data(), s);
        EXPECT_EQ(e.table_size(), 3);  // no halving: the middle and the two checks
        EXPECT_TRUE(e.first());        // no valid measurement
        EXPECT_NEAR(r.angle, c.expected, 1e-7f);
        EXPECT_TRUE(r.marking_allowed);
    }
}

TEST_F(InputTilt, QuietBlocksAndTheSwitchOff) {
    InputTiltEstimator e;
    InputTiltSettings s;
    // Never reaching "Not clipped if below" after any rotation: no measurement.
    const auto quiet = clipped_sine_spectrum(12, 0.1f, 1500.0, 1000.0);
    e.update(test_fft_specs(), quiet.data(), 12, scratch.data(), s);
    EXPECT_TRUE(e.first());
    EXPECT_NEAR(e.estimate(), 0.0f, 1e-7f);
    // Detection off: the default angle, and marking allowed.
    s.measure = 0;
    s.default_angle = -0.3f;
    const InputTiltResult r = e.update(test_fft_specs(), quiet.data(), 12, scratch.data(), s);
    EXPECT_EQ(r.angle, -0.3f);
    EXPECT_EQ(e.estimate(), -0.3f);
    EXPECT_TRUE(r.marking_allowed);
    EXPECT_EQ(e.table_size(), 0);
}

TEST_F(InputTilt, RunsOfBlocksWithoutMeasurementStayFinite) {
    // At 256 samples the drift leads away from the default; the angle stays
    // within the settings' range however long it runs.
    InputTiltEstimator e;
    InputTiltSettings s;
    s.minimum = s.maximum = 0.0f;
    s.default_angle = -0.5f;
    s.max_move = 1.0f;
    const auto spec = clipped_sine_spectrum(8, 0.0f);
    for (int i = 0; i < 20000; ++i) e.update(test_fft_specs(), spec.data(), 8, scratch.data(), s);
    EXPECT_TRUE(std::isfinite(e.estimate()));
    EXPECT_LE(std::fabs(e.estimate()), 0.5f);
}

// The search with a second buffer (the rotated spectrum transformed from
// there) keeps every float of the search in one buffer: the same table,
// angle and sharpness at every size, on and off FFTW's alignment.
TEST_F(InputTilt, ASecondBufferGivesTheSameSearchToTheLastBit) {
    struct Case {
        int32_t order;
        float tilt;
        double peak;
        double clip;
    };
    const Case cases[] = {
        {8, 0.1f, 26000.0, 16384.0},  {9, -0.17f, 26000.0, 16384.0}, {10, 0.05f, 30000.0, 9000.0},
        {11, 0.0f, 20000.0, 19000.0}, {12, 0.2f, 26000.0, 16384.0},  {12, -0.1f, 1500.0, 1000.0},
    };
    constexpr int32_t kStride = 4224;  // 4098 floats and more, a multiple of 64 bytes
    auto plain_store = make_aligned_array<float>(kStride);
    auto work_store = make_aligned_array<float>(2 * kStride);
    for (const Case& c : cases) {
        for (int32_t offset : {0, 1}) {  // 1: a work buffer off FFTW's alignment
            SCOPED_TRACE(::testing::Message()
                         << "order " << c.order << " tilt " << c.tilt << " offset " << offset);
            const auto spec = clipped_sine_spectrum(c.order, c.tilt, c.peak, c.clip);
            InputTiltSettings s;
            InputTiltEstimator plain, second;
            float* out = work_store.get();
            float* work = work_store.get() + kStride + offset;
            const auto a =
                plain.measure(test_fft_specs(), spec.data(), c.order, plain_store.get(), s);
            const auto b = second.measure(test_fft_specs(), spec.data(), c.order, out, s, work);
            EXPECT_EQ(a.valid, b.valid);
            EXPECT_EQ(a.marking_allowed, b.marking_allowed);
            EXPECT_EQ(0, std::memcmp(&a.best, &b.best, sizeof a.best));
            EXPECT_EQ(0, std::memcmp(&a.sharpness, &b.sharpness, sizeof a.sharpness));
            ASSERT_EQ(plain.table_size(), second.table_size());
            ASSERT_GT(plain.table_size(), 0);
            EXPECT_EQ(0, std::memcmp(plain.table(), second.table(),
                                     sizeof(InputTiltEstimator::Entry) *
                                         static_cast<std::size_t>(plain.table_size())));
            // The rotated block itself, sample for sample.
            const int32_t n = 1 << c.order;
            const RotatedExtremes x =
                rotated_extremes(test_fft_specs(), spec.data(), c.order, plain_store.get(), 0.13f);
            const RotatedExtremes y =
                rotated_extremes(test_fft_specs(), spec.data(), c.order, out, 0.13f, work);
            EXPECT_EQ(x.largest, y.largest);
            EXPECT_EQ(x.smallest, y.smallest);
            EXPECT_EQ(0, std::memcmp(plain_store.get(), out,
                                     sizeof(float) * static_cast<std::size_t>(n)));
        }
    }
}

}  // namespace
}  // namespace vantrel
