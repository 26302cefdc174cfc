// The stage drivers of a block: for fixtures of switch settings they write
// the stage labels in order, enter the pipeline sections in order, call the
// modules with the buffers and values the stages hand them, keep the Hear
// gating, the level budget of the reference copy, the placements of the
// bass and highs stages and the output routing, and leave the scratch pool
// balanced with nothing in the assertion log.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/config/configuration.h"
#include "tests/support/fft_tables.h"
#include "settings/engine_settings.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "modules/level/difference_monitor.h"
#include "chain/processing_chain.h"
#include "chain/slot_rows.h"
#include "chain/stage_trace.h"
#include "tests/engine/assert_log.h"
#include "tests/support/engine_probe.h"
#include "tests/support/waiter.h"

namespace vantrel {
namespace {

constexpr int32_t kStride = 4608;
constexpr int32_t kFrames = 64;
constexpr float kNoiseMax = 32767.0f * 1.52587886e-14f;

using Strings = std::vector<std::string>;

// The sections from `first` to `last` in order, without `skipped`.
std::vector<int32_t> section_range(int32_t first, int32_t last,
                                   std::initializer_list<int32_t> skipped = {}) {
    std::vector<int32_t> out;
    for (int32_t s = first; s <= last; ++s)
        if (std::find(skipped.begin(), skipped.end(), s) == skipped.end()) out.push_back(s);
    return out;
}

std::vector<int32_t> concat(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The pre-chain's sections when the declipper and the dequantiser are off:
// the driver walks their hand-overs, not the passed sections.
const std::vector<int32_t> kPrechainWalk =
    concat({pipeline_section::kPrechainStart},
           section_range(pipeline_section::kDeclipperHandOver, pipeline_section::kPrechainEnd));

class StageDriverTest : public AssertLogTest {
protected:
    void SetUp() override {
        AssertLogTest::SetUp();
        format.size = kFrames;
        format.overlap = 0;
        format.rate = 32000.0f;
        format.order = -1;
        format.pool = &pool;
        chain = std::make_unique<ProcessingChain>(test_fft_specs(), nullptr, &settings);
        ChainProbe(*chain).trace() = &trace;
        // Neither the bass nor the highs stage routine is called unless a
        // test places it.
        config.true_bass_place = config.absolute_highs_place = 3;
        block.assign(8 * kStride, 0.0f);
        out_a.assign(8 * kStride, 0.0f);
        out_b.assign(8 * kStride, 0.0f);
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < kFrames; ++i)
                block[static_cast<std::size_t>(k * kStride + i)] =
                    1000.0f * static_cast<float>(k + 1) + static_cast<float>(i);
        input = block;
    }
    void TearDown() override {
        chain.reset();
        AssertLogTest::TearDown();
    }

    // One block through the pre-chain and the main chain on chain 0.
    void run_block(int32_t channels = 2) {
        trace.events.clear();
        chain->prepare_chain(0, next_slot(), &format, channels, switches);
        chain->prechain(0, block.data());
        chain->main_chain(0, block.data(), out_a.data(), &use_a, out_b.data(), &use_b);
        chain->signal_stage(0, kPipelineFinished);
    }
    // Consecutive blocks take consecutive pipeline slots.
    int32_t next_slot() {
        const int32_t s = slot_;
        slot_ = (slot_ + 1) % kPipelineSlots;
        return s;
    }
    int32_t slot_ = 0;

    Strings labels() const {
        Strings out;
        for (const auto& e : trace.events)
            if (e.kind == StageEvent::Kind::Label) out.push_back(e.text);
        return out;
    }
    std::vector<int32_t> sections() const {
        std::vector<int32_t> out;
        for (const auto& e : trace.events)
            if (e.kind == StageEvent::Kind::Section) out.push_back(e.section);
        return out;
    }
    Strings calls() const {
        Strings out;
        for (const auto& e : trace.events)
            if (e.kind == StageEvent::Kind::Call && e.op != StageOp::DifferenceCapture &&
                e.op != StageOp::DifferenceFinish)
                out.push_back(e.text);
        return out;
    }
    Strings claims() const {
        Strings out;
        for (const auto& e : trace.events)
            if (e.kind == StageEvent::Kind::Claim) out.push_back(e.text);
        return out;
    }
    // Calls made on `module`.
    std::vector<StageEvent> calls_on(const void* module) const {
        std::vector<StageEvent> out;
        for (const auto& e : trace.events)
            if (e.kind == StageEvent::Kind::Call && e.module == module) out.push_back(e);
        return out;
    }
    // Labels and calls in the order they happened ("L:" and "C:" prefixes).
    Strings steps() const {
        Strings out;
        for (const auto& e : trace.events) {
            if (e.kind == StageEvent::Kind::Label) out.push_back("L:" + e.text);
            if (e.kind == StageEvent::Kind::Call && e.op != StageOp::DifferenceCapture &&
                e.op != StageOp::DifferenceFinish)
                out.push_back("C:" + e.text);
        }
        return out;
    }
    void expect_pool_balanced() {
        for (int32_t i = 0; i < kScratchSlotCount; ++i)
            EXPECT_FALSE(pool.in_use(i)) << "slot " << i;
        EXPECT_FALSE(pool.take_claim_failure());
        EXPECT_EQ(asserts(), Strings{});
    }
    float sample(const std::vector<float>& b, int k, int i) const {
        return b[static_cast<std::size_t>(k * kStride + i)];
    }

    ChainSettings settings;
    // Records as a set-up found them, for the spectral compressors (which
    // read their records at every frame) in tests that rewrite the shared
    // ones after the set-up; kept as long as the chain.
    ChainSettings kept;
    ChainConfig config;
    const ChainConfig* switches = &config;  // the block's switch record
    StreamFormat format;
    ScratchPool pool;
    StageTrace trace;
    std::unique_ptr<ProcessingChain> chain;
    std::vector<float> block, input, out_a, out_b;
    uint8_t use_a = 9;
    uint8_t use_b = 9;
};

const Strings kMainLabelsAllOff = {"Chain_HQ PC II",    "Chain_HQ PC PR ETC", "Chain_HQ PC ST",
                                   "Chain_HQ PC DL",    "Chain_HQ PC ND",     "Chain_HQ PC PE",
                                   "Chain_HQ PC ICN1",  "Chain_HQ PC AG2",    "Chain_HQ PC AG-C2",
                                   "Chain_HQ PC BIYF0", "Chain_HQ PC HIYF0",  "Chain_HQ PC MB3",
                                   "Chain_HQ PC HIYF1", "Chain_HQ PC LP ETC", "Chain_HQ PC SB1",
                                   "Chain_HQ PC ICN2",  "Chain_HQ PC ILDP",   "Chain_HQ PC LP2 ETC",
                                   "Chain_HQ PC ES",    "Chain_HQ PC C/L",    "Chain_HQ PC END"};
const Strings kPreLabelsAllOff = {"Chain_HQ PC IN",  "Chain_HQ PC DC", "Chain_HQ PC DQ",
                                  "Chain_HQ PC PN2", "Chain_HQ PC DL", "Chain_HQ PC NG ETC"};

TEST_F(StageDriverTest, EveryStageOffWalksAllSectionsAndOnlyAddsTheNoiseFloor) {
    config = ChainConfig{};
    run_block();
    Strings expected = kPreLabelsAllOff;
    expected.insert(expected.end(), kMainLabelsAllOff.begin(), kMainLabelsAllOff.end());
    EXPECT_EQ(labels(), expected);
    // BS.412 and the final stage are off: neither BS.412's first section
    // nor the final stage clipper's is entered.
    EXPECT_EQ(sections(),
              concat(kPrechainWalk, section_range(ps::kMainChainStart, ps::kMainChainDone,
                                                  {ps::kBs412First, ps::kFinalClipper})));
    // The bass and highs stage routines are called at their placement (0)
    // and test their own switches.
    EXPECT_EQ(calls(), (Strings{"TrueBassStage", "AbsoluteHighsStage"}));
    EXPECT_EQ(claims(), (Strings{"incoming", "incoming", "outgoing"}));
    EXPECT_EQ(use_a, 0);
    EXPECT_EQ(use_b, 0);
    // The pre-gain of 1.0 adds only the noise floor, far below a step of
    // these samples.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < kFrames; ++i)
            EXPECT_NEAR(sample(block, k, i), sample(input, k, i), 1e-9f);
    expect_pool_balanced();
    EXPECT_STREQ(ChainProbe(*chain).stage_label()[0].value.load(), "Chain_HQ PC END");
}

// Every chain thread rewrites its stage label at each stage of every block:
// no two chains' labels share a 64-byte line.
TEST_F(StageDriverTest, EachChainsStageLabelSitsOnALineOfItsOwn) {
    for (std::size_t c = 0; c + 1 < ChainProbe(*chain).stage_label().size(); ++c) {
        const auto here = reinterpret_cast<std::uintptr_t>(&ChainProbe(*chain).stage_label()[c]);
        const auto next =
            reinterpret_cast<std::uintptr_t>(&ChainProbe(*chain).stage_label()[c + 1]);
        EXPECT_LT((here + sizeof(ChainProbe(*chain).stage_label()[c]) - 1) / 64, next / 64)
            << "chain " << c;
    }
}

TEST_F(StageDriverTest, WithoutSwitchRecordAudioPassesUnchanged) {
    switches = nullptr;
    run_block();
    EXPECT_EQ(block, input);
    EXPECT_EQ(sections(),
              concat(kPrechainWalk, section_range(ps::kMainChainStart, ps::kMainChainDone)));
    expect_pool_balanced();
}

TEST_F(StageDriverTest, PreGainScalesEveryChannelAndAddsOneNoiseValuePerFrame) {
    config.pre_gain = 2.0f;
    block.assign(block.size(), 0.0f);
    for (int i = 0; i < kFrames; ++i) block[static_cast<std::size_t>(i)] = 0.5f;
    run_block();
    for (int i = 0; i < kFrames; ++i) {
        const float noise = sample(block, 1, i);  // channel 1 was silent
        EXPECT_GE(noise, 0.0f);
        EXPECT_LE(noise, kNoiseMax);
        EXPECT_FLOAT_EQ(sample(block, 0, i), 1.0f + noise);
    }
}

struct PrechainCase {
    const char* name;
    void (*setup)(ChainConfig&, ChainSettings&, ProcessingChain&);
    Strings steps;
    std::vector<int32_t> sections;
};

const PrechainCase kPrechainCases[] = {
    {"mode word clear: only section 1, nothing claimed",
     [](ChainConfig& k, ChainSettings&, ProcessingChain& pc) {
         k.pn_on = k.dc_on = k.dq_on = k.fh_on = k.ng_on = 1;
         ChainProbe(pc).mode_word() = 0;
     },
     {"L:Chain_HQ PC IN"},
     {ps::kPrechainStart}},
    {"stage limit 0: PN runs, DC DQ DL FH NG do not",
     [](ChainConfig& k, ChainSettings&, ProcessingChain&) {
         k.pn_on = k.dc_on = k.dq_on = k.dl_on = k.dl_hole_on = k.fh_on = k.ng_on = 1;
         k.stage_limit = 0;
     },
     {"L:Chain_HQ PC IN", "L:Chain_HQ PC PN", "C:NoiseReduce", "C:SpectralClip", "L:Chain_HQ PC DC",
      "L:Chain_HQ PC DQ", "L:Chain_HQ PC PN2", "L:Chain_HQ PC DL", "L:Chain_HQ PC NG ETC"},
     kPrechainWalk},
    {"PN with the PN2 switch runs after DQ",
     [](ChainConfig& k, ChainSettings&, ProcessingChain&) { k.pn_on = k.pn2_on = k.dq_on = 1; },
     {"L:Chain_HQ PC IN", "L:Chain_HQ PC DC", "L:Chain_HQ PC DQ", "C:Declip", "L:Chain_HQ PC PN2",
      "C:NoiseReduce", "C:SpectralClip", "L:Chain_HQ PC DL", "L:Chain_HQ PC NG ETC"},
     kPrechainWalk},
    {"every restoration stage on",
     [](ChainConfig& k, ChainSettings&, ProcessingChain&) {
         k.anal_fm_de_on = 3;
         k.pn_on = k.dc_on = k.dq_on = k.dl_on = k.dl_hole_on = k.fh_on = k.ng_on = 1;
     },
     {"L:Chain_HQ PC IN",     "L:Chain_HQ PC ANAL FM DE",
      "C:FilterChannels",     "L:Chain_HQ PC PN",
      "C:NoiseReduce",        "C:SpectralClip",
      "L:Chain_HQ PC DC",     "C:Declip",
      "L:Chain_HQ PC DQ",     "C:Declip",
      "L:Chain_HQ PC PN2",    "L:Chain_HQ PC DL",
      "C:Delossify",          "C:FillHoles",
      "L:Chain_HQ PC FH",     "C:RemoveHiss",
      "L:Chain_HQ PC NG ETC", "C:GateNoiseAhead",
      "C:GateNoise",          "C:GateNoiseSum"},
     // The declipper passes its tilt search, enters its history, passes its
     // rebuilding and enters its hand-over itself, the dequantiser passes
     // its rebuilding and enters the late noise reducer's section; the hole
     // filler's wait is entered once (by the filler itself when it runs).
     section_range(ps::kPrechainStart, ps::kPrechainEnd)},
    {"the hole filler runs at the 2048 block, where the delossifier stays off",
     [](ChainConfig& k, ChainSettings& s, ProcessingChain& pc) {
         k.dl_on = 0;
         k.dl_hole_on = 1;
         s.delossifier.DLPrHole = 1;
         ChainProbe(pc).slots().dl_hole_filler[0]->prepare(s.delossifier);
     },
     {"L:Chain_HQ PC IN", "L:Chain_HQ PC DC", "L:Chain_HQ PC DQ", "L:Chain_HQ PC PN2",
      "L:Chain_HQ PC DL", "C:FillHoles", "L:Chain_HQ PC NG ETC"},
     kPrechainWalk},
    {"the hole filler runs on the switch its set-up took, not the record's",
     [](ChainConfig& k, ChainSettings& s, ProcessingChain& pc) {
         k.dl_on = k.dl_hole_on = 1;
         s.delossifier.DLPrHole = 1;
         ChainProbe(pc).slots().dl_hole_filler[0]->prepare(s.delossifier);
         s.delossifier.DLPrHole = 0;
     },
     {"L:Chain_HQ PC IN", "L:Chain_HQ PC DC", "L:Chain_HQ PC DQ", "L:Chain_HQ PC PN2",
      "L:Chain_HQ PC DL", "C:Delossify", "C:FillHoles", "L:Chain_HQ PC NG ETC"},
     kPrechainWalk},
};

TEST_F(StageDriverTest, PrechainStagesFollowSwitchesStageLimitAndModeWord) {
    for (const auto& c : kPrechainCases) {
        SCOPED_TRACE(c.name);
        config = ChainConfig{};  // the stage limit lets every stage run
        ChainProbe(*chain).mode_word() = 1;
        c.setup(config, settings, *chain);
        trace.events.clear();
        chain->prepare_chain(0, next_slot(), &format, 2, switches);
        chain->prechain(0, block.data());
        Strings pre;
        for (const auto& s : steps()) pre.push_back(s);
        EXPECT_EQ(pre, c.steps);
        EXPECT_EQ(sections(), c.sections);
        for (int32_t i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool.in_use(i));
        chain->signal_stage(0, kPipelineFinished);
    }
    EXPECT_EQ(asserts(), Strings{});
}

TEST_F(StageDriverTest, TheHoleFillerHearsOnTheSwitchRecordsHearNotTheSharedOne) {
    // The hole filler's "Hear" reaches it through the block's switch record
    // (taken at the configuration update), and only with the diagnostic
    // switch: the shared settings' flag, rewritten while blocks run,
    // changes nothing.
    config.dl_on = config.dl_hole_on = 1;
    settings.delossifier.DLPrHole = 1;
    ChainProbe(*chain).slots().dl_hole_filler[0]->prepare(settings.delossifier);
    struct Case {
        uint8_t shared_flag, record_flag, diagnostic;
        bool hear;
    };
    const Case cases[] = {
        {1, 0, 1, false},
        {0, 1, 1, true},
        {1, 1, 0, false},
        {0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "shared " << int(c.shared_flag) << ", record " << int(c.record_flag)
                     << ", diagnostic " << int(c.diagnostic));
        settings.hear.flags[HearSelection::kHoleFiller] = c.shared_flag;
        config.dl_hole_hear = c.record_flag;
        ChainProbe(*chain).diagnostic() = c.diagnostic;
        block = input;
        run_block();
        const auto fill = calls_on(ChainProbe(*chain).slots().dl_hole_filler[0].get());
        ASSERT_EQ(fill.size(), 1u);
        EXPECT_EQ(fill[0].as<FillHolesCall>().hear, c.hear);
        expect_pool_balanced();
    }
}

TEST_F(StageDriverTest, EveryBlockCopiesTheDiagnosticByteIntoTheBandContainersMonitorSwitches) {
    auto& sl = ChainProbe(*chain).slots();
    for (const uint8_t diagnostic : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int(diagnostic));
        for (BandContainer* b : {sl.nd.get(), sl.mb3.get(), sl.hiyf1.get()}) {
            ASSERT_NE(b, nullptr);
            b->set_monitor_switch(diagnostic != 0 ? 0 : 1);
        }
        ChainProbe(*chain).diagnostic() = diagnostic;
        block = input;
        run_block();
        for (BandContainer* b : {sl.nd.get(), sl.mb3.get(), sl.hiyf1.get()})
            EXPECT_EQ(b->monitor_switch(), diagnostic);
        expect_pool_balanced();
    }
}

TEST_F(StageDriverTest, PrechainDeclipperGetsPnRanFlagAndDequantiserKeepsOrder) {
    config.pn_on = config.dc_on = 1;
    run_block();
    const auto dc = calls_on(ChainProbe(*chain).slots().declipper_wrapper.get());
    ASSERT_EQ(dc.size(), 1u);
    EXPECT_TRUE(dc[0].as<DeclipCall>().after_restoration);  // PN ran before it
    EXPECT_EQ(dc[0].as<DeclipCall>().engine, ChainProbe(*chain).slots().declipper.get());
    expect_pool_balanced();
}

TEST_F(StageDriverTest, PrechainDequantiserFollowsOnlyAnEarlierRestorationStage) {
    config.dc_on = config.dq_on = 1;
    config.multicore_on = 1;
    run_block();
    const auto dc = calls_on(ChainProbe(*chain).slots().declipper_wrapper.get());
    const auto dq = calls_on(ChainProbe(*chain).slots().dequantizer_wrapper.get());
    ASSERT_EQ(dc.size(), 1u);
    ASSERT_EQ(dq.size(), 1u);
    EXPECT_FALSE(dc[0].as<DeclipCall>().after_restoration);  // the first stage of the block
    EXPECT_TRUE(dq[0].as<DeclipCall>().after_restoration);   // the declipper ran before it
    EXPECT_EQ(dq[0].as<DeclipCall>().use_workers, 1);
    EXPECT_EQ(dq[0].as<DeclipCall>().engine, ChainProbe(*chain).slots().dequantizer.get());
    expect_pool_balanced();
}

// Hear gating: which steps run for each selected index, with every gated
// step switched on. The stage limit, which ranks only the pre-chain's
// restoration stages, stops none of the main chain's steps, the bass and
// highs stages among them.
struct HearCase {
    int32_t selected;
    Strings present;
    Strings absent;
    int32_t stage_limit = 99;
};

const HearCase kHearCases[] = {
    {99,
     {"BiquadProcess", "ConvolverProcess", "StereoProcess", "StereoBoostProcess",
      "StereoDelayProcess", "ChannelDelayProcess", "BandContainerProcess", "PhaseEqProcess",
      "AgProcessBands", "EqualizerProcess", "Multiband2Process", "TrueBassStage",
      "AbsoluteHighsStage", "BassBoostProcess", "Bs412Stage1", "Sb1Spectrum", "SpectralClip",
      "IldpProcess", "LevelStep"},
     {}},
    {8,
     {"ConvolverProcess", "BandContainerProcess", "Bs412Stage1", "Bs412Stage2", "SpectralClip"},
     {"BiquadProcess", "StereoProcess", "StereoBoostProcess", "StereoDelayProcess",
      "ChannelDelayProcess", "PhaseEqProcess", "AgProcessBands", "EqualizerProcess",
      "Multiband2Process", "TrueBassStage", "BassBoostProcess", "Sb1Spectrum", "IldpProcess",
      "LevelStep"}},
    {21,
     {"BiquadProcess", "StereoProcess", "EqualizerProcess", "Multiband2Process", "TrueBassStage",
      "AbsoluteHighsStage"},
     {"BassBoostProcess", "Sb1Spectrum", "IldpProcess", "LevelStep"}},
    {23, {"BassBoostProcess", "Sb1Spectrum"}, {"IldpProcess", "LevelStep"}},
    {99,
     {"BiquadProcess", "ConvolverProcess", "StereoProcess", "StereoBoostProcess",
      "StereoDelayProcess", "ChannelDelayProcess", "BandContainerProcess", "PhaseEqProcess",
      "AgProcessBands", "EqualizerProcess", "Multiband2Process", "TrueBassStage",
      "AbsoluteHighsStage", "BassBoostProcess", "Bs412Stage1", "Sb1Spectrum", "SpectralClip",
      "IldpProcess", "LevelStep"},
     {},
     0},
};

TEST_F(StageDriverTest, HearSelectionRunsOnlyStepsUpToTheSelectedIndex) {
    for (const auto& c : kHearCases) {
        SCOPED_TRACE(::testing::Message() << "Hear " << c.selected << ", limit " << c.stage_limit);
        config = ChainConfig{};
        config.output_hpf_on = config.ir_rotator_on = config.stereo_image_on =
            config.stereo_boost_on = 1;
        config.stereo_delay_on = config.fake_stereo_on = config.nd_on = config.phase_eq_on =
            config.agc_on = 1;
        config.eq_on = config.mb2_on = config.bass_boost_on = config.bs412_on = config.sb1_on = 1;
        config.bass_protection_on = config.hard_limit_on = 1;
        config.block_order[0] = 12;
        config.hear_selected = c.selected;
        config.stage_limit = c.stage_limit;
        run_block();
        const Strings got = calls();
        for (const auto& name : c.present)
            EXPECT_NE(std::find(got.begin(), got.end(), name), got.end()) << name << " missing";
        for (const auto& name : c.absent)
            EXPECT_EQ(std::find(got.begin(), got.end(), name), got.end()) << name << " ran";
        for (int32_t i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool.in_use(i));
    }
    EXPECT_EQ(asserts(), Strings{});
}

TEST_F(StageDriverTest, HearInactiveLetsEveryStepRun) {
    config.eq_on = 1;
    config.hear_selected = 0;
    config.hear_active = 0;
    run_block();
    const Strings got = calls();
    EXPECT_NE(std::find(got.begin(), got.end(), "EqualizerProcess"), got.end());
}

TEST_F(StageDriverTest, ARewrittenHearSelectionOrStageLimitWaitsForTheNextConfiguration) {
    // The main thread rewrites the shared Hear selection and stage limit
    // while blocks run: the driver keeps what the latest configuration
    // update put into the switch record, and the next update takes the
    // rewritten values. The equaliser (Hear index 16) shows the Hear
    // selection, the declipper (rank 1) the stage limit.
    EngineSettings engine_settings;
    EngineConfig engine;
    StreamFormat processing_format;
    StreamFormat base_format;
    ConfigTargets targets;
    targets.processing_format = &processing_format;
    targets.base_format = &base_format;
    const auto configure = [&] {
        update_configuration(engine, engine_settings, settings, targets, 44100.0f);
        fill_chain_config(engine, engine_settings, settings, config, processing_format);
        config.eq_on = config.dc_on = 1;
        config.true_bass_place = config.absolute_highs_place = 3;
    };
    struct Step {
        const char* name;
        int32_t hear_selected, stage_limit;  // what the shared settings hold
        bool configure;                      // a configuration update before the block
        bool equaliser, declipper;           // whether each runs
    };
    const Step steps[] = {
        {"first configuration: every stage runs", 99, 99, true, true, true},
        {"Hear 8 and limit 0 rewritten: nothing changes yet", 8, 0, false, true, true},
        {"the next configuration takes them", 8, 0, true, false, false},
        {"rewritten back: the record keeps them", 99, 99, false, false, false},
        {"the next configuration lets every stage run", 99, 99, true, true, true},
        {"only the Hear selection rewritten", 8, 99, true, false, true},
        {"only the stage limit rewritten", 99, 0, true, true, false},
    };
    uint32_t serial = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        settings.hear.selected = step.hear_selected;
        settings.stage_limit = step.stage_limit;
        if (step.configure) {
            configure();
            EXPECT_NE(config.configuration_serial, serial);  // a new configuration
            serial = config.configuration_serial;
        }
        block = input;
        run_block();
        const Strings got = calls();
        const bool equaliser = std::find(got.begin(), got.end(), "EqualizerProcess") != got.end();
        const bool declipper = std::find(got.begin(), got.end(), "Declip") != got.end();
        EXPECT_EQ(equaliser, step.equaliser);
        EXPECT_EQ(declipper, step.declipper);
        expect_pool_balanced();
    }
}

