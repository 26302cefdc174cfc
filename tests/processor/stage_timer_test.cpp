// The stage timer on a short engine run with the AGC and the noise gate on,
// on two chain threads: the table names both stages with time of their own,
// once per block, and no stage that is off; each section holds a block at
// least as long as the stages in it take; the shares add up to the chain
// threads' busy time; the framework's work outside the drivers is timed
// too; and the output is the output of the run without the timer (the
// thread sanitizer build runs this too).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/fft_tables.h"
#include "chain/stage_driver.h"
#include "chain/stage_timer.h"
#include "tests/app/engine_feed.h"
#include "tests/processor/chain_count_check.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

void agc_and_gate(ProcessingEngine& e) {
    EngineProbe(e).chain_settings().pre_compressor.AgEnable = 1;
    EngineProbe(e).chain_settings().noise_gate.NoisEnab = 1;
}

const StageTimer::StageRow* row(const std::vector<StageTimer::StageRow>& rows,
                                const std::string& name) {
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const StageTimer::StageRow& r) { return r.name == name; });
    return it != rows.end() ? &*it : nullptr;
}

TEST(StageTimer, NamesTheStagesThatRanAndLeavesTheOutputAlone) {
    init_fft_specs();
    const testing::Samples input = chain_count_check::material(1.0);
    constexpr int32_t kCpuThreads = 2;
    const testing::Samples plain = testing::feed_engine(input, agc_and_gate, kCpuThreads);
    StageTimer timer;  // read after the engine (and its threads) are gone
    const testing::Samples timed = testing::feed_engine(
        input,
        [&](ProcessingEngine& e) {
            agc_and_gate(e);
            ChainProbe(*EngineProbe(e).owned_chain()).stage_timer() = &timer;
        },
        kCpuThreads);
    EXPECT_TRUE(plain == timed) << "the timer changed the output";

    ASSERT_GT(timer.blocks(), 10);
    const auto rows = timer.stage_rows();
    // Once per block; a block still on a chain thread when the run ends is
    // given up part way (at most one per chain in flight), which may leave a
    // stage call without a counted block.
    const double in_flight = static_cast<double>(chains_for_cpu_threads(kCpuThreads)) /
                             static_cast<double>(timer.blocks());
    for (const char* name : {"AGC", "noise gate"}) {
        const StageTimer::StageRow* r = row(rows, name);
        ASSERT_NE(r, nullptr) << name << " missing from\n" << timer.table();
        EXPECT_GE(r->calls_per_block, 1.0) << name;
        EXPECT_LE(r->calls_per_block, 1.0 + in_flight) << name;
        EXPECT_GT(r->us_per_block, 0.0) << name;
        EXPECT_GT(r->share, 0.0) << name;
    }
    for (const char* off : {"declipper", "MB3", "final stage"})
        EXPECT_EQ(row(rows, off), nullptr) << off << " is off but timed:\n" << timer.table();
    double shares = 0;
    for (const auto& r : rows) shares += r.share;
    EXPECT_NEAR(shares, 1.0, 0.01) << timer.table();
    EXPECT_NE(timer.table().find("noise gate"), std::string::npos);

    // A section is held from entering it to entering the next one, so at
    // least as long as the stage that runs in it.
    const auto sections = timer.section_rows();
    auto hold = [&](int32_t s) {
        const auto it =
            std::find_if(sections.begin(), sections.end(),
                         [&](const StageTimer::SectionRow& r) { return r.section == s; });
        return it != sections.end() ? it->hold_us : -1.0;
    };
    EXPECT_GE(hold(pipeline_section::kAgc), row(rows, "AGC")->us_per_block);
    EXPECT_GE(hold(pipeline_section::kNoiseGate), row(rows, "noise gate")->us_per_block);
    EXPECT_GE(hold(pipeline_section::kMainChainDone), 0.0)
        << "every section a block enters is listed";

    // The chain threads' and the collect thread's work outside the drivers.
    const auto work = timer.work_rows();
    for (const char* name :
         {"chain thread: input conversion", "collect thread: overlap-add into the rings"}) {
        const auto it = std::find_if(work.begin(), work.end(),
                                     [&](const StageTimer::WorkRow& r) { return r.name == name; });
        ASSERT_NE(it, work.end()) << name << " missing from\n" << timer.table();
        EXPECT_GT(it->us_per_block, 0.0) << name;
    }
}

// A block given up at the end of a run (the pipeline released while it
// waits to enter a section) is not a block of the table, but its wait is in
// the wait cells: its time must be busy time too, or the shares add up to
// more than the busy time whenever that wait is long (as on a loaded
// machine). Here the given-up block waits longer than the whole counted
// block took, which the clock shows.
TEST(StageTimer, AGivenUpBlockStaysInsideTheBusyTime) {
    StageTimer timer;
    const int32_t section = pipeline_section::kAgc;
    timer.begin_block(0);
    timer.entered(0, section, timer.start(0));
    const StageTimer::Start op = timer.start(0);
    timer.add_op(0, StageOp::AgProcessBands, op);
    timer.end_block(0);
    const int64_t counted_ns = static_cast<int64_t>(timer.busy_us_per_block() * 1e3);

    timer.begin_block(0);
    const StageTimer::Start wait = timer.start(0);
    const int64_t until = wait.at + 2 * counted_ns + 1000;
    while (WorkTimer::now() < until) {}
    timer.entered(0, section, wait);
    timer.abandon_block(0);

    EXPECT_EQ(timer.blocks(), 1);
    double shares = 0;
    for (const auto& r : timer.stage_rows()) shares += r.share;
    EXPECT_NEAR(shares, 1.0, 1e-9) << timer.table();
}

}  // namespace
}  // namespace vantrel
