// The web and generic preset bodies of 0x22004 and 0x22002 (each serves its
// generic "(soft)" row and its web/DAB/HD row): every setting, curve points
// included, in body order, one segment per section, a section the two set
// alike being one segment (0x22004: 3,176 settings, 0x22002: 3,171, without
// the Dovo Duze placement and high-pass, the Multiband Compressor 5 filter
// combination and the FM lossy-output pair, and with Dovo Duze after Multiband
// Compressor 5). The middle stretch of the 0x22002 Multiband Compressor 5
// (from the limiter of band 8 to the first coupling value) is the one 0x22003
// sends, so that section stands in three segments. Curve points run from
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

// Rows run in index order and cover points 0 to 255 without gap or overlap, both ends of a run
// being included: run(0, 7) is followed by at(8), whose two values fill 8 and 9, and then by
// run(10, 12). The curve breaks sharply inside one row: at(24) holds 5.3877554 for points 27 and
// 28 and -6.1904764 for point 29. From -7.074829 at 30 to 32 it climbs to -4.2176867 at 127 and
// passes zero between 130 and 131. Point 212 is a single 0.0 between two runs of 10, so those runs
// cannot be joined into one.
constexpr auto kPhEqPeq_1895_22004 = curve_points<256>({
    run(0, 7, 0.0f, kGiven),
    at(8, {8.911564f, 8.911564f}, kChosen),
    run(10, 12, 8.238095f, kChosen),
    at(13, {7.680272f, 7.680272f, 7.120182f}, kChosen),
    at(16, {7.120182f, 6.8843536f, 6.8843536f, 6.568027f, 6.568027f, 6.3333335f, 6.0986395f, 6.0986395f}, kChosen),
    at(24, {5.7789116f, 5.7789116f, 5.5442176f, 5.3877554f, 5.3877554f, -6.1904764f}, kChosen),
    run(30, 32, -7.074829f, kChosen),
    at(33, {-7.0f, -6.92517f, -6.8503404f, -6.782313f, -6.707483f, -6.632653f, -6.557823f}, kChosen),
    at(40, {-6.482993f, -6.408163f, -6.340136f, -6.265306f}, kChosen),
    run(44, 46, -6.1904764f, kGiven),
    at(47, {-6.176871f}, kChosen),
    at(48, {-6.1564627f, -6.1292515f, -6.102041f, -6.07483f, -6.047619f, -6.020408f, -5.9931974f, -5.9659863f}, kChosen),
    at(56, {-5.931973f, -5.904762f, -5.877551f, -5.8503404f, -5.823129f, -5.7959185f, -5.7687073f, -5.7414966f}, kChosen),
    at(64, {-5.7142854f, -5.680272f, -5.6462584f, -5.612245f, -5.5782313f, -5.5442176f, -5.5102043f, -5.4761906f}, kChosen),
    at(72, {-5.442177f, -5.408163f, -5.37415f, -5.340136f, -5.3061223f, -5.272109f, -5.2380953f, -5.2040815f}, kChosen),
    run(80, 90, -5.170068f, kGiven),
    at(91, {-5.1496596f, -5.1292515f, -5.1156464f, -5.095238f, -5.07483f}, kChosen),
    at(96, {-5.0566893f, -5.0272107f, -5.0f, -4.9727893f, -4.945578f, -4.911565f, -4.8843536f, -4.857143f}, kChosen),
    at(104, {-4.8299317f, -4.802721f, -4.7755103f, -4.748299f, -4.714286f, -4.6870747f, -4.659864f, -4.632653f}, kChosen),
    at(112, {-4.6031747f, -4.557823f, -4.5102043f, -4.4693875f}, kChosen),
    run(116, 126, -4.421768f, kGiven),
    at(127, {-4.2176867f}, kGiven),
    at(128, {-1.9047618f, -1.2517006f, -0.5986394f, 0.06122449f, 0.71428573f, 1.3673469f, 2.0204082f, 2.680272f}, kChosen),
    at(136, {3.3333328f, 4.0272107f, 4.727891f, 5.4217687f, 6.122449f, 6.8163266f, 7.517007f, 8.210884f}, kChosen),
    at(144, {8.911564f, 9.204082f, 9.503402f, 9.795918f, 9.782313f, 9.761905f, 9.7483f, 9.734694f}, kChosen),
    at(152, {9.714286f, 9.700681f, 9.687075f, 9.67347f, 9.653061f, 9.639456f, 9.625851f, 9.605442f}, kChosen),
    at(160, {9.591837f, 9.5986395f, 9.5986395f, 9.605442f, 9.612245f, 9.612245f, 9.619047f, 9.619047f}, kChosen),
    at(168, {9.625851f, 9.632653f, 9.632653f, 9.639456f, 9.639456f, 9.646258f, 9.653061f, 9.653061f}, kChosen),
    at(176, {9.659863f}, kChosen),
    run(177, 179, 9.666667f, kChosen),
    at(180, {9.67347f, 9.67347f, 9.680272f, 9.680272f}, kChosen),
    at(184, {9.687075f, 9.687075f, 9.693877f, 9.693877f, 9.700681f}, kChosen),
    run(189, 191, 9.707483f, kChosen),
    at(192, {9.714286f, 9.741497f, 9.761905f, 9.789116f, 9.816326f, 9.836735f, 9.863946f, 9.891156f}, kChosen),
    at(200, {9.918367f, 9.938775f, 9.965986f}, kChosen),
    run(203, 211, 1.0e+01f, kChosen),
    at(212, {0.0f}, kGiven),
    run(213, 219, 1.0e+01f, kChosen),
    run(220, 255, 9.523809f, kChosen)});

// The first 57 points look flat but are not one run. Points 10 to 12 hold -11.999999, which as a
// float is one representable step away from -12.0, and 37 to 39 hold -11.918367, so merging the
// rows would change what is sent. The real rise starts with a jump from -12.0 at point 56 to
// -5.7142854 at 57. After a plateau of 0.9795917 at 97 to 108 the curve sinks to -4.5714283 at 159
// to 161, then climbs to 3.9183679. Point 212 is a lone 0.0, the fifth value of the row that
// starts at 208.
constexpr auto kAgPEQ_1548_22004 = curve_points<256>({
    run(0, 9, -12.0f, kGiven),
    run(10, 12, -11.999999f, kGiven),
    run(13, 36, -12.0f, kGiven),
    run(37, 39, -11.918367f, kGiven),
    run(40, 56, -12.0f, kGiven),
    at(57, {-5.7142854f, -5.4489794f, -5.1836734f, -4.9183674f, -4.632653f, -4.367347f, -4.102041f}, kChosen),
    at(64, {-3.8367348f, -3.6530612f, -3.4489796f, -3.2448978f, -3.0612245f, -2.857143f, -2.6734693f, -2.4693878f}, kChosen),
    at(72, {-2.2857144f, -2.0816326f, -1.8979592f, -1.6938776f, -1.5102041f, -1.3061224f, -1.1224489f, -0.9183673f}, kChosen),
    at(80, {-0.7346935f, -0.59183675f, -0.4489796f, -0.2857143f, -0.14285715f, 0.0f, 0.08163265f, 0.1632653f}, kChosen),
    at(88, {0.24489796f, 0.3265306f, 0.40816328f, 0.48979592f, 0.5714286f, 0.6530612f, 0.7346939f, 0.81632656f}, kChosen),
    at(96, {0.8979592f}, kChosen),
    run(97, 108, 0.9795917f, kGiven),
    at(109, {0.93877554f, 0.8979592f, 0.85714287f}, kChosen),
    at(112, {0.8163267f, 0.75510204f, 0.71428573f, 0.6530612f, 0.59183675f, 0.5510204f, 0.48979592f, 0.42857143f}, kChosen),
    at(120, {0.3877551f, 0.3265306f, 0.26530612f, 0.2244898f, 0.1632653f, 0.10204082f, 0.06122449f, 0.0f}, kChosen),
    at(128, {-0.0816321f, -0.20408164f, -0.3469388f, -0.46938777f, -0.6122449f, -0.7346939f, -0.877551f, -1.0f}, kChosen),
    at(136, {-1.1428572f, -1.2653061f, -1.4081633f, -1.5510204f, -1.6734694f, -1.8163265f, -1.9387755f, -2.0816326f}, kChosen),
    at(144, {-2.204082f, -2.367347f, -2.510204f, -2.6734693f, -2.8367348f, -3.0f, -3.142857f, -3.3061225f}, kChosen),
    at(152, {-3.4693878f, -3.632653f, -3.7755103f, -3.9387755f, -4.102041f, -4.265306f, -4.408163f}, kChosen),
    run(159, 161, -4.5714283f, kGiven),
    at(162, {-4.265306f, -3.9387755f, -3.632653f, -3.3061225f, -3.0f, -2.6734693f}, kChosen),
    at(168, {-2.367347f, -2.0408163f, -1.7346939f, -1.4081633f, -1.1020408f, -0.7755102f, -0.46938777f, -0.14285715f}, kChosen),
    at(176, {0.1632646f, 0.3265306f, 0.46938777f, 0.63265306f, 0.79591835f, 0.9591837f, 1.1020408f, 1.2653061f}, kChosen),
    at(184, {1.4285715f, 1.5918367f, 1.7346939f, 1.8979592f, 2.0612245f, 2.2244897f, 2.3877552f, 2.5306122f}, kChosen),
    at(192, {2.6938777f, 2.7755103f, 2.8367348f, 2.9183674f, 2.9795918f, 3.0612245f, 3.122449f, 3.2040815f}, kChosen),
    at(200, {3.2653062f, 3.3469388f, 3.4081633f, 3.489796f, 3.5510204f, 3.632653f, 3.6938775f, 3.7755103f}, kChosen),
    at(208, {3.8367348f, 3.857143f, 3.8979592f, 3.9183679f, 0.0f}, kChosen),
    run(213, 227, 3.9183679f, kChosen),
    at(228, {3.8367348f, 3.7346938f, 3.6530612f, 3.5714285f}, kChosen),
    at(232, {3.4693878f, 3.3877552f, 3.3061225f, 3.2244897f, 3.122449f, 3.0408163f, 2.9591837f, 2.857143f}, kChosen),
    at(240, {2.7755103f, 2.6530612f, 2.510204f, 2.3877552f, 2.2448978f, 2.122449f, 2.0f, 1.8571428f}, kChosen),
    at(248, {1.7346939f, 1.5918367f, 1.4693878f, 1.3469387f, 1.2040817f, 1.0816326f, 0.93877554f, 0.8163267f}, kChosen)});

// The low end moves in small groups of equal points: 0 and 1 share 5.2244897, 2 to 4 share
// 4.734694, 5 to 7 share 4.4081635, and the value then goes up again to 4.8163266 at 10 to 12
// before the long fall. The lowest plateau is -6.8571424 at 71 to 76. Near the top, 205 to 211 and
// 213 to 216 hold 2.530612 around a single 0.0 at 212, and 217 to 234 hold the slightly lower
// 2.4489799, so these are four rows and not one. The last point drops from -5.7142854 to -12.0.
constexpr auto kPACPEQ_1275_22004 = curve_points<256>({
    at(0, {5.2244897f, 5.2244897f}, kChosen),
    run(2, 4, 4.734694f, kGiven),
    run(5, 7, 4.4081635f, kGiven),
    at(8, {4.612245f, 4.612245f}, kChosen),
    run(10, 12, 4.8163266f, kGiven),
    at(13, {4.6020412f, 4.6020412f, 4.2448974f}, kChosen),
    at(16, {4.2448974f, 4.0f, 4.0f, 3.6938777f, 3.6938777f, 3.4489796f, 3.2142859f, 3.2142859f}, kChosen),
    at(24, {2.8979592f, 2.8979592f, 2.6530612f, 2.4285715f, 2.4285715f, 2.1836734f, 2.0204082f, 1.7142853f}, kChosen),
    at(32, {1.7142853f, 1.5102041f, 1.2857143f, 1.0816326f, 0.877551f, 0.67346936f, 0.4489796f, 0.24489796f}, kChosen),
    at(40, {0.040816326f, -0.040816326f, -0.5102041f, -0.97959185f, -1.4489796f, -1.9387755f, -2.4081633f, -2.877551f}, kChosen),
    at(48, {-3.346939f, -3.5306122f, -3.7346938f, -3.9183674f, -4.102041f, -4.285714f, -4.4897957f, -4.6734695f}, kChosen),
    at(56, {-4.857143f, -5.0408163f, -5.244898f, -5.428571f, -5.612245f, -5.7959185f, -5.979592f, -6.1836734f}, kChosen),
    at(64, {-6.367347f, -6.428571f, -6.5102043f, -6.571429f, -6.6530614f, -6.714286f, -6.7959185f}, kChosen),
    run(71, 76, -6.8571424f, kGiven),
    at(77, {-6.7959185f, -6.734694f, -6.6734695f}, kChosen),
    at(80, {-6.6122446f, -6.5102043f, -6.408163f, -6.3061223f, -6.2040815f, -6.102041f, -6.0f, -5.897959f}, kChosen),
    at(88, {-5.7959185f, -5.6938777f, -5.591837f, -5.4897957f, -5.387755f, -5.285714f, -5.1836734f, -5.0816326f}, kChosen),
    run(96, 98, -4.979592f, kGiven),
    at(99, {-4.897959f, -4.7959185f, -4.714286f, -4.632653f, -4.5510206f}, kChosen),
    at(104, {-4.4489794f, -4.367347f, -4.285714f, -4.1836734f, -4.102041f, -4.020408f, -3.9387755f, -3.8367348f}, kChosen),
    at(112, {-3.7551026f, -3.6938775f, -3.632653f, -3.5714285f, -3.510204f, -3.4489796f, -3.3877552f, -3.3265307f}, kChosen),
    at(120, {-3.2653062f, -3.2040815f, -3.142857f, -3.0816326f, -3.0204082f, -2.9591837f, -2.8979592f, -2.8367348f}, kChosen),
    at(128, {-2.7755098f, -2.6938775f, -2.6122448f, -2.5306122f, -2.4489796f, -2.367347f, -2.2857144f, -2.2040815f}, kChosen),
    at(136, {-2.122449f, -2.0408163f, -1.9591837f, -1.8775511f, -1.7959183f, -1.7142857f, -1.6326531f, -1.5510204f}, kChosen),
    at(144, {-1.469387f, -1.4081633f, -1.3469387f, -1.3061224f, -1.244898f, -1.1836735f, -1.1224489f, -1.0816326f}, kChosen),
    at(152, {-1.0204082f, -0.9591837f, -0.9183673f, -0.85714287f, -0.79591835f, -0.7346939f, -0.6938776f, -0.63265306f}, kChosen),
    at(160, {-0.5714293f, -0.46938777f, -0.3877551f, -0.2857143f, -0.18367347f, -0.10204082f, 0.0f, 0.040816326f}, kChosen),
    at(168, {0.10204082f, 0.14285715f, 0.20408164f, 0.24489796f, 0.2857143f, 0.3469388f, 0.3877551f, 0.4489796f}, kChosen),
    at(176, {0.4897957f, 0.5510204f, 0.63265306f, 0.6938776f, 0.7755102f, 0.8367347f, 0.9183673f, 0.97959185f}, kChosen),
    at(184, {1.0612245f, 1.1224489f, 1.2040817f, 1.2653061f, 1.3469387f, 1.4081633f, 1.4897959f, 1.5510204f}, kChosen),
    at(192, {1.6326528f, 1.6938776f, 1.7755102f, 1.8367347f, 1.9183674f, 1.9795918f, 2.0408163f, 2.122449f}, kChosen),
    at(200, {2.1836734f, 2.2448978f, 2.3265307f, 2.3877552f, 2.4693878f}, kChosen),
    run(205, 211, 2.530612f, kGiven),
    at(212, {0.0f}, kChosen),
    run(213, 216, 2.530612f, kGiven),
    run(217, 234, 2.4489799f, kGiven),
    at(235, {2.3469388f, 2.2244897f, 2.122449f, 2.0204082f, 1.8979592f}, kChosen),
    at(240, {1.7959185f, 1.5510204f, 1.2857143f, 1.0408163f, 0.79591835f, 0.5510204f, 0.2857143f, 0.040816326f}, kChosen),
    at(248, {-0.040816326f, -0.97959185f, -1.9387755f, -2.877551f, -3.8163266f, -4.7755103f, -5.7142854f, -12.0f}, kChosen)});

// Between two raised ends lies a long run of 0.0 from point 116 to 209, 94 points in all. The
// small values beside it are not mirror images: point 210 is 0.0612249 while 215 to 218 are
// -0.0612241, which differ in the last digit, so one cannot be made by negating the other. The low
// hump jumps from 0.0612249 at point 18 to 1.897959 at 19 and holds 3.7959182 from 37 to 56. The
// high end rises from point 222 to 4.285714 at 247 to 254, and the final point steps back to
// 4.22449 in a row of its own because its tag changes too.
constexpr auto kEqPeq_1004_22004 = curve_points<256>({
    at(0, {0.3673468f, 0.3673468f}, kGiven),
    run(2, 4, 0.3061227f, kGiven),
    run(5, 7, 0.1836734f, kGiven),
    run(8, 18, 0.0612249f, kGiven),
    at(19, {1.897959f, 1.897959f, 2.122449f, 2.2755103f, 2.2755103f}, kChosen),
    at(24, {2.5f, 2.5f, 2.6530612f, 2.8163266f, 2.8163266f, 2.9795918f, 3.0816326f, 3.3061228f}, kChosen),
    at(32, {3.3061228f, 3.4081633f, 3.510204f, 3.5918367f, 3.6938775f}, kChosen),
    run(37, 56, 3.7959182f, kGiven),
    at(57, {3.7755103f, 3.7551022f, 3.7346938f, 3.6938775f, 3.6734693f, 3.6530612f, 3.632653f}, kChosen),
    at(64, {3.6122448f, 3.5306122f, 3.4285715f, 3.3469388f, 3.2653062f, 3.1632652f, 3.0816326f, 3.0f}, kChosen),
    at(72, {2.8979592f, 2.8163266f, 2.7346938f, 2.6530612f, 2.5510204f, 2.4693878f, 2.3877552f, 2.2857144f}, kChosen),
    at(80, {2.2040815f, 1.8163265f, 1.4285715f, 1.0204082f, 0.63265306f}, kChosen),
    run(85, 90, 0.2448983f, kGiven),
    run(91, 113, 0.1836734f, kGiven),
    at(114, {0.1224485f, 0.1224485f}, kGiven),
    run(116, 209, 0.0f, kGiven),
    at(210, {0.0612249f}, kGiven),
    run(211, 214, 0.0f, kGiven),
    run(215, 218, -0.0612241f, kChosen),
    run(219, 221, 0.0f, kGiven),
    at(222, {0.24489796f, 0.48979592f}, kChosen),
    at(224, {0.7346938f, 0.93877554f, 1.1224489f, 1.3265306f, 1.5102041f, 1.7142857f, 1.8979592f, 2.1020408f}, kChosen),
    at(232, {2.3061225f, 2.489796f, 2.6938775f, 2.877551f, 3.0816326f, 3.2653062f, 3.4693878f, 3.6530612f}, kChosen),
    at(240, {3.857143f, 3.9183674f, 3.9795918f, 4.0408163f, 4.102041f, 4.163265f, 4.2244897f}, kChosen),
    run(247, 254, 4.285714f, kChosen),
    at(255, {4.22449f}, kGiven)});

