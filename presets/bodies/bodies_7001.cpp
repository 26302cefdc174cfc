// The preset body of 0x7001 in every category: its own order of settings, from
// the FM transmitter and BS412 through the input repair, dynamics, stereo,
// equaliser and multiband stages to the last common settings, curve points
// included; the Multiband Compressor 3 crossover table follows as its
// post-step. Curve points run from 10 Hz (point 0) upwards on the logarithmic
// scale of the equaliser curves. Each curve is a list of rows at its point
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

constexpr auto kCurve1004 = curve_points<256>({
    at(0, {7.530612f, 7.530612f}, kChosen),
    run(2, 4, 7.040816f, kChosen),
    run(5, 7, 6.612245f, kChosen),
    at(8, {6.244898f, 6.244898f}, kChosen),
    run(10, 12, 5.938776f, kChosen),
    at(13, {5.693877f, 5.693877f, 5.448979f}, kChosen),
    at(16, {5.448979f, 5.32653f, 5.32653f, 4.959184f, 4.959184f, 4.897959f, 4.653062f, 4.653062f}, kChosen),
    at(24, {4.469388f, 4.469388f, 4.3469386f, 4.163265f, 4.163265f, 4.0408163f, 3.979592f, 3.734694f}, kChosen),
    at(32, {3.734694f, 3.6122448f, 3.489796f, 3.367347f, 3.1836734f, 3.0612245f, 2.9387755f, 2.816326f}, kChosen),
    at(40, {2.6938775f, 2.5714285f, 2.510204f, 2.387755f, 2.3265307f, 2.2040815f, 2.142857f, 2.0204082f}, kChosen),
    at(48, {1.9591837f, 1.8367347f, 1.775511f, 1.7142857f, 1.7142857f, 1.6530613f, 1.5918367f, 1.5918367f}, kChosen),
    at(56, {1.530612f, 1.4081633f}, kChosen),
    run(58, 60, 1.346939f, kChosen),
    at(61, {1.2244898f, 1.1020408f, 1.0408163f}, kChosen),
    run(64, 66, 0.918367f, kChosen),
    at(67, {0.79591835f, 0.673469f, 0.6122449f, 0.48979592f, 0.42857143f}, kChosen),
    at(72, {0.30612245f, 0.24489796f, 0.18367347f, 0.06122449f}, kChosen),
    run(76, 210, 0.0f, kChosen),
    at(211, {0.183673f, 0.24489796f, 0.367347f, 0.48979592f, 0.6122449f}, kChosen),
    at(216, {0.79591835f, 0.9183673f, 1.040816f, 1.2244898f, 1.4081633f, 1.6530613f, 1.8367347f, 2.020408f}, kChosen),
    at(224, {2.142857f, 2.204082f, 2.3877552f, 2.5714285f, 2.7551022f, 2.938776f, 3.367347f, 3.612245f}, kChosen),
    at(232, {3.9795918f, 4.346939f, 4.959184f, 5.693877f, 6.122449f, 6.428572f, 6.612245f, 6.857143f}, kChosen),
    at(240, {7.040816f, 7.163265f, 7.285714f, 7.408164f, 7.591837f, 7.714286f, 7.836735f, 8.020408f}, kChosen),
    at(248, {8.142858f, 8.204082f, 8.32653f, 8.448979f, 8.510204f, 8.632653f, 8.816326f, 9.0f}, kChosen)});

constexpr PresetStep kFmTransmitter[] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(110, 1),                       // FmPreOn Pre-emphasize
    text(111, "75"),                    // FmPreTm Pre-emphasis time
    number(115, 8.08f),                 // FmPilVol Pilot signal volume
    number(116, 4.5f),                  // FmRdsVol RDS signal volume
    number(159, 1.0f),                  // FmOverdr FM overdrive volume
};

constexpr PresetStep kDeclipper[] = {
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
    number(362, 4.09e+03f),             // DcNotBel Not clipped if below (absolute)
    number(364, 0.2f),                  // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.2f),                  // DcShoMar Clipped if below short term margin
    number(373, 0.1f),                  // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.4f),                  // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symmetrical
    number(382, 0.5f),                  // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.0f),                  // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.5f),                  // DcVeiS2N Veil speed drop time reduction time after spike (ms)
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kPreCompressor[] = {
    flag(25, 1),                        // AgEnable Enabled
    flag(26, 0),                        // AgDiff Difference
    number(27, 33305.008f),             // AgTarget Maximum volume - Band 1
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 512.0f),                // AgGate Gating level
    number(432, 1.75f),                 // AgJmpTr Level jump protection threshold
    number(433, 0.75f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.15f),                 // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.0f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 2.096e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000277957f),           // AgDn_B01 Decay speed - Band 1
    number(256, 1.3f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 2.061e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.000276211f),           // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 3.0f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),                      // AgPeqOn Peq On
    curve(1548, kFlat256),              // AgPEQ PEQ
};

