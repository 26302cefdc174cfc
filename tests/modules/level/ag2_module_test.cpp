#include "modules/level/ag2_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "level_fixture.h"

namespace vantrel::level_test {
namespace {

constexpr int kN = 4096;
constexpr double kRate = 44100.0;
constexpr double kBin = kRate / kN;

class LowBandAgc : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        settings_ = std::make_unique<PreCompressorBassSettings>();
        settings_->AbUp = 3e-4f;
        settings_->AbDn = 3e-4f;
        agc_ = std::make_unique<Ag2Module>(settings_.get());
        agc_->target_scale = 8000.0f;
        x_ = buffer(2 * kN + 8);
        band_ = buffer(2 * kN + 8);
        spec_ = buffer(2 * kN + 8);
    }
    // Set up first (unless `set_up` is false) for the settings as they
    // stand.
    void run_block(int b, double bass, double mid, bool set_up = true) {
        // Half-overlapping blocks of a bass tone (bin 6, 64.6 Hz) and a
        // 3 kHz tone (bin 279).
        if (set_up) agc_->prepare(*settings_);
        sine(x_.get(), kN, 6 * kBin, bass, bass, kRate, int64_t{b} * 2048);
        sine(x_.get(), kN, 279 * kBin, mid, mid, kRate, int64_t{b} * 2048, true);
        pool_->reset();
        agc_->process(&context_, band_.get(), format_, spec_.get(), x_.get());
        ASSERT_TRUE(all_finite(x_.get(), 2 * kN));
    }
    std::unique_ptr<PreCompressorBassSettings> settings_;
    std::unique_ptr<Ag2Module> agc_;
    AlignedArray<float> x_, band_, spec_;
};

TEST_F(LowBandAgc, ReducesLoudBassAndLeavesTheRest) {
    for (int b = 0; b < 60; ++b) run_block(b, 20000.0, 3000.0);
    const double bass = amplitude_at(x_.get(), kN, 0, 6 * kBin, kRate, int64_t{59} * 2048);
    const double mid = amplitude_at(x_.get(), kN, 0, 279 * kBin, kRate, int64_t{59} * 2048);
    EXPECT_LT(bass, 20000.0 * 0.5);
    EXPECT_NEAR(mid, 3000.0, 3.0);
    // The band target is AgTarget x AbRelMax (1.2 x 8000) for 3.3 x the band RMS.
    EXPECT_EQ(agc_->processor->target_level[0], 9600);
    EXPECT_EQ(agc_->processor->target_level[1], 9600);
}

TEST_F(LowBandAgc, QuietBassPassesUnchanged) {
    for (int b = 0; b < 4; ++b) {
        run_block(b, 300.0, 300.0);
    }
    std::vector<float> expect(2 * kN);
    sine(expect.data(), kN, 6 * kBin, 300.0, 300.0, kRate, int64_t{3} * 2048);
    sine(expect.data(), kN, 279 * kBin, 300.0, 300.0, kRate, int64_t{3} * 2048, true);
    for (int i = 0; i < 2 * kN; ++i) ASSERT_NEAR(x_[i], expect[i], 0.01f) << i;
}

TEST_F(LowBandAgc, SilenceStaysSilent) {
    for (int b = 0; b < 5; ++b) run_block(b, 0.0, 0.0);
    for (int i = 0; i < 2 * kN; ++i) ASSERT_EQ(x_[i], 0.0f);
}

TEST_F(LowBandAgc, DriverValuesBecomeProcessorSettings) {
    settings_->AbRelMax = 1.0f;
    agc_->target_scale = 32767.0f;
    agc_->ratio = 0.5f;  // below 1: blend 1.0, the gain reduction is undone entirely
    agc_->channel_separation = 0.25f;
    for (int b = 0; b < 6; ++b) run_block(b, 20000.0, 0.0);
    EXPECT_EQ(agc_->processor->target_level[0], 32767);
    EXPECT_EQ(agc_->processor->coupling, 0.25f);
    std::vector<float> expect(2 * kN);
    sine(expect.data(), kN, 6 * kBin, 20000.0, 20000.0, kRate, int64_t{5} * 2048);
    for (int i = 0; i < 2 * kN; ++i) ASSERT_NEAR(x_[i], expect[i], 0.05f) << i;
    agc_->reset();
    EXPECT_EQ(agc_->target_scale, 32768.0f);
    EXPECT_EQ(agc_->ratio, 1000.0f);
}

TEST_F(LowBandAgc, RunsWithTheSettingsItsSetUpStepTook) {
    // The target share `AbRelMax` (1.2 of the driver's 8000 at set-up)
    // lowered to 1 in the record: the processor keeps the set-up's target
    // until the next set-up step.
    struct Case {
        bool set_up;
        int32_t target;
    };
    const Case cases[] = {{false, 9600}, {true, 8000}};
    run_block(0, 20000.0, 0.0);
    settings_->AbRelMax = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set_up);
        run_block(1, 20000.0, 0.0, c.set_up);
        EXPECT_EQ(agc_->processor->target_level[0], c.target);
        EXPECT_EQ(agc_->processor->target_level[1], c.target);
    }
}

TEST(BassProtectionLevelFactor, WorkedValues) {
    struct Case {
        float clip_level, shape;
        float expected;
    };
    const Case cases[] = {
        {100.0f, 0.0f, 1.0f},      {100.0f, 100.0f, 1.7991f}, {100.0f, 25.0f, 1.1550f},
        {140.0f, 100.0f, 1.7991f}, {5.0f, 50.0f, 1.3355f},  // s = 0.7071: y = 1.1107 / sin(1.1107)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        CommonSettings s;
        s.LdBsFilt = c.clip_level;
        s.LdBsShap = c.shape;
        EXPECT_NEAR(bass_protection_level_factor(s), c.expected, 2e-4f);
    }
    for (float shape : {-10.0f, 0.0f, 1.0f, 40.0f, 99.0f, 100.0f}) {
        CommonSettings s;
        s.LdBsShap = shape;
        const float f = bass_protection_level_factor(s);
        EXPECT_GE(f, 1.0f);
        EXPECT_TRUE(std::isfinite(f));
    }
}

}  // namespace
}  // namespace vantrel::level_test
