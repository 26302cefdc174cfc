// The web and generic preset bodies of 0x22003 and 0x22001 (each serves its
// generic "(soft)" row and its web/DAB/HD row): every setting, curve points
// included, in body order, one segment per section, each body with segments of
// its own but for the middle stretch of the 0x22003 Multiband Compressor 5
// (from the limiter of band 8 to the first coupling value), which it sends as
// 0x22002 does, so that section stands in three segments. 0x22003 (3,171
// settings) keeps the order of the 0x22002 body, Dovo Duze after Multiband
// Compressor 5; 0x22001 (3,092) sends the same order without the PNR switch,
// Dovo Duze, the spectral-balance settings of both multiband stages and the
// non-FM loudness; its declipper, FM hiss and phase rotator settings and its
// three side-chain curves (the AGC's, the post-AGC compressor's and
// Singleband Compressor 2's) are those of 0x22005, whose segments and curves
// it sends. Curve points run from element 0 upwards on the logarithmic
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

constexpr auto kPhEqPeq_1895_22003 = curve_points<256>({
    run(0, 4, 48.57143f, kChosen),
    run(5, 7, 48.21769f, kChosen),
    at(8, {47.785713f, 47.785713f}, kChosen),
    run(10, 12, 47.34694f, kChosen),
    at(13, {46.908165f, 46.908165f, 46.561226f}, kChosen),
    at(16, {46.561226f, 46.214287f, 46.214287f, 45.85714f, 45.85714f, 45.591835f, 45.336735f, 45.336735f}, kChosen),
    at(24, {44.9898f, 44.9898f, 44.714287f, 44.459183f, 44.459183f, 44.204082f, 44.02041f, 43.67347f}, kChosen),
    at(32, {43.67347f, 43.265305f, 42.836735f, 42.42857f, 42.02041f, 41.591835f, 41.183674f, 40.77551f}, kChosen),
    at(40, {40.34694f, 39.938774f, 39.530613f, 39.122448f, 38.69388f, 38.285713f, 37.877552f, 37.44898f}, kChosen),
    at(48, {37.040817f, 36.632652f, 36.204082f, 35.795918f, 35.387756f, 34.959183f, 34.55102f, 34.142857f}, kChosen),
    at(56, {33.714287f, 33.30612f, 32.89796f, 32.489796f, 32.061226f, 31.65306f, 31.244898f, 30.816326f}, kChosen),
    at(64, {30.408161f, 29.44898f, 28.489796f, 27.530613f, 26.571428f, 25.612246f, 24.632652f, 23.67347f}, kChosen),
    at(72, {22.714285f, 21.755102f, 20.795918f, 19.836735f, 18.87755f, 17.918367f, 16.959183f, 16.0f}, kChosen),
    at(80, {15.020409f, 14.061225f, 13.102041f, 12.142858f, 11.183674f, 10.22449f, 9.265306f, 8.306123f}, kChosen),
    at(88, {7.3469386f, 6.387755f, 5.408163f, 4.4489794f, 3.489796f, 2.5306122f, 1.5714285f, 0.6122446f}, kChosen),
    run(96, 255, 0.0f, kGiven)});

constexpr auto kEqPeq_1004_22003 = curve_points<256>({
    run(0, 79, 0.0f, kChosen),
    at(80, {-0.0612241f, -0.0612241f, 0.0612249f, 0.1836734f, 0.3061227f, 0.3673468f, 0.3673468f, 0.4285717f}, kChosen),
    at(88, {0.489796f}, kChosen),
    run(89, 99, 0.5510201f, kChosen),
    run(100, 106, 0.489796f, kChosen),
    run(107, 109, 0.4285717f, kChosen),
    run(110, 112, 0.3673468f, kChosen),
    run(113, 167, 0.0f, kGiven),
    at(168, {-0.0612241f, 0.0f, 0.0f, 0.1224485f, 0.1530609f, 0.1836734f, 0.2448983f, 0.2448983f}, kChosen),
    at(176, {0.3061227f, 0.3673468f, 0.3673468f}, kChosen),
    run(179, 197, 0.4285717f, kChosen),
    at(198, {0.4408166f, 0.4530615f}, kChosen),
    at(200, {0.4653063f, 0.4775512f}, kChosen),
    run(202, 212, 0.489796f, kChosen),
    run(213, 217, 0.4285717f, kChosen),
    run(218, 229, 0.3673468f, kChosen),
    run(230, 233, 0.4285717f, kChosen),
    run(234, 237, 0.3673468f, kChosen),
    run(238, 248, 0.4285717f, kChosen),
    at(249, {0.3979592f, 0.3061227f, 0.1836734f, -0.0612241f, -0.2448975f, -1.3469388f, -7.591837f}, kChosen)});

constexpr auto kClPEQ_2520_22003 = curve_points<64>({
    run(0, 3, 1.3073931f, kChosen),
    run(4, 9, 1.3540857f, kChosen),
    run(10, 16, 1.4007783f, kChosen),
    run(17, 19, 1.3540857f, kChosen),
    run(20, 23, 1.3073931f, kChosen),
    at(24, {1.2607005f, 1.2140079f, 1.1673152f, 1.1206226f, 1.07393f, 0.8120298f, 0.8120298f}, kChosen),
    run(31, 63, 0.0f, kGiven)});

constexpr auto kEqPeq_1004_22001 = curve_points<256>({
    at(0, {-0.0612241f, -0.0612241f}, kChosen),
    run(2, 9, 0.0f, kChosen),
    run(10, 12, 0.13605443f, kChosen),
    at(13, {0.29591835f, 0.29591835f, 0.43877554f}, kChosen),
    at(16, {0.43877554f, 0.56122446f, 0.56122446f, 0.70408165f, 0.70408165f, 0.79591835f, 0.9081633f, 0.9081633f}, kChosen),
    at(24, {1.0306122f, 1.0306122f, 1.1428572f, 1.2346939f, 1.2346939f, 1.3265306f, 1.4081633f, 1.4693873f}, kChosen),
    at(32, {1.4693873f, 1.5510204f, 1.6122448f, 1.6938776f}, kChosen),
    run(36, 68, 1.7755105f, kChosen),
    run(69, 78, 1.7142856f, kChosen),
    at(79, {1.7755105f}, kChosen),
    run(80, 90, 1.8367349f, kChosen),
    run(91, 102, 1.7755105f, kChosen),
    run(103, 108, 1.7142856f, kChosen),
    at(109, {1.7755105f, 1.7755105f, 1.7142856f}, kChosen),
    at(112, {1.7142856f, 1.6734694f, 1.6326531f, 1.5714285f, 1.5306122f, 1.4897959f, 1.4489796f, 1.4081633f}, kChosen),
    at(120, {1.3469387f, 1.3061224f, 1.2653061f, 1.2244898f, 1.1836735f, 1.1224489f, 1.0816326f, 1.0408162f}, kChosen),
    at(128, {1.0408162f, 1.0f, 0.9591837f, 0.9183673f, 0.85714287f, 0.81632656f, 0.7755102f, 0.7346939f}, kChosen),
    at(136, {0.6938776f, 0.6530612f, 0.6122449f, 0.5510204f, 0.5102041f, 0.46938777f, 0.42857143f, 0.3877551f}, kChosen),
    at(144, {0.3469388f, 0.30612245f, 0.24489796f, 0.20408164f, 0.1632653f}, kChosen),
    run(149, 161, 0.1224485f, kChosen),
    at(162, {0.1632653f, 0.20408164f, 0.24489796f, 0.26530612f, 0.30612245f, 0.3469388f}, kChosen),
    at(168, {0.3877551f, 0.42857143f, 0.46938777f, 0.48979592f, 0.53061223f, 0.5714286f}, kChosen),
    run(174, 180, 0.6122451f, kChosen),
    at(181, {0.5510204f, 0.5102041f, 0.4489796f}, kChosen),
    at(184, {0.3877551f, 0.3469388f, 0.2857143f, 0.2244898f, 0.1632653f, 0.12244898f}, kChosen),
    run(190, 196, 0.0612249f, kChosen),
    run(197, 199, 0.0f, kGiven),
    run(200, 208, -0.0612241f, kChosen),
    at(209, {0.0f, 0.06122449f, 0.12244898f, 0.18367347f, 0.24489796f, 0.30612245f, 0.36734694f}, kChosen),
    at(216, {0.42857143f, 0.48979592f, 0.5510204f, 0.6122449f, 0.67346936f, 0.7346939f, 0.79591835f, 0.85714287f}, kChosen),
    at(224, {0.9183671f, 0.93877554f, 0.97959185f, 1.0f}, kChosen),
    run(228, 239, 1.0408162f, kChosen),
    at(240, {0.97959185f, 0.93877554f, 0.877551f, 0.8367347f, 0.7755102f, 0.71428573f, 0.67346936f, 0.6122451f}, kChosen),
    at(248, {0.1836734f, -0.3673468f, -1.1020403f, -1.7142856f, -2.4489791f, -3.4285712f, -4.102041f, -9.0f}, kChosen)});

constexpr PresetStep kDeclipper_22003[] = {
    flag(351, 0),                       // DcEnable
    flag(356, 0),                       // DcAnalog
    flag(1546, 1),                      // DcMp3
    number(353, 1.0f),                  // DcMp3Smp
    number(352, 0.92499995f),           // DcMp3Mar
};

constexpr PresetStep kNoiseGate_22003[] = {
    flag(11, 1),                        // NoisEnab
    flag(12, 0),                        // NoisDiff
    number(13, 0.9976118f),             // NoisLevl
    number(218, 1.0f),                  // NoisLvl1
    number(219, 1.0f),                  // NoisLvl2
    number(220, 1.0f),                  // NoisLvl3
    number(221, 1.0f),                  // NoisLvl4
    number(222, 0.99753016f),           // NoisLvl5
    number(223, 0.9964578f),            // NoisLvl6
    number(224, 0.6859196f),            // NoisLvl7
};

constexpr PresetStep kMainGains_22003[] = {
    number(6, 10.001f),                 // MainPreA
    number(7, 0.891f),                  // MainPosA
    flag(540, 1),                       // MainPosL
};

constexpr PresetStep kZadozerEdovovuz2_22003[] = {
    flag(2176, 1),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 0.9120251f),           // XpMultTt
    number(2178, 7.0f),                 // Mb3Bands
    number(2179, 0.2f),                 // Mb3Coup
    number(2180, 0.61f),                // Mb3LoLo
    number(2181, 0.61f),                // Mb3LoHi
    flag(2758, 0),                      // NDFlatTp
    number(2182, 0.44f),                // Mb3Flat
    number(2264, 0.88f),                // XpMult
    number(2274, 0.2f),                 // XpDetct
    number(2265, 0.88f),                // XpMult
    number(2275, 0.2f),                 // XpDetct
    number(2266, 0.88f),                // XpMult
    number(2276, 0.2f),                 // XpDetct
    number(2267, 0.88f),                // XpMult
    number(2277, 0.2f),                 // XpDetct
    number(2268, 0.88f),                // XpMult
    number(2278, 0.2f),                 // XpDetct
    number(2269, 0.86f),                // XpMult
    number(2279, 0.2f),                 // XpDetct
    number(2270, 0.84f),                // XpMult
    number(2280, 0.2f),                 // XpDetct
    number(2271, 0.82f),                // XpMult
    number(2281, 0.2f),                 // XpDetct
    number(2272, 0.8f),                 // XpMult
};

