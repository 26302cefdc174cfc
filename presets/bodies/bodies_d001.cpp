// The preset body of preset 0xd001 (the generic "(soft)" row and the web row):
// every setting, curve points included, in body order, one segment per section
// visit; the registry's post-step then recomputes the default crossovers of
// Multiband Compressor 3, keeping its centre frequencies. Curve points run
// from 10 Hz (point 0) upwards on the logarithmic scale of the equaliser
// curves. Each curve is a list of rows at its point indices (runs of one value
// and stretches), and a curve that bodies of other files send too is the one
// of presets/shared_curves.h.
// A segment that bodies of other files send alike is the one of
// presets/shared_segments.h.

#include "presets/body_tables.h"
#include "presets/shared_curves.h"
#include "presets/shared_segments.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

constexpr auto kAgPeq_d001 = curve_points<256>({
    at(0, {0.0f, 0.0f}, kGiven),
    run(2, 4, -7.8367352f, kChosen),
    run(5, 7, -7.673469f, kChosen),
    at(8, {-7.591837f, -7.591837f}, kChosen),
    run(10, 12, -7.510204f, kChosen),
    at(13, {-7.428571f, -7.428571f, -7.346939f}, kChosen),
    at(16, {-7.346939f, -7.265306f, -7.265306f, -7.183673f, -7.183673f}, kChosen),
    run(21, 23, -7.102041f, kChosen),
    at(24, {-7.020408f, -7.020408f, -6.938776f, -6.857143f, -6.857143f, -6.77551f, -6.77551f, -6.693878f}, kChosen),
    at(32, {-6.693878f, -6.612245f, -6.612245f, -6.530612f, -6.530612f, -6.44898f, -6.44898f, -6.367347f}, kChosen),
    at(40, {-6.367347f, -6.285714f, -6.285714f, -6.204082f, -6.204082f, -6.122449f, -6.122449f, -6.040817f}, kChosen),
    at(48, {-6.040817f, -5.959184f, -5.877551f, -5.877551f, -5.795918f, -5.795918f, -5.714286f, -5.714286f}, kChosen),
    at(56, {-5.632653f, -5.632653f, -5.55102f, -5.55102f, -5.469388f, -5.469388f, -5.387755f, -5.387755f}, kChosen),
    at(64, {-5.306122f, -5.142857f, -5.061224f, -4.897959f, -4.816327f, -4.653061f, -4.571429f, -4.408163f}, kChosen),
    at(72, {-4.326531f, -4.1632648f, -4.081633f, -3.918367f, -3.836735f, -3.673469f, -3.591837f, -3.428571f}, kChosen),
    at(80, {-3.346939f, -3.183673f, -3.102041f, -2.938776f, -2.857143f, -2.693878f, -2.612245f, -2.44898f}, kChosen),
    at(88, {-2.367347f, -2.204082f, -2.122449f, -1.959184f, -1.877551f, -1.714286f, -1.632653f, -1.469388f}, kChosen),
    at(96, {-1.3877549f, -1.22449f, -1.142857f, -0.9795918f, -0.8163265f, -0.6530612f, -0.5714286f, -0.4081633f}, kChosen),
    at(104, {-0.244898f, -0.1632657f}, kChosen),
    run(106, 110, 0.0f, kGiven),
    run(111, 114, 0.1632646f, kGiven),
    run(115, 120, 0.0816332f, kChosen),
    run(121, 130, 0.1632646f, kGiven),
    run(131, 147, 0.0816332f, kChosen),
    at(148, {0.1632646f}, kGiven),
    run(149, 157, 0.0816332f, kChosen),
    at(158, {-0.0816321f, -0.1632657f}, kChosen),
    at(160, {-0.0816321f, -0.0816321f, 0.0f, 0.0f, -0.0816321f, -0.1632657f, -0.244898f, -0.3265306f}, kChosen),
    at(168, {-0.4081633f, -0.4897959f, -0.5714286f, -0.6530612f, -0.7346939f, -0.8163265f, -0.8979592f, -0.9795918f}, kChosen),
    at(176, {-1.061224f, -1.142857f, -1.142857f, -1.22449f, -1.306122f, -1.3877549f, -1.469388f, -1.55102f}, kChosen),
    at(184, {-1.632653f, -1.714286f, -1.795918f, -1.877551f, -1.959184f, -2.040816f, -2.122449f, -2.204082f}, kChosen),
    at(192, {-2.2857141f, -2.367347f, -2.367347f, -2.44898f, -2.530612f, -2.612245f, -2.612245f, -2.693878f}, kChosen),
    at(200, {-2.77551f, -2.77551f, -2.857143f, -2.938776f, -3.020408f, -3.020408f, -3.102041f, -3.183673f}, kChosen),
    at(208, {-3.183673f, -3.265306f, -3.346939f, -3.428571f, -3.428571f, -3.510204f, -3.591837f, -3.673469f}, kChosen),
    at(216, {-3.673469f, -3.755102f, -3.836735f, -3.836735f, -3.918367f, -4.0f, -4.081633f, -4.081633f}, kChosen),
    at(224, {-4.1632648f, -4.244898f, -4.408163f, -4.489796f, -4.653061f, -4.734694f, -4.897959f, -4.979592f}, kChosen),
    at(232, {-5.142857f, -5.22449f, -5.306122f, -5.469388f, -5.55102f, -5.714286f, -5.795918f, -5.959184f}, kChosen),
    at(240, {-6.040817f, -6.204082f, -6.367347f, -6.44898f, -6.612245f, -6.77551f, -6.938776f, -7.102041f}, kChosen),
    at(248, {-7.183673f, -7.346939f, -7.510204f, -7.673469f, -7.8367352f, -7.918367f, -8.081633f, -8.244898f}, kChosen)});

