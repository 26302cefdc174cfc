// The settings of the processor: the engine-level settings (configuration,
// output levels, transmitter side channels, thread placement) and the
// ChainSettings that every chain module reads. The values that construction
// leaves here are the defaults of the parameters; `reset_to_defaults` writes
// most of them again before a preset is applied.
//
// Field names are the settings keys ("LoTime", "GlobLate"). Levels are linear
// factors (1.0 = 0 dB) or 16-bit-scale levels; times are in ms unless noted;
// frequencies in Hz. With the defaults alone every processing stage is off; a
// preset or a settings file switches the stages on.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "settings/band_settings.h"

namespace vantrel {

// ---------------------------------------------------------------------------
// ChainSettings sections, in the order the chain record holds them.

// Stereo image, azimuth and multipath width: one layout, three records. The
// first carries the "Stereo" keys, the third the multipath keys (`StImagEn`
// holds `MPImagEn`, `StImDiff` holds `MPImDiff`, `MpImagF1` the two
// frequencies; the multipath pass corrects no azimuth). `mode` decides what
// the default reset writes into the gains and frequencies.
struct StereoImageRecord {
    uint8_t StAzimEn = 0;
    uint8_t StImagEn = 0;
    uint8_t spare_byte = 0;  // always 0; nothing reads it
    uint8_t StBoosEn = 0;
    uint8_t StImDiff = 0;
    float StImPhAmp = 1.0f;  // first gain: image phase amplifier
    float StImWidt = 1.0f;   // second gain: image width amplifier
    float StImPhas = 0.0f;   // extra phase shift (the block {0, 1, 1, 0})
    float StImLim = 1.0f;
    float StImMxPh = 1.0f;
    float StImStSt = 0.0f;
    uint8_t StImCBas = 0;
    float StAzLim = 60.0f;
    float StAzSpd = 0.2f;
    std::array<uint8_t, 2> flags{{1, 1}};
    std::array<float, 2> MpImagF1{};  // Hz
    int32_t mode = 0;
    uint8_t last_byte = 1;  // always 1; nothing reads it

    bool operator==(const StereoImageRecord&) const = default;

    // Default reset: gains and frequencies by mode (0: 1, 1, 0, 0;
    // 1: 0, 0, 0, 0; 2: 0, 1, 3500, 6000; other modes keep them), every other
    // field as constructed; the mode word is kept.
    void set_defaults();
};

// "Multiband Compressor" (the 10-band compressor of stage MB2) with the stereo
// boost fields that share its record. Band arrays are indexed by band number
// 1 to 10; element 0 is unused.
struct MultibandCompressorSettings {
    uint8_t MbEnable = 0;
    uint8_t MbDiff = 0;
    std::array<float, 11> MbMaxB{};  // soft limit per band, 16-bit scale
    std::array<float, 11> MbUp_B{};  // attack speed
    std::array<float, 11> MbDowB{};  // decay speed
    std::array<float, 11> MbClpB{};  // relative clip position, factor
    uint8_t MbEnEq = 0;
    uint8_t MbEnEqBf = 0;
    float MbComLim = 0.0f;
    float MbFiClp = 2.5f;
    float MbFiMax = 1.0f;
    float MbFiDow = 0.0007f;
    uint8_t MbEnClip = 1;
    uint8_t MbPost = 0;
    uint8_t MbFlat = 1;
    uint8_t MbSteeOn = 1;
    float MbSteep = 0.3f;
    float MbLckB12 = 0.0f;
    std::array<float, 11> MbFrqB{};  // centre frequencies, Hz
    std::array<float, 11> MbEquB{};  // equaliser position, factor
    float MbVoicPr = 1.0f;
    int32_t MbVoicB1 = 4;
    int32_t MbVoicB2 = 7;
    float StBoStr = 1.0f;  // stereo boost strength
    float StBoMxIn = 3.0f;
    float StBoMult = 1.0f;
    uint8_t StBoAbov = 1;
    // Band limit of the compressor's input spectrum; no parameter sets it.
    uint8_t band_limit_on = 0;
    float band_limit_hz = 24000.0f;

