// The web/DAB/HD and generic preset bodies of 0x2006 and 0x2005 (each serves
// its web/DAB/HD row and its generic "(soft)" row): every setting, curve
// points included, in body order, one segment per section (2,230 settings
// each, from the pre amplifier to the 64-point "PER" curve of the extra
// loudness). 0x2005 sets the same parameters in the same order and differs in
// values only, so the sections both set alike are one segment. Curve points
// run from element 0 upwards on the logarithmic scale of the equaliser curves.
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

constexpr auto kAgPEQ_2006 = curve_points<256>({
    at(0, {-12.0f, -12.0f}, kGiven),
    run(2, 4, -11.183673f, kChosen),
    run(5, 7, -10.693877f, kChosen),
    at(8, {-10.448979f, -10.448979f}, kChosen),
    run(10, 12, -10.122449f, kChosen),
    at(13, {-9.959184f, -9.959184f, -9.795918f}, kChosen),
    at(16, {-9.795918f, -9.632653f, -9.632653f, -9.306123f, -9.306123f, -9.22449f, -9.061224f, -9.061224f}, kChosen),
    at(24, {-8.816326f, -8.816326f, -8.653061f, -8.489796f, -8.489796f, -8.244898f, -8.081633f, -7.9183674f}, kChosen),
    at(32, {-7.9183674f, -7.6734695f, -7.591837f, -7.428571f, -7.265306f, -7.1836734f, -7.020408f, -6.857143f}, kChosen),
    at(40, {-6.6938777f, -6.612245f, -6.4489794f, -6.285714f, -6.2040815f, -6.0408163f, -5.877551f, -5.7959185f}, kChosen),
    at(48, {-5.632653f, -5.4693875f, -5.387755f, -5.2244897f, -5.0612245f, -4.979592f, -4.816326f, -4.571429f}, kChosen),
    at(56, {-4.3265305f, -4.0816326f, -3.9183674f, -3.673469f, -3.4285712f, -3.3469388f, -3.1836734f, -3.1020412f}, kChosen),
    at(64, {-3.0204082f, -2.857143f, -2.7755103f, -2.6938775f, -2.5306122f, -2.4489796f, -2.367347f, -2.2040815f}, kChosen),
    at(72, {-2.1224484f, -1.7142863f, -1.4693878f, -1.2244898f, -0.97959185f, -0.7346935f, -0.5714286f, -0.40816328f}, kChosen),
    at(80, {-0.24489796f, -0.08163265f, 0.08163265f, 0.1632646f, 0.3265306f, 0.48979592f, 0.6530612f, 0.8163267f}, kChosen),
    at(88, {0.8979592f, 0.8979592f, 0.97959185f, 1.0612246f, 1.0612246f, 1.1428571f, 1.1428571f}, kChosen),
    run(95, 98, 1.2244896f, kChosen),
    run(99, 101, 1.3061228f, kGiven),
    run(102, 116, 1.3877549f, kChosen),
    at(117, {1.3061228f, 1.2244896f, 1.2244896f}, kChosen),
    at(120, {1.1428571f, 1.0612246f, 0.97959185f, 0.8163267f, 0.7346939f, 0.6530612f, 0.5714286f, 0.40816328f}, kChosen),
    at(128, {0.3265306f, 0.24489796f, 0.08163265f, 0.0f, 0.0f, -0.4897957f, -0.4897957f, -0.5714286f}, kChosen),
    at(136, {-0.7346935f, -0.8979592f, -1.0612245f, -1.3061224f, -1.4693878f, -1.6326531f, -1.7959183f, -2.0408163f}, kChosen),
    at(144, {-2.2040815f, -2.367347f, -2.5306122f, -2.7755103f, -2.9387755f, -3.1020412f, -3.3469388f, -3.510204f}, kChosen),
    at(152, {-3.673469f, -3.8367348f, -4.0f, -4.1632648f, -4.1632648f}, kChosen),
    run(157, 162, -4.2448983f, kChosen),
    at(163, {-4.1632648f, -4.1632648f, -4.0f, -3.8367348f, -3.673469f}, kChosen),
    at(168, {-3.3469388f, -2.9387755f, -2.6122448f, -2.2857141f, -1.7959183f, -1.3061224f, -0.81632656f, -0.3265306f}, kChosen),
    at(176, {0.1632646f, 0.40816328f, 0.6530612f, 0.97959185f, 1.3061228f, 1.4693874f, 1.5510204f, 1.6326531f}, kChosen),
    at(184, {1.7142857f, 1.7959183f, 1.8775511f, 1.9591837f, 2.122449f, 2.2040815f, 2.2857144f, 2.367347f}, kChosen),
    at(192, {2.4489796f, 2.5306122f}, kChosen),
    run(194, 198, 2.9387755f, kChosen),
    at(199, {3.0204082f}, kChosen),
    at(200, {3.1020408f, 3.1836734f, 3.3469388f, 3.4285715f, 3.510204f, 3.591837f, 3.673469f, 3.7551022f}, kChosen),
    run(208, 210, 3.8367348f, kChosen),
    run(211, 227, 3.9183679f, kGiven),
    run(228, 230, 3.8367348f, kChosen),
    at(231, {3.7551022f}, kChosen),
    at(232, {3.673469f, 3.673469f, 3.591837f, 3.4285715f, 3.2653062f, 3.1836734f, 3.0204082f, 2.857143f}, kChosen),
    at(240, {2.7755103f, 2.6122448f, 2.5306122f, 2.367347f, 2.2040815f, 2.122449f, 1.9591837f, 1.8775511f}, kChosen),
    at(248, {1.7142857f, 1.6326531f, 1.4693874f, 1.3061228f, 1.2244896f, 1.0612246f, 0.97959185f, 0.8163267f}, kChosen)});

// Equal to kAgPEQ_2006 at indices 0 to 4, 108 to 149 and 171 to 255, so a change there that is
// meant for both bodies has to be made twice. From 5 to 107 this curve lies lower, for instance
// -10.530613 against -8.816326 at index 24, and it stays at -11.918367 from 8 to 23 where the
// other one rises. From 150 to 170 it lies higher, its dip ending at -3.8367348 instead of
// -4.2448983.
constexpr auto kAgPEQ_2005 = curve_points<256>({
    at(0, {-12.0f, -12.0f}, kGiven),
    run(2, 4, -11.183673f, kChosen),
    run(5, 7, -11.67347f, kChosen),
    run(8, 23, -11.918367f, kGiven),
    at(24, {-10.530613f, -10.530613f, -10.367347f, -10.285714f, -10.285714f, -10.122449f, -10.040816f, -9.959184f}, kChosen),
    at(32, {-9.959184f, -9.795918f, -9.714286f, -9.714286f, -9.632653f, -9.551021f, -9.469388f, -9.387755f}, kChosen),
    at(40, {-9.306123f, -9.22449f, -9.142858f, -9.061224f, -8.979591f, -8.897959f, -8.734694f, -8.571428f}, kChosen),
    at(48, {-8.408163f, -8.244898f, -8.081633f, -7.9183674f, -7.755102f, -7.591837f, -7.428571f, -7.265306f}, kChosen),
    at(56, {-7.102041f, -6.9387755f, -6.7755103f, -6.612245f, -6.367347f, -6.2040815f, -6.0408163f, -5.877551f}, kChosen),
    at(64, {-5.714286f, -5.5510206f, -5.387755f, -5.2244897f, -5.0612245f, -4.897959f, -4.734694f, -4.571429f}, kChosen),
    at(72, {-4.408163f, -4.2448983f, -4.0f, -3.8367348f, -3.5918367f, -3.4285712f, -3.1836734f, -2.9387755f}, kChosen),
    at(80, {-2.7755103f, -2.5306122f, -2.367347f, -2.1224484f, -1.8775511f, -1.7142863f, -1.4693878f, -1.3061224f}, kChosen),
    at(88, {-1.0612245f, -0.81632656f, -0.6530612f, -0.40816328f, -0.24489796f, 0.0f, 0.08163265f, 0.24489796f}, kChosen),
    at(96, {0.3265306f, 0.48979592f, 0.5714286f, 0.7346939f, 0.8163267f, 0.97959185f, 1.0612246f, 1.2244896f}, kChosen),
    at(104, {1.2244896f}, kChosen),
    run(105, 107, 1.3061228f, kGiven),
    run(108, 116, 1.3877549f, kGiven),
    at(117, {1.3061228f, 1.2244896f, 1.2244896f}, kChosen),
    at(120, {1.1428571f, 1.0612246f, 0.97959185f, 0.8163267f, 0.7346939f, 0.6530612f, 0.5714286f, 0.40816328f}, kChosen),
    at(128, {0.3265306f, 0.24489796f, 0.08163265f, 0.0f, 0.0f, -0.4897957f, -0.4897957f, -0.5714286f}, kChosen),
    at(136, {-0.7346935f, -0.8979592f, -1.0612245f, -1.3061224f, -1.4693878f, -1.6326531f, -1.7959183f, -2.0408163f}, kChosen),
    at(144, {-2.2040815f, -2.367347f, -2.5306122f, -2.7755103f, -2.9387755f, -3.1020412f, -3.1836734f, -3.2653055f}, kChosen),
    at(152, {-3.3469388f, -3.4285712f, -3.510204f, -3.5918367f, -3.5918367f, -3.673469f, -3.7551022f}, kChosen),
    run(159, 161, -3.8367348f, kGiven),
    at(162, {-3.7551022f, -3.673469f, -3.5918367f, -3.4285712f, -3.3469388f, -3.2653055f}, kChosen),
    at(168, {-3.0204082f, -2.7755103f, -2.5306122f, -2.2857141f, -1.7959183f, -1.3061224f, -0.81632656f, -0.3265306f}, kChosen),
    at(176, {0.1632646f, 0.40816328f, 0.6530612f, 0.97959185f, 1.3061228f, 1.4693874f, 1.5510204f, 1.6326531f}, kChosen),
    at(184, {1.7142857f, 1.7959183f, 1.8775511f, 1.9591837f, 2.122449f, 2.2040815f, 2.2857144f, 2.367347f}, kChosen),
    at(192, {2.4489796f, 2.5306122f}, kChosen),
    run(194, 198, 2.9387755f, kChosen),
    at(199, {3.0204082f}, kChosen),
    at(200, {3.1020408f, 3.1836734f, 3.3469388f, 3.4285715f, 3.510204f, 3.591837f, 3.673469f, 3.7551022f}, kChosen),
    run(208, 210, 3.8367348f, kChosen),
    run(211, 227, 3.9183679f, kGiven),
    run(228, 230, 3.8367348f, kChosen),
    at(231, {3.7551022f}, kChosen),
    at(232, {3.673469f, 3.673469f, 3.591837f, 3.4285715f, 3.2653062f, 3.1836734f, 3.0204082f, 2.857143f}, kChosen),
    at(240, {2.7755103f, 2.6122448f, 2.5306122f, 2.367347f, 2.2040815f, 2.122449f, 1.9591837f, 1.8775511f}, kChosen),
    at(248, {1.7142857f, 1.6326531f, 1.4693874f, 1.3061228f, 1.2244896f, 1.0612246f, 0.97959185f, 0.8163267f}, kChosen)});

