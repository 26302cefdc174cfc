#pragma once
// What the run tests of the FM preset bodies check through the program: the
// settings that -p exports are the preset's own (a table of section, key and
// value per row), and each row processes a loud and a quiet programme
// without cutting at full scale, the same as the import of its own export.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing::fm_presets {

inline constexpr int kRate = 44100;
inline constexpr std::size_t kHeader = 44;  // the canonical header the generator writes

// One exported setting a row must carry.
struct Setting {
    const char* row;  // category/row as -p takes it
    const char* section;
    const char* key;
    const char* value;  // numbers compare as single-precision values, texts as texts
};

// A number when the whole text reads as one.
inline bool as_float(const std::string& text, float& value) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) return false;
    value = static_cast<float>(v);
    return true;
}

inline RunResult run_ok(ScratchDir& dir, const std::vector<std::string>& args) {
    RunResult r = run_vantrel(dir, args, {});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r;
}

// Every setting of the table is in the export of its row, with its value.
inline void expect_exported_settings(std::span<const Setting> table) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    std::map<std::string, std::map<std::pair<std::string, std::string>, std::string>> exports;
    for (const Setting& s : table) {
        SCOPED_TRACE(std::string(s.row) + " " + s.section + ":" + s.key);
        if (!exports.count(s.row)) {
            run_ok(dir, {"-q", "-p", s.row, "-x", "out.kvs"});
            exports[s.row] = settings_of(slurp(dir.file("out.kvs")));
        }
        const auto& settings = exports[s.row];
        const auto it = settings.find({s.section, s.key});
        ASSERT_NE(it, settings.end());
        float want = 0.0f, got = 0.0f;
        if (as_float(s.value, want)) {
            ASSERT_TRUE(as_float(it->second, got)) << it->second;
            EXPECT_EQ(got, want) << it->second;
        } else {
            EXPECT_EQ(it->second, s.value);
        }
    }
}

inline std::vector<int16_t> samples_of(const std::string& wav) {
    std::vector<int16_t> out;
    for (std::size_t i = kHeader; i + 1 < wav.size(); i += 2) {
        out.push_back(static_cast<int16_t>(uint8_t(wav[i]) | (uint8_t(wav[i + 1]) << 8)));
    }
    return out;
}

// The longest run of samples of one channel at the 16-bit limits.
inline int longest_full_scale_run(const std::vector<int16_t>& x) {
    int longest = 0;
    for (int ch = 0; ch < 2; ++ch) {
        int run = 0;
        for (std::size_t i = std::size_t(ch); i < x.size(); i += 2) {
            run = (x[i] == 32767 || x[i] == -32768) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

inline double rms_db(const std::vector<int16_t>& x) {
    double sum = 0.0;
    for (int16_t v : x) sum += double(v) * double(v);
    return 10.0 * std::log10(std::max(sum / double(std::max<std::size_t>(x.size(), 1)), 1e-30) /
                             (32768.0 * 32768.0));
}

// The row processes a loud and a quiet programme (26 dB lower) without
// silence or a cut at full scale, and the import of its own export sounds
// the same.
inline void expect_loud_and_quiet_programmes(const char* row) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::vector<int16_t> loud = siggen::programme(kRate, 1.0, 46);
    std::vector<int16_t> quiet(loud.size());
    for (std::size_t i = 0; i < loud.size(); ++i) quiet[i] = static_cast<int16_t>(loud[i] / 20);
    struct Input {
        const char* name;
        const std::vector<int16_t>& samples;
    };
    for (const Input& in : {Input{"loud", loud}, Input{"quiet", quiet}}) {
        SCOPED_TRACE(in.name);
        ASSERT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(in.samples, kRate)));
        run_ok(dir, {"-q", "-p", row, "-x", "preset.kvs", "in.wav", "preset.wav"});
        run_ok(dir, {"-q", "-s", "preset.kvs", "in.wav", "imported.wav"});
        const std::string by_preset = slurp(dir.file("preset.wav"));
        EXPECT_TRUE(slurp(dir.file("imported.wav")) == by_preset)
            << "-p and -s of its export differ";
        const std::vector<int16_t> out = samples_of(by_preset);
        ASSERT_EQ(out.size(), in.samples.size());
        const double out_db = rms_db(out);
        int peak = 0;
        for (int16_t v : out) peak = std::max(peak, std::abs(int(v)));
        std::printf("[ %s %s ] %.2f dBFS RMS in, %.2f out, peak %d\n", row, in.name,
                    rms_db(in.samples), out_db, peak);
        EXPECT_GT(out_db, -60.0) << "not silent";
        EXPECT_LT(longest_full_scale_run(out), 4) << "cut at full scale";
    }
}

// A test name from a row: "US/0x2005" becomes "US_0x2005".
inline std::string row_test_name(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

}  // namespace vantrel::testing::fm_presets