// The level budget of the reference copy, read at the ICN2 clip.
struct BudgetCase {
    const char* name;
    void (*setup)(ChainConfig&, ChainSettings&);
    float main_gain;  // the AGC's main gain answered by the module
    float factor;     // expected reference / AG input
};

const BudgetCase kBudgetCases[] = {
    {"every factor 1.0", [](ChainConfig& k, ChainSettings&) { k.mb2_on = 1; }, 1.0f, 1.125f},
    {"AGC main gain 2", [](ChainConfig& k, ChainSettings&) { k.mb2_on = k.agc_on = 1; }, 2.0f,
     2.25f},
    {"the AGC in two bands alone asks for the copy",
     [](ChainConfig& k, ChainSettings& s) {
         k.agc_on = 1;
         s.pre_compressor.AgBands = 2;
     },
     1.0f, 1.125f},
    {"bass boost strength 1", [](ChainConfig& k, ChainSettings&) { k.bass_boost_on = 1; }, 1.0f,
     1.125f * 1.799114883f},
    {"multiband equaliser positions",
     [](ChainConfig& k, ChainSettings& s) {
         k.mb2_on = 1;
         s.multiband.MbEnEq = 1;
         s.multiband.MbEquB.fill(1.0f);
         s.multiband.MbEquB[4] = 1.5f;
     },
     1.0f, 1.125f * 1.5f},
    {"BS.412 amplification replaces the singleband volume",
     [](ChainConfig& k, ChainSettings& s) {
         k.mb2_on = k.bs412_on = k.sb1_on = 1;
         s.bs412.B412Amp = 2.0f;
         s.singleband.SiMaxVol = 3.0f;
     },
     1.0f, 2.25f},
    {"singleband volume without BS.412",
     [](ChainConfig& k, ChainSettings& s) {
         k.mb2_on = k.sb1_on = 1;
         s.singleband.SiMaxVol = 3.0f;
     },
     1.0f, 3.375f},
    {"multiband compressors 3 and 5: drive x output level",
     [](ChainConfig& k, ChainSettings& s) {
         k.mb3_on = k.mb5_on = 1;
         s.multiband3.drive = 2.0f;
         s.multiband3.output_level = 1.5f;
         s.multiband5.drive = 0.5f;
         s.multiband5.output_level = 3.0f;
     },
     1.0f, 1.125f * 3.0f * 1.5f},
    {"post AGC compressor, both forms, and SB2: drive x output level",
     [](ChainConfig& k, ChainSettings& s) {
         k.mb2_on = k.post_agc_spectral_on = k.post_agc_gain_on = k.sb2_spectral_on = 1;
         s.post_agc_params.drive = 1.5f;
         s.post_agc_params.output_level = 2.0f;
         s.singleband2_params.drive = 4.0f;
         s.singleband2_params.output_level = 0.75f;
     },
     1.0f, 1.125f * 3.0f * 3.0f * 3.0f},
};

