// The preset bodies of Generic and Web preset 0x1007 (the start-up default),
// 0x28002, and 0x27001 to 0x27003 (all four categories): every setting, curve
// points included, in body order. Stretches that several bodies set alike are
// one segment, named by its section (A, B, ... where a section is cut into
// stretches) and by the bodies that use it where not all do. Curve points run
// from 10 Hz (point 0) upwards on the logarithmic scale of the equaliser
// curves. Each curve is a list of rows at its point indices (runs of one value
// and stretches), and a curve that bodies of other files send too is the one
// of presets/shared_curves.h.
// A segment that bodies of other files send alike is the one of
// presets/shared_segments.h.

#include "presets/body_tables.h"
#include "presets/shared_curves.h"
#include "presets/shared_segments.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

constexpr auto kPhaseDelayComb = curve_points<256>({
    run(0, 32, 0.0f, kChosen),
    at(33, {4.8979607f, 14.285713f, 18.163265f}, kChosen),
    run(36, 40, 60.0f, kChosen),
    at(41, {53.877552f, 4.8979607f, 1.8367338f, 0.8163249f, 1.4285731f}, kChosen),
    run(46, 49, 60.0f, kChosen),
    at(50, {35.10204f, 7.551019f, 1.2244892f}, kChosen),
    run(53, 55, 0.0f, kChosen),
    run(56, 60, 60.0f, kChosen),
    at(61, {0.6122446f, 0.6122446f, 8.775512f}, kChosen),
    at(64, {14.693878f}, kGiven),
    run(65, 68, 60.0f, kChosen),
    run(69, 71, 0.6122446f, kChosen),
    run(72, 76, 60.0f, kChosen),
    run(77, 79, 0.4081643f, kChosen),
    run(80, 82, 60.0f, kChosen),
    at(83, {8.571428f, 5.306121f, 2.8571427f, 2.6077096f, 2.3582766f}, kChosen),
    at(88, {2.1088433f, 1.8594102f, 1.6099771f, 1.360544f, 1.1111108f, 0.8616777f, 0.6122446f, 0.535714f}, kChosen),
    at(96, {0.4591835f, 0.3826529f, 0.3061223f, 0.2295917f, 0.1530612f, 0.0765306f}, kChosen),
    run(102, 255, 0.0f, kChosen)});

constexpr auto kAgcSideChain1007 = curve_points<256>({
    run(0, 25, -12.0f, kChosen),
    at(26, {-11.816326f, -11.632653f, -11.632653f, -11.244898f, -11.061225f, -10.693877f}, kChosen),
    at(32, {-10.693877f, -10.530612f, -10.367347f, -10.204082f, -10.040816f, -9.877551f, -9.714286f, -9.551021f}, kChosen),
    at(40, {-9.387755f, -9.22449f, -9.061225f, -8.897959f, -8.734694f, -8.571428f, -8.408163f, -8.244898f}, kChosen),
    at(48, {-8.081633f, -7.8163266f, -7.571429f, -7.3061223f, -7.0408163f, -6.7755103f, -6.530612f, -6.265306f}, kChosen),
    at(56, {-6.0f, -5.734694f, -5.469388f, -5.2244897f, -4.9591837f, -4.6938777f, -4.428571f, -4.1836734f}, kChosen),
    at(64, {-3.918367f, -3.6122448f, -3.3061223f, -3.0204082f, -2.7142856f, -2.4081633f, -2.1020408f, -1.8163265f}, kChosen),
    at(72, {-1.5102041f, -1.2040817f, -0.8979592f, -0.6122449f, -0.3061224f, 0.0f, 0.244898f, 0.4897959f}, kChosen),
    at(80, {0.7346935f, 0.9387755f, 1.122449f, 1.3265306f, 1.5306122f, 1.7346939f, 1.9183673f, 2.122449f}, kChosen),
    at(88, {2.3265307f, 2.5306122f, 2.734694f, 2.9183674f, 3.122449f, 3.3265307f, 3.5306122f, 3.7142856f}, kChosen),
    at(96, {3.9183679f, 4.020408f, 4.122449f, 4.2244897f, 4.3265305f, 4.428571f, 4.530612f, 4.6530614f}, kChosen),
    at(104, {4.755102f, 4.857143f, 4.9591837f, 5.0612245f, 5.163265f}, kChosen),
    run(109, 112, 5.265306f, kChosen),
    at(113, {5.285714f, 5.3265305f, 5.3469386f, 5.387755f, 5.408163f, 5.4489794f, 5.428571f}, kChosen),
    at(120, {5.408163f, 5.387755f, 5.367347f, 5.3469386f, 5.3469386f, 5.3265305f, 5.3061223f, 5.285714f}, kChosen),
    at(128, {5.265306f, 5.122449f, 5.0f, 4.857143f, 4.714286f, 4.591837f, 4.4489794f, 4.3265305f}, kChosen),
    at(136, {4.1836734f, 4.0408163f, 3.9183674f, 3.7755103f, 3.632653f, 3.510204f, 3.367347f, 3.244898f}, kChosen),
    at(144, {3.1020408f, 3.0204082f, 2.9183674f, 2.8367348f, 2.734694f, 2.6530612f, 2.5714285f, 2.4693878f}, kChosen),
    at(152, {2.3877552f, 2.2857144f}, kChosen),
    run(154, 159, 2.2040815f, kChosen),
    at(160, {2.2857141f, 2.5306122f, 2.7755103f, 3.0408163f, 3.2857144f, 3.5306122f, 3.7959185f, 4.0408163f}, kChosen),
    at(168, {4.285714f, 4.530612f, 4.7959185f, 5.0408163f, 5.285714f, 5.530612f, 5.7959185f, 6.0408163f}, kChosen),
    at(176, {6.2857146f, 6.387755f, 6.5102043f, 6.612245f, 6.714286f, 6.8163266f, 6.9387755f, 7.0408163f}, kChosen),
    at(184, {7.142857f, 7.244898f, 7.3469386f, 7.469388f, 7.571429f, 7.6734695f, 7.7755103f, 7.897959f}, kChosen),
    at(192, {7.9999995f}, kChosen),
    run(193, 197, 8.081633f, kChosen),
    at(198, {8.040816f, 8.0f}, kChosen),
    at(200, {7.9387755f, 7.897959f, 7.857143f, 7.8163266f, 7.7755103f, 7.734694f, 7.6734695f, 7.632653f}, kChosen),
    at(208, {7.591836f, 7.530612f, 7.4897957f, 7.4285717f, 0.0f, 7.265306f, 7.1836734f, 7.102041f}, kChosen),
    at(216, {7.020408f, 6.9387755f, 6.857143f, 6.7755103f, 6.6938777f, 6.612245f, 6.530612f, 6.4489794f}, kChosen),
    at(224, {6.367347f, 6.244898f, 6.142857f, 6.020408f, 5.897959f, 5.7755103f, 5.6734695f, 5.5510206f}, kChosen),
    at(232, {5.428571f, 5.3061223f, 5.2040815f, 5.0816326f, 4.9591837f, 4.836735f, 4.734694f, 4.612245f}, kChosen),
    at(240, {4.489796f, 4.367347f, 4.2244897f, 4.102041f, 3.9795918f, 3.857143f, 3.7142856f, 3.5918367f}, kChosen),
    at(248, {3.4693878f, 3.3265307f, 3.2040815f, 3.0816326f, 2.9591837f, 2.8163266f, 2.6938777f, 2.6938777f}, kChosen)});

constexpr auto kAgcSideChain28002 = curve_points<256>({
    run(0, 46, -12.0f, kChosen),
    at(47, {-11.9f}, kChosen),
    at(48, {-11.65f, -11.00625f, -10.3625f, -9.71875f, -9.075f, -8.43125f, -7.7875f, -7.14375f}, kChosen),
    at(56, {-6.5f, -5.7916665f, -5.0833335f, -4.375f, -3.6666667f, -2.9583333f, -2.25f, -1.875f}, kChosen),
    at(64, {-1.5f, -1.3636364f, -1.2272727f, -1.0909091f, -0.9545455f, -0.8181818f, -0.6818182f, -0.5454545f}, kChosen),
    at(72, {-0.4090909f, -0.2727273f, -0.1363636f}, kChosen),
    run(75, 219, 0.0f, kChosen),
    at(220, {-0.05f, -0.1375f, -0.225f, -0.3125f}, kChosen),
    at(224, {-0.4f, -0.55f, -0.7f, -0.85f, -1.0f, -1.75f, -2.5f, -3.25f}, kChosen),
    at(232, {-4.0f, -4.75f, -5.5f, -6.4583335f, -7.4166665f, -8.375f, -9.333333f, -10.291667f}, kChosen),
    at(240, {-11.25f, -11.625f}, kChosen),
    run(242, 255, -12.0f, kChosen)});

constexpr auto kAgcSideChain2700x = curve_points<256>({
    at(0, {-8.408163f, -8.408163f}, kChosen),
    run(2, 4, -8.244898f, kChosen),
    run(5, 7, -8.0f, kChosen),
    at(8, {-11.510204f, -11.510204f}, kChosen),
    run(10, 12, -11.612245f, kChosen),
    at(13, {-11.755102f, -11.755102f}, kChosen),
    run(15, 18, -11.918367f, kChosen),
    run(19, 23, -11.938775f, kChosen),
    run(24, 26, -11.959184f, kChosen),
    run(27, 30, -11.979591f, kChosen),
    run(31, 45, -12.0f, kChosen),
    at(46, {-10.612245f, -10.367347f}, kChosen),
    at(48, {-10.12245f, -9.938775f, -9.755102f, -9.551021f, -9.367347f, -9.183674f, -9.0f, -8.795918f}, kChosen),
    at(56, {-8.612245f, -8.428572f, -8.22449f, -8.040816f, -7.857143f, -7.6734695f, -7.469388f, -7.285714f}, kChosen),
    at(64, {-7.10204f, -6.877551f, -6.6734695f, -6.4489794f, -6.244898f, -6.020408f, -5.8163266f, -5.591837f}, kChosen),
    at(72, {-5.387755f, -5.163265f, -4.9591837f, -4.734694f, -4.530612f, -4.3061223f, -4.102041f, -3.877551f}, kChosen),
    at(80, {-3.673469f, -3.4489796f, -3.244898f, -3.0204082f, -2.8163266f, -2.5918367f, -2.3877552f, -2.1632652f}, kChosen),
    at(88, {-1.9591837f, -1.7346939f, -1.5306122f, -1.3061224f, -1.1020408f, -0.877551f, -0.6734694f, -0.4693878f}, kChosen),
    at(96, {-0.244898f, 0.0f, 0.0f, 0.0816327f, 0.1836735f, 0.2653061f, 0.3469388f, 0.4285714f}, kChosen),
    at(104, {0.5306122f, 0.6122449f, 0.6938776f, 0.7959184f, 0.877551f, 0.9591837f, 1.0408163f, 1.1428571f}, kChosen),
    at(112, {1.22449f, 1.2653061f, 1.3265306f, 1.3673469f, 1.4285713f}, kChosen),
    run(117, 124, 1.469387f, kChosen),
    at(125, {1.4489796f, 1.4285713f, 1.4081633f}, kChosen),
    at(128, {1.387755f, 1.3265306f, 1.2857143f, 1.2244898f, 1.1836735f, 1.1428571f, 1.0816327f, 1.0408163f}, kChosen),
    at(136, {0.9795918f, 0.9387755f, 0.877551f, 0.8367347f, 0.7755102f, 0.7346939f, 0.6734694f, 0.6326531f}, kChosen),
    at(144, {0.571429f, 0.4285714f, 0.2857143f, 0.1428571f, 0.0f, -0.1632653f, -0.3469388f, -0.5102041f}, kChosen),
    at(152, {-0.6734694f, -0.8571429f, -1.0204082f, -1.1836735f, -1.3673469f, -1.5306122f, -1.6938776f, -1.877551f}, kChosen),
    at(160, {-2.040816f, -2.142857f, -2.265306f, -2.367347f, -2.4693878f, -2.5918367f}, kChosen),
    run(166, 183, -2.693878f, kChosen),
    at(184, {-2.6122448f, -2.5510204f, -2.4693878f, -2.4081633f, -2.3265307f, -2.265306f, -2.1836734f, -2.122449f}, kChosen),
    at(192, {-2.040816f, -1.8571429f, -1.6734694f, -1.4897959f, -1.3061224f, -1.122449f, -0.9183673f, -0.7346939f}, kChosen),
    at(200, {-0.5510204f, -0.3673469f, -0.1836735f, 0.0f, 0.122449f, 0.2653061f, 0.3877551f, 0.5306122f}, kChosen),
    at(208, {0.653061f, 0.755102f, 0.877551f, 0.979592f, 0.0f, 1.306123f, 1.4081633f, 1.5306122f}, kChosen),
    at(216, {1.6326531f, 1.755102f, 1.8571429f, 1.9795918f, 2.0816326f, 2.2040815f, 2.3061223f, 2.4285715f}, kChosen),
    at(224, {2.530612f, 2.5714285f, 2.6122448f, 2.6530612f, 2.7142856f, 2.755102f, 2.7959185f, 2.8367348f}, kChosen),
    at(232, {2.877551f, 2.9183674f, 2.9591837f, 3.0f, 3.0612245f, 3.1020408f, 3.142857f}, kChosen),
    run(239, 242, 3.183673f, kChosen),
    at(243, {3.0816326f, 2.9795918f, 2.877551f, 2.7755103f, 2.6734693f}, kChosen),
    at(248, {2.5714285f, 2.489796f, 2.3877552f, 2.2857144f, 2.1836734f, 2.0816326f, 1.9795918f, 1.877552f}, kChosen)});

constexpr auto kPostAgcSideChain1007 = curve_points<256>({
    at(0, {2.7755103f, 2.7755103f}, kChosen),
    run(2, 4, 2.5510204f, kChosen),
    run(5, 7, 2.2244897f, kChosen),
    at(8, {1.877551f, 1.877551f}, kChosen),
    run(10, 12, 1.6530612f, kChosen),
    at(13, {1.3061224f, 1.3061224f, 0.9795917f}, kChosen),
    at(16, {0.9795917f, 0.8163265f, 0.8163265f, 0.4897959f, 0.4897959f, 0.1632653f, 0.0f, 0.0f}, kChosen),
    at(24, {-0.122449f, -0.122449f, -0.3469388f, -0.4693878f, -0.4693878f, -0.7142857f, -0.8163265f, -1.0612249f}, kChosen),
    at(32, {-1.0612249f, -1.2040817f, -1.3469388f, -1.4897959f, -1.6326531f, -1.7755102f, -1.9183673f, -2.0612245f}, kChosen),
    at(40, {-2.2040815f, -2.3469388f, -2.489796f, -2.632653f, -2.7755103f, -2.9183674f, -3.0612245f, -3.2040815f}, kChosen),
    at(48, {-3.346939f, -3.5510204f, -3.755102f, -3.9795918f, -4.1836734f, -4.387755f, -4.591837f, -4.7959185f}, kChosen),
    at(56, {-5.0f, -5.2244897f, -5.428571f, -5.632653f, -5.714286f, -5.714286f, -6.367347f, -5.795918f}, kChosen),
    at(64, {-5.795918f, -5.4897957f, -5.163265f, -4.857143f, -4.5510206f, -4.244898f, -3.9183674f, -3.6122448f}, kChosen),
    at(72, {-3.3061223f, -3.0f, -2.6938777f, -2.367347f, -2.0612245f, -1.755102f, -1.4489796f, -1.122449f}, kChosen),
    at(80, {-0.8163271f, -0.6734694f, -0.5510204f, -0.4081633f, -0.2653061f, -0.1428571f, 0.0f, 0.1428571f}, kChosen),
    at(88, {0.2653061f, 0.4081633f, 0.5510204f, 0.6734694f, 0.8163267f, 0.877551f, 0.9591837f, 1.0204082f}, kChosen),
    at(96, {1.1020408f, 1.1632653f, 1.244898f}, kChosen),
    run(99, 121, 1.3061228f, kChosen),
    at(122, {1.2244898f, 1.1428571f, 1.0612245f, 0.9795918f, 0.8979592f, 0.8163265f}, kChosen),
    at(128, {0.7346935f, 0.6530612f, 0.5918367f, 0.5102041f, 0.4489796f, 0.3673469f, 0.2857143f, 0.2244898f}, kChosen),
    at(136, {0.1428571f, 0.0816327f, 0.0f, -0.0612245f, -0.1020408f, -0.1632653f, -0.2244898f, -0.2653061f}, kChosen),
    at(144, {-0.32653f, -0.4285714f, -0.5306122f, -0.6326531f, -0.755102f, -0.8571429f, -0.9591837f}, kChosen),
    run(151, 157, -1.0612249f, kChosen),
    at(158, {-1.0204082f, -0.9591837f}, kChosen),
    at(160, {-0.9183673f, -0.877551f, -0.8367347f, -0.7755102f, -0.7346935f, -0.6938776f, -0.6530612f, -0.6122449f}, kChosen),
    at(168, {-0.5714286f, -0.5306122f, -0.4897959f, -0.4489796f, -0.4081633f, -0.3673469f, -0.3265306f, -0.2857143f}, kChosen),
    at(176, {-0.2448978f, -0.122449f, 0.0f, 0.122449f, 0.2244898f, 0.3469388f, 0.4693878f, 0.5918367f}, kChosen),
    at(184, {0.6938776f, 0.8163265f, 0.9387755f, 1.0408163f, 1.1632653f, 1.2857143f, 1.4081633f, 1.5102041f}, kChosen),
    at(192, {1.6326528f, 1.7142857f, 1.7959183f, 1.877551f}, kChosen),
    run(196, 211, 1.9591831f, kChosen),
    at(212, {0.0f, 1.8775517f, 1.8367347f}, kChosen),
    run(215, 219, 1.7959185f, kChosen),
    at(220, {1.7142857f, 1.6326531f, 1.5510204f, 1.4693878f}, kChosen),
    at(224, {1.3877549f, 1.2244898f, 1.0816327f, 0.9183673f, 0.7755102f, 0.6122449f, 0.4693878f, 0.3061224f}, kChosen),
    at(232, {0.1632653f, 0.0f, -0.1836735f, -0.3469388f, -0.5306122f, -0.6938776f, -0.877551f, -1.0408163f}, kChosen),
    at(240, {-1.2244892f, -1.4285713f, -1.6530612f, -1.8571429f, -2.0816326f, -2.2857144f, -2.510204f, -2.7142856f}, kChosen),
    at(248, {-2.9387755f, -3.142857f, -3.367347f, -3.5714285f, -3.7959185f, -4.0f, -5.7142854f, -12.0f}, kChosen)});

constexpr auto kPostAgcSideChain28002 = curve_points<256>({
    run(0, 45, -12.0f, kChosen),
    at(46, {-11.9f, -11.9f}, kGiven),
    at(48, {-11.65f, -11.00625f, -10.3625f, -9.71875f, -9.075f, -8.43125f, -7.7875f, -7.14375f}, kChosen),
    at(56, {-6.5f, -5.7916665f, -5.0833335f, -4.375f, -3.6666667f, -2.9583333f, -2.25f, -1.875f}, kChosen),
    at(64, {-1.5f, -1.3636364f, -1.2272727f, -1.0909091f, -0.9545455f, -0.8181818f, -0.6818182f, -0.5454545f}, kChosen),
    at(72, {-0.4090909f, -0.2727273f, -0.1363636f}, kChosen),
    run(75, 219, 0.0f, kChosen),
    at(220, {-0.05f, -0.1375f, -0.225f, -0.3125f}, kChosen),
    at(224, {-0.4f, -0.55f, -0.7f, -0.85f, -1.0f, -1.75f, -2.5f, -3.25f}, kChosen),
    at(232, {-4.0f, -4.75f, -5.5f, -6.4583335f, -7.4166665f, -8.375f, -9.333333f, -10.291667f}, kChosen),
    at(240, {-11.25f, -11.625f}, kChosen),
    run(242, 255, -12.0f, kChosen)});

