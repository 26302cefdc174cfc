// Settings records shared by the dynamics stages of the chain: the band records
// of the 9-band containers and of the two single-band spectral compressors, the
// equaliser curve record, and the member records of the AGC, pre-emphasis,
// composite clipper, phase equaliser and bass/highs (Dovo Duze) stages.
//
// Levels are linear factors on the 16-bit scale (32768 = full scale) unless a
// field says dB; times are in ms unless a field says seconds; frequencies in Hz.
//
// Glossary: one record layout serves several settings sections, so a field keeps
// one name while the settings keys differ per section. The keys of the
// "Multiband Compressor 3" band records are noted beside the fields; the other
// sections use their own keys for the same field ("Si2Look", "PACLook",
// "Mb3Look", "NDLook" all set `SpectralDynamicsSettings::look_ahead_ms`).
// `GainComputerSettings` carries the keys `M4...` of a "Multiband Compressor 3"
// band; "Singleband Compressor 2" uses `S3...`, "Post Agc Compressor" `PAC...`.
#pragma once

#include <array>
#include <atomic>

#include "settings/shared_value.h"
#include <cstdint>

namespace vantrel {

// A curve of up to 256 points on a logarithmic frequency grid, used by the
// equalisers and by the side-chain weighting of the compressors.
struct EqualizerCurve {
    static constexpr int kMaxPoints = 256;

    std::array<float, kMaxPoints> points{};  // point values
    int32_t mode = 9;                        // curve mode word
    int32_t marker = -1;
    // The curve's version: the parameter layer adds one for every point (or
    // level) an edit changes; whatever is derived from the curve (responses,
    // bin weightings) is rebuilt when it differs from the copy kept with it.
    int32_t change_counter = 0;  // first of the two words after the marker
    float level = 0.0f;          // second word
    int32_t point_count = kMaxPoints;
    // A word of the record that no edit advances (readers key on the change
    // counter above).
    int32_t version = 0;
    int32_t end_marker = -2;

    // Clears every point and writes the values above.
    void reset();
    // Stores the level and counts the change when it differs.
    void set_level(float x) {
        if (x != level) {
            level = x;
            ++change_counter;
        }
    }
    // A 64-point curve of mode 12.
    void set_size();
};

// Compressor parameters of one band, shared by the spectral band and the gain
// computer band of one settings section. Keys of "Singleband Compressor 2"
// (and of the per-band records of "Multiband Compressor 3") beside each field.
struct BandDynamicsParams {
    uint8_t enabled = 0;             // Si2Enab
    uint8_t difference = 0;          // Si2Diff
    int32_t compressor_type = 2;     // Sb12
    float density = 1.0f;            // Si2Dens, factor
    float aggressiveness = 1.0f;     // Si2Aggr
    float attack_multiplier = 1.0f;  // containers copy theirs in every block
    float release_multiplier = 1.0f;
    float drive = 1.0f;          // Si2Amp, factor
    float output_level = 1.0f;   // Si2AmpO, Mb3AmpO, factor
    float threshold = 8192.0f;   // Si2Thre, Mb3Thre, linear level
    float knee = 0.5f;           // Si2Knee, dB
    float attack_ms = 30.0f;     // Si2Dwn, time to drop 86 %
    float release_ms = 75.0f;    // Si2Ups, time to rise 10 dB
    int32_t detection_type = 0;  // Si2Dete, Mb3Dete
    float feedback = 0.0f;       // Si2FB, Mb3FB
    float ratio = 1000.0f;       // Si2Rat
    int32_t spare_word = 0;
    float channel_separation = 1.0f;  // Si2ChSe, Mb3ChSe, 0..1
    EqualizerCurve peq;               // Si2PEQ: reset, mode 12, last marker -1
    uint8_t bs1770 = 0;
    uint8_t bs1770_head = 0;            // Si2B1770 ("ITU-BS.1770 Head")
    uint8_t bs1770_bass = 0;            // Si2B1770 ("ITU-BS.1770 Bass")
    uint8_t peq_on = 0;                 // Si2PeqOn
    float limit_level = 8192.0f;        // Si2Lim, Mb3Lim, factor
    float gate_level = 512.0f;          // Si2Gat, Mb3Gat, factor
    uint8_t limit_before_compress = 1;  // S3LBC