constexpr PresetStep kPhaseRotator_22003[] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 0),                      // PrEarly
    number(258, 250.31395f),            // PrFrq
    number(259, 1749.8145f),            // PrSpd
    number(260, 2.9957068f),            // PrRot
    number(261, 0.95100045f),           // PrSmoot
    number(332, 128.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

constexpr PresetStep kPhaseEqualizer_22003[] = {
    flag(1894, 1),                      // PhEqOn
    number(3016, 1.0f),                 // PhLookA
    number(3018, 0.5f),                 // PhLookA
    curve(1895, kPhEqPeq_1895_22003),   // PhEqPeq
};

constexpr PresetStep kPreCompressor_22003[] = {
    flag(25, 1),                        // AgEnable
    number(27, 43674.957f),             // AgTarget
    flag(2608, 1),                      // AgMatrix
    number(2609, 0.5f),                 // AgMatSte
    number(2610, 0.2f),                 // AgMatStM
    flag(2611, 1),                      // AgMatSMx
    flag(330, 0),                       // AgGateBf
    number(274, 15486.684f),            // AgGate
    number(432, 1.5f),                  // AgJmpTr
    number(433, 0.75f),                 // AgJmpSt
    number(444, 0.18848167f),           // AgLoudVo
    flag(276, 0),                       // Ag1770Hd
    flag(337, 0),                       // Ag1770Bs
    flag(431, 0),                       // AgBS412
    number(350, 0.0f),                  // AgStart
    number(338, 1.51f),                 // AgUpPush
    number(254, 1.0f),                  // AgBands
    number(29, 2.918e-06f),             // AgUp_B01
    number(31, 0.000160951f),           // AgDn_B01
    number(256, 1.75f),                 // AgRmPA1
    number(30, 2.62e-06f),              // AgUp_B03
    number(32, 0.000120713f),           // AgDn_B03
    number(378, 1.75f),                 // AgRmPA2
    flag(2593, 1),                      // AgImpRel
    text(2594, "Follow latency"),       // AgBLat
    number(277, 0.3f),                  // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.3f),                  // AgRelHi
    number(270, 1.5f),                  // AgRelMHi
    number(291, 0.3f),                  // AgBasLcS
    number(271, 0.65f),                 // AgReVHi
    flag(1547, 0),                      // AgPeqOn
    curve(1548, kFlat256),     // AgPEQ
    flag(2728, 1),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2747, 0.32f),                // AgSepOff
    number(2731, 2.0f),                 // AgSepBXL
    number(2729, 5.0e+01f),             // AgSepBFr
    number(2730, 12.0f),                // AgSepBFS
    number(2754, 1.0e+01f),             // AgSepBIR
    flag(2748, 1),                      // AHSepHOn
    number(2749, 1.5f),                 // AHSepOff
    number(2750, 4.0f),                 // AHSepHXL
    number(2751, 4.0e+03f),             // AHSepHFr
    number(2752, 6.0f),                 // AHSepHFS
    number(2753, 1.0e+01f),             // AgSepHIR
};

constexpr PresetStep kPreCompressorBass_22003[] = {
    flag(340, 1),                       // AbEnab
    number(341, 1.0f),                  // AbRelMax
    number(342, 0.028955568f),          // AbUp
    number(343, 0.059332304f),          // AbDn
    number(344, 1.5f),                  // AbRmPA
};

constexpr PresetStep kPostAgcCompressor_22003[] = {
    flag(1260, 0),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    text(3709, "Old"),                  // PA12
    number(1885, 1.0e+01f),             // Si1Aggr
    number(1262, 1.5f),                 // PACThre
    number(1267, 1.1f),                 // PACKnee
    number(1265, 4.0f),                 // PACDwn
    number(3710, 14.523219f),           // S3AThres
    flag(3786, 1),                      // PACSlAuA
    number(3711, 1.0f),                 // S3NSlowA
    number(3712, 0.1f),                 // S3ASlow
    number(3713, 0.05f),                // S3ATSpd
    number(2456, 1.0f),                 // PACAtGa
    number(1268, 2097152.0f),           // PACLim
    number(3714, 4.0f),                 // S3LTIME
    number(2505, 0.002f),               // Si1LimD
    number(2701, 7.0e+01f),             // PACLimRl
    flag(3715, 1),                      // S3LBC
    number(1264, 5.0e+01f),             // PACUps
    number(3716, 5.0e+01f),             // S3RThres
    flag(3787, 1),                      // PACSlAuR
    number(3717, 1.0f),                 // S3NSlowR
    number(3718, 0.0f),                 // S3RSlow
    number(3719, 0.025f),               // S3RTSpd
    number(3720, 0.0f),                 // S3RNonL
    number(1533, 25.0f),                // PACBrak
    number(2457, 1.0f),                 // PACRlGa
    number(2493, 0.0f),                 // PACUpTr
    number(2716, 0.0f),                 // PACSpri
    number(3721, 1.0f),                 // Si2GSpd
    number(3722, 0.0f),                 // Si2GStp
    number(1266, 0.0f),                 // PACGat
    text(1532, "RMS"),                  // PACDete
    number(3723, 1.0f),                 // S3Peak
    flag(1270, 0),                      // PACB1770
    flag(1271, 0),                      // PACB1770
    number(1531, 1.0f),                 // PACFB
    number(1263, 3.0f),                 // PACRat
    number(1269, 0.5f),                 // PACChSe
    number(3724, 2.0e+02f),             // S3LPFS
    number(3725, 2.97f),                // S3Ahead
    number(1877, 3.0f),                 // PACLook
    flag(1808, 0),                      // PACFAOn
    number(1809, 2.0f),                 // PACFARat
    number(1854, 4.0f),                 // PACFMin
    number(1850, 1.5f),                 // PACFAttF
    number(1851, 1.0f),                 // PACFRelF
    number(1272, 1.0f),                 // PACDyRi
    number(1273, 0.0f),                 // PACDyRi
    number(2613, 1.0e+01f),             // PACRmsBS
    number(2614, 1.5678f),              // PACPkBV
    number(2615, 1.6e+02f),             // PACPkBS
    number(2616, 3.0f),                 // PACPkBP
    flag(1274, 0),                      // PACPeqOn
    curve(1275, kFlat256),    // PACPEQ
};

constexpr PresetStep kStereo_22003[] = {
    flag(225, 1),                       // StAzimEn
    number(17, 60.000004f),             // StAzLim
    number(18, 0.5f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 1),                       // StBoRevb
    flag(231, 1),                       // StBoAbov
    number(228, 2.001885f),             // StBoStr
    number(229, 1.502723f),             // StBoMxIn
    number(230, 1.0f),                  // StBoMxIn
    flag(226, 0),                       // StImagEn
    flag(15, 0),                        // StImDiff
    flag(16, 0),                        // StImCBas
    number(23, 0.0f),                   // StImPhas
    number(19, 1.0f),                   // StImPhas
    number(22, 1.0f),                   // StImWidt
    number(21, 0.3f),                   // StImMxPh
    number(20, 1.0f),                   // StImLim
    number(24, 0.0f),                   // StImStSt
};

constexpr PresetStep kEqualizer_22003[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_1004_22003),     // EqPeq
};

constexpr PresetStep kMultibandCompressor3_22003[] = {
    flag(828, 1),                       // Mb3Enab
    text(3181, "New"),                  // Mb34
    number(1890, 1.8815863f),           // Mb3Dens
    number(1891, 2.1561987f),           // Mb3Aggr
    number(830, 7.9465094f),            // Mb3Drive
    number(831, 0.19f),                 // Mb3Amp
    number(1804, 1.0f),                 // Mb3AttM
    number(1805, 1.0f),                 // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    flag(1893, 0),                      // Mb3HiMed
    number(829, 7.0f),                  // Mb3Bands
    number(1866, 0.43282548f),          // Mb3Flat
    flag(2770, 1),                      // Mb3FlatT
    number(2480, 0.5f),                 // Mb3Flat
    flag(3811, 0),                      // Mb4FlatB
    number(3790, 4.0f),                 // M4GSpdW
    number(3791, 0.0f),                 // M4GStpW
    number(3792, 512.0f),               // Mb4GatW
    number(1879, 0.4f),                 // Mb3Coup
    flag(3015, 0),                      // Mb3CoDo
    number(1880, 0.71f),                // Mb3LoLo
    number(1881, 0.71f),                // Mb3LoHi
    flag(3019, 0),                      // Mb3NonLi
    number(3011, 0.0f),                 // Mb3L1_0
    number(3012, 0.0f),                 // Mb3L2_1
    number(3013, 0.0f),                 // Mb3LN2N1
    number(3014, 0.0f),                 // Mb3LN1N
    number(833, 4.0e+01f),              // Mb3Frq01
    number(903, 3.5017586f),            // Si2Rat
    number(913, 310.01227f),            // Si2Dwn
    number(923, 536.3286f),             // Si2Ups
    number(933, 0.4551662f),            // Si2Brak
    number(834, 1.3e+02f),              // Mb3Frq02
    number(904, 3.0f),                  // Si2Rat
    number(914, 158.72632f),            // Si2Dwn
    number(924, 454.68372f),            // Si2Ups
    number(934, 0.4551662f),            // Si2Brak
    number(835, 3.3e+02f),              // Mb3Frq03
    number(905, 3.0f),                  // Si2Rat
    number(915, 80.06726f),             // Si2Dwn
    number(925, 330.07007f),            // Si2Ups
    number(935, 0.4551662f),            // Si2Brak
    number(836, 8.6e+02f),              // Mb3Frq04
    number(906, 3.0f),                  // Si2Rat
    number(916, 73.31989f),             // Si2Dwn
    number(926, 2.5e+02f),              // Si2Ups
    number(936, 0.4551662f),            // Si2Brak
    number(837, 2.24e+03f),             // Mb3Frq05
    number(907, 3.5017412f),            // Si2Rat
    number(917, 50.31004f),             // Si2Dwn
    number(927, 219.68077f),            // Si2Ups
    number(937, 0.4551662f),            // Si2Brak
    number(838, 5.8e+03f),              // Mb3Frq06
    number(908, 3.9981585f),            // Si2Rat
    number(918, 22.67119f),             // Si2Dwn
    number(928, 139.61151f),            // Si2Ups
    number(938, 25.0f),                 // Si2Brak
    number(839, 1.5e+04f),              // Mb3Frq07
    number(909, 4.996704f),             // Si2Rat
    number(919, 17.256344f),            // Si2Dwn
    number(929, 110.94948f),            // Si2Ups
    number(939, 25.0f),                 // Si2Brak
    number(840, 1.8e+04f),              // Mb3Frq08
    number(910, 3.0f),                  // Si2Rat
    number(920, 4.0f),                  // Si2Dwn
    number(930, 2.5e+02f),              // Si2Ups
    number(940, 25.0f),                 // Si2Brak
    number(841, 2.1e+04f),              // Mb3Frq09
    number(911, 3.0f),                  // Si2Rat
    number(921, 4.0f),                  // Si2Dwn
    number(931, 2.5e+02f),              // Si2Ups
    number(941, 25.0f),                 // Si2Brak
    number(893, 3450.8723f),            // Mb3Thre
    number(943, 1.0e+01f),              // Si2Knee
    number(953, 0.0f),                  // Mb3Gat
    number(963, 31058.11f),             // Mb3Lim
    flag(3647, 1),                      // M4LBC
    number(2703, 7.0e+01f),             // Mb3LimRl
    number(863, 1.0f),                  // Mb3AmpO
    number(894, 4599.75f),              // Mb3Thre
    number(944, 1.0e+01f),              // Si2Knee
    number(954, 0.0f),                  // Mb3Gat
    number(964, 44534.87f),             // Mb3Lim
    flag(3648, 1),                      // M4LBC
    number(2704, 7.0e+01f),             // Mb3LimRl
    number(864, 1.0f),                  // Mb3AmpO
    number(895, 8192.0f),               // Mb3Thre
    number(945, 1.0e+01f),              // Si2Knee
    number(955, 0.0f),                  // Mb3Gat
    number(965, 43199.812f),            // Mb3Lim
    flag(3649, 1),                      // M4LBC
    number(2705, 7.0e+01f),             // Mb3LimRl
    number(865, 1.0f),                  // Mb3AmpO
    number(896, 8192.0f),               // Mb3Thre
    number(946, 1.0e+01f),              // Si2Knee
    number(956, 0.0f),                  // Mb3Gat
    number(966, 55094.79f),             // Mb3Lim
    flag(3650, 0),                      // M4LBC
    number(2706, 7.0e+01f),             // Mb3LimRl
    number(866, 1.0f),                  // Mb3AmpO
    number(897, 8192.0f),               // Mb3Thre
    number(947, 1.0e+01f),              // Si2Knee
    number(957, 0.0f),                  // Mb3Gat
    number(967, 53447.035f),            // Mb3Lim
    flag(3651, 0),                      // M4LBC
    number(2707, 7.0e+01f),             // Mb3LimRl
    number(867, 1.0f),                  // Mb3AmpO
    number(898, 8192.0f),               // Mb3Thre
    number(948, 1.0f),                  // Si2Knee
    number(958, 512.0f),                // Mb3Gat
    number(968, 60998.137f),            // Mb3Lim
    flag(3652, 0),                      // M4LBC
    number(2708, 7.0e+01f),             // Mb3LimRl
    number(868, 1.0f),                  // Mb3AmpO
    number(899, 8192.0f),               // Mb3Thre
    number(949, 1.0f),                  // Si2Knee
    number(959, 512.0f),                // Mb3Gat
    number(969, 61773.74f),             // Mb3Lim
    flag(3653, 0),                      // M4LBC
    number(2709, 7.0e+01f),             // Mb3LimRl
    number(869, 1.0f),                  // Mb3AmpO
    number(900, 8192.0f),               // Mb3Thre
    number(950, 1.0f),                  // Si2Knee
    number(960, 512.0f),                // Mb3Gat
    number(970, 2097152.0f),            // Mb3Lim
    flag(3654, 1),                      // M4LBC
    number(2710, 7.0e+01f),             // Mb3LimRl
    number(870, 1.0f),                  // Mb3AmpO
    number(901, 8192.0f),               // Mb3Thre
    number(951, 1.0f),                  // Si2Knee
    number(961, 512.0f),                // Mb3Gat
    number(971, 2097152.0f),            // Mb3Lim
    flag(3655, 1),                      // M4LBC
    number(2711, 7.0e+01f),             // Mb3LimRl
    number(871, 1.0f),                  // Mb3AmpO
};

