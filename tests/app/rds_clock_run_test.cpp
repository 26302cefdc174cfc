// VANTREL_RDS_TIME sets where the RDS clock starts (seconds since 1970); a
// value that is not such a number is ignored, the system clock is used, and
// the console says so once, quiet run or not.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

std::size_t count_of(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(RdsClockRun, AValueThatIsNotSecondsSince1970IsNamedOnceAndTheSystemClockUsed) {
    ScratchDir dir;
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(44100, 0.2, 3), 44100)));
    spill(dir.file("s.kvs"), "");
    struct Case {
        const char* value;
        bool refused;
    };
    const Case cases[] = {
        {"abc", true},         {"1e9", true},
        {"-1", true},          {"", true},
        {"12x", true},         {"99999999999999999999", true},
        {"1797498298", false}, {"0", false},
    };
    const std::string said =
        " is not a number of seconds since 1970; the RDS clock starts at "
        "the system time\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("VANTREL_RDS_TIME=") + c.value);
        RunStreams streams;
        streams.extra_env = {std::string("VANTREL_RDS_TIME=") + c.value};
        for (const bool quiet : {true, false}) {
            std::vector<std::string> args = {"-s", "s.kvs", "in.wav", "out.wav"};
            if (quiet) args.insert(args.begin(), "-q");
            const RunResult r = run_vantrel(dir, args, streams);
            EXPECT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(count_of(r.err, std::string("VANTREL_RDS_TIME=") + c.value + said),
                      c.refused ? 1u : 0u)
                << r.err;
            EXPECT_EQ(count_of(r.err, "VANTREL_RDS_TIME"), c.refused ? 1u : 0u) << r.err;
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
