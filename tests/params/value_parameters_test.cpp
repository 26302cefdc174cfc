// Value items: settings-file text in both directions, limits, reset modes,
// list selection rules, curves, and labels that cannot misread memory.

#include "params/value_parameters.h"
#include "params/text_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

namespace vantrel {
namespace {

class Values : public ::testing::Test {
protected:
    TextArea area;
    KeyBlock keys = build_key_block("Key");

    std::unique_ptr<FloatParameter> make_float(float v, float min = -1e30f, float max = 1e30f,
                                               float curve = 1.0f, int decimals = 2) {
        return std::make_unique<FloatParameter>(&area, 1, min, max, 1.0f, v, decimals, curve, keys,
                                                "S", "F", build_label_block("F|%.2f"), 1.0f);
    }
    std::unique_ptr<IntParameter> make_int(int64_t v, int64_t min, int64_t max, int64_t step = 1) {
        return std::make_unique<IntParameter>(&area, 2, min, max, step, v, keys, "S", "I",
                                              build_label_block("I|%d"));
    }
};

TEST_F(Values, FloatSettingsTextIsNineDecimalsTrimmed) {
    struct Case { float value; const char* text; };
    const Case cases[] = {
        {2.0f, "2"}, {0.5f, "0.5"}, {0.1f, "0.100000001"}, {2.5f, "2.5"}, {100.0f, "100"},
        {-0.0f, "-0"}, {0.0f, "0"}, {-3.25f, "-3.25"}, {1e-10f, "0"}, {1e-9f, "0.000000001"},
        {123456789.0f, "123456792"},
    };
    for (const Case& c : cases) {
        auto p = make_float(c.value);
        EXPECT_STREQ(p->value_text(0), c.text) << c.value;
    }
}

TEST_F(Values, FloatTextRoundTripsExactly) {
    const float values[] = {0.1f, 1.0f / 3.0f, 3.14159274f, 1e-5f, 12345.678f, -7.0e-3f};
    for (float v : values) {
        auto a = make_float(v);
        auto b = make_float(0.0f);
        std::string t = a->value_text(0);
        b->set_value_text(0, t.c_str());
        EXPECT_EQ(b->value(), v) << t;
        EXPECT_EQ(b->reference(), v);
    }
}

// A text that names no number ("nan", "inf") must leave the value and its
// reference alone, for every class that reads numbers by atof; so must a
// number beyond the range of a float for the float and curve items, which
// hold no such number. An integer item holds a number beyond its range to
// the range's end, whether a double holds it (1e300) or not (1e999, which
// atof reads as an infinity).
TEST_F(Values, NonFiniteNumbersLeaveValuesUnchanged) {
    struct Case {
        const char* text;
        bool number;     // a number, however large: an integer item takes it
        int64_t whole;   // what the integer item of range 0 to 10 then holds
    };
    const Case cases[] = {
        {"nan", false, 7},    {"NaN", false, 7},       {" -nan(12)", false, 7},
        {"inf", false, 7},    {"-inf", false, 7},      {"infinity", false, 7},
        {" +INF", false, 7},  {"1e999", true, 10},     {"-1e400", true, 0},
        {"0x1p99999", true, 10}, {"3.5e38", true, 10}, {"-1e300", true, 0},
    };
    for (const Case& c : cases) {
        const char* t = c.text;
        auto f = make_float(1.5f);
        f->take_changed(0, 0);
        f->set_value_text(0, t);
        EXPECT_EQ(f->value(), 1.5f) << t;
        EXPECT_EQ(f->reference(), 1.5f) << t;
        EXPECT_FALSE(f->take_changed(0, 0)) << t;

        auto i = make_int(7, 0, 10);
        i->set_value_text(0, t);
        EXPECT_EQ(i->value(), c.whole) << t;
        EXPECT_EQ(i->reference(), c.whole) << t;

        EqualizerCurve src;
        src.points[5] = 2.0f;
        EqualizerParameter e(&area, 4, 0, src, 0, keys, "S", "PEQ", build_label_block("PEQ|"));
        e.set_value_text(5, t);
        EXPECT_EQ(e.points()[5], 2.0f) << t;
        EXPECT_EQ(e.reference_curve().points[5], 2.0f) << t;
    }
    // Beyond the float range, within the double range: an integer reads it.
    auto i = make_int(7, 0, 10);
    i->set_value_text(0, "1e300");
    EXPECT_EQ(i->value(), 10);
}

// The ends of a float: its largest number, and numbers that round to it,
// are held; one that rounds beyond it is not. Its smallest normal number is
// held as it is; a denormal and a number too near 0 even for a double
// ("1e-400") are held as 0 of their sign, or as the nearest float.
TEST_F(Values, AFloatItemHoldsEveryNumberUpToTheFloatsEnds) {
    struct Case {
        const char* text;
        bool held;
        float value;
    };
    const float largest = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"3.4028235e38", true, largest},
        {"-3.4028235e38", true, -largest},
        {"0x1.fffffefffffffp127", true, largest},  // the double just below the tie
        {"0x1.ffffffp127", false, 0.0f},           // the tie, which rounds to an infinity
        {"3.5e38", false, 0.0f},
        {"1e39", false, 0.0f},
        {"1.17549435e-38", true, std::numeric_limits<float>::min()},
        {"1e-400", true, 0.0f},
        {"-1e-400", true, -0.0f},
    };
    for (const Case& c : cases) {
        auto f = make_float(1.5f);
        f->set_value_text(0, c.text);
        EXPECT_EQ(f->value(), c.held ? c.value : 1.5f) << c.text;
        if (c.held) {
            EXPECT_EQ(std::signbit(f->value()), std::signbit(c.value)) << c.text;
        }
    }
}