// Here every row has the tag kChosen, unlike the other curves in this group of tables. The curve
// climbs from -11.918367 at the bottom to 0.0 at point 177 and on to 2.7755103, but it is not
// strictly rising, so do not sort or smooth it. Point 101 goes back to -5.9591837 after the run of
// -5.877551, and 119 is -4.979592 between two neighbours of -4.8163266. Point 212 is 0.0 between
// 2.4489799 and 2.530612. After the runs at 236 to 243 it falls away and ends at -0.4081635.
constexpr auto kSi2PEQ_565_22004 = curve_points<256>({
    run(0, 7, -11.918367f, kChosen),
    at(8, {-11.836735f, -11.836735f}, kChosen),
    run(10, 12, -11.693877f, kChosen),
    at(13, {-11.551021f, -11.551021f, -11.428571f}, kChosen),
    at(16, {-11.428571f, -11.32653f, -11.32653f, -11.204082f, -11.204082f, -11.102041f, -11.0f, -11.0f}, kChosen),
    at(24, {-10.877551f, -10.877551f, -10.795918f, -10.693877f, -10.693877f, -10.591837f, -10.530612f, -10.408163f}, kChosen),
    at(32, {-10.408163f, -10.367347f, -10.306123f, -10.265306f, -10.22449f, -10.163265f, -10.122449f, -10.061225f}, kChosen),
    at(40, {-10.020409f, -9.979591f, -9.918367f, -9.877551f, -9.836735f, -9.77551f, -9.734694f, -9.67347f}, kChosen),
    at(48, {-9.632654f, -9.510204f, -9.408163f, -9.285714f, -9.163265f, -9.040816f, -8.938775f, -8.816326f}, kChosen),
    at(56, {-8.693877f, -8.571428f, -8.469388f, -8.346939f, -8.22449f, -8.102041f, -7.979592f, -7.877551f}, kChosen),
    at(64, {-7.7551017f, -7.6530614f, -7.571429f, -7.4693875f, -7.387755f, -7.285714f, -7.2040815f, -7.102041f}, kChosen),
    at(72, {-7.020408f, -6.9387755f, -6.836735f, -6.755102f, -6.6530614f, -6.571429f, -6.4693875f, -6.387755f}, kChosen),
    at(80, {-6.2857146f, -6.244898f, -6.2244897f, -6.1836734f, -6.142857f, -6.122449f, -6.0816326f, -6.0408163f}, kChosen),
    at(88, {-6.020408f, -5.979592f, -5.9387755f, -5.9183674f}, kChosen),
    run(92, 100, -5.877551f, kChosen),
    at(101, {-5.9591837f, -5.877551f, -5.8163266f}, kChosen),
    at(104, {-5.755102f, -5.6734695f, -5.612245f, -5.5510206f, -5.4897957f, -5.428571f, -5.3469386f, -5.285714f}, kChosen),
    at(112, {-5.2244897f, -5.163265f, -5.0816326f, -5.020408f, -4.9591837f, -4.877551f, -4.8163266f, -4.979592f}, kChosen),
    at(120, {-4.8163266f, -4.734694f, -4.6530614f, -4.571429f, -4.4897957f, -4.408163f, -4.3265305f, -4.244898f}, kChosen),
    at(128, {-4.1632648f, -4.0816326f, -4.0f, -3.9183674f, -3.8367348f, -3.7551022f, -3.6734693f, -3.5918367f}, kChosen),
    at(136, {-3.510204f, -3.4285715f, -3.3469388f, -3.2653062f, -3.1836734f, -3.1020408f, -3.0204082f, -2.9387755f}, kChosen),
    at(144, {-2.8571434f, -2.7755103f, -2.6734693f, -2.5918367f, -2.489796f, -2.4081633f, -2.3061225f, -2.2244897f}, kChosen),
    at(152, {-2.122449f, -2.0408163f, -1.9387755f, -1.8571428f, -1.755102f, -1.6530613f, -1.5714285f, -1.4693878f}, kChosen),
    at(160, {-1.3877549f, -1.3061224f, -1.2244898f, -1.1428572f, -1.0612245f, -0.97959185f, -0.8979592f, -0.81632656f}, kChosen),
    at(168, {-0.7346939f, -0.6530612f, -0.5714286f, -0.48979592f, -0.40816328f, -0.3265306f, -0.24489796f, -0.1632653f}, kChosen),
    at(176, {-0.0816321f, 0.0f, 0.10204082f, 0.20408164f, 0.30612245f, 0.40816328f, 0.5102041f, 0.6122449f}, kChosen),
    at(184, {0.71428573f, 0.8367347f, 0.93877554f, 1.0408163f, 1.1428572f, 1.244898f, 1.3469387f, 1.4489796f}, kChosen),
    at(192, {1.5510206f, 1.5918367f, 1.6530613f, 1.6938776f, 1.7346939f, 1.7755102f, 1.8367347f, 1.8775511f}, kChosen),
    at(200, {1.9183674f, 1.9591837f, 2.0f, 2.0612245f, 2.1020408f, 2.142857f, 2.1836734f, 2.2448978f}, kChosen),
    at(208, {2.2857141f, 2.3469388f, 2.3877552f, 2.4489799f, 0.0f, 2.530612f, 2.5714285f, 2.5918367f}, kChosen),
    at(216, {2.632653f, 2.6734693f, 2.7142856f, 2.7346938f, 2.7755103f, 2.7755103f, 2.6938775f, 2.7755103f}, kChosen),
    run(224, 229, 2.612245f, kChosen),
    at(230, {2.632653f, 2.6530612f}, kChosen),
    at(232, {2.6734693f, 2.7142856f, 2.7346938f, 2.7551022f}, kChosen),
    run(236, 240, 2.7755103f, kChosen),
    run(241, 243, 2.612245f, kChosen),
    at(244, {2.4489799f, 2.3061225f, 2.142857f, 2.0f}, kChosen),
    at(248, {1.8571428f, 1.6938776f, 1.5510206f, 1.3265306f, 1.1020408f, 0.877551f, 0.6530614f, -0.4081635f}, kChosen)});

constexpr auto kClPEQ_2520_22004 = curve_points<64>({
    at(0, {0.5136187f, 0.7003891f}, kChosen),
    run(2, 4, 0.7470818f, kChosen),
    run(5, 15, 0.7003891f, kChosen),
    at(16, {0.4669261f, 0.233463f}, kChosen),
    run(18, 63, 0.0f, kGiven)});

// The values never rise from one point to the next: the curve starts at 40.612244, falls by
// roughly 0.4 a point through the middle, and reaches 0.4081643 at points 109 and 110. From 111 to
// 255 it is exactly 0.0. As a check of the slope, point 64 is 18.775509 and point 72 is 15.346939,
// which is 3.42857 over eight points, or about 0.43 each. The first entries come in groups of two
// or three equal values, so an index cannot be worked out there by assuming an even slope.
constexpr auto kPhEqPeq_1895_22002 = curve_points<256>({
    at(0, {40.612244f, 40.612244f}, kChosen),
    run(2, 4, 40.013607f, kChosen),
    run(5, 7, 39.12925f, kChosen),
    at(8, {38.387756f, 38.387756f}, kChosen),
    run(10, 12, 37.64626f, kChosen),
    at(13, {36.908165f, 36.908165f, 36.316326f}, kChosen),
    at(16, {36.316326f, 35.72449f, 35.72449f, 35.132652f, 35.132652f, 34.69388f, 34.244896f, 34.244896f}, kChosen),
    at(24, {33.65306f, 33.65306f, 33.204082f, 32.765305f, 32.765305f, 32.32653f, 32.02041f, 31.428574f}, kChosen),
    at(32, {31.428574f, 31.040817f, 30.632652f, 30.244898f, 29.857143f, 29.44898f, 29.061224f, 28.65306f}, kChosen),
    at(40, {28.265306f, 27.87755f, 27.469387f, 27.081633f, 26.693878f, 26.285715f, 25.897959f, 25.489796f}, kChosen),
    at(48, {25.102041f, 24.714285f, 24.306122f, 23.918367f, 23.510204f, 23.12245f, 22.734694f, 22.32653f}, kChosen),
    at(56, {21.938776f, 21.55102f, 21.142857f, 20.755102f, 20.34694f, 19.959183f, 19.571428f, 19.163265f}, kChosen),
    at(64, {18.775509f, 18.34694f, 17.918367f, 17.489796f, 17.061224f, 16.632652f, 16.204082f, 15.77551f}, kChosen),
    at(72, {15.346939f, 14.938775f, 14.510204f, 14.081633f, 13.653061f, 13.22449f, 12.795918f, 12.367347f}, kChosen),
    at(80, {11.938775f, 11.510204f, 11.081633f, 10.653061f, 10.22449f, 9.795918f, 9.367347f, 8.938775f}, kChosen),
    at(88, {8.510204f, 8.102041f, 7.6734695f, 7.244898f, 6.8163266f, 6.387755f, 5.9591837f, 5.5306125f}, kChosen),
    at(96, {5.102041f, 4.734694f, 4.387755f, 4.020408f, 3.6530612f, 3.3061225f, 2.9387755f, 2.5714285f}, kChosen),
    at(104, {2.2040815f, 1.8571428f, 1.4897959f, 1.1224489f, 0.7755102f, 0.4081643f, 0.4081643f}, kChosen),
    run(111, 255, 0.0f, kGiven)});

// Two separate plateaus stand out: 2.0408163 at points 94 to 100 and 3.4285712 at 206 to 209, with
// a low stretch of 0.1632646 at 118 to 135 between them. Point 83 is -0.4897957 and 84 is
// 0.0816332, a wider step than those around it, and both sit in the one row that starts at 80.
// Because an at() row only names its first index, adding or dropping a value inside it shifts the
// values after it. The row at 80 must therefore keep its eight values so that at(88) still follows
// directly.
constexpr auto kAgPEQ_1548_22002 = curve_points<256>({
    at(0, {-10.530613f, -10.530613f}, kGiven),
    run(2, 4, -10.136054f, kChosen),
    run(5, 7, -9.557823f, kChosen),
    at(8, {-9.071428f, -9.071428f}, kChosen),
    run(10, 12, -8.585034f, kChosen),
    at(13, {-8.091837f, -8.091837f, -7.7040815f}, kChosen),
    at(16, {-7.7040815f, -7.316326f, -7.316326f, -6.9285717f, -6.9285717f, -6.632653f, -6.336735f, -6.336735f}, kChosen),
    at(24, {-5.9489794f, -5.9489794f, -5.6530614f, -5.367347f, -5.367347f, -5.0816326f, -4.877551f, -4.4897957f}, kChosen),
    at(32, {-4.4897957f, -4.408163f, -4.3265305f, -4.265306f, -4.1836734f, -4.102041f, -4.020408f, -3.9591837f}, kChosen),
    at(40, {-3.877551f, -3.7959185f, -3.7142856f, -3.6530612f, -3.5714285f, -3.489796f, -3.4081633f, -3.3469388f}, kChosen),
    at(48, {-3.2653062f, -3.1836734f, -3.1020408f, -3.0408163f, -2.9591837f, -2.877551f, -2.7959185f, -2.7346938f}, kChosen),
    at(56, {-2.6530612f, -2.5714285f, -2.489796f, -2.4285715f, -2.3469388f, -2.2653062f, -2.1836734f, -2.122449f}, kChosen),
    at(64, {-2.0408163f, -1.9591837f, -1.8775511f, -1.7959183f, -1.7142857f, -1.6326531f, -1.5510204f, -1.4693878f}, kChosen),
    at(72, {-1.3877552f, -1.3061224f, -1.2244898f, -1.1428572f, -1.0612245f, -0.97959185f, -0.8979592f, -0.81632656f}, kChosen),
    at(80, {-0.7346939f, -0.6530612f, -0.5714286f, -0.4897957f, 0.0816332f, 0.2857143f, 0.46938777f, 0.67346936f}, kChosen),
    at(88, {0.85714287f, 1.0612245f, 1.2653061f, 1.4489796f, 1.6530613f, 1.8367347f}, kChosen),
    run(94, 100, 2.0408163f, kGiven),
    at(101, {1.9387755f, 1.8367347f, 1.7346939f}, kChosen),
    at(104, {1.6326531f, 1.5102041f, 1.4081633f, 1.3061224f, 1.2040817f, 1.1020408f, 1.0f, 0.8979592f}, kChosen),
    at(112, {0.79591835f, 0.6938776f, 0.5714286f, 0.46938777f, 0.36734694f, 0.26530612f}, kChosen),
    run(118, 135, 0.1632646f, kGiven),
    run(136, 144, 0.3265311f, kGiven),
    at(145, {0.3877551f, 0.42857143f, 0.48979592f, 0.53061223f, 0.59183675f, 0.63265306f, 0.6938776f}, kChosen),
    at(152, {0.7346939f, 0.79591835f, 0.8367347f, 0.8979592f, 0.93877554f, 1.0f, 1.0408163f, 1.0816326f}, kChosen),
    at(160, {1.1428571f, 1.2040817f, 1.2653061f, 1.3265306f, 1.3673469f, 1.4285715f, 1.4897959f, 1.5510204f}, kChosen),
    at(168, {1.6122448f, 1.6734694f, 1.7346939f, 1.7959183f, 1.8367347f, 1.8979592f, 1.9591837f, 2.0204082f}, kChosen),
    at(176, {2.0816326f, 2.142857f, 2.2040815f, 2.2653062f, 2.3061225f, 2.367347f, 2.4285715f, 2.489796f}, kChosen),
    at(184, {2.5510204f, 2.6122448f, 2.6734693f, 2.7346938f, 2.7755103f, 2.8367348f, 2.8979592f, 2.9591837f}, kChosen),
    at(192, {3.0204082f, 3.0408163f, 3.0816326f, 3.1020408f, 3.142857f, 3.1632652f, 3.2040815f, 3.2244897f}, kChosen),
    at(200, {3.2448978f, 3.2857144f, 3.3061225f, 3.3469388f, 3.367347f, 3.4081633f}, kChosen),
    run(206, 209, 3.4285712f, kGiven),
    at(210, {3.3061225f, 3.1632652f, 3.0408163f, 2.8979592f, 2.7755103f, 2.6530612f}, kChosen),
    at(216, {2.510204f, 2.3877552f, 2.2448978f, 2.122449f, 2.0f, 1.8571428f, 1.7346939f, 1.5918367f}, kChosen),
    at(224, {1.4693874f, 1.4081633f, 1.3469387f, 1.2857143f, 1.2244898f, 1.1632653f, 1.1020408f, 1.0408163f}, kChosen),
    at(232, {0.97959185f, 0.9183673f, 0.85714287f, 0.7755102f, 0.71428573f, 0.6530612f, 0.59183675f, 0.53061223f}, kChosen),
    at(240, {0.46938777f, 0.40816328f, 0.3469388f, 0.2857143f, 0.2244898f}, kChosen),
    run(245, 255, 0.1632646f, kChosen)});

// From point 92 to 250 the curve stays within about 0.12 of zero, yet it takes many short rows
// because it flips between 0.0 and one small step. Between 153 and 185, for instance, runs of
// -0.0612241 are cut by single zeros at 158, 164, 170, 176 and 182. Rounding those rows away would
// change the points that are sent. The tag is set for a whole row, so it also forces cuts: 131 is
// 0.0 with kGiven between two runs with kChosen. The last five points end in -9.0 at 255, right
// after -0.3061227 at 254.
constexpr auto kEqPeq_1004_22002 = curve_points<256>({
    at(0, {0.5510201f, 0.5510201f}, kGiven),
    run(2, 4, 0.877551f, kChosen),
    run(5, 7, 1.3673469f, kChosen),
    at(8, {1.7755102f, 1.7755102f}, kChosen),
    run(10, 12, 2.1836734f, kChosen),
    at(13, {2.5714285f, 2.5714285f, 2.8979592f}, kChosen),
    at(16, {2.8979592f, 3.2244897f, 3.2244897f, 3.5510204f, 3.5510204f, 3.7959185f, 4.0408163f, 4.0408163f}, kChosen),
    run(24, 26, 4.285714f, kGiven),
    at(27, {4.22449f, 4.22449f, 4.285714f, 4.22449f, 4.163265f}, kGiven),
    at(32, {4.163265f, 3.8163266f, 3.489796f, 3.1632652f, 2.8163266f, 2.489796f}, kChosen),
    run(38, 48, 2.1428573f, kGiven),
    run(49, 55, 2.0204082f, kGiven),
    at(56, {2.1428573f}, kGiven),
    run(57, 66, 2.2040815f, kGiven),
    at(67, {2.122449f, 2.0408163f, 1.9591837f, 1.8571428f, 1.7755102f}, kChosen),
    at(72, {1.6938776f, 1.6122448f, 1.5306122f, 1.4489796f, 1.3469387f, 1.2653061f, 1.1836735f, 1.1020408f}, kChosen),
    at(80, {1.0204082f, 0.93877554f, 0.85714287f, 0.75510204f, 0.67346936f, 0.59183675f, 0.5102041f, 0.42857143f}, kChosen),
    at(88, {0.3469388f, 0.24489796f, 0.1632653f, 0.08163265f}, kChosen),
    run(92, 94, 0.0f, kChosen),
    run(95, 104, 0.0612249f, kChosen),
    run(105, 111, 0.0f, kChosen),
    at(112, {0.0612249f}, kChosen),
    run(113, 123, 0.0f, kGiven),
    at(124, {0.0612249f, 0.0f}, kChosen),
    run(126, 130, 0.0612249f, kChosen),
    at(131, {0.0f}, kGiven),
    run(132, 136, 0.0612249f, kChosen),
    run(137, 141, 0.0f, kGiven),
    at(142, {0.0612249f}, kChosen),
    run(143, 147, 0.0f, kGiven),
    at(148, {0.0612249f}, kChosen),
    run(149, 152, 0.0f, kGiven),
    run(153, 157, -0.0612241f, kChosen),
    at(158, {0.0f}, kGiven),
    run(159, 163, -0.0612241f, kChosen),
    at(164, {0.0f}, kGiven),
    run(165, 169, -0.0612241f, kChosen),
    at(170, {0.0f}, kGiven),
    run(171, 175, -0.0612241f, kChosen),
    at(176, {0.0f}, kGiven),
    run(177, 181, -0.0612241f, kChosen),
    at(182, {0.0f}, kGiven),
    run(183, 185, -0.0612241f, kChosen),
    at(186, {0.0f}, kGiven),
    run(187, 204, -0.0612241f, kGiven),
    run(205, 226, -0.1224493f, kGiven),
    at(227, {-0.0612241f, -0.1224493f}, kChosen),
    run(229, 232, -0.0612241f, kChosen),
    run(233, 235, 0.0f, kChosen),
    at(236, {0.0612249f, 0.1224485f}, kChosen),
    run(238, 250, 0.0612249f, kGiven),
    at(251, {0.0f, -0.1224493f, -0.1224493f, -0.3061227f, -9.0f}, kChosen)});

// A row ends when its tag changes, even if the value does not: point 143 is -12.0 with kGiven and
// 144 is -12.0 with kChosen. Point 145 is -12.000001 and 128 is -11.999999, each one float step
// away from -12.0, so both need to be spelled out. The stretch from 209 to 243 is a straight ramp
// of about 0.0043 a point: it leaves -12.0 at 208, gives -11.995703 at 209 and arrives at
// -11.849625 after 35 steps. Point 244 then drops back to the run of -11.918367.
constexpr auto kSi2PEQ_565_22002 = curve_points<256>({
    at(0, {1.8775517f, 1.8775517f}, kChosen),
    run(2, 4, 2.1768703f, kChosen),
    run(5, 7, 2.2857141f, kChosen),
    run(8, 12, 2.4489799f, kChosen),
    at(13, {2.5102038f, 2.5102038f}, kChosen),
    run(15, 18, 2.6938777f, kChosen),
    at(19, {2.7755103f, 2.7755103f, 2.8979592f, 2.9387755f, 2.9387755f}, kChosen),
    at(24, {2.9931974f, 2.9931974f}, kChosen),
    run(26, 28, 3.0204082f, kChosen),
    at(29, {3.1020408f, 3.142857f, 3.1836734f}, kChosen),
    at(32, {3.1836734f}, kChosen),
    run(33, 54, 3.265306f, kChosen),
    at(55, {3.210884f}, kChosen),
    at(56, {3.1564627f, 3.1020408f}, kChosen),
    run(58, 60, 3.265306f, kChosen),
    at(61, {3.2244897f, 3.1836734f, 3.0204082f}, kChosen),
    at(64, {2.9387755f, 2.9387755f, 2.857143f, 2.8163266f, 2.7755103f, 2.857143f, 2.6938777f, 2.6530614f}, kChosen),
    run(72, 75, 2.612245f, kChosen),
    at(76, {2.3129253f, 2.1768708f, 2.0408163f, 1.9591831f}, kChosen),
    at(80, {1.7414969f, 1.605442f, 1.4693874f, 1.3877549f, 1.1428571f, 1.0612246f, 0.7346935f, 0.3265311f}, kChosen),
    at(88, {0.0f, -0.2448978f, -0.4081635f, -0.5714293f, -0.9795914f, -1.3061228f, -1.9591842f, -2.4489799f}, kChosen),
    at(96, {-3.2244902f, -4.0000005f, -4.489796f, -4.8979597f, -5.306122f, -6.693878f, -8.244898f, -10.12245f}, kChosen),
    at(104, {-10.693877f}, kChosen),
    run(105, 127, -12.0f, kGiven),
    at(128, {-11.999999f}, kGiven),
    run(129, 140, -12.0f, kGiven),
    at(141, {-11.918367f, -11.918367f, -12.0f}, kGiven),
    at(144, {-12.0f, -12.000001f}, kChosen),
    run(146, 158, -12.0f, kGiven),
    run(159, 162, -11.836735f, kGiven),
    run(163, 166, -11.918367f, kGiven),
    run(167, 208, -12.0f, kGiven),
    at(209, {-11.995703f, -11.991406f, -11.98711f, -11.982814f, -11.978518f, -11.97422f, -11.969924f}, kChosen),
    at(216, {-11.965628f, -11.961331f, -11.957035f, -11.952739f, -11.948442f, -11.944146f, -11.939849f, -11.935553f}, kChosen),
    at(224, {-11.931257f, -11.92696f, -11.922664f, -11.918367f, -11.914071f, -11.909775f, -11.9054785f, -11.901181f}, kChosen),
    at(232, {-11.896885f, -11.892589f, -11.888292f, -11.883996f, -11.8797f, -11.875403f, -11.871107f, -11.86681f}, kChosen),
    at(240, {-11.862514f, -11.858217f, -11.853921f, -11.849625f}, kChosen),
    run(244, 255, -11.918367f, kGiven)});

