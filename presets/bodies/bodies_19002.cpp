// The preset body of preset 0x19002 (Web): every setting, curve points
// included, in body order, one segment per stretch of one section. Curve
// points run from 10 Hz (point 0) upwards on the logarithmic scale of the
// equaliser curves; points between the ones the preset fixes lie on straight
// lines between them, except where the preset describes the stretch otherwise
// (the phase equaliser curve rises eight times on its fall, the Singleband
// Compressor 2 curve keeps the ranges it is given between 53 and 98 Hz and up
// to 18 kHz), and points that share a name in the settings file (the same
// whole hertz) share one value. Each curve is a list of rows at its point
// indices (runs of one value and stretches), and a curve that bodies of other
// files send too is the one of presets/shared_curves.h.
// A segment that bodies of other files send alike is the one of
// presets/shared_segments.h.

#include "presets/body_tables.h"
#include "presets/shared_curves.h"
#include "presets/shared_segments.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

constexpr auto kPhaseEqualizerCurvePhEqPeq_19002 = curve_points<256>({
    at(0, {35.5102f, 35.5102f}, kGiven),
    run(2, 4, 34.92063f, kChosen),
    run(5, 7, 33.151928f, kChosen),
    at(8, {31.38322f, 31.38322f}, kChosen),
    run(10, 12, 30.204084f, kGiven),
    at(13, {30.612244f, 30.612244f, 30.07653f}, kChosen),
    at(16, {30.07653f, 29.005102f, 29.005102f, 27.933674f, 27.933674f, 26.862246f, 26.326532f, 26.326532f}, kChosen),
    at(24, {25.655977f, 25.655977f, 24.314869f, 23.644316f, 23.644316f, 22.303207f, 21.632652f, 22.244896f}, kChosen),
    at(32, {22.244896f, 23.061226f, 22.2449f, 21.428574f, 20.612246f, 19.79592f, 18.979593f, 18.57143f}, kChosen),
    at(40, {18.163267f, 17.755104f, 17.34694f, 16.938776f, 16.530613f, 16.12245f, 16.326532f, 15.306124f}, kChosen),
    at(48, {14.89796f, 14.489797f, 14.081634f, 13.6734705f, 13.265306f, 12.857143f, 12.428276f, 11.999409f}, kChosen),
    at(56, {11.570541f, 11.141674f, 10.712807f, 10.916888f, 9.855072f, 9.426206f, 8.997338f, 8.568471f}, kChosen),
    at(64, {8.139604f, 8.343685f, 7.281869f, 6.8530016f, 6.4241343f, 5.995267f, 5.5663996f, 5.770481f}, kChosen),
    at(72, {4.708665f, 4.279798f, 3.8509305f, 3.4220634f, 2.993196f, 2.5170057f, 2.0408154f, 2.244897f}, kChosen),
    at(80, {1.0884349f, 0.6122446f}, kChosen),
    run(82, 255, 0.0f, kGiven)});

constexpr auto kPreCompressorCurveAgPEQ_19002 = curve_points<256>({
    run(0, 218, 0.0f, kGiven),
    at(219, {-2.6938777f, -4.979592f}, kGiven),
    run(221, 255, -12.0f, kGiven)});