// A text that holds no number reads as 0, as the C library's atof and atoi
// read it, and becomes the reference.
TEST_F(Values, TextsWithoutANumberReadAsZero) {
    const char* texts[] = {"loud", "abc", "+", ".", "  ", "--1", "x1", "e5", "0x"};
    for (const char* t : texts) {
        auto f = make_float(1.5f);
        f->set_value_text(0, t);
        EXPECT_EQ(f->value(), 0.0f) << t;
        EXPECT_EQ(f->reference(), 0.0f) << t;

        auto i = make_int(7, -5, 10);
        i->set_value_text(0, t);
        EXPECT_EQ(i->value(), 0) << t;
        EXPECT_EQ(i->reference(), 0) << t;

        BoolParameter b(&area, 3, 1, 0, keys, "S", "B", build_label_block("B|%s"));
        b.set_value_text(0, t);
        EXPECT_EQ(b.value(), 0) << t;
        EXPECT_EQ(b.reference(), 0) << t;

        EqualizerCurve src;
        src.points[5] = 2.0f;
        EqualizerParameter e(&area, 4, 0, src, 0, keys, "S", "PEQ", build_label_block("PEQ|"));
        e.set_value_text(5, t);
        EXPECT_EQ(e.points()[5], 0.0f) << t;
        EXPECT_EQ(e.reference_curve().points[5], 0.0f) << t;
    }
}

TEST_F(Values, NumbersReadLikeTheCLibraryInTheCLocale) {
    struct Case { const char* text; float value; };
    const Case cases[] = {{"2", 2.0f},        {" 0.25", 0.25f},   {"+3", 3.0f},
                          {"-1.5e2", -150.0f}, {"4abc", 4.0f},     {".5", 0.5f},
                          {"1,5", 1.0f},       {"0x1p4", 16.0f},   {"0X1.8p1", 3.0f},
                          {"-0x10", -16.0f},   {"0x.8", 0.5f},     {"1e-50", 0.0f}};
    for (const Case& c : cases) {
        auto f = make_float(99.0f);
        f->set_value_text(0, c.text);
        EXPECT_EQ(f->value(), c.value) << c.text;

        auto i = make_int(99, -1000, 1000);
        i->set_value_text(0, c.text);
        EXPECT_EQ(i->value(), static_cast<int64_t>(c.value)) << c.text;

        EqualizerCurve src;
        EqualizerParameter e(&area, 4, 0, src, 0, keys, "S", "PEQ", build_label_block("PEQ|"));
        e.set_value_text(3, c.text);
        EXPECT_EQ(e.points()[3], c.value) << c.text;
    }
}

