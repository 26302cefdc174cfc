// The preset body of 0xf001 (its generic "(soft)" row and its web/DAB/HD row):
// every setting, curve points included, in body order, one segment per section
// run. Curve points run from 10 Hz (point 0) upwards on the logarithmic scale
// of the equaliser curves; the three curves the body keeps flat are shared
// zero arrays. Each curve is a list of rows at its point indices (runs of one
// value and stretches), and a curve that bodies of other files send too is the
// one of presets/shared_curves.h.
// A segment that bodies of other files send alike is the one of
// presets/shared_segments.h.

#include "presets/body_tables.h"
#include "presets/shared_curves.h"
#include "presets/shared_segments.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

// Rows meet without overlap or gap: run takes both of its ends, so run(2, 4) is followed by run(5,
// 7), and a list at 24 with eight values leaves 32 as the next index. A value added to or taken
// from a list therefore also moves the start the next row needs. The curve climbs from -12 through
// 0 at point 93 to 1.3877549 at point 116, sinks to -3.8367348 at 159 and holds 3.9183679 over 211
// to 227. Many stretches are straight: from 34 to 45 each point adds about 0.1039, so editing one
// point alone puts a kink there.
constexpr auto kAgPEQ_f001 = curve_points<256>({
    at(0, {-12.0f, -12.0f}, kChosen),
    run(2, 4, -11.183673f, kChosen),
    run(5, 7, -11.67347f, kChosen),
    run(8, 23, -11.918367f, kChosen),
    at(24, {-10.530613f, -10.530613f, -10.432653f, -10.359183f, -10.359183f, -10.285714f, -10.236734f, -10.163264f}, kChosen),
    at(32, {-10.163264f, -10.089795f, -10.040815f, -9.936919f, -9.833023f, -9.729127f, -9.625231f, -9.521335f}, kChosen),
    at(40, {-9.417439f, -9.313543f, -9.209647f, -9.105751f, -9.001855f, -8.897959f, -8.731778f, -8.565598f}, kChosen),
    at(48, {-8.399417f, -8.233236f, -8.067055f, -7.900874f, -7.7346935f, -7.568513f, -7.4023323f, -7.2361517f}, kChosen),
    at(56, {-7.0699706f, -6.90379f, -6.7376094f, -6.5714283f, -6.4052477f, -6.239067f, -6.0728865f, -5.906706f}, kChosen),
    at(64, {-5.740525f, -5.574344f, -5.4081635f, -5.2419825f, -5.075802f, -4.9096212f, -4.7434406f, -4.57726f}, kChosen),
    at(72, {-4.411079f, -4.2448983f, -4.0326533f, -3.8204086f, -3.6081636f, -3.3959186f, -3.1836739f, -2.9714289f}, kChosen),
    at(80, {-2.759184f, -2.546939f, -2.3346941f, -2.1224492f, -1.9102043f, -1.6979593f, -1.4857144f, -1.2734694f}, kChosen),
    at(88, {-1.0612246f, -0.84897965f, -0.6367347f, -0.42448983f, -0.21224491f, 0.0f, 0.12244896f, 0.24489792f}, kChosen),
    at(96, {0.36734688f, 0.48979583f, 0.6122448f, 0.73469377f, 0.8571427f, 0.97959167f, 1.1020406f, 1.2244896f}, kChosen),
    at(104, {1.2370484f, 1.2496073f, 1.2621661f, 1.2747251f, 1.2872839f, 1.2998428f, 1.3124017f, 1.3249606f}, kChosen),
    at(112, {1.3375194f, 1.3500783f, 1.3626372f, 1.3751961f, 1.3877549f, 1.3224488f, 1.2571428f, 1.1918367f}, kChosen),
    at(120, {1.1265306f, 1.0612246f, 0.96474963f, 0.8682746f, 0.7717997f, 0.67532474f, 0.5788498f, 0.48237482f}, kChosen),
    at(128, {0.38589984f, 0.2894249f, 0.19294992f, 0.09647496f, 0.0f, -0.4897957f, -0.65306103f, -0.8163264f}, kChosen),
    at(136, {-0.9795917f, -1.1428571f, -1.3061224f, -1.4693878f, -1.6326531f, -1.7959185f, -1.9591838f, -2.1224492f}, kChosen),
    at(144, {-2.2857146f, -2.4489799f, -2.6122453f, -2.7755105f, -2.938776f, -3.1020412f, -3.1755106f, -3.24898f}, kChosen),
    at(152, {-3.3224492f, -3.3959186f, -3.469388f, -3.5428574f, -3.6163268f, -3.689796f, -3.7632654f, -3.8367348f}, kChosen),
    at(160, {-3.765306f, -3.6938775f, -3.622449f, -3.5510201f, -3.4795914f, -3.4081628f, -3.3367343f, -3.2653055f}, kChosen),
    at(168, {-3.0204077f, -2.7755098f, -2.530612f, -2.2857141f, -1.7959183f, -1.3061227f, -0.8163269f, -0.32653114f}, kChosen),
    at(176, {0.1632646f, 0.42448917f, 0.6857137f, 0.9469383f, 1.2081629f, 1.4693874f, 1.5824172f, 1.6954471f}, kChosen),
    at(184, {1.8084769f, 1.9215069f, 2.0345366f, 2.1475666f, 2.2605965f, 2.3736262f, 2.4866562f, 2.599686f}, kChosen),
    at(192, {2.7127159f, 2.8257456f, 2.9387755f, 3.0029154f, 3.0670555f, 3.1311953f, 3.1953354f, 3.2594752f}, kChosen),
    at(200, {3.3236153f, 3.3877552f, 3.451895f, 3.516035f, 3.580175f, 3.644315f, 3.7084548f, 3.772595f}, kChosen),
    at(208, {3.8367348f, 3.8639457f, 3.891157f}, kChosen),
    run(211, 227, 3.9183679f, kChosen),
    at(228, {3.8775513f, 3.836735f, 3.7959185f, 3.755102f}, kChosen),
    at(232, {3.7142856f, 3.673469f, 3.543599f, 3.413729f, 3.2838588f, 3.1539886f, 3.0241184f, 2.8942485f}, kChosen),
    at(240, {2.7643783f, 2.6345081f, 2.5046382f, 2.374768f, 2.2448978f, 2.1150277f, 1.9851576f, 1.8552876f}, kChosen),
    at(248, {1.7254175f, 1.5955473f, 1.4656773f, 1.3358071f, 1.205937f, 1.0760669f, 0.9461968f, 0.8163267f}, kChosen)});

