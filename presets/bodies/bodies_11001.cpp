// The web/DAB/HD and generic preset body of 0x11001 (it serves the last row of
// both categories, the generic one "(soft)"): every setting, curve points
// included, in body order, one segment per section (3,080 settings, from the
// PNR switch to the 64-point "PER" curve of the extra loudness), with the
// dequantizer, the second layer of the compressors and Multiband Compressor 5.
// Curve points run from element 0 upwards on the logarithmic scale of the
// equaliser curves. Each curve is a list of rows at its point indices (runs of
// one value and stretches), and a curve that bodies of other files send too is
// the one of presets/shared_curves.h.
// A segment that bodies of other files send alike is the one of
// presets/shared_segments.h.

#include "presets/body_tables.h"
#include "presets/shared_curves.h"
#include "presets/shared_segments.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

constexpr auto kEqPeq_11001 = curve_points<256>({
    run(0, 41, 0.0f, kGiven),
    run(42, 45, 0.0612249f, kChosen),
    at(46, {0.2448983f, 0.5510201f}, kChosen),
    at(48, {0.7346938f, 0.7346938f, 0.8265305f, 0.9183671f, 1.1020405f, 1.2244896f, 1.3469388f, 1.4387755f}, kChosen),
    at(56, {1.5306122f, 1.5306122f, 1.8367349f, 1.9591839f, 2.0204082f, 1.9591839f, 2.112245f, 2.5102043f}, kChosen),
    run(64, 67, 2.9999995f, kChosen),
    at(68, {3.0612245f, 3.1224494f, 3.142857f, 3.1632652f}, kChosen),
    at(72, {3.4285712f, 3.4897962f, 3.4285712f, 3.2448978f, 3.0612245f, 1.6530607f, 1.5918372f, 1.6530607f}, kChosen),
    at(80, {2.2040815f, 2.2040815f, 2.1734695f, 2.1428573f, 1.8367349f, 1.9591839f}, kChosen),
    run(86, 216, 0.0f, kGiven),
    at(217, {2.0816326f, 2.0357141f, 1.9897958f, 1.9438775f, 1.897959f}, kChosen),
    run(222, 226, 1.8367349f, kChosen),
    run(227, 230, 1.6530607f, kChosen),
    at(231, {1.5918365f}, kChosen),
    at(232, {1.3469388f, 0.8571428f, 0.7346938f, 0.7346938f, 0.489796f, 0.3673468f}, kChosen),
    run(238, 240, 0.3061227f, kChosen),
    at(241, {0.3673468f, 0.3367347f, 0.1224485f, 0.0612249f}, kChosen),
    run(245, 248, 0.0f, kGiven),
    at(249, {-0.0612241f, -0.0612241f, -0.1224493f, -0.2448975f}, kChosen),
    run(253, 255, 0.0f, kGiven)});

constexpr PresetStep kDeclipper_11001[] = {
    flag(351, 1),                       // DcEnable
    flag(356, 0),                       // DcAnalog
    flag(1546, 1),                      // DcMp3
    number(353, 1.0f),                  // DcMp3Smp
    number(352, 0.92499995f),           // DcMp3Mar
    flag(367, 1),                       // DcTiltOn
    flag(363, 1),                       // DcChkTil
    number(366, 0.0f),                  // DcTilDef
    number(368, -0.125f),               // DcTilMin
    number(369, 0.125f),                // DcTilMax
    number(375, 0.027777778f),          // DcTilMov
    number(354, 25.0f),                 // DcQual
    number(355, 0.87f),                 // DcStepRd
    number(358, 0.11000001f),           // DcMaxDis
    flag(365, 0),                       // DcForHi
    number(357, 4.0f),                  // DcMaxPk
    number(386, 1.0f),                  // DcIncStr
    number(387, 1.0f),                  // DcIncTxt
    number(359, 0.97499996f),           // DcMarDef
    number(360, 0.775f),                // DcMarLik
    flag(376, 1),                       // DcDynLik
    number(361, 0.65f),                 // DcMarMay
    flag(377, 1),                       // DcDynMay
    number(362, 4090.0f),               // DcNotBel
    number(364, 0.19999999f),           // DcStrMar
    flag(381, 1),                       // DcShoMOn
    number(380, 0.19999999f),           // DcShoMar
    number(373, 0.1f),                  // DcLMIgnL
    number(374, 0.4f),                  // DcLMIgnS
    text(371, "3"),                     // DcIfType
    number(372, 0.92f),                 // DcIfMar
    flag(370, 0),                       // DcChkSym
    number(382, 2.0f),                  // DcVeiNDw
    number(383, 4.0f),                  // DcVeiSDw
    number(384, 1.0f),                  // DcVeiS2N
    number(385, 0.9f),                  // DcVeiMar
};

constexpr PresetStep kMainGains_11001[] = {
    number(6, 30.08f),                  // MainPreA
    number(7, 0.95f),                   // MainPosA
    flag(540, 1),                       // MainPosL
};

constexpr PresetStep kZadozerEdovovuz2_11001[] = {
    flag(2176, 1),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 1.0f),                 // XpMultTt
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