constexpr auto kPostAgcCompressorCurvePACPEQ_19002 = curve_points<256>({
    at(0, {-11.918367f, -11.918367f}, kGiven),
    run(2, 4, -11.805636f, kChosen),
    run(5, 7, -11.467444f, kChosen),
    at(8, {-11.1292515f, -11.1292515f}, kChosen),
    run(10, 12, -10.9037895f, kChosen),
    at(13, {-10.565598f, -10.565598f, -10.340136f}, kChosen),
    at(16, {-10.340136f, -10.114674f, -10.114674f, -9.889213f, -9.889213f, -9.663751f, -9.55102f, -9.55102f}, kChosen),
    at(24, {-9.409523f, -9.409523f, -9.12653f, -8.985034f, -8.985034f, -8.702041f, -8.560544f, -8.419047f}, kChosen),
    at(32, {-8.419047f, -8.136054f, -7.994558f, -7.853061f, -7.7115645f, -7.5700684f, -7.4285717f, -7.183674f}, kChosen),
    at(40, {-6.938776f, -6.6938777f, -6.44898f, -6.204082f, -5.959184f, -5.7142863f, -5.469388f, -5.22449f}, kChosen),
    at(48, {-4.9795923f, -4.7346945f, -4.4897966f, -4.2448983f, -4.0000005f, -3.7551026f, -3.4359932f, -3.1168835f}, kChosen),
    at(56, {-2.797774f, -2.4786644f, -2.159555f, -1.8404454f, -1.521336f, -1.2022264f, -0.88311684f, -0.56400734f}, kChosen),
    at(64, {-0.2448978f, -0.1632657f, -0.0816321f}, kGiven),
    run(67, 69, 0.0816332f, kGiven),
    at(70, {0.0f, 0.0816332f}, kGiven),
    at(72, {-0.1632657f, 0.0816332f, 0.0f, 0.1632646f, 0.0816332f, -0.1632657f}, kGiven),
    run(78, 80, 0.0816332f, kGiven),
    run(81, 88, 0.0f, kGiven),
    at(89, {-0.0816321f}, kGiven),
    run(90, 215, 0.0f, kGiven),
    at(216, {-0.0816321f, -0.8163271f, -1.3061228f}, kGiven),
    run(219, 255, -12.0f, kGiven)});

constexpr auto kEqualizerCurveEqPeq_19002 = curve_points<256>({
    run(0, 59, 4.102041f, kGiven),
    at(60, {4.0408163f}, kGiven),
    run(61, 64, 3.9795916f, kGiven),
    at(65, {3.9183674f, 3.857143f, 3.6734695f, 3.4897962f, 3.4897962f, 3.3673472f, 3.183673f}, kChosen),
    at(72, {2.9999995f, 2.6326528f, 2.265306f, 1.897959f, 1.2857139f, 1.0408162f, 0.7959185f, 0.5510201f}, kChosen),
    at(80, {0.4285717f, 0.0f, 0.1836734f, -0.0612241f}, kChosen),
    run(84, 255, 0.0f, kGiven)});

