#include "chain/processing_chain.h"
#include "tests/support/fft_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "settings/engine_settings.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "tests/chain/chain_slots_fixture.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

TEST(AffinityMask, CodesMapToThreadMasks) {
    struct Case {
        int32_t code;
        int32_t mask;
        int32_t expected;
    };
    const Case cases[] = {
        {1022, -1, -1},                  // all processors
        {1022, 0x5, -1},                 // the pair's mask is not read
        {1023, 0x5, 0x5},                // the pair's own mask
        {1023, 0, 0},     {0, -1, 0x1},  // a single core
        {3, -1, 0x8},     {31, -1, static_cast<int32_t>(0x80000000u)},
        {35, -1, 0x8},  // beyond 32: the core number is taken modulo 32
        {64, 0x5, 0x1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(affinity_mask_for(c.code, c.mask), c.expected)
            << "code " << c.code << " mask " << c.mask;
}

class ChainTest : public ::testing::Test {
protected:
    ChainSettings settings;
    AffinityTable table = default_affinity_table();
};

TEST_F(ChainTest, DefaultTableRestrictsNoThread) {
    ProcessingChain chain(test_fft_specs(), &table, &settings);
    for (int c = 0; c < kChainCount; ++c)
        for (int p = 0; p < kThreadPlaces; ++p) {
            EXPECT_EQ(ChainProbe(chain).affinity_mask()[c][p], kAffinityMaskAll);
            EXPECT_EQ(ChainProbe(chain).affinity_applied()[c][p], 0);
        }
}

TEST_F(ChainTest, MasksComeFromTheTableAndOnlyRestrictingOnesAreApplied) {
    // Pair 0 of chain 0 would restrict the constructing thread itself; the
    // workers' pairs are applied to the workers when chain 0 is built.
    table[1] = AffinityPair{1023, 0x1};  // chain 0, worker 1
    table[2] = AffinityPair{0, -1};      // chain 0, worker 2: core 0
    table[1 * EngineSettings::kPairsPerChain + 3] = AffinityPair{35, -1};  // chain 1, worker 3
    ProcessingChain chain(test_fft_specs(), &table, &settings);
    EXPECT_EQ(ChainProbe(chain).affinity_mask()[0][1], 0x1);
    EXPECT_EQ(ChainProbe(chain).affinity_mask()[0][2], 0x1);
    EXPECT_EQ(ChainProbe(chain).affinity_mask()[1][3], 0x8);
    EXPECT_EQ(ChainProbe(chain).affinity_applied()[0][0], 0);
    EXPECT_EQ(ChainProbe(chain).affinity_applied()[0][1], 1);
    EXPECT_EQ(ChainProbe(chain).affinity_applied()[0][2], 1);
    EXPECT_EQ(ChainProbe(chain).affinity_applied()[0][3], 0);
    EXPECT_EQ(ChainProbe(chain).affinity_applied()[1][3], 0);  // chain 1 is not built yet
}

TEST_F(ChainTest, PipelineStartsWithOnlySlotSevenFinishedAndSignalled) {
    ProcessingChain chain(test_fft_specs(), &table, &settings);
    for (int s = 0; s < kPipelineSlots - 1; ++s) {
        EXPECT_EQ(ChainProbe(chain).progress()[s].load(), -1) << "slot " << s;
        EXPECT_FALSE(ChainProbe(chain).pipeline_event()[s].is_set()) << "slot " << s;
    }
    EXPECT_EQ(ChainProbe(chain).progress()[7].load(), kPipelineFinished);
    EXPECT_TRUE(ChainProbe(chain).pipeline_event()[7].is_set());
}

TEST_F(ChainTest, StageSignalsMoveTheBlocksSlotAndFreeItsPredecessor) {
    ProcessingChain chain(test_fft_specs(), &table, &settings);
    ChainProbe(chain).chain_slot()[0].store(0);
    chain.signal_stage(0, 4);
    EXPECT_EQ(ChainProbe(chain).progress()[0].load(), 4);
    EXPECT_TRUE(ChainProbe(chain).pipeline_event()[0].wait_for(0));
    EXPECT_EQ(ChainProbe(chain).progress()[7].load(),
              kPipelineFinished);  // only 99 frees the slot before
    chain.signal_stage(0, kPipelineFinished);
    EXPECT_EQ(ChainProbe(chain).progress()[0].load(), kPipelineFinished);
    EXPECT_EQ(ChainProbe(chain).progress()[7].load(), 0);
    ChainProbe(chain).chain_slot()[3].store(5);
    chain.signal_stage(3, kPipelineFinished);
    EXPECT_EQ(ChainProbe(chain).progress()[4].load(), 0);
    EXPECT_EQ(ChainProbe(chain).progress()[5].load(), kPipelineFinished);
    EXPECT_TRUE(ChainProbe(chain).pipeline_event()[5].is_set());
}

// Construction builds chain 0 only, stamps every worker's crash ring and
// gives every chain its work memory.
TEST_F(ChainTest, ConstructionBuildsChainZeroAndEveryChainsWorkMemory) {
    ProcessingChain chain(test_fft_specs(), &table, &settings);
    EXPECT_EQ(ChainProbe(chain).built()[0], 1);
    for (int c = 1; c < kChainCount; ++c) {
        EXPECT_EQ(ChainProbe(chain).built()[c], 0);
        EXPECT_EQ(ChainProbe(chain).slots().clip[c], nullptr);
        EXPECT_EQ(ChainProbe(chain).mpx()[c], nullptr);
        EXPECT_FALSE(ChainProbe(chain).workers()[c][1].thread.running());
    }
    // Every worker crash ring holds ten equal stamps of the construction.
    const int32_t stamp = ChainProbe(chain).crash_ring()[0][1][0];
    for (int c = 0; c < kChainCount; ++c)
        for (int w = 1; w < kThreadPlaces; ++w) {
            for (int32_t v : ChainProbe(chain).crash_ring()[c][w]) EXPECT_EQ(v, stamp);
        }
    // Work memory: zeroed block memory with two work buffers per chain, a
    // work buffer without block memory for every thread place.
    for (int c = 0; c < kChainCount; ++c) {
        const ChainRecord& r = ChainProbe(chain).records()[c];
        ASSERT_NE(r.primary.block_memory, nullptr);
        EXPECT_EQ(r.primary.block_memory[0], 0.0f);
        EXPECT_EQ(r.primary.block_memory[kChainBlockMemoryFloats - 1], 0.0f);
        EXPECT_NE(r.primary.fft_work, nullptr);
        EXPECT_EQ(r.secondary.block_memory, nullptr);
        EXPECT_NE(r.secondary.fft_work, nullptr);
        EXPECT_NE(r.primary.fft_work, r.secondary.fft_work);
        for (const ModuleContextPair& w : ChainProbe(chain).worker_contexts()[c]) {
            EXPECT_EQ(w.block_memory, nullptr);
            EXPECT_NE(w.fft_work, nullptr);
        }
    }
    for (const auto& t : ChainProbe(chain).mpx_tables()) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t[0], 0.0f);
        EXPECT_EQ(t[kMultiplexTableFloats - 1], 0.0f);
    }
    // The latest modules are chain 0's.
    EXPECT_EQ(ChainProbe(chain).latest_clip().load(), ChainProbe(chain).slots().clip[0].get());
    EXPECT_EQ(ChainProbe(chain).latest_hard_limit().load(),
              ChainProbe(chain).slots().hard_limit_pair[0].get());
    EXPECT_EQ(ChainProbe(chain).latest_hole_filler().load(),
              ChainProbe(chain).slots().dl_hole_filler[0].get());
}

