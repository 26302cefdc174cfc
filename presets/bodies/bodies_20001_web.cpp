// The web and generic preset bodies of 0x20001 (each serves its generic
// "(soft)" row and its web/DAB/HD row): every setting, curve points included,
// in body order, one segment per section of the long layout (3,206 settings,
// from PNR to the 64-point "PER" curve of the extra loudness). Curve points
// run from element 0 upwards on the logarithmic scale of the equaliser curves.
// Each curve is a list of rows at its point indices (runs of one value and
// stretches), and a curve that bodies of other files send too is the one of
// presets/shared_curves.h.
// A segment that bodies of other files send alike is the one of
// presets/shared_segments.h.

#include "presets/body_tables.h"
#include "presets/shared_curves.h"
#include "presets/shared_segments.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

constexpr auto kSi2PEQ_565_20001 = curve_points<256>({
    at(0, {-7.6734695f, -7.6734695f}, kGiven),
    run(2, 4, -7.244898f, kChosen),
    run(5, 7, -6.0f, kChosen),
    at(8, {-4.734694f, -4.734694f}, kChosen),
    run(10, 12, -4.591837f, kChosen),
    at(13, {-4.367347f, -4.367347f, -4.1632648f}, kChosen),
    at(16, {-4.1632648f, -4.0408163f, -4.0408163f, -3.8163266f, -3.8163266f, -3.5714285f, -3.4693878f, -3.4693878f}, kChosen),
    at(24, {-3.2244902f, -3.2244902f, -3.0204082f, -2.9183674f, -2.9183674f, -2.7142856f, -2.6122448f, -2.408163f}, kChosen),
    at(32, {-2.408163f, -2.2857144f, -2.142857f, -2.0204082f, -1.8979592f, -1.7755102f, -1.6326531f, -1.5102041f}, kChosen),
    at(40, {-1.3877549f, -1.2653061f, -1.1632653f, -1.0612245f, -0.9387755f, -0.8367347f, -0.7142857f, -0.6122449f}, kChosen),
    at(48, {-0.4897964f, -0.4285714f, -0.3469388f, -0.0816321f, -0.0816321f, -0.122449f, -0.0612245f, 0.0204082f}, kChosen),
    at(56, {0.0816332f, 0.1632646f}, kChosen),
    run(58, 84, 0.0f, kGiven),
    run(85, 92, -0.0816321f, kChosen),
    run(93, 255, 0.0f, kGiven)});

constexpr PresetStep kDeclipper_20001[] = {
    flag(351, 1),                       // DcEnable
    flag(356, 0),                       // DcAnalog
    flag(1546, 1),                      // DcMp3
    number(353, 1.0f),                  // DcMp3Smp
    number(352, 0.925f),                // DcMp3Mar
    flag(367, 1),                       // DcTiltOn
    flag(363, 1),                       // DcChkTil
    number(366, 0.0f),                  // DcTilDef
    number(368, -0.25f),                // DcTilMin
    number(369, 0.25f),                 // DcTilMax
    number(375, 0.027777778f),          // DcTilMov
    number(354, 25.0f),                 // DcQual
    number(355, 0.87f),                 // DcStepRd
    number(358, 0.11f),                 // DcMaxDis
    flag(365, 1),                       // DcForHi
    number(357, 4.0f),                  // DcMaxPk
    number(386, 1.0f),                  // DcIncStr
    number(387, 1.0f),                  // DcIncTxt
    number(359, 0.97f),                 // DcMarDef
    number(360, 0.8f),                  // DcMarLik
    flag(376, 1),                       // DcDynLik
    number(361, 0.67f),                 // DcMarMay
    flag(377, 1),                       // DcDynMay
    number(362, 2040.0f),               // DcNotBel
    number(364, 0.45f),                 // DcStrMar
    flag(381, 1),                       // DcShoMOn
    number(380, 0.27f),                 // DcShoMar
    number(373, 0.31f),                 // DcLMIgnL
    number(374, 0.62f),                 // DcLMIgnS
    text(371, "3"),                     // DcIfType
    number(372, 0.92f),                 // DcIfMar
    flag(370, 0),                       // DcChkSym
    number(382, 0.44f),                 // DcVeiNDw
    number(383, 1.16f),                 // DcVeiSDw
    number(384, 1.62f),                 // DcVeiS2N
    number(385, 0.9f),                  // DcVeiMar
};

constexpr PresetStep kDelossifier_20001[] = {
    flag(2782, 1),                      // DLPrEnab
    flag(3960, 1),                      // DLPrEnab
    flag(2783, 0),                      // DLPrDiff
    number(2784, 1.85f),                // DLPrEff
    flag(2785, 0),                      // DLPrTEST
    flag(3961, 1),                      // DLPrHole
    flag(3962, 0),                      // DLPrHoDf
    number(3971, 1.41f),                // DLPrHoVo
    number(3972, 5.0f),                 // DLPrHoTh
    flag(4000, 1),                      // DLPrDMP3
    number(3980, 600.0f),               // DLHF
    flag(3974, 1),                      // DLPrHoTN
    flag(3975, 1),                      // DLPrHoTS
    flag(3976, 1),                      // DLPrHoTF
    flag(3977, 0),                      // DLPrHoTS
    flag(3973, 0),                      // DLPrHoTp
    flag(3970, 0),                      // DLPrHist
};

constexpr PresetStep kMainGains_20001[] = {
    number(6, 5.621f),                  // MainPreA
    number(7, 0.994f),                  // MainPosA
    flag(540, 1),                       // MainPosL
};

constexpr PresetStep kZadozerEdovovuz2_20001[] = {
    flag(2176, 1),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 0.40769225f),          // XpMultTt
    number(2178, 9.0f),                 // Mb3Bands
    number(2179, 0.0f),                 // Mb3Coup
    number(2180, 1.0f),                 // Mb3LoLo
    number(2181, 1.0f),                 // Mb3LoHi
    flag(2758, 1),                      // NDFlatTp
    number(2182, 0.07f),                // Mb3Flat
    number(2264, 0.88203573f),          // XpMult
    number(2274, 0.0f),                 // XpDetct
    number(2265, 0.94737357f),          // XpMult
    number(2275, 0.0f),                 // XpDetct
    number(2266, 0.9822106f),           // XpMult
    number(2276, 0.0f),                 // XpDetct
    number(2267, 0.9822106f),           // XpMult
    number(2277, 0.0f),                 // XpDetct
    number(2268, 0.9808292f),           // XpMult
    number(2278, 0.0f),                 // XpDetct
    number(2269, 0.96332407f),          // XpMult
    number(2279, 0.0f),                 // XpDetct
    number(2270, 0.9373497f),           // XpMult
    number(2280, 0.0f),                 // XpDetct
    number(2271, 0.87055635f),          // XpMult
    number(2281, 0.0f),                 // XpDetct
    number(2272, 0.8824265f),           // XpMult
    number(2282, 0.0f),                 // XpDetct
    number(2434, 6.0473e-05f),          // XpFoll
    number(2404, 0.8070768f),           // XpSmR
    number(2414, 0.26981166f),          // XpSmR
    number(2424, 2.65f),                // XpSmR
    number(2435, 9.87e-06f),            // XpFoll
    number(2405, 0.8070768f),           // XpSmR
    number(2415, 0.26981166f),          // XpSmR
    number(2425, 2.65f),                // XpSmR
    number(2436, 5e-06f),               // XpFoll
    number(2406, 0.8070768f),           // XpSmR
    number(2416, 0.26580834f),          // XpSmR
    number(2426, 3.0f),                 // XpSmR
};

