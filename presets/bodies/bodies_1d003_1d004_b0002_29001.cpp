// The preset bodies of Generic and Web presets 0x1d003, 0x1d004, 0xb0002 and
// 0x29001: one shared order of 3,206 settings from the input repair stages to
// the last common settings (0x1d003 adds one more), curve points included.
// Sections that the four set alike are one segment; otherwise each group of
// bodies that sets a section alike has its own, named by the presets that use
// it. Curve points run from 10 Hz (point 0) upwards on the logarithmic scale
// of the equaliser curves. Each curve is a list of rows at its point indices
// (runs of one value and stretches), and a curve that bodies of other files
// send too is the one of presets/shared_curves.h.
// A section in which the bodies differ only in some stretches is cut into
// parts (`...PartN`), each one segment per group of bodies that set it alike.
// A segment that bodies of other files send alike is the one of
// presets/shared_segments.h.

#include "presets/body_tables.h"
#include "presets/shared_curves.h"
#include "presets/shared_segments.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

constexpr auto kCurve1895_1d003 = curve_points<256>({
    at(0, {30.408163f, 30.408163f}, kChosen),
    run(2, 7, 29.591835f, kChosen),
    at(8, {29.387756f, 29.387756f}, kChosen),
    run(10, 14, 28.979591f, kChosen),
    at(15, {28.77551f}, kChosen),
    at(16, {28.77551f}, kChosen),
    run(17, 23, 28.571426f, kChosen),
    at(24, {28.367346f, 28.367346f}, kChosen),
    run(26, 28, 28.163265f, kChosen),
    at(29, {27.959183f, 27.551022f}, kChosen),
    run(31, 33, 27.346937f, kChosen),
    run(34, 39, 27.142857f, kChosen),
    at(40, {26.938778f, 26.734694f, 26.734694f, 26.530613f, 26.530613f, 26.326532f, 26.122448f, 25.918367f}, kChosen),
    at(48, {25.918367f, 25.714285f, 25.714285f, 25.510204f, 25.306124f, 25.10204f, 24.693878f, 24.489796f}, kChosen),
    at(56, {24.489796f, 24.285715f, 24.081635f, 23.87755f, 23.469387f, 23.469387f}, kChosen),
    run(62, 65, 23.061226f, kChosen),
    at(66, {22.65306f, 22.44898f, 22.040817f, 21.836737f, 21.632652f, 21.632652f}, kChosen),
    at(72, {21.428572f, 21.224487f, 21.020409f, 20.816328f, 20.612244f, 20.612244f, 20.408163f, 20.408163f}, kChosen),
    at(80, {19.999998f, 19.591839f, 19.387754f, 18.979593f, 18.775509f, 18.57143f, 18.57143f, 17.55102f}, kChosen),
    at(88, {17.142857f, 16.530611f, 16.122448f, 15.510202f, 15.102042f, 14.897958f, 14.489798f, 14.081633f}, kChosen),
    at(96, {13.673469f, 13.061224f, 12.65306f, 12.2449f, 11.632654f, 11.22449f, 10.612246f, 10.102041f}, kChosen),
    at(104, {10.102041f, 9.948978f, 9.336735f, 8.877551f, 8.265305f, 8.112245f, 7.959184f, 7.8061213f}, kChosen),
    at(112, {7.500001f, 7.346938f, 6.8877544f, 6.7346945f, 6.7346945f, 6.428571f, 6.122448f, 5.6632643f}, kChosen),
    at(120, {5.5102043f, 4.8979607f, 4.5918374f, 4.285714f, 3.979591f, 3.979591f, 3.6734703f, 3.5204074f}, kChosen),
    at(128, {3.3673472f, 3.061224f, 2.9081635f, 2.7551007f, 2.7551007f, 2.4489803f, 1.9897968f, 1.9897968f}, kChosen),
    at(136, {1.8367338f, 1.3775504f, 1.0714298f, 0.7653067f, 0.6122437f, 0.3061232f}, kChosen),
    run(142, 255, 0.0f, kChosen)});

constexpr auto kCurve1895_1d004 = curve_points<256>({
    at(0, {19.387754f, 19.387754f}, kChosen),
    run(2, 9, 18.979593f, kChosen),
    run(10, 14, 18.775509f, kChosen),
    at(15, {19.795918f}, kChosen),
    at(16, {19.795918f, 18.775509f, 18.775509f, 18.163265f, 18.163265f}, kChosen),
    run(21, 23, 17.7551f, kChosen),
    at(24, {17.34694f, 17.34694f, 16.938776f, 16.530611f, 16.530611f, 16.122448f, 15.918367f}, kChosen),
    run(31, 33, 15.510202f, kChosen),
    at(34, {15.306122f, 15.306122f, 15.102042f, 14.897958f, 14.693878f, 14.285713f}, kChosen),
    at(40, {13.877553f, 13.673469f, 13.673469f, 13.469389f}, kChosen),
    run(44, 48, 13.265305f, kChosen),
    at(49, {13.061224f, 13.061224f}, kChosen),
    run(51, 54, 12.857143f, kChosen),
    at(55, {12.65306f}, kChosen),
    run(56, 59, 12.448979f, kChosen),
    at(60, {11.632654f, 11.428571f, 11.428571f, 11.020407f}, kChosen),
    at(64, {11.020407f, 10.816326f, 10.408162f, 10.204082f, 10.000001f, 9.591837f, 9.183673f, 8.979592f}, kChosen),
    at(72, {8.775512f, 8.571428f, 8.367348f, 8.163263f, 7.9591837f, 7.9591837f, 7.551019f, 7.346939f}, kChosen),
    at(80, {7.1428585f, 6.9387746f, 6.9387746f, 6.7346945f, 6.7346945f, 6.530614f, 6.32653f, 6.12245f}, kChosen),
    at(88, {5.9183655f, 5.9183655f, 5.5102053f, 5.102041f, 4.489796f, 4.285716f, 3.6734676f, 3.4693873f}, kChosen),
    at(96, {2.8571427f, 2.6530623f, 2.6530623f, 2.4489784f, 1.8367338f, 1.8367338f}, kChosen),
    run(102, 104, 1.6326535f, kChosen),
    at(105, {1.4285731f, 1.0204089f, 1.0204089f, 0.8163249f, 0.8163249f, 0.4081643f, 0.4081643f}, kChosen),
    at(112, {0.2040803f, 0.2040803f, 0.1632643f, 0.1224482f, 0.0816321f, 0.0408161f}, kChosen),
    run(118, 255, 0.0f, kChosen)});

constexpr auto kCurve1895_b0002 = curve_points<256>({
    run(0, 20, 0.0f, kChosen),
    at(21, {0.0583092f, 0.1166184f, 0.1166184f}, kChosen),
    at(24, {0.2332367f, 0.2332367f, 0.3498551f, 0.4081643f, 0.4081643f}, kChosen),
    run(29, 32, 0.0f, kChosen),
    at(33, {9.591837f, 15.918367f, 20.408163f, 24.081635f, 24.693878f, 25.0f, 25.306124f}, kChosen),
    at(40, {27.142857f, 28.163265f, 28.77551f, 29.591835f, 30.816328f, 32.857143f, 35.306126f, 36.938774f}, kChosen),
    at(48, {37.14286f, 40.612244f, 40.816326f, 41.02041f, 41.02041f}, kChosen),
    run(53, 56, 41.22449f, kChosen),
    at(57, {40.816326f, 40.612244f}, kChosen),
    run(59, 61, 40.816326f, kChosen),
    at(62, {40.612244f, 39.387753f}, kChosen),
    at(64, {38.163265f, 35.91837f, 33.061222f, 22.244896f, 20.408163f, 16.938776f, 15.102042f, 12.857143f}, kChosen),
    at(72, {12.244898f, 11.428571f, 10.612246f, 10.000001f, 9.591837f, 8.775512f, 8.163263f, 7.755103f}, kChosen),
    at(80, {6.9387746f, 6.12245f, 5.306121f, 4.0816317f, 2.1428561f, 1.2244892f}, kChosen),
    run(86, 255, 0.0f, kChosen)});

constexpr auto kCurve1895_29001 = curve_points<256>({
    run(0, 4, 0.0f, kChosen),
    run(5, 7, 0.1360539f, kChosen),
    at(8, {0.7993194f, 0.7993194f}, kChosen),
    run(10, 12, 1.768708f, kChosen),
    at(13, {3.5714283f, 3.5714283f, 4.0816326f}, kChosen),
    at(16, {4.0816326f, 4.6258507f, 4.6258507f, 5.170068f, 5.170068f, 5.632653f, 5.8231297f, 5.8231297f}, kChosen),
    at(24, {6.2040815f, 6.2040815f, 6.5079365f, -0.1360548f, -0.1360548f, -0.0356334f, 0.064788f, 0.1652094f}, kChosen),
    at(32, {0.1652094f, 0.3595727f, 0.4567544f, 0.55393606f, 0.65111774f, 0.7482994f, 1.0884356f, 1.4285718f}, kChosen),
    at(40, {1.768708f, 2.0748303f, 2.3809526f, 2.6870751f, 2.9931974f, 3.1802723f, 3.367347f, 3.554422f}, kChosen),
    at(48, {3.7414968f, 3.9285715f, 4.1156464f, 4.302721f, 4.489796f, 4.880953f, 8.435374f, 8.87755f}, kChosen),
    at(56, {9.319727f, 9.339883f, 9.36004f, 9.380196f, 9.400352f, 9.420507f, 9.440664f, 9.46082f}, kChosen),
    at(64, {9.480976f, 9.501132f, 9.521289f, 9.541445f, 9.561601f, 9.581757f, 9.601913f, 9.455782f}, kChosen),
    at(72, {9.478457f, 9.501134f, 9.523809f, 9.546485f, 9.569161f, 9.591837f, 9.571051f, 9.550264f}, kChosen),
    at(80, {9.529478f, 9.508693f, 9.487906f, 9.46712f, 9.446334f, 9.425548f, 9.404761f, 9.383975f}, kChosen),
    at(88, {9.363189f, 9.342403f, 9.455782f, 9.455782f, 9.659863f}, kChosen),
    run(93, 95, 9.727892f, kChosen),
    at(96, {0.3061228f, 0.2678575f, 0.22959219f, 0.19132687f, 0.15306157f, 0.11479626f, 0.07653095f, 0.03826564f}, kChosen),
    at(104, {3.3e-07f, -0.038264975f, -0.076530285f, -0.11479559f, -0.1530609f, -0.1913262f, -0.22959152f, -0.26785684f}, kChosen),
    at(112, {-0.30612212f, -0.34438744f, -0.38265276f, -0.42091805f, -0.45918337f, -0.49744868f, -0.535714f, -0.5739793f}, kChosen),
    at(120, {-0.6122446f, -0.6258501f, -0.63945556f, -0.65306103f, -0.6666665f, -0.680272f, -0.69387746f, -0.70748293f}, kChosen),
    at(128, {-0.7210884f, -0.7346939f, -0.74829936f, -0.76190484f, -0.7755103f, -0.7891158f, -0.80272126f, -0.81632674f}, kChosen),
    at(136, {-0.8299322f, -0.8435377f, -0.85714316f, -0.87074864f, -0.8843541f, -0.8775514f, -0.87074864f, -0.8639459f}, kChosen),
    at(144, {-0.85714316f, -0.8503404f, -0.8435377f, -0.83673495f, -0.8299322f, -0.8231295f, -0.81632674f, -0.809524f}, kChosen),
    at(152, {-0.80272126f, -0.7959185f, -0.7891158f, -0.6802726f, -0.6632656f, -0.6462586f, -0.6292516f}, kChosen),
    run(159, 192, -0.6122446f, kChosen),
    at(193, {-0.7482994f, -0.7426305f, -0.7369616f, -0.7312927f, -0.7256238f, -0.7199549f, -0.714286f}, kChosen),
    at(200, {-0.7086171f, -0.7029482f, -0.6972793f, -0.6916104f, -0.6859415f, -0.6802726f, -0.6575969f, -0.63492113f}, kChosen),
    at(208, {-0.6122454f, -0.5895697f, -0.56689394f, -0.5442182f, 0.0f, -0.4988668f, -0.50061107f, -0.50235534f}, kChosen),
    at(216, {-0.5040996f, -0.5058439f, -0.50758815f, -0.5093324f, -0.5110767f, -0.51282096f, -0.5145652f, -0.5163095f}, kChosen),
    at(224, {-0.51805377f, -0.51979804f, -0.5215423f, -0.5232866f, -0.52503085f, -0.5267751f, -0.5285194f, -0.53026366f}, kChosen),
    at(232, {-0.53200793f, -0.5337522f, -0.5354965f, -0.53724074f, -0.538985f, -0.5407293f, -0.54247355f, -0.5442178f}, kChosen),
    at(240, {-0.5399661f, -0.53571445f, -0.5314628f, -0.5272111f, -0.5229594f, -0.51870775f, -0.5144561f, -0.5102044f}, kChosen),
    at(248, {-0.5059527f, -0.50170106f, -0.49744937f, -0.4931977f, -0.48894602f, -0.48469436f, -0.48044267f, -0.476191f}, kChosen)});

constexpr auto kCurve1548_1d003 = curve_points<256>({
    run(0, 74, 0.0f, kChosen),
    at(75, {-0.08163265f, -0.1632657f, 0.163265f, -0.1632657f, -0.2448978f}, kChosen),
    run(80, 86, 0.0f, kChosen),
    at(87, {0.0816329f}, kChosen),
    at(88, {0.0816329f, 0.0f, 0.0f, -0.0816321f, -0.24489796f, -0.4897957f, -0.4897957f}, kChosen),
    run(95, 97, -0.6530614f, kChosen),
    at(98, {-0.8163271f, -0.8163271f, -0.97959185f, -1.2244892f, -1.3061224f, -1.3877549f}, kChosen),
    at(104, {-1.7142857f, -1.9591842f, -2.0408163f, -2.3673463f, -2.530612f, -2.9387755f, -3.2653062f, -3.673469f}, kChosen),
    at(112, {-5.1428576f, -5.551021f, -6.122449f, -8.408163f, -8.897959f, -9.387754f, -10.448979f, -11.020409f}, kChosen),
    at(120, {-11.428572f, -11.755102f}, kChosen),
    run(122, 151, -12.0f, kChosen),
    at(152, {-11.996977f, -11.993953f, -11.99093f, -11.987906f, -11.984883f, -11.981859f, -11.978836f, -11.975813f}, kChosen),
    at(160, {-11.972789f}, kChosen),
    run(161, 177, -12.0f, kChosen),
    at(178, {-11.918367f, -11.836735f, -11.755102f, -11.67347f, -11.510204f, -11.428571f}, kChosen),
    at(184, {-11.428571f, -11.265306f, -11.020409f, -10.775511f, -10.612245f, -10.448979f, -10.367347f, -10.204082f}, kChosen),
    at(192, {-10.122449f, -10.040815f, -9.632654f, -9.469388f, -9.387755f, -9.306122f, -9.142857f, -9.142857f}, kChosen),
    at(200, {-8.979591f, -8.897959f, -8.816326f, -8.653061f, -8.653061f, -8.571428f, -8.408163f}, kChosen),
    run(207, 209, -8.32653f, kChosen),
    at(210, {-8.244898f, -8.081633f, 0.0f}, kChosen),
    run(213, 218, -7.9999995f, kChosen),
    run(219, 242, -7.9183674f, kChosen),
    run(243, 249, -7.8367352f, kChosen),
    run(250, 255, -7.7551017f, kChosen)});

constexpr auto kCurve1548_1d004 = curve_points<256>({
    run(0, 117, 0.0f, kChosen),
    run(118, 122, -0.0816321f, kChosen),
    run(123, 126, 0.0f, kChosen),
    at(127, {-0.1632653f}, kChosen),
    at(128, {-0.24489796f, -0.4081635f, -0.48979592f, -0.5714293f, -0.9795914f, -1.2244898f, -1.469387f, -2.0408163f}, kChosen),
    at(136, {-2.3673463f, -2.6122448f, -2.857143f, -3.1836734f, -3.4285715f, -3.673469f, -3.7551022f, -3.9183674f}, kChosen),
    at(144, {-4.0f, -4.1632648f, -4.4081626f, -4.4081626f, -4.5714283f, -4.5714283f, -4.6530614f}, kChosen),
    run(151, 153, -4.816326f, kChosen),
    at(154, {-4.897959f}, kChosen),
    run(155, 158, -4.979592f, kChosen),
    run(159, 177, -4.8979597f, kChosen),
    at(178, {-4.653062f, -4.653062f, -4.5714283f, -4.3265305f, -4.244898f, -4.163265f}, kChosen),
    at(184, {-4.0816326f, -4.0000005f, -3.8367348f, -3.8367348f, -3.6734693f, -3.5102048f, -3.3469388f, -3.1020408f}, kChosen),
    at(192, {-2.9387755f, -2.6938777f, -2.4489799f, -2.0408163f, -1.9591842f, -1.6326528f, -1.5510206f, -1.3877552f}, kChosen),
    at(200, {-1.1428572f, -0.9795914f, -0.8979592f, -0.5714293f, -0.5714293f, -0.40816328f, -0.2448978f, -0.2448978f}, kChosen),
    at(208, {0.0816329f, 0.0f, 0.0816329f, 0.0816329f}, kChosen),
    run(212, 255, 0.0f, kChosen)});

constexpr auto kCurve1275_1d003 = curve_points<256>({
    at(0, {-7.346938f, -7.346938f}, kChosen),
    run(2, 4, -7.183674f, kChosen),
    run(5, 7, -7.346938f, kChosen),
    at(8, {-7.4285717f, -7.4285717f}, kChosen),
    run(10, 16, -7.4693875f, kChosen),
    at(17, {-7.510204f, -7.510204f}, kChosen),
    run(19, 36, -7.4285717f, kChosen),
    run(37, 42, -7.346938f, kChosen),
    at(43, {-7.387755f, -7.4285717f, -7.3469386f}, kChosen),
    run(46, 68, -7.265306f, kChosen),
    at(69, {-7.2244897f, -7.183674f, -7.102041f}, kChosen),
    at(72, {-7.020408f, -6.938776f, -6.938776f, -6.7755103f, -6.734694f, -6.6938777f, -6.6938777f, -6.6530614f}, kChosen),
    at(80, {-6.6122446f, -6.4897957f, -6.3265305f, -6.204081f, -6.204081f, -6.122449f, -6.0408163f, -5.959183f}, kChosen),
    at(88, {-5.836735f, -5.714286f, -5.591837f, -5.5102043f, -5.387755f, -5.265306f, -5.1428576f, -5.1428576f}, kChosen),
    run(96, 98, -4.979592f, kChosen),
    at(99, {-4.8979597f, -4.8163266f, -4.734694f, -4.5714283f, -4.4897957f}, kChosen),
    at(104, {-4.408163f, -4.3265305f, -4.244898f, -4.163265f, -4.0816326f, -4.0f, -3.918367f, -3.7551026f}, kChosen),
    at(112, {-3.7551026f, -3.6734693f, -3.5918367f, -3.510204f, -3.4285715f, -3.346939f, -3.1836734f, -3.142857f}, kChosen),
    at(120, {-3.1020408f, -3.0612245f, -3.0204082f, -2.9795918f, -2.9387755f, -2.8979592f, -2.857143f, -2.8163266f}, kChosen),
    at(128, {-2.7755098f, -2.6938775f, -2.6530612f, -2.5714285f, -2.5306122f, -2.4489799f, -2.4489799f, -2.367347f}, kChosen),
    at(136, {-2.2857144f, -2.204082f, -2.0408163f, -2.0408163f, -1.9591837f, -1.8775506f, -1.755102f, -1.5918367f}, kChosen),
    at(144, {-1.469387f, -1.469387f, -1.3877552f}, kChosen),
    run(147, 149, -1.3061228f, kChosen),
    at(150, {-1.2244898f, -1.1428572f}, kChosen),
    run(152, 154, -1.0612249f, kChosen),
    at(155, {-0.97959185f, -0.8979592f, -0.81632656f, -0.7346935f, -0.7346935f}, kChosen),
    at(160, {-0.6122449f, -0.4489796f, -0.32653f, -0.2857143f, -0.2448978f, -0.0816321f, -0.0816321f, 0.0816329f}, kChosen),
    at(168, {0.1632653f}, kChosen),
    run(169, 172, 0.2448978f, kChosen),
    at(173, {0.3265306f}, kChosen),
    run(174, 204, 0.4081635f, kChosen),
    run(205, 211, 0.4897957f, kChosen),
    at(212, {0.0f}, kGiven),
    run(213, 221, 0.4897957f, kChosen),
    run(222, 255, 0.5714285f, kChosen)});

constexpr auto kCurve1275_29001 = curve_points<256>({
    at(0, {-3.1836734f, -3.1836734f}, kChosen),
    run(2, 4, -3.1530614f, kChosen),
    run(5, 7, -3.1224492f, kChosen),
    run(8, 64, -3.1020412f, kChosen),
    at(65, {-2.9931974f, -2.8843536f, -2.7755098f, -2.585034f, -2.394558f, -2.204082f, -1.7959185f}, kChosen),
    at(72, {-1.3877549f, -1.265306f, -1.1428571f, -1.0204082f, -0.8979592f, -0.62585014f, -0.35374114f, -0.0816321f}, kChosen),
    at(80, {0.32653108f, 0.73469424f, 1.1428574f, 1.5510206f, 2.2857141f, 2.6530612f, 3.0204082f, 3.22449f}, kChosen),
    at(88, {3.4285715f, 3.6326532f, 3.8367348f, 4.367347f, 4.897959f, 5.2244897f, 5.55102f, 5.6428566f}, kChosen),
    at(96, {5.7346935f, 5.8265305f, 5.9183674f, 6.0102043f, 6.102041f, 6.1938777f, 6.2857146f, 6.297376f}, kChosen),
    at(104, {6.309038f, 6.3206997f, 6.3323617f, 6.344023f, 6.355685f}, kChosen),
    run(109, 129, 6.367347f, kChosen),
    at(130, {6.3809524f, 6.394558f, 6.4081635f, 6.421769f, 6.4353747f, 6.4489803f}, kChosen),
    at(136, {6.408164f, 6.3673472f, 6.326531f, 6.2857146f, 6.2448983f, 6.204082f, 6.163265f}, kChosen),
    run(143, 189, 6.122449f, kChosen),
    at(190, {6.2857146f, 6.4489803f}, kChosen),
    at(192, {6.4512067f, 6.453433f, 6.4556594f, 6.4578857f, 6.460112f, 6.4623384f, 6.464565f, 6.466791f}, kChosen),
    at(200, {6.4690175f, 6.471244f, 6.47347f, 6.475696f, 6.4779224f, 6.480149f, 6.482375f, 6.4846015f}, kChosen),
    at(208, {6.486828f, 6.489054f, 6.4912806f, 6.493507f, 0.0f, 6.5231915f, 6.537106f, 6.5510206f}, kChosen),
    at(216, {6.564935f, 6.57885f, 6.5927644f, 6.6066794f, 6.620594f, 6.6345086f, 6.648423f, 6.662338f}, kChosen),
    at(224, {6.6762524f, 6.690167f, 6.7040815f, 6.717996f, 6.7319107f, 6.7458253f, 6.75974f, 6.7736545f}, kChosen),
    at(232, {6.7875695f, 6.801484f, 6.8153987f, 6.8293133f, 6.843228f}, kChosen),
    run(237, 249, 6.8571424f, kChosen),
    at(250, {6.843537f, 6.8299317f, 6.816326f, 6.802721f, 6.7891154f, 6.7755103f}, kChosen)});

constexpr auto kCurve1004_1d003 = curve_points<256>({
    run(0, 9, -0.1224493f, kChosen),
    run(10, 12, -0.18367347f, kChosen),
    at(13, {-0.2755102f, -0.2755102f}, kChosen),
    run(15, 23, -0.3061227f, kChosen),
    run(24, 26, 0.0612246f, kChosen),
    at(27, {0.030612245f, 0.030612245f, 0.0f, -0.030612245f, -0.0612241f}, kChosen),
    at(32, {-0.0612241f}, kChosen),
    run(33, 36, -0.3061227f, kChosen),
    at(37, {-0.24489796f, -0.1836734f, 0.0f}, kChosen),
    at(40, {0.030612245f, 0.091836736f, 0.1224487f, 0.45918366f, 0.7959182f, 0.9489796f, 1.1020408f, 1.1632655f}, kChosen),
    at(48, {1.1326531f, 1.1020408f, 1.2857141f, 1.3469388f, 1.3775511f, 1.4081633f, 1.4387755f, 1.4693875f}, kChosen),
    run(56, 59, 1.4387755f, kChosen),
    at(60, {1.4081635f}, kChosen),
    run(61, 78, 1.5918369f, kChosen),
    at(79, {1.6224489f}, kChosen),
    at(80, {1.6530609f, 1.7142857f, 1.7755102f, 1.8367347f, 1.897959f, 2.5102043f, 2.5102043f, 2.6020408f}, kChosen),
    at(88, {2.6938775f, 2.8163266f, 2.9081633f, 2.9999998f, 3.0612245f, 3.1224492f, 3.1530612f, 3.1836734f}, kChosen),
    at(96, {3.2142856f, 3.2448978f, 3.489796f, 3.489796f, 3.6734693f, 3.6734693f}, kChosen),
    run(102, 109, 3.7959185f, kChosen),
    at(110, {3.8265307f, 3.8877552f}, kChosen),
    run(112, 137, 3.9183674f, kChosen),
    run(138, 145, 3.9795918f, kChosen),
    at(146, {3.9489796f, 3.9183674f, 3.9183674f, 3.857143f, 3.8265307f, 3.7959185f}, kChosen),
    at(152, {3.6734693f, 3.4285712f, 3.3367348f, 3.2448978f, 3.1530612f, 3.0612245f, 2.9387755f, 2.8469388f}, kChosen),
    at(160, {2.7551022f, 2.6632652f, 2.5714283f, 2.4489796f, 2.3265307f, 2.2040815f, 1.9591837f, 1.9591837f}, kChosen),
    at(168, {1.7755102f, 1.5918369f, 1.4693878f, 1.3469387f, 1.255102f, 1.1326531f, 1.0102041f, 0.8877551f}, kChosen),
    at(176, {0.79591835f, 0.67346936f, 0.5510201f, 0.33673468f, 0.091836736f, -0.1224493f, -0.2755102f, -0.4285719f}, kChosen),
    at(184, {-0.6734694f, -0.7346939f, -0.82653064f, -0.8877551f, -0.97959185f, -1.0408162f}, kChosen),
    run(190, 192, -1.0714285f, kChosen),
    run(193, 202, -1.1020403f, kChosen),
    at(203, {-1.0714285f, -1.0408162f, -0.8571428f, -0.7959187f, -0.52040815f}, kChosen),
    at(208, {-0.2448975f, -0.091836736f, 0.091836736f, 0.244898f, 0.0f, 0.6122448f, 0.7653061f, 0.9183674f}, kChosen),
    at(216, {0.97959185f, 1.0408163f, 1.1020405f, 1.2244898f, 1.3469388f, 1.3775511f, 1.4387755f, 1.4693878f}, kChosen),
    run(224, 228, 1.5306122f, kChosen),
    at(229, {1.5612245f, 1.6224489f}, kChosen),
    run(231, 234, 1.6530607f, kChosen),
    at(235, {1.5918367f}, kChosen),
    run(236, 240, 1.5306122f, kChosen),
    at(241, {1.4081633f, 1.2857143f, 1.1632655f, 1.1326531f, 1.0714285f, 1.0408162f, 0.8877551f}, kChosen),
    at(248, {0.7653061f, 0.64285713f, 0.489796f, 0.39795917f, 0.3061227f, 0.2755102f, 0.2448983f, 0.0612249f}, kChosen)});

constexpr auto kCurve1004_1d004 = curve_points<256>({
    run(0, 30, 0.0f, kChosen),
    run(31, 33, 0.3673468f, kChosen),
    at(34, {0.3061227f, 0.3061227f, 0.18367347f}, kChosen),
    run(37, 39, 0.1224487f, kChosen),
    at(40, {0.1836734f, 0.1836734f, 0.24489796f, 0.24489796f, 0.3061227f}, kChosen),
    run(45, 64, 1.2857141f, kChosen),
    run(65, 70, 1.2244896f, kChosen),
    run(71, 75, 1.1020408f, kChosen),
    at(76, {1.1632653f}, kChosen),
    run(77, 79, 1.2857141f, kChosen),
    at(80, {1.3469388f, 1.3469388f, 1.6530609f, 1.7142857f, 1.8367349f, 2.0816329f, 2.2040815f, 2.2653062f}, kChosen),
    at(88, {2.387755f, 2.5714285f, 2.6938775f, 2.877551f, 2.9999998f, 3.0612245f, 3.122449f, 3.1836734f}, kChosen),
    at(96, {3.2448978f, 3.3061225f, 3.4285715f, 3.5510206f, 3.6122448f, 3.6122448f, 3.6734693f, 3.7959185f}, kChosen),
    at(104, {3.9183674f, 3.9183674f}, kChosen),
    run(106, 108, 4.0408163f, kChosen),
    at(109, {4.163265f}, kChosen),
    run(110, 112, 4.22449f, kChosen),
    at(113, {4.469388f}, kChosen),
    run(114, 116, 4.5306125f, kChosen),
    run(117, 120, 4.591837f, kChosen),
    run(121, 127, 4.6530614f, kChosen),
    at(128, {4.591837f, 4.5306125f}, kChosen),
    run(130, 132, 4.6530614f, kChosen),
    at(133, {4.653062f, 4.591837f}, kChosen),
    run(135, 139, 4.5306125f, kChosen),
    at(140, {4.4693875f, 4.408163f, 4.3469386f, 4.2244897f}, kChosen),
    at(144, {4.163265f, 4.102041f}, kChosen),
    run(146, 148, 4.0408163f, kChosen),
    at(149, {3.9795916f, 3.9795916f, 3.9183674f}, kChosen),
    at(152, {3.7959185f, 3.734694f, 3.734694f, 3.6734695f, 3.5510204f}, kChosen),
    run(157, 161, 3.4285712f, kChosen),
    run(162, 166, 3.3673472f, kChosen),
    at(167, {3.3061225f}, kChosen),
    at(168, {3.3061225f, 3.2448978f, 3.2448978f}, kChosen),
    run(171, 174, 3.1836731f, kChosen),
    at(175, {3.0612245f}, kChosen),
    at(176, {2.9999998f, 2.9387755f, 2.9387755f, 2.877551f, 2.877551f, 2.8163264f}, kChosen),
    run(182, 188, 2.7551022f, kChosen),
    run(189, 211, 2.6938777f, kChosen),
    at(212, {0.0f}, kGiven),
    run(213, 236, 2.6938777f, kChosen),
    at(237, {2.632653f, 2.632653f, 2.5714285f}, kChosen),
    at(240, {2.5102043f, 2.3265305f}, kChosen),
    run(242, 248, 2.2653062f, kChosen),
    run(249, 254, 2.2040815f, kChosen),
    at(255, {2.2653062f}, kChosen)});