TEST_F(StageDriverTest, ReferenceCopyIsTheAgInputTimesTheLevelBudget) {
    for (const auto& c : kBudgetCases) {
        SCOPED_TRACE(c.name);
        config = ChainConfig{};
        settings.multiband.MbEnEq = 0;
        settings.bs412.B412Amp = 1.0f;
        settings.singleband.SiMaxVol = 1.5f;
        settings.bass_boost.BbStren = 1.0f;
        settings.pre_compressor.AgBands = 1;
        settings.multiband3.drive = settings.multiband3.output_level = 1.0f;
        settings.multiband5.drive = settings.multiband5.output_level = 1.0f;
        settings.post_agc_params = BandDynamicsParams{};
        settings.singleband2_params = BandDynamicsParams{};
        config.block_order[0] = 11;
        c.setup(config, settings);
        // The factors come from the modules' set-up copies, which the
        // chain's configuration step hands them.
        ChainProbe(*chain).slots().bs412->prepare(settings.bs412, settings.singleband);
        ChainProbe(*chain).slots().sb1_spectrum->prepare(settings.singleband);
        ChainProbe(*chain).slots().bass_boost->prepare(settings.bass_boost);
        ChainProbe(*chain).slots().ag->prepare(format, settings.pre_compressor);
        ChainProbe(*chain).slots().mb2->prepare(format, settings.multiband);
        ChainProbe(*chain).slots().mb3->prepare(settings.multiband3);
        ChainProbe(*chain).slots().hiyf1->prepare(settings.multiband5);
        // The spectral compressors read their records at every frame: they
        // get records that stay as the set-up found them.
        kept = settings;
        ChainProbe(*chain).slots().ag_c->prepare(kept.post_agc);
        ChainProbe(*chain).slots().ag_c2->prepare(settings.post_agc_gain);
        ChainProbe(*chain).slots().sb2->prepare(kept.singleband2);
        // The shared record rewritten after the set-up changes nothing.
        settings.multiband3.drive *= 4.0f;
        settings.multiband5.output_level *= 4.0f;
        settings.post_agc_params.drive *= 4.0f;
        settings.singleband2_params.output_level *= 4.0f;
        settings.multiband.MbEnEq = 1 - settings.multiband.MbEnEq;
        settings.multiband.MbEquB[4] += 1.0f;
        settings.pre_compressor.AgBands = 3 - settings.pre_compressor.AgBands;
        settings.singleband.SiMaxVol *= 4.0f;
        settings.bs412.B412Amp *= 4.0f;
        settings.bass_boost.BbStren += 1.0f;
        const float main_gain = c.main_gain;
        trace.value = [main_gain](const void*, StageValue v) {
            return v == StageValue::AgMainGain ? main_gain : 1.0f;
        };
        std::vector<float> ag_input(2 * kFrames);
        std::vector<float> reference(2 * kFrames);
        bool clipped = false;
        trace.on_call = [&](const StageEvent& e) {
            if (e.op != StageOp::SpectralClip) return;
            const float* r = e.as<SpectralClipCall>().reference;
            if (r == nullptr) return;
            clipped = true;
            for (int i = 0; i < kFrames; ++i) {
                reference[static_cast<std::size_t>(2 * i)] = r[i];
                reference[static_cast<std::size_t>(2 * i + 1)] = r[kStride + i];
            }
        };
        block = input;
        config.pre_gain = 1.0f;
        run_block();
        ASSERT_TRUE(clipped);
        // The AG input is the block after the pre-gain (the noise floor is
        // far below the tolerance).
        for (int i = 0; i < kFrames; ++i)
            for (int k = 0; k < 2; ++k)
                EXPECT_NEAR(reference[static_cast<std::size_t>(2 * i + k)],
                            c.factor * sample(input, k, i),
                            1e-3f * c.factor * std::fabs(sample(input, k, i)) + 1e-6f);
        const auto icn2 = calls_on(ChainProbe(*chain).slots().icn2_clip.get());
        ASSERT_EQ(icn2.size(), 1u);
        EXPECT_EQ(icn2[0].as<SpectralClipCall>().gains[1], 1.125f);
        EXPECT_EQ(icn2[0].as<SpectralClipCall>().gains[2], 1.25f);
        EXPECT_EQ(icn2[0].as<SpectralClipCall>().lane, 0) << "the block's chain clips on its lane";
        expect_pool_balanced();
    }
}

