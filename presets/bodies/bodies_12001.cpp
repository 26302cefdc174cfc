// The FM preset body of 0x12001 (its row in both FM categories): every
// setting, curve points included, in body order, one segment per section.
// Curve points run from 10 Hz (point 0) upwards on the logarithmic scale of
// the equaliser curves. Each curve is a list of rows at its point indices
// (runs of one value and stretches), and a curve that bodies of other files
// send too is the one of presets/shared_curves.h.
// A segment that bodies of other files send alike is the one of
// presets/shared_segments.h.

#include "presets/body_tables.h"
#include "presets/shared_curves.h"
#include "presets/shared_segments.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

constexpr auto kAgcSideChain_12001 = curve_points<256>({
    at(0, {-8.408163f, -8.408163f}, kChosen),
    run(2, 4, -8.285714f, kChosen),
    run(5, 7, -8.0f, kChosen),
    run(8, 12, -12.0f, kChosen),
    run(13, 21, -11.918367f, kChosen),
    at(22, {-11.816327f, -11.816327f}, kChosen),
    at(24, {-11.510204f, -11.510204f, -11.612245f, -11.714286f, -11.714286f, -11.897959f}, kChosen),
    run(30, 34, -12.0f, kChosen),
    run(35, 47, -11.918367f, kChosen),
    at(48, {-11.816327f, -11.714286f, -11.612245f, -11.510204f, -8.734694f, -8.530612f, -8.326531f, -8.122449f}, kChosen),
    at(56, {-7.918367f, -7.714286f, -7.510204f, -7.306122f, -7.102041f, -6.897959f, -6.693878f, -6.510204f}, kChosen),
    at(64, {-6.306122f, -6.102041f, -5.897959f, -5.693878f, -5.489796f, -5.285714f, -5.081633f, -4.877551f}, kChosen),
    at(72, {-4.673469f, -4.469388f, -4.265306f, -4.061224f, -3.857143f, -3.653061f, -3.44898f, -3.244898f}, kChosen),
    at(80, {-3.040816f, -2.836735f, -2.632653f, -2.428571f, -2.22449f, -2.040816f, -1.836735f, -1.632653f}, kChosen),
    at(88, {-1.428571f, -1.22449f, -1.020408f, -0.816327f, -0.612245f, -0.408163f, -0.204082f, 0.0f}, kChosen),
    at(96, {0.163265f, 0.306122f, 0.469388f, 0.612245f, 0.77551f, 0.938776f, 1.081633f, 1.244898f}, kChosen),
    at(104, {1.387755f}, kChosen),
    run(105, 132, 1.551021f, kChosen),
    run(133, 140, 1.469387f, kChosen),
    at(141, {0.77551f, 0.693878f, 0.612245f}, kChosen),
    at(144, {0.510204f, 0.428571f, 0.346939f, 0.265306f, 0.163265f, 0.081633f, 0.0f, -0.122449f}, kChosen),
    at(152, {-0.244898f, -0.387755f, -0.510204f, -0.632653f, -0.755102f, -0.877551f, -1.020408f, -1.142857f}, kChosen),
    at(160, {-1.265306f, -1.387755f, -1.510204f, -1.653061f, -1.77551f, -1.897959f, -2.020408f, -2.142857f}, kChosen),
    at(168, {-2.285714f, -2.408163f}, kChosen),
    run(170, 187, -2.530612f, kChosen),
    at(188, {-2.387755f, -2.244898f, -2.122449f, -1.979592f}, kChosen),
    at(192, {-1.836735f, -1.693878f, -1.571429f, -1.428571f, -1.285714f, -1.142857f, -1.020408f, -0.877551f}, kChosen),
    at(200, {-0.734694f, -0.591837f, -0.469388f, -0.32653f, 0.081633f, 0.163265f, 0.265306f, 0.346939f}, kChosen),
    at(208, {0.428571f, 0.530612f, 0.612245f, 0.693878f, 0.795918f, 0.877551f, 0.959184f, 1.061224f}, kChosen),
    at(216, {1.142857f, 1.22449f, 1.326531f, 1.408163f, 1.489796f, 1.591837f, 1.673469f, 1.77551f}, kChosen),
    at(224, {1.857143f, 1.938776f, 2.040816f, 2.122449f, 2.204082f, 2.306122f, 2.387755f, 2.469388f}, kChosen),
    at(232, {2.571429f, 2.653061f, 2.734694f, 2.836735f, 2.918367f, 3.0f, 3.102041f}, kChosen),
    run(239, 242, 3.183673f, kChosen),
    at(243, {3.081633f, 2.979592f, 2.877551f, 2.77551f, 2.673469f}, kChosen),
    at(248, {2.571429f, 2.489796f, 2.387755f, 2.285714f, 2.183673f, 2.081633f, 1.979592f, 1.877552f}, kChosen)});

