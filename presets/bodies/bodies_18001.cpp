// The preset bodies of 0x18001: the generic body (its "(soft)" row among the
// generic presets), the web body (its web/DAB/HD row) and the FM body (its
// rows in both FM categories). The FM body opens with its transmitter, BS412
// and composite clipper settings; from then on the three bodies set the same
// parameters in the same order and differ only in a few values. A stretch that
// several bodies set alike is one segment, named by its section and, in a
// section where the bodies differ, by its part (`...PartN`) and the bodies
// that use it. Curve points run from 10 Hz (point 0) upwards on the
// logarithmic scale of the curves. Each curve is a list of rows at its point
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

// The flat curves: every point 0 dB.
// The equaliser curve, in dB: a flat bass and low mids, then dips of up to
// about 3 dB through the mids and highs.
constexpr auto kEqualizerCurve = curve_points<256>({
    run(0, 139, 0.0f, kChosen),
    at(140, {0.1224485f, 0.1224485f, -0.1836734f, -0.3673468f}, kChosen),
    at(144, {-0.6122453f, -0.7959187f, -0.9183669f, -1.0408162f, -1.2244896f, -1.3469388f, -1.408163f, -1.5306122f}, kChosen),
    at(152, {-1.6530615f, -1.7755097f, -1.8367349f, -1.9591842f, -2.0816324f, -2.2040815f, -2.2040815f, -2.2653058f}, kChosen),
    run(160, 171, -2.326531f, kChosen),
    at(172, {-2.2653058f, -2.0816324f, -1.9591842f, -1.7755097f}, kChosen),
    at(176, {-1.6530615f, -1.5306122f, -1.3469388f, -1.1020403f, -0.8571428f, -0.5510201f}, kChosen),
    run(182, 186, 0.0f, kChosen),
    at(187, {-0.1224493f, -0.6734694f, -1.0408162f, -1.3469388f, -1.6530615f}, kChosen),
    at(192, {-1.897959f, -2.2653058f, -2.5714283f, -2.7551017f, -2.877551f, -3.0000005f, -3.0000005f, -3.0612245f}, kChosen),
    at(200, {-3.0612245f, -2.938775f, -2.877551f, -2.7551017f, -2.387755f, -2.0816324f, -1.7755097f, -1.3469388f}, kChosen),
    at(208, {-0.9183669f, -0.4285719f, -0.3673468f, -0.3673468f, -0.6734694f, -0.8571428f, -1.1020403f, -1.3469388f}, kChosen),
    at(216, {-1.4693881f, -1.5918363f, -1.7755097f, -1.8367349f, -1.9591842f}, kChosen),
    run(221, 230, -2.0204082f, kChosen),
    at(231, {-1.9591842f}, kChosen),
    at(232, {-1.9591842f, -1.897959f, -1.8367349f, -1.7755097f, -1.7142856f, -1.5918363f, -1.408163f, -1.2857147f}, kChosen),
    at(240, {-1.1020403f, -0.3673468f}, kChosen),
    run(242, 244, 0.0f, kChosen),
    at(245, {-0.0612241f, -0.2448975f, -0.4285719f}, kChosen),
    at(248, {-0.7346935f, -0.9183669f, -1.2244896f, -1.5306122f, -1.7755097f, -2.1428576f, -2.387755f, -3.0000005f}, kChosen)});

constexpr PresetStep kFmTransmitter[] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 15500.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
    text(111, "50"),                    // FmPreTm Pre-emphasis time
    number(115, 9.0f),                  // FmPilVol Pilot signal volume
    number(116, 4.5f),                  // FmRdsVol RDS signal volume
};

constexpr PresetStep kBs412Composite[] = {
    number(430, 3.0f),                  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),                  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),                  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),                  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.15f),                 // B412Head Headroom
    flag(2151, 1),                      // COMPOS Use composite clipping
    number(2160, 1.2f),                 // LdValCom Compposite clipping - Extra loudness
    number(2161, 12.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping s
    flag(2169, 0),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 0),                      // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 0),                      // COMPMpPO Composite clipping - Use oversampling during pre
    flag(2153, 0),                      // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Steep Optimal"),        // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 1.0f),                 // COMPMp Multipath clipper - level
};

