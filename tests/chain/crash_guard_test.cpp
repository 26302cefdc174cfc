// The processing threads' crash guards: the report text, the crash-rate
// decision, and real faults on a worker and on a chain thread, after which
// the run goes on.
#include "framework/crash_guards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "settings/engine_settings.h"
#include "engine/error_slot.h"
#include "tests/support/fft_tables.h"
#include "framework/framework.h"
#include "chain/processing_chain.h"
#include "tests/chain/job_recorder.h"
#include "platform/clock.h"
#include "platform/run_budget.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

// These fault on purpose; the sanitizers must let the fault happen.
int* volatile g_null = nullptr;
volatile int g_sink = 0;
__attribute__((noinline, no_sanitize("undefined"))) void read_null() { g_sink = g_null[0]; }

std::string message() { return error_slot().message.load(); }

TEST(CrashReport, AccessViolationsCarryTheAccessAndOtherFaultsTheShortForm) {
    struct Case {
        const char* name;
        CrashInfo info;
        const char* text;
    };
    CrashInfo read{};
    read.code = kExceptionAccessViolation;
    read.address = 0x401a2bull;
    read.has_access = true;
    read.access = 0;
    read.location = 0;
    CrashInfo write = read;
    write.access = 1;
    write.location = 0x7ffe12345678ull;
    CrashInfo divide{};
    divide.code = kExceptionIntDivideByZero;
    divide.address = 0x55550000beefull;
    CrashInfo bus{};
    bus.code = kExceptionInPageError;
    bus.address = 0x10;
    bus.has_access = true;
    bus.location = 0x20;
    const Case cases[] = {
        {"null read", read,
         "ProcessingChain Thread (Exception 0xc0000005 at address 0x401a2b, read/write=0, r/w "
         "location=0x0). "
         "Offset-info: 0x1234"},
        {"write", write,
         "ProcessingChain Thread (Exception 0xc0000005 at address 0x401a2b, read/write=1, "
         "r/w location=0x7ffe12345678). Offset-info: 0x1234"},
        {"divide", divide,
         "ProcessingChain Thread (Exception 0xc0000094 at address 0x55550000beef). Offset-info: "
         "0x1234"},
        {"bus error", bus,
         "ProcessingChain Thread (Exception 0xc0000006 at address 0x10). Offset-info: 0x1234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format_crash_report(kChainThreadName, c.info, 0x1234), c.text) << c.name;
}

TEST(CrashReport, TheReportGoesToTheMessageWithoutTouchingTheFlags) {
    error_slot_start();
    CrashInfo info{};
    info.code = kExceptionIllegalInstruction;
    info.address = 0xabc;
    EXPECT_EQ(report_crash(kCollectThreadName, info), 1);
    char expected[200];
    std::snprintf(expected, sizeof expected,
                  "Framework<LQLL>::Collect thread (Exception 0xc000001d at address 0xabc). "
                  "Offset-info: 0x%llx",
                  static_cast<unsigned long long>(crash_offset_base()));
    EXPECT_EQ(message(), expected);
    EXPECT_EQ(error_slot().error.load(), 0);
    EXPECT_EQ(error_slot().fatal.load(), 0);
    EXPECT_EQ(error_slot().count.load(), 0);
}

// A ring as the owners set it up: ten stamps of the construction time.
struct Ring {
    explicit Ring(int32_t built) { stamps.fill(built); }
    bool crash(int32_t now) { return record_crash(stamps.data(), position, count, now); }
    std::array<int32_t, kCrashRingSize> stamps{};
    int32_t position = 0;
    int32_t count = 0;
};

TEST(CrashRate, TenCrashesWithinTenMinutesAreFatal) {
    struct Case {
        const char* name;
        int32_t built;
        std::vector<int32_t> crashes;  // stamps in ms
        std::vector<bool> fatal;       // expected decision of each crash
    };
    const int32_t near_wrap = INT32_MAX - 1000;
    const Case cases[] = {
        {"nine close crashes stay soft, the tenth is fatal",
         0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"tenth 599,999 ms after the first is fatal",
         0,
         {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 600999},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"tenth 600,000 ms after the first is soft",
         0,
         {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 601000},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"after a fatal one, a further close crash is fatal again",
         0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"eleven spread so the last ten span more than ten minutes stay soft",
         0,
         {0, 70000, 140000, 210000, 280000, 350000, 420000, 490000, 560000, 630000, 700000},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a clock that wraps between crashes",
         near_wrap,
         {near_wrap, near_wrap + 1, near_wrap + 2, near_wrap + 3, near_wrap + 4, INT32_MIN + 5,
          INT32_MIN + 6, INT32_MIN + 7, INT32_MIN + 8, INT32_MIN + 9},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Ring ring(c.built);
        for (std::size_t i = 0; i < c.crashes.size(); ++i)
            EXPECT_EQ(ring.crash(c.crashes[i]), c.fatal[i]) << c.name << ", crash " << i + 1;
        EXPECT_EQ(ring.count, static_cast<int32_t>(c.crashes.size())) << c.name;
        EXPECT_EQ(ring.position, static_cast<int32_t>(c.crashes.size() % kCrashRingSize)) << c.name;
    }
}

// ------------------------------------------------------------ worker faults

class WorkerCrash : public ::testing::Test {
protected:
    void SetUp() override {
        error_slot_start();
        error_slot().count = 0;
        jobs = std::make_unique<JobRecorder>();
        chain = std::make_unique<ProcessingChain>(test_fft_specs(), &table, &settings,
                                                  kLiveChainLayout, nullptr, jobs->watch());
        ChainProbe(*chain).threads_per_chain().store(kThreadPlaces);
    }
    void TearDown() override {
        chain.reset();  // must not hang after a crash
        error_slot_start();
        error_slot().count = 0;
    }
    // One block's job: the chain is prepared (crashed workers come back),
    // then the job is posted and waited for as a module does.
    void run_block_job() {
        chain->prepare_chain(0, 0, nullptr, kThreadPlaces, nullptr);
        chain->post_job(0, kJobDeclip, kThreadPlaces);
        chain->wait_job(0, kThreadPlaces);
    }

    ChainSettings settings;
    AffinityTable table = default_affinity_table();
    std::unique_ptr<JobRecorder> jobs;
    std::unique_ptr<ProcessingChain> chain;
};

TEST_F(WorkerCrash, AFaultingWorkerIsReportedCountedAndRunsAgainNextBlock) {
    std::atomic<int> block{1};
    jobs->hook = [&](const JobRun& run) {
        const int32_t ch = run.channel;
        // In block 2 worker 1 holds the poster until worker 3's guard has
        // signalled done, so the poster finds worker 3 marked and leaves
        // that signal behind.
        if (ch == 1 && block.load() == 2)
            while (!ChainProbe(*chain).workers()[0][3].done.is_set()) sleep_ms(1);
        if (ch != 3) return;
        if (block.load() == 2) read_null();
        sleep_ms(20);  // a slow job: a poster that does not wait sees it unfinished
    };
    run_block_job();
    ASSERT_EQ(jobs->runs(ChainProbe(*chain).slots().declipper.get(), 3), 1);
    // Block 2: worker 3 faults; the poster is released at once.
    block = 2;
    run_block_job();
    EXPECT_EQ(jobs->runs(ChainProbe(*chain).slots().declipper.get(), 3), 1)
        << "the crashed job stays unprocessed";
    EXPECT_EQ(jobs->runs(ChainProbe(*chain).slots().declipper.get(), 4), 2)
        << "the other workers ran";
    const std::string text = message();
    EXPECT_EQ(text.rfind("ProcessingChain Thread (Exception 0xc0000005 at address 0x", 0), 0u)
        << text;
    EXPECT_NE(text.find(", read/write=0, r/w location=0x0). Offset-info: 0x"), std::string::npos)
        << text;
    EXPECT_EQ(error_slot().count.load(), 1);
    EXPECT_EQ(error_slot().error.load(), 1);
    EXPECT_EQ(error_slot().fatal.load(), 0);
    EXPECT_EQ(ChainProbe(*chain).crash_count()[0][3], 1);
    EXPECT_EQ(ChainProbe(*chain).workers()[0][3].skip_wait.load(), 1);
    // Blocks 3 and 4: the worker is started again and waited for in full
    // (a stale done signal of the crash would return the poster early).
    for (int b = 3; b <= 4; ++b) {
        block = b;
        run_block_job();
        EXPECT_EQ(jobs->runs(ChainProbe(*chain).slots().declipper.get(), 3), b - 1)
            << "block " << b;
        EXPECT_EQ(ChainProbe(*chain).workers()[0][3].skip_wait.load(), 0);
    }
    EXPECT_EQ(error_slot().count.load(), 1);
}

TEST_F(WorkerCrash, TenCrashesInQuickSuccessionSetTheFatalFlag) {
    jobs->hook = [&](const JobRun& run) {
        const int32_t ch = run.channel;
        if (ch == 5) read_null();
    };
    for (int crash = 1; crash <= 10; ++crash) {
        run_block_job();
        EXPECT_EQ(ChainProbe(*chain).crash_count()[0][5], crash);
        EXPECT_EQ(error_slot().fatal.load(), crash == 10 ? 1 : 0) << "crash " << crash;
    }
    EXPECT_EQ(error_slot().count.load(), 9) << "fatal crashes are not counted as soft";
    // Still started again after the fatal decision.
    jobs->hook = nullptr;
    run_block_job();
    run_block_job();
    EXPECT_GE(jobs->runs(ChainProbe(*chain).slots().declipper.get(), 5), 1);
}

TEST_F(WorkerCrash, StopRightAfterACrashDoesNotHang) {
    jobs->hook = [&](const JobRun& run) {
        const int32_t ch = run.channel;
        if (ch == 7) read_null();
    };
    run_block_job();
    EXPECT_EQ(ChainProbe(*chain).restart()[0][7].load(), 1);
    // TearDown destroys the chain with worker 7 ended and not yet restarted.
}

TEST_F(WorkerCrash, AnExceptionOnAWorkerStopsProcessingAndFreesThePoster) {
    // An exception is no fault to recover from: the run cannot go on whole,
    // so processing stops for good with the reason; the poster is not left
    // waiting for the worker.
    jobs->hook = [&](const JobRun& run) {
        if (run.channel == 2) throw std::bad_alloc();
    };
    run_block_job();
    EXPECT_EQ(error_slot().stopped.load(), 1);
    EXPECT_EQ(error_slot().fatal.load(), 1);
    EXPECT_EQ(message(), "ProcessingChain Thread: out of memory");
    EXPECT_EQ(jobs->runs(ChainProbe(*chain).slots().declipper.get(), 3), 1)
        << "the other workers ran";
    // TearDown destroys the chain with worker 2 ended.
}

// A worker's channel that its chain thread runs itself (the worker waits
// for the processor place the chain thread holds, so it has not begun)
// faults: the chain thread loses what the worker would have lost, that
// channel of the job and of the block's later jobs, and goes on with the
// block; the fault is the worker's, reported and counted on its ring. It
// once reached the chain thread's own guard, which dropped the whole block.
TEST(WorkerCrashOnPoster, AFaultInAChannelTheChainThreadRunsLosesWhatAWorkersFaultLoses) {
    struct Loss {
        std::array<int, kThreadPlaces> runs{};  // per channel, after each block
        std::vector<std::array<int, kThreadPlaces>> by_block;
        int32_t crash_count = 0;
        int32_t soft_errors = 0;
        bool poster_ran = false;
    };
    // Three blocks of two jobs each; channel 3 of block 2's first job faults.
    auto run = [](bool on_poster) {
        error_slot_start();
        error_slot().count = 0;
        ChainSettings settings;
        AffinityTable table = default_affinity_table();
        // On the poster: a budget of one place, which this thread holds, so
        // every worker waits for it. On the workers: no budget.
        auto budget = on_poster ? std::make_shared<RunBudget>(1) : nullptr;
        std::atomic<int64_t> key{0};
        RunBudgetSeat seat(budget, &key);
        Loss loss;
        {
            JobRecorder jobs;
            std::atomic<int> block{0};
            std::atomic<int> job{0};
            jobs.hook = [&](const JobRun& r) {
                if (r.channel == 3 && block.load() == 2 && job.load() == 0) read_null();
            };
            ProcessingChain chain(test_fft_specs(), &table, &settings, kLiveChainLayout, budget,
                                  jobs.watch());
            ChainProbe(chain).threads_per_chain().store(kThreadPlaces);
            ChainProbe(chain).poster_seat()[0] = &seat;  // the seat its blocks come with
            if (on_poster)
                while (budget->waiters() != kThreadPlaces - 1) std::this_thread::yield();
            const int64_t before = ChainProbe(chain).channels_run_by_poster().load();
            for (int b = 1; b <= 3; ++b) {
                block = b;
                chain.prepare_chain(0, 0, nullptr, kThreadPlaces, nullptr);
                for (int j = 0; j < 2; ++j) {
                    job = j;
                    chain.post_job(0, kJobDeclip, kThreadPlaces);
                    chain.wait_job(0, kThreadPlaces);
                }
                std::array<int, kThreadPlaces> runs{};
                for (int ch = 1; ch < kThreadPlaces; ++ch)
                    runs[static_cast<std::size_t>(ch)] =
                        jobs.runs(ChainProbe(chain).slots().declipper.get(), ch);
                loss.by_block.push_back(runs);
            }
            loss.poster_ran = ChainProbe(chain).channels_run_by_poster().load() > before;
            loss.crash_count = ChainProbe(chain).crash_count()[0][3];
            loss.soft_errors = error_slot().count.load();
        }
        error_slot_start();
        error_slot().count = 0;
        return loss;
    };
    const Loss worker = run(false);
    const Loss poster = run(true);
    EXPECT_FALSE(worker.poster_ran);
    EXPECT_TRUE(poster.poster_ran);
    ASSERT_EQ(worker.by_block.size(), 3u);
    // Block 1 whole; block 2 without channel 3 of either job; block 3 whole.
    const std::array<int, kThreadPlaces> want[] = {
        {0, 2, 2, 2, 2, 2, 2, 2}, {0, 4, 4, 2, 4, 4, 4, 4}, {0, 6, 6, 4, 6, 6, 6, 6}};
    for (std::size_t b = 0; b < 3; ++b) {
        SCOPED_TRACE(b + 1);
        EXPECT_EQ(worker.by_block[b], want[b]);
        EXPECT_EQ(poster.by_block[b], want[b]);
    }
    EXPECT_EQ(worker.crash_count, 1);
    EXPECT_EQ(poster.crash_count, 1);
    EXPECT_EQ(worker.soft_errors, 1);
    EXPECT_EQ(poster.soft_errors, 1);
}

// -------------------------------------------------------- chain-thread faults

BlockConfig small_geometry() {
    BlockConfig g;  // 44.1 kHz in and out, order 12
    g.latency_index = 12;
    g.block_length = 4096;
    g.overlap = 2048;
    g.block_base = 4096;
    g.overlap_base = 2048;
    g.block_proc = 4096;
    g.overlap_proc = 2048;
    g.input_rate = g.internal_rate = g.base_rate = g.processing_rate = 44100.0f;
    g.decimation_factor = 1;
    g.internal_factor = 1;
    return g;
}

float tone(int32_t t, int k) {
    const double x = static_cast<double>(t) / 44100.0;
    return static_cast<float>((k == 0 ? 8000.0 : 6000.0) *
                              std::sin(6.283185307179586 * (k == 0 ? 440.0 : 1250.0) * x));
}

std::atomic<int> g_blocks{0};
std::atomic<int> g_crash_block{-1};
std::atomic<int> g_crash_point{1};
std::atomic<int> g_chains{1};
std::atomic<bool> g_fired{false};
std::array<std::atomic<int>, 8> g_chain_blocks{};
// Counts blocks at point 1 (one per block) and faults at the chosen point of
// the chosen block. Blocks go to the chains in turn and each chain runs its
// own in order, so block b is block b / n of chain b mod n: counted per
// chain, the crashed block is the same however the chains' work overlaps.
void crash_on_block(BlockChain*, int c, int point) {
    if (c < 0 || c >= 8) return;
    const int in_chain = point == 1 ? g_chain_blocks[c].fetch_add(1) : g_chain_blocks[c].load();
    if (point == 1) g_blocks.fetch_add(1);
    const int n = std::max(1, g_chains.load());
    const int b = g_crash_block.load();
    if (point == g_crash_point.load() && c == b % n && in_chain == b / n && !g_fired.exchange(true))
        read_null();
}

class ChainCrash : public ::testing::Test {
protected:
    void SetUp() override {
        init_fft_specs();
        error_slot_start();
        error_slot().count = 0;
        g_blocks = 0;
    }
    void TearDown() override {
        error_slot_start();
        error_slot().count = 0;
        release_fft_specs();
    }
};

// Drives the live framework as the per-sample entry does for `frames`
// frames (ring 3, left and right interleaved), with the chain thread of the
// `crash_block`-th block faulting at `point` (0: before it took its input,
// 1: after the chain was prepared).
std::vector<float> run(int32_t chains, int32_t frames, int crash_block, int point = 1) {
    g_crash_block = crash_block;
    g_crash_point = point;
    g_chains = chains;
    for (auto& n : g_chain_blocks) n = 0;
    g_fired = false;
    ChainSettings settings;
    const AffinityTable table = default_affinity_table();
    ProcessingChain chain(test_fft_specs(), &table, &settings);
    auto fw = std::make_unique<Framework>(FrameworkShape{7, 16384, 1024, true}, test_fft_specs(),
                                          ThreadFaults{.in_chain_block = &crash_on_block});
    fw->attach({&chain, nullptr, &settings, nullptr});
    FrameworkSettings feed;
    feed.chain_count = chains;
    feed.geometry = small_geometry();
    fw->configure(feed);
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 0.0f);
    for (int32_t t = 0; t < frames; ++t) {
        std::array<float, kFrameworkChannels> frame{};
        std::array<float, 2> pair{};
        frame[0] = tone(t, 0);
        frame[1] = tone(t, 1);
        fw->exchange_frame(frame.data(), pair.data());
        out[2 * static_cast<std::size_t>(t)] = pair[0];
        out[2 * static_cast<std::size_t>(t) + 1] = pair[1];
    }
    fw.reset();
    return out;
}

// Largest |out(t) - in(t - delay)| over [from, to).
double residual(const std::vector<float>& out, int32_t delay, int32_t from, int32_t to) {
    double worst = 0.0;
    for (int32_t t = std::max(from, delay); t < to; ++t)
        for (int k = 0; k < 2; ++k)
            worst = std::max(
                worst, std::fabs(static_cast<double>(out[2 * static_cast<std::size_t>(t) + k]) -
                                 tone(t - delay, k)));
    return worst;
}

// Runs one crash case: the blocks well before and well after the crashed
// one are exact, the crashed one is lost, and the report is made.
void expect_only_the_crashed_block_lost(int32_t chains, int point) {
    const int32_t H = 2048;
    const int32_t O = 2048;
    {
        SCOPED_TRACE(::testing::Message() << chains << " chains, point " << point);
        error_slot_start();
        error_slot().count = 0;
        g_blocks = 0;
        const int32_t delay = chains * H + O - 1;
        const int crash_block = 5;
        const int32_t frames = delay + 14 * H;
        const std::vector<float> out = run(chains, frames, crash_block, point);
        // Block b's hop reaches the output at frame delay + (b - 1) x H or so:
        // the blocks well before and well after the crashed one are exact.
        const int32_t crash_at = delay + (crash_block - 2) * H;
        EXPECT_LT(residual(out, delay, delay + H, crash_at - H), 0.02);
        EXPECT_LT(residual(out, delay, crash_at + 4 * H, frames), 0.02) << "later blocks come out";
        EXPECT_GT(residual(out, delay, crash_at - H, crash_at + 4 * H), 100.0)
            << "the crashed block is lost";
        const std::string text = message();
        EXPECT_EQ(text.rfind("ProcessingChain Thread (Exception 0xc0000005 at address 0x", 0), 0u)
            << text;
        EXPECT_NE(text.find(", read/write=0, r/w location=0x0). Offset-info: 0x"),
                  std::string::npos)
            << text;
        EXPECT_EQ(error_slot().count.load(), 1);
        EXPECT_EQ(error_slot().fatal.load(), 0);
    }
}

TEST_F(ChainCrash, TheRunGoesOnAfterAChainThreadFaultsAndOnlyTheCrashedBlockIsLost) {
    // A fault before the input was taken (point 0) must not leave the feed
    // side waiting for it.
    expect_only_the_crashed_block_lost(1, 1);
    expect_only_the_crashed_block_lost(1, 0);
}

// With several chains the feed may hand the crashing chain its next block
// before the fault happens: that block must still be processed in turn.
TEST_F(ChainCrash, SeveralChainsGoOnAfterAChainThreadFaults) {
    expect_only_the_crashed_block_lost(3, 1);
    expect_only_the_crashed_block_lost(3, 0);
}

TEST_F(ChainCrash, StopRightAfterAChainThreadFaultDoesNotHang) {
    // The last block handed over faults; teardown follows at once.
    for (int32_t chains : {1, 2})
        for (int point : {0, 1}) {
            g_blocks = 0;
            run(chains, 2048 * 4 + 10, 3, point);
        }
    EXPECT_GE(error_slot().count.load(), 1);
}

}  // namespace
}  // namespace vantrel