constexpr PresetStep kPhaseRotator_11001[] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 0),                      // PrEarly
    number(258, 700.0f),                // PrFrq
    number(259, 1400.0f),               // PrSpd
    number(260, 4.0f),                  // PrRot
    number(261, 0.97999996f),           // PrSmoot
    number(332, 112.0f),                // MbIBack
    number(333, 20.0f),                 // MbIAhead
};

constexpr PresetStep kPreCompressor_11001[] = {
    flag(25, 1),                        // AgEnable
    number(27, 47046.44f),              // AgTarget
    flag(2608, 0),                      // AgMatrix
    number(2609, 0.5f),                 // AgMatSte
    number(2610, 0.0f),                 // AgMatStM
    flag(2611, 0),                      // AgMatSMx
    flag(330, 0),                       // AgGateBf
    number(274, 6379.5693f),            // AgGate
    number(432, 1.75f),                 // AgJmpTr
    number(433, 0.75f),                 // AgJmpSt
    number(444, 0.0f),                  // AgLoudVo
    flag(276, 0),                       // Ag1770Hd
    flag(337, 0),                       // Ag1770Bs
    flag(431, 1),                       // AgBS412
    number(350, 0.0f),                  // AgStart
    number(338, 0.0f),                  // AgUpPush
    number(254, 2.0f),                  // AgBands
    number(29, 9.707e-06f),             // AgUp_B01
    number(31, 9.1535e-05f),            // AgDn_B01
    number(256, 1.61f),                 // AgRmPA1
    number(30, 3.007e-06f),             // AgUp_B03
    number(32, 0.00019322f),            // AgDn_B03
    number(378, 1.3f),                  // AgRmPA2
    flag(2593, 1),                      // AgImpRel
    text(2594, "Follow latency"),       // AgBLat
    number(277, 0.3f),                  // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.65f),                 // AgRelHi
    number(270, 3.0f),                  // AgRelMHi
    number(291, 0.5f),                  // AgBasLcS
    number(271, 0.33f),                 // AgReVHi
    flag(1547, 0),                      // AgPeqOn
    curve(1548, kFlat256),          // AgPEQ
    flag(2728, 1),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2747, 0.32f),                // AgSepOff
    number(2731, 1.7f),                 // AgSepBXL
    number(2729, 63.0f),                // AgSepBFr
    number(2730, 12.0f),                // AgSepBFS
    number(2754, 10.0f),                // AgSepBIR
    flag(2748, 0),                      // AHSepHOn
    number(2749, 1.5f),                 // AHSepOff
    number(2750, 4.0f),                 // AHSepHXL
    number(2751, 4000.0f),              // AHSepHFr
    number(2752, 6.0f),                 // AHSepHFS
    number(2753, 10.0f),                // AgSepHIR
};

constexpr PresetStep kPreCompressorBass_11001[] = {
    flag(340, 0),                       // AbEnab
    number(341, 1.7f),                  // AbRelMax
    number(342, 7.0709e-05f),           // AbUp
    number(343, 0.00214558f),           // AbDn
    number(344, 1.52f),                 // AbRmPA
};

constexpr PresetStep kPostAgcCompressor_11001[] = {
    flag(1260, 0),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    text(3709, "Old"),                  // PA12
    number(1885, 1.0f),                 // Si1Aggr
    number(1262, 0.5001636f),           // PACThre
    number(1267, 1.0f),                 // PACKnee
    number(1265, 4.0f),                 // PACDwn
    number(3710, 50.0f),                // S3AThres
    flag(3786, 1),                      // PACSlAuA
    number(3711, 1.0f),                 // S3NSlowA
    number(3712, 0.1f),                 // S3ASlow
    number(3713, 0.05f),                // S3ATSpd
    number(2456, 1.0f),                 // PACAtGa
    number(1268, 2097152.0f),           // PACLim
    number(3714, 4.0f),                 // S3LTIME
    number(2505, 0.03f),                // Si1LimD
    number(2701, 70.0f),                // PACLimRl
    flag(3715, 0),                      // S3LBC
    number(1264, 266.05234f),           // PACUps
    number(3716, 50.0f),                // S3RThres
    flag(3787, 1),                      // PACSlAuR
    number(3717, 1.0f),                 // S3NSlowR
    number(3718, 0.0f),                 // S3RSlow
    number(3719, 0.025f),               // S3RTSpd
    number(3720, 0.0f),                 // S3RNonL
    number(1533, 25.0f),                // PACBrak
    number(2457, 1.0f),                 // PACRlGa
    number(2493, 0.0f),                 // PACUpTr
    number(2716, 0.0f),                 // PACSpri
    number(3721, 4.0f),                 // Si2GSpd
    number(3722, 0.0f),                 // Si2GStp
    number(1266, 512.0f),               // PACGat
    text(1532, "RMS"),                  // PACDete
    number(3723, 1.0f),                 // S3Peak
    flag(1270, 0),                      // PACB1770
    flag(1271, 0),                      // PACB1770
    number(1531, 0.0f),                 // PACFB
    number(1263, 2.1998649f),           // PACRat
    number(1269, 0.0f),                 // PACChSe
    number(3724, 200.0f),               // S3LPFS
    number(3725, 0.0f),                 // S3Ahead
    number(1877, 0.0f),                 // PACLook
    flag(1808, 0),                      // PACFAOn
    number(1809, 2.0f),                 // PACFARat
    number(1854, 4.0f),                 // PACFMin
    number(1850, 1.5f),                 // PACFAttF
    number(1851, 1.0f),                 // PACFRelF
    number(1272, 1.0f),                 // PACDyRi
    number(1273, 0.0f),                 // PACDyRi
    number(2613, 10.0f),                // PACRmsBS
    number(2614, 1.5678f),              // PACPkBV
    number(2615, 160.0f),               // PACPkBS
    number(2616, 3.0f),                 // PACPkBP
    flag(1274, 0),                      // PACPeqOn
    curve(1275, kFlat256),         // PACPEQ
};

