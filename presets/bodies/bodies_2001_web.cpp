// The web/DAB/HD and generic preset body of 0x2001 (it serves the web/DAB/HD
// row and the generic "(soft)" row): every setting, curve points included, in
// body order, one segment per section (2,423 settings, from the PNR section to
// the 64-point "PER" curve of the extra loudness), with the phase rotator and
// the phase equaliser right after Zadozer Edovovuz 2. Curve points run from
// element 0 upwards on the logarithmic scale of the equaliser curves. Each
// curve is a list of rows at its point indices (runs of one value and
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

// Points for setting 1548, sent by kPreCompressor_2001. Both ends of a run count: run(0, 25) is
// followed by a row starting at 26. A row made with at() lists consecutive points, so the six
// values from 26 end at 31 and the next row starts at 32. The rows meet without gap or overlap up
// to 255, so a row that grows by one point pushes back the start of the next. The tag covers a
// whole row, so 8.0 at point 192, tagged kChosen, cannot join the kGiven run from 193 to 197.
constexpr auto kAgPEQ_2001 = curve_points<256>({
    run(0, 25, -12.0f, kGiven),
    at(26, {-11.836735f, -11.591837f, -11.591837f, -11.346939f, -11.163265f, -10.918367f}, kChosen),
    at(32, {-10.918367f, -10.67347f, -10.489796f, -10.32653f, -10.163265f, -1e+01f, -9.836735f, -9.653061f}, kChosen),
    at(40, {-9.489796f, -9.32653f, -9.163265f, -9.0f, -8.836735f, -8.653061f, -8.489796f, -8.32653f}, kChosen),
    at(48, {-8.081633f, -7.836735f, -7.591837f, -7.3469386f, -7.1020403f, -6.836735f, -6.5510206f, -6.285714f}, kChosen),
    at(56, {-6.020408f, -5.734694f, -5.4693875f, -5.142857f, -4.979592f, -4.6530614f, -4.387755f, -4.102041f}, kChosen),
    at(64, {-3.8367348f, -3.5714285f, -3.2857144f, -3.0204082f, -2.7551022f, -2.4693878f, -2.204082f, -2.0408163f}, kChosen),
    at(72, {-1.6938776f, -1.3673469f, -1.0204082f, -0.67346936f, -0.3469388f, 0.0f, 0.24489796f, 0.48979592f}, kChosen),
    at(80, {0.7346935f, 0.9591837f, 1.1836735f, 1.4285715f, 1.6530613f, 1.8775511f, 2.122449f, 2.3469388f}, kChosen),
    at(88, {2.5714285f, 2.7959185f, 3.0204082f, 3.2653062f, 3.4897962f, 3.5918367f, 3.6734693f, 3.7755103f}, kChosen),
    at(96, {3.857143f, 3.9591837f, 4.0408163f, 4.142857f, 4.244898f, 4.3265305f, 4.428571f, 4.5102043f}, kChosen),
    at(104, {4.612245f, 4.714286f, 4.7959185f, 4.897959f, 4.979592f, 5.0816326f, 5.163265f, 5.265306f}, kChosen),
    run(112, 127, 5.387755f, kChosen),
    at(128, {5.265306f, 5.142857f, 5.020408f, 4.897959f, 4.7959185f, 4.6734695f, 4.5510206f, 4.428571f}, kChosen),
    at(136, {4.3265305f, 4.2040815f, 4.0816326f, 3.9591837f, 3.857143f, 3.7346938f, 3.6122448f, 3.4897962f}, kChosen),
    at(144, {3.3877552f, 3.2653062f, 3.142857f, 3.0204082f, 2.9183674f, 2.7959185f, 2.6734693f, 2.5510204f}, kChosen),
    at(152, {2.4489796f, 2.3265307f}, kChosen),
    run(154, 159, 2.204081f, kGiven),
    at(160, {2.3265307f, 2.4489796f, 2.5714285f, 2.6938777f, 2.9387755f, 3.2040815f, 3.4489796f, 3.7142856f}, kChosen),
    at(168, {3.9591837f, 4.2244897f, 4.4693875f, 4.734694f, 4.979592f, 5.244898f, 5.4897957f, 5.755102f}, kChosen),
    at(176, {6.0f, 6.265306f, 6.5306125f, 6.7755103f, 7.020408f, 7.102041f, 7.1836734f, 7.265306f}, kChosen),
    at(184, {7.3469386f, 7.428571f, 7.5102043f, 7.591837f, 7.6734695f, 7.755102f, 7.836735f, 7.9183674f}, kChosen),
    at(192, {8.0f}, kChosen),
    run(193, 197, 8.081633f, kGiven),
    at(198, {8.020409f, 7.9591837f}, kChosen),
    at(200, {7.9183674f, 7.857143f, 7.7959185f, 7.734694f, 7.6734695f, 7.632653f, 7.571429f, 7.5102043f}, kChosen),
    at(208, {7.4489794f, 7.387755f, 7.3469386f, 7.285714f, 7.2244897f, 7.163265f, 7.102041f, 7.0612245f}, kChosen),
    at(216, {7.0f, 6.938776f, 6.836735f, 6.714286f, 6.612245f, 6.4897957f, 6.387755f, 6.265306f}, kChosen),
    at(224, {6.163265f, 6.0408163f, 5.9387755f, 5.8163266f, 5.714286f, 5.591837f, 5.4897957f, 5.367347f}, kChosen),
    at(232, {5.265306f, 5.142857f, 5.0408163f, 4.9183674f, 4.8163266f, 4.714286f, 4.591837f, 4.4897957f}, kChosen),
    at(240, {4.367347f, 4.265306f, 4.142857f, 4.0408163f, 3.9183674f, 3.8163266f, 3.6938775f, 3.5918367f}, kChosen),
    at(248, {3.4693878f, 3.367347f, 3.2448978f, 3.142857f, 3.0204082f, 2.9183674f, 2.7959185f, 2.6938777f}, kChosen)});

