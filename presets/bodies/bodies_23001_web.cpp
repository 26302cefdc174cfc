// The preset body of preset 0x23001 for its generic "(soft)" row and its web
// row (the FM rows run bodies of their own): every setting, curve points
// included, in body order, one segment per section visit. Curve points run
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

constexpr auto kPhEqPeq_23001_web = curve_points<256>({
    run(0, 7, 16.32653f, kGiven),
    at(8, {16.22449f, 16.22449f}, kChosen),
    run(10, 12, 15.938775f, kChosen),
    at(13, {15.755102f, 15.755102f, 15.571428f}, kChosen),
    at(16, {15.571428f, 15.367347f, 15.367347f, 15.183674f, 15.183674f, 15.0f}, kChosen),
    run(22, 29, 14.897958f, kGiven),
    at(30, {14.836735f, 14.693878f}, kChosen),
    at(32, {14.693878f, 14.510204f, 14.346939f, 14.163265f, 14.0f, 13.816326f, 13.653061f, 13.469388f}, kChosen),
    at(40, {13.285714f, 13.122449f, 12.938775f, 12.77551f, 12.591837f, 12.428572f, 12.2449f, 12.2449f}, kChosen),
    at(48, {11.632654f, 11.22449f, 10.816326f, 10.408163f, 10.000001f, 9.448979f, 8.918367f, 8.367347f}, kChosen),
    at(56, {7.8163266f, 7.285714f, 6.734694f, 6.1836734f, 5.6530614f, 5.102041f, 4.5510206f, 4.020408f}, kChosen),
    at(64, {3.4693873f, 2.6530612f, 1.8367347f, 1.0204082f, 0.2040803f}, kChosen),
    run(69, 255, 0.0f, kGiven)});

