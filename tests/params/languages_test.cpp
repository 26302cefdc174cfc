// Languages: the table of languages, ".kvl" files (regular files of at most
// 64 KB only), translations of labels with variants and brace groups, and
// the language step of the configuration list.

#include "tests/params/lists_fixture.h"

#include "params/display_items.h"
#include "params/languages.h"
#include "params/layout_items.h"

#include <sys/stat.h>

namespace vantrel::test {
namespace {

// Checks how interface languages are found, read and applied to parameter labels. The tests go
// from the parts to the whole: first the table of names, then the reader that turns a file into a
// key-to-text map, then that map applied to single parameters, and last a language chosen in a
// complete parameter set. Files are written to the fixture's scratch folder, so each test makes
// the files it reads. The last test depends on the order of its steps, because the notice and the
// labels follow from the languages loaded before.
class Languages : public ListsTest {};

TEST_F(Languages, TableListsTheBuiltInLanguagesAndTheFilesOfTheProgramFolder) {
    LanguageTable none("");
    EXPECT_EQ(none.count(), 8);
    EXPECT_STREQ(none.entries()[0].text, "Standard (English)");
    EXPECT_STREQ(none.entries()[1].text, "Dutch (Nederlands)");
    // The entry after the last one has a null text, which ends the list for code that walks it
    // without the count.
    EXPECT_EQ(none.entries()[8].text, nullptr);
    EXPECT_EQ(none.name_of(0), nullptr);
    EXPECT_EQ(none.name_of(-9999), nullptr);

    write_file(dir + "/Klingon.KVL", "Language=Hol\n");
    ::mkdir((dir + "/Folder.kvl").c_str(), 0700);
    LanguageTable files(dir);
    // Eight built-in languages plus one file: the extension matches in capitals too and is cut
    // from the name, while the folder is left out despite its ending. The file's value continues
    // the numbering, at 8.
    ASSERT_EQ(files.count(), 9);
    EXPECT_STREQ(files.entries()[8].text, "Klingon");
    EXPECT_EQ(files.entries()[8].value, 8);
}

TEST_F(Languages, TranslationFilesAreRegularFilesOfAtMost64KB) {
    TranslationMap map;
    // CR, LF and CR LF each end a line. A line without an equals sign is skipped, the first equals
    // sign splits key from text (B gives "2=3"), and a repeated key keeps its last text, so A is
    // 4.
    write_file(dir + "/ok.kvl", "A=1\r\nno equals sign\nB=2=3\rA=4\n");
    EXPECT_TRUE(read_translation_file(dir + "/ok.kvl", map));
    EXPECT_EQ(map, (TranslationMap{{"A", "4"}, {"B", "2=3"}}));

    // The four bytes of "A=1\n" put the file just over the limit.
    write_file(dir + "/big.kvl", "A=1\n" + std::string(kTranslationFileLimit, 'x'));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(read_translation_file(dir + "/big.kvl", map));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("larger than 64 KB"), std::string::npos);
    // A refused file also clears the map, which still held A and B from the read before; no part
    // of the first line stays.
    EXPECT_TRUE(map.empty());

