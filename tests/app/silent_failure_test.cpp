// Nothing hangs and nothing fails silently: settings sources that are not
// bounded regular files are refused with the reader's message, a byte-order
// mark is no part of the first line, loudness options outside their meaning
// are refused with the usage, a quiet run without -s says nothing of a
// missing default settings file; a processing thread that fails (an
// exception) ends the run with a message and code 2, and a block whose
// scratch claim failed is dropped; memory that runs short ends no run by
// the FFT library's or the C library's abort, nor leaves a thread waiting
// for a place that allocates, and a stop signal ends a run that waits for
// a thread that never answers; a notice given once a run is given by every
// run of the process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/front_end.h"
#include "engine/error_slot.h"
#include "tests/support/fft_tables.h"
#include "engine/scratch_pool.h"
#include "framework/crash_guards.h"
#include "platform/real_fft.h"
#include "platform/run_budget.h"
#include "platform/thread.h"
#include "chain/processing_chain.h"
#include "processor/processing_engine.h"
#include "settings/engine_settings.h"
#include "tests/support/engine_probe.h"
#include "tests/support/leak_check_pause.h"
#include "tests/app/failing_allocations.h"
#include "tests/app/r128_reference.h"
#include "tests/app/thread_exit_registrations.h"
#include "tests/app/run_vantrel.h"
#include "tests/app/wav_bytes.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

using test_support::LeakCheckPause;