// The per-band channel separation, detection, feedback, look-ahead and
// limiter distortion of Multiband Compressor 3, which the two bodies send
// alike but for two of them: 0x22003 runs every band with feedback and
// without channel separation, 0x22001 with the channel separation and
// without the feedback of 0x22002.
constexpr PresetStep kMultibandCompressor3_22003_3[] = {
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 0.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.002f),               // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 0.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.002f),               // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 0.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.002f),               // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 0.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.002f),               // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 0.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.002f),               // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.04f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.04f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.04f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.04f),                // Mb3LimD Limiter attack distortion band 9
};

constexpr PresetStep kMultibandCompressor3_22001_3[] = {
    number(853, 0.8f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 0.0f),                  // Mb3FB Feedback band 1
    number(1867, 0.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.002f),               // Mb3LimD Limiter attack distortion band 1
    number(854, 0.8f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 0.0f),                  // Mb3FB Feedback band 2
    number(1868, 0.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.002f),               // Mb3LimD Limiter attack distortion band 2
    number(855, 0.8f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 0.0f),                  // Mb3FB Feedback band 3
    number(1869, 0.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.002f),               // Mb3LimD Limiter attack distortion band 3
    number(856, 0.8f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 0.0f),                  // Mb3FB Feedback band 4
    number(1870, 0.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.002f),               // Mb3LimD Limiter attack distortion band 4
    number(857, 0.8f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 0.0f),                  // Mb3FB Feedback band 5
    number(1871, 0.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.002f),               // Mb3LimD Limiter attack distortion band 5
    number(858, 0.8f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 0.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.04f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.8f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 0.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.04f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.8f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 0.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.04f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.8f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 0.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.04f),                // Mb3LimD Limiter attack distortion band 9
};

constexpr PresetStep kMultibandCompressor3_22003_2[] = {
    number(2881, 1.0f),                 // Mb3Coup
    number(2882, 0.061055545f),         // Mb3Coup
    number(2883, 0.017820172f),         // Mb3Coup
    number(2884, 0.005023546f),         // Mb3Coup
    number(2885, 0.001417162f),         // Mb3Coup
    number(2886, 0.000402926f),         // Mb3Coup
    number(2887, 0.000196173f),         // Mb3Coup
    number(2888, 0.0f),                 // Mb3Coup
    number(2889, 0.0f),                 // Mb3Coup
    flag(2981, 1),                      // Mb3CoupA
    flag(2991, 1),                      // Mb3CoupN
    number(2891, 0.32854596f),          // Mb3Coup
    number(2892, 1.0f),                 // Mb3Coup
    number(2893, 0.2918682f),           // Mb3Coup
    number(2894, 0.08227829f),          // Mb3Coup
    number(2895, 0.023211021f),         // Mb3Coup
    number(2896, 0.006599333f),         // Mb3Coup
    number(2897, 0.002833591f),         // Mb3Coup
    number(2898, 0.0f),                 // Mb3Coup
    number(2899, 0.0f),                 // Mb3Coup
    flag(2982, 1),                      // Mb3CoupA
    flag(2992, 1),                      // Mb3CoupN
    number(2901, 0.095892124f),         // Mb3Coup
    number(2902, 0.2918682f),           // Mb3Coup
    number(2903, 1.0f),                 // Mb3Coup
    number(2904, 0.2819022f),           // Mb3Coup
    number(2905, 0.079525694f),         // Mb3Coup
    number(2906, 0.022610659f),         // Mb3Coup
    number(2907, 0.00970846f),          // Mb3Coup
    number(2908, 0.0f),                 // Mb3Coup
    number(2909, 0.0f),                 // Mb3Coup
    flag(2983, 1),                      // Mb3CoupA
    flag(2993, 1),                      // Mb3CoupN
    number(2911, 0.027032198f),         // Mb3Coup
    number(2912, 0.08227829f),          // Mb3Coup
    number(2913, 0.2819022f),           // Mb3Coup
    number(2914, 1.0f),                 // Mb3Coup
    number(2915, 0.28210384f),          // Mb3Coup
    number(2916, 0.08020746f),          // Mb3Coup
    number(2917, 0.03443911f),          // Mb3Coup
    number(2918, 0.0f),                 // Mb3Coup
    number(2919, 0.0f),                 // Mb3Coup
    flag(2984, 1),                      // Mb3CoupA
    flag(2994, 1),                      // Mb3CoupN
    number(2921, 0.007625887f),         // Mb3Coup
    number(2922, 0.023211021f),         // Mb3Coup
    number(2923, 0.079525694f),         // Mb3Coup
    number(2924, 0.28210384f),          // Mb3Coup
    number(2925, 1.0f),                 // Mb3Coup
    number(2926, 0.28431892f),          // Mb3Coup
    number(2927, 0.122079544f),         // Mb3Coup
    number(2928, 0.0f),                 // Mb3Coup
    number(2929, 0.0f),                 // Mb3Coup
    flag(2985, 1),                      // Mb3CoupA
    flag(2995, 1),                      // Mb3CoupN
    number(2931, 0.002168184f),         // Mb3Coup
    number(2932, 0.006599333f),         // Mb3Coup
    number(2933, 0.022610659f),         // Mb3Coup
    number(2934, 0.08020746f),          // Mb3Coup
    number(2935, 0.28431892f),          // Mb3Coup
    number(2936, 1.0f),                 // Mb3Coup
    number(2937, 0.42937538f),          // Mb3Coup
    number(2938, 0.0f),                 // Mb3Coup
    number(2939, 0.0f),                 // Mb3Coup
    flag(2986, 1),                      // Mb3CoupA
    flag(2996, 1),                      // Mb3CoupN
    number(2941, 0.000179054f),         // Mb3Coup
    number(2942, 0.000544988f),         // Mb3Coup
    number(2943, 0.00186724f),          // Mb3Coup
    number(2944, 0.006623715f),         // Mb3Coup
    number(2945, 0.023479706f),         // Mb3Coup
    number(2946, 0.08258228f),          // Mb3Coup
};

constexpr PresetStep kMultibandCompressor_22003[] = {
    flag(33, 0),                        // MbEnable
    flag(34, 0),                        // MbDiff
    flag(91, 1),                        // MbEnEq
    flag(92, 0),                        // MbEnEqBf
    flag(90, 1),                        // MbEnClip
    number(85, 1.0f),                   // MbComLim
    flag(290, 1),                       // MbFlat
    number(405, 1.0f),                  // MbVoicPr
    number(455, 4.0f),                  // MbVoicB1
    number(456, 7.0f),                  // MbVoicB2
    number(406, 0.0f),                  // MbLckB12
    flag(334, 0),                       // MbSteeOn
    number(331, 0.3f),                  // MbSteep
    flag(87, 1),                        // MbPost
};

constexpr PresetStep kMultibandCompressor5Part1_22003[] = {
    flag(3182, 1),                      // Mb5Enab
    number(3183, 1.0f),                 // Mb5Dens
    number(3184, 5.43988f),             // Mb5Aggr
    number(3185, 1.0f),                 // Mb5Drive
    number(3186, 1.0f),                 // Mb5Amp
    number(3187, 0.38248265f),          // Mb5AttM
    number(3188, 2.378392f),            // Mb5RelM
    flag(3191, 0),                      // Mb5HiMed
    number(3193, 7.0f),                 // Mb5Bands
    number(3194, 0.15581718f),          // Mb5Flat
    flag(3195, 0),                      // Mb5FlatT
    number(3196, 0.3f),                 // Mb5Flat
    flag(3812, 0),                      // Mb5FlatB
    number(3793, 4.0f),                 // M5GSpdW
    number(3794, 0.0f),                 // M5GStpW
    number(3795, 512.0f),               // Mb5GatW
    number(3198, 0.4f),                 // Mb5Coup
    flag(3199, 0),                      // Mb5CoDo
    number(3200, 0.71f),                // Mb5LoLo
    number(3201, 0.71f),                // Mb5LoHi
    flag(3202, 0),                      // Mb5NonLi
    number(3203, 0.15f),                // Mb5L1_0
    number(3204, 0.05f),                // Mb5L2_1
};

constexpr PresetStep kMultibandCompressor5Part1_22003_2[] = {
    number(3327, 8192.0f),              // Mb5Thre
    number(3337, 1.0f),                 // Si2Knee
    number(3387, 1.09f),                // Mb5AmpO
    number(3737, 1.0f),                 // Mb5Dens
    number(3328, 8192.0f),              // Mb5Thre
    number(3338, 1.0f),                 // Si2Knee
    number(3388, 1.04f),                // Mb5AmpO
    number(3738, 1.0f),                 // Mb5Dens
    number(3329, 8192.0f),              // Mb5Thre
    number(3339, 1.0f),                 // Si2Knee
    number(3389, 1.02f),                // Mb5AmpO
    number(3739, 1.0f),                 // Mb5Dens
    number(3330, 8192.0f),              // Mb5Thre
    number(3340, 1.0f),                 // Si2Knee
    number(3390, 1.01f),                // Mb5AmpO
    number(3740, 1.0f),                 // Mb5Dens
    number(3331, 8192.0f),              // Mb5Thre
    number(3341, 1.0f),                 // Si2Knee
    number(3391, 1.01f),                // Mb5AmpO
    number(3741, 1.0f),                 // Mb5Dens
    number(3332, 8192.0f),              // Mb5Thre
    number(3342, 1.0f),                 // Si2Knee
    number(3392, 1.01f),                // Mb5AmpO
    number(3742, 1.0f),                 // Mb5Dens
    number(3333, 8192.0f),              // Mb5Thre
    number(3343, 1.0f),                 // Si2Knee
    number(3393, 1.01f),                // Mb5AmpO
    number(3743, 1.0f),                 // Mb5Dens
    number(3334, 8192.0f),              // Mb5Thre
    number(3344, 1.0f),                 // Si2Knee
    number(3394, 1.0f),                 // Mb5AmpO
    number(3744, 1.0f),                 // Mb5Dens
    number(3335, 8192.0f),              // Mb5Thre
    number(3345, 1.0f),                 // Si2Knee
    number(3395, 1.0f),                 // Mb5AmpO
    number(3617, 25226.783f),           // Mb5Lim
    number(3607, 4.0f),                 // M5LTIME
    flag(3687, 0),                      // M5LBC
    number(3618, 25875.555f),           // Mb5Lim
    number(3608, 4.0f),                 // M5LTIME
    flag(3688, 0),                      // M5LBC
    number(3619, 33536.703f),           // Mb5Lim
    number(3609, 4.0f),                 // M5LTIME
    flag(3689, 0),                      // M5LBC
    number(3620, 34621.586f),           // Mb5Lim
    number(3610, 4.0f),                 // M5LTIME
    flag(3690, 0),                      // M5LBC
    number(3621, 39480.695f),           // Mb5Lim
    number(3611, 4.0f),                 // M5LTIME
    flag(3691, 0),                      // M5LBC
    number(3622, 43420.02f),            // Mb5Lim
    number(3612, 4.0f),                 // M5LTIME
    flag(3692, 0),                      // M5LBC
    number(3623, 43420.02f),            // Mb5Lim
    number(3613, 4.0f),                 // M5LTIME
    flag(3693, 0),                      // M5LBC
};