// Points for setting 1275, sent by kPostAgcCompressor_2001. The curve starts at 2.7755103, reaches
// 0 at points 22 and 23, bottoms out its first dip with -6.367347 at point 62 and is above zero
// again from 88. The last three points drop steeply: -4.0000005, -5.7142854, then -12 at 255. Keep
// the literals digit for digit: the run from 99 to 121 holds 1.3061228 while point 188 holds
// 1.3061224, and these are two different float values, so rounding them to one spelling would
// change what is sent.
constexpr auto kPACPEQ_2001 = curve_points<256>({
    at(0, {2.7755103f, 2.7755103f}, kGiven),
    run(2, 4, 2.6122448f, kChosen),
    run(5, 7, 2.3673472f, kChosen),
    at(8, {1.9591837f, 1.9591837f}, kChosen),
    run(10, 12, 1.5510206f, kChosen),
    at(13, {1.1428572f, 1.1428572f, 1.0612245f}, kChosen),
    at(16, {1.0612245f, 0.5714286f, 0.5714286f, 0.3265306f, 0.3265306f, 0.1632653f, 0.0f, 0.0f}, kChosen),
    at(24, {-0.1632653f, -0.1632653f, -0.3265306f, -0.5714286f, -0.5714286f, -0.7346939f, -0.81632656f, -1.0612245f}, kChosen),
    at(32, {-1.0612245f, -1.2244898f, -1.3061224f, -1.4693878f, -1.6326531f, -1.7142857f, -1.7959183f, -1.9591837f}, kChosen),
    at(40, {-2.122449f, -2.204082f, -2.367347f, -2.5306122f, -2.7755103f, -2.9387755f, -3.1020412f, -3.2653062f}, kChosen),
    at(48, {-3.346939f, -3.5102048f, -4.3265305f, -4.4081626f, -4.571429f, -4.734694f, -4.8163266f, -4.979592f}, kChosen),
    at(56, {-5.0612245f, -5.2244897f, -5.4693875f, -5.632653f, -5.6530614f, -5.795919f, -6.367347f, -5.632653f}, kChosen),
    at(64, {-5.4897957f, -5.3265305f, -5.1836734f, -5.020408f, -4.877551f, -4.714286f, -4.5714283f, -4.285714f}, kChosen),
    at(72, {-3.9795918f, -3.6938775f, -3.4081633f, -3.122449f, -2.8163266f, -2.530612f, -1.3061228f, -1.1632653f}, kChosen),
    at(80, {-1.0204082f, -0.877551f, -0.7346939f, -0.59183675f, -0.4489796f, -0.30612245f, -0.1632653f, -0.020408163f}, kChosen),
    at(88, {0.12244898f, 0.26530612f, 0.40816328f, 0.5510204f, 0.6938776f, 0.8367347f, 0.9795917f, 1.0408163f}, kChosen),
    at(96, {1.1020408f, 1.1836735f, 1.244898f}, kChosen),
    run(99, 121, 1.3061228f, kGiven),
    at(122, {1.244898f, 1.2040817f, 1.1428571f, 1.0612245f, 0.9795917f, 0.8979592f}, kChosen),
    at(128, {0.81632656f, 0.7346939f, 0.6530612f, 0.5714286f, 0.48979592f, 0.40816328f, 0.3265306f, 0.24489796f}, kChosen),
    at(136, {0.1632653f, 0.08163265f, 0.0f, -0.0816321f, -0.1632653f, -0.2448978f, -0.3265306f, -0.40816328f}, kChosen),
    at(144, {-0.48979592f, -0.5714286f, -0.6530612f, -0.7346939f, -0.81632656f, -0.8979592f, -0.97959185f}, kChosen),
    run(151, 157, -1.0612249f, kGiven),
    at(158, {-1.0204082f, -0.9591837f}, kChosen),
    at(160, {-0.9183673f, -0.877551f, -0.81632656f, -0.7755102f, -0.7346939f, -0.67346936f, -0.63265306f, -0.5714286f}, kChosen),
    at(168, {-0.53061223f, -0.48979592f, -0.42857143f, -0.3877551f, -0.3469388f, -0.2857143f, -0.2448978f, -0.14285715f}, kChosen),
    at(176, {-0.040816326f, 0.06122449f, 0.1632653f, 0.26530612f, 0.6530614f, 0.7346939f, 0.81632656f, 0.8979592f}, kChosen),
    at(184, {0.97959185f, 1.0612245f, 1.1428572f, 1.2244898f, 1.3061224f, 1.3877552f, 1.4693878f, 1.5510204f}, kChosen),
    at(192, {1.6326531f, 1.7142857f, 1.7959183f, 1.8775517f}, kChosen),
    run(196, 213, 1.9591831f, kChosen),
    run(214, 217, 1.8775511f, kChosen),
    at(218, {1.7959185f, 1.7959185f, 1.7142857f, 1.6326531f, 1.5510206f, 1.3877552f}, kChosen),
    at(224, {1.3061224f, 1.1428572f, 1.0612245f, 0.97959185f, 0.8979592f, 0.81632656f, 0.6530614f, 0.5714289f}, kChosen),
    at(232, {0.3265306f, 0.0f, -0.0816321f, -0.3265306f, -0.48979592f, -0.7346935f, -0.8979592f, -1.0612245f}, kChosen),
    at(240, {-1.2244898f, -1.3877552f, -1.5510204f, -1.7959183f, -1.9591837f, -2.122449f, -2.2857144f, -2.4489799f}, kChosen),
    at(248, {-2.6122448f, -2.857143f, -3.0204082f, -3.1836734f, -3.346939f, -4.0000005f, -5.7142854f, -12.0f}, kChosen)});