constexpr PresetStep kZadozerEdovovuz2_20001_2[] = {
    flag(2321, 1),                      // Si2Diff
    number(2331, 0.81f),                // XpRsLMul
    number(2341, 0.26644972f),          // XpRsLMul
    text(2351, "0.0004"),               // XpRsLMul
    number(2361, 1.5f),                 // XpRsLMul
    number(2451, 4.0f),                 // XpRsLMul
    flag(2322, 1),                      // Si2Diff
    number(2332, 0.81f),                // XpRsLMul
    number(2342, 0.26644975f),          // XpRsLMul
    text(2352, "0.0001"),               // XpRsLMul
    number(2362, 2.0f),                 // XpRsLMul
    number(2452, 3.2f),                 // XpRsLMul
    number(2364, 4.0f),                 // XpSmL
    number(2374, 0.17396016f),          // XpSmR
    number(2365, 4.0f),                 // XpSmL
    number(2375, 0.16197406f),          // XpSmR
    number(2366, 4.0f),                 // XpSmL
    number(2376, 0.14987938f),          // XpSmR
    number(2367, 4.0f),                 // XpSmL
    number(2377, 0.12539153f),          // XpSmR
    number(2368, 4.0f),                 // XpSmL
    number(2378, 0.096437395f),         // XpSmR
    number(2369, 4.0f),                 // XpSmL
    number(2379, 0.11563313f),          // XpSmR
    number(2370, 4.0f),                 // XpSmL
    number(2380, 0.12903315f),          // XpSmR
    number(2371, 4.0f),                 // XpSmL
    number(2381, 0.14904909f),          // XpSmR
    number(2372, 4.0f),                 // XpSmL
    number(2382, 0.16197401f),          // XpSmR
    number(2204, 25.64921f),            // Mb3Frq01
    number(2224, 32.0f),                // Mb3Steep
    number(2759, 1.0f),                 // NDFlatV
    number(2205, 59.287186f),           // Mb3Frq02
    number(2215, 32.0f),                // Mb3Steep
    number(2225, 32.0f),                // Mb3Steep
    number(2760, 1.0f),                 // NDFlatV
    number(2206, 131.17726f),           // Mb3Frq03
    number(2216, 32.0f),                // Mb3Steep
    number(2226, 32.0f),                // Mb3Steep
    number(2761, 1.0f),                 // NDFlatV
    number(2207, 295.83823f),           // Mb3Frq04
    number(2217, 32.0f),                // Mb3Steep
    number(2227, 32.0f),                // Mb3Steep
    number(2762, 1.0f),                 // NDFlatV
    number(2208, 676.567f),             // Mb3Frq05
    number(2218, 32.0f),                // Mb3Steep
    number(2228, 32.0f),                // Mb3Steep
    number(2763, 1.0f),                 // NDFlatV
    number(2209, 1575.2921f),           // Mb3Frq06
    number(2219, 32.0f),                // Mb3Steep
    number(2229, 32.0f),                // Mb3Steep
    number(2764, 1.0f),                 // NDFlatV
    number(2210, 3471.4065f),           // Mb3Frq07
    number(2220, 32.0f),                // Mb3Steep
    number(2230, 32.0f),                // Mb3Steep
    number(2765, 1.0f),                 // NDFlatV
    number(2211, 7388.104f),            // Mb3Frq08
    number(2221, 32.0f),                // Mb3Steep
    number(2231, 32.0f),                // Mb3Steep
    number(2766, 1.0f),                 // NDFlatV
    number(2212, 14765.096f),           // Mb3Frq09
    number(2222, 32.0f),                // Mb3Steep
    number(2767, 1.0f),                 // NDFlatV
    number(2234, 0.0f),                 // NDChSe
    text(2244, "Peak"),                 // NDDete
    number(2254, 4.0f),                 // NDLook
    number(2235, 0.0f),                 // NDChSe
    text(2245, "Peak"),                 // NDDete
    number(2255, 3.1f),                 // NDLook
    number(2236, 0.2f),                 // NDChSe
    text(2246, "Peak"),                 // NDDete
    number(2256, 2.6f),                 // NDLook
    number(2237, 1.0f),                 // NDChSe
    text(2247, "Peak"),                 // NDDete
    number(2257, 2.1f),                 // NDLook
    number(2238, 1.0f),                 // NDChSe
};

constexpr PresetStep kPreCompressor_20001[] = {
    flag(25, 1),                        // AgEnable
    number(27, 49971.996f),             // AgTarget
    number(4005, 1000.0f),              // AgRat
    flag(4006, 0),                      // AgRatDb
    flag(2608, 0),                      // AgMatrix
    number(2609, 0.5f),                 // AgMatSte
    number(2610, 0.0f),                 // AgMatStM
    flag(2611, 1),                      // AgMatSMx
    flag(330, 1),                       // AgGateBf
    number(274, 512.0f),                // AgGate
    number(432, 1.0f),                  // AgJmpTr
    number(433, 1.0f),                  // AgJmpSt
    number(444, 0.15f),                 // AgLoudVo
    flag(276, 1),                       // Ag1770Hd
    flag(337, 1),                       // Ag1770Bs
    flag(431, 0),                       // AgBS412
    number(350, 0.3f),                  // AgStart
    number(338, 1.5f),                  // AgUpPush
    number(254, 3.0f),                  // AgBands
    number(29, 1.31e-06f),              // AgUp_B01
    number(31, 0.00026822f),            // AgDn_B01
    number(256, 1.25f),                 // AgRmPA1
    number(30, 2.096e-06f),             // AgUp_B03
    number(32, 0.00026822f),            // AgDn_B03
    number(378, 1.13f),                 // AgRmPA2
    flag(2593, 1),                      // AgImpRel
    text(2594, "Follow latency"),       // AgBLat
    number(277, 1.0f),                  // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.65f),                 // AgRelHi
    number(270, 3.0f),                  // AgRelMHi
    number(291, 0.5f),                  // AgBasLcS
    number(271, 0.33f),                 // AgReVHi
    flag(1547, 1),                      // AgPeqOn
    curve(1548, kAgcSideChainBassCut12),     // AgPEQ
    flag(2728, 0),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2747, 0.59f),                // AgSepOff
    number(2731, 2.5f),                 // AgSepBXL
    number(2729, 60.0f),                // AgSepBFr
    number(2730, 12.0f),                // AgSepBFS
    number(2754, 10.0f),                // AgSepBIR
    flag(2748, 0),                      // AHSepHOn
    number(2749, 1.5f),                 // AHSepOff
    number(2750, 4.0f),                 // AHSepHXL
    number(2751, 6100.0f),              // AHSepHFr
    number(2752, 6.0f),                 // AHSepHFS
    number(2753, 10.0f),                // AgSepHIR
};