    BandDynamicsParams();
};

// The first word of a band's settings record (spectral or gain computer):
// the band's compressor parameters (its BandDynamicsParams record). The owner of both
// records links it where it pairs them: a section's record with the
// section's parameters, a band container's copy with the container's own
// copy of them. A record made as a copy starts unlinked, and a record
// assigned to keeps its own link, so that a copy never refers to the
// parameters of the record it was copied from. A band is built on its
// settings record alone and reads its parameters through this link (the
// defaults while the record refers to none).
class BandParamsLink {
public:
    BandParamsLink() = default;
    BandParamsLink(const BandParamsLink& /*other*/) noexcept {}
    BandParamsLink& operator=(const BandParamsLink& /*other*/) noexcept { return *this; }
    ~BandParamsLink() = default;
    void link(const BandDynamicsParams* params) { params_ = params; }
    const BandDynamicsParams* params() const { return params_; }

private:
    const BandDynamicsParams* params_ = nullptr;
};

// Per-band settings of a spectral-dynamics band (keys of "Multiband
// Compressor 3", "Zadozer Edovovuz 2" where they differ). Its compressor
// parameters are the BandDynamicsParams record its owner pairs it with, to
// which the record's first word refers (see BandParamsLink); the band holds
// a reference to the record and reaches the parameters through it.
struct SpectralDynamicsSettings {
    BandParamsLink band_params;  // the band's BandDynamicsParams
    int32_t band_type = 2;
    uint8_t normalize_only = 0;  // the three path bytes
    uint8_t peak_times_window = 0;
    uint8_t third_path = 0;
    float soft_release_start = 25.0f;         // Si2Brak
    float dynamic_release_speed = 1.0f;       // Si2DyRi
    float dynamic_release_to_0db = 0.0f;      // Si2DyRi ("to 0 dB")
    uint8_t fast_attack_enabled = 0;          // Mb3FAOn
    float fast_attack_ratio = 2.0f;           // Mb3FARat
    float fast_attack = 1.5f;                 // Mb3FAttF
    float fast_release_speedup = 1.0f;        // Mb3FRelF
    float loud_burst_min_drop = 4.0f;         // Mb3FMin, factor
    float look_ahead_ms = 0.0f;               // Mb3Look, NDLook
    float attack_gamma = 1.0f;                // MbAtGa
    float release_gamma = 1.0f;               // MbRlGa
    float inertia = 0.0f;                     // Si2UpTr
    float limiter_attack_distortion = 0.03f;  // Mb3LimD
    float rms_block_size = 10.0f;             // MB3RmsBS, ms
    float peak_smoothing_ms = 1.5678f;        // MB3PkBV
    float peak_bass_detection = 160.0f;       // MB3PkBS, Hz
    int32_t smoothing_bass_power = 3;         // MB3PkBP
    float limiter_max_release_ms = 70.0f;     // Mb3LimRl
    float gass_mode = 0.0f;                   // MB3Spri
    uint8_t attack_compatibility = 1;         // MB3AtCo
    float fixed_factor_a = 1.0f;              // containers copy their factor in
    float fixed_factor_b = 1.0f;              // containers copy Mb3ReHM in
    uint8_t spread_gain = 1;
    uint8_t alternative_path = 0;     // the one-band flag
    float dynamics_detection = 0.0f;  // XpDetct
    float detection_word_a = 1.25f;
    float detection_word_b = 1.5f;
    float multiplier = 1.0f;          // XpMult
    uint8_t use_punch_detection = 1;  // Si2Diff ("Use Punch detection")
    float punch_multiplier = 1.0f;    // XpRsLMul ("Punch Multiplier")
    float punch_subtract = 0.5f;      // XpRsLMul ("Punch Subtract")
    float punch_rise_time = 0.0166f;  // XpRsLMul ("Punch rise time"), seconds
    float punch_spread_time_multiplier = 2.0f;
    float smooth_time_left = 1.0f;     // XpSmL, dB/ms
    float smooth_time_right = 0.05f;   // XpSmR, dB/ms
    float new_method_multiply = 0.4f;  // XpSmR ("New method Multiply")
    float new_method_subtract = 0.1f;
    float new_method_max = 1.0f;
    float follow_speed = 0.00001f;         // XpFoll
    float punch_big_spike_removal = 3.5f;  // XpRsLMul ("Punch big spike removal")
    float multiplier_scale = 1.0f;         // the container copies XpMultTt in
};

// Per-band settings of a gain-computer band (keys of a "Multiband
// Compressor 3" band), paired with a BandDynamicsParams record like the
// spectral band, to which its first word refers (see BandParamsLink).
struct GainComputerSettings {
    BandParamsLink band_params;                   // the band's BandDynamicsParams
    uint8_t auto_fix_attack_shape = 1;            // M4NSlAuA
    float attack_shape = 1.0f;                    // M4NSlowA
    uint8_t auto_fix_release_shape = 1;           // M4NSlAuR
    float release_shape = 1.0f;                   // M4NSlowR
    float release_oil_temperature_effect = 0.0f;  // M4RSlow
    float max_release_speed_db = 50.0f;           // M4RThres
    float attack_oil_temperature_effect = 0.1f;   // M4ASlow
    float max_attack_speed_db = 50.0f;            // M4AThres
    float exponential_release = 0.0f;             // M4RNonL
    float peak_mode = 1.0f;                       // M4Peak
    uint8_t attack_decay_on = 1;
    float look_ahead_ms = 0.0f;                         // M4Ahead
    float lowpass_frequency_hz = 200.0f;                // M4LPFS
    float attack_oil_temperature_rise_speed = 0.05f;    // M4ATSpd
    float release_oil_temperature_rise_speed = 0.025f;  // M4RTSpd
    float limit_speed_ms = 4.0f;                        // M4LTIME
    float release_gate_speed = 4.0f;                    // M4GSpd
    float release_gate_stop = 0.0f;                     // M4GStp, factor
    float density_drive = 1.0f;                         // Mb4Dens, factor
    float window = 0.0f;                                // M4Win
    // The shape factors the band's automatic shapes give (1 with them off),
    // written back by the band built on this record at every block, the
    // record's only outputs: the band holds the record read-only, and the
    // settings passes read the factors on another thread while the chain
    // threads write them.
    mutable SharedValue<float> attack_shape_factor{1.0f};
    mutable SharedValue<float> release_shape_factor{1.0f};
    uint8_t reserved = 1;

