// The web and generic preset body of 0x200b (its generic "(soft)" row and its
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

// Builds a preset body in three layers: curves are given to steps, steps pair a numeric id with a
// value and form segments, and the table at the end puts the segments in sequence. Declarations
// keep that order because each layer names constants declared before it. This first curve goes to
// step 1548. Its rows tile indices 0 to 255 without gap or overlap: run(10, 12) includes both
// ends, so the next row starts at 13, and the three values of at(13) cover 13 to 15 before at(16)
// takes over. A value added to one row would reach into the indices of the next.
constexpr auto kAgPEQ_200b_web = curve_points<256>({
    at(0, {-8.408163f, -8.408163f}, kChosen),
    run(2, 4, -8.233236f, kChosen),
    run(5, 7, -8.0f, kChosen),
    at(8, {-12.0f, -12.0f}, kChosen),
    run(10, 12, -11.981162f, kChosen),
    at(13, {-11.965463f, -11.965463f, -11.952904f}, kChosen),
    at(16, {-11.952904f, -11.940345f, -11.940345f, -11.927786f, -11.927786f, -11.918367f, -11.510204f, -11.510204f}, kChosen),
    at(24, {-11.663265f, -11.663265f, -11.755102f, -11.846938f, -11.846938f, -11.938776f, -12.0f, -11.994169f}, kChosen),
    at(32, {-11.994169f, -11.988338f, -11.984451f, -11.980564f, -11.976676f, -11.972789f, -11.968902f, -11.965014f}, kChosen),
    at(40, {-11.961127f, -11.95724f, -11.953353f, -11.949466f, -11.945579f, -11.941691f, -11.937803f, -11.933916f}, kChosen),
    at(48, {-11.930029f, -11.926142f, -11.922255f, -11.918367f, -8.734694f, -8.6285715f, -8.522449f, -8.4163265f}, kChosen),
    at(56, {-8.3102045f, -8.204082f, -8.0979595f, -7.991837f, -7.8857145f, -7.7795925f, -7.67347f, -7.37415f}, kChosen),
    at(64, {-7.07483f, -6.77551f, -6.621315f, -6.4671197f, -6.312925f, -6.15873f, -6.0045347f, -5.85034f}, kChosen),
    at(72, {-5.696145f, -5.5419497f, -5.387755f, -4.734694f, -4.5986395f, -4.4625845f, -4.32653f, -4.040816f}, kChosen),
    at(80, {-3.7551014f, -3.469387f, -3.183673f, -2.8979585f, -2.6122441f, -2.32653f, -2.0408156f, -1.7551013f}, kChosen),
    at(88, {-1.469387f, -1.3061218f, -1.1428566f, -0.9795914f, -0.8163262f, -0.653061f, -0.29931933f, 0.054422338f}, kChosen),
    at(96, {0.408164f, 0.5351481f, 0.6621322f, 0.7891163f, 0.91610044f, 1.0430845f, 1.1700686f, 1.2970527f}, kChosen),
    at(104, {1.4240369f, 1.551021f, 1.5486885f, 1.5463562f, 1.5440238f, 1.5416914f, 1.539359f, 1.5370266f}, kChosen),
    at(112, {1.5346942f, 1.5323617f, 1.5300294f, 1.527697f, 1.5253646f, 1.5230322f, 1.5206999f, 1.5183674f}, kChosen),
    at(120, {1.516035f, 1.5137026f, 1.5113702f, 1.5090379f, 1.5067054f, 1.5043731f, 1.5020406f, 1.4997082f}, kChosen),
    at(128, {1.4973758f, 1.4950434f, 1.4927111f, 1.4903786f, 1.4880463f, 1.4857138f, 1.4833814f, 1.4810491f}, kChosen),
    at(136, {1.4787166f, 1.4763843f, 1.4740518f, 1.4717195f, 1.469387f, 1.3163259f, 1.1632646f, 1.0102034f}, kChosen),
    at(144, {0.8571422f, 0.704081f, 0.5510198f, 0.39795858f, 0.24489737f, 0.091836154f, -0.061225057f, -0.21428627f}, kChosen),
    at(152, {-0.36734748f, -0.5204087f, -0.6734699f, -0.8265311f, -0.9795923f, -1.1326535f, -1.2857147f, -1.438776f}, kChosen),
    at(160, {-1.5918372f, -1.7448983f, -1.8979596f, -2.0510209f, -2.204082f, -2.218279f, -2.232476f, -2.2466729f}, kChosen),
    at(168, {-2.2608697f, -2.2750669f, -2.2892637f, -2.3034606f, -2.3176577f, -2.3318546f, -2.3460515f, -2.3602486f}, kChosen),
    at(176, {-2.3744454f, -2.3886425f, -2.4028394f, -2.4170363f, -2.4312334f, -2.4454303f, -2.4596272f, -2.4738243f}, kChosen),
    at(184, {-2.4880211f, -2.502218f, -2.516415f, -2.530612f, -2.435374f, -2.3401358f, -2.2448978f, -2.1496596f}, kChosen),
    at(192, {-2.0544217f, -1.9591835f, -1.8639455f, -1.7687074f, -1.6734693f, -1.5782312f, -1.4829931f, -1.387755f}, kChosen),
    at(200, {-1.0938774f, -0.79999983f, -0.50612223f, -0.2122446f, 0.081633f, 0.22040841f, 0.35918382f, 0.49795923f}, kChosen),
    at(208, {0.6367346f, 0.77551f, 0.9142854f, 1.0530609f, 1.1918362f, 1.3306117f, 1.469387f, 1.5600901f}, kChosen),
    at(216, {1.6507931f, 1.7414961f, 1.8321991f, 1.922902f, 2.013605f, 2.1043081f, 2.1950111f, 2.2857141f}, kChosen),
    at(224, {2.376417f, 2.46712f, 2.557823f, 2.648526f, 2.739229f, 2.829932f, 2.920635f, 3.011338f}, kChosen),
    at(232, {3.102041f, 3.1102042f, 3.1183674f, 3.1265306f, 3.1346939f, 3.142857f, 3.15102f, 3.1591833f}, kChosen),
    at(240, {3.1673465f, 3.1755097f, 3.183673f, 3.0832021f, 2.9827313f, 2.8822603f, 2.7817895f, 2.6813188f}, kChosen),
    at(248, {2.580848f, 2.480377f, 2.3799062f, 2.2794354f, 2.1789646f, 2.0784936f, 1.9780228f, 1.877552f}, kChosen)});