// A switch reads its text as the C library's atoi does: a decimal integer,
// on when it is not 0. Each case starts from the other value.
TEST_F(Values, SwitchTextReadsAsADecimalInteger) {
    struct Case { const char* text; uint8_t value; };
    const Case cases[] = {{"1", 1},    {"0", 0},     {"2", 1},    {" -3", 1}, {"0.5", 0},
                          {"1e-5", 1}, {"0x1p4", 0}, {"nan", 0},  {"inf", 0}, {"loud", 0},
                          {"7 dB", 1}};
    for (const Case& c : cases) {
        BoolParameter b(&area, 3, c.value == 0 ? 1 : 0, 0, keys, "S", "B",
                        build_label_block("B|%s"));
        b.set_value_text(0, c.text);
        EXPECT_EQ(b.value(), c.value) << c.text;
        EXPECT_EQ(b.reference(), c.value) << c.text;
    }
}

// The display texts read their numbers the same way: a float's by atof, an
// integer's by atoi; a number outside the limits is refused.
TEST_F(Values, DisplayTextsReadLikeTheCLibrary) {
    struct Case { const char* text; float value; };
    const Case cases[] = {{"0x1p2", 4.0f}, {"loud", 0.0f}, {"nan", 8.0f}, {"20", 8.0f},
                          {"2.5", 2.5f}};
    for (const Case& c : cases) {
        auto f = make_float(8.0f, -10.0f, 10.0f);
        f->set_display_text(c.text);
        EXPECT_EQ(f->value(), c.value) << c.text;
    }
    struct IntCase { const char* text; int64_t value; };
    const IntCase int_cases[] = {{"0x10", 0}, {"loud", 0}, {"12.9", 12}, {"-2", 7},
                                 {"99999999999", 7}};
    for (const IntCase& c : int_cases) {
        auto i = make_int(7, 0, 50);
        i->set_display_text(c.text);
        EXPECT_EQ(i->value(), c.value) << c.text;
    }
}

TEST_F(Values, IntegerSettingsTextTruncatesAndClamps) {
    struct Case { const char* text; int64_t value; };
    const Case cases[] = {{"12.7", 10}, {"-3.9", 0}, {"7.9", 7}, {"5", 5}, {"1e30", 10},
                          {"-1e30", 0}};
    for (const Case& c : cases) {
        auto p = make_int(3, 0, 10);
        p->set_value_text(0, c.text);
        EXPECT_EQ(p->value(), c.value) << c.text;
        EXPECT_EQ(p->reference(), c.value) << c.text;
    }
    auto p = make_int(3, 0, 10);
    p->set_value_text(0, "");
    EXPECT_EQ(p->value(), 3);
}

TEST_F(Values, HexMaskIsStoredInDecimalAndShownInHex) {
    HexMaskParameter m(&area, 5, 4, 0xBEEF, keys, "S", "M", build_label_block("Mask|%llX"));
    EXPECT_EQ(m.max(), 65535);
    EXPECT_STREQ(m.value_text(0), "48879");
    EXPECT_STREQ(m.display_value(), "beef");
    EXPECT_STREQ(m.format_label(3, 0), "Mask|BEEF");
    m.set_value_text(0, "70000");
    EXPECT_EQ(m.value(), 65535);
    DigitsParameter d(&area, 6, 3, 5, keys, "S", "D", build_label_block("D|%d"));
    EXPECT_EQ(d.max(), 999);
}

TEST_F(Values, NormalisedValuesOfIntegersAndLists) {
    auto p = make_int(0, 0, 100, 10);
    p->set_normalized_value(0, 0.5f);
    EXPECT_EQ(p->value(), 5);
    const ListEntry table[] = {{0, "a", "A", 0}, {1, "b", "B", 0}, {2, "c", "C", 0}};
    ListParameter l(&area, 7, table, 0, 3, 2, 0, keys, "S", "L", build_label_block("L|%s"));
    l.set_normalized_value(0, 0.5f);
    EXPECT_EQ(l.selected_value(), 1);
}

