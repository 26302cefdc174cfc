// The preset bodies of presets 0x4001 (Generic and Web), 0x4003 (all four
// categories) and 0x4004 (Generic and Web): every setting, curve points
// included, in body order. The three share one layout; 0x4003 adds a BS412
// lead-in and sets no stereo delay, and 0x4004 is 0x4003 without the lead-in,
// with its own values where they differ. Stretches that several bodies set
// alike are one segment, named by its section (A, B, ... where a section is
// cut into stretches) and by the bodies that use it where not all do. Curve
// points run from 10 Hz (point 0) upwards on the logarithmic scale of the
// equaliser curves.

#include "presets/body_tables.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;

constexpr float kPreCompressorCurve_4001_web[] = {
    -8.816326f, -8.816326f, -8.816326f, -8.816326f, -8.816326f, -8.911564f, -8.911564f, -8.911564f,
    -9.197278f, -9.197278f, -9.387754f, -9.387754f, -9.387754f, -9.10204f, -9.10204f, -8.244898f,
    -8.244898f, -8.165816f, -8.165816f, -8.007653f, -8.007653f, -7.84949f, -7.7704086f, -7.7704086f,
    -7.612245f, -7.612245f, -7.454082f, -7.3750005f, -7.3750005f, -7.216837f, -7.1377554f, -6.9795923f,
    -6.9795923f, -6.931123f, -6.882653f, -6.8341837f, -6.7857146f, -6.737245f, -6.6887755f, -6.640306f,
    -6.591837f, -6.5433674f, -6.494898f, -6.4464283f, -6.3979588f, -6.349489f, -6.3010197f, -6.2525506f,
    -6.204081f, -6.091836f, -5.9795914f, -5.8673463f, -5.755101f, -5.6428566f, -5.5306115f, -5.418367f,
    -5.306122f, -5.1938767f, -5.081632f, -4.969387f, -4.857142f, -4.7448974f, -4.6326523f, -4.5204077f,
    -4.4081626f, -4.219387f, -4.0306115f, -3.8418362f, -3.6530607f, -3.4642851f, -3.2755096f, -3.0867343f,
    -2.8979588f, -2.7091832f, -2.520408f, -2.3316324f, -2.1428568f, -1.9540813f, -1.7653059f, -1.7857141f,
    -1.3877549f, -1.1102039f, -0.8326529f, -0.555102f, -0.277551f, 0.0f, 0.1551021f, 0.3102041f,
    0.4653062f, 0.6204082f, 0.7755103f, 0.9306124f, 1.0857145f, 1.2408165f, 1.3959185f, 1.5510206f,
    1.7142853f, 1.7448975f, 1.7755098f, 1.806122f, 1.8367342f, 1.8673465f, 1.8979588f, 1.9285709f,
    1.9591831f, 1.9897954f, 2.0204077f, 2.05102f, 2.0816321f, 2.1122444f, 2.1428566f, 2.1734688f,
    2.204081f, 2.193877f, 2.183673f, 2.1734688f, 2.1632648f, 2.153061f, 2.1428566f, 2.1326528f,
    2.1224487f, 2.1122446f, 2.1020405f, 2.0918365f, 2.0816326f, 2.0714283f, 2.0612245f, 2.0510204f,
    2.0408163f, 2.0306122f, 2.0204082f, 2.0102043f, 2.0f, 1.989796f, 1.9795921f, 1.969388f,
    1.959184f, 1.94898f, 1.9387759f, 1.9285719f, 1.9183677f, 1.9081638f, 1.8979598f, 1.8877558f,
    1.8775517f, 1.928572f, 1.9795924f, 2.0306127f, 2.081633f, 2.1326537f, 2.1836739f, 2.204081f,
    2.204081f, 2.204081f, 2.204081f, 2.4387758f, 2.4897962f, 2.5408165f, 2.591837f, 2.6428573f,
    2.6938777f, 2.739796f, 2.7857144f, 2.8316326f, 2.877551f, 2.9234693f, 2.9693878f, 3.015306f,
    3.0612245f, 3.1071427f, 3.1530612f, 3.1989796f, 3.1785712f, 3.158163f, 3.3367345f, 3.382653f,
    3.4285712f, 3.5357141f, 3.6428568f, 3.7499998f, 3.8571427f, 3.9642856f, 4.0714283f, 4.178571f,
    4.285714f, 4.392857f, 4.5f, 4.607143f, 4.7142854f, 4.8214283f, 4.928571f, 5.035714f,
    5.142857f, 5.163265f, 5.1836734f, 5.2040815f, 5.2244897f, 5.2244897f, 5.2244897f, 5.2244897f,
    5.2244897f, 5.2244897f, 5.2244897f, 5.2244897f, 5.2244897f, 5.2244897f, 5.115646f, 5.0068026f,
    4.897959f, 4.7244897f, 4.55102f, 4.377551f, 4.2040815f, 4.030612f, 3.857143f, 3.6836734f,
    3.5102043f, 3.336735f, 3.1632655f, 2.9897962f, 2.8163269f, 2.6428573f, 2.469388f, 2.2959187f,
    2.1224494f, 1.2244896f, 0.8761903f, 0.5278909f, 0.1795916f, -0.1687078f, -0.5170071f, -0.8653064f,
    -1.2136058f, -1.5619051f, -1.9102045f, -2.258504f, -2.6068032f, -2.9551024f, -3.3034017f, -3.6517012f,
    -4.0000005f, -4.234014f, -4.4680276f, -4.702041f, -4.9360547f, -5.1700683f, -5.404082f, -5.6380954f,
    -5.872109f, -6.1061225f, -6.340136f, -6.5741496f, -6.808163f, -7.0421767f, -7.2761903f, -7.510204f,
};

constexpr float kPostAgcCompressorCurve_4001_web[] = {
    2.7755103f, 2.7755103f, 2.6557825f, 2.6557825f, 2.6557825f, 2.2965987f, 2.2965987f, 2.2965987f,
    1.937415f, 1.937415f, 1.6979591f, 1.6979591f, 1.6979591f, 1.3387754f, 1.3387754f, 0.9795917f,
    0.9795917f, 0.8163264f, 0.8163264f, 0.4897958f, 0.4897958f, 0.1632653f, 0.0f, 0.0f,
    -0.1179139f, -0.1179139f, -0.3537416f, -0.4716555f, -0.4716555f, -0.7074833f, -0.8253971f, -1.0612249f,
    -1.0612249f, -1.204082f, -1.3469392f, -1.4897963f, -1.6326534f, -1.7755105f, -1.9183677f, -2.0612247f,
    -2.204082f, -2.346939f, -2.4897962f, -2.6326532f, -2.7755105f, -2.9183676f, -3.0612247f, -3.204082f,
    -3.346939f, -3.5591838f, -3.7714288f, -3.9836738f, -4.1959186f, -4.4081635f, -4.6204085f, -4.8326535f,
    -5.044898f, -5.257143f, -5.469388f, -5.681633f, -5.893878f, -6.1061225f, -6.3183675f, -6.5306125f,
    -6.367347f, -6.367347f, -6.4489794f, -6.530612f, -6.6122446f, -6.693877f, -6.77551f, -6.8571424f,
    -6.8571424f, -6.8571424f, -6.8571424f, -6.8571424f, -6.8571424f, -6.795918f, -6.7346935f, -6.673469f,
    -6.6122446f, -6.510204f, -6.408163f, -6.3061223f, -6.2040815f, -6.102041f, -6.0f, -5.897959f,
    -5.7959185f, -5.6938777f, -5.591837f, -5.4897957f, -5.3877554f, -5.2857146f, -5.1836734f, -5.0816326f,
    -4.979592f, -4.9030614f, -4.826531f, -4.75f, -4.6734695f, -4.596939f, -4.5204086f, -4.4438777f,
    -4.3673472f, -4.290817f, -4.2142863f, -4.1377554f, -4.061225f, -3.9846945f, -3.9081638f, -3.831633f,
    -3.7551026f, -3.693878f, -3.6326535f, -3.571429f, -3.5102043f, -3.4489799f, -3.3877554f, -3.3265307f,
    -3.2653062f, -3.2040818f, -3.142857f, -3.0816326f, -3.020408f, -2.9591835f, -2.897959f, -2.8367343f,
    -2.7755098f, -2.693877f, -2.6122444f, -2.5306118f, -2.4489791f, -2.3673463f, -2.285714f, -2.204081f,
    -2.1224484f, -2.0408156f, -1.9591831f, -1.8775504f, -1.7959177f, -1.714285f, -1.6326524f, -1.5510197f,
    -1.469387f, -1.4132646f, -1.3571423f, -1.3010199f, -1.2448976f, -1.1887752f, -1.1326529f, -1.0765305f,
    -1.0204082f, -0.9642858f, -0.9081634f, -0.8520411f, -0.7959187f, -0.7397964f, -0.683674f, -0.6275517f,
    -0.5714293f, -0.4761911f, -0.3809529f, -0.2857147f, -0.1904764f, -0.0952382f, 0.0f, 0.0489796f,
    0.0979591f, 0.1469387f, 0.1959183f, 0.2448979f, 0.2938774f, 0.342857f, 0.3918366f, 0.4408161f,
    0.4897957f, 0.5612243f, 0.6326528f, 0.7040814f, 0.77551f, 0.8469385f, 0.9183671f, 0.9897957f,
    1.0612242f, 1.1326528f, 1.2040814f, 1.27551f, 1.3469385f, 1.4183671f, 1.4897957f, 1.5612242f,
    1.6326528f, 1.7142854f, 1.7959179f, 1.8775505f, 1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f,
    1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f,
    1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f, 1.9115641f, 1.8639451f, 1.8163261f,
    1.768707f, 1.721088f, 1.673469f, 1.62585f, 1.578231f, 1.5306119f, 1.4829929f, 1.4353739f,
    1.3877549f, 1.2335598f, 1.0793649f, 0.9251699f, 0.7709749f, 0.61678f, 0.462585f, 0.30839f,
    0.154195f, 0.0f, -0.174927f, -0.3498541f, -0.5247811f, -0.6997081f, -0.8746351f, -1.0495622f,
    -1.2244892f, -1.40136f, -1.5782309f, -1.7551017f, -1.9319725f, -2.1088433f, -2.2857141f, -2.462585f,
    -2.6394558f, -2.8163266f, -2.9931974f, -3.1700683f, -3.346939f, -4.0000005f, -5.7142854f, -12.0f,
};

constexpr float kEqualizerCurve_4001_web[] = {
    9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f,
    9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 8.816326f,
    8.816326f, 8.839285f, 8.839285f, 8.885203f, 8.885203f, 8.931122f, 8.954082f, 8.954082f,
    9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 8.959184f, 8.877551f,
    8.877551f, 8.877551f, 8.877551f, 8.877551f, 8.877551f, 8.877551f, 8.877551f, 8.877551f,
    8.877551f, 8.877551f, 8.877551f, 8.877551f, 8.877551f, 8.877551f, 8.877551f, 8.877551f,
    8.877551f, 8.938775f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f,
    9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 8.938775f,
    8.877551f, 8.9020405f, 8.926531f, 8.95102f, 8.975511f, 9.0f, 9.0f, 9.0f,
    9.0f, 9.0f, 9.0f, 9.0f, 8.759476f, 8.518951f, 8.278426f, 8.037901f,
    7.797376f, 7.5568514f, 7.3163266f, 7.0758014f, 6.8352766f, 6.594752f, 6.354227f, 6.1137023f,
    5.8731775f, 5.6326528f, 5.204082f, 4.285714f, 2.877551f, 0.0f, 0.0f, 0.0f,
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
    0.0f, 0.0f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f,
    -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.1224485f, 0.3520404f, 0.5816324f, 0.8112243f,
    1.0408162f, 1.1020408f, 1.1632653f, 1.2244899f, 1.2857144f, 1.346939f, 1.4081635f, 1.4693881f,
    1.5306126f, 1.5918372f, 1.5918372f, 1.5918372f, 1.5918372f, 1.5918372f, 1.4693873f, 1.0408162f,
    0.3673468f, -0.489796f, -8.816326f, -9.0f, -9.0f, -9.0f, -9.0f, -8.938776f,
    -8.938776f, -8.938776f, -8.877551f, -8.938776f, -8.938776f, -8.938776f, -8.938776f, -8.938776f,
};