constexpr PresetStep kStereo_11001[] = {
    flag(14, 1),                        // StEnable
    flag(225, 1),                       // StAzimEn
    number(17, 61.0f),                  // StAzLim
    number(18, 0.2f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 1),                       // StBoRevb
    flag(231, 1),                       // StBoAbov
    number(228, 2.0f),                  // StBoStr
    number(229, 4.0f),                  // StBoMxIn
    number(230, 1.0f),                  // StBoMxIn
    flag(226, 0),                       // StImagEn
    flag(15, 0),                        // StImDiff
    flag(16, 0),                        // StImCBas
    number(23, 0.0f),                   // StImPhas
    number(19, 1.0f),                   // StImPhas
    number(22, 1.0f),                   // StImWidt
    number(21, 1.0f),                   // StImMxPh
    number(20, 1.0f),                   // StImLim
    number(24, 0.0f),                   // StImStSt
};

constexpr PresetStep kEqualizer_11001[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_11001),          // EqPeq
};

constexpr PresetStep kMultibandCompressor3_11001[] = {
    flag(828, 1),                       // Mb3Enab
    text(3181, "Old"),                  // Mb34
    number(1890, 1.0f),                 // Mb3Dens
    number(1891, 1.0f),                 // Mb3Aggr
    number(830, 1.804039f),             // Mb3Drive
    number(831, 1.0f),                  // Mb3Amp
    number(1804, 1.0f),                 // Mb3AttM
    number(1805, 1.0f),                 // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    flag(1893, 0),                      // Mb3HiMed
    number(829, 7.0f),                  // Mb3Bands
    number(1866, 0.5048477f),           // Mb3Flat
    flag(2770, 0),                      // Mb3FlatT
    number(2480, 0.54f),                // Mb3Flat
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
    number(833, 40.0f),                 // Mb3Frq01
    number(903, 20.600729f),            // Si2Rat
    number(913, 1.8257887f),            // Si2Dwn
    number(923, 19.344162f),            // Si2Ups
    number(933, 0.0f),                  // Si2Brak
    number(834, 130.0f),                // Mb3Frq02
    number(904, 18.324188f),            // Si2Rat
    number(914, 1.8257887f),            // Si2Dwn
    number(924, 28.89633f),             // Si2Ups
    number(934, 0.0f),                  // Si2Brak
    number(835, 330.0f),                // Mb3Frq03
    number(905, 23.110544f),            // Si2Rat
    number(915, 1.8257887f),            // Si2Dwn
    number(925, 11.702422f),            // Si2Ups
    number(935, 0.0f),                  // Si2Brak
    number(836, 860.0f),                // Mb3Frq04
    number(906, 23.110544f),            // Si2Rat
    number(916, 1.8257887f),            // Si2Dwn
    number(926, 8.5979595f),            // Si2Ups
    number(936, 0.0f),                  // Si2Brak
    number(837, 2240.0f),               // Mb3Frq05
    number(907, 12.731717f),            // Si2Rat
    number(917, 1.8257887f),            // Si2Dwn
    number(927, 23.881443f),            // Si2Ups
    number(937, 18.962967f),            // Si2Brak
    number(838, 5800.0f),               // Mb3Frq06
    number(908, 9.885732f),             // Si2Rat
    number(918, 8.507835f),             // Si2Dwn
    number(928, 15.284484f),            // Si2Ups
    number(938, 27.000002f),            // Si2Brak
    number(839, 15000.0f),              // Mb3Frq07
    number(909, 18.324188f),            // Si2Rat
    number(919, 8.557944f),             // Si2Dwn
    number(929, 20.223278f),            // Si2Ups
    number(939, 44.94925f),             // Si2Brak
    number(840, 18000.0f),              // Mb3Frq08
    number(910, 2.1514752f),            // Si2Rat
    number(920, 2.5356877f),            // Si2Dwn
    number(930, 30.209581f),            // Si2Ups
    number(940, 4.0265775f),            // Si2Brak
    number(841, 21000.0f),              // Mb3Frq09
    number(911, 1.9219956f),            // Si2Rat
    number(921, 2.5356877f),            // Si2Dwn
    number(931, 30.209581f),            // Si2Ups
    number(941, 7.209393f),             // Si2Brak
    number(893, 10110.996f),            // Mb3Thre
    number(943, 0.6f),                  // Si2Knee
    number(953, 512.0f),                // Mb3Gat
    number(963, 2097152.0f),            // Mb3Lim
    number(2703, 70.0f),                // Mb3LimRl
    number(863, 1.0f),                  // Mb3AmpO
    number(894, 8816.94f),              // Mb3Thre
    number(944, 0.0f),                  // Si2Knee
    number(954, 512.0f),                // Mb3Gat
    number(964, 2097152.0f),            // Mb3Lim
    number(2704, 70.0f),                // Mb3LimRl
    number(864, 1.0f),                  // Mb3AmpO
    number(895, 10110.996f),            // Mb3Thre
    number(945, 0.0f),                  // Si2Knee
    number(955, 512.0f),                // Mb3Gat
    number(965, 2097152.0f),            // Mb3Lim
    number(2705, 70.0f),                // Mb3LimRl
    number(865, 1.0f),                  // Mb3AmpO
    number(896, 8816.94f),              // Mb3Thre
    number(946, 0.0f),                  // Si2Knee
    number(956, 512.0f),                // Mb3Gat
    number(966, 2097152.0f),            // Mb3Lim
    number(2706, 70.0f),                // Mb3LimRl
    number(866, 1.0f),                  // Mb3AmpO
    number(897, 8816.94f),              // Mb3Thre
    number(947, 0.0f),                  // Si2Knee
    number(957, 512.0f),                // Mb3Gat
    number(967, 2097152.0f),            // Mb3Lim
    number(2707, 70.0f),                // Mb3LimRl
    number(867, 1.0f),                  // Mb3AmpO
    number(898, 10110.996f),            // Mb3Thre
    number(948, 0.0f),                  // Si2Knee
    number(958, 512.0f),                // Mb3Gat
    number(968, 2097152.0f),            // Mb3Lim
    number(2708, 70.0f),                // Mb3LimRl
    number(868, 1.0f),                  // Mb3AmpO
    number(899, 7666.4976f),            // Mb3Thre
    number(949, 0.0f),                  // Si2Knee
    number(959, 512.0f),                // Mb3Gat
    number(969, 2097152.0f),            // Mb3Lim
    number(2709, 70.0f),                // Mb3LimRl
    number(869, 1.0f),                  // Mb3AmpO
    number(900, 1545.078f),             // Mb3Thre
    number(950, 10.0f),                 // Si2Knee
    number(960, 512.0f),                // Mb3Gat
    number(970, 2097152.0f),            // Mb3Lim
    number(2710, 70.0f),                // Mb3LimRl
    number(870, 1.0f),                  // Mb3AmpO
    number(901, 805.37964f),            // Mb3Thre
    number(951, 10.0f),                 // Si2Knee
    number(961, 512.0f),                // Mb3Gat
    number(971, 2097152.0f),            // Mb3Lim
    number(2711, 70.0f),                // Mb3LimRl
    number(871, 1.0f),                  // Mb3AmpO
    number(2460, 1.0f),                 // MbAtGa
    number(2470, 1.0f),                 // MbRlGa
    number(2495, 0.0f),                 // Si2UpTr
    number(2718, 0.0f),                 // MB3Spri
    number(2461, 1.0f),                 // MbAtGa
    number(2471, 1.0f),                 // MbRlGa
    number(2496, 0.0f),                 // Si2UpTr
    number(2719, 0.0f),                 // MB3Spri
    number(2462, 1.0f),                 // MbAtGa
    number(2472, 1.0f),                 // MbRlGa
    number(2497, 0.0f),                 // Si2UpTr
    number(2720, 0.0f),                 // MB3Spri
    number(2463, 1.0f),                 // MbAtGa
};

