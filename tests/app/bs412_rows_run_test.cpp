// The FM Europe BS412 rows with a body of their own inside the dispatcher
// (0x15001, 0x1005, 0x16001) switch the multiplex-power limiting on, as
// their names promise: their exports say so, and their limiting holds the
// multiplex power down to the target where the same settings with the
// limiting off do not.
//
// The power is measured on the FM output of vantrel_fmtap (the composite,
// full scale = 75 kHz deviation) against the reference of ITU-R BS.412, a
// tone of 19 kHz deviation (an RMS of 5869.854 in 16-bit units).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/app/fm_preset_checks.h"
#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr int kRate = 44100;
constexpr std::size_t kHeader = 44;  // the canonical header the tool writes

// The multiplex power of a composite WAV file, dB re the BS.412 reference.
double multiplex_power_db(const std::vector<uint8_t>& wav) {
    double sum = 0.0;
    std::size_t n = 0;
    for (std::size_t i = kHeader; i + 3 < wav.size(); i += 4, ++n) {
        const double v = static_cast<int16_t>(wav[i] | (wav[i + 1] << 8));
        sum += v * v;
    }
    const double reference = 5869.854;
    return 10.0 *
           std::log10(std::max(sum / static_cast<double>(std::max<std::size_t>(n, 1)), 1e-30) /
                      (reference * reference));
}

// `text` with `key` of [section] set to `value`.
std::string with_setting(const std::string& text, const std::string& section,
                         const std::string& key, const std::string& value) {
    const std::size_t at = text.find("[" + section + "]\r\n");
    EXPECT_NE(at, std::string::npos) << section;
    const std::size_t line = text.find("\r\n" + key + "=", at);
    EXPECT_NE(line, std::string::npos) << key;
    if (at == std::string::npos || line == std::string::npos) return text;
    const std::size_t from = line + 2 + key.size() + 1;
    return text.substr(0, from) + value + text.substr(text.find("\r\n", from));
}

const fm_presets::Setting kExported[] = {
    {"EUROPE/0x15001", "BS412", "Enabled", "1"},
    {"EUROPE/0x1005", "BS412", "Enabled", "1"},
    {"EUROPE/0x16001", "BS412", "Enabled", "1"},
    // The row of a body routine still does, and its body's own row does not.
    {"EUROPE/0x2014", "BS412", "Enabled", "1"},
    {"EUROPE/0x2013", "BS412", "Enabled", "0"},
};

TEST(Bs412RowsRun, ExportsSwitchTheLimitingOn) { fm_presets::expect_exported_settings(kExported); }

class Bs412RowsAudio : public ::testing::TestWithParam<const char*> {};

TEST_P(Bs412RowsAudio, LimitingHoldsTheMultiplexPowerDown) {
    // The generated programme comes out of these rows at about -6.3 dBr;
    // with the target lowered to -10 dB the limiting takes it towards it
    // within 10 s (its measurement follows the programme slowly), off it
    // stays where it was.
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(kRate, 10.0, 5), kRate)));
    const RunResult exported = run_vantrel(dir, {"-q", "-p", GetParam(), "-x", "row.kvs"}, {});
    ASSERT_EQ(exported.exit_code, 0) << exported.err;
    std::string row = slurp(dir.file("row.kvs"));
    row = with_setting(row, "BS412", "Target maximum level (dB)", "-10");
    row =
        with_setting(row, "FM Transmitter",
                     "Calculate FM signal even if no FM high samplerate output is generated", "1");
    RunStreams streams;
    streams.program = VANTREL_FMTAP_BINARY;
    streams.extra_env = {"TZ=UTC", "VANTREL_RDS_TIME=1797498298"};
    auto power_of = [&](const std::string& settings) {
        spill(dir.file("case.kvs"), settings);
        const RunResult r =
            run_vantrel(dir, {"-q", "-s", "case.kvs", "in.wav", "mpx.wav"}, streams);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return multiplex_power_db(siggen::read_file(dir.file("mpx.wav")));
    };
    const double limited = power_of(row);
    const double unlimited = power_of(with_setting(row, "BS412", "Enabled", "0"));
    std::printf("[ %s ] multiplex power over 10 s: %.2f dBr limited, %.2f dBr not\n", GetParam(),
                limited, unlimited);
    EXPECT_GT(unlimited, -8.0);
    EXPECT_LT(limited, unlimited - 1.0);
    EXPECT_GT(limited, -10.5);  // towards the target, not below it
}

INSTANTIATE_TEST_SUITE_P(Bs412RowsRun, Bs412RowsAudio,
                         ::testing::Values("EUROPE/0x15001", "EUROPE/0x1005", "EUROPE/0x16001"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
