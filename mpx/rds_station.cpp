#include "mpx/rds_station.h"

#include <algorithm>

namespace vantrel {

namespace {

uint8_t bit(uint8_t v) { return v != 0 ? 1 : 0; }

}  // namespace

// Each setter is called only when the value differs from the encoder's,
// except the Windows-1252 switch, which the configuration list hands over
// every time (its getter reads the PS builder only; the setter sets both
// builders). The PI code and the PTY are held to 0..0xFFFF and 0..31 first
// (the record holds plain ints): the encoder never holds a value its fields
// cannot carry, and the comparison is with the value it holds.
void apply_station_settings(RdsEncoder& e, const RdsStationSettings& s) {
    const int32_t pi = std::clamp(s.FmRdsPi, 0, 0xFFFF);
    if (e.get_pi() != pi) e.set_pi(pi, 0);
    const int32_t pty = std::clamp(s.FmRdsPty, 0, 31);
    if (e.get_pty() != pty) e.set_pty(pty, 0);
    if (e.get_dynamic_pty() != bit(s.FmRdsDPt)) e.set_dynamic_pty(bit(s.FmRdsDPt), 0);
    if (e.get_radiotext_enabled() != bit(s.FmRdsRad)) e.set_radiotext_enabled(bit(s.FmRdsRad), 0);
    e.set_windows1252(bit(s.FmRdsLat));
    if (e.get_tp() != bit(s.FmRdsTp)) e.set_tp(bit(s.FmRdsTp), 0);
    if (e.get_ta() != bit(s.FmRdsTa)) e.set_ta(bit(s.FmRdsTa), 0);
    if (e.get_music() != bit(s.FmRdsMus)) e.set_music(bit(s.FmRdsMus), 0);
    if (e.get_artificial_head() != bit(s.FmRdsArt)) e.set_artificial_head(bit(s.FmRdsArt), 0);
    if (e.get_compressed() != bit(s.FmRdsCom)) e.set_compressed(bit(s.FmRdsCom), 0);
    if (e.get_clock_time_enabled() != bit(s.FmRdsClo)) e.set_clock_time_enabled(bit(s.FmRdsClo));
    if (e.get_quadrature() != bit(s.FmEncRQm)) e.set_quadrature(bit(s.FmEncRQm));
    for (int i = 0; i < RdsStationSettings::kAltFrequencies; ++i) {
        const int32_t af = s.alt_frequency[static_cast<std::size_t>(i)];
        if (e.get_alt_frequency(i) != af) e.set_alt_frequency(i, af, 0);
    }
}

}  // namespace vantrel