TEST_F(ChainTest, ChainZerosBuffersAndRecordsAreBuilt) {
    ProcessingChain chain(test_fft_specs(), &table, &settings);
    const ModuleSlots& s = ChainProbe(chain).slots();
    ASSERT_NE(s.work_buffer[0], nullptr);
    EXPECT_EQ(s.work_buffer[0][0], 0.0f);
    EXPECT_EQ(s.work_buffer[0][kChainWorkBufferFloats - 1], kChainWorkBufferGuard);
    ASSERT_NE(s.block_buffer[0], nullptr);
    EXPECT_EQ(s.block_buffer[0][kChainBlockBufferFloats - 1], 0.0f);
    // The second block buffer: as many floats, zeroed, of its own.
    ASSERT_NE(s.second_block_buffer[0], nullptr);
    EXPECT_NE(s.second_block_buffer[0].get(), s.block_buffer[0].get());
    EXPECT_TRUE(std::all_of(s.second_block_buffer[0].get(),
                            s.second_block_buffer[0].get() + kChainBlockBufferFloats,
                            [](float v) { return v == 0.0f; }));

    ASSERT_NE(s.flat_curve, nullptr);
    EXPECT_EQ(s.flat_curve->word, 0);
    EXPECT_EQ(s.flat_curve->curve.mode, 12);
    EXPECT_EQ(s.flat_curve->curve.end_marker, -1);
    EXPECT_EQ(s.flat_curve->curve.change_counter, 1);
    EXPECT_EQ(s.flat_curve->curve.point_count, 256);
    for (float v : s.flat_curve->curve.points) EXPECT_EQ(v, 0.0f);

    ASSERT_NE(s.fixed_stereo, nullptr);
    const StereoImageRecord& st = *s.fixed_stereo;
    EXPECT_EQ(st.StAzimEn + st.StImagEn + st.StBoosEn + st.StImDiff, 0);
    EXPECT_EQ(st.StImPhas, 0.0f);
    EXPECT_EQ(st.StImPhAmp, 0.0f);
    EXPECT_EQ(st.StImLim, 1.0f);
    EXPECT_EQ(st.StAzLim, 60.0f);
    EXPECT_FLOAT_EQ(st.StAzSpd, 0.2f);
    EXPECT_EQ(st.mode, 1);

    ASSERT_NE(s.hard_limit[0], nullptr);
    const HardLimitModule& h = *s.hard_limit[0];
    EXPECT_EQ(h.table[0], -1.0f);
    EXPECT_EQ(h.table[kHardLimitTableFloats - 1], -1.0f);
    EXPECT_EQ(h.gains[0], 1.0f);

    ASSERT_NE(s.dl_hole_display, nullptr);
    ASSERT_NE(s.hiyf_display, nullptr);
    EXPECT_NE(s.dl_hole_display, s.hiyf_display);
    EXPECT_EQ(s.dl_hole_display->history_a[0][0], 0.0f);
    EXPECT_EQ(s.hiyf_display->history_b[1023][512], 0.0f);
}

