// The web and generic preset bodies of 0x20002, 0x21001 and 0x22005 (each
// serves its generic "(soft)" row and its web/DAB/HD row): every setting,
// curve points included, in body order, one segment per section of the layout
// (0x20002 and 0x21001 the short layout of 3,092 settings, 0x22005 the long
// one of 3,206), from the declipper (or PNR) to the 64-point "PER" curve of
// the extra loudness. Curve points run from element 0 upwards. Each curve is a
// list of rows at its point indices (runs of one value and stretches), and a
// curve that bodies of other files send too is the one of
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

constexpr auto kPhEqPeq_1895_20002 = curve_points<256>({
    run(0, 7, 30.0f, kGiven),
    run(8, 36, 30.204084f, kChosen),
    run(37, 56, 30.0f, kGiven),
    run(57, 70, 29.79592f, kChosen),
    run(71, 255, 0.0f, kGiven)});

constexpr auto kAgPEQ_1548_20002 = curve_points<256>({
    run(0, 25, -12.0f, kGiven),
    at(26, {-11.782312f, -11.564626f, -11.564626f, -11.1292515f, -10.911564f, -10.693877f}, kChosen),
    at(32, {-10.693877f, -10.530612f, -10.367347f, -10.204082f, -10.040816f, -9.877551f, -9.714286f, -9.551021f}, kChosen),
    at(40, {-9.387754f, -9.224489f, -9.061224f, -8.897959f, -8.734694f, -8.571428f, -8.408163f, -8.244898f}, kChosen),
    at(48, {-8.081633f, -7.8214283f, -7.5612245f, -7.30102f, -7.0408163f, -6.780612f, -6.520408f, -6.260204f}, kChosen),
    at(56, {-6.0f, -5.7397957f, -5.4795914f, -5.2193875f, -4.959183f, -4.6989794f, -4.438775f, -4.178571f}, kChosen),
    at(64, {-3.918367f, -3.616954f, -3.3155413f, -3.0141284f, -2.7127156f, -2.4113028f, -2.10989f, -1.808477f}, kChosen),
    at(72, {-1.5070642f, -1.2056514f, -0.9042385f, -0.6028257f, -0.30141285f, 0.0f, 0.20622988f, 0.41245976f}, kChosen),
    at(80, {0.61868966f, 0.8249195f, 1.0311494f, 1.2373793f, 1.4436092f, 1.649839f, 1.856069f, 2.0622988f}, kChosen),
    at(88, {2.2685287f, 2.4747586f, 2.6809886f, 2.8872185f, 3.0934484f, 3.299678f, 3.505908f, 3.712138f}, kChosen),
    at(96, {3.9183679f, 3.9989264f, 4.079485f, 4.1600432f, 4.240602f, 4.3211603f, 4.401719f, 4.4822774f}, kChosen),
    at(104, {4.5628357f, 4.6433945f, 4.723953f, 4.8045115f, 4.88507f, 4.965628f, 5.046187f, 5.126745f}, kChosen),
    at(112, {5.207304f, 5.2878623f, 5.368421f}, kChosen),
    run(115, 117, 5.4489794f, kGiven),
    at(118, {5.3877554f}, kGiven),
    run(119, 123, 5.4489794f, kGiven),
    at(124, {5.412245f, 5.37551f, 5.338775f, 5.3020406f}, kChosen),
    at(128, {5.265306f, 5.147567f, 5.029827f, 4.912088f, 4.7943482f, 4.676609f, 4.5588694f, 4.44113f}, kChosen),
    at(136, {4.3233905f, 4.2056513f, 4.0879116f, 3.9701724f, 3.852433f, 3.7346935f, 3.616954f, 3.4992146f}, kChosen),
    at(144, {3.3814752f, 3.2637358f, 3.1459963f, 3.028257f, 2.9105177f, 2.7927783f, 2.6750388f, 2.5572994f}, kChosen),
    at(152, {2.43956f, 2.3218205f}, kChosen),
    run(154, 159, 2.204081f, kGiven),
    at(160, {2.2857141f, 2.4642856f, 2.642857f, 2.8214283f, 2.9999998f, 3.1785712f, 3.3571427f, 3.5357141f}, kChosen),
    at(168, {3.7142854f, 3.8928568f, 4.0714283f, 4.2499995f, 4.428571f, 4.6071424f, 4.785714f, 4.9642854f}, kChosen),
    at(176, {5.1428566f, 5.3214283f, 5.4999995f, 5.678571f, 5.8571424f, 6.035714f, 6.2142854f, 6.3928566f}, kChosen),
    at(184, {6.5714283f, 6.7499995f, 6.928571f, 7.1071424f, 7.2857137f, 7.4642854f, 7.6428566f, 7.8214283f}, kChosen),
    at(192, {7.9999995f}, kChosen),
    run(193, 197, 8.081633f, kGiven),
    at(198, {8.018141f, 7.9546485f}, kChosen),
    at(200, {7.891156f, 7.8276644f, 7.764172f, 7.7006803f, 7.637188f, 7.573696f, 7.510204f, 7.446712f}, kChosen),
    at(208, {7.3832197f, 7.319728f, 7.2562356f, 7.192744f, 7.1292515f, 7.0657597f, 7.0022674f, 6.9387755f}, kChosen),
    at(216, {6.8752832f, 6.8117914f, 6.748299f, 6.6848073f, 6.621315f, 6.557823f, 6.494331f, 6.430839f}, kChosen),
    at(224, {6.367347f, 6.244898f, 6.122449f, 6.0f, 5.877551f, 5.755102f, 5.6326528f, 5.510204f}, kChosen),
    at(232, {5.387755f, 5.265306f, 5.142857f, 5.020408f, 4.897959f, 4.7755103f, 4.6530614f, 4.530612f}, kChosen),
    at(240, {4.408163f, 4.285714f, 4.163265f, 4.0408163f, 3.9183674f, 3.7959185f, 3.6734695f, 3.5510204f}, kChosen),
    at(248, {3.4285715f, 3.3061225f, 3.1836736f, 3.0612247f, 2.9387755f, 2.8163266f, 2.6938777f, 2.6938777f}, kChosen)});

constexpr auto kPACPEQ_1275_20002 = curve_points<256>({
    at(0, {-10.938775f, -10.938775f}, kChosen),
    run(2, 4, -10.804665f, kChosen),
    run(5, 7, -10.402332f, kChosen),
    at(8, {-10.0f, -10.0f}, kChosen),
    run(10, 12, -9.731778f, kChosen),
    at(13, {-9.329446f, -9.329446f, -9.061224f}, kChosen),
    at(16, {-9.061224f, -8.9469385f, -8.9469385f, -8.718367f, -8.718367f, -8.489796f, -8.375509f, -8.375509f}, kChosen),
    at(24, {-8.146938f, -8.146938f, -7.918367f, -7.804081f, -7.804081f, -7.5755095f, -7.461224f, -7.346938f}, kChosen),
    at(32, {-7.346938f, -7.198979f, -7.0510197f, -6.903061f, -6.7551017f, -6.6071424f, -6.459183f, -6.311224f}, kChosen),
    at(40, {-6.163265f, -6.015306f, -5.867347f, -5.7193875f, -5.5714283f, -5.423469f, -5.2755103f, -5.127551f}, kChosen),
    at(48, {-4.979592f, -4.755102f, -4.530612f, -4.3061223f, -4.0816326f, -3.857143f, -3.632653f, -3.408163f}, kChosen),
    at(56, {-3.1836734f, -2.9591837f, -2.7346938f, -2.5102038f, -2.2857141f, -2.0612245f, -1.8367345f, -1.6122447f}, kChosen),
    at(64, {-1.3877549f, -1.1700678f, -0.95238066f, -0.7346935f, -0.5170064f, -0.29931924f, -0.0816321f, 0.0816332f}, kChosen),
    at(72, {0.0816332f, 0.0f, 0.0816332f, 0.1632646f, 0.2448978f}, kChosen),
    run(77, 177, 0.0f, kChosen),
    at(178, {0.3265311f, 0.19533576f, 0.0641404f, -0.06705495f, -0.19825031f, -0.32944566f}, kChosen),
    at(184, {-0.460641f, -0.59183633f, -0.7230317f, -0.85422707f, -0.98542243f, -1.1166178f, -1.2478131f, -1.3790085f}, kChosen),
    at(192, {-1.5102038f, -1.6492344f, -1.788265f, -1.9272957f, -2.0663261f, -2.2053568f, -2.3443875f, -2.483418f}, kChosen),
    at(200, {-2.6224487f, -2.7614794f, -2.9005098f, -3.0395405f, -3.1785712f, -3.3176017f, -3.4566324f, -3.5956628f}, kChosen),
    at(208, {-3.7346935f, -3.8737242f, -4.012755f, -4.1517854f, -4.290816f, -4.429847f, -4.568877f, -4.7079077f}, kChosen),
    at(216, {-4.846938f, -4.985969f, -5.1249995f, -5.26403f, -5.403061f, -5.5420914f, -5.681122f, -5.8201528f}, kChosen),
    at(224, {-5.959183f, -6.081632f, -6.204081f, -6.3265305f, -6.4489794f, -6.5714283f, -6.693877f, -6.8163266f}, kChosen),
    at(232, {-6.9387755f, -7.0612245f, -7.1836734f, -7.306123f, -7.4285717f, -7.5510206f, -7.6734695f, -7.7959185f}, kChosen),
    at(240, {-7.918368f, -8.040816f, -8.163266f, -8.285715f, -8.408164f, -8.530613f, -8.653062f, -8.775511f}, kChosen),
    at(248, {-8.89796f, -9.020409f, -9.1428585f, -9.265307f, -9.387756f, -9.510205f, -9.632654f, -12.0f}, kChosen)});

constexpr auto kEqPeq_1004_20002 = curve_points<256>({
    at(0, {-6.7959185f, -6.7959185f}, kGiven),
    run(2, 4, -6.629738f, kChosen),
    run(5, 7, -6.1311955f, kChosen),
    at(8, {-5.632653f, -5.632653f}, kChosen),
    run(10, 12, -5.3002915f, kChosen),
    at(13, {-4.801749f, -4.801749f, -4.4693875f}, kChosen),
    at(16, {-4.4693875f, -4.367347f, -4.367347f, -4.163265f, -4.163265f, -3.9591835f, -3.8571424f, -3.8571424f}, kChosen),
    at(24, {-3.653061f, -3.653061f, -3.4489791f, -3.3469384f, -3.3469384f, -3.1428568f, -3.0408158f, -2.938775f}, kChosen),
    at(32, {-2.938775f, -2.80102f, -2.6632648f, -2.5255098f, -2.3877547f, -2.2499995f, -2.1122446f, -1.9744895f}, kChosen),
    at(40, {-1.8367343f, -1.6989791f, -1.5612241f, -1.4234691f, -1.2857139f, -1.1479588f, -1.0102037f, -0.8724486f}, kChosen),
    at(48, {-0.7346935f, -0.55102015f, -0.36734676f, -0.18367338f}, kChosen),
    run(52, 89, 0.0f, kChosen),
    at(90, {0.19387758f, 0.38775516f, 0.58163273f, 0.7755103f, 0.9693879f}, kChosen),
    run(95, 126, 1.1632655f, kGiven),
    run(127, 149, 1.1020405f, kGiven),
    run(150, 155, 1.0408162f, kGiven),
    at(156, {0.96734685f, 0.8938775f, 0.8204081f, 0.74693877f}, kChosen),
    at(160, {0.6734694f, 0.63775516f, 0.6020409f, 0.5663266f, 0.5306124f, 0.4948981f, 0.45918387f, 0.4234696f}, kChosen),
    at(168, {0.38775533f, 0.3520411f, 0.31632683f, 0.28061256f}, kChosen),
    run(172, 177, 0.2448983f, kGiven),
    at(178, {0.281633f, 0.31836766f, 0.35510236f, 0.39183703f, 0.4285717f, 0.4653064f}, kChosen),
    at(184, {0.5020411f, 0.53877574f, 0.57551044f, 0.61224514f, 0.6489798f, 0.6857145f, 0.7224492f, 0.7591838f}, kChosen),
    at(192, {0.7959185f, 0.94897974f, 1.1020409f, 1.255102f, 1.4081633f, 1.5612245f}, kChosen),
    run(198, 225, 1.7142856f, kGiven),
    run(226, 229, 1.7755105f, kGiven),
    at(230, {1.5979595f, 1.4204085f}, kChosen),
    at(232, {1.2428573f, 1.0653063f, 0.8877553f, 0.71020424f, 0.53265315f, 0.35510212f, 0.17755106f}, kChosen),
    run(239, 255, 0.0f, kChosen)});

constexpr auto kSi2PEQ_565_20002 = curve_points<256>({
    at(0, {-5.7142854f, -5.7142854f}, kChosen),
    run(2, 4, -5.959183f, kChosen),
    run(5, 7, -5.9369197f, kChosen),
    at(8, {-5.8701296f, -5.8701296f}, kChosen),
    run(10, 12, -5.8256025f, kChosen),
    at(13, {-5.7588124f, -5.7588124f, -5.7142854f}, kChosen),
    at(16, {-5.7142854f, -5.692517f, -5.692517f, -5.648979f, -5.648979f, -5.605442f, -5.5836735f, -5.5836735f}, kChosen),
    at(24, {-5.540136f, -5.540136f, -5.4965987f, -5.47483f, -5.47483f, -5.4312925f, -5.409524f, -5.3877554f}, kChosen),
    at(32, {-5.3877554f}, kChosen),
    run(33, 47, -5.2244897f, kChosen),
    at(48, {-5.3877554f, -5.4081635f, -5.4285717f, -5.44898f, -5.469388f, -5.489796f, -5.5102043f, -5.5306125f}, kChosen),
    at(56, {-5.5510206f, -5.5714283f, -5.5918365f, -5.6122446f, -5.6326528f, -5.653061f, -5.673469f, -5.693877f}, kChosen),
    at(64, {-5.7142854f, -5.711564f, -5.708843f, -5.7061224f, -5.703401f, -5.70068f, -5.697959f, -5.695238f}, kChosen),
    at(72, {-5.692517f, -5.6897955f, -5.6870747f, -5.684354f, -5.6816325f, -5.678911f, -5.6761904f, -5.6734695f}, kChosen),
    at(80, {-5.670748f, -5.668027f, -5.665306f, -5.6625853f, -5.659864f, -5.6571426f, -5.654422f, -5.651701f}, kChosen),
    at(88, {-5.6489797f, -5.6462584f, -5.6435375f, -5.6408167f, -5.6380954f, -5.635374f, -5.632653f, -5.5510206f}, kChosen),
    at(96, {-5.4693875f, -5.2594748f, -5.0495625f, -4.83965f, -4.6297374f, -4.4198246f, -4.2099123f, -3.9999998f}, kChosen),
    at(104, {-3.7900872f, -3.5801747f, -3.3702621f, -3.1603496f, -2.950437f, -2.7405245f, -2.530612f, -2.342229f}, kChosen),
    at(112, {-2.1538458f, -1.9654628f, -1.7770797f, -1.5886966f, -1.4003136f, -1.2119305f, -1.0235474f, -0.83516437f}, kChosen),
    at(120, {-0.6467813f, -0.45839822f, -0.27001518f}, kChosen),
    run(123, 125, -0.0816321f, kGiven),
    run(126, 255, 0.0f, kGiven)});

constexpr auto kSideChainCurve_21001 = curve_points<256>({
    run(0, 46, -12.0f, kGiven),
    at(47, {-11.997944f}, kChosen),
    at(48, {-11.991777f, -11.981504f, -11.967132f, -11.948669f, -11.92613f, -11.899529f, -11.868886f, -11.83422f}, kChosen),
    at(56, {-11.795555f, -11.752918f, -11.706339f, -11.6558485f, -11.601482f, -11.543277f, -11.481273f, -11.415512f}, kChosen),
    at(64, {-11.346039f, -11.2729025f, -11.196153f, -11.115841f, -11.032023f, -10.944757f, -10.854102f, -10.76012f}, kChosen),
    at(72, {-10.662876f, -10.562436f, -10.458869f, -10.352246f, -10.2426405f, -10.130128f, -10.014784f, -9.896688f}, kChosen),
    at(80, {-9.775923f, -9.652569f, -9.526711f, -9.3984375f, -9.267835f, -9.134992f, -9.0f, -8.862952f}, kChosen),
    at(88, {-8.723943f, -8.583067f, -8.44042f, -8.296101f, -8.1502075f, -8.002841f, -7.854102f, -7.704092f}, kChosen),
    at(96, {-7.552914f, -7.400672f, -7.2474704f, -7.0934134f, -6.9386067f, -6.7831573f, -6.6271706f, -6.4707546f}, kChosen),
    at(104, {-6.314016f, -6.1570616f, -6.0f, -5.7382836f, -5.4770656f, -5.2168427f, -4.958111f, -4.701362f}, kChosen),
    at(112, {-4.447086f, -4.195765f, -3.947879f, -3.7038994f, -3.4642904f, -3.2295084f, -3.0f, -2.7762024f}, kChosen),
    at(120, {-2.5585413f, -2.3474314f, -2.1432743f, -1.9464587f, -1.7573593f, -1.576336f, -1.4037334f, -1.23988f}, kChosen),
    at(128, {-1.0850878f, -0.9396513f, -0.80384755f, -0.677935f, -0.5621533f, -0.4567228f, -0.36184427f, -0.2776983f}, kChosen),
    at(136, {-0.20444505f, -0.14222395f, -0.09115348f, -0.05133083f, -0.02283181f, -0.005710671f}, kChosen),
    run(142, 153, 0.0f, kGiven),
    at(154, {-0.14231484f, -0.28173256f, -0.41541502f, -0.54064083f, -0.65486073f, -0.7557496f}, kChosen),
    at(160, {-0.8412535f, -0.90963197f, -0.959493f, -0.98982143f, -1.0f, -0.98982143f, -0.959493f, -0.90963197f}, kChosen),
    at(168, {-0.8412535f, -0.7557496f, -0.65486073f, -0.54064083f, -0.41541502f, -0.28173256f, -0.14231484f, 0.0f}, kChosen),
    at(176, {0.13052619f, 0.25881904f, 0.38268343f, 0.5f, 0.6087614f, 0.70710677f, 0.7933533f, 0.8660254f}, kChosen),
    at(184, {0.9238795f, 0.9659258f, 0.9914449f, 1.0f, 0.9914449f, 0.9659258f, 0.9238795f, 0.8660254f}, kChosen),
    at(192, {0.7933533f, 0.70710677f, 0.6087614f, 0.5f, 0.38268343f, 0.25881904f, 0.13052619f, 0.0f}, kChosen),
    at(200, {-0.084138766f, -0.16821134f, -0.25215158f, -0.33589342f, -0.419371f, -0.50251865f, -0.58527094f, -0.6675628f}, kChosen),
    at(208, {-0.74932945f, -0.83050656f, -0.91103023f, -0.9908372f, 0.0f, -1.1480503f, -1.2253327f, -1.3016512f}, kChosen),
    at(216, {-1.3769456f, -1.4511566f, -1.5242261f, -1.5960963f, -1.6667107f, -1.7360139f, -1.8039513f, -1.8704695f}, kChosen),
    at(224, {-1.935516f, -1.9990398f, -2.0609908f, -2.1213202f, -2.179981f, -2.2369266f, -2.292112f, -2.3454945f}, kChosen),
    at(232, {-2.3970315f, -2.4466827f, -2.4944088f, -2.5401726f, -2.583938f, -2.6256702f, -2.6653368f, -2.7029066f}, kChosen),
    at(240, {-2.7383497f, -2.7716386f, -2.8027468f, -2.83165f, -2.8583255f, -2.882752f, -2.9049106f, -2.9247837f}, kChosen),
    at(248, {-2.9423559f, -2.957613f, -2.9705434f, -2.9811366f, -2.9893844f, -2.9952805f, -2.9988198f, -3.0f}, kChosen)});

constexpr auto kPhEqPeq_1895_22005 = curve_points<256>({
    at(0, {40.408165f, 40.408165f}, kGiven),
    run(2, 7, 40.612244f, kGiven),
    run(8, 12, 40.204082f, kGiven),
    run(13, 16, 39.999996f, kGiven),
    at(17, {39.387753f, 39.387753f, 38.741493f, 38.741493f, 37.448975f, 36.80272f, 36.80272f}, kChosen),
    at(24, {35.5102f, 35.5102f, 34.45578f, 33.40136f, 33.40136f, 31.292517f, 30.238094f, 29.183674f}, kChosen),
    at(32, {29.183674f, 27.87172f, 26.559767f, 25.247812f, 23.93586f, 22.623905f, 21.311953f, 19.999998f}, kChosen),
    at(40, {18.367346f, 16.734692f, 15.102039f, 13.469387f, 11.836735f, 10.204082f, 8.02721f, 5.850339f}, kChosen),
    at(48, {3.6734676f}, kGiven),
    run(49, 255, 0.0f, kGiven)});

constexpr auto kEqPeq_1004_22005 = curve_points<256>({
    run(0, 23, 0.0f, kGiven),
    at(24, {0.0612249f, 0.0612249f, 0.19387789f, 0.32653087f, 0.32653087f, 0.5918368f, 0.7244898f, 0.8571428f}, kChosen),
    at(32, {0.8571428f, 0.945153f, 1.0331632f, 1.1211734f, 1.2091836f, 1.2971938f, 1.385204f, 1.4732141f}, kChosen),
    at(40, {1.5612245f, 1.6492347f, 1.7372448f, 1.825255f, 1.9132652f, 2.0012753f, 2.0892856f, 2.1772957f}, kChosen),
    at(48, {2.265306f, 2.2857141f, 2.3061223f, 2.3265305f, 2.3469388f, 2.367347f, 2.3877552f, 2.4081633f}, kChosen),
    at(56, {2.4285715f, 2.4489799f, 2.469388f, 2.4897962f}, kChosen),
    run(60, 63, 2.5102043f, kGiven),
    at(64, {2.4489794f, 2.373469f, 2.297959f, 2.2224488f, 2.1469386f, 2.0714283f, 1.9959182f, 1.920408f}, kChosen),
    at(72, {1.8448977f, 1.7693876f, 1.6938773f, 1.6183672f, 1.5428569f, 1.4673468f, 1.3918366f, 1.3163264f}, kChosen),
    at(80, {1.2408162f, 1.165306f, 1.0897958f, 1.0142856f, 0.9387754f, 0.8632652f, 0.787755f, 0.7122448f}, kChosen),
    at(88, {0.6367346f, 0.5612244f, 0.4857142f, 0.410204f, 0.3346938f, 0.2591836f, 0.1836734f, 0.18007196f}, kChosen),
    at(96, {0.17647055f, 0.17286912f, 0.16926768f, 0.16566627f, 0.16206484f, 0.15846342f, 0.15486199f, 0.15126055f}, kChosen),
    at(104, {0.14765914f, 0.1440577f, 0.14045627f, 0.13685486f, 0.13325343f, 0.12965201f, 0.12605058f, 0.122449145f}, kChosen),
    at(112, {0.11884772f, 0.115246296f, 0.11164487f, 0.10804344f, 0.104442015f, 0.10084059f, 0.09723917f, 0.093637735f}, kChosen),
    at(120, {0.09003631f, 0.086434886f, 0.08283346f, 0.07923203f, 0.075630605f, 0.07202918f, 0.06842776f, 0.064826325f}, kChosen),
    run(128, 160, 0.0612249f, kChosen),
    at(161, {0.06696469f, 0.07270449f, 0.07844428f, 0.08418407f, 0.089923866f, 0.09566367f, 0.10140346f}, kChosen),
    at(168, {0.10714325f, 0.112883046f, 0.11862284f, 0.12436263f, 0.13010243f, 0.13584222f, 0.14158201f, 0.1473218f}, kChosen),
    at(176, {0.1530616f, 0.15880139f, 0.16454118f, 0.17028098f, 0.17602077f, 0.18176056f, 0.18750037f, 0.19324017f}, kChosen),
    at(184, {0.19897996f, 0.20471975f, 0.21045955f, 0.21619934f, 0.22193913f, 0.22767892f, 0.23341872f, 0.23915851f}, kChosen),
    at(192, {0.2448983f, 0.23915851f, 0.23341872f, 0.22767892f, 0.22193913f, 0.21619934f, 0.21045955f, 0.20471975f}, kChosen),
    at(200, {0.19897996f, 0.19324017f, 0.18750037f, 0.18176056f, 0.17602077f, 0.17028098f, 0.16454118f, 0.15880139f}, kChosen),
    at(208, {0.1530616f, 0.1473218f, 0.14158201f, 0.13584222f, 0.13010243f, 0.12436263f, 0.11862284f, 0.112883046f}, kChosen),
    at(216, {0.10714325f, 0.10140346f, 0.09566367f, 0.089923866f, 0.08418407f, 0.07844428f, 0.07270449f, 0.06696469f}, kChosen),
    run(224, 247, 0.0612249f, kChosen),
    at(248, {-0.0612241f, -0.2448975f, -0.7346935f, -1.3469388f, -7.040816f, -8.142858f, -8.693877f, -9.0f}, kChosen)});

constexpr PresetStep kDeclipper_20002[] = {
    flag(351, 1),                       // DcEnable
    flag(356, 0),                       // DcAnalog
    flag(1546, 1),                      // DcMp3
    number(353, 1.0f),                  // DcMp3Smp
    number(352, 0.925f),                // DcMp3Mar
    flag(367, 1),                       // DcTiltOn
    flag(363, 0),                       // DcChkTil
    number(366, 0.0f),                  // DcTilDef
    number(368, -0.25f),                // DcTilMin
    number(369, 0.25f),                 // DcTilMax
    number(375, 0.027777778f),          // DcTilMov
    number(354, 30.0f),                 // DcQual
    number(355, 0.87f),                 // DcStepRd
    number(358, 0.151f),                // DcMaxDis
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
    number(372, 1.0f),                  // DcIfMar
    flag(370, 0),                       // DcChkSym
    number(382, 0.44f),                 // DcVeiNDw
    number(383, 1.16f),                 // DcVeiSDw
    number(384, 1.62f),                 // DcVeiS2N
    number(385, 0.9f),                  // DcVeiMar
};

constexpr PresetStep kNoiseGate_20002[] = {
    flag(11, 1),                        // NoisEnab
    flag(12, 0),                        // NoisDiff
    number(13, 0.11968125f),            // NoisLevl
    number(218, 0.2293709f),            // NoisLvl1
    number(219, 0.34121174f),           // NoisLvl2
    number(220, 0.46960145f),           // NoisLvl3
    number(221, 0.6389271f),            // NoisLvl4
    number(222, 0.72188044f),           // NoisLvl5
    number(223, 1.156121f),             // NoisLvl6
    number(224, 1.1325122f),            // NoisLvl7
};

constexpr PresetStep kMainGains_20002[] = {
    number(6, 3.163f),                  // MainPreA
    number(7, 1.0f),                    // MainPosA
    flag(540, 1),                       // MainPosL
};

constexpr PresetStep kZadozerEdovovuz2_20002[] = {
    flag(2176, 1),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 1.1556249f),           // XpMultTt
    number(2178, 9.0f),                 // Mb3Bands
    number(2179, 0.2f),                 // Mb3Coup
    number(2180, 0.3f),                 // Mb3LoLo
    number(2181, 0.82f),                // Mb3LoHi
    flag(2758, 1),                      // NDFlatTp
    number(2182, 0.0f),                 // Mb3Flat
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
    number(2282, 0.2f),                 // XpDetct
};

constexpr PresetStep kZadozerEdovovuz2_20002_2[] = {
    number(2431, 1.0f),                 // XpSmR
    number(2442, 1e-05f),               // XpFoll
    number(2412, 0.4f),                 // XpSmR
    number(2422, 0.5f),                 // XpSmR
    number(2432, 1.0f),                 // XpSmR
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
};