// Points for setting 1004, sent by kEqualizer_2001. Only points 0 and 1 are negative; the curve
// peaks at 5.693877 on points 51 and 52 and is back to 0 at 129. From 167 to 181 it rests at 0,
// then climbs as a staircase to 1.3469388 at 236 to 240. A stair is about 0.0612 high and two or
// three points wide before the top one, so 22 stairs give 22 x 0.0612245 = 1.3469. That is why
// this part is made of many short rows; moving one boundary shifts where a stair begins.
constexpr auto kEqPeq_2001 = curve_points<256>({
    at(0, {-0.2448975f, -0.2448975f}, kGiven),
    run(2, 4, 0.6734694f, kChosen),
    run(5, 7, 0.9795921f, kChosen),
    at(8, {1.897959f, 1.897959f}, kChosen),
    run(10, 12, 2.142857f, kChosen),
    at(13, {2.3265307f, 2.3265307f, 2.4489796f}, kChosen),
    at(16, {2.4489796f, 2.6938777f, 2.6938777f, 2.8163266f, 2.8163266f, 2.9387755f, 3.0612245f, 3.0612245f}, kChosen),
    at(24, {3.1836734f, 3.1836734f, 3.3061228f, 3.4285715f, 3.4285715f, 3.5510204f, 3.6122448f, 3.7959185f}, kChosen),
    at(32, {3.7959185f, 3.857143f, 3.9183674f, 4.0408163f, 4.102041f, 4.2244897f, 4.285714f, 4.408163f}, kChosen),
    at(40, {4.5306125f, 4.6530614f, 4.714286f, 4.836735f, 4.9591837f, 5.1428566f, 5.1428566f, 5.265306f}, kChosen),
    at(48, {5.3877554f, 5.5102043f, 5.571429f, 5.693877f, 5.693877f}, kChosen),
    run(53, 56, 5.6326528f, kChosen),
    run(57, 68, 5.571429f, kChosen),
    at(69, {5.4489794f, 5.3265305f, 5.142857f}, kChosen),
    at(72, {4.897959f, 4.714286f, 4.5306125f, 4.285714f, 4.102041f, 3.9183674f, 3.7346938f, 3.489796f}, kChosen),
    at(80, {3.3061228f, 2.6938777f, 2.5714285f, 2.4489796f, 2.3877552f, 2.2653062f, 2.142857f, 2.0204082f}, kChosen),
    at(88, {1.897959f, 1.8367347f, 1.7142857f, 1.5918367f, 1.4693878f, 1.3469388f, 1.2244898f, 1.1632653f}, kChosen),
    at(96, {1.0408163f, 0.9183673f, 0.79591835f, 0.6734694f, 0.6122449f, 0.489796f, 0.3673468f, 0.30612245f}, kChosen),
    at(104, {0.24489796f}, kChosen),
    run(105, 128, 0.0612249f, kChosen),
    at(129, {0.0f, 0.0612249f, 0.12244898f, 0.24489796f, 0.30612245f, 0.3673468f, 0.42857143f}, kChosen),
    at(136, {0.5510201f, 0.6122449f}, kChosen),
    run(138, 141, 0.6734694f, kGiven),
    at(142, {0.6122449f, 0.5510201f}, kChosen),
    run(144, 151, 0.489796f, kChosen),
    run(152, 159, 0.5510201f, kChosen),
    at(160, {0.489796f, 0.42857143f, 0.3673468f, 0.24489796f, 0.18367347f, 0.12244898f, 0.0612249f}, kChosen),
    run(167, 181, 0.0f, kGiven),
    at(182, {0.0612249f, 0.0612249f}, kChosen),
    at(184, {0.12244898f, 0.12244898f}, kChosen),
    run(186, 188, 0.18367347f, kChosen),
    run(189, 191, 0.24489796f, kChosen),
    at(192, {0.30612245f, 0.30612245f}, kChosen),
    run(194, 196, 0.3673468f, kChosen),
    run(197, 199, 0.42857143f, kChosen),
    at(200, {0.489796f, 0.489796f}, kChosen),
    run(202, 204, 0.5510201f, kChosen),
    at(205, {0.6122449f, 0.6122449f}, kChosen),
    run(207, 209, 0.6734694f, kChosen),
    run(210, 212, 0.7346939f, kChosen),
    at(213, {0.79591835f, 0.79591835f}, kChosen),
    run(215, 217, 0.85714287f, kChosen),
    at(218, {0.9183673f, 0.9183673f}, kChosen),
    run(220, 222, 0.9795921f, kChosen),
    run(223, 225, 1.0408163f, kChosen),
    at(226, {1.1020408f, 1.1020408f}, kChosen),
    run(228, 230, 1.1632653f, kChosen),
    run(231, 233, 1.2244898f, kChosen),
    at(234, {1.2857143f, 1.2857143f}, kChosen),
    run(236, 240, 1.3469388f, kChosen),
    at(241, {1.2857139f, 1.1020408f, 0.9795921f, 0.85714287f, 0.7346939f, 0.5510201f, 0.42857143f}, kChosen),
    at(248, {0.30612245f, 0.18367347f}, kChosen),
    run(250, 255, 0.0612249f, kChosen)});

