// The web and generic preset body of 0x2013 (its generic "(soft)" row and its
// web/DAB/HD row; the FM rows run another body): every setting, curve points
// included, in body order, one segment per section run. Curve points run from
// 10 Hz (point 0) upwards on the logarithmic scale of the equaliser curves.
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

constexpr auto kAgPEQ_2013_web = curve_points<256>({
    run(0, 25, -12.0f, kChosen),
    at(26, {-11.428571f, -11.255101f, -11.255101f, -11.081632f, -10.965985f, -10.792517f}, kChosen),
    at(32, {-10.792517f, -10.619047f, -10.503401f, -10.387754f, -10.272108f, -10.156462f, -10.040815f, -9.830289f}, kChosen),
    at(40, {-9.619762f, -9.409237f, -9.19871f, -8.988184f, -8.7776575f, -8.567132f, -8.356606f, -8.146079f}, kChosen),
    at(48, {-7.935553f, -7.7250266f, -7.5145006f, -7.303974f, -7.093448f, -6.8829217f, -6.6723957f, -6.4618692f}, kChosen),
    at(56, {-6.2513433f, -6.040817f, -5.7142863f, -5.3877554f, -5.061225f, -4.7346945f, -4.4081635f, -4.081633f}, kChosen),
    at(64, {-3.7551024f, -3.4285717f, -3.102041f, -2.7755105f, -2.4489799f, -2.326531f, -2.204082f, -2.081633f}, kChosen),
    at(72, {-1.9591842f, -1.3877556f, -0.8163271f, -0.57770854f, -0.33909f, -0.10047142f, 0.13814713f, 0.3767657f}, kChosen),
    at(80, {0.6153842f, 0.85400283f, 1.0926213f, 1.3312399f, 1.5698584f, 1.808477f, 2.0470955f, 2.2857141f}, kChosen),
    at(88, {2.857143f, 2.9718173f, 3.0864918f, 3.2011662f, 3.3158407f, 3.430515f, 3.5451896f, 3.659864f}, kChosen),
    at(96, {3.7745383f, 3.8892128f, 4.003887f, 4.1185617f, 4.2332363f, 4.3479104f, 4.462585f, 4.5772595f}, kChosen),
    at(104, {4.6919336f, 4.806608f, 4.921283f, 5.0359573f, 5.1506314f, 5.265306f, 5.2836733f, 5.3020406f}, kChosen),
    at(112, {5.320408f, 5.338775f, 5.3571424f, 5.37551f, 5.3938775f, 5.412245f, 5.430612f, 5.4489794f}, kChosen),
    at(120, {5.4002266f, 5.351474f, 5.302721f, 5.2539682f, 5.205215f, 5.156462f, 5.1077094f, 5.0589566f}, kChosen),
    at(128, {5.010204f, 4.961451f, 4.9126983f, 4.8639455f, 4.8151927f, 4.7664394f, 4.7176867f, 4.668934f}, kChosen),
    at(136, {4.620181f, 4.5714283f, 4.567541f, 4.563654f, 4.559767f, 4.555879f, 4.551992f, 4.548105f}, kChosen),
    at(144, {4.5442176f, 4.5403304f, 4.536443f, 4.532556f, 4.5286684f, 4.524781f, 4.520894f, 4.517007f}, kChosen),
    at(152, {4.5131197f, 4.5092325f, 4.5053453f, 4.5014577f, 4.4975705f, 4.4936833f, 4.489796f, 4.5883183f}, kChosen),
    at(160, {4.6868405f, 4.7853627f, 4.883885f, 4.9824066f, 5.080929f, 5.179451f, 5.277973f, 5.3764954f}, kChosen),
    at(168, {5.4750175f, 5.5735397f, 5.672062f, 5.770584f, 5.8691063f, 5.967628f, 6.06615f, 6.1646724f}, kChosen),
    at(176, {6.2631946f, 6.3617167f, 6.460239f, 6.558761f, 6.6572833f, 6.7558055f, 6.8543277f, 6.9528494f}, kChosen),
    at(184, {7.0513716f, 7.1498938f, 7.248416f}, kChosen),
    run(187, 213, 7.346938f, kChosen),
    at(214, {7.3352766f, 7.3236146f}, kChosen),
    at(216, {7.311953f, 7.300291f, 7.2886295f, 7.2769675f, 7.265306f, 7.2081633f, 7.15102f, 7.0938773f}, kChosen),
    at(224, {7.0367346f, 6.979592f, 6.922449f, 6.865306f, 6.808163f, 6.7510204f, 6.693877f, 6.6367345f}, kChosen),
    at(232, {6.5795918f, 6.522449f, 6.4653063f, 6.408163f, 6.3510203f, 6.2938776f, 6.2367344f, 6.1795917f}, kChosen),
    at(240, {6.122449f, 5.982507f, 5.8425655f, 5.702624f, 5.562682f, 5.4227405f, 5.282799f, 5.142857f}, kChosen),
    at(248, {4.8163266f, 4.489796f, 3.9387755f, 3.3877552f, 2.8367348f, 2.2857141f, 1.1836736f, 0.0816332f}, kChosen)});

