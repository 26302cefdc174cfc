// The web and generic preset bodies of 0x20002, 0x21001 and 0x22005 (each
// serves its generic "(soft)" row and its web/DAB/HD row): every setting, curve
// points included, in body order, one segment per section of the layout
// (0x20002 and 0x21001 the short layout of 3,092 settings, 0x22005 the long
// one of 3,206), from the declipper (or PNR) to the 64-point "PER" curve of the
// extra loudness. Curve points run from element 0 upwards.

#include "presets/body_tables.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;

// Spells out one complete preset body as constant data. The curve arrays come first because the
// step lists further down name them. Each step list covers one section and pairs a setting number
// with a flag, number, text or curve, and body_20002 at the end strings the 27 lists together in
// layout order. The 1,754 steps expand to 3,092 settings, because five curves of 256 points and
// one of 64 take one setting per point: 1,748 plain steps plus 1,344 points. Adding, dropping or
// moving a step or a point therefore shifts the place of everything after it.
constexpr float kPhEqPeq_1895_20002[] = {
    30.0f, 30.0f, 30.0f, 30.0f, 30.0f, 30.0f, 30.0f, 30.0f,
    30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f,
    30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f,
    30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f,
    30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.204084f, 30.0f, 30.0f, 30.0f,
    30.0f, 30.0f, 30.0f, 30.0f, 30.0f, 30.0f, 30.0f, 30.0f,
    30.0f, 30.0f, 30.0f, 30.0f, 30.0f, 30.0f, 30.0f, 30.0f,
    30.0f, 29.79592f, 29.79592f, 29.79592f, 29.79592f, 29.79592f, 29.79592f, 29.79592f,
    29.79592f, 29.79592f, 29.79592f, 29.79592f, 29.79592f, 29.79592f, 29.79592f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

// Holds 256 points, and the array length comes from the initialiser count alone, so a lost or
// doubled value changes the size without a compile error here. The curve is flat at -12 up to
// element 25, climbs through 0.0 at element 77, dips to about 2.2 at elements 154 to 159 and peaks
// at about 8.08 at elements 193 to 197. Many stretches are straight lines written out point by
// point: from -3.918367 at element 64, 13 steps of about 0.301413 end at 0.0. To move such a
// stretch, recompute every point between its two ends.
constexpr float kAgPEQ_1548_20002[] = {
    -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f,
    -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f,
    -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f,
    -12.0f, -12.0f, -11.782312f, -11.564626f, -11.564626f, -11.1292515f, -10.911564f, -10.693877f,
    -10.693877f, -10.530612f, -10.367347f, -10.204082f, -10.040816f, -9.877551f, -9.714286f, -9.551021f,
    -9.387754f, -9.224489f, -9.061224f, -8.897959f, -8.734694f, -8.571428f, -8.408163f, -8.244898f,
    -8.081633f, -7.8214283f, -7.5612245f, -7.30102f, -7.0408163f, -6.780612f, -6.520408f, -6.260204f,
    -6.0f, -5.7397957f, -5.4795914f, -5.2193875f, -4.959183f, -4.6989794f, -4.438775f, -4.178571f,
    -3.918367f, -3.616954f, -3.3155413f, -3.0141284f, -2.7127156f, -2.4113028f, -2.10989f, -1.808477f,
    -1.5070642f, -1.2056514f, -0.9042385f, -0.6028257f, -0.30141285f, 0.0f, 0.20622988f, 0.41245976f,
    0.61868966f, 0.8249195f, 1.0311494f, 1.2373793f, 1.4436092f, 1.649839f, 1.856069f, 2.0622988f,
    2.2685287f, 2.4747586f, 2.6809886f, 2.8872185f, 3.0934484f, 3.299678f, 3.505908f, 3.712138f,
    3.9183679f, 3.9989264f, 4.079485f, 4.1600432f, 4.240602f, 4.3211603f, 4.401719f, 4.4822774f,
    4.5628357f, 4.6433945f, 4.723953f, 4.8045115f, 4.88507f, 4.965628f, 5.046187f, 5.126745f,
    5.207304f, 5.2878623f, 5.368421f, 5.4489794f, 5.4489794f, 5.4489794f, 5.3877554f, 5.4489794f,
    5.4489794f, 5.4489794f, 5.4489794f, 5.4489794f, 5.412245f, 5.37551f, 5.338775f, 5.3020406f,
    5.265306f, 5.147567f, 5.029827f, 4.912088f, 4.7943482f, 4.676609f, 4.5588694f, 4.44113f,
    4.3233905f, 4.2056513f, 4.0879116f, 3.9701724f, 3.852433f, 3.7346935f, 3.616954f, 3.4992146f,
    3.3814752f, 3.2637358f, 3.1459963f, 3.028257f, 2.9105177f, 2.7927783f, 2.6750388f, 2.5572994f,
    2.43956f, 2.3218205f, 2.204081f, 2.204081f, 2.204081f, 2.204081f, 2.204081f, 2.204081f,
    2.2857141f, 2.4642856f, 2.642857f, 2.8214283f, 2.9999998f, 3.1785712f, 3.3571427f, 3.5357141f,
    3.7142854f, 3.8928568f, 4.0714283f, 4.2499995f, 4.428571f, 4.6071424f, 4.785714f, 4.9642854f,
    5.1428566f, 5.3214283f, 5.4999995f, 5.678571f, 5.8571424f, 6.035714f, 6.2142854f, 6.3928566f,
    6.5714283f, 6.7499995f, 6.928571f, 7.1071424f, 7.2857137f, 7.4642854f, 7.6428566f, 7.8214283f,
    7.9999995f, 8.081633f, 8.081633f, 8.081633f, 8.081633f, 8.081633f, 8.018141f, 7.9546485f,
    7.891156f, 7.8276644f, 7.764172f, 7.7006803f, 7.637188f, 7.573696f, 7.510204f, 7.446712f,
    7.3832197f, 7.319728f, 7.2562356f, 7.192744f, 7.1292515f, 7.0657597f, 7.0022674f, 6.9387755f,
    6.8752832f, 6.8117914f, 6.748299f, 6.6848073f, 6.621315f, 6.557823f, 6.494331f, 6.430839f,
    6.367347f, 6.244898f, 6.122449f, 6.0f, 5.877551f, 5.755102f, 5.6326528f, 5.510204f,
    5.387755f, 5.265306f, 5.142857f, 5.020408f, 4.897959f, 4.7755103f, 4.6530614f, 4.530612f,
    4.408163f, 4.285714f, 4.163265f, 4.0408163f, 3.9183674f, 3.7959185f, 3.6734695f, 3.5510204f,
    3.4285715f, 3.3061225f, 3.1836736f, 3.0612247f, 2.9387755f, 2.8163266f, 2.6938777f, 2.6938777f,
};

constexpr float kPACPEQ_1275_20002[] = {
    -10.938775f, -10.938775f, -10.804665f, -10.804665f, -10.804665f, -10.402332f, -10.402332f, -10.402332f,
    -10.0f, -10.0f, -9.731778f, -9.731778f, -9.731778f, -9.329446f, -9.329446f, -9.061224f,
    -9.061224f, -8.9469385f, -8.9469385f, -8.718367f, -8.718367f, -8.489796f, -8.375509f, -8.375509f,
    -8.146938f, -8.146938f, -7.918367f, -7.804081f, -7.804081f, -7.5755095f, -7.461224f, -7.346938f,
    -7.346938f, -7.198979f, -7.0510197f, -6.903061f, -6.7551017f, -6.6071424f, -6.459183f, -6.311224f,
    -6.163265f, -6.015306f, -5.867347f, -5.7193875f, -5.5714283f, -5.423469f, -5.2755103f, -5.127551f,
    -4.979592f, -4.755102f, -4.530612f, -4.3061223f, -4.0816326f, -3.857143f, -3.632653f, -3.408163f,
    -3.1836734f, -2.9591837f, -2.7346938f, -2.5102038f, -2.2857141f, -2.0612245f, -1.8367345f, -1.6122447f,
    -1.3877549f, -1.1700678f, -0.95238066f, -0.7346935f, -0.5170064f, -0.29931924f, -0.0816321f, 0.0816332f,
    0.0816332f, 0.0f, 0.0816332f, 0.1632646f, 0.2448978f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.3265311f, 0.19533576f, 0.0641404f, -0.06705495f, -0.19825031f, -0.32944566f,
    -0.460641f, -0.59183633f, -0.7230317f, -0.85422707f, -0.98542243f, -1.1166178f, -1.2478131f, -1.3790085f,
    -1.5102038f, -1.6492344f, -1.788265f, -1.9272957f, -2.0663261f, -2.2053568f, -2.3443875f, -2.483418f,
    -2.6224487f, -2.7614794f, -2.9005098f, -3.0395405f, -3.1785712f, -3.3176017f, -3.4566324f, -3.5956628f,
    -3.7346935f, -3.8737242f, -4.012755f, -4.1517854f, -4.290816f, -4.429847f, -4.568877f, -4.7079077f,
    -4.846938f, -4.985969f, -5.1249995f, -5.26403f, -5.403061f, -5.5420914f, -5.681122f, -5.8201528f,
    -5.959183f, -6.081632f, -6.204081f, -6.3265305f, -6.4489794f, -6.5714283f, -6.693877f, -6.8163266f,
    -6.9387755f, -7.0612245f, -7.1836734f, -7.306123f, -7.4285717f, -7.5510206f, -7.6734695f, -7.7959185f,
    -7.918368f, -8.040816f, -8.163266f, -8.285715f, -8.408164f, -8.530613f, -8.653062f, -8.775511f,
    -8.89796f, -9.020409f, -9.1428585f, -9.265307f, -9.387756f, -9.510205f, -9.632654f, -12.0f,
};

constexpr float kEqPeq_1004_20002[] = {
    -6.7959185f, -6.7959185f, -6.629738f, -6.629738f, -6.629738f, -6.1311955f, -6.1311955f, -6.1311955f,
    -5.632653f, -5.632653f, -5.3002915f, -5.3002915f, -5.3002915f, -4.801749f, -4.801749f, -4.4693875f,
    -4.4693875f, -4.367347f, -4.367347f, -4.163265f, -4.163265f, -3.9591835f, -3.8571424f, -3.8571424f,
    -3.653061f, -3.653061f, -3.4489791f, -3.3469384f, -3.3469384f, -3.1428568f, -3.0408158f, -2.938775f,
    -2.938775f, -2.80102f, -2.6632648f, -2.5255098f, -2.3877547f, -2.2499995f, -2.1122446f, -1.9744895f,
    -1.8367343f, -1.6989791f, -1.5612241f, -1.4234691f, -1.2857139f, -1.1479588f, -1.0102037f, -0.8724486f,
    -0.7346935f, -0.55102015f, -0.36734676f, -0.18367338f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.19387758f, 0.38775516f, 0.58163273f, 0.7755103f, 0.9693879f, 1.1632655f,
    1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f,
    1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f,
    1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f,
    1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1632655f, 1.1020405f,
    1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f,
    1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f,
    1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f, 1.1020405f, 1.0408162f, 1.0408162f,
    1.0408162f, 1.0408162f, 1.0408162f, 1.0408162f, 0.96734685f, 0.8938775f, 0.8204081f, 0.74693877f,
    0.6734694f, 0.63775516f, 0.6020409f, 0.5663266f, 0.5306124f, 0.4948981f, 0.45918387f, 0.4234696f,
    0.38775533f, 0.3520411f, 0.31632683f, 0.28061256f, 0.2448983f, 0.2448983f, 0.2448983f, 0.2448983f,
    0.2448983f, 0.2448983f, 0.281633f, 0.31836766f, 0.35510236f, 0.39183703f, 0.4285717f, 0.4653064f,
    0.5020411f, 0.53877574f, 0.57551044f, 0.61224514f, 0.6489798f, 0.6857145f, 0.7224492f, 0.7591838f,
    0.7959185f, 0.94897974f, 1.1020409f, 1.255102f, 1.4081633f, 1.5612245f, 1.7142856f, 1.7142856f,
    1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f,
    1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f,
    1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f,
    1.7142856f, 1.7142856f, 1.7755105f, 1.7755105f, 1.7755105f, 1.7755105f, 1.5979595f, 1.4204085f,
    1.2428573f, 1.0653063f, 0.8877553f, 0.71020424f, 0.53265315f, 0.35510212f, 0.17755106f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

constexpr float kSi2PEQ_565_20002[] = {
    -5.7142854f, -5.7142854f, -5.959183f, -5.959183f, -5.959183f, -5.9369197f, -5.9369197f, -5.9369197f,
    -5.8701296f, -5.8701296f, -5.8256025f, -5.8256025f, -5.8256025f, -5.7588124f, -5.7588124f, -5.7142854f,
    -5.7142854f, -5.692517f, -5.692517f, -5.648979f, -5.648979f, -5.605442f, -5.5836735f, -5.5836735f,
    -5.540136f, -5.540136f, -5.4965987f, -5.47483f, -5.47483f, -5.4312925f, -5.409524f, -5.3877554f,
    -5.3877554f, -5.2244897f, -5.2244897f, -5.2244897f, -5.2244897f, -5.2244897f, -5.2244897f, -5.2244897f,
    -5.2244897f, -5.2244897f, -5.2244897f, -5.2244897f, -5.2244897f, -5.2244897f, -5.2244897f, -5.2244897f,
    -5.3877554f, -5.4081635f, -5.4285717f, -5.44898f, -5.469388f, -5.489796f, -5.5102043f, -5.5306125f,
    -5.5510206f, -5.5714283f, -5.5918365f, -5.6122446f, -5.6326528f, -5.653061f, -5.673469f, -5.693877f,
    -5.7142854f, -5.711564f, -5.708843f, -5.7061224f, -5.703401f, -5.70068f, -5.697959f, -5.695238f,
    -5.692517f, -5.6897955f, -5.6870747f, -5.684354f, -5.6816325f, -5.678911f, -5.6761904f, -5.6734695f,
    -5.670748f, -5.668027f, -5.665306f, -5.6625853f, -5.659864f, -5.6571426f, -5.654422f, -5.651701f,
    -5.6489797f, -5.6462584f, -5.6435375f, -5.6408167f, -5.6380954f, -5.635374f, -5.632653f, -5.5510206f,
    -5.4693875f, -5.2594748f, -5.0495625f, -4.83965f, -4.6297374f, -4.4198246f, -4.2099123f, -3.9999998f,
    -3.7900872f, -3.5801747f, -3.3702621f, -3.1603496f, -2.950437f, -2.7405245f, -2.530612f, -2.342229f,
    -2.1538458f, -1.9654628f, -1.7770797f, -1.5886966f, -1.4003136f, -1.2119305f, -1.0235474f, -0.83516437f,
    -0.6467813f, -0.45839822f, -0.27001518f, -0.0816321f, -0.0816321f, -0.0816321f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

// The one curve here with 64 points instead of 256. All of them are 0.0, yet each is still a
// setting of the body, so the array is written out in full. Its step carries number 2520, and the
// next number in use is 2584 (LdDisCo), exactly 64 further on. A longer list would run past that
// gap, and a shorter one would leave the body below its 3,092 settings.
constexpr float kClPEQ_2520_20002[] = {
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

// The first 36 settings of the body. The first argument of each step is what identifies the
// setting, and the trailing label is just a reading aid. The numbers don't ascend (351, 356, 1546,
// 353, ...), because the order follows the body, so sorting them would break it. DcTilMin and
// DcTilMax lie evenly around the DcTilDef of 0.0, at -0.25 and 0.25. DcIfType is a text step
// although its value "3" looks numeric, so it has to stay a string; writing it with number() would
// change the kind of the step.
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

// Seven settings that follow directly on the 36 of the declipper, so they take places 37 to 43
// when counting from one. The body order differs from the numbering here as well: 3034 and 3035
// come before 3033 and 3032, and the last step jumps to 3802. DqSizes is a choice kept as the word
// "All" and not as a count, so a replacement must also be a text value. The section is switched on
// by its first flag.
constexpr PresetStep kDequantizer_20002[] = {
    flag(3030, 1),                      // DqEnable
    number(3031, 16.0f),                // DqBits
    number(3034, 2.0f),                 // DqMxRed
    number(3035, 1.0f),                 // DqRdStar
    number(3033, 0.71f),                // DqStepRd
    number(3032, 0.8f),                 // DqQual
    text(3802, "All"),                  // DqSizes
};

// A four-step section with its enable flag set and both of its other flags, DLPrDiff and DLPrTEST,
// at 0. Only DLPrEff carries an amount, 1.5. The zero flags are written out and not left to a
// default because the body lists every setting of the layout; without them the total would no
// longer come to 3,092.
constexpr PresetStep kDelossifier_20002[] = {
    flag(2782, 1),                      // DLPrEnab
    flag(2783, 0),                      // DLPrDiff
    number(2784, 1.5f),                 // DLPrEff
    flag(2785, 0),                      // DLPrTEST
};

// The gate has eight level steps split over two number ranges: NoisLevl is 13, and the other seven
// run from 218 to 224. A loop or edit that covers only 218 to 224 therefore misses the first
// level. The %d in the seven labels is left unfilled, so the number is the one thing that tells
// them apart. The levels grow from 0.11968125 up to 1.156121 at 223 and then drop slightly to
// 1.1325122 at 224, so they must not be treated as a sorted list.
constexpr PresetStep kNoiseGate_20002[] = {
    flag(11, 1),                        // NoisEnab
    flag(12, 0),                        // NoisDiff
    number(13, 0.11968125f),            // NoisLevl
    number(218, 0.2293709f),            // NoisLvl%d
    number(219, 0.34121174f),           // NoisLvl%d
    number(220, 0.46960145f),           // NoisLvl%d
    number(221, 0.6389271f),            // NoisLvl%d
    number(222, 0.72188044f),           // NoisLvl%d
    number(223, 1.156121f),             // NoisLvl%d
    number(224, 1.1325122f),            // NoisLvl%d
};

// Switched off through FmHiEnab, but its five amounts are still filled in with usable non-zero
// values. Setting 313 to 1 would thus bring the section in with these figures and not with zeros.
// The seven steps stay in the list while the section is off because they hold seven places of the
// layout; removing them would move the main gains and all later sections forward by seven
// settings.
constexpr PresetStep kFmHiss_20002[] = {
    flag(313, 0),                       // FmHiEnab
    flag(314, 0),                       // FmHiDiff
    number(315, 25.0f),                 // FmHiMed
    number(316, 2.0f),                  // FmHiMMul
    number(317, 150.0f),                // FmHiRed
    number(318, 2.5f),                  // FmHiHist
    number(319, 7.5f),                  // FmHiHiMe
};

// Two gains and one flag, with the pair on the old low numbers 6 and 7 and the flag far away at
// 540. MainPreA is 3.163 while MainPosA is 1.0, which as a plain factor leaves a signal unchanged.
// Three settings end here at the 67th place of the body, which is where the much longer nine-band
// section begins.
constexpr PresetStep kMainGains_20002[] = {
    number(6, 3.163f),                  // MainPreA
    number(7, 1.0f),                    // MainPosA
    flag(540, 1),                       // MainPosL
};

// Lists 232 settings: nine for the whole section, then eight groups that each walk through the
// nine bands. Within a group the numbers are interleaved by band, so band b, from 0 to 8, sits at
// a base plus b: Mb3Frq is 2204 + b, giving 2208 for the fifth band. Band 0 has no step for 2214
// and band 8 none for 2232, so the outer bands carry one Mb3Steep and the others two. The small
// XpRsLMul values at 2344 to 2352 are text steps. Si2Diff is 1 at 2314 to 2322, although 550
// shares that label and is 0.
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
    number(2434, 1e-05f),               // XpFoll
    number(2404, 0.4f),                 // XpSmR
    number(2414, 0.15f),                // XpSmR
    number(2424, 1.0f),                 // XpSmR
    number(2435, 1e-05f),               // XpFoll
    number(2405, 0.4f),                 // XpSmR
    number(2415, 0.15f),                // XpSmR
    number(2425, 1.0f),                 // XpSmR
    number(2436, 1e-05f),               // XpFoll
    number(2406, 0.4f),                 // XpSmR
    number(2416, 0.13f),                // XpSmR
    number(2426, 1.0f),                 // XpSmR
    number(2437, 1e-05f),               // XpFoll
    number(2407, 0.4f),                 // XpSmR
    number(2417, 0.1f),                 // XpSmR
    number(2427, 1.0f),                 // XpSmR
    number(2438, 1e-05f),               // XpFoll
    number(2408, 0.4f),                 // XpSmR
    number(2418, 0.1f),                 // XpSmR
    number(2428, 1.0f),                 // XpSmR
    number(2439, 1.062e-05f),           // XpFoll
    number(2409, 0.4f),                 // XpSmR
    number(2419, 0.1f),                 // XpSmR
    number(2429, 1.0f),                 // XpSmR
    number(2440, 1e-05f),               // XpFoll
    number(2410, 0.4f),                 // XpSmR
    number(2420, 0.13f),                // XpSmR
    number(2430, 1.0f),                 // XpSmR
    number(2441, 1e-05f),               // XpFoll
    number(2411, 0.4f),                 // XpSmR
    number(2421, 0.33f),                // XpSmR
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
    text(2346, "0.0062"),               // XpRsLMul
    number(2356, 2.7f),                 // XpRsLMul
    number(2446, 3.5f),                 // XpRsLMul
    flag(2317, 1),                      // Si2Diff
    number(2327, 1.0f),                 // XpRsLMul
    number(2337, 0.0f),                 // XpRsLMul
    text(2347, "0.0044"),               // XpRsLMul
    number(2357, 2.5f),                 // XpRsLMul
    number(2447, 3.5f),                 // XpRsLMul
    flag(2318, 1),                      // Si2Diff
    number(2328, 1.0f),                 // XpRsLMul
    number(2338, 0.0f),                 // XpRsLMul
    text(2348, "0.004"),                // XpRsLMul
    number(2358, 2.4f),                 // XpRsLMul
    number(2448, 3.5f),                 // XpRsLMul
    flag(2319, 1),                      // Si2Diff
    number(2329, 1.0f),                 // XpRsLMul
    number(2339, 0.0f),                 // XpRsLMul
    text(2349, "0.0032"),               // XpRsLMul
    number(2359, 2.3f),                 // XpRsLMul
    number(2449, 3.5f),                 // XpRsLMul
    flag(2320, 1),                      // Si2Diff
    number(2330, 1.0f),                 // XpRsLMul
    number(2340, 0.0f),                 // XpRsLMul
    text(2350, "0.0028"),               // XpRsLMul
    number(2360, 2.1f),                 // XpRsLMul
    number(2450, 3.5f),                 // XpRsLMul
    flag(2321, 1),                      // Si2Diff
    number(2331, 1.0f),                 // XpRsLMul
    number(2341, 0.0f),                 // XpRsLMul
    text(2351, "0.0024"),               // XpRsLMul
    number(2361, 1.9f),                 // XpRsLMul
    number(2451, 3.3f),                 // XpRsLMul
    flag(2322, 1),                      // Si2Diff
    number(2332, 1.0f),                 // XpRsLMul
    number(2342, 0.0f),                 // XpRsLMul
    text(2352, "0.0018"),               // XpRsLMul
    number(2362, 1.7f),                 // XpRsLMul
    number(2452, 2.9f),                 // XpRsLMul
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
    number(2204, 39.931576f),           // Mb3Frq%02d
    number(2224, 18.0f),                // Mb3Steep
    number(2759, 0.75f),                // NDFlatV
    number(2205, 99.7694f),             // Mb3Frq%02d
    number(2215, 6.0f),                 // Mb3Steep
    number(2225, 23.0f),                // Mb3Steep
    number(2760, 0.75f),                // NDFlatV
    number(2206, 210.06953f),           // Mb3Frq%02d
    number(2216, 18.0f),                // Mb3Steep
    number(2226, 32.0f),                // Mb3Steep
    number(2761, 0.75f),                // NDFlatV
    number(2207, 419.79822f),           // Mb3Frq%02d
    number(2217, 23.0f),                // Mb3Steep
    number(2227, 32.0f),                // Mb3Steep
    number(2762, 0.75f),                // NDFlatV
    number(2208, 849.98505f),           // Mb3Frq%02d
    number(2218, 23.0f),                // Mb3Steep
    number(2228, 32.0f),                // Mb3Steep
    number(2763, 0.75f),                // NDFlatV
    number(2209, 1749.9763f),           // Mb3Frq%02d
    number(2219, 23.0f),                // Mb3Steep
    number(2229, 32.0f),                // Mb3Steep
    number(2764, 0.75f),                // NDFlatV
    number(2210, 3599.846f),            // Mb3Frq%02d
    number(2220, 23.0f),                // Mb3Steep
    number(2230, 32.0f),                // Mb3Steep
    number(2765, 0.75f),                // NDFlatV
    number(2211, 7349.7734f),           // Mb3Frq%02d
    number(2221, 23.0f),                // Mb3Steep
    number(2231, 32.0f),                // Mb3Steep
    number(2766, 0.75f),                // NDFlatV
    number(2212, 15001.049f),           // Mb3Frq%02d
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

// Eight settings, with the enable flag on and PrEarly off. Two pairs need care because of their
// numbers: PrFrq to PrSmoot run from 258 to 261 directly after the enable flag at 257, while
// PrEarly was given 2455 and still comes second. The last two, MbIBack and MbIAhead at 332 and
// 333, have a label prefix seen in the ten-band section, yet the layout places them here. Grouping
// by label would put them in the wrong segment.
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

// Three plain steps and one curve, so four steps stand for 259 settings. The curve array at the
// top of the tables is a plateau and then nothing: 30.0, a rise to 30.204084 at elements 8 to 36,
// 30.0 again, then 29.79592 up to element 70, and 0.0 from element 71 to 255. The fall from
// 29.79592 to 0.0 happens between two neighbouring points without a ramp. PhLookA appears twice
// with different values, 1.3 at 3016 and 0.5 at 3018, so a search by label alone finds both.
constexpr PresetStep kPhaseEqualizer_20002[] = {
    flag(1894, 1),                      // PhEqOn
    number(3016, 1.3f),                 // PhLookA
    number(3018, 0.5f),                 // PhLookA
    curve(1895, kPhEqPeq_1895_20002),   // PhEqPeq
};

// The curve sits in the middle of this list, unlike the other five, which each end theirs. It is
// the 33rd step, after AgPeqOn, and 13 steps follow it. With 566 settings in the sections before
// and 32 steps ahead of it, its points take places 599 to 854 of the body, and AgSepBOn is number
// 855. AgBands is 1, but two sets of AgUp, AgDn and AgRmPA values are listed, and they aren't
// alike: in the first AgDn is larger than AgUp, in the second much smaller. AgBLat is a choice
// stored by its wording.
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
    number(29, 1.489e-06f),             // AgUp_B%02d
    number(31, 8.4774e-05f),            // AgDn_B%02d
    number(256, 1.15f),                 // AgRmPA1
    number(30, 1.5783e-05f),            // AgUp_B%02d
    number(32, 5.4e-08f),               // AgDn_B%02d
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

// Off through AbEnab, with its four amounts still present so that the section keeps its five
// places. AbDn, 0.0001943, is about nine times AbUp, 2.1303e-05, so the two rates are far from
// equal. AbRelMax and AbRmPA are both 2.0 but are independent settings, 341 and 344, and changing
// one doesn't change the other.
constexpr PresetStep kPreCompressorBass_20002[] = {
    flag(340, 0),                       // AbEnab
    number(341, 2.0f),                  // AbRelMax
    number(342, 2.1303e-05f),           // AbUp
    number(343, 0.0001943f),            // AbDn
    number(344, 2.0f),                  // AbRmPA
};

// Holds 54 plain settings and one curve, 310 places in all. Several labels recur in the second
// single-band section with other numbers: S3AThres is 3710 here and 3022 there, S3Peak 3723 here
// and 3028 there. A value copied between the two must have its number translated. PACB1770 and
// PACDyRi each occur twice within this list; the PACDyRi pair differs, 1.0 at 1272 and 0.0 at
// 1273. The curve occupies numbers 1275 to 1530, so PACFB at 1531 is the first one free after its
// 256 points.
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

// Three groups in one segment, each opened by its own enable flag: three steps from StAzimEn, six
// from StBoosEn and nine from StImagEn. Just the first group is on; the other two keep their
// amounts while switched off. The numbers of the groups overlap, with 17 and 18 belonging to the
// first group and 15, 16 and 19 to 24 to the third, so a number range doesn't select a group.
// StBoMxIn and StImPhas both appear twice with unequal values, 3.0 and 0.5 for the one, 0.0 and
// 1.0 for the other.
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

// A section of 28 settings, switched on, whose numbers lie between 2800 and 2832 but are neither
// gapless nor in order: 2803 precedes 2802, and 2807 comes next to last. Two values form ranges
// that have to keep their direction, 36 to 250 for StDlHipS and StDlHipE, and 2500 to 15000 for
// StDlLopS and StDlLopE. In three pairs the AS value is well above the RS value: 0.02 against
// 0.0008, 0.1 against 5e-05, and 0.01 against 0.001. Swapping two such numbers would compile
// without complaint.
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

// Just two settings, and their numbers, 543 and 97, are far apart, so nothing in the numbering
// shows that they belong together. Both labels start with StAz, as do two settings of the stereo
// section, but the layout gives them a segment of their own. The flag is 0 while the amount stays
// at 0.1, ready to apply if the flag is set.
constexpr PresetStep kChannelDelay_20002[] = {
    flag(543, 0),                       // StAzFake
    number(97, 0.1f),                   // StAzChan
};

// The shortest list that carries a large curve: two steps, 257 settings. The flag is 1003, and the
// curve starts at 1004 and covers 256 numbers up to 1259; the next one used in this body is
// PACEnab at 1260. That leaves no room for a 257th point. Because the segment ends with the curve,
// a wrong point count shows up first as a shift of the nine-band section that follows.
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
    flag(2770, 0),                      // Mb3FlatTp
    number(2480, 0.0f),                 // Mb3Flat
    flag(3811, 0),                      // Mb4FlatBF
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
    number(833, 40.0f),                 // Mb3Frq%02d
    number(903, 3.0f),                  // Si2Rat
    number(913, 65.60176f),             // Si2Dwn
    number(923, 0.001f),                // Si2Ups
    number(933, 25.0f),                 // Si2Brak
    number(834, 100.0f),                // Mb3Frq%02d
    number(904, 3.0f),                  // Si2Rat
    number(914, 65.65954f),             // Si2Dwn
    number(924, 0.001f),                // Si2Ups
    number(934, 25.0f),                 // Si2Brak
    number(835, 210.0f),                // Mb3Frq%02d
    number(905, 3.0f),                  // Si2Rat
    number(915, 65.65954f),             // Si2Dwn
    number(925, 0.001f),                // Si2Ups
    number(935, 25.0f),                 // Si2Brak
    number(836, 420.0f),                // Mb3Frq%02d
    number(906, 3.0f),                  // Si2Rat
    number(916, 65.65954f),             // Si2Dwn
    number(926, 0.001f),                // Si2Ups
    number(936, 25.0f),                 // Si2Brak
    number(837, 850.0f),                // Mb3Frq%02d
    number(907, 3.0f),                  // Si2Rat
    number(917, 65.63986f),             // Si2Dwn
    number(927, 0.001f),                // Si2Ups
    number(937, 25.0f),                 // Si2Brak
    number(838, 1750.0f),               // Mb3Frq%02d
    number(908, 3.0f),                  // Si2Rat
    number(918, 4.0f),                  // Si2Dwn
    number(928, 0.001f),                // Si2Ups
    number(938, 25.0f),                 // Si2Brak
    number(839, 3600.0f),               // Mb3Frq%02d
    number(909, 3.0f),                  // Si2Rat
    number(919, 4.0f),                  // Si2Dwn
    number(929, 0.001f),                // Si2Ups
    number(939, 25.0f),                 // Si2Brak
    number(840, 7350.0f),               // Mb3Frq%02d
    number(910, 3.0f),                  // Si2Rat
    number(920, 4.0f),                  // Si2Dwn
    number(930, 0.001f),                // Si2Ups
    number(940, 25.0f),                 // Si2Brak
    number(841, 15000.0f),              // Mb3Frq%02d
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
    number(3041, 50.0f),                // M4AThres
    flag(3746, 1),                      // M4NSlAuA
    number(3051, 1.0f),                 // M4NSlowA
    number(3061, 0.1f),                 // M4ASlow
    number(3071, 0.05f),                // M4ATSpd
    number(3042, 50.0f),                // M4AThres
    flag(3747, 1),                      // M4NSlAuA
    number(3052, 1.0f),                 // M4NSlowA
    number(3062, 0.1f),                 // M4ASlow
    number(3072, 0.05f),                // M4ATSpd
    number(3043, 50.0f),                // M4AThres
    flag(3748, 1),                      // M4NSlAuA
    number(3053, 1.0f),                 // M4NSlowA
    number(3063, 0.1f),                 // M4ASlow
    number(3073, 0.05f),                // M4ATSpd
    number(3044, 50.0f),                // M4AThres
    flag(3749, 1),                      // M4NSlAuA
    number(3054, 1.0f),                 // M4NSlowA
    number(3064, 0.1f),                 // M4ASlow
    number(3074, 0.05f),                // M4ATSpd
    number(3045, 50.0f),                // M4AThres
    flag(3750, 1),                      // M4NSlAuA
    number(3055, 1.0f),                 // M4NSlowA
    number(3065, 0.1f),                 // M4ASlow
    number(3075, 0.05f),                // M4ATSpd
    number(3046, 50.0f),                // M4AThres
    flag(3751, 1),                      // M4NSlAuA
    number(3056, 1.0f),                 // M4NSlowA
    number(3066, 0.1f),                 // M4ASlow
    number(3076, 0.05f),                // M4ATSpd
    number(3047, 50.0f),                // M4AThres
    flag(3752, 1),                      // M4NSlAuA
    number(3057, 1.0f),                 // M4NSlowA
    number(3067, 0.1f),                 // M4ASlow
    number(3077, 0.05f),                // M4ATSpd
    number(3048, 50.0f),                // M4AThres
    flag(3753, 1),                      // M4NSlAuA
    number(3058, 1.0f),                 // M4NSlowA
    number(3068, 0.1f),                 // M4ASlow
    number(3078, 0.05f),                // M4ATSpd
    number(3049, 50.0f),                // M4AThres
    flag(3754, 1),                      // M4NSlAuA
    number(3059, 1.0f),                 // M4NSlowA
    number(3069, 0.1f),                 // M4ASlow
    number(3079, 0.05f),                // M4ATSpd
    number(3081, 50.0f),                // M4RThres
    flag(3756, 1),                      // M4NSlAuR
    number(3091, 1.0f),                 // M4NSlowR
    number(3101, 0.0f),                 // M4RSlow
    number(3111, 0.025f),               // M4RTSpd
    number(3121, 0.0f),                 // M4RNonL
    number(3082, 50.0f),                // M4RThres
    flag(3757, 1),                      // M4NSlAuR
    number(3092, 1.0f),                 // M4NSlowR
    number(3102, 0.0f),                 // M4RSlow
    number(3112, 0.025f),               // M4RTSpd
    number(3122, 0.0f),                 // M4RNonL
    number(3083, 50.0f),                // M4RThres
    flag(3758, 1),                      // M4NSlAuR
    number(3093, 1.0f),                 // M4NSlowR
    number(3103, 0.0f),                 // M4RSlow
    number(3113, 0.025f),               // M4RTSpd
    number(3123, 0.0f),                 // M4RNonL
    number(3084, 50.0f),                // M4RThres
    flag(3759, 1),                      // M4NSlAuR
    number(3094, 1.0f),                 // M4NSlowR
    number(3104, 0.0f),                 // M4RSlow
    number(3114, 0.025f),               // M4RTSpd
    number(3124, 0.0f),                 // M4RNonL
    number(3085, 50.0f),                // M4RThres
    flag(3760, 1),                      // M4NSlAuR
    number(3095, 1.0f),                 // M4NSlowR
    number(3105, 0.0f),                 // M4RSlow
    number(3115, 0.025f),               // M4RTSpd
    number(3125, 0.0f),                 // M4RNonL
    number(3086, 50.0f),                // M4RThres
    flag(3761, 1),                      // M4NSlAuR
    number(3096, 1.0f),                 // M4NSlowR
    number(3106, 0.0f),                 // M4RSlow
    number(3116, 0.025f),               // M4RTSpd
    number(3126, 0.0f),                 // M4RNonL
    number(3087, 50.0f),                // M4RThres
    flag(3762, 1),                      // M4NSlAuR
    number(3097, 1.0f),                 // M4NSlowR
    number(3107, 0.0f),                 // M4RSlow
    number(3117, 0.025f),               // M4RTSpd
    number(3127, 0.0f),                 // M4RNonL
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
    number(2892, 1.0f),                 // Mb3Coup
    number(2893, 0.0f),                 // Mb3Coup
    number(2894, 0.0f),                 // Mb3Coup
    number(2895, 0.0f),                 // Mb3Coup
    number(2896, 0.0f),                 // Mb3Coup
    number(2897, 0.0f),                 // Mb3Coup
    number(2898, 0.0f),                 // Mb3Coup
    number(2899, 0.0f),                 // Mb3Coup
    flag(2982, 1),                      // Mb3CoupA
    flag(2992, 1),                      // Mb3CoupN
    number(2901, 0.0f),                 // Mb3Coup
    number(2902, 0.0f),                 // Mb3Coup
    number(2903, 1.0f),                 // Mb3Coup
    number(2904, 0.0f),                 // Mb3Coup
    number(2905, 0.0f),                 // Mb3Coup
    number(2906, 0.0f),                 // Mb3Coup
    number(2907, 0.0f),                 // Mb3Coup
    number(2908, 0.0f),                 // Mb3Coup
    number(2909, 0.0f),                 // Mb3Coup
    flag(2983, 1),                      // Mb3CoupA
    flag(2993, 1),                      // Mb3CoupN
    number(2911, 0.0f),                 // Mb3Coup
    number(2912, 0.0f),                 // Mb3Coup
    number(2913, 0.0f),                 // Mb3Coup
    number(2914, 1.0f),                 // Mb3Coup
    number(2915, 0.0f),                 // Mb3Coup
    number(2916, 0.0f),                 // Mb3Coup
    number(2917, 0.0f),                 // Mb3Coup
    number(2918, 0.0f),                 // Mb3Coup
    number(2919, 0.0f),                 // Mb3Coup
    flag(2984, 1),                      // Mb3CoupA
    flag(2994, 1),                      // Mb3CoupN
    number(2921, 0.0f),                 // Mb3Coup
    number(2922, 0.0f),                 // Mb3Coup
    number(2923, 0.0f),                 // Mb3Coup
    number(2924, 0.0f),                 // Mb3Coup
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
    number(2936, 1.0f),                 // Mb3Coup
    number(2937, 0.0f),                 // Mb3Coup
    number(2938, 0.0f),                 // Mb3Coup
    number(2939, 0.0f),                 // Mb3Coup
    flag(2986, 1),                      // Mb3CoupA
    flag(2996, 1),                      // Mb3CoupN
    number(2941, 0.0f),                 // Mb3Coup
    number(2942, 0.0f),                 // Mb3Coup
    number(2943, 0.0f),                 // Mb3Coup
    number(2944, 0.0f),                 // Mb3Coup
    number(2945, 0.0f),                 // Mb3Coup
    number(2946, 0.0f),                 // Mb3Coup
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

// Has ten bands, not nine, and is switched off by MbEnable while keeping all 79 values: 19 for the
// whole section and six for each band. The numbers of one kind are packed without a spare, such as
// MbMaxB at 35 to 44 directly followed by MbUp_B at 45 to 54, so an eleventh band would run into
// the next kind. In each band MbDowB is larger than MbUp_B, about 6.8 times in the first
// (6.6267e-05 against 9.777e-06) and about 130 times in the last.
constexpr PresetStep kMultibandCompressor_20002[] = {
    flag(33, 0),                        // MbEnable
    flag(34, 0),                        // MbDiff
    flag(91, 1),                        // MbEnEq
    flag(92, 0),                        // MbEnEqBf
    flag(90, 1),                        // MbEnClip
    number(85, 0.4f),                   // MbComLim
    flag(290, 1),                       // MbFlat
    number(405, 1.2f),                  // MbVoicPr
    number(455, 1.0f),                  // MbVoicB1
    number(456, 7.0f),                  // MbVoicB2
    number(406, 0.23f),                 // MbLckB12
    flag(334, 1),                       // MbSteeOn
    number(331, 0.59f),                 // MbSteep
    flag(87, 1),                        // MbPost
    flag(88, 0),                        // MbLinkAt
    flag(89, 0),                        // MbLinkDc
    number(93, 1.0f),                   // MbFiMax
    number(94, 0.23633708f),            // MbFiDow
    number(95, 20.0f),                  // MbFiClp
    number(320, 54.701233f),            // MbFrqB%02d
    number(75, 1.3562274f),             // MbEquB%02d
    number(35, 5149.0f),                // MbMaxB%02d
    number(45, 9.777e-06f),             // MbUp_B%02d
    number(55, 6.6267e-05f),            // MbDowB%02d
    number(65, 2.0671854f),             // MbClpB%02d
    number(321, 110.15463f),            // MbFrqB%02d
    number(76, 1.3338927f),             // MbEquB%02d
    number(36, 5534.0f),                // MbMaxB%02d
    number(46, 2.3436e-05f),            // MbUp_B%02d
    number(56, 0.000192302f),           // MbDowB%02d
    number(66, 2.0671854f),             // MbClpB%02d
    number(322, 191.34758f),            // MbFrqB%02d
    number(77, 1.374663f),              // MbEquB%02d
    number(37, 6314.0f),                // MbMaxB%02d
    number(47, 7.4691e-05f),            // MbUp_B%02d
    number(57, 0.000358778f),           // MbDowB%02d
    number(67, 2.0671854f),             // MbClpB%02d
    number(323, 400.04718f),            // MbFrqB%02d
    number(78, 1.237536f),              // MbEquB%02d
    number(38, 6062.0f),                // MbMaxB%02d
    number(48, 7.0258e-05f),            // MbUp_B%02d
    number(58, 0.000853011f),           // MbDowB%02d
    number(68, 2.0671854f),             // MbClpB%02d
    number(324, 800.11536f),            // MbFrqB%02d
    number(79, 1.5000432f),             // MbEquB%02d
    number(39, 6396.0f),                // MbMaxB%02d
    number(49, 6.3046e-05f),            // MbUp_B%02d
    number(59, 0.000854655f),           // MbDowB%02d
    number(69, 2.0671854f),             // MbClpB%02d
    number(325, 1398.768f),             // MbFrqB%02d
    number(80, 1.2556977f),             // MbEquB%02d
    number(40, 6590.0f),                // MbMaxB%02d
    number(50, 5.9459e-05f),            // MbUp_B%02d
    number(60, 0.000806134f),           // MbDowB%02d
    number(70, 1.9757946f),             // MbClpB%02d
    number(326, 2756.25f),              // MbFrqB%02d
    number(81, 1.2989281f),             // MbEquB%02d
    number(41, 6812.0f),                // MbMaxB%02d
    number(51, 5.2542e-05f),            // MbUp_B%02d
    number(61, 0.000804106f),           // MbDowB%02d
    number(71, 1.8823478f),             // MbClpB%02d
    number(327, 5570.0815f),            // MbFrqB%02d
    number(82, 1.3553225f),             // MbEquB%02d
    number(42, 6174.0f),                // MbMaxB%02d
    number(52, 4.7483e-05f),            // MbUp_B%02d
    number(62, 0.000917948f),           // MbDowB%02d
    number(72, 1.8789744f),             // MbClpB%02d
    number(328, 8122.889f),             // MbFrqB%02d
    number(83, 1.4585323f),             // MbEquB%02d
    number(43, 5881.0f),                // MbMaxB%02d
    number(53, 3.688e-05f),             // MbUp_B%02d
    number(63, 0.00112235f),            // MbDowB%02d
    number(73, 1.7385494f),             // MbClpB%02d
    number(329, 12921.783f),            // MbFrqB%02d
    number(84, 1.5673363f),             // MbEquB%02d
    number(44, 4902.0f),                // MbMaxB%02d
    number(54, 3.7066e-05f),            // MbUp_B%02d
    number(64, 0.004810817f),           // MbDowB%02d
    number(74, 1.7173886f),             // MbClpB%02d
};

// Mb5Bands is 7, yet nine bands are listed, because the layout has nine slots. The last two, at
// 18000 and 21000, hold other values than the first seven, for instance 8192 for Mb5Thre and
// 2097152 for Mb5Lim, and have no coupling except with themselves. Mb5Coup entry (r, c), counted
// from zero, is 3467 + 10r + c: (3, 4) is 3501, with 0.28210384. Among the seven, the amounts
// shrink with distance from the diagonal of 1.0. The table isn't symmetric: 3468 is 0.13895398,
// 3477 is 0.26704797.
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
    flag(3195, 1),                      // Mb5FlatTp
    number(3196, 0.0f),                 // Mb5Flat
    flag(3812, 0),                      // Mb5FlatBF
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
    number(3207, 40.0f),                // Mb5Frq%02d
    number(3217, 0.6745657f),           // Si2Dwn
    number(3227, 50.0f),                // M4AThres
    flag(3766, 1),                      // M5NSlAuA
    number(3237, 1.0f),                 // M4NSlowA
    number(3247, 0.1f),                 // M4ASlow
    number(3257, 0.05f),                // M4ATSpd
    number(3208, 130.0f),               // Mb5Frq%02d
    number(3218, 0.6921218f),           // Si2Dwn
    number(3228, 50.0f),                // M4AThres
    flag(3767, 1),                      // M5NSlAuA
    number(3238, 1.0f),                 // M4NSlowA
    number(3248, 0.1f),                 // M4ASlow
    number(3258, 0.05f),                // M4ATSpd
    number(3209, 330.0f),               // Mb5Frq%02d
    number(3219, 0.6745657f),           // Si2Dwn
    number(3229, 50.0f),                // M4AThres
    flag(3768, 1),                      // M5NSlAuA
    number(3239, 1.0f),                 // M4NSlowA
    number(3249, 0.1f),                 // M4ASlow
    number(3259, 0.05f),                // M4ATSpd
    number(3210, 860.0f),               // Mb5Frq%02d
    number(3220, 0.6745657f),           // Si2Dwn
    number(3230, 50.0f),                // M4AThres
    flag(3769, 1),                      // M5NSlAuA
    number(3240, 1.0f),                 // M4NSlowA
    number(3250, 0.1f),                 // M4ASlow
    number(3260, 0.05f),                // M4ATSpd
    number(3211, 2240.0f),              // Mb5Frq%02d
    number(3221, 0.6745657f),           // Si2Dwn
    number(3231, 50.0f),                // M4AThres
    flag(3770, 1),                      // M5NSlAuA
    number(3241, 1.0f),                 // M4NSlowA
    number(3251, 0.1f),                 // M4ASlow
    number(3261, 0.05f),                // M4ATSpd
    number(3212, 5800.0f),              // Mb5Frq%02d
    number(3222, 0.6745657f),           // Si2Dwn
    number(3232, 50.0f),                // M4AThres
    flag(3771, 1),                      // M5NSlAuA
    number(3242, 1.0f),                 // M4NSlowA
    number(3252, 0.1f),                 // M4ASlow
    number(3262, 0.05f),                // M4ATSpd
    number(3213, 15000.0f),             // Mb5Frq%02d
    number(3223, 0.6745657f),           // Si2Dwn
    number(3233, 50.0f),                // M4AThres
    flag(3772, 1),                      // M5NSlAuA
    number(3243, 1.0f),                 // M4NSlowA
    number(3253, 0.1f),                 // M4ASlow
    number(3263, 0.05f),                // M4ATSpd
    number(3214, 18000.0f),             // Mb5Frq%02d
    number(3224, 0.6f),                 // Si2Dwn
    number(3234, 50.0f),                // M4AThres
    flag(3773, 1),                      // M5NSlAuA
    number(3244, 1.0f),                 // M4NSlowA
    number(3254, 0.1f),                 // M4ASlow
    number(3264, 0.05f),                // M4ATSpd
    number(3215, 21000.0f),             // Mb5Frq%02d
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
    number(3530, 0.006623714f),         // Mb5Coup
    number(3531, 0.023479704f),         // Mb5Coup
    number(3532, 0.08258228f),          // Mb5Coup
    number(3533, 1.0f),                 // Mb5Coup
    number(3534, 0.0f),                 // Mb5Coup
    number(3535, 0.0f),                 // Mb5Coup
    flag(3573, 1),                      // Mb5CoupA
    flag(3583, 1),                      // Mb5CoupN
    number(3537, 0.0f),                 // Mb5Coup
    number(3538, 0.0f),                 // Mb5Coup
    number(3539, 0.0f),                 // Mb5Coup
    number(3540, 0.0f),                 // Mb5Coup
    number(3541, 0.0f),                 // Mb5Coup
    number(3542, 0.0f),                 // Mb5Coup
    number(3543, 0.0f),                 // Mb5Coup
    number(3544, 1.0f),                 // Mb5Coup
    number(3545, 0.0f),                 // Mb5Coup
    flag(3574, 1),                      // Mb5CoupA
    flag(3584, 1),                      // Mb5CoupN
    number(3547, 0.0f),                 // Mb5Coup
    number(3548, 0.0f),                 // Mb5Coup
    number(3549, 0.0f),                 // Mb5Coup
    number(3550, 0.0f),                 // Mb5Coup
    number(3551, 0.0f),                 // Mb5Coup
    number(3552, 0.0f),                 // Mb5Coup
    number(3553, 0.0f),                 // Mb5Coup
    number(3554, 0.0f),                 // Mb5Coup
    number(3555, 1.0f),                 // Mb5Coup
    flag(3575, 1),                      // Mb5CoupA
    flag(3585, 1),                      // Mb5CoupN
};

// BpHigFrq holds the low value, 30, and BpLowFrq the high one, 16000. That looks reversed but fits
// a high-pass corner below a low-pass corner, so the two must not be swapped to match their names.
// BpPlMode and BpPlOrd are text steps, and the order "2" has to stay a string. BpPost occurs
// twice, at 407 and 408, both on. The last flag, BbLowPre, has the label prefix of the bass
// section that follows, but it is the eighth setting of this one.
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

// Enabled, with four frequencies in rising order: 48 and 98 for BbFrq1 and BbFrq2, then 125 and
// 250 for BbHFrq1 and BbHFrq2. A change to one should keep the first of each pair below the
// second, as the present values do. Ten of the eleven settings aside, BbDrive stands out by its
// number 2857, and it comes third in spite of it. BbStren, at 529, is the other one outside the
// run from 244 to 253.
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

// The active one of the two single-band sections: Si2Enab is 1 here, SiEnab is 0 in the next list.
// It has 57 plain settings plus a curve, 313 places in all. Si2Dwn at 555 is 0.0 in this list,
// while the nine-band section uses the same label at 913 to 921 with values from 4.0 up to about
// 65.66, so find settings by number. Si2PeqOn at 564 comes right before the curve at 565, whose
// 256 points reach 820, one below Si2FB at 821.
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

// Both switches of this section, SiEnab and SiAgc, are 0, but the amounts for each part are kept.
// SiUpSp and SiDownSp relate the opposite way from SiAgUpSp and SiAgDnSp: the first pair has the
// larger value going up, 0.004095 against 0.000539601, while the second has the larger going down,
// 0.000241506 against 7e-06. Carrying the ratio of one pair over to the other would turn its
// behaviour around. The scales differ too, with SiMaxVol at 1.5 and SiAgMaxV at 25000.
constexpr PresetStep kSinglebandCompressor_20002[] = {
    flag(281, 0),                       // SiEnab
    flag(282, 0),                       // SiDiff
    flag(287, 0),                       // SiAgc
    number(283, 1.5f),                  // SiMaxVol
    number(284, 0.004095f),             // SiUpSp
    number(285, 0.000539601f),          // SiDownSp
    number(286, 0.0f),                  // SiCoLi
    number(288, 25000.0f),              // SiAgMaxV
    number(447, 7e-06f),                // SiAgUpSp
    number(448, 0.000241506f),          // SiAgDnSp
    number(289, 1.5f),                  // SiRmPA1
};

// A segment of a single flag. It is still its own array, so that the body can refer to it like the
// longer sections and each section keeps one entry. Turning the step into part of a neighbouring
// list would leave the total count alone but break the match between segments and sections of the
// layout.
constexpr PresetStep kHardLimitOutput_20002[] = {
    flag(10, 1),                        // HaEnab
};

// One flag and one amount, numbers 278 and 279, which are neighbours both in numbering and in body
// order. They take places 2,940 and 2,941 of the body, after the hard limit flag and before the
// final limiter. LoTime has its value of 10 in effect here, since the flag in front of it is 1.
constexpr PresetStep kLossyCompressionOutputOptimization_20002[] = {
    flag(278, 1),                       // LoEnab
    number(279, 10.0f),                 // LoTime
};

// All four flags of this section are 0, so the limiter is off along with the part switched by
// FiLiPrOn. The two amounts, 1.5 for FiLiAmp and 1.75 for FiLiPrAm, stay in place for when the
// flags are set. Each amount has its own flag, 105 and 204, and the numbers 204 to 206 appear in
// the order 206, 204, 205, which follows the body.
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
    curve(2520, kClPEQ_2520_20002),     // ClPEQ
};

}  // namespace

// The order of these 27 entries is the order of the settings, so it must follow the layout and not
// the numbering or the signal path one might expect. The single-band section labelled 2 precedes
// the older-numbered one, and the ten-band compressor stands between the two nine-slot ones. As an
// example, the entry for the equalizer begins after 1,230 settings and, with its 257, ends at
// 1,487, where the nine-band section starts. This array is outside the unnamed namespace, whereas
// the lists are inside it; a const object still needs an extern declaration to be linked from
// elsewhere.
const PresetSegment body_20002[] = {
    kDeclipper_20002,
    kDequantizer_20002,
    kDelossifier_20002,
    kNoiseGate_20002,
    kFmHiss_20002,
    kMainGains_20002,
    kZadozerEdovovuz2_20002,
    kPhaseRotator_20002,
    kPhaseEqualizer_20002,
    kPreCompressor_20002,
    kPreCompressorBass_20002,
    kPostAgcCompressor_20002,
    kStereo_20002,
    kStereoDelay_20002,
    kChannelDelay_20002,
    kEqualizer_20002,
    kMultibandCompressor3_20002,
    kMultibandCompressor_20002,
    kMultibandCompressor5_20002,
    kOutputFilter_20002,
    kBassBoost_20002,
    kSinglebandCompressor2_20002,
    kSinglebandCompressor_20002,
    kHardLimitOutput_20002,
    kLossyCompressionOutputOptimization_20002,
    kFinalLimiter_20002,
    kExtraLoudness_20002,
};

}  // namespace vantrel::body_tables