// Goes to step 1275. Every point lies below zero, from -12 at index 0 to -0.081632 at index 255,
// whereas kAgPEQ_200b_web turns positive at index 95. Long stretches are straight lines written
// out point by point: from -0.32653 at 221 to -0.081632 at 255 there are 34 steps of about 0.0072.
// Moving one end of such a line means recomputing the points between, or the curve gets a kink.
// Some jumps are not part of a line, such as -11.918367 at 70 to -9.142857 at 71, and the dip to
// -1.061225 at 217 between -0.816327 and -0.571429.
constexpr auto kPACPEQ_200b_web = curve_points<256>({
    at(0, {-12.0f, -12.0f}, kChosen),
    run(2, 4, -11.996502f, kChosen),
    run(5, 7, -11.993003f, kChosen),
    at(8, {-11.9900875f, -11.9900875f}, kChosen),
    run(10, 12, -11.987172f, kChosen),
    at(13, {-11.984257f, -11.984257f, -11.981925f}, kChosen),
    at(16, {-11.981925f, -11.979591f, -11.979591f, -11.977259f, -11.977259f, -11.975511f, -11.973762f, -11.973762f}, kChosen),
    at(24, {-11.971428f, -11.971428f, -11.969679f, -11.967931f, -11.967931f, -11.966181f, -11.965014f, -11.963264f}, kChosen),
    at(32, {-11.963264f, -11.961516f, -11.96035f, -11.959184f, -11.958017f, -11.956851f, -11.955686f, -11.954519f}, kChosen),
    at(40, {-11.953353f, -11.952187f, -11.95102f, -11.949854f, -11.9486885f, -11.947522f, -11.946356f, -11.945189f}, kChosen),
    at(48, {-11.944023f, -11.942857f, -11.941691f, -11.940525f, -11.939359f, -11.938192f, -11.937026f, -11.93586f}, kChosen),
    at(56, {-11.934694f, -11.933528f, -11.932362f, -11.931195f, -11.930029f, -11.928863f, -11.927697f, -11.926531f}, kChosen),
    at(64, {-11.9253645f, -11.924198f, -11.923032f, -11.921865f, -11.9207f, -11.919534f, -11.918367f, -9.142857f}, kChosen),
    at(72, {-8.95238f, -8.761905f, -8.571428f, -8.380952f, -8.190476f, -8.0f, -7.224489f, -6.448979f}, kChosen),
    at(80, {-6.32653f, -6.204081f, -5.306122f, -5.183673f, -5.061224f, -4.938775f, -4.816326f, -4.6938767f}, kChosen),
    at(88, {-4.571428f, -4.448979f, -4.32653f, -4.1224484f, -3.918367f, -3.7142854f, -3.510204f, -3.3061225f}, kChosen),
    at(96, {-3.102041f, -3.07483f, -3.0476189f, -3.020408f}, kChosen),
    run(100, 102, -2.530612f, kChosen),
    at(103, {-2.285714f}, kChosen),
    at(104, {-2.040816f, -1.795918f, -1.7346938f, -1.6734695f, -1.6122452f, -1.551021f, -1.5654267f, -1.5798324f}, kChosen),
    at(112, {-1.594238f, -1.6086438f, -1.6230495f, -1.6374552f, -1.651861f, -1.6662667f, -1.6806723f, -1.695078f}, kChosen),
    at(120, {-1.7094837f, -1.7238895f, -1.7382952f, -1.7527009f, -1.7671065f, -1.7815123f, -1.795918f, -1.9047616f}, kChosen),
    at(128, {-2.013605f, -2.122449f, -2.2312925f, -2.340136f, -2.4489796f, -2.5578234f, -2.666667f, -2.7755105f}, kChosen),
    at(136, {-2.884354f, -2.9931977f, -3.1020415f, -3.210885f, -3.3197286f, -3.4285722f, -3.537416f, -3.6462595f}, kChosen),
    at(144, {-3.755103f, -3.9285724f, -4.1020417f, -4.2755113f, -4.4489803f, -4.62245f, -4.7959194f, -4.9693885f}, kChosen),
    at(152, {-5.142858f, -5.167976f, -5.1930933f, -5.218211f, -5.2433286f, -5.2684464f, -5.2935643f, -5.3186817f}, kChosen),
    at(160, {-5.3437996f, -5.3689175f, -5.394035f, -5.4191527f, -5.44427f, -5.469388f, -5.4382896f, -5.4071918f}, kChosen),
    at(168, {-5.3760934f, -5.3449955f, -5.313897f, -5.282799f, -5.251701f, -5.2206025f, -5.189504f, -5.1584063f}, kChosen),
    at(176, {-5.127308f, -5.09621f, -5.0651116f, -5.0340133f, -5.0029154f, -4.971817f, -4.9407187f, -4.909621f}, kChosen),
    at(184, {-4.8785224f, -4.8474245f, -4.816326f, -4.741496f, -4.666666f, -4.5918365f, -4.5170064f, -4.4421763f}, kChosen),
    at(192, {-4.367347f, -4.2925167f, -4.2176867f, -4.1428566f, -4.0680265f, -3.993197f, -3.918367f, -3.7802193f}, kChosen),
    at(200, {-3.6420717f, -3.5039241f, -3.3657765f, -3.227629f, -3.0894814f, -2.9513335f, -2.813186f, -2.6750383f}, kChosen),
    at(208, {-2.5368907f, -2.3987432f, -2.2605956f, -2.122448f, -1.8612238f, -1.5999995f, -1.3387754f, -1.0775511f}, kChosen),
    at(216, {-0.816327f, -1.061225f, -0.571429f, -0.489796f, -0.408163f, -0.32653f, -0.31932712f, -0.31212425f}, kChosen),
    at(224, {-0.30492136f, -0.29771847f, -0.2905156f, -0.2833127f, -0.27610984f, -0.26890695f, -0.26170406f, -0.2545012f}, kChosen),
    at(232, {-0.2472983f, -0.24009542f, -0.23289254f, -0.22568965f, -0.21848677f, -0.21128389f, -0.204081f, -0.19687812f}, kChosen),
    at(240, {-0.18967524f, -0.18247236f, -0.17526947f, -0.16806659f, -0.16086371f, -0.15366083f, -0.14645794f, -0.13925506f}, kChosen),
    at(248, {-0.13205218f, -0.1248493f, -0.11764642f, -0.11044353f, -0.103240654f, -0.09603777f, -0.08883489f, -0.081632f}, kChosen)});

