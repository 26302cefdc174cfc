/*
 * Feeds the meter samples one at a time and checks the level and fill it reads back. Samples count
 * in blocks of 1024, and a reading is the root mean square of the blocks held, up to 60 seconds of
 * them, times 1.70362e-4. The helper sets the rate before the first sample because the window
 * length follows from it.
 */
#include "output/output_rms_meter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

namespace vantrel {
namespace {

std::unique_ptr<OutputRmsMeter> meter_at(float rate) {
    auto m = std::make_unique<OutputRmsMeter>();
    m->rate = rate;
    return m;
}

TEST(OutputRmsMeter, WindowLengthIsSixtySecondsOfBlocks) {
    struct Case {
        float rate;
        int32_t length;
    };
    // 48000 * 60 / 1024 is 2812.5 and gives 2813, so the half block goes up; a rate of -1 gives no
    // window.
    for (const Case c :
         {Case{48000.0f, 2813}, Case{192000.0f, 11250}, Case{44100.0f, 2584}, Case{-1.0f, 0}}) {
        SCOPED_TRACE(c.rate);
        auto m = meter_at(c.rate);
        for (int i = 0; i < 1024; ++i) m->push_sample(100.0f);
        EXPECT_EQ(m->length.load(), c.length);
    }
}

TEST(OutputRmsMeter, FullScaleReadsAfterTheFirstBlockEntersAsZero) {
    auto m = meter_at(48000.0f);
    float fill = -1.0f;
    EXPECT_EQ(m->read_rms(fill), 0.0f);  // nothing complete yet
    EXPECT_EQ(fill, 0.0f);
    const double full = 32767.0 * 1.70362e-4;
    for (int k = 1; k <= 5; ++k) {
        for (int i = 0; i < 1024; ++i) m->push_sample(k == 3 ? 40000.0f : 32767.0f);  // clamped
        const float r = m->read_rms(fill);
        // The first block counts in the divisor but adds no energy: one block reads 0, two read
        // 0.707 of full scale.
        EXPECT_NEAR(r, std::sqrt((k - 1.0) / k) * full, 1e-4 * full) << k;
        EXPECT_FLOAT_EQ(fill, k / 2813.0f);
    }
    const float two_blocks = [&] {
        auto n = meter_at(48000.0f);
        for (int i = 0; i < 2048; ++i) n->push_sample(32767.0f);
        float f = 0.0f;
        return n->read_rms(f);
    }();
    EXPECT_NEAR(two_blocks, 3.947f, 0.001f);
}

TEST(OutputRmsMeter, TheReferenceSineReadsOne) {
    auto m = meter_at(48000.0f);
    const double peak = 32768.0 * 19.0 / 75.0;  // the reference sine the meter reads as 1.0
    // 2812 whole blocks complete and half of one stays pending, so the fill ends at 2812 / 2813,
    // within the tolerance.
    const int samples = 48000 * 60;
    for (int i = 0; i < samples; ++i)
        m->push_sample(
            static_cast<float>(peak * std::sin(2.0 * 3.14159265358979 * 997.0 * i / 48000.0)));
    float fill = 0.0f;
    EXPECT_NEAR(m->read_rms(fill), 1.0f, 0.001f);
    EXPECT_NEAR(fill, 1.0f, 0.001f);
}

TEST(OutputRmsMeter, UnknownRateKeepsOnlyTheLatestBlockAndAResetEmpties) {
    auto m = meter_at(-1.0f);
    for (int i = 0; i < 4096; ++i) m->push_sample(1000.0f);
    float fill = -1.0f;
    m->read_rms(fill);
    EXPECT_EQ(fill, 0.0f);
    EXPECT_EQ(m->filled.load(), 0);
    // Four blocks went in, but the sum holds the energy of one.
    EXPECT_EQ(m->total.load(), int64_t{1000} * 1000 * 1024);
    m->reset();
    EXPECT_EQ(m->read_rms(fill), 0.0f);
    // Releasing first leaves this delete as the only one.
    ChainModule* as_module = m.release();
    delete as_module;  // the deleting destructor through the base
}

// A reader on another thread sees whole readings: never more than the level
// fed, never a fill above 1.
TEST(OutputRmsMeter, ReadersOnAnotherThreadSeeConsistentReadings) {
    // The window is about 117 blocks, so the 2000 blocks pushed go round it some 17 times.
    auto m = meter_at(2000.0f);  // a short window: many wraps
    std::atomic<bool> done{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        while (!done.load()) {
            float fill = 0.0f;
            const float r = m->read_rms(fill);
            // The factor 1.0001 leaves room for float rounding.
            if (r > 1000.0f * 1.70362e-4f * 1.0001f || fill > 1.0f || fill < 0.0f) bad.fetch_add(1);
        }
    });
    for (int i = 0; i < 1024 * 2000; ++i) m->push_sample(1000.0f);
    done.store(true);
    reader.join();
    EXPECT_EQ(bad.load(), 0);
}

}  // namespace
}  // namespace vantrel