constexpr PresetStep kDovoDuze_22003[] = {
    flag(3915, 0),                      // BiyfOn12
    flag(3916, 1),                      // BiyfOn
    number(3918, 1.4962356f),           // BiyfVol
    number(3920, 5.0e+01f),             // BiyfLPF
    number(3922, 6.0f),                 // BiyfLPPF
    number(3921, 48.0f),                // BiyfLPDP
    number(3919, 1.5f),                 // BiyfDStp
    number(3923, 0.3f),                 // BiyfPCL
    number(3924, 1.6e+02f),             // BiyfVSF
    number(3925, 1.0f),                 // BiyfLVM
    flag(3926, 1),                      // Biy2On
    number(3928, 1.0f),                 // Biy2Vol
    number(3930, 85.0f),                // Biy2LPF
    number(3932, 4.0f),                 // Biy2LPPF
    number(3931, 96.0f),                // Biy2LPDP
    number(3929, 1.5f),                 // Biy2DStp
    number(3933, 0.3f),                 // Biy2PCL
    number(3934, 1.6e+02f),             // BiyfVSF
    number(3935, 1.0f),                 // BiyfLVM
};

constexpr PresetStep kOutputFilter_22003[] = {
    flag(98, 1),                        // BpEnable
    number(100, 2.0e+01f),              // BpHigFrq
    text(243, "No"),                    // BpPlMode
    text(379, "4"),                     // BpPlOrd
    flag(407, 1),                       // BpPost
    flag(408, 1),                       // BpPost
    number(99, 1.5e+04f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

constexpr PresetStep kBassBoost_22003[] = {
    flag(244, 1),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(2857, 0.5f),                 // BbDrive
    number(529, 0.9f),                  // BbStren
    number(247, 99.71203f),             // BbFrq1
    number(248, 2.0e+02f),              // BbFrq2
    number(249, 2.0e+02f),              // BbHFrq1
    number(250, 3.0e+02f),              // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 0.7f),                  // BbClp
    flag(253, 1),                       // BbPreLou
};

constexpr PresetStep kSinglebandCompressor2_22003[] = {
    flag(549, 1),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    text(3699, "New"),                  // Sb12
    number(1887, 1.0619788f),           // Si2Dens
    number(1888, 1.0e+01f),             // Si2Aggr
    number(551, 1.0f),                  // Si2Amp
    number(823, 1.03f),                 // Si2AmpO
    number(552, 15511.014f),            // Si2Thre
    number(557, 1.0f),                  // Si2Knee
    number(555, 4.0f),                  // Si2Dwn
    number(3022, 4.675136f),            // S3AThres
    flag(3788, 1),                      // S3NSlAuA
    number(3020, 1.0f),                 // S3NSlowA
    number(3021, 0.1f),                 // S3ASlow
    number(3037, 0.05f),                // S3ATSpd
    number(2458, 1.0f),                 // Si2AtGa
    number(558, 39006.7f),              // Si2Lim
    number(3698, 8.0013275f),           // S3LTIME
    number(2506, 0.002f),               // Si2LimD
    number(2702, 0.001f),               // Si2LimRl
    flag(3706, 1),                      // S3LBC
    number(554, 29.252407f),            // Si2Ups
    number(3025, 5.0e+01f),             // S3RThres
    flag(3789, 1),                      // S3NSlAuR
    number(3023, 1.0f),                 // S3NSlowR
    number(3024, 0.0f),                 // S3RSlow
    number(3038, 0.025f),               // S3RTSpd
    number(3026, 0.0f),                 // S3RNonL
    number(824, 25.0f),                 // Si2Brak
    number(2459, 1.0f),                 // Si2RlGa
    number(2494, 0.0f),                 // Si2UpTr
    number(2717, 0.0f),                 // Si2Spri
    number(3703, 4.0f),                 // Si2GSpd
    number(3704, 0.0f),                 // Si2GStp
    number(556, 512.0f),                // Si2Gat
    text(822, "Peak"),                  // Si2Dete
    number(3028, 1.0f),                 // S3Peak
    flag(560, 1),                       // Si2B1770
    flag(561, 1),                       // Si2B1770
    number(821, 0.5f),                  // Si2FB
    number(553, 1.0956194f),            // Si2Rat
    number(559, 0.5f),                  // Si2ChSe
    number(3039, 2.0e+02f),             // S3LPFS
    number(3040, 5.0f),                 // S3Ahead
    number(1878, 4.0f),                 // Si2Look
    flag(1806, 0),                      // Si2FAOn
    number(1807, 2.0f),                 // Si2FARat
    number(1855, 4.0f),                 // Si2FMin
    number(1852, 1.5f),                 // Si2FAttF
    number(1853, 1.0f),                 // Si2FRelF
    number(562, 1.0f),                  // Si2DyRi
    number(563, 0.0f),                  // Si2DyRi
    number(2617, 1.0e+01f),             // Si2RmsBS
    number(2618, 1.5678f),              // Si2PkBV
    number(2619, 1.6e+02f),             // Si2PkBS
    number(2620, 3.0f),                 // Si2PkBP
    flag(564, 0),                       // Si2PeqOn
    curve(565, kFlat256),      // Si2PEQ
};

constexpr PresetStep kLossyCompressionOutputOptimization_22003[] = {
    flag(278, 1),                       // LoEnab
    number(279, 12.0f),                 // LoTime
};

constexpr PresetStep kFinalLimiter_22003[] = {
    flag(105, 0),                       // FiLiEnab
    flag(106, 0),                       // FiLiDiff
    number(107, 1.0f),                  // FiLiAmp
    flag(206, 1),                       // FiLiLoCp
    flag(204, 1),                       // FiLiPrOn
    number(205, 1.7534554f),            // FiLiPrAm
};

constexpr PresetStep kExtraLoudness_22003[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.19f),                   // LdVal
    number(3936, 1.0f),                 // LdValNor
    flag(349, 1),                       // OvEnab
    flag(2833, 0),                      // LdPreOn
    flag(2834, 0),                      // LdPreDIF
    flag(2840, 0),                      // LdPreHea
    text(2835, "64"),                   // LdPreBnd
    number(2836, 0.96f),                // LdPreLvC
    number(2856, 0.95f),                // LdPreLvT
    number(2838, 0.3f),                 // LdPreSmo
    number(2842, 0.5f),                 // LdPreTon
    number(2843, 0.5f),                 // LdPreToT
    flag(2839, 1),                      // LdPreAB
    number(441, 0.3f),                  // LdBsShSt
    number(442, 2.5e+02f),              // LdBsShFr
    number(2845, 1.0f),                 // LdBsShBa
    flag(262, 0),                       // LdBsDc
    flag(212, 0),                       // LdBsPrEn
    flag(213, 0),                       // LdBsPr2S
    number(214, 1.4e+02f),              // LdBsFilt
    number(215, 0.0f),                  // LdBsShap
    number(419, 34556.0f),              // LdHiDees
    number(468, 0.25f),                 // LdHiDeSl
    flag(3036, 1),                      // LdSmallF
    number(3814, 3.0f),                 // LdGapNw
    number(3818, 1.0f),                 // LdGapBP
    number(3824, 4.0f),                 // LdGapBP
    flag(436, 1),                       // LdGapAlw
    flag(437, 1),                       // LdGapAHq
    flag(438, 0),                       // LdGapPre
    flag(439, 0),                       // LdGapPHq
    flag(3815, 0),                      // LdGapSE
    number(397, 7.0f),                  // LdQual
    flag(389, 0),                       // LdOverLq
    flag(404, 0),                       // LdOverLq
    number(280, 0.1f),                  // LdRefl
    number(3820, 2.0f),                 // LdMQual
    flag(420, 1),                       // LdBsEnab
    flag(2858, 0),                      // LdProDIF
    number(3001, 1.0f),                 // LdBsSlop
    flag(3002, 1),                      // LdVoice
    number(545, 0.04f),                 // LdBsDely
    number(546, 1.09f),                 // LdBsDeMx
    number(826, 0.4f),                  // LdBsDeSt
    number(547, 2.0e+01f),              // LdBsDeRs
    flag(440, 1),                       // LdAsymBs
    flag(2880, 1),                      // LdBsSlop
    number(409, 7.0f),                  // LdBsClSt
    number(395, 125.0f),                // LdBsClF1
    number(396, 2.5e+02f),              // LdBsClF2
    number(311, 0.75f),                 // LdBsClSt
    number(294, 0.38f),                 // LdBsClDy
    number(3828, 1.19f),                // LdMdClip
    number(394, 1.25f),                 // LdSensMi
    number(398, 5.0f),                  // LdSmooW
    number(399, 0.2f),                  // LdSmooSt
    number(2844, 1.42f),                // LdHiClip
    number(449, 1.0f),                  // LdSensHi
    number(400, 0.01f),                 // LdHiDiAl
    number(410, 7.0f),                  // LdBsClSt
    number(443, 0.06f),                 // LdHiPrio
    flag(3819, 0),                      // LdBsHClp
    number(465, 1.5f),                  // LdAirSho
    number(466, 0.5f),                  // LdAirLon
    number(467, 0.5f),                  // LdAirSen
    number(445, 0.2f),                  // LdTimeSh
    number(446, 0.15f),                 // LdTimeMi
    number(312, 0.07f),                 // LdDisBs
    number(292, 0.07f),                 // LdDisMi
    number(411, 0.05f),                 // LdDisHi
    flag(548, 1),                       // LdDisPr
    flag(2518, 1),                      // LdDisHi
    flag(3832, 1),                      // LdDisSpr
    number(3833, 1.0f),                 // LdDisSpM
    number(3831, 0.0f),                 // LdDisSmS
    number(3829, 0.25f),                // LdDisPur
    number(3830, 5.0e+01f),             // LdDisBig
    flag(2584, 1),                      // LdDisCo
    number(2585, 0.1f),                 // LdDisCB
    number(2586, 1.0e+01f),             // LdDisCS
    number(2587, 3.5f),                 // LdDisCT
    curve(2520, kClPEQ_2520_22003),     // ClPEQ
};

constexpr PresetStep kMainGains_22001[] = {
    number(6, 19.963f),                 // MainPreA
    number(7, 0.95f),                   // MainPosA
    flag(540, 1),                       // MainPosL
};

constexpr PresetStep kZadozerEdovovuz2_22001[] = {
    flag(2176, 0),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 0.5956042f),           // XpMultTt
    number(2178, 7.0f),                 // Mb3Bands
    number(2179, 0.2f),                 // Mb3Coup
    number(2180, 0.61f),                // Mb3LoLo
    number(2181, 0.61f),                // Mb3LoHi
    flag(2758, 0),                      // NDFlatTp
    number(2182, 0.44f),                // Mb3Flat
    number(2264, 0.25f),                // XpMult
    number(2274, 0.2f),                 // XpDetct
    number(2265, 0.26936015f),          // XpMult
    number(2275, 0.2f),                 // XpDetct
    number(2266, 0.28872028f),          // XpMult
    number(2276, 0.2f),                 // XpDetct
    number(2267, 0.30808043f),          // XpMult
    number(2277, 0.2f),                 // XpDetct
    number(2268, 0.3274406f),           // XpMult
    number(2278, 0.2f),                 // XpDetct
    number(2269, 0.3468007f),           // XpMult
    number(2279, 0.2f),                 // XpDetct
    number(2270, 0.36616087f),          // XpMult
    number(2280, 0.2f),                 // XpDetct
    number(2271, 0.385521f),            // XpMult
    number(2281, 0.2f),                 // XpDetct
    number(2272, 0.40488115f),          // XpMult
};

