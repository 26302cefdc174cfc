/*
 * Builds the settings records for band dynamics, equaliser curves, the clipper and the phase
 * equaliser, and puts their defaults back on request. For a band container the defaults are laid
 * down in layers: apply_band_type_rule fills each spectral band from a table row, then the variant
 * sets the band layout, then kind 1 puts its own per-band tables on top. Later layers overwrite
 * earlier ones, so their order decides the result. The band settings take their shared parameters
 * from the container's own `band_params`, which the constructor links before it applies any
 * defaults.
 */
#include "settings/band_settings.h"

namespace vantrel {

namespace {

constexpr float kUnlimited = 2097152.0f;  // 2^21: a limit no band reaches

// One row of per-type values. The three bools say whether a parameter follows the band's
// `alternative_path` flag; `detection_type` is read only where `detection_is_flag` is false, so
// the 0 in the other rows has no effect.
struct BandTypeRow {
    float threshold;
    float release_ms;
    bool detection_is_flag;  // detection type = one-band flag, else fixed
    int32_t detection_type;
    bool feedback_by_flag;  // 0 with the flag, else 1.0; else fixed 0
    float ratio;
    bool separation_by_flag;  // 0.5 with the flag, else 0; else fixed 0
    float limit_level;
};

// Band types 0 to 3; index 4 serves every other type.
constexpr BandTypeRow kBandTypeRows[5] = {
    {16384.0f, 250.0f, true, 0, true, 6.0f, true, kUnlimited},
    {1.5f, 50.0f, false, 1, false, 3.0f, true, kUnlimited},
    {8192.0f, 250.0f, true, 0, true, 3.0f, true, kUnlimited},
    {16384.0f, 250.0f, false, 0, true, 1.0f, false, 24525.0f},
    {16384.0f, 250.0f, true, 0, true, 3.0f, true, kUnlimited},
};

// The band loops index these tables up to `kBands`, so `kBands` must not exceed nine. All the
// entries are copied whatever the band count: variant 1 counts 7 bands, up to 15000, yet 20000 and
// 22000 are filled in too.
constexpr float kVariant1Frequencies[9] = {40, 130, 330, 860, 2240, 5800, 15000, 20000, 22000};
constexpr float kVariant0Frequencies[9] = {60, 150, 500, 2000, 10000, 12000, 15000, 20000, 22000};
constexpr float kKind1Frequencies[9] = {26, 59, 131, 296, 677, 1575, 3471, 7388, 14765};

// Per-band tables of the "Zadozer Edovovuz 2" container (bands 1 to 9).
constexpr float kKind1Multiplier[9] = {0.88f, 0.88f, 0.88f, 0.88f, 0.88f,
                                       0.86f, 0.84f, 0.82f, 0.8f};
constexpr float kKind1PunchRise[9] = {0.0157f, 0.0078f, 0.0062f, 0.0044f, 0.004f,
                                      0.0032f, 0.0028f, 0.0024f, 0.0018f};
constexpr float kKind1SmoothLeft[9] = {0.15f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.85f, 0.9f};
constexpr float kKind1NewSubtract[9] = {0.15f, 0.15f, 0.13f, 0.1f, 0.1f, 0.1f, 0.13f, 0.33f, 0.5f};
// Falls from 4 to 0.5 as the bands rise in frequency, and replaces the single value the band type
// rule gives to all bands.
constexpr float kKind1LookAhead[9] = {4.0f, 3.0f, 2.5f, 2.0f, 1.5f, 1.2f, 0.9f, 0.7f, 0.5f};
constexpr float kKind1PunchSpread[9] = {2.5f, 2.6f, 2.7f, 2.5f, 2.4f, 2.3f, 2.1f, 1.9f, 1.7f};
constexpr float kKind1SmoothRight[9] = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f,
                                        0.06f, 0.07f, 0.08f, 0.09f};

}  // namespace

// Leaves `mode` at 9 and `end_marker` at -2. Owners that want other values must write them after
// this call, or it would overwrite them.
void EqualizerCurve::reset() {
    points.fill(0.0f);
    mode = 9;
    marker = -1;
    change_counter = 0;
    level = 0.0f;
    point_count = kMaxPoints;
    version = 0;
    end_marker = -2;
}

// Changes the count and the mode but not the point values. It must follow reset(), which would put
// the count back to `kMaxPoints`.
void EqualizerCurve::set_size() {
    point_count = 64;
    mode = 12;
}

BandDynamicsParams::BandDynamicsParams() {
    peq.reset();
    peq.mode = 12;
    peq.end_marker = -1;
}

