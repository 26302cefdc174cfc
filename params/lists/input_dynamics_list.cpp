// List B: input, repair, dynamics, stereo, phase and equaliser settings.
#include "params/lists/list_rows.h"

namespace vantrel {

namespace {

using S = SettingsPlaces;
using Rows = RowsFor<S>;
using Ctx = ListContext<S>;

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

}  // namespace

std::unique_ptr<ParameterList> make_input_dynamics_list(SettingsPlaces& places) {
    return make_row_list("input and dynamics", places, kInputDynamicsRows, {.fetches_extra_loudness = true});
}

}  // namespace vantrel
