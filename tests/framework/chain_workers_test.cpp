#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "engine/engine_settings.h"
#include "engine/stream_format.h"
#include "framework/processing_chain.h"
#include "platform/clock.h"

namespace vantrel {
namespace {

using chain_standin::JobKind;
using chain_standin::StandinModule;

// The chain is given pointers to the settings and the table, so it is declared after them and
// destroyed first. It lives longer than a test body's locals, so a hook that captures locals by
// reference must not run once the body has ended.
class WorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        chain = std::make_unique<ProcessingChain>(&table, 0, 0, &settings);
        chain->threads_per_chain.store(kThreadPlaces);
    }
    // Runs one job the way a module posts it; the poster's own channel 0 is
    // not run here.
    void run_job(int32_t code, int32_t channels) {
        // Both calls take the same channel count, so the wait covers the workers that the post
        // woke.
        chain->post_job(0, code, channels);
        chain->wait_job(0, channels);
    }

    ChainSettings settings;
    AffinityTable table = default_affinity_table();
    std::unique_ptr<ProcessingChain> chain;
};

TEST_F(WorkerTest, EachJobCodeRunsItsModulesOperationOnWorkersOneToSeven) {
    const ModuleSlots& s = chain->slots;
    struct Case {
        int32_t code;
        const StandinModule* module;
        JobKind kind;
    };
    const Case cases[] = {
        {10, s.declipper, JobKind::ChannelJob},      {50, s.dequantizer, JobKind::ChannelJob},
        {21, s.nd, JobKind::SplitChannel},           {22, s.nd, JobKind::ProcessChannel},
        {31, s.mb3, JobKind::SplitChannel},          {32, s.mb3, JobKind::ProcessChannel},
        {61, s.hiyf1, JobKind::SplitChannel},        {62, s.hiyf1, JobKind::ProcessChannel},
        {40, s.clip[0], JobKind::ChannelJob},        {70, s.hiyf, JobKind::ProcessChannel},
        {71, s.dl_hole_filler[0], JobKind::ProcessChannel},
    };
    for (const Case& c : cases) {
        // Counts are compared as differences because a module can serve two codes: nd goes from 0
        // to 1 run per channel with code 21 and from 1 to 2 with code 22. Only last_kind tells
        // these two jobs apart.
        int32_t before[8];
        for (int ch = 0; ch < 8; ++ch) before[ch] = c.module->runs(ch);
        run_job(c.code, 8);
        EXPECT_EQ(c.module->runs(0), before[0]) << "code " << c.code << ": channel 0 is the poster's";
        for (int ch = 1; ch < 8; ++ch) {
            EXPECT_EQ(c.module->runs(ch), before[ch] + 1) << "code " << c.code << " channel " << ch;
            EXPECT_EQ(c.module->last_kind(ch), c.kind) << "code " << c.code << " channel " << ch;
        }
    }
    // The second stage's job takes no channel: each worker runs it once.
    run_job(41, 8);
    // Code 40 left channel 0 of this module at 0 runs, so the 7 comes from workers 1 to 7 each
    // running the second stage once, counted under channel 0.
    EXPECT_EQ(s.clip[0]->runs(0), 7);
    EXPECT_EQ(s.clip[0]->last_kind(0), JobKind::SecondStage);
}

TEST_F(WorkerTest, WorkerIRunsChannelIOnItsOwnThreadEveryTime) {
    std::array<std::atomic<pthread_t>, 8> ran_on{};
    chain->slots.declipper->on_job = [&](int32_t ch) { ran_on[static_cast<std::size_t>(ch)].store(pthread_self()); };
    run_job(kJobDeclip, 8);
    std::array<pthread_t, 8> first{};
    std::set<pthread_t> threads;
    for (int ch = 1; ch < 8; ++ch) {
        first[ch] = ran_on[ch].load();
        EXPECT_FALSE(pthread_equal(first[ch], pthread_self())) << "channel " << ch;
        threads.insert(first[ch]);
    }
    // Seven distinct threads, so no worker took over another's channel; the second job then shows
    // that the assignment stays the same.
    EXPECT_EQ(threads.size(), 7u);
    run_job(kJobDeclip, 8);
    for (int ch = 1; ch < 8; ++ch) EXPECT_TRUE(pthread_equal(ran_on[ch].load(), first[ch])) << "channel " << ch;
    // The workers named their chain's thread.
    EXPECT_STREQ(chain->thread_names[0].load(), "ProcessingChain Thread");
}