TEST_F(StageDriverTest, ReferenceIsOffForShortBlocksAndSkippedChains) {
    config.mb2_on = 1;
    config.block_order[0] = 10;
    run_block();
    EXPECT_TRUE(calls_on(ChainProbe(*chain).slots().icn2_clip.get()).empty());
    config.block_order[0] = 12;
    config.chain_skip[0] = 1;
    run_block();
    EXPECT_TRUE(calls_on(ChainProbe(*chain).slots().icn2_clip.get()).empty());
    expect_pool_balanced();
}

// AG with identity bands: the matrix and its inverse around the bands.
TEST_F(StageDriverTest, AgMatrixIsUndoneWithFullStereoAndGivesMidWithoutIt) {
    struct Case {
        float stereo;
        bool expect_input;
    };
    const Case cases[] = {{1.0f, true}, {0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stereo);
        config = ChainConfig{};
        config.agc_on = 1;
        settings.pre_compressor.AgMatrix = 1;
        settings.pre_compressor.AgMatSte = c.stereo;
        // The driver takes the matrix switches from the AGC's set-up; the
        // AGC, one of its processors missing, passes its input.
        StreamFormat agc_format = format;
        agc_format.order = 6;
        ChainProbe(*chain).slots().ag->prepare(agc_format, settings.pre_compressor);
        ChainProbe(*chain).slots().ag->discard_level_processor(6);
        trace.on_call = [](const StageEvent& e) {
            if (e.op != StageOp::AgProcessBands) return;
            const AgBandsCall& a = e.as<AgBandsCall>();
            std::copy_n(a.signal, 2 * kFrames, a.output);
        };
        block = input;
        run_block();
        for (int i = 0; i < kFrames; ++i) {
            const float l = sample(input, 0, i);
            const float r = sample(input, 1, i);
            const float want_l = c.expect_input ? l : 0.5f * (l + r);
            const float want_r = c.expect_input ? r : 0.5f * (l + r);
            EXPECT_NEAR(sample(block, 0, i), want_l, 1e-3f);
            EXPECT_NEAR(sample(block, 1, i), want_r, 1e-3f);
        }
        const Strings cl = claims();
        EXPECT_NE(std::find(cl.begin(), cl.end(), "incoming_dualband_out"), cl.end());
        expect_pool_balanced();
    }
}

TEST_F(StageDriverTest, AgNewStyleMeasuresIntoTheCombinedBufferAndReleasesEverything) {
    config.agc_on = config.agc_new_style_on = config.bass_agc_on = 1;
    run_block();
    EXPECT_EQ(calls(), (Strings{"AgMeasureInput", "AgProcessBands", "Ag2Process"}));
    const Strings cl = claims();
    EXPECT_EQ(cl, (Strings{"incoming", "incoming", "incoming_dualband_out",
                           "incoming_dualband_combined", "outgoing"}));
    expect_pool_balanced();
}

// Placements of Dovo Duze (BIYF) and Deravovu Vorez (HIYF) around the
// multiband stages.
struct PlaceCase {
    int32_t place;
    Strings order;
};

const PlaceCase kPlaceCases[] = {
    {0,
     {"C:Multiband2Process", "L:Chain_HQ PC BIYF0", "C:TrueBassStage", "L:Chain_HQ PC HIYF0",
      "C:AbsoluteHighsStage", "L:Chain_HQ PC MB3", "C:BandContainerProcess", "L:Chain_HQ PC HIYF1",
      "C:BandContainerProcess", "L:Chain_HQ PC LP ETC"}},
    {1,
     {"C:Multiband2Process", "L:Chain_HQ PC HIYF0", "L:Chain_HQ PC MB3", "C:BandContainerProcess",
      "L:Chain_HQ PC BIYF1", "C:TrueBassStage", "L:Chain_HQ PC HIYF1", "C:AbsoluteHighsStage",
      "C:BandContainerProcess", "L:Chain_HQ PC LP ETC"}},
    {2,
     {"C:Multiband2Process", "L:Chain_HQ PC HIYF0", "L:Chain_HQ PC MB3", "C:BandContainerProcess",
      "L:Chain_HQ PC HIYF1", "C:BandContainerProcess", "L:Chain_HQ PC BIYF2", "C:TrueBassStage",
      "L:Chain_HQ PC HIYF2", "C:AbsoluteHighsStage", "L:Chain_HQ PC LP ETC"}},
    {3,
     {"C:Multiband2Process", "L:Chain_HQ PC HIYF0", "L:Chain_HQ PC MB3", "C:BandContainerProcess",
      "L:Chain_HQ PC HIYF1", "C:BandContainerProcess", "L:Chain_HQ PC LP ETC"}},
};

TEST_F(StageDriverTest, BassAndHighsStagesRunAtTheirPlacement) {
    for (const auto& c : kPlaceCases) {
        SCOPED_TRACE(c.place);
        config = ChainConfig{};
        config.mb2_on = config.mb3_on = config.mb5_on = 1;
        config.true_bass_place = config.absolute_highs_place = c.place;
        run_block();
        const Strings all = steps();
        const auto from = std::find(all.begin(), all.end(), "C:Multiband2Process");
        const auto to = std::find(all.begin(), all.end(), "L:Chain_HQ PC LP ETC");
        ASSERT_NE(from, all.end());
        ASSERT_NE(to, all.end());
        EXPECT_EQ(Strings(from, to + 1), c.order);
    }
}

TEST_F(StageDriverTest, TheBassAndHighsStagesAddInASectionThatKeepsBlockOrder) {
    // At the first two places the true bass analyses the block in a section
    // entered without waiting, right after the section of the stage before
    // it; what it adds (and the absolute highs) comes in the section after
    // that, which waits for the block before. At the last place both run in
    // their group's section.
    namespace ps = pipeline_section;
    struct Case {
        int32_t place;
        int32_t section;  // where both stages' calls are made
    };
    const Case cases[] = {{0, ps::kTrueBass}, {1, ps::kBeforeMb5}, {2, ps::kLowpassAndBassBoost}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        config = ChainConfig{};
        config.true_bass_place = config.absolute_highs_place = c.place;
        run_block();
        int32_t current = 0;
        std::vector<int32_t> where;
        for (const auto& e : trace.events) {
            if (e.kind == StageEvent::Kind::Section) current = e.section;
            if (e.kind == StageEvent::Kind::Call &&
                (e.op == StageOp::TrueBassStage || e.op == StageOp::AbsoluteHighsStage))
                where.push_back(current);
        }
        EXPECT_EQ(where, (std::vector<int32_t>{c.section, c.section}));
        const std::vector<int32_t> walked = sections();
        for (const std::vector<int32_t>& run :
             {std::vector<int32_t>{ps::kEqualiserAndMb2, ps::kTrueBassAnalysis, ps::kTrueBass},
              std::vector<int32_t>{ps::kMb5Start, ps::kTrueBassAnalysisBeforeMb5,
                                   ps::kBeforeMb5}}) {
            const auto at = std::find(walked.begin(), walked.end(), run[0]);
            ASSERT_LE(at + 3, walked.end());
            EXPECT_EQ(std::vector<int32_t>(at, at + 3), run);
        }
    }
}

TEST_F(StageDriverTest, CombinedMb5TakesTheRecordThatMb3Wrote) {
    // The chain's own hand-over area (one per chain: the next block's MB3
    // may run before this block's MB5).
    float* record = ChainProbe(*chain).slots().band_handover[0].get();
    ASSERT_NE(record, nullptr);
    EXPECT_NE(ChainProbe(*chain).slots().band_handover[1].get(), record);
    config.mb3_on = config.mb5_on = config.mb5_combine = 1;
    run_block();
    const auto mb3 = calls_on(ChainProbe(*chain).slots().mb3.get());
    const auto mb5 = calls_on(ChainProbe(*chain).slots().hiyf1.get());
    ASSERT_EQ(mb3.size(), 1u);
    ASSERT_EQ(mb5.size(), 1u);
    EXPECT_EQ(mb3[0].as<BandContainerCall>().combined_out, record);
    EXPECT_EQ(mb5[0].as<BandContainerCall>().combined_in, record);
    config.mb3_on = 0;  // MB5 alone takes no input record
    run_block();
    const auto alone = calls_on(ChainProbe(*chain).slots().hiyf1.get());
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].as<BandContainerCall>().combined_in, nullptr);
}

TEST_F(StageDriverTest,
       Mb3AndMb5LeaveTheirOutputStagesForAPassedSectionAndTheirStatisticsForTheNext) {
    // Each container's process call leaves its bands' output stage and sum
    // on the chain's lane; the block then passes a section of their own
    // without waiting (the next block may take the container meanwhile)
    // and records the statistics in the ordered section after it.
    namespace ps = pipeline_section;
    config.mb3_on = config.mb5_on = 1;
    run_block();
    for (BandContainer* container :
         {ChainProbe(*chain).slots().mb3.get(), ChainProbe(*chain).slots().hiyf1.get()}) {
        const auto calls = calls_on(container);
        ASSERT_EQ(calls.size(), 1u);
        const BandContainerCall& a = calls[0].as<BandContainerCall>();
        EXPECT_EQ(a.sum_later, 1);
        EXPECT_EQ(a.finish_later, 1);
        EXPECT_EQ(a.lane, 0);
    }
    const std::vector<int32_t> walked = sections();
    for (const std::vector<int32_t>& run :
         {std::vector<int32_t>{ps::kMb3Split, ps::kMb3, ps::kMb3Finish, ps::kMb5Start},
          std::vector<int32_t>{ps::kMb5Split, ps::kMb5, ps::kMb5Finish,
                               ps::kLowpassAndBassBoost}}) {
        const auto at = std::find(walked.begin(), walked.end(), run[0]);
        ASSERT_LE(at + 4, walked.end());
        EXPECT_EQ(std::vector<int32_t>(at, at + 4), run);
    }
}