TEST(HangsAndSilentFailures, BadSettingsSourcesAndOptionValuesAreToldNotFollowed) {
    struct Case {
        const char* fault;
        std::function<void(const ScratchDir&)> prepare;
        std::vector<std::string> args;
        int exit_code;
        std::string message;  // on standard error ("" with `quiet_err`: nothing at all)
        bool quiet_err;
        std::string exported;  // a line the export holds, when not empty
    };
    auto none = [](const ScratchDir&) {};
    auto input = [](const ScratchDir& d) {
        ASSERT_TRUE(siggen::write_file(
            d.file("in.wav"), siggen::wav_bytes(siggen::sine(44100, 0.1, 440, 0.2), 44100)));
    };
    const std::string cannot_open = "Error: Could not open KVS file '";
    const Case cases[] = {
        // Settings sources: only a bounded regular file is read; the run goes
        // on with the defaults.
        {"-s of /dev/zero never ended",
         none,
         {"-s", "/dev/zero", "-x", "out.kvs"},
         0,
         cannot_open + "/dev/zero'\n'/dev/zero' is not a regular file.\n\n",
         false,
         ""},
        {"-s of /dev/urandom grew without bound",
         none,
         {"-s", "/dev/urandom", "-x", "out.kvs"},
         0,
         cannot_open + "/dev/urandom'\n'/dev/urandom' is not a regular file.\n\n",
         false,
         ""},
        {"-s of a FIFO without a writer never ended",
         [](const ScratchDir& d) { ASSERT_EQ(::mkfifo(d.file("fifo.kvs").c_str(), 0600), 0); },
         {"-s", "fifo.kvs", "-x", "out.kvs"},
         0,
         cannot_open + "fifo.kvs'\n'fifo.kvs' is not a regular file.\n\n",
         false,
         ""},
        {"-s of a folder was accepted silently",
         [](const ScratchDir& d) { ASSERT_EQ(::mkdir(d.file("folder.kvs").c_str(), 0700), 0); },
         {"-s", "folder.kvs", "-x", "out.kvs"},
         0,
         cannot_open + "folder.kvs'\n'folder.kvs' is not a regular file.\n\n",
         false,
         ""},
        {"-s of a huge file was read whole",
         [](const ScratchDir& d) { spill(d.file("huge.kvs"), std::string((16 << 20) + 1, '\n')); },
         {"-s", "huge.kvs", "-x", "out.kvs"},
         0,
         cannot_open +
             "huge.kvs'\n'huge.kvs' holds 16777217 bytes, more than the 16 MiB (16777216 bytes) "
             "a settings file may hold.\n\n",
         false,
         ""},
        {"a byte-order mark lost the first section",
         [](const ScratchDir& d) {
             spill(d.file("bom.kvs"), "\xEF\xBB\xBF[Vantrel Configuration]\r\nCPU threads=3\r\n");
         },
         {"-q", "-s", "bom.kvs", "-X", "out.kvs"},
         0,
         "",
         true,
         "CPU threads=3\r\n"},
        // Loudness options outside the range their meaning allows.
        {"a true-peak ceiling of -200 dB gave silence",
         none,
         {"-1", "--r128-true-peak", "200", "in.wav", "out.wav"},
         1,
         "Error: --r128-true-peak: Invalid R128 True Peak level (200).\n       Try values "
         "like 1",
         false,
         ""},
        {"a true-peak ceiling below the gate",
         none,
         {"--r128-true-peak", "70.5", "in.wav", "out.wav"},
         1,
         "Invalid R128 True Peak level (70.5).",
         false,
         ""},
        {"a true-peak value that is no number",
         none,
         {"--r128-true-peak", "loud", "in.wav", "out.wav"},
         1,
         "Invalid R128 True Peak level (loud).",
         false,
         ""},
        {"a target below the gate",
         none,
         {"--r128-target", "71", "in.wav", "out.wav"},
         1,
         "Error: --r128-target: Invalid R128 target value (-71.000000).",
         false,
         ""},
        {"a target beyond any number",
         none,
         {"--r128-target", "1e999", "in.wav", "out.wav"},
         1,
         "Invalid R128 target value (-inf).\n       Try values like 23 (leave out the -!)\n"
         "       (-inf is the target that 1e999 gives: 1e999 is too large for a double,\n"
         "       which reads it as an infinity)\n",
         false,
         ""},
        {"a precision wider than the measurement",
         none,
         {"--r128-precision", "71", "in.wav", "out.wav"},
         1,
         "Error: --r128-precision: Invalid R128 precision value (71).\n       Try values "
         "like 0.1",
         false,
         ""},
        {"a precision that is no number",
         none,
         {"--r128-precision", "tight", "in.wav", "out.wav"},
         1,
         "Invalid R128 precision value (tight).",
         false,
         ""},
        // The edges of the ranges are values.
        {"the widest values are accepted",
         input,
         {"-q", "-1", "--r128-target", "70", "--r128-true-peak", "70", "--r128-precision", "70",
          "in.wav", "out.wav"},
         0,
         "",
         false,
         ""},
        // A quiet run without -s: a missing default file is the normal case.
        {"a quiet run told of a missing default settings file",
         input,
         {"-q", "in.wav", "out.wav"},
         0,
         "",
         true,
         ""},
        {"a quiet run names a missing -s file",
         input,
         {"-q", "-s", "missing.kvs", "in.wav", "out.wav"},
         0,
         cannot_open + "missing.kvs'\n\n",
         false,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        ScratchDir dir;
        c.prepare(dir);
        const RunResult r = run_vantrel(dir, c.args);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        if (c.quiet_err) {
            EXPECT_EQ(after_start(r.err), c.message);
        } else {
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        }
        if (!c.exported.empty()) {
            EXPECT_NE(slurp(dir.file("out.kvs")).find(c.exported), std::string::npos);
        }
    }
}

// ---- Failures inside the processing, in a whole run of the program here ----

std::atomic<int> g_count{0};
std::atomic<int> g_target{-1};

bool is_target() { return g_count.fetch_add(1) == g_target.load(); }

void chain_thread_out_of_memory(BlockChain*, int, int point) {
    if (point == 1 && is_target()) throw std::bad_alloc();
}

void collect_thread_exception(int) {
    if (is_target()) throw std::runtime_error("the rings cannot grow");
}

// The same allocation failures where memory has run out for good: the
// guard's own first allocation on the thread fails too (the exception
// itself takes none of the thread's allocations).
void chain_thread_out_of_memory_for_good(BlockChain*, int, int point) {
    if (point != 1 || !is_target()) return;
    t_allocations_before_failure = 0;
    throw std::bad_alloc();
}

void collect_thread_out_of_memory_for_good(int) {
    if (!is_target()) return;
    t_allocations_before_failure = 0;
    throw std::bad_alloc();
}

// Takes every slot of the chain's scratch pool and one claim more (which
// fails), then gives them back: the block goes on with a free pool, and the
// failed claim is to be dropped with it.
void failed_scratch_claim(BlockChain* chain, int c, int point) {
    if (point != 1 || !is_target()) return;
    ScratchPool* pool = ChainProbe(*static_cast<ProcessingChain*>(chain)).pool(c);
    std::vector<float*> taken;
    for (int i = 0; i <= kScratchSlotCount; ++i) taken.push_back(claim_ss(*pool));
    for (float* s : taken) release_ss(*pool, s);
}

class InProcessRun : public ::testing::Test {
protected:
    void TearDown() override { error_slot_start(); }
    // The program in this process, as main runs it, with HOME in the scratch
    // folder (no settings file: the default preset) and standard error caught.
    // `fail_after` >= 0: that many allocations of this thread succeed from
    // the program's start, the next fails; afterwards, the count left (< 0
    // when the failure happened).
    // `faults`: what the run's framework threads meet.
    int run(std::vector<std::string> args, std::string& err, long* fail_after = nullptr,
            const ThreadFaults& faults = {}, ProgramOutput output = ProgramOutput::Programme) {
        args.insert(args.begin(), "vantrel");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        const char* home = std::getenv("HOME");
        const std::string old_home = home != nullptr ? home : "";
        ::setenv("HOME", dir.path().c_str(), 1);
        std::fflush(stderr);
        const int saved = ::dup(2);
        const int file =
            ::open(dir.file("err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(file, 2);
        if (fail_after != nullptr) t_allocations_before_failure = *fail_after;
        const int code = run_program(static_cast<int>(argv.size()), argv.data(), output, &faults);
        if (fail_after != nullptr) *fail_after = t_allocations_before_failure;
        t_allocations_before_failure = -1;
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        ::close(file);
        if (home != nullptr)
            ::setenv("HOME", old_home.c_str(), 1);
        else
            ::unsetenv("HOME");
        err = slurp(dir.file("err.txt"));
        return code;
    }
    ScratchDir dir;
};

TEST_F(InProcessRun, AProcessingThreadFailureEndsTheRunWithCodeTwo) {
    const auto input = siggen::programme(44100, 3.0, 9);
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(input, 44100)));
    struct Case {
        const char* fault;
        void (*chain_hook)(BlockChain*, int, int);
        void (*collect_hook)(int);
        std::vector<std::string> options;
        const char* reason;
    };
    const Case cases[] = {
        {"an allocation failure on a chain thread ended the program",
         &chain_thread_out_of_memory,
         nullptr,
         {},
         "ProcessingChain Thread: out of memory"},
        {"an allocation failure in a loudness pass ended the program",
         &chain_thread_out_of_memory,
         nullptr,
         {"-1"},
         "ProcessingChain Thread: out of memory"},
        {"an exception on the collect thread ended the program",
         nullptr,
         &collect_thread_exception,
         {},
         "Collect thread: the rings cannot grow"},
        // The guards allocated to note the failure, failed again, and so
        // never stopped the run: it waited for ever.
        {"a chain thread's guard that cannot allocate hung the run",
         &chain_thread_out_of_memory_for_good,
         nullptr,
         {},
         "ProcessingChain Thread: out of memory"},
        {"a chain thread's guard that cannot allocate hung a loudness pass",
         &chain_thread_out_of_memory_for_good,
         nullptr,
         {"-1"},
         "ProcessingChain Thread: out of memory"},
        {"the collect thread's guard that cannot allocate hung the run",
         nullptr,
         &collect_thread_out_of_memory_for_good,
         {},
         "Collect thread: out of memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::filesystem::remove(dir.file("out.wav"));
        error_slot_start();
        g_count = 0;
        g_target = 40;  // in the programme: the priming takes the first 32 or so blocks
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"-q", dir.file("in.wav"), dir.file("out.wav")});
        std::string err;
        EXPECT_EQ(
            run(args, err, nullptr,
                ThreadFaults{.before_collect = c.collect_hook, .in_chain_block = c.chain_hook}),
            2);
        // A loudness run stops in its first pass, which writes the
        // temporary file: the output is never written ("out.wav is
        // incomplete" before, then "Nothing is written to out.wav.").
        const std::string output = dir.file("out.wav");
        const std::string stopped =
            c.options.empty() ? "Error: processing stopped, " + output + " is incomplete: "
                              : "Error: processing stopped: ";
        EXPECT_NE(err.find(stopped), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        if (!c.options.empty()) {
            EXPECT_EQ(err.find("is incomplete"), std::string::npos) << err;
            EXPECT_NE(err.find("Nothing is written to " + output + ".\n"), std::string::npos)
                << err;
        }
        EXPECT_TRUE(temp_leftovers(std::filesystem::temp_directory_path().string()).empty());
        // What was written is kept, with sizes that say so (a loudness run
        // fails before it writes the output).
        if (c.options.empty()) {
            const std::string out = slurp(dir.file("out.wav"));
            ASSERT_GE(out.size(), 44u);
            EXPECT_EQ(size_field(out, 40), out.size() - 44);
            EXPECT_LT(out.size(), 44 + 2 * input.size());
        }
    }
}

// Each thread the run starts from its main thread fails to start in turn,
// as when the user may run no more threads (`ulimit -u`): a run whose
// processing objects cannot be built then ends with code 1, one whose
// processing cannot go on with code 2, each saying that a thread could not
// be started, and one that can go without the thread (a worker, a planner)
// ends as usual. No line calls it a want of memory or names a type
// ("out of memory", "std::bad_alloc" before), and a quiet run's message
// stands on the first line (it came after a blank one).
TEST_F(InProcessRun, AThreadThatCannotStartIsToldSo) {
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::sine(44100, 0.5, 440, 0.2), 44100)));
    struct Case {
        const char* name;
        std::vector<std::string> options;
        const char* building_message;  // what a run that cannot build its objects says
    };
    const std::string cannot_build =
        "Error: cannot create the processing objects: a processing thread could not be started\n";
    const Case cases[] = {
        {"a quiet run", {"-q"}, ""},
        {"a run that shows its steps", {}, "Creating processing objects...\n"},
        {"a quiet loudness run", {"-q", "-1"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {dir.file("in.wav"), dir.file("out.wav")});
        std::string err;
        // The starts of a whole run, counted first.
        const long counted = 1L << 20;
        t_thread_starts_before_failure = counted;
        ASSERT_EQ(run(args, err), 0) << err;
        const long starts = counted - t_thread_starts_before_failure;
        t_thread_starts_before_failure = -1;
        ASSERT_GT(starts, 1);
        int building = 0, processing = 0;
        for (long before = 0; before < starts; ++before) {
            SCOPED_TRACE("after " + std::to_string(before) + " thread starts");
            std::filesystem::remove(dir.file("out.wav"));
            error_slot_start();
            t_thread_starts_before_failure = before;
            const int code = run(args, err);
            const bool failed = t_thread_starts_before_failure < 0;
            t_thread_starts_before_failure = -1;
            EXPECT_TRUE(failed);
            EXPECT_EQ(err.find("out of memory"), std::string::npos) << err;
            EXPECT_EQ(err.find("std::"), std::string::npos) << err;
            if (code == 1) {
                ++building;
                EXPECT_EQ(err, c.building_message + cannot_build);
                EXPECT_FALSE(std::filesystem::exists(dir.file("out.wav")));
            } else if (code == 2) {
                ++processing;
                EXPECT_NE(err.find("Error: processing stopped"), std::string::npos) << err;
                EXPECT_NE(err.find(": a processing thread could not be started\n"),
                          std::string::npos)
                    << err;
            } else {
                EXPECT_EQ(code, 0) << err;
            }
        }
        // The engine starts its framework threads as it is built, the run
        // its first chain's thread.
        EXPECT_GT(building, 0);
        EXPECT_GT(processing, 0);
    }
}