// The non-zero part lies in the middle of the 64 points, from 16 to 34, while the matching curve
// of 0x22004 uses points 0 to 17; only 16 and 17 are non-zero in both. The values go up in uneven
// steps to 1.0375943 at 26 to 28 and come down again to 0.5413535 at 34. The six values of at(16)
// fill 16 to 21, so the next run must start at 22, and the three of at(32) reach 34, which is why
// the closing run starts at 35.
constexpr auto kClPEQ_2520_22002 = curve_points<64>({
    run(0, 15, 0.0f, kGiven),
    at(16, {0.4962409f, 0.4962409f, 0.5413535f, 0.6315787f, 0.8571432f, 0.9022558f}, kChosen),
    run(22, 25, 0.9473684f, kChosen),
    run(26, 28, 1.0375943f, kChosen),
    at(29, {0.9473684f, 0.8571432f, 0.8120298f}, kChosen),
    at(32, {0.7218046f, 0.6315787f, 0.5413535f}, kChosen),
    run(35, 63, 0.0f, kGiven)});

// The settings are listed in body order, which is not the order of the ids: 351, 356 and 1546 come
// before 353 and 352, so the table must not be sorted. The kind of step is part of the entry:
// DcIfType looks numeric but is sent as the text "3". The tilt limits lie evenly around the
// default, from -0.25 to 0.25 about 0.0, and DcTilMov is 1/36 written out as 0.027777778. DcEnable
// is 0, but the full set of values is still sent. 0x22002 covers this section with two shared
// segments instead.
constexpr PresetStep kDeclipper_22004[] = {
    flag(351, 0),                       // DcEnable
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
    flag(365, 1),                       // DcForHi
    number(357, 4.0f),                  // DcMaxPk
    number(386, 1.0f),                  // DcIncStr
    number(387, 1.0f),                  // DcIncTxt
    number(359, 0.97f),                 // DcMarDef
    number(360, 0.8f),                  // DcMarLik
    flag(376, 1),                       // DcDynLik
    number(361, 0.67f),                 // DcMarMay
    flag(377, 1),                       // DcDynMay
    number(362, 2.04e+03f),             // DcNotBel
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

// The switch DLPrEnab is 0 and DLPrEff is still sent as 1.85, so the strength stays in the body
// although the section is switched off. 0x22002 does not use this table; its list names a shared
// segment for the same section in the same place, between the dequantizer and the noise gate. A
// change here therefore reaches only the 0x22004 body.
constexpr PresetStep kDelossifier_22004[] = {
    flag(2782, 0),                      // DLPrEnab
    flag(2783, 0),                      // DLPrDiff
    number(2784, 1.85f),                // DLPrEff
    flag(2785, 0),                      // DLPrTEST
};

constexpr PresetStep kMainGains_22004[] = {
    number(6, 12.583f),                 // MainPreA
    number(7, 0.92f),                   // MainPosA
    flag(540, 1),                       // MainPosL
};

// Per-band ids rise by one from band to band, and a group of settings takes its own run of ids:
// the third band uses 2326, 2336, 2346, 2356 and 2446 for XpRsLMul. The short names repeat, so
// only the id identifies a setting. Nine bands are written although Mb3Bands is 7. The third
// XpRsLMul value is a text such as "0.015699999", and its spelling is what gets sent. The table
// stops at 2238, inside the fifth band's detector group, and kZadozerEdovovuz2NDDetePeak follows
// directly in body_22004, so the two must stay neighbours.
constexpr PresetStep kZadozerEdovovuz2_22004[] = {
    flag(2176, 0),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 0.40769225f),          // XpMultTt
    number(2178, 7.0f),                 // Mb3Bands
    number(2179, 0.0f),                 // Mb3Coup
    number(2180, 1.0f),                 // Mb3LoLo
    number(2181, 1.0f),                 // Mb3LoHi
    flag(2758, 0),                      // NDFlatTp
    number(2182, 0.0f),                 // Mb3Flat
    number(2264, 0.88203573f),          // XpMult
    number(2274, 0.0f),                 // XpDetct
    number(2265, 0.94737357f),          // XpMult
    number(2275, 0.0f),                 // XpDetct
    number(2266, 0.9822106f),           // XpMult
    number(2276, 0.0f),                 // XpDetct
    number(2267, 0.9822106f),           // XpMult
    number(2277, 0.0f),                 // XpDetct
    number(2268, 0.9808292f),           // XpMult
    number(2278, 0.0f),                 // XpDetct
    number(2269, 0.96332407f),          // XpMult
    number(2279, 0.0f),                 // XpDetct
    number(2270, 0.9373497f),           // XpMult
    number(2280, 0.0f),                 // XpDetct
    number(2271, 0.87055635f),          // XpMult
    number(2281, 0.0f),                 // XpDetct
    number(2272, 0.8824265f),           // XpMult
    number(2282, 0.0f),                 // XpDetct
    number(2434, 6.0473e-05f),          // XpFoll
    number(2404, 0.8070768f),           // XpSmR
    number(2414, 0.26981166f),          // XpSmR
    number(2424, 2.65f),                // XpSmR
    number(2435, 9.87e-06f),            // XpFoll
    number(2405, 0.8070768f),           // XpSmR
    number(2415, 0.26981166f),          // XpSmR
    number(2425, 2.65f),                // XpSmR
    number(2436, 5.0e-06f),             // XpFoll
    number(2406, 0.8070768f),           // XpSmR
    number(2416, 0.26580834f),          // XpSmR
    number(2426, 3.0f),                 // XpSmR
    number(2437, 2.636e-06f),           // XpFoll
    number(2407, 0.8082962f),           // XpSmR
    number(2417, 0.26580834f),          // XpSmR
    number(2427, 3.0f),                 // XpSmR
    number(2438, 1.485e-06f),           // XpFoll
    number(2408, 0.8070768f),           // XpSmR
    number(2418, 0.26981166f),          // XpSmR
    number(2428, 3.0f),                 // XpSmR
    number(2439, 1.144e-06f),           // XpFoll
    number(2409, 0.8058568f),           // XpSmR
    number(2419, 0.26580834f),          // XpSmR
    number(2429, 3.0f),                 // XpSmR
    number(2440, 1.043e-06f),           // XpFoll
    number(2410, 0.8070768f),           // XpSmR
    number(2420, 0.26981166f),          // XpSmR
    number(2430, 2.66f),                // XpSmR
    number(2441, 1.013e-06f),           // XpFoll
    number(2411, 0.8107376f),           // XpSmR
    number(2421, 0.26580834f),          // XpSmR
    number(2431, 2.66f),                // XpSmR
    number(2442, 1.001e-06f),           // XpFoll
    number(2412, 0.811959f),            // XpSmR
    number(2422, 0.2669769f),           // XpSmR
    number(2432, 2.7f),                 // XpSmR
    flag(2314, 1),                      // Si2Diff
    number(2324, 0.81f),                // XpRsLMul
    number(2334, 0.26644975f),          // XpRsLMul
    text(2344, "0.015699999"),          // XpRsLMul
    number(2354, 1.0f),                 // XpRsLMul
    number(2444, 5.0f),                 // XpRsLMul
    flag(2315, 1),                      // Si2Diff
    number(2325, 0.81f),                // XpRsLMul
    number(2335, 0.26644972f),          // XpRsLMul
    text(2345, "0.0078"),               // XpRsLMul
    number(2355, 1.9f),                 // XpRsLMul
    number(2445, 5.0f),                 // XpRsLMul
    flag(2316, 1),                      // Si2Diff
    number(2326, 0.81f),                // XpRsLMul
    number(2336, 0.26644966f),          // XpRsLMul
    text(2346, "0.0077"),               // XpRsLMul
    number(2356, 1.3f),                 // XpRsLMul
    number(2446, 5.0f),                 // XpRsLMul
    flag(2317, 1),                      // Si2Diff
    number(2327, 0.81f),                // XpRsLMul
    number(2337, 0.26644966f),          // XpRsLMul
    text(2347, "0.0044"),               // XpRsLMul
    number(2357, 1.0f),                 // XpRsLMul
    number(2447, 5.0f),                 // XpRsLMul
    flag(2318, 1),                      // Si2Diff
    number(2328, 0.81f),                // XpRsLMul
    number(2338, 0.26644975f),          // XpRsLMul
    text(2348, "0.004"),                // XpRsLMul
    number(2358, 1.0f),                 // XpRsLMul
    number(2448, 5.0f),                 // XpRsLMul
    flag(2319, 1),                      // Si2Diff
    number(2329, 0.81f),                // XpRsLMul
    number(2339, 0.26644975f),          // XpRsLMul
    text(2349, "0.0032"),               // XpRsLMul
    number(2359, 1.0f),                 // XpRsLMul
    number(2449, 5.0f),                 // XpRsLMul
    flag(2320, 1),                      // Si2Diff
    number(2330, 0.81f),                // XpRsLMul
    number(2340, 0.26644972f),          // XpRsLMul
    text(2350, "0.0028"),               // XpRsLMul
    number(2360, 1.0f),                 // XpRsLMul
    number(2450, 5.0f),                 // XpRsLMul
    flag(2321, 1),                      // Si2Diff
    number(2331, 0.81f),                // XpRsLMul
    number(2341, 0.26644972f),          // XpRsLMul
    text(2351, "0.0024"),               // XpRsLMul
    number(2361, 1.5f),                 // XpRsLMul
    number(2451, 4.0f),                 // XpRsLMul
    flag(2322, 1),                      // Si2Diff
    number(2332, 0.81f),                // XpRsLMul
    number(2342, 0.26644975f),          // XpRsLMul
    text(2352, "0.0018"),               // XpRsLMul
    number(2362, 2.0f),                 // XpRsLMul
    number(2452, 3.2f),                 // XpRsLMul
    number(2364, 4.0f),                 // XpSmL
    number(2374, 0.17396016f),          // XpSmR
    number(2365, 4.0f),                 // XpSmL
    number(2375, 0.16197406f),          // XpSmR
    number(2366, 4.0f),                 // XpSmL
    number(2376, 0.14987938f),          // XpSmR
    number(2367, 4.0f),                 // XpSmL
    number(2377, 0.12539153f),          // XpSmR
    number(2368, 4.0f),                 // XpSmL
    number(2378, 0.096437395f),         // XpSmR
    number(2369, 4.0f),                 // XpSmL
    number(2379, 0.11563313f),          // XpSmR
    number(2370, 4.0f),                 // XpSmL
    number(2380, 0.12903315f),          // XpSmR
    number(2371, 4.0f),                 // XpSmL
    number(2381, 0.14904909f),          // XpSmR
    number(2372, 4.0f),                 // XpSmL
    number(2382, 0.16197401f),          // XpSmR
    number(2204, 46.30255f),            // Mb3Frq01
    number(2224, 32.0f),                // Mb3Steep
    number(2759, 1.0f),                 // NDFlatV
    number(2205, 91.47525f),            // Mb3Frq02
    number(2215, 32.0f),                // Mb3Steep
    number(2225, 32.0f),                // Mb3Steep
    number(2760, 1.0f),                 // NDFlatV
    number(2206, 196.64749f),           // Mb3Frq03
    number(2216, 32.0f),                // Mb3Steep
    number(2226, 32.0f),                // Mb3Steep
    number(2761, 1.0f),                 // NDFlatV
    number(2207, 725.80695f),           // Mb3Frq04
    number(2217, 32.0f),                // Mb3Steep
    number(2227, 32.0f),                // Mb3Steep
    number(2762, 1.0f),                 // NDFlatV
    number(2208, 1661.2952f),           // Mb3Frq05
    number(2218, 32.0f),                // Mb3Steep
    number(2228, 32.0f),                // Mb3Steep
    number(2763, 1.0f),                 // NDFlatV
    number(2209, 5823.153f),            // Mb3Frq06
    number(2219, 32.0f),                // Mb3Steep
    number(2229, 32.0f),                // Mb3Steep
    number(2764, 1.0f),                 // NDFlatV
    number(2210, 14054.44f),            // Mb3Frq07
    number(2220, 32.0f),                // Mb3Steep
    number(2230, 32.0f),                // Mb3Steep
    number(2765, 1.0f),                 // NDFlatV
    number(2211, 1.8e+04f),             // Mb3Frq08
    number(2221, 32.0f),                // Mb3Steep
    number(2231, 32.0f),                // Mb3Steep
    number(2766, 1.0f),                 // NDFlatV
    number(2212, 2.1e+04f),             // Mb3Frq09
    number(2222, 32.0f),                // Mb3Steep
    number(2767, 1.0f),                 // NDFlatV
    number(2234, 0.0f),                 // NDChSe
    text(2244, "Peak"),                 // NDDete
    number(2254, 4.0f),                 // NDLook
    number(2235, 0.0f),                 // NDChSe
    text(2245, "Peak"),                 // NDDete
    number(2255, 3.1f),                 // NDLook
    number(2236, 0.2f),                 // NDChSe
    text(2246, "Peak"),                 // NDDete
    number(2256, 2.6f),                 // NDLook
    number(2237, 1.0f),                 // NDChSe
    text(2247, "Peak"),                 // NDDete
    number(2257, 2.1f),                 // NDLook
    number(2238, 1.0f),                 // NDChSe
};