constexpr float kPhaseEqualizerCurve_4001_web[] = {
    10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f,
    10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f,
    10.0f, 10.0f, 10.0f, 9.914966f, 9.914966f, 9.744897f, 9.659863f, 9.659863f,
    9.659863f, 9.659863f, 9.744897f, 9.829931f, 9.829931f, 10.0f, 10.0f, 10.0f,
    10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f,
    10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f,
    10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f,
    10.0f, 10.0f, 10.0f, 9.909297f, 9.818595f, 9.727892f, 0.0f, 0.0f,
    0.0f, -0.1927437f, -0.3854875f, -0.5782312f, -0.7709749f, -0.9637187f, -1.1564624f, -1.4399091f,
    -1.7233558f, -2.0068026f, -2.2902493f, -2.573696f, -2.8571427f, -2.8571427f, -2.8571427f, -2.8571427f,
    -2.8571427f, -2.8571427f, -2.6870747f, -2.5170064f, -2.5170064f, -2.5170064f, -2.5170064f, -2.3129249f,
    -2.1088433f, -1.9047618f, -1.7006803f, -1.4965987f, -1.2925172f, -1.0884356f, -0.8843541f, -0.6802725f,
    -0.476191f, -0.3401362f, -0.2040815f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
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

constexpr float kFlat256[] = {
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

constexpr float kFlat64[] = {
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

constexpr float kEqualizerCurve_4003[] = {
    -8.877551f, -8.877551f, -8.602041f, -8.602041f, -8.602041f, 2.0816326f, 2.0816326f, 2.0816326f,
    2.1428573f, 2.1428573f, 2.2040815f, 2.2040815f, 2.2040815f, 2.2346938f, 2.2346938f, 2.265306f,
    2.265306f, 2.265306f, 2.265306f, 2.265306f, 2.265306f, 2.265306f, 2.265306f, 2.265306f,
    2.265306f, 2.265306f, 2.2040815f, 2.2040815f, 2.2040815f, 2.2040815f, 2.2040815f, 2.2040815f,
    2.2040815f, 2.2040815f, 3.0612245f, 3.1224494f, 3.2448978f, 3.3061225f, 3.3673472f, 3.4897962f,
    3.5510206f, 3.6122448f, 3.6122448f, 3.6122448f, 3.6122448f, 3.6122448f, 3.6122448f, 3.6122448f,
    3.6122448f, 3.6122448f, 3.6122448f, 3.642857f, 3.6734695f, 3.6734695f, 3.6734695f, 3.6734695f,
    3.7040818f, 3.734694f, 3.734694f, 3.765306f, 3.7959182f, 3.857143f, 6.122449f, 6.612245f,
    8.755102f, 8.755102f, 8.755102f, 8.755102f, 8.755102f, 8.693877f, 8.724489f, 8.693877f,
    8.693877f, 8.693877f, 8.693877f, 8.755102f, 8.755102f, 8.693877f, 8.693877f, 8.693877f,
    8.693877f, 8.693877f, 8.693877f, 8.755102f, 8.755102f, 8.755102f, 8.755102f, 8.755102f,
    8.755102f, 8.755102f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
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
    0.0f, 0.0f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f,
    -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.1224485f, 0.3061227f, 0.6122451f, 0.7959185f,
    1.0408162f, 1.1020408f, 1.2244896f, 1.2857141f, 1.3469388f, 1.4081638f, 1.4081638f, 1.5306122f,
    1.5306122f, 1.5918372f, 1.5918372f, 1.5918372f, 1.5918372f, 1.5918372f, 1.4693873f, 1.0408162f,
    0.3673468f, -0.489796f, -8.816326f, -9.0f, -9.0f, -9.0f, -9.0f, -8.938776f,
    -8.938776f, -8.938776f, -8.877551f, -8.938776f, -8.938776f, -8.938776f, -8.938776f, -8.938776f,
};

constexpr float kPhaseEqualizerCurve_4003_4004[] = {
    9.564626f, 9.564626f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f,
    10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f,
    10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f,
    10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f,
    10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 9.023809f, 8.884354f,
    8.744898f, 8.605442f, 8.465986f, 8.32653f, 8.187075f, 8.047619f, 7.908163f, 7.768708f,
    7.629252f, 7.489797f, 7.35034f, 7.210885f, 7.071429f, 6.931973f, 6.792518f, 6.653061f,
    6.513606f, 6.37415f, 6.234694f, 6.095239f, 5.955782f, 5.816327f, 5.676871f, 5.537415f,
    5.39796f, 5.258503f, 5.119048f, 4.979592f, 4.840136f, 4.700681f, 4.561224f, 4.421769f,
    4.282313f, 4.142857f, 4.003401f, 3.863946f, 3.72449f, 3.585034f, 3.445578f, 3.306123f,
    3.166667f, 3.027211f, 2.887755f, 2.748299f, 2.608844f, 2.469388f, 2.329932f, -0.544218f,
    -0.612245f, -0.340136f, -0.204082f, -0.204082f, -1.156462f, -1.156462f, -1.156462f, -1.156462f,
    -1.156462f, -1.428572f, -1.496599f, -1.496599f, -1.496599f, -1.428572f, -1.224489f, -1.224489f,
    -1.224489f, -1.224489f, -1.088436f, -0.986395f, -0.884354f, -0.884354f, -0.816326f, -1.156462f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -0.136055f, -0.204082f,
    -0.204082f, -0.204082f, -0.204082f, -0.204082f, -0.204082f, -0.136055f, -0.136055f, -0.136055f,
    -0.136055f, -0.136055f, -0.136055f, -0.204082f, -0.204082f, 0.0f, 0.0f, 0.0f,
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

constexpr float kEqualizerCurve_4004[] = {
    -8.877551f, -8.877551f, -8.869898f, -8.869898f, -8.869898f, -8.858418f, -8.858418f, -8.858418f,
    -8.846938f, -8.846938f, -8.839286f, -8.839286f, -8.839286f, -8.8278055f, -8.8278055f, -8.816326f,
    -8.816326f, -8.825072f, -8.825072f, -8.842566f, -8.842566f, -8.860058f, -8.868805f, -8.868805f,
    -8.886297f, -8.886297f, -8.90379f, -8.912537f, -8.912537f, -8.93003f, -8.938776f, -8.877551f,
    -8.877551f, -8.816326f, -8.816326f, -8.816326f, -8.816326f, 4.22449f, 4.714286f, 5.265306f,
    5.5102034f, 5.540816f, 5.571428f, 5.6020403f, 5.6326528f, 5.663265f, 5.693877f, 5.7244897f,
    5.755102f, 5.853061f, 5.9510207f, 6.0489798f, 6.146939f, 6.2448983f, 6.183674f, 6.183674f,
    6.183674f, 6.183674f, 6.183674f, 6.183674f, 6.183674f, 6.183674f, 6.183674f, 6.183674f,
    6.183674f, 6.168368f, 6.153062f, 6.1377554f, 6.1224494f, 6.1071434f, 6.091837f, 6.076531f,
    6.061225f, 6.0459185f, 6.0306125f, 6.0153065f, 6.0f, 5.984694f, 5.969388f, 5.9540815f,
    5.9387755f, 5.841837f, 5.744898f, 5.647959f, 5.55102f, 5.4540815f, 5.357143f, 5.265306f,
    5.265306f, 5.265306f, 5.265306f, 5.265306f, 4.77551f, 4.469388f, 6.0408163f, 6.0204077f,
    5.9999995f, 0.0612249f, 0.0653065f, 0.069388f, 0.0734696f, 0.0775512f, 0.0816328f, 0.0857143f,
    0.0897959f, 0.0938775f, 0.0979591f, 0.1020406f, 0.1061222f, 0.1102038f, 0.1142854f, 0.1183669f,
    0.1224485f, 0.1130294f, 0.1036103f, 0.0941912f, 0.084772f, 0.0753529f, 0.0659338f, 0.0612249f,
    0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, -0.1224487f, -0.1836734f, -0.1836734f, -0.1836734f, -0.1836734f, -0.1836734f, -0.1836734f,
    -0.1836734f, -0.142857f, -0.1020405f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f,
    -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f, -0.0612241f,
    -0.0408161f, -0.020408f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, -0.0306121f, -0.0612241f, 0.0612249f, -0.0612241f, -0.0612241f, 0.3061227f,
    0.4217689f, 0.5374152f, 0.6530614f, 0.7687076f, 0.8843539f, 1.0000001f, 1.1156462f, 1.2312926f,
    1.3469388f, 1.4387755f, 1.5306122f, 1.6224489f, 1.7142856f, 1.7142856f, 1.7142856f, 1.7142856f,
    1.7142856f, 1.5765305f, 1.4387755f, 1.3010204f, 1.1632653f, 1.0255103f, 0.8877552f, 0.7500002f,
    0.6122451f, 0.2448983f, 0.1836734f, 0.061225f, 0.061225f, 0.061225f, 0.061225f, 0.061225f,
    0.061225f, 0.061225f, 0.061225f, 0.0f, 0.0f, 0.0f, 0.0f, 0.122448f,
};

constexpr PresetStep kCommonA_4001_web[] = {
    number(6, 3.979f),                  // MainPreA Pre amplifier
    number(7, 0.95f),                   // MainPosA Post amplifier
    flag(540, 0),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kDeclipperA_4001_web_4003[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 1),                       // DcAnalog Analog input
};

constexpr PresetStep kDeclipperB[] = {
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),                // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),                  // DcTilDef Tilt default level
    number(368, -0.125f),               // DcTilMin Tilt minimum level
    number(369, 0.125f),                // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
};

constexpr PresetStep kDeclipperC_4001_web[] = {
    number(354, 29.0f),                 // DcQual Quality
};

constexpr PresetStep kDeclipperD[] = {
    number(355, 0.87f),                 // DcStepRd Reduction precision
    number(358, 0.11f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles origi
    number(387, 1.25f),                 // DcIncTxt Do not reconstruct if reconstructed signal resembles origi
    number(359, 0.975f),                // DcMarDef Definitely clipped if below (relative)
    number(360, 0.775f),                // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.65f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 4090.0f),               // DcNotBel Not clipped if below (absolute)
    number(364, 0.2f),                  // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.2f),                  // DcShoMar Clipped if below short term margin
    number(373, 0.1f),                  // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.4f),                  // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symmetrical
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike (ms)
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kDelossifierA_4001_web[] = {
    flag(2782, 1),                      // DLPrEnab Enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 2.5f),                 // DLPrEff Maximum relative volume reduction
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
};

constexpr PresetStep kNoiseGate[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 1.0347494f),             // NoisLevl Noise level
    number(218, 1.3665146f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 0.82363135f),           // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 0.94174767f),           // NoisLvl4 Relative noise gate level - Band 4
    number(222, 0.92898786f),           // NoisLvl5 Relative noise gate level - Band 5
    number(223, 0.5034492f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 0.32944515f),           // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kFMHiss[] = {
    flag(313, 0),                       // FmHiEnab Enabled
    flag(314, 0),                       // FmHiDiff Difference
    number(315, 25.0f),                 // FmHiMed FM median pos
    number(316, 2.0f),                  // FmHiMMul FM measure max multiplier
    number(317, 150.0f),                // FmHiRed FM reduce
    number(318, 2.5f),                  // FmHiHist FM delay
    number(319, 7.5021214f),            // FmHiHiMe FM delay median
};

constexpr PresetStep kZadozerEdovovuz2A_4001_web[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.49924213f),          // XpMultTt Global multiplier
    number(2178, 4.0f),                 // Mb3Bands Number of bands
    number(2179, 0.2f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.44f),                // Mb3Flat Flat frequency response
};

constexpr PresetStep kZadozerEdovovuz2B[] = {
    number(2264, 0.88f),                // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.88f),                // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.88f),                // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.88f),                // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
};

constexpr PresetStep kZadozerEdovovuz2C_4001_web_4003[] = {
    number(2268, 0.88f),                // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.86f),                // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.84f),                // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.82f),                // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.8f),                 // XpMult Multiplier - band 9
};

constexpr PresetStep kZadozerEdovovuz2D[] = {
    number(2282, 0.2f),                 // XpDetct Dynamics Detection - band 9
    number(2434, 1e-5f),                // XpFoll Follow speed - band 1
    number(2404, 0.4f),                 // XpSmR New method Multiply - band 1
    number(2414, 0.15f),                // XpSmR New method Subtract - band 1
};

constexpr PresetStep kZadozerEdovovuz2E_4001_web_4003[] = {
    number(2424, 1.0f),                 // XpSmR New method Max - band 1
};

constexpr PresetStep kZadozerEdovovuz2F[] = {
    number(2435, 1e-5f),                // XpFoll Follow speed - band 2
    number(2405, 0.4f),                 // XpSmR New method Multiply - band 2
    number(2415, 0.15f),                // XpSmR New method Subtract - band 2
};

constexpr PresetStep kZadozerEdovovuz2G_4001_web_4003[] = {
    number(2425, 1.0f),                 // XpSmR New method Max - band 2
};

constexpr PresetStep kZadozerEdovovuz2H[] = {
    number(2436, 1e-5f),                // XpFoll Follow speed - band 3
    number(2406, 0.4f),                 // XpSmR New method Multiply - band 3
    number(2416, 0.13f),                // XpSmR New method Subtract - band 3
};

constexpr PresetStep kZadozerEdovovuz2I_4001_web_4003[] = {
    number(2426, 1.0f),                 // XpSmR New method Max - band 3
};

constexpr PresetStep kZadozerEdovovuz2J[] = {
    number(2437, 1e-5f),                // XpFoll Follow speed - band 4
    number(2407, 0.4f),                 // XpSmR New method Multiply - band 4
    number(2417, 0.1f),                 // XpSmR New method Subtract - band 4
};

constexpr PresetStep kZadozerEdovovuz2K_4001_web_4003[] = {
    number(2427, 1.0f),                 // XpSmR New method Max - band 4
};

constexpr PresetStep kZadozerEdovovuz2L[] = {
    number(2438, 1e-5f),                // XpFoll Follow speed - band 5
    number(2408, 0.4f),                 // XpSmR New method Multiply - band 5
    number(2418, 0.1f),                 // XpSmR New method Subtract - band 5
};

constexpr PresetStep kZadozerEdovovuz2M_4001_web_4003[] = {
    number(2428, 1.0f),                 // XpSmR New method Max - band 5
};

constexpr PresetStep kZadozerEdovovuz2N[] = {
    number(2439, 1e-5f),                // XpFoll Follow speed - band 6
    number(2409, 0.4f),                 // XpSmR New method Multiply - band 6
    number(2419, 0.1f),                 // XpSmR New method Subtract - band 6
};

constexpr PresetStep kZadozerEdovovuz2O_4001_web_4003[] = {
    number(2429, 1.0f),                 // XpSmR New method Max - band 6
};

constexpr PresetStep kZadozerEdovovuz2P[] = {
    number(2440, 1e-5f),                // XpFoll Follow speed - band 7
    number(2410, 0.4f),                 // XpSmR New method Multiply - band 7
    number(2420, 0.13f),                // XpSmR New method Subtract - band 7
};

constexpr PresetStep kZadozerEdovovuz2Q_4001_web_4003[] = {
    number(2430, 1.0f),                 // XpSmR New method Max - band 7
};

constexpr PresetStep kZadozerEdovovuz2R[] = {
    number(2441, 1e-5f),                // XpFoll Follow speed - band 8
    number(2411, 0.4f),                 // XpSmR New method Multiply - band 8
    number(2421, 0.33f),                // XpSmR New method Subtract - band 8
};

constexpr PresetStep kZadozerEdovovuz2S_4001_web_4003[] = {
    number(2431, 1.0f),                 // XpSmR New method Max - band 8
};

constexpr PresetStep kZadozerEdovovuz2T[] = {
    number(2442, 1e-5f),                // XpFoll Follow speed - band 9
    number(2412, 0.4f),                 // XpSmR New method Multiply - band 9
    number(2422, 0.5f),                 // XpSmR New method Subtract - band 9
};

constexpr PresetStep kZadozerEdovovuz2U_4001_web_4003[] = {
    number(2432, 1.0f),                 // XpSmR New method Max - band 9
};

constexpr PresetStep kZadozerEdovovuz2V[] = {
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 1.0f),                 // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.0f),                 // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 3.5f),                 // XpRsLMul Punch big spike removal - band 1
    flag(2315, 1),                      // Si2Diff Use Punch detection - band 2
    number(2325, 1.0f),                 // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.0f),                 // XpRsLMul Punch Subtract - band 2
    text(2345, "0.0078"),               // XpRsLMul Punch rise time - band 2
    number(2355, 2.6f),                 // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 3.5f),                 // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),                      // Si2Diff Use Punch detection - band 3
    number(2326, 1.0f),                 // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.0f),                 // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0062"),               // XpRsLMul Punch rise time - band 3
    number(2356, 2.7f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 3.5f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 1.0f),                 // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.0f),                 // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0044"),               // XpRsLMul Punch rise time - band 4
    number(2357, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.0f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.004"),                // XpRsLMul Punch rise time - band 5
    number(2358, 2.4f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.0f),                 // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.0f),                 // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0032"),               // XpRsLMul Punch rise time - band 6
    number(2359, 2.3f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 3.5f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 1.0f),                 // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.0f),                 // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0028"),               // XpRsLMul Punch rise time - band 7
    number(2360, 2.1f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 3.5f),                 // XpRsLMul Punch big spike removal - band 7
    flag(2321, 1),                      // Si2Diff Use Punch detection - band 8
    number(2331, 1.0f),                 // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.0f),                 // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0024"),               // XpRsLMul Punch rise time - band 8
    number(2361, 1.9f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 3.3f),                 // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),                      // Si2Diff Use Punch detection - band 9
    number(2332, 1.0f),                 // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.0f),                 // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0018"),               // XpRsLMul Punch rise time - band 9
    number(2362, 1.7f),                 // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 2.9f),                 // XpRsLMul Punch big spike removal - band 9
    number(2364, 0.15f),                // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.01f),                // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.3f),                 // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),                // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.4f),                 // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.03f),                // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.5f),                 // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.04f),                // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.6f),                 // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.05f),                // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.7f),                 // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.06f),                // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8f),                 // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.07f),                // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),                // XpSmR Smooth time Right (dB/ms) - band 9
};

constexpr PresetStep kZadozerEdovovuz2W_4001_web[] = {
    number(2204, 760.0733f),            // Mb3Frq01 Center frequency band 1
    number(2224, 55.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.75f),                // NDFlatV Flat band tops value band 1
    number(2205, 3370.194f),            // Mb3Frq02 Center frequency band 2
    number(2215, 44.0f),                // Mb3Steep Steepness left band 2
    number(2225, 22.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.75f),                // NDFlatV Flat band tops value band 2
    number(2206, 5760.623f),            // Mb3Frq03 Center frequency band 3
    number(2216, 20.0f),                // Mb3Steep Steepness left band 3
    number(2226, 21.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.75f),                // NDFlatV Flat band tops value band 3
    number(2207, 10413.718f),           // Mb3Frq04 Center frequency band 4
    number(2217, 31.0f),                // Mb3Steep Steepness left band 4
    number(2227, 32.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.75f),                // NDFlatV Flat band tops value band 4
    number(2208, 10413.718f),           // Mb3Frq05 Center frequency band 5
};

constexpr PresetStep kZadozerEdovovuz2X[] = {
    number(2218, 32.0f),                // Mb3Steep Steepness left band 5
    number(2228, 32.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.75f),                // NDFlatV Flat band tops value band 5
};

constexpr PresetStep kZadozerEdovovuz2Y_4001_web[] = {
    number(2209, 10413.718f),           // Mb3Frq06 Center frequency band 6
};

constexpr PresetStep kZadozerEdovovuz2Z1[] = {
    number(2219, 32.0f),                // Mb3Steep Steepness left band 6
    number(2229, 32.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.75f),                // NDFlatV Flat band tops value band 6
};

constexpr PresetStep kZadozerEdovovuz2Z2_4001_web[] = {
    number(2210, 10413.718f),           // Mb3Frq07 Center frequency band 7
};

constexpr PresetStep kZadozerEdovovuz2Z3[] = {
    number(2220, 32.0f),                // Mb3Steep Steepness left band 7
    number(2230, 32.0f),                // Mb3Steep Steepness right band 7
    number(2765, 0.75f),                // NDFlatV Flat band tops value band 7
};

constexpr PresetStep kZadozerEdovovuz2Z4_4001_web[] = {
    number(2211, 10413.718f),           // Mb3Frq08 Center frequency band 8
};

constexpr PresetStep kZadozerEdovovuz2Z5[] = {
    number(2221, 32.0f),                // Mb3Steep Steepness left band 8
    number(2231, 32.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.75f),                // NDFlatV Flat band tops value band 8
    number(2212, 14765.0f),             // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),                // Mb3Steep Steepness left band 9
    number(2767, 0.75f),                // NDFlatV Flat band tops value band 9
    number(2234, 0.0f),                 // NDChSe Channel separation band 1
    text(2244, "Peak"),                 // NDDete Detection type band 1
    number(2254, 4.0f),                 // NDLook Look-ahead time band 1
    number(2235, 0.0f),                 // NDChSe Channel separation band 2
    text(2245, "Peak"),                 // NDDete Detection type band 2
};

constexpr PresetStep kZadozerEdovovuz2Z6_4001_web_4003[] = {
    number(2255, 3.0f),                 // NDLook Look-ahead time band 2
    number(2236, 0.0f),                 // NDChSe Channel separation band 3
    text(2246, "Peak"),                 // NDDete Detection type band 3
    number(2256, 2.5f),                 // NDLook Look-ahead time band 3
    number(2237, 0.0f),                 // NDChSe Channel separation band 4
    text(2247, "Peak"),                 // NDDete Detection type band 4
    number(2257, 2.0f),                 // NDLook Look-ahead time band 4
};

constexpr PresetStep kZadozerEdovovuz2Z7[] = {
    number(2238, 0.0f),                 // NDChSe Channel separation band 5
    text(2248, "Peak"),                 // NDDete Detection type band 5
    number(2258, 1.5f),                 // NDLook Look-ahead time band 5
    number(2239, 0.0f),                 // NDChSe Channel separation band 6
    text(2249, "Peak"),                 // NDDete Detection type band 6
    number(2259, 1.2f),                 // NDLook Look-ahead time band 6
    number(2240, 0.0f),                 // NDChSe Channel separation band 7
    text(2250, "Peak"),                 // NDDete Detection type band 7
    number(2260, 0.9f),                 // NDLook Look-ahead time band 7
    number(2241, 0.0f),                 // NDChSe Channel separation band 8
    text(2251, "Peak"),                 // NDDete Detection type band 8
    number(2261, 0.7f),                 // NDLook Look-ahead time band 8
    number(2242, 0.0f),                 // NDChSe Channel separation band 9
    text(2252, "Peak"),                 // NDDete Detection type band 9
    number(2262, 0.5f),                 // NDLook Look-ahead time band 9
};

constexpr PresetStep kZadozerEdovovuz2Z8_4001_web_4003[] = {
    number(2621, 10.0f),                // NDRmsBS RMS block size band 1
};

constexpr PresetStep kZadozerEdovovuz2Z9[] = {
    number(2631, 1.5678f),              // NDPkBV Peak smoothing ms band 1
    number(2641, 160.0f),               // NDPkBS Peak bass detection band 1
    number(2651, 3.0f),                 // NDPkBP Smoothing bass power band 1
};

constexpr PresetStep kZadozerEdovovuz2Z10_4001_web_4003[] = {
    number(2622, 10.0f),                // NDRmsBS RMS block size band 2
};

constexpr PresetStep kZadozerEdovovuz2Z11[] = {
    number(2632, 1.5678f),              // NDPkBV Peak smoothing ms band 2
    number(2642, 160.0f),               // NDPkBS Peak bass detection band 2
    number(2652, 3.0f),                 // NDPkBP Smoothing bass power band 2
};

constexpr PresetStep kZadozerEdovovuz2Z12_4001_web_4003[] = {
    number(2623, 10.0f),                // NDRmsBS RMS block size band 3
};

constexpr PresetStep kZadozerEdovovuz2Z13[] = {
    number(2633, 1.5678f),              // NDPkBV Peak smoothing ms band 3
    number(2643, 160.0f),               // NDPkBS Peak bass detection band 3
    number(2653, 3.0f),                 // NDPkBP Smoothing bass power band 3
};

constexpr PresetStep kZadozerEdovovuz2Z14_4001_web_4003[] = {
    number(2624, 10.0f),                // NDRmsBS RMS block size band 4
};

constexpr PresetStep kZadozerEdovovuz2Z15[] = {
    number(2634, 1.5678f),              // NDPkBV Peak smoothing ms band 4
    number(2644, 160.0f),               // NDPkBS Peak bass detection band 4
    number(2654, 3.0f),                 // NDPkBP Smoothing bass power band 4
};

constexpr PresetStep kZadozerEdovovuz2Z16_4001_web_4003[] = {
    number(2625, 10.0f),                // NDRmsBS RMS block size band 5
};

constexpr PresetStep kZadozerEdovovuz2Z17[] = {
    number(2635, 1.5678f),              // NDPkBV Peak smoothing ms band 5
    number(2645, 160.0f),               // NDPkBS Peak bass detection band 5
    number(2655, 3.0f),                 // NDPkBP Smoothing bass power band 5
};

constexpr PresetStep kZadozerEdovovuz2Z18_4001_web_4003[] = {
    number(2626, 10.0f),                // NDRmsBS RMS block size band 6
};

constexpr PresetStep kZadozerEdovovuz2Z19[] = {
    number(2636, 1.5678f),              // NDPkBV Peak smoothing ms band 6
    number(2646, 160.0f),               // NDPkBS Peak bass detection band 6
    number(2656, 3.0f),                 // NDPkBP Smoothing bass power band 6
};

constexpr PresetStep kZadozerEdovovuz2Z20_4001_web_4003[] = {
    number(2627, 10.0f),                // NDRmsBS RMS block size band 7
};

constexpr PresetStep kZadozerEdovovuz2Z21[] = {
    number(2637, 1.5678f),              // NDPkBV Peak smoothing ms band 7
    number(2647, 160.0f),               // NDPkBS Peak bass detection band 7
    number(2657, 3.0f),                 // NDPkBP Smoothing bass power band 7
};

constexpr PresetStep kZadozerEdovovuz2Z22_4001_web_4003[] = {
    number(2628, 10.0f),                // NDRmsBS RMS block size band 8
};

constexpr PresetStep kZadozerEdovovuz2Z23[] = {
    number(2638, 1.5678f),              // NDPkBV Peak smoothing ms band 8
    number(2648, 160.0f),               // NDPkBS Peak bass detection band 8
    number(2658, 3.0f),                 // NDPkBP Smoothing bass power band 8
};

constexpr PresetStep kZadozerEdovovuz2Z24_4001_web_4003[] = {
    number(2629, 10.0f),                // NDRmsBS RMS block size band 9
};

constexpr PresetStep kZadozerEdovovuz2Z25[] = {
    number(2639, 1.5678f),              // NDPkBV Peak smoothing ms band 9
    number(2649, 160.0f),               // NDPkBS Peak bass detection band 9
    number(2659, 3.0f),                 // NDPkBP Smoothing bass power band 9
};

constexpr PresetStep kPreCompressorA_4001_web[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 86266.45f),              // AgTarget Maximum volume - Band 1
};

constexpr PresetStep kPreCompressorB[] = {
    flag(2608, 1),                      // AgMatrix Matrix mode
    number(2609, 1.0f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.8f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
};

constexpr PresetStep kPreCompressorC_4001_web[] = {
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 97725.76f),             // AgGate Gating level
    number(432, 1.24f),                 // AgJmpTr Level jump protection threshold
    number(433, 1.45f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.16f),                 // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.8f),                  // AgStart Startup input level
    number(338, 2.7f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 2.438e-6f),              // AgUp_B01 Attack speed - Band 1
    number(31, 0.003472501f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 2.438e-6f),              // AgUp_B03 Attack speed - Band 3
    number(32, 0.000859251f),           // AgDn_B03 Decay speed - Band 3
    number(378, 5.0f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) -
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 1.0f),                  // AgChSep Channel separation
    flag(339, 0),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.52f),                 // AgRelHi Relative expected volume of highs
    number(270, 2.52f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.65f),                 // AgBasLcS Lock bass to band 2 strength
    number(271, 0.5f),                  // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kPreCompressorCurve_4001_web),// AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.12f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 4.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 120.0f),               // AgSepBFr New style bass AGC - bass frequency
    number(2730, 9.5f),                 // AgSepBFS New style bass AGC - bass slope
    number(2754, 57.04107f),            // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 0),                      // AHSepHOn New style highs AGC
    number(2749, 1.0f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 4.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 7084.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 53.909073f),           // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressorBassA_4001_web[] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 2.0f),                  // AbRelMax Maximum relative volume
    number(342, 2.1303e-5f),            // AbUp Attack speed
    number(343, 0.0001943f),            // AbDn Decay speed
    number(344, 2.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPostAgcCompressorA_4001_web[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    number(1885, 1.6247052f),           // Si1Aggr Aggressiveness
    number(1263, 24.139196f),           // PACRat Ratio
};

constexpr PresetStep kPostAgcCompressorB[] = {
    number(1265, 27.161764f),           // PACDwn Attack (time to drop 86%% in ms)
    number(1264, 6250.005f),            // PACUps Release (time to rise 10 dB in ms)
    number(1533, 25.0f),                // PACBrak Soft release start
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(2457, 1.0f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(2716, 1.0f),                 // PACSpri Gass mode
};

constexpr PresetStep kPostAgcCompressorC_4001_web[] = {
    number(1262, 0.50147253f),          // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1266, 0.1f),                 // PACGat Gate level
    number(1268, 250926.67f),           // PACLim Limit level
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    number(1269, 0.0f),                 // PACChSe Channel separation
    text(1532, "Peak"),                 // PACDete Detection type
    number(1531, 0.6f),                 // PACFB Feedback
    number(1877, 0.2f),                 // PACLook Look-ahead time
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    flag(1808, 1),                      // PACFAOn Fast Attack enabled
};

constexpr PresetStep kPostAgcCompressorD[] = {
    number(1809, 1.25f),                // PACFARat Fast Attack Ratio
    number(1854, 1.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 70.36522f),            // PACFAttF Fast Attack
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),                // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
};

constexpr PresetStep kPostAgcCompressorE_4001_web[] = {
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcCompressorCurve_4001_web),// PACPEQ PEQ
};

constexpr PresetStep kStereoA_4001_web[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 33.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.34f),                  // StAzSpd AZIMUTH change speed
    flag(227, 0),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.2f),                  // StBoStr Stereo Boost strength
};