// Three parts make up this curve: a lift that starts at 5.2244897 and fades to nothing near point
// 40, a trough that is deepest at point 71 with -6.8571424, and a slow rise that crosses zero
// between points 168 and 169 and tops out at 2.4489799 on point 203. Point 40 is -6.71e-07, not
// exactly zero, and is kept that way so that the setting goes out with the same value. Not every
// step is smooth: 44 to 45 drops from -0.8979592 to -3.1020412, and the last step falls from
// -5.7142854 to -12. Smoothing these would change the preset.
constexpr auto kPACPEQ_f001 = curve_points<256>({
    at(0, {5.2244897f, 5.2244897f}, kChosen),
    run(2, 4, 4.8163266f, kChosen),
    run(5, 7, 4.4081635f, kChosen),
    at(8, {4.612245f, 4.612245f}, kChosen),
    run(10, 12, 4.8163266f, kChosen),
    at(13, {4.609694f, 4.609694f, 4.3341837f}, kChosen),
    at(16, {4.3341837f, 4.0586734f, 4.0586734f, 3.7831633f, 3.7831633f, 3.5765307f, 3.369898f, 3.369898f}, kChosen),
    at(24, {3.094388f, 3.094388f, 2.8877554f, 2.612245f, 2.612245f, 2.312925f, 2.013605f, 1.7142853f}, kChosen),
    at(32, {1.7142853f, 1.3333328f, 1.1428566f, 0.9523804f, 0.7619042f, 0.57142794f, 0.38095176f, 0.19047554f}, kChosen),
    at(40, {-6.71e-07f, -0.19047688f, -0.3809531f, -0.5714293f, -0.8979592f, -3.1020412f, -3.204082f, -3.306123f}, kChosen),
    at(48, {-3.408164f, -3.5102048f, -4.3265305f, -4.45481f, -4.5830903f, -4.71137f, -4.83965f, -4.96793f}, kChosen),
    at(56, {-5.09621f, -5.2244897f, -5.442177f, -5.659864f, -5.877551f, -6.095238f, -6.3129253f, -6.5306125f}, kChosen),
    at(64, {-6.571429f, -6.612245f, -6.6530614f, -6.693877f, -6.7346935f, -6.77551f, -6.816326f, -6.8571424f}, kChosen),
    at(72, {-6.8367343f, -6.816326f, -6.7959185f, -6.7755103f, -6.755102f, -6.7346945f, -6.7142863f, -6.693878f}, kChosen),
    at(80, {-6.603873f, -6.513868f, -6.4238625f, -6.333857f, -6.243852f, -6.1538467f, -6.0638413f, -5.973836f}, kChosen),
    at(88, {-5.883831f, -5.7938256f, -5.70382f, -5.6138153f, -5.52381f, -5.4338045f, -5.3437996f, -5.253794f}, kChosen),
    at(96, {-5.163789f, -5.073784f, -4.9837785f, -4.893773f, -4.8037677f, -4.7137628f, -4.6237574f, -4.533752f}, kChosen),
    at(104, {-4.443747f, -4.3537416f, -4.2637362f, -4.1737313f, -4.083726f, -3.9937205f, -3.9037154f, -3.8137102f}, kChosen),
    at(112, {-3.7237048f, -3.6336997f, -3.5436945f, -3.453689f, -3.363684f, -3.2736785f, -3.1836734f, -3.137755f}, kChosen),
    at(120, {-3.0918367f, -3.0459185f, -3.0f, -2.9540815f, -2.9081633f, -2.862245f, -2.8163266f, -2.7704082f}, kChosen),
    at(128, {-2.72449f, -2.6785717f, -2.6326532f, -2.5867348f, -2.5408165f, -2.4948983f, -2.4489799f, -2.3510206f}, kChosen),
    at(136, {-2.2530613f, -2.155102f, -2.0571427f, -1.9591835f, -1.8612242f, -1.7632649f, -1.6653056f, -1.5673463f}, kChosen),
    at(144, {-1.469387f, -1.4104302f, -1.3514732f, -1.2925164f, -1.2335595f, -1.1746025f, -1.1156456f, -1.0566888f}, kChosen),
    at(152, {-0.99773186f, -0.93877494f, -0.879818f, -0.82086116f, -0.76190424f, -0.7029473f, -0.64399046f, -0.58503354f}, kChosen),
    at(160, {-0.5260766f, -0.46711972f, -0.40816283f, -0.34920594f, -0.29024902f, -0.23129213f, -0.17233522f, -0.11337832f}, kChosen),
    at(168, {-0.054421425f, 0.004535476f, 0.06349238f, 0.12244928f, 0.18140619f, 0.24036308f, 0.29931998f, 0.35827687f}, kChosen),
    at(176, {0.4172338f, 0.4761907f, 0.5351476f, 0.59410447f, 0.6530614f, 0.7311448f, 0.80922824f, 0.88731164f}, kChosen),
    at(184, {0.96539503f, 1.0434785f, 1.1215619f, 1.1996453f, 1.2777287f, 1.3558121f, 1.4338955f, 1.5119789f}, kChosen),
    at(192, {1.5900624f, 1.6681458f, 1.7462292f, 1.8243126f, 1.902396f, 1.9804794f, 2.0585628f, 2.1366463f}, kChosen),
    at(200, {2.2147295f, 2.292813f, 2.3708963f, 2.4489799f, 2.446506f, 2.4440324f, 2.4415586f, 2.439085f}, kChosen),
    at(208, {2.4366112f, 2.4341376f, 2.4316638f, 2.4291902f, 2.4267163f, 2.4242427f, 2.421769f, 2.4192953f}, kChosen),
    at(216, {2.4168215f, 2.414348f, 2.411874f, 2.4094005f, 2.4069266f, 2.404453f, 2.4019792f, 2.3995056f}, kChosen),
    at(224, {2.3970318f, 2.3945582f, 2.3920844f, 2.3896108f, 2.387137f, 2.3846633f, 2.3821895f, 2.379716f}, kChosen),
    at(232, {2.377242f, 2.3747685f, 2.3722947f, 2.369821f, 2.3673472f, 2.1959186f, 2.02449f, 1.8530614f}, kChosen),
    at(240, {1.6816329f, 1.5102043f, 1.3387758f, 1.1673472f, 0.9959186f, 0.82448995f, 0.6530614f, 0.24489783f}, kChosen),
    at(248, {-0.16326575f, -0.5714293f, -1.7142863f, -1.9591842f, -2.9795923f, -4.0000005f, -5.7142854f, -12.0f}, kChosen)});