constexpr auto kAgPeq_23001_web = curve_points<256>({
    run(0, 4, -1.7142863f, kGiven),
    run(5, 7, -1.6122448f, kChosen),
    at(8, {-1.5102041f, -1.5102041f}, kChosen),
    run(10, 12, -1.3673469f, kChosen),
    at(13, {-1.2653061f, -1.2653061f, -1.1632653f}, kChosen),
    at(16, {-1.1632653f, -1.0612245f, -1.0612245f, -0.9795914f, -0.9795914f, -0.877551f, -0.81632656f, -0.81632656f}, kChosen),
    at(24, {-0.71428573f, -0.71428573f, -0.63265306f, -0.5714286f, -0.5714286f, -0.46938777f, -0.42857143f, -0.32653f}, kChosen),
    at(32, {-0.32653f, -0.2244898f, -0.12244898f, -0.020408163f, 0.020408163f, 0.20408164f, 0.40816328f, 0.59183675f}, kChosen),
    at(40, {0.79591835f, 0.9795917f, 1.1836735f, 1.3673469f, 1.5714285f, 1.755102f, 1.9591837f, 2.142857f}, kChosen),
    at(48, {2.3469388f, 2.5306122f, 2.7142856f, 2.9183674f, 3.1020408f, 3.3061225f, 3.489796f, 3.6938775f}, kChosen),
    at(56, {3.877551f, 4.0816326f, 4.265306f, 4.4693875f}, kChosen),
    run(60, 72, 4.6530614f, kGiven),
    at(73, {4.408163f, 4.142857f, 3.8979592f, 3.632653f, 3.3877552f, 3.122449f, 2.877551f}, kChosen),
    at(80, {2.6122448f, 2.367347f, 2.122449f, 1.8571428f, 1.6122448f, 1.3469387f, 1.1020408f, 0.8367347f}, kChosen),
    at(88, {0.59183675f, 0.3265306f, 0.08163265f, -0.08163265f, -0.53061223f, -0.9591837f, -1.4081633f, -1.8367347f}, kChosen),
    at(96, {-2.2857141f, -2.3877552f, -2.4693878f, -2.5714285f, -2.6530612f, -2.7551022f, -2.8367348f, -2.9387755f}, kChosen),
    at(104, {-3.0408163f, -3.122449f, -3.2244897f, -3.3061225f, -3.4081633f, -3.489796f}, kChosen),
    run(110, 122, -3.591837f, kGiven),
    at(123, {-3.5510204f, -3.510204f, -3.4693878f, -3.4285715f, -3.3877552f}, kChosen),
    at(128, {-3.346939f, -3.2448978f, -3.142857f, -3.0612245f, -2.9591837f, -2.857143f, -2.7551022f, -2.6530612f}, kChosen),
    at(136, {-2.5714285f, -2.4693878f, -2.367347f, -2.2653062f, -2.1632652f, -2.0816326f, -1.9795918f, -1.8775511f}, kChosen),
    at(144, {-1.7755102f, -1.6734694f, -1.5918367f, -1.4897959f, -1.3877552f, -1.2857143f, -1.1836735f, -1.1020408f}, kChosen),
    at(152, {-1.0f}, kChosen),
    run(153, 159, -0.8979592f, kGiven),
    at(160, {-0.9795914f, -1.0612245f, -1.1632653f, -1.244898f, -1.3265306f, -1.4285715f, -1.5102041f, -1.5918367f}, kChosen),
    at(168, {-1.6938776f, -1.7755102f, -1.8571428f, -1.9591837f, -2.0408163f, -2.142857f, -2.2244897f, -2.3061225f}, kChosen),
    at(176, {-2.4081633f, -2.489796f, -2.5714285f, -2.6734693f, -2.7551022f, -2.8367348f, -2.9387755f}, kChosen),
    run(183, 188, -3.0204077f, kGiven),
    at(189, {-2.9183674f, -2.8163266f, -2.7142856f}, kChosen),
    at(192, {-2.6122456f, -2.489796f, -2.367347f, -2.2448978f, -2.122449f, -2.0f, -1.8775511f, -1.755102f}, kChosen),
    at(200, {-1.6326531f, -1.5102041f, -1.3877552f, -1.2653061f, -1.1428572f, -1.0204082f, -0.8979592f, -0.7755102f}, kChosen),
    at(208, {-0.6530612f, -0.53061223f, -0.40816328f, -0.2857143f, -0.1632653f, -0.040816326f, 0.040816326f, 0.26530612f}, kChosen),
    at(216, {0.48979592f, 0.71428573f, 0.93877554f, 1.1632653f, 1.3877552f, 1.6122448f, 1.8367347f, 2.0612245f}, kChosen),
    at(224, {2.2857141f, 2.2857141f, 0.9795917f, 0.9795917f, 1.3061224f, 1.6326531f, 1.9591837f, 2.2857141f}, kChosen),
    at(232, {2.1020408f, 1.8979592f, 1.7142857f, 1.5306122f, 1.3265306f, 1.1428572f, 0.9591837f, 0.75510204f}, kChosen),
    at(240, {0.5714286f, 0.3877551f, 0.18367347f, 0.0f, -0.10204082f, -0.2244898f, -0.32653f, -0.42857143f}, kChosen),
    at(248, {-0.5510204f, -0.6530612f, -0.75510204f, -0.877551f, -0.9795914f, -1.0816326f, -1.2040817f, -1.3061228f}, kChosen)});

