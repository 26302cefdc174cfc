// List B: input, repair, dynamics, stereo, phase and equaliser settings.
//
// One row per entry in registration order. The pass 2 rules below decide
// which settings are enabled: a block's switch is greyed out while a block
// before it is heard (`hear_allows`), a setting while its switch is off. The
// rules of other passes (orderings, floors, derived fields, display factors)
// are named functions attached to the row after which they run.
#include "engine/config/engine_objects.h"
#include "params/lists/list_rows.h"

#include <algorithm>

namespace vantrel {

namespace {

using S = SettingsPlaces;
using Rows = RowsFor<S>;
using Ctx = ListContext<S>;

// ---------------------------------------------------------------- values read by the rules

// The selected value of a list; -1 when the list is not registered.
int32_t list_value(const Ctx& c, int32_t id) {
    // parameter_as turns a parameter of another kind, or an id nothing has registered, into a null
    // pointer, and both end in the -1 below. The lookup is repeated on each call, so a rule may be
    // evaluated before the row it reads has been registered.
    auto* l = parameter_as<ListParameter>(c.get(id));
    // The -1 lies outside the values the choice tables here use (0 to 4, and the block sizes from
    // 512 up), so tests such as `== 0`, `== 4` or `> 0` all fail for a missing list. Rules built
    // on it thereby come out disabled; latency relies on the same property to spot a missing list
    // with `v >= 0`.
    return l ? l->selected_value() : -1;
}
// Tells apart a switch the user turned off from one that is merely greyed out.
// agc_compatibility_caption needs that difference: "Improved Release" (2593) counts as set to the
// unusual value while it is off and also available, not while the AGC itself is off.
bool off_and_enabled(const Ctx& c, int32_t id) {
    // The id is looked up as a switch. Passing the id of a list or a number gives null here and so
    // false below, without any sign that the id was wrong.
    auto* b = parameter_as<BoolParameter>(c.get(id));
    // A missing switch answers false, the same as a switch that is on, so a caller can't use a
    // false result as proof that the setting is on.
    return b && b->is_off_and_enabled();
}
// The "Hear" and "Difference" buttons are offered.
bool buttons(const Ctx& c) { return c.state.engine.GlobGWHH != 0; }
// Deprecated settings are shown whatever their value.
bool deprecated_forced(const Ctx& c) { return c.state.engine.GlobDepr != 0; }
// log2 of the processing block ("Latency (samples)", 9 to 12); the engine
// field while the configuration list has not registered its choice.
int32_t latency(const Ctx& c) {
    // 263 is registered by another list, so this depends on whether that has happened yet. The
    // value is an exponent: 9 stands for 512 samples, 10 for 1024, 11 for 2048 and 12 for 4096.
    // The rules comparing it with 10, 11 or 12 therefore compare block sizes on a log scale, one
    // step being a doubling.
    const int32_t v = list_value(c, 263);
    // The test is `>= 0` because list_value reports a missing list as -1. Without the fallback
    // every block-size rule would see -1 during early passes: low_latency would pass and the
    // pre-ringing killer and hole filler would be refused regardless of the engine's real block
    // size.
    return v >= 0 ? v : c.state.engine.GlobLate;
}

// ---------------------------------------------------------------- pass 2 rules

template <int32_t Id> bool is_on(const Ctx& c) { return c.on(Id); }
// Used mostly for captions, while is_on is used for the settings beneath them. A caption on
// is_enabled stays lit while its block is available but switched off, and greys out once the
// switch itself can't be used, for example because an earlier block is being heard. Rows 3713 and
// 3719 use it on a number instead, so they follow the enabled state of 3712 and 3718.
template <int32_t Id> bool is_enabled(const Ctx& c) { return c.enabled(Id); }
// For "Difference" switches: the block they belong to has to be on, and the engine has to offer
// these buttons. "Hear" switches test buttons alone, so a block can be listened to by itself
// without its own switch taking part in the rule.
template <int32_t Id> bool on_and_buttons(const Ctx& c) { return c.on(Id) && buttons(c); }
// Block is the position of the block in the chain, and it has to match the index into
// chain.hear.flags written by that block's Hear row: 6 for the noise gate, 10 for the AGC, 16 for
// the equaliser. A wrong number would grey out the switch for the wrong listening point. Azimuth
// uses 5 although its rows stand much later in the table, so the number follows the chain and not
// the row order.
template <int Block> bool hear_ok(const Ctx& c) { return hear_allows(c.state.chain.hear, Block); }
// Keeps a row disabled for good. hidden_band_count_row uses it for 10569, a value the rules read
// but the user can't edit.
bool never(const Ctx&) { return false; }

// Row 3936 depends on two things from outside this table: the extra loudness state, which
// make_input_dynamics_list asks for through fetches_extra_loudness, and switch 109, which no row
// here registers. The gain is offered while the extra state is there and 109 is off.
bool non_fm_loudness(const Ctx& c) { return c.extra_loudness && !c.on(109); }

// Dehummer: the removal step needs an analysis that was loaded, fits the
// current block format and is not being collected again.
bool dehummer_analysis_usable(const Ctx& c) {
    // Bound by reference because the record holds an atomic flag that is read in place just below.
    // Copying the settings for this test would be wasteful and would read all the other fields
    // too.
    const PnrSettings& pnr = c.state.chain.pnr;
    // All three conditions have to hold. format_match is atomic because it can change while the
    // rules run; relaxed order is enough, as the flag only decides whether a control is grey and
    // no other data is read on the strength of it. PnCollect is the field behind "Collect Data"
    // (10702), so the removal settings go grey as soon as collecting starts and return when it
    // stops.
    return c.state.engine.pnr_data_present != 0 &&
           pnr.profiles[0].format_match.load(std::memory_order_relaxed) != 0 && pnr.PnCollect == 0;
}
// Shared by the settings that shape the removal: 2879, 2870, 2871, 2873 and 2874. The analysis
// settings (2875 to 2877) and "Collect Data" test the main switch alone, since they must be usable
// before any analysis exists; tying them to this rule would make the first analysis impossible to
// set up.
bool dehummer_removal(const Ctx& c) { return c.on(2868) && dehummer_analysis_usable(c); }
// Stricter than on_and_buttons<2868>: without a usable analysis nothing is removed, so there is no
// difference to listen to, even with the dehummer switched on.
bool dehummer_difference(const Ctx& c) { return dehummer_removal(c) && buttons(c); }
// For the reset action (10703). It asks for loaded data and nothing more, so data that no longer
// fits the current format can still be thrown away, and so can data left over while the dehummer
// is off.
bool dehummer_data_loaded(const Ctx& c) { return c.state.engine.pnr_data_present != 0; }

// The margin (352) applies inside the "MP3 dirty area" set by 353. That count may be 0, and with
// no samples in the area the margin has nothing to act on, so it greys out. With 353 at 1 or more,
// and compressed input (1546) on, it is offered.
bool mp3_margin(const Ctx& c) { return c.on(1546) && int_value(c, 353) > 0; }
// 4 is the value of "Both" in kDeclipIf. The margin in row 372 compares the long-term with the
// short-term result, so it matters when both are required; with "Short term", "Long term" or
// "Either" it is greyed out. Renumbering kDeclipIf would silently break this test.
bool declip_if_both(const Ctx& c) { return c.on(351) && list_value(c, 371) == 4; }

// The delossifier's sub-processors need large blocks: the pre-ringing killer
// 4096 samples, the spectral hole filler 2048.
bool pre_ringing_killer(const Ctx& c) {
    // `>= 12` is the 4096-sample requirement on latency's log2 scale. The delossifier switch
    // (2782) is itself tied to block 3 through hear_ok<3>, and this rule repeats that block
    // number, because the killer is the part of the delossifier that owns Hear flag 3.
    return c.on(2782) && latency(c) >= 12 && hear_allows(c.state.chain.hear, 3);
}
// The hole filler owns a listening point of its own, block 4, directly after the pre-ringing
// killer. While the killer is being heard, this rule refuses the filler, even though the shared
// delossifier switch stays available.
bool hole_filler(const Ctx& c) {
    // `>= 11` means 2048 samples. At latency 11 the filler is offered and the pre-ringing killer
    // is not; at 12 both are; at 9 or 10 neither is, and their dependent settings go grey with
    // them.
    return c.on(2782) && hear_allows(c.state.chain.hear, 4) && latency(c) >= 11;
}
// The plain flutter protection (3976) gives way to the stronger one (3977). With "Slow rise"
// (3975) on, both are first offered; switching 3977 on greys 3976 out, and switching it off brings
// 3976 back.
bool avoid_highs_flutter(const Ctx& c) { return c.on(3975) && !c.on(3977); }
// 3974 is labelled "Do not reconstruct top part", so while it is on, the opposite choice in row
// 3973 is taken away. 3974 in turn opens "Slow rise" (3975), so the top-part settings form two
// branches of which one is usable at a time.
bool reconstruct_top_part(const Ctx& c) { return c.on(3961) && !c.on(3974); }

// Zadozer Edovovuz. A band is active while the stage is on and the band
// count reaches it; the band tables with centre frequencies and slopes also
// need the hidden band count N (always 0 here, so they stay disabled).
bool band_freedom(const Ctx& c) { return c.on(2176) && float_value(c, 2179) > 0.0f; }
// The percentage in row 2182 and "Flat band tops" (2758) are two ways to the same aim. Turning
// 2758 on greys out the percentage, and the tops' own settings (2769, and 2759 per band) take
// over.
bool flat_response(const Ctx& c) { return c.on(2176) && !c.on(2758); }
// The limit of 9 matches the nine bands every table here registers, so an index below the result
// stays within the per-band arrays even if the count were ever larger. The 64-bit type is that of
// the integer parameters; the rules compare it with the 32-bit loop index.
int64_t hidden_band_count(const Ctx& c) { return std::min<int64_t>(int_value(c, 10569), 9); }
// c.index counts from 0 and the band count from 1, so with "Bands" at 4 the indexes 0 to 3 pass,
// which are the bands shown as 1 to 4, and index 4 fails. All nine bands stay registered whatever
// the count, so raising it again finds their values intact.
bool band_active(const Ctx& c) { return c.on(2176) && int_value(c, 2178) > c.index; }
// The monitor switches (2194 and up) are listening aids like Hear, so they also follow the
// engine's choice to offer such buttons.
bool band_active_with_buttons(const Ctx& c) { return band_active(c) && buttons(c); }
// 2314 is the id of band 1's "Use Punch detection", and the loop numbers the other bands' switches
// on from it: index 3 reads 2317. Nine bands use 2314 to 2322, which stays clear of the next
// setting's range at 2324. Changing the id of that row means changing this base as well.
bool band_punch(const Ctx& c) { return c.on(2314 + c.index); }
// Compares the index with the hidden count rather than with "Bands" (2178). With the hidden count
// at 0 no index passes, so frequency, slopes and flat tops are greyed out for every band while
// band_active still opens the rest of the band's settings.
bool band_shaped(const Ctx& c) { return c.on(2176) && c.index < hidden_band_count(c); }
// A slope to the right leads to the next band, so the last band in use has none. With "Bands" at
// 4, indexes 0 to 2 can pass this second test and index 3 fails. The ninth band doesn't get here
// at all, since the table puts a blank in its place.
bool band_right_slope(const Ctx& c) { return band_shaped(c) && c.index < int_value(c, 2178) - 1; }
// The per-band top value (2759) needs the general "Flat band tops" switch (2758) on top of what
// the band's shape needs. 2758 is the same switch that takes the general percentage in row 2182
// away.
bool band_flat_top(const Ctx& c) { return band_shaped(c) && c.on(2758); }
// `> 0` takes in both RMS entries of kDetectionTypes, 1 and 4. An RMS type added with a higher
// value would be covered too, whereas a test for 1 would leave out the improved kind. 2244 is band
// 1's detection list, and the index leads to the other bands'.
bool band_rms(const Ctx& c) { return band_active(c) && list_value(c, 2244 + c.index) > 0; }
// 0 is "Peak" in kDetectionTypes. The rule isn't the plain opposite of band_rms: when the band is
// inactive, or its list isn't registered and list_value gives -1, both are false and both groups
// of settings are grey.
bool band_peak(const Ctx& c) { return band_active(c) && list_value(c, 2244 + c.index) == 0; }

// ---------------------------------------------------------------- attributes of every pass

void shown_while_unlocked(Ctx& c, Parameter& p) { p.set_visible(c.set.interface_unlocked() != 0); }
// The indent applies to the first item of each band's block and to the heading rows above it, so
// they line up. indented_size_2 uses the same 54; the two have to change together or the
// "Strength" table would shift against its neighbours.
void indented(Ctx&, Parameter& p) { p.set_layout_indent(54); }
// The "Levels" references take their caption's visibility first and then
// the interface lock's, which is what remains.
void levels_reference(Ctx& c, Parameter& p) {
    // 10081 is the "Levels" caption, which stands in the table just before the three references
    // that use this rule. In that order the caption's visibility for this pass has been settled by
    // the time it is read.
    const Parameter* caption = c.get(10081);
    // A caption that isn't registered counts as hidden. The null test has to come first, because
    // is_visible is called through the pointer.
    p.set_visible(caption != nullptr && caption->is_visible());
    // This call has to stay last: each one overwrites the state before it. Swapping the two lines
    // would make the references follow the caption instead of the interface lock.
    p.set_visible(c.set.interface_unlocked() != 0);
}
// Attached to the band count (2178). Like the other attribute functions it runs again in every
// pass, so a style set elsewhere in between would not last.
void layout_style_2(Ctx&, Parameter& p) { p.set_layout_style(2); }
// The "Strength" spacer and caption take the size 2 in every pass.
void indented_size_2(Ctx&, Parameter& p) {
    // Set for whatever kind of parameter the row holds; the two casts below then deal with what
    // differs between a spacer and a caption.
    p.set_layout_indent(54);
    // The function is attached to both a spacer and a caption, whose size_a setters belong to
    // their own classes. Exactly the cast that fits succeeds, the other gives null and is skipped,
    // so one function serves both rows.
    if (auto* s = dynamic_cast<SpacerParameter*>(&p)) s->set_size_a(2);
    // The caption gets the same size as the spacer before it, although the row itself asks for 3
    // columns. Since the size is set again in every pass, editing the number in the row alone has
    // no lasting effect.
    if (auto* t = dynamic_cast<CaptionParameter*>(&p)) t->set_size_a(2);
}
// A deprecated setting shows only while it matters, unless deprecated
// settings are forced; a group reset of mode 3 or 4 takes `Second`.
template <uint8_t Second> void deprecated_switch(Ctx& c, Parameter& p) {
    // Forcing deprecated settings (GlobDepr not 0) clears the flag, and the setting is then shown
    // like any other. Because this runs in every pass, a change of GlobDepr takes effect with the
    // next one and nothing has to be registered again.
    p.set_hide_unless_relevant(!deprecated_forced(c));
    // Second is the value for the special group resets, separate from the default given in the
    // row: 1 for the de-basser's compatibility mode (3951), 0 for early phase rotation (2455) and
    // for improved release (2593). The cast keeps the function harmless if it is attached to a row
    // that isn't a switch.
    if (auto* b = parameter_as<BoolParameter>(&p)) b->set_second_default(Second);
}

// A post amplifier above unity switches its 0 dB limit off; the limit bounds
// the amplifier's slider at 1.0 (else 10.0). Nothing is clamped.
void post_amplifier_limit(Ctx& c, Parameter& p) {
    // The rule is attached to row 540, so p is the limit switch itself and the amplifier has to be
    // fetched by id. The field behind the switch comes from post_amplifier_limit_field.
    auto* limit = parameter_as<BoolParameter>(&p);
    // Row 7 stands before row 540, so by registration order the amplifier exists when this first
    // runs. Its value is read and its range changed here, which makes this row the one place where
    // the two are kept in step.
    auto* amp = parameter_as<FloatParameter>(c.get(7));
    // Either pointer may be null, when the amplifier isn't registered or the function is attached
    // to a row of another kind. In that case nothing is changed, neither the switch nor the
    // slider's range.
    if (!limit || !amp) return;
    // Has to come before the range is set. With the amplifier at 1.5 and the limit on, the limit
    // is turned off first and the maximum then becomes 10.0; the other way round, the slider would
    // end at 1.0 with its value at 1.5. It also means the limit can't be kept on until the
    // amplifier has been brought down to 1.0 or less.
    if (amp->get_value() > 1.0f) limit->set_value(0);
    // Reads the switch again instead of remembering it, since the line before may have cleared it.
    // With the amplifier at 0.8 and the limit on, the slider ends at 1.0; at exactly 1.0 the limit
    // also stays on, because the test above is strict.
    amp->set_max(limit->value() != 0 ? 1.0f : 10.0f);
}

// Noise gate band i + 1: its gate level from the total and the band's
// relative level, in this order of multiplication, floored at 0.1.
void noise_gate_band_level(Ctx& c, Parameter&) {
    // Taken as a modifiable reference: the gate level is a derived field with no parameter of its
    // own, so it is written straight into the settings record. Attaching the rule to the band's
    // level row makes it run for each band in every pass, so a change of the total level reaches
    // all seven bands as well.
    NoiseGateSettings& g = c.state.chain.noise_gate;
    // The loop counts 0 to 6 and the arrays are used from 1 to 7, the same shift as in the row's
    // field NoisLvl[i + 1]. Element 0 isn't touched here. If the row's field and this index
    // stopped agreeing, a band's slider would steer another band's gate.
    const size_t band = size_t(c.index) + 1;
    // With a total of 2 and a band level of 1.5 this gives 327.68 * 2 = 655.36, then 983.04, then
    // 122.88. The brackets fix the order because float multiplication rounds at each step, so
    // regrouping the factors could change the last digits of the result.
    const float level = ((327.68f * g.NoisLevl) * g.NoisLvl[band]) * 0.125f;
    // Keeps the gate level above zero even when the total or the band's level is 0, both of which
    // their sliders allow: 0 * 1.5 gives 0, and 0.1 is stored. The product passes the floor once
    // total times relative level exceeds about 0.00244, since the constants multiply to 40.96.
    g.NoisGateLvl[band] = std::max(0.100000001f, level);
}

// The band plot's caption: the band's frequency, printed when it changed.
void noise_gate_band_caption(Ctx& c, Parameter& p) {
    // The frequency is read from the engine's record, with the same shift by one as the gate
    // level, so plot and slider of one loop round speak of the same band.
    const float f = c.state.chain.noise_gate.NoisBandFrq[size_t(c.index) + 1];
    // The fraction is dropped before the half is added, so 99.9 is shown as 99 and 125.0 as 125.
    // The half keeps the second conversion away from the edge of a whole number.
    const auto n = int32_t(float(int32_t(f)) + 0.5f);
    // Given the number and the format apart, the plot can tell whether the caption differs from
    // the one it has and needs printing again. The cast limits this to plots; any other kind of
    // parameter is left alone.
    if (auto* plot = parameter_as<PlotParameter>(&p)) plot->set_caption_number("%d Hz", n);
}

// ---------------------------------------------------------------- rules of other passes

// Switches that hold no field read back as a constant.
void reads_off(Ctx&, Parameter& p) {
    // Serves rows declared with NoField: the external data flag (2878), the AGC's "Difference"
    // (26) and "Ignore side chain" (2732). With no field there is nothing to read back, so this
    // rule, run in the Read pass, puts the switch at off whatever was set on it before.
    if (auto* b = parameter_as<BoolParameter>(&p)) b->set_value(0);
}
// Attached to row 10569 and run in the Read pass. The value it stores is the one hidden_band_count
// reads from this same parameter, so the count feeds on itself: it starts at 0 and each pass
// writes 0 back.
void reads_hidden_band_count(Ctx& c, Parameter& p) {
    // The result has been through the limit of 9, so the parameter can't hold more than the band
    // tables have rows for. Any other kind of parameter is passed over.
    if (auto* n = parameter_as<IntParameter>(&p)) n->set_value(hidden_band_count(c));
}

// A value changed since the last visibility pass is corrected to `bounded`;
// a correction tells every consumer.
void correct_changed(Parameter& p, float (*bounded)(const Ctx&, float), const Ctx& c) {
    // Fetched before the change mark is looked at. For a parameter that isn't a float the function
    // leaves without consuming the mark, so a misplaced rule doesn't swallow a change.
    auto* f = parameter_as<FloatParameter>(&p);
    // A value that hasn't changed is left alone, even when the value it is compared with has
    // moved. That decides who gives way in a pair: the control the user touched is corrected, the
    // other stays. Taking the mark also clears it for this consumer, which the second test below
    // depends on.
    if (!f || !p.take_changed(kListConsumer, 0.0)) return;
    // Stored whether or not bounded altered it; the next line finds out whether that made a
    // difference. bounded receives the context as an argument because it is a plain function
    // pointer and can't carry one.
    f->set_value(bounded(c, f->get_value()));
    // The first mark has been taken, so one found now comes from the correction. Moving 300 to 500
    // raises it: it is consumed, so the next pass doesn't take the correction for a new edit, and
    // the extra mark tells the other consumers. A value already within bounds raises nothing and
    // is not reported twice.
    if (p.take_changed(kListConsumer, 0.0)) p.mark_extra_changed();
}

// Centre frequencies keep ascending: a band is raised to its lower
// neighbour, and (within the hidden band count) lowered to its upper one.
void centre_frequency_order(Ctx& c, Parameter& p) {
    // The lambda has no captures, and that is what allows it to be passed as the plain function
    // pointer correct_changed takes. Everything it needs, the band index included, has to come in
    // through x.
    correct_changed(p, [](const Ctx& x, float v) {
        // The index within the nine-band loop, 0 for the band shown as 1. The neighbours are found
        // by adding it to 2204, the id of the first centre frequency.
        const int32_t i = x.index;
        // Band 1 has no lower neighbour; without this test index 0 would read id 2203, which isn't
        // a centre frequency. The lower bound applies to each other band, whatever the hidden band
        // count is.
        if (i > 0) {
            // The neighbour's value as it is now. The rows are visited in ascending order, so a
            // lower band that changed in the same pass has been corrected before its upper
            // neighbour looks at it.
            const float below = float_value(x, 2204 + i - 1);
            // With the lower band at 500 Hz, a value of 300 becomes 500, while 700 stays. Written
            // as "not greater" instead of "less or equal", the test also catches a value that
            // isn't a number, for which every comparison is false, and replaces it with the
            // neighbour's.
            if (!(v > below)) v = below;
        }
        // Stops one short of the hidden count, so that i + 1 is still a band within it. With the
        // count at 0 the bound is -1 and the branch isn't taken for any band; a count of 9 would
        // take it for indexes 0 to 7.
        if (i < hidden_band_count(x) - 1) {
            // The upper neighbour is visited later in the pass, so this sees its value before any
            // correction of its own.
            const float above = float_value(x, 2204 + i + 1);
            // Comes after the lower bound and so wins if the two contradict each other. With 500
            // below and 400 above, a value of 300 is first raised to 500 and then lowered to 400.
            // The negated comparison treats a value that isn't a number as in the test above.
            if (!(v < above)) v = above;
        }
        // The result may be the value that came in; correct_changed tells the two cases apart by
        // itself, so no flag is returned.
        return v;
    }, c);
}

// The mask for corrections between settings: the order of the centre frequencies and the ACR
// Stereo pairs. They go with the visibility pass because correct_changed reacts to changes made
// since the last one, and running them in a further pass would use up the marks there.
constexpr uint8_t kVisibility = pass_bit(Pass::Visibility);
// The mask for rows without a field: their constant is written at the point where other rows take
// their value from the record, so nothing read afterwards sees a leftover.
constexpr uint8_t kRead = pass_bit(Pass::Read);

// ---------------------------------------------------------------- fields without a place of their own

// "Post amplifier - Limit at 0 dB" lives in the interface settings of the
// taps record.
uint8_t* post_amplifier_limit_field(S& s, int32_t) {
    // The interface settings can be absent, in which case the switch works on a spare field of the
    // places record and keeps its value there. The address is worked out from S on demand, so
    // callers must not assume it stays the same once an interface is attached. The index argument
    // isn't needed, as the row stands outside any loop.
    return s.interface ? &s.interface->MainPosL : &s.post_amplifier_limit_without_taps;
}

// The hidden band count of the Zadozer Edovovuz tables: no key and no
// field; nothing gives it a value, so it stays 0.
constexpr Row<S> hidden_band_count_row() {
    // The row starts from the general value builder with the integer kind, and no field is handed
    // to it. The id 10569 has to match the one hidden_band_count and its rule read.
    Row<S> r = Rows::value(RowKind::Int, 10569, nullptr, "Zadozer Edovovuz 2", "", {""});
    // The smallest, largest and step value are all 0, which leaves no other number to choose. The
    // three are set by hand because the general builder used above isn't given an integer range.
    r.imin = 0;
    // Raising this limit alone would not open the band tables: the row is disabled and its Read
    // rule writes back what is already there, so a source for the value would be needed too.
    r.imax = 0;
    // A step of 0 goes with the empty range from 0 to 0: there is no neighbouring value to step
    // to.
    r.istep = 0;
    // Three guards together: the value isn't saved, the row can't be enabled, and the Read pass
    // rewrites it. The row is still registered, because band_shaped, centre_frequency_order and
    // the rules built on them look the number up by its id.
    return r.not_saved().enabled_when(never).rule_in(kRead, reads_hidden_band_count);
}

// ---------------------------------------------------------------- choices

constexpr ListEntry kDeclipIf[] = {
    {1, "1", "Short term", 0}, {2, "2", "Long term", 0}, {3, "3", "Either", 0}, {4, "4", "Both", 0}};
// The leading number is the value the list yields and is stored behind DqSizes. It rises with
// quality and with the number of block sizes in use, from 0 for the big blocks alone to 2 for all
// of them. The row passes the count 3 by hand, so adding an entry means raising it there too.
constexpr ListEntry kDequantizerSizes[] = {
    {0, "Big only", "Big only (worst quality)", 0}, {1, "Big and intermediate", "Big and intermediate", 0},
    {2, "All", "All (best quality)", 0}};
// Shared by the nine bands (2244 and up) and the post-AGC compressor (1532). The order of the
// entries isn't the order of their values: the improved RMS has 4 and stands before the compatible
// one with 1. The two texts differ on purpose, too: "RMS" is the first text of value 1 and the
// second text of value 4, so swapping or tidying the columns would exchange the two kinds. The
// rules rely on 0 meaning peak and anything above it RMS.
constexpr ListEntry kDetectionTypes[] = {
    {0, "Peak", "Peak", 0}, {4, "RMS (improved)", "RMS", 0}, {1, "RMS", "RMS (compatibility mode)", 0}};

// ---------------------------------------------------------------- phase, AGC, compressor, stereo: pass 2

// Phase rotation.
bool phase_rotation(const Ctx& c) { return c.on(4102) && hear_allows(c.state.chain.hear, 8); }
// Passes for blocks of 2048 and 4096 samples (11 and 12). With smaller blocks, moving the rotation
// to the start of processing (2455) isn't offered, and the look-back and look-ahead settings take
// its place through low_latency.
bool rotate_early(const Ctx& c) { return c.on(257) && latency(c) > 10; }
// The exact counterpart of rotate_early while the rotator is on: at 9 and 10, blocks of 512 and
// 1024 samples, rows 332 and 333 are usable. The two limits have to move together, or some block
// size would offer both sets or neither.
bool low_latency(const Ctx& c) { return c.on(257) && latency(c) <= 10; }
// The phase delay is a block after the rotation, 9 against 8, so listening to the rotation takes
// the delay's switch away but leaves the rotation's. Both depend on the common switch 4102, which
// sits at position 8 itself.
bool phase_delay(const Ctx& c) { return c.on(4102) && hear_allows(c.state.chain.hear, 9); }

// AGC.
template <int64_t Bands> bool agc_bands_above(const Ctx& c) { return c.on(25) && int_value(c, 254) > Bands; }
// The ratio slider ends at 1000, and from 999 up the "DB style" switch (4006) has no purpose left,
// as so high a ratio is practically a limiter. At 4:1 it is offered, at 1000:1 it is grey. Testing
// a little below the end spares a comparison with an exact float.
bool ratio_db_style(const Ctx& c) { return c.on(25) && float_value(c, 4005) < 999.0f; }
// Needs the BS412 switch (422), which is registered outside this table, besides the AGC, and isn't
// offered in matrix mode (2608). With 422 off, row 431 is grey, which fits its label "if BS412
// limiter enabled".
bool prepare_for_bs412(const Ctx& c) { return c.on(25) && c.on(422) && !c.on(2608); }
// In matrix mode the AGC works on L+R and L-R instead of left and right, so settings on how left
// and right are linked, channel separation (277) and combined peak removal (339), don't apply. The
// matrix has its own settings for that, rows 2609 to 2611, which are enabled by the same switch.
bool agc_stereo_link(const Ctx& c) { return c.on(25) && !c.on(2608); }

// Post-AGC compressor.
bool compressor(const Ctx& c) { return c.on(25) && hear_allows(c.state.chain.hear, 11); }
// The slider for the maximum attack speed (3710) ends at 50 dB, so the last step counts as "no
// maximum". Beyond 49 there is nothing to exceed and row 3712 goes grey; its rise speed (3713)
// follows through is_enabled<3712>.
bool attack_oil(const Ctx& c) { return c.on(1260) && float_value(c, 3710) <= 49.0f; }
// The same rule for the release side: 3716 limits the speed, 3718 says how far it may be exceeded,
// and 3719 follows the latter. A change to the threshold of 49 belongs in both rules.
bool release_oil(const Ctx& c) { return c.on(1260) && float_value(c, 3716) <= 49.0f; }
// The limit level's slider reaches 2097152, and from 2000000 up the limiter counts as switched
// off. Its speed (3714) and its position before the compressor (3715) then have no effect and go
// grey. At 32768, the reference for 0 dB in that row, both are offered.
bool below_limit(const Ctx& c) { return c.on(1260) && float_value(c, 1268) < 2000000.0f; }
// The speed in row 3721 says how much the release is slowed near the gate, so it needs at least
// one gate level to be set.
bool gate_speed(const Ctx& c) {
    // 3722 is the level at which the release freezes and 1266 the level at which the gate begins;
    // either one at 1 or above is enough. With both below 1, for example both at 0, there is no
    // gate and the speed goes grey. Since both sliders start at 0, the limit of 1 treats tiny
    // values as off.
    return c.on(1260) && (float_value(c, 3722) >= 1.0f || float_value(c, 1266) >= 1.0f);
}
// Decides whether the gate level (1266) can be set. It reads 1266 itself, so a change of that very
// setting can alter its own enabled state in the next pass.
bool gate_level(const Ctx& c) {
    // Type 1, "Digital", offers the gate level in any case. For the other type it has to lie above
    // the freeze level: with freeze at 300 and gate at 400 it is enabled, with freeze at 500 or
    // with both equal it is grey, as there is no stretch between the two in which the release
    // would slow down.
    return c.on(1260) && (list_value(c, 3709) == 1 || float_value(c, 3722) < float_value(c, 1266));
}
// `> 0` covers both RMS entries of kDetectionTypes, 1 and 4, and leaves out the -1 of a list that
// isn't registered. It opens the RMS block size (2613).
bool rms_detection(const Ctx& c) { return c.on(1260) && list_value(c, 1532) > 0; }
// The other half of the choice, opening the smoothing and bass settings 2614 to 2616. While the
// compressor is off both rules are false, so the whole group of detection tweaks is grey.
bool peak_detection(const Ctx& c) { return c.on(1260) && list_value(c, 1532) == 0; }

// Stereo: "Stereo enhancements" gates everything but the azimuth.
bool stereo_boost(const Ctx& c) { return c.on(4100) && hear_allows(c.state.chain.hear, 12); }
// Position 13, after the boost at 12. The common switch 4100 also uses position 12, so listening
// to the boost leaves that switch alone but takes the image's away.
bool stereo_image(const Ctx& c) { return c.on(4100) && hear_allows(c.state.chain.hear, 13); }
// Position 14, which is also the index of the Hear flag written by row 4101. The settings below it
// test 2800, so they follow this rule through that switch.
bool acr_stereo(const Ctx& c) { return c.on(4100) && hear_allows(c.state.chain.hear, 14); }
// For the two highpass frequencies (2813 and 2814). The lowest block size the latency list offers
// is 9, 512 samples, so within that range the switch 2800 decides; the second test matters if a
// smaller block turns up in the engine field. The lowpass rows ask for 2800 alone.
bool acr_bandpass(const Ctx& c) { return c.on(2800) && latency(c) >= 9; }
// The last of the stereo blocks in the chain, at position 15, just before the equaliser at 16.
// Listening to any stereo block before it greys out row 543 and, through is_on<543>, the channel
// delay.
bool fake_stereo(const Ctx& c) { return c.on(4100) && hear_allows(c.state.chain.hear, 15); }

// ---------------------------------------------------------------- phase, AGC, compressor, stereo: others

template <int32_t Second> void deprecated_choice(Ctx& c, Parameter& p) {
    // The same treatment as in deprecated_switch, written again because the second default belongs
    // to a different parameter class with a wider value type.
    p.set_hide_unless_relevant(!deprecated_forced(c));
    // Used with 1 for the compressor type (3709), so the special group resets pick "Digital" from
    // kCompressorTypes. The number is an entry's value and not its place in the table; 0 would
    // match no entry there.
    if (auto* l = parameter_as<ListParameter>(&p)) l->set_second_default(Second);
}
// For a deprecated setting whose special resets need no value of their own, such as the AGC block
// size (2594). It changes the visibility alone and works for any kind of parameter.
void deprecated_setting(Ctx& c, Parameter& p) { p.set_hide_unless_relevant(!deprecated_forced(c)); }

// "Compatibility & behavior" shows while one of its settings differs from
// the usual; registration shows it.
void agc_compatibility_caption(Ctx& c, Parameter& p) {
    // Three independent reasons to show the caption: the row is just being registered, improved
    // release (2593) is available but off, or the block size (2594) is available and stands at
    // 16384, "Follow latency". The tests for being enabled keep the caption from showing up on
    // account of settings that are grey because the AGC is off.
    const bool force = c.pass == Pass::Register ||
                       off_and_enabled(c, 2593) || (c.enabled(2594) && list_value(c, 2594) == 16384);
    // The first argument says whether the caption may hide at all, which is not so while
    // deprecated settings are forced; the second keeps it in view regardless. Captions have no
    // value that could be compared with a default, so their relevance has to be worked out here
    // from the settings beneath them.
    p.set_relevance(!deprecated_forced(c), force);
}
// The old bass AGC's section shows while that AGC is on.
void old_bass_agc_section(Ctx& c, Parameter& p) {
    // Bound to 340 alone. During registration the switch's own row comes later in the table and
    // can't be asked yet, so that pass shows the section without looking. From then on the section
    // disappears with the old bass AGC switched off, unless deprecated settings are forced.
    p.set_relevance(!deprecated_forced(c), c.pass == Pass::Register || c.on(340));
}

// Post-AGC compressor display factors: the shown release and hold times
// are the effective ones, divided by the aggressiveness (at least 0.01).
float aggressiveness(const Ctx& c) { return std::max(float_value(c, 1885), 0.01f); }
// Common end of the rules that change how a number is shown. The factor touches the display; the
// stored value and what the engine reads stay as they are.
void display_factor(Parameter& p, float x) {
    // A rule attached to a switch or a list by mistake has no effect here, because the cast gives
    // null.
    if (auto* f = parameter_as<FloatParameter>(&p)) f->set_display_factor(x);
}
// Factors of the rules below, as objects: a float is no template argument
// for every compiler the project builds with.
constexpr float kUnitFactor = 1.0f;
// The limit's share of the stop threshold, as the nearest float to 2/3. It is the inverse of
// kThreeHalves, and the pair has to remain so: 2804 is held at or below 2805 * 2/3, and 2805 at or
// above 2804 * 3/2, which is the same condition seen from each side.
constexpr float kTwoThirds = 0.666666687f;
// With the limit (2804) at 100 %, the stop threshold (2805) can't go below 150 %. If this were
// changed without kTwoThirds, a value accepted when one slider moves could be refused when the
// other does.
constexpr float kThreeHalves = 1.5f;
// For the compressor's relative threshold (1262): a stored 1.0 is shown as 2.825. Changing it
// shifts what the user reads for existing settings without altering the sound.
constexpr float kThresholdDisplayFactor = 2.825f;
// For the compressor's attack (1265): a stored 400 ms is shown as 100 ms. The slider's range in
// the row is in stored units, so its upper end of 4000 reads as 1000 ms.
constexpr float kAttackDisplayFactor = 0.25f;

// The factor is passed as a reference to one of the constants above. Such an argument needs an
// object with a fixed address, so a literal or a local variable won't compile; a new factor has to
// be declared at namespace level first.
template <const float& Factor> void fixed_display(Ctx&, Parameter& p) { display_factor(p, Factor); }
// For the release (1264). With an aggressiveness of 2 the factor is 0.4 * 0.5 = 0.2, so a stored
// 500 ms is shown as 100 ms; at 1 it is shown as 200 ms. Running in every pass, the shown time
// follows the aggressiveness slider although the release itself hasn't been touched.
void release_display(Ctx& c, Parameter& p) { display_factor(p, 0.4f * (1.0f / aggressiveness(c))); }
// The release hold time (1533) scales with the aggressiveness in the same way but without the 0.4:
// at 2, a stored 100 ms is shown as 50 ms. The floor in aggressiveness keeps the division finite
// even if 1885 isn't registered or holds 0.
void hold_display(Ctx& c, Parameter& p) { display_factor(p, 1.0f / aggressiveness(c)); }
// A shape shows the gain computer's automatic factor while its automatic
// switch is on (enabled or not).
// The factor is the one the band wrote back into the record at its last block.
template <int32_t AutoSwitch, SharedValue<float> GainComputerSettings::*AutoFactor>
void shape_display(Ctx& c, Parameter& p) {
    // Set in each pass, so the shape keeps its full width; the automatic switch before it takes 50
    // in its own row.
    p.set_width(100);
    // c.value looks at the switch alone, where c.on would also ask whether it is enabled, so the
    // shown factor doesn't jump when the compressor is switched off. The engine writes the factor
    // while it processes, hence the atomic load; relaxed order will do, as one number is shown and
    // nothing else depends on it. With the automatic off, the shape is shown as stored.
    display_factor(p, c.value(AutoSwitch) ? (c.state.chain.post_agc_gain.*AutoFactor).load(std::memory_order_relaxed) : 1.0f);
}
// Type 2, "Analog", narrows the feedback setting (1531) to 60 to leave room beside it; with type
// 1, or when the list isn't registered and list_value gives -1, it takes the full 100. The choice
// is made anew in every pass, so it follows a change of type.
void feedback_width(Ctx& c, Parameter& p) { p.set_width(list_value(c, 3709) == 2 ? 60 : 100); }

// For row 14, the "Stereo enhancements" switch without a field. The switch that really gates the
// stereo blocks is 4100, which holds engine.StEnable under the same key; row 14 isn't saved, so
// the key belongs to 4100 in a file.
void reads_on(Ctx&, Parameter& p) {
    // Whatever row 14 was set to, the next Read pass has it on again, so code asking for 14 finds
    // the stereo section on and the decision stays with 4100.
    if (auto* b = parameter_as<BoolParameter>(&p)) b->set_value(1);
}

// ACR Stereo pairs: the limit stays within two thirds of the stop threshold,
// each ramp's start at or below its end. The entry that changed is the one
// corrected, against the other's value at that moment.
template <int32_t Other, bool AtLeast, const float& Factor = kUnitFactor>
void keep_ordered(Ctx& c, Parameter& p) {
    // Other, AtLeast and Factor are template arguments and therefore known inside the lambda
    // without a capture, which keeps it convertible to the plain function pointer correct_changed
    // takes. Passing them as ordinary parameters would need a different interface there.
    correct_changed(p, [](const Ctx& x, float v) {
        // Read at the moment of the correction. Each pair names its partner in both rows (2804
        // with 2805, 2813 with 2814, 2815 with 2816); a rule on one side alone would leave the
        // order open to being broken from the other.
        const float bound = float_value(x, Other) * Factor;
        // AtLeast marks the upper partner. With the highpass running from 300 to 800 Hz, dragging
        // its start (2813) to 1000 gives min(1000, 800) = 800, and dragging its stop (2814) to 200
        // gives max(200, 300) = 300. Equal values are allowed. With the stop threshold (2805) at
        // 1.5, a limit (2804) of 1.2 is brought back to about 1.0.
        return AtLeast ? std::max(v, bound) : std::min(v, bound);
    }, c);
}

// ---------------------------------------------------------------- choices and the grid of the AGC's bands

constexpr ListEntry kAgcBlockSizes[] = {
    {512, "512", "512", 0}, {1024, "1024", "1024", 0}, {2048, "2048", "2048", 0},
    {16384, "Follow latency", "Follow latency", 0}};
// The values start at 1, and rules test them directly: 1 in gate_level, 2 in feedback_width, and 1
// as the second default in deprecated_choice. The two texts of an entry differ, "Old" beside
// "Digital" and "New" beside "Analog", so neither may be replaced by the other. The row passes the
// count 2 separately.
constexpr ListEntry kCompressorTypes[] = {{1, "Old", "Digital", 0}, {2, "New", "Analog", 0}};

// Four columns: 0 and 2 hold blanks, 1 ("1+2") and 3 ("3") the band speeds.
int32_t grid_cell(int32_t column) { return column == 1 ? 1 : column == 3 ? 2 : 0; }
// Each of the four columns has a level plot of its own, so the column number serves directly as
// the choice among the four references after select(4, ...): 0 gives 10641, 1 gives 10035, 2 gives
// 10036 and 3 gives 10037. Their order in the table is thus the order on screen.
int32_t grid_plot(int32_t column) { return column; }
// Only column 0 has a second plot, the reference to 10635. The other columns answer -1, which
// names none of the alternatives; 0 would repeat the plot in each column, since select(1, ...) has
// that single alternative.
int32_t grid_second_plot(int32_t column) { return column == 0 ? 0 : -1; }

// The order of rows is the order of registration and layout. The second number of `loop` counts
// the table rows in its body, including `choose` and `select` and all their alternatives: the band
// grid's 20 is three groups of 4, one of 5, one of 2 and a spacer. Adding or removing a row in a
// loop means changing that number, or the loop takes in too much or too little. `layout_ref` may
// name an id whose own row comes later or in another list. Ids in a loop advance with the index
// unless `fixed_id` is given, so neighbouring id ranges must not overlap.
constexpr Row<S> kInputDynamicsRows[] = {
    // Relative non-FM loudness and the "Repair" overview.
    Rows::gain(3936, "LdValNor", "Common", "Relative loudness for non-FM",
               {"Relative non-FM loudness|%+.2f dB (%.2fx)", "Rel. non-FM loudness|%+.2f dB (%.2fx)",
                "Rel. non-FM|%+.2f dB (%.2fx)"},
               0.25f, 4.0f, 4.0f, 2, 1.0f, 1.0f, 1.0f, VT_FIELD(S, engine.LdValNor))
        .enabled_when(non_fm_loudness),
    Rows::section_header(10177, 0, {"Repair"}),
    Rows::caption(10978, "Dehummer noise and hum removal"),
    Rows::layout_ref(2868).attributes_by(shown_while_unlocked),
    Rows::layout_ref(10702).attributes_by(shown_while_unlocked),
    Rows::layout_ref(10703).attributes_by(shown_while_unlocked),
    Rows::spacer(0, 1, 1),
    Rows::caption(10979, "Declipper"),
    Rows::layout_ref(351).attributes_by(shown_while_unlocked),
    Rows::display(10985, ParameterKind::ModulePlot).size(50, 400).plot_bytes(0, 0, 1)
        .enabled_when(is_on<351>),
    Rows::display(10987, ParameterKind::ModulePlot).size(50, 400).plot_bytes(0, 0, 1)
        .enabled_when(is_on<351>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10980, "Dequantizer"),
    Rows::layout_ref(3030).attributes_by(shown_while_unlocked),
    Rows::layout_ref(3031).attributes_by(shown_while_unlocked),
    Rows::spacer(0, 1, 1),
    Rows::caption(10981, "Delossifier (MP3/MPEG2 repair)"),
    Rows::layout_ref(2782).attributes_by(shown_while_unlocked),
    Rows::layout_ref(3960).wide(50).attributes_by(shown_while_unlocked),
    Rows::layout_ref(3961).wide(50).attributes_by(shown_while_unlocked),
    Rows::display(10983, ParameterKind::Readout47).readout_index(0).size(50, 355)
        .enabled_when(is_on<3961>),
    Rows::display(10984, ParameterKind::Readout47).readout_index(1).size(50, 355)
        .enabled_when(is_on<3961>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10982, "Noise gate"),
    Rows::layout_ref(11).attributes_by(shown_while_unlocked),
    Rows::layout_ref(13).attributes_by(shown_while_unlocked),
    Rows::spacer(0, 1, 1),
    Rows::marker(10378, "---AUDIO START---"),
    Rows::marker(10710, "---REPAIR START---"),
    // Dehummer settings.
    Rows::section_header(10699, 1, {"Dehummer"}),
    Rows::caption(10700, "General"),
    Rows::boolean(2868, "PnEnable", "PNR", "Enabled", {"Dehummer|%s"}, 1, VT_FIELD(S, chain.pnr.PnEnable))
        .enabled_when(hear_ok<0>),
    Rows::boolean(2869, "PnDiff", "PNR", "Differenec", {"Difference|%s"}, 0, VT_FIELD(S, chain.pnr.PnDiff))
        .enabled_when(dehummer_difference),
    // Not saved, like every Hear switch but the multiband compressor's: what
    // the user listens to is no setting of the sound a file should carry.
    Rows::boolean(4043, "PnHear", "PNR", "Hear", {"Hear|%s"}, 0, VT_FIELD(S, chain.hear.flags[0])).not_saved()
        .enabled_when(buttons),
    Rows::boolean(2879, "PnAftDc", "PNR", "After declipper",
                  {"After Declipper (Declip first)|%s", "After Declipper|%s"}, 0, VT_FIELD(S, engine.PnAftDc))
        .enabled_when(dehummer_removal),
    Rows::gain(2870, "PnMiMul", "PNR", "Minimum Multiplier", {"Minimum Multiplier|%+.2f dB (%.0f%%)"}, 0.0f,
               2.0f, 10.0f, 0, 1.0f, 1.0f, 100.0f, VT_FIELD(S, chain.pnr.PnMiMul))
        .enabled_when(dehummer_removal),
    Rows::gain(2871, "PnAvMul", "PNR", "AVG Multiplier", {"AVG Multiplier|%+.2f dB (%.0f%%)"}, 0.0f, 2.0f,
               10.0f, 0, 1.0f, 1.0f, 100.0f, VT_FIELD(S, chain.pnr.PnAvMul))
        .enabled_when(dehummer_removal),
    Rows::real(2873, "PnSiMul", "PNR", "Sigma", {"Sigma (variance multiplier)|%+.2f", "Sigma|%+.2f"}, 0.0f,
               5.0f, 10.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.pnr.PnSiMul))
        .enabled_when(dehummer_removal),
    Rows::real(2874, "PnSiStp", "PNR", "Sigma Steepness", {"Sigma Steepness|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0,
               1.0f, 100.0f, VT_FIELD(S, chain.pnr.PnSiStp))
        .enabled_when(dehummer_removal),
    Rows::spacer(0, 1, 1),
    Rows::caption(10701, "ANALYSIS STEP"),
    Rows::real(2877, "PnAnMMP", "PNR", "Minimum Median Position", {"Minimum Median Position|%.0f%%"}, 0.0f,
               1.0f, 1.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.pnr.PnAnMMP))
        .enabled_when(is_on<2868>),
    Rows::real(2875, "PnAnILV", "PNR", "Ignore lowest values", {"Ignore lowest|%.0f%%"}, 0.0f, 0.5f, 1.0f, 0,
               1.0f, 100.0f, VT_FIELD(S, chain.pnr.PnAnILV))
        .enabled_when(is_on<2868>),
    Rows::real(2876, "PnAnIHV", "PNR", "Ignore highest values", {"Ignore highest|%.0f%%"}, 0.0f, 0.5f, 1.0f,
               0, 1.0f, 100.0f, VT_FIELD(S, chain.pnr.PnAnIHV))
        .enabled_when(is_on<2868>),
    Rows::boolean(10702, "PnCollect", "PNR", "Collect Data", {"Collect Data|%s"}, 1,
                  VT_FIELD(S, chain.pnr.PnCollect)).not_saved()
        .enabled_when(is_on<2868>),
    Rows::action(10703, {"RESET ANALYSIS DATA|", "RESET ANALYSIS|", "RESET|"})
        .enabled_when(dehummer_data_loaded),
    Rows::boolean(2878, "PnExtern", "PNR", "External PNR data available",
                  {"External Dehummer data available|%s"}, 0, NoField{}, 0)
        .not_resettable().rule_in(kRead, reads_off),
    // Declipper settings: switch, input, restoration and detection.
    Rows::section_header(10194, 1, {"Declipper"}),
    Rows::caption(10149, "General")
        .enabled_when(is_enabled<351>),
    Rows::boolean(351, "DcEnable", "Declipper", "Enabled", {"Declipper|%s"}, 1,
                  VT_FIELD(S, chain.declipper.DcEnable))
        .enabled_when(hear_ok<1>),
    Rows::boolean(4044, "DcHear", "Declipper", "Hear", {"Hear|%s"}, 0, VT_FIELD(S, chain.hear.flags[1]))
        .not_saved()
        .enabled_when(buttons),
    Rows::display(10262, ParameterKind::Plot)
        .enabled_when(is_on<351>),
    Rows::section_header(10197, 2, {"Input"}),
    Rows::caption(10151, "Input Type")
        .enabled_when(is_enabled<351>),
    Rows::boolean(356, "DcAnalog", "Declipper", "Analog input", {"Input is analog or resampled|%s"}, 0,
                  VT_FIELD(S, chain.declipper.DcAnalog))
        .enabled_when(is_on<351>),
    Rows::caption(10152, "Input MP3")
        .enabled_when(is_enabled<351>),
    Rows::boolean(1546, "DcMp3", "Declipper", "MP3 input", {"Input can be compressed (MP3 etc.)|%s"}, 0,
                  VT_FIELD(S, chain.declipper.DcMp3))
        .enabled_when(is_on<351>),
    Rows::integer(353, "DcMp3Smp", "Declipper", "MP3 number of samples", {"MP3 dirty area|%d samples"}, 0,
                  100, 100, VT_FIELD(S, chain.declipper.DcMp3Smp)).wide(50)
        .enabled_when(is_on<1546>),
    Rows::gain(352, "DcMp3Mar", "Declipper", "MP3 margin",
               {"MP3 ignore samples near clipping if above|%+.2f dB (%.0f%%)"}, 0.0f, 1.0f, 1.0f, 0, 1.0f,
               1.0f, 100.0f, VT_FIELD(S, chain.declipper.DcMp3Mar)).wide(50)
        .enabled_when(mp3_margin),
    Rows::caption(10150, "Input Tilt")
        .enabled_when(is_enabled<351>),
    Rows::boolean(367, "DcTiltOn", "Declipper", "Tilt level detection enabled", {"Tilt detection|%s"}, 1,
                  VT_FIELD(S, chain.declipper.DcTiltOn))
        .enabled_when(is_on<351>),
    Rows::boolean(363, "DcChkTil", "Declipper", "Only declip if tilt can be determined",
                  {"Stop declipping if tilt not detectable|%s", "No declipping if no tilt|%s"}, 0,
                  VT_FIELD(S, chain.declipper.DcChkTil))
        .enabled_when(is_on<367>),
    Rows::real(366, "DcTilDef", "Declipper", "Tilt default level", {"Default tilt|%.1f deg"}, -0.5f, 0.5f,
               2.0f, 1, 1.0f, 180.0f, VT_FIELD(S, chain.declipper.DcTilDef))
        .enabled_when(is_on<367>),
    Rows::real(368, "DcTilMin", "Declipper", "Tilt minimum level", {"Lowest tilt|%.1f deg"}, -0.5f, 0.5f,
               2.0f, 1, 1.0f, 180.0f, VT_FIELD(S, chain.declipper.DcTilMin))
        .enabled_when(is_on<367>),
    Rows::real(369, "DcTilMax", "Declipper", "Tilt maximum level", {"Highest tilt|%.1f deg"}, -0.5f, 0.5f,
               2.0f, 1, 1.0f, 180.0f, VT_FIELD(S, chain.declipper.DcTilMax))
        .enabled_when(is_on<367>),
    Rows::real(375, "DcTilMov", "Declipper", "Tilt maximum adjustment per measurement",
               {"Max tilt adjustment per measurement|%.1f deg"}, 0.0f, 1.0f, 1.0f, 1, 1.0f, 180.0f,
               VT_FIELD(S, chain.declipper.DcTilMov))
        .enabled_when(is_on<367>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10407, "Input and detilted")
        .enabled_when(is_enabled<367>),
    Rows::layout_ref(10395).size(100, 275),
    Rows::layout_ref(10396).size(100, 275),
    Rows::section_header(10199, 2, {"Restoration"}),
    Rows::caption(10155, "CPU usage")
        .enabled_when(is_enabled<351>),
    Rows::real(354, "DcQual", "Declipper", "Quality",
               {"Quality / Precision (increases CPU load)|%3.1f", "Quality|%3.1f"}, 1.0f, 40.0f, 100.0f, 1,
               1.0f, 0.100000001f, VT_FIELD(S, chain.declipper.DcQual))
        .enabled_when(is_on<351>),
    Rows::real(355, "DcStepRd", "Declipper", "Reduction precision",
               {"Step size reduction (higher = better hiss restoration; increases CPU load)|%3.f%%",
                "Hiss IMD restoration quality (very high CPU load near 100%%)|%3.f%%",
                "Hiss IMD restoration quality (greatly increases CPU load)|%3.f%%"},
               0.0f, 0.980000019f, 1.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.declipper.DcStepRd))
        .enabled_when(is_on<351>),
    Rows::real(358, "DcMaxDis", "Declipper", "Maximum expected distortion level",
               {"Max. input distortion (increases CPU load)|%5.2f%%", "Max distortion|%5.2f%%"},
               0.00999999978f, 0.25f, 1.0f, 2, 1.0f, 100.0f, VT_FIELD(S, chain.declipper.DcMaxDis))
        .enabled_when(is_on<351>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10153, "Peak restoration")
        .enabled_when(is_enabled<351>),
    Rows::boolean(365, "DcForHi", "Declipper", "Do not allow restored peaks to be lower than clipped signal",
                  {"Force restored samples to be higher than original|%s", "Force higher|%s"}, 0,
                  VT_FIELD(S, chain.declipper.DcForHi))
        .enabled_when(is_on<351>),
    Rows::gain(357, "DcMaxPk", "Declipper", "Maximum restored peak",
               {"Maximum restored peak level|%.1f dB (%3.f%%)", "Max peak|%.1f dB (%3.f%%)"}, 1.0f, 10.0f,
               25.0f, 0, 1.0f, 1.0f, 100.0f, VT_FIELD(S, chain.declipper.DcMaxPk))
        .enabled_when(is_on<351>),
    Rows::caption(10154, "Output")
        .enabled_when(is_enabled<351>),
    Rows::display(10405, ParameterKind::ModulePlot).size(100, 300).plot_bytes(0, 0, 1)
        .enabled_when(is_on<351>),
    Rows::section_header(10200, 2, {"Detection"}),
    Rows::spacer(0, 1, 2),
    Rows::caption(10156, "Clipping detection", 1, 2, -1, -1)
        .enabled_when(is_enabled<351>),
    Rows::real(386, "DcIncStr", "Declipper",
               "Do not reconstruct if reconstructed signal resembles original - threshold",
               {"Stop declipping if peaks did not increase above|%3.f%%", "Peaks must increase above|%3.f%%"},
               0.0f, 3.0f, 32.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.declipper.DcIncStr))
        .enabled_when(is_on<351>),
    Rows::real(387, "DcIncTxt", "Declipper",
               "Do not reconstruct if reconstructed signal resembles original - texture threshold",
               {"Stop declipping if texture did not increase above|%3.f%%",
                "Texture must increase above|%3.f%%"},
               0.0f, 2.0f, 32.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.declipper.DcIncTxt))
        .enabled_when(is_on<351>),
    Rows::spacer(1, 0, 0),
    Rows::real(359, "DcMarDef", "Declipper", "Definitely clipped if below (relative)",
               {"Sample definitely clipped if above|%3.f%%", "Definitely clipped|%3.f%%"}, 0.0f, 1.0f, 1.0f,
               0, 1.0f, 100.0f, VT_FIELD(S, chain.declipper.DcMarDef)).wide(120)
        .enabled_when(is_on<351>),
    Rows::spacer(1, 0, 0),
    Rows::real(360, "DcMarLik", "Declipper", "Probably clipped if below (relative)",
               {"Sample probably clipped if above|%3.f%%", "Probably clipped above|%3.f%%"}, 0.0f, 1.0f, 1.0f,
               0, 1.0f, 100.0f, VT_FIELD(S, chain.declipper.DcMarLik)).wide(120)
        .enabled_when(is_on<351>),
    Rows::boolean(376, "DcDynLik", "Declipper", "Dynamically increase probably clipped level",
                  {"Dynamically increase probably clipped level|%s"}, 0,
                  VT_FIELD(S, chain.declipper.DcDynLik)).wide(80)
        .enabled_when(is_on<351>),
    Rows::spacer(1, 0, 0),
    Rows::real(361, "DcMarMay", "Declipper", "Maybe clipped if below (relative)",
               {"Sample possibly clipped if above|%3.f%%", "Possibly clipped above|%3.f%%"}, 0.0f, 1.0f, 1.0f,
               0, 1.0f, 100.0f, VT_FIELD(S, chain.declipper.DcMarMay)).wide(120)
        .enabled_when(is_on<351>),
    Rows::boolean(377, "DcDynMay", "Declipper", "Dynamically increase maybe clipped level",
                  {"Dynamically increase possibly clipped level|%s"}, 0,
                  VT_FIELD(S, chain.declipper.DcDynMay)).wide(80)
        .enabled_when(is_on<351>),
    Rows::spacer(1, 0, 0),
    Rows::real(362, "DcNotBel", "Declipper", "Not clipped if below (absolute)",
               {"Sample not clipped if below|%.0f", "Never clipped below|%.0f"}, 0.0f, 32768.0f, 32768.0f, 0,
               1.0f, 1.0f, VT_FIELD(S, chain.declipper.DcNotBel))
        .enabled_when(is_on<351>),
    Rows::real(364, "DcStrMar", "Declipper", "Clipping straight line margin",
               {"Maximum deviation from straight line|%3.f%%", "Straight line|%3.f%%"}, 0.0f, 1.0f, 1.0f, 0,
               1.0f, 100.0f, VT_FIELD(S, chain.declipper.DcStrMar))
        .enabled_when(is_on<351>),
    Rows::spacer(1, 0, 0),
    Rows::boolean(381, "DcShoMOn", "Declipper", "Clipped if below short term margin Enabled",
                  {"Sample not clipped if surrounding higher peaks|%s", "No higher peaks|%s"}, 0,
                  VT_FIELD(S, chain.declipper.DcShoMOn))
        .enabled_when(is_on<351>),
    Rows::real(380, "DcShoMar", "Declipper", "Clipped if below short term margin",
               {"Maximum surrounding higher peaks size|%3.f%%", "Higher peaks margin|%3.f%%"}, 0.0f, 1.0f,
               1.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.declipper.DcShoMar))
        .enabled_when(is_on<351>),
    Rows::spacer(1, 0, 0),
    Rows::real(373, "DcLMIgnL", "Declipper", "Amount of peak samples to remove - long term",
               {"Peak level measurement: Long term: Ignore loudest|%4.2f%%", "Ignore loudest (long)|%4.2f%%"},
               0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.declipper.DcLMIgnL))
        .enabled_when(is_on<351>),
    Rows::real(374, "DcLMIgnS", "Declipper", "Amount of peak samples to remove - short term",
               {"Peak level measurement: Short term: Ignore loudest|%4.2f%%",
                "Ignore loudest (short)|%4.2f%%"},
               0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.declipper.DcLMIgnS))
        .enabled_when(is_on<351>),
    Rows::spacer(1, 0, 0),
    Rows::list(371, "DcIfType", "Declipper", "Declip if (type)", {"Declip if|%s"}, kDeclipIf, 4, 0, 10,
               VT_FIELD(S, chain.declipper.DcIfType))
        .enabled_when(is_on<351>),
    Rows::gain(372, "DcIfMar", "Declipper", "Declip if type 4 long term margin",
               {"Long term vs short term margin|%+.2f dB (%.0f%%)"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 1.0f, 100.0f,
               VT_FIELD(S, chain.declipper.DcIfMar))
        .enabled_when(declip_if_both),
    Rows::spacer(1, 0, 0),
    Rows::boolean(370, "DcChkSym", "Declipper", "Only declip if clipping histogram spike is symmetrical",
                  {"Only detect clipping if noise above and below line is symmetrical|%s",
                   "Only detect symmetrical histogram clipping|%s"},
                  0, VT_FIELD(S, chain.declipper.DcChkSym))
        .enabled_when(is_on<351>),
    // Declipper settings: veil and displays.
    Rows::section_header(10201, 2, {"Veil"}),
    Rows::caption(10157, "Veil")
        .enabled_when(is_on<351>),
    Rows::real(382, "DcVeiNDw", "Declipper", "Veil normal down speed (dB/ms)",
               {"Veil base elasticity|%.2f (dB/ms)"}, 0.0f, 20.0f, 64.0f, 2, 1.0f, 1.0f,
               VT_FIELD(S, chain.declipper.DcVeiNDw))
        .enabled_when(is_on<351>),
    Rows::real(383, "DcVeiSDw", "Declipper", "Veil after spike down speed (dB/ms)",
               {"Veil spike elasticity|%.2f (dB/ms)"}, 0.0f, 20.0f, 64.0f, 2, 1.0f, 1.0f,
               VT_FIELD(S, chain.declipper.DcVeiSDw))
        .enabled_when(is_on<351>),
    Rows::real(384, "DcVeiS2N", "Declipper", "Veil speed drop time reduction time after spike (ms)",
               {"Veil spike to normal time|%.2f ms"}, 0.0f, 10.0f, 64.0f, 2, 1.0f, 1.0f,
               VT_FIELD(S, chain.declipper.DcVeiS2N))
        .enabled_when(is_on<351>),
    Rows::gain(385, "DcVeiMar", "Declipper", "Veil margin",
               {"Clipped if distance to veil is below|%+.2f dB (%.0f%%)"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 1.0f,
               100.0f, VT_FIELD(S, chain.declipper.DcVeiMar))
        .enabled_when(is_on<351>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10163, "Display (Left)")
        .enabled_when(is_on<351>),
    Rows::display(10404, ParameterKind::ModulePlot).size(100, 450).plot_bytes(1, 0, 0)
        .enabled_when(is_on<351>),
    Rows::section_header(10202, 2, {"Display (L, hor)"}),
    Rows::spacer(0, 1, 9),
    Rows::caption(10159, "Display (Left)", 1, 9, -1, -1)
        .enabled_when(is_on<351>),
    Rows::display(10392, ParameterKind::ModulePlot).size(300, 1200).plot_bytes(0, 0, 1)
        .enabled_when(is_on<351>),
    Rows::display(10393, ParameterKind::ModulePlot).size(300, 1200).plot_bytes(1, 0, 1)
        .enabled_when(is_on<351>),
    Rows::display(10394, ParameterKind::ModulePlot).size(300, 1200).plot_bytes(0, 0, 1)
        .enabled_when(is_on<351>),
    Rows::section_header(10204, 3, {"Display (R, hor)"}),
    Rows::spacer(0, 1, 9),
    Rows::caption(10161, "Display (Right)", 1, 9, -1, -1)
        .enabled_when(is_on<351>),
    Rows::display(10398, ParameterKind::ModulePlot).size(300, 1200).plot_bytes(0, 0, 1)
        .enabled_when(is_on<351>),
    Rows::display(10399, ParameterKind::ModulePlot).size(300, 1200).plot_bytes(1, 0, 1)
        .enabled_when(is_on<351>),
    Rows::display(10400, ParameterKind::ModulePlot).size(300, 1200).plot_bytes(0, 0, 1)
        .enabled_when(is_on<351>),
    Rows::section_header(10203, 3, {"Display (L+R)"}),
    Rows::spacer(0, 1, 9),
    Rows::caption(10160, "Display (Left)", 1, 9, -1, -1)
        .enabled_when(is_on<351>),
    Rows::display(10395, ParameterKind::ModulePlot).size(900, 648).plot_bytes(0, 0, 0)
        .enabled_when(is_on<351>),
    Rows::display(10396, ParameterKind::ModulePlot).size(900, 648).plot_bytes(1, 0, 0)
        .enabled_when(is_on<351>),
    Rows::display(10397, ParameterKind::ModulePlot).size(900, 1200).plot_bytes(0, 0, 1)
        .enabled_when(is_on<351>),
    Rows::spacer(0, 1, 9),
    Rows::caption(10162, "Display (Right)", 1, 9, -1, -1)
        .enabled_when(is_on<351>),
    Rows::display(10401, ParameterKind::ModulePlot).size(900, 648).plot_bytes(0, 0, 0)
        .enabled_when(is_on<351>),
    Rows::display(10402, ParameterKind::ModulePlot).size(900, 648).plot_bytes(1, 0, 0)
        .enabled_when(is_on<351>),
    Rows::display(10403, ParameterKind::ModulePlot).size(900, 1200).plot_bytes(0, 0, 1)
        .enabled_when(is_on<351>),
    Rows::section_header(10714, 1, {"Levels2"}).hidden(),
    // Dequantizer and delossifier settings.
    Rows::section_header(10764, 1, {"Dequantizer"}),
    Rows::caption(10765, "General")
        .enabled_when(is_enabled<3030>),
    Rows::boolean(3030, "DqEnable", "Dequantizer", "Enabled", {"Dequantizer|%s"}, 1,
                  VT_FIELD(S, chain.dequantizer.DqEnable))
        .enabled_when(hear_ok<2>),
    Rows::boolean(4045, "DqHear", "Dequantizer", "Hear", {"Hear|%s"}, 0, VT_FIELD(S, chain.hear.flags[2]))
        .not_saved()
        .enabled_when(buttons),
    Rows::real(3031, "DqBits", "Dequantizer", "Input bits", {"Input|%5.2f bit"}, 1.0f, 20.0f, 100.0f, 2, 1.0f,
               1.0f, VT_FIELD(S, chain.dequantizer.DqBits))
        .enabled_when(is_on<3030>),
    Rows::caption(10766, "Reduction strength")
        .enabled_when(is_enabled<351>),
    Rows::real(3034, "DqMxRed", "Dequantizer", "Maximum reduction", {"Maximum reduction|x%5.2f"}, 0.0f, 20.0f,
               100.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.dequantizer.DqMxRed))
        .enabled_when(is_on<3030>),
    Rows::real(3035, "DqRdStar", "Dequantizer", "Reduction start", {"Reduction start|x%5.2f"}, 0.0f, 20.0f,
               100.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.dequantizer.DqRdStar))
        .enabled_when(is_on<3030>),
    Rows::real(3033, "DqStepRd", "Dequantizer", "Reduction precision",
               {"Step size reduction (higher = better hiss restoration; increases CPU load)|%3.f%%",
                "Hiss IMD restoration quality (very high CPU load near 100%%)|%3.f%%",
                "Hiss IMD restoration quality (greatly increases CPU load)|%3.f%%"},
               0.0f, 0.99000001f, 1.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.dequantizer.DqStepRd))
        .enabled_when(is_on<3030>),
    Rows::real(3032, "DqQual", "Dequantizer", "Quality",
               {"Quality / Precision (increases CPU load)|%3.0f%%", "Quality|%3.0f%%"}, 0.0f, 1.0f, 1.0f, -1,
               1.0f, 100.0f, VT_FIELD(S, chain.dequantizer.DqQual))
        .enabled_when(is_on<3030>),
    Rows::list(3802, "DqSizes", "Dequantizer", "Block sizes", {"Block sizes|%s", "Sizes|%s"},
               kDequantizerSizes, 3, 0, 20, VT_FIELD(S, chain.dequantizer.DqSizes))
        .enabled_when(is_on<3030>),
    Rows::section_header(10642, 1, {"Delossifier"}),
    Rows::caption(10643, "Main"),
    Rows::boolean(2782, "DLPrEnab", "Delossifier", "Enabled", {"Delossifier|%s"}, 1,
                  VT_FIELD(S, chain.delossifier.DLPrEnab))
        .enabled_when(hear_ok<3>),
    Rows::caption(10896, "Pre-ringing killer (big latency!)"),
    Rows::boolean(3960, "DLPrEnab", "Delossifier", "Pre-ringing killer enabled", {"Pre-ringing killer|%s"}, 1,
                  VT_FIELD(S, chain.delossifier.DLPrEnabPreRing))
        .enabled_when(pre_ringing_killer),
    Rows::boolean(2783, "DLPrDiff", "Delossifier", "Difference", {"Difference|%s"}, 0,
                  VT_FIELD(S, chain.delossifier.DLPrDiff)).wide(50)
        .enabled_when(on_and_buttons<3960>),
    Rows::boolean(4046, "DLPrHear", "Delossifier", "Hear", {"Hear|%s"}, 0, VT_FIELD(S, chain.hear.flags[3]))
        .wide(50).not_saved()
        .enabled_when(buttons),
    Rows::real(2784, "DLPrEff", "Delossifier", "Maximum relative volume reduction",
               {"Maximum relative volume reduction|%.0f%%", "Max rel volume reduction|%.0f%%",
                "Max. rel. vol. reduction|%.0f%%"},
               1.0f, 3.0f, 10.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.delossifier.DLPrEff))
        .enabled_when(is_on<3960>),
    Rows::boolean(2785, "DLPrTEST", "Delossifier", "Left channel only (testing)",
                  {"Left channel only (testing)|%s"}, 0, VT_FIELD(S, chain.delossifier.DLPrTEST))
        .enabled_when(is_on<3960>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10897, "Spectral hole filler"),
    Rows::boolean(3961, "DLPrHole", "Delossifier", "Spectral hole filler - Enabled",
                  {"Spectral Hole Filler|%s"}, 1, VT_FIELD(S, chain.delossifier.DLPrHole))
        .enabled_when(hole_filler),
    Rows::boolean(3962, "DLPrHoDf", "Delossifier", "Spectral hole filler - Difference", {"Difference|%s"}, 0,
                  VT_FIELD(S, chain.delossifier.DLPrHoDf)).wide(50)
        .enabled_when(on_and_buttons<3961>),
    Rows::boolean(4047, "DLPrHoHe", "Delossifier", "Spectral hole filler - Hear", {"Hear|%s"}, 0,
                  VT_FIELD(S, chain.hear.flags[4])).wide(50).not_saved()
        .enabled_when(buttons),
    Rows::real(3971, "DLPrHoVo", "Delossifier", "Spectral hole filler - strength", {"Strength|%.0f%%"}, 1.0f,
               2.0f, 10.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.delossifier.DLPrHoVo))
        .enabled_when(is_on<3961>),
    Rows::real(3972, "DLPrHoTh", "Delossifier", "Spectral hole filler - threshold", {"Threshold|%.0f%%"},
               1.0f, 10.0f, 100.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.delossifier.DLPrHoTh))
        .enabled_when(is_on<3961>),
    Rows::boolean(4000, "DLPrDMP3", "Delossifier", "Spectral hole filler - Detect MPEG", {"Detect MPEG|%s"},
                  0, VT_FIELD(S, chain.delossifier.DLPrDMP3)).wide(50)
        .enabled_when(is_on<3961>),
    Rows::display(11027, ParameterKind::Plot).wide(50)
        .enabled_when(is_on<4000>),
    Rows::real(3980, "DLHF", "Delossifier", "Spectral hole filler - Minimum frequency",
               {"No reconstruction below|%.0f Hz"}, 200.0f, 2000.0f, 48000.0f, 1, 1.0f, 1.0f,
               VT_FIELD(S, chain.delossifier.DLHF))
        .enabled_when(is_on<3961>),
    Rows::boolean(3974, "DLPrHoTN", "Delossifier", "Spectral hole filler - Reconstruct top part if likely",
                  {"Do not reconstruct top part|%s"}, 0, VT_FIELD(S, chain.delossifier.DLPrHoTN)).wide(50)
        .enabled_when(is_on<3961>),
    Rows::boolean(3975, "DLPrHoTS", "Delossifier",
                  "Spectral hole filler - Reconstruct top part if likely - Slow rise", {"Slow rise|%s"}, 0,
                  VT_FIELD(S, chain.delossifier.DLPrHoTS)).wide(100)
        .enabled_when(is_on<3974>),
    Rows::boolean(3976, "DLPrHoTF", "Delossifier",
                  "Spectral hole filler - Reconstruct top part if likely - Slow rise - Avoid highs flutter",
                  {"Avoid highs flutter|%s"}, 0, VT_FIELD(S, chain.delossifier.DLPrHoTF)).wide(50)
        .enabled_when(avoid_highs_flutter),
    Rows::boolean(3977, "DLPrHoTS", "Delossifier",
                  "Spectral hole filler - Reconstruct top part if likely - Slow rise - Avoid highs flutter - Stronger",
                  {"Stronger flutter protection|%s"}, 0, VT_FIELD(S, chain.delossifier.DLPrHoTSStrong))
        .wide(50)
        .enabled_when(is_on<3975>),
    Rows::boolean(3973, "DLPrHoTp", "Delossifier", "Spectral hole filler - Reconstruct top part",
                  {"Reconstruct top part|%s"}, 0, VT_FIELD(S, chain.delossifier.DLPrHoTp))
        .enabled_when(reconstruct_top_part),
    Rows::spacer(0, 1, 1),
    Rows::caption(10911, "Input spectrum"),
    Rows::display(10909, ParameterKind::Readout47).readout_index(0).tall(355)
        .enabled_when(is_on<3961>),
    Rows::boolean(3970, "DLPrHist", "Delossifier", "Spectral hole filler - Show histograms",
                  {"Show histograms|%s"}, 0, VT_FIELD(S, chain.delossifier.DLPrHist))
        .enabled_when(is_on<3961>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10912, "Output spectrum"),
    Rows::display(10910, ParameterKind::Readout47).readout_index(1).tall(355)
        .enabled_when(is_on<3961>),
    // Noise removal settings and the end of the repair range.
    Rows::section_header(10206, 1, {"Noise removal"}),
    Rows::caption(10082, "Noise gate"),
    Rows::boolean(11, "NoisEnab", "Noise Gate", "Enabled", {"Noise gate|%s"}, 1,
                  VT_FIELD(S, chain.noise_gate.NoisEnab))
        .enabled_when(hear_ok<6>),
    Rows::boolean(12, "NoisDiff", "Noise Gate", "Difference", {"Difference|%s"}, 0,
                  VT_FIELD(S, chain.noise_gate.NoisDiff))
        .enabled_when(on_and_buttons<11>),
    Rows::boolean(4048, "NoisHear", "Noise Gate", "Hear", {"Hear|%s"}, 0, VT_FIELD(S, chain.hear.flags[6]))
        .not_saved()
        .enabled_when(buttons),
    Rows::caption(10083, "Total noise level")
        .enabled_when(is_on<11>),
    Rows::gain(13, "NoisLevl", "Noise Gate", "Noise level", {"Total noise level|%+.2f dB (%.2f%%)"}, 0.0f,
               10.0f, 100.0f, 2, 4.0f, 100.0f, 1.0f, VT_FIELD(S, chain.noise_gate.NoisLevl))
        .enabled_when(is_on<11>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10084, "Noise gate level per band")
        .enabled_when(is_on<11>),
    // Gate bands 1 to 7: the band's level, its gate level derived in every pass, and its plot.
    Rows::loop(7, 2),
      Rows::gain(218, "NoisLvl%d", "Noise Gate", "Relative noise gate level - Band %d",
                 {"Band {%d} noise level|%%+.2f dB (%%.2f%%%%)"}, 0.0f, 10.0f, 100.0f, 2, 4.0f, 100.0f, 1.0f,
                 VT_FIELD(S, chain.noise_gate.NoisLvl[size_t(i) + 1])).numbered_from(1).wide(50)
          .enabled_when(is_on<11>).attributes_by(noise_gate_band_level),
      Rows::display(10333, ParameterKind::Plot).wide(50)
          .enabled_when(is_on<11>).attributes_by(noise_gate_band_caption),
    Rows::spacer(0, 1, 1),
    Rows::caption(10085, "FM Hiss (removes FM hiss from INPUT signal!)")
        .enabled_when(is_on<313>),
    Rows::boolean(313, "FmHiEnab", "FM Hiss", "Enabled", {"FM Stereo hiss removal|%s", "FM Hiss|%s"}, 1,
                  VT_FIELD(S, chain.fm_hiss.FmHiEnab)),
    Rows::boolean(314, "FmHiDiff", "FM Hiss", "Difference", {"Difference|%s"}, 0,
                  VT_FIELD(S, chain.fm_hiss.FmHiDiff))
        .enabled_when(is_on<313>),
    Rows::display(10322, ParameterKind::Readout31)
        .enabled_when(is_on<313>),
    Rows::caption(10086, "Settings")
        .enabled_when(is_on<313>),
    Rows::real(315, "FmHiMed", "FM Hiss", "FM median pos",
               {"FM median pos: Ordered histogram position that determines noise level|%.0f%%",
                "Median pos|%.0f%%"},
               0.0f, 100.0f, 1000.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.fm_hiss.FmHiMed))
        .enabled_when(is_on<313>),
    Rows::real(316, "FmHiMMul", "FM Hiss", "FM measure max multiplier",
               {"Multiply median at most with|%.2fx", "Median multiplier|%.2fx"}, 0.0f, 5.0f, 10.0f, 2, 1.0f,
               1.0f, VT_FIELD(S, chain.fm_hiss.FmHiMMul))
        .enabled_when(is_on<313>),
    Rows::real(317, "FmHiRed", "FM Hiss", "FM reduce",
               {"Reduction strength of estimated FM hiss level|%.0f%%", "Reduction strength|%.0f%%"}, 0.0f,
               300.0f, 1000.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.fm_hiss.FmHiRed))
        .enabled_when(is_on<313>),
    Rows::real(318, "FmHiHist", "FM Hiss", "FM delay",
               {"History size (Response speed)|%.1f sec", "History|%.1f sec"}, 0.0f, 10.0f, 60.0f, 1, 1.0f,
               1.0f, VT_FIELD(S, chain.fm_hiss.FmHiHist))
        .enabled_when(is_on<313>),
    Rows::real(319, "FmHiHiMe", "FM Hiss", "FM delay median",
               {"Rough/smooth: Median position in ordered history histogram|%.0f%%", "History median|%.0f%%"},
               0.0f, 100.0f, 100.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.fm_hiss.FmHiHiMe))
        .enabled_when(is_on<313>),
    Rows::marker(10711, "---REPAIR END---"),
    Rows::marker(10712, "---PROCESSING START---"),
    // Processing overview: BS412 target, levels and shortcuts.
    Rows::section_header(10707, 0, {"Processing"}),
    Rows::real(424, "B412Amp", "BS412", "Input amplification", {"Input amplification|%.2f", "Input amp|%.2f"},
               0.0f, 2.0f, 10.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.bs412.B412Amp))
        .enabled_when(is_on<422>),
    Rows::real(426, "B412Dyn", "BS412", "Allowed dynamics (dB)", {"Dynamics|%+.2f dB"}, -5.0f, 5.0f, 20.0f, 2,
               1.0f, 1.0f, VT_FIELD(S, chain.bs412.B412Dyn))
        .enabled_when(is_on<422>),
    Rows::real(450, "412Up", "Singleband Compressor", "BS412 Attack speed",
               {"BS412 Compressor upspeed|%7.5f dB/sec/6 dB"}, 0.0f, 1.0f, 1.0f, -1, 20.0f, 381735.0f,
               VT_FIELD(S, chain.singleband.B412Up))
        .enabled_when(is_on<422>),
    Rows::real(451, "412Down", "Singleband Compressor", "BS412 Decay speed",
               {"BS412 Compressor downspeed|%7.5f dB/sec/6 dB"}, 0.0f, 1.0f, 1.0f, 1, 10.0f, 37279.5625f,
               VT_FIELD(S, chain.singleband.B412Down))
        .enabled_when(is_on<422>),
    Rows::real(452, "412RPA", "Singleband Compressor", "BS412 Remove remaining peaks above",
               {"BS412 Remove remaining peaks above|%3.f%%", "Remove above|%3.f%%"}, 1.0f, 5.0f, 10.0f, 0,
               1.0f, 100.0f, VT_FIELD(S, chain.singleband.B412RPA))
        .enabled_when(is_on<422>),
    Rows::real(430, "B412Dow", "BS412", "Volume dropping shape (power)", {"Volume drop speed|^%.2f"}, 1.0f,
               5.0f, 10.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.bs412.B412Dow))
        .enabled_when(is_on<422>),
    Rows::real(427, "B412DeE", "BS412", "De-esser threshold (dB)", {"De-esser threshold|%+.2f dB"}, -5.0f,
               5.0f, 20.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.bs412.B412DeE))
        .enabled_when(is_on<422>),
    Rows::real(428, "B412DeB", "BS412", "De-basser threshold (dB)", {"De-basser threshold|%+.2f dB"}, -5.0f,
               5.0f, 20.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.bs412.B412DeB))
        .enabled_when(is_on<422>),
    Rows::real(429, "B412DeBP", "BS412", "De-basser pumping vs. bass reduction",
               {"De-basser pumping vs. bass reduction|%.2f", "Bass/Pump|%.2f"}, 0.0f, 1.0f, 1.0f, 2, 1.0f,
               1.0f, VT_FIELD(S, chain.bs412.B412DeBP))
        .enabled_when(is_on<422>),
    Rows::boolean(3951, "B412CoBs", "BS412", "De-basser compatibility mode (no ITU.1770)",
                  {"De-basser non-ITU.1770 compatibility mode (bad)|%s",
                   "De-basser compatibility mode (bad)|%s", "De-basser comp.|%s"},
                  0, VT_FIELD(S, chain.bs412.B412CoBs))
        .enabled_when(is_on<422>).attributes_by(deprecated_switch<1>),
    Rows::gain(6, "MainPreA", "Common", "Pre amplifier", {"Pre amplifier|%+.2f dB (%.1f%%)"}, 0.0f, 40.0f,
               100.0f, 1, 1.0f, 1.0f, 100.0f, VT_FIELD(S, engine.MainPreA)),
    Rows::gain(7, "MainPosA", "Common", "Post amplifier", {"Post amplifier|%+.2f dB (%.1f%%)"}, 0.0f, 10.0f,
               100.0f, 1, 1.0f, 1.0f, 100.0f, VT_FIELD(S, engine.MainPosA)),
    Rows::boolean(540, "MainPosL", "Common", "Post amplifier - Limit at 0 dB",
                  {"Don't allow above 0 dB|%s", "Not above 0 dB|%s", "Max 0 dB|%s"}, 0,
                  post_amplifier_limit_field)
        .attributes_by(post_amplifier_limit),
    Rows::spacer(0, 1, 2),
    Rows::caption(10081, "Levels", 1, 2, -1, -1),
    Rows::layout_ref(6).wide(200).attributes_by(levels_reference),
    Rows::layout_ref(7).wide(200).attributes_by(levels_reference),
    Rows::layout_ref(540).wide(200).attributes_by(levels_reference),
    Rows::spacer(0, 1, 1),
    Rows::caption(10988, "Zadozer Edovovuz"),
    Rows::layout_ref(2176).wide(100).attributes_by(shown_while_unlocked),
    Rows::caption(10989, "Phase Rotator"),
    Rows::layout_ref(257).attributes_by(shown_while_unlocked),
    Rows::caption(10990, "AGC"),
    Rows::layout_ref(25).attributes_by(shown_while_unlocked),
    Rows::layout_ref(27).attributes_by(shown_while_unlocked),
    Rows::layout_ref(10634).attributes_by(shown_while_unlocked),
    Rows::layout_ref(2748).attributes_by(shown_while_unlocked),
    Rows::spacer(0, 1, 1),
    Rows::caption(10991, "AZIMUTH"),
    Rows::layout_ref(225).attributes_by(shown_while_unlocked),
    Rows::caption(10992, "Stereo Boost"),
    Rows::layout_ref(227).attributes_by(shown_while_unlocked),
    Rows::layout_ref(228).attributes_by(shown_while_unlocked),
    Rows::caption(10994, "ACR Stereo"),
    Rows::layout_ref(2800).attributes_by(shown_while_unlocked),
    Rows::spacer(0, 1, 1),
    Rows::caption(10996, "Equalizer"),
    Rows::layout_ref(1003).attributes_by(shown_while_unlocked),
    Rows::caption(10997, "Multiband compressor 1"),
    Rows::layout_ref(828).attributes_by(shown_while_unlocked),
    Rows::layout_ref(1890).attributes_by(shown_while_unlocked),
    Rows::layout_ref(1891).attributes_by(shown_while_unlocked),
    Rows::caption(10998, "Multiband compressor 2"),
    Rows::layout_ref(3182).attributes_by(shown_while_unlocked),
    Rows::layout_ref(3183).attributes_by(shown_while_unlocked),
    Rows::layout_ref(3184).attributes_by(shown_while_unlocked),
    Rows::spacer(0, 1, 1),
    Rows::caption(10995, "Dovo Duze"),
    Rows::layout_ref(3915).attributes_by(shown_while_unlocked),
    Rows::layout_ref(3916).attributes_by(shown_while_unlocked),
    Rows::layout_ref(3926).attributes_by(shown_while_unlocked),
    Rows::caption(10999, "Deravovu Vorez"),
    Rows::layout_ref(3953).attributes_by(shown_while_unlocked),
    Rows::caption(11000, "Bandpass filter")
        .enabled_when(is_enabled<98>),
    Rows::layout_ref(98).attributes_by(shown_while_unlocked),
    Rows::layout_ref(100).wide(50).attributes_by(shown_while_unlocked),
    Rows::layout_ref(99).wide(50).attributes_by(shown_while_unlocked),
    Rows::spacer(0, 1, 1),
    Rows::caption(11001, "Bass Boost")
        .enabled_when(is_enabled<244>),
    Rows::layout_ref(244).attributes_by(shown_while_unlocked),
    Rows::layout_ref(2857).attributes_by(shown_while_unlocked),
    Rows::layout_ref(529).attributes_by(shown_while_unlocked),
    Rows::caption(11002, "Singleband compressor")
        .enabled_when(is_enabled<549>),
    Rows::layout_ref(549).attributes_by(shown_while_unlocked),
    Rows::layout_ref(1887).attributes_by(shown_while_unlocked),
    Rows::layout_ref(1888).attributes_by(shown_while_unlocked),
    // Zadozer Edovovuz: main settings and band overview. Bands are i = 0 to 8,
    // shown as band i + 1; every table registers all nine bands.
    Rows::section_header(kSectionZadozer, 1, {"Zadozer Edovovuz", "Zad. Edovovuz", "Dynamics"}),
    Rows::caption(10556, "Main"),
    Rows::boolean(2176, "Mb3Enab", "Zadozer Edovovuz 2", "Enabled", {"Zadozer Edovovuz|%s"}, 1,
                  VT_FIELD(S, chain.zadozer2.enabled)).wide(100)
        .enabled_when(hear_ok<7>),
    Rows::boolean(2177, "NDDiff", "Zadozer Edovovuz 2", "Difference", {"Difference|%s"}, 0,
                  VT_FIELD(S, chain.zadozer2.difference)).wide(50)
        .enabled_when(on_and_buttons<2176>),
    Rows::boolean(4049, "NDHear", "Zadozer Edovovuz 2", "Hear", {"Hear|%s"}, 0,
                  VT_FIELD(S, chain.hear.flags[7])).wide(50).not_saved()
        .enabled_when(buttons),
    Rows::real(2517, "XpMultTt", "Zadozer Edovovuz 2", "Global multiplier",
               {"Effect strength|x%.2f", "Strength|x%.2f"}, 0.0f, 4.0f, 10.0f, 2, 2.0f, 1.0f,
               VT_FIELD(S, chain.zadozer2.global_multiplier))
        .enabled_when(is_on<2176>),
    Rows::caption(10557, "Bands"),
    Rows::integer(2178, "Mb3Bands", "Zadozer Edovovuz 2", "Number of bands", {"Bands|%d"}, 1, 9, 32,
                  VT_FIELD(S, chain.zadozer2.band_count))
        .enabled_when(is_on<2176>).attributes_by(layout_style_2),
    Rows::caption(10558, "Band coupling"),
    Rows::real(2179, "Mb3Coup", "Zadozer Edovovuz 2", "Band coupling",
               {"Band coupling|%.0f%%", "Coupling|%.0f%%", "Couple|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f,
               100.0f, VT_FIELD(S, chain.zadozer2.coupling))
        .enabled_when(is_on<2176>),
    Rows::real(2180, "Mb3LoLo", "Zadozer Edovovuz 2", "Band coupling - First band freedom",
               {"Low Freedom|%.0f%%", "Lo Free|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f,
               VT_FIELD(S, chain.zadozer2.first_band_freedom)).wide(50)
        .enabled_when(band_freedom),
    Rows::real(2181, "Mb3LoHi", "Zadozer Edovovuz 2", "Band coupling - Last band freedom",
               {"High Freedom|%.0f%%", "Hi Free|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f,
               VT_FIELD(S, chain.zadozer2.last_band_freedom)).wide(50)
        .enabled_when(band_freedom),
    Rows::caption(10559, "Flat frequency response"),
    Rows::boolean(2758, "NDFlatTp", "Zadozer Edovovuz 2", "Flat band tops",
                  {"Flat band tops|%s", "Flat tops|%s"}, 0, VT_FIELD(S, chain.zadozer2.flat_band_tops))
        .wide(50)
        .enabled_when(is_on<2176>),
    Rows::real(2182, "Mb3Flat", "Zadozer Edovovuz 2", "Flat frequency response",
               {"Flat frequency response|%.0f%%", "Flat freq response|%.0f%%", "Flat freq|%.0f%%"}, 0.0f,
               1.0f, 1.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.zadozer2.flat_response)).wide(50)
        .enabled_when(flat_response),
    Rows::boolean(2769, "Mb3FlatPr", "Zadozer Edovovuz 2", "Flat band tops - Protect weird shapes",
                  {"Protect|%s", "Prot|%s"}, 0, VT_FIELD(S, chain.zadozer2.flat_tops_protect))
        .never_visible().not_saved()
        .enabled_when(is_on<2758>),
    hidden_band_count_row(),
    Rows::spacer(0, 1, 1),
    Rows::caption(10600, "Overview"),
    Rows::loop(9, 2),
      Rows::display(10865, ParameterKind::Plot).wide(65)
          .enabled_when(band_active),
      Rows::boolean(2194, "MbMonito", "Zadozer Edovovuz 2", "Monitor", {"Monitor|%s", "Mon|%s", "M|%s"}, 1,
                    VT_FIELD(S, chain.zadozer2.monitor[size_t(i)]))
          .numbered_from(1).plain_labels().not_saved().wide(35)
          .enabled_when(band_active_with_buttons),
    // Strength, initial boost, punch filter and smoothing: each band's block
    // opens with its centre frequency and closes with its plot and monitor.
    Rows::section_header(10570, 2, {"Strength"}),
    Rows::spacer(0, 1, 3).attributes_by(indented_size_2),
    Rows::caption(10573, "Strength", 1, 3, -1, -1).attributes_by(indented_size_2),
    Rows::loop(9, 6),
      Rows::layout_ref(2204).same_row().wide(0).attributes_by(indented),
      Rows::real(2264, "XpMult", "Zadozer Edovovuz 2", "Multiplier - band %d",
                 {"Effect strength|x%.2f", "Strength|x%.2f"}, 0.25f, 4.0f, 100.0f, 2, 2.0f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].multiplier))
          .numbered_from(1).plain_labels()
          .enabled_when(band_active),
      Rows::real(2274, "XpDetct", "Zadozer Edovovuz 2", "Dynamics Detection - band %d",
                 {"Dynamics Detection|%.2f"}, -0.25f, 0.25f, 2.0f, 2, 1.0f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].dynamics_detection))
          .numbered_from(1).plain_labels()
          .enabled_when(band_active),
      Rows::layout_ref(10865).wide(65),
      Rows::layout_ref(2194).not_saved().wide(35),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10598, 2, {"Initial boost"}),
    Rows::spacer(0, 1, 5).attributes_by(indented),
    Rows::caption(10599, "Initial detection - Boosts sounds above average level", 1, 5, -1, -1)
        .attributes_by(indented),
    Rows::loop(9, 8),
      Rows::layout_ref(2204).same_row().wide(0).attributes_by(indented),
      Rows::real(2434, "XpFoll", "Zadozer Edovovuz 2", "Follow speed - band %d", {"Follow speed|%.6f"},
                 9.99999997e-07f, 9.99999975e-05f, 1.0f, 6, 3.0f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].follow_speed))
          .numbered_from(1).plain_labels()
          .enabled_when(band_active),
      Rows::real(2404, "XpSmR", "Zadozer Edovovuz 2", "New method Multiply - band %d", {"Multiply|x%.2f"},
                 0.25f, 4.0f, 10.0f, 2, 1.25f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].new_method_multiply))
          .numbered_from(1).plain_labels()
          .enabled_when(band_active),
      Rows::real(2414, "XpSmR", "Zadozer Edovovuz 2", "New method Subtract - band %d", {"Subtract|-%.2f"},
                 0.0f, 4.0f, 10.0f, 2, 2.0f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].new_method_subtract))
          .numbered_from(1).plain_labels()
          .enabled_when(band_active),
      Rows::real(2424, "XpSmR", "Zadozer Edovovuz 2", "New method Max - band %d", {"Maximum boost|%.0f%%"},
                 0.0f, 4.0f, 10.0f, 0, 1.0f, 100.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].new_method_max))
          .numbered_from(1).plain_labels()
          .enabled_when(band_active),
      Rows::layout_ref(10865).wide(65),
      Rows::layout_ref(2194).not_saved().wide(35),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10571, 2, {"Punch filter"}),
    Rows::spacer(0, 1, 7).attributes_by(indented),
    Rows::caption(10574, "Punch filter - Removes non-punch boosts from Initial boost", 1, 7, -1, -1)
        .attributes_by(indented),
    Rows::loop(9, 10),
      Rows::layout_ref(2204).same_row().wide(0).attributes_by(indented),
      Rows::boolean(2314, "Si2Diff", "Zadozer Edovovuz 2", "Use Punch detection - band %d",
                    {"Filter Punch|%s", "Punch|%s"}, 0,
                    VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].use_punch_detection))
          .numbered_from(1).plain_labels()
          .enabled_when(band_active),
      Rows::real(2324, "XpRsLMul", "Zadozer Edovovuz 2", "Punch Multiplier - band %d", {"Multiply|x%.2f"},
                 0.5f, 2.0f, 10.0f, 2, 1.0f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].punch_multiplier))
          .numbered_from(1).plain_labels()
          .enabled_when(band_punch),
      Rows::real(2334, "XpRsLMul", "Zadozer Edovovuz 2", "Punch Subtract - band %d", {"Subtract|-%.2f"}, 0.0f,
                 2.0f, 10.0f, 2, 2.0f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].punch_subtract))
          .numbered_from(1).plain_labels()
          .enabled_when(band_punch),
      Rows::inverse(2344, "XpRsLMul", "Zadozer Edovovuz 2", "Punch rise time - band %d",
                    {"Rise Time|%.4f s (%.0fHz)"}, 9.99999975e-05f, 0.0299999993f, 1.0f, 4, 1.0f, 0.5f, 1.0f,
                    VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].punch_rise_time))
          .numbered_from(1).plain_labels()
          .enabled_when(band_punch),
      Rows::real(2354, "XpRsLMul", "Zadozer Edovovuz 2", "Punch spread time multiplier - band %d",
                 {"Spread Time|x%.1f s"}, 1.0f, 5.0f, 10.0f, 1, 1.0f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].punch_spread_time_multiplier))
          .numbered_from(1).plain_labels()
          .enabled_when(band_punch),
      Rows::gain(2444, "XpRsLMul", "Zadozer Edovovuz 2", "Punch big spike removal - band %d",
                 {"Reduce for jump above|%.1f dB (x%.1f)", "Reduce above|%.1f dB (x%.1f)"}, 1.0f, 10.0f,
                 100.0f, 1, 1.0f, 1.0f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].punch_big_spike_removal))
          .numbered_from(1).plain_labels()
          .enabled_when(band_punch),
      Rows::layout_ref(10865).wide(65),
      Rows::layout_ref(2194).not_saved().wide(35),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10572, 2, {"Smoothing"}),
    Rows::spacer(0, 1, 3).attributes_by(indented),
    Rows::caption(10575, "Filter smoothing", 1, 3, -1, -1).attributes_by(indented),
    Rows::loop(9, 6),
      Rows::layout_ref(2204).same_row().wide(0).attributes_by(indented),
      Rows::real(2364, "XpSmL", "Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band %d",
                 {"Rise speed|x%.2f dB/ms"}, 0.0500000007f, 4.0f, 10.0f, 2, 1.25f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].smooth_time_left))
          .numbered_from(1).plain_labels()
          .enabled_when(band_active),
      Rows::real(2374, "XpSmR", "Zadozer Edovovuz 2", "Smooth time Right (dB/ms) - band %d",
                 {"Fadeout speed|x%.2f dB/ms"}, 0.00999999978f, 1.0f, 10.0f, 2, 1.5f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].smooth_time_right))
          .numbered_from(1).plain_labels()
          .enabled_when(band_active),
      Rows::layout_ref(10865).wide(65),
      Rows::layout_ref(2194).not_saved().wide(35),
      Rows::spacer(0, 0, 0),
    // Bands, graph, detection and non-standard tweaks. Band 1 has no lower
    // neighbour and band 9 no upper one: blank items take their slopes' places.
    Rows::section_header(10563, 2, {"Bands"}),
    Rows::spacer(0, 1, 5),
    Rows::caption(10564, "Bands", 1, 5, -1, -1)
        .enabled_when(is_enabled<2176>),
    Rows::loop(9, 10),
      Rows::real(2204, "Mb3Frq%02d", "Zadozer Edovovuz 2", "Center frequency band %d",
                 {"Frequency|%.0f Hz", "Freq|%.0f Hz"}, 0.0f, 24000.0f, 44100.0f, 0, -3.0f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.centre_frequency[size_t(i)]))
          .numbered_from(1).plain_labels().wide(120)
          .enabled_when(band_shaped).rule_in(kVisibility, centre_frequency_order),
      Rows::choose([](int32_t i) { return i == 0; }),
        Rows::blank().wide(90),
        Rows::real(2214, "Mb3Steep", "Zadozer Edovovuz 2", "Steepness left band %d",
                   {"Slope from {%d}|%%.0f dB/oct", "From {%d}|%%.0f dB/oct"}, 3.0f, 64.0f, 256.0f, 0, 1.0f,
                   1.0f, VT_FIELD(S, chain.zadozer2.steepness_left[size_t(i)]))
            .numbered_from(1).labels_shifted(-1).wide(90)
            .enabled_when(band_shaped),
      Rows::choose([](int32_t i) { return i == 8; }),
        Rows::blank().wide(90),
        Rows::real(2224, "Mb3Steep", "Zadozer Edovovuz 2", "Steepness right band %d",
                   {"Slope to {%d}|%%.0f dB/oct", "To {%d}|%%.0f dB/oct"}, 3.0f, 64.0f, 256.0f, 0, 1.0f, 1.0f,
                   VT_FIELD(S, chain.zadozer2.steepness_right[size_t(i)]))
            .numbered_from(1).labels_shifted(1).wide(90)
            .enabled_when(band_right_slope),
      Rows::real(2759, "NDFlatV", "Zadozer Edovovuz 2", "Flat band tops value band %d", {"Flat tops|%.0f%%"},
                 0.5f, 1.0f, 1.0f, 0, 1.0f, 100.0f,
                 VT_FIELD(S, chain.zadozer2.flat_band_top_values[size_t(i)])).numbered_from(1).plain_labels()
          .enabled_when(band_flat_top),
      Rows::layout_ref(2194).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::spacer(0, 1, 3),
    Rows::caption(10565, "Graph", 1, 4, -1, -1)
        .enabled_when(is_enabled<2176>),
    Rows::display(10566, ParameterKind::Readout26).size(400, 450)
        .enabled_when(is_enabled<2176>),
    Rows::section_header(10567, 2, {"Detection"}),
    Rows::spacer(0, 1, 5).attributes_by(indented),
    Rows::caption(10568, "Level detection", 1, 5, -1, -1).attributes_by(indented)
        .enabled_when(is_enabled<2176>),
    Rows::loop(9, 7),
      Rows::layout_ref(2204).same_row().wide(0).attributes_by(indented),
      Rows::real(2234, "NDChSe", "Zadozer Edovovuz 2", "Channel separation band %d",
                 {"Channel separation|%.0f%%", "Separation|%.0f%%", "Ch sep|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0,
                 1.0f, 100.0f,
                 VT_FIELD(S, chain.zadozer2.band_params[size_t(i)].channel_separation))
          .numbered_from(1).plain_labels()
          .enabled_when(band_active),
      Rows::list(2244, "NDDete", "Zadozer Edovovuz 2", "Detection type band %d",
                 {"Detection type|%s", "Detection|%s", "Det|%s"}, kDetectionTypes, 3, 0, 20,
                 VT_FIELD(S, chain.zadozer2.band_params[size_t(i)].detection_type))
          .numbered_from(1).plain_labels()
          .enabled_when(band_active),
      Rows::real(2254, "NDLook", "Zadozer Edovovuz 2", "Look-ahead time band %d",
                 {"Look-ahead time|%.1f ms", "Look-ahead|%.1f ms", "Ahead|%.1f ms"}, 0.0f, 4.0f, 100.0f, 1,
                 1.0f, 1.0f, VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].look_ahead_ms))
          .numbered_from(1).plain_labels()
          .enabled_when(band_active),
      Rows::layout_ref(10865).wide(100),
      Rows::layout_ref(2194).wide(100),
      Rows::spacer(0, 0, 0),
    Rows::section_header(10628, 2, {"Non-standard tweaks"}),
    Rows::spacer(0, 1, 6).attributes_by(indented),
    Rows::caption(10627, "Non-standard tweaks", 1, 6, -1, -1).attributes_by(indented)
        .enabled_when(is_enabled<2176>),
    Rows::loop(9, 8),
      Rows::layout_ref(2204).same_row().wide(0).attributes_by(indented),
      Rows::real(2621, "NDRmsBS", "Zadozer Edovovuz 2", "RMS block size band %d", {"RMS block size|%.1f ms"},
                 0.100000001f, 40.0f, 1000.0f, 1, 1.0f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].rms_block_size))
          .numbered_from(1).plain_labels()
          .enabled_when(band_rms),
      Rows::real(2631, "NDPkBV", "Zadozer Edovovuz 2", "Peak smoothing ms band %d",
                 {"Base smoothing|%.2f ms"}, 0.100000001f, 10.0f, 100.0f, 2, 1.0f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].peak_smoothing_ms))
          .numbered_from(1).plain_labels()
          .enabled_when(band_peak),
      Rows::real(2641, "NDPkBS", "Zadozer Edovovuz 2", "Peak bass detection band %d",
                 {"Bass detection|%.0f Hz", "Bass|%.0f Hz"}, 40.0f, 400.0f, 1.0f, 0, 1.0f, 1.0f,
                 VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].peak_bass_detection))
          .numbered_from(1).plain_labels()
          .enabled_when(band_peak),
      Rows::integer(2651, "NDPkBP", "Zadozer Edovovuz 2", "Smoothing bass power band %d",
                    {"Smooth Bass power|%d", "Bass pow|%d", "Pow|%d"}, 0, 5, 10,
                    VT_FIELD(S, chain.zadozer2.spectral_bands[size_t(i)].smoothing_bass_power))
          .numbered_from(1).plain_labels()
          .enabled_when(band_peak),
      Rows::layout_ref(10865).wide(100),
      Rows::layout_ref(2194).wide(100),
      Rows::spacer(0, 0, 0),
    // Phase rotation and phase delay settings.
    Rows::section_header(10231, 1, {"Phase rotation"}),
    Rows::caption(11042, "General"),
    Rows::boolean(4102, "PhEnable", "Phase Rotator", "All Phase effects Enabled", {"All phase effects|%s"}, 1,
                  VT_FIELD(S, engine.PhEnable))
        .enabled_when(hear_ok<8>),
    Rows::caption(10108, "General")
        .enabled_when(is_enabled<257>),
    Rows::boolean(257, "PrEnable", "Phase Rotator", "Enabled", {"Phase Rotation|%s"}, 1,
                  VT_FIELD(S, chain.phase_rotator.PrEnable))
        .enabled_when(phase_rotation),
    // A Hear switch is never saved (only multiband 3's is).
    Rows::boolean(4095, "PrHear", "Phase Rotator", "Hear", {"Hear|%s"}, 0, VT_FIELD(S, chain.hear.flags[8]))
        .not_saved()
        .enabled_when(buttons),
    Rows::boolean(2455, "PrEarly", "Phase Rotator", "As early as possible",
                  {"At start of processing|%s", "At start|%s"}, 0, VT_FIELD(S, engine.PrEarly))
        .enabled_when(rotate_early).attributes_by(deprecated_switch<0>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10109, "Behavior")
        .enabled_when(is_enabled<257>),
    Rows::real(258, "PrFrq", "Phase Rotator", "Start frequency", {"Start frequency|%4.f Hz"}, 0.0f, 5000.0f,
               44100.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.phase_rotator.PrFrq))
        .enabled_when(is_on<257>),
    Rows::real(259, "PrSpd", "Phase Rotator", "Start speed", {"Initial speed|%4.f Hz"}, 0.0f, 5000.0f,
               44100.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.phase_rotator.PrSpd))
        .enabled_when(is_on<257>),
    Rows::real(260, "PrRot", "Phase Rotator", "Number of rotations", {"Rotations|%.2f"}, 0.0f, 8.0f, 20.0f, 2,
               1.0f, 1.0f, VT_FIELD(S, chain.phase_rotator.PrRot))
        .enabled_when(is_on<257>),
    Rows::real(261, "PrSmoot", "Phase Rotator", "Smoothness", {"Smooth|%5.1f%%"}, 0.899999976f, 1.0f, 1.0f, 1,
               1.0f, 100.0f, VT_FIELD(S, chain.phase_rotator.PrSmoot))
        .enabled_when(is_on<257>),
    Rows::caption(10266, "Effect")
        .enabled_when(is_on<257>),
    Rows::display(10253, ParameterKind::Readout24)
        .enabled_when(is_on<257>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10110, "Low latency")
        .enabled_when(is_enabled<257>),
    Rows::integer(332, "MbIBack", "Phase Rotator", "Low latency look back samples",
                  {"Low Latency Look back|%d samples"}, 0, 400, 1000,
                  VT_FIELD(S, chain.phase_rotator.MbIBack))
        .enabled_when(low_latency),
    Rows::integer(333, "MbIAhead", "Phase Rotator", "Low latency look ahead samples",
                  {"Low Latency Look ahead (increases latency)|%d samples",
                   "Low Latency Look ahead (adds latency)|%d samples", "Low Latency Look ahead|%d samples"},
                  0, 100, 1000, VT_FIELD(S, chain.phase_rotator.MbIAhead))
        .enabled_when(low_latency),
    Rows::section_header(10507, 2, {"Phase Delay"}),
    Rows::spacer(0, 1, 3),
    Rows::caption(10508, "Phase Delay Equalizer", 1, 3, -1, -1),
    Rows::boolean(1894, "PhEqOn", "Phase Equalizer", "Enabled", {"Phase Delay|%s"}, 1,
                  VT_FIELD(S, chain.phase_equalizer.PhEqOn))
        .enabled_when(phase_delay),
    // A Hear switch is never saved (only multiband 3's is).
    Rows::boolean(4096, "PdHear", "Phase Equalizer", "Hear", {"Hear|%s"}, 0, VT_FIELD(S, chain.hear.flags[9]))
        .not_saved()
        .enabled_when(buttons),
    Rows::real(3016, "PhLookA", "Phase Equalizer", "Lookahead",
               {"Lookahead (better quality, more latency)|%.0f%%", "Lookahead (Quality, Latency)|%.0f%%"},
               0.0f, 2.0f, 10.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.phase_equalizer.PhLookA))
        .enabled_when(is_on<1894>),
    Rows::real(3018, "PhLookA", "Phase Equalizer", "Lookahead Slope", {"Lookahead Slope|%.0f%%"}, 0.0f, 1.0f,
               10.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.phase_equalizer.PhLookASlope)).wide(50)
        .enabled_when(is_on<1894>),
    Rows::boolean(3017, "PhSlow", "Phase Equalizer", "Slow FIR (testing)", {"Slow FIR (testing)|%s"}, 0,
                  VT_FIELD(S, chain.phase_equalizer.PhSlow)).not_saved().wide(50)
        .enabled_when(is_on<1894>),
    Rows::spacer(0, 0, 0),
    Rows::curve(1895, "PhEqPeq", "Phase Equalizer", "PEQ", {"PEQ|"}, 1, 0,
                VT_FIELD(S, chain.phase_equalizer.PhEqPeq)).size(300, 400)
        .enabled_when(is_on<1894>),
    // AGC main and general settings.
    Rows::section_header(kSectionAgc, 1, {"AGC"}),
    Rows::caption(10134, "Main")
        .enabled_when(is_enabled<25>),
    Rows::boolean(25, "AgEnable", "Pre Compressor", "Enabled", {"AGC|%s"}, 1,
                  VT_FIELD(S, chain.pre_compressor.AgEnable))
        .enabled_when(hear_ok<10>),
    Rows::boolean(26, "AgDiff", "Pre Compressor", "Difference", {"Difference|%s"}, 0, NoField{}, 0)
        .never_visible().not_saved()
        .enabled_when(on_and_buttons<25>).rule_in(kRead, reads_off),
    Rows::boolean(4050, "AgHear", "Pre Compressor", "Hear", {"Hear|%s"}, 0, VT_FIELD(S, chain.hear.flags[10]))
        .not_saved()
        .enabled_when(buttons),
    Rows::gain(4120, "AgDrive", "Pre Compressor", "Drive", {"Drive|%+.2f dB (%.1f%%)"}, 1.0f, 40.0f, 100.0f,
               1, 1.0f, 1.0f, 100.0f, VT_FIELD(S, chain.pre_compressor.AgDrive))
        .enabled_when(is_on<25>),
    Rows::gain(27, "AgTarget", "Pre Compressor", "Maximum volume - Band 1",
               {"AGC Target output level|%+4.2f dB (%6.f)", "AGC Target|%+4.2f dB", "Target|%+4.2f dB"},
               1000.0f, 150000.0f, 327680.0f, -1, 2.0f, 87100.0f, 1.0f,
               VT_FIELD(S, chain.pre_compressor.AgTarget))
        .enabled_when(is_on<25>),
    Rows::real(4005, "AgRat", "Pre Compressor", "Ratio", {"Ratio|%.2f : 1"}, 1.0f, 1000.0f, 10000.0f, 1, 5.0f,
               1.0f, VT_FIELD(S, chain.pre_compressor.AgRat))
        .enabled_when(is_on<25>),
    Rows::boolean(4006, "AgRatDb", "Pre Compressor", "Ratio DB style", {"DB style|%s"}, 0,
                  VT_FIELD(S, chain.pre_compressor.AgRatDb))
        .enabled_when(ratio_db_style),
    Rows::real(4116, "AgWin", "Pre Compressor", "Window", {"Window|%.1f dB"}, 0.0f, 5.0f, 20.0f, 1, 1.0f,
               1.0f, VT_FIELD(S, chain.pre_compressor.AgWin))
        .enabled_when(is_on<25>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10613, "Matrix")
        .enabled_when(is_on<25>),
    Rows::boolean(2608, "AgMatrix", "Pre Compressor", "Matrix mode", {"Matrix mode (L+R / L-R)|%s"}, 0,
                  VT_FIELD(S, chain.pre_compressor.AgMatrix))
        .enabled_when(is_on<25>),
    Rows::real(2609, "AgMatSte", "Pre Compressor", "Matrix mode stereo reduction", {"Reduce stereo|%.0f%%"},
               0.0f, 1.0f, 1.0f, -1, 1.0f, 100.0f, VT_FIELD(S, chain.pre_compressor.AgMatSte))
        .enabled_when(is_on<2608>),
    Rows::real(2610, "AgMatStM", "Pre Compressor", "Matrix mode L+R to L-R channel mix",
               {"L+R to L-R channel mix|%.0f%%"}, 0.0f, 1.0f, 1.0f, -1, 1.0f, 100.0f,
               VT_FIELD(S, chain.pre_compressor.AgMatStM)).wide(60)
        .enabled_when(is_on<2608>),
    Rows::boolean(2611, "AgMatSMx", "Pre Compressor", "Matrix mode channel max instead of channel mix",
                  {"Max instead of Mix|%s", "Max not Mix|%s", "Max|%s"}, 0,
                  VT_FIELD(S, chain.pre_compressor.AgMatSMx)).wide(40)
        .enabled_when(is_on<2608>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10058, "Current levels")
        .enabled_when(is_enabled<25>),
    Rows::display(10635, ParameterKind::Plot)
        .enabled_when(is_on<2728>),
    Rows::display(10641, ParameterKind::Plot)
        .enabled_when(is_on<2748>),
    Rows::display(10035, ParameterKind::Plot)
        .enabled_when(is_on<25>),
    Rows::display(10036, ParameterKind::Plot)
        .enabled_when(agc_bands_above<1>),
    Rows::display(10037, ParameterKind::Plot)
        .enabled_when(agc_bands_above<2>),
    Rows::section_header(10213, 2, {"General"}),
    Rows::caption(10059, "Gate")
        .enabled_when(is_on<25>),
    Rows::boolean(330, "AgGateBf", "Pre Compressor", "Gating based on volume before Pre Amp",
                  {"Gating based on volume before Pre Amp|%s", "Gating Before Pre Amp|%s"}, 0,
                  VT_FIELD(S, chain.pre_compressor.AgGateBf))
        .enabled_when(is_on<25>),
    Rows::gain(274, "AgGate", "Pre Compressor", "Gating level",
               {"Gating level|%+5.2f dB (%7.f)", "Gate|%5.2f dB"}, 0.0f, 1000000.0f, 1000000.0f, -2, 2.0f,
               87100.0f, 1.0f, VT_FIELD(S, chain.pre_compressor.AgGate))
        .enabled_when(is_on<25>),
    Rows::caption(10060, "Spikes")
        .enabled_when(is_on<25>),
    Rows::gain(432, "AgJmpTr", "Pre Compressor", "Level jump protection threshold",
               {"Sudden volume jump protection: Threshold|%5.2f dB (%4.2f)", "Jump threshold|%5.2f dB"}, 0.0f,
               5.0f, 10.0f, 2, 1.0f, 0.0f, 1.0f, VT_FIELD(S, chain.pre_compressor.AgJmpTr))
        .enabled_when(is_on<25>),
    Rows::gain(433, "AgJmpSt", "Pre Compressor", "Level jump protection threshold width",
               {"Sudden volume jump protection: Slope size|%5.2f dB (%4.2f)", "Jump slope|%5.2f dB"}, 0.0f,
               2.5f, 10.0f, 2, 1.0f, 0.0f, 1.0f, VT_FIELD(S, chain.pre_compressor.AgJmpSt))
        .enabled_when(is_on<25>),
    Rows::caption(10135, "Behavior")
        .enabled_when(is_enabled<25>),
    Rows::gain(444, "AgLoudVo", "Pre Compressor", "Allow louder female voices",
               {"Allow louder female voices|%4.2f dB (%4.2f)", "Loud voices|%4.2f dB"}, 0.0f, 0.300000012f,
               1.0f, 2, 1.0f, 0.0f, 1.0f, VT_FIELD(S, chain.pre_compressor.AgLoudVo))
        .enabled_when(is_on<25>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10136, "ITU-BS.1770")
        .enabled_when(is_enabled<25>),
    Rows::boolean(276, "Ag1770Hd", "Pre Compressor", "Use ITU-BS.1770 Head",
                  {"ITU-BS.1770 Head correction|%s", "ITU1770 Head|%s"}, 0,
                  VT_FIELD(S, chain.pre_compressor.Ag1770Hd))
        .enabled_when(is_on<25>),
    Rows::boolean(337, "Ag1770Bs", "Pre Compressor", "Use ITU-BS.1770 Bass",
                  {"ITU-BS.1770 Bass correction|%s", "ITU1770 Bass|%s"}, 0,
                  VT_FIELD(S, chain.pre_compressor.Ag1770Bs))
        .enabled_when(is_on<25>),
    Rows::caption(10137, "BS412")
        .enabled_when(is_on<25>),
    Rows::boolean(431, "AgBS412", "Pre Compressor", "Prepare for BS412",
                  {"Prepare for BS412 if BS412 limiter enabled|%s", "Prepare for BS412|%s"}, 0,
                  VT_FIELD(S, chain.pre_compressor.AgBS412))
        .enabled_when(prepare_for_bs412),
    Rows::caption(10138, "Misc")
        .enabled_when(is_on<25>),
    Rows::real(350, "AgStart", "Pre Compressor", "Startup input level",
               {"Startup input level|%+3.f%%", "Start lvl|%3.f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f,
               VT_FIELD(S, chain.pre_compressor.AgStart))
        .enabled_when(is_on<25>),
    Rows::real(338, "AgUpPush", "Pre Compressor", "Minimum attack speed near top",
               {"Up push strength near minimum reduction|x%3.1f", "Up push|x%3.1f"}, 0.0f, 10.0f, 1.0f, 1,
               1.0f, 1.0f, VT_FIELD(S, chain.pre_compressor.AgUpPush))
        .enabled_when(is_on<25>),
    // AGC bands, band links and side chain settings.
    Rows::section_header(10214, 2, {"Bands"}),
    Rows::spacer(0, 1, 5),
    Rows::caption(10139, "Bands")
        .enabled_when(is_on<25>),
    Rows::integer(254, "AgBands", "Pre Compressor", "Number of AGC bands", {"Bands|%d"}, 1, 3, 10,
                  VT_FIELD(S, chain.pre_compressor.AgBands))
        .enabled_when(is_on<25>),
    Rows::spacer(1, 0, 0),
    Rows::caption(10140, "Bands", 1, 5, -1, -1)
        .enabled_when(is_on<25>),
    // The band grid, walked column by column: columns 0 and 2 hold blanks,
    // column 1 the speeds of bands "1+2", column 3 those of band 3.
    Rows::loop(4, 20),
      Rows::select(3, grid_cell),
        Rows::blank(),
        Rows::real(29, "AgUp_B01", "Pre Compressor", "Attack speed - Band 1",
                   {"Band 1+2 upspeed|%7.5f dB/sec/6 dB", "Up1+2|%5.7f dB/sec/6 dB"}, 0.0f, 1.0f, 1.0f, -1,
                   20.0f, 381735.0f, VT_FIELD(S, chain.pre_compressor.AgUp_B[1])).fixed_id()
            .enabled_when(agc_bands_above<0>),
        Rows::real(30, "AgUp_B03", "Pre Compressor", "Attack speed - Band 3",
                   {"Band 3 upspeed|%7.5f dB/sec/6 dB", "Up3|%5.7f dB/sec/6 dB"}, 0.0f, 1.0f, 1.0f, -1, 20.0f,
                   381735.0f, VT_FIELD(S, chain.pre_compressor.AgUp_B[3])).fixed_id()
            .enabled_when(agc_bands_above<2>),
      Rows::select(3, grid_cell),
        Rows::blank(),
        Rows::real(31, "AgDn_B01", "Pre Compressor", "Decay speed - Band 1",
                   {"Band 1+2 downspeed|%7.5f dB/sec/6 dB", "Down1+2|%7.5f dB/sec/6 dB"}, 0.0f, 1.0f, 1.0f, 1,
                   10.0f, 37279.5625f, VT_FIELD(S, chain.pre_compressor.AgDn_B[1])).fixed_id()
            .enabled_when(agc_bands_above<0>),
        Rows::real(32, "AgDn_B03", "Pre Compressor", "Decay speed - Band 3",
                   {"Band 3 downspeed|%7.5f dB/sec/6 dB", "Down3|%7.5f dB/sec/6 dB"}, 0.0f, 1.0f, 1.0f, 1,
                   10.0f, 37279.5625f, VT_FIELD(S, chain.pre_compressor.AgDn_B[3])).fixed_id()
            .enabled_when(agc_bands_above<2>),
      Rows::select(3, grid_cell),
        Rows::blank(),
        Rows::real(256, "AgRmPA1", "Pre Compressor",
                   "Remove remaining peaks above (relative to maximum volume)",
                   {"Remove remaining peaks above|%3.f%%", "Remove above|%3.f%%"}, 1.0f, 5.0f, 10.0f, 0, 1.0f,
                   100.0f, VT_FIELD(S, chain.pre_compressor.AgRmPA1)).fixed_id()
            .enabled_when(is_on<25>),
        Rows::real(378, "AgRmPA2", "Pre Compressor",
                   "Remove remaining peaks above (relative to maximum volume) - band 2",
                   {"Remove remaining peaks above|%3.f%%", "Remove above|%3.f%%"}, 1.0f, 5.0f, 10.0f, 0, 1.0f,
                   100.0f, VT_FIELD(S, chain.pre_compressor.AgRmPA2)).fixed_id()
            .enabled_when(agc_bands_above<2>),
      Rows::select(4, grid_plot),
        Rows::layout_ref(10641).wide(50).fixed_id(),
        Rows::layout_ref(10035).fixed_id(),
        Rows::layout_ref(10036).fixed_id(),
        Rows::layout_ref(10037).fixed_id(),
      Rows::select(1, grid_second_plot),
        Rows::layout_ref(10635).wide(50).fixed_id(),
      Rows::spacer(1, 0, 0),
    Rows::blank(),
    Rows::blank(),
    Rows::blank(),
    Rows::caption(10610, "Compatibility & behavior")
        .enabled_when(is_on<25>).attributes_by(agc_compatibility_caption),
    Rows::boolean(2593, "AgImpRel", "Pre Compressor", "Improved Release", {"Improved Release|%s"}, 0,
                  VT_FIELD(S, chain.pre_compressor.AgImpRel))
        .enabled_when(is_on<25>).attributes_by(deprecated_switch<0>),
    Rows::spacer(0, 0, 0),
    Rows::list(2594, "AgBLat", "Pre Compressor", "AGC block size", {"Block size|%s"}, kAgcBlockSizes, 4, 0,
               20, VT_FIELD(S, chain.pre_compressor.AgBLat))
        .enabled_when(is_on<25>).attributes_by(deprecated_setting),
    Rows::section_header(10215, 2, {"Band links"}),
    Rows::caption(10061, "Stereo")
        .enabled_when(is_on<25>),
    Rows::real(277, "AgChSep", "Pre Compressor", "Channel separation",
               {"Channel separation|%+3.f%%", "Separation|%3.f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f,
               VT_FIELD(S, chain.pre_compressor.AgChSep))
        .enabled_when(agc_stereo_link),
    Rows::boolean(339, "AgRmPMo", "Pre Compressor", "Remove remaining peaks in mono",
                  {"Combine remove remaining peaks channels|%s", "Remove peaks mono|%s"}, 0,
                  VT_FIELD(S, chain.pre_compressor.AgRmPMo))
        .enabled_when(agc_stereo_link),
    Rows::caption(10062, "Band links")
        .enabled_when(is_on<25>),
    Rows::real(255, "AgRelHi", "Pre Compressor", "Relative expected volume of highs",
               {"Raise band 2 output level above band 1 if its volume drops below|%3.f%%", "Raise 2|%3.f%%"},
               0.00999999978f, 1.0f, 1.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.pre_compressor.AgRelHi))
        .enabled_when(agc_bands_above<1>),
    Rows::real(270, "AgRelMHi", "Pre Compressor", "Relative maximum volume of highs",
               {"But never raise band 2 more than this above band 1|%4.f%%", "Max raise 2|%4.f%%"},
               0.00999999978f, 10.0f, 100.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.pre_compressor.AgRelMHi))
        .enabled_when(agc_bands_above<1>),
    Rows::real(291, "AgBasLcS", "Pre Compressor", "Lock bass to band 2 strength",
               {"Keep band 1 at band 2 level if it stays less than this above band 2|%3.f%%",
                "Lock 2 to 1 below|%3.f%%"},
               0.00999999978f, 5.0f, 10.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.pre_compressor.AgBasLcS))
        .enabled_when(agc_bands_above<1>),
    Rows::real(271, "AgReVHi", "Pre Compressor", "Relative maximum volume of very highs",
               {"Reduce band 3 further if its volume gets above|%3.f%%", "Reduce 3 above|%3.f%%"},
               0.00999999978f, 1.0f, 1.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.pre_compressor.AgReVHi))
        .enabled_when(agc_bands_above<2>),
    Rows::section_header(10479, 2, {"Side chain"}),
    Rows::spacer(0, 1, 3),
    Rows::caption(10486, "Side chain", 1, 3, -1, -1)
        .enabled_when(is_enabled<25>),
    Rows::boolean(1547, "AgPeqOn", "Pre Compressor", "Peq On", {"PEQ Sidechain|%s", "PEQ|%s"}, 0,
                  VT_FIELD(S, chain.pre_compressor.sidechain_eq.AgPeqOn))
        .enabled_when(is_on<25>),
    Rows::layout_ref(276),
    Rows::layout_ref(337),
    Rows::spacer(0, 0, 0),
    Rows::curve(1548, "AgPEQ", "Pre Compressor", "PEQ", {"PEQ|"}, 0, 0,
                VT_FIELD(S, chain.pre_compressor.sidechain_eq.AgPEQ)).size(300, 400)
        .enabled_when(is_on<1547>),
    // Rozaz Azod, Power Highs and old bass AGC settings.
    Rows::section_header(10633, 2, {"Rozaz Azod"}),
    Rows::spacer(0, 1, 1),
    Rows::caption(10634, "Rozaz Azod")
        .enabled_when(is_enabled<25>),
    Rows::boolean(2728, "AgSepBOn", "Pre Compressor", "New style bass AGC", {"Rozaz Azod|%s", "Bass|%s"}, 1,
                  VT_FIELD(S, chain.pre_compressor.AgSepBOn))
        .enabled_when(is_on<25>),
    Rows::boolean(2745, "AgSepBDf", "Pre Compressor", "New style bass AGC - Difference",
                  {"Difference|%s", "Diff|%s"}, 0, VT_FIELD(S, chain.pre_compressor.AgSepBDf))
        .enabled_when(on_and_buttons<2728>),
    Rows::gain(2747, "AgSepOff", "Pre Compressor", "New style bass AGC - extra bass offset",
               {"Ignore lowest|%.1f dB (%.0f%%)", "Ignore|%.1f dB"}, 0.0f, 1.0f, 10.0f, 0, 1.0f, 0.0f, 100.0f,
               VT_FIELD(S, chain.pre_compressor.AgSepOff))
        .enabled_when(is_on<2728>),
    Rows::gain(2731, "AgSepBXL", "Pre Compressor", "New style bass AGC - maximum extra bass",
               {"Maximum extra bass|%.1f dB (x%.1f)", "Maximum bass|%.1f dB"}, 1.0f, 8.0f, 100.0f, 1, 1.0f,
               1.0f, 1.0f, VT_FIELD(S, chain.pre_compressor.AgSepBXL))
        .enabled_when(is_on<2728>),
    Rows::real(2729, "AgSepBFr", "Pre Compressor", "New style bass AGC - bass frequency",
               {"Bass frequency|%.0f Hz"}, 20.0f, 200.0f, 1000.0f, 0, 1.0f, 1.0f,
               VT_FIELD(S, chain.pre_compressor.AgSepBFr))
        .enabled_when(is_on<2728>),
    Rows::real(2730, "AgSepBFS", "Pre Compressor", "New style bass AGC - bass slope",
               {"Slope (steepness)|%3.1f dB/oct", "Steepness|%3.1f dB/oct"}, 3.0f, 24.0f, 100.0f, 1, 1.0f,
               1.0f, VT_FIELD(S, chain.pre_compressor.AgSepBFS))
        .enabled_when(is_on<2728>),
    Rows::real(2754, "AgSepBIR", "Pre Compressor", "New style bass AGC - increase release speed",
               {"Boost release|%.1f"}, 1.0f, 100.0f, 100.0f, 1, 3.0f, 1.0f,
               VT_FIELD(S, chain.pre_compressor.AgSepBIR))
        .enabled_when(is_on<2728>),
    Rows::boolean(2732, "AgSepBAg", "Pre Compressor", "New style bass AGC - Ignore side chain",
                  {"Ignore side chain|%s", "No side chain|%s"}, 0, NoField{}, 0).never_visible().not_saved()
        .enabled_when(is_on<2728>).rule_in(kRead, reads_off),
    Rows::spacer(0, 1, 1),
    Rows::caption(10640, "Power Highs")
        .enabled_when(is_enabled<25>),
    Rows::boolean(2748, "AHSepHOn", "Pre Compressor", "New style highs AGC", {"Power Highs|%s", "Highs|%s"},
                  1, VT_FIELD(S, chain.pre_compressor.AHSepHOn))
        .enabled_when(is_on<25>),
    Rows::layout_ref(2745),
    Rows::gain(2749, "AHSepOff", "Pre Compressor", "New style highs AGC - extra highs offset",
               {"Ignore lowest|%.1f dB (%.0f%%)", "Ignore|%.1f dB"}, 0.0f, 3.0f, 10.0f, 0, 1.0f, 0.0f, 100.0f,
               VT_FIELD(S, chain.pre_compressor.AHSepOff))
        .enabled_when(is_on<2748>),
    Rows::gain(2750, "AHSepHXL", "Pre Compressor", "New style highs AGC - maximum extra highs",
               {"Maximum extra highs|%.1f dB (x%.1f)", "Maximum highs|%.1f dB"}, 1.0f, 8.0f, 100.0f, 1, 1.0f,
               1.0f, 1.0f, VT_FIELD(S, chain.pre_compressor.AHSepHXL))
        .enabled_when(is_on<2748>),
    Rows::real(2751, "AHSepHFr", "Pre Compressor", "New style highs AGC - highs frequency",
               {"Highs frequency|%.0f Hz"}, 1000.0f, 20000.0f, 1000.0f, 0, 1.0f, 1.0f,
               VT_FIELD(S, chain.pre_compressor.AHSepHFr))
        .enabled_when(is_on<2748>),
    Rows::real(2752, "AHSepHFS", "Pre Compressor", "New style highs AGC - highs slope",
               {"Slope (steepness)|%3.1f dB/oct", "Steepness|%3.1f dB/oct"}, 3.0f, 24.0f, 100.0f, 1, 1.0f,
               1.0f, VT_FIELD(S, chain.pre_compressor.AHSepHFS))
        .enabled_when(is_on<2748>),
    Rows::real(2753, "AgSepHIR", "Pre Compressor", "New style highs AGC - increase release speed",
               {"Boost release|%.1f"}, 1.0f, 100.0f, 100.0f, 1, 3.0f, 1.0f,
               VT_FIELD(S, chain.pre_compressor.AgSepHIR))
        .enabled_when(is_on<2748>),
    Rows::section_header(10217, 2, {"Bass AGC (Old)"}).attributes_by(old_bass_agc_section),
    Rows::caption(10141, "General")
        .enabled_when(is_on<25>),
    Rows::boolean(340, "AbEnab", "Pre Compressor Bass", "Enabled", {"Bass AGC (old)|%s"}, 1,
                  VT_FIELD(S, chain.pre_compressor_bass.AbEnab))
        .enabled_when(is_on<25>),
    Rows::caption(10142, "Target level")
        .enabled_when(is_on<340>),
    Rows::gain(341, "AbRelMax", "Pre Compressor Bass", "Maximum relative volume",
               {"Target output level|%+4.2f dB (%.2fx)", "Target|%+4.2f dB"}, 0.0f, 2.0f, 10.0f, 2, 1.0f,
               1.0f, 1.0f, VT_FIELD(S, chain.pre_compressor_bass.AbRelMax))
        .enabled_when(is_on<340>),
    Rows::display(10278, ParameterKind::Plot)
        .enabled_when(is_on<340>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10143, "Compression")
        .enabled_when(is_on<340>),
    Rows::real(342, "AbUp", "Pre Compressor Bass", "Attack speed", {"Upspeed|%7.5f"}, 0.0f, 1.0f, 1.0f, -1,
               20.0f, 381735.0f, VT_FIELD(S, chain.pre_compressor_bass.AbUp))
        .enabled_when(is_on<340>),
    Rows::real(343, "AbDn", "Pre Compressor Bass", "Decay speed", {"Downspeed|%7.5f"}, 0.0f, 1.0f, 1.0f, 1,
               10.0f, 37279.5625f, VT_FIELD(S, chain.pre_compressor_bass.AbDn))
        .enabled_when(is_on<340>),
    Rows::real(344, "AbRmPA", "Pre Compressor Bass",
               "Remove remaining peaks above (relative to maximum volume)",
               {"Remove remaining peaks above|%3.f%%", "Remove above|%3.f%%"}, 1.0f, 5.0f, 10.0f, 0, 1.0f,
               100.0f, VT_FIELD(S, chain.pre_compressor_bass.AbRmPA))
        .enabled_when(is_on<340>),
    // Post-AGC compressor: general, levels, attack and limit settings.
    // The compressor's settings live in its band record, its spectral-band
    // settings and its gain-computer settings.
    Rows::section_header(10452, 2, {"Compressor"}),
    Rows::caption(10454, "General")
        .enabled_when(is_enabled<1260>),
    Rows::boolean(1260, "PACEnab", "Post Agc Compressor", "Enabled", {"Compressor|%s"}, 1,
                  VT_FIELD(S, chain.post_agc_params.enabled))
        .enabled_when(compressor),
    Rows::boolean(1261, "PACDiff", "Post Agc Compressor", "Difference", {"Difference|%s"}, 0,
                  VT_FIELD(S, chain.post_agc_params.difference))
        .enabled_when(on_and_buttons<1260>),
    // Not saved, as the dehummer's Hear switch.
    Rows::boolean(4051, "PACHear", "Post Agc Compressor", "Hear", {"Hear|%s"}, 0,
                  VT_FIELD(S, chain.hear.flags[11])).not_saved()
        .enabled_when(buttons),
    Rows::list(3709, "PA12", "Post Agc Compressor", "Compressor Type", {"Compressor type|%s", "Type|%s"},
               kCompressorTypes, 2, 0, 20, VT_FIELD(S, chain.post_agc_params.compressor_type))
        .enabled_when(is_on<1260>).attributes_by(deprecated_choice<1>),
    Rows::caption(10506, "Quick adjust"),
    Rows::real(1885, "Si1Aggr", "Post Agc Compressor", "Aggressiveness",
               {"Aggressiveness (hot)|x%.2f", "Aggressive|x%.2f"}, 0.100000001f, 10.0f, 100.0f, 2, 2.0f, 1.0f,
               VT_FIELD(S, chain.post_agc_params.aggressiveness))
        .enabled_when(is_on<1260>),
    Rows::display(10456, ParameterKind::Plot)
        .enabled_when(is_on<1260>),
    Rows::display(10849, ParameterKind::Plot)
        .enabled_when(is_on<1260>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10455, "Levels")
        .enabled_when(is_on<1260>),
    Rows::gain(1262, "PACThre", "Post Agc Compressor", "Relative threshold level",
               {"Threshold level relative to AGC|%.2f dB (x%.2f)", "Relative threshold level|%.2f dB (x%.2f)",
                "Relative threshold|%.2f dB (x%.2f)"},
               0.0883883461f, 6.0f, 16.0f, 2, 2.0f, 1.0f, 1.0f, VT_FIELD(S, chain.post_agc_params.threshold))
        .enabled_when(is_on<1260>).attributes_by(fixed_display<kThresholdDisplayFactor>),
    Rows::real(1267, "PACKnee", "Post Agc Compressor", "Knee", {"Knee|%.1f dB"}, 0.0f, 32.0f, 100.0f, 1, 1.0f,
               1.0f, VT_FIELD(S, chain.post_agc_params.knee))
        .enabled_when(is_on<1260>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10844, "Attack")
        .enabled_when(is_on<1260>),
    // A single row's name, kept as written with both percent signs, as the
    // single-band compressor's attack is (multiband list).
    Rows::real(1265, "PACDwn", "Post Agc Compressor", "Attack (time to drop 86%% in ms)", {"Attack|%.2f ms"},
               0.0f, 4000.0f, 10000.0f, 1, 3.0f, 1.0f, VT_FIELD(S, chain.post_agc_params.attack_ms))
        .enabled_when(is_on<1260>).attributes_by(fixed_display<kAttackDisplayFactor>),
    Rows::real(3710, "S3AThres", "Post Agc Compressor", "Max Attack Speed", {"Max Attack Speed|%.3f dB"},
               0.5f, 50.0f, 32768.0f, 2, 5.0f, 1.0f, VT_FIELD(S, chain.post_agc_gain.max_attack_speed_db))
        .enabled_when(is_on<1260>),
    Rows::boolean(3786, "PACSlAuA", "Post Agc Compressor", "Auto Fix Attack Shape",
                  {"Auto Attack Shape|%s", "Auto Shape|%s", "Auto|%s"}, 0,
                  VT_FIELD(S, chain.post_agc_gain.auto_fix_attack_shape)).wide(50)
        .enabled_when(is_on<1260>),
    Rows::real(3711, "S3NSlowA", "Post Agc Compressor", "Attack Shape", {"Attack Shape|%4.1f", "Shape|%4.1f"},
               0.25f, 500.0f, 16384.0f, 0, 8.0f, 1.0f, VT_FIELD(S, chain.post_agc_gain.attack_shape))
        .enabled_when(is_on<1260>).attributes_by(shape_display<3786, &GainComputerSettings::attack_shape_factor>),
    Rows::real(3712, "S3ASlow", "Post Agc Compressor", "Attack Oil Temperature Effect",
               {"Exceed Max Attack Speed|%.1f %%", "Exceed Max Speed|%.1f %%", "Exceed|%.1f %%"}, 0.0f, 1.0f,
               1.0f, 1, 1.0f, 100.0f, VT_FIELD(S, chain.post_agc_gain.attack_oil_temperature_effect))
        .enabled_when(attack_oil),
    Rows::real(3713, "S3ATSpd", "Post Agc Compressor", "Attack Oil Temperature Rise Speed",
               {"Exceed Attack Rise|%8.6f", "Exceed Rise|%8.6f", "Exc.Rise|%8.6f"}, 0.0f, 1.0f, 1.0f, 3,
               30.0f, 1.0f, VT_FIELD(S, chain.post_agc_gain.attack_oil_temperature_rise_speed))
        .enabled_when(is_enabled<3712>),
    Rows::real(2456, "PACAtGa", "Post Agc Compressor", "Attack Gamma",
               {"Attack Flatness|%.2f", "Att Flat|%.2f", "A.Flat|%.2f"}, 0.5f, 5.0f, 32.0f, 2, 1.0f, 1.0f,
               VT_FIELD(S, chain.post_agc.attack_gamma))
        .enabled_when(is_on<1260>),
    Rows::boolean(2733, "PACAtCo", "Post Agc Compressor", "Attack compatibility mode",
                  {"7.31 Attack compatibility|%s", "7.31 Att.Compat|%s", "7.31 Compat|%s"}, 0,
                  VT_FIELD(S, chain.post_agc.attack_compatibility)).hidden().not_saved()
        .enabled_when(is_on<1260>),
    Rows::caption(10845, "Limit")
        .enabled_when(is_on<1260>),
    Rows::gain(1268, "PACLim", "Post Agc Compressor", "Limit level",
               {"Limit level|%+.2f dB", "Limit|%+.2f dB"}, 0.100000001f, 2097152.0f, 33554432.0f, -3, 5.0f,
               32768.0f, 1.0f, VT_FIELD(S, chain.post_agc_params.limit_level))
        .enabled_when(is_on<1260>),
    Rows::real(3714, "S3LTIME", "Post Agc Compressor", "Limit speed", {"Limit speed|%.2f ms"}, 0.100000001f,
               50.0f, 1000.0f, 2, 2.0f, 1.0f, VT_FIELD(S, chain.post_agc_gain.limit_speed_ms))
        .enabled_when(below_limit),
    Rows::real(2505, "Si1LimD", "Post Agc Compressor", "Limiter attack distortion",
               {"Limiter distortion|%.1f%%", "Lim distort|%.1f%%"}, 0.00200000009f, 0.200000003f, 1.0f, 1,
               1.0f, 100.0f, VT_FIELD(S, chain.post_agc.limiter_attack_distortion)).wide(50)
        .enabled_when(is_on<1260>),
    Rows::real(2701, "PACLimRl", "Post Agc Compressor", "Limiter Maximum Release (time to rise 10 dB in ms)",
               {"Limiter max release|%+.2f ms", "L.max release|%+.2f ms", "L.Rel|%+.2f ms"}, 0.00100000005f,
               500.0f, 1000000.0f, 0, 2.0f, 1.0f, VT_FIELD(S, chain.post_agc.limiter_max_release_ms)).wide(50)
        .enabled_when(is_on<1260>),
    Rows::boolean(3715, "S3LBC", "Post Agc Compressor", "Limit before compress",
                  {"Limit before compress|%s", "Before compress|%s", "Before|%s"}, 0,
                  VT_FIELD(S, chain.post_agc_params.limit_before_compress))
        .enabled_when(below_limit),
    // Post-AGC compressor: release, gate, detection and side chain settings.
    Rows::spacer(0, 1, 1),
    Rows::caption(10846, "Release")
        .enabled_when(is_on<1260>),
    Rows::real(1264, "PACUps", "Post Agc Compressor", "Release (time to rise 10 dB in ms)",
               {"Release|%.2f ms"}, 0.00100000005f, 100000.0f, 1000000.0f, 0, 8.0f, 1.0f,
               VT_FIELD(S, chain.post_agc_params.release_ms))
        .enabled_when(is_on<1260>).attributes_by(release_display),
    Rows::real(3716, "S3RThres", "Post Agc Compressor", "Max Release Speed", {"Max Release Speed|%.3f dB"},
               0.5f, 50.0f, 32768.0f, 2, 5.0f, 1.0f, VT_FIELD(S, chain.post_agc_gain.max_release_speed_db))
        .enabled_when(is_on<1260>),
    Rows::boolean(3787, "PACSlAuR", "Post Agc Compressor", "Auto Fix Release Shape",
                  {"Auto Release Shape|%s", "Auto Shape|%s", "Auto|%s"}, 0,
                  VT_FIELD(S, chain.post_agc_gain.auto_fix_release_shape)).wide(50)
        .enabled_when(is_on<1260>),
    Rows::real(3717, "S3NSlowR", "Post Agc Compressor", "Release Shape", {"Release Shape|%4.1f"}, 0.25f,
               500.0f, 16384.0f, 0, 8.0f, 1.0f, VT_FIELD(S, chain.post_agc_gain.release_shape))
        .enabled_when(is_on<1260>).attributes_by(shape_display<3787, &GainComputerSettings::release_shape_factor>),
    Rows::real(3718, "S3RSlow", "Post Agc Compressor", "Release Oil Temperature Effect",
               {"Exceed Max Release Speed|%.1f %%", "Exceed Max Speed|%.1f %%", "Exceed|%.1f %%"}, 0.0f, 1.0f,
               1.0f, 1, 1.0f, 100.0f, VT_FIELD(S, chain.post_agc_gain.release_oil_temperature_effect))
        .enabled_when(release_oil),
    Rows::real(3719, "S3RTSpd", "Post Agc Compressor", "Release Oil Temperature Rise Speed",
               {"Exceed Release Rise|%8.6f", "Exceed Rise|%8.6f", "Exc.Rise|%8.6f"}, 0.0f, 1.0f, 1.0f, 3,
               30.0f, 1.0f, VT_FIELD(S, chain.post_agc_gain.release_oil_temperature_rise_speed))
        .enabled_when(is_enabled<3718>),
    Rows::real(3720, "S3RNonL", "Post Agc Compressor", "Exponential Release", {"Exponential Release|%.0f %%"},
               0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.post_agc_gain.exponential_release))
        .enabled_when(is_on<1260>),
    Rows::real(1533, "PACBrak", "Post Agc Compressor", "Soft release start",
               {"Release hold time|%.2f ms", "Release hold|%.2f ms"}, 0.0f, 1000.0f, 10000.0f, 1, 3.0f, 1.0f,
               VT_FIELD(S, chain.post_agc.soft_release_start))
        .enabled_when(is_on<1260>).attributes_by(hold_display),
    Rows::real(2457, "PACRlGa", "Post Agc Compressor", "Release Gamma",
               {"Release Flatness|%.2f", "Rel Flat|%.2f", "R.Flat|%.2f"}, 0.5f, 10.0f, 32.0f, 2, 1.0f, 1.0f,
               VT_FIELD(S, chain.post_agc.release_gamma))
        .enabled_when(is_on<1260>),
    Rows::real(2493, "PACUpTr", "Post Agc Compressor", "Inertia",
               {"Release Inertia|%.2f", "Rel Inertia|%.2f", "R.Inertia|%.2f"}, 0.0f, 2.0f, 32.0f, 2, 1.0f,
               1.0f, VT_FIELD(S, chain.post_agc.inertia))
        .enabled_when(is_on<1260>),
    Rows::real(2716, "PACSpri", "Post Agc Compressor", "Gass mode",
               {"Continuous Release|%.0f%%", "Cont.Rel|%.0f%%", "C.Rel|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f,
               100.0f, VT_FIELD(S, chain.post_agc.gass_mode))
        .enabled_when(is_on<1260>),
    Rows::caption(10847, "Release Gate")
        .enabled_when(is_on<1260>),
    Rows::real(3721, "Si2GSpd", "Post Agc Compressor", "Release Gate Speed",
               {"Gate speed|x %.1f", "Speed|x %.1f"}, 1.0f, 20.0f, 100.0f, 1, 1.0f, 1.0f,
               VT_FIELD(S, chain.post_agc_gain.release_gate_speed))
        .enabled_when(gate_speed),
    Rows::gain(3722, "Si2GStp", "Post Agc Compressor", "Release Gate Stop",
               {"Gate freeze|%+.2f dB (%.0f)", "Freeze|%+.2f dB (%.0f)", "Freeze|%+.2f dB"}, 0.0f, 2097152.0f,
               33554432.0f, -3, 5.0f, 32768.0f, 1.0f, VT_FIELD(S, chain.post_agc_gain.release_gate_stop))
        .enabled_when(is_on<1260>),
    Rows::gain(1266, "PACGat", "Post Agc Compressor", "Gate level",
               {"Gate level|%4.2f dB (%.0f)", "Gate|%4.2f dB (%.0f)"}, 0.0f, 524288.0f, 524288.0f, -1, 5.0f,
               32768.0f, 1.0f, VT_FIELD(S, chain.post_agc_params.gate_level))
        .enabled_when(gate_level),
    Rows::spacer(0, 1, 1),
    Rows::caption(10848, "Detection")
        .enabled_when(is_on<1260>),
    Rows::list(1532, "PACDete", "Post Agc Compressor", "Detection type",
               {"Detection type|%s", "Detection|%s"}, kDetectionTypes, 3, 0, 20,
               VT_FIELD(S, chain.post_agc_params.detection_type))
        .enabled_when(is_on<1260>),
    Rows::real(3723, "S3Peak", "Post Agc Compressor", "Peak mode", {"Peak mode|%.1f"}, 1.0f, 50.0f, 128.0f, 1,
               1.0f, 1.0f, VT_FIELD(S, chain.post_agc_gain.peak_mode))
        .enabled_when(is_on<1260>),
    Rows::boolean(1270, "PACB1770", "Post Agc Compressor", "ITU-BS.1770 Bass",
                  {"ITU-BS.1770 Bass|%s", "ITU1770 Bass|%s", "ITU Bass|%s"}, 0,
                  VT_FIELD(S, chain.post_agc_params.bs1770_bass))
        .enabled_when(is_on<1260>),
    Rows::boolean(1271, "PACB1770", "Post Agc Compressor", "ITU-BS.1770 Head",
                  {"ITU-BS.1770 Head|%s", "ITU1770 Head|%s", "ITU Head|%s"}, 0,
                  VT_FIELD(S, chain.post_agc_params.bs1770_head))
        .enabled_when(is_on<1260>),
    Rows::real(1531, "PACFB", "Post Agc Compressor", "Feedback", {"Feedback|%.0f%%", "Feedback|%.0f%%"}, 0.0f,
               1.0f, 1.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.post_agc_params.feedback))
        .enabled_when(is_on<1260>).attributes_by(feedback_width),
    Rows::real(1263, "PACRat", "Post Agc Compressor", "Ratio", {"Start Ratio|%.1f : 1", "S.Ratio|%.2f:1"},
               1.0f, 1000.0f, 10000.0f, 1, 5.0f, 1.0f, VT_FIELD(S, chain.post_agc_params.ratio))
        .enabled_when(is_on<1260>),
    Rows::real(4020, "PACWin", "Post Agc Compressor", "Window", {"Window|%.1f dB"}, 0.0f, 5.0f, 20.0f, 1,
               1.0f, 1.0f, VT_FIELD(S, chain.post_agc_gain.window))
        .enabled_when(is_on<1260>),
    Rows::real(1269, "PACChSe", "Post Agc Compressor", "Channel separation",
               {"Channel separation|%.0f%%", "Separation|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f,
               VT_FIELD(S, chain.post_agc_params.channel_separation))
        .enabled_when(is_on<1260>),
    Rows::real(3724, "S3LPFS", "Post Agc Compressor", "Lowpass Filter frequency", {"Lowpass below|%.0f"},
               10.0f, 24000.0f, 65536.0f, 2, 2.0f, 1.0f,
               VT_FIELD(S, chain.post_agc_gain.lowpass_frequency_hz))
        .enabled_when(is_on<1260>),
    Rows::real(3725, "S3Ahead", "Post Agc Compressor", "Lookahead (ms)", {"Lookahead|%.1f ms"}, 0.0f, 5.0f,
               100.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.post_agc_gain.look_ahead_ms))
        .enabled_when(is_on<1260>),
    Rows::real(1877, "PACLook", "Post Agc Compressor", "Look-ahead time",
               {"Look-ahead time|%.1f ms", "Look-ahead|%.1f ms", "Ahead|%.1f ms"}, 0.0f, 4.0f, 100.0f, 1,
               1.0f, 1.0f, VT_FIELD(S, chain.post_agc.look_ahead_ms)).wide(50)
        .enabled_when(is_on<1260>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10490, "Non-standard attack")
        .enabled_when(is_on<1260>),
    Rows::boolean(1808, "PACFAOn", "Post Agc Compressor", "Fast Attack enabled", {"Loud burst protection|%s"},
                  0, VT_FIELD(S, chain.post_agc.fast_attack_enabled))
        .enabled_when(is_on<1260>),
    Rows::real(1809, "PACFARat", "Post Agc Compressor", "Fast Attack Ratio",
               {"Level difference|%.2f", "Level diff|%.2f", "Lvl diff|%.2f"}, 1.25f, 4.0f, 16.0f, 2, 2.0f,
               1.0f, VT_FIELD(S, chain.post_agc.fast_attack_ratio)).wide(50)
        .enabled_when(is_on<1808>),
    Rows::gain(1854, "PACFMin", "Post Agc Compressor", "Loud burst minimum drop band 10",
               {"Minimum drop|%4.2f dB (%.2f)", "Min drop|%4.2f dB (%.2f)", "Min drop|%4.2f"}, 1.0f, 16.0f,
               64.0f, 2, 2.0f, 1.0f, 1.0f, VT_FIELD(S, chain.post_agc.loud_burst_min_drop)).wide(50)
        .enabled_when(is_on<1808>),
    Rows::real(1850, "PACFAttF", "Post Agc Compressor", "Fast Attack", {"Fast Attack|x%.2f ms"}, 0.0f,
               1000.0f, 10000.0f, 2, 3.0f, 1.0f, VT_FIELD(S, chain.post_agc.fast_attack)).wide(50)
        .enabled_when(is_on<1808>),
    Rows::real(1851, "PACFRelF", "Post Agc Compressor", "Fast Release speedup", {"Release speedup|x%.2f"},
               1.0f, 500.0f, 2000.0f, 1, 8.0f, 1.0f, VT_FIELD(S, chain.post_agc.fast_release_speedup))
        .wide(50)
        .enabled_when(is_on<1808>),
    Rows::caption(10457, "Non-standard release")
        .enabled_when(is_on<1260>),
    Rows::real(1272, "PACDyRi", "Post Agc Compressor", "Dynamic release speed",
               {"Dynamic release|%.2f", "Dynamic release|%.2f"}, 0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f,
               VT_FIELD(S, chain.post_agc.dynamic_release_speed)).wide(50)
        .enabled_when(is_on<1260>),
    Rows::real(1273, "PACDyRi", "Post Agc Compressor", "Dynamic release to 0 dB",
               {"Dynamic release to 0 dB|%.2f", "To 0 dB|%.2f"}, 0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f,
               VT_FIELD(S, chain.post_agc.dynamic_release_to_0db)).wide(50)
        .enabled_when(is_on<1260>),
    Rows::caption(10624, "Non-standard tweaks")
        .enabled_when(is_on<1260>),
    Rows::real(2613, "PACRmsBS", "Post Agc Compressor", "RMS block size", {"RMS block size|%.1f ms"},
               0.100000001f, 40.0f, 1000.0f, 1, 1.0f, 1.0f, VT_FIELD(S, chain.post_agc.rms_block_size))
        .enabled_when(rms_detection),
    Rows::real(2614, "PACPkBV", "Post Agc Compressor", "Peak smoothing", {"Peak smoothing|%.2f ms"},
               0.100000001f, 10.0f, 100.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.post_agc.peak_smoothing_ms))
        .enabled_when(peak_detection),
    Rows::real(2615, "PACPkBS", "Post Agc Compressor", "Peak bass detection",
               {"Bass detection|%.0f Hz", "Bass|%.0f Hz"}, 40.0f, 400.0f, 1.0f, 0, 1.0f, 1.0f,
               VT_FIELD(S, chain.post_agc.peak_bass_detection)).wide(50)
        .enabled_when(peak_detection),
    Rows::integer(2616, "PACPkBP", "Post Agc Compressor", "Smoothing bass power",
                  {"Smooth Bass power|%d", "Bass pow|%d", "Pow|%d"}, 0, 5, 10,
                  VT_FIELD(S, chain.post_agc.smoothing_bass_power)).wide(50)
        .enabled_when(peak_detection),
    Rows::section_header(10459, 3, {"Side chain"}),
    Rows::spacer(0, 1, 3),
    Rows::caption(10458, "Side chain", 1, 3, -1, -1)
        .enabled_when(is_on<1260>),
    Rows::layout_ref(1270),
    Rows::layout_ref(1271),
    Rows::boolean(1274, "PACPeqOn", "Post Agc Compressor", "Peq On", {"PEQ Sidechain|%s", "PEQ|%s"}, 0,
                  VT_FIELD(S, chain.post_agc_params.peq_on))
        .enabled_when(is_on<1260>),
    Rows::spacer(0, 0, 0),
    Rows::curve(1275, "PACPEQ", "Post Agc Compressor", "PEQ", {"PEQ|"}, 0, 0,
                VT_FIELD(S, chain.post_agc_params.peq)).size(300, 400)
        .enabled_when(is_on<1274>),
    // Stereo overview, azimuth, stereo boost and stereo image settings.
    Rows::section_header(10218, 1, {"Stereo"}),
    Rows::boolean(14, "StEnable", "Stereo", "Enabled", {"Stereo enhancements|%s"}, 1, NoField{}, 1)
        .not_saved()
        .rule_in(kRead, reads_on),
    Rows::caption(11041, "Stereo"),
    Rows::boolean(4100, "StEnable", "Stereo", "Enabled", {"Stereo enhancements|%s"}, 1,
                  VT_FIELD(S, engine.StEnable))
        .enabled_when(hear_ok<12>),
    Rows::caption(10267, "AZIMUTH"),
    Rows::layout_ref(225),
    Rows::layout_ref(10254),
    Rows::spacer(0, 1, 1),
    Rows::caption(10268, "Stereo Boost"),
    Rows::layout_ref(227),
    Rows::layout_ref(10273),
    Rows::caption(10269, "Stereo Image"),
    Rows::layout_ref(226),
    Rows::layout_ref(10274),
    Rows::layout_ref(10275),
    Rows::caption(10679, "ACR Stereo"),
    Rows::layout_ref(2800),
    Rows::layout_ref(10673),
    Rows::layout_ref(10674),
    Rows::section_header(10219, 2, {"AZIMUTH"}),
    Rows::caption(10145, "AZIMUTH"),
    Rows::boolean(225, "StAzimEn", "Stereo", "Stereo AZIMUTH Enabled", {"Azimuth correction enabled|%s"}, 1,
                  VT_FIELD(S, chain.stereo_image[0].StAzimEn))
        .enabled_when(hear_ok<5>),
    Rows::boolean(4099, "StAzHear", "Stereo", "Hear", {"Hear|%s"}, 0, VT_FIELD(S, chain.hear.flags[5]))
        .not_saved()
        .enabled_when(buttons),
    Rows::real(17, "StAzLim", "Stereo", "AZIMUTH limit", {"AZIMUTH limit|%.0f \xB5m"}, 0.0f, 100.0f, 1000.0f,
               0, 1.0f, 1.0f, VT_FIELD(S, chain.stereo_image[0].StAzLim))
        .enabled_when(is_on<225>),
    Rows::real(18, "StAzSpd", "Stereo", "AZIMUTH change speed", {"AZIMUTH change speed|%.2f \xB5m/s"}, 0.0f,
               2.0f, 10.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.stereo_image[0].StAzSpd))
        .enabled_when(is_on<225>),
    Rows::display(10254, ParameterKind::Readout25)
        .enabled_when(is_on<225>),
    Rows::section_header(10221, 2, {"Stereo Boost", "St Boost"}),
    Rows::caption(10147, "Stereo Boost"),
    Rows::boolean(227, "StBoosEn", "Stereo", "Stereo Boost Enabled", {"Stereo Boost|%s"}, 1,
                  VT_FIELD(S, chain.stereo_image[0].StBoosEn))
        .enabled_when(stereo_boost),
    Rows::boolean(242, "StBoRevb", "Stereo", "Stereo Boost Excessive Reverb Protection Enabled",
                  {"Protect against excessive reverb|%s"}, 0, VT_FIELD(S, chain.StBoRevb))
        .enabled_when(is_on<227>),
    Rows::boolean(231, "StBoAbov", "Stereo", "Stereo Boost - Never reduce below original level",
                  {"Never reduce below original level|%s"}, 0, VT_FIELD(S, chain.multiband.StBoAbov))
        .enabled_when(is_on<227>),
    Rows::real(228, "StBoStr", "Stereo", "Stereo Boost strength", {"Strength|%.2f"}, 0.0f, 20.0f, 100.0f, 2,
               1.0f, 1.0f, VT_FIELD(S, chain.multiband.StBoStr))
        .enabled_when(is_on<227>),
    Rows::real(229, "StBoMxIn", "Stereo", "Stereo Boost maximum amplification",
               {"Maximum amplification|%.2fx", "Max ampl.|%.2fx"}, 0.0f, 10.0f, 100.0f, 2, 1.0f, 1.0f,
               VT_FIELD(S, chain.multiband.StBoMxIn))
        .enabled_when(is_on<227>),
    Rows::real(230, "StBoMxIn", "Stereo", "Stereo Boost multiplier",
               {"Stereo multiplier|%.2fx", "Stereo mult|%.2fx"}, 0.0f, 1.0f, 10.0f, 2, 1.0f, 1.0f,
               VT_FIELD(S, chain.multiband.StBoMult))
        .enabled_when(is_on<227>),
    Rows::display(10273, ParameterKind::Meter)
        .enabled_when(is_on<227>),
    Rows::display(10650, ParameterKind::Meter).never_visible()
        .enabled_when(is_on<227>),
    Rows::display(10651, ParameterKind::Meter).never_visible()
        .enabled_when(is_on<227>),
    Rows::section_header(10222, 2, {"Stereo Image", "St Image"}),
    Rows::spacer(0, 1, 2),
    Rows::caption(10148, "Stereo Image", 1, 2, -1, -1),
    Rows::boolean(226, "StImagEn", "Stereo", "Stereo Image Enabled", {"Stereo Image enabled|%s"}, 1,
                  VT_FIELD(S, chain.stereo_image[0].StImagEn))
        .enabled_when(stereo_image),
    Rows::boolean(15, "StImDiff", "Stereo", "Stereo Image Difference", {"Stereo Image Difference|%s"}, 0,
                  VT_FIELD(S, chain.stereo_image[0].StImDiff))
        .enabled_when(on_and_buttons<226>),
    Rows::spacer(0, 0, 0),
    Rows::boolean(16, "StImCBas", "Stereo", "Center bass", {"Center bass|%s"}, 0,
                  VT_FIELD(S, chain.stereo_image[0].StImCBas))
        .enabled_when(is_on<226>),
    Rows::real(23, "StImPhas", "Stereo", "Extra phase shift", {"Phase shift|%+4.f deg"}, -1.0f, 1.0f, 2.0f, 0,
               1.0f, 180.0f, VT_FIELD(S, chain.stereo_image[0].StImPhas))
        .enabled_when(is_on<226>),
    Rows::spacer(0, 0, 0),
    Rows::real(19, "StImPhas", "Stereo", "Image phase amplifier",
               {"Image phase amplifier|%4.f%%", "Phase|%4.f%%"}, 0.0f, 8.0f, 25.0f, 0, 1.0f, 100.0f,
               VT_FIELD(S, chain.stereo_image[0].StImPhAmp))
        .enabled_when(is_on<226>),
    Rows::display(10274, ParameterKind::Meter)
        .enabled_when(is_on<226>),
    Rows::display(10652, ParameterKind::Meter).never_visible()
        .enabled_when(is_on<226>),
    Rows::display(10653, ParameterKind::Meter).never_visible()
        .enabled_when(is_on<226>),
    Rows::spacer(0, 0, 0),
    Rows::real(22, "StImWidt", "Stereo", "Image width amplifier",
               {"Image width amplifier|%4.f%%", "Width|%4.f%%"}, 0.0f, 8.0f, 25.0f, 0, 1.0f, 100.0f,
               VT_FIELD(S, chain.stereo_image[0].StImWidt))
        .enabled_when(is_on<226>),
    Rows::display(10275, ParameterKind::Meter)
        .enabled_when(is_on<226>),
    Rows::display(10654, ParameterKind::Meter).never_visible()
        .enabled_when(is_on<226>),
    Rows::display(10655, ParameterKind::Meter).never_visible()
        .enabled_when(is_on<226>),
    Rows::spacer(0, 0, 0),
    Rows::real(21, "StImMxPh", "Stereo", "Image phase amplifier maximum separation strength (new)",
               {"Image phase amplifier maximum separation strength|%4.f%%", "Max separ|%4.f%%"}, 0.0f, 1.0f,
               1.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.stereo_image[0].StImMxPh))
        .enabled_when(is_on<226>),
    Rows::real(20, "StImLim", "Stereo", "Image phase amplifier maximum angle (new)",
               {"Image phase amplifier maximum angle|%+4.f deg", "Max angle|%4.f deg"}, 0.0f, 1.0f, 1.0f, 0,
               1.0f, 180.0f, VT_FIELD(S, chain.stereo_image[0].StImLim))
        .enabled_when(is_on<226>),
    Rows::spacer(0, 0, 0),
    Rows::real(24, "StImStSt", "Stereo", "Mono or stereo only", {"Mono or stereo only|%+3.f%%"}, -1.0f, 1.0f,
               2.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.stereo_image[0].StImStSt))
        .enabled_when(is_on<226>),
    // ACR Stereo and Fake Stereo settings.
    Rows::section_header(10670, 2, {"ACR Stereo", "ACR"}),
    Rows::caption(10671, "ACR Stereo"),
    Rows::boolean(2800, "StDlOn", "Stereo Delay", "Enabled", {"ACR Stereo|%s"}, 1,
                  VT_FIELD(S, chain.stereo_delay.StDlOn))
        .enabled_when(acr_stereo),
    Rows::boolean(2801, "StDlDiff", "Stereo Delay", "Difference", {"Difference|%s"}, 0,
                  VT_FIELD(S, chain.stereo_delay.StDlDiff))
        .enabled_when(on_and_buttons<2800>),
    Rows::boolean(4101, "StDlHear", "Stereo Delay", "Hear", {"Hear|%s"}, 0, VT_FIELD(S, chain.hear.flags[14]))
        .not_saved()
        .enabled_when(buttons),
    Rows::real(2803, "StDlLvl", "Stereo Delay", "Boost", {"L-R Level Boost|%.0f %%", "Level|%.0f %%"}, 0.0f,
               3.0f, 10.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.stereo_delay.StDlLvl))
        .enabled_when(is_on<2800>),
    Rows::real(2802, "StDlChan", "Stereo Delay", "Delay", {"L-R Delay|%.1f msec", "Delay|%.1f msec"}, 0.0f,
               20.0f, 1000.0f, 1, 1.0f, 1.0f, VT_FIELD(S, chain.stereo_delay.StDlChan))
        .enabled_when(is_on<2800>),
    Rows::real(2804, "StDlMax", "Stereo Delay", "Limit below", {"Limit below|%.0f %%", "Limit|%.0f %%"},
               0.00999999978f, 1.0f, 10.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.stereo_delay.StDlMax))
        .enabled_when(is_on<2800>).rule_in(kVisibility, keep_ordered<2805, false, kTwoThirds>),
    Rows::real(2805, "StDlMaxZ", "Stereo Delay", "Do nothing if wider than",
               {"Stop all action if input is wider than|%.0f %%", "Stop if input wider than|%.0f %%",
                "Stop above|%.0f %%"},
               0.00999999978f, 2.0f, 10.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.stereo_delay.StDlMaxZ))
        .wide(60)
        .enabled_when(is_on<2800>).rule_in(kVisibility, keep_ordered<2804, true, kThreeHalves>),
    Rows::real(2806, "StDlMinZ", "Stereo Delay", "Do nothing if smaller than",
               {"Or smaller than|%.0f %%", "Stop below|%.0f %%"}, 0.0f, 0.100000001f, 1.0f, 0, 1.0f, 100.0f,
               VT_FIELD(S, chain.stereo_delay.StDlMinZ)).wide(40)
        .enabled_when(is_on<2800>),
    Rows::caption(10672, "Input, Extra Stereo & Limiter"),
    Rows::display(10673, ParameterKind::Meter)
        .enabled_when(is_on<2800>),
    Rows::display(10674, ParameterKind::Meter)
        .enabled_when(is_on<2800>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10676, "Bandpass"),
    Rows::real(2813, "StDlHipS", "Stereo Delay", "Highpass start frequency", {"Highpass from|%.0f Hz"}, 0.0f,
               1000.0f, 192000.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.stereo_delay.StDlHipS)).wide(50)
        .enabled_when(acr_bandpass).rule_in(kVisibility, keep_ordered<2814, false>),
    Rows::real(2814, "StDlHipE", "Stereo Delay", "Highpass stop frequency", {"Highpass to|%.0f Hz"}, 0.0f,
               1000.0f, 192000.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.stereo_delay.StDlHipE)).wide(50)
        .enabled_when(acr_bandpass).rule_in(kVisibility, keep_ordered<2813, true>),
    Rows::real(2815, "StDlLopS", "Stereo Delay", "Lowpass start frequency", {"Lowpass from|%.0f Hz"}, 2500.0f,
               24000.0f, 192000.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.stereo_delay.StDlLopS)).wide(35)
        .enabled_when(is_on<2800>).rule_in(kVisibility, keep_ordered<2816, false>),
    Rows::real(2816, "StDlLopE", "Stereo Delay", "Lowpass stop frequency", {"Lowpass to|%.0f Hz"}, 2500.0f,
               24000.0f, 192000.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.stereo_delay.StDlLopE)).wide(35)
        .enabled_when(is_on<2800>).rule_in(kVisibility, keep_ordered<2815, true>),
    Rows::gain(2817, "StDlLopL", "Stereo Delay", "Lowpass end level",
               {"End level|%.0f dB (%.0f%%)", "End level|%.0f dB"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 1.0f, 100.0f,
               VT_FIELD(S, chain.stereo_delay.StDlLopL)).wide(30)
        .enabled_when(is_on<2800>),
    Rows::caption(10678, "Punch detection"),
    Rows::real(2826, "StDlPVES", "Stereo Delay", "Peak detection volume effect strength",
               {"Volume effect|%.0f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f,
               VT_FIELD(S, chain.stereo_delay.StDlPVES))
        .enabled_when(is_on<2800>),
    Rows::real(2828, "StDlMETH", "Stereo Delay", "Peak detection method 1 release speed", {"Fadeout|%.7f"},
               1.00000001e-07f, 0.00100000005f, 1.0f, 7, 4.0f, 1.0f, VT_FIELD(S, chain.stereo_delay.StDlMETH))
        .enabled_when(is_on<2800>),
    Rows::real(2831, "StDlPDCM", "Stereo Delay", "Peak detection contrast L+R", {"L+R Contrast|%.0f%%"}, 1.0f,
               1.5f, 10.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.stereo_delay.StDlPDCM)).wide(50)
        .enabled_when(is_on<2800>),
    Rows::real(2832, "StDlPDCS", "Stereo Delay", "Peak detection contrast L-R", {"L-R Contrast|%.0f%%"}, 1.0f,
               5.0f, 10.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.stereo_delay.StDlPDCS)).wide(50)
        .enabled_when(is_on<2800>),
    Rows::real(2822, "StDlPDAS", "Stereo Delay", "Peak detection attack speed", {"Attack|%.5f"},
               9.99999975e-05f, 1.0f, 1.0f, 3, 3.0f, 1.0f, VT_FIELD(S, chain.stereo_delay.StDlPDAS)).wide(50)
        .enabled_when(is_on<2800>),
    Rows::real(2823, "StDlPDRS", "Stereo Delay", "Peak detection release speed", {"Release|%.6f"},
               9.99999997e-07f, 0.00999999978f, 1.0f, 5, 4.0f, 1.0f, VT_FIELD(S, chain.stereo_delay.StDlPDRS))
        .wide(50)
        .enabled_when(is_on<2800>),
    Rows::real(2824, "StDlPDR2", "Stereo Delay", "Peak detection relative release speed for volume",
               {"Relative volume release|%.1f%%", "Rel. vol. release|%.1f%%"}, 0.100000001f, 0.899999976f,
               1.0f, 1, 1.0f, 100.0f, VT_FIELD(S, chain.stereo_delay.StDlPDR2))
        .enabled_when(is_on<2800>),
    Rows::real(2821, "StDlPDFS", "Stereo Delay", "Peak detection drop speed",
               {"Speedup drop speed|%.5f", "Speedup drop|%.5f"}, 9.99999975e-06f, 0.100000001f, 1.0f, 5, 2.0f,
               1.0f, VT_FIELD(S, chain.stereo_delay.StDlPDFS)).wide(50)
        .enabled_when(is_on<2800>),
    Rows::real(2825, "StDlPDSM", "Stereo Delay", "Peak detection response speedup multiplier",
               {"Relative speedup|x%.1f", "Speedup|x%.1f"}, 0.0f, 10.0f, 100.0f, 1, 1.0f, 1.0f,
               VT_FIELD(S, chain.stereo_delay.StDlPDSM)).wide(50)
        .enabled_when(is_on<2800>),
    Rows::spacer(0, 1, 1),
    Rows::caption(10675, "Response speeds"),
    Rows::real(2808, "StDlPFAS", "Stereo Delay", "Peak follow attack speed",
               {"Peak follow attack|%.7f", "Peak attack|%.7f"}, 9.99999975e-05f, 1.0f, 1.0f, 4, 4.0f, 1.0f,
               VT_FIELD(S, chain.stereo_delay.StDlPFAS))
        .enabled_when(is_on<2800>),
    Rows::real(2809, "StDlPFRS", "Stereo Delay", "Peak follow release speed",
               {"Peak follow release|%.7f", "Peak release|%.7f"}, 1.00000001e-07f, 0.00100000005f, 1.0f, 7,
               4.0f, 1.0f, VT_FIELD(S, chain.stereo_delay.StDlPFRS))
        .enabled_when(is_on<2800>),
    Rows::real(2812, "StDl2nd", "Stereo Delay", "Secundary measurement speedup",
               {"Secondary tightness speedup|x%.1f", "Secondary|x%.1f"}, 1.0f, 50.0f, 1024.0f, 1, 1.0f, 1.0f,
               VT_FIELD(S, chain.stereo_delay.StDl2nd))
        .enabled_when(is_on<2800>),
    Rows::real(2810, "StDlAtAS", "Stereo Delay", "Attenuation attack speed",
               {"Attenuation attack|%.7f", "Att. attack|%.7f"}, 9.99999975e-05f, 1.0f, 1.0f, 4, 4.0f, 1.0f,
               VT_FIELD(S, chain.stereo_delay.StDlAtAS))
        .enabled_when(is_on<2800>),
    Rows::real(2811, "StDlAtRS", "Stereo Delay", "Attenuation release speed",
               {"Attenuation release|%.7f", "Att. release|%.7f"}, 9.99999997e-07f, 0.00999999978f, 1.0f, 7,
               4.0f, 1.0f, VT_FIELD(S, chain.stereo_delay.StDlAtRS))
        .enabled_when(is_on<2800>),
    Rows::real(2807, "StDlSOIT", "Stereo Delay", "Switch off if too much stereo speed",
               {"Switch off speed|%.7f"}, 1.00000001e-07f, 0.00100000005f, 1.0f, 7, 4.0f, 1.0f,
               VT_FIELD(S, chain.stereo_delay.StDlSOIT))
        .enabled_when(is_on<2800>),
    Rows::real(2820, "StDlLook", "Stereo Delay", "Lookahead time",
               {"Lookahead time|%.1f ms", "Lookahead|%.1f ms"}, 0.0f, 4.0f, 100.0f, 1, 1.0f, 1.0f,
               VT_FIELD(S, chain.stereo_delay.StDlLook))
        .enabled_when(is_on<2800>),
    Rows::section_header(10220, 2, {"Fake Stereo", "Fake"}),
    Rows::caption(10146, "Fake Stereo"),
    Rows::boolean(543, "StAzFake", "Channel Delay", "Fake Stereo Enabled", {"Fake Stereo enabled|%s"}, 1,
                  VT_FIELD(S, chain.channel_delay.StAzFake))
        .enabled_when(fake_stereo),
    Rows::real(97, "StAzChan", "Channel Delay", "Left Delay", {"Channel delay (left)|%.3f msec"},
               -0.100000001f, 0.100000001f, 10.0f, 3, 1.0f, 1.0f, VT_FIELD(S, chain.channel_delay.StAzChan))
        .enabled_when(is_on<543>),
    // Equalizer settings.
    Rows::section_header(10480, 1, {"Equalizer"}),
    Rows::spacer(0, 1, 3),
    Rows::caption(10481, "Equalizer", 1, 3, -1, -1),
    Rows::boolean(1003, "EqOn", "Equalizer", "Enabled", {"Equalizer|%s"}, 1,
                  VT_FIELD(S, chain.equalizer.EqOn))
        .enabled_when(hear_ok<16>),
    Rows::boolean(4097, "EqHear", "Equalizer", "Hear", {"Hear|%s"}, 0, VT_FIELD(S, chain.hear.flags[16]))
        .not_saved()
        .enabled_when(buttons),
    Rows::spacer(0, 0, 0),
    Rows::curve(1004, "EqPeq", "Equalizer", "PEQ", {"PEQ|"}, 0, 0, VT_FIELD(S, chain.equalizer.EqPeq))
        .size(300, 400)
        .enabled_when(is_on<1003>),
};

}  // namespace

// The one function of this file that is visible outside; the table and its rules stay private to
// it. The places record is taken by modifiable reference because the rows' fields point into it
// and some rules write derived values there, so it should outlive the list that is returned. The
// caller owns that list.
std::unique_ptr<ParameterList> make_input_dynamics_list(SettingsPlaces& places) {
    // The table is a constant with static lifetime, so the list can refer to its rows for as long
    // as it exists. fetches_extra_loudness is what provides the state non_fm_loudness tests;
    // without it the relative loudness for non-FM (3936) would have nothing to be enabled by.
    return make_row_list("input and dynamics", places, kInputDynamicsRows, {.fetches_extra_loudness = true});
}

}  // namespace vantrel