constexpr PresetStep kCommonLevelsPart1[] = {
    number(6, 7.946f),                  // MainPreA Pre amplifier
};

constexpr PresetStep kCommonLevelsPart2_generic[] = {
    number(7, 0.841f),                  // MainPosA Post amplifier
};

constexpr PresetStep kCommonLevelsPart2_web[] = {
    number(7, 0.772f),                  // MainPosA Post amplifier
};

constexpr PresetStep kCommonLevelsPart2_fm[] = {
    number(7, 1.0f),                    // MainPosA Post amplifier
};

constexpr PresetStep kCommonLevelsPart3[] = {
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kDeclipperPart2[] = {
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
    number(354, 40.0f),                 // DcQual Quality
    number(355, 0.95f),                 // DcStepRd Reduction precision
    number(358, 0.25f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clip
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 1.0f),                  // DcIncTxt Do not reconstruct if reconstructed signal resem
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
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symme
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kNoiseGate[] = {
    flag(11, 0),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.26572692f),            // NoisLevl Noise level
    number(218, 1.0f),                  // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.0f),                  // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 1.0f),                  // NoisLvl4 Relative noise gate level - Band 4
    number(222, 1.0f),                  // NoisLvl5 Relative noise gate level - Band 5
    number(223, 1.0f),                  // NoisLvl6 Relative noise gate level - Band 6
    number(224, 0.9434501f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kZadozerPart2[] = {
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.9995288f),           // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.0f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.0f),                 // Mb3Flat Flat frequency response
};

constexpr PresetStep kPreCompressor[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 32711.238f),             // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 27557.041f),            // AgGate Gating level
    number(432, 1.31f),                 // AgJmpTr Level jump protection threshold
    number(433, 2.5f),                  // AgJmpSt Level jump protection threshold width
    number(444, 0.3f),                  // AgLoudVo Allow louder female voices
    flag(276, 1),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 1.0f),                  // AgStart Startup input level
    number(338, 10.0f),                 // AgUpPush Minimum attack speed near top
    number(254, 2.0f),                  // AgBands Number of AGC bands
    number(29, 2.457e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 4.4396e-05f),            // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 2.731e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 6.8845e-05f),            // AgDn_B03 Decay speed - Band 3
    number(378, 5.0f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 3.0f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),                      // AgPeqOn Peq On
    curve(1548, kFlat256),              // AgPEQ PEQ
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

constexpr PresetStep kPreCompressorBass[] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 1.0f),                  // AbRelMax Maximum relative volume
    number(342, 5.0304e-05f),           // AbUp Attack speed
    number(343, 0.00214576f),           // AbDn Decay speed
    number(344, 1.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum
};

constexpr PresetStep kStereoPart1[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.2f),                   // StAzSpd AZIMUTH change speed
    flag(227, 0),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 6.81f),                 // StBoStr Stereo Boost strength
    number(229, 3.19f),                 // StBoMxIn Stereo Boost maximum amplification
    number(230, 0.36f),                 // StBoMxIn Stereo Boost multiplier
};

constexpr PresetStep kStereoPart2_generic[] = {
    flag(226, 1),                       // StImagEn Stereo Image Enabled
};

constexpr PresetStep kStereoPart2_web_fm[] = {
    flag(226, 0),                       // StImagEn Stereo Image Enabled
};

constexpr PresetStep kStereoPart3[] = {
    flag(15, 0),                        // StImDiff Stereo Image Difference
};

constexpr PresetStep kStereoPart4_generic[] = {
    flag(16, 1),                        // StImCBas Center bass
};

constexpr PresetStep kStereoPart4_web_fm[] = {
    flag(16, 0),                        // StImCBas Center bass
};

constexpr PresetStep kStereoPart5[] = {
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 1.0f),                   // StImMxPh Image phase amplifier maximum separation strengt
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kEqualizer[] = {
    flag(1003, 0),                      // EqOn Enabled
    curve(1004, kEqualizerCurve),       // EqPeq PEQ
};

