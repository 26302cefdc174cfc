#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <array>
#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "settings/engine_settings.h"
#include "tests/support/fft_tables.h"
#include "engine/stream_format.h"
#include "chain/processing_chain.h"
#include "platform/clock.h"
#include "platform/run_budget.h"
#include "platform/thread.h"
#include "tests/chain/job_recorder.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

class WorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        jobs_ = std::make_unique<JobRecorder>();
        chain = std::make_unique<ProcessingChain>(test_fft_specs(), &table, &settings,
                                                  kLiveChainLayout, nullptr, jobs_->watch());
        ChainProbe(*chain).threads_per_chain().store(kThreadPlaces);
    }
    // Runs one job the way a module posts it; the poster's own channel 0 is
    // not run here.
    void run_job(int32_t code, int32_t channels) {
        chain->post_job(0, code, channels);
        chain->wait_job(0, channels);
    }

    ChainSettings settings;
    AffinityTable table = default_affinity_table();
    std::unique_ptr<JobRecorder> jobs_;
    std::unique_ptr<ProcessingChain> chain;
    JobRecorder& jobs() { return *jobs_; }
    void TearDown() override { chain.reset(); }
};

TEST_F(WorkerTest, EachJobCodeRunsItsModulesOperationOnWorkersOneToSeven) {
    const ModuleSlots& s = ChainProbe(*chain).slots();
    struct Case {
        int32_t code;
        const void* module;
        JobKind kind;
    };
    const Case cases[] = {
        {10, s.declipper.get(), JobKind::ChannelJob},
        {50, s.dequantizer.get(), JobKind::ChannelJob},
        {21, s.nd.get(), JobKind::SplitChannel},
        {22, s.nd.get(), JobKind::ProcessChannel},
        {24, s.nd.get(), JobKind::FinishChannel},
        {31, s.mb3.get(), JobKind::SplitChannel},
        {32, s.mb3.get(), JobKind::ProcessChannel},
        {34, s.mb3.get(), JobKind::FinishChannel},
        {61, s.hiyf1.get(), JobKind::SplitChannel},
        {62, s.hiyf1.get(), JobKind::ProcessChannel},
        {64, s.hiyf1.get(), JobKind::FinishChannel},
        {40, s.clip[0].get(), JobKind::ChannelJob},
        {70, s.hiyf.get(), JobKind::ProcessChannel},
        {71, s.dl_hole_filler[0].get(), JobKind::ProcessChannel},
        {80, s.true_bass.get(), JobKind::ChannelJob},
    };
    for (const Case& c : cases) {
        int32_t before[8];
        for (int ch = 0; ch < 8; ++ch) before[ch] = jobs().runs(c.module, ch);
        run_job(c.code, 8);
        EXPECT_EQ(jobs().runs(c.module, 0), before[0])
            << "code " << c.code << ": channel 0 is the poster's";
        for (int ch = 1; ch < 8; ++ch) {
            EXPECT_EQ(jobs().runs(c.module, ch), before[ch] + 1)
                << "code " << c.code << " channel " << ch;
            EXPECT_EQ(jobs().last_kind(c.module, ch), c.kind)
                << "code " << c.code << " channel " << ch;
        }
    }
    // The second stage's job takes no channel: each worker runs it once.
    run_job(41, 8);
    EXPECT_EQ(jobs().runs(s.clip[0].get(), 0), 7);
    EXPECT_EQ(jobs().last_kind(s.clip[0].get(), 0), JobKind::SecondStage);
}