// Reads `band_type` and `alternative_path` and never writes them, so both must be set before the
// call, and a return to defaults keeps the type chosen for the band. The curve `peq` in `p` is
// left alone as well.
void apply_band_type_rule(SpectralDynamicsSettings& s, BandDynamicsParams& p) {
    const bool one_band = s.alternative_path != 0;
    {
        const int type = s.band_type;
        // Negative types and types above 3 take row 4, which also keeps the index inside the
        // table. Type -1 with the flag set gives threshold 16384, detection type 1, feedback 0 and
        // channel separation 0.5; with the flag clear the last three become 0, 1.0 and 0.
        const BandTypeRow& row = kBandTypeRows[(type >= 0 && type <= 3) ? type : 4];
        p.output_level = 1.0f;
        p.knee = 1.0f;
        p.attack_ms = 4.0f;
        p.threshold = row.threshold;
        p.release_ms = row.release_ms;
        p.detection_type = row.detection_is_flag ? (one_band ? 1 : 0) : row.detection_type;
        p.feedback = row.feedback_by_flag ? (one_band ? 0.0f : 1.0f) : 0.0f;
        p.ratio = row.ratio;
        p.channel_separation = row.separation_by_flag ? (one_band ? 0.5f : 0.0f) : 0.0f;
        p.limit_level = row.limit_level;
    }
    s.normalize_only = 0;
    s.peak_times_window = 0;
    s.third_path = 0;
    s.soft_release_start = 25.0f;
    s.dynamic_release_speed = 1.0f;
    s.dynamic_release_to_0db = 0.0f;
    s.fast_attack_enabled = 0;
    s.fast_attack_ratio = 2.0f;
    s.fast_attack = 1.5f;
    s.fast_release_speedup = 1.0f;
    s.loud_burst_min_drop = 4.0f;
    s.look_ahead_ms = one_band ? 1.0f : 0.0f;
    s.attack_gamma = 1.0f;
    s.release_gamma = 1.0f;
    s.inertia = 0.0f;
    s.limiter_attack_distortion = 0.03f;
    s.rms_block_size = 10.0f;
    s.peak_smoothing_ms = 1.5678f;
    s.peak_bass_detection = 160.0f;
    s.smoothing_bass_power = 3;
    s.limiter_max_release_ms = 70.0f;
    s.gass_mode = 0.0f;
    s.attack_compatibility = 1;
    s.fixed_factor_a = 1.0f;
    s.fixed_factor_b = 1.0f;
    s.spread_gain = 1;
    s.dynamics_detection = 0.0f;
    s.detection_word_a = 1.25f;
    s.detection_word_b = 1.5f;
    s.multiplier = 1.0f;
    s.use_punch_detection = 1;
    s.punch_multiplier = 1.0f;
    s.punch_subtract = 0.5f;
    s.punch_rise_time = 0.0166f;
    s.punch_spread_time_multiplier = 2.0f;
    s.smooth_time_left = 1.0f;
    s.smooth_time_right = 0.05f;
    s.new_method_multiply = 0.4f;
    s.new_method_subtract = 0.1f;
    s.new_method_max = 1.0f;
    s.follow_speed = 0.00001f;
    s.punch_big_spike_removal = 3.5f;
    s.multiplier_scale = 1.0f;
}

void GainComputerSettings::set_defaults() { *this = GainComputerSettings{}; }

// The initialiser list must store `kind`, `flags`, `variant` and `mode_argument` first, since the
// body and set_defaults() choose their values by them.
BandContainerSettings::BandContainerSettings(uint8_t kind_, int32_t mode_, int32_t flags_,
                                             int32_t variant_)
    : flags(flags_), mode(mode_), mode_argument(mode_), variant(variant_), kind(kind_) {
    for (int b = 0; b < kBands; ++b) {
        SpectralDynamicsSettings& s = spectral_bands[b];
        // The spectral and the gain settings of a band get the address of the same
        // `band_params[b]`, so a value written there serves both.
        s.band_params.link(&band_params[b]);
        gain_bands[b].band_params.link(&band_params[b]);
        // Kind 0 takes type 2, the row with threshold 8192; other kinds take -1, which falls to
        // row 4 with 16384. Both this and the flag below must stand before the rule is applied at
        // the end of the loop body.
        s.band_type = (kind == 0) ? 2 : -1;
        s.alternative_path = (kind != 0) ? 1 : 0;
        BandDynamicsParams& p = band_params[b];
        if (kind == 0) {
            p.feedback = 1.0f;
            p.detection_type = 0;
            p.threshold = 8192.0f;
        } else {
            p.feedback = 0.0f;
            p.detection_type = 1;
            p.threshold = 16384.0f;
        }
        p.output_level = 1.0f;
        p.limit_level = kUnlimited;
        p.ratio = 3.0f;
        p.knee = 1.0f;
        p.attack_ms = 4.0f;
        p.release_ms = 250.0f;
        p.channel_separation = (kind != 0) ? 0.5f : 0.0f;
        apply_band_type_rule(s, p);
    }
    set_defaults();
}