constexpr auto kPostAgcSideChain_12001 = curve_points<256>({
    run(0, 51, -12.0f, kChosen),
    run(52, 54, -11.918367f, kChosen),
    run(55, 58, -11.897959f, kChosen),
    run(59, 63, -11.877551f, kChosen),
    run(64, 67, -11.857143f, kChosen),
    run(68, 70, -11.836735f, kChosen),
    at(71, {-9.142857f}, kGiven),
    at(72, {-8.938776f, -8.734694f, -8.55102f, -8.346939f, -8.142857f, -7.938776f, -7.734694f, -7.55102f}, kChosen),
    at(80, {-7.346939f, -7.142857f, -6.938776f, -6.755102f, -6.55102f, -6.346939f, -6.142857f, -5.938776f}, kChosen),
    at(88, {-5.755102f, -5.55102f, -5.346939f, -5.142857f, -4.938776f, -4.755102f, -4.55102f, -4.346939f}, kChosen),
    at(96, {-4.142857f, -3.938776f, -3.755102f, -3.55102f, -3.346939f, -3.142857f, -2.959184f, -2.755102f}, kChosen),
    at(104, {-2.55102f, -2.346939f, -2.142857f, -1.959184f, -1.755102f}, kChosen),
    run(109, 121, -1.551021f, kChosen),
    at(122, {-1.653061f, -1.755102f, -1.857143f, -1.959184f, -2.081633f, -2.183673f}, kChosen),
    at(128, {-2.285714f, -2.387755f, -2.489796f, -2.591837f, -2.693878f, -2.795918f, -2.897959f, -3.020408f}, kChosen),
    at(136, {-3.122449f, -3.22449f, -3.326531f, -3.428571f, -3.530612f, -3.632653f, -3.734694f, -3.836735f}, kChosen),
    at(144, {-3.959184f, -4.061224f, -4.163265f, -4.265306f, -4.367347f, -4.469388f, -4.571429f, -4.673469f}, kChosen),
    at(152, {-4.77551f, -4.897959f, -5.0f, -5.102041f, -5.204082f}, kChosen),
    run(157, 161, -5.306122f, kGiven),
    at(162, {-5.367347f, -5.408163f, -5.469388f, -5.469388f}, kChosen),
    run(166, 170, -5.22449f, kGiven),
    at(171, {-5.183673f, -5.142857f, -5.081633f, -5.040816f, -5.0f}, kChosen),
    at(176, {-4.959184f, -4.897959f, -4.857143f}, kChosen),
    run(179, 186, -4.816326f, kGiven),
    at(187, {-4.693878f, -4.571429f, -4.469388f, -4.346939f, -4.22449f}, kChosen),
    at(192, {-4.102041f, -3.979592f, -3.877551f, -3.755102f, -3.632653f, -3.510204f, -3.387755f, -3.285714f}, kChosen),
    at(200, {-3.163265f, -3.040816f, -2.918367f, -2.795918f, -2.693878f, -2.571429f, -2.44898f, -2.326531f}, kChosen),
    at(208, {-2.204082f, -2.102041f, -1.979592f, -1.857143f, -1.734694f, -1.612245f, -1.510204f, -1.387755f}, kChosen),
    at(216, {-1.265306f, -1.142857f, -1.020408f, -0.918367f, -0.795918f, -0.673469f, -0.55102f, -0.428571f}, kChosen),
    at(224, {-0.326531f, -0.204082f}, kChosen),
    run(226, 255, -0.081632f, kChosen)});