constexpr PresetStep kMultibandCompressor3_11001_2[] = {
    number(993, 32.0f),                 // Mb3Steep
    number(2771, 0.75f),                // Mb3FlatV
    number(994, 32.0f),                 // Mb3Steep
    number(2772, 0.75f),                // Mb3FlatV
    number(984, 32.0f),                 // Mb3Steep
    number(995, 32.0f),                 // Mb3Steep
    number(2773, 0.75f),                // Mb3FlatV
    number(985, 32.0f),                 // Mb3Steep
    number(996, 32.0f),                 // Mb3Steep
    number(2774, 0.75f),                // Mb3FlatV
    number(986, 32.0f),                 // Mb3Steep
    number(997, 32.0f),                 // Mb3Steep
    number(2775, 0.75f),                // Mb3FlatV
    number(987, 32.0f),                 // Mb3Steep
    number(998, 32.0f),                 // Mb3Steep
    number(2776, 0.75f),                // Mb3FlatV
    number(988, 32.0f),                 // Mb3Steep
    number(999, 32.0f),                 // Mb3Steep
    number(2777, 0.75f),                // Mb3FlatV
    number(989, 32.0f),                 // Mb3Steep
    number(1000, 32.0f),                // Mb3Steep
    number(2778, 0.75f),                // Mb3FlatV
    number(990, 32.0f),                 // Mb3Steep
    number(2779, 0.75f),                // Mb3FlatV
    number(991, 32.0f),                 // Mb3Steep
    number(2881, 1.0f),                 // Mb3Coup
    number(2882, 0.03238913f),          // Mb3Coup
    number(2883, 0.005023544f),         // Mb3Coup
    number(2884, 0.000756885f),         // Mb3Coup
    number(2885, 0.000196173f),         // Mb3Coup
    number(2886, 0.0f),                 // Mb3Coup
    number(2887, 0.0f),                 // Mb3Coup
    number(2888, 0.0f),                 // Mb3Coup
    number(2889, 0.0f),                 // Mb3Coup
    flag(2981, 1),                      // Mb3CoupA
    flag(2991, 1),                      // Mb3CoupN
    number(2891, 0.18212768f),          // Mb3Coup
    number(2892, 1.0f),                 // Mb3Coup
    number(2893, 0.15509973f),          // Mb3Coup
    number(2894, 0.0233685f),           // Mb3Coup
    number(2895, 0.006048832f),         // Mb3Coup
    number(2896, 0.0f),                 // Mb3Coup
    number(2897, 0.0f),                 // Mb3Coup
    number(2898, 0.0f),                 // Mb3Coup
    number(2899, 0.0f),                 // Mb3Coup
    flag(2982, 1),                      // Mb3CoupA
    flag(2992, 1),                      // Mb3CoupN
    number(2901, 0.029408535f),         // Mb3Coup
    number(2902, 0.15509973f),          // Mb3Coup
    number(2903, 1.0f),                 // Mb3Coup
    number(2904, 0.15066758f),          // Mb3Coup
    number(2905, 0.038686674f),         // Mb3Coup
    number(2906, 0.0f),                 // Mb3Coup
    number(2907, 0.0f),                 // Mb3Coup
    number(2908, 0.0f),                 // Mb3Coup
    number(2909, 0.0f),                 // Mb3Coup
    flag(2983, 1),                      // Mb3CoupA
    flag(2993, 1),                      // Mb3CoupN
    number(2911, 0.004458176f),         // Mb3Coup
    number(2912, 0.0233685f),           // Mb3Coup
    number(2913, 0.15066758f),          // Mb3Coup
    number(2914, 1.0f),                 // Mb3Coup
    number(2915, 0.24291036f),          // Mb3Coup
    number(2916, 0.0f),                 // Mb3Coup
    number(2917, 0.0f),                 // Mb3Coup
    number(2918, 0.0f),                 // Mb3Coup
    number(2919, 0.0f),                 // Mb3Coup
    flag(2984, 1),                      // Mb3CoupA
    flag(2994, 1),                      // Mb3CoupN
    number(2921, 0.000196196f),         // Mb3Coup
    number(2922, 0.001027336f),         // Mb3Coup
    number(2923, 0.006623714f),         // Mb3Coup
    number(2924, 0.043962456f),         // Mb3Coup
    number(2925, 1.0f),                 // Mb3Coup
    number(2926, 0.0f),                 // Mb3Coup
    number(2927, 0.0f),                 // Mb3Coup
    number(2928, 0.0f),                 // Mb3Coup
    number(2929, 0.0f),                 // Mb3Coup
    flag(2985, 1),                      // Mb3CoupA
    flag(2995, 1),                      // Mb3CoupN
    number(2931, 0.0f),                 // Mb3Coup
    number(2932, 0.0f),                 // Mb3Coup
    number(2933, 0.0f),                 // Mb3Coup
    number(2934, 0.0f),                 // Mb3Coup
    number(2935, 0.0f),                 // Mb3Coup
};