constexpr auto kEqPeq_2006 = curve_points<256>({
    at(0, {-0.0612241f, -0.0612241f}, kGiven),
    run(2, 4, 0.6734694f, kChosen),
    run(5, 7, 1.4081638f, kChosen),
    at(8, {1.7142856f, 1.7142856f}, kChosen),
    run(10, 12, 1.897959f, kChosen),
    at(13, {2.2040815f, 2.2040815f, 2.387755f}, kChosen),
    at(16, {2.387755f, 2.5102043f, 2.5102043f, 2.6938775f, 2.6938775f, 2.8163266f, 2.9387755f, 2.9387755f}, kChosen),
    at(24, {3.0612245f, 3.0612245f, 3.2448978f, 3.4285715f, 3.4285715f, 3.5510206f, 3.6122448f, 3.7346938f}, kChosen),
    at(32, {3.7346938f, 3.857143f, 3.9795916f, 4.0408163f, 4.163265f, 4.2244897f, 4.3469386f, 4.3469386f}, kChosen),
    at(40, {4.408163f, 4.408163f, 4.4693875f, 4.4693875f, 4.5306125f, 4.5306125f, 4.591837f, 4.591837f}, kChosen),
    run(48, 50, 4.6530614f, kChosen),
    at(51, {4.714286f, 4.714286f, 4.6530614f, 4.591837f, 4.5306125f}, kChosen),
    at(56, {4.5306125f, 4.4693875f, 4.408163f, 4.3469386f, 4.285714f, 4.2244897f, 4.163265f, 4.163265f}, kChosen),
    at(64, {4.102041f, 4.0408163f, 3.9795916f, 3.7959182f, 3.6122448f, 3.489796f, 3.3061225f, 3.1224494f}, kChosen),
    at(72, {2.5714283f, 2.6326528f, 2.6938775f, 2.7551017f, 2.0816326f, 1.897959f, 1.7755102f, 1.7142856f}, kChosen),
    at(80, {1.5918367f, 1.4693878f, 1.3469387f, 1.2244896f, 1.1632653f, 1.0408163f, 0.9183671f, 0.8571428f}, kChosen),
    at(88, {0.8571428f, 0.79591835f, 0.7346939f, 0.7346939f, 0.6734694f, 0.6122449f, 0.6122449f, 0.5510204f}, kChosen),
    at(96, {0.489796f, 0.42857143f, 0.42857143f, 0.36734694f, 0.3061227f, 0.3061227f, 0.24489796f, 0.18367347f}, kChosen),
    at(104, {0.18367347f, 0.12244898f, 0.06122449f, 0.06122449f}, kChosen),
    run(108, 212, 0.0f, kGiven),
    at(213, {-0.0612241f, -0.12244898f, -0.18367347f}, kChosen),
    at(216, {-0.2448975f, -0.30612245f, -0.36734694f}, kChosen),
    run(219, 221, -0.4285719f, kGiven),
    at(222, {-0.36734694f, -0.36734694f}, kChosen),
    at(224, {-0.30612245f, -0.30612245f, -0.2448975f, 0.0f, 0.18367347f, 0.42857143f, 0.6122449f, 0.8571428f}, kChosen),
    at(232, {0.97959185f, 1.1632653f, 1.2857143f, 1.4081638f, 1.5306122f, 1.7142856f, 1.8367347f, 1.9591837f}, kChosen),
    at(240, {2.0816326f, 2.2653062f, 2.387755f, 2.4489796f, 2.5714283f, 2.5714283f}, kChosen),
    run(246, 251, 2.6326528f, kGiven),
    at(252, {2.5714283f, 2.5102043f, 2.0816326f, 1.2244896f}, kChosen)});

// Flat at 0 already from index 98, ten points earlier than kEqPeq_2006, and identical to that
// curve from 108 to the end, the dip and the upper rise included. Below 108 it is never above the
// other one: its peak is 4.102041, at index 50 alone, and at index 24 it has 1.1020405 where the
// other has 3.0612245. The two also meet at a few single points, such as 76 to 80.
constexpr auto kEqPeq_2005 = curve_points<256>({
    at(0, {-0.0612241f, -0.0612241f}, kGiven),
    run(2, 4, 0.3061227f, kChosen),
    run(5, 9, 0.36734694f, kChosen),
    run(10, 14, 0.42857143f, kChosen),
    run(15, 18, 0.489796f, kChosen),
    at(19, {0.6734694f, 0.6734694f, 0.79591835f, 0.9183671f, 0.9183671f}, kChosen),
    at(24, {1.1020405f, 1.1020405f, 1.7142856f, 1.897959f, 1.897959f, 2.0816326f, 2.2040815f, 2.3265307f}, kChosen),
    at(32, {2.3265307f, 2.4489796f, 2.5714283f, 2.6326528f, 2.7551017f, 2.8163266f, 2.9387755f, 2.9999995f}, kChosen),
    at(40, {3.5510206f, 3.6734693f, 3.7959182f, 3.9183674f, 3.9183674f, 3.9795916f, 3.9795916f}, kChosen),
    run(47, 49, 4.0408163f, kChosen),
    at(50, {4.102041f}, kGiven),
    run(51, 53, 4.0408163f, kChosen),
    at(54, {3.9795916f, 3.9795916f}, kChosen),
    at(56, {3.9183674f, 3.857143f, 3.857143f, 3.7959182f, 3.7959182f, 3.6734693f, 3.5510206f, 3.489796f}, kChosen),
    at(64, {3.367347f, 3.2448978f, 3.1224494f, 2.9999995f, 2.9387755f, 2.8163266f, 2.6938775f, 2.5714283f}, kChosen),
    at(72, {2.4489796f, 2.3265307f, 2.2653062f, 2.142857f, 2.0816326f, 1.897959f, 1.7755102f, 1.7142856f}, kChosen),
    at(80, {1.5918367f, 1.4081638f, 1.3469387f, 1.1632653f, 1.1632653f, 0.97959185f, 0.9183671f, 0.79591835f}, kChosen),
    at(88, {0.7346939f, 0.6734694f, 0.6122449f, 0.5510204f, 0.42857143f, 0.36734694f, 0.3061227f, 0.24489796f}, kChosen),
    at(96, {0.12244898f, 0.06122449f}, kChosen),
    run(98, 212, 0.0f, kGiven),
    at(213, {-0.0612241f, -0.12244898f, -0.18367347f}, kChosen),
    at(216, {-0.2448975f, -0.30612245f, -0.36734694f}, kChosen),
    run(219, 221, -0.4285719f, kGiven),
    at(222, {-0.36734694f, -0.36734694f}, kChosen),
    at(224, {-0.30612245f, -0.30612245f, -0.2448975f, 0.0f, 0.18367347f, 0.42857143f, 0.6122449f, 0.8571428f}, kChosen),
    at(232, {0.97959185f, 1.1632653f, 1.2857143f, 1.4081638f, 1.5306122f, 1.7142856f, 1.8367347f, 1.9591837f}, kChosen),
    at(240, {2.0816326f, 2.2653062f, 2.387755f, 2.4489796f, 2.5714283f, 2.5714283f}, kChosen),
    run(246, 251, 2.6326528f, kGiven),
    at(252, {2.5714283f, 2.5102043f, 2.0816326f, 1.2244896f}, kChosen)});

constexpr auto kClPEQ_2006 = curve_points<64>({
    at(0, {0.9473684f, 1.2180451f, 1.4887218f, 1.669173f, 2.030075f, 2.3458648f, 2.7067666f, 2.932331f}, kChosen),
    at(8, {3.2030075f, 3.2932332f, 3.4285712f}, kChosen),
    run(11, 15, 3.6992483f, kGiven),
    at(16, {3.6090226f, 3.518797f, 3.4285712f, 3.112782f, 3.0225563f, 2.7518797f, 2.5714285f, 2.4360902f}, kChosen),
    at(24, {2.255639f, 1.9398496f, 1.669173f, 1.3533834f, 0.992481f, 0.6766917f, 0.4060149f, 0.1804512f}, kChosen),
    run(32, 63, 0.0f, kGiven)});

// Differs from kClPEQ_2006 only at indices 19 to 27 and at 31. On 19 to 27 it falls sooner, with
// the widest gap at 24: 1.8947368 here against 2.255639 there. The two meet again at 0.992481 on
// index 28, and at 31 the order turns round, 0.3157897 here against 0.1804512. Points 0 to 18, 28
// to 30 and the zero run are the same in both.
constexpr auto kClPEQ_2005 = curve_points<64>({
    at(0, {0.9473684f, 1.2180451f, 1.4887218f, 1.669173f, 2.030075f, 2.3458648f, 2.7067666f, 2.932331f}, kChosen),
    at(8, {3.2030075f, 3.2932332f, 3.4285712f}, kChosen),
    run(11, 15, 3.6992483f, kGiven),
    at(16, {3.6090226f, 3.518797f, 3.4285712f, 3.0225563f, 2.932331f, 2.6616542f, 2.3909774f, 2.1203005f}, kChosen),
    at(24, {1.8947368f, 1.669173f, 1.443609f, 1.2180451f, 0.992481f, 0.6766917f, 0.4060149f, 0.3157897f}, kChosen),
    run(32, 63, 0.0f, kGiven)});