TEST_F(WorkerTest, WorkerIRunsChannelIOnItsOwnThreadEveryTime) {
    std::array<std::atomic<pthread_t>, 8> ran_on{};
    jobs().hook = [&](const JobRun& run) {
        const int32_t ch = run.channel;
        ran_on[static_cast<std::size_t>(ch)].store(pthread_self());
    };
    run_job(kJobDeclip, 8);
    std::array<pthread_t, 8> first{};
    std::set<pthread_t> threads;
    for (int ch = 1; ch < 8; ++ch) {
        first[ch] = ran_on[ch].load();
        EXPECT_FALSE(pthread_equal(first[ch], pthread_self())) << "channel " << ch;
        threads.insert(first[ch]);
    }
    EXPECT_EQ(threads.size(), 7u);
    run_job(kJobDeclip, 8);
    for (int ch = 1; ch < 8; ++ch)
        EXPECT_TRUE(pthread_equal(ran_on[ch].load(), first[ch])) << "channel " << ch;
    // The workers named their chain's thread.
    EXPECT_STREQ(ChainProbe(*chain).thread_names()[0].load(), "ProcessingChain Thread");
}

// A worker whose thread cannot be started (the system has no room for
// another thread) does not hold its poster up: the chain runs without it,
// the poster running the worker's channel of each job itself, once, and the
// chain's next block starts the worker. Before, its jobs were posted to a
// thread that did not exist and waited for without end.
TEST(WorkerStart, AWorkerThatCannotStartHasItsChannelRunByThePosterUntilItStarts) {
    ChainSettings settings;
    AffinityTable table = default_affinity_table();
    JobRecorder jobs;
    std::array<std::atomic<pthread_t>, 8> ran_on{};
    jobs.hook = [&](const JobRun& run) {
        ran_on[static_cast<std::size_t>(run.channel)].store(pthread_self());
    };
    constexpr int kMissing = 3;
    t_thread_starts_before_failure = kMissing - 1;  // workers 1 and 2 start, 3 does not
    auto chain = std::make_unique<ProcessingChain>(test_fft_specs(), &table, &settings,
                                                   kLiveChainLayout, nullptr, jobs.watch());
    const long left = t_thread_starts_before_failure;
    t_thread_starts_before_failure = -1;
    ASSERT_EQ(left, -1) << "the planted failure was not met";
    ChainProbe(*chain).threads_per_chain().store(kThreadPlaces);
    const void* declipper = ChainProbe(*chain).slots().declipper.get();
    for (int block = 0; block < 2; ++block) {
        SCOPED_TRACE(block == 0 ? "the block the worker could not start for" : "the next block");
        if (block == 1) chain->prepare_chain(0, 0, nullptr, kThreadPlaces, nullptr);
        for (int job = 0; job < 3; ++job) {
            chain->post_job(0, kJobDeclip, 8);
            chain->wait_job(0, 8);
        }
        for (int ch = 1; ch < 8; ++ch) {
            EXPECT_EQ(jobs.runs(declipper, ch), 3 * (block + 1)) << "channel " << ch;
            const bool on_poster = pthread_equal(ran_on[ch].load(), pthread_self()) != 0;
            EXPECT_EQ(on_poster, block == 0 && ch == kMissing) << "channel " << ch;
        }
    }
    chain.reset();  // the teardown waits for no thread that never was
}