    // The defaults of a gain band.
    void set_defaults();
};

// Writes the defaults of one spectral band by its band type: the compressor
// parameters `params` that depend on the type and on the one-band flag
// (`alternative_path`), and every setting of the band record. Keeps
// `band_type` and `alternative_path`.
void apply_band_type_rule(SpectralDynamicsSettings& settings, BandDynamicsParams& params);

// Settings of one 9-band stage ("Multiband Compressor 3", "Multiband
// Compressor 5", "Zadozer Edovovuz 2") with its band records: band b's
// compressor parameters, its spectral band and (with flags bit 1) its gain
// band.
struct BandContainerSettings {
    static constexpr int kBands = 9;
    static constexpr int32_t kHasSpectralBands = 1;  // flags bit 0
    static constexpr int32_t kHasGainBands = 2;      // flags bit 1

    // switches and identity
    uint8_t enabled = 0;     // Mb3Enab
    uint8_t difference = 0;  // NDDiff
    int32_t flags = 0;
    int32_t mode = 0;           // Mb34 "Compressor Type"
    int32_t mode_argument = 0;  // the constructor's mode
    int32_t variant = 0;
    // bands and their shape
    int32_t band_count = 0;                            // Mb3Bands
    float drive = 1.0f;                                // Mb3Drive
    float density = 1.0f;                              // Mb3Dens
    float output_level = 1.0f;                         // Mb3Amp
    float flat_response = 0.54f;                       // Mb3Flat
    std::array<float, kBands> steepness_left{};        // Mb3Steep
    std::array<float, kBands> steepness_right{};       // Mb3Steep
    std::array<float, kBands> centre_frequency{};      // Mb3Frq%02d, Hz
    float upper_limit_frequency = 22000.0f;            // Hz
    std::array<uint8_t, kBands> monitor{};             // MbMonito
    float aggressiveness = 1.0f;                       // Mb3Aggr
    float spectral_factor = 1.0f;                      // copied into every spectral band
    float attack_multiplier = 1.0f;                    // Mb3AttM
    float release_multiplier = 1.0f;                   // Mb3RelM
    float release_hold_multiplier = 1.0f;              // Mb3ReHM
    float coupling = 0.4f;                             // Mb3Coup
    uint8_t only_pull_down = 0;                        // Mb3CoDo
    float first_band_freedom = 0.71f;                  // Mb3LoLo
    float last_band_freedom = 0.71f;                   // Mb3LoHi
    float pull_2_to_1 = 0.0f;                          // Mb3L1_0
    float pull_3_to_2 = 0.0f;                          // Mb3L2_1
    float pull_n2_to_n1 = 0.0f;                        // Mb3LN2N1
    float pull_n1_to_n = 0.0f;                         // Mb3LN1N
    uint8_t non_linear = 0;                            // Mb3NonLi
    uint8_t hide_median = 0;                           // Mb3HiMed
    uint8_t flat_band_tops = 0;                        // Mb3FlatTp
    std::array<float, kBands> flat_band_top_values{};  // Mb3FlatV
    uint8_t flat_tops_protect = 1;                     // Mb3FlatPr
    float global_multiplier = 1.0f;                    // XpMultTt
    // coupling matrix: row i holds band i's coupling to bands 1 to 9
    std::array<std::array<float, kBands>, kBands> coupling_matrix{};  // Mb3Coup
    std::array<uint8_t, kBands> coupling_automatic{};                 // Mb3CoupA
    std::array<uint8_t, kBands> coupling_normalize{};                 // Mb3CoupN
    // Mb3CoupUpd / Mb5CoupUpd: the container writes matrix rows and then sets
    // it (release); the settings passes take and clear it (exchange, acquire)
    // before they copy those rows back.
    SharedValue<uint8_t> matrix_changed{1};
    // band records
    std::array<BandDynamicsParams, kBands> band_params{};
    std::array<SpectralDynamicsSettings, kBands> spectral_bands{};
    std::array<GainComputerSettings, kBands> gain_bands{};  // in use with flags bit 1
    // gate, kind and spectral balance
    float release_gate_speed = 4.0f;                // M4GSpdW
    float release_gate_stop = 0.0f;                 // M4GStpW
    float gate_level = 512.0f;                      // Mb4GatW
    uint8_t kind = 0;                               // 0 multiband stage, 1 "Zadozer Edovovuz 2"
    uint8_t flat_response_compat = 0;               // Mb4FlatBF
    uint8_t balance_on = 0;                         // Mb5SBCOn
    uint8_t balance_start_full = 1;                 // Mb5SBCSm
    std::array<float, kBands> balance_threshold{};  // Mb5SBCTh
    std::array<float, kBands> balance_slope{};      // Mb5SBCSl
    std::array<float, kBands> balance_power{};      // Mb5SBCPw
    int32_t balance_word = 2;
    uint8_t combine_with_previous = 0;  // Mb5Comb

