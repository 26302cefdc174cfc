#include "modules/level/ag2_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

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
        agc_ = std::make_unique<Ag2Module>();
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
        if (set_up) agc_->prepare(format_, *settings_);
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
    EXPECT_EQ(agc_->processor()->settings().target_level[0], 9600);
    EXPECT_EQ(agc_->processor()->settings().target_level[1], 9600);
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
    EXPECT_EQ(agc_->processor()->settings().target_level[0], 32767);
    EXPECT_EQ(agc_->processor()->settings().coupling, 0.25f);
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
        EXPECT_EQ(agc_->processor()->settings().target_level[0], c.target);
        EXPECT_EQ(agc_->processor()->settings().target_level[1], c.target);
    }
}

TEST_F(LowBandAgc, TheSetUpConfiguresTheSplitterAndTheProcessor) {
    // Before the first block the set-up has given the splitter the format's
    // rate and order and its 150-250 Hz transition, and the processor the
    // section's speeds and peak ratio; blocks and a reset keep them, and a
    // rewritten record reaches them only through the next set-up.
    set_format(10, 1024, 512, 48000.0f);
    settings_->AbRmPA = 1.8f;
    const auto values = [&] {
        std::vector<double> v;
        const auto add = [&v](auto... x) { (v.push_back(static_cast<double>(x)), ...); };
        const SpectralFilterModule& sp = *agc_->splitter;
        const PowerLevelProcessor& p = *agc_->processor();
        add(sp.rate, sp.fft_order, sp.band_window->upper_ramp_start, sp.band_window->upper_edge,
            p.settings().attack_speed, p.settings().decay_speed, p.settings().peak_ratio[0],
            p.settings().peak_ratio[1]);
        return v;
    };
    const auto expect = [](float attack, float decay, float ratio) {
        return std::vector<double>{48000.0, 10.0, 150.0, 250.0, attack, decay, ratio, ratio};
    };
    agc_->prepare(format_, *settings_);
    EXPECT_EQ(values(), expect(3e-4f, 3e-4f, 1.8f)) << "set up";
    for (int b = 0; b < 3; ++b) run_block(b, 20000.0, 3000.0, false);
    agc_->reset();
    EXPECT_EQ(values(), expect(3e-4f, 3e-4f, 1.8f)) << "after blocks and a reset";
    settings_->AbUp = 1e-4f;
    settings_->AbDn = 2e-4f;
    settings_->AbRmPA = 2.5f;
    run_block(3, 20000.0, 3000.0, false);
    EXPECT_EQ(values(), expect(3e-4f, 3e-4f, 1.8f)) << "the record alone";
    run_block(4, 20000.0, 3000.0);
    EXPECT_EQ(values(), expect(1e-4f, 2e-4f, 2.5f)) << "the next set-up";
}

TEST_F(LowBandAgc, PublishesItsProcessorAndRestartsTheHeadroomHoldOnRequest) {
    // Quiet bass, then loud bass: the published meters are the processor's
    // gain and statistics; the smallest headroom of the quiet blocks holds
    // until the request, after which the loud blocks' own stands.
    const auto published_headroom = [&] {
        agc_->publish_meters();
        const PowerLevelProcessor& p = *agc_->processor();
        EXPECT_EQ(agc_->level_meter.output_gain[1].get(), p.gain_state().output_gain[1]);
        EXPECT_EQ(agc_->level_meter.lowest_gain[0].get(), p.statistics().lowest_gain[0]);
        EXPECT_EQ(agc_->level_meter.min_headroom[1].get(), p.statistics().min_headroom[1]);
        return agc_->level_meter.min_headroom[1].get();
    };
    float headroom[2] = {};
    for (int restarted = 0; restarted < 2; ++restarted) {
        SCOPED_TRACE(restarted);
        agc_ = std::make_unique<Ag2Module>();
        agc_->target_scale = 8000.0f;
        for (int b = 0; b < 4; ++b) run_block(b, 300.0, 300.0);
        const float quiet = published_headroom();
        if (restarted != 0) {
            agc_->restart_meters.ask();
            published_headroom();
        }
        for (int b = 4; b < 8; ++b) run_block(b, 20000.0, 300.0);
        headroom[restarted] = published_headroom();
        if (restarted == 0) {
            EXPECT_EQ(headroom[0], quiet);
        }
    }
    EXPECT_GT(headroom[1], headroom[0]);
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
