// The BS.412 stages and the multiplex power measurement that feeds them.
#include "modules/level/bs412.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "stage_fixture.h"

namespace vantrel::level_test {
namespace {

constexpr double kRate = kStageRate;
constexpr float kReference = 5869.854f;  // L at a target of 0 dB

// ------------------------------------------------------------- measurement

// The energy the measurement publishes for one block of `frames` (left,
// right) frames.
double measured_energy(Bs412Module& m, int64_t sequence,
                       const std::vector<std::pair<float, float>>& frames, bool mono = false) {
    double before = 0.0;
    int64_t total = 0;
    if (!m.read_feed(sequence - 1, before, total)) before = 0.0;
    m.begin_power_block(sequence, 44100.0f);
    for (const auto& [l, r] : frames) {
        if (mono)
            m.push_power_sample(l);
        else
            m.push_stereo_power(l, r);
    }
    m.end_power_block(sequence);
    double after = 0.0;
    EXPECT_TRUE(m.read_feed(sequence, after, total));
    return after - before;
}

TEST(MultiplexPower, SumCountsFullyAndDifferenceAtHalfPower) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float left, right;
        bool mono;
        double power;
    };
    const Case cases[] = {
        {"left = right", 1000.0f, 1000.0f, false, 1e6},
        {"left = -right", 1000.0f, -1000.0f, false, 5e5},
        {"one side", 2000.0f, 0.0f, false, 1e6 + 5e5},
        {"far outside the 16-bit range", 5e8f, 0.0f, false, 0.0},
        {"not a number", nan, 1000.0f, false, 250000.0 + 125000.0},
        {"held at the 16-bit range", 40000.0f, 40000.0f, false, 32767.0 * 32767.0},
        {"mono", 1000.0f, 0.0f, true, 1e6},
        {"mono, held", 40000.0f, 0.0f, true, 32767.0 * 32767.0},
        {"mono, held below", -40000.0f, 0.0f, true, 32768.0 * 32768.0},
        {"mono, far outside", -5e8f, 0.0f, true, 0.0},
    };
    Bs412Settings settings;
    Bs412Module m(&settings);
    int64_t sequence = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double e = measured_energy(m, sequence++, {{c.left, c.right}}, c.mono);
        EXPECT_NEAR(e, c.power, c.power * 1e-6);
    }
}