constexpr auto kSi2PEQ_2001 = curve_points<256>({
    at(0, {-11.755102f, -11.755102f}, kChosen),
    run(2, 9, -12.0f, kGiven),
    run(10, 12, -11.999999f, kGiven),
    at(13, {-12.0f, -12.0f}, kGiven),
    run(15, 18, -11.979591f, kChosen),
    run(19, 21, -11.959184f, kChosen),
    run(22, 25, -11.938775f, kChosen),
    run(26, 28, -11.918367f, kChosen),
    at(29, {-11.897959f, -11.897959f}, kChosen),
    run(31, 34, -11.877551f, kChosen),
    run(35, 37, -11.857142f, kChosen),
    run(38, 40, -11.836735f, kChosen),
    run(41, 43, -11.816326f, kChosen),
    run(44, 47, -11.795918f, kChosen),
    run(48, 50, -11.77551f, kChosen),
    run(51, 53, -11.755102f, kChosen),
    run(54, 56, -11.734694f, kChosen),
    run(57, 59, -11.714286f, kChosen),
    run(60, 62, -11.693877f, kChosen),
    run(63, 65, -11.67347f, kChosen),
    run(66, 69, -11.653061f, kChosen),
    run(70, 72, -11.632653f, kChosen),
    run(73, 75, -11.612245f, kChosen),
    at(76, {-11.591837f, -11.591837f, -11.428572f, -11.285714f}, kChosen),
    at(80, {-11.122449f, -10.959184f, -10.816326f, -10.653061f, -10.510204f, -10.346939f, -10.183674f, -10.040816f}, kChosen),
    at(88, {-9.877552f, -9.489796f, -9.081633f, -8.693877f, -8.306123f, -7.897959f, -7.5102043f, -7.122449f}, kChosen),
    at(96, {-6.714286f, -6.3265305f, -5.9387755f, -5.5306125f, -5.1428576f, -4.979592f, -4.7959185f, -4.632653f}, kChosen),
    at(104, {-4.4693875f, -4.3061223f, -4.122449f, -3.9591837f, -3.7959185f, -3.6122448f, -3.4489796f, -3.2857144f}, kChosen),
    at(112, {-3.122449f, -2.9387755f, -2.7755098f, -2.6530612f, -2.5510204f, -2.4285715f, -2.3061225f, -2.1836734f}, kChosen),
    at(120, {-2.0816326f, -1.9591837f, -1.8367347f, -1.7142857f, -1.6122448f, -1.4897959f, -1.3673469f, -1.244898f}, kChosen),
    at(128, {-1.1428572f, -1.0204082f, -0.8979592f, -0.7755102f, -0.67346936f, -0.5510204f, -0.42857143f, -0.30612245f}, kChosen),
    at(136, {-0.20408164f}, kChosen),
    run(137, 147, -0.0816321f, kGiven),
    at(148, {-0.18367347f, -0.30612245f, -0.4081635f, -0.5102041f}, kChosen),
    at(152, {-0.63265306f, -0.7346939f, -0.8367347f, -0.93877554f, -1.0612245f, -1.1632653f, -1.2653061f, -1.3877552f}, kChosen),
    at(160, {-1.4897959f, -1.5918367f, -1.7142857f, -1.8163265f, -1.9183674f, -2.0204082f, -2.142857f, -2.2448978f}, kChosen),
    at(168, {-2.3469388f, -2.4693878f, -2.5714285f, -2.6734693f, -2.7959185f, -2.8979592f, -3.0f, -3.1020408f}, kChosen),
    at(176, {-3.2244897f, -3.3265307f, -3.4285715f, -3.5510204f, -3.6530612f, -3.7551022f, -3.877551f, -3.9795918f}, kChosen),
    at(184, {-4.0816326f, -4.1836734f, -4.3061223f, -4.408163f, -4.5102043f, -4.632653f, -4.734694f, -4.836735f}, kChosen),
    at(192, {-4.9387755f, -5.0612245f, -5.163265f, -5.265306f, -5.387755f, -5.4897957f, -5.591837f, -5.714286f}, kChosen),
    at(200, {-5.8163266f, -5.9183674f, -6.020408f, -6.142857f, -6.244898f, -6.3469386f, -6.4693875f, -6.571429f}, kChosen),
    at(208, {-6.6734695f, -6.7959185f, -6.897959f, -7.0f, -7.102041f, -7.2244897f, -7.3265305f, -7.428571f}, kChosen),
    at(216, {-7.5510206f, -7.6530614f, -7.755102f, -7.877551f, -7.979592f, -8.081633f, -8.183674f, -8.306123f}, kChosen),
    at(224, {-8.408163f, -8.510204f, -8.612245f, -8.693877f, -8.795918f, -8.897959f, -9.0f, -9.102041f}, kChosen),
    at(232, {-9.183674f, -9.285714f, -9.387755f, -9.489796f, -9.591837f, -9.67347f, -9.77551f, -9.877552f}, kChosen),
    at(240, {-9.979591f, -10.081633f, -10.163265f, -10.265306f, -10.367347f, -10.469388f, -10.571428f, -10.653061f}, kChosen),
    at(248, {-10.755102f, -10.857143f, -11.040816f, -11.244898f, -11.428572f, -11.612245f, -11.816326f, -12.0f}, kChosen)});