// Goes to step 1004. The first row is one run of 49 equal points, 0 to 48, because both bounds of
// a run count; index 49 then steps straight from 0.122448 to 5.816326. The curve returns to the
// same 0.122448 at index 255, after falling from 2.081633 at 251 in four equal steps of about
// 0.49. Only indices 139 to 149 are negative, with the lowest value, -0.061224, at 142. The single
// low point of 4.714286 at 76, between 5.816326 and 5.32653, is no part of the lines around it, so
// smoothing the neighbours by formula would lose it.
constexpr auto kEqPeq_200b_web = curve_points<256>({
    run(0, 48, 0.122448f, kChosen),
    run(49, 52, 5.816326f, kChosen),
    at(53, {6.244898f, 6.205539f, 6.1661806f}, kChosen),
    at(56, {6.126822f, 6.0874634f, 6.048105f, 6.008746f, 5.9693875f, 5.930029f, 5.8906703f, 5.8513117f}, kChosen),
    at(64, {5.811953f, 5.7725945f, 5.733236f, 5.693877f, 5.8469386f, 6.0f, 5.9693875f, 5.9387755f}, kChosen),
    at(72, {5.908163f, 5.8775506f, 5.8469386f, 5.816326f, 4.714286f, 5.32653f, 5.265306f, 5.1484227f}, kChosen),
    at(80, {5.03154f, 4.9146566f, 4.797774f, 4.6808906f, 4.5640073f, 4.4471245f, 4.330241f, 4.213358f}, kChosen),
    at(88, {4.096475f, 3.9795918f, 3.8627088f, 3.7458258f, 3.6289427f, 3.5120597f, 3.3951764f, 3.2782934f}, kChosen),
    at(96, {3.1614103f, 3.0445273f, 2.927644f, 2.810761f, 2.693878f, 2.527697f, 2.3615162f, 2.1953354f}, kChosen),
    at(104, {2.0291545f, 1.8629737f, 1.6967928f, 1.530612f, 1.4549818f, 1.3793515f, 1.3037213f, 1.228091f}, kChosen),
    at(112, {1.1524608f, 1.0768306f, 1.0012003f, 0.92557013f, 0.8499399f, 0.77430964f, 0.6986794f, 0.6230492f}, kChosen),
    at(120, {0.54741895f, 0.4717887f, 0.3961585f, 0.32052824f, 0.244898f, 0.22789122f, 0.21088445f, 0.19387767f}, kChosen),
    at(128, {0.1768709f, 0.15986411f, 0.14285734f, 0.12585056f, 0.10884378f, 0.091837004f, 0.07483023f, 0.05782345f}, kChosen),
    at(136, {0.04081667f, 0.023809891f, 0.006803114f, -0.010203664f, -0.027210442f, -0.04421722f, -0.061224f, -0.05323826f}, kChosen),
    at(144, {-0.04525252f, -0.037266783f, -0.029281043f, -0.021295303f, -0.013309565f, -0.005323826f, 0.002661913f, 0.010647652f}, kChosen),
    at(152, {0.018633392f, 0.02661913f, 0.03460487f, 0.042590607f, 0.050576348f, 0.058562085f, 0.066547826f, 0.07453357f}, kChosen),
    at(160, {0.0825193f, 0.09050504f, 0.09849078f, 0.10647652f, 0.11446226f, 0.122448f, 0.21706772f, 0.31168744f}, kChosen),
    at(168, {0.4063072f, 0.5009269f, 0.5955466f, 0.69016635f, 0.7847861f, 0.8794058f, 0.97402555f, 1.0686452f}, kChosen),
    at(176, {1.163265f, 1.1920766f, 1.220888f, 1.2496996f, 1.2785112f, 1.3073226f, 1.3361342f, 1.3649458f}, kChosen),
    at(184, {1.3937572f, 1.4225688f, 1.4513803f, 1.4801918f, 1.5090034f, 1.5378149f, 1.5666264f, 1.595438f}, kChosen),
    at(192, {1.6242495f, 1.653061f, 1.6489794f, 1.6448978f, 1.6408162f, 1.6367346f, 1.632653f, 1.6285714f}, kChosen),
    at(200, {1.6244898f, 1.6204083f, 1.6163267f, 1.6122451f, 1.6081635f, 1.6040819f, 1.6000003f, 1.5959187f}, kChosen),
    at(208, {1.591837f, 1.5153065f, 1.4387758f, 1.3622452f, 1.2857145f, 1.2091839f, 1.1326532f, 1.0561227f}, kChosen),
    at(216, {0.979592f, 0.9030614f, 0.82653075f, 0.7500001f, 0.67346954f, 0.5969389f, 0.5204083f, 0.44387764f}, kChosen),
    at(224, {0.367347f, 0.40816334f, 0.44897968f, 0.489796f, 0.53061235f, 0.57142866f, 0.612245f, 0.7625233f}, kChosen),
    at(232, {0.91280156f, 1.0630798f, 1.2133582f, 1.3636364f, 1.5139146f, 1.6641929f, 1.8144712f, 1.9647495f}, kChosen),
    at(240, {2.1150277f, 2.265306f, 2.3163264f, 2.3673468f, 2.418367f, 2.4693873f, 2.5204077f, 2.571428f}, kChosen),
    at(248, {2.4489794f, 2.3265305f, 2.2040818f, 2.081633f, 1.5918368f, 1.1020405f, 0.61224425f, 0.122448f}, kChosen)});