    BandContainerSettings(uint8_t kind, int32_t mode, int32_t flags, int32_t variant);
    // A copy links each spectral band's record to its own band parameters;
    // an assignment keeps the links of the record assigned to.
    BandContainerSettings(const BandContainerSettings& other);
    BandContainerSettings& operator=(const BandContainerSettings& other) = default;
    ~BandContainerSettings() = default;

    bool has_spectral_bands() const { return (flags & kHasSpectralBands) != 0; }
    bool has_gain_bands() const { return (flags & kHasGainBands) != 0; }

    // Writes the defaults of the bands and of the container fields.
    void set_defaults();
};

// The AGC's side-chain weighting curve ("Pre Compressor" PEQ).
struct SidechainEqSettings {
    int32_t word = 0;
    uint8_t AgPeqOn = 0;
    EqualizerCurve AgPEQ;
    SidechainEqSettings();
};

// "Pre Compressor": the multiband AGC that rides the programme level towards
// its target. Band arrays are indexed by band number (elements 1 and 3 used).
struct PreCompressorSettings {
    uint8_t AgEnable = 0;
    float AgTarget = 35000.0f;  // maximum volume, linear level
    float AgDrive = 1.0f;
    std::array<float, 4> AgUp_B{};  // attack speed, dB/s per 6 dB
    std::array<float, 4> AgDn_B{};  // decay speed, dB/s per 6 dB
    uint8_t AgBS412 = 1;
    uint8_t Ag1770Hd = 0;
    uint8_t Ag1770Bs = 0;
    float AgRmPA1 = 1.3f;  // remove peaks above, relative
    float AgRmPA2 = 1.3f;
    float AgGate = 512.0f;
    int32_t AgBands = 2;
    float AgRelHi = 0.65f;
    float AgReVHi = 0.33f;
    float AgRelMHi = 3.0f;
    float AgChSep = 0.3f;
    float AgBasLcS = 1.0f;
    float AgUpPush = 0.0f;
    float AgRmPMo = 1.0f;  // 1.0 on, 0.0 off
    float AgJmpTr = 1.75f;
    float AgJmpSt = 0.75f;
    uint8_t AgGateBf = 1;
    float AgStart = 0.0f;
    float AgLoudVo = 0.15f;
    uint8_t AgImpRel = 1;
    int32_t AgBLat = 16384;
    uint8_t AgMatrix = 0;
    float AgMatSte = 0.0f;
    float AgMatStM = 0.0f;
    uint8_t AgMatSMx = 0;
    uint8_t AgSepBOn = 0;
    uint8_t AHSepHOn = 0;
    uint8_t AgSepBDf = 0;
    float AgSepBFr = 50.0f;  // Hz
    float AgSepBFS = 12.0f;
    float AHSepHFr = 4000.0f;  // Hz
    float AHSepHFS = 6.0f;
    float AgSepOff = 0.32f;
    float AHSepOff = 1.5f;
    float AgSepBXL = 2.0f;
    float AHSepHXL = 4.0f;
    float AgSepBIR = 10.0f;
    float AgSepHIR = 10.0f;
    float AgRat = 1000.0f;
    uint8_t AgRatDb = 0;
    float AgWin = 0.0f;
    SidechainEqSettings sidechain_eq;

