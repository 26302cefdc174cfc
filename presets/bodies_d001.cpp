// The preset body of preset 0xd001 (the generic "(soft)" row and the web row):
// every setting, curve points included, in body order, one segment per section
// visit; the registry's post-step then recomputes the default crossovers of
// Multiband Compressor 3, keeping its centre frequencies. Curve points run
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

// The rows cover points 0 to 255 once each, with no gap and no overlap. Both ends of a run count,
// so run(2, 4) fills three points and the next run starts at 5, while a list of eight values at 24
// ends at 31. When a run is lengthened or cut, its neighbour must give up or take over the same
// points. The last argument tags a whole row and does not follow from the value: 0.0f is kGiven at
// points 106 to 110 but kChosen at 162 and 163. Points that differ in tag therefore cannot share a
// row.
constexpr auto kAgPeq_d001 = curve_points<256>({
    at(0, {0.0f, 0.0f}, kGiven),
    run(2, 4, -7.8367352f, kChosen),
    run(5, 7, -7.673469f, kChosen),
    at(8, {-7.591837f, -7.591837f}, kChosen),
    run(10, 12, -7.510204f, kChosen),
    at(13, {-7.428571f, -7.428571f, -7.346939f}, kChosen),
    at(16, {-7.346939f, -7.265306f, -7.265306f, -7.183673f, -7.183673f}, kChosen),
    run(21, 23, -7.102041f, kChosen),
    at(24, {-7.020408f, -7.020408f, -6.938776f, -6.857143f, -6.857143f, -6.77551f, -6.77551f, -6.693878f}, kChosen),
    at(32, {-6.693878f, -6.612245f, -6.612245f, -6.530612f, -6.530612f, -6.44898f, -6.44898f, -6.367347f}, kChosen),
    at(40, {-6.367347f, -6.285714f, -6.285714f, -6.204082f, -6.204082f, -6.122449f, -6.122449f, -6.040817f}, kChosen),
    at(48, {-6.040817f, -5.959184f, -5.877551f, -5.877551f, -5.795918f, -5.795918f, -5.714286f, -5.714286f}, kChosen),
    at(56, {-5.632653f, -5.632653f, -5.55102f, -5.55102f, -5.469388f, -5.469388f, -5.387755f, -5.387755f}, kChosen),
    at(64, {-5.306122f, -5.142857f, -5.061224f, -4.897959f, -4.816327f, -4.653061f, -4.571429f, -4.408163f}, kChosen),
    at(72, {-4.326531f, -4.1632648f, -4.081633f, -3.918367f, -3.836735f, -3.673469f, -3.591837f, -3.428571f}, kChosen),
    at(80, {-3.346939f, -3.183673f, -3.102041f, -2.938776f, -2.857143f, -2.693878f, -2.612245f, -2.44898f}, kChosen),
    at(88, {-2.367347f, -2.204082f, -2.122449f, -1.959184f, -1.877551f, -1.714286f, -1.632653f, -1.469388f}, kChosen),
    at(96, {-1.3877549f, -1.22449f, -1.142857f, -0.9795918f, -0.8163265f, -0.6530612f, -0.5714286f, -0.4081633f}, kChosen),
    at(104, {-0.244898f, -0.1632657f}, kChosen),
    run(106, 110, 0.0f, kGiven),
    run(111, 114, 0.1632646f, kGiven),
    run(115, 120, 0.0816332f, kChosen),
    run(121, 130, 0.1632646f, kGiven),
    run(131, 147, 0.0816332f, kChosen),
    at(148, {0.1632646f}, kGiven),
    run(149, 157, 0.0816332f, kChosen),
    at(158, {-0.0816321f, -0.1632657f}, kChosen),
    at(160, {-0.0816321f, -0.0816321f, 0.0f, 0.0f, -0.0816321f, -0.1632657f, -0.244898f, -0.3265306f}, kChosen),
    at(168, {-0.4081633f, -0.4897959f, -0.5714286f, -0.6530612f, -0.7346939f, -0.8163265f, -0.8979592f, -0.9795918f}, kChosen),
    at(176, {-1.061224f, -1.142857f, -1.142857f, -1.22449f, -1.306122f, -1.3877549f, -1.469388f, -1.55102f}, kChosen),
    at(184, {-1.632653f, -1.714286f, -1.795918f, -1.877551f, -1.959184f, -2.040816f, -2.122449f, -2.204082f}, kChosen),
    at(192, {-2.2857141f, -2.367347f, -2.367347f, -2.44898f, -2.530612f, -2.612245f, -2.612245f, -2.693878f}, kChosen),
    at(200, {-2.77551f, -2.77551f, -2.857143f, -2.938776f, -3.020408f, -3.020408f, -3.102041f, -3.183673f}, kChosen),
    at(208, {-3.183673f, -3.265306f, -3.346939f, -3.428571f, -3.428571f, -3.510204f, -3.591837f, -3.673469f}, kChosen),
    at(216, {-3.673469f, -3.755102f, -3.836735f, -3.836735f, -3.918367f, -4.0f, -4.081633f, -4.081633f}, kChosen),
    at(224, {-4.1632648f, -4.244898f, -4.408163f, -4.489796f, -4.653061f, -4.734694f, -4.897959f, -4.979592f}, kChosen),
    at(232, {-5.142857f, -5.22449f, -5.306122f, -5.469388f, -5.55102f, -5.714286f, -5.795918f, -5.959184f}, kChosen),
    at(240, {-6.040817f, -6.204082f, -6.367347f, -6.44898f, -6.612245f, -6.77551f, -6.938776f, -7.102041f}, kChosen),
    at(248, {-7.183673f, -7.346939f, -7.510204f, -7.673469f, -7.8367352f, -7.918367f, -8.081633f, -8.244898f}, kChosen)});