TEST(MultiplexPower, SixtySecondHistoryOf256SampleEnergies) {
    struct Case {
        float rate;
        int32_t entries;  // 256-sample energies in 60 s, rounded
    };
    const Case cases[] = {{44100.0f, 10336}, {48000.0f, 11250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        Bs412Settings settings;
        Bs412Module m(&settings);
        double energy = 0.0;
        int64_t total = 0;
        // The 255th sample completes nothing; the 256th the first entry.
        m.begin_power_block(0, c.rate);
        for (int i = 0; i < 255; ++i) m.push_stereo_power(100.0f, 100.0f);
        m.end_power_block(0);
        ASSERT_TRUE(m.read_feed(0, energy, total));
        EXPECT_EQ(total, 0);
        m.begin_power_block(1, c.rate);
        m.push_stereo_power(100.0f, 100.0f);
        m.end_power_block(1);
        ASSERT_TRUE(m.read_feed(1, energy, total));
        EXPECT_EQ(total, 256 * 10000);
        // Fill the window with 10000-power entries, then one of power 1e6:
        // the oldest drops out exactly when the window is full.
        m.begin_power_block(2, c.rate);
        for (int64_t i = 0; i < 256 * int64_t{c.entries - 1}; ++i)
            m.push_stereo_power(100.0f, 100.0f);
        m.end_power_block(2);
        ASSERT_TRUE(m.read_feed(2, energy, total));
        EXPECT_EQ(total, int64_t{c.entries} * 256 * 10000);
        m.begin_power_block(3, c.rate);
        for (int i = 0; i < 256; ++i) m.push_stereo_power(1000.0f, 1000.0f);
        m.end_power_block(3);
        ASSERT_TRUE(m.read_feed(3, energy, total));
        EXPECT_EQ(total, int64_t{c.entries - 1} * 256 * 10000 + 256 * int64_t{1000000});
        // A new rate starts an empty history at the next 256 samples.
        const float other = c.rate == 44100.0f ? 48000.0f : 44100.0f;
        m.begin_power_block(4, other);
        for (int i = 0; i < 256; ++i) m.push_stereo_power(10.0f, 10.0f);
        m.end_power_block(4);
        ASSERT_TRUE(m.read_feed(4, energy, total));
        EXPECT_EQ(total, 256 * 100);
    }
}

TEST(MultiplexPower, StageTwoResetEmptiesTheHistoryFromItsBlockOn) {
    Bs412Settings settings;
    Bs412Module m(&settings);
    double energy = 0.0;
    int64_t total = 0;
    for (int64_t b = 0; b < 3; ++b) {
        m.begin_power_block(b, 44100.0f);
        for (int i = 0; i < 512; ++i) m.push_stereo_power(100.0f, 100.0f);
        m.end_power_block(b);
    }
    m.reset_history(5);  // block 5 (not yet measured) starts a new history
    m.begin_power_block(3, 44100.0f);
    for (int i = 0; i < 256; ++i) m.push_stereo_power(100.0f, 100.0f);
    m.end_power_block(3);
    ASSERT_TRUE(m.read_feed(3, energy, total));
    EXPECT_EQ(total, 7 * 256 * 10000);
    m.begin_power_block(5, 44100.0f);
    for (int i = 0; i < 256; ++i) m.push_stereo_power(100.0f, 100.0f);
    m.end_power_block(5);
    ASSERT_TRUE(m.read_feed(5, energy, total));
    EXPECT_EQ(total, 256 * 10000);
    // Blocks not measured, or whose entry has been reused, read nothing.
    EXPECT_FALSE(m.read_feed(4, energy, total));
    m.begin_power_block(5 + Bs412Module::kFeedSlots, 44100.0f);
    m.end_power_block(5 + Bs412Module::kFeedSlots);
    EXPECT_FALSE(m.read_feed(5, energy, total));
    EXPECT_TRUE(m.read_feed(5 + Bs412Module::kFeedSlots, energy, total));
    EXPECT_FALSE(m.read_feed(-1, energy, total));
}

// ------------------------------------------------------------------ stages

class Bs412Stage : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        module_ = std::make_unique<Bs412Module>(&settings_);
        levels_.reference = kReference;
        levels_.final_level = kReference * 1.37f;
        levels_.base_level = kReference;
        levels_.deesser_ratio = 1.0f;
        levels_.debasser_ratio = 1.0f;
        levels_.output_rate = static_cast<float>(kRate);
    }
    // Stage 1 on the block, set up first (unless `set_up` is false) for the
    // settings and speeds as they stand.
    void first(bool preemphasis = false, int64_t sequence = 0, bool set_up = true) {
        pool_->reset();
        Bs412FirstCall a;
        a.block = env();
        a.pairs = x_.get();
        a.sequence = sequence;
        a.preemphasis = preemphasis ? 1 : 0;
        a.levels = levels_;
        if (set_up) module_->prepare(format_, settings_, speeds_);
        module_->process_stage1(a);
        ASSERT_TRUE(all_finite(x_.get(), 2 * format_.size));
    }
    void second(int64_t sequence) {
        pool_->reset();
        Bs412SecondCall a;
        a.block = env();
        a.pairs = x_.get();
        a.levels = levels_;
        a.sequence = sequence;
        module_->prepare(settings_, speeds_);
        module_->process_stage2(a);
        ASSERT_TRUE(all_finite(x_.get(), 2 * format_.size));
    }
    Bs412Settings settings_;
    SinglebandCompressorSettings speeds_;
    Bs412Levels levels_;
    std::unique_ptr<Bs412Module> module_;
};

constexpr double kMid = 46 * kRate / 2048;