constexpr auto kCurve1004_29001 = curve_points<256>({
    at(0, {-4.102041f, -4.102041f}, kChosen),
    run(2, 4, -3.9795914f, kChosen),
    run(5, 7, -3.3673472f, kChosen),
    at(8, {-2.816327f, -2.816327f}, kChosen),
    run(10, 12, -2.387755f, kChosen),
    at(13, {-1.897959f, -1.897959f, -1.3469388f}, kChosen),
    at(16, {-1.3469388f, -0.7959187f, -0.7959187f, -0.3673468f, -0.3673468f, 0.0612249f, 0.1224485f, 0.1224485f}, kChosen),
    at(24, {0.3673468f, 0.3673468f, 0.6122451f, 0.7346938f, 0.7346938f, 0.9795921f, 1.0408163f, 1.1020405f}, kChosen),
    at(32, {1.1020405f, 1.3469388f, 1.4081633f, 1.4693878f, 1.5306122f, 1.6530613f, 1.7142857f, 1.7755102f}, kChosen),
    at(40, {1.8367347f, 1.8979592f, 1.9591837f, 2.0204082f, 2.0816326f, 2.2040815f, 2.2653062f, 2.3265307f}, kChosen),
    at(48, {2.3877552f, 2.4489796f, 2.510204f, 2.5714285f, 2.632653f, 2.7551022f, 2.8163266f, 2.877551f}, kChosen),
    at(56, {2.938776f, 3.0f, 3.0612245f, 3.1224494f}, kChosen),
    run(60, 62, 3.1836734f, kChosen),
    run(63, 66, 3.2448978f, kChosen),
    run(67, 74, 3.3061228f, kChosen),
    run(75, 81, 3.3673472f, kChosen),
    at(82, {3.3061225f, 3.2448978f, 3.1836734f, 3.1224494f, 3.0f, 2.9387755f}, kChosen),
    at(88, {2.8163266f, 2.7551022f, 2.632653f, 2.5714285f, 2.4489796f, 2.3877552f, 2.2653062f, 2.2040815f}, kChosen),
    at(96, {2.0816326f, 2.0204082f, 1.8979592f, 1.8367347f, 1.7142856f, 1.6530613f, 1.5918367f, 1.5306122f}, kChosen),
    at(104, {1.4693878f, 1.4081633f, 1.3469387f, 1.2857143f, 1.2244896f, 1.1020405f, 1.1020405f, 1.0408162f}, kChosen),
    at(112, {0.9183673f, 0.8571428f, 0.79591835f, 0.79591835f, 0.7346939f, 0.7346939f, 0.67346936f, 0.67346936f}, kChosen),
    at(120, {0.6122451f, 0.5510204f, 0.48979592f, 0.42857143f, 0.42857143f, 0.36734694f, 0.30612245f}, kChosen),
    run(127, 133, 0.2448983f, kChosen),
    run(134, 137, 0.30612245f, kChosen),
    run(138, 142, 0.36734694f, kChosen),
    at(143, {0.4285717f}, kChosen),
    run(144, 146, 0.48979592f, kChosen),
    run(147, 149, 0.5510204f, kChosen),
    at(150, {0.6122451f, 0.67346936f}, kChosen),
    run(152, 155, 0.7346938f, kChosen),
    run(156, 159, 0.7959185f, kChosen),
    at(160, {0.85714287f, 0.85714287f, 0.9183673f, 0.9183673f}, kChosen),
    run(164, 166, 0.9795921f, kChosen),
    at(167, {1.0408163f}, kChosen),
    at(168, {1.1020405f}, kChosen),
    run(169, 176, 1.1632653f, kChosen),
    at(177, {1.2244896f}, kChosen),
    run(178, 180, 1.2857143f, kChosen),
    at(181, {1.3469387f, 1.3469387f, 1.4081633f}, kChosen),
    at(184, {1.4081633f, 1.4693878f, 1.4693878f}, kChosen),
    run(187, 189, 1.5306122f, kChosen),
    run(190, 211, 1.5918372f, kChosen),
    at(212, {0.0f}, kGiven),
    run(213, 239, 1.5918372f, kChosen),
    at(240, {1.5306122f, 1.4693878f, 1.4081633f, 1.3469388f, 1.2857143f, 1.1632653f, 1.1020408f, 0.97959185f}, kChosen),
    at(248, {0.9183673f, 0.7959185f, 0.5510201f, 0.4285717f, 0.1224485f, 0.0f, -0.24489796f, -0.4285719f}, kChosen)});

constexpr auto kCurve565_1d003 = curve_points<256>({
    at(0, {-12.0f, -12.0f}, kChosen),
    run(2, 7, -11.591837f, kChosen),
    run(8, 12, -11.346939f, kChosen),
    run(13, 18, -11.183673f, kChosen),
    run(19, 47, -11.428571f, kChosen),
    at(48, {-11.346939f, -11.265306f, -11.183673f, -11.020409f, -10.857143f, -10.775511f, -10.530613f, -10.448979f}, kChosen),
    at(56, {-10.285714f, -10.122449f, -9.959184f, -9.714286f, -9.632654f, -9.306123f, -8.979592f, -8.897959f}, kChosen),
    at(64, {-8.653061f, -8.408163f, -8.244898f, -7.6734695f, -7.265306f, -7.020408f, -6.693878f, -6.4489794f}, kChosen),
    at(72, {-6.204081f, -6.040817f, -6.040817f, -5.7959185f, -5.551021f, -5.3877554f, -4.979592f, -4.489796f}, kChosen),
    at(80, {-4.3265305f, -3.673469f, -3.2653055f, -2.9387755f, -2.6122456f, -2.204082f, -1.9591842f, -1.5510206f}, kChosen),
    at(88, {-1.469387f, -1.2244898f, -0.9795914f, -0.81632656f, -0.6530612f, -0.5714286f, -0.4081635f, -0.3265306f}, kChosen),
    at(96, {-0.24489796f, -0.1632653f, -0.0816321f, -0.0816321f}, kChosen),
    run(100, 255, 0.0f, kChosen)});

constexpr auto kCurve565_1d004 = curve_points<256>({
    run(0, 20, -6.122449f, kChosen),
    run(21, 26, -6.040817f, kChosen),
    run(27, 41, -5.959183f, kChosen),
    run(42, 57, -5.877551f, kChosen),
    run(58, 61, -5.795919f, kChosen),
    at(62, {-5.7142854f, -5.7142854f}, kChosen),
    run(64, 66, -5.632653f, kChosen),
    at(67, {-5.4693875f, -5.306122f, -5.306122f, -5.1428576f, -4.979592f}, kChosen),
    at(72, {-4.816326f, -4.653062f, -4.4081626f, -4.2448983f, -3.918367f, -3.7551026f, -3.5102048f, -3.2653055f}, kChosen),
    at(80, {-3.0204077f, -2.8571434f, -2.530612f, -2.2857141f, -2.0408163f, -1.7959185f, -1.469387f, -1.3877549f}, kChosen),
    at(88, {-1.2244892f, -1.1428571f, -1.0612249f, -1.0612249f, -0.8163271f, -0.6530614f, -0.5714293f, -0.5714293f}, kChosen),
    at(96, {-0.4897957f}, kChosen),
    run(97, 100, -0.4081635f, kChosen),
    run(101, 106, -0.32653f, kChosen),
    run(107, 113, -0.2448978f, kChosen),
    at(114, {-0.1632657f, -0.1632657f}, kChosen),
    run(116, 255, 0.0f, kChosen)});

constexpr auto kCurve565_29001 = curve_points<256>({
    at(0, {-4.979592f, -4.979592f}, kChosen),
    run(2, 4, -4.8979597f, kChosen),
    run(5, 7, -9.534694f, kChosen),
    at(8, {-9.632654f, -9.632654f}, kChosen),
    run(10, 12, -9.22449f, kChosen),
    at(13, {-9.17687f, -9.17687f, -9.142857f}, kChosen),
    at(16, {-9.142857f, -9.17347f, -9.17347f, -9.22449f, -9.22449f, -9.266818f, -9.33031f, -9.33031f}, kChosen),
    at(24, {-9.414966f, -9.414966f, -9.478457f, -9.48526f, -9.48526f, -9.492063f, -9.496597f, -9.503401f}, kChosen),
    at(32, {-9.503401f, -9.510203f, -9.514738f, -9.519274f, -9.5238085f, -9.528344f, -9.532879f, -9.537415f}, kChosen),
    at(40, {-9.541949f, -9.546485f, -9.55102f, -9.527697f, -9.504373f, -9.48105f, -9.457726f, -9.434402f}, kChosen),
    at(48, {-9.411078f, -9.387755f, -9.364431f, -9.341108f, -9.317784f, -9.29446f, -9.271137f, -9.247813f}, kChosen),
    at(56, {-9.22449f, -9.142858f, -9.061225f, -8.979591f, -8.897959f, -8.851312f, -8.804665f, -8.758018f}, kChosen),
    at(64, {-8.71137f, -8.664723f, -8.618075f, -8.571428f, -8.524781f, -8.478134f, -8.431487f, -8.38484f}, kChosen),
    at(72, {-8.338192f, -8.291545f}, kChosen),
    run(74, 88, -8.244898f, kChosen),
    at(89, {-8.163265f, -3.5102048f, -3.3741503f, -3.2380958f, -3.1020412f, -2.7755098f, -2.6122448f}, kChosen),
    at(96, {-2.4489799f, -2.244898f, -2.0408163f, -1.8367345f, -1.6326528f, -0.8979592f, -0.802721f, -0.7074828f}, kChosen),
    at(104, {-0.6122446f, -0.5170064f, -0.4217682f}, kChosen),
    run(107, 111, -0.32653f, kChosen),
    at(112, {-0.0349852f, -0.023323465f, -0.011661733f}, kChosen),
    run(115, 171, 0.0f, kChosen),
    at(172, {0.1632646f, 0.17492649f, 0.18658838f, 0.19825026f}, kChosen),
    at(176, {0.20991214f, 0.22157402f, 0.23323591f, 0.2448978f, 0.33673453f, 0.42857128f, 0.52040803f, 0.6122447f}, kChosen),
    at(184, {0.7040815f, 0.7959182f, 0.887755f, 0.9795917f, 1.2789117f, 1.5782317f, 1.8775517f, 1.8892134f}, kChosen),
    at(192, {1.9008752f, 1.912537f, 1.9241987f, 1.9358605f, 1.9475223f, 1.959184f, 1.9708457f, 1.9825075f}, kChosen),
    at(200, {1.9941692f, 2.005831f, 2.0174928f, 2.0291545f, 2.0408163f, 2.122449f, 2.2040815f, 2.2857144f}, kChosen),
    at(208, {2.367347f, 2.4489796f, 2.5306122f, 2.612245f, 0.0f, 2.7755103f, 2.857143f, 2.9387755f}, kChosen),
    at(216, {3.0204082f, 3.03154f, 3.0426717f, 3.0538034f, 3.064935f, 3.0760667f, 3.0871985f, 3.0983303f}, kChosen),
    at(224, {3.109462f, 3.1205935f, 3.1317253f, 3.142857f, 3.1539888f, 3.1651206f, 3.1762524f, 3.187384f}, kChosen),
    at(232, {3.1985157f, 3.2096474f, 3.2207792f, 3.231911f, 3.2430425f, 3.2541742f}, kChosen),
    run(238, 241, 3.265306f, kChosen),
    run(242, 255, 0.0f, kChosen)});

constexpr auto kCurve2520_1d004 = curve_points<64>({
    run(0, 43, 0.0f, kChosen),
    at(44, {0.3609023f, 0.8120298f, 1.3984959f, 2.4812028f}, kChosen),
    at(48, {8.345864f, 9.744361f, 11.052631f, 11.639097f, 12.0f, 0.0f}, kChosen),
    run(54, 58, 11.954887f, kChosen),
    at(59, {12.0f, 11.988722f, 11.977444f, 11.966166f, 12.0f}, kChosen)});

constexpr auto kCurve2520_29001 = curve_points<64>({
    at(0, {0.5864661f, 0.568421f, 0.550376f, 0.5323309f, 0.5142859f, 0.4962409f, 0.5233084f, 0.550376f}, kChosen),
    at(8, {0.5774435f, 0.6045111f}, kChosen),
    run(10, 24, 0.6315787f, kChosen),
    at(25, {0.5864661f, 0.5187968f, 0.4511275f}, kChosen),
    run(28, 30, 0.4060149f, kChosen),
    at(31, {0.3609023f}, kChosen),
    at(32, {0.4060149f, 0.4060149f}, kChosen),
    run(34, 38, 0.4511275f, kChosen),
    at(39, {0.4962409f}, kChosen),
    run(40, 42, 0.4511275f, kChosen),
    at(43, {0.7218046f, 0.8571429f, 11.503759f, 11.458647f, 11.473684f}, kChosen),
    at(48, {11.488722f}, kChosen),
    run(49, 52, 11.503759f, kChosen),
    at(53, {0.0f, 11.571428f, 11.605263f}, kChosen),
    at(56, {11.639097f, 11.68421f, 11.74436f, 11.80451f, 11.864661f, 11.819549f, 11.774436f, 11.68421f}, kChosen)});

constexpr PresetStep kDeclipperPart1_1d003[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 1),                       // DcAnalog Analog input
    flag(1546, 0),                      // DcMp3 MP3 input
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
    flag(365, 1),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 3.0f),                  // DcMaxPk Maximum restored peak
};
constexpr PresetStep kDeclipperPart1_1d004[] = {
    flag(351, 0),                       // DcEnable Enabled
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
    number(355, 0.87f),                 // DcStepRd Reduction precision
    number(358, 0.15f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
};
constexpr PresetStep kDeclipperPart1_b0002[] = {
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
    number(354, 3e+01f),                // DcQual Quality
    number(355, 0.99f),                 // DcStepRd Reduction precision
    number(358, 0.1505f),               // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 2.0f),                  // DcMaxPk Maximum restored peak
};
constexpr PresetStep kDeclipperPart1_29001[] = {
    flag(351, 0),                       // DcEnable Enabled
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
    number(354, 4e+01f),                // DcQual Quality
    number(355, 0.94f),                 // DcStepRd Reduction precision
    number(358, 0.25f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 1),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
};
constexpr PresetStep kDeclipperPart2_1d003[] = {
    number(386, 0.9f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles original - threshold
    number(387, 0.9f),                  // DcIncTxt Do not reconstruct if reconstructed signal resembles original - texture threshold
    number(359, 0.95f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.79f),                 // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.66f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 4.09e+03f),             // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
};
constexpr PresetStep kDeclipperPart2_1d004_b0002[] = {
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles original - threshold
    number(387, 1.0f),                  // DcIncTxt Do not reconstruct if reconstructed signal resembles original - texture threshold
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 2.04e+03f),             // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
};
constexpr PresetStep kDeclipperPart2_29001[] = {
    number(386, 0.3f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles original - threshold
    number(387, 0.5f),                  // DcIncTxt Do not reconstruct if reconstructed signal resembles original - texture threshold
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.4f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.3f),                  // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 5e+02f),                // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 0),                       // DcShoMOn Clipped if below short term margin Enabled
};
constexpr PresetStep kDeclipperPart3_1d003_1d004[] = {
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symmetrical
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike (ms)
    number(385, 0.9f),                  // DcVeiMar Veil margin
};
constexpr PresetStep kDeclipperPart3_b0002[] = {
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symmetrical
    number(382, 2.1f),                  // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 4.23f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike (ms)
    number(385, 0.9f),                  // DcVeiMar Veil margin
};
constexpr PresetStep kDeclipperPart3_29001[] = {
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symmetrical
    number(382, 0.4f),                  // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike (ms)
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kDelossifier_1d004[] = {
    flag(2782, 0),                      // DLPrEnab Enabled
    flag(3960, 1),                      // DLPrEnab Pre-ringing killer enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 1.7f),                 // DLPrEff Maximum relative volume reduction
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
    flag(3961, 1),                      // DLPrHole Spectral hole filler - Enabled
    flag(3962, 0),                      // DLPrHoDf Spectral hole filler - Difference
    number(3971, 1.41f),                // DLPrHoVo Spectral hole filler - strength
    number(3972, 5.0f),                 // DLPrHoTh Spectral hole filler - threshold
    flag(4000, 1),                      // DLPrDMP3 Spectral hole filler - Detect MPEG
    number(3980, 6e+02f),               // DLHF Spectral hole filler - Minimum frequency
    flag(3974, 0),                      // DLPrHoTN Spectral hole filler - Reconstruct top part if likely
    flag(3975, 0),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if likely - Slow rise
    flag(3976, 1),                      // DLPrHoTF Spectral hole filler - Reconstruct top part if likely - Slow rise - Avoid highs flutter
    flag(3977, 0),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if likely - Slow rise - Avoid highs flutter - Stronger
    flag(3973, 0),                      // DLPrHoTp Spectral hole filler - Reconstruct top part
    flag(3970, 0),                      // DLPrHist Spectral hole filler - Show histograms
};

constexpr PresetStep kNoiseGate_1d003[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.13962746f),            // NoisLevl Noise level
    number(218, 0.011836536f),          // NoisLvl1 Relative noise gate level - Band 1
    number(219, 0.011836536f),          // NoisLvl2 Relative noise gate level - Band 2
    number(220, 0.011836536f),          // NoisLvl3 Relative noise gate level - Band 3
    number(221, 0.011836536f),          // NoisLvl4 Relative noise gate level - Band 4
    number(222, 4.0616884f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 3.271766f),             // NoisLvl6 Relative noise gate level - Band 6
    number(224, 2.8568616f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGate_29001[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.99989706f),            // NoisLevl Noise level
    number(218, 1.0f),                  // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.0f),                  // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 1.0f),                  // NoisLvl4 Relative noise gate level - Band 4
    number(222, 1.0f),                  // NoisLvl5 Relative noise gate level - Band 5
    number(223, 1.0f),                  // NoisLvl6 Relative noise gate level - Band 6
    number(224, 1.0f),                  // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kCommon_1d003[] = {
    number(6, 10.066f),                 // MainPreA Pre amplifier
    number(7, 0.95f),                   // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommon_1d004[] = {
    number(6, 1.0f),                    // MainPreA Pre amplifier
    number(7, 0.956f),                  // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kZadozerEdovovuz2Part1_1d003[] = {
    flag(2176, 0),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.36884955f),          // XpMultTt Global multiplier
    number(2178, 4.0f),                 // Mb3Bands Number of bands
    number(2179, 0.7f),                 // Mb3Coup Band coupling
    number(2180, 1.0f),                 // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.5f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
};
constexpr PresetStep kZadozerEdovovuz2Part1_1d004[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.2964831f),           // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.1f),                 // Mb3Coup Band coupling
    number(2180, 0.95f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.96f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
};
constexpr PresetStep kZadozerEdovovuz2Part1_b0002[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 1.0f),                 // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.2f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
};
constexpr PresetStep kZadozerEdovovuz2Part1_29001[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 1.7777779f),           // XpMultTt Global multiplier
    number(2178, 7.0f),                 // Mb3Bands Number of bands
    number(2179, 0.38f),                // Mb3Coup Band coupling
    number(2180, 0.0f),                 // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.0f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),                      // NDFlatTp Flat band tops
};
constexpr PresetStep kZadozerEdovovuz2Part2_1d003[] = {
    number(2182, 0.0f),                 // Mb3Flat Flat frequency response
    number(2264, 0.9132167f),           // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.95593756f),          // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.97339976f),          // XpMult Multiplier - band 3
    number(2276, 0.19f),                // XpDetct Dynamics Detection - band 3
    number(2267, 0.9245564f),           // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.89919335f),          // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.8147212f),           // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.653482f),            // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.75198334f),          // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.82233995f),          // XpMult Multiplier - band 9
};
constexpr PresetStep kZadozerEdovovuz2Part2_1d004[] = {
    number(2182, 0.1f),                 // Mb3Flat Flat frequency response
    number(2264, 0.88f),                // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.88f),                // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.88f),                // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.88f),                // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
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
constexpr PresetStep kZadozerEdovovuz2Part2_b0002[] = {
    number(2182, 0.44f),                // Mb3Flat Flat frequency response
    number(2264, 1.2799717f),           // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 1.3478642f),           // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 1.2818006f),           // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 1.0295017f),           // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 1.0317764f),           // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 1.0335104f),           // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 1.1095185f),           // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 1.2911365f),           // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 1.4417578f),           // XpMult Multiplier - band 9
};
constexpr PresetStep kZadozerEdovovuz2Part2_29001[] = {
    number(2182, 0.79f),                // Mb3Flat Flat frequency response
    number(2264, 2.7755127f),           // XpMult Multiplier - band 1
    number(2274, 0.1f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 2.0365f),              // XpMult Multiplier - band 2
    number(2275, 0.04f),                // XpDetct Dynamics Detection - band 2
    number(2266, 0.9999926f),           // XpMult Multiplier - band 3
    number(2276, -0.12f),               // XpDetct Dynamics Detection - band 3
    number(2267, 0.9999928f),           // XpMult Multiplier - band 4
    number(2277, -0.1f),                // XpDetct Dynamics Detection - band 4
    number(2268, 1.4945356f),           // XpMult Multiplier - band 5
    number(2278, -0.1f),                // XpDetct Dynamics Detection - band 5
    number(2269, 2.2986767f),           // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 1.0003544f),           // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 1.0026414f),           // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.99918616f),          // XpMult Multiplier - band 9
};
constexpr PresetStep kZadozerEdovovuz2Part3_1d003_1d004_b0002[] = {
    number(2282, 0.2f),                 // XpDetct Dynamics Detection - band 9
    number(2434, 1e-05f),               // XpFoll Follow speed - band 1
    number(2404, 0.4f),                 // XpSmR New method Multiply - band 1
    number(2414, 0.15f),                // XpSmR New method Subtract - band 1
    number(2424, 1.0f),                 // XpSmR New method Max - band 1
    number(2435, 1e-05f),               // XpFoll Follow speed - band 2
    number(2405, 0.4f),                 // XpSmR New method Multiply - band 2
    number(2415, 0.15f),                // XpSmR New method Subtract - band 2
    number(2425, 1.0f),                 // XpSmR New method Max - band 2
    number(2436, 1e-05f),               // XpFoll Follow speed - band 3
    number(2406, 0.4f),                 // XpSmR New method Multiply - band 3
    number(2416, 0.13f),                // XpSmR New method Subtract - band 3
    number(2426, 1.0f),                 // XpSmR New method Max - band 3
    number(2437, 1e-05f),               // XpFoll Follow speed - band 4
    number(2407, 0.4f),                 // XpSmR New method Multiply - band 4
    number(2417, 0.1f),                 // XpSmR New method Subtract - band 4
    number(2427, 1.0f),                 // XpSmR New method Max - band 4
    number(2438, 1e-05f),               // XpFoll Follow speed - band 5
};
constexpr PresetStep kZadozerEdovovuz2Part3_29001[] = {
    number(2282, 0.2f),                 // XpDetct Dynamics Detection - band 9
    number(2434, 2.475e-05f),           // XpFoll Follow speed - band 1
    number(2404, 2.454833f),            // XpSmR New method Multiply - band 1
    number(2414, 0.15f),                // XpSmR New method Subtract - band 1
    number(2424, 0.9f),                 // XpSmR New method Max - band 1
    number(2435, 1.028e-05f),           // XpFoll Follow speed - band 2
    number(2405, 1.3858333f),           // XpSmR New method Multiply - band 2
    number(2415, 0.15f),                // XpSmR New method Subtract - band 2
    number(2425, 0.9f),                 // XpSmR New method Max - band 2
    number(2436, 1e-05f),               // XpFoll Follow speed - band 3
    number(2406, 0.50426555f),          // XpSmR New method Multiply - band 3
    number(2416, 0.13f),                // XpSmR New method Subtract - band 3
    number(2426, 0.9f),                 // XpSmR New method Max - band 3
    number(2437, 1e-05f),               // XpFoll Follow speed - band 4
    number(2407, 0.50426555f),          // XpSmR New method Multiply - band 4
    number(2417, 0.16855551f),          // XpSmR New method Subtract - band 4
    number(2427, 0.9f),                 // XpSmR New method Max - band 4
    number(2438, 1e-05f),               // XpFoll Follow speed - band 5
};
constexpr PresetStep kZadozerEdovovuz2Part4_1d003_1d004_b0002[] = {
    number(2408, 0.4f),                 // XpSmR New method Multiply - band 5
    number(2418, 0.1f),                 // XpSmR New method Subtract - band 5
    number(2428, 1.0f),                 // XpSmR New method Max - band 5
    number(2439, 1e-05f),               // XpFoll Follow speed - band 6
    number(2409, 0.4f),                 // XpSmR New method Multiply - band 6
    number(2419, 0.1f),                 // XpSmR New method Subtract - band 6
    number(2429, 1.0f),                 // XpSmR New method Max - band 6
    number(2440, 1e-05f),               // XpFoll Follow speed - band 7
    number(2410, 0.4f),                 // XpSmR New method Multiply - band 7
    number(2420, 0.13f),                // XpSmR New method Subtract - band 7
    number(2430, 1.0f),                 // XpSmR New method Max - band 7
    number(2441, 1e-05f),               // XpFoll Follow speed - band 8
    number(2411, 0.4f),                 // XpSmR New method Multiply - band 8
};
constexpr PresetStep kZadozerEdovovuz2Part4_29001[] = {
    number(2408, 1.2112241f),           // XpSmR New method Multiply - band 5
    number(2418, 0.15714101f),          // XpSmR New method Subtract - band 5
    number(2428, 0.9f),                 // XpSmR New method Max - band 5
    number(2439, 1e-05f),               // XpFoll Follow speed - band 6
    number(2409, 1.9411922f),           // XpSmR New method Multiply - band 6
    number(2419, 0.14865273f),          // XpSmR New method Subtract - band 6
    number(2429, 1.0f),                 // XpSmR New method Max - band 6
    number(2440, 1e-05f),               // XpFoll Follow speed - band 7
    number(2410, 0.4000001f),           // XpSmR New method Multiply - band 7
    number(2420, 0.16f),                // XpSmR New method Subtract - band 7
    number(2430, 1.0f),                 // XpSmR New method Max - band 7
    number(2441, 1e-05f),               // XpFoll Follow speed - band 8
    number(2411, 0.4000001f),           // XpSmR New method Multiply - band 8
};
constexpr PresetStep kZadozerEdovovuz2Part5_1d003_1d004_b0002[] = {
    number(2421, 0.33f),                // XpSmR New method Subtract - band 8
    number(2431, 1.0f),                 // XpSmR New method Max - band 8
    number(2442, 1e-05f),               // XpFoll Follow speed - band 9
    number(2412, 0.4f),                 // XpSmR New method Multiply - band 9
    number(2422, 0.5f),                 // XpSmR New method Subtract - band 9
    number(2432, 1.0f),                 // XpSmR New method Max - band 9
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 1.0f),                 // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.0f),                 // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 1
};
constexpr PresetStep kZadozerEdovovuz2Part5_29001[] = {
    number(2421, 0.33f),                // XpSmR New method Subtract - band 8
    number(2431, 1.0f),                 // XpSmR New method Max - band 8
    number(2442, 1e-05f),               // XpFoll Follow speed - band 9
    number(2412, 0.4f),                 // XpSmR New method Multiply - band 9
    number(2422, 0.5f),                 // XpSmR New method Subtract - band 9
    number(2432, 1.0f),                 // XpSmR New method Max - band 9
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 1.0f),                 // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.0f),                 // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 3.0f),                 // XpRsLMul Punch spread time multiplier - band 1
};
constexpr PresetStep kZadozerEdovovuz2Part6_1d003[] = {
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
    text(2346, "0.0077"),               // XpRsLMul Punch rise time - band 3
    number(2356, 2.7f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 3.5f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 1.0f),                 // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.0f),                 // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0044"),               // XpRsLMul Punch rise time - band 4
    number(2357, 2.4f),                 // XpRsLMul Punch spread time multiplier - band 4
};
constexpr PresetStep kZadozerEdovovuz2Part6_1d004_b0002_29001[] = {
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
};
constexpr PresetStep kZadozerEdovovuz2Part7_1d003[] = {
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.0f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.004"),                // XpRsLMul Punch rise time - band 5
    number(2358, 2.3f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.0f),                 // XpRsLMul Punch Multiplier - band 6
};
constexpr PresetStep kZadozerEdovovuz2Part7_1d004_b0002[] = {
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.0f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.004"),                // XpRsLMul Punch rise time - band 5
    number(2358, 2.4f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.0f),                 // XpRsLMul Punch Multiplier - band 6
};
constexpr PresetStep kZadozerEdovovuz2Part7_29001[] = {
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.0f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.004"),                // XpRsLMul Punch rise time - band 5
    number(2358, 2.4f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.4f),                 // XpRsLMul Punch Multiplier - band 6
};
constexpr PresetStep kZadozerEdovovuz2Part8_1d003[] = {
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
    number(2364, 0.20208298f),          // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.01f),                // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.40866533f),          // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),                // XpSmR Smooth time Right (dB/ms) - band 2
};
constexpr PresetStep kZadozerEdovovuz2Part8_1d004_b0002_29001[] = {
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
};
constexpr PresetStep kZadozerEdovovuz2Part9_1d004_b0002[] = {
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
};
constexpr PresetStep kZadozerEdovovuz2Part9_29001[] = {
    number(2366, 0.47860876f),          // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.032741413f),         // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.66735786f),          // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.0338166f),           // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.79126096f),          // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.043148294f),         // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.89703846f),          // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.042520516f),         // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8f),                 // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.041318648f),         // XpSmR Smooth time Right (dB/ms) - band 7
};
constexpr PresetStep kZadozerEdovovuz2Part10_29001[] = {
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.044468224f),         // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.07511925f),          // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 4e+01f),               // Mb3Frq01 Center frequency band 1
    number(2224, 29.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.6f),                 // NDFlatV Flat band tops value band 1
    number(2205, 1.3e+02f),             // Mb3Frq02 Center frequency band 2
    number(2215, 45.0f),                // Mb3Steep Steepness left band 2
    number(2225, 22.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.6f),                 // NDFlatV Flat band tops value band 2
    number(2206, 3.3e+02f),             // Mb3Frq03 Center frequency band 3
    number(2216, 22.0f),                // Mb3Steep Steepness left band 3
    number(2226, 22.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.6f),                 // NDFlatV Flat band tops value band 3
};
constexpr PresetStep kZadozerEdovovuz2Part11_1d003[] = {
    number(2207, 725.80695f),           // Mb3Frq04 Center frequency band 4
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
    number(2211, 1.8e+04f),             // Mb3Frq08 Center frequency band 8
    number(2221, 27.0f),                // Mb3Steep Steepness left band 8
    number(2231, 21.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.75f),                // NDFlatV Flat band tops value band 8
    number(2212, 2.1e+04f),             // Mb3Frq09 Center frequency band 9
    number(2222, 23.0f),                // Mb3Steep Steepness left band 9
    number(2767, 0.75f),                // NDFlatV Flat band tops value band 9
    number(2234, 0.0f),                 // NDChSe Channel separation band 1
    text(2244, "Peak"),                 // NDDete Detection type band 1
};
constexpr PresetStep kZadozerEdovovuz2Part11_1d004_b0002[] = {
    number(2207, 296.0f),               // Mb3Frq04 Center frequency band 4
    number(2217, 32.0f),                // Mb3Steep Steepness left band 4
    number(2227, 32.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.75f),                // NDFlatV Flat band tops value band 4
    number(2208, 677.0f),               // Mb3Frq05 Center frequency band 5
    number(2218, 32.0f),                // Mb3Steep Steepness left band 5
    number(2228, 32.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.75f),                // NDFlatV Flat band tops value band 5
    number(2209, 1575.0f),              // Mb3Frq06 Center frequency band 6
    number(2219, 32.0f),                // Mb3Steep Steepness left band 6
    number(2229, 32.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.75f),                // NDFlatV Flat band tops value band 6
    number(2210, 3471.0f),              // Mb3Frq07 Center frequency band 7
    number(2220, 32.0f),                // Mb3Steep Steepness left band 7
    number(2230, 32.0f),                // Mb3Steep Steepness right band 7
    number(2765, 0.75f),                // NDFlatV Flat band tops value band 7
    number(2211, 7388.0f),              // Mb3Frq08 Center frequency band 8
    number(2221, 32.0f),                // Mb3Steep Steepness left band 8
    number(2231, 32.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.75f),                // NDFlatV Flat band tops value band 8
    number(2212, 14765.0f),             // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),                // Mb3Steep Steepness left band 9
    number(2767, 0.75f),                // NDFlatV Flat band tops value band 9
    number(2234, 0.0f),                 // NDChSe Channel separation band 1
    text(2244, "Peak"),                 // NDDete Detection type band 1
};
constexpr PresetStep kZadozerEdovovuz2Part11_29001[] = {
    number(2207, 8.6e+02f),             // Mb3Frq04 Center frequency band 4
    number(2217, 18.0f),                // Mb3Steep Steepness left band 4
    number(2227, 22.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.6f),                 // NDFlatV Flat band tops value band 4
    number(2208, 2.24e+03f),            // Mb3Frq05 Center frequency band 5
    number(2218, 15.0f),                // Mb3Steep Steepness left band 5
    number(2228, 32.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.6f),                 // NDFlatV Flat band tops value band 5
    number(2209, 5.8e+03f),             // Mb3Frq06 Center frequency band 6
    number(2219, 32.0f),                // Mb3Steep Steepness left band 6
    number(2229, 32.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.75f),                // NDFlatV Flat band tops value band 6
    number(2210, 1.5e+04f),             // Mb3Frq07 Center frequency band 7
    number(2220, 32.0f),                // Mb3Steep Steepness left band 7
    number(2230, 32.0f),                // Mb3Steep Steepness right band 7
    number(2765, 0.75f),                // NDFlatV Flat band tops value band 7
    number(2211, 1.8e+04f),             // Mb3Frq08 Center frequency band 8
    number(2221, 32.0f),                // Mb3Steep Steepness left band 8
    number(2231, 32.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.75f),                // NDFlatV Flat band tops value band 8
    number(2212, 2.1e+04f),             // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),                // Mb3Steep Steepness left band 9
    number(2767, 0.75f),                // NDFlatV Flat band tops value band 9
    number(2234, 0.0f),                 // NDChSe Channel separation band 1
    text(2244, "RMS"),                  // NDDete Detection type band 1
};
constexpr PresetStep kZadozerEdovovuz2Part12_1d003[] = {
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
};
constexpr PresetStep kZadozerEdovovuz2Part12_1d004_b0002[] = {
    number(2254, 4.0f),                 // NDLook Look-ahead time band 1
    number(2235, 0.0f),                 // NDChSe Channel separation band 2
    text(2245, "Peak"),                 // NDDete Detection type band 2
    number(2255, 3.0f),                 // NDLook Look-ahead time band 2
    number(2236, 0.0f),                 // NDChSe Channel separation band 3
    text(2246, "Peak"),                 // NDDete Detection type band 3
    number(2256, 2.5f),                 // NDLook Look-ahead time band 3
    number(2237, 0.0f),                 // NDChSe Channel separation band 4
    text(2247, "Peak"),                 // NDDete Detection type band 4
    number(2257, 2.0f),                 // NDLook Look-ahead time band 4
    number(2238, 0.0f),                 // NDChSe Channel separation band 5
    text(2248, "Peak"),                 // NDDete Detection type band 5
    number(2258, 1.5f),                 // NDLook Look-ahead time band 5
    number(2239, 0.0f),                 // NDChSe Channel separation band 6
    text(2249, "Peak"),                 // NDDete Detection type band 6
    number(2259, 1.2f),                 // NDLook Look-ahead time band 6
};
constexpr PresetStep kZadozerEdovovuz2Part12_29001[] = {
    number(2254, 4.0f),                 // NDLook Look-ahead time band 1
    number(2235, 0.0f),                 // NDChSe Channel separation band 2
    text(2245, "Peak"),                 // NDDete Detection type band 2
    number(2255, 3.0f),                 // NDLook Look-ahead time band 2
    number(2236, 0.0f),                 // NDChSe Channel separation band 3
    text(2246, "Peak"),                 // NDDete Detection type band 3
    number(2256, 2.5f),                 // NDLook Look-ahead time band 3
    number(2237, 0.0f),                 // NDChSe Channel separation band 4
    text(2247, "Peak"),                 // NDDete Detection type band 4
    number(2257, 2.0f),                 // NDLook Look-ahead time band 4
    number(2238, 0.13f),                // NDChSe Channel separation band 5
    text(2248, "Peak"),                 // NDDete Detection type band 5
    number(2258, 1.5f),                 // NDLook Look-ahead time band 5
    number(2239, 0.5f),                 // NDChSe Channel separation band 6
    text(2249, "Peak"),                 // NDDete Detection type band 6
    number(2259, 2.8f),                 // NDLook Look-ahead time band 6
};
constexpr PresetStep kPhaseRotator_1d004[] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 1.2e+02f),              // PrFrq Start frequency
    number(259, 8.5e+02f),              // PrSpd Start speed
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 0.9f),                  // PrSmoot Smoothness
    number(332, 1e+01f),                // MbIBack Low latency look back samples
    number(333, 5.0f),                  // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseEqualizer_1d003[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 2.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kCurve1895_1d003),      // PhEqPeq PEQ
};