// This curve never reaches zero. It starts at -12, climbs to its highest value, -0.32653, at
// points 139 to 145, dips to -3.1836734 at 173 to 175, holds -0.9795914 over the sixteen points
// 192 to 207, then falls to -8.32653 at 241 to 244 and turns slightly upwards at the end. The
// climb is steepest from point 64: -9.714286 there and -4.8979597 at point 80 make about 0.3 a
// point, against about 0.2 a point up to point 96. Points 19 and 20 hold -12.000001f under
// kChosen, not the -12.0f of the kGiven run before them, so they stay outside that run.
constexpr auto kPACPeq_d001 = curve_points<256>({
    run(0, 18, -12.0f, kGiven),
    at(19, {-12.000001f, -12.000001f, -12.0f, -11.91837f, -11.91837f}, kChosen),
    at(24, {-11.67347f, -11.67347f, -11.5102f, -11.34694f, -11.34694f, -11.18367f, -11.10204f}, kChosen),
    run(31, 33, -10.857143f, kChosen),
    at(34, {-10.77551f, -10.77551f, -10.69388f, -10.69388f}, kChosen),
    run(38, 40, -10.61224f, kChosen),
    at(41, {-10.53061f, -10.53061f, -10.44898f, -10.44898f, -10.36735f, -10.36735f}, kChosen),
    run(47, 49, -10.28571f, kChosen),
    at(50, {-10.20408f, -10.20408f, -10.12245f, -10.12245f}, kChosen),
    run(54, 56, -10.04082f, kChosen),
    at(57, {-9.959184f, -9.959184f, -9.877551f, -9.877551f, -9.795918f, -9.795918f, -9.714286f}, kChosen),
    at(64, {-9.714286f, -9.387755f, -9.142857f, -8.816327f, -8.489796f, -8.244898f, -7.918367f, -7.591837f}, kChosen),
    at(72, {-7.346939f, -7.020408f, -6.693878f, -6.367347f, -6.122449f, -5.795918f, -5.469388f, -5.22449f}, kChosen),
    at(80, {-4.8979597f, -4.734694f, -4.489796f, -4.326531f, -4.081633f, -3.918367f, -3.673469f, -3.510204f}, kChosen),
    at(88, {-3.346939f, -3.1020408f, -2.938776f, -2.693878f, -2.530612f, -2.285714f, -2.122449f, -1.877551f}, kChosen),
    at(96, {-1.7142863f, -1.632653f, -1.632653f, -1.55102f, -1.55102f, -1.469388f, -1.469388f, -1.387755f}, kChosen),
    at(104, {-1.387755f, -1.306122f, -1.22449f, -1.22449f, -1.142857f, -1.142857f, -1.061224f, -1.061224f}, kChosen),
    at(112, {-0.9795914f, -0.8979592f, -0.8163265f, -0.8163265f}, kChosen),
    run(116, 118, -0.7346935f, kChosen),
    run(119, 125, -0.6530612f, kChosen),
    run(126, 130, -0.5714293f, kChosen),
    run(131, 135, -0.4897959f, kChosen),
    run(136, 138, -0.4081633f, kChosen),
    run(139, 145, -0.32653f, kGiven),
    at(146, {-0.4081633f, -0.4081633f, -0.5714293f, -0.8163265f, -0.9795914f, -1.142857f}, kChosen),
    at(152, {-1.387755f, -1.55102f, -1.7142863f, -1.877551f, -2.122449f, -2.285714f, -2.44898f, -2.693878f}, kChosen),
    at(160, {-2.8571434f, -2.8571434f}, kChosen),
    run(162, 165, -2.938776f, kChosen),
    run(166, 169, -3.020408f, kChosen),
    run(170, 172, -3.1020408f, kChosen),
    run(173, 175, -3.1836734f, kGiven),
    at(176, {-3.020408f, -2.938776f, -2.77551f, -2.693878f, -2.530612f, -2.367347f, -2.285714f, -2.122449f}, kChosen),
    at(184, {-2.040816f, -1.877551f, -1.795918f, -1.632653f, -1.469388f, -1.387755f, -1.22449f, -1.142857f}, kChosen),
    run(192, 207, -0.9795914f, kChosen),
    at(208, {-1.22449f, -1.55102f, -1.795918f, -2.040816f, -2.367347f, -2.612245f, -2.8571434f, -3.1836734f}, kChosen),
    at(216, {-3.428571f, -3.755102f, -4.0f, -4.244898f, -4.571429f, -4.816327f, -5.061224f, -5.387755f}, kChosen),
    at(224, {-5.632653f, -5.795918f, -5.959184f, -6.122449f, -6.285714f, -6.44898f, -6.612245f, -6.77551f}, kChosen),
    at(232, {-6.938776f, -7.020408f, -7.183674f, -7.346939f, -7.510204f, -7.673469f, -7.836735f, -8.0f}, kChosen),
    at(240, {-8.163265f}, kChosen),
    run(241, 244, -8.32653f, kGiven),
    at(245, {-8.244898f, -8.081633f, -8.0f}, kChosen),
    at(248, {-7.836735f, -7.755102f, -7.673469f, -7.510204f, -7.428571f, -7.265306f, -7.183674f, -7.183674f}, kChosen)});