constexpr PresetStep kMb3Part1[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 0.5f),                 // Mb3Dens Density
    number(1891, 0.1f),                 // Mb3Aggr Aggressiveness
    number(830, 10.00396f),             // Mb3Drive Drive
};

constexpr PresetStep kMb3Part2_generic[] = {
    number(831, 0.31f),                 // Mb3Amp Output level
};

constexpr PresetStep kMb3Part2_web_fm[] = {
    number(831, 0.26f),                 // Mb3Amp Output level
};

constexpr PresetStep kMb3Part3_generic_web[] = {
    number(1804, 0.100010104f),         // Mb3AttM Attack multiplier
};

constexpr PresetStep kMb3Part3_fm[] = {
    number(1804, 0.1f),                 // Mb3AttM Attack multiplier
};

constexpr PresetStep kMb3Part4_generic[] = {
    number(1805, 1.8221595f),           // Mb3RelM Release multiplier
};

constexpr PresetStep kMb3Part4_web_fm[] = {
    number(1805, 1.8220749f),           // Mb3RelM Release multiplier
};

constexpr PresetStep kMb3Part5[] = {
    number(1882, 0.1f),                 // Mb3ReHM Release Hold multiplier
    number(829, 7.0f),                  // Mb3Bands Number of bands
    number(1879, 0.35f),                // Mb3Coup Band coupling
    number(1880, 1.0f),                 // Mb3LoLo Band coupling - First band freedom
    number(1881, 1.0f),                 // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(833, 40.0f),                 // Mb3Frq01 Center frequency band 1
    number(903, 3.0f),                  // Si2Rat Ratio band 1
    number(913, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 25.0f),                 // Si2Brak Soft release start band 1
    number(834, 130.0f),                // Mb3Frq02 Center frequency band 2
    number(904, 3.0f),                  // Si2Rat Ratio band 2
    number(914, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 25.0f),                 // Si2Brak Soft release start band 2
    number(835, 330.0f),                // Mb3Frq03 Center frequency band 3
    number(905, 3.0f),                  // Si2Rat Ratio band 3
    number(915, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 25.0f),                 // Si2Brak Soft release start band 3
    number(836, 860.0f),                // Mb3Frq04 Center frequency band 4
    number(906, 3.0f),                  // Si2Rat Ratio band 4
    number(916, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 25.0f),                 // Si2Brak Soft release start band 4
    number(837, 2240.0f),               // Mb3Frq05 Center frequency band 5
    number(907, 3.0f),                  // Si2Rat Ratio band 5
    number(917, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 25.0f),                 // Si2Brak Soft release start band 5
    number(838, 5800.0f),               // Mb3Frq06 Center frequency band 6
    number(908, 3.0f),                  // Si2Rat Ratio band 6
    number(918, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 25.0f),                 // Si2Brak Soft release start band 6
    number(839, 15000.0f),              // Mb3Frq07 Center frequency band 7
    number(909, 3.0f),                  // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(840, 18000.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 3.0f),                  // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(841, 21000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 3.0f),                  // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(893, 8281.09f),              // Mb3Thre Threshold level band 1
    number(943, 10.0f),                 // Si2Knee Knee band 1
    number(953, 0.1f),                  // Mb3Gat Gate level band 1
    number(963, 2097152.0f),            // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 1.0f),                  // Mb3AmpO Output Level band 1
    number(894, 7634.7056f),            // Mb3Thre Threshold level band 2
    number(944, 10.0f),                 // Si2Knee Knee band 2
    number(954, 0.1f),                  // Mb3Gat Gate level band 2
    number(964, 2097152.0f),            // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.0f),                  // Mb3AmpO Output Level band 2
};

constexpr PresetStep kMb3Part6_generic[] = {
    number(895, 8231.951f),             // Mb3Thre Threshold level band 3
};

constexpr PresetStep kMb3Part6_web_fm[] = {
    number(895, 3925.9048f),            // Mb3Thre Threshold level band 3
};

constexpr PresetStep kMb3Part7[] = {
    number(945, 10.0f),                 // Si2Knee Knee band 3
    number(955, 0.10004988f),           // Mb3Gat Gate level band 3
    number(965, 2097152.0f),            // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.0f),                  // Mb3AmpO Output Level band 3
};