TEST_F(Values, ResetModes) {
    BoolParameter b(&area, 8, 0, 0, keys, "S", "B", build_label_block("B|%s"));
    b.set_second_default(0);
    b.set_value(1);
    b.reset_value(kResetSecondIfDiffers);  // second default equals the default: nothing
    EXPECT_EQ(b.value(), 1);
    b.set_second_default(1);
    b.set_value(0);
    b.reset_value(kResetSecond);
    EXPECT_EQ(b.value(), 1);
    EXPECT_EQ(b.reference(), 1);
    b.reset_value(kResetDefaultOnly);
    EXPECT_EQ(b.value(), 0);
    EXPECT_EQ(b.reference(), 1);
    b.reset_value(kResetReference);
    EXPECT_EQ(b.value(), 1);
    b.reset_value(kResetDefault);
    EXPECT_EQ(b.value(), 0);
    EXPECT_EQ(b.reference(), 0);

    auto f = make_float(1.0f);
    f->set_value(3.0f);
    f->set_resettable(false);
    f->reset_value(kResetDefault);
    EXPECT_EQ(f->value(), 3.0f);
}

TEST_F(Values, BoolTextAndEmptyText) {
    BoolParameter b(&area, 9, 0, 0, keys, "S", "B", build_label_block("B|%s"));
    b.set_value_text(0, "5");
    EXPECT_EQ(b.value(), 1);
    EXPECT_STREQ(b.value_text(0), "1");
    b.set_value(0);
    b.set_value_text(0, "");  // value kept, reference follows the value
    EXPECT_EQ(b.value(), 0);
    EXPECT_EQ(b.reference(), 0);
    EXPECT_STREQ(b.format_label(2, 0), "B|NO");
}