// Two humps with a dip between them: 1.3061228 over points 99 to 121, -1.0612249 over 151 to 157
// and the peak of 1.9591831 over 196 to 212. The slope between the first two is one line, 30 steps
// of about -0.0789 from point 121 to point 151. Point 179 holds -3.58e-07, the rounding left over
// where a line meets zero, so a comparison with exactly 0.0f does not match it. The last three
// points fall steeply, from -4.0000005 through -5.7142854 to -12.0f, and smoothing them would
// change the top end a lot.
constexpr auto kPACPEQ_2013_web = curve_points<256>({
    at(0, {-1.1428571f, -1.1428571f}, kChosen),
    run(2, 4, -1.3177843f, kChosen),
    run(5, 7, -1.5510206f, kChosen),
    at(8, {-1.8367345f, -1.8367345f}, kChosen),
    run(10, 12, -2.1224484f, kChosen),
    at(13, {-2.2367344f, -2.2367344f, -2.3020406f}, kChosen),
    at(16, {-2.3020406f, -2.367347f, -2.367347f, -2.4326534f, -2.4326534f, -2.481633f, -2.5306127f, -2.5306127f}, kChosen),
    at(24, {-2.6122456f, -2.6122456f, -2.7120187f, -2.8616788f, -2.8616788f, -3.0113385f, -3.1111119f, -3.2607715f}, kChosen),
    at(32, {-3.2607715f, -3.4104316f, -3.5102048f, -3.5473104f, -3.5844162f, -3.6215217f, -3.6586273f, -3.695733f}, kChosen),
    at(40, {-3.7328386f, -3.7699444f, -3.80705f, -3.8441556f, -3.8812613f, -3.918367f, -4.0000005f, -4.653062f}, kChosen),
    at(48, {-4.6827464f, -4.712431f, -4.7421155f, -4.7718f, -4.8014846f, -4.831169f, -4.8608537f, -4.890538f}, kChosen),
    at(56, {-4.9202228f, -4.9499073f, -4.979592f, -4.9342403f, -4.888889f, -4.8435373f, -4.798186f, -4.7528343f}, kChosen),
    at(64, {-4.707483f, -4.6621313f, -4.61678f, -4.5714283f, -4.4183674f, -4.265306f, -4.1122446f, -3.9591837f}, kChosen),
    at(72, {-3.8061225f, -3.6530614f, -3.5000002f, -3.346939f, -2.9387755f, -2.530612f, -1.3061228f, -1.0612249f}, kChosen),
    at(80, {-0.8163271f, -0.6753252f, -0.53432333f, -0.39332148f, -0.2523196f, -0.111317724f, 0.029684154f, 0.17068602f}, kChosen),
    at(88, {0.31168792f, 0.45268977f, 0.59369165f, 0.7346935f, 0.8061222f, 0.87755084f, 0.9489795f, 1.0204082f}, kChosen),
    at(96, {1.0918368f, 1.1632655f, 1.2346941f}, kChosen),
    run(99, 121, 1.3061228f, kChosen),
    at(122, {1.2272112f, 1.1482996f, 1.069388f, 0.9904764f, 0.9115648f, 0.8326532f}, kChosen),
    at(128, {0.7537416f, 0.6748301f, 0.5959185f, 0.5170069f, 0.43809527f, 0.3591837f, 0.2802721f, 0.20136051f}, kChosen),
    at(136, {0.12244892f, 0.04353733f, -0.03537426f, -0.11428585f, -0.19319744f, -0.27210903f, -0.35102063f, -0.4299322f}, kChosen),
    at(144, {-0.5088438f, -0.5877554f, -0.666667f, -0.7455786f, -0.8244902f, -0.90340173f, -0.98231333f}, kChosen),
    run(151, 157, -1.0612249f, kChosen),
    at(158, {-1.0182604f, -0.9752958f}, kChosen),
    at(160, {-0.9323312f, -0.88936657f, -0.846402f, -0.8034374f, -0.76047283f, -0.71750826f, -0.6745437f, -0.6315791f}, kChosen),
    at(168, {-0.58861446f, -0.5456499f, -0.5026853f, -0.45972073f, -0.41675615f, -0.37379155f, -0.33082697f, -0.2878624f}, kChosen),
    at(176, {-0.2448978f, -0.16326532f, -0.08163284f, -3.58e-07f, 0.08163212f, 0.1632646f, 0.34985358f, 0.5364425f}, kChosen),
    at(184, {0.7230315f, 0.9096205f, 1.0962095f, 1.2827984f, 1.4693874f, 1.5306119f, 1.5918363f, 1.6530608f}, kChosen),
    at(192, {1.7142853f, 1.7755097f, 1.8367342f, 1.8979586f}, kChosen),
    run(196, 212, 1.9591831f, kChosen),
    at(213, {1.9358596f, 1.912536f, 1.8892125f}, kChosen),
    at(216, {1.8658891f, 1.8425655f, 1.819242f, 1.7959185f, 1.6938777f, 1.5918369f, 1.489796f, 1.3877553f}, kChosen),
    at(224, {1.2857145f, 1.1836736f, 1.0816329f, 0.9795921f, 0.8775513f, 0.7755105f, 0.67346966f, 0.5714289f}, kChosen),
    at(232, {0.38483995f, 0.198251f, 0.011662041f, -0.1749269f, -0.36151585f, -0.5481048f, -0.73469377f, -0.9212827f}, kChosen),
    at(240, {-1.1078717f, -1.2944607f, -1.4810495f, -1.6676385f, -1.8542274f, -2.0408163f, -2.2274053f, -2.4139943f}, kChosen),
    at(248, {-2.6005833f, -2.7871723f, -2.973761f, -3.16035f, -3.346939f, -4.0000005f, -5.7142854f, -12.0f}, kChosen)});

