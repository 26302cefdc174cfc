#include "modules/restore/declipper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "tests/support/fft_tables.h"
#include "tests/modules/restore/declip_fixture.h"

namespace vantrel {
namespace {

using testing::DeclipStage;

constexpr float kClip = 16384.0f;

// The test programmes: a 1 kHz sine and a 440 + 1320 Hz two-tone reaching
// 1.6 times the clip level.
std::vector<float> tone(int32_t n, bool two_tone, double peak) {
    if (!two_tone) return testing::sine(n, peak, 1000.0, 44100.0);
    auto a = testing::sine(n, peak * 0.6, 440.0, 44100.0);
    const auto b = testing::sine(n, peak * 0.4, 1320.0, 44100.0, 0.3);
    for (std::size_t i = 0; i < a.size(); ++i) a[i] += b[i];
    return a;
}

struct RestoreCase {
    const char* name;
    bool two_tone;
    double max_error_ratio;  // after / before, from the measured figures with a margin
};

const RestoreCase kRestoreCases[] = {
    {"sine 1 kHz", false, 0.05},
    {"two-tone 440 + 1320 Hz", true, 0.25},
};

TEST(DeclipperStage, ClippedTonesComeBackAboveTheClipLevelAndCloserToTheOriginal) {
    for (const auto& c : kRestoreCases) {
        SCOPED_TRACE(c.name);
        DeclipStage st(true);
        const int32_t n = st.hop() * 24 + st.size();
        const auto clean = tone(n, c.two_tone, 1.6 * kClip);
        const auto clipped = testing::hard_clip(clean, kClip);
        const auto out = st.stream({clipped}, false, 4);  // after the long-term levels have settled
        const auto ref = st.middles(clean, 4);
        const auto in = st.middles(clipped, 4);
        const double before = testing::rms_error(in, ref);
        const double after = testing::rms_error(out[0], ref);
        std::printf("%s: RMS error against the original %.1f before, %.1f after\n", c.name, before,
                    after);
        EXPECT_LT(after, c.max_error_ratio * before);
        // Every clipped run is rebuilt above the clip level, and no sample
        // exceeds the restored-peak limit.
        int32_t runs = 0, raised = 0;
        float peak = 0.0f;
        for (std::size_t i = 0; i < in.size(); ++i) {
            peak = std::max(peak, std::fabs(out[0][i]));
            if (std::fabs(in[i]) < kClip || (i > 0 && std::fabs(in[i - 1]) >= kClip)) continue;
            std::size_t e = i;
            float run_peak = 0.0f;
            while (e < in.size() && std::fabs(in[e]) >= kClip)
                run_peak = std::max(run_peak, std::fabs(out[0][e++]));
            if (e - i < 3) continue;
            ++runs;
            if (run_peak > 1.05f * kClip) ++raised;
        }
        EXPECT_GT(runs, 20);
        EXPECT_EQ(raised, runs);
        EXPECT_LE(peak, st.dc.DcMaxPk * kClip);
        EXPECT_EQ(st.engine->declipped[0], 1);
    }
}

TEST(DeclipperStage, UnclippedInputPassesBitIdentical) {
    // Silent, quiet (below "Not clipped if below") and loud: the loud two-tone's
    // peaks look like clipping to the detector, but the rebuilt block
    // resembles the input too closely to be used.
    for (double peak : {0.0, 1500.0, 12000.0, 30000.0}) {
        SCOPED_TRACE(peak);
        DeclipStage st(true);
        const int32_t n = st.hop() * 12 + st.size();
        const auto x = tone(n, true, peak);
        const auto out = st.stream({x}, false);
        const auto in = st.middles(x);
        for (std::size_t i = 0; i < in.size(); ++i) ASSERT_EQ(out[0][i], in[i]) << i;
        EXPECT_EQ(st.engine->declipped[0], 0);
        // The samples judged clipped are still reported for the display.
        const uint8_t* rel = st.engine->reliable_flags(0);
        EXPECT_EQ(std::count(rel, rel + st.size(), uint8_t{0}) > 0, peak > 2040.0);
    }
}

// A block that is not used still reports its restored level for the
// display: with nothing to rebuild it is the input's level (to the
// rounding of the spectral limits), with rebuilt peaks above it.
TEST(DeclipperStage, BlocksNotUsedStillReportTheirRestoredLevel) {
    struct Case {
        double peak;
        bool rebuilt;
    };
    const Case cases[] = {{1500.0, false}, {12000.0, true}, {30000.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peak);
        DeclipStage st(true);
        const int32_t n = st.hop() * 6 + st.size();
        st.stream({tone(n, true, c.peak)}, false);
        ASSERT_EQ(st.engine->declipped[0], 0);
        const float in = st.wrapper.level_statistics[0];
        const float restored = st.wrapper.level_statistics[2];
        EXPECT_GT(in, 0.5f * static_cast<float>(c.peak));
        if (c.rebuilt)
            EXPECT_GT(restored, in);
        else
            EXPECT_NEAR(restored, in, 1e-3f * in);
    }
}

TEST(DeclipperStage, WithoutAResemblanceThresholdTheRestoredBlockIsAlwaysUsed) {
    DeclipStage st(true);
    st.dc.DcIncStr = 0.0f;
    const int32_t n = st.hop() * 6 + st.size();
    const auto x = tone(n, true, 30000.0);
    const auto out = st.stream({x}, false);
    EXPECT_EQ(st.engine->declipped[0], 1);
    EXPECT_NE(out[0], st.middles(x));
}

TEST(DeclipperStage, WorkerAndSingleThreadPathsGiveTheSameOutput) {
    for (bool declip : {true, false}) {
        SCOPED_TRACE(declip ? "declip" : "dequantize");
        DeclipStage a(declip), b(declip);
        a.dq.DqBits = b.dq.DqBits = 8.0f;
        const int32_t n = a.hop() * 6 + a.size();
        std::vector<std::vector<float>> x = {testing::hard_clip(tone(n, false, 1.6 * kClip), kClip),
                                             testing::hard_clip(tone(n, true, 1.8 * kClip), kClip),
                                             testing::hard_clip(tone(n, true, 1.3 * kClip), kClip)};
        const auto single = a.stream(x, false);
        const auto workers = b.stream(x, true);
        EXPECT_GT(b.jobs->posts, 0);
        EXPECT_EQ(a.jobs->posts, 0);
        for (std::size_t c = 0; c < x.size(); ++c) EXPECT_EQ(single[c], workers[c]) << c;
        for (int32_t c = 0; c < 3 && declip; ++c)
            EXPECT_TRUE(std::equal(a.engine->reliable_flags(c),
                                   a.engine->reliable_flags(c) + a.size(),
                                   b.engine->reliable_flags(c)));
    }
}

// Chains hand a block on before they rebuild it: the next block's set-up,
// tilt search and history step (the long-term level ring and the tilt
// estimate) run before this block's reconstruction, in another lane. The
// bytes must be those of one chain doing one block after the other.
TEST(DeclipperStage, BothEnginesRunWithTheSettingsTheirSetUpStepTook) {
    // A record changed after the set-up step changes nothing (the bytes of
    // the settings before the change, the tilt search's among them); the
    // next set-up takes the change.
    struct Case {
        const char* name;
        bool declip;
        void (*change)(DeclipStage&);
    };
    const Case cases[] = {
        {"detection floor above the programme", true,
         [](DeclipStage& s) { s.dc.DcNotBel = 1e9f; }},
        {"tilt search off, a 45 degree default angle", true,
         [](DeclipStage& s) {
             s.dc.DcTiltOn = 0;
             s.dc.DcTilDef = 0.25f;
         }},
        {"12 input bits instead of 8", false, [](DeclipStage& s) { s.dq.DqBits = 12.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeclipStage before(c.declip), stale(c.declip), after(c.declip);
        for (DeclipStage* s : {&before, &stale, &after}) {
            s->dq.DqBits = 8.0f;
            s->set_up();
        }
        const int32_t n = before.hop() * 8 + before.size();
        const std::vector<std::vector<float>> x = {
            testing::hard_clip(tone(n, true, 1.8 * kClip), kClip),
            testing::hard_clip(tone(n, false, 1.4 * kClip), kClip)};
        c.change(stale);
        c.change(after);
        const auto old_bytes = before.stream(x, false);
        EXPECT_EQ(stale.stream(x, false, 0, false), old_bytes);
        EXPECT_NE(after.stream(x, false), old_bytes);
    }
}

TEST(DeclipperStage, BlocksRebuiltInSeveralLanesAtOnceGiveTheBytesOfOneLane) {
    for (bool declip : {true, false}) {
        SCOPED_TRACE(declip ? "declip" : "dequantize");
        DeclipStage one(declip), lanes(declip);
        one.dq.DqBits = lanes.dq.DqBits = 8.0f;
        const int32_t n = one.hop() * 12 + one.size();
        const std::vector<std::vector<float>> x = {
            testing::hard_clip(tone(n, true, 1.8 * kClip), kClip),
            testing::hard_clip(tone(n, false, 1.4 * kClip), kClip)};
        std::vector<std::vector<float>> expected;
        for (int32_t b = 0; b * one.hop() + one.size() <= n; ++b) {
            std::vector<float> block(8 * kChannelStride, 0.0f);
            for (int32_t c = 0; c < 2; ++c)
                for (int32_t i = 0; i < one.size(); ++i)
                    block[static_cast<std::size_t>(c * kChannelStride + i)] =
                        x[static_cast<std::size_t>(c)]
                         [static_cast<std::size_t>(b * one.hop() + i)] *
                        one.windows.analysis[i];
            one.run(block, 2, true);
            expected.push_back(block);
        }
        // The sections of the pre-chain: the declipper sets up in 1, the
        // dequantiser in the declipper's hand-over section 5.
        const testing::StageSections sections =
            declip ? testing::StageSections{1, 2, 3, 4, 5} : testing::StageSections{5, 0, 0, 6, 7};
        lanes.set_up();
        const auto got = testing::pipelined_blocks(lanes, x, 3, sections);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t b = 0; b < got.size(); ++b)
            EXPECT_EQ(got[b], expected[b]) << "block " << b;
        // The results the engine and the stage keep are the last block's.
        EXPECT_EQ(lanes.engine->iteration_count, one.engine->iteration_count);
        EXPECT_EQ(lanes.engine->declipped, one.engine->declipped);
        EXPECT_EQ(lanes.wrapper.level_statistics, one.wrapper.level_statistics);
        if (declip) {
            EXPECT_EQ(one.engine->declipped[0], 1);  // the test rebuilds something
            EXPECT_EQ(lanes.engine->channel(0).ring_position(),
                      one.engine->channel(0).ring_position());
            for (int32_t c = 0; c < 2; ++c)
                EXPECT_TRUE(std::equal(one.engine->reliable_flags(c),
                                       one.engine->reliable_flags(c) + one.size(),
                                       lanes.engine->reliable_flags(c)));
        }
    }
}

TEST(DeclipperStage, KeepClippedPeaksNeverRestoresTowardZero) {
    DeclipStage st(true);
    st.dc.DcForHi = 1;
    st.dc.DcMaxPk = 0.5f;  // the peak limit alone would pull restored samples below the clip level
    const int32_t n = st.hop() * 8 + st.size();
    const auto clipped = testing::hard_clip(tone(n, true, 1.6 * kClip), kClip);
    const auto out = st.stream({clipped}, false);
    const auto in = st.middles(clipped);
    int32_t held = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (std::fabs(in[i]) < kClip) continue;
        ++held;
        EXPECT_GE(std::fabs(out[0][i]), kClip) << i;
        EXPECT_GT(out[0][i] * in[i], 0.0f) << i;
    }
    EXPECT_GT(held, 100);
}

TEST(DeclipperStage, DisplayCaptureIsTakenOnceUntilItsReaderAsksAgain) {
    DeclipStage st(true);
    const int32_t N = st.size();
    std::vector<float> block(8 * kChannelStride, 0.0f);
    auto fill = [&](double peak) {
        const auto x = testing::hard_clip(tone(N, false, peak), kClip);
        for (int32_t c = 0; c < 2; ++c)
            for (int32_t i = 0; i < N; ++i)
                block[static_cast<std::size_t>(c * kChannelStride + i)] =
                    x[i] * st.output_window()[i];
    };
    fill(1.6 * kClip);
    st.run(block, 2, false);
    EXPECT_EQ(st.wrapper.capture_count, 2368);
    EXPECT_EQ(st.wrapper.capture_ready, 1);
    const int32_t m = (N - 2368) / 2;
    const float first = st.wrapper.capture(DeclipperWrapper::kInput0)[100];
    const double expected =
        1.6 * kClip * std::sin(2.0 * testing::kPi * 1000.0 * (m + 100) / 44100.0);
    EXPECT_NEAR(first, std::clamp(expected, -16384.0, 16384.0),
                1.0f);  // the block as it arrived, plain
    float unreliable = 0.0f;
    for (int32_t j = 0; j < 2368; ++j)
        unreliable += st.wrapper.capture(DeclipperWrapper::kUnreliable0)[j];
    EXPECT_GT(unreliable, 100.0f);
    // A second block does not overwrite it; after the reader clears the
    // ready byte the next one does.
    fill(0.5 * kClip);
    st.run(block, 2, false);
    EXPECT_EQ(st.wrapper.capture(DeclipperWrapper::kInput0)[100], first);
    st.wrapper.capture_ready = 0;
    st.run(block, 2, false);
    EXPECT_NE(st.wrapper.capture(DeclipperWrapper::kInput0)[100], first);
    // The level statistics keep the maxima until their reader resets them.
    const float loud = st.wrapper.level_statistics[0];
    EXPECT_GT(loud, 0.9f * kClip);
    st.wrapper.statistics_reset = 1;
    st.run(block, 2, false);
    EXPECT_LT(st.wrapper.level_statistics[0], 0.6f * kClip);
}

TEST(DeclipperStage, DequantiserNeverCaptures) {
    DeclipStage st(false);
    std::vector<float> block(8 * kChannelStride, 100.0f);
    st.run(block, 2, false);
    EXPECT_EQ(st.wrapper.capture_count, 2);
    EXPECT_EQ(st.wrapper.capture(DeclipperWrapper::kInput0)[0], 0.0f);
}

TEST(DeclipperStage, LowFloorModeReweightsAroundTheEngine) {
    // An unclipped block comes back as it arrived (to rounding) through the
    // low-floor weights; a clipped one is still restored.
    DeclipStage st(true, 11, 512);
    const int32_t N = st.size();
    std::vector<float> block(8 * kChannelStride, 0.0f);
    const auto x = tone(N, true, 1000.0);
    for (int32_t i = 0; i < N; ++i)
        block[static_cast<std::size_t>(i)] = x[i] * st.output_window()[i];
    const std::vector<float> in = block;
    st.run(block, 1, false, 1);
    EXPECT_EQ(st.wrapper.low_floor_mode, 1);
    for (int32_t i = 0; i < N; ++i)
        EXPECT_NEAR(block[i], in[i], 1e-3f * (1.0f + std::fabs(in[i]))) << i;
    // Follow-on mode wins over the low-floor switch.
    st.run(block, 1, false, 1, true);
    EXPECT_EQ(st.wrapper.low_floor_mode, 0);
    EXPECT_EQ(st.wrapper.follow_on_mode, 1);
}

TEST(DeclipperStage, FollowOnWeightsRiseWithTheBlockEdges) {
    // After an earlier restoration stage the output window is lifted by
    // f = min(0.5, 4 x edge / peak): silent block edges keep it, loud ones
    // lift it halfway.
    struct Case {
        float edge, peak, f;
    };
    for (const Case c :
         {Case{0.0f, 20000.0f, 0.0f}, Case{1000.0f, 20000.0f, 0.2f}, Case{30000.0f, 30000.0f, 0.5f},
          Case{0.1f, 0.5f, 0.4f}}) {  // a peak below 1 counts as 1
        SCOPED_TRACE(c.edge);
        DeclipStage st(true);
        const int32_t N = st.size();
        std::vector<float> block(8 * kChannelStride, 0.0f);
        block[0] = c.edge;
        block[static_cast<std::size_t>(N / 2)] = c.peak;
        st.run(block, 1, false, 0, true);
        const float* o = st.engine->weights.output_window;
        ASSERT_NE(o, st.output_window());
        for (int32_t i : {0, 100, N / 2, N - 1})
            EXPECT_EQ(o[i], c.f + (1.0f - c.f) * st.output_window()[i]) << i;
    }
}

TEST(DeclipperStage, OrderChangeStartsWithEmptyHistory) {
    DeclipStage st(true);
    const int32_t n = st.hop() * 3 + st.size();
    st.stream({testing::hard_clip(tone(n, false, 1.6 * kClip), kClip)}, false);
    EXPECT_EQ(st.engine->channel(0).ring_position(), 4);
    EXPECT_EQ(st.engine->channel(0).ring_length(), 16);
    st.format.set(11, 2048, 512, 1.0f, 44100.0f, 0);
    st.pool.reset();
    build_block_windows(st.windows, st.format, 0);
    std::vector<float> block(8 * kChannelStride, 0.0f);
    st.run(block, 1, false);
    EXPECT_EQ(st.engine->channel(0).ring_length(), 32);
    EXPECT_EQ(st.engine->channel(0).ring_position(), 1);
    EXPECT_FALSE(st.engine->channel(0).ring_full());
}

// The first block of another order starts the history again, though the
// block before it (of the old order) may not have moved the history yet
// when the new block sets up.
TEST(DeclipperStage, OrderChangeInThePipelineStartsTheHistoryInBlockOrder) {
    DeclipStage one(true), lanes(true);
    WindowSet small_windows{1, 1, 0};
    StreamFormat small = one.format;
    small.windows = &small_windows;
    small.set(11, 2048, 512, 1.0f, 44100.0f, 0);
    build_block_windows(small_windows, small, 0);
    // Four blocks of 4096 samples, then three of 2048, of a clipped tone
    // that is clipped at half the level from the fourth block on: the long-
    // term levels the history brings to that block decide what it marks.
    auto x = testing::hard_clip(tone(8 * 4096, true, 1.7 * kClip), kClip);
    const auto quiet = testing::hard_clip(tone(8 * 4096, true, 0.9 * kClip), 0.5f * kClip);
    std::copy(quiet.begin() + 9216, quiet.end(), x.begin() + 9216);
    std::vector<std::vector<float>> blocks;
    std::vector<const StreamFormat*> formats;
    for (int32_t b = 0; b < 7; ++b) {
        const bool large = b < 4;
        const StreamFormat& f = large ? one.format : small;
        const float* w = large ? one.windows.analysis : small_windows.analysis;
        std::vector<float> block(8 * kChannelStride, 0.0f);
        for (int32_t i = 0; i < f.size; ++i)
            block[static_cast<std::size_t>(i)] = x[static_cast<std::size_t>(b * 3072 + i)] * w[i];
        blocks.push_back(block);
        formats.push_back(&f);
    }
    std::vector<std::vector<float>> expected = blocks;
    float peak_of_fourth = 0.0f;
    for (std::size_t b = 0; b < expected.size(); ++b) {
        DeclipCall call;
        StreamFormat f = *formats[b];
        f.pool = &one.pool;
        call.block.format = &f;
        call.block.work_area = one.restoration.data();
        call.block.channels = 1;
        call.block.frames = f.size;
        call.signal = expected[b].data();
        call.engine = one.engine.get();
        one.pool.reset();
        one.wrapper.process(call);
        if (b == 3) peak_of_fourth = one.engine->channel(0).levels().peak_pos;
    }
    // The fourth block still sees the louder blocks before it.
    EXPECT_GT(peak_of_fourth, 0.9f * kClip);
    // Four lanes: the fourth block is the last of lane 3, whose record keeps
    // its levels.
    const auto got =
        testing::pipelined_run(lanes, blocks, formats, 1, 4, testing::StageSections{1, 2, 3, 4, 5});
    for (std::size_t b = 0; b < got.size(); ++b) EXPECT_EQ(got[b], expected[b]) << "block " << b;
    EXPECT_EQ(lanes.engine->channel(3, 0).levels().peak_pos, peak_of_fourth);
    EXPECT_EQ(one.engine->channel(0).ring_position(), 3);
    EXPECT_EQ(lanes.engine->channel(0).ring_position(), 3);
    EXPECT_EQ(lanes.engine->channel(0).ring_length(), 32);
}

TEST(DeclipperStage, BlocksItCannotServePassUnchanged) {
    DeclipStage st(true);
    std::vector<float> block(8 * kChannelStride, 30000.0f);
    const std::vector<float> in = block;
    st.format.size = 3000;  // not 2^order
    st.run(block, 2, false);
    EXPECT_EQ(block, in);
    st.format.set(13, 8192, 1024, 1.0f, 44100.0f, 0);  // beyond 4096 samples
    st.run(block, 2, false);
    EXPECT_EQ(block, in);
}

TEST(DeclipperEngine, TheConstructorGivesTheKindWithOrWithoutARecord) {
    // The kind follows the record's type, also where the chain has no
    // settings to hand over (a declipper without a record must not run
    // as a dequantiser).
    const DeclipperSettings dc{};
    const DequantizerSettings dq{};
    struct Case {
        const char* name;
        std::unique_ptr<DeclipperEngine> engine;
        int32_t mode;
    };
    Case cases[] = {
        {"declipper with its record", std::make_unique<DeclipperEngine>(&dc, 10),
         DeclipperEngine::kDeclip},
        {"declipper without a record",
         std::make_unique<DeclipperEngine>(static_cast<const DeclipperSettings*>(nullptr), 10),
         DeclipperEngine::kDeclip},
        {"dequantiser with its record", std::make_unique<DeclipperEngine>(&dq, 50),
         DeclipperEngine::kDequantize},
        {"dequantiser without a record",
         std::make_unique<DeclipperEngine>(static_cast<const DequantizerSettings*>(nullptr), 50),
         DeclipperEngine::kDequantize},
    };
    for (const Case& c : cases) EXPECT_EQ(c.engine->mode, c.mode) << c.name;
}

// The iteration counts of the two passes.
struct DeclipCountCase {
    float quality, distortion, step;
    int32_t count;
};

TEST(DeclipperEngine, IterationCounts) {
    const DeclipCountCase cases[] = {
        {25.9f, 0.1f, 0.825f, 24},   // 0.1 leaves the quality; ln 0.825 / ln s = 1
        {25.9f, 0.2f, 0.825f, 28},   // two factors of 0.680625 to reach 0.1: + 4
        {25.9f, 0.05f, 0.825f, 20},  // two factors of 1.4692379 up: - 4
        {7.9f, 0.1f, 0.825f, 8},     // 6, raised to the floor
        {25.0f, 0.11f, 0.87f, 36},   // the defaults
        {25.0f, 0.11f, 0.0f, 8},     // no logarithm: the floor
        {-3.0f, 0.1f, 0.5f, 8},
        // Above the "Quality" row's maximum of 40 the quality counts as 40,
        // so no setting makes a block's work endless.
        {41.9f, 0.1f, 0.825f, 40},
        {1e30f, 0.1f, 0.825f, 40},
        {1e30f, 0.25f, 0.99f, 880},  // the most the bounds allow: 46 ln 0.825 / ln 0.99
    };
    for (const auto& c : cases) {
        DeclipperSettings s;
        s.DcQual = c.quality;
        s.DcMaxDis = c.distortion;
        s.DcStepRd = c.step;
        EXPECT_EQ(DeclipperEngine::declip_iterations(s), c.count)
            << c.quality << " " << c.distortion << " " << c.step;
    }
    struct DqCase {
        float quality, step;
        int32_t count;
        float sum;
    };
    const DqCase dq[] = {
        {0.0f, 0.71f, 0, 1.71f},  // e = 1: no iteration beyond the first
        {0.0f, 1.0f, 0, 2.0f},
        {0.8f, 0.71f, 4, 1.0f + 0.71f + 0.5041f + 0.357911f + 0.254117f + 0.180423f},
        {0.5f, 1.2f, 40, -1.0f},  // r above 1 never falls: stops at 40
    };
    for (const auto& c : dq) {
        DequantizerSettings s;
        s.DqQual = c.quality;
        s.DqStepRd = c.step;
        float sum = 0.0f;
        EXPECT_EQ(DeclipperEngine::dequantize_iterations(s, &sum), c.count);
        if (c.sum > 0.0f) {
            EXPECT_NEAR(sum, c.sum, 1e-5f);
        }
    }
}

// The soft thresholding of a pass, several bins at a time, gives every float
// of the one-bin form: spectra of odd and even bin counts (the wide steps
// and each narrower remainder), with silent, tiny and loud bins and a
// threshold above some magnitudes.
TEST(DeclipperChannel, SoftThresholdingGivesTheOneBinFormToTheLastBit) {
    struct Case {
        int32_t half;
        float floor_t, norm, g;
    };
    const Case cases[] = {
        {2048, 3000.0f, 0.89f, 1.3f}, {1024, 0.0f, 1.0f, 1.0f}, {15, 500.0f, 0.5f, 4.0f},
        {9, 20000.0f, 0.9f, 1.01f},   {7, 100.0f, 0.99f, 2.0f}, {4, 1e6f, 0.7f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.half);
        const auto n = static_cast<std::size_t>(2 * c.half + 2);
        std::vector<float> x(n);
        uint32_t state = 12345u + static_cast<uint32_t>(c.half);
        for (std::size_t i = 0; i < n; ++i) {
            state = state * 1664525u + 1013904223u;
            const float u = static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
            // Every seventh value silent, every fifth tiny, the rest loud.
            x[i] = i % 7 == 3 ? 0.0f : (i % 5 == 1 ? u * 1e-12f : u * 60000.0f);
        }
        std::vector<float> want = x;
        for (int32_t k = 0; k <= c.half; ++k) {
            const float re = want[2 * k], im = want[2 * k + 1];
            const float m = std::max(1e-10f, std::sqrt(re * re + im * im));
            const float f = std::min(c.g, std::max(1e-10f, m - c.floor_t) / m / c.norm);
            want[2 * k] = re * f;
            want[2 * k + 1] = im * f;
        }
        shrink_spectrum(x.data(), c.half, c.floor_t, c.norm, c.g);
        EXPECT_EQ(0, std::memcmp(want.data(), x.data(), n * sizeof(float)));
    }
}

// The spike finder on hand-made histograms over a flat background of 10.
TEST(DeclipperChannel, HistogramSpike) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> excess;  // bin, count above the background
        int32_t cluster, symmetric;                       // in bins
    };
    const Case cases[] = {
        {"flat: no excess", {}, 639, 639},
        // A cluster from bin 300 with its weight at 310: the symmetric start
        // mirrors the median (309) about the top (310).
        {"cluster with a spike at its top",
         {{300, 5},
          {301, 1},
          {302, 1},
          {303, 1},
          {304, 1},
          {305, 1},
          {306, 1},
          {307, 1},
          {308, 1},
          {309, 1},
          {310, 100}},
         300,
         308},
        // Equal excess at 200 and 201: the first is the spike; a gap of
        // three empty bins ends the cluster below it.
        {"first of equal peaks", {{190, 50}, {200, 80}, {201, 80}}, 200, 200},
        // A spike at the very top is moved down to bin 637.
        {"spike at the top bin", {{639, 100}}, 639, 639},
    };
    DeclipperChannel ch(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> h(640, 10);
        for (auto [bin, count] : c.excess) h[static_cast<std::size_t>(bin)] += count;
        const auto s = ch.find_histogram_spike(h.data(), 64);
        EXPECT_EQ(s.cluster, c.cluster * 64);
        EXPECT_EQ(s.symmetric, c.symmetric * 64);
    }
}