constexpr PresetStep kZadozerEdovovuz2_20002_3[] = {
    number(2204, 39.931576f),           // Mb3Frq01
    number(2224, 18.0f),                // Mb3Steep
    number(2759, 0.75f),                // NDFlatV
    number(2205, 99.7694f),             // Mb3Frq02
    number(2215, 6.0f),                 // Mb3Steep
    number(2225, 23.0f),                // Mb3Steep
    number(2760, 0.75f),                // NDFlatV
    number(2206, 210.06953f),           // Mb3Frq03
    number(2216, 18.0f),                // Mb3Steep
    number(2226, 32.0f),                // Mb3Steep
    number(2761, 0.75f),                // NDFlatV
    number(2207, 419.79822f),           // Mb3Frq04
    number(2217, 23.0f),                // Mb3Steep
    number(2227, 32.0f),                // Mb3Steep
    number(2762, 0.75f),                // NDFlatV
    number(2208, 849.98505f),           // Mb3Frq05
    number(2218, 23.0f),                // Mb3Steep
    number(2228, 32.0f),                // Mb3Steep
    number(2763, 0.75f),                // NDFlatV
    number(2209, 1749.9763f),           // Mb3Frq06
    number(2219, 23.0f),                // Mb3Steep
    number(2229, 32.0f),                // Mb3Steep
    number(2764, 0.75f),                // NDFlatV
    number(2210, 3599.846f),            // Mb3Frq07
    number(2220, 23.0f),                // Mb3Steep
    number(2230, 32.0f),                // Mb3Steep
    number(2765, 0.75f),                // NDFlatV
    number(2211, 7349.7734f),           // Mb3Frq08
    number(2221, 23.0f),                // Mb3Steep
    number(2231, 32.0f),                // Mb3Steep
    number(2766, 0.75f),                // NDFlatV
    number(2212, 15001.049f),           // Mb3Frq09
    number(2222, 23.0f),                // Mb3Steep
    number(2767, 0.75f),                // NDFlatV
    number(2234, 0.0f),                 // NDChSe
    text(2244, "Peak"),                 // NDDete
    number(2254, 3.0f),                 // NDLook
    number(2235, 0.0f),                 // NDChSe
    text(2245, "Peak"),                 // NDDete
    number(2255, 2.5f),                 // NDLook
    number(2236, 0.0f),                 // NDChSe
    text(2246, "Peak"),                 // NDDete
    number(2256, 2.0f),                 // NDLook
    number(2237, 0.0f),                 // NDChSe
    text(2247, "Peak"),                 // NDDete
    number(2257, 2.0f),                 // NDLook
    number(2238, 0.0f),                 // NDChSe
    text(2248, "Peak"),                 // NDDete
    number(2258, 1.5f),                 // NDLook
    number(2239, 0.0f),                 // NDChSe
    text(2249, "Peak"),                 // NDDete
    number(2259, 1.5f),                 // NDLook
    number(2240, 0.0f),                 // NDChSe
    text(2250, "Peak"),                 // NDDete
    number(2260, 1.2f),                 // NDLook
    number(2241, 0.0f),                 // NDChSe
    text(2251, "Peak"),                 // NDDete
    number(2261, 0.9f),                 // NDLook
    number(2242, 0.0f),                 // NDChSe
    text(2252, "Peak"),                 // NDDete
    number(2262, 0.9f),                 // NDLook
    number(2621, 40.0f),                // NDRmsBS
    number(2631, 1.5678f),              // NDPkBV
    number(2641, 60.0f),                // NDPkBS
    number(2651, 3.0f),                 // NDPkBP
    number(2622, 36.577065f),           // NDRmsBS
    number(2632, 1.5678f),              // NDPkBV
    number(2642, 125.0f),               // NDPkBS
    number(2652, 3.0f),                 // NDPkBP
    number(2623, 17.572876f),           // NDRmsBS
    number(2633, 1.5678f),              // NDPkBV
    number(2643, 140.0f),               // NDPkBS
    number(2653, 3.0f),                 // NDPkBP
    number(2624, 8.89205f),             // NDRmsBS
    number(2634, 1.5678f),              // NDPkBV
    number(2644, 160.0f),               // NDPkBS
    number(2654, 3.0f),                 // NDPkBP
    number(2625, 5.013363f),            // NDRmsBS
    number(2635, 1.5678f),              // NDPkBV
    number(2645, 160.0f),               // NDPkBS
    number(2655, 3.0f),                 // NDPkBP
    number(2626, 3.2952678f),           // NDRmsBS
    number(2636, 1.5678f),              // NDPkBV
    number(2646, 160.0f),               // NDPkBS
    number(2656, 3.0f),                 // NDPkBP
    number(2627, 2.5877404f),           // NDRmsBS
    number(2637, 1.5678f),              // NDPkBV
    number(2647, 160.0f),               // NDPkBS
    number(2657, 3.0f),                 // NDPkBP
    number(2628, 2.2761297f),           // NDRmsBS
    number(2638, 1.5678f),              // NDPkBV
    number(2648, 160.0f),               // NDPkBS
    number(2658, 3.0f),                 // NDPkBP
    number(2629, 2.1381679f),           // NDRmsBS
    number(2639, 1.5678f),              // NDPkBV
    number(2649, 160.0f),               // NDPkBS
    number(2659, 3.0f),                 // NDPkBP
};

constexpr PresetStep kPhaseRotator_20002[] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 0),                      // PrEarly
    number(258, 330.0f),                // PrFrq
    number(259, 1400.0f),               // PrSpd
    number(260, 4.0f),                  // PrRot
    number(261, 0.98f),                 // PrSmoot
    number(332, 128.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

constexpr PresetStep kPhaseEqualizer_20002[] = {
    flag(1894, 1),                      // PhEqOn
    number(3016, 1.3f),                 // PhLookA
    number(3018, 0.5f),                 // PhLookA
    curve(1895, kPhEqPeq_1895_20002),   // PhEqPeq
};

constexpr PresetStep kPreCompressor_20002[] = {
    flag(25, 1),                        // AgEnable
    number(27, 27534.713f),             // AgTarget
    flag(2608, 0),                      // AgMatrix
    number(2609, 0.5f),                 // AgMatSte
    number(2610, 0.0f),                 // AgMatStM
    flag(2611, 1),                      // AgMatSMx
    flag(330, 1),                       // AgGateBf
    number(274, 512.0f),                // AgGate
    number(432, 1.75f),                 // AgJmpTr
    number(433, 1.0f),                  // AgJmpSt
    number(444, 0.15f),                 // AgLoudVo
    flag(276, 0),                       // Ag1770Hd
    flag(337, 0),                       // Ag1770Bs
    flag(431, 0),                       // AgBS412
    number(350, 0.3f),                  // AgStart
    number(338, 1.5f),                  // AgUpPush
    number(254, 1.0f),                  // AgBands
    number(29, 1.489e-06f),             // AgUp_B01
    number(31, 8.4774e-05f),            // AgDn_B01
    number(256, 1.15f),                 // AgRmPA1
    number(30, 1.5783e-05f),            // AgUp_B03
    number(32, 5.4e-08f),               // AgDn_B03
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
    curve(1548, kAgPEQ_1548_20002),     // AgPEQ
    flag(2728, 1),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2747, 0.31f),                // AgSepOff
    number(2731, 2.5f),                 // AgSepBXL
    number(2729, 70.0f),                // AgSepBFr
    number(2730, 12.0f),                // AgSepBFS
    number(2754, 10.0f),                // AgSepBIR
    flag(2748, 1),                      // AHSepHOn
    number(2749, 1.5f),                 // AHSepOff
    number(2750, 4.0f),                 // AHSepHXL
    number(2751, 6100.0f),              // AHSepHFr
    number(2752, 6.0f),                 // AHSepHFS
    number(2753, 1.0f),                 // AgSepHIR
};

constexpr PresetStep kPostAgcCompressor_20002[] = {
    flag(1260, 1),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    text(3709, "New"),                  // PA12
    number(1885, 10.0f),                // Si1Aggr
    number(1262, 1.2345648f),           // PACThre
    number(1267, 15.0f),                // PACKnee
    number(1265, 4.0f),                 // PACDwn
    number(3710, 14.523219f),           // S3AThres
    flag(3786, 1),                      // PACSlAuA
    number(3711, 1.0f),                 // S3NSlowA
    number(3712, 0.1f),                 // S3ASlow
    number(3713, 0.05f),                // S3ATSpd
    number(2456, 1.0f),                 // PACAtGa
    number(1268, 32795.996f),           // PACLim
    number(3714, 4.0f),                 // S3LTIME
    number(2505, 0.002f),               // Si1LimD
    number(2701, 70.0f),                // PACLimRl
    flag(3715, 1),                      // S3LBC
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
    number(1266, 512.0f),               // PACGat
    text(1532, "RMS"),                  // PACDete
    number(3723, 1.0f),                 // S3Peak
    flag(1270, 1),                      // PACB1770
    flag(1271, 1),                      // PACB1770
    number(1531, 1.0f),                 // PACFB
    number(1263, 3.0f),                 // PACRat
    number(1269, 0.0f),                 // PACChSe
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
    curve(1275, kPACPEQ_1275_20002),    // PACPEQ
};

constexpr PresetStep kStereo_20002[] = {
    flag(225, 1),                       // StAzimEn
    number(17, 66.0f),                  // StAzLim
    number(18, 0.6f),                   // StAzSpd
    flag(227, 0),                       // StBoosEn
    flag(242, 1),                       // StBoRevb
    flag(231, 1),                       // StBoAbov
    number(228, 3.5f),                  // StBoStr
    number(229, 3.0f),                  // StBoMxIn
    number(230, 0.5f),                  // StBoMxIn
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

constexpr PresetStep kStereoDelay_20002[] = {
    flag(2800, 1),                      // StDlOn
    flag(2801, 0),                      // StDlDiff
    number(2803, 1.0f),                 // StDlLvl
    number(2802, 10.0f),                // StDlChan
    number(2804, 0.33f),                // StDlMax
    number(2805, 0.66f),                // StDlMaxZ
    number(2806, 0.02f),                // StDlMinZ
    number(2813, 36.0f),                // StDlHipS
    number(2814, 250.0f),               // StDlHipE
    number(2815, 2500.0f),              // StDlLopS
    number(2816, 15000.0f),             // StDlLopE
    number(2817, 0.43f),                // StDlLopL
    number(2826, 0.66f),                // StDlPVES
    number(2828, 4e-05f),               // StDlMETH
    number(2831, 1.3f),                 // StDlPDCM
    number(2832, 2.5f),                 // StDlPDCS
    number(2822, 0.02f),                // StDlPDAS
    number(2823, 0.0008f),              // StDlPDRS
    number(2824, 0.5f),                 // StDlPDR2
    number(2821, 0.001f),               // StDlPDFS
    number(2825, 1.0f),                 // StDlPDSM
    number(2808, 0.1f),                 // StDlPFAS
    number(2809, 5e-05f),               // StDlPFRS
    number(2812, 16.0f),                // StDl2nd
    number(2810, 0.01f),                // StDlAtAS
    number(2811, 0.001f),               // StDlAtRS
    number(2807, 1.4e-05f),             // StDlSOIT
    number(2820, 2.5f),                 // StDlLook
};

constexpr PresetStep kChannelDelay_20002[] = {
    flag(543, 0),                       // StAzFake
    number(97, 0.1f),                   // StAzChan
};

constexpr PresetStep kEqualizer_20002[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_1004_20002),     // EqPeq
};

constexpr PresetStep kMultibandCompressor3_20002[] = {
    flag(828, 1),                       // Mb3Enab
    text(3181, "New"),                  // Mb34
    number(1890, 0.5f),                 // Mb3Dens
    number(1891, 1.0f),                 // Mb3Aggr
    number(830, 9.339642f),             // Mb3Drive
    number(831, 0.51f),                 // Mb3Amp
    number(1804, 1.0f),                 // Mb3AttM
    number(1805, 1.0f),                 // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    flag(1893, 0),                      // Mb3HiMed
    number(829, 9.0f),                  // Mb3Bands
    number(1866, 0.0f),                 // Mb3Flat
    flag(2770, 0),                      // Mb3FlatT
    number(2480, 0.0f),                 // Mb3Flat
    flag(3811, 0),                      // Mb4FlatB
    number(3790, 1.0f),                 // M4GSpdW
    number(3791, 0.0f),                 // M4GStpW
    number(3792, 0.0f),                 // Mb4GatW
    number(1879, 0.0f),                 // Mb3Coup
    flag(3015, 0),                      // Mb3CoDo
    number(1880, 0.15f),                // Mb3LoLo
    number(1881, 0.9f),                 // Mb3LoHi
    flag(3019, 1),                      // Mb3NonLi
    number(3011, 0.03f),                // Mb3L1_0
    number(3012, 0.03f),                // Mb3L2_1
    number(3013, 0.05f),                // Mb3LN2N1
    number(3014, 0.12f),                // Mb3LN1N
    number(833, 40.0f),                 // Mb3Frq01
    number(903, 3.0f),                  // Si2Rat
    number(913, 65.60176f),             // Si2Dwn
    number(923, 0.001f),                // Si2Ups
    number(933, 25.0f),                 // Si2Brak
    number(834, 100.0f),                // Mb3Frq02
    number(904, 3.0f),                  // Si2Rat
    number(914, 65.65954f),             // Si2Dwn
    number(924, 0.001f),                // Si2Ups
    number(934, 25.0f),                 // Si2Brak
    number(835, 210.0f),                // Mb3Frq03
    number(905, 3.0f),                  // Si2Rat
    number(915, 65.65954f),             // Si2Dwn
    number(925, 0.001f),                // Si2Ups
    number(935, 25.0f),                 // Si2Brak
    number(836, 420.0f),                // Mb3Frq04
    number(906, 3.0f),                  // Si2Rat
    number(916, 65.65954f),             // Si2Dwn
    number(926, 0.001f),                // Si2Ups
    number(936, 25.0f),                 // Si2Brak
    number(837, 850.0f),                // Mb3Frq05
    number(907, 3.0f),                  // Si2Rat
    number(917, 65.63986f),             // Si2Dwn
    number(927, 0.001f),                // Si2Ups
    number(937, 25.0f),                 // Si2Brak
    number(838, 1750.0f),               // Mb3Frq06
    number(908, 3.0f),                  // Si2Rat
    number(918, 4.0f),                  // Si2Dwn
    number(928, 0.001f),                // Si2Ups
    number(938, 25.0f),                 // Si2Brak
    number(839, 3600.0f),               // Mb3Frq07
    number(909, 3.0f),                  // Si2Rat
    number(919, 4.0f),                  // Si2Dwn
    number(929, 0.001f),                // Si2Ups
    number(939, 25.0f),                 // Si2Brak
    number(840, 7350.0f),               // Mb3Frq08
    number(910, 3.0f),                  // Si2Rat
    number(920, 4.0f),                  // Si2Dwn
    number(930, 0.001f),                // Si2Ups
    number(940, 25.0f),                 // Si2Brak
    number(841, 15000.0f),              // Mb3Frq09
    number(911, 3.0f),                  // Si2Rat
    number(921, 4.0f),                  // Si2Dwn
    number(931, 0.001f),                // Si2Ups
    number(941, 25.0f),                 // Si2Brak
    number(893, 12305.953f),            // Mb3Thre
    number(943, 10.0f),                 // Si2Knee
    number(953, 0.0f),                  // Mb3Gat
    number(963, 2097152.0f),            // Mb3Lim
    flag(3647, 0),                      // M4LBC
    number(2703, 70.0f),                // Mb3LimRl
    number(863, 1.0f),                  // Mb3AmpO
    number(894, 12305.953f),            // Mb3Thre
    number(944, 10.0f),                 // Si2Knee
    number(954, 0.0f),                  // Mb3Gat
    number(964, 2097152.0f),            // Mb3Lim
    flag(3648, 0),                      // M4LBC
    number(2704, 70.0f),                // Mb3LimRl
    number(864, 1.02f),                 // Mb3AmpO
    number(895, 12305.953f),            // Mb3Thre
    number(945, 10.0f),                 // Si2Knee
    number(955, 0.0f),                  // Mb3Gat
    number(965, 2097152.0f),            // Mb3Lim
    flag(3649, 0),                      // M4LBC
    number(2705, 70.0f),                // Mb3LimRl
    number(865, 1.01f),                 // Mb3AmpO
    number(896, 8186.8237f),            // Mb3Thre
    number(946, 10.0f),                 // Si2Knee
    number(956, 0.0f),                  // Mb3Gat
    number(966, 2097152.0f),            // Mb3Lim
    flag(3650, 0),                      // M4LBC
    number(2706, 70.0f),                // Mb3LimRl
    number(866, 1.0f),                  // Mb3AmpO
    number(897, 8186.8237f),            // Mb3Thre
    number(947, 10.0f),                 // Si2Knee
    number(957, 0.0f),                  // Mb3Gat
    number(967, 2097152.0f),            // Mb3Lim
    flag(3651, 0),                      // M4LBC
    number(2707, 70.0f),                // Mb3LimRl
    number(867, 1.0f),                  // Mb3AmpO
    number(898, 8186.8237f),            // Mb3Thre
    number(948, 10.0f),                 // Si2Knee
    number(958, 0.0f),                  // Mb3Gat
    number(968, 2097152.0f),            // Mb3Lim
    flag(3652, 0),                      // M4LBC
    number(2708, 70.0f),                // Mb3LimRl
    number(868, 1.02f),                 // Mb3AmpO
    number(899, 8186.8237f),            // Mb3Thre
    number(949, 10.0f),                 // Si2Knee
    number(959, 0.0f),                  // Mb3Gat
    number(969, 2097152.0f),            // Mb3Lim
    flag(3653, 0),                      // M4LBC
    number(2709, 70.0f),                // Mb3LimRl
    number(869, 1.05f),                 // Mb3AmpO
    number(900, 8192.0f),               // Mb3Thre
    number(950, 10.0f),                 // Si2Knee
    number(960, 0.0f),                  // Mb3Gat
    number(970, 2097152.0f),            // Mb3Lim
    flag(3654, 0),                      // M4LBC
    number(2710, 70.0f),                // Mb3LimRl
    number(870, 1.05f),                 // Mb3AmpO
    number(901, 8192.0f),               // Mb3Thre
    number(951, 10.0f),                 // Si2Knee
    number(961, 0.0f),                  // Mb3Gat
    number(971, 2097152.0f),            // Mb3Lim
    flag(3655, 0),                      // M4LBC
    number(2711, 70.0f),                // Mb3LimRl
    number(871, 1.02f),                 // Mb3AmpO
    number(2460, 1.28f),                // MbAtGa
    number(2470, 1.0f),                 // MbRlGa
    number(2495, 1.0f),                 // Si2UpTr
    number(2718, 0.3f),                 // MB3Spri
    number(2461, 1.28f),                // MbAtGa
    number(2471, 1.0f),                 // MbRlGa
    number(2496, 1.0f),                 // Si2UpTr
    number(2719, 0.3f),                 // MB3Spri
    number(2462, 1.4f),                 // MbAtGa
    number(2472, 1.0f),                 // MbRlGa
    number(2497, 0.76f),                // Si2UpTr
    number(2720, 0.25f),                // MB3Spri
    number(2463, 2.7f),                 // MbAtGa
    number(2473, 1.0f),                 // MbRlGa
    number(2498, 0.69f),                // Si2UpTr
    number(2721, 0.25f),                // MB3Spri
    number(2464, 2.7f),                 // MbAtGa
    number(2474, 1.0f),                 // MbRlGa
    number(2499, 0.69f),                // Si2UpTr
    number(2722, 0.25f),                // MB3Spri
    number(2465, 2.7f),                 // MbAtGa
    number(2475, 1.0f),                 // MbRlGa
    number(2500, 0.5f),                 // Si2UpTr
    number(2723, 0.25f),                // MB3Spri
    number(2466, 1.79f),                // MbAtGa
    number(2476, 1.0f),                 // MbRlGa
    number(2501, 0.5f),                 // Si2UpTr
    number(2724, 0.2f),                 // MB3Spri
    number(2467, 1.26f),                // MbAtGa
    number(2477, 1.0f),                 // MbRlGa
    number(2502, 0.5f),                 // Si2UpTr
    number(2725, 0.2f),                 // MB3Spri
    number(2468, 1.21f),                // MbAtGa
    number(2478, 1.0f),                 // MbRlGa
    number(2503, 0.5f),                 // Si2UpTr
    number(2726, 0.2f),                 // MB3Spri
    flag(1810, 1),                      // Mb3FAOn
    number(1820, 1.3837817f),           // Mb3FARat
    number(1830, 1.5f),                 // Mb3FAttF
    number(1840, 1.5002556f),           // Mb3FRelF
    number(1856, 4.0f),                 // Mb3FMin
    flag(1811, 1),                      // Mb3FAOn
    number(1821, 1.5137148f),           // Mb3FARat
    number(1831, 1.5f),                 // Mb3FAttF
    number(1841, 1.4957461f),           // Mb3FRelF
    number(1857, 4.0f),                 // Mb3FMin
    flag(1812, 1),                      // Mb3FAOn
    number(1822, 1.6473322f),           // Mb3FARat
    number(1832, 1.5f),                 // Mb3FAttF
    number(1842, 1.496402f),            // Mb3FRelF
    number(1858, 4.0f),                 // Mb3FMin
    flag(1813, 1),                      // Mb3FAOn
    number(1823, 1.9398339f),           // Mb3FARat
    number(1833, 1.5f),                 // Mb3FAttF
    number(1843, 1.5039966f),           // Mb3FRelF
    number(1859, 4.0f),                 // Mb3FMin
    flag(1814, 1),                      // Mb3FAOn
    number(1824, 2.0f),                 // Mb3FARat
    number(1834, 1.5f),                 // Mb3FAttF
    number(1844, 1.4955121f),           // Mb3FRelF
    number(1860, 4.0f),                 // Mb3FMin
    flag(1815, 1),                      // Mb3FAOn
    number(1825, 2.0f),                 // Mb3FARat
    number(1835, 1.5f),                 // Mb3FAttF
    number(1845, 1.4957461f),           // Mb3FRelF
    number(1861, 4.0f),                 // Mb3FMin
    flag(1816, 1),                      // Mb3FAOn
    number(1826, 2.0f),                 // Mb3FARat
    number(1836, 1.5f),                 // Mb3FAttF
    number(1846, 1.4957461f),           // Mb3FRelF
    number(1862, 4.0f),                 // Mb3FMin
    flag(1817, 1),                      // Mb3FAOn
    number(1827, 2.0f),                 // Mb3FARat
    number(1837, 1.5f),                 // Mb3FAttF
    number(1847, 1.4957461f),           // Mb3FRelF
    number(1863, 4.0f),                 // Mb3FMin
    flag(1818, 1),                      // Mb3FAOn
    number(1828, 2.0f),                 // Mb3FARat
    number(1838, 1.5f),                 // Mb3FAttF
    number(1848, 1.4957461f),           // Mb3FRelF
    number(1864, 4.0f),                 // Mb3FMin
};

constexpr PresetStep kMultibandCompressor3_20002_2[] = {
    flag(3763, 1),                      // M4NSlAuR
    number(3098, 1.0f),                 // M4NSlowR
    number(3108, 0.0f),                 // M4RSlow
    number(3118, 0.025f),               // M4RTSpd
    number(3128, 0.0f),                 // M4RNonL
    number(3089, 50.0f),                // M4RThres
    flag(3764, 1),                      // M4NSlAuR
    number(3099, 1.0f),                 // M4NSlowR
    number(3109, 0.0f),                 // M4RSlow
    number(3119, 0.025f),               // M4RTSpd
    number(3129, 0.0f),                 // M4RNonL
    number(3627, 1.0f),                 // M4GSpd
    number(3637, 0.0f),                 // M4GStp
    number(3628, 1.0f),                 // M4GSpd
    number(3638, 0.0f),                 // M4GStp
    number(3629, 1.0f),                 // M4GSpd
    number(3639, 0.0f),                 // M4GStp
    number(3630, 1.0f),                 // M4GSpd
    number(3640, 0.0f),                 // M4GStp
    number(3631, 1.0f),                 // M4GSpd
    number(3641, 0.0f),                 // M4GStp
    number(3632, 1.0f),                 // M4GSpd
    number(3642, 0.0f),                 // M4GStp
    number(3633, 1.0f),                 // M4GSpd
    number(3643, 0.0f),                 // M4GStp
    number(3634, 1.0f),                 // M4GSpd
    number(3644, 0.0f),                 // M4GStp
    number(3635, 1.0f),                 // M4GSpd
    number(3645, 0.0f),                 // M4GStp
    number(3726, 1.0f),                 // Mb4Dens
    number(3727, 1.0f),                 // Mb4Dens
    number(3728, 1.0f),                 // Mb4Dens
    number(3729, 1.0f),                 // Mb4Dens
    number(3730, 1.0f),                 // Mb4Dens
    number(3731, 1.0f),                 // Mb4Dens
    number(3732, 1.0f),                 // Mb4Dens
    number(3733, 1.0f),                 // Mb4Dens
    number(3734, 1.0f),                 // Mb4Dens
    number(3597, 4.0f),                 // M4LTIME
    number(3598, 4.0f),                 // M4LTIME
    number(3599, 4.0f),                 // M4LTIME
    number(3600, 4.0f),                 // M4LTIME
    number(3601, 4.0f),                 // M4LTIME
    number(3602, 4.0f),                 // M4LTIME
    number(3603, 4.0f),                 // M4LTIME
    number(3604, 4.0f),                 // M4LTIME
    number(3605, 4.0f),                 // M4LTIME
    number(3151, 1.0f),                 // M4Peak
    flag(3131, 1),                      // M4B1770
    number(3171, 5.0f),                 // M4Ahead
    number(3161, 200.0f),               // M4LPFS
    number(3152, 1.0f),                 // M4Peak
    flag(3132, 1),                      // M4B1770
    number(3172, 4.5f),                 // M4Ahead
    number(3162, 200.0f),               // M4LPFS
    number(3153, 1.0f),                 // M4Peak
    flag(3133, 1),                      // M4B1770
    number(3173, 4.47f),                // M4Ahead
    number(3163, 200.0f),               // M4LPFS
    number(3154, 1.0f),                 // M4Peak
    flag(3134, 0),                      // M4B1770
    number(3174, 4.18f),                // M4Ahead
    number(3164, 200.0f),               // M4LPFS
    number(3155, 1.0f),                 // M4Peak
    flag(3135, 0),                      // M4B1770
    number(3175, 3.72f),                // M4Ahead
    number(3165, 200.0f),               // M4LPFS
    number(3156, 1.0f),                 // M4Peak
    flag(3136, 0),                      // M4B1770
    number(3176, 2.23f),                // M4Ahead
    number(3166, 200.0f),               // M4LPFS
    number(3157, 1.0f),                 // M4Peak
    flag(3137, 0),                      // M4B1770
    number(3177, 1.67f),                // M4Ahead
    number(3167, 200.0f),               // M4LPFS
    number(3158, 1.0f),                 // M4Peak
    flag(3138, 0),                      // M4B1770
    number(3178, 1.67f),                // M4Ahead
    number(3168, 200.0f),               // M4LPFS
    number(3159, 1.0f),                 // M4Peak
    flag(3139, 0),                      // M4B1770
    number(3179, 1.67f),                // M4Ahead
    number(3169, 200.0f),               // M4LPFS
    number(993, 12.0f),                 // Mb3Steep
    number(2771, 0.75f),                // Mb3FlatV
    number(984, 6.0f),                  // Mb3Steep
    number(994, 24.0f),                 // Mb3Steep
    number(2772, 0.75f),                // Mb3FlatV
    number(985, 12.0f),                 // Mb3Steep
    number(995, 32.0f),                 // Mb3Steep
    number(2773, 0.8f),                 // Mb3FlatV
    number(986, 24.0f),                 // Mb3Steep
    number(996, 32.0f),                 // Mb3Steep
    number(2774, 0.8f),                 // Mb3FlatV
    number(987, 24.0f),                 // Mb3Steep
    number(997, 32.0f),                 // Mb3Steep
    number(2775, 0.8f),                 // Mb3FlatV
    number(988, 24.0f),                 // Mb3Steep
    number(998, 32.0f),                 // Mb3Steep
    number(2776, 0.75f),                // Mb3FlatV
    number(989, 24.0f),                 // Mb3Steep
    number(999, 32.0f),                 // Mb3Steep
    number(2777, 0.75f),                // Mb3FlatV
    number(990, 24.0f),                 // Mb3Steep
    number(1000, 32.0f),                // Mb3Steep
    number(2778, 0.75f),                // Mb3FlatV
    number(991, 24.0f),                 // Mb3Steep
    number(2779, 0.75f),                // Mb3FlatV
    number(2881, 1.0f),                 // Mb3Coup
    number(2882, 0.0f),                 // Mb3Coup
    number(2883, 0.0f),                 // Mb3Coup
    number(2884, 0.0f),                 // Mb3Coup
    number(2885, 0.0f),                 // Mb3Coup
    number(2886, 0.0f),                 // Mb3Coup
    number(2887, 0.0f),                 // Mb3Coup
    number(2888, 0.0f),                 // Mb3Coup
    number(2889, 0.0f),                 // Mb3Coup
    flag(2981, 1),                      // Mb3CoupA
    flag(2991, 1),                      // Mb3CoupN
    number(2891, 0.0f),                 // Mb3Coup
};