constexpr PresetStep kPreCompressor_22001[] = {
    flag(25, 1),                        // AgEnable
    number(27, 92285.53f),              // AgTarget
    flag(2608, 0),                      // AgMatrix
    number(2609, 0.5f),                 // AgMatSte
    number(2610, -1.0f),                // AgMatStM
    flag(2611, 0),                      // AgMatSMx
    flag(330, 1),                       // AgGateBf
    number(274, 122160.44f),            // AgGate
    number(432, 1.75f),                 // AgJmpTr
    number(433, 0.75f),                 // AgJmpSt
    number(444, 0.0f),                  // AgLoudVo
    flag(276, 0),                       // Ag1770Hd
    flag(337, 1),                       // Ag1770Bs
    flag(431, 1),                       // AgBS412
    number(350, 0.7f),                  // AgStart
    number(338, 0.0f),                  // AgUpPush
    number(254, 1.0f),                  // AgBands
    number(29, 4.3375e-05f),            // AgUp_B01
    number(31, 0.000693284f),           // AgDn_B01
    number(256, 5.0f),                  // AgRmPA1
    number(30, 3.237e-06f),             // AgUp_B03
    number(32, 4.814e-05f),             // AgDn_B03
    number(378, 2.5025227f),            // AgRmPA2
    flag(2593, 1),                      // AgImpRel
    text(2594, "Follow latency"),       // AgBLat
    number(277, 0.4f),                  // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.65f),                 // AgRelHi
    number(270, 1.64f),                 // AgRelMHi
    number(291, 0.5f),                  // AgBasLcS
    number(271, 0.58f),                 // AgReVHi
    flag(1547, 0),                      // AgPeqOn
    curve(1548, kAgcSideChainWave4),     // AgPEQ
    flag(2728, 1),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2747, 0.2f),                 // AgSepOff
    number(2731, 2.0f),                 // AgSepBXL
    number(2729, 7.0e+01f),             // AgSepBFr
    number(2730, 3.0f),                 // AgSepBFS
    number(2754, 1.0e+01f),             // AgSepBIR
    flag(2748, 1),                      // AHSepHOn
    number(2749, 1.5f),                 // AHSepOff
    number(2750, 4.0f),                 // AHSepHXL
    number(2751, 4.0e+03f),             // AHSepHFr
    number(2752, 6.0f),                 // AHSepHFS
    number(2753, 1.0e+01f),             // AgSepHIR
};

constexpr PresetStep kPreCompressorBass_22001[] = {
    flag(340, 1),                       // AbEnab
    number(341, 1.06f),                 // AbRelMax
    number(342, 0.000179624f),          // AbUp
    number(343, 0.002367049f),          // AbDn
    number(344, 1.4f),                  // AbRmPA
};

constexpr PresetStep kPostAgcCompressor_22001[] = {
    flag(1260, 0),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    text(3709, "New"),                  // PA12
    number(1885, 1.0f),                 // Si1Aggr
    number(1262, 1.0f),                 // PACThre
    number(1267, 2.0f),                 // PACKnee
    number(1265, 2.5082252f),           // PACDwn
    number(3710, 14.523219f),           // S3AThres
    flag(3786, 1),                      // PACSlAuA
    number(3711, 1.0f),                 // S3NSlowA
    number(3712, 0.1f),                 // S3ASlow
    number(3713, 0.05f),                // S3ATSpd
    number(2456, 1.0f),                 // PACAtGa
    number(1268, 65439.883f),           // PACLim
    number(3714, 4.0f),                 // S3LTIME
    number(2505, 0.002f),               // Si1LimD
    number(2701, 7.0e+01f),             // PACLimRl
    flag(3715, 0),                      // S3LBC
    number(1264, 28.271593f),           // PACUps
    number(3716, 5.0e+01f),             // S3RThres
    flag(3787, 1),                      // PACSlAuR
    number(3717, 1.0f),                 // S3NSlowR
    number(3718, 0.0f),                 // S3RSlow
    number(3719, 0.025f),               // S3RTSpd
    number(3720, 0.0f),                 // S3RNonL
    number(1533, 25.0f),                // PACBrak
    number(2457, 1.0f),                 // PACRlGa
    number(2493, 0.0f),                 // PACUpTr
    number(2716, 0.0f),                 // PACSpri
    number(3721, 1.0f),                 // Si2GSpd
    number(3722, 0.0f),                 // Si2GStp
    number(1266, 0.0f),                 // PACGat
    text(1532, "RMS (improved)"),       // PACDete
    number(3723, 5.0f),                 // S3Peak
    flag(1270, 1),                      // PACB1770
    flag(1271, 1),                      // PACB1770
    number(1531, 1.0f),                 // PACFB
    number(1263, 1.0e+03f),             // PACRat
    number(1269, 0.5f),                 // PACChSe
    number(3724, 2.0e+02f),             // S3LPFS
    number(3725, 1.97f),                // S3Ahead
    number(1877, 3.0f),                 // PACLook
    flag(1808, 1),                      // PACFAOn
    number(1809, 2.0f),                 // PACFARat
    number(1854, 4.0f),                 // PACFMin
    number(1850, 1.5f),                 // PACFAttF
    number(1851, 1.0f),                 // PACFRelF
    number(1272, 1.0f),                 // PACDyRi
    number(1273, 0.0f),                 // PACDyRi
    number(2613, 1.0e+01f),             // PACRmsBS
    number(2614, 1.5678f),              // PACPkBV
    number(2615, 1.6e+02f),             // PACPkBS
    number(2616, 3.0f),                 // PACPkBP
    flag(1274, 1),                      // PACPeqOn
    curve(1275, kPostAgcSideChainWave1_3),    // PACPEQ
};

constexpr PresetStep kStereo_22001[] = {
    flag(225, 1),                       // StAzimEn
    number(17, 6.0e+01f),               // StAzLim
    number(18, 1.6f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 0),                       // StBoAbov
    number(228, 0.99f),                 // StBoStr
    number(229, 1.28f),                 // StBoMxIn
    number(230, 1.0f),                  // StBoMxIn
    flag(226, 0),                       // StImagEn
    flag(15, 0),                        // StImDiff
    flag(16, 0),                        // StImCBas
    number(23, 0.0f),                   // StImPhas
    number(19, 1.0f),                   // StImPhas
    number(22, 1.0f),                   // StImWidt
    number(21, 0.25f),                  // StImMxPh
    number(20, 1.0f),                   // StImLim
    number(24, 0.0f),                   // StImStSt
};

constexpr PresetStep kEqualizer_22001[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_1004_22001),     // EqPeq
};