// Lifts the lower part, with its peak of 3.3673472 at point 71, and is flat zero over 91 to 97 and
// 99 to 213. Point 98 between them is -0.0612241, the only negative value, which is why the zero
// stretch is two runs and not one. Near the top the curve rises in eight steps to 0.4285717 at
// point 221, holds to 244, then fades by about 0.03896 a step to reach 0.0f at 255. That last zero
// is tagged kChosen while the zero runs are tagged kGiven, so the tag cannot be derived from the
// value.
constexpr auto kEqPeq_2013_web = curve_points<256>({
    at(0, {0.0612249f, 0.0612249f}, kChosen),
    run(2, 4, 0.23469417f, kChosen),
    run(5, 7, 0.40816343f, kChosen),
    at(8, {0.5527212f, 0.5527212f}, kChosen),
    run(10, 12, 0.6972789f, kChosen),
    at(13, {0.84183663f, 0.84183663f, 0.9574828f}, kChosen),
    at(16, {0.9574828f, 1.1020405f, 1.1020405f, 1.5306122f, 1.5306122f, 1.6242497f, 1.6944778f, 1.6944778f}, kChosen),
    at(24, {1.7881153f, 1.7881153f, 1.8583434f, 1.9285715f, 1.9285715f, 1.9987996f, 2.0456183f, 2.1158464f}, kChosen),
    at(32, {2.1158464f, 2.1860745f, 2.2328932f, 2.279712f, 2.3265307f, 2.3562684f, 2.3860059f, 2.4157436f}, kChosen),
    at(40, {2.445481f, 2.4752188f, 2.5049565f, 2.534694f, 2.5644317f, 2.5941691f, 2.6239069f, 2.6536446f}, kChosen),
    at(48, {2.683382f, 2.7131197f, 2.7428572f, 2.772595f, 2.8023326f, 2.83207f, 2.8618078f, 2.8915453f}, kChosen),
    at(56, {2.921283f, 2.9510207f, 2.9807582f, 3.010496f, 3.0402334f, 3.069971f, 3.0997088f, 3.1294463f}, kChosen),
    at(64, {3.159184f, 3.1889215f, 3.2186592f, 3.2483969f, 3.2781343f, 3.307872f, 3.3376095f, 3.3673472f}, kChosen),
    at(72, {3.28863f, 3.2099125f, 3.1311953f, 3.052478f, 2.9737608f, 2.8950434f, 2.8163261f, 2.2244895f}, kChosen),
    at(80, {1.6326529f, 1.0408162f, 0.97193867f, 0.90306115f, 0.83418363f, 0.7653061f, 0.6964286f, 0.6275511f}, kChosen),
    at(88, {0.55867356f, 0.489796f, 0.244898f}, kChosen),
    run(91, 97, 0.0f, kGiven),
    at(98, {-0.0612241f}, kChosen),
    run(99, 213, 0.0f, kGiven),
    at(214, {0.053571463f, 0.107142925f}, kChosen),
    at(216, {0.16071439f, 0.21428585f, 0.2678573f, 0.32142878f, 0.37500024f}, kChosen),
    run(221, 244, 0.4285717f, kChosen),
    at(245, {0.38961065f, 0.35064957f, 0.3116885f}, kChosen),
    at(248, {0.27272746f, 0.23376638f, 0.19480532f, 0.15584426f, 0.11688319f, 0.07792213f, 0.038961064f, 0.0f}, kChosen)});