constexpr PresetStep kMultibandCompressor3_20002_3[] = {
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
    number(853, 0.2f),                  // Mb3ChSe
    text(873, "RMS (improved)"),        // Mb3Dete
    number(883, 1.0f),                  // Mb3FB
    number(1867, 3.0f),                 // Mb3Look
    number(2507, 0.031f),               // Mb3LimD
    number(854, 0.2f),                  // Mb3ChSe
    text(874, "RMS (improved)"),        // Mb3Dete
    number(884, 1.0f),                  // Mb3FB
    number(1868, 3.0f),                 // Mb3Look
    number(2508, 0.031f),               // Mb3LimD
    number(855, 1.0f),                  // Mb3ChSe
    text(875, "RMS (improved)"),        // Mb3Dete
    number(885, 1.0f),                  // Mb3FB
    number(1869, 2.5f),                 // Mb3Look
    number(2509, 0.031f),               // Mb3LimD
    number(856, 1.0f),                  // Mb3ChSe
    text(876, "RMS (improved)"),        // Mb3Dete
    number(886, 1.0f),                  // Mb3FB
    number(1870, 2.0f),                 // Mb3Look
    number(2510, 0.041f),               // Mb3LimD
    number(857, 1.0f),                  // Mb3ChSe
    text(877, "RMS (improved)"),        // Mb3Dete
    number(887, 1.0f),                  // Mb3FB
    number(1871, 2.0f),                 // Mb3Look
    number(2511, 0.045f),               // Mb3LimD
    number(858, 1.0f),                  // Mb3ChSe
    text(878, "RMS (improved)"),        // Mb3Dete
    number(888, 1.0f),                  // Mb3FB
    number(1872, 2.0f),                 // Mb3Look
    number(2512, 0.048f),               // Mb3LimD
    number(859, 1.0f),                  // Mb3ChSe
    text(879, "RMS (improved)"),        // Mb3Dete
    number(889, 1.0f),                  // Mb3FB
    number(1873, 2.0f),                 // Mb3Look
    number(2513, 0.048f),               // Mb3LimD
    number(860, 1.0f),                  // Mb3ChSe
    text(880, "RMS (improved)"),        // Mb3Dete
    number(890, 1.0f),                  // Mb3FB
    number(1874, 1.5f),                 // Mb3Look
    number(2514, 0.042f),               // Mb3LimD
    number(861, 1.0f),                  // Mb3ChSe
    text(881, "RMS (improved)"),        // Mb3Dete
    number(891, 1.0f),                  // Mb3FB
    number(1875, 1.0f),                 // Mb3Look
    number(2515, 0.04f),                // Mb3LimD
    number(2661, 40.0f),                // MB3RmsBS
    number(2671, 1.5678f),              // MB3PkBV
    number(2681, 160.0f),               // MB3PkBS
    number(2691, 3.0f),                 // MB3PkBP
    number(2662, 22.400469f),           // MB3RmsBS
    number(2672, 1.5678f),              // MB3PkBV
    number(2682, 160.0f),               // MB3PkBS
    number(2692, 3.0f),                 // MB3PkBP
    number(2663, 11.714509f),           // MB3RmsBS
    number(2673, 1.5678f),              // MB3PkBV
    number(2683, 160.0f),               // MB3PkBS
    number(2693, 3.0f),                 // MB3PkBP
    number(2664, 6.8572545f),           // MB3RmsBS
    number(2674, 1.5678f),              // MB3PkBV
    number(2684, 160.0f),               // MB3PkBS
    number(2694, 3.0f),                 // MB3PkBP
    number(2665, 4.400055f),            // MB3RmsBS
    number(2675, 1.5678f),              // MB3PkBV
    number(2685, 160.0f),               // MB3PkBS
    number(2695, 3.0f),                 // MB3PkBP
    number(2666, 3.165741f),            // MB3RmsBS
    number(2676, 1.5678f),              // MB3PkBV
    number(2686, 160.0f),               // MB3PkBS
    number(2696, 3.0f),                 // MB3PkBP
    number(2667, 2.5666797f),           // MB3RmsBS
    number(2677, 1.5678f),              // MB3PkBV
    number(2687, 160.0f),               // MB3PkBS
    number(2697, 3.0f),                 // MB3PkBP
    number(2668, 2.2775574f),           // MB3RmsBS
    number(2678, 1.5678f),              // MB3PkBV
    number(2688, 160.0f),               // MB3PkBS
    number(2698, 3.0f),                 // MB3PkBP
    number(2669, 2.136003f),            // MB3RmsBS
    number(2679, 1.5678f),              // MB3PkBV
    number(2689, 160.0f),               // MB3PkBS
    number(2699, 3.0f),                 // MB3PkBP
};

constexpr PresetStep kMultibandCompressor5_20002[] = {
    flag(3182, 1),                      // Mb5Enab
    number(3183, 0.5f),                 // Mb5Dens
    number(3184, 1.0f),                 // Mb5Aggr
    number(3185, 1.0f),                 // Mb5Drive
    number(3186, 1.0f),                 // Mb5Amp
    number(3187, 1.0f),                 // Mb5AttM
    number(3188, 1.0f),                 // Mb5RelM
    flag(3191, 0),                      // Mb5HiMed
    number(3193, 7.0f),                 // Mb5Bands
    number(3194, 0.0f),                 // Mb5Flat
    flag(3195, 1),                      // Mb5FlatT
    number(3196, 0.0f),                 // Mb5Flat
    flag(3812, 0),                      // Mb5FlatB
    number(3793, 1.0f),                 // M5GSpdW
    number(3794, 0.0f),                 // M5GStpW
    number(3795, 0.0f),                 // Mb5GatW
    number(3198, 0.4f),                 // Mb5Coup
    flag(3199, 0),                      // Mb5CoDo
    number(3200, 0.34f),                // Mb5LoLo
    number(3201, 0.71f),                // Mb5LoHi
    flag(3202, 0),                      // Mb5NonLi
    number(3203, 0.15f),                // Mb5L1_0
    number(3204, 0.15f),                // Mb5L2_1
    number(3205, 0.48f),                // Mb5LN2N1
    number(3206, 0.58f),                // Mb5LN1N
    number(3207, 40.0f),                // Mb5Frq01
    number(3217, 0.6745657f),           // Si2Dwn
    number(3227, 50.0f),                // M4AThres
    flag(3766, 1),                      // M5NSlAuA
    number(3237, 1.0f),                 // M4NSlowA
    number(3247, 0.1f),                 // M4ASlow
    number(3257, 0.05f),                // M4ATSpd
    number(3208, 130.0f),               // Mb5Frq02
    number(3218, 0.6921218f),           // Si2Dwn
    number(3228, 50.0f),                // M4AThres
    flag(3767, 1),                      // M5NSlAuA
    number(3238, 1.0f),                 // M4NSlowA
    number(3248, 0.1f),                 // M4ASlow
    number(3258, 0.05f),                // M4ATSpd
    number(3209, 330.0f),               // Mb5Frq03
    number(3219, 0.6745657f),           // Si2Dwn
    number(3229, 50.0f),                // M4AThres
    flag(3768, 1),                      // M5NSlAuA
    number(3239, 1.0f),                 // M4NSlowA
    number(3249, 0.1f),                 // M4ASlow
    number(3259, 0.05f),                // M4ATSpd
    number(3210, 860.0f),               // Mb5Frq04
    number(3220, 0.6745657f),           // Si2Dwn
    number(3230, 50.0f),                // M4AThres
    flag(3769, 1),                      // M5NSlAuA
    number(3240, 1.0f),                 // M4NSlowA
    number(3250, 0.1f),                 // M4ASlow
    number(3260, 0.05f),                // M4ATSpd
    number(3211, 2240.0f),              // Mb5Frq05
    number(3221, 0.6745657f),           // Si2Dwn
    number(3231, 50.0f),                // M4AThres
    flag(3770, 1),                      // M5NSlAuA
    number(3241, 1.0f),                 // M4NSlowA
    number(3251, 0.1f),                 // M4ASlow
    number(3261, 0.05f),                // M4ATSpd
    number(3212, 5800.0f),              // Mb5Frq06
    number(3222, 0.6745657f),           // Si2Dwn
    number(3232, 50.0f),                // M4AThres
    flag(3771, 1),                      // M5NSlAuA
    number(3242, 1.0f),                 // M4NSlowA
    number(3252, 0.1f),                 // M4ASlow
    number(3262, 0.05f),                // M4ATSpd
    number(3213, 15000.0f),             // Mb5Frq07
    number(3223, 0.6745657f),           // Si2Dwn
    number(3233, 50.0f),                // M4AThres
    flag(3772, 1),                      // M5NSlAuA
    number(3243, 1.0f),                 // M4NSlowA
    number(3253, 0.1f),                 // M4ASlow
    number(3263, 0.05f),                // M4ATSpd
    number(3214, 18000.0f),             // Mb5Frq08
    number(3224, 0.6f),                 // Si2Dwn
    number(3234, 50.0f),                // M4AThres
    flag(3773, 1),                      // M5NSlAuA
    number(3244, 1.0f),                 // M4NSlowA
    number(3254, 0.1f),                 // M4ASlow
    number(3264, 0.05f),                // M4ATSpd
    number(3215, 21000.0f),             // Mb5Frq09
    number(3225, 0.6f),                 // Si2Dwn
    number(3235, 50.0f),                // M4AThres
    flag(3774, 1),                      // M5NSlAuA
    number(3245, 1.0f),                 // M4NSlowA
    number(3255, 0.1f),                 // M4ASlow
    number(3265, 0.05f),                // M4ATSpd
    number(3267, 0.001f),               // M5Ups
    number(3277, 0.5f),                 // M5RThres
    flag(3776, 1),                      // M5NSlAuR
    number(3287, 1.0f),                 // M5NSlowR
    number(3297, 0.0f),                 // M5RSlow
    number(3307, 0.025f),               // M5RTSpd
    number(3317, 0.0f),                 // M5RNonL
    number(3268, 0.001f),               // M5Ups
    number(3278, 0.5f),                 // M5RThres
    flag(3777, 1),                      // M5NSlAuR
    number(3288, 1.0f),                 // M5NSlowR
    number(3298, 0.0f),                 // M5RSlow
    number(3308, 0.025f),               // M5RTSpd
    number(3318, 0.0f),                 // M5RNonL
    number(3269, 0.001f),               // M5Ups
    number(3279, 0.5f),                 // M5RThres
    flag(3778, 1),                      // M5NSlAuR
    number(3289, 1.0f),                 // M5NSlowR
    number(3299, 0.0f),                 // M5RSlow
    number(3309, 0.025f),               // M5RTSpd
    number(3319, 0.0f),                 // M5RNonL
    number(3270, 0.001f),               // M5Ups
    number(3280, 0.5f),                 // M5RThres
    flag(3779, 1),                      // M5NSlAuR
    number(3290, 1.0f),                 // M5NSlowR
    number(3300, 0.0f),                 // M5RSlow
    number(3310, 0.025f),               // M5RTSpd
    number(3320, 0.0f),                 // M5RNonL
    number(3271, 0.001f),               // M5Ups
    number(3281, 0.5f),                 // M5RThres
    flag(3780, 1),                      // M5NSlAuR
    number(3291, 1.0f),                 // M5NSlowR
    number(3301, 0.0f),                 // M5RSlow
    number(3311, 0.025f),               // M5RTSpd
    number(3321, 0.0f),                 // M5RNonL
    number(3272, 0.001f),               // M5Ups
    number(3282, 0.5f),                 // M5RThres
    flag(3781, 1),                      // M5NSlAuR
    number(3292, 1.0f),                 // M5NSlowR
    number(3302, 0.0f),                 // M5RSlow
    number(3312, 0.025f),               // M5RTSpd
    number(3322, 0.0f),                 // M5RNonL
    number(3273, 0.001f),               // M5Ups
    number(3283, 0.5f),                 // M5RThres
    flag(3782, 1),                      // M5NSlAuR
    number(3293, 1.0f),                 // M5NSlowR
    number(3303, 0.0f),                 // M5RSlow
    number(3313, 0.025f),               // M5RTSpd
    number(3323, 0.0f),                 // M5RNonL
    number(3274, 1.875f),               // M5Ups
    number(3284, 50.0f),                // M5RThres
    flag(3783, 1),                      // M5NSlAuR
    number(3294, 1.0f),                 // M5NSlowR
    number(3304, 0.0f),                 // M5RSlow
    number(3314, 0.025f),               // M5RTSpd
    number(3324, 0.0f),                 // M5RNonL
    number(3275, 1.875f),               // M5Ups
    number(3285, 50.0f),                // M5RThres
    flag(3784, 1),                      // M5NSlAuR
    number(3295, 1.0f),                 // M5NSlowR
    number(3305, 0.0f),                 // M5RSlow
    number(3315, 0.025f),               // M5RTSpd
    number(3325, 0.0f),                 // M5RNonL
    number(3657, 1.0f),                 // M4GSpd
    number(3667, 0.0f),                 // M4GStp
    number(3677, 0.0f),                 // M4GSlw
    number(3658, 1.0f),                 // M4GSpd
    number(3668, 0.0f),                 // M4GStp
    number(3678, 0.0f),                 // M4GSlw
    number(3659, 1.0f),                 // M4GSpd
    number(3669, 0.0f),                 // M4GStp
    number(3679, 0.0f),                 // M4GSlw
    number(3660, 1.0f),                 // M4GSpd
    number(3670, 0.0f),                 // M4GStp
    number(3680, 0.0f),                 // M4GSlw
    number(3661, 1.0f),                 // M4GSpd
    number(3671, 0.0f),                 // M4GStp
    number(3681, 0.0f),                 // M4GSlw
    number(3662, 1.0f),                 // M4GSpd
    number(3672, 0.0f),                 // M4GStp
    number(3682, 0.0f),                 // M4GSlw
    number(3663, 1.0f),                 // M4GSpd
    number(3673, 0.0f),                 // M4GStp
    number(3683, 0.0f),                 // M4GSlw
    number(3664, 4.0f),                 // M4GSpd
    number(3674, 0.0f),                 // M4GStp
    number(3684, 512.0f),               // M4GSlw
    number(3665, 4.0f),                 // M4GSpd
    number(3675, 0.0f),                 // M4GStp
    number(3685, 512.0f),               // M4GSlw
    number(3736, 1.0f),                 // Mb5Dens
    number(3327, 3086.335f),            // Mb5Thre
    number(3337, 1.0f),                 // Si2Knee
    number(3387, 1.0f),                 // Mb5AmpO
    number(3737, 1.0f),                 // Mb5Dens
    number(3328, 1803.5981f),           // Mb5Thre
    number(3338, 1.0f),                 // Si2Knee
    number(3388, 1.11f),                // Mb5AmpO
    number(3738, 1.0f),                 // Mb5Dens
    number(3329, 1358.5159f),           // Mb5Thre
    number(3339, 1.0f),                 // Si2Knee
    number(3389, 1.11f),                // Mb5AmpO
    number(3739, 1.0f),                 // Mb5Dens
    number(3330, 1449.8853f),           // Mb5Thre
    number(3340, 1.0f),                 // Si2Knee
    number(3390, 0.92f),                // Mb5AmpO
    number(3740, 1.0f),                 // Mb5Dens
    number(3331, 855.7077f),            // Mb5Thre
    number(3341, 1.0f),                 // Si2Knee
    number(3391, 1.05f),                // Mb5AmpO
    number(3741, 1.0f),                 // Mb5Dens
    number(3332, 639.93555f),           // Mb5Thre
    number(3342, 1.0f),                 // Si2Knee
    number(3392, 1.18f),                // Mb5AmpO
    number(3742, 1.0f),                 // Mb5Dens
    number(3333, 904.3727f),            // Mb5Thre
    number(3343, 1.0f),                 // Si2Knee
    number(3393, 1.16f),                // Mb5AmpO
    number(3743, 1.0f),                 // Mb5Dens
    number(3334, 8192.0f),              // Mb5Thre
    number(3344, 1.0f),                 // Si2Knee
    number(3394, 1.0f),                 // Mb5AmpO
    number(3744, 1.0f),                 // Mb5Dens
    number(3335, 8192.0f),              // Mb5Thre
    number(3345, 1.0f),                 // Si2Knee
    number(3395, 1.0f),                 // Mb5AmpO
    number(3617, 9777.576f),            // Mb5Lim
    number(3607, 0.1f),                 // M5LTIME
    flag(3687, 1),                      // M5LBC
    number(3618, 13471.728f),           // Mb5Lim
    number(3608, 0.1f),                 // M5LTIME
    flag(3688, 1),                      // M5LBC
    number(3619, 15127.544f),           // Mb5Lim
    number(3609, 0.1f),                 // M5LTIME
    flag(3689, 1),                      // M5LBC
    number(3620, 10155.347f),           // Mb5Lim
    number(3610, 0.1f),                 // M5LTIME
    flag(3690, 1),                      // M5LBC
    number(3621, 18185.002f),           // Mb5Lim
    number(3611, 0.1f),                 // M5LTIME
    flag(3691, 1),                      // M5LBC
    number(3622, 12049.376f),           // Mb5Lim
    number(3612, 0.1f),                 // M5LTIME
    flag(3692, 1),                      // M5LBC
    number(3623, 14296.236f),           // Mb5Lim
    number(3613, 0.1f),                 // M5LTIME
    flag(3693, 1),                      // M5LBC
    number(3624, 2097152.0f),           // Mb5Lim
    number(3614, 4.0f),                 // M5LTIME
    flag(3694, 1),                      // M5LBC
    number(3625, 2097152.0f),           // Mb5Lim
    number(3615, 4.0f),                 // M5LTIME
    flag(3695, 1),                      // M5LBC
    number(3397, 1.0f),                 // Mb5FB
    number(3407, 1000.0f),              // Mb5Rat
    number(3347, 0.15f),                // Mb5ChSe
    text(3357, "Peak"),                 // Mb5Dete
    number(3367, 1.0f),                 // M4Peak
    flag(3377, 1),                      // M4B1770
    number(3427, 4.01f),                // M4Ahead
    number(3417, 200.0f),               // M4LPFS
    number(3398, 1.0f),                 // Mb5FB
    number(3408, 1000.0f),              // Mb5Rat
    number(3348, 0.15f),                // Mb5ChSe
    text(3358, "Peak"),                 // Mb5Dete
    number(3368, 1.0f),                 // M4Peak
    flag(3378, 1),                      // M4B1770
    number(3428, 3.26f),                // M4Ahead
    number(3418, 200.0f),               // M4LPFS
    number(3399, 1.0f),                 // Mb5FB
    number(3409, 1000.0f),              // Mb5Rat
    number(3349, 1.0f),                 // Mb5ChSe
    text(3359, "Peak"),                 // Mb5Dete
    number(3369, 1.0f),                 // M4Peak
    flag(3379, 1),                      // M4B1770
    number(3429, 2.62f),                // M4Ahead
    number(3419, 200.0f),               // M4LPFS
    number(3400, 1.0f),                 // Mb5FB
    number(3410, 1000.0f),              // Mb5Rat
    number(3350, 1.0f),                 // Mb5ChSe
    text(3360, "Peak"),                 // Mb5Dete
    number(3370, 1.0f),                 // M4Peak
    flag(3380, 0),                      // M4B1770
    number(3430, 2.59f),                // M4Ahead
    number(3420, 200.0f),               // M4LPFS
    number(3401, 1.0f),                 // Mb5FB
    number(3411, 1000.0f),              // Mb5Rat
    number(3351, 1.0f),                 // Mb5ChSe
    text(3361, "Peak"),                 // Mb5Dete
    number(3371, 1.0f),                 // M4Peak
    flag(3381, 0),                      // M4B1770
    number(3431, 2.62f),                // M4Ahead
    number(3421, 200.0f),               // M4LPFS
    number(3402, 1.0f),                 // Mb5FB
    number(3412, 1000.0f),              // Mb5Rat
    number(3352, 1.0f),                 // Mb5ChSe
    text(3362, "Peak"),                 // Mb5Dete
    number(3372, 1.0f),                 // M4Peak
    flag(3382, 0),                      // M4B1770
    number(3432, 1.81f),                // M4Ahead
    number(3422, 200.0f),               // M4LPFS
    number(3403, 1.0f),                 // Mb5FB
    number(3413, 1000.0f),              // Mb5Rat
    number(3353, 1.0f),                 // Mb5ChSe
    text(3363, "Peak"),                 // Mb5Dete
    number(3373, 1.0f),                 // M4Peak
    flag(3383, 0),                      // M4B1770
    number(3433, 1.81f),                // M4Ahead
    number(3423, 200.0f),               // M4LPFS
    number(3404, 1.0f),                 // Mb5FB
    number(3414, 1000.0f),              // Mb5Rat
    number(3354, 1.0f),                 // Mb5ChSe
    text(3364, "Peak"),                 // Mb5Dete
    number(3374, 1.0f),                 // M4Peak
    flag(3384, 0),                      // M4B1770
    number(3434, 0.0f),                 // M4Ahead
    number(3424, 200.0f),               // M4LPFS
    number(3405, 1.0f),                 // Mb5FB
    number(3415, 1000.0f),              // Mb5Rat
    number(3355, 1.0f),                 // Mb5ChSe
    text(3365, "Peak"),                 // Mb5Dete
    number(3375, 1.0f),                 // M4Peak
    flag(3385, 0),                      // M4B1770
    number(3435, 0.0f),                 // M4Ahead
    number(3425, 200.0f),               // M4LPFS
    number(3447, 16.0f),                // Mb5Steep
    number(3457, 0.75f),                // Mb5FlatV
    number(3438, 3.0f),                 // Mb5Steep
    number(3448, 19.0f),                // Mb5Steep
    number(3458, 0.75f),                // Mb5FlatV
    number(3439, 20.0f),                // Mb5Steep
    number(3449, 32.0f),                // Mb5Steep
    number(3459, 0.75f),                // Mb5FlatV
    number(3440, 32.0f),                // Mb5Steep
    number(3450, 32.0f),                // Mb5Steep
    number(3460, 0.75f),                // Mb5FlatV
    number(3441, 32.0f),                // Mb5Steep
    number(3451, 32.0f),                // Mb5Steep
    number(3461, 0.75f),                // Mb5FlatV
    number(3442, 32.0f),                // Mb5Steep
    number(3452, 32.0f),                // Mb5Steep
    number(3462, 0.75f),                // Mb5FlatV
    number(3443, 32.0f),                // Mb5Steep
    number(3453, 32.0f),                // Mb5Steep
    number(3463, 0.75f),                // Mb5FlatV
    number(3444, 32.0f),                // Mb5Steep
    number(3454, 32.0f),                // Mb5Steep
    number(3464, 0.75f),                // Mb5FlatV
    number(3445, 32.0f),                // Mb5Steep
    number(3465, 0.75f),                // Mb5FlatV
    number(3467, 1.0f),                 // Mb5Coup
    number(3468, 0.13895398f),          // Mb5Coup
    number(3469, 0.040556237f),         // Mb5Coup
    number(3470, 0.011432892f),         // Mb5Coup
    number(3471, 0.003225264f),         // Mb5Coup
    number(3472, 0.000917004f),         // Mb5Coup
    number(3473, 0.000446462f),         // Mb5Coup
    number(3474, 0.0f),                 // Mb5Coup
    number(3475, 0.0f),                 // Mb5Coup
    flag(3567, 1),                      // Mb5CoupA
    flag(3577, 1),                      // Mb5CoupN
    number(3477, 0.26704797f),          // Mb5Coup
    number(3478, 1.0f),                 // Mb5Coup
    number(3479, 0.2918682f),           // Mb5Coup
    number(3480, 0.082278274f),         // Mb5Coup
    number(3481, 0.02321101f),          // Mb5Coup
    number(3482, 0.006599332f),         // Mb5Coup
    number(3483, 0.003211041f),         // Mb5Coup
    number(3484, 0.0f),                 // Mb5Coup
    number(3485, 0.0f),                 // Mb5Coup
    flag(3568, 1),                      // Mb5CoupA
    flag(3578, 1),                      // Mb5CoupN
    number(3487, 0.08105762f),          // Mb5Coup
    number(3488, 0.2918682f),           // Mb5Coup
    number(3489, 1.0f),                 // Mb5Coup
    number(3490, 0.2819022f),           // Mb5Coup
    number(3491, 0.07952569f),          // Mb5Coup
    number(3492, 0.022610651f),         // Mb5Coup
    number(3493, 0.010980842f),         // Mb5Coup
    number(3494, 0.0f),                 // Mb5Coup
    number(3495, 0.0f),                 // Mb5Coup
    flag(3569, 1),                      // Mb5CoupA
    flag(3579, 1),                      // Mb5CoupN
    number(3497, 0.023110213f),         // Mb5Coup
    number(3498, 0.082278274f),         // Mb5Coup
    number(3499, 0.2819022f),           // Mb5Coup
    number(3500, 1.0f),                 // Mb5Coup
    number(3501, 0.28210384f),          // Mb5Coup
    number(3502, 0.08020747f),          // Mb5Coup
    number(3503, 0.038686674f),         // Mb5Coup
    number(3504, 0.0f),                 // Mb5Coup
    number(3505, 0.0f),                 // Mb5Coup
    flag(3570, 1),                      // Mb5CoupA
    flag(3580, 1),                      // Mb5CoupN
    number(3507, 0.006540145f),         // Mb5Coup
    number(3508, 0.02321101f),          // Mb5Coup
    number(3509, 0.07952569f),          // Mb5Coup
    number(3510, 0.28210384f),          // Mb5Coup
    number(3511, 1.0f),                 // Mb5Coup
    number(3512, 0.28431892f),          // Mb5Coup
    number(3513, 0.13379505f),          // Mb5Coup
    number(3514, 0.0f),                 // Mb5Coup
    number(3515, 0.0f),                 // Mb5Coup
    flag(3571, 1),                      // Mb5CoupA
    flag(3581, 1),                      // Mb5CoupN
    number(3517, 0.001861139f),         // Mb5Coup
    number(3518, 0.006599332f),         // Mb5Coup
    number(3519, 0.022610651f),         // Mb5Coup
    number(3520, 0.08020747f),          // Mb5Coup
    number(3521, 0.28431892f),          // Mb5Coup
    number(3522, 1.0f),                 // Mb5Coup
    number(3523, 0.42937538f),          // Mb5Coup
    number(3524, 0.0f),                 // Mb5Coup
    number(3525, 0.0f),                 // Mb5Coup
    flag(3572, 1),                      // Mb5CoupA
    flag(3582, 1),                      // Mb5CoupN
    number(3527, 0.000153747f),         // Mb5Coup
    number(3528, 0.000544988f),         // Mb5Coup
    number(3529, 0.00186724f),          // Mb5Coup
};

