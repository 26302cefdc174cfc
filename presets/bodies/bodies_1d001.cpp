// The preset body of preset 0x1d001 (Generic and Web): every setting, curve
// points included, in body order, one segment per stretch of one section.
// Curve points run from 10 Hz (point 0) upwards on the logarithmic scale of
// the equaliser curves; points between the ones the preset fixes lie on
// straight lines between them, and points that share a name in the settings
// file (the same whole hertz) share one value. Each curve is a list of rows at
// its point indices (runs of one value and stretches), and a curve that bodies
// of other files send too is the one of presets/shared_curves.h.
// A segment that bodies of other files send alike is the one of
// presets/shared_segments.h.

#include "presets/body_tables.h"
#include "presets/shared_curves.h"
#include "presets/shared_segments.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

constexpr auto kPhaseEqualizerCurvePhEqPeq_1d001 = curve_points<256>({
    at(0, {59.183674f, 59.183674f}, kGiven),
    run(2, 4, 58.58998f, kChosen),
    run(5, 7, 56.808907f, kChosen),
    at(8, {55.027832f, 55.027832f}, kChosen),
    run(10, 12, 53.840446f, kChosen),
    at(13, {52.059372f, 52.059372f, 50.871986f}, kChosen),
    at(16, {50.871986f, 49.684605f, 49.684605f, 48.49722f, 48.49722f, 47.309837f, 46.12245f, 46.12245f}, kChosen),
    at(24, {45.54422f, 45.54422f, 44.387756f, 43.809525f, 43.809525f, 42.653065f, 42.074833f, 41.4966f}, kChosen),
    at(32, {41.4966f, 40.340137f, 39.761906f, 39.183674f, 38.605446f, 38.027214f, 37.448982f, 36.87075f}, kChosen),
    at(40, {36.29252f, 35.714287f, 35.136055f, 34.557823f, 33.97959f, 33.401363f, 32.82313f, 32.2449f}, kChosen),
    at(48, {31.666668f, 31.088436f, 30.510204f, 29.931974f, 29.353743f, 28.77551f, 28.393967f, 28.012423f}, kChosen),
    at(56, {27.630878f, 27.249334f, 26.86779f, 26.486246f, 26.104702f, 25.723158f, 25.341614f, 24.96007f}, kChosen),
    at(64, {24.578526f, 24.196983f, 23.81544f, 23.433895f, 23.052351f, 22.670807f, 22.289263f, 21.907719f}, kChosen),
    at(72, {21.526175f, 21.14463f, 20.763086f, 20.381542f, 19.999998f, 19.716059f, 19.43212f, 19.14818f}, kChosen),
    at(80, {18.86424f, 18.580301f, 18.29636f, 18.01242f, 17.728481f, 17.444542f, 17.160603f, 16.876663f}, kChosen),
    at(88, {16.592724f, 16.308784f, 16.024845f, 15.740905f, 15.456965f, 15.173026f, 14.889087f, 14.605147f}, kChosen),
    at(96, {14.321208f, 14.037268f, 13.753328f, 13.469389f, 13.188777f, 12.908164f, 12.627552f, 12.34694f}, kChosen),
    at(104, {12.066328f, 11.785715f, 11.505103f, 11.224491f, 10.943878f, 10.663266f, 10.382654f, 10.102041f}, kChosen),
    at(112, {9.821429f, 9.540817f, 9.260204f, 8.979592f, 8.69898f, 8.418368f, 8.137755f, 7.8571434f}, kChosen),
    at(120, {7.576531f, 7.295919f, 7.0153065f, 6.7346945f, 6.454082f, 6.1734695f, 5.8928576f, 5.612245f}, kChosen),
    at(128, {5.331633f, 5.0510206f, 4.6677136f, 4.284406f, 3.9010992f, 3.517792f, 3.1344848f, 2.7511775f}, kChosen),
    at(136, {2.3678703f, 1.9845632f, 1.6012561f, 1.2179489f, 0.83464175f, 0.45133457f, 0.0680274f, 0.0680274f}, kChosen),
    run(144, 255, 0.0f, kGiven)});

constexpr auto kPreCompressorCurveAgPEQ_1d001 = curve_points<256>({
    run(0, 74, 0.0f, kGiven),
    at(75, {-0.0816329f, -0.1632657f, 0.163265f, -0.1632657f, -0.2448978f}, kChosen),
    run(80, 86, 0.0f, kGiven),
    at(87, {0.0816329f}, kChosen),
    at(88, {0.0f, 0.0f, -0.0816321f, -0.16326487f, -0.24489765f, -0.32653043f, -0.40816322f, -0.48979598f}, kChosen),
    at(96, {-0.5714288f, -0.65306157f, -0.7346943f, -0.8163271f, -1.1491371f, -1.4819472f, -1.8147572f, -2.1475673f}, kChosen),
    at(104, {-2.4803772f, -2.8131874f, -3.1459973f, -3.4788074f, -3.8116174f, -4.1444273f, -4.4772377f, -4.8100476f}, kChosen),
    at(112, {-5.1428576f, -5.8775516f, -6.612245f, -7.346939f, -8.081633f, -8.816327f, -9.551021f, -10.285714f}, kChosen),
    at(120, {-11.020409f, -11.755102f}, kChosen),
    run(122, 151, -12.0f, kGiven),
    at(152, {-11.996977f, -11.993953f, -11.99093f, -11.987906f, -11.984883f, -11.981859f, -11.978836f, -11.975813f}, kChosen),
    at(160, {-11.972789f}, kChosen),
    run(161, 177, -12.0f, kGiven),
    at(178, {-11.918367f, -11.792779f, -11.66719f, -11.541601f, -11.416013f, -11.290423f}, kChosen),
    at(184, {-11.164835f, -11.039247f, -10.913658f, -10.788069f, -10.66248f, -10.536892f, -10.411303f, -10.285714f}, kChosen),
    at(192, {-10.160126f, -10.034536f, -9.908948f, -9.78336f, -9.65777f, -9.532182f, -9.406593f, -9.281005f}, kChosen),
    at(200, {-9.155416f, -9.029827f, -8.904239f, -8.778649f, -8.653061f, -8.571428f, -8.489796f, -8.408163f}, kChosen),
    at(208, {-8.32653f, -8.244898f, -8.163265f, -8.081633f, 0.0f}, kChosen),
    run(213, 218, -7.9999995f, kGiven),
    run(219, 242, -7.9183674f, kGiven),
    run(243, 249, -7.8367352f, kGiven),
    run(250, 255, -7.7551017f, kGiven)});