TEST_F(Bs412Stage, QuietProgrammePassesStageOneAtTheInputAmplification) {
    // The block is doubled (twice B412Amp) and the multiplex-limited
    // processors apply at most 0.5: a quiet programme comes through at
    // B412Amp.
    struct Case {
        float amplification;
        double gain;
    };
    const Case cases[] = {{1.0f, 1.0}, {0.5f, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amplification);
        SetUp();
        settings_.B412Amp = c.amplification;
        for (int64_t b = 0; b < 12; ++b) {
            make_block(b, {{kMid, 300.0}}, 0.5);
            first();
        }
        EXPECT_NEAR(gain_at(kMid), c.gain, 0.001 * c.gain);
        EXPECT_EQ(module_->status[0], 1);
    }
}

TEST_F(Bs412Stage, RunsWithTheSettingsItsSetUpStepTook) {
    // The input amplification halved in the record after the set-up: the
    // quiet programme keeps coming through at 0.5 until the next set-up
    // step, then at 0.25.
    settings_.B412Amp = 0.5f;
    module_->prepare(format_, settings_, speeds_);
    settings_.B412Amp = 0.25f;
    struct Case {
        bool set_up;
        double gain;
    };
    const Case cases[] = {{false, 0.5}, {true, 0.25}};
    int64_t b = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set_up);
        for (int i = 0; i < 12; ++i, ++b) {
            make_block(b, {{kMid, 300.0}}, 0.5);
            first(false, 0, c.set_up);
        }
        EXPECT_NEAR(gain_at(kMid), c.gain, 0.001 * c.gain);
        EXPECT_EQ(module_->settings().B412Amp, static_cast<float>(c.gain));
    }
}

TEST_F(Bs412Stage, SetUpGivesTheLimitersTheirSpeedsAndModesBeforeAnyBlock) {
    // The speeds, peak ratios and modes come from the set-up alone: read
    // before the first block they are already the ones the stage runs with.
    // The final limiter's release never goes below 0; the de-basser's and
    // the de-esser's limiters run at the cubed speeds (1 - (1 - v)^3) of
    // the final limiter's and the preview's.
    speeds_.B412Up = 0.001f;
    speeds_.B412RPA = 1.2f;
    settings_.rise_limit = 1;
    const auto cubed = [](float v) { return 1.0f - (1.0f - v) * (1.0f - v) * (1.0f - v); };
    for (const float down : {0.0003f, -0.002f}) {
        SCOPED_TRACE(down);
        speeds_.B412Down = down;
        Bs412Module m(nullptr);
        m.prepare(settings_, speeds_);
        const float final_down = std::max(0.0f, down);
        struct Expected {
            const PowerLevelProcessor* p;
            float attack, decay;
            float right_peak_ratio;  // the de-esser's keep the reset value, 2
        };
        const Expected expected[] = {
            {&m.limiter_final(), 0.001f, final_down, 1.2f},
            {&m.limiter_preview(), 0.001f, down, 1.2f},
            {&m.limiter_debass_normal(), cubed(0.001f), cubed(final_down), 1.2f},
            {&m.limiter_debass_weighted(), cubed(0.001f), cubed(final_down), 1.2f},
            {&m.limiter_deess_normal(), cubed(0.001f), cubed(down), 2.0f},
            {&m.limiter_deess_preemp(), cubed(0.001f), cubed(down), 2.0f},
        };
        for (const Expected& e : expected) {
            SCOPED_TRACE(&e - expected);
            EXPECT_FLOAT_EQ(e.p->settings().attack_speed, e.attack);
            EXPECT_FLOAT_EQ(e.p->settings().decay_speed, e.decay);
            EXPECT_EQ(e.p->settings().peak_ratio[0], 1.2f);
            EXPECT_EQ(e.p->settings().peak_ratio[1], e.right_peak_ratio);
            EXPECT_EQ(e.p->settings().mpx_limited, 1);
        }
        EXPECT_EQ(m.limiter_final().settings().rise_limit, 1);
        EXPECT_EQ(m.limiter_preview().settings().rise_limit, 0);
    }
}