// Delegates first, so that the bands are linked to this object's own parameters before the values
// are assigned. It passes `mode_argument` rather than `mode`, because set_defaults() may have
// replaced `mode`.
BandContainerSettings::BandContainerSettings(const BandContainerSettings& other)
    : BandContainerSettings(other.kind, other.mode_argument, other.flags, other.variant) {
    *this = other;
}

void BandContainerSettings::set_defaults() {
    for (int b = 0; b < kBands; ++b) {
        if (has_spectral_bands()) apply_band_type_rule(spectral_bands[b], band_params[b]);
        if (has_gain_bands()) gain_bands[b].set_defaults();
    }

    // switches, mode and gate
    enabled = 0;
    difference = 0;
    combine_with_previous = 0;
    // Containers with gain bands get mode 2 whatever the constructor was given: an argument of 5
    // gives `mode` 2 while `mode_argument` stays 5.
    mode = ((flags & kHasGainBands) != 0) ? 2 : mode_argument;
    release_gate_speed = 4.0f;
    release_gate_stop = 0.0f;
    gate_level = 512.0f;

    // band layout of the variant
    if (variant == 1) {
        band_count = 7;
        for (int b = 0; b < kBands; ++b) centre_frequency[b] = kVariant1Frequencies[b];
        upper_limit_frequency = 22000.0f;
        // Runs after the band type rule, so these values win even in a container that has spectral
        // bands too.
        if ((flags & kHasGainBands) != 0) {
            for (int b = 0; b < kBands; ++b) {
                BandDynamicsParams& p = band_params[b];
                p.feedback = 1.0f;
                p.ratio = 1000.0f;
                p.channel_separation = 1.0f;
                p.attack_ms = (b == 0) ? 1.8f : (b == 1) ? 1.2f : 0.6f;
                // Each release is 3.125 times the attack above: 1.8 gives 5.625, 1.2 gives 3.75
                // and 0.6 gives 1.875.
                p.release_ms = (b == 0) ? 5.625f : (b == 1) ? 3.75f : 1.875f;
            }
        }
    } else if (variant == 0) {
        band_count = 5;
        for (int b = 0; b < kBands; ++b) centre_frequency[b] = kVariant0Frequencies[b];
        upper_limit_frequency = 22000.0f;
    }

    // shape, coupling and spectral balance
    drive = 1.0f;
    density = 1.0f;
    output_level = 1.0f;
    steepness_left.fill(32.0f);
    steepness_right.fill(32.0f);
    flat_band_top_values.fill(0.75f);
    monitor.fill(0);
    aggressiveness = 1.0f;
    spectral_factor = 1.0f;
    attack_multiplier = 1.0f;
    release_multiplier = 1.0f;
    release_hold_multiplier = 1.0f;
    flat_response = (kind == 1) ? 0.44f : 0.54f;
    coupling = (kind == 1) ? 0.2f : 0.4f;
    first_band_freedom = 0.71f;
    last_band_freedom = 0.71f;
    only_pull_down = 0;
    pull_2_to_1 = 0.0f;
    pull_3_to_2 = 0.0f;
    pull_n2_to_n1 = 0.0f;
    pull_n1_to_n = 0.0f;
    non_linear = 0;
    hide_median = 0;
    flat_band_tops = 0;
    for (int i = 0; i < kBands; ++i) {
        // The identity matrix: each band has weight 1 for itself and 0 for the others.
        for (int j = 0; j < kBands; ++j) coupling_matrix[i][j] = (i == j) ? 1.0f : 0.0f;
    }
    coupling_automatic.fill(1);
    coupling_normalize.fill(1);
    matrix_changed = 1;
    flat_tops_protect = 1;
    balance_on = 0;
    balance_start_full = 1;
    balance_threshold.fill(2.5f);
    balance_slope.fill(3.0f);
    balance_power.fill(2.0f);
    balance_word = 2;

    // the "Zadozer Edovovuz 2" container
    if (kind == 1) {
        global_multiplier = 1.0f;
        band_count = 9;
        first_band_freedom = 0.61f;
        last_band_freedom = 0.61f;
        for (int b = 0; b < kBands; ++b) centre_frequency[b] = kKind1Frequencies[b];
        upper_limit_frequency = 14765.0f;
        if ((flags & kHasSpectralBands) != 0) {
            for (int b = 0; b < kBands; ++b) {
                SpectralDynamicsSettings& s = spectral_bands[b];
                s.multiplier = kKind1Multiplier[b];
                s.dynamics_detection = 0.2f;
                s.punch_rise_time = kKind1PunchRise[b];
                s.smooth_time_left = kKind1SmoothLeft[b];
                s.new_method_subtract = kKind1NewSubtract[b];
                s.look_ahead_ms = kKind1LookAhead[b];
                s.punch_spread_time_multiplier = kKind1PunchSpread[b];
                s.smooth_time_right = kKind1SmoothRight[b];
                s.punch_subtract = 0.0f;
                // Overrides what the rule derived from the flag: with `alternative_path` set it
                // had just written detection type 1 and separation 0.5.
                band_params[b].detection_type = 0;
                band_params[b].channel_separation = 0.0f;
                // `b` counts from 0, so these are bands 8 and 9; bands 1 to 7 keep the rule's 3.5.
                if (b == 7) s.punch_big_spike_removal = 3.3f;
                if (b == 8) s.punch_big_spike_removal = 2.9f;
            }
        }
    }
}

