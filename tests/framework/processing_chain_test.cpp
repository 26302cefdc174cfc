/*
 * Tests a processing chain object by constructing it and reading its public fields directly.
 * Construction turns the affinity table into thread masks, resets the pipeline slots and fully
 * builds chain 0, while another chain gets its modules and workers from its first prepare_chain
 * call. The later tests install module builders in shared state before constructing a chain, then
 * check which slots the builders filled and what each was handed. Settings and table are declared
 * ahead of the chain throughout, because modules keep pointers into the settings.
 */
#include "framework/processing_chain.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine_settings.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "framework/chain_module_builders.h"

namespace vantrel {
namespace {

// The cast yields null both for an empty slot and for a module of another type. A non-null result
// therefore proves that the slot holds a module and that it did not come from an installed
// builder.
const chain_standin::StandinModule* as_standin(const ChainStage* module) {
    return dynamic_cast<const chain_standin::StandinModule*>(module);
}

TEST(AffinityMask, CodesMapToThreadMasks) {
    struct Case {
        int32_t code;
        int32_t mask;
        int32_t expected;
    };
    // The pair's own mask counts only for code 1023. A core code becomes 1 shifted left by the
    // code modulo 32: 35 gives 3 and so 0x8, while 64 gives 0 and so 0x1 even though its pair's
    // mask is 0x5. Core 31 lands on the sign bit, so its expected value is written unsigned and
    // then cast.
    const Case cases[] = {
        {1022, -1, -1},                       // all processors
        {1022, 0x5, -1},                      // the pair's mask is not read
        {1023, 0x5, 0x5},                     // the pair's own mask
        {1023, 0, 0},
        {0, -1, 0x1},                         // a single core
        {3, -1, 0x8},
        {31, -1, static_cast<int32_t>(0x80000000u)},
        {35, -1, 0x8},                        // beyond 32: the core number is taken modulo 32
        {64, 0x5, 0x1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(affinity_mask_for(c.code, c.mask), c.expected) << "code " << c.code << " mask " << c.mask;
}

// GoogleTest makes a fresh fixture for each test, so table entries changed in one test do not
// reach the next. As members, both objects also outlive the chain, which is a local of the test
// body.
class ChainTest : public ::testing::Test {
protected:
    ChainSettings settings;
    AffinityTable table = default_affinity_table();
};

// An unrestricted mask is still recorded for each place, but it is not applied to a thread, so the
// applied flags stay 0.
TEST_F(ChainTest, DefaultTableRestrictsNoThread) {
    ProcessingChain chain(&table, 0, 0, &settings);
    for (int c = 0; c < kChainCount; ++c)
        for (int p = 0; p < kThreadPlaces; ++p) {
            EXPECT_EQ(chain.affinity_mask[c][p], kAffinityMaskAll);
            EXPECT_EQ(chain.affinity_applied[c][p], 0);
        }
}

TEST_F(ChainTest, MasksComeFromTheTableAndOnlyRestrictingOnesAreApplied) {
    // Pair 0 of chain 0 would restrict the constructing thread itself; the
    // workers' pairs are applied to the workers when chain 0 is built.
    table[1] = AffinityPair{1023, 0x1};                            // chain 0, worker 1
    // Core code 0 gives 1 << 0 = 0x1, the same mask that worker 1 gets through its explicit pair.
    table[2] = AffinityPair{0, -1};                                // chain 0, worker 2: core 0
    // The table is flat: a chain's pairs start at chain * kPairsPerChain, and the thread place is
    // added to that. Code 35 wraps to core 3, hence the 0x8 expected below.
    table[1 * EngineSettings::kPairsPerChain + 3] = AffinityPair{35, -1};  // chain 1, worker 3
    ProcessingChain chain(&table, 0, 0, &settings);
    EXPECT_EQ(chain.affinity_mask[0][1], 0x1);
    EXPECT_EQ(chain.affinity_mask[0][2], 0x1);
    // The mask is worked out at construction even for a chain that has no workers yet; only
    // applying it waits for the build.
    EXPECT_EQ(chain.affinity_mask[1][3], 0x8);
    EXPECT_EQ(chain.affinity_applied[0][0], 0);
    EXPECT_EQ(chain.affinity_applied[0][1], 1);
    EXPECT_EQ(chain.affinity_applied[0][2], 1);
    EXPECT_EQ(chain.affinity_applied[0][3], 0);
    EXPECT_EQ(chain.affinity_applied[1][3], 0);  // chain 1 is not built yet
}

// Slot 7 comes just before slot 0 in the ring. Starting it as finished and signalled gives the
// first block a completed predecessor, while -1 marks the slots that no block has reached.
TEST_F(ChainTest, PipelineStartsWithOnlySlotSevenFinishedAndSignalled) {
    ProcessingChain chain(&table, 0, 0, &settings);
    for (int s = 0; s < kPipelineSlots - 1; ++s) {
        EXPECT_EQ(chain.progress[s].load(), -1) << "slot " << s;
        EXPECT_FALSE(chain.pipeline_event[s].is_set()) << "slot " << s;
    }
    EXPECT_EQ(chain.progress[7].load(), kPipelineFinished);
    EXPECT_TRUE(chain.pipeline_event[7].is_set());
}

TEST_F(ChainTest, StageSignalsMoveTheBlocksSlotAndFreeItsPredecessor) {
    ProcessingChain chain(&table, 0, 0, &settings);
    // signal_stage is given a chain, not a slot, and finds the slot through chain_slot, so this
    // has to be stored before the first signal.
    chain.chain_slot[0].store(0);
    chain.signal_stage(0, 4);
    EXPECT_EQ(chain.progress[0].load(), 4);
    EXPECT_TRUE(chain.pipeline_event[0].wait_for(0));
    EXPECT_EQ(chain.progress[7].load(), kPipelineFinished);  // only 99 frees the slot before
    chain.signal_stage(0, kPipelineFinished);
    EXPECT_EQ(chain.progress[0].load(), kPipelineFinished);
    // Finishing a slot sets the one before it back to 0, and the step wraps: the predecessor of
    // slot 0 is slot 7.
    EXPECT_EQ(chain.progress[7].load(), 0);
    // Chain and slot numbers are independent. With chain 3 working in slot 5, its finish must mark
    // progress[5] and free progress[4], leaving index 3 out of it.
    chain.chain_slot[3].store(5);
    chain.signal_stage(3, kPipelineFinished);
    EXPECT_EQ(chain.progress[4].load(), 0);
    EXPECT_EQ(chain.progress[5].load(), kPipelineFinished);
    EXPECT_TRUE(chain.pipeline_event[5].is_set());
}

TEST_F(ChainTest, ConstructionLeavesTheStatedInitialValues) {
    ProcessingChain chain(&table, 0, 0, &settings);
    EXPECT_EQ(chain.diagnostic, 1);
    EXPECT_EQ(chain.stop_requested.load(), 0);
    EXPECT_FLOAT_EQ(chain.statistics_value, 1.0f);
    EXPECT_FLOAT_EQ(chain.output_lowpass_hz.load(), 100000.0f);
    EXPECT_FLOAT_EQ(chain.true_bass_display, 0.0f);
    EXPECT_EQ(chain.built[0], 1);
    // Starts at 1 because the constructor builds only chain 0. The others must have neither
    // modules nor running threads until their first block.
    for (int c = 1; c < kChainCount; ++c) {
        EXPECT_EQ(chain.built[c], 0);
        EXPECT_EQ(chain.slots.clip[c], nullptr);
        EXPECT_EQ(chain.mpx[c], nullptr);
        EXPECT_FALSE(chain.workers[c][1].thread.running());
    }
    // Every worker crash ring holds ten equal stamps of the construction.
    const int32_t stamp = chain.crash_ring[0][1][0];
    // Place 0 is the thread that drives the chain, not a worker, so the loop begins at 1.
    // Comparing with one stored stamp checks that all are equal without knowing the time itself.
    for (int c = 0; c < kChainCount; ++c)
        for (int w = 1; w < kThreadPlaces; ++w) {
            for (int32_t v : chain.crash_ring[c][w]) EXPECT_EQ(v, stamp);
            EXPECT_EQ(chain.ring_position[c][w], 0);
            EXPECT_EQ(chain.crash_count[c][w], 0);
        }
    // Work memory: zeroed block memory with two work buffers per chain, a
    // work buffer without block memory for every thread place.
    for (int c = 0; c < kChainCount; ++c) {
        const ChainRecord& r = chain.records[c];
        ASSERT_NE(r.primary.block_memory, nullptr);
        EXPECT_EQ(r.primary.block_memory[0], 0.0f);
        // Checking the last float as well as the first shows that the zeroing covers the full
        // length of the allocation.
        EXPECT_EQ(r.primary.block_memory[kChainBlockMemoryFloats - 1], 0.0f);
        EXPECT_NE(r.primary.fft_work, nullptr);
        EXPECT_EQ(r.secondary.block_memory, nullptr);
        EXPECT_NE(r.secondary.fft_work, nullptr);
        // The two contexts of a chain must not share a work buffer, or a transform run through one
        // would overwrite the other's data.
        EXPECT_NE(r.primary.fft_work, r.secondary.fft_work);
        for (const ModuleContextPair& w : chain.worker_contexts[c]) {
            EXPECT_EQ(w.block_memory, nullptr);
            EXPECT_NE(w.fft_work, nullptr);
        }
    }
    // These tables exist for every entry from construction on, although the mpx modules of the
    // chains after 0 are still null.
    for (const auto& t : chain.mpx_tables) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t[0], 0.0f);
        EXPECT_EQ(t[kMultiplexTableFloats - 1], 0.0f);
    }
    // The latest modules are chain 0's.
    EXPECT_EQ(chain.latest_clip.load(), chain.slots.clip[0]);
    EXPECT_EQ(chain.latest_hard_limit.load(), chain.slots.hard_limit_pair[0]);
    EXPECT_EQ(chain.latest_hole_filler.load(), chain.slots.dl_hole_filler[0]);
}

TEST_F(ChainTest, ChainZerosBuffersAndRecordsAreBuilt) {
    ProcessingChain chain(&table, 0, 0, &settings);
    const ModuleSlots& s = chain.slots;
    ASSERT_NE(s.work_buffer[0], nullptr);
    EXPECT_EQ(s.work_buffer[0][0], 0.0f);
    // The final float holds a guard value instead of zero, so code that fills this buffer must
    // stop one float short of kChainWorkBufferFloats.
    EXPECT_EQ(s.work_buffer[0][kChainWorkBufferFloats - 1], kChainWorkBufferGuard);
    ASSERT_NE(s.block_buffer[0], nullptr);
    EXPECT_EQ(s.block_buffer[0][kChainBlockBufferFloats - 1], 0.0f);
    ASSERT_NE(s.second_block_buffer[0], nullptr);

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
    // 0.2 has no exact binary form, so it is compared with a tolerance; the limits above are whole
    // numbers and compare exactly.
    EXPECT_FLOAT_EQ(st.StAzSpd, 0.2f);
    EXPECT_EQ(st.mode, 1);

    ASSERT_NE(s.hard_limit[0], nullptr);
    const HardLimitModule& h = *s.hard_limit[0];
    EXPECT_EQ(h.table[0], -1.0f);
    EXPECT_EQ(h.table[kHardLimitTableFloats - 1], -1.0f);
    EXPECT_EQ(h.gains[0], 1.0f);
    EXPECT_EQ(h.settings, &settings.common);

    ASSERT_NE(s.dl_hole_display, nullptr);
    ASSERT_NE(s.hiyf_display, nullptr);
    // Each of the two hole fillers writes to a display record of its own, so one shared record
    // would mix their histories.
    EXPECT_NE(s.dl_hole_display, s.hiyf_display);
    EXPECT_EQ(s.dl_hole_display->history_a[0][0], 0.0f);
    EXPECT_EQ(s.hiyf_display->history_b[1023][512], 0.0f);
}

TEST_F(ChainTest, ModulesGetTheirJobCodesAndSettingsRecords) {
    ProcessingChain chain(&table, 0, 0, &settings);
    const ModuleSlots& s = chain.slots;
    struct Case {
        const char* slot;
        const chain_standin::StandinModule* module;
        int32_t job_code;
        // Held as an untyped address because the records have different types. The check is on
        // identity: a module that kept a copy of its settings would fail.
        const void* record;
    };
    // Job code and record vary independently. The three clip modules share the clipper settings,
    // yet only slot 173 has a job code of 40 and the other two have -1. The C/L stereo module
    // takes its record from the chain's own fixed_stereo rather than from the caller's settings.
    const Case cases[] = {
        {"13 declipper", s.declipper, 10, &settings.declipper},
        {"16 dequantizer", s.dequantizer, 50, &settings.dequantizer},
        {"21 hole filler", s.dl_hole_filler[0], 71, &settings.delossifier},
        {"71 ND", s.nd, 20, &settings.zadozer2},
        {"88 hole filler", s.hiyf, 70, &settings.deravovu_vorez},
        {"93 MB3", s.mb3, 30, &settings.multiband3},
        {"95 HIYF1", s.hiyf1, 60, &settings.multiband5},
        {"115 multipath", s.multipath_stereo[0], 0, &settings.stereo_image[2]},
        {"157 C/L stereo", s.cl_stereo[0], 0, s.fixed_stereo},
        {"173 clip", s.clip[0], 40, &settings.clipper},
        {"180 clip", s.pn_clip, -1, &settings.clipper},
        {"181 clip", s.icn2_clip, -1, &settings.clipper},
        {"73 AG", as_standin(s.ag), 0, &settings.pre_compressor},
        {"154 FC", as_standin(s.fc), 0, &settings.final_limiter},
    };
    for (const Case& c : cases) {
        // This has to be an ASSERT, since the next lines dereference the pointer.
        ASSERT_NE(c.module, nullptr) << c.slot;
        EXPECT_EQ(c.module->job_code, c.job_code) << c.slot;
        EXPECT_EQ(c.module->settings, c.record) << c.slot;
    }
    EXPECT_EQ(s.nd->variant, 1);  // ND's flag byte
    EXPECT_EQ(s.mb3->variant, 0);
    EXPECT_EQ(as_standin(s.cl_filter_v1[0])->variant, 1);
    EXPECT_EQ(as_standin(s.cl_filter_v0[0])->variant, 0);
    EXPECT_EQ(as_standin(s.cl_filter_v0[0])->settings, s.flat_curve);
    for (const auto* f : s.fm_pre_filter) EXPECT_EQ(as_standin(f)->variant, 1);
    EXPECT_EQ(s.dl_hole_filler[0]->display, s.dl_hole_display);
    EXPECT_EQ(s.hiyf->display, s.hiyf_display);
    // Unlike the module slots, this one points straight at the settings record.
    EXPECT_EQ(s.output_lowpass, &settings.output_filter);
    ASSERT_NE(s.upsampler[0], nullptr);
    ASSERT_NE(chain.mpx[0], nullptr);
    // The multiplex module works in the chain's primary block memory and not in a buffer of its
    // own.
    EXPECT_EQ(chain.mpx[0]->block_memory, chain.records[0].primary.block_memory);
}

// Both pointers may be null. Record addresses must then come out as null and not as member offsets
// from a null base, job codes are set regardless, and a missing table means no restriction.
TEST_F(ChainTest, WithoutSettingsTheModulesKeepNullRecords) {
    ProcessingChain chain(nullptr, 0, 0, nullptr);
    EXPECT_EQ(chain.slots.declipper->settings, nullptr);
    EXPECT_EQ(chain.slots.declipper->job_code, 10);
    EXPECT_EQ(chain.slots.output_lowpass, nullptr);
    EXPECT_EQ(chain.affinity_mask[0][0], kAffinityMaskAll);
}

TEST_F(ChainTest, FirstBlockOfAChainBuildsItAndEveryBlockResetsThePool) {
    ProcessingChain chain(&table, 0, 0, &settings);
    ScratchPool pool;
    StreamFormat format;
    format.pool = &pool;
    // Two claims take entries 0 and 1, so the checks after prepare_chain can tell a real reset
    // from a pool that was empty all along.
    claim_ss(pool);
    claim_ss(pool);
    ASSERT_TRUE(pool.in_use(1));

    // The arguments are chain 2, pipeline slot 5, the stream format and 3 threads per chain. The
    // pool is not passed separately; it is taken from the format.
    chain.prepare_chain(2, 5, &format, 3);
    EXPECT_EQ(chain.built[2], 1);
    EXPECT_NE(chain.slots.clip[2], nullptr);
    EXPECT_NE(chain.slots.dl_hole_filler[2], nullptr);
    EXPECT_EQ(chain.slots.work_buffer[2][kChainWorkBufferFloats - 1], kChainWorkBufferGuard);
    // All worker places are started, although this block asks for only 3 threads per chain.
    for (int w = 1; w < kThreadPlaces; ++w) EXPECT_TRUE(chain.workers[2][w].thread.running());
    EXPECT_EQ(chain.chain_slot[2].load(), 5);
    EXPECT_EQ(chain.format[2], &format);
    EXPECT_EQ(chain.pool[2], &pool);
    EXPECT_EQ(chain.threads_per_chain.load(), 3);
    EXPECT_FALSE(pool.in_use(0));
    EXPECT_FALSE(pool.in_use(1));
    EXPECT_EQ(pool.stack_top(), -1);

    // A second block builds nothing new.
    chain_standin::Clip* const clip2 = chain.slots.clip[2];
    // Only the slot number differs from the first call, so chain_slot must follow it to 6 while
    // the modules stay the same objects.
    chain.prepare_chain(2, 6, &format, 3);
    EXPECT_EQ(chain.slots.clip[2], clip2);
    EXPECT_EQ(chain.chain_slot[2].load(), 6);
}

// The thread sanitizer shadows every allocated byte, which makes the chain's
// work memory slow to make there: fewer rounds under it.
#if defined(__SANITIZE_THREAD__)
constexpr int kRounds = 10;
#else
constexpr int kRounds = 100;
#endif

// Each round starts the workers of chain 0 and must end them again in the destructor, so threads
// or memory left behind would pile up over the rounds.
TEST(ChainLifetime, ConstructAndDestroyManyTimes) {
    ChainSettings settings;
    const AffinityTable table = default_affinity_table();
    for (int i = 0; i < kRounds; ++i) {
        ProcessingChain chain(&table, 0, 0, &settings);
        ASSERT_TRUE(chain.workers[0][7].thread.running());
    }
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// A module of the module layer, as a builder would make it: remembers what
// it was built from.
class BuiltModule final : public ChainStage {
public:
    explicit BuiltModule(ChainModuleKind k, const ChainModuleRequest& r) : kind(k), request(r) {}
    void stage_call(StageOp, const StageArgs&) override {}
    ChainModuleKind kind;
    // Stored by value, because the builder only receives a reference that need not outlive the
    // call.
    ChainModuleRequest request;
};

// A builder is handed nothing but the request, so the template argument is what records which
// entry of the builder table was called.
template <ChainModuleKind K>
ChainStage* build_module(const ChainModuleRequest& r) {
    return new BuiltModule(K, r);
}

// Adds no behaviour. It exists as a separate type so that a dynamic_cast can show that the hard
// limiter came from the installed builder.
class BuiltHardLimit final : public HardLimitModule {
public:
    using HardLimitModule::HardLimitModule;
};
// Hard limiters have a builder entry of their own, which takes the common settings directly
// instead of a ChainModuleRequest.
HardLimitModule* build_hard_limit(const CommonSettings* s) { return new BuiltHardLimit(s); }

// Installs builders for the test and takes them away again.
struct InstalledBuilders {
    explicit InstalledBuilders(const ChainModuleBuilders& b) { set_chain_module_builders(b); }
    // The builders are shared by all chains in the process. Clearing them in a destructor also
    // covers a failed ASSERT, which returns from the test early, so later tests do not inherit
    // them.
    ~InstalledBuilders() { set_chain_module_builders(ChainModuleBuilders{}); }
};

TEST(ChainModuleBuilders, InstalledBuildersFillTheirSlotsWithTheSlotsRecords) {
    ChainModuleBuilders b;
    b.build[static_cast<int>(ChainModuleKind::FftFilter)] = build_module<ChainModuleKind::FftFilter>;
    b.build[static_cast<int>(ChainModuleKind::Ag)] = build_module<ChainModuleKind::Ag>;
    b.build[static_cast<int>(ChainModuleKind::FinalStage)] = build_module<ChainModuleKind::FinalStage>;
    b.hard_limit = build_hard_limit;
    // Must come before the chain is constructed, because the constructor already builds the
    // modules of chain 0.
    InstalledBuilders installed(b);
    ChainSettings settings;
    const AffinityTable table = default_affinity_table();
    ProcessingChain chain(&table, 0, 0, &settings);
    const ModuleSlots& s = chain.slots;

    struct Case {
        const char* slot;
        const ChainStage* module;
        ChainModuleKind kind;
        const void* record;
        int32_t variant;
    };
    // The two C/L rows have the same kind and the same record, so variant alone separates them: 1
    // for emphasis, 0 for flat. A null record is expected where a filter has no settings of its
    // own, as in slots 9 and 130.
    const Case cases[] = {
        {"9 analysis de-emphasis", s.anal_fm_de, ChainModuleKind::FftFilter, nullptr, 0},
        {"123 pre-emphasis", s.fm_pre_filter[0], ChainModuleKind::FftFilter, &settings.pre_emphasis[0], 1},
        {"130 flat", s.flat_filter[4], ChainModuleKind::FftFilter, nullptr, 0},
        {"132 C/L emphasis", s.cl_filter_v1[0], ChainModuleKind::FftFilter, s.flat_curve, 1},
        {"139 C/L flat", s.cl_filter_v0[0], ChainModuleKind::FftFilter, s.flat_curve, 0},
        {"73 AG", s.ag, ChainModuleKind::Ag, &settings.pre_compressor, 0},
        {"154 FC", s.fc, ChainModuleKind::FinalStage, &settings.final_limiter, 0},
    };
    for (const Case& c : cases) {
        const auto* m = dynamic_cast<const BuiltModule*>(c.module);
        ASSERT_NE(m, nullptr) << c.slot;
        EXPECT_EQ(m->kind, c.kind) << c.slot;
        EXPECT_EQ(m->request.settings, &settings) << c.slot;
        EXPECT_EQ(m->request.record, c.record) << c.slot;
        EXPECT_EQ(m->request.variant, c.variant) << c.slot;
    }
    // Kinds without a builder keep their stand-ins.
    EXPECT_NE(as_standin(s.ag2), nullptr);
    EXPECT_NE(as_standin(s.phase_rotator), nullptr);
    // One builder serves the single limiter and both of the pair, and each must receive the
    // address of the common settings.
    for (const HardLimitModule* h : {s.hard_limit[0], s.hard_limit_pair[0], s.hard_limit_pair[1]}) {
        ASSERT_NE(dynamic_cast<const BuiltHardLimit*>(h), nullptr);
        EXPECT_EQ(h->settings, &settings.common);
    }
}

TEST(ChainModuleBuilders, ABuilderThatCannotBuildLeavesItsSlotEmpty) {
    ChainModuleBuilders b;
    // A null result is final for the slot: the chain does not fall back to its default module, so
    // code using such a slot must expect null. The neighbouring ag2, which has no builder here, is
    // still filled.
    b.build[static_cast<int>(ChainModuleKind::Ag)] = [](const ChainModuleRequest&) -> ChainStage* { return nullptr; };
    InstalledBuilders installed(b);
    ChainSettings settings;
    const AffinityTable table = default_affinity_table();
    ProcessingChain chain(&table, 0, 0, &settings);
    EXPECT_EQ(chain.slots.ag, nullptr);
    EXPECT_NE(chain.slots.ag2, nullptr);
}

}  // namespace
}  // namespace vantrel