// One curve for both bodies, so an edit here changes both. It starts at 5.2244897, crosses zero
// between indices 40 and 41, drops sharply from -0.8979592 at 44 to -3.1020412 at 45 and bottoms
// out at -6.8571424 from 70 to 76. It is back at 0 on index 166 and holds 2.530612 from 205 to
// 216. The last eight points fall from -0.1632653 to -12, so index 255 is by far the lowest.
constexpr auto kPACPEQ_2006_2005 = curve_points<256>({
    at(0, {5.2244897f, 5.2244897f}, kGiven),
    run(2, 4, 4.8163266f, kChosen),
    run(5, 7, 4.4081635f, kChosen),
    at(8, {4.571429f, 4.571429f}, kChosen),
    run(10, 12, 4.8163266f, kChosen),
    at(13, {4.571429f, 4.571429f, 4.3265305f}, kChosen),
    at(16, {4.3265305f, 4.0816326f, 4.0816326f, 3.7551022f, 3.7551022f, 3.5918367f, 3.3469388f, 3.3469388f}, kChosen),
    at(24, {3.1020408f, 3.1020408f, 2.857143f, 2.612245f, 2.612245f, 2.3673472f, 2.2040815f, 1.8775511f}, kChosen),
    at(32, {1.8775511f, 1.5510204f, 1.3061224f, 1.1428572f, 0.8979592f, 0.7346939f, 0.48979592f, 0.2448978f}, kChosen),
    at(40, {0.08163265f, -0.1632653f, -0.3265306f, -0.5714293f, -0.8979592f, -3.1020412f, -3.1020412f, -3.2653062f}, kChosen),
    at(48, {-3.3469388f, -3.5102048f, -4.3265305f, -4.4897957f, -4.571429f, -4.734694f, -4.8163266f, -4.979592f}, kChosen),
    at(56, {-5.0612245f, -5.2244897f, -5.4693875f, -5.632653f, -5.877551f, -6.122449f, -6.285714f, -6.5306125f}, kChosen),
    at(64, {-6.5306125f, -6.612245f}, kChosen),
    run(66, 68, -6.693878f, kChosen),
    at(69, {-6.7755103f}, kChosen),
    run(70, 76, -6.8571424f, kChosen),
    at(77, {-6.7755103f, -6.7755103f, -6.693878f}, kChosen),
    at(80, {-6.612245f, -6.5306125f, -6.4489794f, -6.367347f, -6.2040815f, -6.122449f, -6.0408163f, -5.9591837f}, kChosen),
    at(88, {-5.877551f, -5.7959185f, -5.7142854f, -5.632653f, -5.5510206f, -5.4693875f, -5.3061223f, -5.2244897f}, kChosen),
    at(96, {-5.142857f, -5.0612245f, -4.979592f, -4.897959f, -4.8163266f, -4.734694f, -4.6530614f, -4.571429f}, kChosen),
    at(104, {-4.408163f, -4.3265305f, -4.244898f, -4.163265f, -4.0816326f, -4.0000005f, -3.9183674f, -3.8367348f}, kChosen),
    at(112, {-3.7551022f, -3.6734693f, -3.5102048f, -3.4285715f, -3.3469388f, -3.2653062f, -3.1836734f, -3.1020412f}, kChosen),
    at(120, {-3.1020412f, -3.0204082f, -3.0204082f, -2.9387755f, -2.9387755f, -2.857143f, -2.7755103f, -2.7755103f}, kChosen),
    at(128, {-2.6938775f, -2.6938775f, -2.6122448f, -2.6122448f, -2.5306122f, -2.5306122f, -2.4489799f, -2.367347f}, kChosen),
    at(136, {-2.2857144f, -2.122449f, -2.0408163f, -1.9591842f, -1.8775511f, -1.7959183f, -1.6326531f, -1.5510204f}, kChosen),
    at(144, {-1.469387f, -1.3877552f, -1.3877552f, -1.3061224f, -1.3061224f, -1.2244898f, -1.1428572f, -1.1428572f}, kChosen),
    at(152, {-1.0612245f, -1.0612245f, -0.97959185f, -0.8979592f, -0.8979592f, -0.81632656f, -0.81632656f, -0.7346935f}, kChosen),
    at(160, {-0.6530612f, -0.48979592f, -0.40816328f, -0.3265306f, -0.24489796f, -0.08163265f, 0.0f, 0.08163265f}, kChosen),
    at(168, {0.1632653f, 0.2448978f, 0.2448978f, 0.3265306f, 0.3265306f, 0.40816328f, 0.40816328f, 0.48979592f}, kChosen),
    at(176, {0.48979592f, 0.5714286f, 0.5714286f, 0.6530614f, 0.6530614f, 0.7346939f, 0.81632656f, 0.8979592f}, kChosen),
    at(184, {0.97959185f, 1.0612245f, 1.1428572f, 1.2244898f, 1.3061224f, 1.3877552f, 1.4693878f, 1.5510204f}, kChosen),
    at(192, {1.6326531f, 1.7142857f, 1.7959183f, 1.8775517f, 1.9591831f, 2.0408163f, 2.122449f, 2.2040815f}, kChosen),
    at(200, {2.2040815f, 2.2857144f, 2.3673472f, 2.4489799f, 2.4489799f}, kChosen),
    run(205, 216, 2.530612f, kGiven),
    run(217, 235, 2.4489799f, kChosen),
    at(236, {2.3673472f, 2.2040815f, 2.0408163f, 1.8775511f}, kChosen),
    at(240, {1.7142857f, 1.4693878f, 1.3061224f, 1.1428572f, 0.97959185f, 0.81632656f, 0.6530614f, 0.2448978f}, kChosen),
    at(248, {-0.1632653f, -0.5714293f, -1.7142863f, -1.9591842f, -2.9387755f, -4.0000005f, -5.7142854f, -12.0f}, kChosen)});

// Also common to both bodies. The curve reaches 0 at index 21, is negative from 22 to 142 with its
// lowest value, -7.510204, at 69 and 73, and returns to 0 at 143 and 144. Above that it climbs
// slowly to 2.7755103, held from 236 to 240, and turns negative once more only at the last point,
// -0.4081635. The at(69) and at(73) rows enclose a slightly higher run, so the minimum is two
// separate points.
constexpr auto kSi2PEQ_2006_2005 = curve_points<256>({
    at(0, {1.8775517f, 1.8775517f}, kChosen),
    run(2, 4, 1.7142857f, kChosen),
    run(5, 7, 1.4693878f, kChosen),
    at(8, {1.3061228f, 1.3061228f}, kChosen),
    run(10, 12, 1.1428571f, kChosen),
    at(13, {0.97959185f, 0.97959185f, 0.6530614f}, kChosen),
    at(16, {0.6530614f, 0.48979592f, 0.48979592f, 0.1632653f, 0.1632653f, 0.0f, -0.1632653f, -0.1632653f}, kChosen),
    at(24, {-0.3265306f, -0.3265306f, -0.48979592f, -0.6530612f, -0.6530612f, -0.8163271f, -0.8979592f, -1.1428571f}, kChosen),
    at(32, {-1.1428571f, -1.3061224f, -1.4693878f, -1.6326531f, -1.8775511f, -2.0408163f, -2.2040815f, -2.367347f}, kChosen),
    at(40, {-2.530612f, -2.7755103f, -2.9387755f, -3.1020408f}, kChosen),
    run(44, 46, -3.2653055f, kChosen),
    at(47, {-3.346939f}, kChosen),
    at(48, {-3.346939f, -3.591837f, -4.5714283f, -4.734694f, -4.979592f, -5.0612245f, -5.0612245f, -5.1428576f}, kChosen),
    at(56, {-5.387755f, -5.5510206f, -5.7959185f, -6.0408163f, -6.2040815f, -6.4489794f, -6.6938777f, -6.857143f}, kChosen),
    run(64, 68, -7.1020403f, kChosen),
    at(69, {-7.510204f}, kGiven),
    run(70, 72, -7.428571f, kChosen),
    at(73, {-7.510204f, -7.428571f, -7.346938f, -7.1836734f, -7.1020403f, -6.9387755f, -6.7755103f}, kChosen),
    at(80, {-6.6938777f, -6.5306125f, -6.4489794f, -6.285714f, -6.122449f, -6.0408163f, -5.877551f, -5.714286f}, kChosen),
    at(88, {-5.632653f, -5.4693875f, -5.3061223f, -5.2244897f, -5.0612245f, -4.897959f, -4.8163266f, -4.6530614f}, kChosen),
    at(96, {-4.5714283f, -4.408163f, -4.244898f, -4.163265f, -4.0f, -3.8367348f, -3.7551022f, -3.591837f}, kChosen),
    at(104, {-3.4285715f, -3.346939f, -3.1836734f, -3.1020408f, -2.9387755f, -2.7755103f, -2.6938775f, -2.530612f}, kChosen),
    at(112, {-2.4489796f, -2.2857141f, -2.2040815f, -2.122449f, -1.9591837f, -1.8775511f, -1.7959183f, -1.7142857f}, kChosen),
    at(120, {-1.6326531f, -1.4693878f, -1.3877552f, -1.3061224f, -1.2244898f, -1.1428571f, -0.97959185f, -0.8979592f}, kChosen),
    at(128, {-0.8163271f, -0.7346939f, -0.7346939f, -0.6530612f, -0.5714286f, -0.5714286f, -0.48979592f, -0.4081635f}, kChosen),
    at(136, {-0.4081635f, -0.3265306f, -0.24489796f, -0.24489796f, -0.1632653f, -0.08163265f, -0.08163265f, 0.0f}, kChosen),
    at(144, {0.0f, 0.08163265f, 0.08163265f, 0.1632653f, 0.1632653f, 0.24489796f, 0.24489796f, 0.3265306f}, kChosen),
    at(152, {0.3265306f, 0.40816328f, 0.40816328f, 0.48979592f, 0.48979592f, 0.5714286f, 0.6530614f, 0.6530614f}, kChosen),
    at(160, {0.7346939f, 0.7346939f, 0.81632656f, 0.81632656f, 0.8979592f, 0.8979592f, 0.97959185f, 0.97959185f}, kChosen),
    at(168, {1.0612245f, 1.0612245f}, kChosen),
    run(170, 173, 1.1428571f, kChosen),
    run(174, 181, 1.2244898f, kChosen),
    run(182, 185, 1.3061228f, kChosen),
    at(186, {1.3877552f, 1.4693878f, 1.5510204f, 1.5510204f, 1.6326531f, 1.7142857f}, kChosen),
    at(192, {1.7959183f, 1.8775517f, 1.9591837f, 2.0408163f, 2.122449f, 2.122449f, 2.2040815f, 2.2857144f}, kChosen),
    at(200, {2.3673472f, 2.3673472f}, kChosen),
    run(202, 206, 2.4489796f, kChosen),
    run(207, 209, 2.5306122f, kChosen),
    run(210, 214, 2.6122448f, kChosen),
    run(215, 219, 2.6938775f, kChosen),
    at(220, {2.7755103f, 2.7755103f, 2.6938775f, 2.7755103f}, kChosen),
    run(224, 235, 2.6938775f, kChosen),
    run(236, 240, 2.7755103f, kGiven),
    at(241, {2.6938775f, 2.6122448f, 2.4489796f, 2.3673472f, 2.2857144f, 2.2040815f, 2.0408163f}, kChosen),
    at(248, {1.9591837f, 1.8775517f, 1.6326531f, 1.3877552f, 1.1428571f, 0.8979592f, 0.6530614f, -0.4081635f}, kChosen)});

// The first argument of a step is the parameter's id and the second its value; the trailing
// comment is only a label. This segment fills the first slot of body_2006 alone. body_2005_web
// takes kCommonLevelsMainPreA26_65 from the shared segments there, so changing a gain here leaves
// 0x2005 as it is.
constexpr PresetStep kMainGains_2006[] = {
    number(6, 26.65f),                  // MainPreA
    number(7, 0.95f),                   // MainPosA
    flag(540, 1),                       // MainPosL
};

// Step order is body order and not id order: 351 is followed by 356, 1546 and then 353, so sorting
// the ids would change the body. DcIfType is a text step although its value "3" looks like a
// number, and has to stay text. The tilt bounds are symmetric, -0.25 and 0.25 around the default
// 0. The three margins fall in the order DcMarDef 0.97, DcMarLik 0.8, DcMarMay 0.67.
constexpr PresetStep kDeclipper_2006_2005[] = {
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
    number(355, 0.9f),                  // DcStepRd
    number(358, 0.11f),                 // DcMaxDis
    flag(365, 1),                       // DcForHi
    number(357, 2.7f),                  // DcMaxPk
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

// Only 2517 differs between the bodies, 0.6399999 here and 0.61622494 in kZadozerEdovovuz2_2005_1.
// The two flags in front of it are equal in both but live in the per-body segments, so switching
// 2176 or 2177 for both bodies takes two edits.
constexpr PresetStep kZadozerEdovovuz2_2006_1[] = {
    flag(2176, 1),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 0.6399999f),           // XpMultTt
};

// Counterpart of kZadozerEdovovuz2_2006_1, placed at the same slot of body_2005_web. It has the
// same three ids in the same order, which lets the shared segment after it follow on in both
// bodies.
constexpr PresetStep kZadozerEdovovuz2_2005_1[] = {
    flag(2176, 1),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 0.61622494f),          // XpMultTt
};