// One straight line from -3.4285712 at point 0 up to zero at point 57, about 0.06015 a step, and
// never above zero. Low points share values in groups, and from point 2 on a group takes the
// line's value at its middle: points 2 to 4 hold the value for 3, -3.4285712 + 3 * 0.06015 =
// -3.24812, and points 8 and 9 the value for 8.5, -2.917293. The same low groups show in
// kPACPEQ_2013_web and kEqPeq_2013_web, so equal neighbours there are intended steps, not repeated
// entries.
constexpr auto kSi2PEQ_2013_web = curve_points<256>({
    at(0, {-3.4285712f, -3.4285712f}, kChosen),
    run(2, 4, -3.24812f, kChosen),
    run(5, 7, -3.067669f, kChosen),
    at(8, {-2.917293f, -2.917293f}, kChosen),
    run(10, 12, -2.7669172f, kChosen),
    at(13, {-2.6165411f, -2.6165411f, -2.4962406f}, kChosen),
    at(16, {-2.4962406f, -2.3759398f, -2.3759398f, -2.2556388f, -2.2556388f, -2.1654134f, -2.0751877f, -2.0751877f}, kChosen),
    at(24, {-1.9548872f, -1.9548872f, -1.8646616f, -1.774436f, -1.774436f, -1.6842104f, -1.62406f, -1.5338345f}, kChosen),
    at(32, {-1.5338345f, -1.4436089f, -1.3834586f, -1.3233082f, -1.2631578f, -1.2030075f, -1.1428571f, -1.0827067f}, kChosen),
    at(40, {-1.0225563f, -0.962406f, -0.9022556f, -0.8421052f, -0.7819548f, -0.72180444f, -0.6616541f, -0.60150373f}, kChosen),
    at(48, {-0.54135334f, -0.481203f, -0.4210526f, -0.36090222f, -0.30075186f, -0.2406015f, -0.18045111f, -0.12030075f}, kChosen),
    at(56, {-0.060150374f}, kChosen),
    run(57, 255, 0.0f, kGiven)});

// Steps are matched to settings by id, and the ids jump about (356, 1546, 353), so sorting them
// would lose the body order. The helper follows the kind of setting and not the look of its value:
// 353 is 1.0f but a number, and 371 is the digit 3 but a text. Keep the kind when changing a
// value. The tilt numbers belong together: the default 0.0f of 366 lies midway between the limits
// -0.25f of 368 and 0.25f of 369. The margins 359, 360 and 361 step down as 0.97, 0.8 and 0.67.
constexpr PresetStep kDeclipper_2013_web[] = {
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
    number(354, 30.0f),                 // DcQual
    number(355, 0.89f),                 // DcStepRd
    number(358, 0.165f),                // DcMaxDis
    flag(365, 0),                       // DcForHi
    number(357, 2.0f),                  // DcMaxPk
    number(386, 0.97f),                 // DcIncStr
    number(387, 0.97f),                 // DcIncTxt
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

// The levels sit in two id ranges, 13 by itself and then 218 to 224 in a row. The seven numbered
// levels rise strictly, from 1.0870092 for 218 to 10.0 for 224, with the widest gap between
// 3.6047795 and 8.635927. An edit to one level should be checked against both neighbours if that
// rising order is to stay. Flag 12 is written out as 0, so the off state is stated in the body and
// not left open.
constexpr PresetStep kNoiseGate_2013_web[] = {
    flag(11, 1),                        // NoisEnab
    flag(12, 0),                        // NoisDiff
    number(13, 0.04765182f),            // NoisLevl
    number(218, 1.0870092f),            // NoisLvl1
    number(219, 1.3624573f),            // NoisLvl2
    number(220, 1.6113403f),            // NoisLvl3
    number(221, 2.2980883f),            // NoisLvl4
    number(222, 3.6047795f),            // NoisLvl5
    number(223, 8.635927f),             // NoisLvl6
    number(224, 10.0f),                 // NoisLvl7
};

// Holds only the first of the section's runs in this body. body_2013_web comes back to it with
// kCommonHaEnabOn and ends with kCommon_2013_web_3, so these three steps cannot be merged into the
// later list without moving them behind the compressors and the limiter in the body order.
constexpr PresetStep kCommon_2013_web[] = {
    number(6, 12.91f),                  // MainPreA
    number(7, 0.93f),                   // MainPosA
    flag(540, 1),                       // MainPosL
};

// After the general steps come pairs whose ids lie ten apart: 2264 with 2274, 2265 with 2275, up
// to 2271 with 2281. The list closes on 2272, the ninth multiplier, which agrees with the 9.0f of
// id 2178. body_2013_web puts kZadozerEdovovuz2XpDetct0 straight after this segment, so keep the
// two adjacent. The line labels repeat, XpMult nine times and XpDetct eight times, so only the id
// tells which entry is being edited. The multipliers are highest in the middle, 0.9822106 for both
// 2266 and 2267, and lower towards both ends.
constexpr PresetStep kZadozerEdovovuz2_2013_web[] = {
    flag(2176, 1),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 0.4013322f),           // XpMultTt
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
    number(2272, 0.8705997f),           // XpMult
};

