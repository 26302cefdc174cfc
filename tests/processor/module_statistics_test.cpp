// The module rows of the block statistics through the engine: a steady tone
// runs through a stage and the stage's row reads what the stage did to the
// audio (the gain an AGC applied, the band levels a bass stage measured, the
// gains and medians of a band container's bands); reading the meters and
// restarting their holds leaves the output as it was; several chains write
// the meters while the feeding thread reads them (the thread sanitizer
// build runs this too).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "tests/support/fft_tables.h"
#include "platform/random.h"
#include "chain/processing_chain.h"
#include "modules/banddyn/gain_computer_band.h"
#include "modules/banddyn/spectral_dynamics_band.h"
#include "processor/processing_engine.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

constexpr float kRate = 44100.0f;
constexpr int kPrimingSamples = 65536;

// The newest entry of ring r of a history.
float newest(const LevelHistory& h, int r) {
    const int i = (h.write_index.load() + LevelHistory::kEntries - 1) % LevelHistory::kEntries;
    return h.rings[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)].load();
}

struct EngineRun {
    AlignedObject<ProcessingEngine> engine;
    std::vector<float> input;  // interleaved, aligned with the output
    std::vector<float> output;
};

// Sines of `left` and `right` amplitude at `hz` for `seconds`, through an
// engine on `chains` chain threads with the stages `setup` switches on.
void run(EngineRun& r, const std::function<void(ProcessingEngine&)>& setup, double hz, float left,
         float right, double seconds, int chains = 1, float hiss = 0.0f) {
    init_fft_specs();
    r.engine = make_processing_engine(test_fft_specs());
    ProcessingEngine& e = *r.engine;
    EngineProbe(e).settings().GlobTHRD = chains;
    EngineProbe(e).offset_random().seed(1);
    setup(e);
    int64_t index = 0;
    auto feed = [&](float v) {
        e.process_sample(v, kRate, index % 2048 == 0 ? 1 : 0, static_cast<int32_t>(index & 1));
        ++index;
    };
    // (the priming samples' output is not kept)
    for (int i = 0; i < kPrimingSamples; ++i) feed(0.0f);
    const int64_t delay = e.chain_delay();
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    r.input.assign(2 * frames, 0.0f);
    Rand15 hiss_random(3);
    for (std::size_t i = 0; i < frames; ++i) {
        const double s = std::sin(2.0 * M_PI * hz * static_cast<double>(i) / kRate);
        r.input[2 * i] = static_cast<float>(left * s);
        r.input[2 * i + 1] = static_cast<float>(right * s);
        if (hiss != 0.0f) {
            // Independent white hiss on each channel.
            for (std::size_t c = 0; c < 2; ++c)
                r.input[2 * i + c] +=
                    hiss * static_cast<float>(hiss_random.next() - 16383.5) / 16383.5f;
        }
    }
    r.output.clear();
    int64_t n = 0;
    for (float x : r.input) {
        // The sample comes back processed, `delay` samples later.
        float v = x;
        e.process_sample(v, kRate, index % 2048 == 0 ? 1 : 0, static_cast<int32_t>(index & 1));
        ++index;
        if (n++ >= delay) r.output.push_back(v);
    }
    // Align the input with what came out.
    r.input.resize(r.output.size());
}

// RMS of channel c over the last `seconds` of interleaved samples.
double tail_rms(const std::vector<float>& s, int c, double seconds) {
    const std::size_t frames = s.size() / 2;
    const std::size_t from = frames - static_cast<std::size_t>(seconds * kRate);
    double sum = 0.0;
    for (std::size_t i = from; i < frames; ++i) sum += double{s[2 * i + c]} * s[2 * i + c];
    return std::sqrt(sum / static_cast<double>(frames - from));
}

void rms_style_sb1(ProcessingEngine& e) {
    EngineProbe(e).chain_settings().singleband.SiEnab = 1;
    EngineProbe(e).chain_settings().singleband.SiAgMaxV = 8000.0f;
    EngineProbe(e).chain_settings().singleband.SiAgUpSp = 0.0005f;
    EngineProbe(e).chain_settings().singleband.SiAgDnSp = 0.02f;
    EngineProbe(e).settings().SiAgc = 1;
}

void bass_agc(ProcessingEngine& e) {
    EngineProbe(e).chain_settings().pre_compressor_bass.AbEnab = 1;
    EngineProbe(e).chain_settings().pre_compressor_bass.AbRelMax = 0.2f;
}

