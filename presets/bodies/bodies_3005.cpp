// The FM preset body of 0x3005 (its row in both FM categories): every setting,
// curve points included, in body order, one segment per section. Curve points
// run from 10 Hz (point 0) upwards on the logarithmic scale of the equaliser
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

constexpr auto kAgcSideChain_3005 = curve_points<256>({
    run(0, 20, 0.0f, kGiven),
    at(21, {0.163265f, 0.285714f, 0.285714f}, kChosen),
    at(24, {0.530612f, 0.530612f, 0.755102f, 0.877551f, 0.877551f, 1.122449f, 1.244898f, 1.367347f}, kChosen),
    at(32, {1.367347f, 1.591837f, 1.714286f, 1.836735f, 1.959184f, 2.081633f, 2.204082f, 2.326531f}, kChosen),
    at(40, {2.428571f, 2.55102f, 2.673469f, 2.795918f, 2.918367f, 3.040816f, 3.163265f, 3.285714f}, kChosen),
    at(48, {3.387755f, 3.510204f, 3.632653f}, kChosen),
    run(51, 65, 3.755102f, kChosen),
    at(66, {3.714286f, 3.673469f, 3.653061f, 3.612245f, 3.571429f, 3.530612f}, kChosen),
    at(72, {3.489796f, 3.469388f, 3.428571f, 3.394558f, 3.360544f, 3.326531f, 3.292517f, 3.258503f}, kChosen),
    at(80, {3.22449f, 3.163265f, 3.142857f, 3.102041f, 3.061224f, 3.027211f, 2.993197f, 2.959184f}, kChosen),
    at(88, {2.918367f, 2.877551f, 2.836735f, 2.795918f, 2.77551f, 2.734694f, 2.693878f, 2.306122f}, kChosen),
    at(96, {1.938776f, 1.551021f, 1.44898f, 1.346939f, 1.244898f, 1.163265f, 1.061224f, 0.959184f}, kChosen),
    at(104, {0.857143f, 0.755102f, 0.653061f, 0.55102f, 0.469388f, 0.367347f, 0.265306f, 0.163265f}, kChosen),
    at(112, {-0.081632f, -0.163265f, -0.244898f, -0.306122f, -0.387755f, -0.469388f, -0.55102f, -0.632653f}, kChosen),
    at(120, {-0.693878f, -0.77551f, -0.857143f, -0.938776f, -1.020408f, -1.081633f, -1.163265f, -1.244898f}, kChosen),
    at(128, {-1.326531f, -1.408163f, -1.469388f, -1.55102f, -1.632653f, -1.714286f, -1.795918f, -1.857143f}, kChosen),
    at(136, {-1.938776f, -2.020408f, -2.102041f, -2.183673f, -2.265306f, -2.326531f, -2.408163f, -2.489796f}, kChosen),
    at(144, {-2.571429f, -2.653061f, -2.714286f, -2.795918f, -2.877551f, -2.959184f, -3.040816f, -3.102041f}, kChosen),
    at(152, {-3.183673f, -3.265306f, -3.346939f, -3.428571f, -3.503401f, -3.578231f, -3.653061f, -3.727891f}, kChosen),
    at(160, {-3.802721f, -3.877551f, -3.952381f, -4.027211f, -4.102041f, -4.204082f, -4.265306f, -4.346939f}, kChosen),
    at(168, {-4.428571f, -4.510204f, -4.591837f, -4.666667f, -4.741497f, -4.816327f, -4.897959f, -4.979592f}, kChosen),
    at(176, {-5.040816f, -5.122449f, -5.204082f, -5.285714f, -5.367347f, -5.428571f, -5.510204f, -5.591837f}, kChosen),
    at(184, {-5.673469f, -5.755102f, -5.836735f, -5.897959f, -5.979592f, -6.061224f, -6.142857f, -6.22449f}, kChosen),
    at(192, {-6.285714f, -6.367347f, -6.44898f, -6.530612f, -6.605442f, -6.680272f, -6.755102f, -6.836735f}, kChosen),
    at(200, {-6.918367f, -7.0f, -7.061224f, -7.142857f, -7.22449f, -7.306122f, -7.387755f, -7.44898f}, kChosen),
    at(208, {-7.530612f, -7.612245f, -7.693878f, -7.77551f, -7.836735f, -7.918367f, -8.0f, -8.081633f}, kChosen),
    at(216, {-8.163265f, -8.22449f, -8.306122f, -8.387755f, -8.469388f, -8.55102f, -8.612245f, -8.693878f}, kChosen),
    at(224, {-8.77551f, -8.857143f, -8.938776f, -9.0f, -9.081633f, -9.163265f, -9.244898f, -9.326531f}, kChosen),
    at(232, {-9.408163f, -9.469388f, -9.55102f, -9.632653f, -9.714286f, -9.795918f, -9.857143f, -9.931973f}, kChosen),
    at(240, {-10.006803f, -10.081633f, -10.183673f, -10.244898f, -10.326531f, -10.408163f, -10.489796f, -10.571429f}, kChosen),
    at(248, {-10.632653f, -10.714286f, -10.795918f, -10.877551f, -10.959184f, -11.020408f, -11.102041f, -11.183673f}, kChosen)});