TEST_F(ChainTest, ModulesGetTheirJobCodesAndSettingsRecords) {
    ProcessingChain chain(test_fft_specs(), &table, &settings);
    const ModuleSlots& s = ChainProbe(chain).slots();
    struct Case {
        const char* slot;
        const void* module;
        int32_t job_code;  // the module's job code (0: it keeps none)
        int32_t expected_code;
        const void* settings_record;
        const void* expected_record;
    };
    const Case cases[] = {
        // The declipper's and the dequantiser's engines and the hole fillers
        // take their settings in their set-up: only the job codes (their
        // kinds below).
        {"13 declipper", s.declipper.get(), s.declipper->job_code, 10, nullptr, nullptr},
        {"16 dequantizer", s.dequantizer.get(), s.dequantizer->job_code, 50, nullptr, nullptr},
        {"21 hole filler", s.dl_hole_filler[0].get(), s.dl_hole_filler[0]->job_code, 71, nullptr,
         nullptr},
        // The band containers and the clippers take their settings in their
        // set-up: only the job codes.
        {"71 ND", s.nd.get(), s.nd->job_id(), 20, nullptr, nullptr},
        {"88 hole filler", s.hiyf.get(), s.hiyf->job_code, 70, nullptr, nullptr},
        {"93 MB3", s.mb3.get(), s.mb3->job_id(), 30, nullptr, nullptr},
        {"95 HIYF1", s.hiyf1.get(), s.hiyf1->job_id(), 60, nullptr, nullptr},
        {"173 clip", s.clip[0].get(), s.clip[0]->job_code, 40, nullptr, nullptr},
        {"180 clip", s.pn_clip.get(), s.pn_clip->job_code, -1, nullptr, nullptr},
        {"181 clip", s.icn2_clip.get(), s.icn2_clip->job_code, -1, nullptr, nullptr},
        {"181 clip lanes' channel 1", s.icn2_clip.get(), s.icn2_clip->reference_job_code, 90,
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.module, nullptr) << c.slot;
        EXPECT_EQ(c.job_code, c.expected_code) << c.slot;
        EXPECT_EQ(c.settings_record, c.expected_record) << c.slot;
    }
    EXPECT_EQ(s.declipper->mode, DeclipperEngine::kDeclip);
    EXPECT_EQ(s.dequantizer->mode, DeclipperEngine::kDequantize);
    EXPECT_EQ(s.nd->construction_flag(), 1);  // ND's flag byte
    EXPECT_EQ(s.mb3->construction_flag(), 0);
    EXPECT_EQ(s.hiyf1->construction_flag(), 0);
    EXPECT_TRUE(s.cl_filter_v1[0]->pre_emphasis());
    EXPECT_FALSE(s.cl_filter_v0[0]->pre_emphasis());
    EXPECT_EQ(s.cl_filter_v0[0]->curve(), &s.flat_curve->curve);
    for (const auto& f : s.fm_pre_filter) EXPECT_TRUE(f->pre_emphasis());
    for (const auto& f : s.flat_filter) EXPECT_FALSE(f->pre_emphasis());
    EXPECT_EQ(s.dl_hole_filler[0]->display, s.dl_hole_display.get());
    EXPECT_EQ(s.hiyf->display, s.hiyf_display.get());
    ASSERT_NE(s.upsampler[0], nullptr);
    ASSERT_NE(ChainProbe(chain).mpx()[0], nullptr);
    EXPECT_EQ(ChainProbe(chain).mpx()[0]->block_memory,
              ChainProbe(chain).records()[0].primary.block_memory);
}

