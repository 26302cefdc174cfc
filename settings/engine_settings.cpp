#include "settings/engine_settings.h"

#include <cstring>

namespace vantrel {

namespace {

// Default centre frequencies of the 10-band compressor, bands 1 to 10.
constexpr float kMultibandFrequencies[10] = {43.0664062f, 86.1328125f, 172.265625f, 344.53125f,
                                             689.0625f,   1378.125f,   2756.25f,    5512.5f,
                                             10000.0f,    15000.0f};
constexpr float kMultibandClip[10] = {3, 3, 2.5f, 2, 2, 2, 2, 2, 2, 2};

template <size_t N>
void copy_text(std::array<char, N>& field, const char* text) {
    field.fill('\0');
    std::strncpy(field.data(), text, N - 1);
}

}  // namespace

void StereoImageRecord::set_defaults() {
    const int32_t keep_mode = mode;
    const float gain_a = StImPhAmp, gain_b = StImWidt;
    const std::array<float, 2> frequencies = MpImagF1;
    *this = StereoImageRecord{};
    mode = keep_mode;
    switch (keep_mode) {
        case 0:
            StImPhAmp = 1.0f;
            StImWidt = 1.0f;
            MpImagF1 = {0.0f, 0.0f};
            break;
        case 1:
            StImPhAmp = 0.0f;
            StImWidt = 0.0f;
            MpImagF1 = {0.0f, 0.0f};
            break;
        case 2:
            StImPhAmp = 0.0f;
            StImWidt = 1.0f;
            MpImagF1 = {3500.0f, 6000.0f};
            break;
        default:
            StImPhAmp = gain_a;
            StImWidt = gain_b;
            MpImagF1 = frequencies;
            break;
    }
}

MultibandCompressorSettings::MultibandCompressorSettings() {
    MbMaxB.fill(10000.0f);
    MbMaxB[9] = 2200.0f;
    MbMaxB[10] = 1190.0f;
    MbUp_B.fill(4.99999987e-05f);
    MbDowB.fill(0.00039999999f);
    MbEquB.fill(1.0f);
    for (int b = 1; b <= 10; ++b) {
        MbClpB[static_cast<size_t>(b)] = kMultibandClip[b - 1];
        MbFrqB[static_cast<size_t>(b)] = kMultibandFrequencies[b - 1];
    }
}

NoiseGateSettings::NoiseGateSettings() {
    NoisLvl.fill(1.0f);
    // The lowest band reacts slowest and is never clipped, the second a
    // little faster; the others alike.
    recovery_rate.fill(0.00015f);
    recovery_rate[1] = 0.0000125f;
    recovery_rate[2] = 0.000075f;
    attack.fill(0.2f);
    attack[1] = 0.025f;
    attack[2] = 0.1f;
    clip_ratio.fill(1.5f);
    clip_ratio[1] = 20.0f;
    band_weight.fill(1.0f);
    // The band frequencies stay 0: the gate's layout is fixed and they only
    // caption the band plots. Entry 0 of the gate levels (no band) keeps
    // its initial value; the passes derive bands 1 to 7 from the two levels.
    NoisGateLvl.fill(32.768f);
    for (size_t i = 1; i < NoisGateLvl.size(); ++i) {
        const float level = ((327.68f * NoisLevl) * NoisLvl[i]) * 0.125f;
        NoisGateLvl[i] = level > 0.100000001f ? level : 0.100000001f;
    }
}

void DeravovuVorezSettings::derive_gate_levels() {
    // In single precision, in this order of multiplication.
    for (size_t k = 1; k < HiyfGateLvl.size(); ++k) {
        const float level = ((3276.80005f * HiyfNL) * HiyfGateRel[k]) * 0.125f;
        HiyfGateLvl[k] = level > 0.100000001f ? level : 0.100000001f;
    }
}

ChainSettings::ChainSettings()
    : multiband3(0, 1, 3, 0), multiband5(0, 2, 3, 1), zadozer2(1, 1, 1, 0) {
    stereo_image[0].mode = 0;
    stereo_image[1].mode = 0;
    stereo_image[2].mode = 2;
    for (StereoImageRecord& r : stereo_image) r.set_defaults();

    // Each section's spectral band and gain band share the section's
    // compressor parameters.
    singleband2.band_type = 0;
    singleband2.alternative_path = 0;
    post_agc.band_type = 1;
    post_agc.alternative_path = 0;
    apply_band_type_rule(singleband2, singleband2_params);
    apply_band_type_rule(post_agc, post_agc_params);
    singleband2.band_params.link(&singleband2_params);
    post_agc.band_params.link(&post_agc_params);
    singleband2_gain.band_params.link(&singleband2_params);
    post_agc_gain.band_params.link(&post_agc_params);
}

ChainSettings::ChainSettings(const ChainSettings& other) : ChainSettings() { *this = other; }

void ChainSettings::set_defaults(bool /*full*/) {
    // the stereo-image records, each by its mode word
    for (StereoImageRecord& r : stereo_image) r.set_defaults();

    // single-band and multiband sections with their band defaults
    multiband3.set_defaults();
    multiband5.set_defaults();
    singleband2_params = BandDynamicsParams{};
    apply_band_type_rule(singleband2, singleband2_params);
    post_agc_params = BandDynamicsParams{};
    apply_band_type_rule(post_agc, post_agc_params);
    zadozer2.set_defaults();

    // the clipper without its full-reset fields, then the rest in order
    clipper.reset(false);
    multiband = MultibandCompressorSettings{};
    {
        const int32_t ahead = phase_rotator.MbIAhead, back = phase_rotator.MbIBack;
        phase_rotator = PhaseRotatorSettings{};
        phase_rotator.MbIAhead = ahead;
        phase_rotator.MbIBack = back;
    }
    singleband = SinglebandCompressorSettings{};
    pre_compressor.set_defaults();
    channel_delay = ChannelDelaySettings{};
    output_filter = OutputFilterSettings{};
    for (PreEmphasisRecord& r : pre_emphasis) r = PreEmphasisRecord{};
    noise_gate = NoiseGateSettings{};
    deravovu_vorez = DeravovuVorezSettings{};
    highs_gate = NoiseGateSettings{};
    common = CommonSettings{};
    fm_hiss = FmHissSettings{};
    pre_compressor_bass = PreCompressorBassSettings{};
    declipper = DeclipperSettings{};
    dequantizer = DequantizerSettings{};
    final_limiter = FinalLimiterSettings{};
    equalizer = EqualizerSettings{};
    phase_equalizer = PhaseEqualizerSettings{};
    {
        const DelossifierSettings kept = delossifier;
        delossifier = DelossifierSettings{};
        delossifier.DLPrEnab = kept.DLPrEnab;
        delossifier.DLPrDiff = kept.DLPrDiff;
        delossifier.DLPrTEST = kept.DLPrTEST;
        delossifier.DLPrEff = kept.DLPrEff;
    }
    // "PNR" is kept.
    singleband2_gain.set_defaults();
    // The slow-release fields of "Post Agc Compressor" (its gain record) are kept.
    bass_boost = BassBoostSettings{};
    StBoRevb = 0;
    // "Stereo Delay" is kept.
    {
        const DovoDuzeSettings kept = dovo_duze;
        dovo_duze = DovoDuzeSettings{};
        dovo_duze.bands[0].difference = kept.bands[0].difference;                        // BiyfDiff
        dovo_duze.bands[0].pre_ringing_level = kept.bands[0].pre_ringing_level;          // BiyfPCL
        dovo_duze.bands[0].voice_start_frequency = kept.bands[0].voice_start_frequency;  // BiyfVSF
        dovo_duze.bands[0].voice_rumble = kept.bands[0].voice_rumble;                    // BiyfLVM
        dovo_duze.bands[1].difference = kept.bands[1].difference;                        // Biy2Diff
    }
    bs412 = Bs412Settings{};
    fm_encoder = FmEncoderSettings{};
    am_transmitter = AmTransmitterSettings{};
    // The Hear selection is kept.
}

EngineSettings::EngineSettings() { copy_text(WebWhite, "127.0.0.1/32"); }

void EngineSettings::reset_to_defaults(ChainSettings& chain_settings, bool full) {
    chain_settings.set_defaults(full);

    GlobByps = 0;
    BpEnable = 0;
    BbLowPre = 1;
    PrEarly = 1;
    PnAftDc = 0;
    BpPlMode = 0;
    BpPost = 1;
    BpPostArt = 1;
    LoEnab = 0;
    LoTime = 15.0f;
    LoEnabFM = 0;
    LoTimeFM = 0.0f;
    SiAgc = 0;
    MainPreA = 1.0f;
    MainPosA = 1.0f;
    MainPosP = 1.0f;
    LdEnab = 0;
    LdValNor = 1.0f;
    FmSca1Fr = 67000.0f;
    FmSca2Fr = 92000.0f;
    LdBsDc = 0;
    ld_bs_dc_companion = 0;
    OvEnab = 0;

    if (full) {
        FmSca1En = 0;
        FmSca2En = 0;
        FmSca1Vo = 10.0f;
        FmSca2Vo = 10.0f;
        FmScaLow = 7000.0f;
    }

    FmOverdr = 1.0f;
    GlobPolE = 0;
}

}  // namespace vantrel
