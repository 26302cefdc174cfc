// The web and generic preset body of 0x2007 (its generic "(soft)" row and its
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

// Lays out one preset body as constant data: four 256-point curves come first, then arrays of id
// and value steps, then body_2007_web, which puts those arrays in sending order. The curves enter
// through curve steps that name them, each right after the on/off flag of its section. The body
// mixes the fifteen step arrays defined here with fifteen segments from the shared header, so one
// section may be spread over several entries. There is no function and no changing state, only
// order: a curve must be defined above the steps that use it, and the steps above the body.
constexpr auto kAgPEQ_2007_web = curve_points<256>({
    at(0, {-6.5306125f, -6.5306125f}, kChosen),
    run(2, 4, -6.693878f, kChosen),
    run(5, 7, -6.2857146f, kChosen),
    at(8, {-5.857143f, -5.857143f}, kChosen),
    run(10, 12, -5.55102f, kChosen),
    at(13, {-5.306122f, -5.306122f, -5.4810495f}, kChosen),
    at(16, {-5.4810495f, -5.620991f, -5.620991f, -5.795919f, -5.795919f, -5.706865f, -5.573284f, -5.573284f}, kChosen),
    at(24, {-5.3951764f, -5.3951764f, -5.2615957f, -5.128015f, -5.128015f, -4.994434f, -4.9053802f, -4.816326f}, kChosen),
    at(32, {-4.816326f, -4.92517f, -4.9795914f, -5.0340133f, -5.088435f, -5.1428566f, -5.1972785f, -5.2517004f}, kChosen),
    at(40, {-5.3061223f, -5.360544f, -5.4149656f, -5.4693875f, -4.8979597f, -5.0510206f, -5.204082f, -5.3571434f}, kChosen),
    at(48, {-5.5102043f, -5.663265f, -5.8163266f, -5.969388f, -6.122449f, -6.3469386f, -6.5714283f, -6.7959185f}, kChosen),
    at(56, {-7.020408f, -7.244898f, -7.469388f, -7.6938777f, -7.9183674f, -9.877552f, -10.285713f, -10.441558f}, kChosen),
    at(64, {-10.597402f, -10.753246f, -10.90909f, -11.064935f, -11.220778f, -11.376623f, -11.532467f, -11.688312f}, kChosen),
    at(72, {-11.844155f, -12.0f, -12.0f, -11.183673f, -11.061224f, -10.938775f, -11.346939f, -11.755102f}, kChosen),
    at(80, {-11.779592f, -11.804082f, -11.828571f, -11.853062f, -11.877551f, -11.9020405f, -11.926531f, -11.95102f}, kChosen),
    at(88, {-11.975511f, -12.0f, -3.4285712f, -2.938775f, -2.4489791f, -1.9591831f, -1.469387f, -1.265306f}, kChosen),
    at(96, {-1.0612249f, -0.32653f, -0.21977966f, -0.1130293f, -0.00627895f, 0.1004714f, 0.20722176f, 0.31397212f}, kChosen),
    at(104, {0.42072245f, 0.5274728f, 0.63422316f, 0.74097353f, 0.8477239f, 0.9544742f, 1.0612246f, 1.0804323f}, kChosen),
    at(112, {1.0996399f, 1.1188476f, 1.1380552f, 1.1572629f, 1.1764706f, 1.1956782f, 1.214886f, 1.2340935f}, kChosen),
    at(120, {1.2533013f, 1.2725089f, 1.2917166f, 1.3109243f, 1.3301319f, 1.3493396f, 1.3685472f, 1.3877549f}, kChosen),
    at(128, {1.3061228f, 1.1972792f, 1.0884358f, 0.9795922f, 0.8707487f, 0.7619052f, 0.6530617f, 0.5442181f}, kChosen),
    at(136, {0.43537462f, 0.3265311f, 0.11078762f, -0.10495586f, -0.32069933f, -0.5364428f, -0.7521863f, -0.9679298f}, kChosen),
    at(144, {-1.1836733f, -1.3994168f, -1.6151602f, -1.8309038f, -2.0466473f, -2.2623906f, -2.4781342f, -2.6938777f}, kChosen),
    at(152, {-2.979592f, -3.2653062f, -3.5510206f, -3.836735f, -4.1224494f, -4.4081635f, -4.693878f, -4.9795923f}, kChosen),
    at(160, {-5.2653065f, -5.551021f, -5.8367352f, -6.1224494f, -6.408164f, -6.693878f, -6.8081636f, -6.922449f}, kChosen),
    at(168, {-7.036735f, -7.1510205f, -7.265306f, -7.2743764f, -7.2834463f, -7.2925167f, -7.301587f, -7.310657f}, kChosen),
    at(176, {-7.3197274f, -7.328798f, -7.3378677f, -7.346938f, -7.224489f, -7.1020403f, -6.9795914f, -6.8571424f}, kChosen),
    at(184, {-6.5795913f, -6.3020406f, -6.0244894f, -5.7469387f, -5.4693875f, -5.1918364f, -4.9142857f, -4.6367345f}, kChosen),
    at(192, {-4.359184f, -4.0816326f, -3.8040817f, -3.5265307f, -3.2489796f, -2.9714286f, -2.6938777f, -2.4163268f}, kChosen),
    at(200, {-2.1387758f, -1.8612248f, -1.5836737f, -1.3061228f, -1.1156466f, -0.9251704f, -0.73469424f, -0.54421806f}, kChosen),
    at(208, {-0.35374188f, -0.1632657f, -0.05714322f, 0.04897927f, 0.15510176f, 0.26122424f, 0.36734673f, 0.47346923f}, kChosen),
    at(216, {0.5795917f, 0.6857142f, 0.7918367f, 0.8979592f, 0.86734694f, 0.8367347f, 0.8061225f, 0.7755103f}, kChosen),
    at(224, {0.7448981f, 0.71428585f, 0.6836736f, 0.6530614f, 0.48979604f, 0.3265307f, 0.16326535f, 0.0f}, kChosen),
    at(232, {-0.16326535f, -0.3265307f, -0.48979604f, -0.6530614f, -0.81632674f, -0.9795921f, -1.1428574f, -1.3061228f}, kChosen),
    at(240, {-1.4030616f, -1.5000004f, -1.5969391f, -1.6938779f, -1.7908168f, -1.8877555f, -1.9846942f, -2.081633f}, kChosen),
    at(248, {-2.178572f, -2.2755108f, -2.3724494f, -2.4693882f, -2.566327f, -2.6632657f, -2.7602046f, -2.8571434f}, kChosen)});

