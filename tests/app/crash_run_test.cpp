// A fault inside a chain thread during a whole run of the program: the run
// goes on, ends with exit code 0 and writes every sample; only the faulting
// block's audio is lost, and the report is left in the error record.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "engine/error_slot.h"
#include "framework/thread_faults.h"
#include "tests/app/r128_reference.h"
#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

std::atomic<int> g_blocks{0};
std::atomic<int> g_crash_block{-1};

// Faults once, on the chosen block, after the chain was prepared.
__attribute__((noinline, no_sanitize("undefined"))) void fault_on_block(BlockChain*, int,
                                                                        int point) {
    static int* volatile null_pointer = nullptr;
    if (point != 1) return;
    if (g_blocks.fetch_add(1) == g_crash_block.load()) g_blocks.store(null_pointer[0]);
}

class CrashRun : public ::testing::Test {
protected:
    void TearDown() override { error_slot_start(); }
    // The program in this process, as main runs it, its framework threads
    // meeting `faults`.
    static int run(std::vector<std::string> args, const ThreadFaults& faults) {
        args.insert(args.begin(), "vantrel");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        return run_program(static_cast<int>(argv.size()), argv.data(), ProgramOutput::Programme,
                           &faults);
    }
    ScratchDir dir;
};

TEST_F(CrashRun, AChainThreadFaultLosesOnlyItsBlockAndTheRunEndsWithCodeZero) {
    const auto input = siggen::programme(44100, 4.0, 3);
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(input, 44100)));
    // Block 40 lies in the programme: the priming takes the first 32 or so.
    g_blocks = 0;
    g_crash_block = 40;
    error_slot_start();
    // An empty settings file: every stage off.
    spill(dir.file("empty.kvs"), "");
    const int code =
        run({"-q", "-s", dir.file("empty.kvs"), dir.file("in.wav"), dir.file("out.wav")},
            ThreadFaults{.in_chain_block = &fault_on_block});
    EXPECT_EQ(code, 0);
    EXPECT_GT(g_blocks.load(), 41) << "the run went on after the fault";
    const std::string text = error_slot().message.load();
    EXPECT_EQ(text.rfind("ProcessingChain Thread (Exception 0xc0000005 at address 0x", 0), 0u)
        << text;
    EXPECT_EQ(error_slot().fatal.load(), 0);
    const auto output = file_samples(dir.file("out.wav"));
    ASSERT_EQ(output.size(), input.size());
    // Every stage is off: away from the lost block the output is the input.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < input.size(); ++i)
        if (std::abs(output[i] - input[i]) > 1) ++differing;
    std::printf("[ crash run ] %zu of %zu samples differ from the input\n", differing,
                input.size());
    EXPECT_GT(differing, 0u) << "the faulting block's audio is lost";
    EXPECT_LT(differing, 4u * 4096u) << "only about one block's worth";
}

}  // namespace
}  // namespace vantrel::testing