constexpr PresetStep kPreCompressorBass[] = {
    flag(340, 1),                       // AbEnab Enabled
    number(341, 1.01f),                 // AbRelMax Maximum relative volume
    number(342, 5.0304e-05f),           // AbUp Attack speed
    number(343, 0.00214576f),           // AbDn Decay speed
    number(344, 1.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPostAgcCompressor[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    number(1269, 0.0f),                 // PACChSe Channel separation
    text(1532, "RMS"),                  // PACDete Detection type
    number(1531, 0.0f),                 // PACFB Feedback
    number(1262, 1.5f),                 // PACThre Relative threshold level
    number(1263, 3.0f),                 // PACRat Ratio
    number(1265, 4.0f),                 // PACDwn Attack (time to drop 86%% in ms)
    number(1264, 5e+01f),               // PACUps Release (time to rise 10 dB in ms)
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
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 6e+01f),                 // StAzLim AZIMUTH limit
    number(18, 0.2f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 3.98f),                 // StBoStr Stereo Boost strength
    number(229, 2.49f),                 // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 1.0f),                   // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kEqualizer[] = {
    flag(1003, 0),                      // EqOn Enabled
    curve(1004, kCurve1004),            // EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(830, 52.4f),                 // Mb3Drive Drive
    number(831, 0.07f),                 // Mb3Amp Output level
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(1804, 1e+01f),               // Mb3AttM Attack multiplier
    number(1805, 4.3958616f),           // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    number(829, 6.0f),                  // Mb3Bands Number of bands
    number(1879, 0.4f),                 // Mb3Coup Band coupling
    number(1880, 0.71f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.71f),                // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.28f),                // Mb3Flat Flat frequency response
    number(2480, 0.4f),                 // Mb3Flat Flat frequency response new
    number(833, 6e+01f),                // Mb3Frq01 Center frequency band 1
    number(903, 5.111112f),             // Si2Rat Ratio band 1
    number(913, 3.9992485f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 990.52826f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 25.321743f),            // Si2Brak Soft release start band 1
    number(943, 9.7f),                  // Si2Knee Knee band 1
    number(834, 1.5e+02f),              // Mb3Frq02 Center frequency band 2
    number(904, 5.111112f),             // Si2Rat Ratio band 2
    number(914, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 990.52826f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 25.0f),                 // Si2Brak Soft release start band 2
    number(944, 1e+01f),                // Si2Knee Knee band 2
    number(835, 5e+02f),                // Mb3Frq03 Center frequency band 3
    number(905, 5.111112f),             // Si2Rat Ratio band 3
    number(915, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 990.52826f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 25.0f),                 // Si2Brak Soft release start band 3
    number(945, 1e+01f),                // Si2Knee Knee band 3
    number(836, 2e+03f),                // Mb3Frq04 Center frequency band 4
    number(906, 5.111112f),             // Si2Rat Ratio band 4
    number(916, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 990.52826f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 25.0f),                 // Si2Brak Soft release start band 4
    number(946, 1e+01f),                // Si2Knee Knee band 4
    number(837, 5915.3555f),            // Mb3Frq05 Center frequency band 5
    number(907, 5.111112f),             // Si2Rat Ratio band 5
    number(917, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 990.52826f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 25.0f),                 // Si2Brak Soft release start band 5
    number(947, 1e+01f),                // Si2Knee Knee band 5
    number(838, 16855.967f),            // Mb3Frq06 Center frequency band 6
    number(908, 5.111112f),             // Si2Rat Ratio band 6
    number(918, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 990.52826f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 23.323618f),            // Si2Brak Soft release start band 6
    number(948, 1e+01f),                // Si2Knee Knee band 6
    number(839, 16855.967f),            // Mb3Frq07 Center frequency band 7
    number(909, 3.0f),                  // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(949, 1e+01f),                // Si2Knee Knee band 7
    number(840, 2e+04f),                // Mb3Frq08 Center frequency band 8
    number(910, 3.0f),                  // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(950, 1e+01f),                // Si2Knee Knee band 8
    number(841, 2.2e+04f),              // Mb3Frq09 Center frequency band 9
    number(911, 3.0f),                  // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(951, 1e+01f),                // Si2Knee Knee band 9
    number(893, 3486.8047f),            // Mb3Thre Threshold level band 1
    number(953, 512.0f),                // Mb3Gat Gate level band 1
    number(963, 2097152.0f),            // Mb3Lim Limit level band 1
    number(863, 1.13f),                 // Mb3AmpO Output Level band 1
    number(894, 8192.0f),               // Mb3Thre Threshold level band 2
    number(954, 512.0f),                // Mb3Gat Gate level band 2
    number(964, 2097152.0f),            // Mb3Lim Limit level band 2
    number(864, 0.95f),                 // Mb3AmpO Output Level band 2
    number(895, 8192.0f),               // Mb3Thre Threshold level band 3
    number(955, 512.0f),                // Mb3Gat Gate level band 3
    number(965, 2097152.0f),            // Mb3Lim Limit level band 3
    number(865, 0.88f),                 // Mb3AmpO Output Level band 3
    number(896, 8192.0f),               // Mb3Thre Threshold level band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 2097152.0f),            // Mb3Lim Limit level band 4
    number(866, 0.68f),                 // Mb3AmpO Output Level band 4
    number(897, 4096.9688f),            // Mb3Thre Threshold level band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 2097152.0f),            // Mb3Lim Limit level band 5
    number(867, 1.67f),                 // Mb3AmpO Output Level band 5
    number(898, 2078.1475f),            // Mb3Thre Threshold level band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 2097152.0f),            // Mb3Lim Limit level band 6
    number(868, 0.92f),                 // Mb3AmpO Output Level band 6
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

constexpr PresetStep kMultibandCompressor3_2[] = {
    number(993, 32.0f),                 // Mb3Steep Steepness right band 1
    number(984, 32.0f),                 // Mb3Steep Steepness left band 2
    number(994, 32.0f),                 // Mb3Steep Steepness right band 2
    number(985, 32.0f),                 // Mb3Steep Steepness left band 3
    number(995, 32.0f),                 // Mb3Steep Steepness right band 3
    number(986, 32.0f),                 // Mb3Steep Steepness left band 4
    number(996, 32.0f),                 // Mb3Steep Steepness right band 4
    number(987, 32.0f),                 // Mb3Steep Steepness left band 5
    number(997, 32.0f),                 // Mb3Steep Steepness right band 5
    number(988, 32.0f),                 // Mb3Steep Steepness left band 6
    number(998, 32.0f),                 // Mb3Steep Steepness right band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 32.0f),                 // Mb3Steep Steepness right band 7
    number(990, 32.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 32.0f),                // Mb3Steep Steepness right band 8
    number(991, 32.0f),                 // Mb3Steep Steepness left band 9
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 0.0f),                 // Mb3Look Look-ahead time band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 0.0f),                 // Mb3Look Look-ahead time band 2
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
    number(1871, 0.0f),                 // Mb3Look Look-ahead time band 5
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
    number(100, 3e+01f),                // BpHigFrq Highpass filter
    text(243, "Auto"),                  // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 17219.0f),               // BpLowFrq Lowpass filter
};

constexpr PresetStep kBassBoost[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(529, 1.52f),                 // BbStren Strength
    number(247, 7e+01f),                // BbFrq1 Start lowpass frequency of input filter
    number(248, 1.2e+02f),              // BbFrq2 End lowpass frequency of input filter
    number(249, 1.2e+02f),              // BbHFrq1 Start lowpass frequency of output filter
    number(250, 2.5e+02f),              // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.5f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kPhaseRotator[] = {
    flag(257, 1),                       // PrEnable Enabled
    number(258, 7e+02f),                // PrFrq Start frequency
    number(259, 1.4e+03f),              // PrSpd Start speed
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 2e+01f),                // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kFinalLimiter[] = {
    flag(105, 1),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 0.74f),                 // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.75f),                 // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kCommon_c[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 3.81f),                   // LdVal Extra loudness
    flag(349, 0),                       // OvEnab Oversample limiters
    number(441, 0.4f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 1.6e+02f),              // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loudness
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 1.4e+02f),              // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 131072.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(436, 0),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 0),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    number(397, 8.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.12f),                 // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 8e+01f),                // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 2.2e+02f),              // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.91f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.71f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity
    number(547, 2e+01f),                // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new)
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.3f),                  // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.075f),                // LdHiPrio Extra loudness - Highs priority
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    number(465, 2.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
};

}  // namespace

const PresetSegment body_7001[] = {
    kFmTransmitter, kBs412B412OnOffB412Amp1B412Tar0, kSinglebandCompressor412Up2_2565eMinus05,
    kBs4122B412Dow3, kCommonLevelsMainPreA10MainPosA1, kDeclipper,
    kNoiseGateNoisEnabOnNoisLevl0_93084276, kFmHissFmHiEnabOffFmHiHiMe7_5, kPreCompressor,
    kPreCompressorBass, kPostAgcCompressor, kStereo, kChannelDelayStAzFakeOffStAzChan0, kEqualizer,
    kMultibandCompressor3, kMultibandCompressor3Mb3FAOnOffV5, kMultibandCompressor3Mb3FAOnOff,
    kMultibandCompressor3_2, kOldMultibandMbEnableOn, kOutputFilter, kBassBoost, kPhaseRotator,
    kSingleband2Si2EnabOffSi2Amp10, kSinglebandCompressorSiEnabOffSiAgcOn, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15, kFinalLimiter, kCommon_c,
};

}  // namespace vantrel::body_tables
