// The de-esser in both forms.
#include "modules/level/deesser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "stage_fixture.h"

namespace vantrel::level_test {
namespace {

constexpr double kRate = kStageRate;
constexpr double kSibilant = 930 * kRate / 4096;  // 10013 Hz
constexpr double kMid = 93 * kRate / 4096;        // 1001 Hz
constexpr double kLowMid = 19 * kRate / 4096;     // 205 Hz

class Deesser : public StageTest {
protected:
    void make_block(int64_t b, double sibilant, double mid, double mid_hz = kMid) {
        StageTest::make_block(b, {{kSibilant, sibilant}, {mid_hz, mid}});
    }
    // Block b of highs at `sibilant` over a 1 kHz tone through the high band
    // form, called as the driver calls it; the output stays finite and the
    // scratch pool balanced.
    void run_high(EsHighModule& m, int64_t b, double sibilant, float loudness_offset = 0.0f) {
        make_block(b, sibilant, 3000.0);
        pool_->reset();
        DeesserCall a;
        a.block = env();
        a.pairs = x_.get();
        a.loudness_offset = loudness_offset;
        m.process(a);
        EXPECT_TRUE(all_finite(x_.get(), 2 * format_.size)) << "block " << b;
        expect_pool_balanced();
    }
    CommonSettings settings_;
};

TEST_F(Deesser, HighsAboveTheLimitComeDownAndTheMidsStay) {
    // A -6 dBFS 10 kHz tone against a de-esser limit of 8000 on the
    // limiter's level scale: it comes down; 1 kHz passes within 0.01 dB.
    // Below the limit nothing changes.
    struct Case {
        const char* name;
        double sibilant;
        float loudness_offset;  // divides the limit by 1 + it
        double high_max, high_min;
    };
    const Case cases[] = {
        {"loud highs", 16384.0, 0.0f, 0.6, 0.0},
        {"quiet highs", 300.0, 0.0f, 1.001, 0.999},
        {"quiet highs under a divided limit", 3000.0, 3.0f, 0.95, 0.0},
        // An offset of -1 leaves nothing to divide by: no limit.
        {"loud highs, offset -1", 16384.0, -1.0f, 1.001, 0.99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_.LdHiDees = 8000.0f;
        EsHighModule m;
        m.prepare(settings_);
        for (int64_t b = 0; b < 10; ++b) run_high(m, b, c.sibilant, c.loudness_offset);
        EXPECT_LT(gain_at(kSibilant), c.high_max);
        EXPECT_GT(gain_at(kSibilant), c.high_min);
        EXPECT_NEAR(gain_at(kMid), 1.0, 0.001);
    }
}

TEST_F(Deesser, RunsWithTheLimitItsSetUpStepTook) {
    // Built for a limit of 8000, then the limit raised far above the highs
    // in the record: the loud highs keep coming down until the next set-up
    // step, after which they pass.
    struct Case {
        bool set_up;
        double high_max, high_min;
    };
    const Case cases[] = {{false, 0.6, 0.0}, {true, 1.001, 0.999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set_up);
        settings_.LdHiDees = 8000.0f;
        EsHighModule m;
        m.prepare(settings_);
        settings_.LdHiDees = 190000.0f;
        if (c.set_up) m.prepare(settings_);
        EXPECT_EQ(m.settings().LdHiDees, c.set_up ? 190000.0f : 8000.0f);
        for (int64_t b = 0; b < 10; ++b) run_high(m, b, 16384.0);
        EXPECT_LT(gain_at(kSibilant), c.high_max);
        EXPECT_GT(gain_at(kSibilant), c.high_min);
    }
}

TEST_F(Deesser, EachBlockGivesTheCrossoverItsGeometry) {
    // Every block sets the crossover to its own rate and order and the 4-8
    // kHz transition before it splits; the set-up step only copies the
    // settings. A block before any set-up passes unchanged; blocks of
    // another rate or order than the one before are split at their own and
    // their loud highs come down, the mids staying.
    settings_.LdHiDees = 8000.0f;
    EsHighModule m;
    const auto geometry = [&m] {
        const SpectralFilterModule& c = *m.crossover;
        return std::vector<double>{c.rate, static_cast<double>(c.fft_order),
                                   c.band_window->upper_ramp_start, c.band_window->upper_edge};
    };
    const auto unchanged = [&] { return std::equal(input_.begin(), input_.end(), x_.get()); };
    set_format(11, 2048, 1024, 48000.0f);
    const std::vector<double> built = geometry();
    run_high(m, 0, 16384.0);
    EXPECT_TRUE(unchanged()) << "before the set-up";
    m.prepare(settings_);
    EXPECT_EQ(geometry(), built) << "the set-up leaves the crossover alone";

    struct Case {
        int32_t order;
        float rate;
    };
    const Case cases[] = {{11, 48000.0f}, {11, 32000.0f}, {12, 48000.0f}, {10, 44100.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << ", " << c.rate << " Hz");
        set_format(c.order, 1 << c.order, 1 << (c.order - 1), c.rate);
        for (int64_t b = 0; b < 10; ++b) run_high(m, b, 16384.0);
        EXPECT_EQ(geometry(), (std::vector<double>{c.rate, double(c.order), 4000.0, 8000.0}));
        EXPECT_LT(gain_at(kSibilant), 0.6) << "the loud highs come down";
        EXPECT_NEAR(gain_at(kMid), 1.0, 0.001);
    }
}

TEST(DeessMix, KneeAtOneLessTheSlope) {
    struct Case {
        float r, slope, mix;
    };
    const Case cases[] = {
        {0.4f, 0.0f, 0.4f},                         // slope 0: the mix is the ratio
        {0.9f, 0.0f, 0.9f},   {0.3f, 1.0f, 0.6f},   // slope 1: min(1, 2 r)
        {0.7f, 1.0f, 1.0f},   {0.5f, 0.25f, 0.5f},  // below the knee 0.75
        {0.8f, 0.25f, 0.85f},                       // above: 0.75 + 2 x 0.05
        {1.0f, 0.25f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(deess_mix(c.r, c.slope), c.mix, 1e-6f) << c.r << " " << c.slope;
}

TEST_F(Deesser, PreEmphasisedFormFadesSibilanceTowardsTheFlatCopy) {
    // The block is in the pre-emphasised domain; where the pre-emphasised
    // measurement asks for more limiting than the de-emphasised one, the
    // sample moves towards its de-emphasised copy. Loud highs come down
    // under the limit the set-up took; a block nothing limits is unchanged,
    // and so are loud highs under a limit far above them. A limit rewritten
    // in the record after the set-up changes nothing until the next set-up.
    FftFilterModule de(0, static_cast<const FftFilterSettings*>(nullptr));
    EmphasisSetting fifty;  // the 50 us curve
    struct Case {
        const char* name;
        double sibilant, mid;
        float set_up_limit;
        float rewritten_limit;  // written into the record after the set-up
        bool set_up_again;
        double high_max, high_min;
    };
    const Case cases[] = {
        {"loud highs", 16384.0, 1000.0, 8000.0f, 8000.0f, false, 0.9, 0.0},
        {"nothing limited", 200.0, 200.0, 8000.0f, 8000.0f, false, 1.0001, 0.9999},
        {"loud highs, high limit", 16384.0, 1000.0, 190000.0f, 190000.0f, false, 1.0001, 0.9999},
        {"limit raised in the record", 16384.0, 1000.0, 8000.0f, 190000.0f, false, 0.9, 0.0},
        {"limit raised and set up", 16384.0, 1000.0, 8000.0f, 190000.0f, true, 1.0001, 0.9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_.LdHiDeSl = 0.25f;
        settings_.LdHiDees = c.set_up_limit;
        EsModule m(&settings_);
        settings_.LdHiDees = c.rewritten_limit;
        if (c.set_up_again) m.prepare(settings_);
        for (int64_t b = 0; b < 30; ++b) {
            make_block(b, c.sibilant, c.mid, kLowMid);
            pool_->reset();
            DeesserCall a;
            a.block = env();
            a.pairs = x_.get();
            a.fm_form = 1;
            a.deemphasis = &de;
            a.deemphasis_setting = &fifty;
            m.process(a);
            ASSERT_TRUE(all_finite(x_.get(), 2 * format_.size));
            expect_pool_balanced();
        }
        EXPECT_LT(gain_at(kSibilant), c.high_max);
        EXPECT_GT(gain_at(kSibilant), c.high_min);
        // At 205 Hz the 50 us de-emphasis is 0.998: the mids stay.
        EXPECT_NEAR(gain_at(kLowMid), 1.0, 0.003);
        EXPECT_LE(m.min_mix, 1.0f);
    }
}

}  // namespace
}  // namespace vantrel::level_test