    PreCompressorSettings();
    // Every setting back to its default; keeps the curve holder.
    void set_defaults();
};

// One pre-emphasis stage; the first record holds `FmPreTm`.
struct PreEmphasisRecord {
    int32_t FmPreTm = 0;  // 0 = 50 us, else 75 us
    int32_t word = 0;
    EqualizerCurve curve;
    PreEmphasisRecord();
};

// The advanced clipper and the composite (multiplex) clipping: how hard the
// final peaks are clipped, with its distortion protection and pre-limiter.
struct ClipperSettings {
    // composite clipping (kept by the chain's default reset)
    uint8_t COMPLimP = 0;
    float COMPLimV = 1.0f;
    uint8_t COMPMpPO = 0;
    float StokLoos = 1.0f;
    int32_t LdStokAQ = 0;
    float LdStokUA = 1.0f;
    uint8_t COMPQ = 0;
    int32_t COMPQSt = 0;
    float COMPQLvl = 1.0f;
    int32_t LdQualCo = 0;  // reset only by a full reset
    // extra loudness
    int32_t LdQual = 6;
    float LdRefl = 0.1f;
    uint8_t LdOverLq = 0;              // take some shortcuts
    uint8_t LdOverLqOversampling = 0;  // oversampling shortcuts (same key)
    float LdDisMi = 0.0f;
    float LdDisBs = 0.0f;
    float LdDisHi = 0.0f;
    uint8_t LdDisHiLoud = 0;  // only for loud highs (same key)
    uint8_t LdDisPr = 0;
    uint8_t LdBsEnab = 0;
    float LdBsClDy = 0.71f;
    float LdBsClF1 = 80.0f;      // Hz
    float LdBsClF2 = 220.0f;     // Hz
    int32_t LdBsClSt = 0;        // bass clipping strictness
    float LdBsClStDeep = 0.91f;  // always clip deep bass below (same key)
    int32_t LdBsClStHighs = 3;   // highs vs bass strictness (same key)
    // Three floats that no parameter sets; the clipper forwards them to its
    // channels unchanged (they hold the channels' reset values).
    float spare_after_bass_ceiling = 2.0f;
    float LdSensMi = 1.5f;
    float LdSensHi = 1.0f;
    float spare_after_sensitivity_1 = 0.75f;
    float spare_after_sensitivity_2 = 2.0f;
    float LdSmooW = 4.0f;
    float LdSmooSt = 0.278639466f;
    float LdHiDiAl = 0.01f;
    float LdHiClip = 1.42f;
    float LdMdClip = 1.19f;
    float LdDisPur = 0.25f;
    float LdDisBig = 50.0f;
    float LdDisSmS = 0.0f;
    uint8_t LdDisSpr = 0;
    float LdDisSpM = 1.0f;
    uint8_t LdAsymBs = 0;
    float LdBsSlop = 1.0f;
    uint8_t LdBsSlopSmooth = 0;  // smooth slope (same key)
    float LdBsDely = 0.033f;     // seconds
    float LdBsDeMx = 1.0f;
    float LdBsDeRs = 20.0f;  // Hz
    float LdBsDeSt = 0.5f;
    float LdBsShSt = 0.0f;
    float LdBsShFr = 160.0f;  // Hz
    float LdBsShBa = 1.0f;
    float LdHiPrio = 0.05f;
    float LdTimeSh = 0.2f;
    float LdTimeMi = 0.2f;
    float LdAirSho = 2.0f;
    float LdAirLon = 0.0f;
    float LdAirSen = 0.5f;
    uint8_t LdGapAlw = 0;
    uint8_t LdGapAHq = 0;
    uint8_t LdGapPre = 0;
    uint8_t LdGapPHq = 0;
    int32_t LdGapNw = 3;
    float LdGapBP = 1.0f;           // bass priority
    float LdGapBPThreshold = 4.0f;  // highs vs bass threshold (same key)
    uint8_t LdGapSE = 0;
    uint8_t LdVoice = 0;
    uint8_t LdDisCo = 0;
    float LdDisCB = 0.1f;
    float LdDisCS = 15.0f;
    float LdDisCT = 3.5f;
    EqualizerCurve ClPEQ;  // 64 points (kept by the default reset)
    uint8_t COMPOST = 0;   // reset only by a full reset
    // pre-limiter
    uint8_t LdPreOn = 0;
    int32_t LdPreBnd = 8;
    float LdPreLvC = 1.0f;
    float LdPreLvT = 0.95f;
    float LdPreSmo = 1.0f;
    uint8_t LdPreAB = 0;
    uint8_t LdPreHea = 0;
    uint8_t LdPreDIF = 0;
    uint8_t LdProDIF = 0;
    float LdPreTon = 0.0f;
    float LdPreToT = 0.5f;
    uint8_t LdSmallF = 0;
    uint8_t LdBsHClp = 0;
    int32_t LdMQual = 2;