constexpr auto kEqualizerCurve_3005 = curve_points<256>({
    run(0, 23, 0.0f, kGiven),
    at(24, {3.612245f, 3.612245f, 3.489796f, 3.367347f, 3.367347f, 3.122449f}, kChosen),
    run(30, 32, 3.0f, kChosen),
    at(33, {3.061224f, 3.102041f, 3.163265f, 3.204082f, 3.265306f, 3.306122f}, kChosen),
    run(39, 47, 3.367347f, kChosen),
    at(48, {3.265306f, 3.163265f, 3.061224f, 2.959184f, 2.857143f, 2.755102f, 2.653061f, 2.55102f}, kChosen),
    at(56, {2.44898f, 2.346939f, 2.244898f, 2.142857f, 2.040816f, 1.938776f, 1.816327f, 1.714286f}, kChosen),
    at(64, {1.612245f, 1.510204f, 1.408163f, 1.306122f, 1.204082f, 1.102041f, 1.0f, 0.897959f}, kChosen),
    at(72, {0.795918f, 0.693878f, 0.591837f}, kChosen),
    run(75, 81, 0.489796f, kChosen),
    run(82, 92, 0.428572f, kChosen),
    run(93, 102, 0.306123f, kChosen),
    run(103, 205, 0.0f, kGiven),
    at(206, {0.183673f, 0.265306f}, kChosen),
    at(208, {0.326531f, 0.408163f, 0.469388f, 0.55102f, 0.632653f, 0.693878f, 0.77551f, 0.857143f}, kChosen),
    at(216, {0.918367f, 1.0f, 1.061224f, 1.142857f, 1.22449f, 1.285714f, 1.367347f, 1.428571f}, kChosen),
    at(224, {1.510204f, 1.591837f, 1.653061f, 1.734694f, 1.795918f, 1.877551f, 1.959184f, 2.020408f}, kChosen),
    at(232, {2.102041f, 2.183673f, 2.244898f, 2.326531f, 2.387755f, 2.469388f, 2.55102f, 2.612245f}, kChosen),
    at(240, {2.693878f, 2.755102f, 2.836735f, 2.918367f, 2.979592f, 3.061224f, 3.122449f, 3.204082f}, kChosen),
    at(248, {3.285714f, 3.346939f, 3.428571f, 3.510204f, 3.571429f, 3.653061f, 3.714286f, 3.795918f}, kChosen)});

constexpr PresetStep kDeclipper[] = {
    flag(351, 0),                       // DcEnable Enabled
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
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clip
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 1.25f),                 // DcIncTxt Do not reconstruct if reconstructed signal resem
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
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symme
    number(382, 0.5f),                  // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.0f),                  // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.5f),                  // DcVeiS2N Veil speed drop time reduction time after spike
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kPreCompressor[] = {
    flag(25, 1),                        // AgEnable Enabled
    flag(26, 0),                        // AgDiff Difference
    number(27, 43650.63f),              // AgTarget Maximum volume - Band 1
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 1380.0648f),            // AgGate Gating level
    number(432, 0.11f),                 // AgJmpTr Level jump protection threshold
    number(433, 0.79f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.13f),                 // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),                       // AgBS412 Prepare for BS412
    number(350, 0.0f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 2.096e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000277957f),           // AgDn_B01 Decay speed - Band 1
    number(256, 1.3f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 2.061e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.000276211f),           // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.75f),                 // AgRelHi Relative expected volume of highs
    number(270, 9.0f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),                      // AgPeqOn Peq On
    curve(1548, kAgcSideChain_3005),    // AgPEQ PEQ
};

constexpr PresetStep kPreCompressorBass[] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 1.01f),                 // AbRelMax Maximum relative volume
    number(342, 6e-09f),                // AbUp Attack speed
    number(343, 0.00214576f),           // AbDn Decay speed
    number(344, 1.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum
};