constexpr PresetStep kStereoB[] = {
    number(229, 10.0f),                 // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
};

constexpr PresetStep kStereoC_4001_web_4003[] = {
    number(21, 1.0f),                   // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereoDelay_4001_web[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 2.5f),                 // StDlLvl Boost
    number(2802, 7.6f),                 // StDlChan Delay
    number(2804, 0.7f),                 // StDlMax Limit below
    number(2805, 1.05f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.0f),                 // StDlMinZ Do nothing if smaller than
    number(2813, 0.0f),                 // StDlHipS Highpass start frequency
    number(2814, 200.0f),               // StDlHipE Highpass stop frequency
    number(2815, 6263.0f),              // StDlLopS Lowpass start frequency
    number(2816, 16475.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.28f),                // StDlLopL Lowpass end level
    number(2826, 0.75f),                // StDlPVES Peak detection volume effect strength
    number(2828, 4e-5f),                // StDlMETH Peak detection method 1 release speed
    number(2831, 1.3f),                 // StDlPDCM Peak detection contrast L+R
    number(2832, 2.5f),                 // StDlPDCS Peak detection contrast L-R
    number(2822, 0.02f),                // StDlPDAS Peak detection attack speed
    number(2823, 0.0008f),              // StDlPDRS Peak detection release speed
    number(2824, 0.5f),                 // StDlPDR2 Peak detection relative release speed for volume
    number(2821, 0.001f),               // StDlPDFS Peak detection drop speed
    number(2825, 1.0f),                 // StDlPDSM Peak detection response speedup multiplier
    number(2808, 0.1f),                 // StDlPFAS Peak follow attack speed
    number(2809, 5e-5f),                // StDlPFRS Peak follow release speed
    number(2812, 16.0f),                // StDl2nd Secundary measurement speedup
    number(2810, 0.01f),                // StDlAtAS Attenuation attack speed
    number(2811, 0.001f),               // StDlAtRS Attenuation release speed
    number(2807, 1.4e-5f),              // StDlSOIT Switch off if too much stereo speed
    number(2820, 3.2f),                 // StDlLook Lookahead time
};

constexpr PresetStep kChannelDelayA_4001_web_4003[] = {
    flag(543, 0),                       // StAzFake Fake Stereo Enabled
    number(97, 0.039f),                 // StAzChan Left Delay
};

