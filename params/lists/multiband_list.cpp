// List C: Dovo Duze, the multiband compressors ("Multiband Compressor 3", the
// old ten-band "Multiband Compressor" and "Multiband 2", whose settings
// section is "Multiband Compressor 5"), Deravovu Vorez, the output band-pass,
// Bass Boost, the singleband compressors, limiting and clipping (Simple and
// Advanced Clipper with the pre-limiter, distortion protection, sound and
// Ruriravuvo), and the end of the processing, audio, audio/FM and
// all-settings ranges.
//
// The nine-band tables are loops over the bands (band number i + 1); the
// coupling matrices are a band loop of nine column cells each. Rules that
// read other entries find them by identifier, so an entry of another list
// that is not registered reads as off, disabled or 0.
#include "params/lists/list_rows.h"

#include "engine/config/engine_objects.h"
#include "params/text_format.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

using S = SettingsPlaces;
using Rows = RowsFor<S>;
using Ctx = ListContext<S>;

// The section argument of the rows below: it names where a setting is filed, not the heading on
// screen, which comes from the section_header rows. The two can differ, as for kMb5, whose rows
// stand under the heading "Multiband 2". Changing the text of one of these constants therefore
// moves settings to another section, while changing a heading only changes a label.
constexpr char kDovo[] = "Dovo Duze";
// Section of the nine-band group that Mb3Group describes. Its spelling differs from kMbOld only by
// the trailing number, so a row given the wrong one of the two still compiles and files its
// setting with the other compressor.
constexpr char kMb3[] = "Multiband Compressor 3";
// Section of the ten-band compressor, entries 33 and up. Its switch is settable only while the
// nine-band switch 828 is not on, so the two share a near identical name but are not used
// together.
constexpr char kMbOld[] = "Multiband Compressor";
// Section of the second nine-band group, described by Mb5Group. Some keys in it also occur in
// kMb3, such as "M4NSlowA" and "M4GSpd", and there the section is what keeps the two settings
// apart.
constexpr char kMb5[] = "Multiband Compressor 5";
// Section of the rows whose fields lie in chain.deravovu_vorez, plus the Hear switch 4104, whose
// field is a flag in chain.hear.
constexpr char kHiyf[] = "Deravovu Vorez";
// Section of the rows under the heading "Bandpass". Their fields are split between the engine
// record (the switch, the linearity, the post filter) and chain.output_filter (the frequencies,
// the order, the difference switches).
constexpr char kFilter[] = "Output Filter";
// Section of the Bass Boost rows. The master switch 4103, which these rows also depend on, is
// filed under kDovo and only referenced in this part of the list.
constexpr char kBass[] = "Bass Boost";
// Section of the compressor shown under the heading "Singleband Compressor". That heading has the
// same text as kSb, which is the section of the older one, so pick the constant by the entry's
// identifier (549 and its settings) and not by the heading.
constexpr char kSb2[] = "Singleband Compressor 2";
// Section of the older compressor, switch 281, shown under the heading "Classic Singleband".
constexpr char kSb[] = "Singleband Compressor";
// Section of entries 278 and 279. Both fields lie in the engine record, not in the chain.
constexpr char kLossy[] = "Lossy compression output optimization";
// Section of the Simple Clipper rows, entries 105 to 107 and 204 to 206; the heading on screen
// does not use this name.
constexpr char kFinal[] = "Final Limiter";
// Section shared by the hard limiter, the Advanced Clipper with its pre-limiter and protection
// rows, and the Ruriravuvo rows. Some keys repeat inside it: "LdBsClSt" belongs to 409, 311 and
// 410, and "LdDisHi" to 411 and 2518. A key with its section is thus not enough to tell two of
// these settings apart; their names are needed as well.
constexpr char kCommon[] = "Common";

// Field accessors: `i` is the band of the enclosing loop.
#define F(expr) VT_FIELD(S, expr)
// For a field of the whole group, or for an array in the group record that the row indexes itself,
// as in MB3(centre_frequency[i]).
#define MB3(m) F(chain.multiband3.m)
// The per-band values are spread over three arrays, and this one holds the basic curve: ratio,
// threshold, knee, attack, release, gate and limit level, output. In the third round of a band
// loop i is 2, so the row of band 3 writes band_params[2].
#define MB3P(m) F(chain.multiband3.band_params[i].m)
// Second per-band array: gammas, inertia, burst protection, release hold, RMS block and peak
// smoothing. One feature can span the arrays: the limiter's level is in band_params, its longest
// release is here and its speed is in gain_bands.
#define MB3S(m) F(chain.multiband3.spectral_bands[i].m)
// Third per-band array: maximum speeds, shapes and their automatic switches, gate speed and
// freeze, window, lowpass. The gain computer also writes the shape factors into these records, and
// band_shape_shown reads them from here.
#define MB3G(m) F(chain.multiband3.gain_bands[i].m)
// Group fields of the second nine-band compressor. The record has the same type as that of the
// first, so a row copied from one group to the other with its macro left unchanged compiles and
// writes into the wrong compressor.
#define MB5(m) F(chain.multiband5.m)
// As MB3P, for the second group. Its gate level is in this array while its gate freeze level is in
// gain_bands, though the rules treat the two as a pair.
#define MB5P(m) F(chain.multiband5.band_params[i].m)
#define MB5S(m) F(chain.multiband5.spectral_bands[i].m)
// As MB3G, for the second group. band_shape_shown reads the same records through Mb5Group::record,
// so the macro and that function must keep naming the same chain member.
#define MB5G(m) F(chain.multiband5.gain_bands[i].m)
// The singleband compressor keeps its values in three separate members of the chain instead of
// three arrays. This one matches band_params: switch, drive, threshold, attack, release, limit and
// gate level, and the side-chain curve.
#define SB2P(m) F(chain.singleband2_params.m)
// Counterpart of spectral_bands for the singleband compressor: gammas, inertia, burst protection,
// dynamic release and the non-standard detection tweaks.
#define SB2S(m) F(chain.singleband2.m)
// Counterpart of gain_bands for the singleband compressor. sb2_shape_shown passes this same member
// to shape_shown to read the factors back.
#define SB2G(m) F(chain.singleband2_gain.m)

// For integer rows without storage in the settings: the two hidden band counts, 10483 and 10805.
// Their value lives in the entry alone, so hidden_bands has to ask the entry and cannot read a
// record.
constexpr Rows::I32 kNoIntField = nullptr;
// For the two old flat-response rows, 1866 and 3194. With no field to read, their value comes from
// initial_from when they are made and from their rule in the read pass afterwards; without those
// two they would not follow the new setting.
constexpr Rows::F32 kNoFloatField = nullptr;

// The two link switches of the old multiband compressor live in the
// interface record, which a bare settings record does not have.
uint8_t* link_attack_field(S& s, int32_t) { return s.interface ? &s.interface->MbLinkAt : nullptr; }
// Decay counterpart of the attack switch, with the same answer of null when there is no interface
// record. The unnamed second parameter is the band index that field accessors receive; it is not
// needed here, because one switch serves the ten bands.
uint8_t* link_decay_field(S& s, int32_t) { return s.interface ? &s.interface->MbLinkDc : nullptr; }

// The first number is the stored value, and the values start at 1. Rules compare with it: the gate
// level 556 is settable for 1, and sb2_feedback_width narrows its row for 2. Renumbering would
// break those rules and stored settings alike.
constexpr ListEntry kCompressorTypes[] = {{1, "Old", "Digital", 0}, {2, "New", "Analog", 0}};
// Shared by Dovo Duze (3940) and Deravovu Vorez (3969), which store the place as 0, 1 or 2 in
// their own records.
constexpr ListEntry kPlacesInChain[] = {{0, "Before Multibands", "Before Multibands", 0},
                                        {1, "Between Multibands", "Between Multibands", 0},
                                        {2, "After Multibands", "After Multibands", 0}};
// The order shown differs from the order of the values: 0, then 4, then 1. The rules only tell 0
// (peak) from anything above 0 (both kinds of RMS), so a further RMS kind needs a positive value,
// and entries may change places but not numbers.
constexpr ListEntry kDetectionTypes[] = {
    {0, "Peak", "Peak", 0}, {4, "RMS (improved)", "RMS", 0}, {1, "RMS", "RMS (compatibility mode)", 0}};
// The order setting 379 applies to the filter that is not phase linear, so its rule closes it only
// for value 1, "Yes". With 0, "Auto", it stays settable, since the automatic choice may turn out
// either way.
constexpr ListEntry kLinearities[] = {
    {0, "Auto", "Automatic selection - phase linear if it does not cause artifacts", 0},
    {1, "Yes", "Always phase linear - causes artifacts at lower latency values", 0},
    {2, "No", "Never phase linear", 0}};
// Here the stored value is the filter order itself, so value and label must be kept equal.
constexpr ListEntry kFilterOrders[] = {{2, "2", "2", 0}, {4, "4", "4", 0}, {6, "6", "6", 0}, {8, "8", "8", 0}};
// The stored value is an exponent and not the band count: the count is 2 to the power of value
// minus 1. Value 4 gives 8 bands, 5 gives 16 and 12 gives 2048, and an added entry has to follow
// the same rule.
constexpr ListEntry kPreLimiterBands[] = {
    {4, "8", "8 bands", 0},      {5, "16", "16 bands", 0},     {6, "32", "32 bands", 0},
    {7, "64", "64 bands", 0},    {8, "128", "128 bands", 0},   {9, "256", "256 bands", 0},
    {10, "512", "512 bands", 0}, {11, "1024", "1024 bands", 0}, {12, "2048", "2048 bands", 0}};

// ------------------------------------------------------------------ reading other entries

FloatParameter* float_entry(const Ctx& c, int32_t id) { return parameter_as<FloatParameter>(c.get(id)); }

// The selected value of a list; the custom value when it is not registered.
int32_t choice_of(const Ctx& c, int32_t id) {
    // The result is the stored value from the entry table, not the position in it: a detection
    // type showing "RMS (improved)" gives 4 although it is the second entry.
    const auto* l = parameter_as<ListParameter>(c.get(id));
    return l ? l->selected_value() : kCustomEntryValue;
}

// Gate for the Difference, Hear and Monitor switches. It reads the engine record directly, so it
// does not depend on which entries are registered.
bool buttons(const Ctx& c) { return c.state.engine.GlobGWHH != 0; }
// Note the sense: true means that deprecated entries are to be hidden, which is the case while the
// engine flag is 0. The result is handed on unchanged as the hide argument of
// set_hide_unless_relevant and set_relevance.
bool deprecated_hidden(const Ctx& c) { return c.state.engine.GlobDepr == 0; }

// ------------------------------------------------------------------ the nine-band groups

// What the rules of the two nine-band multiband groups read: the same rules
// over different entries and records.
struct Mb3Group {
    // These numbers repeat the identifiers given to the rows of the table, and nothing checks that
    // they agree. If a row's identifier changes, the constant has to change too, or the rules read
    // an absent entry, which counts as off or 0. kBands is the count the user sets; kHiddenBands
    // is the separate count that opens the slope, balance and coupling tables.
    static constexpr int32_t kEnable = 828, kBands = 829, kHiddenBands = 10483, kAggressiveness = 1891;
    // The multipliers of the whole group, one entry each, not the times of the bands. They are
    // read without adding the band index.
    static constexpr int32_t kAttackTimes = 1804, kReleaseTimes = 1805, kHoldTimes = 1882;
    // First of nine consecutive identifiers each, to which the rules add the band index 0 to 8.
    // The centre frequencies are thus 833 to 841 and the automatic attack shapes 3746 to 3754.
    static constexpr int32_t kFrequency = 833, kAutoAttackShape = 3746, kAutoReleaseShape = 3756;
    // kFlatTops and kBalanceOn are single switches, while the other two are bases. The matrix has
    // ten identifiers per band, of which nine are used: the cell of row i and column j is 2881 +
    // 10 * i + j, so the last one is 2969. The automatic switches follow from 2981, one per row.
    static constexpr int32_t kFlatTops = 2770, kBalanceOn = 3848, kMatrix = 2881, kAutomatic = 2981;
    // The two links counted from the top band. What they join depends on the number of bands, so
    // link_labels rewrites their labels.
    static constexpr int32_t kLinkLast2 = 3013, kLinkLast1 = 3014;
    // This index must differ from that of Mb5Group. If they shared a slot, each group would find
    // the other's count there and either relabel again and again or miss a change.
    static constexpr int kLinkCount = 2;   // the group's band count in the ParameterSet's link cache
    // Needed by coupling_cell_row, which makes the matrix rows of both groups from one template;
    // the other rows name their section directly.
    static constexpr const char* kSection = kMb3;
    // One key serves the whole matrix and also the coupling strength 1879. The cells are told
    // apart by the name, which carries the numbers of both bands.
    static constexpr const char* kMatrixKey = "Mb3Coup";
    // Gives the rules the record that the MB3 macros write into. It returns a reference, so
    // take_computed_coupling can clear the flag in the live settings and not in a copy.
    static BandContainerSettings& record(S& s) { return s.chain.multiband3; }
};

// The same names as in Mb3Group with the identifiers of the second compressor, so that each rule
// template works for both. A constant is needed here only if a rule using it is instantiated for
// this group.
struct Mb5Group {
    // The identifiers do not lie at a fixed distance from those of Mb3Group (828 to 3182, but 1891
    // to 3184), so one set cannot be computed from the other.
    static constexpr int32_t kEnable = 3182, kBands = 3193, kHiddenBands = 10805, kAggressiveness = 3184;
    // There is no hold time multiplier in this group, hence no kHoldTimes. A row that used
    // hold_time_shown with Mb5Group would not compile until such an entry and its constant exist.
    static constexpr int32_t kAttackTimes = 3187, kReleaseTimes = 3188;
    // Bases of nine consecutive identifiers: frequencies 3207 to 3215, automatic attack shapes
    // 3766 to 3774, automatic release shapes 3776 to 3784.
    static constexpr int32_t kFrequency = 3207, kAutoAttackShape = 3766, kAutoReleaseShape = 3776;
    // The matrix is laid out as in the first group, ten identifiers per row: row 2 and column 3,
    // counted from 0, is 3467 + 20 + 3 = 3490. The automatic switches start at 3567, beyond the
    // last cell, 3555.
    static constexpr int32_t kFlatTops = 3195, kBalanceOn = 3880, kMatrix = 3467, kAutomatic = 3567;
    // Relabelled together by the rule attached to 3206, the later of the two in the table.
    static constexpr int32_t kLinkLast2 = 3205, kLinkLast1 = 3206;
    // The slot after the one that Mb3Group uses; the label cache must be large enough for this
    // index.
    static constexpr int kLinkCount = 3;
    // The settings section, which is not the heading "Multiband 2" under which the rows appear.
    static constexpr const char* kSection = kMb5;
    // Also the key of the coupling strength 3198; as in the first group, the name separates the
    // cells from it and from one another.
    static constexpr const char* kMatrixKey = "Mb5Coup";
    // Same record type as in the first group, so the templates need no special case, and a mistake
    // in the member named here would go unnoticed by the compiler.
    static BandContainerSettings& record(S& s) { return s.chain.multiband5; }
};

// Band i of the group is in use: the group on and i below its band count.
template <class G> bool band_in_use(const Ctx& c) { return c.on(G::kEnable) && int_value(c, G::kBands) > c.index; }

// The band count of the slope, flat-top, balance and coupling tables: the
// hidden count entry, at most 9 (nothing sets it, so these tables stay
// disabled).
template <class G> int64_t hidden_bands(const Ctx& c) { return std::min<int64_t>(int_value(c, G::kHiddenBands), 9); }
// Unlike band_in_use, this asks the hidden count and not the number of bands the user sees. With
// that count at 0 even band 0 fails, because 0 < 0 is false, whatever kBands says.
template <class G> bool band_shown(const Ctx& c) { return c.on(G::kEnable) && c.index < hidden_bands<G>(c); }

// 1 / aggressiveness, the aggressiveness taken as at least 0.01.
template <class G> float release_scale(const Ctx& c) {
    // The lower bound keeps the division finite when the aggressiveness is 0, which is also what
    // an entry that is not registered reads as. An aggressiveness of 2 gives 0.5, and anything
    // from 0.01 down gives about 100.
    return 1.0f / std::max(float_value(c, G::kAggressiveness), 0.00999999978f);
}

// The cast is unchecked, so a rule that uses it may only be attached to rows made by Rows::real or
// Rows::gain. For an entry found by identifier use float_entry, which can answer null.
FloatParameter& as_float(Parameter& p) { return static_cast<FloatParameter&>(p); }

// ------------------------------------------------------------------ pass 2 rules

bool never(const Ctx&) { return false; }
// The Hear switches use this alone, without asking whether their section is on, so a section can
// be listened to or left out from the Hear switch even while its own switch is off. The exception
// is the Hear switch's own section state, which the rule does not look at.
bool with_buttons(const Ctx& c) { return buttons(c); }
// Not the same as on<539>: it reads a value stored in the context, which is filled because
// make_multiband_list asks for it. What an earlier row does to entry 539 during the pass does not
// change the answer for the rows after it.
bool extra_loud(const Ctx& c) { return c.extra_loudness; }
// More than the stored value is asked: a switch that is set but disabled counts as off. Rules
// therefore chain. When 3915 becomes disabled, 3916 does too, and then the rows that ask on<3916>,
// without any of them knowing about the first cause.
template <int32_t Id> bool on(const Ctx& c) { return c.on(Id); }
// Also true when the switch is set but disabled, or not registered. It keeps old and new
// processors apart: 33 is settable while 828 is not on, and 281 while 549 is not on.
template <int32_t Id> bool off(const Ctx& c) { return !c.on(Id); }
// Asks only whether the entry can be set, not its value. Captions use it so that a heading stays
// active next to a switch that can be turned on but is off; with on<Id> it would go grey together
// with the settings.
template <int32_t Id> bool enabled(const Ctx& c) { return c.enabled(Id); }
// For Difference switches: they need the processor they belong to as well as the engine's button
// flag, while the Hear switches need only the flag.
template <int32_t Id> bool on_with_buttons(const Ctx& c) { return c.on(Id) && buttons(c); }
// Block is the index that the section's Hear switch has in chain.hear.flags: 17 for Dovo Duze, 19
// for Multiband Compressor 3, 20 for Multiband 2. The enabling rule and the Hear row of a section
// must use the same number, or one section would be silenced by the switch of another.
template <int Block> bool heard(const Ctx& c) { return hear_allows(c.state.chain.hear, Block); }
// The comparison is strict, so a strength of exactly 0 closes the settings that only refine it.
// With coupling 1879 at 0, "Only pull down" and both freedoms are disabled.
template <int32_t Switch, int32_t Id> bool on_and_positive(const Ctx& c) { return c.on(Switch) && float_value(c, Id) > 0.0f; }
// 4103 is the common switch for bass and highs effects. Dovo Duze, Deravovu Vorez and Bass Boost
// go through here, so turning it off disables their own switches, and through on<...> the settings
// below them.
template <int Block> bool master_and_heard(const Ctx& c) { return c.on(4103) && heard<Block>(c); }

// A band entry of another switch of the same band (burst protection).
template <int32_t Base> bool band_on(const Ctx& c) { return c.on(Base + c.index); }
// Looks at whether the neighbouring entry can be set, not at its value: the rise speed 3073 of
// band 3 is settable when 3063 is, even if that holds 0. The entry asked must come earlier in the
// same loop, as 3061 comes before 3071, to be up to date in this pass.
template <int32_t Base> bool band_enabled(const Ctx& c) { return c.enabled(Base + c.index); }
// Exceeding the maximum speed can be set while that speed is at most 49 dB.
template <class G, int32_t SpeedBase> bool exceed_settable(const Ctx& c) {
    // The speed of the same band is at the base plus the index, so band 5 of Multiband Compressor
    // 3 reads 3041 + 4 = 3045. Exactly 49 still passes and 49.5 does not: above that the limit on
    // the speed is hardly one, and there is nothing to exceed.
    return band_in_use<G>(c) && float_value(c, SpeedBase + c.index) <= 49.0f;
}
// The band limiter's speed and placement count while its level is below
// 2000000 (35.71 dB above full scale).
template <class G, int32_t LimitBase> bool limiter_active(const Ctx& c) {
    // The level is linear, with 32768 as 0 dB. A limit of 2097152, the upper number in the range
    // of these rows, is 36.1 dB and fails the test, so a limiter set there counts as unused and
    // its speed and placement are closed.
    return band_in_use<G>(c) && float_value(c, LimitBase + c.index) < 2000000.0f;
}
// Counterpart of peak_detection: for a band in use whose detection type is registered, one of the
// two holds, so the RMS block size and the peak smoothing settings are offered in turn.
template <class G, int32_t DetectionBase> bool rms_detection(const Ctx& c) {
    // Greater than 0 takes in both RMS kinds, values 1 and 4. Testing for 1 alone would close the
    // block size for "RMS (improved)".
    return band_in_use<G>(c) && choice_of(c, DetectionBase + c.index) > 0;
}
// DetectionBase is the identifier of the first band's detection type, 873 in Multiband Compressor
// 3; the smoothing and bass detection rows of a band depend on the type chosen for that same band.
template <class G, int32_t DetectionBase> bool peak_detection(const Ctx& c) {
    // Peak is the only type with value 0, so the test is for equality here.
    return band_in_use<G>(c) && choice_of(c, DetectionBase + c.index) == 0;
}

// Group heads: the gate speed matters once a gate level reaches 1.0; the
// band links need the bands they join.
template <int32_t FlatNew> bool flat_compatibility(const Ctx& c) { return c.enabled(FlatNew) && float_value(c, FlatNew) > 0.0f; }
// Freeze and Gate are the group-wide levels and are read without a band index. Only the pair that
// belongs to G may be given, 3791 and 3792 or 3794 and 3795, as the compiler cannot check the
// match.
template <class G, int32_t Freeze, int32_t Gate> bool gate_speed_settable(const Ctx& c) {
    // Either level is enough. The levels are linear with 32768 as 0 dB, so 1.0 is about -90 dB and
    // a value below it means that this gate is not in use. With freeze 0 and gate 500 the speed is
    // settable; with both at 0 it is not.
    return c.on(G::kEnable) && (float_value(c, Freeze) >= 1.0f || float_value(c, Gate) >= 1.0f);
}
// For the two outermost links, 2 to 1 and N-1 to N, which need a second band to exist.
template <class G> bool first_links(const Ctx& c) { return c.on(G::kEnable) && int_value(c, G::kBands) > 1; }
// For the links 3 to 2 and N-2 to N-1. With two or three bands only the two outermost links are
// open; from four bands on there are four.
template <class G> bool inner_links(const Ctx& c) { return c.on(G::kEnable) && int_value(c, G::kBands) > 3; }
// Monitoring needs a band below the visible count, not the hidden one, so it works for bands whose
// slope and coupling rows are closed.
template <class G> bool monitor_settable(const Ctx& c) { return band_in_use<G>(c) && buttons(c); }

// Slopes, flat tops, spectral balance and coupling.
template <class G> bool right_slope(const Ctx& c) { return band_shown<G>(c) && c.index < int_value(c, G::kBands) - 1; }
// The flat-top value of a band counts only while the group's flat-top switch is on. That same
// switch closes the flat response setting, so one of the two ways to a flat response is offered at
// a time.
template <class G> bool flat_top(const Ctx& c) { return band_shown<G>(c) && c.on(G::kFlatTops); }
// Without a band test, because it serves the one "Smooth slope" switch that applies to the whole
// group and merely sits in the row of band 2. The on switch it asks for is itself enabled by
// band_shown for band 1.
template <class G> bool balance_on(const Ctx& c) { return c.on(G::kBalanceOn); }
// For the threshold, slope and power of each band: the band has to be within the hidden count, and
// the group's balance switch on.
template <class G> bool balance_band(const Ctx& c) { return band_shown<G>(c) && c.on(G::kBalanceOn); }
// A row whose automatic switch is on belongs to the band container, which computes it, and
// take_computed_coupling would overwrite what is typed into it. Such a row is therefore closed to
// the user, and its normalize switch as well.
template <class G> bool coupling_by_hand(const Ctx& c) { return band_shown<G>(c) && !c.on(G::kAutomatic + c.index); }
// Both ends of a coupling must exist: band_shown tests the row, the last condition the column.
// With a hidden count of 4, the row of band 3 has its columns J = 0 to 3 open and 4 to 8 closed.
template <class G, int J> bool coupling_cell(const Ctx& c) { return coupling_by_hand<G>(c) && J < hidden_bands<G>(c); }

// The first cells of some band rows differ by band.
bool first_band(int32_t i) { return i == 0; }
// Used by a choose nested in the other branch of first_band: band 1 gets the balance switch, band
// 2 the smooth slope switch, and the remaining bands a blank, so that the columns stay aligned.
bool second_band(int32_t i) { return i == 1; }
// Compares with the capacity of the record, so it is index 8 whatever the number of bands in use.
// The last band in use keeps its slope row, and right_slope disables it instead.
bool last_band(int32_t i) { return i == BandContainerSettings::kBands - 1; }

// At 1.0 the total limiter does nothing that its speed and clip level could adjust, so both are
// closed; 0.99 opens them. The limiter value 93 is registered just before the two rows that ask.
bool total_limiter_below_1(const Ctx& c) { return c.on(33) && float_value(c, 93) < 1.0f; }

// ------------------------------------------------------------------ attributes and rules of every pass

void deprecated(Ctx& c, Parameter& p) { p.set_hide_unless_relevant(deprecated_hidden(c)); }

// A deprecated choice whose second default is its first entry ("Old").
void deprecated_type(Ctx& c, Parameter& p) {
    // Sets the hide flag first; that is all that tells this row from an ordinary list apart from
    // its second default.
    deprecated(c, p);
    // 1 is the value of "Old" in kCompressorTypes, not a position, where it would mean the second
    // entry. The cast is unchecked, so the rule is for list rows only.
    static_cast<ListParameter&>(p).set_second_default(1);
}