constexpr auto kEqualizerCurve_12001 = curve_points<256>({
    at(0, {0.122448f, 0.122448f}, kGiven),
    run(2, 9, 0.183673f, kGiven),
    run(10, 48, 0.122448f, kGiven),
    run(49, 52, 5.816326f, kChosen),
    at(53, {6.244898f, 6.163265f}, kChosen),
    run(55, 64, 6.061225f, kChosen),
    at(65, {6.040816f, 6.020408f, 6.0f, 5.979592f, 5.959184f, 5.918367f, 5.897959f}, kChosen),
    at(72, {5.877551f, 5.857143f, 5.836735f, 5.816326f, 4.714286f, 5.32653f, 5.204082f, 5.081633f}, kChosen),
    at(80, {4.979592f, 4.857143f, 4.734694f, 4.612245f, 4.510204f, 4.387755f, 4.265306f, 4.142857f}, kChosen),
    at(88, {4.040816f, 3.918367f, 3.795918f, 3.673469f, 3.571429f, 3.44898f, 3.326531f, 3.204082f}, kChosen),
    at(96, {3.081633f, 2.979592f, 2.857143f, 2.734694f, 2.612245f, 2.510204f, 2.387755f, 2.265306f}, kChosen),
    at(104, {2.142857f, 2.040816f, 1.918367f, 1.795918f, 1.673469f, 1.571429f, 1.44898f, 1.326531f}, kChosen),
    at(112, {1.204082f, 1.102041f, 0.979592f, 0.857143f, 0.826531f, 0.795918f, 0.755102f, 0.714286f}, kChosen),
    at(120, {0.673469f, 0.632653f, 0.591837f, 0.55102f, 0.510204f, 0.469388f, 0.428571f, 0.387755f}, kChosen),
    at(128, {0.367347f, 0.326531f, 0.285714f, 0.244898f, 0.204082f, 0.163265f, 0.122449f, 0.081633f}, kChosen),
    at(136, {0.040816f}, kChosen),
    run(137, 141, 0.0f, kGiven),
    run(142, 147, -0.061224f, kChosen),
    run(148, 158, 0.0f, kGiven),
    run(159, 165, 0.122448f, kGiven),
    at(166, {0.183673f, 0.22449f}, kChosen),
    at(168, {0.285714f, 0.346939f, 0.387755f, 0.44898f, 0.510204f, 0.55102f, 0.612245f, 0.673469f}, kChosen),
    at(176, {0.714286f, 0.77551f, 0.836735f, 0.877551f, 0.938776f, 1.0f, 1.061224f, 1.102041f}, kChosen),
    at(184, {1.163265f, 1.22449f, 1.265306f, 1.326531f, 1.387755f, 1.428571f, 1.489796f, 1.55102f}, kChosen),
    at(192, {1.591837f}, kChosen),
    run(193, 204, 1.653061f, kChosen),
    at(205, {1.591837f, 1.530612f, 1.469388f}, kChosen),
    at(208, {1.387755f, 1.326531f, 1.265306f, 1.204082f, 1.142857f, 1.081633f, 1.0f, 0.938776f}, kChosen),
    at(216, {0.877551f, 0.816327f, 0.755102f, 0.693878f, 0.632653f, 0.55102f, 0.489796f, 0.428571f}, kChosen),
    at(224, {0.367347f, 0.469388f, 0.571429f, 0.673469f, 0.795918f, 0.897959f, 1.0f, 1.102041f}, kChosen),
    at(232, {1.204082f, 1.306122f, 1.408163f, 1.530612f, 1.632653f, 1.734694f, 1.836735f, 1.938776f}, kChosen),
    at(240, {2.040816f, 2.142857f, 2.265306f, 2.367347f, 2.469388f}, kChosen),
    run(245, 247, 2.571428f, kChosen),
    at(248, {2.265306f, 1.959184f, 1.653061f, 1.346939f, 1.040816f, 0.734694f, 0.428571f, 0.122448f}, kChosen)});