constexpr PresetStep kEqualizerA_4001_web[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_4001_web),// EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3A_4001_web[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 0.76914746f),          // Mb3Dens Density
    number(1891, 0.503652f),            // Mb3Aggr Aggressiveness
    number(830, 100.0f),                // Mb3Drive Drive
    number(831, 0.02f),                 // Mb3Amp Output level
    number(1804, 3.6184542f),           // Mb3AttM Attack multiplier
    number(1805, 4.338156f),            // Mb3RelM Release multiplier
    number(1882, 0.1f),                 // Mb3ReHM Release Hold multiplier
    number(829, 9.0f),                  // Mb3Bands Number of bands
    number(1879, 0.06f),                // Mb3Coup Band coupling
    number(1880, 0.34f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.64f),                // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.45031163f),          // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.51f),                // Mb3Flat Flat frequency response new
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(833, 52.659283f),            // Mb3Frq01 Center frequency band 1
    number(903, 15.733832f),            // Si2Rat Ratio band 1
    number(913, 32.377914f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 38.760773f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 2.0721865f),            // Si2Brak Soft release start band 1
    number(834, 116.85714f),            // Mb3Frq02 Center frequency band 2
    number(904, 4.949912f),             // Si2Rat Ratio band 2
    number(914, 41.606125f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 58.50449f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 4.3584337f),            // Si2Brak Soft release start band 2
    number(835, 185.56477f),            // Mb3Frq03 Center frequency band 3
    number(905, 4.0855484f),            // Si2Rat Ratio band 3
    number(915, 50.866016f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 85.55728f),             // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 6.5655704f),            // Si2Brak Soft release start band 3
    number(836, 298.29297f),            // Mb3Frq04 Center frequency band 4
    number(906, 3.379596f),             // Si2Rat Ratio band 4
    number(916, 49.242756f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 110.142044f),           // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 17.366766f),            // Si2Brak Soft release start band 4
    number(837, 644.3458f),             // Mb3Frq05 Center frequency band 5
    number(907, 3.078793f),             // Si2Rat Ratio band 5
    number(917, 59.519203f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 144.59106f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 32.377914f),            // Si2Brak Soft release start band 5
    number(838, 888.55566f),            // Mb3Frq06 Center frequency band 6
    number(908, 2.9402578f),            // Si2Rat Ratio band 6
    number(918, 88.84499f),             // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 217.67938f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 55.94903f),             // Si2Brak Soft release start band 6
    number(839, 3261.4863f),            // Mb3Frq07 Center frequency band 7
    number(909, 2.8092089f),            // Si2Rat Ratio band 7
    number(919, 101.282974f),           // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 348.67953f),            // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 77.4694f),              // Si2Brak Soft release start band 7
    number(840, 7293.4385f),            // Mb3Frq08 Center frequency band 8
    number(910, 2.568348f),             // Si2Rat Ratio band 8
    number(920, 106.56627f),            // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 422.82617f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 98.70811f),             // Si2Brak Soft release start band 8
    number(841, 15000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 2.2557888f),            // Si2Rat Ratio band 9
    number(921, 126.49999f),            // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 555.4581f),             // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 129.53584f),            // Si2Brak Soft release start band 9
    number(893, 25755.395f),            // Mb3Thre Threshold level band 1
    number(943, 19.0f),                 // Si2Knee Knee band 1
    number(953, 1304.2255f),            // Mb3Gat Gate level band 1
    number(963, 200635.2f),             // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.57f),                 // Mb3AmpO Output Level band 1
    number(894, 22408.957f),            // Mb3Thre Threshold level band 2
    number(944, 14.3f),                 // Si2Knee Knee band 2
    number(954, 1304.2642f),            // Mb3Gat Gate level band 2
    number(964, 329590.44f),            // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.57f),                 // Mb3AmpO Output Level band 2
    number(895, 19971.207f),            // Mb3Thre Threshold level band 3
    number(945, 11.2f),                 // Si2Knee Knee band 3
    number(955, 1304.7001f),            // Mb3Gat Gate level band 3
    number(965, 362175.47f),            // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.07f),                 // Mb3AmpO Output Level band 3
    number(896, 17712.037f),            // Mb3Thre Threshold level band 4
    number(946, 6.7f),                  // Si2Knee Knee band 4
    number(956, 1305.2426f),            // Mb3Gat Gate level band 4
    number(966, 334096.34f),            // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.0f),                  // Mb3AmpO Output Level band 4
    number(897, 15600.977f),            // Mb3Thre Threshold level band 5
    number(947, 6.3f),                  // Si2Knee Knee band 5
    number(957, 1304.3944f),            // Mb3Gat Gate level band 5
    number(967, 328473.47f),            // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 14945.388f),            // Mb3Thre Threshold level band 6
    number(948, 4.7f),                  // Si2Knee Knee band 6
    number(958, 1303.9818f),            // Mb3Gat Gate level band 6
    number(968, 307827.94f),            // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.13f),                 // Mb3AmpO Output Level band 6
    number(899, 14945.388f),            // Mb3Thre Threshold level band 7
    number(949, 5.9f),                  // Si2Knee Knee band 7
    number(959, 1303.8516f),            // Mb3Gat Gate level band 7
    number(969, 320741.4f),             // Mb3Lim Limit level band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.01f),                 // Mb3AmpO Output Level band 7
    number(900, 14945.722f),            // Mb3Thre Threshold level band 8
    number(950, 6.7f),                  // Si2Knee Knee band 8
    number(960, 1304.6769f),            // Mb3Gat Gate level band 8
    number(970, 320741.4f),             // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 14945.775f),            // Mb3Thre Threshold level band 9
    number(951, 10.3f),                 // Si2Knee Knee band 9
    number(961, 1305.22f),              // Mb3Gat Gate level band 9
    number(971, 320741.4f),             // Mb3Lim Limit level band 9
};

constexpr PresetStep kMultibandCompressor3B[] = {
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1
};

constexpr PresetStep kMultibandCompressor3C_4001_web_4003[] = {
    number(2470, 0.92f),                // MbRlGa Release Gamma band 1
    number(2495, 2.0f),                 // Si2UpTr Inertia band 1
    number(2718, 0.23f),                // MB3Spri Gass mode band 1
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 1.42f),                // Si2UpTr Inertia band 2
    number(2719, 0.3f),                 // MB3Spri Gass mode band 2
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 1.22f),                // Si2UpTr Inertia band 3
    number(2720, 0.41f),                // MB3Spri Gass mode band 3
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 1.04f),                // Si2UpTr Inertia band 4
    number(2721, 0.48f),                // MB3Spri Gass mode band 4
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.83f),                // Si2UpTr Inertia band 5
    number(2722, 0.57f),                // MB3Spri Gass mode band 5
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.49f),                // Si2UpTr Inertia band 6
    number(2723, 0.63f),                // MB3Spri Gass mode band 6
};

constexpr PresetStep kMultibandCompressor3D[] = {
    number(2466, 1.0f),                 // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    number(2467, 1.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 1.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
};

constexpr PresetStep kMultibandCompressor3E_4001_web_4003[] = {
    flag(1810, 1),                      // Mb3FAOn Fast Attack enabled band 1
};

constexpr PresetStep kMultibandCompressor3F[] = {
    number(1820, 2.0f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),                 // Mb3FMin Loud burst minimum drop band 1
};

constexpr PresetStep kMultibandCompressor3G_4001_web_4003[] = {
    flag(1811, 1),                      // Mb3FAOn Fast Attack enabled band 2
};

constexpr PresetStep kMultibandCompressor3H[] = {
    number(1821, 2.0f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.0f),                 // Mb3FMin Loud burst minimum drop band 2
};

constexpr PresetStep kMultibandCompressor3I_4001_web_4003[] = {
    flag(1812, 1),                      // Mb3FAOn Fast Attack enabled band 3
};

constexpr PresetStep kMultibandCompressor3J[] = {
    number(1822, 2.0f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 4.0f),                 // Mb3FMin Loud burst minimum drop band 3
};

constexpr PresetStep kMultibandCompressor3K_4001_web_4003[] = {
    flag(1813, 1),                      // Mb3FAOn Fast Attack enabled band 4
};

constexpr PresetStep kMultibandCompressor3L[] = {
    number(1823, 2.0f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),                 // Mb3FMin Loud burst minimum drop band 4
};

constexpr PresetStep kMultibandCompressor3M_4001_web_4003[] = {
    flag(1814, 1),                      // Mb3FAOn Fast Attack enabled band 5
};

constexpr PresetStep kMultibandCompressor3N[] = {
    number(1824, 2.0f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 4.0f),                 // Mb3FMin Loud burst minimum drop band 5
};

constexpr PresetStep kMultibandCompressor3O_4001_web_4003[] = {
    flag(1815, 1),                      // Mb3FAOn Fast Attack enabled band 6
};

constexpr PresetStep kMultibandCompressor3P[] = {
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
};

constexpr PresetStep kMultibandCompressor3Q_4001_web[] = {
    flag(1816, 1),                      // Mb3FAOn Fast Attack enabled band 7
};

constexpr PresetStep kMultibandCompressor3R[] = {
    number(1826, 2.0f),                 // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5f),                 // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
};

constexpr PresetStep kMultibandCompressor3S_4001_web[] = {
    flag(1817, 1),                      // Mb3FAOn Fast Attack enabled band 8
};

constexpr PresetStep kMultibandCompressor3T[] = {
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
};

constexpr PresetStep kMultibandCompressor3U_4001_web[] = {
    flag(1818, 1),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 0.0f),                 // Mb3FARat Fast Attack Ratio band 9
};

constexpr PresetStep kMultibandCompressor3V[] = {
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
};

constexpr PresetStep kMultibandCompressor3W_4001_web[] = {
    number(993, 64.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.5f),                 // Mb3FlatV Flat band tops value band 1
    number(984, 64.0f),                 // Mb3Steep Steepness left band 2
    number(994, 64.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.5f),                 // Mb3FlatV Flat band tops value band 2
    number(985, 64.0f),                 // Mb3Steep Steepness left band 3
    number(995, 64.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.5f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 64.0f),                 // Mb3Steep Steepness left band 4
    number(996, 64.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.5f),                 // Mb3FlatV Flat band tops value band 4
    number(987, 64.0f),                 // Mb3Steep Steepness left band 5
    number(997, 64.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.5f),                 // Mb3FlatV Flat band tops value band 5
    number(988, 64.0f),                 // Mb3Steep Steepness left band 6
    number(998, 64.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.5f),                 // Mb3FlatV Flat band tops value band 6
    number(989, 64.0f),                 // Mb3Steep Steepness left band 7
    number(999, 64.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.5f),                 // Mb3FlatV Flat band tops value band 7
    number(990, 64.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 64.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.5f),                 // Mb3FlatV Flat band tops value band 8
    number(991, 64.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.5f),                 // Mb3FlatV Flat band tops value band 9
};

constexpr PresetStep kMultibandCompressor3X[] = {
    number(853, 0.72f),                 // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 0.51f),                 // Mb3FB Feedback band 1
};

constexpr PresetStep kMultibandCompressor3Y_4001_web[] = {
    number(1867, 2.3f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.01f),                // Mb3LimD Limiter attack distortion band 1
};

constexpr PresetStep kMultibandCompressor3Z1[] = {
    number(854, 0.5f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 0.71f),                 // Mb3FB Feedback band 2
};