// Ids 332 and 333 carry an MbI label yet belong to this section run, so look for them here and not
// among the multiband segments. They hold 128.0f back and 32.0f ahead, a ratio of four to one.
// Flag 2455 stands second, before 258, because the list keeps body order and not id order.
constexpr PresetStep kPhaseRotator_2013_web[] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 1),                      // PrEarly
    number(258, 700.0f),                // PrFrq
    number(259, 1400.0f),               // PrSpd
    number(260, 1.32f),                 // PrRot
    number(261, 0.98f),                 // PrSmoot
    number(332, 128.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

// The curve for id 1895 is a shared one, unlike the four curves defined above, so editing its
// points would also change the bodies of other files. To alter it for this body alone, define a
// local curve next to the others and name it in this step. Two steps have the same label, PhLookA,
// with different values: 3016 is 0.4f and 3018 is 0.5f.
constexpr PresetStep kPhaseEqualizer_2013_web[] = {
    flag(1894, 1),                      // PhEqOn
    number(3016, 0.4f),                 // PhLookA
    number(3018, 0.5f),                 // PhLookA
    curve(1895, kPhaseEqualizerBass8_2),     // PhEqPeq
};

// The up and down numbers alternate by band, so their ids do too: 29 and 31 for B01, then 30 and
// 32 for B03. The bands lean opposite ways. In B01 the down value is about 35 times the up value
// (0.000185093 against 5.24e-06), while in B03 the up value is far the larger (1.5783e-05 against
// 5.4e-08), so copying one band's pair to the other would reverse that balance. The gate of 274,
// 40462.48, lies below the target of 27, 43664. Flags 2728 and 2748 are 0, yet the numbers that go
// with them are still listed.
constexpr PresetStep kPreCompressor_2013_web[] = {
    flag(25, 1),                        // AgEnable
    number(27, 43664.0f),               // AgTarget
    flag(2608, 0),                      // AgMatrix
    number(2609, 0.65f),                // AgMatSte
    number(2610, 0.0f),                 // AgMatStM
    flag(2611, 1),                      // AgMatSMx
    flag(330, 0),                       // AgGateBf
    number(274, 40462.48f),             // AgGate
    number(432, 2.15f),                 // AgJmpTr
    number(433, 1.25f),                 // AgJmpSt
    number(444, 0.0f),                  // AgLoudVo
    flag(276, 0),                       // Ag1770Hd
    flag(337, 1),                       // Ag1770Bs
    flag(431, 1),                       // AgBS412
    number(350, 0.6f),                  // AgStart
    number(338, 0.0f),                  // AgUpPush
    number(254, 1.0f),                  // AgBands
    number(29, 5.24e-06f),              // AgUp_B01
    number(31, 0.000185093f),           // AgDn_B01
    number(256, 5.0f),                  // AgRmPA1
    number(30, 1.5783e-05f),            // AgUp_B03
    number(32, 5.4e-08f),               // AgDn_B03
    number(378, 5.0f),                  // AgRmPA2
    flag(2593, 1),                      // AgImpRel
    text(2594, "Follow latency"),       // AgBLat
    number(277, 0.5f),                  // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.92f),                 // AgRelHi
    number(270, 2.38f),                 // AgRelMHi
    number(291, 0.5f),                  // AgBasLcS
    number(271, 0.33f),                 // AgReVHi
    flag(1547, 1),                      // AgPeqOn
    curve(1548, kAgPEQ_2013_web),       // AgPEQ
    flag(2728, 0),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2747, 0.33f),                // AgSepOff
    number(2731, 1.4f),                 // AgSepBXL
    number(2729, 120.0f),               // AgSepBFr
    number(2730, 24.0f),                // AgSepBFS
    number(2754, 10.0f),                // AgSepBIR
    flag(2748, 0),                      // AHSepHOn
    number(2749, 2.21f),                // AHSepOff
    number(2750, 1.5f),                 // AHSepHXL
    number(2751, 300.0f),               // AHSepHFr
    number(2752, 24.0f),                // AHSepHFS
    number(2753, 8.03965f),             // AgSepHIR
};

// A segment of one step, because only the curve is particular to this file. The section's other
// steps come from kPostAgcCompressorPACEnabOnV2 and kPostAgcCompressorS3RThres50, which
// body_2013_web lists directly before it. Keep the three together and in that order when the body
// is edited.
constexpr PresetStep kPostAgcCompressor_2013_web_2[] = {
    curve(1275, kPACPEQ_2013_web),      // PACPEQ
};

// Three blocks, each opened by its own flag: 225 is on and followed by 17 and 18, 227 is on and
// followed by its numbers up to 230, and 226 is off but still has its numbers listed. Labels are
// not unique here. StBoMxIn stands for both 229 (5.0f) and 230 (0.65f), and StImPhas for both 23
// (0.0f) and 19 (1.0f), so search by id. The last block runs 23, 19, 22, 21, 20, 24, which is the
// body order and not a slip to be sorted.
constexpr PresetStep kStereo_2013_web[] = {
    flag(14, 1),                        // StEnable
    flag(225, 1),                       // StAzimEn
    number(17, 66.0f),                  // StAzLim
    number(18, 0.6f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 0),                       // StBoAbov
    number(228, 3.0f),                  // StBoStr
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

// The on flag comes first and the curve second, the same order as 1547 with 1548 and 564 with 565.
// The curve is stated in full even where it is zero, so the flat middle stretch is part of what
// the body sets.
constexpr PresetStep kEqualizer_2013_web[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_2013_web),       // EqPeq
};