// Only points 22 to 66 differ from zero, and none is negative. The values rise in small steps to
// 5.5102034 at points 62 to 66, and point 67 is back at 0.0f without a slope between. The top run
// is the one kGiven row; the two zero runs are kChosen. The long last run is what brings the curve
// up to all 256 points, so moving the upper edge means changing the end of one run and the start
// of the next together.
constexpr auto kEqPeq_d001 = curve_points<256>({
    run(0, 21, 0.0f, kChosen),
    at(22, {0.3061227f, 0.3061227f}, kChosen),
    at(24, {0.7346938f, 0.7346938f, 1.2244896f, 1.4693873f, 1.4693873f, 2.0204082f, 2.2040815f, 2.387755f}, kChosen),
    at(32, {2.387755f, 2.6938777f, 2.877551f, 2.9999995f, 3.183673f, 3.4285712f, 3.6122448f, 3.857143f}, kChosen),
    at(40, {3.9183674f, 4.102041f, 4.102041f, 4.285714f, 4.3469386f, 4.5306125f, 4.591837f, 4.714286f}, kChosen),
    at(48, {4.77551f, 4.8367352f, 4.897959f, 5.0204086f, 5.1428566f, 5.204082f, 5.204082f}, kChosen),
    run(55, 58, 5.3265305f, kChosen),
    run(59, 61, 5.4489794f, kChosen),
    run(62, 66, 5.5102034f, kGiven),
    run(67, 255, 0.0f, kChosen)});

// Points 0 to 4 are zero, and point 5 drops straight to -11.591837. From there the curve climbs
// back to -0.1632657 at point 78, stays at zero for the 73 points 79 to 151, and falls away to
// -11.67347 at point 255. The fall has one small reversal: points 234 to 237 read -8.571428,
// -8.653061, -8.571428, -8.653061, so code or edits that expect a strictly falling upper half
// would be wrong here. Values lie on a finer grid than in kAgPeq_d001, for example -0.32653 next
// to -0.3673469, about 0.041 apart.
constexpr auto kSi2Peq_d001 = curve_points<256>({
    run(0, 4, 0.0f, kGiven),
    run(5, 7, -11.591837f, kChosen),
    at(8, {-11.183673f, -11.183673f}, kChosen),
    run(10, 12, -10.69388f, kChosen),
    at(13, {-10.36735f, -10.36735f, -9.877552f}, kChosen),
    at(16, {-9.877552f, -9.673469f, -9.673469f, -9.22449f, -9.22449f, -8.77551f, -8.530612f, -8.530612f}, kChosen),
    at(24, {-8.081633f, -8.081633f, -7.795918f, -7.673469f, -7.673469f, -7.387755f, -7.265306f, -6.9795923f}, kChosen),
    at(32, {-6.9795923f, -6.77551f, -6.530612f, -6.326531f, -6.122449f, -5.877551f, -5.673469f, -5.428571f}, kChosen),
    at(40, {-5.2244897f, -5.061224f, -4.857143f, -4.693878f, -4.530612f, -4.367347f, -4.204082f, -4.0f}, kChosen),
    at(48, {-3.8367348f, -3.755102f, -3.632653f, -3.510204f, -3.428571f, -3.306122f, -3.22449f, -3.102041f}, kChosen),
    at(56, {-3.0204077f, -2.857143f, -2.693878f, -2.530612f, -2.367347f, -2.204082f, -2.040816f, -1.877551f}, kChosen),
    at(64, {-1.7142863f, -1.6326535f, -1.55102f, -1.428571f, -1.346939f, -1.265306f, -1.142857f, -1.061224f}, kChosen),
    at(72, {-0.9795914f, -0.8571429f, -0.6938776f, -0.5714286f, -0.4489796f, -0.2857143f, -0.1632657f}, kChosen),
    run(79, 151, 0.0f, kGiven),
    at(152, {-0.32653f, -0.3673469f, -0.4489796f, -0.4897959f, -0.5714286f, -0.6530612f, -0.6938776f, -0.7755102f}, kChosen),
    at(160, {-0.8163271f, -0.9387755f, -1.020408f, -1.142857f, -1.22449f, -1.346939f, -1.428571f, -1.55102f}, kChosen),
    at(168, {-1.6326535f, -1.755102f, -1.877551f, -2.0f, -2.122449f, -2.244898f, -2.367347f, -2.489796f}, kChosen),
    at(176, {-2.6122456f, -2.693878f, -2.816327f, -2.897959f, -2.979592f, -3.061224f, -3.183673f, -3.265306f}, kChosen),
    at(184, {-3.346939f, -3.428571f, -3.469388f, -3.55102f, -3.591837f, -3.673469f, -3.714286f, -3.795918f}, kChosen),
    at(192, {-3.8367348f, -3.918367f, -3.959184f, -4.040816f, -4.081633f, -4.122449f, -4.204082f, -4.244898f}, kChosen),
    at(200, {-4.3265305f, -4.44898f, -4.571429f, -4.693878f, -4.816327f, -4.938776f, -5.061224f, -5.183673f}, kChosen),
    at(208, {-5.306122f, -5.428571f, -5.55102f, -5.673469f, -5.795918f, -5.918367f, -6.040816f, -6.163265f}, kChosen),
    at(216, {-6.2857146f, -6.408163f, -6.571429f, -6.693878f, -6.816327f, -6.938776f, -7.061224f, -7.22449f}, kChosen),
    at(224, {-7.346938f, -7.428571f, -7.55102f, -7.632653f, -7.755102f, -7.836735f, -7.959184f, -8.040816f}, kChosen),
    at(232, {-8.163265f, -8.367347f, -8.571428f, -8.653061f, -8.571428f, -8.653061f, -8.857143f, -9.020408f}, kChosen),
    at(240, {-9.22449f, -9.387755f, -9.591837f, -9.755102f, -9.918367f, -10.08163f, -10.28571f, -10.44898f}, kChosen),
    at(248, {-10.612246f, -10.77551f, -10.93878f, -11.10204f, -11.26531f, -11.42857f, -11.591837f, -11.67347f}, kChosen)});