constexpr PresetStep kFmTransmitter[] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(110, 1),                       // FmPreOn Pre-emphasize
    text(111, "75"),                    // FmPreTm Pre-emphasis time
    number(115, 9.0f),                  // FmPilVol Pilot signal volume
    number(116, 4.55f),                 // FmRdsVol RDS signal volume
    number(159, 1.0f),                  // FmOverdr FM overdrive volume
};

constexpr PresetStep kBs412Composite[] = {
    number(430, 3.0f),                  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),                  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),                  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),                  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.15f),                 // B412Head Headroom
    flag(2151, 1),                      // COMPOS Use composite clipping
    number(2160, 1.0f),                 // LdValCom Compposite clipping - Extra loudness
    number(2161, 15.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping s
    flag(2169, 0),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 0),                      // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 1),                      // COMPMpPO Composite clipping - Use oversampling during pre
    flag(2153, 0),                      // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Hilbert"),              // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 2.0f),                 // COMPMp Multipath clipper - level
};

constexpr PresetStep kAmTransmitter[] = {
    flag(2171, 0),                      // AmAsymOn Asymmetry Enabled
    text(2172, "Top"),                  // AmAsymDr Asymmetry Direction
    number(2173, 1.25f),                // AmAsymSt Asymmetry Strength
};

constexpr PresetStep kDeclipper[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 0.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 1.0f),                  // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 0),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),                  // DcTilDef Tilt default level
    number(368, -0.25f),                // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 25.0f),                 // DcQual Quality
    number(355, 0.87f),                 // DcStepRd Reduction precision
    number(358, 0.11f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clip
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 0.67f),                 // DcIncTxt Do not reconstruct if reconstructed signal resem
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 4095.0f),               // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.91999996f),           // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symme
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kPreCompressor[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 61688.754f),             // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.68f),                // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 1),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 146.14409f),            // AgGate Gating level
    number(432, 2.0f),                  // AgJmpTr Level jump protection threshold
    number(433, 1.25f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.0f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),                       // AgBS412 Prepare for BS412
    number(350, 0.33f),                 // AgStart Startup input level
    number(338, 1.7f),                  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),                  // AgBands Number of AGC bands
    number(29, 2.619e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000160943f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 1.5783e-05f),            // AgUp_B03 Attack speed - Band 3
    number(32, 5.4e-08f),               // AgDn_B03 Decay speed - Band 3
    number(378, 2.5025227f),            // AgRmPA2 Remove remaining peaks above (relative to maximum
    flag(2593, 0),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.4f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 1.64f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.58f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kAgcSideChain_12001),   // AgPEQ PEQ
    flag(2728, 0),                      // AgSepBOn New style bass AGC
    flag(2732, 1),                      // AgSepBAg New style bass AGC - Ignore side chain
    number(2729, 50.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
};

constexpr PresetStep kPostAgcCompressor[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    flag(2733, 1),                      // PACAtCo Attack compatibility mode
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1263, 1000.0f),              // PACRat Ratio
    number(1265, 49.508556f),           // PACDwn Attack (time to drop 86% in ms)
    number(1264, 94.26857f),            // PACUps Release (time to rise 10 dB in ms)
    number(1533, 10.053622f),           // PACBrak Soft release start
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(2457, 1.0f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(1262, 0.69110006f),          // PACThre Relative threshold level
    number(1267, 3.0f),                 // PACKnee Knee
    number(1266, 0.1f),                 // PACGat Gate level
    number(1268, 2097152.0f),           // PACLim Limit level
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in m
    number(1269, 0.0f),                 // PACChSe Channel separation
    text(1532, "Peak"),                 // PACDete Detection type
    number(1531, 0.9f),                 // PACFB Feedback
    number(1877, 4.0f),                 // PACLook Look-ahead time
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 4.0f),                 // PACFARat Fast Attack Ratio
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 1.5f),                 // PACFAttF Fast Attack
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 1.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),                // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcSideChain_12001),// PACPEQ PEQ
};