// A worker's job fails where memory has run out for good: its guard cannot
// allocate either, and still frees the poster waiting for it and stops the
// run. (It allocated the failure's text, failed again and ended the thread
// without doing either: the poster waited for ever.)
TEST(WorkerGuard, AGuardThatCannotAllocateStillFreesThePosterAndStopsTheRun) {
    error_slot_start();
    ChainSettings settings;
    AffinityTable table = default_affinity_table();
    const JobWatch fail_on_channel_two = [](const JobRun& run) {
        if (run.channel != 2) return;
        t_allocations_before_failure = 0;
        throw std::bad_alloc();
    };
    {
        ProcessingChain chain(test_fft_specs(), &table, &settings, kLiveChainLayout, nullptr,
                              fail_on_channel_two);
        ChainProbe(chain).threads_per_chain().store(kThreadPlaces);
        chain.post_job(0, kJobDeclip, 8);
        chain.wait_job(0, 8);
        EXPECT_EQ(error_slot().stopped.load(), 1);
        EXPECT_STREQ(error_slot().message.load(), "ProcessingChain Thread: out of memory");
    }
    error_slot_start();
}

// Wherever the main thread runs out of memory (building the catalogue, the
// engine and its modules, the parameters, reading the settings, the export,
// the pass), the run ends with a message: code 1 before any audio, 2 once
// the pass runs. Before, a module that silently went without its memory let
// a run end with code 0, and a thread started before the failure made the
// teardown wait for ever. The allocations of a whole run are counted first,
// then failed one after another: about a hundred steps over the whole run,
// as many again over its last tenth, where the pass's few allocations lie
// behind the many of the engine's construction, and a finer stretch over
// its last hundredth. The steps are cut into slices, each a test of its
// own, so that they run side by side.
constexpr int kSweepSlices = 8;