    MultibandCompressorSettings();
};

struct PhaseRotatorSettings {
    uint8_t PrEnable = 0;
    float PrFrq = 700.0f;  // Hz
    float PrSpd = 1400.0f;
    float PrRot = 4.0f;
    float PrSmoot = 0.98f;
    int32_t MbIAhead = 32;  // kept by the default reset
    int32_t MbIBack = 128;  // kept by the default reset
};

// "Singleband Compressor" (classic) with the BS.412 speeds that share it.
struct SinglebandCompressorSettings {
    uint8_t SiEnab = 0;
    uint8_t SiDiff = 0;
    float SiMaxVol = 1.5f;
    int32_t limit = 32767;  // the per-sample form's output limit (no parameter sets it)
    float SiUpSp = 0.004095f;
    float SiDownSp = 0.000539601024f;
    float SiCoLi = 0.0f;
    float SiAgUpSp = 7.0000001e-06f;
    float SiAgDnSp = 0.000241506001f;
    float SiAgMaxV = 25000.0f;
    float SiRmPA1 = 1.5f;
    float B412Up = 0.0000225650001f;   // key "412Up"
    float B412Down = 0.000252777012f;  // key "412Down"
    float B412RPA = 1.5f;              // key "412RPA"
};

struct ChannelDelaySettings {
    uint8_t StAzFake = 0;
    float StAzChan = 0.0f;
};

// "Output Filter": the band-pass of the output, with the low-pass of the FM
// and AM transmitter audio that the same filter stage applies.
struct OutputFilterSettings {
    int32_t BpPlOrd = 6;
    uint8_t HpfDiff = 0;
    uint8_t LpfDiff = 0;
    float BpLowFrq = 20000.0f;  // Hz
    float FmLowP = 15000.0f;    // Hz
    uint8_t FmLowPEn = 1;
    float AmLowP = 4500.0f;  // Hz
    uint8_t AmLowPEn = 1;
    float BpHigFrq = 20.0f;  // Hz
};

// "Noise Gate". Arrays are indexed by band number 1 to 7; element 0 unused.
// The gate's law (its speeds, clip ratios, detector offset, slopes) keeps the
// values construction writes: no parameter sets them.
struct NoiseGateSettings {
    uint8_t NoisEnab = 0;
    uint8_t NoisDiff = 0;
    std::array<float, 8> NoisGateLvl{};  // derived gate level per band
    std::array<float, 8> NoisBandFrq{};  // band frequencies, Hz
    float NoisLevl = 1.0f;
    std::array<float, 8> NoisLvl{};        // relative band level, factor
    std::array<float, 8> recovery_rate{};  // per-sample speed of the gain's return to 1
    std::array<float, 8> attack{};         // share of the way to the steady gain per sample
    std::array<float, 8> clip_ratio{};  // clip level of the removed part, in gate levels (20: none)
    uint8_t band_weight_on = 0;         // the band weights scale the band split
    uint8_t weights_on_thresholds = 0;  // ... and the gate levels
    float detector_offset = 1.0f;       // share of the gate level added to the detected level
    uint8_t clip_on = 1;
    uint8_t force_recombination = 0;  // every band through the spectral recombination
    uint8_t band_limit_on = 0;
    float band_limit_hz = 24000.0f;
    uint8_t slope_shape = 1;  // 0 raised-cosine band slopes, 1 their fourth root
    std::array<float, 8> band_weight{};

    NoiseGateSettings();
};

// "Deravovu Vorez": the highs enhancer, with the gate on the highs it
// generates (the noise-gate layout: bands 1 to 7, element 0 unused).
struct DeravovuVorezSettings {
    float HiyfNL = 0.0f;  // gate threshold ("Threshold (gate)"); at 0 the gate never runs
    std::array<float, 8> HiyfGateRel{{1, 1, 1, 1, 1, 1, 1, 1}};  // relative band levels
    std::array<float, 8> HiyfGateLvl{};  // gate level per band, derived from HiyfNL
    uint8_t HiyfOn = 0;
    uint8_t HiyfDiff = 0;
    float HiyfVol = 1.0f;
    uint8_t Hiyf008 = 0;
    uint8_t HiyfX4 = 0;
    int32_t HiyfSW = 32;
    float HiyfSD = 0.5f;
    uint8_t HiyfBLOC = 1;
    float HiyfSF = 11025.0f;  // Hz
    float HiyfEF = 9200.0f;   // Hz
    float HiyfPDM = 2.5f;
    float HiyfPDX = 1000.0f;  // Hz
    int32_t HiyfBefM = 2;     // 0 before, 1 between, 2 after the multibands
    int32_t HiyfHpMp = 1;
    int32_t HiyfHpAu = 0;

