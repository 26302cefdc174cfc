// Default crossover frequencies of the nine-band groups on the system's
// lists: the table by band count, the slots above the last band, the
// block-size and limiter defaults that follow the frequencies.

#include "tests/params/list_world.h"

#include "params/default_crossovers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel::test {
namespace {

constexpr int32_t kMb3Bands = 829, kMb3Frequency = 833, kMb3BlockSize = 2661, kMb3Limiter = 2507;
constexpr int32_t kMb5Bands = 3193, kMb5Frequency = 3207;

TEST(DefaultCrossovers, TableByBandCount) {
    struct Case {
        int64_t bands;
        float frequencies[9];   // values after the table was applied
        float tolerance;        // of the slots above the last band (float steps)
    };
    const Case cases[] = {
        {3, {40, 860, 15000, 16285.7142f, 17571.4285f, 18857.1428f, 20142.8571f, 21428.5714f, 22714.2857f}, 0.01f},
        {1, {40, 1040, 2040, 3040, 4040, 5040, 6040, 7040, 8040}, 0.001f},
        {9, {40, 100, 210, 420, 850, 1750, 3600, 7350, 15000}, 0.0f},
        {5, {40, 210, 860, 3600, 15000, 16800, 18600, 20400, 22200}, 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bands);
        ListWorld w;
        w.integer(kMb3Bands).set_value(c.bands);
        set_default_crossovers(w.set(), true, false, false, false);
        for (int i = 0; i < 9; ++i) {
            FloatParameter& f = w.real(kMb3Frequency + i);
            EXPECT_NEAR(f.get_value(), c.frequencies[i], c.tolerance) << i;
            EXPECT_EQ(f.default_value(), f.get_value()) << i;
        }
    }
}

TEST(DefaultCrossovers, BlockSizesAndLimitersFollowTheFrequencies) {
    ListWorld w;
    w.integer(kMb3Bands).set_value(3);
    const float untouched = w.real(kMb3Limiter + 3).default_value();
    // A value the user gave a slot above the last band goes back to that
    // slot's default, which the table leaves as it was.
    w.real(kMb3Limiter + 5).set_value(0.0333f);
    set_default_crossovers(w.set(), true, false, false, false);
    EXPECT_EQ(w.real(kMb3Limiter + 5).get_value(), w.real(kMb3Limiter + 5).default_value());
    EXPECT_FLOAT_EQ(w.real(kMb3Limiter + 0).get_value(), 0.0025f);
    EXPECT_FLOAT_EQ(w.real(kMb3Limiter + 1).get_value(), 0.04f);   // 860 / 16000, at most 0.04
    EXPECT_FLOAT_EQ(w.real(kMb3Limiter + 2).get_value(), 0.04f);
    EXPECT_EQ(w.real(kMb3Limiter + 3).default_value(), untouched);  // no band of its own
    // 1000 / (q / ratio) + 2, at most 40: the ratio runs from 50 Hz to 15 kHz.
    const float ratio = std::pow(15000.0f / 50.0f, 0.5f);
    EXPECT_FLOAT_EQ(w.real(kMb3BlockSize + 0).get_value(), 40.0f);
    EXPECT_NEAR(w.real(kMb3BlockSize + 2).get_value(), 1000.0f / (15000.0f / ratio) + 2.0f, 1e-4f);

    // Nine bands: ratio 300^(1/8), slot 0 capped at 40.
    ListWorld nine;
    nine.integer(kMb3Bands).set_value(9);
    set_default_crossovers(nine.set(), true, false, false, false);
    EXPECT_FLOAT_EQ(nine.real(kMb3BlockSize).get_value(), 40.0f);
}

// The block size divides the frequency by the ratio first: 1000 / (q /
// ratio) + 2 in single precision. The first 13 cases are every slot of the
// table's band counts 1 to 9 where multiplying by the ratio first (1000 x
// ratio / q + 2) rounds to the neighbouring float, each value written as an
// export writes it.
TEST(DefaultCrossovers, TheBlockSizeDividesTheFrequencyByTheRatioFirst) {
    struct Case {
        bool zadozer;
        int64_t bands;
        int band;         // counted from 1
        const char* expected;  // the value as an export writes it
    };
    const Case cases[] = {
        {false, 3, 2, "22.140125275"}, {false, 3, 9, "2.762537956"}, {false, 4, 3, "4.988540173"},
        {false, 6, 2, "21.557090759"}, {false, 6, 3, "8.385988235"}, {false, 6, 6, "2.208608866"},
        {false, 8, 7, "2.340178013"},  {false, 8, 8, "2.150585413"}, {false, 9, 2, "22.400470734"},
        {false, 9, 3, "11.714509964"}, {false, 9, 4, "6.857254982"}, {true, 9, 4, "8.892050743"},
        {true, 9, 5, "5.013363361"},
        // slots where the two orders agree, and the cap
        {false, 6, 4, "4.045186043"},  {true, 9, 2, "36.577064514"}, {false, 6, 1, "40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.zadozer ? "Zadozer" : "MB3") << " " << c.bands
                                        << " bands, band " << c.band);
        ListWorld w;
        w.integer(c.zadozer ? 2178 : kMb3Bands).set_value(c.bands);
        set_default_crossovers(w.set(), true, c.zadozer, false, false);
        FloatParameter& block = w.real((c.zadozer ? 2621 : kMb3BlockSize) + c.band - 1);
        EXPECT_STREQ(block.value_text(0), c.expected);
        EXPECT_EQ(block.default_value(), block.get_value());
    }
    // The export writes that float: WEB/0x200b's closing crossover call
    // leaves 6 bands so.
    ListWorld w;
    w.integer(kMb3Bands).set_value(6);
    set_default_crossovers(w.set(), true, false, true, false);
    w.set().apply_to_state();
    const SettingsDocument doc = w.exported();
    EXPECT_EQ(exported_value(doc, "Multiband Compressor 3", "RMS block size band 2"), "21.557090759");
    EXPECT_EQ(exported_value(doc, "Multiband Compressor 3", "RMS block size band 6"), "2.208608866");
}

TEST(DefaultCrossovers, UserFrequenciesMoveOnlyTheDefaults) {
    ListWorld w;
    w.integer(kMb3Bands).set_value(3);
    const float freq[3] = {40, 500, 16000};
    for (int i = 0; i < 3; ++i) w.real(kMb3Frequency + i).set_value(freq[i]);
    const float block = w.real(kMb3BlockSize + 1).get_value();
    set_default_crossovers(w.set(), false, false, false, false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.real(kMb3Frequency + i).get_value(), freq[i]);
        EXPECT_EQ(w.real(kMb3Frequency + i).default_value(), freq[i]);
    }
    // ratio (16000 / 40)^(1/2) = 20: the block size of band 2 defaults to
    // 1000 / (500 / 20) + 2 = 42, at most 40; its value is untouched.
    EXPECT_FLOAT_EQ(w.real(kMb3BlockSize + 1).default_value(), 40.0f);
    EXPECT_EQ(w.real(kMb3BlockSize + 1).get_value(), block);
    // Slots above the last band rise from it towards 24 kHz.
    EXPECT_NEAR(w.real(kMb3Frequency + 3).default_value(), 16000.0f + 8000.0f / 7.0f, 0.01f);