constexpr auto kPostAgcCompressorCurvePACPEQ_1d001 = curve_points<256>({
    at(0, {-7.346938f, -7.346938f}, kChosen),
    run(2, 4, -7.183674f, kChosen),
    run(5, 7, -7.346938f, kChosen),
    at(8, {-7.4285717f, -7.4285717f}, kChosen),
    run(10, 12, -7.469388f, kChosen),
    run(13, 18, -7.510204f, kChosen),
    run(19, 36, -7.4285717f, kChosen),
    run(37, 42, -7.346938f, kChosen),
    at(43, {-7.4285717f, -7.4285717f, -7.346938f}, kChosen),
    run(46, 68, -7.265306f, kChosen),
    at(69, {-7.183674f, -7.125365f, -7.0670557f}, kChosen),
    at(72, {-7.0087466f, -6.9504375f, -6.8921285f, -6.8338194f, -6.7755103f, -6.6938777f, -6.612245f, -6.5306125f}, kChosen),
    at(80, {-6.44898f, -6.3673472f, -6.2857146f, -6.204082f, -6.1224494f, -6.040817f, -5.959184f, -5.8775516f}, kChosen),
    at(88, {-5.7959185f, -5.714286f, -5.632653f, -5.5510206f, -5.469388f, -5.3877554f, -5.306123f, -5.22449f}, kChosen),
    at(96, {-5.1428576f, -5.061225f, -4.9795923f, -4.8979597f, -4.8244905f, -4.751021f, -4.6775513f, -4.604082f}, kChosen),
    at(104, {-4.530613f, -4.4571433f, -4.3836737f, -4.3102045f, -4.2367353f, -4.1632657f, -4.089796f, -4.016327f}, kChosen),
    at(112, {-3.9428575f, -3.869388f, -3.7959187f, -3.7224493f, -3.64898f, -3.5755105f, -3.502041f, -3.4285717f}, kChosen),
    at(120, {-3.3551023f, -3.281633f, -3.2081635f, -3.134694f, -3.0612247f, -2.9877553f, -2.914286f, -2.8408165f}, kChosen),
    at(128, {-2.767347f, -2.6938777f, -2.6233768f, -2.5528758f, -2.482375f, -2.411874f, -2.341373f, -2.270872f}, kChosen),
    at(136, {-2.200371f, -2.1298702f, -2.0593693f, -1.9888684f, -1.9183674f, -1.8478664f, -1.7773656f, -1.7068646f}, kChosen),
    at(144, {-1.6363636f, -1.5658627f, -1.4953618f, -1.4248608f, -1.3543599f, -1.2838589f, -1.213358f, -1.1428571f}, kChosen),
    at(152, {-1.0760667f, -1.0092764f, -0.942486f, -0.87569565f, -0.8089053f, -0.74211496f, -0.6753246f, -0.6085343f}, kChosen),
    at(160, {-0.5417439f, -0.47495353f, -0.4081632f, -0.34137285f, -0.27458248f, -0.20779213f, -0.14100178f, -0.074211426f}, kChosen),
    at(168, {-0.007421071f, 0.05936928f, 0.12615964f, 0.19295f, 0.25974035f, 0.3265307f}, kChosen),
    run(174, 204, 0.4081635f, kGiven),
    run(205, 211, 0.4897957f, kGiven),
    at(212, {0.0f}, kGiven),
    run(213, 221, 0.4897957f, kGiven),
    run(222, 255, 0.5714285f, kGiven)});

constexpr auto kEqualizerCurveEqPeq_1d001 = curve_points<256>({
    run(0, 9, -0.1224493f, kGiven),
    run(10, 12, -0.1836734f, kChosen),
    at(13, {-0.2755101f, -0.2755101f}, kChosen),
    run(15, 23, -0.3061227f, kChosen),
    run(24, 26, 0.0612246f, kChosen),
    at(27, {0.0306123f, 0.0306123f, -0.0306121f}, kChosen),
    run(30, 32, -0.0612241f, kChosen),
    run(33, 36, -0.3061227f, kChosen),
    at(37, {-0.2448975f, -0.1836734f, 0.0f}, kChosen),
    at(40, {0.0f, 0.0612246f, 0.1224487f, 0.4285714f, 0.7959182f, 0.9795921f, 1.1020408f, 1.1632655f}, kChosen),
    at(48, {1.1020408f, 1.1020408f, 1.2857141f, 1.3469388f, 1.3469388f, 1.4081635f, 1.4081635f, 1.4693875f}, kChosen),
    at(56, {1.4693875f}, kChosen),
    run(57, 60, 1.4081635f, kChosen),
    run(61, 78, 1.5918369f, kGiven),
    at(79, {1.6822159f}, kChosen),
    at(80, {1.7725949f, 1.8629739f, 1.9533529f, 2.043732f, 2.134111f, 2.22449f, 2.314869f, 2.405248f}, kChosen),
    at(88, {2.495627f, 2.586006f, 2.676385f, 2.766764f, 2.857143f, 2.947522f, 3.037901f, 3.12828f}, kChosen),
    at(96, {3.218659f, 3.309038f, 3.399417f, 3.489796f, 3.522763f, 3.55573f, 3.588697f, 3.621664f}, kChosen),
    at(104, {3.6546311f, 3.6875982f, 3.720565f, 3.7535322f, 3.7864993f, 3.8194664f, 3.8524332f, 3.8854003f}, kChosen),
    run(112, 137, 3.9183674f, kGiven),
    run(138, 145, 3.9795918f, kGiven),
    at(146, {3.9489796f, 3.9183674f, 3.8877552f, 3.857143f, 3.8265307f, 3.7959185f}, kChosen),
    at(152, {3.6734695f, 3.5510206f, 3.4285715f, 3.3061225f, 3.1836736f, 3.0612247f, 2.9387755f, 2.8163266f}, kChosen),
    at(160, {2.6938777f, 2.5714288f, 2.4489799f, 2.3265307f, 2.2040818f, 2.0816329f, 1.9591838f, 1.8367349f}, kChosen),
    at(168, {1.714286f, 1.5918369f, 1.469388f, 1.346939f, 1.22449f, 1.102041f, 0.9795921f, 0.8700325f}, kChosen),
    at(176, {0.7604729f, 0.6509133f, 0.5413537f, 0.43179408f, 0.32223448f, 0.2126749f, 0.1031153f, -0.006444304f}, kChosen),
    at(184, {-0.1160039f, -0.2255635f, -0.3351231f, -0.4446827f, -0.5542423f, -0.6638019f, -0.7733615f, -0.8829211f}, kChosen),
    at(192, {-0.9924807f}, kChosen),
    run(193, 202, -1.1020403f, kGiven),
    at(203, {-1.0714283f, -1.0408162f, -0.85714275f, -0.6734693f, -0.4897958f}, kChosen),
    at(208, {-0.30612236f, -0.12244891f, 0.06122455f, 0.244898f, 0.0f, 0.6122448f, 0.67784244f, 0.74344015f}, kChosen),
    at(216, {0.8090378f, 0.87463546f, 0.9402332f, 1.0058309f, 1.0714285f, 1.1370262f, 1.2026238f, 1.2682215f}, kChosen),
    at(224, {1.3338192f, 1.3994169f, 1.4650146f, 1.5306122f, 1.5612243f, 1.5918365f, 1.6224486f}, kChosen),
    run(231, 234, 1.6530607f, kGiven),
    at(235, {1.6180754f, 1.5830902f, 1.5481049f, 1.5131196f, 1.4781343f}, kChosen),
    at(240, {1.4431491f, 1.4081638f, 1.3061229f, 1.204082f, 1.1020412f, 1.0000004f, 0.8979595f, 0.7959186f}, kChosen),
    at(248, {0.69387776f, 0.59183687f, 0.489796f, 0.4040818f, 0.31836757f, 0.23265335f, 0.14693913f, 0.0612249f}, kChosen)});