TEST_F(WorkerTest, UnknownCodesSignalDoneWithoutRunningAnything) {
    // Several of these sit right beside valid codes: 11 after 10, 20 before 21, 42 after 41.
    const int32_t codes[] = {0, 11, 20, 42, 99, -1, 1000};
    // Each job returns: every worker signalled done.
    for (int32_t code : codes) run_job(code, 8);
    const ModuleSlots& s = chain->slots;
    const StandinModule* modules[] = {s.declipper, s.dequantizer, s.nd, s.mb3, s.hiyf1, s.clip[0], s.hiyf,
                                      s.dl_hole_filler[0]};
    for (const StandinModule* m : modules)
        for (int ch = 0; ch < 8; ++ch) EXPECT_EQ(m->runs(ch), 0);
}

TEST_F(WorkerTest, JobsWakeOnlyTheWorkersOfTheirChannels) {
    struct Case {
        int32_t threads;
        int32_t channels;
        int32_t workers;  // woken: 1 .. workers
    };
    // The number woken is the smaller of threads and channels, less one for the poster: 8 threads
    // with 3 channels wake 2, and 2 threads with 8 channels wake 1.
    const Case cases[] = {
        {1, 8, 0},  // one thread per chain: the chain thread does everything
        {8, 1, 0},
        {8, 3, 2},
        {2, 8, 1},
        {8, 8, 7},
    };
    for (const Case& c : cases) {
        chain->threads_per_chain.store(c.threads);
        int32_t before[8];
        for (int ch = 0; ch < 8; ++ch) before[ch] = chain->slots.declipper->runs(ch);
        run_job(kJobDeclip, c.channels);
        for (int ch = 1; ch < 8; ++ch) {
            EXPECT_EQ(chain->slots.declipper->runs(ch) - before[ch], ch <= c.workers ? 1 : 0)
                << c.threads << " threads, " << c.channels << " channels, channel " << ch;
            // No wake may be left pending after the job, whether or not this worker was among
            // those woken.
            EXPECT_FALSE(chain->workers[0][ch].wake.is_set());
        }
    }
}

TEST_F(WorkerTest, WorkersTakeThePostersPriority) {
    std::array<std::atomic<int32_t>, 8> seen{};
    chain->slots.declipper->on_job = [&](int32_t ch) {
        seen[static_cast<std::size_t>(ch)].store(static_cast<int32_t>(current_thread_priority()));
    };
    // A poster of its own, so that the test thread keeps its priority.
    std::thread poster([&] {
        set_current_thread_priority(ThreadPriority::BelowNormal);
        run_job(kJobDeclip, 4);
    });
    poster.join();
    // Four channels wake workers 1 to 3, so the other entries of seen stay unwritten.
    for (int ch = 1; ch < 4; ++ch) EXPECT_EQ(seen[ch].load(), static_cast<int32_t>(ThreadPriority::BelowNormal));
}

TEST_F(WorkerTest, PosterDoesNotWaitForAWorkerMarkedToBeSkipped) {
    std::atomic<bool> release{false};
    std::atomic<bool> entered{false};
    std::atomic<int> finished{0};
    // Worker 3 is held here until release is set, which happens only after run_job has returned. A
    // poster that waited for it would therefore hang the test.
    chain->slots.declipper->on_job = [&](int32_t ch) {
        if (ch == 3) {
            entered.store(true);
            while (!release.load()) sleep_ms(1);
        }
        finished.fetch_add(1);
    };
    chain->workers[0][3].skip_wait.store(1);  // as after a crash of worker 3
    run_job(kJobDeclip, 8);                    // returns while worker 3 is still busy
    // Expected to be 0 whether worker 3 has yet to start or is already held in the hook, so this
    // relies on a run being counted after the hook returns.
    EXPECT_EQ(chain->slots.declipper->runs(3), 0);
    // Worker 3 must have taken its job before the teardown asks it to stop,
    // or it would rightly leave without running it.
    while (!entered.load()) sleep_ms(1);
    // Release comes before the reset, since the join would otherwise wait forever on the held
    // worker. The reset is done inside the body because worker 3 still uses the captured locals,
    // which are gone by the time the fixture would destroy the chain.
    release.store(true);
    chain.reset();  // teardown joins worker 3 as well
    EXPECT_EQ(finished.load(), 7);
}