constexpr PresetStep kMb3Part8_generic[] = {
    number(896, 6657.5513f),            // Mb3Thre Threshold level band 4
};

constexpr PresetStep kMb3Part8_web_fm[] = {
    number(896, 4457.116f),             // Mb3Thre Threshold level band 4
};

constexpr PresetStep kMb3Part9[] = {
    number(946, 10.0f),                 // Si2Knee Knee band 4
    number(956, 0.1f),                  // Mb3Gat Gate level band 4
    number(966, 2097152.0f),            // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.0f),                  // Mb3AmpO Output Level band 4
};

constexpr PresetStep kMb3Part10_generic[] = {
    number(897, 5189.7495f),            // Mb3Thre Threshold level band 5
};

constexpr PresetStep kMb3Part10_web[] = {
    number(897, 9891.208f),             // Mb3Thre Threshold level band 5
};

constexpr PresetStep kMb3Part10_fm[] = {
    number(897, 3238.033f),             // Mb3Thre Threshold level band 5
};

constexpr PresetStep kMb3Part11[] = {
    number(947, 10.0f),                 // Si2Knee Knee band 5
    number(957, 0.1f),                  // Mb3Gat Gate level band 5
    number(967, 2097152.0f),            // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
};

constexpr PresetStep kMb3Part12_generic[] = {
    number(898, 5194.0913f),            // Mb3Thre Threshold level band 6
};

constexpr PresetStep kMb3Part12_web[] = {
    number(898, 6235.4795f),            // Mb3Thre Threshold level band 6
};

constexpr PresetStep kMb3Part12_fm[] = {
    number(898, 2605.7f),               // Mb3Thre Threshold level band 6
};

constexpr PresetStep kMb3Part13[] = {
    number(948, 10.1f),                 // Si2Knee Knee band 6
    number(958, 0.1f),                  // Mb3Gat Gate level band 6
    number(968, 2097152.0f),            // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
};

constexpr PresetStep kMb3Part14_generic[] = {
    number(899, 5190.7686f),            // Mb3Thre Threshold level band 7
};

constexpr PresetStep kMb3Part14_web[] = {
    number(899, 6153.487f),             // Mb3Thre Threshold level band 7
};

constexpr PresetStep kMb3Part14_fm[] = {
    number(899, 2547.4216f),            // Mb3Thre Threshold level band 7
};

constexpr PresetStep kMb3Part15[] = {
    number(949, 10.0f),                 // Si2Knee Knee band 7
    number(959, 0.1f),                  // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 1449.5609f),            // Mb3Thre Threshold level band 8
    number(950, 10.0f),                 // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 1382.1527f),            // Mb3Thre Threshold level band 9
    number(951, 10.0f),                 // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
};

constexpr PresetStep kMb3Part15_2[] = {
    flag(1810, 1),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 2.0f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 1),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 2.0f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 1),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.0f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 4.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 1),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 2.0f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 1),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 2.0f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 4.0f),                 // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 1),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 1),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 2.0f),                 // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5f),                 // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 1),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 1),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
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
    number(1000, 32.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 32.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 0.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 0.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 0.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 0.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 0.0f),                 // Mb3Look Look-ahead time band 5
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
};

constexpr PresetStep kOutputFilterPart1[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 30.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
};

constexpr PresetStep kOutputFilterPart2_generic_web[] = {
    number(99, 24000.0f),               // BpLowFrq Lowpass filter
};

constexpr PresetStep kOutputFilterPart2_fm[] = {
    number(99, 15580.0f),               // BpLowFrq Lowpass filter
};

