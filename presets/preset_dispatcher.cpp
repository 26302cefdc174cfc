// The preset dispatcher: a catalogue row becomes settings. By the kind of
// its category the dispatcher resets the audio settings, writes the
// category's settings into the parameters, runs the row's body, sets the
// row's post amplifier, applies the parameters to the engine, writes the
// row's direct engine settings and ends with the default crossovers and the
// AGC start level. The direct writes come after the apply, so the
// parameters learn them only when the caller reads the engine back.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "params/default_crossovers.h"
#include "params/parameter_set.h"
#include "presets/preset_bodies.h"
#include "presets/preset_catalogue.h"
#include "presets/preset_dispatcher.h"

namespace vantrel {

namespace {

using B = BodyId;

// NaN marks an empty table cell because 0.0f is a real value there, such as a switch to turn off.
// NaN compares unequal even to itself, so a cell cannot be tested with == kLeave; use given().
constexpr float kLeave = std::numeric_limits<float>::quiet_NaN();  // "-": not written
// Every table value that may be kLeave has to pass this test before it is written, since neither
// write() nor set_float() filters NaN.
bool given(float v) { return !std::isnan(v); }

// The parameter group that each of the three category routines resets first, so that settings of
// the preset applied before do not leak into the next one.
constexpr int32_t kAudioGroup = 10384;
// Parameter identifier of the setting that EngineField::MainPosA reaches directly. The parameter
// is set before the apply, the engine field after it, so the engine write wins where a preset uses
// both.
constexpr int32_t kMainPosA = 7;

// ---------------------------------------------------------------- engine writes

// The engine settings the dispatcher writes directly, by the key of the
// parameter whose value the field holds.
enum class EngineField : uint8_t {
    // A name added here also needs a case in write(): its switch has no default, so a field
    // without one would be dropped silently at run time.
    NoisEnab, BbEnable, MainPreA, MainPosA, AgEnable, AgTarget, MbEnable, MbAttackSpeeds,
    MbDecaySpeeds, MbComLim, MbFiMax, MbFiDow, MbFiClp, MbPost, FiLiEnab, FiLiAmp, LdEnab, LdVal,
    SiAgc, StImPhas, StImWidt, LdBsShap, HaEnab, StAzimEn, StImagEn, StBoosEn, StBoStr, StBoMxIn,
    BpEnable, BpLowFrq, PrEnable, AmOn, AmStereo, AmPreemp, AmPreOut, FmEnab, FmPreOn, FmPreTm,
    B412On, B412Amp, AgBS412, LoEnab,
};
using F = EngineField;

// Gives every engine setting one float interface, so a table row can hold switches and amounts
// alike. The change goes straight into the engine's settings and bypasses the parameters, which
// see it when read_from_state runs.
void write(PresetEngine& e, EngineField field, float v) {
    EngineSettings& s = e.settings;
    ChainSettings& c = e.chain;
    // Stereo image writes go to the first record of the array; other records are left as they are.
    StereoImageRecord& stereo = c.stereo_image[0];
    // Any nonzero value switches on, and NaN counts as nonzero here. A kLeave that slipped through
    // would therefore turn a switch on instead of leaving it alone.
    const uint8_t on = v != 0.0f ? 1 : 0;
    switch (field) {
    case F::NoisEnab: c.noise_gate.NoisEnab = on; break;
    case F::BbEnable: c.bass_boost.BbEnable = on; break;
    case F::MainPreA: s.MainPreA = v; break;
    case F::MainPosA: s.MainPosA = v; break;
    case F::AgEnable: c.pre_compressor.AgEnable = on; break;
    case F::AgTarget: c.pre_compressor.AgTarget = v; break;
    case F::MbEnable: c.multiband.MbEnable = on; break;
    // One value goes into every element of the array, so a preset written this way has the same
    // speed in all bands.
    case F::MbAttackSpeeds: c.multiband.MbUp_B.fill(v); break;
    case F::MbDecaySpeeds: c.multiband.MbDowB.fill(v); break;
    case F::MbComLim: c.multiband.MbComLim = v; break;
    case F::MbFiMax: c.multiband.MbFiMax = v; break;
    case F::MbFiDow: c.multiband.MbFiDow = v; break;
    case F::MbFiClp: c.multiband.MbFiClp = v; break;
    case F::MbPost: c.multiband.MbPost = on; break;
    case F::FiLiEnab: c.final_limiter.FiLiEnab = on; break;
    case F::FiLiAmp: c.final_limiter.FiLiAmp = v; break;
    case F::LdEnab: s.LdEnab = on; break;
    // A table value of 2.0, as in the first four AM columns, is stored as 1.0. Parameter 8 is on
    // the other road, so its values must not be copied into this field unchanged.
    case F::LdVal: c.common.LdVal = v - 1.0f; break;  // the field holds the drive minus 1
    case F::SiAgc: s.SiAgc = on; break;
    case F::StImPhas: stereo.StImPhAmp = v; break;
    case F::StImWidt: stereo.StImWidt = v; break;
    case F::LdBsShap: c.common.LdBsShap = v; break;
    case F::HaEnab: c.common.HaEnab = on; break;
    case F::StAzimEn: stereo.StAzimEn = on; break;
    case F::StImagEn: stereo.StImagEn = on; break;
    case F::StBoosEn: stereo.StBoosEn = on; break;
    case F::StBoStr: c.multiband.StBoStr = v; break;
    case F::StBoMxIn: c.multiband.StBoMxIn = v; break;
    case F::BpEnable: s.BpEnable = on; break;
    case F::BpLowFrq: c.output_filter.BpLowFrq = v; break;
    case F::PrEnable: c.phase_rotator.PrEnable = on; break;
    case F::AmOn: c.am_transmitter.AmOn = on; break;
    case F::AmStereo: c.am_transmitter.AmStereo = on; break;
    case F::AmPreemp: c.am_transmitter.AmPreemp = on; break;
    case F::AmPreOut: c.am_transmitter.AmPreOut = on; break;
    case F::FmEnab: c.fm_encoder.FmEnab = on; break;
    case F::FmPreOn: c.fm_encoder.FmPreOn = on; break;
    // 1 for 75 us, 0 for 50 us. The chain's pre-emphasis and de-emphasis
    // filters take their time constant from this field with every block
    // (the FM tail's second word, see apply_fm).
    case F::FmPreTm: c.pre_emphasis[0].FmPreTm = on; break;
    case F::B412On: c.bs412.B412On = on; break;
    case F::B412Amp: c.bs412.B412Amp = v; break;
    case F::AgBS412: c.pre_compressor.AgBS412 = on; break;
    case F::LoEnab: s.LoEnab = on; break;
    }
}

// ---------------------------------------------------------------- FM categories

enum FmWrite : uint8_t { kBs412On = 1, kPrepareBs412 = 2, kLowpass16400 = 4 };

// One FM preset for both FM categories. The body differs between Europe and US for 0x2004 and
// 0x23001, which have 50 us and 75 us versions; the other rows name the same body twice. The row's
// fields are used in two phases: body, main_pos_a and adapt_75us work on the parameters before the
// apply, b412_amp and writes on the engine after it.
struct FmRow {
    // Key of the lookup, which takes the first match, so an identifier must stand in the table
    // once.
    int32_t id;
    BodyId body;      // FM Europe
    BodyId us_body;   // FM US
    // Set after the body has run and so overrides the body's own value; kLeave keeps whatever the
    // body or the reset left.
    float main_pos_a;
    // With kLeave, as for 0x15001, 0x1005 and 0x16001, the level stays as the parameters delivered
    // it.
    float b412_amp;   // stored into the engine after the apply
    // A set of FmWrite bits, so values can be combined: 0x2010 and 0x2011 carry both kBs412On and
    // kPrepareBs412.
    uint8_t writes;   // further direct writes after the apply
    bool adapt_75us;  // FM US only: loudness adapted to the 75 us pre-emphasis
};

// FM Europe rows 0 to 47 (also the FM US rows), then the BS412 rows, which
// serve both kinds.
constexpr FmRow kFmRows[] = {
    {0x2017, B::preset_body_2017_fm, B::preset_body_2017_fm, 1.0f, 0.48f, 0, false},
    {0x2016, B::preset_body_2016, B::preset_body_2016, 1.0f, 0.52f, 0, false},
    {0x2015, B::preset_body_2015, B::preset_body_2015, 1.0f, 0.54f, 0, false},
    {0x2013, B::preset_body_2013_fm, B::preset_body_2013_fm, 1.0f, 0.46f, 0, false},
    {0x2001, B::preset_body_2001_fm, B::preset_body_2001_fm, 1.0f, 0.47f, 0, false},
    {0x2002, B::preset_body_2002, B::preset_body_2002, 1.0f, 0.39f, 0, false},
    {0x2003, B::preset_body_2003_fm, B::preset_body_2003_fm, 1.0f, 0.34f, 0, false},
    {0x2004, B::preset_body_2004_fm50, B::preset_body_2004_fm75, 1.0f, 0.49f, 0, false},
    {0x2005, B::preset_body_2005_fm, B::preset_body_2005_fm, 1.0f, 0.57f, 0, false},
    {0x2007, B::preset_body_2007_fm, B::preset_body_2007_fm, 1.0f, 0.39f, 0, false},
    {0x2008, B::preset_body_2008, B::preset_body_2008, 1.0f, 0.39f, 0, false},
    {0x2009, B::preset_body_2009_fm, B::preset_body_2009_fm, 1.0f, 0.51f, 0, false},
    {0x200b, B::preset_body_200b_fm, B::preset_body_200b_fm, 1.0f, 0.51f, 0, false},
    {0x200d, B::preset_body_200d, B::preset_body_200d, 1.0f, 0.35f, 0, false},
    {0x1007, B::preset_body_1007_fm, B::preset_body_1007_fm, 1.0f, 0.31f, 0, false},
    {0x1008, B::preset_body_1008, B::preset_body_1008, 1.0f, 0.39f, 0, false},
    {0x1009, B::preset_body_1009, B::preset_body_1009, 1.0f, 0.43f, 0, false},
    {0x28001, B::preset_body_28001, B::preset_body_28001, 1.0f, 0.39f, 0, false},
    {0x27001, B::preset_body_27001, B::preset_body_27001, 1.0f, 0.26f, 0, false},
    {0x27002, B::preset_body_27002, B::preset_body_27002, 1.0f, 0.43f, 0, false},
    {0x27003, B::preset_body_27003, B::preset_body_27003, 1.0f, 0.28f, 0, false},
    {0x27004, B::preset_body_27004, B::preset_body_27004, 1.0f, 0.30f, 0, false},
    {0x27005, B::preset_body_27005, B::preset_body_27005, 1.0f, 0.66f, 0, false},
    {0x19004, B::preset_body_19004, B::preset_body_19004, 1.0f, 0.36f, 0, false},
    {0x8005, B::preset_body_8005, B::preset_body_8005, 1.0f, 0.35f, 0, false},
    {0x20001, B::preset_body_20001_fm, B::preset_body_20001_fm, 1.0f, 0.32f, 0, false},
    {0x400a, B::preset_body_400a, B::preset_body_400a, 1.0f, 0.22f, 0, false},
    {0x4009, B::preset_body_4009, B::preset_body_4009, 1.0f, 0.22f, 0, false},
    {0x4008, B::preset_body_4008, B::preset_body_4008, 1.0f, 0.37f, 0, false},
    {0x4001, B::preset_body_4001_fm, B::preset_body_4001_fm, 1.0f, 0.37f, 0, false},
    {0x4003, B::preset_body_4003, B::preset_body_4003, kLeave, 0.40f, 0, true},
    {0x1e002, B::preset_body_1e002_fm, B::preset_body_1e002_fm, 0.95f, 0.84f, 0, false},
    {0x1e003, B::preset_body_1e003_fm, B::preset_body_1e003_fm, 0.95f, 0.82f, 0, false},
    {0x1e004, B::preset_body_1e004_fm, B::preset_body_1e004_fm, 0.95f, 0.76f, 0, false},
    {0x12001, B::preset_body_12001, B::preset_body_12001, kLeave, 0.43f, 0, false},
    {0x300a, B::preset_body_300a_fm, B::preset_body_300a_fm, 0.95f, 0.50f, 0, false},
    {0x3001, B::preset_body_3001_fm, B::preset_body_3001_fm, kLeave, 0.53f, 0, true},
    {0x3005, B::preset_body_3005, B::preset_body_3005, kLeave, 0.63f, 0, true},
    {0x5003, B::preset_body_5003, B::preset_body_5003, 1.0f, 0.47f, 0, false},
    {0x5001, B::preset_body_5001, B::preset_body_5001, kLeave, 0.75f, 0, true},
    {0x15002, B::preset_body_15002, B::preset_body_15002, kLeave, 0.75f, 0, true},
    {0x23001, B::preset_body_23001_fm50, B::preset_body_23001_fm75, kLeave, 0.46f, 0, false},
    {0x24001, B::preset_body_24001, B::preset_body_24001, kLeave, 0.39f, 0, false},
    {0x1c001, B::preset_body_1c001, B::preset_body_1c001, kLeave, 0.36f, 0, false},
    {0x18001, B::preset_body_18001_fm, B::preset_body_18001_fm, kLeave, 0.75f, 0, false},
    {0x13001, B::preset_body_13001, B::preset_body_13001, kLeave, 0.92f, 0, false},
    {0x7001, B::preset_body_7001, B::preset_body_7001, kLeave, 0.94f, kLowpass16400, false},
    {0xb0002, B::preset_body_b0002_fm, B::preset_body_b0002_fm, kLeave, 1.0f, 0, false},
    // BS412
    {0x2014, B::preset_body_2013_fm, B::preset_body_2013_fm, 1.0f, 0.46f, kBs412On, false},
    {0x2012, B::preset_body_2001_fm, B::preset_body_2001_fm, 1.0f, 0.47f, kBs412On, false},
    {0x4007, B::preset_body_4001_fm, B::preset_body_4001_fm, 1.0f, 0.37f, kBs412On, false},
    {0x3007, B::preset_body_3001_fm, B::preset_body_3001_fm, kLeave, 0.53f, kBs412On, true},
    {0x5004, B::preset_body_5003, B::preset_body_5003, 1.0f, 0.47f, kBs412On, false},
    // These three bodies do not switch the limiting on themselves, which
    // their rows are named for: the row does.
    {0x15001, B::inline_15001, B::inline_15001, kLeave, kLeave, kBs412On, false},
    {0x1005, B::inline_1005, B::inline_1005, kLeave, kLeave, kBs412On, false},
    {0x16001, B::inline_16001, B::inline_16001, kLeave, kLeave, kBs412On, false},
    {0x2010, B::inline_2010, B::inline_2010, kLeave, 0.60f, kBs412On | kPrepareBs412, false},
    {0x2011, B::inline_2011, B::inline_2011, kLeave, 0.62f, kBs412On | kPrepareBs412, false},
};

// ---------------------------------------------------------------- web and generic

enum AfterApply : uint8_t {
    // The web settings turn FM off before the body runs, but a body may turn it on again. This
    // write comes after the apply and so has the last word.
    kFmOff = 1,                // FmEnab := 0 (before the soft steps)
    kHardLimitOn = 2,          // HaEnab := 1
    kSoft = 4,                 // the soft post-steps with the row's FiLiAmp
    // A short form of the soft steps: it sets the same post amplifier and hard limiter values but
    // leaves loudness, phase rotator and final limiter as the body set them.
    kPostAmpHardLimitOff = 8,  // MainPosA := 0.92, HaEnab := 0
    // Ends the routine early, so other bits set together with this one would have no effect.
    kEngineLiteral = 16,       // no body: the engine defaults and the row's literal writes
};

// One preset for the web and the generic category, each with its own body, post amplifier and
// after-apply bits. A category whose body is none, and whose bits lack kEngineLiteral, does not
// serve the preset, although the lookup finds the row. This is how 0x2009 stays web only and
// 0x1006 generic only.
struct WebGenericRow {
    int32_t id;
    BodyId web_body;           // none: the web category serves nothing
    float web_main_pos_a;
    // AfterApply bits for the web category. None of the rows sets kSoft here, so web presets keep
    // the limiter and loudness switches of their body.
    uint8_t web_after;
    BodyId generic_body;       // none (without kEngineLiteral): the generic category serves nothing
    // For a row with kSoft this value reaches the engine with the apply and is then replaced by
    // 0.92 from the soft steps: 0x2017 sets the parameter to 0.95, yet the engine ends at 0.92.
    float generic_main_pos_a;
    uint8_t generic_after;
    // Read under kSoft alone and written there without a given() test, so every row with kSoft
    // must state a number. Rows without kSoft may leave it at kLeave.
    float fili_amp;            // the soft steps' final limiter pre-amp
};

// Row order has no meaning for the lookup, but identifiers must be unique, since the first match
// is taken. Setting kEngineLiteral on a further row also requires a column for its identifier in
// literal_column.
constexpr WebGenericRow kWebGenericRows[] = {
    {0x2017, B::preset_body_2017_web, 0.95f, 0, B::preset_body_2017_web, 0.95f, kSoft, 0.60f},
    {0x2013, B::preset_body_2013_web, 0.95f, 0, B::preset_body_2013_web, 0.92f, kSoft, 0.60f},
    {0x2001, B::preset_body_2001_web, 0.95f, 0, B::preset_body_2001_web, 0.92f, kSoft, 0.60f},
    {0x2003, B::preset_body_2003_web, 0.95f, 0, B::preset_body_2003_web, 0.92f, kSoft, 0.50f},
    {0x2004, B::preset_body_2004_web, 0.95f, 0, B::preset_body_2004_web, 0.92f, kSoft, 0.60f},
    {0x2005, B::preset_body_2005_web, 0.95f, 0, B::preset_body_2005_web, 0.92f, kSoft, 0.65f},
    {0x2006, B::preset_body_2006, 0.95f, 0, B::preset_body_2006, 0.92f, kSoft, 0.60f},
    {0x2007, B::preset_body_2007_web, kLeave, 0, B::preset_body_2007_web, 0.92f, kSoft, 0.60f},
    {0x2009, B::preset_body_2009_web, 0.95f, kFmOff, B::none, kLeave, 0, kLeave},
    {0x200b, B::preset_body_200b_web, 0.95f, 0, B::preset_body_200b_web, 0.92f, kSoft, 0.54f},
    {0x1007, B::preset_body_1007_web, 0.95f, 0, B::preset_body_1007_web, 0.92f, kSoft, 0.40f},
    {0x28002, B::preset_body_28002, 0.95f, 0, B::preset_body_28002, 0.92f, kSoft, 0.56f},
    {0x27001, B::preset_body_27001, 1.0f, 0, B::preset_body_27001, 1.0f, kSoft, 0.40f},
    {0x27002, B::preset_body_27002, 1.0f, 0, B::preset_body_27002, 1.0f, kSoft, 0.50f},
    {0x27003, B::preset_body_27003, 1.0f, 0, B::preset_body_27003, 1.0f, kSoft, 0.40f},
    {0x27004, B::preset_body_27004, 1.0f, 0, B::preset_body_27004, 1.0f, kSoft, 0.40f},
    {0x27005, B::preset_body_27005, 1.0f, 0, B::preset_body_27005, 1.0f, kSoft, 0.60f},
    {0x22005, B::preset_body_22005, 0.92f, 0, B::preset_body_22005, 0.92f, kSoft, 0.64f},
    {0x22004, B::preset_body_22004, 0.95f, 0, B::preset_body_22004, 0.92f, kSoft, 0.55f},
    {0x22003, B::preset_body_22003, 0.95f, 0, B::preset_body_22003, 0.92f, kSoft, 0.55f},
    {0x22002, B::preset_body_22002, 0.95f, 0, B::preset_body_22002, 0.92f, kSoft, 0.55f},
    {0x22001, B::preset_body_22001, 0.95f, 0, B::preset_body_22001, 0.92f, kSoft, 0.55f},
    {0xc004, B::preset_body_c004_web, 0.95f, 0, B::preset_body_c004_generic, 0.92f, kSoft, 0.40f},
    {0xc005, B::preset_body_c005, 0.95f, 0, B::preset_body_c005, 0.92f, kSoft, 0.40f},
    {0xc006, B::preset_body_c006, 0.95f, 0, B::preset_body_c006, 0.92f, kSoft, 1.10f},
    {0x8006, B::preset_body_8006, 0.95f, 0, B::preset_body_8006, 0.92f, kSoft, 0.80f},
    {0x8004, B::preset_body_8004, 0.95f, 0, B::preset_body_8004, 0.92f, kSoft, 0.70f},
    {0x19004, B::preset_body_19004, 0.92f, kFmOff, B::preset_body_19004, 0.92f, kFmOff | kSoft, 0.50f},
    {0x19002, B::preset_body_19002, 0.95f, 0, B::none, kLeave, 0, kLeave},
    {0x25001, B::preset_body_25001, 0.95f, 0, B::preset_body_25001, 0.92f, kSoft, 0.25f},
    {0x25003, B::preset_body_25003, 0.95f, 0, B::preset_body_25003, 0.92f, kSoft, 0.25f},
    {0x25002, B::preset_body_25002, 0.95f, 0, B::preset_body_25002, 0.92f, kSoft, 0.30f},
    {0x4001, B::preset_body_4001_web, 0.95f, 0, B::preset_body_4001_web, 0.92f, kSoft, 0.50f},
    {0x4003, B::preset_body_4003, 0.95f, 0, B::preset_body_4003, 0.92f, kSoft, 0.50f},
    {0x4004, B::preset_body_4004, 0.95f, 0, B::preset_body_4004, 0.92f, kSoft, 0.52f},
    {0x20001, B::preset_body_20001_web, 0.95f, 0, B::preset_body_20001_web, 0.92f, kSoft, 0.75f},
    {0x20002, B::preset_body_20002, 0.95f, 0, B::preset_body_20002, 0.92f, kSoft, 0.50f},
    {0x300a, B::preset_body_300a_web, 0.95f, kFmOff, B::preset_body_300a_web, 0.92f, kFmOff | kSoft, 0.70f},
    {0x300b, B::preset_body_300b, 0.95f, 0, B::preset_body_300b, 0.92f, kSoft, 1.00f},
    {0x3009, B::preset_body_3009, 0.95f, 0, B::preset_body_3009, 0.92f, kSoft, 0.75f},
    {0x3006, B::preset_body_3006, 0.95f, 0, B::preset_body_3006, 0.92f, kSoft, 0.80f},
    {0x3001, B::preset_body_3001_web, 0.95f, 0, B::preset_body_3001_web, 0.92f, kSoft, 0.70f},
    {0x3002, B::preset_body_3002, 0.95f, 0, B::preset_body_3002, 0.92f, kSoft, 0.45f},
    {0x3003, B::preset_body_3003, 0.95f, 0, B::preset_body_3003, 0.92f, kSoft, 0.54f},
    {0x3004, B::preset_body_3004, 0.95f, 0, B::preset_body_3004, 0.92f, kSoft, 0.54f},
    {0x1e002, B::preset_body_1e002_web, 0.95f, 0, B::preset_body_1e002_web, 0.92f, kSoft, 1.00f},
    {0x1e003, B::preset_body_1e003_web, 0.95f, 0, B::preset_body_1e003_web, 0.92f, kSoft, 1.00f},
    {0x1e004, B::preset_body_1e004_web, 0.95f, 0, B::preset_body_1e004_web, 0.92f, kSoft, 1.00f},
    {0x21001, B::preset_body_21001, 0.95f, 0, B::preset_body_21001, 0.92f, kSoft, 0.70f},
    {0x23001, B::preset_body_23001_web, 0.95f, 0, B::preset_body_23001_web, 0.92f, kSoft, 0.60f},
    {0x18001, B::preset_body_18001_web, 0.95f, 0, B::preset_body_18001_generic, 0.92f, kPostAmpHardLimitOff, kLeave},
    {0xf001, B::preset_body_f001, 0.95f, 0, B::preset_body_f001, 0.92f, kSoft, 0.60f},
    {0x26001, B::preset_body_26001, 0.95f, 0, B::preset_body_26001, 0.95f, kSoft, 0.55f},
    {0x5001, B::preset_body_5001, 0.95f, 0, B::preset_body_5001, 0.92f, kSoft, 0.70f},
    {0xd001, B::preset_body_d001, 0.95f, 0, B::preset_body_d001, 0.92f, kSoft, 0.90f},
    {0x1a001, B::preset_body_1a001, 0.95f, 0, B::none, kLeave, 0, kLeave},
    {0x1d001, B::preset_body_1d001, 0.95f, 0, B::preset_body_1d001, kLeave, kFmOff | kSoft, 0.35f},
    {0x1d003, B::preset_body_1d003, 0.95f, 0, B::preset_body_1d003, kLeave, kFmOff | kSoft, 0.35f},
    {0x1d004, B::preset_body_1d004, 0.95f, 0, B::preset_body_1d004, kLeave, kFmOff | kSoft, 0.40f},
    {0x1f001, B::preset_body_1f001, 0.95f, 0, B::preset_body_1f001, 0.92f, kSoft, 0.40f},
    {0x7001, B::preset_body_7001, 0.95f, kFmOff, B::preset_body_7001, kLeave, kFmOff | kSoft, 0.90f},
    {0xb0002, B::preset_body_b0002_web, kLeave, 0, B::preset_body_b0002_web, kLeave, kSoft, 1.10f},
    {0x29001, B::preset_body_29001, kLeave, 0, B::preset_body_29001, kLeave, kSoft, 0.60f},
    {0x9001, B::preset_body_9001, 0.95f, 0, B::preset_body_9001, 0.92f, kSoft, 0.50f},
    {0xa006, B::preset_body_a006, 0.95f, 0, B::preset_body_a006, 0.92f, kSoft, 0.35f},
    {0x11001, B::preset_body_11001, 0.95f, kHardLimitOn, B::preset_body_11001, 0.92f, kSoft, 0.35f},
    {0x1001, B::none, kLeave, 0, B::none, kLeave, kEngineLiteral, kLeave},
    {0x1002, B::none, kLeave, 0, B::none, kLeave, kEngineLiteral, kLeave},
    {0x1006, B::none, kLeave, 0, B::preset_body_1006, kLeave, 0, kLeave},
};

// ---------------------------------------------------------------- engine-literal presets

// The AM rows (identifier = row index) and generic 0x1001 and 0x1002: one
// row per engine setting, one column per preset, kLeave where the preset
// leaves the default. The multiband speeds fill all 11 elements.
struct LiteralRow {
    // Names the setting this row writes; the floats after it are that setting's value for each
    // preset.
    EngineField field;
    // The order of these columns is repeated in the array of write_literals and in the numbers of
    // literal_column. All three have to change together, or a preset picks up the values of its
    // neighbour.
    float am0, am1, am2, am3, am6, am7, g1001, g1002;
};

// Rows are written from top to bottom over freshly reset engine defaults. A cell of 0.0f is an
// active write that turns something off or sets it to zero, while kLeave keeps the default:
// FiLiEnab is forced off in the first four AM columns, whereas LdEnab is left untouched in the am6
// and am7 columns.
constexpr LiteralRow kLiteralRows[] = {
    {F::NoisEnab, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, 1.0f},
    {F::BbEnable, kLeave, 1.0f, kLeave, 1.0f, kLeave, kLeave, kLeave, kLeave},
    {F::MainPreA, 40.0f, 40.0f, 40.0f, 40.0f, 40.0f, 40.0f, 10.0f, 10.0f},
    {F::MainPosA, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, 0.93f, 0.93f},
    {F::AgEnable, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {F::AgTarget, 30000.0f, 30000.0f, 30000.0f, 30000.0f, 30000.0f, 30000.0f, kLeave, kLeave},
    {F::MbEnable, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {F::MbAttackSpeeds, 0.00013f, 0.00013f, 0.00013f, 0.00013f, 0.00013f, 0.00013f, 0.00005f, 0.00005f},
    {F::MbDecaySpeeds, 0.0008f, 0.0008f, 0.0008f, 0.0008f, 0.0008f, 0.0008f, 0.0004f, 0.0004f},
    {F::MbComLim, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, 1.0f, 1.0f},
    {F::MbFiMax, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.6f, 0.6f},
    {F::MbFiDow, 0.0004f, 0.0004f, 0.0004f, 0.0004f, 0.0004f, 0.0004f, 0.5f, 0.5f},
    {F::MbFiClp, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, 1.0f, 1.0f},
    {F::MbPost, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {F::FiLiEnab, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {F::FiLiAmp, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 1.5f, 1.0f, 1.0f},
    {F::LdEnab, 1.0f, 1.0f, 1.0f, 1.0f, kLeave, kLeave, kLeave, kLeave},
    {F::LdVal, 2.0f, 2.0f, 2.0f, 2.0f, kLeave, kLeave, kLeave, kLeave},
    {F::SiAgc, 1.0f, 1.0f, 1.0f, 1.0f, kLeave, kLeave, kLeave, kLeave},
    {F::StImPhas, kLeave, kLeave, 0.0f, 0.0f, kLeave, 0.0f, kLeave, kLeave},
    {F::StImWidt, kLeave, kLeave, 0.0f, 0.0f, kLeave, 0.0f, kLeave, kLeave},
    {F::LdBsShap, 80.0f, 80.0f, 80.0f, 80.0f, 80.0f, 80.0f, kLeave, kLeave},
    {F::HaEnab, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, kLeave, kLeave},
    {F::StAzimEn, kLeave, kLeave, 1.0f, 1.0f, kLeave, 1.0f, 1.0f, 1.0f},
    {F::StImagEn, kLeave, kLeave, 1.0f, 1.0f, kLeave, 1.0f, kLeave, kLeave},
    {F::StBoosEn, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, 1.0f, 1.0f},
    {F::StBoStr, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, 3.0f, 3.0f},
    {F::StBoMxIn, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, 2.0f, 2.0f},
    {F::BpEnable, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, kLeave, kLeave},
    {F::BpLowFrq, 4500.0f, 4500.0f, 10000.0f, 10000.0f, 4500.0f, 10000.0f, kLeave, kLeave},
    {F::PrEnable, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, kLeave, kLeave},
    {F::AmOn, 1.0f, 1.0f, 1.0f, 1.0f, kLeave, kLeave, kLeave, kLeave},
    {F::AmStereo, 1.0f, 1.0f, 1.0f, 1.0f, kLeave, kLeave, kLeave, kLeave},
    {F::AmPreemp, kLeave, kLeave, 1.0f, 1.0f, kLeave, kLeave, kLeave, kLeave},
    {F::AmPreOut, kLeave, kLeave, 0.0f, 0.0f, kLeave, kLeave, kLeave, kLeave},
};

// The column of an engine-literal preset (-1: not one).
int literal_column(int32_t id, bool am) {
    // AM identifiers are small row numbers and generic ones are preset identifiers, so the flag
    // keeps the two number spaces apart.
    if (am) {
        // The place in this list is the column, so identifier 6 gives column 4 and 7 gives column
        // 5. Rows 4 and 5 of the AM category are absent, and asking for them gives -1.
        constexpr int32_t kAmRows[] = {0, 1, 2, 3, 6, 7};
        for (int c = 0; c < 6; ++c) {
            if (kAmRows[c] == id) return c;
        }
        return -1;
    }
    // The generic columns follow the six AM ones, hence 6 and 7.
    return id == 0x1001 ? 6 : id == 0x1002 ? 7 : -1;
}

// `column` must be 0 to 7, as it indexes the array below without a check. apply_am tests for -1
// first; apply_web_generic relies on kEngineLiteral being set just for 0x1001 and 0x1002, which
// both have a column.
void write_literals(PresetEngine& engine, int column) {
    for (const LiteralRow& r : kLiteralRows) {
        // Lays the named fields out as an array so that the column number can select one; the
        // order must be that of LiteralRow.
        const float values[] = {r.am0, r.am1, r.am2, r.am3, r.am6, r.am7, r.g1001, r.g1002};
        // Skipping kLeave is essential: as a NaN it would switch flags on and put NaN into level
        // fields.
        if (given(values[column])) write(engine, r.field, values[column]);
    }
}

void reset_engine_defaults_for_preset(PresetEngine& engine) {
    // The hook is supplied from outside and may be empty. In that case the literal writes land on
    // the settings the engine already has, and cells marked kLeave keep those instead of defaults.
    if (engine.reset_to_defaults) engine.reset_to_defaults();
}

template <class Row>
const Row* find_row(std::span<const Row> rows, int32_t id) {
    // A linear scan returning a pointer into the constant table, so nobody owns or frees the
    // result. Callers spell out the row type, as in find_row<FmRow>, because the template argument
    // cannot be deduced when a plain array is converted to a span.
    for (const Row& r : rows) {
        if (r.id == id) return &r;
    }
    // Null means that the identifier has no row in this table, which callers must test before use.
    return nullptr;
}

// ---------------------------------------------------------------- parameters

void set_text(ParameterSet& set, int32_t id, const char* text) {
    // Element 0 is the one addressed. An identifier without a parameter is skipped, so a preset
    // still applies to a set that lacks some parameters.
    if (Parameter* p = set.get(id)) p->set_value_text(0, text);
}

void set_float(ParameterSet& set, int32_t id, float v) {
    // Hands over the float itself rather than text, unlike the setters used for body steps. A null
    // result of the cast is skipped.
    if (auto* p = parameter_as<FloatParameter>(set.get(id))) p->set_value(v);
}

// FM Transmitter "Enabled" off, the AM transmitter off, 4096 samples latency.
void web_category_settings(ParameterSet& set) {
    // These settings are written before any body runs, so a body step on the same parameter
    // overrides them. Both the web and generic routine and the AM routine use them.
    set_text(set, 109, "0");
    set_text(set, 2787, "0");
    set_text(set, 263, "4096");
}

}  // namespace

// ---------------------------------------------------------------- the dispatcher

PresetCatalogue::PresetCategoryKind PresetCatalogue::kind_of(int32_t category) const {
    // The positions are members filled in while the catalogue is built, not constants, so they
    // cannot be case labels and are compared one by one. Were two positions equal, the later test
    // would win. A position that matches no category stays none.
    PresetCategoryKind kind = PresetCategoryKind::none;
    if (category == generic_category) kind = PresetCategoryKind::generic;
    if (category == web_category) kind = PresetCategoryKind::web;
    if (category == fm_europe_category) kind = PresetCategoryKind::fm_europe;
    if (category == fm_us_category) kind = PresetCategoryKind::fm_us;
    if (category == am_category) kind = PresetCategoryKind::am;
    return kind;
}

void PresetCatalogue::apply_builtin_preset(ParameterSet& set, PresetEngine& engine, int32_t category,
                                           int32_t id) {
    switch (kind_of(category)) {
    case PresetCategoryKind::fm_europe:
    // Both FM kinds share one routine; the comparison tells it whether to use the US body and 75
    // us or the European body and 50 us.
    case PresetCategoryKind::fm_us: apply_fm(set, engine, id, category == fm_us_category); break;
    case PresetCategoryKind::web: apply_web_generic(set, engine, id, false); break;
    case PresetCategoryKind::generic: apply_web_generic(set, engine, id, true); break;
    case PresetCategoryKind::am: apply_am(set, engine, id); break;
    // Applies no preset, yet control still goes on to the two steps after the switch.
    case PresetCategoryKind::none: break;
    }
    // Runs for each category and also when the identifier was not found, because the category
    // routines return here in every case.
    set_all_default_crossovers(set, false);
    // Has to come last: it computes from AgTarget, AgStart and MainPreA in the engine, and the
    // literal tables may just have changed AgTarget and MainPreA.
    update_agc_start_level(engine);
}

void PresetCatalogue::apply_preset_by_index(ParameterSet& set, PresetEngine& engine, int32_t category,
                                            int32_t row_index) {
    // A position outside the catalogue names no row: nothing to apply.
    if (category < 0 || category >= category_count() || row_index < 0 || row_index >= row_count(category)) return;
    // Copies the number out of the row, which may be 0 or less.
    const int32_t row_id = row(category, row_index).id;
    // AM presets are identified by row index, so row 0 with identifier 0 is passed on as 0. In the
    // FM, web and generic categories a small index matches no table row, since their identifiers
    // start above 0x1000; the category's own settings are still applied then.
    apply_builtin_preset(set, engine, category, row_id > 0 ? row_id : row_index);
    // Done after the new settings are in place, and skipped if the engine supplies no such hook.
    if (engine.clear_band_states) engine.clear_band_states();
    // Must follow all engine writes. The parameters still hold what they had at the apply, for
    // instance a post amplifier of 0.95 where the soft steps wrote 0.92 into the engine, and this
    // brings them into line.
    set.read_from_state();
}

PresetCatalogue::RowService PresetCatalogue::row_service(int32_t category, int32_t row_index) const {
    // Starts as "runs nothing", which is also the answer for each early return and each failed
    // lookup below. The whole method reads tables and changes neither parameters nor engine.
    RowService service;
    if (category < 0 || category >= category_count() || row_index < 0 || row_index >= row_count(category)) {
        return service;
    }
    const PresetEntry& entry = row(category, row_index);
    if (!entry.is_preset()) return service;
    // Uses the same substitution as apply_preset_by_index, and the two must stay alike, or this
    // would describe a different preset from the one that is applied.
    const int32_t id = entry.id > 0 ? entry.id : row_index;
    switch (kind_of(category)) {
    case PresetCategoryKind::fm_europe:
    case PresetCategoryKind::fm_us:
        if (const FmRow* r = find_row<FmRow>(kFmRows, id)) {
            // Reports the body that apply_fm would choose: 0x2004 gives the fm75 body in FM US and
            // the fm50 body in FM Europe.
            service.body = category == fm_us_category ? r->us_body : r->body;
        }
        break;
    case PresetCategoryKind::web:
    case PresetCategoryKind::generic:
        if (const WebGenericRow* r = find_row<WebGenericRow>(kWebGenericRows, id)) {
            const bool generic = category == generic_category;
            service.body = generic ? r->generic_body : r->web_body;
            // The bit is taken from the same category's column as the body. For 0x1001 it is set
            // for generic and clear for web, where the row therefore runs nothing.
            service.engine_literal = ((generic ? r->generic_after : r->web_after) & kEngineLiteral) != 0;
        }
        break;
    // AM presets have no body, so the field stays none and just the existence of a column counts.
    case PresetCategoryKind::am: service.engine_literal = literal_column(id, true) >= 0; break;
    case PresetCategoryKind::none: break;
    }
    return service;
}

void PresetCatalogue::run_row_body(ParameterSet& set, const PresetBody& body, float main_pos_a,
                                   bool adapt_75us) {
    // The body setters find their target through this member and do nothing while it is null, so
    // it has to be set before run_body. It is a borrowed pointer and does not own the set.
    current_parameter_set = &set;
    run_body(body);
    // Comes after the body so that the row's value replaces one the body may have set.
    if (given(main_pos_a)) set_float(set, kMainPosA, main_pos_a);
    // Scales the values the body has just left in the parameters, so it needs the body done first,
    // and it must precede the apply for the engine to receive the scaled values.
    if (adapt_75us) adapt_preset_to_75us(set);
    // Carries the finished parameters into the engine. Callers make their direct engine writes
    // after this method returns, as the apply could otherwise overwrite them.
    set.apply_to_state();
    // Puts the setters back to doing nothing, so that a later call cannot reach a set that may no
    // longer exist.
    current_parameter_set = nullptr;
}

void PresetCatalogue::apply_fm(ParameterSet& set, PresetEngine& engine, int32_t id, bool us) {
    // Clears the audio settings first; everything below builds on that state, and a body that
    // leaves a setting alone gets the reset value.
    set.reset_group(kAudioGroup, kResetSecond, false);
    // The category settings go in ahead of the body so that the body may override them. The 0x2011
    // body, for example, sets 109, 110 and 111 again itself.
    set_text(set, 110, "1");                 // FmPreOn
    set_text(set, 111, us ? "75" : "50");    // FmPreTm
    set_text(set, 109, "1");                 // FmEnab
    // This parameter gets a reset of its own in addition to the group reset, and is skipped if the
    // set does not have it.
    if (Parameter* p = set.get(3951)) p->reset_value(kResetSecond);  // B412CoBs
    set_text(set, 2787, "0");                // AmOn
    set_text(set, 263, "4096");              // GlobLate
    // An unknown identifier skips the body and the row's writes, but the category's pre-emphasis
    // and FM writes at the end still happen.
    if (const FmRow* r = find_row<FmRow>(kFmRows, id)) {
        // The loudness adaptation needs both conditions: 0x3001 is adapted in FM US and keeps the
        // body's loudness in FM Europe.
        run_row_body(set, preset_body(us ? r->us_body : r->body), r->main_pos_a, us && r->adapt_75us);
        // Replaces the level that came with the parameters. For 0x2011 the body sets B412Amp to
        // 1.0 and the row then stores 0.62 in the engine.
        if (given(r->b412_amp)) write(engine, F::B412Amp, r->b412_amp);
        // Overrides the body as well: the 0x2011 body sets B412On to 0, and this write turns it on
        // for its row. It must therefore stay behind run_row_body.
        if (r->writes & kBs412On) write(engine, F::B412On, 1.0f);
        if (r->writes & kPrepareBs412) write(engine, F::AgBS412, 1.0f);
        // Changes the filter frequency alone, without touching BpEnable; 0x7001 is the one row
        // that asks for it.
        if (r->writes & kLowpass16400) write(engine, F::BpLowFrq, 16400.0f);
    }
    // The remaining writes run for every FM preset, found or not, and have the last word over the
    // body. This matters for 0x2011 in FM US: its body sets the pre-emphasis time to "50", and the
    // write to FmPreTm below returns the engine to 75 us.
    write(engine, F::FmPreOn, 1.0f);
    // The FM tail sets two engine words to the category's 1 (75 us) or 0
    // (50 us): the "Pre-emphasis time" and the time constant of the chain's
    // pre-emphasis filters, a word no parameter shows. Here the two are one
    // field, so this one write sets both. A time constant of its own, which
    // no settings file reaches, left the filters at 50 us when the export of
    // an FM US preset was loaded as a settings file, so that the import
    // sounded different from the preset; the filters therefore take the
    // "Pre-emphasis time" itself. After an FM preset both forms run the
    // filters at the category's time constant; they part only where a
    // settings file gives a "Pre-emphasis time", which this form follows.
    write(engine, F::FmPreTm, us ? 1.0f : 0.0f);
    // Keeps the FM encoder on whatever the body did to parameter 109.
    write(engine, F::FmEnab, 1.0f);
}

void PresetCatalogue::apply_web_generic(ParameterSet& set, PresetEngine& engine, int32_t id, bool generic) {
    set.reset_group(kAudioGroup, kResetSecond, false);
    // Shared by both categories, generic included, and placed before the lookup, so it also takes
    // effect for an identifier without a row.
    web_category_settings(set);
    const WebGenericRow* r = find_row<WebGenericRow>(kWebGenericRows, id);
    if (r == nullptr) return;
    // From here on the flag picks one half of the row; fili_amp is the one setting that is not
    // split by category.
    const BodyId body = generic ? r->generic_body : r->web_body;
    const uint8_t after = generic ? r->generic_after : r->web_after;
    // Tested before the check for an empty body, because these rows have no body and would
    // otherwise return without doing anything.
    if (after & kEngineLiteral) {
        // Defaults first, literals second: the reset would wipe the literal writes, and the cells
        // marked kLeave count on the defaults being there.
        reset_engine_defaults_for_preset(engine);
        write_literals(engine, literal_column(id, false));
        // No apply takes place on this path. The preset exists in the engine alone until the
        // caller reads the parameters back.
        return;
    }
    // The row exists but does not serve this category, as with 0x19002 in generic, so there is
    // nothing to run or write.
    if (body == BodyId::none) return;
    // The 75 us adaptation is an FM US matter and stays off here. All writes that follow go
    // directly to the engine and depend on the apply inside this call being done.
    run_row_body(set, preset_body(body), generic ? r->generic_main_pos_a : r->web_main_pos_a, false);
    if (after & kFmOff) write(engine, F::FmEnab, 0.0f);
    // Used by 0x11001 in the web category, whose generic form goes through the soft steps and has
    // the same switch turned off.
    if (after & kHardLimitOn) write(engine, F::HaEnab, 1.0f);
    if (after & kPostAmpHardLimitOff) {
        // The fixed value replaces the row's generic_main_pos_a in the engine, and the parameter
        // learns it when it is read back.
        write(engine, F::MainPosA, 0.92f);
        write(engine, F::HaEnab, 0.0f);
    }
    // Turns off the hard limiter, loudness, LoEnab and phase rotator stages and leaves the
    // limiting to the final limiter, driven by the row's own pre-amp. The writes touch separate
    // fields, so their order among themselves does not matter; they have to stay after the apply.
    if (after & kSoft) {
        write(engine, F::MainPosA, 0.92f);
        write(engine, F::HaEnab, 0.0f);
        write(engine, F::LdEnab, 0.0f);
        write(engine, F::LoEnab, 0.0f);
        write(engine, F::PrEnable, 0.0f);
        write(engine, F::FiLiEnab, 1.0f);
        // 0x2017 gets 0.60 here and 0xc006 gets 1.10. FiLiAmp is the one soft step that differs
        // from row to row.
        write(engine, F::FiLiAmp, r->fili_amp);
    }
}

void PresetCatalogue::apply_am(ParameterSet& set, PresetEngine& engine, int32_t id) {
    set.reset_group(kAudioGroup, kResetSecond, false);
    // Must run before the literals, which state just the differences from the engine defaults.
    reset_engine_defaults_for_preset(engine);
    web_category_settings(set);
    const int column = literal_column(id, true);
    // Guards the unchecked index in write_literals. For an AM row without a column, such as 4, the
    // engine stays at its defaults.
    if (column >= 0) write_literals(engine, column);
}

// Changes two parameters relative to their present values, so it must run once per preset and
// after the body: a second call would lower the loudness again.
void adapt_preset_to_75us(ParameterSet& set) {
    constexpr int32_t kLdVal = 8;
    constexpr int32_t kLdHiPrio = 443;
    if (auto* loudness = parameter_as<FloatParameter>(set.get(kLdVal))) {
        // Multiplies by very nearly 1 / 1.15, so a loudness of 2.3 becomes about 2.0.
        loudness->set_value(loudness->get_value() * 0.86956525f);
    }
    if (auto* highs = parameter_as<FloatParameter>(set.get(kLdHiPrio))) {
        const float x = highs->get_value();
        // The smaller of one and a half times the value and 1.15. It works as a ceiling on the
        // raise, not on the value itself, as the next step shows.
        const float m = 1.5f * x < 1.15f ? 1.5f * x : 1.15f;
        // Taking the larger of the two means the value is raised or kept, not lowered: 0.5 becomes
        // 0.75, 1.0 would be 1.5 and stops at 1.15, and 1.3 stays 1.3 because 1.15 lies below it.
        // Zero stays zero.
        highs->set_value(x > m ? x : m);
    }
}

// Derives the starting gain from the target level and the expected input level. It acts during the
// engine's start-up phase alone and does nothing when the hook that reports the phase is empty.
void update_agc_start_level(PresetEngine& engine) {
    // The level goes to one module, the chain's automatic gain control
    // (AgModule::set_level), which starts every one of its level processors
    // from it: the start level is that module's starting gain and no other
    // module's, and the rule that defines it names that module alone.
    if (!engine.startup_phase || !engine.startup_phase()) return;
    // Read from the engine, not from the parameters, so direct writes made by the preset are taken
    // into account.
    const PreCompressorSettings& agc = engine.chain.pre_compressor;
    // The start level times the input amplification, scaled by 32768. The lower bound of 1 keeps
    // the division below defined when AgStart or MainPreA is 0.
    const float d = std::max(1.0f, 32768.0f * agc.AgStart * engine.settings.MainPreA);
    // With AgTarget 30000, MainPreA 40 and AgStart 0.1, d is 131072 and the level is 300 / 131072,
    // about 0.0023.
    float level = agc.AgTarget * 0.01f / d;
    // Caps the gain for small inputs: with AgStart 0, d is 1 and the same target would give 300,
    // which becomes 0.01.
    level = std::min(level, 0.01f);
    // d is positive, so just a negative AgTarget can lead here; the gain handed on then is 0.
    if (level < 0.0f) level = 0.0f;
    // The engine hook takes the finished value, between 0 and 0.01; without a hook the result is
    // dropped.
    if (engine.set_agc_start_level) engine.set_agc_start_level(level);
}

}  // namespace vantrel