// The last two entries, 332 and 333, carry names that start with MbI rather than Pr, yet they
// belong to this stretch of the body and must stay at its end. PrEnable is 0 while the frequency,
// speed and rotation values are still sent. The early flag 2455 stands second although its id is
// far higher than those around it, which again shows that body order and id order differ. 0x22002
// uses a shared segment for this section, one whose name says PrEnable is on, so the two bodies
// are opposed on that switch.
constexpr PresetStep kPhaseRotator_22004[] = {
    flag(257, 0),                       // PrEnable
    flag(2455, 1),                      // PrEarly
    number(258, 7.0e+02f),              // PrFrq
    number(259, 1.4e+03f),              // PrSpd
    number(260, 2.38f),                 // PrRot
    number(261, 0.98f),                 // PrSmoot
    number(332, 128.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

// The curve entry names kPhEqPeq_1895_22004, which has to be defined above this table because C++
// needs the name declared before it is used. PhEqOn is 0 here, so the 256 points are sent with the
// section switched off, whereas 0x22002 has it at 1 with a quite different curve. The label
// PhLookA stands on two ids: 3016 is 2.0 here and 1.0 in the other body, while 3018 is 0.5 in
// both. Change them by id, not by name.
constexpr PresetStep kPhaseEqualizer_22004[] = {
    flag(1894, 0),                      // PhEqOn
    number(3016, 2.0f),                 // PhLookA
    number(3018, 0.5f),                 // PhLookA
    curve(1895, kPhEqPeq_1895_22004),   // PhEqPeq
};

// Both bodies list the same ids in the same order in this section, so the two tables can be
// compared entry by entry. AgBLat is a text: "2048" here and "Follow latency" in 0x22002, so it
// cannot be turned into a number step. Single-band operation, AgBands 1.0, is common to both, yet
// entries for B01 and B03 are sent. The AHSep group from 2748 on is switched off here but on in
// 0x22002, with all five of its numbers different. The AgPEQ curve is in use in both, as AgPeqOn
// is 1.
constexpr PresetStep kPreCompressor_22004[] = {
    flag(25, 1),                        // AgEnable
    number(27, 34684.367f),             // AgTarget
    flag(2608, 0),                      // AgMatrix
    number(2609, 0.5f),                 // AgMatSte
    number(2610, 0.2f),                 // AgMatStM
    flag(2611, 1),                      // AgMatSMx
    flag(330, 0),                       // AgGateBf
    number(274, 2188.428f),             // AgGate
    number(432, 2.16f),                 // AgJmpTr
    number(433, 2.16f),                 // AgJmpSt
    number(444, 0.0f),                  // AgLoudVo
    flag(276, 0),                       // Ag1770Hd
    flag(337, 1),                       // Ag1770Bs
    flag(431, 1),                       // AgBS412
    number(350, 1.0f),                  // AgStart
    number(338, 4.0f),                  // AgUpPush
    number(254, 1.0f),                  // AgBands
    number(29, 5.603e-06f),             // AgUp_B01
    number(31, 0.000206716f),           // AgDn_B01
    number(256, 5.0f),                  // AgRmPA1
    number(30, 1.573e-05f),             // AgUp_B03
    number(32, 5.4e-08f),               // AgDn_B03
    number(378, 5.0f),                  // AgRmPA2
    flag(2593, 1),                      // AgImpRel
    text(2594, "2048"),                 // AgBLat
    number(277, 1.0f),                  // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.65f),                 // AgRelHi
    number(270, 3.0f),                  // AgRelMHi
    number(291, 0.5f),                  // AgBasLcS
    number(271, 0.33f),                 // AgReVHi
    flag(1547, 1),                      // AgPeqOn
    curve(1548, kAgPEQ_1548_22004),     // AgPEQ
    flag(2728, 1),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2747, 0.32f),                // AgSepOff
    number(2731, 5.0f),                 // AgSepBXL
    number(2729, 74.0f),                // AgSepBFr
    number(2730, 9.1f),                 // AgSepBFS
    number(2754, 1.0e+01f),             // AgSepBIR
    flag(2748, 0),                      // AHSepHOn
    number(2749, 1.5f),                 // AHSepOff
    number(2750, 4.0f),                 // AHSepHXL
    number(2751, 4.0e+03f),             // AHSepHFr
    number(2752, 6.0f),                 // AHSepHFS
    number(2753, 1.0e+01f),             // AgSepHIR
};

// The two rates AbUp and AbDn are very small numbers here, 6.7659e-05 and 0.000280545, while the
// 0x22002 table sends 0.11820202 and 0.14548895 for the same ids. That is a factor of about 1,750
// for the first and 520 for the second, so copying one rate across without the others would mix
// two very different settings. In both bodies AbUp is smaller than AbDn. AbEnab is 1 in both, so
// these values are in use in each.
constexpr PresetStep kPreCompressorBass_22004[] = {
    flag(340, 1),                       // AbEnab
    number(341, 0.94f),                 // AbRelMax
    number(342, 6.7659e-05f),           // AbUp
    number(343, 0.000280545f),          // AbDn
    number(344, 2.0f),                  // AbRmPA
};

// Only eight settings of this section differ between the two bodies: 1262, 1263, 1264, 1265, 1267,
// 1270, 1274 and the curve 1275. The rest hold equal values and are repeated in the 0x22002 table,
// so a change meant for both has to be made twice. PACEnab is 0 here, yet PACPeqOn is 1 and a full
// curve is sent. Labels repeat: PACB1770 stands on 1270 with 1 and on 1271 with 0, and PACDyRi on
// 1272 and 1273. The ids jump between old and new ranges, such as 1265 to 3710, because body order
// rules.
constexpr PresetStep kPostAgcCompressor_22004[] = {
    flag(1260, 0),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    text(3709, "New"),                  // PA12
    number(1885, 1.0e+01f),             // Si1Aggr
    number(1262, 0.25f),                // PACThre
    number(1267, 1.0e+01f),             // PACKnee
    number(1265, 18.712309f),           // PACDwn
    number(3710, 14.523219f),           // S3AThres
    flag(3786, 1),                      // PACSlAuA
    number(3711, 1.0f),                 // S3NSlowA
    number(3712, 0.1f),                 // S3ASlow
    number(3713, 0.05f),                // S3ATSpd
    number(2456, 1.0f),                 // PACAtGa
    number(1268, 32791.742f),           // PACLim
    number(3714, 4.0f),                 // S3LTIME
    number(2505, 0.002f),               // Si1LimD
    number(2701, 7.0e+01f),             // PACLimRl
    flag(3715, 1),                      // S3LBC
    number(1264, 511.6114f),            // PACUps
    number(3716, 5.0e+01f),             // S3RThres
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
    number(1266, 0.0f),                 // PACGat
    text(1532, "Peak"),                 // PACDete
    number(3723, 1.0f),                 // S3Peak
    flag(1270, 1),                      // PACB1770
    flag(1271, 0),                      // PACB1770
    number(1531, 1.0f),                 // PACFB
    number(1263, 19.519156f),           // PACRat
    number(1269, 0.5f),                 // PACChSe
    number(3724, 2.0e+02f),             // S3LPFS
    number(3725, 2.97f),                // S3Ahead
    number(1877, 3.0f),                 // PACLook
    flag(1808, 0),                      // PACFAOn
    number(1809, 2.0f),                 // PACFARat
    number(1854, 4.0f),                 // PACFMin
    number(1850, 1.5f),                 // PACFAttF
    number(1851, 1.0f),                 // PACFRelF
    number(1272, 1.0f),                 // PACDyRi
    number(1273, 0.0f),                 // PACDyRi
    number(2613, 1.0e+01f),             // PACRmsBS
    number(2614, 1.5678f),              // PACPkBV
    number(2615, 1.6e+02f),             // PACPkBS
    number(2616, 3.0f),                 // PACPkBP
    flag(1274, 1),                      // PACPeqOn
    curve(1275, kPACPEQ_1275_22004),    // PACPEQ
};

// Three switches divide the section: StAzimEn at 225, StBoosEn at 227 and StImagEn at 226. Only
// the middle one is 1 here, while 0x22002 has all three at 1. The entries after StImagEn are equal
// in both bodies, so for that part only the switch tells them apart. Labels are not unique:
// StBoMxIn stands on 229 and 230, and StImPhas on 23 and 19, which hold 0.0 and 1.0. The switch of
// a group comes before its values, which is why 225, 227 and 226 are out of numeric order.
constexpr PresetStep kStereo_22004[] = {
    flag(225, 0),                       // StAzimEn
    number(17, 6.0e+01f),               // StAzLim
    number(18, 0.2f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 0),                       // StBoAbov
    number(228, 1.3f),                  // StBoStr
    number(229, 1.0f),                  // StBoMxIn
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

// Eight values differ from the 0x22002 table: 2802, 2804, 2805, 2814, 2815, 2817, 2826 and 2831;
// the other twenty are equal. The paired limits keep their order in both bodies: StDlHipS lies
// below StDlHipE, here 40 and 200, and StDlLopS below StDlLopE, here 10000 and 20000. The ids run
// out of order inside the section, 2803 before 2802 and 2807 next to last, so a new entry has to
// go at its place in the body and not at its place by number.
constexpr PresetStep kStereoDelay_22004[] = {
    flag(2800, 1),                      // StDlOn
    flag(2801, 0),                      // StDlDiff
    number(2803, 0.1f),                 // StDlLvl
    number(2802, 5.0f),                 // StDlChan
    number(2804, 0.3f),                 // StDlMax
    number(2805, 0.66f),                // StDlMaxZ
    number(2806, 0.02f),                // StDlMinZ
    number(2813, 4.0e+01f),             // StDlHipS
    number(2814, 2.0e+02f),             // StDlHipE
    number(2815, 1.0e+04f),             // StDlLopS
    number(2816, 2.0e+04f),             // StDlLopE
    number(2817, 0.5f),                 // StDlLopL
    number(2826, 0.66f),                // StDlPVES
    number(2828, 4.0e-05f),             // StDlMETH
    number(2831, 1.3f),                 // StDlPDCM
    number(2832, 2.5f),                 // StDlPDCS
    number(2822, 0.02f),                // StDlPDAS
    number(2823, 0.0008f),              // StDlPDRS
    number(2824, 0.5f),                 // StDlPDR2
    number(2821, 0.001f),               // StDlPDFS
    number(2825, 1.0f),                 // StDlPDSM
    number(2808, 0.1f),                 // StDlPFAS
    number(2809, 5.0e-05f),             // StDlPFRS
    number(2812, 16.0f),                // StDl2nd
    number(2810, 0.01f),                // StDlAtAS
    number(2811, 0.001f),               // StDlAtRS
    number(2807, 1.4e-05f),             // StDlSOIT
    number(2820, 2.0f),                 // StDlLook
};

// EqOn is 0, so the curve travels with its section switched off, while 0x22002 sends the same two
// ids with EqOn at 1 and its own curve. Turning the equaliser on for this body means changing this
// one flag, and the shape that then applies is the one with raised ends and a flat zero middle,
// not the 0x22002 shape. The flag comes first and the curve second, as in the other body.
constexpr PresetStep kEqualizer_22004[] = {
    flag(1003, 0),                      // EqOn
    curve(1004, kEqPeq_1004_22004),     // EqPeq
};

// Two like groups follow the placement text and the BiyfHPF value. Each id of the second group is
// ten above its partner in the first: 3916 and 3926, 3918 and 3928, 3920 and 3930. The last two
// labels, BiyfVSF and BiyfLVM, are written the same in both groups, so only the ids 3924 and 3934
// keep them apart. From 3916 on, the values are equal to those of the 0x22002 table. What differs
// is BiyfOn12, which is 1 here and 0 there, and the two extra entries 3940 and 3950.
constexpr PresetStep kDovoDuze_22004[] = {
    flag(3915, 1),                      // BiyfOn12
    text(3940, "After Multibands"),     // BiyfBefM
    number(3950, 0.67f),                // BiyfHPF
    flag(3916, 1),                      // BiyfOn
    number(3918, 0.62f),                // BiyfVol
    number(3920, 5.0e+01f),             // BiyfLPF
    number(3922, 6.0f),                 // BiyfLPPF
    number(3921, 48.0f),                // BiyfLPDP
    number(3919, 1.5f),                 // BiyfDStp
    number(3923, 0.3f),                 // BiyfPCL
    number(3924, 1.6e+02f),             // BiyfVSF
    number(3925, 1.0f),                 // BiyfLVM
    flag(3926, 1),                      // Biy2On
    number(3928, 0.35f),                // Biy2Vol
    number(3930, 85.0f),                // Biy2LPF
    number(3932, 4.0f),                 // Biy2LPPF
    number(3931, 96.0f),                // Biy2LPDP
    number(3929, 1.5f),                 // Biy2DStp
    number(3933, 0.3f),                 // Biy2PCL
    number(3934, 1.6e+02f),             // BiyfVSF
    number(3935, 1.0f),                 // BiyfLVM
};

// After the general settings come two passes over nine bands. The first sends frequency and four
// Si2 values per band, the second seven values from Mb3Thre to Mb3AmpO. Ids rise by one per band,
// so band 3 uses 835, 905, 915, 925, 935 and then 895, 945, 955, 965, 3649, 2705, 865. Mb3Bands is
// 7, and bands 8 and 9 hold plain values such as ratio 1.0 and Mb3Thre 1.0. The first five bands
// share Si2Knee 10 and Mb3Gat 0; the last four have 1 and 512. The shared segments then carry on
// with this section.
constexpr PresetStep kMultibandCompressor3_22004[] = {
    flag(828, 1),                       // Mb3Enab
    text(3181, "New"),                  // Mb34
    number(1890, 3.1878655f),           // Mb3Dens
    number(1891, 2.1561987f),           // Mb3Aggr
    number(830, 12.594242f),            // Mb3Drive
    number(831, 0.17f),                 // Mb3Amp
    number(1804, 0.69574344f),          // Mb3AttM
    number(1805, 8.997144f),            // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    flag(1893, 1),                      // Mb3HiMed
    number(829, 7.0f),                  // Mb3Bands
    number(1866, 0.0f),                 // Mb3Flat
    flag(2770, 1),                      // Mb3FlatT
    number(2480, 0.0f),                 // Mb3Flat
    flag(3811, 0),                      // Mb4FlatB
    number(3790, 4.0f),                 // M4GSpdW
    number(3791, 0.0f),                 // M4GStpW
    number(3792, 512.0f),               // Mb4GatW
    number(1879, 0.0f),                 // Mb3Coup
    flag(3015, 0),                      // Mb3CoDo
    number(1880, 0.14f),                // Mb3LoLo
    number(1881, 0.2f),                 // Mb3LoHi
    flag(3019, 0),                      // Mb3NonLi
    number(3011, 0.0f),                 // Mb3L1_0
    number(3012, 0.0f),                 // Mb3L2_1
    number(3013, 0.0f),                 // Mb3LN2N1
    number(3014, 0.0f),                 // Mb3LN1N
    number(833, 4.0e+01f),              // Mb3Frq01
    number(903, 1.0e+03f),              // Si2Rat
    number(913, 634.8842f),             // Si2Dwn
    number(923, 280.70148f),            // Si2Ups
    number(933, 0.4551662f),            // Si2Brak
    number(834, 1.3e+02f),              // Mb3Frq02
    number(904, 1.0e+03f),              // Si2Rat
    number(914, 784.7653f),             // Si2Dwn
    number(924, 161.46854f),            // Si2Ups
    number(934, 0.4551662f),            // Si2Brak
    number(835, 3.3e+02f),              // Mb3Frq03
    number(905, 1.0e+03f),              // Si2Rat
    number(915, 1.0e+03f),              // Si2Dwn
    number(925, 94.5548f),              // Si2Ups
    number(935, 0.4551662f),            // Si2Brak
    number(836, 8.6e+02f),              // Mb3Frq04
    number(906, 443.2822f),             // Si2Rat
    number(916, 692.32855f),            // Si2Dwn
    number(926, 91.00852f),             // Si2Ups
    number(936, 0.4551662f),            // Si2Brak
    number(837, 2.24e+03f),             // Mb3Frq05
    number(907, 293.06128f),            // Si2Rat
    number(917, 335.8451f),             // Si2Dwn
    number(927, 93.853584f),            // Si2Ups
    number(937, 0.4551662f),            // Si2Brak
    number(838, 5.8e+03f),              // Mb3Frq06
    number(908, 47.448303f),            // Si2Rat
    number(918, 290.6399f),             // Si2Dwn
    number(928, 123.59575f),            // Si2Ups
    number(938, 25.0f),                 // Si2Brak
    number(839, 1.5e+04f),              // Mb3Frq07
    number(909, 1.0e+03f),              // Si2Rat
    number(919, 422.75983f),            // Si2Dwn
    number(929, 143.91142f),            // Si2Ups
    number(939, 25.0f),                 // Si2Brak
    number(840, 1.8e+04f),              // Mb3Frq08
    number(910, 1.0f),                  // Si2Rat
    number(920, 0.000296296f),          // Si2Dwn
    number(930, 0.001f),                // Si2Ups
    number(940, 25.0f),                 // Si2Brak
    number(841, 2.1e+04f),              // Mb3Frq09
    number(911, 1.0f),                  // Si2Rat
    number(921, 0.002699538f),          // Si2Dwn
    number(931, 0.001001409f),          // Si2Ups
    number(941, 25.0f),                 // Si2Brak
    number(893, 30941.363f),            // Mb3Thre
    number(943, 1.0e+01f),              // Si2Knee
    number(953, 0.0f),                  // Mb3Gat
    number(963, 124512.55f),            // Mb3Lim
    flag(3647, 0),                      // M4LBC
    number(2703, 7.0e+01f),             // Mb3LimRl
    number(863, 1.0f),                  // Mb3AmpO
    number(894, 30888.576f),            // Mb3Thre
    number(944, 1.0e+01f),              // Si2Knee
    number(954, 0.0f),                  // Mb3Gat
    number(964, 319425.38f),            // Mb3Lim
    flag(3648, 0),                      // M4LBC
    number(2704, 7.0e+01f),             // Mb3LimRl
    number(864, 1.0f),                  // Mb3AmpO
    number(895, 30259.658f),            // Mb3Thre
    number(945, 1.0e+01f),              // Si2Knee
    number(955, 0.0f),                  // Mb3Gat
    number(965, 291056.34f),            // Mb3Lim
    flag(3649, 0),                      // M4LBC
    number(2705, 7.0e+01f),             // Mb3LimRl
    number(865, 1.0f),                  // Mb3AmpO
    number(896, 30168.576f),            // Mb3Thre
    number(946, 1.0e+01f),              // Si2Knee
    number(956, 0.0f),                  // Mb3Gat
    number(966, 223398.61f),            // Mb3Lim
    flag(3650, 0),                      // M4LBC
    number(2706, 7.0e+01f),             // Mb3LimRl
    number(866, 0.98f),                 // Mb3AmpO
    number(897, 41256.062f),            // Mb3Thre
    number(947, 1.0e+01f),              // Si2Knee
    number(957, 0.0f),                  // Mb3Gat
    number(967, 331114.16f),            // Mb3Lim
    flag(3651, 0),                      // M4LBC
    number(2707, 7.0e+01f),             // Mb3LimRl
    number(867, 0.97f),                 // Mb3AmpO
    number(898, 37459.92f),             // Mb3Thre
    number(948, 1.0f),                  // Si2Knee
    number(958, 512.0f),                // Mb3Gat
    number(968, 207676.88f),            // Mb3Lim
    flag(3652, 0),                      // M4LBC
    number(2708, 7.0e+01f),             // Mb3LimRl
    number(868, 0.96f),                 // Mb3AmpO
    number(899, 29095.307f),            // Mb3Thre
    number(949, 1.0f),                  // Si2Knee
    number(959, 512.0f),                // Mb3Gat
    number(969, 130798.14f),            // Mb3Lim
    flag(3653, 0),                      // M4LBC
    number(2709, 7.0e+01f),             // Mb3LimRl
    number(869, 0.95f),                 // Mb3AmpO
    number(900, 1.0f),                  // Mb3Thre
    number(950, 1.0f),                  // Si2Knee
    number(960, 512.0f),                // Mb3Gat
    number(970, 8192.0f),               // Mb3Lim
    flag(3654, 0),                      // M4LBC
    number(2710, 7.0e+01f),             // Mb3LimRl
    number(870, 1.0f),                  // Mb3AmpO
    number(901, 1.0f),                  // Mb3Thre
    number(951, 1.0f),                  // Si2Knee
    number(961, 512.0f),                // Mb3Gat
    number(971, 8192.0f),               // Mb3Lim
    flag(3655, 0),                      // M4LBC
    number(2711, 7.0e+01f),             // Mb3LimRl
    number(871, 1.0f),                  // Mb3AmpO
};

// The first entry, 2947, is the seventh column of the seventh coupling group, so the table starts
// in the middle of a group; the columns before it come earlier in the body. Groups of nine start
// at 2881, 2891 and so on, so an id is 2881 + 10 * group + column, both counted from zero: group
// 6, column 6 gives 2947, the band with itself, which is 1.0. The same holds for 2958 and 2969,
// and every other coupling value here is 0.0. Two flags close each group. The detector settings
// for nine bands follow.
constexpr PresetStep kMultibandCompressor3_22004_2[] = {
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
    number(853, 0.0f),                  // Mb3ChSe
    text(873, "Peak"),                  // Mb3Dete
    number(883, 0.5f),                  // Mb3FB
    number(1867, 4.0f),                 // Mb3Look
    number(2507, 0.002f),               // Mb3LimD
    number(854, 0.0f),                  // Mb3ChSe
    text(874, "RMS (improved)"),        // Mb3Dete
    number(884, 0.5f),                  // Mb3FB
    number(1868, 3.3f),                 // Mb3Look
    number(2508, 0.002f),               // Mb3LimD
    number(855, 0.5f),                  // Mb3ChSe
    text(875, "Peak"),                  // Mb3Dete
    number(885, 0.5f),                  // Mb3FB
    number(1869, 2.5f),                 // Mb3Look
    number(2509, 0.002f),               // Mb3LimD
    number(856, 1.0f),                  // Mb3ChSe
    text(876, "Peak"),                  // Mb3Dete
    number(886, 0.5f),                  // Mb3FB
    number(1870, 1.5f),                 // Mb3Look
    number(2510, 0.002f),               // Mb3LimD
    number(857, 1.0f),                  // Mb3ChSe
    text(877, "Peak"),                  // Mb3Dete
    number(887, 0.5f),                  // Mb3FB
    number(1871, 0.9f),                 // Mb3Look
    number(2511, 0.002f),               // Mb3LimD
    number(858, 0.0f),                  // Mb3ChSe
    text(878, "Peak"),                  // Mb3Dete
    number(888, 1.0f),                  // Mb3FB
    number(1872, 0.0f),                 // Mb3Look
    number(2512, 0.04f),                // Mb3LimD
    number(859, 0.0f),                  // Mb3ChSe
    text(879, "Peak"),                  // Mb3Dete
    number(889, 1.0f),                  // Mb3FB
    number(1873, 0.0f),                 // Mb3Look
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
};

// This part stops after 3204, and the shared segment kMultibandCompressor5Mb5LN2N10 goes on from
// there, so nothing may be added at the end without checking where that segment starts. 0x22002
// keeps its corresponding table running on into the first seven band frequencies. Setting 3943,
// Mb5Comb, is sent here but has no entry in the 0x22002 table. Labels repeat here too: Mb5Flat
// stands on 3194 with 0.43282548 and on 3196 with 0.5, and Mb5FlatT between them is a flag, so
// edits must go by id.
constexpr PresetStep kMultibandCompressor5_22004[] = {
    flag(3182, 1),                      // Mb5Enab
    flag(3943, 0),                      // Mb5Comb
    number(3183, 3.0418816f),           // Mb5Dens
    number(3184, 5.43988f),             // Mb5Aggr
    number(3185, 1.0f),                 // Mb5Drive
    number(3186, 0.45f),                // Mb5Amp
    number(3187, 8.153979f),            // Mb5AttM
    number(3188, 1.0e+01f),             // Mb5RelM
    flag(3191, 0),                      // Mb5HiMed
    number(3193, 7.0f),                 // Mb5Bands
    number(3194, 0.43282548f),          // Mb5Flat
    flag(3195, 1),                      // Mb5FlatT
    number(3196, 0.5f),                 // Mb5Flat
    flag(3812, 0),                      // Mb5FlatB
    number(3793, 4.0f),                 // M5GSpdW
    number(3794, 0.0f),                 // M5GStpW
    number(3795, 512.0f),               // Mb5GatW
    number(3198, 0.2f),                 // Mb5Coup
    flag(3199, 0),                      // Mb5CoDo
    number(3200, 0.71f),                // Mb5LoLo
    number(3201, 0.71f),                // Mb5LoHi
    flag(3202, 0),                      // Mb5NonLi
    number(3203, 0.0f),                 // Mb5L1_0
    number(3204, 0.0f),                 // Mb5L2_1
};

// It begins in the middle of band 7, whose frequency id 3213 belongs before it, and ends with the
// frequency 3215 of band 9, whose other values come from the shared segment that follows. The
// pattern for a band is Mb5Frq, Si2Dwn, M4AThres, M5NSlAuA, M4NSlowA, M4ASlow and M4ATSpd, which
// can be read in full in the 0x22002 table. M4ATSpd of band 7 is 0.050101906 and not 0.05 as for
// band 8, so the two groups are not copies of each other.
constexpr PresetStep kMultibandCompressor5_22004_2[] = {
    number(3223, 0.6f),                 // Si2Dwn
    number(3233, 12.355145f),           // M4AThres
    flag(3772, 1),                      // M5NSlAuA
    number(3243, 1.0f),                 // M4NSlowA
    number(3253, 0.1f),                 // M4ASlow
    number(3263, 0.050101906f),         // M4ATSpd
    number(3214, 2.0e+04f),             // Mb5Frq08
    number(3224, 0.6f),                 // Si2Dwn
    number(3234, 12.797454f),           // M4AThres
    flag(3773, 1),                      // M5NSlAuA
    number(3244, 1.0f),                 // M4NSlowA
    number(3254, 0.1f),                 // M4ASlow
    number(3264, 0.05f),                // M4ATSpd
    number(3215, 2.2e+04f),             // Mb5Frq09
};

// Nine bands pass by several times: Mb5Thre to Mb5Dens, the limiters, the detector, the Steep and
// FlatV values, the SBC values and last the coupling. Coupling ids are 3467 + 10 * group + column
// from zero, so group 2, column 3 is 3490 with 0.10830772. In the first seven groups the value
// depends only on the distance between bands: one above is 0.10830772, one below 0.108171776, two
// above 0.011892833. Bands 8 and 9 couple only to themselves. Mb5Lim is 2097152, or 2 to the power
// 21, for all nine. Band 9 has no Mb5Dens entry of its own.
constexpr PresetStep kMultibandCompressor5_22004_3[] = {
    number(3327, 18420.31f),            // Mb5Thre
    number(3337, 1.0f),                 // Si2Knee
    number(3387, 1.0f),                 // Mb5AmpO
    number(3737, 1.0f),                 // Mb5Dens
    number(3328, 15933.482f),           // Mb5Thre
    number(3338, 1.0f),                 // Si2Knee
    number(3388, 1.0f),                 // Mb5AmpO
    number(3738, 1.0f),                 // Mb5Dens
    number(3329, 13864.465f),           // Mb5Thre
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
    number(3393, 0.98f),                // Mb5AmpO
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
    flag(3687, 1),                      // M5LBC
    number(3618, 2097152.0f),           // Mb5Lim
    number(3608, 4.0f),                 // M5LTIME
    flag(3688, 1),                      // M5LBC
    number(3619, 2097152.0f),           // Mb5Lim
    number(3609, 4.0f),                 // M5LTIME
    flag(3689, 1),                      // M5LBC
    number(3620, 2097152.0f),           // Mb5Lim
    number(3610, 4.0f),                 // M5LTIME
    flag(3690, 1),                      // M5LBC
    number(3621, 2097152.0f),           // Mb5Lim
    number(3611, 4.0f),                 // M5LTIME
    flag(3691, 1),                      // M5LBC
    number(3622, 2097152.0f),           // Mb5Lim
    number(3612, 4.0f),                 // M5LTIME
    flag(3692, 1),                      // M5LBC
    number(3623, 2097152.0f),           // Mb5Lim
    number(3613, 4.0f),                 // M5LTIME
    flag(3693, 1),                      // M5LBC
    number(3624, 2097152.0f),           // Mb5Lim
    number(3614, 4.0f),                 // M5LTIME
    flag(3694, 1),                      // M5LBC
    number(3625, 2097152.0f),           // Mb5Lim
    number(3615, 4.0f),                 // M5LTIME
    flag(3695, 1),                      // M5LBC
    number(3397, 0.5f),                 // Mb5FB
    number(3407, 1.0e+03f),             // Mb5Rat
    number(3347, 0.5f),                 // Mb5ChSe
    text(3357, "RMS (improved)"),       // Mb5Dete
    number(3367, 1.0f),                 // M4Peak
    flag(3377, 0),                      // M4B1770
    number(3427, 5.0f),                 // M4Ahead
    number(3417, 2.0e+02f),             // M4LPFS
    number(3398, 0.5f),                 // Mb5FB
    number(3408, 1.0e+03f),             // Mb5Rat
    number(3348, 0.5f),                 // Mb5ChSe
    text(3358, "RMS (improved)"),       // Mb5Dete
    number(3368, 1.0f),                 // M4Peak
    flag(3378, 0),                      // M4B1770
    number(3428, 5.0f),                 // M4Ahead
    number(3418, 2.0e+02f),             // M4LPFS
    number(3399, 0.5f),                 // Mb5FB
    number(3409, 1.0e+03f),             // Mb5Rat
    number(3349, 0.5f),                 // Mb5ChSe
    text(3359, "RMS (improved)"),       // Mb5Dete
    number(3369, 1.0f),                 // M4Peak
    flag(3379, 0),                      // M4B1770
    number(3429, 4.04f),                // M4Ahead
    number(3419, 2.0e+02f),             // M4LPFS
    number(3400, 0.5f),                 // Mb5FB
    number(3410, 1.0e+03f),             // Mb5Rat
    number(3350, 0.5f),                 // Mb5ChSe
    text(3360, "RMS (improved)"),       // Mb5Dete
    number(3370, 1.0f),                 // M4Peak
    flag(3380, 0),                      // M4B1770
    number(3430, 3.51f),                // M4Ahead
    number(3420, 2.0e+02f),             // M4LPFS
    number(3401, 0.5f),                 // Mb5FB
    number(3411, 1.0e+03f),             // Mb5Rat
    number(3351, 1.0f),                 // Mb5ChSe
    text(3361, "RMS (improved)"),       // Mb5Dete
    number(3371, 1.0f),                 // M4Peak
    flag(3381, 0),                      // M4B1770
    number(3431, 3.05f),                // M4Ahead
    number(3421, 2.0e+02f),             // M4LPFS
    number(3402, 0.5f),                 // Mb5FB
    number(3412, 1.0e+03f),             // Mb5Rat
    number(3352, 1.0f),                 // Mb5ChSe
    text(3362, "RMS (improved)"),       // Mb5Dete
    number(3372, 1.0f),                 // M4Peak
    flag(3382, 0),                      // M4B1770
    number(3432, 2.52f),                // M4Ahead
    number(3422, 2.0e+02f),             // M4LPFS
    number(3403, 0.5f),                 // Mb5FB
    number(3413, 1.0e+03f),             // Mb5Rat
    number(3353, 1.0f),                 // Mb5ChSe
    text(3363, "RMS (improved)"),       // Mb5Dete
    number(3373, 1.0f),                 // M4Peak
    flag(3383, 0),                      // M4B1770
    number(3433, 1.49f),                // M4Ahead
    number(3423, 2.0e+02f),             // M4LPFS
    number(3404, 0.5f),                 // Mb5FB
    number(3414, 1.0e+03f),             // Mb5Rat
    number(3354, 1.0f),                 // Mb5ChSe
    text(3364, "Peak"),                 // Mb5Dete
    number(3374, 1.0f),                 // M4Peak
    flag(3384, 0),                      // M4B1770
    number(3434, 1.49f),                // M4Ahead
    number(3424, 2.0e+02f),             // M4LPFS
    number(3405, 0.5f),                 // Mb5FB
    number(3415, 1.0e+03f),             // Mb5Rat
    number(3355, 1.0f),                 // Mb5ChSe
    text(3365, "Peak"),                 // Mb5Dete
    number(3375, 1.0f),                 // M4Peak
    flag(3385, 0),                      // M4B1770
    number(3435, 1.52f),                // M4Ahead
    number(3425, 2.0e+02f),             // M4LPFS
    number(3447, 64.0f),                // Mb5Steep
    number(3457, 1.0f),                 // Mb5FlatV
    number(3438, 64.0f),                // Mb5Steep
    number(3448, 64.0f),                // Mb5Steep
    number(3458, 1.0f),                 // Mb5FlatV
    number(3439, 64.0f),                // Mb5Steep
    number(3449, 64.0f),                // Mb5Steep
    number(3459, 1.0f),                 // Mb5FlatV
    number(3440, 64.0f),                // Mb5Steep
    number(3450, 64.0f),                // Mb5Steep
    number(3460, 1.0f),                 // Mb5FlatV
    number(3441, 64.0f),                // Mb5Steep
    number(3451, 64.0f),                // Mb5Steep
    number(3461, 1.0f),                 // Mb5FlatV
    number(3442, 64.0f),                // Mb5Steep
    number(3452, 64.0f),                // Mb5Steep
    number(3462, 1.0f),                 // Mb5FlatV
    number(3443, 64.0f),                // Mb5Steep
    number(3453, 64.0f),                // Mb5Steep
    number(3463, 1.0f),                 // Mb5FlatV
    number(3444, 64.0f),                // Mb5Steep
    number(3454, 64.0f),                // Mb5Steep
    number(3464, 1.0f),                 // Mb5FlatV
    number(3445, 64.0f),                // Mb5Steep
    number(3465, 1.0f),                 // Mb5FlatV
    flag(3880, 0),                      // Mb5SBCOn
    number(3882, 2.5f),                 // Mb5SBCTh
    number(3892, 3.0f),                 // Mb5SBCSl
    number(3902, 3.2f),                 // Mb5SBCPw
    flag(3881, 1),                      // Mb5SBCSm
    number(3883, 2.5f),                 // Mb5SBCTh
    number(3893, 3.0f),                 // Mb5SBCSl
    number(3903, 2.9f),                 // Mb5SBCPw
    number(3884, 2.5f),                 // Mb5SBCTh
    number(3894, 3.0f),                 // Mb5SBCSl
    number(3904, 2.5f),                 // Mb5SBCPw
    number(3885, 2.5f),                 // Mb5SBCTh
    number(3895, 3.0f),                 // Mb5SBCSl
    number(3905, 2.0f),                 // Mb5SBCPw
    number(3886, 2.5f),                 // Mb5SBCTh
    number(3896, 3.0f),                 // Mb5SBCSl
    number(3906, 2.0f),                 // Mb5SBCPw
    number(3887, 2.5f),                 // Mb5SBCTh
    number(3897, 3.0f),                 // Mb5SBCSl
    number(3907, 2.0f),                 // Mb5SBCPw
    number(3888, 2.5f),                 // Mb5SBCTh
    number(3898, 3.0f),                 // Mb5SBCSl
    number(3908, 2.7f),                 // Mb5SBCPw
    number(3889, 2.5f),                 // Mb5SBCTh
    number(3899, 3.0f),                 // Mb5SBCSl
    number(3909, 3.3f),                 // Mb5SBCPw
    number(3890, 2.5f),                 // Mb5SBCTh
    number(3900, 3.0f),                 // Mb5SBCSl
    number(3910, 3.8f),                 // Mb5SBCPw
    number(3467, 1.0f),                 // Mb5Coup
    number(3468, 0.10830772f),          // Mb5Coup
    number(3469, 0.011892833f),         // Mb5Coup
    number(3470, 0.002238054f),         // Mb5Coup
    number(3471, 0.000137852f),         // Mb5Coup
    number(3472, 8.491e-06f),           // Mb5Coup
    number(3473, 5.23e-07f),            // Mb5Coup
    number(3474, 0.0f),                 // Mb5Coup
    number(3475, 0.0f),                 // Mb5Coup
    flag(3567, 1),                      // Mb5CoupA
    flag(3577, 1),                      // Mb5CoupN
    number(3477, 0.108171776f),         // Mb5Coup
    number(3478, 1.0f),                 // Mb5Coup
    number(3479, 0.10830772f),          // Mb5Coup
    number(3480, 0.011892833f),         // Mb5Coup
    number(3481, 0.002238054f),         // Mb5Coup
    number(3482, 0.000137852f),         // Mb5Coup
    number(3483, 8.491e-06f),           // Mb5Coup
    number(3484, 0.0f),                 // Mb5Coup
    number(3485, 0.0f),                 // Mb5Coup
    flag(3568, 1),                      // Mb5CoupA
    flag(3578, 1),                      // Mb5CoupN
    number(3487, 0.012437413f),         // Mb5Coup
    number(3488, 0.108171776f),         // Mb5Coup
    number(3489, 1.0f),                 // Mb5Coup
    number(3490, 0.10830772f),          // Mb5Coup
    number(3491, 0.011892833f),         // Mb5Coup
    number(3492, 0.002238054f),         // Mb5Coup
    number(3493, 0.000137852f),         // Mb5Coup
    number(3494, 0.0f),                 // Mb5Coup
    number(3495, 0.0f),                 // Mb5Coup
    flag(3569, 1),                      // Mb5CoupA
    flag(3579, 1),                      // Mb5CoupN
    number(3497, 0.001377287f),         // Mb5Coup
    number(3498, 0.012437413f),         // Mb5Coup
    number(3499, 0.108171776f),         // Mb5Coup
    number(3500, 1.0f),                 // Mb5Coup
    number(3501, 0.10830772f),          // Mb5Coup
    number(3502, 0.011892833f),         // Mb5Coup
    number(3503, 0.002238054f),         // Mb5Coup
    number(3504, 0.0f),                 // Mb5Coup
    number(3505, 0.0f),                 // Mb5Coup
    flag(3570, 1),                      // Mb5CoupA
    flag(3580, 1),                      // Mb5CoupN
    number(3507, 0.000137852f),         // Mb5Coup
    number(3508, 0.001377287f),         // Mb5Coup
    number(3509, 0.012437413f),         // Mb5Coup
    number(3510, 0.108171776f),         // Mb5Coup
    number(3511, 1.0f),                 // Mb5Coup
    number(3512, 0.10830772f),          // Mb5Coup
    number(3513, 0.011892833f),         // Mb5Coup
    number(3514, 0.0f),                 // Mb5Coup
    number(3515, 0.0f),                 // Mb5Coup
    flag(3571, 1),                      // Mb5CoupA
    flag(3581, 1),                      // Mb5CoupN
    number(3517, 8.491e-06f),           // Mb5Coup
    number(3518, 0.000137852f),         // Mb5Coup
    number(3519, 0.001377287f),         // Mb5Coup
    number(3520, 0.012437413f),         // Mb5Coup
    number(3521, 0.108171776f),         // Mb5Coup
    number(3522, 1.0f),                 // Mb5Coup
    number(3523, 0.10830772f),          // Mb5Coup
    number(3524, 0.0f),                 // Mb5Coup
    number(3525, 0.0f),                 // Mb5Coup
    flag(3572, 1),                      // Mb5CoupA
    flag(3582, 1),                      // Mb5CoupN
    number(3527, 5.23e-07f),            // Mb5Coup
    number(3528, 8.491e-06f),           // Mb5Coup
    number(3529, 0.000137852f),         // Mb5Coup
    number(3530, 0.001377287f),         // Mb5Coup
    number(3531, 0.012437413f),         // Mb5Coup
    number(3532, 0.108171776f),         // Mb5Coup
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

// Five values differ from the 0x22002 table: 247 to 251. The four frequencies rise from BbFrq1 to
// BbHFrq2 in both bodies, here 60, 150, 520 and 704 and there 75, 125, 150 and 200, so keep that
// order when changing one of them. BbClp is 1.5 here and 0.95 there, with the flag BbClpRel at 1
// just before it in both. Ids 2857 and 529 stand between 245 and 247 because the section follows
// body order.
constexpr PresetStep kBassBoost_22004[] = {
    flag(244, 1),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(2857, 0.5f),                 // BbDrive
    number(529, 0.9f),                  // BbStren
    number(247, 6.0e+01f),              // BbFrq1
    number(248, 1.5e+02f),              // BbFrq2
    number(249, 5.2e+02f),              // BbHFrq1
    number(250, 704.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 1.5f),                  // BbClp
    flag(253, 1),                       // BbPreLou
};

constexpr PresetStep kSinglebandCompressor2_22004[] = {
    flag(549, 1),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    text(3699, "New"),                  // Sb12
    number(1887, 1.0619788f),           // Si2Dens
    number(1888, 1.0e+01f),             // Si2Aggr
    number(551, 1.5858622f),            // Si2Amp
    number(823, 1.01f),                 // Si2AmpO
    number(552, 11630.887f),            // Si2Thre
    number(557, 1.0f),                  // Si2Knee
    number(555, 78.50203f),             // Si2Dwn
    number(3022, 4.675136f),            // S3AThres
    flag(3788, 1),                      // S3NSlAuA
    number(3020, 1.0f),                 // S3NSlowA
    number(3021, 0.1f),                 // S3ASlow
    number(3037, 0.05f),                // S3ATSpd
    number(2458, 1.0f),                 // Si2AtGa
    number(558, 50114.824f),            // Si2Lim
    number(3698, 8.0013275f),           // S3LTIME
    number(2506, 0.002f),               // Si2LimD
    number(2702, 0.001f),               // Si2LimRl
    flag(3706, 1),                      // S3LBC
    number(554, 260.74927f),            // Si2Ups
    number(3025, 5.0e+01f),             // S3RThres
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
    number(556, 512.0f),                // Si2Gat
    text(822, "RMS"),                   // Si2Dete
    number(3028, 1.0f),                 // S3Peak
    flag(560, 1),                       // Si2B1770
    flag(561, 0),                       // Si2B1770
    number(821, 0.5f),                  // Si2FB
    number(553, 39.98654f),             // Si2Rat
    number(559, 0.5f),                  // Si2ChSe
    number(3039, 2.0e+02f),             // S3LPFS
    number(3040, 5.0f),                 // S3Ahead
    number(1878, 4.0f),                 // Si2Look
    flag(1806, 0),                      // Si2FAOn
    number(1807, 2.0f),                 // Si2FARat
    number(1855, 4.0f),                 // Si2FMin
    number(1852, 1.5f),                 // Si2FAttF
    number(1853, 1.0f),                 // Si2FRelF
    number(562, 1.0f),                  // Si2DyRi
    number(563, 0.0f),                  // Si2DyRi
    number(2617, 1.0e+01f),             // Si2RmsBS
    number(2618, 1.5678f),              // Si2PkBV
    number(2619, 1.6e+02f),             // Si2PkBS
    number(2620, 3.0f),                 // Si2PkBP
    flag(564, 1),                       // Si2PeqOn
    curve(565, kSi2PEQ_565_22004),      // Si2PEQ
};

// FiLiEnab is 0 in both bodies, and the same six ids are sent in the same order. Only FiLiAmp and
// FiLiPrAm differ, 0.45 and 1.75 here against 0.6 and 1.5 in 0x22002. FiLiPrAm belongs to a second
// switch, FiLiPrOn, which is 0 as well. FiLiLoCp, id 206, comes before 204 and 205, so sorting by
// number would break the body order.
constexpr PresetStep kFinalLimiter_22004[] = {
    flag(105, 0),                       // FiLiEnab
    flag(106, 0),                       // FiLiDiff
    number(107, 0.45f),                 // FiLiAmp
    flag(206, 0),                       // FiLiLoCp
    flag(204, 0),                       // FiLiPrOn
    number(205, 1.75f),                 // FiLiPrAm
};

// This is the last segment of the body, and its last entry is the 64-point curve. Several labels
// stand on more than one id and sometimes on different kinds of step: LdDisHi is the number 411
// and the flag 2518, LdBsSlop the number 3001 and the flag 2880, and LdBsClSt the numbers 409, 311
// and 410. LdPreBnd is a text, "128". LdPreOn is 0, yet the LdPre values after it are still sent.
// LdBsEnab is 0 here but 1 in 0x22002, which lists the same ids in the same order.
constexpr PresetStep kExtraLoudness_22004[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.0f),                    // LdVal
    number(3936, 1.0f),                 // LdValNor
    flag(349, 1),                       // OvEnab
    flag(2833, 0),                      // LdPreOn
    flag(2834, 0),                      // LdPreDIF
    flag(2840, 0),                      // LdPreHea
    text(2835, "128"),                  // LdPreBnd
    number(2836, 1.0f),                 // LdPreLvC
    number(2856, 0.95f),                // LdPreLvT
    number(2838, 1.0f),                 // LdPreSmo
    number(2842, 0.0f),                 // LdPreTon
    number(2843, 0.5f),                 // LdPreToT
    flag(2839, 0),                      // LdPreAB
    number(441, 0.2f),                  // LdBsShSt
    number(442, 2.2e+02f),              // LdBsShFr
    number(2845, 0.6f),                 // LdBsShBa
    flag(262, 0),                       // LdBsDc
    flag(212, 1),                       // LdBsPrEn
    flag(213, 1),                       // LdBsPr2S
    number(214, 175.0f),                // LdBsFilt
    number(215, 6.0e+01f),              // LdBsShap
    number(419, 38868.0f),              // LdHiDees
    number(468, 0.35f),                 // LdHiDeSl
    flag(3036, 1),                      // LdSmallF
    number(3814, 3.0f),                 // LdGapNw
    number(3818, 1.0f),                 // LdGapBP
    number(3824, 4.0f),                 // LdGapBP
    flag(436, 1),                       // LdGapAlw
    flag(437, 1),                       // LdGapAHq
    flag(438, 1),                       // LdGapPre
    flag(439, 1),                       // LdGapPHq
    flag(3815, 0),                      // LdGapSE
    number(397, 1.0e+01f),              // LdQual
    flag(389, 0),                       // LdOverLq
    flag(404, 1),                       // LdOverLq
    number(280, 0.0f),                  // LdRefl
    number(3820, 2.0f),                 // LdMQual
    flag(420, 0),                       // LdBsEnab
    flag(2858, 0),                      // LdProDIF
    number(3001, 1.0f),                 // LdBsSlop
    flag(3002, 1),                      // LdVoice
    number(545, 0.048f),                // LdBsDely
    number(546, 0.8f),                  // LdBsDeMx
    number(826, 0.5f),                  // LdBsDeSt
    number(547, 25.0f),                 // LdBsDeRs
    flag(440, 1),                       // LdAsymBs
    flag(2880, 1),                      // LdBsSlop
    number(409, 2.0f),                  // LdBsClSt
    number(395, 25.0f),                 // LdBsClF1
    number(396, 4.0e+02f),              // LdBsClF2
    number(311, 0.8f),                  // LdBsClSt
    number(294, 0.7f),                  // LdBsClDy
    number(3828, 1.19f),                // LdMdClip
    number(394, 2.4f),                  // LdSensMi
    number(398, 5.0f),                  // LdSmooW
    number(399, 0.2f),                  // LdSmooSt
    number(2844, 1.42f),                // LdHiClip
    number(449, 2.75f),                 // LdSensHi
    number(400, 0.03f),                 // LdHiDiAl
    number(410, 3.0f),                  // LdBsClSt
    number(443, 1.0f),                  // LdHiPrio
    flag(3819, 0),                      // LdBsHClp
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
    flag(3832, 1),                      // LdDisSpr
    number(3833, 1.0f),                 // LdDisSpM
    number(3831, 0.0f),                 // LdDisSmS
    number(3829, 0.25f),                // LdDisPur
    number(3830, 5.0e+01f),             // LdDisBig
    flag(2584, 1),                      // LdDisCo
    number(2585, 0.0f),                 // LdDisCB
    number(2586, 15.0f),                // LdDisCS
    number(2587, 3.5f),                 // LdDisCT
    curve(2520, kClPEQ_2520_22004),     // ClPEQ
};

constexpr PresetStep kMainGains_22002[] = {
    number(6, 9.999f),                  // MainPreA
    number(7, 0.949f),                  // MainPosA
    flag(540, 1),                       // MainPosL
};

// Mb3Enab is a label here on id 2176, while the multiband compressor 3 table uses the same label
// on 828, so a search by name finds two sections. The table ends with XpMult of band 9, id 2272,
// without its partner XpDetct, 2282: the shared segment kZadozerEdovovuz2XpDetct0_2V2 comes next
// in the list and has to stay directly behind. Mb3Bands is 5. The XpMult values of bands 1 and 5
// are nearly equal, as are those of 2 to 4, but they differ in their last digits and are written
// out one by one.
constexpr PresetStep kZadozerEdovovuz2_22002[] = {
    flag(2176, 0),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 1.0f),                 // XpMultTt
    number(2178, 5.0f),                 // Mb3Bands
    number(2179, 0.25f),                // Mb3Coup
    number(2180, 0.65f),                // Mb3LoLo
    number(2181, 0.65f),                // Mb3LoHi
    flag(2758, 1),                      // NDFlatTp
    number(2182, 0.44f),                // Mb3Flat
    number(2264, 0.800691f),            // XpMult
    number(2274, 0.2f),                 // XpDetct
    number(2265, 0.69861853f),          // XpMult
    number(2275, 0.2f),                 // XpDetct
    number(2266, 0.69861865f),          // XpMult
    number(2276, 0.2f),                 // XpDetct
    number(2267, 0.6986183f),           // XpMult
    number(2277, 0.2f),                 // XpDetct
    number(2268, 0.8006914f),           // XpMult
    number(2278, 0.2f),                 // XpDetct
    number(2269, 0.86f),                // XpMult
    number(2279, 0.2f),                 // XpDetct
    number(2270, 0.84f),                // XpMult
    number(2280, 0.2f),                 // XpDetct
    number(2271, 0.82f),                // XpMult
    number(2281, 0.2f),                 // XpDetct
    number(2272, 0.8f),                 // XpMult
};

// Band frequencies 6 to 9 simply go on from the fifth in steps of 1800: 15000, 16800, 18600,
// 20400, 22200, while Mb3Bands in the table before this one is 5. The first band has no 2214 entry
// and the last no 2232, so the two outer bands carry one Mb3Steep value and the inner ones two.
// Steep is 32 except for 64 at 2224 and 2218. NDChSe is 0.8 for the first five bands and 0.0 for
// the rest. The closing groups use four ids per band, such as 2623, 2633, 2643 and 2653 for band
// 3.
constexpr PresetStep kZadozerEdovovuz2_22002_2[] = {
    number(2204, 4.0e+01f),             // Mb3Frq01
    number(2224, 64.0f),                // Mb3Steep
    number(2759, 0.75f),                // NDFlatV
    number(2205, 2.1e+02f),             // Mb3Frq02
    number(2215, 32.0f),                // Mb3Steep
    number(2225, 32.0f),                // Mb3Steep
    number(2760, 0.75f),                // NDFlatV
    number(2206, 8.6e+02f),             // Mb3Frq03
    number(2216, 32.0f),                // Mb3Steep
    number(2226, 32.0f),                // Mb3Steep
    number(2761, 0.75f),                // NDFlatV
    number(2207, 3.6e+03f),             // Mb3Frq04
    number(2217, 32.0f),                // Mb3Steep
    number(2227, 32.0f),                // Mb3Steep
    number(2762, 0.75f),                // NDFlatV
    number(2208, 1.5e+04f),             // Mb3Frq05
    number(2218, 64.0f),                // Mb3Steep
    number(2228, 32.0f),                // Mb3Steep
    number(2763, 0.75f),                // NDFlatV
    number(2209, 1.68e+04f),            // Mb3Frq06
    number(2219, 32.0f),                // Mb3Steep
    number(2229, 32.0f),                // Mb3Steep
    number(2764, 0.75f),                // NDFlatV
    number(2210, 1.86e+04f),            // Mb3Frq07
    number(2220, 32.0f),                // Mb3Steep
    number(2230, 32.0f),                // Mb3Steep
    number(2765, 0.75f),                // NDFlatV
    number(2211, 2.04e+04f),            // Mb3Frq08
    number(2221, 32.0f),                // Mb3Steep
    number(2231, 32.0f),                // Mb3Steep
    number(2766, 0.75f),                // NDFlatV
    number(2212, 2.22e+04f),            // Mb3Frq09
    number(2222, 32.0f),                // Mb3Steep
    number(2767, 0.75f),                // NDFlatV
    number(2234, 0.8f),                 // NDChSe
    text(2244, "Peak"),                 // NDDete
    number(2254, 3.0f),                 // NDLook
    number(2235, 0.8f),                 // NDChSe
    text(2245, "Peak"),                 // NDDete
    number(2255, 3.0f),                 // NDLook
    number(2236, 0.8f),                 // NDChSe
    text(2246, "Peak"),                 // NDDete
    number(2256, 2.5f),                 // NDLook
    number(2237, 0.8f),                 // NDChSe
    text(2247, "Peak"),                 // NDDete
    number(2257, 2.0f),                 // NDLook
    number(2238, 0.8f),                 // NDChSe
    text(2248, "Peak"),                 // NDDete
    number(2258, 1.0f),                 // NDLook
    number(2239, 0.0f),                 // NDChSe
    text(2249, "Peak"),                 // NDDete
    number(2259, 1.2f),                 // NDLook
    number(2240, 0.0f),                 // NDChSe
    text(2250, "Peak"),                 // NDDete
    number(2260, 0.9f),                 // NDLook
    number(2241, 0.0f),                 // NDChSe
    text(2251, "Peak"),                 // NDDete
    number(2261, 0.7f),                 // NDLook
    number(2242, 0.0f),                 // NDChSe
    text(2252, "Peak"),                 // NDDete
    number(2262, 0.5f),                 // NDLook
    number(2621, 4.0e+01f),             // NDRmsBS
    number(2631, 1.5f),                 // NDPkBV
    number(2641, 1.5e2f),               // NDPkBS
    number(2651, 3.0f),                 // NDPkBP
    number(2622, 21.818054f),           // NDRmsBS
    number(2632, 1.5f),                 // NDPkBV
    number(2642, 1.5e2f),               // NDPkBS
    number(2652, 3.0f),                 // NDPkBP
    number(2623, 6.8392925f),           // NDRmsBS
    number(2633, 1.5f),                 // NDPkBV
    number(2643, 1.5e2f),               // NDPkBS
    number(2653, 3.0f),                 // NDPkBP
    number(2624, 3.156053f),            // NDRmsBS
    number(2634, 1.5f),                 // NDPkBV
    number(2644, 1.5e2f),               // NDPkBS
    number(2654, 3.0f),                 // NDPkBP
    number(2625, 2.2774527f),           // NDRmsBS
    number(2635, 1.5f),                 // NDPkBV
    number(2645, 1.5e2f),               // NDPkBS
    number(2655, 3.0f),                 // NDPkBP
    number(2626, 2.2477257f),           // NDRmsBS
    number(2636, 1.5678f),              // NDPkBV
    number(2646, 1.6e2f),               // NDPkBS
    number(2656, 3.0f),                 // NDPkBP
    number(2627, 2.2237523f),           // NDRmsBS
    number(2637, 1.5678f),              // NDPkBV
    number(2647, 1.6e2f),               // NDPkBS
    number(2657, 3.0f),                 // NDPkBP
    number(2628, 2.2040093f),           // NDRmsBS
    number(2638, 1.5678f),              // NDPkBV
    number(2648, 1.6e2f),               // NDPkBS
    number(2658, 3.0f),                 // NDPkBP
    number(2629, 2.187468f),            // NDRmsBS
    number(2639, 1.5678f),              // NDPkBV
    number(2649, 1.6e2f),               // NDPkBS
    number(2659, 3.0f),                 // NDPkBP
};

// With PhEqOn at 1 the curve that falls from about 40.6 to zero is in use in this body; the
// 0x22004 table sends the same four ids with the switch at 0. Only 3016 changes among the two
// PhLookA values, 1.0 here against 2.0. The curve name carries both the setting id and the body
// id, 1895 and 22002, which makes it easy to check that the right one of the two curves is
// attached: the compiler would accept either, since both have 256 points.
constexpr PresetStep kPhaseEqualizer_22002[] = {
    flag(1894, 1),                      // PhEqOn
    number(3016, 1.0f),                 // PhLookA
    number(3018, 0.5f),                 // PhLookA
    curve(1895, kPhEqPeq_1895_22002),   // PhEqPeq
};

// Compared with 0x22004, AgTarget is higher, 43664.305 against 34684.367, and AgGate much lower,
// 408.78915 against 2188.428. Three flags are reversed: AgGateBf and Ag1770Hd are 1 here, and
// AgBS412 and AgMatSMx are 0 where the other body has 1. AgDn_B03 is 0.00026822 here and 5.4e-08
// there, about 5,000 times apart. AgBLat is the text "Follow latency", so its wording has to be
// kept to the letter. AgSepBIR is 10.016464 and AgSepHIR 29.993704; they are not round numbers and
// are kept as they are.
constexpr PresetStep kPreCompressor_22002[] = {
    flag(25, 1),                        // AgEnable
    number(27, 43664.305f),             // AgTarget
    flag(2608, 0),                      // AgMatrix
    number(2609, 0.5f),                 // AgMatSte
    number(2610, 0.0f),                 // AgMatStM
    flag(2611, 0),                      // AgMatSMx
    flag(330, 1),                       // AgGateBf
    number(274, 408.78915f),            // AgGate
    number(432, 1.82f),                 // AgJmpTr
    number(433, 0.75f),                 // AgJmpSt
    number(444, 0.09f),                 // AgLoudVo
    flag(276, 1),                       // Ag1770Hd
    flag(337, 1),                       // Ag1770Bs
    flag(431, 0),                       // AgBS412
    number(350, 0.4f),                  // AgStart
    number(338, 2.0f),                  // AgUpPush
    number(254, 1.0f),                  // AgBands
    number(29, 5.691e-06f),             // AgUp_B01
    number(31, 0.000252059f),           // AgDn_B01
    number(256, 5.0f),                  // AgRmPA1
    number(30, 2.096e-06f),             // AgUp_B03
    number(32, 0.00026822f),            // AgDn_B03
    number(378, 1.3f),                  // AgRmPA2
    flag(2593, 1),                      // AgImpRel
    text(2594, "Follow latency"),       // AgBLat
    number(277, 1.0f),                  // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.65f),                 // AgRelHi
    number(270, 3.0f),                  // AgRelMHi
    number(291, 0.5f),                  // AgBasLcS
    number(271, 0.33f),                 // AgReVHi
    flag(1547, 1),                      // AgPeqOn
    curve(1548, kAgPEQ_1548_22002),     // AgPEQ
    flag(2728, 1),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2747, 0.68f),                // AgSepOff
    number(2731, 2.0f),                 // AgSepBXL
    number(2729, 6.0e+01f),             // AgSepBFr
    number(2730, 18.0f),                // AgSepBFS
    number(2754, 10.016464f),           // AgSepBIR
    flag(2748, 1),                      // AHSepHOn
    number(2749, 3.0f),                 // AHSepOff
    number(2750, 1.5f),                 // AHSepHXL
    number(2751, 1.2e+04f),             // AHSepHFr
    number(2752, 12.0f),                // AHSepHFS
    number(2753, 29.993704f),           // AgSepHIR
};