// Marking on a hand-made block: tilt off, no dynamic levels, the clip level
// from the short-term spike, no test that clears marks. Plateaus at 8008
// (the spike: clip level 8000) with "maybe" samples (6000, above half the
// peak level) between them.
class DeclipDetection : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_fft_specs(); }
    void SetUp() override {
        ch.transforms = test_fft_specs();
        ch.set_fft_order(9);
        ch.rate = 44100.0f;
        DeclipperSettings& d = settings;
        d.DcTiltOn = 0;
        d.DcDynLik = d.DcDynMay = 0;
        d.DcIfType = 1;
        d.DcLMIgnL = d.DcLMIgnS = 0.0f;
        d.DcNotBel = 1.0f;
        d.DcMarDef = 2.0f;  // no definite level within reach
        d.DcMarLik = 0.0f;  // the straight-line test never clears
        d.DcMarMay = 0.5f;
        d.DcShoMOn = 0;
        d.DcVeiMar = 0.0f;  // the veil never clears
        d.DcMp3 = 0;
        d.DcMp3Smp = 2;
        x.assign(512, 0.0f);
        auto put = [&](int32_t from, std::vector<float> v) {
            for (std::size_t i = 0; i < v.size(); ++i) x[static_cast<std::size_t>(from) + i] = v[i];
        };
        put(99, {50, 8008, 8008, 8008, 6000, 6000, 8008, 8008, 8008,
                 30});                                          // maybe samples between marks
        put(150, {8008, 8008, 8008, -6000, 8008, 8008, 8008});  // the other side between them
        put(200,
            {8008, 8008, 8008, 6000, 0, 6000, 8008, 8008, 8008});  // a neutral sample between them
        put(300, {-8008, -8008, -8008, -6000, -8008, -8008, -8008});  // the negative side
    }
    std::vector<int32_t> marked(int32_t mark) const {
        std::vector<int32_t> at;
        for (int32_t i = 0; i < 512; ++i)
            if (ch.clip_marks[i] == mark) at.push_back(i);
        return at;
    }
    static std::vector<int32_t> span(std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
        std::vector<int32_t> v;
        for (auto [a, b] : ranges)
            for (int32_t i = a; i <= b; ++i) v.push_back(i);
        return v;
    }
    // The detection of x with the record set up for `settings` as they stand.
    void detect(int32_t peak) {
        ch.prepare(settings);
        ch.declip(nullptr, x.data(), peak);
    }
    DeclipperSettings settings;
    DeclipperChannel ch{true};
    std::vector<float> x;
};