constexpr auto kSinglebandCompressor2CurveSi2PEQ_1d001 = curve_points<256>({
    at(0, {-12.0f, -12.0f}, kGiven),
    run(2, 7, -11.591837f, kGiven),
    run(8, 12, -11.346939f, kChosen),
    run(13, 18, -11.183673f, kChosen),
    run(19, 47, -11.428571f, kChosen),
    at(48, {-11.346939f, -11.232654f, -11.118368f, -11.004082f, -10.889796f, -10.775511f, -10.548359f, -10.321207f}, kChosen),
    at(56, {-10.094055f, -9.866904f, -9.639752f, -9.4126005f, -9.185449f, -8.958297f, -8.731145f, -8.503994f}, kChosen),
    at(64, {-8.276842f, -8.04969f, -7.8225384f, -7.5953865f, -7.368235f, -7.1410832f, -6.9139314f, -6.6867795f}, kChosen),
    at(72, {-6.459628f, -6.232476f, -6.0053244f, -5.778173f, -5.551021f, -5.3024125f, -5.053804f, -4.8051953f}, kChosen),
    at(80, {-4.5565867f, -4.307978f, -4.0593696f, -3.810761f, -3.5621524f, -3.3135438f, -3.0649352f, -2.8163266f}, kChosen),
    at(88, {-2.567718f, -2.3191094f, -2.0705009f, -1.8218923f, -1.5732837f, -1.3246751f, -1.0760665f, -0.82745785f}, kChosen),
    at(96, {-0.57884926f, -0.3302407f, -0.0816321f, -0.0816321f}, kChosen),
    run(100, 255, 0.0f, kGiven)});

constexpr PresetStep kDeclipperA_1d001[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 1),                       // DcAnalog Analog input
    flag(1546, 0),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),                // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),                  // DcTilDef Tilt default level
    number(368, -0.25f),                // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 25.0f),                 // DcQual Quality
    number(355, 0.87f),                 // DcStepRd Reduction precision
    number(358, 0.11f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 1),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 3.0f),                  // DcMaxPk Maximum restored peak
    number(386, 0.9f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles original - threshold
    number(387, 1.0f),                  // DcIncTxt Do not reconstruct if reconstructed signal resembles original - texture threshold
    number(359, 0.95f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.79f),                 // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.66f),                 // DcMarMay Maybe clipped if below (relative)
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

constexpr PresetStep kDelossifierA_1d001[] = {
    flag(2782, 0),                      // DLPrEnab Enabled
    flag(3960, 1),                      // DLPrEnab Pre-ringing killer enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 1.5f),                 // DLPrEff Maximum relative volume reduction
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
    flag(3961, 1),                      // DLPrHole Spectral hole filler - Enabled
    flag(3962, 0),                      // DLPrHoDf Spectral hole filler - Difference
    number(3971, 1.41f),                // DLPrHoVo Spectral hole filler - strength
    number(3972, 5.0f),                 // DLPrHoTh Spectral hole filler - threshold
    flag(4000, 1),                      // DLPrDMP3 Spectral hole filler - Detect MPEG
    number(3980, 600.0f),               // DLHF Spectral hole filler - Minimum frequency
    flag(3974, 0),                      // DLPrHoTN Spectral hole filler - Reconstruct top part if likely
    flag(3975, 0),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if likely - Slow rise
    flag(3976, 1),                      // DLPrHoTF Spectral hole filler - Reconstruct top part if likely - Slow rise - Avoid highs flutter
    flag(3977, 0),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if likely - Slow rise - Avoid highs flutter - Stronger
    flag(3973, 0),                      // DLPrHoTp Spectral hole filler - Reconstruct top part
    flag(3970, 0),                      // DLPrHist Spectral hole filler - Show histograms
};

constexpr PresetStep kNoiseGateA_1d001[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.07195498f),            // NoisLevl Noise level
    number(218, 0.011836536f),          // NoisLvl1 Relative noise gate level - Band 1
    number(219, 0.011836536f),          // NoisLvl2 Relative noise gate level - Band 2
    number(220, 0.011836536f),          // NoisLvl3 Relative noise gate level - Band 3
    number(221, 0.011836536f),          // NoisLvl4 Relative noise gate level - Band 4
    number(222, 2.829309f),             // NoisLvl5 Relative noise gate level - Band 5
    number(223, 2.6399946f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 2.384128f),             // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kCommonA_1d001[] = {
    number(6, 7.594f),                  // MainPreA Pre amplifier
    number(7, 0.95f),                   // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kZadozerEdovovuz2A_1d001[] = {
    flag(2176, 0),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.31972805f),          // XpMultTt Global multiplier
    number(2178, 7.0f),                 // Mb3Bands Number of bands
    number(2179, 0.0f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.0f),                 // Mb3Flat Flat frequency response
    number(2264, 0.9132167f),           // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.95593756f),          // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.97339976f),          // XpMult Multiplier - band 3
    number(2276, 0.19f),                // XpDetct Dynamics Detection - band 3
    number(2267, 0.9245564f),           // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.89919335f),          // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.8147212f),           // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.653482f),            // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.75198334f),          // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.82233995f),          // XpMult Multiplier - band 9
};

constexpr PresetStep kPhaseEqualizerA_1d001[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 2.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kPhaseEqualizerCurvePhEqPeq_1d001),// PhEqPeq PEQ
};

constexpr PresetStep kPreCompressorA_1d001[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 21872.527f),             // AgTarget Maximum volume - Band 1
    number(4005, 1000.0f),              // AgRat Ratio
    flag(4006, 0),                      // AgRatDb Ratio DB style
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.0f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 2220.3337f),            // AgGate Gating level
    number(432, 3.08f),                 // AgJmpTr Level jump protection threshold
    number(433, 0.75f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.3f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.0f),                  // AgStart Startup input level
    number(338, 6.5f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 4.427e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000210365f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 4.427e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.000210365f),           // AgDn_B03 Decay speed - Band 3
    number(378, 5.0f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 9.5f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 1.0f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kPreCompressorCurveAgPEQ_1d001),// AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.32f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 5.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 55.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 1.5f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 2.6f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 1945.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPostAgcCompressorA_1d001[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 10.0f),                // Si1Aggr Aggressiveness
    number(1262, 1.0427482f),           // PACThre Relative threshold level
    number(1267, 32.0f),                // PACKnee Knee
    number(1265, 615.7825f),            // PACDwn Attack (time to drop 86%% in ms)
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(2456, 0.5f),                 // PACAtGa Attack Gamma
    number(1268, 250926.67f),           // PACLim Limit level
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 0),                      // S3LBC Limit before compress
    number(1264, 1234.5687f),           // PACUps Release (time to rise 10 dB in ms)
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(2457, 0.5f),                 // PACRlGa Release Gamma
    number(1266, 0.1f),                 // PACGat Gate level
    text(1532, "RMS (improved)"),       // PACDete Detection type
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 1.0f),                 // PACFB Feedback
    number(1263, 2.9951506f),           // PACRat Ratio
    number(1877, 0.2f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 1.25f),                // PACFARat Fast Attack Ratio
    number(1850, 70.36522f),            // PACFAttF Fast Attack
    flag(1274, 1),                      // PACPeqOn Peq On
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
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),                // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    curve(1275, kPostAgcCompressorCurvePACPEQ_1d001),// PACPEQ PEQ
};