// Opens the body with three steps, and is one of two local segments named for the common section;
// the other, kCommon_200b_web_3, closes the body, and the table places the shared kCommonHaEnabOn
// between them, three entries before the end. Merging them would move these steps to another place
// in the sequence. The id in a step's first argument is what tells it apart, and the word behind
// it is only a comment that the compiler ignores. The builder fixes the kind of value: number
// takes a float, while flag takes 0 or 1, as for id 540 here.
constexpr PresetStep kCommon_200b_web[] = {
    number(6, 23.037f),                 // MainPreA
    number(7, 0.95f),                   // MainPosA
    flag(540, 1),                       // MainPosL
};

// Ids are not sorted, and sorting them would change the sequence: 353 stands before 352, and 386
// and 387 come between 357 and 359. The kind of a step can't be read from its value either, since
// step 371 holds the text "3" and not the number 3, so it must stay with text. Some values belong
// together by size: the tilt default 0.0 lies midway between the limits -0.25 and 0.25, and
// DcMarDef, DcMarLik and DcMarMay fall from 0.97 through 0.8 to 0.67. An edit to one of them
// should be checked against its neighbours.
constexpr PresetStep kDeclipper_200b_web[] = {
    flag(351, 1),                       // DcEnable
    flag(356, 0),                       // DcAnalog
    flag(1546, 1),                      // DcMp3
    number(353, 0.0f),                  // DcMp3Smp
    number(352, 1.0f),                  // DcMp3Mar
    flag(367, 1),                       // DcTiltOn
    flag(363, 0),                       // DcChkTil
    number(366, 0.0f),                  // DcTilDef
    number(368, -0.25f),                // DcTilMin
    number(369, 0.25f),                 // DcTilMax
    number(375, 0.027777778f),          // DcTilMov
    number(354, 25.0f),                 // DcQual
    number(355, 0.87f),                 // DcStepRd
    number(358, 0.11f),                 // DcMaxDis
    flag(365, 0),                       // DcForHi
    number(357, 4.0f),                  // DcMaxPk
    number(386, 1.0f),                  // DcIncStr
    number(387, 1.0f),                  // DcIncTxt
    number(359, 0.97f),                 // DcMarDef
    number(360, 0.8f),                  // DcMarLik
    flag(376, 1),                       // DcDynLik
    number(361, 0.67f),                 // DcMarMay
    flag(377, 1),                       // DcDynMay
    number(362, 4095.0f),               // DcNotBel
    number(364, 0.45f),                 // DcStrMar
    flag(381, 1),                       // DcShoMOn
    number(380, 0.27f),                 // DcShoMar
    number(373, 0.31f),                 // DcLMIgnL
    number(374, 0.62f),                 // DcLMIgnS
    text(371, "3"),                     // DcIfType
    number(372, 0.91999996f),           // DcIfMar
    flag(370, 0),                       // DcChkSym
    number(382, 0.44f),                 // DcVeiNDw
    number(383, 1.16f),                 // DcVeiSDw
    number(384, 1.62f),                 // DcVeiS2N
    number(385, 0.9f),                  // DcVeiMar
};

// The curve step 1548 takes kAgPEQ_200b_web, and flag 1547, set to 1, comes directly before it.
// Groups whose flag is 0 still list their numbers: AgSepBOn is 0, yet 50, 12 and 2 follow it, so
// setting that flag to 1 brings those values along unless they are edited too. The small rates
// need their exponents read with care, as the pairs lean in opposite ways: AgUp_B01 is 2.619e-06,
// about 61 times smaller than AgDn_B01 at 0.000160943, while AgUp_B03 is 1.5783e-05, about 292
// times larger than AgDn_B03 at 5.4e-08.
constexpr PresetStep kPreCompressor_200b_web[] = {
    flag(25, 1),                        // AgEnable
    flag(26, 0),                        // AgDiff
    number(27, 61688.754f),             // AgTarget
    flag(2608, 0),                      // AgMatrix
    number(2609, 0.0f),                 // AgMatSte
    number(2610, 0.0f),                 // AgMatStM
    flag(2611, 0),                      // AgMatSMx
    flag(330, 0),                       // AgGateBf
    number(274, 146.14409f),            // AgGate
    number(432, 2.0f),                  // AgJmpTr
    number(433, 1.25f),                 // AgJmpSt
    number(444, 0.0f),                  // AgLoudVo
    flag(276, 0),                       // Ag1770Hd
    flag(337, 0),                       // Ag1770Bs
    flag(431, 0),                       // AgBS412
    number(350, 0.33f),                 // AgStart
    number(338, 1.7f),                  // AgUpPush
    number(254, 1.0f),                  // AgBands
    number(29, 2.619e-06f),             // AgUp_B01
    number(31, 0.000160943f),           // AgDn_B01
    number(256, 5.0f),                  // AgRmPA1
    number(30, 1.5783e-05f),            // AgUp_B03
    number(32, 5.4e-08f),               // AgDn_B03
    number(378, 2.5025227f),            // AgRmPA2
    flag(2593, 0),                      // AgImpRel
    text(2594, "Follow latency"),       // AgBLat
    number(277, 0.4f),                  // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.65f),                 // AgRelHi
    number(270, 1.64f),                 // AgRelMHi
    number(291, 0.5f),                  // AgBasLcS
    number(271, 0.58f),                 // AgReVHi
    flag(1547, 1),                      // AgPeqOn
    curve(1548, kAgPEQ_200b_web),       // AgPEQ
    flag(2728, 0),                      // AgSepBOn
    number(2729, 50.0f),                // AgSepBFr
    number(2730, 12.0f),                // AgSepBFS
    number(2731, 2.0f),                 // AgSepBXL
    flag(2732, 1),                      // AgSepBAg
};

// Stays a segment of its own, placed directly after kPreCompressor_200b_web, even though its ids
// 340 to 344 fall between ids used there, such as 339 and 350. An id range therefore does not show
// which segment a step belongs to, and a new step has to be placed by section and position. AbDn
// at 0.0003221 is about 24 times AbUp at 1.3395e-05. That is the same direction as the B01 pair of
// the segment before but another ratio, so scaling one segment's rates does not carry over to the
// other, and each is tuned by its own numbers.
constexpr PresetStep kPreCompressorBass_200b_web[] = {
    flag(340, 1),                       // AbEnab
    number(341, 0.74f),                 // AbRelMax
    number(342, 1.3395e-05f),           // AbUp
    number(343, 0.0003221f),            // AbDn
    number(344, 1.4f),                  // AbRmPA
};