SidechainEqSettings::SidechainEqSettings() {
    AgPEQ.reset();
    AgPEQ.mode = 12;
    AgPEQ.end_marker = -1;
}

PreCompressorSettings::PreCompressorSettings() {
    AgUp_B.fill(2.09599989e-06f);
    AgDn_B.fill(0.000268219999f);
}

// The temporary runs the constructor above, so the two filled arrays get their values back as
// well.
void PreCompressorSettings::set_defaults() { *this = PreCompressorSettings{}; }

PreEmphasisRecord::PreEmphasisRecord() {
    curve.reset();
    curve.mode = 12;
    curve.end_marker = -1;
}

ClipperSettings::ClipperSettings() {
    ClPEQ.reset();
    // Sets mode 12 and 64 points, but `end_marker` stays at the -2 of reset(), unlike the curves
    // that set -1.
    ClPEQ.set_size();
}

// Saves the whole record, replaces it with a newly built one and copies the exceptions back. A
// field added to the record is therefore reset unless it is also listed here.
void ClipperSettings::reset(bool full) {
    // The composite-clipping fields and the curve are set by construction
    // alone; `COMPOST` and `LdQualCo` only by a full reset.
    const ClipperSettings kept = *this;
    *this = ClipperSettings{};
    COMPLimP = kept.COMPLimP;
    COMPLimV = kept.COMPLimV;
    COMPMpPO = kept.COMPMpPO;
    StokLoos = kept.StokLoos;
    LdStokAQ = kept.LdStokAQ;
    LdStokUA = kept.LdStokUA;
    COMPQ = kept.COMPQ;
    COMPQSt = kept.COMPQSt;
    COMPQLvl = kept.COMPQLvl;
    // The curve survives even a full reset; the default curve built by the temporary is discarded.
    ClPEQ = kept.ClPEQ;
    if (!full) {
        COMPOST = kept.COMPOST;
        LdQualCo = kept.LdQualCo;
    }
}

// Only the three fields below differ from reset(), so the curve keeps `kMaxPoints` points, all
// zero, and the end marker -2.
PhaseEqualizerSettings::PhaseEqualizerSettings() {
    PhEqPeq.reset();
    PhEqPeq.mode = 60;
    PhEqPeq.change_counter = 16384;
    PhEqPeq.level = 16384.0f;
}

// Sets up the first two bands; fields not named here keep what their own initialisers gave them.
DovoDuzeSettings::DovoDuzeSettings() {
    DovoDuzeBand& low = bands[0];
    low.enabled = 1;
    low.volume = 1.25f;
    low.peak_frequency = 50.0f;
    low.upper_slope = 48.0f;
    low.look_at_up_to = 6.0f;
    low.last_word = 0;
    DovoDuzeBand& high = bands[1];
    high.enabled = 1;
    high.volume = 1.0f;
    high.peak_frequency = 85.0f;
    high.upper_slope = 96.0f;
    high.look_at_up_to = 4.0f;
    high.last_word = 1;
}

}  // namespace vantrel