class AllocationFailureSweep : public InProcessRun, public ::testing::WithParamInterface<int> {
protected:
    // The allocation counts after which one allocation fails.
    static std::vector<long> steps_over(long all) {
        std::vector<long> steps;
        for (long before = 0; before < all; before += std::max(1L, all / 100))
            steps.push_back(before);
        for (long before = all - all / 10; before < all; before += std::max(1L, all / 1000))
            steps.push_back(before);
        for (long before = all - all / 100; before < all; before += std::max(1L, all / 2000))
            steps.push_back(before);
        // One past the last allocation: the run then succeeds.
        steps.push_back(all);
        std::sort(steps.begin(), steps.end());
        steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
        return steps;
    }
};

TEST_P(AllocationFailureSweep, EndsTheRunWithAMessage) {
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::sine(44100, 0.1, 440, 0.2), 44100)));
    spill(dir.file("dsp_vantrel.ini"), "[Vantrel Configuration]\r\nCPU threads=2\r\n");
    const std::vector<std::string> args = {"-q", "-x", dir.file("out.kvs"), dir.file("in.wav"),
                                           dir.file("out.wav")};
    std::string err;
    ASSERT_EQ(run(args, err), 0) << err;  // once, so what a process sets up once is there
    init_fft_specs();
    long left = 1L << 40;
    ASSERT_EQ(run(args, err, &left), 0) << err;
    init_fft_specs();
    const long all = (1L << 40) - left;
    ASSERT_GT(all, 0);
    const std::vector<long> steps = steps_over(all);
    const std::size_t slice = static_cast<std::size_t>(GetParam());
    const std::size_t first = slice * steps.size() / kSweepSlices;
    const std::size_t end = (slice + 1) * steps.size() / kSweepSlices;
    int building = 0, processing = 0;
    for (std::size_t i = first; i < end; ++i) {
        const long before = steps[i];
        SCOPED_TRACE(before);
        long remaining = before;
        int code = 0;
        {
            // A construction that fails half-way may leave what it had
            // built: the program ends right after, so the leak checker is
            // not asked about these runs.
            [[maybe_unused]] const LeakCheckPause pause;
            code = run(args, err, &remaining);
        }
        init_fft_specs();
        if (remaining >= 0) {
            EXPECT_EQ(code, 0) << err;  // past the run's last allocation
            continue;
        }
        if (code == 2) {
            // The message says what the output holds: part of the audio, or
            // the whole earlier run's, left as it was before any was written.
            ++processing;
            const std::string out = dir.file("out.wav");
            const bool incomplete = err.find("Error: processing stopped, " + out +
                                             " is incomplete: ") != std::string::npos;
            const bool untouched = err.find("Error: processing stopped: ") != std::string::npos &&
                                   err.find(out + " is left as it was.\n") != std::string::npos;
            EXPECT_TRUE(incomplete != untouched) << err;
        } else {
            EXPECT_EQ(code, 1) << err;
            EXPECT_NE(err.find("Error: "), std::string::npos) << err;
            building += err.find("Error: cannot create the processing objects: out of memory\n") !=
                        std::string::npos;
        }
    }
    // The engine is made early in the run, the pass makes its last few
    // allocations: the first slice must have failed some of the engine's,
    // the last some of the pass's.
    if (slice == 0) {
        EXPECT_GT(building, 0) << "no failure fell into the engine's construction";
    }
    if (slice + 1 == kSweepSlices) {
        EXPECT_GT(processing, 0) << "no failure fell into the pass";
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, AllocationFailureSweep, ::testing::Range(0, kSweepSlices));