constexpr PresetStep kPhaseEqualizer_1d004[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 2.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kCurve1895_1d004),      // PhEqPeq PEQ
};

constexpr PresetStep kPhaseEqualizer_b0002[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 2.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kCurve1895_b0002),      // PhEqPeq PEQ
};

constexpr PresetStep kPhaseEqualizer_29001[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 1.66f),                // PhLookA Lookahead
    number(3018, 0.86f),                // PhLookA Lookahead Slope
    curve(1895, kCurve1895_29001),      // PhEqPeq PEQ
};

constexpr PresetStep kPreCompressorPart1_1d003[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 21872.527f),             // AgTarget Maximum volume - Band 1
    number(4005, 52.364243f),           // AgRat Ratio
    flag(4006, 0),                      // AgRatDb Ratio DB style
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.95f),                // AgMatSte Matrix mode stereo reduction
    number(2610, 0.9f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 2220.3337f),            // AgGate Gating level
    number(432, 3.08f),                 // AgJmpTr Level jump protection threshold
    number(433, 1.28f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.3f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.0f),                  // AgStart Startup input level
    number(338, 2.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 4.427e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000210365f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 4.427e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.000210365f),           // AgDn_B03 Decay speed - Band 3
    number(378, 5.0f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    flag(2593, 1),                      // AgImpRel Improved Release
};
constexpr PresetStep kPreCompressorPart1_1d004[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 4899.104f),              // AgTarget Maximum volume - Band 1
    number(4005, 4.4575963f),           // AgRat Ratio
    flag(4006, 0),                      // AgRatDb Ratio DB style
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.75f),                // AgMatSte Matrix mode stereo reduction
    number(2610, 0.5f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 26677.527f),            // AgGate Gating level
    number(432, 2.4f),                  // AgJmpTr Level jump protection threshold
    number(433, 1.25f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.3f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),                       // AgBS412 Prepare for BS412
    number(350, 0.0f),                  // AgStart Startup input level
    number(338, 2.5f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 3.577e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.00026822f),            // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 3.577e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.00026822f),            // AgDn_B03 Decay speed - Band 3
    number(378, 5.0f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    flag(2593, 1),                      // AgImpRel Improved Release
};
constexpr PresetStep kPreCompressorPart1_b0002[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 9455.56f),               // AgTarget Maximum volume - Band 1
    number(4005, 1e+03f),               // AgRat Ratio
    flag(4006, 0),                      // AgRatDb Ratio DB style
    flag(2608, 1),                      // AgMatrix Matrix mode
    number(2609, 0.53f),                // AgMatSte Matrix mode stereo reduction
    number(2610, 0.2f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 829.1988f),             // AgGate Gating level
    number(432, 1.75f),                 // AgJmpTr Level jump protection threshold
    number(433, 0.75f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.15f),                 // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.0f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 2.0f),                  // AgBands Number of AGC bands
    number(29, 3.429e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000268319f),           // AgDn_B01 Decay speed - Band 1
    number(256, 1.22f),                 // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 2.096e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.00026822f),            // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    flag(2593, 0),                      // AgImpRel Improved Release
};
constexpr PresetStep kPreCompressorPart1_29001[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 20234.352f),             // AgTarget Maximum volume - Band 1
    number(4005, 1e+03f),               // AgRat Ratio
    flag(4006, 0),                      // AgRatDb Ratio DB style
    flag(2608, 1),                      // AgMatrix Matrix mode
    number(2609, 1.0f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.5f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 1),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 10836.126f),            // AgGate Gating level
    number(432, 5.0f),                  // AgJmpTr Level jump protection threshold
    number(433, 2.5f),                  // AgJmpSt Level jump protection threshold width
    number(444, 0.28f),                 // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),                       // AgBS412 Prepare for BS412
    number(350, 0.0f),                  // AgStart Startup input level
    number(338, 1.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 2.0f),                  // AgBands Number of AGC bands
    number(29, 7.86e-06f),              // AgUp_B01 Attack speed - Band 1
    number(31, 0.000187772f),           // AgDn_B01 Decay speed - Band 1
    number(256, 2.8f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 2.7085e-05f),            // AgUp_B03 Attack speed - Band 3
    number(32, 0.000909701f),           // AgDn_B03 Decay speed - Band 3
    number(378, 2.8f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    flag(2593, 1),                      // AgImpRel Improved Release
};
constexpr PresetStep kPreCompressorPart2_1d003[] = {
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 1.0f),                  // AgRelHi Relative expected volume of highs
    number(270, 9.5f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.25f),                 // AgBasLcS Lock bass to band 2 strength
    number(271, 0.4f),                  // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kCurve1548_1d003),      // AgPEQ PEQ
};
constexpr PresetStep kPreCompressorPart2_1d004[] = {
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.99f),                 // AgRelHi Relative expected volume of highs
    number(270, 9.19f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.95f),                 // AgBasLcS Lock bass to band 2 strength
    number(271, 0.6f),                  // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kCurve1548_1d004),      // AgPEQ PEQ
};
constexpr PresetStep kPreCompressorPart2_b0002[] = {
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 3.0f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),                      // AgPeqOn Peq On
    curve(1548, kFlat256),              // AgPEQ PEQ
};
constexpr PresetStep kPreCompressorPart2_29001[] = {
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.65f),                 // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 1.0f),                  // AgRelHi Relative expected volume of highs
    number(270, 3.0f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 1.01f),                 // AgBasLcS Lock bass to band 2 strength
    number(271, 0.8f),                  // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),                      // AgPeqOn Peq On
    curve(1548, kAgcSideChainDown5_8),  // AgPEQ PEQ
};
constexpr PresetStep kPreCompressorPart3_1d003[] = {
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.01f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 5.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 55.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 6.0f),                 // AgSepBFS New style bass AGC - bass slope
    number(2754, 1.4655701f),           // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 0.19f),                // AHSepOff New style highs AGC - extra highs offset
    number(2750, 2.6f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 1945.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 2.5227056f),           // AgSepHIR New style highs AGC - increase release speed
};
constexpr PresetStep kPreCompressorPart3_1d004[] = {
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.31f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 1.5f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 5e+01f),               // AgSepBFr New style bass AGC - bass frequency
    number(2730, 6.0f),                 // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0371275f),          // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 0.06f),                // AHSepOff New style highs AGC - extra highs offset
    number(2750, 2.5f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 1e+03f),               // AHSepHFr New style highs AGC - highs frequency
    number(2752, 3.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 1e+01f),               // AgSepHIR New style highs AGC - increase release speed
};
constexpr PresetStep kPreCompressorPart3_b0002[] = {
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.32f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 65.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 1e+01f),               // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 1.5f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 4.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 6.2e+03f),             // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 1e+01f),               // AgSepHIR New style highs AGC - increase release speed
};
constexpr PresetStep kPreCompressorPart3_29001[] = {
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 1.0f),                 // AgSepOff New style bass AGC - extra bass offset
    number(2731, 5.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 8e+01f),               // AgSepBFr New style bass AGC - bass frequency
    number(2730, 21.3f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 1.0f),                 // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 0.99f),                // AHSepOff New style highs AGC - extra highs offset
    number(2750, 1.6f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 6e+03f),               // AHSepHFr New style highs AGC - highs frequency
    number(2752, 12.0f),                // AHSepHFS New style highs AGC - highs slope
    number(2753, 1e+02f),               // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressorBass_1d004[] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 1.2f),                  // AbRelMax Maximum relative volume
    number(342, 5.0317e-05f),           // AbUp Attack speed
    number(343, 0.00214558f),           // AbDn Decay speed
    number(344, 1.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPreCompressorBass_29001[] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 1.45f),                 // AbRelMax Maximum relative volume
    number(342, 5.289e-06f),            // AbUp Attack speed
    number(343, 0.000107299f),          // AbDn Decay speed
    number(344, 2.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPostAgcCompressorPart1_1d003[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 1e+01f),               // Si1Aggr Aggressiveness
    number(1262, 1.0427482f),           // PACThre Relative threshold level
    number(1267, 32.0f),                // PACKnee Knee
    number(1265, 615.7825f),            // PACDwn Attack (time to drop 86%% in ms)
    number(3710, 5e+01f),               // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 0.5f),                 // PACAtGa Attack Gamma
    number(1268, 250926.67f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.01f),                // Si1LimD Limiter attack distortion
    number(2701, 7e+01f),               // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 0),                      // S3LBC Limit before compress
    number(1264, 1234.5687f),           // PACUps Release (time to rise 10 dB in ms)
};
constexpr PresetStep kPostAgcCompressorPart1_1d004[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 2.01664f),             // Si1Aggr Aggressiveness
    number(1262, 1.9906687f),           // PACThre Relative threshold level
    number(1267, 1e+01f),               // PACKnee Knee
    number(1265, 2.0443583f),           // PACDwn Attack (time to drop 86%% in ms)
    number(3710, 5e+01f),               // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(1268, 2097152.0f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 7e+01f),               // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 0),                      // S3LBC Limit before compress
    number(1264, 50.42001f),            // PACUps Release (time to rise 10 dB in ms)
};
constexpr PresetStep kPostAgcCompressorPart1_b0002[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1262, 1.5f),                 // PACThre Relative threshold level
    number(1267, 1.0f),                 // PACKnee Knee
    number(1265, 4.0f),                 // PACDwn Attack (time to drop 86%% in ms)
    number(3710, 5e+01f),               // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(1268, 2097152.0f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 7e+01f),               // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 1),                      // S3LBC Limit before compress
    number(1264, 5e+01f),               // PACUps Release (time to rise 10 dB in ms)
};
constexpr PresetStep kPostAgcCompressorPart1_29001[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 1.0030401f),           // Si1Aggr Aggressiveness
    number(1262, 0.3f),                 // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1265, 200.5138f),            // PACDwn Attack (time to drop 86%% in ms)
    number(3710, 5e+01f),               // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 0.5f),                 // PACAtGa Attack Gamma
    number(1268, 33948.63f),            // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 7e+01f),               // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 1),                      // S3LBC Limit before compress
    number(1264, 5015.6255f),           // PACUps Release (time to rise 10 dB in ms)
};
constexpr PresetStep kPostAgcCompressorPart2_1d003[] = {
    number(3716, 5e+01f),               // S3RThres Max Release Speed
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),                 // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),                 // S3RNonL Exponential Release
    number(1533, 0.0f),                 // PACBrak Soft release start
    number(2457, 0.5f),                 // PACRlGa Release Gamma
    number(2493, 0.6f),                 // PACUpTr Inertia
    number(2716, 0.5f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(1266, 0.1f),                 // PACGat Gate level
    text(1532, "RMS (improved)"),       // PACDete Detection type
    number(3723, 1.0f),                 // S3Peak Peak mode
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 1.0f),                 // PACFB Feedback
    number(1263, 2.9951506f),           // PACRat Ratio
};
constexpr PresetStep kPostAgcCompressorPart2_1d004[] = {
    number(3716, 5e+01f),               // S3RThres Max Release Speed
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),                 // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),                 // S3RNonL Exponential Release
    number(1533, 25.0f),                // PACBrak Soft release start
    number(2457, 1.0f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(1266, 512.0f),               // PACGat Gate level
    text(1532, "RMS (improved)"),       // PACDete Detection type
    number(3723, 1.0f),                 // S3Peak Peak mode
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.1f),                 // PACFB Feedback
    number(1263, 1.9978276f),           // PACRat Ratio
};
constexpr PresetStep kPostAgcCompressorPart2_b0002[] = {
    number(3716, 5e+01f),               // S3RThres Max Release Speed
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),                 // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),                 // S3RNonL Exponential Release
    number(1533, 25.0f),                // PACBrak Soft release start
    number(2457, 1.0f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(1266, 512.0f),               // PACGat Gate level
    text(1532, "RMS"),                  // PACDete Detection type
    number(3723, 1.0f),                 // S3Peak Peak mode
    flag(1270, 0),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.0f),                 // PACFB Feedback
    number(1263, 3.0f),                 // PACRat Ratio
};
constexpr PresetStep kPostAgcCompressorPart2_29001[] = {
    number(3716, 5e+01f),               // S3RThres Max Release Speed
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),                 // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),                 // S3RNonL Exponential Release
    number(1533, 156.84424f),           // PACBrak Soft release start
    number(2457, 2.0f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(1266, 35412.367f),           // PACGat Gate level
    text(1532, "RMS (improved)"),       // PACDete Detection type
    number(3723, 1.0f),                 // S3Peak Peak mode
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 1),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 1.0f),                 // PACFB Feedback
    number(1263, 2.2307417f),           // PACRat Ratio
};
constexpr PresetStep kPostAgcCompressorPart3_1d003[] = {
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 2e+02f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 0.2f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 1.25f),                // PACFARat Fast Attack Ratio
    number(1854, 1.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 70.36522f),            // PACFAttF Fast Attack
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 1e+01f),               // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 1.6e+02f),             // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kCurve1275_1d003),      // PACPEQ PEQ
};
constexpr PresetStep kPostAgcCompressorPart3_1d004[] = {
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 2e+02f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 0.0f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 2.0f),                 // PACFARat Fast Attack Ratio
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 1.5f),                 // PACFAttF Fast Attack
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 1e+01f),               // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 1.6e+02f),             // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kFlat256),              // PACPEQ PEQ
};
constexpr PresetStep kPostAgcCompressorPart3_b0002[] = {
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 2e+02f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 0.0f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 2.0f),                 // PACFARat Fast Attack Ratio
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 1.5f),                 // PACFAttF Fast Attack
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 1e+01f),               // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 1.6e+02f),             // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 0),                      // PACPeqOn Peq On
    curve(1275, kFlat256),              // PACPEQ PEQ
};
constexpr PresetStep kPostAgcCompressorPart3_29001[] = {
    number(1269, 0.5f),                 // PACChSe Channel separation
    number(3724, 2e+02f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 4.0f),                 // PACLook Look-ahead time
    flag(1808, 1),                      // PACFAOn Fast Attack enabled
    number(1809, 1.3081818f),           // PACFARat Fast Attack Ratio
    number(1854, 3.032444f),            // PACFMin Loud burst minimum drop band 10
    number(1850, 1.4292032f),           // PACFAttF Fast Attack
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 0.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 1e+01f),               // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 1.6e+02f),             // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kCurve1275_29001),      // PACPEQ PEQ
};

constexpr PresetStep kStereoPart1_1d003[] = {
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 6e+01f),                 // StAzLim AZIMUTH limit
    number(18, 0.4f),                   // StAzSpd AZIMUTH change speed
    flag(227, 0),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 2.5f),                  // StBoStr Stereo Boost strength
    number(229, 3.0f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
};
constexpr PresetStep kStereoPart1_1d004[] = {
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 1e+01f),                 // StAzLim AZIMUTH limit
    number(18, 0.39999998f),            // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.0f),                  // StBoStr Stereo Boost strength
    number(229, 2.0f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
};
constexpr PresetStep kStereoPart1_b0002[] = {
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 13.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.3f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 2.01f),                 // StBoStr Stereo Boost strength
    number(229, 1.55f),                 // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 1),                       // StImagEn Stereo Image Enabled
};
constexpr PresetStep kStereoPart1_29001[] = {
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 1e+02f),                 // StAzLim AZIMUTH limit
    number(18, 2.0f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.12f),                 // StBoStr Stereo Boost strength
    number(229, 2.8f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 1),                       // StImagEn Stereo Image Enabled
};
constexpr PresetStep kStereoPart2_1d003[] = {
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 1.0f),                   // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};
constexpr PresetStep kStereoPart2_1d004[] = {
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 0.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 0.0f),                   // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 0.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};
constexpr PresetStep kStereoPart2_b0002[] = {
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.22f),                  // StImPhas Image phase amplifier
    number(22, 1.4f),                   // StImWidt Image width amplifier
    number(21, 0.22f),                  // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 0.85555553f),            // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};
constexpr PresetStep kStereoPart2_29001[] = {
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 0.25f),                  // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereoDelayPart1_1d003[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 0.8f),                 // StDlLvl Boost
    number(2802, 18.0f),                // StDlChan Delay
    number(2804, 0.5f),                 // StDlMax Limit below
    number(2805, 0.95f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.04f),                // StDlMinZ Do nothing if smaller than
    number(2813, 1.2e+02f),             // StDlHipS Highpass start frequency
    number(2814, 1.8e+02f),             // StDlHipE Highpass stop frequency
    number(2815, 2.5e+03f),             // StDlLopS Lowpass start frequency
    number(2816, 5432.0f),              // StDlLopE Lowpass stop frequency
    number(2817, 0.27f),                // StDlLopL Lowpass end level
    number(2826, 0.7f),                 // StDlPVES Peak detection volume effect strength
};
constexpr PresetStep kStereoDelayPart1_1d004[] = {
    flag(2800, 0),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 0.99f),                // StDlLvl Boost
    number(2802, 1e+01f),               // StDlChan Delay
    number(2804, 0.5f),                 // StDlMax Limit below
    number(2805, 0.9f),                 // StDlMaxZ Do nothing if wider than
    number(2806, 0.01f),                // StDlMinZ Do nothing if smaller than
    number(2813, 6e+01f),               // StDlHipS Highpass start frequency
    number(2814, 6e+01f),               // StDlHipE Highpass stop frequency
    number(2815, 7787.0f),              // StDlLopS Lowpass start frequency
    number(2816, 7787.0f),              // StDlLopE Lowpass stop frequency
    number(2817, 0.48f),                // StDlLopL Lowpass end level
    number(2826, 0.75f),                // StDlPVES Peak detection volume effect strength
};
constexpr PresetStep kStereoDelayPart1_b0002[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.76f),                // StDlLvl Boost
    number(2802, 1e+01f),               // StDlChan Delay
    number(2804, 0.3f),                 // StDlMax Limit below
    number(2805, 0.76f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.03f),                // StDlMinZ Do nothing if smaller than
    number(2813, 0.0f),                 // StDlHipS Highpass start frequency
    number(2814, 1.2e+02f),             // StDlHipE Highpass stop frequency
    number(2815, 1.5e+04f),             // StDlLopS Lowpass start frequency
    number(2816, 2e+04f),               // StDlLopE Lowpass stop frequency
    number(2817, 0.5f),                 // StDlLopL Lowpass end level
    number(2826, 0.2f),                 // StDlPVES Peak detection volume effect strength
};
constexpr PresetStep kStereoDelayPart1_29001[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.1f),                 // StDlLvl Boost
    number(2802, 15.0f),                // StDlChan Delay
    number(2804, 0.33f),                // StDlMax Limit below
    number(2805, 1.0f),                 // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 1e+02f),               // StDlHipS Highpass start frequency
    number(2814, 2.5e+02f),             // StDlHipE Highpass stop frequency
    number(2815, 1e+04f),               // StDlLopS Lowpass start frequency
    number(2816, 1.6e+04f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.5f),                 // StDlLopL Lowpass end level
    number(2826, 0.98f),                // StDlPVES Peak detection volume effect strength
};
constexpr PresetStep kStereoDelayPart2_1d003[] = {
    number(2828, 3.15e-07f),            // StDlMETH Peak detection method 1 release speed
    number(2831, 1.1f),                 // StDlPDCM Peak detection contrast L+R
    number(2832, 2.5f),                 // StDlPDCS Peak detection contrast L-R
    number(2822, 0.02f),                // StDlPDAS Peak detection attack speed
    number(2823, 0.0008f),              // StDlPDRS Peak detection release speed
    number(2824, 0.5f),                 // StDlPDR2 Peak detection relative release speed for volume
    number(2821, 0.001f),               // StDlPDFS Peak detection drop speed
    number(2825, 1.0f),                 // StDlPDSM Peak detection response speedup multiplier
    number(2808, 0.1f),                 // StDlPFAS Peak follow attack speed
    number(2809, 5e-05f),               // StDlPFRS Peak follow release speed
    number(2812, 16.0f),                // StDl2nd Secundary measurement speedup
    number(2810, 0.01f),                // StDlAtAS Attenuation attack speed
    number(2811, 0.001f),               // StDlAtRS Attenuation release speed
    number(2807, 1.4e-05f),             // StDlSOIT Switch off if too much stereo speed
    number(2820, 2.0f),                 // StDlLook Lookahead time
};
constexpr PresetStep kStereoDelayPart2_29001[] = {
    number(2828, 0.000300622f),         // StDlMETH Peak detection method 1 release speed
    number(2831, 1.3f),                 // StDlPDCM Peak detection contrast L+R
    number(2832, 2.5f),                 // StDlPDCS Peak detection contrast L-R
    number(2822, 0.15754806f),          // StDlPDAS Peak detection attack speed
    number(2823, 0.000107115f),         // StDlPDRS Peak detection release speed
    number(2824, 0.6f),                 // StDlPDR2 Peak detection relative release speed for volume
    number(2821, 0.001f),               // StDlPDFS Peak detection drop speed
    number(2825, 1.0f),                 // StDlPDSM Peak detection response speedup multiplier
    number(2808, 0.1f),                 // StDlPFAS Peak follow attack speed
    number(2809, 5e-05f),               // StDlPFRS Peak follow release speed
    number(2812, 16.0f),                // StDl2nd Secundary measurement speedup
    number(2810, 0.010000002f),         // StDlAtAS Attenuation attack speed
    number(2811, 0.001f),               // StDlAtRS Attenuation release speed
    number(2807, 1.4e-05f),             // StDlSOIT Switch off if too much stereo speed
    number(2820, 2.0f),                 // StDlLook Lookahead time
};

constexpr PresetStep kEqualizer_1d003[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kCurve1004_1d003),      // EqPeq PEQ
};

constexpr PresetStep kEqualizer_1d004[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kCurve1004_1d004),      // EqPeq PEQ
};

constexpr PresetStep kEqualizer_29001[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kCurve1004_29001),      // EqPeq PEQ
};

constexpr PresetStep kDovoDuze_1d004[] = {
    flag(3915, 0),                      // BiyfOn12 Enabled
    text(3940, "Before Multibands"),    // BiyfBefM Before Multibands
    number(3950, 0.67f),                // BiyfHPF Non-phase linear relative highpass filter frequency
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 0.66f),                // BiyfVol Volume 1
    number(3920, 5e+01f),               // BiyfLPF Peak frequency 1
    number(3922, 6.0f),                 // BiyfLPPF Look at frequencies upto 1
    number(3921, 48.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 251.0f),               // BiyfVSF Voice start freq 1
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 0),                      // Biy2On Enabled 2
    number(3928, 0.56f),                // Biy2Vol Volume 2
    number(3930, 1e+02f),               // Biy2LPF Peak frequency 2
    number(3932, 4.0f),                 // Biy2LPPF Look at frequencies upto 2
    number(3931, 96.0f),                // Biy2LPDP Upper slope per octave 2
    number(3929, 1.5f),                 // Biy2DStp Downward drop steepness 2
    number(3933, 0.3f),                 // Biy2PCL Pre-ringing filter level 2
    number(3934, 1.6e+02f),             // BiyfVSF Voice start freq 2
    number(3935, 1.0f),                 // BiyfLVM Allow voice rumble 2
};

constexpr PresetStep kDovoDuze_b0002[] = {
    flag(3915, 1),                      // BiyfOn12 Enabled
    text(3940, "Before Multibands"),    // BiyfBefM Before Multibands
    number(3950, 0.67f),                // BiyfHPF Non-phase linear relative highpass filter frequency
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 1.23f),                // BiyfVol Volume 1
    number(3920, 4e+01f),               // BiyfLPF Peak frequency 1
    number(3922, 2.0f),                 // BiyfLPPF Look at frequencies upto 1
    number(3921, 48.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 1.6e+02f),             // BiyfVSF Voice start freq 1
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 1),                      // Biy2On Enabled 2
    number(3928, 1.13f),                // Biy2Vol Volume 2
    number(3930, 8e+01f),               // Biy2LPF Peak frequency 2
    number(3932, 3.8075f),              // Biy2LPPF Look at frequencies upto 2
    number(3931, 60.4f),                // Biy2LPDP Upper slope per octave 2
    number(3929, 1.5f),                 // Biy2DStp Downward drop steepness 2
    number(3933, 0.3f),                 // Biy2PCL Pre-ringing filter level 2
    number(3934, 1.6e+02f),             // BiyfVSF Voice start freq 2
    number(3935, 1.0f),                 // BiyfLVM Allow voice rumble 2
};

constexpr PresetStep kDovoDuze_29001[] = {
    flag(3915, 0),                      // BiyfOn12 Enabled
    text(3940, "Before Multibands"),    // BiyfBefM Before Multibands
    number(3950, 0.67f),                // BiyfHPF Non-phase linear relative highpass filter frequency
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 1.25f),                // BiyfVol Volume 1
    number(3920, 5e+01f),               // BiyfLPF Peak frequency 1
    number(3922, 6.0f),                 // BiyfLPPF Look at frequencies upto 1
    number(3921, 48.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 1.6e+02f),             // BiyfVSF Voice start freq 1
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 1),                      // Biy2On Enabled 2
    number(3928, 1.0f),                 // Biy2Vol Volume 2
    number(3930, 85.0f),                // Biy2LPF Peak frequency 2
    number(3932, 4.0f),                 // Biy2LPPF Look at frequencies upto 2
    number(3931, 96.0f),                // Biy2LPDP Upper slope per octave 2
    number(3929, 1.5f),                 // Biy2DStp Downward drop steepness 2
    number(3933, 0.3f),                 // Biy2PCL Pre-ringing filter level 2
    number(3934, 1.6e+02f),             // BiyfVSF Voice start freq 2
    number(3935, 1.0f),                 // BiyfLVM Allow voice rumble 2
};

