// List A: configuration, transmitter and RDS settings.
#include "params/lists/list_rows.h"

namespace vantrel {

namespace {

using S = SettingsPlaces;
using Rows = RowsFor<S>;
using Ctx = ListContext<S>;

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

}  // namespace

std::unique_ptr<ParameterList> make_configuration_list(SettingsPlaces& places) {
    return make_row_list("configuration", places, kConfigurationRows, {.resets_counter = true});
}

}  // namespace vantrel