constexpr PresetStep kMultibandCompressor3_11001_3[] = {
    number(883, 1.0f),                  // Mb3FB
    number(1867, 0.0f),                 // Mb3Look
    number(2507, 0.0025f),              // Mb3LimD
    number(854, 0.0f),                  // Mb3ChSe
    text(874, "Peak"),                  // Mb3Dete
    number(884, 1.0f),                  // Mb3FB
    number(1868, 0.0f),                 // Mb3Look
    number(2508, 0.008125001f),         // Mb3LimD
    number(855, 0.0f),                  // Mb3ChSe
    text(875, "Peak"),                  // Mb3Dete
    number(885, 1.0f),                  // Mb3FB
    number(1869, 0.0f),                 // Mb3Look
    number(2509, 0.020625f),            // Mb3LimD
    number(856, 0.0f),                  // Mb3ChSe
    text(876, "Peak"),                  // Mb3Dete
    number(886, 1.0f),                  // Mb3FB
    number(1870, 0.0f),                 // Mb3Look
    number(2510, 0.04f),                // Mb3LimD
    number(857, 0.0f),                  // Mb3ChSe
    text(877, "Peak"),                  // Mb3Dete
    number(887, 1.0f),                  // Mb3FB
    number(1871, 0.0f),                 // Mb3Look
    number(2511, 0.04f),                // Mb3LimD
    number(858, 0.0f),                  // Mb3ChSe
    text(878, "Peak"),                  // Mb3Dete
    number(888, 1.0f),                  // Mb3FB
    number(1872, 0.0f),                 // Mb3Look
    number(2512, 0.04f),                // Mb3LimD
    number(859, 0.0f),                  // Mb3ChSe
    text(879, "Peak"),                  // Mb3Dete
    number(889, 1.0f),                  // Mb3FB
    number(1873, 0.0f),                 // Mb3Look
    number(2513, 0.04f),                // Mb3LimD
    number(860, 0.0f),                  // Mb3ChSe
    text(880, "Peak"),                  // Mb3Dete
    number(890, 1.0f),                  // Mb3FB
    number(1874, 0.0f),                 // Mb3Look
    number(2514, 0.04f),                // Mb3LimD
    number(861, 0.0f),                  // Mb3ChSe
    text(881, "Peak"),                  // Mb3Dete
    number(891, 1.0f),                  // Mb3FB
    number(1875, 0.0f),                 // Mb3Look
    number(2515, 0.04f),                // Mb3LimD
    number(2661, 40.0f),                // MB3RmsBS
};