// Every chain's own multiplex encoder, chain 0's (built with the chain
// object) and a chain built by its first block alike, is pointed at the
// chain object's three multiplex tables, in their order.
TEST_F(ChainTest, EachChainsEncoderIsPointedAtTheThreeMultiplexTables) {
    ProcessingChain chain(test_fft_specs(), &table, &settings);
    ScratchPool pool;
    StreamFormat format;
    format.pool = &pool;
    chain.prepare_chain(3, 0, &format, 2, nullptr);
    const auto& tables = ChainProbe(chain).mpx_tables();
    for (int c : {0, 3}) {
        SCOPED_TRACE(c);
        const MpxEncoder* encoder = ChainProbe(chain).encoder(c);
        ASSERT_NE(encoder, nullptr);
        for (std::size_t t = 0; t < tables.size(); ++t) {
            ASSERT_NE(tables[t], nullptr);
            EXPECT_EQ(encoder->chain_tables()[t], tables[t].get()) << "table " << t;
        }
    }
}

TEST_F(ChainTest, WithoutSettingsTheModulesKeepNullRecords) {
    ProcessingChain chain(test_fft_specs(), nullptr, nullptr);
    EXPECT_EQ(ChainProbe(chain).slots().declipper->job_code, 10);
    EXPECT_EQ(ChainProbe(chain).slots().declipper->mode, DeclipperEngine::kDeclip);
    EXPECT_EQ(ChainProbe(chain).slots().dequantizer->mode, DeclipperEngine::kDequantize);
    EXPECT_EQ(ChainProbe(chain).affinity_mask()[0][0], kAffinityMaskAll);
}

TEST_F(ChainTest, FirstBlockOfAChainBuildsItAndEveryBlockResetsThePool) {
    ProcessingChain chain(test_fft_specs(), &table, &settings);
    ScratchPool pool;
    StreamFormat format;
    format.pool = &pool;
    claim_ss(pool);
    claim_ss(pool);
    ASSERT_TRUE(pool.in_use(1));

    chain.prepare_chain(2, 5, &format, 3, nullptr);
    EXPECT_EQ(ChainProbe(chain).built()[2], 1);
    EXPECT_NE(ChainProbe(chain).slots().clip[2], nullptr);
    EXPECT_NE(ChainProbe(chain).slots().dl_hole_filler[2], nullptr);
    EXPECT_EQ(ChainProbe(chain).slots().work_buffer[2][kChainWorkBufferFloats - 1],
              kChainWorkBufferGuard);
    for (int w = 1; w < kThreadPlaces; ++w)
        EXPECT_TRUE(ChainProbe(chain).workers()[2][w].thread.running());
    EXPECT_EQ(ChainProbe(chain).chain_slot()[2].load(), 5);
    EXPECT_EQ(ChainProbe(chain).format()[2], &format);
    EXPECT_EQ(ChainProbe(chain).pool()[2], &pool);
    EXPECT_EQ(ChainProbe(chain).threads_per_chain().load(), 3);
    EXPECT_FALSE(pool.in_use(0));
    EXPECT_FALSE(pool.in_use(1));
    EXPECT_EQ(pool.stack_top(), -1);

    // A second block builds nothing new.
    const Clip* const clip2 = ChainProbe(chain).slots().clip[2].get();
    chain.prepare_chain(2, 6, &format, 3, nullptr);
    EXPECT_EQ(ChainProbe(chain).slots().clip[2].get(), clip2);
    EXPECT_EQ(ChainProbe(chain).chain_slot()[2].load(), 6);
}

