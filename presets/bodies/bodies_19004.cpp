// The preset body of preset 0x19004 (Generic, Web, FM Europe and FM US): every
// setting, curve points included, in body order, one segment per stretch of
// one section. Curve points run from 10 Hz (point 0) upwards on the
// logarithmic scale of the equaliser curves; points between the ones the
// preset fixes lie on straight lines between them, except where a line would
// hold a value past the points that carry it (the Singleband Compressor 2
// curve keeps its two lowest and its highest points apart), and points that
// share a name in the settings file (the same whole hertz) share one value.
// Each curve is a list of rows at its point indices (runs of one value and
// stretches), and a curve that bodies of other files send too is the one of
// presets/shared_curves.h.
// A segment that bodies of other files send alike is the one of
// presets/shared_segments.h.

#include "presets/body_tables.h"
#include "presets/shared_curves.h"
#include "presets/shared_segments.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

constexpr auto kPreCompressorCurveAgPEQ_19004 = curve_points<256>({
    run(0, 37, -12.0f, kGiven),
    run(38, 47, -11.918367f, kGiven),
    at(48, {-12.0f, -11.918367f, -11.918367f, -11.67347f, -11.428572f, -11.183673f, -10.894248f, -10.604823f}, kChosen),
    at(56, {-10.315398f, -10.025973f, -9.736548f, -9.447124f, -9.157699f, -8.868274f, -8.578849f, -8.289424f}, kChosen),
    at(64, {-7.9999995f, -7.578231f, -7.156462f, -6.7346935f, -6.312925f, -5.891156f, -5.4693875f, -5.047619f}, kChosen),
    at(72, {-4.62585f, -4.2040815f, -3.7823129f, -3.3605442f, -2.9387755f, -2.5442178f, -2.14966f, -1.7551024f}, kChosen),
    at(80, {-1.3605447f, -0.965987f, -0.5714293f}, kChosen),
    run(83, 223, 0.0f, kGiven),
    at(224, {-0.0816321f, -0.21768664f, -0.35374117f, -0.4897957f, -1.2244897f, -1.9591836f, -2.6938775f, -3.4285715f}, kChosen),
    at(232, {-4.163265f, -4.897959f, -5.632653f, -6.3673472f, -7.1020412f, -7.8367352f, -8.571429f, -9.306123f}, kChosen),
    at(240, {-10.040817f, -10.775511f, -11.22449f, -11.67347f}, kChosen),
    run(244, 255, -12.0f, kGiven)});

constexpr auto kPostAgcCompressorCurvePACPEQ_19004 = curve_points<256>({
    at(0, {-12.0f, -12.0f}, kGiven),
    run(2, 4, -11.918367f, kGiven),
    run(5, 50, -12.0f, kGiven),
    run(51, 53, -11.265306f, kGiven),
    at(54, {-11.035251f, -10.805195f}, kChosen),
    at(56, {-10.57514f, -10.345084f, -10.115028f, -9.884973f, -9.654917f, -9.424861f, -9.194806f, -8.96475f}, kChosen),
    at(64, {-8.7346945f, -8.22449f, -7.7142863f, -7.2040825f, -6.693878f, -6.183674f, -5.67347f, -5.163266f}, kChosen),
    at(72, {-4.653062f, -4.1428576f, -3.6326537f, -3.1224496f, -2.6122456f, -2.2507293f, -1.8892131f, -1.527697f}, kChosen),
    at(80, {-1.1661807f, -0.8046645f, -0.44314831f, -0.0816321f}, kChosen),
    run(84, 227, 0.0f, kGiven),
    run(228, 255, -12.0f, kGiven)});

constexpr auto kEqualizerCurveEqPeq_19004 = curve_points<256>({
    run(0, 12, 0.0f, kGiven),
    at(13, {-0.0612241f, -0.0612241f, 0.0f}, kGiven),
    at(16, {0.0f, -0.0612241f, -0.0612241f}, kGiven),
    run(19, 21, 0.0f, kGiven),
    at(22, {0.0612249f, 0.0612249f}, kGiven),
    at(24, {-0.0612241f, -0.0612241f}, kGiven),
    run(26, 30, -0.1224493f, kGiven),
    at(31, {0.0f}, kGiven),
    at(32, {0.0f, 0.1224485f, 0.1224485f, 0.2448983f}, kGiven),
    run(36, 38, 0.3061227f, kGiven),
    at(39, {0.39030635f}, kChosen),
    at(40, {0.47449005f, 0.55867374f, 0.6428574f, 0.72704107f, 0.81122476f, 0.8954084f, 0.9795921f, 1.1107874f}, kChosen),
    at(48, {1.2419826f, 1.3731779f, 1.5043732f, 1.6355685f, 1.7667637f, 1.897959f, 2.0448978f, 2.1918366f}, kChosen),
    at(56, {2.3387752f, 2.485714f, 2.6326528f, 2.4591835f, 2.2857141f, 2.112245f, 1.9387757f, 1.7653065f}, kChosen),
    at(64, {1.5918372f, 1.4387759f, 1.2857146f, 1.1326532f, 0.979592f, 0.8265307f, 0.6734694f, 0.5663266f}, kChosen),
    at(72, {0.45918387f, 0.3520411f, 0.2448983f, 0.0f, 0.0f, 0.0612249f, 0.0612249f, 0.0f}, kChosen),
    at(80, {-0.0612241f, -0.0612241f}, kGiven),
    run(82, 255, 0.0f, kGiven)});

constexpr auto kSinglebandCompressor2CurveSi2PEQ_19004 = curve_points<256>({
    at(0, {1.8775517f, 1.8775517f}, kGiven),
    run(2, 4, 1.7836741f, kChosen),
    run(5, 7, 1.5020413f, kChosen),
    at(8, {1.2204086f, 1.2204086f}, kChosen),
    run(10, 12, 1.0326535f, kChosen),
    at(13, {0.75102067f, 0.75102067f, 0.5632655f}, kChosen),
    at(16, {0.5632655f, 0.37551033f, 0.37551033f, 0.18775517f, 0.18775517f, 0.0f, -0.13445377f, -0.13445377f}, kChosen),
    at(24, {-0.40336132f, -0.40336132f, -0.67226887f, -0.80672264f, -0.80672264f, -1.0756302f, -1.210084f, -1.3445377f}, kChosen),
    at(32, {-1.3445377f, -1.6134453f, -1.747899f, -1.8823528f, -2.0168066f, -2.1512604f, -2.2857141f, -2.4707482f}, kChosen),
    at(40, {-2.6557822f, -2.840816f, -3.02585f, -3.210884f, -3.3959181f, -3.5809522f, -3.765986f, -3.95102f}, kChosen),
    at(48, {-4.136054f, -4.321088f, -4.506122f, -4.691156f, -4.87619f, -5.061224f, -5.2142854f, -5.3673463f}, kChosen),
    at(56, {-5.5204077f, -5.673469f, -5.82653f, -5.9795914f, -6.1326528f, -6.285714f, -6.438775f, -6.5918365f}, kChosen),
    at(64, {-6.744898f, -6.8979588f, -7.05102f, -7.2040815f, -7.3571424f, -7.510204f}, kChosen),
    run(70, 72, -7.4285717f, kChosen),
    at(73, {-7.510204f, -7.3469386f, -7.1836734f, -7.020408f, -6.8961844f, -6.7719607f, -6.6477375f}, kChosen),
    at(80, {-6.523514f, -6.39929f, -6.2750664f, -6.1508427f, -6.026619f, -5.9023957f, -5.778172f, -5.6539483f}, kChosen),
    at(88, {-5.5297246f, -5.405501f, -5.281277f, -5.157054f, -5.03283f, -4.9086065f, -4.784383f, -4.660159f}, kChosen),
    at(96, {-4.5359354f, -4.411712f, -4.2874885f, -4.1632648f, -4.047853f, -3.9324415f, -3.8170297f, -3.7016182f}, kChosen),
    at(104, {-3.5862064f, -3.470795f, -3.3553832f, -3.2399716f, -3.1245599f, -3.0091484f, -2.8937366f, -2.778325f}, kChosen),
    at(112, {-2.6629133f, -2.5475018f, -2.43209f, -2.3166785f, -2.2012668f, -2.0858552f, -1.9704435f, -1.8550318f}, kChosen),
    at(120, {-1.7396202f, -1.6242086f, -1.5087969f, -1.3933853f, -1.2779737f, -1.162562f, -1.0471504f, -0.93173873f}, kChosen),
    at(128, {-0.8163271f, -0.8163271f, -0.758018f, -0.69970894f, -0.64139986f, -0.5830908f, -0.5247817f, -0.46647263f}, kChosen),
    at(136, {-0.40816355f, -0.34985447f, -0.2915454f, -0.23323631f, -0.17492723f, -0.11661816f, -0.05830908f, 0.0f}, kChosen),
    at(144, {0.0f, 0.046647303f, 0.093294606f, 0.1399419f, 0.18658921f, 0.2332365f, 0.2798838f}, kChosen),
    run(151, 154, 0.3265311f, kGiven),
    at(155, {0.37379208f, 0.42105305f, 0.46831402f, 0.515575f, 0.562836f}, kChosen),
    at(160, {0.61009693f, 0.65735793f, 0.7046189f, 0.7518799f, 0.7991408f, 0.8464018f, 0.89366275f, 0.94092375f}, kChosen),
    at(168, {0.9881847f, 1.0354457f, 1.0827067f, 1.1299676f, 1.1772286f}, kChosen),
    run(173, 178, 1.2244896f, kGiven),
    at(179, {1.2715853f, 1.3186811f, 1.3657769f, 1.4128727f, 1.4599684f}, kChosen),
    at(184, {1.5070642f, 1.55416f, 1.6012558f, 1.6483516f, 1.6954473f, 1.7425431f, 1.7896389f, 1.8367348f}, kChosen),
    at(192, {1.8838305f, 1.9309263f, 1.9780221f, 2.0251179f, 2.0722136f, 2.1193094f, 2.1664052f, 2.213501f}, kChosen),
    at(200, {2.2605968f, 2.3076925f, 2.3547883f, 2.401884f}, kChosen),
    run(204, 206, 2.4489799f, kGiven),
    run(207, 209, 2.489796f, kChosen),
    at(210, {2.4489799f, 2.4489799f, 0.0f}, kGiven),
    run(213, 215, 2.530612f, kChosen),
    at(216, {2.5795918f, 2.6285713f, 2.677551f, 2.7265306f, 2.7755103f, 2.7755103f, 2.6938777f, 2.7755103f}, kChosen),
    run(224, 229, 2.612245f, kGiven),
    at(230, {2.6355686f, 2.6588924f}, kChosen),
    at(232, {2.682216f, 2.7055395f, 2.728863f, 2.7521868f}, kChosen),
    run(236, 240, 2.7755103f, kChosen),
    run(241, 243, 2.612245f, kGiven),
    at(244, {2.4606416f, 2.3090382f, 2.1574347f, 2.005831f}, kChosen),
    at(248, {1.8542277f, 1.7026241f, 1.5510206f, 1.1591837f, 0.767347f, 0.37551016f, -0.016326666f, -0.4081635f}, kChosen)});