// Points for setting 1895, sent by kPhaseEqualizer_2001. No point is negative, and the start at
// 12.448979 is higher than any point of the other four curves in this file. The fall is gradual
// down to 3.6054413 at point 78, then breaks to 1.0204089 at 79, and the curve is exactly 0 from
// 135 to 255. Point 87 holds 0.2040804 between two runs of 0.2040803; the two literals are
// distinct floats, so the three rows cannot be joined into one run from 83 to 134 without altering
// that point.
constexpr auto kPhEqPeq_2001 = curve_points<256>({
    at(0, {12.448979f, 12.448979f}, kGiven),
    run(2, 4, 12.222222f, kChosen),
    run(5, 7, 11.877551f, kChosen),
    at(8, {11.591837f, 11.591837f}, kChosen),
    run(10, 12, 11.306123f, kChosen),
    at(13, {11.013605f, 11.013605f, 10.789116f}, kChosen),
    at(16, {10.789116f, 10.557823f, 10.557823f, 10.32653f, 10.32653f, 10.156463f, 9.979591f, 9.979591f}, kChosen),
    at(24, {9.755102f, 9.755102f, 9.578231f, 9.408163f, 9.408163f, 9.238095f, 9.122449f, 8.945579f}, kChosen),
    at(32, {8.945579f, 8.77551f, 8.659863f, 8.544218f, 8.428572f, 8.312925f, 8.204082f, 8.088435f}, kChosen),
    at(40, {7.9727893f, 7.857143f, 7.7414966f, 7.62585f, 7.5102043f, 7.394558f, 7.2789116f, 7.1700683f}, kChosen),
    at(48, {7.054422f, 6.9387755f, 6.823129f, 6.707483f, 6.591837f, 6.4761906f, 6.360544f, 6.244898f}, kChosen),
    at(56, {6.1360545f, 6.020408f, 5.904762f, 5.7891154f, 5.6734695f, 5.557823f, 5.442177f, 5.3265305f}, kChosen),
    at(64, {5.2108846f, 5.102041f, 4.9863944f, 4.8707485f, 4.755102f, 4.639456f, 4.5238094f, 4.408163f}, kChosen),
    at(72, {4.292517f, 4.176871f, 4.068027f, 3.952381f, 3.8367348f, 3.7210884f, 3.6054413f, 1.0204089f}, kChosen),
    at(80, {0.8163249f, 0.4081643f, 0.4081643f}, kGiven),
    run(83, 86, 0.2040803f, kGiven),
    at(87, {0.2040804f}, kGiven),
    run(88, 134, 0.2040803f, kGiven),
    run(135, 255, 0.0f, kGiven)});

// A step pairs a setting number with a value, and the helper's name states the kind: number()
// takes a float, flag() takes 0 or 1. The array gives no length, so the step count follows from
// the initialiser and a step can be added without adjusting a size here. The trailing label only
// helps the reader; the number in the first argument selects the setting. This segment goes sixth
// in body_2001_web, before the first kZadozerEdovovuz2 entry, and a step moved to another segment
// would change its place in the body.
constexpr PresetStep kMainGains_2001[] = {
    number(6, 10.0f),                   // MainPreA
    number(7, 0.92f),                   // MainPosA
    flag(540, 1),                       // MainPosL
};

// Steps stand in body order, not in order of their numbers: 1894 is followed by 3016 and 3018, and
// only then by 1895. Sorting the rows would therefore send a different sequence. The two numbers
// in the middle share the label PhLookA but are separate settings with separate values, 1.0 for
// 3016 and 0.5 for 3018, so look a row up by its number before changing it. The curve is passed by
// name, which works because kPhEqPeq_2001 is declared above; a new curve must likewise be declared
// before the segment that uses it.
constexpr PresetStep kPhaseEqualizer_2001[] = {
    flag(1894, 1),                      // PhEqOn
    number(3016, 1.0f),                 // PhLookA
    number(3018, 0.5f),                 // PhLookA
    curve(1895, kPhEqPeq_2001),         // PhEqPeq
};

// Values here span a wide range, from 5.4e-08 for setting 32 to 29354.4 for 27, so the small ones
// need their exponent form and full digits. The rates do not lean the same way in both pairs: for
// B01 the Dn value is about 29 times the Up value, for B03 the Up value is about 292 times the Dn
// value. A change made to one pair should not be copied to the other by analogy. Where a switch is
// 0, as with 2728 and 2748, the settings that follow it are still listed, since the body carries a
// value for them too.
constexpr PresetStep kPreCompressor_2001[] = {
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
    number(29, 6.229e-06f),             // AgUp_B01
    number(31, 0.00018241f),            // AgDn_B01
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
    curve(1548, kAgPEQ_2001),           // AgPEQ
    flag(2728, 0),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2747, 1.0f),                 // AgSepOff
    number(2731, 1.0f),                 // AgSepBXL
    number(2729, 105.0f),               // AgSepBFr
    number(2730, 16.0f),                // AgSepBFS
    number(2754, 10.0f),                // AgSepBIR
    flag(2748, 0),                      // AHSepHOn
    number(2749, 2.21f),                // AHSepOff
    number(2750, 1.5f),                 // AHSepHXL
    number(2751, 300.0f),               // AHSepHFr
    number(2752, 24.0f),                // AHSepHFS
    number(2753, 8.03965f),             // AgSepHIR
};

// Labels are at most eight characters, so different settings can end up with the same one.
// PACB1770 is 1270 with value 1 and also 1271 with value 0; PACDyRi is 1272 with 1.0 and also 1273
// with 0.0. Exchanging the two rows of such a pair by label would exchange their values. Settings
// 1885 and 2505 carry an Si1 label yet belong at these places in this segment. The detector is
// chosen by text, so "RMS" must keep its exact spelling; kSinglebandCompressor2_2001 sends "Peak"
// for its counterpart, setting 822.
constexpr PresetStep kPostAgcCompressor_2001[] = {
    flag(1260, 1),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    number(1885, 10.0f),                // Si1Aggr
    number(1263, 1000.0f),              // PACRat
    number(1265, 9.244676f),            // PACDwn
    number(1264, 105.02503f),           // PACUps
    number(1533, 0.0f),                 // PACBrak
    number(2456, 1.3f),                 // PACAtGa
    number(2457, 0.9f),                 // PACRlGa
    number(2493, 0.6f),                 // PACUpTr
    number(2716, 1.0f),                 // PACSpri
    number(1262, 0.5f),                 // PACThre
    number(1267, 0.0f),                 // PACKnee
    number(1266, 0.1f),                 // PACGat
    number(1268, 2097152.0f),           // PACLim
    number(2701, 70.0f),                // PACLimRl
    number(1269, 0.0f),                 // PACChSe
    text(1532, "RMS"),                  // PACDete
    number(1531, 0.0f),                 // PACFB
    number(1877, 3.0f),                 // PACLook
    number(2505, 0.03f),                // Si1LimD
    flag(1808, 1),                      // PACFAOn
    number(1809, 1.25f),                // PACFARat
    number(1854, 1.0f),                 // PACFMin
    number(1850, 70.36522f),            // PACFAttF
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
    curve(1275, kPACPEQ_2001),          // PACPEQ
};