    ClipperSettings();
    // Extra-loudness and pre-limiter fields back to their defaults; with `full`
    // also `COMPOST` and `LdQualCo`. The composite fields and the curve are kept.
    void reset(bool full);
};

// "Phase Equalizer": straightens the group delay of the chain's filters.
struct PhaseEqualizerSettings {
    uint8_t PhEqOn = 0;
    EqualizerCurve PhEqPeq;  // mode 60, 16384 in its two words
    uint8_t PhSlow = 0;
    float PhLookA = 1.0f;       // look-ahead
    float PhLookASlope = 0.5f;  // look-ahead slope (same key)
    PhaseEqualizerSettings();
};

// One band of the bass/highs enhancer.
struct DovoDuzeBand {
    uint8_t enabled = 0;                   // BiyfOn / Biy2On
    uint8_t difference = 0;                // BiyfDiff / Biy2Diff
    float volume = 1.0f;                   // BiyfVol / Biy2Vol, factor
    float drop_steepness = 1.5f;           // BiyfDStp / Biy2DStp
    float peak_frequency = 100.0f;         // BiyfLPF / Biy2LPF, Hz
    float upper_slope = 24.0f;             // BiyfLPDP / Biy2LPDP, dB per octave
    float look_at_up_to = 5.0f;            // BiyfLPPF / Biy2LPPF
    float pre_ringing_level = 0.3f;        // BiyfPCL / Biy2PCL
    float voice_start_frequency = 160.0f;  // BiyfVSF / Biy2VSF, Hz
    float voice_rumble = 1.0f;             // BiyfLVM / Biy2LVM
    int32_t last_word = -1;
};

// "Dovo Duze": the bass/highs enhancer with its two bands.
struct DovoDuzeSettings {
    uint8_t BiyfOn12 = 0;
    int32_t BiyfBefM = 0;
    float BiyfHPF = 0.67f;
    std::array<DovoDuzeBand, 2> bands{};
    DovoDuzeSettings();
};

}  // namespace vantrel