constexpr auto kEqPeq_23001_web = curve_points<256>({
    at(0, {-3.1224484f, -3.1224484f}, kGiven),
    run(2, 4, -2.7551022f, kChosen),
    run(5, 7, -2.2040815f, kChosen),
    at(8, {-1.8367347f, -1.8367347f}, kChosen),
    run(10, 12, -1.3469387f, kChosen),
    at(13, {-0.97959185f, -0.97959185f, -0.6122453f}, kChosen),
    at(16, {-0.6122453f, -0.0612241f, -0.0612241f, 0.06122449f, 0.06122449f, 0.85714287f, 1.2857143f, 1.2857143f}, kChosen),
    at(24, {2.0816326f, 2.0816326f, 2.877551f, 3.2448978f, 3.2448978f, 4.0408163f, 4.4693875f, 5.265306f}, kChosen),
    at(32, {5.265306f, 5.387755f, 5.5102043f, 5.6938777f, 5.8163266f, 5.9387755f, 6.0612245f, 6.1836734f}, kChosen),
    at(40, {6.3061223f, 6.4897957f, 6.612245f, 6.7346935f, 6.7959185f, 6.8571424f}, kChosen),
    run(46, 49, 6.7959185f, kChosen),
    run(50, 56, 6.8571424f, kChosen),
    at(57, {6.7346935f, 6.612245f, 6.4897957f, 6.367347f, 6.244898f, 6.122449f, 6.0f}, kChosen),
    at(64, {5.87755f, 5.755102f, 5.571429f, 5.4489794f, 5.3265305f, 5.2040815f, 5.020408f, 4.897959f}, kChosen),
    at(72, {4.7755103f, 4.6530614f, 4.4693875f, 4.3469386f, 4.2244897f, 4.102041f, 3.9183674f, 3.7959185f}, kChosen),
    at(80, {3.6734695f, 3.367347f, 3.122449f, 2.8163266f, 2.5714285f, 2.2653062f, 1.9591837f, 1.7142857f}, kChosen),
    at(88, {1.4081633f, 1.1020408f, 0.85714287f, 0.5510204f, 0.30612245f, 0.0f, -0.12244898f, -0.24489796f}, kChosen),
    at(96, {-0.3673468f, -0.42857143f, -0.48979592f, -0.48979592f, -0.5510204f, -0.6122453f, -0.67346936f, -0.67346936f}, kChosen),
    at(104, {-0.7346939f}, kChosen),
    run(105, 114, -0.7959187f, kGiven),
    at(115, {-0.67346936f, -0.48979592f, -0.3673468f, -0.18367347f}, kChosen),
    run(119, 158, -0.0612241f, kChosen),
    at(159, {0.0f}, kChosen),
    at(160, {0.0f, 0.06122449f, 0.06122449f, 0.12244898f, 0.12244898f, 0.18367347f, 0.18367347f, 0.24489796f}, kChosen),
    at(168, {0.24489796f, 0.30612245f, 0.30612245f, 0.36734694f, 0.36734694f, 0.42857143f, 0.42857143f}, kChosen),
    run(175, 179, 0.489796f, kChosen),
    run(180, 187, 0.5510204f, kChosen),
    run(188, 192, 0.6122451f, kChosen),
    at(193, {0.67346936f, 0.7346939f, 0.79591835f, 0.79591835f, 0.85714287f, 0.9183673f, 0.97959185f}, kChosen),
    at(200, {1.0408163f, 1.1020408f, 1.1632653f, 1.1632653f, 1.2244898f, 1.2857143f, 1.3469387f, 1.4081633f}, kChosen),
    at(208, {1.4693878f, 1.5306122f, 1.5918367f, 1.5918367f, 1.6530613f, 1.7142857f, 1.7755102f, 1.8367347f}, kChosen),
    at(216, {1.8979592f, 1.9591837f, 1.9591837f, 2.0204082f, 2.0816326f}, kChosen),
    run(221, 230, 2.1428573f, kGiven),
    at(231, {2.0204082f}, kChosen),
    at(232, {1.8979592f, 1.7755102f, 1.6530613f, 1.5306122f, 1.4081633f, 1.2857143f, 1.1632653f, 0.97959185f}, kChosen),
    at(240, {0.85714287f, 0.7346939f, 0.6122451f, 0.489796f, 0.36734694f, 0.24489796f, 0.12244898f, 0.0f}, kChosen),
    at(248, {-0.0612241f, -0.18367347f, -0.24489796f, -0.30612245f, -0.3673468f, -0.48979592f, -0.5510204f, -0.6122453f}, kChosen)});