constexpr auto kPACPeq_d001 = curve_points<256>({
    run(0, 18, -12.0f, kGiven),
    at(19, {-12.000001f, -12.000001f, -12.0f, -11.91837f, -11.91837f}, kChosen),
    at(24, {-11.67347f, -11.67347f, -11.5102f, -11.34694f, -11.34694f, -11.18367f, -11.10204f}, kChosen),
    run(31, 33, -10.857143f, kChosen),
    at(34, {-10.77551f, -10.77551f, -10.69388f, -10.69388f}, kChosen),
    run(38, 40, -10.61224f, kChosen),
    at(41, {-10.53061f, -10.53061f, -10.44898f, -10.44898f, -10.36735f, -10.36735f}, kChosen),
    run(47, 49, -10.28571f, kChosen),
    at(50, {-10.20408f, -10.20408f, -10.12245f, -10.12245f}, kChosen),
    run(54, 56, -10.04082f, kChosen),
    at(57, {-9.959184f, -9.959184f, -9.877551f, -9.877551f, -9.795918f, -9.795918f, -9.714286f}, kChosen),
    at(64, {-9.714286f, -9.387755f, -9.142857f, -8.816327f, -8.489796f, -8.244898f, -7.918367f, -7.591837f}, kChosen),
    at(72, {-7.346939f, -7.020408f, -6.693878f, -6.367347f, -6.122449f, -5.795918f, -5.469388f, -5.22449f}, kChosen),
    at(80, {-4.8979597f, -4.734694f, -4.489796f, -4.326531f, -4.081633f, -3.918367f, -3.673469f, -3.510204f}, kChosen),
    at(88, {-3.346939f, -3.1020408f, -2.938776f, -2.693878f, -2.530612f, -2.285714f, -2.122449f, -1.877551f}, kChosen),
    at(96, {-1.7142863f, -1.632653f, -1.632653f, -1.55102f, -1.55102f, -1.469388f, -1.469388f, -1.387755f}, kChosen),
    at(104, {-1.387755f, -1.306122f, -1.22449f, -1.22449f, -1.142857f, -1.142857f, -1.061224f, -1.061224f}, kChosen),
    at(112, {-0.9795914f, -0.8979592f, -0.8163265f, -0.8163265f}, kChosen),
    run(116, 118, -0.7346935f, kChosen),
    run(119, 125, -0.6530612f, kChosen),
    run(126, 130, -0.5714293f, kChosen),
    run(131, 135, -0.4897959f, kChosen),
    run(136, 138, -0.4081633f, kChosen),
    run(139, 145, -0.32653f, kGiven),
    at(146, {-0.4081633f, -0.4081633f, -0.5714293f, -0.8163265f, -0.9795914f, -1.142857f}, kChosen),
    at(152, {-1.387755f, -1.55102f, -1.7142863f, -1.877551f, -2.122449f, -2.285714f, -2.44898f, -2.693878f}, kChosen),
    at(160, {-2.8571434f, -2.8571434f}, kChosen),
    run(162, 165, -2.938776f, kChosen),
    run(166, 169, -3.020408f, kChosen),
    run(170, 172, -3.1020408f, kChosen),
    run(173, 175, -3.1836734f, kGiven),
    at(176, {-3.020408f, -2.938776f, -2.77551f, -2.693878f, -2.530612f, -2.367347f, -2.285714f, -2.122449f}, kChosen),
    at(184, {-2.040816f, -1.877551f, -1.795918f, -1.632653f, -1.469388f, -1.387755f, -1.22449f, -1.142857f}, kChosen),
    run(192, 207, -0.9795914f, kChosen),
    at(208, {-1.22449f, -1.55102f, -1.795918f, -2.040816f, -2.367347f, -2.612245f, -2.8571434f, -3.1836734f}, kChosen),
    at(216, {-3.428571f, -3.755102f, -4.0f, -4.244898f, -4.571429f, -4.816327f, -5.061224f, -5.387755f}, kChosen),
    at(224, {-5.632653f, -5.795918f, -5.959184f, -6.122449f, -6.285714f, -6.44898f, -6.612245f, -6.77551f}, kChosen),
    at(232, {-6.938776f, -7.020408f, -7.183674f, -7.346939f, -7.510204f, -7.673469f, -7.836735f, -8.0f}, kChosen),
    at(240, {-8.163265f}, kChosen),
    run(241, 244, -8.32653f, kGiven),
    at(245, {-8.244898f, -8.081633f, -8.0f}, kChosen),
    at(248, {-7.836735f, -7.755102f, -7.673469f, -7.510204f, -7.428571f, -7.265306f, -7.183674f, -7.183674f}, kChosen)});