// Every allocation the main thread makes until the processing objects are
// built (the catalogue, the FFT set-ups, the engine with its frameworks, its
// chain and every module, whose memory comes from the system's pages as
// well as from operator new) fails in turn, each in a run of its own in a
// child process, so that a crash shows as the child's signal: each run ends
// with the message and code 1 and creates no output. Before, a module left
// out for want of memory was used while the chain was still being built
// (SIGSEGV, as under `ulimit -v` of 150000 to 800000 KiB), a failure in
// the settings' noise profiles ended the program (SIGABRT), and one of an
// FFT work buffer went unnoticed (code 0). The steps are cut into slices,
// each a test of its own, so that they run side by side. Under the address
// sanitizer, which clears every block at its full size (some 380 MB for
// one construction), every ninth allocation fails in turn.
constexpr int kConstructionSlices = 16;
#if defined(__SANITIZE_ADDRESS__)
constexpr long kConstructionStep = 9;
#else
constexpr long kConstructionStep = 1;
#endif

class ConstructionAllocationFailure : public InProcessRun,
                                      public ::testing::WithParamInterface<int> {};

TEST_P(ConstructionAllocationFailure, EachEndsWithTheMessageAndCodeOne) {
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::sine(44100, 0.1, 440, 0.2), 44100)));
    // A run without file names ends as soon as the objects are built: its
    // allocations are those of the construction and of the short report
    // after it.
    std::string err;
    long left = 1L << 40;
    ASSERT_EQ(run({}, err, &left), 1) << err;
    ASSERT_NE(err.find("Error: Missing file name(s)"), std::string::npos) << err;
    init_fft_specs();
    const long all = (1L << 40) - left;
    ASSERT_GT(all, 1000) << "the module memory is not counted";
    const std::vector<std::string> args = {"-q", dir.file("in.wav"), dir.file("out.wav")};
    const long first = GetParam() * all / kConstructionSlices;
    const long end = (GetParam() + 1) * all / kConstructionSlices;
    int cases = 0, construction = 0;
    for (long before = (first + kConstructionStep - 1) / kConstructionStep * kConstructionStep;
         before < end; before += kConstructionStep) {
        SCOPED_TRACE(before);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            long remaining = before;
            std::string child_err;
            const int code = run(args, child_err, &remaining);
            // A failure past the construction (in the report's place, the
            // options) is no case of this test: told apart by code 3.
            ::_exit(remaining >= 0 ? 3 : code);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        err = slurp(dir.file("err.txt"));
        EXPECT_FALSE(std::filesystem::remove(dir.file("out.wav")));
        if (!WIFEXITED(status)) {
            ADD_FAILURE() << "ended by signal " << WTERMSIG(status) << "\n" << err;
            continue;
        }
        const int code = WEXITSTATUS(status);
        if (code == 3) continue;
        ++cases;
        EXPECT_EQ(code, 1) << err;
        // A quiet run's message stands on the first line.
        EXPECT_EQ(err.rfind("Error: ", 0), 0u) << err;
        construction += err.find("Error: cannot create the processing objects: out of memory\n") !=
                        std::string::npos;
    }
    // Nearly every allocation before the end is the construction's.
    EXPECT_GT(construction, cases / 2);
}