// Steps stand in sending order, not in order of id: 1546 comes third, and 353 goes before 352. The
// helper fixes the kind of value a step carries, so 371 is text even though its content is the
// digit 3, and writing it with number would make it another kind of step. Steps 368 and 369 hold
// the mirrored pair -0.25 and 0.25, and 375 holds 1/36 rounded to float. Flags sent as 0, such as
// 356, 365 and 370, are settings in their own right; dropping one would leave that setting
// untouched by this segment.
constexpr PresetStep kDeclipper_d001[] = {
    flag(351, 1), flag(356, 0), flag(1546, 1), number(353, 1.0f), number(352, 0.925f),
    flag(367, 1), flag(363, 1), number(366, 0.0f), number(368, -0.25f), number(369, 0.25f),
    number(375, 0.027777778f), number(354, 30.0f), number(355, 0.89f), number(358, 0.14f),
    flag(365, 0), number(357, 4.0f), number(386, 1.0f), number(387, 1.0f), number(359, 0.97f),
    number(360, 0.8f), flag(376, 1), number(361, 0.67f), flag(377, 1), number(362, 4090.0f),
    number(364, 0.45f), flag(381, 1), number(380, 0.27f), number(373, 0.31f), number(374, 0.62f),
    text(371, "3"), number(372, 0.92f), flag(370, 0), number(382, 0.44f), number(383, 1.16f),
    number(384, 1.62f), number(385, 0.9f),
};

// Two flags come first, 11 on and 12 off, then eight numbers. The ids jump from 13 to 218, so the
// settings of one section need not lie in one id range. Uneven values such as 0.99874103f are
// written to float precision; rounding them to 1.0f would send a different setting.
constexpr PresetStep kNoiseGate_d001[] = {
    flag(11, 1), flag(12, 0), number(13, 0.99874103f), number(218, 1.3046622f),
    number(219, 0.79930663f), number(220, 1.0f), number(221, 0.9016062f), number(222, 0.89578867f),
    number(223, 0.5034492f), number(224, 0.2995864f),
};