constexpr auto kPostAgcSideChain2700x = curve_points<256>({
    run(0, 61, -12.0f, kChosen),
    at(62, {-11.918367f}, kChosen),
    run(63, 91, -12.0f, kChosen),
    at(92, {-1.142857f, -0.9591837f, -0.7959184f, -0.6122449f}, kChosen),
    at(96, {-0.4489796f, -0.2653061f, -0.1020408f}, kChosen),
    run(99, 110, 0.081633f, kChosen),
    at(111, {0.0f}, kChosen),
    at(112, {-0.081632f, -0.2040816f, -0.3469388f, -0.4693878f, -0.6122449f, -0.7346939f, -0.877551f, -1.0f}, kChosen),
    at(120, {-1.1428571f, -1.2653061f, -1.4081633f, -1.5510204f, -1.6734694f, -1.8163265f, -1.9387755f, -2.0816326f}, kChosen),
    at(128, {-2.204082f, -2.367347f, -2.510204f, -2.6734693f, -2.8163266f, -2.9795918f, -3.122449f, -3.2857144f}, kChosen),
    at(136, {-3.4285715f, -3.5918367f, -3.734694f, -3.8979592f, -4.0408163f, -4.2040815f, -4.3469386f, -4.5102043f}, kChosen),
    at(144, {-4.653062f, -4.714286f, -4.7755103f, -4.857143f, -4.9183674f, -4.979592f, -5.0408163f, -5.102041f}, kChosen),
    at(152, {-5.1836734f, -5.244898f}, kChosen),
    run(154, 161, -5.306122f, kChosen),
    at(162, {-5.367347f, -5.408163f, -5.469388f, -5.469388f, -5.428571f, -5.387755f}, kChosen),
    at(168, {-5.3265305f, -5.285714f, -5.244898f, -5.2040815f, -5.163265f, -5.122449f, -5.0612245f, -5.020408f}, kChosen),
    at(176, {-4.979592f, -4.9183674f, -4.877551f}, kChosen),
    run(179, 186, -4.816326f, kChosen),
    at(187, {-4.6734695f, -4.5102043f, -4.367347f, -4.2244897f, -4.0612245f}, kChosen),
    at(192, {-3.918367f, -3.6530612f, -3.3877552f, -3.142857f, -2.877551f, -2.6122448f, -2.3469388f, -2.0816326f}, kChosen),
    at(200, {-1.8367347f, -1.5714287f, -1.3061224f, -1.0408163f, -0.7755102f, -0.5306122f, -0.2653061f, 0.0f}, kChosen),
    at(208, {0.163265f, 0.2653061f, 0.3877551f, 0.489796f, 0.0f, 0.653061f, 0.7346939f}, kChosen),
    run(215, 224, 0.816327f, kChosen),
    at(225, {0.6122449f, 0.4081633f, 0.2040816f, 0.0f, -0.2244898f, -0.4285714f, -0.6530612f}, kChosen),
    at(232, {-0.877551f, -1.0816327f, -1.3061224f, -1.5306122f, -1.7346939f, -1.9591837f, -2.1836734f, -2.3877552f}, kChosen),
    at(240, {-2.612246f, -2.8163266f, -3.0408163f, -3.244898f, -3.4489796f, -3.6530612f, -3.877551f, -4.0816326f}, kChosen),
    at(248, {-4.285714f, -4.5102043f, -4.714286f, -4.9183674f, -5.122449f, -5.3469386f, -5.551021f, -6.285715f}, kChosen)});

constexpr auto kEqualizer1007 = curve_points<256>({
    at(0, {-0.2448975f, -0.2448975f}, kChosen),
    run(2, 4, -0.0693873f, kChosen),
    run(5, 7, 0.4571432f, kChosen),
    at(8, {0.9836737f, 0.9836737f}, kChosen),
    run(10, 12, 1.334694f, kChosen),
    at(13, {1.8612245f, 1.8612245f, 2.387755f}, kChosen),
    at(16, {2.387755f, 2.4566326f, 2.4566326f, 2.5943878f, 2.5943878f, 2.732143f, 2.8010204f, 2.8010204f}, kChosen),
    at(24, {2.9387755f, 2.9387755f, 3.0765307f, 3.1454084f, 3.1454084f, 3.2831635f, 3.352041f, 3.4897962f}, kChosen),
    at(32, {3.4897962f, 3.6084187f, 3.727041f, 3.8456635f, 3.964286f, 4.0829086f, 4.201531f, 4.320153f}, kChosen),
    at(40, {4.438776f, 4.5573983f, 4.6760206f, 4.794643f, 4.9132657f, 5.031888f, 5.1505103f, 5.269133f}, kChosen),
    at(48, {5.3877554f, 5.4897957f, 5.5918365f, 5.693877f, 5.693877f, 5.6326528f, 5.620408f, 5.6081634f}, kChosen),
    at(56, {5.5959187f, 5.583674f, 5.571429f, 5.581633f, 5.591837f, 5.602041f, 5.612245f, 5.622449f}, kChosen),
    at(64, {5.6326528f, 5.617347f, 5.602041f, 5.586735f, 5.571429f, 5.3826537f, 5.193878f, 5.0051026f}, kChosen),
    at(72, {4.816327f, 4.6275516f, 4.438776f, 4.2500005f, 4.061225f, 3.8724494f, 3.6836739f, 3.4948983f}, kChosen),
    at(80, {3.3061228f, 2.6938777f, 2.877551f, 2.728863f, 2.580175f, 2.4314868f, 2.282799f, 2.1341107f}, kChosen),
    at(88, {1.9854228f, 1.8367347f, 1.6880467f, 1.5393587f, 1.3906707f, 1.2419826f, 1.0932946f, 0.9446065f}, kChosen),
    at(96, {0.7959185f, 0.7224491f, 0.6489798f, 0.5755104f, 0.5020411f, 0.4285717f, 0.3551023f, 0.281633f}, kChosen),
    at(104, {0.2081636f, 0.1346943f}, kChosen),
    run(106, 128, 0.0612249f, kChosen),
    at(129, {0.0f, 0.0748299f, 0.1496599f, 0.2244898f, 0.2993197f, 0.3741497f, 0.4489796f}, kChosen),
    at(136, {0.5238095f, 0.5986395f}, kChosen),
    run(138, 141, 0.6734694f, kGiven),
    at(142, {0.6122449f, 0.5510205f}, kChosen),
    at(144, {0.489796f, 0.4941692f, 0.4985423f, 0.5029155f, 0.5072886f, 0.5116618f, 0.5160349f, 0.5204081f}, kChosen),
    at(152, {0.5247812f, 0.5291543f, 0.5335275f, 0.5379006f, 0.5422738f, 0.5466469f, 0.5510201f, 0.5510201f}, kChosen),
    at(160, {0.489796f, 0.4198251f, 0.3498543f, 0.2798834f, 0.2099126f, 0.1399417f, 0.0699709f}, kChosen),
    run(167, 181, 0.0f, kChosen),
    at(182, {0.1224485f, 0.1346935f}, kChosen),
    at(184, {0.1469385f, 0.1591834f, 0.1714284f, 0.1836734f, 0.1959184f, 0.2081634f, 0.2204083f, 0.2326533f}, kChosen),
    at(192, {0.2448983f, 0.2640309f, 0.2831635f, 0.3022961f, 0.3214288f, 0.3405614f, 0.359694f, 0.3788266f}, kChosen),
    at(200, {0.3979592f, 0.4170918f, 0.4362244f, 0.455357f, 0.4744896f, 0.4936223f, 0.5127549f, 0.5318875f}, kChosen),
    at(208, {0.5510201f, 0.5714284f, 0.5918368f, 0.6122451f, 0.0f, 0.6122451f, 0.6345085f, 0.656772f}, kChosen),
    at(216, {0.6790354f, 0.7012988f, 0.7235622f, 0.7458257f, 0.7680891f, 0.7903525f, 0.8126159f, 0.8348794f}, kChosen),
    at(224, {0.8571428f, 0.8948194f, 0.932496f, 0.9701726f, 1.0078493f, 1.0455259f, 1.0832025f, 1.120879f}, kChosen),
    at(232, {1.1585557f, 1.1962323f, 1.233909f, 1.2715856f, 1.3092622f}, kChosen),
    run(237, 240, 1.3469388f, kGiven),
    at(241, {1.2183675f, 1.089796f, 0.9612246f, 0.8326532f, 0.7040819f, 0.5755105f, 0.4469391f}, kChosen),
    at(248, {0.3183677f, 0.1897963f}, kChosen),
    run(250, 255, 0.0612249f, kChosen)});

constexpr auto kEqualizer28002 = curve_points<256>({
    run(0, 25, -12.0f, kChosen),
    at(26, {-9.0f, -6.0f, -6.0f, -3.0f, 0.0f, 0.5f}, kChosen),
    at(32, {0.5f, 0.7777778f, 1.0555556f, 1.3333333f, 1.611111f, 1.888889f, 2.1666667f, 2.4444444f}, kChosen),
    at(40, {2.722222f, 3.0f, 2.8785715f, 2.7571428f, 2.6357143f, 2.5142858f, 2.392857f, 2.2714286f}, kChosen),
    at(48, {2.15f, 2.015625f, 1.88125f, 1.746875f, 1.6125f, 1.478125f, 1.34375f, 1.209375f}, kChosen),
    at(56, {1.075f, 0.940625f, 0.80625f, 0.671875f, 0.5375f, 0.403125f, 0.26875f, 0.134375f}, kChosen),
    at(64, {0.0f, -0.0833333f, -0.1666667f, -0.25f, -0.3333333f, -0.4166667f, -0.5f, -0.5833333f}, kChosen),
    at(72, {-0.6666667f, -0.75f, -0.8333333f, -0.9166667f, -1.0f, -0.98f, -0.96f, -0.94f}, kChosen),
    at(80, {-0.92f, -0.9f, -0.88f, -0.86f, -0.84f, -0.82f, -0.8f, -0.78f}, kChosen),
    at(88, {-0.76f, -0.74f, -0.76f, -0.78f, -0.8f, -0.82f, -0.84f, -0.86f}, kChosen),
    at(96, {-0.88f, -0.904f, -0.928f, -0.952f, -0.976f, -1.0f, -0.9409091f, -0.8818182f}, kChosen),
    at(104, {-0.8227273f, -0.7636364f, -0.7045455f, -0.6454545f, -0.5863636f, -0.5272727f, -0.4681818f, -0.4090909f}, kChosen),
    at(112, {-0.35f, -0.2625f, -0.175f, -0.0875f}, kChosen),
    run(116, 175, 0.0f, kChosen),
    at(176, {-0.0375f, -0.075f, -0.15f, -0.3f, -0.5f, -0.8f, -1.0f, -1.15f}, kChosen),
    at(184, {-1.3f, -1.4f, -1.45f, -1.475f, -1.5f, -1.475f, -1.45f, -1.4f}, kChosen),
    at(192, {-1.3f, -1.15f, -1.0f, -0.8f, -0.5f, -0.3f, -0.15f, -0.075f}, kChosen),
    at(200, {-0.0375f}, kChosen),
    run(201, 227, 0.0f, kChosen),
    at(228, {0.0375f, 0.075f, 0.15f, 0.3f}, kChosen),
    at(232, {0.5f, 0.8f, 1.0f, 1.15f, 1.3f, 1.4f, 1.45f, 1.475f}, kChosen),
    at(240, {1.5f, 1.475f, 1.45f, 1.4f, 1.3f, 1.15f, 1.0f, 0.8f}, kChosen),
    at(248, {0.6f, 0.3f, 0.15f, 0.075f, 0.0375f}, kChosen),
    run(253, 255, 0.0f, kGiven)});

constexpr auto kSinglebandSideChain2700x = curve_points<256>({
    at(0, {-9.55102f, -9.55102f}, kChosen),
    run(2, 4, -9.714286f, kChosen),
    run(5, 7, -10.040816f, kChosen),
    at(8, {-10.448979f, -10.448979f}, kChosen),
    run(10, 12, -10.693877f, kChosen),
    run(13, 43, -11.102041f, kChosen),
    run(44, 46, -11.020409f, kChosen),
    at(47, {-10.938775f}, kChosen),
    at(48, {-10.938775f, -10.77551f, -10.612245f, -10.448979f, -10.204082f, -10.040816f, -9.877551f, -9.714286f}, kChosen),
    at(56, {-9.551021f, -9.387755f, -9.22449f, -8.979591f, -8.816326f, -8.653061f, -8.489796f, -9.387754f}, kChosen),
    at(64, {-9.55102f, -9.469388f, -7.183674f, -7.020408f, -6.857143f, -6.6938777f, -6.612245f, -6.4489794f}, kChosen),
    at(72, {-6.285714f, -6.122449f, -5.9591837f, -5.7959185f, -5.632653f, -5.5510206f, -5.387755f, -5.2244897f}, kChosen),
    at(80, {-5.061224f, -4.8163266f, -4.6530614f, -4.408163f, -4.163265f, -4.0f, -3.755102f, -3.5918367f}, kChosen),
    at(88, {-3.3469388f, -3.1020408f, -2.9387755f, -2.6938777f, -2.4489796f, -2.2857144f, -2.0408163f, -1.877551f}, kChosen),
    at(96, {-1.632653f, -1.4693878f, -1.3061224f, -1.1428571f, -0.9795918f, -0.8979592f, -0.7346939f, -0.5714286f}, kChosen),
    at(104, {-0.4081633f, -0.244898f, -0.081633f, 0.081633f, 0.1632653f, 0.244898f, 0.244898f, 0.3265306f}, kChosen),
    at(112, {0.408164f, 0.4897959f, 0.4897959f, 0.5714286f}, kChosen),
    run(116, 120, 0.571429f, kChosen),
    at(121, {0.4897959f, 0.4897959f, 0.4081633f, 0.3265306f, 0.244898f, 0.244898f, 0.1632653f}, kChosen),
    at(128, {0.081633f, -0.0816327f, -0.1632653f, -0.3265306f, -0.4897959f, -0.5714286f, -0.7346939f, -0.8979592f}, kChosen),
    at(136, {-0.9795918f, -1.1428571f, -1.3061224f, -1.4693878f, -1.5510204f, -1.7142857f, -1.877551f, -1.9591837f}, kChosen),
    at(144, {-2.122448f, -2.2040815f, -2.2040815f, -2.2857144f, -2.2857144f, -2.367347f, -2.4489796f, -2.4489796f}, kChosen),
    at(152, {-2.5306122f, -2.6122448f, -2.6122448f, -2.6938777f, -2.7755103f, -2.7755103f, -2.857143f, -2.857143f}, kChosen),
    at(160, {-2.938776f, -2.9387755f, -2.9387755f}, kChosen),
    run(163, 166, -3.0204082f, kChosen),
    at(167, {-3.1020408f}, kChosen),
    at(168, {-3.1020408f}, kChosen),
    run(169, 171, -3.102041f, kChosen),
    at(172, {-3.1020408f, -3.0204082f, -3.0204082f, -2.9387755f}, kChosen),
    at(176, {-2.938776f, -2.857143f, -2.7755103f, -2.6938777f, -2.6122448f, -2.5306122f, -2.4489796f, -2.367347f}, kChosen),
    at(184, {-2.2857144f, -2.122449f, -2.0408163f, -1.9591837f, -1.877551f, -1.7959183f, -1.7142857f, -1.6326531f}, kChosen),
    at(192, {-1.551021f, -1.3877552f, -1.2244898f, -1.0612245f, -0.8979592f, -0.8163265f, -0.6530612f, -0.4897959f}, kChosen),
    at(200, {-0.3265306f, -0.1632653f, 0.0f, 0.0816327f, 0.1632653f, 0.244898f, 0.3265306f, 0.4081633f}, kChosen),
    at(208, {0.489796f, 0.4897959f, 0.5714286f, 0.571429f, 0.0f, 0.734694f, 0.8163265f, 0.8979592f}, kChosen),
    at(216, {0.9795918f}, kChosen),
    run(217, 223, 1.061225f, kChosen),
    at(224, {0.979592f, 0.8979592f, 0.7346939f, 0.6530612f, 0.5714286f, 0.4081633f, 0.3265306f, 0.1632653f}, kChosen),
    at(232, {0.081633f, -0.1632653f, -0.3265306f, -0.5714286f, -0.8163265f, -1.0612245f, -1.3061224f, -1.4693878f}, kChosen),
    at(240, {-1.714286f, -1.9591837f, -2.2040815f, -2.4489796f, -2.6938777f, -2.9387755f, -3.1836734f, -3.4285715f}, kChosen),
    at(248, {-3.673469f, -4.163265f, -4.734694f, -5.2244897f, -5.7959185f, -6.285714f, -6.857143f, -7.346938f}, kChosen)});

constexpr PresetStep kRepairSwitches_27002_27003[] = {
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused 
    flag(2868, 0),                      // PnEnable Enabled
};

constexpr PresetStep kDeclipperA_1007[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),                // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),                  // DcTilDef Tilt default level
    number(368, -0.25f),                // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 30.0f),                 // DcQual Quality
    number(355, 0.9f),                  // DcStepRd Reduction precision
    number(358, 0.165f),                // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped
    number(357, 2.0f),                  // DcMaxPk Maximum restored peak
    number(386, 0.91f),                 // DcIncStr Do not reconstruct if reconstructed signal resemble
    number(387, 0.91f),                 // DcIncTxt Do not reconstruct if reconstructed signal resemble
};

constexpr PresetStep kDeclipperA_28002_27003[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 1),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),                // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),                  // DcTilDef Tilt default level
    number(368, -0.25f),                // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 25.0f),                 // DcQual Quality
    number(355, 0.87f),                 // DcStepRd Reduction precision
    number(358, 0.11f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resemble
    number(387, 1.0f),                  // DcIncTxt Do not reconstruct if reconstructed signal resemble
};

constexpr PresetStep kDeclipperA_27001_27002[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),                // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),                  // DcTilDef Tilt default level
    number(368, -0.25f),                // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 25.0f),                 // DcQual Quality
    number(355, 0.89f),                 // DcStepRd Reduction precision
    number(358, 0.11f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped
    number(357, 2.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resemble
    number(387, 1.0f),                  // DcIncTxt Do not reconstruct if reconstructed signal resemble
};

constexpr PresetStep kDeclipperB_1007_28002_27001_27002[] = {
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 2040.0f),               // DcNotBel Not clipped if below (absolute)
};

constexpr PresetStep kDeclipperB_27003[] = {
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 4090.0f),               // DcNotBel Not clipped if below (absolute)
};

constexpr PresetStep kDelossifierA_28002[] = {
    flag(2782, 0),                      // DLPrEnab Enabled
    flag(3960, 1),                      // DLPrEnab Pre-ringing killer enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 1.5f),                 // DLPrEff Maximum relative volume reduction
};