    ::mkfifo((dir + "/pipe.kvl").c_str(), 0600);
    EXPECT_FALSE(read_translation_file(dir + "/pipe.kvl", map));  // returns at once: never blocks
    ::symlink((dir + "/ok.kvl").c_str(), (dir + "/link.kvl").c_str());
    // The link is refused although its target was read successfully above.
    EXPECT_FALSE(read_translation_file(dir + "/link.kvl", map));
    EXPECT_FALSE(read_translation_file(dir + "/missing.kvl", map));
}

TEST_F(Languages, LabelsTakeTheirTranslationWithVariantsAndBraces) {
    TextArea area;
    struct Case {
        const char* labels[3];
        TranslationMap map;
        int count;
        const char* first;
        // Null where the second label isn't checked.
        const char* second;
    };
    // Keys come from the first label, without its "|" part and with brace groups emptied; ".1" and
    // ".2" name the shorter variants. The group's own text goes back into the translation, so "{
    // 1}" after "Band " leaves two spaces. An empty text for ".1" cuts three labels to one, and a
    // text for ".2" adds a third to two.
    const Case cases[] = {
        {{"Band { 1} frequency|%.0f Hz", nullptr, nullptr}, {{"Band {} frequency", "Band {} frequentie"}}, 1,
         "Band  1 frequentie|%.0f Hz", nullptr},
        {{"Band { 1} frequency|%.0f Hz", nullptr, nullptr}, {}, 1, "Band  1 frequency|%.0f Hz", nullptr},
        {{"Level|%d", "Lvl|%d", "L|%d"}, {{"Level.1", ""}}, 1, "Level|%d", nullptr},
        {{"Level|%d", "Lvl|%d", nullptr}, {{"Level.2", "Niv"}}, 3, "Level|%d", "Lvl|%d"},
        {{"Level|%d", "Lvl|%d", nullptr}, {{"Level.0", "Pegel"}, {"Level.1", "Peg"}}, 2, "Pegel|%d", "Peg|%d"},
        // A translation is text: its percent signs print as they are.
        {{"Level|%d", nullptr, nullptr}, {{"Level", "%n%s 100%"}}, 1, "%%n%%s 100%%|%d", nullptr},
    };
    for (const Case& c : cases) {
        IntParameter p(&area, 1, 0, 100, 100, 7, KeyBlock{}, "S", "N",
                       build_label_block(c.labels[0], c.labels[1], c.labels[2]));
        apply_translation(p, c.map);
        EXPECT_EQ(p.working_labels().count, c.count) << c.labels[0];
        EXPECT_STREQ(p.working_labels().text[0], c.first);
        if (c.second) {
            EXPECT_STREQ(p.working_labels().text[1], c.second);
        }
    }
    IntParameter printed(&area, 1, 0, 100, 100, 7, KeyBlock{}, "S", "N", build_label_block("Level|%d"));
    // The doubled percent signs become single again when the label is formatted, so only the
    // label's own "%d" takes the value 7.
    apply_translation(printed, {{"Level", "%s%n%d 100%"}});
    EXPECT_STREQ(printed.format_label(0, 0), "%s%n%d 100%|7");

    // Items that are never shown keep their labels.
    BoolParameter hidden(&area, 2, 0, 0, KeyBlock{}, "S", "N", build_label_block("Level|%s"));
    // Must come before the translation is applied, which looks at this flag.
    hidden.set_shown(false);
    apply_translation(hidden, {{"Level", "Pegel"}});
    EXPECT_STREQ(hidden.working_labels().text[0], "Level|%s");

    std::string key, text;
    IntParameter two(&area, 3, 0, 1, 1, 0, KeyBlock{}, "S", "N", build_label_block("Band { 2}|%d", "B{ 2}|%d"));
    apply_translation(two, {});
    // The key joins the first label's text to the variant's number, while the text is the
    // variant's own. Both show empty braces even though the working labels have already lost
    // theirs.
    EXPECT_TRUE(translation_entry(two, 1, key, text));
    EXPECT_EQ(key, "Band {}.1");
    EXPECT_EQ(text, "B{}");
}

TEST_F(Languages, ChoosingALanguageLoadsItAndShowsTheNoticeAfterTheStandardOne) {
    ListsPlaces p;
    auto set = build(p);
    auto* notice = parameter_as<MessageParameter>(set->get(10669));
    auto* language = static_cast<ListParameter*>(set->get(2607));
    Parameter* configuration = set->get(kSectionConfiguration);
    struct Step { int32_t language; const char* header; bool notice; };
    // The order matters: the notice needs an earlier load and a change away from the standard
    // language, so step 0 has to stand between the two translations.
    const Step steps[] = {
        {2, "Configuration", false},   // French's first load: no notice before any load
        {0, "Configuration", false},
        {1, "Configuratie", true},     // a translation after the standard language
    };
    for (const Step& s : steps) {
        // Cleared each time, so that a notice left from an earlier step can't pass for a new one.
        notice->set_visible(false);
        language->select_value(s.language);
        set->apply_to_state();
        EXPECT_EQ(p.ui.LANGUAGE, s.language);
        EXPECT_STREQ(configuration->working_labels().text[0], s.header) << s.language;
        EXPECT_EQ(notice->visible(), s.notice) << s.language;
    }
    EXPECT_STREQ(configuration->working_labels().text[1], "Config");
    // Run while Dutch is still chosen, since the enabled state depends on the language.
    set->update_enabled();
    EXPECT_FALSE(set->get(3963)->enabled());  // tooltips only in English
    // An unknown language name from a file keeps the name and the English labels.
    ASSERT_TRUE(load(*set, "[Vantrel Configuration]\r\nLanguage=Esperanto\r\n"));
    // The labels were Dutch until this load, so they are really set back.
    EXPECT_STREQ(configuration->working_labels().text[0], "Configuration");
    SettingsDocument d;
    parse_settings_text(save(*set), d);
    EXPECT_EQ(settings_lookup(d, "Vantrel Configuration", "Language", ""), "Esperanto");
}

}  // namespace
}  // namespace vantrel::test