constexpr PresetStep kMultibandCompressor3Z2_4001_web[] = {
    number(1868, 1.6f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
};

constexpr PresetStep kMultibandCompressor3Z3[] = {
    number(855, 0.33f),                 // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 0.85f),                 // Mb3FB Feedback band 3
};

constexpr PresetStep kMultibandCompressor3Z4_4001_web[] = {
    number(1869, 1.2f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.01f),                // Mb3LimD Limiter attack distortion band 3
};

constexpr PresetStep kMultibandCompressor3Z5[] = {
    number(856, 0.2f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
};

constexpr PresetStep kMultibandCompressor3Z6_4001_web[] = {
    number(1870, 0.9f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),                // Mb3LimD Limiter attack distortion band 4
};

constexpr PresetStep kMultibandCompressor3Z7[] = {
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
};

constexpr PresetStep kMultibandCompressor3Z8_4001_web[] = {
    number(1871, 0.7f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),                // Mb3LimD Limiter attack distortion band 5
};

constexpr PresetStep kMultibandCompressor3Z9[] = {
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
};

constexpr PresetStep kMultibandCompressor3Z10_4001_web[] = {
    number(1872, 0.5f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.01f),                // Mb3LimD Limiter attack distortion band 6
};

constexpr PresetStep kMultibandCompressor3Z11[] = {
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
};

constexpr PresetStep kMultibandCompressor3Z12_4001_web[] = {
    number(1873, 0.4f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.01f),                // Mb3LimD Limiter attack distortion band 7
};

constexpr PresetStep kMultibandCompressor3Z13[] = {
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
};

constexpr PresetStep kMultibandCompressor3Z14_4001_web[] = {
    number(1874, 0.5f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.01f),                // Mb3LimD Limiter attack distortion band 8
};

constexpr PresetStep kMultibandCompressor3Z15[] = {
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
};

constexpr PresetStep kMultibandCompressor3Z16_4001_web[] = {
    number(1875, 0.7f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.01f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 22.6f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 55.0f),                // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 21.55709f),            // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 134.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 8.38599f),             // MB3RmsBS RMS block size band 3
};

constexpr PresetStep kMultibandCompressor3Z17[] = {
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
};

constexpr PresetStep kMultibandCompressor3Z18_4001_web_4003[] = {
    number(2664, 4.045186f),            // MB3RmsBS RMS block size band 4
    number(2674, 2.31f),                // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 2.6519032f),           // MB3RmsBS RMS block size band 5
    number(2675, 3.48f),                // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.208609f),            // MB3RmsBS RMS block size band 6
    number(2676, 4.64f),                // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.181399f),            // MB3RmsBS RMS block size band 7
};

constexpr PresetStep kMultibandCompressor3Z19[] = {
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
};

constexpr PresetStep kMultibandCompressor3Z20_4001_web_4003[] = {
    number(2668, 2.1604686f),           // MB3RmsBS RMS block size band 8
};

constexpr PresetStep kMultibandCompressor3Z21[] = {
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
};

constexpr PresetStep kMultibandCompressor3Z22_4001_web_4003[] = {
    number(2669, 2.1438682f),           // MB3RmsBS RMS block size band 9
};

constexpr PresetStep kMultibandCompressor3Z23[] = {
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor[] = {
    flag(33, 0),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 1),                        // MbEnEq Equalizer enabled
    flag(92, 0),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 1),                        // MbEnClip Clipping enabled
    number(85, 0.4f),                   // MbComLim Above Top Limiter
    flag(290, 1),                       // MbFlat Flat frequency response enabled
    number(405, 1.2f),                  // MbVoicPr Voice protection strength
    number(455, 1.0f),                  // MbVoicB1 Voice protection first band
    number(456, 7.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.23f),                 // MbLckB12 Band 1+2 locking strength
    flag(334, 1),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.59f),                 // MbSteep Channel separation steepness (maximum artifact strength)
    flag(87, 1),                        // MbPost Postprocessing enabled
    flag(88, 0),                        // MbLinkAt Attack speeds linked
    flag(89, 0),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
    number(94, 0.23633708f),            // MbFiDow Final limiter decay speed
    number(95, 20.0f),                  // MbFiClp Final limiter clipping
    number(320, 54.701233f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.3562274f),             // MbEquB01 Equalizer position - Band -1
    number(35, 5149.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 9.777e-6f),              // MbUp_B01 Attack speed - Band -1
    number(55, 6.6267e-5f),             // MbDowB01 Decay speed - Band -1
    number(65, 2.0671854f),             // MbClpB01 Relative clip position - Band -1
    number(321, 110.15463f),            // MbFrqB02 Center frequency - Band 0
    number(76, 1.3338927f),             // MbEquB02 Equalizer position - Band 0
    number(36, 5534.0f),                // MbMaxB02 Maximum volume - Band 0
    number(46, 2.3436e-5f),             // MbUp_B02 Attack speed - Band 0
    number(56, 0.000192302f),           // MbDowB02 Decay speed - Band 0
    number(66, 2.0671854f),             // MbClpB02 Relative clip position - Band 0
    number(322, 191.34758f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.374663f),              // MbEquB03 Equalizer position - Band 1
    number(37, 6314.0f),                // MbMaxB03 Maximum volume - Band 1
    number(47, 7.4691e-5f),             // MbUp_B03 Attack speed - Band 1
    number(57, 0.000358778f),           // MbDowB03 Decay speed - Band 1
    number(67, 2.0671854f),             // MbClpB03 Relative clip position - Band 1
    number(323, 400.04718f),            // MbFrqB04 Center frequency - Band 2
    number(78, 1.237536f),              // MbEquB04 Equalizer position - Band 2
    number(38, 6062.0f),                // MbMaxB04 Maximum volume - Band 2
    number(48, 7.0258e-5f),             // MbUp_B04 Attack speed - Band 2
    number(58, 0.000853011f),           // MbDowB04 Decay speed - Band 2
    number(68, 2.0671854f),             // MbClpB04 Relative clip position - Band 2
    number(324, 800.11536f),            // MbFrqB05 Center frequency - Band 3
    number(79, 1.5000432f),             // MbEquB05 Equalizer position - Band 3
    number(39, 6396.0f),                // MbMaxB05 Maximum volume - Band 3
    number(49, 6.3046e-5f),             // MbUp_B05 Attack speed - Band 3
    number(59, 0.000854655f),           // MbDowB05 Decay speed - Band 3
    number(69, 2.0671854f),             // MbClpB05 Relative clip position - Band 3
    number(325, 1398.768f),             // MbFrqB06 Center frequency - Band 4
    number(80, 1.2556977f),             // MbEquB06 Equalizer position - Band 4
    number(40, 6590.0f),                // MbMaxB06 Maximum volume - Band 4
    number(50, 5.9459e-5f),             // MbUp_B06 Attack speed - Band 4
    number(60, 0.000806134f),           // MbDowB06 Decay speed - Band 4
    number(70, 1.9757946f),             // MbClpB06 Relative clip position - Band 4
    number(326, 2756.25f),              // MbFrqB07 Center frequency - Band 5
    number(81, 1.2989281f),             // MbEquB07 Equalizer position - Band 5
    number(41, 6812.0f),                // MbMaxB07 Maximum volume - Band 5
    number(51, 5.2542e-5f),             // MbUp_B07 Attack speed - Band 5
    number(61, 0.000804106f),           // MbDowB07 Decay speed - Band 5
    number(71, 1.8823478f),             // MbClpB07 Relative clip position - Band 5
    number(327, 5570.0815f),            // MbFrqB08 Center frequency - Band 6
    number(82, 1.3553225f),             // MbEquB08 Equalizer position - Band 6
    number(42, 6174.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 4.7483e-5f),             // MbUp_B08 Attack speed - Band 6
    number(62, 0.000917948f),           // MbDowB08 Decay speed - Band 6
    number(72, 1.8789744f),             // MbClpB08 Relative clip position - Band 6
    number(328, 8122.889f),             // MbFrqB09 Center frequency - Band 7
    number(83, 1.4585323f),             // MbEquB09 Equalizer position - Band 7
    number(43, 5881.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 3.688e-5f),              // MbUp_B09 Attack speed - Band 7
    number(63, 0.00112235f),            // MbDowB09 Decay speed - Band 7
    number(73, 1.7385494f),             // MbClpB09 Relative clip position - Band 7
    number(329, 12921.783f),            // MbFrqB10 Center frequency - Band 8
    number(84, 1.5673363f),             // MbEquB10 Equalizer position - Band 8
    number(44, 4902.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 3.7066e-5f),             // MbUp_B10 Attack speed - Band 8
    number(64, 0.004810817f),           // MbDowB10 Decay speed - Band 8
    number(74, 1.7173886f),             // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kOutputFilterA_4001_web[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 35.0f),                 // BpHigFrq Highpass filter
    text(243, "No"),                    // BpPlMode Highpass filter linearity
    text(379, "8"),                     // BpPlOrd Non-phase-linear highpass filter order
};

constexpr PresetStep kOutputFilterB_4001_web_4003[] = {
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 16000.0f),               // BpLowFrq Lowpass filter
};

constexpr PresetStep kOutputFilterC_4001_web_4003[] = {
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kBassBoostA_4001_web[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(529, 0.9f),                  // BbStren Strength
    number(247, 80.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 175.0f),                // BbFrq2 End lowpass frequency of input filter
};

constexpr PresetStep kBassBoostB[] = {
    number(249, 520.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 704.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
};

constexpr PresetStep kBassBoostC_4001_web_4003[] = {
    number(251, 1.0f),                  // BbClp Clip level
    flag(253, 0),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kPhaseRotator[] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 20.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kSinglebandCompressorA[] = {
    flag(281, 0),                       // SiEnab Enabled
    flag(282, 0),                       // SiDiff Difference
    flag(287, 0),                       // SiAgc AGC RMS style Enabled
    number(283, 0.8f),                  // SiMaxVol Maximum volume
    number(284, 0.004095f),             // SiUpSp Attack speed
    number(285, 0.000539601f),          // SiDownSp Decay speed
    number(286, 0.05f),                 // SiCoLi Above Top Limiter
    number(288, 10000.0f),              // SiAgMaxV AGC RMS style Target RMS level
    number(447, 7e-6f),                 // SiAgUpSp AGC RMS style Attack speed
    number(448, 0.000241506f),          // SiAgDnSp AGC RMS style Decay speed
    number(289, 1.5f),                  // SiRmPA1 AGC RMS style Remove remaining peaks above
};

constexpr PresetStep kCommonB_4001_web_4004[] = {
    flag(10, 0),                        // HaEnab Hard limit output
};

constexpr PresetStep kLossyCompressionOutputOptimizationA_4001_web_4003[] = {
    flag(278, 1),                       // LoEnab Enabled
    number(279, 19.759119f),            // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kFinalLimiter[] = {
    flag(105, 0),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 0.9971428f),            // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.75f),                 // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kPhaseEqualizerA_4001_web[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    curve(1895, kPhaseEqualizerCurve_4001_web),// PhEqPeq PEQ
};

constexpr PresetStep kSinglebandCompressor2A[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
};

constexpr PresetStep kSinglebandCompressor2B_4001_web[] = {
    number(553, 3.5867414f),            // Si2Rat Ratio
};

constexpr PresetStep kSinglebandCompressor2C[] = {
    number(555, 44.35521f),             // Si2Dwn Attack (time to drop 86% in ms)
    number(554, 107.39505f),            // Si2Ups Release (time to rise 10 dB in ms)
    number(824, 25.0f),                 // Si2Brak Soft release start
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.0f),                 // Si2Spri Gass mode
};

constexpr PresetStep kSinglebandCompressor2D_4001_web[] = {
    number(551, 0.41185123f),           // Si2Amp Singleband Drive
};

constexpr PresetStep kSinglebandCompressor2E[] = {
    number(823, 2.89f),                 // Si2AmpO Output Level
    number(552, 16384.0f),              // Si2Thre Threshold level
    number(557, 10.0f),                 // Si2Knee Knee
    number(556, 512.0f),                // Si2Gat Gate level
    number(558, 131072.0f),             // Si2Lim Limit level
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    number(559, 0.0f),                  // Si2ChSe Channel separation
    text(822, "Peak"),                  // Si2Dete Detection type
    number(821, 1.0f),                  // Si2FB Feedback
    number(1878, 0.0f),                 // Si2Look Look-ahead time
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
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

constexpr PresetStep kCommonC_4001_web[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.0f),                    // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "1024"),                 // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.4f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 282.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loud
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 126.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 100.0f),                // LdBsShap Bass protection - Deep bass boost
    number(419, 112042.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.12f),                 // LdHiDeSl Extra loudness - De-esser slope
};

constexpr PresetStep kCommonD[] = {
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
};

constexpr PresetStep kCommonE_4001_web[] = {
    number(397, 20.0f),                 // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
};

constexpr PresetStep kCommonF[] = {
    number(280, 1.0f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    number(409, 6.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictnes
    number(395, 81.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping fre
    number(396, 270.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping fre
};

constexpr PresetStep kCommonG_4001_web[] = {
    number(311, 0.81f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - N
    number(294, 0.9f),                  // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass
};

constexpr PresetStep kCommonH[] = {
    number(545, 0.13f),                 // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 0.86f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fa
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Re
    number(547, 15.1f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Re
    number(394, 0.75f),                 // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivi
    number(449, 0.85f),                 // LdSensHi Extra loudness - Non constant sound vibrations - Relative
    number(398, 5.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 1.19f),                 // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(400, 0.1022f),               // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
};

constexpr PresetStep kCommonI_4001_web[] = {
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
};

constexpr PresetStep kCommonJ[] = {
    number(443, 0.148f),                // LdHiPrio Extra loudness - Highs priority
    flag(440, 0),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    number(465, 2.93f),                 // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 2.29f),                 // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 1.62f),                 // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.10078534f),           // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.14790575f),           // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.19f),                 // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.18f),                 // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.14f),                 // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud high
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
};

constexpr PresetStep kCommonK_4001_web[] = {
    number(2585, 0.97f),                // LdDisCB Extra loudness - Controlled Distortion - Base
};

constexpr PresetStep kCommonL[] = {
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kFlat64),               // ClPEQ PER
};

constexpr PresetStep kBS412A_4003[] = {
    flag(422, 0),                       // B412On Enabled
    number(424, 0.47f),                 // B412Amp Input amplification
    number(425, 0.0f),                  // B412Tar Target maximum level (dB)
    number(454, 75.0f),                 // B412Dev Max MPX deviation
    number(426, 2.75f),                 // B412Dyn Allowed dynamics (dB)
};

constexpr PresetStep kSinglebandCompressorB_4003[] = {
    number(450, 2.2565e-5f),            // 412Up BS412 Attack speed
    number(451, 0.000252777f),          // 412Down BS412 Decay speed
    number(452, 1.5f),                  // 412RPA BS412 Remove remaining peaks above
};

constexpr PresetStep kBS412B_4003[] = {
    number(430, 3.0f),                  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),                  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),                  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),                  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.15f),                 // B412Head Headroom
    flag(2151, 1),                      // COMPOS Use composite clipping
    number(2160, 1.05f),                // LdValCom Compposite clipping - Extra loudness
    number(2161, 15.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping strictness
    flag(2169, 0),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 0),                      // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 1),                      // COMPMpPO Composite clipping - Use oversampling during pre-clipping
    flag(2153, 0),                      // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Hilbert"),              // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 2.0f),                 // COMPMp Multipath clipper - level
};

constexpr PresetStep kCommonM_4003[] = {
    number(6, 12.749f),                 // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 0),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kDeclipperE_4003_4004[] = {
    number(354, 25.0f),                 // DcQual Quality
};

constexpr PresetStep kDelossifierB_4003_4004[] = {
    flag(2782, 0),                      // DLPrEnab Enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 1.5f),                 // DLPrEff Maximum relative volume reduction
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
};

constexpr PresetStep kZadozerEdovovuz2Z26_4003[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 1.0f),                 // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.2f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    number(2182, 0.44f),                // Mb3Flat Flat frequency response
    flag(2758, 0),                      // NDFlatTp Flat band tops
    flag(2769, 1),                      // Mb3FlatP Flat band tops - Protect weird shapes
};

constexpr PresetStep kZadozerEdovovuz2Z27_4003_4004[] = {
    number(2204, 26.0f),                // Mb3Frq01 Center frequency band 1
    number(2224, 32.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.75f),                // NDFlatV Flat band tops value band 1
};

constexpr PresetStep kZadozerEdovovuz2Z28_4003_4004[] = {
    number(2205, 59.0f),                // Mb3Frq02 Center frequency band 2
    number(2215, 32.0f),                // Mb3Steep Steepness left band 2
    number(2225, 32.0f),                // Mb3Steep Steepness right band 2
};

constexpr PresetStep kZadozerEdovovuz2Z29_4003_4004[] = {
    number(2760, 0.75f),                // NDFlatV Flat band tops value band 2
};

constexpr PresetStep kZadozerEdovovuz2Z30_4003_4004[] = {
    number(2206, 131.0f),               // Mb3Frq03 Center frequency band 3
    number(2216, 32.0f),                // Mb3Steep Steepness left band 3
    number(2226, 32.0f),                // Mb3Steep Steepness right band 3
};

constexpr PresetStep kZadozerEdovovuz2Z31_4003_4004[] = {
    number(2761, 0.75f),                // NDFlatV Flat band tops value band 3
    number(2207, 296.0f),               // Mb3Frq04 Center frequency band 4
    number(2217, 32.0f),                // Mb3Steep Steepness left band 4
    number(2227, 32.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.75f),                // NDFlatV Flat band tops value band 4
    number(2208, 677.0f),               // Mb3Frq05 Center frequency band 5
};

constexpr PresetStep kZadozerEdovovuz2Z32_4003_4004[] = {
    number(2209, 1575.0f),              // Mb3Frq06 Center frequency band 6
};

constexpr PresetStep kZadozerEdovovuz2Z33_4003_4004[] = {
    number(2210, 3471.0f),              // Mb3Frq07 Center frequency band 7
};

constexpr PresetStep kZadozerEdovovuz2Z34_4003_4004[] = {
    number(2211, 7388.0f),              // Mb3Frq08 Center frequency band 8
};

constexpr PresetStep kPreCompressorD_4003_4004[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 28972.777f),             // AgTarget Maximum volume - Band 1
};

constexpr PresetStep kPreCompressorE_4003_4004[] = {
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 2754.6702f),            // AgGate Gating level
    number(432, 0.22f),                 // AgJmpTr Level jump protection threshold
    number(433, 2.5f),                  // AgJmpSt Level jump protection threshold width
    number(444, 0.13f),                 // AgLoudVo Allow louder female voices
};

constexpr PresetStep kPreCompressorF_4003[] = {
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),                       // AgBS412 Prepare for BS412
    number(350, 0.3f),                  // AgStart Startup input level
    number(338, 1.5f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 2.373e-6f),              // AgUp_B01 Attack speed - Band 1
    number(31, 0.000126324f),           // AgDn_B01 Decay speed - Band 1
    number(256, 1.3f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 1.345e-6f),              // AgUp_B03 Attack speed - Band 3
    number(32, 9.4971e-5f),             // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) -
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.26f),                 // AgChSep Channel separation
    flag(339, 0),                       // AgRmPMo Remove remaining peaks in mono
};

constexpr PresetStep kPreCompressorG_4003_4004[] = {
    number(255, 0.61f),                 // AgRelHi Relative expected volume of highs
    number(270, 1.6f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.32f),                 // AgBasLcS Lock bass to band 2 strength
};

