// The composite analyser: the queue it fills (one entry per sample at the
// same rate, rate x L_a / L_b entries otherwise), the carriers of its clock,
// the lock status, and its lock onto the RDS of a generated composite.
#include "mpx/composite_analyser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "tests/engine/module_context_fixture.h"

namespace vantrel {
namespace {

std::time_t fixed_time() { return 0; }

class CompositeAnalyserTest : public WithFftSpecs {
protected:
    void SetUp() override {
        WithFftSpecs::SetUp();
        analyser = std::make_unique<CompositeAnalyser>(ctx[0]);
        target = std::make_unique<RdsEncoder>(&fixed_time);
    }
    OwnedModuleContext ctx;
    std::unique_ptr<CompositeAnalyser> analyser;
    std::unique_ptr<RdsEncoder> target;  // whose queue the analyser fills
};

TEST_F(CompositeAnalyserTest, TheFirstRequestSumsTheInitialProducts) {
    const AnalyserLengths same;
    analyser->analyse_block(nullptr, 0, 192000.0f, *target, same, false);
    EXPECT_EQ(analyser->sin_sum(), 256.0f * 1024.0f);
    EXPECT_EQ(analyser->cos_sum(), 0.0f);
    EXPECT_EQ(target->queued_locked_carriers(), 0);
    EXPECT_EQ(target->lock_status(), -1);  // nothing analysed yet
}

TEST_F(CompositeAnalyserTest, EntriesQueuedPerRequestFollowTheBlockLengths) {
    struct Case {
        int32_t block_a, block_b, samples;
        std::vector<int> queued;  // after each request of `samples`
    };
    const Case cases[] = {
        {4096, 4096, 1000, {1000, 2000}},  // the same rate: one entry per sample
        {4, 1, 256, {1024, 2048}},         // four times the rate
        {2, 3, 256, {170, 341}},           // two thirds: the remainder carried
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.block_a << "/" << c.block_b);
        analyser = std::make_unique<CompositeAnalyser>(ctx[0]);
        target = std::make_unique<RdsEncoder>(&fixed_time);
        const std::vector<float> silence(static_cast<std::size_t>(c.samples), 0.0f);
        AnalyserLengths lengths;
        lengths.store(c.block_a, c.block_b);
        for (int expected : c.queued) {
            analyser->analyse_block(silence.data(), c.samples, 192000.0f, *target, lengths, false);
            EXPECT_EQ(target->queued_locked_carriers(), expected);
        }
        // Silence: no clock tone, status 2.
        EXPECT_EQ(target->lock_status(), 2);
    }
}

// Silent input at the same rate: the queued carriers are those of the free
// clock (2,375 Hz / rate per sample), 8, 16 and 24 times over; the
// quadrature subcarrier only when asked for; no data.
TEST_F(CompositeAnalyserTest, TheQueuedCarriersRunOnTheFreeClockOfSilence) {
    for (bool quadrature : {false, true}) {
        target = std::make_unique<RdsEncoder>(&fixed_time);
        analyser = std::make_unique<CompositeAnalyser>(ctx[0]);
        const float rate = 192000.0f;
        const std::vector<float> silence(512, 0.0f);
        const AnalyserLengths same;
        analyser->analyse_block(silence.data(), 512, rate, *target, same, quadrature);
        float phase = 0.0f;
        for (int k = 0; k < 512; ++k) {
            phase += 2375.0f / rate;
            if (phase >= 1.0f) phase -= 1.0f;
            const RdsOscillators o = target->generate_bits();
            ASSERT_NEAR(o.pilot, std::sin(50.265484f * phase), 1e-4f) << k;
            ASSERT_NEAR(o.subcarrier_sin, std::sin(100.53097f * phase), 1e-4f) << k;
            ASSERT_NEAR(o.rds_carrier, std::sin(150.79645f * phase), 1e-4f) << k;
            ASSERT_EQ(o.rds_data, 0.0f);
            if (quadrature)
                ASSERT_NEAR(o.subcarrier_cos, std::cos(100.53097f * phase), 1e-4f) << k;
            else
                ASSERT_EQ(o.subcarrier_cos, 0.0f);
        }
        EXPECT_EQ(target->queued_locked_carriers(), 0);
        EXPECT_NEAR(analyser->data_level(), std::pow(0.9999, 512.0), 1e-4);
    }
}

// A composite of RDS on its carrier with the pilot: the clock finds the
// 2,375 Hz tone of the squared 57 kHz band and locks, and the status says
// a strong tone that needs no more pulling.
TEST_F(CompositeAnalyserTest, LocksOntoTheRdsOfAComposite) {
    const float rate = 192000.0f;
    RdsEncoder source(&fixed_time);
    source.set_option_word(1);
    source.set_sample_rate(rate);
    source.set_pi(0x1234, 0);
    std::vector<float> x(CompositeAnalyser::kInputCapacity);
    AnalyserLengths same;
    same.store(4096, 4096);
    for (int request = 0; request < 60; ++request) {  // 7.7 s
        for (float& v : x) {
            const RdsOscillators o = source.generate_bits();
            v = 3000.0f * o.rds_data * o.rds_carrier + 2949.0f * o.pilot;
        }
        analyser->analyse_block(x.data(), static_cast<int32_t>(x.size()), rate, *target, same,
                                false);
    }
    // Within 45 degrees of the tone's phase: the sine's correlation leads.
    EXPECT_GT(analyser->sin_sum(), 25600.0f);
    EXPECT_LE(std::fabs(analyser->cos_sum()), analyser->sin_sum());
    EXPECT_GT(std::fabs(analyser->cos_sum()), 25600.0f);
    EXPECT_EQ(target->lock_status() == 0 || target->lock_status() == 3, true)
        << target->lock_status();
}

}  // namespace
}  // namespace vantrel