// A chain handed a budget of processor places starts its workers in that
// budget. While they wait for a place the poster holds, the
// poster runs every channel they have not begun, each once, and nothing
// runs twice when the workers get a place and wake; once nobody waits for a
// place (a poster outside the budget), the workers run their channels.
TEST(WorkerBudget, APosterWhosePlaceIsWantedRunsTheChannelsItsWorkersHaveNotBegun) {
    ChainSettings settings;
    AffinityTable table = default_affinity_table();
    auto budget = std::make_shared<RunBudget>(1);
    std::atomic<int64_t> key{0};
    std::unique_ptr<ProcessingChain> chain;
    auto jobs = std::make_unique<JobRecorder>();
    std::array<std::atomic<pthread_t>, kThreadPlaces> ran_on{};
    const void* declipper = nullptr;
    {
        RunBudgetSeat seat(budget, &key);
        jobs->hook = [&](const JobRun& run) {
            ran_on[static_cast<std::size_t>(run.channel)].store(pthread_self());
        };
        chain = std::make_unique<ProcessingChain>(test_fft_specs(), &table, &settings,
                                                  kLiveChainLayout, budget, jobs->watch());
        ChainProbe(*chain).threads_per_chain().store(kThreadPlaces);
        declipper = ChainProbe(*chain).slots().declipper.get();
        // The seven workers each wait for the place this thread holds, the
        // seat its blocks come with.
        ChainProbe(*chain).poster_seat()[0] = &seat;
        while (budget->waiters() != kThreadPlaces - 1) std::this_thread::yield();
        chain->post_job(0, kJobDeclip, kThreadPlaces);
        chain->wait_job(0, kThreadPlaces);
        for (int ch = 1; ch < kThreadPlaces; ++ch) {
            EXPECT_TRUE(pthread_equal(ran_on[ch].load(), pthread_self())) << "channel " << ch;
            EXPECT_EQ(jobs->runs(declipper, ch), 1) << "channel " << ch;
        }
        ChainProbe(*chain).poster_seat()[0] = nullptr;
    }  // the place is free: the workers take it in turn, find their jobs taken and sleep
    while (budget->waiters() != 0 || budget->held() != 0) std::this_thread::yield();
    chain->post_job(0, kJobDeclip, kThreadPlaces);
    chain->wait_job(0, kThreadPlaces);
    std::set<pthread_t> threads;
    for (int ch = 1; ch < kThreadPlaces; ++ch) {
        EXPECT_FALSE(pthread_equal(ran_on[ch].load(), pthread_self())) << "channel " << ch;
        threads.insert(ran_on[ch].load());
        EXPECT_EQ(jobs->runs(declipper, ch), 2) << "channel " << ch;
    }
    EXPECT_EQ(threads.size(), static_cast<std::size_t>(kThreadPlaces - 1));
    chain.reset();
    EXPECT_EQ(budget->held(), 0);
}

TEST_F(WorkerTest, UnknownCodesSignalDoneWithoutRunningAnything) {
    const int32_t codes[] = {0, 11, 20, 42, 99, -1, 1000};
    // Each job returns: every worker signalled done.
    for (int32_t code : codes) run_job(code, 8);
    const ModuleSlots& s = ChainProbe(*chain).slots();
    const void* modules[] = {
        s.declipper.get(), s.dequantizer.get(), s.nd.get(),   s.mb3.get(),
        s.hiyf1.get(),     s.clip[0].get(),     s.hiyf.get(), s.dl_hole_filler[0].get()};
    for (const void* m : modules)
        for (int ch = 0; ch < 8; ++ch) EXPECT_EQ(jobs().runs(m, ch), 0);
}

TEST_F(WorkerTest, JobsWakeOnlyTheWorkersOfTheirChannels) {
    struct Case {
        int32_t threads;
        int32_t channels;
        int32_t workers;  // woken: 1 .. workers
    };
    const Case cases[] = {
        {1, 8, 0},  // one thread per chain: the chain thread does everything
        {8, 1, 0}, {8, 3, 2}, {2, 8, 1}, {8, 8, 7},
    };
    for (const Case& c : cases) {
        ChainProbe(*chain).threads_per_chain().store(c.threads);
        int32_t before[8];
        for (int ch = 0; ch < 8; ++ch)
            before[ch] = jobs().runs(ChainProbe(*chain).slots().declipper.get(), ch);
        run_job(kJobDeclip, c.channels);
        for (int ch = 1; ch < 8; ++ch) {
            EXPECT_EQ(jobs().runs(ChainProbe(*chain).slots().declipper.get(), ch) - before[ch],
                      ch <= c.workers ? 1 : 0)
                << c.threads << " threads, " << c.channels << " channels, channel " << ch;
            EXPECT_FALSE(ChainProbe(*chain).workers()[0][ch].wake.is_set());
        }
    }
}

TEST_F(WorkerTest, WorkersTakeThePostersPriority) {
    std::array<std::atomic<int32_t>, 8> seen{};
    jobs().hook = [&](const JobRun& run) {
        const int32_t ch = run.channel;
        seen[static_cast<std::size_t>(ch)].store(static_cast<int32_t>(current_thread_priority()));
    };
    // A poster of its own, so that the test thread keeps its priority.
    std::thread poster([&] {
        set_current_thread_priority(ThreadPriority::BelowNormal);
        run_job(kJobDeclip, 4);
    });
    poster.join();
    for (int ch = 1; ch < 4; ++ch)
        EXPECT_EQ(seen[ch].load(), static_cast<int32_t>(ThreadPriority::BelowNormal));
}