// A deprecated switch that a reset to the second defaults switches on.
void deprecated_second_on(Ctx& c, Parameter& p) {
    // The hiding is decided anew each time the rule runs, so a change of the engine flag takes
    // effect without registering the row again.
    deprecated(c, p);
    // Used for the two preemphasized gap protection switches, 438 and 439; their neighbours 436
    // and 437 use the plain rule and get no second default here. The cast requires a boolean row.
    static_cast<BoolParameter&>(p).set_second_default(1);
}

// Attached to the overview rows of Multiband 2, including the spacer that ends each line; a row of
// that loop left without it would be the only one whose visibility is not forced, and the line
// could lose its layout.
void shown_always(Ctx&, Parameter& p) { p.set_visible(true); }

// A deprecated section shows while its switch is on and enabled.
template <int32_t Switch> void shown_while_on(Ctx& c, Parameter& p) {
    // During registration the section counts as relevant in any case. The header stands before its
    // switch in the table, so the switch does not exist yet and c.on would report off. In later
    // passes the switch decides, and the hide argument only matters while deprecated entries are
    // to be hidden.
    p.set_relevance(deprecated_hidden(c), c.pass == Pass::Register || c.on(Switch));
}

// Value := max(value, the freeze level of the same band).
template <int32_t FreezeBase> void at_least_freeze(Ctx& c, Parameter& p) {
    // The parameter is the gate level itself, so this rule belongs on the gate row, and the freeze
    // row must come before it in the table.
    FloatParameter& gate = as_float(p);
    // For the group-wide gates the rule is attached outside a band loop, where the index has to be
    // 0 for the sum to name 3791 or 3794. A freeze entry that is not registered reads as 0 and
    // does not raise anything.
    const float freeze = float_value(c, FreezeBase + c.index);
    // Both levels are linear amplitudes, so they can be compared directly without going through
    // dB.
    const float level = gate.get_value();
    // The freeze level is the lower bound: with freeze 2000 a gate level of 500 becomes 2000,
    // while 3000 stays. Below the gate level the release slows down and below the freeze level it
    // stops, so the second must not lie above the first.
    gate.set_value(level > freeze ? level : freeze);
}

// Placed at a band's freeze level: the band's gate level (another entry)
// never stays below it.
template <int32_t GateBase> void raise_gate_to_freeze(Ctx& c, Parameter& p) {
    // Needed in Multiband Compressor 3 because the gate rows (953 on) stand in "Levels", before
    // the freeze rows (3637 on) in "Release Gate". A rule on the gate row would see the freeze
    // level before it was brought up to date. Multiband 2 has the two in the other order and uses
    // at_least_freeze.
    FloatParameter* gate = float_entry(c, GateBase + c.index);
    // Without a gate entry there is nothing to raise; the freeze level itself is left as it is.
    if (!gate) return;
    // Here the parameter handed in is the freeze level, the reverse of at_least_freeze.
    const float freeze = as_float(p).get_value();
    // Read from the entry and not from the record, so the comparison uses what this pass has
    // already set.
    const float level = gate->get_value();
    // Only the gate moves. Raising the freeze level of band 4 to 6000 with its gate at 1000 lifts
    // the gate to 6000; lowering the freeze level again does not bring the old 1000 back.
    gate->set_value(level > freeze ? level : freeze);
}

// The look-at multiple of a Dovo Duze band shows times the peak frequency.
template <int32_t Peak> void times_peak_frequency(Ctx& c, Parameter& p) { as_float(p).set_display_factor(float_value(c, Peak)); }

// Multipliers and times shown as they act: times the group multipliers,
// releases divided by the aggressiveness.
template <class G> void per_aggressiveness(Ctx& c, Parameter& p) { as_float(p).set_display_factor(release_scale<G>(c)); }
// Changes only how the time is displayed. The stored attack stays as entered, so moving the group
// multiplier does not alter the value of any band in a settings file.
template <class G> void attack_time_shown(Ctx& c, Parameter& p) {
    // With the multiplier at 2 the factor is 0.5, and a stored 100 ms is shown as 50 ms. The
    // aggressiveness has no part in the attack, unlike in the two rules below.
    as_float(p).set_display_factor(float_value(c, G::kAttackTimes) * 0.25f);
}
// Release counterpart. The group's release multiplier is itself displayed divided by the
// aggressiveness (per_aggressiveness); here its plain value is read, so the division is applied
// once and not twice.
template <class G> void release_time_shown(Ctx& c, Parameter& p) {
    // With multiplier 1 and aggressiveness 2 the factor is 1 * 0.5 * 0.4 = 0.2, so a stored 100 ms
    // shows as 20 ms. A higher aggressiveness shortens the time shown.
    as_float(p).set_display_factor(float_value(c, G::kReleaseTimes) * release_scale<G>(c) * 0.400000006f);
}
// Instantiated for Multiband Compressor 3 only, the one group with a hold multiplier.
template <class G> void hold_time_shown(Ctx& c, Parameter& p) {
    // No constant factor here, unlike attack and release: with the multiplier at 2 and
    // aggressiveness 2 the factor is 1, and the hold time is shown as stored.
    as_float(p).set_display_factor(float_value(c, G::kHoldTimes) * release_scale<G>(c));
}

// A shape shows the shape the gain computer uses while its automatic switch
// holds on (enabled or not): times the factor the band wrote back into its
// record at its last block.
float shape_shown(const Ctx& c, int32_t auto_switch, const GainComputerSettings* gain, bool attack) {
    // A factor of 1 shows the stored shape unchanged. That is right while the automatic switch is
    // off, because a factor may still lie in the record from an earlier time. c.value is used in
    // place of c.on so that a switch that is set but disabled still counts.
    if (!gain || !c.value(auto_switch)) return 1.0f;
    // The factor is written by the processing side while this runs, hence the atomic load. Relaxed
    // order is enough, since a single number is shown and no other data is read on the strength of
    // it. A stored shape of 10 with a factor of 1.5 is shown as 15.
    return (attack ? gain->attack_shape_factor : gain->release_shape_factor).load(std::memory_order_relaxed);
}
// One template covers four uses, two groups with attack and release each. Attack must agree with
// the row it is attached to, or the row would show the factor of the other direction.
template <class G, bool Attack> void band_shape_shown(Ctx& c, Parameter& p) {
    // Finds the switch of the same band: index 4 in Multiband Compressor 3 gives 3746 + 4 = 3750
    // for attack and 3756 + 4 = 3760 for release.
    const int32_t auto_switch = (Attack ? G::kAutoAttackShape : G::kAutoReleaseShape) + c.index;
    // The address of an array element is never null, so for the band groups only the switch can
    // lead to the factor 1.
    as_float(p).set_display_factor(shape_shown(c, auto_switch, &G::record(c.state).gain_bands[size_t(c.index)], Attack));
}

// The last two band links are labelled with the band numbers they join.
template <class G> void link_labels(Ctx& c, Parameter&) {
    // Taken from the record the engine uses rather than from entry kBands. The rule is attached to
    // the last link row, by which time both entries it relabels have been registered.
    const int32_t n = G::record(c.state).band_count;
    // A reference, so the assignment below updates the cache kept in the parameter set. The cache
    // lives there because the rule itself has no state from one pass to the next.
    int32_t& labelled = c.set.label_cache()[G::kLinkCount];
    // The rule runs in pass after pass, but labels depend only on the count, so formatting and
    // replacing them is skipped until the count changes.
    if (n == labelled) return;
    // Stored before relabelling; relabel skips entries that are missing, so the count is taken as
    // done even if one of them was absent.
    labelled = n;
    // Captures the context by reference, which is sound because the lambda is used only inside
    // this call.
    auto relabel = [&c](int32_t id, int32_t a, int32_t b) {
        Parameter* p = c.get(id);
        // A missing entry keeps the other from being skipped: each is looked up and passed over on
        // its own.
        if (!p) return;
        // The two band numbers as they are shown to the user, counted from 1.
        const FormatArg args[2] = {FormatArg::of_int(a), FormatArg::of_int(b)};
        // One place more than kLabelSize for the terminating zero; sizeof passes the full size on
        // to the formatter.
        char long_label[kLabelSize + 1];
        char short_label[kLabelSize + 1];
        // The text goes through formatting twice. This first time only the band numbers are filled
        // in, so the signs meant for later are doubled: bands 5 and 6 give "Link 5->6|%.0f%%", and
        // the second formatting prints the strength from that, as in 80%.
        format_variant(long_label, sizeof long_label, "Link %d->%d|%%.0f%%%%", args, 2);
        // The same without the word, for narrow places; the part behind the bar is the value
        // format and must stay the same in both.
        format_variant(short_label, sizeof short_label, "%d->%d|%%.0f%%%%", args, 2);
        // Replaces the labels "Link N-2->N-1" and "Link N-1->N" that the rows were registered
        // with.
        p->set_labels(build_label_block(long_label, short_label));
    };
    // With 6 bands this link joins 4 and 5. The lower bound of 1 matters for small counts: with 2
    // bands it reads 1->1 and with 1 band too, where inner_links keeps the entry disabled anyway.
    relabel(G::kLinkLast2, std::max(n - 2, 1), std::max(n - 1, 1));
    // With 6 bands 5->6, with 2 bands 1->2. With a single band both numbers are 1, and first_links
    // disables the entry.
    relabel(G::kLinkLast1, std::max(n - 1, 1), std::max(n, 1));
}

// Read back, the hidden band count keeps its capped value.
template <class G> void cap_hidden_bands(Ctx& c, Parameter& p) {
    // The parameter is the hidden count entry itself, so the rule reads its own value through
    // hidden_bands and writes it back capped: 12 becomes 9, 5 stays. It runs in the read pass, so
    // the entry shows the same count that the other rules work with.
    static_cast<IntParameter&>(p).set_value(hidden_bands<G>(c));
}

// The old flat-frequency-response settings follow the new ones: 0 stays 0,
// anything else is (new / 0.76)^2 within 0.01 to 1, in the order of
// multiplication of each group: Multiband Compressor 3 as x x x x k x k,
// Multiband Compressor 5 as (x x k)^2 (k = 1 / 0.76 in single precision).
// A preset body that sets the old value of Multiband Compressor 5 itself
// gives the first order's float (0x1d004: 0.50484765 for 0.54, which is
// what the body leaves); the dispatcher's read pass after the body forms
// it again in the second order, so its export holds the neighbouring float
// 0.5048477 ("0.504847705").
float mb3_old_flat(float x) {
    // Exactly 0 means off and has to be kept apart, because the lower bound in the next line would
    // otherwise turn it into 0.01.
    if (x == 0.0f) return 0.0f;
    // C++ multiplies from left to right here, and that order decides the last bits of the result,
    // so neither brackets nor a precomputed square of the constant may be introduced. The bounds
    // act as follows: 0.05 would give about 0.0043 and becomes 0.01, and from about 0.76 up the
    // result stays at 1.
    return std::min(1.0f, std::max(0.00999999978f, x * x * 1.31578946f * 1.31578946f));
}
// Kept as a function of its own although it computes the same formula: the grouping of the factors
// differs, and with it the float that is exported. Merging the two would change the written value
// of one group.
float mb5_old_flat(float x) {
    // As in the other group, off stays off and does not become the lower bound.
    if (x == 0.0f) return 0.0f;
    // Rounded once before squaring, which is what separates this order from that of mb3_old_flat.
    const float t = x * 1.31578946f;
    // For 0.54 the product t is about 0.7105 and its square about 0.5048; the result is bounded to
    // 0.01 and 1 as in the other group.
    return std::min(1.0f, std::max(0.00999999978f, t * t));
}
// The row for 1866 has no field, so this supplies its value when the entry is made. It computes
// from the new setting in the record and not from entry 2480, which comes later in the table and
// is not registered yet.
double mb3_old_flat_initial(Ctx& c) { return mb3_old_flat(c.state.chain.multiband3.flat_response); }
// The same for 3194, which is registered before 3196.
double mb5_old_flat_initial(Ctx& c) { return mb5_old_flat(c.state.chain.multiband5.flat_response); }
// Recomputes the old value in the read pass, so whatever was put into the old entry is replaced by
// what follows from the new setting. The record, not the entry, is the source, and nothing flows
// back from old to new.
void mb3_old_flat_read(Ctx& c, Parameter& p) { as_float(p).set_value(mb3_old_flat(c.state.chain.multiband3.flat_response)); }
// Uses the function of its own group, so that the exported float stays the one that belongs to
// Multiband Compressor 5.
void mb5_old_flat_read(Ctx& c, Parameter& p) { as_float(p).set_value(mb5_old_flat(c.state.chain.multiband5.flat_response)); }

// A changed value is kept between its neighbours (absent ones do not
// limit), and a correction is announced to every consumer.
void keep_between(FloatParameter& f, const FloatParameter* lower, const FloatParameter* upper) {
    // Only the entry that was changed is moved; an unchanged one is left alone even if it lies
    // outside its neighbours. The call also takes the change mark of this consumer, so the same
    // change is handled once.
    if (!f.take_changed(kListConsumer, 0)) return;
    // Written as a negated comparison, so that a value that is not a number, for which each
    // comparison is false, is replaced as well. With neighbours at 200 and 800 a new value of 100
    // becomes 200.
    if (lower && !(f.get_value() > lower->get_value())) f.set_value(lower->get_value());
    // Runs on the value already corrected from below, so if the neighbours themselves are out of
    // order the upper one decides. With the same neighbours 900 becomes 800.
    if (upper && !(f.get_value() < upper->get_value())) f.set_value(upper->get_value());
    // The first take consumed the change that came from outside; this one finds a mark only if one
    // of the corrections above changed the value again. Only then are the other consumers told, so
    // an accepted value causes no extra announcement.
    if (f.take_changed(kListConsumer, 0)) f.mark_extra_changed();
}

// Centre frequencies of the nine-band groups rise from band to band; the
// upper neighbour limits only within the hidden band count.
template <class G> void order_centre_frequency(Ctx& c, Parameter& p) {
    // Signed, so that the differences i - 1 and the comparison with a count of 0 below behave as
    // ordinary numbers.
    const int32_t i = c.index;
    // Band 1 has no lower neighbour and passes null. For the upper one the hidden count decides:
    // at 0 the condition reads i < -1 and is false for each band, so only the lower neighbour
    // limits; at 5 the bands with index 0 to 3 also look upwards.
    keep_between(as_float(p), i > 0 ? float_entry(c, G::kFrequency + i - 1) : nullptr,
                 i < hidden_bands<G>(c) - 1 ? float_entry(c, G::kFrequency + i + 1) : nullptr);
}

// Coupling rows the band container computed (it writes the rows, then sets
// the byte) are copied back into the rows whose automatic switch is on, as
// values and defaults; every pass takes and clears the byte.
template <class G> void take_computed_coupling(Ctx& c, Parameter&) {
    // The live record, because the flag in it has to be cleared and not merely read.
    BandContainerSettings& group = G::record(c.state);
    // Taking and clearing in one atomic step means that a flag set by the container right
    // afterwards is kept for the next pass. The acquire order makes the rows written before the
    // flag visible here once the flag is seen; with a weaker order old cells could be copied.
    if (group.matrix_changed.exchange(0, std::memory_order_acquire) == 0) return;
    // At registration this rule runs on the caption above the matrix, before the cell rows exist,
    // so there is nothing to fill. The flag has been cleared all the same.
    if (c.pass == Pass::Register) return;
    // Goes through the full nine rows of the record, not the hidden count: whether a row is copied
    // depends on its automatic switch alone.
    for (int32_t i = 0; i < BandContainerSettings::kBands; ++i) {
        // Rows set by hand keep their values. Since c.on also wants the switch to be enabled, a
        // row whose switch is set but disabled is skipped too.
        if (!c.on(G::kAutomatic + i)) continue;
        for (int32_t j = 0; j < BandContainerSettings::kBands; ++j) {
            // The identifier follows the layout of the matrix, ten per row: in Multiband
            // Compressor 3, row i = 2 and column j = 3 is 2881 + 20 + 3 = 2904. This must agree
            // with the stepping of 10 in coupling_cell_row.
            if (FloatParameter* cell = float_entry(c, G::kMatrix + 10 * i + j)) {
                // Both indices count from 0, row first: the row is the band that is coupled, the
                // column the band it is coupled to.
                const float v = group.coupling_matrix[size_t(i)][size_t(j)];
                cell->set_value(v);
                // With the default moved along, a computed cell does not count as changed by the
                // user, and resetting the entry gives the computed value and not an older one.
                cell->set_default(v);
            }
        }
    }
}

// Old multiband compressor: a negative band clip position becomes 20 (no
// clipping), and a band that does not clip keeps its control disabled.
void clip_position(Ctx&, Parameter& p) {
    // Attached to the relative clip positions, 65 to 74.
    FloatParameter& f = as_float(p);
    // 20 is the value that stands for no clipping, so a stored -1 turns into 20 and falls under
    // the next test as well; the order of the two lines matters.
    if (f.get_value() < 0.0f) f.set_value(20.0f);
    // The margin below 20 lets a value that lost a little in conversion still count as no
    // clipping. The control is only ever closed here, so a band that clips keeps the answer of its
    // enabling rule, on<90>.
    if (f.get_value() > 19.99f) f.set_enabled(false);
}

// Old multiband compressor: with a link switch on, a changed band speed is
// given to all ten bands (unless the switch itself has just changed).
void link_band_speeds(Ctx& c, int32_t link, int32_t first) {
    // With the switch off the bands are independent, and their change marks are left untouched.
    // Passing this test also means that the switch entry exists, which the code below relies on
    // when it uses the pointer without a test.
    if (!c.on(link)) return;
    bool changed = false;
    // Only a starting value; it is never written to the bands, because the function returns unless
    // a change has replaced it.
    float last = -1.0f;
    for (int32_t b = 0; b < 10; ++b) {
        // The ten bands are asked without stopping at the first hit, so that each mark is taken. A
        // mark left behind would be found in a later pass and spread an outdated speed.
        if (FloatParameter* f = float_entry(c, first + b); f && f->take_changed(kListConsumer, 0)) {
            changed = true;
            // If several bands changed together the highest one wins: with bands 3 and 7 changed,
            // the ten bands get the speed of band 7.
            last = f->get_value();
        }
    }
    // Looked up without a null test, which is covered by the first line of the function.
    Parameter* switch_entry = c.get(link);
    // Because of the short circuit, the change mark of the switch is taken only when a band speed
    // has changed too. If both changed in the same pass, as when a group of settings is loaded,
    // the ten speeds stay as they were given.
    if (!changed || switch_entry->take_changed(kListConsumer, 0)) return;
    // Writes to the band that was changed as well, which gets its own value again; bands that are
    // not registered are passed over.
    for (int32_t b = 0; b < 10; ++b) {
        if (FloatParameter* f = float_entry(c, first + b)) f->set_value(last);
    }
}
// Attached to the plot at the end of each band's line, so that in each round the speeds of that
// band have already been handled.
void link_speeds_after_bands(Ctx& c, Parameter&) {
    // The plot row is reached ten times in a pass, once per band. Acting on the last round only
    // means that the speeds of the ten bands have been updated and the marks are looked at once.
    if (c.index != 9) return;   // after the last band
    // Attack: switch 88 with the speeds 45 to 54.
    link_band_speeds(c, 88, 45);
    // Decay: switch 89 with the speeds 55 to 64. The two links are independent, so one may be on
    // without the other.
    link_band_speeds(c, 89, 55);
}

// Counterpart of order_centre_frequency for the ten-band compressor, whose band count is fixed.
void order_old_frequency(Ctx& c, Parameter& p) {
    const int32_t i = c.index;
    // The frequencies are 320 to 329. Apart from the two ends, a band is held between both
    // neighbours, whereas in the nine-band groups the upper limit depends on the hidden count.
    keep_between(as_float(p), i > 0 ? float_entry(c, 320 + i - 1) : nullptr,
                 i < 9 ? float_entry(c, 320 + i + 1) : nullptr);
}

// Bass Boost: the input ramp ends at least 50 Hz after it starts and not
// after the output ramp starts, which ends at least 50 Hz later; each step
// only for a frequency that changed, each seeing the earlier corrections.
void correct_changed(FloatParameter& f, float corrected) {
    // The corrected value has already been computed by the caller, from the state before this
    // call, and is simply dropped if the frequency did not change.
    if (!f.take_changed(kListConsumer, 0)) return;
    // If the frequency was within its limits, this writes back the value it already has.
    f.set_value(corrected);
    // Same scheme as in keep_between: the earlier take removed the outside change, so a mark found
    // now comes from the correction.
    if (f.take_changed(kListConsumer, 0)) f.mark_extra_changed();
}
// The four rules are attached to rows 247 to 250 in this order. When several frequencies change at
// once, the later ones therefore adapt to the earlier ones as corrected.
void order_boost_start(Ctx& c, Parameter& p) {
    // The start gives way to the end: with the end at 200 Hz a start of 180 becomes 150. If the
    // end is below 50 Hz the difference would be negative, and the inner maximum makes the start
    // 0.
    correct_changed(as_float(p), std::min(float_value(c, 247), std::max(0.0f, float_value(c, 248) - 50.0f)));
}
// The one rule of the four that looks to both sides at once: at the start below it and at the
// output ramp above it.
void order_boost_end(Ctx& c, Parameter& p) {
    // The upper bound is applied last and wins. With the start at 100 and the output ramp from
    // 400, an end of 120 becomes 150; with the output ramp from 130 it becomes 130, although that
    // leaves less than 50 Hz.
    correct_changed(as_float(p), std::min(std::max(float_value(c, 248), float_value(c, 247) + 50.0f), float_value(c, 249)));
}
// Here the lower neighbour belongs to the input ramp and the upper one to the output ramp.
void order_harmonics_start(Ctx& c, Parameter& p) {
    // At least the end of the input ramp, at most 50 Hz below the end of the output ramp, with the
    // latter deciding in a conflict: with 248 at 300 and 250 at 500, a value of 250 becomes 300
    // and one of 480 becomes 450.
    correct_changed(as_float(p), std::min(std::max(float_value(c, 249), float_value(c, 248)), float_value(c, 250) - 50.0f));
}
// The last frequency has no neighbour above it, so it can always give way upwards.
void order_harmonics_end(Ctx& c, Parameter& p) {
    // With the start at 400 an end of 420 becomes 450. As this is the last of the four rules, it
    // works with the start as already corrected in this pass.
    correct_changed(as_float(p), std::max(float_value(c, 250), float_value(c, 249) + 50.0f));
}

// Deravovu Vorez: the gate levels of the generated highs follow the gate
// threshold, computed from the settings record.
void derive_highs_gate(Ctx& c, Parameter&) { c.state.chain.deravovu_vorez.derive_gate_levels(); }

// Singleband Compressor 2: times shown as they act.
float sb2_release_scale(const Ctx& c) { return 1.0f / std::max(float_value(c, 1888), 0.00999999978f); }
// The singleband compressor has no multiplier for its attack times, so the factor is the constant
// alone: a stored 400 ms is shown as 100 ms.
void sb2_attack_shown(Ctx&, Parameter& p) { as_float(p).set_display_factor(0.25f); }
// The release constant of the nine-band groups, without a group multiplier. At aggressiveness 2 a
// stored 1000 ms is shown as 0.4 * 0.5 * 1000 = 200 ms.
void sb2_release_shown(Ctx& c, Parameter& p) { as_float(p).set_display_factor(0.4f * sb2_release_scale(c)); }
// As with the band groups, the hold time takes the aggressiveness but no constant: at
// aggressiveness 2 a stored 100 ms shows as 50 ms.
void sb2_hold_shown(Ctx& c, Parameter& p) { as_float(p).set_display_factor(sb2_release_scale(c)); }
// The switch is given as a template argument because there is no band index to add: 3788 goes with
// attack and 3789 with release, and each pair must be kept together.
template <int32_t AutoSwitch, bool Attack> void sb2_shape_shown(Ctx& c, Parameter& p) {
    // The record is the member that the SB2G macro writes into, so the factor and the stored shape
    // come from the same place.
    as_float(p).set_display_factor(shape_shown(c, AutoSwitch, &c.state.chain.singleband2_gain, Attack));
}
// 2 is the compressor type "New". The width is set again each time the rule runs, so the row
// follows a change of the type; an unregistered type leaves it at 100 unless the custom value
// happens to be 2.
void sb2_feedback_width(Ctx& c, Parameter& p) { p.set_width(choice_of(c, 3699) == 2 ? 60 : 100); }

// The level of the PER curve is the dB value that the Controlled Distortion
// base level shows, in the engine's curve and in the parameter's.
float per_level_db(const Ctx& c) {
    // The bound keeps the argument of the logarithm at 1 or more, so the level is never negative
    // and never undefined.
    const float base = std::max(0.0f, float_value(c, 2585));
    // The last factor is 1 / ln 10, which turns the natural logarithm into one to base 10. The
    // base counts on top of full level: 0 gives 0 dB, 1 (shown as 100%) gives about 6.02 dB and 2
    // about 9.54 dB.
    return 20.0f * std::log(1.0f + base) * 0.434294462f;
}
// Runs on the curve row, which comes after the base level 2585 in the table, so a change of the
// base reaches the curve in the same pass.
void per_level(Ctx& c, Parameter& p) {
    const float level = per_level_db(c);
    // Written straight to the settings record, because the level is derived and not an entry of
    // its own; the engine's curve would otherwise keep the level it had before.
    c.state.chain.clipper.ClPEQ.set_level(level);
    // The entry holds a curve of its own, so it needs the same level, or the curve drawn and the
    // curve used would differ. The cast is unchecked: only a curve row may carry this rule.
    static_cast<EqualizerParameter&>(p).set_level(level);
}
// At registration the engine's curve takes its level first; the parameter
// is then made from the engine curve's points, not its level (it takes the
// level with the width and height, above).
Parameter* make_per_curve(Ctx& c, const Row<S>& row, const RowItemTexts& t) {
    // A reference to the curve in the record, so the level set next remains there after the
    // function returns.
    EqualizerCurve& engine = c.state.chain.clipper.ClPEQ;
    // The base entry 2585 stands before this row in the table, so its value can already be read
    // here.
    engine.set_level(per_level_db(c));
    // A copy, made so that the level can be taken out for the parameter without touching the
    // engine's curve.
    EqualizerCurve points = engine;
    // Puts the level of a freshly made curve into the copy. Without this line the parameter would
    // be built with the engine's level, while its points would be the same.
    points.level = EqualizerCurve{}.level;
    // Passes on what the row and its formatted texts hold, so apart from the level this makes the
    // entry like an ordinary curve row.
    return new EqualizerParameter(t.area, t.id, row.flag, points, row.n, t.keys, t.section, t.name,
                                  t.labels);
}