// The two stretches of plain zeros, points 0 to 4 and 136 to 198, carry kGiven, while the
// remaining points of this curve, and those of the two curves above, carry kChosen; keep the tag
// that belongs to a row when splitting or joining rows. The main lift peaks at 5.6326528 on points
// 60 to 62 and passes below zero between 90 and 91. After point 198 the curve is not flat but a
// very shallow ramp: each point subtracts 0.001074107, and 57 such steps from 0 give the
// -0.0612241 of point 255, so these small values must not be rounded to zero.
constexpr auto kEqPeq_f001 = curve_points<256>({
    run(0, 4, 0.0f, kGiven),
    run(5, 7, 0.100185506f, kChosen),
    at(8, {0.22541738f, 0.22541738f}, kChosen),
    run(10, 12, 0.35064927f, kChosen),
    at(13, {0.47588113f, 0.47588113f, 0.5760667f}, kChosen),
    at(16, {0.5760667f, 0.6762521f, 0.6762521f, 0.7764377f, 0.7764377f, 0.85157675f, 0.9267159f, 0.9267159f}, kChosen),
    at(24, {1.0269015f, 1.0269015f, 1.1020405f, 1.3237154f, 1.3237154f, 1.5453904f, 1.6931736f, 1.9148486f}, kChosen),
    at(32, {1.9148486f, 2.1365235f, 2.2843068f, 2.43209f, 2.5798733f, 2.7276566f, 2.87544f, 3.0232232f}, kChosen),
    at(40, {3.1710064f, 3.3187895f, 3.4665728f, 3.614356f, 3.7621393f, 3.9099226f, 4.057706f, 4.205489f}, kChosen),
    at(48, {4.3532724f, 4.5010557f, 4.648839f, 4.7966223f, 4.9444056f, 5.092189f, 5.239972f, 5.3877554f}, kChosen),
    at(56, {5.4367347f, 5.4857144f, 5.5346937f, 5.5836735f}, kChosen),
    run(60, 62, 5.6326528f, kChosen),
    at(63, {5.563775f}, kChosen),
    at(64, {5.494898f, 5.42602f, 5.3571424f, 5.288265f, 5.2193875f, 5.1505103f, 5.0816326f, 4.913265f}, kChosen),
    at(72, {4.744898f, 4.5765305f, 4.408163f, 4.1457725f, 3.8833816f, 3.620991f, 3.3586004f, 3.0962098f}, kChosen),
    at(80, {2.833819f, 2.5714283f, 1.8367349f, 1.6581634f, 1.479592f, 1.3010205f, 1.122449f, 0.9438776f}, kChosen),
    at(88, {0.7653061f, 0.58673465f, 0.40816316f, 0.2295917f, 0.05102024f, -0.12755123f, -0.3061227f, -0.37244916f}, kChosen),
    at(96, {-0.43877563f, -0.5051021f, -0.57142854f, -0.63775504f, -0.7040815f, -0.770408f, -0.8367344f, -0.9030609f}, kChosen),
    at(104, {-0.96938735f, -1.0357138f, -1.1020403f, -1.1224487f, -1.1428571f}, kChosen),
    run(109, 113, -1.1632655f, kChosen),
    at(114, {-1.0145774f, -0.86588943f, -0.7172014f, -0.5685134f, -0.41982535f, -0.27113733f}, kChosen),
    at(120, {-0.1224493f, -0.10361101f, -0.08477271f, -0.06593443f, -0.047096133f, -0.028257841f, -0.009419548f, 0.009418744f}, kChosen),
    at(128, {0.028257037f, 0.04709533f, 0.06593362f, 0.08477191f, 0.1036102f, 0.1224485f, 0.08163233f, 0.040816166f}, kChosen),
    run(136, 198, 0.0f, kGiven),
    at(199, {-0.001074107f}, kChosen),
    at(200, {-0.002148214f, -0.003222321f, -0.004296428f, -0.005370535f, -0.006444642f, -0.007518749f, -0.008592856f, -0.009666963f}, kChosen),
    at(208, {-0.01074107f, -0.011815177f, -0.012889284f, -0.013963391f, -0.015037498f, -0.016111605f, -0.017185712f, -0.01825982f}, kChosen),
    at(216, {-0.019333927f, -0.020408032f, -0.02148214f, -0.022556247f, -0.023630355f, -0.024704462f, -0.025778567f, -0.026852675f}, kChosen),
    at(224, {-0.027926782f, -0.02900089f, -0.030074997f, -0.031149102f, -0.03222321f, -0.03329732f, -0.034371424f, -0.03544553f}, kChosen),
    at(232, {-0.03651964f, -0.037593745f, -0.038667854f, -0.03974196f, -0.040816065f, -0.041890174f, -0.04296428f, -0.04403839f}, kChosen),
    at(240, {-0.045112494f, -0.0461866f, -0.04726071f, -0.048334815f, -0.049408924f, -0.05048303f, -0.051557135f, -0.052631244f}, kChosen),
    at(248, {-0.05370535f, -0.05477946f, -0.055853564f, -0.05692767f, -0.05800178f, -0.059075885f, -0.060149994f, -0.0612241f}, kChosen)});

// Each row pairs the numeric id of a setting with its value, and the function that builds the row
// tells the kind of value: flag for 0 or 1, number for a float, text for a string, curve for a
// point array. The short name behind a row is only a C++ comment, so the id alone identifies the
// setting; several names further down stand behind more than one id. Ids need not rise or be
// adjacent, as 540 after 7 shows, and rows must not be sorted by them, because their order is the
// order of the body.
constexpr PresetStep kCommon_f001[] = {
    number(6, 22.4f),                   // MainPreA
    number(7, 0.94f),                   // MainPosA
    flag(540, 1),                       // MainPosL
};

// Only the first ten rows of this section are written here; the rest of its run comes from the
// shared segments that follow it in body_f001. Ids jump within the list: 2517 stands between 2177
// and 2178, and 2758 between 2181 and 2182, so a new row has to go where the body has it and not
// where its id would sort. Names such as Mb3Enab, Mb3Coup and Mb3LoLo return in
// kMultibandCompressor3_f001 with other ids and values. Mb3Bands, for example, is 2178 with 9 here
// but 829 with 7 there, so look settings up by id.
constexpr PresetStep kZadozerEdovovuz2_f001[] = {
    flag(2176, 1),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 1.0f),                 // XpMultTt
    number(2178, 9.0f),                 // Mb3Bands
    number(2179, 0.2f),                 // Mb3Coup
    number(2180, 0.61f),                // Mb3LoLo
    number(2181, 0.61f),                // Mb3LoHi
    flag(2758, 0),                      // NDFlatTp
    number(2182, 0.44f),                // Mb3Flat
    flag(2769, 1),                      // Mb3FlatP
};

