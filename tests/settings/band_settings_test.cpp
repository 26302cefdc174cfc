/*
 * Pins the numbers that band settings records take on construction, under the band-type rule,
 * after a reset and when copied. The tests start from a dirtied or freshly built record, run one
 * operation and compare the fields with literals, so a changed default has to be changed here too.
 * Two of the container tests walk the same table of constructor arguments and expected layouts.
 * The container values build on the rule: a container first gives its bands a type and a one-band
 * flag, then may replace some of what the rule wrote. The curve and clipper tests cover resets
 * that reach only part of a record.
 */
#include "settings/band_settings.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantrel {
namespace {

// This is 2 to the power 21, which a float holds exactly. The rule's table expects it as the limit
// level for each type except 3.
constexpr float kUnlimited = 2097152.0f;

// A band record whose every ruled field holds a value no default has, so a
// field the rule forgets to write shows up.
void dirty(SpectralDynamicsSettings& s, BandDynamicsParams& p) {
    // The band type and the one-band flag are left alone here, because they are the rule's inputs
    // and the caller has already set them.
    p.threshold = p.release_ms = p.feedback = p.ratio = -7.0f;
    p.channel_separation = p.limit_level = p.output_level = p.knee = p.attack_ms = -7.0f;
    p.detection_type = -7;
    s.look_ahead_ms = s.soft_release_start = s.punch_rise_time = s.follow_speed = -7.0f;
    // This flag gets 1 rather than -7; the rule is expected to clear it, so any non-zero value
    // would expose a missed write.
    s.fast_attack_enabled = 1;
    s.smoothing_bass_power = -7;
}

// Runs the rule once per row on a new, dirtied pair of records. A field passes only if the rule
// wrote it, since -7 matches no expected value.
TEST(BandTypeRule, CompressorParametersFollowTypeAndOneBandFlag) {
    struct Case {
        int band_type;
        bool one_band;
        float threshold, release_ms;
        int detection_type;
        float feedback, ratio, channel_separation, limit_level;
    };
    // The one-band flag turns detection to 1, feedback to 0 and channel separation to 0.5. Type 3
    // departs from this: it loses its feedback but keeps detection 0 and separation 0, and it
    // alone has a finite limit of 24525. Type 1 has detection 1 and feedback 0 even without the
    // flag. The last two rows are types outside 0 to 3, which take threshold 16384 and release 250
    // like type 0 but ratio 3 like type 2.
    const Case cases[] = {
        {0, false, 16384, 250, 0, 1.0f, 6.0f, 0.0f, kUnlimited},
        {0, true, 16384, 250, 1, 0.0f, 6.0f, 0.5f, kUnlimited},
        {1, false, 1.5f, 50, 1, 0.0f, 3.0f, 0.0f, kUnlimited},
        {1, true, 1.5f, 50, 1, 0.0f, 3.0f, 0.5f, kUnlimited},
        {2, false, 8192, 250, 0, 1.0f, 3.0f, 0.0f, kUnlimited},
        {2, true, 8192, 250, 1, 0.0f, 3.0f, 0.5f, kUnlimited},
        {3, false, 16384, 250, 0, 1.0f, 1.0f, 0.0f, 24525},
        {3, true, 16384, 250, 0, 0.0f, 1.0f, 0.0f, 24525},
        {-1, true, 16384, 250, 1, 0.0f, 3.0f, 0.5f, kUnlimited},
        {7, false, 16384, 250, 0, 1.0f, 3.0f, 0.0f, kUnlimited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.band_type << " one-band " << c.one_band);
        BandDynamicsParams params;
        SpectralDynamicsSettings s;
        s.band_type = c.band_type;
        s.alternative_path = c.one_band ? 1 : 0;
        dirty(s, params);
        apply_band_type_rule(s, params);

        // The rule reads these two fields and must not write them, or a second application would
        // give different parameters.
        EXPECT_EQ(s.band_type, c.band_type);
        EXPECT_EQ(s.alternative_path, c.one_band ? 1 : 0);
        EXPECT_FLOAT_EQ(params.threshold, c.threshold);
        EXPECT_FLOAT_EQ(params.release_ms, c.release_ms);
        EXPECT_EQ(params.detection_type, c.detection_type);
        EXPECT_FLOAT_EQ(params.feedback, c.feedback);
        EXPECT_FLOAT_EQ(params.ratio, c.ratio);
        EXPECT_FLOAT_EQ(params.channel_separation, c.channel_separation);
        EXPECT_FLOAT_EQ(params.limit_level, c.limit_level);
        // the same for every type
        EXPECT_FLOAT_EQ(params.output_level, 1.0f);
        EXPECT_FLOAT_EQ(params.knee, 1.0f);
        EXPECT_FLOAT_EQ(params.attack_ms, 4.0f);
        // band record: look-ahead only for one-band records
        EXPECT_FLOAT_EQ(s.look_ahead_ms, c.one_band ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(s.soft_release_start, 25.0f);
        EXPECT_FLOAT_EQ(s.punch_rise_time, 0.0166f);
        EXPECT_FLOAT_EQ(s.follow_speed, 0.00001f);
        EXPECT_EQ(s.fast_attack_enabled, 0);
        EXPECT_EQ(s.smoothing_bass_power, 3);
    }
}

// The fields up to variant are the constructor's arguments, the rest is what the built record must
// show. The mode passed in and the mode afterwards can differ: "Multiband Compressor 3" is built
// with 1 and ends with 2.
struct ContainerCase {
    const char* name;
    uint8_t kind;
    int32_t mode, flags, variant;
    int bands;
    int32_t mode_after;
    float first_frequency, last_frequency, upper_limit;
    float coupling, flat_response, freedom;
    bool gain_bands;
};

const ContainerCase kContainers[] = {
    {"Multiband Compressor 3", 0, 1, 3, 0, 5, 2, 60, 22000, 22000, 0.4f, 0.54f, 0.71f, true},
    {"Multiband Compressor 5", 0, 2, 3, 1, 7, 2, 40, 22000, 22000, 0.4f, 0.54f, 0.71f, true},
    {"Zadozer Edovovuz 2", 1, 1, 1, 0, 9, 1, 26, 14765, 14765, 0.2f, 0.44f, 0.61f, false},
};

// Builds a record from each row and checks the layout, then the starting state of each band.
TEST(BandContainerSettings, ConstructionGivesEachStageItsLayout) {
    for (const ContainerCase& c : kContainers) {
        SCOPED_TRACE(c.name);
        BandContainerSettings s(c.kind, c.mode, c.flags, c.variant);
        // The band count is 5, 7 or 9, yet the loops below run over kBands entries, as the arrays
        // are filled beyond the bands in use.
        EXPECT_EQ(s.band_count, c.bands);
        EXPECT_EQ(s.mode, c.mode_after);
        // The argument is kept beside the mode derived from it, so both can be read later.
        EXPECT_EQ(s.mode_argument, c.mode);
        EXPECT_FLOAT_EQ(s.centre_frequency[0], c.first_frequency);
        // Index 8 is read whatever the band count is; the five-band record also holds 22000 there.
        EXPECT_FLOAT_EQ(s.centre_frequency[8], c.last_frequency);
        EXPECT_FLOAT_EQ(s.upper_limit_frequency, c.upper_limit);
        EXPECT_FLOAT_EQ(s.coupling, c.coupling);
        EXPECT_FLOAT_EQ(s.flat_response, c.flat_response);
        EXPECT_FLOAT_EQ(s.first_band_freedom, c.freedom);
        EXPECT_FLOAT_EQ(s.last_band_freedom, c.freedom);
        // Frequencies must rise strictly, also past the band count. The loop starts at 1 because
        // each entry is compared with the one before.
        for (int b = 1; b < BandContainerSettings::kBands; ++b) {
            EXPECT_GT(s.centre_frequency[b], s.centre_frequency[b - 1]) << "band " << b;
        }
        EXPECT_EQ(s.has_gain_bands(), c.gain_bands);
        for (int b = 0; b < BandContainerSettings::kBands; ++b) {
            // A kind other than 0 marks its bands as one-band with type -1, which the rule treats
            // as an unknown type. Kind 0 uses type 2 without the flag, hence threshold 8192 and
            // ratio 3 unless the container replaces them.
            EXPECT_EQ(s.spectral_bands[b].alternative_path, c.kind != 0 ? 1 : 0);
            EXPECT_EQ(s.spectral_bands[b].band_type, c.kind == 0 ? 2 : -1);
            for (int j = 0; j < BandContainerSettings::kBands; ++j) {
                // The matrix starts as the identity: each band is coupled to itself alone.
                EXPECT_FLOAT_EQ(s.coupling_matrix[b][j], b == j ? 1.0f : 0.0f);
            }
            EXPECT_EQ(s.coupling_automatic[b], 1);
            EXPECT_EQ(s.coupling_normalize[b], 1);
        }
    }
}

// Variant 1 overwrites the rule's type 2 values with a ratio of 1000 and short times.
TEST(BandContainerSettings, Multiband5GainBandsAreFastLimiters) {
    BandContainerSettings s(0, 2, 3, 1);
    struct Case {
        int band;
        float attack_ms, release_ms;
    };
    // The attack falls over the first three bands and then stays at 0.6. The release follows it:
    // 1.8 x 3.125 = 5.625, 1.2 x 3.125 = 3.75 and 0.6 x 3.125 = 1.875.
    const Case cases[] = {{0, 1.8f, 5.625f},
                          {1, 1.2f, 3.75f},
                          {2, 0.6f, 1.875f},
                          {6, 0.6f, 1.875f},
                          {8, 0.6f, 1.875f}};
    for (const Case& c : cases) {
        const BandDynamicsParams& p = s.band_params[c.band];
        // Messages count bands from 1, the arrays from 0.
        EXPECT_FLOAT_EQ(p.attack_ms, c.attack_ms) << "band " << c.band + 1;
        EXPECT_FLOAT_EQ(p.release_ms, c.release_ms) << "band " << c.band + 1;
        // release is always 3.125 times the attack
        EXPECT_FLOAT_EQ(p.release_ms / p.attack_ms, 3.125f);
    }
    for (int b = 0; b < BandContainerSettings::kBands; ++b) {
        EXPECT_FLOAT_EQ(s.band_params[b].ratio, 1000.0f) << "band " << b + 1;
        EXPECT_FLOAT_EQ(s.band_params[b].feedback, 1.0f);
        EXPECT_FLOAT_EQ(s.band_params[b].channel_separation, 1.0f);
    }
    // the variant-0 container keeps the band-type values
    BandContainerSettings mb3(0, 1, 3, 0);
    // These are the rule's values for type 2 with the one-band flag clear.
    EXPECT_FLOAT_EQ(mb3.band_params[0].ratio, 3.0f);
    EXPECT_FLOAT_EQ(mb3.band_params[0].threshold, 8192.0f);
    EXPECT_FLOAT_EQ(mb3.band_params[0].limit_level, kUnlimited);
}

TEST(BandContainerSettings, ZadozerLookAheadFallsFromLowToHighBands) {
    BandContainerSettings s(1, 1, 1, 0);
    EXPECT_FLOAT_EQ(s.spectral_bands[0].look_ahead_ms, 4.0f);
    EXPECT_FLOAT_EQ(s.spectral_bands[8].look_ahead_ms, 0.5f);
    // Only the two ends are pinned to numbers; between them each band must look ahead strictly
    // less than the one below it.
    for (int b = 1; b < BandContainerSettings::kBands; ++b) {
        EXPECT_LT(s.spectral_bands[b].look_ahead_ms, s.spectral_bands[b - 1].look_ahead_ms)
            << "band " << b + 1;
    }
    for (int b = 0; b < BandContainerSettings::kBands; ++b) {
        const SpectralDynamicsSettings& band = s.spectral_bands[b];
        // the container's values replace the one-band values of the band rule
        EXPECT_EQ(s.band_params[b].detection_type, 0);
        // For type -1 with the one-band flag the rule gives separation 0.5 and detection 1, so a
        // zero shows that the container writes after the rule.
        EXPECT_FLOAT_EQ(s.band_params[b].channel_separation, 0.0f);
        EXPECT_FLOAT_EQ(band.punch_subtract, 0.0f);
        EXPECT_FLOAT_EQ(band.dynamics_detection, 0.2f);
        EXPECT_FLOAT_EQ(band.punch_big_spike_removal, b == 7 ? 3.3f : b == 8 ? 2.9f : 3.5f);
    }
    EXPECT_FLOAT_EQ(s.spectral_bands[0].multiplier, 0.88f);
    EXPECT_FLOAT_EQ(s.spectral_bands[8].multiplier, 0.8f);
}

// Changes fields in each part of a record, then expects the reset to bring back the layout of that
// record's own constructor arguments.
TEST(BandContainerSettings, SetDefaultsUndoesAPreset) {
    for (const ContainerCase& c : kContainers) {
        SCOPED_TRACE(c.name);
        BandContainerSettings s(c.kind, c.mode, c.flags, c.variant);
        s.enabled = 1;
        s.mode = 5;
        s.band_count = 3;
        s.coupling_matrix[2][4] = 0.7f;
        s.coupling_automatic[3] = 0;
        s.steepness_left[1] = 8.0f;
        s.combine_with_previous = 1;
        s.band_params[0].threshold = 1.0f;
        s.spectral_bands[8].look_ahead_ms = 20.0f;
        if (c.gain_bands) s.gain_bands[4].peak_mode = 3.0f;

        // The call takes no arguments, so the record itself has to retain what kind it is: after
        // this a seven-band record has seven bands again, not five.
        s.set_defaults();
        EXPECT_EQ(s.enabled, 0);
        EXPECT_EQ(s.mode, c.mode_after);
        EXPECT_EQ(s.band_count, c.bands);
        EXPECT_FLOAT_EQ(s.coupling_matrix[2][4], 0.0f);
        EXPECT_EQ(s.coupling_automatic[3], 1);
        EXPECT_FLOAT_EQ(s.steepness_left[1], 32.0f);
        EXPECT_EQ(s.combine_with_previous, 0);
        EXPECT_NE(s.band_params[0].threshold, 1.0f);
        // Kind 1 has its own falling look-ahead, 0.5 in the last band. The others have the
        // one-band flag clear, for which the rule gives 0.
        EXPECT_FLOAT_EQ(s.spectral_bands[8].look_ahead_ms, c.kind == 1 ? 0.5f : 0.0f);
        if (c.gain_bands) {
            EXPECT_FLOAT_EQ(s.gain_bands[4].peak_mode, 1.0f);
        }
    }
}

TEST(BandContainerSettings, CopiesAreIndependent) {
    // Plain data: a copy shares nothing with its original.
    BandContainerSettings a(0, 1, 3, 0);
    BandContainerSettings b = a;
    b.band_params[2].threshold = 1.0f;
    b.spectral_bands[2].look_ahead_ms = 9.0f;
    EXPECT_NE(a.band_params[2].threshold, 1.0f);
    EXPECT_NE(a.spectral_bands[2].look_ahead_ms, 9.0f);
}

// Each band's settings record (spectral and gain computer) refers to its
// own band's compressor parameters: in the record a stage is built with, in
// a copy of it (the copy's own parameters) and in a record assigned to (it
// keeps its own); a band record copied on its own refers to none, never to
// the parameters of the record it came from.
TEST(BandContainerSettings, EachBandRecordRefersToItsOwnParameters) {
    const BandContainerSettings a(0, 1, 3, 0);
    const auto copy = std::make_unique<BandContainerSettings>(a);
    // Built as another kind on purpose: its links already point at its own parameters, and the
    // assignment must copy the values without taking over the addresses held by the source.
    auto assigned = std::make_unique<BandContainerSettings>(1, 1, 1, 0);
    *assigned = a;
    const BandContainerSettings* records[] = {&a, copy.get(), assigned.get()};
    for (const BandContainerSettings* s : records)
        for (int b = 0; b < BandContainerSettings::kBands; ++b)
            for (const BandParamsLink* link :
                 {&s->spectral_bands[b].band_params, &s->gain_bands[b].band_params})
                EXPECT_EQ(link->params(), &s->band_params[b]) << "band " << b;
    // The parameter values do travel with the assignment, although the links do not.
    EXPECT_EQ(assigned->band_params[3].threshold, a.band_params[3].threshold);
    // A link that kept the address would dangle once the container it came from was destroyed, so
    // a lone copy holds null.
    const SpectralDynamicsSettings alone = a.spectral_bands[0];
    EXPECT_EQ(alone.band_params.params(), nullptr);
    const GainComputerSettings gain_alone = a.gain_bands[0];
    EXPECT_EQ(gain_alone.band_params.params(), nullptr);
}

TEST(EqualizerCurve, ResetAndSize) {
    EqualizerCurve c;
    c.points[17] = 3.0f;
    c.mode = 60;
    c.point_count = 5;
    c.end_marker = 4;
    c.reset();
    EXPECT_FLOAT_EQ(c.points[17], 0.0f);
    EXPECT_EQ(c.mode, 9);
    EXPECT_EQ(c.point_count, 256);
    EXPECT_EQ(c.marker, -1);
    EXPECT_EQ(c.end_marker, -2);
    // Must follow the reset, which writes 256 points and mode 9 into the same two fields; in the
    // other order the smaller size would be lost.
    c.set_size();
    EXPECT_EQ(c.point_count, 64);
    EXPECT_EQ(c.mode, 12);
}

// The fields fall into three groups: restored by either reset, restored by a full reset only, and
// set by construction alone.
TEST(ClipperSettings, PartialResetKeepsCompositeAndFullResetFields) {
    ClipperSettings c;
    // An untouched record supplies most expected values, so these checks hold even if a default
    // changes.
    const ClipperSettings d;
    c.COMPLimP = 1;
    c.COMPLimV = 1.4f;
    c.StokLoos = 1.8f;
    c.ClPEQ.points[3] = 2.0f;
    c.COMPOST = 1;
    c.LdQualCo = 9;
    c.LdQual = 1;
    c.LdDisCT = 9.0f;
    c.LdPreOn = 1;
    c.LdMQual = 7;
    c.LdBsClStHighs = 9;  // second and third fields of a shared key
    c.LdGapBPThreshold = 9.0f;

    c.reset(false);
    EXPECT_EQ(c.LdBsClStHighs, d.LdBsClStHighs);
    EXPECT_FLOAT_EQ(c.LdGapBPThreshold, d.LdGapBPThreshold);
    EXPECT_EQ(c.LdQual, d.LdQual);
    EXPECT_FLOAT_EQ(c.LdDisCT, d.LdDisCT);
    EXPECT_EQ(c.LdPreOn, d.LdPreOn);
    EXPECT_EQ(c.LdMQual, d.LdMQual);
    EXPECT_EQ(c.COMPOST, 1);
    EXPECT_EQ(c.LdQualCo, 9);
    EXPECT_EQ(c.COMPLimP, 1);
    EXPECT_FLOAT_EQ(c.COMPLimV, 1.4f);
    EXPECT_FLOAT_EQ(c.StokLoos, 1.8f);
    EXPECT_FLOAT_EQ(c.ClPEQ.points[3], 2.0f);

    // Runs on the same record, where the fields kept by the partial reset still hold their changed
    // values.
    c.reset(true);
    EXPECT_EQ(c.COMPOST, d.COMPOST);
    EXPECT_EQ(c.LdQualCo, d.LdQualCo);
    EXPECT_EQ(c.COMPLimP, 1);  // set by construction alone
    // The curve has the 64 points of set_size, not the 256 of a bare curve reset.
    EXPECT_EQ(c.ClPEQ.point_count, 64);
}

}  // namespace
}  // namespace vantrel