constexpr PresetStep kMultibandCompressor3Part1_1d003[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "Old"),                  // Mb34 Compressor Type
    number(1890, 1.0f),                 // Mb3Dens Density
    number(1891, 0.29797998f),          // Mb3Aggr Aggressiveness
    number(830, 10.467771f),            // Mb3Drive Drive
    number(831, 0.15f),                 // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 4.894973f),            // Mb3RelM Release multiplier
    number(1882, 2.4430242f),           // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 6.0f),                  // Mb3Bands Number of bands
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
};
constexpr PresetStep kMultibandCompressor3Part1_1d004[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "Old"),                  // Mb34 Compressor Type
    number(1890, 1.0f),                 // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 25.865416f),            // Mb3Drive Drive
    number(831, 0.18f),                 // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 1.0f),                 // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 4.0f),                  // Mb3Bands Number of bands
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
};
constexpr PresetStep kMultibandCompressor3Part1_b0002[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "Old"),                  // Mb34 Compressor Type
    number(1890, 1.0f),                 // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 25.526613f),            // Mb3Drive Drive
    number(831, 0.58f),                 // Mb3Amp Output level
    number(1804, 1.9894245f),           // Mb3AttM Attack multiplier
    number(1805, 3.0406723f),           // Mb3RelM Release multiplier
    number(1882, 1.6022065f),           // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 4.0f),                  // Mb3Bands Number of bands
    number(1866, 1.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 1.0f),                 // Mb3Flat Flat frequency response new
};
constexpr PresetStep kMultibandCompressor3Part1_29001[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "New"),                  // Mb34 Compressor Type
    number(1890, 3.9270535f),           // Mb3Dens Density
    number(1891, 1.000022f),            // Mb3Aggr Aggressiveness
    number(830, 6.215574f),             // Mb3Drive Drive
    number(831, 0.25f),                 // Mb3Amp Output level
    number(1804, 3.4833512f),           // Mb3AttM Attack multiplier
    number(1805, 2.3170924f),           // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 5.0f),                  // Mb3Bands Number of bands
    number(1866, 0.43282548f),          // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.5f),                 // Mb3Flat Flat frequency response new
};
constexpr PresetStep kMultibandCompressor3Part2_1d003[] = {
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 512.0f),               // Mb4GatW Gate level
    number(1879, 0.05f),                // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.0f),                 // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.0f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 1.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
    number(833, 42.64301f),             // Mb3Frq01 Center frequency band 1
    number(903, 10.346183f),            // Si2Rat Ratio band 1
    number(913, 293.86096f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 639.4962f),             // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.0f),                  // Si2Brak Soft release start band 1
    number(834, 79.98172f),             // Mb3Frq02 Center frequency band 2
    number(904, 5.453239f),             // Si2Rat Ratio band 2
    number(914, 226.85835f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 603.22235f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.0f),                  // Si2Brak Soft release start band 2
    number(835, 266.77542f),            // Mb3Frq03 Center frequency band 3
    number(905, 5.111112f),             // Si2Rat Ratio band 3
    number(915, 176.02989f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 556.713f),              // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.0f),                  // Si2Brak Soft release start band 3
    number(836, 940.7026f),             // Mb3Frq04 Center frequency band 4
    number(906, 5.5089507f),            // Si2Rat Ratio band 4
    number(916, 156.12201f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 535.3245f),             // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),                  // Si2Brak Soft release start band 4
};
constexpr PresetStep kMultibandCompressor3Part2_1d004[] = {
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 512.0f),               // Mb4GatW Gate level
    number(1879, 0.05f),                // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.9f),                 // Mb3LoLo Band coupling - First band freedom
    number(1881, 1.0f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
    number(833, 52.015476f),            // Mb3Frq01 Center frequency band 1
    number(903, 3.0f),                  // Si2Rat Ratio band 1
    number(913, 800.4192f),             // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 1977.5406f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 25.0f),                 // Si2Brak Soft release start band 1
    number(834, 3.3e+02f),              // Mb3Frq02 Center frequency band 2
    number(904, 3.0f),                  // Si2Rat Ratio band 2
    number(914, 678.1357f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 1602.0425f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 25.0f),                 // Si2Brak Soft release start band 2
    number(835, 2.24e+03f),             // Mb3Frq03 Center frequency band 3
    number(905, 5.004044f),             // Si2Rat Ratio band 3
    number(915, 509.49353f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 1282.742f),             // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 25.0f),                 // Si2Brak Soft release start band 3
    number(836, 1.5e+04f),              // Mb3Frq04 Center frequency band 4
    number(906, 5.997879f),             // Si2Rat Ratio band 4
    number(916, 387.1125f),             // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 1142.3074f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 25.0f),                 // Si2Brak Soft release start band 4
};
constexpr PresetStep kMultibandCompressor3Part2_b0002[] = {
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 512.0f),               // Mb4GatW Gate level
    number(1879, 0.5f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.71f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.5f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.61f),                // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.33f),                // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
    number(833, 200.45856f),            // Mb3Frq01 Center frequency band 1
    number(903, 4.2438993f),            // Si2Rat Ratio band 1
    number(913, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 550.3453f),             // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 99.357796f),            // Si2Brak Soft release start band 1
    number(834, 472.87466f),            // Mb3Frq02 Center frequency band 2
    number(904, 4.69732f),              // Si2Rat Ratio band 2
    number(914, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 550.33624f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 99.358894f),            // Si2Brak Soft release start band 2
    number(835, 2367.0974f),            // Mb3Frq03 Center frequency band 3
    number(905, 3.2219667f),            // Si2Rat Ratio band 3
    number(915, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 403.16016f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 99.35442f),             // Si2Brak Soft release start band 3
    number(836, 4734.957f),             // Mb3Frq04 Center frequency band 4
    number(906, 3.2237523f),            // Si2Rat Ratio band 4
    number(916, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 403.14368f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 99.35442f),             // Si2Brak Soft release start band 4
};
constexpr PresetStep kMultibandCompressor3Part2_29001[] = {
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 512.0f),               // Mb4GatW Gate level
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.7f),                 // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.2f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
    number(833, 76.28214f),             // Mb3Frq01 Center frequency band 1
    number(903, 8.004263f),             // Si2Rat Ratio band 1
    number(913, 1e+03f),                // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 1273.5472f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.0f),                  // Si2Brak Soft release start band 1
    number(834, 167.74405f),            // Mb3Frq02 Center frequency band 2
    number(904, 6.0036635f),            // Si2Rat Ratio band 2
    number(914, 291.41238f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 2000.6432f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.0f),                  // Si2Brak Soft release start band 2
    number(835, 884.94214f),            // Mb3Frq03 Center frequency band 3
    number(905, 3.4991102f),            // Si2Rat Ratio band 3
    number(915, 28.843317f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 2000.6432f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.0f),                  // Si2Brak Soft release start band 3
    number(836, 3199.776f),             // Mb3Frq04 Center frequency band 4
    number(906, 6.003672f),             // Si2Rat Ratio band 4
    number(916, 28.920223f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 2000.9855f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),                  // Si2Brak Soft release start band 4
};
constexpr PresetStep kMultibandCompressor3Part3_1d003[] = {
    number(837, 3777.625f),             // Mb3Frq05 Center frequency band 5
    number(907, 5.5061316f),            // Si2Rat Ratio band 5
    number(917, 113.04045f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 428.25082f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),                  // Si2Brak Soft release start band 5
    number(838, 12765.443f),            // Mb3Frq06 Center frequency band 6
    number(908, 5.5061316f),            // Si2Rat Ratio band 6
    number(918, 91.4592f),              // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 416.87772f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 0.0f),                  // Si2Brak Soft release start band 6
    number(839, 1.725e+04f),            // Mb3Frq07 Center frequency band 7
    number(909, 995.01f),               // Si2Rat Ratio band 7
    number(919, 0.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 0.0f),                  // Si2Brak Soft release start band 7
    number(840, 1.95e+04f),             // Mb3Frq08 Center frequency band 8
    number(910, 1e+03f),                // Si2Rat Ratio band 8
    number(920, 0.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 0.0f),                  // Si2Brak Soft release start band 8
    number(841, 2.175e+04f),            // Mb3Frq09 Center frequency band 9
    number(911, 1e+03f),                // Si2Rat Ratio band 9
    number(921, 0.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 0.001001409f),          // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 0.0f),                  // Si2Brak Soft release start band 9
    number(893, 18699.83f),             // Mb3Thre Threshold level band 1
    number(943, 32.0f),                 // Si2Knee Knee band 1
    number(953, 2281.63f),              // Mb3Gat Gate level band 1
    number(963, 152797.5f),             // Mb3Lim Limit level band 1
    flag(3647, 0),                      // M4LBC Limit before compress band 1
    number(2703, 9.090743f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
};
constexpr PresetStep kMultibandCompressor3Part3_1d004[] = {
    number(837, 1.65e+04f),             // Mb3Frq05 Center frequency band 5
    number(907, 3.0f),                  // Si2Rat Ratio band 5
    number(917, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 25.0f),                 // Si2Brak Soft release start band 5
    number(838, 1.8e+04f),              // Mb3Frq06 Center frequency band 6
    number(908, 3.0f),                  // Si2Rat Ratio band 6
    number(918, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 25.0f),                 // Si2Brak Soft release start band 6
    number(839, 1.95e+04f),             // Mb3Frq07 Center frequency band 7
    number(909, 3.0f),                  // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(840, 2.1e+04f),              // Mb3Frq08 Center frequency band 8
    number(910, 3.0f),                  // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(841, 2.25e+04f),             // Mb3Frq09 Center frequency band 9
    number(911, 3.0f),                  // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(893, 17234.508f),            // Mb3Thre Threshold level band 1
    number(943, 1e+01f),                // Si2Knee Knee band 1
    number(953, 12270.714f),            // Mb3Gat Gate level band 1
    number(963, 93200.71f),             // Mb3Lim Limit level band 1
    flag(3647, 0),                      // M4LBC Limit before compress band 1
    number(2703, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
};
constexpr PresetStep kMultibandCompressor3Part3_b0002[] = {
    number(837, 1.65e+04f),             // Mb3Frq05 Center frequency band 5
    number(907, 3.0f),                  // Si2Rat Ratio band 5
    number(917, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 25.0f),                 // Si2Brak Soft release start band 5
    number(838, 1.8e+04f),              // Mb3Frq06 Center frequency band 6
    number(908, 3.0f),                  // Si2Rat Ratio band 6
    number(918, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 25.0f),                 // Si2Brak Soft release start band 6
    number(839, 1.95e+04f),             // Mb3Frq07 Center frequency band 7
    number(909, 3.0f),                  // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(840, 2.1e+04f),              // Mb3Frq08 Center frequency band 8
    number(910, 3.0f),                  // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(841, 2.25e+04f),             // Mb3Frq09 Center frequency band 9
    number(911, 3.0f),                  // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(893, 647.4922f),             // Mb3Thre Threshold level band 1
    number(943, 4.8f),                  // Si2Knee Knee band 1
    number(953, 512.0f),                // Mb3Gat Gate level band 1
    number(963, 2097152.0f),            // Mb3Lim Limit level band 1
    flag(3647, 1),                      // M4LBC Limit before compress band 1
    number(2703, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
};
constexpr PresetStep kMultibandCompressor3Part3_29001[] = {
    number(837, 8463.7295f),            // Mb3Frq05 Center frequency band 5
    number(907, 8.004258f),             // Si2Rat Ratio band 5
    number(917, 28.920223f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 1483.7369f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),                  // Si2Brak Soft release start band 5
    number(838, 11286.386f),            // Mb3Frq06 Center frequency band 6
    number(908, 5.0039663f),            // Si2Rat Ratio band 6
    number(918, 350.42197f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 2000.651f),             // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 0.0f),                  // Si2Brak Soft release start band 6
    number(839, 11286.386f),            // Mb3Frq07 Center frequency band 7
    number(909, 6.0010123f),            // Si2Rat Ratio band 7
    number(919, 36.448734f),            // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 810.00116f),            // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 0.0f),                  // Si2Brak Soft release start band 7
    number(840, 11286.386f),            // Mb3Frq08 Center frequency band 8
    number(910, 6.0010123f),            // Si2Rat Ratio band 8
    number(920, 36.477737f),            // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 450.61905f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 0.0f),                  // Si2Brak Soft release start band 8
    number(841, 11286.386f),            // Mb3Frq09 Center frequency band 9
    number(911, 6.0010123f),            // Si2Rat Ratio band 9
    number(921, 26.647926f),            // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 256.29025f),            // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 0.0f),                  // Si2Brak Soft release start band 9
    number(893, 9536.73f),              // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 512.35803f),            // Mb3Gat Gate level band 1
    number(963, 109652.56f),            // Mb3Lim Limit level band 1
    flag(3647, 1),                      // M4LBC Limit before compress band 1
    number(2703, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
};
constexpr PresetStep kMultibandCompressor3Part4_1d003[] = {
    number(863, 1.41f),                 // Mb3AmpO Output Level band 1
    number(894, 17200.4f),              // Mb3Thre Threshold level band 2
    number(944, 32.0f),                 // Si2Knee Knee band 2
    number(954, 2291.454f),             // Mb3Gat Gate level band 2
    number(964, 152797.5f),             // Mb3Lim Limit level band 2
    flag(3648, 0),                      // M4LBC Limit before compress band 2
    number(2704, 10.668823f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.13f),                 // Mb3AmpO Output Level band 2
};
constexpr PresetStep kMultibandCompressor3Part4_1d004[] = {
    number(863, 1.6f),                  // Mb3AmpO Output Level band 1
    number(894, 15078.278f),            // Mb3Thre Threshold level band 2
    number(944, 1e+01f),                // Si2Knee Knee band 2
    number(954, 13587.466f),            // Mb3Gat Gate level band 2
    number(964, 102231.03f),            // Mb3Lim Limit level band 2
    flag(3648, 0),                      // M4LBC Limit before compress band 2
    number(2704, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.13f),                 // Mb3AmpO Output Level band 2
};
constexpr PresetStep kMultibandCompressor3Part4_b0002[] = {
    number(863, 1.07f),                 // Mb3AmpO Output Level band 1
    number(894, 567.6796f),             // Mb3Thre Threshold level band 2
    number(944, 3.2f),                  // Si2Knee Knee band 2
    number(954, 512.0f),                // Mb3Gat Gate level band 2
    number(964, 2097152.0f),            // Mb3Lim Limit level band 2
    flag(3648, 1),                      // M4LBC Limit before compress band 2
    number(2704, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 0.93f),                 // Mb3AmpO Output Level band 2
};
constexpr PresetStep kMultibandCompressor3Part4_29001[] = {
    number(863, 1.0f),                  // Mb3AmpO Output Level band 1
    number(894, 5295.431f),             // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 512.0f),                // Mb3Gat Gate level band 2
    number(964, 18119.643f),            // Mb3Lim Limit level band 2
    flag(3648, 1),                      // M4LBC Limit before compress band 2
    number(2704, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 0.72f),                 // Mb3AmpO Output Level band 2
};
constexpr PresetStep kMultibandCompressor3Part5_1d003[] = {
    number(895, 7826.064f),             // Mb3Thre Threshold level band 3
    number(945, 32.0f),                 // Si2Knee Knee band 3
    number(955, 2281.63f),              // Mb3Gat Gate level band 3
    number(965, 153438.53f),            // Mb3Lim Limit level band 3
    flag(3649, 0),                      // M4LBC Limit before compress band 3
    number(2705, 6.1056237f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.17f),                 // Mb3AmpO Output Level band 3
    number(896, 9162.761f),             // Mb3Thre Threshold level band 4
    number(946, 32.0f),                 // Si2Knee Knee band 4
    number(956, 3670.7473f),            // Mb3Gat Gate level band 4
    number(966, 143414.83f),            // Mb3Lim Limit level band 4
};
constexpr PresetStep kMultibandCompressor3Part5_1d004[] = {
    number(895, 12727.376f),            // Mb3Thre Threshold level band 3
    number(945, 1e+01f),                // Si2Knee Knee band 3
    number(955, 13182.362f),            // Mb3Gat Gate level band 3
    number(965, 122413.7f),             // Mb3Lim Limit level band 3
    flag(3649, 0),                      // M4LBC Limit before compress band 3
    number(2705, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.44f),                 // Mb3AmpO Output Level band 3
    number(896, 7063.6143f),            // Mb3Thre Threshold level band 4
    number(946, 1e+01f),                // Si2Knee Knee band 4
    number(956, 9336.351f),             // Mb3Gat Gate level band 4
    number(966, 102231.03f),            // Mb3Lim Limit level band 4
};
constexpr PresetStep kMultibandCompressor3Part5_b0002[] = {
    number(895, 578.9861f),             // Mb3Thre Threshold level band 3
    number(945, 3.2f),                  // Si2Knee Knee band 3
    number(955, 512.0f),                // Mb3Gat Gate level band 3
    number(965, 2097152.0f),            // Mb3Lim Limit level band 3
    flag(3649, 1),                      // M4LBC Limit before compress band 3
    number(2705, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 0.85f),                 // Mb3AmpO Output Level band 3
    number(896, 543.6101f),             // Mb3Thre Threshold level band 4
    number(946, 3.2f),                  // Si2Knee Knee band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 2097152.0f),            // Mb3Lim Limit level band 4
};
constexpr PresetStep kMultibandCompressor3Part5_29001[] = {
    number(895, 13254.684f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 512.0f),                // Mb3Gat Gate level band 3
    number(965, 22969.566f),            // Mb3Lim Limit level band 3
    flag(3649, 1),                      // M4LBC Limit before compress band 3
    number(2705, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 0.8f),                  // Mb3AmpO Output Level band 3
    number(896, 7971.864f),             // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 18979.082f),            // Mb3Lim Limit level band 4
};
constexpr PresetStep kMultibandCompressor3Part6_1d003[] = {
    flag(3650, 0),                      // M4LBC Limit before compress band 4
    number(2706, 5.8506503f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.2f),                  // Mb3AmpO Output Level band 4
    number(897, 8192.0f),               // Mb3Thre Threshold level band 5
    number(947, 32.0f),                 // Si2Knee Knee band 5
    number(957, 3146.3533f),            // Mb3Gat Gate level band 5
    number(967, 153438.53f),            // Mb3Lim Limit level band 5
    flag(3651, 0),                      // M4LBC Limit before compress band 5
};
constexpr PresetStep kMultibandCompressor3Part6_1d004[] = {
    flag(3650, 0),                      // M4LBC Limit before compress band 4
    number(2706, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.43f),                 // Mb3AmpO Output Level band 4
    number(897, 8192.0f),               // Mb3Thre Threshold level band 5
    number(947, 1e+01f),                // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 2097152.0f),            // Mb3Lim Limit level band 5
    flag(3651, 0),                      // M4LBC Limit before compress band 5
};
constexpr PresetStep kMultibandCompressor3Part6_b0002[] = {
    flag(3650, 1),                      // M4LBC Limit before compress band 4
    number(2706, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 0.84f),                 // Mb3AmpO Output Level band 4
    number(897, 8192.0f),               // Mb3Thre Threshold level band 5
    number(947, 1.0f),                  // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 2097152.0f),            // Mb3Lim Limit level band 5
    flag(3651, 1),                      // M4LBC Limit before compress band 5
};
constexpr PresetStep kMultibandCompressor3Part6_29001[] = {
    flag(3650, 1),                      // M4LBC Limit before compress band 4
    number(2706, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 0.97f),                 // Mb3AmpO Output Level band 4
    number(897, 6287.044f),             // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 11477.691f),            // Mb3Lim Limit level band 5
    flag(3651, 1),                      // M4LBC Limit before compress band 5
};
constexpr PresetStep kMultibandCompressor3Part7_1d003[] = {
    number(2707, 3.137941f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.33f),                 // Mb3AmpO Output Level band 5
    number(898, 7498.5986f),            // Mb3Thre Threshold level band 6
    number(948, 32.0f),                 // Si2Knee Knee band 6
    number(958, 2688.0942f),            // Mb3Gat Gate level band 6
    number(968, 175178.88f),            // Mb3Lim Limit level band 6
    flag(3652, 0),                      // M4LBC Limit before compress band 6
    number(2708, 2.751101f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.43f),                 // Mb3AmpO Output Level band 6
    number(899, 5.2e+02f),              // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 0.1f),                  // Mb3Gat Gate level band 7
    number(969, 8192.0f),               // Mb3Lim Limit level band 7
    flag(3653, 0),                      // M4LBC Limit before compress band 7
    number(2709, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 0.0f),                  // Mb3AmpO Output Level band 7
    number(900, 5.2e+02f),              // Mb3Thre Threshold level band 8
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 0.1f),                  // Mb3Gat Gate level band 8
    number(970, 8192.0f),               // Mb3Lim Limit level band 8
    flag(3654, 0),                      // M4LBC Limit before compress band 8
    number(2710, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 0.0f),                  // Mb3AmpO Output Level band 8
    number(901, 1.0f),                  // Mb3Thre Threshold level band 9
    number(951, 0.0f),                  // Si2Knee Knee band 9
    number(961, 0.1f),                  // Mb3Gat Gate level band 9
    number(971, 8192.0f),               // Mb3Lim Limit level band 9
    flag(3655, 0),                      // M4LBC Limit before compress band 9
    number(2711, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
};
constexpr PresetStep kMultibandCompressor3Part7_1d004[] = {
    number(2707, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 8192.0f),               // Mb3Thre Threshold level band 6
    number(948, 1e+01f),                // Si2Knee Knee band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 2097152.0f),            // Mb3Lim Limit level band 6
    flag(3652, 0),                      // M4LBC Limit before compress band 6
    number(2708, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
    number(899, 8192.0f),               // Mb3Thre Threshold level band 7
    number(949, 1e+01f),                // Si2Knee Knee band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    flag(3653, 0),                      // M4LBC Limit before compress band 7
    number(2709, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 8192.0f),               // Mb3Thre Threshold level band 8
    number(950, 1e+01f),                // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    flag(3654, 0),                      // M4LBC Limit before compress band 8
    number(2710, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 8192.0f),               // Mb3Thre Threshold level band 9
    number(951, 1e+01f),                // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    flag(3655, 0),                      // M4LBC Limit before compress band 9
    number(2711, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
};
constexpr PresetStep kMultibandCompressor3Part7_b0002[] = {
    number(2707, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 8192.0f),               // Mb3Thre Threshold level band 6
    number(948, 1.0f),                  // Si2Knee Knee band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 2097152.0f),            // Mb3Lim Limit level band 6
    flag(3652, 1),                      // M4LBC Limit before compress band 6
    number(2708, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
    number(899, 8192.0f),               // Mb3Thre Threshold level band 7
    number(949, 1.0f),                  // Si2Knee Knee band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    flag(3653, 1),                      // M4LBC Limit before compress band 7
    number(2709, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 8192.0f),               // Mb3Thre Threshold level band 8
    number(950, 1.0f),                  // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    flag(3654, 1),                      // M4LBC Limit before compress band 8
    number(2710, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 8192.0f),               // Mb3Thre Threshold level band 9
    number(951, 1.0f),                  // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    flag(3655, 1),                      // M4LBC Limit before compress band 9
    number(2711, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
};
constexpr PresetStep kMultibandCompressor3Part7_29001[] = {
    number(2707, 72.20086f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.02f),                 // Mb3AmpO Output Level band 5
    number(898, 6504.742f),             // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 15605.744f),            // Mb3Lim Limit level band 6
    flag(3652, 1),                      // M4LBC Limit before compress band 6
    number(2708, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.11f),                 // Mb3AmpO Output Level band 6
    number(899, 5830.627f),             // Mb3Thre Threshold level band 7
    number(949, 4.0f),                  // Si2Knee Knee band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 35288.008f),            // Mb3Lim Limit level band 7
    flag(3653, 1),                      // M4LBC Limit before compress band 7
    number(2709, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.27f),                 // Mb3AmpO Output Level band 7
    number(900, 4919.6147f),            // Mb3Thre Threshold level band 8
    number(950, 4.0f),                  // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 28931.2f),              // Mb3Lim Limit level band 8
    flag(3654, 1),                      // M4LBC Limit before compress band 8
    number(2710, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.27f),                 // Mb3AmpO Output Level band 8
    number(901, 4776.5986f),            // Mb3Thre Threshold level band 9
    number(951, 4.0f),                  // Si2Knee Knee band 9
    number(961, 506.1075f),             // Mb3Gat Gate level band 9
    number(971, 26599.4f),              // Mb3Lim Limit level band 9
    flag(3655, 1),                      // M4LBC Limit before compress band 9
    number(2711, 7e+01f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
};
constexpr PresetStep kMultibandCompressor3Part8_1d003[] = {
    number(871, 0.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 4.15f),                // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.2f),                 // Si2UpTr Inertia band 1
    number(2718, 0.5f),                 // MB3Spri Gass mode band 1
    number(2461, 2.9f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.5f),                 // Si2UpTr Inertia band 2
    number(2719, 0.66f),                // MB3Spri Gass mode band 2
    number(2462, 1.6f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.2f),                 // Si2UpTr Inertia band 3
    number(2720, 0.55f),                // MB3Spri Gass mode band 3
    number(2463, 1.7f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 0.2f),                 // Si2UpTr Inertia band 4
    number(2721, 0.45f),                // MB3Spri Gass mode band 4
    number(2464, 2.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.3f),                 // Si2UpTr Inertia band 5
    number(2722, 0.67f),                // MB3Spri Gass mode band 5
    number(2465, 1.9f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.6f),                 // Si2UpTr Inertia band 6
};
constexpr PresetStep kMultibandCompressor3Part8_1d004_b0002[] = {
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.0f),                 // Si2UpTr Inertia band 1
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.0f),                 // Si2UpTr Inertia band 2
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.0f),                 // Si2UpTr Inertia band 3
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 0.0f),                 // Si2UpTr Inertia band 4
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.0f),                 // Si2UpTr Inertia band 5
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.0f),                 // Si2UpTr Inertia band 6
};
constexpr PresetStep kMultibandCompressor3Part8_29001[] = {
    number(871, 1.32f),                 // Mb3AmpO Output Level band 9
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 4.5f),                 // MbRlGa Release Gamma band 1
    number(2495, 1.6f),                 // Si2UpTr Inertia band 1
    number(2718, 0.8f),                 // MB3Spri Gass mode band 1
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 6.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 1.6f),                 // Si2UpTr Inertia band 2
    number(2719, 0.8f),                 // MB3Spri Gass mode band 2
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 6.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 1.0f),                 // Si2UpTr Inertia band 3
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 6.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 1.3f),                 // Si2UpTr Inertia band 4
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 2.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 2.0f),                 // Si2UpTr Inertia band 5
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 1.0f),                 // Si2UpTr Inertia band 6
};
constexpr PresetStep kMultibandCompressor3Part9_1d003[] = {
    number(2723, 0.73f),                // MB3Spri Gass mode band 6
    number(2466, 3.05f),                // MbAtGa Attack Gamma band 7
    number(2476, 0.5f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    number(2467, 0.5f),                 // MbAtGa Attack Gamma band 8
    number(2477, 0.5f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 0.5f),                 // MbAtGa Attack Gamma band 9
    number(2478, 0.5f),                 // MbRlGa Release Gamma band 9
};
constexpr PresetStep kMultibandCompressor3Part9_1d004_b0002[] = {
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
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
};
constexpr PresetStep kMultibandCompressor3Part9_29001[] = {
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
    number(2466, 1.0f),                 // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.7f),                 // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    number(2467, 1.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 1.1f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 1.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),                 // MbRlGa Release Gamma band 9
};
constexpr PresetStep kMultibandCompressor3Part10_1d003[] = {
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 1.1f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 0.0f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 1.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 1.3826799f),           // Mb3FARat Fast Attack Ratio band 2
    number(1831, 33.00448f),            // Mb3FAttF Fast Attack band 2
    number(1841, 1.8613198f),           // Mb3FRelF Fast Release speedup band 2
    number(1857, 1.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.559905f),            // Mb3FARat Fast Attack Ratio band 3
    number(1832, 0.0f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.1961854f),           // Mb3FRelF Fast Release speedup band 3
    number(1858, 1.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
};
constexpr PresetStep kMultibandCompressor3Part10_1d004[] = {
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 2.0f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 2.0f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.0f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 4.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
};
constexpr PresetStep kMultibandCompressor3Part10_b0002[] = {
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(1810, 1),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 2.0f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 1),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 2.0f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 1),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.0f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 4.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 1),                      // Mb3FAOn Fast Attack enabled band 4
};
constexpr PresetStep kMultibandCompressor3Part10_29001[] = {
    number(2503, 1.3f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 3.1778674f),           // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 1.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 1.2769302f),           // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 1.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 1.3229575f),           // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 1.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
};
constexpr PresetStep kMultibandCompressor3Part11_1d003[] = {
    number(1823, 1.89224f),             // Mb3FARat Fast Attack Ratio band 4
    number(1833, 5.32185f),             // Mb3FAttF Fast Attack band 4
    number(1843, 1.5306005f),           // Mb3FRelF Fast Release speedup band 4
    number(1859, 1.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 1.5572912f),           // Mb3FARat Fast Attack Ratio band 5
    number(1834, 4.377673f),            // Mb3FAttF Fast Attack band 5
    number(1844, 1.4062408f),           // Mb3FRelF Fast Release speedup band 5
    number(1860, 1.0001725f),           // Mb3FMin Loud burst minimum drop band 5
};
constexpr PresetStep kMultibandCompressor3Part11_1d004_b0002[] = {
    number(1823, 2.0f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 2.0f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 4.0f),                 // Mb3FMin Loud burst minimum drop band 5
};
constexpr PresetStep kMultibandCompressor3Part11_29001[] = {
    number(1823, 2.1446226f),           // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 1.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 1.7306192f),           // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 1.0f),                 // Mb3FMin Loud burst minimum drop band 5
};
constexpr PresetStep kMultibandCompressor3Part12_1d003[] = {
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 1.5392022f),           // Mb3FARat Fast Attack Ratio band 6
    number(1835, 3.6886852f),           // Mb3FAttF Fast Attack band 6
    number(1845, 1.2285104f),           // Mb3FRelF Fast Release speedup band 6
    number(1861, 1.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 1.5512347f),           // Mb3FARat Fast Attack Ratio band 7
    number(1836, 3.5874736f),           // Mb3FAttF Fast Attack band 7
    number(1846, 1.0998614f),           // Mb3FRelF Fast Release speedup band 7
    number(1862, 1.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
};
constexpr PresetStep kMultibandCompressor3Part12_1d004_b0002[] = {
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 2.0f),                 // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5f),                 // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
};
constexpr PresetStep kMultibandCompressor3Part12_29001[] = {
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 1),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 2.0f),                 // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5f),                 // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 1),                      // Mb3FAOn Fast Attack enabled band 8
};
constexpr PresetStep kMultibandCompressor3Part13_1d003[] = {
    number(1827, 1.2953676f),           // Mb3FARat Fast Attack Ratio band 8
    number(1837, 2.7e-08f),             // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 1.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 1.25f),                // Mb3FARat Fast Attack Ratio band 9
    number(1838, 0.0f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 1.0f),                 // Mb3FMin Loud burst minimum drop band 9
};
constexpr PresetStep kMultibandCompressor3Part13_1d004_b0002[] = {
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
};
constexpr PresetStep kMultibandCompressor3Part13_29001[] = {
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 1),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0013952f),           // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0053864f),           // Mb3FMin Loud burst minimum drop band 9
};
constexpr PresetStep kMultibandCompressor3Part15_1d003[] = {
    number(993, 1e+01f),                // Mb3Steep Steepness right band 1
    number(2771, 1.0f),                 // Mb3FlatV Flat band tops value band 1
    number(984, 1e+01f),                // Mb3Steep Steepness left band 2
    number(994, 18.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 1.0f),                 // Mb3FlatV Flat band tops value band 2
    number(985, 18.0f),                 // Mb3Steep Steepness left band 3
    number(995, 18.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 1.0f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 18.0f),                 // Mb3Steep Steepness left band 4
    number(996, 18.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 1.0f),                 // Mb3FlatV Flat band tops value band 4
};
constexpr PresetStep kMultibandCompressor3Part15_1d004[] = {
    number(993, 18.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 24.0f),                 // Mb3Steep Steepness left band 2
    number(994, 24.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 24.0f),                 // Mb3Steep Steepness left band 3
    number(995, 24.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 24.0f),                 // Mb3Steep Steepness left band 4
    number(996, 32.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
};
constexpr PresetStep kMultibandCompressor3Part15_b0002[] = {
    number(993, 64.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 1.0f),                 // Mb3FlatV Flat band tops value band 1
    number(984, 35.0f),                 // Mb3Steep Steepness left band 2
    number(994, 24.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 1.0f),                 // Mb3FlatV Flat band tops value band 2
    number(985, 3e+01f),                // Mb3Steep Steepness left band 3
    number(995, 25.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 1.0f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 25.0f),                 // Mb3Steep Steepness left band 4
    number(996, 24.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 1.0f),                 // Mb3FlatV Flat band tops value band 4
};
constexpr PresetStep kMultibandCompressor3Part15_29001[] = {
    number(993, 37.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.6f),                 // Mb3FlatV Flat band tops value band 1
    number(984, 34.0f),                 // Mb3Steep Steepness left band 2
    number(994, 64.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.6f),                 // Mb3FlatV Flat band tops value band 2
    number(985, 51.0f),                 // Mb3Steep Steepness left band 3
    number(995, 42.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.6f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 56.0f),                 // Mb3Steep Steepness left band 4
    number(996, 42.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.6f),                 // Mb3FlatV Flat band tops value band 4
};
constexpr PresetStep kMultibandCompressor3Part16_1d003[] = {
    number(987, 18.0f),                 // Mb3Steep Steepness left band 5
    number(997, 18.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 1.0f),                 // Mb3FlatV Flat band tops value band 5
    number(988, 18.0f),                 // Mb3Steep Steepness left band 6
    number(998, 29.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 1.0f),                 // Mb3FlatV Flat band tops value band 6
    number(989, 15.0f),                 // Mb3Steep Steepness left band 7
    number(999, 23.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 27.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 21.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 23.0f),                 // Mb3Steep Steepness left band 9
};
constexpr PresetStep kMultibandCompressor3Part16_1d004_b0002[] = {
    number(987, 32.0f),                 // Mb3Steep Steepness left band 5
    number(997, 32.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.75f),                // Mb3FlatV Flat band tops value band 5
    number(988, 32.0f),                 // Mb3Steep Steepness left band 6
    number(998, 32.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 32.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 32.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 32.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 32.0f),                 // Mb3Steep Steepness left band 9
};
constexpr PresetStep kMultibandCompressor3Part16_29001[] = {
    number(987, 35.0f),                 // Mb3Steep Steepness left band 5
    number(997, 22.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.6f),                 // Mb3FlatV Flat band tops value band 5
    number(988, 21.0f),                 // Mb3Steep Steepness left band 6
    number(998, 22.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 22.0f),                 // Mb3Steep Steepness left band 7
    number(999, 22.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 22.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 22.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 22.0f),                 // Mb3Steep Steepness left band 9
};
constexpr PresetStep kMultibandCompressor3Part17_1d003[] = {
    number(2881, 0.76f),                // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.0f),                 // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.0f),                 // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.0f),                 // Mb3Coup Band 1 coupling to band 4
    number(2885, 3.0085e-05f),          // Mb3Coup Band 1 coupling to band 5
    number(2886, 1.78e-06f),            // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 0),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 0),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.0f),                 // Mb3Coup Band 2 coupling to band 1
    number(2892, 0.7f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.0f),                 // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.0f),                 // Mb3Coup Band 2 coupling to band 4
};
constexpr PresetStep kMultibandCompressor3Part17_1d004[] = {
    number(2881, 0.88f),                // Mb3Coup Band 1 coupling to band 1
    number(2882, 3.4054e-05f),          // Mb3Coup Band 1 coupling to band 2
    number(2883, 9e-09f),               // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.0f),                 // Mb3Coup Band 1 coupling to band 4
    number(2885, 0.0f),                 // Mb3Coup Band 1 coupling to band 5
    number(2886, 0.0f),                 // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 0),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 0),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.000646918f),         // Mb3Coup Band 2 coupling to band 1
    number(2892, 0.88f),                // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.0f),                 // Mb3Coup Band 2 coupling to band 3
    number(2894, 1.37e-07f),            // Mb3Coup Band 2 coupling to band 4
};
constexpr PresetStep kMultibandCompressor3Part17_b0002[] = {
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.122935295f),         // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.024558766f),         // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.01815622f),          // Mb3Coup Band 1 coupling to band 4
    number(2885, 0.0f),                 // Mb3Coup Band 1 coupling to band 5
    number(2886, 0.0f),                 // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.59730464f),          // Mb3Coup Band 2 coupling to band 1
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.19976984f),          // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.14481637f),          // Mb3Coup Band 2 coupling to band 4
};
constexpr PresetStep kMultibandCompressor3Part17_29001[] = {
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.0f),                 // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.0f),                 // Mb3Coup Band 2 coupling to band 4
};
constexpr PresetStep kMultibandCompressor3Part18_1d003[] = {
    number(2895, 0.000129587f),         // Mb3Coup Band 2 coupling to band 5
    number(2896, 7.668e-06f),           // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.0f),                 // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 0),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 0),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.0f),                 // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.0f),                 // Mb3Coup Band 3 coupling to band 2
    number(2903, 0.9f),                 // Mb3Coup Band 3 coupling to band 3
};
constexpr PresetStep kMultibandCompressor3Part18_1d004[] = {
    number(2895, 0.0f),                 // Mb3Coup Band 2 coupling to band 5
    number(2896, 0.0f),                 // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.0f),                 // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 0),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 0),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 1.65e-07f),            // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.000254276f),         // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
};
constexpr PresetStep kMultibandCompressor3Part18_b0002[] = {
    number(2895, 0.0f),                 // Mb3Coup Band 2 coupling to band 5
    number(2896, 0.0f),                 // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.0f),                 // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 1),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.13972017f),          // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.19976984f),          // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
};
constexpr PresetStep kMultibandCompressor3Part19_1d003[] = {
    number(2904, 0.0f),                 // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.0f),                 // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.0f),                 // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.0f),                 // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 0),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 0),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 0.0f),                 // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.0f),                 // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.0f),                 // Mb3Coup Band 4 coupling to band 3
};
constexpr PresetStep kMultibandCompressor3Part19_1d004[] = {
    number(2904, 0.000539183f),         // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.0f),                 // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.0f),                 // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.0f),                 // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 0.0f),                 // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.0f),                 // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.0f),                 // Mb3Coup Band 4 coupling to band 3
};
constexpr PresetStep kMultibandCompressor3Part19_b0002[] = {
    number(2904, 0.6249195f),           // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.0f),                 // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.0f),                 // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.0f),                 // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 0.035879035f),         // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.04993442f),          // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.24995974f),          // Mb3Coup Band 4 coupling to band 3
};
constexpr PresetStep kMultibandCompressor3Part19_29001[] = {
    number(2904, 0.0f),                 // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.0f),                 // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.0f),                 // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.0f),                 // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 0.0f),                 // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.0f),                 // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.0f),                 // Mb3Coup Band 4 coupling to band 3
};
constexpr PresetStep kMultibandCompressor3Part20_1d003[] = {
    number(2914, 0.9f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.0f),                 // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.0f),                 // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.0f),                 // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
    flag(2984, 0),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 0),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 0.0f),                 // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.0f),                 // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.0f),                 // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.0f),                 // Mb3Coup Band 5 coupling to band 4
};
constexpr PresetStep kMultibandCompressor3Part20_1d004_b0002[] = {
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.0f),                 // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.0f),                 // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.0f),                 // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 0.000196196f),         // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.001027336f),         // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.006623714f),         // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.043962456f),         // Mb3Coup Band 5 coupling to band 4
};
constexpr PresetStep kMultibandCompressor3Part20_29001[] = {
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.0f),                 // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.0f),                 // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.0f),                 // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 0.0f),                 // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.0f),                 // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.0f),                 // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.0f),                 // Mb3Coup Band 5 coupling to band 4
};
constexpr PresetStep kMultibandCompressor3Part21_1d003[] = {
    number(2925, 0.85f),                // Mb3Coup Band 5 coupling to band 5
    number(2926, 0.0f),                 // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.0f),                 // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.0f),                 // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.0f),                 // Mb3Coup Band 5 coupling to band 9
    flag(2985, 0),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 0),                      // Mb3CoupN Band 5 coupling normalize
    number(2931, 0.0f),                 // Mb3Coup Band 6 coupling to band 1
    number(2932, 0.0f),                 // Mb3Coup Band 6 coupling to band 2
    number(2933, 0.0f),                 // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.0f),                 // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.0f),                 // Mb3Coup Band 6 coupling to band 5
    number(2936, 0.75f),                // Mb3Coup Band 6 coupling to band 6
    number(2937, 0.0f),                 // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.0f),                 // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.0f),                 // Mb3Coup Band 6 coupling to band 9
    flag(2986, 0),                      // Mb3CoupA Band 6 coupling automatic
    flag(2996, 0),                      // Mb3CoupN Band 6 coupling normalize
    number(2941, 7.1e-08f),             // Mb3Coup Band 7 coupling to band 1
    number(2942, 1.355e-06f),           // Mb3Coup Band 7 coupling to band 2
    number(2943, 8.851e-06f),           // Mb3Coup Band 7 coupling to band 3
    number(2944, 6.0776e-05f),          // Mb3Coup Band 7 coupling to band 4
};
constexpr PresetStep kMultibandCompressor3Part21_1d004_b0002_29001[] = {
    number(2925, 1.0f),                 // Mb3Coup Band 5 coupling to band 5
    number(2926, 0.0f),                 // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.0f),                 // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.0f),                 // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.0f),                 // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),                      // Mb3CoupN Band 5 coupling normalize
    number(2931, 0.0f),                 // Mb3Coup Band 6 coupling to band 1
    number(2932, 0.0f),                 // Mb3Coup Band 6 coupling to band 2
    number(2933, 0.0f),                 // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.0f),                 // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.0f),                 // Mb3Coup Band 6 coupling to band 5
    number(2936, 1.0f),                 // Mb3Coup Band 6 coupling to band 6
    number(2937, 0.0f),                 // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.0f),                 // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.0f),                 // Mb3Coup Band 6 coupling to band 9
    flag(2986, 1),                      // Mb3CoupA Band 6 coupling automatic
    flag(2996, 1),                      // Mb3CoupN Band 6 coupling normalize
    number(2941, 0.0f),                 // Mb3Coup Band 7 coupling to band 1
    number(2942, 0.0f),                 // Mb3Coup Band 7 coupling to band 2
    number(2943, 0.0f),                 // Mb3Coup Band 7 coupling to band 3
    number(2944, 0.0f),                 // Mb3Coup Band 7 coupling to band 4
};
constexpr PresetStep kMultibandCompressor3Part22_1d003[] = {
    number(2945, 0.0f),                 // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.0f),                 // Mb3Coup Band 7 coupling to band 6
    number(2947, 1.0f),                 // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.0f),                 // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.0f),                 // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),                      // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),                      // Mb3CoupN Band 7 coupling normalize
    number(2951, 3e-09f),               // Mb3Coup Band 8 coupling to band 1
    number(2952, 5.2e-08f),             // Mb3Coup Band 8 coupling to band 2
    number(2953, 3.38e-07f),            // Mb3Coup Band 8 coupling to band 3
    number(2954, 2.318e-06f),           // Mb3Coup Band 8 coupling to band 4
    number(2955, 5.2806e-05f),          // Mb3Coup Band 8 coupling to band 5
    number(2956, 0.00019461f),          // Mb3Coup Band 8 coupling to band 6
};
constexpr PresetStep kMultibandCompressor3Part22_1d004_b0002_29001[] = {
    number(2945, 0.0f),                 // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.0f),                 // Mb3Coup Band 7 coupling to band 6
    number(2947, 1.0f),                 // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.0f),                 // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.0f),                 // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),                      // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),                      // Mb3CoupN Band 7 coupling normalize
    number(2951, 0.0f),                 // Mb3Coup Band 8 coupling to band 1
    number(2952, 0.0f),                 // Mb3Coup Band 8 coupling to band 2
    number(2953, 0.0f),                 // Mb3Coup Band 8 coupling to band 3
    number(2954, 0.0f),                 // Mb3Coup Band 8 coupling to band 4
    number(2955, 0.0f),                 // Mb3Coup Band 8 coupling to band 5
    number(2956, 0.0f),                 // Mb3Coup Band 8 coupling to band 6
};
constexpr PresetStep kMultibandCompressor3Part23_1d003[] = {
    number(2957, 0.0f),                 // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
    number(2961, 0.0f),                 // Mb3Coup Band 9 coupling to band 1
    number(2962, 1e-09f),               // Mb3Coup Band 9 coupling to band 2
    number(2963, 7e-09f),               // Mb3Coup Band 9 coupling to band 3
    number(2964, 4.5e-08f),             // Mb3Coup Band 9 coupling to band 4
    number(2965, 1.018e-06f),           // Mb3Coup Band 9 coupling to band 5
    number(2966, 3.753e-06f),           // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.0f),                 // Mb3Coup Band 9 coupling to band 7
    number(2968, 0.0f),                 // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),        // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.01f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.25f),                 // Mb3ChSe Channel separation band 2
};
constexpr PresetStep kMultibandCompressor3Part23_1d004[] = {
    number(2957, 0.0f),                 // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
    number(2961, 0.0f),                 // Mb3Coup Band 9 coupling to band 1
    number(2962, 0.0f),                 // Mb3Coup Band 9 coupling to band 2
    number(2963, 0.0f),                 // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.0f),                 // Mb3Coup Band 9 coupling to band 4
    number(2965, 0.0f),                 // Mb3Coup Band 9 coupling to band 5
    number(2966, 0.0f),                 // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.0f),                 // Mb3Coup Band 9 coupling to band 7
    number(2968, 0.0f),                 // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),        // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
};
constexpr PresetStep kMultibandCompressor3Part23_b0002[] = {
    number(2957, 0.0f),                 // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
    number(2961, 0.0f),                 // Mb3Coup Band 9 coupling to band 1
    number(2962, 0.0f),                 // Mb3Coup Band 9 coupling to band 2
    number(2963, 0.0f),                 // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.0f),                 // Mb3Coup Band 9 coupling to band 4
    number(2965, 0.0f),                 // Mb3Coup Band 9 coupling to band 5
    number(2966, 0.0f),                 // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.0f),                 // Mb3Coup Band 9 coupling to band 7
    number(2968, 0.0f),                 // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
    number(853, 0.68f),                 // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.0025f),              // Mb3LimD Limiter attack distortion band 1
    number(854, 1.0f),                  // Mb3ChSe Channel separation band 2
};
constexpr PresetStep kMultibandCompressor3Part23_29001[] = {
    number(2957, 0.0f),                 // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
    number(2961, 0.0f),                 // Mb3Coup Band 9 coupling to band 1
    number(2962, 0.0f),                 // Mb3Coup Band 9 coupling to band 2
    number(2963, 0.0f),                 // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.0f),                 // Mb3Coup Band 9 coupling to band 4
    number(2965, 0.0f),                 // Mb3Coup Band 9 coupling to band 5
    number(2966, 0.0f),                 // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.0f),                 // Mb3Coup Band 9 coupling to band 7
    number(2968, 0.0f),                 // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),        // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 0.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
};
constexpr PresetStep kMultibandCompressor3Part24_1d003[] = {
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 4.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.3f),                  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 4.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.01f),                // Mb3LimD Limiter attack distortion band 3
};
constexpr PresetStep kMultibandCompressor3Part24_1d004[] = {
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 4.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 4.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
};
constexpr PresetStep kMultibandCompressor3Part24_b0002[] = {
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 4.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.002f),               // Mb3LimD Limiter attack distortion band 2
    number(855, 1.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 4.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.002f),               // Mb3LimD Limiter attack distortion band 3
};
constexpr PresetStep kMultibandCompressor3Part24_29001[] = {
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 0.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.2f),                  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 0.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
};
constexpr PresetStep kMultibandCompressor3Part25_1d003[] = {
    number(856, 0.3f),                  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 4.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.5f),                  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),        // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 4.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.5f),                  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),        // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 4.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.01f),                // Mb3LimD Limiter attack distortion band 6
};
constexpr PresetStep kMultibandCompressor3Part25_1d004[] = {
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 4.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 0.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.03f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),                // Mb3LimD Limiter attack distortion band 6
};
constexpr PresetStep kMultibandCompressor3Part25_b0002[] = {
    number(856, 1.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 4.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.002f),               // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 0.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.04f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.04f),                // Mb3LimD Limiter attack distortion band 6
};
constexpr PresetStep kMultibandCompressor3Part25_29001[] = {
    number(856, 0.3f),                  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 0.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.3f),                  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),        // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 0.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.03f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.5f),                  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),        // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),                // Mb3LimD Limiter attack distortion band 6
};
constexpr PresetStep kMultibandCompressor3Part26_1d003[] = {
    number(859, 0.15f),                 // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 0.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.9f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.01f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 0.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
};
constexpr PresetStep kMultibandCompressor3Part26_1d004[] = {
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
};
constexpr PresetStep kMultibandCompressor3Part26_b0002[] = {
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.04f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
};
constexpr PresetStep kMultibandCompressor3Part26_29001[] = {
    number(859, 0.5f),                  // Mb3ChSe Channel separation band 7
    text(879, "RMS (improved)"),        // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 1.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.5f),                  // Mb3ChSe Channel separation band 8
    text(880, "RMS (improved)"),        // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 1.0f),                 // Mb3Look Look-ahead time band 8
};
constexpr PresetStep kMultibandCompressor3Part27_1d003[] = {
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 0.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 21.5f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 1.6e+02f),             // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
};
constexpr PresetStep kMultibandCompressor3Part27_1d004[] = {
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 4e+01f),               // MB3RmsBS RMS block size band 1
    number(2671, 1.58f),                // MB3PkBV Peak smoothing band 1
    number(2681, 1.6e+02f),             // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
};
constexpr PresetStep kMultibandCompressor3Part27_b0002[] = {
    number(2514, 0.04f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.04f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 4e+01f),               // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 1.6e+02f),             // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
};
constexpr PresetStep kMultibandCompressor3Part27_29001[] = {
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.5f),                  // Mb3ChSe Channel separation band 9
    text(881, "RMS (improved)"),        // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 1.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 4e+01f),               // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 1.6e+02f),             // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
};
constexpr PresetStep kMultibandCompressor3Part28_1d003[] = {
    number(2662, 9.5f),                 // MB3RmsBS RMS block size band 2
    number(2672, 1.47f),                // MB3PkBV Peak smoothing band 2
    number(2682, 1.6e+02f),             // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 8.5f),                 // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 1.6e+02f),             // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 6.0f),                 // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 1.6e+02f),             // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 4.6f),                 // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 1.6e+02f),             // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.208609f),            // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 1.6e+02f),             // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.181399f),            // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 1.6e+02f),             // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.1604686f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 1.6e+02f),             // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.1438682f),           // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 1.6e+02f),             // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};
constexpr PresetStep kMultibandCompressor3Part28_29001[] = {
    number(2662, 21.818054f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 1.6e+02f),             // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 15.8f),                // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 1.6e+02f),             // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 12.2f),                // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 1.6e+02f),             // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 10.3f),                // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 1.6e+02f),             // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 10.2f),                // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 1.6e+02f),             // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 10.2f),                // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 1.6e+02f),             // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 6.2f),                 // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 1.6e+02f),             // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 3.2f),                 // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 1.6e+02f),             // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressorPart1_1d003[] = {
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
    number(95, 2e+01f),                 // MbFiClp Final limiter clipping
};
constexpr PresetStep kMultibandCompressorPart1_1d004[] = {
    flag(33, 0),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 1),                        // MbEnEq Equalizer enabled
    flag(92, 1),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 0),                        // MbEnClip Clipping enabled
    number(85, 1.0f),                   // MbComLim Above Top Limiter
    flag(290, 0),                       // MbFlat Flat frequency response enabled
    number(405, 1.74f),                 // MbVoicPr Voice protection strength
    number(455, 3.0f),                  // MbVoicB1 Voice protection first band
    number(456, 7.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.0f),                  // MbLckB12 Band 1+2 locking strength
    flag(334, 1),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.3f),                  // MbSteep Channel separation steepness (maximum artifact strength)
    flag(87, 0),                        // MbPost Postprocessing enabled
    flag(88, 1),                        // MbLinkAt Attack speeds linked
    flag(89, 1),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
    number(94, 0.050015096f),           // MbFiDow Final limiter decay speed
    number(95, 2.773585f),              // MbFiClp Final limiter clipping
};
constexpr PresetStep kMultibandCompressorPart1_b0002[] = {
    flag(33, 0),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 0),                        // MbEnEq Equalizer enabled
    flag(92, 0),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 1),                        // MbEnClip Clipping enabled
    number(85, 1.0f),                   // MbComLim Above Top Limiter
    flag(290, 1),                       // MbFlat Flat frequency response enabled
    number(405, 1.0f),                  // MbVoicPr Voice protection strength
    number(455, 4.0f),                  // MbVoicB1 Voice protection first band
    number(456, 7.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.0f),                  // MbLckB12 Band 1+2 locking strength
    flag(334, 1),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.3f),                  // MbSteep Channel separation steepness (maximum artifact strength)
    flag(87, 0),                        // MbPost Postprocessing enabled
    flag(88, 0),                        // MbLinkAt Attack speeds linked
    flag(89, 0),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
    number(94, 0.0007f),                // MbFiDow Final limiter decay speed
    number(95, 2.5f),                   // MbFiClp Final limiter clipping
};
constexpr PresetStep kMultibandCompressorPart1_29001[] = {
    flag(33, 0),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 0),                        // MbEnEq Equalizer enabled
    flag(92, 0),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 0),                        // MbEnClip Clipping enabled
    number(85, 0.0f),                   // MbComLim Above Top Limiter
    flag(290, 1),                       // MbFlat Flat frequency response enabled
    number(405, 1.0f),                  // MbVoicPr Voice protection strength
    number(455, 4.0f),                  // MbVoicB1 Voice protection first band
    number(456, 7.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.0f),                  // MbLckB12 Band 1+2 locking strength
    flag(334, 1),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.32f),                 // MbSteep Channel separation steepness (maximum artifact strength)
    flag(87, 0),                        // MbPost Postprocessing enabled
    flag(88, 1),                        // MbLinkAt Attack speeds linked
    flag(89, 1),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
    number(94, 0.0007f),                // MbFiDow Final limiter decay speed
    number(95, 2.5f),                   // MbFiClp Final limiter clipping
};
constexpr PresetStep kMultibandCompressorPart2_1d003[] = {
    number(320, 54.701233f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.3562274f),             // MbEquB01 Equalizer position - Band -1
    number(35, 5149.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 9.777e-06f),             // MbUp_B01 Attack speed - Band -1
    number(55, 6.6267e-05f),            // MbDowB01 Decay speed - Band -1
    number(65, 2.0671854f),             // MbClpB01 Relative clip position - Band -1
    number(321, 110.15463f),            // MbFrqB02 Center frequency - Band 0
    number(76, 1.3338927f),             // MbEquB02 Equalizer position - Band 0
    number(36, 5534.0f),                // MbMaxB02 Maximum volume - Band 0
    number(46, 2.3436e-05f),            // MbUp_B02 Attack speed - Band 0
    number(56, 0.000192302f),           // MbDowB02 Decay speed - Band 0
    number(66, 2.0671854f),             // MbClpB02 Relative clip position - Band 0
    number(322, 191.34758f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.374663f),              // MbEquB03 Equalizer position - Band 1
    number(37, 6314.0f),                // MbMaxB03 Maximum volume - Band 1
    number(47, 7.4691e-05f),            // MbUp_B03 Attack speed - Band 1
    number(57, 0.000358778f),           // MbDowB03 Decay speed - Band 1
};
constexpr PresetStep kMultibandCompressorPart2_1d004[] = {
    number(320, 43.0625f),              // MbFrqB01 Center frequency - Band -1
    number(75, 1.2822652f),             // MbEquB01 Equalizer position - Band -1
    number(35, 6962.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 2.3432e-05f),            // MbUp_B01 Attack speed - Band -1
    number(55, 0.000243213f),           // MbDowB01 Decay speed - Band -1
    number(65, 3.0f),                   // MbClpB01 Relative clip position - Band -1
    number(321, 86.125f),               // MbFrqB02 Center frequency - Band 0
    number(76, 1.1496257f),             // MbEquB02 Equalizer position - Band 0
    number(36, 7.29e+03f),              // MbMaxB02 Maximum volume - Band 0
    number(46, 2.3432e-05f),            // MbUp_B02 Attack speed - Band 0
    number(56, 0.000243213f),           // MbDowB02 Decay speed - Band 0
    number(66, 3.0f),                   // MbClpB02 Relative clip position - Band 0
    number(322, 172.25f),               // MbFrqB03 Center frequency - Band 1
    number(77, 1.15002f),               // MbEquB03 Equalizer position - Band 1
    number(37, 7.29e+03f),              // MbMaxB03 Maximum volume - Band 1
    number(47, 2.3432e-05f),            // MbUp_B03 Attack speed - Band 1
    number(57, 0.000243213f),           // MbDowB03 Decay speed - Band 1
};
constexpr PresetStep kMultibandCompressorPart2_b0002[] = {
    number(320, 43.066406f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.0f),                   // MbEquB01 Equalizer position - Band -1
    number(35, 6.27e+03f),              // MbMaxB01 Maximum volume - Band -1
    number(45, 5e-05f),                 // MbUp_B01 Attack speed - Band -1
    number(55, 0.0004f),                // MbDowB01 Decay speed - Band -1
    number(65, 3.0f),                   // MbClpB01 Relative clip position - Band -1
    number(321, 86.13281f),             // MbFrqB02 Center frequency - Band 0
    number(76, 1.0f),                   // MbEquB02 Equalizer position - Band 0
    number(36, 7.29e+03f),              // MbMaxB02 Maximum volume - Band 0
    number(46, 5e-05f),                 // MbUp_B02 Attack speed - Band 0
    number(56, 0.0004f),                // MbDowB02 Decay speed - Band 0
    number(66, 3.0f),                   // MbClpB02 Relative clip position - Band 0
    number(322, 172.26562f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.0f),                   // MbEquB03 Equalizer position - Band 1
    number(37, 7.29e+03f),              // MbMaxB03 Maximum volume - Band 1
    number(47, 5e-05f),                 // MbUp_B03 Attack speed - Band 1
    number(57, 0.0004f),                // MbDowB03 Decay speed - Band 1
};
constexpr PresetStep kMultibandCompressorPart2_29001[] = {
    number(320, 59.952656f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.0000001f),             // MbEquB01 Equalizer position - Band -1
    number(35, 7012.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 3.9944e-05f),            // MbUp_B01 Attack speed - Band -1
    number(55, 0.000103572f),           // MbDowB01 Decay speed - Band -1
    number(65, 3.0f),                   // MbClpB01 Relative clip position - Band -1
    number(321, 100.19682f),            // MbFrqB02 Center frequency - Band 0
    number(76, 0.99999934f),            // MbEquB02 Equalizer position - Band 0
    number(36, 7012.0f),                // MbMaxB02 Maximum volume - Band 0
    number(46, 3.9944e-05f),            // MbUp_B02 Attack speed - Band 0
    number(56, 0.000103572f),           // MbDowB02 Decay speed - Band 0
    number(66, 3.0f),                   // MbClpB02 Relative clip position - Band 0
    number(322, 172.26562f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.0f),                   // MbEquB03 Equalizer position - Band 1
    number(37, 7012.0f),                // MbMaxB03 Maximum volume - Band 1
    number(47, 3.9944e-05f),            // MbUp_B03 Attack speed - Band 1
    number(57, 0.000103572f),           // MbDowB03 Decay speed - Band 1
};
constexpr PresetStep kMultibandCompressorPart3_1d003[] = {
    number(67, 2.0671854f),             // MbClpB03 Relative clip position - Band 1
    number(323, 400.04718f),            // MbFrqB04 Center frequency - Band 2
    number(78, 1.237536f),              // MbEquB04 Equalizer position - Band 2
    number(38, 6062.0f),                // MbMaxB04 Maximum volume - Band 2
    number(48, 7.0258e-05f),            // MbUp_B04 Attack speed - Band 2
    number(58, 0.000853011f),           // MbDowB04 Decay speed - Band 2
    number(68, 2.0671854f),             // MbClpB04 Relative clip position - Band 2
    number(324, 800.11536f),            // MbFrqB05 Center frequency - Band 3
    number(79, 1.5000432f),             // MbEquB05 Equalizer position - Band 3
    number(39, 6396.0f),                // MbMaxB05 Maximum volume - Band 3
    number(49, 6.3046e-05f),            // MbUp_B05 Attack speed - Band 3
    number(59, 0.000854655f),           // MbDowB05 Decay speed - Band 3
    number(69, 2.0671854f),             // MbClpB05 Relative clip position - Band 3
    number(325, 1398.768f),             // MbFrqB06 Center frequency - Band 4
    number(80, 1.2556977f),             // MbEquB06 Equalizer position - Band 4
    number(40, 6.59e+03f),              // MbMaxB06 Maximum volume - Band 4
    number(50, 5.9459e-05f),            // MbUp_B06 Attack speed - Band 4
    number(60, 0.000806134f),           // MbDowB06 Decay speed - Band 4
    number(70, 1.9757946f),             // MbClpB06 Relative clip position - Band 4
    number(326, 2756.25f),              // MbFrqB07 Center frequency - Band 5
    number(81, 1.2989281f),             // MbEquB07 Equalizer position - Band 5
    number(41, 6812.0f),                // MbMaxB07 Maximum volume - Band 5
};
constexpr PresetStep kMultibandCompressorPart3_1d004[] = {
    number(67, 2.5087717f),             // MbClpB03 Relative clip position - Band 1
    number(323, 344.5f),                // MbFrqB04 Center frequency - Band 2
    number(78, 1.0581257f),             // MbEquB04 Equalizer position - Band 2
    number(38, 7.12e+03f),              // MbMaxB04 Maximum volume - Band 2
    number(48, 2.3432e-05f),            // MbUp_B04 Attack speed - Band 2
    number(58, 0.000243213f),           // MbDowB04 Decay speed - Band 2
    number(68, 1.9850748f),             // MbClpB04 Relative clip position - Band 2
    number(324, 689.0f),                // MbFrqB05 Center frequency - Band 3
    number(79, 1.0f),                   // MbEquB05 Equalizer position - Band 3
    number(39, 7.12e+03f),              // MbMaxB05 Maximum volume - Band 3
    number(49, 2.3432e-05f),            // MbUp_B05 Attack speed - Band 3
    number(59, 0.000243213f),           // MbDowB05 Decay speed - Band 3
    number(69, 1.9850748f),             // MbClpB05 Relative clip position - Band 3
    number(325, 1378.0f),               // MbFrqB06 Center frequency - Band 4
    number(80, 1.0f),                   // MbEquB06 Equalizer position - Band 4
    number(40, 6.78e+03f),              // MbMaxB06 Maximum volume - Band 4
    number(50, 2.3432e-05f),            // MbUp_B06 Attack speed - Band 4
    number(60, 0.000243213f),           // MbDowB06 Decay speed - Band 4
    number(70, 1.9850748f),             // MbClpB06 Relative clip position - Band 4
    number(326, 2756.0f),               // MbFrqB07 Center frequency - Band 5
    number(81, 1.0f),                   // MbEquB07 Equalizer position - Band 5
    number(41, 5.42e+03f),              // MbMaxB07 Maximum volume - Band 5
};
constexpr PresetStep kMultibandCompressorPart3_b0002[] = {
    number(67, 2.5f),                   // MbClpB03 Relative clip position - Band 1
    number(323, 344.53125f),            // MbFrqB04 Center frequency - Band 2
    number(78, 1.0f),                   // MbEquB04 Equalizer position - Band 2
    number(38, 7.12e+03f),              // MbMaxB04 Maximum volume - Band 2
    number(48, 5e-05f),                 // MbUp_B04 Attack speed - Band 2
    number(58, 0.0004f),                // MbDowB04 Decay speed - Band 2
    number(68, 2.0f),                   // MbClpB04 Relative clip position - Band 2
    number(324, 689.0625f),             // MbFrqB05 Center frequency - Band 3
    number(79, 1.0f),                   // MbEquB05 Equalizer position - Band 3
    number(39, 7.12e+03f),              // MbMaxB05 Maximum volume - Band 3
    number(49, 5e-05f),                 // MbUp_B05 Attack speed - Band 3
    number(59, 0.0004f),                // MbDowB05 Decay speed - Band 3
    number(69, 2.0f),                   // MbClpB05 Relative clip position - Band 3
    number(325, 1378.125f),             // MbFrqB06 Center frequency - Band 4
    number(80, 1.0f),                   // MbEquB06 Equalizer position - Band 4
    number(40, 6.78e+03f),              // MbMaxB06 Maximum volume - Band 4
    number(50, 5e-05f),                 // MbUp_B06 Attack speed - Band 4
    number(60, 0.0004f),                // MbDowB06 Decay speed - Band 4
    number(70, 2.0f),                   // MbClpB06 Relative clip position - Band 4
    number(326, 2756.25f),              // MbFrqB07 Center frequency - Band 5
    number(81, 1.0f),                   // MbEquB07 Equalizer position - Band 5
    number(41, 5.42e+03f),              // MbMaxB07 Maximum volume - Band 5
};
constexpr PresetStep kMultibandCompressorPart3_29001[] = {
    number(67, 2.5f),                   // MbClpB03 Relative clip position - Band 1
    number(323, 344.53125f),            // MbFrqB04 Center frequency - Band 2
    number(78, 1.0f),                   // MbEquB04 Equalizer position - Band 2
    number(38, 7012.0f),                // MbMaxB04 Maximum volume - Band 2
    number(48, 3.9944e-05f),            // MbUp_B04 Attack speed - Band 2
    number(58, 0.000103572f),           // MbDowB04 Decay speed - Band 2
    number(68, 2.0f),                   // MbClpB04 Relative clip position - Band 2
    number(324, 689.0625f),             // MbFrqB05 Center frequency - Band 3
    number(79, 1.0f),                   // MbEquB05 Equalizer position - Band 3
    number(39, 7012.0f),                // MbMaxB05 Maximum volume - Band 3
    number(49, 3.9944e-05f),            // MbUp_B05 Attack speed - Band 3
    number(59, 0.000103572f),           // MbDowB05 Decay speed - Band 3
    number(69, 2.0f),                   // MbClpB05 Relative clip position - Band 3
    number(325, 1123.2991f),            // MbFrqB06 Center frequency - Band 4
    number(80, 1.0f),                   // MbEquB06 Equalizer position - Band 4
    number(40, 7012.0f),                // MbMaxB06 Maximum volume - Band 4
    number(50, 3.9944e-05f),            // MbUp_B06 Attack speed - Band 4
    number(60, 0.000103572f),           // MbDowB06 Decay speed - Band 4
    number(70, 2.0f),                   // MbClpB06 Relative clip position - Band 4
    number(326, 2013.0857f),            // MbFrqB07 Center frequency - Band 5
    number(81, 1.0f),                   // MbEquB07 Equalizer position - Band 5
    number(41, 7012.0f),                // MbMaxB07 Maximum volume - Band 5
};
constexpr PresetStep kMultibandCompressorPart4_1d003[] = {
    number(51, 5.2542e-05f),            // MbUp_B07 Attack speed - Band 5
    number(61, 0.000804106f),           // MbDowB07 Decay speed - Band 5
    number(71, 1.8823478f),             // MbClpB07 Relative clip position - Band 5
    number(327, 5570.0815f),            // MbFrqB08 Center frequency - Band 6
    number(82, 1.3553225f),             // MbEquB08 Equalizer position - Band 6
    number(42, 6174.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 4.7483e-05f),            // MbUp_B08 Attack speed - Band 6
    number(62, 0.000917948f),           // MbDowB08 Decay speed - Band 6
    number(72, 1.8789744f),             // MbClpB08 Relative clip position - Band 6
    number(328, 8122.889f),             // MbFrqB09 Center frequency - Band 7
    number(83, 1.4585323f),             // MbEquB09 Equalizer position - Band 7
};
constexpr PresetStep kMultibandCompressorPart4_1d004[] = {
    number(51, 2.3432e-05f),            // MbUp_B07 Attack speed - Band 5
    number(61, 0.000243213f),           // MbDowB07 Decay speed - Band 5
    number(71, 1.9850748f),             // MbClpB07 Relative clip position - Band 5
    number(327, 5512.0f),               // MbFrqB08 Center frequency - Band 6
    number(82, 1.0805991f),             // MbEquB08 Equalizer position - Band 6
    number(42, 3.56e+03f),              // MbMaxB08 Maximum volume - Band 6
    number(52, 2.3432e-05f),            // MbUp_B08 Attack speed - Band 6
    number(62, 0.000243213f),           // MbDowB08 Decay speed - Band 6
    number(72, 1.9850748f),             // MbClpB08 Relative clip position - Band 6
    number(328, 1e+04f),                // MbFrqB09 Center frequency - Band 7
    number(83, 1.126507f),              // MbEquB09 Equalizer position - Band 7
};
constexpr PresetStep kMultibandCompressorPart4_b0002[] = {
    number(51, 5e-05f),                 // MbUp_B07 Attack speed - Band 5
    number(61, 0.0004f),                // MbDowB07 Decay speed - Band 5
    number(71, 2.0f),                   // MbClpB07 Relative clip position - Band 5
    number(327, 5512.5f),               // MbFrqB08 Center frequency - Band 6
    number(82, 1.0f),                   // MbEquB08 Equalizer position - Band 6
    number(42, 3.56e+03f),              // MbMaxB08 Maximum volume - Band 6
    number(52, 5e-05f),                 // MbUp_B08 Attack speed - Band 6
    number(62, 0.0004f),                // MbDowB08 Decay speed - Band 6
    number(72, 2.0f),                   // MbClpB08 Relative clip position - Band 6
    number(328, 1e+04f),                // MbFrqB09 Center frequency - Band 7
    number(83, 1.0f),                   // MbEquB09 Equalizer position - Band 7
};
constexpr PresetStep kMultibandCompressorPart4_29001[] = {
    number(51, 3.9944e-05f),            // MbUp_B07 Attack speed - Band 5
    number(61, 0.000103572f),           // MbDowB07 Decay speed - Band 5
    number(71, 2.0f),                   // MbClpB07 Relative clip position - Band 5
    number(327, 3537.6177f),            // MbFrqB08 Center frequency - Band 6
    number(82, 1.0f),                   // MbEquB08 Equalizer position - Band 6
    number(42, 7012.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 3.9944e-05f),            // MbUp_B08 Attack speed - Band 6
    number(62, 0.000103572f),           // MbDowB08 Decay speed - Band 6
    number(72, 2.0f),                   // MbClpB08 Relative clip position - Band 6
    number(328, 6163.8345f),            // MbFrqB09 Center frequency - Band 7
    number(83, 1.0f),                   // MbEquB09 Equalizer position - Band 7
};
constexpr PresetStep kMultibandCompressorPart5_1d004[] = {
    number(43, 2.4e+03f),               // MbMaxB09 Maximum volume - Band 7
    number(53, 2.3432e-05f),            // MbUp_B09 Attack speed - Band 7
    number(63, 0.000243213f),           // MbDowB09 Decay speed - Band 7
    number(73, 1.9850748f),             // MbClpB09 Relative clip position - Band 7
    number(329, 1.5e+04f),              // MbFrqB10 Center frequency - Band 8
    number(84, 1.1846714f),             // MbEquB10 Equalizer position - Band 8
    number(44, 1.59e+03f),              // MbMaxB10 Maximum volume - Band 8
    number(54, 2.3432e-05f),            // MbUp_B10 Attack speed - Band 8
    number(64, 0.000243213f),           // MbDowB10 Decay speed - Band 8
    number(74, 1.9850748f),             // MbClpB10 Relative clip position - Band 8
};
constexpr PresetStep kMultibandCompressorPart5_29001[] = {
    number(43, 7012.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 3.9944e-05f),            // MbUp_B09 Attack speed - Band 7
    number(63, 0.000103572f),           // MbDowB09 Decay speed - Band 7
    number(73, 2.0f),                   // MbClpB09 Relative clip position - Band 7
    number(329, 1e+04f),                // MbFrqB10 Center frequency - Band 8
    number(84, 1.0f),                   // MbEquB10 Equalizer position - Band 8
    number(44, 7012.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 3.9944e-05f),            // MbUp_B10 Attack speed - Band 8
    number(64, 0.000103572f),           // MbDowB10 Decay speed - Band 8
    number(74, 2.0f),                   // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kMultibandCompressor5Part1_1d003[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    flag(3943, 0),                      // Mb5Comb Combine with previous filter
    number(3183, 0.738028f),            // Mb5Dens Density
    number(3184, 0.4533689f),           // Mb5Aggr Aggressiveness
    number(3185, 1.1533598f),           // Mb5Drive Drive
    number(3186, 0.78f),                // Mb5Amp Output level
    number(3187, 1.0f),                 // Mb5AttM Attack multiplier
    number(3188, 1.0f),                 // Mb5RelM Release multiplier
    flag(3191, 0),                      // Mb5HiMed Hide median
    number(3193, 4.0f),                 // Mb5Bands Number of bands
    number(3194, 0.21208449f),          // Mb5Flat Flat frequency response
    flag(3195, 0),                      // Mb5FlatT Flat band tops
    number(3196, 0.35f),                // Mb5Flat Flat frequency response new
    flag(3812, 1),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad)
};
constexpr PresetStep kMultibandCompressor5Part1_1d004_29001[] = {
    flag(3182, 0),                      // Mb5Enab Enabled
    flag(3943, 0),                      // Mb5Comb Combine with previous filter
    number(3183, 1.0f),                 // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 1.0f),                 // Mb5Drive Drive
    number(3186, 1.0f),                 // Mb5Amp Output level
    number(3187, 1.0f),                 // Mb5AttM Attack multiplier
    number(3188, 1.0f),                 // Mb5RelM Release multiplier
    flag(3191, 0),                      // Mb5HiMed Hide median
    number(3193, 7.0f),                 // Mb5Bands Number of bands
    number(3194, 0.50484765f),          // Mb5Flat Flat frequency response
    flag(3195, 0),                      // Mb5FlatT Flat band tops
    number(3196, 0.54f),                // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad)
};
constexpr PresetStep kMultibandCompressor5Part1_b0002[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    flag(3943, 0),                      // Mb5Comb Combine with previous filter
    number(3183, 3.2344327f),           // Mb5Dens Density
    number(3184, 1.1174011f),           // Mb5Aggr Aggressiveness
    number(3185, 3.6915238f),           // Mb5Drive Drive
    number(3186, 1.0f),                 // Mb5Amp Output level
    number(3187, 0.24152619f),          // Mb5AttM Attack multiplier
    number(3188, 0.2831026f),           // Mb5RelM Release multiplier
    flag(3191, 0),                      // Mb5HiMed Hide median
    number(3193, 7.0f),                 // Mb5Bands Number of bands
    number(3194, 0.50484765f),          // Mb5Flat Flat frequency response
    flag(3195, 1),                      // Mb5FlatT Flat band tops
    number(3196, 0.54f),                // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad)
};
constexpr PresetStep kMultibandCompressor5Part2_1d003[] = {
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 0.0f),                 // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.0f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 1.0f),                 // Mb5LoLo Band coupling - First band freedom
    number(3201, 1.0f),                 // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.0f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.0f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
    number(3207, 4e+01f),               // Mb5Frq01 Center frequency band 1
    number(3217, 59.184902f),           // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 5e+01f),               // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 3.3e+02f),             // Mb5Frq02 Center frequency band 2
    number(3218, 53.242256f),           // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 5e+01f),               // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 2.24e+03f),            // Mb5Frq03 Center frequency band 3
    number(3219, 51.191097f),           // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 5e+01f),               // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 1.5e+04f),             // Mb5Frq04 Center frequency band 4
    number(3220, 49.13179f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
};
constexpr PresetStep kMultibandCompressor5Part2_1d004_29001[] = {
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
    number(3207, 4e+01f),               // Mb5Frq01 Center frequency band 1
    number(3217, 1.8000001f),           // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 5e+01f),               // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 1.3e+02f),             // Mb5Frq02 Center frequency band 2
    number(3218, 1.2f),                 // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 5e+01f),               // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 3.3e+02f),             // Mb5Frq03 Center frequency band 3
    number(3219, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 5e+01f),               // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 8.6e+02f),             // Mb5Frq04 Center frequency band 4
    number(3220, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 4
};
constexpr PresetStep kMultibandCompressor5Part2_b0002[] = {
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 0.0f),                 // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.2f),                 // Mb5Coup Band coupling
    flag(3199, 1),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.6f),                 // Mb5LoLo Band coupling - First band freedom
    number(3201, 1.0f),                 // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 1),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.5f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.67f),                // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
    number(3207, 63.503853f),           // Mb5Frq01 Center frequency band 1
    number(3217, 51.11564f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 14.933702f),           // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 120.08518f),           // Mb5Frq02 Center frequency band 2
    number(3218, 51.113155f),           // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 14.936713f),           // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 300.1289f),            // Mb5Frq03 Center frequency band 3
    number(3219, 32.29733f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 20.03811f),            // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 747.2805f),            // Mb5Frq04 Center frequency band 4
    number(3220, 32.35211f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
};
constexpr PresetStep kMultibandCompressor5Part3_1d003[] = {
    number(3230, 5e+01f),               // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 1.65e+04f),            // Mb5Frq05 Center frequency band 5
    number(3221, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 5e+01f),               // M4AThres Max Attack Speed band 5
};
constexpr PresetStep kMultibandCompressor5Part3_1d004_29001[] = {
    number(3230, 5e+01f),               // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 2.24e+03f),            // Mb5Frq05 Center frequency band 5
    number(3221, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 5e+01f),               // M4AThres Max Attack Speed band 5
};
constexpr PresetStep kMultibandCompressor5Part3_b0002[] = {
    number(3230, 20.473608f),           // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 1990.0472f),           // Mb5Frq05 Center frequency band 5
    number(3221, 32.383606f),           // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 24.105787f),           // M4AThres Max Attack Speed band 5
};
constexpr PresetStep kMultibandCompressor5Part4_1d003[] = {
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 1.8e+04f),             // Mb5Frq06 Center frequency band 6
    number(3222, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 5e+01f),               // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 1.95e+04f),            // Mb5Frq07 Center frequency band 7
    number(3223, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 5e+01f),               // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
};
constexpr PresetStep kMultibandCompressor5Part4_1d004_29001[] = {
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 5.8e+03f),             // Mb5Frq06 Center frequency band 6
    number(3222, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 5e+01f),               // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 1.5e+04f),             // Mb5Frq07 Center frequency band 7
    number(3223, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 5e+01f),               // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
};
constexpr PresetStep kMultibandCompressor5Part4_b0002[] = {
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 4261.0996f),           // Mb5Frq06 Center frequency band 6
    number(3222, 35.99719f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 28.248135f),           // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 7101.6304f),           // Mb5Frq07 Center frequency band 7
    number(3223, 47.994247f),           // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 49.950027f),           // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.097f),               // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
};
constexpr PresetStep kMultibandCompressor5Part5_1d003[] = {
    number(3214, 2.1e+04f),             // Mb5Frq08 Center frequency band 8
    number(3224, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 5e+01f),               // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 2.25e+04f),            // Mb5Frq09 Center frequency band 9
    number(3225, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 5e+01f),               // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 331.73013f),           // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 5e+01f),               // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 1.0f),                 // M5NSlowR Release Shape band 1
    number(3297, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
    number(3268, 300.75626f),           // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 5e+01f),               // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 288.59146f),           // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 5e+01f),               // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 1.0f),                 // M5NSlowR Release Shape band 3
    number(3299, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 262.23282f),           // M5Ups Release (time to rise 10 dB in ms) band 4
};
constexpr PresetStep kMultibandCompressor5Part5_b0002[] = {
    number(3214, 1.8e+04f),             // Mb5Frq08 Center frequency band 8
    number(3224, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 5e+01f),               // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 2.1e+04f),             // Mb5Frq09 Center frequency band 9
    number(3225, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 5e+01f),               // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 2670.687f),            // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 5.2281184f),           // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 1.0f),                 // M5NSlowR Release Shape band 1
    number(3297, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
    number(3268, 2670.687f),            // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 5.226174f),            // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 3438.6252f),           // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 4.0157986f),           // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 0.76994604f),          // M5NSlowR Release Shape band 3
    number(3299, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 1907.1615f),           // M5Ups Release (time to rise 10 dB in ms) band 4
};
constexpr PresetStep kMultibandCompressor5Part6_1d003[] = {
    number(3280, 5e+01f),               // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 5e+01f),               // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),                 // M5NSlowR Release Shape band 5
    number(3301, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 5e+01f),               // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),                 // M5NSlowR Release Shape band 6
    number(3302, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 5e+01f),               // M5RThres Max Release Speed band 7
};
constexpr PresetStep kMultibandCompressor5Part6_1d004_29001[] = {
    number(3280, 5e+01f),               // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 5e+01f),               // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),                 // M5NSlowR Release Shape band 5
    number(3301, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 5e+01f),               // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),                 // M5NSlowR Release Shape band 6
    number(3302, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 5e+01f),               // M5RThres Max Release Speed band 7
};
constexpr PresetStep kMultibandCompressor5Part6_b0002[] = {
    number(3280, 4.1688347f),           // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 1050.8556f),           // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 4.3372746f),           // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),                 // M5NSlowR Release Shape band 5
    number(3301, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 1050.3783f),           // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 7.01852f),             // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),                 // M5NSlowR Release Shape band 6
    number(3302, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 1040.4486f),           // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 7.254672f),            // M5RThres Max Release Speed band 7
};
constexpr PresetStep kMultibandCompressor5Part7_1d003[] = {
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 1.0f),                 // M5NSlowR Release Shape band 7
    number(3303, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
    number(3274, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 5e+01f),               // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 1.0f),                 // M5NSlowR Release Shape band 8
    number(3304, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 5e+01f),               // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 1.0f),                 // M5NSlowR Release Shape band 9
    number(3305, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 9
};
constexpr PresetStep kMultibandCompressor5Part7_1d004_b0002_29001[] = {
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 1.0f),                 // M5NSlowR Release Shape band 7
    number(3303, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
    number(3274, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 5e+01f),               // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 1.0f),                 // M5NSlowR Release Shape band 8
    number(3304, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 5e+01f),               // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 1.0f),                 // M5NSlowR Release Shape band 9
    number(3305, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 9
};
constexpr PresetStep kMultibandCompressor5Part8_1d003_1d004_b0002_29001[] = {
    number(3325, 0.0f),                 // M5RNonL Exponential Release band 9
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
    number(3684, 512.0f),               // M4GSlw Release Gate Slowdown band 8
    number(3665, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3675, 0.0f),                 // M4GStp Release Gate Stop band 9
    number(3685, 512.0f),               // M4GSlw Release Gate Slowdown band 9
};
constexpr PresetStep kMultibandCompressor5Part9_1d003[] = {
    number(3736, 1.0f),                 // Mb5Dens Density drive band 1
    number(3327, 8192.0f),              // Mb5Thre Threshold level band 1
    number(3337, 1e+01f),               // Si2Knee Knee band 1
    number(3387, 1.3f),                 // Mb5AmpO Output Level band 1
    number(3737, 1.0f),                 // Mb5Dens Density drive band 2
    number(3328, 15496.729f),           // Mb5Thre Threshold level band 2
    number(3338, 1e+01f),               // Si2Knee Knee band 2
    number(3388, 1.31f),                // Mb5AmpO Output Level band 2
    number(3738, 1.0f),                 // Mb5Dens Density drive band 3
    number(3329, 8192.0f),              // Mb5Thre Threshold level band 3
    number(3339, 1e+01f),               // Si2Knee Knee band 3
    number(3389, 1.19f),                // Mb5AmpO Output Level band 3
};
constexpr PresetStep kMultibandCompressor5Part9_1d004_29001[] = {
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
};
constexpr PresetStep kMultibandCompressor5Part9_b0002[] = {
    number(3736, 1.3163152f),           // Mb5Dens Density drive band 1
    number(3327, 548.7746f),            // Mb5Thre Threshold level band 1
    number(3337, 10.1f),                // Si2Knee Knee band 1
    number(3387, 1.0f),                 // Mb5AmpO Output Level band 1
    number(3737, 1.5156852f),           // Mb5Dens Density drive band 2
    number(3328, 544.42346f),           // Mb5Thre Threshold level band 2
    number(3338, 10.1f),                // Si2Knee Knee band 2
    number(3388, 1.0f),                 // Mb5AmpO Output Level band 2
    number(3738, 0.96017826f),          // Mb5Dens Density drive band 3
    number(3329, 548.7746f),            // Mb5Thre Threshold level band 3
    number(3339, 8.0f),                 // Si2Knee Knee band 3
    number(3389, 1.0f),                 // Mb5AmpO Output Level band 3
};
constexpr PresetStep kMultibandCompressor5Part10_1d003[] = {
    number(3739, 1.0f),                 // Mb5Dens Density drive band 4
    number(3330, 8192.0f),              // Mb5Thre Threshold level band 4
    number(3340, 1e+01f),               // Si2Knee Knee band 4
    number(3390, 1.15f),                // Mb5AmpO Output Level band 4
    number(3740, 1.0f),                 // Mb5Dens Density drive band 5
    number(3331, 8192.0f),              // Mb5Thre Threshold level band 5
    number(3341, 1e+01f),               // Si2Knee Knee band 5
    number(3391, 1.0f),                 // Mb5AmpO Output Level band 5
    number(3741, 1.0f),                 // Mb5Dens Density drive band 6
    number(3332, 8192.0f),              // Mb5Thre Threshold level band 6
    number(3342, 1e+01f),               // Si2Knee Knee band 6
    number(3392, 1.0f),                 // Mb5AmpO Output Level band 6
    number(3742, 1.0f),                 // Mb5Dens Density drive band 7
    number(3333, 8192.0f),              // Mb5Thre Threshold level band 7
    number(3343, 1e+01f),               // Si2Knee Knee band 7
    number(3393, 1.0f),                 // Mb5AmpO Output Level band 7
    number(3743, 1.0f),                 // Mb5Dens Density drive band 8
    number(3334, 8192.0f),              // Mb5Thre Threshold level band 8
};
constexpr PresetStep kMultibandCompressor5Part10_1d004_29001[] = {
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
};
constexpr PresetStep kMultibandCompressor5Part10_b0002[] = {
    number(3739, 1.0483311f),           // Mb5Dens Density drive band 4
    number(3330, 548.7746f),            // Mb5Thre Threshold level band 4
    number(3340, 7.0f),                 // Si2Knee Knee band 4
    number(3390, 1.0f),                 // Mb5AmpO Output Level band 4
    number(3740, 0.96242964f),          // Mb5Dens Density drive band 5
    number(3331, 550.4136f),            // Mb5Thre Threshold level band 5
    number(3341, 7.0f),                 // Si2Knee Knee band 5
    number(3391, 1.0f),                 // Mb5AmpO Output Level band 5
    number(3741, 1.0f),                 // Mb5Dens Density drive band 6
    number(3332, 636.4449f),            // Mb5Thre Threshold level band 6
    number(3342, 5.0f),                 // Si2Knee Knee band 6
    number(3392, 1.0f),                 // Mb5AmpO Output Level band 6
    number(3742, 0.801623f),            // Mb5Dens Density drive band 7
    number(3333, 589.6963f),            // Mb5Thre Threshold level band 7
    number(3343, 4.5f),                 // Si2Knee Knee band 7
    number(3393, 0.97f),                // Mb5AmpO Output Level band 7
    number(3743, 1.0f),                 // Mb5Dens Density drive band 8
    number(3334, 8192.0f),              // Mb5Thre Threshold level band 8
};
constexpr PresetStep kMultibandCompressor5Part11_1d003[] = {
    number(3344, 1e+01f),               // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 1e+01f),               // Si2Knee Knee band 9
    number(3395, 1.0f),                 // Mb5AmpO Output Level band 9
    number(3617, 32766.275f),           // Mb5Lim Limit level band 1
    number(3607, 4.0f),                 // M5LTIME Limit speed band 1
    flag(3687, 0),                      // M5LBC Limit before compress band 1
    number(3618, 58672.645f),           // Mb5Lim Limit level band 2
    number(3608, 4.0f),                 // M5LTIME Limit speed band 2
    flag(3688, 0),                      // M5LBC Limit before compress band 2
    number(3619, 64674.21f),            // Mb5Lim Limit level band 3
    number(3609, 4.0f),                 // M5LTIME Limit speed band 3
    flag(3689, 0),                      // M5LBC Limit before compress band 3
    number(3620, 70692.59f),            // Mb5Lim Limit level band 4
    number(3610, 4.0f),                 // M5LTIME Limit speed band 4
};
constexpr PresetStep kMultibandCompressor5Part11_1d004[] = {
    number(3344, 1.0f),                 // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 1.0f),                 // Si2Knee Knee band 9
    number(3395, 1.0f),                 // Mb5AmpO Output Level band 9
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
};
constexpr PresetStep kMultibandCompressor5Part11_b0002[] = {
    number(3344, 1.0f),                 // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 1.0f),                 // Si2Knee Knee band 9
    number(3395, 1.0f),                 // Mb5AmpO Output Level band 9
    number(3617, 2236.8335f),           // Mb5Lim Limit level band 1
    number(3607, 10.591765f),           // M5LTIME Limit speed band 1
    flag(3687, 0),                      // M5LBC Limit before compress band 1
    number(3618, 1726.4751f),           // Mb5Lim Limit level band 2
    number(3608, 10.591765f),           // M5LTIME Limit speed band 2
    flag(3688, 0),                      // M5LBC Limit before compress band 2
    number(3619, 3101.1677f),           // Mb5Lim Limit level band 3
    number(3609, 6.0925536f),           // M5LTIME Limit speed band 3
    flag(3689, 0),                      // M5LBC Limit before compress band 3
    number(3620, 4389.292f),            // Mb5Lim Limit level band 4
    number(3610, 5.0114784f),           // M5LTIME Limit speed band 4
};
constexpr PresetStep kMultibandCompressor5Part11_29001[] = {
    number(3344, 1.0f),                 // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 1.0f),                 // Si2Knee Knee band 9
    number(3395, 1.0f),                 // Mb5AmpO Output Level band 9
    number(3617, 2097152.0f),           // Mb5Lim Limit level band 1
    number(3607, 4.0f),                 // M5LTIME Limit speed band 1
    flag(3687, 1),                      // M5LBC Limit before compress band 1
    number(3618, 2097152.0f),           // Mb5Lim Limit level band 2
    number(3608, 4.0f),                 // M5LTIME Limit speed band 2
    flag(3688, 1),                      // M5LBC Limit before compress band 2
    number(3619, 2097152.0f),           // Mb5Lim Limit level band 3
    number(3609, 4.0f),                 // M5LTIME Limit speed band 3
    flag(3689, 1),                      // M5LBC Limit before compress band 3
    number(3620, 2097152.0f),           // Mb5Lim Limit level band 4
    number(3610, 4.0f),                 // M5LTIME Limit speed band 4
};
constexpr PresetStep kMultibandCompressor5Part12_1d003_1d004[] = {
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
constexpr PresetStep kMultibandCompressor5Part12_b0002[] = {
    flag(3690, 0),                      // M5LBC Limit before compress band 4
    number(3621, 5013.3896f),           // Mb5Lim Limit level band 5
    number(3611, 5.477704f),            // M5LTIME Limit speed band 5
    flag(3691, 0),                      // M5LBC Limit before compress band 5
    number(3622, 5784.133f),            // Mb5Lim Limit level band 6
    number(3612, 4.9927554f),           // M5LTIME Limit speed band 6
    flag(3692, 0),                      // M5LBC Limit before compress band 6
    number(3623, 6951.188f),            // Mb5Lim Limit level band 7
    number(3613, 5.0265923f),           // M5LTIME Limit speed band 7
    flag(3693, 0),                      // M5LBC Limit before compress band 7
    number(3624, 2097152.0f),           // Mb5Lim Limit level band 8
    number(3614, 4.0f),                 // M5LTIME Limit speed band 8
    flag(3694, 1),                      // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),           // Mb5Lim Limit level band 9
    number(3615, 4.0f),                 // M5LTIME Limit speed band 9
    flag(3695, 1),                      // M5LBC Limit before compress band 9
};
constexpr PresetStep kMultibandCompressor5Part12_29001[] = {
    flag(3690, 1),                      // M5LBC Limit before compress band 4
    number(3621, 2097152.0f),           // Mb5Lim Limit level band 5
    number(3611, 4.0f),                 // M5LTIME Limit speed band 5
    flag(3691, 1),                      // M5LBC Limit before compress band 5
    number(3622, 2097152.0f),           // Mb5Lim Limit level band 6
    number(3612, 4.0f),                 // M5LTIME Limit speed band 6
    flag(3692, 1),                      // M5LBC Limit before compress band 6
    number(3623, 2097152.0f),           // Mb5Lim Limit level band 7
    number(3613, 4.0f),                 // M5LTIME Limit speed band 7
    flag(3693, 1),                      // M5LBC Limit before compress band 7
    number(3624, 2097152.0f),           // Mb5Lim Limit level band 8
    number(3614, 4.0f),                 // M5LTIME Limit speed band 8
    flag(3694, 1),                      // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),           // Mb5Lim Limit level band 9
    number(3615, 4.0f),                 // M5LTIME Limit speed band 9
    flag(3695, 1),                      // M5LBC Limit before compress band 9
};
constexpr PresetStep kMultibandCompressor5Part13_1d003[] = {
    number(3397, 1.0f),                 // Mb5FB Feedback band 1
    number(3407, 1e+03f),               // Mb5Rat Ratio band 1
    number(3347, 1.0f),                 // Mb5ChSe Channel separation band 1
    text(3357, "RMS (improved)"),       // Mb5Dete Detection type band 1
    number(3367, 1.0f),                 // M4Peak Peak mode band 1
    flag(3377, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3427, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3417, 2e+02f),               // M4LPFS Lowpass Filter frequency band 1
    number(3398, 1.0f),                 // Mb5FB Feedback band 2
    number(3408, 1e+03f),               // Mb5Rat Ratio band 2
    number(3348, 1.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "RMS (improved)"),       // Mb5Dete Detection type band 2
};
constexpr PresetStep kMultibandCompressor5Part13_1d004_b0002_29001[] = {
    number(3397, 1.0f),                 // Mb5FB Feedback band 1
    number(3407, 1e+03f),               // Mb5Rat Ratio band 1
    number(3347, 1.0f),                 // Mb5ChSe Channel separation band 1
    text(3357, "Peak"),                 // Mb5Dete Detection type band 1
    number(3367, 1.0f),                 // M4Peak Peak mode band 1
    flag(3377, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3427, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3417, 2e+02f),               // M4LPFS Lowpass Filter frequency band 1
    number(3398, 1.0f),                 // Mb5FB Feedback band 2
    number(3408, 1e+03f),               // Mb5Rat Ratio band 2
    number(3348, 1.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "Peak"),                 // Mb5Dete Detection type band 2
};
constexpr PresetStep kMultibandCompressor5Part14_1d003[] = {
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3428, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3418, 2e+02f),               // M4LPFS Lowpass Filter frequency band 2
    number(3399, 1.0f),                 // Mb5FB Feedback band 3
    number(3409, 1e+03f),               // Mb5Rat Ratio band 3
    number(3349, 1.0f),                 // Mb5ChSe Channel separation band 3
    text(3359, "RMS (improved)"),       // Mb5Dete Detection type band 3
};
constexpr PresetStep kMultibandCompressor5Part14_1d004_b0002_29001[] = {
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3428, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3418, 2e+02f),               // M4LPFS Lowpass Filter frequency band 2
    number(3399, 1.0f),                 // Mb5FB Feedback band 3
    number(3409, 1e+03f),               // Mb5Rat Ratio band 3
    number(3349, 1.0f),                 // Mb5ChSe Channel separation band 3
    text(3359, "Peak"),                 // Mb5Dete Detection type band 3
};
constexpr PresetStep kMultibandCompressor5Part15_1d003[] = {
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3429, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3419, 2e+02f),               // M4LPFS Lowpass Filter frequency band 3
    number(3400, 1.0f),                 // Mb5FB Feedback band 4
    number(3410, 1e+03f),               // Mb5Rat Ratio band 4
    number(3350, 1.0f),                 // Mb5ChSe Channel separation band 4
    text(3360, "RMS (improved)"),       // Mb5Dete Detection type band 4
};
constexpr PresetStep kMultibandCompressor5Part15_1d004_b0002_29001[] = {
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3429, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3419, 2e+02f),               // M4LPFS Lowpass Filter frequency band 3
    number(3400, 1.0f),                 // Mb5FB Feedback band 4
    number(3410, 1e+03f),               // Mb5Rat Ratio band 4
    number(3350, 1.0f),                 // Mb5ChSe Channel separation band 4
    text(3360, "Peak"),                 // Mb5Dete Detection type band 4
};
constexpr PresetStep kMultibandCompressor5Part16_1d003_1d004_29001[] = {
    number(3447, 32.0f),                // Mb5Steep Steepness right band 1
    number(3457, 0.75f),                // Mb5FlatV Flat band tops value band 1
    number(3438, 32.0f),                // Mb5Steep Steepness left band 2
    number(3448, 32.0f),                // Mb5Steep Steepness right band 2
};
constexpr PresetStep kMultibandCompressor5Part16_b0002[] = {
    number(3447, 64.0f),                // Mb5Steep Steepness right band 1
    number(3457, 1.0f),                 // Mb5FlatV Flat band tops value band 1
    number(3438, 4e+01f),               // Mb5Steep Steepness left band 2
    number(3448, 32.0f),                // Mb5Steep Steepness right band 2
};
constexpr PresetStep kMultibandCompressor5Part17_1d003_1d004_29001[] = {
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
};
constexpr PresetStep kMultibandCompressor5Part17_b0002[] = {
    number(3458, 1.0f),                 // Mb5FlatV Flat band tops value band 2
    number(3439, 25.0f),                // Mb5Steep Steepness left band 3
    number(3449, 2e+01f),               // Mb5Steep Steepness right band 3
    number(3459, 1.0f),                 // Mb5FlatV Flat band tops value band 3
    number(3440, 23.0f),                // Mb5Steep Steepness left band 4
    number(3450, 2e+01f),               // Mb5Steep Steepness right band 4
    number(3460, 1.0f),                 // Mb5FlatV Flat band tops value band 4
    number(3441, 21.0f),                // Mb5Steep Steepness left band 5
    number(3451, 21.0f),                // Mb5Steep Steepness right band 5
    number(3461, 1.0f),                 // Mb5FlatV Flat band tops value band 5
    number(3442, 18.0f),                // Mb5Steep Steepness left band 6
    number(3452, 13.0f),                // Mb5Steep Steepness right band 6
    number(3462, 1.0f),                 // Mb5FlatV Flat band tops value band 6
    number(3443, 14.0f),                // Mb5Steep Steepness left band 7
    number(3453, 33.0f),                // Mb5Steep Steepness right band 7
    number(3463, 1.0f),                 // Mb5FlatV Flat band tops value band 7
    number(3444, 31.0f),                // Mb5Steep Steepness left band 8
};
constexpr PresetStep kMultibandCompressor5Part18_1d003_1d004_29001[] = {
    number(3454, 32.0f),                // Mb5Steep Steepness right band 8
    number(3464, 0.75f),                // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),                // Mb5Steep Steepness left band 9
    number(3465, 0.75f),                // Mb5FlatV Flat band tops value band 9
    flag(3880, 0),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3882, 2.5f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3892, 3.0f),                 // Mb5SBCSl Band 1 SBC slope
    number(3902, 2.0f),                 // Mb5SBCPw Band 1 SBC power
    flag(3881, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3883, 2.5f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3893, 3.0f),                 // Mb5SBCSl Band 2 SBC slope
};
constexpr PresetStep kMultibandCompressor5Part18_b0002[] = {
    number(3454, 32.0f),                // Mb5Steep Steepness right band 8
    number(3464, 0.75f),                // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),                // Mb5Steep Steepness left band 9
    number(3465, 0.75f),                // Mb5FlatV Flat band tops value band 9
    flag(3880, 1),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3882, 2.5f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3892, 3.0f),                 // Mb5SBCSl Band 1 SBC slope
    number(3902, 2.2f),                 // Mb5SBCPw Band 1 SBC power
    flag(3881, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3883, 2.5f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3893, 3.0f),                 // Mb5SBCSl Band 2 SBC slope
};
constexpr PresetStep kMultibandCompressor5Part19_1d003[] = {
    number(3903, 2.0f),                 // Mb5SBCPw Band 2 SBC power
    number(3884, 2.5f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3894, 3.0f),                 // Mb5SBCSl Band 3 SBC slope
    number(3904, 2.0f),                 // Mb5SBCPw Band 3 SBC power
    number(3885, 2.5f),                 // Mb5SBCTh Band 4 SBC threshold
    number(3895, 3.0f),                 // Mb5SBCSl Band 4 SBC slope
    number(3905, 2.0f),                 // Mb5SBCPw Band 4 SBC power
    number(3886, 2.5f),                 // Mb5SBCTh Band 5 SBC threshold
    number(3896, 3.0f),                 // Mb5SBCSl Band 5 SBC slope
    number(3906, 2.0f),                 // Mb5SBCPw Band 5 SBC power
    number(3887, 2.5f),                 // Mb5SBCTh Band 6 SBC threshold
    number(3897, 3.0f),                 // Mb5SBCSl Band 6 SBC slope
    number(3907, 2.0f),                 // Mb5SBCPw Band 6 SBC power
    number(3888, 2.5f),                 // Mb5SBCTh Band 7 SBC threshold
    number(3898, 3.0f),                 // Mb5SBCSl Band 7 SBC slope
    number(3908, 2.0f),                 // Mb5SBCPw Band 7 SBC power
    number(3889, 2.5f),                 // Mb5SBCTh Band 8 SBC threshold
    number(3899, 3.0f),                 // Mb5SBCSl Band 8 SBC slope
    number(3909, 2.0f),                 // Mb5SBCPw Band 8 SBC power
    number(3890, 2.5f),                 // Mb5SBCTh Band 9 SBC threshold
    number(3900, 3.0f),                 // Mb5SBCSl Band 9 SBC slope
    number(3910, 2.0f),                 // Mb5SBCPw Band 9 SBC power
    number(3467, 0.8f),                 // Mb5Coup Band 1 coupling to band 1
};
constexpr PresetStep kMultibandCompressor5Part19_1d004_29001[] = {
    number(3903, 2.0f),                 // Mb5SBCPw Band 2 SBC power
    number(3884, 2.5f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3894, 3.0f),                 // Mb5SBCSl Band 3 SBC slope
    number(3904, 2.0f),                 // Mb5SBCPw Band 3 SBC power
    number(3885, 2.5f),                 // Mb5SBCTh Band 4 SBC threshold
    number(3895, 3.0f),                 // Mb5SBCSl Band 4 SBC slope
    number(3905, 2.0f),                 // Mb5SBCPw Band 4 SBC power
    number(3886, 2.5f),                 // Mb5SBCTh Band 5 SBC threshold
    number(3896, 3.0f),                 // Mb5SBCSl Band 5 SBC slope
    number(3906, 2.0f),                 // Mb5SBCPw Band 5 SBC power
    number(3887, 2.5f),                 // Mb5SBCTh Band 6 SBC threshold
    number(3897, 3.0f),                 // Mb5SBCSl Band 6 SBC slope
    number(3907, 2.0f),                 // Mb5SBCPw Band 6 SBC power
    number(3888, 2.5f),                 // Mb5SBCTh Band 7 SBC threshold
    number(3898, 3.0f),                 // Mb5SBCSl Band 7 SBC slope
    number(3908, 2.0f),                 // Mb5SBCPw Band 7 SBC power
    number(3889, 2.5f),                 // Mb5SBCTh Band 8 SBC threshold
    number(3899, 3.0f),                 // Mb5SBCSl Band 8 SBC slope
    number(3909, 2.0f),                 // Mb5SBCPw Band 8 SBC power
    number(3890, 2.5f),                 // Mb5SBCTh Band 9 SBC threshold
    number(3900, 3.0f),                 // Mb5SBCSl Band 9 SBC slope
    number(3910, 2.0f),                 // Mb5SBCPw Band 9 SBC power
    number(3467, 1.0f),                 // Mb5Coup Band 1 coupling to band 1
};
constexpr PresetStep kMultibandCompressor5Part19_b0002[] = {
    number(3903, 2.5f),                 // Mb5SBCPw Band 2 SBC power
    number(3884, 2.3f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3894, 3.0f),                 // Mb5SBCSl Band 3 SBC slope
    number(3904, 1.8f),                 // Mb5SBCPw Band 3 SBC power
    number(3885, 1.9f),                 // Mb5SBCTh Band 4 SBC threshold
    number(3895, 3.0f),                 // Mb5SBCSl Band 4 SBC slope
    number(3905, 2.0f),                 // Mb5SBCPw Band 4 SBC power
    number(3886, 2.2f),                 // Mb5SBCTh Band 5 SBC threshold
    number(3896, 3.0f),                 // Mb5SBCSl Band 5 SBC slope
    number(3906, 1.8f),                 // Mb5SBCPw Band 5 SBC power
    number(3887, 2.2f),                 // Mb5SBCTh Band 6 SBC threshold
    number(3897, 3.0f),                 // Mb5SBCSl Band 6 SBC slope
    number(3907, 1.7f),                 // Mb5SBCPw Band 6 SBC power
    number(3888, 2.5f),                 // Mb5SBCTh Band 7 SBC threshold
    number(3898, 3.0f),                 // Mb5SBCSl Band 7 SBC slope
    number(3908, 1.9f),                 // Mb5SBCPw Band 7 SBC power
    number(3889, 2.5f),                 // Mb5SBCTh Band 8 SBC threshold
    number(3899, 3.0f),                 // Mb5SBCSl Band 8 SBC slope
    number(3909, 2.0f),                 // Mb5SBCPw Band 8 SBC power
    number(3890, 2.5f),                 // Mb5SBCTh Band 9 SBC threshold
    number(3900, 3.0f),                 // Mb5SBCSl Band 9 SBC slope
    number(3910, 2.0f),                 // Mb5SBCPw Band 9 SBC power
    number(3467, 1.0f),                 // Mb5Coup Band 1 coupling to band 1
};
constexpr PresetStep kMultibandCompressor5Part20_1d003[] = {
    number(3468, 0.0f),                 // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.0f),                 // Mb5Coup Band 1 coupling to band 3
    number(3470, 0.0f),                 // Mb5Coup Band 1 coupling to band 4
    number(3471, 0.0f),                 // Mb5Coup Band 1 coupling to band 5
    number(3472, 0.0f),                 // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.0f),                 // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.0f),                 // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.0f),                 // Mb5Coup Band 1 coupling to band 9
    flag(3567, 0),                      // Mb5CoupA Band 1 coupling automatic
    flag(3577, 0),                      // Mb5CoupN Band 1 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part20_1d004[] = {
    number(3468, 0.0f),                 // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.0f),                 // Mb5Coup Band 1 coupling to band 3
    number(3470, 0.0f),                 // Mb5Coup Band 1 coupling to band 4
    number(3471, 0.0f),                 // Mb5Coup Band 1 coupling to band 5
    number(3472, 0.0f),                 // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.0f),                 // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.0f),                 // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.0f),                 // Mb5Coup Band 1 coupling to band 9
    flag(3567, 1),                      // Mb5CoupA Band 1 coupling automatic
    flag(3577, 1),                      // Mb5CoupN Band 1 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part20_b0002[] = {
    number(3468, 0.09111864f),          // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.01086179f),          // Mb5Coup Band 1 coupling to band 3
    number(3470, 0.0013062f),           // Mb5Coup Band 1 coupling to band 4
    number(3471, 0.000134372f),         // Mb5Coup Band 1 coupling to band 5
    number(3472, 2.2937e-05f),          // Mb5Coup Band 1 coupling to band 6
    number(3473, 1.4011e-05f),          // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.0f),                 // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.0f),                 // Mb5Coup Band 1 coupling to band 9
    flag(3567, 1),                      // Mb5CoupA Band 1 coupling automatic
    flag(3577, 1),                      // Mb5CoupN Band 1 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part20_29001[] = {
    number(3468, 0.08636742f),          // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.03238913f),          // Mb5Coup Band 1 coupling to band 3
    number(3470, 0.01295565f),          // Mb5Coup Band 1 coupling to band 4
    number(3471, 0.005101819f),         // Mb5Coup Band 1 coupling to band 5
    number(3472, 0.001964008f),         // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.000756885f),         // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.000294613f),         // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.000196173f),         // Mb5Coup Band 1 coupling to band 9
    flag(3567, 1),                      // Mb5CoupA Band 1 coupling automatic
    flag(3577, 1),                      // Mb5CoupN Band 1 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part21_1d003_1d004[] = {
    number(3477, 0.0f),                 // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.0f),                 // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.0f),                 // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.0f),                 // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.0f),                 // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.0f),                 // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.0f),                 // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.0f),                 // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.0f),                 // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.0f),                 // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.0f),                 // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.0f),                 // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.0f),                 // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.0f),                 // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),                      // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),                      // Mb5CoupN Band 3 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part21_b0002[] = {
    number(3477, 0.3333398f),           // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.11920492f),          // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.014335156f),         // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.001474692f),         // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.000251731f),         // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.000153767f),         // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.043004744f),         // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.11920497f),          // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.120256394f),         // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.012371067f),         // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.002111749f),         // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.001289568f),         // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.0f),                 // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.0f),                 // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),                      // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),                      // Mb5CoupN Band 3 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part21_29001[] = {
    number(3477, 0.4462958f),           // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.37501556f),          // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.15000623f),          // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.059071105f),         // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.02274014f),          // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.008763548f),         // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.003411161f),         // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.002270494f),         // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.18212768f),          // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.37501556f),          // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.4f),                 // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.1575164f),           // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.060637858f),         // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.0233685f),           // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.009096056f),         // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.006048832f),         // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),                      // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),                      // Mb5CoupN Band 3 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part22_1d003[] = {
    number(3497, 0.0f),                 // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.0f),                 // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.0f),                 // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.0f),                 // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.0f),                 // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.0f),                 // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),                 // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),                 // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
    number(3507, 0.000884653f),         // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.003234075f),         // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.014200633f),         // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.063972734f),         // Mb5Coup Band 5 coupling to band 4
};
constexpr PresetStep kMultibandCompressor5Part22_1d004[] = {
    number(3497, 0.0f),                 // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.0f),                 // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.0f),                 // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.0f),                 // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.0f),                 // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.0f),                 // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),                 // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),                 // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
    number(3507, 0.0f),                 // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.0f),                 // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.0f),                 // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.0f),                 // Mb5Coup Band 5 coupling to band 4
};
constexpr PresetStep kMultibandCompressor5Part22_b0002[] = {
    number(3497, 0.005218402f),         // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.014335156f),         // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.120256394f),         // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.10287239f),          // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.017560381f),         // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.010698174f),         // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),                 // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),                 // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
    number(3507, 0.00053742f),          // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.001474692f),         // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.012371067f),         // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.10287239f),          // Mb5Coup Band 5 coupling to band 4
};
constexpr PresetStep kMultibandCompressor5Part22_29001[] = {
    number(3497, 0.074976616f),         // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.15000623f),          // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.4f),                 // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.39379102f),          // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.15159464f),          // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.05842124f),          // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.02274014f),          // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.015088668f),         // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
    number(3507, 0.029863393f),         // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.059071105f),         // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.1575164f),           // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.39379102f),          // Mb5Coup Band 5 coupling to band 4
};
constexpr PresetStep kMultibandCompressor5Part23_1d003[] = {
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.0f),                 // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.0f),                 // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),                 // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),                 // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 0.000688888f),         // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.001913806f),         // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.006557089f),         // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.023260167f),         // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.08245249f),          // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.0f),                 // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.0f),                 // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.0f),                 // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),                      // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),                      // Mb5CoupN Band 6 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part23_1d004[] = {
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.0f),                 // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.0f),                 // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),                 // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),                 // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 0.0f),                 // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.0f),                 // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.0f),                 // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.0f),                 // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.0f),                 // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.0f),                 // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.0f),                 // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.0f),                 // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),                      // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),                      // Mb5CoupN Band 6 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part23_b0002[] = {
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.17070065f),          // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.10155599f),          // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),                 // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),                 // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 9.1748e-05f),          // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.000251731f),         // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.002111749f),         // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.017560387f),         // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.17070065f),          // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.51757264f),          // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.0f),                 // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.0f),                 // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),                      // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),                      // Mb5CoupN Band 6 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part23_29001[] = {
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.38496214f),          // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.14835595f),          // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.057746734f),         // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.038098723f),         // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 0.011548306f),         // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.02274014f),          // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.060637858f),         // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.15159467f),          // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.38496214f),          // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.385378f),            // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.15000623f),          // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.097477056f),         // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),                      // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),                      // Mb5CoupN Band 6 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part24_1d003[] = {
    number(3527, 0.000196196f),         // Mb5Coup Band 7 coupling to band 1
    number(3528, 0.000544988f),         // Mb5Coup Band 7 coupling to band 2
    number(3529, 0.00186724f),          // Mb5Coup Band 7 coupling to band 3
    number(3530, 0.006623714f),         // Mb5Coup Band 7 coupling to band 4
    number(3531, 0.023479704f),         // Mb5Coup Band 7 coupling to band 5
    number(3532, 0.08258228f),          // Mb5Coup Band 7 coupling to band 6
    number(3533, 1.0f),                 // Mb5Coup Band 7 coupling to band 7
    number(3534, 0.0f),                 // Mb5Coup Band 7 coupling to band 8
    number(3535, 0.0f),                 // Mb5Coup Band 7 coupling to band 9
    flag(3573, 1),                      // Mb5CoupA Band 7 coupling automatic
    flag(3583, 1),                      // Mb5CoupN Band 7 coupling normalize
    number(3537, 0.0f),                 // Mb5Coup Band 8 coupling to band 1
    number(3538, 0.0f),                 // Mb5Coup Band 8 coupling to band 2
    number(3539, 0.0f),                 // Mb5Coup Band 8 coupling to band 3
    number(3540, 0.0f),                 // Mb5Coup Band 8 coupling to band 4
    number(3541, 0.0f),                 // Mb5Coup Band 8 coupling to band 5
    number(3542, 0.0f),                 // Mb5Coup Band 8 coupling to band 6
    number(3543, 0.0f),                 // Mb5Coup Band 8 coupling to band 7
    number(3544, 1.0f),                 // Mb5Coup Band 8 coupling to band 8
    number(3545, 0.0f),                 // Mb5Coup Band 8 coupling to band 9
    flag(3574, 1),                      // Mb5CoupA Band 8 coupling automatic
    flag(3584, 1),                      // Mb5CoupN Band 8 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part24_1d004_b0002[] = {
    number(3527, 0.0f),                 // Mb5Coup Band 7 coupling to band 1
    number(3528, 0.0f),                 // Mb5Coup Band 7 coupling to band 2
    number(3529, 0.0f),                 // Mb5Coup Band 7 coupling to band 3
    number(3530, 0.0f),                 // Mb5Coup Band 7 coupling to band 4
    number(3531, 0.0f),                 // Mb5Coup Band 7 coupling to band 5
    number(3532, 0.0f),                 // Mb5Coup Band 7 coupling to band 6
    number(3533, 1.0f),                 // Mb5Coup Band 7 coupling to band 7
    number(3534, 0.0f),                 // Mb5Coup Band 7 coupling to band 8
    number(3535, 0.0f),                 // Mb5Coup Band 7 coupling to band 9
    flag(3573, 1),                      // Mb5CoupA Band 7 coupling automatic
    flag(3583, 1),                      // Mb5CoupN Band 7 coupling normalize
    number(3537, 0.0f),                 // Mb5Coup Band 8 coupling to band 1
    number(3538, 0.0f),                 // Mb5Coup Band 8 coupling to band 2
    number(3539, 0.0f),                 // Mb5Coup Band 8 coupling to band 3
    number(3540, 0.0f),                 // Mb5Coup Band 8 coupling to band 4
    number(3541, 0.0f),                 // Mb5Coup Band 8 coupling to band 5
    number(3542, 0.0f),                 // Mb5Coup Band 8 coupling to band 6
    number(3543, 0.0f),                 // Mb5Coup Band 8 coupling to band 7
    number(3544, 1.0f),                 // Mb5Coup Band 8 coupling to band 8
    number(3545, 0.0f),                 // Mb5Coup Band 8 coupling to band 9
    flag(3574, 1),                      // Mb5CoupA Band 8 coupling automatic
    flag(3584, 1),                      // Mb5CoupN Band 8 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part24_29001[] = {
    number(3527, 0.004458176f),         // Mb5Coup Band 7 coupling to band 1
    number(3528, 0.008763548f),         // Mb5Coup Band 7 coupling to band 2
    number(3529, 0.0233685f),           // Mb5Coup Band 7 coupling to band 3
    number(3530, 0.05842124f),          // Mb5Coup Band 7 coupling to band 4
    number(3531, 0.14835595f),          // Mb5Coup Band 7 coupling to band 5
    number(3532, 0.385378f),            // Mb5Coup Band 7 coupling to band 6
    number(3533, 1.0f),                 // Mb5Coup Band 7 coupling to band 7
    number(3534, 0.38924435f),          // Mb5Coup Band 7 coupling to band 8
    number(3535, 0.24291036f),          // Mb5Coup Band 7 coupling to band 9
    flag(3573, 1),                      // Mb5CoupA Band 7 coupling automatic
    flag(3583, 1),                      // Mb5CoupN Band 7 coupling normalize
    number(3537, 0.001736469f),         // Mb5Coup Band 8 coupling to band 1
    number(3538, 0.003411161f),         // Mb5Coup Band 8 coupling to band 2
    number(3539, 0.009096056f),         // Mb5Coup Band 8 coupling to band 3
    number(3540, 0.02274014f),          // Mb5Coup Band 8 coupling to band 4
    number(3541, 0.057746734f),         // Mb5Coup Band 8 coupling to band 5
    number(3542, 0.15000623f),          // Mb5Coup Band 8 coupling to band 6
    number(3543, 0.38924435f),          // Mb5Coup Band 8 coupling to band 7
    number(3544, 1.0f),                 // Mb5Coup Band 8 coupling to band 8
    number(3545, 0.5582831f),           // Mb5Coup Band 8 coupling to band 9
    flag(3574, 1),                      // Mb5CoupA Band 8 coupling automatic
    flag(3584, 1),                      // Mb5CoupN Band 8 coupling normalize
};
constexpr PresetStep kMultibandCompressor5Part25_29001[] = {
    number(3547, 0.000196196f),         // Mb5Coup Band 9 coupling to band 1
    number(3548, 0.000385267f),         // Mb5Coup Band 9 coupling to band 2
    number(3549, 0.001027336f),         // Mb5Coup Band 9 coupling to band 3
    number(3550, 0.002568341f),         // Mb5Coup Band 9 coupling to band 4
    number(3551, 0.00652209f),          // Mb5Coup Band 9 coupling to band 5
    number(3552, 0.01694216f),          // Mb5Coup Band 9 coupling to band 6
    number(3553, 0.043962456f),         // Mb5Coup Band 9 coupling to band 7
    number(3554, 0.11294306f),          // Mb5Coup Band 9 coupling to band 8
    number(3555, 1.0f),                 // Mb5Coup Band 9 coupling to band 9
    flag(3575, 1),                      // Mb5CoupA Band 9 coupling automatic
    flag(3585, 1),                      // Mb5CoupN Band 9 coupling normalize
};