// The curve stays below zero over its whole length. Its highest value, -0.1632657, is held on two
// plateaus, points 122 to 136 and 216 to 224, with a dip to -5.306122 at point 172 between them.
// After the second plateau it falls in a straight line to -4.2448983 at point 255: 31 steps of
// about 0.1316656, so point 225 is -0.29493126. To move the end point, recompute all 31 values, or
// a kink appears. The low end has edges of its own: point 46 is -11.821185, point 47 is back at
// -12.0, and point 64 jumps up to -10.12245.
constexpr auto kPACPEQ_2007_web = curve_points<256>({
    run(0, 36, -12.0f, kChosen),
    at(37, {-11.856171f, -11.8522835f, -11.848396f}, kChosen),
    at(40, {-11.844509f, -11.840622f, -11.836735f, -11.832848f, -11.82896f, -11.825073f, -11.821185f, -12.0f}, kChosen),
    at(48, {-12.0f, -11.983673f, -11.967347f, -11.95102f, -11.934694f, -11.918367f, -11.9020405f, -11.885715f}, kChosen),
    at(56, {-11.869388f, -11.853062f, -11.836735f, -11.820408f, -11.804082f, -11.787755f, -11.771429f, -11.755102f}, kChosen),
    at(64, {-10.12245f, -9.99417f, -9.86589f, -9.73761f, -9.60933f, -9.4810505f, -9.35277f, -9.22449f}, kChosen),
    at(72, {-8.816326f, -8.408163f, -8.172336f, -7.9365077f, -7.7006803f, -7.464853f, -7.229025f, -6.9931974f}, kChosen),
    at(80, {-6.75737f, -6.521542f, -6.2857146f, -6.106123f, -5.926531f, -5.746939f, -5.567347f, -5.3877554f}, kChosen),
    at(88, {-5.2081637f, -5.0285716f, -4.84898f, -4.669388f, -4.489796f, -4.3102045f, -4.1306124f, -3.9510207f}, kChosen),
    at(96, {-3.7714288f, -3.591837f, -3.454694f, -3.3175511f, -3.1804085f, -3.0432656f, -2.9061227f, -2.7689798f}, kChosen),
    at(104, {-2.631837f, -2.4946942f, -2.3575513f, -2.2204084f, -2.0832655f, -1.9461228f, -1.8089799f, -1.6718371f}, kChosen),
    at(112, {-1.5346942f, -1.3975513f, -1.2604085f, -1.1232656f, -0.9861228f, -0.84897995f, -0.7118371f, -0.5746943f}, kChosen),
    at(120, {-0.4375514f, -0.30040854f}, kChosen),
    run(122, 136, -0.1632657f, kChosen),
    at(137, {-0.24489832f, -0.32653093f, -0.40816355f, -0.48979616f, -0.5714288f, -0.6530614f, -0.8499402f}, kChosen),
    at(144, {-1.046819f, -1.2436976f, -1.4405764f, -1.6374552f, -1.834334f, -2.0312128f, -2.2280915f, -2.4249704f}, kChosen),
    at(152, {-2.621849f, -2.818728f, -3.0156066f, -3.2124853f, -3.4093642f, -3.606243f, -3.8031218f, -4.0000005f}, kChosen),
    at(160, {-4.1004715f, -4.200942f, -4.301413f, -4.401884f, -4.5023546f, -4.6028256f, -4.7032967f, -4.8037677f}, kChosen),
    at(168, {-4.904238f, -5.0047092f, -5.1051803f, -5.205651f, -5.306122f, -5.272108f, -5.238095f, -5.2040815f}, kChosen),
    at(176, {-5.170068f, -5.136054f, -5.102041f, -5.0680275f, -5.0340137f, -5.0f, -4.9659867f, -4.9319735f}, kChosen),
    at(184, {-4.8979597f, -4.701299f, -4.5046387f, -4.307978f, -4.1113176f, -3.9146574f, -3.7179968f, -3.5213363f}, kChosen),
    at(192, {-3.324676f, -3.1280155f, -2.931355f, -2.7346945f, -2.538034f, -2.3413737f, -2.1447132f, -1.9480526f}, kChosen),
    at(200, {-1.7513921f, -1.5547317f, -1.3580712f, -1.1614107f, -0.96475023f, -0.7680898f, -0.5714293f, -0.53061295f}, kChosen),
    at(208, {-0.48979658f, -0.44898024f, -0.40816388f, -0.3673475f, -0.32653114f, -0.28571478f, -0.24489842f, -0.20408207f}, kChosen),
    run(216, 224, -0.1632657f, kChosen),
    at(225, {-0.29493126f, -0.42659685f, -0.5582624f, -0.689928f, -0.8215935f, -0.9532591f, -1.0849247f}, kChosen),
    at(232, {-1.2165903f, -1.3482559f, -1.4799213f, -1.6115869f, -1.7432525f, -1.8749181f, -2.0065837f, -2.1382492f}, kChosen),
    at(240, {-2.2699149f, -2.4015803f, -2.533246f, -2.6649115f, -2.796577f, -2.9282427f, -3.0599082f, -3.1915739f}, kChosen),
    at(248, {-3.3232393f, -3.4549048f, -3.5865705f, -3.718236f, -3.8499017f, -3.9815671f, -4.1132326f, -4.2448983f}, kChosen)});

// This curve stays between -9.0 and 9.0, while the other three go down to -12.0. It has two sharp
// edges: up from -9.0 at point 18 to 4.285714 at point 19, and down from 9.0 at point 78 to
// 3.5510206 at point 79. From there it falls by about 0.1591837 a point and reaches 0.3673468 at
// point 99, 20 steps later. It is negative from point 106 to point 152, lowest at -0.7959187 on
// point 125, and climbs to a second peak of 2.4489794 at point 232. The sign changes matter when
// the whole curve is shifted or scaled.
constexpr auto kEqPeq_2007_web = curve_points<256>({
    at(0, {-8.816326f, -8.816326f}, kChosen),
    run(2, 18, -9.0f, kChosen),
    at(19, {4.285714f, 4.285714f, 4.530612f, 4.77551f, 4.77551f}, kChosen),
    run(24, 30, 8.510204f, kChosen),
    at(31, {8.693878f}, kChosen),
    at(32, {8.693878f, 8.877551f}, kChosen),
    run(34, 68, 9.0f, kChosen),
    at(69, {8.897959f, 8.795918f, 8.693877f}, kChosen),
    at(72, {8.737609f, 8.781341f, 8.825072f, 8.868805f, 8.912537f, 8.956268f, 9.0f, 3.5510206f}, kChosen),
    at(80, {3.391837f, 3.2326531f, 3.0734696f, 2.914286f, 2.7551022f, 2.5959184f, 2.4367347f, 2.2775512f}, kChosen),
    at(88, {2.1183674f, 1.9591837f, 1.8000001f, 1.6408163f, 1.4816326f, 1.322449f, 1.1632652f, 1.0040816f}, kChosen),
    at(96, {0.84489787f, 0.6857142f, 0.5265305f, 0.3673468f, 0.31122434f, 0.2551019f, 0.19897942f, 0.14285697f}, kChosen),
    at(104, {0.08673451f, 0.030612051f, -0.025510406f, -0.08163286f, -0.13775532f, -0.19387777f, -0.25000024f, -0.3061227f}, kChosen),
    at(112, {-0.3411081f, -0.37609354f, -0.411079f, -0.4460644f, -0.48104984f, -0.51603526f, -0.5510207f, -0.5860061f}, kChosen),
    at(120, {-0.6209915f, -0.655977f, -0.69096243f, -0.72594786f, -0.7609333f, -0.7959187f, -0.7923172f, -0.7887157f}, kChosen),
    at(128, {-0.7851143f, -0.7815128f, -0.7779113f, -0.7743098f, -0.7707083f, -0.76710683f, -0.7635054f, -0.7599039f}, kChosen),
    at(136, {-0.7563024f, -0.7527009f, -0.74909943f, -0.74549794f, -0.7418965f, -0.738295f, -0.7346935f, -0.6647227f}, kChosen),
    at(144, {-0.59475183f, -0.524781f, -0.45481014f, -0.3848393f, -0.31486845f, -0.2448976f, -0.17492677f, -0.10495592f}, kChosen),
    at(152, {-0.034985077f, 0.03498577f, 0.10495661f, 0.17492746f, 0.2448983f, 0.26270905f, 0.2805198f, 0.29833055f}, kChosen),
    at(160, {0.3161413f, 0.33395207f, 0.3517628f, 0.36957356f, 0.3873843f, 0.40519506f, 0.42300582f, 0.44081655f}, kChosen),
    at(168, {0.4586273f, 0.47643805f, 0.4942488f, 0.51205957f, 0.52987033f, 0.54768103f, 0.5654918f, 0.58330256f}, kChosen),
    at(176, {0.6011133f, 0.6189241f, 0.6367348f, 0.65454555f, 0.6723563f, 0.69016707f, 0.70797783f, 0.72578853f}, kChosen),
    at(184, {0.7435993f, 0.76141006f, 0.7792208f, 0.7970316f, 0.8148423f, 0.83265305f, 0.8504638f, 0.86827457f}, kChosen),
    at(192, {0.88608533f, 0.9038961f, 0.9217068f, 0.93951756f, 0.9573283f, 0.9751391f, 0.99294984f, 1.0107605f}, kChosen),
    at(200, {1.0285714f, 1.0463821f, 1.0641928f, 1.0820036f, 1.0998143f, 1.1176251f, 1.1354358f, 1.1532465f}, kChosen),
    at(208, {1.1710573f, 1.188868f, 1.2066789f, 1.2244896f, 1.2827986f, 1.3411076f, 1.3994167f, 1.4577258f}, kChosen),
    at(216, {1.5160347f, 1.5743438f, 1.6326529f, 1.6909618f, 1.7492709f, 1.80758f, 1.865889f, 1.924198f}, kChosen),
    at(224, {1.9825071f, 2.040816f, 2.0991251f, 2.1574342f, 2.2157433f, 2.2740521f, 2.3323612f, 2.3906703f}, kChosen),
    at(232, {2.4489794f, 2.4217684f, 2.3945577f, 2.3673468f, 2.3401358f, 2.312925f, 2.2857141f, 2.2585032f}, kChosen),
    at(240, {2.2312925f, 2.2040815f, 2.0597668f, 1.9154518f, 1.7711369f, 1.6268221f, 1.4825072f, 1.3381923f}, kChosen),
    at(248, {1.1938775f, 1.0495626f, 0.90524775f, 0.76093286f, 0.616618f, 0.47230312f, 0.32798827f, 0.1836734f}, kChosen)});