constexpr PresetStep kOutputFilterPart3[] = {
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kPhaseRotatorPart1_generic_web[] = {
    flag(257, 0),                       // PrEnable Enabled
};

constexpr PresetStep kSingleband2Part1_generic_fm[] = {
    flag(549, 1),                       // Si2Enab Enabled
};

constexpr PresetStep kSingleband2Part1_web[] = {
    flag(549, 0),                       // Si2Enab Enabled
};

constexpr PresetStep kSingleband2Part2[] = {
    flag(550, 0),                       // Si2Diff Difference
};

constexpr PresetStep kSingleband2Part3_generic[] = {
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
};

constexpr PresetStep kSingleband2Part3_web_fm[] = {
    number(1887, 0.5f),                 // Si2Dens Density
    number(1888, 0.1f),                 // Si2Aggr Aggressiveness
};

constexpr PresetStep kSingleband2Part4_generic[] = {
    number(553, 6.0f),                  // Si2Rat Ratio
};

constexpr PresetStep kSingleband2Part4_fm[] = {
    number(553, 1.0f),                  // Si2Rat Ratio
};

constexpr PresetStep kSingleband2Part5_generic[] = {
    number(555, 4.0f),                  // Si2Dwn Attack (time to drop 86%% in ms)
};

constexpr PresetStep kSingleband2Part5_web_fm[] = {
    number(555, 0.0f),                  // Si2Dwn Attack (time to drop 86%% in ms)
};

constexpr PresetStep kSingleband2Part6_generic[] = {
    number(554, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms)
};

constexpr PresetStep kSingleband2Part6_web[] = {
    number(554, 5.5434117f),            // Si2Ups Release (time to rise 10 dB in ms)
};

constexpr PresetStep kSingleband2Part6_fm[] = {
    number(554, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms)
};

constexpr PresetStep kSingleband2Part7_generic[] = {
    number(824, 25.0f),                 // Si2Brak Soft release start
};

constexpr PresetStep kSingleband2Part7_web_fm[] = {
    number(824, 0.0f),                  // Si2Brak Soft release start
};

constexpr PresetStep kSingleband2Part8[] = {
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.0f),                 // Si2Spri Gass mode
};

constexpr PresetStep kSingleband2Part9_generic[] = {
    number(551, 1.0f),                  // Si2Amp Singleband Drive
};

constexpr PresetStep kSingleband2Part9_web[] = {
    number(551, 0.8019417f),            // Si2Amp Singleband Drive
};

constexpr PresetStep kSingleband2Part9_fm[] = {
    number(551, 0.99973315f),           // Si2Amp Singleband Drive
};

constexpr PresetStep kSingleband2Part10_generic_fm[] = {
    number(823, 1.0f),                  // Si2AmpO Output Level
};

constexpr PresetStep kSingleband2Part10_web[] = {
    number(823, 0.82f),                 // Si2AmpO Output Level
};

constexpr PresetStep kSingleband2Part11_generic[] = {
    number(552, 16384.0f),              // Si2Thre Threshold level
};

constexpr PresetStep kSingleband2Part11_web_fm[] = {
    number(552, 32767.498f),            // Si2Thre Threshold level
};

constexpr PresetStep kSingleband2Part12[] = {
    number(557, 10.0f),                 // Si2Knee Knee
};

constexpr PresetStep kSingleband2Part13_generic[] = {
    number(556, 512.0f),                // Si2Gat Gate level
};

constexpr PresetStep kSingleband2Part13_web_fm[] = {
    number(556, 0.1f),                  // Si2Gat Gate level
};

constexpr PresetStep kSingleband2Part14_generic[] = {
    number(558, 32977.406f),            // Si2Lim Limit level
};

constexpr PresetStep kSingleband2Part14_web[] = {
    number(558, 2097152.0f),            // Si2Lim Limit level
};

constexpr PresetStep kSingleband2Part14_fm[] = {
    number(558, 32745.334f),            // Si2Lim Limit level
};

constexpr PresetStep kSingleband2Part16_generic_web[] = {
    number(821, 1.0f),                  // Si2FB Feedback
};

constexpr PresetStep kSingleband2Part16_fm[] = {
    number(821, 0.0f),                  // Si2FB Feedback
};

constexpr PresetStep kSingleband2Part17[] = {
    number(1878, 4.0f),                 // Si2Look Look-ahead time
};

constexpr PresetStep kSingleband2Part18_generic[] = {
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
};

constexpr PresetStep kSingleband2Part18_web_fm[] = {
    number(2506, 0.01f),                // Si2LimD Limiter attack distortion
};

constexpr PresetStep kSingleband2Part19[] = {
    flag(1806, 1),                      // Si2FAOn Fast Attack enabled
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
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    flag(564, 0),                       // Si2PeqOn Peq On
    curve(565, kFlat256),               // Si2PEQ PEQ
};