constexpr PresetStep kDeravovuVorez_1d004[] = {
    flag(3953, 0),                      // HiyfOn Highs On
    flag(3967, 0),                      // HiyfDiff Difference
    flag(3995, 1),                      // HiyfHpMp Highpass filter follows Delossifier
    text(3969, "After Multibands"),     // HiyfBefM Before Multibands
    flag(3994, 0),                      // HiyfHpAu Auto detect highpass filter
    number(3966, 0.31f),                // HiyfVol Effect strength
    number(3956, 64.0f),                // HiyfSW Highs - Shape width
    number(3957, 0.95f),                // HiyfSD Highs - Band distance
    number(3965, 5244.6f),              // HiyfEF Maximum working above
    number(3964, 7719.0f),              // HiyfSF Slope up to
    number(3968, 2.5f),                 // HiyfPDM Peak Distance Multiplier
    number(4019, 1e+03f),               // HiyfPDX Peak Distance Maximum
    flag(3958, 1),                      // HiyfBLOC Highs - Block during collection of shape
    flag(3959, 1),                      // HiyfX4 Highs - Oversampled
    flag(3954, 0),                      // Hiyf008 Highs - 1 Band (7.85 BETA008)
    number(4018, 0.0f),                 // HiyfNL Threshold (gate)
};