constexpr PresetStep kDelossifierA_27002[] = {
    flag(2782, 1),                      // DLPrEnab Enabled
    flag(3960, 1),                      // DLPrEnab Pre-ringing killer enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 2.0f),                 // DLPrEff Maximum relative volume reduction
};

constexpr PresetStep kDelossifierA_27003[] = {
    flag(2782, 1),                      // DLPrEnab Enabled
    flag(3960, 1),                      // DLPrEnab Pre-ringing killer enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 1.5f),                 // DLPrEff Maximum relative volume reduction
};

constexpr PresetStep kDelossifierB_28002_27002_27003[] = {
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
    flag(3961, 1),                      // DLPrHole Spectral hole filler - Enabled
    flag(3962, 0),                      // DLPrHoDf Spectral hole filler - Difference
    number(3971, 1.41f),                // DLPrHoVo Spectral hole filler - strength
    number(3972, 5.0f),                 // DLPrHoTh Spectral hole filler - threshold
    flag(4000, 1),                      // DLPrDMP3 Spectral hole filler - Detect MPEG
    number(3980, 600.0f),               // DLHF Spectral hole filler - Minimum frequency
    flag(3974, 1),                      // DLPrHoTN Spectral hole filler - Reconstruct top part if like
    flag(3975, 1),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if like
    flag(3976, 1),                      // DLPrHoTF Spectral hole filler - Reconstruct top part if like
    flag(3977, 0),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if like
    flag(3973, 0),                      // DLPrHoTp Spectral hole filler - Reconstruct top part
    flag(3970, 0),                      // DLPrHist Spectral hole filler - Show histograms
};

constexpr PresetStep kDelossifier_27001[] = {
    flag(2782, 1),                      // DLPrEnab Enabled
    flag(3960, 1),                      // DLPrEnab Pre-ringing killer enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 2.0f),                 // DLPrEff Maximum relative volume reduction
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
    flag(3961, 1),                      // DLPrHole Spectral hole filler - Enabled
    flag(3962, 0),                      // DLPrHoDf Spectral hole filler - Difference
    number(3971, 1.41f),                // DLPrHoVo Spectral hole filler - strength
    number(3972, 5.0f),                 // DLPrHoTh Spectral hole filler - threshold
    flag(3974, 1),                      // DLPrHoTN Spectral hole filler - Reconstruct top part if like
    flag(3975, 1),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if like
    flag(3976, 1),                      // DLPrHoTF Spectral hole filler - Reconstruct top part if like
    flag(3977, 0),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if like
    flag(3973, 0),                      // DLPrHoTp Spectral hole filler - Reconstruct top part
    number(3980, 600.0f),               // DLHF Spectral hole filler - Minimum frequency
    flag(4000, 1),                      // DLPrDMP3 Spectral hole filler - Detect MPEG
    flag(3970, 0),                      // DLPrHist Spectral hole filler - Show histograms
};

constexpr PresetStep kNoiseGate_1007[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.072215624f),           // NoisLevl Noise level
    number(218, 1.0870092f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.3624573f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.6113403f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 2.2980883f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 3.6047795f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 8.635927f),             // NoisLvl6 Relative noise gate level - Band 6
    number(224, 8.600145f),             // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGate_27001_27002[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.06562853f),            // NoisLevl Noise level
    number(218, 10.0f),                 // NoisLvl1 Relative noise gate level - Band 1
    number(219, 3.5012782f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 3.1640625f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 3.2736301f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 2.9532003f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 3.521849f),             // NoisLvl6 Relative noise gate level - Band 6
    number(224, 2.4721358f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kCommonLevels_28002[] = {
    number(6, 10.0f),                   // MainPreA Pre amplifier
    number(7, 0.9f),                    // MainPosA Post amplifier
    flag(540, 0),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonLevels_27001_27002[] = {
    number(6, 12.583f),                 // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kZadozerMainA_1007[] = {
    flag(2176, 0),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
};

constexpr PresetStep kZadozerMainB_1007_28002[] = {
    number(2517, 0.49990827f),          // XpMultTt Global multiplier
    number(2178, 7.0f),                 // Mb3Bands Number of bands
    number(2179, 0.0f),                 // Mb3Coup Band coupling
    number(2180, 0.6f),                 // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.0f),                 // Mb3Flat Flat frequency response
};

constexpr PresetStep kZadozerMainB_2700x[] = {
    number(2517, 0.49798512f),          // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.2f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.44f),                // Mb3Flat Flat frequency response
};

constexpr PresetStep kZadozerStrength_1007_28002[] = {
    number(2264, 0.7877072f),           // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.82307404f),          // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.8931437f),           // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.862831f),            // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.8204521f),           // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.6592875f),           // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.6851658f),           // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.75198334f),          // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.82233995f),          // XpMult Multiplier - band 9
    number(2282, 0.2f),                 // XpDetct Dynamics Detection - band 9
};

constexpr PresetStep kZadozerStrength_2700x[] = {
    number(2264, 0.99661267f),          // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.8944655f),           // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.9376175f),           // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.9205957f),           // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.8537675f),           // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.8129477f),           // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.7899403f),           // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.7630427f),           // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.74835384f),          // XpMult Multiplier - band 9
    number(2282, 0.2f),                 // XpDetct Dynamics Detection - band 9
};

constexpr PresetStep kZadozerInitialBoost_1007_28002[] = {
    number(2431, 0.98f),                // XpSmR New method Max - band 8
    number(2442, 1e-05f),               // XpFoll Follow speed - band 9
    number(2412, 0.4f),                 // XpSmR New method Multiply - band 9
    number(2422, 0.5f),                 // XpSmR New method Subtract - band 9
    number(2432, 1.0f),                 // XpSmR New method Max - band 9
};

constexpr PresetStep kZadozerPunchA[] = {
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
};

constexpr PresetStep kZadozerPunchB_1007_28002[] = {
    number(2326, 1.05f),                // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.0f),                 // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0077"),               // XpRsLMul Punch rise time - band 3
    number(2356, 2.7f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 3.5f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 1.05f),                // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.0f),                 // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0044"),               // XpRsLMul Punch rise time - band 4
    number(2357, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.0f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.0041"),               // XpRsLMul Punch rise time - band 5
    number(2358, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.0f),                 // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.0f),                 // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0017"),               // XpRsLMul Punch rise time - band 6
    number(2359, 2.1f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 3.5f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 1.0f),                 // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.0f),                 // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0005"),               // XpRsLMul Punch rise time - band 7
    number(2360, 1.6f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 3.5f),                 // XpRsLMul Punch big spike removal - band 7
    flag(2321, 1),                      // Si2Diff Use Punch detection - band 8
    number(2331, 1.0f),                 // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.0f),                 // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0024"),               // XpRsLMul Punch rise time - band 8
};

constexpr PresetStep kZadozerPunchB_2700x[] = {
    number(2326, 1.0f),                 // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.0f),                 // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0061"),               // XpRsLMul Punch rise time - band 3
    number(2356, 2.7f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 3.5f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 1.0f),                 // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.0f),                 // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0059"),               // XpRsLMul Punch rise time - band 4
    number(2357, 2.6f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.0f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.0051"),               // XpRsLMul Punch rise time - band 5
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
    text(2351, "0.0023"),               // XpRsLMul Punch rise time - band 8
};

constexpr PresetStep kZadozerPunchC[] = {
    number(2361, 1.9f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 3.3f),                 // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),                      // Si2Diff Use Punch detection - band 9
    number(2332, 1.0f),                 // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.0f),                 // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0018"),               // XpRsLMul Punch rise time - band 9
    number(2362, 1.7f),                 // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 2.9f),                 // XpRsLMul Punch big spike removal - band 9
};

constexpr PresetStep kZadozerSmoothing_1007_28002[] = {
    number(2364, 0.20208298f),          // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.01f),                // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.40866533f),          // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),                // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.43228582f),          // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.03f),                // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.49999997f),          // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.04f),                // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.7435049f),           // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.042298414f),         // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.8633023f),           // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.06522271f),          // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8959061f),           // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.088517405f),         // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),                // XpSmR Smooth time Right (dB/ms) - band 9
};

constexpr PresetStep kZadozerSmoothing_2700x[] = {
    number(2364, 0.15f),                // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.01f),                // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.3f),                 // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),                // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.5042442f),           // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.03f),                // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.6f),                 // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.04f),                // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.69892496f),          // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.05f),                // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.75136536f),          // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.06f),                // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.80137473f),          // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.07f),                // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.84637517f),          // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.078881174f),         // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.8995246f),           // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.08762123f),          // XpSmR Smooth time Right (dB/ms) - band 9
};

constexpr PresetStep kZadozerBands_1007_28002[] = {
    number(2204, 46.30255f),            // Mb3Frq01 Center frequency band 1
    number(2224, 12.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.75f),                // NDFlatV Flat band tops value band 1
    number(2205, 91.47525f),            // Mb3Frq02 Center frequency band 2
    number(2215, 6.0f),                 // Mb3Steep Steepness left band 2
    number(2225, 16.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.75f),                // NDFlatV Flat band tops value band 2
    number(2206, 196.64749f),           // Mb3Frq03 Center frequency band 3
    number(2216, 14.0f),                // Mb3Steep Steepness left band 3
    number(2226, 25.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.75f),                // NDFlatV Flat band tops value band 3
    number(2207, 763.4188f),            // Mb3Frq04 Center frequency band 4
    number(2217, 26.0f),                // Mb3Steep Steepness left band 4
    number(2227, 17.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.75f),                // NDFlatV Flat band tops value band 4
    number(2208, 1866.4514f),           // Mb3Frq05 Center frequency band 5
    number(2218, 16.0f),                // Mb3Steep Steepness left band 5
    number(2228, 32.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.75f),                // NDFlatV Flat band tops value band 5
    number(2209, 6077.707f),            // Mb3Frq06 Center frequency band 6
    number(2219, 23.0f),                // Mb3Steep Steepness left band 6
    number(2229, 29.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.75f),                // NDFlatV Flat band tops value band 6
    number(2210, 13907.952f),           // Mb3Frq07 Center frequency band 7
    number(2220, 17.0f),                // Mb3Steep Steepness left band 7
    number(2230, 23.0f),                // Mb3Steep Steepness right band 7
    number(2765, 0.75f),                // NDFlatV Flat band tops value band 7
    number(2211, 18000.0f),             // Mb3Frq08 Center frequency band 8
    number(2221, 27.0f),                // Mb3Steep Steepness left band 8
    number(2231, 21.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.75f),                // NDFlatV Flat band tops value band 8
    number(2212, 21000.0f),             // Mb3Frq09 Center frequency band 9
    number(2222, 23.0f),                // Mb3Steep Steepness left band 9
    number(2767, 0.75f),                // NDFlatV Flat band tops value band 9
};

constexpr PresetStep kZadozerBands_2700x[] = {
    number(2222, 32.0f),                // Mb3Steep Steepness left band 9
    number(2767, 0.75f),                // NDFlatV Flat band tops value band 9
};

constexpr PresetStep kZadozerDetection_1007_28002[] = {
    number(2234, 0.0f),                 // NDChSe Channel separation band 1
    text(2244, "Peak"),                 // NDDete Detection type band 1
    number(2254, 0.9f),                 // NDLook Look-ahead time band 1
    number(2235, 0.0f),                 // NDChSe Channel separation band 2
    text(2245, "Peak"),                 // NDDete Detection type band 2
    number(2255, 0.9f),                 // NDLook Look-ahead time band 2
    number(2236, 0.0f),                 // NDChSe Channel separation band 3
    text(2246, "Peak"),                 // NDDete Detection type band 3
    number(2256, 0.9f),                 // NDLook Look-ahead time band 3
    number(2237, 0.0f),                 // NDChSe Channel separation band 4
    text(2247, "Peak"),                 // NDDete Detection type band 4
    number(2257, 0.9f),                 // NDLook Look-ahead time band 4
    number(2238, 0.0f),                 // NDChSe Channel separation band 5
    text(2248, "Peak"),                 // NDDete Detection type band 5
    number(2258, 0.9f),                 // NDLook Look-ahead time band 5
    number(2239, 0.0f),                 // NDChSe Channel separation band 6
    text(2249, "Peak"),                 // NDDete Detection type band 6
    number(2259, 0.9f),                 // NDLook Look-ahead time band 6
    number(2240, 0.0f),                 // NDChSe Channel separation band 7
    text(2250, "Peak"),                 // NDDete Detection type band 7
    number(2260, 0.9f),                 // NDLook Look-ahead time band 7
    number(2241, 0.0f),                 // NDChSe Channel separation band 8
    text(2251, "Peak"),                 // NDDete Detection type band 8
    number(2261, 0.9f),                 // NDLook Look-ahead time band 8
    number(2242, 0.0f),                 // NDChSe Channel separation band 9
    text(2252, "Peak"),                 // NDDete Detection type band 9
    number(2262, 0.9f),                 // NDLook Look-ahead time band 9
};

constexpr PresetStep kZadozerDetection_2700x[] = {
    number(2234, 0.0f),                 // NDChSe Channel separation band 1
    text(2244, "Peak"),                 // NDDete Detection type band 1
    number(2254, 4.0f),                 // NDLook Look-ahead time band 1
    number(2235, 0.0f),                 // NDChSe Channel separation band 2
    text(2245, "Peak"),                 // NDDete Detection type band 2
    number(2255, 2.9f),                 // NDLook Look-ahead time band 2
    number(2236, 0.0f),                 // NDChSe Channel separation band 3
    text(2246, "Peak"),                 // NDDete Detection type band 3
    number(2256, 2.6f),                 // NDLook Look-ahead time band 3
    number(2237, 0.0f),                 // NDChSe Channel separation band 4
    text(2247, "Peak"),                 // NDDete Detection type band 4
    number(2257, 2.1f),                 // NDLook Look-ahead time band 4
    number(2238, 0.0f),                 // NDChSe Channel separation band 5
    text(2248, "Peak"),                 // NDDete Detection type band 5
    number(2258, 1.5f),                 // NDLook Look-ahead time band 5
    number(2239, 0.0f),                 // NDChSe Channel separation band 6
    text(2249, "Peak"),                 // NDDete Detection type band 6
    number(2259, 1.1f),                 // NDLook Look-ahead time band 6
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

constexpr PresetStep kPhaseRotator_1007_28002[] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseEqualizer_2700x[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 2.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kPhaseDelayComb),       // PhEqPeq PEQ
};

constexpr PresetStep kPreCompressor_1007[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 29354.4f),               // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 1),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 26342.48f),             // AgGate Gating level
    number(432, 2.15f),                 // AgJmpTr Level jump protection threshold
    number(433, 1.25f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.0f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.6f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),                  // AgBands Number of AGC bands
    number(29, 6.907e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.00018241f),            // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum vo
    number(30, 1.5783e-05f),            // AgUp_B03 Attack speed - Band 3
    number(32, 5.4e-08f),               // AgDn_B03 Decay speed - Band 3
    number(378, 5.0f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum vo
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.5f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.92f),                 // AgRelHi Relative expected volume of highs
    number(270, 2.38f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kAgcSideChain1007),     // AgPEQ PEQ
    flag(2728, 0),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.32f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 50.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 0),                      // AHSepHOn New style highs AGC
    number(2749, 2.21f),                // AHSepOff New style highs AGC - extra highs offset
    number(2750, 1.5f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 300.0f),               // AHSepHFr New style highs AGC - highs frequency
    number(2752, 24.0f),                // AHSepHFS New style highs AGC - highs slope
    number(2753, 8.03965f),             // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressorA_28002[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 48967.523f),             // AgTarget Maximum volume - Band 1
    number(4005, 14.001581f),           // AgRat Ratio
    flag(4006, 1),                      // AgRatDb Ratio DB style
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 1),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 866.8547f),             // AgGate Gating level
    number(432, 1.5f),                  // AgJmpTr Level jump protection threshold
    number(433, 2.0f),                  // AgJmpSt Level jump protection threshold width
    number(444, 0.0f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.6f),                  // AgStart Startup input level
    number(338, 1.5f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 3.931e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 8.0475e-05f),            // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum vo
    number(30, 3.93e-06f),              // AgUp_B03 Attack speed - Band 3
    number(32, 8.0474e-05f),            // AgDn_B03 Decay speed - Band 3
    number(378, 5.0f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum vo
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.5f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.95f),                 // AgRelHi Relative expected volume of highs
    number(270, 1.5f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.35f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),                      // AgPeqOn Peq On
};

constexpr PresetStep kPreCompressorA_27001[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 46863.73f),              // AgTarget Maximum volume - Band 1
    number(4005, 1000.0f),              // AgRat Ratio
    flag(4006, 0),                      // AgRatDb Ratio DB style
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 5498.4927f),            // AgGate Gating level
    number(432, 1.75f),                 // AgJmpTr Level jump protection threshold
    number(433, 1.0f),                  // AgJmpSt Level jump protection threshold width
    number(444, 0.0f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),                       // AgBS412 Prepare for BS412
    number(350, 0.33f),                 // AgStart Startup input level
    number(338, 2.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 2.096e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000157962f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum vo
    number(30, 1.5783e-05f),            // AgUp_B03 Attack speed - Band 3
    number(32, 5.4e-08f),               // AgDn_B03 Decay speed - Band 3
    number(378, 2.5025227f),            // AgRmPA2 Remove remaining peaks above (relative to maximum vo
    flag(2593, 0),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 1.64f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.58f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),                      // AgPeqOn Peq On
};

constexpr PresetStep kPreCompressorA_27002[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 46863.73f),              // AgTarget Maximum volume - Band 1
    number(4005, 1000.0f),              // AgRat Ratio
    flag(4006, 0),                      // AgRatDb Ratio DB style
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 5498.4927f),            // AgGate Gating level
    number(432, 1.75f),                 // AgJmpTr Level jump protection threshold
    number(433, 1.0f),                  // AgJmpSt Level jump protection threshold width
    number(444, 0.0f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),                       // AgBS412 Prepare for BS412
    number(350, 0.33f),                 // AgStart Startup input level
    number(338, 2.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 2.096e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000157962f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum vo
    number(30, 1.5783e-05f),            // AgUp_B03 Attack speed - Band 3
    number(32, 5.4e-08f),               // AgDn_B03 Decay speed - Band 3
    number(378, 2.5025227f),            // AgRmPA2 Remove remaining peaks above (relative to maximum vo
    flag(2593, 0),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 1.64f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.58f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
};

constexpr PresetStep kPreCompressorA_27003[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 47019.215f),             // AgTarget Maximum volume - Band 1
    number(4005, 1000.0f),              // AgRat Ratio
    flag(4006, 0),                      // AgRatDb Ratio DB style
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 5498.4927f),            // AgGate Gating level
    number(432, 1.75f),                 // AgJmpTr Level jump protection threshold
    number(433, 1.0f),                  // AgJmpSt Level jump protection threshold width
    number(444, 0.0f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),                       // AgBS412 Prepare for BS412
    number(350, 0.33f),                 // AgStart Startup input level
    number(338, 2.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),                  // AgBands Number of AGC bands
    number(29, 2.096e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000157962f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum vo
    number(30, 1.5783e-05f),            // AgUp_B03 Attack speed - Band 3
    number(32, 5.4e-08f),               // AgDn_B03 Decay speed - Band 3
    number(378, 2.5025227f),            // AgRmPA2 Remove remaining peaks above (relative to maximum vo
    flag(2593, 0),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 1.64f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.58f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
};