TEST_F(StageDriverTest, MonoBlockSkipsStereoDelayAndFakeStereo) {
    config.stereo_delay_on = config.fake_stereo_on = 1;
    run_block(1);
    EXPECT_EQ(calls(), Strings{});
    run_block(2);
    EXPECT_EQ(calls(), (Strings{"StereoDelayProcess", "ChannelDelayProcess"}));
}

// Stages that share nothing have sections of their own: while one block is
// inside a later stage, the next block on another chain runs an earlier one.
// Block 0 stops inside `held` until block 1 has reached `reached` (or a
// generous time-out passes, which fails the case instead of hanging it).
struct OverlapCase {
    const char* name;
    void (*setup)(ChainConfig&);
    StageOp held;     // block 0 waits inside this call
    StageOp reached;  // block 1 must get this far meanwhile
    int32_t held_section;
    int32_t reached_section;
    // The set-up steps the case needs beyond the switch record (none: null).
    void (*set_up)(ChainSettings&, ProcessingChain&, const StreamFormat&) = nullptr;
};

const OverlapCase kOverlapCases[] = {
    {"hiss removal while the block before is in the noise gate",
     [](ChainConfig& k) { k.fh_on = k.ng_on = 1; }, StageOp::GateNoise, StageOp::RemoveHiss,
     ps::kNoiseGate, ps::kFmHiss},
    {"ICN2's clip against the reference while the block before is in it",
     [](ChainConfig& k) {
         k.mb2_on = 1;
         k.block_order[0] = k.block_order[1] = 12;
     },
     StageOp::SpectralClip, StageOp::SpectralClip, ps::kIcn2Clip, ps::kIcn2Clip},
    {"the noise gate's band split while the block before is in the gate",
     [](ChainConfig& k) { k.ng_on = 1; }, StageOp::GateNoise, StageOp::GateNoiseAhead,
     ps::kNoiseGate, ps::kNoiseGateSplit},
    {"the noise gate's gains while the block before is in its recombination",
     [](ChainConfig& k) { k.ng_on = 1; }, StageOp::GateNoiseSum, StageOp::GateNoise,
     ps::kNoiseGateSum, ps::kNoiseGate},
    {"phase rotator while the block before is in stereo delay",
     [](ChainConfig& k) { k.rotator_early_on = k.stereo_delay_on = 1; },
     StageOp::StereoDelayProcess, StageOp::RotatorProcess, ps::kStereoDelay, ps::kPhaseRotator},
    {"the post-AGC compressor's analysis while the block before is in the compressor",
     [](ChainConfig& k) { k.post_agc_spectral_on = 1; }, StageOp::DynamicsFrame,
     StageOp::DynamicsAhead, ps::kPostAgcCompressor, ps::kPostAgcAnalysis},
    {"phase equaliser while the block before is in the post-AGC compressor",
     [](ChainConfig& k) { k.phase_eq_on = k.post_agc_spectral_on = 1; }, StageOp::DynamicsFrame,
     StageOp::PhaseEqProcess, ps::kPostAgcCompressor, ps::kPhaseEqualiser},
    {"SB2 while the block before is in ICN2's second gain step",
     [](ChainConfig& k) { k.sb2_spectral_on = k.sb2_gain_on = 1; }, StageOp::GainComputerProcess,
     StageOp::DynamicsFrame, ps::kIcn2, ps::kSb2},
    // (Last: the final stage stays set up.)
    {"the final stage's clipper while the block before is in it",
     [](ChainConfig& k) { k.extra_loudness_on = 0; }, StageOp::ClipProcess, StageOp::ClipProcess,
     ps::kFinalClipper, ps::kFinalClipper,
     [](ChainSettings& s, ProcessingChain& pc, const StreamFormat& f) {
         s.final_limiter.FiLiEnab = 1;
         ChainProbe(pc).slots().fc->prepare(f, s.final_limiter);
     }},
};

TEST_F(StageDriverTest, TheNextBlockRunsAnEarlierStageWhileTheBlockBeforeIsInALaterOne) {
    for (const OverlapCase& c : kOverlapCases) {
        SCOPED_TRACE(c.name);
        config = ChainConfig{};
        config.true_bass_place = config.absolute_highs_place = 3;
        c.setup(config);
        if (c.set_up != nullptr) c.set_up(settings, *chain, format);
        ChainProbe(*chain).mode_word() = 1;
        trace.events.clear();

        std::mutex m;
        std::condition_variable cv;
        bool a_inside = false, b_reached = false, a_done = false;
        int32_t a_progress = -1, b_progress = -1;  // as block 1 saw them
        const int32_t slot_a = next_slot();
        const int32_t slot_b = next_slot();
        auto wait_for = [&](const bool& flag) {
            std::unique_lock<std::mutex> lock(m);
            return cv.wait_for(lock, std::chrono::seconds(20), [&] { return flag; });
        };
        auto raise = [&](bool& flag) {
            {
                std::lock_guard<std::mutex> lock(m);
                flag = true;
            }
            cv.notify_all();
        };
        thread_local int block_of_thread = -1;
        bool a_held_once = false, b_reached_once = false;
        trace.on_call = [&](const StageEvent& e) {
            if (block_of_thread == 0 && e.op == c.held && !a_held_once) {
                a_held_once = true;
                raise(a_inside);
                wait_for(b_reached);
            } else if (block_of_thread == 1 && e.op == c.reached && !b_reached_once) {
                b_reached_once = true;
                a_progress = ChainProbe(*chain).progress()[static_cast<std::size_t>(slot_a)].load();
                b_progress = ChainProbe(*chain).progress()[static_cast<std::size_t>(slot_b)].load();
                raise(b_reached);
                wait_for(a_done);
            }
        };

        StreamFormat format_b = format;
        ScratchPool pool_b;
        format_b.pool = &pool_b;
        std::vector<float> block_b = input, out_a_b(out_a.size()), out_b_b(out_b.size());
        uint8_t use_a_b = 0, use_b_b = 0;
        std::thread a([&] {
            block_of_thread = 0;
            chain->prepare_chain(0, slot_a, &format, 2, switches);
            chain->prechain(0, block.data());
            chain->main_chain(0, block.data(), out_a.data(), &use_a, out_b.data(), &use_b);
            chain->signal_stage(0, kPipelineFinished);
            raise(a_done);
        });
        if (!wait_for(a_inside)) {
            ADD_FAILURE() << "block 0 never reached the held stage";
            a.join();
            continue;
        }
        std::thread b([&] {
            block_of_thread = 1;
            chain->prepare_chain(1, slot_b, &format_b, 2, switches);
            chain->prechain(1, block_b.data());
            chain->main_chain(1, block_b.data(), out_a_b.data(), &use_a_b, out_b_b.data(),
                              &use_b_b);
            chain->signal_stage(1, kPipelineFinished);
        });
        a.join();
        b.join();
        trace.on_call = nullptr;
        EXPECT_TRUE(b_reached_once);
        EXPECT_EQ(a_progress, c.held_section) << "block 0 had moved on before block 1 got there";
        EXPECT_EQ(b_progress, c.reached_section);
        EXPECT_EQ(asserts(), Strings{});
    }
}