// After the five general settings come pairs whose ids run in parallel: XpMult at 2264 + k and
// XpDetct at 2274 + k. This segment holds k = 0 to 2, for example 2266 with 2276. The labels are
// the same in every pair, so the id is the only thing that tells one pair from the next. The pairs
// go on in the per-body segment that follows and then in kZadozerEdovovuz2_2006_2005_4.
constexpr PresetStep kZadozerEdovovuz2_2006_2005_2[] = {
    number(2178, 7.0f),                 // Mb3Bands
    number(2179, 0.0f),                 // Mb3Coup
    number(2180, 0.61f),                // Mb3LoLo
    number(2181, 0.61f),                // Mb3LoHi
    number(2182, 0.0f),                 // Mb3Flat
    number(2264, 0.90246207f),          // XpMult
    number(2274, 0.2f),                 // XpDetct
    number(2265, 0.922784f),            // XpMult
    number(2275, 0.2f),                 // XpDetct
    number(2266, 0.9171072f),           // XpMult
    number(2276, 0.2f),                 // XpDetct
};

// Holds the pair for k = 3 (2267 and 2277) and only the first half of the pair for k = 4. The
// detector value of that pair, 2278, opens the shared segment kZadozerEdovovuz2_2006_2005_4. The
// cut follows where the bodies differ and not where a pair ends, so neither segment is complete
// without its neighbour.
constexpr PresetStep kZadozerEdovovuz2_2006_3[] = {
    number(2267, 0.89650166f),          // XpMult
    number(2277, 0.2f),                 // XpDetct
    number(2268, 0.8655221f),           // XpMult
};

constexpr PresetStep kZadozerEdovovuz2_2005_3[] = {
    number(2267, 0.9216542f),           // XpMult
    number(2277, 0.2f),                 // XpDetct
    number(2268, 0.8818343f),           // XpMult
};

// Opens with 2278, the partner of the 2268 that ended the per-body segment before it. It closes
// with 2272, an XpMult without its XpDetct; the next entry in both body arrays is the shared
// kZadozerEdovovuz2XpDetct0_2V2. Inserting another segment between those two entries would break
// up the sequence.
constexpr PresetStep kZadozerEdovovuz2_2006_2005_4[] = {
    number(2278, 0.2f),                 // XpDetct
    number(2269, 0.79917604f),          // XpMult
    number(2279, 0.2f),                 // XpDetct
    number(2270, 0.7953552f),           // XpMult
    number(2280, 0.2f),                 // XpDetct
    number(2271, 0.75198334f),          // XpMult
    number(2281, 0.2f),                 // XpDetct
    number(2272, 0.82233995f),          // XpMult
};

// Runs up to the band count, AgBands = 1, after which the per-body segments begin to alternate
// with shared ones. AgTarget is 51392.645 and AgGate 2188.428, about 23.5 times lower. AgJmpTr and
// AgJmpSt carry the same 2.16 under two ids, so a change to one doesn't reach the other.
constexpr PresetStep kPreCompressor_2006_2005_1[] = {
    flag(25, 1),                        // AgEnable
    number(27, 51392.645f),             // AgTarget
    flag(2608, 0),                      // AgMatrix
    number(2609, 0.5f),                 // AgMatSte
    number(2610, 0.0f),                 // AgMatStM
    flag(2611, 0),                      // AgMatSMx
    flag(330, 0),                       // AgGateBf
    number(274, 2188.428f),             // AgGate
    number(432, 2.16f),                 // AgJmpTr
    number(433, 2.16f),                 // AgJmpSt
    number(444, 0.0f),                  // AgLoudVo
    flag(276, 0),                       // Ag1770Hd
    flag(337, 0),                       // Ag1770Bs
    flag(431, 1),                       // AgBS412
    number(350, 0.55f),                 // AgStart
    number(338, 0.3f),                  // AgUpPush
    number(254, 1.0f),                  // AgBands
};

// A segment of a single step, because 29 is the only value that differs between the shared
// settings before and after it. The matching AgDn_B01 (31) is the first step of
// kPreCompressor_2006_2005_3 and is common to both bodies.
constexpr PresetStep kPreCompressor_2006_2[] = {
    number(29, 4.375e-06f),             // AgUp_B01
};

// 4.425e-06 is about 1.1 percent above the 4.375e-06 of 0x2006. The difference is small but real,
// so the two one-step segments can't be merged without changing one of the bodies.
constexpr PresetStep kPreCompressor_2005_2[] = {
    number(29, 4.425e-06f),             // AgUp_B01
};

// Completes the B01 pair begun by the per-body step before it: 31 here belongs with 29 there. The
// B03 pair, 30 and 32, is whole in this segment. AgRmPA1 and AgRmPA2 are both 5 but are separate
// parameters, 256 and 378.
constexpr PresetStep kPreCompressor_2006_2005_3[] = {
    number(31, 0.000178827f),           // AgDn_B01
    number(256, 5.0f),                  // AgRmPA1
    number(30, 1.573e-05f),             // AgUp_B03
    number(32, 5.4e-08f),               // AgDn_B03
    number(378, 5.0f),                  // AgRmPA2
    flag(2593, 1),                      // AgImpRel
};

// The value is a text even though it reads as a number, since the same parameter takes a phrase in
// kPreCompressor_2005_4. Writing it as a number step would give 2594 two kinds of value across the
// two bodies.
constexpr PresetStep kPreCompressor_2006_4[] = {
    text(2594, "2048"),                 // AgBLat
};

// A worded choice where 0x2006 gives the fixed "2048". The spelling, capital and space included,
// is part of the setting's value, so it shouldn't be reworded as if it were a caption.
constexpr PresetStep kPreCompressor_2005_4[] = {
    text(2594, "Follow latency"),       // AgBLat
};

// The last step, 1547, switches on the curve that the next segment supplies through 1548. Flag and
// curve are therefore in different segments: turning the curve off here would do so for both
// bodies, while a change to its points touches just one.
constexpr PresetStep kPreCompressor_2006_2005_5[] = {
    number(277, 0.3f),                  // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.65f),                 // AgRelHi
    number(270, 3.0f),                  // AgRelMHi
    number(291, 0.5f),                  // AgBasLcS
    number(271, 0.33f),                 // AgReVHi
    flag(1547, 1),                      // AgPeqOn
};

// The curve has to come first here, right behind the AgPeqOn flag that ends
// kPreCompressor_2006_2005_5. Of the six steps after it only 2731 and 2729 differ from the 0x2005
// segment, 1.8 against 1.6 and 74 against 85; the flags and the 8.0 of 2730 are equal in both and
// have to be edited in both.
constexpr PresetStep kPreCompressor_2006_6[] = {
    curve(1548, kAgPEQ_2006),           // AgPEQ
    flag(2728, 1),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2731, 1.8f),                 // AgSepBXL
    number(2729, 74.0f),                // AgSepBFr
    number(2730, 8.0f),                 // AgSepBFS
    flag(2732, 1),                      // AgSepBAg
};

// Has the same ids in the same order as kPreCompressor_2006_6 with its own curve. The two AgSepB
// values move in opposite directions compared with 0x2006: AgSepBXL is lower (1.6) and AgSepBFr
// higher (85), so one can't be derived from the other by a common factor.
constexpr PresetStep kPreCompressor_2005_6[] = {
    curve(1548, kAgPEQ_2005),           // AgPEQ
    flag(2728, 1),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2731, 1.6f),                 // AgSepBXL
    number(2729, 85.0f),                // AgSepBFr
    number(2730, 8.0f),                 // AgSepBFS
    flag(2732, 1),                      // AgSepBAg
};

// The whole section is equal in both bodies, curve included, and so stays one segment. Two labels
// occur twice with opposite values: PACDyRi is 1 under 1272 and 0 under 1273, and PACB1770 is 1
// under 1270 and 0 under 1271. Search by id when changing one of them. The flag 1274 stands
// directly before the curve 1275 it belongs to.
constexpr PresetStep kPostAgcCompressor_2006_2005[] = {
    flag(1260, 1),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    number(1885, 1.9459909f),           // Si1Aggr
    number(1263, 19.519156f),           // PACRat
    number(1265, 18.712309f),           // PACDwn
    number(1264, 511.6114f),            // PACUps
    number(1533, 0.0f),                 // PACBrak
    number(2456, 1.5f),                 // PACAtGa
    number(2457, 4.1f),                 // PACRlGa
    number(2493, 1.0f),                 // PACUpTr
    number(2716, 0.0f),                 // PACSpri
    number(1262, 1.5021089f),           // PACThre
    number(1267, 0.0f),                 // PACKnee
    number(1266, 0.1f),                 // PACGat
    number(1268, 250926.67f),           // PACLim
    number(2701, 70.0f),                // PACLimRl
    number(1269, 0.0f),                 // PACChSe
    text(1532, "Peak"),                 // PACDete
    number(1531, 0.0f),                 // PACFB
    number(1877, 0.9f),                 // PACLook
    number(2505, 0.01f),                // Si1LimD
    flag(1808, 0),                      // PACFAOn
    number(1809, 1.25f),                // PACFARat
    number(1854, 1.0f),                 // PACFMin
    number(1850, 4.0024242f),           // PACFAttF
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
    curve(1275, kPACPEQ_2006_2005),     // PACPEQ
};

// StImagEn (226) is off, yet the StIm values behind it are still listed, so that the body names a
// value for them whatever the flag says. StImPhas appears twice, as 23 with 0 and as 19 with 0.99,
// and StBoMxIn as 229 with 1.35 and 230 with 1. The ids of the StIm group jump about (15, 16, 23,
// 19, 22, 21, 20, 24), which is the order to keep.
constexpr PresetStep kStereo_2006_2005[] = {
    flag(14, 1),                        // StEnable
    flag(225, 1),                       // StAzimEn
    number(17, 60.0f),                  // StAzLim
    number(18, 0.4f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 0),                       // StBoAbov
    number(228, 1.0f),                  // StBoStr
    number(229, 1.35f),                 // StBoMxIn
    number(230, 1.0f),                  // StBoMxIn
    flag(226, 0),                       // StImagEn
    flag(15, 0),                        // StImDiff
    flag(16, 0),                        // StImCBas
    number(23, 0.0f),                   // StImPhas
    number(19, 0.99f),                  // StImPhas
    number(22, 1.0f),                   // StImWidt
    number(21, 0.25f),                  // StImMxPh
    number(20, 1.0f),                   // StImLim
    number(24, 0.0f),                   // StImStSt
};

// The flag is the same in both bodies and only the curve differs, but the section is kept whole
// per body and not cut after its first step. Switching the equaliser off for both bodies thus
// means editing both segments.
constexpr PresetStep kEqualizer_2006[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_2006),           // EqPeq
};

// Names kEqPeq_2005, the curve with the longer flat middle and the lower boost. The curve and this
// segment carry the same body number; mixing them up would still compile, as both curves have 256
// points.
constexpr PresetStep kEqualizer_2005[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_2005),           // EqPeq
};

constexpr PresetStep kMultibandCompressor3_2006_1[] = {
    flag(828, 1),                       // Mb3Enab
    number(1890, 1.0f),                 // Mb3Dens
    number(1891, 1.0f),                 // Mb3Aggr
    number(830, 18.179089f),            // Mb3Drive
    number(831, 0.12f),                 // Mb3Amp
    number(1804, 0.4640893f),           // Mb3AttM
};

// Taking 830 and 1804 over from 0x2006 would make this segment equal to its counterpart; until
// then both are needed. The release multiplier 1805, which belongs next to the 1804 at the end
// here, is already in the shared segment that follows.
constexpr PresetStep kMultibandCompressor3_2005_1[] = {
    flag(828, 1),                       // Mb3Enab
    number(1890, 1.0f),                 // Mb3Dens
    number(1891, 1.0f),                 // Mb3Aggr
    number(830, 16.439682f),            // Mb3Drive
    number(831, 0.12f),                 // Mb3Amp
    number(1804, 0.4954195f),           // Mb3AttM
};