constexpr PresetStep kPostAgcCompressor_200b_web[] = {
    flag(1260, 1),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    number(1885, 1.0f),                 // Si1Aggr
    number(1263, 1000.0f),              // PACRat
    number(1265, 49.508556f),           // PACDwn
    number(1264, 94.26857f),            // PACUps
    number(1533, 10.053622f),           // PACBrak
    number(2456, 1.0f),                 // PACAtGa
    number(2457, 1.0f),                 // PACRlGa
    number(2493, 0.0f),                 // PACUpTr
    number(2716, 0.0f),                 // PACSpri
    flag(2733, 1),                      // PACAtCo
    number(1262, 0.69110006f),          // PACThre
    number(1267, 3.0f),                 // PACKnee
    number(1266, 0.1f),                 // PACGat
    number(1268, 2097152.0f),           // PACLim
    number(2701, 70.0f),                // PACLimRl
    number(1269, 0.0f),                 // PACChSe
    text(1532, "Peak"),                 // PACDete
    number(1531, 0.9f),                 // PACFB
    number(1877, 4.0f),                 // PACLook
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
    curve(1275, kPACPEQ_200b_web),      // PACPEQ
};

// Holds three groups, each led by its own flag below the general StEnable: 225 and 227 are 1,
// while 226 is 0 and its numbers are listed all the same. Two pairs share a name and differ in
// value, so only the id separates them: StBoMxIn is 1.27 at 229 and 1.0 at 230, and StImPhas is
// 0.0 at 23 and 2.0 at 19. The ids of the last group run 23, 19, 22, 21, 20, 24, which is the
// sequence of the body and not an error of sorting. In the table the shared channel delay segment
// follows directly.
constexpr PresetStep kStereo_200b_web[] = {
    flag(14, 1),                        // StEnable
    flag(225, 1),                       // StAzimEn
    number(17, 60.0f),                  // StAzLim
    number(18, 1.6f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 1),                       // StBoAbov
    number(228, 1.0f),                  // StBoStr
    number(229, 1.27f),                 // StBoMxIn
    number(230, 1.0f),                  // StBoMxIn
    flag(226, 0),                       // StImagEn
    flag(15, 0),                        // StImDiff
    flag(16, 0),                        // StImCBas
    number(23, 0.0f),                   // StImPhas
    number(19, 2.0f),                   // StImPhas
    number(22, 1.0f),                   // StImWidt
    number(21, 0.3f),                   // StImMxPh
    number(20, 1.0f),                   // StImLim
    number(24, 0.0f),                   // StImStSt
};

// Pairs the switch with its curve, the switch first, in the same way as steps 1547 and 1548 or
// 1274 and 1275 in the compressor segments. The curve is passed by name, so changing a point of
// kEqPeq_200b_web changes this step without an edit here, and no other step in the file uses that
// curve. With flag 1003 at 1, this segment differs from steps 564 and 565 further down, where the
// flag is 0 and the curve is the shared kFlat256. The table places it between the channel delay
// and the first multiband segment.
constexpr PresetStep kEqualizer_200b_web[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_200b_web),       // EqPeq
};