constexpr PresetStep kPreCompressorBass_22002[] = {
    flag(340, 1),                       // AbEnab
    number(341, 0.79f),                 // AbRelMax
    number(342, 0.11820202f),           // AbUp
    number(343, 0.14548895f),           // AbDn
    number(344, 1.0f),                  // AbRmPA
};

// PACPeqOn is 0 and the curve entry is kFlat256, which is not defined among the curves above but
// comes in through an include. Because other bodies may use that same curve, give this body a
// curve of its own instead of editing the shared one. The section switch PACEnab is 0 as well.
// Compared with 0x22004 the ratio is much smaller, 1.2985169 against 19.519156, as are PACKnee,
// 1.1 against 10, and PACUps, 50 against 511.6114. PACLim has the same value, 32791.742, in both.
constexpr PresetStep kPostAgcCompressor_22002[] = {
    flag(1260, 0),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    text(3709, "New"),                  // PA12
    number(1885, 1.0e+01f),             // Si1Aggr
    number(1262, 0.59021187f),          // PACThre
    number(1267, 1.1f),                 // PACKnee
    number(1265, 4.0f),                 // PACDwn
    number(3710, 14.523219f),           // S3AThres
    flag(3786, 1),                      // PACSlAuA
    number(3711, 1.0f),                 // S3NSlowA
    number(3712, 0.1f),                 // S3ASlow
    number(3713, 0.05f),                // S3ATSpd
    number(2456, 1.0f),                 // PACAtGa
    number(1268, 32791.742f),           // PACLim
    number(3714, 4.0f),                 // S3LTIME
    number(2505, 0.002f),               // Si1LimD
    number(2701, 7.0e+01f),             // PACLimRl
    flag(3715, 1),                      // S3LBC
    number(1264, 5.0e+01f),             // PACUps
    number(3716, 5.0e+01f),             // S3RThres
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
    number(1266, 0.0f),                 // PACGat
    text(1532, "Peak"),                 // PACDete
    number(3723, 1.0f),                 // S3Peak
    flag(1270, 0),                      // PACB1770
    flag(1271, 0),                      // PACB1770
    number(1531, 1.0f),                 // PACFB
    number(1263, 1.2985169f),           // PACRat
    number(1269, 0.5f),                 // PACChSe
    number(3724, 2.0e+02f),             // S3LPFS
    number(3725, 2.97f),                // S3Ahead
    number(1877, 3.0f),                 // PACLook
    flag(1808, 0),                      // PACFAOn
    number(1809, 2.0f),                 // PACFARat
    number(1854, 4.0f),                 // PACFMin
    number(1850, 1.5f),                 // PACFAttF
    number(1851, 1.0f),                 // PACFRelF
    number(1272, 1.0f),                 // PACDyRi
    number(1273, 0.0f),                 // PACDyRi
    number(2613, 1.0e+01f),             // PACRmsBS
    number(2614, 1.5678f),              // PACPkBV
    number(2615, 1.6e+02f),             // PACPkBS
    number(2616, 3.0f),                 // PACPkBP
    flag(1274, 0),                      // PACPeqOn
    curve(1275, kFlat256),    // PACPEQ
};