constexpr PresetStep kPostAgcCompressor_20001[] = {
    flag(1260, 1),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    text(3709, "Old"),                  // PA12
    number(1885, 10.0f),                // Si1Aggr
    number(1262, 0.25f),                // PACThre
    number(1267, 10.0f),                // PACKnee
    number(1265, 4.0f),                 // PACDwn
    number(3710, 14.523219f),           // S3AThres
    flag(3786, 1),                      // PACSlAuA
    number(3711, 1.0f),                 // S3NSlowA
    number(3712, 0.1f),                 // S3ASlow
    number(3713, 0.05f),                // S3ATSpd
    number(2456, 1.0f),                 // PACAtGa
    number(1268, 32791.742f),           // PACLim
    number(3714, 4.0f),                 // S3LTIME
    number(2505, 0.002f),               // Si1LimD
    number(2701, 70.0f),                // PACLimRl
    flag(3715, 0),                      // S3LBC
    number(1264, 50.0f),                // PACUps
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
    number(3721, 1.0f),                 // Si2GSpd
    number(3722, 0.0f),                 // Si2GStp
    number(1266, 0.0f),                 // PACGat
    text(1532, "RMS"),                  // PACDete
    number(3723, 1.0f),                 // S3Peak
    flag(1270, 1),                      // PACB1770
    flag(1271, 1),                      // PACB1770
    number(1531, 1.0f),                 // PACFB
    number(1263, 1.1439073f),           // PACRat
    number(1269, 0.5f),                 // PACChSe
    number(3724, 200.0f),               // S3LPFS
    number(3725, 2.97f),                // S3Ahead
    number(1877, 3.0f),                 // PACLook
    flag(1808, 1),                      // PACFAOn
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
    flag(1274, 1),                      // PACPeqOn
    curve(1275, kPostAgcSideChainDown12),    // PACPEQ
};