    DeravovuVorezSettings() { derive_gate_levels(); }
    // HiyfGateLvl[1..7] := max(0.1, 3276.8 * HiyfNL * HiyfGateRel[k] * 0.125).
    void derive_gate_levels();
};

// Extra-loudness ("Common") fields outside the clipper record.
struct CommonSettings {
    uint8_t LdBsPrEn = 0;
    uint8_t LdBsPr2S = 0;
    float LdBsFilt = 140.0f;  // Hz
    float LdBsShap = 0.0f;
    float LdHiDees = 200000.0f;
    float LdHiDeSl = 0.25f;
    uint8_t HaEnab = 0;
    uint8_t LdDivezo = 0;
    float LdStokLv = 0.91f;
    uint8_t LdStokFo = 0;
    float LdVal = 0.0f;  // the clipper drive minus 1.0
};

struct FmHissSettings {
    uint8_t FmHiEnab = 0;
    uint8_t FmHiDiff = 0;
    float FmHiMed = 25.0f;
    float FmHiMMul = 2.0f;
    float FmHiRed = 150.0f;
    float FmHiHist = 2.5f;
    float FmHiHiMe = 7.5f;
};

struct PreCompressorBassSettings {
    uint8_t AbEnab = 0;
    float AbRelMax = 1.2f;
    float AbUp = 5.03039992e-05f;
    float AbDn = 0.00214575999f;
    float AbRmPA = 1.0f;
};

struct DeclipperSettings {
    uint8_t DcEnable = 0;
    uint8_t DcAnalog = 0;
    float DcMaxPk = 4.0f;
    float DcQual = 25.0f;
    float DcStepRd = 0.87f;
    float DcMaxDis = 0.11f;
    float DcMarDef = 0.97f;
    float DcMarLik = 0.8f;
    float DcMarMay = 0.67f;
    float DcNotBel = 2040.0f;
    uint8_t DcChkTil = 1;
    float DcStrMar = 0.45f;
    float DcShoMar = 0.27f;
    uint8_t DcShoMOn = 1;
    uint8_t DcForHi = 0;
    float DcIncStr = 1.0f;
    float DcIncTxt = 1.0f;
    float DcLMIgnL = 0.31f;
    float DcLMIgnS = 0.62f;
    float DcTilDef = 0.0f;
    float DcTilMov = 0.027777778f;
    uint8_t DcTiltOn = 1;
    float DcTilMin = -0.25f;
    float DcTilMax = 0.25f;
    uint8_t DcChkSym = 0;
    int32_t DcIfType = 3;
    float DcIfMar = 0.92f;
    uint8_t DcDynLik = 1;
    uint8_t DcDynMay = 1;
    float DcVeiNDw = 0.44f;
    float DcVeiSDw = 1.16f;
    float DcVeiS2N = 1.62f;
    float DcVeiMar = 0.9f;
    uint8_t DcMp3 = 1;
    float DcMp3Mar = 0.925f;
    int32_t DcMp3Smp = 1;
    // The chain-side clip tap: each block's declipper flags go to the tap
    // set's clip recorder (no setting of this edition turns it on).
    uint8_t clip_tap_on = 0;
};

struct DequantizerSettings {
    uint8_t DqEnable = 0;
    float DqQual = 0.8f;
    float DqStepRd = 0.71f;
    float DqBits = 16.0f;
    float DqMxRed = 2.0f;
    float DqRdStar = 1.0f;
    int32_t DqSizes = 2;
};

// "Final Limiter" (the simple clipper).
struct FinalLimiterSettings {
    uint8_t FiLiPrOn = 0;
    float FiLiPrAm = 1.75f;
    uint8_t FiLiLoCp = 0;
    uint8_t FiLiDiff = 0;
    float FiLiAmp = 1.0f;
    uint8_t FiLiEnab = 0;
};

struct EqualizerSettings {
    uint8_t EqOn = 0;
    EqualizerCurve EqPeq;
    EqualizerSettings() { EqPeq.reset(); }
};

// "Delossifier" with the spectral hole filler.
struct DelossifierSettings {
    uint8_t DLPrEnab = 0;  // kept by the default reset
    uint8_t DLPrEnabPreRing = 1;
    uint8_t DLPrDiff = 0;  // kept by the default reset
    uint8_t DLPrTEST = 0;  // kept by the default reset
    float DLPrEff = 1.5f;  // kept by the default reset
    uint8_t DLPrHole = 1;
    uint8_t DLPrHoDf = 0;
    float DLPrHoVo = 1.41f;
    float DLHF = 600.0f;  // Hz
    float DLPrHoTh = 5.0f;
    uint8_t DLPrHoTp = 0;
    uint8_t DLPrHoTN = 1;
    uint8_t DLPrHoTS = 1;
    uint8_t DLPrHoTSStrong = 0;
    uint8_t DLPrHoTF = 1;
    uint8_t DLPrDMP3 = 1;
    uint8_t DLPrHist = 0;
};

// A learnt noise profile of the noise reduction: for each channel and FFT
// bin the Min, Avg and Sig statistics of the bin magnitudes of blocks of
// `block_size` frames (bins 0 to block_size / 2 used). Settings files carry
// it in "PNR %s" sections.
struct NoiseProfileSet {
    static constexpr int kChannels = 8;
    static constexpr int kBins = 4608;