// The single-clipper byte, set before a chain's first block, leaves that
// chain without a clipper and without its three hard limiters (the level
// steps of its two outputs and its hard-limit level); the chain built before
// keeps its own. The later chain's block still runs through the extra
// loudness and the hard-limit steps, over the empty slots: its peaks come out
// as the stages before the clipper left them, where the chain with its
// limiters holds them under full scale; and the byte its first output
// conversion takes from its clipper (the quadrature insert) is 0.
class SingleClipperChain : public chain_test::ChainSlots {
protected:
    // A 1 kHz sine of `amplitude` on both channels, windowed as the chain's
    // input conversion leaves it, through one block of chain c: the
    // block's largest magnitude.
    float peak_through(int c, float amplitude) {
        std::vector<float> x(2 * chain_test::kN);
        for (int i = 0; i < chain_test::kN; ++i)
            x[2 * i] = x[2 * i + 1] =
                amplitude *
                static_cast<float>(std::sin(2.0 * std::numbers::pi * 1000.0 * i / 44100.0));
        level_test::window_block(format_, x.data());
        set_block(x.data());
        run_block(true, c);
        float peak = 0.0f;
        for (float v : interleaved_block()) {
            EXPECT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::abs(v));
        }
        return peak;
    }
};

TEST_F(SingleClipperChain, ALaterChainHasNoClipperNorHardLimitersAndPassesItsPeaks) {
    build_chain();
    ChainProbe probe(*chain_);
    probe.single_clipper() = 1;
    config_.extra_loudness_on = 1;
    config_.hard_limit_on = 1;
    constexpr float kAmplitude = 2.0f * 32768.0f;
    const float limited = peak_through(0, kAmplitude);
    const float passed = peak_through(1, kAmplitude);

    const ModuleSlots& s = probe.slots();
    EXPECT_NE(s.clip[0], nullptr);
    EXPECT_NE(s.hard_limit_pair[0], nullptr);
    EXPECT_NE(s.hard_limit_pair[1], nullptr);
    EXPECT_NE(s.hard_limit[0], nullptr);
    EXPECT_EQ(probe.built()[1], 1);
    EXPECT_EQ(s.clip[1], nullptr);
    EXPECT_EQ(s.hard_limit_pair[2], nullptr);
    EXPECT_EQ(s.hard_limit_pair[3], nullptr);
    EXPECT_EQ(s.hard_limit[1], nullptr);
    // The chain's other members are built as ever.
    EXPECT_NE(s.dl_hole_filler[1], nullptr);
    EXPECT_NE(s.upsampler[1], nullptr);
    EXPECT_NE(probe.mpx()[1], nullptr);

    // Full scale holds chain 0's peaks; chain 1's keep the sine's amplitude
    // (its samples come within 0.3 % of its peaks at 1 kHz).
    EXPECT_LE(limited, 32768.0f);
    EXPECT_GT(passed, 0.99f * kAmplitude);
    EXPECT_EQ(chain_->quadrature_insert(1), 0);
}

// The sanitizers shadow every allocated byte, which makes the chain's work
// memory slow to make there: fewer rounds under them. A leak or a stray
// access shows in any one round; the hundred rounds that look for a hang at
// start or stop run in the Release build.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr int kRounds = 10;
#else
constexpr int kRounds = 100;
#endif

TEST(ChainLifetime, ConstructAndDestroyManyTimes) {
    ChainSettings settings;
    const AffinityTable table = default_affinity_table();
    for (int i = 0; i < kRounds; ++i) {
        ProcessingChain chain(test_fft_specs(), &table, &settings);
        ASSERT_TRUE(ChainProbe(chain).workers()[0][7].thread.running());
    }
}

}  // namespace
}  // namespace vantrel