// Sets Mb3Bands to 7, although the band tables that follow hold nine rows. A change to this number
// goes with a look at rows 8 and 9, whose values are plain placeholders such as a ratio of 1 and a
// threshold of 1. Mb3Flat is labelled twice, as 1866 and as 2480.
constexpr PresetStep kMultibandCompressor3_2006_2005_2[] = {
    number(1805, 8.997144f),            // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    number(829, 7.0f),                  // Mb3Bands
    number(1879, 0.0f),                 // Mb3Coup
    number(1880, 0.14f),                // Mb3LoLo
    number(1881, 0.2f),                 // Mb3LoHi
    number(1866, 0.0f),                 // Mb3Flat
    number(2480, 0.0f),                 // Mb3Flat
    flag(1893, 1),                      // Mb3HiMed
};

// One group of five steps per band, with ids running in parallel: frequency 833 + k, ratio 903 +
// k, down 913 + k, up 923 + k, brake 933 + k. For k = 3 these are 836, 906, 916, 926 and 936. The
// frequencies have to keep rising from band to band. The group for k = 6 stops after 929; its
// brake, 939, is the first step of kMultibandCompressor3_2006_2005_4.
constexpr PresetStep kMultibandCompressor3_2006_3[] = {
    number(833, 45.72678f),             // Mb3Frq01
    number(903, 1000.0f),               // Si2Rat
    number(913, 835.72516f),            // Si2Dwn
    number(923, 200.24411f),            // Si2Ups
    number(933, 0.0f),                  // Si2Brak
    number(834, 91.47567f),             // Mb3Frq02
    number(904, 1000.0f),               // Si2Rat
    number(914, 1000.0f),               // Si2Dwn
    number(924, 192.03058f),            // Si2Ups
    number(934, 0.0f),                  // Si2Brak
    number(835, 196.89256f),            // Mb3Frq03
    number(905, 1000.0f),               // Si2Rat
    number(915, 1000.0f),               // Si2Dwn
    number(925, 107.19127f),            // Si2Ups
    number(935, 0.0f),                  // Si2Brak
    number(836, 726.3897f),             // Mb3Frq04
    number(906, 989.0486f),             // Si2Rat
    number(916, 651.8558f),             // Si2Dwn
    number(926, 91.84798f),             // Si2Ups
    number(936, 0.0f),                  // Si2Brak
    number(837, 1866.451f),             // Mb3Frq05
    number(907, 984.1024f),             // Si2Rat
    number(917, 512.0f),                // Si2Dwn
    number(927, 123.59717f),            // Si2Ups
    number(937, 0.0f),                  // Si2Brak
    number(838, 6077.7324f),            // Mb3Frq06
    number(908, 1000.0f),               // Si2Rat
    number(918, 347.7638f),             // Si2Dwn
    number(928, 146.50957f),            // Si2Ups
    number(938, 0.0f),                  // Si2Brak
    number(839, 13907.144f),            // Mb3Frq07
    number(909, 1000.0f),               // Si2Rat
    number(919, 414.225f),              // Si2Dwn
    number(929, 135.28252f),            // Si2Ups
};

// The frequencies of bands 3 to 6 equal those of 0x2006, so they belong to both bodies when moved;
// bands 1, 2 and 7 differ, the last most clearly with 12149.699 against 13907.144. The largest
// change in the down column is band 3, 582.3261 against 1000, and that band is also the only one
// with another ratio, 995.01. The brake is 0 wherever it appears in both segments.
constexpr PresetStep kMultibandCompressor3_2005_3[] = {
    number(833, 45.819046f),            // Mb3Frq01
    number(903, 1000.0f),               // Si2Rat
    number(913, 952.33246f),            // Si2Dwn
    number(923, 200.24411f),            // Si2Ups
    number(933, 0.0f),                  // Si2Brak
    number(834, 86.37641f),             // Mb3Frq02
    number(904, 1000.0f),               // Si2Rat
    number(914, 993.9565f),             // Si2Dwn
    number(924, 178.79016f),            // Si2Ups
    number(934, 0.0f),                  // Si2Brak
    number(835, 196.89256f),            // Mb3Frq03
    number(905, 995.01f),               // Si2Rat
    number(915, 582.3261f),             // Si2Dwn
    number(925, 136.76968f),            // Si2Ups
    number(935, 0.0f),                  // Si2Brak
    number(836, 726.3897f),             // Mb3Frq04
    number(906, 989.0486f),             // Si2Rat
    number(916, 593.3251f),             // Si2Dwn
    number(926, 95.37006f),             // Si2Ups
    number(936, 0.0f),                  // Si2Brak
    number(837, 1866.451f),             // Mb3Frq05
    number(907, 984.1024f),             // Si2Rat
    number(917, 478.27554f),            // Si2Dwn
    number(927, 91.65962f),             // Si2Ups
    number(937, 0.0f),                  // Si2Brak
    number(838, 6077.7324f),            // Mb3Frq06
    number(908, 1000.0f),               // Si2Rat
    number(918, 365.34476f),            // Si2Dwn
    number(928, 105.313736f),           // Si2Ups
    number(938, 0.0f),                  // Si2Brak
    number(839, 12149.699f),            // Mb3Frq07
    number(909, 1000.0f),               // Si2Rat
    number(919, 460.06558f),            // Si2Dwn
    number(929, 166.24419f),            // Si2Ups
};

// Starts with the brake of band 7, left over from the per-body segment, and then gives complete
// groups for bands 8 and 9. Those two lie past the Mb3Bands of 7. Their frequencies, 18000 and
// 21000, go on rising above band 7 in both bodies; raising band 7 beyond 18000 would break that
// order. Their up and down values are in the thousandths, against tens to a thousand in the bands
// below.
constexpr PresetStep kMultibandCompressor3_2006_2005_4[] = {
    number(939, 0.0f),                  // Si2Brak
    number(840, 18000.0f),              // Mb3Frq08
    number(910, 1.0f),                  // Si2Rat
    number(920, 0.000296296f),          // Si2Dwn
    number(930, 0.001f),                // Si2Ups
    number(940, 0.0f),                  // Si2Brak
    number(841, 21000.0f),              // Mb3Frq09
    number(911, 1.0f),                  // Si2Rat
    number(921, 0.002699538f),          // Si2Dwn
    number(931, 0.001001409f),          // Si2Ups
    number(941, 0.0f),                  // Si2Brak
};

// Six steps per band: threshold 893 + k, knee 943 + k, gate 953 + k, limit 963 + k, limiter
// release 2703 + k, output gain 863 + k. Here the segment ends on a full band, so none is split.
// Thresholds fall from 32805.883 in band 1 to 15576.451 in band 7, though not strictly: band 6 is
// a little above band 5. The release column, 70 down to 6.0509877, is the same in both bodies.
constexpr PresetStep kMultibandCompressor3_2006_5[] = {
    number(893, 32805.883f),            // Mb3Thre
    number(943, 0.0f),                  // Si2Knee
    number(953, 0.1f),                  // Mb3Gat
    number(963, 109302.99f),            // Mb3Lim
    number(2703, 70.0f),                // Mb3LimRl
    number(863, 1.16f),                 // Mb3AmpO
    number(894, 25141.602f),            // Mb3Thre
    number(944, 9.4f),                  // Si2Knee
    number(954, 0.1f),                  // Mb3Gat
    number(964, 129036.31f),            // Mb3Lim
    number(2704, 16.597353f),           // Mb3LimRl
    number(864, 1.17f),                 // Mb3AmpO
    number(895, 25141.367f),            // Mb3Thre
    number(945, 12.0f),                 // Si2Knee
    number(955, 0.1f),                  // Mb3Gat
    number(965, 209766.19f),            // Mb3Lim
    number(2705, 14.176441f),           // Mb3LimRl
    number(865, 1.17f),                 // Mb3AmpO
    number(896, 23402.908f),            // Mb3Thre
    number(946, 13.5f),                 // Si2Knee
    number(956, 0.1f),                  // Mb3Gat
    number(966, 210049.42f),            // Mb3Lim
    number(2706, 12.870636f),           // Mb3LimRl
    number(866, 1.09f),                 // Mb3AmpO
    number(897, 20290.19f),             // Mb3Thre
    number(947, 14.5f),                 // Si2Knee
    number(957, 0.1f),                  // Mb3Gat
    number(967, 264503.44f),            // Mb3Lim
    number(2707, 12.800979f),           // Mb3LimRl
    number(867, 1.08f),                 // Mb3AmpO
    number(898, 21016.443f),            // Mb3Thre
    number(948, 1.0f),                  // Si2Knee
    number(958, 0.1f),                  // Mb3Gat
    number(968, 254554.98f),            // Mb3Lim
    number(2708, 12.542661f),           // Mb3LimRl
    number(868, 1.18f),                 // Mb3AmpO
    number(899, 15576.451f),            // Mb3Thre
    number(949, 0.0f),                  // Si2Knee
    number(959, 0.1f),                  // Mb3Gat
    number(969, 190817.48f),            // Mb3Lim
    number(2709, 6.0509877f),           // Mb3LimRl
    number(869, 0.96f),                 // Mb3AmpO
};

// Compared with 0x2006 the thresholds are lower in bands 1 to 4 and higher in 5 to 7, and the
// output gains are lower in bands 1 to 5 and higher in 6 and 7: band 1 has 0.83 against 1.16, band
// 6 has 1.38 against 1.18. The knee differs in band 1 only, 6 against 0. Limits match in bands 5
// and 6. Gate and limiter release are equal throughout.
constexpr PresetStep kMultibandCompressor3_2005_5[] = {
    number(893, 20662.139f),            // Mb3Thre
    number(943, 6.0f),                  // Si2Knee
    number(953, 0.1f),                  // Mb3Gat
    number(963, 175566.47f),            // Mb3Lim
    number(2703, 70.0f),                // Mb3LimRl
    number(863, 0.83f),                 // Mb3AmpO
    number(894, 13233.438f),            // Mb3Thre
    number(944, 9.4f),                  // Si2Knee
    number(954, 0.1f),                  // Mb3Gat
    number(964, 197524.22f),            // Mb3Lim
    number(2704, 16.597353f),           // Mb3LimRl
    number(864, 1.02f),                 // Mb3AmpO
    number(895, 21774.734f),            // Mb3Thre
    number(945, 12.0f),                 // Si2Knee
    number(955, 0.1f),                  // Mb3Gat
    number(965, 222393.17f),            // Mb3Lim
    number(2705, 14.176441f),           // Mb3LimRl
    number(865, 1.04f),                 // Mb3AmpO
    number(896, 22558.992f),            // Mb3Thre
    number(946, 13.5f),                 // Si2Knee
    number(956, 0.1f),                  // Mb3Gat
    number(966, 223501.1f),             // Mb3Lim
    number(2706, 12.870636f),           // Mb3LimRl
    number(866, 1.05f),                 // Mb3AmpO
    number(897, 28370.197f),            // Mb3Thre
    number(947, 14.5f),                 // Si2Knee
    number(957, 0.1f),                  // Mb3Gat
    number(967, 264503.44f),            // Mb3Lim
    number(2707, 12.800979f),           // Mb3LimRl
    number(867, 1.05f),                 // Mb3AmpO
    number(898, 24622.85f),             // Mb3Thre
    number(948, 1.0f),                  // Si2Knee
    number(958, 0.1f),                  // Mb3Gat
    number(968, 254554.98f),            // Mb3Lim
    number(2708, 12.542661f),           // Mb3LimRl
    number(868, 1.38f),                 // Mb3AmpO
    number(899, 25900.207f),            // Mb3Thre
    number(949, 0.0f),                  // Si2Knee
    number(959, 0.1f),                  // Mb3Gat
    number(969, 129913.77f),            // Mb3Lim
    number(2709, 6.0509877f),           // Mb3LimRl
    number(869, 1.17f),                 // Mb3AmpO
};