    int32_t block_size = 0;  // 0: no profile
    int32_t overlap = 0;
    int32_t channel_count = 0;  // as read; at most kChannels are used
    // 1 while the dehummer's profile fits the block format it runs at,
    // written by the dehummer for every block and read by the settings passes.
    mutable SharedValue<uint8_t> format_match{0};
    std::vector<float> min, avg, sig;  // kChannels x kBins, channel-major

    NoiseProfileSet()
        : min(size_t(kChannels) * kBins),
          avg(size_t(kChannels) * kBins),
          sig(size_t(kChannels) * kBins) {}
    static size_t at(int channel, int bin) { return size_t(channel) * kBins + size_t(bin); }
};

// "PNR" (noise reduction); the default reset keeps all of it.
struct PnrSettings {
    uint8_t PnEnable = 0;
    uint8_t PnDiff = 0;
    uint8_t PnCollect = 0;
    float PnAnMMP = 0.1f;
    float PnAnILV = 0.1f;
    float PnAnIHV = 0.1f;
    float PnMiMul = 1.0f;
    float PnAvMul = 1.0f;
    float PnSiMul = 3.0f;
    float PnSiStp = 0.5f;
    // "Normal", "Low Latency Monitoring". Each element's own constructor
    // makes it (not an empty initialiser list): one whose memory cannot be
    // had then unwinds the one made before it, where the list form ended
    // the program.
    std::array<NoiseProfileSet, 2> profiles;
};

struct BassBoostSettings {
    uint8_t BbEnable = 0;
    float BbStren = 1.0f;
    float BbDrive = 0.5f;
    float BbFrq1 = 0.0f;  // Hz
    float BbFrq2 = 120.0f;
    float BbHFrq1 = 120.0f;
    float BbHFrq2 = 200.0f;
    float BbClp = 1.5f;
    uint8_t BbClpRel = 0;
    uint8_t BbPreLou = 0;
    uint8_t BbDiff = 0;
};

// "Stereo Delay"; the default reset keeps all of it.
struct StereoDelaySettings {
    uint8_t StDlOn = 0;
    uint8_t StDlDiff = 0;
    float StDlChan = 10.0f;
    float StDlLvl = 1.0f;
    float StDlMax = 0.33f;
    float StDlMaxZ = 0.66f;
    float StDlMinZ = 0.02f;
    float StDlLook = 2.0f;
    float StDlSOIT = 1.40000002e-05f;
    float StDlPFAS = 0.1f;
    float StDlPFRS = 4.99999987e-05f;
    float StDlAtAS = 0.01f;
    float StDlAtRS = 0.001f;
    float StDl2nd = 16.0f;
    float StDlHipS = 40.0f;
    float StDlHipE = 200.0f;
    float StDlLopS = 10000.0f;
    float StDlLopE = 20000.0f;
    float StDlLopL = 0.5f;
    float StDlPDFS = 0.001f;
    float StDlPDAS = 0.02f;
    float StDlPDRS = 0.0008f;
    float StDlPDR2 = 0.5f;
    float StDlPDSM = 1.0f;
    float StDlPVES = 0.75f;
    float StDlPDCM = 1.3f;
    float StDlPDCS = 2.5f;
    float StDlMETH = 3.99999999e-05f;
};

// "BS412": multiplex-power limiting and the composite switches.
struct Bs412Settings {
    uint8_t LdMQTarv = 0;
    int32_t LdQualUp = 4;
    float B412Head = 0.15f;  // dB
    float B412Dev = 75.0f;   // kHz
    float B412Amp = 1.0f;
    float B412Tar = 0.0f;  // dB
    float B412Dyn = 2.75f;
    float B412DeE = 1.0f;
    float B412DeB = 1.0f;
    float B412DeBP = 0.0f;
    float B412Dow = 3.0f;
    uint8_t B412CoBs = 0;
    uint8_t COMPOS = 0;
    float LdValCom = 1.0f;
    uint8_t B412On = 0;
    uint8_t COMPOSSB = 0;
    uint8_t COMPMpOn = 0;
    float COMPMp = 1.0f;
    int32_t COMPSSBT = 0;
    int32_t LdQualCoTarvo = 0;  // Tarvo's clipping strictness (same key as LdQualCo)
    uint8_t rise_limit = 0;     // the BS.412 final limiter's rise limit (no parameter sets it)
};

// FM encoder switches of the "FM Transmitter" section.
struct FmEncoderSettings {
    uint8_t FmEnab = 0;
    uint8_t FmPreOn = 1;
    uint8_t FmPreOut = 0;
    uint8_t FmDeNPL = 0;
    uint8_t FmEncSte = 1;
    uint8_t FmEncStP = 0;
    uint8_t FmEncRds = 0;
    float FmRdsVol = 3.0f;  // % of the deviation
    float FmPilVol = 9.0f;  // % of the deviation
};

// "AM Transmitter" switches and asymmetry.
struct AmTransmitterSettings {
    uint8_t AmOn = 0;
    uint8_t AmAsymOn = 0;
    uint8_t AmAsymDr = 0;
    float AmAsymSt = 1.25f;
    float AmAsymHd = 1.0f;
    uint8_t AmPreemp = 0;
    uint8_t AmPreOut = 0;
    uint8_t AmStereo = 0;
    uint8_t AmStereoCquam = 0;  // "AM Stereo C-QUAM" (same key)
};

// The "Hear" switches: one flag per processing block (0 "PNR" ... 23
// "Singleband Compressor 2"), the selected block (99 = none) and an active
// byte. The default reset leaves it alone.
struct HearSelection {
    static constexpr int kBlocks = 25;
    static constexpr int kHoleFiller = 4;  // the delossifier's hole filler
    std::array<uint8_t, kBlocks> flags{};
    int32_t selected = 99;
    uint8_t active = 1;
};

// What the processing chain reports back for the settings passes to read,
// written per block by the chain threads.
struct ChainReport {
    SharedValue<float> dovo_duze_status{0.0f};  // > 0 after a block in which Dovo Duze ran
    SharedValue<uint8_t> output_mode_6{0};      // 1 while the chain's output mode is 6
};

// Everything the chain modules read, in declaration order.
// The test signals of the FM output: a test tone, a waveform generator and
// a spectrum shaper. No setting key addresses them: they keep these values,
// which switch every test signal off.
struct TestSignalSettings {
    std::array<float, 19> shaper_phases{};  // in units of pi, at tone table entries 1 .. 19
    std::array<float, 19> shaper_gains{{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                                        1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}};
    int32_t tone_index = 0;
    int32_t tone_mode = 0;
    int32_t waveform_kind = 0;
    uint8_t waveform_enabled = 0;
    float waveform_frequency = 30.0f;
};

struct ChainSettings {
    std::array<StereoImageRecord, 3> stereo_image{};
    MultibandCompressorSettings multiband;
    PhaseRotatorSettings phase_rotator;
    SinglebandCompressorSettings singleband;
    PreCompressorSettings pre_compressor;
    ChannelDelaySettings channel_delay;
    OutputFilterSettings output_filter;               // with the FM and AM filters
    std::array<PreEmphasisRecord, 2> pre_emphasis{};  // [0] holds FmPreTm
    NoiseGateSettings noise_gate;
    DeravovuVorezSettings deravovu_vorez;
    // The gate of the highs "Deravovu Vorez" adds; its gate levels are
    // deravovu_vorez.HiyfGateLvl.
    NoiseGateSettings highs_gate;
    CommonSettings common;
    FmHissSettings fm_hiss;
    PreCompressorBassSettings pre_compressor_bass;
    DeclipperSettings declipper;
    DequantizerSettings dequantizer;
    FinalLimiterSettings final_limiter;
    ClipperSettings clipper;
    // "Singleband Compressor 2" band record (its parameters: singleband2_params)
    SpectralDynamicsSettings singleband2;
    BandContainerSettings multiband3;  // "Multiband Compressor 3"
    BandContainerSettings multiband5;  // "Multiband Compressor 5"
    EqualizerSettings equalizer;
    PhaseEqualizerSettings phase_equalizer;
    SpectralDynamicsSettings post_agc;  // "Post Agc Compressor" band record
    BandContainerSettings zadozer2;     // "Zadozer Edovovuz 2"
    DelossifierSettings delossifier;
    PnrSettings pnr;
    GainComputerSettings singleband2_gain;  // S3NSlAuA ...
    BandDynamicsParams post_agc_params;     // PACEnab, PACThre, ...
    BandDynamicsParams singleband2_params;  // Si2Enab, Si2Thre, ...
    GainComputerSettings post_agc_gain;     // PACSlAuA ... (kept by the default reset)
    BassBoostSettings bass_boost;
    uint8_t StBoRevb = 0;  // stereo boost reverb
    StereoDelaySettings stereo_delay;
    DovoDuzeSettings dovo_duze;
    Bs412Settings bs412;
    FmEncoderSettings fm_encoder;
    AmTransmitterSettings am_transmitter;
    HearSelection hear;
    TestSignalSettings test_signals;
    // Stage limit of the pre-chain: while the switch is on, a stage of rank r
    // runs only when `stage_limit` is at least r. The chain copies its
    // diagnostic byte into the switch; the limit lets every stage run.
    uint8_t stage_limit_on = 1;
    int32_t stage_limit = 99;
    ChainReport report;