// After a short head, the steps come in blocks of nine groups, and inside a block the group number
// is added to each base id. In the block that starts with flag 2314, the third group (offset 2) is
// 2316, 2326, 2336, text 2346, 2356 and 2446. The block from 2204 is uneven at its ends: its first
// group has no 2214 and its last has no 2232, so the two rows beside the rising values 55 to 22000
// have eight entries each. The decimals at 2344 to 2352 are text, as are the "RMS" entries at 2244
// to 2252, and must stay strings.
constexpr PresetStep kZadozerEdovovuz2_d001[] = {
    flag(2176, 1), flag(2177, 0), number(2517, 1.0f), number(2178, 7.0f), number(2179, 0.3f),
    number(2180, 0.7f), number(2181, 0.7f), number(2182, 0.5f), number(2264, 1.1016132f),
    number(2274, 0.0f), number(2265, 1.45f), number(2275, 0.04f), number(2266, 1.43f),
    number(2276, 0.03f), number(2267, 1.42f), number(2277, 0.04f), number(2268, 1.4f),
    number(2278, 0.1f), number(2269, 1.35f), number(2279, 0.1f), number(2270, 1.3960896f),
    number(2280, 0.1f), number(2271, 1.0f), number(2281, 0.0f), number(2272, 1.0f),
    number(2282, 0.0f), number(2434, 1e-05f), number(2404, 0.3037038f), number(2414, 0.1f),
    number(2424, 1.0f), number(2435, 1e-05f), number(2405, 0.4f), number(2415, 0.1f),
    number(2425, 1.0f), number(2436, 1e-05f), number(2406, 0.4f), number(2416, 0.1f),
    number(2426, 1.14f), number(2437, 1e-05f), number(2407, 0.6024351f), number(2417, 0.15f),
    number(2427, 1.5f), number(2438, 1e-05f), number(2408, 0.7035945f), number(2418, 0.15f),
    number(2428, 1.5f), number(2439, 1e-05f), number(2409, 0.4f), number(2419, 0.15f),
    number(2429, 1.85f), number(2440, 1e-05f), number(2410, 0.4472946f), number(2420, 0.2f),
    number(2430, 1.85f), number(2441, 1e-05f), number(2411, 0.4f), number(2421, 0.1f),
    number(2431, 1.5f), number(2442, 1e-05f), number(2412, 0.4f), number(2422, 0.1f),
    number(2432, 1.5f), flag(2314, 1), number(2324, 0.85f), number(2334, 0.04f),
    text(2344, "0.015699999"), number(2354, 2.5f), number(2444, 5.0f), flag(2315, 1),
    number(2325, 1.15f), number(2335, 0.24f), text(2345, "0.0079"), number(2355, 2.6f),
    number(2445, 5.0f), flag(2316, 1), number(2326, 1.25f), number(2336, 0.15f),
    text(2346, "0.0061"), number(2356, 2.7f), number(2446, 5.0f), flag(2317, 1),
    number(2327, 1.0f), number(2337, 0.14f), text(2347, "0.0044"), number(2357, 2.5f),
    number(2447, 5.0f), flag(2318, 1), number(2328, 1.1f), number(2338, 0.1f), text(2348, "0.004"),
    number(2358, 2.5f), number(2448, 5.0f), flag(2319, 1), number(2329, 1.1f), number(2339, 0.28f),
    text(2349, "0.0032"), number(2359, 2.3f), number(2449, 5.0f), flag(2320, 1),
    number(2330, 1.1f), number(2340, 0.17f), text(2350, "0.0028"), number(2360, 2.1f),
    number(2450, 5.0f), flag(2321, 1), number(2331, 1.0f), number(2341, 0.5f),
    text(2351, "0.0166"), number(2361, 2.0f), number(2451, 5.0f), flag(2322, 1),
    number(2332, 1.0f), number(2342, 0.5f), text(2352, "0.0166"), number(2362, 2.0f),
    number(2452, 5.0f), number(2364, 0.15307264f), number(2374, 0.0979101f),
    number(2365, 0.40043902f), number(2375, 0.09942458f), number(2366, 0.6031135f),
    number(2376, 0.1723362f), number(2367, 0.6f), number(2377, 0.3f), number(2368, 0.84754795f),
    number(2378, 0.35040918f), number(2369, 0.90328455f), number(2379, 0.49861652f),
    number(2370, 1.0f), number(2380, 0.40419292f), number(2371, 1.0f), number(2381, 0.05f),
    number(2372, 1.0f), number(2382, 0.05f), number(2204, 55.0f), number(2224, 64.0f),
    number(2205, 110.0f), number(2215, 55.0f), number(2225, 46.0f), number(2206, 299.9987f),
    number(2216, 64.0f), number(2226, 32.0f), number(2207, 860.0f), number(2217, 40.0f),
    number(2227, 40.0f), number(2208, 2400.4727f), number(2218, 30.0f), number(2228, 40.0f),
    number(2209, 5999.9375f), number(2219, 30.0f), number(2229, 60.0f), number(2210, 15000.0f),
    number(2220, 45.0f), number(2230, 32.0f), number(2211, 20000.0f), number(2221, 32.0f),
    number(2231, 32.0f), number(2212, 22000.0f), number(2222, 32.0f), number(2234, 0.5f),
    text(2244, "RMS"), number(2254, 4.0f), number(2235, 0.5f), text(2245, "RMS"),
    number(2255, 3.3f), number(2236, 0.5f), text(2246, "RMS"), number(2256, 3.0f),
    number(2237, 0.5f), text(2247, "RMS"), number(2257, 3.0f), number(2238, 0.5f),
    text(2248, "RMS"), number(2258, 3.0f), number(2239, 0.5f), text(2249, "RMS"),
    number(2259, 3.0f), number(2240, 0.5f), text(2250, "RMS"), number(2260, 3.0f),
    number(2241, 0.5f), text(2251, "RMS"), number(2261, 1.0f), number(2242, 0.5f),
    text(2252, "RMS"), number(2262, 1.0f),
};

// The segment closes with flag 1547 and curve 1548, which sends kAgPeq_d001. The other three
// curves of this body are sent in the same way: last in their segment, straight after a flag that
// is set to 1 and has the next lower id. Several numbers here are tiny, such as 1.719e-06f at 29
// and 2.096e-06f at 30, and are written with an exponent because a short fixed-point form would
// round them to zero. The ids run out of order, 31 before 256 and 30 after it, since the order is
// that of the body.
constexpr PresetStep kPreCompressor_d001[] = {
    flag(25, 1), number(27, 46262.832f), flag(330, 1), number(274, 109.64612f), number(432, 3.46f),
    number(433, 1.34f), number(444, 0.0f), flag(276, 0), flag(337, 0), flag(431, 0),
    number(350, 0.3f), number(338, 2.8f), number(254, 1.0f), number(29, 1.719e-06f),
    number(31, 0.000349927f), number(256, 5.0f), number(30, 2.096e-06f), number(32, 0.00026822f),
    number(378, 1.3f), number(277, 0.5f), flag(339, 1), number(255, 0.65f), number(270, 3.0f),
    number(291, 0.5f), number(271, 0.33f), flag(1547, 1), curve(1548, kAgPeq_d001),
};