constexpr auto kEqPeq_d001 = curve_points<256>({
    run(0, 21, 0.0f, kChosen),
    at(22, {0.3061227f, 0.3061227f}, kChosen),
    at(24, {0.7346938f, 0.7346938f, 1.2244896f, 1.4693873f, 1.4693873f, 2.0204082f, 2.2040815f, 2.387755f}, kChosen),
    at(32, {2.387755f, 2.6938777f, 2.877551f, 2.9999995f, 3.183673f, 3.4285712f, 3.6122448f, 3.857143f}, kChosen),
    at(40, {3.9183674f, 4.102041f, 4.102041f, 4.285714f, 4.3469386f, 4.5306125f, 4.591837f, 4.714286f}, kChosen),
    at(48, {4.77551f, 4.8367352f, 4.897959f, 5.0204086f, 5.1428566f, 5.204082f, 5.204082f}, kChosen),
    run(55, 58, 5.3265305f, kChosen),
    run(59, 61, 5.4489794f, kChosen),
    run(62, 66, 5.5102034f, kGiven),
    run(67, 255, 0.0f, kChosen)});

constexpr auto kSi2Peq_d001 = curve_points<256>({
    run(0, 4, 0.0f, kGiven),
    run(5, 7, -11.591837f, kChosen),
    at(8, {-11.183673f, -11.183673f}, kChosen),
    run(10, 12, -10.69388f, kChosen),
    at(13, {-10.36735f, -10.36735f, -9.877552f}, kChosen),
    at(16, {-9.877552f, -9.673469f, -9.673469f, -9.22449f, -9.22449f, -8.77551f, -8.530612f, -8.530612f}, kChosen),
    at(24, {-8.081633f, -8.081633f, -7.795918f, -7.673469f, -7.673469f, -7.387755f, -7.265306f, -6.9795923f}, kChosen),
    at(32, {-6.9795923f, -6.77551f, -6.530612f, -6.326531f, -6.122449f, -5.877551f, -5.673469f, -5.428571f}, kChosen),
    at(40, {-5.2244897f, -5.061224f, -4.857143f, -4.693878f, -4.530612f, -4.367347f, -4.204082f, -4.0f}, kChosen),
    at(48, {-3.8367348f, -3.755102f, -3.632653f, -3.510204f, -3.428571f, -3.306122f, -3.22449f, -3.102041f}, kChosen),
    at(56, {-3.0204077f, -2.857143f, -2.693878f, -2.530612f, -2.367347f, -2.204082f, -2.040816f, -1.877551f}, kChosen),
    at(64, {-1.7142863f, -1.6326535f, -1.55102f, -1.428571f, -1.346939f, -1.265306f, -1.142857f, -1.061224f}, kChosen),
    at(72, {-0.9795914f, -0.8571429f, -0.6938776f, -0.5714286f, -0.4489796f, -0.2857143f, -0.1632657f}, kChosen),
    run(79, 151, 0.0f, kGiven),
    at(152, {-0.32653f, -0.3673469f, -0.4489796f, -0.4897959f, -0.5714286f, -0.6530612f, -0.6938776f, -0.7755102f}, kChosen),
    at(160, {-0.8163271f, -0.9387755f, -1.020408f, -1.142857f, -1.22449f, -1.346939f, -1.428571f, -1.55102f}, kChosen),
    at(168, {-1.6326535f, -1.755102f, -1.877551f, -2.0f, -2.122449f, -2.244898f, -2.367347f, -2.489796f}, kChosen),
    at(176, {-2.6122456f, -2.693878f, -2.816327f, -2.897959f, -2.979592f, -3.061224f, -3.183673f, -3.265306f}, kChosen),
    at(184, {-3.346939f, -3.428571f, -3.469388f, -3.55102f, -3.591837f, -3.673469f, -3.714286f, -3.795918f}, kChosen),
    at(192, {-3.8367348f, -3.918367f, -3.959184f, -4.040816f, -4.081633f, -4.122449f, -4.204082f, -4.244898f}, kChosen),
    at(200, {-4.3265305f, -4.44898f, -4.571429f, -4.693878f, -4.816327f, -4.938776f, -5.061224f, -5.183673f}, kChosen),
    at(208, {-5.306122f, -5.428571f, -5.55102f, -5.673469f, -5.795918f, -5.918367f, -6.040816f, -6.163265f}, kChosen),
    at(216, {-6.2857146f, -6.408163f, -6.571429f, -6.693878f, -6.816327f, -6.938776f, -7.061224f, -7.22449f}, kChosen),
    at(224, {-7.346938f, -7.428571f, -7.55102f, -7.632653f, -7.755102f, -7.836735f, -7.959184f, -8.040816f}, kChosen),
    at(232, {-8.163265f, -8.367347f, -8.571428f, -8.653061f, -8.571428f, -8.653061f, -8.857143f, -9.020408f}, kChosen),
    at(240, {-9.22449f, -9.387755f, -9.591837f, -9.755102f, -9.918367f, -10.08163f, -10.28571f, -10.44898f}, kChosen),
    at(248, {-10.612246f, -10.77551f, -10.93878f, -11.10204f, -11.26531f, -11.42857f, -11.591837f, -11.67347f}, kChosen)});