TEST_F(Bs412Stage, SetUpGivesStageOneItsGeometryAndBlocksOnlyRun) {
    // Stage 1, its bass splitter (with its 0-300 Hz window) and its
    // loudness weighting take the rate and FFT order of the set-up's format
    // before any block. A block of another rate runs on them unchanged, one
    // of another order passes unchanged (as does one before any set-up), and
    // the next set-up takes the new geometry.
    settings_.B412CoBs = 1;  // the compatibility weighting: the splitter runs
    settings_.B412Amp = 0.5f;  // a block that runs comes out at half its level
    module_ = std::make_unique<Bs412Module>(&settings_, &speeds_);
    const Bs412Module& m = *module_;
    const auto geometry = [&m] {
        const SpectralFilterModule& split = m.bass_splitter();
        const FftFilterModule& weighting = m.weighting_filter();
        return std::vector<double>{m.rate,
                                   static_cast<double>(m.fft_order),
                                   split.rate,
                                   static_cast<double>(split.fft_order),
                                   split.band_window->upper_ramp_start,
                                   split.band_window->upper_edge,
                                   weighting.rate,
                                   static_cast<double>(weighting.fft_order)};
    };
    const auto unchanged = [&] { return std::equal(input_.begin(), input_.end(), x_.get()); };
    const std::vector<double> at_48k{48000.0, 11.0, 48000.0, 11.0, 0.0, 300.0, 48000.0, 11.0};
    const std::vector<double> at_44k{44100.0, 12.0, 44100.0, 12.0, 0.0, 300.0, 44100.0, 12.0};

    set_format(11, 2048, 1024, 48000.0f);
    make_block(0, {{kMid, 300.0}}, 0.5);
    first(false, 0, false);
    EXPECT_TRUE(unchanged()) << "before any set-up";

    module_->prepare(format_, settings_, speeds_);
    EXPECT_EQ(geometry(), at_48k) << "set up, before any block";

    set_format(11, 2048, 1024, 44100.0f);
    make_block(1, {{kMid, 300.0}}, 0.5);
    first(false, 1, false);
    EXPECT_FALSE(unchanged()) << "a block of another rate runs";
    EXPECT_EQ(geometry(), at_48k) << "and leaves the set-up's geometry";

    set_format(12, 4096, 2048, 44100.0f);
    make_block(2, {{kMid, 300.0}}, 0.5);
    first(false, 2, false);
    EXPECT_TRUE(unchanged()) << "a block of another order";
    EXPECT_EQ(geometry(), at_48k);

    first(false, 3, true);
    EXPECT_EQ(geometry(), at_44k) << "the next set-up";
    EXPECT_FALSE(unchanged());
    expect_pool_balanced();
}

TEST_F(Bs412Stage, TheLogsAreMadeByTheSetUpNeverByABlock) {
    // The 24-hour logs exist from prepare_logs() on, every entry unwritten
    // (-1); blocks write into that storage without moving it, a second
    // prepare_logs() keeps it, and stage 1 without it runs without logs.
    for (const bool logs : {false, true}) {
        SCOPED_TRACE(logs);
        SetUp();
        module_->prepare(format_, settings_, speeds_);
        if (logs) {
            ASSERT_TRUE(module_->prepare_logs());
            ASSERT_NE(module_->day_log_data(), nullptr);
            ASSERT_NE(module_->peak_log_data(), nullptr);
            const float* h = module_->day_log_data();
            const std::size_t entries = static_cast<std::size_t>(Bs412Module::kLogs - 1) *
                                        Bs412Module::kLogEntries;
            EXPECT_TRUE(std::all_of(h, h + entries, [](float v) { return v == -1.0f; }));
            EXPECT_EQ(module_->peak_log_data()[Bs412Module::kLogEntries - 1].load(), -1.0f);
        }
        const float* day = module_->day_log_data();
        const std::atomic<float>* peak = module_->peak_log_data();
        // A second of blocks: four log entries begun.
        for (int64_t b = 0; b < 24; ++b) {
            make_block(b, {{kMid, 300.0}}, 0.5);
            first(false, b);
        }
        EXPECT_EQ(module_->day_log_data(), day);
        EXPECT_EQ(module_->peak_log_data(), peak);
        if (logs) {
            ASSERT_TRUE(module_->prepare_logs());
            EXPECT_EQ(module_->day_log_data(), day);
            // The second entry was begun from stage 2's state (a volume of
            // 1, a window level of 0) and the quiet blocks after it.
            EXPECT_EQ(day[0 * Bs412Module::kLogEntries + 1], 1.0f);
            EXPECT_EQ(day[1 * Bs412Module::kLogEntries + 1], 1e-11f);
            EXPECT_EQ(peak[1].load(), 0.0f);
        }
    }
}