// The Ruriravuvo smoothing shortcuts have no field: read back, they are off.
void switch_off(Ctx&, Parameter& p) { static_cast<BoolParameter&>(p).set_value(0); }

// The lossy-output switch needs one of the final clipping stages and no
// transmitter output, unless the chain's output mode is 6.
bool lossy_protection_settable(const Ctx& c) {
    // 109 and 2787 are not rows of this list. If they are not registered they read as off, and the
    // transmitter then does not stand in the way.
    const bool transmitter = c.on(109) || c.on(2787);
    // Reported by the processing chain while it runs, hence atomic; it is a single flag with no
    // other data behind it, so relaxed order is enough.
    const bool mode_6 = c.state.chain.report.output_mode_6.load(std::memory_order_relaxed) != 0;
    // With a transmitter on and another output mode the switch is closed whatever the clippers do.
    // Otherwise one of the two stages is enough: the Advanced Clipper (539) or the hard limiter
    // (10).
    return (!transmitter || mode_6) && (c.on(539) || c.on(10));
}

// Singleband Compressor 2 and the clipper.
template <int32_t Speed> bool sb2_exceed_settable(const Ctx& c) { return c.on(549) && float_value(c, Speed) <= 49.0f; }
// The singleband form of limiter_active, with the same bound: at a limit of 2000000 or more the
// speed and the placement are closed.
bool sb2_limiter_active(const Ctx& c) { return c.on(549) && float_value(c, 558) < 2000000.0f; }
// Counterpart of the rule written into the RMS block size row 2617, which asks for a value above 0
// of the same entry.
bool sb2_peak_detection(const Ctx& c) { return c.on(549) && choice_of(c, 822) == 0; }
// The classic compressor has two styles with settings of their own. With 287 on, the RMS style
// rows open through on<287>; with it off, these do.
bool classic_normal_style(const Ctx& c) { return c.on(281) && !c.on(287); }
// The slope and the meter need a de-esser that limits. A limit of 200000, the upper number in the
// range of 419, fails the test; the bound one below it leaves room for rounding.
bool de_esser_limiting(const Ctx& c) { return c.extra_loudness && float_value(c, 419) < 199999.0f; }
// Strength 0 means that the new protection is off, so its bass priority and threshold are closed.
bool new_gap_protection(const Ctx& c) { return c.extra_loudness && int_value(c, 3814) > 0; }
// The exact opposite of new_gap_protection while the Advanced Clipper is on, so the four older
// switches and the new settings are never open together. An unregistered 3814 reads as 0 and opens
// the old ones.
bool old_gap_protection(const Ctx& c) { return c.extra_loudness && int_value(c, 3814) <= 0; }
// Joins the value stored at the start of the pass with the section's own switch 2584. It also
// governs the PER curve, whose level is derived from the base in this section.
bool controlled_distortion(const Ctx& c) { return c.extra_loudness && c.on(2584); }
// This list only places 434 and 2151 with layout_ref and does not create them; without the list
// that does, both read as off and the smoothing shortcuts stay closed.
bool ruriravuvo_composite(const Ctx& c) { return c.on(434) && c.on(2151); }

// A mask for rule_in, which ties a rule to given passes. The ordering of frequencies runs in this
// pass, in contrast to attributes_by, whose rules are not limited to one pass and therefore test
// c.pass themselves where it matters.
constexpr uint8_t kVisibility = pass_bit(Pass::Visibility);
// For rules that put back a value which has no field to be read from: the old flat responses, the
// hidden band counts and the two smoothing shortcuts.
constexpr uint8_t kRead = pass_bit(Pass::Read);

// One cell of a coupling row: band i + 1 coupled to band J + 1.
constexpr const char* kCouplingNames[9] = {
    "Band %d coupling to band 1", "Band %d coupling to band 2", "Band %d coupling to band 3",
    "Band %d coupling to band 4", "Band %d coupling to band 5", "Band %d coupling to band 6",
    "Band %d coupling to band 7", "Band %d coupling to band 8", "Band %d coupling to band 9"};
// Builds the row for column J; the band loop around it supplies the rows of the matrix. The column
// has to be a template argument, because the field accessor is a plain function pointer and can
// receive only the band index at run time.
template <class G, int J> constexpr Row<S> coupling_cell_row() {
    // The identifier is that of the first band, and stepping(10) adds ten per band instead of one:
    // band 3 and column J = 4 give 2881 + 4 + 20 = 2905 in the first group. name_from(1) fills the
    // band number into the name, which makes it "Band 3 coupling to band 5".
    return Rows::real(G::kMatrix + J, G::kMatrixKey, G::kSection, kCouplingNames[J], {"Coupl|%.1f%%", "|%.1f%%", "|%.0f"},
                      0.0f, 1.0f, 10.0f, 1, 1.0f, 100.0f,
                      +[](S& s, int32_t i) { return &G::record(s).coupling_matrix[size_t(i)][J]; })
        .name_from(1).stepping(10).enabled_when(coupling_cell<G, J>);
}