// BS.412's first stage takes what its second stage left two blocks before;
// that holds only while the two stages sit in neighbouring sections, so the
// stages between them, the final stage's clipper among them, enter no
// sections of their own when BS.412 runs.
TEST_F(StageDriverTest, Bs412StagesHoldNeighbouringSections) {
    struct Case {
        const char* name;
        bool final_stage;  // the final stage runs, and its clipper after it
        Strings calls;
    };
    const Case cases[] = {
        {"final stage off",
         false,
         {"Bs412Stage1", "DynamicsFrame", "GainComputerProcess", "Bs412Stage2"}},
        {"final stage and its clipper on",
         true,
         {"Bs412Stage1", "DynamicsFrame", "GainComputerProcess", "FinalStage", "ClipProcess",
          "Bs412Stage2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.bs412_on = 1;
        config.sb2_spectral_on = config.sb2_gain_on = 1;
        settings.final_limiter.FiLiEnab = c.final_stage ? 1 : 0;
        ChainProbe(*chain).slots().fc->prepare(format, settings.final_limiter);
        run_block();
        int32_t held = 0, first = -1, second = -1;
        for (const auto& e : trace.events) {
            if (e.kind == StageEvent::Kind::Section) held = e.section;
            if (e.kind != StageEvent::Kind::Call) continue;
            if (e.op == StageOp::Bs412Stage1) first = held;
            if (e.op == StageOp::Bs412Stage2) second = held;
        }
        EXPECT_EQ(first, ps::kBs412First);
        EXPECT_EQ(second, first + 1);
        EXPECT_EQ(calls(), c.calls);
        expect_pool_balanced();
    }
}

TEST_F(StageDriverTest, LaterR128PassesSkipEverythingUpToTheIcn2Clip) {
    config.run_mode = 2;
    config.pre_gain = 4.0f;
    config.eq_on = config.mb2_on = config.sb2_gain_on = 1;
    config.block_order[0] = 12;
    run_block();
    // No pre-gain and no noise floor: only the ICN2 gain computer (at its
    // default settings it barely touches this quiet ramp) changes the block.
    ASSERT_EQ(block.size(), input.size());
    for (std::size_t i = 0; i < block.size(); ++i)
        ASSERT_NEAR(block[i], input[i], 0.01 * std::fabs(input[i]) + 0.01) << i;
    // The sections up to the second gain step are walked without a trace
    // entry; the final stage is off, so its clipper's section is not entered.
    EXPECT_EQ(sections(),
              concat(kPrechainWalk, section_range(ps::kIcn2, ps::kMainChainDone,
                                                  {ps::kBs412First, ps::kFinalClipper})));
    EXPECT_EQ(calls(), Strings{"GainComputerProcess"});
    expect_pool_balanced();
}

// No stage runs in the sections a later R128 pass skips, so a block passes
// them without waiting for the block before, and waits first where the
// second gain step runs.
TEST_F(StageDriverTest, LaterR128PassesWaitFirstAtTheSecondGainStep) {
    struct Case {
        const char* name;
        uint8_t bs412_on;
        int32_t passed;  // the last section entered before the wait
        int32_t waits_at;
    };
    const Case cases[] = {
        {"BS.412 off: ICN2's section", 0, ps::kIcn2Clip, ps::kIcn2},
        {"BS.412 on: BS.412's first section", 1, ps::kLowpassAndBassBoost, ps::kBs412First},
    };
    auto& progress = ChainProbe(*chain).progress();
    auto& events = ChainProbe(*chain).pipeline_event();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.run_mode = 2;
        config.bs412_on = c.bs412_on;
        trace.events.clear();
        const int32_t before = next_slot();
        const int32_t own = next_slot();
        // The block before is still in the stereo image's section.
        progress[static_cast<std::size_t>(before)].store(ps::kStereoImage);
        test_support::Waiter block_after([&] {
            chain->prepare_chain(1, own, &format, 2, switches);
            chain->prechain(1, block.data());
            chain->main_chain(1, block.data(), out_a.data(), &use_a, out_b.data(), &use_b);
        });
        // Returns once the block sleeps in a wait for the block before.
        while (events[static_cast<std::size_t>(before)].sleepers() == 0) std::this_thread::yield();
        EXPECT_EQ(progress[static_cast<std::size_t>(own)].load(), c.passed);
        EXPECT_FALSE(block_after.finished());
        // The block before moves past the wait: the block goes on.
        progress[static_cast<std::size_t>(before)].store(c.waits_at + 1);
        events[static_cast<std::size_t>(before)].set();
        while (progress[static_cast<std::size_t>(own)].load() == c.passed)
            std::this_thread::yield();
        EXPECT_EQ(progress[static_cast<std::size_t>(own)].load(), c.waits_at);
        progress[static_cast<std::size_t>(before)].store(kPipelineFinished);
        events[static_cast<std::size_t>(before)].set();
        block_after.join();
        chain->signal_stage(1, kPipelineFinished);
        expect_pool_balanced();
    }
}

// The END routing over output mode and the de-emphasis flags: which outputs
// the chain thread takes and which buffers leave de-emphasised.
struct RouteCase {
    const char* name;
    int32_t output_mode;
    uint8_t composite;
    uint8_t deemph_out;
    uint8_t deemph_real;
    uint8_t use_a;
    uint8_t use_b;
    Strings deemphasised;  // "block->block", "block->a", "a->a"
};

const RouteCase kRouteCases[] = {
    {"plain", 1, 0, 0, 0, 0, 0, {}},
    {"mode 4, de-emphasis, one output", 4, 0, 1, 0, 1, 1, {"block->block"}},
    {"de-emphasis not real: second output de-emphasised", 1, 0, 1, 0, 1, 0, {"block->a"}},
    {"de-emphasis real: third output keeps pre-emphasis", 1, 0, 1, 1, 0, 1, {"block->block"}},
    {"two outputs, real de-emphasis", 6, 0, 1, 1, 1, 1, {"block->block"}},
    {"mode 5: filtered second output", 5, 0, 0, 0, 1, 0, {"a->a"}},
    {"mode 3 without de-emphasis", 3, 0, 0, 0, 1, 0, {"a->a"}},
    {"mode 3 with de-emphasis not real", 3, 0, 1, 0, 1, 0, {"block->a"}},
};

TEST_F(StageDriverTest, EndRoutesOutputsAndDeemphasisByOutputMode) {
    for (const auto& c : kRouteCases) {
        SCOPED_TRACE(c.name);
        config = ChainConfig{};
        config.output_mode = c.output_mode;
        config.composite_clip_on = composite_clip_if(c.composite != 0);
        config.deemph_out = c.deemph_out;
        config.deemph_real = c.deemph_real;
        settings.report.output_mode_6 = c.output_mode == 6 ? 0 : 1;
        run_block();
        EXPECT_EQ(use_a, c.use_a);
        EXPECT_EQ(use_b, c.use_b);
        // The block tells the settings passes whether the mode is 6.
        EXPECT_EQ(settings.report.output_mode_6.load(), c.output_mode == 6 ? 1 : 0);
        Strings got;
        auto name = [&](const float* p) -> std::string {
            if (p == block.data()) return "block";
            if (p == out_a.data()) return "a";
            if (p == out_b.data()) return "b";
            return "?";
        };
        for (const auto& e : calls_on(ChainProbe(*chain).slots().flat_filter[0].get()))
            got.push_back(name(e.as<FilterCall>().source) + "->" +
                          name(e.as<FilterCall>().destination));
        EXPECT_EQ(got, c.deemphasised);
        expect_pool_balanced();
    }
}

TEST_F(StageDriverTest, ModeFourCopiesTheProcessedBlockIntoBothOtherOutputs) {
    config.output_mode = 4;
    config.deemph_out = 1;
    run_block();
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < kFrames; ++i) {
            EXPECT_EQ(sample(out_a, k, i), sample(block, k, i));
            EXPECT_EQ(sample(out_b, k, i), sample(block, k, i));
        }
}

TEST_F(StageDriverTest, TwoOutputsCopyTheBlockIntoTheSecondOutputAtCl) {
    config.output_mode = 6;
    run_block();
    EXPECT_EQ(use_a, 1);
    EXPECT_EQ(ChainProbe(*chain).two_outputs()[0], 1);
    for (int i = 0; i < kFrames; ++i) EXPECT_EQ(sample(out_a, 1, i), sample(block, 1, i));
    expect_pool_balanced();
}

TEST_F(StageDriverTest, ExtraLoudnessClipsAJArrCopyPerOutputAndReleasesIt) {
    config.extra_loudness_on = 1;
    config.am_stereo_split = 1;
    config.hard_limit_on = 1;
    config.overdrive_on = 1;
    config.overdrive_volume = 2.0f;
    run_block();
    const Strings cl = claims();
    EXPECT_EQ(std::count(cl.begin(), cl.end(), "j_arr"), 2);  // split clip and main clip
    EXPECT_EQ(std::count(cl.begin(), cl.end(), "leveladjusted"), 1);
    const auto clips = calls_on(ChainProbe(*chain).slots().clip[0].get());
    ASSERT_EQ(clips.size(), 2u);
    const ClipSetting* split = clips[0].as<ClipCall>().setting;
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->am_split, 1);  // the record now holds the main clip's setting
    expect_pool_balanced();
    const Strings l = labels();
    EXPECT_EQ(std::count(l.begin(), l.end(), std::string("Multipath Stereo")), 1);
}

// The level steps of both outputs and the chain's hard-limit level all
// upsample through the chain's one output level filter, and every clip of
// the chain lends its second stage the chain's second context.
TEST_F(StageDriverTest, LevelStepsShareTheOutputLevelFilterAndClipsGetTheSecondContext) {
    config.extra_loudness_on = 1;
    config.hard_limit_on = 1;
    run_block();
    const SpectralFilterModule* filter = ChainProbe(*chain).slots().upsampler[0].get();
    ASSERT_NE(filter, nullptr);
    int steps = 0;
    for (const void* limiter :
         {static_cast<const void*>(ChainProbe(*chain).slots().hard_limit_pair[0].get()),
          static_cast<const void*>(ChainProbe(*chain).slots().hard_limit[0].get())})
        for (const StageEvent& e : calls_on(limiter)) {
            EXPECT_EQ(e.as<LevelStepCall>().upsampler, filter);
            ++steps;
        }
    EXPECT_EQ(steps, 2);  // the main output's step and the hard-limit level
    const auto clips = calls_on(ChainProbe(*chain).slots().clip[0].get());
    ASSERT_FALSE(clips.empty());
    for (const StageEvent& e : clips)
        EXPECT_EQ(e.as<ClipCall>().second_context, &ChainProbe(*chain).records()[0].secondary);
}

TEST_F(StageDriverTest, OutputsWaitInBlockOrderOnTheBassProtectionTheClipperSetUpTook) {
    // With the extra loudness, the clipper's bass protection makes the
    // outputs wait for the block before; without it they go on at once. The
    // switch is the one the chain's clipper took at its set-up: the shared
    // record rewritten afterwards changes nothing. The pipeline is released
    // once the final stage has run, so a block that waits to enter the
    // outputs is abandoned there (no output steps), one that does not
    // wait goes on.
    struct Case {
        const char* name;
        uint8_t set_up, record;  // the switch at the set-up and afterwards
        bool outputs_run;
    };
    const Case cases[] = {
        {"the bass protection set up on, the record then off", 1, 0, false},
        {"the bass protection set up off, the record then on", 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chain = std::make_unique<ProcessingChain>(test_fft_specs(), nullptr, &settings);
        ChainProbe(*chain).trace() = &trace;
        slot_ = 0;  // a new chain's first block takes the first pipeline slot
        config = ChainConfig{};
        config.true_bass_place = config.absolute_highs_place = 3;
        run_block();  // builds chain 0 and its clipper
        config.extra_loudness_on = 1;
        settings.final_limiter.FiLiEnab = 1;
        ChainProbe(*chain).slots().fc->prepare(format, settings.final_limiter);
        settings.clipper.LdBsEnab = c.set_up;
        ChainProbe(*chain).slots().clip[0]->prepare(format, settings.clipper);
        settings.clipper.LdBsEnab = c.record;
        trace.on_call = [this](const StageEvent& e) {
            if (e.op == StageOp::FinalStage) chain->release_pipeline();
        };
        block = input;
        run_block();
        trace.on_call = nullptr;
        const Strings l = labels();
        EXPECT_EQ(std::count(l.begin(), l.end(), std::string("Multipath Stereo")),
                  c.outputs_run ? 1 : 0);
    }
}

TEST_F(StageDriverTest, TheEmphasisFiltersTakeThePreEmphasisCurveOfTheSwitchRecord) {
    // The FM curve (0: 50 us, else 75 us) the emphasis filters are handed
    // with the block is the switch record's, taken at the configuration
    // step: the shared "Pre-emphasis time", and the record itself, rewritten
    // while blocks run, change nothing until the next configuration step.
    config.preemph_filter_on = 1;
    config.fm_preemph_on = 1;
    struct Case {
        int32_t shared_curve, record_curve;
    };
    const Case cases[] = {{1, 0}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "record " << c.record_curve);
        config.fm_preemph_curve = c.record_curve;
        ChainSetup setup;
        setup.formats[0] = &format;
        setup.switches = &config;
        chain->configure(setup);
        settings.pre_emphasis[0].FmPreTm = c.shared_curve;
        config.fm_preemph_curve = c.shared_curve;
        std::vector<int32_t> curves;  // read while the block's settings exist
        trace.on_call = [&curves](const StageEvent& e) {
            if (e.op != StageOp::FilterChannels) return;
            const FilterCall& f = e.as<FilterCall>();
            if (f.emphasis != nullptr) curves.push_back(f.emphasis->fm_curve);
        };
        block = input;
        run_block();
        trace.on_call = nullptr;
        ASSERT_FALSE(curves.empty());
        for (int32_t curve : curves) EXPECT_EQ(curve, c.record_curve);
        expect_pool_balanced();
    }
}