INSTANTIATE_TEST_SUITE_P(Slices, ConstructionAllocationFailure,
                         ::testing::Range(0, kConstructionSlices));

// Memory that runs short while the audio is processed can fail only the
// program's own allocations, each told as the others are: no transform
// takes memory from the FFT library, which ends the program (SIGABRT) when
// an allocation of its own fails (the inverse that kept its spectrum took
// a buffer for each transform from 256 points on, the in-place inverse
// from 512), and no thread the run starts registers a thread_local's
// destructor, which the C library cannot register without memory and then
// ends the program for (a chain worker's alternate signal stack, on its
// first crash guard, and the transforms' aligned area were such objects).
// Every program and run kind, at the usual rates: the default preset, an FM
// preset, the loudness passes, the FM output tool with the transmitter,
// stereo and RDS on, and the rate conversions' DFT lengths ("Ignore high
// frequencies" on: 5600 points at 44.1 kHz, 9408 at 88.2 kHz, 6144 at 48
// kHz).
TEST_F(InProcessRun, TheAudioTakesNoMemoryOfTheFftLibraryAndLeavesNothingToThreadEnds) {
    struct Case {
        const char* name;
        ProgramOutput output;
        int rate;
        std::vector<std::string> options;
        std::string settings;  // a settings file of these lines ("": none)
    };
    const std::string ignore_highs = kvs({"[Vantrel Configuration]", "Ignore high frequencies=1",
                                          "Ignore high frequencies above=16000"});
    const Case cases[] = {
        {"the default preset", ProgramOutput::Programme, 44100, {}, ""},
        {"an FM preset at 44.1 kHz", ProgramOutput::Programme, 44100, {"-p", "EUROPE/0x2017"}, ""},
        {"an FM preset at 48 kHz", ProgramOutput::Programme, 48000, {"-p", "EUROPE/0x2017"}, ""},
        {"an FM preset at 192 kHz", ProgramOutput::Programme, 192000, {"-p", "EUROPE/0x2017"}, ""},
        {"the loudness passes", ProgramOutput::Programme, 44100, {"-1"}, ""},
        {"the FM output tool with stereo and RDS",
         ProgramOutput::Transmitter,
         192000,
         {},
         kvs({"[FM Transmitter]", "Enabled=1", "Stereo encoder enabled=1", "RDS encoder enabled=1",
              "RDS PS text=ABCDEFGH", "RDS RadioText Enabled=1",
              "RDS RadioText text=HELLO RADIO"})},
        {"the rate conversions at 44.1 kHz", ProgramOutput::Programme, 44100, {}, ignore_highs},
        {"the rate conversions at 88.2 kHz", ProgramOutput::Programme, 88200, {}, ignore_highs},
        {"the rate conversions at 48 kHz", ProgramOutput::Programme, 48000, {}, ignore_highs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        error_slot_start();
        const std::string in = dir.file("in" + std::to_string(c.rate) + ".wav");
        const auto input = siggen::programme(c.rate, 1.0, 5);
        ASSERT_TRUE(siggen::write_file(in, siggen::wav_bytes(input, c.rate)));
        std::vector<std::string> args = c.options;
        args.insert(args.begin(), "-q");
        if (!c.settings.empty()) {
            spill(dir.file("s.kvs"), c.settings);
            args.insert(args.end(), {"-s", dir.file("s.kvs")});
        }
        args.insert(args.end(), {in, dir.file("out.wav")});
        const long long library_before = fft_library_transform_allocations();
        const long registrations_before = thread_exit_registrations_off_main();
        std::string err;
        EXPECT_EQ(run(args, err, nullptr, {}, c.output), 0) << err;
        EXPECT_GT(slurp(dir.file("out.wav")).size(), 44u);
        EXPECT_EQ(fft_library_transform_allocations() - library_before, 0);
        EXPECT_EQ(thread_exit_registrations_off_main() - registrations_before, 0);
    }
}

// An allocation that the FFT library cannot get while it plans ends the run
// on the program's own path: while the processing objects are built (the
// FFT set-ups of every order) with code 1 and the line that says so, no
// output made; while the stream is set up (the rate conversions' DFTs,
// planned at the first block, once the output exists) as any failure of
// the processing, with code 2 and the output removed, as it holds no
// audio. Each ended the program before (SIGABRT, "fftw: alloc.c:29:
// assertion failed: p", and an output holding a header only). The library
// plans nothing more in a process after such a failure, so each runs in a
// child process of its own, about two dozen spread over each stretch.
TEST_F(InProcessRun, AnAllocationTheFftLibraryCannotGetWhilePlanningEndsTheRunWithALine) {
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::sine(44100, 0.2, 440, 0.2), 44100)));
    spill(dir.file("s.kvs"), kvs({"[Vantrel Configuration]", "Ignore high frequencies=1",
                                  "Ignore high frequencies above=16000"}));
    const std::string out = dir.file("out.wav");
    const std::vector<std::string> args = {"-q", "-s", dir.file("s.kvs"), dir.file("in.wav"), out};
    // The library's allocations, counted (after a first run, so that what
    // the library sets up once in a process is there): those of the
    // processing objects (a run without file names ends once they are
    // built), then a whole run's, the stream's set-up among them.
    std::string err;
    ASSERT_EQ(run(args, err), 0) << err;
    const long counted = 1L << 40;
    t_library_allocations_before_failure = counted;
    ASSERT_EQ(run({"-q"}, err), 1) << err;
    const long building = counted - t_library_allocations_before_failure;
    t_library_allocations_before_failure = counted;
    ASSERT_EQ(run(args, err), 0) << err;
    const long whole = counted - t_library_allocations_before_failure;
    t_library_allocations_before_failure = -1;
    std::filesystem::remove(out);
    // The files the run reads stay as they are.
    const std::string input_bytes = slurp(dir.file("in.wav"));
    const std::string settings_bytes = slurp(dir.file("s.kvs"));
    ASSERT_GT(building, 1000);
    ASSERT_GT(whole, building) << "no DFT was planned";
    struct Stretch {
        const char* name;
        long first;
        long end;
    };
    const Stretch stretches[] = {{"the processing objects", 0, building},
                                 {"the stream's set-up", building, whole}};
    for (const Stretch& stretch : stretches) {
        const long step = std::max(1L, (stretch.end - stretch.first) / 24);
        int cases = 0;
        for (long before = stretch.first; before < stretch.end; before += step) {
            SCOPED_TRACE(::testing::Message() << stretch.name << ", allocation " << before);
            std::fflush(nullptr);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                [[maybe_unused]] const LeakCheckPause pause;
                std::string child_err;
                t_library_allocations_before_failure = before;
                const int code = run(args, child_err);
                // A failure the run did not meet is no case: code 3.
                ::_exit(t_library_allocations_before_failure >= 0 ? 3 : code);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            err = slurp(dir.file("err.txt"));
            EXPECT_FALSE(std::filesystem::exists(out)) << err;
            std::filesystem::remove(out);
            EXPECT_EQ(slurp(dir.file("in.wav")), input_bytes);
            EXPECT_EQ(slurp(dir.file("s.kvs")), settings_bytes);
            if (!WIFEXITED(status)) {
                ADD_FAILURE() << "ended by signal " << WTERMSIG(status) << "\n" << err;
                continue;
            }
            if (WEXITSTATUS(status) == 3) continue;
            ++cases;
            if (stretch.first == 0) {
                EXPECT_EQ(WEXITSTATUS(status), 1);
                EXPECT_EQ(err, "Error: cannot create the processing objects: out of memory\n");
            } else {
                EXPECT_EQ(WEXITSTATUS(status), 2);
                EXPECT_EQ(err, "Error: processing stopped: out of memory\n" + out +
                                   " is removed: no audio was written to it.\n");
            }
        }
        EXPECT_GE(cases, 12) << stretch.name;
    }
}

