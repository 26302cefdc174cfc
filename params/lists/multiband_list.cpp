// List C: multiband, singleband, bass, highs, limiting and clipping settings.
#include "params/lists/list_rows.h"

namespace vantrel {

namespace {

using S = SettingsPlaces;
using Rows = RowsFor<S>;
using Ctx = ListContext<S>;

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

std::unique_ptr<ParameterList> make_multiband_list(SettingsPlaces& places) {
    return make_row_list("multiband and equalisation", places, kMultibandEqRows, {.fetches_extra_loudness = true});
}

}  // namespace vantrel