// The switch goes first and the curve directly after it, as at the end of kPostAgcCompressor_2001
// and kSinglebandCompressor2_2001. The curve of setting 1004 has 256 points, so another curve put
// in its place needs the same length. This segment is sent after the channel delay entry and
// before the multiband section. Its switch is separate from the on-switches of the other curves,
// such as 1547, 1274 and 564, so changing 1003 leaves those steps as they are.
constexpr PresetStep kEqualizer_2001[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_2001),           // EqPeq
};

// First piece of a section that body_2001_web assembles from eleven entries: four arrays of this
// file and seven shared segments placed between them. The cuts follow the places where shared
// segments fit in, not the meaning of the settings, so a setting of this section may sit in any of
// the pieces. Setting 829 is 7.0, yet the next piece still lists nine threshold groups, 893 to
// 901; the tables are not shortened to match it. Mb3Flat appears twice, as 1866 and 2480, with the
// flag 2770 between them.
constexpr PresetStep kMultibandCompressor3_2001[] = {
    flag(828, 1),                       // Mb3Enab
    number(1890, 1.3257109f),           // Mb3Dens
    number(1891, 1.0f),                 // Mb3Aggr
    number(830, 20.547932f),            // Mb3Drive
    number(831, 0.14f),                 // Mb3Amp
    number(1804, 1.0f),                 // Mb3AttM
    number(1805, 2.4989555f),           // Mb3RelM
    number(1882, 2.1657064f),           // Mb3ReHM
    flag(1893, 1),                      // Mb3HiMed
    number(829, 7.0f),                  // Mb3Bands
    number(1866, 0.0f),                 // Mb3Flat
    flag(2770, 1),                      // Mb3FlatT
    number(2480, 0.0f),                 // Mb3Flat
    number(1879, 0.0f),                 // Mb3Coup
    flag(3015, 1),                      // Mb3CoDo
    number(1880, 0.71f),                // Mb3LoLo
    number(1881, 0.71f),                // Mb3LoHi
    flag(3019, 0),                      // Mb3NonLi
    number(3011, 0.0f),                 // Mb3L1_0
    number(3012, 0.0f),                 // Mb3L2_1
    number(3013, 0.09f),                // Mb3LN2N1
    number(3014, 0.2f),                 // Mb3LN1N
};

// Seven leading steps come first, then nine groups of six. A group begins at threshold number t
// and continues with t + 50, t + 60, t + 70, a number from 2703 upwards and t - 30. For t = 896
// this gives 946, 956, 966, 2706 and 866. Mb3Thre therefore occurs nine times, and only the number
// tells which group a row belongs to. The Si2 labels are no guide to the section: Si2Knee is 943
// to 951 here but 557 in kSinglebandCompressor2_2001. Keep a group's six rows together when
// editing, or the order changes.
constexpr PresetStep kMultibandCompressor3_2001_2[] = {
    number(930, 0.001f),                // Si2Ups
    number(940, 0.0f),                  // Si2Brak
    number(841, 21000.0f),              // Mb3Frq09
    number(911, 1000.0f),               // Si2Rat
    number(921, 8.1278e-05f),           // Si2Dwn
    number(931, 0.001f),                // Si2Ups
    number(941, 0.0f),                  // Si2Brak
    number(893, 32778.547f),            // Mb3Thre
    number(943, 0.0f),                  // Si2Knee
    number(953, 512.0f),                // Mb3Gat
    number(963, 108148.58f),            // Mb3Lim
    number(2703, 70.0f),                // Mb3LimRl
    number(863, 0.81f),                 // Mb3AmpO
    number(894, 31310.943f),            // Mb3Thre
    number(944, 0.0f),                  // Si2Knee
    number(954, 512.0f),                // Mb3Gat
    number(964, 150961.64f),            // Mb3Lim
    number(2704, 70.0f),                // Mb3LimRl
    number(864, 1.19f),                 // Mb3AmpO
    number(895, 20127.861f),            // Mb3Thre
    number(945, 0.0f),                  // Si2Knee
    number(955, 190.61671f),            // Mb3Gat
    number(965, 155865.39f),            // Mb3Lim
    number(2705, 70.0f),                // Mb3LimRl
    number(865, 1.09f),                 // Mb3AmpO
    number(896, 16969.928f),            // Mb3Thre
    number(946, 0.0f),                  // Si2Knee
    number(956, 512.0f),                // Mb3Gat
    number(966, 154719.06f),            // Mb3Lim
    number(2706, 70.0f),                // Mb3LimRl
    number(866, 1.1f),                  // Mb3AmpO
    number(897, 17223.195f),            // Mb3Thre
    number(947, 0.0f),                  // Si2Knee
    number(957, 512.0f),                // Mb3Gat
    number(967, 153729.2f),             // Mb3Lim
    number(2707, 34.129654f),           // Mb3LimRl
    number(867, 1.18f),                 // Mb3AmpO
    number(898, 14760.455f),            // Mb3Thre
    number(948, 0.0f),                  // Si2Knee
    number(958, 6.3113527f),            // Mb3Gat
    number(968, 96971.09f),             // Mb3Lim
    number(2708, 0.7229985f),           // Mb3LimRl
    number(868, 1.15f),                 // Mb3AmpO
    number(899, 15132.595f),            // Mb3Thre
    number(949, 0.0f),                  // Si2Knee
    number(959, 2.596203f),             // Mb3Gat
    number(969, 54982.62f),             // Mb3Lim
    number(2709, 0.001f),               // Mb3LimRl
    number(869, 1.0f),                  // Mb3AmpO
    number(900, 1.0f),                  // Mb3Thre
    number(950, 0.0f),                  // Si2Knee
    number(960, 3.8565624f),            // Mb3Gat
    number(970, 8192.0f),               // Mb3Lim
    number(2710, 70.0f),                // Mb3LimRl
    number(870, 0.99f),                 // Mb3AmpO
    number(901, 1.0f),                  // Mb3Thre
    number(951, 0.0f),                  // Si2Knee
    number(961, 0.52177197f),           // Mb3Gat
    number(971, 8192.0f),               // Mb3Lim
    number(2711, 70.0f),                // Mb3LimRl
    number(871, 1.0f),                  // Mb3AmpO
};