constexpr PresetStep kStereoA_1d001[] = {
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.4f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 2.5f),                  // StBoStr Stereo Boost strength
    number(229, 3.0f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 1),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.25f),                  // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 1.0f),                   // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereoDelayA_1d001[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 0.5f),                 // StDlLvl Boost
    number(2802, 18.0f),                // StDlChan Delay
    number(2804, 0.35f),                // StDlMax Limit below
    number(2805, 0.95f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.04f),                // StDlMinZ Do nothing if smaller than
    number(2813, 120.0f),               // StDlHipS Highpass start frequency
    number(2814, 180.0f),               // StDlHipE Highpass stop frequency
    number(2815, 2500.0f),              // StDlLopS Lowpass start frequency
    number(2816, 5432.0f),              // StDlLopE Lowpass stop frequency
    number(2817, 0.27f),                // StDlLopL Lowpass end level
    number(2826, 0.75f),                // StDlPVES Peak detection volume effect strength
    number(2828, 3.15e-07f),            // StDlMETH Peak detection method 1 release speed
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

constexpr PresetStep kEqualizerA_1d001[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurveEqPeq_1d001),// EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3A_1d001[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "Old"),                  // Mb34 Compressor Type
    number(1890, 1.0f),                 // Mb3Dens Density
    number(1891, 0.20052972f),          // Mb3Aggr Aggressiveness
    number(830, 19.84467f),             // Mb3Drive Drive
    number(831, 0.09f),                 // Mb3Amp Output level
    number(1804, 1.0060402f),           // Mb3AttM Attack multiplier
    number(1805, 2.2830424f),           // Mb3RelM Release multiplier
    number(1882, 0.99397993f),          // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 6.0f),                  // Mb3Bands Number of bands
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 512.0f),               // Mb4GatW Gate level
    number(1879, 0.5f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.0f),                 // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.0f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.9f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.15f),                // Mb3LN1N Band coupling - N-1 -> N
    number(833, 42.64301f),             // Mb3Frq01 Center frequency band 1
    number(903, 6.4210277f),            // Si2Rat Ratio band 1
    number(913, 113.97725f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 74.88794f),             // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 25.0f),                 // Si2Brak Soft release start band 1
    number(834, 79.98172f),             // Mb3Frq02 Center frequency band 2
    number(904, 3.1725183f),            // Si2Rat Ratio band 2
    number(914, 113.97725f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 86.631996f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 25.0f),                 // Si2Brak Soft release start band 2
    number(835, 266.77542f),            // Mb3Frq03 Center frequency band 3
    number(905, 3.1725183f),            // Si2Rat Ratio band 3
    number(915, 64.730034f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 355.5369f),             // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 25.0f),                 // Si2Brak Soft release start band 3
    number(836, 940.7026f),             // Mb3Frq04 Center frequency band 4
    number(906, 3.1725183f),            // Si2Rat Ratio band 4
    number(916, 34.568737f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 171.45927f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 25.0f),                 // Si2Brak Soft release start band 4
    number(837, 3777.625f),             // Mb3Frq05 Center frequency band 5
    number(907, 3.1725183f),            // Si2Rat Ratio band 5
    number(917, 9.544481f),             // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 121.68833f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 25.0f),                 // Si2Brak Soft release start band 5
    number(838, 12765.443f),            // Mb3Frq06 Center frequency band 6
    number(908, 3.1725183f),            // Si2Rat Ratio band 6
    number(918, 4.0265775f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 74.27309f),             // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 25.0f),                 // Si2Brak Soft release start band 6
    number(839, 17250.0f),              // Mb3Frq07 Center frequency band 7
    number(909, 995.01f),               // Si2Rat Ratio band 7
    number(919, 0.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(840, 19500.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 1000.0f),               // Si2Rat Ratio band 8
    number(920, 0.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(841, 21750.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 1000.0f),               // Si2Rat Ratio band 9
    number(921, 0.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 0.001001409f),          // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(893, 18699.83f),             // Mb3Thre Threshold level band 1
    number(943, 32.0f),                 // Si2Knee Knee band 1
    number(953, 8193.773f),             // Mb3Gat Gate level band 1
    number(963, 188131.4f),             // Mb3Lim Limit level band 1
    flag(3647, 1),                      // M4LBC Limit before compress band 1
    number(2703, 9.090743f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.24f),                 // Mb3AmpO Output Level band 1
    number(894, 11102.01f),             // Mb3Thre Threshold level band 2
    number(944, 32.0f),                 // Si2Knee Knee band 2
    number(954, 8193.773f),             // Mb3Gat Gate level band 2
    number(964, 179607.62f),            // Mb3Lim Limit level band 2
    flag(3648, 1),                      // M4LBC Limit before compress band 2
    number(2704, 10.668823f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.58f),                 // Mb3AmpO Output Level band 2
    number(895, 7429.094f),             // Mb3Thre Threshold level band 3
    number(945, 32.0f),                 // Si2Knee Knee band 3
    number(955, 10661.01f),             // Mb3Gat Gate level band 3
    number(965, 171303.25f),            // Mb3Lim Limit level band 3
    flag(3649, 1),                      // M4LBC Limit before compress band 3
    number(2705, 6.1056237f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.15f),                 // Mb3AmpO Output Level band 3
    number(896, 9162.761f),             // Mb3Thre Threshold level band 4
    number(946, 32.0f),                 // Si2Knee Knee band 4
    number(956, 9362.531f),             // Mb3Gat Gate level band 4
    number(966, 153677.83f),            // Mb3Lim Limit level band 4
    flag(3650, 1),                      // M4LBC Limit before compress band 4
    number(2706, 5.8506503f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.17f),                 // Mb3AmpO Output Level band 4
    number(897, 8192.0f),               // Mb3Thre Threshold level band 5
    number(947, 32.0f),                 // Si2Knee Knee band 5
    number(957, 8193.773f),             // Mb3Gat Gate level band 5
    number(967, 147031.1f),             // Mb3Lim Limit level band 5
    flag(3651, 1),                      // M4LBC Limit before compress band 5
    number(2707, 3.137941f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.36f),                 // Mb3AmpO Output Level band 5
    number(898, 7498.5986f),            // Mb3Thre Threshold level band 6
    number(948, 32.0f),                 // Si2Knee Knee band 6
    number(958, 7107.837f),             // Mb3Gat Gate level band 6
    number(968, 122842.95f),            // Mb3Lim Limit level band 6
    flag(3652, 1),                      // M4LBC Limit before compress band 6
    number(2708, 2.751101f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.51f),                 // Mb3AmpO Output Level band 6
    number(899, 520.0f),                // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 0.1f),                  // Mb3Gat Gate level band 7
    number(969, 8192.0f),               // Mb3Lim Limit level band 7
    flag(3653, 0),                      // M4LBC Limit before compress band 7
    number(2709, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 0.0f),                  // Mb3AmpO Output Level band 7
    number(900, 520.0f),                // Mb3Thre Threshold level band 8
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 0.1f),                  // Mb3Gat Gate level band 8
    number(970, 8192.0f),               // Mb3Lim Limit level band 8
    flag(3654, 0),                      // M4LBC Limit before compress band 8
    number(2710, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 0.0f),                  // Mb3AmpO Output Level band 8
    number(901, 1.0f),                  // Mb3Thre Threshold level band 9
    number(951, 0.0f),                  // Si2Knee Knee band 9
    number(961, 0.1f),                  // Mb3Gat Gate level band 9
    number(971, 8192.0f),               // Mb3Lim Limit level band 9
    flag(3655, 0),                      // M4LBC Limit before compress band 9
    number(2711, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
    number(871, 0.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 4.15f),                // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.2f),                 // Si2UpTr Inertia band 1
    number(2718, 0.5f),                 // MB3Spri Gass mode band 1
    number(2461, 2.9f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.5f),                 // Si2UpTr Inertia band 2
    number(2719, 0.66f),                // MB3Spri Gass mode band 2
    number(2462, 1.6f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.2f),                 // Si2UpTr Inertia band 3
    number(2720, 0.55f),                // MB3Spri Gass mode band 3
    number(2463, 1.7f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 0.2f),                 // Si2UpTr Inertia band 4
    number(2721, 0.45f),                // MB3Spri Gass mode band 4
    number(2464, 2.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.3f),                 // Si2UpTr Inertia band 5
    number(2722, 0.67f),                // MB3Spri Gass mode band 5
    number(2465, 1.9f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.6f),                 // Si2UpTr Inertia band 6
    number(2723, 0.73f),                // MB3Spri Gass mode band 6
    number(2466, 3.05f),                // MbAtGa Attack Gamma band 7
    number(2476, 0.5f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    number(2467, 0.5f),                 // MbAtGa Attack Gamma band 8
    number(2477, 0.5f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 0.5f),                 // MbAtGa Attack Gamma band 9
    number(2478, 0.5f),                 // MbRlGa Release Gamma band 9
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
};

constexpr PresetStep kMultibandCompressor3A_1d001_2[] = {
    number(993, 10.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 1.0f),                 // Mb3FlatV Flat band tops value band 1
    number(984, 10.0f),                 // Mb3Steep Steepness left band 2
    number(994, 18.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 1.0f),                 // Mb3FlatV Flat band tops value band 2
    number(985, 18.0f),                 // Mb3Steep Steepness left band 3
    number(995, 18.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 1.0f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 18.0f),                 // Mb3Steep Steepness left band 4
    number(996, 18.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 1.0f),                 // Mb3FlatV Flat band tops value band 4
    number(987, 18.0f),                 // Mb3Steep Steepness left band 5
    number(997, 18.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 1.0f),                 // Mb3FlatV Flat band tops value band 5
    number(988, 18.0f),                 // Mb3Steep Steepness left band 6
    number(998, 29.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 1.0f),                 // Mb3FlatV Flat band tops value band 6
    number(989, 15.0f),                 // Mb3Steep Steepness left band 7
    number(999, 23.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 27.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 21.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 23.0f),                 // Mb3Steep Steepness left band 9
};

constexpr PresetStep kMultibandCompressor3A_1d001_3[] = {
    number(2881, 0.8f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.0f),                 // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.0f),                 // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.000759009f),         // Mb3Coup Band 1 coupling to band 4
    number(2885, 3.0085e-05f),          // Mb3Coup Band 1 coupling to band 5
    number(2886, 1.78e-06f),            // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 0),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 0),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.0f),                 // Mb3Coup Band 2 coupling to band 1
    number(2892, 0.7f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.0f),                 // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.0f),                 // Mb3Coup Band 2 coupling to band 4
    number(2895, 0.000129587f),         // Mb3Coup Band 2 coupling to band 5
    number(2896, 7.668e-06f),           // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.0f),                 // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 0),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 0),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.1598461f),           // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.2998092f),           // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
    number(2904, 0.2835917f),           // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.07061988f),          // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.020898253f),         // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.0f),                 // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 0),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 0.045331024f),         // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.08502339f),          // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.2835917f),           // Mb3Coup Band 4 coupling to band 3
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.2490196f),           // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.07369133f),          // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.0f),                 // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 0.011288315f),         // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.021172486f),         // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.07061988f),          // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.2490196f),           // Mb3Coup Band 5 coupling to band 4
    number(2925, 1.0f),                 // Mb3Coup Band 5 coupling to band 5
    number(2926, 0.2959259f),           // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.0f),                 // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.0f),                 // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.0f),                 // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),                      // Mb3CoupN Band 5 coupling normalize
    number(2931, 0.003340504f),         // Mb3Coup Band 6 coupling to band 1
    number(2932, 0.006265488f),         // Mb3Coup Band 6 coupling to band 2
    number(2933, 0.020898253f),         // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.07369133f),          // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.2959259f),           // Mb3Coup Band 6 coupling to band 5
    number(2936, 1.0f),                 // Mb3Coup Band 6 coupling to band 6
    number(2937, 0.0f),                 // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.0f),                 // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.0f),                 // Mb3Coup Band 6 coupling to band 9
    flag(2986, 1),                      // Mb3CoupA Band 6 coupling automatic
    flag(2996, 1),                      // Mb3CoupN Band 6 coupling normalize
    number(2941, 7.1e-08f),             // Mb3Coup Band 7 coupling to band 1
    number(2942, 1.355e-06f),           // Mb3Coup Band 7 coupling to band 2
    number(2943, 8.851e-06f),           // Mb3Coup Band 7 coupling to band 3
    number(2944, 6.0776e-05f),          // Mb3Coup Band 7 coupling to band 4
    number(2945, 0.0f),                 // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.0f),                 // Mb3Coup Band 7 coupling to band 6
    number(2947, 1.0f),                 // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.0f),                 // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.0f),                 // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),                      // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),                      // Mb3CoupN Band 7 coupling normalize
    number(2951, 3e-09f),               // Mb3Coup Band 8 coupling to band 1
    number(2952, 5.2e-08f),             // Mb3Coup Band 8 coupling to band 2
    number(2953, 3.38e-07f),            // Mb3Coup Band 8 coupling to band 3
    number(2954, 2.318e-06f),           // Mb3Coup Band 8 coupling to band 4
    number(2955, 5.2806e-05f),          // Mb3Coup Band 8 coupling to band 5
    number(2956, 0.00019461f),          // Mb3Coup Band 8 coupling to band 6
    number(2957, 0.0f),                 // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
    number(2961, 0.0f),                 // Mb3Coup Band 9 coupling to band 1
    number(2962, 1e-09f),               // Mb3Coup Band 9 coupling to band 2
    number(2963, 7e-09f),               // Mb3Coup Band 9 coupling to band 3
    number(2964, 4.5e-08f),             // Mb3Coup Band 9 coupling to band 4
    number(2965, 1.018e-06f),           // Mb3Coup Band 9 coupling to band 5
    number(2966, 3.753e-06f),           // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.0f),                 // Mb3Coup Band 9 coupling to band 7
    number(2968, 0.0f),                 // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),        // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.01f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.25f),                 // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 4.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.3f),                  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 4.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.01f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.3f),                  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 4.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.5f),                  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),        // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 4.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.5f),                  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),        // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 4.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.01f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.15f),                 // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 0.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.9f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.01f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 0.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 0.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 21.5f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 9.5f),                 // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 8.5f),                 // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 6.0f),                 // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 4.6f),                 // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.208609f),            // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.181399f),            // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.1604686f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.1438682f),           // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor5A_1d001[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    flag(3943, 0),                      // Mb5Comb Combine with previous filter
    number(3183, 0.9991993f),           // Mb5Dens Density
    number(3184, 0.7023011f),           // Mb5Aggr Aggressiveness
    number(3185, 1.0f),                 // Mb5Drive Drive
    number(3186, 0.63f),                // Mb5Amp Output level
    number(3187, 0.7013737f),           // Mb5AttM Attack multiplier
    number(3188, 5.7846413f),           // Mb5RelM Release multiplier
    flag(3191, 0),                      // Mb5HiMed Hide median
    number(3193, 4.0f),                 // Mb5Bands Number of bands
    number(3194, 0.84833795f),          // Mb5Flat Flat frequency response
    flag(3195, 0),                      // Mb5FlatT Flat band tops
    number(3196, 0.7f),                 // Mb5Flat Flat frequency response new
    flag(3812, 1),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad)
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 0.0f),                 // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.0f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 1.0f),                 // Mb5LoLo Band coupling - First band freedom
    number(3201, 1.0f),                 // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.0f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.0f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
    number(3207, 99.77337f),            // Mb5Frq01 Center frequency band 1
    number(3217, 59.184902f),           // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 50.0f),                // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 328.28116f),           // Mb5Frq02 Center frequency band 2
    number(3218, 53.242256f),           // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 50.0f),                // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 2240.0f),              // Mb5Frq03 Center frequency band 3
    number(3219, 51.191097f),           // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 50.0f),                // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 15000.0f),             // Mb5Frq04 Center frequency band 4
    number(3220, 49.13179f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 50.0f),                // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 16500.0f),             // Mb5Frq05 Center frequency band 5
    number(3221, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 50.0f),                // M4AThres Max Attack Speed band 5
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 18000.0f),             // Mb5Frq06 Center frequency band 6
    number(3222, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 50.0f),                // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 19500.0f),             // Mb5Frq07 Center frequency band 7
    number(3223, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 21000.0f),             // Mb5Frq08 Center frequency band 8
    number(3224, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 22500.0f),             // Mb5Frq09 Center frequency band 9
    number(3225, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 331.73013f),           // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 50.0f),                // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 1.0f),                 // M5NSlowR Release Shape band 1
    number(3297, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
    number(3268, 300.75626f),           // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 50.0f),                // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 288.59146f),           // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 50.0f),                // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 1.0f),                 // M5NSlowR Release Shape band 3
    number(3299, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 262.23282f),           // M5Ups Release (time to rise 10 dB in ms) band 4
    number(3280, 50.0f),                // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 50.0f),                // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),                 // M5NSlowR Release Shape band 5
};