constexpr PresetStep kPostAgcCompressor[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    number(1269, 0.0f),                 // PACChSe Channel separation
    text(1532, "Peak"),                 // PACDete Detection type
    number(1531, 0.0f),                 // PACFB Feedback
    number(1262, 1.5f),                 // PACThre Relative threshold level
    number(1263, 3.0f),                 // PACRat Ratio
    number(1265, 4.0f),                 // PACDwn Attack (time to drop 86% in ms)
    number(1264, 50.0f),                // PACUps Release (time to rise 10 dB in ms)
    number(1533, 25.0f),                // PACBrak Soft release start
    number(1267, 1.0f),                 // PACKnee Knee
    number(1877, 0.0f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 2.0f),                 // PACFARat Fast Attack Ratio
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 1.5f),                 // PACFAttF Fast Attack
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1266, 512.0f),               // PACGat Gate level
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(1268, 2097152.0f),           // PACLim Limit level
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    flag(1274, 0),                      // PACPeqOn Peq On
    curve(1275, kFlat256),              // PACPEQ PEQ
};

constexpr PresetStep kStereo[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.2f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 2.0f),                  // StBoStr Stereo Boost strength
    number(229, 1.5f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 1.0f),                   // StImMxPh Image phase amplifier maximum separation strengt
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kEqualizer[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_3005),  // EqPeq PEQ
};

constexpr PresetStep kMb3[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(830, 9.996982f),             // Mb3Drive Drive
    number(831, 0.25f),                 // Mb3Amp Output level
    number(1891, 0.59738904f),          // Mb3Aggr Aggressiveness
    number(1804, 10.0f),                // Mb3AttM Attack multiplier
    number(1805, 4.3958616f),           // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    number(829, 6.0f),                  // Mb3Bands Number of bands
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    number(1880, 0.3f),                 // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.3f),                 // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.3f),                 // Mb3Flat Flat frequency response
    number(2480, 0.42f),                // Mb3Flat Flat frequency response new
    number(833, 49.69325f),             // Mb3Frq01 Center frequency band 1
    number(903, 1.8462787f),            // Si2Rat Ratio band 1
    number(913, 5.6046677f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 1080.791f),             // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 3.3975527f),            // Si2Brak Soft release start band 1
    number(943, 9.0f),                  // Si2Knee Knee band 1
    number(834, 150.0f),                // Mb3Frq02 Center frequency band 2
    number(904, 15.704384f),            // Si2Rat Ratio band 2
    number(914, 16.09583f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 990.52826f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 25.0f),                 // Si2Brak Soft release start band 2
    number(944, 10.0f),                 // Si2Knee Knee band 2
    number(835, 499.57465f),            // Mb3Frq03 Center frequency band 3
    number(905, 5.005786f),             // Si2Rat Ratio band 3
    number(915, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 990.52826f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 25.0f),                 // Si2Brak Soft release start band 3
    number(945, 10.0f),                 // Si2Knee Knee band 3
    number(836, 2000.0f),               // Mb3Frq04 Center frequency band 4
    number(906, 5.01401f),              // Si2Rat Ratio band 4
    number(916, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 990.52826f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 25.0f),                 // Si2Brak Soft release start band 4
    number(946, 10.0f),                 // Si2Knee Knee band 4
    number(837, 5502.4966f),            // Mb3Frq05 Center frequency band 5
    number(907, 5.101727f),             // Si2Rat Ratio band 5
    number(917, 3.9981124f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 990.4753f),             // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 24.872099f),            // Si2Brak Soft release start band 5
    number(947, 9.8f),                  // Si2Knee Knee band 5
    number(838, 16930.48f),             // Mb3Frq06 Center frequency band 6
    number(908, 5.0101275f),            // Si2Rat Ratio band 6
    number(918, 29.335297f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 9401.955f),             // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 23.323618f),            // Si2Brak Soft release start band 6
    number(948, 8.0f),                  // Si2Knee Knee band 6
    number(839, 16930.48f),             // Mb3Frq07 Center frequency band 7
    number(909, 3.0f),                  // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(949, 10.0f),                 // Si2Knee Knee band 7
    number(840, 20000.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 3.0f),                  // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(950, 10.0f),                 // Si2Knee Knee band 8
    number(841, 22000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 3.0f),                  // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(951, 10.0f),                 // Si2Knee Knee band 9
    number(893, 4317.99f),              // Mb3Thre Threshold level band 1
    number(953, 1.0345246f),            // Mb3Gat Gate level band 1
    number(963, 1163771.1f),            // Mb3Lim Limit level band 1
    number(863, 1.17f),                 // Mb3AmpO Output Level band 1
    number(894, 8192.0f),               // Mb3Thre Threshold level band 2
    number(954, 1.0345246f),            // Mb3Gat Gate level band 2
    number(964, 2097152.0f),            // Mb3Lim Limit level band 2
    number(864, 0.9f),                  // Mb3AmpO Output Level band 2
    number(895, 8192.0f),               // Mb3Thre Threshold level band 3
    number(955, 1.0345246f),            // Mb3Gat Gate level band 3
    number(965, 2097152.0f),            // Mb3Lim Limit level band 3
    number(865, 0.88f),                 // Mb3AmpO Output Level band 3
    number(896, 8192.0f),               // Mb3Thre Threshold level band 4
    number(956, 1.0345246f),            // Mb3Gat Gate level band 4
    number(966, 655226.0f),             // Mb3Lim Limit level band 4
    number(866, 0.74f),                 // Mb3AmpO Output Level band 4
    number(897, 4096.9688f),            // Mb3Thre Threshold level band 5
    number(957, 1.0345246f),            // Mb3Gat Gate level band 5
    number(967, 581463.7f),             // Mb3Lim Limit level band 5
    number(867, 1.16f),                 // Mb3AmpO Output Level band 5
    number(898, 4321.25f),              // Mb3Thre Threshold level band 6
    number(958, 1.0345246f),            // Mb3Gat Gate level band 6
    number(968, 892684.06f),            // Mb3Lim Limit level band 6
    number(868, 1.1f),                  // Mb3AmpO Output Level band 6
    number(899, 8192.0f),               // Mb3Thre Threshold level band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 8192.0f),               // Mb3Thre Threshold level band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 8192.0f),               // Mb3Thre Threshold level band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
};