constexpr PresetStep kOutputStagePart1[] = {
    flag(10, 0),                        // HaEnab Hard limit output
    flag(278, 0),                       // LoEnab Enabled
    number(279, 3.61f),                 // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kOutputStagePart2_generic[] = {
    flag(105, 1),                       // FiLiEnab Enabled
};

constexpr PresetStep kOutputStagePart2_web_fm[] = {
    flag(105, 0),                       // FiLiEnab Enabled
};

constexpr PresetStep kOutputStagePart3[] = {
    flag(106, 0),                       // FiLiDiff Difference
};

constexpr PresetStep kOutputStagePart4_generic[] = {
    number(107, 0.9f),                  // FiLiAmp Pre-amp
    flag(206, 1),                       // FiLiLoCp Reduced CPU processing
    flag(204, 1),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.0f),                  // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kOutputStagePart4_web_fm[] = {
    number(107, 1.0f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.75f),                 // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kExtraLoudnessPart1_generic[] = {
    flag(539, 0),                       // LdEnab Extra loudness - Enabled
};

constexpr PresetStep kExtraLoudnessPart2_generic_web[] = {
    number(8, 1.0f),                    // LdVal Extra loudness
    flag(349, 0),                       // OvEnab Oversample limiters
};

constexpr PresetStep kExtraLoudnessPart2_fm[] = {
    number(8, 0.85f),                   // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
};

constexpr PresetStep kExtraLoudnessPart3[] = {
    flag(2833, 0),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "128"),                  // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.95f),                // LdPreLvT Extra loudness - Pre-limiter level clipping thre
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshol
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.0f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 160.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caus
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 131072.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphas
};

constexpr PresetStep kExtraLoudnessPart4_generic_web[] = {
    number(397, 0.0f),                  // LdQual Extra loudness - Clipping strictness
};

constexpr PresetStep kExtraLoudnessPart4_fm[] = {
    number(397, 20.0f),                 // LdQual Extra loudness - Clipping strictness
};

constexpr PresetStep kExtraLoudnessPart5[] = {
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.0f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    number(409, 10.0f),                 // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 80.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 220.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.91f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.71f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations -
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations -
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.27863947f),           // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    number(465, 2.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sen
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone pro
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sens
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD thre
    curve(2520, kFlat64),               // ClPEQ PER
};

}  // namespace

const PresetSegment body_18001_generic[] = {
    kCommonLevelsPart1, kCommonLevelsPart2_generic, kCommonLevelsPart3, kDeclipperDcEnableOff,
    kDeclipperPart2, kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGate, kFmHissFmHiEnabOffFmHiHiMe7_5,
    kZadozerEdovovuz2Mb3EnabOff, kZadozerPart2, kZadozerEdovovuz2XpMult0_88,
    kZadozerEdovovuz2XpDetct0_2V2, kZadozerEdovovuz2XpSmR0_15, kZadozerEdovovuz2Si2DiffOnV6,
    kZadozerEdovovuz2XpRsLMul1V2, kZadozerEdovovuz2XpRsLMul00062V3, kZadozerEdovovuz2XpRsLMul00062V2,
    kZadozerEdovovuz2Mb3Frq0126V2, kZadozerEdovovuz2Mb3Frq0126, kZadozerEdovovuz2NDChSe0V3,
    kZadozerEdovovuz2NDChSe0V2, kPreCompressor, kPreCompressorBass,
    kPostAgcCompressorPACEnabOffSi1Aggr1, kStereoPart1, kStereoPart2_generic, kStereoPart3,
    kStereoPart4_generic, kStereoPart5, kStereoDelayStDlOnOff, kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer, kMb3Part1, kMb3Part2_generic, kMb3Part3_generic_web, kMb3Part4_generic, kMb3Part5,
    kMb3Part6_generic, kMb3Part7, kMb3Part8_generic, kMb3Part9, kMb3Part10_generic, kMb3Part11,
    kMb3Part12_generic, kMb3Part13, kMb3Part14_generic, kMb3Part15, kMultibandCompressor3MbAtGa1V2,
    kMb3Part15_2, kMultibandCompressor3Mb3LimD0_03, kMultibandCompressor3MB3PkBV1_5678V2,
    kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff, kMultibandCompressorMbEnClipOn,
    kMultibandCompressorMbLinkAtOff, kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25, kMultibandCompressorMbUp_B095eMinus5, kOutputFilterPart1,
    kOutputFilterPart2_generic_web, kOutputFilterPart3, kBassBoostBbEnableOffBbHFrq2250,
    kPhaseRotatorPart1_generic_web, kPhaseRotatorPrEarlyOff,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2, kSingleband2Part1_generic_fm, kSingleband2Part2,
    kSingleband2Part3_generic, kSingleband2Part4_generic, kSingleband2Part5_generic,
    kSingleband2Part6_generic, kSingleband2Part7_generic, kSingleband2Part8,
    kSingleband2Part9_generic, kSingleband2Part10_generic_fm, kSingleband2Part11_generic,
    kSingleband2Part12, kSingleband2Part13_generic, kSingleband2Part14_generic,
    kSingleband2Si2LimRl70, kSingleband2Part16_generic_web, kSingleband2Part17,
    kSingleband2Part18_generic, kSingleband2Part19,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kOutputStagePart1,
    kOutputStagePart2_generic, kOutputStagePart3, kOutputStagePart4_generic,
    kExtraLoudnessPart1_generic, kExtraLoudnessPart2_generic_web, kExtraLoudnessPart3,
    kExtraLoudnessPart4_generic_web, kExtraLoudnessPart5,
};

