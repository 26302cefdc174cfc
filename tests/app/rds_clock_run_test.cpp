// VANTREL_RDS_TIME sets where the RDS clock starts (seconds since 1970); a
// value that is not such a number is ignored, the system clock is used, and
// the console says so once, quiet run or not. A local time zone that is not
// a whole number of half hours from UTC is told once a run as well.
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

// The clock-time groups carry the local offset in half hours: a zone a
// quarter of an hour past one (Kathmandu, Chatham in winter and summer)
// goes out a quarter of an hour short, and the run says so once, with the
// zone's offset at the clock's start and the one sent, quiet or not. Zones
// of whole half hours, a run without clock-time groups (the RDS encoder or
// its clock time off) and an export alone say nothing.
TEST(RdsClockRun, AZoneBetweenHalfHoursIsToldOnceWithTheOffsetSent) {
    ScratchDir dir;
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(44100, 0.2, 3), 44100)));
    const std::string july = "1784106298";     // 2026-07-15 09:04:58 UTC
    const std::string january = "1768467898";  // 2026-01-15 09:04:58 UTC
    struct Case {
        const char* tz;
        std::string start;
        std::string more;  // a further line of [FM Transmitter]
        bool audio;        // a run with audio (else an export alone)
        std::string told;  // the line, or none
    };
    const std::string said =
        ", which is not a whole number of half hours: the RDS clock-time "
        "groups send ";
    const Case cases[] = {
        {"Asia/Kathmandu", july, "", true,
         "The local time is UTC+05:45" + said +
             "UTC+05:30, so receivers show the local time 15 minutes behind"},
        {"Pacific/Chatham", july, "", true,
         "The local time is UTC+12:45" + said +
             "UTC+12:30, so receivers show the local time 15 minutes behind"},
        {"Pacific/Chatham", january, "", true,
         "The local time is UTC+13:45" + said +
             "UTC+13:30, so receivers show the local time 15 minutes behind"},
        {"XXX+3:15", july, "", true,
         "The local time is UTC-03:15" + said +
             "UTC-03:00, so receivers show the local time 15 minutes ahead"},
        {"XXX-5:52:29", july, "", true,
         "The local time is UTC+05:52:29" + said +
             "UTC+05:30, so receivers show the local time 22 min 29 s behind"},
        {"Asia/Kolkata", july, "", true, ""},
        {"America/St_Johns", january, "", true, ""},
        {"Europe/Berlin", july, "", true, ""},
        {"UTC", july, "", true, ""},
        {"Asia/Kathmandu", july, "RDS ClockTime Enabled=0", true, ""},
        {"Asia/Kathmandu", july, "RDS encoder enabled=0", true, ""},
        {"Asia/Kathmandu", july, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + c.start + " " + c.more);
        std::string text =
            "[FM Transmitter]\r\nRDS encoder enabled=1\r\nRDS ClockTime Enabled=1\r\n";
        if (!c.more.empty()) text += c.more + "\r\n";
        spill(dir.file("s.kvs"), text);
        RunStreams streams;
        streams.extra_env = {std::string("TZ=") + c.tz, "VANTREL_RDS_TIME=" + c.start};
        for (const bool quiet : {true, false}) {
            std::vector<std::string> args = {"-s", "s.kvs"};
            if (c.audio) {
                args.insert(args.end(), {"in.wav", "out.wav"});
            } else {
                args.insert(args.end(), {"-x", "back.kvs"});
            }
            if (quiet) args.insert(args.begin(), "-q");
            const RunResult r = run_vantrel(dir, args, streams);
            EXPECT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(count_of(r.err, "not a whole number of half hours"), c.told.empty() ? 0u : 1u)
                << r.err;
            if (!c.told.empty()) {
                EXPECT_EQ(count_of(r.err, c.told + "\n"), 1u) << r.err;
            }
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