constexpr PresetStep kPreCompressorB_28002[] = {
    curve(1548, kAgcSideChain28002),    // AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.3f),                 // AgSepOff New style bass AGC - extra bass offset
    number(2731, 1.5f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 60.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 8.005134f),            // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 3.0f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 1.5f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 6000.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 12.0f),                // AHSepHFS New style highs AGC - highs slope
    number(2753, 8.03965f),             // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressorB_2700x[] = {
    curve(1548, kAgcSideChain2700x),    // AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.32f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 3.5f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 67.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 9.2f),                 // AgSepBFS New style bass AGC - bass slope
    number(2754, 16.08276f),            // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 1.5f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 4.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 5000.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPostAgcCompressorA_1007_27002[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 10.0f),                // Si1Aggr Aggressiveness
};

constexpr PresetStep kPostAgcCompressorA_28002[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "New"),                  // PA12 Compressor Type
    number(1885, 0.1f),                 // Si1Aggr Aggressiveness
};

constexpr PresetStep kPostAgcCompressorA_27001[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 10.0f),                // Si1Aggr Aggressiveness
};

constexpr PresetStep kPostAgcCompressorA_27003[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
};

constexpr PresetStep kPostAgcCompressorB_1007[] = {
    number(1262, 0.5f),                 // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1265, 9.244676f),            // PACDwn Attack (time to drop 86%% in ms)
    number(3710, 50.0f),                // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.3f),                 // PACAtGa Attack Gamma
    number(1268, 2097152.0f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 0),                      // S3LBC Limit before compress
    number(1264, 105.02503f),           // PACUps Release (time to rise 10 dB in ms)
    number(3716, 50.0f),                // S3RThres Max Release Speed
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),                 // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),                 // S3RNonL Exponential Release
    number(1533, 0.0f),                 // PACBrak Soft release start
    number(2457, 0.9f),                 // PACRlGa Release Gamma
    number(2493, 0.6f),                 // PACUpTr Inertia
    number(2716, 1.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(1266, 0.1f),                 // PACGat Gate level
};

constexpr PresetStep kPostAgcCompressorB_28002[] = {
    number(1262, 0.0f),                 // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1265, 3000.6978f),           // PACDwn Attack (time to drop 86%% in ms)
    number(3710, 50.0f),                // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.3f),                 // PACAtGa Attack Gamma
    number(1268, 2097152.0f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 0),                      // S3LBC Limit before compress
    number(1264, 375.00925f),           // PACUps Release (time to rise 10 dB in ms)
    number(3716, 50.0f),                // S3RThres Max Release Speed
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),                 // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),                 // S3RNonL Exponential Release
    number(1533, 0.0f),                 // PACBrak Soft release start
    number(2457, 0.9f),                 // PACRlGa Release Gamma
    number(2493, 0.6f),                 // PACUpTr Inertia
    number(2716, 1.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 408.4429f),            // Si2GStp Release Gate Stop
    number(1266, 1842.3342f),           // PACGat Gate level
};

constexpr PresetStep kPostAgcCompressorB_2700x[] = {
    number(1262, 0.73799294f),          // PACThre Relative threshold level
    number(1267, 6.0f),                 // PACKnee Knee
    number(1265, 31.738914f),           // PACDwn Attack (time to drop 86%% in ms)
    number(3710, 50.0f),                // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(1268, 2097152.0f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 1),                      // S3LBC Limit before compress
    number(1264, 94.26857f),            // PACUps Release (time to rise 10 dB in ms)
    number(3716, 50.0f),                // S3RThres Max Release Speed
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),                 // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),                 // S3RNonL Exponential Release
    number(1533, 10.053622f),           // PACBrak Soft release start
    number(2457, 1.0f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(1266, 0.1f),                 // PACGat Gate level
};

constexpr PresetStep kPostAgcCompressorC_1007[] = {
    text(1532, "RMS"),                  // PACDete Detection type
    number(3723, 1.0f),                 // S3Peak Peak mode
};

constexpr PresetStep kPostAgcCompressorC_28002_27001[] = {
    text(1532, "RMS (improved)"),       // PACDete Detection type
    number(3723, 1.0f),                 // S3Peak Peak mode
};

constexpr PresetStep kPostAgcCompressorC_27002_27003[] = {
    text(1532, "Peak"),                 // PACDete Detection type
    number(3723, 1.0f),                 // S3Peak Peak mode
};

constexpr PresetStep kPostAgcCompressorD_1007[] = {
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.0f),                 // PACFB Feedback
    number(1263, 1000.0f),              // PACRat Ratio
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 3.0f),                 // PACLook Look-ahead time
    flag(1808, 1),                      // PACFAOn Fast Attack enabled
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
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcSideChain1007), // PACPEQ PEQ
};

constexpr PresetStep kPostAgcCompressorD_28002[] = {
    flag(1270, 0),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.1f),                 // PACFB Feedback
    number(1263, 4.0036573f),           // PACRat Ratio
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 3.0f),                 // PACLook Look-ahead time
    flag(1808, 1),                      // PACFAOn Fast Attack enabled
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
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcSideChain28002),// PACPEQ PEQ
};

constexpr PresetStep kPostAgcCompressorD_2700x[] = {
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.9f),                 // PACFB Feedback
    number(1263, 19.99656f),            // PACRat Ratio
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 4.0f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 2.0f),                 // PACFARat Fast Attack Ratio
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 1.5f),                 // PACFAttF Fast Attack
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),                // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcSideChain2700x),// PACPEQ PEQ
};

constexpr PresetStep kStereo_1007[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 66.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.6f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.2f),                  // StBoStr Stereo Boost strength
    number(229, 1.3f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 1.0f),                   // StImMxPh Image phase amplifier maximum separation strength (
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereoA_28002[] = {
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 66.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.6f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.5f),                  // StBoStr Stereo Boost strength
    number(229, 1.3f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
};

constexpr PresetStep kStereoA_2700x[] = {
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 66.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.6f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.2f),                  // StBoStr Stereo Boost strength
    number(229, 1.3f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 1),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.02f),                  // StImPhas Image phase amplifier
};

constexpr PresetStep kStereoB_28002[] = {
    number(22, 1.0f),                   // StImWidt Image width amplifier
};

constexpr PresetStep kStereoB_27001[] = {
    number(22, 1.15f),                  // StImWidt Image width amplifier
};

constexpr PresetStep kStereoB_27002[] = {
    number(22, 1.17f),                  // StImWidt Image width amplifier
};

constexpr PresetStep kStereoB_27003[] = {
    number(22, 1.2f),                   // StImWidt Image width amplifier
};

constexpr PresetStep kStereoDelayA_28002[] = {
    flag(2800, 0),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.25f),                // StDlLvl Boost
    number(2802, 10.0f),                // StDlChan Delay
    number(2804, 0.5f),                 // StDlMax Limit below
    number(2805, 0.75f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 80.0f),                // StDlHipS Highpass start frequency
    number(2814, 250.0f),               // StDlHipE Highpass stop frequency
    number(2815, 10000.0f),             // StDlLopS Lowpass start frequency
    number(2816, 16000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.54f),                // StDlLopL Lowpass end level
    number(2826, 0.5f),                 // StDlPVES Peak detection volume effect strength
};

constexpr PresetStep kStereoDelayA_2700x[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 0.5f),                 // StDlLvl Boost
    number(2802, 10.0f),                // StDlChan Delay
    number(2804, 0.4f),                 // StDlMax Limit below
    number(2805, 0.8f),                 // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 36.0f),                // StDlHipS Highpass start frequency
    number(2814, 250.0f),               // StDlHipE Highpass stop frequency
    number(2815, 2500.0f),              // StDlLopS Lowpass start frequency
    number(2816, 15000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.36f),                // StDlLopL Lowpass end level
    number(2826, 0.33f),                // StDlPVES Peak detection volume effect strength
};

constexpr PresetStep kEqualizer_1007[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizer1007),        // EqPeq PEQ
};

constexpr PresetStep kEqualizer_28002[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizer28002),       // EqPeq PEQ
};

constexpr PresetStep kMb3Main_1007[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "New"),                  // Mb34 Compressor Type
    number(1890, 1.0f),                 // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 20.547932f),            // Mb3Drive Drive
    number(831, 0.14f),                 // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 2.4989555f),           // Mb3RelM Release multiplier
    number(1882, 2.1657064f),           // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 7.0f),                  // Mb3Bands Number of bands
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 512.0f),               // Mb4GatW Gate level
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    flag(3015, 1),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.71f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.71f),                // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.09f),                // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.2f),                 // Mb3LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMb3MainA_28002[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "New"),                  // Mb34 Compressor Type
    number(1890, 0.7498572f),           // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 12.594339f),            // Mb3Drive Drive
    number(831, 0.18f),                 // Mb3Amp Output level
};

constexpr PresetStep kMb3MainA_27001[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "New"),                  // Mb34 Compressor Type
    number(1890, 0.83940434f),          // Mb3Dens Density
    number(1891, 1.000057f),            // Mb3Aggr Aggressiveness
    number(830, 1.2381024f),            // Mb3Drive Drive
    number(831, 0.5f),                  // Mb3Amp Output level
};

constexpr PresetStep kMb3MainA_27002[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "New"),                  // Mb34 Compressor Type
    number(1890, 0.83940434f),          // Mb3Dens Density
    number(1891, 1.4978145f),           // Mb3Aggr Aggressiveness
    number(830, 1.2381024f),            // Mb3Drive Drive
    number(831, 0.5f),                  // Mb3Amp Output level
};

constexpr PresetStep kMb3MainA_27003[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "Old"),                  // Mb34 Compressor Type
    number(1890, 1.0f),                 // Mb3Dens Density
    number(1891, 1.000057f),            // Mb3Aggr Aggressiveness
    number(830, 1.2629921f),            // Mb3Drive Drive
    number(831, 1.0f),                  // Mb3Amp Output level
};

constexpr PresetStep kMb3MainB_28002[] = {
    number(1804, 1.4982623f),           // Mb3AttM Attack multiplier
    number(1805, 3.0054796f),           // Mb3RelM Release multiplier
    number(1882, 2.1657064f),           // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 7.0f),                  // Mb3Bands Number of bands
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 2064.6235f),           // M4GStpW Release Gate Stop
    number(3792, 5192.0127f),           // Mb4GatW Gate level
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    flag(3015, 1),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.71f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.71f),                // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.09f),                // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.2f),                 // Mb3LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMb3MainB_2700x[] = {
    number(1804, 0.3521615f),           // Mb3AttM Attack multiplier
    number(1805, 4.8561344f),           // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 7.0f),                  // Mb3Bands Number of bands
    number(1866, 0.33518004f),          // Mb3Flat Flat frequency response
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    number(2480, 0.44f),                // Mb3Flat Flat frequency response new
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 512.0f),               // Mb4GatW Gate level
    number(1879, 0.08f),                // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.71f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.71f),                // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMb3Speeds_28002[] = {
    number(833, 31.588196f),            // Mb3Frq01 Center frequency band 1
    number(903, 4.0033383f),            // Si2Rat Ratio band 1
    number(913, 599.11475f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 625.116f),              // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.0f),                  // Si2Brak Soft release start band 1
    number(834, 84.9202f),              // Mb3Frq02 Center frequency band 2
    number(904, 3.9989665f),            // Si2Rat Ratio band 2
    number(914, 599.11475f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 625.1289f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.0f),                  // Si2Brak Soft release start band 2
    number(835, 250.17381f),            // Mb3Frq03 Center frequency band 3
    number(905, 3.0041468f),            // Si2Rat Ratio band 3
    number(915, 399.43344f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 500.08347f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.0f),                  // Si2Brak Soft release start band 3
    number(836, 650.29626f),            // Mb3Frq04 Center frequency band 4
    number(906, 2.995597f),             // Si2Rat Ratio band 4
    number(916, 399.43344f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 468.84314f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),                  // Si2Brak Soft release start band 4
    number(837, 2000.3331f),            // Mb3Frq05 Center frequency band 5
    number(907, 3.0020664f),            // Si2Rat Ratio band 5
    number(917, 399.43344f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 468.84183f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),                  // Si2Brak Soft release start band 5
    number(838, 6000.1416f),            // Mb3Frq06 Center frequency band 6
    number(908, 2.9972074f),            // Si2Rat Ratio band 6
    number(918, 399.4203f),             // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 468.84183f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 0.0f),                  // Si2Brak Soft release start band 6
    number(839, 15001.204f),            // Mb3Frq07 Center frequency band 7
    number(909, 3.000211f),             // Si2Rat Ratio band 7
    number(919, 399.43344f),            // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 437.5893f),             // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 0.0f),                  // Si2Brak Soft release start band 7
    number(840, 18000.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 1000.0f),               // Si2Rat Ratio band 8
    number(920, 1.4956e-05f),           // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 0.0f),                  // Si2Brak Soft release start band 8
    number(841, 21000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 1000.0f),               // Si2Rat Ratio band 9
    number(921, 8.5821e-05f),           // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 0.0f),                  // Si2Brak Soft release start band 9
};