// From id 833 on, nine groups of five steps follow, one per band. For band n the ids are 833, 903,
// 913, 923 and 933, each plus n - 1: band 4 uses 836, 906, 916, 926 and 936. The frequencies rise
// from 51.148 to 21750, so a new value must stay between its neighbours to keep that order. Id 829
// is 6.0f although nine groups are listed, and the groups differ at that border: bands 1 to 6 have
// ratios near 4.24 and Si2Brak 0, bands 7 to 9 ratios near 3 and Si2Brak of 25 or slightly more.
constexpr PresetStep kMultibandCompressor3_2013_web[] = {
    flag(828, 1),                       // Mb3Enab
    flag(1893, 1),                      // Mb3HiMed
    flag(2770, 1),                      // Mb3FlatT
    flag(3015, 1),                      // Mb3CoDo
    flag(3811, 0),                      // Mb4FlatB
    flag(3019, 0),                      // Mb3NonLi
    text(3181, "Old"),                  // Mb34
    number(829, 6.0f),                  // Mb3Bands
    number(1890, 0.9423133f),           // Mb3Dens
    number(1891, 1.0f),                 // Mb3Aggr
    number(830, 8.59395f),              // Mb3Drive
    number(831, 0.26f),                 // Mb3Amp
    number(1804, 7.437645f),            // Mb3AttM
    number(1805, 4.1778975f),           // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    number(1866, 0.01f),                // Mb3Flat
    number(2480, 0.01f),                // Mb3Flat
    number(3790, 20.0f),                // M4GSpdW
    number(3791, 2097152.0f),           // M4GStpW
    number(3792, 512.0f),               // Mb4GatW
    number(1879, 0.29f),                // Mb3Coup
    number(1880, 0.0f),                 // Mb3LoLo
    number(1881, 0.33f),                // Mb3LoHi
    number(3011, 0.2f),                 // Mb3L1_0
    number(3012, 0.1f),                 // Mb3L2_1
    number(3013, 0.1f),                 // Mb3LN2N1
    number(3014, 0.2f),                 // Mb3LN1N
    number(833, 51.148f),               // Mb3Frq01
    number(903, 4.2368355f),            // Si2Rat
    number(913, 64.96683f),             // Si2Dwn
    number(923, 298.6268f),             // Si2Ups
    number(933, 0.0f),                  // Si2Brak
    number(834, 86.33172f),             // Mb3Frq02
    number(904, 4.244915f),             // Si2Rat
    number(914, 24.638987f),            // Si2Dwn
    number(924, 143.55202f),            // Si2Ups
    number(934, 0.0f),                  // Si2Brak
    number(835, 286.85504f),            // Mb3Frq03
    number(905, 4.23981f),              // Si2Rat
    number(915, 23.825134f),            // Si2Dwn
    number(925, 142.69365f),            // Si2Ups
    number(935, 0.0f),                  // Si2Brak
    number(836, 784.09326f),            // Mb3Frq04
    number(906, 4.2364607f),            // Si2Rat
    number(916, 10.942969f),            // Si2Dwn
    number(926, 163.30849f),            // Si2Ups
    number(936, 0.0f),                  // Si2Brak
    number(837, 2715.9148f),            // Mb3Frq05
    number(907, 4.2435894f),            // Si2Rat
    number(917, 12.29596f),             // Si2Dwn
    number(927, 226.11324f),            // Si2Ups
    number(937, 0.0f),                  // Si2Brak
    number(838, 9999.85f),              // Mb3Frq06
    number(908, 4.250018f),             // Si2Rat
    number(918, 20.422165f),            // Si2Dwn
    number(928, 230.87025f),            // Si2Ups
    number(938, 0.0f),                  // Si2Brak
    number(839, 17250.0f),              // Mb3Frq07
    number(909, 2.9655552f),            // Si2Rat
    number(919, 3.9899354f),            // Si2Dwn
    number(929, 251.72406f),            // Si2Ups
    number(939, 25.0f),                 // Si2Brak
    number(840, 19500.0f),              // Mb3Frq08
    number(910, 3.0f),                  // Si2Rat
    number(920, 4.0f),                  // Si2Dwn
    number(930, 250.07825f),            // Si2Ups
    number(940, 25.516499f),            // Si2Brak
    number(841, 21750.0f),              // Mb3Frq09
    number(911, 3.0f),                  // Si2Rat
    number(921, 4.0f),                  // Si2Dwn
    number(931, 250.0f),                // Si2Ups
    number(941, 25.257368f),            // Si2Brak
};