constexpr PresetStep kMultibandCompressor5A_1d001_2[] = {
    number(3327, 6685.4966f),           // Mb5Thre Threshold level band 1
    number(3337, 10.0f),                // Si2Knee Knee band 1
    number(3387, 1.6f),                 // Mb5AmpO Output Level band 1
    number(3737, 1.0f),                 // Mb5Dens Density drive band 2
    number(3328, 18053.13f),            // Mb5Thre Threshold level band 2
    number(3338, 10.0f),                // Si2Knee Knee band 2
    number(3388, 1.26f),                // Mb5AmpO Output Level band 2
    number(3738, 1.0f),                 // Mb5Dens Density drive band 3
    number(3329, 12679.07f),            // Mb5Thre Threshold level band 3
    number(3339, 10.0f),                // Si2Knee Knee band 3
    number(3389, 1.29f),                // Mb5AmpO Output Level band 3
    number(3739, 1.0f),                 // Mb5Dens Density drive band 4
    number(3330, 8192.0f),              // Mb5Thre Threshold level band 4
    number(3340, 10.0f),                // Si2Knee Knee band 4
    number(3390, 1.21f),                // Mb5AmpO Output Level band 4
    number(3740, 1.0f),                 // Mb5Dens Density drive band 5
    number(3331, 8192.0f),              // Mb5Thre Threshold level band 5
    number(3341, 10.0f),                // Si2Knee Knee band 5
    number(3391, 1.0f),                 // Mb5AmpO Output Level band 5
    number(3741, 1.0f),                 // Mb5Dens Density drive band 6
    number(3332, 8192.0f),              // Mb5Thre Threshold level band 6
    number(3342, 10.0f),                // Si2Knee Knee band 6
    number(3392, 1.0f),                 // Mb5AmpO Output Level band 6
    number(3742, 1.0f),                 // Mb5Dens Density drive band 7
    number(3333, 8192.0f),              // Mb5Thre Threshold level band 7
    number(3343, 10.0f),                // Si2Knee Knee band 7
    number(3393, 1.0f),                 // Mb5AmpO Output Level band 7
    number(3743, 1.0f),                 // Mb5Dens Density drive band 8
    number(3334, 8192.0f),              // Mb5Thre Threshold level band 8
    number(3344, 10.0f),                // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 10.0f),                // Si2Knee Knee band 9
    number(3395, 1.0f),                 // Mb5AmpO Output Level band 9
    number(3617, 43490.473f),           // Mb5Lim Limit level band 1
    number(3607, 4.0f),                 // M5LTIME Limit speed band 1
    flag(3687, 0),                      // M5LBC Limit before compress band 1
    number(3618, 58672.645f),           // Mb5Lim Limit level band 2
    number(3608, 4.0f),                 // M5LTIME Limit speed band 2
    flag(3688, 0),                      // M5LBC Limit before compress band 2
    number(3619, 64674.21f),            // Mb5Lim Limit level band 3
    number(3609, 4.0f),                 // M5LTIME Limit speed band 3
    flag(3689, 0),                      // M5LBC Limit before compress band 3
    number(3620, 70692.59f),            // Mb5Lim Limit level band 4
    number(3610, 4.0f),                 // M5LTIME Limit speed band 4
    flag(3690, 0),                      // M5LBC Limit before compress band 4
    number(3621, 2097152.0f),           // Mb5Lim Limit level band 5
    number(3611, 4.0f),                 // M5LTIME Limit speed band 5
    flag(3691, 0),                      // M5LBC Limit before compress band 5
    number(3622, 2097152.0f),           // Mb5Lim Limit level band 6
    number(3612, 4.0f),                 // M5LTIME Limit speed band 6
    flag(3692, 0),                      // M5LBC Limit before compress band 6
    number(3623, 2097152.0f),           // Mb5Lim Limit level band 7
    number(3613, 4.0f),                 // M5LTIME Limit speed band 7
    flag(3693, 0),                      // M5LBC Limit before compress band 7
    number(3624, 2097152.0f),           // Mb5Lim Limit level band 8
    number(3614, 4.0f),                 // M5LTIME Limit speed band 8
    flag(3694, 0),                      // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),           // Mb5Lim Limit level band 9
    number(3615, 4.0f),                 // M5LTIME Limit speed band 9
    flag(3695, 0),                      // M5LBC Limit before compress band 9
    number(3397, 1.0f),                 // Mb5FB Feedback band 1
    number(3407, 1000.0f),              // Mb5Rat Ratio band 1
    number(3347, 1.0f),                 // Mb5ChSe Channel separation band 1
    text(3357, "RMS (improved)"),       // Mb5Dete Detection type band 1
    number(3367, 1.0f),                 // M4Peak Peak mode band 1
    flag(3377, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3427, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3417, 200.0f),               // M4LPFS Lowpass Filter frequency band 1
    number(3398, 1.0f),                 // Mb5FB Feedback band 2
    number(3408, 1000.0f),              // Mb5Rat Ratio band 2
    number(3348, 1.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "RMS (improved)"),       // Mb5Dete Detection type band 2
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3428, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3418, 200.0f),               // M4LPFS Lowpass Filter frequency band 2
    number(3399, 1.0f),                 // Mb5FB Feedback band 3
    number(3409, 1000.0f),              // Mb5Rat Ratio band 3
    number(3349, 1.0f),                 // Mb5ChSe Channel separation band 3
    text(3359, "RMS (improved)"),       // Mb5Dete Detection type band 3
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3429, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3419, 200.0f),               // M4LPFS Lowpass Filter frequency band 3
    number(3400, 1.0f),                 // Mb5FB Feedback band 4
    number(3410, 1000.0f),              // Mb5Rat Ratio band 4
    number(3350, 1.0f),                 // Mb5ChSe Channel separation band 4
    text(3360, "RMS (improved)"),       // Mb5Dete Detection type band 4
};