// The tag on a row cannot be worked out from its value, so carry it along when rows are split or
// merged. Point 41 holds -11.999999 as kGiven, while point 69 holds the same number as kChosen.
// The zeros at points 149 to 158 and 190 to 192 are kGiven, yet the zero at point 231 of
// kAgPEQ_2007_web is kChosen. For the same reason point 41 stays apart from the -12.0 runs on
// either side of it. The rise to the first zero run is linear: -0.5714293 at point 139, then ten
// steps of about 0.0571429 up to point 149.
constexpr auto kSi2PEQ_2007_web = curve_points<256>({
    at(0, {-11.755102f, -11.755102f}, kChosen),
    run(2, 4, -11.785714f, kChosen),
    run(5, 7, -11.816326f, kChosen),
    at(8, {-11.841837f, -11.841837f}, kChosen),
    run(10, 12, -11.867347f, kChosen),
    at(13, {-11.892858f, -11.892858f, -11.913265f}, kChosen),
    at(16, {-11.913265f, -11.933674f, -11.933674f, -11.954082f, -11.954082f, -11.969388f, -11.984694f, -11.984694f}, kChosen),
    run(24, 40, -12.0f, kChosen),
    at(41, {-11.999999f}, kGiven),
    run(42, 59, -12.0f, kChosen),
    at(60, {-11.346939f, -11.510204f, -11.67347f, -11.836735f}, kChosen),
    run(64, 68, -12.0f, kChosen),
    at(69, {-11.999999f, -12.0f, -12.0f}, kChosen),
    at(72, {-11.797862f, -11.595724f, -11.393586f, -11.191448f, -10.98931f, -10.787172f, -10.585033f, -10.382895f}, kChosen),
    at(80, {-10.1807575f, -9.97862f, -9.776482f, -9.574344f, -9.372206f, -9.170068f, -8.96793f, -8.765792f}, kChosen),
    at(88, {-8.563654f, -8.361516f, -8.159378f, -7.9572396f, -7.7551017f, -7.6169543f, -7.4788065f, -7.340659f}, kChosen),
    at(96, {-7.2025113f, -7.064364f, -6.926216f, -6.788069f, -6.649921f, -6.5117736f, -6.3736258f, -6.2354784f}, kChosen),
    at(104, {-6.0973306f, -5.959183f, -5.7291274f, -5.499072f, -5.2690163f, -5.0389605f, -4.808905f, -4.5788493f}, kChosen),
    at(112, {-4.348794f, -4.118738f, -3.8886826f, -3.6586268f, -3.4285712f, -3.3043478f, -3.180124f, -3.0559006f}, kChosen),
    at(120, {-2.9316769f, -2.8074534f, -2.68323f, -2.5590062f, -2.4347827f, -2.3105593f, -2.1863356f, -2.062112f}, kChosen),
    at(128, {-1.9378885f, -1.8136649f, -1.6894413f, -1.5652179f, -1.4409943f, -1.3167707f, -1.1925471f, -1.0683236f}, kChosen),
    at(136, {-0.9441f, -0.81987643f, -0.6956529f, -0.5714293f, -0.5142864f, -0.45714346f, -0.4000005f, -0.3428576f}, kChosen),
    at(144, {-0.28571466f, -0.22857173f, -0.1714288f, -0.114285864f, -0.057142932f}, kChosen),
    run(149, 158, 0.0f, kGiven),
    run(159, 189, 0.0816332f, kChosen),
    run(190, 192, 0.0f, kGiven),
    at(193, {-0.054421764f, -0.10884353f, -0.1632653f, -0.21768706f, -0.27210882f, -0.3265306f, -0.38095236f}, kChosen),
    at(200, {-0.4353741f, -0.4897959f, -0.54421765f, -0.5986394f, -0.6530612f, -0.70748293f, -0.7619047f, -0.8163265f}, kChosen),
    at(208, {-0.8707482f, -0.92517f, -0.9795918f, -1.0340135f, -1.0884353f, -1.1428571f, -1.2290249f, -1.3151927f}, kChosen),
    at(216, {-1.4013605f, -1.4875283f, -1.5736961f, -1.659864f, -1.7460318f, -1.8321996f, -1.9183674f, -2.0045352f}, kChosen),
    at(224, {-2.090703f, -2.1768708f, -2.2630386f, -2.3492064f, -2.4353743f, -2.521542f, -2.60771f, -2.6938777f}, kChosen),
    at(232, {-2.8283315f, -2.9627852f, -3.097239f, -3.2316928f, -3.3661466f, -3.5006003f, -3.635054f, -3.769508f}, kChosen),
    at(240, {-3.9039617f, -4.0384154f, -4.172869f, -4.307323f, -4.4417768f, -4.5762305f, -4.7106843f, -4.845138f}, kChosen),
    at(248, {-4.979592f, -5.2081633f, -5.4367347f, -5.665306f, -5.8938775f, -6.122449f, -6.5714283f, -7.020408f}, kChosen)});

// These three steps open the body. They show the form of the whole list: flag() takes an id and 0
// or 1, number() an id and a float, text() an id and a string, and curve() an id and a point
// table. The id is what tells two settings apart; the label behind a step is only a comment, and
// several labels recur under different ids further down. Ids 6 and 7 stand here, while id 8 is the
// second step of kExtraLoudness_2007_web. Another common segment, kCommonHaEnabOn, comes much
// later in the body, so these steps are not the section's only ones.
constexpr PresetStep kCommon_2007_web[] = {
    number(6, 21.361f),                 // MainPreA
    number(7, 0.95f),                   // MainPosA
    flag(540, 1),                       // MainPosL
};