// A thread that waits for a processor place allocates nothing, so memory
// that has run out cannot end its wait with an exception: a chain worker
// waits so at its start, outside its guard, and the exception ended its
// thread without the done signal the chain's teardown waits for (a chain
// whose construction failed then waited for ever), and an event's wait
// takes its place again in a destructor, where the exception ended the
// program.
TEST(ProcessorPlaces, AThreadWaitingForAPlaceAllocatesNothing) {
    RunBudget budget(1);
    budget.acquire(0);  // the only place, held here
    std::atomic<bool> threw{false};
    long left = 0;
    std::thread waiter([&] {
        t_allocations_before_failure = 0;  // its next allocation fails
        try {
            budget.acquire(1);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        left = t_allocations_before_failure;
        t_allocations_before_failure = -1;
        if (!threw) budget.release();
    });
    while (budget.waiters() == 0 && !threw.load()) std::this_thread::yield();
    budget.release();
    waiter.join();
    EXPECT_FALSE(threw.load());
    EXPECT_EQ(left, 0) << "the wait allocated";
}

// A stop signal ends a run that waits for something that never comes: a
// chain thread that never answers leaves the run's teardown waiting for
// it, and the program ends by the signal once it has gone the stop's grace
// without ending. It waited for ever before (only SIGKILL ended it).
int g_stuck_signal = -1;

void never_answer(BlockChain*, int, int point) {
    if (point != 1 || !is_target()) return;
    const char stuck = 1;
    (void)!::write(g_stuck_signal, &stuck, 1);
    for (;;) ::pause();
}

TEST_F(InProcessRun, AStopSignalEndsARunWaitingForAThreadThatNeverAnswers) {
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(44100, 3.0, 9), 44100)));
    int stuck[2];
    ASSERT_EQ(::pipe(stuck), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(stuck[0]);
        g_stuck_signal = stuck[1];
        g_count = 0;
        g_target = 40;
        std::string err;
        const int code = run({"-q", dir.file("in.wav"), dir.file("out.wav")}, err, nullptr,
                             ThreadFaults{.in_chain_block = &never_answer});
        ::_exit(code);
    }
    ::close(stuck[1]);
    char byte = 0;
    ASSERT_EQ(::read(stuck[0], &byte, 1), 1) << "no chain thread got stuck";
    ::close(stuck[0]);
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