// A table of its own although body_d001 lists it right after kPreCompressor_d001, because each
// section visit has its own segment. Its ids run without a gap from 340 to 344. The two middle
// values lie far apart in size, 3.7585e-05 at 342 and 0.000216873 at 343, nearly six times as
// much.
constexpr PresetStep kPreCompressorBass_d001[] = {
    flag(340, 1), number(341, 1.25f), number(342, 3.7585e-05f), number(343, 0.000216873f),
    number(344, 3.0f),
};

// The order matches that of kSinglebandCompressor2_d001 step for step, except that the other table
// has three more steps (1888, 823 and 552). That makes the two easy to compare: 1263, 1265, 1264
// here stand where 553, 555, 554 stand there, with the higher id before the lower in both. Large
// values are limited by float precision: near 333523 neighbouring floats are 1/32 apart, so
// 333523.03f is stored as 333523.03125 and further decimals would change nothing. Curve 1275 sends
// kPACPeq_d001 after its flag 1274.
constexpr PresetStep kPostAgcCompressor_d001[] = {
    flag(1260, 1), flag(1261, 0), number(1885, 1.0f), number(1263, 1.4980454f),
    number(1265, 15.000285f), number(1264, 125.001976f), number(1533, 0.0f), number(2456, 1.0f),
    number(2457, 1.0f), number(2493, 0.0f), number(1262, 0.50243765f), number(1267, 6.0f),
    number(1266, 74.94886f), number(1269, 0.0f), text(1532, "Peak"), number(1531, 1.0f),
    number(1877, 4.0f), number(2505, 0.03f), flag(1808, 1), number(1809, 1.3025068f),
    number(1854, 3.1418893f), number(1850, 1.6958599f), number(1851, 1.3039262f),
    number(1272, 1.0f), number(1273, 0.5f), number(1268, 333523.03f), flag(1270, 1), flag(1271, 0),
    flag(1274, 1), curve(1275, kPACPeq_d001),
};

// Flags and numbers are mixed, and four of the flags (242, 226, 15 and 16) are sent as 0. The
// numbers after them are sent all the same, so what this segment sets does not depend on which
// flags are on. The tail runs 23, 19, 22, 21, 20, 24; sorting it by id would change the order in
// which the settings go out.
constexpr PresetStep kStereo_d001[] = {
    flag(14, 1), flag(225, 1), number(17, 40.0f), number(18, 1.0f), flag(227, 1), flag(242, 0),
    flag(231, 1), number(228, 1.2f), number(229, 1.65f), number(230, 1.0f), flag(226, 0),
    flag(15, 0), flag(16, 0), number(23, 0.0f), number(19, 1.0f), number(22, 1.0f),
    number(21, 0.2f), number(20, 1.0f), number(24, 0.0f),
};

// The smallest segment built here: flag 1003 is set and curve 1004 sends kEqPeq_d001. The curve
// has to be defined above this line, as the other three are above their segments, because a
// constexpr initialiser can only use constants already declared.
constexpr PresetStep kEqualizer_d001[] = {
    flag(1003, 1), curve(1004, kEqPeq_d001),
};