constexpr PresetStep kStereo[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),                  // StAzLim AZIMUTH limit
    number(18, 1.6f),                   // StAzSpd AZIMUTH change speed
    flag(227, 0),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.0f),                  // StBoStr Stereo Boost strength
    number(229, 1.27f),                 // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 2.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 0.3f),                   // StImMxPh Image phase amplifier maximum separation strengt
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kEqualizer[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_12001), // EqPeq PEQ
};

constexpr PresetStep kMb3[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 1.0f),                 // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 6.30898f),              // Mb3Drive Drive
    number(831, 0.19f),                 // Mb3Amp Output level
    number(1804, 1.8043574f),           // Mb3AttM Attack multiplier
    number(1805, 3.6286252f),           // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    number(829, 6.0f),                  // Mb3Bands Number of bands
    number(1879, 0.1f),                 // Mb3Coup Band coupling
    number(1880, 0.71f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.71f),                // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.30540165f),          // Mb3Flat Flat frequency response
    number(2480, 0.42f),                // Mb3Flat Flat frequency response new
    flag(1893, 1),                      // Mb3HiMed Hide median
    number(833, 44.730263f),            // Mb3Frq01 Center frequency band 1
    number(903, 8.876785f),             // Si2Rat Ratio band 1
    number(913, 434.1008f),             // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 1058.0946f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.0f),                  // Si2Brak Soft release start band 1
    number(834, 95.965965f),            // Mb3Frq02 Center frequency band 2
    number(904, 13.552765f),            // Si2Rat Ratio band 2
    number(914, 132.4981f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 670.8047f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.0f),                  // Si2Brak Soft release start band 2
    number(835, 272.66922f),            // Mb3Frq03 Center frequency band 3
    number(905, 16.365131f),            // Si2Rat Ratio band 3
    number(915, 63.3746f),              // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 504.01868f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.0f),                  // Si2Brak Soft release start band 3
    number(836, 942.81f),               // Mb3Frq04 Center frequency band 4
    number(906, 16.893528f),            // Si2Rat Ratio band 4
    number(916, 87.7915f),              // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 314.65662f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),                  // Si2Brak Soft release start band 4
    number(837, 3366.3362f),            // Mb3Frq05 Center frequency band 5
    number(907, 160.45485f),            // Si2Rat Ratio band 5
    number(917, 83.97502f),             // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 57.81715f),             // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),                  // Si2Brak Soft release start band 5
    number(838, 11483.27f),             // Mb3Frq06 Center frequency band 6
    number(908, 1000.0f),               // Si2Rat Ratio band 6
    number(918, 132.4981f),             // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 367.59464f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 0.0f),                  // Si2Brak Soft release start band 6
    number(839, 17250.0f),              // Mb3Frq07 Center frequency band 7
    number(909, 3.0f),                  // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 0.0f),                  // Si2Brak Soft release start band 7
    number(840, 19500.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 3.0f),                  // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 0.0f),                  // Si2Brak Soft release start band 8
    number(841, 21750.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 3.0f),                  // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 0.0f),                  // Si2Brak Soft release start band 9
    number(893, 25388.293f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 512.0f),                // Mb3Gat Gate level band 1
    number(963, 213920.61f),            // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 1.52f),                 // Mb3AmpO Output Level band 1
    number(894, 30656.592f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 0.36907417f),           // Mb3Gat Gate level band 2
    number(964, 127952.02f),            // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.56f),                 // Mb3AmpO Output Level band 2
    number(895, 12557.039f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 512.0f),                // Mb3Gat Gate level band 3
    number(965, 114013.22f),            // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.25f),                 // Mb3AmpO Output Level band 3
    number(896, 13748.746f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 132900.12f),            // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.26f),                 // Mb3AmpO Output Level band 4
    number(897, 13413.788f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 132900.12f),            // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.1f),                  // Mb3AmpO Output Level band 5
    number(898, 9785.0f),               // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 52837.62f),             // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 1.02f),                 // Mb3AmpO Output Level band 6
    number(899, 8192.0f),               // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 0.1f),                  // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    number(2709, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 8192.0f),               // Mb3Thre Threshold level band 8
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 0.1f),                  // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    number(2710, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 8192.0f),               // Mb3Thre Threshold level band 9
    number(951, 0.0f),                  // Si2Knee Knee band 9
    number(961, 0.1f),                  // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    number(2711, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.0f),                 // Si2UpTr Inertia band 1
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1
    flag(2735, 1),                      // MB3AtCo Attack compatibility mode band 1
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.0f),                 // Si2UpTr Inertia band 2
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2
    flag(2736, 1),                      // MB3AtCo Attack compatibility mode band 2
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 0.5f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.0f),                 // Si2UpTr Inertia band 3
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
    flag(2737, 1),                      // MB3AtCo Attack compatibility mode band 3
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 0.5f),                 // MbRlGa Release Gamma band 4
    number(2498, 0.0f),                 // Si2UpTr Inertia band 4
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4
    flag(2738, 1),                      // MB3AtCo Attack compatibility mode band 4
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 0.5f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.0f),                 // Si2UpTr Inertia band 5
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5
    flag(2739, 1),                      // MB3AtCo Attack compatibility mode band 5
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 0.5f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.7f),                 // Si2UpTr Inertia band 6
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
    flag(2740, 1),                      // MB3AtCo Attack compatibility mode band 6
    number(2466, 0.5f),                 // MbAtGa Attack Gamma band 7
    number(2476, 0.5f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    flag(2741, 1),                      // MB3AtCo Attack compatibility mode band 7
    number(2467, 0.5f),                 // MbAtGa Attack Gamma band 8
    number(2477, 0.5f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    flag(2742, 1),                      // MB3AtCo Attack compatibility mode band 8
    number(2468, 0.5f),                 // MbAtGa Attack Gamma band 9
    number(2478, 0.5f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(2743, 1),                      // MB3AtCo Attack compatibility mode band 9
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 2.0f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 1.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 2.0f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 1.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.0f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 1.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 2.0f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 1.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 2.0f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 1.0001725f),           // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 1.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 2.0f),                 // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5f),                 // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 1.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 2.7e-08f),             // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 1.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 1.0f),                 // Mb3FMin Loud burst minimum drop band 9
    number(993, 40.0f),                 // Mb3Steep Steepness right band 1
    number(984, 15.0f),                 // Mb3Steep Steepness left band 2
    number(994, 50.0f),                 // Mb3Steep Steepness right band 2
    number(985, 30.0f),                 // Mb3Steep Steepness left band 3
    number(995, 32.0f),                 // Mb3Steep Steepness right band 3
    number(986, 24.0f),                 // Mb3Steep Steepness left band 4
    number(996, 20.0f),                 // Mb3Steep Steepness right band 4
    number(987, 32.0f),                 // Mb3Steep Steepness left band 5
    number(997, 50.0f),                 // Mb3Steep Steepness right band 5
    number(988, 20.0f),                 // Mb3Steep Steepness left band 6
    number(998, 32.0f),                 // Mb3Steep Steepness right band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 32.0f),                 // Mb3Steep Steepness right band 7
    number(990, 32.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 32.0f),                // Mb3Steep Steepness right band 8
    number(991, 32.0f),                 // Mb3Steep Steepness left band 9
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 0.9f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 0.9f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 0.9f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 0.9f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 0.9f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.03f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "RMS"),                   // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.9f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 0.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.9f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 0.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.9f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 0.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.9f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 21.55709f),            // MB3RmsBS RMS block size band 2
    number(2672, 1.47f),                // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 8.385989f),            // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 4.045186f),            // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 2.6519032f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.2086089f),           // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.181399f),            // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.1604683f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.1438682f),           // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kBassBoost[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(529, 0.62f),                 // BbStren Strength
    number(247, 29.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 160.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 160.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 210.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum leve
    number(251, 1.5f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSingleband2[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    flag(2734, 1),                      // Si2AtCo Attack compatibility mode
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(553, 6.0f),                  // Si2Rat Ratio
    number(555, 4.0f),                  // Si2Dwn Attack (time to drop 86%% in ms)
    number(554, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms)
    number(824, 0.0f),                  // Si2Brak Soft release start
    number(2458, 2.21f),                // Si2AtGa Attack Gamma
    number(2459, 3.09f),                // Si2RlGa Release Gamma
    number(2494, 1.2f),                 // Si2UpTr Inertia
    number(2717, 0.4f),                 // Si2Spri Gass mode
    number(551, 1.0f),                  // Si2Amp Singleband Drive
    number(823, 1.0f),                  // Si2AmpO Output Level
    number(552, 16626.877f),            // Si2Thre Threshold level
    number(557, 10.0f),                 // Si2Knee Knee
    number(556, 0.10009708f),           // Si2Gat Gate level
    number(558, 2097152.0f),            // Si2Lim Limit level
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(559, 0.03f),                 // Si2ChSe Channel separation
    text(822, "Peak"),                  // Si2Dete Detection type
    number(821, 0.2f),                  // Si2FB Feedback
    number(1878, 1.5f),                 // Si2Look Look-ahead time
    number(2506, 0.01f),                // Si2LimD Limiter attack distortion
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 1.25f),                // Si2FARat Fast Attack Ratio
    number(1855, 1.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 0.0f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 0.0f),                  // Si2DyRi Dynamic release speed
    number(563, 1.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 85.0f),                // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    flag(564, 0),                       // Si2PeqOn Peq On
    curve(565, kFlat256),               // Si2PEQ PEQ
};

constexpr PresetStep kAdvancedClipper[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.33f),                   // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    number(441, 0.21f),                 // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 280.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caus
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 100524.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphas
    number(397, 20.0f),                 // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.25f),                 // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    number(409, 9.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 80.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 280.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.85f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.55f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(545, 0.05f),                 // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 0.86f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.2f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 15.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    number(394, 0.98f),                 // LdSensMi Extra loudness - Non constant sound vibrations -
    number(449, 0.3f),                  // LdSensHi Extra loudness - Non constant sound vibrations -
    number(398, 5.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.3f),                  // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 6.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.04f),                 // LdHiPrio Extra loudness - Highs priority
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    number(465, 2.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sen
    number(445, 0.05f),                 // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.1f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.1f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.3f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 0),                       // LdDisPr Extra loudness - Allow more distortion - tone pro
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sens
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD thre
    curve(2520, kFlat64),               // ClPEQ PER
};

}  // namespace

const PresetSegment body_12001[] = {
    kFmTransmitter, kBs412B412OnOffB412Amp1B412Tar0, kSinglebandCompressor412Up2_2565eMinus05,
    kBs412Composite, kAmTransmitter, kCommonLevelsMainPreA23_037, kDeclipper,
    kNoiseGateNoisEnabOnNoisLevl0_036781214, kFmHissFmHiEnabOffFmHiHiMe7_5, kPreCompressor,
    kPreCompressorBassAbEnabOnAbRelMax0_7, kPostAgcCompressor, kStereo,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizer, kMb3,
    kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff, kMultibandCompressorMbEnClipOn,
    kMultibandCompressorMbLinkAtOff, kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25, kMultibandCompressorMbUp_B095eMinus5,
    kOutputFilterBpEnableOnBpLowFrq15635, kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2, kBassBoost,
    kPhaseRotatorPrEnableOnPrRot3_2, kSingleband2,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime15,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75, kAdvancedClipper,
};

}  // namespace vantrel::body_tables
