// The benchmark's command line: a chain count it cannot run is refused with
// a message and exit 1, never skipped as if the run had been made; the
// preset it names is written in UTF-8, as the program's console writes it.
#include <gtest/gtest.h>

#include <string>

#include "run_vantrel.h"

namespace vantrel::testing {
namespace {

RunResult run_bench(const ScratchDir& dir, std::initializer_list<std::string> args) {
    RunStreams streams;
    streams.program = VANTREL_BENCH_BINARY;
    return run_vantrel(dir, args, streams);
}

TEST(BenchArguments, AChainCountOutsideOneToSevenIsRefused) {
    const ScratchDir dir;
    for (const char* chains : {"0", "8", "10", "-1", "two", "3x", ""}) {
        SCOPED_TRACE(std::string("chain count \"") + chains + "\"");
        const RunResult r = run_bench(dir, {"0.1", "1", chains});
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_NE(r.err.find("chain count must be a whole number from 1 to 7"), std::string::npos)
            << r.err;
        EXPECT_EQ(r.out.find("chains 1:"), std::string::npos) << "ran before refusing";
    }
}

TEST(BenchArguments, EveryChainCountAskedForIsRun) {
    const ScratchDir dir;
    const RunResult r = run_bench(dir, {"0.1", "1", "7"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("chains 1:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("chains 7:"), std::string::npos) << r.out;
}

TEST(BenchArguments, ThePresetNameIsWrittenInUtf8) {
    const ScratchDir dir;
    const RunResult r = run_bench(dir, {"0.1", "1", "--preset=EUROPE/0x2017"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("FM Europe preset 0x2017 (50 \xC2\xB5s)"), std::string::npos) << r.out;
    for (size_t at = r.out.find('\xB5'); at != std::string::npos; at = r.out.find('\xB5', at + 1))
        EXPECT_TRUE(at > 0 && r.out[at - 1] == '\xC2') << "a lone 0xB5 byte at " << at;
}

}  // namespace
}  // namespace vantrel::testing