constexpr PresetStep kMb3Levels_1007[] = {
    number(893, 20509.332f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 512.0f),                // Mb3Gat Gate level band 1
    number(963, 108148.58f),            // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(863, 1.0f),                  // Mb3AmpO Output Level band 1
    number(894, 31310.943f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 512.0f),                // Mb3Gat Gate level band 2
    number(964, 150961.64f),            // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(864, 1.19f),                 // Mb3AmpO Output Level band 2
    number(895, 20127.861f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 190.61671f),            // Mb3Gat Gate level band 3
    number(965, 155865.39f),            // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(865, 1.09f),                 // Mb3AmpO Output Level band 3
    number(896, 16969.928f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 154719.06f),            // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(866, 1.1f),                  // Mb3AmpO Output Level band 4
    number(897, 17223.195f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 153729.2f),             // Mb3Lim Limit level band 5
    number(2707, 34.129654f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(867, 1.18f),                 // Mb3AmpO Output Level band 5
    number(898, 13217.942f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 6.3113527f),            // Mb3Gat Gate level band 6
    number(968, 96971.09f),             // Mb3Lim Limit level band 6
    number(2708, 0.7229985f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(868, 1.15f),                 // Mb3AmpO Output Level band 6
    number(899, 10357.68f),             // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 2.596203f),             // Mb3Gat Gate level band 7
    number(969, 54982.62f),             // Mb3Lim Limit level band 7
    number(2709, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(869, 1.14f),                 // Mb3AmpO Output Level band 7
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 3.8565624f),            // Mb3Gat Gate level band 8
    number(970, 8192.0f),               // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(870, 0.99f),                 // Mb3AmpO Output Level band 8
    number(951, 0.0f),                  // Si2Knee Knee band 9
    number(961, 0.52177197f),           // Mb3Gat Gate level band 9
    number(971, 8192.0f),               // Mb3Lim Limit level band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
};

constexpr PresetStep kMb3Levels_28002[] = {
    number(893, 10368.1f),              // Mb3Thre Threshold level band 1
    number(943, 6.0f),                  // Si2Knee Knee band 1
    number(953, 18422.838f),            // Mb3Gat Gate level band 1
    number(963, 116255.4f),             // Mb3Lim Limit level band 1
    flag(3647, 0),                      // M4LBC Limit before compress band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(863, 1.0f),                  // Mb3AmpO Output Level band 1
    number(894, 10368.1f),              // Mb3Thre Threshold level band 2
    number(944, 6.0f),                  // Si2Knee Knee band 2
    number(954, 23201.05f),             // Mb3Gat Gate level band 2
    number(964, 116470.45f),            // Mb3Lim Limit level band 2
    flag(3648, 0),                      // M4LBC Limit before compress band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(864, 0.99f),                 // Mb3AmpO Output Level band 2
    number(895, 5827.106f),             // Mb3Thre Threshold level band 3
    number(945, 6.0f),                  // Si2Knee Knee band 3
    number(955, 26028.44f),             // Mb3Gat Gate level band 3
    number(965, 103784.43f),            // Mb3Lim Limit level band 3
    flag(3649, 0),                      // M4LBC Limit before compress band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(865, 0.97f),                 // Mb3AmpO Output Level band 3
    number(896, 5193.102f),             // Mb3Thre Threshold level band 4
    number(946, 6.0f),                  // Si2Knee Knee band 4
    number(956, 26038.326f),            // Mb3Gat Gate level band 4
    number(966, 103852.01f),            // Mb3Lim Limit level band 4
    flag(3650, 0),                      // M4LBC Limit before compress band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(866, 0.95f),                 // Mb3AmpO Output Level band 4
    number(897, 4627.948f),             // Mb3Thre Threshold level band 5
    number(947, 6.0f),                  // Si2Knee Knee band 5
    number(957, 26040.377f),            // Mb3Gat Gate level band 5
    number(967, 103581.516f),           // Mb3Lim Limit level band 5
    flag(3651, 0),                      // M4LBC Limit before compress band 5
    number(2707, 34.129654f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(867, 0.94f),                 // Mb3AmpO Output Level band 5
    number(898, 3276.9165f),            // Mb3Thre Threshold level band 6
    number(948, 6.0f),                  // Si2Knee Knee band 6
    number(958, 13049.577f),            // Mb3Gat Gate level band 6
    number(968, 103951.57f),            // Mb3Lim Limit level band 6
    flag(3652, 0),                      // M4LBC Limit before compress band 6
    number(2708, 0.7229985f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
    number(899, 1842.2863f),            // Mb3Thre Threshold level band 7
    number(949, 6.0f),                  // Si2Knee Knee band 7
    number(959, 6538.01f),              // Mb3Gat Gate level band 7
    number(969, 65638.17f),             // Mb3Lim Limit level band 7
    flag(3653, 0),                      // M4LBC Limit before compress band 7
    number(2709, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 1.0f),                  // Mb3Thre Threshold level band 8
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 3.8565624f),            // Mb3Gat Gate level band 8
    number(970, 8192.0f),               // Mb3Lim Limit level band 8
    flag(3654, 0),                      // M4LBC Limit before compress band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(870, 0.99f),                 // Mb3AmpO Output Level band 8
    number(901, 1.0f),                  // Mb3Thre Threshold level band 9
    number(951, 0.0f),                  // Si2Knee Knee band 9
    number(961, 0.52177197f),           // Mb3Gat Gate level band 9
    number(971, 8192.0f),               // Mb3Lim Limit level band 9
    flag(3655, 0),                      // M4LBC Limit before compress band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
};

constexpr PresetStep kMb3Levels_2700x[] = {
    number(893, 1339.0447f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 0.8778479f),            // Mb3Gat Gate level band 1
    number(963, 20067.613f),            // Mb3Lim Limit level band 1
    flag(3647, 1),                      // M4LBC Limit before compress band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(863, 0.79f),                 // Mb3AmpO Output Level band 1
    number(894, 1837.0316f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 0.8778479f),            // Mb3Gat Gate level band 2
    number(964, 21480.082f),            // Mb3Lim Limit level band 2
    flag(3648, 1),                      // M4LBC Limit before compress band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(864, 1.0f),                  // Mb3AmpO Output Level band 2
    number(895, 1575.7958f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 0.8778479f),            // Mb3Gat Gate level band 3
    number(965, 25143.695f),            // Mb3Lim Limit level band 3
    flag(3649, 1),                      // M4LBC Limit before compress band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(865, 0.95f),                 // Mb3AmpO Output Level band 3
    number(896, 2212.002f),             // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 0.8778479f),            // Mb3Gat Gate level band 4
    number(966, 25225.662f),            // Mb3Lim Limit level band 4
    flag(3650, 1),                      // M4LBC Limit before compress band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(866, 0.96f),                 // Mb3AmpO Output Level band 4
    number(897, 1467.9984f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 0.8778479f),            // Mb3Gat Gate level band 5
    number(967, 25143.695f),            // Mb3Lim Limit level band 5
    flag(3651, 1),                      // M4LBC Limit before compress band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(867, 1.06f),                 // Mb3AmpO Output Level band 5
    number(898, 1471.6006f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 0.8778479f),            // Mb3Gat Gate level band 6
    number(968, 10557.741f),            // Mb3Lim Limit level band 6
    flag(3652, 1),                      // M4LBC Limit before compress band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(868, 1.22f),                 // Mb3AmpO Output Level band 6
    number(899, 875.7395f),             // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 0.8778479f),            // Mb3Gat Gate level band 7
    number(969, 8197.653f),             // Mb3Lim Limit level band 7
    flag(3653, 1),                      // M4LBC Limit before compress band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(869, 1.29f),                 // Mb3AmpO Output Level band 7
    number(900, 12978.632f),            // Mb3Thre Threshold level band 8
    number(950, 14.1f),                 // Si2Knee Knee band 8
    number(960, 0.4530148f),            // Mb3Gat Gate level band 8
    number(970, 115865.42f),            // Mb3Lim Limit level band 8
    flag(3654, 1),                      // M4LBC Limit before compress band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(870, 0.95f),                 // Mb3AmpO Output Level band 8
    number(901, 12970.772f),            // Mb3Thre Threshold level band 9
    number(951, 8.0f),                  // Si2Knee Knee band 9
    number(961, 0.4530148f),            // Mb3Gat Gate level band 9
    number(971, 115865.42f),            // Mb3Lim Limit level band 9
    flag(3655, 1),                      // M4LBC Limit before compress band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) 
    number(871, 0.91f),                 // Mb3AmpO Output Level band 9
};

constexpr PresetStep kMb3Release[] = {
    flag(3763, 1),                      // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 1.0f),                 // M4NSlowR Release Shape band 8
    number(3108, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),                 // M4RNonL Exponential Release band 8
    number(3089, 50.0f),                // M4RThres Max Release Speed band 9
    flag(3764, 1),                      // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 1.0f),                 // M4NSlowR Release Shape band 9
    number(3109, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 9
    number(3119, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 9
    number(3129, 0.0f),                 // M4RNonL Exponential Release band 9
};

constexpr PresetStep kMb3ReleaseGate[] = {
    number(3627, 4.0f),                 // M4GSpd Release Gate Speed band 1
    number(3637, 0.0f),                 // M4GStp Release Gate Stop band 1
    number(3628, 4.0f),                 // M4GSpd Release Gate Speed band 2
    number(3638, 0.0f),                 // M4GStp Release Gate Stop band 2
    number(3629, 4.0f),                 // M4GSpd Release Gate Speed band 3
    number(3639, 0.0f),                 // M4GStp Release Gate Stop band 3
    number(3630, 4.0f),                 // M4GSpd Release Gate Speed band 4
    number(3640, 0.0f),                 // M4GStp Release Gate Stop band 4
    number(3631, 4.0f),                 // M4GSpd Release Gate Speed band 5
    number(3641, 0.0f),                 // M4GStp Release Gate Stop band 5
    number(3632, 4.0f),                 // M4GSpd Release Gate Speed band 6
    number(3642, 0.0f),                 // M4GStp Release Gate Stop band 6
    number(3633, 4.0f),                 // M4GSpd Release Gate Speed band 7
    number(3643, 0.0f),                 // M4GStp Release Gate Stop band 7
    number(3634, 4.0f),                 // M4GSpd Release Gate Speed band 8
    number(3644, 0.0f),                 // M4GStp Release Gate Stop band 8
    number(3635, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3645, 0.0f),                 // M4GStp Release Gate Stop band 9
};

constexpr PresetStep kMb3Density[] = {
    number(3726, 1.0f),                 // Mb4Dens Density drive band 1
    number(3727, 1.0f),                 // Mb4Dens Density drive band 2
    number(3728, 1.0f),                 // Mb4Dens Density drive band 3
    number(3729, 1.0f),                 // Mb4Dens Density drive band 4
    number(3730, 1.0f),                 // Mb4Dens Density drive band 5
    number(3731, 1.0f),                 // Mb4Dens Density drive band 6
    number(3732, 1.0f),                 // Mb4Dens Density drive band 7
    number(3733, 1.0f),                 // Mb4Dens Density drive band 8
    number(3734, 1.0f),                 // Mb4Dens Density drive band 9
};

constexpr PresetStep kMb3Limiters_1007[] = {
    number(3597, 4.0f),                 // M4LTIME Limit speed band 1
    flag(3647, 0),                      // M4LBC Limit before compress band 1
    number(3598, 4.0f),                 // M4LTIME Limit speed band 2
    flag(3648, 0),                      // M4LBC Limit before compress band 2
    number(3599, 4.0f),                 // M4LTIME Limit speed band 3
    flag(3649, 0),                      // M4LBC Limit before compress band 3
    number(3600, 4.0f),                 // M4LTIME Limit speed band 4
    flag(3650, 0),                      // M4LBC Limit before compress band 4
    number(3601, 4.0f),                 // M4LTIME Limit speed band 5
    flag(3651, 0),                      // M4LBC Limit before compress band 5
    number(3602, 4.0f),                 // M4LTIME Limit speed band 6
    flag(3652, 0),                      // M4LBC Limit before compress band 6
    number(3603, 4.0f),                 // M4LTIME Limit speed band 7
    flag(3653, 0),                      // M4LBC Limit before compress band 7
    number(3604, 4.0f),                 // M4LTIME Limit speed band 8
    flag(3654, 0),                      // M4LBC Limit before compress band 8
    number(3605, 4.0f),                 // M4LTIME Limit speed band 9
    flag(3655, 0),                      // M4LBC Limit before compress band 9
};

constexpr PresetStep kMb3Limiters_28002_2700x[] = {
    number(3597, 4.0f),                 // M4LTIME Limit speed band 1
    number(3598, 4.0f),                 // M4LTIME Limit speed band 2
    number(3599, 4.0f),                 // M4LTIME Limit speed band 3
    number(3600, 4.0f),                 // M4LTIME Limit speed band 4
    number(3601, 4.0f),                 // M4LTIME Limit speed band 5
    number(3602, 4.0f),                 // M4LTIME Limit speed band 6
    number(3603, 4.0f),                 // M4LTIME Limit speed band 7
    number(3604, 4.0f),                 // M4LTIME Limit speed band 8
    number(3605, 4.0f),                 // M4LTIME Limit speed band 9
};

constexpr PresetStep kMb3SoundA_1007_2700x[] = {
    number(3151, 1.0f),                 // M4Peak Peak mode band 1
    flag(3131, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3171, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3161, 200.0f),               // M4LPFS Lowpass Filter frequency band 1
    number(3152, 1.0f),                 // M4Peak Peak mode band 2
    flag(3132, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3172, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3162, 200.0f),               // M4LPFS Lowpass Filter frequency band 2
    number(3153, 1.0f),                 // M4Peak Peak mode band 3
    flag(3133, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3173, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3163, 200.0f),               // M4LPFS Lowpass Filter frequency band 3
    number(3154, 1.0f),                 // M4Peak Peak mode band 4
    flag(3134, 0),                      // M4B1770 ITU-BS.1770 band 4
    number(3174, 0.0f),                 // M4Ahead Lookahead (ms) band 4
    number(3164, 200.0f),               // M4LPFS Lowpass Filter frequency band 4
    number(3155, 1.0f),                 // M4Peak Peak mode band 5
    flag(3135, 0),                      // M4B1770 ITU-BS.1770 band 5
    number(3175, 0.0f),                 // M4Ahead Lookahead (ms) band 5
    number(3165, 200.0f),               // M4LPFS Lowpass Filter frequency band 5
    number(3156, 1.0f),                 // M4Peak Peak mode band 6
    flag(3136, 0),                      // M4B1770 ITU-BS.1770 band 6
    number(3176, 0.0f),                 // M4Ahead Lookahead (ms) band 6
    number(3166, 200.0f),               // M4LPFS Lowpass Filter frequency band 6
    number(3157, 1.0f),                 // M4Peak Peak mode band 7
    flag(3137, 0),                      // M4B1770 ITU-BS.1770 band 7
    number(3177, 0.0f),                 // M4Ahead Lookahead (ms) band 7
};

constexpr PresetStep kMb3SoundA_28002[] = {
    number(3151, 1.0f),                 // M4Peak Peak mode band 1
    flag(3131, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3171, 2.51f),                // M4Ahead Lookahead (ms) band 1
    number(3161, 200.0f),               // M4LPFS Lowpass Filter frequency band 1
    number(3152, 1.0f),                 // M4Peak Peak mode band 2
    flag(3132, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3172, 2.5f),                 // M4Ahead Lookahead (ms) band 2
    number(3162, 200.0f),               // M4LPFS Lowpass Filter frequency band 2
    number(3153, 1.0f),                 // M4Peak Peak mode band 3
    flag(3133, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3173, 2.5f),                 // M4Ahead Lookahead (ms) band 3
    number(3163, 200.0f),               // M4LPFS Lowpass Filter frequency band 3
    number(3154, 1.0f),                 // M4Peak Peak mode band 4
    flag(3134, 0),                      // M4B1770 ITU-BS.1770 band 4
    number(3174, 2.5f),                 // M4Ahead Lookahead (ms) band 4
    number(3164, 200.0f),               // M4LPFS Lowpass Filter frequency band 4
    number(3155, 1.0f),                 // M4Peak Peak mode band 5
    flag(3135, 0),                      // M4B1770 ITU-BS.1770 band 5
    number(3175, 2.5f),                 // M4Ahead Lookahead (ms) band 5
    number(3165, 200.0f),               // M4LPFS Lowpass Filter frequency band 5
    number(3156, 1.0f),                 // M4Peak Peak mode band 6
    flag(3136, 0),                      // M4B1770 ITU-BS.1770 band 6
    number(3176, 2.5f),                 // M4Ahead Lookahead (ms) band 6
    number(3166, 200.0f),               // M4LPFS Lowpass Filter frequency band 6
    number(3157, 1.0f),                 // M4Peak Peak mode band 7
    flag(3137, 0),                      // M4B1770 ITU-BS.1770 band 7
    number(3177, 2.5f),                 // M4Ahead Lookahead (ms) band 7
};

constexpr PresetStep kMb3BandsA_1007[] = {
    number(993, 5.0f),                  // Mb3Steep Steepness right band 1
    number(2771, 0.65f),                // Mb3FlatV Flat band tops value band 1
    number(984, 3.0f),                  // Mb3Steep Steepness left band 2
    number(994, 19.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.85f),                // Mb3FlatV Flat band tops value band 2
    number(985, 14.0f),                 // Mb3Steep Steepness left band 3
    number(995, 23.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.8f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 16.0f),                 // Mb3Steep Steepness left band 4
    number(996, 24.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.83f),                // Mb3FlatV Flat band tops value band 4
    number(987, 16.0f),                 // Mb3Steep Steepness left band 5
    number(997, 24.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.82f),                // Mb3FlatV Flat band tops value band 5
    number(988, 16.0f),                 // Mb3Steep Steepness left band 6
    number(998, 38.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 18.0f),                 // Mb3Steep Steepness left band 7
    number(999, 23.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 1.0f),                 // Mb3FlatV Flat band tops value band 7
};

constexpr PresetStep kMb3BandsA_28002[] = {
    number(993, 32.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.65f),                // Mb3FlatV Flat band tops value band 1
    number(984, 32.0f),                 // Mb3Steep Steepness left band 2
    number(994, 32.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.85f),                // Mb3FlatV Flat band tops value band 2
    number(985, 32.0f),                 // Mb3Steep Steepness left band 3
    number(995, 32.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.8f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 32.0f),                 // Mb3Steep Steepness left band 4
    number(996, 32.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.83f),                // Mb3FlatV Flat band tops value band 4
    number(987, 32.0f),                 // Mb3Steep Steepness left band 5
    number(997, 32.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.82f),                // Mb3FlatV Flat band tops value band 5
    number(988, 32.0f),                 // Mb3Steep Steepness left band 6
    number(998, 32.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 23.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 1.0f),                 // Mb3FlatV Flat band tops value band 7
};

constexpr PresetStep kMb3BandsA_2700x[] = {
    number(993, 20.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 9.0f),                  // Mb3Steep Steepness left band 2
    number(994, 29.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 17.0f),                 // Mb3Steep Steepness left band 3
    number(995, 35.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 42.0f),                 // Mb3Steep Steepness left band 4
    number(996, 39.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
    number(987, 34.0f),                 // Mb3Steep Steepness left band 5
    number(997, 30.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.75f),                // Mb3FlatV Flat band tops value band 5
    number(988, 35.0f),                 // Mb3Steep Steepness left band 6
    number(998, 60.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 31.0f),                 // Mb3Steep Steepness left band 7
    number(999, 23.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
};

constexpr PresetStep kMb3BandsB[] = {
    number(990, 27.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 21.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 23.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
};

constexpr PresetStep kMb3CouplingA_27001_27003[] = {
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.014829301f),         // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.00065847f),          // Mb3Coup Band 1 coupling to band 3
    number(2884, 1.0124e-05f),          // Mb3Coup Band 1 coupling to band 4
    number(2885, 2.47e-07f),            // Mb3Coup Band 1 coupling to band 5
    number(2886, 8e-09f),               // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.08558519f),          // Mb3Coup Band 2 coupling to band 1
};

constexpr PresetStep kMb3CouplingA_27002[] = {
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.014829301f),         // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.00065847f),          // Mb3Coup Band 1 coupling to band 3
    number(2884, 1.0124e-05f),          // Mb3Coup Band 1 coupling to band 4
    number(2885, 2.47e-07f),            // Mb3Coup Band 1 coupling to band 5
    number(2886, 8e-09f),               // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.0855852f),           // Mb3Coup Band 2 coupling to band 1
};

constexpr PresetStep kMb3CouplingB_2700x[] = {
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.044403285f),         // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.000682732f),         // Mb3Coup Band 2 coupling to band 4
    number(2895, 1.6679e-05f),          // Mb3Coup Band 2 coupling to band 5
    number(2896, 5.07e-07f),            // Mb3Coup Band 2 coupling to band 6
    number(2897, 2.9e-08f),             // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 1),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.003879041f),         // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.04440331f),          // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
    number(2904, 0.015375711f),         // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.000375628f),         // Mb3Coup Band 3 coupling to band 5
    number(2906, 1.1427e-05f),          // Mb3Coup Band 3 coupling to band 6
    number(2907, 6.58e-07f),            // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 5.9698e-05f),          // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.000682732f),         // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.015375706f),         // Mb3Coup Band 4 coupling to band 3
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.02442999f),          // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.000743173f),         // Mb3Coup Band 4 coupling to band 6
    number(2917, 4.2765e-05f),          // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 1.458e-06f),           // Mb3Coup Band 5 coupling to band 1
    number(2922, 1.6679e-05f),          // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.000375628f),         // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.02442999f),          // Mb3Coup Band 5 coupling to band 4
    number(2925, 1.0f),                 // Mb3Coup Band 5 coupling to band 5
    number(2926, 0.030420532f),         // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.001749806f),         // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.0f),                 // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.0f),                 // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),                      // Mb3CoupN Band 5 coupling normalize
    number(2931, 4.4e-08f),             // Mb3Coup Band 6 coupling to band 1
    number(2932, 5.07e-07f),            // Mb3Coup Band 6 coupling to band 2
    number(2933, 1.1427e-05f),          // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.000743173f),         // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.030420532f),         // Mb3Coup Band 6 coupling to band 5
    number(2936, 1.0f),                 // Mb3Coup Band 6 coupling to band 6
    number(2937, 0.056740943f),         // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.0f),                 // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.0f),                 // Mb3Coup Band 6 coupling to band 9
    flag(2986, 1),                      // Mb3CoupA Band 6 coupling automatic
    flag(2996, 1),                      // Mb3CoupN Band 6 coupling normalize
    number(2941, 0.0f),                 // Mb3Coup Band 7 coupling to band 1
    number(2942, 5e-09f),               // Mb3Coup Band 7 coupling to band 2
    number(2943, 1.12e-07f),            // Mb3Coup Band 7 coupling to band 3
    number(2944, 7.253e-06f),           // Mb3Coup Band 7 coupling to band 4
    number(2945, 0.000296877f),         // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.009759095f),         // Mb3Coup Band 7 coupling to band 6
};

constexpr PresetStep kMb3DetectionA_1007[] = {
    number(853, 0.3f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 0.43f),                 // Mb3FB Feedback band 1
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.005f),               // Mb3LimD Limiter attack distortion band 1
    number(854, 0.3f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 0.43f),                 // Mb3FB Feedback band 2
    number(1868, 4.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.3f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 0.65f),                 // Mb3FB Feedback band 3
    number(1869, 0.9f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.026f),               // Mb3LimD Limiter attack distortion band 3
    number(856, 0.3f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 0.65f),                 // Mb3FB Feedback band 4
    number(1870, 2.5f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.036f),               // Mb3LimD Limiter attack distortion band 4
    number(857, 0.3f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 0.64f),                 // Mb3FB Feedback band 5
    number(1871, 1.5f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.04f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.3f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 0.63f),                 // Mb3FB Feedback band 6
    number(1872, 0.4f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.05f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.3f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 0.62f),                 // Mb3FB Feedback band 7
    number(1873, 0.1f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.06f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 0.8f),                  // Mb3FB Feedback band 8
};

constexpr PresetStep kMb3DetectionA_28002[] = {
    number(853, 1.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),        // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.005f),               // Mb3LimD Limiter attack distortion band 1
    number(854, 1.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 4.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 1.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 0.9f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.026f),               // Mb3LimD Limiter attack distortion band 3
    number(856, 1.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 2.5f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.036f),               // Mb3LimD Limiter attack distortion band 4
    number(857, 1.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),        // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 1.5f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.04f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 1.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),        // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.4f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.05f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 1.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "RMS (improved)"),        // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.1f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.06f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 0.8f),                  // Mb3FB Feedback band 8
};

constexpr PresetStep kMb3DetectionA_2700x[] = {
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 2.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 2.1f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 2.6f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 3.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 0.99f),                 // Mb3FB Feedback band 5
    number(1871, 3.5f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.03f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 0.98f),                 // Mb3FB Feedback band 6
    number(1872, 3.5f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 3.5f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
};

constexpr PresetStep kMb3DetectionB[] = {
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
};

constexpr PresetStep kMb3TweaksA[] = {
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 21.902617f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 9.8404255f),           // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 5.0085354f),           // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 3.1550627f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.446093f),            // MB3RmsBS RMS block size band 6
};

constexpr PresetStep kMb3TweaksB_1007_28002[] = {
    number(2676, 0.1f),                 // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 5.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 21.0f),                // MB3RmsBS RMS block size band 7
};

constexpr PresetStep kMb3TweaksB_2700x[] = {
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.1724894f),           // MB3RmsBS RMS block size band 7
};

constexpr PresetStep kMb3TweaksC[] = {
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.1437411f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.1232066f),           // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMb5Main_1007[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    number(3183, 1.0f),                 // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 1.0f),                 // Mb5Drive Drive
    number(3186, 1.0f),                 // Mb5Amp Output level
    number(3187, 1.0f),                 // Mb5AttM Attack multiplier
    number(3188, 1.0f),                 // Mb5RelM Release multiplier
    flag(3191, 0),                      // Mb5HiMed Hide median
    number(3193, 7.0f),                 // Mb5Bands Number of bands
    number(3194, 0.5048477f),           // Mb5Flat Flat frequency response
    flag(3195, 0),                      // Mb5FlatT Flat band tops
    number(3196, 0.54f),                // Mb5Flat Flat frequency response new
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 0.0f),                 // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.4f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.71f),                // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.71f),                // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.0f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.0f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMb5MainA_28002[] = {
    flag(3182, 0),                      // Mb5Enab Enabled
    flag(3943, 0),                      // Mb5Comb Combine with previous filter
    number(3183, 1.0f),                 // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
};