TEST(ModuleStatistics, AnAgcRowReadsTheGainTheAudioShows) {
    // A steady tone far above the AGC's target: once it has settled (the
    // ratio over the last 2 s, 0.5 s and 50 ms agree to 0.3 %), the gain
    // the row shows is the ratio of output to input RMS. SB1 applies its
    // gain to the whole block (measured within 0.05 %); the bass AGC only to
    // the band it splits off, and the block keeps what the split leaves
    // outside the band and the gain's ramp inside it (measured 2.0 % and
    // 2.5 % above the row).
    struct Case {
        const char* stage;
        void (*setup)(ProcessingEngine&);
        double hz;
        std::array<LevelHistory, 2> BlockStatistics::*rows;
        double tolerance;  // relative
    };
    const Case cases[] = {
        {"SB1 RMS style", rms_style_sb1, 1000.0, &BlockStatistics::sb1_histories, 0.005},
        {"bass AGC", bass_agc, 60.0, &BlockStatistics::ag2_histories, 0.03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EngineRun r;
        run(r, c.setup, c.hz, 20000.0f, 12000.0f, 6.0);
        const auto& rows = EngineProbe(*r.engine).statistics().*c.rows;
        for (int ch = 0; ch < 2; ++ch) {
            const double measured = tail_rms(r.output, ch, 0.5) / tail_rms(r.input, ch, 0.5);
            EXPECT_LT(measured, 0.9) << "the stage did not act on channel " << ch;
            EXPECT_NEAR(newest(rows[static_cast<std::size_t>(ch)], 0), measured,
                        c.tolerance * measured)
                << "channel " << ch;
            // 1 - the headroom hold (a ratio of ceiling to gain, never
            // negative).
            const float hold = newest(rows[static_cast<std::size_t>(ch)], 2);
            EXPECT_TRUE(std::isfinite(hold));
            EXPECT_LE(hold, 1.0f);
        }
    }
}

TEST(ModuleStatistics, TheBassBoostRowReadsTheBandLevelsOfEachChannel) {
    // The boost measures its band's RMS in and out per channel relative to
    // the clip level; a bass tone of 20000 left and 5000 right gives in
    // levels 4 : 1, and the boost only adds to what it measured.
    EngineRun r;
    run(
        r, [](ProcessingEngine& e) { EngineProbe(e).chain_settings().bass_boost.BbEnable = 1; },
        60.0, 20000.0f, 5000.0f, 3.0);
    const auto& rows = EngineProbe(*r.engine).statistics().bass_boost_histories;
    const float in_l = newest(rows[0], 0);
    const float in_r = newest(rows[1], 0);
    ASSERT_GT(in_r, 0.0f);
    EXPECT_NEAR(in_l / in_r, 4.0f, 0.04f);
    EXPECT_GE(newest(rows[0], 1), in_l * 0.99f);
    EXPECT_EQ(newest(rows[0], 2), -1.0f);
}

TEST(ModuleStatistics, TheNoiseGateRowsShowWhatTheGateLetsThrough) {
    // A 1 kHz tone far under the gate level: the gate takes out all but a
    // few percent of every band. The gate value k of a band is the share it
    // removes; its row, 1 - k, is the share that passes, which for the
    // bands around the tone (1 kHz lies on the edge of two) is the output
    // over input RMS (measured within 1.2 %). Bands far from it, with
    // nothing in them, are closed.
    EngineRun r;
    run(
        r,
        [](ProcessingEngine& e) {
            EngineProbe(e).chain_settings().noise_gate.NoisEnab = 1;
            EngineProbe(e).chain_settings().noise_gate.NoisGateLvl.fill(4000.0f);
        },
        1000.0, 300.0f, 300.0f, 3.0);
    const auto& rows = EngineProbe(*r.engine).statistics().noise_gate_histories;
    for (int ch = 0; ch < 2; ++ch) {
        SCOPED_TRACE(ch);
        float most = 0.0f;
        for (int b = 0; b < NoiseGate::kBands; ++b)
            most = std::max(most, newest(rows[static_cast<std::size_t>(2 * b + ch)], 0));
        const double passed = tail_rms(r.output, ch, 0.5) / tail_rms(r.input, ch, 0.5);
        EXPECT_LT(passed, 0.2);
        EXPECT_NEAR(most, passed, 0.03 * passed);
        EXPECT_LT(newest(rows[static_cast<std::size_t>(2 * (NoiseGate::kBands - 1) + ch)], 0),
                  0.01f);
    }
}

TEST(ModuleStatistics, TheHissRowShowsTheShareTheHissRemoverKeeps) {
    // Independent hiss on the two channels is all disagreement: the hiss
    // remover takes part of it away, and its row (1 - removed over the
    // input's magnitude) shows the share it keeps. Without the stage the row
    // stays at its neutral 0.
    EngineRun off;
    run(
        off, [](ProcessingEngine&) {}, 1000.0, 0.0f, 0.0f, 4.0, 1, 500.0f);
    EXPECT_EQ(newest(EngineProbe(*off.engine).statistics().hiss_history, 0), 0.0f);
    EngineRun on;
    run(
        on, [](ProcessingEngine& e) { EngineProbe(e).chain_settings().fm_hiss.FmHiEnab = 1; },
        1000.0, 0.0f, 0.0f, 4.0, 1, 500.0f);
    const float row = newest(EngineProbe(*on.engine).statistics().hiss_history, 0);
    const double kept = tail_rms(on.output, 0, 0.5) / tail_rms(on.input, 0, 0.5);
    EXPECT_GT(row, 0.0f);
    EXPECT_LT(row, 0.95f);
    EXPECT_LT(kept, 0.95);
}

void mb3(ProcessingEngine& e) {
    EngineProbe(e).chain_settings().multiband3.enabled = 1;
    EngineProbe(e).settings().GlobMCor = 1;
    EngineProbe(e).settings().more_than_one_core = 1;
}

TEST(ModuleStatistics, BandContainerRowsShowTheBandsGainsAndMedians) {
    // A loud 1 kHz tone through MB3: every row holds gains of at most 1, the
    // band that carries the tone reduces it, and the histogram medians
    // (refreshed at every ninth tick) lie on the 1/128 grid in (0, 1].
    // With the medians hidden the median rows read -1.
    for (uint8_t hide : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(hide));
        EngineRun r;
        run(
            r,
            [hide](ProcessingEngine& e) {
                mb3(e);
                EngineProbe(e).chain_settings().multiband3.hide_median = hide;
            },
            1000.0, 30000.0f, 30000.0f, 3.0);
        const BlockStatistics& s = EngineProbe(*r.engine).statistics();
        float lowest = 1.0f;
        float highest_median = 0.0f;
        for (int b = 0; b < MeterSources::kBands; ++b) {
            const LevelHistory& values = s.mb3_histories[static_cast<std::size_t>(2 * b)];
            const LevelHistory& medians = s.mb3_histories[static_cast<std::size_t>(2 * b + 1)];
            for (int ch = 0; ch < 2; ++ch) {
                const float g = newest(values, ch);
                EXPECT_LE(g, 1.0001f) << "band " << b;
                EXPECT_GE(g, 0.0f) << "band " << b;
                lowest = std::min(lowest, g);
                const float m = newest(medians, ch);
                if (hide != 0) {
                    EXPECT_EQ(m, -1.0f);
                } else {
                    EXPECT_GE(m, 0.0f) << "band " << b;
                    EXPECT_LE(m, 1.0f) << "band " << b;
                    EXPECT_EQ(m * 128.0f, std::round(m * 128.0f)) << "band " << b;
                    highest_median = std::max(highest_median, m);
                }
            }
            EXPECT_GE(newest(values, 2), 0.0f);
        }
        EXPECT_LT(lowest, 0.9f) << "no band reduced the tone";
        if (hide == 0) {
            EXPECT_GT(highest_median, 0.0f) << "no band counted its gains";
        }
    }
}

