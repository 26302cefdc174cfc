// Every export reads back: the largest settings file the writer can make
// (both noise-reduction profiles at 8 channels of 4,608 bins, each value the
// widest the import keeps, every text setting at its length limit) is
// within the reader's size limit and comes back whole.

#include "tests/params/lists_fixture.h"

#include "params/noise_profiles.h"
#include "params/settings_io.h"
#include "params/value_parameters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace vantrel::test {
namespace {

// The widest "%f" text a kept profile value has: the import refuses a
// profile with a value above twice the largest bin magnitude of the largest
// block (2 x 32768 x 65536).
constexpr float kWidestValue = 4294967296.0f;
constexpr int32_t kLargestBlock = 65536;

class LargestExport : public ListsTest {};

TEST_F(LargestExport, ReadsBackWhole) {
    // The file that makes it: every saved text setting at its limit, the
    // profiles full.
    SettingsDocument doc;
    ListsPlaces source;
    SettingsModel source_model(source.places, {});
    ParameterSet& set = source_model.parameters();
    const GroupRange r = set.group_range(kGroupConfiguration);
    int strings = 0;
    for (int32_t pos = r.from; pos < r.to; ++pos) {
        auto* s = parameter_as<StringParameter>(set.at(pos));
        if (s == nullptr || !s->is_saved() || s->masked() || s->value_text(0) == nullptr) continue;
        doc[s->section_name()][s->value_name(0)] =
            std::string(static_cast<size_t>(s->max_length()), 'x');
        ++strings;
    }
    ASSERT_GT(strings, 0);
    doc["PNR"]["External PNR data available"] = "1";
    char widest[64];
    std::snprintf(widest, sizeof widest, "%f", static_cast<double>(kWidestValue));
    for (const char* profile : {"PNR Normal", "PNR Low Latency Monitoring"}) {
        doc[profile] = {{"Block size", std::to_string(kLargestBlock)}, {"Channels", "8"},
                        {"Overlap", "2"}};
        for (int c = 1; c <= NoiseProfileSet::kChannels; ++c) {
            SettingsSection& section = doc[std::string(profile) + " channel " + std::to_string(c)];
            for (int b = 0; b < NoiseProfileSet::kBins; ++b) {
                for (const char* table : {"Min %4d", "Avg %4d", "Sig %4d"}) {
                    char key[32];
                    std::snprintf(key, sizeof key, table, b);
                    section[key] = widest;
                }
            }
        }
    }
    write_file(dir + "/largest.kvs", settings_text(doc));
    ASSERT_TRUE(source_model.load(dir + "/largest.kvs", false));

    // Its export is larger than a few MB, and is read again whole.
    const std::string path = dir + "/export.kvs";
    ASSERT_TRUE(source_model.export_to(path, true));
    const std::string text = read_file(path);
    std::printf("largest export: %zu bytes, limit %ld\n", text.size(), kSettingsFileMaxBytes);
    EXPECT_GT(text.size(), size_t(4) << 20);
    ListsPlaces target;
    SettingsModel target_model(target.places, {});
    ::testing::internal::CaptureStderr();
    const bool read = target_model.load(path, false);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(read);
    EXPECT_EQ(target.engine.pnr_data_present, 1);
    for (int p = 0; p < kNoiseProfiles; ++p) {
        const NoiseProfileSet& back = target.chain.pnr.profiles[p];
        EXPECT_EQ(back.block_size, kLargestBlock);
        EXPECT_EQ(back.channel_count, 8);
        const size_t last = NoiseProfileSet::at(7, NoiseProfileSet::kBins - 1);
        EXPECT_EQ(back.min[last], kWidestValue);
        EXPECT_EQ(back.sig[last], kWidestValue);
    }
    // And what it holds is exported again byte for byte.
    ASSERT_TRUE(target_model.export_to(dir + "/again.kvs", true));
    EXPECT_TRUE(read_file(dir + "/again.kvs") == text);
}

}  // namespace
}  // namespace vantrel::test