// After a head of general settings come blocks for nine bands, where the band's offset (0 to 8) is
// added to each base id. Band 2 of the first block is thus 834, 904, 914, 924, 934, 2461, 2471 and
// 2496. Flags 1810 to 1814 switch on the first five bands' entries and 1815 to 1818 are 0. In the
// per-band blocks, bands 6 to 9 share one set of values apart from the rising row 833 to 841. The
// block from 993 is a chain instead: 993 stands alone, then 984 with 994, 985 with 995, up to 991
// alone, giving eight entries in each row.
constexpr PresetStep kMultibandCompressor3_d001[] = {
    flag(828, 1), number(1890, 1.0348842f), number(1891, 1.0f), number(830, 4.4658914f),
    number(831, 0.6f), number(1804, 1.0f), number(1805, 1.0f), number(1882, 1.0f),
    number(829, 5.0f), number(1879, 0.1f), number(1880, 0.8f), number(1881, 0.65f),
    number(1866, 0.35058862f), number(2480, 0.45f), flag(1893, 1), number(833, 60.0f),
    number(903, 5.0015793f), number(913, 60.997177f), number(923, 500.0409f),
    number(933, 16.00341f), number(2460, 1.0f), number(2470, 1.0f), number(2495, 0.0f),
    number(834, 150.0f), number(904, 4.9957337f), number(914, 61.00329f), number(924, 780.01935f),
    number(934, 16.002956f), number(2461, 1.0f), number(2471, 1.0f), number(2496, 0.0f),
    number(835, 500.0f), number(905, 5.0011888f), number(915, 61.004436f), number(925, 1251.029f),
    number(935, 16.002605f), number(2462, 1.0f), number(2472, 1.0f), number(2497, 0.0f),
    number(836, 2000.0f), number(906, 5.000993f), number(916, 60.996235f), number(926, 1249.0293f),
    number(936, 16.002956f), number(2463, 1.0f), number(2473, 1.0f), number(2498, 0.0f),
    number(837, 10000.0f), number(907, 5.001383f), number(917, 61.004436f),
    number(927, 1250.0814f), number(937, 16.003952f), number(2464, 1.0f), number(2474, 1.0f),
    number(2499, 0.0f), number(838, 12000.0f), number(908, 3.0f), number(918, 4.0f),
    number(928, 250.0f), number(938, 25.0f), number(2465, 1.0f), number(2475, 1.0f),
    number(2500, 0.0f), number(839, 15000.0f), number(909, 3.0f), number(919, 4.0f),
    number(929, 250.0f), number(939, 25.0f), number(2466, 1.0f), number(2476, 1.0f),
    number(2501, 0.0f), number(840, 20000.0f), number(910, 3.0f), number(920, 4.0f),
    number(930, 250.0f), number(940, 25.0f), number(2467, 1.0f), number(2477, 1.0f),
    number(2502, 0.0f), number(841, 22000.0f), number(911, 3.0f), number(921, 4.0f),
    number(931, 250.0f), number(941, 25.0f), number(2468, 1.0f), number(2478, 1.0f),
    number(2503, 0.0f), number(893, 2395.587f), number(943, 10.0f), number(953, 0.1f),
    number(963, 28883.775f), number(863, 1.4f), number(894, 3275.9226f), number(944, 6.0f),
    number(954, 0.1f), number(964, 35067.508f), number(864, 1.0f), number(895, 5133.9023f),
    number(945, 4.0f), number(955, 0.1f), number(965, 51723.273f), number(865, 1.0f),
    number(896, 3307.5427f), number(946, 5.0f), number(956, 0.1f), number(966, 51723.273f),
    number(866, 1.1f), number(897, 3093.4875f), number(947, 10.0f), number(957, 0.1f),
    number(967, 26006.234f), number(867, 1.1f), number(898, 8192.0f), number(948, 10.0f),
    number(958, 512.0f), number(968, 2097152.0f), number(868, 1.0f), number(899, 8192.0f),
    number(949, 10.0f), number(959, 512.0f), number(969, 2097152.0f), number(869, 1.0f),
    number(900, 8192.0f), number(950, 10.0f), number(960, 512.0f), number(970, 2097152.0f),
    number(870, 1.0f), number(901, 8192.0f), number(951, 10.0f), number(961, 512.0f),
    number(971, 2097152.0f), number(871, 1.0f), flag(1810, 1), number(1820, 1.4996543f),
    number(1830, 5.9988503f), number(1840, 1.5019687f), number(1856, 1.0005379f), flag(1811, 1),
    number(1821, 1.5047036f), number(1831, 8.496251f), number(1841, 5.5038567f),
    number(1857, 1.0112075f), flag(1812, 1), number(1822, 1.4988897f), number(1832, 8.001576f),
    number(1842, 1.5016277f), number(1858, 1.0353869f), flag(1813, 1), number(1823, 1.5047036f),
    number(1833, 6.003669f), number(1843, 15.002312f), number(1859, 1.0650795f), flag(1814, 1),
    number(1824, 1.4996543f), number(1834, 4.2465396f), number(1844, 6.004566f),
    number(1860, 1.3331134f), flag(1815, 0), number(1825, 2.0f), number(1835, 1.5f),
    number(1845, 1.0f), number(1861, 4.0f), flag(1816, 0), number(1826, 2.0f), number(1836, 1.5f),
    number(1846, 1.0f), number(1862, 4.0f), flag(1817, 0), number(1827, 2.0f), number(1837, 1.5f),
    number(1847, 1.0f), number(1863, 4.0f), flag(1818, 0), number(1828, 2.0f), number(1838, 1.5f),
    number(1848, 1.0f), number(1864, 4.0f), number(993, 45.0f), number(984, 45.0f),
    number(994, 45.0f), number(985, 45.0f), number(995, 45.0f), number(986, 45.0f),
    number(996, 64.0f), number(987, 40.0f), number(997, 32.0f), number(988, 32.0f),
    number(998, 32.0f), number(989, 32.0f), number(999, 32.0f), number(990, 32.0f),
    number(1000, 32.0f), number(991, 32.0f), number(853, 0.0f), text(873, "RMS"),
    number(883, 0.8f), number(1867, 2.0f), number(2507, 0.03f), number(854, 0.0f),
    text(874, "Peak"), number(884, 0.9f), number(1868, 3.0f), number(2508, 0.03f),
    number(855, 0.25f), text(875, "Peak"), number(885, 1.0f), number(1869, 3.0f),
    number(2509, 0.03f), number(856, 0.2f), text(876, "Peak"), number(886, 1.0f),
    number(1870, 3.0f), number(2510, 0.03f), number(857, 0.35f), text(877, "Peak"),
    number(887, 0.85f), number(1871, 4.0f), number(2511, 0.03f), number(858, 0.0f),
    text(878, "Peak"), number(888, 1.0f), number(1872, 0.0f), number(2512, 0.03f),
    number(859, 0.0f), text(879, "Peak"), number(889, 1.0f), number(1873, 0.0f),
    number(2513, 0.03f), number(860, 0.0f), text(880, "Peak"), number(890, 1.0f),
    number(1874, 0.0f), number(2514, 0.03f), number(861, 0.0f), text(881, "Peak"),
    number(891, 1.0f), number(1875, 0.0f), number(2515, 0.03f),
};