// The steps follow body order and not id order: 351 is followed by 356, 1546, 353 and 352. Sorting
// them by id would change the sequence that is sent. The ids are not one closed block either. They
// cover 351 to 387 apart from 378 and 379, which belong to kPreCompressor_2007_web and
// kOutputFilter_2007_web, so do not assign by range. DcTilDef at 0.0 lies between DcTilMin at
// -0.25 and DcTilMax at 0.25, a relation to keep when one of the three moves. DcIfType is a digit
// sent as text, "3", unlike the numbers around it.
constexpr PresetStep kDeclipper_2007_web[] = {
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
    flag(365, 0),                       // DcForHi
    number(357, 4.0f),                  // DcMaxPk
    number(386, 1.0f),                  // DcIncStr
    number(387, 1.0f),                  // DcIncTxt
    number(359, 0.97f),                 // DcMarDef
    number(360, 0.8f),                  // DcMarLik
    flag(376, 1),                       // DcDynLik
    number(361, 0.67f),                 // DcMarMay
    flag(377, 1),                       // DcDynMay
    number(362, 4090.0f),               // DcNotBel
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

// Mb3Bands is 9.0, and the XpMult and XpDetct steps come in nine pairs to match. Pair n uses ids
// 2263 + n and 2273 + n, so the third pair is 2266 with 2276. The last steps form groups that
// begin with XpFoll: the first is 2434, 2404, 2414, 2424. The second has only 2435 and 2405 before
// the array ends, and body_2007_web places kZadozerEdovovuz2XpSmR0_15 right after it. Keep those
// two entries next to each other, and add nothing at the end of this array without checking where
// the group goes on.
constexpr PresetStep kZadozerEdovovuz2_2007_web[] = {
    flag(2176, 1),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 0.9025f),              // XpMultTt
    number(2178, 9.0f),                 // Mb3Bands
    number(2179, 0.2f),                 // Mb3Coup
    number(2180, 0.61f),                // Mb3LoLo
    number(2181, 0.61f),                // Mb3LoHi
    number(2182, 0.44f),                // Mb3Flat
    number(2264, 0.99661267f),          // XpMult
    number(2274, 0.2f),                 // XpDetct
    number(2265, 0.8944655f),           // XpMult
    number(2275, 0.2f),                 // XpDetct
    number(2266, 0.9376175f),           // XpMult
    number(2276, 0.2f),                 // XpDetct
    number(2267, 0.9205957f),           // XpMult
    number(2277, 0.2f),                 // XpDetct
    number(2268, 0.8537675f),           // XpMult
    number(2278, 0.2f),                 // XpDetct
    number(2269, 0.8129477f),           // XpMult
    number(2279, 0.2f),                 // XpDetct
    number(2270, 0.7899403f),           // XpMult
    number(2280, 0.2f),                 // XpDetct
    number(2271, 0.7630427f),           // XpMult
    number(2281, 0.2f),                 // XpDetct
    number(2272, 0.74835384f),          // XpMult
    number(2282, 0.2f),                 // XpDetct
    number(2434, 1e-05f),               // XpFoll
    number(2404, 0.4f),                 // XpSmR
    number(2414, 0.15f),                // XpSmR
    number(2424, 1.0f),                 // XpSmR
    number(2435, 1e-05f),               // XpFoll
    number(2405, 0.39346266f),          // XpSmR
};

// The steps come in groups of six, one id higher in each group: the first is 2314, 2324, 2334,
// 2344, 2354, 2444, the third 2316, 2326, 2336, 2346, 2356, 2446. The first five ids lie ten
// apart, but the sixth is 90 above the fifth, so it cannot be found by adding ten again. The
// fourth step is text, for example "0.015699999", and its characters are kept as written; turning
// it into number() would change the kind of step. The fifth group stops after 2348, and
// kZadozerEdovovuz2XpRsLMul2_4 comes next in the body.
constexpr PresetStep kZadozerEdovovuz2_2007_web_2[] = {
    flag(2314, 1),                      // Si2Diff
    number(2324, 1.0f),                 // XpRsLMul
    number(2334, 0.0f),                 // XpRsLMul
    text(2344, "0.015699999"),          // XpRsLMul
    number(2354, 2.5f),                 // XpRsLMul
    number(2444, 3.5f),                 // XpRsLMul
    flag(2315, 1),                      // Si2Diff
    number(2325, 1.0f),                 // XpRsLMul
    number(2335, 0.0f),                 // XpRsLMul
    text(2345, "0.0078"),               // XpRsLMul
    number(2355, 2.6f),                 // XpRsLMul
    number(2445, 3.5f),                 // XpRsLMul
    flag(2316, 1),                      // Si2Diff
    number(2326, 1.0f),                 // XpRsLMul
    number(2336, 0.0f),                 // XpRsLMul
    text(2346, "0.0061"),               // XpRsLMul
    number(2356, 2.7f),                 // XpRsLMul
    number(2446, 3.5f),                 // XpRsLMul
    flag(2317, 1),                      // Si2Diff
    number(2327, 1.0f),                 // XpRsLMul
    number(2337, 0.0f),                 // XpRsLMul
    text(2347, "0.0059"),               // XpRsLMul
    number(2357, 2.6f),                 // XpRsLMul
    number(2447, 3.5f),                 // XpRsLMul
    flag(2318, 1),                      // Si2Diff
    number(2328, 1.0f),                 // XpRsLMul
    number(2338, 0.0f),                 // XpRsLMul
    text(2348, "0.0051"),               // XpRsLMul
};

// Nine rising frequencies, 26.0 to 14765.0 under ids 2204 to 2212, each come with their Mb3Steep
// steps. The middle seven have two, such as 2215 and 2225 for id 2205. The first has only 2224 and
// the last only 2222, so each family holds eight ids: 2215 to 2222 and 2224 to 2231. Keep the
// frequencies in rising order when changing one. After them come nine groups of three, where group
// n uses 2233 + n, 2243 + n and 2253 + n. NDLook shrinks from group to group, from 4.0 in the
// first to 0.5 in the ninth.
constexpr PresetStep kZadozerEdovovuz2_2007_web_3[] = {
    number(2204, 26.0f),                // Mb3Frq01
    number(2224, 32.0f),                // Mb3Steep
    number(2205, 59.0f),                // Mb3Frq02
    number(2215, 32.0f),                // Mb3Steep
    number(2225, 32.0f),                // Mb3Steep
    number(2206, 131.0f),               // Mb3Frq03
    number(2216, 32.0f),                // Mb3Steep
    number(2226, 32.0f),                // Mb3Steep
    number(2207, 296.0f),               // Mb3Frq04
    number(2217, 32.0f),                // Mb3Steep
    number(2227, 32.0f),                // Mb3Steep
    number(2208, 677.0f),               // Mb3Frq05
    number(2218, 32.0f),                // Mb3Steep
    number(2228, 32.0f),                // Mb3Steep
    number(2209, 1575.0f),              // Mb3Frq06
    number(2219, 32.0f),                // Mb3Steep
    number(2229, 32.0f),                // Mb3Steep
    number(2210, 3471.0f),              // Mb3Frq07
    number(2220, 32.0f),                // Mb3Steep
    number(2230, 32.0f),                // Mb3Steep
    number(2211, 7388.0f),              // Mb3Frq08
    number(2221, 32.0f),                // Mb3Steep
    number(2231, 32.0f),                // Mb3Steep
    number(2212, 14765.0f),             // Mb3Frq09
    number(2222, 32.0f),                // Mb3Steep
    number(2234, 0.0f),                 // NDChSe
    text(2244, "Peak"),                 // NDDete
    number(2254, 4.0f),                 // NDLook
    number(2235, 0.0f),                 // NDChSe
    text(2245, "Peak"),                 // NDDete
    number(2255, 2.9f),                 // NDLook
    number(2236, 0.0f),                 // NDChSe
    text(2246, "Peak"),                 // NDDete
    number(2256, 2.6f),                 // NDLook
    number(2237, 0.0f),                 // NDChSe
    text(2247, "Peak"),                 // NDDete
    number(2257, 2.1f),                 // NDLook
    number(2238, 0.0f),                 // NDChSe
    text(2248, "Peak"),                 // NDDete
    number(2258, 1.5f),                 // NDLook
    number(2239, 0.0f),                 // NDChSe
    text(2249, "Peak"),                 // NDDete
    number(2259, 1.1f),                 // NDLook
    number(2240, 0.0f),                 // NDChSe
    text(2250, "Peak"),                 // NDDete
    number(2260, 0.9f),                 // NDLook
    number(2241, 0.0f),                 // NDChSe
    text(2251, "Peak"),                 // NDDete
    number(2261, 0.7f),                 // NDLook
    number(2242, 0.0f),                 // NDChSe
    text(2252, "Peak"),                 // NDDete
    number(2262, 0.5f),                 // NDLook
};