TEST_F(DeclipDetection, MarksFillBetweenClippedSamplesOnlyWhileTheSignalStaysNearTheClipLevel) {
    detect(8008);
    EXPECT_EQ(ch.levels().clip_pos, 8000.0f);
    EXPECT_EQ(ch.levels().clip_neg, 8000.0f);
    EXPECT_EQ(ch.levels().peak_pos, 7998.0f);  // the lower edge of the top 64-unit bin, less 2
    EXPECT_EQ(ch.levels().maybe_pos, 3999.0f);
    EXPECT_EQ(marked(1), span({{100, 107}, {150, 152}, {154, 156}, {200, 202}, {206, 208}}));
    EXPECT_EQ(marked(2), span({{300, 306}}));
    // Unreliable: the marked samples and, within two samples of a stretch,
    // those of its sign (50 before the first stretch, 30 after it, the 6000
    // samples around the neutral one), but not the opposite sign (-6000 at
    // 153).
    std::vector<int32_t> unreliable;
    for (int32_t i = 0; i < 512; ++i)
        if (!ch.reliable[i]) unreliable.push_back(i);
    EXPECT_EQ(unreliable,
              span({{99, 108}, {150, 152}, {154, 156}, {200, 203}, {205, 208}, {300, 306}}));
}

TEST_F(DeclipDetection, RunsOffTheirStraightLineLoseTheirMarks) {
    // A rounded top (a hill from 8008 to 8300 and back) keeps only its two
    // highest samples; the "maybe" samples inside the plateaus fall below
    // their runs' lines, on both sides. Flat plateaus stay.
    settings.DcMarLik = 1.5f;  // every sample lies below the probable-clip level
    settings.DcStrMar = 0.005f;
    const float hill[] = {8008, 8020, 8100, 8200, 8300, 8300, 8200, 8100, 8020, 8008};
    std::copy(std::begin(hill), std::end(hill), x.begin() + 400);
    detect(8300);
    EXPECT_EQ(
        marked(1),
        span({{100, 102}, {105, 107}, {150, 152}, {154, 156}, {200, 202}, {206, 208}, {404, 405}}));
    EXPECT_EQ(marked(2), span({{300, 302}, {304, 306}}));
}