TEST_F(InProcessRun, ABlockWhoseScratchClaimFailedIsDropped) {
    const auto input = siggen::programme(44100, 3.0, 4);
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(input, 44100)));
    error_slot_start();
    g_count = 0;
    g_target = 40;
    // An empty settings file keeps every stage off.
    spill(dir.file("empty.kvs"), "");
    std::string err;
    EXPECT_EQ(run({"-q", "-s", dir.file("empty.kvs"), dir.file("in.wav"), dir.file("out.wav")}, err,
                  nullptr, ThreadFaults{.in_chain_block = &failed_scratch_claim}),
              0)
        << err;
    const auto output = file_samples(dir.file("out.wav"));
    ASSERT_EQ(output.size(), input.size());
    // Every stage is off: away from the dropped block the output is the
    // input; in it the audio is faded out by the block's missing share.
    double in_energy = 0.0, out_energy = 0.0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (output[i] == input[i]) continue;
        ++differing;
        in_energy += static_cast<double>(input[i]) * input[i];
        out_energy += static_cast<double>(output[i]) * output[i];
    }
    EXPECT_GT(differing, 0u) << "the block was not dropped";
    EXPECT_LT(differing, 4u * 4096u) << "only about one block's worth";
    EXPECT_LT(out_energy, 0.5 * in_energy);
}

// A notice the settings reader gives once a run is given by every run of
// the process, not only by its first: two runs in one process, each with
// the composite asymmetry under single sideband, each say it once.
TEST_F(InProcessRun, EachRunSaysOnceThatTheAsymmetryDoesNothingUnderSingleSideband) {
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(44100, 0.5, 2), 44100)));
    spill(dir.file("ssb.kvs"),
          "[BS412]\r\nComposite clipping - Allow L-R asymmetry=1\r\n"
          "Composite clipping - Single Side Band mode=1\r\n");
    const std::string notice =
        "Settings: [BS412] Composite clipping - Allow L-R asymmetry=1 does nothing with "
        "Composite clipping - Single Side Band mode=1: the asymmetry rides only on the "
        "double-sideband composite\n";
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        error_slot_start();
        std::string err;
        EXPECT_EQ(
            run({"-q", "-s", dir.file("ssb.kvs"), dir.file("in.wav"), dir.file("out.wav")}, err), 0)
            << err;
        std::size_t told = 0;
        for (std::size_t at = err.find(notice); at != std::string::npos;
             at = err.find(notice, at + 1))
            ++told;
        EXPECT_EQ(told, 1u) << err;
    }
}

}  // namespace
}  // namespace vantrel::testing