// Some values here are very small and need their exponents: AgUp_B01 is 1.613e-06 and AgDn_B03 is
// 5.4e-08, so writing them with six decimals would turn the second into zero. The ids are crossed:
// 29 and 31 form the B01 pair and 30 and 32 the B03 pair, each followed by an AgRmPA step, 256 and
// then 378. Flag 1547 comes directly before the curve step 1548, which sends all of
// kAgPEQ_2007_web. The section goes on in the shared kPreCompressorBassAbEnabOffAbRelMax2, the
// next entry of the body.
constexpr PresetStep kPreCompressor_2007_web[] = {
    flag(25, 1),                        // AgEnable
    number(27, 50008.816f),             // AgTarget
    flag(330, 0),                       // AgGateBf
    number(274, 1514.591f),             // AgGate
    number(432, 1.75f),                 // AgJmpTr
    number(433, 2.05f),                 // AgJmpSt
    number(444, 0.0f),                  // AgLoudVo
    flag(276, 0),                       // Ag1770Hd
    flag(337, 1),                       // Ag1770Bs
    flag(431, 1),                       // AgBS412
    number(350, 0.48f),                 // AgStart
    number(338, 0.0f),                  // AgUpPush
    number(254, 1.0f),                  // AgBands
    number(29, 1.613e-06f),             // AgUp_B01
    number(31, 0.000140975f),           // AgDn_B01
    number(256, 5.0f),                  // AgRmPA1
    number(30, 1.573e-05f),             // AgUp_B03
    number(32, 5.4e-08f),               // AgDn_B03
    number(378, 5.0f),                  // AgRmPA2
    number(277, 0.25f),                 // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.65f),                 // AgRelHi
    number(270, 3.0f),                  // AgRelMHi
    number(291, 0.5f),                  // AgBasLcS
    number(271, 0.33f),                 // AgReVHi
    flag(1547, 1),                      // AgPeqOn
    curve(1548, kAgPEQ_2007_web),       // AgPEQ
};

constexpr PresetStep kPostAgcCompressor_2007_web[] = {
    flag(1260, 1),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    number(1885, 1.0f),                 // Si1Aggr
    number(1263, 18.23452f),            // PACRat
    number(1265, 4.414188f),            // PACDwn
    number(1264, 464.66397f),           // PACUps
    number(1533, 0.0f),                 // PACBrak
    number(2456, 2.0f),                 // PACAtGa
    number(2457, 2.5f),                 // PACRlGa
    number(2493, 0.5f),                 // PACUpTr
    number(1262, 1.1245171f),           // PACThre
    number(1267, 1.0f),                 // PACKnee
    number(1266, 0.1f),                 // PACGat
    number(1269, 0.0f),                 // PACChSe
    text(1532, "Peak"),                 // PACDete
    number(1531, 0.7f),                 // PACFB
    number(1877, 4.0f),                 // PACLook
    number(2505, 0.03f),                // Si1LimD
    flag(1808, 0),                      // PACFAOn
    number(1809, 1.25f),                // PACFARat
    number(1854, 1.0f),                 // PACFMin
    number(1850, 4.0024242f),           // PACFAttF
    number(1851, 1.0f),                 // PACFRelF
    number(1272, 0.0f),                 // PACDyRi
    number(1273, 0.51f),                // PACDyRi
    number(1268, 194378.1f),            // PACLim
    flag(1270, 1),                      // PACB1770
    flag(1271, 0),                      // PACB1770
    flag(1274, 1),                      // PACPeqOn
    curve(1275, kPACPEQ_2007_web),      // PACPEQ
};

// Ids 14 to 24 are all used here, but not in order: the StIm numbers run 23, 19, 22, 21, 20, 24.
// Two labels cover two settings each. StBoMxIn is 1.25 under id 229 and 1.0 under 230, and
// StImPhas is 0.0 under id 23 and 2.0 under 19, so swapping ids within a pair swaps values that
// the labels cannot tell apart. StImagEn is 0 while StEnable, StAzimEn and StBoosEn are 1; the
// StIm steps after it are still listed with their values. A shared channel delay segment follows
// directly in the body.
constexpr PresetStep kStereo_2007_web[] = {
    flag(14, 1),                        // StEnable
    flag(225, 1),                       // StAzimEn
    number(17, 40.0f),                  // StAzLim
    number(18, 0.6f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 1),                       // StBoAbov
    number(228, 1.1f),                  // StBoStr
    number(229, 1.25f),                 // StBoMxIn
    number(230, 1.0f),                  // StBoMxIn
    flag(226, 0),                       // StImagEn
    flag(15, 0),                        // StImDiff
    flag(16, 0),                        // StImCBas
    number(23, 0.0f),                   // StImPhas
    number(19, 2.0f),                   // StImPhas
    number(22, 1.0f),                   // StImWidt
    number(21, 1.0f),                   // StImMxPh
    number(20, 1.0f),                   // StImLim
    number(24, 0.0f),                   // StImStSt
};

// The whole section is a flag and its curve. The curve id is the flag id plus one, 1003 and 1004,
// and the other three curves of the body follow the same pattern: 1547 and 1548, 1274 and 1275,
// 564 and 565. kEqPeq_2007_web is the curve with the largest positive values, up to 9.0, while the
// other three stay at or below 1.3877549. Passing one of those tables here would still compile if
// the types match, so check the name as well as the id.
constexpr PresetStep kEqualizer_2007_web[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_2007_web),       // EqPeq
};