constexpr PresetStep kDeclipper_d001[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),                // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),                  // DcTilDef Tilt default level
    number(368, -0.25f),                // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 30.0f),                 // DcQual Quality
    number(355, 0.89f),                 // DcStepRd Reduction precision
    number(358, 0.14f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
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

constexpr PresetStep kNoiseGate_d001[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.99874103f),            // NoisLevl Noise level
    number(218, 1.3046622f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 0.79930663f),           // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 0.9016062f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 0.89578867f),           // NoisLvl5 Relative noise gate level - Band 5
    number(223, 0.5034492f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 0.2995864f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kZadozerEdovovuz2_d001[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 1.0f),                 // XpMultTt Global multiplier
    number(2178, 7.0f),                 // Mb3Bands Number of bands
    number(2179, 0.3f),                 // Mb3Coup Band coupling
    number(2180, 0.7f),                 // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.7f),                 // Mb3LoHi Band coupling - Last band freedom
    number(2182, 0.5f),                 // Mb3Flat Flat frequency response
    number(2264, 1.1016132f),           // XpMult Multiplier - band 1
    number(2274, 0.0f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 1.45f),                // XpMult Multiplier - band 2
    number(2275, 0.04f),                // XpDetct Dynamics Detection - band 2
    number(2266, 1.43f),                // XpMult Multiplier - band 3
    number(2276, 0.03f),                // XpDetct Dynamics Detection - band 3
    number(2267, 1.42f),                // XpMult Multiplier - band 4
    number(2277, 0.04f),                // XpDetct Dynamics Detection - band 4
    number(2268, 1.4f),                 // XpMult Multiplier - band 5
    number(2278, 0.1f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 1.35f),                // XpMult Multiplier - band 6
    number(2279, 0.1f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 1.3960896f),           // XpMult Multiplier - band 7
    number(2280, 0.1f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 1.0f),                 // XpMult Multiplier - band 8
    number(2281, 0.0f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 1.0f),                 // XpMult Multiplier - band 9
    number(2282, 0.0f),                 // XpDetct Dynamics Detection - band 9
    number(2434, 1e-05f),               // XpFoll Follow speed - band 1
    number(2404, 0.3037038f),           // XpSmR New method Multiply - band 1
    number(2414, 0.1f),                 // XpSmR New method Subtract - band 1
    number(2424, 1.0f),                 // XpSmR New method Max - band 1
    number(2435, 1e-05f),               // XpFoll Follow speed - band 2
    number(2405, 0.4f),                 // XpSmR New method Multiply - band 2
    number(2415, 0.1f),                 // XpSmR New method Subtract - band 2
    number(2425, 1.0f),                 // XpSmR New method Max - band 2
    number(2436, 1e-05f),               // XpFoll Follow speed - band 3
    number(2406, 0.4f),                 // XpSmR New method Multiply - band 3
    number(2416, 0.1f),                 // XpSmR New method Subtract - band 3
    number(2426, 1.14f),                // XpSmR New method Max - band 3
    number(2437, 1e-05f),               // XpFoll Follow speed - band 4
    number(2407, 0.6024351f),           // XpSmR New method Multiply - band 4
    number(2417, 0.15f),                // XpSmR New method Subtract - band 4
    number(2427, 1.5f),                 // XpSmR New method Max - band 4
    number(2438, 1e-05f),               // XpFoll Follow speed - band 5
    number(2408, 0.7035945f),           // XpSmR New method Multiply - band 5
    number(2418, 0.15f),                // XpSmR New method Subtract - band 5
    number(2428, 1.5f),                 // XpSmR New method Max - band 5
    number(2439, 1e-05f),               // XpFoll Follow speed - band 6
    number(2409, 0.4f),                 // XpSmR New method Multiply - band 6
    number(2419, 0.15f),                // XpSmR New method Subtract - band 6
    number(2429, 1.85f),                // XpSmR New method Max - band 6
    number(2440, 1e-05f),               // XpFoll Follow speed - band 7
    number(2410, 0.4472946f),           // XpSmR New method Multiply - band 7
    number(2420, 0.2f),                 // XpSmR New method Subtract - band 7
    number(2430, 1.85f),                // XpSmR New method Max - band 7
    number(2441, 1e-05f),               // XpFoll Follow speed - band 8
    number(2411, 0.4f),                 // XpSmR New method Multiply - band 8
    number(2421, 0.1f),                 // XpSmR New method Subtract - band 8
    number(2431, 1.5f),                 // XpSmR New method Max - band 8
    number(2442, 1e-05f),               // XpFoll Follow speed - band 9
    number(2412, 0.4f),                 // XpSmR New method Multiply - band 9
    number(2422, 0.1f),                 // XpSmR New method Subtract - band 9
    number(2432, 1.5f),                 // XpSmR New method Max - band 9
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 0.85f),                // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.04f),                // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 5.0f),                 // XpRsLMul Punch big spike removal - band 1
    flag(2315, 1),                      // Si2Diff Use Punch detection - band 2
    number(2325, 1.15f),                // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.24f),                // XpRsLMul Punch Subtract - band 2
    text(2345, "0.0079"),               // XpRsLMul Punch rise time - band 2
    number(2355, 2.6f),                 // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 5.0f),                 // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),                      // Si2Diff Use Punch detection - band 3
    number(2326, 1.25f),                // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.15f),                // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0061"),               // XpRsLMul Punch rise time - band 3
    number(2356, 2.7f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 5.0f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 1.0f),                 // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.14f),                // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0044"),               // XpRsLMul Punch rise time - band 4
    number(2357, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 5.0f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.1f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.1f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.004"),                // XpRsLMul Punch rise time - band 5
    number(2358, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 5.0f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.1f),                 // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.28f),                // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0032"),               // XpRsLMul Punch rise time - band 6
    number(2359, 2.3f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 5.0f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 1.1f),                 // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.17f),                // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0028"),               // XpRsLMul Punch rise time - band 7
    number(2360, 2.1f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 5.0f),                 // XpRsLMul Punch big spike removal - band 7
    flag(2321, 1),                      // Si2Diff Use Punch detection - band 8
    number(2331, 1.0f),                 // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.5f),                 // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0166"),               // XpRsLMul Punch rise time - band 8
    number(2361, 2.0f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 5.0f),                 // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),                      // Si2Diff Use Punch detection - band 9
    number(2332, 1.0f),                 // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.5f),                 // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0166"),               // XpRsLMul Punch rise time - band 9
    number(2362, 2.0f),                 // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 5.0f),                 // XpRsLMul Punch big spike removal - band 9
    number(2364, 0.15307264f),          // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.0979101f),           // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.40043902f),          // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.09942458f),          // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.6031135f),           // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.1723362f),           // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.6f),                 // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.3f),                 // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.84754795f),          // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.35040918f),          // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.90328455f),          // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.49861652f),          // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 1.0f),                 // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.40419292f),          // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 1.0f),                 // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.05f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 1.0f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.05f),                // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 55.0f),                // Mb3Frq01 Center frequency band 1
    number(2224, 64.0f),                // Mb3Steep Steepness right band 1
    number(2205, 110.0f),               // Mb3Frq02 Center frequency band 2
    number(2215, 55.0f),                // Mb3Steep Steepness left band 2
    number(2225, 46.0f),                // Mb3Steep Steepness right band 2
    number(2206, 299.9987f),            // Mb3Frq03 Center frequency band 3
    number(2216, 64.0f),                // Mb3Steep Steepness left band 3
    number(2226, 32.0f),                // Mb3Steep Steepness right band 3
    number(2207, 860.0f),               // Mb3Frq04 Center frequency band 4
    number(2217, 40.0f),                // Mb3Steep Steepness left band 4
    number(2227, 40.0f),                // Mb3Steep Steepness right band 4
    number(2208, 2400.4727f),           // Mb3Frq05 Center frequency band 5
    number(2218, 30.0f),                // Mb3Steep Steepness left band 5
    number(2228, 40.0f),                // Mb3Steep Steepness right band 5
    number(2209, 5999.9375f),           // Mb3Frq06 Center frequency band 6
    number(2219, 30.0f),                // Mb3Steep Steepness left band 6
    number(2229, 60.0f),                // Mb3Steep Steepness right band 6
    number(2210, 15000.0f),             // Mb3Frq07 Center frequency band 7
    number(2220, 45.0f),                // Mb3Steep Steepness left band 7
    number(2230, 32.0f),                // Mb3Steep Steepness right band 7
    number(2211, 20000.0f),             // Mb3Frq08 Center frequency band 8
    number(2221, 32.0f),                // Mb3Steep Steepness left band 8
    number(2231, 32.0f),                // Mb3Steep Steepness right band 8
    number(2212, 22000.0f),             // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),                // Mb3Steep Steepness left band 9
    number(2234, 0.5f),                 // NDChSe Channel separation band 1
    text(2244, "RMS"),                  // NDDete Detection type band 1
    number(2254, 4.0f),                 // NDLook Look-ahead time band 1
    number(2235, 0.5f),                 // NDChSe Channel separation band 2
    text(2245, "RMS"),                  // NDDete Detection type band 2
    number(2255, 3.3f),                 // NDLook Look-ahead time band 2
    number(2236, 0.5f),                 // NDChSe Channel separation band 3
    text(2246, "RMS"),                  // NDDete Detection type band 3
    number(2256, 3.0f),                 // NDLook Look-ahead time band 3
    number(2237, 0.5f),                 // NDChSe Channel separation band 4
    text(2247, "RMS"),                  // NDDete Detection type band 4
    number(2257, 3.0f),                 // NDLook Look-ahead time band 4
    number(2238, 0.5f),                 // NDChSe Channel separation band 5
    text(2248, "RMS"),                  // NDDete Detection type band 5
    number(2258, 3.0f),                 // NDLook Look-ahead time band 5
    number(2239, 0.5f),                 // NDChSe Channel separation band 6
    text(2249, "RMS"),                  // NDDete Detection type band 6
    number(2259, 3.0f),                 // NDLook Look-ahead time band 6
    number(2240, 0.5f),                 // NDChSe Channel separation band 7
    text(2250, "RMS"),                  // NDDete Detection type band 7
    number(2260, 3.0f),                 // NDLook Look-ahead time band 7
    number(2241, 0.5f),                 // NDChSe Channel separation band 8
    text(2251, "RMS"),                  // NDDete Detection type band 8
    number(2261, 1.0f),                 // NDLook Look-ahead time band 8
    number(2242, 0.5f),                 // NDChSe Channel separation band 9
    text(2252, "RMS"),                  // NDDete Detection type band 9
    number(2262, 1.0f),                 // NDLook Look-ahead time band 9
};

constexpr PresetStep kPreCompressor_d001[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 46262.832f),             // AgTarget Maximum volume - Band 1
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 109.64612f),            // AgGate Gating level
    number(432, 3.46f),                 // AgJmpTr Level jump protection threshold
    number(433, 1.34f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.0f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),                       // AgBS412 Prepare for BS412
    number(350, 0.3f),                  // AgStart Startup input level
    number(338, 2.8f),                  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),                  // AgBands Number of AGC bands
    number(29, 1.719e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000349927f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 2.096e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.00026822f),            // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    number(277, 0.5f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 3.0f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kAgPeq_d001),           // AgPEQ PEQ
};