constexpr PresetStep kMultibandCompressor_11001[] = {
    flag(33, 1),                        // MbEnable
    flag(34, 0),                        // MbDiff
    flag(91, 1),                        // MbEnEq
    flag(92, 1),                        // MbEnEqBf
    flag(90, 1),                        // MbEnClip
    number(85, 1.0f),                   // MbComLim
    flag(290, 1),                       // MbFlat
    number(405, 1.4300001f),            // MbVoicPr
    number(455, 4.0f),                  // MbVoicB1
    number(456, 7.0f),                  // MbVoicB2
    number(406, 0.7f),                  // MbLckB12
    flag(334, 1),                       // MbSteeOn
    number(331, 0.3f),                  // MbSteep
    flag(87, 1),                        // MbPost
    flag(88, 1),                        // MbLinkAt
    flag(89, 1),                        // MbLinkDc
    number(93, 1.0f),                   // MbFiMax
    number(94, 0.005548391f),           // MbFiDow
    number(95, 3.0f),                   // MbFiClp
    number(320, 43.066406f),            // MbFrqB01
    number(75, 1.247191f),              // MbEquB01
    number(35, 10000.0f),               // MbMaxB01
    number(45, 9.0152e-05f),            // MbUp_B01
    number(55, 0.002081846f),           // MbDowB01
    number(65, 3.0f),                   // MbClpB01
    number(321, 86.13281f),             // MbFrqB02
    number(76, 1.247191f),              // MbEquB02
    number(36, 10000.0f),               // MbMaxB02
    number(46, 9.0152e-05f),            // MbUp_B02
    number(56, 0.002081846f),           // MbDowB02
    number(66, 3.0f),                   // MbClpB02
    number(322, 172.26562f),            // MbFrqB03
    number(77, 1.0f),                   // MbEquB03
    number(37, 10000.0f),               // MbMaxB03
    number(47, 9.0152e-05f),            // MbUp_B03
    number(57, 0.002081846f),           // MbDowB03
    number(67, 2.5087717f),             // MbClpB03
    number(323, 344.53125f),            // MbFrqB04
    number(78, 1.0f),                   // MbEquB04
    number(38, 10000.0f),               // MbMaxB04
    number(48, 9.0152e-05f),            // MbUp_B04
    number(58, 0.002081846f),           // MbDowB04
    number(68, 1.9850748f),             // MbClpB04
    number(324, 689.0625f),             // MbFrqB05
    number(79, 1.0f),                   // MbEquB05
    number(39, 10000.0f),               // MbMaxB05
    number(49, 9.0152e-05f),            // MbUp_B05
    number(59, 0.002081846f),           // MbDowB05
    number(69, 1.9850748f),             // MbClpB05
    number(325, 1378.125f),             // MbFrqB06
    number(80, 1.0f),                   // MbEquB06
    number(40, 10000.0f),               // MbMaxB06
    number(50, 9.0152e-05f),            // MbUp_B06
    number(60, 0.002081846f),           // MbDowB06
    number(70, 1.9850748f),             // MbClpB06
    number(326, 2756.25f),              // MbFrqB07
    number(81, 1.0f),                   // MbEquB07
    number(41, 10000.0f),               // MbMaxB07
    number(51, 9.0152e-05f),            // MbUp_B07
    number(61, 0.002081846f),           // MbDowB07
    number(71, 1.9850748f),             // MbClpB07
    number(327, 5512.5f),               // MbFrqB08
    number(82, 1.0f),                   // MbEquB08
    number(42, 10000.0f),               // MbMaxB08
    number(52, 9.0152e-05f),            // MbUp_B08
    number(62, 0.002081846f),           // MbDowB08
    number(72, 1.9850748f),             // MbClpB08
    number(328, 10000.0f),              // MbFrqB09
    number(83, 1.0f),                   // MbEquB09
    number(43, 10000.0f),               // MbMaxB09
    number(53, 9.0152e-05f),            // MbUp_B09
    number(63, 0.002081846f),           // MbDowB09
    number(73, 0.8018018f),             // MbClpB09
    number(329, 15000.0f),              // MbFrqB10
    number(84, 1.0f),                   // MbEquB10
    number(44, 10000.0f),               // MbMaxB10
    number(54, 9.0152e-05f),            // MbUp_B10
    number(64, 0.002081846f),           // MbDowB10
    number(74, 0.8018018f),             // MbClpB10
};

constexpr PresetStep kMultibandCompressor5_11001[] = {
    flag(3182, 0),                      // Mb5Enab
    number(3183, 1.0f),                 // Mb5Dens
    number(3184, 1.0f),                 // Mb5Aggr
    number(3185, 1.0f),                 // Mb5Drive
    number(3186, 1.0f),                 // Mb5Amp
    number(3187, 1.0f),                 // Mb5AttM
    number(3188, 1.0f),                 // Mb5RelM
    flag(3191, 0),                      // Mb5HiMed
    number(3193, 7.0f),                 // Mb5Bands
    number(3194, 0.5048477f),           // Mb5Flat
    flag(3195, 0),                      // Mb5FlatT
    number(3196, 0.54f),                // Mb5Flat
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
    number(3205, 0.0f),                 // Mb5LN2N1
    number(3206, 0.0f),                 // Mb5LN1N
};