// Mb3Bands is 6.0, but nine bands are listed, the last three at 17250.0, 19500.0 and 21750.0, each
// 2250.0 above the one before. Band n adds n - 1 to the base id of each family: band 4 uses 836,
// 906, 916, 926, 936, 2463, 2473 and 2498. The families come in blocks: frequency, threshold,
// Mb3FA, Mb3Steep, then Mb3ChSe and detector steps. Mb3FMin starts at 1856 and not at 1850,
// because 1850 to 1855 belong to the two single-band arrays. Mb3Steep has eight ids per family,
// 984 to 991 and 993 to 1000, taken alternately.
constexpr PresetStep kMultibandCompressor3_2007_web[] = {
    flag(828, 1),                       // Mb3Enab
    number(1890, 1.0f),                 // Mb3Dens
    number(1891, 1.0f),                 // Mb3Aggr
    number(830, 10.002509f),            // Mb3Drive
    number(831, 0.19f),                 // Mb3Amp
    number(1804, 3.7956903f),           // Mb3AttM
    number(1805, 3.7987497f),           // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    number(829, 6.0f),                  // Mb3Bands
    number(1879, 0.1f),                 // Mb3Coup
    number(1880, 0.11f),                // Mb3LoLo
    number(1881, 0.61f),                // Mb3LoHi
    number(1866, 0.12621193f),          // Mb3Flat
    number(2480, 0.27f),                // Mb3Flat
    flag(1893, 1),                      // Mb3HiMed
    number(833, 40.0f),                 // Mb3Frq01
    number(903, 2.2087173f),            // Si2Rat
    number(913, 90.5065f),              // Si2Dwn
    number(923, 515.0746f),             // Si2Ups
    number(933, 0.0f),                  // Si2Brak
    number(2460, 3.0f),                 // MbAtGa
    number(2470, 7.58f),                // MbRlGa
    number(2495, 0.0f),                 // Si2UpTr
    number(834, 160.0f),                // Mb3Frq02
    number(904, 23.212841f),            // Si2Rat
    number(914, 89.728065f),            // Si2Dwn
    number(924, 354.54593f),            // Si2Ups
    number(934, 0.0f),                  // Si2Brak
    number(2461, 3.0f),                 // MbAtGa
    number(2471, 4.09f),                // MbRlGa
    number(2496, 0.73f),                // Si2UpTr
    number(835, 490.0f),                // Mb3Frq03
    number(905, 995.01f),               // Si2Rat
    number(915, 49.571182f),            // Si2Dwn
    number(925, 316.80292f),            // Si2Ups
    number(935, 0.0f),                  // Si2Brak
    number(2462, 3.0f),                 // MbAtGa
    number(2472, 2.3f),                 // MbRlGa
    number(2497, 0.59f),                // Si2UpTr
    number(836, 1530.0f),               // Mb3Frq04
    number(906, 1000.0f),               // Si2Rat
    number(916, 49.93201f),             // Si2Dwn
    number(926, 428.7089f),             // Si2Ups
    number(936, 0.0f),                  // Si2Brak
    number(2463, 3.0f),                 // MbAtGa
    number(2473, 2.24f),                // MbRlGa
    number(2498, 0.65f),                // Si2UpTr
    number(837, 4800.0f),               // Mb3Frq05
    number(907, 1000.0f),               // Si2Rat
    number(917, 61.49039f),             // Si2Dwn
    number(927, 319.9902f),             // Si2Ups
    number(937, 0.0f),                  // Si2Brak
    number(2464, 3.3f),                 // MbAtGa
    number(2474, 2.3f),                 // MbRlGa
    number(2499, 0.82f),                // Si2UpTr
    number(838, 15000.0f),              // Mb3Frq06
    number(908, 2.0792823f),            // Si2Rat
    number(918, 65.80655f),             // Si2Dwn
    number(928, 284.11743f),            // Si2Ups
    number(938, 0.0f),                  // Si2Brak
    number(2465, 3.3f),                 // MbAtGa
    number(2475, 0.5f),                 // MbRlGa
    number(2500, 0.82f),                // Si2UpTr
    number(839, 17250.0f),              // Mb3Frq07
    number(909, 1000.0f),               // Si2Rat
    number(919, 3.9405496f),            // Si2Dwn
    number(929, 250.0f),                // Si2Ups
    number(939, 25.0f),                 // Si2Brak
    number(2466, 1.0f),                 // MbAtGa
    number(2476, 1.0f),                 // MbRlGa
    number(2501, 0.0f),                 // Si2UpTr
    number(840, 19500.0f),              // Mb3Frq08
    number(910, 1.0f),                  // Si2Rat
    number(920, 0.0f),                  // Si2Dwn
    number(930, 0.001f),                // Si2Ups
    number(940, 0.0f),                  // Si2Brak
    number(2467, 4.0f),                 // MbAtGa
    number(2477, 4.0f),                 // MbRlGa
    number(2502, 0.0f),                 // Si2UpTr
    number(841, 21750.0f),              // Mb3Frq09
    number(911, 1.0f),                  // Si2Rat
    number(921, 0.0f),                  // Si2Dwn
    number(931, 0.001f),                // Si2Ups
    number(941, 0.0f),                  // Si2Brak
    number(2468, 4.0f),                 // MbAtGa
    number(2478, 4.0f),                 // MbRlGa
    number(2503, 0.0f),                 // Si2UpTr
    number(893, 9357.831f),             // Mb3Thre
    number(943, 0.1f),                  // Si2Knee
    number(953, 512.0f),                // Mb3Gat
    number(963, 48999.41f),             // Mb3Lim
    number(863, 1.18f),                 // Mb3AmpO
    number(894, 8247.653f),             // Mb3Thre
    number(944, 0.0f),                  // Si2Knee
    number(954, 512.0f),                // Mb3Gat
    number(964, 53251.17f),             // Mb3Lim
    number(864, 1.59f),                 // Mb3AmpO
    number(895, 19910.7f),              // Mb3Thre
    number(945, 0.0f),                  // Si2Knee
    number(955, 512.0f),                // Mb3Gat
    number(965, 123624.516f),           // Mb3Lim
    number(865, 1.0f),                  // Mb3AmpO
    number(896, 15503.225f),            // Mb3Thre
    number(946, 0.0f),                  // Si2Knee
    number(956, 512.0f),                // Mb3Gat
    number(966, 122386.1f),             // Mb3Lim
    number(866, 1.0f),                  // Mb3AmpO
    number(897, 15719.7f),              // Mb3Thre
    number(947, 0.0f),                  // Si2Knee
    number(957, 512.0f),                // Mb3Gat
    number(967, 120752.97f),            // Mb3Lim
    number(867, 1.0f),                  // Mb3AmpO
    number(898, 2701.461f),             // Mb3Thre
    number(948, 0.0f),                  // Si2Knee
    number(958, 559.4659f),             // Mb3Gat
    number(968, 83808.55f),             // Mb3Lim
    number(868, 1.0f),                  // Mb3AmpO
    number(899, 8083.77f),              // Mb3Thre
    number(949, 0.0f),                  // Si2Knee
    number(959, 517.94727f),            // Mb3Gat
    number(969, 2097152.0f),            // Mb3Lim
    number(869, 1.0f),                  // Mb3AmpO
    number(900, 1.0f),                  // Mb3Thre
    number(950, 0.0f),                  // Si2Knee
    number(960, 0.1f),                  // Mb3Gat
    number(970, 8192.0f),               // Mb3Lim
    number(870, 0.0f),                  // Mb3AmpO
    number(901, 1.0f),                  // Mb3Thre
    number(951, 0.0f),                  // Si2Knee
    number(961, 0.1f),                  // Mb3Gat
    number(971, 8192.0f),               // Mb3Lim
    number(871, 0.0f),                  // Mb3AmpO
    flag(1810, 0),                      // Mb3FAOn
    number(1820, 3.0028472f),           // Mb3FARat
    number(1830, 32.995956f),           // Mb3FAttF
    number(1840, 4.354615f),            // Mb3FRelF
    number(1856, 4.0f),                 // Mb3FMin
    flag(1811, 0),                      // Mb3FAOn
    number(1821, 1.1f),                 // Mb3FARat
    number(1831, 0.0f),                 // Mb3FAttF
    number(1841, 3.0664332f),           // Mb3FRelF
    number(1857, 4.0f),                 // Mb3FMin
    flag(1812, 0),                      // Mb3FAOn
    number(1822, 1.2187712f),           // Mb3FARat
    number(1832, 33.02799f),            // Mb3FAttF
    number(1842, 1.1961854f),           // Mb3FRelF
    number(1858, 4.0f),                 // Mb3FMin
    flag(1813, 0),                      // Mb3FAOn
    number(1823, 1.1f),                 // Mb3FARat
    number(1833, 0.0f),                 // Mb3FAttF
    number(1843, 1.3341323f),           // Mb3FRelF
    number(1859, 4.0f),                 // Mb3FMin
    flag(1814, 0),                      // Mb3FAOn
    number(1824, 1.3844655f),           // Mb3FARat
    number(1834, 16.495434f),           // Mb3FAttF
    number(1844, 1.4168429f),           // Mb3FRelF
    number(1860, 4.0f),                 // Mb3FMin
    flag(1815, 0),                      // Mb3FAOn
    number(1825, 1.4779123f),           // Mb3FARat
    number(1835, 5.9776506f),           // Mb3FAttF
    number(1845, 1.8424392f),           // Mb3FRelF
    number(1861, 4.0f),                 // Mb3FMin
    flag(1816, 0),                      // Mb3FAOn
    number(1826, 3.1770163f),           // Mb3FARat
    number(1836, 0.19064508f),          // Mb3FAttF
    number(1846, 11.995912f),           // Mb3FRelF
    number(1862, 4.0f),                 // Mb3FMin
    flag(1817, 0),                      // Mb3FAOn
    number(1827, 1.2514815f),           // Mb3FARat
    number(1837, 0.0f),                 // Mb3FAttF
    number(1847, 1.0f),                 // Mb3FRelF
    number(1863, 4.0f),                 // Mb3FMin
    flag(1818, 0),                      // Mb3FAOn
    number(1828, 1.25f),                // Mb3FARat
    number(1838, 0.0f),                 // Mb3FAttF
    number(1848, 1.0f),                 // Mb3FRelF
    number(1864, 4.0f),                 // Mb3FMin
    number(993, 49.0f),                 // Mb3Steep
    number(984, 22.0f),                 // Mb3Steep
    number(994, 51.0f),                 // Mb3Steep
    number(985, 29.0f),                 // Mb3Steep
    number(995, 38.0f),                 // Mb3Steep
    number(986, 30.0f),                 // Mb3Steep
    number(996, 50.0f),                 // Mb3Steep
    number(987, 36.0f),                 // Mb3Steep
    number(997, 64.0f),                 // Mb3Steep
    number(988, 46.0f),                 // Mb3Steep
    number(998, 64.0f),                 // Mb3Steep
    number(989, 27.0f),                 // Mb3Steep
    number(999, 23.0f),                 // Mb3Steep
    number(990, 27.0f),                 // Mb3Steep
    number(1000, 21.0f),                // Mb3Steep
    number(991, 23.0f),                 // Mb3Steep
    number(853, 0.3f),                  // Mb3ChSe
    text(873, "Peak"),                  // Mb3Dete
    number(883, 0.9f),                  // Mb3FB
    number(1867, 4.0f),                 // Mb3Look
    number(2507, 0.05f),                // Mb3LimD
    number(854, 0.3f),                  // Mb3ChSe
    text(874, "Peak"),                  // Mb3Dete
    number(884, 0.84f),                 // Mb3FB
    number(1868, 4.0f),                 // Mb3Look
    number(2508, 0.05f),                // Mb3LimD
    number(855, 0.3f),                  // Mb3ChSe
    text(875, "Peak"),                  // Mb3Dete
    number(885, 0.75f),                 // Mb3FB
    number(1869, 2.8f),                 // Mb3Look
    number(2509, 0.04f),                // Mb3LimD
    number(856, 0.3f),                  // Mb3ChSe
    text(876, "Peak"),                  // Mb3Dete
    number(886, 0.77f),                 // Mb3FB
    number(1870, 2.7f),                 // Mb3Look
    number(2510, 0.01f),                // Mb3LimD
    number(857, 0.3f),                  // Mb3ChSe
    text(877, "Peak"),                  // Mb3Dete
    number(887, 0.74f),                 // Mb3FB
    number(1871, 1.6f),                 // Mb3Look
    number(2511, 0.01f),                // Mb3LimD
    number(858, 0.3f),                  // Mb3ChSe
    text(878, "Peak"),                  // Mb3Dete
    number(888, 0.68f),                 // Mb3FB
    number(1872, 0.5f),                 // Mb3Look
    number(2512, 0.01f),                // Mb3LimD
    number(859, 0.0f),                  // Mb3ChSe
    text(879, "Peak"),                  // Mb3Dete
    number(889, 0.0f),                  // Mb3FB
    number(1873, 0.0f),                 // Mb3Look
    number(2513, 0.03f),                // Mb3LimD
    number(860, 0.0f),                  // Mb3ChSe
    text(880, "Peak"),                  // Mb3Dete
    number(890, 0.9f),                  // Mb3FB
    number(1874, 0.0f),                 // Mb3Look
    number(2514, 0.03f),                // Mb3LimD
    number(861, 0.0f),                  // Mb3ChSe
    text(881, "Peak"),                  // Mb3Dete
    number(891, 1.0f),                  // Mb3FB
    number(1875, 0.0f),                 // Mb3Look
    number(2515, 0.03f),                // Mb3LimD
};