constexpr PresetStep kPreCompressorH_4003_4004[] = {
    number(271, 0.5f),                  // AgReVHi Relative maximum volume of very highs
};

constexpr PresetStep kPreCompressorI_4003_4004[] = {
    flag(1547, 0),                      // AgPeqOn Peq On
    curve(1548, kFlat256),              // AgPEQ PEQ
};

constexpr PresetStep kPreCompressorJ_4003[] = {
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.26f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 1.6f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 170.0f),               // AgSepBFr New style bass AGC - bass frequency
    number(2730, 6.0f),                 // AgSepBFS New style bass AGC - bass slope
    number(2754, 1.1278937f),           // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 1.12f),                // AHSepOff New style highs AGC - extra highs offset
    number(2750, 1.6f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 6725.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 4.7f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 1.1291684f),           // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressorBassB_4003[] = {
    flag(340, 0),                       // AbEnab Enabled
};

constexpr PresetStep kPreCompressorBassC_4003_4004[] = {
    number(341, 1.0f),                  // AbRelMax Maximum relative volume
    number(342, 5.48e-6f),              // AbUp Attack speed
    number(343, 0.000288222f),          // AbDn Decay speed
};

constexpr PresetStep kPreCompressorBassD_4003_4004[] = {
    number(344, 2.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPostAgcCompressorF_4003_4004[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1263, 4.9096265f),           // PACRat Ratio
};

constexpr PresetStep kPostAgcCompressorG_4003_4004[] = {
    number(1262, 1.0116374f),           // PACThre Relative threshold level
    number(1267, 5.1f),                 // PACKnee Knee
    number(1266, 512.0f),               // PACGat Gate level
    number(1268, 2097152.0f),           // PACLim Limit level
};

constexpr PresetStep kPostAgcCompressorH_4003_4004[] = {
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    number(1269, 1.0f),                 // PACChSe Channel separation
    text(1532, "Peak"),                 // PACDete Detection type
    number(1531, 1.0f),                 // PACFB Feedback
    number(1877, 0.2f),                 // PACLook Look-ahead time
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
};

constexpr PresetStep kPostAgcCompressorI_4003_4004[] = {
    flag(1274, 0),                      // PACPeqOn Peq On
    curve(1275, kFlat256),              // PACPEQ PEQ
};

constexpr PresetStep kStereoD_4003_4004[] = {
    flag(14, 1),                        // StEnable Enabled
};

constexpr PresetStep kStereoE_4003_4004[] = {
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 40.0f),                  // StAzLim AZIMUTH limit
    number(18, 1.4f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
};

constexpr PresetStep kStereoF_4003[] = {
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 2.41f),                 // StBoStr Stereo Boost strength
};

constexpr PresetStep kEqualizerB_4003[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_4003),  // EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3Z24_4003[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 2.8961425f),           // Mb3Dens Density
    number(1891, 0.7946976f),           // Mb3Aggr Aggressiveness
    number(830, 23.774769f),            // Mb3Drive Drive
    number(831, 0.14f),                 // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 1.0f),                 // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    number(829, 6.0f),                  // Mb3Bands Number of bands
    number(1879, 0.1f),                 // Mb3Coup Band coupling
    number(1880, 0.35f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.63f),                // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.45031163f),          // Mb3Flat Flat frequency response
    number(2480, 0.51f),                // Mb3Flat Flat frequency response new
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    flag(2781, 1),                      // Mb3FlatP Flat band tops - Protect weird shapes
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(833, 178.29108f),            // Mb3Frq01 Center frequency band 1
    number(903, 16.612755f),            // Si2Rat Ratio band 1
    number(913, 32.36457f),             // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 47.852535f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 3.6413295f),            // Si2Brak Soft release start band 1
    number(834, 403.11368f),            // Mb3Frq02 Center frequency band 2
    number(904, 19.547176f),            // Si2Rat Ratio band 2
    number(914, 18.344658f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 110.92942f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 8.0f),                  // Si2Brak Soft release start band 2
    number(835, 799.6373f),             // Mb3Frq03 Center frequency band 3
    number(905, 13.684593f),            // Si2Rat Ratio band 3
    number(915, 10.61612f),             // Si2Dwn Attack (time to drop 86% in ms) band 3
};

constexpr PresetStep kMultibandCompressor3Z25_4003_4004[] = {
    number(925, 314.65274f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 13.285465f),            // Si2Brak Soft release start band 3
    number(836, 2388.4739f),            // Mb3Frq04 Center frequency band 4
};

constexpr PresetStep kMultibandCompressor3Z26_4003[] = {
    number(906, 12.10113f),             // Si2Rat Ratio band 4
    number(916, 23.323618f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
};

constexpr PresetStep kMultibandCompressor3Z27_4003_4004[] = {
    number(926, 433.39633f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 24.25645f),             // Si2Brak Soft release start band 4
    number(837, 3966.4983f),            // Mb3Frq05 Center frequency band 5
};

constexpr PresetStep kMultibandCompressor3Z28_4003[] = {
    number(907, 9.408118f),             // Si2Rat Ratio band 5
    number(917, 35.829407f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 582.93945f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 10.61612f),             // Si2Brak Soft release start band 5
    number(838, 6120.3984f),            // Mb3Frq06 Center frequency band 6
    number(908, 9.408118f),             // Si2Rat Ratio band 6
    number(918, 7.739152f),             // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 644.45306f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 2.9154522f),            // Si2Brak Soft release start band 6
    number(839, 17250.0f),              // Mb3Frq07 Center frequency band 7
    number(909, 4.1372824f),            // Si2Rat Ratio band 7
    number(919, 0.67943174f),           // Si2Dwn Attack (time to drop 86% in ms) band 7
};

constexpr PresetStep kMultibandCompressor3Z29_4003_4004[] = {
    number(929, 2951.126f),             // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 50.007286f),            // Si2Brak Soft release start band 7
    number(840, 19500.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 4.1372824f),            // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 1592.9463f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 18.224234f),            // Si2Brak Soft release start band 8
    number(841, 21750.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 4.1372824f),            // Si2Rat Ratio band 9
    number(921, 4.0007286f),            // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 527.7608f),             // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 3.9364333f),            // Si2Brak Soft release start band 9
};

constexpr PresetStep kMultibandCompressor3Z30_4003[] = {
    number(893, 25755.395f),            // Mb3Thre Threshold level band 1
    number(943, 19.0f),                 // Si2Knee Knee band 1
    number(953, 1088.2416f),            // Mb3Gat Gate level band 1
    number(963, 113717.195f),           // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.27f),                 // Mb3AmpO Output Level band 1
    number(894, 22408.957f),            // Mb3Thre Threshold level band 2
    number(944, 14.3f),                 // Si2Knee Knee band 2
    number(954, 512.0f),                // Mb3Gat Gate level band 2
    number(964, 120610.32f),            // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.21f),                 // Mb3AmpO Output Level band 2
    number(895, 19971.207f),            // Mb3Thre Threshold level band 3
    number(945, 11.2f),                 // Si2Knee Knee band 3
    number(955, 512.0f),                // Mb3Gat Gate level band 3
    number(965, 117551.15f),            // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.1f),                  // Mb3AmpO Output Level band 3
    number(896, 17712.037f),            // Mb3Thre Threshold level band 4
    number(946, 6.7f),                  // Si2Knee Knee band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 115865.42f),            // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.06f),                 // Mb3AmpO Output Level band 4
    number(897, 14501.453f),            // Mb3Thre Threshold level band 5
    number(947, 6.3f),                  // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 115865.42f),            // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 19971.207f),            // Mb3Thre Threshold level band 6
    number(948, 4.7f),                  // Si2Knee Knee band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 144062.61f),            // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.13f),                 // Mb3AmpO Output Level band 6
    number(899, 16384.0f),              // Mb3Thre Threshold level band 7
    number(949, 5.9f),                  // Si2Knee Knee band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 115865.42f),            // Mb3Lim Limit level band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.01f),                 // Mb3AmpO Output Level band 7
    number(900, 16390.852f),            // Mb3Thre Threshold level band 8
    number(950, 6.7f),                  // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 115865.42f),            // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
};

constexpr PresetStep kMultibandCompressor3Z31_4003_4004[] = {
    number(901, 16390.852f),            // Mb3Thre Threshold level band 9
    number(951, 10.2f),                 // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 115865.42f),            // Mb3Lim Limit level band 9
};

constexpr PresetStep kMultibandCompressor3Z32_4003_4004[] = {
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
};

constexpr PresetStep kMultibandCompressor3Z33_4003_4004[] = {
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
};

constexpr PresetStep kMultibandCompressor3Z34_4003_4004[] = {
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
};

constexpr PresetStep kMultibandCompressor3Z35_4003[] = {
    number(993, 32.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 6.0f),                  // Mb3Steep Steepness left band 2
    number(994, 29.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 32.0f),                 // Mb3Steep Steepness left band 3
};

constexpr PresetStep kMultibandCompressor3Z36_4003_4004[] = {
    number(995, 36.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 39.0f),                 // Mb3Steep Steepness left band 4
    number(996, 19.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
    number(987, 27.0f),                 // Mb3Steep Steepness left band 5
    number(997, 17.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.75f),                // Mb3FlatV Flat band tops value band 5
    number(988, 32.0f),                 // Mb3Steep Steepness left band 6
    number(998, 26.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 23.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 27.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 32.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 32.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
};

constexpr PresetStep kMultibandCompressor3Z37_4003[] = {
    number(1867, 0.8f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.01f),                // Mb3LimD Limiter attack distortion band 1
};

constexpr PresetStep kMultibandCompressor3Z38_4003[] = {
    number(1868, 0.4f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
};

constexpr PresetStep kMultibandCompressor3Z39_4003[] = {
    number(1869, 0.4f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.01f),                // Mb3LimD Limiter attack distortion band 3
};

constexpr PresetStep kMultibandCompressor3Z40_4003[] = {
    number(1870, 0.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),                // Mb3LimD Limiter attack distortion band 4
};

constexpr PresetStep kMultibandCompressor3Z41_4003[] = {
    number(1871, 0.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),                // Mb3LimD Limiter attack distortion band 5
};

constexpr PresetStep kMultibandCompressor3Z42_4003[] = {
    number(1872, 0.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.01f),                // Mb3LimD Limiter attack distortion band 6
};

constexpr PresetStep kMultibandCompressor3Z43_4003_4004[] = {
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
};

constexpr PresetStep kMultibandCompressor3Z44_4003_4004[] = {
    number(1874, 0.2f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
};

constexpr PresetStep kMultibandCompressor3Z45_4003[] = {
    number(1875, 0.4f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 22.6f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 55.0f),                // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 21.55709f),            // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 134.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 8.38599f),             // MB3RmsBS RMS block size band 3
};

constexpr PresetStep kOutputFilterD_4003[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 40.0f),                 // BpHigFrq Highpass filter
    text(243, "No"),                    // BpPlMode Highpass filter linearity
    text(379, "8"),                     // BpPlOrd Non-phase-linear highpass filter order
};

constexpr PresetStep kBassBoostD_4003[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(529, 0.45f),                 // BbStren Strength
    number(247, 80.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 175.0f),                // BbFrq2 End lowpass frequency of input filter
};

constexpr PresetStep kCommonN_4003[] = {
    flag(10, 1),                        // HaEnab Hard limit output
};

constexpr PresetStep kPhaseEqualizerB_4003_4004[] = {
    flag(1894, 0),                      // PhEqOn Enabled
    curve(1895, kPhaseEqualizerCurve_4003_4004),// PhEqPeq PEQ
};

constexpr PresetStep kSinglebandCompressor2F_4003_4004[] = {
    number(553, 6.0f),                  // Si2Rat Ratio
};

constexpr PresetStep kSinglebandCompressor2G_4003_4004[] = {
    number(551, 0.35f),                 // Si2Amp Singleband Drive
};

constexpr PresetStep kCommonO_4003[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.16f),                   // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    number(441, 0.4f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 282.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    flag(262, 1),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loud
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 126.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 100.0f),                // LdBsShap Bass protection - Deep bass boost
    number(419, 67797.0f),              // LdHiDees Extra loudness - De-esser limit
    number(468, 0.12f),                 // LdHiDeSl Extra loudness - De-esser slope
};

constexpr PresetStep kCommonP_4003[] = {
    number(397, 17.0f),                 // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
};

constexpr PresetStep kCommonQ_4003_4004[] = {
    number(311, 0.84f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - N
    number(294, 0.75f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass
};

constexpr PresetStep kCommonR_4003_4004[] = {
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
};

constexpr PresetStep kCommonS_4004[] = {
    number(6, 6.486f),                  // MainPreA Pre amplifier
    number(7, 1.001f),                  // MainPosA Post amplifier
    flag(540, 0),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kDeclipperF_4004[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
};

constexpr PresetStep kZadozerEdovovuz2Z35_4004[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 1.0f),                 // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.3f),                 // Mb3Coup Band coupling
    number(2180, 0.31f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    number(2182, 0.44f),                // Mb3Flat Flat frequency response
    flag(2758, 0),                      // NDFlatTp Flat band tops
    flag(2769, 1),                      // Mb3FlatP Flat band tops - Protect weird shapes
};

constexpr PresetStep kZadozerEdovovuz2Z36_4004[] = {
    number(2268, 0.8637116f),           // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.8281613f),           // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.82424057f),          // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.78167975f),          // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.7847879f),           // XpMult Multiplier - band 9
};

constexpr PresetStep kZadozerEdovovuz2Z37_4004[] = {
    number(2424, 1.05f),                // XpSmR New method Max - band 1
};

constexpr PresetStep kZadozerEdovovuz2Z38_4004[] = {
    number(2425, 1.05f),                // XpSmR New method Max - band 2
};

constexpr PresetStep kZadozerEdovovuz2Z39_4004[] = {
    number(2426, 1.05f),                // XpSmR New method Max - band 3
};

constexpr PresetStep kZadozerEdovovuz2Z40_4004[] = {
    number(2427, 1.05f),                // XpSmR New method Max - band 4
};

constexpr PresetStep kZadozerEdovovuz2Z41_4004[] = {
    number(2428, 1.05f),                // XpSmR New method Max - band 5
};

constexpr PresetStep kZadozerEdovovuz2Z42_4004[] = {
    number(2429, 1.05f),                // XpSmR New method Max - band 6
};

constexpr PresetStep kZadozerEdovovuz2Z43_4004[] = {
    number(2430, 1.05f),                // XpSmR New method Max - band 7
};

constexpr PresetStep kZadozerEdovovuz2Z44_4004[] = {
    number(2431, 1.05f),                // XpSmR New method Max - band 8
};

constexpr PresetStep kZadozerEdovovuz2Z45_4004[] = {
    number(2432, 1.05f),                // XpSmR New method Max - band 9
};

constexpr PresetStep kZadozerEdovovuz2Z46_4004[] = {
    number(2255, 2.9f),                 // NDLook Look-ahead time band 2
    number(2236, 0.0f),                 // NDChSe Channel separation band 3
    text(2246, "Peak"),                 // NDDete Detection type band 3
    number(2256, 2.1f),                 // NDLook Look-ahead time band 3
    number(2237, 0.0f),                 // NDChSe Channel separation band 4
    text(2247, "Peak"),                 // NDDete Detection type band 4
    number(2257, 1.7f),                 // NDLook Look-ahead time band 4
};

constexpr PresetStep kZadozerEdovovuz2Z47_4004[] = {
    number(2621, 40.0f),                // NDRmsBS RMS block size band 1
};

constexpr PresetStep kZadozerEdovovuz2Z48_4004[] = {
    number(2622, 36.577065f),           // NDRmsBS RMS block size band 2
};

constexpr PresetStep kZadozerEdovovuz2Z49_4004[] = {
    number(2623, 17.572876f),           // NDRmsBS RMS block size band 3
};

constexpr PresetStep kZadozerEdovovuz2Z50_4004[] = {
    number(2624, 8.89205f),             // NDRmsBS RMS block size band 4
};

constexpr PresetStep kZadozerEdovovuz2Z51_4004[] = {
    number(2625, 5.013363f),            // NDRmsBS RMS block size band 5
};

constexpr PresetStep kZadozerEdovovuz2Z52_4004[] = {
    number(2626, 3.2952678f),           // NDRmsBS RMS block size band 6
};

constexpr PresetStep kZadozerEdovovuz2Z53_4004[] = {
    number(2627, 2.5877404f),           // NDRmsBS RMS block size band 7
};

constexpr PresetStep kZadozerEdovovuz2Z54_4004[] = {
    number(2628, 2.2761297f),           // NDRmsBS RMS block size band 8
};

constexpr PresetStep kZadozerEdovovuz2Z55_4004[] = {
    number(2629, 2.1381679f),           // NDRmsBS RMS block size band 9
};

constexpr PresetStep kPreCompressorK_4004[] = {
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.3f),                  // AgStart Startup input level
    number(338, 1.5f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 2.373e-6f),              // AgUp_B01 Attack speed - Band 1
    number(31, 0.000111641f),           // AgDn_B01 Decay speed - Band 1
    number(256, 1.3f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 1.345e-6f),              // AgUp_B03 Attack speed - Band 3
    number(32, 9.276e-5f),              // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) -
    flag(2593, 0),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.35f),                 // AgChSep Channel separation
    flag(339, 0),                       // AgRmPMo Remove remaining peaks in mono
};

constexpr PresetStep kPreCompressorL_4004[] = {
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.2f),                 // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 60.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 10.1f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 1.5f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 2.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 6614.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 30.65179f),            // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressorBassE_4004[] = {
    flag(340, 1),                       // AbEnab Enabled
};

constexpr PresetStep kStereoG_4004[] = {
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.52f),                 // StBoStr Stereo Boost strength
};

constexpr PresetStep kStereoH_4004[] = {
    number(21, 0.25f),                  // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kChannelDelayB_4004[] = {
    flag(543, 0),                       // StAzFake Fake Stereo Enabled
    number(97, 0.0f),                   // StAzChan Left Delay
};

constexpr PresetStep kEqualizerC_4004[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_4004),  // EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3Z46_4004[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 2.0344334f),           // Mb3Dens Density
    number(1891, 0.71000457f),          // Mb3Aggr Aggressiveness
    number(830, 7.579414f),             // Mb3Drive Drive
    number(831, 0.3f),                  // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 1.0f),                 // Mb3RelM Release multiplier
    number(1882, 2.9963562f),           // Mb3ReHM Release Hold multiplier
    number(829, 6.0f),                  // Mb3Bands Number of bands
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    number(1880, 0.45f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.79f),                // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.4499999f),           // Mb3Flat Flat frequency response
    number(2480, 0.50982344f),          // Mb3Flat Flat frequency response new
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    flag(2781, 1),                      // Mb3FlatP Flat band tops - Protect weird shapes
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(833, 178.29108f),            // Mb3Frq01 Center frequency band 1
    number(903, 37.847206f),            // Si2Rat Ratio band 1
    number(913, 59.665745f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 110.10009f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 35.788708f),            // Si2Brak Soft release start band 1
    number(834, 403.11368f),            // Mb3Frq02 Center frequency band 2
    number(904, 11.817525f),            // Si2Rat Ratio band 2
    number(914, 34.84589f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 167.31412f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 22.928307f),            // Si2Brak Soft release start band 2
    number(835, 799.6373f),             // Mb3Frq03 Center frequency band 3
    number(905, 4.1372824f),            // Si2Rat Ratio band 3
    number(915, 26.012297f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
};

constexpr PresetStep kMultibandCompressor3Z47_4004[] = {
    number(906, 4.1372824f),            // Si2Rat Ratio band 4
    number(916, 24.25645f),             // Si2Dwn Attack (time to drop 86% in ms) band 4
};

constexpr PresetStep kMultibandCompressor3Z48_4004[] = {
    number(907, 4.1372824f),            // Si2Rat Ratio band 5
    number(917, 18.224234f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 582.93945f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 74.646454f),            // Si2Brak Soft release start band 5
    number(838, 6120.3984f),            // Mb3Frq06 Center frequency band 6
    number(908, 4.1372824f),            // Si2Rat Ratio band 6
    number(918, 8.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 1166.6589f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 145.79387f),            // Si2Brak Soft release start band 6
    number(839, 17250.0f),              // Mb3Frq07 Center frequency band 7
    number(909, 4.1372824f),            // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
};

constexpr PresetStep kMultibandCompressor3Z49_4004[] = {
    number(893, 16155.319f),            // Mb3Thre Threshold level band 1
    number(943, 19.1f),                 // Si2Knee Knee band 1
    number(953, 1088.2416f),            // Mb3Gat Gate level band 1
    number(963, 64664.17f),             // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.16f),                 // Mb3AmpO Output Level band 1
    number(894, 16381.081f),            // Mb3Thre Threshold level band 2
    number(944, 14.3f),                 // Si2Knee Knee band 2
    number(954, 512.0f),                // Mb3Gat Gate level band 2
    number(964, 90172.06f),             // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.21f),                 // Mb3AmpO Output Level band 2
    number(895, 16384.0f),              // Mb3Thre Threshold level band 3
    number(945, 11.2f),                 // Si2Knee Knee band 3
    number(955, 512.0f),                // Mb3Gat Gate level band 3
    number(965, 117551.15f),            // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.14f),                 // Mb3AmpO Output Level band 3
    number(896, 16384.0f),              // Mb3Thre Threshold level band 4
    number(946, 6.7f),                  // Si2Knee Knee band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 115865.42f),            // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.08f),                 // Mb3AmpO Output Level band 4
    number(897, 14501.453f),            // Mb3Thre Threshold level band 5
    number(947, 6.3f),                  // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 115865.42f),            // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 16384.0f),              // Mb3Thre Threshold level band 6
    number(948, 4.7f),                  // Si2Knee Knee band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 144062.61f),            // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.03f),                 // Mb3AmpO Output Level band 6
    number(899, 16384.0f),              // Mb3Thre Threshold level band 7
    number(949, 5.9f),                  // Si2Knee Knee band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 115865.42f),            // Mb3Lim Limit level band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.01f),                 // Mb3AmpO Output Level band 7
    number(900, 16390.852f),            // Mb3Thre Threshold level band 8
    number(950, 6.7f),                  // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 115865.42f),            // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
};

constexpr PresetStep kMultibandCompressor3Z50_4004[] = {
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1
    number(2495, 2.0f),                 // Si2UpTr Inertia band 1
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 2.0f),                 // Si2UpTr Inertia band 2
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 2.0f),                 // Si2UpTr Inertia band 3
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 2.0f),                 // Si2UpTr Inertia band 4
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 2.0f),                 // Si2UpTr Inertia band 5
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 2.0f),                 // Si2UpTr Inertia band 6
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
};