// The same six-step groups for bands 8 and 9, k = 7 and 8, so 900 goes with 950, 960, 970, 2710
// and 870. Threshold and output gain are 1 and the limit is 8192 in both. The gate values,
// 3.2816975 and 3.1805897, lie above the threshold here, unlike in the seven bands before, where
// the gate is 0.1.
constexpr PresetStep kMultibandCompressor3_2006_2005_6[] = {
    number(900, 1.0f),                  // Mb3Thre
    number(950, 0.0f),                  // Si2Knee
    number(960, 3.2816975f),            // Mb3Gat
    number(970, 8192.0f),               // Mb3Lim
    number(2710, 70.0f),                // Mb3LimRl
    number(870, 1.0f),                  // Mb3AmpO
    number(901, 1.0f),                  // Mb3Thre
    number(951, 0.0f),                  // Si2Knee
    number(961, 3.1805897f),            // Mb3Gat
    number(971, 8192.0f),               // Mb3Lim
    number(2711, 70.0f),                // Mb3LimRl
    number(871, 1.0f),                  // Mb3AmpO
};

// Four steps per band: 2460 + k, 2470 + k, 2495 + k and 2718 + k. MB3Spri is non-zero only in the
// lowest three bands, 1, 0.6 and 0.2, whereas 0x2005 has 0 in all of them. The last group stops
// after 2501; its MB3Spri, 2724, comes from the shared segment that follows, so giving band 7 a
// value there would change both bodies.
constexpr PresetStep kMultibandCompressor3_2006_7[] = {
    number(2460, 5.0f),                 // MbAtGa
    number(2470, 4.46f),                // MbRlGa
    number(2495, 0.1f),                 // Si2UpTr
    number(2718, 1.0f),                 // MB3Spri
    number(2461, 5.0f),                 // MbAtGa
    number(2471, 3.75f),                // MbRlGa
    number(2496, 0.15f),                // Si2UpTr
    number(2719, 0.6f),                 // MB3Spri
    number(2462, 2.28f),                // MbAtGa
    number(2472, 4.24f),                // MbRlGa
    number(2497, 0.42f),                // Si2UpTr
    number(2720, 0.2f),                 // MB3Spri
    number(2463, 1.4f),                 // MbAtGa
    number(2473, 3.1f),                 // MbRlGa
    number(2498, 0.42f),                // Si2UpTr
    number(2721, 0.0f),                 // MB3Spri
    number(2464, 1.2f),                 // MbAtGa
    number(2474, 3.12f),                // MbRlGa
    number(2499, 0.36f),                // Si2UpTr
    number(2722, 0.0f),                 // MB3Spri
    number(2465, 2.29f),                // MbAtGa
    number(2475, 2.29f),                // MbRlGa
    number(2500, 0.33f),                // Si2UpTr
    number(2723, 0.0f),                 // MB3Spri
    number(2466, 2.02f),                // MbAtGa
    number(2476, 2.22f),                // MbRlGa
    number(2501, 0.1f),                 // Si2UpTr
};

// MbAtGa rises steadily here from 0.9 in band 1 to 1.89 in band 7, while 0x2006 starts at 5 and is
// lower only in band 5, 1.2 against 1.37. MbRlGa is below the 0x2006 value in all seven bands.
// Si2UpTr is the same in bands 4, 5 and 6 (0.42, 0.36, 0.33), so those values have to be kept in
// step by hand if they are meant to stay common.
constexpr PresetStep kMultibandCompressor3_2005_7[] = {
    number(2460, 0.9f),                 // MbAtGa
    number(2470, 1.6f),                 // MbRlGa
    number(2495, 0.0f),                 // Si2UpTr
    number(2718, 0.0f),                 // MB3Spri
    number(2461, 1.25f),                // MbAtGa
    number(2471, 2.71f),                // MbRlGa
    number(2496, 0.26f),                // Si2UpTr
    number(2719, 0.0f),                 // MB3Spri
    number(2462, 1.27f),                // MbAtGa
    number(2472, 2.71f),                // MbRlGa
    number(2497, 0.36f),                // Si2UpTr
    number(2720, 0.0f),                 // MB3Spri
    number(2463, 1.3f),                 // MbAtGa
    number(2473, 2.28f),                // MbRlGa
    number(2498, 0.42f),                // Si2UpTr
    number(2721, 0.0f),                 // MB3Spri
    number(2464, 1.37f),                // MbAtGa
    number(2474, 1.91f),                // MbRlGa
    number(2499, 0.36f),                // Si2UpTr
    number(2722, 0.0f),                 // MB3Spri
    number(2465, 1.63f),                // MbAtGa
    number(2475, 1.8f),                 // MbRlGa
    number(2500, 0.33f),                // Si2UpTr
    number(2723, 0.0f),                 // MB3Spri
    number(2466, 1.89f),                // MbAtGa
    number(2476, 1.39f),                // MbRlGa
    number(2501, 0.3f),                 // Si2UpTr
};

// Finishes band 7 with 2724 and then holds the groups of bands 8 and 9, k = 7 and 8. The two
// differ in a single place, MbRlGa, which is 10 under 2477 and 4 under 2478. The MB3Spri of 0 in
// 2724 applies to both bodies, including 0x2006, which uses other values in its low bands.
constexpr PresetStep kMultibandCompressor3_2006_2005_8[] = {
    number(2724, 0.0f),                 // MB3Spri
    number(2467, 4.0f),                 // MbAtGa
    number(2477, 10.0f),                // MbRlGa
    number(2502, 0.0f),                 // Si2UpTr
    number(2725, 0.0f),                 // MB3Spri
    number(2468, 4.0f),                 // MbAtGa
    number(2478, 4.0f),                 // MbRlGa
    number(2503, 0.0f),                 // Si2UpTr
    number(2726, 0.0f),                 // MB3Spri
};

// The start of a list of sixteen Mb3Steep steps made from two rising id series, 984 to 991 and 993
// to 1000. After 993 the two alternate: 994, 984, 995, 985 and so on. The list runs through this
// segment, the shared one after it and the first four steps of kMultibandCompressor3_2006_11.
constexpr PresetStep kMultibandCompressor3_2006_9[] = {
    number(993, 14.0f),                 // Mb3Steep
    number(994, 16.0f),                 // Mb3Steep
};

// 11 and 15 stand against 14 and 16 in 0x2006. Since the label is the same for all sixteen steps,
// 993 and 994 can only be told by id, and swapping the two lines would change the order in which
// the body sets them.
constexpr PresetStep kMultibandCompressor3_2005_9[] = {
    number(993, 11.0f),                 // Mb3Steep
    number(994, 15.0f),                 // Mb3Steep
};

// Continues the alternation of the two Mb3Steep series with five pairs, 984 and 995 up to 988 and
// 999. The second id of a pair is the first plus 11. Both series run on into the per-body segment
// that follows, so the values of one series are spread over three segments.
constexpr PresetStep kMultibandCompressor3_2006_2005_10[] = {
    number(984, 6.0f),                  // Mb3Steep
    number(995, 25.0f),                 // Mb3Steep
    number(985, 14.0f),                 // Mb3Steep
    number(996, 17.0f),                 // Mb3Steep
    number(986, 26.0f),                 // Mb3Steep
    number(997, 32.0f),                 // Mb3Steep
    number(987, 16.0f),                 // Mb3Steep
    number(998, 29.0f),                 // Mb3Steep
    number(988, 23.0f),                 // Mb3Steep
    number(999, 23.0f),                 // Mb3Steep
};

// Two lists meet here. The first four steps end the Mb3Steep list; from 853 on there are five
// steps per band: 853 + k, 873 + k, 883 + k, 1867 + k and 2507 + k. Band 2 is the only one with
// "RMS (improved)" as detector, the others have "Peak". Mb3ChSe grows from 0.1 to 0.3 towards band
// 7. That band's last two steps, 1873 and 2513, open the shared segment after this one.
constexpr PresetStep kMultibandCompressor3_2006_11[] = {
    number(989, 17.0f),                 // Mb3Steep
    number(1000, 21.0f),                // Mb3Steep
    number(990, 27.0f),                 // Mb3Steep
    number(991, 23.0f),                 // Mb3Steep
    number(853, 0.1f),                  // Mb3ChSe
    text(873, "Peak"),                  // Mb3Dete
    number(883, 0.7f),                  // Mb3FB
    number(1867, 0.9f),                 // Mb3Look
    number(2507, 0.01f),                // Mb3LimD
    number(854, 0.1f),                  // Mb3ChSe
    text(874, "RMS (improved)"),        // Mb3Dete
    number(884, 0.75f),                 // Mb3FB
    number(1868, 0.9f),                 // Mb3Look
    number(2508, 0.01f),                // Mb3LimD
    number(855, 0.1f),                  // Mb3ChSe
    text(875, "Peak"),                  // Mb3Dete
    number(885, 0.8f),                  // Mb3FB
    number(1869, 0.9f),                 // Mb3Look
    number(2509, 0.01f),                // Mb3LimD
    number(856, 0.1f),                  // Mb3ChSe
    text(876, "Peak"),                  // Mb3Dete
    number(886, 0.85f),                 // Mb3FB
    number(1870, 0.9f),                 // Mb3Look
    number(2510, 0.01f),                // Mb3LimD
    number(857, 0.15f),                 // Mb3ChSe
    text(877, "Peak"),                  // Mb3Dete
    number(887, 0.85f),                 // Mb3FB
    number(1871, 0.9f),                 // Mb3Look
    number(2511, 0.01f),                // Mb3LimD
    number(858, 0.23f),                 // Mb3ChSe
    text(878, "Peak"),                  // Mb3Dete
    number(888, 0.84f),                 // Mb3FB
    number(1872, 0.9f),                 // Mb3Look
    number(2512, 0.01f),                // Mb3LimD
    number(859, 0.3f),                  // Mb3ChSe
    text(879, "Peak"),                  // Mb3Dete
    number(889, 0.81f),                 // Mb3FB
};