// The two frequencies read the other way round from their labels: BpHigFrq (100) holds the low
// number, 15.0f, and BpLowFrq (99) the high one, 18600.0f. Swapping them to suit the names would
// invert the range. Ids 243 and 379 are texts, so "Yes" is not a flag and "6" is not a number.
// BpPost labels two separate flags, 407 and 408, both on.
constexpr PresetStep kOutputFilter_2013_web[] = {
    flag(98, 1),                        // BpEnable
    number(100, 15.0f),                 // BpHigFrq
    text(243, "Yes"),                   // BpPlMode
    text(379, "6"),                     // BpPlOrd
    flag(407, 1),                       // BpPost
    flag(408, 1),                       // BpPost
    number(99, 18600.0f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

// The switch for this section is not in the list: body_2013_web places
// kSinglebandCompressor2Si2EnabOn directly before it. Several labels also occur in
// kMultibandCompressor3_2013_web, such as Si2Rat, which is 553 here and 903 to 911 there, so a
// search by label alone can land in the wrong compressor. Within the list Si2B1770 stands for 560
// and 561, and Si2DyRi for 562 and 563. Flag 564 turns on the curve set by 565, which only lowers
// the points below 57 and leaves the rest at zero.
constexpr PresetStep kSinglebandCompressor2_2013_web[] = {
    number(3704, 0.0f),                 // Si2GStp
    number(556, 0.1f),                  // Si2Gat
    text(822, "Peak"),                  // Si2Dete
    number(3028, 1.0f),                 // S3Peak
    flag(560, 0),                       // Si2B1770
    flag(561, 0),                       // Si2B1770
    number(821, 0.7f),                  // Si2FB
    number(553, 1.3538319f),            // Si2Rat
    number(559, 0.39f),                 // Si2ChSe
    number(3039, 1999.609f),            // S3LPFS
    number(3040, 5.0f),                 // S3Ahead
    number(1878, 0.9f),                 // Si2Look
    flag(1806, 0),                      // Si2FAOn
    number(1807, 2.0f),                 // Si2FARat
    number(1855, 4.0f),                 // Si2FMin
    number(1852, 1.5f),                 // Si2FAttF
    number(1853, 1.0f),                 // Si2FRelF
    number(562, 0.0f),                  // Si2DyRi
    number(563, 0.0f),                  // Si2DyRi
    number(2617, 10.0f),                // Si2RmsBS
    number(2618, 1.48f),                // Si2PkBV
    number(2619, 125.0f),               // Si2PkBS
    number(2620, 3.0f),                 // Si2PkBP
    flag(564, 1),                       // Si2PeqOn
    curve(565, kSi2PEQ_2013_web),       // Si2PEQ
};

// Grouped by kind, unlike most lists above: 24 flags, the seven that are on first, then the text
// 2835, then the numbers, and the curve last. Shared labels are a trap here. LdOverLq is both 389,
// which is on, and 404, which is off, and LdBsClSt is 409 (5.0f), 410 (4.0f) and 311 (0.8f).
// LdBsSlop is a flag as 2880 and a number as 3001. Flag 2833 is 0, but the LdPre numbers are still
// given their values. The curve for 2520 is not one of those defined in this file.
constexpr PresetStep kCommon_2013_web_3[] = {
    flag(539, 1),                       // LdEnab
    flag(349, 1),                       // OvEnab
    flag(3036, 1),                      // LdSmallF
    flag(389, 1),                       // LdOverLq
    flag(420, 1),                       // LdBsEnab
    flag(2880, 1),                      // LdBsSlop
    flag(548, 1),                       // LdDisPr
    flag(2833, 0),                      // LdPreOn
    flag(2834, 0),                      // LdPreDIF
    flag(2840, 0),                      // LdPreHea
    flag(2839, 0),                      // LdPreAB
    flag(262, 0),                       // LdBsDc
    flag(212, 0),                       // LdBsPrEn
    flag(213, 0),                       // LdBsPr2S
    flag(436, 0),                       // LdGapAlw
    flag(437, 0),                       // LdGapAHq
    flag(438, 0),                       // LdGapPre
    flag(439, 0),                       // LdGapPHq
    flag(404, 0),                       // LdOverLq
    flag(2858, 0),                      // LdProDIF
    flag(3002, 0),                      // LdVoice
    flag(440, 0),                       // LdAsymBs
    flag(2518, 0),                      // LdDisHi
    flag(2584, 0),                      // LdDisCo
    text(2835, "64"),                   // LdPreBnd
    number(397, 0.0f),                  // LdQual
    number(409, 5.0f),                  // LdBsClSt
    number(395, 80.0f),                 // LdBsClF1
    number(396, 400.0f),                // LdBsClF2
    number(398, 4.0f),                  // LdSmooW
    number(410, 4.0f),                  // LdBsClSt
    number(8, 1.0f),                    // LdVal
    number(2836, 0.82f),                // LdPreLvC
    number(2856, 1.28f),                // LdPreLvT
    number(441, 0.2f),                  // LdBsShSt
    number(442, 160.0f),                // LdBsShFr
    number(214, 200.0f),                // LdBsFilt
    number(215, 100.0f),                // LdBsShap
    number(419, 200000.0f),             // LdHiDees
    number(468, 0.25f),                 // LdHiDeSl
    number(280, 0.0f),                  // LdRefl
    number(3001, 1.48f),                // LdBsSlop
    number(546, 0.9f),                  // LdBsDeMx
    number(311, 0.8f),                  // LdBsClSt
    number(294, 0.63f),                 // LdBsClDy
    number(394, 1.55f),                 // LdSensMi
    number(399, 0.27863947f),           // LdSmooSt
    number(2844, 1.6f),                 // LdHiClip
    number(449, 0.33f),                 // LdSensHi
    number(400, 0.0075f),               // LdHiDiAl
    number(443, 0.085f),                // LdHiPrio
    number(2838, 1.0f),                 // LdPreSmo
    number(2842, 0.0f),                 // LdPreTon
    number(2843, 0.5f),                 // LdPreToT
    number(2845, 1.0f),                 // LdBsShBa
    number(545, 0.006f),                // LdBsDely
    number(826, 0.5f),                  // LdBsDeSt
    number(547, 20.0f),                 // LdBsDeRs
    number(465, 1.0f),                  // LdAirSho
    number(466, 0.0f),                  // LdAirLon
    number(467, 0.5f),                  // LdAirSen
    number(445, 0.2f),                  // LdTimeSh
    number(446, 0.2f),                  // LdTimeMi
    number(312, 0.0f),                  // LdDisBs
    number(292, 0.2f),                  // LdDisMi
    number(411, 0.1f),                  // LdDisHi
    number(2585, 0.1f),                 // LdDisCB
    number(2586, 15.0f),                // LdDisCS
    number(2587, 3.5f),                 // LdDisCT
    curve(2520, kFlat64),      // ClPEQ
};

}  // namespace

// Joins the local segments and the shared ones into one body. The order of entries is the order of
// the settings, so a section may be made of several neighbours: two shared entries and a local one
// for the post-AGC compressor, for example. A local segment counts only through its entry here. To
// change a value held in a shared segment for this body alone, put a local segment in its place,
// since an edit to the shared one reaches other bodies. The array is const at namespace scope, so
// other files can link to it only if an extern declaration comes before this definition.
const PresetSegment body_2013_web[] = {
    kPnrPnEnableOff,
    kDeclipper_2013_web,
    kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOnDLPrEff2,
    kNoiseGate_2013_web,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214,
    kCommon_2013_web,
    kZadozerEdovovuz2_2013_web,
    kZadozerEdovovuz2XpDetct0,
    kZadozerXpDetct0XpFoll6_0473eMinus05,
    kZadozerEdovovuz2XpRsLMul3_2,
    kZadozerEdovovuz2XpSmR0_17396016,
    kZadozerEdovovuz2Mb3Frq087388_104,
    kZadozerEdovovuz2NDDetePeak,
    kPhaseRotator_2013_web,
    kPhaseEqualizer_2013_web,
    kPreCompressor_2013_web,
    kPreCompressorBassAbEnabOffAbRelMax2,
    kPostAgcCompressorPACEnabOnV2,
    kPostAgcCompressorS3RThres50,
    kPostAgcCompressor_2013_web_2,
    kStereo_2013_web,
    kStereoDelayStDlOnOnStDlPVES0_66,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_2013_web,
    kMultibandCompressor3_2013_web,
    kMultibandCompressor3Mb3Thre9113_839,
    kMultibandCompressor3MB3Spri0,
    kMultibandCompressor3Mb3FAOnOffV5,
    kMultibandCompressor3Mb3FAOnOff,
    kMultibandCompressor3M4AThres1V2,
    kMultibandCompressor3M4AThres1,
    kMultibandCompressor3M4LTIME4,
    kMultibandCompressor3M4Peak1,
    kMultibandCompressor3Mb3Steep10,
    kMultibandCompressor3Mb3Coup1V7,
    kMultibandCompressor3Mb3ChSe0_4V2,
    kMultibandCompressor3Mb3ChSe0,
    kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff,
    kMultibandCompressorMbEnClipOn,
    kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5,
    kMultibandCompressor5Mb5EnabOnMb5Aggr1,
    kMultibandCompressor5M4NSlowA1,
    kMultibandCompressor5M5Ups0_001,
    kMultibandCompressor5M5NSlowR1,
    kMultibandCompressor5M5RSlow0,
    kMultibandCompressor5Mb5ChSe0,
    kMultibandCompressor5Mb5Steep38,
    kMultibandCompressor5Mb5Coup1V2,
    kMultibandCompressor5Mb5Coup0,
    kOutputFilter_2013_web,
    kBassBoostBbEnableOffBbDrive1,
    kSinglebandCompressor2Si2EnabOn,
    kSinglebandCompressor2_2013_web,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime9_84,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75,
    kCommon_2013_web_3,
};

}  // namespace vantrel::body_tables