constexpr PresetStep kMultibandCompressor5A_1d001_3[] = {
    number(3447, 37.0f),                // Mb5Steep Steepness right band 1
    number(3457, 0.75f),                // Mb5FlatV Flat band tops value band 1
    number(3438, 32.0f),                // Mb5Steep Steepness left band 2
    number(3448, 32.0f),                // Mb5Steep Steepness right band 2
    number(3458, 0.75f),                // Mb5FlatV Flat band tops value band 2
    number(3439, 32.0f),                // Mb5Steep Steepness left band 3
    number(3449, 32.0f),                // Mb5Steep Steepness right band 3
    number(3459, 0.75f),                // Mb5FlatV Flat band tops value band 3
    number(3440, 32.0f),                // Mb5Steep Steepness left band 4
    number(3450, 32.0f),                // Mb5Steep Steepness right band 4
    number(3460, 0.75f),                // Mb5FlatV Flat band tops value band 4
    number(3441, 32.0f),                // Mb5Steep Steepness left band 5
    number(3451, 32.0f),                // Mb5Steep Steepness right band 5
    number(3461, 0.75f),                // Mb5FlatV Flat band tops value band 5
    number(3442, 32.0f),                // Mb5Steep Steepness left band 6
    number(3452, 32.0f),                // Mb5Steep Steepness right band 6
    number(3462, 0.75f),                // Mb5FlatV Flat band tops value band 6
    number(3443, 32.0f),                // Mb5Steep Steepness left band 7
    number(3453, 32.0f),                // Mb5Steep Steepness right band 7
    number(3463, 0.75f),                // Mb5FlatV Flat band tops value band 7
    number(3444, 32.0f),                // Mb5Steep Steepness left band 8
    number(3454, 32.0f),                // Mb5Steep Steepness right band 8
    number(3464, 0.75f),                // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),                // Mb5Steep Steepness left band 9
    number(3465, 0.75f),                // Mb5FlatV Flat band tops value band 9
    flag(3880, 1),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3882, 1.0f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3892, 3.0f),                 // Mb5SBCSl Band 1 SBC slope
    number(3902, 3.0f),                 // Mb5SBCPw Band 1 SBC power
    flag(3881, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3883, 1.0f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3893, 3.0f),                 // Mb5SBCSl Band 2 SBC slope
    number(3903, 3.0f),                 // Mb5SBCPw Band 2 SBC power
    number(3884, 1.0f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3894, 3.0f),                 // Mb5SBCSl Band 3 SBC slope
    number(3904, 3.0f),                 // Mb5SBCPw Band 3 SBC power
    number(3885, 1.0f),                 // Mb5SBCTh Band 4 SBC threshold
    number(3895, 3.0f),                 // Mb5SBCSl Band 4 SBC slope
    number(3905, 3.0f),                 // Mb5SBCPw Band 4 SBC power
    number(3886, 2.5f),                 // Mb5SBCTh Band 5 SBC threshold
    number(3896, 3.0f),                 // Mb5SBCSl Band 5 SBC slope
    number(3906, 2.0f),                 // Mb5SBCPw Band 5 SBC power
    number(3887, 2.5f),                 // Mb5SBCTh Band 6 SBC threshold
    number(3897, 3.0f),                 // Mb5SBCSl Band 6 SBC slope
    number(3907, 2.0f),                 // Mb5SBCPw Band 6 SBC power
    number(3888, 2.5f),                 // Mb5SBCTh Band 7 SBC threshold
    number(3898, 3.0f),                 // Mb5SBCSl Band 7 SBC slope
    number(3908, 2.0f),                 // Mb5SBCPw Band 7 SBC power
    number(3889, 2.5f),                 // Mb5SBCTh Band 8 SBC threshold
    number(3899, 3.0f),                 // Mb5SBCSl Band 8 SBC slope
    number(3909, 2.0f),                 // Mb5SBCPw Band 8 SBC power
    number(3890, 2.5f),                 // Mb5SBCTh Band 9 SBC threshold
    number(3900, 3.0f),                 // Mb5SBCSl Band 9 SBC slope
    number(3910, 2.0f),                 // Mb5SBCPw Band 9 SBC power
    number(3467, 0.675f),               // Mb5Coup Band 1 coupling to band 1
    number(3468, 0.0f),                 // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.0f),                 // Mb5Coup Band 1 coupling to band 3
    number(3470, 0.0f),                 // Mb5Coup Band 1 coupling to band 4
    number(3471, 0.0f),                 // Mb5Coup Band 1 coupling to band 5
    number(3472, 0.0f),                 // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.0f),                 // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.0f),                 // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.0f),                 // Mb5Coup Band 1 coupling to band 9
    flag(3567, 0),                      // Mb5CoupA Band 1 coupling automatic
    flag(3577, 0),                      // Mb5CoupN Band 1 coupling normalize
    number(3477, 0.0f),                 // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.0f),                 // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.0f),                 // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.0f),                 // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.0f),                 // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.0f),                 // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.0f),                 // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.0f),                 // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.0f),                 // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.0f),                 // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.0f),                 // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.0f),                 // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.0f),                 // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.0f),                 // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),                      // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),                      // Mb5CoupN Band 3 coupling normalize
    number(3497, 0.0f),                 // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.0f),                 // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.0f),                 // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.0f),                 // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.0f),                 // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.0f),                 // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),                 // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),                 // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
    number(3507, 0.0023341f),           // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.005637491f),         // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.07137999f),          // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.8816208f),           // Mb5Coup Band 5 coupling to band 4
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.8913458f),           // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.9607367f),           // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),                 // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),                 // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 0.002080623f),         // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.005024952f),         // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.063624255f),         // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.785829f),            // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.8913458f),           // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.9899188f),           // Mb5Coup Band 6 coupling to band 7
};