TEST_F(StageDriverTest, FinalLimiterRunsTheChainClipperOnlyWithoutExtraLoudness) {
    // The limiter runs on the switch its set-up took; the shared record
    // rewritten afterwards changes nothing.
    settings.final_limiter.FiLiEnab = 1;
    ChainProbe(*chain).slots().fc->prepare(format, settings.final_limiter);
    settings.final_limiter.FiLiEnab = 0;
    run_block();
    EXPECT_EQ(calls(), (Strings{"FinalStage", "ClipProcess"}));
    config.extra_loudness_on = 1;
    run_block();
    // The chain clipper then runs only in the outputs, after FC.
    const Strings all = steps();
    const auto fc = std::find(all.begin(), all.end(), "C:FinalStage");
    const auto clip = std::find(all.begin(), all.end(), "C:ClipProcess");
    const auto outputs = std::find(all.begin(), all.end(), "L:Multipath Stereo");
    ASSERT_NE(fc, all.end());
    ASSERT_NE(outputs, all.end());
    EXPECT_GT(clip, outputs);
    EXPECT_EQ(std::count(all.begin(), all.end(), "C:ClipProcess"), 1);
    expect_pool_balanced();
}

TEST_F(StageDriverTest, BassProtectionUsesTheOutgoingBufferAndReleasesTheWorkBuffer) {
    config.bass_protection_on = 1;
    run_block();
    const auto ildp = calls_on(ChainProbe(*chain).slots().ildp.get());
    ASSERT_EQ(ildp.size(), 1u);
    EXPECT_NE(ildp[0].as<BassProtectionCall>().pairs, ildp[0].as<BassProtectionCall>().output);
    expect_pool_balanced();
}

TEST_F(StageDriverTest, LpEtcFilterSettingsFollowTheDifferenceSwitches) {
    config.output_filter_on = 1;
    settings.output_filter.BpLowFrq = 15000.0f;
    settings.output_filter.HpfDiff = 1;
    config.linear_hpf_active = 1;
    ChainProbe(*chain).slots().output_filter->prepare(format, settings.output_filter);
    run_block();
    const auto lp = calls_on(ChainProbe(*chain).slots().lp_etc_filter.get());
    ASSERT_EQ(lp.size(), 1u);
    EXPECT_EQ(lp[0].as<LowpassCall>().setting.lowpass_hz,
              100000.0f);  // only the highpass difference is wanted
    EXPECT_EQ(lp[0].as<LowpassCall>().setting.highpass_on, 1);
    // No output filter: the lowpass cut is 100000 and the step is off.
    config.output_filter_on = 0;
    run_block();
    EXPECT_TRUE(calls_on(ChainProbe(*chain).slots().lp_etc_filter.get()).empty());
}

TEST_F(StageDriverTest, OutputFilterStagesTakeTheRecordTheFilterSetUpTook) {
    // The output highpass, the lowpass before the bass boost, the output's
    // band limit and the displayed cutoff all follow the output filter's
    // set-up copy: a shared record rewritten afterwards changes nothing
    // until the next set-up, which takes it.
    config.output_hpf_on = 1;
    config.output_filter_on = 1;
    config.linear_hpf_active = 1;
    struct Record {
        const char* name;
        float highpass_hz;
        float lowpass_hz;
        uint8_t lowpass_difference;
    };
    const Record first{"first set-up", 80.0f, 12000.0f, 0};
    const Record second{"second set-up", 150.0f, 9000.0f, 1};
    const auto write = [this](const Record& r) {
        settings.output_filter.BpHigFrq = r.highpass_hz;
        settings.output_filter.BpLowFrq = r.lowpass_hz;
        settings.output_filter.LpfDiff = r.lowpass_difference;
    };
    const auto expect_block_follows = [this](const Record& r) {
        SCOPED_TRACE(r.name);
        block = input;
        run_block();
        const auto highpass = calls_on(ChainProbe(*chain).slots().output_filter.get());
        ASSERT_EQ(highpass.size(), 1u);
        EXPECT_EQ(highpass[0].as<BiquadCall>().cutoff, r.highpass_hz);
        const auto lp = calls_on(ChainProbe(*chain).slots().lp_etc_filter.get());
        ASSERT_EQ(lp.size(), 1u);
        const SpectralFilterSetting& f = lp[0].as<LowpassCall>().setting;
        EXPECT_EQ(f.lowpass_hz, r.lowpass_hz);
        EXPECT_EQ(f.highpass_hz, r.highpass_hz);
        // The lowpass "Difference" hears the lowpass alone: no highpass.
        EXPECT_EQ(f.highpass_on, r.lowpass_difference ? 0 : 1);
        // The output's band limit lies 100 Hz above the block's lowpass.
        const auto band_limit = calls_on(ChainProbe(*chain).slots().band_splitter[0].get());
        ASSERT_EQ(band_limit.size(), 1u);
        EXPECT_EQ(band_limit[0].as<LowpassCall>().setting.lowpass_hz, r.lowpass_hz + 100.0f);
        EXPECT_EQ(ChainProbe(*chain).output_lowpass_hz().load(), r.lowpass_hz);
        // The output's cutoff is the block's lowpass: nothing to narrow.
        EXPECT_TRUE(calls_on(ChainProbe(*chain).slots().chain_filter[0].get()).empty());
        expect_pool_balanced();
    };
    write(first);
    ChainProbe(*chain).slots().output_filter->prepare(format, settings.output_filter);
    write(second);
    expect_block_follows(first);
    ChainProbe(*chain).slots().output_filter->prepare(format, settings.output_filter);
    write(first);
    expect_block_follows(second);
}

// With a live DifferenceMonitor a bracketed step whose "Difference" switch
// is on leaves gain x input - output; the stand-in modules change nothing,
// so the block becomes (gain - 1) x its input to the step.
struct DiffCase {
    const char* name;
    void (*setup)(ChainConfig&, ChainSettings&);
    float factor;
};

const DiffCase kDiffCases[] = {
    {"stereo delay, gain 1: silence",
     [](ChainConfig& k, ChainSettings& s) {
         k.stereo_delay_on = 1;
         s.stereo_delay.StDlDiff = 1;
     },
     0.0f},
    {"post AGC compressor, drive 1.5 x output 2: twice the input",
     [](ChainConfig& k, ChainSettings& s) {
         k.post_agc_spectral_on = 1;
         s.post_agc_params.difference = 1;
         s.post_agc_params.drive = 1.5f;
         s.post_agc_params.output_level = 2.0f;
     },
     2.0f},
    {"singleband compressor SB2, output gain 1: silence",
     [](ChainConfig& k, ChainSettings& s) {
         k.sb2_spectral_on = 1;
         s.singleband2_params.difference = 1;
     },
     0.0f},
    {"Zadozer Edovovuz 2, gain 1: silence",
     [](ChainConfig& k, ChainSettings& s) {
         k.nd_on = 1;
         s.zadozer2.difference = 1;
     },
     0.0f},
    {"Difference switch off: unchanged",
     [](ChainConfig& k, ChainSettings&) { k.stereo_delay_on = 1; }, 1.0f},
    // The stereo image takes its switch from the block's image set, not
    // from the shared record.
    {"stereo image, the block's switch on: silence",
     [](ChainConfig& k, ChainSettings&) {
         k.stereo_image_on = 1;
         k.image_sets[0].StImDiff = 1;
     },
     0.0f},
    {"stereo image, the shared record's switch alone: unchanged",
     [](ChainConfig& k, ChainSettings& s) {
         k.stereo_image_on = 1;
         s.stereo_image[0].StImDiff = 1;
     },
     1.0f},
};

TEST_F(StageDriverTest, DifferenceBracketsLetTheListenerHearTheDifference) {
    for (const auto& c : kDiffCases) {
        SCOPED_TRACE(c.name);
        config = ChainConfig{};
        config.true_bass_place = config.absolute_highs_place = 3;
        settings.stereo_delay.StDlDiff = 0;
        settings.stereo_image[0].StImDiff = 0;
        settings.post_agc_params = BandDynamicsParams{};
        settings.singleband2_params = BandDynamicsParams{};
        settings.zadozer2.difference = 0;
        c.setup(config, settings);
        // The stages bracket by the switches (and finish by the drives and
        // levels) their modules' set-up took, not by the shared record
        // rewritten afterwards.
        // (The spectral compressors, which read their records at every
        // frame, get records that stay as the set-up found them.)
        kept = settings;
        ChainProbe(*chain).slots().stereo_delay->prepare(format, settings.stereo_delay);
        ChainProbe(*chain).slots().ag_c->prepare(kept.post_agc);
        ChainProbe(*chain).slots().ag_c2->prepare(settings.post_agc_gain);
        ChainProbe(*chain).slots().sb2->prepare(kept.singleband2);
        ChainProbe(*chain).slots().icn2->prepare(settings.singleband2_gain);
        ChainProbe(*chain).slots().nd->prepare(settings.zadozer2);
        settings.stereo_delay.StDlDiff = 1 - settings.stereo_delay.StDlDiff;
        settings.post_agc_params = BandDynamicsParams{};
        settings.singleband2_params = BandDynamicsParams{};
        settings.zadozer2.difference = 0;
        block = input;
        run_block();
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < kFrames; i += 7)
                EXPECT_NEAR(sample(block, k, i), c.factor * sample(input, k, i), 1e-3f)
                    << k << " " << i;
        expect_pool_balanced();
    }
}