TEST_F(DeclipDetection, HigherPeaksOnBothSidesClearARun) {
    // The plateau at 420..424 lies within 10 samples of a higher peak on each
    // side; the single-sample peaks themselves are never tested.
    settings.DcShoMOn = 1;
    settings.DcShoMar = 0.01f;
    x[415] = x[428] = 9000.0f;
    for (int32_t i = 420; i <= 424; ++i) x[static_cast<std::size_t>(i)] = 8008.0f;
    detect(9000);
    const auto m = marked(1);
    EXPECT_NE(std::find(m.begin(), m.end(), 415), m.end());
    EXPECT_NE(std::find(m.begin(), m.end(), 428), m.end());
    for (int32_t i = 420; i <= 424; ++i) EXPECT_EQ(std::find(m.begin(), m.end(), i), m.end()) << i;
    EXPECT_NE(std::find(m.begin(), m.end(), 101),
              m.end());  // no higher peak near the first plateau
}

TEST_F(DeclipDetection, NothingBelowTheAbsoluteFloorIsMarked) {
    settings.DcNotBel = 9000.0f;
    detect(8008);
    EXPECT_TRUE(marked(1).empty());
    EXPECT_TRUE(marked(2).empty());
}

TEST_F(DeclipDetection, EachVeilFollowsItsOwnSideOnly) {
    // A loud positive burst early, a quieter negative one late and a small
    // tone throughout. The positive veil holds the positive side and falls
    // off slowly after it; the negative veil the same below. Neither moves
    // with the other side: without the negative burst the positive veil
    // stays where it was (up to the block's round trip through the
    // spectrum), and the negated block gives the veils swapped and negated.
    std::fill(x.begin(), x.end(), 0.0f);
    for (int32_t i = 0; i < 512; ++i)
        x[static_cast<std::size_t>(i)] = 300.0f * std::sin(0.05f * static_cast<float>(i));
    for (int32_t i = 120; i < 126; ++i) x[static_cast<std::size_t>(i)] = 9000.0f;
    for (int32_t i = 380; i < 384; ++i) x[static_cast<std::size_t>(i)] = -4000.0f;
    auto run = [&](const std::vector<float>& block) {
        x = block;
        detect(9000);
        return std::pair{std::vector<float>(ch.veil_pos.get(), ch.veil_pos.get() + 512),
                         std::vector<float>(ch.veil_neg.get(), ch.veil_neg.get() + 512)};
    };
    const std::vector<float> both = x;
    const auto [vp, vn] = run(both);
    for (int32_t i = 0; i < 512; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ASSERT_GE(vp[k], ch.detilted[i]) << i;
        ASSERT_LE(vn[k], ch.detilted[i]) << i;
    }
    // Held after the burst, falling: below it, far above the tone.
    EXPECT_LT(vp[300], vp[130]);
    EXPECT_GT(vp[300], 3000.0f);
    EXPECT_LT(vn[250], -1000.0f);  // held before the negative burst too (the backward run)
    EXPECT_GT(vn[250], vn[381]);

    std::vector<float> positive_only = both;
    for (int32_t i = 380; i < 384; ++i)
        positive_only[static_cast<std::size_t>(i)] =
            300.0f * std::sin(0.05f * static_cast<float>(i));
    const auto [vp1, vn1] = run(positive_only);
    for (std::size_t k = 0; k < 512; ++k) ASSERT_NEAR(vp1[k], vp[k], 0.5f) << k;
    EXPECT_GT(vn1[381], -400.0f);  // the negative veil lost its burst

    std::vector<float> negated = both;
    for (float& v : negated) v = -v;
    const auto [vpn, vnn] = run(negated);
    for (std::size_t k = 0; k < 512; ++k) {
        ASSERT_EQ(vpn[k], -vn[k]) << k;
        ASSERT_EQ(vnn[k], -vp[k]) << k;
    }
}

TEST_F(DeclipDetection, TheLongTermRingFillsOneSlotPerBlock) {
    EXPECT_EQ(ch.ring_length(), 128);  // 512 samples: the ring spans 65,536 samples
    for (int32_t b = 0; b < 128; ++b) detect(8008);
    EXPECT_EQ(ch.ring_position(), 0);
    EXPECT_TRUE(ch.ring_full());
    ch.set_fft_order(12);
    EXPECT_EQ(ch.ring_length(), 16);
    EXPECT_FALSE(ch.ring_full());
}

}  // namespace
}  // namespace vantrel