TEST_F(Bs412Stage, FinalLimiterReleasesAtThePreviewsSpeedOnlyAfterTheDeesser) {
    // With a negative release speed in the record the final limiter runs
    // clamped at 0 on a block without the de-esser and at the preview's
    // speed on a block after it; the next block without it is clamped again.
    speeds_.B412Down = -0.001f;
    PreEmphasisRecord record;  // 50 us
    FftFilterModule pre(1, &record);
    FftFilterModule de(0, static_cast<const FftFilterSettings*>(nullptr));
    EmphasisSetting fifty;
    const struct {
        bool preemphasis;
        float decay;
    } cases[] = {{false, 0.0f}, {true, -0.001f}, {false, 0.0f}};
    int64_t b = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(b);
        make_block(b, {{kMid, 20000.0}}, 0.0);
        Bs412FirstCall a;
        pool_->reset();
        a.block = env();
        a.pairs = x_.get();
        a.sequence = b++;
        a.preemphasis = c.preemphasis ? 1 : 0;
        a.levels = levels_;
        a.emphasis = &pre;
        a.deemphasis = &de;
        a.emphasis_setting = &fifty;
        a.deemphasis_setting = &fifty;
        module_->prepare(format_, settings_, speeds_);
        module_->process_stage1(a);
        EXPECT_EQ(module_->limiter_final().settings().decay_speed, c.decay);
    }
}

TEST_F(Bs412Stage, LoudProgrammeSettlesAtTheFinalLevel) {
    // The final limiter holds the multiplex RMS at the final level (its
    // target is the final level x 3.012 on the processor's level scale of
    // 3.2998 x RMS, measured on the doubled block): twice the input comes
    // out at the same level.
    double level[2] = {};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        SetUp();
        const double a = k == 0 ? 2.0 : 4.0;  // multiplex RMS 9133 and 18266 in
        for (int64_t b = 0; b < 150; ++b) {
            make_block(b, {{kMid, 10000.0 * a}, {3 * kMid, 5000.0 * a}}, -0.3);
            first();
        }
        // Multiplex RMS of the window-undone middle half.
        const int n = format_.size;
        const float* u = format_.windows->analysis;
        double p = 0.0;
        for (int i = n / 4; i < 3 * n / 4; ++i) {
            const double l = x_[2 * i] / u[i], r = x_[2 * i + 1] / u[i];
            p += 0.25 * (l + r) * (l + r) + 0.125 * (l - r) * (l - r);
        }
        level[k] = std::sqrt(p / (n / 2));
        // Within 5 %: the processor's gain moves within each block.
        EXPECT_NEAR(level[k], levels_.final_level, 0.05 * levels_.final_level);
    }
    EXPECT_NEAR(level[1], level[0], 0.02 * level[0]);
}

TEST_F(Bs412Stage, StageOneTakesTheLowerVolumeOfStageTwo) {
    // W = volume_gain^(2 x B412Dow): at 0.9 and a drop shape of 3, 0.53.
    for (int64_t b = 0; b < 40; ++b) {
        make_block(b, {{kMid, 20000.0}}, 0.0);
        first();
    }
    const int32_t full = module_->limiter_final().settings().target_level[0];
    module_->volume_gain = 0.9f;
    make_block(40, {{kMid, 20000.0}}, 0.0);
    first();
    EXPECT_NEAR(module_->limiter_final().settings().target_level[0], full * std::pow(0.9, 6.0), 2.0);
    // At a 60-second level of 1.0 or more the volume loses 0.02 more.
    module_->volume_gain = 1.0f;
    module_->window_level = 1.2f;
    make_block(41, {{kMid, 20000.0}}, 0.0);
    first();
    EXPECT_NEAR(module_->limiter_final().settings().target_level[0], full * 0.98, 2.0);
    // And never falls below 1e-4.
    module_->volume_gain = 0.0f;
    first();
    EXPECT_LE(module_->limiter_final().settings().target_level[0], std::max(1.0, full * 1e-4 + 1.0));
}