constexpr PresetStep kOutputFilter_1d004[] = {
    flag(98, 0),                        // BpEnable Enabled
    number(100, 25.0f),                 // BpHigFrq Highpass filter
    text(243, "No"),                    // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 2.035e+04f),             // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilter_b0002[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 35.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "4"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 1.5e+04f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilter_29001[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 45.0f),                 // BpHigFrq Highpass filter
    text(243, "No"),                    // BpPlMode Highpass filter linearity
    text(379, "4"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 0),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 1.5e+04f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kBassBoost_1d004[] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.07f),                // BbDrive Drive
    number(529, 0.35f),                 // BbStren Strength
    number(247, 1.4e+02f),              // BbFrq1 Start lowpass frequency of input filter
    number(248, 3e+02f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 5e+02f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 7.5e+02f),              // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 2.1578999f),            // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoost_b0002[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.55f),                // BbDrive Drive
    number(529, 1.63f),                 // BbStren Strength
    number(247, 1e+02f),                // BbFrq1 Start lowpass frequency of input filter
    number(248, 1.9e+02f),              // BbFrq2 End lowpass frequency of input filter
    number(249, 2e+02f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 3e+02f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 0.75f),                 // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoost_29001[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 7.04f),                // BbDrive Drive
    number(529, 0.38f),                 // BbStren Strength
    number(247, 52.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 201.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 256.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 419.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.11f),                 // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSinglebandCompressor2Part1_1d003[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "Old"),                  // Sb12 Compressor Type
    number(1887, 1.2657769f),           // Si2Dens Density
    number(1888, 1.5892969f),           // Si2Aggr Aggressiveness
    number(551, 0.8953738f),            // Si2Amp Singleband Drive
    number(823, 0.83f),                 // Si2AmpO Output Level
    number(552, 15817.806f),            // Si2Thre Threshold level
    number(557, 0.0f),                  // Si2Knee Knee
    number(555, 153.74452f),            // Si2Dwn Attack (time to drop 86%% in ms)
};
constexpr PresetStep kSinglebandCompressor2Part1_1d004[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "Old"),                  // Sb12 Compressor Type
    number(1887, 0.56238824f),          // Si2Dens Density
    number(1888, 0.10581822f),          // Si2Aggr Aggressiveness
    number(551, 0.22188841f),           // Si2Amp Singleband Drive
    number(823, 1.33f),                 // Si2AmpO Output Level
    number(552, 22839.895f),            // Si2Thre Threshold level
    number(557, 1e+01f),                // Si2Knee Knee
    number(555, 50.793007f),            // Si2Dwn Attack (time to drop 86%% in ms)
};
constexpr PresetStep kSinglebandCompressor2Part1_29001[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "Old"),                  // Sb12 Compressor Type
    number(1887, 5.962254f),            // Si2Dens Density
    number(1888, 6.916614f),            // Si2Aggr Aggressiveness
    number(551, 1.6342237f),            // Si2Amp Singleband Drive
    number(823, 1.21f),                 // Si2AmpO Output Level
    number(552, 2498.5046f),            // Si2Thre Threshold level
    number(557, 0.0f),                  // Si2Knee Knee
    number(555, 200.00015f),            // Si2Dwn Attack (time to drop 86%% in ms)
};
constexpr PresetStep kSinglebandCompressor2Part2_1d003[] = {
    number(3022, 5e+01f),               // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 2.21f),                // Si2AtGa Attack Gamma
    number(558, 35747.9f),              // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.01f),                // Si2LimD Limiter attack distortion
    number(2702, 24.692308f),           // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 0),                      // S3LBC Limit before compress
    number(554, 145.71591f),            // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 5e+01f),               // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.00025f),             // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(824, 0.0f),                  // Si2Brak Soft release start
};
constexpr PresetStep kSinglebandCompressor2Part2_1d004[] = {
    number(3022, 5e+01f),               // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(558, 2097152.0f),            // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(2702, 7e+01f),               // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 0),                      // S3LBC Limit before compress
    number(554, 22.804033f),            // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 5e+01f),               // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(824, 4.4834414f),            // Si2Brak Soft release start
};
constexpr PresetStep kSinglebandCompressor2Part2_b0002[] = {
    number(3022, 5e+01f),               // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(558, 2097152.0f),            // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(2702, 7e+01f),               // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 1),                      // S3LBC Limit before compress
    number(554, 2.5e+02f),              // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 5e+01f),               // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(824, 25.0f),                 // Si2Brak Soft release start
};
constexpr PresetStep kSinglebandCompressor2Part2_29001[] = {
    number(3022, 5e+01f),               // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 0.5f),                 // Si2AtGa Attack Gamma
    number(558, 17345.326f),            // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(2702, 0.001f),               // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 1),                      // S3LBC Limit before compress
    number(554, 1808.889f),             // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 5e+01f),               // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(824, 20.09201f),             // Si2Brak Soft release start
};
constexpr PresetStep kSinglebandCompressor2Part3_1d003[] = {
    number(2459, 3.09f),                // Si2RlGa Release Gamma
    number(2494, 1.2f),                 // Si2UpTr Inertia
    number(2717, 0.4f),                 // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(556, 0.1f),                  // Si2Gat Gate level
    text(822, "RMS (improved)"),        // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 0.65f),                 // Si2FB Feedback
    number(553, 2.1964905f),            // Si2Rat Ratio
    number(559, 1.0f),                  // Si2ChSe Channel separation
    number(3039, 2e+02f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 0.5f),                 // Si2Look Look-ahead time
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 1.25f),                // Si2FARat Fast Attack Ratio
};
constexpr PresetStep kSinglebandCompressor2Part3_1d004[] = {
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(556, 512.0f),                // Si2Gat Gate level
    text(822, "RMS (improved)"),        // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 0.15f),                 // Si2FB Feedback
    number(553, 1.1950049f),            // Si2Rat Ratio
    number(559, 0.0f),                  // Si2ChSe Channel separation
    number(3039, 2e+02f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 0.0f),                 // Si2Look Look-ahead time
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
};
constexpr PresetStep kSinglebandCompressor2Part3_b0002[] = {
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(556, 512.0f),                // Si2Gat Gate level
    text(822, "Peak"),                  // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 1.0f),                  // Si2FB Feedback
    number(553, 6.0f),                  // Si2Rat Ratio
    number(559, 0.0f),                  // Si2ChSe Channel separation
    number(3039, 2e+02f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 0.0f),                 // Si2Look Look-ahead time
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
};
constexpr PresetStep kSinglebandCompressor2Part3_29001[] = {
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 1.0f),                 // Si2UpTr Inertia
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(556, 1000.8545f),            // Si2Gat Gate level
    text(822, "RMS"),                   // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 1),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 1),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 1.0f),                  // Si2FB Feedback
    number(553, 192.04016f),            // Si2Rat Ratio
    number(559, 0.8f),                  // Si2ChSe Channel separation
    number(3039, 2e+02f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 0.0f),                 // Si2Look Look-ahead time
    flag(1806, 1),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0040362f),           // Si2FARat Fast Attack Ratio
};
constexpr PresetStep kSinglebandCompressor2Part4_1d003[] = {
    number(1855, 1.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 0.0f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 0.0f),                  // Si2DyRi Dynamic release speed
    number(563, 1.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 9.0f),                 // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 85.0f),                // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kCurve565_1d003),        // Si2PEQ PEQ
};
constexpr PresetStep kSinglebandCompressor2Part4_1d004[] = {
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 1e+01f),               // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 1.6e+02f),             // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kCurve565_1d004),        // Si2PEQ PEQ
};
constexpr PresetStep kSinglebandCompressor2Part4_b0002[] = {
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 1e+01f),               // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 1.6e+02f),             // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 0),                       // Si2PeqOn Peq On
    curve(565, kFlat256),               // Si2PEQ PEQ
};
constexpr PresetStep kSinglebandCompressor2Part4_29001[] = {
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 0.4f),                  // Si2DyRi Dynamic release speed
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 2e+01f),               // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 1.6e+02f),             // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kCurve565_29001),        // Si2PEQ PEQ
};