// Three number ranges advance side by side. A full group is s, its Mb3FlatV row and s - 10: 994
// goes with 2772 and 984, and 1000 goes with 2778 and 990. The ends are shorter, 993 with 2771 at
// the start and 2779 with 991 at the finish, so a loop of three steps per group would not
// reproduce the list. Next come 2881 to 2889, with 1.0 on the first and 0.0 on the other eight,
// then two flags. The closing 2891 has the same label, and the shared Mb3Coup segments follow
// directly in the body.
constexpr PresetStep kMultibandCompressor3_2001_3[] = {
    number(993, 5.0f),                  // Mb3Steep
    number(2771, 0.65f),                // Mb3FlatV
    number(994, 19.0f),                 // Mb3Steep
    number(2772, 0.85f),                // Mb3FlatV
    number(984, 3.0f),                  // Mb3Steep
    number(995, 23.0f),                 // Mb3Steep
    number(2773, 0.8f),                 // Mb3FlatV
    number(985, 14.0f),                 // Mb3Steep
    number(996, 24.0f),                 // Mb3Steep
    number(2774, 0.83f),                // Mb3FlatV
    number(986, 16.0f),                 // Mb3Steep
    number(997, 24.0f),                 // Mb3Steep
    number(2775, 0.82f),                // Mb3FlatV
    number(987, 16.0f),                 // Mb3Steep
    number(998, 38.0f),                 // Mb3Steep
    number(2776, 0.75f),                // Mb3FlatV
    number(988, 16.0f),                 // Mb3Steep
    number(999, 23.0f),                 // Mb3Steep
    number(2777, 1.0f),                 // Mb3FlatV
    number(989, 18.0f),                 // Mb3Steep
    number(1000, 21.0f),                // Mb3Steep
    number(2778, 0.75f),                // Mb3FlatV
    number(990, 27.0f),                 // Mb3Steep
    number(2779, 0.75f),                // Mb3FlatV
    number(991, 23.0f),                 // Mb3Steep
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

// Numbers within a group are ten apart: 2667, 2677, 2687 and 2697 belong together, and the next
// group starts at 2668. The list opens in the middle of this pattern with 2676, 2686 and 2696, so
// its first group has three rows and the others four. That opening group also has its own values,
// 0.1 and 5.0, where the later ones have 1.5678 and 3.0; only 160.0 is common to all four. The
// labels here begin with MB3 in capitals, so a case-sensitive search for Mb3 passes over them.
constexpr PresetStep kMultibandCompressor3_2001_4[] = {
    number(2676, 0.1f),                 // MB3PkBV
    number(2686, 160.0f),               // MB3PkBS
    number(2696, 5.0f),                 // MB3PkBP
    number(2667, 21.0f),                // MB3RmsBS
    number(2677, 1.5678f),              // MB3PkBV
    number(2687, 160.0f),               // MB3PkBS
    number(2697, 3.0f),                 // MB3PkBP
    number(2668, 2.1437411f),           // MB3RmsBS
    number(2678, 1.5678f),              // MB3PkBV
    number(2688, 160.0f),               // MB3PkBS
    number(2698, 3.0f),                 // MB3PkBP
    number(2669, 2.1232066f),           // MB3RmsBS
    number(2679, 1.5678f),              // MB3PkBV
    number(2689, 160.0f),               // MB3PkBS
    number(2699, 3.0f),                 // MB3PkBP
};

// The helper has to match the kind of setting, not the look of the value: "Yes" and "6" go through
// text(), although they resemble a switch and a number, while 98 is a real flag(). Setting 100,
// labelled BpHigFrq, holds 21.0, and setting 99, labelled BpLowFrq, holds 18670.0, so the labels
// cannot be read as the upper and lower end of a range, and swapping the values to suit them would
// reverse the pair. The last row has a Bb label but is sent here, just before the bass boost
// segment.
constexpr PresetStep kOutputFilter_2001[] = {
    flag(98, 1),                        // BpEnable
    number(100, 21.0f),                 // BpHigFrq
    text(243, "Yes"),                   // BpPlMode
    text(379, "6"),                     // BpPlOrd
    flag(407, 0),                       // BpPost
    flag(408, 0),                       // BpPost
    number(99, 18670.0f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

// The layout runs close to kPostAgcCompressor_2001, so one can be compared with the other: 553,
// 555, 554 here match 1263, 1265, 1264 there, with the Dwn row before the Ups row although its
// number is higher. The numbers and many values differ, so rows cannot be copied across unchanged;
// setting 821 is 1.0, for example, and its counterpart 1531 is 0.0. The flag 1806 is 0, yet 1807,
// 1855, 1852 and 1853 keep their values after it. The curve closes the segment, right after its
// flag 564.
constexpr PresetStep kSinglebandCompressor2_2001[] = {
    flag(549, 1),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    number(1887, 0.99573845f),          // Si2Dens
    number(1888, 1.0f),                 // Si2Aggr
    number(553, 1000.0f),               // Si2Rat
    number(555, 4.0f),                  // Si2Dwn
    number(554, 198.7589f),             // Si2Ups
    number(824, 0.0f),                  // Si2Brak
    number(2458, 1.4f),                 // Si2AtGa
    number(2459, 0.8f),                 // Si2RlGa
    number(2494, 0.0f),                 // Si2UpTr
    number(2717, 0.14f),                // Si2Spri
    number(551, 1.0f),                  // Si2Amp
    number(823, 1.0f),                  // Si2AmpO
    number(552, 18575.922f),            // Si2Thre
    number(557, 0.0f),                  // Si2Knee
    number(556, 0.1f),                  // Si2Gat
    number(558, 29368.01f),             // Si2Lim
    number(2702, 70.0f),                // Si2LimRl
    number(559, 0.33f),                 // Si2ChSe
    text(822, "Peak"),                  // Si2Dete
    number(821, 1.0f),                  // Si2FB
    number(1878, 2.0f),                 // Si2Look
    number(2506, 0.03f),                // Si2LimD
    flag(1806, 0),                      // Si2FAOn
    number(1807, 2.0f),                 // Si2FARat
    number(1855, 4.0f),                 // Si2FMin
    number(1852, 1.5f),                 // Si2FAttF
    number(1853, 1.0f),                 // Si2FRelF
    number(562, 0.0f),                  // Si2DyRi
    number(563, 0.0f),                  // Si2DyRi
    number(2617, 10.0f),                // Si2RmsBS
    number(2618, 1.5678f),              // Si2PkBV
    number(2619, 160.0f),               // Si2PkBS
    number(2620, 3.0f),                 // Si2PkBP
    flag(560, 0),                       // Si2B1770
    flag(561, 0),                       // Si2B1770
    flag(564, 1),                       // Si2PeqOn
    curve(565, kSi2PEQ_2001),           // Si2PEQ
};

// Labels repeat here across kinds as well as numbers: LdBsSlop is the number 3001 and the flag
// 2880, LdDisHi is the number 411 and the flag 2518, and LdBsClSt covers 409, 311 and 410. Check
// the setting number and the helper together before editing. Setting 2835 takes its "16" as text,
// while 397 takes 6.0 as a number. The last step differs from the other curves of this file:
// setting 2520 has 64 points, not 256, so none of the curves above can stand in for kFlat64.
constexpr PresetStep kExtraLoudness_2001[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.0f),                    // LdVal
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
    number(442, 160.0f),                // LdBsShFr
    number(2845, 1.0f),                 // LdBsShBa
    flag(262, 0),                       // LdBsDc
    flag(212, 0),                       // LdBsPrEn
    flag(213, 0),                       // LdBsPr2S
    number(214, 200.0f),                // LdBsFilt
    number(215, 100.0f),                // LdBsShap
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
    flag(2858, 0),                      // LdProDIF
    number(3001, 1.48f),                // LdBsSlop
    flag(3002, 1),                      // LdVoice
    number(545, 0.005f),                // LdBsDely
    number(546, 2.0f),                  // LdBsDeMx
    number(826, 0.5f),                  // LdBsDeSt
    number(547, 20.0f),                 // LdBsDeRs
    flag(440, 0),                       // LdAsymBs
    flag(2880, 1),                      // LdBsSlop
    number(409, 4.0f),                  // LdBsClSt
    number(395, 100.0f),                // LdBsClF1
    number(396, 160.0f),                // LdBsClF2
    number(311, 0.8f),                  // LdBsClSt
    number(294, 0.6f),                  // LdBsClDy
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
    curve(2520, kFlat64),           // ClPEQ
};

}  // namespace

// The order of entries is the order of the body, so a segment must not be moved for tidiness. The
// list has 46 entries, 12 from this file and 34 shared, and the length is written out: a 47th
// entry does not compile until the number is raised, while after a removal the rest would be
// value-initialised if the type allows it, so adjust the number both ways. Editing a shared
// segment also changes the other bodies that use it; for a change meant for this body alone, put a
// separate array above and name it here instead.
const PresetSegment body_2001_web[46] = {
    kPnrPnEnableOffPnDiffOff,
    kDeclipperDcEnableOnDcQual30,
    kDelossifierDLPrEnabOnDLPrEff2,
    kNoiseGateNoisEnabOnNoisLevl0_018053332,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214,
    kMainGains_2001,
    kZadozerEdovovuz2Mb3EnabOn,
    kZadozerEdovovuz2NDDiffOff,
    kZadozerEdovovuz2XpFoll1eMinus05V3,
    kZadozerEdovovuz2XpSmR0_98V2,
    kZadozerEdovovuz2XpSmL0_20208298,
    kZadozerEdovovuz2NDFlatV0_75,
    kZadozerEdovovuz2NDChSe0NDLook0_9,
    kZadozerNDRmsBS10,
    kPhaseRotatorPrEnableOffMbIBack128,
    kPhaseEqualizer_2001,
    kPreCompressor_2001,
    kPreCompressorBassAbEnabOffAbRelMax2,
    kPostAgcCompressor_2001,
    kStereoStEnableOnStAzLim66,
    kStereoDelayStDlOnOnStDlPVES0_6StDlMETH4eMinus05,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_2001,
    kMultibandCompressor3_2001,
    kMultibandCompressor3Mb3Frq0164_69634,
    kMultibandCompressor3_2001_2,
    kMultibandCompressor3MbAtGa3_5,
    kMultibandCompressor3Mb3FAOnOffV3,
    kMultibandCompressor3_2001_3,
    kMultibandCompressor3Mb3Coup1V9,
    kMultibandCompressor3Mb3Coup1,
    kMultibandCompressor3Mb3Coup1V10,
    kMultibandCompressor3Mb3Coup1V5,
    kMultibandCompressor3_2001_4,
    kMultibandCompressorMbEnableOffMbComLim0_4,
    kMultibandCompressorMbClpB012_0671854V2,
    kMultibandCompressorMbClpB012_0671854,
    kMultibandCompressorMbUp_B093_688eMinus05,
    kOutputFilter_2001,
    kBassBoostBbEnableOffBbStren0_2,
    kSinglebandCompressor2_2001,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime9_84,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75,
    kExtraLoudness_2001,
};

}  // namespace vantrel::body_tables