constexpr auto kSinglebandCompressor2CurveSi2PEQ_19002 = curve_points<256>({
    at(0, {1.8775517f, 1.8775517f}, kGiven),
    run(2, 4, 1.7836741f, kChosen),
    run(5, 7, 1.5020413f, kChosen),
    at(8, {1.2204086f, 1.2204086f}, kChosen),
    run(10, 12, 1.0326535f, kChosen),
    at(13, {0.75102067f, 0.75102067f, 0.5632655f}, kChosen),
    at(16, {0.5632655f, 0.37551033f, 0.37551033f, 0.18775517f, 0.18775517f, 0.0f, -0.0816321f, -0.0816321f}, kChosen),
    at(24, {-0.22857091f, -0.22857091f, -0.52244854f, -0.66938734f, -0.66938734f, -0.96326494f, -1.1102037f, -1.2571425f}, kChosen),
    at(32, {-1.2571425f, -1.5510201f, -1.697959f, -1.8448977f, -1.9918365f, -2.1387753f, -2.2857141f, -2.4707482f}, kChosen),
    at(40, {-2.6557822f, -2.840816f, -3.02585f, -3.210884f, -3.3959181f, -3.5809522f, -3.765986f, -3.95102f}, kChosen),
    at(48, {-4.136054f, -4.321088f, -4.506122f, -4.691156f, -4.87619f, -5.061224f, -5.306122f, -5.1428576f}, kChosen),
    at(56, {-5.3605447f, -5.5782313f, -5.7959185f, -6.0136056f, -6.2312922f, -6.4489794f, -6.6666665f, -6.884353f}, kChosen),
    at(64, {-7.1020403f, -7.183673f, -7.2653055f, -7.3469386f, -7.428571f, -7.510204f}, kChosen),
    run(70, 72, -7.4285717f, kChosen),
    at(73, {-7.510204f, -7.3469386f, -7.1836734f, -7.020408f, -6.8961844f, -6.7719607f, -6.6477375f}, kChosen),
    at(80, {-6.523514f, -6.39929f, -6.2750664f, -6.1508427f, -6.026619f, -5.9023957f, -5.778172f, -5.6539483f}, kChosen),
    at(88, {-5.5297246f, -5.405501f, -5.281277f, -5.157054f, -5.03283f, -4.9086065f, -4.784383f, -4.660159f}, kChosen),
    at(96, {-4.5359354f, -4.411712f, -4.2874885f, -4.1632648f, -4.0517f, -3.9401355f, -3.828571f, -3.7170064f}, kChosen),
    at(104, {-3.6054418f, -3.4938772f, -3.3823125f, -3.2707481f, -3.1591835f, -3.0476189f, -2.9360542f, -2.8244896f}, kChosen),
    at(112, {-2.7129252f, -2.6013606f, -2.489796f, -2.3782313f, -2.2666667f, -2.1551023f, -2.0435376f, -1.931973f}, kChosen),
    at(120, {-1.8204083f, -1.7088438f, -1.5972792f, -1.4857147f, -1.37415f, -1.2625854f, -1.1510209f, -1.0394562f}, kChosen),
    at(128, {-0.9278917f, -0.8163271f, -0.758018f, -0.69970894f, -0.64139986f, -0.5830908f, -0.5247817f, -0.46647263f}, kChosen),
    at(136, {-0.40816355f, -0.34985447f, -0.2915454f, -0.23323631f, -0.17492723f, -0.11661816f, -0.05830908f, 0.0f}, kChosen),
    at(144, {0.0f, 0.046647303f, 0.093294606f, 0.1399419f, 0.18658921f, 0.2332365f, 0.2798838f, 0.3265311f}, kChosen),
    at(152, {0.36557278f, 0.40461445f, 0.44365612f, 0.4826978f, 0.5217395f, 0.5607811f, 0.5998228f, 0.6388645f}, kChosen),
    at(160, {0.67790616f, 0.71694785f, 0.7559895f, 0.7950312f, 0.8340728f, 0.8731145f, 0.91215616f, 0.95119786f}, kChosen),
    at(168, {0.99023956f, 1.0292813f, 1.0683229f, 1.1073645f, 1.1464062f, 1.1854479f, 1.2244896f, 1.2653059f}, kChosen),
    at(176, {1.3061223f, 1.3469386f, 1.3877549f, 1.4285712f, 1.4693877f, 1.510204f, 1.5510203f, 1.5918367f}, kChosen),
    at(184, {1.632653f, 1.6734693f, 1.7142857f, 1.755102f, 1.7959183f, 1.8367348f, 1.8775511f, 1.9183674f}, kChosen),
    at(192, {1.9591837f, 2.0f, 2.0408163f, 2.0816329f, 2.1224492f, 2.1632655f, 2.2040818f, 2.244898f}, kChosen),
    at(200, {2.2857144f, 2.326531f, 2.3673472f, 2.4081635f}, kChosen),
    run(204, 206, 2.4489799f, kGiven),
    at(207, {2.2857141f}, kGiven),
    at(208, {2.2857141f, 2.340136f, 2.394558f, 2.4489799f, 0.0f, 2.530612f, 2.5655975f, 2.6005828f}, kChosen),
    at(216, {2.6355684f, 2.670554f, 2.7055395f, 2.7405248f, 2.7755103f, 2.7755103f, 2.6938777f, 2.7755103f}, kChosen),
    at(224, {2.734694f, 2.6938777f, 2.6530614f, 2.612245f, 2.6303856f, 2.6485262f, 2.6666667f, 2.6848073f}, kChosen),
    at(232, {2.702948f, 2.7210886f, 2.7392292f, 2.7573698f}, kChosen),
    run(236, 240, 2.7755103f, kChosen),
    at(241, {2.612245f, 2.5442178f, 2.4761903f, 2.408163f, 2.3401358f, 2.2721083f, 2.204081f}, kChosen),
    at(248, {1.9863943f, 1.7687074f, 1.5510206f, 1.3061228f, 1.1428571f, 0.8979592f, 0.6530614f, -0.4081635f}, kChosen)});