constexpr PresetStep kPreCompressorBass_d001[] = {
    flag(340, 1),                       // AbEnab Enabled
    number(341, 1.25f),                 // AbRelMax Maximum relative volume
    number(342, 3.7585e-05f),           // AbUp Attack speed
    number(343, 0.000216873f),          // AbDn Decay speed
    number(344, 3.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPostAgcCompressor_d001[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1263, 1.4980454f),           // PACRat Ratio
    number(1265, 15.000285f),           // PACDwn Attack (time to drop 86%% in ms)
    number(1264, 125.001976f),          // PACUps Release (time to rise 10 dB in ms)
    number(1533, 0.0f),                 // PACBrak Soft release start
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(2457, 1.0f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(1262, 0.50243765f),          // PACThre Relative threshold level
    number(1267, 6.0f),                 // PACKnee Knee
    number(1266, 74.94886f),            // PACGat Gate level
    number(1269, 0.0f),                 // PACChSe Channel separation
    text(1532, "Peak"),                 // PACDete Detection type
    number(1531, 1.0f),                 // PACFB Feedback
    number(1877, 4.0f),                 // PACLook Look-ahead time
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    flag(1808, 1),                      // PACFAOn Fast Attack enabled
    number(1809, 1.3025068f),           // PACFARat Fast Attack Ratio
    number(1854, 3.1418893f),           // PACFMin Loud burst minimum drop band 10
    number(1850, 1.6958599f),           // PACFAttF Fast Attack
    number(1851, 1.3039262f),           // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.5f),                 // PACDyRi Dynamic release to 0 dB
    number(1268, 333523.03f),           // PACLim Limit level
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPACPeq_d001),          // PACPEQ PEQ
};

constexpr PresetStep kStereo_d001[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 40.0f),                  // StAzLim AZIMUTH limit
    number(18, 1.0f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.2f),                  // StBoStr Stereo Boost strength
    number(229, 1.65f),                 // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 0.2f),                   // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kEqualizer_d001[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqPeq_d001),           // EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3_d001[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 1.0348842f),           // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 4.4658914f),            // Mb3Drive Drive
    number(831, 0.6f),                  // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 1.0f),                 // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    number(829, 5.0f),                  // Mb3Bands Number of bands
    number(1879, 0.1f),                 // Mb3Coup Band coupling
    number(1880, 0.8f),                 // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.65f),                // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.35058862f),          // Mb3Flat Flat frequency response
    number(2480, 0.45f),                // Mb3Flat Flat frequency response new
    flag(1893, 1),                      // Mb3HiMed Hide median
    number(833, 60.0f),                 // Mb3Frq01 Center frequency band 1
    number(903, 5.0015793f),            // Si2Rat Ratio band 1
    number(913, 60.997177f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 500.0409f),             // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 16.00341f),             // Si2Brak Soft release start band 1
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.0f),                 // Si2UpTr Inertia band 1
    number(834, 150.0f),                // Mb3Frq02 Center frequency band 2
    number(904, 4.9957337f),            // Si2Rat Ratio band 2
    number(914, 61.00329f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 780.01935f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 16.002956f),            // Si2Brak Soft release start band 2
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.0f),                 // Si2UpTr Inertia band 2
    number(835, 500.0f),                // Mb3Frq03 Center frequency band 3
    number(905, 5.0011888f),            // Si2Rat Ratio band 3
    number(915, 61.004436f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 1251.029f),             // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 16.002605f),            // Si2Brak Soft release start band 3
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.0f),                 // Si2UpTr Inertia band 3
    number(836, 2000.0f),               // Mb3Frq04 Center frequency band 4
    number(906, 5.000993f),             // Si2Rat Ratio band 4
    number(916, 60.996235f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 1249.0293f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 16.002956f),            // Si2Brak Soft release start band 4
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 0.0f),                 // Si2UpTr Inertia band 4
    number(837, 10000.0f),              // Mb3Frq05 Center frequency band 5
    number(907, 5.001383f),             // Si2Rat Ratio band 5
    number(917, 61.004436f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 1250.0814f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 16.003952f),            // Si2Brak Soft release start band 5
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.0f),                 // Si2UpTr Inertia band 5
    number(838, 12000.0f),              // Mb3Frq06 Center frequency band 6
    number(908, 3.0f),                  // Si2Rat Ratio band 6
    number(918, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 25.0f),                 // Si2Brak Soft release start band 6
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.0f),                 // Si2UpTr Inertia band 6
    number(839, 15000.0f),              // Mb3Frq07 Center frequency band 7
    number(909, 3.0f),                  // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(2466, 1.0f),                 // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
    number(840, 20000.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 3.0f),                  // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(2467, 1.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(841, 22000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 3.0f),                  // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(2468, 1.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(893, 2395.587f),             // Mb3Thre Threshold level band 1
    number(943, 10.0f),                 // Si2Knee Knee band 1
    number(953, 0.1f),                  // Mb3Gat Gate level band 1
    number(963, 28883.775f),            // Mb3Lim Limit level band 1
    number(863, 1.4f),                  // Mb3AmpO Output Level band 1
    number(894, 3275.9226f),            // Mb3Thre Threshold level band 2
    number(944, 6.0f),                  // Si2Knee Knee band 2
    number(954, 0.1f),                  // Mb3Gat Gate level band 2
    number(964, 35067.508f),            // Mb3Lim Limit level band 2
    number(864, 1.0f),                  // Mb3AmpO Output Level band 2
    number(895, 5133.9023f),            // Mb3Thre Threshold level band 3
    number(945, 4.0f),                  // Si2Knee Knee band 3
    number(955, 0.1f),                  // Mb3Gat Gate level band 3
    number(965, 51723.273f),            // Mb3Lim Limit level band 3
    number(865, 1.0f),                  // Mb3AmpO Output Level band 3
    number(896, 3307.5427f),            // Mb3Thre Threshold level band 4
    number(946, 5.0f),                  // Si2Knee Knee band 4
    number(956, 0.1f),                  // Mb3Gat Gate level band 4
    number(966, 51723.273f),            // Mb3Lim Limit level band 4
    number(866, 1.1f),                  // Mb3AmpO Output Level band 4
    number(897, 3093.4875f),            // Mb3Thre Threshold level band 5
    number(947, 10.0f),                 // Si2Knee Knee band 5
    number(957, 0.1f),                  // Mb3Gat Gate level band 5
    number(967, 26006.234f),            // Mb3Lim Limit level band 5
    number(867, 1.1f),                  // Mb3AmpO Output Level band 5
    number(898, 8192.0f),               // Mb3Thre Threshold level band 6
    number(948, 10.0f),                 // Si2Knee Knee band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 2097152.0f),            // Mb3Lim Limit level band 6
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
    number(899, 8192.0f),               // Mb3Thre Threshold level band 7
    number(949, 10.0f),                 // Si2Knee Knee band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 8192.0f),               // Mb3Thre Threshold level band 8
    number(950, 10.0f),                 // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 8192.0f),               // Mb3Thre Threshold level band 9
    number(951, 10.0f),                 // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
    flag(1810, 1),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 1.4996543f),           // Mb3FARat Fast Attack Ratio band 1
    number(1830, 5.9988503f),           // Mb3FAttF Fast Attack band 1
    number(1840, 1.5019687f),           // Mb3FRelF Fast Release speedup band 1
    number(1856, 1.0005379f),           // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 1),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 1.5047036f),           // Mb3FARat Fast Attack Ratio band 2
    number(1831, 8.496251f),            // Mb3FAttF Fast Attack band 2
    number(1841, 5.5038567f),           // Mb3FRelF Fast Release speedup band 2
    number(1857, 1.0112075f),           // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 1),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 1.4988897f),           // Mb3FARat Fast Attack Ratio band 3
    number(1832, 8.001576f),            // Mb3FAttF Fast Attack band 3
    number(1842, 1.5016277f),           // Mb3FRelF Fast Release speedup band 3
    number(1858, 1.0353869f),           // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 1),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 1.5047036f),           // Mb3FARat Fast Attack Ratio band 4
    number(1833, 6.003669f),            // Mb3FAttF Fast Attack band 4
    number(1843, 15.002312f),           // Mb3FRelF Fast Release speedup band 4
    number(1859, 1.0650795f),           // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 1),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 1.4996543f),           // Mb3FARat Fast Attack Ratio band 5
    number(1834, 4.2465396f),           // Mb3FAttF Fast Attack band 5
    number(1844, 6.004566f),            // Mb3FRelF Fast Release speedup band 5
    number(1860, 1.3331134f),           // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 2.0f),                 // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5f),                 // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
    number(993, 45.0f),                 // Mb3Steep Steepness right band 1
    number(984, 45.0f),                 // Mb3Steep Steepness left band 2
    number(994, 45.0f),                 // Mb3Steep Steepness right band 2
    number(985, 45.0f),                 // Mb3Steep Steepness left band 3
    number(995, 45.0f),                 // Mb3Steep Steepness right band 3
    number(986, 45.0f),                 // Mb3Steep Steepness left band 4
    number(996, 64.0f),                 // Mb3Steep Steepness right band 4
    number(987, 40.0f),                 // Mb3Steep Steepness left band 5
    number(997, 32.0f),                 // Mb3Steep Steepness right band 5
    number(988, 32.0f),                 // Mb3Steep Steepness left band 6
    number(998, 32.0f),                 // Mb3Steep Steepness right band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 32.0f),                 // Mb3Steep Steepness right band 7
    number(990, 32.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 32.0f),                // Mb3Steep Steepness right band 8
    number(991, 32.0f),                 // Mb3Steep Steepness left band 9
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "RMS"),                   // Mb3Dete Detection type band 1
    number(883, 0.8f),                  // Mb3FB Feedback band 1
    number(1867, 2.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 0.9f),                  // Mb3FB Feedback band 2
    number(1868, 3.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.25f),                 // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 3.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.2f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 3.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.35f),                 // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 0.85f),                 // Mb3FB Feedback band 5
    number(1871, 4.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.03f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
};

