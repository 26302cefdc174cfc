// The preset body of FM preset 0x1007 (both FM categories): every setting,
// curve points included, in body order. Stretches that several bodies set
// alike are one segment, named by its section (A, B, ... where a body sets a
// section in more than one stretch) and by the bodies that use it where not
// all do. Curve points run from 10 Hz (point 0) upwards on the logarithmic
// scale of the equaliser curves.

#include "presets/body_tables.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;

// These 256 points reach setting 1895 through kPhaseEqualizer, so the array must stay above that
// segment. The bottom is a staircase: points 0 and 1 share 12.448979, points 2 to 4 share
// 12.222222. Higher up the values fall by about 0.1134 a point, for example 7.3469386 and then
// 7.23356, down to 3.6054413 at point 78. Point 79 drops to 1.0204089 in one step, after which the
// curve levels near 0.204 and ends at zero. A value's place in the list is its only link to a
// frequency, so adding or removing one moves all later values.
constexpr float kPhaseDelay_1007_fm[] = {
    12.448979f, 12.448979f, 12.222222f, 12.222222f, 12.222222f, 11.882086f, 11.882086f, 11.882086f,
    11.54195f, 11.54195f, 11.428572f, 11.428572f, 11.428572f, 11.088435f, 11.088435f, 10.748299f,
    10.748299f, 10.634921f, 10.634921f, 10.408163f, 10.408163f, 10.181406f, 10.0680275f, 10.0680275f,
    9.8412695f, 9.8412695f, 9.614512f, 9.501134f, 9.501134f, 9.274377f, 9.160997f, 8.93424f,
    8.93424f, 8.820862f, 8.594105f, 8.480725f, 8.367346f, 8.253968f, 8.14059f, 8.027211f,
    7.913832f, 7.8004537f, 7.6870747f, 7.5736947f, 7.4603176f, 7.3469386f, 7.23356f, 7.1201816f,
    7.0068026f, 6.893424f, 6.7800455f, 6.6666665f, 6.553288f, 6.439908f, 6.3265305f, 6.213152f,
    6.0997725f, 5.9863944f, 5.873016f, 5.7596374f, 5.6462584f, 5.5328794f, 5.4195013f, 5.3061223f,
    5.192744f, 5.079364f, 4.9659863f, 4.8526077f, 4.739229f, 4.62585f, 4.5124702f, 4.399093f,
    4.285714f, 4.172335f, 4.058957f, 3.945578f, 3.8321996f, 3.7188208f, 3.6054413f, 1.0204089f,
    0.8163249f, 0.4081643f, 0.4081643f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040804f,
    0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f,
    0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f,
    0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f,
    0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f,
    0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f,
    0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.2040803f, 0.0f,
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

constexpr float kAgcSideChain_1007_fm[] = {
    -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f,
    -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f,
    -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f,
    -12.0f, -12.0f, -11.816326f, -11.632653f, -11.632653f, -11.244898f, -11.061225f, -10.693877f,
    -10.693877f, -10.530612f, -10.367347f, -10.204082f, -10.040816f, -9.877551f, -9.714286f, -9.551021f,
    -9.387755f, -9.22449f, -9.061225f, -8.897959f, -8.734694f, -8.571428f, -8.408163f, -8.244898f,
    -8.081633f, -7.8163266f, -7.571429f, -7.3061223f, -7.0408163f, -6.7755103f, -6.530612f, -6.265306f,
    -6.0f, -5.734694f, -5.469388f, -5.2244897f, -4.9591837f, -4.6938777f, -4.428571f, -4.1836734f,
    -3.918367f, -3.6122448f, -3.3061223f, -3.0204082f, -2.7142856f, -2.4081633f, -2.1020408f, -1.8163265f,
    -1.5102041f, -1.2040817f, -0.8979592f, -0.6122449f, -0.3061224f, 0.0f, 0.244898f, 0.4897959f,
    0.7346935f, 0.9387755f, 1.122449f, 1.3265306f, 1.5306122f, 1.7346939f, 1.9183673f, 2.122449f,
    2.3265307f, 2.5306122f, 2.734694f, 2.9183674f, 3.122449f, 3.3265307f, 3.5306122f, 3.7142856f,
    3.9183679f, 4.020408f, 4.122449f, 4.2244897f, 4.3265305f, 4.428571f, 4.530612f, 4.6530614f,
    4.755102f, 4.857143f, 4.9591837f, 5.0612245f, 5.163265f, 5.265306f, 5.265306f, 5.265306f,
    5.265306f, 5.285714f, 5.3265305f, 5.3469386f, 5.387755f, 5.408163f, 5.4489794f, 5.428571f,
    5.408163f, 5.387755f, 5.367347f, 5.3469386f, 5.3469386f, 5.3265305f, 5.3061223f, 5.285714f,
    5.265306f, 5.122449f, 5.0f, 4.857143f, 4.714286f, 4.591837f, 4.4489794f, 4.3265305f,
    4.1836734f, 4.0408163f, 3.9183674f, 3.7755103f, 3.632653f, 3.510204f, 3.367347f, 3.244898f,
    3.1020408f, 3.0204082f, 2.9183674f, 2.8367348f, 2.734694f, 2.6530612f, 2.5714285f, 2.4693878f,
    2.3877552f, 2.2857144f, 2.2040815f, 2.2040815f, 2.2040815f, 2.2040815f, 2.2040815f, 2.2040815f,
    2.2857141f, 2.5306122f, 2.7755103f, 3.0408163f, 3.2857144f, 3.5306122f, 3.7959185f, 4.0408163f,
    4.285714f, 4.530612f, 4.7959185f, 5.0408163f, 5.285714f, 5.530612f, 5.7959185f, 6.0408163f,
    6.2857146f, 6.387755f, 6.5102043f, 6.612245f, 6.714286f, 6.8163266f, 6.9387755f, 7.0408163f,
    7.142857f, 7.244898f, 7.3469386f, 7.469388f, 7.571429f, 7.6734695f, 7.7755103f, 7.897959f,
    7.9999995f, 8.081633f, 8.081633f, 8.081633f, 8.081633f, 8.081633f, 8.040816f, 8.0f,
    7.9387755f, 7.897959f, 7.857143f, 7.8163266f, 7.7755103f, 7.734694f, 7.6734695f, 7.632653f,
    7.591836f, 7.530612f, 7.4897957f, 7.4285717f, 0.0f, 7.265306f, 7.1836734f, 7.102041f,
    7.020408f, 6.9387755f, 6.857143f, 6.7755103f, 6.6938777f, 6.612245f, 6.530612f, 6.4489794f,
    6.367347f, 6.244898f, 6.142857f, 6.020408f, 5.897959f, 5.7755103f, 5.6734695f, 5.5510206f,
    5.428571f, 5.3061223f, 5.2040815f, 5.0816326f, 4.9591837f, 4.836735f, 4.734694f, 4.612245f,
    4.489796f, 4.367347f, 4.2244897f, 4.102041f, 3.9795918f, 3.857143f, 3.7142856f, 3.5918367f,
    3.4693878f, 3.3265307f, 3.2040815f, 3.0816326f, 2.9591837f, 2.8163266f, 2.6938777f, 2.6938777f,
};

constexpr float kPostAgcSideChain_1007_fm[] = {
    2.7755103f, 2.7755103f, 2.5510204f, 2.5510204f, 2.5510204f, 2.2244897f, 2.2244897f, 2.2244897f,
    1.877551f, 1.877551f, 1.6530612f, 1.6530612f, 1.6530612f, 1.3061224f, 1.3061224f, 0.9795917f,
    0.9795917f, 0.8163265f, 0.8163265f, 0.4897959f, 0.4897959f, 0.1632653f, 0.0f, 0.0f,
    -0.122449f, -0.122449f, -0.3469388f, -0.4693878f, -0.4693878f, -0.7142857f, -0.8163265f, -1.0612249f,
    -1.0612249f, -1.2040817f, -1.3469388f, -1.4897959f, -1.6326531f, -1.7755102f, -1.9183673f, -2.0612245f,
    -2.2040815f, -2.3469388f, -2.489796f, -2.632653f, -2.7755103f, -2.9183674f, -3.0612245f, -3.2040815f,
    -3.346939f, -3.5510204f, -3.7551022f, -3.9591837f, -4.163265f, -4.367347f, -4.571429f, -4.7755103f,
    -4.979592f, -5.1836734f, -5.387755f, -5.591837f, -5.7959185f, -5.7959185f, -6.367347f, -5.632653f,
    -5.632653f, -5.3469386f, -5.020408f, -4.734694f, -4.4489794f, -4.122449f, -3.8367348f, -3.510204f,
    -3.2244897f, -2.9387755f, -2.6122448f, -2.3265307f, -2.0408163f, -1.7142857f, -1.4285715f, -1.1020408f,
    -0.8163271f, -0.6734694f, -0.5510204f, -0.4081633f, -0.2653061f, -0.1428571f, 0.0f, 0.12244898f,
    0.20408164f, 0.3265306f, 0.40816328f, 0.53061223f, 0.6530612f, 0.7346939f, 0.85714287f, 0.93877554f,
    1.0612245f, 1.1428572f, 1.2244898f, 1.3061228f, 1.3061228f, 1.3061228f, 1.3061228f, 1.3061228f,
    1.3061228f, 1.3061228f, 1.3061228f, 1.3061228f, 1.3061228f, 1.3061228f, 1.3061228f, 1.3061228f,
    1.3061228f, 1.3061228f, 1.3061228f, 1.3061228f, 1.3061228f, 1.3061228f, 1.3061228f, 1.3061228f,
    1.3061228f, 1.3061228f, 1.2244898f, 1.1428571f, 1.0612245f, 0.9795918f, 0.8979592f, 0.8163265f,
    0.7346935f, 0.6530612f, 0.5918367f, 0.5102041f, 0.4489796f, 0.3673469f, 0.2857143f, 0.2244898f,
    0.1428571f, 0.0816327f, 0.0f, -0.0612245f, -0.1020408f, -0.1632653f, -0.2244898f, -0.2653061f,
    -0.32653f, -0.4285714f, -0.5306122f, -0.6326531f, -0.755102f, -0.8571429f, -0.9591837f, -1.0612249f,
    -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -0.97959185f, -0.8979592f,
    -0.81632656f, -0.7755102f, -0.7346939f, -0.6938776f, -0.6530612f, -0.6530612f, -0.6122449f, -0.5714286f,
    -0.53061223f, -0.48979592f, -0.4489796f, -0.40816328f, -0.36734694f, -0.36734694f, -0.3265306f, -0.2857143f,
    -0.2448978f, -0.122449f, 0.0f, 0.122449f, 0.2244898f, 0.3469388f, 0.4693878f, 0.5918367f,
    0.6938776f, 0.8163265f, 0.9387755f, 1.0408163f, 1.1632653f, 1.2857143f, 1.4081633f, 1.5102041f,
    1.6326528f, 1.7142857f, 1.7959183f, 1.877551f, 1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f,
    1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f,
    1.9591831f, 1.9591831f, 1.9591831f, 1.9591831f, 0.0f, 1.8775517f, 1.8367347f, 1.7959185f,
    1.7959185f, 1.7959185f, 1.7959185f, 1.7959185f, 1.7142857f, 1.6326531f, 1.5510204f, 1.4693878f,
    1.3877549f, 1.2244898f, 1.0816327f, 0.9183673f, 0.7755102f, 0.6122449f, 0.4693878f, 0.3061224f,
    0.1632653f, 0.0f, -0.1836735f, -0.3469388f, -0.5306122f, -0.6938776f, -0.877551f, -1.0408163f,
    -1.2244892f, -1.4285713f, -1.6530612f, -1.8571429f, -2.0816326f, -2.2857144f, -2.510204f, -2.7142856f,
    -2.9387755f, -3.142857f, -3.367347f, -3.5714285f, -3.7959185f, -4.0f, -5.7142854f, -12.0f,
};

// Points for setting 1004, which kEqualizer switches on and loads. The bass rises in straight
// lines between a few corners: from 3.4897962 at point 32 it gains about 0.1186 a point for 16
// points and arrives at 5.3877554 at point 48. The highest value, 5.693877, is held at points 51
// and 52. Near the top the same pattern runs downwards, from 1.3469388 at point 240 by about
// 0.1286 a point to 0.0612249 at point 250, which then holds to the end. Because points are spaced
// logarithmically, equal steps here are straight lines on a logarithmic frequency axis.
constexpr float kEqualizer_1007_fm[] = {
    -0.2448975f, -0.2448975f, -0.0693873f, -0.0693873f, -0.0693873f, 0.4571432f, 0.4571432f, 0.4571432f,
    0.9836737f, 0.9836737f, 1.334694f, 1.334694f, 1.334694f, 1.8612245f, 1.8612245f, 2.387755f,
    2.387755f, 2.4566326f, 2.4566326f, 2.5943878f, 2.5943878f, 2.732143f, 2.8010204f, 2.8010204f,
    2.9387755f, 2.9387755f, 3.0765307f, 3.1454084f, 3.1454084f, 3.2831635f, 3.352041f, 3.4897962f,
    3.4897962f, 3.6084187f, 3.727041f, 3.8456635f, 3.964286f, 4.0829086f, 4.201531f, 4.320153f,
    4.438776f, 4.5573983f, 4.6760206f, 4.794643f, 4.9132657f, 5.031888f, 5.1505103f, 5.269133f,
    5.3877554f, 5.4897957f, 5.5918365f, 5.693877f, 5.693877f, 5.6326528f, 5.620408f, 5.6081634f,
    5.5959187f, 5.583674f, 5.571429f, 5.581633f, 5.591837f, 5.602041f, 5.612245f, 5.622449f,
    5.6326528f, 5.617347f, 5.602041f, 5.586735f, 5.571429f, 5.3826537f, 5.193878f, 5.0051026f,
    4.816327f, 4.6275516f, 4.438776f, 4.2500005f, 4.061225f, 3.8724494f, 3.6836739f, 3.4948983f,
    3.3061228f, 2.6938777f, 2.877551f, 2.728863f, 2.580175f, 2.4314868f, 2.282799f, 2.1341107f,
    1.9854228f, 1.8367347f, 1.6880467f, 1.5393587f, 1.3906707f, 1.2419826f, 1.0932946f, 0.9446065f,
    0.7959185f, 0.7224491f, 0.6489798f, 0.5755104f, 0.5020411f, 0.4285717f, 0.3551023f, 0.281633f,
    0.2081636f, 0.1346943f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f,
    0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f,
    0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f,
    0.0612249f, 0.08163265f, 0.12244898f, 0.20408164f, 0.24489796f, 0.3265306f, 0.40816328f, 0.4489796f,
    0.53061223f, 0.6122449f, 0.6734694f, 0.6734694f, 0.6734694f, 0.6734694f, 0.6122449f, 0.5510205f,
    0.489796f, 0.4941692f, 0.4985423f, 0.5029155f, 0.5072886f, 0.5116618f, 0.5160349f, 0.5204081f,
    0.5247812f, 0.5291543f, 0.5335275f, 0.5379006f, 0.5422738f, 0.5466469f, 0.5510201f, 0.5510201f,
    0.489796f, 0.4198251f, 0.3498543f, 0.2798834f, 0.2099126f, 0.1399417f, 0.0699709f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.1224485f, 0.1346935f,
    0.1469385f, 0.1591834f, 0.1714284f, 0.1836734f, 0.1959184f, 0.2081634f, 0.2204083f, 0.2326533f,
    0.2448983f, 0.2640309f, 0.2831635f, 0.3022961f, 0.3214288f, 0.3405614f, 0.359694f, 0.3788266f,
    0.3979592f, 0.4170918f, 0.4362244f, 0.455357f, 0.4744896f, 0.4936223f, 0.5127549f, 0.5318875f,
    0.5510201f, 0.5714284f, 0.5918368f, 0.6122451f, 0.0f, 0.6122451f, 0.6345085f, 0.656772f,
    0.6790354f, 0.7012988f, 0.7235622f, 0.7458257f, 0.7680891f, 0.7903525f, 0.8126159f, 0.8348794f,
    0.8571428f, 0.8948194f, 0.932496f, 0.9701726f, 1.0078493f, 1.0455259f, 1.0832025f, 1.120879f,
    1.1585557f, 1.1962323f, 1.233909f, 1.2715856f, 1.3092622f, 1.3469388f, 1.3469388f, 1.3469388f,
    1.3469388f, 1.2183675f, 1.089796f, 0.9612246f, 0.8326532f, 0.7040819f, 0.5755105f, 0.4469391f,
    0.3183677f, 0.1897963f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f,
};

// kSinglebandCompressor2 gives these 256 points to setting 565. No value is above 0, so the curve
// only ever lowers or leaves alone. It lies close to -12 through the low points, climbs to a
// plateau of -0.0816321 from point 137 to 147, and slopes away again to reach -12.0 at point 255.
// The middle of the range therefore counts far more than either end. This weighting is the
// opposite, at the high end, of kAgcSideChain_1007_fm, whose largest values lie well above the
// middle, so the two tables are not interchangeable although both hold 256 points.
constexpr float kSinglebandSideChain_1007_fm[] = {
    -11.755102f, -11.755102f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f, -12.0f,
    -12.0f, -12.0f, -11.918367f, -11.918367f, -11.918367f, -12.0f, -12.0f, -11.918367f,
    -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f,
    -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f,
    -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f,
    -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f,
    -11.918367f, -11.918367f, -11.918367f, -11.836735f, -11.836735f, -11.836735f, -11.836735f, -11.836735f,
    -11.836735f, -11.755102f, -11.755102f, -11.755102f, -11.755102f, -11.755102f, -11.67347f, -11.67347f,
    -11.67347f, -11.67347f, -11.67347f, -11.67347f, -11.67347f, -11.67347f, -11.67347f, -11.591837f,
    -11.591837f, -11.591837f, -11.591837f, -11.591837f, -11.591837f, -11.591837f, -11.428572f, -11.183674f,
    -11.020409f, -10.77551f, -10.448979f, -10.204082f, -9.959184f, -9.632653f, -9.387755f, -9.142858f,
    -8.897959f, -8.571428f, -8.32653f, -8.081633f, -7.755102f, -7.5102043f, -7.265306f, -6.9387755f,
    -6.693878f, -6.4489794f, -6.2040815f, -6.0408163f, -5.7959185f, -5.5510206f, -5.3061223f, -5.0612245f,
    -4.8163266f, -4.6530614f, -4.408163f, -4.163265f, -3.9183674f, -3.6734693f, -3.510204f, -3.265306f,
    -3.0204077f, -2.9387755f, -2.7755103f, -2.6938777f, -2.5306122f, -2.4489796f, -2.2857144f, -2.2040815f,
    -2.0408163f, -1.9591837f, -1.877551f, -1.7142857f, -1.6326531f, -1.4693878f, -1.3877552f, -1.2244898f,
    -1.1428571f, -1.0612245f, -0.8979592f, -0.8163265f, -0.6530612f, -0.5714286f, -0.4081633f, -0.3265306f,
    -0.1632653f, -0.0816321f, -0.0816321f, -0.0816321f, -0.0816321f, -0.0816321f, -0.0816321f, -0.0816321f,
    -0.0816321f, -0.0816321f, -0.0816321f, -0.0816321f, -0.1632653f, -0.3265306f, -0.4081633f, -0.5714286f,
    -0.6530612f, -0.8163265f, -0.8979592f, -1.0612245f, -1.1428571f, -1.3061224f, -1.3877552f, -1.5510204f,
    -1.6326528f, -1.7142857f, -1.877551f, -1.9591837f, -2.0408163f, -2.2040815f, -2.2857144f, -2.367347f,
    -2.4489796f, -2.6122448f, -2.6938777f, -2.7755103f, -2.9387755f, -3.0204082f, -3.1020408f, -3.265306f,
    -3.346939f, -3.4285715f, -3.5918367f, -3.6734693f, -3.755102f, -3.8367348f, -4.0f, -4.0816326f,
    -4.163265f, -4.244898f, -4.408163f, -4.4897957f, -4.571429f, -4.6530614f, -4.8163266f, -4.897959f,
    -4.979592f, -5.0612245f, -5.2244897f, -5.3061223f, -5.469388f, -5.5510206f, -5.714286f, -5.7959185f,
    -5.877551f, -6.0408163f, -6.122449f, -6.285714f, -6.367347f, -6.530612f, -6.612245f, -6.7755103f,
    -6.8571424f, -6.9387755f, -7.102041f, -7.183674f, 0.0f, -7.4285717f, -7.5102043f, -7.591837f,
    -7.6734695f, -7.755102f, -7.836735f, -8.0f, -8.081633f, -8.163265f, -8.244898f, -8.32653f,
    -8.408163f, -8.408163f, -8.408163f, 0.0f, -8.571428f, -8.653061f, -8.734694f, -8.816326f,
    -8.979591f, -9.061225f, -9.142858f, -9.22449f, -9.306123f, -9.469388f, -9.551021f, -9.632653f,
    -9.714286f, -9.877551f, -10.040816f, -10.204082f, -10.285714f, -10.448979f, -10.612245f, -10.77551f,
    -10.938775f, -11.102041f, -11.265306f, -11.428572f, -11.510204f, -11.67347f, -11.836735f, -12.0f,
};

// This curve has 64 points, a quarter of the 256 in each of the other curve tables, so those
// cannot stand in for it. All 64 are 0.0f, which makes it flat, yet kCommonC still passes it to
// setting 2520. Writing the zeros out keeps the setting in the body with an explicit value instead
// of leaving it out. Keep the length at 64 when giving any point another value. The array must
// also stay at namespace scope, because the constexpr segment that names it needs storage that
// lasts for the whole program.
constexpr float kControlledDistortion_1007_fm[] = {
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

// The body starts with these five steps. Each step pairs a numeric setting id with a value, and
// the helper chosen (flag, number, text or curve) fixes the kind of that value. The trailing
// labels are plain comments, so the compiler checks nothing against them and the id alone
// identifies a setting. Setting 111 shows why the helper matters: \"50\" looks like a number but
// goes in as text. Ids need not rise either, since 2860 and 2861 stand between 109 and 110. As the
// array is constexpr, the helpers have to work in constant expressions.
constexpr PresetStep kFMTransmitter[] = {
    flag(109, 1),                       // FmEnab
    flag(2860, 1),                      // FmLowPEn
    number(2861, 1.55e4f),              // FmLowP
    flag(110, 1),                       // FmPreOn
    text(111, "50"),                    // FmPreTm
};

// First stretch of a section that is cut in two; kBS412B carries the rest. The cut is needed
// because the three steps of kSinglebandCompressorA come between 426 and 430 in body order, and
// joining the halves would move them. B412On is 0 here, while setting 431 (AgBS412) in
// kPreCompressor is 1. These are separate settings with separate ids, so a change to one does not
// change the other. The remaining four numbers are filled in regardless of the flag, and 454
// stands before 426 because the order follows the body, not the ids.
constexpr PresetStep kBS412A[] = {
    flag(422, 0),                       // B412On
    number(424, 1.0f),                  // B412Amp
    number(425, 0.0f),                  // B412Tar
    number(454, 75.0f),                 // B412Dev
    number(426, 2.75f),                 // B412Dyn
};

// Just three steps, placed between the two BS412 stretches; the larger part of the same section is
// kSinglebandCompressorB, much later in the body. None of the ids 450 to 452 occurs there, so
// neither stretch overrides the other. The two rates differ widely: 0.000252777 for 451 is about
// 11.2 times the 2.2565e-5 of 450. Both are small enough that a slip in the exponent is easy to
// make and hard to see, so compare the ratio after editing either one.
constexpr PresetStep kSinglebandCompressorA[] = {
    number(450, 2.2565e-5f),            // 412Up
    number(451, 0.000252777f),          // 412Down
    number(452, 1.5f),                  // 412RPA
};

// Sixteen steps that take up the section again after kSinglebandCompressorA. They begin with 430
// and only then go back to 427, so sorting by id would alter the body. Among the flags only 2151
// (COMPOS) is 1; 2169, 2152, 2158, 2153 and 2154 are all 0. Numbers next to a cleared flag keep
// real values, such as 1.2 for 2170 beside 2169, and 2.0 for 2155 beside 2154. Setting 2156 is
// text, so the capitals and the space in \"Steep Optimal\" are part of the value and should be
// kept exactly.
constexpr PresetStep kBS412B[] = {
    number(430, 3.0f),                  // B412Dow
    number(427, 1.0f),                  // B412DeE
    number(428, 1.0f),                  // B412DeB
    number(429, 0.0f),                  // B412DeBP
    number(453, 0.15f),                 // B412Head
    flag(2151, 1),                      // COMPOS
    number(2160, 1.0f),                 // LdValCom
    number(2161, 15.0f),                // LdQualCo
    flag(2169, 0),                      // COMPLimP
    number(2170, 1.2f),                 // COMPLimV
    flag(2152, 0),                      // COMPOST
    flag(2158, 0),                      // COMPMpPO
    flag(2153, 0),                      // COMPOSSB
    text(2156, "Steep Optimal"),        // COMPSSBT
    flag(2154, 0),                      // COMPMpOn
    number(2155, 2.0f),                 // COMPMp
};

// A segment of one step, kept as an array so that it can take its place in the body list like the
// longer ones. The flag is 0, and it is written out because the body states its settings
// explicitly, including those that are off. Dropping the segment would remove setting 2868 from
// the body, which is not the same thing as setting it to 0.
constexpr PresetStep kPNR[] = {
    flag(2868, 0),                      // PnEnable
};

// Several numbers here depend on one another. The tilt range runs from -0.25 (368) to 0.25 (369)
// with the default 0.0 (366) in its centre. The move size 0.027777778 (375) is 1/36, so nine moves
// lead from the centre to either end, because 9/36 is 0.25. Changing a limit without the move size
// breaks that even fit. The three margins also form a falling series: 0.97 (359), 0.8 (360) and
// 0.67 (361). Setting 371 is text, so its \"3\" stays in quotes, whereas the plain numbers around
// it do not.
constexpr PresetStep kDeclipper[] = {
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
    number(354, 3e1f),                  // DcQual
    number(355, 0.9f),                  // DcStepRd
    number(358, 0.165f),                // DcMaxDis
    flag(365, 0),                       // DcForHi
    number(357, 2.0f),                  // DcMaxPk
    number(386, 0.91f),                 // DcIncStr
    number(387, 0.91f),                 // DcIncTxt
    number(359, 0.97f),                 // DcMarDef
    number(360, 0.8f),                  // DcMarLik
    flag(376, 1),                       // DcDynLik
    number(361, 0.67f),                 // DcMarMay
    flag(377, 1),                       // DcDynMay
    number(362, 2.04e3f),               // DcNotBel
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

// DqEnable is 0, so this differs from kDeclipper just above it, whose DcEnable is 1. The other six
// steps hold full values all the same, which means that switching 3030 alone leaves a complete set
// of numbers beside it. The largest of them is 16.0 for 3031. Setting 3802 is the odd one out: it
// has an id far from the 3030s and takes the text \"All\", not a number. Its place after 3032
// comes from the body order.
constexpr PresetStep kDequantizer[] = {
    flag(3030, 0),                      // DqEnable
    number(3031, 16.0f),                // DqBits
    number(3034, 2.0f),                 // DqMxRed
    number(3035, 1.0f),                 // DqRdStar
    number(3033, 0.71f),                // DqStepRd
    number(3032, 0.8f),                 // DqQual
    text(3802, "All"),                  // DqSizes
};

// All three flags in this group are 0: 2782, 2783 and 2785. The only number is 2.0 for 2784. Flag
// 2783 belongs to a pattern that recurs through the body, an enabling flag followed by a second
// flag labelled with Diff. That second flag is 0 here and also in kNoiseGate, kFMHiss,
// kPostAgcCompressor, kStereoDelay, kMultibandCompressor, kBassBoost, kSinglebandCompressor2,
// kSinglebandCompressorB and kFinalLimiter, whether the first flag is 1 or 0.
constexpr PresetStep kDelossifier[] = {
    flag(2782, 0),                      // DLPrEnab
    flag(2783, 0),                      // DLPrDiff
    number(2784, 2.0f),                 // DLPrEff
    flag(2785, 0),                      // DLPrTEST
};

// One overall level, 0.072215624 for setting 13, is followed by seven separate levels with ids 218
// to 224. Those seven share the label NoisLvl%d, where %d is a placeholder for a number, so only
// the id tells one from another. Their values grow from 1.0870092 at 218 to 8.635927 at 223,
// nearly eight times as much, and 224 is then slightly lower at 8.600145. When replacing the set,
// keep values and ids in step: swapping two lines whole is harmless to the pairing, but swapping
// only the numbers is not.
constexpr PresetStep kNoiseGate[] = {
    flag(11, 1),                        // NoisEnab
    flag(12, 0),                        // NoisDiff
    number(13, 0.072215624f),           // NoisLevl
    number(218, 1.0870092f),            // NoisLvl%d
    number(219, 1.3624573f),            // NoisLvl%d
    number(220, 1.6113403f),            // NoisLvl%d
    number(221, 2.2980883f),            // NoisLvl%d
    number(222, 3.6047795f),            // NoisLvl%d
    number(223, 8.635927f),             // NoisLvl%d
    number(224, 8.600145f),             // NoisLvl%d
};

// FmHiEnab is 0 here although NoisEnab in the segment before is 1; the two groups are controlled
// by different ids, 313 and 11. The ids run without a gap from 313 to 319, one for each of the
// seven steps, which makes a lost line easy to spot. The numbers cover a wide span, from 2.0 for
// 316 to 150 for 317, the latter written as 1.5e2f. Written that way the exponent carries much of
// the value, so take care when editing only the digits before it.
constexpr PresetStep kFMHiss[] = {
    flag(313, 0),                       // FmHiEnab
    flag(314, 0),                       // FmHiDiff
    number(315, 25.0f),                 // FmHiMed
    number(316, 2.0f),                  // FmHiMMul
    number(317, 1.5e2f),                // FmHiRed
    number(318, 2.5f),                  // FmHiHist
    number(319, 7.5021214f),            // FmHiHiMe
};

// The common settings are spread over three stretches, and this is the first. Ids that are close
// in number end up far apart: 6 and 7 are here, 10 is in kCommonB, and 8 is in kCommonC near the
// end of the body. In the same way 540 is here while 539 opens kCommonC. Look a setting up by its
// id across all three stretches before adding it, because a second step for the same id would put
// two values for one setting into the body.
constexpr PresetStep kCommonA[] = {
    number(6, 1e1f),                    // MainPreA
    number(7, 0.95f),                   // MainPosA
    flag(540, 1),                       // MainPosL
};

// After nine general steps this holds nine parallel sets, although Mb3Bands (2178) is 7.0.
// Counting sets from i = 0, related settings lie at fixed offsets: 2264+i with 2274+i, and 2204+i
// for the frequency. For i = 3 that gives 2207 at 763.4188, its two steepness values 2217 and
// 2227, and 2762. The end sets are shorter by one: the first has no 2214 and the last no 2232. Ids
// 2344 to 2352 hold decimals such as \"0.0078\" as text, so keep the quotes. Flag 2176 is 0.
constexpr PresetStep kZadozerEdovovuz2[] = {
    flag(2176, 0),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 0.49990827f),          // XpMultTt
    number(2178, 7.0f),                 // Mb3Bands
    number(2179, 0.0f),                 // Mb3Coup
    number(2180, 0.6f),                 // Mb3LoLo
    number(2181, 0.61f),                // Mb3LoHi
    flag(2758, 0),                      // NDFlatTp
    number(2182, 0.0f),                 // Mb3Flat
    number(2264, 0.7877072f),           // XpMult
    number(2274, 0.2f),                 // XpDetct
    number(2265, 0.82307404f),          // XpMult
    number(2275, 0.2f),                 // XpDetct
    number(2266, 0.8931437f),           // XpMult
    number(2276, 0.2f),                 // XpDetct
    number(2267, 0.862831f),            // XpMult
    number(2277, 0.2f),                 // XpDetct
    number(2268, 0.8204521f),           // XpMult
    number(2278, 0.2f),                 // XpDetct
    number(2269, 0.6592875f),           // XpMult
    number(2279, 0.2f),                 // XpDetct
    number(2270, 0.6851658f),           // XpMult
    number(2280, 0.2f),                 // XpDetct
    number(2271, 0.75198334f),          // XpMult
    number(2281, 0.2f),                 // XpDetct
    number(2272, 0.82233995f),          // XpMult
    number(2282, 0.2f),                 // XpDetct
    number(2434, 1e-5f),                // XpFoll
    number(2404, 0.4f),                 // XpSmR
    number(2414, 0.15f),                // XpSmR
    number(2424, 1.0f),                 // XpSmR
    number(2435, 1e-5f),                // XpFoll
    number(2405, 0.4f),                 // XpSmR
    number(2415, 0.15f),                // XpSmR
    number(2425, 1.0f),                 // XpSmR
    number(2436, 1e-5f),                // XpFoll
    number(2406, 0.4f),                 // XpSmR
    number(2416, 0.13f),                // XpSmR
    number(2426, 1.0f),                 // XpSmR
    number(2437, 1e-5f),                // XpFoll
    number(2407, 0.4f),                 // XpSmR
    number(2417, 0.1f),                 // XpSmR
    number(2427, 1.0f),                 // XpSmR
    number(2438, 1e-5f),                // XpFoll
    number(2408, 0.4f),                 // XpSmR
    number(2418, 0.1f),                 // XpSmR
    number(2428, 1.0f),                 // XpSmR
    number(2439, 1.062e-5f),            // XpFoll
    number(2409, 0.4f),                 // XpSmR
    number(2419, 0.1f),                 // XpSmR
    number(2429, 1.0f),                 // XpSmR
    number(2440, 1e-5f),                // XpFoll
    number(2410, 0.4f),                 // XpSmR
    number(2420, 0.13f),                // XpSmR
    number(2430, 1.0f),                 // XpSmR
    number(2441, 1e-5f),                // XpFoll
    number(2411, 0.4f),                 // XpSmR
    number(2421, 0.33f),                // XpSmR
    number(2431, 0.98f),                // XpSmR
    number(2442, 1e-5f),                // XpFoll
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
    number(2326, 1.05f),                // XpRsLMul
    number(2336, 0.0f),                 // XpRsLMul
    text(2346, "0.0077"),               // XpRsLMul
    number(2356, 2.7f),                 // XpRsLMul
    number(2446, 3.5f),                 // XpRsLMul
    flag(2317, 1),                      // Si2Diff
    number(2327, 1.05f),                // XpRsLMul
    number(2337, 0.0f),                 // XpRsLMul
    text(2347, "0.0044"),               // XpRsLMul
    number(2357, 2.5f),                 // XpRsLMul
    number(2447, 3.5f),                 // XpRsLMul
    flag(2318, 1),                      // Si2Diff
    number(2328, 1.0f),                 // XpRsLMul
    number(2338, 0.0f),                 // XpRsLMul
    text(2348, "0.0041"),               // XpRsLMul
    number(2358, 2.5f),                 // XpRsLMul
    number(2448, 3.5f),                 // XpRsLMul
    flag(2319, 1),                      // Si2Diff
    number(2329, 1.0f),                 // XpRsLMul
    number(2339, 0.0f),                 // XpRsLMul
    text(2349, "0.0017"),               // XpRsLMul
    number(2359, 2.1f),                 // XpRsLMul
    number(2449, 3.5f),                 // XpRsLMul
    flag(2320, 1),                      // Si2Diff
    number(2330, 1.0f),                 // XpRsLMul
    number(2340, 0.0f),                 // XpRsLMul
    text(2350, "0.0005"),               // XpRsLMul
    number(2360, 1.6f),                 // XpRsLMul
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
    number(2364, 0.20208298f),          // XpSmL
    number(2374, 0.01f),                // XpSmR
    number(2365, 0.40866533f),          // XpSmL
    number(2375, 0.02f),                // XpSmR
    number(2366, 0.43228582f),          // XpSmL
    number(2376, 0.03f),                // XpSmR
    number(2367, 0.49999997f),          // XpSmL
    number(2377, 0.04f),                // XpSmR
    number(2368, 0.7435049f),           // XpSmL
    number(2378, 0.042298414f),         // XpSmR
    number(2369, 0.8633023f),           // XpSmL
    number(2379, 0.06522271f),          // XpSmR
    number(2370, 0.8959061f),           // XpSmL
    number(2380, 0.088517405f),         // XpSmR
    number(2371, 0.85f),                // XpSmL
    number(2381, 0.08f),                // XpSmR
    number(2372, 0.9f),                 // XpSmL
    number(2382, 0.09f),                // XpSmR
    number(2204, 46.30255f),            // Mb3Frq%02d
    number(2224, 12.0f),                // Mb3Steep
    number(2759, 0.75f),                // NDFlatV
    number(2205, 91.47525f),            // Mb3Frq%02d
    number(2215, 6.0f),                 // Mb3Steep
    number(2225, 16.0f),                // Mb3Steep
    number(2760, 0.75f),                // NDFlatV
    number(2206, 196.64749f),           // Mb3Frq%02d
    number(2216, 14.0f),                // Mb3Steep
    number(2226, 25.0f),                // Mb3Steep
    number(2761, 0.75f),                // NDFlatV
    number(2207, 763.4188f),            // Mb3Frq%02d
    number(2217, 26.0f),                // Mb3Steep
    number(2227, 17.0f),                // Mb3Steep
    number(2762, 0.75f),                // NDFlatV
    number(2208, 1866.4514f),           // Mb3Frq%02d
    number(2218, 16.0f),                // Mb3Steep
    number(2228, 32.0f),                // Mb3Steep
    number(2763, 0.75f),                // NDFlatV
    number(2209, 6077.707f),            // Mb3Frq%02d
    number(2219, 23.0f),                // Mb3Steep
    number(2229, 29.0f),                // Mb3Steep
    number(2764, 0.75f),                // NDFlatV
    number(2210, 13907.952f),           // Mb3Frq%02d
    number(2220, 17.0f),                // Mb3Steep
    number(2230, 23.0f),                // Mb3Steep
    number(2765, 0.75f),                // NDFlatV
    number(2211, 1.8e4f),               // Mb3Frq%02d
    number(2221, 27.0f),                // Mb3Steep
    number(2231, 21.0f),                // Mb3Steep
    number(2766, 0.75f),                // NDFlatV
    number(2212, 2.1e4f),               // Mb3Frq%02d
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
    number(2621, 1e1f),                 // NDRmsBS
    number(2631, 1.5678f),              // NDPkBV
    number(2641, 1.6e2f),               // NDPkBS
    number(2651, 3.0f),                 // NDPkBP
    number(2622, 1e1f),                 // NDRmsBS
    number(2632, 1.5678f),              // NDPkBV
    number(2642, 1.6e2f),               // NDPkBS
    number(2652, 3.0f),                 // NDPkBP
    number(2623, 1e1f),                 // NDRmsBS
    number(2633, 1.5678f),              // NDPkBV
    number(2643, 1.6e2f),               // NDPkBS
    number(2653, 3.0f),                 // NDPkBP
    number(2624, 1e1f),                 // NDRmsBS
    number(2634, 1.5678f),              // NDPkBV
    number(2644, 1.6e2f),               // NDPkBS
    number(2654, 3.0f),                 // NDPkBP
    number(2625, 1e1f),                 // NDRmsBS
    number(2635, 1.5678f),              // NDPkBV
    number(2645, 1.6e2f),               // NDPkBS
    number(2655, 3.0f),                 // NDPkBP
    number(2626, 1e1f),                 // NDRmsBS
    number(2636, 1.5678f),              // NDPkBV
    number(2646, 1.6e2f),               // NDPkBS
    number(2656, 3.0f),                 // NDPkBP
    number(2627, 1e1f),                 // NDRmsBS
    number(2637, 1.5678f),              // NDPkBV
    number(2647, 1.6e2f),               // NDPkBS
    number(2657, 3.0f),                 // NDPkBP
    number(2628, 1e1f),                 // NDRmsBS
    number(2638, 1.5678f),              // NDPkBV
    number(2648, 1.6e2f),               // NDPkBS
    number(2658, 3.0f),                 // NDPkBP
    number(2629, 1e1f),                 // NDRmsBS
    number(2639, 1.5678f),              // NDPkBV
    number(2649, 1.6e2f),               // NDPkBS
    number(2659, 3.0f),                 // NDPkBP
};

// Setting 259 is 1400, exactly twice the 700 of setting 258; the literals 1.4e3f and 7e2f hide
// that at first sight. The last two steps, 332 and 333, carry labels beginning with Mb and have
// values 128 and 32, a ratio of four to one. They stay in this segment and not in
// kMultibandCompressor, since their place in the body is here. Setting 2455 is 0 while 257 is 1,
// and its high id is no reason to move it from second place.
constexpr PresetStep kPhaseRotator[] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 0),                      // PrEarly
    number(258, 7e2f),                  // PrFrq
    number(259, 1.4e3f),                // PrSpd
    number(260, 4.0f),                  // PrRot
    number(261, 0.98f),                 // PrSmoot
    number(332, 128.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

// The label PhLookA occurs twice, for 3016 with 1.0 and for 3018 with 0.5, so check the id before
// changing either. The last step passes the whole of kPhaseDelay_1007_fm to setting 1895 by name.
// That table has to be declared earlier in the file for the name to be known, and as a constexpr
// array with static storage it can be referred to in a constant expression. Flag 1894 is 1. To
// change the curve, edit the table; nothing about its shape is repeated here.
constexpr PresetStep kPhaseEqualizer[] = {
    flag(1894, 1),                      // PhEqOn
    number(3016, 1.0f),                 // PhLookA
    number(3018, 0.5f),                 // PhLookA
    curve(1895, kPhaseDelay_1007_fm),   // PhEqPeq
};

// Two sets of up and down rates are interleaved: 29, 31 and 256 form the first, 30, 32 and 378 the
// second, while 254 (AgBands) is 1.0. Their proportions are opposite. In the first, down is about
// 26 times up (0.00018241 against 6.907e-6); in the second, down is about 292 times smaller
// (5.4e-8 against 1.5783e-5). Do not copy one pair over the other. The gate value of 274,
// 26342.48, is close to 90 percent of the target 29354.4 in 27, so rescale them together. Flags
// 2728 and 2748 are 0, with their numbers still present.
constexpr PresetStep kPreCompressor[] = {
    flag(25, 1),                        // AgEnable
    number(27, 29354.4f),               // AgTarget
    flag(2608, 0),                      // AgMatrix
    number(2609, 0.5f),                 // AgMatSte
    number(2610, 0.0f),                 // AgMatStM
    flag(2611, 1),                      // AgMatSMx
    flag(330, 0),                       // AgGateBf
    number(274, 26342.48f),             // AgGate
    number(432, 2.15f),                 // AgJmpTr
    number(433, 1.25f),                 // AgJmpSt
    number(444, 0.0f),                  // AgLoudVo
    flag(276, 0),                       // Ag1770Hd
    flag(337, 0),                       // Ag1770Bs
    flag(431, 1),                       // AgBS412
    number(350, 0.6f),                  // AgStart
    number(338, 0.0f),                  // AgUpPush
    number(254, 1.0f),                  // AgBands
    number(29, 6.907e-6f),              // AgUp_B%02d
    number(31, 0.00018241f),            // AgDn_B%02d
    number(256, 5.0f),                  // AgRmPA1
    number(30, 1.5783e-5f),             // AgUp_B%02d
    number(32, 5.4e-8f),                // AgDn_B%02d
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
    curve(1548, kAgcSideChain_1007_fm), // AgPEQ
    flag(2728, 0),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2747, 0.32f),                // AgSepOff
    number(2731, 2.0f),                 // AgSepBXL
    number(2729, 5e1f),                 // AgSepBFr
    number(2730, 12.0f),                // AgSepBFS
    number(2754, 1e1f),                 // AgSepBIR
    flag(2748, 0),                      // AHSepHOn
    number(2749, 2.21f),                // AHSepOff
    number(2750, 1.5f),                 // AHSepHXL
    number(2751, 3e2f),                 // AHSepHFr
    number(2752, 24.0f),                // AHSepHFS
    number(2753, 8.03965f),             // AgSepHIR
};

// A separate small group for 340 to 344, following the main set in kPreCompressor but sharing no
// id with it. AbEnab is 0. The down rate 0.0001943 (343) is a little over nine times the up rate
// 2.1303e-5 (342). Their literals are written in different forms, one as a plain decimal and one
// with an exponent, so put both in the same form before comparing: 1.943e-4 against 2.1303e-5.
// Moving the decimal point by one place would almost remove the difference between them.
constexpr PresetStep kPreCompressorBass[] = {
    flag(340, 0),                       // AbEnab
    number(341, 2.0f),                  // AbRelMax
    number(342, 2.1303e-5f),            // AbUp
    number(343, 0.0001943f),            // AbDn
    number(344, 2.0f),                  // AbRmPA
};

// The order runs from general settings through a falling side to a rising side and ends with the
// curve. Setting 1265 (9.244676) opens the falling group and 1264 (105.02503) the rising one.
// Steps with 37xx ids are woven in among the 12xx ids. Some labels cover two settings: PACB1770 is
// 1 for 1270 but 0 for 1271, and PACDyRi is 1.0 for 1272 but 0.0 for 1273. The limit 2097152 is 2
// to the power 21, which a float holds exactly. kSinglebandCompressor2 follows much the same
// layout, but its text choices differ: \"Old\" and \"RMS\" here, \"New\" and \"Peak\" there.
constexpr PresetStep kPostAgcCompressor[] = {
    flag(1260, 1),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    text(3709, "Old"),                  // PA12
    number(1885, 1e1f),                 // Si1Aggr
    number(1262, 0.5f),                 // PACThre
    number(1267, 0.0f),                 // PACKnee
    number(1265, 9.244676f),            // PACDwn
    number(3710, 5e1f),                 // S3AThres
    flag(3786, 1),                      // PACSlAuA
    number(3711, 1.0f),                 // S3NSlowA
    number(3712, 0.1f),                 // S3ASlow
    number(3713, 0.05f),                // S3ATSpd
    number(2456, 1.3f),                 // PACAtGa
    number(1268, 2097152.0f),           // PACLim
    number(3714, 4.0f),                 // S3LTIME
    number(2505, 0.03f),                // Si1LimD
    number(2701, 7e1f),                 // PACLimRl
    flag(3715, 0),                      // S3LBC
    number(1264, 105.02503f),           // PACUps
    number(3716, 5e1f),                 // S3RThres
    flag(3787, 1),                      // PACSlAuR
    number(3717, 1.0f),                 // S3NSlowR
    number(3718, 0.0f),                 // S3RSlow
    number(3719, 0.025f),               // S3RTSpd
    number(3720, 0.0f),                 // S3RNonL
    number(1533, 0.0f),                 // PACBrak
    number(2457, 0.9f),                 // PACRlGa
    number(2493, 0.6f),                 // PACUpTr
    number(2716, 1.0f),                 // PACSpri
    number(3721, 4.0f),                 // Si2GSpd
    number(3722, 0.0f),                 // Si2GStp
    number(1266, 0.1f),                 // PACGat
    text(1532, "RMS"),                  // PACDete
    number(3723, 1.0f),                 // S3Peak
    flag(1270, 1),                      // PACB1770
    flag(1271, 0),                      // PACB1770
    number(1531, 0.0f),                 // PACFB
    number(1263, 1e3f),                 // PACRat
    number(1269, 0.0f),                 // PACChSe
    number(3724, 2e2f),                 // S3LPFS
    number(3725, 0.0f),                 // S3Ahead
    number(1877, 3.0f),                 // PACLook
    flag(1808, 1),                      // PACFAOn
    number(1809, 1.25f),                // PACFARat
    number(1854, 1.0f),                 // PACFMin
    number(1850, 70.36522f),            // PACFAttF
    number(1851, 1.0f),                 // PACFRelF
    number(1272, 1.0f),                 // PACDyRi
    number(1273, 0.0f),                 // PACDyRi
    number(2613, 1e1f),                 // PACRmsBS
    number(2614, 1.5678f),              // PACPkBV
    number(2615, 1.6e2f),               // PACPkBS
    number(2616, 3.0f),                 // PACPkBP
    flag(1274, 1),                      // PACPeqOn
    curve(1275, kPostAgcSideChain_1007_fm),  // PACPEQ
};

// One outer flag (14) and three inner ones lead the groups of this segment. Flags 14, 225 and 227
// are 1, while 226 is 0, so the settings from 15 onwards sit under a cleared flag. Two labels are
// shared: StBoMxIn is 1.3 for 229 and 1.0 for 230, and StImPhas is 0.0 for 23 and 1.0 for 19. An
// edit made by searching for the label can easily reach the wrong one of a pair. The last group
// also lists ids backwards in places, such as 23, 19, 22, 21 and 20, and that order should be
// kept.
constexpr PresetStep kStereo[] = {
    flag(14, 1),                        // StEnable
    flag(225, 1),                       // StAzimEn
    number(17, 66.0f),                  // StAzLim
    number(18, 0.6f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 0),                       // StBoAbov
    number(228, 1.2f),                  // StBoStr
    number(229, 1.3f),                  // StBoMxIn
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

constexpr PresetStep kStereoDelay[] = {
    flag(2800, 1),                      // StDlOn
    flag(2801, 0),                      // StDlDiff
    number(2803, 1.0f),                 // StDlLvl
    number(2802, 1e1f),                 // StDlChan
    number(2804, 0.33f),                // StDlMax
    number(2805, 0.66f),                // StDlMaxZ
    number(2806, 0.02f),                // StDlMinZ
    number(2813, 36.0f),                // StDlHipS
    number(2814, 2.5e2f),               // StDlHipE
    number(2815, 2.5e3f),               // StDlLopS
    number(2816, 1.5e4f),               // StDlLopE
    number(2817, 0.43f),                // StDlLopL
    number(2826, 0.6f),                 // StDlPVES
    number(2828, 4e-5f),                // StDlMETH
    number(2831, 1.3f),                 // StDlPDCM
    number(2832, 2.5f),                 // StDlPDCS
    number(2822, 0.02f),                // StDlPDAS
    number(2823, 0.0008f),              // StDlPDRS
    number(2824, 0.5f),                 // StDlPDR2
    number(2821, 0.001f),               // StDlPDFS
    number(2825, 1.0f),                 // StDlPDSM
    number(2808, 0.1f),                 // StDlPFAS
    number(2809, 5e-5f),                // StDlPFRS
    number(2812, 16.0f),                // StDl2nd
    number(2810, 0.01f),                // StDlAtAS
    number(2811, 0.001f),               // StDlAtRS
    number(2807, 1.4e-5f),              // StDlSOIT
    number(2820, 2.0f),                 // StDlLook
};

// Both values are zero: flag 543 is cleared and number 97 is 0.0. The two ids are far apart, and
// neither lies near the 28xx ids of kStereoDelay just before, so this is a group of its own and
// not a tail of that one. The kinds differ even though the values agree. Setting 543 is a flag and
// 97 a number, so each has to keep its own helper if the zeros are ever replaced.
constexpr PresetStep kChannelDelay[] = {
    flag(543, 0),                       // StAzFake
    number(97, 0.0f),                   // StAzChan
};

// Names that differ only in their ending are used here: kEqualizer is the segment of two steps,
// and kEqualizer_1007_fm is the table of points it refers to. The body list needs the segment,
// while curve() needs the table. Flag 1003 is set to 1 just ahead of the curve in 1004, the same
// pairing of a switch and its curve as 1547 with 1548 and 1274 with 1275. Anything about the shape
// of the curve is changed in the table above.
constexpr PresetStep kEqualizer[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqualizer_1007_fm),    // EqPeq
};

// The 590 steps hold general settings, then groups of nine sets. Mb3Bands (829) is 7.0, and the
// thresholds fit that: only 893 to 899 exist, so sets eight and nine go straight to 950 and 951.
// The coupling values form a 9 by 9 table in which row r, column c, both counted from 1, has id
// 2871 + 10r + c. Row 3, column 3 is 2904 minus 1, that is 2903, and holds 1.0. Only the diagonal
// is 1.0 and all other cells are 0.0, so no row draws on another. Flags 1810 to 1818 are all 0.
constexpr PresetStep kMultibandCompressor3[] = {
    flag(828, 1),                       // Mb3Enab
    text(3181, "New"),                  // Mb34
    number(1890, 1.0f),                 // Mb3Dens
    number(1891, 1.0f),                 // Mb3Aggr
    number(830, 20.547932f),            // Mb3Drive
    number(831, 0.14f),                 // Mb3Amp
    number(1804, 1.0f),                 // Mb3AttM
    number(1805, 2.4989555f),           // Mb3RelM
    number(1882, 2.1657064f),           // Mb3ReHM
    flag(1893, 0),                      // Mb3HiMed
    number(829, 7.0f),                  // Mb3Bands
    number(1866, 0.0f),                 // Mb3Flat
    flag(2770, 1),                      // Mb3FlatTp
    number(2480, 0.0f),                 // Mb3Flat
    flag(3811, 0),                      // Mb4FlatBF
    number(3790, 4.0f),                 // M4GSpdW
    number(3791, 0.0f),                 // M4GStpW
    number(3792, 512.0f),               // Mb4GatW
    number(1879, 0.0f),                 // Mb3Coup
    flag(3015, 1),                      // Mb3CoDo
    number(1880, 0.71f),                // Mb3LoLo
    number(1881, 0.71f),                // Mb3LoHi
    flag(3019, 0),                      // Mb3NonLi
    number(3011, 0.0f),                 // Mb3L1_0
    number(3012, 0.0f),                 // Mb3L2_1
    number(3013, 0.09f),                // Mb3LN2N1
    number(3014, 0.2f),                 // Mb3LN1N
    number(833, 64.69634f),             // Mb3Frq%02d
    number(903, 18.876318f),            // Si2Rat
    number(913, 355.21185f),            // Si2Dwn
    number(923, 546.79926f),            // Si2Ups
    number(933, 0.0f),                  // Si2Brak
    number(834, 82.505356f),            // Mb3Frq%02d
    number(904, 8.499523f),             // Si2Rat
    number(914, 174.68271f),            // Si2Dwn
    number(924, 327.44537f),            // Si2Ups
    number(934, 0.0f),                  // Si2Brak
    number(835, 218.6714f),             // Mb3Frq%02d
    number(905, 7.4941964f),            // Si2Rat
    number(915, 196.35274f),            // Si2Dwn
    number(925, 378.98056f),            // Si2Ups
    number(935, 0.0f),                  // Si2Brak
    number(836, 634.7252f),             // Mb3Frq%02d
    number(906, 8.053438f),             // Si2Rat
    number(916, 89.43755f),             // Si2Dwn
    number(926, 346.74255f),            // Si2Ups
    number(936, 0.0f),                  // Si2Brak
    number(837, 1885.8168f),            // Mb3Frq%02d
    number(907, 8.045982f),             // Si2Rat
    number(917, 69.81478f),             // Si2Dwn
    number(927, 428.50806f),            // Si2Ups
    number(937, 0.0f),                  // Si2Brak
    number(838, 4875.0957f),            // Mb3Frq%02d
    number(908, 8.045982f),             // Si2Rat
    number(918, 77.199905f),            // Si2Dwn
    number(928, 387.3017f),             // Si2Ups
    number(938, 0.0f),                  // Si2Brak
    number(839, 15145.609f),            // Mb3Frq%02d
    number(909, 7.998614f),             // Si2Rat
    number(919, 90.80405f),             // Si2Dwn
    number(929, 383.29922f),            // Si2Ups
    number(939, 0.0f),                  // Si2Brak
    number(840, 1.8e4f),                // Mb3Frq%02d
    number(910, 1e3f),                  // Si2Rat
    number(920, 1.4956e-5f),            // Si2Dwn
    number(930, 0.001f),                // Si2Ups
    number(940, 0.0f),                  // Si2Brak
    number(841, 2.1e4f),                // Mb3Frq%02d
    number(911, 1e3f),                  // Si2Rat
    number(921, 8.1278e-5f),            // Si2Dwn
    number(931, 0.001f),                // Si2Ups
    number(941, 0.0f),                  // Si2Brak
    number(893, 20509.332f),            // Mb3Thre
    number(943, 0.0f),                  // Si2Knee
    number(953, 512.0f),                // Mb3Gat
    number(963, 108148.58f),            // Mb3Lim
    flag(3647, 0),                      // M4LBC
    number(2703, 7e1f),                 // Mb3LimRl
    number(863, 1.0f),                  // Mb3AmpO
    number(894, 31310.943f),            // Mb3Thre
    number(944, 0.0f),                  // Si2Knee
    number(954, 512.0f),                // Mb3Gat
    number(964, 150961.64f),            // Mb3Lim
    flag(3648, 0),                      // M4LBC
    number(2704, 7e1f),                 // Mb3LimRl
    number(864, 1.19f),                 // Mb3AmpO
    number(895, 20127.861f),            // Mb3Thre
    number(945, 0.0f),                  // Si2Knee
    number(955, 190.61671f),            // Mb3Gat
    number(965, 155865.39f),            // Mb3Lim
    flag(3649, 0),                      // M4LBC
    number(2705, 7e1f),                 // Mb3LimRl
    number(865, 1.09f),                 // Mb3AmpO
    number(896, 16969.928f),            // Mb3Thre
    number(946, 0.0f),                  // Si2Knee
    number(956, 512.0f),                // Mb3Gat
    number(966, 154719.06f),            // Mb3Lim
    flag(3650, 0),                      // M4LBC
    number(2706, 7e1f),                 // Mb3LimRl
    number(866, 1.1f),                  // Mb3AmpO
    number(897, 17223.195f),            // Mb3Thre
    number(947, 0.0f),                  // Si2Knee
    number(957, 512.0f),                // Mb3Gat
    number(967, 153729.2f),             // Mb3Lim
    flag(3651, 0),                      // M4LBC
    number(2707, 34.129654f),           // Mb3LimRl
    number(867, 1.18f),                 // Mb3AmpO
    number(898, 13217.942f),            // Mb3Thre
    number(948, 0.0f),                  // Si2Knee
    number(958, 6.3113527f),            // Mb3Gat
    number(968, 96971.09f),             // Mb3Lim
    flag(3652, 0),                      // M4LBC
    number(2708, 0.7229985f),           // Mb3LimRl
    number(868, 1.15f),                 // Mb3AmpO
    number(899, 10357.68f),             // Mb3Thre
    number(949, 0.0f),                  // Si2Knee
    number(959, 2.596203f),             // Mb3Gat
    number(969, 54982.62f),             // Mb3Lim
    flag(3653, 0),                      // M4LBC
    number(2709, 0.001f),               // Mb3LimRl
    number(869, 1.14f),                 // Mb3AmpO
    number(950, 0.0f),                  // Si2Knee
    number(960, 3.8565624f),            // Mb3Gat
    number(970, 8192.0f),               // Mb3Lim
    flag(3654, 0),                      // M4LBC
    number(2710, 7e1f),                 // Mb3LimRl
    number(870, 0.99f),                 // Mb3AmpO
    number(951, 0.0f),                  // Si2Knee
    number(961, 0.52177197f),           // Mb3Gat
    number(971, 8192.0f),               // Mb3Lim
    flag(3655, 0),                      // M4LBC
    number(2711, 7e1f),                 // Mb3LimRl
    number(871, 1.0f),                  // Mb3AmpO
    number(2460, 3.5f),                 // MbAtGa
    number(2470, 0.85f),                // MbRlGa
    number(2495, 2.0f),                 // Si2UpTr
    number(2718, 1.0f),                 // MB3Spri
    number(2461, 4.04f),                // MbAtGa
    number(2471, 0.55f),                // MbRlGa
    number(2496, 1.35f),                // Si2UpTr
    number(2719, 0.85f),                // MB3Spri
    number(2462, 5.0f),                 // MbAtGa
    number(2472, 0.55f),                // MbRlGa
    number(2497, 1.35f),                // Si2UpTr
    number(2720, 0.6f),                 // MB3Spri
    number(2463, 2.36f),                // MbAtGa
    number(2473, 0.7f),                 // MbRlGa
    number(2498, 1.1f),                 // Si2UpTr
    number(2721, 0.48f),                // MB3Spri
    number(2464, 1.8f),                 // MbAtGa
    number(2474, 0.6f),                 // MbRlGa
    number(2499, 1.2f),                 // Si2UpTr
    number(2722, 0.39f),                // MB3Spri
    number(2465, 1.3f),                 // MbAtGa
    number(2475, 0.55f),                // MbRlGa
    number(2500, 1.36f),                // Si2UpTr
    number(2723, 0.28f),                // MB3Spri
    number(2466, 1.2f),                 // MbAtGa
    number(2476, 0.6f),                 // MbRlGa
    number(2501, 1.45f),                // Si2UpTr
    number(2724, 0.24f),                // MB3Spri
    number(2467, 4.0f),                 // MbAtGa
    number(2477, 1.0f),                 // MbRlGa
    number(2502, 0.0f),                 // Si2UpTr
    number(2725, 0.0f),                 // MB3Spri
    number(2468, 4.0f),                 // MbAtGa
    number(2478, 4.0f),                 // MbRlGa
    number(2503, 0.0f),                 // Si2UpTr
    number(2726, 0.0f),                 // MB3Spri
    flag(1810, 0),                      // Mb3FAOn
    number(1820, 1.1f),                 // Mb3FARat
    number(1830, 0.0f),                 // Mb3FAttF
    number(1840, 1.0f),                 // Mb3FRelF
    number(1856, 1.0f),                 // Mb3FMin
    flag(1811, 0),                      // Mb3FAOn
    number(1821, 1.3826799f),           // Mb3FARat
    number(1831, 20.848955f),           // Mb3FAttF
    number(1841, 1.0f),                 // Mb3FRelF
    number(1857, 1.0f),                 // Mb3FMin
    flag(1812, 0),                      // Mb3FAOn
    number(1822, 2.559905f),            // Mb3FARat
    number(1832, 0.0f),                 // Mb3FAttF
    number(1842, 1.1961854f),           // Mb3FRelF
    number(1858, 1.0f),                 // Mb3FMin
    flag(1813, 0),                      // Mb3FAOn
    number(1823, 1.89224f),             // Mb3FARat
    number(1833, 5.32185f),             // Mb3FAttF
    number(1843, 1.5306005f),           // Mb3FRelF
    number(1859, 1.0f),                 // Mb3FMin
    flag(1814, 0),                      // Mb3FAOn
    number(1824, 1.5572912f),           // Mb3FARat
    number(1834, 4.377673f),            // Mb3FAttF
    number(1844, 1.4062408f),           // Mb3FRelF
    number(1860, 1.0001725f),           // Mb3FMin
    flag(1815, 0),                      // Mb3FAOn
    number(1825, 1.5392022f),           // Mb3FARat
    number(1835, 3.6886852f),           // Mb3FAttF
    number(1845, 1.2285104f),           // Mb3FRelF
    number(1861, 1.0f),                 // Mb3FMin
    flag(1816, 0),                      // Mb3FAOn
    number(1826, 1.5512347f),           // Mb3FARat
    number(1836, 3.5874736f),           // Mb3FAttF
    number(1846, 1.0998614f),           // Mb3FRelF
    number(1862, 1.0f),                 // Mb3FMin
    flag(1817, 0),                      // Mb3FAOn
    number(1827, 1.2953676f),           // Mb3FARat
    number(1837, 2.7e-8f),              // Mb3FAttF
    number(1847, 1.0f),                 // Mb3FRelF
    number(1863, 1.0f),                 // Mb3FMin
    flag(1818, 0),                      // Mb3FAOn
    number(1828, 1.25f),                // Mb3FARat
    number(1838, 0.0f),                 // Mb3FAttF
    number(1848, 1.0f),                 // Mb3FRelF
    number(1864, 1.0f),                 // Mb3FMin
    number(3041, 5e1f),                 // M4AThres
    flag(3746, 1),                      // M4NSlAuA
    number(3051, 1.0f),                 // M4NSlowA
    number(3061, 0.1f),                 // M4ASlow
    number(3071, 0.05f),                // M4ATSpd
    number(3042, 5e1f),                 // M4AThres
    flag(3747, 1),                      // M4NSlAuA
    number(3052, 1.0f),                 // M4NSlowA
    number(3062, 0.1f),                 // M4ASlow
    number(3072, 0.05f),                // M4ATSpd
    number(3043, 5e1f),                 // M4AThres
    flag(3748, 1),                      // M4NSlAuA
    number(3053, 1.0f),                 // M4NSlowA
    number(3063, 0.1f),                 // M4ASlow
    number(3073, 0.05f),                // M4ATSpd
    number(3044, 5e1f),                 // M4AThres
    flag(3749, 1),                      // M4NSlAuA
    number(3054, 1.0f),                 // M4NSlowA
    number(3064, 0.1f),                 // M4ASlow
    number(3074, 0.05f),                // M4ATSpd
    number(3045, 5e1f),                 // M4AThres
    flag(3750, 1),                      // M4NSlAuA
    number(3055, 1.0f),                 // M4NSlowA
    number(3065, 0.1f),                 // M4ASlow
    number(3075, 0.05f),                // M4ATSpd
    number(3046, 5e1f),                 // M4AThres
    flag(3751, 1),                      // M4NSlAuA
    number(3056, 1.0f),                 // M4NSlowA
    number(3066, 0.1f),                 // M4ASlow
    number(3076, 0.05f),                // M4ATSpd
    number(3047, 5e1f),                 // M4AThres
    flag(3752, 1),                      // M4NSlAuA
    number(3057, 1.0f),                 // M4NSlowA
    number(3067, 0.1f),                 // M4ASlow
    number(3077, 0.05f),                // M4ATSpd
    number(3048, 5e1f),                 // M4AThres
    flag(3753, 1),                      // M4NSlAuA
    number(3058, 1.0f),                 // M4NSlowA
    number(3068, 0.1f),                 // M4ASlow
    number(3078, 0.05f),                // M4ATSpd
    number(3049, 5e1f),                 // M4AThres
    flag(3754, 1),                      // M4NSlAuA
    number(3059, 1.0f),                 // M4NSlowA
    number(3069, 0.1f),                 // M4ASlow
    number(3079, 0.05f),                // M4ATSpd
    number(3081, 5e1f),                 // M4RThres
    flag(3756, 1),                      // M4NSlAuR
    number(3091, 1.0f),                 // M4NSlowR
    number(3101, 0.0f),                 // M4RSlow
    number(3111, 0.025f),               // M4RTSpd
    number(3121, 0.0f),                 // M4RNonL
    number(3082, 5e1f),                 // M4RThres
    flag(3757, 1),                      // M4NSlAuR
    number(3092, 1.0f),                 // M4NSlowR
    number(3102, 0.0f),                 // M4RSlow
    number(3112, 0.025f),               // M4RTSpd
    number(3122, 0.0f),                 // M4RNonL
    number(3083, 5e1f),                 // M4RThres
    flag(3758, 1),                      // M4NSlAuR
    number(3093, 1.0f),                 // M4NSlowR
    number(3103, 0.0f),                 // M4RSlow
    number(3113, 0.025f),               // M4RTSpd
    number(3123, 0.0f),                 // M4RNonL
    number(3084, 5e1f),                 // M4RThres
    flag(3759, 1),                      // M4NSlAuR
    number(3094, 1.0f),                 // M4NSlowR
    number(3104, 0.0f),                 // M4RSlow
    number(3114, 0.025f),               // M4RTSpd
    number(3124, 0.0f),                 // M4RNonL
    number(3085, 5e1f),                 // M4RThres
    flag(3760, 1),                      // M4NSlAuR
    number(3095, 1.0f),                 // M4NSlowR
    number(3105, 0.0f),                 // M4RSlow
    number(3115, 0.025f),               // M4RTSpd
    number(3125, 0.0f),                 // M4RNonL
    number(3086, 5e1f),                 // M4RThres
    flag(3761, 1),                      // M4NSlAuR
    number(3096, 1.0f),                 // M4NSlowR
    number(3106, 0.0f),                 // M4RSlow
    number(3116, 0.025f),               // M4RTSpd
    number(3126, 0.0f),                 // M4RNonL
    number(3087, 5e1f),                 // M4RThres
    flag(3762, 1),                      // M4NSlAuR
    number(3097, 1.0f),                 // M4NSlowR
    number(3107, 0.0f),                 // M4RSlow
    number(3117, 0.025f),               // M4RTSpd
    number(3127, 0.0f),                 // M4RNonL
    number(3088, 5e1f),                 // M4RThres
    flag(3763, 1),                      // M4NSlAuR
    number(3098, 1.0f),                 // M4NSlowR
    number(3108, 0.0f),                 // M4RSlow
    number(3118, 0.025f),               // M4RTSpd
    number(3128, 0.0f),                 // M4RNonL
    number(3089, 5e1f),                 // M4RThres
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
    flag(3131, 0),                      // M4B1770
    number(3171, 0.0f),                 // M4Ahead
    number(3161, 2e2f),                 // M4LPFS
    number(3152, 1.0f),                 // M4Peak
    flag(3132, 0),                      // M4B1770
    number(3172, 0.0f),                 // M4Ahead
    number(3162, 2e2f),                 // M4LPFS
    number(3153, 1.0f),                 // M4Peak
    flag(3133, 0),                      // M4B1770
    number(3173, 0.0f),                 // M4Ahead
    number(3163, 2e2f),                 // M4LPFS
    number(3154, 1.0f),                 // M4Peak
    flag(3134, 0),                      // M4B1770
    number(3174, 0.0f),                 // M4Ahead
    number(3164, 2e2f),                 // M4LPFS
    number(3155, 1.0f),                 // M4Peak
    flag(3135, 0),                      // M4B1770
    number(3175, 0.0f),                 // M4Ahead
    number(3165, 2e2f),                 // M4LPFS
    number(3156, 1.0f),                 // M4Peak
    flag(3136, 0),                      // M4B1770
    number(3176, 0.0f),                 // M4Ahead
    number(3166, 2e2f),                 // M4LPFS
    number(3157, 1.0f),                 // M4Peak
    flag(3137, 0),                      // M4B1770
    number(3177, 0.0f),                 // M4Ahead
    number(3167, 2e2f),                 // M4LPFS
    number(3158, 1.0f),                 // M4Peak
    flag(3138, 0),                      // M4B1770
    number(3178, 0.0f),                 // M4Ahead
    number(3168, 2e2f),                 // M4LPFS
    number(3159, 1.0f),                 // M4Peak
    flag(3139, 0),                      // M4B1770
    number(3179, 0.0f),                 // M4Ahead
    number(3169, 2e2f),                 // M4LPFS
    number(993, 5.0f),                  // Mb3Steep
    number(2771, 0.65f),                // Mb3FlatV
    number(984, 3.0f),                  // Mb3Steep
    number(994, 19.0f),                 // Mb3Steep
    number(2772, 0.85f),                // Mb3FlatV
    number(985, 14.0f),                 // Mb3Steep
    number(995, 23.0f),                 // Mb3Steep
    number(2773, 0.8f),                 // Mb3FlatV
    number(986, 16.0f),                 // Mb3Steep
    number(996, 24.0f),                 // Mb3Steep
    number(2774, 0.83f),                // Mb3FlatV
    number(987, 16.0f),                 // Mb3Steep
    number(997, 24.0f),                 // Mb3Steep
    number(2775, 0.82f),                // Mb3FlatV
    number(988, 16.0f),                 // Mb3Steep
    number(998, 38.0f),                 // Mb3Steep
    number(2776, 0.75f),                // Mb3FlatV
    number(989, 18.0f),                 // Mb3Steep
    number(999, 23.0f),                 // Mb3Steep
    number(2777, 1.0f),                 // Mb3FlatV
    number(990, 27.0f),                 // Mb3Steep
    number(1000, 21.0f),                // Mb3Steep
    number(2778, 0.75f),                // Mb3FlatV
    number(991, 23.0f),                 // Mb3Steep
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
    number(853, 0.3f),                  // Mb3ChSe
    text(873, "Peak"),                  // Mb3Dete
    number(883, 0.43f),                 // Mb3FB
    number(1867, 4.0f),                 // Mb3Look
    number(2507, 0.005f),               // Mb3LimD
    number(854, 0.3f),                  // Mb3ChSe
    text(874, "Peak"),                  // Mb3Dete
    number(884, 0.43f),                 // Mb3FB
    number(1868, 4.0f),                 // Mb3Look
    number(2508, 0.01f),                // Mb3LimD
    number(855, 0.3f),                  // Mb3ChSe
    text(875, "Peak"),                  // Mb3Dete
    number(885, 0.65f),                 // Mb3FB
    number(1869, 0.9f),                 // Mb3Look
    number(2509, 0.026f),               // Mb3LimD
    number(856, 0.3f),                  // Mb3ChSe
    text(876, "Peak"),                  // Mb3Dete
    number(886, 0.65f),                 // Mb3FB
    number(1870, 2.5f),                 // Mb3Look
    number(2510, 0.036f),               // Mb3LimD
    number(857, 0.3f),                  // Mb3ChSe
    text(877, "Peak"),                  // Mb3Dete
    number(887, 0.64f),                 // Mb3FB
    number(1871, 1.5f),                 // Mb3Look
    number(2511, 0.04f),                // Mb3LimD
    number(858, 0.3f),                  // Mb3ChSe
    text(878, "Peak"),                  // Mb3Dete
    number(888, 0.63f),                 // Mb3FB
    number(1872, 0.4f),                 // Mb3Look
    number(2512, 0.05f),                // Mb3LimD
    number(859, 0.3f),                  // Mb3ChSe
    text(879, "Peak"),                  // Mb3Dete
    number(889, 0.62f),                 // Mb3FB
    number(1873, 0.1f),                 // Mb3Look
    number(2513, 0.06f),                // Mb3LimD
    number(860, 0.0f),                  // Mb3ChSe
    text(880, "Peak"),                  // Mb3Dete
    number(890, 0.8f),                  // Mb3FB
    number(1874, 0.0f),                 // Mb3Look
    number(2514, 0.03f),                // Mb3LimD
    number(861, 0.0f),                  // Mb3ChSe
    text(881, "Peak"),                  // Mb3Dete
    number(891, 1.0f),                  // Mb3FB
    number(1875, 0.0f),                 // Mb3Look
    number(2515, 0.03f),                // Mb3LimD
    number(2661, 4e1f),                 // MB3RmsBS
    number(2671, 1.5678f),              // MB3PkBV
    number(2681, 1.6e2f),               // MB3PkBS
    number(2691, 3.0f),                 // MB3PkBP
    number(2662, 21.902617f),           // MB3RmsBS
    number(2672, 1.5678f),              // MB3PkBV
    number(2682, 1.6e2f),               // MB3PkBS
    number(2692, 3.0f),                 // MB3PkBP
    number(2663, 9.8404255f),           // MB3RmsBS
    number(2673, 1.5678f),              // MB3PkBV
    number(2683, 1.6e2f),               // MB3PkBS
    number(2693, 3.0f),                 // MB3PkBP
    number(2664, 5.0085354f),           // MB3RmsBS
    number(2674, 1.5678f),              // MB3PkBV
    number(2684, 1.6e2f),               // MB3PkBS
    number(2694, 3.0f),                 // MB3PkBP
    number(2665, 3.1550627f),           // MB3RmsBS
    number(2675, 1.5678f),              // MB3PkBV
    number(2685, 1.6e2f),               // MB3PkBS
    number(2695, 3.0f),                 // MB3PkBP
    number(2666, 2.446093f),            // MB3RmsBS
    number(2676, 0.1f),                 // MB3PkBV
    number(2686, 1.6e2f),               // MB3PkBS
    number(2696, 5.0f),                 // MB3PkBP
    number(2667, 21.0f),                // MB3RmsBS
    number(2677, 1.5678f),              // MB3PkBV
    number(2687, 1.6e2f),               // MB3PkBS
    number(2697, 3.0f),                 // MB3PkBP
    number(2668, 2.1437411f),           // MB3RmsBS
    number(2678, 1.5678f),              // MB3PkBV
    number(2688, 1.6e2f),               // MB3PkBS
    number(2698, 3.0f),                 // MB3PkBP
    number(2669, 2.1232066f),           // MB3RmsBS
    number(2679, 1.5678f),              // MB3PkBV
    number(2689, 1.6e2f),               // MB3PkBS
    number(2699, 3.0f),                 // MB3PkBP
};

// Nineteen general steps are followed by ten sets of six, unlike the nine sets in the other
// multiband segments. With b from 0 to 9 a set uses ids 320+b, 75+b, 35+b, 45+b, 55+b and 65+b.
// For b = 6 these are 326 (2756.25), 81, 41, 51, 61 and 71. In every set the down rate (55+b) is
// larger than the up rate (45+b), for example 6.6267e-5 against 9.777e-6 in the first. The values
// of 65+b never rise from one set to the next, going from 2.0671854 to 1.7173886. MbEnable is 0,
// though all sets are filled.
constexpr PresetStep kMultibandCompressor[] = {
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
    number(95, 2e1f),                   // MbFiClp
    number(320, 54.701233f),            // MbFrqB%02d
    number(75, 1.3562274f),             // MbEquB%02d
    number(35, 5149.0f),                // MbMaxB%02d
    number(45, 9.777e-6f),              // MbUp_B%02d
    number(55, 6.6267e-5f),             // MbDowB%02d
    number(65, 2.0671854f),             // MbClpB%02d
    number(321, 110.15463f),            // MbFrqB%02d
    number(76, 1.3338927f),             // MbEquB%02d
    number(36, 5534.0f),                // MbMaxB%02d
    number(46, 2.3436e-5f),             // MbUp_B%02d
    number(56, 0.000192302f),           // MbDowB%02d
    number(66, 2.0671854f),             // MbClpB%02d
    number(322, 191.34758f),            // MbFrqB%02d
    number(77, 1.374663f),              // MbEquB%02d
    number(37, 6314.0f),                // MbMaxB%02d
    number(47, 7.4691e-5f),             // MbUp_B%02d
    number(57, 0.000358778f),           // MbDowB%02d
    number(67, 2.0671854f),             // MbClpB%02d
    number(323, 400.04718f),            // MbFrqB%02d
    number(78, 1.237536f),              // MbEquB%02d
    number(38, 6062.0f),                // MbMaxB%02d
    number(48, 7.0258e-5f),             // MbUp_B%02d
    number(58, 0.000853011f),           // MbDowB%02d
    number(68, 2.0671854f),             // MbClpB%02d
    number(324, 800.11536f),            // MbFrqB%02d
    number(79, 1.5000432f),             // MbEquB%02d
    number(39, 6396.0f),                // MbMaxB%02d
    number(49, 6.3046e-5f),             // MbUp_B%02d
    number(59, 0.000854655f),           // MbDowB%02d
    number(69, 2.0671854f),             // MbClpB%02d
    number(325, 1398.768f),             // MbFrqB%02d
    number(80, 1.2556977f),             // MbEquB%02d
    number(40, 6.59e3f),                // MbMaxB%02d
    number(50, 5.9459e-5f),             // MbUp_B%02d
    number(60, 0.000806134f),           // MbDowB%02d
    number(70, 1.9757946f),             // MbClpB%02d
    number(326, 2756.25f),              // MbFrqB%02d
    number(81, 1.2989281f),             // MbEquB%02d
    number(41, 6812.0f),                // MbMaxB%02d
    number(51, 5.2542e-5f),             // MbUp_B%02d
    number(61, 0.000804106f),           // MbDowB%02d
    number(71, 1.8823478f),             // MbClpB%02d
    number(327, 5570.0815f),            // MbFrqB%02d
    number(82, 1.3553225f),             // MbEquB%02d
    number(42, 6174.0f),                // MbMaxB%02d
    number(52, 4.7483e-5f),             // MbUp_B%02d
    number(62, 0.000917948f),           // MbDowB%02d
    number(72, 1.8789744f),             // MbClpB%02d
    number(328, 8122.889f),             // MbFrqB%02d
    number(83, 1.4585323f),             // MbEquB%02d
    number(43, 5881.0f),                // MbMaxB%02d
    number(53, 3.688e-5f),              // MbUp_B%02d
    number(63, 0.00112235f),            // MbDowB%02d
    number(73, 1.7385494f),             // MbClpB%02d
    number(329, 12921.783f),            // MbFrqB%02d
    number(84, 1.5673363f),             // MbEquB%02d
    number(44, 4902.0f),                // MbMaxB%02d
    number(54, 3.7066e-5f),             // MbUp_B%02d
    number(64, 0.004810817f),           // MbDowB%02d
    number(74, 1.7173886f),             // MbClpB%02d
};

// Unlike the plain diagonal in kMultibandCompressor3, the 9 by 9 coupling table here is filled in.
// Counting r and c from 0, a cell has id 3467 + 10r + c. Row 3 holds 1.0 at 3500 and falls away on
// both sides, to 0.2819022 at 3499 and 0.28210384 at 3501. Rows 1 to 5 mirror each other, so 3479
// equals 3488, but 3468 and 3477 differ. Sets eight and nine couple only to themselves. Speeds
// keep one proportion: 3217 to 3219 are 1.8, 1.2 and 0.6, and 3267 to 3269 are 5.625, 3.75 and
// 1.875, both 3 to 2 to 1.
constexpr PresetStep kMultibandCompressor5[] = {
    flag(3182, 1),                      // Mb5Enab
    number(3183, 1.0f),                 // Mb5Dens
    number(3184, 1.0f),                 // Mb5Aggr
    number(3185, 1.0f),                 // Mb5Drive
    number(3186, 1.0f),                 // Mb5Amp
    number(3187, 1.0f),                 // Mb5AttM
    number(3188, 1.0f),                 // Mb5RelM
    flag(3191, 0),                      // Mb5HiMed
    number(3193, 7.0f),                 // Mb5Bands
    number(3194, 0.5048477f),           // Mb5Flat
    flag(3195, 0),                      // Mb5FlatTp
    number(3196, 0.54f),                // Mb5Flat
    flag(3812, 1),                      // Mb5FlatBF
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
    number(3207, 4e1f),                 // Mb5Frq%02d
    number(3217, 1.8f),                 // Si2Dwn
    number(3227, 5e1f),                 // M4AThres
    flag(3766, 1),                      // M5NSlAuA
    number(3237, 1.0f),                 // M4NSlowA
    number(3247, 0.1f),                 // M4ASlow
    number(3257, 0.05f),                // M4ATSpd
    number(3208, 1.3e2f),               // Mb5Frq%02d
    number(3218, 1.2f),                 // Si2Dwn
    number(3228, 5e1f),                 // M4AThres
    flag(3767, 1),                      // M5NSlAuA
    number(3238, 1.0f),                 // M4NSlowA
    number(3248, 0.1f),                 // M4ASlow
    number(3258, 0.05f),                // M4ATSpd
    number(3209, 3.3e2f),               // Mb5Frq%02d
    number(3219, 0.6f),                 // Si2Dwn
    number(3229, 5e1f),                 // M4AThres
    flag(3768, 1),                      // M5NSlAuA
    number(3239, 1.0f),                 // M4NSlowA
    number(3249, 0.1f),                 // M4ASlow
    number(3259, 0.05f),                // M4ATSpd
    number(3210, 8.6e2f),               // Mb5Frq%02d
    number(3220, 0.6f),                 // Si2Dwn
    number(3230, 5e1f),                 // M4AThres
    flag(3769, 1),                      // M5NSlAuA
    number(3240, 1.0f),                 // M4NSlowA
    number(3250, 0.1f),                 // M4ASlow
    number(3260, 0.05f),                // M4ATSpd
    number(3211, 2.24e3f),              // Mb5Frq%02d
    number(3221, 0.6f),                 // Si2Dwn
    number(3231, 5e1f),                 // M4AThres
    flag(3770, 1),                      // M5NSlAuA
    number(3241, 1.0f),                 // M4NSlowA
    number(3251, 0.1f),                 // M4ASlow
    number(3261, 0.05f),                // M4ATSpd
    number(3212, 5.8e3f),               // Mb5Frq%02d
    number(3222, 0.6f),                 // Si2Dwn
    number(3232, 5e1f),                 // M4AThres
    flag(3771, 1),                      // M5NSlAuA
    number(3242, 1.0f),                 // M4NSlowA
    number(3252, 0.1f),                 // M4ASlow
    number(3262, 0.05f),                // M4ATSpd
    number(3213, 1.5e4f),               // Mb5Frq%02d
    number(3223, 0.6f),                 // Si2Dwn
    number(3233, 5e1f),                 // M4AThres
    flag(3772, 1),                      // M5NSlAuA
    number(3243, 1.0f),                 // M4NSlowA
    number(3253, 0.1f),                 // M4ASlow
    number(3263, 0.05f),                // M4ATSpd
    number(3214, 2e4f),                 // Mb5Frq%02d
    number(3224, 0.6f),                 // Si2Dwn
    number(3234, 5e1f),                 // M4AThres
    flag(3773, 1),                      // M5NSlAuA
    number(3244, 1.0f),                 // M4NSlowA
    number(3254, 0.1f),                 // M4ASlow
    number(3264, 0.05f),                // M4ATSpd
    number(3215, 2.2e4f),               // Mb5Frq%02d
    number(3225, 0.6f),                 // Si2Dwn
    number(3235, 5e1f),                 // M4AThres
    flag(3774, 1),                      // M5NSlAuA
    number(3245, 1.0f),                 // M4NSlowA
    number(3255, 0.1f),                 // M4ASlow
    number(3265, 0.05f),                // M4ATSpd
    number(3267, 5.625f),               // M5Ups
    number(3277, 5e1f),                 // M5RThres
    flag(3776, 1),                      // M5NSlAuR
    number(3287, 1.0f),                 // M5NSlowR
    number(3297, 0.0f),                 // M5RSlow
    number(3307, 0.025f),               // M5RTSpd
    number(3317, 0.0f),                 // M5RNonL
    number(3268, 3.75f),                // M5Ups
    number(3278, 5e1f),                 // M5RThres
    flag(3777, 1),                      // M5NSlAuR
    number(3288, 1.0f),                 // M5NSlowR
    number(3298, 0.0f),                 // M5RSlow
    number(3308, 0.025f),               // M5RTSpd
    number(3318, 0.0f),                 // M5RNonL
    number(3269, 1.875f),               // M5Ups
    number(3279, 5e1f),                 // M5RThres
    flag(3778, 1),                      // M5NSlAuR
    number(3289, 1.0f),                 // M5NSlowR
    number(3299, 0.0f),                 // M5RSlow
    number(3309, 0.025f),               // M5RTSpd
    number(3319, 0.0f),                 // M5RNonL
    number(3270, 1.875f),               // M5Ups
    number(3280, 5e1f),                 // M5RThres
    flag(3779, 1),                      // M5NSlAuR
    number(3290, 1.0f),                 // M5NSlowR
    number(3300, 0.0f),                 // M5RSlow
    number(3310, 0.025f),               // M5RTSpd
    number(3320, 0.0f),                 // M5RNonL
    number(3271, 1.875f),               // M5Ups
    number(3281, 5e1f),                 // M5RThres
    flag(3780, 1),                      // M5NSlAuR
    number(3291, 1.0f),                 // M5NSlowR
    number(3301, 0.0f),                 // M5RSlow
    number(3311, 0.025f),               // M5RTSpd
    number(3321, 0.0f),                 // M5RNonL
    number(3272, 1.875f),               // M5Ups
    number(3282, 5e1f),                 // M5RThres
    flag(3781, 1),                      // M5NSlAuR
    number(3292, 1.0f),                 // M5NSlowR
    number(3302, 0.0f),                 // M5RSlow
    number(3312, 0.025f),               // M5RTSpd
    number(3322, 0.0f),                 // M5RNonL
    number(3273, 1.875f),               // M5Ups
    number(3283, 5e1f),                 // M5RThres
    flag(3782, 1),                      // M5NSlAuR
    number(3293, 1.0f),                 // M5NSlowR
    number(3303, 0.0f),                 // M5RSlow
    number(3313, 0.025f),               // M5RTSpd
    number(3323, 0.0f),                 // M5RNonL
    number(3274, 1.875f),               // M5Ups
    number(3284, 5e1f),                 // M5RThres
    flag(3783, 1),                      // M5NSlAuR
    number(3294, 1.0f),                 // M5NSlowR
    number(3304, 0.0f),                 // M5RSlow
    number(3314, 0.025f),               // M5RTSpd
    number(3324, 0.0f),                 // M5RNonL
    number(3275, 1.875f),               // M5Ups
    number(3285, 5e1f),                 // M5RThres
    flag(3784, 1),                      // M5NSlAuR
    number(3295, 1.0f),                 // M5NSlowR
    number(3305, 0.0f),                 // M5RSlow
    number(3315, 0.025f),               // M5RTSpd
    number(3325, 0.0f),                 // M5RNonL
    number(3657, 4.0f),                 // M4GSpd
    number(3667, 0.0f),                 // M4GStp
    number(3677, 0.0f),                 // M4GSlw
    number(3658, 4.0f),                 // M4GSpd
    number(3668, 0.0f),                 // M4GStp
    number(3678, 0.0f),                 // M4GSlw
    number(3659, 4.0f),                 // M4GSpd
    number(3669, 0.0f),                 // M4GStp
    number(3679, 0.0f),                 // M4GSlw
    number(3660, 4.0f),                 // M4GSpd
    number(3670, 0.0f),                 // M4GStp
    number(3680, 0.0f),                 // M4GSlw
    number(3661, 4.0f),                 // M4GSpd
    number(3671, 0.0f),                 // M4GStp
    number(3681, 0.0f),                 // M4GSlw
    number(3662, 4.0f),                 // M4GSpd
    number(3672, 0.0f),                 // M4GStp
    number(3682, 0.0f),                 // M4GSlw
    number(3663, 4.0f),                 // M4GSpd
    number(3673, 0.0f),                 // M4GStp
    number(3683, 0.0f),                 // M4GSlw
    number(3664, 4.0f),                 // M4GSpd
    number(3674, 0.0f),                 // M4GStp
    number(3684, 4060.0046f),           // M4GSlw
    number(3665, 4.0f),                 // M4GSpd
    number(3675, 0.0f),                 // M4GStp
    number(3685, 3199.6797f),           // M4GSlw
    number(3736, 1.0f),                 // Mb5Dens
    number(3327, 8192.0f),              // Mb5Thre
    number(3337, 1.0f),                 // Si2Knee
    number(3387, 1.0f),                 // Mb5AmpO
    number(3737, 1.0f),                 // Mb5Dens
    number(3328, 8192.0f),              // Mb5Thre
    number(3338, 1.0f),                 // Si2Knee
    number(3388, 1.0f),                 // Mb5AmpO
    number(3738, 1.0f),                 // Mb5Dens
    number(3329, 8192.0f),              // Mb5Thre
    number(3339, 1.0f),                 // Si2Knee
    number(3389, 1.0f),                 // Mb5AmpO
    number(3739, 1.0f),                 // Mb5Dens
    number(3330, 8192.0f),              // Mb5Thre
    number(3340, 1.0f),                 // Si2Knee
    number(3390, 1.0f),                 // Mb5AmpO
    number(3740, 1.0f),                 // Mb5Dens
    number(3331, 8192.0f),              // Mb5Thre
    number(3341, 1.0f),                 // Si2Knee
    number(3391, 1.0f),                 // Mb5AmpO
    number(3741, 1.0f),                 // Mb5Dens
    number(3332, 8192.0f),              // Mb5Thre
    number(3342, 1.0f),                 // Si2Knee
    number(3392, 1.0f),                 // Mb5AmpO
    number(3742, 1.0f),                 // Mb5Dens
    number(3333, 8192.0f),              // Mb5Thre
    number(3343, 1.0f),                 // Si2Knee
    number(3393, 1.0f),                 // Mb5AmpO
    number(3743, 1.0f),                 // Mb5Dens
    number(3334, 8192.0f),              // Mb5Thre
    number(3344, 1.0f),                 // Si2Knee
    number(3394, 1.0f),                 // Mb5AmpO
    number(3744, 1.0f),                 // Mb5Dens
    number(3335, 8192.0f),              // Mb5Thre
    number(3345, 1.0f),                 // Si2Knee
    number(3395, 1.0f),                 // Mb5AmpO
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
    number(3623, 2097152.0f),           // Mb5Lim
    number(3613, 4.0f),                 // M5LTIME
    flag(3693, 0),                      // M5LBC
    number(3624, 2097152.0f),           // Mb5Lim
    number(3614, 4.0f),                 // M5LTIME
    flag(3694, 0),                      // M5LBC
    number(3625, 2097152.0f),           // Mb5Lim
    number(3615, 4.0f),                 // M5LTIME
    flag(3695, 0),                      // M5LBC
    number(3397, 1.0f),                 // Mb5FB
    number(3407, 1e3f),                 // Mb5Rat
    number(3347, 1.0f),                 // Mb5ChSe
    text(3357, "Peak"),                 // Mb5Dete
    number(3367, 1.0f),                 // M4Peak
    flag(3377, 0),                      // M4B1770
    number(3427, 0.0f),                 // M4Ahead
    number(3417, 2e2f),                 // M4LPFS
    number(3398, 1.0f),                 // Mb5FB
    number(3408, 1e3f),                 // Mb5Rat
    number(3348, 1.0f),                 // Mb5ChSe
    text(3358, "Peak"),                 // Mb5Dete
    number(3368, 1.0f),                 // M4Peak
    flag(3378, 0),                      // M4B1770
    number(3428, 0.0f),                 // M4Ahead
    number(3418, 2e2f),                 // M4LPFS
    number(3399, 1.0f),                 // Mb5FB
    number(3409, 1e3f),                 // Mb5Rat
    number(3349, 1.0f),                 // Mb5ChSe
    text(3359, "Peak"),                 // Mb5Dete
    number(3369, 1.0f),                 // M4Peak
    flag(3379, 0),                      // M4B1770
    number(3429, 0.0f),                 // M4Ahead
    number(3419, 2e2f),                 // M4LPFS
    number(3400, 1.0f),                 // Mb5FB
    number(3410, 1e3f),                 // Mb5Rat
    number(3350, 1.0f),                 // Mb5ChSe
    text(3360, "Peak"),                 // Mb5Dete
    number(3370, 1.0f),                 // M4Peak
    flag(3380, 0),                      // M4B1770
    number(3430, 0.0f),                 // M4Ahead
    number(3420, 2e2f),                 // M4LPFS
    number(3401, 1.0f),                 // Mb5FB
    number(3411, 1e3f),                 // Mb5Rat
    number(3351, 1.0f),                 // Mb5ChSe
    text(3361, "Peak"),                 // Mb5Dete
    number(3371, 1.0f),                 // M4Peak
    flag(3381, 0),                      // M4B1770
    number(3431, 0.0f),                 // M4Ahead
    number(3421, 2e2f),                 // M4LPFS
    number(3402, 1.0f),                 // Mb5FB
    number(3412, 1e3f),                 // Mb5Rat
    number(3352, 1.0f),                 // Mb5ChSe
    text(3362, "Peak"),                 // Mb5Dete
    number(3372, 1.0f),                 // M4Peak
    flag(3382, 0),                      // M4B1770
    number(3432, 0.0f),                 // M4Ahead
    number(3422, 2e2f),                 // M4LPFS
    number(3403, 1.0f),                 // Mb5FB
    number(3413, 1e3f),                 // Mb5Rat
    number(3353, 1.0f),                 // Mb5ChSe
    text(3363, "Peak"),                 // Mb5Dete
    number(3373, 1.0f),                 // M4Peak
    flag(3383, 0),                      // M4B1770
    number(3433, 0.0f),                 // M4Ahead
    number(3423, 2e2f),                 // M4LPFS
    number(3404, 1.0f),                 // Mb5FB
    number(3414, 1e3f),                 // Mb5Rat
    number(3354, 1.0f),                 // Mb5ChSe
    text(3364, "Peak"),                 // Mb5Dete
    number(3374, 1.0f),                 // M4Peak
    flag(3384, 0),                      // M4B1770
    number(3434, 0.0f),                 // M4Ahead
    number(3424, 2e2f),                 // M4LPFS
    number(3405, 1.0f),                 // Mb5FB
    number(3415, 1e3f),                 // Mb5Rat
    number(3355, 1.0f),                 // Mb5ChSe
    text(3365, "Peak"),                 // Mb5Dete
    number(3375, 1.0f),                 // M4Peak
    flag(3385, 0),                      // M4B1770
    number(3435, 0.0f),                 // M4Ahead
    number(3425, 2e2f),                 // M4LPFS
    number(3447, 32.0f),                // Mb5Steep
    number(3457, 0.75f),                // Mb5FlatV
    number(3438, 32.0f),                // Mb5Steep
    number(3448, 32.0f),                // Mb5Steep
    number(3458, 0.75f),                // Mb5FlatV
    number(3439, 32.0f),                // Mb5Steep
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
    number(3468, 0.061055545f),         // Mb5Coup
    number(3469, 0.017820166f),         // Mb5Coup
    number(3470, 0.005023544f),         // Mb5Coup
    number(3471, 0.001417162f),         // Mb5Coup
    number(3472, 0.000402926f),         // Mb5Coup
    number(3473, 0.000196173f),         // Mb5Coup
    number(3474, 0.0f),                 // Mb5Coup
    number(3475, 0.0f),                 // Mb5Coup
    flag(3567, 1),                      // Mb5CoupA
    flag(3577, 1),                      // Mb5CoupN
    number(3477, 0.32854596f),          // Mb5Coup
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
    number(3487, 0.10239659f),          // Mb5Coup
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
    number(3497, 0.029408535f),         // Mb5Coup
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
    number(3507, 0.008339412f),         // Mb5Coup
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
    number(3517, 0.002374502f),         // Mb5Coup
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
    number(3527, 0.000196196f),         // Mb5Coup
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

// Two choices that look like a flag and a number are text here: \"Yes\" for 243 and \"6\" for 379.
// Writing them with flag() or number() would make steps of another kind. The label BpPost stands
// for both 407 and 408, which are each 0. The two frequencies are far apart, 21.0 for setting 100
// and 24000 (2.4e4f) for setting 99. The latter is higher than the 15500 that kFMTransmitter gives
// to 2861, so these are independent settings and lowering one does not lower the other.
constexpr PresetStep kOutputFilter[] = {
    flag(98, 1),                        // BpEnable
    number(100, 21.0f),                 // BpHigFrq
    text(243, "Yes"),                   // BpPlMode
    text(379, "6"),                     // BpPlOrd
    flag(407, 0),                       // BpPost
    flag(408, 0),                       // BpPost
    number(99, 2.4e4f),                 // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

// The four frequencies form two spans that do not overlap: 63 to 200 for 247 and 248, and 230 to
// 280 for 249 and 250. Keep the first of each pair below the second, and the first span below the
// second, when moving them. BbEnable is 0, yet flag 252 (BbClpRel) is 1 and all numbers are
// present, so the group is complete even while its first flag is cleared. Settings 2857 and 529
// have ids outside the 244 to 253 run and still belong between 245 and 247.
constexpr PresetStep kBassBoost[] = {
    flag(244, 0),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(2857, 0.5f),                 // BbDrive
    number(529, 0.2f),                  // BbStren
    number(247, 63.0f),                 // BbFrq1
    number(248, 2e2f),                  // BbFrq2
    number(249, 2.3e2f),                // BbHFrq1
    number(250, 2.8e2f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 0.8f),                  // BbClp
    flag(253, 0),                       // BbPreLou
};

// Laid out much like kPostAgcCompressor and ending in the same way, with a flag (564) and its
// curve (565). Si2Enab is 0, while that curve flag is 1. The labels are no guide to the owner:
// S3AThres is 3022 here but 3710 in kPostAgcCompressor, and labels such as Si2Rat also appear in
// kMultibandCompressor3 with ids 903 to 911. The value of 554, 198.7589, is nearly 50 times the
// 4.0 of 555, a far wider gap than the factor of about 11 between the matching 1264 and 1265. The
// limit in 558 is again 2 to the power 21.
constexpr PresetStep kSinglebandCompressor2[] = {
    flag(549, 0),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    text(3699, "New"),                  // Sb12
    number(1887, 0.99573845f),          // Si2Dens
    number(1888, 1.0f),                 // Si2Aggr
    number(551, 1.0f),                  // Si2Amp
    number(823, 1.0f),                  // Si2AmpO
    number(552, 18575.922f),            // Si2Thre
    number(557, 0.0f),                  // Si2Knee
    number(555, 4.0f),                  // Si2Dwn
    number(3022, 5e1f),                 // S3AThres
    flag(3788, 1),                      // S3NSlAuA
    number(3020, 1.0f),                 // S3NSlowA
    number(3021, 0.1f),                 // S3ASlow
    number(3037, 0.05f),                // S3ATSpd
    number(2458, 1.4f),                 // Si2AtGa
    number(558, 2097152.0f),            // Si2Lim
    number(3698, 4.0f),                 // S3LTIME
    number(2506, 0.03f),                // Si2LimD
    number(2702, 7e1f),                 // Si2LimRl
    flag(3706, 0),                      // S3LBC
    number(554, 198.7589f),             // Si2Ups
    number(3025, 5e1f),                 // S3RThres
    flag(3789, 1),                      // S3NSlAuR
    number(3023, 1.0f),                 // S3NSlowR
    number(3024, 0.0f),                 // S3RSlow
    number(3038, 0.025f),               // S3RTSpd
    number(3026, 0.0f),                 // S3RNonL
    number(824, 0.0f),                  // Si2Brak
    number(2459, 0.8f),                 // Si2RlGa
    number(2494, 0.0f),                 // Si2UpTr
    number(2717, 0.14f),                // Si2Spri
    number(3703, 4.0f),                 // Si2GSpd
    number(3704, 0.0f),                 // Si2GStp
    number(556, 0.1f),                  // Si2Gat
    text(822, "Peak"),                  // Si2Dete
    number(3028, 1.0f),                 // S3Peak
    flag(560, 0),                       // Si2B1770
    flag(561, 0),                       // Si2B1770
    number(821, 1.0f),                  // Si2FB
    number(553, 1e3f),                  // Si2Rat
    number(559, 0.33f),                 // Si2ChSe
    number(3039, 2e2f),                 // S3LPFS
    number(3040, 0.0f),                 // S3Ahead
    number(1878, 2.0f),                 // Si2Look
    flag(1806, 0),                      // Si2FAOn
    number(1807, 2.0f),                 // Si2FARat
    number(1855, 4.0f),                 // Si2FMin
    number(1852, 1.5f),                 // Si2FAttF
    number(1853, 1.0f),                 // Si2FRelF
    number(562, 0.0f),                  // Si2DyRi
    number(563, 0.0f),                  // Si2DyRi
    number(2617, 1e1f),                 // Si2RmsBS
    number(2618, 1.5678f),              // Si2PkBV
    number(2619, 1.6e2f),               // Si2PkBS
    number(2620, 3.0f),                 // Si2PkBP
    flag(564, 1),                       // Si2PeqOn
    curve(565, kSinglebandSideChain_1007_fm),  // Si2PEQ
};

constexpr PresetStep kSinglebandCompressorB[] = {
    flag(281, 0),                       // SiEnab
    flag(282, 0),                       // SiDiff
    flag(287, 0),                       // SiAgc
    number(283, 1.5f),                  // SiMaxVol
    number(284, 0.004095f),             // SiUpSp
    number(285, 0.000539601f),          // SiDownSp
    number(286, 0.0f),                  // SiCoLi
    number(288, 2.5e4f),                // SiAgMaxV
    number(447, 7e-6f),                 // SiAgUpSp
    number(448, 0.000241506f),          // SiAgDnSp
    number(289, 1.5f),                  // SiRmPA1
};

// Middle stretch of the common settings and only one step long, since sections on either side of
// it separate it from kCommonA and kCommonC in body order. Id 10 would fall between the 7 of
// kCommonA and the 11 that opens kNoiseGate if ids decided the order, but both of those come much
// earlier in the body. The flag is 1.
constexpr PresetStep kCommonB[] = {
    flag(10, 1),                        // HaEnab
};

// A flag and its number, with neighbouring ids 278 and 279. The next id, 280, is not part of this
// group: it is set in kCommonC, among steps with quite different ids. The number is 15.0, written
// as a float like the other numbers, so keep the f suffix when changing it. Without the suffix the
// literal would be a double that has to be converted.
constexpr PresetStep kLossyCompressionOutputOptimization[] = {
    flag(278, 1),                       // LoEnab
    number(279, 15.0f),                 // LoTime
};

// All four flags are 0: 105, 106, 206 and 204. The numbers beside them remain set, 1.0 for 107 and
// 1.75 for 205. Since 205 comes straight after the cleared flag 204, the two are best read and
// changed as a pair. Clearing or setting 105 does not touch the flags below it, as each is a step
// of its own. The ids fall from 206 to 204 and then go up to 205, an order to be left as it is.
constexpr PresetStep kFinalLimiter[] = {
    flag(105, 0),                       // FiLiEnab
    flag(106, 0),                       // FiLiDiff
    number(107, 1.0f),                  // FiLiAmp
    flag(206, 0),                       // FiLiLoCp
    flag(204, 0),                       // FiLiPrOn
    number(205, 1.75f),                 // FiLiPrAm
};

// Last of the three common stretches, with 76 steps and the only curve of 64 points. A label may
// hide two kinds of setting: LdBsSlop is the number 1.2 for 3001 but a flag for 2880, and LdDisHi
// is a number for 411 but a flag for 2518. LdBsClSt covers three numbers, 4.0 for 409, 0.9 for 311
// and 4.0 for 410. Always go by the id. Setting 2835 holds \"16\" as text. The value 131072 in 419
// is 2 to the power 17. Flag 2584 is 0, with 2585 to 2587 and the flat curve still following it.
constexpr PresetStep kCommonC[] = {
    flag(539, 1),                       // LdEnab
    number(8, 0.8f),                    // LdVal
    flag(349, 1),                       // OvEnab
    flag(2833, 1),                      // LdPreOn
    flag(2834, 0),                      // LdPreDIF
    flag(2840, 0),                      // LdPreHea
    text(2835, "16"),                   // LdPreBnd
    number(2836, 0.72f),                // LdPreLvC
    number(2856, 0.96f),                // LdPreLvT
    number(2838, 1.0f),                 // LdPreSmo
    number(2842, 0.0f),                 // LdPreTon
    number(2843, 0.5f),                 // LdPreToT
    flag(2839, 0),                      // LdPreAB
    number(441, 0.51f),                 // LdBsShSt
    number(442, 1.6e2f),                // LdBsShFr
    number(2845, 1.0f),                 // LdBsShBa
    flag(262, 0),                       // LdBsDc
    flag(212, 0),                       // LdBsPrEn
    flag(213, 0),                       // LdBsPr2S
    number(214, 2e2f),                  // LdBsFilt
    number(215, 1e2f),                  // LdBsShap
    number(419, 131072.0f),             // LdHiDees
    number(468, 0.25f),                 // LdHiDeSl
    flag(3036, 1),                      // LdSmallF
    flag(436, 1),                       // LdGapAlw
    flag(437, 1),                       // LdGapAHq
    flag(438, 1),                       // LdGapPre
    flag(439, 1),                       // LdGapPHq
    number(397, 6.0f),                  // LdQual
    flag(389, 1),                       // LdOverLq
    flag(404, 1),                       // LdOverLq
    number(280, 0.1f),                  // LdRefl
    flag(420, 1),                       // LdBsEnab
    flag(2858, 0),                      // LdProDIF
    number(3001, 1.2f),                 // LdBsSlop
    flag(3002, 1),                      // LdVoice
    number(545, 0.005f),                // LdBsDely
    number(546, 2.0f),                  // LdBsDeMx
    number(826, 0.5f),                  // LdBsDeSt
    number(547, 2e1f),                  // LdBsDeRs
    flag(440, 0),                       // LdAsymBs
    flag(2880, 1),                      // LdBsSlop
    number(409, 4.0f),                  // LdBsClSt
    number(395, 1e2f),                  // LdBsClF1
    number(396, 1.6e2f),                // LdBsClF2
    number(311, 0.9f),                  // LdBsClSt
    number(294, 0.8f),                  // LdBsClDy
    number(394, 2.33f),                 // LdSensMi
    number(398, 4.0f),                  // LdSmooW
    number(399, 0.27863947f),           // LdSmooSt
    number(2844, 1.6f),                 // LdHiClip
    number(449, 0.33f),                 // LdSensHi
    number(400, 0.005f),                // LdHiDiAl
    number(410, 4.0f),                  // LdBsClSt
    number(443, 0.05f),                 // LdHiPrio
    number(465, 1.0f),                  // LdAirSho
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
    curve(2520, kControlledDistortion_1007_fm),  // ClPEQ
    flag(434, 1),                       // LdDivezo
    number(435, 0.91f),                 // LdStokLv
    number(2164, 1.0f),                 // StokLoos
    flag(2588, 0),                      // LdStokSm
    flag(2589, 1),                      // LdStokSF
    number(2590, 2.0f),                 // LdStokAQ
};

// The closing segment of the body, with thirteen steps whose ids all begin with 39. Three flags
// act at different places: 3915 and 3916 are 1, and the last, 3926, is 0. Setting 3940 is text and
// has to keep the wording \"Before Multibands\" exactly, plural included. The order departs from
// the ids twice: 3940 and 3950 come ahead of 3916, and 3922 and 3921 stand before 3919. Setting
// 3924 is 160, written 1.6e2f, and is the largest number in the group.
constexpr PresetStep kDovoDuze[] = {
    flag(3915, 1),                      // BiyfOn12
    text(3940, "Before Multibands"),    // BiyfBefM
    number(3950, 0.75f),                // BiyfHPF
    flag(3916, 1),                      // BiyfOn
    number(3918, 0.88f),                // BiyfVol
    number(3920, 56.0f),                // BiyfLPF
    number(3922, 6.0f),                 // BiyfLPPF
    number(3921, 42.0f),                // BiyfLPDP
    number(3919, 1.5f),                 // BiyfDStp
    number(3923, 0.3f),                 // BiyfPCL
    number(3924, 1.6e2f),               // BiyfVSF
    number(3925, 1.0f),                 // BiyfLVM
    flag(3926, 0),                      // Biy2On
};

}  // namespace

// Joins the 33 segments into the full body, in the same order in which they are declared above, so
// a segment missing here is simply not part of the preset. The arrays differ in length and no
// counts are written, so adding a step needs no change here, but a new segment does. Sections in
// several stretches must keep their places: kBS412A, kSinglebandCompressorA, kBS412B. This array
// stands outside the unnamed namespace, which would confine it to this file. A const array also
// has internal linkage unless an earlier declaration makes it extern, so its name and type must
// agree with any such declaration.
const PresetSegment body_1007_fm[] = {
    kFMTransmitter, kBS412A, kSinglebandCompressorA, kBS412B, kPNR, kDeclipper, kDequantizer, kDelossifier,
    kNoiseGate, kFMHiss, kCommonA, kZadozerEdovovuz2, kPhaseRotator, kPhaseEqualizer, kPreCompressor,
    kPreCompressorBass, kPostAgcCompressor, kStereo, kStereoDelay, kChannelDelay, kEqualizer,
    kMultibandCompressor3, kMultibandCompressor, kMultibandCompressor5, kOutputFilter, kBassBoost,
    kSinglebandCompressor2, kSinglebandCompressorB, kCommonB, kLossyCompressionOutputOptimization,
    kFinalLimiter, kCommonC, kDovoDuze,
};

}  // namespace vantrel::body_tables