// The median rows take each band's median through the band's own
// median_gain: eight ticks from the band's cache, the ninth recounts the
// histogram; once the band's histograms are cleared (a preset is applied)
// the rows read 0 again until the ninth tick, then the new median. A cache
// kept by the statistics, or a band cache the clear left behind, would show
// the old median in those ticks.
TEST(ModuleStatistics, MedianRowsReadTheBandsMedianAndItsClear) {
    auto spectral = std::make_unique<SpectralDynamicsBand>(nullptr);
    auto gain = std::make_unique<GainComputerBand>(nullptr);
    struct Case {
        const char* band;
        BandMeter* meter;
        std::function<void(int32_t, int32_t)> seed;  // channel, class: 10 gains
        std::function<void()> clear;
        const LevelHistory& (*row)(const BlockStatistics&);
    };
    const Case cases[] = {
        {"spectral band of MB3", &spectral->meter,
         [&](int32_t c, int32_t cls) { spectral->seed_statistics(c, 1.0f, cls, 10); },
         [&] { spectral->clear_channel_states(); },
         [](const BlockStatistics& s) -> const LevelHistory& { return s.mb3_histories[1]; }},
        {"gain band of HIYF1", &gain->meter,
         [&](int32_t c, int32_t cls) { gain->seed_statistics(c, 1.0f, cls, 10); },
         [&] { gain->clear_channel_states(); },
         [](const BlockStatistics& s) -> const LevelHistory& { return s.hiyf1_histories[1]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        auto s = std::make_unique<BlockStatistics>();
        s->sample_rate = kRate;
        s->sources.mb3[0] = c.meter == &spectral->meter ? c.meter : nullptr;
        s->sources.hiyf1[0] = c.meter == &gain->meter ? c.meter : nullptr;
        ASSERT_NE(c.meter->median_source, nullptr);
        c.seed(0, 63);  // median 64 / 128
        c.seed(1, 31);  // median 32 / 128
        auto tick = [&] { s->update(BlockStatistics::kTickFrames, nullptr); };
        for (int i = 1; i <= 8; ++i) {
            tick();
            EXPECT_EQ(newest(c.row(*s), 0), 0.0f) << "tick " << i;
        }
        tick();
        EXPECT_FLOAT_EQ(newest(c.row(*s), 0), 64.0f / 128.0f);
        EXPECT_FLOAT_EQ(newest(c.row(*s), 1), 32.0f / 128.0f);
        // The preset clear, and new gains.
        c.clear();
        c.seed(0, 95);
        for (int i = 1; i <= 8; ++i) {
            tick();
            EXPECT_EQ(newest(c.row(*s), 0), 0.0f) << "tick " << i << " after the clear";
        }
        tick();
        EXPECT_FLOAT_EQ(newest(c.row(*s), 0), 96.0f / 128.0f);
        EXPECT_EQ(newest(c.row(*s), 1), 0.0f);  // channel 1 was cleared and not seeded
    }
}

TEST(ModuleStatistics, ReadingTheMetersLeavesTheOutputAsItWas) {
    // The statistics restart the modules' holds as they read them; the
    // audio must not depend on it. Every stage with a meter on, 3 chains
    // (the thread sanitizer build also checks the meters for races).
    auto all = [](ProcessingEngine& e) {
        rms_style_sb1(e);
        bass_agc(e);
        mb3(e);
        EngineProbe(e).chain_settings().bass_boost.BbEnable = 1;
        EngineProbe(e).chain_settings().pre_compressor.AgEnable = 1;
        EngineProbe(e).chain_settings().zadozer2.enabled = 1;
        EngineProbe(e).settings().LdEnab = 1;
        EngineProbe(e).chain_settings().common.LdHiDees = 8000.0f;
        EngineProbe(e).chain_settings().noise_gate.NoisEnab = 1;
        EngineProbe(e).chain_settings().noise_gate.NoisGateLvl.fill(500.0f);
        EngineProbe(e).chain_settings().declipper.DcEnable = 1;
        EngineProbe(e).chain_settings().stereo_image[0].StImagEn = 1;
        EngineProbe(e).chain_settings().stereo_image[0].StImWidt = 1.5f;
    };
    std::vector<float> with, without;
    for (uint8_t read : {1, 0}) {
        EngineRun r;
        run(
            r,
            [&](ProcessingEngine& e) {
                all(e);
                EngineProbe(e).statistics().read_modules = read;
            },
            440.0, 25000.0f, -15000.0f, 2.0, 3);
        if (read != 0) {
            EXPECT_GT(EngineProbe(*r.engine).statistics().ticks, 50);
            EXPECT_LT(newest(EngineProbe(*r.engine).statistics().sb1_histories[0], 0), 1.0f);
        }
        (read != 0 ? with : without) = r.output;
    }
    ASSERT_EQ(with.size(), without.size());
    EXPECT_EQ(std::memcmp(with.data(), without.data(), with.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace vantrel