// After the general steps come three blocks of nine rows, and in each block an id is its first-row
// id plus the row index from 0. Row three, index 2, has its frequency 272.66922 at 833 + 2 = 835,
// its Mb3Thre at 893 + 2 = 895 and its MbAtGa at 2460 + 2 = 2462. Frequencies rise from row to
// row. Mb3Bands is 6.0 but nine rows are written: rows seven to nine share one plain set, with
// frequencies 2250 apart. Names such as Si2Rat repeat in every row, so a changed value must be
// matched to its id.
constexpr PresetStep kMultibandCompressor3_200b_web[] = {
    flag(828, 1),                       // Mb3Enab
    number(1890, 1.0f),                 // Mb3Dens
    number(1891, 1.0f),                 // Mb3Aggr
    number(830, 6.30898f),              // Mb3Drive
    number(831, 0.19f),                 // Mb3Amp
    number(1804, 1.8043574f),           // Mb3AttM
    number(1805, 3.6286252f),           // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    number(829, 6.0f),                  // Mb3Bands
    number(1879, 0.1f),                 // Mb3Coup
    number(1880, 0.71f),                // Mb3LoLo
    number(1881, 0.71f),                // Mb3LoHi
    number(1866, 0.30540165f),          // Mb3Flat
    number(2480, 0.42f),                // Mb3Flat
    flag(1893, 1),                      // Mb3HiMed
    number(833, 44.730263f),            // Mb3Frq01
    number(903, 8.876785f),             // Si2Rat
    number(913, 434.1008f),             // Si2Dwn
    number(923, 1058.0946f),            // Si2Ups
    number(933, 6.129144f),             // Si2Brak
    number(834, 95.965965f),            // Mb3Frq02
    number(904, 13.552765f),            // Si2Rat
    number(914, 132.4981f),             // Si2Dwn
    number(924, 670.8047f),             // Si2Ups
    number(934, 1.1436304f),            // Si2Brak
    number(835, 272.66922f),            // Mb3Frq03
    number(905, 16.365131f),            // Si2Rat
    number(915, 63.3746f),              // Si2Dwn
    number(925, 504.01868f),            // Si2Ups
    number(935, 9.149043f),             // Si2Brak
    number(836, 942.81f),               // Mb3Frq04
    number(906, 16.893528f),            // Si2Rat
    number(916, 87.7915f),              // Si2Dwn
    number(926, 314.65662f),            // Si2Ups
    number(936, 34.90083f),             // Si2Brak
    number(837, 3366.3362f),            // Mb3Frq05
    number(907, 160.45485f),            // Si2Rat
    number(917, 83.97502f),             // Si2Dwn
    number(927, 57.81715f),             // Si2Ups
    number(937, 43.964993f),            // Si2Brak
    number(838, 12001.019f),            // Mb3Frq06
    number(908, 1000.0f),               // Si2Rat
    number(918, 132.4981f),             // Si2Dwn
    number(928, 367.59464f),            // Si2Ups
    number(938, 3.9987476f),            // Si2Brak
    number(839, 17250.0f),              // Mb3Frq07
    number(909, 3.0f),                  // Si2Rat
    number(919, 4.0f),                  // Si2Dwn
    number(929, 250.0f),                // Si2Ups
    number(939, 25.0f),                 // Si2Brak
    number(840, 19500.0f),              // Mb3Frq08
    number(910, 3.0f),                  // Si2Rat
    number(920, 4.0f),                  // Si2Dwn
    number(930, 250.0f),                // Si2Ups
    number(940, 25.0f),                 // Si2Brak
    number(841, 21750.0f),              // Mb3Frq09
    number(911, 3.0f),                  // Si2Rat
    number(921, 4.0f),                  // Si2Dwn
    number(931, 250.0f),                // Si2Ups
    number(941, 25.0f),                 // Si2Brak
    number(893, 25388.293f),            // Mb3Thre
    number(943, 6.0f),                  // Si2Knee
    number(953, 0.1f),                  // Mb3Gat
    number(963, 169938.33f),            // Mb3Lim
    number(2703, 70.0f),                // Mb3LimRl
    number(863, 1.4f),                  // Mb3AmpO
    number(894, 30656.592f),            // Mb3Thre
    number(944, 6.0f),                  // Si2Knee
    number(954, 0.1f),                  // Mb3Gat
    number(964, 127952.02f),            // Mb3Lim
    number(2704, 70.0f),                // Mb3LimRl
    number(864, 1.26f),                 // Mb3AmpO
    number(895, 12557.039f),            // Mb3Thre
    number(945, 6.0f),                  // Si2Knee
    number(955, 0.1f),                  // Mb3Gat
    number(965, 114013.22f),            // Mb3Lim
    number(2705, 70.0f),                // Mb3LimRl
    number(865, 1.22f),                 // Mb3AmpO
    number(896, 13748.746f),            // Mb3Thre
    number(946, 6.0f),                  // Si2Knee
    number(956, 0.1f),                  // Mb3Gat
    number(966, 132900.12f),            // Mb3Lim
    number(2706, 70.0f),                // Mb3LimRl
    number(866, 1.06f),                 // Mb3AmpO
    number(897, 13413.788f),            // Mb3Thre
    number(947, 6.0f),                  // Si2Knee
    number(957, 0.1f),                  // Mb3Gat
    number(967, 132900.12f),            // Mb3Lim
    number(2707, 70.0f),                // Mb3LimRl
    number(867, 1.1f),                  // Mb3AmpO
    number(898, 9330.804f),             // Mb3Thre
    number(948, 6.0f),                  // Si2Knee
    number(958, 0.1f),                  // Mb3Gat
    number(968, 52837.62f),             // Mb3Lim
    number(2708, 70.0f),                // Mb3LimRl
    number(868, 1.12f),                 // Mb3AmpO
    number(899, 8192.0f),               // Mb3Thre
    number(949, 10.0f),                 // Si2Knee
    number(959, 512.0f),                // Mb3Gat
    number(969, 2097152.0f),            // Mb3Lim
    number(2709, 70.0f),                // Mb3LimRl
    number(869, 1.0f),                  // Mb3AmpO
    number(900, 8192.0f),               // Mb3Thre
    number(950, 10.0f),                 // Si2Knee
    number(960, 512.0f),                // Mb3Gat
    number(970, 2097152.0f),            // Mb3Lim
    number(2710, 70.0f),                // Mb3LimRl
    number(870, 1.0f),                  // Mb3AmpO
    number(901, 8192.0f),               // Mb3Thre
    number(951, 10.0f),                 // Si2Knee
    number(961, 512.0f),                // Mb3Gat
    number(971, 2097152.0f),            // Mb3Lim
    number(2711, 70.0f),                // Mb3LimRl
    number(871, 1.0f),                  // Mb3AmpO
    number(2460, 1.0f),                 // MbAtGa
    number(2470, 1.0f),                 // MbRlGa
    number(2495, 0.0f),                 // Si2UpTr
    number(2718, 0.0f),                 // MB3Spri
    flag(2735, 1),                      // MB3AtCo
    number(2461, 1.0f),                 // MbAtGa
    number(2471, 1.0f),                 // MbRlGa
    number(2496, 0.0f),                 // Si2UpTr
    number(2719, 0.0f),                 // MB3Spri
    flag(2736, 1),                      // MB3AtCo
    number(2462, 1.0f),                 // MbAtGa
    number(2472, 1.0f),                 // MbRlGa
    number(2497, 0.0f),                 // Si2UpTr
    number(2720, 0.0f),                 // MB3Spri
    flag(2737, 1),                      // MB3AtCo
    number(2463, 1.0f),                 // MbAtGa
    number(2473, 1.0f),                 // MbRlGa
    number(2498, 0.0f),                 // Si2UpTr
    number(2721, 0.0f),                 // MB3Spri
    flag(2738, 1),                      // MB3AtCo
    number(2464, 1.0f),                 // MbAtGa
    number(2474, 1.0f),                 // MbRlGa
    number(2499, 0.0f),                 // Si2UpTr
    number(2722, 0.0f),                 // MB3Spri
    flag(2739, 1),                      // MB3AtCo
    number(2465, 1.0f),                 // MbAtGa
    number(2475, 1.0f),                 // MbRlGa
    number(2500, 0.0f),                 // Si2UpTr
    number(2723, 0.0f),                 // MB3Spri
    flag(2740, 1),                      // MB3AtCo
    number(2466, 1.0f),                 // MbAtGa
    number(2476, 1.0f),                 // MbRlGa
    number(2501, 0.0f),                 // Si2UpTr
    number(2724, 0.0f),                 // MB3Spri
    flag(2741, 1),                      // MB3AtCo
    number(2467, 1.0f),                 // MbAtGa
    number(2477, 1.0f),                 // MbRlGa
    number(2502, 0.0f),                 // Si2UpTr
    number(2725, 0.0f),                 // MB3Spri
    flag(2742, 1),                      // MB3AtCo
    number(2468, 1.0f),                 // MbAtGa
    number(2478, 1.0f),                 // MbRlGa
    number(2503, 0.0f),                 // Si2UpTr
    number(2726, 0.0f),                 // MB3Spri
    flag(2743, 1),                      // MB3AtCo
};