constexpr PresetStep kSinglebandCompressor_1d004[] = {
    flag(281, 0),                       // SiEnab Enabled
    flag(282, 0),                       // SiDiff Difference
    flag(287, 0),                       // SiAgc AGC RMS style Enabled
    number(283, 1.0f),                  // SiMaxVol Maximum volume
    number(284, 2.096e-06f),            // SiUpSp Attack speed
    number(285, 0.00026822f),           // SiDownSp Decay speed
    number(286, 1.0f),                  // SiCoLi Above Top Limiter
    number(288, 4.353e+04f),            // SiAgMaxV AGC RMS style Target RMS level
    number(447, 2.096e-06f),            // SiAgUpSp AGC RMS style Attack speed
    number(448, 0.00026822f),           // SiAgDnSp AGC RMS style Decay speed
    number(289, 1.3f),                  // SiRmPA1 AGC RMS style Remove remaining peaks above
};

constexpr PresetStep kLossyCompressionOutputOptimization_1d004[] = {
    flag(278, 0),                       // LoEnab Enabled
    number(279, 11.86f),                // LoTime Spike Protation pre-emphasis time
    flag(3941, 0),                      // LoEnabFM Enabled FM
    number(3942, 0.0f),                 // LoTimeFM Spike Protation pre-emphasis time FM
};

constexpr PresetStep kLossyCompressionOutputOptimization_29001[] = {
    flag(278, 0),                       // LoEnab Enabled
    number(279, 15.08f),                // LoTime Spike Protation pre-emphasis time
    flag(3941, 0),                      // LoEnabFM Enabled FM
    number(3942, 0.0f),                 // LoTimeFM Spike Protation pre-emphasis time FM
};