constexpr PresetStep kDeclipper_23001_web[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 1),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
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
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles original - threshold
    number(387, 1.25f),                 // DcIncTxt Do not reconstruct if reconstructed signal resembles original - texture threshold
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 4090.0f),               // DcNotBel Not clipped if below (absolute)
    number(364, 0.2f),                  // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.2f),                  // DcShoMar Clipped if below short term margin
    number(373, 0.1f),                  // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.4f),                  // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symmetrical
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike (ms)
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kNoiseGate_23001_web[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.3507757f),             // NoisLevl Noise level
    number(218, 0.6573187f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 0.62671244f),           // NoisLvl2 Relative noise gate level - Band 2
    number(220, 0.5923698f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 0.6367931f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 0.8587873f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 0.99715614f),           // NoisLvl6 Relative noise gate level - Band 6
    number(224, 1.2533377f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kZadozerEdovovuz2_23001_web[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.27912688f),          // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.15f),                // Mb3Coup Band coupling
    number(2180, 0.5f),                 // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.7f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.5f),                 // Mb3Flat Flat frequency response
    number(2264, 0.88f),                // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.88f),                // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.88f),                // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.88f),                // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.88f),                // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.86f),                // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.84f),                // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.82f),                // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.8f),                 // XpMult Multiplier - band 9
};

constexpr PresetStep kPhaseRotator_23001_web[] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 601.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 20.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseEqualizer_23001_web[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 1.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kPhEqPeq_23001_web),    // PhEqPeq PEQ
};

constexpr PresetStep kPreCompressor_23001_web[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 30866.336f),             // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 8163.478f),             // AgGate Gating level
    number(432, 1.0f),                  // AgJmpTr Level jump protection threshold
    number(433, 0.63f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.13f),                 // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.33f),                 // AgStart Startup input level
    number(338, 1.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 2.0f),                  // AgBands Number of AGC bands
    number(29, 6.68e-06f),              // AgUp_B01 Attack speed - Band 1
    number(31, 0.000371519f),           // AgDn_B01 Decay speed - Band 1
    number(256, 1.5f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 3.522e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.000265689f),           // AgDn_B03 Decay speed - Band 3
    number(378, 1.4f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.25f),                 // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.71f),                 // AgRelHi Relative expected volume of highs
    number(270, 3.4f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.53f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kAgPeq_23001_web),      // AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 1.0f),                 // AgSepOff New style bass AGC - extra bass offset
    number(2731, 1.8f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 62.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 8.0f),                 // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 2.53f),                // AHSepOff New style highs AGC - extra highs offset
    number(2750, 1.6f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 4000.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kStereo_23001_web[] = {
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 50.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.35f),                  // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.0f),                  // StBoStr Stereo Boost strength
    number(229, 1.25f),                 // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 1),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.01f),                  // StImPhas Image phase amplifier
    number(22, 1.01f),                  // StImWidt Image width amplifier
    number(21, 0.8f),                   // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereoDelay_23001_web[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 0.75f),                // StDlLvl Boost
    number(2802, 7.0f),                 // StDlChan Delay
    number(2804, 0.5f),                 // StDlMax Limit below
    number(2805, 0.9f),                 // StDlMaxZ Do nothing if wider than
    number(2806, 0.01f),                // StDlMinZ Do nothing if smaller than
    number(2813, 120.0f),               // StDlHipS Highpass start frequency
    number(2814, 300.0f),               // StDlHipE Highpass stop frequency
    number(2815, 10000.0f),             // StDlLopS Lowpass start frequency
    number(2816, 15000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.37f),                // StDlLopL Lowpass end level
    number(2826, 0.8f),                 // StDlPVES Peak detection volume effect strength
    number(2828, 0.000155998f),         // StDlMETH Peak detection method 1 release speed
    number(2831, 1.2f),                 // StDlPDCM Peak detection contrast L+R
    number(2832, 2.85f),                // StDlPDCS Peak detection contrast L-R
    number(2822, 0.00046608f),          // StDlPDAS Peak detection attack speed
    number(2823, 9.0624e-05f),          // StDlPDRS Peak detection release speed
    number(2824, 0.532f),               // StDlPDR2 Peak detection relative release speed for volume
    number(2821, 0.006849553f),         // StDlPDFS Peak detection drop speed
    number(2825, 4.0f),                 // StDlPDSM Peak detection response speedup multiplier
    number(2808, 0.019735739f),         // StDlPFAS Peak follow attack speed
    number(2809, 6.0017e-05f),          // StDlPFRS Peak follow release speed
    number(2812, 11.0f),                // StDl2nd Secundary measurement speedup
    number(2810, 0.009062376f),         // StDlAtAS Attenuation attack speed
    number(2811, 0.00013566f),          // StDlAtRS Attenuation release speed
    number(2807, 0.000100436f),         // StDlSOIT Switch off if too much stereo speed
    number(2820, 3.2f),                 // StDlLook Lookahead time
};