// Eight values differ from 0x2006: 989, with 15 against 17, and the seven Mb3FB values. These fall
// from 0.97 and 0.98 in the two lowest bands to 0.43 in bands 6 and 7, while 0x2006 keeps them
// between 0.7 and 0.85. The detectors, separations, look-ahead and limiter values are repeated
// unchanged, so a common change to them has to be made in both segments.
constexpr PresetStep kMultibandCompressor3_2005_11[] = {
    number(989, 15.0f),                 // Mb3Steep
    number(1000, 21.0f),                // Mb3Steep
    number(990, 27.0f),                 // Mb3Steep
    number(991, 23.0f),                 // Mb3Steep
    number(853, 0.1f),                  // Mb3ChSe
    text(873, "Peak"),                  // Mb3Dete
    number(883, 0.97f),                 // Mb3FB
    number(1867, 0.9f),                 // Mb3Look
    number(2507, 0.01f),                // Mb3LimD
    number(854, 0.1f),                  // Mb3ChSe
    text(874, "RMS (improved)"),        // Mb3Dete
    number(884, 0.98f),                 // Mb3FB
    number(1868, 0.9f),                 // Mb3Look
    number(2508, 0.01f),                // Mb3LimD
    number(855, 0.1f),                  // Mb3ChSe
    text(875, "Peak"),                  // Mb3Dete
    number(885, 0.88f),                 // Mb3FB
    number(1869, 0.9f),                 // Mb3Look
    number(2509, 0.01f),                // Mb3LimD
    number(856, 0.1f),                  // Mb3ChSe
    text(876, "Peak"),                  // Mb3Dete
    number(886, 0.77f),                 // Mb3FB
    number(1870, 0.9f),                 // Mb3Look
    number(2510, 0.01f),                // Mb3LimD
    number(857, 0.15f),                 // Mb3ChSe
    text(877, "Peak"),                  // Mb3Dete
    number(887, 0.57f),                 // Mb3FB
    number(1871, 0.9f),                 // Mb3Look
    number(2511, 0.01f),                // Mb3LimD
    number(858, 0.23f),                 // Mb3ChSe
    text(878, "Peak"),                  // Mb3Dete
    number(888, 0.43f),                 // Mb3FB
    number(1872, 0.9f),                 // Mb3Look
    number(2512, 0.01f),                // Mb3LimD
    number(859, 0.3f),                  // Mb3ChSe
    text(879, "Peak"),                  // Mb3Dete
    number(889, 0.43f),                 // Mb3FB
};

// Covers three things: the last two steps of band 7, the full groups of bands 8 and 9, and with
// 2661 the first step of the next list, MB3RmsBS for band 1. Bands 8 and 9 set Mb3Look to 0 and
// Mb3LimD to 0.03, where the seven lower bands have 0.9 and 0.01.
constexpr PresetStep kMultibandCompressor3_2006_2005_12[] = {
    number(1873, 0.9f),                 // Mb3Look
    number(2513, 0.01f),                // Mb3LimD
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
    number(2661, 10.0f),                // MB3RmsBS
};

// Four steps per band: 2661 + k, 2671 + k, 2681 + k and 2691 + k. The first step of band 1 is in
// the segment before and the last two of band 7 are in the one after, so this one starts and stops
// inside a group. MB3PkBV varies by band, 0.1, 1.5678, 0.5, 0.42, 0.19, 0.1 and 0.1, while MB3PkBS
// is 160 and MB3PkBP 3 wherever they appear.
constexpr PresetStep kMultibandCompressor3_2006_13[] = {
    number(2671, 0.1f),                 // MB3PkBV
    number(2681, 160.0f),               // MB3PkBS
    number(2691, 3.0f),                 // MB3PkBP
    number(2662, 10.0f),                // MB3RmsBS
    number(2672, 1.5678f),              // MB3PkBV
    number(2682, 160.0f),               // MB3PkBS
    number(2692, 3.0f),                 // MB3PkBP
    number(2663, 10.0f),                // MB3RmsBS
    number(2673, 0.5f),                 // MB3PkBV
    number(2683, 160.0f),               // MB3PkBS
    number(2693, 3.0f),                 // MB3PkBP
    number(2664, 10.0f),                // MB3RmsBS
    number(2674, 0.42f),                // MB3PkBV
    number(2684, 160.0f),               // MB3PkBS
    number(2694, 3.0f),                 // MB3PkBP
    number(2665, 10.0f),                // MB3RmsBS
    number(2675, 0.19f),                // MB3PkBV
    number(2685, 160.0f),               // MB3PkBS
    number(2695, 3.0f),                 // MB3PkBP
    number(2666, 40.0f),                // MB3RmsBS
    number(2676, 0.1f),                 // MB3PkBV
    number(2686, 160.0f),               // MB3PkBS
    number(2696, 3.0f),                 // MB3PkBP
    number(2667, 10.0f),                // MB3RmsBS
    number(2677, 0.1f),                 // MB3PkBV
};

// MB3PkBV is 1.5678 in all seven bands here; 0x2006 has that value in band 2 only. The other
// difference is the MB3RmsBS of band 2, 20 against 10. Band 6 has 40 in both bodies, so that value
// is not a difference between them.
constexpr PresetStep kMultibandCompressor3_2005_13[] = {
    number(2671, 1.5678f),              // MB3PkBV
    number(2681, 160.0f),               // MB3PkBS
    number(2691, 3.0f),                 // MB3PkBP
    number(2662, 20.0f),                // MB3RmsBS
    number(2672, 1.5678f),              // MB3PkBV
    number(2682, 160.0f),               // MB3PkBS
    number(2692, 3.0f),                 // MB3PkBP
    number(2663, 10.0f),                // MB3RmsBS
    number(2673, 1.5678f),              // MB3PkBV
    number(2683, 160.0f),               // MB3PkBS
    number(2693, 3.0f),                 // MB3PkBP
    number(2664, 10.0f),                // MB3RmsBS
    number(2674, 1.5678f),              // MB3PkBV
    number(2684, 160.0f),               // MB3PkBS
    number(2694, 3.0f),                 // MB3PkBP
    number(2665, 10.0f),                // MB3RmsBS
    number(2675, 1.5678f),              // MB3PkBV
    number(2685, 160.0f),               // MB3PkBS
    number(2695, 3.0f),                 // MB3PkBP
    number(2666, 40.0f),                // MB3RmsBS
    number(2676, 1.5678f),              // MB3PkBV
    number(2686, 160.0f),               // MB3PkBS
    number(2696, 3.0f),                 // MB3PkBP
    number(2667, 10.0f),                // MB3RmsBS
    number(2677, 1.5678f),              // MB3PkBV
};

// The two steps left over from band 7, then the complete groups of bands 8 and 9, which are equal
// to each other. 1.5678 also stands under PACPkBV and Si2PkBV. These are separate parameters, so
// changing 2678 and 2679 leaves the values of the other compressors alone.
constexpr PresetStep kMultibandCompressor3_2006_2005_14[] = {
    number(2687, 160.0f),               // MB3PkBS
    number(2697, 3.0f),                 // MB3PkBP
    number(2668, 10.0f),                // MB3RmsBS
    number(2678, 1.5678f),              // MB3PkBV
    number(2688, 160.0f),               // MB3PkBS
    number(2698, 3.0f),                 // MB3PkBP
    number(2669, 10.0f),                // MB3RmsBS
    number(2679, 1.5678f),              // MB3PkBV
    number(2689, 160.0f),               // MB3PkBS
    number(2699, 3.0f),                 // MB3PkBP
};

// The labels can mislead: BpHigFrq carries the small value 17 and BpLowFrq the large one, 19000,
// so go by the ids 100 and 99. BpPlMode and BpPlOrd are texts, "Yes" and "8", and must not be
// turned into a flag and a number. BpPost stands for two separate flags, 407 and 408, both off.
constexpr PresetStep kOutputFilter_2006_2005[] = {
    flag(98, 1),                        // BpEnable
    number(100, 17.0f),                 // BpHigFrq
    text(243, "Yes"),                   // BpPlMode
    text(379, "8"),                     // BpPlOrd
    flag(407, 0),                       // BpPost
    flag(408, 0),                       // BpPost
    number(99, 19000.0f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

// Used by body_2006 alone. At the same slot body_2005_web has the shared
// kPhaseRotatorPrEnableOnPrRot0_71, so there is no 0x2005 twin to keep in step. The last two
// steps, 332 and 333, carry MbI labels but belong to this section's stretch of the body and have
// to stay behind the Pr settings.
constexpr PresetStep kPhaseRotator_2006[] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 0),                      // PrEarly
    number(258, 700.0f),                // PrFrq
    number(259, 1400.0f),               // PrSpd
    number(260, 0.85f),                 // PrRot
    number(261, 0.98f),                 // PrSmoot
    number(332, 112.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

// The Si2 labels also appear on the band rows of the multiband compressor; the settings of this
// section are the ones with ids such as 553, 554 and 555 and not 903, 923 or 913. Down, 0.8017657,
// is set before up, 260.74927, even though its id is the higher one. Level, threshold and limit
// follow in the per-body segment.
constexpr PresetStep kSinglebandCompressor2_2006_2005_1[] = {
    flag(549, 1),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    number(1887, 1.0f),                 // Si2Dens
    number(1888, 1.0f),                 // Si2Aggr
    number(553, 42.355988f),            // Si2Rat
    number(555, 0.8017657f),            // Si2Dwn
    number(554, 260.74927f),            // Si2Ups
    number(824, 0.0f),                  // Si2Brak
    number(2458, 2.0f),                 // Si2AtGa
    number(2459, 3.09f),                // Si2RlGa
    number(2494, 1.2f),                 // Si2UpTr
    number(2717, 0.0f),                 // Si2Spri
};

// Five of the seven steps differ from 0x2005; the knee of 0 and the gate of 0.1 are the same. The
// limit differs most, 115786.66 here against 41062.566, so it lies about 3.7 times above the
// threshold of 31220.752, while in 0x2005 the ratio is only about 1.5.
constexpr PresetStep kSinglebandCompressor2_2006_2[] = {
    number(551, 0.59950614f),           // Si2Amp
    number(823, 1.08f),                 // Si2AmpO
    number(552, 31220.752f),            // Si2Thre
    number(557, 0.0f),                  // Si2Knee
    number(556, 0.1f),                  // Si2Gat
    number(558, 115786.66f),            // Si2Lim
    number(2702, 500.0f),               // Si2LimRl
};

// The limiter release is 374.44556, shorter than the 500 of 0x2006, and threshold and limit are
// lower too. The two gain steps move in opposite directions: 551 is lower than in 0x2006, 823
// slightly higher. Their product, about 0.638 here and 0.647 there, shows how close the two
// settings stay.
constexpr PresetStep kSinglebandCompressor2_2005_2[] = {
    number(551, 0.5849052f),            // Si2Amp
    number(823, 1.09f),                 // Si2AmpO
    number(552, 26570.074f),            // Si2Thre
    number(557, 0.0f),                  // Si2Knee
    number(556, 0.1f),                  // Si2Gat
    number(558, 41062.566f),            // Si2Lim
    number(2702, 374.44556f),           // Si2LimRl
};

// Both Si2DyRi steps mirror those of the post-AGC section, 0 then 1 here against 1 then 0 there,
// and both Si2B1770 flags are off where that section has one on. Copying steps between the two
// sections would therefore change behaviour. The curve comes last, right behind its flag 564.
constexpr PresetStep kSinglebandCompressor2_2006_2005_3[] = {
    number(559, 0.03f),                 // Si2ChSe
    text(822, "Peak"),                  // Si2Dete
    number(821, 1.0f),                  // Si2FB
    number(1878, 0.9f),                 // Si2Look
    number(2506, 0.01f),                // Si2LimD
    flag(1806, 0),                      // Si2FAOn
    number(1807, 1.25f),                // Si2FARat
    number(1855, 1.0f),                 // Si2FMin
    number(1852, 0.0f),                 // Si2FAttF
    number(1853, 1.0f),                 // Si2FRelF
    number(562, 0.0f),                  // Si2DyRi
    number(563, 1.0f),                  // Si2DyRi
    number(2617, 10.0f),                // Si2RmsBS
    number(2618, 1.5678f),              // Si2PkBV
    number(2619, 160.0f),               // Si2PkBS
    number(2620, 3.0f),                 // Si2PkBP
    flag(560, 0),                       // Si2B1770
    flag(561, 0),                       // Si2B1770
    flag(564, 1),                       // Si2PeqOn
    curve(565, kSi2PEQ_2006_2005),      // Si2PEQ
};

// The three numbers differ from 0x2005 and the two flags don't. LdVal is 1.04 here and 1.14 there,
// the bass shelf has strength 0.3 at 160 against 0.35 at 150. The other settings of the section
// follow in four more segments, so this is only its start.
constexpr PresetStep kExtraLoudness_2006_1[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.04f),                   // LdVal
    flag(349, 1),                       // OvEnab
    number(441, 0.3f),                  // LdBsShSt
    number(442, 160.0f),                // LdBsShFr
};

// Sets the higher LdVal of the two bodies, 1.14. Its shelf is a little stronger and sits a little
// lower than in 0x2006. The flags 539 and 349 are repeated here, so turning the section off in one
// body doesn't turn it off in the other.
constexpr PresetStep kExtraLoudness_2005_1[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.14f),                   // LdVal
    flag(349, 1),                       // OvEnab
    number(441, 0.35f),                 // LdBsShSt
    number(442, 150.0f),                // LdBsShFr
};