TEST_F(Bs412Stage, DebasserTakesTheBassOrTheWholeProgrammeDown) {
    // Deep bass (21.5 Hz, where the loudness weighting keeps about a
    // quarter of it) drives the unweighted multiplex limiter harder than the
    // weighted one, by D. With C = 0 only the part the weighting removes
    // is taken down by D, with C = 1 the whole block.
    constexpr double kBass = 2 * kRate / 4096;
    struct Case {
        const char* name;
        float mix;
        uint8_t compatibility;      // the weighting by the band splitter (0 to 300 Hz)
        double bass_max, bass_min;  // bass gain relative to the mid's
        double mid_min, mid_max;
    };
    const Case cases[] = {
        {"bass reduction", 0.0f, 0, 0.0, 0.7, 0.98, 1.02},
        {"pumping", 1.0f, 0, 0.98, 1.02, 0.0, 0.6},
        {"compatibility weighting", 0.0f, 1, 0.0, 0.7, 0.98, 1.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        settings_.B412DeBP = c.mix;
        settings_.B412CoBs = c.compatibility;
        levels_.debasser_ratio = 0.5f;  // the de-basser acts well below the final limiter
        for (int64_t b = 0; b < 40; ++b) {
            make_block(b, {{kBass, 12000.0}, {kMid, 3000.0}}, 1.0);
            first();
        }
        const double mid = gain_at(kMid);
        const double bass = gain_at(kBass) / mid;
        EXPECT_GT(mid, c.mid_min);
        EXPECT_LT(mid, c.mid_max);
        if (c.bass_max > 0.0) {
            EXPECT_GT(bass, c.bass_max);
        }
        EXPECT_LT(bass, c.bass_min);
    }
}

TEST_F(Bs412Stage, DeesserTakesSibilanceDownBehindThePreEmphasis) {
    // With a pre-emphasis active the block is faded towards its
    // pre-emphasised copy where the pre-emphasised measurement needs no more
    // limiting than the flat one, and the de-emphasis takes the emphasis
    // back: loud highs come out lower relative to the mids than without the
    // de-esser. (The final limiter sees the pre-emphasised block, so the
    // whole programme comes down a little too.)
    PreEmphasisRecord record;  // 50 us
    FftFilterModule pre(1, &record);
    FftFilterModule de(0, static_cast<const FftFilterSettings*>(nullptr));
    EmphasisSetting fifty;                         // the chain's setting: the 50 us curve
    constexpr double kHigh = 372 * kRate / 4096;   // 4005 Hz
    constexpr double kLowMid = 46 * kRate / 4096;  // 495 Hz
    double high[2] = {}, low_mid[2] = {};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        SetUp();
        for (int64_t b = 0; b < 60; ++b) {
            make_block(b, {{kHigh, 9000.0}, {kLowMid, 3000.0}}, 1.0);
            pool_->reset();
            Bs412FirstCall a;
            a.block = env();
            a.pairs = x_.get();
            a.preemphasis = k;
            a.emphasis = &pre;
            a.deemphasis = &de;
            a.emphasis_setting = &fifty;
            a.deemphasis_setting = &fifty;
            a.levels = levels_;
            module_->prepare(format_, settings_, speeds_);
            module_->process_stage1(a);
            ASSERT_TRUE(all_finite(x_.get(), 2 * format_.size));
        }
        high[k] = gain_at(kHigh);
        low_mid[k] = gain_at(kLowMid);
    }
    EXPECT_LT(high[1], 0.9 * high[0]);
    EXPECT_LT(high[1] / high[0], 0.95 * low_mid[1] / low_mid[0]);
}