// An empty text sets nothing on a number item, not even the reference: a
// value moved by another road stays, and a reset to the reference goes back
// to what the last text gave. A switch alone takes its value as the
// reference after an empty text.
TEST_F(Values, AnEmptyTextLeavesANumbersReferenceAndMovesOnlyASwitchs) {
    struct Case {
        const char* name;
        std::unique_ptr<Parameter> item;
        const char* moved;      // the value after set_normalized_value(1)
        const char* reference;  // the value after the reset to the reference
    };
    const LabelBlock labels = build_label_block("X|%g");
    Case cases[] = {
        {"float", make_float(1.0f), "0.5", "1"},
        {"gain",
         std::make_unique<GainParameter>(&area, 21, 0.25f, 8.0f, 4.0f, 2.0f, 2, 1.0f, 1.0f, 1.0f, keys, "S",
                                         "G", labels),
         "4", "2"},
        {"inverse float",
         std::make_unique<InverseFloatParameter>(&area, 22, 0.0f, 8.0f, 4.0f, 2.0f, 2, 1.0f, 100.0f, 1.0f,
                                                 keys, "S", "V", labels),
         "4", "2"},
        {"whole number", make_int(3, 0, 10, 10), "10", "3"},
        {"hexadecimal mask", std::make_unique<HexMaskParameter>(&area, 23, 4, 0xBEEF, keys, "S", "M", labels),
         "65535", "48879"},
        {"digits", std::make_unique<DigitsParameter>(&area, 24, 3, 42, keys, "S", "D", labels), "999", "42"},
        {"switch", std::make_unique<BoolParameter>(&area, 25, 0, 0, keys, "S", "B", labels), "1", "1"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parameter& p = *c.item;
        p.set_normalized_value(0, 1.0f);
        ASSERT_STREQ(p.value_text(0), c.moved);
        p.take_changed(0, 0);
        p.set_value_text(0, "");
        EXPECT_STREQ(p.value_text(0), c.moved);
        EXPECT_FALSE(p.take_changed(0, 0));
        p.reset_value(kResetReference);
        EXPECT_STREQ(p.value_text(0), c.reference);
    }
}

TEST_F(Values, ListSelectionRules) {
    const ListEntry table[] = {{0, "Off", "off", 0}, {4, "Four", "four", 0}, {4, "Again", "again", 0}};
    ListParameter l(&area, 10, table, 1, 3, 1, 0, keys, "S", "L", build_label_block("L|%s"));
    l.take_changed(0, 0);
    l.select_value(4);  // the later of two equal values wins
    EXPECT_EQ(l.selected_index(), 2);
    l.take_changed(0, 0);
    l.select_value(4);  // selecting it again still marks a change
    EXPECT_TRUE(l.take_changed(0, 0));
    l.select_value(77);  // not in the table: reads as the first entry
    EXPECT_EQ(l.selected_index(), 0);
    EXPECT_EQ(l.selected_value(), 0);

    l.set_value_text(0, "Four");
    EXPECT_EQ(l.selected_index(), 1);
    EXPECT_EQ(l.reference(), 4);
    l.take_changed(0, 0);
    l.set_value_text(0, "");  // an empty text selects nothing, not even the custom entry
    EXPECT_STREQ(l.value_text(0), "Four");
    EXPECT_FALSE(l.take_changed(0, 0));
    l.set_value_text(0, "My own");  // custom entry
    EXPECT_STREQ(l.value_text(0), "My own");
    EXPECT_STREQ(l.display_value(), "---");
    EXPECT_EQ(l.selected_value(), kCustomEntryValue);
    EXPECT_EQ(l.reference(), 4);
    l.select_value(kCustomEntryValue);  // the custom entry stays selected
    EXPECT_EQ(l.selected_value(), kCustomEntryValue);

    ListParameter strict(&area, 11, table, 0, 3, 1, 4, keys, "S", "L", build_label_block("L|%s"));
    strict.set_value_text(0, "nothing");
    EXPECT_EQ(strict.selected_value(), 4);
}

TEST_F(Values, EmptyListTableNeverReadsOutside) {
    ListParameter l(&area, 12, nullptr, 0, 5, 1, 3, keys, "S", "L", build_label_block("L|%s"));
    EXPECT_STREQ(l.value_text(0), "");
    EXPECT_STREQ(l.display_value(), "");
    EXPECT_STREQ(l.format_label(0, 0), "L|");
}

// A menu with a value store keeps the text of its choice there, cut to the
// store; a menu without one formats its value into the shared slot.
TEST_F(Values, MenusKeepTheirChoiceInTheirValueStore) {
    const ListEntry table[] = {{0, "Factory", "factory", 0}, {1, "A much longer preset name", "long", 0}};
    struct Case { bool preset; size_t store_size; const char* set; const char* kept; };
    const Case cases[] = {{false, 80, "Factory", "Factory"},
                          {true, 80, "A much longer preset name", "A much longer preset name"},
                          {false, 7, "A much longer preset name", "A much"},
                          {true, 80, "not an entry", "Factory"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        char store[80];
        std::fill(std::begin(store), std::end(store), 'x');
        std::unique_ptr<MenuParameter> m;
        if (c.preset)
            m = std::make_unique<PresetMenuParameter>(&area, 10374, table, 2, "Preset", build_label_block("PRESET|%s"),
                                                      store, c.store_size);
        else
            m = std::make_unique<MenuParameter>(&area, 10371, table, 2, "Reset", build_label_block("RESET|%s"), store,
                                                c.store_size);
        m->set_value_text(0, c.set);
        EXPECT_STREQ(store, c.kept);  // set without being asked for
        EXPECT_EQ(m->value_text(0), static_cast<const char*>(store));
        EXPECT_STREQ(store, c.kept);
    }
    MenuParameter plain(&area, 10375, table, 2, "About", build_label_block("ABOUT|%s"));
    EXPECT_EQ(plain.value_store(), nullptr);
    plain.set_value_text(0, "A much longer preset name");
    EXPECT_STREQ(plain.value_text(0), "A much longer preset name");
}

TEST_F(Values, GainLevelAndLabel) {
    GainParameter g(&area, 13, 0.25f, 4.0f, 4.0f, 2.0f, 2, 1.0f, 1.0f, 1.0f, keys, "S", "G",
                    build_label_block("Rel. non-FM|%+.2f dB (%.2fx)"));
    EXPECT_STREQ(g.format_label(1, 0), "Rel. non-FM|+6.02 dB (2.00x)");
    EXPECT_STREQ(g.format_value(1, 0), "+6.02");
    GainParameter z(&area, 14, -2.0f, 2.0f, 1.0f, 0.0f, 2, 1.0f, 0.0f, 1.0f, keys, "S", "G",
                    build_label_block("G|%.1f dB"));
    EXPECT_NEAR(z.level_db(), 0.0, 1e-9);  // ratio value + 1
    z.set_value(-1.0f);
    EXPECT_EQ(z.level_db(), -99.0);
    g.set_display_text("0");
    EXPECT_EQ(g.value(), 1.0f);
    g.set_display_text("40");  // factor 100 is above the limit
    EXPECT_EQ(g.value(), 1.0f);
}

TEST_F(Values, PositionCurves) {
    auto c20 = make_float(0.01f, 0.0f, 1.0f, 20.0f);
    auto c2 = make_float(0.3f, 0.0f, 1.0f, 2.0f);
    float t = std::pow(0.3f, 0.5f);
    EXPECT_FLOAT_EQ(c2->position(), t);
    for (float p : {0.05f, 0.2f, 0.4f, 0.6f, 0.9f}) {
        c20->set_position(p);
        EXPECT_NEAR(c20->position(), p, 2e-4) << p;
    }
    c2->set_position(0.5f);
    EXPECT_FLOAT_EQ(c2->value(), 0.25f);  // not rounded
    auto c1 = make_float(0.0f, 0.0f, 1.0f, 1.0f, 2);
    c1->set_position(0.123456f);
    EXPECT_FLOAT_EQ(c1->value(), 0.12f);  // rounded to the shown decimals
}

// Below each knee k the position is k x (p / k)^2 with the square taken
// before the scaling by the knee; the other grouping, (k x q) x q, lands
// one float step away on these values. Each row takes the bends that its
// curve and value reach (curve 10: the 0.75 knee, then 0.25 for the
// smaller values; curve 20 also the 0.5 and 0.125 knees).
TEST_F(Values, PositionBendSquaresBeforeScaling) {
    struct Case { float value, curve, position; };
    const Case cases[] = {
        {0.0005f, 10.0f, 0.291563213f},   // bent at the 0.75 knee only
        {0.0001f, 10.0f, 0.17862308f},    // bent at the 0.75 knee, then the 0.25 one
        {0.0005f, 20.0f, 0.623499036f},   // bent at the 0.75 knee only
        {1e-6f, 20.0f, 0.20131439f},      // bent at the 0.75, 0.5 and 0.25 knees in turn
        {1e-12f, 20.0f, 5.13853547e-06f}, // bent at all four knees in turn
    };
    for (const Case& c : cases) {
        auto p = make_float(c.value, 0.0f, 1.0f, c.curve);
        EXPECT_EQ(p->position(), c.position) << c.value << " curve " << c.curve;
    }
}

// The steps of the shown precision: 10^decimals x range x both display
// factors, rounded; the outside value is the value plus the offset (0).
TEST_F(Values, FloatStepCountAndExternalValue) {
    struct Case { float min, max; int decimals; float shown_factor; float steps; };
    const Case cases[] = {
        {0.0f, 1.0f, 2, 1.0f, 100.0f},
        {0.0f, 10.0f, 1, 1.0f, 100.0f},
        {-1.0f, 1.0f, 0, 1.0f, 2.0f},
        {0.0f, 1.2f, 1, 1.0f, 12.0f},
        {0.0f, 1.0f, 0, 100.0f, 100.0f},   // shown as a percentage
        {0.0f, 0.25f, 0, 1.0f, 0.0f},      // under half a step: none
        {0.0f, 0.5f, 0, 1.0f, 1.0f},       // half a step rounds up
    };
    for (const Case& k : cases) {
        auto f = make_float(k.min, k.min, k.max, 1.0f, k.decimals);
        if (k.shown_factor != 1.0f) f->set_display_factor(k.shown_factor);
        EXPECT_EQ(f->step_count(), k.steps) << k.min << ".." << k.max << " d" << k.decimals;
    }
    auto f = make_float(0.0f, -10.0f, 10.0f);
    f->take_changed(0, 0.0);  // start from a clear flag
    f->set_external_value(2.5f);
    EXPECT_EQ(f->value(), 2.5f);
    EXPECT_EQ(f->get_value(), 2.5f);
    EXPECT_TRUE(f->take_changed(0, 0.0));
    f->set_external_value(2.5f);
    EXPECT_FALSE(f->take_changed(0, 0.0));  // the same value marks nothing
}

TEST_F(Values, ShownForLevelComparesTheLevels) {
    struct Case { int32_t required, current; bool shown; };
    const Case cases[] = {{0, 0, true}, {1, 2, true}, {2, 2, true}, {3, 2, false}, {1, -1, false}};
    for (const Case& k : cases) {
        auto f = make_float(0.0f);
        EXPECT_TRUE(f->set_shown_for_level(k.required, k.current));
        EXPECT_EQ(f->is_visible(), k.shown) << k.required << " " << k.current;
    }
}

TEST_F(Values, EqualizerBandSettingIsTheSourceCurvesMode) {
    EqualizerCurve src;
    src.mode = 12;
    EqualizerParameter e(&area, 19, 0, src, 0, keys, "Equalizer", "PEQ", build_label_block("PEQ|"));
    EXPECT_EQ(e.band_setting(), 12);
    EXPECT_EQ(e.curve().marker, -1);
}

TEST_F(Values, EqualizerPointNamesAndText) {
    EqualizerCurve src;
    src.points[0] = 1.25f;
    src.points[1] = -0.1f;
    EqualizerParameter e(&area, 15, 0, src, 0, keys, "Equalizer", "PEQ", build_label_block("PEQ|"));
    EXPECT_EQ(e.value_count(), 256);
    EXPECT_STREQ(e.value_name(0), "PEQ 10 Hz");
    EXPECT_STREQ(e.value_name(128), "PEQ 490 Hz");
    EXPECT_STREQ(e.value_text(0), "1.25");
    EXPECT_STREQ(e.value_text(1), "-0.1");
    EXPECT_EQ(e.value_text(256), nullptr);
    EXPECT_STREQ(e.display_value(), "peq");
    e.set_value_text(3, "2.5");
    EXPECT_EQ(e.points()[3], 2.5f);
    EXPECT_EQ(e.curve().change_counter, 1);
    EqualizerCurve flat;
    e.set_points(flat);
    EXPECT_EQ(e.curve().change_counter, 4);  // three points differed
}

// A point outside the curve sets nothing: not the curve's points, not the
// points the store holds beyond them, not the reference, not the counter.
TEST_F(Values, APointOutsideTheCurveSetsNothing) {
    EqualizerCurve src;
    src.point_count = 64;
    EqualizerParameter e(&area, 20, 0, src, 0, keys, "Common", "PER", build_label_block("PER|"));
    ASSERT_EQ(e.value_count(), 64);
    for (const int index : {64, 100, 255, 256, 1000, -1}) {
        SCOPED_TRACE(index);
        e.take_changed(0, 0);
        e.set_value_text(index, "5.5");
        EXPECT_FALSE(e.take_changed(0, 0));
        EXPECT_EQ(e.curve().change_counter, 0);
        for (int i = 0; i < EqualizerCurve::kMaxPoints; ++i) {
            EXPECT_EQ(e.points()[i], 0.0f) << i;
            EXPECT_EQ(e.reference_curve().points[size_t(i)], 0.0f) << i;
        }
    }
    e.set_value_text(63, "5.5");  // the last point of the curve
    EXPECT_EQ(e.points()[63], 5.5f);
    EXPECT_EQ(e.reference_curve().points[63], 5.5f);
}

// A point's text keeps seven decimals where they give the point back when
// read again, and takes more only where they do not, so that an exported
// curve imports unchanged.
TEST_F(Values, EqualizerPointTextGivesThePointBack) {
    struct Case {
        float point;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},                 // seven decimals suffice: as always
        {-11.918367f, "-11.9183674"},  // likewise, the seventh decimal kept
        {0.97959185f, "0.97959185"},   // seven decimals would read back one step lower
        {-0.93877554f, "-0.93877554"},
        {0.000000001234f, "0.000000001234"},
    };
    EqualizerCurve src;
    for (std::size_t i = 0; i < std::size(cases); ++i) src.points[i] = cases[i].point;
    EqualizerParameter e(&area, 17, 0, src, 0, keys, "Equalizer", "PEQ", build_label_block("PEQ|"));
    EqualizerParameter back(&area, 18, 0, EqualizerCurve{}, 0, keys, "Equalizer", "PEQ",
                            build_label_block("PEQ|"));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int index = static_cast<int>(i);
        EXPECT_STREQ(e.value_text(index), cases[i].text) << cases[i].point;
        back.set_value_text(index, e.value_text(index));
        EXPECT_EQ(back.points()[i], cases[i].point) << cases[i].text;
    }
}