// Two flags share the label LdOverLq with opposite values, 389 off and 404 on, so the id decides
// which one is meant. LdBsClSt is another repeated label: 409 with 4 is here, 311 follows in the
// per-body segment and 410 with 3 comes in kExtraLoudness_2006_2005_4.
constexpr PresetStep kExtraLoudness_2006_2005_2[] = {
    flag(262, 0),                       // LdBsDc
    flag(212, 0),                       // LdBsPrEn
    flag(213, 1),                       // LdBsPr2S
    number(214, 200.0f),                // LdBsFilt
    number(215, 100.0f),                // LdBsShap
    number(419, 131072.0f),             // LdHiDees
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
    number(395, 37.0f),                 // LdBsClF1
    number(396, 400.0f),                // LdBsClF2
};

// Holds one step, as 311 is the only value that differs between the two long shared stretches of
// this section. It is one of three parameters labelled LdBsClSt; the other two, 409 and 410, are
// common to both bodies.
constexpr PresetStep kExtraLoudness_2006_3[] = {
    number(311, 0.76f),                 // LdBsClSt
};

// 0.78 against 0.76 in 0x2006. The step has to remain between the shared segments _2 and _4, since
// in the body 311 comes after 396 and before 294.
constexpr PresetStep kExtraLoudness_2005_3[] = {
    number(311, 0.78f),                 // LdBsClSt
};

// LdDisHi labels two parameters of different kinds, 411 as a number of 0 and 2518 as a flag that
// is on. The LdDis amounts 312, 292 and 411 are all 0 while the flags 548, 2518 and 2584 are on,
// so an entry of 0 here is a setting of its own and not a row to drop. The per-body curve is the
// only thing that follows.
constexpr PresetStep kExtraLoudness_2006_2005_4[] = {
    number(294, 0.5f),                  // LdBsClDy
    number(545, 0.052f),                // LdBsDely
    number(546, 0.79f),                 // LdBsDeMx
    number(826, 0.5f),                  // LdBsDeSt
    number(547, 20.0f),                 // LdBsDeRs
    number(394, 2.4f),                  // LdSensMi
    number(449, 1.75f),                 // LdSensHi
    number(398, 5.0f),                  // LdSmooW
    number(399, 0.9f),                  // LdSmooSt
    number(400, 0.0f),                  // LdHiDiAl
    number(410, 3.0f),                  // LdBsClSt
    number(443, 0.05f),                 // LdHiPrio
    flag(440, 1),                       // LdAsymBs
    number(465, 1.5f),                  // LdAirSho
    number(466, 0.0f),                  // LdAirLon
    number(467, 0.5f),                  // LdAirSen
    number(445, 0.05f),                 // LdTimeSh
    number(446, 0.1f),                  // LdTimeMi
    number(312, 0.0f),                  // LdDisBs
    number(292, 0.0f),                  // LdDisMi
    number(411, 0.0f),                  // LdDisHi
    flag(548, 1),                       // LdDisPr
    flag(2518, 1),                      // LdDisHi
    flag(2584, 1),                      // LdDisCo
    number(2585, 0.03f),                // LdDisCB
    number(2586, 15.0f),                // LdDisCS
    number(2587, 3.5f),                 // LdDisCT
};

// The last setting of the body. The curve stands alone in its segment because everything between
// 311 and it is shared. Unlike the curves of the sections before, it has 64 points and no flag
// directly in front of it.
constexpr PresetStep kExtraLoudness_2006_5[] = {
    curve(2520, kClPEQ_2006),           // ClPEQ
};

// Ends body_2005_web. The two ClPEQ curves differ in ten points only, so it is easy to take the
// wrong one for equal; the number in the name has to match that of the body.
constexpr PresetStep kExtraLoudness_2005_5[] = {
    curve(2520, kClPEQ_2005),           // ClPEQ
};

}  // namespace

// Entries are in body order, and segments of one section have to stay together in their numbered
// order because groups run across the cuts. Nineteen slots differ from body_2005_web, the other 43
// are the same segments. To change a value of a _2006_2005 segment for one body, split it into the
// part before, a per-body part and the part after; that turns one entry into three, and the bound
// of 62 becomes 64 in both arrays.
const PresetSegment body_2006[62] = {
    kMainGains_2006,
    kDeclipper_2006_2005,
    kNoiseGateNoisEnabOnNoisLevl0_08245867,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214,
    kZadozerEdovovuz2_2006_1,
    kZadozerEdovovuz2_2006_2005_2,
    kZadozerEdovovuz2_2006_3,
    kZadozerEdovovuz2_2006_2005_4,
    kZadozerEdovovuz2XpDetct0_2V2,
    kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2Si2DiffOnV6,
    kZadozerEdovovuz2XpRsLMul1V2,
    kZadozerEdovovuz2XpRsLMul00077V4,
    kZadozerEdovovuz2XpRsLMul00077V2,
    kZadozerEdovovuz2NDChSe0NDLook0_9,
    kZadozerNDRmsBS10,
    kPreCompressor_2006_2005_1,
    kPreCompressor_2006_2,
    kPreCompressor_2006_2005_3,
    kPreCompressor_2006_4,
    kPreCompressor_2006_2005_5,
    kPreCompressor_2006_6,
    kPreCompressorBassAbEnabOffAbRelMax2,
    kPostAgcCompressor_2006_2005,
    kStereo_2006_2005,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_2006,
    kMultibandCompressor3_2006_1,
    kMultibandCompressor3_2006_2005_2,
    kMultibandCompressor3_2006_3,
    kMultibandCompressor3_2006_2005_4,
    kMultibandCompressor3_2006_5,
    kMultibandCompressor3_2006_2005_6,
    kMultibandCompressor3_2006_7,
    kMultibandCompressor3_2006_2005_8,
    kMultibandCompressor3Mb3FAOnOffV2,
    kMultibandCompressor3_2006_9,
    kMultibandCompressor3_2006_2005_10,
    kMultibandCompressor3_2006_11,
    kMultibandCompressor3_2006_2005_12,
    kMultibandCompressor3_2006_13,
    kMultibandCompressor3_2006_2005_14,
    kMultibandCompressorMbEnableOffMbComLim0_4,
    kMultibandCompressorMbClpB012_0671854V2,
    kMultibandCompressorMbClpB012_0671854,
    kMultibandCompressorMbUp_B093_688eMinus05,
    kOutputFilter_2006_2005,
    kBassBoostBbEnableOffBbStren0_54,
    kPhaseRotator_2006,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2,
    kSinglebandCompressor2_2006_2005_1,
    kSinglebandCompressor2_2006_2,
    kSinglebandCompressor2_2006_2005_3,
    kSinglebandCompressorSiEnabOffSiMaxVol0_8,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime10,
    kFinalLimiterFiLiEnabOffFiLiAmp0_9971428,
    kExtraLoudness_2006_1,
    kExtraLoudness_2006_2005_2,
    kExtraLoudness_2006_3,
    kExtraLoudness_2006_2005_4,
    kExtraLoudness_2006_5,
};

// Matches body_2006 slot by slot, so the two lists can be compared line by line. Two slots use
// shared segments where 0x2006 has its own: kCommonLevelsMainPreA26_65 first and
// kPhaseRotatorPrEnableOnPrRot0_71 after the bass boost. The bound of 62 catches only a surplus
// entry at compile time; with one too few, C++ initialises the last element from empty braces if
// its type allows it, so count the entries after removing one.
const PresetSegment body_2005_web[62] = {
    kCommonLevelsMainPreA26_65,
    kDeclipper_2006_2005,
    kNoiseGateNoisEnabOnNoisLevl0_08245867,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214,
    kZadozerEdovovuz2_2005_1,
    kZadozerEdovovuz2_2006_2005_2,
    kZadozerEdovovuz2_2005_3,
    kZadozerEdovovuz2_2006_2005_4,
    kZadozerEdovovuz2XpDetct0_2V2,
    kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2Si2DiffOnV6,
    kZadozerEdovovuz2XpRsLMul1V2,
    kZadozerEdovovuz2XpRsLMul00077V4,
    kZadozerEdovovuz2XpRsLMul00077V2,
    kZadozerEdovovuz2NDChSe0NDLook0_9,
    kZadozerNDRmsBS10,
    kPreCompressor_2006_2005_1,
    kPreCompressor_2005_2,
    kPreCompressor_2006_2005_3,
    kPreCompressor_2005_4,
    kPreCompressor_2006_2005_5,
    kPreCompressor_2005_6,
    kPreCompressorBassAbEnabOffAbRelMax2,
    kPostAgcCompressor_2006_2005,
    kStereo_2006_2005,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_2005,
    kMultibandCompressor3_2005_1,
    kMultibandCompressor3_2006_2005_2,
    kMultibandCompressor3_2005_3,
    kMultibandCompressor3_2006_2005_4,
    kMultibandCompressor3_2005_5,
    kMultibandCompressor3_2006_2005_6,
    kMultibandCompressor3_2005_7,
    kMultibandCompressor3_2006_2005_8,
    kMultibandCompressor3Mb3FAOnOffV2,
    kMultibandCompressor3_2005_9,
    kMultibandCompressor3_2006_2005_10,
    kMultibandCompressor3_2005_11,
    kMultibandCompressor3_2006_2005_12,
    kMultibandCompressor3_2005_13,
    kMultibandCompressor3_2006_2005_14,
    kMultibandCompressorMbEnableOffMbComLim0_4,
    kMultibandCompressorMbClpB012_0671854V2,
    kMultibandCompressorMbClpB012_0671854,
    kMultibandCompressorMbUp_B093_688eMinus05,
    kOutputFilter_2006_2005,
    kBassBoostBbEnableOffBbStren0_54,
    kPhaseRotatorPrEnableOnPrRot0_71,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2,
    kSinglebandCompressor2_2006_2005_1,
    kSinglebandCompressor2_2005_2,
    kSinglebandCompressor2_2006_2005_3,
    kSinglebandCompressorSiEnabOffSiMaxVol0_8,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime10,
    kFinalLimiterFiLiEnabOffFiLiAmp0_9971428,
    kExtraLoudness_2005_1,
    kExtraLoudness_2006_2005_2,
    kExtraLoudness_2005_3,
    kExtraLoudness_2006_2005_4,
    kExtraLoudness_2005_5,
};

}  // namespace vantrel::body_tables