constexpr PresetStep kDeclipperA_19002[] = {
    flag(351, 1),                       // DcEnable Enabled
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
    number(362, 4090.0f),               // DcNotBel Not clipped if below (absolute)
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

constexpr PresetStep kNoiseGateA_19002[] = {
    flag(11, 0),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.08245867f),            // NoisLevl Noise level
    number(218, 1.0870092f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.3624573f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.5810378f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 2.5898433f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 3.8912413f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 5.6278496f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 4.9968596f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kCommonA_19002[] = {
    number(6, 23.051f),                 // MainPreA Pre amplifier
    number(7, 0.708f),                  // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kZadozerEdovovuz2A_19002[] = {
    flag(2176, 0),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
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

constexpr PresetStep kPhaseRotatorA_19002[] = {
    flag(257, 0),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
    number(260, 0.71f),                 // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseEqualizerA_19002[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 1.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kPhaseEqualizerCurvePhEqPeq_19002),// PhEqPeq PEQ
};

constexpr PresetStep kPreCompressorA_19002[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 51392.645f),             // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.0f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 17385.623f),            // AgGate Gating level
    number(432, 5.0f),                  // AgJmpTr Level jump protection threshold
    number(433, 0.0f),                  // AgJmpSt Level jump protection threshold width
    number(444, 0.0f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.23f),                 // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 2.0f),                  // AgBands Number of AGC bands
    number(29, 2.62e-06f),              // AgUp_B01 Attack speed - Band 1
    number(31, 0.000429201f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 7.86e-06f),              // AgUp_B03 Attack speed - Band 3
    number(32, 2.6825e-05f),            // AgDn_B03 Decay speed - Band 3
    number(378, 5.0f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.0f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.85f),                 // AgRelHi Relative expected volume of highs
    number(270, 10.0f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.01f),                 // AgBasLcS Lock bass to band 2 strength
    number(271, 0.25f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kPreCompressorCurveAgPEQ_19002),// AgPEQ PEQ
    flag(2728, 0),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.32f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 50.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 0),                      // AHSepHOn New style highs AGC
    number(2749, 1.5f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 4.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 4000.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPostAgcCompressorA_19002[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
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
    number(1266, 11972.754f),           // PACGat Gate level
    text(1532, "RMS (improved)"),       // PACDete Detection type
    flag(1270, 0),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1263, 5.0048676f),           // PACRat Ratio
    number(1877, 0.9f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 1.25f),                // PACFARat Fast Attack Ratio
    number(1850, 4.0024242f),           // PACFAttF Fast Attack
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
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
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(3723, 1.0f),                 // S3Peak Peak mode
    number(1531, 0.0f),                 // PACFB Feedback
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),                // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcCompressorCurvePACPEQ_19002),// PACPEQ PEQ
};

constexpr PresetStep kStereoA_19002[] = {
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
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

constexpr PresetStep kEqualizerA_19002[] = {
    flag(1003, 0),                      // EqOn Enabled
    curve(1004, kEqualizerCurveEqPeq_19002),// EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3A_19002[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "Old"),                  // Mb34 Compressor Type
    number(1890, 1.0f),                 // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 4.5435743f),            // Mb3Drive Drive
    number(831, 0.45f),                 // Mb3Amp Output level
    number(1804, 0.9962644f),           // Mb3AttM Attack multiplier
    number(1805, 0.9962644f),           // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    flag(1893, 1),                      // Mb3HiMed Hide median
    number(829, 8.0f),                  // Mb3Bands Number of bands
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 512.0f),               // Mb4GatW Gate level
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.14f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.2f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
    number(833, 53.21155f),             // Mb3Frq01 Center frequency band 1
    number(903, 1000.0f),               // Si2Rat Ratio band 1
    number(913, 50.172848f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 2975.379f),             // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 25.0f),                 // Si2Brak Soft release start band 1
    number(834, 100.17374f),            // Mb3Frq02 Center frequency band 2
    number(904, 1000.0f),               // Si2Rat Ratio band 2
    number(914, 46.18673f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 2861.503f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 25.0f),                 // Si2Brak Soft release start band 2
    number(835, 262.7919f),             // Mb3Frq03 Center frequency band 3
    number(905, 1000.0f),               // Si2Rat Ratio band 3
    number(915, 44.16801f),             // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 1977.5406f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 25.0f),                 // Si2Brak Soft release start band 3
    number(836, 604.8884f),             // Mb3Frq04 Center frequency band 4
    number(906, 1000.0f),               // Si2Rat Ratio band 4
    number(916, 42.156094f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 1977.5406f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 25.0f),                 // Si2Brak Soft release start band 4
    number(837, 1690.6246f),            // Mb3Frq05 Center frequency band 5
    number(907, 1000.0f),               // Si2Rat Ratio band 5
    number(917, 40.11966f),             // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 1977.5406f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 25.0f),                 // Si2Brak Soft release start band 5
    number(838, 3820.1123f),            // Mb3Frq06 Center frequency band 6
    number(908, 1000.0f),               // Si2Rat Ratio band 6
    number(918, 37.131287f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 1977.5406f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 25.0f),                 // Si2Brak Soft release start band 6
    number(839, 8731.736f),             // Mb3Frq07 Center frequency band 7
    number(909, 1000.0f),               // Si2Rat Ratio band 7
    number(919, 34.13391f),             // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 1977.5406f),            // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(840, 18000.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 1000.0f),               // Si2Rat Ratio band 8
    number(920, 34.10183f),             // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 1977.5406f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(841, 21000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 1.0f),                  // Si2Rat Ratio band 9
    number(921, 0.002699538f),          // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 0.001001409f),          // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(893, 4008.5015f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 1233.0205f),            // Mb3Gat Gate level band 1
    number(963, 19543.314f),            // Mb3Lim Limit level band 1
    flag(3647, 0),                      // M4LBC Limit before compress band 1
    number(2703, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.42f),                 // Mb3AmpO Output Level band 1
    number(894, 4006.9937f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 1232.2063f),            // Mb3Gat Gate level band 2
    number(964, 17349.555f),            // Mb3Lim Limit level band 2
    flag(3648, 0),                      // M4LBC Limit before compress band 2
    number(2704, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.41f),                 // Mb3AmpO Output Level band 2
    number(895, 3470.9844f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 1162.9612f),            // Mb3Gat Gate level band 3
    number(965, 15445.06f),             // Mb3Lim Limit level band 3
    flag(3649, 0),                      // M4LBC Limit before compress band 3
    number(2705, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.0f),                  // Mb3AmpO Output Level band 3
    number(896, 3275.8645f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 1036.7229f),            // Mb3Gat Gate level band 4
    number(966, 14610.243f),            // Mb3Lim Limit level band 4
    flag(3650, 0),                      // M4LBC Limit before compress band 4
    number(2706, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.0f),                  // Mb3AmpO Output Level band 4
    number(897, 2838.6934f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 871.81793f),            // Mb3Gat Gate level band 5
    number(967, 13745.284f),            // Mb3Lim Limit level band 5
    flag(3651, 0),                      // M4LBC Limit before compress band 5
    number(2707, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 1952.4452f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 733.58246f),            // Mb3Gat Gate level band 6
    number(968, 11848.134f),            // Mb3Lim Limit level band 6
    flag(3652, 0),                      // M4LBC Limit before compress band 6
    number(2708, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
    number(899, 1842.663f),             // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 582.4286f),             // Mb3Gat Gate level band 7
    number(969, 11476.565f),            // Mb3Lim Limit level band 7
    flag(3653, 0),                      // M4LBC Limit before compress band 7
    number(2709, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.03f),                 // Mb3AmpO Output Level band 7
    number(900, 1162.9895f),            // Mb3Thre Threshold level band 8
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 123.17135f),            // Mb3Gat Gate level band 8
    number(970, 8203.705f),             // Mb3Lim Limit level band 8
    flag(3654, 0),                      // M4LBC Limit before compress band 8
    number(2710, 120.79938f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.12f),                 // Mb3AmpO Output Level band 8
    number(901, 1.0f),                  // Mb3Thre Threshold level band 9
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
};

constexpr PresetStep kMultibandCompressor3A_19002_2[] = {
    number(993, 32.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 32.0f),                 // Mb3Steep Steepness left band 2
    number(994, 32.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 32.0f),                 // Mb3Steep Steepness left band 3
    number(995, 32.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 32.0f),                 // Mb3Steep Steepness left band 4
    number(996, 32.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
    number(987, 32.0f),                 // Mb3Steep Steepness left band 5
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
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.0f),                 // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.0f),                 // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.0f),                 // Mb3Coup Band 1 coupling to band 4
    number(2885, 0.0f),                 // Mb3Coup Band 1 coupling to band 5
    number(2886, 0.0f),                 // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.0f),                 // Mb3Coup Band 2 coupling to band 1
};

constexpr PresetStep kMultibandCompressor3A_19002_3[] = {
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
    number(2507, 0.002f),               // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 1.8f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.002f),               // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 1.8f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.002f),               // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 1.8f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.002f),               // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),        // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 1.8f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.002f),               // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),        // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 1.8f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.002f),               // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "RMS (improved)"),        // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 1.8f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.002f),               // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "RMS (improved)"),        // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 1.8f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.002f),               // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 22.534391f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 11.035131f),           // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 5.962777f),            // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 3.7375255f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.7682934f),           // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.340178f),            // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.1505854f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 10.0f),                // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor5A_19002[] = {
    flag(3182, 0),                      // Mb5Enab Enabled
    number(3183, 1.0f),                 // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 1.0f),                 // Mb5Drive Drive
    number(3186, 1.0f),                 // Mb5Amp Output level
    number(3187, 1.0f),                 // Mb5AttM Attack multiplier
    number(3188, 1.0f),                 // Mb5RelM Release multiplier
    flag(3191, 0),                      // Mb5HiMed Hide median
    number(3193, 7.0f),                 // Mb5Bands Number of bands
    number(3194, 0.5048477f),           // Mb5Flat Flat frequency response
    flag(3195, 0),                      // Mb5FlatT Flat band tops
    number(3196, 0.54f),                // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad)
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 0.0f),                 // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.4f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.71f),                // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.71f),                // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.0f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.0f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kOutputFilterA_19002[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 30.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "8"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 0),                       // BpPost Highpass post filter
    flag(408, 0),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 19000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kBassBoostA_19002[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.5f),                 // BbDrive Drive
    number(529, 0.85f),                 // BbStren Strength
    number(247, 65.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 150.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 170.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 235.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 0.86f),                 // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSinglebandCompressor2A_19002[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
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
    curve(565, kSinglebandCompressor2CurveSi2PEQ_19002),// Si2PEQ PEQ
};