constexpr PresetStep kPhaseRotator_d001[] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 500.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
    number(260, 6.0f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 20.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kSinglebandCompressor2_d001[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(553, 21.497345f),            // Si2Rat Ratio
    number(555, 8.0f),                  // Si2Dwn Attack (time to drop 86%% in ms)
    number(554, 150.0085f),             // Si2Ups Release (time to rise 10 dB in ms)
    number(824, 6.8021584f),            // Si2Brak Soft release start
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(551, 0.8020821f),            // Si2Amp Singleband Drive
    number(823, 1.3f),                  // Si2AmpO Output Level
    number(552, 9898.531f),             // Si2Thre Threshold level
    number(557, 6.0f),                  // Si2Knee Knee
    number(556, 512.0f),                // Si2Gat Gate level
    number(559, 0.35f),                 // Si2ChSe Channel separation
    text(822, "Peak"),                  // Si2Dete Detection type
    number(821, 0.75f),                 // Si2FB Feedback
    number(1878, 4.0f),                 // Si2Look Look-ahead time
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    flag(1806, 1),                      // Si2FAOn Fast Attack enabled
    number(1807, 1.397421f),            // Si2FARat Fast Attack Ratio
    number(1855, 1.1879594f),           // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.7023369f),           // Si2FAttF Fast Attack
    number(1853, 1.2954892f),           // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 0.4f),                  // Si2DyRi Dynamic release to 0 dB
    number(558, 83225.516f),            // Si2Lim Limit level
    flag(560, 1),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kSi2Peq_d001),           // Si2PEQ PEQ
};