constexpr PresetStep kEqualizer_23001_web[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqPeq_23001_web),      // EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3_23001_web[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "New"),                  // Mb34 Compressor Type
    number(1890, 1.0f),                 // Mb3Dens Density
    number(1891, 0.6621298f),           // Mb3Aggr Aggressiveness
    number(830, 8.4139595f),            // Mb3Drive Drive
    number(831, 0.17f),                 // Mb3Amp Output level
    number(1804, 1.3544855f),           // Mb3AttM Attack multiplier
    number(1805, 1.9882846f),           // Mb3RelM Release multiplier
};

constexpr PresetStep kOutputFilter_23001_web[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 28.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "2"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 17000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kBassBoost_23001_web[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.5f),                 // BbDrive Drive
    number(529, 0.35f),                 // BbStren Strength
    number(247, 85.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 220.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 220.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 280.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.5f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSinglebandCompressor2_23001_web[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "New"),                  // Sb12 Compressor Type
    number(1887, 1.4189376f),           // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(551, 1.1918249f),            // Si2Amp Singleband Drive
    number(823, 1.25f),                 // Si2AmpO Output Level
    number(552, 12321.489f),            // Si2Thre Threshold level
    number(557, 3.0f),                  // Si2Knee Knee
    number(555, 27.986752f),            // Si2Dwn Attack (time to drop 86%% in ms)
    number(3022, 20.068783f),           // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.9558929f),           // S3NSlowA Attack Shape
    number(3021, 0.15f),                // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(558, 36592.27f),             // Si2Lim Limit level
    number(3698, 2.0247555f),           // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 0),                      // S3LBC Limit before compress
    number(554, 909.5819f),             // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 29.573444f),           // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 3.0399454f),           // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(824, 41.002094f),            // Si2Brak Soft release start
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.32f),                // Si2UpTr Inertia
    number(2717, 0.7f),                 // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(556, 512.0f),                // Si2Gat Gate level
    text(822, "Peak"),                  // Si2Dete Detection type
    number(3028, 2.2f),                 // S3Peak Peak mode
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 1.0f),                  // Si2FB Feedback
    number(553, 1.3510022f),            // Si2Rat Ratio
    number(559, 0.25f),                 // Si2ChSe Channel separation
    number(3039, 240.61777f),           // S3LPFS Lowpass Filter frequency
    number(3040, 2.54f),                // S3Ahead Lookahead (ms)
    number(1878, 0.0f),                 // Si2Look Look-ahead time
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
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
    flag(564, 0),                       // Si2PeqOn Peq On
    curve(565, kFlat256),               // Si2PEQ PEQ
};

constexpr PresetStep kLossyCompressionOutputOptimization_23001_web[] = {
    flag(278, 1),                       // LoEnab Enabled
    number(279, 20.0f),                 // LoTime Spike Protation pre-emphasis time
    flag(3941, 0),                      // LoEnabFM Enabled FM
    number(3942, 0.0f),                 // LoTimeFM Spike Protation pre-emphasis time FM
};