constexpr PresetStep kFMTransmitterA_19004[] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 15900.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
    text(111, "75"),                    // FmPreTm Pre-emphasis time
};

constexpr PresetStep kBS412B_19004[] = {
    flag(2151, 1),                      // COMPOS Use composite clipping
    number(2160, 1.15f),                // LdValCom Compposite clipping - Extra loudness
    flag(3822, 1),                      // LdMQTarv Extra loudness - Tarvo's CPU load trick
    number(3823, 9.0f),                 // LdQualCo Composite clipping - Extra loudness - Tarvo's clipping strictness
    number(3825, 9.0f),                 // LdQualUp Composite clipping - Extra loudness - Tarvo's clipping Upsample quality
    number(2161, 15.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping strictness
    flag(2169, 0),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 0),                      // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 1),                      // COMPMpPO Composite clipping - Use oversampling during pre-clipping
    flag(2153, 0),                      // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Optimal"),              // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 1.0f),                 // COMPMp Multipath clipper - level
    flag(4014, 1),                      // COMPQ Composite clipping - Allow L-R asymmetry
    number(4015, 6.0f),                 // COMPQSt Composite clipping - Allow L-R asymmetry - Extra steps
    number(4017, 0.4f),                 // COMPQLvl Composite clipping - Allow L-R asymmetry - Maximum level
    flag(4001, 0),                      // MPImagEn Multipath Stereo Enabled
    flag(4002, 0),                      // MPImDiff Multipath Stereo Difference
    number(4003, 3500.0f),              // MpImagF1 Normal phase difference below
    number(4004, 6000.0f),              // MpImagF1 No phase difference above
};

constexpr PresetStep kDeclipperA_19004[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(4044, 0),                      // DcHear Hear
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 0),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),                // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),                  // DcTilDef Tilt default level
    number(368, -0.25f),                // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 40.0f),                 // DcQual Quality
    number(355, 0.87f),                 // DcStepRd Reduction precision
    number(358, 0.25f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 1),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 5.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles original - threshold
    number(387, 1.0f),                  // DcIncTxt Do not reconstruct if reconstructed signal resembles original - texture threshold
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 2040.0f),               // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symmetrical
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike (ms)
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kDequantizerA_19004[] = {
    flag(3030, 0),                      // DqEnable Enabled
    flag(4045, 0),                      // DqHear Hear
    number(3031, 16.0f),                // DqBits Input bits
    number(3034, 2.0f),                 // DqMxRed Maximum reduction
    number(3035, 1.0f),                 // DqRdStar Reduction start
    number(3033, 0.71f),                // DqStepRd Reduction precision
    number(3032, 0.8f),                 // DqQual Quality
    text(3802, "All"),                  // DqSizes Block sizes
};

constexpr PresetStep kDelossifierA_19004[] = {
    flag(2782, 0),                      // DLPrEnab Enabled
    flag(3960, 1),                      // DLPrEnab Pre-ringing killer enabled
    flag(2783, 0),                      // DLPrDiff Difference
    flag(4046, 0),                      // DLPrHear Hear
    number(2784, 1.5f),                 // DLPrEff Maximum relative volume reduction
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
    flag(3961, 1),                      // DLPrHole Spectral hole filler - Enabled
    flag(3962, 0),                      // DLPrHoDf Spectral hole filler - Difference
    flag(4047, 0),                      // DLPrHoHe Spectral hole filler - Hear
    number(3971, 1.41f),                // DLPrHoVo Spectral hole filler - strength
    number(3972, 5.0f),                 // DLPrHoTh Spectral hole filler - threshold
    flag(4000, 1),                      // DLPrDMP3 Spectral hole filler - Detect MPEG
    number(3980, 600.0f),               // DLHF Spectral hole filler - Minimum frequency
    flag(3974, 1),                      // DLPrHoTN Spectral hole filler - Reconstruct top part if likely
    flag(3975, 1),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if likely - Slow rise
    flag(3976, 1),                      // DLPrHoTF Spectral hole filler - Reconstruct top part if likely - Slow rise - Avoid highs flutter
    flag(3977, 0),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if likely - Slow rise - Avoid highs flutter - Stronger
    flag(3973, 0),                      // DLPrHoTp Spectral hole filler - Reconstruct top part
    flag(3970, 0),                      // DLPrHist Spectral hole filler - Show histograms
};

constexpr PresetStep kNoiseGateA_19004[] = {
    flag(11, 0),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    flag(4048, 0),                      // NoisHear Hear
    number(13, 0.08245867f),            // NoisLevl Noise level
    number(218, 1.0870092f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.3624573f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.5810378f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 2.5898433f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 3.8912413f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 5.6278496f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 4.9968596f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kBS412C_19004[] = {
    number(424, 1.0f),                  // B412Amp Input amplification
    number(426, 2.75f),                 // B412Dyn Allowed dynamics (dB)
};

constexpr PresetStep kBS412D_19004[] = {
    number(430, 3.0f),                  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),                  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),                  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),                  // B412DeBP De-basser pumping vs. bass reduction
    flag(3951, 1),                      // B412CoBs De-basser compatibility mode (no ITU.1770)
};

constexpr PresetStep kCommonC_19004[] = {
    number(6, 3.164f),                  // MainPreA Pre amplifier
    number(7, 0.912f),                  // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kZadozerEdovovuz2A_19004[] = {
    flag(2176, 0),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    flag(4049, 0),                      // NDHear Hear
    number(2517, 0.61622494f),          // XpMultTt Global multiplier
    number(2178, 7.0f),                 // Mb3Bands Number of bands
    number(2179, 0.0f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.0f),                 // Mb3Flat Flat frequency response
    number(2264, 0.90246207f),          // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.922784f),            // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.9171072f),           // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.9216542f),           // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.8818343f),           // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.79917604f),          // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.7953552f),           // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.75198334f),          // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.82233995f),          // XpMult Multiplier - band 9
};

constexpr PresetStep kPhaseRotatorA_19004[] = {
    flag(4102, 1),                      // PhEnable All Phase effects Enabled
    flag(257, 0),                       // PrEnable Enabled
    flag(4095, 0),                      // PrHear Hear
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
    number(260, 0.71f),                 // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseEqualizerA_19004[] = {
    flag(1894, 0),                      // PhEqOn Enabled
    flag(4096, 0),                      // PdHear Hear
    number(3016, 1.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kFlat256),// PhEqPeq PEQ
};