TEST_F(Values, StringTextIsBounded) {
    StringParameter s(&area, 16, 5, "abcdefgh", keys, "S", "T", build_label_block("T|%s"));
    EXPECT_STREQ(s.text(), "abcde");
    s.set_value_text(0, "");
    EXPECT_STREQ(s.value_text(0), "");
    s.set_value_text(0, "0123456789");
    EXPECT_STREQ(s.reference(), "01234");
}

// Labels are formats; each conversion is printed with the type of the value
// given, so mismatched or extra conversions print text, never garbage.
TEST(LabelFormat, ConversionsUseTheArgumentsOwnType) {
    char out[64];
    struct Case { const char* format; FormatArg arg; const char* expect; };
    const Case cases[] = {
        {"X|%d", FormatArg::of_int(int64_t(1) << 40), "X|1099511627776"},
        {"X|%s", FormatArg::of_real(2.5), "X|2.5"},
        {"X|%.1f%%", FormatArg::of_int(3), "X|3.0%"},
        {"X|%d %d", FormatArg::of_int(1), "X|1 %d"},
        {"X|%n", FormatArg::of_int(1), "X|%n"},
        {"X|%*d", FormatArg::of_int(1), "X|%*d"},
        {"X|%", FormatArg::of_int(1), "X|%"},
    };
    for (const Case& c : cases) {
        format_variant(out, sizeof out, c.format, &c.arg, 1);
        EXPECT_STREQ(out, c.expect) << c.format;
    }
    FormatArg big = FormatArg::of_text(
        "0123456789012345678901234567890123456789012345678901234567890123456789");
    format_variant(out, 16, "%s", &big, 1);
    EXPECT_EQ(std::string(out).size(), 15u);
}