    // Keeping the frequencies: the defaults change, the values stay.
    ListWorld keep;
    keep.integer(kMb3Bands).set_value(2);
    keep.real(kMb3Frequency).set_value(55.0f);
    set_default_crossovers(keep.set(), true, false, true, false);
    EXPECT_EQ(keep.real(kMb3Frequency).get_value(), 55.0f);
    EXPECT_EQ(keep.real(kMb3Frequency).default_value(), 40.0f);
    EXPECT_FLOAT_EQ(keep.real(kMb3Limiter).get_value(), 0.0025f);
}

TEST(DefaultCrossovers, SecondSetAndAbsentGroups) {
    ListWorld w;
    w.integer(kMb5Bands).set_value(2);
    const float block = w.real(kMb3BlockSize).get_value();
    const float limiter = w.real(kMb3Limiter).get_value();
    set_default_crossovers(w.set(), true, false, false, true);
    EXPECT_EQ(w.real(kMb5Frequency).get_value(), 40.0f);
    EXPECT_EQ(w.real(kMb5Frequency + 1).get_value(), 15000.0f);
    EXPECT_EQ(w.real(kMb3BlockSize).get_value(), block);   // Multiband 2 has none of its own
    EXPECT_EQ(w.real(kMb3Limiter).get_value(), limiter);
    // A group whose entries are not registered is left alone.
    set_default_crossovers(w.set(), true, true, false, false);
    // A band count set outside its range is taken at the nearest end.
    w.integer(kMb5Bands).set_value(40);
    set_default_crossovers(w.set(), true, false, false, true);
    EXPECT_EQ(w.real(kMb5Frequency + 8).get_value(), 15000.0f);
    w.integer(kMb5Bands).set_value(0);
    set_default_crossovers(w.set(), true, false, false, true);
    EXPECT_EQ(w.real(kMb5Frequency).get_value(), 40.0f);
    EXPECT_TRUE(std::isfinite(w.real(kMb5Frequency + 8).get_value()));
}

// With the second-set flag no block size follows the frequencies, also when
// the first flags pick Zadozer Edovovuz: its centre frequencies take the
// table, its block sizes keep their values and defaults.
TEST(DefaultCrossovers, TheSecondSetFlagKeepsZadozersBlockSizes) {
    for (const bool second_set : {false, true}) {
        SCOPED_TRACE(second_set);
        ListWorld w;
        w.integer(2178).set_value(3);
        float values[9], defaults[9];
        for (int i = 0; i < 9; ++i) {
            FloatParameter& block = w.real(2621 + i);
            block.set_value(7.5f + float(i));
            values[i] = block.get_value();
            defaults[i] = block.default_value();
            w.real(2204 + i).set_value(1234.0f);
        }
        set_default_crossovers(w.set(), true, true, false, second_set);
        EXPECT_EQ(w.real(2204 + 0).get_value(), 40.0f);
        EXPECT_EQ(w.real(2204 + 1).get_value(), 860.0f);
        EXPECT_EQ(w.real(2204 + 2).get_value(), 15000.0f);
        for (int i = 0; i < 9; ++i) {
            const FloatParameter& block = w.real(2621 + i);
            if (second_set) {
                EXPECT_EQ(block.get_value(), values[i]) << i;
                EXPECT_EQ(block.default_value(), defaults[i]) << i;
            } else {
                EXPECT_EQ(block.get_value(), block.default_value()) << i;
                EXPECT_NE(block.get_value(), values[i]) << i;
            }
        }
    }
}

}  // namespace
}  // namespace vantrel::test