constexpr PresetStep kStereo_22002[] = {
    flag(225, 1),                       // StAzimEn
    number(17, 8.0e+01f),               // StAzLim
    number(18, 0.5f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 1),                       // StBoRevb
    flag(231, 1),                       // StBoAbov
    number(228, 1.5f),                  // StBoStr
    number(229, 1.5f),                  // StBoMxIn
    number(230, 1.0f),                  // StBoMxIn
    flag(226, 1),                       // StImagEn
    flag(15, 0),                        // StImDiff
    flag(16, 0),                        // StImCBas
    number(23, 0.0f),                   // StImPhas
    number(19, 1.0f),                   // StImPhas
    number(22, 1.0f),                   // StImWidt
    number(21, 1.0f),                   // StImMxPh
    number(20, 1.0f),                   // StImLim
    number(24, 0.0f),                   // StImStSt
};

// StDlMax is a third of the 0x22004 value, 0.1 against 0.3, and StDlChan is 3.0 against 5.0, while
// StDlLvl stays at 0.1 in both. StDlMaxZ remains above StDlMinZ, 0.75 and 0.02. The frequency
// pairs are moved at one end each: StDlHipE goes to 250 and StDlLopS to 8500, and their partners
// stay at 40 and 20000. The entries from StDlPDCS to StDlLook are equal in the two bodies, so an
// edit there that is meant for both has to be repeated.
constexpr PresetStep kStereoDelay_22002[] = {
    flag(2800, 1),                      // StDlOn
    flag(2801, 0),                      // StDlDiff
    number(2803, 0.1f),                 // StDlLvl
    number(2802, 3.0f),                 // StDlChan
    number(2804, 0.1f),                 // StDlMax
    number(2805, 0.75f),                // StDlMaxZ
    number(2806, 0.02f),                // StDlMinZ
    number(2813, 4.0e+01f),             // StDlHipS
    number(2814, 2.5e+02f),             // StDlHipE
    number(2815, 8.5e+03f),             // StDlLopS
    number(2816, 2.0e+04f),             // StDlLopE
    number(2817, 0.67f),                // StDlLopL
    number(2826, 0.3f),                 // StDlPVES
    number(2828, 4.0e-05f),             // StDlMETH
    number(2831, 1.25f),                // StDlPDCM
    number(2832, 2.5f),                 // StDlPDCS
    number(2822, 0.02f),                // StDlPDAS
    number(2823, 0.0008f),              // StDlPDRS
    number(2824, 0.5f),                 // StDlPDR2
    number(2821, 0.001f),               // StDlPDFS
    number(2825, 1.0f),                 // StDlPDSM
    number(2808, 0.1f),                 // StDlPFAS
    number(2809, 5.0e-05f),             // StDlPFRS
    number(2812, 16.0f),                // StDl2nd
    number(2810, 0.01f),                // StDlAtAS
    number(2811, 0.001f),               // StDlAtRS
    number(2807, 1.4e-05f),             // StDlSOIT
    number(2820, 2.0f),                 // StDlLook
};

// The equaliser is on here and off in 0x22004. Its curve has most of its shape in the lower third:
// it rises to about 4.29, eases to 2.2040815 at points 57 to 66 and is close to zero from point 92
// on, apart from the last few points. Since the section is in use, any change to kEqPeq_1004_22002
// alters the active shape for both rows that this body serves.
constexpr PresetStep kEqualizer_22002[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_1004_22002),     // EqPeq
};

// Mb3Bands is 9 here, so the values of bands 8 and 9 are real settings and not the plain ones seen
// in 0x22004. The ratios fall from about 5 in the lowest bands to about 1.5 in the highest, where
// 0x22004 has up to 1000 for the same ids, and Mb3Drive is 3.98 against 12.59. The band
// frequencies rise without a break from 29.976622 to 15000, an order that should be kept when one
// is moved. Si2Brak, Si2Knee and Mb3Gat change after the fifth band, as they do in 0x22004.
constexpr PresetStep kMultibandCompressor3_22002[] = {
    flag(828, 1),                       // Mb3Enab
    text(3181, "New"),                  // Mb34
    number(1890, 3.1643343f),           // Mb3Dens
    number(1891, 2.1561987f),           // Mb3Aggr
    number(830, 3.9830258f),            // Mb3Drive
    number(831, 0.28f),                 // Mb3Amp
    number(1804, 3.7386363f),           // Mb3AttM
    number(1805, 0.7642873f),           // Mb3RelM
    number(1882, 1.0f),                 // Mb3ReHM
    flag(1893, 1),                      // Mb3HiMed
    number(829, 9.0f),                  // Mb3Bands
    number(1866, 0.43282548f),          // Mb3Flat
    flag(2770, 1),                      // Mb3FlatT
    number(2480, 0.5f),                 // Mb3Flat
    flag(3811, 0),                      // Mb4FlatB
    number(3790, 4.0f),                 // M4GSpdW
    number(3791, 0.0f),                 // M4GStpW
    number(3792, 512.0f),               // Mb4GatW
    number(1879, 0.25f),                // Mb3Coup
    flag(3015, 0),                      // Mb3CoDo
    number(1880, 0.75f),                // Mb3LoLo
    number(1881, 0.65f),                // Mb3LoHi
    flag(3019, 0),                      // Mb3NonLi
    number(3011, 0.0f),                 // Mb3L1_0
    number(3012, 0.0f),                 // Mb3L2_1
    number(3013, 0.0f),                 // Mb3LN2N1
    number(3014, 0.01f),                // Mb3LN1N
    number(833, 29.976622f),            // Mb3Frq01
    number(903, 4.9998674f),            // Si2Rat
    number(913, 54.013187f),            // Si2Dwn
    number(923, 550.0437f),             // Si2Ups
    number(933, 0.4551662f),            // Si2Brak
    number(834, 80.25695f),             // Mb3Frq02
    number(904, 4.9998617f),            // Si2Rat
    number(914, 77.2069f),              // Si2Dwn
    number(924, 550.03613f),            // Si2Ups
    number(934, 0.4551662f),            // Si2Brak
    number(835, 174.95593f),            // Mb3Frq03
    number(905, 3.001211f),             // Si2Rat
    number(915, 85.025665f),            // Si2Dwn
    number(925, 600.03687f),            // Si2Ups
    number(935, 0.4551662f),            // Si2Brak
    number(836, 4.2e+02f),              // Mb3Frq04
    number(906, 2.0044188f),            // Si2Rat
    number(916, 50.03189f),             // Si2Dwn
    number(926, 650.022f),              // Si2Ups
    number(936, 0.4551662f),            // Si2Brak
    number(837, 8.5e+02f),              // Mb3Frq05
    number(907, 1.7477059f),            // Si2Rat
    number(917, 50.01132f),             // Si2Dwn
    number(927, 650.00684f),            // Si2Ups
    number(937, 0.4551662f),            // Si2Brak
    number(838, 1.75e+03f),             // Mb3Frq06
    number(908, 1.7477064f),            // Si2Rat
    number(918, 35.000618f),            // Si2Dwn
    number(928, 650.0569f),             // Si2Ups
    number(938, 25.0f),                 // Si2Brak
    number(839, 3.6e+03f),              // Mb3Frq07
    number(909, 1.7536805f),            // Si2Rat
    number(919, 35.000618f),            // Si2Dwn
    number(929, 500.0423f),             // Si2Ups
    number(939, 25.0f),                 // Si2Brak
    number(840, 7.35e+03f),             // Mb3Frq08
    number(910, 1.7484176f),            // Si2Rat
    number(920, 15.011964f),            // Si2Dwn
    number(930, 425.15265f),            // Si2Ups
    number(940, 25.0f),                 // Si2Brak
    number(841, 1.5e+04f),              // Mb3Frq09
    number(911, 1.4978492f),            // Si2Rat
    number(921, 10.013077f),            // Si2Dwn
    number(931, 350.00827f),            // Si2Ups
    number(941, 25.0f),                 // Si2Brak
    number(893, 3658.683f),             // Mb3Thre
    number(943, 1.0e+01f),              // Si2Knee
    number(953, 0.0f),                  // Mb3Gat
    number(963, 32833.92f),             // Mb3Lim
    flag(3647, 0),                      // M4LBC
    number(2703, 7.0e+01f),             // Mb3LimRl
    number(863, 1.18f),                 // Mb3AmpO
    number(894, 11632.572f),            // Mb3Thre
    number(944, 1.0e+01f),              // Si2Knee
    number(954, 0.0f),                  // Mb3Gat
    number(964, 32740.848f),            // Mb3Lim
    flag(3648, 0),                      // M4LBC
    number(2704, 7.0e+01f),             // Mb3LimRl
    number(864, 1.2f),                  // Mb3AmpO
    number(895, 7332.54f),              // Mb3Thre
    number(945, 1.0e+01f),              // Si2Knee
    number(955, 0.0f),                  // Mb3Gat
    number(965, 30794.113f),            // Mb3Lim
    flag(3649, 0),                      // M4LBC
    number(2705, 7.0e+01f),             // Mb3LimRl
    number(865, 1.18f),                 // Mb3AmpO
    number(896, 5825.4917f),            // Mb3Thre
    number(946, 1.0e+01f),              // Si2Knee
    number(956, 0.0f),                  // Mb3Gat
    number(966, 30321.42f),             // Mb3Lim
    flag(3650, 0),                      // M4LBC
    number(2706, 7.0e+01f),             // Mb3LimRl
    number(866, 1.09f),                 // Mb3AmpO
    number(897, 5828.3667f),            // Mb3Thre
    number(947, 1.0e+01f),              // Si2Knee
    number(957, 0.0f),                  // Mb3Gat
    number(967, 31187.678f),            // Mb3Lim
    flag(3651, 0),                      // M4LBC
    number(2707, 7.0e+01f),             // Mb3LimRl
    number(867, 1.07f),                 // Mb3AmpO
    number(898, 4127.491f),             // Mb3Thre
    number(948, 1.0f),                  // Si2Knee
    number(958, 512.0f),                // Mb3Gat
    number(968, 30886.994f),            // Mb3Lim
    flag(3652, 0),                      // M4LBC
    number(2708, 7.0e+01f),             // Mb3LimRl
    number(868, 1.06f),                 // Mb3AmpO
    number(899, 4118.2803f),            // Mb3Thre
    number(949, 1.0f),                  // Si2Knee
    number(959, 512.0f),                // Mb3Gat
    number(969, 29885.521f),            // Mb3Lim
    flag(3653, 0),                      // M4LBC
    number(2709, 7.0e+01f),             // Mb3LimRl
    number(869, 1.05f),                 // Mb3AmpO
    number(900, 3275.764f),             // Mb3Thre
    number(950, 1.0f),                  // Si2Knee
    number(960, 512.0f),                // Mb3Gat
    number(970, 29176.947f),            // Mb3Lim
    flag(3654, 0),                      // M4LBC
    number(2710, 7.0e+01f),             // Mb3LimRl
    number(870, 1.04f),                 // Mb3AmpO
    number(901, 2918.992f),             // Mb3Thre
    number(951, 1.0f),                  // Si2Knee
    number(961, 512.0f),                // Mb3Gat
    number(971, 19747.889f),            // Mb3Lim
    flag(3655, 0),                      // M4LBC
    number(2711, 7.0e+01f),             // Mb3LimRl
    number(871, 1.03f),                 // Mb3AmpO
};