// Continues the run after two shared segments that the table places in between, so it can't be
// joined to the first part without moving its steps. The Mb3Steep steps alternate between two id
// series that lie 10 apart within a row: 984 with 25 goes with 994 and 64, and 985 with 38 goes
// with 995 and 64. The list opens on 993, the upper half of a pair, and ends on 991, a lower half.
// Seven rows of five steps follow, with Mb3Look falling from 2.0 to 0.0. Row six, step 878, has
// "RMS" where the others have "Peak".
constexpr PresetStep kMultibandCompressor3_200b_web_2[] = {
    number(993, 64.0f),                 // Mb3Steep
    number(984, 25.0f),                 // Mb3Steep
    number(994, 64.0f),                 // Mb3Steep
    number(985, 38.0f),                 // Mb3Steep
    number(995, 64.0f),                 // Mb3Steep
    number(986, 50.0f),                 // Mb3Steep
    number(996, 64.0f),                 // Mb3Steep
    number(987, 48.0f),                 // Mb3Steep
    number(997, 64.0f),                 // Mb3Steep
    number(988, 64.0f),                 // Mb3Steep
    number(998, 32.0f),                 // Mb3Steep
    number(989, 32.0f),                 // Mb3Steep
    number(999, 32.0f),                 // Mb3Steep
    number(990, 32.0f),                 // Mb3Steep
    number(1000, 32.0f),                // Mb3Steep
    number(991, 32.0f),                 // Mb3Steep
    number(853, 0.0f),                  // Mb3ChSe
    text(873, "Peak"),                  // Mb3Dete
    number(883, 0.15f),                 // Mb3FB
    number(1867, 2.0f),                 // Mb3Look
    number(2507, 0.0025f),              // Mb3LimD
    number(854, 0.0f),                  // Mb3ChSe
    text(874, "Peak"),                  // Mb3Dete
    number(884, 0.2f),                  // Mb3FB
    number(1868, 2.0f),                 // Mb3Look
    number(2508, 0.010000001f),         // Mb3LimD
    number(855, 0.0f),                  // Mb3ChSe
    text(875, "Peak"),                  // Mb3Dete
    number(885, 0.84f),                 // Mb3FB
    number(1869, 2.0f),                 // Mb3Look
    number(2509, 0.030625f),            // Mb3LimD
    number(856, 0.0f),                  // Mb3ChSe
    text(876, "Peak"),                  // Mb3Dete
    number(886, 0.87f),                 // Mb3FB
    number(1870, 1.6f),                 // Mb3Look
    number(2510, 0.04f),                // Mb3LimD
    number(857, 0.0f),                  // Mb3ChSe
    text(877, "Peak"),                  // Mb3Dete
    number(887, 0.82f),                 // Mb3FB
    number(1871, 1.0f),                 // Mb3Look
    number(2511, 0.04f),                // Mb3LimD
    number(858, 0.0f),                  // Mb3ChSe
    text(878, "RMS"),                   // Mb3Dete
    number(888, 0.72f),                 // Mb3FB
    number(1872, 0.5f),                 // Mb3Look
    number(2512, 0.04f),                // Mb3LimD
    number(859, 0.0f),                  // Mb3ChSe
    text(879, "Peak"),                  // Mb3Dete
    number(889, 1.0f),                  // Mb3FB
    number(1873, 0.0f),                 // Mb3Look
    number(2513, 0.03f),                // Mb3LimD
};

// The switch BbEnable is 0, and the other values are written out regardless, so the segment keeps
// a full set of numbers for this section. The four frequencies form two ranges that meet at one
// value: 0 to 312 from steps 247 and 248, and 312 to 474 from steps 249 and 250. Changing 248 or
// 249 alone would leave the ranges overlapping or apart, so the two are best edited together. Step
// 529 stands between 245 and 247 because place follows the sequence of the body, and its id says
// nothing about where it goes.
constexpr PresetStep kBassBoost_200b_web[] = {
    flag(244, 0),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(529, 1.54f),                 // BbStren
    number(247, 0.0f),                  // BbFrq1
    number(248, 312.0f),                // BbFrq2
    number(249, 312.0f),                // BbHFrq1
    number(250, 474.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 1.5f),                  // BbClp
    flag(253, 1),                       // BbPreLou
};

// The last two steps, 332 and 333, have names starting with Mb although they are part of this run;
// someone looking for them among the multiband segments, which the table lists earlier, won't find
// them there. They have to stay behind the Pr steps to keep the sequence. PrSpd at 1400 is twice
// PrFrq at 700, but both are plain literals and nothing ties them, so changing one leaves the
// other as it is. Of the two flags only 257 is 1; 2455 has a far higher id than its neighbours and
// still comes second, ahead of 258.
constexpr PresetStep kPhaseRotator_200b_web[] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 0),                      // PrEarly
    number(258, 700.0f),                // PrFrq
    number(259, 1400.0f),               // PrSpd
    number(260, 1.6f),                  // PrRot
    number(261, 0.98f),                 // PrSmoot
    number(332, 112.0f),                // MbIBack
    number(333, 20.0f),                 // MbIAhead
};