constexpr PresetStep kMb5MainA_2700x[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    flag(3943, 0),                      // Mb5Comb Combine with previous filter
    number(3183, 1.0f),                 // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
};

constexpr PresetStep kMb5MainB_28002_27003[] = {
    number(3185, 1.0f),                 // Mb5Drive Drive
    number(3186, 1.0f),                 // Mb5Amp Output level
};

constexpr PresetStep kMb5MainB_27001[] = {
    number(3185, 1.9950609f),           // Mb5Drive Drive
    number(3186, 0.79f),                // Mb5Amp Output level
};

constexpr PresetStep kMb5MainB_27002[] = {
    number(3185, 1.7785237f),           // Mb5Drive Drive
    number(3186, 0.49f),                // Mb5Amp Output level
};

constexpr PresetStep kMb5MainC_28002_2700x[] = {
    number(3187, 1.0f),                 // Mb5AttM Attack multiplier
    number(3188, 1.0f),                 // Mb5RelM Release multiplier
    flag(3191, 0),                      // Mb5HiMed Hide median
    number(3193, 7.0f),                 // Mb5Bands Number of bands
    number(3194, 0.50484765f),          // Mb5Flat Flat frequency response
    flag(3195, 0),                      // Mb5FlatT Flat band tops
    number(3196, 0.54f),                // Mb5Flat Flat frequency response new
    flag(3812, 1),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad)
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 0.0f),                 // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.4f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.71f),                // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.71f),                // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.0f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.0f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMb5ReleaseGate[] = {
    number(3657, 4.0f),                 // M4GSpd Release Gate Speed band 1
    number(3667, 0.0f),                 // M4GStp Release Gate Stop band 1
    number(3677, 512.0f),               // M4GSlw Release Gate Slowdown band 1
    number(3658, 4.0f),                 // M4GSpd Release Gate Speed band 2
    number(3668, 0.0f),                 // M4GStp Release Gate Stop band 2
    number(3678, 512.0f),               // M4GSlw Release Gate Slowdown band 2
    number(3659, 4.0f),                 // M4GSpd Release Gate Speed band 3
    number(3669, 0.0f),                 // M4GStp Release Gate Stop band 3
    number(3679, 512.0f),               // M4GSlw Release Gate Slowdown band 3
    number(3660, 4.0f),                 // M4GSpd Release Gate Speed band 4
    number(3670, 0.0f),                 // M4GStp Release Gate Stop band 4
    number(3680, 512.0f),               // M4GSlw Release Gate Slowdown band 4
    number(3661, 4.0f),                 // M4GSpd Release Gate Speed band 5
    number(3671, 0.0f),                 // M4GStp Release Gate Stop band 5
    number(3681, 512.0f),               // M4GSlw Release Gate Slowdown band 5
    number(3662, 4.0f),                 // M4GSpd Release Gate Speed band 6
    number(3672, 0.0f),                 // M4GStp Release Gate Stop band 6
    number(3682, 512.0f),               // M4GSlw Release Gate Slowdown band 6
    number(3663, 4.0f),                 // M4GSpd Release Gate Speed band 7
    number(3673, 0.0f),                 // M4GStp Release Gate Stop band 7
    number(3683, 512.0f),               // M4GSlw Release Gate Slowdown band 7
    number(3664, 4.0f),                 // M4GSpd Release Gate Speed band 8
    number(3674, 0.0f),                 // M4GStp Release Gate Stop band 8
    number(3684, 4060.0046f),           // M4GSlw Release Gate Slowdown band 8
    number(3665, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3675, 0.0f),                 // M4GStp Release Gate Stop band 9
    number(3685, 3199.6797f),           // M4GSlw Release Gate Slowdown band 9
};

constexpr PresetStep kMb5Levels[] = {
    number(3736, 1.0f),                 // Mb5Dens Density drive band 1
    number(3327, 8192.0f),              // Mb5Thre Threshold level band 1
    number(3337, 1.0f),                 // Si2Knee Knee band 1
    number(3387, 1.0f),                 // Mb5AmpO Output Level band 1
    number(3737, 1.0f),                 // Mb5Dens Density drive band 2
    number(3328, 8192.0f),              // Mb5Thre Threshold level band 2
    number(3338, 1.0f),                 // Si2Knee Knee band 2
    number(3388, 1.0f),                 // Mb5AmpO Output Level band 2
    number(3738, 1.0f),                 // Mb5Dens Density drive band 3
    number(3329, 8192.0f),              // Mb5Thre Threshold level band 3
    number(3339, 1.0f),                 // Si2Knee Knee band 3
    number(3389, 1.0f),                 // Mb5AmpO Output Level band 3
    number(3739, 1.0f),                 // Mb5Dens Density drive band 4
    number(3330, 8192.0f),              // Mb5Thre Threshold level band 4
    number(3340, 1.0f),                 // Si2Knee Knee band 4
    number(3390, 1.0f),                 // Mb5AmpO Output Level band 4
    number(3740, 1.0f),                 // Mb5Dens Density drive band 5
    number(3331, 8192.0f),              // Mb5Thre Threshold level band 5
    number(3341, 1.0f),                 // Si2Knee Knee band 5
    number(3391, 1.0f),                 // Mb5AmpO Output Level band 5
    number(3741, 1.0f),                 // Mb5Dens Density drive band 6
    number(3332, 8192.0f),              // Mb5Thre Threshold level band 6
    number(3342, 1.0f),                 // Si2Knee Knee band 6
    number(3392, 1.0f),                 // Mb5AmpO Output Level band 6
    number(3742, 1.0f),                 // Mb5Dens Density drive band 7
    number(3333, 8192.0f),              // Mb5Thre Threshold level band 7
    number(3343, 1.0f),                 // Si2Knee Knee band 7
    number(3393, 1.0f),                 // Mb5AmpO Output Level band 7
    number(3743, 1.0f),                 // Mb5Dens Density drive band 8
    number(3334, 8192.0f),              // Mb5Thre Threshold level band 8
    number(3344, 1.0f),                 // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 1.0f),                 // Si2Knee Knee band 9
    number(3395, 1.0f),                 // Mb5AmpO Output Level band 9
};

constexpr PresetStep kMb5Limiters[] = {
    number(3617, 2097152.0f),           // Mb5Lim Limit level band 1
    number(3607, 4.0f),                 // M5LTIME Limit speed band 1
    flag(3687, 0),                      // M5LBC Limit before compress band 1
    number(3618, 2097152.0f),           // Mb5Lim Limit level band 2
    number(3608, 4.0f),                 // M5LTIME Limit speed band 2
    flag(3688, 0),                      // M5LBC Limit before compress band 2
    number(3619, 2097152.0f),           // Mb5Lim Limit level band 3
    number(3609, 4.0f),                 // M5LTIME Limit speed band 3
    flag(3689, 0),                      // M5LBC Limit before compress band 3
    number(3620, 2097152.0f),           // Mb5Lim Limit level band 4
    number(3610, 4.0f),                 // M5LTIME Limit speed band 4
    flag(3690, 0),                      // M5LBC Limit before compress band 4
    number(3621, 2097152.0f),           // Mb5Lim Limit level band 5
    number(3611, 4.0f),                 // M5LTIME Limit speed band 5
    flag(3691, 0),                      // M5LBC Limit before compress band 5
    number(3622, 2097152.0f),           // Mb5Lim Limit level band 6
    number(3612, 4.0f),                 // M5LTIME Limit speed band 6
    flag(3692, 0),                      // M5LBC Limit before compress band 6
    number(3623, 2097152.0f),           // Mb5Lim Limit level band 7
    number(3613, 4.0f),                 // M5LTIME Limit speed band 7
    flag(3693, 0),                      // M5LBC Limit before compress band 7
    number(3624, 2097152.0f),           // Mb5Lim Limit level band 8
    number(3614, 4.0f),                 // M5LTIME Limit speed band 8
    flag(3694, 0),                      // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),           // Mb5Lim Limit level band 9
    number(3615, 4.0f),                 // M5LTIME Limit speed band 9
    flag(3695, 0),                      // M5LBC Limit before compress band 9
};

constexpr PresetStep kMb5Bands[] = {
    number(3447, 32.0f),                // Mb5Steep Steepness right band 1
    number(3457, 0.75f),                // Mb5FlatV Flat band tops value band 1
    number(3438, 32.0f),                // Mb5Steep Steepness left band 2
    number(3448, 32.0f),                // Mb5Steep Steepness right band 2
    number(3458, 0.75f),                // Mb5FlatV Flat band tops value band 2
    number(3439, 32.0f),                // Mb5Steep Steepness left band 3
    number(3449, 32.0f),                // Mb5Steep Steepness right band 3
    number(3459, 0.75f),                // Mb5FlatV Flat band tops value band 3
    number(3440, 32.0f),                // Mb5Steep Steepness left band 4
    number(3450, 32.0f),                // Mb5Steep Steepness right band 4
    number(3460, 0.75f),                // Mb5FlatV Flat band tops value band 4
    number(3441, 32.0f),                // Mb5Steep Steepness left band 5
    number(3451, 32.0f),                // Mb5Steep Steepness right band 5
    number(3461, 0.75f),                // Mb5FlatV Flat band tops value band 5
    number(3442, 32.0f),                // Mb5Steep Steepness left band 6
    number(3452, 32.0f),                // Mb5Steep Steepness right band 6
    number(3462, 0.75f),                // Mb5FlatV Flat band tops value band 6
    number(3443, 32.0f),                // Mb5Steep Steepness left band 7
    number(3453, 32.0f),                // Mb5Steep Steepness right band 7
    number(3463, 0.75f),                // Mb5FlatV Flat band tops value band 7
    number(3444, 32.0f),                // Mb5Steep Steepness left band 8
    number(3454, 32.0f),                // Mb5Steep Steepness right band 8
    number(3464, 0.75f),                // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),                // Mb5Steep Steepness left band 9
    number(3465, 0.75f),                // Mb5FlatV Flat band tops value band 9
};

constexpr PresetStep kMb5CouplingA[] = {
    number(3467, 1.0f),                 // Mb5Coup Band 1 coupling to band 1
    number(3468, 0.061055545f),         // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.017820166f),         // Mb5Coup Band 1 coupling to band 3
    number(3470, 0.005023544f),         // Mb5Coup Band 1 coupling to band 4
    number(3471, 0.001417162f),         // Mb5Coup Band 1 coupling to band 5
    number(3472, 0.000402926f),         // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.000196173f),         // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.0f),                 // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.0f),                 // Mb5Coup Band 1 coupling to band 9
    flag(3567, 1),                      // Mb5CoupA Band 1 coupling automatic
    flag(3577, 1),                      // Mb5CoupN Band 1 coupling normalize
};

constexpr PresetStep kMb5CouplingB_1007_28002_27002_27003[] = {
    number(3477, 0.32854596f),          // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.2918682f),           // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.082278274f),         // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.02321101f),          // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.006599332f),         // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.003211041f),         // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.10239659f),          // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.2918682f),           // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.2819022f),           // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.07952569f),          // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.022610651f),         // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.010980842f),         // Mb5Coup Band 3 coupling to band 7
};

constexpr PresetStep kMb5CouplingB_27001[] = {
    number(3477, 0.32854593f),          // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.2918682f),           // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.082278274f),         // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.02321101f),          // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.006599332f),         // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.003211041f),         // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.10239659f),          // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.2918682f),           // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.2819022f),           // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.07952569f),          // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.022610651f),         // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.010980837f),         // Mb5Coup Band 3 coupling to band 7
};

constexpr PresetStep kMb5CouplingC[] = {
    number(3494, 0.0f),                 // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.0f),                 // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),                      // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),                      // Mb5CoupN Band 3 coupling normalize
    number(3497, 0.029408535f),         // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.082278274f),         // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.2819022f),           // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.28210384f),          // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.08020747f),          // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.038686674f),         // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),                 // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),                 // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
    number(3507, 0.008339412f),         // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.02321101f),          // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.07952569f),          // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.28210384f),          // Mb5Coup Band 5 coupling to band 4
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.28431892f),          // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.13379505f),          // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),                 // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),                 // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 0.002374502f),         // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.006599332f),         // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.022610651f),         // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.08020747f),          // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.28431892f),          // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.42937538f),          // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.0f),                 // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.0f),                 // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),                      // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),                      // Mb5CoupN Band 6 coupling normalize
    number(3527, 0.000196196f),         // Mb5Coup Band 7 coupling to band 1
    number(3528, 0.000544988f),         // Mb5Coup Band 7 coupling to band 2
};

constexpr PresetStep kMb5CouplingD_1007_28002_27002_27003[] = {
    number(3529, 0.00186724f),          // Mb5Coup Band 7 coupling to band 3
};

constexpr PresetStep kMb5CouplingD_27001[] = {
    number(3529, 0.001867239f),         // Mb5Coup Band 7 coupling to band 3
};

constexpr PresetStep kOutputFilter_1007[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 21.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 0),                       // BpPost Highpass post filter
    flag(408, 0),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 24000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kBassBoostA_27002[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
};

constexpr PresetStep kBassBoostB_28002[] = {
    number(2857, 0.5f),                 // BbDrive Drive
    number(529, 0.1f),                  // BbStren Strength
    number(247, 63.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 200.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 230.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 280.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 0.8f),                  // BbClp Clip level
    flag(253, 0),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoostB_27001_27002[] = {
    number(2857, 0.75f),                // BbDrive Drive
    number(529, 0.1f),                  // BbStren Strength
    number(247, 30.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 160.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 160.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 210.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.2f),                  // BbClp Clip level
    flag(253, 0),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoostB_27003[] = {
    number(2857, 0.71f),                // BbDrive Drive
    number(529, 1.0f),                  // BbStren Strength
    number(247, 30.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 160.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 160.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 210.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.2f),                  // BbClp Clip level
    flag(253, 0),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSingleband2_1007_28002[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "New"),                  // Sb12 Compressor Type
    number(1887, 0.99573845f),          // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(551, 1.0f),                  // Si2Amp Singleband Drive
    number(823, 1.0f),                  // Si2AmpO Output Level
    number(552, 18575.922f),            // Si2Thre Threshold level
    number(557, 0.0f),                  // Si2Knee Knee
    number(555, 4.0f),                  // Si2Dwn Attack (time to drop 86%% in ms)
    number(3022, 50.0f),                // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 1.4f),                 // Si2AtGa Attack Gamma
    number(558, 2097152.0f),            // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 0),                      // S3LBC Limit before compress
    number(554, 198.7589f),             // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 50.0f),                // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(824, 0.0f),                  // Si2Brak Soft release start
    number(2459, 0.8f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.14f),                // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(556, 0.1f),                  // Si2Gat Gate level
    text(822, "Peak"),                  // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 1.0f),                  // Si2FB Feedback
    number(553, 1000.0f),               // Si2Rat Ratio
    number(559, 0.33f),                 // Si2ChSe Channel separation
    number(3039, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 2.0f),                 // Si2Look Look-ahead time
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 0.0f),                  // Si2DyRi Dynamic release speed
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kSideChainDown12),// Si2PEQ PEQ
};

constexpr PresetStep kSingleband2_2700x[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "Old"),                  // Sb12 Compressor Type
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 0.1f),                 // Si2Aggr Aggressiveness
    number(551, 1.0f),                  // Si2Amp Singleband Drive
    number(823, 1.91f),                 // Si2AmpO Output Level
    number(552, 10465.583f),            // Si2Thre Threshold level
    number(557, 6.0f),                  // Si2Knee Knee
    number(555, 17.152498f),            // Si2Dwn Attack (time to drop 86%% in ms)
    number(3022, 50.0f),                // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(558, 2042256.0f),            // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 1),                      // S3LBC Limit before compress
    number(554, 4.4381366f),            // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 50.0f),                // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(824, 25.0f),                 // Si2Brak Soft release start
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(556, 512.0f),                // Si2Gat Gate level
    text(822, "Peak"),                  // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 1),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 1.0f),                  // Si2FB Feedback
    number(553, 1000.0f),               // Si2Rat Ratio
    number(559, 0.0f),                  // Si2ChSe Channel separation
    number(3039, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 4.0f),                 // Si2Look Look-ahead time
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 1.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kSinglebandSideChain2700x),// Si2PEQ PEQ
};

constexpr PresetStep kLimitingLossy_1007[] = {
    flag(10, 1),                        // HaEnab Hard limit output
    flag(278, 1),                       // LoEnab Enabled
    number(279, 15.0f),                 // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kLimitingLossy_28002[] = {
    flag(10, 0),                        // HaEnab Hard limit output
    flag(278, 0),                       // LoEnab Enabled
    number(279, 30.0f),                 // LoTime Spike Protation pre-emphasis time
    flag(3941, 0),                      // LoEnabFM Enabled FM
    number(3942, 0.0f),                 // LoTimeFM Spike Protation pre-emphasis time FM
};

constexpr PresetStep kLimitingLossy_2700x[] = {
    flag(10, 1),                        // HaEnab Hard limit output
    flag(278, 0),                       // LoEnab Enabled
    number(279, 15.0f),                 // LoTime Spike Protation pre-emphasis time
    flag(3941, 0),                      // LoEnabFM Enabled FM
    number(3942, 0.0f),                 // LoTimeFM Spike Protation pre-emphasis time FM
};

constexpr PresetStep kAdvancedClipper_1007[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 0.8f),                    // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "16"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.72f),                // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.96f),                // LdPreLvT Extra loudness - Pre-limiter level clipping thresho
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.51f),                 // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 160.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics fre
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused 
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 200.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 100.0f),                // LdBsShap Bass protection - Deep bass boost
    number(419, 131072.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasize
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasize
    number(397, 6.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 1),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.2f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy follo
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.005f),                // LdBsDely Extra loudness - New Bass Protection - Delay clippi
    number(546, 2.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clippi
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clippi
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clippi
    flag(440, 0),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping st
    number(395, 100.0f),                // LdBsClF1 Extra loudness - New Bass Protection - Strict clipp
    number(396, 160.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipp
    number(311, 0.9f),                  // LdBsClSt Extra loudness - New Bass Protection - Strict clipp
    number(294, 0.8f),                  // LdBsClDy Extra loudness - New Bass Protection - Clip very de
    number(394, 2.33f),                 // LdSensMi Extra loudness - Non constant sound vibrations - Se
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.27863947f),           // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 1.6f),                 // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.33f),                 // LdSensHi Extra loudness - Non constant sound vibrations - Re
    number(400, 0.005f),                // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 4.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictn
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    number(465, 1.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensit
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protec
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for lo
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensiti
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD thresho
    curve(2520, kFlat64),// ClPEQ PER
};

constexpr PresetStep kAdvancedClipperA_28002[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 0.94f),                   // LdVal Extra loudness
};