// Several values are so small that they need their exponent or all their decimals: AgUp_B01 is
// 2.096e-06 against 0.00026822 for AgDn_B01, about 128 times less, while for B03 the relation is
// reversed and the up value is about 291 times the down value. Copying one pair over the other
// would thus turn the balance round. AgBLat is a text setting, so its 1024 stays in quotes. The
// flag 1547 goes directly before curve 1548, which carries kAgPEQ_f001. The section is not
// finished by this list, since a shared segment with its bass rows follows directly in body_f001.
constexpr PresetStep kPreCompressor_f001[] = {
    flag(25, 1),                        // AgEnable
    number(27, 51392.645f),             // AgTarget
    flag(2608, 0),                      // AgMatrix
    number(2609, 0.5f),                 // AgMatSte
    number(2610, 0.0f),                 // AgMatStM
    flag(2611, 0),                      // AgMatSMx
    flag(330, 0),                       // AgGateBf
    number(274, 2188.428f),             // AgGate
    number(432, 1.75f),                 // AgJmpTr
    number(433, 0.75f),                 // AgJmpSt
    number(444, 0.0f),                  // AgLoudVo
    flag(276, 1),                       // Ag1770Hd
    flag(337, 1),                       // Ag1770Bs
    flag(431, 0),                       // AgBS412
    number(350, 0.0f),                  // AgStart
    number(338, 0.0f),                  // AgUpPush
    number(254, 2.0f),                  // AgBands
    number(29, 2.096e-06f),             // AgUp_B01
    number(31, 0.00026822f),            // AgDn_B01
    number(256, 2.0f),                  // AgRmPA1
    number(30, 1.573e-05f),             // AgUp_B03
    number(32, 5.4e-08f),               // AgDn_B03
    number(378, 5.0f),                  // AgRmPA2
    flag(2593, 1),                      // AgImpRel
    text(2594, "1024"),                 // AgBLat
    number(277, 0.3f),                  // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.65f),                 // AgRelHi
    number(270, 3.0f),                  // AgRelMHi
    number(291, 0.5f),                  // AgBasLcS
    number(271, 0.33f),                 // AgReVHi
    flag(1547, 1),                      // AgPeqOn
    curve(1548, kAgPEQ_f001),           // AgPEQ
    flag(2728, 1),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2747, 0.2f),                 // AgSepOff
    number(2731, 2.0f),                 // AgSepBXL
    number(2729, 50.0f),                // AgSepBFr
    number(2730, 12.0f),                // AgSepBFS
    number(2754, 10.0f),                // AgSepBIR
    flag(2748, 1),                      // AHSepHOn
    number(2749, 1.5f),                 // AHSepOff
    number(2750, 4.0f),                 // AHSepHXL
    number(2751, 4000.0f),              // AHSepHFr
    number(2752, 6.0f),                 // AHSepHFS
    number(2753, 10.0f),                // AgSepHIR
};

// PACEnab is sent as 0, yet the section is still listed in full, down to its curve with PACPeqOn
// set to 1. Rows behind a switch that is off are part of the body as well, so removing them as
// unused would leave those settings out of the preset. Two names stand behind two ids each with
// different values: PACDyRi is 1272 with 1 and 1273 with 0, and PACB1770 is 1270 with 1 and 1271
// with 0. PACDete takes its choice as a string, which has to keep its exact spelling and capitals.
constexpr PresetStep kPostAgcCompressor_f001[] = {
    flag(1260, 0),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    number(1885, 1.9459909f),           // Si1Aggr
    number(1263, 19.519156f),           // PACRat
    number(1265, 18.712309f),           // PACDwn
    number(1264, 511.6114f),            // PACUps
    number(1533, 25.0f),                // PACBrak
    number(2456, 1.5f),                 // PACAtGa
    number(2457, 4.1f),                 // PACRlGa
    number(2493, 0.0f),                 // PACUpTr
    number(2716, 0.0f),                 // PACSpri
    number(1262, 1.5021089f),           // PACThre
    number(1267, 0.0f),                 // PACKnee
    number(1266, 0.1f),                 // PACGat
    number(1268, 250926.67f),           // PACLim
    number(2701, 70.0f),                // PACLimRl
    number(1269, 0.0f),                 // PACChSe
    text(1532, "Peak"),                 // PACDete
    number(1531, 0.0f),                 // PACFB
    number(1877, 0.9f),                 // PACLook
    number(2505, 0.03f),                // Si1LimD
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
    flag(1270, 1),                      // PACB1770
    flag(1271, 0),                      // PACB1770
    flag(1274, 1),                      // PACPeqOn
    curve(1275, kPACPEQ_f001),          // PACPEQ
};

// Ids from two ranges are woven together here, 14 to 24 and 225 to 242, and the low ones partly
// run downwards: 22, 21, 20 and then 24. Names are no help in telling neighbours apart, since
// StBoMxIn is both 229 with 1.35 and 230 with 1, and StImPhas is both 23 with 0 and 19 with 1;
// swapping the values of such a pair gives a list that still compiles and looks right. Write a
// switch with flag and a plain 1, and a level with number and 1.0f, even where both mean one.
constexpr PresetStep kStereo_f001[] = {
    flag(14, 1),                        // StEnable
    flag(225, 1),                       // StAzimEn
    number(17, 50.0f),                  // StAzLim
    number(18, 0.4f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 1),                       // StBoRevb
    flag(231, 0),                       // StBoAbov
    number(228, 1.0f),                  // StBoStr
    number(229, 1.35f),                 // StBoMxIn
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

// Small as it is, the segment shows the pattern that the three curves defined above share: a flag
// switches the curve on and the row directly after it carries the points, here 1003 and 1004,
// before that 1547 and 1548 as well as 1274 and 1275. The curve row names the array instead of
// repeating its values, so any edit to kEqPeq_f001 reaches the body through this one place.
// Setting the flag to 0 would leave the 256 points in the body, so turning the curve off does not
// call for removing its row.
constexpr PresetStep kEqualizer_f001[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_f001),           // EqPeq
};