    ChainSettings();
    // A copy links the spectral bands' records to its own band parameters
    // (see BandParamsLink); an assignment keeps the links it has.
    ChainSettings(const ChainSettings& other);
    ChainSettings& operator=(const ChainSettings& other) = default;
    ~ChainSettings() = default;

    // Writes the default of every setting a preset can change. Kept as they
    // are: the composite clipper fields, the phase-rotator look-ahead, the
    // delossifier's first four fields, all of "PNR" and "Stereo Delay", the
    // slow-release fields of "Post Agc Compressor", five "Dovo Duze" fields and
    // the Hear selection. `full` does not widen the chain's reset.
    void set_defaults(bool full);
};

// ---------------------------------------------------------------------------
// Engine-level settings.

// One affinity pair: 1022 = all cores, 1023 = use `mask`, n = core n alone.
struct AffinityPair {
    int32_t list_code = 1022;
    int32_t mask = -1;
};

// The engine settings block: 73 settings and the state of the per-sample entry
// and configuration update. Plain data: the objects the settings steer
// belong to the ProcessingEngine.
struct EngineSettings {
    static constexpr int kAffinityChains = 8;
    static constexpr int kPairsPerChain = 8;

    int32_t sample_rate = 44100;

    uint8_t GlobWinE = 0;
    float GlobWinT = 1.0f;  // seconds
    float GlobDSyT = 0.0f;  // seconds
    uint8_t GlobDSyF = 0;
    float GlobRefr = 0.25f;  // progress prints per 4096 words
    uint8_t PnAftDc = 0;
    uint8_t LoEnab = 0;
    float LoTime = 15.0f;  // us
    uint8_t LoEnabFM = 0;
    float LoTimeFM = 0.0f;  // us
    float MainPreA = 1.0f;
    float MainPosA = 1.0f;
    float MainPosP = 1.0f;
    float ScInGain = 1.0f;
    uint8_t LdEnab = 0;
    uint8_t LdBsDc = 0;
    uint8_t ld_bs_dc_companion = 0;
    uint8_t OvEnab = 0;
    float LdValNor = 1.0f;
    uint8_t AmAsymFM = 0;
    uint8_t BpEnable = 0;
    uint8_t BpPost = 1;     // "Highpass post filter"
    uint8_t BpPostArt = 1;  // "... avoid artifacts" (same key)
    int32_t GlobLate = 12;  // log2 of the block length
    float GlobQual = 1.0f;
    int32_t BpPlMode = 0;  // 0 auto, 1 always, 2 never phase linear
    uint8_t SiAgc = 0;
    uint8_t PrEarly = 1;
    std::array<char, 257> GlobPolF{};  // polled settings file name
    uint8_t GlobPolE = 0;
    uint8_t GlobByps = 0;
    float FmOverdr = 1.0f;
    uint8_t Glob38K = 0;
    uint8_t Glob38KA = 0;
    float Glob38KF = 19000.0f;  // Hz
    uint8_t GlobMCor = 1;
    uint8_t FmSca1En = 0;
    uint8_t FmSca2En = 0;
    float FmSca1Vo = 10.0f;    // %
    float FmSca2Vo = 10.0f;    // %
    float FmScaLow = 7000.0f;  // Hz
    uint8_t WebEnab = 0;
    int32_t WebPort = 8080;
    uint8_t WebSmall = 0;
    int32_t ScSync = 0;
    uint8_t HACK_Dua = 0;
    int32_t PresAct = -1;
    int32_t MODE = 1;
    uint8_t BbLowPre = 1;
    uint8_t VwRf = 0;
    float FmSca1Fr = 67000.0f;  // Hz
    float FmSca2Fr = 92000.0f;  // Hz