constexpr PresetStep kAdvancedClipperA_27001[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 0.85f),                   // LdVal Extra loudness
};

constexpr PresetStep kAdvancedClipperA_27002[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.25f),                   // LdVal Extra loudness
};

constexpr PresetStep kAdvancedClipperA_27003[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 0.96f),                   // LdVal Extra loudness
};

constexpr PresetStep kAdvancedClipperB_28002[] = {
    number(3936, 1.0f),                 // LdValNor Relative loudness for non-FM
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 0),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "16"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.72f),                // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.96f),                // LdPreLvT Extra loudness - Pre-limiter level clipping thresho
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.5f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 160.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics fre
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 200.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 100.0f),                // LdBsShap Bass protection - Deep bass boost
    number(419, 27478.0f),              // LdHiDees Extra loudness - De-esser limit
};

constexpr PresetStep kAdvancedClipperB_2700x[] = {
    number(3936, 1.0f),                 // LdValNor Relative loudness for non-FM
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 0),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "128"),                  // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.95f),                // LdPreLvT Extra loudness - Pre-limiter level clipping thresho
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.2f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 180.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics fre
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 200.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 20.0f),                 // LdBsShap Bass protection - Deep bass boost
    number(419, 91100.0f),              // LdHiDees Extra loudness - De-esser limit
};

constexpr PresetStep kAdvancedClipperC_28002_2700x[] = {
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 3.0f),                 // LdGapNw Extra loudness - New highs gap protection
    number(3818, 1.0f),                 // LdGapBP Extra loudness - New highs gap protection - Bass pri
    number(3824, 4.0f),                 // LdGapBP Extra loudness - New highs gap protection - Highs vs
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasize
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasize
    flag(3815, 0),                      // LdGapSE Extra loudness - Smoothe highs early
};

constexpr PresetStep kAdvancedClipperD_28002[] = {
    number(397, 20.0f),                 // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 1.0f),                  // LdRefl Extra loudness - Reflection strength
    number(3820, 2.0f),                 // LdMQual Extra loudness - Medium filtering steps
};

constexpr PresetStep kAdvancedClipperD_27001_27002[] = {
    number(397, 4.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.08f),                 // LdRefl Extra loudness - Reflection strength
    number(3820, 2.0f),                 // LdMQual Extra loudness - Medium filtering steps
};

constexpr PresetStep kAdvancedClipperD_27003[] = {
    number(397, 10.0f),                 // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.08f),                 // LdRefl Extra loudness - Reflection strength
    number(3820, 4.0f),                 // LdMQual Extra loudness - Medium filtering steps
};

constexpr PresetStep kAdvancedClipperE_28002[] = {
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.2f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy follo
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.05f),                 // LdBsDely Extra loudness - New Bass Protection - Delay clippi
    number(546, 1.3f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clippi
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clippi
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clippi
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping st
    number(395, 80.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipp
    number(396, 160.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipp
    number(311, 0.95f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipp
    number(294, 0.85f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very de
    number(3828, 1.19f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 2.33f),                 // LdSensMi Extra loudness - Non constant sound vibrations - Se
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.27863947f),           // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 1.6f),                 // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.33f),                 // LdSensHi Extra loudness - Non constant sound vibrations - Re
    number(400, 0.005f),                // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 4.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictn
    number(443, 0.025f),                // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 1.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensit
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protec
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for lo
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkling 
    number(3833, 1.0f),                 // LdDisSpM Extra loudness - Allow more distortion - Sparkling 
    number(3831, 0.0f),                 // LdDisSmS Extra loudness - Allow more distortion - Sparkling 
    number(3829, 0.25f),                // LdDisPur Extra loudness - Allow more distortion - Sparkling 
    number(3830, 50.0f),                // LdDisBig Extra loudness - Allow more distortion - Sparkling 
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensiti
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD thresho
    curve(2520, kFlat64),// ClPEQ PER
};

constexpr PresetStep kAdvancedClipperE_2700x[] = {
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.0f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy follo
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.035f),                // LdBsDely Extra loudness - New Bass Protection - Delay clippi
    number(546, 0.85f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay clippi
    number(826, 0.45f),                 // LdBsDeSt Extra loudness - New Bass Protection - Delay clippi
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clippi
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
    number(409, 10.0f),                 // LdBsClSt Extra loudness - Bass protection - Bass clipping st
    number(395, 90.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipp
    number(396, 200.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipp
    number(311, 0.85f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipp
    number(294, 0.5f),                  // LdBsClDy Extra loudness - New Bass Protection - Clip very de
    number(3828, 1.19f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 1.75f),                 // LdSensMi Extra loudness - Non constant sound vibrations - Se
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.3f),                  // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.3f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Re
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 6.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictn
    number(443, 0.02f),                 // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 2.4f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.45f),                 // LdAirSen Extra loudness - Airy highs detection - tone sensit
    number(445, 0.03f),                 // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.06f),                 // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.5f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.2f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protec
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for lo
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkling 
    number(3833, 1.0f),                 // LdDisSpM Extra loudness - Allow more distortion - Sparkling 
    number(3831, 0.0f),                 // LdDisSmS Extra loudness - Allow more distortion - Sparkling 
    number(3829, 0.25f),                // LdDisPur Extra loudness - Allow more distortion - Sparkling 
    number(3830, 50.0f),                // LdDisBig Extra loudness - Allow more distortion - Sparkling 
    flag(2584, 1),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensiti
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD thresho
    curve(2520, kClipperCurveBass3_7),// ClPEQ PER
};

constexpr PresetStep kDovoDuze_1007[] = {
    flag(3915, 1),                      // BiyfOn12 Enabled
    text(3940, "Before Multibands"),    // BiyfBefM Before Multibands
    number(3950, 0.75f),                // BiyfHPF Non-phase linear relative highpass filter frequency
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 0.75f),                // BiyfVol Volume 1
    number(3920, 56.0f),                // BiyfLPF Peak frequency 1
    number(3922, 6.0f),                 // BiyfLPPF Look at frequencies upto 1
    number(3921, 42.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 160.0f),               // BiyfVSF Voice start freq 1
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 0),                      // Biy2On Enabled 2
};

constexpr PresetStep kDovoDuzeA_28002[] = {
    flag(3915, 1),                      // BiyfOn12 Enabled
    text(3940, "Before Multibands"),    // BiyfBefM Before Multibands
    number(3950, 0.67f),                // BiyfHPF Non-phase linear relative highpass filter frequency
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 1.1f),                 // BiyfVol Volume 1
    number(3920, 50.0f),                // BiyfLPF Peak frequency 1
    number(3922, 6.0f),                 // BiyfLPPF Look at frequencies upto 1
    number(3921, 48.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 160.0f),               // BiyfVSF Voice start freq 1
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 0),                      // Biy2On Enabled 2
    number(3928, 1.1f),                 // Biy2Vol Volume 2
    number(3930, 80.0f),                // Biy2LPF Peak frequency 2
};

constexpr PresetStep kDovoDuzeA_27001[] = {
    flag(3915, 1),                      // BiyfOn12 Enabled
    text(3940, "Before Multibands"),    // BiyfBefM Before Multibands
    number(3950, 0.75f),                // BiyfHPF Non-phase linear relative highpass filter frequency
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 1.59f),                // BiyfVol Volume 1
    number(3920, 56.0f),                // BiyfLPF Peak frequency 1
    number(3922, 6.0f),                 // BiyfLPPF Look at frequencies upto 1
    number(3921, 42.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 160.0f),               // BiyfVSF Voice start freq 1
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 1),                      // Biy2On Enabled 2
    number(3928, 1.27f),                // Biy2Vol Volume 2
    number(3930, 85.0f),                // Biy2LPF Peak frequency 2
};

constexpr PresetStep kDovoDuzeA_27002_27003[] = {
    flag(3915, 1),                      // BiyfOn12 Enabled
    text(3940, "Before Multibands"),    // BiyfBefM Before Multibands
    number(3950, 0.75f),                // BiyfHPF Non-phase linear relative highpass filter frequency
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 1.42f),                // BiyfVol Volume 1
    number(3920, 56.0f),                // BiyfLPF Peak frequency 1
    number(3922, 6.0f),                 // BiyfLPPF Look at frequencies upto 1
    number(3921, 42.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 160.0f),               // BiyfVSF Voice start freq 1
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 1),                      // Biy2On Enabled 2
    number(3928, 1.27f),                // Biy2Vol Volume 2
    number(3930, 85.0f),                // Biy2LPF Peak frequency 2
};

constexpr PresetStep kMb3SpectralBalance[] = {
    flag(3848, 0),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3850, 2.5f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3860, 3.0f),                 // Mb5SBCSl Band 1 SBC slope
    number(3870, 2.0f),                 // Mb5SBCPw Band 1 SBC power
    flag(3849, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3851, 2.5f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3861, 3.0f),                 // Mb5SBCSl Band 2 SBC slope
    number(3871, 2.0f),                 // Mb5SBCPw Band 2 SBC power
    number(3852, 2.5f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3862, 3.0f),                 // Mb5SBCSl Band 3 SBC slope
    number(3872, 2.0f),                 // Mb5SBCPw Band 3 SBC power
    number(3853, 2.5f),                 // Mb5SBCTh Band 4 SBC threshold
    number(3863, 3.0f),                 // Mb5SBCSl Band 4 SBC slope
    number(3873, 2.0f),                 // Mb5SBCPw Band 4 SBC power
    number(3854, 2.5f),                 // Mb5SBCTh Band 5 SBC threshold
    number(3864, 3.0f),                 // Mb5SBCSl Band 5 SBC slope
    number(3874, 2.0f),                 // Mb5SBCPw Band 5 SBC power
    number(3855, 2.5f),                 // Mb5SBCTh Band 6 SBC threshold
    number(3865, 3.0f),                 // Mb5SBCSl Band 6 SBC slope
    number(3875, 2.0f),                 // Mb5SBCPw Band 6 SBC power
    number(3856, 2.5f),                 // Mb5SBCTh Band 7 SBC threshold
    number(3866, 3.0f),                 // Mb5SBCSl Band 7 SBC slope
    number(3876, 2.0f),                 // Mb5SBCPw Band 7 SBC power
    number(3857, 2.5f),                 // Mb5SBCTh Band 8 SBC threshold
    number(3867, 3.0f),                 // Mb5SBCSl Band 8 SBC slope
    number(3877, 2.0f),                 // Mb5SBCPw Band 8 SBC power
    number(3858, 2.5f),                 // Mb5SBCTh Band 9 SBC threshold
    number(3868, 3.0f),                 // Mb5SBCSl Band 9 SBC slope
    number(3878, 2.0f),                 // Mb5SBCPw Band 9 SBC power
};

constexpr PresetStep kDeravovuVorezA_28002[] = {
    flag(3953, 0),                      // HiyfOn Highs On
    flag(3967, 0),                      // HiyfDiff Difference
    flag(3995, 1),                      // HiyfHpMp Highpass filter follows Delossifier
    text(3969, "Before Multibands"),    // HiyfBefM Before Multibands
};

constexpr PresetStep kDeravovuVorezA_27002_27003[] = {
    flag(3953, 0),                      // HiyfOn Highs On
    flag(3967, 0),                      // HiyfDiff Difference
    flag(3995, 1),                      // HiyfHpMp Highpass filter follows Delossifier
    text(3969, "After Multibands"),     // HiyfBefM Before Multibands
};

constexpr PresetStep kDeravovuVorezB_28002_27002_27003[] = {
    flag(3994, 0),                      // HiyfHpAu Auto detect highpass filter
    number(3966, 1.0f),                 // HiyfVol Effect strength
    number(3956, 32.0f),                // HiyfSW Highs - Shape width
    number(3957, 0.5f),                 // HiyfSD Highs - Band distance
    number(3965, 9200.0f),              // HiyfEF Maximum working above
    number(3964, 11025.0f),             // HiyfSF Slope up to
    number(3968, 2.5f),                 // HiyfPDM Peak Distance Multiplier
    number(4019, 1000.0f),              // HiyfPDX Peak Distance Maximum
    flag(3958, 1),                      // HiyfBLOC Highs - Block during collection of shape
    flag(3959, 0),                      // HiyfX4 Highs - Oversampled
    flag(3954, 0),                      // Hiyf008 Highs - 1 Band (7.85 BETA008)
    number(4018, 0.0f),                 // HiyfNL Threshold (gate)
};

constexpr PresetStep kDeravovuVorez_27001[] = {
    flag(3953, 0),                      // HiyfOn Highs On
    flag(3967, 0),                      // HiyfDiff Difference
    text(3969, "After Multibands"),     // HiyfBefM Before Multibands
    flag(3994, 0),                      // HiyfHpAu Auto detect highpass filter
    flag(3995, 1),                      // HiyfHpMp Highpass filter follows Delossifier
    number(3966, 1.0f),                 // HiyfVol Effect strength
    number(3956, 32.0f),                // HiyfSW Highs - Shape width
    number(3957, 0.5f),                 // HiyfSD Highs - Band distance
    number(3965, 9200.0f),              // HiyfEF Maximum working above
    number(3964, 11025.0f),             // HiyfSF Slope up to
    number(3968, 2.5f),                 // HiyfPDM Peak Distance Multiplier
    number(4019, 1000.0f),              // HiyfPDX Peak Distance Maximum
    flag(3958, 1),                      // HiyfBLOC Highs - Block during collection of shape
    flag(3959, 0),                      // HiyfX4 Highs - Oversampled
    flag(3954, 0),                      // Hiyf008 Highs - 1 Band (7.85 BETA008)
    number(4018, 0.0f),                 // HiyfNL Threshold (gate)
};

constexpr PresetStep kFmTransmitter_27001[] = {
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 15600.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
    flag(3912, 1),                      // FmEncRQm RDS encoder quadrature mode
    number(159, 1.02f),                 // FmOverdr FM overdrive volume
    flag(3821, 0),                      // FmAlways Calculate FM signal even if no FM high samplerate o
};

constexpr PresetStep kFmTransmitter_27002[] = {
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 15600.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
};

constexpr PresetStep kFmTransmitter_27003[] = {
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 15500.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
};

constexpr PresetStep kBs412A_27001_27002[] = {
    flag(422, 0),                       // B412On Enabled
    number(424, 0.52f),                 // B412Amp Input amplification
};

constexpr PresetStep kBs412B[] = {
    number(425, 0.0f),                  // B412Tar Target maximum level (dB)
    number(454, 75.0f),                 // B412Dev Max MPX deviation
    number(426, 2.75f),                 // B412Dyn Allowed dynamics (dB)
    number(450, 2.2565e-05f),           // 412Up BS412 Attack speed
    number(451, 0.000252777f),          // 412Down BS412 Decay speed
    number(452, 1.5f),                  // 412RPA BS412 Remove remaining peaks above
    number(430, 3.0f),                  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),                  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),                  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),                  // B412DeBP De-basser pumping vs. bass reduction
    flag(3951, 1),                      // B412CoBs De-basser compatibility mode (no ITU.1770)
    number(453, 0.15f),                 // B412Head Headroom
};