constexpr PresetStep kCommonC_d001[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.25f),                   // LdVal Extra loudness
    flag(349, 0),                       // OvEnab Oversample limiters
    number(441, 0.4f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 250.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loudness
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 200.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 30.0f),                 // LdBsShap Bass protection - Deep bass boost
    number(419, 97572.0f),              // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    number(397, 12.0f),                 // LdQual Extra loudness - Clipping strictness
    flag(389, 1),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    number(409, 10.0f),                 // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 80.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 250.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.85f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.55f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed
    number(394, 1.6f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new)
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)
    number(398, 5.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.5f),                  // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(400, 0.0f),                  // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 10.0f),                 // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    number(465, 2.7f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.4f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.25f),                 // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
};

}  // namespace

const PresetSegment body_d001[] = {
    kCommonLevelsMainPreA10MainPosA1, kDeclipper_d001, kNoiseGate_d001,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214, kZadozerEdovovuz2_d001, kPreCompressor_d001,
    kPreCompressorBass_d001, kPostAgcCompressor_d001, kStereo_d001,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizer_d001, kMultibandCompressor3_d001,
    kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff, kMultibandCompressorMbEnClipOn,
    kMultibandCompressorMbLinkAtOff, kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25, kMultibandCompressorMbUp_B095eMinus5,
    kOutputFilterBpEnableOnBpHigFrq30BpPlModeYes, kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2,
    kBassBoostBbEnableOffBbStren1, kPhaseRotator_d001, kSinglebandCompressor2_d001,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75, kCommonC_d001,
};

}  // namespace vantrel::body_tables