// All nine coupling groups are written out, with id 2881 + 10 * group + column counted from zero,
// so group 1, column 2 is 2893 with 0.2441523. Ids that end in 0, such as 2890, are not used. The
// band with itself is 1.0, and values shrink with distance. The matrix is not symmetric: group 0,
// column 1 is 0.034877077 at 2882, but group 1, column 0 is 0.22954261 at 2891. Never fill one
// half from the other. The detector part has "RMS (improved)", Mb3ChSe 0.8 and Mb3FB 0.0 for each
// band.
constexpr PresetStep kMultibandCompressor3_22002_2[] = {
    number(2881, 1.0f),                 // Mb3Coup
    number(2882, 0.034877077f),         // Mb3Coup
    number(2883, 0.006f),               // Mb3Coup
    number(2884, 0.0012f),              // Mb3Coup
    number(2885, 0.0003f),              // Mb3Coup
    number(2886, 8.0e-05f),             // Mb3Coup
    number(2887, 2.0e-05f),             // Mb3Coup
    number(2888, 6.0e-06f),             // Mb3Coup
    number(2889, 1.647e-06f),           // Mb3Coup
    flag(2981, 1),                      // Mb3CoupA
    flag(2991, 1),                      // Mb3CoupN
    number(2891, 0.22954261f),          // Mb3Coup
    number(2892, 1.0f),                 // Mb3Coup
    number(2893, 0.2441523f),           // Mb3Coup
    number(2894, 0.042366195f),         // Mb3Coup
    number(2895, 0.008915124f),         // Mb3Coup
    number(2896, 0.002175375f),         // Mb3Coup
    number(2897, 0.0005f),              // Mb3Coup
    number(2898, 0.00013f),             // Mb3Coup
    number(2899, 8.0e-05f),             // Mb3Coup
    flag(2982, 1),                      // Mb3CoupA
    flag(2992, 1),                      // Mb3CoupN
    number(2901, 0.04f),                // Mb3Coup
    number(2902, 0.2441523f),           // Mb3Coup
    number(2903, 1.0f),                 // Mb3Coup
    number(2904, 0.2441523f),           // Mb3Coup
    number(2905, 0.042366195f),         // Mb3Coup
    number(2906, 0.008915124f),         // Mb3Coup
    number(2907, 0.002175375f),         // Mb3Coup
    number(2908, 0.0005f),              // Mb3Coup
    number(2909, 0.0003f),              // Mb3Coup
    flag(2983, 1),                      // Mb3CoupA
    flag(2993, 1),                      // Mb3CoupN
    number(2911, 0.0085f),              // Mb3Coup
    number(2912, 0.042366195f),         // Mb3Coup
    number(2913, 0.2441523f),           // Mb3Coup
    number(2914, 1.0f),                 // Mb3Coup
    number(2915, 0.2441523f),           // Mb3Coup
    number(2916, 0.042366195f),         // Mb3Coup
    number(2917, 0.008915124f),         // Mb3Coup
    number(2918, 0.002175375f),         // Mb3Coup
    number(2919, 0.0013f),              // Mb3Coup
    flag(2984, 1),                      // Mb3CoupA
    flag(2994, 1),                      // Mb3CoupN
    number(2921, 0.002175375f),         // Mb3Coup
    number(2922, 0.008915124f),         // Mb3Coup
    number(2923, 0.042366195f),         // Mb3Coup
    number(2924, 0.2441523f),           // Mb3Coup
    number(2925, 1.0f),                 // Mb3Coup
    number(2926, 0.23591833f),          // Mb3Coup
    number(2927, 0.055748444f),         // Mb3Coup
    number(2928, 0.01337406f),          // Mb3Coup
    number(2929, 0.00529163f),          // Mb3Coup
    flag(2985, 1),                      // Mb3CoupA
    flag(2995, 1),                      // Mb3CoupN
    number(2931, 0.0005f),              // Mb3Coup
    number(2932, 0.002175375f),         // Mb3Coup
    number(2933, 0.008915124f),         // Mb3Coup
    number(2934, 0.042366195f),         // Mb3Coup
    number(2935, 0.23591833f),          // Mb3Coup
    number(2936, 1.0f),                 // Mb3Coup
    number(2937, 0.23591833f),          // Mb3Coup
    number(2938, 0.055748444f),         // Mb3Coup
    number(2939, 0.018f),               // Mb3Coup
    flag(2986, 1),                      // Mb3CoupA
    flag(2996, 1),                      // Mb3CoupN
    number(2941, 0.00013f),             // Mb3Coup
    number(2942, 0.0005f),              // Mb3Coup
    number(2943, 0.002175375f),         // Mb3Coup
    number(2944, 0.008915124f),         // Mb3Coup
    number(2945, 0.055748444f),         // Mb3Coup
    number(2946, 0.23591833f),          // Mb3Coup
    number(2947, 1.0f),                 // Mb3Coup
    number(2948, 0.23591833f),          // Mb3Coup
    number(2949, 0.06f),                // Mb3Coup
    flag(2987, 1),                      // Mb3CoupA
    flag(2997, 1),                      // Mb3CoupN
    number(2951, 4.0e-05f),             // Mb3Coup
    number(2952, 0.00013f),             // Mb3Coup
    number(2953, 0.0005f),              // Mb3Coup
    number(2954, 0.002175375f),         // Mb3Coup
    number(2955, 0.01337406f),          // Mb3Coup
    number(2956, 0.055748444f),         // Mb3Coup
    number(2957, 0.23591833f),          // Mb3Coup
    number(2958, 1.0f),                 // Mb3Coup
    number(2959, 0.3586938f),           // Mb3Coup
    flag(2988, 1),                      // Mb3CoupA
    flag(2998, 1),                      // Mb3CoupN
    number(2961, 2.0e-06f),             // Mb3Coup
    number(2962, 1.2e-05f),             // Mb3Coup
    number(2963, 5.0e-05f),             // Mb3Coup
    number(2964, 0.0002f),              // Mb3Coup
    number(2965, 0.0008f),              // Mb3Coup
    number(2966, 0.003f),               // Mb3Coup
    number(2967, 0.012f),               // Mb3Coup
    number(2968, 0.08403501f),          // Mb3Coup
    number(2969, 1.0f),                 // Mb3Coup
    flag(2989, 1),                      // Mb3CoupA
    flag(2999, 1),                      // Mb3CoupN
    number(853, 0.8f),                  // Mb3ChSe
    text(873, "RMS (improved)"),        // Mb3Dete
    number(883, 0.0f),                  // Mb3FB
    number(1867, 2.5f),                 // Mb3Look
    number(2507, 0.002f),               // Mb3LimD
    number(854, 0.8f),                  // Mb3ChSe
    text(874, "RMS (improved)"),        // Mb3Dete
    number(884, 0.0f),                  // Mb3FB
    number(1868, 2.5f),                 // Mb3Look
    number(2508, 0.002f),               // Mb3LimD
    number(855, 0.8f),                  // Mb3ChSe
    text(875, "RMS (improved)"),        // Mb3Dete
    number(885, 0.0f),                  // Mb3FB
    number(1869, 2.0f),                 // Mb3Look
    number(2509, 0.002f),               // Mb3LimD
    number(856, 0.8f),                  // Mb3ChSe
    text(876, "RMS (improved)"),        // Mb3Dete
    number(886, 0.0f),                  // Mb3FB
    number(1870, 2.0f),                 // Mb3Look
    number(2510, 0.002f),               // Mb3LimD
    number(857, 0.8f),                  // Mb3ChSe
    text(877, "RMS (improved)"),        // Mb3Dete
    number(887, 0.0f),                  // Mb3FB
    number(1871, 2.0f),                 // Mb3Look
    number(2511, 0.002f),               // Mb3LimD
    number(858, 0.8f),                  // Mb3ChSe
    text(878, "RMS (improved)"),        // Mb3Dete
    number(888, 0.0f),                  // Mb3FB
    number(1872, 2.0f),                 // Mb3Look
    number(2512, 0.04f),                // Mb3LimD
    number(859, 0.8f),                  // Mb3ChSe
    text(879, "RMS (improved)"),        // Mb3Dete
    number(889, 0.0f),                  // Mb3FB
    number(1873, 1.5f),                 // Mb3Look
    number(2513, 0.04f),                // Mb3LimD
    number(860, 0.8f),                  // Mb3ChSe
    text(880, "RMS (improved)"),        // Mb3Dete
    number(890, 0.0f),                  // Mb3FB
    number(1874, 0.7f),                 // Mb3Look
    number(2514, 0.04f),                // Mb3LimD
    number(861, 0.8f),                  // Mb3ChSe
    text(881, "RMS (improved)"),        // Mb3Dete
    number(891, 0.0f),                  // Mb3FB
    number(1875, 0.5f),                 // Mb3Look
    number(2515, 0.04f),                // Mb3LimD
};

// The general settings lead straight into the bands, seven entries for each of the first six and
// then only the frequency 3213 for band 7. Its other values come from the shared segment that the
// list places next, so 3213 must stay last. Band 3 shows the pattern: 3209, 3219, 3229, 3768,
// 3239, 3249, 3259. The seven frequencies lie close to those of bands 2 to 8 of multiband
// compressor 3 in this body, for example 849.93207 beside 850. Si2Dwn falls from 1.8000001 over
// 1.2 to 0.6, where it stays.
constexpr PresetStep kMultibandCompressor5Part1_22002[] = {
    flag(3182, 1),                      // Mb5Enab
    number(3183, 3.0418816f),           // Mb5Dens
    number(3184, 5.43988f),             // Mb5Aggr
    number(3185, 1.0f),                 // Mb5Drive
    number(3186, 0.83f),                // Mb5Amp
    number(3187, 6.377469f),            // Mb5AttM
    number(3188, 1.0e+01f),             // Mb5RelM
    flag(3191, 0),                      // Mb5HiMed
    number(3193, 7.0f),                 // Mb5Bands
    number(3194, 0.3505886f),           // Mb5Flat
    flag(3195, 0),                      // Mb5FlatT
    number(3196, 0.45f),                // Mb5Flat
    flag(3812, 0),                      // Mb5FlatB
    number(3793, 4.0f),                 // M5GSpdW
    number(3794, 0.0f),                 // M5GStpW
    number(3795, 512.0f),               // Mb5GatW
    number(3198, 0.4f),                 // Mb5Coup
    flag(3199, 0),                      // Mb5CoDo
    number(3200, 0.71f),                // Mb5LoLo
    number(3201, 0.71f),                // Mb5LoHi
    flag(3202, 0),                      // Mb5NonLi
    number(3203, 0.05f),                // Mb5L1_0
    number(3204, 0.0f),                 // Mb5L2_1
    number(3205, 0.0f),                 // Mb5LN2N1
    number(3206, 0.05f),                // Mb5LN1N
    number(3207, 79.74555f),            // Mb5Frq01
    number(3217, 1.8000001f),           // Si2Dwn
    number(3227, 9.602503f),            // M4AThres
    flag(3766, 1),                      // M5NSlAuA
    number(3237, 1.0f),                 // M4NSlowA
    number(3247, 0.1f),                 // M4ASlow
    number(3257, 0.05f),                // M4ATSpd
    number(3208, 175.33586f),           // Mb5Frq02
    number(3218, 1.2f),                 // Si2Dwn
    number(3228, 8.825037f),            // M4AThres
    flag(3767, 1),                      // M5NSlAuA
    number(3238, 1.0f),                 // M4NSlowA
    number(3248, 0.1f),                 // M4ASlow
    number(3258, 0.05f),                // M4ATSpd
    number(3209, 419.70743f),           // Mb5Frq03
    number(3219, 0.6f),                 // Si2Dwn
    number(3229, 9.869333f),            // M4AThres
    flag(3768, 1),                      // M5NSlAuA
    number(3239, 1.0f),                 // M4NSlowA
    number(3249, 0.1f),                 // M4ASlow
    number(3259, 0.05f),                // M4ATSpd
    number(3210, 849.93207f),           // Mb5Frq04
    number(3220, 0.6f),                 // Si2Dwn
    number(3230, 10.330346f),           // M4AThres
    flag(3769, 1),                      // M5NSlAuA
    number(3240, 1.0f),                 // M4NSlowA
    number(3250, 0.1f),                 // M4ASlow
    number(3260, 0.05f),                // M4ATSpd
    number(3211, 1749.9779f),           // Mb5Frq05
    number(3221, 0.6f),                 // Si2Dwn
    number(3231, 11.508705f),           // M4AThres
    flag(3770, 1),                      // M5NSlAuA
    number(3241, 1.0f),                 // M4NSlowA
    number(3251, 0.1f),                 // M4ASlow
    number(3261, 0.05f),                // M4ATSpd
    number(3212, 3600.1475f),           // Mb5Frq06
    number(3222, 0.6f),                 // Si2Dwn
    number(3232, 11.508705f),           // M4AThres
    flag(3771, 1),                      // M5NSlAuA
    number(3242, 1.0f),                 // M4NSlowA
    number(3252, 0.1f),                 // M4ASlow
    number(3262, 0.05f),                // M4ATSpd
    number(3213, 7350.2153f),           // Mb5Frq07
};

// Four entries per band run through nine bands, except that band 9 has no 3745 for Mb5Dens. Then
// the limiter group of three covers bands 1 to 7 only, up to 3623, 3613 and 3693; the next shared
// segment goes on with band 8. An eighth limiter added here would therefore be sent twice. The
// limits lie near 20000, against 2097152 for the same ids in 0x22004. Mb5Thre is 14222.838 for
// band 1 and 8192 for all the others, and Mb5AmpO falls from 1.16 to 0.95 over the first seven.
constexpr PresetStep kMultibandCompressor5Part1_22002_2[] = {
    number(3327, 14222.838f),           // Mb5Thre
    number(3337, 1.0f),                 // Si2Knee
    number(3387, 1.16f),                // Mb5AmpO
    number(3737, 1.0f),                 // Mb5Dens
    number(3328, 8192.0f),              // Mb5Thre
    number(3338, 1.0f),                 // Si2Knee
    number(3388, 1.13f),                // Mb5AmpO
    number(3738, 1.0f),                 // Mb5Dens
    number(3329, 8192.0f),              // Mb5Thre
    number(3339, 1.0f),                 // Si2Knee
    number(3389, 1.1f),                 // Mb5AmpO
    number(3739, 1.0f),                 // Mb5Dens
    number(3330, 8192.0f),              // Mb5Thre
    number(3340, 1.0f),                 // Si2Knee
    number(3390, 1.0f),                 // Mb5AmpO
    number(3740, 1.0f),                 // Mb5Dens
    number(3331, 8192.0f),              // Mb5Thre
    number(3341, 1.0f),                 // Si2Knee
    number(3391, 0.99f),                // Mb5AmpO
    number(3741, 1.0f),                 // Mb5Dens
    number(3332, 8192.0f),              // Mb5Thre
    number(3342, 1.0f),                 // Si2Knee
    number(3392, 0.99f),                // Mb5AmpO
    number(3742, 1.0f),                 // Mb5Dens
    number(3333, 8192.0f),              // Mb5Thre
    number(3343, 1.0f),                 // Si2Knee
    number(3393, 0.95f),                // Mb5AmpO
    number(3743, 1.0f),                 // Mb5Dens
    number(3334, 8192.0f),              // Mb5Thre
    number(3344, 1.0f),                 // Si2Knee
    number(3394, 1.0f),                 // Mb5AmpO
    number(3744, 1.0f),                 // Mb5Dens
    number(3335, 8192.0f),              // Mb5Thre
    number(3345, 1.0f),                 // Si2Knee
    number(3395, 1.0f),                 // Mb5AmpO
    number(3617, 20601.355f),           // Mb5Lim
    number(3607, 4.0f),                 // M5LTIME
    flag(3687, 1),                      // M5LBC
    number(3618, 19668.275f),           // Mb5Lim
    number(3608, 4.0f),                 // M5LTIME
    flag(3688, 1),                      // M5LBC
    number(3619, 19713.877f),           // Mb5Lim
    number(3609, 4.0f),                 // M5LTIME
    flag(3689, 1),                      // M5LBC
    number(3620, 19668.275f),           // Mb5Lim
    number(3610, 4.0f),                 // M5LTIME
    flag(3690, 1),                      // M5LBC
    number(3621, 19668.275f),           // Mb5Lim
    number(3611, 4.0f),                 // M5LTIME
    flag(3691, 1),                      // M5LBC
    number(3622, 20346.951f),           // Mb5Lim
    number(3612, 4.0f),                 // M5LTIME
    flag(3692, 1),                      // M5LBC
    number(3623, 19668.275f),           // Mb5Lim
    number(3613, 4.0f),                 // M5LTIME
    flag(3693, 1),                      // M5LBC
};

