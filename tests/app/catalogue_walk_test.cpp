// The whole preset catalogue: every row of every category runs a built body
// or serves its preset by engine writes of its own, every row is chosen by
// its full name, and -p of a row and -s of its own export give the same
// settings and, on a second of programme, the same audio, which is not
// silence.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "presets/preset_bodies.h"
#include "presets/preset_catalogue.h"
#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using namespace fm_presets;

struct CatalogueRow {
    int category;
    int row;
    std::string query;  // the category, "/", the row's name
    std::string label;  // a test name: category position, row position and name
};

void PrintTo(const CatalogueRow& row, std::ostream* os) { *os << row.query; }

std::vector<CatalogueRow> every_preset_row() {
    const PresetCatalogue catalogue;
    std::vector<CatalogueRow> rows;
    for (int c = 0; c < catalogue.category_count(); ++c) {
        for (int r = 0; r < catalogue.row_count(c); ++r) {
            const PresetEntry& entry = catalogue.row(c, r);
            if (!entry.is_preset()) continue;
            std::string label = "c" + std::to_string(c) + "_r" + std::to_string(r) + "_";
            for (char ch : entry.name) label += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
            // The query names the category up to its first "/" (the split
            // of the option's value), the row by its whole name.
            const std::string category = catalogue.category(c).name;
            rows.push_back({c, r, category.substr(0, category.find('/')) + "/" + entry.name, label});
        }
    }
    return rows;
}

TEST(PresetCatalogueWalk, EveryRowRunsABuiltBodyOrItsOwnEngineWrites) {
    const PresetCatalogue catalogue;
    int rows = 0;
    for (int c = 0; c < catalogue.category_count(); ++c) {
        for (int r = 0; r < catalogue.row_count(c); ++r) {
            const PresetEntry& entry = catalogue.row(c, r);
            const PresetCatalogue::RowService service = catalogue.row_service(c, r);
            if (!entry.is_preset()) {
                EXPECT_EQ(service.body, BodyId::none) << catalogue.category(c).name << " row " << r;
                EXPECT_FALSE(service.engine_literal);
                continue;
            }
            ++rows;
            const PresetBody& body = preset_body(service.body);
            EXPECT_TRUE(service.engine_literal || body.built())
                << catalogue.category(c).name << " / " << entry.name << ": body "
                << (service.body == BodyId::none ? "none" : body.name) << " is not built";
            EXPECT_FALSE(service.engine_literal && service.body != BodyId::none)
                << entry.name << ": a row serves either a body or its engine writes";
        }
    }
    EXPECT_GT(rows, 0);
}

TEST(PresetCatalogueWalk, EveryRowIsChosenByItsFullName) {
    const PresetCatalogue catalogue;
    for (const CatalogueRow& row : every_preset_row()) {
        CommandLineOptions options;
        char* data = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&data, &size);
        const ParseOutcome outcome = select_preset("-p", row.query.c_str(), catalogue, options, out);
        std::fclose(out);
        const std::string said(data, size);
        std::free(data);
        EXPECT_TRUE(outcome.proceed) << row.query << ": " << said;
        EXPECT_EQ(options.preset_category, row.category) << row.query;
        EXPECT_EQ(options.preset_row, row.row) << row.query;
    }
}

// -p of the row, then -s of the settings it exported: the import says
// nothing, the second export is the first byte for byte, and the audio is
// the same.
class PresetCatalogueRoundTrip : public ::testing::TestWithParam<CatalogueRow> {};

TEST_P(PresetCatalogueRoundTrip, TheRowAndTheImportOfItsExportAgree) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(siggen::programme(kRate, 1.0, 46), kRate)));
    const std::string& query = GetParam().query;
    run_ok(dir, {"-q", "-p", query, "-x", "row.kvs", "in.wav", "row.wav"});
    // The values a preset gives beyond its rows' ranges are the presets'
    // own: its export reads back without a word.
    const RunResult imported =
        run_ok(dir, {"-q", "-s", "row.kvs", "-x", "again.kvs", "in.wav", "imported.wav"});
    EXPECT_EQ(imported.err, "") << "reading the export back told something";
    const std::string exported = slurp(dir.file("row.kvs"));
    ASSERT_FALSE(exported.empty());
    EXPECT_TRUE(slurp(dir.file("again.kvs")) == exported) << "the import exports other settings";
    const std::string audio = slurp(dir.file("row.wav"));
    ASSERT_GT(audio.size(), kHeader);
    EXPECT_TRUE(slurp(dir.file("imported.wav")) == audio) << "-p and -s of its export sound different";
    // No row turns a programme into silence.
    EXPECT_GT(rms_db(samples_of(audio)), -60.0) << "silent output";
}

INSTANTIATE_TEST_SUITE_P(EveryRow, PresetCatalogueRoundTrip, ::testing::ValuesIn(every_preset_row()),
                         [](const ::testing::TestParamInfo<CatalogueRow>& info) { return info.param.label; });

}  // namespace
}  // namespace vantrel::testing