constexpr PresetStep kSinglebandCompressor2A_1d001[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "Old"),                  // Sb12 Compressor Type
    number(1887, 1.2657769f),           // Si2Dens Density
    number(1888, 1.5892969f),           // Si2Aggr Aggressiveness
    number(551, 0.8880402f),            // Si2Amp Singleband Drive
    number(823, 1.0f),                  // Si2AmpO Output Level
    number(552, 15817.806f),            // Si2Thre Threshold level
    number(557, 0.0f),                  // Si2Knee Knee
    number(555, 153.74452f),            // Si2Dwn Attack (time to drop 86%% in ms)
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(2458, 2.21f),                // Si2AtGa Attack Gamma
    number(558, 35747.9f),              // Si2Lim Limit level
    number(2702, 24.692308f),           // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 0),                      // S3LBC Limit before compress
    number(554, 145.71591f),            // Si2Ups Release (time to rise 10 dB in ms)
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3038, 0.00025f),             // S3RTSpd Release Oil Temperature Rise Speed
    number(2459, 3.09f),                // Si2RlGa Release Gamma
    number(556, 0.1f),                  // Si2Gat Gate level
    text(822, "RMS (improved)"),        // Si2Dete Detection type
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 0.65f),                 // Si2FB Feedback
    number(553, 2.1964905f),            // Si2Rat Ratio
    number(1878, 0.5f),                 // Si2Look Look-ahead time
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    flag(564, 1),                       // Si2PeqOn Peq On
    number(3022, 50.0f),                // S3AThres Max Attack Speed
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(3025, 50.0f),                // S3RThres Max Release Speed
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(824, 25.0f),                 // Si2Brak Soft release start
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(3028, 1.0f),                 // S3Peak Peak mode
    number(559, 0.0f),                  // Si2ChSe Channel separation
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
    curve(565, kSinglebandCompressor2CurveSi2PEQ_1d001),// Si2PEQ PEQ
};