TEST_F(StageDriverTest, DynamicsStagesBracketByTheRecordsTheirSetUpTook) {
    // Each dynamics stage brackets by its "Difference" switch and finishes
    // with its drive x output level as the module's set-up took them (the
    // gain forms finish with the band's output gain); the shared records
    // rewritten afterwards change nothing.
    struct Case {
        const char* name;
        uint8_t ChainConfig::*stage;
        const void* (*module)(const ModuleSlots&);
        float finish_gain;  // negative: the band's own output gain
    };
    const Case cases[] = {
        {"post AGC compressor", &ChainConfig::post_agc_spectral_on,
         [](const ModuleSlots& m) -> const void* { return m.ag_c.get(); }, 3.0f},
        {"post AGC compressor, gain form", &ChainConfig::post_agc_gain_on,
         [](const ModuleSlots& m) -> const void* { return m.ag_c2.get(); }, 3.0f},
        {"singleband compressor SB2", &ChainConfig::sb2_spectral_on,
         [](const ModuleSlots& m) -> const void* { return m.sb2.get(); }, -1.0f},
        {"singleband compressor ICN2", &ChainConfig::sb2_gain_on,
         [](const ModuleSlots& m) -> const void* { return m.icn2.get(); }, -1.0f},
        {"Zadozer Edovovuz 2", &ChainConfig::nd_on,
         [](const ModuleSlots& m) -> const void* { return m.nd.get(); }, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config = ChainConfig{};
        config.true_bass_place = config.absolute_highs_place = 3;
        config.*c.stage = 1;
        for (BandDynamicsParams* p : {&settings.post_agc_params, &settings.singleband2_params}) {
            *p = BandDynamicsParams{};
            p->difference = 1;
            p->drive = 1.5f;
            p->output_level = 2.0f;
        }
        settings.zadozer2.difference = 1;
        auto& sl = ChainProbe(*chain).slots();
        // (The spectral compressors, which read their records at every
        // frame, get records that stay as the set-up found them.)
        kept = settings;
        sl.ag_c->prepare(kept.post_agc);
        sl.ag_c2->prepare(settings.post_agc_gain);
        sl.sb2->prepare(kept.singleband2);
        sl.icn2->prepare(settings.singleband2_gain);
        sl.nd->prepare(settings.zadozer2);
        settings.post_agc_params = BandDynamicsParams{};
        settings.singleband2_params = BandDynamicsParams{};
        settings.zadozer2.difference = 0;
        block = input;
        run_block();
        // One frame (the post-AGC compressor's analysis on the chain's lane
        // before it is not bracketed).
        std::vector<StageEvent> frames = calls_on(c.module(sl));
        std::erase_if(frames, [](const StageEvent& e) { return e.op == StageOp::DynamicsAhead; });
        ASSERT_EQ(frames.size(), 1u);
        std::vector<DifferenceCall> captures, finishes;
        for (const auto& e : trace.events) {
            if (e.kind != StageEvent::Kind::Call) continue;
            if (e.op == StageOp::DifferenceCapture) captures.push_back(e.as<DifferenceCall>());
            if (e.op == StageOp::DifferenceFinish) finishes.push_back(e.as<DifferenceCall>());
        }
        ASSERT_EQ(captures.size(), 1u);
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_EQ(captures[0].hear, 1);
        if (c.finish_gain >= 0.0f) {
            EXPECT_FLOAT_EQ(finishes[0].gain, c.finish_gain);
        }
        expect_pool_balanced();
    }
}

TEST_F(StageDriverTest, SpectralCompressorsBracketByTheirRecordsAsTheFrameFindsThem) {
    // The post-AGC compressor and SB2 read their records at every frame: a
    // "Difference" switch, drive and output level rewritten in the chain's
    // settings after the set-up bracket the next block, and AG-C finishes
    // it with the new drive x output level (SB2 finishes with the band's
    // output gain, which its frame computes).
    struct Case {
        const char* name;
        uint8_t ChainConfig::*stage;
        BandDynamicsParams ChainSettings::*params;
        bool finish_by_record;
    };
    const Case cases[] = {
        {"post AGC compressor", &ChainConfig::post_agc_spectral_on, &ChainSettings::post_agc_params,
         true},
        {"singleband compressor SB2", &ChainConfig::sb2_spectral_on,
         &ChainSettings::singleband2_params, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config = ChainConfig{};
        config.true_bass_place = config.absolute_highs_place = 3;
        config.*c.stage = 1;
        for (BandDynamicsParams* p : {&settings.post_agc_params, &settings.singleband2_params})
            *p = BandDynamicsParams{};
        auto& sl = ChainProbe(*chain).slots();
        sl.ag_c->prepare(settings.post_agc);
        sl.sb2->prepare(settings.singleband2);
        BandDynamicsParams& p = settings.*c.params;
        p.difference = 1;
        p.drive = 1.5f;
        p.output_level = 2.0f;
        block = input;
        run_block();
        std::vector<DifferenceCall> captures, finishes;
        for (const auto& e : trace.events) {
            if (e.kind != StageEvent::Kind::Call) continue;
            if (e.op == StageOp::DifferenceCapture) captures.push_back(e.as<DifferenceCall>());
            if (e.op == StageOp::DifferenceFinish) finishes.push_back(e.as<DifferenceCall>());
        }
        ASSERT_EQ(captures.size(), 1u);
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_EQ(captures[0].hear, 1);
        if (c.finish_by_record) {
            EXPECT_FLOAT_EQ(finishes[0].gain, 3.0f);
        }
        expect_pool_balanced();
    }
}

TEST_F(StageDriverTest, BassBoostClipLevelFollowsTheCompressorBandsItsSetUpTook) {
    // With "clip relative" the bass boost clips at its level times the
    // compressor's band maxima 1 + 2 + half of 3, as the compressor's set-up
    // took them; the shared record rewritten afterwards changes nothing.
    config.bass_boost_on = 1;
    config.mb2_on = 1;
    settings.bass_boost.BbClpRel = 1;
    settings.bass_boost.BbClp = 0.5f;
    settings.multiband.MbMaxB[1] = 1000.0f;
    settings.multiband.MbMaxB[2] = 2000.0f;
    settings.multiband.MbMaxB[3] = 4000.0f;
    ChainProbe(*chain).slots().bass_boost->prepare(settings.bass_boost);
    ChainProbe(*chain).slots().mb2->prepare(format, settings.multiband);
    settings.multiband.MbMaxB.fill(30000.0f);
    run_block();
    const auto boost = calls_on(ChainProbe(*chain).slots().bass_boost.get());
    ASSERT_EQ(boost.size(), 1u);
    EXPECT_FLOAT_EQ(boost[0].as<BassBoostCall>().clip_level, 0.5f * (1000.0f + 2000.0f + 2000.0f));
    expect_pool_balanced();
}

TEST_F(StageDriverTest, NoiseGateHearsWhatItRemovesByTheSwitchItsSetUpTook) {
    // "Difference" on the gate's set-up copy asks the gate for what it
    // removes; the shared record rewritten afterwards changes nothing.
    config.ng_on = 1;
    struct Case {
        const char* name;
        uint8_t set_up;
        int32_t subtract;
    };
    const Case cases[] = {{"Difference at the set-up", 1, 0},
                          {"no Difference at the set-up", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.noise_gate.NoisDiff = c.set_up;
        ChainProbe(*chain).slots().noise_gate->prepare(format, settings.noise_gate,
                                                       settings.noise_gate.NoisGateLvl);
        settings.noise_gate.NoisDiff = 1 - c.set_up;
        block = input;
        run_block();
        // The band split on the chain's lane, the gate, then the
        // recombination with the switch.
        const auto gate = calls_on(ChainProbe(*chain).slots().noise_gate.get());
        ASSERT_EQ(gate.size(), 3u);
        EXPECT_EQ(gate[0].op, StageOp::GateNoiseAhead);
        EXPECT_EQ(gate[1].op, StageOp::GateNoise);
        EXPECT_EQ(gate[2].op, StageOp::GateNoiseSum);
        for (const StageEvent& e : gate) {
            EXPECT_EQ(e.as<NoiseGateCall>().subtract, c.subtract);
            EXPECT_EQ(e.as<NoiseGateCall>().lane, 0);
        }
        expect_pool_balanced();
    }
}

TEST_F(StageDriverTest, PostAgcCompressorAnalysesOnTheChainsLaneBeforeItsFrame) {
    // The analysis on the chain's lane in its passed section, then the frame
    // in the compressor's section, which takes the analysis from that lane.
    config.post_agc_spectral_on = 1;
    ChainProbe(*chain).slots().ag_c->prepare(settings.post_agc);
    block = input;
    run_block();
    const auto calls = calls_on(ChainProbe(*chain).slots().ag_c.get());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, StageOp::DynamicsAhead);
    EXPECT_EQ(calls[1].op, StageOp::DynamicsFrame);
    int32_t held = 0;
    std::vector<int32_t> sections;
    for (const auto& e : trace.events) {
        if (e.kind == StageEvent::Kind::Section) held = e.section;
        if (e.kind == StageEvent::Kind::Call && e.module == ChainProbe(*chain).slots().ag_c.get())
            sections.push_back(held);
    }
    EXPECT_EQ(sections, (std::vector<int32_t>{ps::kPostAgcAnalysis, ps::kPostAgcCompressor}));
    for (const StageEvent& e : calls) {
        EXPECT_EQ(e.as<DynamicsCall>().lane, 0);
        EXPECT_EQ(e.as<DynamicsCall>().signal, calls[0].as<DynamicsCall>().signal);
    }
    expect_pool_balanced();
}

TEST_F(StageDriverTest, OutputClipperTakesTheConversionSwitchesBs412SetUpTook) {
    // The output clipper's Tarvo trick, its strictness and the upsampling
    // quality are the BS.412 section's as BS.412's set-up took them; the
    // shared record rewritten afterwards changes nothing.
    config.extra_loudness_on = 1;
    settings.bs412.LdMQTarv = 1;
    settings.bs412.LdQualCoTarvo = 3;
    settings.bs412.LdQualUp = 2;
    ChainProbe(*chain).slots().bs412->prepare(settings.bs412, settings.singleband);
    settings.bs412 = Bs412Settings{};
    run_block();
    ASSERT_FALSE(calls_on(ChainProbe(*chain).slots().clip[0].get()).empty());
    const ClipSetting& cl = ChainProbe(*chain).clip_setting()[0];
    EXPECT_EQ(cl.tarvo_trick, 1);
    EXPECT_EQ(cl.tarvo_strictness, 3);
    EXPECT_EQ(cl.upsample_quality, 2);
    expect_pool_balanced();
}

TEST_F(StageDriverTest, MultipathStereoBracketsByTheSwitchItsSetUpTook) {
    // The multipath stage's "Difference" is the one its processor's set-up
    // took; the shared record rewritten afterwards changes nothing.
    config.extra_loudness_on = 1;
    config.multipath_on = 1;
    config.fm_on = 1;
    struct Case {
        const char* name;
        uint8_t set_up, rewritten;
        int32_t hear;
    };
    const Case cases[] = {
        {"on at the set-up, the record rewritten off", 1, 0, 1},
        {"off at the set-up, the record rewritten on", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.stereo_image[2].StImDiff = c.set_up;
        ChainProbe(*chain).slots().multipath_stereo[0]->prepare(settings.stereo_image[2]);
        settings.stereo_image[2].StImDiff = c.rewritten;
        run_block();
        bool in_stage = false;
        std::vector<int32_t> hears;
        for (const auto& e : trace.events) {
            if (e.kind == StageEvent::Kind::Label) in_stage = e.text == "Multipath Stereo";
            if (in_stage && e.kind == StageEvent::Kind::Call && e.op == StageOp::DifferenceCapture)
                hears.push_back(e.as<DifferenceCall>().hear);
        }
        EXPECT_EQ(hears, std::vector<int32_t>{c.hear});
        expect_pool_balanced();
    }
}

}  // namespace
}  // namespace vantrel