// The smaller frequency stands under BpHigFrq, 30.0 with id 100, and the larger under BpLowFrq,
// 18000.0 with id 99; do not swap them to suit the words. BpPost occurs twice with opposite
// values, 0 under id 407 and 1 under 408, so both steps are needed and only the id separates them.
// BpPlMode and BpPlOrd are sent as text, and the order "8" must stay a string even though it looks
// like a number. The last step, 1884, carries a label with the prefix used in kBassBoost_2007_web
// but belongs to this run in body order.
constexpr PresetStep kOutputFilter_2007_web[] = {
    flag(98, 1),                        // BpEnable
    number(100, 30.0f),                 // BpHigFrq
    text(243, "No"),                    // BpPlMode
    text(379, "8"),                     // BpPlOrd
    flag(407, 0),                       // BpPost
    flag(408, 1),                       // BpPost
    number(99, 18000.0f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

// BbEnable is 0, and the other settings still follow with full values, so the list describes the
// section completely whether it is on or off. Changing flag 244 alone would leave the rest as it
// stands here. The four frequencies form two ranges that meet: 290.0 to 340.0 under ids 247 and
// 248, then 340.0 to 390.0 under 249 and 250, each 50.0 wide. When 248 is moved, move 249 with it,
// or the ranges overlap or leave a gap. Id 252, the BbClpRel flag, comes before the BbClp value
// with id 251.
constexpr PresetStep kBassBoost_2007_web[] = {
    flag(244, 0),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(529, 0.1f),                  // BbStren
    number(247, 290.0f),                // BbFrq1
    number(248, 340.0f),                // BbFrq2
    number(249, 340.0f),                // BbHFrq1
    number(250, 390.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 1.3f),                  // BbClp
    flag(253, 1),                       // BbPreLou
};

// Flag 2455 stands second, straight after the enabling flag 257, although its id is far from the
// rest; ids 258 to 261 then follow in order. The last two steps, 332 and 333, carry MbI labels and
// not the Pr prefix, yet they are sent in this run and not with the multiband segments. Leave them
// here if the body order is to hold, and look here when searching for them. Both are whole numbers
// written as floats, 128.0 and 32.0, because number() is used for counts and fractions alike.
constexpr PresetStep kPhaseRotator_2007_web[] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 1),                      // PrEarly
    number(258, 28.0f),                 // PrFrq
    number(259, 170.0f),                // PrSpd
    number(260, 1.51f),                 // PrRot
    number(261, 0.984f),                // PrSmoot
    number(332, 128.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

// Si2Enab is 0, yet the section is listed in full, down to the 256-point curve kSi2PEQ_2007_web
// and its own flag 564, which is 1. Two flags thus stand in front of that curve, 549 for the
// section and 564 for the curve, and setting one does not set the other. Si2DyRi is 1.0 under id
// 562 and 0.0 under 563, and Si2B1770 is 1 under 560 and 0 under 561. Several labels, such as
// Si2Rat and Si2Dwn, also occur band by band in kMultibandCompressor3_2007_web, so a search by
// label finds both places; search for the id.
constexpr PresetStep kSinglebandCompressor2_2007_web[] = {
    flag(549, 0),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    number(1887, 1.0f),                 // Si2Dens
    number(1888, 1.0f),                 // Si2Aggr
    number(553, 13.182935f),            // Si2Rat
    number(555, 4.0f),                  // Si2Dwn
    number(554, 210.85066f),            // Si2Ups
    number(824, 25.0f),                 // Si2Brak
    number(2458, 5.0f),                 // Si2AtGa
    number(2459, 2.97f),                // Si2RlGa
    number(2494, 8.0f),                 // Si2UpTr
    number(551, 0.6117387f),            // Si2Amp
    number(823, 1.48f),                 // Si2AmpO
    number(552, 29138.633f),            // Si2Thre
    number(557, 2.0f),                  // Si2Knee
    number(556, 0.1f),                  // Si2Gat
    number(559, 0.0f),                  // Si2ChSe
    text(822, "Peak"),                  // Si2Dete
    number(821, 0.0f),                  // Si2FB
    number(1878, 0.0f),                 // Si2Look
    number(2506, 0.03f),                // Si2LimD
    flag(1806, 0),                      // Si2FAOn
    number(1807, 2.0f),                 // Si2FARat
    number(1855, 4.0f),                 // Si2FMin
    number(1852, 1.5f),                 // Si2FAttF
    number(1853, 1.0f),                 // Si2FRelF
    number(562, 1.0f),                  // Si2DyRi
    number(563, 0.0f),                  // Si2DyRi
    number(558, 2097152.0f),            // Si2Lim
    flag(560, 1),                       // Si2B1770
    flag(561, 0),                       // Si2B1770
    flag(564, 1),                       // Si2PeqOn
    curve(565, kSi2PEQ_2007_web),       // Si2PEQ
};

constexpr PresetStep kExtraLoudness_2007_web[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.04f),                   // LdVal
    flag(349, 1),                       // OvEnab
    number(441, 0.17f),                 // LdBsShSt
    number(442, 400.0f),                // LdBsShFr
    flag(262, 0),                       // LdBsDc
    flag(212, 0),                       // LdBsPrEn
    flag(213, 0),                       // LdBsPr2S
    number(214, 130.0f),                // LdBsFilt
    number(215, 0.0f),                  // LdBsShap
    number(419, 85864.0f),              // LdHiDees
    number(468, 0.25f),                 // LdHiDeSl
    flag(436, 1),                       // LdGapAlw
    flag(437, 1),                       // LdGapAHq
    flag(438, 1),                       // LdGapPre
    flag(439, 1),                       // LdGapPHq
    number(397, 6.0f),                  // LdQual
    flag(389, 0),                       // LdOverLq
    flag(404, 1),                       // LdOverLq
    number(280, 0.1f),                  // LdRefl
    flag(420, 1),                       // LdBsEnab
    number(409, 4.0f),                  // LdBsClSt
    number(395, 170.0f),                // LdBsClF1
    number(396, 170.0f),                // LdBsClF2
    number(311, 0.85f),                 // LdBsClSt
    number(294, 0.5f),                  // LdBsClDy
    number(545, 0.042f),                // LdBsDely
    number(546, 0.94f),                 // LdBsDeMx
    number(826, 0.5f),                  // LdBsDeSt
    number(547, 20.0f),                 // LdBsDeRs
    number(394, 1.5f),                  // LdSensMi
    number(449, 0.3f),                  // LdSensHi
    number(398, 5.0f),                  // LdSmooW
    number(399, 0.27863947f),           // LdSmooSt
    number(400, 0.02f),                 // LdHiDiAl
    number(410, 3.0f),                  // LdBsClSt
    number(443, 0.02f),                 // LdHiPrio
    flag(440, 1),                       // LdAsymBs
    number(465, 2.0f),                  // LdAirSho
    number(466, 0.0f),                  // LdAirLon
    number(467, 0.5f),                  // LdAirSen
    number(445, 0.2f),                  // LdTimeSh
    number(446, 0.2f),                  // LdTimeMi
    number(312, 0.0f),                  // LdDisBs
    number(292, 1.0f),                  // LdDisMi
    number(411, 0.5f),                  // LdDisHi
    flag(548, 1),                       // LdDisPr
    flag(2518, 1),                      // LdDisHi
};

}  // namespace