const PresetSegment body_18001_web[] = {
    kCommonLevelsPart1, kCommonLevelsPart2_web, kCommonLevelsPart3, kDeclipperDcEnableOn,
    kDeclipperPart2, kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGate, kFmHissFmHiEnabOffFmHiHiMe7_5,
    kZadozerEdovovuz2Mb3EnabOn, kZadozerPart2, kZadozerEdovovuz2XpMult0_88,
    kZadozerEdovovuz2XpDetct0_2V2, kZadozerEdovovuz2XpSmR0_15, kZadozerEdovovuz2Si2DiffOnV6,
    kZadozerEdovovuz2XpRsLMul1V2, kZadozerEdovovuz2XpRsLMul00062V3, kZadozerEdovovuz2XpRsLMul00062V2,
    kZadozerEdovovuz2Mb3Frq0126V2, kZadozerEdovovuz2Mb3Frq0126, kZadozerEdovovuz2NDChSe0V3,
    kZadozerEdovovuz2NDChSe0V2, kPreCompressor, kPreCompressorBass,
    kPostAgcCompressorPACEnabOffSi1Aggr1, kStereoPart1, kStereoPart2_web_fm, kStereoPart3,
    kStereoPart4_web_fm, kStereoPart5, kStereoDelayStDlOnOff, kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer, kMb3Part1, kMb3Part2_web_fm, kMb3Part3_generic_web, kMb3Part4_web_fm, kMb3Part5,
    kMb3Part6_web_fm, kMb3Part7, kMb3Part8_web_fm, kMb3Part9, kMb3Part10_web, kMb3Part11,
    kMb3Part12_web, kMb3Part13, kMb3Part14_web, kMb3Part15, kMultibandCompressor3MbAtGa1V2,
    kMb3Part15_2, kMultibandCompressor3Mb3LimD0_03, kMultibandCompressor3MB3PkBV1_5678V2,
    kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff, kMultibandCompressorMbEnClipOn,
    kMultibandCompressorMbLinkAtOff, kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25, kMultibandCompressorMbUp_B095eMinus5, kOutputFilterPart1,
    kOutputFilterPart2_generic_web, kOutputFilterPart3, kBassBoostBbEnableOffBbHFrq2250,
    kPhaseRotatorPart1_generic_web, kPhaseRotatorPrEarlyOff,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2, kSingleband2Part1_web, kSingleband2Part2,
    kSingleband2Part3_web_fm, kSingleband2Si2Rat1000, kSingleband2Part5_web_fm,
    kSingleband2Part6_web, kSingleband2Part7_web_fm, kSingleband2Part8, kSingleband2Part9_web,
    kSingleband2Part10_web, kSingleband2Part11_web_fm, kSingleband2Part12,
    kSingleband2Part13_web_fm, kSingleband2Part14_web, kSingleband2Si2LimRl70,
    kSingleband2Part16_generic_web, kSingleband2Part17, kSingleband2Part18_web_fm,
    kSingleband2Part19, kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kOutputStagePart1, kOutputStagePart2_web_fm, kOutputStagePart3, kOutputStagePart4_web_fm,
    kCommonLdEnabOn, kExtraLoudnessPart2_generic_web, kExtraLoudnessPart3,
    kExtraLoudnessPart4_generic_web, kExtraLoudnessPart5,
};