constexpr PresetStep kCompositeClippingA_27001_27002[] = {
    flag(2151, 1),                      // COMPOS Use composite clipping
    number(2160, 1.0f),                 // LdValCom Compposite clipping - Extra loudness
    flag(3822, 1),                      // LdMQTarv Extra loudness - Tarvo's CPU load trick
    number(3823, 9.0f),                 // LdQualCo Composite clipping - Extra loudness - Tarvo's clipp
    number(3825, 3.0f),                 // LdQualUp Composite clipping - Extra loudness - Tarvo's clipp
    number(2161, 14.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping stri
    flag(2169, 0),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.3f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
};

constexpr PresetStep kCompositeClippingA_27003[] = {
    flag(2151, 0),                      // COMPOS Use composite clipping
    number(2160, 1.0f),                 // LdValCom Compposite clipping - Extra loudness
    flag(3822, 1),                      // LdMQTarv Extra loudness - Tarvo's CPU load trick
    number(3823, 8.0f),                 // LdQualCo Composite clipping - Extra loudness - Tarvo's clipp
    number(3825, 3.0f),                 // LdQualUp Composite clipping - Extra loudness - Tarvo's clipp
    number(2161, 14.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping stri
    flag(2169, 0),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
};

constexpr PresetStep kCompositeClippingB[] = {
    flag(2152, 0),                      // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 0),                      // COMPMpPO Composite clipping - Use oversampling during pre-cl
    flag(2153, 0),                      // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Steep Optimal"),        // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 2.0f),                 // COMPMp Multipath clipper - level
    flag(4014, 0),                      // COMPQ Composite clipping - Allow L-R asymmetry
    number(4015, 3.0f),                 // COMPQSt Composite clipping - Allow L-R asymmetry - Extra ste
    number(4017, 0.1f),                 // COMPQLvl Composite clipping - Allow L-R asymmetry - Maximum 
    flag(4001, 0),                      // MPImagEn Multipath Stereo Enabled
    flag(4002, 0),                      // MPImDiff Multipath Stereo Difference
    number(4003, 3500.0f),              // MpImagF1 Normal phase difference below
    number(4004, 6000.0f),              // MpImagF1 No phase difference above
};

}  // namespace

const PresetSegment body_1007_web[] = {
    kPnrPnEnableOff, kDeclipperA_1007, kDeclipperB_1007_28002_27001_27002,
    kDeclipperDcStrMar0_45DcIfMar0_92, kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOffDLPrEff2, kNoiseGate_1007, kFmHissFmHiEnabOffFmHiHiMe7_5021214,
    kCommonLevelsMainPreA10MainPosA1, kZadozerMainA_1007, kZadozerMainB_1007_28002,
    kZadozerStrength_1007_28002, kZadozerEdovovuz2XpFoll1eMinus05V3,
    kZadozerInitialBoost_1007_28002, kZadozerPunchA, kZadozerPunchB_1007_28002, kZadozerPunchC,
    kZadozerSmoothing_1007_28002, kZadozerBands_1007_28002, kZadozerDetection_1007_28002,
    kZadozerNDRmsBS10, kPhaseRotator_1007_28002, kPhaseEqualizerPhEqOnOnPhLookA1,
    kPreCompressor_1007, kPreCompressorBassAbEnabOffAbRelMax2, kPostAgcCompressorA_1007_27002,
    kPostAgcCompressorB_1007, kPostAgcCompressorC_1007, kPostAgcCompressorD_1007, kStereo_1007,
    kStereoDelayStDlOnOnStDlPVES0_6V2, kStereoDelayStDlMETH4eMinus05,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizer_1007, kMb3Main_1007,
    kMultibandCompressor3Mb3Frq0164_69634, kMultibandCompressor3Si2Ups0_001V2, kMb3Levels_1007,
    kMultibandCompressor3MbAtGa3_5, kMultibandCompressor3Mb3FAOnOffV3,
    kMultibandCompressor3M4AThres5ePlus01, kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1, kMultibandCompressor3M4RThres50, kMb3Release,
    kMb3ReleaseGate, kMb3Density, kMb3Limiters_1007, kMb3SoundA_1007_2700x, kMb3SoundM4LPFS200,
    kMb3BandsA_1007, kMb3BandsB, kMultibandCompressor3Mb3FlatV0_75, kMultibandCompressor3Mb3Coup1V9,
    kMultibandCompressor3Mb3Coup1, kMb3CouplingMb3Coup1, kMb3DetectionA_1007, kMb3DetectionB,
    kMb3TweaksA, kMb3TweaksB_1007_28002, kMb3TweaksC, kMultibandCompressorMbEnableOffMbComLim0_4,
    kMultibandCompressorMbClpB012_0671854V2, kMultibandCompressorMbClpB012_0671854,
    kMultibandCompressorMbUp_B093_688eMinus05, kMb5Main_1007, kMultibandCompressor5Mb5Frq0140V2,
    kMultibandCompressor5Mb5Frq0140, kMultibandCompressor5Mb5Frq0820000,
    kMultibandCompressor5M5Ups5_625, kMb5ReleaseGate, kMb5Levels, kMb5Limiters,
    kMultibandCompressor5Mb5FB1, kMultibandCompressor5M4Peak1, kMultibandCompressor5Mb5ChSe1,
    kMb5Bands, kMb5CouplingA, kMb5CouplingB_1007_28002_27002_27003, kMb5CouplingC,
    kMb5CouplingD_1007_28002_27002_27003, kMultibandCompressor5Mb5Coup0_006623714V2,
    kOutputFilter_1007, kBassBoostBbEnableOffV2, kBassBoostBbDrive0_5, kSingleband2_1007_28002,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kLimitingLossy_1007,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75, kAdvancedClipper_1007, kMb5FlatCompatMb5FlatBOn,
    kDovoDuze_1007,
};

const PresetSegment body_28002[] = {
    kPnrPnEnableOff, kDeclipperA_28002_27003, kDeclipperB_1007_28002_27001_27002,
    kDeclipperDcStrMar0_45DcIfMar0_92, kDequantizerDqEnableOffDqBits16, kDelossifierA_28002,
    kDelossifierB_28002_27002_27003, kNoiseGateNoisEnabOff, kFmHissFmHiEnabOffFmHiHiMe7_5,
    kCommonLevels_28002, kZadozerMainMb3EnabOn, kZadozerMainB_1007_28002,
    kZadozerStrength_1007_28002, kZadozerEdovovuz2XpFoll1eMinus05V3,
    kZadozerInitialBoost_1007_28002, kZadozerPunchA, kZadozerPunchB_1007_28002, kZadozerPunchC,
    kZadozerSmoothing_1007_28002, kZadozerBands_1007_28002, kZadozerDetection_1007_28002,
    kZadozerNDRmsBS10, kPhaseRotator_1007_28002,
    kPhaseEqualizerPhEqOnOffPhEqPeqKPhaseEqualizerBass124, kPreCompressorA_28002,
    kPreCompressorB_28002, kPreCompressorBassAbEnabOffAbRelMax2, kPostAgcCompressorA_28002,
    kPostAgcCompressorB_28002, kPostAgcCompressorC_28002_27001, kPostAgcCompressorD_28002,
    kStereoA_28002, kStereoB_28002, kStereoStImMxPh1, kStereoDelayA_28002,
    kStereoDelayStDlMETH4eMinus05, kChannelDelayStAzFakeOffStAzChan0, kEqualizer_28002,
    kDovoDuzeA_28002, kDovoDuzeBiy2LPPF4, kMb3MainA_28002, kMb3MainB_28002, kMb3Speeds_28002,
    kMb3Levels_28002, kMultibandCompressor3MbAtGa3_5, kMultibandCompressor3Mb3FAOnOffV3,
    kMultibandCompressor3M4AThres5ePlus01, kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1, kMultibandCompressor3M4RThres50, kMb3Release,
    kMb3ReleaseGate, kMb3Density, kMb3Limiters_28002_2700x, kMb3SoundA_28002, kMb3SoundM4LPFS200,
    kMb3BandsA_28002, kMb3BandsB, kMb3SpectralBalance, kMultibandCompressor3Mb3FlatV0_75,
    kMultibandCompressor3Mb3Coup1V9, kMultibandCompressor3Mb3Coup1, kMb3CouplingMb3Coup1,
    kMb3DetectionA_28002, kMb3DetectionB, kMb3TweaksA, kMb3TweaksB_1007_28002, kMb3TweaksC,
    kMultibandCompressorMbEnableOffMbComLim0_4, kMultibandCompressorMbClpB012_0671854V2,
    kMultibandCompressorMbClpB012_0671854, kMultibandCompressorMbUp_B093_688eMinus05,
    kMb5MainA_28002, kMb5MainB_28002_27003, kMb5MainC_28002_2700x,
    kMultibandCompressor5Mb5Frq0140V2, kMultibandCompressor5Mb5Frq0140,
    kMultibandCompressor5Mb5Frq0820000, kMultibandCompressor5M5Ups5_625, kMb5ReleaseGate,
    kMb5Levels, kMb5Limiters, kMultibandCompressor5Mb5FB1, kMultibandCompressor5M4Peak1,
    kMultibandCompressor5Mb5ChSe1, kMb5Bands, kMb5SpectralBalanceMb5SBCOnOff, kMb5CouplingA,
    kMb5CouplingB_1007_28002_27002_27003, kMb5CouplingC, kMb5CouplingD_1007_28002_27002_27003,
    kMultibandCompressor5Mb5Coup0_006623714V2, kDeravovuVorezA_28002,
    kDeravovuVorezB_28002_27002_27003, kOutputFilterBpEnableOnBpHigFrq20, kBassBoostBbEnableOffV2,
    kBassBoostB_28002, kSingleband2_1007_28002,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kLimitingLossy_28002,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75, kAdvancedClipperA_28002, kAdvancedClipperB_28002,
    kAdvancedClipperC_28002_2700x, kAdvancedClipperD_28002, kAdvancedClipperE_28002,
};

const PresetSegment body_27001[] = {
    kFmTransmitter_27001, kBs412A_27001_27002, kBs412B, kCompositeClippingA_27001_27002,
    kCompositeClippingB, kDeclipperA_27001_27002, kDeclipperB_1007_28002_27001_27002,
    kDeclipperDcStrMar0_45DcIfMar0_92, kDequantizerDqEnableOnDqBits16, kDelossifier_27001,
    kNoiseGate_27001_27002, kFmHissFmHiEnabOffFmHiHiMe7_5021214, kCommonLevels_27001_27002,
    kZadozerMainMb3EnabOn, kZadozerMainB_2700x, kZadozerStrength_2700x,
    kZadozerEdovovuz2XpFoll1eMinus05V2, kZadozerPunchA, kZadozerPunchB_2700x, kZadozerPunchC,
    kZadozerSmoothing_2700x, kZadozerEdovovuz2Mb3Frq0126V2, kZadozerBands_2700x,
    kZadozerDetection_2700x, kZadozerNDRmsBS10, kPhaseRotatorPrEnableOnPrEarlyOffPrRot1_62,
    kPhaseEqualizer_2700x, kPreCompressorA_27001, kPreCompressorB_2700x,
    kPreCompressorBassAbEnabOffAbRelMax1_01, kPostAgcCompressorA_27001, kPostAgcCompressorB_2700x,
    kPostAgcCompressorC_28002_27001, kPostAgcCompressorD_2700x, kStereoA_2700x, kStereoB_27001,
    kStereoStImMxPh1, kStereoDelayA_2700x, kStereoDelayStDlMETH4eMinus05,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizerEqOnOnEqPeqKEqualizerLift15, kDovoDuzeA_27001,
    kDovoDuzeBiy2LPPF4, kMb3MainA_27001, kMb3MainB_2700x, kMultibandCompressor3Mb3Frq0140_46779V2,
    kMb3Levels_2700x, kMultibandCompressor3MbAtGa1V2, kMultibandCompressor3Mb3FAOnOffV4,
    kMultibandCompressor3M4AThres5ePlus01, kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1, kMultibandCompressor3M4RThres50, kMb3Release,
    kMb3ReleaseGate, kMb3Density, kMb3Limiters_28002_2700x, kMb3SoundA_1007_2700x,
    kMb3SoundM4LPFS200, kMb3BandsA_2700x, kMb3BandsB, kMb3SpectralBalance,
    kMb3CouplingA_27001_27003, kMb3CouplingB_2700x, kMb3CouplingMb3Coup1, kMb3DetectionA_2700x,
    kMb3DetectionB, kMb3TweaksA, kMb3TweaksB_2700x, kMb3TweaksC,
    kMultibandCompressorMbEnableOffMbComLim0_4, kMultibandCompressorMbClpB012_0671854V2,
    kMultibandCompressorMbClpB012_0671854, kMultibandCompressorMbUp_B093_688eMinus05,
    kMb5MainA_2700x, kMb5MainB_27001, kMb5MainC_28002_2700x, kMultibandCompressor5Mb5Frq0140V2,
    kMultibandCompressor5Mb5Frq0140, kMultibandCompressor5Mb5Frq0820000,
    kMultibandCompressor5M5Ups5_625, kMb5ReleaseGate, kMb5Levels, kMb5Limiters,
    kMultibandCompressor5Mb5FB1, kMultibandCompressor5M4Peak1, kMultibandCompressor5Mb5ChSe1,
    kMb5Bands, kMb5SpectralBalanceMb5SBCOnOff, kMb5CouplingA, kMb5CouplingB_27001, kMb5CouplingC,
    kMb5CouplingD_27001, kMultibandCompressor5Mb5Coup0_006623714V2, kDeravovuVorez_27001,
    kOutputFilterBpEnableOnBpLowFrq19010, kBassBoostBbEnableOffV2, kBassBoostB_27001_27002,
    kSingleband2_2700x, kSinglebandCompressorSiEnabOffSiMaxVol0_8, kLimitingLossy_2700x,
    kFinalLimiterFiLiEnabOffFiLiAmp0_9971428, kAdvancedClipperA_27001, kAdvancedClipperB_2700x,
    kAdvancedClipperC_28002_2700x, kAdvancedClipperD_27001_27002, kAdvancedClipperE_2700x,
    kRuriravuvoLdDivezoOn,
};

const PresetSegment body_27002[] = {
    kFmTransmitter_27002, kBs412A_27001_27002, kBs412B, kCompositeClippingA_27001_27002,
    kCompositeClippingB, kRepairSwitches_27002_27003, kDeclipperA_27001_27002,
    kDeclipperB_1007_28002_27001_27002, kDeclipperDcStrMar0_45DcIfMar0_92,
    kDequantizerDqEnableOnDqBits16, kDelossifierA_27002, kDelossifierB_28002_27002_27003,
    kNoiseGate_27001_27002, kFmHissFmHiEnabOffFmHiHiMe7_5021214, kCommonLevels_27001_27002,
    kZadozerMainMb3EnabOn, kZadozerMainB_2700x, kZadozerStrength_2700x,
    kZadozerEdovovuz2XpFoll1eMinus05V2, kZadozerPunchA, kZadozerPunchB_2700x, kZadozerPunchC,
    kZadozerSmoothing_2700x, kZadozerEdovovuz2Mb3Frq0126V2, kZadozerBands_2700x,
    kZadozerDetection_2700x, kZadozerNDRmsBS10, kPhaseRotatorPrEnableOnPrEarlyOffPrRot1_62,
    kPhaseEqualizer_2700x, kPreCompressorA_27002, kPreCompressorB_2700x,
    kPreCompressorBassAbEnabOffAbRelMax1_01, kPostAgcCompressorA_1007_27002,
    kPostAgcCompressorB_2700x, kPostAgcCompressorC_27002_27003, kPostAgcCompressorD_2700x,
    kStereoA_2700x, kStereoB_27002, kStereoStImMxPh1, kStereoDelayA_2700x,
    kStereoDelayStDlMETH4eMinus05, kChannelDelayStAzFakeOffStAzChan0,
    kEqualizerEqOnOnEqPeqKEqualizerLift15, kDovoDuzeA_27002_27003, kDovoDuzeBiy2LPPF4,
    kMb3MainA_27002, kMb3MainB_2700x, kMultibandCompressor3Mb3Frq0140_46779V2, kMb3Levels_2700x,
    kMultibandCompressor3MbAtGa1V2, kMultibandCompressor3Mb3FAOnOffV4,
    kMultibandCompressor3M4AThres5ePlus01, kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1, kMultibandCompressor3M4RThres50, kMb3Release,
    kMb3ReleaseGate, kMb3Density, kMb3Limiters_28002_2700x, kMb3SoundA_1007_2700x,
    kMb3SoundM4LPFS200, kMb3BandsA_2700x, kMb3BandsB, kMb3SpectralBalance, kMb3CouplingA_27002,
    kMb3CouplingB_2700x, kMb3CouplingMb3Coup1, kMb3DetectionA_2700x, kMb3DetectionB, kMb3TweaksA,
    kMb3TweaksB_2700x, kMb3TweaksC, kMultibandCompressorMbEnableOffMbComLim0_4,
    kMultibandCompressorMbClpB012_0671854V2, kMultibandCompressorMbClpB012_0671854,
    kMultibandCompressorMbUp_B093_688eMinus05, kMb5MainA_2700x, kMb5MainB_27002,
    kMb5MainC_28002_2700x, kMultibandCompressor5Mb5Frq0140V2, kMultibandCompressor5Mb5Frq0140,
    kMultibandCompressor5Mb5Frq0820000, kMultibandCompressor5M5Ups5_625, kMb5ReleaseGate,
    kMb5Levels, kMb5Limiters, kMultibandCompressor5Mb5FB1, kMultibandCompressor5M4Peak1,
    kMultibandCompressor5Mb5ChSe1, kMb5Bands, kMb5SpectralBalanceMb5SBCOnOff, kMb5CouplingA,
    kMb5CouplingB_1007_28002_27002_27003, kMb5CouplingC, kMb5CouplingD_1007_28002_27002_27003,
    kMultibandCompressor5Mb5Coup0_006623714V2, kDeravovuVorezA_27002_27003,
    kDeravovuVorezB_28002_27002_27003, kOutputFilterBpEnableOnBpLowFrq19010, kBassBoostA_27002,
    kBassBoostB_27001_27002, kSingleband2_2700x, kSinglebandCompressorSiEnabOffSiMaxVol0_8,
    kLimitingLossy_2700x, kFinalLimiterFiLiEnabOffFiLiAmp0_9971428, kAdvancedClipperA_27002,
    kAdvancedClipperB_2700x, kAdvancedClipperC_28002_2700x, kAdvancedClipperD_27001_27002,
    kAdvancedClipperE_2700x, kRuriravuvoLdDivezoOn,
};

const PresetSegment body_27003[] = {
    kFmTransmitter_27003, kBs412B412OnOffB412Amp1, kBs412B, kCompositeClippingA_27003,
    kCompositeClippingB, kRepairSwitches_27002_27003, kDeclipperA_28002_27003, kDeclipperB_27003,
    kDeclipperDcStrMar0_45DcIfMar0_92, kDequantizerDqEnableOffDqBits16, kDelossifierA_27003,
    kDelossifierB_28002_27002_27003, kNoiseGateNoisEnabOnNoisLevl0_049626302,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214, kCommonLevelsMainPreA15_854, kZadozerMainMb3EnabOn,
    kZadozerMainB_2700x, kZadozerStrength_2700x, kZadozerEdovovuz2XpFoll1eMinus05V2, kZadozerPunchA,
    kZadozerPunchB_2700x, kZadozerPunchC, kZadozerSmoothing_2700x, kZadozerEdovovuz2Mb3Frq0126V2,
    kZadozerBands_2700x, kZadozerDetection_2700x, kZadozerNDRmsBS10,
    kPhaseRotatorPrEnableOnPrEarlyOffPrRot1_62, kPhaseEqualizer_2700x, kPreCompressorA_27003,
    kPreCompressorB_2700x, kPreCompressorBassAbEnabOffAbRelMax1_01, kPostAgcCompressorA_27003,
    kPostAgcCompressorB_2700x, kPostAgcCompressorC_27002_27003, kPostAgcCompressorD_2700x,
    kStereoA_2700x, kStereoB_27003, kStereoStImMxPh1, kStereoDelayA_2700x,
    kStereoDelayStDlMETH4eMinus05, kChannelDelayStAzFakeOffStAzChan0,
    kEqualizerEqOnOnEqPeqKEqualizerLift15, kDovoDuzeA_27002_27003, kDovoDuzeBiy2LPPF4,
    kMb3MainA_27003, kMb3MainB_2700x, kMultibandCompressor3Mb3Frq0140_46779V2, kMb3Levels_2700x,
    kMultibandCompressor3MbAtGa1V2, kMultibandCompressor3Mb3FAOnOffV4,
    kMultibandCompressor3M4AThres5ePlus01, kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1, kMultibandCompressor3M4RThres50, kMb3Release,
    kMb3ReleaseGate, kMb3Density, kMb3Limiters_28002_2700x, kMb3SoundA_1007_2700x,
    kMb3SoundM4LPFS200, kMb3BandsA_2700x, kMb3BandsB, kMb3SpectralBalance,
    kMb3CouplingA_27001_27003, kMb3CouplingB_2700x, kMb3CouplingMb3Coup1, kMb3DetectionA_2700x,
    kMb3DetectionB, kMb3TweaksA, kMb3TweaksB_2700x, kMb3TweaksC,
    kMultibandCompressorMbEnableOffMbComLim0_4, kMultibandCompressorMbClpB012_0671854V2,
    kMultibandCompressorMbClpB012_0671854, kMultibandCompressorMbUp_B093_688eMinus05,
    kMb5MainA_2700x, kMb5MainB_28002_27003, kMb5MainC_28002_2700x,
    kMultibandCompressor5Mb5Frq0140V2, kMultibandCompressor5Mb5Frq0140,
    kMultibandCompressor5Mb5Frq0820000, kMultibandCompressor5M5Ups5_625, kMb5ReleaseGate,
    kMb5Levels, kMb5Limiters, kMultibandCompressor5Mb5FB1, kMultibandCompressor5M4Peak1,
    kMultibandCompressor5Mb5ChSe1, kMb5Bands, kMb5SpectralBalanceMb5SBCOnOff, kMb5CouplingA,
    kMb5CouplingB_1007_28002_27002_27003, kMb5CouplingC, kMb5CouplingD_1007_28002_27002_27003,
    kMultibandCompressor5Mb5Coup0_006623714V2, kDeravovuVorezA_27002_27003,
    kDeravovuVorezB_28002_27002_27003, kOutputFilterBpEnableOnBpLowFrq19010,
    kBassBoostBbEnableOffV2, kBassBoostB_27003, kSingleband2_2700x,
    kSinglebandCompressorSiEnabOffSiMaxVol0_8, kLimitingLossy_2700x,
    kFinalLimiterFiLiEnabOffFiLiAmp0_9971428, kAdvancedClipperA_27003, kAdvancedClipperB_2700x,
    kAdvancedClipperC_28002_2700x, kAdvancedClipperD_27003, kAdvancedClipperE_2700x,
    kRuriravuvoLdDivezoOn,
};

}  // namespace vantrel::body_tables