constexpr PresetStep kPreCompressorA_19004[] = {
    flag(25, 1),                        // AgEnable Enabled
    flag(4050, 0),                      // AgHear Hear
    number(4120, 5.014f),               // AgDrive Drive
    number(27, 18418.908f),             // AgTarget Maximum volume - Band 1
    number(4005, 10.006331f),           // AgRat Ratio
    flag(4006, 1),                      // AgRatDb Ratio DB style
    number(4116, 3.5f),                 // AgWin Window
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.0f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 6167.5938f),            // AgGate Gating level
    number(432, 5.0f),                  // AgJmpTr Level jump protection threshold
    number(433, 0.75f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.15f),                 // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.12f),                 // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),                  // AgBands Number of AGC bands
    number(29, 9.693e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000388956f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 7.86e-06f),              // AgUp_B03 Attack speed - Band 3
    number(32, 2.6825e-05f),            // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.85f),                 // AgRelHi Relative expected volume of highs
    number(270, 10.0f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 1.0f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kPreCompressorCurveAgPEQ_19004),// AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.59f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 1.4f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 55.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 4.980157f),            // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 0.88f),                // AHSepOff New style highs AGC - extra highs offset
    number(2750, 1.6f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 7500.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 5.0154634f),           // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPostAgcCompressorA_19004[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    flag(4051, 0),                      // PACHear Hear
    text(3709, "New"),                  // PA12 Compressor Type
    number(1885, 1.9459909f),           // Si1Aggr Aggressiveness
    number(1262, 0.25f),                // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1265, 140.05127f),           // PACDwn Attack (time to drop 86%% in ms)
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(2456, 1.5f),                 // PACAtGa Attack Gamma
    number(1268, 2097152.0f),           // PACLim Limit level
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 0),                      // S3LBC Limit before compress
    number(1264, 437.8395f),            // PACUps Release (time to rise 10 dB in ms)
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(2457, 4.1f),                 // PACRlGa Release Gamma
    number(2493, 1.0f),                 // PACUpTr Inertia
    number(1266, 11972.754f),           // PACGat Gate level
    text(1532, "RMS (improved)"),       // PACDete Detection type
    flag(1270, 0),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 1.0f),                 // PACFB Feedback
    number(1263, 5.0048676f),           // PACRat Ratio
    number(1877, 0.9f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1850, 4.0024242f),           // PACFAttF Fast Attack
    number(3710, 50.0f),                // S3AThres Max Attack Speed
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(3716, 50.0f),                // S3RThres Max Release Speed
    number(3717, 1.0f),                 // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),                 // S3RNonL Exponential Release
    number(1533, 25.0f),                // PACBrak Soft release start
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(3723, 1.0f),                 // S3Peak Peak mode
    number(4020, 0.0f),                 // PACWin Window
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1809, 2.0f),                 // PACFARat Fast Attack Ratio
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),                // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcCompressorCurvePACPEQ_19004),// PACPEQ PEQ
};

constexpr PresetStep kStereoA_19004[] = {
    flag(4100, 1),                      // StEnable Enabled
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.4f),                   // StAzSpd AZIMUTH change speed
    flag(227, 0),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.0f),                  // StBoStr Stereo Boost strength
    number(229, 1.35f),                 // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 0.99f),                  // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 0.25f),                  // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereoDelayA_19004[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.0f),                 // StDlLvl Boost
    number(2802, 10.0f),                // StDlChan Delay
    number(2804, 0.5f),                 // StDlMax Limit below
    number(2805, 0.75f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 165.0f),               // StDlHipS Highpass start frequency
    number(2814, 300.0f),               // StDlHipE Highpass stop frequency
    number(2815, 12500.0f),             // StDlLopS Lowpass start frequency
    number(2816, 15000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.59f),                // StDlLopL Lowpass end level
    number(2826, 0.6f),                 // StDlPVES Peak detection volume effect strength
    number(2828, 4e-05f),               // StDlMETH Peak detection method 1 release speed
    number(2831, 1.3f),                 // StDlPDCM Peak detection contrast L+R
    number(2832, 2.5f),                 // StDlPDCS Peak detection contrast L-R
    number(2822, 0.02f),                // StDlPDAS Peak detection attack speed
    number(2823, 0.0008f),              // StDlPDRS Peak detection release speed
    number(2824, 0.5f),                 // StDlPDR2 Peak detection relative release speed for volume
    number(2821, 0.001f),               // StDlPDFS Peak detection drop speed
    number(2825, 1.0f),                 // StDlPDSM Peak detection response speedup multiplier
    number(2808, 0.1f),                 // StDlPFAS Peak follow attack speed
    number(2809, 5e-05f),               // StDlPFRS Peak follow release speed
    number(2812, 16.0f),                // StDl2nd Secundary measurement speedup
    number(2810, 0.01f),                // StDlAtAS Attenuation attack speed
    number(2811, 0.001f),               // StDlAtRS Attenuation release speed
    number(2807, 1.4e-05f),             // StDlSOIT Switch off if too much stereo speed
    number(2820, 2.0f),                 // StDlLook Lookahead time
};

constexpr PresetStep kEqualizerA_19004[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurveEqPeq_19004),// EqPeq PEQ
};

constexpr PresetStep kDovoDuzeA_19004[] = {
    flag(4103, 1),                      // BHEnable All bass/highs effects Enabled
    flag(3915, 0),                      // BiyfOn12 Enabled
    text(3940, "Between Multibands"),   // BiyfBefM Before Multibands
    number(3950, 0.67f),                // BiyfHPF Non-phase linear relative highpass filter frequency
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 0.54f),                // BiyfVol Volume 1
    number(3920, 50.0f),                // BiyfLPF Peak frequency 1
    number(3922, 6.0f),                 // BiyfLPPF Look at frequencies upto 1
    number(3921, 48.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 160.0f),               // BiyfVSF Voice start freq 1
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 1),                      // Biy2On Enabled 2
    number(3928, 0.38f),                // Biy2Vol Volume 2
    number(3930, 70.0f),                // Biy2LPF Peak frequency 2
    number(3932, 4.0f),                 // Biy2LPPF Look at frequencies upto 2
    number(3931, 96.0f),                // Biy2LPDP Upper slope per octave 2
    number(3929, 1.5f),                 // Biy2DStp Downward drop steepness 2
    number(3933, 0.3f),                 // Biy2PCL Pre-ringing filter level 2
    number(3934, 160.0f),               // BiyfVSF Voice start freq 2
    number(3935, 1.0f),                 // BiyfLVM Allow voice rumble 2
};