constexpr PresetStep kStereo_20001[] = {
    flag(225, 1),                       // StAzimEn
    number(17, 60.0f),                  // StAzLim
    number(18, 0.2f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 0),                       // StBoAbov
    number(228, 3.5f),                  // StBoStr
    number(229, 5.0f),                  // StBoMxIn
    number(230, 0.65f),                 // StBoMxIn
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

constexpr PresetStep kDovoDuze_20001[] = {
    flag(3915, 1),                      // BiyfOn12
    text(3940, "Between Multibands"),   // BiyfBefM
    number(3950, 0.67f),                // BiyfHPF
    flag(3916, 1),                      // BiyfOn
    number(3918, 0.88f),                // BiyfVol
    number(3920, 50.0f),                // BiyfLPF
    number(3922, 6.0f),                 // BiyfLPPF
    number(3921, 48.0f),                // BiyfLPDP
    number(3919, 1.5f),                 // BiyfDStp
    number(3923, 0.3f),                 // BiyfPCL
    number(3924, 160.0f),               // BiyfVSF
    number(3925, 1.0f),                 // BiyfLVM
    flag(3926, 1),                      // Biy2On
    number(3928, 0.57f),                // Biy2Vol
    number(3930, 85.0f),                // Biy2LPF
    number(3932, 4.0f),                 // Biy2LPPF
    number(3931, 96.0f),                // Biy2LPDP
    number(3929, 1.5f),                 // Biy2DStp
    number(3933, 0.3f),                 // Biy2PCL
    number(3934, 160.0f),               // BiyfVSF
    number(3935, 1.0f),                 // BiyfLVM
};

constexpr PresetStep kMultibandCompressor3_20001[] = {
    flag(828, 1),                       // Mb3Enab
    text(3181, "Old"),                  // Mb34
    number(1890, 1.0f),                 // Mb3Dens
    number(1891, 2.1561987f),           // Mb3Aggr
    number(830, 3.162733f),             // Mb3Drive
    number(831, 0.75f),                 // Mb3Amp
    number(1804, 0.580881f),            // Mb3AttM
    number(1805, 4.558085f),            // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    flag(1893, 1),                      // Mb3HiMed
    number(829, 5.0f),                  // Mb3Bands
    number(1866, 0.73147494f),          // Mb3Flat
    flag(2770, 1),                      // Mb3FlatT
    number(2480, 0.65f),                // Mb3Flat
    flag(3811, 0),                      // Mb4FlatB
    number(3790, 4.0f),                 // M4GSpdW
    number(3791, 0.0f),                 // M4GStpW
    number(3792, 512.0f),               // Mb4GatW
    number(1879, 0.0f),                 // Mb3Coup
    flag(3015, 0),                      // Mb3CoDo
    number(1880, 0.4f),                 // Mb3LoLo
    number(1881, 0.71f),                // Mb3LoHi
    flag(3019, 1),                      // Mb3NonLi
    number(3011, 0.0f),                 // Mb3L1_0
    number(3012, 0.0f),                 // Mb3L2_1
    number(3013, 0.0f),                 // Mb3LN2N1
    number(3014, 0.0f),                 // Mb3LN1N
};

constexpr PresetStep kMultibandCompressor3_20001_2[] = {
    flag(3648, 1),                      // M4LBC
    number(2704, 70.0f),                // Mb3LimRl
    number(864, 1.0f),                  // Mb3AmpO
    number(895, 579.60474f),            // Mb3Thre
    number(945, 10.0f),                 // Si2Knee
    number(955, 0.0f),                  // Mb3Gat
    number(965, 2097152.0f),            // Mb3Lim
    flag(3649, 1),                      // M4LBC
    number(2705, 70.0f),                // Mb3LimRl
    number(865, 1.0f),                  // Mb3AmpO
    number(896, 579.60474f),            // Mb3Thre
    number(946, 10.0f),                 // Si2Knee
    number(956, 0.0f),                  // Mb3Gat
    number(966, 2097152.0f),            // Mb3Lim
    flag(3650, 1),                      // M4LBC
    number(2706, 70.0f),                // Mb3LimRl
    number(866, 1.0f),                  // Mb3AmpO
    number(897, 579.60474f),            // Mb3Thre
    number(947, 10.0f),                 // Si2Knee
    number(957, 0.0f),                  // Mb3Gat
};

constexpr PresetStep kMultibandCompressor3_20001_3[] = {
    number(2947, 1.0f),                 // Mb3Coup
    number(2948, 0.0f),                 // Mb3Coup
    number(2949, 0.0f),                 // Mb3Coup
    flag(2987, 1),                      // Mb3CoupA
    flag(2997, 1),                      // Mb3CoupN
    number(2951, 0.0f),                 // Mb3Coup
    number(2952, 0.0f),                 // Mb3Coup
    number(2953, 0.0f),                 // Mb3Coup
    number(2954, 0.0f),                 // Mb3Coup
    number(2955, 0.0f),                 // Mb3Coup
    number(2956, 0.0f),                 // Mb3Coup
    number(2957, 0.0f),                 // Mb3Coup
    number(2958, 1.0f),                 // Mb3Coup
    number(2959, 0.0f),                 // Mb3Coup
    flag(2988, 1),                      // Mb3CoupA
    flag(2998, 1),                      // Mb3CoupN
    number(2961, 0.0f),                 // Mb3Coup
    number(2962, 0.0f),                 // Mb3Coup
    number(2963, 0.0f),                 // Mb3Coup
    number(2964, 0.0f),                 // Mb3Coup
    number(2965, 0.0f),                 // Mb3Coup
    number(2966, 0.0f),                 // Mb3Coup
    number(2967, 0.0f),                 // Mb3Coup
    number(2968, 0.0f),                 // Mb3Coup
    number(2969, 1.0f),                 // Mb3Coup
    flag(2989, 1),                      // Mb3CoupA
    flag(2999, 1),                      // Mb3CoupN
    number(853, 0.0f),                  // Mb3ChSe
    text(873, "RMS (improved)"),        // Mb3Dete
    number(883, 0.5f),                  // Mb3FB
    number(1867, 4.0f),                 // Mb3Look
    number(2507, 0.002f),               // Mb3LimD
    number(854, 0.0f),                  // Mb3ChSe
    text(874, "RMS (improved)"),        // Mb3Dete
    number(884, 0.5f),                  // Mb3FB
    number(1868, 3.3f),                 // Mb3Look
    number(2508, 0.002f),               // Mb3LimD
    number(855, 0.5f),                  // Mb3ChSe
    text(875, "RMS (improved)"),        // Mb3Dete
    number(885, 0.5f),                  // Mb3FB
    number(1869, 2.5f),                 // Mb3Look
    number(2509, 0.002f),               // Mb3LimD
    number(856, 1.0f),                  // Mb3ChSe
    text(876, "RMS (improved)"),        // Mb3Dete
    number(886, 0.5f),                  // Mb3FB
    number(1870, 1.5f),                 // Mb3Look
    number(2510, 0.002f),               // Mb3LimD
    number(857, 1.0f),                  // Mb3ChSe
    text(877, "RMS (improved)"),        // Mb3Dete
    number(887, 0.5f),                  // Mb3FB
    number(1871, 0.9f),                 // Mb3Look
    number(2511, 0.002f),               // Mb3LimD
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
};

constexpr PresetStep kMultibandCompressor5_20001[] = {
    flag(3182, 1),                      // Mb5Enab
    flag(3943, 0),                      // Mb5Comb
    number(3183, 3.0418816f),           // Mb5Dens
    number(3184, 5.43988f),             // Mb5Aggr
    number(3185, 10.0021515f),          // Mb5Drive
    number(3186, 0.1f),                 // Mb5Amp
    number(3187, 7.0112314f),           // Mb5AttM
    number(3188, 0.2713989f),           // Mb5RelM
    flag(3191, 1),                      // Mb5HiMed
    number(3193, 9.0f),                 // Mb5Bands
    number(3194, 0.73147494f),          // Mb5Flat
    flag(3195, 1),                      // Mb5FlatT
    number(3196, 0.65f),                // Mb5Flat
    flag(3812, 0),                      // Mb5FlatB
    number(3793, 4.0f),                 // M5GSpdW
    number(3794, 0.0f),                 // M5GStpW
    number(3795, 512.0f),               // Mb5GatW
    number(3198, 0.3f),                 // Mb5Coup
    flag(3199, 1),                      // Mb5CoDo
    number(3200, 0.2f),                 // Mb5LoLo
    number(3201, 0.71f),                // Mb5LoHi
    flag(3202, 0),                      // Mb5NonLi
    number(3203, 0.07f),                // Mb5L1_0
    number(3204, 0.09f),                // Mb5L2_1
    number(3205, 0.09f),                // Mb5LN2N1
    number(3206, 0.07f),                // Mb5LN1N
    number(3207, 40.0f),                // Mb5Frq01
    number(3217, 295.84644f),           // Si2Dwn
    number(3227, 9.602503f),            // M4AThres
    flag(3766, 1),                      // M5NSlAuA
    number(3237, 1.0f),                 // M4NSlowA
    number(3247, 0.1f),                 // M4ASlow
    number(3257, 0.05f),                // M4ATSpd
    number(3208, 100.0f),               // Mb5Frq02
    number(3218, 295.82358f),           // Si2Dwn
    number(3228, 8.825037f),            // M4AThres
    flag(3767, 1),                      // M5NSlAuA
    number(3238, 1.0f),                 // M4NSlowA
    number(3248, 0.1f),                 // M4ASlow
    number(3258, 0.05f),                // M4ATSpd
    number(3209, 210.0f),               // Mb5Frq03
    number(3219, 295.8665f),            // Si2Dwn
    number(3229, 9.869333f),            // M4AThres
    flag(3768, 1),                      // M5NSlAuA
    number(3239, 1.0f),                 // M4NSlowA
    number(3249, 0.1f),                 // M4ASlow
    number(3259, 0.05f),                // M4ATSpd
    number(3210, 420.0f),               // Mb5Frq04
    number(3220, 202.88438f),           // Si2Dwn
    number(3230, 10.330346f),           // M4AThres
    flag(3769, 1),                      // M5NSlAuA
    number(3240, 1.0f),                 // M4NSlowA
    number(3250, 0.1f),                 // M4ASlow
    number(3260, 0.05f),                // M4ATSpd
};

constexpr PresetStep kMultibandCompressor5_20001_2[] = {
    number(3305, 0.27f),                // M5RSlow
    number(3315, 0.025f),               // M5RTSpd
    number(3325, 0.0f),                 // M5RNonL
    number(3657, 4.0f),                 // M4GSpd
    number(3667, 0.0f),                 // M4GStp
    number(3677, 292.85208f),           // M4GSlw
    number(3658, 4.0f),                 // M4GSpd
    number(3668, 0.0f),                 // M4GStp
    number(3678, 292.85208f),           // M4GSlw
    number(3659, 4.0f),                 // M4GSpd
    number(3669, 0.0f),                 // M4GStp
    number(3679, 292.85208f),           // M4GSlw
    number(3660, 4.0f),                 // M4GSpd
    number(3670, 0.0f),                 // M4GStp
    number(3680, 292.8584f),            // M4GSlw
    number(3661, 4.0f),                 // M4GSpd
    number(3671, 0.0f),                 // M4GStp
    number(3681, 292.85208f),           // M4GSlw
    number(3662, 4.0f),                 // M4GSpd
    number(3672, 0.0f),                 // M4GStp
    number(3682, 292.85852f),           // M4GSlw
    number(3663, 4.0f),                 // M4GSpd
    number(3673, 0.0f),                 // M4GStp
    number(3683, 292.85208f),           // M4GSlw
    number(3664, 4.0f),                 // M4GSpd
    number(3674, 0.0f),                 // M4GStp
    number(3684, 292.85208f),           // M4GSlw
    number(3665, 4.0f),                 // M4GSpd
    number(3675, 0.0f),                 // M4GStp
    number(3685, 319.60037f),           // M4GSlw
    number(3736, 1.0f),                 // Mb5Dens
    number(3327, 32778.863f),           // Mb5Thre
    number(3337, 1.0f),                 // Si2Knee
    number(3387, 1.57f),                // Mb5AmpO
    number(3737, 1.0f),                 // Mb5Dens
    number(3328, 32779.082f),           // Mb5Thre
    number(3338, 1.0f),                 // Si2Knee
    number(3388, 1.35f),                // Mb5AmpO
    number(3738, 1.0f),                 // Mb5Dens
    number(3329, 32783.47f),            // Mb5Thre
    number(3339, 1.0f),                 // Si2Knee
    number(3389, 1.21f),                // Mb5AmpO
    number(3739, 1.0f),                 // Mb5Dens
    number(3330, 32778.863f),           // Mb5Thre
    number(3340, 1.0f),                 // Si2Knee
    number(3390, 1.06f),                // Mb5AmpO
    number(3740, 1.0f),                 // Mb5Dens
    number(3331, 32778.863f),           // Mb5Thre
    number(3341, 1.0f),                 // Si2Knee
    number(3391, 1.01f),                // Mb5AmpO
    number(3741, 1.0f),                 // Mb5Dens
    number(3332, 32778.863f),           // Mb5Thre
    number(3342, 1.0f),                 // Si2Knee
    number(3392, 1.21f),                // Mb5AmpO
    number(3742, 1.0f),                 // Mb5Dens
    number(3333, 32778.863f),           // Mb5Thre
    number(3343, 1.0f),                 // Si2Knee
    number(3393, 1.18f),                // Mb5AmpO
    number(3743, 1.0f),                 // Mb5Dens
    number(3334, 32778.863f),           // Mb5Thre
    number(3344, 1.0f),                 // Si2Knee
    number(3394, 1.18f),                // Mb5AmpO
    number(3744, 1.0f),                 // Mb5Dens
    number(3335, 32781.164f),           // Mb5Thre
    number(3345, 1.0f),                 // Si2Knee
    number(3395, 1.19f),                // Mb5AmpO
    number(3617, 2097152.0f),           // Mb5Lim
    number(3607, 4.0f),                 // M5LTIME
    flag(3687, 0),                      // M5LBC
    number(3618, 2097152.0f),           // Mb5Lim
    number(3608, 4.0f),                 // M5LTIME
    flag(3688, 0),                      // M5LBC
    number(3619, 2097152.0f),           // Mb5Lim
    number(3609, 4.0f),                 // M5LTIME
    flag(3689, 0),                      // M5LBC
    number(3620, 2097152.0f),           // Mb5Lim
    number(3610, 4.0f),                 // M5LTIME
    flag(3690, 0),                      // M5LBC
    number(3621, 2097152.0f),           // Mb5Lim
    number(3611, 4.0f),                 // M5LTIME
    flag(3691, 0),                      // M5LBC
    number(3622, 2097152.0f),           // Mb5Lim
    number(3612, 4.0f),                 // M5LTIME
    flag(3692, 0),                      // M5LBC
    number(3623, 187228.25f),           // Mb5Lim
    number(3613, 4.0f),                 // M5LTIME
    flag(3693, 0),                      // M5LBC
    number(3624, 190850.9f),            // Mb5Lim
    number(3614, 4.0f),                 // M5LTIME
    flag(3694, 0),                      // M5LBC
    number(3625, 193057.17f),           // Mb5Lim
    number(3615, 4.0f),                 // M5LTIME
    flag(3695, 0),                      // M5LBC
    number(3397, 0.5f),                 // Mb5FB
    number(3407, 1000.0f),              // Mb5Rat
    number(3347, 0.5f),                 // Mb5ChSe
    text(3357, "Peak"),                 // Mb5Dete
    number(3367, 1.0f),                 // M4Peak
    flag(3377, 1),                      // M4B1770
    number(3427, 5.0f),                 // M4Ahead
    number(3417, 200.0f),               // M4LPFS
    number(3398, 0.5f),                 // Mb5FB
    number(3408, 1000.0f),              // Mb5Rat
    number(3348, 0.5f),                 // Mb5ChSe
    text(3358, "Peak"),                 // Mb5Dete
    number(3368, 1.0f),                 // M4Peak
    flag(3378, 1),                      // M4B1770
    number(3428, 5.0f),                 // M4Ahead
    number(3418, 200.0f),               // M4LPFS
    number(3399, 0.5f),                 // Mb5FB
    number(3409, 1000.0f),              // Mb5Rat
    number(3349, 0.5f),                 // Mb5ChSe
    text(3359, "Peak"),                 // Mb5Dete
    number(3369, 1.0f),                 // M4Peak
    flag(3379, 1),                      // M4B1770
    number(3429, 4.04f),                // M4Ahead
    number(3419, 200.0f),               // M4LPFS
    number(3400, 0.5f),                 // Mb5FB
    number(3410, 1000.0f),              // Mb5Rat
    number(3350, 0.5f),                 // Mb5ChSe
    text(3360, "Peak"),                 // Mb5Dete
    number(3370, 1.0f),                 // M4Peak
    flag(3380, 1),                      // M4B1770
    number(3430, 3.51f),                // M4Ahead
    number(3420, 200.0f),               // M4LPFS
    number(3401, 0.5f),                 // Mb5FB
    number(3411, 1000.0f),              // Mb5Rat
    number(3351, 1.0f),                 // Mb5ChSe
    text(3361, "Peak"),                 // Mb5Dete
    number(3371, 1.0f),                 // M4Peak
    flag(3381, 1),                      // M4B1770
    number(3431, 3.05f),                // M4Ahead
    number(3421, 200.0f),               // M4LPFS
    number(3402, 0.5f),                 // Mb5FB
    number(3412, 1000.0f),              // Mb5Rat
    number(3352, 1.0f),                 // Mb5ChSe
    text(3362, "Peak"),                 // Mb5Dete
    number(3372, 1.0f),                 // M4Peak
    flag(3382, 1),                      // M4B1770
    number(3432, 2.52f),                // M4Ahead
    number(3422, 200.0f),               // M4LPFS
    number(3403, 0.5f),                 // Mb5FB
    number(3413, 1000.0f),              // Mb5Rat
    number(3353, 1.0f),                 // Mb5ChSe
    text(3363, "Peak"),                 // Mb5Dete
    number(3373, 1.0f),                 // M4Peak
    flag(3383, 1),                      // M4B1770
    number(3433, 1.49f),                // M4Ahead
    number(3423, 200.0f),               // M4LPFS
    number(3404, 0.5f),                 // Mb5FB
    number(3414, 1000.0f),              // Mb5Rat
    number(3354, 1.0f),                 // Mb5ChSe
    text(3364, "Peak"),                 // Mb5Dete
    number(3374, 1.0f),                 // M4Peak
    flag(3384, 1),                      // M4B1770
    number(3434, 1.49f),                // M4Ahead
    number(3424, 200.0f),               // M4LPFS
    number(3405, 0.5f),                 // Mb5FB
    number(3415, 1000.0f),              // Mb5Rat
    number(3355, 1.0f),                 // Mb5ChSe
    text(3365, "Peak"),                 // Mb5Dete
    number(3375, 1.0f),                 // M4Peak
    flag(3385, 1),                      // M4B1770
    number(3435, 1.52f),                // M4Ahead
    number(3425, 200.0f),               // M4LPFS
    number(3447, 64.0f),                // Mb5Steep
    number(3457, 1.0f),                 // Mb5FlatV
    number(3438, 64.0f),                // Mb5Steep
    number(3448, 64.0f),                // Mb5Steep
    number(3458, 1.0f),                 // Mb5FlatV
    number(3439, 64.0f),                // Mb5Steep
    number(3449, 64.0f),                // Mb5Steep
    number(3459, 1.0f),                 // Mb5FlatV
    number(3440, 64.0f),                // Mb5Steep
    number(3450, 64.0f),                // Mb5Steep
    number(3460, 1.0f),                 // Mb5FlatV
    number(3441, 64.0f),                // Mb5Steep
    number(3451, 64.0f),                // Mb5Steep
    number(3461, 1.0f),                 // Mb5FlatV
    number(3442, 64.0f),                // Mb5Steep
    number(3452, 64.0f),                // Mb5Steep
    number(3462, 1.0f),                 // Mb5FlatV
    number(3443, 64.0f),                // Mb5Steep
    number(3453, 64.0f),                // Mb5Steep
    number(3463, 1.0f),                 // Mb5FlatV
    number(3444, 64.0f),                // Mb5Steep
    number(3454, 64.0f),                // Mb5Steep
    number(3464, 1.0f),                 // Mb5FlatV
    number(3445, 64.0f),                // Mb5Steep
    number(3465, 1.0f),                 // Mb5FlatV
    flag(3880, 1),                      // Mb5SBCOn
    number(3882, 2.5f),                 // Mb5SBCTh
    number(3892, 3.0f),                 // Mb5SBCSl
    number(3902, 3.2f),                 // Mb5SBCPw
    flag(3881, 1),                      // Mb5SBCSm
    number(3883, 2.5f),                 // Mb5SBCTh
    number(3893, 3.0f),                 // Mb5SBCSl
    number(3903, 2.9f),                 // Mb5SBCPw
    number(3884, 2.5f),                 // Mb5SBCTh
    number(3894, 3.0f),                 // Mb5SBCSl
    number(3904, 2.5f),                 // Mb5SBCPw
    number(3885, 2.5f),                 // Mb5SBCTh
    number(3895, 3.0f),                 // Mb5SBCSl
    number(3905, 2.0f),                 // Mb5SBCPw
    number(3886, 2.5f),                 // Mb5SBCTh
    number(3896, 3.0f),                 // Mb5SBCSl
    number(3906, 2.0f),                 // Mb5SBCPw
    number(3887, 2.5f),                 // Mb5SBCTh
    number(3897, 3.0f),                 // Mb5SBCSl
    number(3907, 2.0f),                 // Mb5SBCPw
    number(3888, 2.5f),                 // Mb5SBCTh
    number(3898, 3.0f),                 // Mb5SBCSl
    number(3908, 2.7f),                 // Mb5SBCPw
    number(3889, 2.5f),                 // Mb5SBCTh
    number(3899, 3.0f),                 // Mb5SBCSl
    number(3909, 3.3f),                 // Mb5SBCPw
    number(3890, 2.5f),                 // Mb5SBCTh
    number(3900, 3.0f),                 // Mb5SBCSl
    number(3910, 3.8f),                 // Mb5SBCPw
    number(3467, 1.0f),                 // Mb5Coup
    number(3468, 0.1628853f),           // Mb5Coup
    number(3469, 0.04489502f),          // Mb5Coup
    number(3470, 0.013468503f),         // Mb5Coup
    number(3471, 0.003958342f),         // Mb5Coup
    number(3472, 0.001129192f),         // Mb5Coup
    number(3473, 0.00032258f),          // Mb5Coup
    number(3474, 9.3369e-05f),          // Mb5Coup
    number(3475, 4.6246e-05f),          // Mb5Coup
    flag(3567, 1),                      // Mb5CoupA
    flag(3577, 1),                      // Mb5CoupN
    number(3477, 0.2360368f),           // Mb5Coup
    number(3478, 1.0f),                 // Mb5Coup
    number(3479, 0.27562347f),          // Mb5Coup
    number(3480, 0.08268705f),          // Mb5Coup
    number(3481, 0.024301408f),         // Mb5Coup
    number(3482, 0.006932435f),         // Mb5Coup
    number(3483, 0.001980414f),         // Mb5Coup
    number(3484, 0.000573222f),         // Mb5Coup
    number(3485, 0.000283903f),         // Mb5Coup
    flag(3568, 1),                      // Mb5CoupA
    flag(3578, 1),                      // Mb5CoupN
    number(3487, 0.06671266f),          // Mb5Coup
    number(3488, 0.27562347f),          // Mb5Coup
    number(3489, 1.0f),                 // Mb5Coup
    number(3490, 0.3f),                 // Mb5Coup
    number(3491, 0.08816886f),          // Mb5Coup
    number(3492, 0.025151828f),         // Mb5Coup
    number(3493, 0.007185221f),         // Mb5Coup
    number(3494, 0.00207973f),          // Mb5Coup
    number(3495, 0.001029854f),         // Mb5Coup
    flag(3569, 1),                      // Mb5CoupA
    flag(3579, 1),                      // Mb5CoupN
    number(3497, 0.020146066f),         // Mb5Coup
    number(3498, 0.08268705f),          // Mb5Coup
    number(3499, 0.3f),                 // Mb5Coup
    number(3500, 1.0f),                 // Mb5Coup
    number(3501, 0.2938962f),           // Mb5Coup
    number(3502, 0.083839424f),         // Mb5Coup
    number(3503, 0.023950728f),         // Mb5Coup
    number(3504, 0.006932435f),         // Mb5Coup
    number(3505, 0.003430844f),         // Mb5Coup
    flag(3570, 1),                      // Mb5CoupA
    flag(3580, 1),                      // Mb5CoupN
    number(3507, 0.005932616f),         // Mb5Coup
    number(3508, 0.024301408f),         // Mb5Coup
    number(3509, 0.08816886f),          // Mb5Coup
    number(3510, 0.2938962f),           // Mb5Coup
    number(3511, 1.0f),                 // Mb5Coup
    number(3512, 0.28526884f),          // Mb5Coup
    number(3513, 0.08149383f),          // Mb5Coup
    number(3514, 0.023588045f),         // Mb5Coup
    number(3515, 0.011650253f),         // Mb5Coup
    flag(3571, 1),                      // Mb5CoupA
    flag(3581, 1),                      // Mb5CoupN
    number(3517, 0.001693389f),         // Mb5Coup
    number(3518, 0.006932435f),         // Mb5Coup
    number(3519, 0.025151828f),         // Mb5Coup
    number(3520, 0.08383945f),          // Mb5Coup
    number(3521, 0.28526884f),          // Mb5Coup
    number(3522, 1.0f),                 // Mb5Coup
    number(3523, 0.2856738f),           // Mb5Coup
    number(3524, 0.08268705f),          // Mb5Coup
    number(3525, 0.04054846f),          // Mb5Coup
    flag(3572, 1),                      // Mb5CoupA
    flag(3582, 1),                      // Mb5CoupN
    number(3527, 0.000483838f),         // Mb5Coup
    number(3528, 0.001980414f),         // Mb5Coup
    number(3529, 0.007185221f),         // Mb5Coup
    number(3530, 0.023950728f),         // Mb5Coup
    number(3531, 0.08149383f),          // Mb5Coup
    number(3532, 0.2856738f),           // Mb5Coup
    number(3533, 1.0f),                 // Mb5Coup
    number(3534, 0.28944564f),          // Mb5Coup
    number(3535, 0.13837479f),          // Mb5Coup
    flag(3573, 1),                      // Mb5CoupA
    flag(3583, 1),                      // Mb5CoupN
    number(3537, 0.000140052f),         // Mb5Coup
    number(3538, 0.000573222f),         // Mb5Coup
    number(3539, 0.00207973f),          // Mb5Coup
    number(3540, 0.006932435f),         // Mb5Coup
    number(3541, 0.023588045f),         // Mb5Coup
    number(3542, 0.08268705f),          // Mb5Coup
    number(3543, 0.28944564f),          // Mb5Coup
    number(3544, 1.0f),                 // Mb5Coup
    number(3545, 0.43574125f),          // Mb5Coup
    flag(3574, 1),                      // Mb5CoupA
    flag(3584, 1),                      // Mb5CoupN
    number(3547, 1.1765e-05f),          // Mb5Coup
    number(3548, 4.8151e-05f),          // Mb5Coup
    number(3549, 0.000174697f),         // Mb5Coup
    number(3550, 0.000582325f),         // Mb5Coup
    number(3551, 0.001981395f),         // Mb5Coup
    number(3552, 0.006945712f),         // Mb5Coup
    number(3553, 0.02431344f),          // Mb5Coup
    number(3554, 0.08400001f),          // Mb5Coup
    number(3555, 1.0f),                 // Mb5Coup
    flag(3575, 1),                      // Mb5CoupA
    flag(3585, 1),                      // Mb5CoupN
};

constexpr PresetStep kOutputFilter_20001[] = {
    flag(98, 1),                        // BpEnable
    number(100, 20.0f),                 // BpHigFrq
    text(243, "Auto"),                  // BpPlMode
    text(379, "6"),                     // BpPlOrd
    flag(407, 1),                       // BpPost
    flag(408, 1),                       // BpPost
    number(99, 20000.0f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

constexpr PresetStep kBassBoost_20001[] = {
    flag(244, 1),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(2857, 0.41f),                // BbDrive
    number(529, 0.35f),                 // BbStren
    number(247, 25.0f),                 // BbFrq1
    number(248, 165.0f),                // BbFrq2
    number(249, 165.0f),                // BbHFrq1
    number(250, 250.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 1.5f),                  // BbClp
    flag(253, 1),                       // BbPreLou
};

constexpr PresetStep kSinglebandCompressor2_20001[] = {
    flag(549, 1),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    text(3699, "New"),                  // Sb12
    number(1887, 1.0619788f),           // Si2Dens
    number(1888, 10.0f),                // Si2Aggr
    number(551, 1.0f),                  // Si2Amp
    number(823, 0.35f),                 // Si2AmpO
    number(552, 32774.555f),            // Si2Thre
    number(557, 1.0f),                  // Si2Knee
    number(555, 167.91058f),            // Si2Dwn
    number(3022, 4.675136f),            // S3AThres
    flag(3788, 1),                      // S3NSlAuA
    number(3020, 1.0f),                 // S3NSlowA
    number(3021, 0.1f),                 // S3ASlow
    number(3037, 0.05f),                // S3ATSpd
    number(2458, 1.0f),                 // Si2AtGa
    number(558, 115312.4f),             // Si2Lim
    number(3698, 8.0013275f),           // S3LTIME
    number(2506, 0.002f),               // Si2LimD
    number(2702, 0.001f),               // Si2LimRl
    flag(3706, 1),                      // S3LBC
    number(554, 250.0f),                // Si2Ups
    number(3025, 50.0f),                // S3RThres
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
    number(553, 6.0f),                  // Si2Rat
    number(559, 0.5f),                  // Si2ChSe
    number(3039, 200.0f),               // S3LPFS
    number(3040, 5.0f),                 // S3Ahead
    number(1878, 4.0f),                 // Si2Look
    flag(1806, 1),                      // Si2FAOn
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
    flag(564, 1),                       // Si2PeqOn
    curve(565, kSi2PEQ_565_20001),      // Si2PEQ
};

constexpr PresetStep kLossyCompressionOutputOptimization_20001[] = {
    flag(278, 1),                       // LoEnab
    number(279, 3.46f),                 // LoTime
    flag(3941, 0),                      // LoEnabFM
    number(3942, 0.0f),                 // LoTimeFM
};

constexpr PresetStep kExtraLoudness_20001[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.25f),                   // LdVal
    number(3936, 1.0f),                 // LdValNor
    flag(349, 1),                       // OvEnab
    flag(2833, 1),                      // LdPreOn
    flag(2834, 0),                      // LdPreDIF
    flag(2840, 0),                      // LdPreHea
    text(2835, "8"),                    // LdPreBnd
    number(2836, 1.0f),                 // LdPreLvC
    number(2856, 0.95f),                // LdPreLvT
    number(2838, 0.5f),                 // LdPreSmo
    number(2842, 0.0f),                 // LdPreTon
    number(2843, 0.5f),                 // LdPreToT
    flag(2839, 1),                      // LdPreAB
    number(441, 0.13f),                 // LdBsShSt
    number(442, 250.0f),                // LdBsShFr
    number(2845, 1.0f),                 // LdBsShBa
    flag(212, 1),                       // LdBsPrEn
    flag(213, 1),                       // LdBsPr2S
    number(214, 140.0f),                // LdBsFilt
    number(215, 55.0f),                 // LdBsShap
    number(419, 200000.0f),             // LdHiDees
    number(468, 0.25f),                 // LdHiDeSl
    flag(3036, 1),                      // LdSmallF
    number(3814, 3.0f),                 // LdGapNw
    number(3818, 1.0f),                 // LdGapBP
    number(3824, 4.0f),                 // LdGapBP
    flag(436, 1),                       // LdGapAlw
    flag(437, 1),                       // LdGapAHq
    flag(438, 1),                       // LdGapPre
    flag(439, 1),                       // LdGapPHq
    flag(3815, 0),                      // LdGapSE
    number(397, 6.0f),                  // LdQual
    flag(389, 0),                       // LdOverLq
    flag(404, 1),                       // LdOverLq
    number(280, 0.1f),                  // LdRefl
    number(3820, 2.0f),                 // LdMQual
    flag(420, 1),                       // LdBsEnab
    flag(2858, 0),                      // LdProDIF
    number(3001, 1.07f),                // LdBsSlop
    flag(3002, 1),                      // LdVoice
    number(545, 0.033f),                // LdBsDely
    number(546, 1.0f),                  // LdBsDeMx
    number(826, 0.5f),                  // LdBsDeSt
    number(547, 20.0f),                 // LdBsDeRs
    flag(440, 1),                       // LdAsymBs
    flag(2880, 1),                      // LdBsSlop
    number(409, 3.0f),                  // LdBsClSt
    number(395, 50.0f),                 // LdBsClF1
    number(396, 125.0f),                // LdBsClF2
    number(311, 0.91f),                 // LdBsClSt
    number(294, 0.71f),                 // LdBsClDy
    number(3828, 1.19f),                // LdMdClip
    number(394, 1.5f),                  // LdSensMi
    number(398, 4.0f),                  // LdSmooW
    number(399, 0.27863947f),           // LdSmooSt
    number(2844, 1.42f),                // LdHiClip
    number(449, 1.0f),                  // LdSensHi
    number(400, 0.01f),                 // LdHiDiAl
    number(410, 3.0f),                  // LdBsClSt
    number(443, 0.05f),                 // LdHiPrio
    flag(3819, 0),                      // LdBsHClp
    number(465, 2.0f),                  // LdAirSho
    number(466, 0.0f),                  // LdAirLon
    number(467, 0.5f),                  // LdAirSen
    number(445, 0.2f),                  // LdTimeSh
    number(446, 0.2f),                  // LdTimeMi
    number(312, 0.0f),                  // LdDisBs
    number(292, 0.0f),                  // LdDisMi
    number(411, 0.0f),                  // LdDisHi
    flag(548, 1),                       // LdDisPr
    flag(2518, 0),                      // LdDisHi
    flag(3832, 1),                      // LdDisSpr
    number(3833, 1.0f),                 // LdDisSpM
    number(3831, 0.3f),                 // LdDisSmS
    number(3829, 0.25f),                // LdDisPur
    number(3830, 50.0f),                // LdDisBig
    flag(2584, 0),                      // LdDisCo
    number(2585, 0.1f),                 // LdDisCB
    number(2586, 15.0f),                // LdDisCS
    number(2587, 3.5f),                 // LdDisCT
    curve(2520, kFlat64),     // ClPEQ
};

}  // namespace

const PresetSegment body_20001_web[] = {
    kPnrPnEnableOff,
    kDeclipper_20001,
    kDequantizerDqEnableOnDqBits16,
    kDelossifier_20001,
    kNoiseGateNoisEnabOnNoisLevl0_11458556,
    kFmHissFmHiEnabOffFmHiHiMe7_5,
    kMainGains_20001,
    kZadozerEdovovuz2_20001,
    kZadozerEdovovuz2XpFoll2_636eMinus06,
    kZadozerEdovovuz2_20001_2,
    kZadozerEdovovuz2NDDetePeak,
    kPhaseRotatorPrEnableOnPrRot2_38,
    kPhaseEqualizerPhEqOnOnPhLookA2,
    kPreCompressor_20001,
    kPreCompressorBassAbEnabOffAbRelMax0_4,
    kPostAgcCompressor_20001,
    kStereo_20001,
    kStereoDelayStDlOnOnStDlPVES0_66,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizerEqOnOff,
    kDovoDuze_20001,
    kMultibandCompressor3_20001,
    kMultibandCompressor3Mb3Frq0150_42963,
    kMultibandCompressor3_20001_2,
    kMultibandCompressor3Mb3Lim2097152,
    kMultibandCompressor3MbAtGa1,
    kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50,
    kMultibandCompressor3M4AThres50,
    kMultibandCompressor3M4RTSpd0_025,
    kMultibandCompressor3M4LTIME4,
    kMultibandCompressor3M4Peak1,
    kMultibandCompressor3Mb3Steep26,
    kMultibandCompressor3Mb3FlatV0_75V2,
    kMultibandCompressor3Mb3FlatV0_75,
    kMultibandCompressor3Mb3Coup1V9,
    kMultibandCompressor3Mb3Coup1,
    kMultibandCompressor3_20001_3,
    kMultibandCompressor3MB3RmsBS40,
    kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff,
    kMultibandCompressorMbEnClipOn,
    kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5,
    kMultibandCompressor5_20001,
    kMultibandCompressor5Mb5Frq05850,
    kMultibandCompressor5_20001_2,
    kDeravovuVorezHiyfOnOffHiyfBLOCOn,
    kOutputFilter_20001,
    kBassBoost_20001,
    kSinglebandCompressor2_20001,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimization_20001,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75,
    kExtraLoudness_20001,
};

}  // namespace vantrel::body_tables