// The order of rows is the order of registration and of the rules, so a row whose rule reads
// another entry normally stands after it. loop(n, m) repeats the next m rows n times, and choose
// and both of its branches count towards m; adding a row to a loop means raising m, or the last
// row falls out of it. Identifiers step by one per band unless stepping says otherwise. layout_ref
// only places an entry made elsewhere, in some cases further down, as 3207 in the quick overview
// of Multiband 2.
constexpr Row<S> kMultibandEqRows[] = {
    // ---- Dovo Duze, with the switch of all bass and highs effects.
    Rows::section_header(10880, 1, {"Dovo Duze"}),
    Rows::spacer(0, 1, 1),
    Rows::caption(11043, "Bass & Highs"),
    Rows::boolean(4103, "BHEnable", kDovo, "All bass/highs effects Enabled", {"All bass/highs effects|%s"}, 1, F(engine.BHEnable)).enabled_when(heard<17>),
    Rows::caption(10881, "Dovo Duze"),
    Rows::boolean(3915, "BiyfOn12", kDovo, "Enabled", {"Dovo Duze|%s"}, 1, F(chain.dovo_duze.BiyfOn12)).enabled_when(master_and_heard<17>),
    Rows::boolean(4052, "BiyfHear", kDovo, "Hear", {"Hear|%s"}, 0, F(chain.hear.flags[17])).not_saved().enabled_when(with_buttons),
    Rows::caption(10886, "Place in chain"),
    Rows::list(3940, "BiyfBefM", kDovo, "Before Multibands", {"Before multibands|%s"}, kPlacesInChain, 3, 0, 16, F(chain.dovo_duze.BiyfBefM)).enabled_when(on<3915>),
    Rows::caption(10895, "Filter output"),
    Rows::real(3950, "BiyfHPF", kDovo, "Non-phase linear relative highpass filter frequency", {"Relative highpass filter frequency|%.0f%%", "Relative HPF frequency|%.0f%%", "Rel HPF freq|%.0f%%"}, 0.0f, 1.0f, 10.0f, 0, 1.0f, 100.0f, F(chain.dovo_duze.BiyfHPF))
        .enabled_when([](const Ctx& c) { return c.on(3915) && c.state.chain.report.dovo_duze_status.load(std::memory_order_relaxed) > 0.0f; }),
    Rows::spacer(0, 1, 1),
    Rows::caption(10882, "Band 1"),
    Rows::boolean(3916, "BiyfOn", kDovo, "Enabled 1", {"Band 1 Enabled|%s", "Band 1|%s", "1|%s"}, 1, F(chain.dovo_duze.bands[0].enabled)).enabled_when(on<3915>),
    Rows::boolean(3917, "BiyfDiff", kDovo, "Difference 1", {"Difference|%s"}, 0, F(chain.dovo_duze.bands[0].difference)).not_saved().enabled_when(on_with_buttons<3916>),
    Rows::gain(3918, "BiyfVol", kDovo, "Volume 1", {"Level|%+.2f dB (%.0f%%)"}, 0.0f, 8.0f, 32.0f, 0, 1.0f, 1.0f, 100.0f, F(chain.dovo_duze.bands[0].volume)).enabled_when(on<3916>),
    Rows::caption(10883, "Controls"),
    Rows::real(3920, "BiyfLPF", kDovo, "Peak frequency 1", {"Peak frequency|%.0f Hz"}, 0.0f, 200.0f, 24000.0f, 0, 1.0f, 1.0f, F(chain.dovo_duze.bands[0].peak_frequency)).enabled_when(on<3916>),
    Rows::real(3922, "BiyfLPPF", kDovo, "Look at frequencies upto 1", {"Look at frequencies upto|%.1f Hz"}, 1.0f, 20.0f, 128.0f, 1, 1.0f, 1.0f, F(chain.dovo_duze.bands[0].look_at_up_to)).enabled_when(on<3916>).attributes_by(times_peak_frequency<3920>),
    Rows::real(3921, "BiyfLPDP", kDovo, "Upper slope per octave 1", {"Upper slope|%.1f dB/oct"}, 12.0f, 128.0f, 256.0f, 1, 1.0f, 1.0f, F(chain.dovo_duze.bands[0].upper_slope)).enabled_when(on<3916>),
    Rows::real(3919, "BiyfDStp", kDovo, "Downward drop steepness 1", {"Drop steepness (relative to 300%%/oct)|%.0f%%", "Drop steepness|%.0f%%"}, 0.0f, 10.0f, 100.0f, 0, 1.0f, 100.0f, F(chain.dovo_duze.bands[0].drop_steepness)).wide(50).enabled_when(on<3916>),
    Rows::real(3923, "BiyfPCL", kDovo, "Pre-ringing filter level 1", {"Pre-ringing filter level|%.0f%%", "Pre-ringing|%.0f%%"}, 0.0f, 1.0f, 8.0f, 0, 1.0f, 100.0f, F(chain.dovo_duze.bands[0].pre_ringing_level)).wide(50).enabled_when(on<3916>),
    Rows::real(3924, "BiyfVSF", kDovo, "Voice start freq 1", {"Assume voices are above|%.0f Hz", "Voices are above|%.0f Hz", "Voices above|%.0f Hz"}, 0.0f, 300.0f, 24000.0f, 0, 1.0f, 1.0f, F(chain.dovo_duze.bands[0].voice_start_frequency)).wide(50).enabled_when(on<3916>),
    Rows::real(3925, "BiyfLVM", kDovo, "Allow voice rumble 1", {"Allowed voice rumble|x%.1f", "Voices rumble|x%.1f"}, 0.0f, 10.0f, 128.0f, 1, 1.0f, 1.0f, F(chain.dovo_duze.bands[0].voice_rumble)).wide(50).enabled_when(on<3916>),
    Rows::display(10890, ParameterKind::Plot).enabled_when(on<3916>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10884, "Band 2"),
    Rows::boolean(3926, "Biy2On", kDovo, "Enabled 2", {"Band 2 Enabled|%s", "Band 2|%s", "2|%s"}, 1, F(chain.dovo_duze.bands[1].enabled)).enabled_when(on<3915>),
    Rows::boolean(3927, "Biy2Diff", kDovo, "Difference 2", {"Difference|%s"}, 0, F(chain.dovo_duze.bands[1].difference)).not_saved().enabled_when(on_with_buttons<3926>),
    Rows::gain(3928, "Biy2Vol", kDovo, "Volume 2", {"Level|%+.2f dB (%.0f%%)"}, 0.0f, 8.0f, 32.0f, 0, 1.0f, 1.0f, 100.0f, F(chain.dovo_duze.bands[1].volume)).enabled_when(on<3926>),
    Rows::caption(10885, "Controls"),
    Rows::real(3930, "Biy2LPF", kDovo, "Peak frequency 2", {"Peak frequency|%.0f Hz"}, 0.0f, 200.0f, 24000.0f, 0, 1.0f, 1.0f, F(chain.dovo_duze.bands[1].peak_frequency)).enabled_when(on<3926>),
    Rows::real(3932, "Biy2LPPF", kDovo, "Look at frequencies upto 2", {"Look at frequencies upto|%.1f Hz"}, 1.0f, 20.0f, 128.0f, 1, 1.0f, 1.0f, F(chain.dovo_duze.bands[1].look_at_up_to)).enabled_when(on<3926>).attributes_by(times_peak_frequency<3930>),
    Rows::real(3931, "Biy2LPDP", kDovo, "Upper slope per octave 2", {"Upper slope|%.1f dB/oct"}, 12.0f, 128.0f, 256.0f, 1, 1.0f, 1.0f, F(chain.dovo_duze.bands[1].upper_slope)).enabled_when(on<3926>),
    Rows::real(3929, "Biy2DStp", kDovo, "Downward drop steepness 2", {"Drop steepness (relative to 300%%/oct)|%.0f%%", "Drop steepness|%.0f%%"}, 0.0f, 10.0f, 100.0f, 0, 1.0f, 100.0f, F(chain.dovo_duze.bands[1].drop_steepness)).wide(50).enabled_when(on<3926>),
    Rows::real(3933, "Biy2PCL", kDovo, "Pre-ringing filter level 2", {"Pre-ringing filter level|%.0f%%", "Pre-ringing|%.0f%%"}, 0.0f, 1.0f, 8.0f, 0, 1.0f, 100.0f, F(chain.dovo_duze.bands[1].pre_ringing_level)).wide(50).enabled_when(on<3926>),
    Rows::real(3934, "BiyfVSF", kDovo, "Voice start freq 2", {"Assume voices are above|%.0f Hz", "Voices are above|%.0f Hz", "Voices above|%.0f Hz"}, 0.0f, 300.0f, 24000.0f, 0, 1.0f, 1.0f, F(chain.dovo_duze.bands[1].voice_start_frequency)).wide(50).enabled_when(on<3926>),
    Rows::real(3935, "BiyfLVM", kDovo, "Allow voice rumble 2", {"Allowed voice rumble|x%.1f", "Voices rumble|x%.1f"}, 0.0f, 10.0f, 128.0f, 1, 1.0f, 1.0f, F(chain.dovo_duze.bands[1].voice_rumble)).wide(50).enabled_when(on<3926>),
    Rows::display(10891, ParameterKind::Plot).enabled_when(on<3926>),

    // ---- Multiband Compressor 3: main settings and band overview.
    Rows::section_header(10461, 1, {"Multiband Compressor"}),
    Rows::caption(10462, "Main"),
    Rows::boolean(828, "Mb3Enab", kMb3, "Enabled", {"Multiband compressor|%s"}, 1, MB3(enabled)).enabled_when(heard<19>),
    Rows::boolean(4053, "Mb3Hear", kMb3, "Hear", {"Hear|%s"}, 0, F(chain.hear.flags[19])).enabled_when(with_buttons),
    Rows::list(3181, "Mb34", kMb3, "Compressor Type", {"Compressor type|%s", "Type|%s"}, kCompressorTypes, 2, 0, 20, MB3(mode)).enabled_when(on<828>).attributes_by(deprecated_type),
    Rows::caption(10502, "Quick adjust"),
    Rows::gain(1890, "Mb3Dens", kMb3, "Density", {"Density|%+.2f dB (x%.2f)"}, 0.5f, 10.0f, 1024.0f, 2, 2.5f, 1.0f, 1.0f, MB3(density)).enabled_when(on<828>),
    Rows::real(1891, "Mb3Aggr", kMb3, "Aggressiveness", {"Aggressiveness (hot)|x%.2f", "Aggressive|x%.2f"}, 0.100000001f, 10.0f, 100.0f, 2, 2.0f, 1.0f, MB3(aggressiveness)).enabled_when(on<828>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10495, "Main levels"),
    Rows::gain(830, "Mb3Drive", kMb3, "Drive", {"Drive|%+.2f dB (x%.2f)"}, 1.0f, 100.0f, 1024.0f, 2, 2.5f, 1.0f, 1.0f, MB3(drive)).enabled_when(on<828>),
    Rows::gain(831, "Mb3Amp", kMb3, "Output level", {"Output level|%+.2f dB (%.0f%%)"}, 0.0199999996f, 1.0f, 32.0f, 0, 1.0f, 1.0f, 100.0f, MB3(output_level)).enabled_when(on<828>),
    Rows::real(1804, "Mb3AttM", kMb3, "Attack multiplier", {"Attack Times multiplier|x%.2f", "Attack Times|x%.2f", "Att Times|x%.2f"}, 0.100000001f, 10.0f, 100.0f, 2, 2.0f, 1.0f, MB3(attack_multiplier)).enabled_when(on<828>),
    Rows::real(1805, "Mb3RelM", kMb3, "Release multiplier", {"Release Times multiplier|x%.2f", "Release Times|x%.2f", "Rel Times|x%.2f"}, 0.100000001f, 10.0f, 100.0f, 2, 2.0f, 1.0f, MB3(release_multiplier)).enabled_when(on<828>).attributes_by(per_aggressiveness<Mb3Group>),
    Rows::real(1882, "Mb3ReHM", kMb3, "Release Hold multiplier", {"Release hold Times multiplier|x%.2f", "Rel Hold Times|x%.2f", "Hold Times|x%.2f"}, 0.100000001f, 10.0f, 100.0f, 2, 2.0f, 1.0f, MB3(release_hold_multiplier)).enabled_when(on<828>).attributes_by(per_aggressiveness<Mb3Group>),
    Rows::caption(10498, "Median display"),
    Rows::action(10499, {"Reset median calculation|", "Reset calculation|", "Reset|"}).wide(55),
    Rows::boolean(1893, "Mb3HiMed", kMb3, "Hide median", {"Hide median display|%s", "Hide|%s"}, 0, MB3(hide_median)).wide(45),
    Rows::spacer(0, 1, 1),
    Rows::caption(10497, "Bands"),
    Rows::integer(829, "Mb3Bands", kMb3, "Number of bands", {"Bands|%d"}, 1, 9, 32, MB3(band_count)).style(1).enabled_when(on<828>),
    Rows::caption(10496, "Flat frequency response"),
    Rows::real(1866, "Mb3Flat", kMb3, "Flat frequency response", {"Flat frequency response|%.0f%%", "Flat freq response|%.0f%%", "Flat freq|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, kNoFloatField).initial_from(mb3_old_flat_initial).rule_in(kRead, mb3_old_flat_read).never_visible().enabled_when(on<828>),
    Rows::boolean(2770, "Mb3FlatTp", kMb3, "Flat band tops", {"Flat band tops|%s", "Flat tops|%s"}, 0, MB3(flat_band_tops)).enabled_when(on<828>),
    Rows::real(2480, "Mb3Flat", kMb3, "Flat frequency response new", {"Flat frequency response|%.0f%%", "Flat freq response|%.0f%%", "Flat freq|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3(flat_response)).enabled_when([](const Ctx& c) { return c.on(828) && !c.on(2770); }),
    Rows::boolean(2781, "Mb3FlatPr", kMb3, "Flat band tops - Protect weird shapes", {"Protect|%s", "Prot|%s"}, 0, MB3(flat_tops_protect)).never_visible().not_saved().enabled_when(on<2770>),
    Rows::boolean(3811, "Mb4FlatBF", kMb3, "Flat Frequency Response compatibility mode (bad)", {"Compatibility mode (bad)|%s", "Compatibility (bad)|%s", "Compatibility|%s"}, 0, MB3(flat_response_compat)).enabled_when(flat_compatibility<2480>).attributes_by(deprecated),
    Rows::caption(10850, "Wideband Gate"),
    Rows::real(3790, "M4GSpdW", kMb3, "Release Gate Speed", {"Gate speed|x %.1f", "Speed|x %.1f"}, 1.0f, 20.0f, 100.0f, 1, 1.0f, 1.0f, MB3(release_gate_speed)).enabled_when(gate_speed_settable<Mb3Group, 3791, 3792>),
    Rows::gain(3791, "M4GStpW", kMb3, "Release Gate Stop", {"Gate freeze|%+.2f dB (%.0f)", "Freeze|%+.2f dB (%.0f)", "Freeze|%+.2f dB"}, 0.0f, 2097152.0f, 33554432.0f, -3, 5.0f, 32768.0f, 1.0f, MB3(release_gate_stop)).enabled_when(on<828>),
    Rows::gain(3792, "Mb4GatW", kMb3, "Gate level", {"Gate slowdown|%4.2f dB (%.0f)", "Gate|%4.2f dB (%.0f)", "Gate|%4.2f"}, 0.0f, 524288.0f, 524288.0f, -1, 5.0f, 32768.0f, 1.0f, MB3(gate_level)).enabled_when(on<828>).attributes_by(at_least_freeze<3791>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10494, "Band coupling"),
    Rows::real(1879, "Mb3Coup", kMb3, "Band coupling", {"Band coupling|%.0f%%", "Coupling|%.0f%%", "Couple|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3(coupling)).enabled_when(on<828>),
    Rows::boolean(3015, "Mb3CoDo", kMb3, "Band coupling - only pull down", {"Only pull down|%s", "Only down|%s"}, 0, MB3(only_pull_down)).enabled_when(on_and_positive<828, 1879>),
    Rows::real(1880, "Mb3LoLo", kMb3, "Band coupling - First band freedom", {"Low Freedom|%.0f%%", "Lo Free|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3(first_band_freedom)).wide(50).enabled_when(on_and_positive<828, 1879>),
    Rows::real(1881, "Mb3LoHi", kMb3, "Band coupling - Last band freedom", {"High Freedom|%.0f%%", "Hi Free|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3(last_band_freedom)).wide(50).enabled_when(on_and_positive<828, 1879>),
    Rows::caption(10724, "Band linking"),
    Rows::boolean(3019, "Mb3NonLi", kMb3, "Band coupling - Non-linear", {"Non-linear|%s"}, 0, MB3(non_linear)).enabled_when(on<828>),
    Rows::real(3011, "Mb3L1_0", kMb3, "Band coupling - 2 -> 1", {"Link 2->1|%.0f%%", "2->1|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3(pull_2_to_1)).enabled_when(first_links<Mb3Group>),
    Rows::real(3012, "Mb3L2_1", kMb3, "Band coupling - 3 -> 2", {"Link 3->2|%.0f%%", "3->2|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3(pull_3_to_2)).enabled_when(inner_links<Mb3Group>),
    Rows::real(3013, "Mb3LN2N1", kMb3, "Band coupling - N-2 -> N-1", {"Link N-2->N-1|%.0f%%", "N-2->N-1|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3(pull_n2_to_n1)).enabled_when(inner_links<Mb3Group>),
    Rows::real(3014, "Mb3LN1N", kMb3, "Band coupling - N-1 -> N", {"Link N-1->N|%.0f%%", "N-1->N|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3(pull_n1_to_n)).enabled_when(first_links<Mb3Group>).attributes_by(link_labels<Mb3Group>),
    Rows::spacer(0, 1, 1),
    Rows::integer(10483, nullptr, kMb3, "", {""}, 0, 0, 0, kNoIntField).not_saved().enabled_when(never).rule_in(kRead, cap_hidden_bands<Mb3Group>),
    Rows::caption(10500, "Overview"),
    Rows::loop(9, 3),
      Rows::display(10464, ParameterKind::Plot).wide(65).enabled_when(band_in_use<Mb3Group>),
      Rows::boolean(1535, "MbMonito", kMb3, "Monitor", {"Monitor|%s", "Mon|%s", "M|%s"}, 1, MB3(monitor[i])).not_saved().wide(35).enabled_when(monitor_settable<Mb3Group>),
      Rows::spacer(0, 0, 0),

    // ---- Multiband Compressor 3: the band tables, one row per band.
    Rows::section_header(10907, 2, {"Quick overview"}),
    Rows::spacer(0, 1, 8).indent(54),
    Rows::caption(10908, "Quick overview", 1, 8, -1, -1).indent(54).enabled_when(enabled<828>),
    Rows::loop(9, 10),
      Rows::layout_ref(833).same_row().wide(0).indent(54),
      Rows::layout_ref(3726),
      Rows::layout_ref(913),
      Rows::layout_ref(923),
      Rows::layout_ref(893),
      Rows::layout_ref(963),
      Rows::layout_ref(863),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10493, 2, {"Speeds"}),
    Rows::spacer(0, 1, 6).indent(128),
    Rows::caption(10463, "Speeds", 1, 6, -1, -1).indent(128).enabled_when(enabled<828>),
    Rows::loop(9, 8),
      Rows::real(833, "Mb3Frq%02d", kMb3, "Center frequency band %d", {"Frequency|%.0f Hz", "Freq|%.0f Hz"}, 0.0f, 24000.0f, 44100.0f, 0, -3.0f, 1.0f, MB3(centre_frequency[i])).key_from(1).name_from(1).same_row().wide(0).indent(54).enabled_when(band_in_use<Mb3Group>).rule_in(kVisibility, order_centre_frequency<Mb3Group>),
      Rows::real(903, "Si2Rat", kMb3, "Ratio band %d", {"Start Ratio|%.2f : 1", "S.Ratio|%.2f:1", "S.Rat|%.2f"}, 1.0f, 1000.0f, 10000.0f, 1, 5.0f, 1.0f, MB3P(ratio)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(913, "Si2Dwn", kMb3, "Attack (time to drop 86%% in ms) band %d", {"Attack Time|%.2f ms", "Attack|%.2f ms", "Att|%.2f"}, 0.0f, 4000.0f, 10000.0f, 1, 3.0f, 1.0f, MB3P(attack_ms)).name_from(1).enabled_when(band_in_use<Mb3Group>).attributes_by(attack_time_shown<Mb3Group>),
      Rows::real(923, "Si2Ups", kMb3, "Release (time to rise 10 dB in ms) band %d", {"Release Time|%.2f ms", "Release|%.2f ms", "Rel|%.2f"}, 0.00100000005f, 100000.0f, 1000000.0f, 0, 8.0f, 1.0f, MB3P(release_ms)).name_from(1).enabled_when(band_in_use<Mb3Group>).attributes_by(release_time_shown<Mb3Group>),
      Rows::real(933, "Si2Brak", kMb3, "Soft release start band %d", {"Release hold time|%.2f ms", "Release hold|%.2f ms", "Hold|%.2f"}, 0.0f, 1000.0f, 10000.0f, 1, 3.0f, 1.0f, MB3S(soft_release_start)).name_from(1).enabled_when(band_in_use<Mb3Group>).attributes_by(hold_time_shown<Mb3Group>),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(0).indent(74),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10487, 2, {"Levels"}),
    Rows::spacer(0, 1, 8).indent(128),
    Rows::caption(10488, "Levels", 1, 8, -1, -1).indent(128).enabled_when(enabled<828>),
    Rows::loop(9, 11),
      Rows::layout_ref(833).same_row().wide(0).indent(54),
      Rows::gain(893, "Mb3Thre", kMb3, "Threshold level band %d", {"Threshold level|%.2f dB (%.0f)", "Thres|%.2f"}, 520.0f, 131072.0f, 524288.0f, -1, 5.0f, 32768.0f, 1.0f, MB3P(threshold)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(943, "Si2Knee", kMb3, "Knee band %d", {"Knee|%.1f dB", "Knee|%.1f"}, 0.0f, 32.0f, 100.0f, 1, 1.0f, 1.0f, MB3P(knee)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::gain(953, "Mb3Gat", kMb3, "Gate level band %d", {"Gate slowdown|%4.2f dB (%.0f)", "Gate|%4.2f dB (%.0f)", "Gate|%4.2f"}, 0.0f, 524288.0f, 524288.0f, -1, 5.0f, 32768.0f, 1.0f, MB3P(gate_level)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::gain(963, "Mb3Lim", kMb3, "Limit level band %d", {"Limit|%+.2f dB (%.0f)", "Limit|%+.2f dB"}, 1024.0f, 2097152.0f, 33554432.0f, -3, 5.0f, 32768.0f, 1.0f, MB3P(limit_level)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::boolean(3647, "M4LBC", kMb3, "Limit before compress band %d", {"Limit before compress|%s", "Before compress|%s", "Before|%s"}, 0, MB3P(limit_before_compress)).name_from(1).enabled_when(limiter_active<Mb3Group, 963>),
      Rows::real(2703, "Mb3LimRl", kMb3, "Limiter Maximum Release (time to rise 10 dB in ms) band %d", {"Limiter max release|%+.2f ms", "L. max release|%+.2f ms", "L.Rel|%+.2f ms"}, 0.00100000005f, 500.0f, 1000000.0f, 0, 2.0f, 1.0f, MB3S(limiter_max_release_ms)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::gain(863, "Mb3AmpO", kMb3, "Output Level band %d", {"Band mix|%.2f dB (%.0f%%)", "Mix|%.2f"}, 0.0f, 10.0f, 100.0f, 0, 1.0f, 1.0f, 100.0f, MB3P(output_level)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(0).indent(74),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10636, 2, {"Behavior"}),
    Rows::spacer(0, 1, 5).indent(128),
    Rows::caption(10637, "Behavior", 1, 5, -1, -1).indent(128).enabled_when(enabled<828>),
    Rows::loop(9, 9),
      Rows::layout_ref(833).same_row().wide(0).indent(54),
      Rows::real(2460, "MbAtGa", kMb3, "Attack Gamma band %d", {"Attack Flatness|%.2f", "Att Flat|%.2f", "A.Flat|%.2f"}, 0.5f, 5.0f, 32.0f, 2, 1.0f, 1.0f, MB3S(attack_gamma)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(2470, "MbRlGa", kMb3, "Release Gamma band %d", {"Release Flatness|%.2f", "Rel Flat|%.2f", "R.Flat|%.2f"}, 0.5f, 10.0f, 32.0f, 2, 1.0f, 1.0f, MB3S(release_gamma)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(2495, "Si2UpTr", kMb3, "Inertia band %d", {"Release Inertia|%.2f", "Rel Inertia|%.2f", "R.Inertia|%.2f"}, 0.0f, 2.0f, 32.0f, 2, 1.0f, 1.0f, MB3S(inertia)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(2718, "MB3Spri", kMb3, "Gass mode band %d", {"Continuous Release|%.0f%%", "Cont.Rel|%.0f%%", "C.Rel|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3S(gass_mode)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::boolean(2735, "MB3AtCo", kMb3, "Attack compatibility mode band %d", {"7.31 Attack compatibility|%s", "7.31 Att.Compat|%s", "7.31 Compat|%s"}, 0, MB3S(attack_compatibility)).name_from(1).hidden().not_saved().enabled_when(band_in_use<Mb3Group>),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(0).indent(74),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10492, 2, {"Burst protection"}),
    Rows::spacer(0, 1, 6).indent(128),
    Rows::caption(10491, "Burst protection", 1, 6, -1, -1).indent(128).enabled_when(enabled<828>),
    Rows::loop(9, 9),
      Rows::layout_ref(833).same_row().indent(54),
      Rows::boolean(1810, "Mb3FAOn", kMb3, "Fast Attack enabled band %d", {"Loud burst protection|%s"}, 0, MB3S(fast_attack_enabled)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(1820, "Mb3FARat", kMb3, "Fast Attack Ratio band %d", {"Loud burst level difference|%.2f : 1", "Level difference|%.2f:1"}, 1.10000002f, 8.0f, 16.0f, 2, 1.5f, 1.0f, MB3S(fast_attack_ratio)).name_from(1).enabled_when(band_on<1810>),
      Rows::real(1830, "Mb3FAttF", kMb3, "Fast Attack band %d", {"Fast Attack|%.2f ms"}, 0.0f, 1000.0f, 10000.0f, 2, 3.0f, 1.0f, MB3S(fast_attack)).name_from(1).enabled_when(band_on<1810>),
      Rows::real(1840, "Mb3FRelF", kMb3, "Fast Release speedup band %d", {"Release speedup|x%.2f"}, 1.0f, 500.0f, 2000.0f, 1, 8.0f, 1.0f, MB3S(fast_release_speedup)).name_from(1).enabled_when(band_on<1810>),
      Rows::gain(1856, "Mb3FMin", kMb3, "Loud burst minimum drop band %d", {"Minimum drop|%4.2f dB (%.2f)", "Min drop|%4.2f dB (%.2f)", "Min drop|%4.2f dB"}, 1.0f, 16.0f, 64.0f, 2, 2.0f, 1.0f, 1.0f, MB3S(loud_burst_min_drop)).name_from(1).enabled_when(band_on<1810>),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(0).indent(74),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10773, 2, {"Attack"}),
    Rows::spacer(0, 1, 7).indent(54).resized(2),
    Rows::caption(10774, "Attack", 1, 7, -1, -1).indent(54).resized(2).enabled_when(enabled<828>),
    Rows::loop(9, 10),
      Rows::layout_ref(833).same_row().indent(54),
      Rows::layout_ref(913),
      Rows::real(3041, "M4AThres", kMb3, "Max Attack Speed band %d", {"Max Attack Speed|%.3f dB"}, 0.5f, 50.0f, 32768.0f, 2, 5.0f, 1.0f, MB3G(max_attack_speed_db)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::boolean(3746, "M4NSlAuA", kMb3, "Auto Fix Attack Shape band %d", {"Auto Attack Shape|%s", "Auto Shape|%s", "Auto|%s"}, 0, MB3G(auto_fix_attack_shape)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(3051, "M4NSlowA", kMb3, "Attack Shape band %d", {"Attack Shape|%4.1f", "Shape|%4.1f"}, 0.25f, 500.0f, 16384.0f, 0, 8.0f, 1.0f, MB3G(attack_shape)).name_from(1).enabled_when(band_in_use<Mb3Group>).attributes_by(band_shape_shown<Mb3Group, true>),
      Rows::real(3061, "M4ASlow", kMb3, "Attack Oil Temperature Effect band %d", {"Exceed Max Attack Speed|%.1f %%", "Exceed Max Speed|%.1f %%", "Exceed|%.1f %%"}, 0.0f, 1.0f, 1.0f, 1, 1.0f, 100.0f, MB3G(attack_oil_temperature_effect)).name_from(1).enabled_when(exceed_settable<Mb3Group, 3041>),
      Rows::real(3071, "M4ATSpd", kMb3, "Attack Oil Temperature Rise Speed band %d", {"Exceed Attack Rise|%8.6f", "Exceed Rise|%8.6f", "Exc.Rise|%8.6f"}, 0.0f, 1.0f, 1.0f, 3, 30.0f, 1.0f, MB3G(attack_oil_temperature_rise_speed)).name_from(1).enabled_when(band_enabled<3061>),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10775, 2, {"Release"}),
    Rows::spacer(0, 1, 8).indent(54).resized(2),
    Rows::caption(10776, "Release", 1, 8, -1, -1).indent(54).resized(2).enabled_when(enabled<828>),
    Rows::loop(9, 11),
      Rows::layout_ref(833).same_row().indent(54),
      Rows::layout_ref(923),
      Rows::real(3081, "M4RThres", kMb3, "Max Release Speed band %d", {"Max Release Speed|%.3f dB"}, 0.5f, 50.0f, 32768.0f, 2, 5.0f, 1.0f, MB3G(max_release_speed_db)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::boolean(3756, "M4NSlAuR", kMb3, "Auto Fix Release Shape band %d", {"Auto Release Shape|%s", "Auto Shape|%s", "Auto|%s"}, 0, MB3G(auto_fix_release_shape)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(3091, "M4NSlowR", kMb3, "Release Shape band %d", {"Release Shape|%4.1f", "Shape|%4.1f"}, 0.25f, 500.0f, 16384.0f, 0, 8.0f, 1.0f, MB3G(release_shape)).name_from(1).enabled_when(band_in_use<Mb3Group>).attributes_by(band_shape_shown<Mb3Group, false>),
      Rows::real(3101, "M4RSlow", kMb3, "Release Oil Temperature Effect band %d", {"Exceed Max Release Speed|%.1f %%", "Exceed Max Speed|%.1f %%", "Exceed|%.1f %%"}, 0.0f, 1.0f, 1.0f, 1, 1.0f, 100.0f, MB3G(release_oil_temperature_effect)).name_from(1).enabled_when(exceed_settable<Mb3Group, 3081>),
      Rows::real(3111, "M4RTSpd", kMb3, "Release Oil Temperature Rise Speed band %d", {"Exceed Release Rise|%8.6f", "Exceed Rise|%8.6f", "Exc.Rise|%8.6f"}, 0.0f, 1.0f, 1.0f, 3, 30.0f, 1.0f, MB3G(release_oil_temperature_rise_speed)).name_from(1).enabled_when(band_enabled<3101>),
      Rows::real(3121, "M4RNonL", kMb3, "Exponential Release band %d", {"Exponential Release|%.0f %%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3G(exponential_release)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10841, 2, {"Release Gate", "Gate"}),
    Rows::spacer(0, 1, 5).indent(54).resized(4),
    Rows::caption(10840, "Release Gate", 1, 5, -1, -1).indent(54).resized(4).enabled_when(enabled<828>),
    Rows::loop(9, 7),
      Rows::layout_ref(833).same_row().indent(54),
      Rows::real(3627, "M4GSpd", kMb3, "Release Gate Speed band %d", {"Gate speed|x %.1f", "Speed|x %.1f"}, 1.0f, 20.0f, 100.0f, 1, 1.0f, 1.0f, MB3G(release_gate_speed)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::gain(3637, "M4GStp", kMb3, "Release Gate Stop band %d", {"Gate freeze|%+.2f dB (%.0f)", "Freeze|%+.2f dB (%.0f)", "Freeze|%+.2f dB"}, 0.0f, 2097152.0f, 33554432.0f, -3, 5.0f, 32768.0f, 1.0f, MB3G(release_gate_stop)).name_from(1).enabled_when(band_in_use<Mb3Group>).attributes_by(raise_gate_to_freeze<953>),
      Rows::layout_ref(953),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10777, 2, {"Levels"}),
    Rows::spacer(0, 1, 6).indent(54).resized(5),
    Rows::caption(10778, "Levels", 1, 6, -1, -1).indent(54).resized(5).enabled_when(enabled<828>),
    Rows::loop(9, 8),
      Rows::layout_ref(833).same_row().indent(54),
      Rows::gain(3726, "Mb4Dens", kMb3, "Density drive band %d", {"Density|%+.2f dB (x%.2f)", "Density|%+.2f dB"}, 0.5f, 10.0f, 1024.0f, 2, 2.5f, 1.0f, 1.0f, MB3G(density_drive)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::layout_ref(893),
      Rows::layout_ref(943),
      Rows::layout_ref(863),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10828, 2, {"Limiters"}),
    Rows::spacer(0, 1, 5).indent(54).resized(3),
    Rows::caption(10829, "Limiters", 1, 5, -1, -1).indent(54).resized(3).enabled_when(enabled<828>),
    Rows::loop(9, 7),
      Rows::layout_ref(833).same_row().indent(54),
      Rows::layout_ref(963),
      Rows::real(3597, "M4LTIME", kMb3, "Limit speed band %d", {"Limit speed|%.2f ms"}, 0.100000001f, 50.0f, 1000.0f, 2, 2.0f, 1.0f, MB3G(limit_speed_ms)).name_from(1).enabled_when(limiter_active<Mb3Group, 963>),
      Rows::layout_ref(3647),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10779, 2, {"Sound"}),
    Rows::spacer(0, 1, 12).indent(54).resized(5),
    Rows::caption(10780, "Sound", 1, 12, -1, -1).indent(54).resized(5).enabled_when(enabled<828>),
    Rows::loop(9, 13),
      Rows::layout_ref(833).same_row().indent(54),
      Rows::layout_ref(883),
      Rows::layout_ref(903),
      Rows::real(4022, "M4Win", kMb3, "Window band %d", {"Window|%.1f dB"}, 0.0f, 5.0f, 20.0f, 1, 1.0f, 1.0f, MB3G(window)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::layout_ref(853),
      Rows::layout_ref(873),
      Rows::real(3151, "M4Peak", kMb3, "Peak mode band %d", {"Peak mode|%.1f"}, 1.0f, 50.0f, 128.0f, 1, 1.0f, 1.0f, MB3G(peak_mode)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::boolean(3131, "M4B1770", kMb3, "ITU-BS.1770 band %d", {"ITU-BS.1770|%s", "ITU1770|%s"}, 0, MB3P(bs1770)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(3171, "M4Ahead", kMb3, "Lookahead (ms) band %d", {"Lookahead|%.1f ms"}, 0.0f, 5.0f, 100.0f, 2, 1.0f, 1.0f, MB3G(look_ahead_ms)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(3161, "M4LPFS", kMb3, "Lowpass Filter frequency band %d", {"Lowpass below|%.0f"}, 10.0f, 24000.0f, 65536.0f, 2, 2.0f, 1.0f, MB3G(lowpass_frequency_hz)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10474, 2, {"Bands"}),
    Rows::spacer(0, 1, 5),
    Rows::caption(10475, "Bands", 1, 5, -1, -1).enabled_when(enabled<828>),
    Rows::loop(9, 10),
      Rows::layout_ref(833).wide(120),
      Rows::choose(first_band),
        Rows::blank().wide(90),
        Rows::real(983, "Mb3Steep", kMb3, "Steepness left band %d", {"Slope from {%d}|%%.0f dB/oct", "From {%d}|%%.0f dB/oct"}, 3.0f, 64.0f, 256.0f, 0, 1.0f, 1.0f, MB3(steepness_left[i])).name_from(1).labels_from(0).wide(90).enabled_when(band_shown<Mb3Group>),
      Rows::choose(last_band),
        Rows::blank().wide(90),
        Rows::real(993, "Mb3Steep", kMb3, "Steepness right band %d", {"Slope to {%d}|%%.0f dB/oct", "To {%d}|%%.0f dB/oct"}, 3.0f, 64.0f, 256.0f, 0, 1.0f, 1.0f, MB3(steepness_right[i])).name_from(1).labels_from(2).wide(90).enabled_when(right_slope<Mb3Group>),
      Rows::real(2771, "Mb3FlatV", kMb3, "Flat band tops value band %d", {"Flat tops|%.0f%%"}, 0.5f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3(flat_band_top_values[i])).name_from(1).enabled_when(flat_top<Mb3Group>),
      Rows::layout_ref(1535).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::spacer(0, 1, 3),
    Rows::caption(10476, "Graph", 1, 4, -1, -1).enabled_when(enabled<828>),
    Rows::display(10477, ParameterKind::Readout26).size(400, 450).enabled_when(enabled<828>),
    Rows::section_header(10875, 2, {"Spectral Balance"}),
    Rows::spacer(0, 1, 5).indent(54).resized(2),
    Rows::caption(10876, "Spectral Balance Compensation", 1, 5, -1, -1).indent(54).resized(2).enabled_when(enabled<828>),
    Rows::loop(9, 11),
      Rows::layout_ref(833).same_row().wide(0).indent(54),
      Rows::choose(first_band),
        Rows::boolean(3848, "Mb5SBCOn", kMb3, "Spectral Balance Compensation on", {"Spectral Balance Compensation|%s", "Spectral Balance|%s", "SBC|%s"}, 0, MB3(balance_on)).enabled_when(band_shown<Mb3Group>),
      Rows::choose(second_band),
        Rows::boolean(3849, "Mb5SBCSm", kMb3, "Spectral Balance Compensation  - Start from 100%", {"Smooth slope from 100%%|%s", "Smooth slope|%s"}, 0, MB3(balance_start_full)).stepping(0).enabled_when(balance_on<Mb3Group>),
        Rows::blank(),
      Rows::real(3850, "Mb5SBCTh", kMb3, "Band %d SBC threshold", {"Threshold|%.1f%%", "|Thres%.1f%%"}, 1.0f, 4.0f, 10.0f, -1, 1.0f, 100.0f, MB3(balance_threshold[i])).name_from(1).enabled_when(balance_band<Mb3Group>),
      Rows::real(3860, "Mb5SBCSl", kMb3, "Band %d SBC slope", {"Slope|%.1f", "|Slop%.1f"}, 0.0f, 4.0f, 10.0f, 1, 1.0f, 1.0f, MB3(balance_slope[i])).name_from(1).enabled_when(balance_band<Mb3Group>),
      Rows::real(3870, "Mb5SBCPw", kMb3, "Band %d SBC power", {"Power|%.1f", "|Pow%.1f"}, 0.0f, 4.0f, 10.0f, 1, 1.0f, 1.0f, MB3(balance_power[i])).name_from(1).enabled_when(balance_band<Mb3Group>),
      Rows::layout_ref(1535).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10704, 2, {"Band coupling"}),
    Rows::spacer(0, 1, 12).indent(54).resized(11),
    Rows::caption(10705, "Band coupling matrix", 1, 12, -1, -1).indent(54).resized(11).enabled_when(enabled<828>).attributes_by(take_computed_coupling<Mb3Group>),
    Rows::loop(9, 14),
      Rows::layout_ref(833).same_row().wide(0).indent(54),
      coupling_cell_row<Mb3Group, 0>(), coupling_cell_row<Mb3Group, 1>(), coupling_cell_row<Mb3Group, 2>(),
      coupling_cell_row<Mb3Group, 3>(), coupling_cell_row<Mb3Group, 4>(), coupling_cell_row<Mb3Group, 5>(),
      coupling_cell_row<Mb3Group, 6>(), coupling_cell_row<Mb3Group, 7>(), coupling_cell_row<Mb3Group, 8>(),
      Rows::boolean(2981, "Mb3CoupA", kMb3, "Band %d coupling automatic", {"Auto|%s", "Au|%s", "A|%s"}, 0, MB3(coupling_automatic[i])).name_from(1).enabled_when(band_shown<Mb3Group>),
      Rows::boolean(2991, "Mb3CoupN", kMb3, "Band %d coupling normalize", {"Norm|%s", "No|%s", "N|%s"}, 0, MB3(coupling_normalize[i])).name_from(1).enabled_when(coupling_by_hand<Mb3Group>),
      Rows::layout_ref(1535).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10484, 2, {"Detection"}),
    Rows::spacer(0, 1, 7).indent(54),
    Rows::caption(10485, "Level detection", 1, 7, -1, -1).indent(54).enabled_when(enabled<828>),
    Rows::loop(9, 9),
      Rows::layout_ref(833).same_row().indent(54),
      Rows::real(853, "Mb3ChSe", kMb3, "Channel separation band %d", {"Channel separation|%.0f%%", "Separation|%.0f%%", "Ch sep|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3P(channel_separation)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::list(873, "Mb3Dete", kMb3, "Detection type band %d", {"Detection type|%s", "Detection|%s", "Det|%s"}, kDetectionTypes, 3, 0, 20, MB3P(detection_type)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(883, "Mb3FB", kMb3, "Feedback band %d", {"Feedback|%.0f%%", "FB|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB3P(feedback)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(1867, "Mb3Look", kMb3, "Look-ahead time band %d", {"Look-ahead time|%.1f ms", "Look-ahead|%.1f ms", "Ahead|%.1f ms"}, 0.0f, 4.0f, 100.0f, 1, 1.0f, 1.0f, MB3S(look_ahead_ms)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::real(2507, "Mb3LimD", kMb3, "Limiter attack distortion band %d", {"Limiter distortion|%.1f%%", "Lim distort|%.1f%%"}, 0.002f, 0.2f, 1.0f, 1, 1.0f, 100.0f, MB3S(limiter_attack_distortion)).name_from(1).enabled_when(band_in_use<Mb3Group>),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10626, 2, {"Non-standard tweaks"}),
    Rows::spacer(0, 1, 6).indent(54),
    Rows::caption(10625, "Non-standard tweaks", 1, 6, -1, -1).indent(54).enabled_when(enabled<828>),
    Rows::loop(9, 8),
      Rows::layout_ref(833).same_row().indent(54),
      Rows::real(2661, "MB3RmsBS", kMb3, "RMS block size band %d", {"RMS block size|%.1f ms"}, 0.1f, 40.0f, 1000.0f, 1, 1.0f, 1.0f, MB3S(rms_block_size)).name_from(1).enabled_when(rms_detection<Mb3Group, 873>),
      Rows::real(2671, "MB3PkBV", kMb3, "Peak smoothing band %d", {"Peak smoothing|%.2f ms"}, 0.1f, 10.0f, 100.0f, 2, 1.0f, 1.0f, MB3S(peak_smoothing_ms)).name_from(1).enabled_when(peak_detection<Mb3Group, 873>),
      Rows::real(2681, "MB3PkBS", kMb3, "Peak bass detection band %d", {"Bass detection|%.0f Hz", "Bass|%.0f Hz"}, 40.0f, 400.0f, 1.0f, 0, 1.0f, 1.0f, MB3S(peak_bass_detection)).name_from(1).enabled_when(peak_detection<Mb3Group, 873>),
      Rows::integer(2691, "MB3PkBP", kMb3, "Smoothing bass power band %d", {"Smooth Bass power|%d", "Bass pow|%d", "Pow|%d"}, 0, 5, 10, MB3S(smoothing_bass_power)).name_from(1).enabled_when(peak_detection<Mb3Group, 873>),
      Rows::layout_ref(10464).wide(100),
      Rows::layout_ref(1535).wide(100),
      Rows::spacer(0, 0, 0),

    // ---- The old ten-band multiband compressor (deprecated): its bands are
    // numbered 1 to 10 in keys and labels and -1 to 8 in the settings file.
    Rows::section_header(10223, 2, {"Old Multiband Compressor"}).attributes_by(shown_while_on<33>),
    Rows::caption(10090, "General"),
    Rows::boolean(33, "MbEnable", kMbOld, "Enabled", {"Old Multiband|%s"}, 1, F(chain.multiband.MbEnable)).enabled_when(off<828>),
    Rows::boolean(34, "MbDiff", kMbOld, "Difference", {"Difference|%s"}, 0, F(chain.multiband.MbDiff)).enabled_when(on_with_buttons<33>),
    Rows::caption(10093, "Equalizer").enabled_when(enabled<33>),
    Rows::boolean(91, "MbEnEq", kMbOld, "Equalizer enabled", {"Equalizer|%s"}, 1, F(chain.multiband.MbEnEq)).enabled_when(on<33>),
    Rows::boolean(92, "MbEnEqBf", kMbOld, "Equalize after multiband compression", {"Equalize after multiband|%s", "Equalize after MB|%s", "Eq after MB|%s"}, 0, F(chain.multiband.MbEnEqBf)).enabled_when(on<91>),
    Rows::boolean(90, "MbEnClip", kMbOld, "Clipping enabled", {"Clip bands|%s"}, 1, F(chain.multiband.MbEnClip)).enabled_when(on<33>),
    Rows::caption(10094, "Type").enabled_when(enabled<33>),
    Rows::real(85, "MbComLim", kMbOld, "Above Top Limiter", {"Limit <--> Compress|%4.2f", "Limit/Compr|%4.2f", "L/C|%4.2f"}, 0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, F(chain.multiband.MbComLim)).enabled_when(on<33>),
    Rows::caption(10091, "Settings").enabled_when(enabled<33>),
    Rows::boolean(290, "MbFlat", kMbOld, "Flat frequency response enabled", {"Flat frequency response|%s", "Flat freq response|%s"}, 0, F(chain.multiband.MbFlat)).enabled_when(on<33>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10095, "Loud voices").enabled_when(on<33>),
    Rows::gain(405, "MbVoicPr", kMbOld, "Voice protection strength", {"Voice protection|%+.2f dB (%.0f%%)"}, 1.0f, 2.5f, 5.0f, 0, 1.0f, 1.0f, 100.0f, F(chain.multiband.MbVoicPr)).enabled_when(on<33>),
    Rows::integer(455, "MbVoicB1", kMbOld, "Voice protection first band", {"Voice protection from|band %d", "Protect from|band %d", "From|band %d"}, 1, 10, 10, F(chain.multiband.MbVoicB1)).enabled_when(on_and_positive<33, 405>),
    Rows::integer(456, "MbVoicB2", kMbOld, "Voice protection last band", {"Voice protection upto|band %d", "Protect upto|band %d", "Upto|band %d"}, 1, 10, 10, F(chain.multiband.MbVoicB2)).enabled_when(on_and_positive<33, 405>),
    Rows::caption(10096, "Link bands").enabled_when(on<33>),
    Rows::real(406, "MbLckB12", kMbOld, "Band 1+2 locking strength", {"Lock band 1+2|%4.2f", "Lock 1+2|%4.2f"}, 0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, F(chain.multiband.MbLckB12)).enabled_when(on<33>),
    Rows::caption(10097, "Artifact protection").enabled_when(on<33>),
    Rows::boolean(334, "MbSteeOn", kMbOld, "Channel separation steepness protection enabled", {"Steepness protection|%s", "Protect|%s"}, 0, F(chain.multiband.MbSteeOn)).enabled_when(on<33>),
    Rows::real(331, "MbSteep", kMbOld, "Channel separation steepness (maximum artifact strength)", {"Max steepness|%.2f%%", "Max steep|%.2f%%"}, 0.0f, 2.5f, 10.0f, 2, 1.0f, 1.0f, F(chain.multiband.MbSteep)).enabled_when(on<334>),
    Rows::caption(10098, "Distortion cleanup").enabled_when(on<33>),
    Rows::boolean(87, "MbPost", kMbOld, "Postprocessing enabled", {"Post filter (cleanup distortion)|%s", "Post filter|%s"}, 0, F(chain.multiband.MbPost)).enabled_when(on<33>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10099, "User interface behavior").enabled_when(on<33>),
    Rows::boolean(88, "MbLinkAt", kMbOld, "Attack speeds linked", {"Link upspeeds|%s", "Link up|%s"}, 0, link_attack_field).enabled_when(on<33>),
    Rows::boolean(89, "MbLinkDc", kMbOld, "Decay speeds linked", {"Link downspeeds|%s", "Link down|%s"}, 0, link_decay_field).enabled_when(on<33>),
    Rows::caption(10100, "Total level control (DEPRECATED)").enabled_when(on<33>),
    Rows::real(93, "MbFiMax", kMbOld, "Final limiter value", {"Total soft limit|%4.2f", "Total lim|%4.2f"}, 0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, F(chain.multiband.MbFiMax)).enabled_when(on<33>),
    Rows::real(94, "MbFiDow", kMbOld, "Final limiter decay speed", {"Total downspeed|%5.3f", "Ttl down spd|%5.3f"}, 0.0f, 1.0f, 1.0f, 4, 10.0f, 1.0f, F(chain.multiband.MbFiDow)).enabled_when(total_limiter_below_1),
    Rows::gain(95, "MbFiClp", kMbOld, "Final limiter clipping", {"Total clip level|%+.2f dB (%.0f%%)", "Ttl clip level|%+.2f dB"}, 0.0f, 20.0f, 50.0f, 0, 5.0f, 1.0f, 100.0f, F(chain.multiband.MbFiClp)).enabled_when(total_limiter_below_1),
    Rows::section_header(10225, 3, {"Bands"}),
    Rows::spacer(0, 1, 6),
    Rows::caption(10092, "Bands", 1, 6, -1, -1).enabled_when(on<33>),
    Rows::loop(10, 7),
      Rows::real(320, "MbFrqB%02d", kMbOld, "Center frequency - Band %d", {"Band {%2d} frequency|%%.0f Hz", "Frq%2d|%%.0f Hz"}, 0.0f, 24000.0f, 44100.0f, 0, -3.0f, 1.0f, F(chain.multiband.MbFrqB[i + 1])).key_from(1).name_from(-1).labels_from(1).wide(82).enabled_when(on<33>).rule_in(kVisibility, order_old_frequency),
      Rows::gain(75, "MbEquB%02d", kMbOld, "Equalizer position - Band %d", {"Band {%2d} equalizer|%%+4.2f dB (x%%4.2f)", "Eq{%2d}|%%+4.2f dB"}, 0.0001f, 10.0f, 25.0f, 2, 4.0f, 1.0f, 1.0f, F(chain.multiband.MbEquB[i + 1])).key_from(1).name_from(-1).labels_from(1).wide(84).enabled_when(on<91>),
      Rows::real(35, "MbMaxB%02d", kMbOld, "Maximum volume - Band %d", {"Band {%2d} soft limit|%%5.0f", "Lim{%2d}|%%5.0f"}, 1.0f, 10000.0f, 32768.0f, 0, 1.0f, 1.0f, F(chain.multiband.MbMaxB[i + 1])).key_from(1).name_from(-1).labels_from(1).wide(84).enabled_when(on<33>),
      Rows::real(45, "MbUp_B%02d", kMbOld, "Attack speed - Band %d", {"Band {%2d} upspeed|%%8.6f", "Up{%2d}|%%8.6f"}, 0.0f, 1.0f, 1.0f, 4, 20.0f, 1.0f, F(chain.multiband.MbUp_B[i + 1])).key_from(1).name_from(-1).labels_from(1).wide(104).enabled_when(on<33>),
      Rows::real(55, "MbDowB%02d", kMbOld, "Decay speed - Band %d", {"Band {%2d} downspeed|%%7.5f", "Dn{%2d}|%%7.5f"}, 0.0f, 1.0f, 1.0f, 4, 10.0f, 1.0f, F(chain.multiband.MbDowB[i + 1])).key_from(1).name_from(-1).labels_from(1).wide(104).enabled_when(on<33>),
      Rows::gain(65, "MbClpB%02d", kMbOld, "Relative clip position - Band %d", {"Band {%2d} clip|%%+.2f dB (%%.0f%%%%)", "Clp{%2d}|%%+.2f dB"}, 0.0001f, 20.0f, 50.0f, 0, 5.0f, 1.0f, 100.0f, F(chain.multiband.MbClpB[i + 1])).key_from(1).name_from(-1).labels_from(1).wide(82).enabled_when(on<90>).attributes_by(clip_position),
      Rows::display(10024, ParameterKind::Plot).wide(60).enabled_when(on<33>).attributes_by(link_speeds_after_bands),

    // ---- Multiband 2 ("Multiband Compressor 5"): main settings and overview.
    Rows::section_header(10781, 1, {"Multiband 2"}),
    Rows::caption(10782, "Main"),
    Rows::boolean(3182, "Mb5Enab", kMb5, "Enabled", {"Multiband 2|%s"}, 1, MB5(enabled)).enabled_when(heard<20>),
    Rows::boolean(4054, "Mb5Hear", kMb5, "Hear", {"Hear|%s"}, 0, F(chain.hear.flags[20])).not_saved().enabled_when(with_buttons),
    Rows::boolean(3943, "Mb5Comb", kMb5, "Combine with previous filter", {"Combine bands with Multiband 1|%s"}, 0, MB5(combine_with_previous)),
    Rows::caption(10783, "Quick adjust"),
    Rows::gain(3183, "Mb5Dens", kMb5, "Density", {"Density|%+.2f dB (x%.2f)"}, 0.5f, 10.0f, 1024.0f, 2, 2.5f, 1.0f, 1.0f, MB5(density)).enabled_when(on<3182>),
    Rows::real(3184, "Mb5Aggr", kMb5, "Aggressiveness", {"Aggressiveness (hot)|x%.2f", "Aggressive|x%.2f"}, 0.1f, 10.0f, 100.0f, 2, 2.0f, 1.0f, MB5(aggressiveness)).enabled_when(on<3182>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10784, "Main levels"),
    Rows::gain(3185, "Mb5Drive", kMb5, "Drive", {"Drive|%+.2f dB (x%.2f)"}, 1.0f, 100.0f, 1024.0f, 2, 2.5f, 1.0f, 1.0f, MB5(drive)).enabled_when(on<3182>),
    Rows::gain(3186, "Mb5Amp", kMb5, "Output level", {"Output level|%+.2f dB (%.0f%%)"}, 0.02f, 1.0f, 32.0f, 0, 1.0f, 1.0f, 100.0f, MB5(output_level)).enabled_when(on<3182>),
    Rows::real(3187, "Mb5AttM", kMb5, "Attack multiplier", {"Attack Times multiplier|x%.2f", "Attack Times|x%.2f", "Att Times|x%.2f"}, 0.1f, 10.0f, 100.0f, 2, 2.0f, 1.0f, MB5(attack_multiplier)).enabled_when(on<3182>),
    Rows::real(3188, "Mb5RelM", kMb5, "Release multiplier", {"Release Times multiplier|x%.2f", "Release Times|x%.2f", "Rel Times|x%.2f"}, 0.1f, 10.0f, 100.0f, 2, 2.0f, 1.0f, MB5(release_multiplier)).enabled_when(on<3182>).attributes_by(per_aggressiveness<Mb5Group>),
    Rows::caption(3189, "Median display"),
    Rows::action(3190, {"Reset median calculation|", "Reset calculation|", "Reset|"}).wide(55),
    Rows::boolean(3191, "Mb5HiMed", kMb5, "Hide median", {"Hide median display|%s", "Hide|%s"}, 0, MB5(hide_median)).wide(45),
    Rows::spacer(0, 1, 1),
    Rows::caption(3192, "Bands"),
    Rows::integer(3193, "Mb5Bands", kMb5, "Number of bands", {"Bands|%d"}, 1, 9, 32, MB5(band_count)).style(3).enabled_when(on<3182>),
    Rows::caption(10785, "Flat frequency response"),
    Rows::real(3194, "Mb5Flat", kMb5, "Flat frequency response", {"Flat frequency response|%.0f%%", "Flat freq response|%.0f%%", "Flat freq|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, kNoFloatField).initial_from(mb5_old_flat_initial).rule_in(kRead, mb5_old_flat_read).never_visible().enabled_when(on<3182>),
    Rows::boolean(3195, "Mb5FlatTp", kMb5, "Flat band tops", {"Flat band tops|%s", "Flat tops|%s"}, 0, MB5(flat_band_tops)).enabled_when(on<3182>),
    Rows::real(3196, "Mb5Flat", kMb5, "Flat frequency response new", {"Flat frequency response|%.0f%%", "Flat freq response|%.0f%%", "Flat freq|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB5(flat_response)).enabled_when([](const Ctx& c) { return c.on(3182) && !c.on(3195); }),
    Rows::boolean(3197, "Mb5FlatPr", kMb5, "Flat band tops - Protect weird shapes", {"Protect|%s", "Prot|%s"}, 0, MB5(flat_tops_protect)).never_visible().not_saved().enabled_when(on<3195>),
    Rows::boolean(3812, "Mb5FlatBF", kMb5, "Flat Frequency Response compatibility mode (bad)", {"Compatibility mode (bad)|%s", "Compatibility (bad)|%s", "Compatibility|%s"}, 0, MB5(flat_response_compat)).enabled_when(flat_compatibility<3196>).attributes_by(deprecated),
    Rows::caption(10851, "Wideband Gate"),
    Rows::real(3793, "M5GSpdW", kMb5, "Release Gate Speed", {"Gate speed|x %.1f", "Speed|x %.1f"}, 1.0f, 20.0f, 100.0f, 1, 1.0f, 1.0f, MB5(release_gate_speed)).enabled_when(gate_speed_settable<Mb5Group, 3794, 3795>),
    Rows::gain(3794, "M5GStpW", kMb5, "Release Gate Stop", {"Gate freeze|%+.2f dB (%.0f)", "Freeze|%+.2f dB (%.0f)", "Freeze|%+.2f dB"}, 0.0f, 2097152.0f, 33554432.0f, -3, 5.0f, 32768.0f, 1.0f, MB5(release_gate_stop)).enabled_when(on<3182>),
    Rows::gain(3795, "Mb5GatW", kMb5, "Gate level", {"Gate slowdown|%4.2f dB (%.0f)", "Gate|%4.2f dB (%.0f)", "Gate|%4.2f"}, 0.0f, 524288.0f, 524288.0f, -1, 5.0f, 32768.0f, 1.0f, MB5(gate_level)).enabled_when(on<3182>).attributes_by(at_least_freeze<3794>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10786, "Band coupling"),
    Rows::real(3198, "Mb5Coup", kMb5, "Band coupling", {"Band coupling|%.0f%%", "Coupling|%.0f%%", "Couple|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB5(coupling)).enabled_when(on<3182>),
    Rows::boolean(3199, "Mb5CoDo", kMb5, "Band coupling - only pull down", {"Only pull down|%s", "Only down|%s"}, 0, MB5(only_pull_down)).enabled_when(on_and_positive<3182, 3198>),
    Rows::real(3200, "Mb5LoLo", kMb5, "Band coupling - First band freedom", {"Low Freedom|%.0f%%", "Lo Free|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB5(first_band_freedom)).wide(50).enabled_when(on_and_positive<3182, 3198>),
    Rows::real(3201, "Mb5LoHi", kMb5, "Band coupling - Last band freedom", {"High Freedom|%.0f%%", "Hi Free|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB5(last_band_freedom)).wide(50).enabled_when(on_and_positive<3182, 3198>),
    Rows::caption(10787, "Band linking"),
    Rows::boolean(3202, "Mb5NonLi", kMb5, "Band coupling - Non-linear", {"Non-linear|%s"}, 0, MB5(non_linear)).enabled_when(on<3182>),
    Rows::real(3203, "Mb5L1_0", kMb5, "Band coupling - 2 -> 1", {"Link 2->1|%.0f%%", "2->1|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB5(pull_2_to_1)).enabled_when(first_links<Mb5Group>),
    Rows::real(3204, "Mb5L2_1", kMb5, "Band coupling - 3 -> 2", {"Link 3->2|%.0f%%", "3->2|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB5(pull_3_to_2)).enabled_when(inner_links<Mb5Group>),
    Rows::real(3205, "Mb5LN2N1", kMb5, "Band coupling - N-2 -> N-1", {"Link N-2->N-1|%.0f%%", "N-2->N-1|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB5(pull_n2_to_n1)).enabled_when(inner_links<Mb5Group>),
    Rows::real(3206, "Mb5LN1N", kMb5, "Band coupling - N-1 -> N", {"Link N-1->N|%.0f%%", "N-1->N|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB5(pull_n1_to_n)).enabled_when(first_links<Mb5Group>).attributes_by(link_labels<Mb5Group>),
    Rows::spacer(0, 1, 1),
    Rows::integer(10805, nullptr, kMb5, "", {""}, 0, 0, 0, kNoIntField).not_saved().enabled_when(never).rule_in(kRead, cap_hidden_bands<Mb5Group>),
    Rows::caption(10788, "Overview"),
    Rows::loop(9, 3),
      Rows::display(10806, ParameterKind::Plot).wide(65).enabled_when(band_in_use<Mb5Group>).attributes_by(shown_always),
      Rows::boolean(10816, "MbMonito", kMb5, "Monitor", {"Monitor|%s", "Mon|%s", "M|%s"}, 1, MB5(monitor[i])).not_saved().wide(35).enabled_when(monitor_settable<Mb5Group>).attributes_by(shown_always),
      Rows::spacer(0, 0, 0).attributes_by(shown_always),

    // ---- Multiband 2: the band tables, one row per band.
    Rows::section_header(10904, 2, {"Quick overview"}),
    Rows::spacer(0, 1, 8).indent(54),
    Rows::caption(10905, "Quick overview", 1, 8, -1, -1).indent(54).enabled_when(enabled<3182>),
    Rows::loop(9, 10),
      Rows::layout_ref(3207).same_row().wide(0).indent(54),
      Rows::layout_ref(3736),
      Rows::layout_ref(3217),
      Rows::layout_ref(3267),
      Rows::layout_ref(3327),
      Rows::layout_ref(3617),
      Rows::layout_ref(3387),
      Rows::layout_ref(10806).wide(100),
      Rows::layout_ref(10816).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10789, 2, {"Attack"}),
    Rows::spacer(0, 1, 2).indent(54),
    Rows::caption(10790, "Attack", 1, 7, -1, -1).indent(54).resized(2).enabled_when(enabled<3182>),
    Rows::loop(9, 10),
      Rows::real(3207, "Mb5Frq%02d", kMb5, "Center frequency band %d", {"Frequency|%.0f Hz", "Freq|%.0f Hz"}, 0.0f, 24000.0f, 44100.0f, 0, -3.0f, 1.0f, MB5(centre_frequency[i])).key_from(1).name_from(1).same_row().wide(0).indent(54).enabled_when(band_in_use<Mb5Group>).rule_in(kVisibility, order_centre_frequency<Mb5Group>),
      Rows::real(3217, "Si2Dwn", kMb5, "Attack (time to drop 86%% in ms) band %d", {"Attack Time|%.2f ms", "Attack|%.2f ms", "Att|%.2f"}, 0.0f, 4000.0f, 10000.0f, 1, 3.0f, 1.0f, MB5P(attack_ms)).name_from(1).enabled_when(band_in_use<Mb5Group>).attributes_by(attack_time_shown<Mb5Group>),
      Rows::real(3227, "M4AThres", kMb5, "Max Attack Speed band %d", {"Max Attack Speed|%.3f dB"}, 0.5f, 50.0f, 32768.0f, 2, 5.0f, 1.0f, MB5G(max_attack_speed_db)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::boolean(3766, "M5NSlAuA", kMb5, "Auto Fix Attack Shape band %d", {"Auto Attack Shape|%s", "Auto Shape|%s", "Auto|%s"}, 0, MB5G(auto_fix_attack_shape)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::real(3237, "M4NSlowA", kMb5, "Attack Shape band %d", {"Attack Shape|%4.1f", "Shape|%4.1f"}, 0.25f, 500.0f, 16384.0f, 0, 8.0f, 1.0f, MB5G(attack_shape)).name_from(1).enabled_when(band_in_use<Mb5Group>).attributes_by(band_shape_shown<Mb5Group, true>),
      Rows::real(3247, "M4ASlow", kMb5, "Attack Oil Temperature Effect band %d", {"Exceed Max Attack Speed|%.1f %%", "Exceed Max Speed|%.1f %%", "Exceed|%.1f %%"}, 0.0f, 1.0f, 1.0f, 1, 1.0f, 100.0f, MB5G(attack_oil_temperature_effect)).name_from(1).enabled_when(exceed_settable<Mb5Group, 3227>),
      Rows::real(3257, "M4ATSpd", kMb5, "Attack Oil Temperature Rise Speed band %d", {"Exceed Attack Rise|%8.6f", "Exceed Rise|%8.6f", "Exc.Rise|%8.6f"}, 0.0f, 1.0f, 1.0f, 3, 30.0f, 1.0f, MB5G(attack_oil_temperature_rise_speed)).name_from(1).enabled_when(band_enabled<3247>),
      Rows::layout_ref(10806).wide(100),
      Rows::layout_ref(10816).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10791, 2, {"Release"}),
    Rows::spacer(0, 1, 2).indent(54),
    Rows::caption(10792, "Release", 1, 8, -1, -1).indent(54).resized(2).enabled_when(enabled<3182>),
    Rows::loop(9, 11),
      Rows::layout_ref(3207).same_row().indent(54),
      Rows::real(3267, "M5Ups", kMb5, "Release (time to rise 10 dB in ms) band %d", {"Release Time|%.2f ms", "Release|%.2f ms", "Rel|%.2f"}, 0.001f, 100000.0f, 1000000.0f, 0, 8.0f, 1.0f, MB5P(release_ms)).name_from(1).enabled_when(band_in_use<Mb5Group>).attributes_by(release_time_shown<Mb5Group>),
      Rows::real(3277, "M5RThres", kMb5, "Max Release Speed band %d", {"Max Release Speed|%.3f dB"}, 0.5f, 50.0f, 32768.0f, 2, 5.0f, 1.0f, MB5G(max_release_speed_db)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::boolean(3776, "M5NSlAuR", kMb5, "Auto Fix Release Shape band %d", {"Auto Release Shape|%s", "Auto Shape|%s", "Auto|%s"}, 0, MB5G(auto_fix_release_shape)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::real(3287, "M5NSlowR", kMb5, "Release Shape band %d", {"Release Shape|%4.1f", "Shape|%4.1f"}, 0.25f, 500.0f, 16384.0f, 0, 8.0f, 1.0f, MB5G(release_shape)).name_from(1).enabled_when(band_in_use<Mb5Group>).attributes_by(band_shape_shown<Mb5Group, false>),
      Rows::real(3297, "M5RSlow", kMb5, "Release Oil Temperature Effect band %d", {"Exceed Max Release Speed|%.1f %%", "Exceed Max Speed|%.1f %%", "Exceed|%.1f %%"}, 0.0f, 1.0f, 1.0f, 1, 1.0f, 100.0f, MB5G(release_oil_temperature_effect)).name_from(1).enabled_when(exceed_settable<Mb5Group, 3277>),
      Rows::real(3307, "M5RTSpd", kMb5, "Release Oil Temperature Rise Speed band %d", {"Exceed Release Rise|%8.6f", "Exceed Rise|%8.6f", "Exc.Rise|%8.6f"}, 0.0f, 1.0f, 1.0f, 3, 30.0f, 1.0f, MB5G(release_oil_temperature_rise_speed)).name_from(1).enabled_when(band_enabled<3297>),
      Rows::real(3317, "M5RNonL", kMb5, "Exponential Release band %d", {"Exponential Release|%.0f %%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB5G(exponential_release)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::layout_ref(10806).wide(100),
      Rows::layout_ref(10816).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10843, 2, {"Release Gate", "Gate"}),
    Rows::spacer(0, 1, 5).indent(54).resized(4),
    Rows::caption(10842, "Release Gate", 1, 5, -1, -1).indent(54).resized(4).enabled_when(enabled<3182>),
    Rows::loop(9, 7),
      Rows::layout_ref(3207).same_row().indent(54),
      Rows::real(3657, "M4GSpd", kMb5, "Release Gate Speed band %d", {"Gate speed|x %.1f", "Speed|x %.1f"}, 1.0f, 20.0f, 100.0f, 1, 1.0f, 1.0f, MB5G(release_gate_speed)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::gain(3667, "M4GStp", kMb5, "Release Gate Stop band %d", {"Gate freeze|%+.2f dB (%.0f)", "Freeze|%+.2f dB (%.0f)", "Freeze|%+.2f dB"}, 0.0f, 2097152.0f, 33554432.0f, -3, 5.0f, 32768.0f, 1.0f, MB5G(release_gate_stop)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::gain(3677, "M4GSlw", kMb5, "Release Gate Slowdown band %d", {"Gate slowdown|%+.2f dB (%.0f)", "Slowdown|%+.2f dB (%.0f)", "Slowdown|%+.2f dB"}, 0.0f, 2097152.0f, 33554432.0f, -3, 5.0f, 32768.0f, 1.0f, MB5P(gate_level)).name_from(1).enabled_when(band_in_use<Mb5Group>).attributes_by(at_least_freeze<3667>),
      Rows::layout_ref(10806).wide(100),
      Rows::layout_ref(10816).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10793, 2, {"Levels"}),
    Rows::spacer(0, 1, 6).indent(54).resized(5),
    Rows::caption(10794, "Levels", 1, 6, -1, -1).indent(54).resized(5).enabled_when(enabled<3182>),
    Rows::loop(9, 8),
      Rows::layout_ref(3207).same_row().indent(54),
      Rows::gain(3736, "Mb5Dens", kMb5, "Density drive band %d", {"Density|%+.2f dB (x%.2f)", "Density|%+.2f dB"}, 0.5f, 10.0f, 1024.0f, 2, 2.5f, 1.0f, 1.0f, MB5G(density_drive)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::gain(3327, "Mb5Thre", kMb5, "Threshold level band %d", {"Threshold level|%.2f dB (%.0f)", "Thres|%.2f"}, 520.0f, 131072.0f, 524288.0f, -1, 5.0f, 32768.0f, 1.0f, MB5P(threshold)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::real(3337, "Si2Knee", kMb5, "Knee band %d", {"Knee|%.1f dB", "Knee|%.1f"}, 0.0f, 32.0f, 100.0f, 1, 1.0f, 1.0f, MB5P(knee)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::gain(3387, "Mb5AmpO", kMb5, "Output Level band %d", {"Band mix|%.2f dB (%.0f%%)", "Mix|%.2f"}, 0.0f, 10.0f, 100.0f, 0, 1.0f, 1.0f, 100.0f, MB5P(output_level)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::layout_ref(10806).wide(100),
      Rows::layout_ref(10816).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10831, 2, {"Limiters"}),
    Rows::spacer(0, 1, 5).indent(54).resized(3),
    Rows::caption(10832, "Limiters", 1, 5, -1, -1).indent(54).resized(3).enabled_when(enabled<3182>),
    Rows::loop(9, 7),
      Rows::layout_ref(3207).same_row().indent(54),
      Rows::gain(3617, "Mb5Lim", kMb5, "Limit level band %d", {"Limit|%+.2f dB (%.0f)", "Limit|%+.2f dB"}, 1024.0f, 2097152.0f, 33554432.0f, -3, 5.0f, 32768.0f, 1.0f, MB5P(limit_level)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::real(3607, "M5LTIME", kMb5, "Limit speed band %d", {"Limit speed|%.2f ms"}, 0.1f, 50.0f, 1000.0f, 2, 2.0f, 1.0f, MB5G(limit_speed_ms)).name_from(1).enabled_when(limiter_active<Mb5Group, 3617>),
      Rows::boolean(3687, "M5LBC", kMb5, "Limit before compress band %d", {"Limit before compress|%s", "Before compress|%s", "Before|%s"}, 0, MB5P(limit_before_compress)).name_from(1).enabled_when(limiter_active<Mb5Group, 3617>),
      Rows::layout_ref(10806).wide(100),
      Rows::layout_ref(10816).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10795, 2, {"Sound"}),
    Rows::spacer(0, 1, 11).indent(54).resized(5),
    Rows::caption(10796, "Sound", 1, 11, -1, -1).indent(54).resized(5).enabled_when(enabled<3182>),
    Rows::loop(9, 13),
      Rows::layout_ref(3207).same_row().indent(54),
      Rows::real(3397, "Mb5FB", kMb5, "Feedback band %d", {"Feedback|%.0f%%", "FB|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB5P(feedback)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::real(3407, "Mb5Rat", kMb5, "Ratio band %d", {"Start Ratio|%.2f : 1", "S.Ratio|%.2f:1", "S.Rat|%.2f"}, 1.0f, 1000.0f, 10000.0f, 1, 5.0f, 1.0f, MB5P(ratio)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::real(4032, "Si2Win", kMb5, "Window band %d", {"Window|%.1f dB"}, 0.0f, 5.0f, 20.0f, 1, 1.0f, 1.0f, MB5G(window)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::real(3347, "Mb5ChSe", kMb5, "Channel separation band %d", {"Channel separation|%.0f%%", "Separation|%.0f%%", "Ch sep|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB5P(channel_separation)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::list(3357, "Mb5Dete", kMb5, "Detection type band %d", {"Detection type|%s", "Detection|%s", "Det|%s"}, kDetectionTypes, 3, 0, 20, MB5P(detection_type)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::real(3367, "M4Peak", kMb5, "Peak mode band %d", {"Peak mode|%.1f"}, 1.0f, 50.0f, 128.0f, 1, 1.0f, 1.0f, MB5G(peak_mode)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::boolean(3377, "M4B1770", kMb5, "ITU-BS.1770 band %d", {"ITU-BS.1770|%s", "ITU1770|%s"}, 0, MB5P(bs1770)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::real(3427, "M4Ahead", kMb5, "Lookahead (ms) band %d", {"Lookahead|%.1f ms"}, 0.0f, 5.0f, 100.0f, 2, 1.0f, 1.0f, MB5G(look_ahead_ms)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::real(3417, "M4LPFS", kMb5, "Lowpass Filter frequency band %d", {"Lowpass below|%.0f"}, 10.0f, 24000.0f, 65536.0f, 2, 2.0f, 1.0f, MB5G(lowpass_frequency_hz)).name_from(1).enabled_when(band_in_use<Mb5Group>),
      Rows::layout_ref(10806).wide(100),
      Rows::layout_ref(10816).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10797, 2, {"Bands"}),
    Rows::spacer(0, 1, 5),
    Rows::caption(10798, "Bands", 1, 5, -1, -1).enabled_when(enabled<3182>),
    Rows::loop(9, 10),
      Rows::layout_ref(3207).wide(120),
      Rows::choose(first_band),
        Rows::blank().wide(90),
        Rows::real(3437, "Mb5Steep", kMb5, "Steepness left band %d", {"Slope from {%d}|%%.0f dB/oct", "From {%d}|%%.0f dB/oct"}, 3.0f, 64.0f, 256.0f, 0, 1.0f, 1.0f, MB5(steepness_left[i])).name_from(1).labels_from(0).wide(90).enabled_when(band_shown<Mb5Group>),
      Rows::choose(last_band),
        Rows::blank().wide(90),
        Rows::real(3447, "Mb5Steep", kMb5, "Steepness right band %d", {"Slope to {%d}|%%.0f dB/oct", "To {%d}|%%.0f dB/oct"}, 3.0f, 64.0f, 256.0f, 0, 1.0f, 1.0f, MB5(steepness_right[i])).name_from(1).labels_from(2).wide(90).enabled_when(right_slope<Mb5Group>),
      Rows::real(3457, "Mb5FlatV", kMb5, "Flat band tops value band %d", {"Flat tops|%.0f%%"}, 0.5f, 1.0f, 1.0f, 0, 1.0f, 100.0f, MB5(flat_band_top_values[i])).name_from(1).enabled_when(flat_top<Mb5Group>),
      Rows::layout_ref(10816).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::spacer(0, 1, 3),
    Rows::caption(10799, "Graph", 1, 4, -1, -1).enabled_when(enabled<3182>),
    Rows::display(10800, ParameterKind::Readout26).size(400, 450).enabled_when(enabled<3182>),
    Rows::section_header(10877, 2, {"Spectral Balance"}),
    Rows::spacer(0, 1, 5).indent(54).resized(2),
    Rows::caption(10878, "Spectral Balance Compensation", 1, 5, -1, -1).indent(54).resized(2).enabled_when(enabled<3182>),
    Rows::loop(9, 11),
      Rows::layout_ref(3207).same_row().wide(0).indent(54),
      Rows::choose(first_band),
        Rows::boolean(3880, "Mb5SBCOn", kMb5, "Spectral Balance Compensation on", {"Spectral Balance Compensation|%s", "Spectral Balance|%s", "SBC|%s"}, 0, MB5(balance_on)).enabled_when(band_shown<Mb5Group>),
      Rows::choose(second_band),
        Rows::boolean(3881, "Mb5SBCSm", kMb5, "Spectral Balance Compensation  - Start from 100%", {"Smooth slope from 100%%|%s", "Smooth slope|%s"}, 0, MB5(balance_start_full)).stepping(0).enabled_when(balance_on<Mb5Group>),
        Rows::blank(),
      Rows::real(3882, "Mb5SBCTh", kMb5, "Band %d SBC threshold", {"Threshold|%.1f%%", "|Thres%.1f%%"}, 1.0f, 4.0f, 10.0f, -1, 1.0f, 100.0f, MB5(balance_threshold[i])).name_from(1).enabled_when(balance_band<Mb5Group>),
      Rows::real(3892, "Mb5SBCSl", kMb5, "Band %d SBC slope", {"Slope|%.1f", "|Slop%.1f"}, 0.0f, 4.0f, 10.0f, 1, 1.0f, 1.0f, MB5(balance_slope[i])).name_from(1).enabled_when(balance_band<Mb5Group>),
      Rows::real(3902, "Mb5SBCPw", kMb5, "Band %d SBC power", {"Power|%.1f", "|Pow%.1f"}, 0.0f, 4.0f, 10.0f, 1, 1.0f, 1.0f, MB5(balance_power[i])).name_from(1).enabled_when(balance_band<Mb5Group>),
      Rows::layout_ref(10816).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10801, 2, {"Band coupling"}),
    Rows::spacer(0, 1, 12).indent(54).resized(11),
    Rows::caption(10802, "Band coupling matrix", 1, 12, -1, -1).indent(54).resized(11).enabled_when(enabled<3182>).attributes_by(take_computed_coupling<Mb5Group>),
    Rows::loop(9, 14),
      Rows::layout_ref(3207).same_row().wide(0).indent(54),
      coupling_cell_row<Mb5Group, 0>(), coupling_cell_row<Mb5Group, 1>(), coupling_cell_row<Mb5Group, 2>(),
      coupling_cell_row<Mb5Group, 3>(), coupling_cell_row<Mb5Group, 4>(), coupling_cell_row<Mb5Group, 5>(),
      coupling_cell_row<Mb5Group, 6>(), coupling_cell_row<Mb5Group, 7>(), coupling_cell_row<Mb5Group, 8>(),
      Rows::boolean(3567, "Mb5CoupA", kMb5, "Band %d coupling automatic", {"Auto|%s", "Au|%s", "A|%s"}, 0, MB5(coupling_automatic[i])).name_from(1).enabled_when(band_shown<Mb5Group>),
      Rows::boolean(3577, "Mb5CoupN", kMb5, "Band %d coupling normalize", {"Norm|%s", "No|%s", "N|%s"}, 0, MB5(coupling_normalize[i])).name_from(1).enabled_when(coupling_by_hand<Mb5Group>),
      Rows::layout_ref(10816).wide(100),
      Rows::spacer(0, 0, 0),

    // ---- Deravovu Vorez, the highs enhancer.
    Rows::section_header(10898, 1, {"Deravovu Vorez"}),
    Rows::caption(11044, "Bass & Highs"),
    Rows::layout_ref(4103),
    Rows::spacer(0, 1, 1),
    Rows::caption(10899, "Deravovu Vorez"),
    Rows::boolean(3953, "HiyfOn", kHiyf, "Highs On", {"Deravovu Vorez|%s"}, 1, F(chain.deravovu_vorez.HiyfOn)).enabled_when(master_and_heard<18>),
    Rows::boolean(3967, "HiyfDiff", kHiyf, "Difference", {"Difference|%s"}, 0, F(chain.deravovu_vorez.HiyfDiff)).wide(50).enabled_when(on_with_buttons<3953>),
    Rows::boolean(4104, "HiyfHear", kHiyf, "Hear", {"Hear|%s"}, 0, F(chain.hear.flags[18])).not_saved().wide(50).enabled_when(with_buttons),
    Rows::boolean(3995, "HiyfHpMp", kHiyf, "Highpass filter follows Delossifier", {"Follow Delossifier (off if no MPEG)|%s", "Follow Delossifier|%s"}, 0, F(chain.deravovu_vorez.HiyfHpMp)).enabled_when([](const Ctx& c) { return c.on(3953) && c.on(3961); }),
    Rows::list(3969, "HiyfBefM", kHiyf, "Before Multibands", {"Before multibands|%s"}, kPlacesInChain, 3, 0, 16, F(chain.deravovu_vorez.HiyfBefM)).enabled_when(on<3953>),
    Rows::boolean(3994, "HiyfHpAu", kHiyf, "Auto detect highpass filter", {"Auto detect highpass|%s"}, 0, F(chain.deravovu_vorez.HiyfHpAu)).wide(50).enabled_when(never),
    Rows::real(3966, "HiyfVol", kHiyf, "Effect strength", {"Effect strength|%.0f%%", "Strength|%.0f%%"}, 0.0f, 1.0f, 10.0f, 0, 1.0f, 100.0f, F(chain.deravovu_vorez.HiyfVol)).enabled_when(on<3953>),
    Rows::integer(3956, "HiyfSW", kHiyf, "Highs - Shape width", {"Band width|%d"}, 1, 1024, 4096, F(chain.deravovu_vorez.HiyfSW)).wide(100).enabled_when([](const Ctx& c) { return c.on(3953) && !c.on(3954); }),
    Rows::real(3957, "HiyfSD", kHiyf, "Highs - Band distance", {"Band distance|%.0f%%"}, 0.0f, 1.0f, 10.0f, 0, 1.0f, 100.0f, F(chain.deravovu_vorez.HiyfSD)).wide(100).enabled_when(enabled<3956>),
    Rows::real(3965, "HiyfEF", kHiyf, "Maximum working above", {"Maximum generation above|%.0f Hz"}, 200.0f, 20000.0f, 48000.0f, 0, 1.0f, 1.0f, F(chain.deravovu_vorez.HiyfEF)).wide(100).enabled_when(on<3953>),
    Rows::real(3964, "HiyfSF", kHiyf, "Slope up to", {"Slope up to|%.0f Hz"}, 200.0f, 20000.0f, 48000.0f, 0, 1.0f, 1.0f, F(chain.deravovu_vorez.HiyfSF)).wide(100).enabled_when(on<3953>),
    Rows::real(3968, "HiyfPDM", kHiyf, "Peak Distance Multiplier", {"Peak Distance Multiplier|%.1f x"}, 1.0f, 4.0f, 10.0f, 1, 1.0f, 1.0f, F(chain.deravovu_vorez.HiyfPDM)).wide(35).enabled_when(on<3953>),
    Rows::real(4019, "HiyfPDX", kHiyf, "Peak Distance Maximum", {"Peak Distance Maximum|%.0f Hz"}, 100.0f, 5000.0f, 96000.0f, 0, 1.0f, 1.0f, F(chain.deravovu_vorez.HiyfPDX)).wide(35).enabled_when(on<3953>),
    Rows::boolean(3958, "HiyfBLOC", kHiyf, "Highs - Block during collection of shape", {"Block on startup|%s"}, 0, F(chain.deravovu_vorez.HiyfBLOC)).wide(100).enabled_when(enabled<3956>),
    Rows::boolean(3959, "HiyfX4", kHiyf, "Highs - Oversampled", {"4x oversampling|%s"}, 0, F(chain.deravovu_vorez.HiyfX4)).wide(35).enabled_when(on<3953>),
    Rows::boolean(3954, "Hiyf008", kHiyf, "Highs - 1 Band (7.85 BETA008)", {"1 band (off = 160)|%s"}, 0, F(chain.deravovu_vorez.Hiyf008)).wide(35).enabled_when(on<3953>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10902, "Input spectrum"),
    Rows::display(10900, ParameterKind::Readout47).readout_index(0).height(355).enabled_when(on<3953>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10903, "Output spectrum"),
    Rows::display(10901, ParameterKind::Readout47).readout_index(1).height(355).enabled_when(on<3953>),
    Rows::caption(11035, "Gating"),
    Rows::gain(4018, "HiyfNL", kHiyf, "Threshold (gate)", {"Threshold (gate)|%+.2f dB (%.2f%%)"}, 0.0f, 100.0f, 1000.0f, 2, 2.0f, 100.0f, 1.0f, F(chain.deravovu_vorez.HiyfNL)).enabled_when(on<3953>).attributes_by(derive_highs_gate),

    // ---- Bandpass ("Output Filter").
    Rows::section_header(10228, 1, {"Bandpass"}),
    Rows::caption(10101, "General").enabled_when(enabled<98>),
    Rows::boolean(98, "BpEnable", kFilter, "Enabled", {"Bandpass filter|%s"}, 1, F(engine.BpEnable)).enabled_when(heard<21>),
    Rows::boolean(4098, "BpHear", kFilter, "Hear", {"Hear|%s"}, 0, F(chain.hear.flags[21])).not_saved().enabled_when(with_buttons),
    Rows::spacer(0, 1, 1),
    Rows::caption(10102, "Highpass").enabled_when(enabled<98>),
    Rows::real(100, "BpHigFrq", kFilter, "Highpass filter", {"Highpass frequency|%.0f Hz", "Highpass|%.0f Hz"}, 0.0f, 150.0f, 3840000.0f, 0, 1.0f, 1.0f, F(chain.output_filter.BpHigFrq)).enabled_when(on<98>),
    Rows::list(243, "BpPlMode", kFilter, "Highpass filter linearity", {"Phase linear highpass filter|%s", "HPF phase linear|%s"}, kLinearities, 3, 0, 5, F(engine.BpPlMode)).enabled_when(on_and_positive<98, 100>),
    Rows::list(379, "BpPlOrd", kFilter, "Non-phase-linear highpass filter order", {"Highpass filter order (non-phase linear)|%s", "Highpass order (non-phase linear)|%s", "HPF order (non-phase linear)|%s"}, kFilterOrders, 4, 0, 20, F(chain.output_filter.BpPlOrd))
        .enabled_when([](const Ctx& c) { return on_and_positive<98, 100>(c) && choice_of(c, 243) != 1; }),
    Rows::boolean(407, "BpPost", kFilter, "Highpass post filter", {"Post filter to avoid DC offset|%s"}, 0, F(engine.BpPost)).enabled_when(on_and_positive<98, 100>),
    Rows::boolean(408, "BpPost", kFilter, "Highpass post filter - avoid artifacts", {"Reduce post filter artifacts|%s"}, 0, F(engine.BpPostArt)).enabled_when(on<407>),
    Rows::boolean(4118, "HpfDiff", kFilter, "Difference (HPF)", {"Difference|%s"}, 0, F(chain.output_filter.HpfDiff)).enabled_when(on_with_buttons<98>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10103, "Lowpass").enabled_when(enabled<98>),
    Rows::real(99, "BpLowFrq", kFilter, "Lowpass filter", {"Lowpass frequency|%.0f Hz", "Lowpass|%.0f Hz"}, 0.0f, 24000.0f, 3840000.0f, 0, 1.0f, 1.0f, F(chain.output_filter.BpLowFrq)).enabled_when(on<98>),
    Rows::boolean(1884, "BbLowPre", kFilter, "Lowpass filter before processing", {"Filter before processing (never below 16 kHz)|%s", "Filter before processing|%s", "Before processing|%s"}, 0, F(engine.BbLowPre)).enabled_when(on<98>),
    Rows::boolean(4119, "LpfDiff", kFilter, "Difference (LPF)", {"Difference|%s"}, 0, F(chain.output_filter.LpfDiff)).enabled_when(on_with_buttons<98>),

    // ---- Bass Boost.
    Rows::section_header(10229, 1, {"Bass Boost"}),
    Rows::caption(11045, "Bass & Highs"),
    Rows::layout_ref(4103),
    Rows::caption(10104, "General").enabled_when(enabled<244>),
    Rows::boolean(244, "BbEnable", kBass, "Enabled", {"Bass Boost|%s"}, 1, F(chain.bass_boost.BbEnable)).enabled_when(master_and_heard<22>),
    Rows::boolean(245, "BbDiff", kBass, "Difference", {"Difference|%s"}, 0, F(chain.bass_boost.BbDiff)).enabled_when(on_with_buttons<244>),
    Rows::boolean(4055, "BbHear", kBass, "Hear", {"Hear|%s"}, 0, F(chain.hear.flags[22])).not_saved().enabled_when(with_buttons),
    Rows::caption(10105, "Strength").enabled_when(enabled<244>),
    Rows::gain(2857, "BbDrive", kBass, "Drive", {"Drive (higher -> lower output)|%.1f dB (%3.f%%)", "Drive|%.1f dB (%3.f%%)"}, 0.0f, 16.0f, 100.0f, 0, 1.0f, 1.0f, 100.0f, F(chain.bass_boost.BbDrive)).enabled_when(on<244>),
    Rows::real(529, "BbStren", kBass, "Strength", {"Strength|%3.f%%"}, 0.0f, 3.0f, 10.0f, 0, 1.0f, 100.0f, F(chain.bass_boost.BbStren)).enabled_when(on<244>),
    Rows::caption(10263, "Bass amplification").enabled_when(on<244>),
    Rows::display(10261, ParameterKind::Plot).enabled_when(on<244>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10106, "Frequencies").enabled_when(enabled<244>),
    Rows::real(247, "BbFrq1", kBass, "Start lowpass frequency of input filter", {"Maximum boost from 0 upto|%4.f Hz"}, 0.0f, 1000.0f, 44100.0f, 0, 1.0f, 1.0f, F(chain.bass_boost.BbFrq1)).enabled_when(on<244>).rule_in(kVisibility, order_boost_start),
    Rows::real(248, "BbFrq2", kBass, "End lowpass frequency of input filter", {"Then dropping to no boost at|%4.f Hz"}, 0.0f, 1000.0f, 44100.0f, 0, 1.0f, 1.0f, F(chain.bass_boost.BbFrq2)).enabled_when(on<244>).rule_in(kVisibility, order_boost_end),
    Rows::real(249, "BbHFrq1", kBass, "Start lowpass frequency of output filter", {"Allow harmonics from 0 upto|%4.f Hz"}, 0.0f, 1000.0f, 44100.0f, 0, 1.0f, 1.0f, F(chain.bass_boost.BbHFrq1)).enabled_when(on<244>).rule_in(kVisibility, order_harmonics_start),
    Rows::real(250, "BbHFrq2", kBass, "End lowpass frequency of output filter", {"Then drop to no harmonics at|%4.f Hz"}, 0.0f, 1000.0f, 44100.0f, 0, 1.0f, 1.0f, F(chain.bass_boost.BbHFrq2)).enabled_when(on<244>).rule_in(kVisibility, order_harmonics_end),
    Rows::caption(10107, "Behavior").enabled_when(enabled<244>),
    Rows::boolean(252, "BbClpRel", kBass, "Clip level is relative to estimated maximum level", {"Relative to automatically detected peak level|%s", "Relative|%s"}, 0, F(chain.bass_boost.BbClpRel)).enabled_when(on<244>),
    Rows::real(251, "BbClp", kBass, "Clip level", {"Maximum bass peak level|%3.f%%"}, 0.0f, 2.5f, 10.0f, 0, 1.0f, 100.0f, F(chain.bass_boost.BbClp)).enabled_when(on<244>),
    Rows::boolean(253, "BbPreLou", kBass, "Preserve louder peaks", {"Preserve louder peaks if needed to preserve bass volume|%s", "Preserve louder|%s"}, 0, F(chain.bass_boost.BbPreLou)).enabled_when(on<244>),

    // ---- Singleband Compressor ("Singleband Compressor 2").
    Rows::section_header(10442, 1, {"Singleband Compressor"}),
    Rows::caption(10444, "General").enabled_when(enabled<549>),
    Rows::boolean(549, "Si2Enab", kSb2, "Enabled", {"Singleband compressor|%s"}, 1, SB2P(enabled)).enabled_when(heard<23>),
    Rows::boolean(550, "Si2Diff", kSb2, "Difference", {"Difference|%s"}, 0, SB2P(difference)).enabled_when(on_with_buttons<549>),
    Rows::boolean(4056, "Si2Hear", kSb2, "Hear", {"Hear|%s"}, 0, F(chain.hear.flags[23])).not_saved().enabled_when(with_buttons),
    Rows::list(3699, "Sb12", kSb2, "Compressor Type", {"Compressor type|%s", "Type|%s"}, kCompressorTypes, 2, 0, 20, SB2P(compressor_type)).enabled_when(on<549>).attributes_by(deprecated_type),
    Rows::caption(10503, "Quick adjust"),
    Rows::gain(1887, "Si2Dens", kSb2, "Density", {"Density|%+.2f dB (x%.2f)"}, 0.5f, 10.0f, 1024.0f, 2, 2.5f, 1.0f, 1.0f, SB2P(density)).enabled_when(on<549>),
    Rows::real(1888, "Si2Aggr", kSb2, "Aggressiveness", {"Aggressiveness (hot)|x%.2f", "Aggressive|x%.2f"}, 0.100000001f, 10.0f, 100.0f, 2, 2.0f, 1.0f, SB2P(aggressiveness)).enabled_when(on<549>),
    Rows::display(10446, ParameterKind::Plot).enabled_when(on<549>),
    Rows::display(10763, ParameterKind::Plot).enabled_when(on<549>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10762, "Levels").enabled_when(on<549>),
    Rows::gain(551, "Si2Amp", kSb2, "Singleband Drive", {"Singleband Drive|%.2f dB (x%.2f)", "SB Drive|%.2f dB (x%.2f)"}, 0.0f, 10.0f, 100.0f, 2, 2.0f, 1.0f, 1.0f, SB2P(drive)).enabled_when(on<549>),
    Rows::gain(823, "Si2AmpO", kSb2, "Output Level", {"Output Level|%.2f dB (%.0f%%)"}, 0.0f, 10.0f, 100.0f, 0, 1.0f, 1.0f, 100.0f, SB2P(output_level)).enabled_when(on<549>),
    Rows::gain(552, "Si2Thre", kSb2, "Threshold level", {"Threshold level|%.2f dB (%.0f)"}, 520.0f, 131072.0f, 524288.0f, -1, 5.0f, 32768.0f, 1.0f, SB2P(threshold)).enabled_when(on<549>),
    Rows::real(557, "Si2Knee", kSb2, "Knee", {"Knee|%.1f dB"}, 0.0f, 32.0f, 100.0f, 1, 1.0f, 1.0f, SB2P(knee)).enabled_when(on<549>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10769, "Attack").enabled_when(on<549>),
    // The name is kept as written, both percent signs included. One account
    // of this row reads it as a printf format that prints one sign; another,
    // with the preset listings and the settings files, keeps both. A name is
    // a format only in a row that prints a band or index number into it (the
    // per-band attack names print one sign); every single row's name is kept
    // as written, the post-AGC compressor's identical attack name too. Read
    // as a format, this would be the one single name of the lists to lose a
    // sign, and two settings of one name would take two spellings of key.
    // Builds before this one wrote it with one sign: a settings file's line
    // in that spelling still sets it (read_document_values).
    Rows::real(555, "Si2Dwn", kSb2, "Attack (time to drop 86%% in ms)", {"Attack|%.2f ms"}, 0.0f, 4000.0f, 10000.0f, 1, 3.0f, 1.0f, SB2P(attack_ms)).enabled_when(on<549>).attributes_by(sb2_attack_shown),
    Rows::real(3022, "S3AThres", kSb2, "Max Attack Speed", {"Max Attack Speed|%.3f dB"}, 0.5f, 50.0f, 32768.0f, 2, 5.0f, 1.0f, SB2G(max_attack_speed_db)).enabled_when(on<549>),
    Rows::boolean(3788, "S3NSlAuA", kSb2, "Auto Fix Attack Shape", {"Auto Attack Shape|%s", "Auto Shape|%s", "Auto|%s"}, 0, SB2G(auto_fix_attack_shape)).wide(50).enabled_when(on<549>),
    Rows::real(3020, "S3NSlowA", kSb2, "Attack Shape", {"Attack Shape|%4.1f", "Shape|%4.1f"}, 0.25f, 500.0f, 16384.0f, 0, 8.0f, 1.0f, SB2G(attack_shape)).wide(100).enabled_when(on<549>).attributes_by(sb2_shape_shown<3788, true>),
    Rows::real(3021, "S3ASlow", kSb2, "Attack Oil Temperature Effect", {"Exceed Max Attack Speed|%.1f %%", "Exceed Max Speed|%.1f %%", "Exceed|%.1f %%"}, 0.0f, 1.0f, 1.0f, 1, 1.0f, 100.0f, SB2G(attack_oil_temperature_effect)).enabled_when(sb2_exceed_settable<3022>),
    Rows::real(3037, "S3ATSpd", kSb2, "Attack Oil Temperature Rise Speed", {"Exceed Attack Rise|%8.6f", "Exceed Rise|%8.6f", "Exc.Rise|%8.6f"}, 0.0f, 1.0f, 1.0f, 3, 30.0f, 1.0f, SB2G(attack_oil_temperature_rise_speed)).enabled_when(enabled<3021>),
    Rows::real(2458, "Si2AtGa", kSb2, "Attack Gamma", {"Attack Flatness|%.2f", "Att Flatness|%.2f", "A.Flat|%.2f"}, 0.5f, 5.0f, 32.0f, 2, 1.0f, 1.0f, SB2S(attack_gamma)).enabled_when(on<549>),
    Rows::boolean(2734, "Si2AtCo", kSb2, "Attack compatibility mode", {"7.31 Attack compatibility|%s", "7.31 Att.Compat|%s", "7.31 Compat|%s"}, 0, SB2S(attack_compatibility)).hidden().not_saved().enabled_when(on<549>),
    Rows::caption(10833, "Limit").enabled_when(on<549>),
    Rows::gain(558, "Si2Lim", kSb2, "Limit level", {"Limit level|%+.2f dB (%.0f)", "Limit|%+.2f dB (%.0f)", "Limit|%+.2f dB"}, 0.100000001f, 2097152.0f, 33554432.0f, -3, 5.0f, 32768.0f, 1.0f, SB2P(limit_level)).enabled_when(on<549>),
    Rows::real(3698, "S3LTIME", kSb2, "Limit speed", {"Limit speed|%.2f ms"}, 0.100000001f, 50.0f, 1000.0f, 2, 2.0f, 1.0f, SB2G(limit_speed_ms)).enabled_when(sb2_limiter_active),
    Rows::real(2506, "Si2LimD", kSb2, "Limiter attack distortion", {"Limiter distortion|%.1f%%", "Lim distort|%.1f%%"}, 0.00200000009f, 0.200000003f, 1.0f, 1, 1.0f, 100.0f, SB2S(limiter_attack_distortion)).wide(50).enabled_when(on<549>),
    Rows::real(2702, "Si2LimRl", kSb2, "Limiter Maximum Release (time to rise 10 dB in ms)", {"Limiter max release|%+.2f ms", "L.max release|%+.2f ms", "L.Rel|%+.2f ms"}, 0.00100000005f, 500.0f, 1000000.0f, 0, 2.0f, 1.0f, SB2S(limiter_max_release_ms)).wide(50).enabled_when(on<549>),
    Rows::boolean(3706, "S3LBC", kSb2, "Limit before compress", {"Limit before compress|%s", "Before compress|%s", "Before|%s"}, 0, SB2P(limit_before_compress)).enabled_when(sb2_limiter_active),
    Rows::spacer(0, 1, 1),
    Rows::caption(10770, "Release").enabled_when(on<549>),
    Rows::real(554, "Si2Ups", kSb2, "Release (time to rise 10 dB in ms)", {"Release (time to raise 10 dB)|%.2f ms", "Release|%.2f ms"}, 0.00100000005f, 100000.0f, 1000000.0f, 0, 8.0f, 1.0f, SB2P(release_ms)).enabled_when(on<549>).attributes_by(sb2_release_shown),
    Rows::real(3025, "S3RThres", kSb2, "Max Release Speed", {"Max Release Speed|%.3f dB"}, 0.5f, 50.0f, 32768.0f, 2, 5.0f, 1.0f, SB2G(max_release_speed_db)).enabled_when(on<549>),
    Rows::boolean(3789, "S3NSlAuR", kSb2, "Auto Fix Release Shape", {"Auto Release Shape|%s", "Auto Shape|%s", "Auto|%s"}, 0, SB2G(auto_fix_release_shape)).wide(50).enabled_when(on<549>),
    Rows::real(3023, "S3NSlowR", kSb2, "Release Shape", {"Release Shape|%4.1f", "Shape|%4.1f"}, 0.25f, 500.0f, 16384.0f, 0, 8.0f, 1.0f, SB2G(release_shape)).wide(100).enabled_when(on<549>).attributes_by(sb2_shape_shown<3789, false>),
    Rows::real(3024, "S3RSlow", kSb2, "Release Oil Temperature Effect", {"Exceed Max Release Speed|%.1f %%", "Exceed Max Speed|%.1f %%", "Exceed|%.1f %%"}, 0.0f, 1.0f, 1.0f, 1, 1.0f, 100.0f, SB2G(release_oil_temperature_effect)).enabled_when(sb2_exceed_settable<3025>),
    Rows::real(3038, "S3RTSpd", kSb2, "Release Oil Temperature Rise Speed", {"Exceed Release Rise|%8.6f", "Exceed Rise|%8.6f", "Exc.Rise|%8.6f"}, 0.0f, 1.0f, 1.0f, 3, 30.0f, 1.0f, SB2G(release_oil_temperature_rise_speed)).enabled_when(enabled<3024>),
    Rows::real(3026, "S3RNonL", kSb2, "Exponential Release", {"Exponential Release|%.0f %%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, SB2G(exponential_release)).enabled_when(on<549>),
    Rows::real(824, "Si2Brak", kSb2, "Soft release start", {"Release hold time|%.2f ms", "Release hold|%.2f ms"}, 0.0f, 1000.0f, 10000.0f, 1, 3.0f, 1.0f, SB2S(soft_release_start)).enabled_when(on<549>).attributes_by(sb2_hold_shown),
    Rows::real(2459, "Si2RlGa", kSb2, "Release Gamma", {"Release Flatness|%.2f", "Rel Flatness|%.2f", "R.Flat|%.2f"}, 0.5f, 10.0f, 32.0f, 2, 1.0f, 1.0f, SB2S(release_gamma)).enabled_when(on<549>),
    Rows::real(2494, "Si2UpTr", kSb2, "Inertia", {"Release Inertia|%.2f", "Rel Inertia|%.2f", "R.Inertia|%.2f"}, 0.0f, 2.0f, 32.0f, 2, 1.0f, 1.0f, SB2S(inertia)).enabled_when(on<549>),
    Rows::real(2717, "Si2Spri", kSb2, "Gass mode", {"Continuous Release|%.0f%%", "Cont.Rel|%.0f%%", "C.Rel|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, SB2S(gass_mode)).enabled_when(on<549>),
    Rows::caption(10839, "Release Gate").enabled_when(on<549>),
    Rows::real(3703, "Si2GSpd", kSb2, "Release Gate Speed", {"Gate speed|x %.1f", "Speed|x %.1f"}, 1.0f, 20.0f, 100.0f, 1, 1.0f, 1.0f, SB2G(release_gate_speed))
        .enabled_when([](const Ctx& c) { return c.on(549) && (float_value(c, 3704) >= 1.0f || float_value(c, 556) >= 1.0f); }),
    Rows::gain(3704, "Si2GStp", kSb2, "Release Gate Stop", {"Gate freeze|%+.2f dB (%.0f)", "Freeze|%+.2f dB (%.0f)", "Freeze|%+.2f dB"}, 0.0f, 2097152.0f, 33554432.0f, -3, 5.0f, 32768.0f, 1.0f, SB2G(release_gate_stop)).enabled_when(on<549>),
    Rows::gain(556, "Si2Gat", kSb2, "Gate level", {"Gate slowdown|%+.2f dB (%.0f)", "Gate|%+.2f dB (%.0f)", "Gate|%+.2f dB"}, 0.0f, 2097152.0f, 33554432.0f, -3, 5.0f, 32768.0f, 1.0f, SB2P(gate_level))
        .enabled_when([](const Ctx& c) { return c.on(549) && choice_of(c, 3699) == 1; }).attributes_by(at_least_freeze<3704>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10771, "Detection").enabled_when(on<549>),
    Rows::list(822, "Si2Dete", kSb2, "Detection type", {"Detection type|%s", "Detection|%s"}, kDetectionTypes, 3, 0, 20, SB2P(detection_type)).enabled_when(on<549>),
    Rows::real(3028, "S3Peak", kSb2, "Peak mode", {"Peak mode|%.1f"}, 1.0f, 50.0f, 128.0f, 1, 1.0f, 1.0f, SB2G(peak_mode)).enabled_when(on<549>),
    Rows::boolean(560, "Si2B1770", kSb2, "ITU-BS.1770 Bass", {"ITU-BS.1770 Bass|%s", "ITU1770 Bass|%s", "ITU Bass|%s"}, 0, SB2P(bs1770_bass)).enabled_when(on<549>),
    Rows::boolean(561, "Si2B1770", kSb2, "ITU-BS.1770 Head", {"ITU-BS.1770 Head|%s", "ITU1770 Head|%s", "ITU Head|%s"}, 0, SB2P(bs1770_head)).enabled_when(on<549>),
    Rows::real(821, "Si2FB", kSb2, "Feedback", {"Feedback|%.0f%%", "Feedback|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, SB2P(feedback)).enabled_when(on<549>).attributes_by(sb2_feedback_width),
    Rows::real(553, "Si2Rat", kSb2, "Ratio", {"Start Ratio|%.2f : 1"}, 1.0f, 1000.0f, 10000.0f, 1, 5.0f, 1.0f, SB2P(ratio)).enabled_when(on<549>),
    Rows::real(4021, "Si2Win", kSb2, "Window", {"Window|%.1f dB"}, 0.0f, 5.0f, 20.0f, 1, 1.0f, 1.0f, SB2G(window)).enabled_when(on<549>),
    Rows::real(559, "Si2ChSe", kSb2, "Channel separation", {"Channel separation|%.0f%%", "Separation|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, SB2P(channel_separation)).enabled_when(on<549>),
    Rows::real(3039, "S3LPFS", kSb2, "Lowpass Filter frequency", {"Lowpass below|%.0f"}, 10.0f, 24000.0f, 65536.0f, 2, 2.0f, 1.0f, SB2G(lowpass_frequency_hz)).enabled_when(on<549>),
    Rows::real(3040, "S3Ahead", kSb2, "Lookahead (ms)", {"Lookahead|%.1f ms"}, 0.0f, 5.0f, 100.0f, 2, 1.0f, 1.0f, SB2G(look_ahead_ms)).enabled_when(on<549>),
    Rows::real(1878, "Si2Look", kSb2, "Look-ahead time", {"Look-ahead time|%.1f ms", "Look-ahead|%.1f ms", "Ahead|%.1f ms"}, 0.0f, 4.0f, 100.0f, 1, 1.0f, 1.0f, SB2S(look_ahead_ms)).enabled_when(on<549>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10489, "Non-standard attack").enabled_when(on<549>),
    Rows::boolean(1806, "Si2FAOn", kSb2, "Fast Attack enabled", {"Loud burst protection|%s"}, 0, SB2S(fast_attack_enabled)).enabled_when(on<549>),
    Rows::real(1807, "Si2FARat", kSb2, "Fast Attack Ratio", {"Level difference|%.2f", "Level diff|%.2f", "Lvl diff|%.2f"}, 1.25f, 4.0f, 16.0f, 2, 2.0f, 1.0f, SB2S(fast_attack_ratio)).wide(50).enabled_when(on<1806>),
    Rows::gain(1855, "Si2FMin", kSb2, "Loud burst minimum drop band 10", {"Minimum drop|%4.2f dB (%.2f)", "Min drop|%4.2f dB (%.2f)", "Min drop|%4.2f"}, 1.0f, 16.0f, 64.0f, 2, 2.0f, 1.0f, 1.0f, SB2S(loud_burst_min_drop)).wide(50).enabled_when(on<1806>),
    Rows::real(1852, "Si2FAttF", kSb2, "Fast Attack", {"Fast Attack|%.2f ms"}, 0.0f, 1000.0f, 10000.0f, 2, 3.0f, 1.0f, SB2S(fast_attack)).wide(50).enabled_when(on<1806>),
    Rows::real(1853, "Si2FRelF", kSb2, "Fast Release speedup", {"Release speedup|x%.2f"}, 1.0f, 500.0f, 2000.0f, 1, 8.0f, 1.0f, SB2S(fast_release_speedup)).wide(50).enabled_when(on<1806>),
    Rows::caption(10448, "Non-standard release").enabled_when(on<549>),
    Rows::real(562, "Si2DyRi", kSb2, "Dynamic release speed", {"Dynamic release|%.2f", "Dynamic release|%.2f"}, 0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, SB2S(dynamic_release_speed)).wide(50).enabled_when(on<549>),
    Rows::real(563, "Si2DyRi", kSb2, "Dynamic release to 0 dB", {"Dynamic release to 0 dB|%.2f", "To 0 dB|%.2f"}, 0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, SB2S(dynamic_release_to_0db)).wide(50).enabled_when(on<549>),
    Rows::caption(10623, "Non-standard tweaks").enabled_when(on<549>),
    Rows::real(2617, "Si2RmsBS", kSb2, "RMS block size", {"RMS block size|%.1f ms"}, 0.100000001f, 40.0f, 1000.0f, 1, 1.0f, 1.0f, SB2S(rms_block_size)).enabled_when([](const Ctx& c) { return c.on(549) && choice_of(c, 822) > 0; }),
    Rows::real(2618, "Si2PkBV", kSb2, "Peak smoothing", {"Peak smoothing|%.2f ms"}, 0.100000001f, 10.0f, 100.0f, 2, 1.0f, 1.0f, SB2S(peak_smoothing_ms)).enabled_when(sb2_peak_detection),
    Rows::real(2619, "Si2PkBS", kSb2, "Peak bass detection", {"Bass detection|%.0f Hz", "Bass|%.0f Hz"}, 40.0f, 400.0f, 1.0f, 0, 1.0f, 1.0f, SB2S(peak_bass_detection)).wide(50).enabled_when(sb2_peak_detection),
    Rows::integer(2620, "Si2PkBP", kSb2, "Smoothing bass power", {"Smooth Bass power|%d", "Bass pow|%d", "Pow|%d"}, 0, 5, 10, SB2S(smoothing_bass_power)).wide(50).enabled_when(sb2_peak_detection),
    Rows::section_header(10450, 2, {"Side chain"}),
    Rows::spacer(0, 1, 3),
    Rows::caption(10449, "Side chain", 1, 3, -1, -1).enabled_when(on<549>),
    Rows::layout_ref(560),
    Rows::layout_ref(561),
    Rows::boolean(564, "Si2PeqOn", kSb2, "Peq On", {"PEQ Sidechain|%s", "PEQ|%s"}, 0, SB2P(peq_on)).enabled_when(on<549>),
    Rows::curve(565, "Si2PEQ", kSb2, "PEQ", {"PEQ|"}, 0, 0, SB2P(peq)).size(300, 400).enabled_when(on<564>),

    // ---- Classic Singleband ("Singleband Compressor", deprecated).
    Rows::section_header(10233, 2, {"Classic Singleband"}).attributes_by(shown_while_on<281>),
    Rows::caption(10111, "General (DEPRECATED)").enabled_when(enabled<281>),
    Rows::boolean(281, "SiEnab", kSb, "Enabled", {"Enabled (DEPRECATED!)|%s"}, 1, F(chain.singleband.SiEnab)).enabled_when(off<549>),
    Rows::boolean(282, "SiDiff", kSb, "Difference", {"Difference|%s"}, 0, F(chain.singleband.SiDiff)).enabled_when(on_with_buttons<281>),
    Rows::caption(10112, "Style").enabled_when(on<281>),
    Rows::boolean(287, "SiAgc", kSb, "AGC RMS style Enabled", {"RMS style|%s"}, 0, F(engine.SiAgc)).enabled_when(on<281>),
    Rows::caption(10280, "Amplification").enabled_when(on<281>),
    Rows::display(10279, ParameterKind::Plot).enabled_when(on<281>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10113, "Normal style settings").enabled_when(classic_normal_style),
    Rows::real(283, "SiMaxVol", kSb, "Maximum volume", {"Maximum volume|%.2f"}, 0.0f, 10.0f, 20.0f, 2, 1.0f, 1.0f, F(chain.singleband.SiMaxVol)).enabled_when(classic_normal_style),
    Rows::real(284, "SiUpSp", kSb, "Attack speed", {"upspeed|%7.5f dB/sec/6 dB"}, 0.0f, 1.0f, 1.0f, -1, 20.0f, 381735.0f, F(chain.singleband.SiUpSp)).enabled_when(classic_normal_style),
    Rows::real(285, "SiDownSp", kSb, "Decay speed", {"downspeed|%7.5f dB/sec/6 dB"}, 0.0f, 1.0f, 1.0f, 1, 10.0f, 37279.5625f, F(chain.singleband.SiDownSp)).enabled_when(classic_normal_style),
    Rows::real(286, "SiCoLi", kSb, "Above Top Limiter", {"Compress/Limit|%4.2f", "C/L|%4.2f"}, 0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, F(chain.singleband.SiCoLi)).enabled_when(classic_normal_style),
    Rows::spacer(0, 1, 1),
    Rows::caption(10114, "AGC style settings").enabled_when(enabled<281>),
    Rows::gain(288, "SiAgMaxV", kSb, "AGC RMS style Target RMS level", {"RMS style target level|%.2f dB (%.0f)"}, 0.0f, 100000.0f, 200000.0f, 0, 2.0f, 87100.0f, 1.0f, F(chain.singleband.SiAgMaxV)).enabled_when(on<287>),
    Rows::real(447, "SiAgUpSp", kSb, "AGC RMS style Attack speed", {"RMS style upspeed|%7.5f dB/sec/6 dB"}, 0.0f, 1.0f, 1.0f, -1, 20.0f, 381735.0f, F(chain.singleband.SiAgUpSp)).enabled_when(on<287>),
    Rows::real(448, "SiAgDnSp", kSb, "AGC RMS style Decay speed", {"RMS style downspeed|%7.5f dB/sec/6 dB"}, 0.0f, 1.0f, 1.0f, 1, 10.0f, 37279.5625f, F(chain.singleband.SiAgDnSp)).enabled_when(on<287>),
    Rows::real(289, "SiRmPA1", kSb, "AGC RMS style Remove remaining peaks above", {"RMS style remove remaining peaks above|%3.f%%", "Remove above|%3.f%%"}, 1.0f, 5.0f, 10.0f, 0, 1.0f, 100.0f, F(chain.singleband.SiRmPA1)).enabled_when(on<287>),

    // ---- Limiting & Clipping: peak remover, lossy-output protection, Simple Clipper.
    Rows::section_header(kSectionLimitClip, 1, {"Limiting & Clipping", "Limit & Clip"}),
    Rows::caption(10126, "Final peak remover").enabled_when(enabled<10>),
    Rows::boolean(10, "HaEnab", kCommon, "Hard limit output", {"Hard Limit output|%s", "Hard Limit|%s"}, 1, F(chain.common.HaEnab)),
    Rows::spacer(0, 1, 1),
    Rows::caption(10128, "Prepare for lossy compression (MP3/AAC/OGG/...)"),
    Rows::boolean(278, "LoEnab", kLossy, "Enabled", {"Pre-emphasized clipping/limiting (MP3/AAC/OGG/...)|%s", "Pre-emphasized clipping (MP3/AAC/OGG/...)|%s", "Pre-emphasize|%s"}, 0, F(engine.LoEnab)).enabled_when(lossy_protection_settable),
    Rows::real(279, "LoTime", kLossy, "Spike Protation pre-emphasis time", {"Pre-emphasis time|%.2f \xB5s", "Pre-emphasis|%.2f \xB5s"}, 0.0f, 30.0f, 100.0f, 2, 1.0f, 1.0f, F(engine.LoTime)).enabled_when(on<278>),
    Rows::layout_ref(278),
    Rows::layout_ref(279),
    Rows::caption(10893, "Protect lossy FM stream to transmitter"),
    Rows::layout_ref(3941),
    Rows::layout_ref(3942),
    Rows::section_header(10235, 2, {"Simple Clipper"}),
    Rows::caption(10121, "General").enabled_when(enabled<105>),
    Rows::boolean(105, "FiLiEnab", kFinal, "Enabled", {"Simple clipper|%s"}, 1, F(chain.final_limiter.FiLiEnab)),
    Rows::boolean(106, "FiLiDiff", kFinal, "Difference", {"Difference|%s"}, 0, F(chain.final_limiter.FiLiDiff)).enabled_when(on_with_buttons<105>),
    Rows::caption(10123, "Amplification").enabled_when(on<105>),
    Rows::real(107, "FiLiAmp", kFinal, "Pre-amp", {"Adjust volume|%3.f%%"}, 0.100000001f, 1.5f, 25.0f, 0, 1.0f, 100.0f, F(chain.final_limiter.FiLiAmp)).enabled_when(on<105>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10122, "CPU usage").enabled_when(on<105>),
    Rows::boolean(206, "FiLiLoCp", kFinal, "Reduced CPU processing", {"Reduced CPU usage|%s"}, 0, F(chain.final_limiter.FiLiLoCp)).enabled_when(on<105>),
    Rows::caption(10124, "Pre Limiter").enabled_when(on<105>),
    Rows::boolean(204, "FiLiPrOn", kFinal, "Pre-limiter enabled", {"Pre-limiter enabled (avoids distortion)|%s"}, 1, F(chain.final_limiter.FiLiPrOn)).enabled_when(on<105>),
    Rows::real(205, "FiLiPrAm", kFinal, "Pre-limiter relative volume", {"Pre-limiter volume|%3.f%%"}, 1.0f, 3.0f, 10.0f, 0, 1.0f, 100.0f, F(chain.final_limiter.FiLiPrAm)).enabled_when(on<204>),

    // ---- Advanced Clipper ("Common", names "Extra loudness ...") and its
    // pre-limiter. From here on most rules follow the Advanced Clipper as it
    // was when the enabling pass began.
    Rows::section_header(kSectionClipper, 2, {"Advanced Clipper", "Clipper", "Clipper"}),
    Rows::caption(10125, "Volume boost").enabled_when(enabled<8>),
    Rows::boolean(539, "LdEnab", kCommon, "Extra loudness - Enabled", {"Advanced Clipper|%s"}, 1, F(engine.LdEnab)).enabled_when(heard<24>),
    Rows::gain(8, "LdVal", kCommon, "Extra loudness", {"Clipper drive (Loudness)|%+.2f dB (%.2fx)"}, 0.25f, 4.0f, 4.0f, 2, 1.0f, 1.0f, 1.0f, F(chain.common.LdVal)).biased(1.0f)
        .enabled_when([](const Ctx& c) { return c.extra_loudness && !(c.on(109) && c.on(422)); }),
    Rows::layout_ref(3936),
    Rows::display(10034, ParameterKind::Plot).enabled_when(extra_loud),
    Rows::spacer(0, 1, 1),
    Rows::caption(10127, "Oversample limiters and clippers").enabled_when(enabled<349>),
    Rows::boolean(349, "OvEnab", kCommon, "Oversample limiters", {"Oversampled limiting and clipping|%s"}, 0, F(engine.OvEnab)).enabled_when(off<109>),
    Rows::layout_ref(349),
    Rows::caption(10518, "Composite clipping (FM)").enabled_when(enabled<8>),
    Rows::layout_ref(2151),
    Rows::layout_ref(2160),
    Rows::layout_ref(3822),
    Rows::layout_ref(3823).wide(50),
    Rows::layout_ref(3825).wide(50),
    Rows::layout_ref(2161),
    Rows::layout_ref(2169),
    Rows::layout_ref(2170),
    Rows::layout_ref(2152),
    Rows::layout_ref(2158),
    Rows::layout_ref(2153),
    Rows::layout_ref(2156),
    Rows::layout_ref(2154),
    Rows::layout_ref(2155),
    Rows::spacer(0, 1, 1),
    Rows::caption(11034, "\"Rules are there to be broken\" - Louder!"),
    Rows::layout_ref(4014),
    Rows::layout_ref(4015),
    Rows::layout_ref(4017),
    Rows::caption(11029, "Multipath Stereo Phase Difference Remover"),
    Rows::layout_ref(4001),
    Rows::layout_ref(4002),
    Rows::layout_ref(4003),
    Rows::layout_ref(4004),
    Rows::section_header(10681, 3, {"Pre-limiter"}).attributes_by(shown_while_on<2833>),
    Rows::caption(10682, "Pre-Limiter and phase-optimizer").enabled_when(extra_loud),
    Rows::boolean(2833, "LdPreOn", kCommon, "Extra loudness - Pre-limiter enabled", {"Enable Pre-Limiter|%s"}, 1, F(chain.clipper.LdPreOn)).enabled_when(extra_loud),
    Rows::boolean(2834, "LdPreDIF", kCommon, "Extra loudness - Pre-limiter Difference", {"Difference|%s"}, 0, F(chain.clipper.LdPreDIF)).wide(50).enabled_when(on_with_buttons<2833>),
    Rows::boolean(2840, "LdPreHea", kCommon, "Extra loudness - Pre-limiter Monitor Output", {"Monitor Output|%s"}, 0, F(chain.clipper.LdPreHea)).wide(50).enabled_when(on_with_buttons<2833>),
    Rows::list(2835, "LdPreBnd", kCommon, "Extra loudness - Pre-limiter bands", {"Bands|%s"}, kPreLimiterBands, 9, 0, 32, F(chain.clipper.LdPreBnd)).enabled_when(on<2833>),
    Rows::gain(2836, "LdPreLvC", kCommon, "Extra loudness - Pre-limiter level clipping", {"Reference clipping level (0 dB to match clipper level)|%+.2f dB (%.0f%%)", "Reference clipping level|%+.2f dB (%.0f%%)"}, 0.25f, 1.27999997f, 10.0f, 0, 1.0f, 1.0f, 100.0f, F(chain.clipper.LdPreLvC)).enabled_when(on<2833>),
    Rows::gain(2856, "LdPreLvT", kCommon, "Extra loudness - Pre-limiter level clipping threshold", {"Never limit bands below (relative)|%+.2f dB (%.0f%%)"}, 0.25f, 1.27999997f, 10.0f, 0, 1.0f, 1.0f, 100.0f, F(chain.clipper.LdPreLvT)).enabled_when(on<2833>),
    Rows::real(2838, "LdPreSmo", kCommon, "Extra loudness - Pre-limiter smothering", {"Smothering (0 for normal, 1 for top half only)|%4.2f", "Smothering|%4.2f"}, 0.0f, 1.0f, 10.0f, 2, 1.0f, 1.0f, F(chain.clipper.LdPreSmo)).enabled_when(on<2833>),
    Rows::real(2842, "LdPreTon", kCommon, "Extra loudness - Pre-limiter tones only", {"Tones only (0 for any sound)|%.0f", "Tones only|%.0f"}, 0.0f, 1.0f, 10.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdPreTon)).wide(50).enabled_when(on<2833>),
    Rows::real(2843, "LdPreToT", kCommon, "Extra loudness - Pre-limiter tones only threshold", {"Tones threshold (100 for any sound)|%.0f", "Tones threshold|%.0f"}, 0.0f, 0.5f, 10.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdPreToT)).wide(50).enabled_when(on<2833>),
    Rows::boolean(2839, "LdPreAB", kCommon, "Extra loudness - Pre-limiter after ABDP", {"After ABDP|%s"}, 0, F(chain.clipper.LdPreAB)).enabled_when(on<2833>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10697, "Pre-Limiter effect").enabled_when(extra_loud),
    Rows::display(10696, ParameterKind::Readout46).height(400).enabled_when(on<2833>),

    // ---- Advanced Clipper: bass, highs and CPU.
    Rows::section_header(10237, 3, {"Bass"}),
    Rows::caption(10063, "Bass shape").enabled_when(extra_loud),
    Rows::real(441, "LdBsShSt", kCommon, "Extra loudness - Bass shape - Strength", {"Bass shape: Strength|%.2f"}, 0.0f, 1.0f, 10.0f, 2, 1.0f, 1.0f, F(chain.clipper.LdBsShSt)).enabled_when(extra_loud),
    Rows::real(442, "LdBsShFr", kCommon, "Extra loudness - Bass shape - Maximum harmonics frequency", {"Bass shape: Max harmonic frequency|%.0f Hz"}, 0.0f, 500.0f, 1000.0f, 0, 1.0f, 1.0f, F(chain.clipper.LdBsShFr)).enabled_when(extra_loud),
    Rows::real(2845, "LdBsShBa", kCommon, "Extra loudness - Bass shape - Badness", {"Bass shape: Badness (may cause knocking sound)|%.0f %%", "Bass shape: Badness|%.0f %%"}, 0.0f, 4.0f, 100.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdBsShBa)).enabled_when(extra_loud),
    Rows::layout_ref(10129),
    Rows::boolean(262, "LdBsDc", kCommon, "Extra loudness - Forcibly remove DC component caused by Loudness", {"Forcibly remove DC caused by Advanced Clipper (reduces quality)|%s", "Forcibly remove DC caused by Adv. Clipper|%s", "Remove DC|%s"}, 0, F(engine.LdBsDc)).enabled_when(extra_loud),
    Rows::spacer(0, 1, 1),
    Rows::caption(10130, "Bass protection (Deprecated)").enabled_when(extra_loud).attributes_by(shown_while_on<212>),
    Rows::boolean(212, "LdBsPrEn", kCommon, "Bass protection - Enabled", {"Bass protection|%s"}, 1, F(chain.common.LdBsPrEn)).enabled_when(extra_loud).attributes_by(deprecated),
    Rows::boolean(213, "LdBsPr2S", kCommon, "Bass protection - Two steps", {"Bass protection: 2 steps|%s"}, 0, F(chain.common.LdBsPr2S)).enabled_when(on<212>).attributes_by(deprecated),
    Rows::real(214, "LdBsFilt", kCommon, "Bass protection - Clip level", {"Bass protection: Clip level|%.0f%%"}, 0.0f, 200.0f, 1000.0f, 0, 1.0f, 1.0f, F(chain.common.LdBsFilt)).enabled_when(on<212>).attributes_by(deprecated),
    Rows::real(215, "LdBsShap", kCommon, "Bass protection - Deep bass boost", {"Bass protection: Deep bass boost|%.0f%%"}, 0.0f, 100.0f, 1000.0f, 0, 1.0f, 1.0f, F(chain.common.LdBsShap)).enabled_when(on<212>).attributes_by(deprecated),
    Rows::section_header(10238, 3, {"Highs"}),
    Rows::caption(10064, "Highs de-esser").enabled_when(extra_loud),
    Rows::gain(419, "LdHiDees", kCommon, "Extra loudness - De-esser limit", {"De-esser limit|%+.2f dB (%.0f)"}, 1.0f, 200000.0f, 262144.0f, -2, 1.0f, 87000.0f, 1.0f, F(chain.common.LdHiDees)).enabled_when(extra_loud),
    Rows::real(468, "LdHiDeSl", kCommon, "Extra loudness - De-esser slope", {"De-esser slope|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, F(chain.common.LdHiDeSl)).enabled_when(de_esser_limiting),
    Rows::display(10277, ParameterKind::Meter).enabled_when(de_esser_limiting),
    Rows::caption(10767, "Small filter (latency 1024)").enabled_when(extra_loud),
    Rows::boolean(3036, "LdSmallF", kCommon, "Extra loudness - Small Filter 1024", {"Extra filtering at latency 1024|%s", "Extra filtering|%s"}, 0, F(chain.clipper.LdSmallF)).enabled_when([](const Ctx& c) { return c.extra_loudness && choice_of(c, 263) == 10; }),
    Rows::spacer(0, 1, 1),
    Rows::caption(10131, "Highs hole punch protection").enabled_when(extra_loud),
    Rows::integer(3814, "LdGapNw", kCommon, "Extra loudness - New highs gap protection", {"Tarvo's highs gap protection|%d", "Tarvo's protection|%d"}, 0, 5, 10, F(chain.clipper.LdGapNw)).enabled_when(extra_loud),
    Rows::real(3818, "LdGapBP", kCommon, "Extra loudness - New highs gap protection - Bass priority", {"Bass priority|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdGapBP)).enabled_when(new_gap_protection),
    Rows::real(3824, "LdGapBP", kCommon, "Extra loudness - New highs gap protection - Highs vs. Bass Threshold", {"Highs/Bass Threshold|%.0f%%"}, 1.0f, 10.0f, 100.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdGapBPThreshold)).enabled_when(new_gap_protection),
    Rows::boolean(436, "LdGapAlw", kCommon, "Extra loudness - Highs gap protection: Always", {"Highs gap protection: Always|%s", "Gap protection Always|%s"}, 0, F(chain.clipper.LdGapAlw)).enabled_when(old_gap_protection).attributes_by(deprecated),
    Rows::boolean(437, "LdGapAHq", kCommon, "Extra loudness - Highs gap protection: Always HQ", {"Highs gap protection: Always HQ|%s", "Gap protection Always HQ|%s"}, 0, F(chain.clipper.LdGapAHq)).enabled_when(old_gap_protection).attributes_by(deprecated),
    Rows::boolean(438, "LdGapPre", kCommon, "Extra loudness - Highs gap protection: Preemphasized", {"Highs gap protection: Preemphasized|%s", "Gap protection Preemphasized|%s"}, 0, F(chain.clipper.LdGapPre)).enabled_when(old_gap_protection).attributes_by(deprecated_second_on),
    Rows::boolean(439, "LdGapPHq", kCommon, "Extra loudness - Highs gap protection: Preemphasized HQ", {"Highs gap protection: Preemphasized HQ|%s", "Gap protection Preemphasized HQ|%s"}, 0, F(chain.clipper.LdGapPHq)).enabled_when(old_gap_protection).attributes_by(deprecated_second_on),
    Rows::boolean(3815, "LdGapSE", kCommon, "Extra loudness - Smoothe highs early", {"Smoothe highs early (potentially more distortion)|%s", "Smoothe highs early|%s"}, 0, F(chain.clipper.LdGapSE)).enabled_when(extra_loud),
    Rows::section_header(10239, 3, {"CPU"}),
    Rows::caption(10065, "CPU").enabled_when(extra_loud),
    Rows::integer(397, "LdQual", kCommon, "Extra loudness - Clipping strictness", {"Strictness (CPU)|%d", "Strictness|%d"}, 0, 20, 50, F(chain.clipper.LdQual)).enabled_when([](const Ctx& c) { return c.extra_loudness && !c.enabled(2161); }),
    Rows::layout_ref(3822),
    Rows::layout_ref(3823).wide(50),
    Rows::layout_ref(3825).wide(50),
    Rows::layout_ref(2161),
    Rows::boolean(389, "LdOverLq", kCommon, "Extra loudness - Take some shortcuts (CPU)", {"Take some shortcuts (CPU, reduces quality)|%s", "Shortcuts|%s"}, 0, F(chain.clipper.LdOverLq)).enabled_when(extra_loud),
    Rows::boolean(404, "LdOverLq", kCommon, "Extra loudness - Take oversampling shortcuts", {"Take oversampling shortcuts|%s"}, 0, F(chain.clipper.LdOverLqOversampling)).enabled_when([](const Ctx& c) { return c.extra_loudness && !c.on(2151); }),
    Rows::real(280, "LdRefl", kCommon, "Extra loudness - Reflection strength", {"Stronger clipping|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdRefl))
        .enabled_when([](const Ctx& c) { return c.extra_loudness && !c.on(2151) && int_value(c, 397) < 6; }),
    Rows::integer(3820, "LdMQual", kCommon, "Extra loudness - Medium filtering steps", {"Medium stop (CPU)|%d", "Medium|%d"}, 0, 20, 50, F(chain.clipper.LdMQual)).enabled_when(extra_loud),

    // ---- Advanced Clipper: distortion protection. Its captions follow the
    // Advanced Clipper, its settings the protection switch.
    Rows::section_header(10241, 3, {"Distortion protection"}),
    Rows::spacer(0, 1, 1),
    Rows::caption(10067, "Protect").enabled_when(extra_loud),
    Rows::boolean(420, "LdBsEnab", kCommon, "Extra loudness - Advanced Bass Protection", {"Advanced Bass Distortion Protection|%s"}, 1, F(chain.clipper.LdBsEnab)).enabled_when(extra_loud),
    Rows::boolean(2858, "LdProDIF", kCommon, "Extra loudness - Bass protection Difference", {"Difference|%s"}, 0, F(chain.clipper.LdProDIF)).enabled_when(on_with_buttons<420>),
    Rows::gain(3001, "LdBsSlop", kCommon, "Extra loudness - New Bass Protection - Sloppy follow-up", {"Sloppy (louder, more open, more distortion)|%+.2f dB (%.0f%%)", "Sloppy (louder)|%+.2f dB (%.0f%%)", "Sloppy|%+.2f dB (%.0f%%)"}, 1.0f, 2.0f, 10.0f, 0, 1.0f, 1.0f, 100.0f, F(chain.clipper.LdBsSlop)).enabled_when(on<420>),
    Rows::boolean(3002, "LdVoice", kCommon, "Extra loudness - Detect and reduce voice vibrations", {"Reduce IMD voice vibrations|%s", "Reduce vibrations|%s", "Fix vibrations|%s"}, 0, F(chain.clipper.LdVoice)).enabled_when(on<420>),
    Rows::caption(10721, "Delay (punchy bass)").enabled_when(extra_loud),
    Rows::real(545, "LdBsDely", kCommon, "Extra loudness - New Bass Protection - Delay clipping", {"Delay clipping|%.3f sec", "Delay|%.3f s"}, 0.0f, 0.200000003f, 1.0f, 3, 1.0f, 1.0f, F(chain.clipper.LdBsDely)).enabled_when(on<420>),
    Rows::gain(546, "LdBsDeMx", kCommon, "Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level", {"Clipping level during delay|%+.2f dB (%.0f%%)", "Delay clip level|%+.2f dB (%.0f%%)"}, 0.0f, 2.0f, 10.0f, 0, 1.0f, 1.0f, 100.0f, F(chain.clipper.LdBsDeMx)).enabled_when(on<420>),
    Rows::real(826, "LdBsDeSt", kCommon, "Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity", {"Relative sensitivity|%.0f%%", "Rel. Sensitivity|%.0f%%", "Rel. Sens.|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdBsDeSt)).enabled_when(on<420>),
    Rows::real(547, "LdBsDeRs", kCommon, "Extra loudness - New Bass Protection - Delay clipping - Response speed", {"Response speed|%.1f Hz", "Response spd|%.1f Hz"}, 1.0f, 25.0f, 100.0f, 1, 1.0f, 1.0f, F(chain.clipper.LdBsDeRs)).enabled_when(on<420>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10720, "Bass").enabled_when(extra_loud),
    Rows::boolean(440, "LdAsymBs", kCommon, "Extra loudness - Reduce asymmetric bass", {"Reduce asymmetric bass|%s"}, 0, F(chain.clipper.LdAsymBs)).enabled_when(on<420>),
    Rows::boolean(2880, "LdBsSlop", kCommon, "Extra loudness - New Bass Protection - Smooth Slope", {"Smooth slope|%s"}, 0, F(chain.clipper.LdBsSlopSmooth)).enabled_when(on<420>).attributes_by(deprecated),
    Rows::integer(409, "LdBsClSt", kCommon, "Extra loudness - Bass protection - Bass clipping strictness", {"Bass clipping strictness|%d"}, 0, 10, 20, F(chain.clipper.LdBsClSt)).enabled_when(on<420>),
    Rows::integer(395, "LdBsClF1", kCommon, "Extra loudness - New Bass Protection - Strict clipping frequency 1", {"Very low bass - Clipping from 0 Hz upto|%d Hz", "Bass clip from 0 upto|%d Hz"}, 0, 400, 1000, F(chain.clipper.LdBsClF1)).enabled_when(on<420>),
    Rows::integer(396, "LdBsClF2", kCommon, "Extra loudness - New Bass Protection - Strict clipping frequency 2", {"Very low bass - Drop to no clipping at|%d Hz", "No clipping above|%d Hz"}, 0, 400, 1000, F(chain.clipper.LdBsClF2)).enabled_when(on<420>),
    Rows::gain(311, "LdBsClSt", kCommon, "Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above", {"Always clip deep bass below|%+.2f dB (%.0f%%)"}, 0.0f, 1.0f, 2.0f, 0, 1.0f, 1.0f, 100.0f, F(chain.clipper.LdBsClStDeep)).enabled_when(on<420>),
    Rows::gain(294, "LdBsClDy", kCommon, "Extra loudness - New Bass Protection - Clip very deep bass at", {"Dynamically reduce deep bass to|%+.2f dB (%.0f%%)"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 1.0f, 100.0f, F(chain.clipper.LdBsClDy)).enabled_when(on<420>),
    Rows::display(10276, ParameterKind::Plot).enabled_when(on<420>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10722, "Mids IMD protection").enabled_when(extra_loud),
    Rows::gain(3828, "LdMdClip", kCommon, "Extra loudness - Mids clipping level", {"Mids clipping|%+.2f dB (%.1f%%)"}, 0.5f, 2.0f, 10.0f, 0, 1.0f, 1.0f, 100.0f, F(chain.clipper.LdMdClip)).enabled_when(on<420>),
    Rows::real(394, "LdSensMi", kCommon, "Extra loudness - Non constant sound vibrations - Sensitivity (new)", {"Reduce bass for mids|%.2fx"}, 0.0f, 5.0f, 20.0f, 2, 1.0f, 1.0f, F(chain.clipper.LdSensMi)).enabled_when(on<420>),
    Rows::integer(398, "LdSmooW", kCommon, "Bass protection - Smoothe mid frequencies", {"Constant tone distortion protection: Smoothe mid frequencies|%d", "Smoothe mid frequencies|%d"}, 0, 10, 20, F(chain.clipper.LdSmooW)).enabled_when(on<420>),
    Rows::real(399, "LdSmooSt", kCommon, "Bass protection - Smoothe peak detection steepness", {"Constant tone distortion protection: Peak detection steepness|%.2f%%", "Peak detection steepness|%.2f%%"}, 0.0f, 5.0f, 10.0f, 2, 1.0f, 1.0f, F(chain.clipper.LdSmooSt)).enabled_when(on<420>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10723, "Highs protection").enabled_when(extra_loud),
    Rows::gain(2844, "LdHiClip", kCommon, "Extra loudness - Highs clipping level", {"Highs clipping|%+.2f dB (%.1f%%)"}, 0.5f, 2.0f, 10.0f, 0, 1.0f, 1.0f, 100.0f, F(chain.clipper.LdHiClip)).enabled_when(on<420>),
    Rows::real(449, "LdSensHi", kCommon, "Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)", {"Reduce bass for highs|%.2fx"}, 0.0f, 5.0f, 20.0f, 2, 1.0f, 1.0f, F(chain.clipper.LdSensHi)).enabled_when(on<420>),
    Rows::real(400, "LdHiDiAl", kCommon, "Bass protection - Allowed highs distortion", {"Allowed highs distortion|%.2f%%"}, 0.0f, 0.25f, 5.0f, 2, 1.0f, 100.0f, F(chain.clipper.LdHiDiAl)).enabled_when(on<420>),
    Rows::integer(410, "LdBsClSt", kCommon, "Extra loudness - Highs vs bass protection - strictness", {"Allowed highs distortion clipping strictness|%d"}, 0, 10, 10, F(chain.clipper.LdBsClStHighs)).enabled_when(on<420>),
    Rows::gain(443, "LdHiPrio", kCommon, "Extra loudness - Highs priority", {"Highs priority|%.2f dB (%.1f%%)"}, 0.0f, 1.0f, 1.0f, 1, 1.0f, 0.0f, 100.0f, F(chain.clipper.LdHiPrio)).enabled_when(on<420>),
    Rows::boolean(3819, "LdBsHClp", kCommon, "Extra loudness - Upsampled highs clipping", {"Upsampled highs clipping (useless)|%s", "Upsampled clipping|%s", "Upsampled|%s"}, 0, F(chain.clipper.LdBsHClp)).enabled_when(on<420>).attributes_by(deprecated),

    // ---- Advanced Clipper: sound, with the PER curve.
    Rows::section_header(10242, 3, {"Sound"}),
    Rows::caption(10068, "Open sound").enabled_when(extra_loud),
    Rows::real(465, "LdAirSho", kCommon, "Extra loudness - Airy highs multiplier - short", {"Airy Highs short|%.2f"}, 0.0f, 5.0f, 10.0f, 2, 1.0f, 1.0f, F(chain.clipper.LdAirSho)).enabled_when(extra_loud),
    Rows::real(466, "LdAirLon", kCommon, "Extra loudness - Airy highs multiplier - long", {"Airy Highs long|%.2f"}, 0.0f, 5.0f, 10.0f, 2, 1.0f, 1.0f, F(chain.clipper.LdAirLon)).enabled_when(extra_loud),
    Rows::real(467, "LdAirSen", kCommon, "Extra loudness - Airy highs detection - tone sensitivity", {"Airy Highs tone sensitivity|%.2f"}, 0.0f, 5.0f, 10.0f, 2, 1.0f, 1.0f, F(chain.clipper.LdAirSen)).enabled_when(extra_loud),
    Rows::real(445, "LdTimeSh", kCommon, "Extra loudness - Time spread - Short", {"Time spread Short|%.0f%%"}, 0.0f, 0.5f, 1.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdTimeSh)).enabled_when(extra_loud),
    Rows::real(446, "LdTimeMi", kCommon, "Extra loudness - Time spread - Medium", {"Time spread Medium|%.0f%%"}, 0.0f, 0.5f, 1.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdTimeMi)).enabled_when(extra_loud),
    Rows::spacer(0, 1, 1),
    Rows::caption(10066, "Artistic effects").enabled_when(extra_loud),
    Rows::real(312, "LdDisBs", kCommon, "Extra loudness - Dirty Bass", {"Dirty Bass|%.0f%%"}, 0.0f, 5.0f, 10.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdDisBs)).enabled_when(extra_loud),
    Rows::real(292, "LdDisMi", kCommon, "Extra loudness - Allow more distortion", {"Dirty Mids|%.0f%%"}, 0.0f, 2.5f, 5.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdDisMi)).enabled_when(extra_loud),
    Rows::real(411, "LdDisHi", kCommon, "Extra loudness - Allow more distortion - highs", {"Dirty Highs|%.0f%%"}, 0.0f, 1.0f, 5.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdDisHi)).enabled_when(extra_loud),
    Rows::boolean(548, "LdDisPr", kCommon, "Extra loudness - Allow more distortion - tone protection", {"Protect tones|%s"}, 0, F(chain.clipper.LdDisPr)).enabled_when(extra_loud),
    Rows::boolean(2518, "LdDisHi", kCommon, "Extra loudness - Allow more distortion - only for loud highs", {"Only for loud highs|%s"}, 0, F(chain.clipper.LdDisHiLoud)).enabled_when(extra_loud),
    Rows::spacer(0, 1, 1),
    Rows::caption(10857, "Sparkling Highs").enabled_when(extra_loud),
    Rows::boolean(3832, "LdDisSpr", kCommon, "Extra loudness - Allow more distortion - Sparkling Highs", {"Sparkling Highs|%s"}, 0, F(chain.clipper.LdDisSpr)).enabled_when(extra_loud),
    Rows::real(3833, "LdDisSpM", kCommon, "Extra loudness - Allow more distortion - Sparkling Highs Multiplier", {"Strength|%.0f%%"}, 0.0f, 2.0f, 10.0f, 0, 1.0f, 100.0f, F(chain.clipper.LdDisSpM)).enabled_when(on<3832>),
    Rows::real(3831, "LdDisSmS", kCommon, "Extra loudness - Allow more distortion - Sparkling Highs Soft Focus", {"Soft focus|%.2f"}, 0.0f, 1.0f, 10.0f, 2, 1.0f, 1.0f, F(chain.clipper.LdDisSmS)).enabled_when(on<3832>),
    Rows::real(3829, "LdDisPur", kCommon, "Extra loudness - Allow more distortion - Sparkling Highs tone punch vs purity", {"Punch (distorts tones)|%.2f"}, 0.0f, 4.0f, 50.0f, 2, 1.0f, 1.0f, F(chain.clipper.LdDisPur))
        .enabled_when([](const Ctx& c) { return c.on(3832) && c.on(548) && float_value(c, 3831) < 0.995000005f; }),
    Rows::real(3830, "LdDisBig", kCommon, "Extra loudness - Allow more distortion - Sparkling Highs Highs Brilliance", {"Highs Brilliance|%.1f"}, 0.0f, 100.0f, 1000.0f, 1, 1.0f, 1.0f, F(chain.clipper.LdDisBig)).enabled_when(on<3832>),
    Rows::layout_ref(548),
    Rows::layout_ref(2518),
    Rows::spacer(0, 1, 2),
    Rows::caption(10606, "Controlled Distortion", 1, 2, -1, -1).enabled_when(extra_loud),
    Rows::boolean(2584, "LdDisCo", kCommon, "Extra loudness - Controlled Distortion Enabled", {"Enable|%s"}, 1, F(chain.clipper.LdDisCo)).enabled_when(extra_loud),
    Rows::gain(2585, "LdDisCB", kCommon, "Extra loudness - Controlled Distortion - Base", {"Base level|%+.2f dB (%.0f%%)"}, 0.0f, 2.0f, 10.0f, 0, 1.0f, 0.0f, 100.0f, F(chain.clipper.LdDisCB)).enabled_when(controlled_distortion),
    Rows::real(2586, "LdDisCS", kCommon, "Extra loudness - Controlled Distortion - IMD sensitivity", {"IMD sensitivity|%.1f"}, 0.0f, 30.0f, 100.0f, 1, 1.0f, 1.0f, F(chain.clipper.LdDisCS)).enabled_when(controlled_distortion),
    Rows::real(2587, "LdDisCT", kCommon, "Extra loudness - Controlled Distortion - IMD threshold", {"IMD threshold|%.2f"}, 1.0f, 5.0f, 10.0f, 2, 1.0f, 1.0f, F(chain.clipper.LdDisCT))
        .enabled_when([](const Ctx& c) { return controlled_distortion(c) && float_value(c, 2586) > 0.0f; }),
    Rows::curve(2520, "ClPEQ", kCommon, "PER", {"PER|"}, 1, 0, F(chain.clipper.ClPEQ)).made_by(make_per_curve).size(200, 350).enabled_when(controlled_distortion).attributes_by(per_level),

    // ---- Ruriravuvo FM and the RF spectrum.
    Rows::section_header(10243, 3, {"Ruriravuvo FM", "Ruriravuvo", "Divezo FM"}),
    Rows::caption(10069, "Ruriravuvo (same as under FM Transmitter)").enabled_when(extra_loud),
    Rows::layout_ref(434),
    Rows::layout_ref(3847),
    Rows::layout_ref(2164),
    Rows::caption(10607, "Ruriravuvo CPU usage").enabled_when(extra_loud),
    Rows::layout_ref(2590),
    Rows::layout_ref(3813),
    Rows::real(435, "LdStokLv", kCommon, "Extra loudness - Ruriravuvo output level (if no MPX output)", {"Ruriravuvo output level (if no MPX output)|%.1f%%"}, 0.0f, 1.0f, 1.0f, 1, 1.0f, 100.0f, F(chain.common.LdStokLv)).not_saved()
        .enabled_when([](const Ctx& c) { return c.on(434) && !c.on(113) && !c.on(114); }),
    Rows::boolean(2588, "LdStokSm", kCommon, "Extra loudness - Ruriravuvo - CPU - skip smoothing", {"Skip smoothing (less strict)|%s"}, 0, NoField{}, 0).not_saved().enabled_when(ruriravuvo_composite).rule_in(kRead, switch_off),
    Rows::boolean(2589, "LdStokSF", kCommon, "Extra loudness - Ruriravuvo - CPU - faster smoothing", {"Sloppy smoothing (lower audio quality)|%s"}, 0, NoField{}, 0).not_saved().enabled_when(ruriravuvo_composite).rule_in(kRead, switch_off),
    Rows::spacer(0, 1, 2),
    Rows::caption(11004, "RF spectrum analyzer", 1, 2, -1, -1),
    Rows::layout_ref(2168),
    Rows::spacer(0, 0, 0),
    Rows::layout_ref(10521).size(200, 400),

    // ---- End of the list: the configuration range ends before the closing
    // markers; then the labels lose their translation.
    Rows::config_end(),
    Rows::marker(kMarkerProcessingEnd, "---PROCESSING END---"),
    Rows::marker(kMarkerAudioEnd, "---AUDIO END---"),
    Rows::marker(kMarkerAudioFmEnd, "---AUDIO/FM END---"),
    Rows::marker(kMarkerAllSettingsEnd, "---ALLSETTINGS END---"),
    Rows::translate(),
};

#undef F
#undef MB3
#undef MB3P
#undef MB3S
#undef MB3G
#undef MB5
#undef MB5P
#undef MB5S
#undef MB5G
#undef SB2P
#undef SB2S
#undef SB2G

}  // namespace

// Called third of the four lists. It is given no shared records, in contrast to the configuration
// and interface lists, so rules that need entries of those lists have to find them by identifier
// through the context.
std::unique_ptr<ParameterList> make_multiband_list(SettingsPlaces& places) {
    // The option makes the context carry the state of the Advanced Clipper as c.extra_loudness,
    // which extra_loud and the other clipper rules read. Without it those rules would not have the
    // value they test, and the clipper sections could not follow entry 539.
    return make_row_list("multiband and equalisation", places, kMultibandEqRows, {.fetches_extra_loudness = true});
}

}  // namespace vantrel