TEST(LabelBlocks, CountIsThePositionOfTheLastText) {
    LabelBlock b = build_label_block(nullptr, "second");
    EXPECT_EQ(b.count, 2);
    EXPECT_STREQ(b.text[0], "");
    TextArea area;
    Parameter none(&area, 1, KeyBlock{}, "", "", build_label_block());
    EXPECT_EQ(none.format_label(0, 0), nullptr);
    Parameter action(&area, 2, KeyBlock{}, "", "", build_label_block("Reset median calculation|"));
    EXPECT_STREQ(action.format_label(0, 0), "Reset median calculation|");
    std::string long_section(200, 's');
    Parameter cut(&area, 3, KeyBlock{}, long_section.c_str(), "", build_label_block());
    EXPECT_EQ(std::string(cut.section_name()).size(), 127u);
}

TEST(ChangeFlags, EachConsumerReadsItsOwnFlag) {
    TextArea area;
    BoolParameter b(&area, 1, 0, 0, KeyBlock{}, "S", "B", build_label_block("B|%s"));
    b.take_changed(3, 0);
    b.take_changed(7, 0);
    b.set_value(1);
    EXPECT_TRUE(b.take_changed(3, 0));
    EXPECT_TRUE(b.take_changed(7, 0));
    EXPECT_FALSE(b.take_changed(3, 0));
    b.set_visible(true);  // unchanged: nothing marked
    EXPECT_FALSE(b.take_changed(3, 0));
    b.set_visible(false);
    EXPECT_TRUE(b.take_changed(3, 0));
    EXPECT_TRUE(b.take_attributes_changed(5));
}

}  // namespace
}  // namespace vantrel