// After the general rows, settings come in groups, one per band, and every id in a group rises by
// one from band to band. Five rows per band start at 833, 903, 913, 923 and 933; six more start at
// 893, 943, 953, 963, 2703 and 863. Band 4 thus has 836, 906, 916, 926 and 936, then 896, 946,
// 956, 966, 2706 and 866. Nine groups are sent although Mb3Bands is 7. The last groups, from 2460
// on, have four rows, and the list stops after 2463, inside the fourth; the shared segment placed
// next in body_f001 carries on.
constexpr PresetStep kMultibandCompressor3_f001[] = {
    flag(828, 1),                       // Mb3Enab
    number(1890, 1.0f),                 // Mb3Dens
    number(1891, 3.6000729f),           // Mb3Aggr
    number(830, 12.5959f),              // Mb3Drive
    number(831, 0.05f),                 // Mb3Amp
    number(1804, 4.3057637f),           // Mb3AttM
    number(1805, 0.76373565f),          // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    number(829, 7.0f),                  // Mb3Bands
    number(1879, 0.0f),                 // Mb3Coup
    number(1880, 0.71f),                // Mb3LoLo
    number(1881, 1.0f),                 // Mb3LoHi
    number(1866, 0.0f),                 // Mb3Flat
    number(2480, 0.0f),                 // Mb3Flat
    flag(2770, 0),                      // Mb3FlatT
    flag(2781, 1),                      // Mb3FlatP
    flag(1893, 1),                      // Mb3HiMed
    number(833, 60.0f),                 // Mb3Frq01
    number(903, 224.57056f),            // Si2Rat
    number(913, 1.3717421f),            // Si2Dwn
    number(923, 2524.3833f),            // Si2Ups
    number(933, 0.0f),                  // Si2Brak
    number(834, 129.71666f),            // Mb3Frq02
    number(904, 258.05017f),            // Si2Rat
    number(914, 3.0099998f),            // Si2Dwn
    number(924, 1893.8462f),            // Si2Ups
    number(934, 0.0f),                  // Si2Brak
    number(835, 500.0f),                // Mb3Frq03
    number(905, 444.95917f),            // Si2Rat
    number(915, 22.247314f),            // Si2Dwn
    number(925, 1527.6035f),            // Si2Ups
    number(935, 0.0f),                  // Si2Brak
    number(836, 2000.0f),               // Mb3Frq04
    number(906, 575.0307f),             // Si2Rat
    number(916, 30.517578f),            // Si2Dwn
    number(926, 1333.8823f),            // Si2Ups
    number(936, 0.0f),                  // Si2Brak
    number(837, 10000.0f),              // Mb3Frq05
    number(907, 510.8418f),             // Si2Rat
    number(917, 50.6642f),              // Si2Dwn
    number(927, 1527.6035f),            // Si2Ups
    number(937, 0.0f),                  // Si2Brak
    number(838, 12000.0f),              // Mb3Frq06
    number(908, 416.7111f),             // Si2Rat
    number(918, 37.03704f),             // Si2Dwn
    number(928, 1602.0425f),            // Si2Ups
    number(938, 0.0f),                  // Si2Brak
    number(839, 13000.513f),            // Mb3Frq07
    number(909, 6.0f),                  // Si2Rat
    number(919, 35.24524f),             // Si2Dwn
    number(929, 1255.1022f),            // Si2Ups
    number(939, 25.0f),                 // Si2Brak
    number(840, 20000.0f),              // Mb3Frq08
    number(910, 6.0f),                  // Si2Rat
    number(920, 4.0f),                  // Si2Dwn
    number(930, 250.0f),                // Si2Ups
    number(940, 0.0f),                  // Si2Brak
    number(841, 22000.0f),              // Mb3Frq09
    number(911, 6.0f),                  // Si2Rat
    number(921, 4.0f),                  // Si2Dwn
    number(931, 250.0f),                // Si2Ups
    number(941, 0.0f),                  // Si2Brak
    number(893, 15954.397f),            // Mb3Thre
    number(943, 0.0f),                  // Si2Knee
    number(953, 512.0f),                // Mb3Gat
    number(963, 2097152.0f),            // Mb3Lim
    number(2703, 70.0f),                // Mb3LimRl
    number(863, 1.0f),                  // Mb3AmpO
    number(894, 15954.397f),            // Mb3Thre
    number(944, 0.0f),                  // Si2Knee
    number(954, 512.0f),                // Mb3Gat
    number(964, 2097152.0f),            // Mb3Lim
    number(2704, 70.0f),                // Mb3LimRl
    number(864, 1.0f),                  // Mb3AmpO
    number(895, 15954.397f),            // Mb3Thre
    number(945, 0.0f),                  // Si2Knee
    number(955, 512.0f),                // Mb3Gat
    number(965, 2097152.0f),            // Mb3Lim
    number(2705, 70.0f),                // Mb3LimRl
    number(865, 1.0f),                  // Mb3AmpO
    number(896, 15954.397f),            // Mb3Thre
    number(946, 0.0f),                  // Si2Knee
    number(956, 512.0f),                // Mb3Gat
    number(966, 2097152.0f),            // Mb3Lim
    number(2706, 70.0f),                // Mb3LimRl
    number(866, 1.0f),                  // Mb3AmpO
    number(897, 15383.239f),            // Mb3Thre
    number(947, 0.0f),                  // Si2Knee
    number(957, 512.0f),                // Mb3Gat
    number(967, 2097152.0f),            // Mb3Lim
    number(2707, 70.0f),                // Mb3LimRl
    number(867, 1.0f),                  // Mb3AmpO
    number(898, 14183.555f),            // Mb3Thre
    number(948, 0.0f),                  // Si2Knee
    number(958, 512.0f),                // Mb3Gat
    number(968, 2097152.0f),            // Mb3Lim
    number(2708, 70.0f),                // Mb3LimRl
    number(868, 1.0f),                  // Mb3AmpO
    number(899, 14191.8545f),           // Mb3Thre
    number(949, 0.0f),                  // Si2Knee
    number(959, 512.0f),                // Mb3Gat
    number(969, 2097152.0f),            // Mb3Lim
    number(2709, 70.0f),                // Mb3LimRl
    number(869, 1.0f),                  // Mb3AmpO
    number(900, 16384.0f),              // Mb3Thre
    number(950, 0.0f),                  // Si2Knee
    number(960, 512.0f),                // Mb3Gat
    number(970, 2097152.0f),            // Mb3Lim
    number(2710, 70.0f),                // Mb3LimRl
    number(870, 1.0f),                  // Mb3AmpO
    number(901, 16384.0f),              // Mb3Thre
    number(951, 0.0f),                  // Si2Knee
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

// This list resumes the section after three shared segments and starts in the middle of a group,
// so it makes sense only at its place in body_f001. Groups of 984, 994 and 2772 count up by one
// per band, and the last has just 991 and 2779. Mb3Steep is 32 except for id 990, which has 27.
// Next come nine groups of five from 853, 873, 883, 1867 and 2507: the first seven use "RMS
// (improved)", the last two "Peak" with 0.03 as Mb3LimD. Nine groups of four end the list, in
// which only MB3RmsBS varies, falling from 40 to 2.1438682.
constexpr PresetStep kMultibandCompressor3_f001_2[] = {
    number(993, 32.0f),                 // Mb3Steep
    number(2771, 0.75f),                // Mb3FlatV
    number(984, 32.0f),                 // Mb3Steep
    number(994, 32.0f),                 // Mb3Steep
    number(2772, 0.75f),                // Mb3FlatV
    number(985, 32.0f),                 // Mb3Steep
    number(995, 32.0f),                 // Mb3Steep
    number(2773, 0.75f),                // Mb3FlatV
    number(986, 32.0f),                 // Mb3Steep
    number(996, 32.0f),                 // Mb3Steep
    number(2774, 0.75f),                // Mb3FlatV
    number(987, 32.0f),                 // Mb3Steep
    number(997, 32.0f),                 // Mb3Steep
    number(2775, 0.75f),                // Mb3FlatV
    number(988, 32.0f),                 // Mb3Steep
    number(998, 32.0f),                 // Mb3Steep
    number(2776, 0.75f),                // Mb3FlatV
    number(989, 32.0f),                 // Mb3Steep
    number(999, 32.0f),                 // Mb3Steep
    number(2777, 0.75f),                // Mb3FlatV
    number(990, 27.0f),                 // Mb3Steep
    number(1000, 32.0f),                // Mb3Steep
    number(2778, 0.75f),                // Mb3FlatV
    number(991, 32.0f),                 // Mb3Steep
    number(2779, 0.75f),                // Mb3FlatV
    number(853, 0.0f),                  // Mb3ChSe
    text(873, "RMS (improved)"),        // Mb3Dete
    number(883, 1.0f),                  // Mb3FB
    number(1867, 4.0f),                 // Mb3Look
    number(2507, 0.0025f),              // Mb3LimD
    number(854, 0.0f),                  // Mb3ChSe
    text(874, "RMS (improved)"),        // Mb3Dete
    number(884, 1.0f),                  // Mb3FB
    number(1868, 4.0f),                 // Mb3Look
    number(2508, 0.01f),                // Mb3LimD
    number(855, 0.0f),                  // Mb3ChSe
    text(875, "RMS (improved)"),        // Mb3Dete
    number(885, 1.0f),                  // Mb3FB
    number(1869, 0.9f),                 // Mb3Look
    number(2509, 0.01f),                // Mb3LimD
    number(856, 0.0f),                  // Mb3ChSe
    text(876, "RMS (improved)"),        // Mb3Dete
    number(886, 1.0f),                  // Mb3FB
    number(1870, 0.0f),                 // Mb3Look
    number(2510, 0.01f),                // Mb3LimD
    number(857, 0.0f),                  // Mb3ChSe
    text(877, "RMS (improved)"),        // Mb3Dete
    number(887, 1.0f),                  // Mb3FB
    number(1871, 1.5f),                 // Mb3Look
    number(2511, 0.01f),                // Mb3LimD
    number(858, 0.0f),                  // Mb3ChSe
    text(878, "RMS (improved)"),        // Mb3Dete
    number(888, 1.0f),                  // Mb3FB
    number(1872, 0.0f),                 // Mb3Look
    number(2512, 0.01f),                // Mb3LimD
    number(859, 0.0f),                  // Mb3ChSe
    text(879, "RMS (improved)"),        // Mb3Dete
    number(889, 1.0f),                  // Mb3FB
    number(1873, 0.0f),                 // Mb3Look
    number(2513, 0.01f),                // Mb3LimD
    number(860, 0.0f),                  // Mb3ChSe
    text(880, "Peak"),                  // Mb3Dete
    number(890, 1.0f),                  // Mb3FB
    number(1874, 0.0f),                 // Mb3Look
    number(2514, 0.03f),                // Mb3LimD
    number(861, 0.0f),                  // Mb3ChSe
    text(881, "Peak"),                  // Mb3Dete
    number(891, 1.0f),                  // Mb3FB
    number(1875, 0.0f),                 // Mb3Look
    number(2515, 0.03f),                // Mb3LimD
    number(2661, 40.0f),                // MB3RmsBS
    number(2671, 1.5678f),              // MB3PkBV
    number(2681, 160.0f),               // MB3PkBS
    number(2691, 3.0f),                 // MB3PkBP
    number(2662, 21.55709f),            // MB3RmsBS
    number(2672, 1.5678f),              // MB3PkBV
    number(2682, 160.0f),               // MB3PkBS
    number(2692, 3.0f),                 // MB3PkBP
    number(2663, 9.8404255f),           // MB3RmsBS
    number(2673, 1.5678f),              // MB3PkBV
    number(2683, 160.0f),               // MB3PkBS
    number(2693, 3.0f),                 // MB3PkBP
    number(2664, 4.045186f),            // MB3RmsBS
    number(2674, 1.5678f),              // MB3PkBV
    number(2684, 160.0f),               // MB3PkBS
    number(2694, 3.0f),                 // MB3PkBP
    number(2665, 2.6519032f),           // MB3RmsBS
    number(2675, 1.5678f),              // MB3PkBV
    number(2685, 160.0f),               // MB3PkBS
    number(2695, 3.0f),                 // MB3PkBP
    number(2666, 2.208609f),            // MB3RmsBS
    number(2676, 1.5678f),              // MB3PkBV
    number(2686, 160.0f),               // MB3PkBS
    number(2696, 3.0f),                 // MB3PkBP
    number(2667, 2.181399f),            // MB3RmsBS
    number(2677, 1.5678f),              // MB3PkBV
    number(2687, 160.0f),               // MB3PkBS
    number(2697, 3.0f),                 // MB3PkBP
    number(2668, 2.1604686f),           // MB3RmsBS
    number(2678, 1.5678f),              // MB3PkBV
    number(2688, 160.0f),               // MB3PkBS
    number(2698, 3.0f),                 // MB3PkBP
    number(2669, 2.1438682f),           // MB3RmsBS
    number(2679, 1.5678f),              // MB3PkBV
    number(2689, 160.0f),               // MB3PkBS
    number(2699, 3.0f),                 // MB3PkBP
};

// A section of its own next to kMultibandCompressor3, with Mb names in place of Mb3 and with
// MbEnable at 0. Its ten bands have six rows each, and the ids follow from the band: 320, 75, 35,
// 45, 55 and 65 for B01, plus one for each further band, so B05 has 324, 79, 39, 49, 59 and 69.
// MbFrq doubles from 43.066406 at B01 to 5512.5 at B08, seven doublings or a factor of 128; B09
// and B10 leave that pattern with smaller steps. In every band MbUp is below MbDow, which helps to
// spot two swapped values.
constexpr PresetStep kMultibandCompressor_f001[] = {
    flag(33, 0),                        // MbEnable
    flag(34, 0),                        // MbDiff
    flag(91, 0),                        // MbEnEq
    flag(92, 0),                        // MbEnEqBf
    flag(90, 1),                        // MbEnClip
    number(85, 0.79f),                  // MbComLim
    flag(290, 1),                       // MbFlat
    number(405, 1.29f),                 // MbVoicPr
    number(455, 4.0f),                  // MbVoicB1
    number(456, 7.0f),                  // MbVoicB2
    number(406, 0.71f),                 // MbLckB12
    flag(334, 1),                       // MbSteeOn
    number(331, 0.4f),                  // MbSteep
    flag(87, 0),                        // MbPost
    flag(88, 0),                        // MbLinkAt
    flag(89, 0),                        // MbLinkDc
    number(93, 1.0f),                   // MbFiMax
    number(94, 0.0007f),                // MbFiDow
    number(95, 2.5f),                   // MbFiClp
    number(320, 43.066406f),            // MbFrqB01
    number(75, 1.0f),                   // MbEquB01
    number(35, 3924.0f),                // MbMaxB01
    number(45, 0.00094073f),            // MbUp_B01
    number(55, 0.001131284f),           // MbDowB01
    number(65, 1.5300462f),             // MbClpB01
    number(321, 86.13281f),             // MbFrqB02
    number(76, 1.0f),                   // MbEquB02
    number(36, 3847.0f),                // MbMaxB02
    number(46, 0.000593956f),           // MbUp_B02
    number(56, 0.001127996f),           // MbDowB02
    number(66, 1.4086859f),             // MbClpB02
    number(322, 172.26562f),            // MbFrqB03
    number(77, 1.0f),                   // MbEquB03
    number(37, 4039.0f),                // MbMaxB03
    number(47, 0.000209041f),           // MbUp_B03
    number(57, 0.000905828f),           // MbDowB03
    number(67, 1.3605452f),             // MbClpB03
    number(323, 344.53125f),            // MbFrqB04
    number(78, 1.0f),                   // MbEquB04
    number(38, 4135.0f),                // MbMaxB04
    number(48, 0.000129656f),           // MbUp_B04
    number(58, 0.001259714f),           // MbDowB04
    number(68, 1.7434292f),             // MbClpB04
    number(324, 689.0625f),             // MbFrqB05
    number(79, 1.0f),                   // MbEquB05
    number(39, 4039.0f),                // MbMaxB05
    number(49, 0.000150056f),           // MbUp_B05
    number(59, 0.00155154f),            // MbDowB05
    number(69, 2.1019113f),             // MbClpB05
    number(325, 1378.125f),             // MbFrqB06
    number(80, 1.0f),                   // MbEquB06
    number(40, 3943.0f),                // MbMaxB06
    number(50, 0.000169894f),           // MbUp_B06
    number(60, 0.001716455f),           // MbDowB06
    number(70, 2.1019113f),             // MbClpB06
    number(326, 2756.25f),              // MbFrqB07
    number(81, 1.0f),                   // MbEquB07
    number(41, 3943.0f),                // MbMaxB07
    number(51, 0.00032394f),            // MbUp_B07
    number(61, 0.002088331f),           // MbDowB07
    number(71, 2.1019113f),             // MbClpB07
    number(327, 5512.5f),               // MbFrqB08
    number(82, 1.0f),                   // MbEquB08
    number(42, 4246.0f),                // MbMaxB08
    number(52, 0.000527664f),           // MbUp_B08
    number(62, 0.004115226f),           // MbDowB08
    number(72, 1.6596316f),             // MbClpB08
    number(328, 9164.439f),             // MbFrqB09
    number(83, 1.0f),                   // MbEquB09
    number(43, 4529.0f),                // MbMaxB09
    number(53, 0.000840218f),           // MbUp_B09
    number(63, 0.004115226f),           // MbDowB09
    number(73, 1.5300462f),             // MbClpB09
    number(329, 15411.991f),            // MbFrqB10
    number(84, 1.0f),                   // MbEquB10
    number(44, 4152.0f),                // MbMaxB10
    number(54, 0.00094073f),            // MbUp_B10
    number(64, 0.006627615f),           // MbDowB10
    number(74, 1.2951515f),             // MbClpB10
};

// Two rows are text although one looks like a number: BpPlOrd is sent as the string "6" and not as
// 6.0f, in the same way as BpPlMode is sent as "Auto". Turning it into a number row would change
// the kind of the value and not just its notation. The id 100 with 30 comes before 99 with 18000,
// and they are set apart by other rows, so take care not to exchange them. BpPost stands behind
// both 407 and 408, two separate settings that happen to have the same value here.
constexpr PresetStep kOutputFilter_f001[] = {
    flag(98, 0),                        // BpEnable
    number(100, 30.0f),                 // BpHigFrq
    text(243, "Auto"),                  // BpPlMode
    text(379, "6"),                     // BpPlOrd
    flag(407, 1),                       // BpPost
    flag(408, 1),                       // BpPost
    number(99, 18000.0f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

// BbEnable is 0, but the frequencies and the clip value are still sent, so the preset leaves none
// of the listed settings to chance. The four frequencies form two pairs that meet: 247 and 248
// give 120 and 240, 249 and 250 give 240 and 360. Whoever moves the 240 of one pair should look at
// the other as well, since nothing in the table ties the two rows together. BbClpRel, id 252, goes
// before BbClp, id 251, and BbStren with its far higher id 529 stands near the top; both follow
// the body and not the numbering.
constexpr PresetStep kBassBoost_f001[] = {
    flag(244, 0),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(529, 1.0f),                  // BbStren
    number(247, 120.0f),                // BbFrq1
    number(248, 240.0f),                // BbFrq2
    number(249, 240.0f),                // BbHFrq1
    number(250, 360.0f),                // BbHFrq2
    flag(252, 0),                       // BbClpRel
    number(251, 1.5f),                  // BbClp
    flag(253, 0),                       // BbPreLou
};

// The last two rows, 332 and 333, have names that begin with Mb but are sent within this run,
// between PrSmoot and the shared phase equaliser segment that comes next. The segment a row stands
// in decides where it is sent, not the prefix of its name, so moving them to
// kMultibandCompressor_f001 would change the order of the body. Their values 128 and 32, like the
// 3000 of PrSpd, are whole but written as floats because number rows take floats. PrEarly has the
// high id 2455 and still belongs directly after PrEnable.
constexpr PresetStep kPhaseRotator_f001[] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 0),                      // PrEarly
    number(258, 120.0f),                // PrFrq
    number(259, 3000.0f),               // PrSpd
    number(260, 6.1f),                  // PrRot
    number(261, 1.0f),                  // PrSmoot
    number(332, 128.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

// Two pairs of up and down values sit in this list, and in both the down value is the larger:
// 0.00080475 is about 15 times the 5.2394e-05 of SiUpSp, and 0.000241506 is about 34 times the
// 7e-06 of SiAgUpSp. A slip in an exponent is hard to see here, and comparing the two sides of a
// pair is a quick check. SiMaxVol with 1.5 and SiAgMaxV with 55530 differ hugely in size in spite
// of their similar names, so one is no guide for the other. SiEnab is 0 while SiAgc is 1.
constexpr PresetStep kSinglebandCompressor_f001[] = {
    flag(281, 0),                       // SiEnab
    flag(282, 0),                       // SiDiff
    flag(287, 1),                       // SiAgc
    number(283, 1.5f),                  // SiMaxVol
    number(284, 5.2394e-05f),           // SiUpSp
    number(285, 0.00080475f),           // SiDownSp
    number(286, 0.0f),                  // SiCoLi
    number(288, 55530.0f),              // SiAgMaxV
    number(447, 7e-06f),                // SiAgUpSp
    number(448, 0.000241506f),          // SiAgDnSp
    number(289, 1.0f),                  // SiRmPA1
};

// Similar names are most frequent in this list, so an edit has to go by id: LdBsClSt is 409 with
// 4, 311 with 0.91 and 410 with 3, LdOverLq is 389 and 404, and LdDisHi is the number 411 as well
// as the flag 2518, where even the kind of row differs. The closing curve, 2520, takes the shared
// flat array kFlat64 and not one of the 256-point curves defined above. Giving this preset a shape
// there means pointing the row at an array of its own, because changing kFlat64 would reach every
// other body that uses it.
constexpr PresetStep kExtraLoudness_f001[] = {
    flag(539, 1),                       // LdEnab
    number(8, 0.92f),                   // LdVal
    flag(349, 0),                       // OvEnab
    number(441, 0.0f),                  // LdBsShSt
    number(442, 160.0f),                // LdBsShFr
    flag(262, 0),                       // LdBsDc
    flag(212, 0),                       // LdBsPrEn
    flag(213, 0),                       // LdBsPr2S
    number(214, 140.0f),                // LdBsFilt
    number(215, 0.0f),                  // LdBsShap
    number(419, 131072.0f),             // LdHiDees
    number(468, 0.25f),                 // LdHiDeSl
    flag(436, 0),                       // LdGapAlw
    flag(437, 0),                       // LdGapAHq
    flag(438, 1),                       // LdGapPre
    flag(439, 1),                       // LdGapPHq
    number(397, 6.0f),                  // LdQual
    flag(389, 1),                       // LdOverLq
    flag(404, 1),                       // LdOverLq
    number(280, 0.1f),                  // LdRefl
    flag(420, 1),                       // LdBsEnab
    number(409, 4.0f),                  // LdBsClSt
    number(395, 80.0f),                 // LdBsClF1
    number(396, 220.0f),                // LdBsClF2
    number(311, 0.91f),                 // LdBsClSt
    number(294, 0.71f),                 // LdBsClDy
    number(545, 0.033f),                // LdBsDely
    number(546, 1.0f),                  // LdBsDeMx
    number(826, 0.5f),                  // LdBsDeSt
    number(547, 20.0f),                 // LdBsDeRs
    number(394, 1.5f),                  // LdSensMi
    number(449, 1.0f),                  // LdSensHi
    number(398, 4.0f),                  // LdSmooW
    number(399, 0.27863947f),           // LdSmooSt
    number(400, 0.01f),                 // LdHiDiAl
    number(410, 3.0f),                  // LdBsClSt
    number(443, 0.05f),                 // LdHiPrio
    flag(440, 1),                       // LdAsymBs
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
    flag(2584, 0),                      // LdDisCo
    number(2585, 0.1f),                 // LdDisCB
    number(2586, 15.0f),                // LdDisCS
    number(2587, 3.5f),                 // LdDisCT
    curve(2520, kFlat64),          // ClPEQ
};

}  // namespace

// The order of this list decides the order in which the settings of the body go out, so an entry
// must not be moved, and one section can need several entries in a row. kMultibandCompressor3_f001
// breaks off inside a group of rows, three shared segments continue it and
// kMultibandCompressor3_f001_2 takes over again. Similar names ending in V2 or V3 are separate
// segments and not repeats. The step arrays above are private to this source file; this array
// stands outside the unnamed namespace, but being const it is visible to other files only where an
// earlier declaration makes it extern.
const PresetSegment body_f001[] = {
    kCommon_f001,
    kDeclipperDcEnableOnDcQual25,
    kDeclipperDcTiltOnOn,
    kDelossifierDLPrEnabOffDLPrEff1_5,
    kNoiseGateNoisEnabOnNoisLevl1NoisLvl11,
    kFmHissFmHiEnabOffFmHiHiMe7_5,
    kZadozerEdovovuz2_f001,
    kZadozerEdovovuz2XpMult0_88,
    kZadozerEdovovuz2XpDetct0_2V2,
    kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2Si2DiffOnV6,
    kZadozerEdovovuz2XpRsLMul1V2,
    kZadozerEdovovuz2XpRsLMul00062V3,
    kZadozerEdovovuz2XpRsLMul00062V2,
    kZadozerEdovovuz2Mb3Frq0126V2,
    kZadozerEdovovuz2Mb3Frq0126,
    kZadozerEdovovuz2NDChSe0V3,
    kZadozerEdovovuz2NDChSe0V2,
    kPreCompressor_f001,
    kPreCompressorBassAbEnabOffAbRelMax2,
    kPostAgcCompressor_f001,
    kStereo_f001,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_f001,
    kMultibandCompressor3_f001,
    kMultibandCompressor3MbRlGa1,
    kMultibandCompressor3Mb3FAOnOffV5,
    kMultibandCompressor3Mb3FAOnOff,
    kMultibandCompressor3_f001_2,
    kMultibandCompressor_f001,
    kOutputFilter_f001,
    kBassBoost_f001,
    kPhaseRotator_f001,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2,
    kSingleband2Si2EnabOffSi2Dens1,
    kSinglebandCompressor_f001,
    kCommonHaEnabOff,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime10,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75,
    kExtraLoudness_f001,
};

}  // namespace vantrel::body_tables