constexpr PresetStep kMultibandCompressor3Z51_4004[] = {
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
};

constexpr PresetStep kMultibandCompressor3Z52_4004[] = {
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
};

constexpr PresetStep kMultibandCompressor3Z53_4004[] = {
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
};

constexpr PresetStep kMultibandCompressor3Z54_4004[] = {
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
};

constexpr PresetStep kMultibandCompressor3Z55_4004[] = {
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
};

constexpr PresetStep kMultibandCompressor3Z56_4004[] = {
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
};

constexpr PresetStep kMultibandCompressor3Z57_4004[] = {
    number(993, 42.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 27.0f),                 // Mb3Steep Steepness left band 2
    number(994, 27.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 22.0f),                 // Mb3Steep Steepness left band 3
};

constexpr PresetStep kMultibandCompressor3Z58_4004[] = {
    number(1867, 0.8f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
};

constexpr PresetStep kMultibandCompressor3Z59_4004[] = {
    number(1868, 0.4f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
};

constexpr PresetStep kMultibandCompressor3Z60_4004[] = {
    number(1869, 0.4f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
};

constexpr PresetStep kMultibandCompressor3Z61_4004[] = {
    number(1870, 0.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
};

constexpr PresetStep kMultibandCompressor3Z62_4004[] = {
    number(1871, 0.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.03f),                // Mb3LimD Limiter attack distortion band 5
};

constexpr PresetStep kMultibandCompressor3Z63_4004[] = {
    number(1872, 0.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),                // Mb3LimD Limiter attack distortion band 6
};

constexpr PresetStep kMultibandCompressor3Z64_4004[] = {
    number(1875, 0.4f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 21.818054f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 6.8392925f),           // MB3RmsBS RMS block size band 3
};

constexpr PresetStep kMultibandCompressor3Z65_4004[] = {
    number(2664, 3.156053f),            // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 2.2774527f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.2477257f),           // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.2237523f),           // MB3RmsBS RMS block size band 7
};

constexpr PresetStep kMultibandCompressor3Z66_4004[] = {
    number(2668, 2.2040093f),           // MB3RmsBS RMS block size band 8
};

constexpr PresetStep kMultibandCompressor3Z67_4004[] = {
    number(2669, 2.187468f),            // MB3RmsBS RMS block size band 9
};

constexpr PresetStep kOutputFilterE_4004[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 50.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "8"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 0),                       // BpPost Highpass post filter
    flag(408, 0),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 15000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kBassBoostE_4004[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(529, 0.9f),                  // BbStren Strength
    number(247, 150.0f),                // BbFrq1 Start lowpass frequency of input filter
    number(248, 256.0f),                // BbFrq2 End lowpass frequency of input filter
};

constexpr PresetStep kBassBoostF_4004[] = {
    number(251, 1.1f),                  // BbClp Clip level
    flag(253, 0),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kLossyCompressionOutputOptimizationB_4004[] = {
    flag(278, 1),                       // LoEnab Enabled
    number(279, 23.67f),                // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kCommonT_4004[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 0.96f),                   // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    number(441, 0.4f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 282.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    flag(262, 1),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loud
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 100.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 100.0f),                // LdBsShap Bass protection - Deep bass boost
    number(419, 54908.0f),              // LdHiDees Extra loudness - De-esser limit
    number(468, 0.11f),                 // LdHiDeSl Extra loudness - De-esser slope
};

constexpr PresetStep kCommonU_4004[] = {
    number(397, 20.0f),                 // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
};

}  // namespace

const PresetSegment body_4001_web[] = {
    kCommonA_4001_web, kDeclipperA_4001_web_4003, kDeclipperB, kDeclipperC_4001_web, kDeclipperD,
    kDelossifierA_4001_web, kNoiseGate, kFMHiss, kZadozerEdovovuz2A_4001_web, kZadozerEdovovuz2B,
    kZadozerEdovovuz2C_4001_web_4003, kZadozerEdovovuz2D, kZadozerEdovovuz2E_4001_web_4003,
    kZadozerEdovovuz2F, kZadozerEdovovuz2G_4001_web_4003, kZadozerEdovovuz2H,
    kZadozerEdovovuz2I_4001_web_4003, kZadozerEdovovuz2J, kZadozerEdovovuz2K_4001_web_4003,
    kZadozerEdovovuz2L, kZadozerEdovovuz2M_4001_web_4003, kZadozerEdovovuz2N,
    kZadozerEdovovuz2O_4001_web_4003, kZadozerEdovovuz2P, kZadozerEdovovuz2Q_4001_web_4003,
    kZadozerEdovovuz2R, kZadozerEdovovuz2S_4001_web_4003, kZadozerEdovovuz2T,
    kZadozerEdovovuz2U_4001_web_4003, kZadozerEdovovuz2V, kZadozerEdovovuz2W_4001_web, kZadozerEdovovuz2X,
    kZadozerEdovovuz2Y_4001_web, kZadozerEdovovuz2Z1, kZadozerEdovovuz2Z2_4001_web, kZadozerEdovovuz2Z3,
    kZadozerEdovovuz2Z4_4001_web, kZadozerEdovovuz2Z5, kZadozerEdovovuz2Z6_4001_web_4003, kZadozerEdovovuz2Z7,
    kZadozerEdovovuz2Z8_4001_web_4003, kZadozerEdovovuz2Z9, kZadozerEdovovuz2Z10_4001_web_4003,
    kZadozerEdovovuz2Z11, kZadozerEdovovuz2Z12_4001_web_4003, kZadozerEdovovuz2Z13,
    kZadozerEdovovuz2Z14_4001_web_4003, kZadozerEdovovuz2Z15, kZadozerEdovovuz2Z16_4001_web_4003,
    kZadozerEdovovuz2Z17, kZadozerEdovovuz2Z18_4001_web_4003, kZadozerEdovovuz2Z19,
    kZadozerEdovovuz2Z20_4001_web_4003, kZadozerEdovovuz2Z21, kZadozerEdovovuz2Z22_4001_web_4003,
    kZadozerEdovovuz2Z23, kZadozerEdovovuz2Z24_4001_web_4003, kZadozerEdovovuz2Z25, kPreCompressorA_4001_web,
    kPreCompressorB, kPreCompressorC_4001_web, kPreCompressorBassA_4001_web, kPostAgcCompressorA_4001_web,
    kPostAgcCompressorB, kPostAgcCompressorC_4001_web, kPostAgcCompressorD, kPostAgcCompressorE_4001_web,
    kStereoA_4001_web, kStereoB, kStereoC_4001_web_4003, kStereoDelay_4001_web, kChannelDelayA_4001_web_4003,
    kEqualizerA_4001_web, kMultibandCompressor3A_4001_web, kMultibandCompressor3B,
    kMultibandCompressor3C_4001_web_4003, kMultibandCompressor3D, kMultibandCompressor3E_4001_web_4003,
    kMultibandCompressor3F, kMultibandCompressor3G_4001_web_4003, kMultibandCompressor3H,
    kMultibandCompressor3I_4001_web_4003, kMultibandCompressor3J, kMultibandCompressor3K_4001_web_4003,
    kMultibandCompressor3L, kMultibandCompressor3M_4001_web_4003, kMultibandCompressor3N,
    kMultibandCompressor3O_4001_web_4003, kMultibandCompressor3P, kMultibandCompressor3Q_4001_web,
    kMultibandCompressor3R, kMultibandCompressor3S_4001_web, kMultibandCompressor3T,
    kMultibandCompressor3U_4001_web, kMultibandCompressor3V, kMultibandCompressor3W_4001_web,
    kMultibandCompressor3X, kMultibandCompressor3Y_4001_web, kMultibandCompressor3Z1,
    kMultibandCompressor3Z2_4001_web, kMultibandCompressor3Z3, kMultibandCompressor3Z4_4001_web,
    kMultibandCompressor3Z5, kMultibandCompressor3Z6_4001_web, kMultibandCompressor3Z7,
    kMultibandCompressor3Z8_4001_web, kMultibandCompressor3Z9, kMultibandCompressor3Z10_4001_web,
    kMultibandCompressor3Z11, kMultibandCompressor3Z12_4001_web, kMultibandCompressor3Z13,
    kMultibandCompressor3Z14_4001_web, kMultibandCompressor3Z15, kMultibandCompressor3Z16_4001_web,
    kMultibandCompressor3Z17, kMultibandCompressor3Z18_4001_web_4003, kMultibandCompressor3Z19,
    kMultibandCompressor3Z20_4001_web_4003, kMultibandCompressor3Z21, kMultibandCompressor3Z22_4001_web_4003,
    kMultibandCompressor3Z23, kMultibandCompressor, kOutputFilterA_4001_web, kOutputFilterB_4001_web_4003,
    kOutputFilterC_4001_web_4003, kBassBoostA_4001_web, kBassBoostB, kBassBoostC_4001_web_4003, kPhaseRotator,
    kSinglebandCompressorA, kCommonB_4001_web_4004, kLossyCompressionOutputOptimizationA_4001_web_4003,
    kFinalLimiter, kPhaseEqualizerA_4001_web, kSinglebandCompressor2A, kSinglebandCompressor2B_4001_web,
    kSinglebandCompressor2C, kSinglebandCompressor2D_4001_web, kSinglebandCompressor2E, kCommonC_4001_web,
    kCommonD, kCommonE_4001_web, kCommonF, kCommonG_4001_web, kCommonH, kCommonI_4001_web, kCommonJ,
    kCommonK_4001_web, kCommonL,
};

const PresetSegment body_4003[] = {
    kBS412A_4003, kSinglebandCompressorB_4003, kBS412B_4003, kCommonM_4003, kDeclipperA_4001_web_4003,
    kDeclipperB, kDeclipperE_4003_4004, kDeclipperD, kDelossifierB_4003_4004, kNoiseGate, kFMHiss,
    kZadozerEdovovuz2Z26_4003, kZadozerEdovovuz2B, kZadozerEdovovuz2C_4001_web_4003, kZadozerEdovovuz2D,
    kZadozerEdovovuz2E_4001_web_4003, kZadozerEdovovuz2F, kZadozerEdovovuz2G_4001_web_4003,
    kZadozerEdovovuz2H, kZadozerEdovovuz2I_4001_web_4003, kZadozerEdovovuz2J,
    kZadozerEdovovuz2K_4001_web_4003, kZadozerEdovovuz2L, kZadozerEdovovuz2M_4001_web_4003,
    kZadozerEdovovuz2N, kZadozerEdovovuz2O_4001_web_4003, kZadozerEdovovuz2P,
    kZadozerEdovovuz2Q_4001_web_4003, kZadozerEdovovuz2R, kZadozerEdovovuz2S_4001_web_4003,
    kZadozerEdovovuz2T, kZadozerEdovovuz2U_4001_web_4003, kZadozerEdovovuz2V, kZadozerEdovovuz2Z27_4003_4004,
    kZadozerEdovovuz2Z28_4003_4004, kZadozerEdovovuz2Z29_4003_4004, kZadozerEdovovuz2Z30_4003_4004,
    kZadozerEdovovuz2Z31_4003_4004, kZadozerEdovovuz2X, kZadozerEdovovuz2Z32_4003_4004, kZadozerEdovovuz2Z1,
    kZadozerEdovovuz2Z33_4003_4004, kZadozerEdovovuz2Z3, kZadozerEdovovuz2Z34_4003_4004, kZadozerEdovovuz2Z5,
    kZadozerEdovovuz2Z6_4001_web_4003, kZadozerEdovovuz2Z7, kZadozerEdovovuz2Z8_4001_web_4003,
    kZadozerEdovovuz2Z9, kZadozerEdovovuz2Z10_4001_web_4003, kZadozerEdovovuz2Z11,
    kZadozerEdovovuz2Z12_4001_web_4003, kZadozerEdovovuz2Z13, kZadozerEdovovuz2Z14_4001_web_4003,
    kZadozerEdovovuz2Z15, kZadozerEdovovuz2Z16_4001_web_4003, kZadozerEdovovuz2Z17,
    kZadozerEdovovuz2Z18_4001_web_4003, kZadozerEdovovuz2Z19, kZadozerEdovovuz2Z20_4001_web_4003,
    kZadozerEdovovuz2Z21, kZadozerEdovovuz2Z22_4001_web_4003, kZadozerEdovovuz2Z23,
    kZadozerEdovovuz2Z24_4001_web_4003, kZadozerEdovovuz2Z25, kPreCompressorD_4003_4004, kPreCompressorB,
    kPreCompressorE_4003_4004, kPreCompressorF_4003, kPreCompressorG_4003_4004, kPreCompressorH_4003_4004,
    kPreCompressorI_4003_4004, kPreCompressorJ_4003, kPreCompressorBassB_4003, kPreCompressorBassC_4003_4004,
    kPreCompressorBassD_4003_4004, kPostAgcCompressorF_4003_4004, kPostAgcCompressorB,
    kPostAgcCompressorG_4003_4004, kPostAgcCompressorH_4003_4004, kPostAgcCompressorD,
    kPostAgcCompressorI_4003_4004, kStereoD_4003_4004, kStereoE_4003_4004, kStereoF_4003, kStereoB,
    kStereoC_4001_web_4003, kChannelDelayA_4001_web_4003, kEqualizerB_4003, kMultibandCompressor3Z24_4003,
    kMultibandCompressor3Z25_4003_4004, kMultibandCompressor3Z26_4003, kMultibandCompressor3Z27_4003_4004,
    kMultibandCompressor3Z28_4003, kMultibandCompressor3Z29_4003_4004, kMultibandCompressor3Z30_4003,
    kMultibandCompressor3Z31_4003_4004, kMultibandCompressor3B, kMultibandCompressor3C_4001_web_4003,
    kMultibandCompressor3D, kMultibandCompressor3E_4001_web_4003, kMultibandCompressor3F,
    kMultibandCompressor3G_4001_web_4003, kMultibandCompressor3H, kMultibandCompressor3I_4001_web_4003,
    kMultibandCompressor3J, kMultibandCompressor3K_4001_web_4003, kMultibandCompressor3L,
    kMultibandCompressor3M_4001_web_4003, kMultibandCompressor3N, kMultibandCompressor3O_4001_web_4003,
    kMultibandCompressor3P, kMultibandCompressor3Z32_4003_4004, kMultibandCompressor3R,
    kMultibandCompressor3Z33_4003_4004, kMultibandCompressor3T, kMultibandCompressor3Z34_4003_4004,
    kMultibandCompressor3V, kMultibandCompressor3Z35_4003, kMultibandCompressor3Z36_4003_4004,
    kMultibandCompressor3X, kMultibandCompressor3Z37_4003, kMultibandCompressor3Z1,
    kMultibandCompressor3Z38_4003, kMultibandCompressor3Z3, kMultibandCompressor3Z39_4003,
    kMultibandCompressor3Z5, kMultibandCompressor3Z40_4003, kMultibandCompressor3Z7,
    kMultibandCompressor3Z41_4003, kMultibandCompressor3Z9, kMultibandCompressor3Z42_4003,
    kMultibandCompressor3Z11, kMultibandCompressor3Z43_4003_4004, kMultibandCompressor3Z13,
    kMultibandCompressor3Z44_4003_4004, kMultibandCompressor3Z15, kMultibandCompressor3Z45_4003,
    kMultibandCompressor3Z17, kMultibandCompressor3Z18_4001_web_4003, kMultibandCompressor3Z19,
    kMultibandCompressor3Z20_4001_web_4003, kMultibandCompressor3Z21, kMultibandCompressor3Z22_4001_web_4003,
    kMultibandCompressor3Z23, kMultibandCompressor, kOutputFilterD_4003, kOutputFilterB_4001_web_4003,
    kOutputFilterC_4001_web_4003, kBassBoostD_4003, kBassBoostB, kBassBoostC_4001_web_4003, kPhaseRotator,
    kSinglebandCompressorA, kCommonN_4003, kLossyCompressionOutputOptimizationA_4001_web_4003, kFinalLimiter,
    kPhaseEqualizerB_4003_4004, kSinglebandCompressor2A, kSinglebandCompressor2F_4003_4004,
    kSinglebandCompressor2C, kSinglebandCompressor2G_4003_4004, kSinglebandCompressor2E, kCommonO_4003,
    kCommonD, kCommonP_4003, kCommonF, kCommonQ_4003_4004, kCommonH, kCommonJ, kCommonR_4003_4004, kCommonL,
};

const PresetSegment body_4004[] = {
    kCommonS_4004, kDeclipperF_4004, kDeclipperB, kDeclipperE_4003_4004, kDeclipperD, kDelossifierB_4003_4004,
    kNoiseGate, kFMHiss, kZadozerEdovovuz2Z35_4004, kZadozerEdovovuz2B, kZadozerEdovovuz2Z36_4004,
    kZadozerEdovovuz2D, kZadozerEdovovuz2Z37_4004, kZadozerEdovovuz2F, kZadozerEdovovuz2Z38_4004,
    kZadozerEdovovuz2H, kZadozerEdovovuz2Z39_4004, kZadozerEdovovuz2J, kZadozerEdovovuz2Z40_4004,
    kZadozerEdovovuz2L, kZadozerEdovovuz2Z41_4004, kZadozerEdovovuz2N, kZadozerEdovovuz2Z42_4004,
    kZadozerEdovovuz2P, kZadozerEdovovuz2Z43_4004, kZadozerEdovovuz2R, kZadozerEdovovuz2Z44_4004,
    kZadozerEdovovuz2T, kZadozerEdovovuz2Z45_4004, kZadozerEdovovuz2V, kZadozerEdovovuz2Z27_4003_4004,
    kZadozerEdovovuz2Z28_4003_4004, kZadozerEdovovuz2Z29_4003_4004, kZadozerEdovovuz2Z30_4003_4004,
    kZadozerEdovovuz2Z31_4003_4004, kZadozerEdovovuz2X, kZadozerEdovovuz2Z32_4003_4004, kZadozerEdovovuz2Z1,
    kZadozerEdovovuz2Z33_4003_4004, kZadozerEdovovuz2Z3, kZadozerEdovovuz2Z34_4003_4004, kZadozerEdovovuz2Z5,
    kZadozerEdovovuz2Z46_4004, kZadozerEdovovuz2Z7, kZadozerEdovovuz2Z47_4004, kZadozerEdovovuz2Z9,
    kZadozerEdovovuz2Z48_4004, kZadozerEdovovuz2Z11, kZadozerEdovovuz2Z49_4004, kZadozerEdovovuz2Z13,
    kZadozerEdovovuz2Z50_4004, kZadozerEdovovuz2Z15, kZadozerEdovovuz2Z51_4004, kZadozerEdovovuz2Z17,
    kZadozerEdovovuz2Z52_4004, kZadozerEdovovuz2Z19, kZadozerEdovovuz2Z53_4004, kZadozerEdovovuz2Z21,
    kZadozerEdovovuz2Z54_4004, kZadozerEdovovuz2Z23, kZadozerEdovovuz2Z55_4004, kZadozerEdovovuz2Z25,
    kPreCompressorD_4003_4004, kPreCompressorB, kPreCompressorE_4003_4004, kPreCompressorK_4004,
    kPreCompressorG_4003_4004, kPreCompressorH_4003_4004, kPreCompressorI_4003_4004, kPreCompressorL_4004,
    kPreCompressorBassE_4004, kPreCompressorBassC_4003_4004, kPreCompressorBassD_4003_4004,
    kPostAgcCompressorF_4003_4004, kPostAgcCompressorB, kPostAgcCompressorG_4003_4004,
    kPostAgcCompressorH_4003_4004, kPostAgcCompressorD, kPostAgcCompressorI_4003_4004, kStereoD_4003_4004,
    kStereoE_4003_4004, kStereoG_4004, kStereoB, kStereoH_4004, kChannelDelayB_4004, kEqualizerC_4004,
    kMultibandCompressor3Z46_4004, kMultibandCompressor3Z25_4003_4004, kMultibandCompressor3Z47_4004,
    kMultibandCompressor3Z27_4003_4004, kMultibandCompressor3Z48_4004, kMultibandCompressor3Z29_4003_4004,
    kMultibandCompressor3Z49_4004, kMultibandCompressor3Z31_4003_4004, kMultibandCompressor3B,
    kMultibandCompressor3Z50_4004, kMultibandCompressor3D, kMultibandCompressor3Z51_4004,
    kMultibandCompressor3F, kMultibandCompressor3Z52_4004, kMultibandCompressor3H,
    kMultibandCompressor3Z53_4004, kMultibandCompressor3J, kMultibandCompressor3Z54_4004,
    kMultibandCompressor3L, kMultibandCompressor3Z55_4004, kMultibandCompressor3N,
    kMultibandCompressor3Z56_4004, kMultibandCompressor3P, kMultibandCompressor3Z32_4003_4004,
    kMultibandCompressor3R, kMultibandCompressor3Z33_4003_4004, kMultibandCompressor3T,
    kMultibandCompressor3Z34_4003_4004, kMultibandCompressor3V, kMultibandCompressor3Z57_4004,
    kMultibandCompressor3Z36_4003_4004, kMultibandCompressor3X, kMultibandCompressor3Z58_4004,
    kMultibandCompressor3Z1, kMultibandCompressor3Z59_4004, kMultibandCompressor3Z3,
    kMultibandCompressor3Z60_4004, kMultibandCompressor3Z5, kMultibandCompressor3Z61_4004,
    kMultibandCompressor3Z7, kMultibandCompressor3Z62_4004, kMultibandCompressor3Z9,
    kMultibandCompressor3Z63_4004, kMultibandCompressor3Z11, kMultibandCompressor3Z43_4003_4004,
    kMultibandCompressor3Z13, kMultibandCompressor3Z44_4003_4004, kMultibandCompressor3Z15,
    kMultibandCompressor3Z64_4004, kMultibandCompressor3Z17, kMultibandCompressor3Z65_4004,
    kMultibandCompressor3Z19, kMultibandCompressor3Z66_4004, kMultibandCompressor3Z21,
    kMultibandCompressor3Z67_4004, kMultibandCompressor3Z23, kMultibandCompressor, kOutputFilterE_4004,
    kBassBoostE_4004, kBassBoostB, kBassBoostF_4004, kPhaseRotator, kSinglebandCompressorA,
    kCommonB_4001_web_4004, kLossyCompressionOutputOptimizationB_4004, kFinalLimiter,
    kPhaseEqualizerB_4003_4004, kSinglebandCompressor2A, kSinglebandCompressor2F_4003_4004,
    kSinglebandCompressor2C, kSinglebandCompressor2G_4003_4004, kSinglebandCompressor2E, kCommonT_4004,
    kCommonD, kCommonU_4004, kCommonF, kCommonQ_4003_4004, kCommonH, kCommonJ, kCommonR_4003_4004, kCommonL,
};

}  // namespace vantrel::body_tables