constexpr PresetStep kMb3_2[] = {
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
    number(1867, 2.5f),                 // Mb3Look Look-ahead time band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 1.0f),                 // Mb3Look Look-ahead time band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 0.0f),                 // Mb3Look Look-ahead time band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 0.0f),                 // Mb3Look Look-ahead time band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 2.6f),                 // Mb3Look Look-ahead time band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.0f),                 // Mb3Look Look-ahead time band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
};

constexpr PresetStep kOutputFilter[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 30.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "2"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 16000.0f),               // BpLowFrq Lowpass filter
};

constexpr PresetStep kBassBoost[] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(529, 0.6f),                  // BbStren Strength
    number(247, 85.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 220.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 220.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 280.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum leve
    number(251, 1.5f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kPhaseRotator[] = {
    flag(257, 1),                       // PrEnable Enabled
    number(258, 60.0f),                 // PrFrq Start frequency
    number(259, 26.0f),                 // PrSpd Start speed
    number(260, 0.26f),                 // PrRot Number of rotations
    number(261, 0.9f),                  // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 20.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kLimitingLossy[] = {
    flag(278, 1),                       // LoEnab Enabled
    number(279, 20.0f),                 // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kSimpleClipper[] = {
    flag(105, 1),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 0.6f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.75f),                 // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kAdvancedClipper[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.7f),                    // LdVal Extra loudness
    flag(349, 0),                       // OvEnab Oversample limiters
    number(441, 0.1f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 300.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caus
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 59.0f),                 // LdBsFilt Bass protection - Clip level
    number(215, 95.0f),                 // LdBsShap Bass protection - Deep bass boost
    number(419, 130872.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 0),                       // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 0),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphas
    number(397, 6.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.0f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 80.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 300.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.91f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.71f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(545, 0.135f),                // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 0.89f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations -
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations -
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.3f),                  // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.075f),                // LdHiPrio Extra loudness - Highs priority
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    number(465, 2.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sen
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone pro
};

}  // namespace

const PresetSegment body_3005[] = {
    kCommonMainPreA12_588, kDeclipper, kNoiseGateNoisEnabOnNoisLevl0_93084276,
    kFmHissFmHiEnabOffFmHiHiMe7_5, kPreCompressor, kPreCompressorBass, kPostAgcCompressor, kStereo,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizer, kMb3, kMultibandCompressor3Mb3FAOnOffV5,
    kMultibandCompressor3Mb3FAOnOff, kMb3_2, kOldMultibandMbEnableOn, kOutputFilter, kBassBoost,
    kPhaseRotator, kSingleband2Si2EnabOffSi2Amp10, kSinglebandCompressorSiEnabOffSiAgcOn,
    kCommonHaEnabOn, kLimitingLossy, kSimpleClipper, kAdvancedClipper,
};

}  // namespace vantrel::body_tables