constexpr PresetStep kOutputFilter_11001[] = {
    flag(98, 1),                        // BpEnable
    number(100, 20.0f),                 // BpHigFrq
    text(243, "Auto"),                  // BpPlMode
    text(379, "6"),                     // BpPlOrd
    flag(407, 1),                       // BpPost
    flag(408, 1),                       // BpPost
    number(99, 18660.0f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

constexpr PresetStep kBassBoost_11001[] = {
    flag(244, 1),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(2857, 0.5f),                 // BbDrive
    number(529, 0.56f),                 // BbStren
    number(247, 120.0f),                // BbFrq1
    number(248, 250.0f),                // BbFrq2
    number(249, 250.0f),                // BbHFrq1
    number(250, 350.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 1.5f),                  // BbClp
    flag(253, 1),                       // BbPreLou
};

constexpr PresetStep kSinglebandCompressor2_11001[] = {
    flag(549, 1),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    text(3699, "Old"),                  // Sb12
    number(1887, 1.0f),                 // Si2Dens
    number(1888, 1.0f),                 // Si2Aggr
    number(551, 1.0f),                  // Si2Amp
    number(823, 1.0f),                  // Si2AmpO
    number(552, 38996.312f),            // Si2Thre
    number(557, 10.0f),                 // Si2Knee
    number(555, 12.03523f),             // Si2Dwn
    number(3022, 50.0f),                // S3AThres
    flag(3788, 1),                      // S3NSlAuA
    number(3020, 1.0f),                 // S3NSlowA
    number(3021, 0.1f),                 // S3ASlow
    number(3037, 0.05f),                // S3ATSpd
    number(2458, 1.0f),                 // Si2AtGa
    number(558, 2097152.0f),            // Si2Lim
    number(3698, 4.0f),                 // S3LTIME
    number(2506, 0.03f),                // Si2LimD
    number(2702, 70.0f),                // Si2LimRl
    flag(3706, 0),                      // S3LBC
    number(554, 59.60565f),             // Si2Ups
    number(3025, 50.0f),                // S3RThres
    flag(3789, 1),                      // S3NSlAuR
    number(3023, 1.0f),                 // S3NSlowR
    number(3024, 0.0f),                 // S3RSlow
    number(3038, 0.025f),               // S3RTSpd
    number(3026, 0.0f),                 // S3RNonL
    number(824, 2.793991f),             // Si2Brak
    number(2459, 1.0f),                 // Si2RlGa
    number(2494, 0.0f),                 // Si2UpTr
    number(2717, 0.0f),                 // Si2Spri
    number(3703, 4.0f),                 // Si2GSpd
    number(3704, 0.0f),                 // Si2GStp
    number(556, 512.0f),                // Si2Gat
    text(822, "Peak"),                  // Si2Dete
    number(3028, 1.0f),                 // S3Peak
    flag(560, 1),                       // Si2B1770
    flag(561, 0),                       // Si2B1770
    number(821, 1.0f),                  // Si2FB
    number(553, 3.543701f),             // Si2Rat
    number(559, 0.0f),                  // Si2ChSe
    number(3039, 200.0f),               // S3LPFS
    number(3040, 0.0f),                 // S3Ahead
    number(1878, 0.0f),                 // Si2Look
    flag(1806, 0),                      // Si2FAOn
    number(1807, 2.0f),                 // Si2FARat
    number(1855, 4.0f),                 // Si2FMin
    number(1852, 1.5f),                 // Si2FAttF
    number(1853, 1.0f),                 // Si2FRelF
    number(562, 1.0f),                  // Si2DyRi
    number(563, 0.0f),                  // Si2DyRi
    number(2617, 10.0f),                // Si2RmsBS
    number(2618, 1.5678f),              // Si2PkBV
    number(2619, 160.0f),               // Si2PkBS
    number(2620, 3.0f),                 // Si2PkBP
    flag(564, 0),                       // Si2PeqOn
    curve(565, kFlat256),          // Si2PEQ
};

constexpr PresetStep kExtraLoudness_11001[] = {
    flag(539, 1),                       // LdEnab
    number(8, 0.87f),                   // LdVal
    flag(349, 1),                       // OvEnab
    flag(2833, 1),                      // LdPreOn
    flag(2834, 0),                      // LdPreDIF
    flag(2840, 0),                      // LdPreHea
    text(2835, "128"),                  // LdPreBnd
    number(2836, 1.0f),                 // LdPreLvC
    number(2856, 0.95f),                // LdPreLvT
    number(2838, 1.0f),                 // LdPreSmo
    number(2842, 0.0f),                 // LdPreTon
    number(2843, 0.5f),                 // LdPreToT
    flag(2839, 0),                      // LdPreAB
    number(441, 0.0f),                  // LdBsShSt
    number(442, 160.0f),                // LdBsShFr
    number(2845, 1.0f),                 // LdBsShBa
    flag(262, 0),                       // LdBsDc
    flag(212, 0),                       // LdBsPrEn
    flag(213, 1),                       // LdBsPr2S
    number(214, 140.0f),                // LdBsFilt
    number(215, 53.23f),                // LdBsShap
    number(419, 21450.0f),              // LdHiDees
    number(468, 0.25f),                 // LdHiDeSl
    flag(3036, 1),                      // LdSmallF
    flag(436, 1),                       // LdGapAlw
    flag(437, 1),                       // LdGapAHq
    flag(438, 1),                       // LdGapPre
    flag(439, 1),                       // LdGapPHq
    number(397, 10.0f),                 // LdQual
    flag(389, 1),                       // LdOverLq
    flag(404, 1),                       // LdOverLq
    number(280, 0.1249f),               // LdRefl
    flag(420, 1),                       // LdBsEnab
    flag(2858, 0),                      // LdProDIF
    number(3001, 1.0f),                 // LdBsSlop
    flag(3002, 1),                      // LdVoice
    number(545, 0.033f),                // LdBsDely
    number(546, 0.97f),                 // LdBsDeMx
    number(826, 0.5f),                  // LdBsDeSt
    number(547, 20.0f),                 // LdBsDeRs
    flag(440, 1),                       // LdAsymBs
    flag(2880, 1),                      // LdBsSlop
    number(409, 4.0f),                  // LdBsClSt
    number(395, 150.0f),                // LdBsClF1
    number(396, 250.0f),                // LdBsClF2
    number(311, 0.94f),                 // LdBsClSt
    number(294, 0.71f),                 // LdBsClDy
    number(394, 1.5f),                  // LdSensMi
    number(398, 4.0f),                  // LdSmooW
    number(399, 0.1f),                  // LdSmooSt
    number(2844, 1.42f),                // LdHiClip
    number(449, 1.0f),                  // LdSensHi
    number(400, 0.25f),                 // LdHiDiAl
    number(410, 3.0f),                  // LdBsClSt
    number(443, 0.05f),                 // LdHiPrio
    number(465, 2.0f),                  // LdAirSho
    number(466, 0.21f),                 // LdAirLon
    number(467, 0.5f),                  // LdAirSen
    number(445, 0.2f),                  // LdTimeSh
    number(446, 0.2f),                  // LdTimeMi
    number(312, 0.28f),                 // LdDisBs
    number(292, 0.55f),                 // LdDisMi
    number(411, 0.44f),                 // LdDisHi
    flag(548, 1),                       // LdDisPr
    flag(2518, 0),                      // LdDisHi
    flag(2584, 0),                      // LdDisCo
    number(2585, 0.1f),                 // LdDisCB
    number(2586, 15.0f),                // LdDisCS
    number(2587, 3.5f),                 // LdDisCT
    curve(2520, kFlat64),          // ClPEQ
};

}  // namespace

const PresetSegment body_11001[67] = {
    kPnrPnEnableOff,
    kDeclipper_11001,
    kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOffDLPrEff1_5,
    kNoiseGateNoisEnabOnNoisLevl1NoisLvl11,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214,
    kMainGains_11001,
    kZadozerEdovovuz2_11001,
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
    kPhaseRotator_11001,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256,
    kPreCompressor_11001,
    kPreCompressorBass_11001,
    kPostAgcCompressor_11001,
    kStereo_11001,
    kStereoDelayStDlOnOff,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_11001,
    kMultibandCompressor3_11001,
    kMultibandCompressor3MbRlGa1,
    kMultibandCompressor3Mb3FAOnOffV5,
    kMultibandCompressor3Mb3FAOnOff,
    kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50,
    kMultibandCompressor3M4AThres50,
    kMultibandCompressor3M4RTSpd0_025,
    kMultibandCompressor3M4LBCOff,
    kMultibandCompressor3M4Peak1,
    kMultibandCompressor3_11001_2,
    kMultibandCompressor3Mb3Coup1V7,
    kMultibandCompressor3Mb3Coup1V3,
    kMultibandCompressor3_11001_3,
    kMultibandCompressor3MB3PkBV1_5678V2,
    kMultibandCompressor_11001,
    kMultibandCompressor5_11001,
    kMultibandCompressor5Mb5Frq0140V2,
    kMultibandCompressor5Mb5Frq0140,
    kMultibandCompressor5Mb5Frq0818000,
    kMultibandCompressor5M5Ups5_625,
    kMultibandCompressor5M4GSpd4,
    kMultibandCompressor5M4GSpd4V2,
    kMultibandCompressor5Mb5AmpO1,
    kMultibandCompressor5Mb5FB1,
    kMultibandCompressor5M4Peak1,
    kMultibandCompressor5Mb5ChSe1,
    kMultibandCompressor5Mb5Steep32V2,
    kMultibandCompressor5Mb5Coup1V2,
    kMultibandCompressor5Mb5Coup0,
    kOutputFilter_11001,
    kBassBoost_11001,
    kSinglebandCompressor2_11001,
    kSinglebandCompressorSiEnabOffSiAgcOn,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime15,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75,
    kExtraLoudness_11001,
};

}  // namespace vantrel::body_tables