constexpr PresetStep kMultibandCompressor3_22001[] = {
    flag(828, 1),                       // Mb3Enab
    text(3181, "New"),                  // Mb34
    number(1890, 1.8836491f),           // Mb3Dens
    number(1891, 2.1561987f),           // Mb3Aggr
    number(830, 3.3494258f),            // Mb3Drive
    number(831, 0.27f),                 // Mb3Amp
    number(1804, 1.4921875f),           // Mb3AttM
    number(1805, 0.50151914f),          // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    flag(1893, 0),                      // Mb3HiMed
    number(829, 7.0f),                  // Mb3Bands
    number(1866, 0.22000003f),          // Mb3Flat
    flag(2770, 1),                      // Mb3FlatT
    number(2480, 0.3564716f),           // Mb3Flat
    flag(3811, 0),                      // Mb4FlatB
    number(3790, 4.0f),                 // M4GSpdW
    number(3791, 0.0f),                 // M4GStpW
    number(3792, 512.0f),               // Mb4GatW
    number(1879, 0.1f),                 // Mb3Coup
    flag(3015, 0),                      // Mb3CoDo
    number(1880, 0.71f),                // Mb3LoLo
    number(1881, 0.71f),                // Mb3LoHi
    flag(3019, 1),                      // Mb3NonLi
    number(3011, 0.15f),                // Mb3L1_0
    number(3012, 0.1f),                 // Mb3L2_1
    number(3013, 0.05f),                // Mb3LN2N1
    number(3014, 0.05f),                // Mb3LN1N
    number(833, 45.54843f),             // Mb3Frq01
    number(903, 2.00312f),              // Si2Rat
    number(913, 74.00724f),             // Si2Dwn
    number(923, 173.19022f),            // Si2Ups
    number(933, 0.4551662f),            // Si2Brak
    number(834, 94.642586f),            // Mb3Frq02
    number(904, 2.0031934f),            // Si2Rat
    number(914, 55.123184f),            // Si2Dwn
    number(924, 113.90721f),            // Si2Ups
    number(934, 0.4551662f),            // Si2Brak
    number(835, 275.1062f),             // Mb3Frq03
    number(905, 1.753185f),             // Si2Rat
    number(915, 60.38088f),             // Si2Dwn
    number(925, 99.226036f),            // Si2Ups
    number(935, 0.4551662f),            // Si2Brak
    number(836, 888.889f),              // Mb3Frq04
    number(906, 1.6450995f),            // Si2Rat
    number(916, 53.039986f),            // Si2Dwn
    number(926, 141.54727f),            // Si2Ups
    number(936, 0.4551662f),            // Si2Brak
    number(837, 2009.5803f),            // Mb3Frq05
    number(907, 1.7040801f),            // Si2Rat
    number(917, 35.662018f),            // Si2Dwn
    number(927, 161.38489f),            // Si2Ups
    number(937, 0.4551662f),            // Si2Brak
    number(838, 4885.99f),              // Mb3Frq06
    number(908, 1.7017646f),            // Si2Rat
    number(918, 23.426163f),            // Si2Dwn
    number(928, 107.137276f),           // Si2Ups
    number(938, 25.0f),                 // Si2Brak
    number(839, 12393.43f),             // Mb3Frq07
    number(909, 1.6979046f),            // Si2Rat
    number(919, 21.253536f),            // Si2Dwn
    number(929, 71.13129f),             // Si2Ups
    number(939, 25.0f),                 // Si2Brak
    number(840, 14345.224f),            // Mb3Frq08
    number(910, 4.1372824f),            // Si2Rat
    number(920, 4.0f),                  // Si2Dwn
    number(930, 3554.6902f),            // Si2Ups
    number(940, 25.0f),                 // Si2Brak
    number(841, 14345.224f),            // Mb3Frq09
    number(911, 4.1372824f),            // Si2Rat
    number(921, 4.0f),                  // Si2Dwn
    number(931, 5927.486f),             // Si2Ups
    number(941, 25.0f),                 // Si2Brak
    number(893, 1681.2112f),            // Mb3Thre
    number(943, 1.0e+01f),              // Si2Knee
    number(953, 0.0f),                  // Mb3Gat
    number(963, 48869.223f),            // Mb3Lim
    flag(3647, 0),                      // M4LBC
    number(2703, 7.0e+01f),             // Mb3LimRl
    number(863, 1.16f),                 // Mb3AmpO
    number(894, 2783.9714f),            // Mb3Thre
    number(944, 1.0e+01f),              // Si2Knee
    number(954, 0.0f),                  // Mb3Gat
    number(964, 55352.88f),             // Mb3Lim
    flag(3648, 0),                      // M4LBC
    number(2704, 7.0e+01f),             // Mb3LimRl
    number(864, 1.14f),                 // Mb3AmpO
    number(895, 2731.667f),             // Mb3Thre
    number(945, 1.0e+01f),              // Si2Knee
    number(955, 0.0f),                  // Mb3Gat
    number(965, 69502.66f),             // Mb3Lim
    flag(3649, 0),                      // M4LBC
    number(2705, 7.0e+01f),             // Mb3LimRl
    number(865, 1.13f),                 // Mb3AmpO
    number(896, 2098.358f),             // Mb3Thre
    number(946, 1.0e+01f),              // Si2Knee
    number(956, 0.0f),                  // Mb3Gat
    number(966, 75049.17f),             // Mb3Lim
    flag(3650, 0),                      // M4LBC
    number(2706, 7.0e+01f),             // Mb3LimRl
    number(866, 1.04f),                 // Mb3AmpO
    number(897, 2097.6045f),            // Mb3Thre
    number(947, 1.0e+01f),              // Si2Knee
    number(957, 0.0f),                  // Mb3Gat
    number(967, 74157.625f),            // Mb3Lim
    flag(3651, 0),                      // M4LBC
    number(2707, 7.0e+01f),             // Mb3LimRl
    number(867, 1.04f),                 // Mb3AmpO
    number(898, 1877.1267f),            // Mb3Thre
    number(948, 1.0f),                  // Si2Knee
    number(958, 512.0f),                // Mb3Gat
    number(968, 69794.48f),             // Mb3Lim
    flag(3652, 0),                      // M4LBC
    number(2708, 7.0e+01f),             // Mb3LimRl
    number(868, 1.04f),                 // Mb3AmpO
    number(899, 1871.1874f),            // Mb3Thre
    number(949, 1.0f),                  // Si2Knee
    number(959, 512.0f),                // Mb3Gat
    number(969, 65796.82f),             // Mb3Lim
    flag(3653, 0),                      // M4LBC
    number(2709, 7.0e+01f),             // Mb3LimRl
    number(869, 1.05f),                 // Mb3AmpO
    number(900, 12978.632f),            // Mb3Thre
    number(950, 1.0f),                  // Si2Knee
    number(960, 512.0f),                // Mb3Gat
    number(970, 115865.42f),            // Mb3Lim
    flag(3654, 0),                      // M4LBC
    number(2710, 7.0e+01f),             // Mb3LimRl
    number(870, 0.95f),                 // Mb3AmpO
    number(901, 12970.772f),            // Mb3Thre
    number(951, 1.0f),                  // Si2Knee
    number(961, 512.0f),                // Mb3Gat
    number(971, 115865.42f),            // Mb3Lim
    flag(3655, 0),                      // M4LBC
    number(2711, 7.0e+01f),             // Mb3LimRl
    number(871, 0.91f),                 // Mb3AmpO
    number(2460, 1.0f),                 // MbAtGa
    number(2470, 1.0f),                 // MbRlGa
    number(2495, 0.36f),                // Si2UpTr
    number(2718, 0.1f),                 // MB3Spri
    number(2461, 1.0f),                 // MbAtGa
    number(2471, 1.0f),                 // MbRlGa
    number(2496, 0.36f),                // Si2UpTr
    number(2719, 0.1f),                 // MB3Spri
    number(2462, 1.0f),                 // MbAtGa
    number(2472, 1.0f),                 // MbRlGa
    number(2497, 0.36f),                // Si2UpTr
    number(2720, 0.1f),                 // MB3Spri
    number(2463, 1.0f),                 // MbAtGa
    number(2473, 1.0f),                 // MbRlGa
    number(2498, 0.36f),                // Si2UpTr
    number(2721, 0.1f),                 // MB3Spri
    number(2464, 1.0f),                 // MbAtGa
    number(2474, 1.0f),                 // MbRlGa
    number(2499, 0.36f),                // Si2UpTr
    number(2722, 0.1f),                 // MB3Spri
    number(2465, 1.0f),                 // MbAtGa
    number(2475, 1.0f),                 // MbRlGa
    number(2500, 0.0f),                 // Si2UpTr
    number(2723, 0.0f),                 // MB3Spri
    number(2466, 1.0f),                 // MbAtGa
    number(2476, 1.0f),                 // MbRlGa
    number(2501, 0.0f),                 // Si2UpTr
    number(2724, 0.0f),                 // MB3Spri
    number(2467, 1.0f),                 // MbAtGa
    number(2477, 1.0f),                 // MbRlGa
    number(2502, 0.0f),                 // Si2UpTr
    number(2725, 0.0f),                 // MB3Spri
    number(2468, 1.0f),                 // MbAtGa
    number(2478, 1.0f),                 // MbRlGa
    number(2503, 0.0f),                 // Si2UpTr
    number(2726, 0.0f),                 // MB3Spri
    flag(1810, 1),                      // Mb3FAOn
    number(1820, 1.2978363f),           // Mb3FARat
    number(1830, 1.5f),                 // Mb3FAttF
    number(1840, 1.0f),                 // Mb3FRelF
    number(1856, 4.0f),                 // Mb3FMin
    flag(1811, 1),                      // Mb3FAOn
    number(1821, 1.3024449f),           // Mb3FARat
    number(1831, 1.5f),                 // Mb3FAttF
    number(1841, 1.0f),                 // Mb3FRelF
    number(1857, 4.0f),                 // Mb3FMin
    flag(1812, 1),                      // Mb3FAOn
    number(1822, 8.0f),                 // Mb3FARat
    number(1832, 0.0f),                 // Mb3FAttF
    number(1842, 1.0f),                 // Mb3FRelF
    number(1858, 16.0f),                // Mb3FMin
    flag(1813, 1),                      // Mb3FAOn
    number(1823, 1.3028039f),           // Mb3FARat
    number(1833, 1.5f),                 // Mb3FAttF
    number(1843, 1.0f),                 // Mb3FRelF
    number(1859, 4.0f),                 // Mb3FMin
    flag(1814, 1),                      // Mb3FAOn
    number(1824, 1.2990246f),           // Mb3FARat
    number(1834, 1.5f),                 // Mb3FAttF
    number(1844, 1.0f),                 // Mb3FRelF
    number(1860, 4.0f),                 // Mb3FMin
    flag(1815, 1),                      // Mb3FAOn
    number(1825, 2.0f),                 // Mb3FARat
    number(1835, 1.5f),                 // Mb3FAttF
    number(1845, 1.0f),                 // Mb3FRelF
    number(1861, 4.0f),                 // Mb3FMin
    flag(1816, 1),                      // Mb3FAOn
    number(1826, 1.25f),                // Mb3FARat
    number(1836, 0.0f),                 // Mb3FAttF
    number(1846, 1.0f),                 // Mb3FRelF
    number(1862, 4.0f),                 // Mb3FMin
    flag(1817, 0),                      // Mb3FAOn
    number(1827, 2.0f),                 // Mb3FARat
    number(1837, 1.5f),                 // Mb3FAttF
    number(1847, 1.0f),                 // Mb3FRelF
    number(1863, 4.0f),                 // Mb3FMin
    flag(1818, 0),                      // Mb3FAOn
    number(1828, 2.0f),                 // Mb3FARat
    number(1838, 1.5f),                 // Mb3FAttF
    number(1848, 1.0f),                 // Mb3FRelF
    number(1864, 4.0f),                 // Mb3FMin
};

constexpr PresetStep kMultibandCompressor3_22001_2[] = {
    number(993, 24.0f),                 // Mb3Steep
    number(2771, 1.0f),                 // Mb3FlatV
    number(984, 2.0e+01f),              // Mb3Steep
    number(994, 29.0f),                 // Mb3Steep
    number(2772, 1.0f),                 // Mb3FlatV
    number(985, 31.0f),                 // Mb3Steep
    number(995, 35.0f),                 // Mb3Steep
    number(2773, 1.0f),                 // Mb3FlatV
    number(986, 38.0f),                 // Mb3Steep
    number(996, 24.0f),                 // Mb3Steep
    number(2774, 1.0f),                 // Mb3FlatV
    number(987, 31.0f),                 // Mb3Steep
    number(997, 24.0f),                 // Mb3Steep
    number(2775, 1.0f),                 // Mb3FlatV
    number(988, 38.0f),                 // Mb3Steep
    number(998, 26.0f),                 // Mb3Steep
    number(2776, 0.75f),                // Mb3FlatV
    number(989, 44.0f),                 // Mb3Steep
    number(999, 23.0f),                 // Mb3Steep
    number(2777, 0.75f),                // Mb3FlatV
    number(990, 27.0f),                 // Mb3Steep
    number(1000, 21.0f),                // Mb3Steep
    number(2778, 0.75f),                // Mb3FlatV
    number(991, 23.0f),                 // Mb3Steep
    number(2779, 0.75f),                // Mb3FlatV
    number(2881, 1.0f),                 // Mb3Coup
    number(2882, 0.025545241f),         // Mb3Coup
    number(2883, 0.000967227f),         // Mb3Coup
    number(2884, 3.6622e-05f),          // Mb3Coup
    number(2885, 1.387e-06f),           // Mb3Coup
    number(2886, 5.3e-08f),             // Mb3Coup
    number(2887, 4.0e-09f),             // Mb3Coup
    number(2888, 0.0f),                 // Mb3Coup
    number(2889, 0.0f),                 // Mb3Coup
    flag(2981, 1),                      // Mb3CoupA
    flag(2991, 1),                      // Mb3CoupN
    number(2891, 0.1451197f),           // Mb3Coup
    number(2892, 1.0f),                 // Mb3Coup
    number(2893, 0.037863284f),         // Mb3Coup
    number(2894, 0.001433628f),         // Mb3Coup
    number(2895, 5.4282e-05f),          // Mb3Coup
    number(2896, 2.055e-06f),           // Mb3Coup
    number(2897, 1.57e-07f),            // Mb3Coup
    number(2898, 0.0f),                 // Mb3Coup
    number(2899, 0.0f),                 // Mb3Coup
    flag(2982, 1),                      // Mb3CoupA
    flag(2992, 1),                      // Mb3CoupN
    number(2901, 0.005494708f),         // Mb3Coup
    number(2902, 0.037863284f),         // Mb3Coup
    number(2903, 1.0f),                 // Mb3Coup
    number(2904, 0.037863284f),         // Mb3Coup
    number(2905, 0.001433628f),         // Mb3Coup
    number(2906, 5.4282e-05f),          // Mb3Coup
    number(2907, 4.136e-06f),           // Mb3Coup
    number(2908, 0.0f),                 // Mb3Coup
    number(2909, 0.0f),                 // Mb3Coup
    flag(2983, 1),                      // Mb3CoupA
    flag(2993, 1),                      // Mb3CoupN
    number(2911, 0.000208048f),         // Mb3Coup
    number(2912, 0.001433628f),         // Mb3Coup
    number(2913, 0.037863284f),         // Mb3Coup
    number(2914, 1.0f),                 // Mb3Coup
    number(2915, 0.037863284f),         // Mb3Coup
    number(2916, 0.001433628f),         // Mb3Coup
    number(2917, 0.000109223f),         // Mb3Coup
    number(2918, 0.0f),                 // Mb3Coup
    number(2919, 0.0f),                 // Mb3Coup
    flag(2984, 1),                      // Mb3CoupA
    flag(2994, 1),                      // Mb3CoupN
    number(2921, 7.877e-06f),           // Mb3Coup
    number(2922, 5.4282e-05f),          // Mb3Coup
    number(2923, 0.001433628f),         // Mb3Coup
    number(2924, 0.037863284f),         // Mb3Coup
    number(2925, 1.0f),                 // Mb3Coup
    number(2926, 0.037863284f),         // Mb3Coup
    number(2927, 0.002884664f),         // Mb3Coup
    number(2928, 0.0f),                 // Mb3Coup
    number(2929, 0.0f),                 // Mb3Coup
    flag(2985, 1),                      // Mb3CoupA
    flag(2995, 1),                      // Mb3CoupN
    number(2931, 2.98e-07f),            // Mb3Coup
    number(2932, 2.055e-06f),           // Mb3Coup
    number(2933, 5.4282e-05f),          // Mb3Coup
    number(2934, 0.001433628f),         // Mb3Coup
    number(2935, 0.037863284f),         // Mb3Coup
    number(2936, 1.0f),                 // Mb3Coup
    number(2937, 0.07618631f),          // Mb3Coup
    number(2938, 0.0f),                 // Mb3Coup
    number(2939, 0.0f),                 // Mb3Coup
    flag(2986, 1),                      // Mb3CoupA
    flag(2996, 1),                      // Mb3CoupN
    number(2941, 4.0e-09f),             // Mb3Coup
    number(2942, 2.7e-08f),             // Mb3Coup
    number(2943, 7.15e-07f),            // Mb3Coup
    number(2944, 1.8879e-05f),          // Mb3Coup
    number(2945, 0.000498613f),         // Mb3Coup
    number(2946, 0.013168776f),         // Mb3Coup
};