// Two flags open the segment and both are on, though their ids, 257 and 2455, are far apart. The
// id next to 2455, 2456, already belongs to kPostAgcCompressor_d001, so an id near another one is
// no sign that both belong to the same section. The numbers then run from 258 to 261 and go on at
// 332 and 333.
constexpr PresetStep kPhaseRotator_d001[] = {
    flag(257, 1), flag(2455, 1), number(258, 500.0f), number(259, 1400.0f), number(260, 6.0f),
    number(261, 0.98f), number(332, 112.0f), number(333, 20.0f),
};

// It shares its order with kPostAgcCompressor_d001, and the newer-looking id ranges are split
// between the two and Multiband Compressor 3: 2456 and 2457 there, 2458 and 2459 here, 2460
// onwards in the multiband table. The same holds for 2493, 2494 and 2495, and for 2505, 2506 and
// 2507. A step copied from one table to another therefore needs its id changed as well as its
// value, or it sets the other section. The last two steps set flag 564 and send kSi2Peq_d001 as
// curve 565.
constexpr PresetStep kSinglebandCompressor2_d001[] = {
    flag(549, 1), flag(550, 0), number(1887, 1.0f), number(1888, 1.0f), number(553, 21.497345f),
    number(555, 8.0f), number(554, 150.0085f), number(824, 6.8021584f), number(2458, 1.0f),
    number(2459, 1.0f), number(2494, 0.0f), number(551, 0.8020821f), number(823, 1.3f),
    number(552, 9898.531f), number(557, 6.0f), number(556, 512.0f), number(559, 0.35f),
    text(822, "Peak"), number(821, 0.75f), number(1878, 4.0f), number(2506, 0.03f), flag(1806, 1),
    number(1807, 1.397421f), number(1855, 1.1879594f), number(1852, 1.7023369f),
    number(1853, 1.2954892f), number(562, 1.0f), number(563, 0.4f), number(558, 83225.516f),
    flag(560, 1), flag(561, 0), flag(564, 1), curve(565, kSi2Peq_d001),
};

// Its ids come from many ranges, from 8 up to 826, so the table cannot be checked by looking for
// gaps in a row of ids. Related-looking ids may also stand apart: flags 436 to 439 follow one
// another, while 440 comes much later, after number 443. The flags sent as 0 are 349, 262 and 213.
// As body_d001 lists this segment last, its steps go out after those of the other sections, and
// flag 548 is the final step of the body.
constexpr PresetStep kCommonC_d001[] = {
    flag(539, 1), number(8, 1.25f), flag(349, 0), number(441, 0.4f), number(442, 250.0f),
    flag(262, 0), flag(212, 1), flag(213, 0), number(214, 200.0f), number(215, 30.0f),
    number(419, 97572.0f), number(468, 0.25f), flag(436, 1), flag(437, 1), flag(438, 1),
    flag(439, 1), number(397, 12.0f), flag(389, 1), flag(404, 1), number(280, 0.1f), flag(420, 1),
    number(409, 10.0f), number(395, 80.0f), number(396, 250.0f), number(311, 0.85f),
    number(294, 0.55f), number(545, 0.033f), number(546, 1.0f), number(826, 0.5f),
    number(547, 20.0f), number(394, 1.6f), number(449, 1.0f), number(398, 5.0f), number(399, 0.5f),
    number(400, 0.0f), number(410, 10.0f), number(443, 0.05f), flag(440, 1), number(465, 2.7f),
    number(466, 0.4f), number(467, 0.5f), number(445, 0.2f), number(446, 0.2f), number(312, 0.25f),
    number(292, 0.0f), number(411, 0.0f), flag(548, 1),
};

}  // namespace

// The order of the entries is the order of the body, so local tables and those of
// presets/shared_segments.h are interleaved and not grouped. The common settings come in three
// separate visits, at the start, after the singleband compressor and at the end; joining them into
// one segment would move steps past other sections. A shared segment serves other bodies too, so a
// value that should change for this preset alone needs a local table in its place. The array
// stands outside the unnamed namespace, and the extern declaration in presets/body_tables.h gives
// it external linkage, which a namespace-scope const would otherwise lack.
const PresetSegment body_d001[] = {
    kCommonLevelsMainPreA10MainPosA1, kDeclipper_d001, kNoiseGate_d001, kFmHissFmHiEnabOffFmHiHiMe7_5021214, kZadozerEdovovuz2_d001,
    kPreCompressor_d001, kPreCompressorBass_d001, kPostAgcCompressor_d001, kStereo_d001,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizer_d001, kMultibandCompressor3_d001, kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff,
    kOutputFilterBpEnableOnBpHigFrq30BpPlModeYes, kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2, kBassBoostBbEnableOffBbStren1, kPhaseRotator_d001,
    kSinglebandCompressor2_d001, kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15, kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75, kCommonC_d001,
};

}  // namespace vantrel::body_tables