// Much of this list runs parallel to kPostAgcCompressor_200b_web under other ids, and some groups
// are equal in value: steps 2617 to 2620 hold 10, 1.5678, 160 and 3, just as 2613 to 2616 do
// there. Nothing links the two copies, so a change in one does not reach the other. The Si2 names
// also appear in the multiband rows: Si2Rat is step 553 here but 903 to 911 there. Both 549 and
// 564 are 0, and step 565 still gets a curve, the shared kFlat256, where the other compressors
// point to curves of this file.
constexpr PresetStep kSinglebandCompressor2_200b_web[] = {
    flag(549, 0),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    number(1887, 1.0f),                 // Si2Dens
    number(1888, 1.0f),                 // Si2Aggr
    number(553, 19.95507f),             // Si2Rat
    number(555, 4.0f),                  // Si2Dwn
    number(554, 250.0f),                // Si2Ups
    number(824, 0.0f),                  // Si2Brak
    number(2458, 1.0f),                 // Si2AtGa
    number(2459, 1.0f),                 // Si2RlGa
    number(2494, 0.0f),                 // Si2UpTr
    number(2717, 0.0f),                 // Si2Spri
    flag(2734, 1),                      // Si2AtCo
    number(551, 0.339877f),             // Si2Amp
    number(823, 3.3f),                  // Si2AmpO
    number(552, 16626.877f),            // Si2Thre
    number(557, 10.0f),                 // Si2Knee
    number(556, 0.1f),                  // Si2Gat
    number(558, 2097152.0f),            // Si2Lim
    number(2702, 70.0f),                // Si2LimRl
    number(559, 0.0f),                  // Si2ChSe
    text(822, "Peak"),                  // Si2Dete
    number(821, 0.0f),                  // Si2FB
    number(1878, 1.5f),                 // Si2Look
    number(2506, 0.03f),                // Si2LimD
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
    flag(560, 0),                       // Si2B1770
    flag(561, 0),                       // Si2B1770
    flag(564, 0),                       // Si2PeqOn
    curve(565, kFlat256),      // Si2PEQ
};

// Closes the body, and several names here stand for more than one step. LdBsClSt is 9.0 at 409,
// 0.86 at 311 and 6.0 at 410, so a wrong id would put a value of quite another size in place.
// LdDisHi even changes kind: 411 is a number with 0.3 and 2518 is a flag with 0. The frequencies
// LdBsClF1 and LdBsClF2 rise from 80 to 280, and LdBsShFr repeats the 280 as a separate literal.
// The last step takes kFlat64 where the other curve steps take 256-point curves, so the two flat
// curves are not to be swapped.
constexpr PresetStep kCommon_200b_web_3[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.13f),                   // LdVal
    flag(349, 1),                       // OvEnab
    number(441, 0.21f),                 // LdBsShSt
    number(442, 280.0f),                // LdBsShFr
    flag(262, 0),                       // LdBsDc
    flag(212, 0),                       // LdBsPrEn
    flag(213, 0),                       // LdBsPr2S
    number(214, 140.0f),                // LdBsFilt
    number(215, 0.0f),                  // LdBsShap
    number(419, 100524.0f),             // LdHiDees
    number(468, 0.25f),                 // LdHiDeSl
    flag(436, 1),                       // LdGapAlw
    flag(437, 1),                       // LdGapAHq
    flag(438, 1),                       // LdGapPre
    flag(439, 1),                       // LdGapPHq
    number(397, 20.0f),                 // LdQual
    flag(389, 0),                       // LdOverLq
    flag(404, 0),                       // LdOverLq
    number(280, 0.25f),                 // LdRefl
    flag(420, 1),                       // LdBsEnab
    number(409, 9.0f),                  // LdBsClSt
    number(395, 80.0f),                 // LdBsClF1
    number(396, 280.0f),                // LdBsClF2
    number(311, 0.86f),                 // LdBsClSt
    number(294, 0.55f),                 // LdBsClDy
    number(545, 0.05f),                 // LdBsDely
    number(546, 0.86f),                 // LdBsDeMx
    number(826, 0.2f),                  // LdBsDeSt
    number(547, 15.0f),                 // LdBsDeRs
    number(394, 0.98f),                 // LdSensMi
    number(449, 0.3f),                  // LdSensHi
    number(398, 5.0f),                  // LdSmooW
    number(399, 0.3f),                  // LdSmooSt
    number(400, 0.01f),                 // LdHiDiAl
    number(410, 6.0f),                  // LdBsClSt
    number(443, 0.04f),                 // LdHiPrio
    flag(440, 1),                       // LdAsymBs
    number(465, 2.0f),                  // LdAirSho
    number(466, 0.0f),                  // LdAirLon
    number(467, 0.5f),                  // LdAirSen
    number(445, 0.05f),                 // LdTimeSh
    number(446, 0.1f),                  // LdTimeMi
    number(312, 0.0f),                  // LdDisBs
    number(292, 0.1f),                  // LdDisMi
    number(411, 0.3f),                  // LdDisHi
    flag(548, 0),                       // LdDisPr
    flag(2518, 0),                      // LdDisHi
    flag(2584, 0),                      // LdDisCo
    number(2585, 0.1f),                 // LdDisCB
    number(2586, 15.0f),                // LdDisCS
    number(2587, 3.5f),                 // LdDisCT
    curve(2520, kFlat64),      // ClPEQ
};

}  // namespace

// Thirteen of the 31 entries are the local segments above, each listed once, and the rest are
// shared ones. The local ones sit in an unnamed namespace, so this table is their only way out of
// the file: a segment that is declared but not listed has no effect on the body. Editing a shared
// segment also changes the other bodies that list it; a value meant for this body alone needs a
// local segment in the same position. As a const at namespace scope, the table is visible to other
// files only if an extern declaration comes before this definition.
const PresetSegment body_200b_web[] = {
    kCommon_200b_web,
    kDeclipper_200b_web,
    kNoiseGateNoisEnabOnNoisLevl0_036781214,
    kFmHissFmHiEnabOffFmHiHiMe7_5,
    kPreCompressor_200b_web,
    kPreCompressorBass_200b_web,
    kPostAgcCompressor_200b_web,
    kStereo_200b_web,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_200b_web,
    kMultibandCompressor3_200b_web,
    kMultibandCompressor3Mb3FAOnOffV5,
    kMultibandCompressor3Mb3FAOnOff,
    kMultibandCompressor3_200b_web_2,
    kMultibandCompressor3Mb3ChSe0,
    kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff,
    kMultibandCompressorMbEnClipOn,
    kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5,
    kOutputFilterBpEnableOnBpLowFrq15635,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2,
    kBassBoost_200b_web,
    kPhaseRotator_200b_web,
    kSinglebandCompressor2_200b_web,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime10,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75,
    kCommon_200b_web_3,
};

}  // namespace vantrel::body_tables