constexpr PresetStep kFinalLimiter_23001_web[] = {
    flag(105, 0),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 0.6f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.75f),                 // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kCommonC_23001_web[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.5f),                    // LdVal Extra loudness
    number(3936, 1.0f),                 // LdValNor Relative loudness for non-FM
    flag(349, 0),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "64"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.98f),                // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.96f),                // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 0.7f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.1f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 130.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loudness
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 118672.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 3.0f),                 // LdGapNw Extra loudness - New highs gap protection
    number(3818, 1.0f),                 // LdGapBP Extra loudness - New highs gap protection - Bass priority
    number(3824, 4.0f),                 // LdGapBP Extra loudness - New highs gap protection - Highs vs. Bass Threshold
    flag(436, 0),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 0),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    flag(3815, 0),                      // LdGapSE Extra loudness - Smoothe highs early
    number(397, 6.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.0f),                  // LdRefl Extra loudness - Reflection strength
    number(3820, 2.0f),                 // LdMQual Extra loudness - Medium filtering steps
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.21f),                // LdBsSlop Extra loudness - New Bass Protection - Sloppy follow-up
    flag(3002, 0),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.045f),                // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 0.94f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity
    number(547, 21.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
    number(409, 6.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 85.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 167.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.72f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.62f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(3828, 1.11f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new)
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.3f),                  // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 1.35f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.103f),                // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 2.6f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 1.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.25f),                 // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.2f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.01f),                 // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 1),                      // LdDisHi Extra loudness - Allow more distortion - only for loud highs
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkling Highs
    number(3833, 1.0f),                 // LdDisSpM Extra loudness - Allow more distortion - Sparkling Highs Multiplier
    number(3831, 0.15f),                // LdDisSmS Extra loudness - Allow more distortion - Sparkling Highs Soft Focus
    number(3829, 0.25f),                // LdDisPur Extra loudness - Allow more distortion - Sparkling Highs tone punch vs purity
    number(3830, 54.0f),                // LdDisBig Extra loudness - Allow more distortion - Sparkling Highs Highs Brilliance
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kFlat64),               // ClPEQ PER
};

}  // namespace

const PresetSegment body_23001_web[] = {
    kPnrPnEnableOff, kDeclipper_23001_web, kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGate_23001_web, kFmHissFmHiEnabOffFmHiHiMe7_5,
    kCommonMainPreA12_588, kZadozerEdovovuz2_23001_web, kZadozerEdovovuz2XpDetct0_2V2,
    kZadozerEdovovuz2XpSmR0_15, kZadozerEdovovuz2Si2DiffOnV6, kZadozerEdovovuz2XpRsLMul1V2,
    kZadozerEdovovuz2XpRsLMul00062V3, kZadozerEdovovuz2XpRsLMul00062V2,
    kZadozerEdovovuz2Mb3Frq0126V2, kZadozerEdovovuz2Mb3Frq0126, kZadozerEdovovuz2XpRsLMul00062,
    kZadozerNDRmsBS10, kPhaseRotator_23001_web, kPhaseEqualizer_23001_web, kPreCompressor_23001_web,
    kPreCompressorBassAbEnabOffAbRmPA1, kPostAgcCompressorPACEnabOn, kStereo_23001_web,
    kStereoDelay_23001_web, kChannelDelayStAzFakeOffStAzChan0, kEqualizer_23001_web,
    kEqualizerAndDovoDuzeBiyfOn12On, kMultibandCompressor3_23001_web,
    kMultibandCompressor3Mb3ReHM0_987698, kMultibandCompressor3Mb3AmpO0_85,
    kMultibandCompressor3Mb3Thre8207_551, kMultibandCompressor3MbAtGa1V4,
    kMultibandCompressor3MbRlGa1, kMultibandCompressor3Mb3FAOnOffV5,
    kMultibandCompressor3Mb3FAOnOff, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4AThres50V2, kMultibandCompressor3M4RTSpd0_025,
    kMultibandCompressor3M4LTIME4V2, kMultibandCompressor3M4Peak1, kMultibandCompressor3Mb3Steep39,
    kMultibandCompressor3Mb3FlatV0_75V2, kMultibandCompressor3Mb3Coup1V6,
    kMultibandCompressor3Mb3Coup1V7, kMultibandCompressor3Mb3Coup1V3, kMultibandCompressor3Mb3FB1,
    kMultibandCompressorMbEnableOffMbEnEqBfOn, kMultibandCompressor5Mb5EnabOnMb5Aggr0_7960029,
    kMultibandCompressor5Mb5FB1, kMultibandCompressor5M4Peak1, kMultibandCompressor5Mb5ChSe1,
    kMultibandCompressor5Mb5Steep37, kOutputFilter_23001_web, kBassBoost_23001_web,
    kSinglebandCompressor2_23001_web, kSinglebandCompressorSiEnabOffSiAgcOn, kCommonHaEnabOn,
    kLossyCompressionOutputOptimization_23001_web, kFinalLimiter_23001_web, kCommonC_23001_web,
};

}  // namespace vantrel::body_tables