constexpr PresetStep kOutputFilter_20002[] = {
    flag(98, 1),                        // BpEnable
    number(100, 30.0f),                 // BpHigFrq
    text(243, "Auto"),                  // BpPlMode
    text(379, "2"),                     // BpPlOrd
    flag(407, 1),                       // BpPost
    flag(408, 1),                       // BpPost
    number(99, 16000.0f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

constexpr PresetStep kBassBoost_20002[] = {
    flag(244, 1),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(2857, 2.91f),                // BbDrive
    number(529, 1.17f),                 // BbStren
    number(247, 48.0f),                 // BbFrq1
    number(248, 98.0f),                 // BbFrq2
    number(249, 125.0f),                // BbHFrq1
    number(250, 250.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 1.75f),                 // BbClp
    flag(253, 1),                       // BbPreLou
};

constexpr PresetStep kSinglebandCompressor2_20002[] = {
    flag(549, 1),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    text(3699, "New"),                  // Sb12
    number(1887, 1.0619788f),           // Si2Dens
    number(1888, 10.0f),                // Si2Aggr
    number(551, 1.0f),                  // Si2Amp
    number(823, 1.0f),                  // Si2AmpO
    number(552, 7659.3765f),            // Si2Thre
    number(557, 1.0f),                  // Si2Knee
    number(555, 0.0f),                  // Si2Dwn
    number(3022, 4.675136f),            // S3AThres
    flag(3788, 1),                      // S3NSlAuA
    number(3020, 1.0f),                 // S3NSlowA
    number(3021, 0.1f),                 // S3ASlow
    number(3037, 0.05f),                // S3ATSpd
    number(2458, 1.0f),                 // Si2AtGa
    number(558, 37215.6f),              // Si2Lim
    number(3698, 0.1f),                 // S3LTIME
    number(2506, 0.002f),               // Si2LimD
    number(2702, 0.001f),               // Si2LimRl
    flag(3706, 1),                      // S3LBC
    number(554, 0.001f),                // Si2Ups
    number(3025, 50.0f),                // S3RThres
    flag(3789, 1),                      // S3NSlAuR
    number(3023, 1.0f),                 // S3NSlowR
    number(3024, 0.0f),                 // S3RSlow
    number(3038, 0.025f),               // S3RTSpd
    number(3026, 0.0f),                 // S3RNonL
    number(824, 6.4774e-05f),           // Si2Brak
    number(2459, 1.0f),                 // Si2RlGa
    number(2494, 0.0f),                 // Si2UpTr
    number(2717, 0.0f),                 // Si2Spri
    number(3703, 4.0f),                 // Si2GSpd
    number(3704, 0.0f),                 // Si2GStp
    number(556, 0.0f),                  // Si2Gat
    text(822, "Peak"),                  // Si2Dete
    number(3028, 1.0f),                 // S3Peak
    flag(560, 1),                       // Si2B1770
    flag(561, 1),                       // Si2B1770
    number(821, 0.5f),                  // Si2FB
    number(553, 2.3846602f),            // Si2Rat
    number(559, 0.4f),                  // Si2ChSe
    number(3039, 200.0f),               // S3LPFS
    number(3040, 3.04f),                // S3Ahead
    number(1878, 3.0f),                 // Si2Look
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
    curve(565, kSi2PEQ_565_20002),      // Si2PEQ
};

constexpr PresetStep kFinalLimiter_20002[] = {
    flag(105, 0),                       // FiLiEnab
    flag(106, 0),                       // FiLiDiff
    number(107, 1.5f),                  // FiLiAmp
    flag(206, 0),                       // FiLiLoCp
    flag(204, 0),                       // FiLiPrOn
    number(205, 1.75f),                 // FiLiPrAm
};

constexpr PresetStep kExtraLoudness_20002[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.14f),                   // LdVal
    flag(349, 1),                       // OvEnab
    flag(2833, 0),                      // LdPreOn
    flag(2834, 0),                      // LdPreDIF
    flag(2840, 0),                      // LdPreHea
    text(2835, "2048"),                 // LdPreBnd
    number(2836, 1.0f),                 // LdPreLvC
    number(2856, 0.95f),                // LdPreLvT
    number(2838, 0.5f),                 // LdPreSmo
    number(2842, 0.0f),                 // LdPreTon
    number(2843, 0.5f),                 // LdPreToT
    flag(2839, 0),                      // LdPreAB
    number(441, 0.6f),                  // LdBsShSt
    number(442, 200.0f),                // LdBsShFr
    number(2845, 1.0f),                 // LdBsShBa
    flag(262, 0),                       // LdBsDc
    flag(212, 1),                       // LdBsPrEn
    flag(213, 1),                       // LdBsPr2S
    number(214, 100.0f),                // LdBsFilt
    number(215, 100.0f),                // LdBsShap
    number(419, 86988.0f),              // LdHiDees
    number(468, 0.2f),                  // LdHiDeSl
    flag(3036, 1),                      // LdSmallF
    number(3814, 3.0f),                 // LdGapNw
    number(3818, 1.0f),                 // LdGapBP
    number(3824, 4.0f),                 // LdGapBP
    flag(436, 1),                       // LdGapAlw
    flag(437, 1),                       // LdGapAHq
    flag(438, 1),                       // LdGapPre
    flag(439, 1),                       // LdGapPHq
    flag(3815, 0),                      // LdGapSE
    number(397, 16.0f),                 // LdQual
    flag(389, 0),                       // LdOverLq
    flag(404, 0),                       // LdOverLq
    number(280, 0.1f),                  // LdRefl
    number(3820, 2.0f),                 // LdMQual
    flag(420, 1),                       // LdBsEnab
    flag(2858, 0),                      // LdProDIF
    number(3001, 1.78f),                // LdBsSlop
    flag(3002, 1),                      // LdVoice
    number(545, 0.033f),                // LdBsDely
    number(546, 1.0f),                  // LdBsDeMx
    number(826, 0.5f),                  // LdBsDeSt
    number(547, 20.0f),                 // LdBsDeRs
    flag(440, 1),                       // LdAsymBs
    flag(2880, 1),                      // LdBsSlop
    number(409, 6.0f),                  // LdBsClSt
    number(395, 80.0f),                 // LdBsClF1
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
    number(410, 6.0f),                  // LdBsClSt
    number(443, 0.05f),                 // LdHiPrio
    flag(3819, 0),                      // LdBsHClp
    number(465, 2.0f),                  // LdAirSho
    number(466, 1.5f),                  // LdAirLon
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

constexpr PresetStep kDequantizer_21001[] = {
    flag(3030, 0),                      // DqEnable
    number(3031, 16.0f),                // DqBits
    number(3034, 2.0f),                 // DqMxRed
    number(3035, 1.0f),                 // DqRdStar
    number(3033, 0.0f),                 // DqStepRd
    number(3032, 0.0f),                 // DqQual
    text(3802, "All"),                  // DqSizes
};

constexpr PresetStep kNoiseGate_21001[] = {
    flag(11, 1),                        // NoisEnab
    flag(12, 0),                        // NoisDiff
    number(13, 0.1f),                   // NoisLevl
    number(218, 0.1f),                  // NoisLvl1
    number(219, 0.1f),                  // NoisLvl2
    number(220, 0.1f),                  // NoisLvl3
    number(221, 0.1f),                  // NoisLvl4
    number(222, 0.1f),                  // NoisLvl5
    number(223, 0.1f),                  // NoisLvl6
    number(224, 0.1f),                  // NoisLvl7
};

constexpr PresetStep kMainGains_21001[] = {
    number(6, 5.0118723f),              // MainPreA
    number(7, 0.9885531f),              // MainPosA
    flag(540, 1),                       // MainPosL
};

constexpr PresetStep kZadozerEdovovuz2_21001[] = {
    flag(2176, 1),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 1.0f),                 // XpMultTt
    number(2178, 9.0f),                 // Mb3Bands
    number(2179, 0.3f),                 // Mb3Coup
    number(2180, 0.5f),                 // Mb3LoLo
    number(2181, 0.5f),                 // Mb3LoHi
    flag(2758, 0),                      // NDFlatTp
    number(2182, 0.45f),                // Mb3Flat
    number(2264, 1.0f),                 // XpMult
    number(2274, 0.0f),                 // XpDetct
    number(2265, 1.0f),                 // XpMult
    number(2275, 0.0f),                 // XpDetct
    number(2266, 1.0f),                 // XpMult
    number(2276, 0.0f),                 // XpDetct
    number(2267, 1.0f),                 // XpMult
    number(2277, 0.0f),                 // XpDetct
    number(2268, 1.0f),                 // XpMult
    number(2278, 0.0f),                 // XpDetct
    number(2269, 1.0f),                 // XpMult
    number(2279, 0.0f),                 // XpDetct
    number(2270, 1.0f),                 // XpMult
    number(2280, 0.0f),                 // XpDetct
    number(2271, 1.0f),                 // XpMult
    number(2281, 0.0f),                 // XpDetct
    number(2272, 1.0f),                 // XpMult
    number(2282, 0.0f),                 // XpDetct
    number(2434, 1e-05f),               // XpFoll
    number(2404, 1.0f),                 // XpSmR
    number(2414, 0.0f),                 // XpSmR
    number(2424, 1.0f),                 // XpSmR
    number(2435, 1e-05f),               // XpFoll
    number(2405, 1.0f),                 // XpSmR
    number(2415, 0.0f),                 // XpSmR
    number(2425, 1.0f),                 // XpSmR
    number(2436, 1e-05f),               // XpFoll
    number(2406, 1.0f),                 // XpSmR
    number(2416, 0.0f),                 // XpSmR
    number(2426, 1.0f),                 // XpSmR
    number(2437, 1e-05f),               // XpFoll
    number(2407, 1.0f),                 // XpSmR
    number(2417, 0.0f),                 // XpSmR
    number(2427, 1.0f),                 // XpSmR
    number(2438, 1e-05f),               // XpFoll
    number(2408, 1.0f),                 // XpSmR
    number(2418, 0.0f),                 // XpSmR
    number(2428, 1.0f),                 // XpSmR
    number(2439, 1e-05f),               // XpFoll
    number(2409, 1.0f),                 // XpSmR
    number(2419, 0.0f),                 // XpSmR
    number(2429, 1.0f),                 // XpSmR
    number(2440, 1e-05f),               // XpFoll
    number(2410, 1.0f),                 // XpSmR
    number(2420, 0.0f),                 // XpSmR
    number(2430, 1.0f),                 // XpSmR
    number(2441, 1e-05f),               // XpFoll
    number(2411, 1.0f),                 // XpSmR
    number(2421, 0.0f),                 // XpSmR
    number(2431, 1.0f),                 // XpSmR
    number(2442, 1e-05f),               // XpFoll
    number(2412, 1.0f),                 // XpSmR
    number(2422, 0.0f),                 // XpSmR
    number(2432, 1.0f),                 // XpSmR
    flag(2314, 0),                      // Si2Diff
    number(2324, 1.0f),                 // XpRsLMul
    number(2334, 0.0f),                 // XpRsLMul
    text(2344, "0.015699999"),          // XpRsLMul
    number(2354, 2.5f),                 // XpRsLMul
    number(2444, 2.0f),                 // XpRsLMul
    flag(2315, 0),                      // Si2Diff
    number(2325, 1.0f),                 // XpRsLMul
    number(2335, 0.0f),                 // XpRsLMul
    text(2345, "0.0078"),               // XpRsLMul
    number(2355, 2.6f),                 // XpRsLMul
    number(2445, 2.0f),                 // XpRsLMul
    flag(2316, 0),                      // Si2Diff
    number(2326, 1.0f),                 // XpRsLMul
    number(2336, 0.0f),                 // XpRsLMul
    text(2346, "0.0062"),               // XpRsLMul
    number(2356, 2.7f),                 // XpRsLMul
    number(2446, 2.0f),                 // XpRsLMul
    flag(2317, 0),                      // Si2Diff
    number(2327, 1.0f),                 // XpRsLMul
    number(2337, 0.0f),                 // XpRsLMul
    text(2347, "0.0044"),               // XpRsLMul
    number(2357, 2.5f),                 // XpRsLMul
    number(2447, 2.0f),                 // XpRsLMul
    flag(2318, 0),                      // Si2Diff
    number(2328, 1.0f),                 // XpRsLMul
    number(2338, 0.0f),                 // XpRsLMul
    text(2348, "0.004"),                // XpRsLMul
    number(2358, 2.4f),                 // XpRsLMul
    number(2448, 2.0f),                 // XpRsLMul
    flag(2319, 0),                      // Si2Diff
    number(2329, 1.0f),                 // XpRsLMul
    number(2339, 0.0f),                 // XpRsLMul
    text(2349, "0.0032"),               // XpRsLMul
    number(2359, 2.23f),                // XpRsLMul
    number(2449, 2.0f),                 // XpRsLMul
    flag(2320, 0),                      // Si2Diff
    number(2330, 1.0f),                 // XpRsLMul
    number(2340, 0.0f),                 // XpRsLMul
    text(2350, "0.0028"),               // XpRsLMul
    number(2360, 2.1f),                 // XpRsLMul
    number(2450, 2.0f),                 // XpRsLMul
    flag(2321, 0),                      // Si2Diff
    number(2331, 1.0f),                 // XpRsLMul
    number(2341, 0.0f),                 // XpRsLMul
    text(2351, "0.0024"),               // XpRsLMul
    number(2361, 1.9f),                 // XpRsLMul
    number(2451, 2.0f),                 // XpRsLMul
    flag(2322, 0),                      // Si2Diff
    number(2332, 1.0f),                 // XpRsLMul
    number(2342, 0.0f),                 // XpRsLMul
    text(2352, "0.0018"),               // XpRsLMul
    number(2362, 1.7f),                 // XpRsLMul
    number(2452, 2.0f),                 // XpRsLMul
    number(2364, 0.15f),                // XpSmL
    number(2374, 0.01f),                // XpSmR
    number(2365, 0.3f),                 // XpSmL
    number(2375, 0.02f),                // XpSmR
    number(2366, 0.4f),                 // XpSmL
    number(2376, 0.03f),                // XpSmR
    number(2367, 0.5f),                 // XpSmL
    number(2377, 0.04f),                // XpSmR
    number(2368, 0.6f),                 // XpSmL
    number(2378, 0.05f),                // XpSmR
    number(2369, 0.7f),                 // XpSmL
    number(2379, 0.06f),                // XpSmR
    number(2370, 0.8f),                 // XpSmL
    number(2380, 0.07f),                // XpSmR
    number(2371, 0.85f),                // XpSmL
    number(2381, 0.08f),                // XpSmR
    number(2372, 0.9f),                 // XpSmL
    number(2382, 0.09f),                // XpSmR
    number(2204, 40.0f),                // Mb3Frq01
    number(2224, 34.0f),                // Mb3Steep
    number(2759, 0.75f),                // NDFlatV
    number(2205, 120.0f),               // Mb3Frq02
    number(2215, 31.0f),                // Mb3Steep
    number(2225, 25.0f),                // Mb3Steep
    number(2760, 0.75f),                // NDFlatV
    number(2206, 240.0f),               // Mb3Frq03
    number(2216, 22.0f),                // Mb3Steep
    number(2226, 27.0f),                // Mb3Steep
    number(2761, 0.75f),                // NDFlatV
    number(2207, 500.0f),               // Mb3Frq04
    number(2217, 29.0f),                // Mb3Steep
    number(2227, 26.0f),                // Mb3Steep
    number(2762, 0.75f),                // NDFlatV
    number(2208, 1000.0f),              // Mb3Frq05
    number(2218, 29.0f),                // Mb3Steep
    number(2228, 26.0f),                // Mb3Steep
    number(2763, 0.75f),                // NDFlatV
    number(2209, 2000.0f),              // Mb3Frq06
    number(2219, 28.0f),                // Mb3Steep
    number(2229, 27.0f),                // Mb3Steep
    number(2764, 0.75f),                // NDFlatV
    number(2210, 4000.0f),              // Mb3Frq07
    number(2220, 28.0f),                // Mb3Steep
    number(2230, 27.0f),                // Mb3Steep
    number(2765, 0.75f),                // NDFlatV
    number(2211, 8000.0f),              // Mb3Frq08
    number(2221, 28.0f),                // Mb3Steep
    number(2231, 27.0f),                // Mb3Steep
    number(2766, 0.75f),                // NDFlatV
    number(2212, 16000.0f),             // Mb3Frq09
    number(2222, 28.0f),                // Mb3Steep
    number(2767, 0.75f),                // NDFlatV
    number(2234, 0.0f),                 // NDChSe
    text(2244, "RMS (improved)"),       // NDDete
    number(2254, 4.0f),                 // NDLook
    number(2235, 0.0f),                 // NDChSe
    text(2245, "RMS (improved)"),       // NDDete
    number(2255, 3.0f),                 // NDLook
    number(2236, 0.0f),                 // NDChSe
    text(2246, "RMS (improved)"),       // NDDete
    number(2256, 2.5f),                 // NDLook
    number(2237, 0.0f),                 // NDChSe
    text(2247, "RMS (improved)"),       // NDDete
    number(2257, 2.0f),                 // NDLook
    number(2238, 0.0f),                 // NDChSe
    text(2248, "RMS (improved)"),       // NDDete
    number(2258, 1.5f),                 // NDLook
    number(2239, 0.0f),                 // NDChSe
    text(2249, "RMS (improved)"),       // NDDete
    number(2259, 1.2f),                 // NDLook
    number(2240, 0.0f),                 // NDChSe
    text(2250, "RMS (improved)"),       // NDDete
    number(2260, 0.9f),                 // NDLook
    number(2241, 0.0f),                 // NDChSe
    text(2251, "RMS (improved)"),       // NDDete
    number(2261, 0.7f),                 // NDLook
    number(2242, 0.0f),                 // NDChSe
    text(2252, "RMS (improved)"),       // NDDete
    number(2262, 0.5f),                 // NDLook
    number(2621, 40.0f),                // NDRmsBS
    number(2631, 1.5677999f),           // NDPkBV
    number(2641, 160.0f),               // NDPkBS
    number(2651, 3.0f),                 // NDPkBP
    number(2622, 36.577065f),           // NDRmsBS
    number(2632, 1.5677999f),           // NDPkBV
    number(2642, 160.0f),               // NDPkBS
    number(2652, 3.0f),                 // NDPkBP
    number(2623, 17.572876f),           // NDRmsBS
    number(2633, 1.5677999f),           // NDPkBV
    number(2643, 160.0f),               // NDPkBS
    number(2653, 3.0f),                 // NDPkBP
    number(2624, 8.89205f),             // NDRmsBS
    number(2634, 1.5677999f),           // NDPkBV
    number(2644, 160.0f),               // NDPkBS
    number(2654, 3.0f),                 // NDPkBP
    number(2625, 5.013363f),            // NDRmsBS
    number(2635, 1.5677999f),           // NDPkBV
    number(2645, 160.0f),               // NDPkBS
    number(2655, 3.0f),                 // NDPkBP
    number(2626, 3.2952678f),           // NDRmsBS
    number(2636, 1.5677999f),           // NDPkBV
    number(2646, 160.0f),               // NDPkBS
    number(2656, 3.0f),                 // NDPkBP
    number(2627, 2.5877407f),           // NDRmsBS
    number(2637, 1.5677999f),           // NDPkBV
    number(2647, 160.0f),               // NDPkBS
    number(2657, 3.0f),                 // NDPkBP
    number(2628, 2.2761297f),           // NDRmsBS
    number(2638, 1.5677999f),           // NDPkBV
    number(2648, 160.0f),               // NDPkBS
    number(2658, 3.0f),                 // NDPkBP
    number(2629, 2.1381679f),           // NDRmsBS
    number(2639, 1.5677999f),           // NDPkBV
    number(2649, 160.0f),               // NDPkBS
    number(2659, 3.0f),                 // NDPkBP
};

constexpr PresetStep kPhaseRotator_21001[] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 1),                      // PrEarly
    number(258, 700.0f),                // PrFrq
    number(259, 1400.0f),               // PrSpd
    number(260, 4.0f),                  // PrRot
    number(261, 0.98f),                 // PrSmoot
    number(332, 128.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

constexpr PresetStep kPreCompressor_21001[] = {
    flag(25, 1),                        // AgEnable
    number(27, 21888.23f),              // AgTarget
    flag(2608, 1),                      // AgMatrix
    number(2609, 1.0f),                 // AgMatSte
    number(2610, 1.0f),                 // AgMatStM
    flag(2611, 1),                      // AgMatSMx
    flag(330, 0),                       // AgGateBf
    number(274, 5497.9863f),            // AgGate
    number(432, 1.818383f),             // AgJmpTr
    number(433, 0.67880404f),           // AgJmpSt
    number(444, 0.12201846f),           // AgLoudVo
    flag(276, 0),                       // Ag1770Hd
    flag(337, 0),                       // Ag1770Bs
    flag(431, 1),                       // AgBS412
    number(350, 0.35f),                 // AgStart
    number(338, 1.5f),                  // AgUpPush
    number(254, 1.0f),                  // AgBands
    number(29, 3.929e-06f),             // AgUp_B01
    number(31, 0.000201182f),           // AgDn_B01
    number(256, 1.6f),                  // AgRmPA1
    number(30, 2.096e-06f),             // AgUp_B03
    number(32, 0.000536654f),           // AgDn_B03
    number(378, 1.6f),                  // AgRmPA2
    flag(2593, 1),                      // AgImpRel
    text(2594, "Follow latency"),       // AgBLat
    number(277, 0.5f),                  // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.65f),                 // AgRelHi
    number(270, 3.0f),                  // AgRelMHi
    number(291, 0.5f),                  // AgBasLcS
    number(271, 0.33f),                 // AgReVHi
    flag(1547, 1),                      // AgPeqOn
    curve(1548, kSideChainCurve_21001),     // AgPEQ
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

constexpr PresetStep kPostAgcCompressor_21001[] = {
    flag(1260, 1),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    text(3709, "New"),                  // PA12
    number(1885, 10.0f),                // Si1Aggr
    number(1262, 0.99770004f),          // PACThre
    number(1267, 1.0f),                 // PACKnee
    number(1265, 4.0f),                 // PACDwn
    number(3710, 12.0f),                // S3AThres
    flag(3786, 1),                      // PACSlAuA
    number(3711, 1.0f),                 // S3NSlowA
    number(3712, 0.1f),                 // S3ASlow
    number(3713, 0.05f),                // S3ATSpd
    number(2456, 1.0f),                 // PACAtGa
    number(1268, 2067521.0f),           // PACLim
    number(3714, 4.0f),                 // S3LTIME
    number(2505, 0.002f),               // Si1LimD
    number(2701, 70.0f),                // PACLimRl
    flag(3715, 0),                      // S3LBC
    number(1264, 50.0f),                // PACUps
    number(3716, 12.0f),                // S3RThres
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
    number(1266, 206.75f),              // PACGat
    text(1532, "RMS (improved)"),       // PACDete
    number(3723, 1.0f),                 // S3Peak
    flag(1270, 0),                      // PACB1770
    flag(1271, 0),                      // PACB1770
    number(1531, 1.0f),                 // PACFB
    number(1263, 2.0f),                 // PACRat
    number(1269, 0.4f),                 // PACChSe
    number(3724, 10.0f),                // S3LPFS
    number(3725, 0.5f),                 // S3Ahead
    number(1877, 0.5f),                 // PACLook
    flag(1808, 0),                      // PACFAOn
    number(1809, 2.0f),                 // PACFARat
    number(1854, 4.0f),                 // PACFMin
    number(1850, 1.5f),                 // PACFAttF
    number(1851, 1.0f),                 // PACFRelF
    number(1272, 1.0f),                 // PACDyRi
    number(1273, 0.0f),                 // PACDyRi
    number(2613, 10.0f),                // PACRmsBS
    number(2614, 1.5677999f),           // PACPkBV
    number(2615, 160.0f),               // PACPkBS
    number(2616, 3.0f),                 // PACPkBP
    flag(1274, 1),                      // PACPeqOn
    curve(1275, kSideChainCurve_21001),    // PACPEQ
};

constexpr PresetStep kStereo_21001[] = {
    flag(225, 1),                       // StAzimEn
    number(17, 20.0f),                  // StAzLim
    number(18, 0.5f),                   // StAzSpd
    flag(227, 0),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 0),                       // StBoAbov
    number(228, 1.0f),                  // StBoStr
    number(229, 1.0f),                  // StBoMxIn
    number(230, 1.1f),                  // StBoMxIn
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

constexpr PresetStep kStereoDelay_21001[] = {
    flag(2800, 1),                      // StDlOn
    flag(2801, 0),                      // StDlDiff
    number(2803, 1.0f),                 // StDlLvl
    number(2802, 5.0f),                 // StDlChan
    number(2804, 0.25f),                // StDlMax
    number(2805, 0.5f),                 // StDlMaxZ
    number(2806, 0.02f),                // StDlMinZ
    number(2813, 0.0f),                 // StDlHipS
    number(2814, 240.0f),               // StDlHipE
    number(2815, 10000.0f),             // StDlLopS
    number(2816, 24000.0f),             // StDlLopE
    number(2817, 0.25118864f),          // StDlLopL
    number(2826, 0.66f),                // StDlPVES
    number(2828, 4e-05f),               // StDlMETH
    number(2831, 1.0f),                 // StDlPDCM
    number(2832, 1.4125376f),           // StDlPDCS
    number(2822, 0.02f),                // StDlPDAS
    number(2823, 0.0008f),              // StDlPDRS
    number(2824, 0.5f),                 // StDlPDR2
    number(2821, 0.001f),               // StDlPDFS
    number(2825, 1.0f),                 // StDlPDSM
    number(2808, 0.1f),                 // StDlPFAS
    number(2809, 5e-05f),               // StDlPFRS
    number(2812, 16.0f),                // StDl2nd
    number(2810, 0.01f),                // StDlAtAS
    number(2811, 0.001f),               // StDlAtRS
    number(2807, 1.4e-05f),             // StDlSOIT
    number(2820, 4.0f),                 // StDlLook
};

constexpr PresetStep kMultibandCompressor3_21001[] = {
    flag(828, 1),                       // Mb3Enab
    text(3181, "New"),                  // Mb34
    number(1890, 1.0f),                 // Mb3Dens
    number(1891, 1.0f),                 // Mb3Aggr
    number(830, 1.9952623f),            // Mb3Drive
    number(831, 0.84139514f),           // Mb3Amp
    number(1804, 1.0f),                 // Mb3AttM
    number(1805, 1.0f),                 // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    flag(1893, 1),                      // Mb3HiMed
    number(829, 9.0f),                  // Mb3Bands
    number(1866, 0.5048477f),           // Mb3Flat
    flag(2770, 1),                      // Mb3FlatT
    number(2480, 0.54f),                // Mb3Flat
    flag(3811, 0),                      // Mb4FlatB
    number(3790, 4.0f),                 // M4GSpdW
    number(3791, 0.0f),                 // M4GStpW
    number(3792, 206.75f),              // Mb4GatW
    number(1879, 0.35f),                // Mb3Coup
    flag(3015, 0),                      // Mb3CoDo
    number(1880, 0.5f),                 // Mb3LoLo
    number(1881, 0.5f),                 // Mb3LoHi
    flag(3019, 0),                      // Mb3NonLi
    number(3011, 0.0f),                 // Mb3L1_0
    number(3012, 0.0f),                 // Mb3L2_1
    number(3013, 0.0f),                 // Mb3LN2N1
    number(3014, 0.0f),                 // Mb3LN1N
    number(833, 40.0f),                 // Mb3Frq01
    number(903, 2.0f),                  // Si2Rat
    number(913, 200.0f),                // Si2Dwn
    number(923, 80.625f),               // Si2Ups
    number(933, 0.0f),                  // Si2Brak
    number(834, 120.0f),                // Mb3Frq02
    number(904, 2.0f),                  // Si2Rat
    number(914, 140.0f),                // Si2Dwn
    number(924, 75.0f),                 // Si2Ups
    number(934, 0.0f),                  // Si2Brak
    number(835, 240.0f),                // Mb3Frq03
    number(905, 2.0f),                  // Si2Rat
    number(915, 40.0f),                 // Si2Dwn
    number(925, 250.0f),                // Si2Ups
    number(935, 0.0f),                  // Si2Brak
    number(836, 500.0f),                // Mb3Frq04
    number(906, 2.5f),                  // Si2Rat
    number(916, 20.0f),                 // Si2Dwn
    number(926, 125.0f),                // Si2Ups
    number(936, 0.0f),                  // Si2Brak
    number(837, 1000.0f),               // Mb3Frq05
    number(907, 3.0f),                  // Si2Rat
    number(917, 14.0f),                 // Si2Dwn
    number(927, 125.0f),                // Si2Ups
    number(937, 0.0f),                  // Si2Brak
    number(838, 2000.0f),               // Mb3Frq06
    number(908, 3.0f),                  // Si2Rat
    number(918, 14.0f),                 // Si2Dwn
    number(928, 75.0f),                 // Si2Ups
    number(938, 0.0f),                  // Si2Brak
    number(839, 4000.0f),               // Mb3Frq07
    number(909, 3.0f),                  // Si2Rat
    number(919, 24.0f),                 // Si2Dwn
    number(929, 75.0f),                 // Si2Ups
    number(939, 0.0f),                  // Si2Brak
    number(840, 8000.0f),               // Mb3Frq08
    number(910, 4.0f),                  // Si2Rat
    number(920, 6.0f),                  // Si2Dwn
    number(930, 62.5f),                 // Si2Ups
    number(940, 0.0f),                  // Si2Brak
    number(841, 16000.0f),              // Mb3Frq09
    number(911, 4.0f),                  // Si2Rat
    number(921, 5.1f),                  // Si2Dwn
    number(931, 25.0f),                 // Si2Ups
    number(941, 0.0f),                  // Si2Brak
    number(893, 3531.4246f),            // Mb3Thre
    number(943, 2.0f),                  // Si2Knee
    number(953, 206.75f),               // Mb3Gat
    number(963, 2067323.0f),            // Mb3Lim
    flag(3647, 1),                      // M4LBC
    number(2703, 100.0f),               // Mb3LimRl
    number(863, 1.4125376f),            // Mb3AmpO
    number(894, 3531.4246f),            // Mb3Thre
    number(944, 2.0f),                  // Si2Knee
    number(954, 206.75f),               // Mb3Gat
    number(964, 2067323.0f),            // Mb3Lim
    flag(3648, 1),                      // M4LBC
    number(2704, 100.0f),               // Mb3LimRl
    number(864, 1.3335215f),            // Mb3AmpO
    number(895, 3531.4246f),            // Mb3Thre
    number(945, 2.0f),                  // Si2Knee
    number(955, 206.75f),               // Mb3Gat
    number(965, 2067323.0f),            // Mb3Lim
    flag(3649, 1),                      // M4LBC
    number(2705, 100.0f),               // Mb3LimRl
    number(865, 1.2589254f),            // Mb3AmpO
    number(896, 3531.4246f),            // Mb3Thre
    number(946, 1.0f),                  // Si2Knee
    number(956, 206.75f),               // Mb3Gat
    number(966, 2067323.0f),            // Mb3Lim
    flag(3650, 1),                      // M4LBC
    number(2706, 100.0f),               // Mb3LimRl
    number(866, 1.1885022f),            // Mb3AmpO
    number(897, 3531.4246f),            // Mb3Thre
    number(947, 1.0f),                  // Si2Knee
    number(957, 206.75f),               // Mb3Gat
    number(967, 2067323.0f),            // Mb3Lim
    flag(3651, 1),                      // M4LBC
    number(2707, 100.0f),               // Mb3LimRl
    number(867, 1.1885022f),            // Mb3AmpO
    number(898, 3531.4246f),            // Mb3Thre
    number(948, 2.0f),                  // Si2Knee
    number(958, 206.75f),               // Mb3Gat
    number(968, 2067323.0f),            // Mb3Lim
    flag(3652, 1),                      // M4LBC
    number(2708, 100.0f),               // Mb3LimRl
    number(868, 1.1885022f),            // Mb3AmpO
    number(899, 3531.4246f),            // Mb3Thre
    number(949, 1.0f),                  // Si2Knee
    number(959, 206.75f),               // Mb3Gat
    number(969, 2067323.0f),            // Mb3Lim
    flag(3653, 1),                      // M4LBC
    number(2709, 100.0f),               // Mb3LimRl
    number(869, 1.1885022f),            // Mb3AmpO
    number(900, 3531.4246f),            // Mb3Thre
    number(950, 1.0f),                  // Si2Knee
    number(960, 206.75f),               // Mb3Gat
    number(970, 2067323.0f),            // Mb3Lim
    flag(3654, 1),                      // M4LBC
    number(2710, 100.0f),               // Mb3LimRl
    number(870, 1.1220185f),            // Mb3AmpO
    number(901, 3531.4246f),            // Mb3Thre
    number(951, 1.0f),                  // Si2Knee
    number(961, 206.75f),               // Mb3Gat
    number(971, 2067323.0f),            // Mb3Lim
    flag(3655, 1),                      // M4LBC
    number(2711, 100.0f),               // Mb3LimRl
    number(871, 1.1220185f),            // Mb3AmpO
};

constexpr PresetStep kMultibandCompressor3_21001_2[] = {
    number(3041, 12.0f),                // M4AThres
    flag(3746, 1),                      // M4NSlAuA
    number(3051, 1.0f),                 // M4NSlowA
    number(3061, 0.1f),                 // M4ASlow
    number(3071, 0.05f),                // M4ATSpd
    number(3042, 12.0f),                // M4AThres
    flag(3747, 1),                      // M4NSlAuA
    number(3052, 1.0f),                 // M4NSlowA
    number(3062, 0.1f),                 // M4ASlow
    number(3072, 0.05f),                // M4ATSpd
    number(3043, 12.0f),                // M4AThres
    flag(3748, 1),                      // M4NSlAuA
    number(3053, 1.0f),                 // M4NSlowA
    number(3063, 0.1f),                 // M4ASlow
    number(3073, 0.05f),                // M4ATSpd
    number(3044, 12.0f),                // M4AThres
    flag(3749, 1),                      // M4NSlAuA
    number(3054, 1.0f),                 // M4NSlowA
    number(3064, 0.1f),                 // M4ASlow
    number(3074, 0.05f),                // M4ATSpd
    number(3045, 12.0f),                // M4AThres
    flag(3750, 1),                      // M4NSlAuA
    number(3055, 1.0f),                 // M4NSlowA
    number(3065, 0.1f),                 // M4ASlow
    number(3075, 0.05f),                // M4ATSpd
    number(3046, 12.0f),                // M4AThres
    flag(3751, 1),                      // M4NSlAuA
    number(3056, 1.0f),                 // M4NSlowA
    number(3066, 0.1f),                 // M4ASlow
    number(3076, 0.05f),                // M4ATSpd
    number(3047, 12.0f),                // M4AThres
    flag(3752, 1),                      // M4NSlAuA
    number(3057, 1.0f),                 // M4NSlowA
    number(3067, 0.1f),                 // M4ASlow
    number(3077, 0.050101906f),         // M4ATSpd
    number(3048, 12.0f),                // M4AThres
    flag(3753, 1),                      // M4NSlAuA
    number(3058, 1.0f),                 // M4NSlowA
    number(3068, 0.1f),                 // M4ASlow
    number(3078, 0.05f),                // M4ATSpd
    number(3049, 12.0f),                // M4AThres
    flag(3754, 1),                      // M4NSlAuA
    number(3059, 1.0f),                 // M4NSlowA
    number(3069, 0.1f),                 // M4ASlow
    number(3079, 0.05f),                // M4ATSpd
    number(3081, 12.0f),                // M4RThres
    flag(3756, 1),                      // M4NSlAuR
    number(3091, 1.0f),                 // M4NSlowR
    number(3101, 0.27f),                // M4RSlow
    number(3111, 0.025f),               // M4RTSpd
    number(3121, 0.0f),                 // M4RNonL
    number(3082, 12.0f),                // M4RThres
    flag(3757, 1),                      // M4NSlAuR
    number(3092, 1.0f),                 // M4NSlowR
    number(3102, 0.27f),                // M4RSlow
    number(3112, 0.025f),               // M4RTSpd
    number(3122, 0.0f),                 // M4RNonL
    number(3083, 12.0f),                // M4RThres
    flag(3758, 1),                      // M4NSlAuR
    number(3093, 1.0f),                 // M4NSlowR
    number(3103, 0.27f),                // M4RSlow
    number(3113, 0.025f),               // M4RTSpd
    number(3123, 0.0f),                 // M4RNonL
    number(3084, 12.0f),                // M4RThres
    flag(3759, 1),                      // M4NSlAuR
    number(3094, 1.0f),                 // M4NSlowR
    number(3104, 0.27f),                // M4RSlow
    number(3114, 0.025f),               // M4RTSpd
    number(3124, 0.0f),                 // M4RNonL
    number(3085, 12.0f),                // M4RThres
    flag(3760, 1),                      // M4NSlAuR
    number(3095, 1.0f),                 // M4NSlowR
    number(3105, 0.27f),                // M4RSlow
    number(3115, 0.025f),               // M4RTSpd
    number(3125, 0.0f),                 // M4RNonL
    number(3086, 12.0f),                // M4RThres
    flag(3761, 1),                      // M4NSlAuR
    number(3096, 1.0f),                 // M4NSlowR
    number(3106, 0.27f),                // M4RSlow
    number(3116, 0.025f),               // M4RTSpd
    number(3126, 0.0f),                 // M4RNonL
    number(3087, 12.0f),                // M4RThres
    flag(3762, 1),                      // M4NSlAuR
    number(3097, 1.0f),                 // M4NSlowR
    number(3107, 0.27f),                // M4RSlow
    number(3117, 0.025f),               // M4RTSpd
    number(3127, 0.0f),                 // M4RNonL
    number(3088, 12.0f),                // M4RThres
    flag(3763, 1),                      // M4NSlAuR
    number(3098, 1.0f),                 // M4NSlowR
    number(3108, 0.27f),                // M4RSlow
    number(3118, 0.025f),               // M4RTSpd
    number(3128, 0.0f),                 // M4RNonL
    number(3089, 12.0f),                // M4RThres
    flag(3764, 1),                      // M4NSlAuR
    number(3099, 1.0f),                 // M4NSlowR
    number(3109, 0.27f),                // M4RSlow
};

constexpr PresetStep kMultibandCompressor3_21001_3[] = {
    number(993, 34.0f),                 // Mb3Steep
    number(2771, 0.75f),                // Mb3FlatV
    number(984, 31.0f),                 // Mb3Steep
    number(994, 25.0f),                 // Mb3Steep
    number(2772, 0.75f),                // Mb3FlatV
    number(985, 22.0f),                 // Mb3Steep
    number(995, 27.0f),                 // Mb3Steep
    number(2773, 0.75f),                // Mb3FlatV
    number(986, 29.0f),                 // Mb3Steep
    number(996, 26.0f),                 // Mb3Steep
    number(2774, 0.75f),                // Mb3FlatV
    number(987, 29.0f),                 // Mb3Steep
    number(997, 26.0f),                 // Mb3Steep
    number(2775, 0.75f),                // Mb3FlatV
    number(988, 28.0f),                 // Mb3Steep
    number(998, 27.0f),                 // Mb3Steep
    number(2776, 0.75f),                // Mb3FlatV
    number(989, 28.0f),                 // Mb3Steep
    number(999, 27.0f),                 // Mb3Steep
    number(2777, 0.75f),                // Mb3FlatV
    number(990, 28.0f),                 // Mb3Steep
    number(1000, 27.0f),                // Mb3Steep
    number(2778, 0.75f),                // Mb3FlatV
    number(991, 28.0f),                 // Mb3Steep
    number(2779, 0.75f),                // Mb3FlatV
    number(2881, 1.0f),                 // Mb3Coup
    number(2882, 0.046400007f),         // Mb3Coup
    number(2883, 0.018560002f),         // Mb3Coup
    number(2884, 0.007033992f),         // Mb3Coup
    number(2885, 0.002813597f),         // Mb3Coup
    number(2886, 0.001125439f),         // Mb3Coup
    number(2887, 0.000450175f),         // Mb3Coup
    number(2888, 0.00018007f),          // Mb3Coup
    number(2889, 0.000123155f),         // Mb3Coup
    flag(2981, 1),                      // Mb3CoupA
    flag(2991, 1),                      // Mb3CoupN
    number(2891, 0.25542402f),          // Mb3Coup
    number(2892, 1.0f),                 // Mb3Coup
    number(2893, 0.4f),                 // Mb3Coup
    number(2894, 0.15159464f),          // Mb3Coup
    number(2895, 0.060637858f),         // Mb3Coup
    number(2896, 0.024255143f),         // Mb3Coup
    number(2897, 0.009702058f),         // Mb3Coup
    number(2898, 0.003880823f),         // Mb3Coup
    number(2899, 0.002652772f),         // Mb3Coup
    flag(2982, 1),                      // Mb3CoupA
    flag(2992, 1),                      // Mb3CoupN
    number(2901, 0.10653184f),          // Mb3Coup
    number(2902, 0.4f),                 // Mb3Coup
    number(2903, 1.0f),                 // Mb3Coup
    number(2904, 0.37898654f),          // Mb3Coup
    number(2905, 0.15159464f),          // Mb3Coup
    number(2906, 0.060637858f),         // Mb3Coup
    number(2907, 0.024255143f),         // Mb3Coup
    number(2908, 0.009702058f),         // Mb3Coup
    number(2909, 0.006625514f),         // Mb3Coup
    flag(2983, 1),                      // Mb3CoupA
    flag(2993, 1),                      // Mb3CoupN
    number(2911, 0.041058592f),         // Mb3Coup
    number(2912, 0.15159467f),          // Mb3Coup
    number(2913, 0.3789866f),           // Mb3Coup
    number(2914, 1.0f),                 // Mb3Coup
    number(2915, 0.4f),                 // Mb3Coup
    number(2916, 0.16000001f),          // Mb3Coup
    number(2917, 0.064f),               // Mb3Coup
    number(2918, 0.025600001f),         // Mb3Coup
    number(2919, 0.017435951f),         // Mb3Coup
    flag(2984, 1),                      // Mb3CoupA
    flag(2994, 1),                      // Mb3CoupN
    number(2921, 0.016523685f),         // Mb3Coup
    number(2922, 0.060637858f),         // Mb3Coup
    number(2923, 0.15159467f),          // Mb3Coup
    number(2924, 0.4f),                 // Mb3Coup
    number(2925, 1.0f),                 // Mb3Coup
    number(2926, 0.4f),                 // Mb3Coup
    number(2927, 0.16000001f),          // Mb3Coup
    number(2928, 0.064f),               // Mb3Coup
    number(2929, 0.043310694f),         // Mb3Coup
    flag(2985, 1),                      // Mb3CoupA
    flag(2995, 1),                      // Mb3CoupN
    number(2931, 0.006625514f),         // Mb3Coup
    number(2932, 0.024255143f),         // Mb3Coup
    number(2933, 0.060637858f),         // Mb3Coup
    number(2934, 0.16000001f),          // Mb3Coup
    number(2935, 0.4f),                 // Mb3Coup
    number(2936, 1.0f),                 // Mb3Coup
    number(2937, 0.4f),                 // Mb3Coup
    number(2938, 0.16000001f),          // Mb3Coup
    number(2939, 0.10653184f),          // Mb3Coup
    flag(2986, 1),                      // Mb3CoupA
    flag(2996, 1),                      // Mb3CoupN
    number(2941, 0.002652772f),         // Mb3Coup
    number(2942, 0.009702058f),         // Mb3Coup
    number(2943, 0.024255143f),         // Mb3Coup
    number(2944, 0.064f),               // Mb3Coup
    number(2945, 0.16000001f),          // Mb3Coup
    number(2946, 0.4f),                 // Mb3Coup
    number(2947, 1.0f),                 // Mb3Coup
    number(2948, 0.4f),                 // Mb3Coup
    number(2949, 0.25542402f),          // Mb3Coup
    flag(2987, 1),                      // Mb3CoupA
    flag(2997, 1),                      // Mb3CoupN
    number(2951, 0.00106152f),          // Mb3Coup
    number(2952, 0.003880823f),         // Mb3Coup
    number(2953, 0.009702058f),         // Mb3Coup
    number(2954, 0.025600001f),         // Mb3Coup
    number(2955, 0.064f),               // Mb3Coup
    number(2956, 0.16000001f),          // Mb3Coup
    number(2957, 0.4f),                 // Mb3Coup
    number(2958, 1.0f),                 // Mb3Coup
    number(2959, 0.5704f),              // Mb3Coup
    flag(2988, 1),                      // Mb3CoupA
    flag(2998, 1),                      // Mb3CoupN
    number(2961, 0.000123164f),         // Mb3Coup
    number(2962, 0.000450175f),         // Mb3Coup
    number(2963, 0.001125439f),         // Mb3Coup
    number(2964, 0.0029696f),           // Mb3Coup
    number(2965, 0.007424001f),         // Mb3Coup
    number(2966, 0.018560002f),         // Mb3Coup
    number(2967, 0.046400007f),         // Mb3Coup
    number(2968, 0.11600001f),          // Mb3Coup
    number(2969, 1.0f),                 // Mb3Coup
    flag(2989, 1),                      // Mb3CoupA
    flag(2999, 1),                      // Mb3CoupN
    number(853, 0.0f),                  // Mb3ChSe
    text(873, "RMS (improved)"),        // Mb3Dete
    number(883, 1.0f),                  // Mb3FB
    number(1867, 0.0f),                 // Mb3Look
    number(2507, 0.002f),               // Mb3LimD
    number(854, 0.0f),                  // Mb3ChSe
    text(874, "RMS (improved)"),        // Mb3Dete
    number(884, 1.0f),                  // Mb3FB
    number(1868, 0.0f),                 // Mb3Look
    number(2508, 0.002f),               // Mb3LimD
    number(855, 0.0f),                  // Mb3ChSe
    text(875, "RMS (improved)"),        // Mb3Dete
    number(885, 1.0f),                  // Mb3FB
    number(1869, 0.0f),                 // Mb3Look
    number(2509, 0.002f),               // Mb3LimD
    number(856, 0.0f),                  // Mb3ChSe
    text(876, "RMS (improved)"),        // Mb3Dete
    number(886, 1.0f),                  // Mb3FB
    number(1870, 0.0f),                 // Mb3Look
    number(2510, 0.002f),               // Mb3LimD
    number(857, 0.0f),                  // Mb3ChSe
    text(877, "RMS (improved)"),        // Mb3Dete
    number(887, 1.0f),                  // Mb3FB
    number(1871, 0.0f),                 // Mb3Look
    number(2511, 0.002f),               // Mb3LimD
    number(858, 0.0f),                  // Mb3ChSe
    text(878, "RMS (improved)"),        // Mb3Dete
    number(888, 1.0f),                  // Mb3FB
    number(1872, 0.0f),                 // Mb3Look
    number(2512, 0.04f),                // Mb3LimD
    number(859, 0.0f),                  // Mb3ChSe
    text(879, "RMS (improved)"),        // Mb3Dete
    number(889, 1.0f),                  // Mb3FB
    number(1873, 0.0f),                 // Mb3Look
    number(2513, 0.04f),                // Mb3LimD
    number(860, 0.0f),                  // Mb3ChSe
    text(880, "RMS (improved)"),        // Mb3Dete
    number(890, 1.0f),                  // Mb3FB
    number(1874, 0.0f),                 // Mb3Look
    number(2514, 0.04f),                // Mb3LimD
    number(861, 0.0f),                  // Mb3ChSe
    text(881, "RMS (improved)"),        // Mb3Dete
    number(891, 1.0f),                  // Mb3FB
    number(1875, 0.0f),                 // Mb3Look
    number(2515, 0.04f),                // Mb3LimD
    number(2661, 22.0f),                // MB3RmsBS
    number(2671, 1.5678f),              // MB3PkBV
    number(2681, 200.0f),               // MB3PkBS
    number(2691, 3.0f),                 // MB3PkBP
    number(2662, 22.0f),                // MB3RmsBS
    number(2672, 1.5678f),              // MB3PkBV
    number(2682, 200.0f),               // MB3PkBS
    number(2692, 3.0f),                 // MB3PkBP
    number(2663, 10.0f),                // MB3RmsBS
    number(2673, 1.5678f),              // MB3PkBV
    number(2683, 200.0f),               // MB3PkBS
    number(2693, 3.0f),                 // MB3PkBP
    number(2664, 10.0f),                // MB3RmsBS
    number(2674, 1.5678f),              // MB3PkBV
    number(2684, 200.0f),               // MB3PkBS
    number(2694, 3.0f),                 // MB3PkBP
    number(2665, 10.0f),                // MB3RmsBS
    number(2675, 1.5678f),              // MB3PkBV
    number(2685, 200.0f),               // MB3PkBS
    number(2695, 3.0f),                 // MB3PkBP
    number(2666, 10.0f),                // MB3RmsBS
    number(2676, 1.5678f),              // MB3PkBV
    number(2686, 160.0f),               // MB3PkBS
    number(2696, 3.0f),                 // MB3PkBP
    number(2667, 10.0f),                // MB3RmsBS
    number(2677, 1.5678f),              // MB3PkBV
    number(2687, 160.0f),               // MB3PkBS
    number(2697, 3.0f),                 // MB3PkBP
    number(2668, 14.0f),                // MB3RmsBS
    number(2678, 1.5678f),              // MB3PkBV
    number(2688, 160.0f),               // MB3PkBS
    number(2698, 3.0f),                 // MB3PkBP
    number(2669, 6.0f),                 // MB3RmsBS
    number(2679, 1.5678f),              // MB3PkBV
    number(2689, 160.0f),               // MB3PkBS
    number(2699, 3.0f),                 // MB3PkBP
};

constexpr PresetStep kMultibandCompressor_21001[] = {
    flag(33, 0),                        // MbEnable
    flag(34, 0),                        // MbDiff
    flag(91, 0),                        // MbEnEq
    flag(92, 1),                        // MbEnEqBf
};

constexpr PresetStep kMultibandCompressor5_21001[] = {
    flag(3182, 1),                      // Mb5Enab
    number(3183, 1.0f),                 // Mb5Dens
    number(3184, 1.0f),                 // Mb5Aggr
    number(3185, 1.0f),                 // Mb5Drive
    number(3186, 1.0f),                 // Mb5Amp
    number(3187, 1.0f),                 // Mb5AttM
    number(3188, 1.0f),                 // Mb5RelM
    flag(3191, 1),                      // Mb5HiMed
    number(3193, 9.0f),                 // Mb5Bands
    number(3194, 0.5048477f),           // Mb5Flat
    flag(3195, 0),                      // Mb5FlatT
    number(3196, 0.54f),                // Mb5Flat
    flag(3812, 0),                      // Mb5FlatB
    number(3793, 4.0f),                 // M5GSpdW
    number(3794, 0.0f),                 // M5GStpW
    number(3795, 206.75f),              // Mb5GatW
    number(3198, 0.35f),                // Mb5Coup
    flag(3199, 0),                      // Mb5CoDo
    number(3200, 0.5f),                 // Mb5LoLo
    number(3201, 0.5f),                 // Mb5LoHi
    flag(3202, 0),                      // Mb5NonLi
    number(3203, 0.0f),                 // Mb5L1_0
    number(3204, 0.0f),                 // Mb5L2_1
    number(3205, 0.0f),                 // Mb5LN2N1
    number(3206, 0.0f),                 // Mb5LN1N
    number(3207, 40.0f),                // Mb5Frq01
    number(3217, 200.0f),               // Si2Dwn
    number(3227, 12.0f),                // M4AThres
    flag(3766, 1),                      // M5NSlAuA
    number(3237, 1.0f),                 // M4NSlowA
    number(3247, 0.1f),                 // M4ASlow
    number(3257, 0.05f),                // M4ATSpd
    number(3208, 120.0f),               // Mb5Frq02
    number(3218, 140.0f),               // Si2Dwn
    number(3228, 12.0f),                // M4AThres
    flag(3767, 1),                      // M5NSlAuA
    number(3238, 1.0f),                 // M4NSlowA
    number(3248, 0.1f),                 // M4ASlow
    number(3258, 0.05f),                // M4ATSpd
    number(3209, 240.0f),               // Mb5Frq03
    number(3219, 40.0f),                // Si2Dwn
    number(3229, 12.0f),                // M4AThres
    flag(3768, 1),                      // M5NSlAuA
    number(3239, 1.0f),                 // M4NSlowA
    number(3249, 0.1f),                 // M4ASlow
    number(3259, 0.05f),                // M4ATSpd
    number(3210, 500.0f),               // Mb5Frq04
    number(3220, 20.0f),                // Si2Dwn
    number(3230, 12.0f),                // M4AThres
    flag(3769, 1),                      // M5NSlAuA
    number(3240, 1.0f),                 // M4NSlowA
    number(3250, 0.1f),                 // M4ASlow
    number(3260, 0.05f),                // M4ATSpd
    number(3211, 1000.0f),              // Mb5Frq05
    number(3221, 14.0f),                // Si2Dwn
    number(3231, 12.0f),                // M4AThres
    flag(3770, 1),                      // M5NSlAuA
    number(3241, 1.0f),                 // M4NSlowA
    number(3251, 0.1f),                 // M4ASlow
    number(3261, 0.05f),                // M4ATSpd
    number(3212, 2000.0f),              // Mb5Frq06
    number(3222, 14.0f),                // Si2Dwn
    number(3232, 12.0f),                // M4AThres
    flag(3771, 1),                      // M5NSlAuA
    number(3242, 1.0f),                 // M4NSlowA
    number(3252, 0.1f),                 // M4ASlow
    number(3262, 0.05f),                // M4ATSpd
    number(3213, 4000.0f),              // Mb5Frq07
    number(3223, 24.0f),                // Si2Dwn
    number(3233, 12.0f),                // M4AThres
    flag(3772, 1),                      // M5NSlAuA
    number(3243, 1.0f),                 // M4NSlowA
    number(3253, 0.1f),                 // M4ASlow
    number(3263, 0.050101906f),         // M4ATSpd
    number(3214, 8000.0f),              // Mb5Frq08
    number(3224, 6.0f),                 // Si2Dwn
    number(3234, 12.0f),                // M4AThres
    flag(3773, 1),                      // M5NSlAuA
    number(3244, 1.0f),                 // M4NSlowA
    number(3254, 0.1f),                 // M4ASlow
    number(3264, 0.05f),                // M4ATSpd
    number(3215, 16000.0f),             // Mb5Frq09
    number(3225, 5.1f),                 // Si2Dwn
    number(3235, 12.0f),                // M4AThres
    flag(3774, 1),                      // M5NSlAuA
    number(3245, 1.0f),                 // M4NSlowA
    number(3255, 0.1f),                 // M4ASlow
    number(3265, 0.05f),                // M4ATSpd
    number(3267, 80.625f),              // M5Ups
    number(3277, 12.0f),                // M5RThres
    flag(3776, 1),                      // M5NSlAuR
    number(3287, 1.0f),                 // M5NSlowR
    number(3297, 0.27f),                // M5RSlow
    number(3307, 0.025f),               // M5RTSpd
    number(3317, 0.0f),                 // M5RNonL
    number(3268, 75.0f),                // M5Ups
    number(3278, 12.0f),                // M5RThres
    flag(3777, 1),                      // M5NSlAuR
    number(3288, 1.0f),                 // M5NSlowR
    number(3298, 0.27f),                // M5RSlow
    number(3308, 0.025f),               // M5RTSpd
    number(3318, 0.0f),                 // M5RNonL
    number(3269, 250.0f),               // M5Ups
    number(3279, 12.0f),                // M5RThres
    flag(3778, 1),                      // M5NSlAuR
    number(3289, 1.0f),                 // M5NSlowR
    number(3299, 0.27f),                // M5RSlow
    number(3309, 0.025f),               // M5RTSpd
    number(3319, 0.0f),                 // M5RNonL
    number(3270, 125.0f),               // M5Ups
    number(3280, 12.0f),                // M5RThres
    flag(3779, 1),                      // M5NSlAuR
    number(3290, 1.0f),                 // M5NSlowR
    number(3300, 0.27f),                // M5RSlow
    number(3310, 0.025f),               // M5RTSpd
    number(3320, 0.0f),                 // M5RNonL
    number(3271, 125.0f),               // M5Ups
    number(3281, 12.0f),                // M5RThres
    flag(3780, 1),                      // M5NSlAuR
    number(3291, 1.0f),                 // M5NSlowR
    number(3301, 0.27f),                // M5RSlow
    number(3311, 0.025f),               // M5RTSpd
    number(3321, 0.0f),                 // M5RNonL
    number(3272, 75.0f),                // M5Ups
    number(3282, 12.0f),                // M5RThres
    flag(3781, 1),                      // M5NSlAuR
    number(3292, 1.0f),                 // M5NSlowR
    number(3302, 0.27f),                // M5RSlow
    number(3312, 0.025f),               // M5RTSpd
    number(3322, 0.0f),                 // M5RNonL
    number(3273, 75.0f),                // M5Ups
    number(3283, 12.0f),                // M5RThres
    flag(3782, 1),                      // M5NSlAuR
    number(3293, 1.0f),                 // M5NSlowR
    number(3303, 0.27f),                // M5RSlow
    number(3313, 0.025f),               // M5RTSpd
    number(3323, 0.0f),                 // M5RNonL
    number(3274, 62.5f),                // M5Ups
    number(3284, 12.0f),                // M5RThres
    flag(3783, 1),                      // M5NSlAuR
    number(3294, 1.0f),                 // M5NSlowR
    number(3304, 0.27f),                // M5RSlow
    number(3314, 0.025f),               // M5RTSpd
    number(3324, 0.0f),                 // M5RNonL
    number(3275, 25.0f),                // M5Ups
    number(3285, 12.0f),                // M5RThres
    flag(3784, 1),                      // M5NSlAuR
    number(3295, 1.0f),                 // M5NSlowR
    number(3305, 0.27f),                // M5RSlow
    number(3315, 0.025f),               // M5RTSpd
    number(3325, 0.0f),                 // M5RNonL
    number(3657, 4.0f),                 // M4GSpd
    number(3667, 0.0f),                 // M4GStp
    number(3677, 206.75f),              // M4GSlw
    number(3658, 4.0f),                 // M4GSpd
    number(3668, 0.0f),                 // M4GStp
    number(3678, 206.75f),              // M4GSlw
    number(3659, 4.0f),                 // M4GSpd
    number(3669, 0.0f),                 // M4GStp
    number(3679, 206.75f),              // M4GSlw
    number(3660, 4.0f),                 // M4GSpd
    number(3670, 0.0f),                 // M4GStp
    number(3680, 206.75f),              // M4GSlw
    number(3661, 4.0f),                 // M4GSpd
    number(3671, 0.0f),                 // M4GStp
    number(3681, 206.75f),              // M4GSlw
    number(3662, 4.0f),                 // M4GSpd
    number(3672, 0.0f),                 // M4GStp
    number(3682, 206.75f),              // M4GSlw
    number(3663, 4.0f),                 // M4GSpd
    number(3673, 0.0f),                 // M4GStp
    number(3683, 206.75f),              // M4GSlw
    number(3664, 4.0f),                 // M4GSpd
    number(3674, 0.0f),                 // M4GStp
    number(3684, 206.75f),              // M4GSlw
    number(3665, 4.0f),                 // M4GSpd
    number(3675, 0.0f),                 // M4GStp
    number(3685, 206.75f),              // M4GSlw
    number(3736, 1.0f),                 // Mb5Dens
    number(3327, 3531.4246f),           // Mb5Thre
    number(3337, 2.0f),                 // Si2Knee
    number(3387, 1.4125376f),           // Mb5AmpO
    number(3737, 1.0f),                 // Mb5Dens
    number(3328, 3531.4246f),           // Mb5Thre
    number(3338, 2.0f),                 // Si2Knee
    number(3388, 1.3335215f),           // Mb5AmpO
    number(3738, 1.0f),                 // Mb5Dens
    number(3329, 3531.4246f),           // Mb5Thre
    number(3339, 2.0f),                 // Si2Knee
    number(3389, 1.2589254f),           // Mb5AmpO
    number(3739, 1.0f),                 // Mb5Dens
    number(3330, 3531.4246f),           // Mb5Thre
    number(3340, 1.0f),                 // Si2Knee
    number(3390, 1.1885022f),           // Mb5AmpO
    number(3740, 1.0f),                 // Mb5Dens
    number(3331, 3531.4246f),           // Mb5Thre
    number(3341, 1.0f),                 // Si2Knee
    number(3391, 1.1885022f),           // Mb5AmpO
    number(3741, 1.0f),                 // Mb5Dens
    number(3332, 3531.4246f),           // Mb5Thre
    number(3342, 2.0f),                 // Si2Knee
    number(3392, 1.1885022f),           // Mb5AmpO
    number(3742, 1.0f),                 // Mb5Dens
    number(3333, 3531.4246f),           // Mb5Thre
    number(3343, 1.0f),                 // Si2Knee
    number(3393, 1.1885022f),           // Mb5AmpO
    number(3743, 1.0f),                 // Mb5Dens
    number(3334, 3531.4246f),           // Mb5Thre
    number(3344, 1.0f),                 // Si2Knee
    number(3394, 1.1220185f),           // Mb5AmpO
    number(3744, 1.0f),                 // Mb5Dens
    number(3335, 3531.4246f),           // Mb5Thre
    number(3345, 1.0f),                 // Si2Knee
    number(3395, 1.1220185f),           // Mb5AmpO
    number(3617, 2067323.0f),           // Mb5Lim
    number(3607, 4.0f),                 // M5LTIME
    flag(3687, 1),                      // M5LBC
    number(3618, 2067323.0f),           // Mb5Lim
    number(3608, 4.0f),                 // M5LTIME
    flag(3688, 1),                      // M5LBC
    number(3619, 2067323.0f),           // Mb5Lim
    number(3609, 4.0f),                 // M5LTIME
    flag(3689, 1),                      // M5LBC
    number(3620, 2067323.0f),           // Mb5Lim
    number(3610, 4.0f),                 // M5LTIME
    flag(3690, 1),                      // M5LBC
    number(3621, 2067323.0f),           // Mb5Lim
    number(3611, 4.0f),                 // M5LTIME
    flag(3691, 1),                      // M5LBC
    number(3622, 2067323.0f),           // Mb5Lim
    number(3612, 4.0f),                 // M5LTIME
    flag(3692, 1),                      // M5LBC
    number(3623, 2067323.0f),           // Mb5Lim
    number(3613, 4.0f),                 // M5LTIME
    flag(3693, 1),                      // M5LBC
    number(3624, 2067323.0f),           // Mb5Lim
    number(3614, 4.0f),                 // M5LTIME
    flag(3694, 1),                      // M5LBC
    number(3625, 2067323.0f),           // Mb5Lim
    number(3615, 4.0f),                 // M5LTIME
    flag(3695, 1),                      // M5LBC
    number(3397, 1.0f),                 // Mb5FB
    number(3407, 2.0f),                 // Mb5Rat
    number(3347, 0.0f),                 // Mb5ChSe
    text(3357, "RMS (improved)"),       // Mb5Dete
    number(3367, 1.0f),                 // M4Peak
    flag(3377, 0),                      // M4B1770
    number(3427, 0.0f),                 // M4Ahead
    number(3417, 200.0f),               // M4LPFS
    number(3398, 1.0f),                 // Mb5FB
    number(3408, 2.0f),                 // Mb5Rat
    number(3348, 0.0f),                 // Mb5ChSe
    text(3358, "RMS (improved)"),       // Mb5Dete
    number(3368, 1.0f),                 // M4Peak
    flag(3378, 0),                      // M4B1770
    number(3428, 0.0f),                 // M4Ahead
    number(3418, 200.0f),               // M4LPFS
    number(3399, 1.0f),                 // Mb5FB
    number(3409, 2.0f),                 // Mb5Rat
    number(3349, 0.0f),                 // Mb5ChSe
    text(3359, "RMS (improved)"),       // Mb5Dete
    number(3369, 1.0f),                 // M4Peak
    flag(3379, 0),                      // M4B1770
    number(3429, 0.0f),                 // M4Ahead
    number(3419, 200.0f),               // M4LPFS
    number(3400, 1.0f),                 // Mb5FB
    number(3410, 2.5f),                 // Mb5Rat
    number(3350, 0.0f),                 // Mb5ChSe
    text(3360, "RMS (improved)"),       // Mb5Dete
    number(3370, 1.0f),                 // M4Peak
    flag(3380, 0),                      // M4B1770
    number(3430, 0.0f),                 // M4Ahead
    number(3420, 200.0f),               // M4LPFS
    number(3401, 1.0f),                 // Mb5FB
    number(3411, 3.0f),                 // Mb5Rat
    number(3351, 0.0f),                 // Mb5ChSe
    text(3361, "RMS (improved)"),       // Mb5Dete
    number(3371, 1.0f),                 // M4Peak
    flag(3381, 0),                      // M4B1770
    number(3431, 0.0f),                 // M4Ahead
    number(3421, 200.0f),               // M4LPFS
    number(3402, 1.0f),                 // Mb5FB
    number(3412, 3.0f),                 // Mb5Rat
    number(3352, 0.0f),                 // Mb5ChSe
    text(3362, "RMS (improved)"),       // Mb5Dete
    number(3372, 1.0f),                 // M4Peak
    flag(3382, 0),                      // M4B1770
    number(3432, 0.0f),                 // M4Ahead
    number(3422, 200.0f),               // M4LPFS
    number(3403, 1.0f),                 // Mb5FB
    number(3413, 3.0f),                 // Mb5Rat
    number(3353, 0.0f),                 // Mb5ChSe
    text(3363, "RMS (improved)"),       // Mb5Dete
    number(3373, 1.0f),                 // M4Peak
    flag(3383, 0),                      // M4B1770
    number(3433, 0.0f),                 // M4Ahead
    number(3423, 200.0f),               // M4LPFS
    number(3404, 1.0f),                 // Mb5FB
    number(3414, 4.0f),                 // Mb5Rat
    number(3354, 0.0f),                 // Mb5ChSe
    text(3364, "RMS (improved)"),       // Mb5Dete
    number(3374, 1.0f),                 // M4Peak
    flag(3384, 0),                      // M4B1770
    number(3434, 0.0f),                 // M4Ahead
    number(3424, 200.0f),               // M4LPFS
    number(3405, 1.0f),                 // Mb5FB
    number(3415, 4.0f),                 // Mb5Rat
    number(3355, 0.0f),                 // Mb5ChSe
    text(3365, "RMS (improved)"),       // Mb5Dete
    number(3375, 1.0f),                 // M4Peak
    flag(3385, 0),                      // M4B1770
    number(3435, 0.0f),                 // M4Ahead
    number(3425, 200.0f),               // M4LPFS
    number(3447, 34.0f),                // Mb5Steep
    number(3457, 0.75f),                // Mb5FlatV
    number(3438, 31.0f),                // Mb5Steep
    number(3448, 25.0f),                // Mb5Steep
    number(3458, 0.75f),                // Mb5FlatV
    number(3439, 22.0f),                // Mb5Steep
    number(3449, 27.0f),                // Mb5Steep
    number(3459, 0.75f),                // Mb5FlatV
    number(3440, 29.0f),                // Mb5Steep
    number(3450, 26.0f),                // Mb5Steep
    number(3460, 0.75f),                // Mb5FlatV
    number(3441, 29.0f),                // Mb5Steep
    number(3451, 26.0f),                // Mb5Steep
    number(3461, 0.75f),                // Mb5FlatV
    number(3442, 28.0f),                // Mb5Steep
    number(3452, 27.0f),                // Mb5Steep
    number(3462, 0.75f),                // Mb5FlatV
    number(3443, 28.0f),                // Mb5Steep
    number(3453, 27.0f),                // Mb5Steep
    number(3463, 0.75f),                // Mb5FlatV
    number(3444, 28.0f),                // Mb5Steep
    number(3454, 27.0f),                // Mb5Steep
    number(3464, 0.75f),                // Mb5FlatV
    number(3445, 28.0f),                // Mb5Steep
    number(3465, 0.75f),                // Mb5FlatV
    number(3467, 1.0f),                 // Mb5Coup
    number(3468, 0.046400007f),         // Mb5Coup
    number(3469, 0.018560002f),         // Mb5Coup
    number(3470, 0.007033992f),         // Mb5Coup
    number(3471, 0.002813597f),         // Mb5Coup
    number(3472, 0.001125439f),         // Mb5Coup
    number(3473, 0.000450175f),         // Mb5Coup
    number(3474, 0.00018007f),          // Mb5Coup
    number(3475, 0.000123155f),         // Mb5Coup
    flag(3567, 1),                      // Mb5CoupA
    flag(3577, 1),                      // Mb5CoupN
    number(3477, 0.25542402f),          // Mb5Coup
    number(3478, 1.0f),                 // Mb5Coup
    number(3479, 0.4f),                 // Mb5Coup
    number(3480, 0.15159464f),          // Mb5Coup
    number(3481, 0.060637858f),         // Mb5Coup
    number(3482, 0.024255143f),         // Mb5Coup
    number(3483, 0.009702058f),         // Mb5Coup
    number(3484, 0.003880823f),         // Mb5Coup
    number(3485, 0.002652772f),         // Mb5Coup
    flag(3568, 1),                      // Mb5CoupA
    flag(3578, 1),                      // Mb5CoupN
    number(3487, 0.10653184f),          // Mb5Coup
    number(3488, 0.4f),                 // Mb5Coup
    number(3489, 1.0f),                 // Mb5Coup
    number(3490, 0.37898654f),          // Mb5Coup
    number(3491, 0.15159464f),          // Mb5Coup
    number(3492, 0.060637858f),         // Mb5Coup
    number(3493, 0.024255143f),         // Mb5Coup
    number(3494, 0.009702058f),         // Mb5Coup
    number(3495, 0.006625514f),         // Mb5Coup
    flag(3569, 1),                      // Mb5CoupA
    flag(3579, 1),                      // Mb5CoupN
    number(3497, 0.041058592f),         // Mb5Coup
    number(3498, 0.15159467f),          // Mb5Coup
    number(3499, 0.3789866f),           // Mb5Coup
    number(3500, 1.0f),                 // Mb5Coup
    number(3501, 0.4f),                 // Mb5Coup
    number(3502, 0.16000001f),          // Mb5Coup
    number(3503, 0.064f),               // Mb5Coup
    number(3504, 0.025600001f),         // Mb5Coup
    number(3505, 0.017435951f),         // Mb5Coup
    flag(3570, 1),                      // Mb5CoupA
    flag(3580, 1),                      // Mb5CoupN
    number(3507, 0.016523685f),         // Mb5Coup
    number(3508, 0.060637858f),         // Mb5Coup
    number(3509, 0.15159467f),          // Mb5Coup
    number(3510, 0.4f),                 // Mb5Coup
    number(3511, 1.0f),                 // Mb5Coup
    number(3512, 0.4f),                 // Mb5Coup
    number(3513, 0.16000001f),          // Mb5Coup
    number(3514, 0.064f),               // Mb5Coup
    number(3515, 0.043310694f),         // Mb5Coup
    flag(3571, 1),                      // Mb5CoupA
    flag(3581, 1),                      // Mb5CoupN
    number(3517, 0.006625514f),         // Mb5Coup
    number(3518, 0.024255143f),         // Mb5Coup
    number(3519, 0.060637858f),         // Mb5Coup
    number(3520, 0.16000001f),          // Mb5Coup
    number(3521, 0.4f),                 // Mb5Coup
    number(3522, 1.0f),                 // Mb5Coup
    number(3523, 0.4f),                 // Mb5Coup
    number(3524, 0.16000001f),          // Mb5Coup
    number(3525, 0.10653184f),          // Mb5Coup
    flag(3572, 1),                      // Mb5CoupA
    flag(3582, 1),                      // Mb5CoupN
    number(3527, 0.002652772f),         // Mb5Coup
    number(3528, 0.009702058f),         // Mb5Coup
    number(3529, 0.024255143f),         // Mb5Coup
    number(3530, 0.064f),               // Mb5Coup
    number(3531, 0.16000001f),          // Mb5Coup
    number(3532, 0.4f),                 // Mb5Coup
    number(3533, 1.0f),                 // Mb5Coup
    number(3534, 0.4f),                 // Mb5Coup
    number(3535, 0.25542402f),          // Mb5Coup
    flag(3573, 1),                      // Mb5CoupA
    flag(3583, 1),                      // Mb5CoupN
    number(3537, 0.00106152f),          // Mb5Coup
    number(3538, 0.003880823f),         // Mb5Coup
    number(3539, 0.009702058f),         // Mb5Coup
    number(3540, 0.025600001f),         // Mb5Coup
    number(3541, 0.064f),               // Mb5Coup
    number(3542, 0.16000001f),          // Mb5Coup
    number(3543, 0.4f),                 // Mb5Coup
    number(3544, 1.0f),                 // Mb5Coup
    number(3545, 0.5704f),              // Mb5Coup
    flag(3574, 1),                      // Mb5CoupA
    flag(3584, 1),                      // Mb5CoupN
    number(3547, 0.000123164f),         // Mb5Coup
    number(3548, 0.000450175f),         // Mb5Coup
    number(3549, 0.001125439f),         // Mb5Coup
    number(3550, 0.0029696f),           // Mb5Coup
    number(3551, 0.007424001f),         // Mb5Coup
    number(3552, 0.018560002f),         // Mb5Coup
    number(3553, 0.046400007f),         // Mb5Coup
    number(3554, 0.11600001f),          // Mb5Coup
    number(3555, 1.0f),                 // Mb5Coup
    flag(3575, 1),                      // Mb5CoupA
    flag(3585, 1),                      // Mb5CoupN
};

constexpr PresetStep kOutputFilter_21001[] = {
    flag(98, 0),                        // BpEnable
    number(100, 20.0f),                 // BpHigFrq
    text(243, "Yes"),                   // BpPlMode
    text(379, "6"),                     // BpPlOrd
    flag(407, 1),                       // BpPost
    flag(408, 1),                       // BpPost
    number(99, 20000.0f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

constexpr PresetStep kSinglebandCompressor2_21001[] = {
    flag(549, 1),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    text(3699, "New"),                  // Sb12
    number(1887, 1.0619788f),           // Si2Dens
    number(1888, 10.0f),                // Si2Aggr
    number(551, 0.5011872f),            // Si2Amp
    number(823, 0.8912509f),            // Si2AmpO
    number(552, 8230.949f),             // Si2Thre
    number(557, 1.0f),                  // Si2Knee
    number(555, 4.0f),                  // Si2Dwn
    number(3022, 12.0f),                // S3AThres
    flag(3788, 1),                      // S3NSlAuA
    number(3020, 1.0f),                 // S3NSlowA
    number(3021, 0.1f),                 // S3ASlow
    number(3037, 0.05f),                // S3ATSpd
    number(2458, 1.0f),                 // Si2AtGa
    number(558, 2067521.0f),            // Si2Lim
    number(3698, 8.0013275f),           // S3LTIME
    number(2506, 0.002f),               // Si2LimD
    number(2702, 100.0f),               // Si2LimRl
    flag(3706, 0),                      // S3LBC
    number(554, 250.0f),                // Si2Ups
    number(3025, 12.0f),                // S3RThres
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
    number(556, 206.75f),               // Si2Gat
    text(822, "RMS (improved)"),        // Si2Dete
    number(3028, 1.0f),                 // S3Peak
    flag(560, 0),                       // Si2B1770
    flag(561, 0),                       // Si2B1770
    number(821, 1.0f),                  // Si2FB
    number(553, 2.0f),                  // Si2Rat
    number(559, 0.4f),                  // Si2ChSe
    number(3039, 10.0f),                // S3LPFS
    number(3040, 0.5f),                 // S3Ahead
    number(1878, 0.5f),                 // Si2Look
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
    flag(564, 1),                       // Si2PeqOn
    curve(565, kSideChainCurve_21001),      // Si2PEQ
};

constexpr PresetStep kExtraLoudness_21001[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.0f),                    // LdVal
    flag(349, 0),                       // OvEnab
    flag(2833, 1),                      // LdPreOn
    flag(2834, 0),                      // LdPreDIF
    flag(2840, 0),                      // LdPreHea
    text(2835, "2048"),                 // LdPreBnd
    number(2836, 1.0f),                 // LdPreLvC
    number(2856, 0.94406086f),          // LdPreLvT
    number(2838, 0.5f),                 // LdPreSmo
    number(2842, 0.0f),                 // LdPreTon
    number(2843, 0.5f),                 // LdPreToT
    flag(2839, 0),                      // LdPreAB
    number(441, 0.3f),                  // LdBsShSt
    number(442, 240.0f),                // LdBsShFr
    number(2845, 1.0f),                 // LdBsShBa
    flag(262, 0),                       // LdBsDc
    flag(212, 0),                       // LdBsPrEn
    flag(213, 0),                       // LdBsPr2S
    number(214, 140.0f),                // LdBsFilt
    number(215, 55.0f),                 // LdBsShap
    number(419, 2000000.0f),            // LdHiDees
    number(468, 1.0f),                  // LdHiDeSl
    flag(3036, 1),                      // LdSmallF
    number(3814, 3.0f),                 // LdGapNw
    number(3818, 1.0f),                 // LdGapBP
    number(3824, 4.0f),                 // LdGapBP
    flag(436, 0),                       // LdGapAlw
    flag(437, 0),                       // LdGapAHq
    flag(438, 0),                       // LdGapPre
    flag(439, 0),                       // LdGapPHq
    flag(3815, 0),                      // LdGapSE
    number(397, 10.0f),                 // LdQual
    flag(389, 1),                       // LdOverLq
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
    number(395, 60.0f),                 // LdBsClF1
    number(396, 240.0f),                // LdBsClF2
    number(311, 0.94406086f),           // LdBsClSt
    number(294, 0.94406086f),           // LdBsClDy
    number(3828, 1.19f),                // LdMdClip
    number(394, 1.5f),                  // LdSensMi
    number(398, 4.0f),                  // LdSmooW
    number(399, 0.27863947f),           // LdSmooSt
    number(2844, 1.9952623f),           // LdHiClip
    number(449, 1.0f),                  // LdSensHi
    number(400, 0.01f),                 // LdHiDiAl
    number(410, 3.0f),                  // LdBsClSt
    number(443, 0.05f),                 // LdHiPrio
    flag(3819, 0),                      // LdBsHClp
    number(465, 5.0f),                  // LdAirSho
    number(466, 5.0f),                  // LdAirLon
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

constexpr PresetStep kMainGains_22005[] = {
    number(6, 12.594f),                 // MainPreA
    number(7, 0.948f),                  // MainPosA
    flag(540, 1),                       // MainPosL
};

constexpr PresetStep kZadozerEdovovuz2_22005[] = {
    flag(2176, 1),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 0.89598894f),          // XpMultTt
    number(2178, 7.0f),                 // Mb3Bands
    number(2179, 0.5f),                 // Mb3Coup
    number(2180, 0.61f),                // Mb3LoLo
    number(2181, 0.61f),                // Mb3LoHi
    flag(2758, 1),                      // NDFlatTp
    number(2182, 0.0f),                 // Mb3Flat
    number(2264, 0.9132167f),           // XpMult
    number(2274, 0.2f),                 // XpDetct
    number(2265, 0.95593756f),          // XpMult
    number(2275, 0.2f),                 // XpDetct
    number(2266, 0.97339976f),          // XpMult
    number(2276, 0.19f),                // XpDetct
    number(2267, 0.9245564f),           // XpMult
    number(2277, 0.2f),                 // XpDetct
    number(2268, 0.89919335f),          // XpMult
    number(2278, 0.2f),                 // XpDetct
    number(2269, 0.8147212f),           // XpMult
    number(2279, 0.2f),                 // XpDetct
    number(2270, 0.653482f),            // XpMult
    number(2280, 0.2f),                 // XpDetct
    number(2271, 0.75198334f),          // XpMult
    number(2281, 0.2f),                 // XpDetct
    number(2272, 0.82233995f),          // XpMult
};

constexpr PresetStep kZadozerEdovovuz2_22005_2[] = {
    number(2204, 40.0f),                // Mb3Frq01
    number(2224, 31.0f),                // Mb3Steep
    number(2759, 0.75f),                // NDFlatV
    number(2205, 130.0f),               // Mb3Frq02
    number(2215, 12.0f),                // Mb3Steep
    number(2225, 23.0f),                // Mb3Steep
    number(2760, 0.75f),                // NDFlatV
    number(2206, 330.0f),               // Mb3Frq03
    number(2216, 13.0f),                // Mb3Steep
    number(2226, 26.0f),                // Mb3Steep
    number(2761, 0.75f),                // NDFlatV
    number(2207, 860.0f),               // Mb3Frq04
    number(2217, 24.0f),                // Mb3Steep
    number(2227, 20.0f),                // Mb3Steep
    number(2762, 0.75f),                // NDFlatV
    number(2208, 2240.0f),              // Mb3Frq05
    number(2218, 19.0f),                // Mb3Steep
    number(2228, 26.0f),                // Mb3Steep
    number(2763, 0.75f),                // NDFlatV
    number(2209, 5800.0f),              // Mb3Frq06
    number(2219, 24.0f),                // Mb3Steep
    number(2229, 20.0f),                // Mb3Steep
    number(2764, 0.75f),                // NDFlatV
    number(2210, 15000.0f),             // Mb3Frq07
    number(2220, 19.0f),                // Mb3Steep
    number(2230, 23.0f),                // Mb3Steep
    number(2765, 0.75f),                // NDFlatV
    number(2211, 18000.0f),             // Mb3Frq08
    number(2221, 27.0f),                // Mb3Steep
    number(2231, 21.0f),                // Mb3Steep
    number(2766, 0.75f),                // NDFlatV
    number(2212, 21000.0f),             // Mb3Frq09
    number(2222, 23.0f),                // Mb3Steep
    number(2767, 0.75f),                // NDFlatV
    number(2234, 0.0f),                 // NDChSe
    text(2244, "Peak"),                 // NDDete
    number(2254, 0.9f),                 // NDLook
    number(2235, 0.0f),                 // NDChSe
    text(2245, "Peak"),                 // NDDete
    number(2255, 0.9f),                 // NDLook
    number(2236, 0.0f),                 // NDChSe
    text(2246, "Peak"),                 // NDDete
    number(2256, 0.9f),                 // NDLook
    number(2237, 0.0f),                 // NDChSe
    text(2247, "Peak"),                 // NDDete
    number(2257, 0.9f),                 // NDLook
    number(2238, 0.0f),                 // NDChSe
    text(2248, "Peak"),                 // NDDete
    number(2258, 0.9f),                 // NDLook
    number(2239, 0.0f),                 // NDChSe
    text(2249, "Peak"),                 // NDDete
    number(2259, 0.9f),                 // NDLook
    number(2240, 0.0f),                 // NDChSe
    text(2250, "Peak"),                 // NDDete
    number(2260, 0.9f),                 // NDLook
    number(2241, 0.0f),                 // NDChSe
    text(2251, "Peak"),                 // NDDete
    number(2261, 0.9f),                 // NDLook
    number(2242, 0.0f),                 // NDChSe
    text(2252, "Peak"),                 // NDDete
    number(2262, 0.9f),                 // NDLook
    number(2621, 40.0f),                // NDRmsBS
};

constexpr PresetStep kPhaseEqualizer_22005[] = {
    flag(1894, 1),                      // PhEqOn
    number(3016, 1.0f),                 // PhLookA
    number(3018, 0.5f),                 // PhLookA
    curve(1895, kPhEqPeq_1895_22005),   // PhEqPeq
};

constexpr PresetStep kPreCompressor_22005[] = {
    flag(25, 1),                        // AgEnable
    number(27, 21874.213f),             // AgTarget
    number(4005, 1.9995837f),           // AgRat
    flag(4006, 1),                      // AgRatDb
    flag(2608, 1),                      // AgMatrix
    number(2609, 0.45f),                // AgMatSte
    number(2610, 0.2f),                 // AgMatStM
    flag(2611, 1),                      // AgMatSMx
    flag(330, 0),                       // AgGateBf
    number(274, 122160.44f),            // AgGate
    number(432, 1.75f),                 // AgJmpTr
    number(433, 0.75f),                 // AgJmpSt
    number(444, 0.15f),                 // AgLoudVo
    flag(276, 1),                       // Ag1770Hd
    flag(337, 1),                       // Ag1770Bs
    flag(431, 1),                       // AgBS412
    number(350, 0.99f),                 // AgStart
    number(338, 1.5f),                  // AgUpPush
    number(254, 1.0f),                  // AgBands
    number(29, 5.768e-06f),             // AgUp_B01
    number(31, 0.000342214f),           // AgDn_B01
    number(256, 5.0f),                  // AgRmPA1
    number(30, 5.767e-06f),             // AgUp_B03
    number(32, 0.000342246f),           // AgDn_B03
    number(378, 5.0f),                  // AgRmPA2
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
    number(2731, 1.2f),                 // AgSepBXL
    number(2729, 70.0f),                // AgSepBFr
    number(2730, 3.0f),                 // AgSepBFS
    number(2754, 10.0f),                // AgSepBIR
    flag(2748, 1),                      // AHSepHOn
    number(2749, 1.5f),                 // AHSepOff
    number(2750, 1.5f),                 // AHSepHXL
    number(2751, 4000.0f),              // AHSepHFr
    number(2752, 6.0f),                 // AHSepHFS
    number(2753, 10.0f),                // AgSepHIR
};

constexpr PresetStep kPreCompressorBass_22005[] = {
    flag(340, 0),                       // AbEnab
    number(341, 0.8f),                  // AbRelMax
    number(342, 0.001399646f),          // AbUp
    number(343, 0.033989638f),          // AbDn
    number(344, 1.4f),                  // AbRmPA
};

constexpr PresetStep kPostAgcCompressor_22005[] = {
    flag(1260, 0),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    text(3709, "New"),                  // PA12
    number(1885, 0.1f),                 // Si1Aggr
    number(1262, 0.28616983f),          // PACThre
    number(1267, 0.0f),                 // PACKnee
    number(1265, 826.9767f),            // PACDwn
    number(3710, 14.523219f),           // S3AThres
    flag(3786, 1),                      // PACSlAuA
    number(3711, 1.0f),                 // S3NSlowA
    number(3712, 0.1f),                 // S3ASlow
    number(3713, 0.05f),                // S3ATSpd
    number(2456, 1.0f),                 // PACAtGa
    number(1268, 46157.883f),           // PACLim
    number(3714, 0.1f),                 // S3LTIME
    number(2505, 0.002f),               // Si1LimD
    number(2701, 70.0f),                // PACLimRl
    flag(3715, 0),                      // S3LBC
    number(1264, 50.205456f),           // PACUps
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
    number(1266, 31.72997f),            // PACGat
    text(1532, "RMS (improved)"),       // PACDete
    number(3723, 1.0f),                 // S3Peak
    flag(1270, 1),                      // PACB1770
    flag(1271, 1),                      // PACB1770
    number(1531, 1.0f),                 // PACFB
    number(1263, 99.65018f),            // PACRat
    number(1269, 0.5f),                 // PACChSe
    number(3724, 200.0f),               // S3LPFS
    number(3725, 2.97f),                // S3Ahead
    number(1877, 4.0f),                 // PACLook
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
    curve(1275, kPostAgcSideChainWave1_3),    // PACPEQ
};

constexpr PresetStep kStereo_22005[] = {
    flag(225, 1),                       // StAzimEn
    number(17, 60.0f),                  // StAzLim
    number(18, 1.6f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 1),                       // StBoRevb
    flag(231, 1),                       // StBoAbov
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

constexpr PresetStep kStereoDelay_22005[] = {
    flag(2800, 0),                      // StDlOn
    flag(2801, 0),                      // StDlDiff
    number(2803, 1.0f),                 // StDlLvl
    number(2802, 10.0f),                // StDlChan
    number(2804, 0.33f),                // StDlMax
    number(2805, 0.66f),                // StDlMaxZ
    number(2806, 0.02f),                // StDlMinZ
    number(2813, 40.0f),                // StDlHipS
    number(2814, 200.0f),               // StDlHipE
    number(2815, 10000.0f),             // StDlLopS
    number(2816, 20000.0f),             // StDlLopE
    number(2817, 0.5f),                 // StDlLopL
    number(2826, 0.66f),                // StDlPVES
    number(2828, 4e-05f),               // StDlMETH
    number(2831, 1.3f),                 // StDlPDCM
    number(2832, 2.5f),                 // StDlPDCS
    number(2822, 0.02f),                // StDlPDAS
    number(2823, 0.0008f),              // StDlPDRS
    number(2824, 0.5f),                 // StDlPDR2
    number(2821, 0.001f),               // StDlPDFS
    number(2825, 1.0f),                 // StDlPDSM
    number(2808, 0.1f),                 // StDlPFAS
    number(2809, 5e-05f),               // StDlPFRS
    number(2812, 16.0f),                // StDl2nd
    number(2810, 0.01f),                // StDlAtAS
    number(2811, 0.001f),               // StDlAtRS
    number(2807, 1.4e-05f),             // StDlSOIT
    number(2820, 2.0f),                 // StDlLook
};

constexpr PresetStep kEqualizer_22005[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_1004_22005),     // EqPeq
};

constexpr PresetStep kDovoDuze_22005[] = {
    flag(3915, 1),                      // BiyfOn12
    text(3940, "Before Multibands"),    // BiyfBefM
    number(3950, 0.67f),                // BiyfHPF
    flag(3916, 1),                      // BiyfOn
    number(3918, 1.08f),                // BiyfVol
    number(3920, 50.0f),                // BiyfLPF
    number(3922, 6.0f),                 // BiyfLPPF
    number(3921, 48.0f),                // BiyfLPDP
    number(3919, 1.5f),                 // BiyfDStp
    number(3923, 0.3f),                 // BiyfPCL
    number(3924, 160.0f),               // BiyfVSF
    number(3925, 1.0f),                 // BiyfLVM
    flag(3926, 1),                      // Biy2On
    number(3928, 1.0f),                 // Biy2Vol
    number(3930, 85.0f),                // Biy2LPF
    number(3932, 4.0f),                 // Biy2LPPF
    number(3931, 96.0f),                // Biy2LPDP
    number(3929, 1.5f),                 // Biy2DStp
    number(3933, 0.3f),                 // Biy2PCL
    number(3934, 160.0f),               // BiyfVSF
    number(3935, 1.0f),                 // BiyfLVM
};

constexpr PresetStep kMultibandCompressor3_22005[] = {
    flag(828, 1),                       // Mb3Enab
    text(3181, "New"),                  // Mb34
    number(1890, 1.1210728f),           // Mb3Dens
    number(1891, 0.50471514f),          // Mb3Aggr
    number(830, 12.582217f),            // Mb3Drive
    number(831, 0.11f),                 // Mb3Amp
    number(1804, 0.1f),                 // Mb3AttM
    number(1805, 0.1f),                 // Mb3RelM
    number(1882, 1.188804f),            // Mb3ReHM
    flag(1893, 0),                      // Mb3HiMed
    number(829, 7.0f),                  // Mb3Bands
    number(1866, 0.22000001f),          // Mb3Flat
    flag(2770, 1),                      // Mb3FlatT
    number(2480, 0.3564716f),           // Mb3Flat
    flag(3811, 0),                      // Mb4FlatB
    number(3790, 4.0f),                 // M4GSpdW
    number(3791, 0.0f),                 // M4GStpW
    number(3792, 512.0f),               // Mb4GatW
    number(1879, 0.01f),                // Mb3Coup
    flag(3015, 0),                      // Mb3CoDo
    number(1880, 0.33f),                // Mb3LoLo
    number(1881, 0.33f),                // Mb3LoHi
    flag(3019, 0),                      // Mb3NonLi
    number(3011, 0.0f),                 // Mb3L1_0
    number(3012, 0.0f),                 // Mb3L2_1
    number(3013, 0.0f),                 // Mb3LN2N1
    number(3014, 0.0f),                 // Mb3LN1N
    number(833, 40.0f),                 // Mb3Frq01
    number(903, 2.5030632f),            // Si2Rat
    number(913, 662.58704f),            // Si2Dwn
    number(923, 9770.792f),             // Si2Ups
    number(933, 46.25837f),             // Si2Brak
    number(834, 130.0f),                // Mb3Frq02
    number(904, 2.5026615f),            // Si2Rat
    number(914, 624.3706f),             // Si2Dwn
    number(924, 8519.085f),             // Si2Ups
    number(934, 46.25837f),             // Si2Brak
    number(835, 330.0f),                // Mb3Frq03
    number(905, 2.5022483f),            // Si2Rat
    number(915, 397.13467f),            // Si2Dwn
    number(925, 8519.085f),             // Si2Ups
    number(935, 43.03225f),             // Si2Brak
    number(836, 860.0f),                // Mb3Frq04
    number(906, 2.4961023f),            // Si2Rat
    number(916, 397.13467f),            // Si2Dwn
    number(926, 7378.573f),             // Si2Ups
    number(936, 73.45657f),             // Si2Brak
    number(837, 2240.0f),               // Mb3Frq05
    number(907, 2.5003314f),            // Si2Rat
    number(917, 187.7876f),             // Si2Dwn
    number(927, 7378.573f),             // Si2Ups
    number(937, 73.45657f),             // Si2Brak
    number(838, 5800.0f),               // Mb3Frq06
    number(908, 2.5015872f),            // Si2Rat
    number(918, 179.50407f),            // Si2Dwn
    number(928, 4893.7754f),            // Si2Ups
    number(938, 13.793624f),            // Si2Brak
    number(839, 15000.0f),              // Mb3Frq07
    number(909, 2.4975684f),            // Si2Rat
    number(919, 174.26056f),            // Si2Dwn
    number(929, 2738.0237f),            // Si2Ups
    number(939, 5.782296f),             // Si2Brak
    number(840, 18000.0f),              // Mb3Frq08
    number(910, 4.1372824f),            // Si2Rat
    number(920, 4.0f),                  // Si2Dwn
    number(930, 3554.6902f),            // Si2Ups
    number(940, 18.224234f),            // Si2Brak
    number(841, 21000.0f),              // Mb3Frq09
    number(911, 4.1372824f),            // Si2Rat
    number(921, 4.0f),                  // Si2Dwn
    number(931, 5927.486f),             // Si2Ups
    number(941, 9.330807f),             // Si2Brak
    number(893, 13751.577f),            // Mb3Thre
    number(943, 6.0f),                  // Si2Knee
    number(953, 5.4589853f),            // Mb3Gat
    number(963, 108874.055f),           // Mb3Lim
    flag(3647, 0),                      // M4LBC
    number(2703, 70.0f),                // Mb3LimRl
    number(863, 0.97f),                 // Mb3AmpO
    number(894, 10568.48f),             // Mb3Thre
    number(944, 4.5f),                  // Si2Knee
    number(954, 5.4589853f),            // Mb3Gat
    number(964, 117577.86f),            // Mb3Lim
    flag(3648, 1),                      // M4LBC
    number(2704, 150.44899f),           // Mb3LimRl
    number(864, 0.97f),                 // Mb3AmpO
    number(895, 12779.599f),            // Mb3Thre
    number(945, 1.0f),                  // Si2Knee
    number(955, 8.379904f),             // Mb3Gat
    number(965, 138665.72f),            // Mb3Lim
    flag(3649, 1),                      // M4LBC
    number(2705, 150.71591f),           // Mb3LimRl
    number(865, 0.98f),                 // Mb3AmpO
    number(896, 14964.968f),            // Mb3Thre
    number(946, 1.5f),                  // Si2Knee
    number(956, 8.379904f),             // Mb3Gat
    number(966, 142603.92f),            // Mb3Lim
    flag(3650, 1),                      // M4LBC
    number(2706, 150.18239f),           // Mb3LimRl
    number(866, 0.98f),                 // Mb3AmpO
    number(897, 16242.578f),            // Mb3Thre
    number(947, 2.5f),                  // Si2Knee
    number(957, 47.345856f),            // Mb3Gat
    number(967, 141453.97f),            // Mb3Lim
    flag(3651, 1),                      // M4LBC
    number(2707, 150.479f),             // Mb3LimRl
    number(867, 0.91f),                 // Mb3AmpO
    number(898, 11750.767f),            // Mb3Thre
    number(948, 5.0f),                  // Si2Knee
    number(958, 106.58027f),            // Mb3Gat
    number(968, 142603.92f),            // Mb3Lim
    flag(3652, 1),                      // M4LBC
    number(2708, 151.013f),             // Mb3LimRl
    number(868, 0.89f),                 // Mb3AmpO
    number(899, 10424.1875f),           // Mb3Thre
    number(949, 6.0f),                  // Si2Knee
    number(959, 106.58027f),            // Mb3Gat
    number(969, 142603.92f),            // Mb3Lim
    flag(3653, 1),                      // M4LBC
    number(2709, 152.65112f),           // Mb3LimRl
    number(869, 0.87f),                 // Mb3AmpO
    number(900, 12978.632f),            // Mb3Thre
    number(950, 14.1f),                 // Si2Knee
    number(960, 0.4530148f),            // Mb3Gat
    number(970, 115865.42f),            // Mb3Lim
    flag(3654, 1),                      // M4LBC
    number(2710, 70.0f),                // Mb3LimRl
    number(870, 0.95f),                 // Mb3AmpO
    number(901, 12970.772f),            // Mb3Thre
    number(951, 8.0f),                  // Si2Knee
    number(961, 0.4530148f),            // Mb3Gat
    number(971, 115865.42f),            // Mb3Lim
    flag(3655, 1),                      // M4LBC
    number(2711, 70.0f),                // Mb3LimRl
    number(871, 0.91f),                 // Mb3AmpO
    number(2460, 1.0f),                 // MbAtGa
    number(2470, 1.0f),                 // MbRlGa
    number(2495, 0.07f),                // Si2UpTr
    number(2718, 0.1f),                 // MB3Spri
    number(2461, 1.0f),                 // MbAtGa
    number(2471, 1.0f),                 // MbRlGa
    number(2496, 0.05f),                // Si2UpTr
    number(2719, 0.1f),                 // MB3Spri
    number(2462, 1.0f),                 // MbAtGa
    number(2472, 1.0f),                 // MbRlGa
    number(2497, 0.04f),                // Si2UpTr
    number(2720, 0.1f),                 // MB3Spri
    number(2463, 1.0f),                 // MbAtGa
    number(2473, 1.0f),                 // MbRlGa
    number(2498, 0.0f),                 // Si2UpTr
    number(2721, 0.1f),                 // MB3Spri
    number(2464, 1.0f),                 // MbAtGa
    number(2474, 1.0f),                 // MbRlGa
    number(2499, 0.0f),                 // Si2UpTr
    number(2722, 0.1f),                 // MB3Spri
    number(2465, 1.0f),                 // MbAtGa
    number(2475, 1.01f),                // MbRlGa
    number(2500, 0.0f),                 // Si2UpTr
    number(2723, 0.1f),                 // MB3Spri
    number(2466, 1.0f),                 // MbAtGa
    number(2476, 1.0f),                 // MbRlGa
    number(2501, 0.0f),                 // Si2UpTr
    number(2724, 0.1f),                 // MB3Spri
};

constexpr PresetStep kMultibandCompressor3_22005_2[] = {
    number(3081, 50.0f),                // M4RThres
    flag(3756, 1),                      // M4NSlAuR
    number(3091, 1.0f),                 // M4NSlowR
    number(3101, 0.0f),                 // M4RSlow
    number(3111, 0.025f),               // M4RTSpd
    number(3121, 0.17f),                // M4RNonL
    number(3082, 50.0f),                // M4RThres
    flag(3757, 1),                      // M4NSlAuR
    number(3092, 1.0f),                 // M4NSlowR
    number(3102, 0.0f),                 // M4RSlow
    number(3112, 0.025f),               // M4RTSpd
    number(3122, 0.12f),                // M4RNonL
    number(3083, 50.0f),                // M4RThres
    flag(3758, 1),                      // M4NSlAuR
    number(3093, 1.0f),                 // M4NSlowR
    number(3103, 0.0f),                 // M4RSlow
    number(3113, 0.025f),               // M4RTSpd
    number(3123, 0.08f),                // M4RNonL
    number(3084, 50.0f),                // M4RThres
    flag(3759, 1),                      // M4NSlAuR
    number(3094, 1.0f),                 // M4NSlowR
    number(3104, 0.0f),                 // M4RSlow
    number(3114, 0.025f),               // M4RTSpd
    number(3124, 0.05f),                // M4RNonL
    number(3085, 50.0f),                // M4RThres
    flag(3760, 1),                      // M4NSlAuR
    number(3095, 1.0f),                 // M4NSlowR
    number(3105, 0.0f),                 // M4RSlow
    number(3115, 0.025f),               // M4RTSpd
    number(3125, 0.03f),                // M4RNonL
    number(3086, 50.0f),                // M4RThres
    flag(3761, 1),                      // M4NSlAuR
    number(3096, 1.0f),                 // M4NSlowR
    number(3106, 0.0f),                 // M4RSlow
    number(3116, 0.025f),               // M4RTSpd
    number(3126, 0.03f),                // M4RNonL
    number(3087, 50.0f),                // M4RThres
    flag(3762, 1),                      // M4NSlAuR
    number(3097, 1.0f),                 // M4NSlowR
    number(3107, 0.0f),                 // M4RSlow
    number(3117, 0.025f),               // M4RTSpd
    number(3127, 0.02f),                // M4RNonL
    number(3088, 50.0f),                // M4RThres
    flag(3763, 1),                      // M4NSlAuR
    number(3098, 1.0f),                 // M4NSlowR
    number(3108, 0.0f),                 // M4RSlow
    number(3118, 0.025f),               // M4RTSpd
    number(3128, 0.0f),                 // M4RNonL
    number(3089, 50.0f),                // M4RThres
    flag(3764, 1),                      // M4NSlAuR
    number(3099, 1.0f),                 // M4NSlowR
    number(3109, 0.0f),                 // M4RSlow
    number(3119, 0.025f),               // M4RTSpd
    number(3129, 0.0f),                 // M4RNonL
    number(3627, 4.0f),                 // M4GSpd
    number(3637, 0.0f),                 // M4GStp
    number(3628, 4.0f),                 // M4GSpd
    number(3638, 0.0f),                 // M4GStp
    number(3629, 4.0f),                 // M4GSpd
    number(3639, 0.0f),                 // M4GStp
    number(3630, 4.0f),                 // M4GSpd
    number(3640, 0.0f),                 // M4GStp
    number(3631, 4.0f),                 // M4GSpd
    number(3641, 0.0f),                 // M4GStp
    number(3632, 4.0f),                 // M4GSpd
    number(3642, 0.0f),                 // M4GStp
    number(3633, 4.0f),                 // M4GSpd
    number(3643, 0.0f),                 // M4GStp
    number(3634, 4.0f),                 // M4GSpd
    number(3644, 0.0f),                 // M4GStp
    number(3635, 4.0f),                 // M4GSpd
    number(3645, 0.0f),                 // M4GStp
    number(3726, 1.1234632f),           // Mb4Dens
    number(3727, 1.1936725f),           // Mb4Dens
    number(3728, 1.1234636f),           // Mb4Dens
    number(3729, 1.0758287f),           // Mb4Dens
    number(3730, 1.0619788f),           // Mb4Dens
    number(3731, 1.1236761f),           // Mb4Dens
    number(3732, 1.1332641f),           // Mb4Dens
    number(3733, 1.0f),                 // Mb4Dens
    number(3734, 1.0f),                 // Mb4Dens
    number(3597, 11.998398f),           // M4LTIME
    number(3598, 6.9996295f),           // M4LTIME
    number(3599, 4.9966245f),           // M4LTIME
    number(3600, 3.9998288f),           // M4LTIME
    number(3601, 4.000683f),            // M4LTIME
    number(3602, 4.000684f),            // M4LTIME
    number(3603, 3.9993346f),           // M4LTIME
    number(3604, 4.0f),                 // M4LTIME
    number(3605, 4.0f),                 // M4LTIME
};

constexpr PresetStep kMultibandCompressor3_22005_3[] = {
    number(993, 35.0f),                 // Mb3Steep
    number(2771, 0.75f),                // Mb3FlatV
    number(984, 19.0f),                 // Mb3Steep
    number(994, 32.0f),                 // Mb3Steep
    number(2772, 0.75f),                // Mb3FlatV
    number(985, 29.0f),                 // Mb3Steep
    number(995, 32.0f),                 // Mb3Steep
    number(2773, 0.75f),                // Mb3FlatV
    number(986, 32.0f),                 // Mb3Steep
    number(996, 34.0f),                 // Mb3Steep
    number(2774, 0.75f),                // Mb3FlatV
    number(987, 35.0f),                 // Mb3Steep
    number(997, 28.0f),                 // Mb3Steep
    number(2775, 0.75f),                // Mb3FlatV
    number(988, 38.0f),                 // Mb3Steep
    number(998, 22.0f),                 // Mb3Steep
    number(2776, 0.75f),                // Mb3FlatV
    number(989, 40.0f),                 // Mb3Steep
    number(999, 23.0f),                 // Mb3Steep
    number(2777, 0.75f),                // Mb3FlatV
    number(990, 27.0f),                 // Mb3Steep
    number(1000, 21.0f),                // Mb3Steep
    number(2778, 0.75f),                // Mb3FlatV
    number(991, 23.0f),                 // Mb3Steep
};

constexpr PresetStep kMultibandCompressor3_22005_4[] = {
    number(1867, 2.0f),                 // Mb3Look
    number(2507, 0.002f),               // Mb3LimD
    number(854, 0.0f),                  // Mb3ChSe
    text(874, "Peak"),                  // Mb3Dete
    number(884, 1.0f),                  // Mb3FB
    number(1868, 1.0f),                 // Mb3Look
    number(2508, 0.002f),               // Mb3LimD
    number(855, 0.0f),                  // Mb3ChSe
    text(875, "Peak"),                  // Mb3Dete
    number(885, 1.0f),                  // Mb3FB
    number(1869, 2.0f),                 // Mb3Look
    number(2509, 0.002f),               // Mb3LimD
    number(856, 0.0f),                  // Mb3ChSe
    text(876, "Peak"),                  // Mb3Dete
    number(886, 1.0f),                  // Mb3FB
    number(1870, 3.0f),                 // Mb3Look
    number(2510, 0.002f),               // Mb3LimD
    number(857, 0.0f),                  // Mb3ChSe
    text(877, "Peak"),                  // Mb3Dete
    number(887, 1.0f),                  // Mb3FB
    number(1871, 3.0f),                 // Mb3Look
    number(2511, 0.002f),               // Mb3LimD
    number(858, 0.0f),                  // Mb3ChSe
    text(878, "Peak"),                  // Mb3Dete
    number(888, 1.0f),                  // Mb3FB
    number(1872, 2.9f),                 // Mb3Look
    number(2512, 0.04f),                // Mb3LimD
    number(859, 0.0f),                  // Mb3ChSe
    text(879, "Peak"),                  // Mb3Dete
    number(889, 1.0f),                  // Mb3FB
    number(1873, 3.5f),                 // Mb3Look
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
    number(2671, 1.5678f),              // MB3PkBV
    number(2681, 160.0f),               // MB3PkBS
};

constexpr PresetStep kMultibandCompressor_22005[] = {
    flag(33, 0),                        // MbEnable
    flag(34, 0),                        // MbDiff
    flag(91, 1),                        // MbEnEq
    flag(92, 0),                        // MbEnEqBf
    flag(90, 1),                        // MbEnClip
    number(85, 1.0f),                   // MbComLim
    flag(290, 1),                       // MbFlat
    number(405, 1.2f),                  // MbVoicPr
    number(455, 1.0f),                  // MbVoicB1
    number(456, 7.0f),                  // MbVoicB2
    number(406, 0.0f),                  // MbLckB12
    flag(334, 1),                       // MbSteeOn
    number(331, 0.59f),                 // MbSteep
    flag(87, 1),                        // MbPost
    flag(88, 0),                        // MbLinkAt
    flag(89, 0),                        // MbLinkDc
    number(93, 1.0f),                   // MbFiMax
    number(94, 0.0007f),                // MbFiDow
    number(95, 20.0f),                  // MbFiClp
    number(320, 54.701233f),            // MbFrqB01
    number(75, 1.0f),                   // MbEquB01
    number(35, 5149.0f),                // MbMaxB01
    number(45, 9.777e-06f),             // MbUp_B01
    number(55, 6.6267e-05f),            // MbDowB01
    number(65, 3.0f),                   // MbClpB01
    number(321, 110.15463f),            // MbFrqB02
    number(76, 1.0f),                   // MbEquB02
    number(36, 5534.0f),                // MbMaxB02
    number(46, 2.3436e-05f),            // MbUp_B02
    number(56, 0.000192302f),           // MbDowB02
    number(66, 3.0f),                   // MbClpB02
    number(322, 191.34758f),            // MbFrqB03
    number(77, 1.0f),                   // MbEquB03
    number(37, 6314.0f),                // MbMaxB03
    number(47, 7.4691e-05f),            // MbUp_B03
    number(57, 0.000358778f),           // MbDowB03
    number(67, 2.5f),                   // MbClpB03
    number(323, 400.04718f),            // MbFrqB04
    number(78, 1.0f),                   // MbEquB04
    number(38, 6062.0f),                // MbMaxB04
    number(48, 7.0258e-05f),            // MbUp_B04
    number(58, 0.000853011f),           // MbDowB04
    number(68, 2.0f),                   // MbClpB04
    number(324, 800.11536f),            // MbFrqB05
    number(79, 1.0f),                   // MbEquB05
    number(39, 6396.0f),                // MbMaxB05
    number(49, 6.3046e-05f),            // MbUp_B05
    number(59, 0.000854655f),           // MbDowB05
    number(69, 2.0f),                   // MbClpB05
    number(325, 1398.768f),             // MbFrqB06
    number(80, 1.0f),                   // MbEquB06
    number(40, 6590.0f),                // MbMaxB06
    number(50, 5.9459e-05f),            // MbUp_B06
    number(60, 0.000806134f),           // MbDowB06
    number(70, 2.0f),                   // MbClpB06
    number(326, 2756.25f),              // MbFrqB07
    number(81, 1.0f),                   // MbEquB07
    number(41, 6812.0f),                // MbMaxB07
    number(51, 5.2542e-05f),            // MbUp_B07
    number(61, 0.000804106f),           // MbDowB07
    number(71, 2.0f),                   // MbClpB07
    number(327, 5570.0815f),            // MbFrqB08
    number(82, 1.0f),                   // MbEquB08
    number(42, 6174.0f),                // MbMaxB08
    number(52, 4.7483e-05f),            // MbUp_B08
    number(62, 0.000917948f),           // MbDowB08
    number(72, 2.0f),                   // MbClpB08
    number(328, 8122.889f),             // MbFrqB09
    number(83, 1.0f),                   // MbEquB09
    number(43, 5881.0f),                // MbMaxB09
    number(53, 3.688e-05f),             // MbUp_B09
    number(63, 0.00112235f),            // MbDowB09
    number(73, 2.0f),                   // MbClpB09
    number(329, 12921.783f),            // MbFrqB10
    number(84, 1.0f),                   // MbEquB10
    number(44, 4902.0f),                // MbMaxB10
    number(54, 3.7066e-05f),            // MbUp_B10
    number(64, 0.004810817f),           // MbDowB10
    number(74, 2.0f),                   // MbClpB10
};

constexpr PresetStep kMultibandCompressor5_22005[] = {
    flag(3182, 1),                      // Mb5Enab
    flag(3943, 0),                      // Mb5Comb
    number(3183, 1.0f),                 // Mb5Dens
    number(3184, 1.0f),                 // Mb5Aggr
    number(3185, 1.4125473f),           // Mb5Drive
    number(3186, 0.7f),                 // Mb5Amp
    number(3187, 0.95240515f),          // Mb5AttM
    number(3188, 0.95240515f),          // Mb5RelM
    flag(3191, 1),                      // Mb5HiMed
    number(3193, 7.0f),                 // Mb5Bands
    number(3194, 0.01f),                // Mb5Flat
    flag(3195, 1),                      // Mb5FlatT
    number(3196, 0.07f),                // Mb5Flat
    flag(3812, 0),                      // Mb5FlatB
    number(3793, 4.0f),                 // M5GSpdW
    number(3794, 3.2028036f),           // M5GStpW
    number(3795, 512.0f),               // Mb5GatW
    number(3198, 0.0f),                 // Mb5Coup
    flag(3199, 0),                      // Mb5CoDo
    number(3200, 0.71f),                // Mb5LoLo
    number(3201, 0.71f),                // Mb5LoHi
    flag(3202, 0),                      // Mb5NonLi
    number(3203, 0.0f),                 // Mb5L1_0
    number(3204, 0.0f),                 // Mb5L2_1
    number(3205, 0.0f),                 // Mb5LN2N1
    number(3206, 0.0f),                 // Mb5LN1N
    number(3207, 40.0f),                // Mb5Frq01
    number(3217, 485.29025f),           // Si2Dwn
    number(3227, 50.0f),                // M4AThres
    flag(3766, 1),                      // M5NSlAuA
    number(3237, 133.39258f),           // M4NSlowA
    number(3247, 0.1f),                 // M4ASlow
    number(3257, 0.05f),                // M4ATSpd
    number(3208, 130.0f),               // Mb5Frq02
    number(3218, 485.28964f),           // Si2Dwn
    number(3228, 50.0f),                // M4AThres
    flag(3767, 1),                      // M5NSlAuA
    number(3238, 133.61295f),           // M4NSlowA
    number(3248, 0.1f),                 // M4ASlow
    number(3258, 0.05f),                // M4ATSpd
    number(3209, 330.0f),               // Mb5Frq03
    number(3219, 485.2899f),            // Si2Dwn
    number(3229, 50.0f),                // M4AThres
    flag(3768, 1),                      // M5NSlAuA
    number(3239, 133.61295f),           // M4NSlowA
    number(3249, 0.1f),                 // M4ASlow
    number(3259, 0.05f),                // M4ATSpd
    number(3210, 860.0f),               // Mb5Frq04
    number(3220, 485.38782f),           // Si2Dwn
    number(3230, 50.0f),                // M4AThres
    flag(3769, 1),                      // M5NSlAuA
    number(3240, 133.99928f),           // M4NSlowA
    number(3250, 0.1f),                 // M4ASlow
    number(3260, 0.05f),                // M4ATSpd
    number(3211, 2240.0f),              // Mb5Frq05
    number(3221, 485.28946f),           // Si2Dwn
    number(3231, 50.0f),                // M4AThres
    flag(3770, 1),                      // M5NSlAuA
    number(3241, 133.51f),              // M4NSlowA
    number(3251, 0.1f),                 // M4ASlow
    number(3261, 0.05f),                // M4ATSpd
    number(3212, 5800.0f),              // Mb5Frq06
    number(3222, 485.28867f),           // Si2Dwn
    number(3232, 50.0f),                // M4AThres
    flag(3771, 1),                      // M5NSlAuA
    number(3242, 133.43895f),           // M4NSlowA
    number(3252, 0.1f),                 // M4ASlow
    number(3262, 0.05f),                // M4ATSpd
    number(3213, 15000.0f),             // Mb5Frq07
    number(3223, 485.28964f),           // Si2Dwn
    number(3233, 50.0f),                // M4AThres
    flag(3772, 1),                      // M5NSlAuA
    number(3243, 133.51f),              // M4NSlowA
    number(3253, 0.1f),                 // M4ASlow
    number(3263, 0.050101906f),         // M4ATSpd
    number(3214, 18000.0f),             // Mb5Frq08
    number(3224, 485.0699f),            // Si2Dwn
    number(3234, 50.0f),                // M4AThres
    flag(3773, 1),                      // M5NSlAuA
    number(3244, 133.24593f),           // M4NSlowA
    number(3254, 0.1f),                 // M4ASlow
    number(3264, 0.05f),                // M4ATSpd
    number(3215, 21000.0f),             // Mb5Frq09
};

constexpr PresetStep kMultibandCompressor5_22005_2[] = {
    number(3327, 3262.2454f),           // Mb5Thre
    number(3337, 0.0f),                 // Si2Knee
    number(3387, 1.0f),                 // Mb5AmpO
    number(3737, 1.0f),                 // Mb5Dens
    number(3328, 5630.5884f),           // Mb5Thre
    number(3338, 0.0f),                 // Si2Knee
    number(3388, 1.0f),                 // Mb5AmpO
    number(3738, 1.0f),                 // Mb5Dens
    number(3329, 4630.3643f),           // Mb5Thre
    number(3339, 0.0f),                 // Si2Knee
    number(3389, 1.0f),                 // Mb5AmpO
    number(3739, 1.0f),                 // Mb5Dens
    number(3330, 4007.844f),            // Mb5Thre
    number(3340, 0.0f),                 // Si2Knee
    number(3390, 1.0f),                 // Mb5AmpO
    number(3740, 1.0f),                 // Mb5Dens
    number(3331, 3352.3496f),           // Mb5Thre
    number(3341, 0.0f),                 // Si2Knee
    number(3391, 1.0f),                 // Mb5AmpO
    number(3741, 1.0f),                 // Mb5Dens
    number(3332, 2726.2266f),           // Mb5Thre
    number(3342, 0.0f),                 // Si2Knee
    number(3392, 1.0f),                 // Mb5AmpO
    number(3742, 1.0f),                 // Mb5Dens
    number(3333, 2265.818f),            // Mb5Thre
    number(3343, 0.0f),                 // Si2Knee
    number(3393, 1.0f),                 // Mb5AmpO
    number(3743, 1.0f),                 // Mb5Dens
    number(3334, 1843.2264f),           // Mb5Thre
    number(3344, 0.0f),                 // Si2Knee
    number(3394, 1.0f),                 // Mb5AmpO
    number(3744, 1.0f),                 // Mb5Dens
    number(3335, 1302.3416f),           // Mb5Thre
    number(3345, 0.0f),                 // Si2Knee
    number(3395, 1.0f),                 // Mb5AmpO
    number(3617, 32639.064f),           // Mb5Lim
    number(3607, 7.9869385f),           // M5LTIME
    flag(3687, 1),                      // M5LBC
    number(3618, 32783.555f),           // Mb5Lim
    number(3608, 6.1079087f),           // M5LTIME
    flag(3688, 1),                      // M5LBC
    number(3619, 32707.379f),           // Mb5Lim
    number(3609, 5.288303f),            // M5LTIME
    flag(3689, 1),                      // M5LBC
    number(3620, 32745.45f),            // Mb5Lim
    number(3610, 4.1981425f),           // M5LTIME
    flag(3690, 1),                      // M5LBC
    number(3621, 32745.45f),            // Mb5Lim
    number(3611, 3.600362f),            // M5LTIME
    flag(3691, 1),                      // M5LBC
    number(3622, 32639.064f),           // Mb5Lim
    number(3612, 2.9720407f),           // M5LTIME
    flag(3692, 1),                      // M5LBC
    number(3623, 32669.357f),           // Mb5Lim
    number(3613, 2.6049922f),           // M5LTIME
    flag(3693, 1),                      // M5LBC
    number(3624, 25902.656f),           // Mb5Lim
    number(3614, 2.2927427f),           // M5LTIME
    flag(3694, 1),                      // M5LBC
    number(3625, 20624.195f),           // Mb5Lim
    number(3615, 1.9777694f),           // M5LTIME
    flag(3695, 1),                      // M5LBC
    number(3397, 0.0f),                 // Mb5FB
    number(3407, 1000.0f),              // Mb5Rat
    number(3347, 0.0f),                 // Mb5ChSe
    text(3357, "RMS (improved)"),       // Mb5Dete
    number(3367, 1.0f),                 // M4Peak
    flag(3377, 0),                      // M4B1770
    number(3427, 3.95f),                // M4Ahead
    number(3417, 200.0f),               // M4LPFS
    number(3398, 0.0f),                 // Mb5FB
    number(3408, 1000.0f),              // Mb5Rat
    number(3348, 0.0f),                 // Mb5ChSe
    text(3358, "RMS (improved)"),       // Mb5Dete
    number(3368, 1.0f),                 // M4Peak
    flag(3378, 0),                      // M4B1770
    number(3428, 3.09f),                // M4Ahead
    number(3418, 200.0f),               // M4LPFS
    number(3399, 0.0f),                 // Mb5FB
    number(3409, 1000.0f),              // Mb5Rat
    number(3349, 0.0f),                 // Mb5ChSe
    text(3359, "RMS (improved)"),       // Mb5Dete
    number(3369, 1.0f),                 // M4Peak
    flag(3379, 0),                      // M4B1770
    number(3429, 2.6f),                 // M4Ahead
    number(3419, 200.0f),               // M4LPFS
    number(3400, 0.0f),                 // Mb5FB
    number(3410, 1000.0f),              // Mb5Rat
    number(3350, 0.0f),                 // Mb5ChSe
    text(3360, "RMS (improved)"),       // Mb5Dete
    number(3370, 1.0f),                 // M4Peak
    flag(3380, 0),                      // M4B1770
    number(3430, 2.11f),                // M4Ahead
    number(3420, 200.0f),               // M4LPFS
    number(3401, 0.0f),                 // Mb5FB
    number(3411, 1000.0f),              // Mb5Rat
    number(3351, 0.0f),                 // Mb5ChSe
    text(3361, "RMS (improved)"),       // Mb5Dete
    number(3371, 1.0f),                 // M4Peak
    flag(3381, 0),                      // M4B1770
    number(3431, 1.5f),                 // M4Ahead
    number(3421, 200.0f),               // M4LPFS
    number(3402, 0.0f),                 // Mb5FB
    number(3412, 1000.0f),              // Mb5Rat
    number(3352, 0.0f),                 // Mb5ChSe
    text(3362, "RMS (improved)"),       // Mb5Dete
    number(3372, 1.0f),                 // M4Peak
    flag(3382, 0),                      // M4B1770
    number(3432, 1.1f),                 // M4Ahead
    number(3422, 200.0f),               // M4LPFS
    number(3403, 0.0f),                 // Mb5FB
    number(3413, 1000.0f),              // Mb5Rat
    number(3353, 0.0f),                 // Mb5ChSe
    text(3363, "RMS (improved)"),       // Mb5Dete
    number(3373, 1.0f),                 // M4Peak
    flag(3383, 0),                      // M4B1770
    number(3433, 0.89f),                // M4Ahead
    number(3423, 200.0f),               // M4LPFS
    number(3404, 0.0f),                 // Mb5FB
    number(3414, 1000.0f),              // Mb5Rat
    number(3354, 0.0f),                 // Mb5ChSe
    text(3364, "RMS (improved)"),       // Mb5Dete
    number(3374, 1.0f),                 // M4Peak
    flag(3384, 0),                      // M4B1770
    number(3434, 0.73f),                // M4Ahead
    number(3424, 200.0f),               // M4LPFS
    number(3405, 0.0f),                 // Mb5FB
    number(3415, 1000.0f),              // Mb5Rat
    number(3355, 0.0f),                 // Mb5ChSe
    text(3365, "RMS (improved)"),       // Mb5Dete
    number(3375, 1.0f),                 // M4Peak
    flag(3385, 0),                      // M4B1770
    number(3435, 0.49f),                // M4Ahead
    number(3425, 200.0f),               // M4LPFS
    number(3447, 32.0f),                // Mb5Steep
    number(3457, 0.83f),                // Mb5FlatV
    number(3438, 32.0f),                // Mb5Steep
    number(3448, 32.0f),                // Mb5Steep
    number(3458, 0.82f),                // Mb5FlatV
    number(3439, 32.0f),                // Mb5Steep
    number(3449, 32.0f),                // Mb5Steep
    number(3459, 0.77f),                // Mb5FlatV
    number(3440, 32.0f),                // Mb5Steep
    number(3450, 32.0f),                // Mb5Steep
    number(3460, 0.77f),                // Mb5FlatV
    number(3441, 32.0f),                // Mb5Steep
    number(3451, 32.0f),                // Mb5Steep
    number(3461, 0.77f),                // Mb5FlatV
    number(3442, 32.0f),                // Mb5Steep
    number(3452, 32.0f),                // Mb5Steep
    number(3462, 0.79f),                // Mb5FlatV
    number(3443, 32.0f),                // Mb5Steep
    number(3453, 32.0f),                // Mb5Steep
    number(3463, 0.79f),                // Mb5FlatV
    number(3444, 32.0f),                // Mb5Steep
    number(3454, 32.0f),                // Mb5Steep
    number(3464, 0.79f),                // Mb5FlatV
    number(3445, 32.0f),                // Mb5Steep
    number(3465, 0.83f),                // Mb5FlatV
    flag(3880, 1),                      // Mb5SBCOn
    number(3882, 2.0f),                 // Mb5SBCTh
    number(3892, 3.4f),                 // Mb5SBCSl
    number(3902, 0.6f),                 // Mb5SBCPw
    flag(3881, 1),                      // Mb5SBCSm
    number(3883, 2.0f),                 // Mb5SBCTh
    number(3893, 3.4f),                 // Mb5SBCSl
    number(3903, 0.6f),                 // Mb5SBCPw
    number(3884, 2.0f),                 // Mb5SBCTh
    number(3894, 3.4f),                 // Mb5SBCSl
    number(3904, 0.6f),                 // Mb5SBCPw
    number(3885, 2.0f),                 // Mb5SBCTh
    number(3895, 3.4f),                 // Mb5SBCSl
    number(3905, 0.6f),                 // Mb5SBCPw
    number(3886, 2.0f),                 // Mb5SBCTh
    number(3896, 3.4f),                 // Mb5SBCSl
    number(3906, 0.6f),                 // Mb5SBCPw
    number(3887, 2.0f),                 // Mb5SBCTh
    number(3897, 3.4f),                 // Mb5SBCSl
    number(3907, 0.6f),                 // Mb5SBCPw
    number(3888, 2.0f),                 // Mb5SBCTh
    number(3898, 3.4f),                 // Mb5SBCSl
    number(3908, 0.6f),                 // Mb5SBCPw
    number(3889, 2.0f),                 // Mb5SBCTh
    number(3899, 3.4f),                 // Mb5SBCSl
    number(3909, 0.6f),                 // Mb5SBCPw
    number(3890, 2.0f),                 // Mb5SBCTh
    number(3900, 3.4f),                 // Mb5SBCSl
    number(3910, 0.6f),                 // Mb5SBCPw
    number(3467, 1.0f),                 // Mb5Coup
    number(3468, 0.0f),                 // Mb5Coup
    number(3469, 0.0f),                 // Mb5Coup
    number(3470, 0.0f),                 // Mb5Coup
    number(3471, 0.0f),                 // Mb5Coup
    number(3472, 0.0f),                 // Mb5Coup
    number(3473, 0.0f),                 // Mb5Coup
    number(3474, 0.0f),                 // Mb5Coup
    number(3475, 0.0f),                 // Mb5Coup
    flag(3567, 1),                      // Mb5CoupA
    flag(3577, 1),                      // Mb5CoupN
    number(3477, 0.0f),                 // Mb5Coup
    number(3478, 1.0f),                 // Mb5Coup
    number(3479, 0.0f),                 // Mb5Coup
    number(3480, 0.0f),                 // Mb5Coup
    number(3481, 0.0f),                 // Mb5Coup
    number(3482, 0.0f),                 // Mb5Coup
    number(3483, 0.0f),                 // Mb5Coup
    number(3484, 0.0f),                 // Mb5Coup
    number(3485, 0.0f),                 // Mb5Coup
    flag(3568, 1),                      // Mb5CoupA
    flag(3578, 1),                      // Mb5CoupN
    number(3487, 0.0f),                 // Mb5Coup
    number(3488, 0.0f),                 // Mb5Coup
};

constexpr PresetStep kBassBoost_22005[] = {
    flag(244, 1),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(2857, 1.0f),                 // BbDrive
    number(529, 0.9f),                  // BbStren
    number(247, 46.0f),                 // BbFrq1
    number(248, 300.0f),                // BbFrq2
    number(249, 300.0f),                // BbHFrq1
    number(250, 350.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 0.9f),                  // BbClp
    flag(253, 1),                       // BbPreLou
};

constexpr PresetStep kSinglebandCompressor2_22005[] = {
    flag(549, 1),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    text(3699, "New"),                  // Sb12
    number(1887, 1.0619788f),           // Si2Dens
    number(1888, 0.4546302f),           // Si2Aggr
    number(551, 1.0048883f),            // Si2Amp
    number(823, 1.0f),                  // Si2AmpO
    number(552, 16424.225f),            // Si2Thre
    number(557, 2.5f),                  // Si2Knee
    number(555, 8.527922f),             // Si2Dwn
    number(3022, 4.675136f),            // S3AThres
    flag(3788, 1),                      // S3NSlAuA
    number(3020, 1.0f),                 // S3NSlowA
    number(3021, 0.1f),                 // S3ASlow
    number(3037, 0.05f),                // S3ATSpd
    number(2458, 1.0f),                 // Si2AtGa
    number(558, 34655.812f),            // Si2Lim
    number(3698, 8.0013275f),           // S3LTIME
    number(2506, 0.002f),               // Si2LimD
    number(2702, 0.001f),               // Si2LimRl
    flag(3706, 0),                      // S3LBC
    number(554, 50.62601f),             // Si2Ups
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
    number(556, 19.114307f),            // Si2Gat
    text(822, "Peak"),                  // Si2Dete
    number(3028, 1.0f),                 // S3Peak
    flag(560, 1),                       // Si2B1770
    flag(561, 1),                       // Si2B1770
    number(821, 0.0f),                  // Si2FB
    number(553, 2.131486f),             // Si2Rat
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
    number(563, 0.69f),                 // Si2DyRi
    number(2617, 10.0f),                // Si2RmsBS
    number(2618, 1.5678f),              // Si2PkBV
    number(2619, 160.0f),               // Si2PkBS
    number(2620, 3.0f),                 // Si2PkBP
    flag(564, 1),                       // Si2PeqOn
    curve(565, kSinglebandSideChainWave1_4),      // Si2PEQ
};

constexpr PresetStep kSinglebandCompressor_22005[] = {
    flag(281, 0),                       // SiEnab
    flag(282, 0),                       // SiDiff
    flag(287, 0),                       // SiAgc
    number(283, 0.8f),                  // SiMaxVol
    number(284, 2.0045e-05f),           // SiUpSp
    number(285, 0.000539601f),          // SiDownSp
    number(286, 0.0f),                  // SiCoLi
    number(288, 10000.0f),              // SiAgMaxV
    number(447, 7e-06f),                // SiAgUpSp
    number(448, 0.000241506f),          // SiAgDnSp
    number(289, 1.5f),                  // SiRmPA1
};

constexpr PresetStep kLossyCompressionOutputOptimization_22005[] = {
    flag(278, 0),                       // LoEnab
    number(279, 20.0f),                 // LoTime
    flag(3941, 0),                      // LoEnabFM
    number(3942, 0.0f),                 // LoTimeFM
};

constexpr PresetStep kExtraLoudness_22005[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.17f),                   // LdVal
    number(3936, 1.08f),                // LdValNor
    flag(349, 1),                       // OvEnab
    flag(2833, 0),                      // LdPreOn
    flag(2834, 0),                      // LdPreDIF
    flag(2840, 0),                      // LdPreHea
    text(2835, "128"),                  // LdPreBnd
    number(2836, 1.0f),                 // LdPreLvC
    number(2856, 0.95f),                // LdPreLvT
    number(2838, 0.5f),                 // LdPreSmo
    number(2842, 0.0f),                 // LdPreTon
    number(2843, 0.5f),                 // LdPreToT
    flag(2839, 0),                      // LdPreAB
    number(441, 0.13f),                 // LdBsShSt
    number(442, 250.0f),                // LdBsShFr
    number(2845, 1.0f),                 // LdBsShBa
    flag(212, 1),                       // LdBsPrEn
    flag(213, 1),                       // LdBsPr2S
    number(214, 133.0f),                // LdBsFilt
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
    number(397, 4.0f),                  // LdQual
    flag(389, 0),                       // LdOverLq
    flag(404, 1),                       // LdOverLq
    number(280, 0.1f),                  // LdRefl
    number(3820, 2.0f),                 // LdMQual
    flag(420, 0),                       // LdBsEnab
    flag(2858, 0),                      // LdProDIF
    number(3001, 1.07f),                // LdBsSlop
    flag(3002, 1),                      // LdVoice
    number(545, 0.033f),                // LdBsDely
    number(546, 1.0f),                  // LdBsDeMx
    number(826, 0.5f),                  // LdBsDeSt
    number(547, 20.0f),                 // LdBsDeRs
    flag(440, 1),                       // LdAsymBs
    flag(2880, 1),                      // LdBsSlop
    number(409, 9.0f),                  // LdBsClSt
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
    number(465, 1.6f),                  // LdAirSho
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
    curve(2520, kClipperCurveLevel3_1),     // ClPEQ
};

}  // namespace

const PresetSegment body_20002[] = {
    kDeclipper_20002,
    kDequantizerDqEnableOnDqBits16,
    kDelossifierDLPrEnabOnDLPrEff1_5,
    kNoiseGate_20002,
    kFmHissFmHiEnabOffFmHiHiMe7_5,
    kMainGains_20002,
    kZadozerEdovovuz2_20002,
    kZadozerEdovovuz2XpFoll1eMinus05V3,
    kZadozerEdovovuz2_20002_2,
    kZadozerEdovovuz2XpRsLMul00062V3,
    kZadozerEdovovuz2XpRsLMul00062V2,
    kZadozerEdovovuz2_20002_3,
    kPhaseRotator_20002,
    kPhaseEqualizer_20002,
    kPreCompressor_20002,
    kPreCompressorBassAbEnabOffAbRelMax2,
    kPostAgcCompressor_20002,
    kStereo_20002,
    kStereoDelay_20002,
    kChannelDelay_20002,
    kEqualizer_20002,
    kMultibandCompressor3_20002,
    kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50,
    kMultibandCompressor3_20002_2,
    kMultibandCompressor3Mb3Coup1V9,
    kMultibandCompressor3Mb3Coup1,
    kMultibandCompressor3_20002_3,
    kMultibandCompressorMbEnableOffMbComLim0_4,
    kMultibandCompressorMbClpB012_0671854V2,
    kMultibandCompressorMbClpB012_0671854,
    kMultibandCompressorMbUp_B093_688eMinus05,
    kMultibandCompressor5_20002,
    kMultibandCompressor5Mb5Coup0_006623714V2,
    kOutputFilter_20002,
    kBassBoost_20002,
    kSinglebandCompressor2_20002,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime10,
    kFinalLimiter_20002,
    kExtraLoudness_20002,
};

const PresetSegment body_21001[] = {
    kDeclipperDcEnableOnDcQual25,
    kDeclipperDcTiltOnOn,
    kDequantizer_21001,
    kDelossifierDLPrEnabOnDLPrEff1_5,
    kNoiseGate_21001,
    kFmHissFmHiEnabOffFmHiHiMe7_5,
    kMainGains_21001,
    kZadozerEdovovuz2_21001,
    kPhaseRotator_21001,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256,
    kPreCompressor_21001,
    kPreCompressorBassAbEnabOffAbRelMax2,
    kPostAgcCompressor_21001,
    kStereo_21001,
    kStereoDelay_21001,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizerEqOnOff,
    kMultibandCompressor3_21001,
    kMultibandCompressor3MbAtGa1,
    kMultibandCompressor3_21001_2,
    kMultibandCompressor3M4RTSpd0_025,
    kMultibandCompressor3M4LTIME4,
    kMultibandCompressor3M4Peak1,
    kMultibandCompressor3_21001_3,
    kMultibandCompressor_21001,
    kMultibandCompressorMbEnClipOn,
    kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5,
    kMultibandCompressor5_21001,
    kOutputFilter_21001,
    kBassBoostBbEnableOffBbHFrq2250,
    kSinglebandCompressor2_21001,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kCommonHaEnabOff,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75,
    kExtraLoudness_21001,
};

const PresetSegment body_22005[] = {
    kPnrPnEnableOff,
    kDeclipperDcEnableOffDcMp3Smp0,
    kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOffDLPrEnabOn,
    kNoiseGateNoisEnabOnNoisLevl0_10364759,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214,
    kMainGains_22005,
    kZadozerEdovovuz2_22005,
    kZadozerEdovovuz2XpDetct0_2V2,
    kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2Si2DiffOnV6,
    kZadozerEdovovuz2XpRsLMul1V2,
    kZadozerEdovovuz2XpRsLMul00077V3,
    kZadozerEdovovuz2XpRsLMul2_1,
    kZadozerEdovovuz2_22005_2,
    kZadozerEdovovuz2NDPkBV1_5678,
    kPhaseRotatorPrEnableOffPrRot1_6,
    kPhaseEqualizer_22005,
    kPreCompressor_22005,
    kPreCompressorBass_22005,
    kPostAgcCompressor_22005,
    kStereo_22005,
    kStereoDelay_22005,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_22005,
    kDovoDuze_22005,
    kMultibandCompressor3_22005,
    kMultibandCompressor3MbAtGa1V3,
    kMultibandCompressor3Mb3FARat1_25V2,
    kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3_22005_2,
    kMultibandCompressor3M4Peak1,
    kMultibandCompressor3_22005_3,
    kMultibandCompressor3Mb3FlatV0_75V2,
    kMultibandCompressor3Mb3FlatV0_75,
    kMultibandCompressor3Mb3Coup1V9,
    kMultibandCompressor3Mb3Coup1,
    kMultibandCompressor3Mb3Coup1V8,
    kMultibandCompressor3_22005_4,
    kMultibandCompressor3MB3PkBP3,
    kMultibandCompressor_22005,
    kMultibandCompressor5_22005,
    kMultibandCompressor5Si2Dwn485_14557,
    kMultibandCompressor5M5RSlow0_1V2,
    kMultibandCompressor5_22005_2,
    kMultibandCompressor5Mb5Coup1V2,
    kMultibandCompressor5Mb5Coup0,
    kDeravovuVorezHiyfOnOffHiyfBLOCOn,
    kOutputFilterBpEnableOnBpLowFrq18500,
    kBassBoost_22005,
    kSinglebandCompressor2_22005,
    kSinglebandCompressor_22005,
    kCommonHaEnabOff,
    kLossyCompressionOutputOptimization_22005,
    kFinalLimiterFiLiEnabOffFiLiAmp0_6,
    kExtraLoudness_22005,
};

}  // namespace vantrel::body_tables