TEST_F(Bs412Stage, StageOneTakesStageTwosStateFromTwoBlocksBefore) {
    // Stage 2 of the block just before may still run on another chain; that
    // of the block before it has finished: stage 1 of block n takes the
    // state stage 2 left after block n - 2, and keeps what it had when stage
    // 2 did not run then.
    make_block(10, {{kMid, 5000.0}}, 1.0);
    second(10);
    const float o = module_->volume_state, b = module_->block_gain;
    ASSERT_LT(o, 1.0f);
    struct Case {
        int64_t sequence;
        bool takes;
    };
    const Case cases[] = {{11, false}, {13, false}, {12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        module_->volume_gain = 1.0f;
        module_->stage2_gain = 1.0f;
        make_block(c.sequence, {{kMid, 100.0}}, 1.0);
        first(false, c.sequence);
        EXPECT_EQ(module_->volume_gain, c.takes ? o : 1.0f);
        EXPECT_EQ(module_->stage2_gain, c.takes ? b : 1.0f);
    }
}

TEST_F(Bs412Stage, SilenceStaysSilentAndTheLongTermGainStaysUp) {
    for (int64_t b = 0; b < 30; ++b) {
        make_block(b, {}, 1.0);
        first();
        second(b);
        for (int i = 0; i < 2 * format_.size; ++i) ASSERT_EQ(x_[i], 0.0f) << b << " " << i;
    }
    // Nothing spent: the block gain and the long-term gain stay near 1
    // (the candidates' offset terms keep them a little under it) and the
    // long-term gain follows the gain floor.
    EXPECT_GT(module_->block_gain, 0.99f);
    EXPECT_LE(module_->block_gain, 1.0f);
    EXPECT_GT(module_->volume_state, 0.99f);
    EXPECT_LE(module_->volume_state, module_->gain_floor);
    EXPECT_EQ(module_->measured_level, 0.0f);
}

TEST_F(Bs412Stage, SpentBudgetTakesTheGainDownAndItRisesOnlySlowly) {
    // The measurement reports the output at twice the reference power;
    // stage 2 reads each block kFeedLag blocks later. As the minute's budget
    // runs out the block gain falls (freely), the long-term gain o follows
    // the sinking gain floor, and once the budget is spent no block comes
    // out above L x o while the block gain climbs back by at most s^q per
    // block (q = (4096 - 1024) / 2048, s <= 1.0005).
    const int64_t hop = format_.hop;
    const int64_t blocks_per_minute = static_cast<int64_t>(kRate * 60 / hop);
    // Multiplex RMS of the block, its window undone.
    auto block_rms = [&]() {
        const float* w = format_.windows->inv_window;
        double e = 0.0;
        for (int i = 0; i < format_.size; ++i) {
            const double l = x_[2 * i] * w[i], r = x_[2 * i + 1] * w[i];
            e += 0.25 * (l + r) * (l + r) + 0.125 * (l - r) * (l - r);
        }
        return std::sqrt(e / format_.size);
    };
    const float rise = std::pow(1.0005f, 1.5f);
    float previous = 1.0f;
    for (int64_t b = 0; b < 2 * blocks_per_minute; ++b) {
        module_->begin_power_block(b, static_cast<float>(kRate));
        for (int64_t i = 0; i < hop; ++i)
            module_->push_stereo_power(kReference * 1.4142136f, kReference * 1.4142136f);
        module_->end_power_block(b);
        make_block(b, {{kMid, 2.0 * kReference}}, 1.0);
        const float o = module_->volume_state;
        second(b);
        ASSERT_LE(module_->block_gain, previous * rise * 1.000001f) << b;
        if (b > blocks_per_minute + Bs412Module::kFeedLag) {
            ASSERT_LE(block_rms(), kReference * o * 1.01) << b;
        }
        previous = module_->block_gain;
    }
    EXPECT_NEAR(module_->measured_level, std::sqrt(2.0f), 0.01f);
    EXPECT_LT(module_->gain_floor, 0.9f);
    EXPECT_LE(module_->volume_state, module_->gain_floor);
    EXPECT_LT(module_->block_gain, 0.5f);
}

}  // namespace
}  // namespace vantrel::level_test