constexpr PresetStep kCommonC_19002[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.0f),                    // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "64"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.95f),                // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.0f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 155.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loudness
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 131072.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 3.0f),                 // LdGapNw Extra loudness - New highs gap protection
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    flag(3815, 1),                      // LdGapSE Extra loudness - Smoothe highs early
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
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 0.79f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 0),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 45.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 400.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.78f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.5f),                  // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(3828, 1.19f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new)
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.27863947f),           // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 2.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.06f),                 // LdHiPrio Extra loudness - Highs priority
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
    flag(2518, 1),                      // LdDisHi Extra loudness - Allow more distortion - only for loud highs
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkling Highs
    flag(2584, 1),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(3833, 1.0f),                 // LdDisSpM Extra loudness - Allow more distortion - Sparkling Highs Multiplier
    number(3831, 0.0f),                 // LdDisSmS Extra loudness - Allow more distortion - Sparkling Highs Soft Focus
    number(3829, 0.25f),                // LdDisPur Extra loudness - Allow more distortion - Sparkling Highs tone punch vs purity
    number(3830, 50.0f),                // LdDisBig Extra loudness - Allow more distortion - Sparkling Highs Highs Brilliance
    number(2585, 0.03f),                // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kClipperCurveBass3_7Smooth),// ClPEQ PER
    flag(434, 0),                       // LdDivezo Extra loudness - Ruriravuvo enabled
    number(2164, 1.0f),                 // StokLoos Extra loudness - Ruriravuvo - Allow some overshoots
    number(2590, 2.0f),                 // LdStokAQ Extra loudness - Ruriravuvo - CPU - audio quality
    number(3813, 0.75f),                // LdStokUA Extra loudness - Ruriravuvo - CPU - use area
};

}  // namespace