constexpr PresetStep kCommonC_1d001[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 0.71f),                   // LdVal Extra loudness
    number(3936, 1.0f),                 // LdValNor Relative loudness for non-FM
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "32"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.63f),                // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.92f),                // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.0f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 160.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 45.0f),                 // LdBsShap Bass protection - Deep bass boost
    number(419, 123561.0f),             // LdHiDees Extra loudness - De-esser limit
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
    flag(389, 1),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3820, 2.0f),                 // LdMQual Extra loudness - Medium filtering steps
    number(3001, 1.0f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy follow-up
    flag(3002, 0),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 0),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
    number(409, 6.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 80.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 400.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.88f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.85f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(3828, 1.19f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new)
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.27863947f),           // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 2.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 3.0f),                  // LdDisBs Extra loudness - Dirty Bass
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
    curve(2520, kClipperCurveBass11_4),// ClPEQ PER
};

}  // namespace

const PresetSegment body_1d001[] = {
    kPnrPnEnableOff, kDeclipperA_1d001, kDequantizerDqEnableOffDqBits16, kDelossifierA_1d001,
    kNoiseGateA_1d001, kFmHissFmHiEnabOffFmHiHiMe7_5021214, kCommonA_1d001,
    kZadozerEdovovuz2A_1d001, kZadozerEdovovuz2XpDetct0_2V2, kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2Si2DiffOnV6, kZadozerEdovovuz2XpRsLMul1V2, kZadozerEdovovuz2XpRsLMul00077V3,
    kZadozerEdovovuz2XpRsLMul2_1, kZadozerEdovovuz2XpRsLMul00077, kZadozerEdovovuz2NDFlatV0_75,
    kZadozerEdovovuz2NDChSe0NDLook0_9, kZadozerNDRmsBS10, kPhaseRotatorPrEnableOnPrFrq150,
    kPhaseEqualizerA_1d001, kPreCompressorA_1d001, kPreCompressorBassAbEnabOffAbRelMax2,
    kPostAgcCompressorA_1d001, kStereoA_1d001, kStereoDelayA_1d001,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizerA_1d001, kDovoDuzeBiyfOn12On,
    kMultibandCompressor3A_1d001, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50, kMultibandCompressor3M4AThres50,
    kMultibandCompressor3M4RTSpd0_025, kMultibandCompressor3M4LTIME4, kMultibandCompressor3M4Peak1,
    kMultibandCompressor3A_1d001_2, kMultibandCompressor3Mb3FlatV0_75V2,
    kMultibandCompressor3A_1d001_3, kMultibandCompressorMbEnableOffMbComLim0_4,
    kMultibandCompressorMbClpB012_0671854V2, kMultibandCompressorMbClpB012_0671854,
    kMultibandCompressorMbUp_B093_688eMinus05, kMultibandCompressor5A_1d001,
    kMultibandCompressor5M5RSlow0V2, kMultibandCompressor5M5NSlAuROn, kMultibandCompressor5Mb5Dens1,
    kMultibandCompressor5A_1d001_2, kMultibandCompressor5M4Peak1, kMultibandCompressor5Mb5ChSe1,
    kMultibandCompressor5A_1d001_3, kMultibandCompressor5Mb5Coup0,
    kDeravovuVorezHiyfOnOffHiyfBLOCOn, kOutputFilterBpEnableOnBpHigFrq30BpPlModeNoBpLowFrq16000,
    kBassBoostBbEnableOnBbDrive0_02, kSinglebandCompressor2A_1d001,
    kSinglebandCompressorSiEnabOffSiMaxVol0_8, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime10LoEnabFMOff,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75, kCommonC_1d001,
};

}  // namespace vantrel::body_tables