// The first coupling value, 3467, is sent by the segment before this one, so the table opens at
// the second column. Ids follow 3467 + 10 * group + column from zero: group 2, column 4 is 3491
// with 0.12410821. Bands 8 and 9 have 1.0 with themselves and 0.0 elsewhere, in line with Mb5Bands
// at 7. The values are not symmetric at the edges: 3468 is 0.2 while 3477 is 0.39346996, and 3532
// is 0.2 while 3523 is 0.38492796. Each group ends with its Mb5CoupA and Mb5CoupN flags.
constexpr PresetStep kMultibandCompressor5Part2_22002[] = {
    number(3468, 0.2f),                 // Mb5Coup
    number(3469, 0.07f),                // Mb5Coup
    number(3470, 0.04f),                // Mb5Coup
    number(3471, 0.028f),               // Mb5Coup
    number(3472, 0.02f),                // Mb5Coup
    number(3473, 0.012f),               // Mb5Coup
    number(3474, 0.0f),                 // Mb5Coup
    number(3475, 0.0f),                 // Mb5Coup
    flag(3567, 1),                      // Mb5CoupA
    flag(3577, 1),                      // Mb5CoupN
    number(3477, 0.39346996f),          // Mb5Coup
    number(3478, 1.0f),                 // Mb5Coup
    number(3479, 0.39346996f),          // Mb5Coup
    number(3480, 0.12410821f),          // Mb5Coup
    number(3481, 0.07353756f),          // Mb5Coup
    number(3482, 0.05f),                // Mb5Coup
    number(3483, 0.05f),                // Mb5Coup
    number(3484, 0.0f),                 // Mb5Coup
    number(3485, 0.0f),                 // Mb5Coup
    flag(3568, 1),                      // Mb5CoupA
    flag(3578, 1),                      // Mb5CoupN
    number(3487, 0.12410821f),          // Mb5Coup
    number(3488, 0.39346996f),          // Mb5Coup
    number(3489, 1.0f),                 // Mb5Coup
    number(3490, 0.39346996f),          // Mb5Coup
    number(3491, 0.12410821f),          // Mb5Coup
    number(3492, 0.07353756f),          // Mb5Coup
    number(3493, 0.07f),                // Mb5Coup
    number(3494, 0.0f),                 // Mb5Coup
    number(3495, 0.0f),                 // Mb5Coup
    flag(3569, 1),                      // Mb5CoupA
    flag(3579, 1),                      // Mb5CoupN
    number(3497, 0.07353756f),          // Mb5Coup
    number(3498, 0.12410821f),          // Mb5Coup
    number(3499, 0.39346996f),          // Mb5Coup
    number(3500, 1.0f),                 // Mb5Coup
    number(3501, 0.38492796f),          // Mb5Coup
    number(3502, 0.14833228f),          // Mb5Coup
    number(3503, 0.09636569f),          // Mb5Coup
    number(3504, 0.0f),                 // Mb5Coup
    number(3505, 0.0f),                 // Mb5Coup
    flag(3570, 1),                      // Mb5CoupA
    flag(3580, 1),                      // Mb5CoupN
    number(3507, 0.05f),                // Mb5Coup
    number(3508, 0.07353756f),          // Mb5Coup
    number(3509, 0.12410821f),          // Mb5Coup
    number(3510, 0.38492796f),          // Mb5Coup
    number(3511, 1.0f),                 // Mb5Coup
    number(3512, 0.38492796f),          // Mb5Coup
    number(3513, 0.14833228f),          // Mb5Coup
    number(3514, 0.0f),                 // Mb5Coup
    number(3515, 0.0f),                 // Mb5Coup
    flag(3571, 1),                      // Mb5CoupA
    flag(3581, 1),                      // Mb5CoupN
    number(3517, 0.035f),               // Mb5Coup
    number(3518, 0.05f),                // Mb5Coup
    number(3519, 0.07353756f),          // Mb5Coup
    number(3520, 0.14833228f),          // Mb5Coup
    number(3521, 0.38492796f),          // Mb5Coup
    number(3522, 1.0f),                 // Mb5Coup
    number(3523, 0.38492796f),          // Mb5Coup
    number(3524, 0.0f),                 // Mb5Coup
    number(3525, 0.0f),                 // Mb5Coup
    flag(3572, 1),                      // Mb5CoupA
    flag(3582, 1),                      // Mb5CoupN
    number(3527, 0.012f),               // Mb5Coup
    number(3528, 0.025f),               // Mb5Coup
    number(3529, 0.035f),               // Mb5Coup
    number(3530, 0.05f),                // Mb5Coup
    number(3531, 0.08f),                // Mb5Coup
    number(3532, 0.2f),                 // Mb5Coup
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

// BiyfOn12 is 0 here, yet both inner switches, BiyfOn at 3916 and Biy2On at 3926, are 1, and their
// values match those of 0x22004 one for one. Flipping the first flag alone would therefore leave a
// complete pair of groups in place. Do not copy the 0x22004 table over this one to bring them
// together: it carries 3940 and 3950 as well, and these are not part of this body. The segment
// also has another place in the list, so its position must not be aligned with the other body
// either.
constexpr PresetStep kDovoDuze_22002[] = {
    flag(3915, 0),                      // BiyfOn12
    flag(3916, 1),                      // BiyfOn
    number(3918, 0.62f),                // BiyfVol
    number(3920, 5.0e+01f),             // BiyfLPF
    number(3922, 6.0f),                 // BiyfLPPF
    number(3921, 48.0f),                // BiyfLPDP
    number(3919, 1.5f),                 // BiyfDStp
    number(3923, 0.3f),                 // BiyfPCL
    number(3924, 1.6e+02f),             // BiyfVSF
    number(3925, 1.0f),                 // BiyfLVM
    flag(3926, 1),                      // Biy2On
    number(3928, 0.35f),                // Biy2Vol
    number(3930, 85.0f),                // Biy2LPF
    number(3932, 4.0f),                 // Biy2LPPF
    number(3931, 96.0f),                // Biy2LPDP
    number(3929, 1.5f),                 // Biy2DStp
    number(3933, 0.3f),                 // Biy2PCL
    number(3934, 1.6e+02f),             // BiyfVSF
    number(3935, 1.0f),                 // BiyfLVM
};

// BpPlMode and BpPlOrd are texts, "Yes" and "6", although one reads like a flag and the other like
// a number, so the step kind has to stay text. The label BpPost stands on two flags, 407 and 408,
// both 1. BpHigFrq at 25 is the lower of the two frequencies and BpLowFrq at 18000 the upper one,
// which is easy to mix up when editing. The last entry has a Bb name but belongs to this stretch.
// 0x22004 takes this section from a shared segment.
constexpr PresetStep kOutputFilter_22002[] = {
    flag(98, 1),                        // BpEnable
    number(100, 25.0f),                 // BpHigFrq
    text(243, "Yes"),                   // BpPlMode
    text(379, "6"),                     // BpPlOrd
    flag(407, 1),                       // BpPost
    flag(408, 1),                       // BpPost
    number(99, 1.8e+04f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

// The frequencies are packed more closely than in 0x22004: 75, 125, 150 and 200, with BbFrq2 only
// 25 below BbHFrq1, where the other body leaves 370 between 150 and 520. Raising BbFrq2 by more
// than that would break the rising order that both tables keep. BbDrive and BbStren are 0.5 and
// 0.9 in both bodies, and the four flags agree as well, so the sections differ by frequencies and
// BbClp only.
constexpr PresetStep kBassBoost_22002[] = {
    flag(244, 1),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(2857, 0.5f),                 // BbDrive
    number(529, 0.9f),                  // BbStren
    number(247, 75.0f),                 // BbFrq1
    number(248, 125.0f),                // BbFrq2
    number(249, 1.5e+02f),              // BbHFrq1
    number(250, 2.0e+02f),              // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 0.95f),                 // BbClp
    flag(253, 1),                       // BbPreLou
};

// Si2Enab is 0, but Si2PeqOn is 1 and the 256-point curve is still sent, so switching the section
// on by its flag would take this curve along. That curve goes down to about -12 from point 105 up,
// whereas the 0x22004 curve rises above zero there further on. Si2Rat is 1.5046225 against
// 39.98654 in 0x22004, and Si2Dwn and Si2Ups are both larger. Si2Look is 2.5 against 4.0, while
// S3Ahead stays at 5.0 in both.
constexpr PresetStep kSinglebandCompressor2_22002[] = {
    flag(549, 0),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    text(3699, "New"),                  // Sb12
    number(1887, 1.0619788f),           // Si2Dens
    number(1888, 1.0e+01f),             // Si2Aggr
    number(551, 1.013246f),             // Si2Amp
    number(823, 1.03f),                 // Si2AmpO
    number(552, 14300.426f),            // Si2Thre
    number(557, 1.0f),                  // Si2Knee
    number(555, 472.89764f),            // Si2Dwn
    number(3022, 4.675136f),            // S3AThres
    flag(3788, 1),                      // S3NSlAuA
    number(3020, 1.0f),                 // S3NSlowA
    number(3021, 0.1f),                 // S3ASlow
    number(3037, 0.05f),                // S3ATSpd
    number(2458, 1.0f),                 // Si2AtGa
    number(558, 34021.867f),            // Si2Lim
    number(3698, 8.0013275f),           // S3LTIME
    number(2506, 0.002f),               // Si2LimD
    number(2702, 0.001f),               // Si2LimRl
    flag(3706, 1),                      // S3LBC
    number(554, 721.05164f),            // Si2Ups
    number(3025, 5.0e+01f),             // S3RThres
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
    number(556, 512.0f),                // Si2Gat
    text(822, "Peak"),                  // Si2Dete
    number(3028, 1.0f),                 // S3Peak
    flag(560, 1),                       // Si2B1770
    flag(561, 1),                       // Si2B1770
    number(821, 0.5f),                  // Si2FB
    number(553, 1.5046225f),            // Si2Rat
    number(559, 0.5f),                  // Si2ChSe
    number(3039, 2.0e+02f),             // S3LPFS
    number(3040, 5.0f),                 // S3Ahead
    number(1878, 2.5f),                 // Si2Look
    flag(1806, 0),                      // Si2FAOn
    number(1807, 2.0f),                 // Si2FARat
    number(1855, 4.0f),                 // Si2FMin
    number(1852, 1.5f),                 // Si2FAttF
    number(1853, 1.0f),                 // Si2FRelF
    number(562, 1.0f),                  // Si2DyRi
    number(563, 0.0f),                  // Si2DyRi
    number(2617, 1.0e+01f),             // Si2RmsBS
    number(2618, 1.5678f),              // Si2PkBV
    number(2619, 1.6e+02f),             // Si2PkBS
    number(2620, 3.0f),                 // Si2PkBP
    flag(564, 1),                       // Si2PeqOn
    curve(565, kSi2PEQ_565_22002),      // Si2PEQ
};

// The section is switched on here, with LoTime at 7.07, and these two ids are all that this body
// sends for it. 0x22004 uses a shared segment at the same place in its list, between the common
// settings and the final limiter. The two are not interchangeable, since the shared one also names
// an FM switch that has no entry in this table.
constexpr PresetStep kLossyCompressionOutputOptimization_22002[] = {
    flag(278, 1),                       // LoEnab
    number(279, 7.07f),                 // LoTime
};

// All four flags, FiLiEnab, FiLiDiff, FiLiLoCp and FiLiPrOn, are 0, as in 0x22004, so the limiter
// is off in both bodies and the two numbers are carried along. They are changed in opposite
// directions: FiLiAmp is higher here, 0.6 against 0.45, and FiLiPrAm lower, 1.5 against 1.75. If
// the tables were ever merged into a shared segment, those two values would have to be settled
// first.
constexpr PresetStep kFinalLimiter_22002[] = {
    flag(105, 0),                       // FiLiEnab
    flag(106, 0),                       // FiLiDiff
    number(107, 0.6f),                  // FiLiAmp
    flag(206, 0),                       // FiLiLoCp
    flag(204, 0),                       // FiLiPrOn
    number(205, 1.5f),                  // FiLiPrAm
};

// The ids and their order are those of the 0x22004 table, so the two can be read side by side.
// LdBsEnab is 1 here and 0 there, while LdBsPrEn, LdBsPr2S, LdGapPre, LdGapPHq and the second
// LdOverLq, id 404, are 0 here and 1 there. LdPreBnd is the text "2048" against "128", and LdQual
// 7 against 10. LdHiPrio is 0.06 against 1.0, one of the widest gaps. The curve at the end is
// non-zero only in its middle part, from point 16 to 34.
constexpr PresetStep kExtraLoudness_22002[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.1f),                    // LdVal
    number(3936, 1.0f),                 // LdValNor
    flag(349, 1),                       // OvEnab
    flag(2833, 0),                      // LdPreOn
    flag(2834, 0),                      // LdPreDIF
    flag(2840, 0),                      // LdPreHea
    text(2835, "2048"),                 // LdPreBnd
    number(2836, 0.96f),                // LdPreLvC
    number(2856, 0.95f),                // LdPreLvT
    number(2838, 0.3f),                 // LdPreSmo
    number(2842, 0.5f),                 // LdPreTon
    number(2843, 0.5f),                 // LdPreToT
    flag(2839, 1),                      // LdPreAB
    number(441, 0.3f),                  // LdBsShSt
    number(442, 2.5e+02f),              // LdBsShFr
    number(2845, 1.0f),                 // LdBsShBa
    flag(262, 0),                       // LdBsDc
    flag(212, 0),                       // LdBsPrEn
    flag(213, 0),                       // LdBsPr2S
    number(214, 1.4e+02f),              // LdBsFilt
    number(215, 0.0f),                  // LdBsShap
    number(419, 34556.0f),              // LdHiDees
    number(468, 0.25f),                 // LdHiDeSl
    flag(3036, 1),                      // LdSmallF
    number(3814, 3.0f),                 // LdGapNw
    number(3818, 1.0f),                 // LdGapBP
    number(3824, 4.0f),                 // LdGapBP
    flag(436, 1),                       // LdGapAlw
    flag(437, 1),                       // LdGapAHq
    flag(438, 0),                       // LdGapPre
    flag(439, 0),                       // LdGapPHq
    flag(3815, 0),                      // LdGapSE
    number(397, 7.0f),                  // LdQual
    flag(389, 0),                       // LdOverLq
    flag(404, 0),                       // LdOverLq
    number(280, 0.1f),                  // LdRefl
    number(3820, 2.0f),                 // LdMQual
    flag(420, 1),                       // LdBsEnab
    flag(2858, 0),                      // LdProDIF
    number(3001, 1.0f),                 // LdBsSlop
    flag(3002, 1),                      // LdVoice
    number(545, 0.04f),                 // LdBsDely
    number(546, 1.09f),                 // LdBsDeMx
    number(826, 0.4f),                  // LdBsDeSt
    number(547, 2.0e+01f),              // LdBsDeRs
    flag(440, 1),                       // LdAsymBs
    flag(2880, 1),                      // LdBsSlop
    number(409, 7.0f),                  // LdBsClSt
    number(395, 125.0f),                // LdBsClF1
    number(396, 4.0e+01f),              // LdBsClF2
    number(311, 0.75f),                 // LdBsClSt
    number(294, 0.38f),                 // LdBsClDy
    number(3828, 1.19f),                // LdMdClip
    number(394, 1.83f),                 // LdSensMi
    number(398, 5.0f),                  // LdSmooW
    number(399, 0.2f),                  // LdSmooSt
    number(2844, 1.38f),                // LdHiClip
    number(449, 1.0f),                  // LdSensHi
    number(400, 0.1f),                  // LdHiDiAl
    number(410, 6.0f),                  // LdBsClSt
    number(443, 0.06f),                 // LdHiPrio
    flag(3819, 0),                      // LdBsHClp
    number(465, 1.5f),                  // LdAirSho
    number(466, 0.5f),                  // LdAirLon
    number(467, 0.5f),                  // LdAirSen
    number(445, 0.2f),                  // LdTimeSh
    number(446, 0.15f),                 // LdTimeMi
    number(312, 0.02f),                 // LdDisBs
    number(292, 0.01f),                 // LdDisMi
    number(411, 0.0f),                  // LdDisHi
    flag(548, 1),                       // LdDisPr
    flag(2518, 1),                      // LdDisHi
    flag(3832, 1),                      // LdDisSpr
    number(3833, 1.0f),                 // LdDisSpM
    number(3831, 0.0f),                 // LdDisSmS
    number(3829, 0.25f),                // LdDisPur
    number(3830, 5.0e+01f),             // LdDisBig
    flag(2584, 1),                      // LdDisCo
    number(2585, 0.06f),                // LdDisCB
    number(2586, 1.0e+01f),             // LdDisCS
    number(2587, 3.0f),                 // LdDisCT
    curve(2520, kClPEQ_2520_22002),     // ClPEQ
};
}  // namespace

// Order is the content here: the settings follow from segment to segment, and where a section is
// cut into slices, each slice takes up where the last one stopped. kMultibandCompressor5_22004
// ends at 3204, and kMultibandCompressor5_22004_2 starts at 3223 only because a shared slice
// stands between them. Moving, dropping or doubling a line breaks that chain without a compile
// error. The array is outside the unnamed namespace, unlike the tables it lists, but a const at
// namespace scope has external linkage only if an earlier declaration says extern.
const PresetSegment body_22004[] = {
    kPnrPnEnableOff,
    kDeclipper_22004,
    kDequantizerDqEnableOffDqBits16,
    kDelossifier_22004,
    kNoiseGateNoisEnabOnNoisLevl0_08245867,
    kFmHissFmHiEnabOffFmHiHiMe7_5,
    kMainGains_22004,
    kZadozerEdovovuz2_22004,
    kZadozerEdovovuz2NDDetePeak,
    kPhaseRotator_22004,
    kPhaseEqualizer_22004,
    kPreCompressor_22004,
    kPreCompressorBass_22004,
    kPostAgcCompressor_22004,
    kStereo_22004,
    kStereoDelay_22004,
    kChannelDelayStAzFakeOffStAzChanMinus0_028,
    kEqualizer_22004,
    kDovoDuze_22004,
    kMultibandCompressor3_22004,
    kMultibandCompressor3MbAtGa1,
    kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50,
    kMultibandCompressor3M4NSlAuROn,
    kMultibandCompressor3M4RNonL0,
    kMultibandCompressor3M4Peak1,
    kMultibandCompressor3Mb3Steep26,
    kMultibandCompressor3Mb3FlatV0_75V2,
    kMultibandCompressor3Mb3FlatV0_75,
    kMultibandCompressor3Mb3Coup1V9,
    kMultibandCompressor3Mb3Coup1,
    kMultibandCompressor3_22004_2,
    kMultibandCompressor3MB3RmsBS40,
    kMultibandCompressorMbEnableOffMbEnEqOnMbComLim1,
    kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5,
    kMultibandCompressor5_22004,
    kMultibandCompressor5Mb5LN2N10,
    kMultibandCompressor5_22004_2,
    kMultibandCompressor5Si2Dwn0_6V2,
    kMultibandCompressor5_22004_3,
    kOutputFilterBpEnableOnBpHigFrq50,
    kBassBoost_22004,
    kSinglebandCompressor2_22004,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoEnabFMOff,
    kFinalLimiter_22004,
    kExtraLoudness_22004,
};

// Compared with body_22004, the same section is often cut at other places. For multiband
// compressor 3 the eight shared slices from kMultibandCompressor3MbAtGa1 to
// kMultibandCompressor3M4Peak1 are the same in both lists; after that this body needs fewer
// slices, because kMultibandCompressor3_22002_2 holds the whole coupling matrix, while 0x22004 has
// only its tail in a table of its own. Names ending in V2 or V3 are separate segments and not
// newer forms: kMultibandCompressor5Si2Dwn0_6 and its V2 stand one after the other here. Editing a
// shared segment reaches each body that lists it.
const PresetSegment body_22002[] = {
    kPnrPnEnableOff,
    kDeclipperDcEnableOffDcMp3Smp1,
    kDeclipperDcTiltOnOn,
    kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOnDLPrEff1_5,
    kNoiseGateNoisEnabOnNoisLvl12_8764298,
    kFmHissFmHiEnabOffFmHiHiMe7_5,
    kMainGains_22002,
    kZadozerEdovovuz2_22002,
    kZadozerEdovovuz2XpDetct0_2V2,
    kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2Si2DiffOnV6,
    kZadozerEdovovuz2XpRsLMul1V2,
    kZadozerEdovovuz2XpRsLMul00062V3,
    kZadozerEdovovuz2XpRsLMul00062V2,
    kZadozerEdovovuz2_22002_2,
    kPhaseRotatorPrEnableOnPrFrq250,
    kPhaseEqualizer_22002,
    kPreCompressor_22002,
    kPreCompressorBass_22002,
    kPostAgcCompressor_22002,
    kStereo_22002,
    kStereoDelay_22002,
    kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_22002,
    kMultibandCompressor3_22002,
    kMultibandCompressor3MbAtGa1,
    kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50,
    kMultibandCompressor3M4NSlAuROn,
    kMultibandCompressor3M4RNonL0,
    kMultibandCompressor3M4Peak1,
    kMultibandCompressor3Mb3Steep6_0ePlus01,
    kMultibandCompressor3Mb3FlatV0_75V2,
    kMultibandCompressor3_22002_2,
    kMultibandCompressor3MB3RmsBS40,
    kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff,
    kMultibandCompressorMbEnClipOn,
    kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5,
    kMultibandCompressor5Part1_22002,
    kMultibandCompressor5Si2Dwn0_6,
    kMultibandCompressor5Si2Dwn0_6V2,
    kMultibandCompressor5Part1_22002_2,
    kMultibandCompressor5Mb5Lim2097152,
    kMultibandCompressor5Mb5FB1V2,
    kMultibandCompressor5Mb5SBCOnOff,
    kMultibandCompressor5Part2_22002,
    kDovoDuze_22002,
    kOutputFilter_22002,
    kBassBoost_22002,
    kSinglebandCompressor2_22002,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kCommonHaEnabOn,
    kLossyCompressionOutputOptimization_22002,
    kFinalLimiter_22002,
    kExtraLoudness_22002,
};

}  // namespace vantrel::body_tables