const PresetSegment body_19002[] = {
    kPnrAPnEnableOff, kDeclipperA_19002, kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGateA_19002, kFmHissFmHiEnabOffFmHiHiMe7_5021214,
    kCommonA_19002, kZadozerEdovovuz2A_19002, kZadozerEdovovuz2XpDetct0_2V2,
    kZadozerEdovovuz2XpSmR0_15, kZadozerEdovovuz2Si2DiffOnV6, kZadozerEdovovuz2XpRsLMul1V2,
    kZadozerEdovovuz2XpRsLMul00077V4, kZadozerEdovovuz2XpRsLMul00077, kZadozerEdovovuz2NDFlatV0_75,
    kZadozerEdovovuz2NDChSe0NDLook0_9, kZadozerNDRmsBS10, kPhaseRotatorA_19002,
    kPhaseEqualizerA_19002, kPreCompressorA_19002, kPreCompressorBassAbEnabOffAbRelMax2,
    kPostAgcCompressorA_19002, kStereoA_19002, kStereoDelayStDlOnOnStDlHipS40,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizerA_19002, kMultibandCompressor3A_19002,
    kMultibandCompressor3Mb3FAOnOffV2, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50, kMultibandCompressor3M4AThres50,
    kMultibandCompressor3M4RTSpd0_025, kMultibandCompressor3M4LTIME4, kMultibandCompressor3M4Peak1,
    kMultibandCompressor3A_19002_2, kMultibandCompressor3Mb3Coup1V9, kMultibandCompressor3Mb3Coup1,
    kMultibandCompressor3A_19002_3, kMultibandCompressorMbEnableOffMbComLim0_4,
    kMultibandCompressorMbClpB012_0671854V2, kMultibandCompressorMbClpB012_0671854,
    kMultibandCompressorMbUp_B093_688eMinus05, kMultibandCompressor5A_19002,
    kMultibandCompressor5Mb5Frq0140V2, kMultibandCompressor5Mb5Frq0140,
    kMultibandCompressor5Mb5Frq0818000, kMultibandCompressor5M5Ups5_625,
    kMultibandCompressor5M4GSpd4, kMultibandCompressor5M4GSpd4V2, kMultibandCompressor5Mb5AmpO1,
    kMultibandCompressor5Mb5FB1, kMultibandCompressor5M4Peak1, kMultibandCompressor5Mb5ChSe1,
    kMultibandCompressor5Mb5Steep32V2, kMultibandCompressor5Mb5Coup1V2,
    kMultibandCompressor5Mb5Coup0, kOutputFilterA_19002, kBassBoostA_19002,
    kSinglebandCompressor2A_19002, kSinglebandCompressorSiEnabOffSiMaxVol0_8, kCommonHaEnabOff,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime10, kFinalLimiterFiLiEnabOffFiLiAmp0_9971428,
    kCommonC_19002,
};

}  // namespace vantrel::body_tables