constexpr PresetStep kMultibandCompressor5_22001[] = {
    flag(3182, 1),                      // Mb5Enab
    number(3183, 1.0f),                 // Mb5Dens
    number(3184, 5.43988f),             // Mb5Aggr
    number(3185, 1.1889814f),           // Mb5Drive
    number(3186, 0.62f),                // Mb5Amp
    number(3187, 2.4394095f),           // Mb5AttM
    number(3188, 3.797222f),            // Mb5RelM
    flag(3191, 0),                      // Mb5HiMed
    number(3193, 7.0f),                 // Mb5Bands
    number(3194, 0.06925208f),          // Mb5Flat
    flag(3195, 0),                      // Mb5FlatT
    number(3196, 0.2f),                 // Mb5Flat
    flag(3812, 0),                      // Mb5FlatB
    number(3793, 4.0f),                 // M5GSpdW
    number(3794, 0.0f),                 // M5GStpW
    number(3795, 512.0f),               // Mb5GatW
    number(3198, 0.4f),                 // Mb5Coup
    flag(3199, 0),                      // Mb5CoDo
    number(3200, 0.71f),                // Mb5LoLo
    number(3201, 0.71f),                // Mb5LoHi
    flag(3202, 0),                      // Mb5NonLi
    number(3203, 0.0f),                 // Mb5L1_0
    number(3204, 0.0f),                 // Mb5L2_1
};

constexpr PresetStep kMultibandCompressor5Mb5Coup0_061055545[] = {
    number(3468, 0.061055545f),         // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.017820172f),         // Mb5Coup Band 1 coupling to band 3
    number(3470, 0.005023546f),         // Mb5Coup Band 1 coupling to band 4
    number(3471, 0.001417162f),         // Mb5Coup Band 1 coupling to band 5
    number(3472, 0.000402926f),         // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.000196173f),         // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.0f),                 // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.0f),                 // Mb5Coup Band 1 coupling to band 9
    flag(3567, 1),                      // Mb5CoupA Band 1 coupling automatic
    flag(3577, 1),                      // Mb5CoupN Band 1 coupling normalize
    number(3477, 0.32854596f),          // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.2918682f),           // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.08227829f),          // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.023211021f),         // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.006599333f),         // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.002833591f),         // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.095892124f),         // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.2918682f),           // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.2819022f),           // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.079525694f),         // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.022610659f),         // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.00970846f),          // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.0f),                 // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.0f),                 // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),                      // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),                      // Mb5CoupN Band 3 coupling normalize
    number(3497, 0.027032198f),         // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.08227829f),          // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.2819022f),           // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.28210384f),          // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.08020746f),          // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.03443911f),          // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),                 // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),                 // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
    number(3507, 0.007625887f),         // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.023211021f),         // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.079525694f),         // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.28210384f),          // Mb5Coup Band 5 coupling to band 4
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.28431892f),          // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.122079544f),         // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),                 // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),                 // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 0.002168184f),         // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.006599333f),         // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.022610659f),         // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.08020746f),          // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.28431892f),          // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.42937538f),          // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.0f),                 // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.0f),                 // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),                      // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),                      // Mb5CoupN Band 6 coupling normalize
    number(3527, 0.000179054f),         // Mb5Coup Band 7 coupling to band 1
    number(3528, 0.000544988f),         // Mb5Coup Band 7 coupling to band 2
    number(3529, 0.00186724f),          // Mb5Coup Band 7 coupling to band 3
    number(3530, 0.006623715f),         // Mb5Coup Band 7 coupling to band 4
    number(3531, 0.023479706f),         // Mb5Coup Band 7 coupling to band 5
    number(3532, 0.08258228f),          // Mb5Coup Band 7 coupling to band 6
    number(3533, 1.0f),                 // Mb5Coup Band 7 coupling to band 7
    number(3534, 0.0f),                 // Mb5Coup Band 7 coupling to band 8
    number(3535, 0.0f),                 // Mb5Coup Band 7 coupling to band 9
    flag(3573, 1),                      // Mb5CoupA Band 7 coupling automatic
    flag(3583, 1),                      // Mb5CoupN Band 7 coupling normalize
    number(3537, 0.0f),                 // Mb5Coup Band 8 coupling to band 1
    number(3538, 0.0f),                 // Mb5Coup Band 8 coupling to band 2
    number(3539, 0.0f),                 // Mb5Coup Band 8 coupling to band 3
    number(3540, 0.0f),                 // Mb5Coup Band 8 coupling to band 4
    number(3541, 0.0f),                 // Mb5Coup Band 8 coupling to band 5
    number(3542, 0.0f),                 // Mb5Coup Band 8 coupling to band 6
    number(3543, 0.0f),                 // Mb5Coup Band 8 coupling to band 7
    number(3544, 1.0f),                 // Mb5Coup Band 8 coupling to band 8
    number(3545, 0.0f),                 // Mb5Coup Band 8 coupling to band 9
    flag(3574, 1),                      // Mb5CoupA Band 8 coupling automatic
    flag(3584, 1),                      // Mb5CoupN Band 8 coupling normalize
    number(3547, 0.0f),                 // Mb5Coup Band 9 coupling to band 1
    number(3548, 0.0f),                 // Mb5Coup Band 9 coupling to band 2
    number(3549, 0.0f),                 // Mb5Coup Band 9 coupling to band 3
    number(3550, 0.0f),                 // Mb5Coup Band 9 coupling to band 4
    number(3551, 0.0f),                 // Mb5Coup Band 9 coupling to band 5
    number(3552, 0.0f),                 // Mb5Coup Band 9 coupling to band 6
    number(3553, 0.0f),                 // Mb5Coup Band 9 coupling to band 7
    number(3554, 0.0f),                 // Mb5Coup Band 9 coupling to band 8
    number(3555, 1.0f),                 // Mb5Coup Band 9 coupling to band 9
    flag(3575, 1),                      // Mb5CoupA Band 9 coupling automatic
    flag(3585, 1),                      // Mb5CoupN Band 9 coupling normalize
};

constexpr PresetStep kMultibandCompressor5_22001_2[] = {
    number(3327, 8192.0f),              // Mb5Thre
    number(3337, 1.0f),                 // Si2Knee
    number(3387, 1.45f),                // Mb5AmpO
    number(3737, 1.0f),                 // Mb5Dens
    number(3328, 8192.0f),              // Mb5Thre
    number(3338, 1.0f),                 // Si2Knee
    number(3388, 1.5f),                 // Mb5AmpO
    number(3738, 1.0f),                 // Mb5Dens
    number(3329, 8192.0f),              // Mb5Thre
    number(3339, 1.0f),                 // Si2Knee
    number(3389, 1.29f),                // Mb5AmpO
    number(3739, 1.0f),                 // Mb5Dens
    number(3330, 8192.0f),              // Mb5Thre
    number(3340, 1.0f),                 // Si2Knee
    number(3390, 1.28f),                // Mb5AmpO
    number(3740, 1.0f),                 // Mb5Dens
    number(3331, 8192.0f),              // Mb5Thre
    number(3341, 1.0f),                 // Si2Knee
    number(3391, 1.28f),                // Mb5AmpO
    number(3741, 1.0f),                 // Mb5Dens
    number(3332, 8192.0f),              // Mb5Thre
    number(3342, 1.0f),                 // Si2Knee
    number(3392, 1.25f),                // Mb5AmpO
    number(3742, 1.0f),                 // Mb5Dens
    number(3333, 8192.0f),              // Mb5Thre
    number(3343, 1.0f),                 // Si2Knee
    number(3393, 1.23f),                // Mb5AmpO
    number(3743, 1.0f),                 // Mb5Dens
    number(3334, 8192.0f),              // Mb5Thre
    number(3344, 1.0f),                 // Si2Knee
    number(3394, 1.0f),                 // Mb5AmpO
    number(3744, 1.0f),                 // Mb5Dens
    number(3335, 8192.0f),              // Mb5Thre
    number(3345, 1.0f),                 // Si2Knee
    number(3395, 1.0f),                 // Mb5AmpO
    number(3617, 34805.156f),           // Mb5Lim
    number(3607, 4.0f),                 // M5LTIME
    flag(3687, 1),                      // M5LBC
    number(3618, 34805.19f),            // Mb5Lim
    number(3608, 4.0f),                 // M5LTIME
    flag(3688, 1),                      // M5LBC
    number(3619, 32829.242f),           // Mb5Lim
    number(3609, 4.0f),                 // M5LTIME
    flag(3689, 1),                      // M5LBC
    number(3620, 33715.555f),           // Mb5Lim
    number(3610, 4.0f),                 // M5LTIME
    flag(3690, 1),                      // M5LBC
    number(3621, 34075.598f),           // Mb5Lim
    number(3611, 4.0f),                 // M5LTIME
    flag(3691, 1),                      // M5LBC
    number(3622, 35735.285f),           // Mb5Lim
    number(3612, 4.0f),                 // M5LTIME
    flag(3692, 1),                      // M5LBC
    number(3623, 32133.99f),            // Mb5Lim
    number(3613, 4.0f),                 // M5LTIME
    flag(3693, 1),                      // M5LBC
    number(3624, 2097152.0f),           // Mb5Lim
    number(3614, 4.0f),                 // M5LTIME
    flag(3694, 0),                      // M5LBC
    number(3625, 2097152.0f),           // Mb5Lim
    number(3615, 4.0f),                 // M5LTIME
    flag(3695, 0),                      // M5LBC
};

constexpr PresetStep kBassBoost_22001[] = {
    flag(244, 1),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(2857, 0.5f),                 // BbDrive
    number(529, 0.9f),                  // BbStren
    number(247, 46.0f),                 // BbFrq1
    number(248, 3.0e+02f),              // BbFrq2
    number(249, 3.0e+02f),              // BbHFrq1
    number(250, 3.5e+02f),              // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 1.0f),                  // BbClp
    flag(253, 1),                       // BbPreLou
};