const PresetSegment body_18001_fm[] = {
    kFmTransmitter, kBs412B412OnOffB412Amp1B412Tar0, kSinglebandCompressor412Up2_2565eMinus05,
    kBs412Composite, kCommonLevelsPart1, kCommonLevelsPart2_fm, kCommonLevelsPart3,
    kDeclipperDcEnableOn, kDeclipperPart2, kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGate,
    kFmHissFmHiEnabOffFmHiHiMe7_5, kZadozerEdovovuz2Mb3EnabOn, kZadozerPart2,
    kZadozerEdovovuz2XpMult0_88, kZadozerEdovovuz2XpDetct0_2V2, kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2Si2DiffOnV6, kZadozerEdovovuz2XpRsLMul1V2, kZadozerEdovovuz2XpRsLMul00062V3,
    kZadozerEdovovuz2XpRsLMul00062V2, kZadozerEdovovuz2Mb3Frq0126V2, kZadozerEdovovuz2Mb3Frq0126,
    kZadozerEdovovuz2NDChSe0V3, kZadozerEdovovuz2NDChSe0V2, kPreCompressor, kPreCompressorBass,
    kPostAgcCompressorPACEnabOffSi1Aggr1, kStereoPart1, kStereoPart2_web_fm, kStereoPart3,
    kStereoPart4_web_fm, kStereoPart5, kStereoDelayStDlOnOff, kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer, kMb3Part1, kMb3Part2_web_fm, kMb3Part3_fm, kMb3Part4_web_fm, kMb3Part5,
    kMb3Part6_web_fm, kMb3Part7, kMb3Part8_web_fm, kMb3Part9, kMb3Part10_fm, kMb3Part11,
    kMb3Part12_fm, kMb3Part13, kMb3Part14_fm, kMb3Part15, kMultibandCompressor3MbAtGa1V2,
    kMb3Part15_2, kMultibandCompressor3Mb3LimD0_03, kMultibandCompressor3MB3PkBV1_5678V2,
    kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff, kMultibandCompressorMbEnClipOn,
    kMultibandCompressorMbLinkAtOff, kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25, kMultibandCompressorMbUp_B095eMinus5, kOutputFilterPart1,
    kOutputFilterPart2_fm, kOutputFilterPart3, kBassBoostBbEnableOffBbHFrq2250,
    kPhaseRotatorPrEnableOn, kPhaseRotatorPrEarlyOff, kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2,
    kSingleband2Part1_generic_fm, kSingleband2Part2, kSingleband2Part3_web_fm, kSingleband2Part4_fm,
    kSingleband2Part5_web_fm, kSingleband2Part6_fm, kSingleband2Part7_web_fm, kSingleband2Part8,
    kSingleband2Part9_fm, kSingleband2Part10_generic_fm, kSingleband2Part11_web_fm,
    kSingleband2Part12, kSingleband2Part13_web_fm, kSingleband2Part14_fm, kSingleband2Si2LimRl70,
    kSingleband2Part16_fm, kSingleband2Part17, kSingleband2Part18_web_fm, kSingleband2Part19,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kOutputStagePart1,
    kOutputStagePart2_web_fm, kOutputStagePart3, kOutputStagePart4_web_fm, kCommonLdEnabOn,
    kExtraLoudnessPart2_fm, kExtraLoudnessPart3, kExtraLoudnessPart4_fm, kExtraLoudnessPart5,
};

}  // namespace vantrel::body_tables