constexpr PresetStep kCommon3Part1_1d003[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 0.5f),                    // LdVal Extra loudness
    number(3936, 1.0f),                 // LdValNor Relative loudness for non-FM
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "256"),                  // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.64f),                // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.92f),                // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
};
constexpr PresetStep kCommon3Part1_1d004[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 0.45f),                   // LdVal Extra loudness
    number(3936, 1.0f),                 // LdValNor Relative loudness for non-FM
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "32"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.63f),                // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.95f),                // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 0.15f),                // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.6f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
};
constexpr PresetStep kCommon3Part1_b0002[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.8f),                    // LdVal Extra loudness
    number(3936, 2.2f),                 // LdValNor Relative loudness for non-FM
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "128"),                  // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.5f),                 // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
};
constexpr PresetStep kCommon3Part1_29001[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.2f),                    // LdVal Extra loudness
    number(3936, 1.0f),                 // LdValNor Relative loudness for non-FM
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "64"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.68f),                // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.95f),                // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 0.8f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.7f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.4f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 1),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
};
constexpr PresetStep kCommon3Part2_1d003[] = {
    number(441, 0.25f),                 // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 1.8e+02f),              // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 2.25f),                // LdBsShBa Extra loudness - Bass shape - Badness
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 1.4e+02f),              // LdBsFilt Bass protection - Clip level
    number(215, 45.0f),                 // LdBsShap Bass protection - Deep bass boost
    number(419, 123561.0f),             // LdHiDees Extra loudness - De-esser limit
};
constexpr PresetStep kCommon3Part2_1d004[] = {
    number(441, 0.0f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 1.6e+02f),              // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 115.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 95.0f),                 // LdBsShap Bass protection - Deep bass boost
    number(419, 195812.0f),             // LdHiDees Extra loudness - De-esser limit
};
constexpr PresetStep kCommon3Part2_b0002[] = {
    number(441, 0.16f),                 // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 7e+01f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 0.58f),                // LdBsShBa Extra loudness - Bass shape - Badness
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 51.0f),                 // LdBsFilt Bass protection - Clip level
    number(215, 6e+01f),                // LdBsShap Bass protection - Deep bass boost
    number(419, 29197.0f),              // LdHiDees Extra loudness - De-esser limit
};
constexpr PresetStep kCommon3Part2_29001[] = {
    number(441, 0.5f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 2.2e+02f),              // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 0.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 8e+01f),                // LdBsFilt Bass protection - Clip level
    number(215, 2e+01f),                // LdBsShap Bass protection - Deep bass boost
    number(419, 57974.0f),              // LdHiDees Extra loudness - De-esser limit
};
constexpr PresetStep kCommon3Part3_1d003[] = {
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 3.0f),                 // LdGapNw Extra loudness - New highs gap protection
    number(3818, 1.0f),                 // LdGapBP Extra loudness - New highs gap protection - Bass priority
    number(3824, 4.0f),                 // LdGapBP Extra loudness - New highs gap protection - Highs vs. Bass Threshold
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    flag(3815, 0),                      // LdGapSE Extra loudness - Smoothe highs early
    number(397, 6.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 1),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
};
constexpr PresetStep kCommon3Part3_1d004[] = {
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 3.0f),                 // LdGapNw Extra loudness - New highs gap protection
    number(3818, 1.0f),                 // LdGapBP Extra loudness - New highs gap protection - Bass priority
    number(3824, 4.0f),                 // LdGapBP Extra loudness - New highs gap protection - Highs vs. Bass Threshold
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    flag(3815, 0),                      // LdGapSE Extra loudness - Smoothe highs early
    number(397, 1e+01f),                // LdQual Extra loudness - Clipping strictness
    flag(389, 1),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
};
constexpr PresetStep kCommon3Part3_b0002[] = {
    number(468, 0.42f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 4.0f),                 // LdGapNw Extra loudness - New highs gap protection
    number(3818, 0.5f),                 // LdGapBP Extra loudness - New highs gap protection - Bass priority
    number(3824, 4.0f),                 // LdGapBP Extra loudness - New highs gap protection - Highs vs. Bass Threshold
    flag(436, 0),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 0),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    flag(3815, 0),                      // LdGapSE Extra loudness - Smoothe highs early
    number(397, 2e+01f),                // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
};
constexpr PresetStep kCommon3Part3_29001[] = {
    number(468, 0.4f),                  // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 3.0f),                 // LdGapNw Extra loudness - New highs gap protection
    number(3818, 1.0f),                 // LdGapBP Extra loudness - New highs gap protection - Bass priority
    number(3824, 4.0f),                 // LdGapBP Extra loudness - New highs gap protection - Highs vs. Bass Threshold
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    flag(3815, 0),                      // LdGapSE Extra loudness - Smoothe highs early
    number(397, 2e+01f),                // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
};
constexpr PresetStep kCommon3Part4_1d003[] = {
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    number(3820, 2.0f),                 // LdMQual Extra loudness - Medium filtering steps
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.5f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy follow-up
    flag(3002, 0),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.16f),                 // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity
    number(547, 2e+01f),                // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 0),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
};
constexpr PresetStep kCommon3Part4_1d004[] = {
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.0525f),               // LdRefl Extra loudness - Reflection strength
    number(3820, 2.0f),                 // LdMQual Extra loudness - Medium filtering steps
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.0f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy follow-up
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity
    number(547, 19.8f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 0),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
};
constexpr PresetStep kCommon3Part4_b0002[] = {
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    number(3820, 2e+01f),               // LdMQual Extra loudness - Medium filtering steps
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.0f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy follow-up
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.014f),                // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 1.11f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.61f),                 // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity
    number(547, 15.6f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
};
constexpr PresetStep kCommon3Part4_29001[] = {
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    number(3820, 2.0f),                 // LdMQual Extra loudness - Medium filtering steps
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.0f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy follow-up
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.12f),                 // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.2f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity
    number(547, 2e+01f),                // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed
    flag(440, 0),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
};
constexpr PresetStep kCommon3Part5_1d003[] = {
    number(409, 6.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 8e+01f),                // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 4e+02f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.88f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.85f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(3828, 1.19f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 0.0f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new)
    number(398, 0.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.3f),                  // LdSmooSt Bass protection - Smoothe peak detection steepness
};
constexpr PresetStep kCommon3Part5_1d004[] = {
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 1.2e+02f),              // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 1.9e+02f),              // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.82f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.9f),                  // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(3828, 1.19f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 0.0f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new)
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.1f),                  // LdSmooSt Bass protection - Smoothe peak detection steepness
};
constexpr PresetStep kCommon3Part5_b0002[] = {
    number(409, 7.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 112.0f),                // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 1.6e+02f),              // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.7f),                  // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.32f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(3828, 1.15f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 0.81f),                 // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new)
    number(398, 8.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 1.49f),                 // LdSmooSt Bass protection - Smoothe peak detection steepness
};
constexpr PresetStep kCommon3Part5_29001[] = {
    number(409, 1e+01f),                // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 2.5e+02f),              // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 2.9e+02f),              // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.7f),                  // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.3f),                  // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(3828, 1.19f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 2.0f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new)
    number(398, 1e+01f),                // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 3.2f),                  // LdSmooSt Bass protection - Smoothe peak detection steepness
};
constexpr PresetStep kCommon3Part6_1d003[] = {
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 1.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.05f),                 // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.45f),                 // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 3.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud highs
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkling Highs
};
constexpr PresetStep kCommon3Part6_1d004[] = {
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)
    number(400, 0.0099f),               // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.0f),                  // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 2.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 0),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud highs
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkling Highs
};
constexpr PresetStep kCommon3Part6_b0002[] = {
    number(2844, 1.11f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.5f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)
    number(400, 0.0159f),               // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 7.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.22f),                 // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 1.21f),                 // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 1.92f),                 // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 2.35f),                 // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.12f),                 // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.12f),                 // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud highs
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkling Highs
};
constexpr PresetStep kCommon3Part6_29001[] = {
    number(2844, 2.0f),                 // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)
    number(400, 0.1872f),               // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 1e+01f),                // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.57f),                 // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 1.93f),                 // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 1.16f),                 // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 2.36f),                 // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.13f),                 // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.13f),                 // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 0),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud highs
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkling Highs
};
constexpr PresetStep kCommon3Part7_1d003[] = {
    number(3833, 1.0f),                 // LdDisSpM Extra loudness - Allow more distortion - Sparkling Highs Multiplier
    number(3831, 0.0f),                 // LdDisSmS Extra loudness - Allow more distortion - Sparkling Highs Soft Focus
    number(3829, 0.25f),                // LdDisPur Extra loudness - Allow more distortion - Sparkling Highs tone punch vs purity
    number(3830, 5e+01f),               // LdDisBig Extra loudness - Allow more distortion - Sparkling Highs Highs Brilliance
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.0f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 3e+01f),               // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kClipperCurveBass11_4),  // ClPEQ PER
};
constexpr PresetStep kCommon3Part7_1d004[] = {
    number(3833, 1.0f),                 // LdDisSpM Extra loudness - Allow more distortion - Sparkling Highs Multiplier
    number(3831, 0.0f),                 // LdDisSmS Extra loudness - Allow more distortion - Sparkling Highs Soft Focus
    number(3829, 0.25f),                // LdDisPur Extra loudness - Allow more distortion - Sparkling Highs tone punch vs purity
    number(3830, 5e+01f),               // LdDisBig Extra loudness - Allow more distortion - Sparkling Highs Highs Brilliance
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.0f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 9.2f),                 // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.18f),                // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kCurve2520_1d004),      // ClPEQ PER
};
constexpr PresetStep kCommon3Part7_b0002[] = {
    number(3833, 0.91f),                // LdDisSpM Extra loudness - Allow more distortion - Sparkling Highs Multiplier
    number(3831, 0.51f),                // LdDisSmS Extra loudness - Allow more distortion - Sparkling Highs Soft Focus
    number(3829, 0.0f),                 // LdDisPur Extra loudness - Allow more distortion - Sparkling Highs tone punch vs purity
    number(3830, 68.6f),                // LdDisBig Extra loudness - Allow more distortion - Sparkling Highs Highs Brilliance
    flag(2584, 1),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.08f),                // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kClipperCurveRise6_1),  // ClPEQ PER
};
constexpr PresetStep kCommon3Part7_29001[] = {
    number(3833, 1.0f),                 // LdDisSpM Extra loudness - Allow more distortion - Sparkling Highs Multiplier
    number(3831, 0.0f),                 // LdDisSmS Extra loudness - Allow more distortion - Sparkling Highs Soft Focus
    number(3829, 0.25f),                // LdDisPur Extra loudness - Allow more distortion - Sparkling Highs tone punch vs purity
    number(3830, 5e+01f),               // LdDisBig Extra loudness - Allow more distortion - Sparkling Highs Highs Brilliance
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.5f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kCurve2520_29001),      // ClPEQ PER
};

}  // namespace

const PresetSegment body_1d003[] = {
    kPnrPnEnableOff, kDeclipperPart1_1d003, kDeclipperPart2_1d003, kDeclipperPart3_1d003_1d004,
    kDequantizerDqEnableOffDqBits16, kDelossifierDLPrEnabOffDLPrEnabOn, kNoiseGate_1d003,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214, kCommon_1d003, kZadozerEdovovuz2Part1_1d003,
    kZadozerEdovovuz2Part2_1d003, kZadozerEdovovuz2Part3_1d003_1d004_b0002,
    kZadozerEdovovuz2Part4_1d003_1d004_b0002, kZadozerEdovovuz2Part5_1d003_1d004_b0002,
    kZadozerEdovovuz2Part6_1d003, kZadozerEdovovuz2Part7_1d003, kZadozerEdovovuz2Part8_1d003,
    kZadozerEdovovuz2XpSmL0_43228582, kZadozerEdovovuz2XpSmL0_85Mb3Frq0146_30255,
    kZadozerEdovovuz2Part11_1d003, kZadozerEdovovuz2Part12_1d003, kZadozerEdovovuz2NDChSe0NDLook0_9,
    kZadozerNDRmsBS10, kPhaseRotatorPrEnableOnPrFrq150, kPhaseEqualizer_1d003,
    kPreCompressorPart1_1d003, kPreCompressorPart2_1d003, kPreCompressorPart3_1d003,
    kPreCompressorBassAbEnabOffAbRelMax2, kPostAgcCompressorPart1_1d003,
    kPostAgcCompressorPart2_1d003, kPostAgcCompressorPart3_1d003, kStereoPart1_1d003,
    kStereoPart2_1d003, kStereoDelayPart1_1d003, kStereoDelayPart2_1d003,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizer_1d003, kDovoDuzeBiyfOn12On,
    kMultibandCompressor3Part1_1d003, kMultibandCompressor3Part2_1d003,
    kMultibandCompressor3Part3_1d003, kMultibandCompressor3Part4_1d003,
    kMultibandCompressor3Part5_1d003, kMultibandCompressor3Part6_1d003,
    kMultibandCompressor3Part7_1d003, kMultibandCompressor3Part8_1d003,
    kMultibandCompressor3Part9_1d003, kMultibandCompressor3Part10_1d003,
    kMultibandCompressor3Part11_1d003, kMultibandCompressor3Part12_1d003,
    kMultibandCompressor3Part13_1d003, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMultibandCompressor3M4RThres5ePlus01,
    kMultibandCompressor3M4RThres50V2, kMultibandCompressor3M4RTSpd0_00025,
    kMultibandCompressor3M4RNonL0, kMultibandCompressor3M4Peak1, kMultibandCompressor3Part15_1d003,
    kMultibandCompressor3Part16_1d003, kMultibandCompressor3Mb3FlatV0_75V2,
    kMultibandCompressor3Part17_1d003, kMultibandCompressor3Part18_1d003,
    kMultibandCompressor3Part19_1d003, kMultibandCompressor3Part20_1d003,
    kMultibandCompressor3Part21_1d003, kMultibandCompressor3Part22_1d003,
    kMultibandCompressor3Part23_1d003, kMultibandCompressor3Part24_1d003,
    kMultibandCompressor3Part25_1d003, kMultibandCompressor3Part26_1d003,
    kMultibandCompressor3Part27_1d003, kMultibandCompressor3Part28_1d003,
    kMultibandCompressorPart1_1d003, kMultibandCompressorPart2_1d003,
    kMultibandCompressorPart3_1d003, kMultibandCompressorPart4_1d003,
    kMultibandCompressorMbMaxB095881, kMultibandCompressor5Part1_1d003,
    kMultibandCompressor5Part2_1d003, kMultibandCompressor5Part3_1d003,
    kMultibandCompressor5Part4_1d003, kMultibandCompressor5Part5_1d003,
    kMultibandCompressor5Part6_1d003, kMultibandCompressor5Part7_1d003,
    kMultibandCompressor5Part8_1d003_1d004_b0002_29001, kMultibandCompressor5Part9_1d003,
    kMultibandCompressor5Part10_1d003, kMultibandCompressor5Part11_1d003,
    kMultibandCompressor5Part12_1d003_1d004, kMultibandCompressor5Part13_1d003,
    kMultibandCompressor5Part14_1d003, kMultibandCompressor5Part15_1d003,
    kMultibandCompressor5M4Peak1, kMultibandCompressor5Mb5ChSe1,
    kMultibandCompressor5Part16_1d003_1d004_29001, kMultibandCompressor5Part17_1d003_1d004_29001,
    kMultibandCompressor5Part18_1d003_1d004_29001, kMultibandCompressor5Part19_1d003,
    kMultibandCompressor5Part20_1d003, kMultibandCompressor5Part21_1d003_1d004,
    kMultibandCompressor5Part22_1d003, kMultibandCompressor5Part23_1d003,
    kMultibandCompressor5Part24_1d003, kMultibandCompressor5Mb5Coup0Mb5Coup0,
    kDeravovuVorezHiyfOnOffHiyfBLOCOn, kOutputFilterBpEnableOnBpHigFrq30BpPlModeNoBpLowFrq16000,
    kBassBoostBbEnableOnBbDrive0_02, kSinglebandCompressor2Part1_1d003,
    kSinglebandCompressor2Part2_1d003, kSinglebandCompressor2Part3_1d003,
    kSinglebandCompressor2Part4_1d003, kSinglebandCompressorSiEnabOffSiMaxVol0_8, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime10LoEnabFMOff,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75, kCommon3Part1_1d003, kCommon3Part2_1d003,
    kCommon3Part3_1d003, kCommon3Part4_1d003, kCommon3Part5_1d003, kCommon3Part6_1d003,
    kCommon3Part7_1d003, kMb5FlatCompatMb5FlatBOn,
};

const PresetSegment body_1d004[] = {
    kPnrPnEnableOff, kDeclipperPart1_1d004, kDeclipperPart2_1d004_b0002,
    kDeclipperPart3_1d003_1d004, kDequantizerDqEnableOffDqBits16, kDelossifier_1d004,
    kNoiseGateNoisEnabOff, kFmHissFmHiEnabOffFmHiHiMe7_5021214, kCommon_1d004,
    kZadozerEdovovuz2Part1_1d004, kZadozerEdovovuz2Part2_1d004,
    kZadozerEdovovuz2Part3_1d003_1d004_b0002, kZadozerEdovovuz2Part4_1d003_1d004_b0002,
    kZadozerEdovovuz2Part5_1d003_1d004_b0002, kZadozerEdovovuz2Part6_1d004_b0002_29001,
    kZadozerEdovovuz2Part7_1d004_b0002, kZadozerEdovovuz2Part8_1d004_b0002_29001,
    kZadozerEdovovuz2Part9_1d004_b0002, kZadozerEdovovuz2XpSmL0_85Mb3Frq0126,
    kZadozerEdovovuz2Part11_1d004_b0002, kZadozerEdovovuz2Part12_1d004_b0002,
    kZadozerEdovovuz2NDChSe0NDLook0_7, kZadozerEdovovuz2NDChSe0V2, kPhaseRotator_1d004,
    kPhaseEqualizer_1d004, kPreCompressorPart1_1d004, kPreCompressorPart2_1d004,
    kPreCompressorPart3_1d004, kPreCompressorBass_1d004, kPostAgcCompressorPart1_1d004,
    kPostAgcCompressorPart2_1d004, kPostAgcCompressorPart3_1d004, kStereoPart1_1d004,
    kStereoPart2_1d004, kStereoDelayPart1_1d004, kStereoDelayStDlMETH4eMinus05,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizer_1d004, kDovoDuze_1d004,
    kMultibandCompressor3Part1_1d004, kMultibandCompressor3Part2_1d004,
    kMultibandCompressor3Part3_1d004, kMultibandCompressor3Part4_1d004,
    kMultibandCompressor3Part5_1d004, kMultibandCompressor3Part6_1d004,
    kMultibandCompressor3Part7_1d004, kMultibandCompressor3Part8_1d004_b0002,
    kMultibandCompressor3Part9_1d004_b0002, kMultibandCompressor3Part10_1d004,
    kMultibandCompressor3Part11_1d004_b0002, kMultibandCompressor3Part12_1d004_b0002,
    kMultibandCompressor3Part13_1d004_b0002, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50, kMultibandCompressor3M4NSlAuROn, kMultibandCompressor3M4RNonL0,
    kMultibandCompressor3M4Peak1, kMultibandCompressor3Part15_1d004,
    kMultibandCompressor3Part16_1d004_b0002, kMultibandCompressor3Mb3FlatV0_75V2,
    kMultibandCompressor3Part17_1d004, kMultibandCompressor3Part18_1d004,
    kMultibandCompressor3Part19_1d004, kMultibandCompressor3Part20_1d004_b0002,
    kMultibandCompressor3Part21_1d004_b0002_29001, kMultibandCompressor3Part22_1d004_b0002_29001,
    kMultibandCompressor3Part23_1d004, kMultibandCompressor3Part24_1d004,
    kMultibandCompressor3Part25_1d004, kMultibandCompressor3Part26_1d004,
    kMultibandCompressor3Part27_1d004, kMultibandCompressor3MB3RmsBS22_285849,
    kMultibandCompressorPart1_1d004, kMultibandCompressorPart2_1d004,
    kMultibandCompressorPart3_1d004, kMultibandCompressorPart4_1d004,
    kMultibandCompressorPart5_1d004, kMultibandCompressor5Part1_1d004_29001,
    kMultibandCompressor5Part2_1d004_29001, kMultibandCompressor5Part3_1d004_29001,
    kMultibandCompressor5Part4_1d004_29001, kMultibandCompressor5Mb5Frq0818000V2,
    kMultibandCompressor5M4AThres50, kMultibandCompressor5Part6_1d004_29001,
    kMultibandCompressor5Part7_1d004_b0002_29001,
    kMultibandCompressor5Part8_1d003_1d004_b0002_29001, kMultibandCompressor5Part9_1d004_29001,
    kMultibandCompressor5Part10_1d004_29001, kMultibandCompressor5Part11_1d004,
    kMultibandCompressor5Part12_1d003_1d004, kMultibandCompressor5Part13_1d004_b0002_29001,
    kMultibandCompressor5Part14_1d004_b0002_29001, kMultibandCompressor5Part15_1d004_b0002_29001,
    kMultibandCompressor5M4Peak1, kMultibandCompressor5Mb5ChSe1,
    kMultibandCompressor5Part16_1d003_1d004_29001, kMultibandCompressor5Part17_1d003_1d004_29001,
    kMultibandCompressor5Part18_1d003_1d004_29001, kMultibandCompressor5Part19_1d004_29001,
    kMultibandCompressor5Part20_1d004, kMultibandCompressor5Part21_1d003_1d004,
    kMultibandCompressor5Part22_1d004, kMultibandCompressor5Part23_1d004,
    kMultibandCompressor5Part24_1d004_b0002, kMultibandCompressor5Mb5Coup0Mb5Coup0,
    kDeravovuVorez_1d004, kOutputFilter_1d004, kBassBoost_1d004, kSinglebandCompressor2Part1_1d004,
    kSinglebandCompressor2Part2_1d004, kSinglebandCompressor2Part3_1d004,
    kSinglebandCompressor2Part4_1d004, kSinglebandCompressor_1d004, kCommonHaEnabOff,
    kLossyCompressionOutputOptimization_1d004, kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75,
    kCommon3Part1_1d004, kCommon3Part2_1d004, kCommon3Part3_1d004, kCommon3Part4_1d004,
    kCommon3Part5_1d004, kCommon3Part6_1d004, kCommon3Part7_1d004,
};

const PresetSegment body_b0002_web[] = {
    kPnrPnEnableOff, kDeclipperPart1_b0002, kDeclipperPart2_1d004_b0002, kDeclipperPart3_b0002,
    kDequantizerDqEnableOffDqBits16, kDelossifierDLPrEnabOnDLPrEnabOn,
    kNoiseGateNoisEnabOnNoisLevl0_29747468, kFmHissFmHiEnabOffFmHiHiMe7_5, kCommonMainPreA0_53,
    kZadozerEdovovuz2Part1_b0002, kZadozerEdovovuz2Part2_b0002,
    kZadozerEdovovuz2Part3_1d003_1d004_b0002, kZadozerEdovovuz2Part4_1d003_1d004_b0002,
    kZadozerEdovovuz2Part5_1d003_1d004_b0002, kZadozerEdovovuz2Part6_1d004_b0002_29001,
    kZadozerEdovovuz2Part7_1d004_b0002, kZadozerEdovovuz2Part8_1d004_b0002_29001,
    kZadozerEdovovuz2Part9_1d004_b0002, kZadozerEdovovuz2XpSmL0_85Mb3Frq0126,
    kZadozerEdovovuz2Part11_1d004_b0002, kZadozerEdovovuz2Part12_1d004_b0002,
    kZadozerEdovovuz2NDChSe0NDLook0_7, kZadozerEdovovuz2NDChSe0V2, kPhaseRotatorPrEnableOnPrFrq510,
    kPhaseEqualizer_b0002, kPreCompressorPart1_b0002, kPreCompressorPart2_b0002,
    kPreCompressorPart3_b0002, kPreCompressorBassAbEnabOffAbRmPA1, kPostAgcCompressorPart1_b0002,
    kPostAgcCompressorPart2_b0002, kPostAgcCompressorPart3_b0002, kStereoPart1_b0002,
    kStereoPart2_b0002, kStereoDelayPart1_b0002, kStereoDelayStDlMETH4eMinus05,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizerEqOnOff, kDovoDuze_b0002,
    kMultibandCompressor3Part1_b0002, kMultibandCompressor3Part2_b0002,
    kMultibandCompressor3Part3_b0002, kMultibandCompressor3Part4_b0002,
    kMultibandCompressor3Part5_b0002, kMultibandCompressor3Part6_b0002,
    kMultibandCompressor3Part7_b0002, kMultibandCompressor3Part8_1d004_b0002,
    kMultibandCompressor3Part9_1d004_b0002, kMultibandCompressor3Part10_b0002,
    kMultibandCompressor3Part11_1d004_b0002, kMultibandCompressor3Part12_1d004_b0002,
    kMultibandCompressor3Part13_1d004_b0002, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50, kMultibandCompressor3M4NSlAuROn, kMultibandCompressor3M4RNonL0,
    kMultibandCompressor3M4Peak1, kMultibandCompressor3Part15_b0002,
    kMultibandCompressor3Part16_1d004_b0002, kMultibandCompressor3Mb3FlatV0_75V2,
    kMultibandCompressor3Part17_b0002, kMultibandCompressor3Part18_b0002,
    kMultibandCompressor3Part19_b0002, kMultibandCompressor3Part20_1d004_b0002,
    kMultibandCompressor3Part21_1d004_b0002_29001, kMultibandCompressor3Part22_1d004_b0002_29001,
    kMultibandCompressor3Part23_b0002, kMultibandCompressor3Part24_b0002,
    kMultibandCompressor3Part25_b0002, kMultibandCompressor3Part26_b0002,
    kMultibandCompressor3Part27_b0002, kMultibandCompressor3MB3RmsBS22_285849,
    kMultibandCompressorPart1_b0002, kMultibandCompressorPart2_b0002,
    kMultibandCompressorPart3_b0002, kMultibandCompressorPart4_b0002,
    kMultibandCompressorMbMaxB092200, kMultibandCompressor5Part1_b0002,
    kMultibandCompressor5Part2_b0002, kMultibandCompressor5Part3_b0002,
    kMultibandCompressor5Part4_b0002, kMultibandCompressor5Part5_b0002,
    kMultibandCompressor5Part6_b0002, kMultibandCompressor5Part7_1d004_b0002_29001,
    kMultibandCompressor5Part8_1d003_1d004_b0002_29001, kMultibandCompressor5Part9_b0002,
    kMultibandCompressor5Part10_b0002, kMultibandCompressor5Part11_b0002,
    kMultibandCompressor5Part12_b0002, kMultibandCompressor5Part13_1d004_b0002_29001,
    kMultibandCompressor5Part14_1d004_b0002_29001, kMultibandCompressor5Part15_1d004_b0002_29001,
    kMultibandCompressor5M4Peak1, kMultibandCompressor5Mb5ChSe1, kMultibandCompressor5Part16_b0002,
    kMultibandCompressor5Part17_b0002, kMultibandCompressor5Part18_b0002,
    kMultibandCompressor5Part19_b0002, kMultibandCompressor5Part20_b0002,
    kMultibandCompressor5Part21_b0002, kMultibandCompressor5Part22_b0002,
    kMultibandCompressor5Part23_b0002, kMultibandCompressor5Part24_1d004_b0002,
    kMultibandCompressor5Mb5Coup0Mb5Coup0, kDeravovuVorezHiyfOnOffHiyfBLOCOn, kOutputFilter_b0002,
    kBassBoost_b0002, kSinglebandCompressor2Si2EnabOff, kSinglebandCompressor2Part2_b0002,
    kSinglebandCompressor2Part3_b0002, kSinglebandCompressor2Part4_b0002,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime15LoEnabFMOff,
    kFinalLimiterFiLiEnabOffFiLiAmp1_5, kCommon3Part1_b0002, kCommon3Part2_b0002,
    kCommon3Part3_b0002, kCommon3Part4_b0002, kCommon3Part5_b0002, kCommon3Part6_b0002,
    kCommon3Part7_b0002,
};

const PresetSegment body_29001[] = {
    kPnrPnEnableOff, kDeclipperPart1_29001, kDeclipperPart2_29001, kDeclipperPart3_29001,
    kDequantizerDqEnableOffDqBits16, kDelossifierDLPrEnabOffDLPrEnabOn, kNoiseGate_29001,
    kFmHissFmHiEnabOffFmHiHiMe7_5, kCommonLevelsMainPreA10MainPosA1, kZadozerEdovovuz2Part1_29001,
    kZadozerEdovovuz2Part2_29001, kZadozerEdovovuz2Part3_29001, kZadozerEdovovuz2Part4_29001,
    kZadozerEdovovuz2Part5_29001, kZadozerEdovovuz2Part6_1d004_b0002_29001,
    kZadozerEdovovuz2Part7_29001, kZadozerEdovovuz2Part8_1d004_b0002_29001,
    kZadozerEdovovuz2Part9_29001, kZadozerEdovovuz2Part10_29001, kZadozerEdovovuz2Part11_29001,
    kZadozerEdovovuz2Part12_29001, kZadozerEdovovuz2NDChSe0, kZadozerEdovovuz2NDPkBV1_5678,
    kPhaseRotatorPrEnableOnPrFrq700PrRot4, kPhaseEqualizer_29001, kPreCompressorPart1_29001,
    kPreCompressorPart2_29001, kPreCompressorPart3_29001, kPreCompressorBass_29001,
    kPostAgcCompressorPart1_29001, kPostAgcCompressorPart2_29001, kPostAgcCompressorPart3_29001,
    kStereoPart1_29001, kStereoPart2_29001, kStereoDelayPart1_29001, kStereoDelayPart2_29001,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizer_29001, kDovoDuze_29001,
    kMultibandCompressor3Part1_29001, kMultibandCompressor3Part2_29001,
    kMultibandCompressor3Part3_29001, kMultibandCompressor3Part4_29001,
    kMultibandCompressor3Part5_29001, kMultibandCompressor3Part6_29001,
    kMultibandCompressor3Part7_29001, kMultibandCompressor3Part8_29001,
    kMultibandCompressor3Part9_29001, kMultibandCompressor3Part10_29001,
    kMultibandCompressor3Part11_29001, kMultibandCompressor3Part12_29001,
    kMultibandCompressor3Part13_29001, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50, kMultibandCompressor3M4NSlAuROn, kMultibandCompressor3M4RNonL0,
    kMultibandCompressor3M4Peak1, kMultibandCompressor3Part15_29001,
    kMultibandCompressor3Part16_29001, kMultibandCompressor3Mb3FlatV0_75V2,
    kMultibandCompressor3Mb3FlatV0_75, kMultibandCompressor3Part17_29001,
    kMultibandCompressor3Mb3Coup0Mb3CoupAOnV2, kMultibandCompressor3Part19_29001,
    kMultibandCompressor3Part20_29001, kMultibandCompressor3Part21_1d004_b0002_29001,
    kMultibandCompressor3Part22_1d004_b0002_29001, kMultibandCompressor3Part23_29001,
    kMultibandCompressor3Part24_29001, kMultibandCompressor3Part25_29001,
    kMultibandCompressor3Part26_29001, kMultibandCompressor3Part27_29001,
    kMultibandCompressor3Part28_29001, kMultibandCompressorPart1_29001,
    kMultibandCompressorPart2_29001, kMultibandCompressorPart3_29001,
    kMultibandCompressorPart4_29001, kMultibandCompressorPart5_29001,
    kMultibandCompressor5Part1_1d004_29001, kMultibandCompressor5Part2_1d004_29001,
    kMultibandCompressor5Part3_1d004_29001, kMultibandCompressor5Part4_1d004_29001,
    kMultibandCompressor5Mb5Frq0818000V2, kMultibandCompressor5M4AThres50,
    kMultibandCompressor5Part6_1d004_29001, kMultibandCompressor5Part7_1d004_b0002_29001,
    kMultibandCompressor5Part8_1d003_1d004_b0002_29001, kMultibandCompressor5Part9_1d004_29001,
    kMultibandCompressor5Part10_1d004_29001, kMultibandCompressor5Part11_29001,
    kMultibandCompressor5Part12_29001, kMultibandCompressor5Part13_1d004_b0002_29001,
    kMultibandCompressor5Part14_1d004_b0002_29001, kMultibandCompressor5Part15_1d004_b0002_29001,
    kMultibandCompressor5M4Peak1, kMultibandCompressor5Mb5ChSe1,
    kMultibandCompressor5Part16_1d003_1d004_29001, kMultibandCompressor5Part17_1d003_1d004_29001,
    kMultibandCompressor5Part18_1d003_1d004_29001, kMultibandCompressor5Part19_1d004_29001,
    kMultibandCompressor5Part20_29001, kMultibandCompressor5Part21_29001,
    kMultibandCompressor5Part22_29001, kMultibandCompressor5Part23_29001,
    kMultibandCompressor5Part24_29001, kMultibandCompressor5Part25_29001,
    kDeravovuVorezHiyfOnOffHiyfBLOCOn, kOutputFilter_29001, kBassBoost_29001,
    kSinglebandCompressor2Part1_29001, kSinglebandCompressor2Part2_29001,
    kSinglebandCompressor2Part3_29001, kSinglebandCompressor2Part4_29001,
    kSinglebandCompressorSiEnabOffSiAgMaxV35000, kCommonHaEnabOn,
    kLossyCompressionOutputOptimization_29001, kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75,
    kCommon3Part1_29001, kCommon3Part2_29001, kCommon3Part3_29001, kCommon3Part4_29001,
    kCommon3Part5_29001, kCommon3Part6_29001, kCommon3Part7_29001,
};

}  // namespace vantrel::body_tables