TEST_F(WorkerTest, ChainsPostToTheirOwnWorkersAtTheSameTime) {
    // Two chain threads, each posting its own chain's jobs back to back.
    StreamFormat format;
    std::thread other([&] { chain->prepare_chain(2, 1, &format, kThreadPlaces); });
    // Joined first, so that chain 2 is set up before anything is posted to it.
    other.join();
    constexpr int kJobs = 200;
    auto poster = [&](int c) {
        for (int j = 0; j < kJobs; ++j) {
            // Even jobs go to the hole filler and odd ones to the clipper, so 200 jobs give each
            // module 100 runs per worker channel. A job that reached the other chain's workers
            // would upset these counts.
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
            EXPECT_EQ(chain->slots.dl_hole_filler[c]->runs(ch), kJobs / 2) << "chain " << c << " channel " << ch;
            EXPECT_EQ(chain->slots.clip[c]->runs(ch), kJobs / 2) << "chain " << c << " channel " << ch;
        }
}

// The processors a thread may run on, as a set.
cpu_set_t thread_cpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    pthread_getaffinity_np(pthread_self(), sizeof(set), &set);
    return set;
}

TEST(WorkerAffinity, RestrictingPairsReachTheWorkerThreads) {
    // The calling thread's own set. New threads inherit it, so an unrestricted worker is expected
    // to show exactly this set.
    cpu_set_t all;
    CPU_ZERO(&all);
    sched_getaffinity(0, sizeof(all), &all);
    // Two processors this process may use that a 32-bit mask can name.
    std::vector<int> usable;
    for (int cpu = 0; cpu < 32; ++cpu)
        if (CPU_ISSET(cpu, &all)) usable.push_back(cpu);
    // Ends the test here on a single processor, before usable[1] would be read out of range.
    ASSERT_GE(usable.size(), 2u) << "the test needs two processors";
    const int a = usable[0];
    const int b = usable[1];
    ChainSettings settings;
    AffinityTable table = default_affinity_table();
    // The shift is unsigned because b can be 31, which would not fit a signed 1. With b = 1 the
    // mask is 2.
    table[1] = AffinityPair{1023, static_cast<int32_t>(1u << b)};  // worker 1: the mask, processor b
    table[2] = AffinityPair{a, -1};                                // worker 2: processor a
    ProcessingChain chain(&table, 0, 0, &settings);
    chain.threads_per_chain.store(4);
    std::array<cpu_set_t, 8> seen{};
    // Each worker writes just its own element, and the test reads them after wait_job, so plain
    // sets are enough.
    chain.slots.declipper->on_job = [&](int32_t ch) { seen[static_cast<std::size_t>(ch)] = thread_cpus(); };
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
        ProcessingChain chain(&table, 0, 0, &settings);
        chain.slots.declipper->on_job = [&](int32_t) { ran.fetch_add(1); };
        // The code is stored without a wake, so the first wake these workers get is the
        // teardown's. One that looked at its job code before the stop flag would run the declipper
        // and raise ran.
        for (int w = 1; w < kThreadPlaces; ++w) chain.workers[0][w].job_code.store(kJobDeclip);
    }  // the teardown's wake finds the stop flag set
    EXPECT_EQ(ran.load(), 0);
}

TEST(WorkerStop, BusyWorkersFinishTheirJobBeforeTheModulesGo) {
    ChainSettings settings;
    const AffinityTable table = default_affinity_table();
    std::atomic<int> finished{0};
    {
        ProcessingChain chain(&table, 0, 0, &settings);
        chain.threads_per_chain.store(kThreadPlaces);
        // Destroyed before the chain, so no worker may touch it during the teardown; waiting for
        // all seven starts ensures that. The finished counter lives outside the block because
        // workers still add to it while the chain is being destroyed.
        std::atomic<int> started{0};
        chain.slots.declipper->on_job = [&](int32_t) {
            started.fetch_add(1);
            // Keeps the workers inside their job while the teardown begins, so that a count of 7
            // shows it waited for them.
            sleep_ms(30);
            finished.fetch_add(1);
        };
        chain.post_job(0, kJobDeclip, 8);
        while (started.load() < 7) sleep_ms(1);
    }  // no wait_job: the teardown itself waits for the busy workers
    EXPECT_EQ(finished.load(), 7);
}

}  // namespace
}  // namespace vantrel