constexpr PresetStep kSinglebandCompressor2_22001[] = {
    flag(549, 1),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    text(3699, "New"),                  // Sb12
    number(1887, 1.0619788f),           // Si2Dens
    number(1888, 1.0e+01f),             // Si2Aggr
    number(551, 1.004509f),             // Si2Amp
    number(823, 1.04f),                 // Si2AmpO
    number(552, 31500.602f),            // Si2Thre
    number(557, 1.0f),                  // Si2Knee
    number(555, 10.27369f),             // Si2Dwn
    number(3022, 4.675136f),            // S3AThres
    flag(3788, 1),                      // S3NSlAuA
    number(3020, 2.0f),                 // S3NSlowA
    number(3021, 0.1f),                 // S3ASlow
    number(3037, 0.05f),                // S3ATSpd
    number(2458, 1.0f),                 // Si2AtGa
    number(558, 78605.28f),             // Si2Lim
    number(3698, 8.0013275f),           // S3LTIME
    number(2506, 0.002f),               // Si2LimD
    number(2702, 0.001f),               // Si2LimRl
    flag(3706, 0),                      // S3LBC
    number(554, 61.29648f),             // Si2Ups
    number(3025, 5.0e+01f),             // S3RThres
    flag(3789, 1),                      // S3NSlAuR
    number(3023, 2.0f),                 // S3NSlowR
    number(3024, 0.0f),                 // S3RSlow
    number(3038, 0.025f),               // S3RTSpd
    number(3026, 0.45f),                // S3RNonL
    number(824, 25.0f),                 // Si2Brak
    number(2459, 1.0f),                 // Si2RlGa
    number(2494, 0.0f),                 // Si2UpTr
    number(2717, 0.0f),                 // Si2Spri
    number(3703, 4.0f),                 // Si2GSpd
    number(3704, 0.0f),                 // Si2GStp
    number(556, 512.0f),                // Si2Gat
    text(822, "Peak"),                  // Si2Dete
    number(3028, 1.0f),                 // S3Peak
    flag(560, 1),                       // Si2B1770
    flag(561, 1),                       // Si2B1770
    number(821, 0.5f),                  // Si2FB
    number(553, 4.0039186f),            // Si2Rat
    number(559, 0.5f),                  // Si2ChSe
    number(3039, 2.0e+02f),             // S3LPFS
    number(3040, 5.0f),                 // S3Ahead
    number(1878, 4.0f),                 // Si2Look
    flag(1806, 1),                      // Si2FAOn
    number(1807, 2.0f),                 // Si2FARat
    number(1855, 4.0f),                 // Si2FMin
    number(1852, 1.5f),                 // Si2FAttF
    number(1853, 1.0f),                 // Si2FRelF
    number(562, 1.0f),                  // Si2DyRi
    number(563, 0.0f),                  // Si2DyRi
    number(2617, 1.0e+01f),             // Si2RmsBS
    number(2618, 1.5678f),              // Si2PkBV
    number(2619, 1.6e+02f),             // Si2PkBS
    number(2620, 3.0f),                 // Si2PkBP
    flag(564, 0),                       // Si2PeqOn
    curve(565, kSinglebandSideChainWave1_4),      // Si2PEQ
};

constexpr PresetStep kLossyCompressionOutputOptimization_22001[] = {
    flag(278, 0),                       // LoEnab
    number(279, 12.0f),                 // LoTime
};

constexpr PresetStep kFinalLimiter_22001[] = {
    flag(105, 0),                       // FiLiEnab
    flag(106, 0),                       // FiLiDiff
    number(107, 1.0f),                  // FiLiAmp
    flag(206, 0),                       // FiLiLoCp
    flag(204, 1),                       // FiLiPrOn
    number(205, 1.7534554f),            // FiLiPrAm
};

constexpr PresetStep kExtraLoudness_22001[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.06f),                   // LdVal
    flag(349, 1),                       // OvEnab
    flag(2833, 1),                      // LdPreOn
    flag(2834, 0),                      // LdPreDIF
    flag(2840, 0),                      // LdPreHea
    text(2835, "2048"),                 // LdPreBnd
    number(2836, 0.9f),                 // LdPreLvC
    number(2856, 1.0f),                 // LdPreLvT
    number(2838, 1.0f),                 // LdPreSmo
    number(2842, 0.63f),                // LdPreTon
    number(2843, 0.5f),                 // LdPreToT
    flag(2839, 0),                      // LdPreAB
    number(441, 0.5f),                  // LdBsShSt
    number(442, 1.7e+02f),              // LdBsShFr
    number(2845, 1.0f),                 // LdBsShBa
    flag(262, 0),                       // LdBsDc
    flag(212, 1),                       // LdBsPrEn
    flag(213, 1),                       // LdBsPr2S
    number(214, 101.0f),                // LdBsFilt
    number(215, 1.0e+02f),              // LdBsShap
    number(419, 48968.0f),              // LdHiDees
    number(468, 0.3f),                  // LdHiDeSl
    flag(3036, 1),                      // LdSmallF
    number(3814, 3.0f),                 // LdGapNw
    number(3818, 1.0f),                 // LdGapBP
    number(3824, 4.0f),                 // LdGapBP
    flag(436, 1),                       // LdGapAlw
    flag(437, 1),                       // LdGapAHq
    flag(438, 1),                       // LdGapPre
    flag(439, 1),                       // LdGapPHq
    flag(3815, 0),                      // LdGapSE
    number(397, 4.0f),                  // LdQual
    flag(389, 0),                       // LdOverLq
    flag(404, 1),                       // LdOverLq
    number(280, 0.25f),                 // LdRefl
    number(3820, 2.0f),                 // LdMQual
    flag(420, 0),                       // LdBsEnab
    flag(2858, 0),                      // LdProDIF
    number(3001, 1.0f),                 // LdBsSlop
    flag(3002, 1),                      // LdVoice
    number(545, 0.033f),                // LdBsDely
    number(546, 0.88f),                 // LdBsDeMx
    number(826, 0.25f),                 // LdBsDeSt
    number(547, 2.0e+01f),              // LdBsDeRs
    flag(440, 1),                       // LdAsymBs
    flag(2880, 1),                      // LdBsSlop
    number(409, 9.0f),                  // LdBsClSt
    number(395, 8.0e+01f),              // LdBsClF1
    number(396, 2.8e+02f),              // LdBsClF2
    number(311, 0.87f),                 // LdBsClSt
    number(294, 0.55f),                 // LdBsClDy
    number(3828, 1.19f),                // LdMdClip
    number(394, 1.5f),                  // LdSensMi
    number(398, 6.0f),                  // LdSmooW
    number(399, 0.2f),                  // LdSmooSt
    number(2844, 1.42f),                // LdHiClip
    number(449, 1.0f),                  // LdSensHi
    number(400, 0.01f),                 // LdHiDiAl
    number(410, 5.0f),                  // LdBsClSt
    number(443, 0.04f),                 // LdHiPrio
    flag(3819, 0),                      // LdBsHClp
    number(465, 1.6f),                  // LdAirSho
    number(466, 0.0f),                  // LdAirLon
    number(467, 0.5f),                  // LdAirSen
    number(445, 0.08f),                 // LdTimeSh
    number(446, 0.14790575f),           // LdTimeMi
    number(312, 0.0f),                  // LdDisBs
    number(292, 0.02f),                 // LdDisMi
    number(411, 0.0f),                  // LdDisHi
    flag(548, 1),                       // LdDisPr
    flag(2518, 0),                      // LdDisHi
    flag(3832, 1),                      // LdDisSpr
    number(3833, 1.0f),                 // LdDisSpM
    number(3831, 0.0f),                 // LdDisSmS
    number(3829, 0.25f),                // LdDisPur
    number(3830, 5.0e+01f),             // LdDisBig
    flag(2584, 0),                      // LdDisCo
    number(2585, 0.19f),                // LdDisCB
    number(2586, 15.0f),                // LdDisCS
    number(2587, 3.5f),                 // LdDisCT
    curve(2520, kClipperCurveLevel3_1),     // ClPEQ
};
}  // namespace

const PresetSegment body_22003[] = {
    kPnrPnEnableOff,
    kDeclipper_22003,
    kDeclipperDcTiltOnOn,
    kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOffDLPrEff1_5,
    kNoiseGate_22003,
    kFmHissFmHiEnabOffFmHiHiMe7_5,
    kMainGains_22003,
    kZadozerEdovovuz2_22003,
    kZadozerEdovovuz2XpDetct0_2V2,
    kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2Si2DiffOnV6,
    kZadozerEdovovuz2XpRsLMul1V2,
    kZadozerEdovovuz2XpRsLMul00062V3,
    kZadozerEdovovuz2XpRsLMul00062V2,
    kZadozerEdovovuz2Mb3Frq014_0ePlus01,
    kZadozerEdovovuz2Mb3Frq0140,
    kZadozerEdovovuz2NDChSe0,
    kZadozerEdovovuz2NDPkBV1_5678,
    kPhaseRotator_22003,
    kPhaseEqualizer_22003,
    kPreCompressor_22003,
    kPreCompressorBass_22003,
    kPostAgcCompressor_22003,
    kStereo_22003,
    kStereoDelayStDlOnOnStDlHipS40,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_22003,
    kMultibandCompressor3_22003,
    kMultibandCompressor3MbAtGa1,
    kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50,
    kMultibandCompressor3M4NSlAuROn,
    kMultibandCompressor3M4RNonL0,
    kMultibandCompressor3M4Peak1,
    kMultibandCompressor3Mb3Steep6_0ePlus01,
    kMultibandCompressor3Mb3FlatV0_75V2,
    kMultibandCompressor3_22003_2,
    kMb3CouplingMb3Coup1,
    kMultibandCompressor3_22003_3,
    kMultibandCompressor3MB3RmsBS40,
    kMultibandCompressor_22003,
    kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5,
    kMultibandCompressor5Part1_22003,
    kMultibandCompressor5Mb5LN2N10,
    kMultibandCompressor5Si2Dwn0_6,
    kMultibandCompressor5Si2Dwn0_6V2,
    kMultibandCompressor5Part1_22003_2,
    kMultibandCompressor5Mb5Lim2097152,
    kMultibandCompressor5Mb5FB1V2,
    kMultibandCompressor5Mb5SBCOnOff,
    kMultibandCompressor5Mb5Coup0_061055545,
    kDovoDuze_22003,
    kOutputFilter_22003,
    kBassBoost_22003,
    kSinglebandCompressor2_22003,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimization_22003,
    kFinalLimiter_22003,
    kExtraLoudness_22003,
};

const PresetSegment body_22001[] = {
    kDeclipperDcEnableOffDcMp3Smp0,
    kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOffDLPrEff1_5,
    kNoiseGateNoisEnabOnNoisLevl0_10364759,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214,
    kMainGains_22001,
    kZadozerEdovovuz2_22001,
    kZadozerEdovovuz2XpDetct0_2V2,
    kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2Si2DiffOnV6,
    kZadozerEdovovuz2XpRsLMul1V2,
    kZadozerEdovovuz2XpRsLMul00062V3,
    kZadozerEdovovuz2XpSmL0_19956037V2,
    kZadozerEdovovuz2Mb3Frq014_0ePlus01,
    kZadozerEdovovuz2Mb3Frq0140,
    kZadozerEdovovuz2NDChSe0,
    kZadozerEdovovuz2NDPkBV1_5678,
    kPhaseRotatorPrEnableOffPrRot1_6,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256,
    kPreCompressor_22001,
    kPreCompressorBass_22001,
    kPostAgcCompressor_22001,
    kStereo_22001,
    kStereoDelayStDlOnOnStDlHipS40,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_22001,
    kMultibandCompressor3_22001,
    kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5ePlus01,
    kMultibandCompressor3M4RThres50V2,
    kMultibandCompressor3M4RTSpd0_00025,
    kMultibandCompressor3M4RNonL0,
    kMultibandCompressor3M4Peak1,
    kMultibandCompressor3_22001_2,
    kMb3CouplingMb3Coup1,
    kMultibandCompressor3_22001_3,
    kMultibandCompressor3MB3RmsBS40,
    kMultibandCompressorMbEnableOffMbEnEqOnMbComLim1,
    kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5,
    kMultibandCompressor5_22001,
    kMultibandCompressor5Mb5LN2N10,
    kMultibandCompressor5Si2Dwn0_6,
    kMultibandCompressor5Si2Dwn0_6V2,
    kMultibandCompressor5_22001_2,
    kMultibandCompressor5Mb5FB1V2,
    kMultibandCompressor5Mb5Coup1V3,
    kMultibandCompressor5Mb5Coup0_061055545,
    kOutputFilterBpEnableOnBpLowFrq18500,
    kBassBoost_22001,
    kSinglebandCompressor2_22001,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimization_22001,
    kFinalLimiter_22001,
    kExtraLoudness_22001,
};

}  // namespace vantrel::body_tables