TEST_F(WorkerTest, PosterDoesNotWaitForAWorkerMarkedToBeSkipped) {
    std::atomic<bool> release{false};
    std::atomic<bool> entered{false};
    std::atomic<int> finished{0};
    jobs().hook = [&](const JobRun& run) {
        const int32_t ch = run.channel;
        if (ch == 3) {
            entered.store(true);
            while (!release.load()) sleep_ms(1);
        }
        finished.fetch_add(1);
    };
    ChainProbe(*chain).workers()[0][3].skip_wait.store(1);  // as after a crash of worker 3
    run_job(kJobDeclip, 8);                                 // returns while worker 3 is still busy
    EXPECT_EQ(jobs().runs(ChainProbe(*chain).slots().declipper.get(), 3), 0);
    // Worker 3 must have taken its job before the teardown asks it to stop,
    // or it would rightly leave without running it.
    while (!entered.load()) sleep_ms(1);
    release.store(true);
    chain.reset();  // teardown joins worker 3 as well
    EXPECT_EQ(finished.load(), 7);
}

TEST_F(WorkerTest, ChainsPostToTheirOwnWorkersAtTheSameTime) {
    // Two chain threads, each posting its own chain's jobs back to back.
    StreamFormat format;
    std::thread other([&] { chain->prepare_chain(2, 1, &format, kThreadPlaces, nullptr); });
    other.join();
    constexpr int kJobs = 200;
    auto poster = [&](int c) {
        for (int j = 0; j < kJobs; ++j) {
            const int32_t code = j % 2 == 0 ? kJobDelossFill : kJobClipChannel;
            chain->post_job(c, code, 8);
            chain->wait_job(c, 8);
        }
    };
    std::thread first(poster, 0);
    std::thread second(poster, 2);
    first.join();
    second.join();
    for (int c : {0, 2})
        for (int ch = 1; ch < 8; ++ch) {
            EXPECT_EQ(jobs().runs(ChainProbe(*chain).slots().dl_hole_filler[c].get(), ch),
                      kJobs / 2)
                << "chain " << c << " channel " << ch;
            EXPECT_EQ(jobs().runs(ChainProbe(*chain).slots().clip[c].get(), ch), kJobs / 2)
                << "chain " << c << " channel " << ch;
        }
}

// Blocks of different lengths, each begun as the chain begins one: a long
// block, a block after a shorter one and a one-worker block must each run
// every job once, and each side must see what the other wrote before the
// hand-off (the poster's token in the job, the job's answer after the
// wait).
TEST_F(WorkerTest, EveryJobOfBlocksOfAnyLengthRunsOnceAndHandsItsWritesOver) {
    struct Case {
        int32_t posts;
        int32_t channels;
    };
    const Case blocks[] = {
        {11, 8}, {11, 8}, {1, 8}, {73, 8}, {3, 8}, {11, 2}, {11, 8},
    };
    StreamFormat format;
    int32_t token = 0;                // written by the poster before each post
    std::array<int32_t, 8> answer{};  // written by worker ch in its job
    jobs().hook = [&](const JobRun& run) { answer[static_cast<std::size_t>(run.channel)] = token; };
    const void* module = ChainProbe(*chain).slots().dl_hole_filler[0].get();
    std::array<int, 8> expected{};
    int slot = 0;
    for (const Case& b : blocks) {
        chain->prepare_chain(0, slot, &format, kThreadPlaces, nullptr);
        slot = (slot + 1) % kPipelineSlots;
        for (int32_t j = 0; j < b.posts; ++j) {
            ++token;
            chain->post_job(0, kJobDelossFill, b.channels);
            chain->wait_job(0, b.channels);
            for (int ch = 1; ch < b.channels; ++ch) {
                ++expected[static_cast<std::size_t>(ch)];
                EXPECT_EQ(answer[static_cast<std::size_t>(ch)], token)
                    << b.posts << " posts, job " << j << ", channel " << ch;
            }
        }
    }
    for (int ch = 1; ch < 8; ++ch)
        EXPECT_EQ(jobs().runs(module, ch), expected[static_cast<std::size_t>(ch)])
            << "channel " << ch;
}