// The position in this list is the sending order, so add or move entries with care. Sections that
// are split need their parts in sequence: the three kZadozerEdovovuz2_2007_web arrays alternate
// with two shared segments, and two of the arrays stop in the middle of a group that goes on
// behind them. The multiband segment ending in V2 comes before the one without it. No step counts
// are written here. A const array at namespace scope has internal linkage unless an earlier
// declaration says extern, so keep the name and type in line with the header that other files
// include.
const PresetSegment body_2007_web[] = {
    kCommon_2007_web,
    kDeclipper_2007_web,
    kNoiseGateNoisEnabOnNoisLevl0_10107365,
    kFmHissFmHiEnabOffFmHiHiMe7_5,
    kZadozerEdovovuz2_2007_web,
    kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2_2007_web_2,
    kZadozerEdovovuz2XpRsLMul2_4,
    kZadozerEdovovuz2_2007_web_3,
    kPreCompressor_2007_web,
    kPreCompressorBassAbEnabOffAbRelMax2,
    kPostAgcCompressor_2007_web,
    kStereo_2007_web,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_2007_web,
    kMultibandCompressor3_2007_web,
    kMultibandCompressorMbEnableOffMbComLim0_4,
    kMultibandCompressorMbClpB012_0671854V2,
    kMultibandCompressorMbClpB012_0671854,
    kMultibandCompressorMbUp_B093_688eMinus05,
    kOutputFilter_2007_web,
    kPhaseEqualizerPhEqOnOffPhEqPeqKPhaseEqualizer76,
    kBassBoost_2007_web,
    kPhaseRotator_2007_web,
    kSinglebandCompressor2_2007_web,
    kSinglebandCompressorSiEnabOffSiMaxVol0_8,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime15,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75,
    kExtraLoudness_2007_web,
};

}  // namespace vantrel::body_tables