constexpr PresetStep kMultibandCompressor3A_19004[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    flag(4053, 0),                      // Mb3Hear Hear
    text(3181, "New"),                  // Mb34 Compressor Type
    number(1890, 1.0f),                 // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 14.126389f),            // Mb3Drive Drive
    number(831, 0.28f),                 // Mb3Amp Output level
    number(1804, 0.9962644f),           // Mb3AttM Attack multiplier
    number(1805, 0.9962644f),           // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    flag(1893, 1),                      // Mb3HiMed Hide median
    number(829, 5.0f),                  // Mb3Bands Number of bands
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
    number(3790, 6.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 581.6288f),            // M4GStpW Release Gate Stop
    number(3792, 0.0f),                 // Mb4GatW Gate level
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.14f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.2f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.25f),                // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.55f),                // Mb3LN1N Band coupling - N-1 -> N
    number(833, 70.317245f),            // Mb3Frq01 Center frequency band 1
    number(903, 10.00521f),             // Si2Rat Ratio band 1
    number(913, 71.05073f),             // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 4893.3296f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.0f),                  // Si2Brak Soft release start band 1
    number(834, 359.67188f),            // Mb3Frq02 Center frequency band 2
    number(904, 10.005213f),            // Si2Rat Ratio band 2
    number(914, 46.155434f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 1982.401f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.0f),                  // Si2Brak Soft release start band 2
    number(835, 1449.822f),             // Mb3Frq03 Center frequency band 3
    number(905, 10.00521f),             // Si2Rat Ratio band 3
    number(915, 41.153107f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 1857.1111f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.0f),                  // Si2Brak Soft release start band 3
    number(836, 4399.6616f),            // Mb3Frq04 Center frequency band 4
    number(906, 10.005206f),            // Si2Rat Ratio band 4
    number(916, 36.118618f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 1781.6605f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),                  // Si2Brak Soft release start band 4
    number(837, 9999.589f),             // Mb3Frq05 Center frequency band 5
    number(907, 10.00521f),             // Si2Rat Ratio band 5
    number(917, 32.13646f),             // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 1731.7693f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),                  // Si2Brak Soft release start band 5
    number(838, 12084.856f),            // Mb3Frq06 Center frequency band 6
    number(908, 9.09641f),              // Si2Rat Ratio band 6
    number(918, 36.129604f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 1977.5406f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 23.014471f),            // Si2Brak Soft release start band 6
    number(839, 12084.856f),            // Mb3Frq07 Center frequency band 7
    number(909, 9.09641f),              // Si2Rat Ratio band 7
    number(919, 34.13391f),             // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 1977.5406f),            // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 0.0f),                  // Si2Brak Soft release start band 7
    number(840, 13930.227f),            // Mb3Frq08 Center frequency band 8
    number(910, 9.09641f),              // Si2Rat Ratio band 8
    number(920, 34.10183f),             // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 1977.5406f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 0.0f),                  // Si2Brak Soft release start band 8
    number(841, 21000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 1.0f),                  // Si2Rat Ratio band 9
    number(921, 0.002699538f),          // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 0.001001409f),          // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 0.0f),                  // Si2Brak Soft release start band 9
    number(893, 4627.2925f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 6537.649f),             // Mb3Gat Gate level band 1
    number(963, 2097152.0f),            // Mb3Lim Limit level band 1
    flag(3647, 0),                      // M4LBC Limit before compress band 1
    number(2703, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.0f),                  // Mb3AmpO Output Level band 1
    number(894, 4006.9924f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 6174.995f),             // Mb3Gat Gate level band 2
    number(964, 2097152.0f),            // Mb3Lim Limit level band 2
    flag(3648, 0),                      // M4LBC Limit before compress band 2
    number(2704, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.0f),                  // Mb3AmpO Output Level band 2
    number(895, 3470.9817f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 5499.628f),             // Mb3Gat Gate level band 3
    number(965, 2097152.0f),            // Mb3Lim Limit level band 3
    flag(3649, 0),                      // M4LBC Limit before compress band 3
    number(2705, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.0f),                  // Mb3AmpO Output Level band 3
    number(896, 2319.7783f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 5195.9746f),            // Mb3Gat Gate level band 4
    number(966, 2097152.0f),            // Mb3Lim Limit level band 4
    flag(3650, 0),                      // M4LBC Limit before compress band 4
    number(2706, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.0f),                  // Mb3AmpO Output Level band 4
    number(897, 1790.4534f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 3676.23f),              // Mb3Gat Gate level band 5
    number(967, 2097152.0f),            // Mb3Lim Limit level band 5
    flag(3651, 0),                      // M4LBC Limit before compress band 5
    number(2707, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 1896.5312f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 116.25433f),            // Mb3Gat Gate level band 6
    number(968, 15845.41f),             // Mb3Lim Limit level band 6
    flag(3652, 0),                      // M4LBC Limit before compress band 6
    number(2708, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
    number(899, 1842.663f),             // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 73.36672f),             // Mb3Gat Gate level band 7
    number(969, 15795.834f),            // Mb3Lim Limit level band 7
    flag(3653, 0),                      // M4LBC Limit before compress band 7
    number(2709, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 1690.2601f),            // Mb3Thre Threshold level band 8
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 41.25037f),             // Mb3Gat Gate level band 8
    number(970, 14378.452f),            // Mb3Lim Limit level band 8
    flag(3654, 0),                      // M4LBC Limit before compress band 8
    number(2710, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 8192.0f),               // Mb3Thre Threshold level band 9
    number(951, 0.0f),                  // Si2Knee Knee band 9
    number(961, 3.1805897f),            // Mb3Gat Gate level band 9
    number(971, 8192.0f),               // Mb3Lim Limit level band 9
    flag(3655, 0),                      // M4LBC Limit before compress band 9
    number(2711, 70.75033f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 0.5f),                 // MbAtGa Attack Gamma band 1
    number(2470, 0.5f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.0f),                 // Si2UpTr Inertia band 1
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1
    number(2461, 0.5f),                 // MbAtGa Attack Gamma band 2
    number(2471, 0.5f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.0f),                 // Si2UpTr Inertia band 2
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2
    number(2462, 0.65f),                // MbAtGa Attack Gamma band 3
    number(2472, 0.65f),                // MbRlGa Release Gamma band 3
    number(2497, 0.0f),                 // Si2UpTr Inertia band 3
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
    number(2463, 0.85f),                // MbAtGa Attack Gamma band 4
    number(2473, 0.85f),                // MbRlGa Release Gamma band 4
    number(2498, 0.0f),                 // Si2UpTr Inertia band 4
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.0f),                 // Si2UpTr Inertia band 5
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.0f),                 // Si2UpTr Inertia band 6
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
    number(2466, 1.05f),                // MbAtGa Attack Gamma band 7
    number(2476, 1.05f),                // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    number(2467, 1.07f),                // MbAtGa Attack Gamma band 8
    number(2477, 1.07f),                // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 4.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 4.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 1.1f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 0.0f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 1.3826799f),           // Mb3FARat Fast Attack Ratio band 2
    number(1831, 33.00448f),            // Mb3FAttF Fast Attack band 2
    number(1841, 1.8613198f),           // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.559905f),            // Mb3FARat Fast Attack Ratio band 3
    number(1832, 0.0f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.1961854f),           // Mb3FRelF Fast Release speedup band 3
    number(1858, 4.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 1.89224f),             // Mb3FARat Fast Attack Ratio band 4
    number(1833, 5.32185f),             // Mb3FAttF Fast Attack band 4
    number(1843, 1.5306005f),           // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 1.5572912f),           // Mb3FARat Fast Attack Ratio band 5
    number(1834, 4.377673f),            // Mb3FAttF Fast Attack band 5
    number(1844, 1.4062408f),           // Mb3FRelF Fast Release speedup band 5
    number(1860, 4.0f),                 // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 1.5392022f),           // Mb3FARat Fast Attack Ratio band 6
    number(1835, 3.6886852f),           // Mb3FAttF Fast Attack band 6
    number(1845, 1.2285104f),           // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 1.5512347f),           // Mb3FARat Fast Attack Ratio band 7
    number(1836, 3.5874736f),           // Mb3FAttF Fast Attack band 7
    number(1846, 1.0998614f),           // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 1.2953676f),           // Mb3FARat Fast Attack Ratio band 8
    number(1837, 2.7e-08f),             // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 1.25f),                // Mb3FARat Fast Attack Ratio band 9
    number(1838, 0.0f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
    number(3041, 0.5f),                 // M4AThres Max Attack Speed band 1
    flag(3746, 1),                      // M4NSlAuA Auto Fix Attack Shape band 1
    number(3051, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3061, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3071, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3042, 0.5f),                 // M4AThres Max Attack Speed band 2
    flag(3747, 1),                      // M4NSlAuA Auto Fix Attack Shape band 2
    number(3052, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3062, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3072, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3043, 0.5f),                 // M4AThres Max Attack Speed band 3
    flag(3748, 1),                      // M4NSlAuA Auto Fix Attack Shape band 3
    number(3053, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3063, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3073, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3044, 0.5f),                 // M4AThres Max Attack Speed band 4
    flag(3749, 1),                      // M4NSlAuA Auto Fix Attack Shape band 4
    number(3054, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3064, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3074, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3045, 0.5f),                 // M4AThres Max Attack Speed band 5
    flag(3750, 1),                      // M4NSlAuA Auto Fix Attack Shape band 5
    number(3055, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3065, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3075, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3046, 50.0f),                // M4AThres Max Attack Speed band 6
    flag(3751, 1),                      // M4NSlAuA Auto Fix Attack Shape band 6
    number(3056, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3066, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3076, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3047, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3752, 1),                      // M4NSlAuA Auto Fix Attack Shape band 7
    number(3057, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3067, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3077, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3048, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3753, 1),                      // M4NSlAuA Auto Fix Attack Shape band 8
    number(3058, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3068, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3078, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3049, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3754, 1),                      // M4NSlAuA Auto Fix Attack Shape band 9
    number(3059, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3069, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3079, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3081, 8.934377f),            // M4RThres Max Release Speed band 1
    flag(3756, 1),                      // M4NSlAuR Auto Fix Release Shape band 1
    number(3091, 1.0f),                 // M4NSlowR Release Shape band 1
    number(3101, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 1
    number(3111, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 1
    number(3121, 0.0f),                 // M4RNonL Exponential Release band 1
    number(3082, 8.934377f),            // M4RThres Max Release Speed band 2
    flag(3757, 1),                      // M4NSlAuR Auto Fix Release Shape band 2
    number(3092, 1.0f),                 // M4NSlowR Release Shape band 2
    number(3102, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 2
    number(3112, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 2
    number(3122, 0.0f),                 // M4RNonL Exponential Release band 2
    number(3083, 8.934377f),            // M4RThres Max Release Speed band 3
    flag(3758, 1),                      // M4NSlAuR Auto Fix Release Shape band 3
    number(3093, 1.0f),                 // M4NSlowR Release Shape band 3
    number(3103, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 3
    number(3113, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 3
    number(3123, 0.0f),                 // M4RNonL Exponential Release band 3
    number(3084, 8.934377f),            // M4RThres Max Release Speed band 4
    flag(3759, 1),                      // M4NSlAuR Auto Fix Release Shape band 4
    number(3094, 1.0f),                 // M4NSlowR Release Shape band 4
    number(3104, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 4
    number(3114, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 4
    number(3124, 0.0f),                 // M4RNonL Exponential Release band 4
    number(3085, 8.934377f),            // M4RThres Max Release Speed band 5
    flag(3760, 1),                      // M4NSlAuR Auto Fix Release Shape band 5
    number(3095, 1.0f),                 // M4NSlowR Release Shape band 5
    number(3105, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 5
    number(3115, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 5
    number(3125, 0.0f),                 // M4RNonL Exponential Release band 5
    number(3086, 50.0f),                // M4RThres Max Release Speed band 6
    flag(3761, 1),                      // M4NSlAuR Auto Fix Release Shape band 6
    number(3096, 1.0f),                 // M4NSlowR Release Shape band 6
    number(3106, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 6
    number(3116, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 6
    number(3126, 0.0f),                 // M4RNonL Exponential Release band 6
    number(3087, 50.0f),                // M4RThres Max Release Speed band 7
    flag(3762, 1),                      // M4NSlAuR Auto Fix Release Shape band 7
    number(3097, 1.0f),                 // M4NSlowR Release Shape band 7
    number(3107, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 7
    number(3117, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 7
    number(3127, 0.0f),                 // M4RNonL Exponential Release band 7
    number(3088, 50.0f),                // M4RThres Max Release Speed band 8
    flag(3763, 1),                      // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 1.0f),                 // M4NSlowR Release Shape band 8
    number(3108, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),                 // M4RNonL Exponential Release band 8
    number(3089, 50.0f),                // M4RThres Max Release Speed band 9
    flag(3764, 1),                      // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 1.0f),                 // M4NSlowR Release Shape band 9
    number(3109, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 9
    number(3119, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 9
    number(3129, 0.0f),                 // M4RNonL Exponential Release band 9
    number(3627, 1.5f),                 // M4GSpd Release Gate Speed band 1
    number(3637, 122.60489f),           // M4GStp Release Gate Stop band 1
    number(3628, 2.5f),                 // M4GSpd Release Gate Speed band 2
    number(3638, 98.803825f),           // M4GStp Release Gate Stop band 2
    number(3629, 3.0f),                 // M4GSpd Release Gate Speed band 3
    number(3639, 87.637436f),           // M4GStp Release Gate Stop band 3
    number(3630, 3.5f),                 // M4GSpd Release Gate Speed band 4
    number(3640, 72.88269f),            // M4GStp Release Gate Stop band 4
    number(3631, 3.5f),                 // M4GSpd Release Gate Speed band 5
    number(3641, 52.12193f),            // M4GStp Release Gate Stop band 5
    number(3632, 4.0f),                 // M4GSpd Release Gate Speed band 6
    number(3642, 0.0f),                 // M4GStp Release Gate Stop band 6
    number(3633, 4.0f),                 // M4GSpd Release Gate Speed band 7
    number(3643, 0.0f),                 // M4GStp Release Gate Stop band 7
    number(3634, 4.0f),                 // M4GSpd Release Gate Speed band 8
    number(3644, 0.0f),                 // M4GStp Release Gate Stop band 8
    number(3635, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3645, 0.0f),                 // M4GStp Release Gate Stop band 9
    number(3726, 1.0f),                 // Mb4Dens Density drive band 1
    number(3727, 1.0f),                 // Mb4Dens Density drive band 2
    number(3728, 1.0f),                 // Mb4Dens Density drive band 3
    number(3729, 1.0f),                 // Mb4Dens Density drive band 4
    number(3730, 1.0f),                 // Mb4Dens Density drive band 5
    number(3731, 1.0f),                 // Mb4Dens Density drive band 6
    number(3732, 1.0f),                 // Mb4Dens Density drive band 7
    number(3733, 1.0f),                 // Mb4Dens Density drive band 8
    number(3734, 1.0f),                 // Mb4Dens Density drive band 9
    number(3597, 4.0f),                 // M4LTIME Limit speed band 1
    number(3598, 4.0f),                 // M4LTIME Limit speed band 2
    number(3599, 4.0f),                 // M4LTIME Limit speed band 3
    number(3600, 4.0f),                 // M4LTIME Limit speed band 4
    number(3601, 4.0f),                 // M4LTIME Limit speed band 5
    number(3602, 4.0f),                 // M4LTIME Limit speed band 6
    number(3603, 4.0f),                 // M4LTIME Limit speed band 7
    number(3604, 4.0f),                 // M4LTIME Limit speed band 8
    number(3605, 4.0f),                 // M4LTIME Limit speed band 9
    number(4022, 0.0f),                 // M4Win Window band 1
    number(3151, 1.0f),                 // M4Peak Peak mode band 1
    flag(3131, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3171, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3161, 200.0f),               // M4LPFS Lowpass Filter frequency band 1
    number(4023, 0.0f),                 // M4Win Window band 2
    number(3152, 1.0f),                 // M4Peak Peak mode band 2
    flag(3132, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3172, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3162, 200.0f),               // M4LPFS Lowpass Filter frequency band 2
    number(4024, 0.0f),                 // M4Win Window band 3
    number(3153, 1.0f),                 // M4Peak Peak mode band 3
    flag(3133, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3173, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3163, 200.0f),               // M4LPFS Lowpass Filter frequency band 3
    number(4025, 0.0f),                 // M4Win Window band 4
    number(3154, 1.0f),                 // M4Peak Peak mode band 4
    flag(3134, 0),                      // M4B1770 ITU-BS.1770 band 4
    number(3174, 0.0f),                 // M4Ahead Lookahead (ms) band 4
    number(3164, 200.0f),               // M4LPFS Lowpass Filter frequency band 4
    number(4026, 0.0f),                 // M4Win Window band 5
    number(3155, 1.0f),                 // M4Peak Peak mode band 5
    flag(3135, 0),                      // M4B1770 ITU-BS.1770 band 5
    number(3175, 0.0f),                 // M4Ahead Lookahead (ms) band 5
    number(3165, 200.0f),               // M4LPFS Lowpass Filter frequency band 5
    number(4027, 0.0f),                 // M4Win Window band 6
    number(3156, 1.0f),                 // M4Peak Peak mode band 6
    flag(3136, 0),                      // M4B1770 ITU-BS.1770 band 6
    number(3176, 0.0f),                 // M4Ahead Lookahead (ms) band 6
    number(3166, 200.0f),               // M4LPFS Lowpass Filter frequency band 6
    number(4028, 0.0f),                 // M4Win Window band 7
    number(3157, 1.0f),                 // M4Peak Peak mode band 7
    flag(3137, 0),                      // M4B1770 ITU-BS.1770 band 7
    number(3177, 0.0f),                 // M4Ahead Lookahead (ms) band 7
    number(3167, 200.0f),               // M4LPFS Lowpass Filter frequency band 7
    number(4029, 0.0f),                 // M4Win Window band 8
    number(3158, 1.0f),                 // M4Peak Peak mode band 8
    flag(3138, 0),                      // M4B1770 ITU-BS.1770 band 8
    number(3178, 0.0f),                 // M4Ahead Lookahead (ms) band 8
    number(3168, 200.0f),               // M4LPFS Lowpass Filter frequency band 8
    number(4030, 0.0f),                 // M4Win Window band 9
    number(3159, 1.0f),                 // M4Peak Peak mode band 9
    flag(3139, 0),                      // M4B1770 ITU-BS.1770 band 9
    number(3179, 0.0f),                 // M4Ahead Lookahead (ms) band 9
    number(3169, 200.0f),               // M4LPFS Lowpass Filter frequency band 9
    number(993, 12.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 12.0f),                 // Mb3Steep Steepness left band 2
    number(994, 12.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 12.0f),                 // Mb3Steep Steepness left band 3
    number(995, 12.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 12.0f),                 // Mb3Steep Steepness left band 4
    number(996, 12.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
    number(987, 12.0f),                 // Mb3Steep Steepness left band 5
    number(997, 32.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.75f),                // Mb3FlatV Flat band tops value band 5
    number(988, 32.0f),                 // Mb3Steep Steepness left band 6
    number(998, 32.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 32.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 32.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 21.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 23.0f),                 // Mb3Steep Steepness left band 9
};

constexpr PresetStep kMultibandCompressor3A_19004_2[] = {
    number(2947, 1.0f),                 // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.0f),                 // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.0f),                 // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),                      // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),                      // Mb3CoupN Band 7 coupling normalize
    number(2951, 0.0f),                 // Mb3Coup Band 8 coupling to band 1
    number(2952, 0.0f),                 // Mb3Coup Band 8 coupling to band 2
    number(2953, 0.0f),                 // Mb3Coup Band 8 coupling to band 3
    number(2954, 0.0f),                 // Mb3Coup Band 8 coupling to band 4
    number(2955, 0.0f),                 // Mb3Coup Band 8 coupling to band 5
    number(2956, 0.0f),                 // Mb3Coup Band 8 coupling to band 6
    number(2957, 0.0f),                 // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
    number(2961, 0.0f),                 // Mb3Coup Band 9 coupling to band 1
    number(2962, 0.0f),                 // Mb3Coup Band 9 coupling to band 2
    number(2963, 0.0f),                 // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.0f),                 // Mb3Coup Band 9 coupling to band 4
    number(2965, 0.0f),                 // Mb3Coup Band 9 coupling to band 5
    number(2966, 0.0f),                 // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.0f),                 // Mb3Coup Band 9 coupling to band 7
    number(2968, 0.0f),                 // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),        // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 1.8f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 1.8f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 1.8f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 1.8f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),        // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 1.8f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.03f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 1.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),        // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 1.8f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 1.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "RMS (improved)"),        // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 1.8f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 1.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "RMS (improved)"),        // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 1.8f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 31.899563f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 12.902096f),           // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 7.2011538f),           // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 3.9042919f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.7811222f),           // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.2808206f),           // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.1464484f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 10.0f),                // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor5A_19004[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    flag(4054, 0),                      // Mb5Hear Hear
    flag(3943, 0),                      // Mb5Comb Combine with previous filter
    number(3183, 0.5f),                 // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 1.8417122f),           // Mb5Drive Drive
    number(3186, 0.79f),                // Mb5Amp Output level
    number(3187, 1.0f),                 // Mb5AttM Attack multiplier
    number(3188, 1.0f),                 // Mb5RelM Release multiplier
    flag(3191, 1),                      // Mb5HiMed Hide median
    number(3193, 6.0f),                 // Mb5Bands Number of bands
    number(3194, 0.0f),                 // Mb5Flat Flat frequency response
    flag(3195, 1),                      // Mb5FlatT Flat band tops
    number(3196, 0.0f),                 // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad)
    number(3793, 1.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 0.0f),                 // M5GStpW Release Gate Stop
    number(3795, 0.0f),                 // Mb5GatW Gate level
    number(3198, 0.0f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 1.0f),                 // Mb5LoLo Band coupling - First band freedom
    number(3201, 1.0f),                 // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.0f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.0f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
    number(3207, 66.086655f),           // Mb5Frq01 Center frequency band 1
    number(3217, 15.002425f),           // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 0.5f),                 // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3247, 0.0f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 199.7737f),            // Mb5Frq02 Center frequency band 2
    number(3218, 5.61222f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 0.5f),                 // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3248, 0.0f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 600.30084f),           // Mb5Frq03 Center frequency band 3
    number(3219, 4.8135905f),           // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 0.5f),                 // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3249, 0.0f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 1799.803f),            // Mb5Frq04 Center frequency band 4
    number(3220, 4.213267f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 0.5f),                 // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.0f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 5000.011f),            // Mb5Frq05 Center frequency band 5
    number(3221, 3.6105604f),           // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 0.5f),                 // M4AThres Max Attack Speed band 5
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3251, 0.0f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 11999.543f),           // Mb5Frq06 Center frequency band 6
    number(3222, 2.9934127f),           // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 0.5f),                 // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.0f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 15000.0f),             // Mb5Frq07 Center frequency band 7
    number(3223, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 18000.0f),             // Mb5Frq08 Center frequency band 8
    number(3224, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 21000.0f),             // Mb5Frq09 Center frequency band 9
    number(3225, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 87.492714f),           // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 0.5f),                 // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 1.0f),                 // M5NSlowR Release Shape band 1
    number(3297, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
    number(3268, 82.494576f),           // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 0.5f),                 // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 77.49945f),            // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 0.5f),                 // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 1.0f),                 // M5NSlowR Release Shape band 3
    number(3299, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 72.4956f),             // M5Ups Release (time to rise 10 dB in ms) band 4
    number(3280, 0.5f),                 // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 67.49354f),            // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 0.5f),                 // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),                 // M5NSlowR Release Shape band 5
    number(3301, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 62.50449f),            // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 0.5f),                 // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),                 // M5NSlowR Release Shape band 6
    number(3302, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 50.0f),                // M5RThres Max Release Speed band 7
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 1.0f),                 // M5NSlowR Release Shape band 7
    number(3303, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
    number(3274, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 50.0f),                // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 1.0f),                 // M5NSlowR Release Shape band 8
    number(3304, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 50.0f),                // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 1.0f),                 // M5NSlowR Release Shape band 9
    number(3305, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 9
    number(3325, 0.0f),                 // M5RNonL Exponential Release band 9
    number(3657, 1.0f),                 // M4GSpd Release Gate Speed band 1
    number(3667, 0.0f),                 // M4GStp Release Gate Stop band 1
    number(3677, 0.0f),                 // M4GSlw Release Gate Slowdown band 1
    number(3658, 1.0f),                 // M4GSpd Release Gate Speed band 2
    number(3668, 0.0f),                 // M4GStp Release Gate Stop band 2
    number(3678, 0.0f),                 // M4GSlw Release Gate Slowdown band 2
    number(3659, 1.0f),                 // M4GSpd Release Gate Speed band 3
    number(3669, 0.0f),                 // M4GStp Release Gate Stop band 3
    number(3679, 0.0f),                 // M4GSlw Release Gate Slowdown band 3
    number(3660, 1.0f),                 // M4GSpd Release Gate Speed band 4
    number(3670, 0.0f),                 // M4GStp Release Gate Stop band 4
    number(3680, 0.0f),                 // M4GSlw Release Gate Slowdown band 4
    number(3661, 1.0f),                 // M4GSpd Release Gate Speed band 5
    number(3671, 0.0f),                 // M4GStp Release Gate Stop band 5
    number(3681, 0.0f),                 // M4GSlw Release Gate Slowdown band 5
    number(3662, 1.0f),                 // M4GSpd Release Gate Speed band 6
    number(3672, 0.0f),                 // M4GStp Release Gate Stop band 6
    number(3682, 0.0f),                 // M4GSlw Release Gate Slowdown band 6
    number(3663, 4.0f),                 // M4GSpd Release Gate Speed band 7
    number(3673, 0.0f),                 // M4GStp Release Gate Stop band 7
    number(3683, 512.0f),               // M4GSlw Release Gate Slowdown band 7
    number(3664, 4.0f),                 // M4GSpd Release Gate Speed band 8
    number(3674, 0.0f),                 // M4GStp Release Gate Stop band 8
    number(3684, 512.0f),               // M4GSlw Release Gate Slowdown band 8
    number(3665, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3675, 0.0f),                 // M4GStp Release Gate Stop band 9
    number(3685, 512.0f),               // M4GSlw Release Gate Slowdown band 9
    number(3736, 1.0f),                 // Mb5Dens Density drive band 1
    number(3327, 5501.9717f),           // Mb5Thre Threshold level band 1
    number(3337, 0.0f),                 // Si2Knee Knee band 1
    number(3387, 1.0f),                 // Mb5AmpO Output Level band 1
    number(3737, 1.0f),                 // Mb5Dens Density drive band 2
    number(3328, 4901.647f),            // Mb5Thre Threshold level band 2
    number(3338, 0.0f),                 // Si2Knee Knee band 2
    number(3388, 1.0f),                 // Mb5AmpO Output Level band 2
    number(3738, 1.0f),                 // Mb5Dens Density drive band 3
    number(3329, 4124.08f),             // Mb5Thre Threshold level band 3
    number(3339, 0.0f),                 // Si2Knee Knee band 3
    number(3389, 1.0f),                 // Mb5AmpO Output Level band 3
    number(3739, 1.0f),                 // Mb5Dens Density drive band 4
    number(3330, 3184.955f),            // Mb5Thre Threshold level band 4
    number(3340, 0.0f),                 // Si2Knee Knee band 4
    number(3390, 1.0f),                 // Mb5AmpO Output Level band 4
    number(3740, 1.0f),                 // Mb5Dens Density drive band 5
    number(3331, 2838.322f),            // Mb5Thre Threshold level band 5
    number(3341, 0.0f),                 // Si2Knee Knee band 5
    number(3391, 1.0f),                 // Mb5AmpO Output Level band 5
    number(3741, 1.0f),                 // Mb5Dens Density drive band 6
    number(3332, 2774.36f),             // Mb5Thre Threshold level band 6
    number(3342, 0.0f),                 // Si2Knee Knee band 6
    number(3392, 1.0f),                 // Mb5AmpO Output Level band 6
    number(3742, 1.0f),                 // Mb5Dens Density drive band 7
    number(3333, 131072.0f),            // Mb5Thre Threshold level band 7
    number(3343, 1.0f),                 // Si2Knee Knee band 7
    number(3393, 1.0f),                 // Mb5AmpO Output Level band 7
    number(3743, 1.0f),                 // Mb5Dens Density drive band 8
    number(3334, 8192.0f),              // Mb5Thre Threshold level band 8
    number(3344, 1.0f),                 // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 1.0f),                 // Si2Knee Knee band 9
    number(3395, 1.0f),                 // Mb5AmpO Output Level band 9
    number(3617, 2097152.0f),           // Mb5Lim Limit level band 1
    number(3607, 4.0f),                 // M5LTIME Limit speed band 1
    flag(3687, 0),                      // M5LBC Limit before compress band 1
    number(3618, 2097152.0f),           // Mb5Lim Limit level band 2
    number(3608, 4.0f),                 // M5LTIME Limit speed band 2
    flag(3688, 0),                      // M5LBC Limit before compress band 2
    number(3619, 2097152.0f),           // Mb5Lim Limit level band 3
    number(3609, 4.0f),                 // M5LTIME Limit speed band 3
    flag(3689, 0),                      // M5LBC Limit before compress band 3
    number(3620, 2097152.0f),           // Mb5Lim Limit level band 4
    number(3610, 4.0f),                 // M5LTIME Limit speed band 4
    flag(3690, 0),                      // M5LBC Limit before compress band 4
    number(3621, 2097152.0f),           // Mb5Lim Limit level band 5
    number(3611, 4.0f),                 // M5LTIME Limit speed band 5
    flag(3691, 0),                      // M5LBC Limit before compress band 5
    number(3622, 2097152.0f),           // Mb5Lim Limit level band 6
    number(3612, 4.0f),                 // M5LTIME Limit speed band 6
    flag(3692, 0),                      // M5LBC Limit before compress band 6
    number(3623, 75090.82f),            // Mb5Lim Limit level band 7
    number(3613, 4.0f),                 // M5LTIME Limit speed band 7
    flag(3693, 0),                      // M5LBC Limit before compress band 7
    number(3624, 2097152.0f),           // Mb5Lim Limit level band 8
    number(3614, 4.0f),                 // M5LTIME Limit speed band 8
    flag(3694, 0),                      // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),           // Mb5Lim Limit level band 9
    number(3615, 4.0f),                 // M5LTIME Limit speed band 9
    flag(3695, 0),                      // M5LBC Limit before compress band 9
    number(3397, 1.0f),                 // Mb5FB Feedback band 1
    number(3407, 16.151703f),           // Mb5Rat Ratio band 1
    number(4032, 0.0f),                 // Si2Win Window band 1
    number(3347, 1.0f),                 // Mb5ChSe Channel separation band 1
    text(3357, "Peak"),                 // Mb5Dete Detection type band 1
    number(3367, 1.0f),                 // M4Peak Peak mode band 1
    flag(3377, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3427, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3417, 200.0f),               // M4LPFS Lowpass Filter frequency band 1
    number(3398, 1.0f),                 // Mb5FB Feedback band 2
    number(3408, 16.151703f),           // Mb5Rat Ratio band 2
    number(4033, 0.0f),                 // Si2Win Window band 2
    number(3348, 1.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "Peak"),                 // Mb5Dete Detection type band 2
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3428, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3418, 200.0f),               // M4LPFS Lowpass Filter frequency band 2
    number(3399, 1.0f),                 // Mb5FB Feedback band 3
    number(3409, 16.151703f),           // Mb5Rat Ratio band 3
    number(4034, 0.0f),                 // Si2Win Window band 3
    number(3349, 1.0f),                 // Mb5ChSe Channel separation band 3
    text(3359, "Peak"),                 // Mb5Dete Detection type band 3
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3429, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3419, 200.0f),               // M4LPFS Lowpass Filter frequency band 3
    number(3400, 1.0f),                 // Mb5FB Feedback band 4
    number(3410, 16.151703f),           // Mb5Rat Ratio band 4
    number(4035, 0.0f),                 // Si2Win Window band 4
    number(3350, 1.0f),                 // Mb5ChSe Channel separation band 4
    text(3360, "Peak"),                 // Mb5Dete Detection type band 4
    number(3370, 1.0f),                 // M4Peak Peak mode band 4
    flag(3380, 0),                      // M4B1770 ITU-BS.1770 band 4
    number(3430, 0.0f),                 // M4Ahead Lookahead (ms) band 4
    number(3420, 200.0f),               // M4LPFS Lowpass Filter frequency band 4
    number(3401, 1.0f),                 // Mb5FB Feedback band 5
    number(3411, 16.151703f),           // Mb5Rat Ratio band 5
    number(4036, 0.0f),                 // Si2Win Window band 5
    number(3351, 1.0f),                 // Mb5ChSe Channel separation band 5
    text(3361, "Peak"),                 // Mb5Dete Detection type band 5
    number(3371, 1.0f),                 // M4Peak Peak mode band 5
    flag(3381, 0),                      // M4B1770 ITU-BS.1770 band 5
    number(3431, 0.0f),                 // M4Ahead Lookahead (ms) band 5
    number(3421, 200.0f),               // M4LPFS Lowpass Filter frequency band 5
    number(3402, 1.0f),                 // Mb5FB Feedback band 6
    number(3412, 16.151703f),           // Mb5Rat Ratio band 6
    number(4037, 0.0f),                 // Si2Win Window band 6
    number(3352, 1.0f),                 // Mb5ChSe Channel separation band 6
    text(3362, "Peak"),                 // Mb5Dete Detection type band 6
    number(3372, 1.0f),                 // M4Peak Peak mode band 6
    flag(3382, 0),                      // M4B1770 ITU-BS.1770 band 6
    number(3432, 0.0f),                 // M4Ahead Lookahead (ms) band 6
    number(3422, 200.0f),               // M4LPFS Lowpass Filter frequency band 6
    number(3403, 1.0f),                 // Mb5FB Feedback band 7
    number(3413, 1000.0f),              // Mb5Rat Ratio band 7
    number(4038, 0.0f),                 // Si2Win Window band 7
    number(3353, 1.0f),                 // Mb5ChSe Channel separation band 7
    text(3363, "Peak"),                 // Mb5Dete Detection type band 7
    number(3373, 1.0f),                 // M4Peak Peak mode band 7
    flag(3383, 0),                      // M4B1770 ITU-BS.1770 band 7
    number(3433, 0.0f),                 // M4Ahead Lookahead (ms) band 7
    number(3423, 200.0f),               // M4LPFS Lowpass Filter frequency band 7
    number(3404, 1.0f),                 // Mb5FB Feedback band 8
    number(3414, 1000.0f),              // Mb5Rat Ratio band 8
    number(4039, 0.0f),                 // Si2Win Window band 8
    number(3354, 1.0f),                 // Mb5ChSe Channel separation band 8
    text(3364, "Peak"),                 // Mb5Dete Detection type band 8
    number(3374, 1.0f),                 // M4Peak Peak mode band 8
    flag(3384, 0),                      // M4B1770 ITU-BS.1770 band 8
    number(3434, 0.0f),                 // M4Ahead Lookahead (ms) band 8
    number(3424, 200.0f),               // M4LPFS Lowpass Filter frequency band 8
    number(3405, 1.0f),                 // Mb5FB Feedback band 9
    number(3415, 1000.0f),              // Mb5Rat Ratio band 9
    number(4040, 0.0f),                 // Si2Win Window band 9
    number(3355, 1.0f),                 // Mb5ChSe Channel separation band 9
    text(3365, "Peak"),                 // Mb5Dete Detection type band 9
    number(3375, 1.0f),                 // M4Peak Peak mode band 9
    flag(3385, 0),                      // M4B1770 ITU-BS.1770 band 9
    number(3435, 0.0f),                 // M4Ahead Lookahead (ms) band 9
    number(3425, 200.0f),               // M4LPFS Lowpass Filter frequency band 9
    number(3447, 24.0f),                // Mb5Steep Steepness right band 1
    number(3457, 0.75f),                // Mb5FlatV Flat band tops value band 1
    number(3438, 24.0f),                // Mb5Steep Steepness left band 2
    number(3448, 24.0f),                // Mb5Steep Steepness right band 2
    number(3458, 0.75f),                // Mb5FlatV Flat band tops value band 2
    number(3439, 24.0f),                // Mb5Steep Steepness left band 3
    number(3449, 24.0f),                // Mb5Steep Steepness right band 3
    number(3459, 0.75f),                // Mb5FlatV Flat band tops value band 3
    number(3440, 24.0f),                // Mb5Steep Steepness left band 4
    number(3450, 24.0f),                // Mb5Steep Steepness right band 4
    number(3460, 0.75f),                // Mb5FlatV Flat band tops value band 4
    number(3441, 24.0f),                // Mb5Steep Steepness left band 5
    number(3451, 24.0f),                // Mb5Steep Steepness right band 5
    number(3461, 0.75f),                // Mb5FlatV Flat band tops value band 5
    number(3442, 24.0f),                // Mb5Steep Steepness left band 6
};

constexpr PresetStep kDeravovuVorezA_19004[] = {
    flag(3953, 0),                      // HiyfOn Highs On
    flag(3967, 0),                      // HiyfDiff Difference
    flag(4104, 0),                      // HiyfHear Hear
    flag(3995, 1),                      // HiyfHpMp Highpass filter follows Delossifier
    text(3969, "After Multibands"),     // HiyfBefM Before Multibands
    flag(3994, 0),                      // HiyfHpAu Auto detect highpass filter
    number(3966, 1.0f),                 // HiyfVol Effect strength
    number(3956, 32.0f),                // HiyfSW Highs - Shape width
    number(3957, 0.5f),                 // HiyfSD Highs - Band distance
    number(3965, 9200.0f),              // HiyfEF Maximum working above
    number(3964, 11025.0f),             // HiyfSF Slope up to
    number(3968, 2.5f),                 // HiyfPDM Peak Distance Multiplier
    number(4019, 1000.0f),              // HiyfPDX Peak Distance Maximum
    flag(3958, 1),                      // HiyfBLOC Highs - Block during collection of shape
    flag(3959, 0),                      // HiyfX4 Highs - Oversampled
    flag(3954, 0),                      // Hiyf008 Highs - 1 Band (7.85 BETA008)
    number(4018, 0.0f),                 // HiyfNL Threshold (gate)
};

constexpr PresetStep kOutputFilterA_19004[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 30.0f),                 // BpHigFrq Highpass filter
    text(243, "Auto"),                  // BpPlMode Highpass filter linearity
    text(379, "8"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 0),                       // BpPost Highpass post filter
    flag(408, 0),                       // BpPost Highpass post filter - avoid artifacts
    flag(4118, 0),                      // HpfDiff Difference (HPF)
    number(99, 20000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
    flag(4119, 0),                      // LpfDiff Difference (LPF)
};

constexpr PresetStep kBassBoostA_19004[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    flag(4055, 0),                      // BbHear Hear
    number(2857, 0.5f),                 // BbDrive Drive
    number(529, 0.65f),                 // BbStren Strength
    number(247, 70.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 150.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 170.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 220.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 0.8f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSinglebandCompressor2A_19004[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    flag(4056, 0),                      // Si2Hear Hear
    text(3699, "Old"),                  // Sb12 Compressor Type
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(551, 1.0623186f),            // Si2Amp Singleband Drive
    number(823, 0.75f),                 // Si2AmpO Output Level
    number(552, 32760.826f),            // Si2Thre Threshold level
    number(557, 0.0f),                  // Si2Knee Knee
    number(555, 15.00332f),             // Si2Dwn Attack (time to drop 86%% in ms)
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(558, 2097152.0f),            // Si2Lim Limit level
    number(2702, 374.44556f),           // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 0),                      // S3LBC Limit before compress
    number(554, 120.00121f),            // Si2Ups Release (time to rise 10 dB in ms)
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(824, 2.498472f),             // Si2Brak Soft release start
    number(556, 14630.554f),            // Si2Gat Gate level
    text(822, "Peak"),                  // Si2Dete Detection type
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(553, 16.316294f),            // Si2Rat Ratio
    number(559, 1.0f),                  // Si2ChSe Channel separation
    number(1878, 0.0f),                 // Si2Look Look-ahead time
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(3022, 50.0f),                // S3AThres Max Attack Speed
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(3025, 50.0f),                // S3RThres Max Release Speed
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(3028, 1.0f),                 // S3Peak Peak mode
    number(821, 1.0f),                  // Si2FB Feedback
    number(4021, 0.0f),                 // Si2Win Window
    number(3039, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kSinglebandCompressor2CurveSi2PEQ_19004),// Si2PEQ PEQ
};

constexpr PresetStep kCommonE_19004[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.06f),                   // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 0),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "128"),                  // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.95f),                // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.0f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 160.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loudness
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 200000.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 3.0f),                 // LdGapNw Extra loudness - New highs gap protection
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    flag(3815, 0),                      // LdGapSE Extra loudness - Smoothe highs early
    number(3818, 1.0f),                 // LdGapBP Extra loudness - New highs gap protection - Bass priority
    number(3824, 4.0f),                 // LdGapBP Extra loudness - New highs gap protection - Highs vs. Bass Threshold
    number(397, 6.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3820, 2.0f),                 // LdMQual Extra loudness - Medium filtering steps
    number(3001, 1.0f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy follow-up
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.05f),                 // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 80.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 160.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.91f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.8f),                  // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(3828, 1.19f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 1.55f),                 // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new)
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.27863947f),           // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 1.39f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.33f),                 // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 2.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud highs
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkling Highs
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(3833, 1.0f),                 // LdDisSpM Extra loudness - Allow more distortion - Sparkling Highs Multiplier
    number(3831, 0.0f),                 // LdDisSmS Extra loudness - Allow more distortion - Sparkling Highs Soft Focus
    number(3829, 0.25f),                // LdDisPur Extra loudness - Allow more distortion - Sparkling Highs tone punch vs purity
    number(3830, 50.0f),                // LdDisBig Extra loudness - Allow more distortion - Sparkling Highs Highs Brilliance
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kClipperCurveBass3_7Smooth),// ClPEQ PER
};

}  // namespace

const PresetSegment body_19004[] = {
    kLossyCompressionOutputOptimizationLoEnabFMOff, kFMTransmitterA_19004, kBs412B412OnOffB412Tar0,
    kCommonLdDivezoOff, kBS412B_19004, kCommonLdValNor1, kPnrPnEnableOff, kDeclipperA_19004,
    kDequantizerA_19004, kDelossifierA_19004, kNoiseGateA_19004,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214, kBS412C_19004, kSinglebandCompressor412Up2_2565eMinus05,
    kBS412D_19004, kCommonC_19004, kZadozerEdovovuz2A_19004, kZadozerEdovovuz2XpDetct0_2V2,
    kZadozerEdovovuz2XpSmR0_15, kZadozerEdovovuz2Si2DiffOnV6, kZadozerEdovovuz2XpRsLMul1V2,
    kZadozerEdovovuz2XpRsLMul00077V4, kZadozerEdovovuz2XpRsLMul00077, kZadozerEdovovuz2NDFlatV0_75,
    kZadozerEdovovuz2NDChSe0NDLook0_9, kZadozerNDRmsBS10, kPhaseRotatorA_19004,
    kPhaseEqualizerA_19004, kPreCompressorA_19004, kPreCompressorBassAbEnabOffAbRelMax2,
    kPostAgcCompressorA_19004, kStereoA_19004, kStereoDelayA_19004,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizerA_19004, kDovoDuzeA_19004,
    kMultibandCompressor3A_19004, kMultibandCompressor3Mb3FlatV0_75V2,
    kMultibandCompressor3Mb3FlatV0_75, kMultibandCompressor3Mb3Coup1V9,
    kMultibandCompressor3Mb3Coup1, kMultibandCompressor3A_19004_2,
    kMultibandCompressorMbEnableOffMbComLim0_4, kMultibandCompressorMbClpB012_0671854V2,
    kMultibandCompressorMbClpB012_0671854, kMultibandCompressorMbUp_B093_688eMinus05,
    kMultibandCompressor5A_19004, kMultibandCompressor5Mb5Steep32, kMultibandCompressor5Mb5Coup1V2,
    kMultibandCompressor5Mb5Coup0, kDeravovuVorezA_19004, kOutputFilterA_19004, kBassBoostA_19004,
    kSinglebandCompressor2A_19004, kSinglebandCompressorSiEnabOffSiMaxVol0_8, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15, kFinalLimiterFiLiEnabOffFiLiAmp0_9971428,
    kCommonE_19004,
};

}  // namespace vantrel::body_tables