// The processors a thread may run on, as a set.
cpu_set_t thread_cpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    pthread_getaffinity_np(pthread_self(), sizeof(set), &set);
    return set;
}

TEST(WorkerAffinity, RestrictingPairsReachTheWorkerThreads) {
    cpu_set_t all;
    CPU_ZERO(&all);
    sched_getaffinity(0, sizeof(all), &all);
    // Two processors this process may use that a 32-bit mask can name.
    std::vector<int> usable;
    for (int cpu = 0; cpu < 32; ++cpu)
        if (CPU_ISSET(cpu, &all)) usable.push_back(cpu);
    ASSERT_GE(usable.size(), 2u) << "the test needs two processors";
    const int a = usable[0];
    const int b = usable[1];
    ChainSettings settings;
    AffinityTable table = default_affinity_table();
    table[1] =
        AffinityPair{1023, static_cast<int32_t>(1u << b)};  // worker 1: the mask, processor b
    table[2] = AffinityPair{a, -1};                         // worker 2: processor a
    std::array<cpu_set_t, 8> seen{};
    JobRecorder jobs;
    jobs.hook = [&](const JobRun& run) {
        seen[static_cast<std::size_t>(run.channel)] = thread_cpus();
    };
    ProcessingChain chain(test_fft_specs(), &table, &settings, kLiveChainLayout, nullptr,
                          jobs.watch());
    ChainProbe(chain).threads_per_chain().store(4);
    chain.post_job(0, kJobDeclip, 4);
    chain.wait_job(0, 4);
    EXPECT_EQ(CPU_COUNT(&seen[1]), 1);
    EXPECT_TRUE(CPU_ISSET(b, &seen[1]));
    EXPECT_EQ(CPU_COUNT(&seen[2]), 1);
    EXPECT_TRUE(CPU_ISSET(a, &seen[2]));
    EXPECT_TRUE(CPU_EQUAL(&seen[3], &all));  // 1022: no restriction
}

TEST(WorkerStop, IdleWorkersStopWithoutRunningAJob) {
    ChainSettings settings;
    const AffinityTable table = default_affinity_table();
    std::atomic<int> ran{0};
    {
        ProcessingChain chain(test_fft_specs(), &table, &settings, kLiveChainLayout, nullptr,
                              [&](const JobRun&) { ran.fetch_add(1); });
        for (int w = 1; w < kThreadPlaces; ++w)
            ChainProbe(chain).workers()[0][w].job_code.store(kJobDeclip);
    }  // the teardown's wake finds the stop flag set
    EXPECT_EQ(ran.load(), 0);
}

TEST(WorkerStop, BusyWorkersFinishTheirJobBeforeTheModulesGo) {
    ChainSettings settings;
    const AffinityTable table = default_affinity_table();
    std::atomic<int> finished{0};
    {
        std::atomic<int> started{0};
        // Handed to the chain itself: it lives until the chain's teardown
        // has waited for the busy workers.
        ProcessingChain chain(test_fft_specs(), &table, &settings, kLiveChainLayout, nullptr,
                              [&](const JobRun&) {
                                  started.fetch_add(1);
                                  sleep_ms(30);
                                  finished.fetch_add(1);
                              });
        ChainProbe(chain).threads_per_chain().store(kThreadPlaces);
        chain.post_job(0, kJobDeclip, 8);
        while (started.load() < 7) sleep_ms(1);
    }  // no wait_job: the teardown itself waits for the busy workers
    EXPECT_EQ(finished.load(), 7);
}

}  // namespace
}  // namespace vantrel
