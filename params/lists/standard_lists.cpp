#include "params/lists/standard_lists.h"

#include "params/param_list.h"

namespace vantrel {

bool hear_allows(const HearSelection& hear, int block) {
    return !(hear.active && hear.selected < block);
}

namespace {

using S = SettingsPlaces;
using Rows = RowsFor<S>;
using Ctx = ListContext<S>;

// ---------------------------------------------------------------- list A

constexpr Row<S> kConfigurationRows[] = {
    Rows::integer(532, "PresAct", "Presets", "Preset active", {"Preset active|%d"},
                  0, 65536, 65536, VT_FIELD(S, engine.PresAct)).hidden().config().not_resettable(),
    Rows::marker(kMarkerAllSettingsStart, "---ALLSETTINGS START---"),
    Rows::section_header(kSectionConfiguration, 0, {"Configuration", "Config"}),
    Rows::integer(4042, "GlobTHRD", "Vantrel Configuration", "CPU threads", {"Threads|%d"}, 1, 7, 1024,
                  VT_FIELD(S, engine.GlobTHRD)).config(),
    Rows::marker(kMarkerAudioFmStart, "---AUDIO/FM START---"),
    Rows::section_header(10245, 1, {"FM Transmitter"}),
    Rows::caption(10056, "General", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.enabled(109); }),
    Rows::boolean(109, "FmEnab", "FM Transmitter", "Enabled", {"Enabled|%s"}, 1,
                  VT_FIELD(S, chain.fm_encoder.FmEnab)),
};

// ---------------------------------------------------------------- list B

void shown_while_unlocked(Ctx& c, Parameter& p) { p.set_visible(c.set.interface_unlocked() != 0); }

constexpr Row<S> kInputDynamicsRows[] = {
    Rows::gain(3936, "LdValNor", "Common", "Relative loudness for non-FM",
               {"Relative non-FM loudness|%+.2f dB (%.2fx)", "Rel. non-FM loudness|%+.2f dB (%.2fx)",
                "Rel. non-FM|%+.2f dB (%.2fx)"},
               0.25f, 4.0f, 4.0f, 2, 1.0f, 1.0f, 1.0f, VT_FIELD(S, engine.LdValNor))
        .enabled_when([](const Ctx& c) { return c.extra_loudness && !c.on(109); }),
    // "Repair" overview: the main setting of each repair block, shown here
    // only while the interface is unlocked.
    Rows::section_header(kSectionRepair, 0, {"Repair"}),
    Rows::caption(10978, "Dehummer noise and hum removal"),
    Rows::layout_ref(2868).attributes_by(shown_while_unlocked),
    Rows::layout_ref(10702).attributes_by(shown_while_unlocked),
    Rows::layout_ref(10703).attributes_by(shown_while_unlocked),
    Rows::spacer(0, 1, 1),
    Rows::caption(10979, "Declipper"),
    Rows::layout_ref(351).attributes_by(shown_while_unlocked),
    Rows::display(10985, ParameterKind::ModulePlot).size(50, 400)
        .enabled_when([](const Ctx& c) { return c.on(351); }),
    Rows::display(10987, ParameterKind::ModulePlot).size(50, 400)
        .enabled_when([](const Ctx& c) { return c.on(351); }),
    Rows::spacer(0, 1, 1),
    Rows::caption(10980, "Dequantizer"),
    Rows::layout_ref(3030).attributes_by(shown_while_unlocked),
    Rows::layout_ref(3031).attributes_by(shown_while_unlocked),
    Rows::spacer(0, 1, 1),
    Rows::caption(10981, "Delossifier (MP3/MPEG2 repair)"),
    Rows::layout_ref(2782).attributes_by(shown_while_unlocked),
    Rows::layout_ref(3960).wide(50).attributes_by(shown_while_unlocked),
    Rows::layout_ref(3961).wide(50).attributes_by(shown_while_unlocked),
    Rows::display(10983, ParameterKind::Readout47).size(50, 355)
        .enabled_when([](const Ctx& c) { return c.on(3961); }),
    Rows::display(10984, ParameterKind::Readout47).size(50, 355)
        .enabled_when([](const Ctx& c) { return c.on(3961); }),
    Rows::spacer(0, 1, 1),
    Rows::caption(10982, "Noise gate"),
    Rows::layout_ref(11).attributes_by(shown_while_unlocked),
    Rows::layout_ref(13).attributes_by(shown_while_unlocked),
    Rows::spacer(0, 1, 1),
    Rows::marker(kMarkerAudioStart, "---AUDIO START---"),
    Rows::marker(kMarkerRepairStart, "---REPAIR START---"),
    Rows::section_header(kSectionDehummer, 1, {"Dehummer"}),
    Rows::section_header(kSectionDeclipper, 1, {"Declipper"}),
    Rows::marker(kMarkerRepairEnd, "---REPAIR END---"),
    Rows::marker(kMarkerProcessingStart, "---PROCESSING START---"),
    Rows::section_header(kSectionProcessing, 0, {"Processing"}),
    Rows::section_header(kSectionZadozer, 1, {"Zadozer Edovovuz", "Zad. Edovovuz", "Dynamics"}),
    Rows::section_header(kSectionAgc, 1, {"AGC"}),
    // Equalizer: the last group of the list.
    Rows::section_header(10480, 1, {"Equalizer"}),
    Rows::spacer(0, 1, 3),
    Rows::caption(10481, "Equalizer", 1, 3, -1, -1),
    Rows::boolean(1003, "EqOn", "Equalizer", "Enabled", {"Equalizer|%s"}, 1,
                  VT_FIELD(S, chain.equalizer.EqOn))
        .enabled_when([](const Ctx& c) { return hear_allows(c.state.chain.hear, 16); }),
    Rows::boolean(4097, "EqHear", "Equalizer", "Hear", {"Hear|%s"}, 0,
                  VT_FIELD(S, chain.hear.flags[16]))
        .not_saved()
        .enabled_when([](const Ctx& c) { return c.state.engine.GlobGWHH != 0; }),
    Rows::spacer(0, 0, 0),
    Rows::curve(1004, "EqPeq", "Equalizer", "PEQ", {"PEQ|"}, 0, 0,
                VT_FIELD(S, chain.equalizer.EqPeq))
        .size(300, 400)
        .enabled_when([](const Ctx& c) { return c.on(1003); }),
};

// ---------------------------------------------------------------- list C

constexpr Row<S> kMultibandEqRows[] = {
    Rows::section_header(kSectionOldMultiband, 2, {"Old Multiband Compressor"}),
    Rows::section_header(kSectionLimitClip, 1, {"Limiting & Clipping", "Limit & Clip"}),
    Rows::section_header(kSectionClipper, 2, {"Advanced Clipper", "Clipper", "Clipper"}),
    Rows::boolean(539, "LdEnab", "Common", "Extra loudness - Enabled", {"Advanced Clipper|%s"}, 1,
                  VT_FIELD(S, engine.LdEnab))
        .enabled_when([](const Ctx& c) { return hear_allows(c.state.chain.hear, 24); }),
    // End of the list: the configuration range ends before the closing markers.
    Rows::config_end(),
    Rows::marker(kMarkerProcessingEnd, "---PROCESSING END---"),
    Rows::marker(kMarkerAudioEnd, "---AUDIO END---"),
    Rows::marker(kMarkerAudioFmEnd, "---AUDIO/FM END---"),
    Rows::marker(kMarkerAllSettingsEnd, "---ALLSETTINGS END---"),
    Rows::translate(),
};

}  // namespace

std::vector<std::unique_ptr<ParameterList>> make_standard_lists(SettingsPlaces& places) {
    std::vector<std::unique_ptr<ParameterList>> lists;
    lists.push_back(make_row_list("configuration", places, kConfigurationRows,
                                  {.resets_counter = true}));
    lists.push_back(make_row_list("input and dynamics", places, kInputDynamicsRows,
                                  {.fetches_extra_loudness = true}));
    lists.push_back(make_row_list("multiband and equalisation", places, kMultibandEqRows,
                                  {.fetches_extra_loudness = true}));
    // The interface list registers nothing yet.
    lists.push_back(std::make_unique<RowList<S>>("interface", places, nullptr, 0,
                                                 RowList<S>::Options{}));
    return lists;
}

}  // namespace vantrel