    float progress_accumulator = 0.0f;
    int32_t run_mode = 3;  // 3 normal, 1 first R128 pass, 2 later
    float r128_gain = 1.0f;
    std::array<char, 256> profile_folder{};
    std::array<char, 256> program_folder{};
    std::array<uint8_t, 2> sound_card_flags{};
    uint8_t pnr_data_present = 0;
    std::array<uint8_t, 2> pnr_data_flags{};
    uint8_t more_than_one_core = 0;

    float ScInGaiB = 1.0f;  // balance
    // Pair 0 of chain i: GlobEN1/GlobAN1, pair 1: GlobEN2/GlobAN2, pairs 2..7
    // further workers; pairs 4..7 of the last chain: GlobASer, GlobAGui,
    // GlobAInp, GlobACol.
    std::array<AffinityPair, kAffinityChains * kPairsPerChain> affinity{};

    uint8_t FmAlways = 0;
    uint8_t GlobRefA = 1;
    uint8_t GlobDepr = 0;
    int32_t GlobTHRD = 1;
    uint8_t StEnable = 1;
    uint8_t PhEnable = 1;
    uint8_t BHEnable = 1;
    std::array<char, 1025> WebWhite{};  // "127.0.0.1/32"
    uint8_t GlobGWHH = 1;               // Hear and Difference buttons
    // Kept for the settings files: recent files ("Recent file %d"), the two
    // plug-in host bytes and the host's name, none of which this edition has.
    std::array<std::array<char, 256>, 20> PresF{};
    std::array<uint8_t, 2> plugin_host_bytes{};
    std::array<char, 256> host_text{};

    EngineSettings();

    AffinityPair& affinity_pair(int chain, int pair) {
        return affinity[static_cast<size_t>(chain * kPairsPerChain + pair)];
    }
    AffinityPair& GlobASer() { return affinity_pair(kAffinityChains - 1, 4); }
    AffinityPair& GlobAGui() { return affinity_pair(kAffinityChains - 1, 5); }
    AffinityPair& GlobAInp() { return affinity_pair(kAffinityChains - 1, 6); }
    AffinityPair& GlobACol() { return affinity_pair(kAffinityChains - 1, 7); }

    // Runs the chain's default reset, then writes the engine-level defaults.
    // With `full` also the side-channel switches and volumes and the state that
    // only a full reset clears. The composite-analysis flag belongs to the
    // engine's other records: the ProcessingEngine resets it itself when
    // `full` is set.
    void reset_to_defaults(ChainSettings& chain_settings, bool full);
};

}  // namespace vantrel
