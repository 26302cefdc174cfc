// The preset bodies of presets 0x300b, 0x1e002, 0x4001 and 0x4004 (Generic and
// Web) and 0x4003 (all four categories): every setting, curve points included,
// in body order. 0x1e002 has the layout of 0x300b with ten more PNR rows, no
// stereo switch and its own multiband, Dovo Duze and loudness rows. 0x4001,
// 0x4003 and 0x4004 share another layout; 0x4003 adds a BS412 lead-in and sets
// no stereo delay, and 0x4004 is 0x4003 without the lead-in, with its own
// values where they differ. Stretches that several bodies set alike are one
// segment, named by its section (A, B, ... where a section is cut into
// stretches) and by the bodies that use it where not all do. Curve points run
// from 10 Hz (point 0) upwards on the logarithmic scale of the equaliser
// curves. Each curve is a list of rows at its point indices (runs of one value
// and stretches), and a curve that bodies of other files send too is the one
// of presets/shared_curves.h.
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

constexpr auto kPhaseEqualizerCurve_300b = curve_points<256>({
    at(0, {59.79592f, 59.79592f}, kGiven),
    run(2, 4, 59.088436f, kChosen),
    run(5, 7, 56.96599f, kChosen),
    at(8, {54.84354f, 54.84354f}, kChosen),
    run(10, 12, 53.428574f, kChosen),
    at(13, {51.30612f, 51.30612f, 49.183674f}, kChosen),
    at(16, {49.183674f, 48.69898f, 48.69898f, 47.72959f, 47.72959f, 46.760204f, 46.27551f, 46.27551f}, kChosen),
    at(24, {45.30612f, 45.30612f, 44.336735f, 43.85204f, 43.85204f, 42.882652f, 42.397957f, 41.42857f}, kChosen),
    at(32, {41.42857f, 40.93112f, 40.433674f, 39.936222f, 39.438774f, 38.941326f, 38.44388f, 37.946426f}, kChosen),
    at(40, {37.44898f, 36.95153f, 36.454082f, 35.95663f, 35.459183f, 34.961735f, 34.464287f, 33.966835f}, kChosen),
    at(48, {33.469387f, 33.137753f, 32.80612f, 32.474487f, 32.142857f, 31.811224f, 31.479591f, 31.147959f}, kChosen),
    at(56, {30.816326f, 30.484694f, 30.15306f, 29.821428f, 29.489796f, 29.158163f, 28.82653f, 28.494898f}, kChosen),
    at(64, {28.163265f, 27.691326f, 27.219387f, 26.747448f, 26.275509f, 25.803572f, 25.331633f, 24.859694f}, kChosen),
    at(72, {24.387754f, 23.915815f, 23.443876f, 22.971937f, 22.5f, 22.02806f, 21.556122f, 21.084183f}, kChosen),
    at(80, {20.612244f, 19.948978f, 19.285713f, 18.622448f, 17.959183f, 17.295918f, 16.632652f, 15.969387f}, kChosen),
    at(88, {15.306122f, 14.642857f, 13.979591f, 13.316326f, 12.653061f, 11.989796f, 11.32653f, 10.663265f}, kChosen),
    at(96, {10.0f, 9.557823f, 9.115646f, 8.67347f, 8.231293f, 7.7891154f, 7.3469386f, 6.904762f}, kChosen),
    at(104, {6.4625845f, 6.0204077f, 5.578231f, 5.136054f, 4.693877f, 4.2517004f, 3.8095233f, 3.3673463f}, kChosen),
    at(112, {2.9251695f, 2.4217684f, 1.9183674f, 1.4149663f, 0.9115653f, 0.4081643f}, kChosen),
    run(118, 255, 0.0f, kGiven)});

constexpr auto kPreCompressorCurve_300b = curve_points<256>({
    run(0, 25, -12.0f, kGiven),
    at(26, {-11.813411f, -11.626822f, -11.626822f, -11.253644f, -11.067055f, -10.693877f}, kChosen),
    at(32, {-10.693877f, -10.530612f, -10.367347f, -10.204082f, -10.040816f, -9.877551f, -9.714286f, -9.551021f}, kChosen),
    at(40, {-9.387755f, -9.22449f, -9.061225f, -8.897959f, -8.734694f, -8.571428f, -8.408163f, -8.244898f}, kChosen),
    at(48, {-8.081633f, -7.821429f, -7.561225f, -7.3010206f, -7.0408163f, -6.7806125f, -6.520408f, -6.2602043f}, kChosen),
    at(56, {-6.0f, -5.7397957f, -5.479592f, -5.2193875f, -4.9591837f, -4.6989794f, -4.438775f, -4.178571f}, kChosen),
    at(64, {-3.918367f, -3.616954f, -3.3155413f, -3.0141284f, -2.7127156f, -2.4113028f, -2.10989f, -1.808477f}, kChosen),
    at(72, {-1.5070642f, -1.2056514f, -0.9042385f, -0.6028257f, -0.3014128f, 0.0f, 0.2448978f, 0.4897957f}, kChosen),
    at(80, {0.7346935f, 0.9336731f, 1.1326528f, 1.3316324f, 1.5306121f, 1.7295917f, 1.9285713f, 2.127551f}, kChosen),
    at(88, {2.3265307f, 2.5255103f, 2.72449f, 2.9234695f, 3.1224494f, 3.321429f, 3.5204086f, 3.7193882f}, kChosen),
    at(96, {3.9183679f, 4.0025516f, 4.0867352f, 4.170919f, 4.2551026f, 4.3392863f, 4.4234695f, 4.507653f}, kChosen),
    at(104, {4.591837f, 4.6760206f, 4.7602043f, 4.844388f, 4.9285717f}, kChosen),
    run(109, 112, 5.265306f, kChosen),
    at(113, {5.3265305f, 5.387755f, 5.4489794f, 5.4348507f, 5.420722f, 5.4065933f, 5.3924646f}, kChosen),
    at(120, {5.378336f, 5.3642073f, 5.350078f, 5.3359494f, 5.3218207f, 5.307692f, 5.2935634f, 5.2794347f}, kChosen),
    at(128, {5.265306f, 5.1301017f, 4.994898f, 4.859694f, 4.7244897f, 4.5892854f, 4.4540815f, 4.3188777f}, kChosen),
    at(136, {4.1836734f, 4.048469f, 3.9132652f, 3.7780612f, 3.642857f, 3.507653f, 3.372449f, 3.2372448f}, kChosen),
    at(144, {3.1020408f, 3.0122447f, 2.9224489f, 2.8326528f, 2.742857f, 2.653061f, 2.5632648f, 2.473469f}, kChosen),
    at(152, {2.383673f, 2.293877f}, kChosen),
    run(154, 159, 2.204081f, kGiven),
    at(160, {2.2857141f, 2.5357141f, 2.7857141f, 3.0357141f, 3.2857141f, 3.5357144f, 3.7857144f, 4.035714f}, kChosen),
    at(168, {4.2857146f, 4.5357146f, 4.7857146f, 5.0357146f, 5.2857146f, 5.5357146f, 5.7857146f, 6.0357146f}, kChosen),
    at(176, {6.2857146f, 6.3928576f, 6.5f, 6.607143f, 6.714286f, 6.821429f, 6.928571f, 7.035714f}, kChosen),
    at(184, {7.142857f, 7.25f, 7.357143f, 7.4642854f, 7.5714283f, 7.678571f, 7.7857137f, 7.8928566f}, kChosen),
    at(192, {7.9999995f}, kChosen),
    run(193, 197, 8.081633f, kGiven),
    at(198, {8.037106f, 7.992579f}, kChosen),
    at(200, {7.948052f, 7.903525f, 7.858998f, 7.814471f, 7.769944f, 7.725417f, 7.68089f, 7.636363f}, kChosen),
    at(208, {7.591836f, 7.5153055f, 7.438775f, 7.362244f, 7.2857137f, 7.209183f, 7.1326528f, 7.0561223f}, kChosen),
    at(216, {6.9795914f, 6.903061f, 6.8265305f, 6.75f, 6.673469f, 6.5969386f, 6.520408f, 6.4438777f}, kChosen),
    at(224, {6.367347f, 6.25f, 6.132653f, 6.015306f, 5.897959f, 5.7806125f, 5.663265f, 5.5459185f}, kChosen),
    at(232, {5.4285717f, 5.3112245f, 5.1938777f, 5.076531f, 4.9591837f, 4.841837f, 4.7244897f, 4.607143f}, kChosen),
    at(240, {4.489796f, 4.361516f, 4.2332363f, 4.1049566f, 3.9766765f, 3.8483965f, 3.7201166f, 3.5918367f}, kChosen),
    at(248, {3.463557f, 3.335277f, 3.2069972f, 3.0787172f, 2.9504375f, 2.8221576f, 2.6938777f, 2.6938777f}, kChosen)});

constexpr auto kPostAgcCompressorCurve_300b = curve_points<256>({
    at(0, {2.7755103f, 2.7755103f}, kGiven),
    run(2, 4, 2.6557825f, kChosen),
    run(5, 7, 2.2965987f, kChosen),
    at(8, {1.937415f, 1.937415f}, kChosen),
    run(10, 12, 1.6979591f, kChosen),
    at(13, {1.3387754f, 1.3387754f, 0.9795917f}, kChosen),
    at(16, {0.9795917f, 0.8163264f, 0.8163264f, 0.4897958f, 0.4897958f, 0.1632653f, 0.0f, 0.0f}, kChosen),
    at(24, {-0.1179139f, -0.1179139f, -0.3537416f, -0.4716555f, -0.4716555f, -0.7074833f, -0.8253971f, -1.0612249f}, kChosen),
    at(32, {-1.0612249f, -1.204082f, -1.3469392f, -1.4897963f, -1.6326534f, -1.7755105f, -1.9183677f, -2.0612247f}, kChosen),
    at(40, {-2.204082f, -2.346939f, -2.4897962f, -2.6326532f, -2.7755105f, -2.9183676f, -3.0612247f, -3.204082f}, kChosen),
    at(48, {-3.346939f, -3.5626824f, -3.778426f, -3.9941692f, -4.209913f, -4.4256563f, -4.6413994f, -4.857143f}, kChosen),
    at(56, {-5.0728865f, -5.28863f, -5.504373f, -5.7201166f, -5.93586f, -6.1516037f, -6.367347f, -6.0f}, kChosen),
    at(64, {-5.632653f, -5.3316326f, -5.0306125f, -4.729592f, -4.4285717f, -4.127551f, -3.8265307f, -3.5255103f}, kChosen),
    at(72, {-3.22449f, -2.9234698f, -2.6224494f, -2.321429f, -2.0204086f, -1.7193882f, -1.4183677f, -1.1173475f}, kChosen),
    at(80, {-0.8163271f, -0.6802726f, -0.5442181f, -0.4081635f, -0.272109f, -0.1360545f, 0.0f, 0.1061225f}, kChosen),
    at(88, {0.2122449f, 0.3183674f, 0.4244898f, 0.5306123f, 0.6367348f, 0.7428572f, 0.8489797f, 0.9551021f}, kChosen),
    at(96, {1.0612246f, 1.1428573f, 1.22449f}, kChosen),
    run(99, 121, 1.3061228f, kChosen),
    at(122, {1.22449f, 1.1428573f, 1.0612245f, 0.9795918f, 0.897959f, 0.8163263f}, kChosen),
    at(128, {0.7346935f, 0.6612242f, 0.5877548f, 0.5142855f, 0.4408161f, 0.3673467f, 0.2938774f, 0.220408f}, kChosen),
    at(136, {0.1469387f, 0.0734693f, 0.0f, -0.0544217f, -0.1088433f, -0.163265f, -0.2176867f, -0.2721083f}, kChosen),
    at(144, {-0.32653f, -0.4314864f, -0.5364428f, -0.6413992f, -0.7463557f, -0.8513121f, -0.9562685f}, kChosen),
    run(151, 157, -1.0612249f, kGiven),
    at(158, {-0.9795923f, -0.8979597f}, kChosen),
    at(160, {-0.8163271f, -0.7806128f, -0.7448984f, -0.7091841f, -0.6734698f, -0.6377554f, -0.6020411f, -0.5663268f}, kChosen),
    at(168, {-0.5306125f, -0.4948981f, -0.4591838f, -0.4234695f, -0.3877551f, -0.3520408f, -0.3163265f, -0.2806121f}, kChosen),
    at(176, {-0.2448978f, -0.1275509f, -0.010204f, 0.1071429f, 0.2244898f, 0.3418368f, 0.4591837f, 0.5765306f}, kChosen),
    at(184, {0.6938775f, 0.8112244f, 0.9285713f, 1.0459182f, 1.1632651f, 1.2806121f, 1.397959f, 1.5153059f}, kChosen),
    at(192, {1.6326528f, 1.7142854f, 1.7959179f, 1.8775505f}, kChosen),
    run(196, 212, 1.9591831f, kGiven),
    at(213, {1.9115641f, 1.8639451f, 1.8163261f}, kChosen),
    at(216, {1.768707f, 1.721088f, 1.673469f, 1.62585f, 1.578231f, 1.5306119f, 1.4829929f, 1.4353739f}, kChosen),
    at(224, {1.3877549f, 1.2335598f, 1.0793649f, 0.9251699f, 0.7709749f, 0.61678f, 0.462585f, 0.30839f}, kChosen),
    at(232, {0.154195f, 0.0f, -0.174927f, -0.3498541f, -0.5247811f, -0.6997081f, -0.8746351f, -1.0495622f}, kChosen),
    at(240, {-1.2244892f, -1.4379901f, -1.6514909f, -1.8649918f, -2.0784926f, -2.2919936f, -2.5054944f, -2.7189953f}, kChosen),
    at(248, {-2.9324963f, -3.145997f, -3.3594978f, -3.5729988f, -3.7864995f, -4.0000005f, -5.7142854f, -12.0f}, kChosen)});

constexpr auto kEqualizerCurve_300b = curve_points<256>({
    run(0, 9, 0.0f, kGiven),
    run(10, 32, 0.1224485f, kGiven),
    run(33, 39, 0.0612249f, kGiven),
    run(40, 43, 0.0f, kGiven),
    at(44, {-0.0612245f, -0.1224491f, -0.1836736f, -0.2448982f}, kChosen),
    at(48, {-0.3061227f, -0.5433676f, -0.7806124f, -1.0178573f, -1.2551022f, -1.4923469f, -1.7295918f, -1.9668367f}, kChosen),
    at(56, {-2.2040815f, 5.9999995f, 5.9387755f, 6.102041f, 6.265306f, 6.4285717f, 6.591837f, 6.755102f}, kChosen),
    at(64, {6.9183674f, 7.224489f}, kChosen),
    run(66, 72, 7.2040815f, kChosen),
    run(73, 81, 7.224489f, kGiven),
    at(82, {7.2081623f, 7.191836f, 7.1755095f, 7.159183f, 7.1428566f, 7.12653f}, kChosen),
    at(88, {7.1102037f, 7.0938773f, 7.077551f, 7.0612245f, 7.044898f, 7.0285716f, 7.0122447f, 6.9959183f}, kChosen),
    at(96, {6.979592f, 6.6122446f, 6.2448974f, 5.87755f, 5.217686f, 4.557822f, 3.8979585f, 3.2380948f}, kChosen),
    at(104, {2.578231f, 1.9183673f, 1.2585036f, 0.5986397f, -0.0612241f, -0.1377548f, -0.2142854f, -0.2908161f}, kChosen),
    at(112, {-0.3673468f, -0.3482141f, -0.3290815f, -0.3099488f, -0.2908161f, -0.2716835f, -0.2525508f, -0.2334181f}, kChosen),
    at(120, {-0.2142854f, -0.1951528f, -0.1760201f, -0.1568874f, -0.1377548f, -0.1186221f, -0.0994894f, -0.0803568f}, kChosen),
    at(128, {-0.0612241f, -0.0573976f, -0.0535711f, -0.0497446f, -0.0459181f, -0.0420916f, -0.0382651f, -0.0344386f}, kChosen),
    at(136, {-0.030612f, -0.0267855f, -0.022959f, -0.0191325f, -0.015306f, -0.0114795f, -0.007653f, -0.0038265f}, kChosen),
    at(144, {0.0f, -0.0038265f, -0.007653f, -0.0114795f, -0.015306f, -0.0191325f, -0.022959f, -0.0267855f}, kChosen),
    at(152, {-0.030612f, -0.0344386f, -0.0382651f, -0.0420916f, -0.0459181f, -0.0497446f, -0.0535711f, -0.0573976f}, kChosen),
    run(160, 176, -0.0612241f, kChosen),
    at(177, {-0.0573976f, -0.0535711f, -0.0497446f, -0.0459181f, -0.0420916f, -0.0382651f, -0.0344386f}, kChosen),
    at(184, {-0.030612f, -0.0267855f, -0.022959f, -0.0191325f, -0.015306f, -0.0114795f, -0.007653f, -0.0038265f}, kChosen),
    run(192, 194, 0.0f, kGiven),
    at(195, {0.0612249f, 0.1554164f, 0.2496078f, 0.3437993f, 0.4379907f}, kChosen),
    at(200, {0.5321822f, 0.6263737f, 0.7205651f, 0.8147566f, 0.9089481f, 1.0031395f, 1.097331f, 1.1915224f}, kChosen),
    at(208, {1.2857139f, 1.3591833f, 1.4326528f, 1.5061222f, 1.5795916f, 1.653061f, 1.7265306f, 1.8f}, kChosen),
    at(216, {1.8734694f, 1.9469388f}, kChosen),
    run(218, 222, 2.0204082f, kGiven),
    at(223, {1.989796f}, kChosen),
    at(224, {1.9591839f, 1.8673472f, 1.7755104f, 1.6836737f, 1.5918369f, 1.5000002f, 1.4081634f, 1.3163267f}, kChosen),
    at(232, {1.2244899f, 1.1326532f, 1.0408165f, 0.9489797f, 0.857143f, 0.7653062f, 0.6734695f, 0.5816327f}, kChosen),
    at(240, {0.489796f, 0.4183675f, 0.346939f, 0.2755105f, 0.2040819f, 0.1326534f, 0.0612249f}, kChosen),
    run(247, 249, -0.0612241f, kChosen),
    at(250, {-0.0918363f, -0.1301016f, -0.1683669f, -0.2066322f, -0.2448975f, -0.1224493f}, kChosen)});

constexpr auto kSinglebandCompressor2Curve_300b = curve_points<256>({
    at(0, {-1.3061228f, -1.3061228f}, kChosen),
    run(2, 4, -11.510204f, kGiven),
    run(5, 7, -10.748299f, kGiven),
    at(8, {-9.632653f, -9.632653f}, kGiven),
    run(10, 12, -9.35277f, kChosen),
    at(13, {-8.51312f, -8.51312f, -7.6734695f}, kChosen),
    at(16, {-7.6734695f, -7.07483f, -7.07483f, -5.877551f, -5.877551f, -4.877551f, -3.8775508f, -3.8775508f}, kChosen),
    at(24, {-1.8775506f, -1.8775506f, 0.7346935f, 0.8843534f, 0.8843534f, 1.1836731f, 1.333333f, 1.6326528f}, kChosen),
    at(32, {1.6326528f, 2.040816f, 2.4489794f, 2.8571427f}, kChosen),
    run(36, 54, 3.265306f, kChosen),
    at(55, {3.2108843f}, kChosen),
    at(56, {3.1564624f, 3.1020408f}, kChosen),
    run(58, 60, 3.265306f, kChosen),
    at(61, {3.1836734f, 3.1020408f, 3.0204082f}, kChosen),
    at(64, {2.9387755f, 2.8979592f, 2.857143f, 2.8163266f, 2.7755103f, 2.734694f, 2.6938777f, 2.6530614f}, kChosen),
    run(72, 75, 2.612245f, kChosen),
    at(76, {2.4380953f, 2.2639458f, 2.089796f, 1.9156466f}, kChosen),
    at(80, {1.7414969f, 1.5238098f, 1.3061227f, 1.0884356f, 0.8707485f, 0.6530613f, 0.4353742f, 0.2176871f}, kChosen),
    at(88, {0.0f, -0.3498543f, -0.6997085f, -1.0495628f, -1.399417f, -1.7492714f, -2.0991256f, -2.4489799f}, kChosen),
    at(96, {-11.918367f}, kGiven),
    run(97, 99, -12.0f, kChosen),
    at(100, {-11.510204f, -11.448979f, -11.387755f, -11.32653f}, kChosen),
    at(104, {-11.265306f}, kChosen),
    run(105, 127, -12.0f, kChosen),
    at(128, {-11.999999f}, kGiven),
    run(129, 140, -12.0f, kChosen),
    at(141, {-11.918367f, -11.918367f, -12.0f}, kChosen),
    at(144, {-12.0f, -12.000001f}, kChosen),
    run(146, 158, -12.0f, kChosen),
    run(159, 162, -11.836735f, kGiven),
    run(163, 166, -11.918367f, kGiven),
    run(167, 208, -12.0f, kChosen),
    at(209, {-11.995703f, -11.991406f, -11.98711f, -11.982814f, -11.978518f, -11.974221f, -11.969925f}, kChosen),
    at(216, {-11.965628f, -11.961331f, -11.957035f, -11.952739f, -11.948442f, -11.944146f, -11.93985f, -11.935554f}, kChosen),
    at(224, {-11.931257f, -11.926961f, -11.922665f, -11.918367f, -11.914071f, -11.909775f, -11.905478f, -11.901181f}, kChosen),
    at(232, {-11.896885f, -11.892589f, -11.888292f, -11.883995f, -11.879699f, -11.875402f, -11.871105f, -11.866809f}, kChosen),
    at(240, {-11.862513f, -11.858216f, -11.853921f, -11.849625f}, kChosen),
    run(244, 255, -11.918367f, kGiven)});

constexpr auto kPreCompressorCurve_4001_web = curve_points<256>({
    run(0, 4, -8.816326f, kGiven),
    run(5, 7, -8.911564f, kChosen),
    at(8, {-9.197278f, -9.197278f}, kChosen),
    run(10, 12, -9.387754f, kGiven),
    at(13, {-9.10204f, -9.10204f, -8.244898f}, kChosen),
    at(16, {-8.244898f, -8.165816f, -8.165816f, -8.007653f, -8.007653f, -7.84949f, -7.7704086f, -7.7704086f}, kChosen),
    at(24, {-7.612245f, -7.612245f, -7.454082f, -7.3750005f, -7.3750005f, -7.216837f, -7.1377554f, -6.9795923f}, kChosen),
    at(32, {-6.9795923f, -6.931123f, -6.882653f, -6.8341837f, -6.7857146f, -6.737245f, -6.6887755f, -6.640306f}, kChosen),
    at(40, {-6.591837f, -6.5433674f, -6.494898f, -6.4464283f, -6.3979588f, -6.349489f, -6.3010197f, -6.2525506f}, kChosen),
    at(48, {-6.204081f, -6.091836f, -5.9795914f, -5.8673463f, -5.755101f, -5.6428566f, -5.5306115f, -5.418367f}, kChosen),
    at(56, {-5.306122f, -5.1938767f, -5.081632f, -4.969387f, -4.857142f, -4.7448974f, -4.6326523f, -4.5204077f}, kChosen),
    at(64, {-4.4081626f, -4.219387f, -4.0306115f, -3.8418362f, -3.6530607f, -3.4642851f, -3.2755096f, -3.0867343f}, kChosen),
    at(72, {-2.8979588f, -2.7091832f, -2.520408f, -2.3316324f, -2.1428568f, -1.9540813f, -1.7653059f, -1.7857141f}, kChosen),
    at(80, {-1.3877549f, -1.1102039f, -0.8326529f, -0.555102f, -0.277551f, 0.0f, 0.1551021f, 0.3102041f}, kChosen),
    at(88, {0.4653062f, 0.6204082f, 0.7755103f, 0.9306124f, 1.0857145f, 1.2408165f, 1.3959185f, 1.5510206f}, kChosen),
    at(96, {1.7142853f, 1.7448975f, 1.7755098f, 1.806122f, 1.8367342f, 1.8673465f, 1.8979588f, 1.9285709f}, kChosen),
    at(104, {1.9591831f, 1.9897954f, 2.0204077f, 2.05102f, 2.0816321f, 2.1122444f, 2.1428566f, 2.1734688f}, kChosen),
    at(112, {2.204081f, 2.193877f, 2.183673f, 2.1734688f, 2.1632648f, 2.153061f, 2.1428566f, 2.1326528f}, kChosen),
    at(120, {2.1224487f, 2.1122446f, 2.1020405f, 2.0918365f, 2.0816326f, 2.0714283f, 2.0612245f, 2.0510204f}, kChosen),
    at(128, {2.0408163f, 2.0306122f, 2.0204082f, 2.0102043f, 2.0f, 1.989796f, 1.9795921f, 1.969388f}, kChosen),
    at(136, {1.959184f, 1.94898f, 1.9387759f, 1.9285719f, 1.9183677f, 1.9081638f, 1.8979598f, 1.8877558f}, kChosen),
    at(144, {1.8775517f, 1.928572f, 1.9795924f, 2.0306127f, 2.081633f, 2.1326537f, 2.1836739f}, kChosen),
    run(151, 154, 2.204081f, kChosen),
    at(155, {2.4387758f, 2.4897962f, 2.5408165f, 2.591837f, 2.6428573f}, kChosen),
    at(160, {2.6938777f, 2.739796f, 2.7857144f, 2.8316326f, 2.877551f, 2.9234693f, 2.9693878f, 3.015306f}, kChosen),
    at(168, {3.0612245f, 3.1071427f, 3.1530612f, 3.1989796f, 3.1785712f, 3.158163f, 3.3367345f, 3.382653f}, kChosen),
    at(176, {3.4285712f, 3.5357141f, 3.6428568f, 3.7499998f, 3.8571427f, 3.9642856f, 4.0714283f, 4.178571f}, kChosen),
    at(184, {4.285714f, 4.392857f, 4.5f, 4.607143f, 4.7142854f, 4.8214283f, 4.928571f, 5.035714f}, kChosen),
    at(192, {5.142857f, 5.163265f, 5.1836734f, 5.2040815f}, kChosen),
    run(196, 205, 5.2244897f, kGiven),
    at(206, {5.115646f, 5.0068026f}, kChosen),
    at(208, {4.897959f, 4.7244897f, 4.55102f, 4.377551f, 4.2040815f, 4.030612f, 3.857143f, 3.6836734f}, kChosen),
    at(216, {3.5102043f, 3.336735f, 3.1632655f, 2.9897962f, 2.8163269f, 2.6428573f, 2.469388f, 2.2959187f}, kChosen),
    at(224, {2.1224494f, 1.2244896f, 0.6938771f, 0.1632646f, -0.1632657f, -0.4829936f, -0.8027215f, -1.1224494f}, kChosen),
    at(232, {-1.4421773f, -1.7619052f, -2.081633f, -2.401361f, -2.721089f, -3.0408168f, -3.3605447f, -3.6802726f}, kChosen),
    at(240, {-4.0000005f, -4.234014f, -4.4680276f, -4.702041f, -4.9360547f, -5.1700683f, -5.404082f, -5.6380954f}, kChosen),
    at(248, {-5.872109f, -6.1061225f, -6.340136f, -6.5741496f, -6.808163f, -7.0421767f, -7.2761903f, -7.510204f}, kChosen)});

constexpr auto kPostAgcCompressorCurve_4001_web = curve_points<256>({
    at(0, {2.7755103f, 2.7755103f}, kGiven),
    run(2, 4, 2.6557825f, kChosen),
    run(5, 7, 2.2965987f, kChosen),
    at(8, {1.937415f, 1.937415f}, kChosen),
    run(10, 12, 1.6979591f, kChosen),
    at(13, {1.3387754f, 1.3387754f, 0.9795917f}, kChosen),
    at(16, {0.9795917f, 0.8163264f, 0.8163264f, 0.4897958f, 0.4897958f, 0.1632653f, 0.0f, 0.0f}, kChosen),
    at(24, {-0.1179139f, -0.1179139f, -0.3537416f, -0.4716555f, -0.4716555f, -0.7074833f, -0.8253971f, -1.0612249f}, kChosen),
    at(32, {-1.0612249f, -1.204082f, -1.3469392f, -1.4897963f, -1.6326534f, -1.7755105f, -1.9183677f, -2.0612247f}, kChosen),
    at(40, {-2.204082f, -2.346939f, -2.4897962f, -2.6326532f, -2.7755105f, -2.9183676f, -3.0612247f, -3.204082f}, kChosen),
    at(48, {-3.346939f, -3.5591838f, -3.7714288f, -3.9836738f, -4.1959186f, -4.4081635f, -4.6204085f, -4.8326535f}, kChosen),
    at(56, {-5.044898f, -5.257143f, -5.469388f, -5.681633f, -5.893878f, -6.1061225f, -6.3183675f, -6.5306125f}, kChosen),
    at(64, {-6.367347f, -6.367347f, -6.4489794f, -6.530612f, -6.6122446f, -6.693877f, -6.77551f}, kChosen),
    run(71, 76, -6.8571424f, kGiven),
    at(77, {-6.795918f, -6.7346935f, -6.673469f}, kChosen),
    at(80, {-6.6122446f, -6.510204f, -6.408163f, -6.3061223f, -6.2040815f, -6.102041f, -6.0f, -5.897959f}, kChosen),
    at(88, {-5.7959185f, -5.6938777f, -5.591837f, -5.4897957f, -5.3877554f, -5.2857146f, -5.1836734f, -5.0816326f}, kChosen),
    at(96, {-4.979592f, -4.9030614f, -4.826531f, -4.75f, -4.6734695f, -4.596939f, -4.5204086f, -4.4438777f}, kChosen),
    at(104, {-4.3673472f, -4.290817f, -4.2142863f, -4.1377554f, -4.061225f, -3.9846945f, -3.9081638f, -3.831633f}, kChosen),
    at(112, {-3.7551026f, -3.693878f, -3.6326535f, -3.571429f, -3.5102043f, -3.4489799f, -3.3877554f, -3.3265307f}, kChosen),
    at(120, {-3.2653062f, -3.2040818f, -3.142857f, -3.0816326f, -3.020408f, -2.9591835f, -2.897959f, -2.8367343f}, kChosen),
    at(128, {-2.7755098f, -2.693877f, -2.6122444f, -2.5306118f, -2.4489791f, -2.3673463f, -2.285714f, -2.204081f}, kChosen),
    at(136, {-2.1224484f, -2.0408156f, -1.9591831f, -1.8775504f, -1.7959177f, -1.714285f, -1.6326524f, -1.5510197f}, kChosen),
    at(144, {-1.469387f, -1.4132646f, -1.3571423f, -1.3010199f, -1.2448976f, -1.1887752f, -1.1326529f, -1.0765305f}, kChosen),
    at(152, {-1.0204082f, -0.9642858f, -0.9081634f, -0.8520411f, -0.7959187f, -0.7397964f, -0.683674f, -0.6275517f}, kChosen),
    at(160, {-0.5714293f, -0.4761911f, -0.3809529f, -0.2857147f, -0.1904764f, -0.0952382f, 0.0f, 0.0489796f}, kChosen),
    at(168, {0.0979591f, 0.1469387f, 0.1959183f, 0.2448979f, 0.2938774f, 0.342857f, 0.3918366f, 0.4408161f}, kChosen),
    at(176, {0.4897957f, 0.5612243f, 0.6326528f, 0.7040814f, 0.77551f, 0.8469385f, 0.9183671f, 0.9897957f}, kChosen),
    at(184, {1.0612242f, 1.1326528f, 1.2040814f, 1.27551f, 1.3469385f, 1.4183671f, 1.4897957f, 1.5612242f}, kChosen),
    at(192, {1.6326528f, 1.7142854f, 1.7959179f, 1.8775505f}, kChosen),
    run(196, 212, 1.9591831f, kGiven),
    at(213, {1.9115641f, 1.8639451f, 1.8163261f}, kChosen),
    at(216, {1.768707f, 1.721088f, 1.673469f, 1.62585f, 1.578231f, 1.5306119f, 1.4829929f, 1.4353739f}, kChosen),
    at(224, {1.3877549f, 1.2335598f, 1.0793649f, 0.9251699f, 0.7709749f, 0.61678f, 0.462585f, 0.30839f}, kChosen),
    at(232, {0.154195f, 0.0f, -0.174927f, -0.3498541f, -0.5247811f, -0.6997081f, -0.8746351f, -1.0495622f}, kChosen),
    at(240, {-1.2244892f, -1.40136f, -1.5782309f, -1.7551017f, -1.9319725f, -2.1088433f, -2.2857141f, -2.462585f}, kChosen),
    at(248, {-2.6394558f, -2.8163266f, -2.9931974f, -3.1700683f, -3.346939f, -4.0000005f, -5.7142854f, -12.0f}, kChosen)});

constexpr auto kEqualizerCurve_4001_web = curve_points<256>({
    run(0, 14, 9.0f, kGiven),
    at(15, {8.816326f}, kChosen),
    at(16, {8.816326f, 8.839285f, 8.839285f, 8.885203f, 8.885203f, 8.931122f, 8.954082f, 8.954082f}, kChosen),
    run(24, 29, 9.0f, kGiven),
    at(30, {8.959184f}, kChosen),
    run(31, 48, 8.877551f, kChosen),
    at(49, {8.938775f}, kChosen),
    run(50, 54, 9.0f, kGiven),
    at(55, {8.801021f}, kChosen),
    at(56, {8.602041f, 8.403061f, 8.204082f, 8.403061f, 8.602041f, 8.801021f, 9.0f, 8.938775f}, kChosen),
    at(64, {8.877551f, 8.9020405f, 8.926531f, 8.95102f, 8.975511f}, kChosen),
    run(69, 75, 9.0f, kGiven),
    at(76, {8.759476f, 8.518951f, 8.278426f, 8.037901f}, kChosen),
    at(80, {7.797376f, 7.5568514f, 7.3163266f, 7.0758014f, 6.8352766f, 6.594752f, 6.354227f, 6.1137023f}, kChosen),
    at(88, {5.8731775f, 5.6326528f, 5.204082f, 4.285714f, 2.877551f}, kChosen),
    run(93, 201, 0.0f, kGiven),
    run(202, 213, -0.0612241f, kChosen),
    run(214, 219, 0.0f, kGiven),
    at(220, {0.1224485f, 0.3520404f, 0.5816324f, 0.8112243f}, kChosen),
    at(224, {1.0408162f, 1.1020408f, 1.1632653f, 1.2244899f, 1.2857144f, 1.346939f, 1.4081635f, 1.4693881f}, kChosen),
    at(232, {1.5306126f}, kChosen),
    run(233, 237, 1.5918372f, kGiven),
    at(238, {1.4693873f, 1.0408162f}, kChosen),
    at(240, {0.3673468f, -0.489796f, -8.816326f}, kChosen),
    run(243, 246, -9.0f, kGiven),
    run(247, 249, -8.938776f, kGiven),
    at(250, {-8.877551f}, kGiven),
    run(251, 255, -8.938776f, kGiven)});

constexpr auto kPhaseEqualizerCurve_4001_web = curve_points<256>({
    run(0, 18, 10.0f, kGiven),
    at(19, {9.914966f, 9.914966f, 9.744897f}, kChosen),
    run(22, 25, 9.659863f, kChosen),
    at(26, {9.744897f, 9.829931f, 9.829931f}, kChosen),
    run(29, 33, 10.0f, kGiven),
    run(34, 47, 9.979591f, kChosen),
    run(48, 58, 10.0f, kGiven),
    at(59, {9.909297f, 9.818595f, 9.727892f}, kChosen),
    run(62, 69, 0.0f, kGiven),
    at(70, {-1.1564624f, -1.4399091f}, kChosen),
    at(72, {-1.7233558f, -2.0068026f, -2.2902493f, -2.573696f, -2.8571427f, -2.8571427f, -2.8367348f, -2.8367348f}, kChosen),
    at(80, {-2.8571427f, -2.8571427f, -2.6870747f}, kChosen),
    run(83, 86, -2.5170064f, kChosen),
    at(87, {-2.3129249f}, kChosen),
    at(88, {-2.1088433f, -1.9047618f, -1.7006803f, -1.4965987f, -1.2925172f, -1.0884356f, -0.8843541f, -0.6802725f}, kChosen),
    at(96, {-0.476191f, -0.3401362f, -0.2040815f}, kChosen),
    run(99, 255, 0.0f, kGiven)});

constexpr auto kEqualizerCurve_4003 = curve_points<256>({
    at(0, {-8.877551f, -8.877551f}, kChosen),
    run(2, 4, -8.602041f, kChosen),
    run(5, 7, 2.0816326f, kChosen),
    at(8, {2.1428573f, 2.1428573f}, kChosen),
    run(10, 12, 2.2040815f, kChosen),
    at(13, {2.2346938f, 2.2346938f}, kChosen),
    run(15, 25, 2.265306f, kChosen),
    run(26, 33, 2.2040815f, kChosen),
    at(34, {3.0612245f, 3.1224494f, 3.2448978f, 3.3061225f, 3.3673472f, 3.4897962f}, kChosen),
    at(40, {3.5510206f}, kChosen),
    run(41, 50, 3.6122448f, kChosen),
    at(51, {3.642857f}, kChosen),
    run(52, 55, 3.6734695f, kChosen),
    at(56, {3.7040818f, 3.734694f, 3.734694f, 3.765306f, 3.7959182f, 3.857143f, 6.122449f, 6.612245f}, kChosen),
    run(64, 68, 8.755102f, kChosen),
    at(69, {8.693877f, 8.724489f}, kChosen),
    run(71, 74, 8.693877f, kChosen),
    at(75, {8.755102f, 8.755102f}, kChosen),
    run(77, 82, 8.693877f, kChosen),
    run(83, 89, 8.755102f, kChosen),
    run(90, 201, 0.0f, kGiven),
    run(202, 213, -0.0612241f, kChosen),
    run(214, 219, 0.0f, kGiven),
    at(220, {0.1224485f, 0.3061227f, 0.6122451f, 0.7959185f}, kChosen),
    at(224, {1.0408162f, 1.1020408f, 1.2244896f, 1.2857141f, 1.3469388f, 1.4081638f, 1.4081638f, 1.5306122f}, kChosen),
    at(232, {1.5306122f}, kChosen),
    run(233, 237, 1.5918372f, kGiven),
    at(238, {1.4693873f, 1.0408162f}, kChosen),
    at(240, {0.3673468f, -0.489796f, -8.816326f}, kChosen),
    run(243, 246, -9.0f, kGiven),
    run(247, 249, -8.938776f, kGiven),
    at(250, {-8.877551f}, kGiven),
    run(251, 255, -8.938776f, kGiven)});

constexpr auto kPhaseEqualizerCurve_4003_4004 = curve_points<256>({
    at(0, {9.564626f, 9.564626f}, kGiven),
    run(2, 37, 10.0f, kGiven),
    at(38, {9.023809f, 8.884354f}, kChosen),
    at(40, {8.744898f, 8.605442f, 8.465986f, 8.32653f, 8.187075f, 8.047619f, 7.908163f, 7.768708f}, kChosen),
    at(48, {7.629252f, 7.489797f, 7.35034f, 7.210885f, 7.071429f, 6.931973f, 6.792518f, 6.653061f}, kChosen),
    at(56, {6.513606f, 6.37415f, 6.234694f, 6.095239f, 5.955782f, 5.816327f, 5.676871f, 5.537415f}, kChosen),
    at(64, {5.39796f, 5.258503f, 5.119048f, 4.979592f, 4.840136f, 4.700681f, 4.561224f, 4.421769f}, kChosen),
    at(72, {4.282313f, 4.142857f, 4.003401f, 3.863946f, 3.72449f, 3.585034f, 3.445578f, 3.306123f}, kChosen),
    at(80, {3.166667f, 3.027211f, 2.887755f, 2.748299f, 2.608844f, 2.469388f, 2.329932f, -0.544218f}, kChosen),
    at(88, {-0.612245f, -0.340136f, -0.204082f, -0.204082f}, kChosen),
    run(92, 96, -1.156462f, kGiven),
    at(97, {-1.428572f}, kGiven),
    run(98, 100, -1.496599f, kChosen),
    at(101, {-1.428572f}, kGiven),
    run(102, 105, -1.224489f, kGiven),
    at(106, {-1.088436f, -0.986395f, -0.884354f, -0.884354f, -0.816326f, -1.156462f}, kChosen),
    run(112, 117, 0.0f, kGiven),
    at(118, {-0.136055f}, kGiven),
    run(119, 124, -0.204082f, kGiven),
    run(125, 130, -0.136055f, kGiven),
    at(131, {-0.204082f, -0.204082f}, kGiven),
    run(133, 255, 0.0f, kGiven)});

constexpr auto kEqualizerCurve_4004 = curve_points<256>({
    at(0, {-8.877551f, -8.877551f}, kChosen),
    run(2, 4, -8.869898f, kChosen),
    run(5, 7, -8.858418f, kChosen),
    at(8, {-8.846938f, -8.846938f}, kChosen),
    run(10, 12, -8.839286f, kChosen),
    at(13, {-8.8278055f, -8.8278055f, -8.816326f}, kChosen),
    at(16, {-8.816326f, -8.825072f, -8.825072f, -8.842566f, -8.842566f, -8.860058f, -8.868805f, -8.868805f}, kChosen),
    at(24, {-8.886297f, -8.886297f, -8.90379f, -8.912537f, -8.912537f, -8.93003f, -8.938776f, -8.877551f}, kChosen),
    at(32, {-8.877551f}, kChosen),
    run(33, 36, -8.816326f, kChosen),
    at(37, {4.22449f, 4.714286f, 5.265306f}, kChosen),
    at(40, {5.5102034f, 5.540816f, 5.571428f, 5.6020403f, 5.6326528f, 5.663265f, 5.693877f, 5.7244897f}, kChosen),
    at(48, {5.755102f, 5.853061f, 5.9510207f, 6.0489798f, 6.146939f, 6.2448983f}, kChosen),
    run(54, 64, 6.183674f, kChosen),
    at(65, {6.168368f, 6.153062f, 6.1377554f, 6.1224494f, 6.1071434f, 6.091837f, 6.076531f}, kChosen),
    at(72, {6.061225f, 6.0459185f, 6.0306125f, 6.0153065f, 6.0f, 5.984694f, 5.969388f, 5.9540815f}, kChosen),
    at(80, {5.9387755f, 5.841837f, 5.744898f, 5.647959f, 5.55102f, 5.4540815f, 5.357143f}, kChosen),
    run(87, 91, 5.265306f, kChosen),
    at(92, {4.77551f, 4.469388f, 6.0408163f, 6.0204077f}, kChosen),
    at(96, {5.9999995f, 0.0612249f, 0.0653065f, 0.069388f, 0.0734696f, 0.0775512f, 0.0816328f, 0.0857143f}, kChosen),
    at(104, {0.0897959f, 0.0938775f, 0.0979591f, 0.1020406f, 0.1061222f, 0.1102038f, 0.1142854f, 0.1183669f}, kChosen),
    at(112, {0.1224485f, 0.1130294f, 0.1036103f, 0.0941912f, 0.084772f, 0.0753529f, 0.0659338f}, kChosen),
    run(119, 124, 0.0612249f, kChosen),
    run(125, 176, 0.0f, kGiven),
    at(177, {-0.1224487f}, kGiven),
    run(178, 184, -0.1836734f, kGiven),
    at(185, {-0.142857f, -0.1020405f}, kChosen),
    run(187, 199, -0.0612241f, kGiven),
    at(200, {-0.0408161f, -0.020408f}, kGiven),
    run(202, 209, 0.0f, kGiven),
    at(210, {-0.0306121f, -0.0612241f, 0.0612249f, -0.0612241f, -0.0612241f, 0.3061227f}, kChosen),
    at(216, {0.4217689f, 0.5374152f, 0.6530614f, 0.7687076f, 0.8843539f, 1.0000001f, 1.1156462f, 1.2312926f}, kChosen),
    at(224, {1.3469388f, 1.4387755f, 1.5306122f, 1.6224489f}, kChosen),
    run(228, 232, 1.7142856f, kGiven),
    at(233, {1.5765305f, 1.4387755f, 1.3010204f, 1.1632653f, 1.0255103f, 0.8877552f, 0.7500002f}, kChosen),
    at(240, {0.6122451f, 0.2448983f, 0.1836734f}, kChosen),
    run(243, 250, 0.061225f, kGiven),
    run(251, 254, 0.0f, kGiven),
    at(255, {0.122448f}, kGiven)});

constexpr PresetStep kDeclipperA_300b_4004[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),                // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
};

constexpr PresetStep kDeclipperB_300b_1e002_web[] = {
    number(366, 0.01666665f),           // DcTilDef Tilt default level
    number(368, -0.25f),                // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
};

constexpr PresetStep kDeclipperD_300b_1e002_web[] = {
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
};

constexpr PresetStep kDeclipperE_300b_4001_web_4003_4004[] = {
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symmetrical
};

constexpr PresetStep kDeclipperF_300b_1e002_web[] = {
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike (ms)
};

constexpr PresetStep kDeclipperG[] = {
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kNoiseGateA_300b[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.10652814f),            // NoisLevl Noise level
    number(218, 2.8764298f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.0f),                  // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 1.0f),                  // NoisLvl4 Relative noise gate level - Band 4
    number(222, 1.4006763f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 2.4827292f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 1.5499556f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kZadozerEdovovuz2B_300b_4001_web_4003_4004[] = {
    number(2282, 0.2f),                 // XpDetct Dynamics Detection - band 9
    number(2434, 1e-5f),                // XpFoll Follow speed - band 1
    number(2404, 0.4f),                 // XpSmR New method Multiply - band 1
    number(2414, 0.15f),                // XpSmR New method Subtract - band 1
};

constexpr PresetStep kZadozerEdovovuz2C_300b_4001_web_4003[] = {
    number(2424, 1.0f),                 // XpSmR New method Max - band 1
};

constexpr PresetStep kZadozerEdovovuz2D_300b_4001_web_4003_4004[] = {
    number(2435, 1e-5f),                // XpFoll Follow speed - band 2
    number(2405, 0.4f),                 // XpSmR New method Multiply - band 2
    number(2415, 0.15f),                // XpSmR New method Subtract - band 2
};

constexpr PresetStep kZadozerEdovovuz2E_300b_4001_web_4003[] = {
    number(2425, 1.0f),                 // XpSmR New method Max - band 2
};

constexpr PresetStep kZadozerEdovovuz2F_300b_4001_web_4003_4004[] = {
    number(2436, 1e-5f),                // XpFoll Follow speed - band 3
    number(2406, 0.4f),                 // XpSmR New method Multiply - band 3
    number(2416, 0.13f),                // XpSmR New method Subtract - band 3
};

constexpr PresetStep kZadozerEdovovuz2G_300b_4001_web_4003[] = {
    number(2426, 1.0f),                 // XpSmR New method Max - band 3
};

constexpr PresetStep kZadozerEdovovuz2H_300b_4001_web_4003_4004[] = {
    number(2437, 1e-5f),                // XpFoll Follow speed - band 4
    number(2407, 0.4f),                 // XpSmR New method Multiply - band 4
    number(2417, 0.1f),                 // XpSmR New method Subtract - band 4
};

constexpr PresetStep kZadozerEdovovuz2I_300b_4001_web_4003[] = {
    number(2427, 1.0f),                 // XpSmR New method Max - band 4
};

constexpr PresetStep kZadozerEdovovuz2J_300b_4001_web_4003_4004[] = {
    number(2438, 1e-5f),                // XpFoll Follow speed - band 5
    number(2408, 0.4f),                 // XpSmR New method Multiply - band 5
    number(2418, 0.1f),                 // XpSmR New method Subtract - band 5
};

constexpr PresetStep kZadozerEdovovuz2K_300b_4001_web_4003[] = {
    number(2428, 1.0f),                 // XpSmR New method Max - band 5
};

constexpr PresetStep kZadozerEdovovuz2L_300b_4001_web_4003_4004[] = {
    number(2439, 1e-5f),                // XpFoll Follow speed - band 6
    number(2409, 0.4f),                 // XpSmR New method Multiply - band 6
    number(2419, 0.1f),                 // XpSmR New method Subtract - band 6
};

constexpr PresetStep kZadozerEdovovuz2M_300b_4001_web_4003[] = {
    number(2429, 1.0f),                 // XpSmR New method Max - band 6
};

constexpr PresetStep kZadozerEdovovuz2N_300b_4001_web_4003_4004[] = {
    number(2440, 1e-5f),                // XpFoll Follow speed - band 7
    number(2410, 0.4f),                 // XpSmR New method Multiply - band 7
    number(2420, 0.13f),                // XpSmR New method Subtract - band 7
};

constexpr PresetStep kZadozerEdovovuz2O_300b_4001_web_4003[] = {
    number(2430, 1.0f),                 // XpSmR New method Max - band 7
};

constexpr PresetStep kZadozerEdovovuz2P_300b_4001_web_4003_4004[] = {
    number(2441, 1e-5f),                // XpFoll Follow speed - band 8
    number(2411, 0.4f),                 // XpSmR New method Multiply - band 8
    number(2421, 0.33f),                // XpSmR New method Subtract - band 8
};

constexpr PresetStep kZadozerEdovovuz2R_300b_4001_web_4003_4004[] = {
    number(2442, 1e-5f),                // XpFoll Follow speed - band 9
    number(2412, 0.4f),                 // XpSmR New method Multiply - band 9
    number(2422, 0.5f),                 // XpSmR New method Subtract - band 9
};

constexpr PresetStep kZadozerEdovovuz2S_300b_4001_web_4003[] = {
    number(2432, 1.0f),                 // XpSmR New method Max - band 9
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
};

constexpr PresetStep kPhaseRotatorA_300b[] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 70.0f),                 // PrFrq Start frequency
    number(259, 375.0f),                // PrSpd Start speed
    number(260, 3.65f),                 // PrRot Number of rotations
    number(261, 0.93f),                 // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseEqualizerA_300b[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 1.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kPhaseEqualizerCurve_300b),// PhEqPeq PEQ
};

constexpr PresetStep kPreCompressorA_300b[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 29354.4f),               // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.9f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.48f),                // AgMatStM Matrix mode L+R to L-R channel mix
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
    number(29, 8.504e-6f),              // AgUp_B01 Attack speed - Band 1
    number(31, 0.000456023f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 5.678e-6f),              // AgUp_B03 Attack speed - Band 3
    number(32, 0.00022564f),            // AgDn_B03 Decay speed - Band 3
    number(378, 5.0f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) -
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.5f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.92f),                 // AgRelHi Relative expected volume of highs
    number(270, 2.38f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kPreCompressorCurve_300b),// AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.12f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 1.6f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 73.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 16.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 0.12f),                // AHSepOff New style highs AGC - extra highs offset
    number(2750, 2.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 10000.0f),             // AHSepHFr New style highs AGC - highs frequency
    number(2752, 24.0f),                // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressorBassA_300b[] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 2.0f),                  // AbRelMax Maximum relative volume
    number(342, 5.0304e-5f),            // AbUp Attack speed
    number(343, 0.00214576f),           // AbDn Decay speed
    number(344, 2.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPostAgcCompressorA_300b[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 10.0f),                // Si1Aggr Aggressiveness
    number(1262, 0.5f),                 // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1265, 9.244676f),            // PACDwn Attack (time to drop 86%% in ms)
};

constexpr PresetStep kPostAgcCompressorB_300b_1e002_web[] = {
    number(3710, 50.0f),                // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
};

constexpr PresetStep kPostAgcCompressorC_300b[] = {
    number(1268, 2097152.0f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 0),                      // S3LBC Limit before compress
    number(1264, 105.02503f),           // PACUps Release (time to rise 10 dB in ms)
};

constexpr PresetStep kPostAgcCompressorD_300b_1e002_web[] = {
    number(3716, 50.0f),                // S3RThres Max Release Speed
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),                 // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),                 // S3RNonL Exponential Release
    number(1533, 25.0f),                // PACBrak Soft release start
    number(2457, 1.0f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
};

constexpr PresetStep kPostAgcCompressorE_300b[] = {
    number(2716, 1.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(1266, 0.1f),                 // PACGat Gate level
    text(1532, "RMS"),                  // PACDete Detection type
    number(3723, 1.0f),                 // S3Peak Peak mode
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
    number(1850, 1.5000001f),           // PACFAttF Fast Attack
};

constexpr PresetStep kPostAgcCompressorG_300b[] = {
    number(2614, 1.5677999f),           // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcCompressorCurve_300b),// PACPEQ PEQ
};

constexpr PresetStep kStereoA_300b[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 80.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.099999994f),           // StAzSpd AZIMUTH change speed
    flag(227, 0),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.35f),                 // StBoStr Stereo Boost strength
    number(229, 1.15f),                 // StBoMxIn Stereo Boost maximum amplification
};

constexpr PresetStep kStereoB[] = {
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
};

constexpr PresetStep kStereoDelayA_300b[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.25f),                // StDlLvl Boost
    number(2802, 10.0f),                // StDlChan Delay
    number(2804, 0.33f),                // StDlMax Limit below
    number(2805, 0.8f),                 // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 100.0f),               // StDlHipS Highpass start frequency
    number(2814, 500.0f),               // StDlHipE Highpass stop frequency
    number(2815, 16000.0f),             // StDlLopS Lowpass start frequency
    number(2816, 20000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.73f),                // StDlLopL Lowpass end level
};

constexpr PresetStep kStereoDelayB_300b_1e002_web[] = {
    number(2826, 0.75f),                // StDlPVES Peak detection volume effect strength
    number(2828, 4e-5f),                // StDlMETH Peak detection method 1 release speed
    number(2831, 1.3f),                 // StDlPDCM Peak detection contrast L+R
    number(2832, 2.5f),                 // StDlPDCS Peak detection contrast L-R
    number(2822, 0.02f),                // StDlPDAS Peak detection attack speed
    number(2823, 0.0008f),              // StDlPDRS Peak detection release speed
    number(2824, 0.5f),                 // StDlPDR2 Peak detection relative release speed for volume
    number(2821, 0.001f),               // StDlPDFS Peak detection drop speed
    number(2825, 1.0f),                 // StDlPDSM Peak detection response speedup multiplier
    number(2808, 0.099999994f),         // StDlPFAS Peak follow attack speed
    number(2809, 5e-5f),                // StDlPFRS Peak follow release speed
    number(2812, 16.0f),                // StDl2nd Secundary measurement speedup
    number(2810, 0.01f),                // StDlAtAS Attenuation attack speed
    number(2811, 0.001f),               // StDlAtRS Attenuation release speed
    number(2807, 1.4e-5f),              // StDlSOIT Switch off if too much stereo speed
    number(2820, 2.0f),                 // StDlLook Lookahead time
};

constexpr PresetStep kEqualizerA_300b[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_300b),  // EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3A_300b[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "Old"),                  // Mb34 Compressor Type
    number(1890, 2.2405257f),           // Mb3Dens Density
    number(1891, 1.2460972f),           // Mb3Aggr Aggressiveness
    number(830, 9.995393f),             // Mb3Drive Drive
    number(831, 0.15f),                 // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 1.0f),                 // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    flag(1893, 1),                      // Mb3HiMed Hide median
    number(829, 5.0f),                  // Mb3Bands Number of bands
    number(1866, 0.01731302f),          // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.1f),                 // Mb3Flat Flat frequency response new
};

constexpr PresetStep kMultibandCompressor3C_300b[] = {
    number(1879, 0.01f),                // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.85f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.75f),                // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.71f),                // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.35f),                // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.18f),                // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.6f),                 // Mb3LN1N Band coupling - N-1 -> N
    number(833, 74.37002f),             // Mb3Frq01 Center frequency band 1
    number(903, 5.0011263f),            // Si2Rat Ratio band 1
    number(913, 5.99985f),              // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 37.383476f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.0f),                  // Si2Brak Soft release start band 1
    number(834, 224.65544f),            // Mb3Frq02 Center frequency band 2
    number(904, 5.000364f),             // Si2Rat Ratio band 2
    number(914, 125.06229f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 600.0352f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.0f),                  // Si2Brak Soft release start band 2
    number(835, 850.4563f),             // Mb3Frq03 Center frequency band 3
    number(905, 2.9969785f),            // Si2Rat Ratio band 3
    number(915, 75.00606f),             // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 750.7201f),             // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.0f),                  // Si2Brak Soft release start band 3
    number(836, 2490.4292f),            // Mb3Frq04 Center frequency band 4
    number(906, 1.5979829f),            // Si2Rat Ratio band 4
    number(916, 44.997066f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 1000.069f),             // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),                  // Si2Brak Soft release start band 4
    number(837, 7500.6865f),            // Mb3Frq05 Center frequency band 5
    number(907, 1.6032374f),            // Si2Rat Ratio band 5
    number(917, 59.99812f),             // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 37.386654f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),                  // Si2Brak Soft release start band 5
    number(838, 24000.0f),              // Mb3Frq06 Center frequency band 6
    number(908, 1.6035905f),            // Si2Rat Ratio band 6
    number(918, 15.0061455f),           // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 37.365505f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 0.0f),                  // Si2Brak Soft release start band 6
    number(839, 24000.0f),              // Mb3Frq07 Center frequency band 7
    number(909, 1.6032374f),            // Si2Rat Ratio band 7
    number(919, 29.99634f),             // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 1000.0859f),            // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 0.0f),                  // Si2Brak Soft release start band 7
    number(840, 24000.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 2.0000458f),            // Si2Rat Ratio band 8
    number(920, 20.009909f),            // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 500.00348f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 0.0f),                  // Si2Brak Soft release start band 8
    number(841, 24000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 2.004033f),             // Si2Rat Ratio band 9
    number(921, 9.99914f),              // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 499.99792f),            // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 0.0f),                  // Si2Brak Soft release start band 9
    number(893, 27586.104f),            // Mb3Thre Threshold level band 1
    number(943, 8.0f),                  // Si2Knee Knee band 1
    number(953, 1664.0275f),            // Mb3Gat Gate level band 1
    number(963, 65825.61f),             // Mb3Lim Limit level band 1
    number(2703, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.77f),                 // Mb3AmpO Output Level band 1
    number(894, 16420.86f),             // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 1664.0275f),            // Mb3Gat Gate level band 2
    number(964, 261486.8f),             // Mb3Lim Limit level band 2
    number(2704, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 0.7f),                  // Mb3AmpO Output Level band 2
    number(895, 8232.627f),             // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 1664.0275f),            // Mb3Gat Gate level band 3
    number(965, 238249.77f),            // Mb3Lim Limit level band 3
    number(2705, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.3f),                  // Mb3AmpO Output Level band 3
    number(896, 2312.6406f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 1664.0275f),            // Mb3Gat Gate level band 4
    number(966, 188154.1f),             // Mb3Lim Limit level band 4
    number(2706, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.25f),                 // Mb3AmpO Output Level band 4
    number(897, 9233.396f),             // Mb3Thre Threshold level band 5
    number(947, 9.0f),                  // Si2Knee Knee band 5
    number(957, 1664.0275f),            // Mb3Gat Gate level band 5
    number(967, 103619.93f),            // Mb3Lim Limit level band 5
    number(2707, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 10358.895f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 1664.0275f),            // Mb3Gat Gate level band 6
    number(968, 103667.18f),            // Mb3Lim Limit level band 6
    number(2708, 2.13522f),             // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
    number(899, 2319.539f),             // Mb3Thre Threshold level band 7
    number(949, 12.0f),                 // Si2Knee Knee band 7
    number(959, 1035.0873f),            // Mb3Gat Gate level band 7
    number(969, 14387.865f),            // Mb3Lim Limit level band 7
    number(2709, 1.8009968f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.1f),                  // Mb3AmpO Output Level band 7
    number(900, 1843.6097f),            // Mb3Thre Threshold level band 8
    number(950, 12.0f),                 // Si2Knee Knee band 8
    number(960, 1033.6096f),            // Mb3Gat Gate level band 8
    number(970, 11585.053f),            // Mb3Lim Limit level band 8
    number(2710, 1.4589977f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.07f),                 // Mb3AmpO Output Level band 8
    number(901, 1841.9313f),            // Mb3Thre Threshold level band 9
    number(951, 15.0f),                 // Si2Knee Knee band 9
    number(961, 1035.4303f),            // Mb3Gat Gate level band 9
    number(971, 9830.639f),             // Mb3Lim Limit level band 9
    number(2711, 1.0589981f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
    number(871, 1.1f),                  // Mb3AmpO Output Level band 9
    number(2460, 0.5f),                 // MbAtGa Attack Gamma band 1
    number(2470, 1.5f),                 // MbRlGa Release Gamma band 1
    number(2495, 2.0f),                 // Si2UpTr Inertia band 1
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1
    number(2461, 0.5f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.5f),                 // MbRlGa Release Gamma band 2
    number(2496, 2.0f),                 // Si2UpTr Inertia band 2
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2
    number(2462, 0.5f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.5f),                 // MbRlGa Release Gamma band 3
    number(2497, 2.0f),                 // Si2UpTr Inertia band 3
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
    number(2463, 0.5f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.5f),                 // MbRlGa Release Gamma band 4
    number(2498, 2.0f),                 // Si2UpTr Inertia band 4
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4
    number(2464, 0.5f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.5f),                 // MbRlGa Release Gamma band 5
    number(2499, 2.0f),                 // Si2UpTr Inertia band 5
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5
    number(2465, 0.5f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.5f),                 // MbRlGa Release Gamma band 6
    number(2500, 2.0f),                 // Si2UpTr Inertia band 6
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
};

constexpr PresetStep kMultibandCompressor3I_300b[] = {
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
};

constexpr PresetStep kMultibandCompressor3J_300b_1e002_web[] = {
    number(1820, 4.004854f),            // Mb3FARat Fast Attack Ratio band 1
    number(1830, 16.036394f),           // Mb3FAttF Fast Attack band 1
    number(1840, 1.9969617f),           // Mb3FRelF Fast Release speedup band 1
    number(1856, 1.9941676f),           // Mb3FMin Loud burst minimum drop band 1
};

constexpr PresetStep kMultibandCompressor3K_300b_4004[] = {
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
};

constexpr PresetStep kMultibandCompressor3L_300b_1e002_web[] = {
    number(1821, 3.9945688f),           // Mb3FARat Fast Attack Ratio band 2
    number(1831, 12.238789f),           // Mb3FAttF Fast Attack band 2
    number(1841, 1.9969752f),           // Mb3FRelF Fast Release speedup band 2
    number(1857, 1.9975965f),           // Mb3FMin Loud burst minimum drop band 2
};

constexpr PresetStep kMultibandCompressor3M_300b_4004[] = {
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
};

constexpr PresetStep kMultibandCompressor3N_300b_1e002_web[] = {
    number(1822, 4.00393f),             // Mb3FARat Fast Attack Ratio band 3
    number(1832, 10.541202f),           // Mb3FAttF Fast Attack band 3
    number(1842, 1.9967726f),           // Mb3FRelF Fast Release speedup band 3
    number(1858, 1.9984603f),           // Mb3FMin Loud burst minimum drop band 3
};

constexpr PresetStep kMultibandCompressor3O_300b_4004[] = {
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
};

constexpr PresetStep kMultibandCompressor3P_300b_1e002_web[] = {
    number(1823, 4.0058045f),           // Mb3FARat Fast Attack Ratio band 4
    number(1833, 8.458648f),            // Mb3FAttF Fast Attack band 4
    number(1843, 1.997004f),            // Mb3FRelF Fast Release speedup band 4
    number(1859, 1.9975965f),           // Mb3FMin Loud burst minimum drop band 4
};

constexpr PresetStep kMultibandCompressor3Q_300b_4004[] = {
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
};

constexpr PresetStep kMultibandCompressor3R_300b_1e002_web[] = {
    number(1824, 4.0104895f),           // Mb3FARat Fast Attack Ratio band 5
    number(1834, 6.07752f),             // Mb3FAttF Fast Attack band 5
    number(1844, 1.9969715f),           // Mb3FRelF Fast Release speedup band 5
    number(1860, 1.9941626f),           // Mb3FMin Loud burst minimum drop band 5
};

constexpr PresetStep kMultibandCompressor3S_300b_4004[] = {
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
};

constexpr PresetStep kMultibandCompressor3T_300b_1e002_web[] = {
    number(1825, 4.0020547f),           // Mb3FARat Fast Attack Ratio band 6
    number(1835, 4.2808642f),           // Mb3FAttF Fast Attack band 6
    number(1845, 1.9968071f),           // Mb3FRelF Fast Release speedup band 6
    number(1861, 1.998461f),            // Mb3FMin Loud burst minimum drop band 6
};

constexpr PresetStep kMultibandCompressor3U_300b_4003_4004[] = {
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
};

constexpr PresetStep kMultibandCompressor3V_300b_1e002_web[] = {
    number(1826, 3.9973783f),           // Mb3FARat Fast Attack Ratio band 7
    number(1836, 3.6020982f),           // Mb3FAttF Fast Attack band 7
    number(1846, 1.9965118f),           // Mb3FRelF Fast Release speedup band 7
    number(1862, 1.995878f),            // Mb3FMin Loud burst minimum drop band 7
};

constexpr PresetStep kMultibandCompressor3W_300b_4003_4004[] = {
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
};

constexpr PresetStep kMultibandCompressor3X_300b_1e002_web[] = {
    number(1827, 2.9752038f),           // Mb3FARat Fast Attack Ratio band 8
    number(1837, 2.919368f),            // Mb3FAttF Fast Attack band 8
    number(1847, 1.9952364f),           // Mb3FRelF Fast Release speedup band 8
    number(1863, 1.9975973f),           // Mb3FMin Loud burst minimum drop band 8
};

constexpr PresetStep kMultibandCompressor3Y_300b[] = {
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
};

constexpr PresetStep kMultibandCompressor3Z1_300b_1e002_web[] = {
    number(1828, 2.1606524f),           // Mb3FARat Fast Attack Ratio band 9
    number(1838, 2.1229255f),           // Mb3FAttF Fast Attack band 9
    number(1848, 1.9965099f),           // Mb3FRelF Fast Release speedup band 9
    number(1864, 1.9984555f),           // Mb3FMin Loud burst minimum drop band 9
    number(3041, 50.0f),                // M4AThres Max Attack Speed band 1
    flag(3746, 1),                      // M4NSlAuA Auto Fix Attack Shape band 1
    number(3051, 0.5029353f),           // M4NSlowA Attack Shape band 1
    number(3061, 1.0f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3071, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3042, 50.0f),                // M4AThres Max Attack Speed band 2
    flag(3747, 1),                      // M4NSlAuA Auto Fix Attack Shape band 2
    number(3052, 0.5035833f),           // M4NSlowA Attack Shape band 2
    number(3062, 1.0f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3072, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3043, 50.0f),                // M4AThres Max Attack Speed band 3
    flag(3748, 1),                      // M4NSlAuA Auto Fix Attack Shape band 3
    number(3053, 0.5022969f),           // M4NSlowA Attack Shape band 3
    number(3063, 1.0f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3073, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3044, 50.0f),                // M4AThres Max Attack Speed band 4
    flag(3749, 1),                      // M4NSlAuA Auto Fix Attack Shape band 4
    number(3054, 0.50511545f),          // M4NSlowA Attack Shape band 4
    number(3064, 1.0f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3074, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3045, 50.0f),                // M4AThres Max Attack Speed band 5
    flag(3750, 1),                      // M4NSlAuA Auto Fix Attack Shape band 5
    number(3055, 0.50746894f),          // M4NSlowA Attack Shape band 5
    number(3065, 1.0f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3075, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3046, 50.0f),                // M4AThres Max Attack Speed band 6
    flag(3751, 1),                      // M4NSlAuA Auto Fix Attack Shape band 6
    number(3056, 0.49717736f),          // M4NSlowA Attack Shape band 6
    number(3066, 1.0f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3076, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3047, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3752, 1),                      // M4NSlAuA Auto Fix Attack Shape band 7
    number(3057, 0.5051118f),           // M4NSlowA Attack Shape band 7
    number(3067, 1.0f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3077, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3048, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3753, 1),                      // M4NSlAuA Auto Fix Attack Shape band 8
    number(3058, 0.5074692f),           // M4NSlowA Attack Shape band 8
    number(3068, 1.0f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3078, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3049, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3754, 1),                      // M4NSlAuA Auto Fix Attack Shape band 9
    number(3059, 0.5074692f),           // M4NSlowA Attack Shape band 9
    number(3069, 1.0f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3079, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3081, 50.0f),                // M4RThres Max Release Speed band 1
    flag(3756, 1),                      // M4NSlAuR Auto Fix Release Shape band 1
    number(3091, 0.4954142f),           // M4NSlowR Release Shape band 1
    number(3101, 1.0f),                 // M4RSlow Release Oil Temperature Effect band 1
    number(3111, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 1
    number(3121, 0.0f),                 // M4RNonL Exponential Release band 1
    number(3082, 50.0f),                // M4RThres Max Release Speed band 2
    flag(3757, 1),                      // M4NSlAuR Auto Fix Release Shape band 2
    number(3092, 0.4954133f),           // M4NSlowR Release Shape band 2
    number(3102, 1.0f),                 // M4RSlow Release Oil Temperature Effect band 2
    number(3112, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 2
    number(3122, 0.0f),                 // M4RNonL Exponential Release band 2
    number(3083, 50.0f),                // M4RThres Max Release Speed band 3
    flag(3758, 1),                      // M4NSlAuR Auto Fix Release Shape band 3
    number(3093, 0.49528378f),          // M4NSlowR Release Shape band 3
    number(3103, 1.0f),                 // M4RSlow Release Oil Temperature Effect band 3
    number(3113, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 3
    number(3123, 0.0f),                 // M4RNonL Exponential Release band 3
    number(3084, 50.0f),                // M4RThres Max Release Speed band 4
    flag(3759, 1),                      // M4NSlAuR Auto Fix Release Shape band 4
    number(3094, 500.0f),               // M4NSlowR Release Shape band 4
    number(3104, 1.0f),                 // M4RSlow Release Oil Temperature Effect band 4
    number(3114, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 4
    number(3124, 0.0f),                 // M4RNonL Exponential Release band 4
    number(3085, 50.0f),                // M4RThres Max Release Speed band 5
    flag(3760, 1),                      // M4NSlAuR Auto Fix Release Shape band 5
    number(3095, 500.0f),               // M4NSlowR Release Shape band 5
    number(3105, 1.0f),                 // M4RSlow Release Oil Temperature Effect band 5
    number(3115, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 5
    number(3125, 0.0f),                 // M4RNonL Exponential Release band 5
    number(3086, 50.0f),                // M4RThres Max Release Speed band 6
    flag(3761, 1),                      // M4NSlAuR Auto Fix Release Shape band 6
    number(3096, 500.0f),               // M4NSlowR Release Shape band 6
    number(3106, 1.0f),                 // M4RSlow Release Oil Temperature Effect band 6
    number(3116, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 6
    number(3126, 0.0f),                 // M4RNonL Exponential Release band 6
    number(3087, 50.0f),                // M4RThres Max Release Speed band 7
    flag(3762, 1),                      // M4NSlAuR Auto Fix Release Shape band 7
    number(3097, 500.0f),               // M4NSlowR Release Shape band 7
    number(3107, 1.0f),                 // M4RSlow Release Oil Temperature Effect band 7
    number(3117, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 7
    number(3127, 0.0f),                 // M4RNonL Exponential Release band 7
    number(3088, 50.0f),                // M4RThres Max Release Speed band 8
    flag(3763, 1),                      // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 500.0f),               // M4NSlowR Release Shape band 8
    number(3108, 1.0f),                 // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),                 // M4RNonL Exponential Release band 8
    number(3089, 50.0f),                // M4RThres Max Release Speed band 9
    flag(3764, 1),                      // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 500.0f),               // M4NSlowR Release Shape band 9
    number(3109, 1.0f),                 // M4RSlow Release Oil Temperature Effect band 9
};

constexpr PresetStep kMultibandCompressor3Z2_300b[] = {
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
    number(3151, 1.0f),                 // M4Peak Peak mode band 1
    flag(3131, 0),                      // M4B1770 ITU-BS.1770 band 1
};

constexpr PresetStep kMultibandCompressor3Z3_300b_1e002_web[] = {
    number(3171, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3161, 200.0f),               // M4LPFS Lowpass Filter frequency band 1
    number(3152, 1.0f),                 // M4Peak Peak mode band 2
};

constexpr PresetStep kMultibandCompressor3Z4_300b[] = {
    flag(3132, 0),                      // M4B1770 ITU-BS.1770 band 2
};

constexpr PresetStep kMultibandCompressor3Z5_300b_1e002_web[] = {
    number(3172, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3162, 200.0f),               // M4LPFS Lowpass Filter frequency band 2
    number(3153, 1.0f),                 // M4Peak Peak mode band 3
};

constexpr PresetStep kMultibandCompressor3Z6_300b[] = {
    flag(3133, 0),                      // M4B1770 ITU-BS.1770 band 3
};

constexpr PresetStep kMultibandCompressor3Z8_300b[] = {
    number(993, 16.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.77f),                // Mb3FlatV Flat band tops value band 1
    number(984, 12.0f),                 // Mb3Steep Steepness left band 2
    number(994, 41.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 20.0f),                 // Mb3Steep Steepness left band 3
    number(995, 34.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.77f),                // Mb3FlatV Flat band tops value band 3
    number(986, 20.0f),                 // Mb3Steep Steepness left band 4
    number(996, 23.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
    number(987, 25.0f),                 // Mb3Steep Steepness left band 5
    number(997, 25.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.78f),                // Mb3FlatV Flat band tops value band 5
    number(988, 20.0f),                 // Mb3Steep Steepness left band 6
    number(998, 48.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.7f),                 // Mb3FlatV Flat band tops value band 6
    number(989, 48.0f),                 // Mb3Steep Steepness left band 7
    number(999, 48.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 48.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 48.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 64.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 2.8277e-5f),           // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.0f),                 // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.0f),                 // Mb3Coup Band 1 coupling to band 4
    number(2885, 1e-9f),                // Mb3Coup Band 1 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3Z9_300b_1e002_web[] = {
    number(2886, 0.0f),                 // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
};

constexpr PresetStep kMultibandCompressor3Z10_300b[] = {
    flag(2981, 0),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 0),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.0f),                 // Mb3Coup Band 2 coupling to band 1
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.000776209f),         // Mb3Coup Band 2 coupling to band 3
};

constexpr PresetStep kMultibandCompressor3Z11_300b_1e002_web[] = {
    number(2894, 0.0f),                 // Mb3Coup Band 2 coupling to band 4
    number(2895, 0.0f),                 // Mb3Coup Band 2 coupling to band 5
    number(2896, 0.0f),                 // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.0f),                 // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
};

constexpr PresetStep kMultibandCompressor3Z12_300b[] = {
    flag(2982, 0),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 0),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.0f),                 // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.002260477f),         // Mb3Coup Band 3 coupling to band 2
};

constexpr PresetStep kMultibandCompressor3Z13_300b_1e002_web[] = {
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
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
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
};

constexpr PresetStep kMultibandCompressor3Z14_300b[] = {
    number(2915, 0.01287701f),          // Mb3Coup Band 4 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3Z15_300b_1e002_web[] = {
    number(2916, 0.0f),                 // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.0f),                 // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 0.0f),                 // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.0f),                 // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.0f),                 // Mb3Coup Band 5 coupling to band 3
};

constexpr PresetStep kMultibandCompressor3Z16_300b[] = {
    number(2924, 0.001845411f),         // Mb3Coup Band 5 coupling to band 4
};

constexpr PresetStep kMultibandCompressor3Z17_300b_1e002_web[] = {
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
};

constexpr PresetStep kMultibandCompressor3Z18_300b[] = {
    number(2935, 0.003526447f),         // Mb3Coup Band 6 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3Z19_300b_1e002_web[] = {
    number(2936, 1.0f),                 // Mb3Coup Band 6 coupling to band 6
    number(2937, 0.0f),                 // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.0f),                 // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.0f),                 // Mb3Coup Band 6 coupling to band 9
    flag(2986, 1),                      // Mb3CoupA Band 6 coupling automatic
    flag(2996, 1),                      // Mb3CoupN Band 6 coupling normalize
};

constexpr PresetStep kMultibandCompressor3Z20_300b[] = {
    number(2941, 2.2504e-5f),           // Mb3Coup Band 7 coupling to band 1
    number(2942, 6.0311e-5f),           // Mb3Coup Band 7 coupling to band 2
    number(2943, 0.000512264f),         // Mb3Coup Band 7 coupling to band 3
    number(2944, 0.00254931f),          // Mb3Coup Band 7 coupling to band 4
    number(2945, 0.008757121f),         // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.04683413f),          // Mb3Coup Band 7 coupling to band 6
};

constexpr PresetStep kMultibandCompressor3Z21_300b_1e002_web[] = {
    number(2947, 1.0f),                 // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.0f),                 // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.0f),                 // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),                      // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),                      // Mb3CoupN Band 7 coupling normalize
};

constexpr PresetStep kMultibandCompressor3Z22_300b[] = {
    number(2951, 2.7446e-5f),           // Mb3Coup Band 8 coupling to band 1
    number(2952, 0.000119231f),         // Mb3Coup Band 8 coupling to band 2
};

constexpr PresetStep kMultibandCompressor3Z26_300b[] = {
    number(2968, 0.75f),                // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 0),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
    number(853, 0.8f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
};

constexpr PresetStep kMultibandCompressor3Z27_300b_1e002_web[] = {
    number(883, 0.0f),                  // Mb3FB Feedback band 1
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.0025f),              // Mb3LimD Limiter attack distortion band 1
};

constexpr PresetStep kMultibandCompressor3Z28_300b[] = {
    number(854, 0.8f),                  // Mb3ChSe Channel separation band 2
};

constexpr PresetStep kMultibandCompressor3Z29_300b_1e002_web[] = {
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 0.0f),                  // Mb3FB Feedback band 2
    number(1868, 3.1f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.04f),                // Mb3LimD Limiter attack distortion band 2
};

constexpr PresetStep kMultibandCompressor3Z30_300b[] = {
    number(855, 0.8f),                  // Mb3ChSe Channel separation band 3
};

constexpr PresetStep kMultibandCompressor3Z31_300b_1e002_web[] = {
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 0.0f),                  // Mb3FB Feedback band 3
    number(1869, 2.6f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.04f),                // Mb3LimD Limiter attack distortion band 3
};

constexpr PresetStep kMultibandCompressor3Z32_300b[] = {
    number(856, 0.8f),                  // Mb3ChSe Channel separation band 4
};

constexpr PresetStep kMultibandCompressor3Z33_300b_1e002_web[] = {
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 0.0f),                  // Mb3FB Feedback band 4
    number(1870, 2.1f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.04f),                // Mb3LimD Limiter attack distortion band 4
};

constexpr PresetStep kMultibandCompressor3Z34_300b[] = {
    number(857, 0.8f),                  // Mb3ChSe Channel separation band 5
};

constexpr PresetStep kMultibandCompressor3Z35_300b_1e002_web[] = {
    text(877, "RMS (improved)"),        // Mb3Dete Detection type band 5
    number(887, 0.0f),                  // Mb3FB Feedback band 5
    number(1871, 1.5f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.04f),                // Mb3LimD Limiter attack distortion band 5
};

constexpr PresetStep kMultibandCompressor3Z36_300b[] = {
    number(858, 0.8f),                  // Mb3ChSe Channel separation band 6
};

constexpr PresetStep kMultibandCompressor3Z37_300b_1e002_web[] = {
    text(878, "RMS (improved)"),        // Mb3Dete Detection type band 6
    number(888, 0.0f),                  // Mb3FB Feedback band 6
    number(1872, 1.1f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.04f),                // Mb3LimD Limiter attack distortion band 6
};

constexpr PresetStep kMultibandCompressor3Z38_300b[] = {
    number(859, 0.8f),                  // Mb3ChSe Channel separation band 7
};

constexpr PresetStep kMultibandCompressor3Z39_300b_1e002_web[] = {
    text(879, "RMS (improved)"),        // Mb3Dete Detection type band 7
    number(889, 0.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.9f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.04f),                // Mb3LimD Limiter attack distortion band 7
};

constexpr PresetStep kMultibandCompressor3Z40_300b[] = {
    number(860, 0.8f),                  // Mb3ChSe Channel separation band 8
};

constexpr PresetStep kMultibandCompressor3Z41_300b_1e002_web[] = {
    text(880, "RMS (improved)"),        // Mb3Dete Detection type band 8
    number(890, 0.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.7f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.04f),                // Mb3LimD Limiter attack distortion band 8
};

constexpr PresetStep kMultibandCompressor3Z42_300b[] = {
    number(861, 0.8f),                  // Mb3ChSe Channel separation band 9
};

constexpr PresetStep kMultibandCompressor3Z43_300b_1e002_web[] = {
    text(881, "RMS (improved)"),        // Mb3Dete Detection type band 9
    number(891, 0.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.5f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.04f),                // Mb3LimD Limiter attack distortion band 9
};

constexpr PresetStep kMultibandCompressor5A_300b[] = {
    flag(3182, 0),                      // Mb5Enab Enabled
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
};

constexpr PresetStep kMultibandCompressor5C_300b[] = {
    number(3207, 40.0f),                // Mb5Frq01 Center frequency band 1
    number(3217, 1.8000001f),           // Si2Dwn Attack (time to drop 86% in ms) band 1
};

constexpr PresetStep kMultibandCompressor5D_300b_1e002_web[] = {
    number(3227, 50.0f),                // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 133.39258f),           // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
};

constexpr PresetStep kMultibandCompressor5E_300b[] = {
    number(3208, 130.0f),               // Mb5Frq02 Center frequency band 2
    number(3218, 1.2f),                 // Si2Dwn Attack (time to drop 86% in ms) band 2
};

constexpr PresetStep kMultibandCompressor5F_300b_1e002_web[] = {
    number(3228, 50.0f),                // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 133.61295f),           // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
};

constexpr PresetStep kMultibandCompressor5G_300b[] = {
    number(3209, 330.0f),               // Mb5Frq03 Center frequency band 3
    number(3219, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 3
};

constexpr PresetStep kMultibandCompressor5H_300b_1e002_web[] = {
    number(3229, 50.0f),                // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 133.61295f),           // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
};

constexpr PresetStep kMultibandCompressor5I_300b[] = {
    number(3210, 860.0f),               // Mb5Frq04 Center frequency band 4
    number(3220, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 4
};

constexpr PresetStep kMultibandCompressor5J_300b_1e002_web[] = {
    number(3230, 50.0f),                // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 133.99928f),           // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
};

constexpr PresetStep kMultibandCompressor5K_300b[] = {
    number(3211, 2240.0f),              // Mb5Frq05 Center frequency band 5
    number(3221, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 5
};

constexpr PresetStep kMultibandCompressor5L_300b_1e002_web[] = {
    number(3231, 50.0f),                // M4AThres Max Attack Speed band 5
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 133.51f),              // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
};

constexpr PresetStep kMultibandCompressor5M_300b[] = {
    number(3212, 5800.0f),              // Mb5Frq06 Center frequency band 6
    number(3222, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 6
};

constexpr PresetStep kMultibandCompressor5N_300b_1e002_web[] = {
    number(3232, 50.0f),                // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 133.43895f),           // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
};

constexpr PresetStep kMultibandCompressor5O_300b[] = {
    number(3213, 15000.0f),             // Mb5Frq07 Center frequency band 7
    number(3223, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 7
};

constexpr PresetStep kMultibandCompressor5P_300b_1e002_web[] = {
    number(3233, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 133.51f),              // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
};

constexpr PresetStep kMultibandCompressor5R_300b_1e002_web[] = {
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 133.24593f),           // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
};

constexpr PresetStep kMultibandCompressor5S_300b[] = {
    number(3215, 21000.0f),             // Mb5Frq09 Center frequency band 9
    number(3225, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
};

constexpr PresetStep kMultibandCompressor5T_300b_1e002_web[] = {
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 133.24593f),           // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
};

constexpr PresetStep kMultibandCompressor5U_300b[] = {
    number(3267, 5.625f),               // M5Ups Release (time to rise 10 dB in ms) band 1
};

constexpr PresetStep kMultibandCompressor5V_300b_1e002_web[] = {
    number(3277, 50.0f),                // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 500.0f),               // M5NSlowR Release Shape band 1
    number(3297, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
};

constexpr PresetStep kMultibandCompressor5W_300b[] = {
    number(3268, 3.75f),                // M5Ups Release (time to rise 10 dB in ms) band 2
};

constexpr PresetStep kMultibandCompressor5X_300b_1e002_web[] = {
    number(3278, 50.0f),                // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 500.0f),               // M5NSlowR Release Shape band 2
    number(3298, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
};

constexpr PresetStep kMultibandCompressor5Y_300b[] = {
    number(3269, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 3
};

constexpr PresetStep kMultibandCompressor5Z1_300b_1e002_web[] = {
    number(3279, 50.0f),                // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 500.0f),               // M5NSlowR Release Shape band 3
    number(3299, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
};

constexpr PresetStep kMultibandCompressor5Z2_300b[] = {
    number(3270, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 4
};

constexpr PresetStep kMultibandCompressor5Z3_300b_1e002_web[] = {
    number(3280, 50.0f),                // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 500.0f),               // M5NSlowR Release Shape band 4
    number(3300, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
};

constexpr PresetStep kMultibandCompressor5Z4_300b[] = {
    number(3271, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 5
};

constexpr PresetStep kMultibandCompressor5Z5_300b_1e002_web[] = {
    number(3281, 50.0f),                // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 500.0f),               // M5NSlowR Release Shape band 5
    number(3301, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
};

constexpr PresetStep kMultibandCompressor5Z6_300b[] = {
    number(3272, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 6
};

constexpr PresetStep kMultibandCompressor5Z7_300b_1e002_web[] = {
    number(3282, 50.0f),                // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 500.0f),               // M5NSlowR Release Shape band 6
    number(3302, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
};

constexpr PresetStep kMultibandCompressor5Z8_300b[] = {
    number(3273, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 7
};

constexpr PresetStep kMultibandCompressor5Z9_300b_1e002_web[] = {
    number(3283, 50.0f),                // M5RThres Max Release Speed band 7
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 500.0f),               // M5NSlowR Release Shape band 7
    number(3303, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
};

constexpr PresetStep kMultibandCompressor5Z10_300b[] = {
    number(3274, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 8
};

constexpr PresetStep kMultibandCompressor5Z11_300b_1e002_web[] = {
    number(3284, 50.0f),                // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 500.0f),               // M5NSlowR Release Shape band 8
    number(3304, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
};

constexpr PresetStep kMultibandCompressor5Z12_300b[] = {
    number(3275, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 9
};

constexpr PresetStep kMultibandCompressor5Z13_300b_1e002_web[] = {
    number(3285, 50.0f),                // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 500.0f),               // M5NSlowR Release Shape band 9
};

constexpr PresetStep kMultibandCompressor5Z15_300b_1e002_web[] = {
    number(3367, 1.0f),                 // M4Peak Peak mode band 1
    flag(3377, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3427, 3.95f),                // M4Ahead Lookahead (ms) band 1
    number(3417, 179.77937f),           // M4LPFS Lowpass Filter frequency band 1
};

constexpr PresetStep kMultibandCompressor5Z16_300b[] = {
    number(3398, 1.0f),                 // Mb5FB Feedback band 2
    number(3408, 1000.0f),              // Mb5Rat Ratio band 2
    number(3348, 1.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "Peak"),                 // Mb5Dete Detection type band 2
};

constexpr PresetStep kMultibandCompressor5Z17_300b_1e002_web[] = {
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3428, 3.09f),                // M4Ahead Lookahead (ms) band 2
    number(3418, 179.87378f),           // M4LPFS Lowpass Filter frequency band 2
};

constexpr PresetStep kMultibandCompressor5Z18_300b[] = {
    number(3399, 1.0f),                 // Mb5FB Feedback band 3
    number(3409, 1000.0f),              // Mb5Rat Ratio band 3
    number(3349, 1.0f),                 // Mb5ChSe Channel separation band 3
    text(3359, "Peak"),                 // Mb5Dete Detection type band 3
};

constexpr PresetStep kMultibandCompressor5Z19_300b_1e002_web[] = {
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3429, 2.6f),                 // M4Ahead Lookahead (ms) band 3
    number(3419, 190.13152f),           // M4LPFS Lowpass Filter frequency band 3
};

constexpr PresetStep kMultibandCompressor5Z20_300b[] = {
    number(3400, 1.0f),                 // Mb5FB Feedback band 4
    number(3410, 1000.0f),              // Mb5Rat Ratio band 4
    number(3350, 1.0f),                 // Mb5ChSe Channel separation band 4
    text(3360, "Peak"),                 // Mb5Dete Detection type band 4
};

constexpr PresetStep kMultibandCompressor5Z21_300b_1e002_web[] = {
    number(3370, 1.0f),                 // M4Peak Peak mode band 4
    flag(3380, 0),                      // M4B1770 ITU-BS.1770 band 4
    number(3430, 2.11f),                // M4Ahead Lookahead (ms) band 4
    number(3420, 190.18098f),           // M4LPFS Lowpass Filter frequency band 4
};

constexpr PresetStep kMultibandCompressor5Z22_300b[] = {
    number(3401, 1.0f),                 // Mb5FB Feedback band 5
    number(3411, 1000.0f),              // Mb5Rat Ratio band 5
    number(3351, 1.0f),                 // Mb5ChSe Channel separation band 5
    text(3361, "Peak"),                 // Mb5Dete Detection type band 5
};

constexpr PresetStep kMultibandCompressor5Z23_300b_1e002_web[] = {
    number(3371, 1.0f),                 // M4Peak Peak mode band 5
    flag(3381, 0),                      // M4B1770 ITU-BS.1770 band 5
    number(3431, 1.5f),                 // M4Ahead Lookahead (ms) band 5
    number(3421, 190.04427f),           // M4LPFS Lowpass Filter frequency band 5
};

constexpr PresetStep kMultibandCompressor5Z24_300b[] = {
    number(3402, 1.0f),                 // Mb5FB Feedback band 6
    number(3412, 1000.0f),              // Mb5Rat Ratio band 6
    number(3352, 1.0f),                 // Mb5ChSe Channel separation band 6
    text(3362, "Peak"),                 // Mb5Dete Detection type band 6
};

constexpr PresetStep kMultibandCompressor5Z25_300b_1e002_web[] = {
    number(3372, 1.0f),                 // M4Peak Peak mode band 6
    flag(3382, 0),                      // M4B1770 ITU-BS.1770 band 6
    number(3432, 1.1f),                 // M4Ahead Lookahead (ms) band 6
    number(3422, 189.61853f),           // M4LPFS Lowpass Filter frequency band 6
};

constexpr PresetStep kMultibandCompressor5Z26_300b[] = {
    number(3403, 1.0f),                 // Mb5FB Feedback band 7
    number(3413, 1000.0f),              // Mb5Rat Ratio band 7
    number(3353, 1.0f),                 // Mb5ChSe Channel separation band 7
    text(3363, "Peak"),                 // Mb5Dete Detection type band 7
};

constexpr PresetStep kMultibandCompressor5Z27_300b_1e002_web[] = {
    number(3373, 1.0f),                 // M4Peak Peak mode band 7
    flag(3383, 0),                      // M4B1770 ITU-BS.1770 band 7
    number(3433, 0.89f),                // M4Ahead Lookahead (ms) band 7
    number(3423, 189.94614f),           // M4LPFS Lowpass Filter frequency band 7
};

constexpr PresetStep kMultibandCompressor5Z28_300b[] = {
    number(3404, 1.0f),                 // Mb5FB Feedback band 8
    number(3414, 1000.0f),              // Mb5Rat Ratio band 8
    number(3354, 1.0f),                 // Mb5ChSe Channel separation band 8
    text(3364, "Peak"),                 // Mb5Dete Detection type band 8
};

constexpr PresetStep kMultibandCompressor5Z29_300b_1e002_web[] = {
    number(3374, 1.0f),                 // M4Peak Peak mode band 8
    flag(3384, 0),                      // M4B1770 ITU-BS.1770 band 8
    number(3434, 0.73f),                // M4Ahead Lookahead (ms) band 8
    number(3424, 189.8243f),            // M4LPFS Lowpass Filter frequency band 8
};

constexpr PresetStep kMultibandCompressor5Z30_300b[] = {
    number(3405, 1.0f),                 // Mb5FB Feedback band 9
    number(3415, 1000.0f),              // Mb5Rat Ratio band 9
    number(3355, 1.0f),                 // Mb5ChSe Channel separation band 9
    text(3365, "Peak"),                 // Mb5Dete Detection type band 9
};

constexpr PresetStep kMultibandCompressor5Z31_300b_1e002_web[] = {
    number(3375, 1.0f),                 // M4Peak Peak mode band 9
    flag(3385, 0),                      // M4B1770 ITU-BS.1770 band 9
    number(3435, 0.49f),                // M4Ahead Lookahead (ms) band 9
    number(3425, 189.9335f),            // M4LPFS Lowpass Filter frequency band 9
    number(3447, 32.0f),                // Mb5Steep Steepness right band 1
};

constexpr PresetStep kMultibandCompressor5Z32_300b[] = {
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

constexpr PresetStep kMultibandCompressor5Z33_300b_1e002_web[] = {
    number(3467, 1.0f),                 // Mb5Coup Band 1 coupling to band 1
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
};

constexpr PresetStep kOutputFilterA_300b[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 20.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "2"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 19000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kBassBoostA_300b[] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.79f),                // BbDrive Drive
    number(529, 0.3f),                  // BbStren Strength
    number(247, 200.0f),                // BbFrq1 Start lowpass frequency of input filter
    number(248, 250.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 265.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 450.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.2f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSinglebandCompressor2A_300b[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "Old"),                  // Sb12 Compressor Type
    number(1887, 0.97062576f),          // Si2Dens Density
    number(1888, 1.0550742f),           // Si2Aggr Aggressiveness
    number(551, 1.0f),                  // Si2Amp Singleband Drive
    number(823, 0.98f),                 // Si2AmpO Output Level
    number(552, 21874.078f),            // Si2Thre Threshold level
    number(557, 3.0f),                  // Si2Knee Knee
};

constexpr PresetStep kSinglebandCompressor2B_300b_1e002_web[] = {
    number(555, 1000.0f),               // Si2Dwn Attack (time to drop 86%% in ms)
    number(3022, 50.0f),                // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 0.5f),                 // Si2AtGa Attack Gamma
};

constexpr PresetStep kSinglebandCompressor2C_300b[] = {
    number(558, 32818.13f),             // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.002f),               // Si2LimD Limiter attack distortion
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
};

constexpr PresetStep kSinglebandCompressor2D_300b_1e002_web[] = {
    flag(3706, 0),                      // S3LBC Limit before compress
    number(554, 1000.83496f),           // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 50.0f),                // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(824, 8.001489f),             // Si2Brak Soft release start
    number(2459, 0.75f),                // Si2RlGa Release Gamma
    number(2494, 1.0f),                 // Si2UpTr Inertia
};

constexpr PresetStep kSinglebandCompressor2E_300b[] = {
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(556, 510.22653f),            // Si2Gat Gate level
    text(822, "Peak"),                  // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 0.0f),                  // Si2FB Feedback
    number(553, 100.59631f),            // Si2Rat Ratio
};

constexpr PresetStep kSinglebandCompressor2F_300b_1e002_web[] = {
    number(559, 1.0f),                  // Si2ChSe Channel separation
    number(3039, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 4.0f),                 // Si2Look Look-ahead time
};

constexpr PresetStep kSinglebandCompressor2G_300b_4001_web_4003_4004[] = {
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
};

constexpr PresetStep kSinglebandCompressor2H_300b_1e002_web[] = {
    number(1807, 4.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 2.0033813f),           // Si2FMin Loud burst minimum drop band 10
    number(1852, 3.995554f),            // Si2FAttF Fast Attack
    number(1853, 1.9950918f),           // Si2FRelF Fast Release speedup
    number(562, 0.0f),                  // Si2DyRi Dynamic release speed
};

constexpr PresetStep kSinglebandCompressor2I_300b[] = {
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5677999f),           // Si2PkBV Peak smoothing
    number(2619, 115.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kSinglebandCompressor2Curve_300b),// Si2PEQ PEQ
};

constexpr PresetStep kSinglebandCompressorA[] = {
    flag(281, 0),                       // SiEnab Enabled
    flag(282, 0),                       // SiDiff Difference
    flag(287, 0),                       // SiAgc AGC RMS style Enabled
};

constexpr PresetStep kSinglebandCompressorB_300b_1e002_web[] = {
    number(283, 1.5f),                  // SiMaxVol Maximum volume
    number(284, 0.004095f),             // SiUpSp Attack speed
    number(285, 0.000539601f),          // SiDownSp Decay speed
    number(286, 0.0f),                  // SiCoLi Above Top Limiter
    number(288, 25000.0f),              // SiAgMaxV AGC RMS style Target RMS level
    number(447, 7e-6f),                 // SiAgUpSp AGC RMS style Attack speed
    number(448, 0.000241506f),          // SiAgDnSp AGC RMS style Decay speed
};

constexpr PresetStep kSinglebandCompressorC_300b_4001_web_4003_4004[] = {
    number(289, 1.5f),                  // SiRmPA1 AGC RMS style Remove remaining peaks above
};

constexpr PresetStep kCommonC_300b[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 0.98f),                   // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "32"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.06f),                // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.84f),                // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 1),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.0f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 250.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loud
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 73195.0f),              // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    flag(436, 0),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 0),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    number(397, 7.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
};

constexpr PresetStep kCommonD_300b_1e002_web[] = {
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.34f),                // LdBsSlop Extra loudness - New Bass Protection - Sloppy follow-up
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.01f),                 // LdBsDely Extra loudness - New Bass Protection - Delay clipping
};

constexpr PresetStep kCommonE_300b[] = {
    number(546, 2.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fa
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Re
    number(547, 25.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Re
    flag(440, 0),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictnes
    number(395, 100.0f),                // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping fre
    number(396, 160.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping fre
    number(311, 0.81f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - N
    number(294, 0.69f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass
    number(394, 1.75f),                 // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivi
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.56f),                 // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 0.79f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.37f),                 // LdSensHi Extra loudness - Non constant sound vibrations - Relative
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 4.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.155f),                // LdHiPrio Extra loudness - Highs priority
};

constexpr PresetStep kCommonF_300b_1e002_web[] = {
    number(465, 0.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
};

constexpr PresetStep kCommonG_300b[] = {
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 1),                      // LdDisHi Extra loudness - Allow more distortion - only for loud high
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.099999994f),         // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.000001f),           // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
};

constexpr PresetStep kCommonH[] = {
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kFlat64),               // ClPEQ PER
};

constexpr PresetStep kPNRB_1e002_web[] = {
    flag(2868, 0),                      // PnEnable Enabled
    flag(2869, 0),                      // PnDiff Differenec
    flag(2879, 0),                      // PnAftDc After declipper
    number(2870, 1.0f),                 // PnMiMul Minimum Multiplier
    number(2871, 1.0f),                 // PnAvMul AVG Multiplier
    number(2873, 3.0f),                 // PnSiMul Sigma
    number(2874, 0.5f),                 // PnSiStp Sigma Steepness
    number(2877, 0.19f),                // PnAnMMP Minimum Median Position
    number(2875, 0.05f),                // PnAnILV Ignore lowest values
    number(2876, 0.03f),                // PnAnIHV Ignore highest values
    flag(2878, 1),                      // PnExtern External PNR data available
};

constexpr PresetStep kDeclipperH_1e002_web[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 0.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 1.0f),                  // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 0),                       // DcChkTil Only declip if tilt can be determined
};

constexpr PresetStep kDeclipperPart1_C_300b[] = {
    number(375, 0.027777778f),  // DcTilMov Tilt maximum adjustment per measurement
    number(354, 25.0f),  // DcQual Quality
    number(355, 0.87f),  // DcStepRd Reduction precision
    number(358, 0.25f),  // DcMaxDis Maximum expected distortion level
    flag(365, 0),  // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),  // DcMaxPk Maximum restored peak
    number(386, 1.0f),  // DcIncStr Do not reconstruct if reconstructed signal resembles origi
    number(387, 1.0f),  // DcIncTxt Do not reconstruct if reconstructed signal resembles origi
};
constexpr PresetStep kDeclipperPart1_I_1e002_web[] = {
    number(375, 0.027777778f),  // DcTilMov Tilt maximum adjustment per measurement
    number(354, 39.999996f),  // DcQual Quality
    number(355, 0.89f),  // DcStepRd Reduction precision
    number(358, 0.25f),  // DcMaxDis Maximum expected distortion level
    flag(365, 0),  // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),  // DcMaxPk Maximum restored peak
    number(386, 0.9f),  // DcIncStr Do not reconstruct if reconstructed signal resembles origi
    number(387, 0.9f),  // DcIncTxt Do not reconstruct if reconstructed signal resembles origi
};
constexpr PresetStep kDeclipperPart2_C_300b[] = {
    number(359, 0.97f),  // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),  // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),  // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),  // DcDynMay Dynamically increase maybe clipped level
    number(362, 2040.0f),  // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),  // DcStrMar Clipping straight line margin
    flag(381, 1),  // DcShoMOn Clipped if below short term margin Enabled
};
constexpr PresetStep kDeclipperPart2_I_1e002_web[] = {
    number(359, 0.97f),  // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),  // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),  // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),  // DcDynMay Dynamically increase maybe clipped level
    number(362, 4095.0f),  // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),  // DcStrMar Clipping straight line margin
    flag(381, 1),  // DcShoMOn Clipped if below short term margin Enabled
};

constexpr PresetStep kDeclipperJ_1e002_web[] = {
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.91999996f),           // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symmetrical
};

constexpr PresetStep kZadozerEdovovuz2Z20_1e002_web[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 1.0f),                 // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.0f),                 // Mb3Coup Band coupling
    number(2180, 1.0f),                 // Mb3LoLo Band coupling - First band freedom
    number(2181, 1.0f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),                      // NDFlatTp Flat band tops
    number(2182, 0.07f),                // Mb3Flat Flat frequency response
    number(2264, 0.99868935f),          // XpMult Multiplier - band 1
    number(2274, 0.0f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.9985944f),           // XpMult Multiplier - band 2
    number(2275, 0.0f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.99854696f),          // XpMult Multiplier - band 3
    number(2276, 0.0f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.99854696f),          // XpMult Multiplier - band 4
    number(2277, 0.0f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.9985942f),           // XpMult Multiplier - band 5
    number(2278, 0.0f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.9986419f),           // XpMult Multiplier - band 6
    number(2279, 0.0f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.9985944f),           // XpMult Multiplier - band 7
    number(2280, 0.0f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.9985944f),           // XpMult Multiplier - band 8
    number(2281, 0.0f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.9986419f),           // XpMult Multiplier - band 9
    number(2282, 0.0f),                 // XpDetct Dynamics Detection - band 9
    number(2434, 6.0473e-5f),           // XpFoll Follow speed - band 1
    number(2404, 0.8070768f),           // XpSmR New method Multiply - band 1
    number(2414, 0.26981166f),          // XpSmR New method Subtract - band 1
    number(2424, 2.5f),                 // XpSmR New method Max - band 1
    number(2435, 9.87e-6f),             // XpFoll Follow speed - band 2
    number(2405, 0.8070768f),           // XpSmR New method Multiply - band 2
    number(2415, 0.26981166f),          // XpSmR New method Subtract - band 2
    number(2425, 2.65f),                // XpSmR New method Max - band 2
    number(2436, 5e-6f),                // XpFoll Follow speed - band 3
    number(2406, 0.8070768f),           // XpSmR New method Multiply - band 3
    number(2416, 0.26580834f),          // XpSmR New method Subtract - band 3
    number(2426, 2.85f),                // XpSmR New method Max - band 3
};

constexpr PresetStep kZadozerEdovovuz2Z20_1e002_web_2[] = {
    flag(2321, 1),                      // Si2Diff Use Punch detection - band 8
    number(2331, 0.81f),                // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.26644972f),          // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0004"),               // XpRsLMul Punch rise time - band 8
    number(2361, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 3.5f),                 // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),                      // Si2Diff Use Punch detection - band 9
    number(2332, 0.81f),                // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.26644975f),          // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0001"),               // XpRsLMul Punch rise time - band 9
    number(2362, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 3.1f),                 // XpRsLMul Punch big spike removal - band 9
    number(2364, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 1
};

constexpr PresetStep kPhaseRotatorB_1e002_web[] = {
    flag(257, 0),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.00006f),            // PrFrq Start frequency
    number(259, 1400.0001f),            // PrSpd Start speed
};

constexpr PresetStep kPhaseRotatorC_1e002_web_4001_web_4003_4004[] = {
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 20.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPreCompressorC_1e002_web_4001_web[] = {
    flag(2748, 0),                      // AHSepHOn New style highs AGC
    number(2749, 1.0f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 4.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
};

constexpr PresetStep kPreCompressorD_1e002_web[] = {
    number(2751, 4000.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPostAgcCompressorI_1e002_web[] = {
    number(1268, 2097152.0f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 0),                      // S3LBC Limit before compress
    number(1264, 50.0f),                // PACUps Release (time to rise 10 dB in ms)
};

constexpr PresetStep kPostAgcCompressorJ_1e002_web[] = {
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(1266, 512.0f),               // PACGat Gate level
    text(1532, "RMS"),                  // PACDete Detection type
    number(3723, 1.0f),                 // S3Peak Peak mode
    flag(1270, 0),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 1),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.0f),                 // PACFB Feedback
    number(1263, 3.0000002f),           // PACRat Ratio
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 0.0f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 2.0f),                 // PACFARat Fast Attack Ratio
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 1.5000001f),           // PACFAttF Fast Attack
};

constexpr PresetStep kStereoDelayC_1e002_web[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.0f),                 // StDlLvl Boost
    number(2802, 0.0f),                 // StDlChan Delay
    number(2804, 0.31f),                // StDlMax Limit below
    number(2805, 0.66f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 100.0f),               // StDlHipS Highpass start frequency
    number(2814, 200.0f),               // StDlHipE Highpass stop frequency
    number(2815, 10000.0f),             // StDlLopS Lowpass start frequency
    number(2816, 20000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.5f),                 // StDlLopL Lowpass end level
};

constexpr PresetStep kMultibandCompressor3Z45_1e002_web[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "New"),                  // Mb34 Compressor Type
    number(1890, 3.1608791f),           // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 14.121524f),            // Mb3Drive Drive
    number(831, 0.07f),                 // Mb3Amp Output level
    number(1804, 10.0f),                // Mb3AttM Attack multiplier
    number(1805, 1.0f),                 // Mb3RelM Release multiplier
    number(1882, 0.94070846f),          // Mb3ReHM Release Hold multiplier
    flag(1893, 1),                      // Mb3HiMed Hide median
    number(829, 3.0f),                  // Mb3Bands Number of bands
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
};

constexpr PresetStep kMultibandCompressor3Z46_1e002_web[] = {
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.27f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.27f),                // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMultibandCompressor3Z46_1e002_web_2[] = {
    flag(3648, 0),                      // M4LBC Limit before compress band 2
    number(2704, 6.124544f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.0f),                  // Mb3AmpO Output Level band 2
    number(895, 10011.093f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 582.9867f),             // Mb3Gat Gate level band 3
    number(965, 2097152.0f),            // Mb3Lim Limit level band 3
    flag(3649, 0),                      // M4LBC Limit before compress band 3
    number(2705, 5.271214f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.0f),                  // Mb3AmpO Output Level band 3
    number(896, 6537.2915f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 6536.9355f),            // Mb3Gat Gate level band 4
    number(966, 206958.69f),            // Mb3Lim Limit level band 4
    flag(3650, 0),                      // M4LBC Limit before compress band 4
    number(2706, 4.232993f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.0f),                  // Mb3AmpO Output Level band 4
    number(897, 5785.7207f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 6539.905f),             // Mb3Gat Gate level band 5
    number(967, 207096.89f),            // Mb3Lim Limit level band 5
    flag(3651, 0),                      // M4LBC Limit before compress band 5
    number(2707, 3.042997f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 4822.565f),             // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 6536.9053f),            // Mb3Gat Gate level band 6
    number(968, 194937.77f),            // Mb3Lim Limit level band 6
    flag(3652, 0),                      // M4LBC Limit before compress band 6
    number(2708, 2.13522f),             // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
    number(899, 4223.2637f),            // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 6536.657f),             // Mb3Gat Gate level band 7
    number(969, 174015.42f),            // Mb3Lim Limit level band 7
    flag(3653, 0),                      // M4LBC Limit before compress band 7
    number(2709, 1.8009968f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 3641.8333f),            // Mb3Thre Threshold level band 8
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 6538.7153f),            // Mb3Gat Gate level band 8
    number(970, 166144.16f),            // Mb3Lim Limit level band 8
    flag(3654, 0),                      // M4LBC Limit before compress band 8
    number(2710, 1.4589977f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 3095.071f),             // Mb3Thre Threshold level band 9
    number(951, 0.0f),                  // Si2Knee Knee band 9
    number(961, 6538.7153f),            // Mb3Gat Gate level band 9
    number(971, 146671.23f),            // Mb3Lim Limit level band 9
    flag(3655, 0),                      // M4LBC Limit before compress band 9
    number(2711, 1.0589981f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 0.5f),                 // MbAtGa Attack Gamma band 1
    number(2470, 1.5f),                 // MbRlGa Release Gamma band 1
    number(2495, 2.0f),                 // Si2UpTr Inertia band 1
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1
    number(2461, 0.5f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.5f),                 // MbRlGa Release Gamma band 2
    number(2496, 2.0f),                 // Si2UpTr Inertia band 2
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2
    number(2462, 0.5f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.5f),                 // MbRlGa Release Gamma band 3
    number(2497, 2.0f),                 // Si2UpTr Inertia band 3
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
    number(2463, 0.5f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.5f),                 // MbRlGa Release Gamma band 4
    number(2498, 2.0f),                 // Si2UpTr Inertia band 4
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4
    number(2464, 0.5f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.5f),                 // MbRlGa Release Gamma band 5
    number(2499, 2.0f),                 // Si2UpTr Inertia band 5
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5
    number(2465, 0.5f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.5f),                 // MbRlGa Release Gamma band 6
    number(2500, 2.0f),                 // Si2UpTr Inertia band 6
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
};

constexpr PresetStep kMultibandCompressor3Z47_1e002_web[] = {
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(1810, 1),                      // Mb3FAOn Fast Attack enabled band 1
};

constexpr PresetStep kMultibandCompressor3Z48_1e002_web_4001_web_4003[] = {
    flag(1811, 1),                      // Mb3FAOn Fast Attack enabled band 2
};

constexpr PresetStep kMultibandCompressor3Z49_1e002_web_4001_web_4003[] = {
    flag(1812, 1),                      // Mb3FAOn Fast Attack enabled band 3
};

constexpr PresetStep kMultibandCompressor3Z50_1e002_web_4001_web_4003[] = {
    flag(1813, 1),                      // Mb3FAOn Fast Attack enabled band 4
};

constexpr PresetStep kMultibandCompressor3Z51_1e002_web_4001_web_4003[] = {
    flag(1814, 1),                      // Mb3FAOn Fast Attack enabled band 5
};

constexpr PresetStep kMultibandCompressor3Z52_1e002_web_4001_web_4003[] = {
    flag(1815, 1),                      // Mb3FAOn Fast Attack enabled band 6
};

constexpr PresetStep kMultibandCompressor3Z53_1e002_web_4001_web[] = {
    flag(1816, 1),                      // Mb3FAOn Fast Attack enabled band 7
};

constexpr PresetStep kMultibandCompressor3Z54_1e002_web_4001_web[] = {
    flag(1817, 1),                      // Mb3FAOn Fast Attack enabled band 8
};

constexpr PresetStep kMultibandCompressor3Z55_1e002_web[] = {
    flag(1818, 1),                      // Mb3FAOn Fast Attack enabled band 9
};

constexpr PresetStep kMultibandCompressor3Z56_1e002_web[] = {
    number(3598, 4.0f),                 // M4LTIME Limit speed band 2
    number(3599, 4.0f),                 // M4LTIME Limit speed band 3
    number(3600, 4.0f),                 // M4LTIME Limit speed band 4
    number(3601, 4.0f),                 // M4LTIME Limit speed band 5
    number(3602, 4.0f),                 // M4LTIME Limit speed band 6
    number(3603, 4.0f),                 // M4LTIME Limit speed band 7
    number(3604, 4.0f),                 // M4LTIME Limit speed band 8
    number(3605, 4.0f),                 // M4LTIME Limit speed band 9
    number(3151, 1.0f),                 // M4Peak Peak mode band 1
    flag(3131, 1),                      // M4B1770 ITU-BS.1770 band 1
};

constexpr PresetStep kMultibandCompressor3Z57_1e002_web[] = {
    flag(3132, 1),                      // M4B1770 ITU-BS.1770 band 2
};

constexpr PresetStep kMultibandCompressor3Z58_1e002_web[] = {
    flag(3133, 1),                      // M4B1770 ITU-BS.1770 band 3
};

constexpr PresetStep kMultibandCompressor3Z59_1e002_web[] = {
    number(993, 32.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.83f),                // Mb3FlatV Flat band tops value band 1
    number(984, 32.0f),                 // Mb3Steep Steepness left band 2
    number(994, 32.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.79f),                // Mb3FlatV Flat band tops value band 2
    number(985, 32.0f),                 // Mb3Steep Steepness left band 3
    number(995, 32.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.79f),                // Mb3FlatV Flat band tops value band 3
    number(986, 32.0f),                 // Mb3Steep Steepness left band 4
    number(996, 32.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.79f),                // Mb3FlatV Flat band tops value band 4
    number(987, 32.0f),                 // Mb3Steep Steepness left band 5
    number(997, 32.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.79f),                // Mb3FlatV Flat band tops value band 5
    number(988, 32.0f),                 // Mb3Steep Steepness left band 6
    number(998, 32.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.79f),                // Mb3FlatV Flat band tops value band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 32.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.79f),                // Mb3FlatV Flat band tops value band 7
    number(990, 32.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 32.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.79f),                // Mb3FlatV Flat band tops value band 8
    number(991, 32.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.83f),                // Mb3FlatV Flat band tops value band 9
    flag(3848, 1),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3850, 1.0f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3860, 3.4f),                 // Mb5SBCSl Band 1 SBC slope
    number(3870, 0.6f),                 // Mb5SBCPw Band 1 SBC power
    flag(3849, 0),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3851, 1.0f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3861, 3.4f),                 // Mb5SBCSl Band 2 SBC slope
    number(3871, 0.6f),                 // Mb5SBCPw Band 2 SBC power
    number(3852, 1.0f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3862, 3.4f),                 // Mb5SBCSl Band 3 SBC slope
    number(3872, 0.6f),                 // Mb5SBCPw Band 3 SBC power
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
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.0f),                 // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.0f),                 // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.0f),                 // Mb3Coup Band 1 coupling to band 4
    number(2885, 0.0f),                 // Mb3Coup Band 1 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3Z60_1e002_web[] = {
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.0f),                 // Mb3Coup Band 2 coupling to band 1
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.0f),                 // Mb3Coup Band 2 coupling to band 3
};

constexpr PresetStep kMultibandCompressor3Z61_1e002_web[] = {
    flag(2982, 1),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.0f),                 // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.0f),                 // Mb3Coup Band 3 coupling to band 2
};

constexpr PresetStep kMultibandCompressor3Z62_1e002_web[] = {
    number(2915, 0.0f),                 // Mb3Coup Band 4 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3Z63_1e002_web[] = {
    number(2924, 0.0f),                 // Mb3Coup Band 5 coupling to band 4
};

constexpr PresetStep kMultibandCompressor3Z64_1e002_web[] = {
    number(2935, 0.0f),                 // Mb3Coup Band 6 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3Z66_1e002_web[] = {
    number(2951, 0.0f),                 // Mb3Coup Band 8 coupling to band 1
    number(2952, 0.0f),                 // Mb3Coup Band 8 coupling to band 2
};

constexpr PresetStep kMultibandCompressor3Z67_1e002_web[] = {
    number(2957, 0.0f),                 // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
    number(2961, 0.0f),                 // Mb3Coup Band 9 coupling to band 1
    number(2962, 0.0f),                 // Mb3Coup Band 9 coupling to band 2
    number(2963, 0.0f),                 // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.0f),                 // Mb3Coup Band 9 coupling to band 4
};

constexpr PresetStep kMultibandCompressor3Z68_1e002_web[] = {
    number(2968, 0.0f),                 // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),        // Mb3Dete Detection type band 1
};

constexpr PresetStep kMultibandCompressor3Z69_1e002_web[] = {
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
};

constexpr PresetStep kMultibandCompressor3Z70_1e002_web[] = {
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
};

constexpr PresetStep kMultibandCompressor3Z71_1e002_web[] = {
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
};

constexpr PresetStep kMultibandCompressor3Z72_1e002_web[] = {
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
};

constexpr PresetStep kMultibandCompressor3Z73_1e002_web[] = {
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
};

constexpr PresetStep kMultibandCompressor3Z74_1e002_web[] = {
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
};

constexpr PresetStep kMultibandCompressor3Z75_1e002_web[] = {
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
};

constexpr PresetStep kMultibandCompressor3Z76_1e002_web[] = {
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
};

constexpr PresetStep kMultibandCompressor5Z34_1e002_web[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    number(3183, 1.0f),                 // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 14.121532f),           // Mb5Drive Drive
    number(3186, 0.5f),                 // Mb5Amp Output level
    number(3187, 0.95240515f),          // Mb5AttM Attack multiplier
    number(3188, 0.95240515f),          // Mb5RelM Release multiplier
    flag(3191, 1),                      // Mb5HiMed Hide median
    number(3193, 9.0f),                 // Mb5Bands Number of bands
    number(3194, 0.01f),                // Mb5Flat Flat frequency response
    flag(3195, 1),                      // Mb5FlatT Flat band tops
    number(3196, 0.07f),                // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad)
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 3.2028036f),           // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.0f),                 // Mb5Coup Band coupling
};

constexpr PresetStep kMultibandCompressor5Z35_1e002_web[] = {
    number(3207, 26.19939f),            // Mb5Frq01 Center frequency band 1
    number(3217, 485.29025f),           // Si2Dwn Attack (time to drop 86% in ms) band 1
};

constexpr PresetStep kMultibandCompressor5Z36_1e002_web[] = {
    number(3208, 59.04453f),            // Mb5Frq02 Center frequency band 2
    number(3218, 485.28964f),           // Si2Dwn Attack (time to drop 86% in ms) band 2
};

constexpr PresetStep kMultibandCompressor5Z37_1e002_web[] = {
    number(3209, 131.00323f),           // Mb5Frq03 Center frequency band 3
    number(3219, 485.2899f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
};

constexpr PresetStep kMultibandCompressor5Z38_1e002_web[] = {
    number(3210, 295.73288f),           // Mb5Frq04 Center frequency band 4
    number(3220, 485.38782f),           // Si2Dwn Attack (time to drop 86% in ms) band 4
};

constexpr PresetStep kMultibandCompressor5Z39_1e002_web[] = {
    number(3211, 676.6394f),            // Mb5Frq05 Center frequency band 5
    number(3221, 485.28946f),           // Si2Dwn Attack (time to drop 86% in ms) band 5
};

constexpr PresetStep kMultibandCompressor5Z40_1e002_web[] = {
    number(3212, 1575.3815f),           // Mb5Frq06 Center frequency band 6
    number(3222, 485.28867f),           // Si2Dwn Attack (time to drop 86% in ms) band 6
};

constexpr PresetStep kMultibandCompressor5Z41_1e002_web[] = {
    number(3213, 3471.415f),            // Mb5Frq07 Center frequency band 7
    number(3223, 485.28964f),           // Si2Dwn Attack (time to drop 86% in ms) band 7
};

constexpr PresetStep kMultibandCompressor5Z42_1e002_web[] = {
    number(3214, 7388.1353f),           // Mb5Frq08 Center frequency band 8
    number(3224, 485.0699f),            // Si2Dwn Attack (time to drop 86% in ms) band 8
};

constexpr PresetStep kMultibandCompressor5Z43_1e002_web[] = {
    number(3215, 14763.748f),           // Mb5Frq09 Center frequency band 9
    number(3225, 485.14557f),           // Si2Dwn Attack (time to drop 86% in ms) band 9
};

constexpr PresetStep kMultibandCompressor5Z44_1e002_web[] = {
    number(3267, 1554.9408f),           // M5Ups Release (time to rise 10 dB in ms) band 1
};

constexpr PresetStep kMultibandCompressor5Z45_1e002_web[] = {
    number(3268, 1555.0332f),           // M5Ups Release (time to rise 10 dB in ms) band 2
};

constexpr PresetStep kMultibandCompressor5Z46_1e002_web[] = {
    number(3269, 1555.0032f),           // M5Ups Release (time to rise 10 dB in ms) band 3
};

constexpr PresetStep kMultibandCompressor5Z47_1e002_web[] = {
    number(3270, 1554.9882f),           // M5Ups Release (time to rise 10 dB in ms) band 4
};

constexpr PresetStep kMultibandCompressor5Z48_1e002_web[] = {
    number(3271, 1555.0543f),           // M5Ups Release (time to rise 10 dB in ms) band 5
};

constexpr PresetStep kMultibandCompressor5Z49_1e002_web[] = {
    number(3272, 1555.0631f),           // M5Ups Release (time to rise 10 dB in ms) band 6
};

constexpr PresetStep kMultibandCompressor5Z50_1e002_web[] = {
    number(3273, 1555.0332f),           // M5Ups Release (time to rise 10 dB in ms) band 7
};

constexpr PresetStep kMultibandCompressor5Z51_1e002_web[] = {
    number(3274, 1554.9794f),           // M5Ups Release (time to rise 10 dB in ms) band 8
};

constexpr PresetStep kMultibandCompressor5Z52_1e002_web[] = {
    number(3275, 1554.9271f),           // M5Ups Release (time to rise 10 dB in ms) band 9
};

constexpr PresetStep kMultibandCompressor5ZPart1_14_300b[] = {
    number(3327, 8192.0f),  // Mb5Thre Threshold level band 1
    number(3337, 1.0f),  // Si2Knee Knee band 1
    number(3387, 1.0f),  // Mb5AmpO Output Level band 1
    number(3737, 1.0f),  // Mb5Dens Density drive band 2
    number(3328, 8192.0f),  // Mb5Thre Threshold level band 2
    number(3338, 1.0f),  // Si2Knee Knee band 2
    number(3388, 1.0f),  // Mb5AmpO Output Level band 2
    number(3738, 1.0f),  // Mb5Dens Density drive band 3
    number(3329, 8192.0f),  // Mb5Thre Threshold level band 3
    number(3339, 1.0f),  // Si2Knee Knee band 3
    number(3389, 1.0f),  // Mb5AmpO Output Level band 3
    number(3739, 1.0f),  // Mb5Dens Density drive band 4
    number(3330, 8192.0f),  // Mb5Thre Threshold level band 4
    number(3340, 1.0f),  // Si2Knee Knee band 4
    number(3390, 1.0f),  // Mb5AmpO Output Level band 4
    number(3740, 1.0f),  // Mb5Dens Density drive band 5
    number(3331, 8192.0f),  // Mb5Thre Threshold level band 5
    number(3341, 1.0f),  // Si2Knee Knee band 5
    number(3391, 1.0f),  // Mb5AmpO Output Level band 5
    number(3741, 1.0f),  // Mb5Dens Density drive band 6
    number(3332, 8192.0f),  // Mb5Thre Threshold level band 6
    number(3342, 1.0f),  // Si2Knee Knee band 6
    number(3392, 1.0f),  // Mb5AmpO Output Level band 6
    number(3742, 1.0f),  // Mb5Dens Density drive band 7
    number(3333, 8192.0f),  // Mb5Thre Threshold level band 7
    number(3343, 1.0f),  // Si2Knee Knee band 7
    number(3393, 1.0f),  // Mb5AmpO Output Level band 7
    number(3743, 1.0f),  // Mb5Dens Density drive band 8
    number(3334, 8192.0f),  // Mb5Thre Threshold level band 8
    number(3344, 1.0f),  // Si2Knee Knee band 8
    number(3394, 1.0f),  // Mb5AmpO Output Level band 8
    number(3744, 1.0f),  // Mb5Dens Density drive band 9
};
constexpr PresetStep kMultibandCompressor5ZPart1_53_1e002_web[] = {
    number(3327, 1842.7682f),  // Mb5Thre Threshold level band 1
    number(3337, 0.0f),  // Si2Knee Knee band 1
    number(3387, 1.0f),  // Mb5AmpO Output Level band 1
    number(3737, 1.0f),  // Mb5Dens Density drive band 2
    number(3328, 5630.5884f),  // Mb5Thre Threshold level band 2
    number(3338, 0.0f),  // Si2Knee Knee band 2
    number(3388, 1.0f),  // Mb5AmpO Output Level band 2
    number(3738, 1.0f),  // Mb5Dens Density drive band 3
    number(3329, 4630.3643f),  // Mb5Thre Threshold level band 3
    number(3339, 0.0f),  // Si2Knee Knee band 3
    number(3389, 1.0f),  // Mb5AmpO Output Level band 3
    number(3739, 1.0f),  // Mb5Dens Density drive band 4
    number(3330, 4007.844f),  // Mb5Thre Threshold level band 4
    number(3340, 0.0f),  // Si2Knee Knee band 4
    number(3390, 1.0f),  // Mb5AmpO Output Level band 4
    number(3740, 1.0f),  // Mb5Dens Density drive band 5
    number(3331, 3352.3496f),  // Mb5Thre Threshold level band 5
    number(3341, 0.0f),  // Si2Knee Knee band 5
    number(3391, 1.0f),  // Mb5AmpO Output Level band 5
    number(3741, 1.0f),  // Mb5Dens Density drive band 6
    number(3332, 2726.2266f),  // Mb5Thre Threshold level band 6
    number(3342, 0.0f),  // Si2Knee Knee band 6
    number(3392, 1.0f),  // Mb5AmpO Output Level band 6
    number(3742, 1.0f),  // Mb5Dens Density drive band 7
    number(3333, 2265.818f),  // Mb5Thre Threshold level band 7
    number(3343, 0.0f),  // Si2Knee Knee band 7
    number(3393, 1.0f),  // Mb5AmpO Output Level band 7
    number(3743, 1.0f),  // Mb5Dens Density drive band 8
    number(3334, 1843.2264f),  // Mb5Thre Threshold level band 8
    number(3344, 0.0f),  // Si2Knee Knee band 8
    number(3394, 1.0f),  // Mb5AmpO Output Level band 8
    number(3744, 1.0f),  // Mb5Dens Density drive band 9
};
constexpr PresetStep kMultibandCompressor5ZPart2_14_300b[] = {
    number(3335, 8192.0f),  // Mb5Thre Threshold level band 9
    number(3345, 1.0f),  // Si2Knee Knee band 9
    number(3395, 1.0f),  // Mb5AmpO Output Level band 9
    number(3617, 2097152.0f),  // Mb5Lim Limit level band 1
    number(3607, 7.9869385f),  // M5LTIME Limit speed band 1
    flag(3687, 0),  // M5LBC Limit before compress band 1
    number(3618, 2097152.0f),  // Mb5Lim Limit level band 2
    number(3608, 6.1079087f),  // M5LTIME Limit speed band 2
    flag(3688, 0),  // M5LBC Limit before compress band 2
    number(3619, 2097152.0f),  // Mb5Lim Limit level band 3
    number(3609, 5.288303f),  // M5LTIME Limit speed band 3
    flag(3689, 0),  // M5LBC Limit before compress band 3
    number(3620, 2097152.0f),  // Mb5Lim Limit level band 4
    number(3610, 4.1981425f),  // M5LTIME Limit speed band 4
    flag(3690, 0),  // M5LBC Limit before compress band 4
    number(3621, 2097152.0f),  // Mb5Lim Limit level band 5
    number(3611, 3.600362f),  // M5LTIME Limit speed band 5
    flag(3691, 0),  // M5LBC Limit before compress band 5
    number(3622, 2097152.0f),  // Mb5Lim Limit level band 6
    number(3612, 2.9720407f),  // M5LTIME Limit speed band 6
    flag(3692, 0),  // M5LBC Limit before compress band 6
    number(3623, 2097152.0f),  // Mb5Lim Limit level band 7
    number(3613, 2.6049922f),  // M5LTIME Limit speed band 7
    flag(3693, 0),  // M5LBC Limit before compress band 7
    number(3624, 2097152.0f),  // Mb5Lim Limit level band 8
    number(3614, 2.2927427f),  // M5LTIME Limit speed band 8
    flag(3694, 0),  // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),  // Mb5Lim Limit level band 9
    number(3615, 1.9777694f),  // M5LTIME Limit speed band 9
    flag(3695, 0),  // M5LBC Limit before compress band 9
    number(3397, 1.0f),  // Mb5FB Feedback band 1
    number(3407, 1000.0f),  // Mb5Rat Ratio band 1
    number(3347, 1.0f),  // Mb5ChSe Channel separation band 1
    text(3357, "Peak"),  // Mb5Dete Detection type band 1
};
constexpr PresetStep kMultibandCompressor5ZPart2_53_1e002_web[] = {
    number(3335, 1302.3416f),  // Mb5Thre Threshold level band 9
    number(3345, 0.0f),  // Si2Knee Knee band 9
    number(3395, 1.0f),  // Mb5AmpO Output Level band 9
    number(3617, 32639.064f),  // Mb5Lim Limit level band 1
    number(3607, 7.9869385f),  // M5LTIME Limit speed band 1
    flag(3687, 1),  // M5LBC Limit before compress band 1
    number(3618, 32783.555f),  // Mb5Lim Limit level band 2
    number(3608, 6.1079087f),  // M5LTIME Limit speed band 2
    flag(3688, 1),  // M5LBC Limit before compress band 2
    number(3619, 32707.379f),  // Mb5Lim Limit level band 3
    number(3609, 5.288303f),  // M5LTIME Limit speed band 3
    flag(3689, 1),  // M5LBC Limit before compress band 3
    number(3620, 32745.45f),  // Mb5Lim Limit level band 4
    number(3610, 4.1981425f),  // M5LTIME Limit speed band 4
    flag(3690, 1),  // M5LBC Limit before compress band 4
    number(3621, 32745.45f),  // Mb5Lim Limit level band 5
    number(3611, 3.600362f),  // M5LTIME Limit speed band 5
    flag(3691, 1),  // M5LBC Limit before compress band 5
    number(3622, 32639.064f),  // Mb5Lim Limit level band 6
    number(3612, 2.9720407f),  // M5LTIME Limit speed band 6
    flag(3692, 1),  // M5LBC Limit before compress band 6
    number(3623, 32669.357f),  // Mb5Lim Limit level band 7
    number(3613, 2.6049922f),  // M5LTIME Limit speed band 7
    flag(3693, 1),  // M5LBC Limit before compress band 7
    number(3624, 25902.656f),  // Mb5Lim Limit level band 8
    number(3614, 2.2927427f),  // M5LTIME Limit speed band 8
    flag(3694, 1),  // M5LBC Limit before compress band 8
    number(3625, 20624.195f),  // Mb5Lim Limit level band 9
    number(3615, 1.9777694f),  // M5LTIME Limit speed band 9
    flag(3695, 1),  // M5LBC Limit before compress band 9
    number(3397, 0.0f),  // Mb5FB Feedback band 1
    number(3407, 1000.0f),  // Mb5Rat Ratio band 1
    number(3347, 0.0f),  // Mb5ChSe Channel separation band 1
    text(3357, "RMS (improved)"),  // Mb5Dete Detection type band 1
};

constexpr PresetStep kMultibandCompressor5Z54_1e002_web[] = {
    number(3398, 0.0f),                 // Mb5FB Feedback band 2
    number(3408, 1000.0f),              // Mb5Rat Ratio band 2
    number(3348, 0.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "RMS (improved)"),       // Mb5Dete Detection type band 2
};

constexpr PresetStep kMultibandCompressor5Z55_1e002_web[] = {
    number(3399, 0.0f),                 // Mb5FB Feedback band 3
    number(3409, 1000.0f),              // Mb5Rat Ratio band 3
    number(3349, 0.0f),                 // Mb5ChSe Channel separation band 3
    text(3359, "RMS (improved)"),       // Mb5Dete Detection type band 3
};

constexpr PresetStep kMultibandCompressor5Z56_1e002_web[] = {
    number(3400, 0.0f),                 // Mb5FB Feedback band 4
    number(3410, 1000.0f),              // Mb5Rat Ratio band 4
    number(3350, 0.0f),                 // Mb5ChSe Channel separation band 4
    text(3360, "RMS (improved)"),       // Mb5Dete Detection type band 4
};

constexpr PresetStep kMultibandCompressor5Z57_1e002_web[] = {
    number(3401, 0.0f),                 // Mb5FB Feedback band 5
    number(3411, 1000.0f),              // Mb5Rat Ratio band 5
    number(3351, 0.0f),                 // Mb5ChSe Channel separation band 5
    text(3361, "RMS (improved)"),       // Mb5Dete Detection type band 5
};

constexpr PresetStep kMultibandCompressor5Z58_1e002_web[] = {
    number(3402, 0.0f),                 // Mb5FB Feedback band 6
    number(3412, 1000.0f),              // Mb5Rat Ratio band 6
    number(3352, 0.0f),                 // Mb5ChSe Channel separation band 6
    text(3362, "RMS (improved)"),       // Mb5Dete Detection type band 6
};

constexpr PresetStep kMultibandCompressor5Z59_1e002_web[] = {
    number(3403, 0.0f),                 // Mb5FB Feedback band 7
    number(3413, 1000.0f),              // Mb5Rat Ratio band 7
    number(3353, 0.0f),                 // Mb5ChSe Channel separation band 7
    text(3363, "RMS (improved)"),       // Mb5Dete Detection type band 7
};

constexpr PresetStep kMultibandCompressor5Z60_1e002_web[] = {
    number(3404, 0.0f),                 // Mb5FB Feedback band 8
    number(3414, 1000.0f),              // Mb5Rat Ratio band 8
    number(3354, 0.0f),                 // Mb5ChSe Channel separation band 8
    text(3364, "RMS (improved)"),       // Mb5Dete Detection type band 8
};

constexpr PresetStep kMultibandCompressor5Z61_1e002_web[] = {
    number(3405, 0.0f),                 // Mb5FB Feedback band 9
    number(3415, 1000.0f),              // Mb5Rat Ratio band 9
    number(3355, 0.0f),                 // Mb5ChSe Channel separation band 9
    text(3365, "RMS (improved)"),       // Mb5Dete Detection type band 9
};

constexpr PresetStep kMultibandCompressor5Z62_1e002_web[] = {
    number(3457, 0.83f),                // Mb5FlatV Flat band tops value band 1
    number(3438, 32.0f),                // Mb5Steep Steepness left band 2
    number(3448, 32.0f),                // Mb5Steep Steepness right band 2
    number(3458, 0.79f),                // Mb5FlatV Flat band tops value band 2
    number(3439, 32.0f),                // Mb5Steep Steepness left band 3
    number(3449, 32.0f),                // Mb5Steep Steepness right band 3
    number(3459, 0.79f),                // Mb5FlatV Flat band tops value band 3
    number(3440, 32.0f),                // Mb5Steep Steepness left band 4
    number(3450, 32.0f),                // Mb5Steep Steepness right band 4
    number(3460, 0.79f),                // Mb5FlatV Flat band tops value band 4
    number(3441, 32.0f),                // Mb5Steep Steepness left band 5
    number(3451, 32.0f),                // Mb5Steep Steepness right band 5
    number(3461, 0.79f),                // Mb5FlatV Flat band tops value band 5
    number(3442, 32.0f),                // Mb5Steep Steepness left band 6
    number(3452, 32.0f),                // Mb5Steep Steepness right band 6
    number(3462, 0.79f),                // Mb5FlatV Flat band tops value band 6
    number(3443, 32.0f),                // Mb5Steep Steepness left band 7
    number(3453, 32.0f),                // Mb5Steep Steepness right band 7
    number(3463, 0.79f),                // Mb5FlatV Flat band tops value band 7
    number(3444, 32.0f),                // Mb5Steep Steepness left band 8
    number(3454, 32.0f),                // Mb5Steep Steepness right band 8
    number(3464, 0.79f),                // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),                // Mb5Steep Steepness left band 9
    number(3465, 0.83f),                // Mb5FlatV Flat band tops value band 9
    flag(3880, 1),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3882, 2.0f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3892, 3.4f),                 // Mb5SBCSl Band 1 SBC slope
    number(3902, 0.6f),                 // Mb5SBCPw Band 1 SBC power
    flag(3881, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3883, 2.0f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3893, 3.4f),                 // Mb5SBCSl Band 2 SBC slope
    number(3903, 0.6f),                 // Mb5SBCPw Band 2 SBC power
    number(3884, 2.0f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3894, 3.4f),                 // Mb5SBCSl Band 3 SBC slope
    number(3904, 0.6f),                 // Mb5SBCPw Band 3 SBC power
    number(3885, 2.0f),                 // Mb5SBCTh Band 4 SBC threshold
    number(3895, 3.4f),                 // Mb5SBCSl Band 4 SBC slope
    number(3905, 0.6f),                 // Mb5SBCPw Band 4 SBC power
    number(3886, 2.0f),                 // Mb5SBCTh Band 5 SBC threshold
    number(3896, 3.4f),                 // Mb5SBCSl Band 5 SBC slope
    number(3906, 0.6f),                 // Mb5SBCPw Band 5 SBC power
    number(3887, 2.0f),                 // Mb5SBCTh Band 6 SBC threshold
    number(3897, 3.4f),                 // Mb5SBCSl Band 6 SBC slope
    number(3907, 0.6f),                 // Mb5SBCPw Band 6 SBC power
    number(3888, 2.0f),                 // Mb5SBCTh Band 7 SBC threshold
    number(3898, 3.4f),                 // Mb5SBCSl Band 7 SBC slope
    number(3908, 0.6f),                 // Mb5SBCPw Band 7 SBC power
    number(3889, 2.0f),                 // Mb5SBCTh Band 8 SBC threshold
    number(3899, 3.4f),                 // Mb5SBCSl Band 8 SBC slope
    number(3909, 0.6f),                 // Mb5SBCPw Band 8 SBC power
    number(3890, 2.0f),                 // Mb5SBCTh Band 9 SBC threshold
    number(3900, 3.4f),                 // Mb5SBCSl Band 9 SBC slope
    number(3910, 0.6f),                 // Mb5SBCPw Band 9 SBC power
};

constexpr PresetStep kSinglebandCompressor2J_1e002_web[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "Old"),                  // Sb12 Compressor Type
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0007764f),           // Si2Aggr Aggressiveness
    number(551, 1.0f),                  // Si2Amp Singleband Drive
    number(823, 1.0f),                  // Si2AmpO Output Level
    number(552, 6102.7866f),            // Si2Thre Threshold level
    number(557, 0.0f),                  // Si2Knee Knee
};

constexpr PresetStep kSinglebandCompressor2K_1e002_web[] = {
    number(558, 2097152.0f),            // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.002f),               // Si2LimD Limiter attack distortion
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
};

constexpr PresetStep kSinglebandCompressor2L_1e002_web[] = {
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(556, 10.346007f),            // Si2Gat Gate level
    text(822, "RMS (improved)"),        // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 1),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 1),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 0.0f),                  // Si2FB Feedback
    number(553, 1000.0f),               // Si2Rat Ratio
};

constexpr PresetStep kSinglebandCompressor2M_1e002_web[] = {
    flag(1806, 1),                      // Si2FAOn Fast Attack enabled
};

constexpr PresetStep kSinglebandCompressor2N_1e002_web[] = {
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5677999f),           // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kSideChainDown11_7),// Si2PEQ PEQ
};

constexpr PresetStep kSinglebandCompressorD_1e002_web[] = {
    number(289, 99.0f),                 // SiRmPA1 AGC RMS style Remove remaining peaks above
};

constexpr PresetStep kCommonJ_1e002_web[] = {
    flag(539, 0),                       // LdEnab Extra loudness - Enabled
    number(8, 1.0f),                    // LdVal Extra loudness
    number(3936, 1.0f),                 // LdValNor Relative loudness for non-FM
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 0),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "32"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 1.0f),                 // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.0f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 400.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loud
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 100.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 199800.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 1.0f),                 // LdGapNw Extra loudness - New highs gap protection
    number(3818, 1.0f),                 // LdGapBP Extra loudness - New highs gap protection - Bass priority
    number(3824, 4.0f),                 // LdGapBP Extra loudness - New highs gap protection - Highs vs. Bass
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 0),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 0),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    flag(3815, 1),                      // LdGapSE Extra loudness - Smoothe highs early
    number(397, 6.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 1),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    number(3820, 2.0f),                 // LdMQual Extra loudness - Medium filtering steps
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
};

constexpr PresetStep kCommonK_1e002_web[] = {
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fa
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Re
    number(547, 25.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Re
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictnes
    number(395, 70.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping fre
    number(396, 190.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping fre
    number(311, 0.8f),                  // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - N
    number(294, 0.66f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass
    number(3828, 1.19f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 1.75f),                 // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivi
    number(398, 5.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.56f),                 // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 1.34f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.37f),                 // LdSensHi Extra loudness - Non constant sound vibrations - Relative
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.155f),                // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
};

constexpr PresetStep kCommonL_1e002_web[] = {
    flag(548, 0),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud high
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkling Highs
    number(3833, 1.0f),                 // LdDisSpM Extra loudness - Allow more distortion - Sparkling Highs M
    number(3831, 0.0f),                 // LdDisSmS Extra loudness - Allow more distortion - Sparkling Highs S
    number(3829, 0.25f),                // LdDisPur Extra loudness - Allow more distortion - Sparkling Highs t
    number(3830, 50.0f),                // LdDisBig Extra loudness - Allow more distortion - Sparkling Highs H
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.099999994f),         // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.000001f),           // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
};

constexpr PresetStep kCommonN_4001_web[] = {
    number(6, 3.979f),                  // MainPreA Pre amplifier
    number(7, 0.95f),                   // MainPosA Post amplifier
    flag(540, 0),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kDeclipperK_4001_web_4003[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 1),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),                // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
};

constexpr PresetStep kDeclipperL_4001_web_4003_4004[] = {
    number(366, 0.0f),                  // DcTilDef Tilt default level
    number(368, -0.125f),               // DcTilMin Tilt minimum level
    number(369, 0.125f),                // DcTilMax Tilt maximum level
};

constexpr PresetStep kDeclipperM_4001_web[] = {
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 29.0f),                 // DcQual Quality
    number(355, 0.87f),                 // DcStepRd Reduction precision
    number(358, 0.11f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles origi
};

constexpr PresetStep kDeclipperN_4001_web_4003_4004[] = {
    number(387, 1.25f),                 // DcIncTxt Do not reconstruct if reconstructed signal resembles origi
    number(359, 0.975f),                // DcMarDef Definitely clipped if below (relative)
    number(360, 0.775f),                // DcMarLik Probably clipped if below (relative)
};

constexpr PresetStep kDeclipperO_4001_web_4003_4004[] = {
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.65f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 4090.0f),               // DcNotBel Not clipped if below (absolute)
    number(364, 0.2f),                  // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
};

constexpr PresetStep kDeclipperP_4001_web_4003_4004[] = {
    number(380, 0.2f),                  // DcShoMar Clipped if below short term margin
    number(373, 0.1f),                  // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.4f),                  // DcLMIgnS Amount of peak samples to remove - short term
};

constexpr PresetStep kDeclipperQ_4001_web_4003_4004[] = {
    number(382, 2.0f),                  // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 4.0f),                  // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.0f),                  // DcVeiS2N Veil speed drop time reduction time after spike (ms)
};

constexpr PresetStep kDelossifierC_4001_web[] = {
    flag(2782, 1),                      // DLPrEnab Enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 2.5f),                 // DLPrEff Maximum relative volume reduction
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
};

constexpr PresetStep kNoiseGateD_4001_web_4003_4004[] = {
    number(13, 1.0347494f),             // NoisLevl Noise level
    number(218, 1.3665146f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 0.82363135f),           // NoisLvl2 Relative noise gate level - Band 2
};

constexpr PresetStep kNoiseGateE_4001_web_4003_4004[] = {
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
};

constexpr PresetStep kNoiseGateF_4001_web_4003_4004[] = {
    number(221, 0.94174767f),           // NoisLvl4 Relative noise gate level - Band 4
    number(222, 0.92898786f),           // NoisLvl5 Relative noise gate level - Band 5
    number(223, 0.5034492f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 0.32944515f),           // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kZadozerEdovovuz2Part1_A_300b[] = {
    flag(2176, 0),  // Mb3Enab Enabled
    flag(2177, 0),  // NDDiff Difference
    number(2517, 0.696862f),  // XpMultTt Global multiplier
    number(2178, 5.0f),  // Mb3Bands Number of bands
    number(2179, 0.0f),  // Mb3Coup Band coupling
    number(2180, 0.75f),  // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.75f),  // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),  // NDFlatTp Flat band tops
    number(2182, 0.44f),  // Mb3Flat Flat frequency response
    number(2264, 1.2546664f),  // XpMult Multiplier - band 1
    number(2274, 0.2f),  // XpDetct Dynamics Detection - band 1
    number(2265, 0.7458678f),  // XpMult Multiplier - band 2
    number(2275, 0.2f),  // XpDetct Dynamics Detection - band 2
    number(2266, 0.6008557f),  // XpMult Multiplier - band 3
    number(2276, 0.2f),  // XpDetct Dynamics Detection - band 3
    number(2267, 0.6008556f),  // XpMult Multiplier - band 4
    number(2277, 0.2f),  // XpDetct Dynamics Detection - band 4
    number(2268, 0.6515032f),  // XpMult Multiplier - band 5
};
constexpr PresetStep kZadozerEdovovuz2Part1_Z21_4001_web[] = {
    flag(2176, 1),  // Mb3Enab Enabled
    flag(2177, 0),  // NDDiff Difference
    number(2517, 0.49924213f),  // XpMultTt Global multiplier
    number(2178, 4.0f),  // Mb3Bands Number of bands
    number(2179, 0.2f),  // Mb3Coup Band coupling
    number(2180, 0.61f),  // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),  // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),  // NDFlatTp Flat band tops
    number(2182, 0.44f),  // Mb3Flat Flat frequency response
    number(2264, 0.88f),  // XpMult Multiplier - band 1
    number(2274, 0.2f),  // XpDetct Dynamics Detection - band 1
    number(2265, 0.88f),  // XpMult Multiplier - band 2
    number(2275, 0.2f),  // XpDetct Dynamics Detection - band 2
    number(2266, 0.88f),  // XpMult Multiplier - band 3
    number(2276, 0.2f),  // XpDetct Dynamics Detection - band 3
    number(2267, 0.88f),  // XpMult Multiplier - band 4
    number(2277, 0.2f),  // XpDetct Dynamics Detection - band 4
    number(2268, 0.88f),  // XpMult Multiplier - band 5
};
constexpr PresetStep kZadozerEdovovuz2Part2_A_300b_Z21_4001_web[] = {
    number(2278, 0.2f),  // XpDetct Dynamics Detection - band 5
    number(2269, 0.86f),  // XpMult Multiplier - band 6
    number(2279, 0.2f),  // XpDetct Dynamics Detection - band 6
    number(2270, 0.84f),  // XpMult Multiplier - band 7
    number(2280, 0.2f),  // XpDetct Dynamics Detection - band 7
    number(2271, 0.82f),  // XpMult Multiplier - band 8
    number(2281, 0.2f),  // XpDetct Dynamics Detection - band 8
    number(2272, 0.8f),  // XpMult Multiplier - band 9
};

constexpr PresetStep kZadozerEdovovuz2Z26_4001_web_4003[] = {
    number(2627, 10.0f),                // NDRmsBS RMS block size band 7
};

constexpr PresetStep kZadozerEdovovuz2Z27_4001_web_4003[] = {
    number(2628, 10.0f),                // NDRmsBS RMS block size band 8
};

constexpr PresetStep kZadozerEdovovuz2Z28_4001_web_4003[] = {
    number(2629, 10.0f),                // NDRmsBS RMS block size band 9
};

constexpr PresetStep kPreCompressorPart1_B_1e002_web[] = {
    flag(25, 0),  // AgEnable Enabled
    number(27, 5498.16f),  // AgTarget Maximum volume - Band 1
    flag(2608, 0),  // AgMatrix Matrix mode
    number(2609, 1.0f),  // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),  // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),  // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),  // AgGateBf Gating based on volume before Pre Amp
    number(274, 346.98044f),  // AgGate Gating level
    number(432, 3.0f),  // AgJmpTr Level jump protection threshold
    number(433, 1.5f),  // AgJmpSt Level jump protection threshold width
    number(444, 0.3f),  // AgLoudVo Allow louder female voices
    flag(276, 1),  // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),  // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),  // AgBS412 Prepare for BS412
    number(350, 0.5f),  // AgStart Startup input level
    number(338, 0.0f),  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),  // AgBands Number of AGC bands
};
constexpr PresetStep kPreCompressorPart1_E_4001_web[] = {
    flag(25, 1),  // AgEnable Enabled
    number(27, 86266.45f),  // AgTarget Maximum volume - Band 1
    flag(2608, 1),  // AgMatrix Matrix mode
    number(2609, 1.0f),  // AgMatSte Matrix mode stereo reduction
    number(2610, 0.8f),  // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),  // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),  // AgGateBf Gating based on volume before Pre Amp
    number(274, 97725.76f),  // AgGate Gating level
    number(432, 1.24f),  // AgJmpTr Level jump protection threshold
    number(433, 1.45f),  // AgJmpSt Level jump protection threshold width
    number(444, 0.16f),  // AgLoudVo Allow louder female voices
    flag(276, 0),  // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),  // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),  // AgBS412 Prepare for BS412
    number(350, 0.8f),  // AgStart Startup input level
    number(338, 2.7f),  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),  // AgBands Number of AGC bands
};
constexpr PresetStep kPreCompressorPart2_B_1e002_web[] = {
    number(29, 8.504e-6f),  // AgUp_B01 Attack speed - Band 1
    number(31, 0.000456023f),  // AgDn_B01 Decay speed - Band 1
    number(256, 99.0f),  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 5.678e-6f),  // AgUp_B03 Attack speed - Band 3
    number(32, 0.00022564f),  // AgDn_B03 Decay speed - Band 3
    number(378, 99.0f),  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) -
    flag(2593, 1),  // AgImpRel Improved Release
    text(2594, "Follow latency"),  // AgBLat AGC block size
    number(277, 0.0f),  // AgChSep Channel separation
    flag(339, 0),  // AgRmPMo Remove remaining peaks in mono
};
constexpr PresetStep kPreCompressorPart2_E_4001_web[] = {
    number(29, 2.438e-6f),  // AgUp_B01 Attack speed - Band 1
    number(31, 0.003472501f),  // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 2.438e-6f),  // AgUp_B03 Attack speed - Band 3
    number(32, 0.000859251f),  // AgDn_B03 Decay speed - Band 3
    number(378, 5.0f),  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) -
    flag(2593, 1),  // AgImpRel Improved Release
    text(2594, "Follow latency"),  // AgBLat AGC block size
    number(277, 1.0f),  // AgChSep Channel separation
    flag(339, 0),  // AgRmPMo Remove remaining peaks in mono
};
constexpr PresetStep kPreCompressorPart3_B_1e002_web[] = {
    number(255, 1.0f),  // AgRelHi Relative expected volume of highs
    number(270, 10.0f),  // AgRelMHi Relative maximum volume of highs
    number(291, 0.01f),  // AgBasLcS Lock bass to band 2 strength
    number(271, 1.0f),  // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),  // AgPeqOn Peq On
    curve(1548, kAgcSideChainDown11_9),  // AgPEQ PEQ
    flag(2728, 0),  // AgSepBOn New style bass AGC
    flag(2745, 0),  // AgSepBDf New style bass AGC - Difference
    number(2747, 1.0f),  // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),  // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 50.0f),  // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),  // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),  // AgSepBIR New style bass AGC - increase release speed
};
constexpr PresetStep kPreCompressorPart3_E_4001_web[] = {
    number(255, 0.52f),  // AgRelHi Relative expected volume of highs
    number(270, 2.52f),  // AgRelMHi Relative maximum volume of highs
    number(291, 0.65f),  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.5f),  // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),  // AgPeqOn Peq On
    curve(1548, kPreCompressorCurve_4001_web),  // AgPEQ PEQ
    flag(2728, 1),  // AgSepBOn New style bass AGC
    flag(2745, 0),  // AgSepBDf New style bass AGC - Difference
    number(2747, 0.12f),  // AgSepOff New style bass AGC - extra bass offset
    number(2731, 4.0f),  // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 120.0f),  // AgSepBFr New style bass AGC - bass frequency
    number(2730, 9.5f),  // AgSepBFS New style bass AGC - bass slope
    number(2754, 57.04107f),  // AgSepBIR New style bass AGC - increase release speed
};

constexpr PresetStep kPreCompressorF_4001_web[] = {
    number(2751, 7084.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 53.909073f),           // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPostAgcCompressorM_4001_web[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    number(1885, 1.6247052f),           // Si1Aggr Aggressiveness
    number(1263, 24.139196f),           // PACRat Ratio
};

constexpr PresetStep kPostAgcCompressorN_4001_web_4003_4004[] = {
    number(1265, 27.161764f),           // PACDwn Attack (time to drop 86%% in ms)
    number(1264, 6250.005f),            // PACUps Release (time to rise 10 dB in ms)
    number(1533, 0.0f),                 // PACBrak Soft release start
    number(2456, 1.3f),                 // PACAtGa Attack Gamma
    number(2457, 0.9f),                 // PACRlGa Release Gamma
    number(2493, 0.6f),                 // PACUpTr Inertia
};

constexpr PresetStep kPostAgcCompressorO_4001_web[] = {
    number(2716, 1.0f),                 // PACSpri Gass mode
    number(1262, 0.50147253f),          // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1266, 0.1f),                 // PACGat Gate level
    number(1268, 250926.67f),           // PACLim Limit level
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    number(1269, 0.0f),                 // PACChSe Channel separation
    text(1532, "Peak"),                 // PACDete Detection type
    number(1531, 0.6f),                 // PACFB Feedback
    number(1877, 0.2f),                 // PACLook Look-ahead time
    number(2505, 0.01f),                // Si1LimD Limiter attack distortion
    flag(1808, 1),                      // PACFAOn Fast Attack enabled
    number(1809, 1.25f),                // PACFARat Fast Attack Ratio
    number(1854, 1.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 70.36522f),            // PACFAttF Fast Attack
};

constexpr PresetStep kPostAgcCompressorP_4001_web[] = {
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcCompressorCurve_4001_web),// PACPEQ PEQ
};

constexpr PresetStep kStereoDelayD_4001_web[] = {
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
    number(2826, 0.7f),                 // StDlPVES Peak detection volume effect strength
    number(2828, 0.000155998f),         // StDlMETH Peak detection method 1 release speed
    number(2831, 1.2f),                 // StDlPDCM Peak detection contrast L+R
    number(2832, 2.85f),                // StDlPDCS Peak detection contrast L-R
    number(2822, 0.00046608f),          // StDlPDAS Peak detection attack speed
    number(2823, 9.0624e-5f),           // StDlPDRS Peak detection release speed
    number(2824, 0.532f),               // StDlPDR2 Peak detection relative release speed for volume
    number(2821, 0.006849553f),         // StDlPDFS Peak detection drop speed
    number(2825, 4.0f),                 // StDlPDSM Peak detection response speedup multiplier
    number(2808, 0.019735739f),         // StDlPFAS Peak follow attack speed
    number(2809, 6.0017e-5f),           // StDlPFRS Peak follow release speed
    number(2812, 11.0f),                // StDl2nd Secundary measurement speedup
    number(2810, 0.009062376f),         // StDlAtAS Attenuation attack speed
    number(2811, 0.00013566f),          // StDlAtRS Attenuation release speed
    number(2807, 0.000100436f),         // StDlSOIT Switch off if too much stereo speed
    number(2820, 3.2f),                 // StDlLook Lookahead time
};

constexpr PresetStep kEqualizerC_4001_web[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_4001_web),// EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3Z77_4001_web[] = {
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
};

constexpr PresetStep kMultibandCompressor3Z78_4001_web_4003_4004[] = {
    number(1820, 2.0f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),                 // Mb3FMin Loud burst minimum drop band 1
};

constexpr PresetStep kMultibandCompressor3Z79_4001_web_4003_4004[] = {
    number(1821, 2.0f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.0f),                 // Mb3FMin Loud burst minimum drop band 2
};

constexpr PresetStep kMultibandCompressor3Z80_4001_web_4003_4004[] = {
    number(1822, 2.0f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 4.0f),                 // Mb3FMin Loud burst minimum drop band 3
};

constexpr PresetStep kMultibandCompressor3Z81_4001_web_4003_4004[] = {
    number(1823, 2.0f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),                 // Mb3FMin Loud burst minimum drop band 4
};

constexpr PresetStep kMultibandCompressor3Z82_4001_web_4003_4004[] = {
    number(1824, 2.0f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 4.0f),                 // Mb3FMin Loud burst minimum drop band 5
};

constexpr PresetStep kMultibandCompressor3Z83_4001_web_4003_4004[] = {
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
};

constexpr PresetStep kMultibandCompressor3Z84_4001_web_4003_4004[] = {
    number(1826, 2.0f),                 // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5f),                 // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
};

constexpr PresetStep kMultibandCompressor3Z85_4001_web_4003_4004[] = {
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
};

constexpr PresetStep kMultibandCompressor3Z86_4001_web[] = {
    flag(1818, 1),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 0.0f),                 // Mb3FARat Fast Attack Ratio band 9
};

constexpr PresetStep kMultibandCompressor3Z87_4001_web_4003_4004[] = {
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
};

constexpr PresetStep kMultibandCompressor3Z88_4001_web[] = {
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
    number(853, 0.72f),                 // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 0.51f),                 // Mb3FB Feedback band 1
    number(1867, 2.3f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.01f),                // Mb3LimD Limiter attack distortion band 1
};

constexpr PresetStep kMultibandCompressor3Z89_4001_web_4003_4004[] = {
    number(854, 0.5f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 0.71f),                 // Mb3FB Feedback band 2
};

constexpr PresetStep kMultibandCompressor3Z90_4001_web[] = {
    number(1868, 1.6f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
};

constexpr PresetStep kMultibandCompressor3Z91_4001_web_4003_4004[] = {
    number(855, 0.33f),                 // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 0.85f),                 // Mb3FB Feedback band 3
};

constexpr PresetStep kMultibandCompressor3Z92_4001_web[] = {
    number(1869, 1.2f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.01f),                // Mb3LimD Limiter attack distortion band 3
};

constexpr PresetStep kMultibandCompressor3Z93_4001_web_4003_4004[] = {
    number(856, 0.2f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
};

constexpr PresetStep kMultibandCompressorF_4001_web_4003_4004[] = {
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
};

constexpr PresetStep kOutputFilterC_4001_web[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 35.0f),                 // BpHigFrq Highpass filter
    text(243, "No"),                    // BpPlMode Highpass filter linearity
    text(379, "8"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 16000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kPhaseRotatorD_4001_web_4003_4004[] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
};

constexpr PresetStep kPhaseEqualizerC_4001_web[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    curve(1895, kPhaseEqualizerCurve_4001_web),// PhEqPeq PEQ
};

constexpr PresetStep kSinglebandCompressor2O_4001_web[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(553, 3.5867414f),            // Si2Rat Ratio
};

constexpr PresetStep kSinglebandCompressor2P_4001_web_4003_4004[] = {
    number(555, 44.35521f),             // Si2Dwn Attack (time to drop 86%% in ms)
    number(554, 107.39505f),            // Si2Ups Release (time to rise 10 dB in ms)
    number(824, 2.1865475f),            // Si2Brak Soft release start
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
};

constexpr PresetStep kSinglebandCompressor2Q_4001_web[] = {
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(551, 0.41185123f),           // Si2Amp Singleband Drive
};

constexpr PresetStep kSinglebandCompressor2R_4001_web_4003_4004[] = {
    number(823, 2.89f),                 // Si2AmpO Output Level
    number(552, 16384.0f),              // Si2Thre Threshold level
    number(557, 10.0f),                 // Si2Knee Knee
    number(556, 512.0f),                // Si2Gat Gate level
    number(558, 131072.0f),             // Si2Lim Limit level
};

constexpr PresetStep kSinglebandCompressor2T_4001_web_4003_4004[] = {
    number(821, 1.0f),                  // Si2FB Feedback
    number(1878, 0.0f),                 // Si2Look Look-ahead time
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
};

constexpr PresetStep kSinglebandCompressor2U_4001_web_4003_4004[] = {
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
};

constexpr PresetStep kSinglebandCompressor2V_4001_web_4003_4004[] = {
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
};

constexpr PresetStep kSinglebandCompressor2W_4001_web_4003_4004[] = {
    flag(564, 0),                       // Si2PeqOn Peq On
    curve(565, kFlat256),               // Si2PEQ PEQ
};

constexpr PresetStep kSinglebandCompressorE_4001_web_4003_4004[] = {
    number(283, 0.8f),                  // SiMaxVol Maximum volume
    number(284, 2.0045e-5f),            // SiUpSp Attack speed
    number(285, 0.000481108f),          // SiDownSp Decay speed
    number(286, 0.05f),                 // SiCoLi Above Top Limiter
    number(288, 10000.0f),              // SiAgMaxV AGC RMS style Target RMS level
    number(447, 2.363e-5f),             // SiAgUpSp AGC RMS style Attack speed
    number(448, 0.021627415f),          // SiAgDnSp AGC RMS style Decay speed
};

constexpr PresetStep kCommonP_4001_web[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.0f),                    // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "1024"),                 // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2838, 0.25f),                // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.4f),                 // LdPreTon Extra loudness - Pre-limiter tones only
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
    number(468, 0.34f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    number(397, 20.0f),                 // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 1.0f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
};

constexpr PresetStep kCommonQ_4001_web_4003_4004[] = {
    number(409, 6.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictnes
    number(395, 81.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping fre
    number(396, 270.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping fre
};

constexpr PresetStep kCommonR_4001_web[] = {
    number(311, 0.81f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - N
    number(294, 0.9f),                  // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass
    number(545, 0.13f),                 // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 0.86f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fa
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Re
};

constexpr PresetStep kCommonS_4001_web_4003_4004[] = {
    number(547, 15.1f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Re
    number(394, 0.75f),                 // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivi
    number(449, 0.85f),                 // LdSensHi Extra loudness - Non constant sound vibrations - Relative
};

constexpr PresetStep kCommonT_4001_web[] = {
    number(398, 5.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 1.19f),                 // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(400, 0.1022f),               // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
    number(443, 0.148f),                // LdHiPrio Extra loudness - Highs priority
    flag(440, 0),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
};

constexpr PresetStep kCommonU_4001_web_4003_4004[] = {
    number(465, 2.93f),                 // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 2.29f),                 // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 1.62f),                 // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.10078534f),           // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.14790575f),           // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.19f),                 // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.18f),                 // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.14f),                 // LdDisHi Extra loudness - Allow more distortion - highs
};

constexpr PresetStep kCommonV_4001_web[] = {
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud high
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.97f),                // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
};

constexpr PresetStep kBS412A_4003[] = {
    flag(422, 0),                       // B412On Enabled
    number(424, 0.47f),                 // B412Amp Input amplification
    number(425, 0.0f),                  // B412Tar Target maximum level (dB)
    number(454, 75.0f),                 // B412Dev Max MPX deviation
    number(426, 2.75f),                 // B412Dyn Allowed dynamics (dB)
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

constexpr PresetStep kCommonW_4003[] = {
    number(6, 12.749f),                 // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 0),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kDeclipperR_4003_4004[] = {
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 25.0f),                 // DcQual Quality
    number(355, 0.87f),                 // DcStepRd Reduction precision
    number(358, 0.11f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles origi
};

constexpr PresetStep kZadozerEdovovuz2Z29_4003[] = {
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

constexpr PresetStep kPreCompressorG_4003_4004[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 28972.777f),             // AgTarget Maximum volume - Band 1
    flag(2608, 1),                      // AgMatrix Matrix mode
    number(2609, 1.0f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.8f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
};

constexpr PresetStep kPreCompressorH_4003_4004[] = {
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 2754.6702f),            // AgGate Gating level
    number(432, 0.22f),                 // AgJmpTr Level jump protection threshold
    number(433, 2.5f),                  // AgJmpSt Level jump protection threshold width
    number(444, 0.13f),                 // AgLoudVo Allow louder female voices
};

constexpr PresetStep kPreCompressorJ_4003_4004[] = {
    number(255, 0.61f),                 // AgRelHi Relative expected volume of highs
    number(270, 1.6f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.32f),                 // AgBasLcS Lock bass to band 2 strength
};

constexpr PresetStep kPreCompressorK_4003_4004[] = {
    number(271, 0.5f),                  // AgReVHi Relative maximum volume of very highs
};

constexpr PresetStep kPreCompressorL_4003_4004[] = {
    flag(1547, 0),                      // AgPeqOn Peq On
    curve(1548, kFlat256),              // AgPEQ PEQ
};

constexpr PresetStep kPreCompressorM_4003[] = {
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

constexpr PresetStep kPreCompressorBassD_4003[] = {
    flag(340, 0),                       // AbEnab Enabled
};

constexpr PresetStep kPreCompressorBassE_4003_4004[] = {
    number(341, 1.0f),                  // AbRelMax Maximum relative volume
    number(342, 5.48e-6f),              // AbUp Attack speed
    number(343, 0.000288222f),          // AbDn Decay speed
    number(344, 1.7f),                  // AbRmPA Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPostAgcCompressorQ_4003_4004[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1263, 4.9096265f),           // PACRat Ratio
};

constexpr PresetStep kPostAgcCompressorR_4003_4004[] = {
    number(2716, 1.0f),                 // PACSpri Gass mode
    number(1262, 1.0116374f),           // PACThre Relative threshold level
    number(1267, 5.1f),                 // PACKnee Knee
    number(1266, 512.0f),               // PACGat Gate level
    number(1268, 2097152.0f),           // PACLim Limit level
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    number(1269, 1.0f),                 // PACChSe Channel separation
    text(1532, "Peak"),                 // PACDete Detection type
    number(1531, 1.0f),                 // PACFB Feedback
    number(1877, 0.0f),                 // PACLook Look-ahead time
    number(2505, 0.01f),                // Si1LimD Limiter attack distortion
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 1.25f),                // PACFARat Fast Attack Ratio
    number(1854, 1.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 70.36522f),            // PACFAttF Fast Attack
};

constexpr PresetStep kPostAgcCompressorS_4003_4004[] = {
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    flag(1274, 0),                      // PACPeqOn Peq On
};

constexpr PresetStep kStereoG_4003_4004[] = {
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 40.0f),                  // StAzLim AZIMUTH limit
    number(18, 1.4f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
};

constexpr PresetStep kStereoH_4003[] = {
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 2.41f),                 // StBoStr Stereo Boost strength
    number(229, 10.0f),                 // StBoMxIn Stereo Boost maximum amplification
};

constexpr PresetStep kEqualizerD_4003[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_4003),  // EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3Z96_4003_4004[] = {
    number(925, 314.65274f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 13.285465f),            // Si2Brak Soft release start band 3
    number(836, 2388.4739f),            // Mb3Frq04 Center frequency band 4
};

constexpr PresetStep kMultibandCompressor3Z97_4003[] = {
    number(906, 12.10113f),             // Si2Rat Ratio band 4
    number(916, 23.323618f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
};

constexpr PresetStep kMultibandCompressor3Z98_4003_4004[] = {
    number(926, 433.39633f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 24.25645f),             // Si2Brak Soft release start band 4
    number(837, 3966.4983f),            // Mb3Frq05 Center frequency band 5
};

constexpr PresetStep kMultibandCompressor3Z99_4003[] = {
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

constexpr PresetStep kMultibandCompressor3Z100_4003_4004[] = {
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

constexpr PresetStep kMultibandCompressor3Z102_4003_4004[] = {
    number(901, 16390.852f),            // Mb3Thre Threshold level band 9
    number(951, 10.2f),                 // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 115865.42f),            // Mb3Lim Limit level band 9
};

constexpr PresetStep kMultibandCompressor3Z104_4003_4004[] = {
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
};

constexpr PresetStep kMultibandCompressor3Z105_4003[] = {
    number(993, 32.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 6.0f),                  // Mb3Steep Steepness left band 2
    number(994, 29.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 32.0f),                 // Mb3Steep Steepness left band 3
};

constexpr PresetStep kMultibandCompressor3Z106_4003_4004[] = {
    number(995, 36.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 39.0f),                 // Mb3Steep Steepness left band 4
    number(996, 19.0f),                 // Mb3Steep Steepness right band 4
};

constexpr PresetStep kMultibandCompressor3Z107_4003_4004[] = {
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
};

constexpr PresetStep kMultibandCompressor3Z108_4003_4004[] = {
    number(987, 27.0f),                 // Mb3Steep Steepness left band 5
    number(997, 17.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.75f),                // Mb3FlatV Flat band tops value band 5
};

constexpr PresetStep kMultibandCompressor3Z109_4003[] = {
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
    number(853, 0.72f),                 // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 0.51f),                 // Mb3FB Feedback band 1
    number(1867, 0.8f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.01f),                // Mb3LimD Limiter attack distortion band 1
};

constexpr PresetStep kMultibandCompressor3Z110_4003[] = {
    number(1868, 0.4f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
};

constexpr PresetStep kMultibandCompressor3Z111_4003[] = {
    number(1869, 0.4f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.01f),                // Mb3LimD Limiter attack distortion band 3
};

constexpr PresetStep kBassBoostD_4003[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(529, 0.45f),                 // BbStren Strength
    number(247, 80.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 175.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 520.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 704.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.0f),                  // BbClp Clip level
    flag(253, 0),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kPhaseEqualizerD_4003_4004[] = {
    flag(1894, 0),                      // PhEqOn Enabled
};

constexpr PresetStep kPhaseEqualizerE_4003_4004[] = {
    curve(1895, kPhaseEqualizerCurve_4003_4004),// PhEqPeq PEQ
};

constexpr PresetStep kSinglebandCompressor2X_4003_4004[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(553, 6.0f),                  // Si2Rat Ratio
};

constexpr PresetStep kSinglebandCompressor2Y_4003_4004[] = {
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(551, 0.35f),                 // Si2Amp Singleband Drive
};

constexpr PresetStep kCommonY_4003_4004[] = {
    number(311, 0.84f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - N
    number(294, 0.75f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass
    number(545, 0.13f),                 // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 0.86f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fa
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Re
};

constexpr PresetStep kCommonZ1_4003_4004[] = {
    number(398, 5.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 1.19f),                 // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(400, 0.1022f),               // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.148f),                // LdHiPrio Extra loudness - Highs priority
    flag(440, 0),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
};

constexpr PresetStep kCommonZ2_4003_4004[] = {
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud high
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
};

constexpr PresetStep kCommonZ3_4004[] = {
    number(6, 6.486f),                  // MainPreA Pre amplifier
    number(7, 1.001f),                  // MainPosA Post amplifier
    flag(540, 0),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kZadozerEdovovuz2Z31_4004[] = {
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
    number(2264, 0.88f),                // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.88f),                // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.88f),                // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.88f),                // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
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

constexpr PresetStep kZadozerEdovovuz2Z32_4004[] = {
    number(2424, 1.05f),                // XpSmR New method Max - band 1
};

constexpr PresetStep kZadozerEdovovuz2Z33_4004[] = {
    number(2425, 1.05f),                // XpSmR New method Max - band 2
};

constexpr PresetStep kZadozerEdovovuz2Z34_4004[] = {
    number(2426, 1.05f),                // XpSmR New method Max - band 3
};

constexpr PresetStep kZadozerEdovovuz2Z35_4004[] = {
    number(2427, 1.05f),                // XpSmR New method Max - band 4
};

constexpr PresetStep kZadozerEdovovuz2Z36_4004[] = {
    number(2428, 1.05f),                // XpSmR New method Max - band 5
};

constexpr PresetStep kZadozerEdovovuz2Z37_4004[] = {
    number(2429, 1.05f),                // XpSmR New method Max - band 6
};

constexpr PresetStep kZadozerEdovovuz2Z38_4004[] = {
    number(2430, 1.05f),                // XpSmR New method Max - band 7
};

constexpr PresetStep kZadozerEdovovuz2Z39_4004[] = {
    number(2431, 1.05f),                // XpSmR New method Max - band 8
};

constexpr PresetStep kZadozerEdovovuz2Z40_4004[] = {
    number(2432, 1.05f),                // XpSmR New method Max - band 9
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
};

constexpr PresetStep kZadozerEdovovuz2ZPart1_12_300b[] = {
    number(2204, 48.67769f),  // Mb3Frq01 Center frequency band 1
    number(2224, 64.0f),  // Mb3Steep Steepness right band 1
    number(2759, 0.75f),  // NDFlatV Flat band tops value band 1
    number(2205, 210.0f),  // Mb3Frq02 Center frequency band 2
    number(2215, 32.0f),  // Mb3Steep Steepness left band 2
    number(2225, 32.0f),  // Mb3Steep Steepness right band 2
    number(2760, 0.75f),  // NDFlatV Flat band tops value band 2
    number(2206, 860.0f),  // Mb3Frq03 Center frequency band 3
    number(2216, 32.0f),  // Mb3Steep Steepness left band 3
    number(2226, 32.0f),  // Mb3Steep Steepness right band 3
    number(2761, 0.75f),  // NDFlatV Flat band tops value band 3
    number(2207, 3600.0f),  // Mb3Frq04 Center frequency band 4
    number(2217, 32.0f),  // Mb3Steep Steepness left band 4
    number(2227, 32.0f),  // Mb3Steep Steepness right band 4
    number(2762, 0.75f),  // NDFlatV Flat band tops value band 4
    number(2208, 15000.0f),  // Mb3Frq05 Center frequency band 5
    number(2218, 64.0f),  // Mb3Steep Steepness left band 5
    number(2228, 32.0f),  // Mb3Steep Steepness right band 5
    number(2763, 0.75f),  // NDFlatV Flat band tops value band 5
    number(2209, 16800.0f),  // Mb3Frq06 Center frequency band 6
    number(2219, 32.0f),  // Mb3Steep Steepness left band 6
    number(2229, 32.0f),  // Mb3Steep Steepness right band 6
    number(2764, 0.75f),  // NDFlatV Flat band tops value band 6
    number(2210, 18600.0f),  // Mb3Frq07 Center frequency band 7
    number(2220, 32.0f),  // Mb3Steep Steepness left band 7
    number(2230, 32.0f),  // Mb3Steep Steepness right band 7
    number(2765, 0.75f),  // NDFlatV Flat band tops value band 7
    number(2211, 20400.0f),  // Mb3Frq08 Center frequency band 8
};
constexpr PresetStep kZadozerEdovovuz2ZPart1_25_4001_web[] = {
    number(2204, 760.0733f),  // Mb3Frq01 Center frequency band 1
    number(2224, 55.0f),  // Mb3Steep Steepness right band 1
    number(2759, 0.75f),  // NDFlatV Flat band tops value band 1
    number(2205, 3370.194f),  // Mb3Frq02 Center frequency band 2
    number(2215, 44.0f),  // Mb3Steep Steepness left band 2
    number(2225, 22.0f),  // Mb3Steep Steepness right band 2
    number(2760, 0.75f),  // NDFlatV Flat band tops value band 2
    number(2206, 5760.623f),  // Mb3Frq03 Center frequency band 3
    number(2216, 20.0f),  // Mb3Steep Steepness left band 3
    number(2226, 21.0f),  // Mb3Steep Steepness right band 3
    number(2761, 0.75f),  // NDFlatV Flat band tops value band 3
    number(2207, 10413.718f),  // Mb3Frq04 Center frequency band 4
    number(2217, 31.0f),  // Mb3Steep Steepness left band 4
    number(2227, 32.0f),  // Mb3Steep Steepness right band 4
    number(2762, 0.75f),  // NDFlatV Flat band tops value band 4
    number(2208, 10413.718f),  // Mb3Frq05 Center frequency band 5
    number(2218, 32.0f),  // Mb3Steep Steepness left band 5
    number(2228, 32.0f),  // Mb3Steep Steepness right band 5
    number(2763, 0.75f),  // NDFlatV Flat band tops value band 5
    number(2209, 10413.718f),  // Mb3Frq06 Center frequency band 6
    number(2219, 32.0f),  // Mb3Steep Steepness left band 6
    number(2229, 32.0f),  // Mb3Steep Steepness right band 6
    number(2764, 0.75f),  // NDFlatV Flat band tops value band 6
    number(2210, 10413.718f),  // Mb3Frq07 Center frequency band 7
    number(2220, 32.0f),  // Mb3Steep Steepness left band 7
    number(2230, 32.0f),  // Mb3Steep Steepness right band 7
    number(2765, 0.75f),  // NDFlatV Flat band tops value band 7
    number(2211, 10413.718f),  // Mb3Frq08 Center frequency band 8
};
constexpr PresetStep kZadozerEdovovuz2ZPart1_30_4003_41_4004[] = {
    number(2204, 26.0f),  // Mb3Frq01 Center frequency band 1
    number(2224, 32.0f),  // Mb3Steep Steepness right band 1
    number(2759, 0.75f),  // NDFlatV Flat band tops value band 1
    number(2205, 59.0f),  // Mb3Frq02 Center frequency band 2
    number(2215, 32.0f),  // Mb3Steep Steepness left band 2
    number(2225, 32.0f),  // Mb3Steep Steepness right band 2
    number(2760, 0.75f),  // NDFlatV Flat band tops value band 2
    number(2206, 131.0f),  // Mb3Frq03 Center frequency band 3
    number(2216, 32.0f),  // Mb3Steep Steepness left band 3
    number(2226, 32.0f),  // Mb3Steep Steepness right band 3
    number(2761, 0.75f),  // NDFlatV Flat band tops value band 3
    number(2207, 296.0f),  // Mb3Frq04 Center frequency band 4
    number(2217, 32.0f),  // Mb3Steep Steepness left band 4
    number(2227, 32.0f),  // Mb3Steep Steepness right band 4
    number(2762, 0.75f),  // NDFlatV Flat band tops value band 4
    number(2208, 677.0f),  // Mb3Frq05 Center frequency band 5
    number(2218, 32.0f),  // Mb3Steep Steepness left band 5
    number(2228, 32.0f),  // Mb3Steep Steepness right band 5
    number(2763, 0.75f),  // NDFlatV Flat band tops value band 5
    number(2209, 1575.0f),  // Mb3Frq06 Center frequency band 6
    number(2219, 32.0f),  // Mb3Steep Steepness left band 6
    number(2229, 32.0f),  // Mb3Steep Steepness right band 6
    number(2764, 0.75f),  // NDFlatV Flat band tops value band 6
    number(2210, 3471.0f),  // Mb3Frq07 Center frequency band 7
    number(2220, 32.0f),  // Mb3Steep Steepness left band 7
    number(2230, 32.0f),  // Mb3Steep Steepness right band 7
    number(2765, 0.75f),  // NDFlatV Flat band tops value band 7
    number(2211, 7388.0f),  // Mb3Frq08 Center frequency band 8
};
constexpr PresetStep kZadozerEdovovuz2ZPart2_12_300b[] = {
    number(2221, 32.0f),  // Mb3Steep Steepness left band 8
    number(2231, 32.0f),  // Mb3Steep Steepness right band 8
    number(2766, 0.75f),  // NDFlatV Flat band tops value band 8
    number(2212, 22200.0f),  // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),  // Mb3Steep Steepness left band 9
    number(2767, 0.75f),  // NDFlatV Flat band tops value band 9
    number(2234, 0.8f),  // NDChSe Channel separation band 1
    text(2244, "Peak"),  // NDDete Detection type band 1
};
constexpr PresetStep kZadozerEdovovuz2ZPart2_25_4001_web_30_4003_41_4004[] = {
    number(2221, 32.0f),  // Mb3Steep Steepness left band 8
    number(2231, 32.0f),  // Mb3Steep Steepness right band 8
    number(2766, 0.75f),  // NDFlatV Flat band tops value band 8
    number(2212, 14765.0f),  // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),  // Mb3Steep Steepness left band 9
    number(2767, 0.75f),  // NDFlatV Flat band tops value band 9
    number(2234, 0.0f),  // NDChSe Channel separation band 1
    text(2244, "Peak"),  // NDDete Detection type band 1
};
constexpr PresetStep kZadozerEdovovuz2ZPart3_12_300b[] = {
    number(2254, 3.0f),  // NDLook Look-ahead time band 1
    number(2235, 0.8f),  // NDChSe Channel separation band 2
    text(2245, "Peak"),  // NDDete Detection type band 2
    number(2255, 3.0f),  // NDLook Look-ahead time band 2
    number(2236, 0.8f),  // NDChSe Channel separation band 3
    text(2246, "Peak"),  // NDDete Detection type band 3
    number(2256, 2.5f),  // NDLook Look-ahead time band 3
    number(2237, 0.8f),  // NDChSe Channel separation band 4
    text(2247, "Peak"),  // NDDete Detection type band 4
    number(2257, 2.0f),  // NDLook Look-ahead time band 4
    number(2238, 0.8f),  // NDChSe Channel separation band 5
    text(2248, "Peak"),  // NDDete Detection type band 5
    number(2258, 1.0f),  // NDLook Look-ahead time band 5
};
constexpr PresetStep kZadozerEdovovuz2ZPart3_25_4001_web_30_4003[] = {
    number(2254, 4.0f),  // NDLook Look-ahead time band 1
    number(2235, 0.0f),  // NDChSe Channel separation band 2
    text(2245, "Peak"),  // NDDete Detection type band 2
    number(2255, 3.0f),  // NDLook Look-ahead time band 2
    number(2236, 0.0f),  // NDChSe Channel separation band 3
    text(2246, "Peak"),  // NDDete Detection type band 3
    number(2256, 2.5f),  // NDLook Look-ahead time band 3
    number(2237, 0.0f),  // NDChSe Channel separation band 4
    text(2247, "Peak"),  // NDDete Detection type band 4
    number(2257, 2.0f),  // NDLook Look-ahead time band 4
    number(2238, 0.0f),  // NDChSe Channel separation band 5
    text(2248, "Peak"),  // NDDete Detection type band 5
    number(2258, 1.5f),  // NDLook Look-ahead time band 5
};
constexpr PresetStep kZadozerEdovovuz2ZPart3_41_4004[] = {
    number(2254, 4.0f),  // NDLook Look-ahead time band 1
    number(2235, 0.0f),  // NDChSe Channel separation band 2
    text(2245, "Peak"),  // NDDete Detection type band 2
    number(2255, 2.9f),  // NDLook Look-ahead time band 2
    number(2236, 0.0f),  // NDChSe Channel separation band 3
    text(2246, "Peak"),  // NDDete Detection type band 3
    number(2256, 2.1f),  // NDLook Look-ahead time band 3
    number(2237, 0.0f),  // NDChSe Channel separation band 4
    text(2247, "Peak"),  // NDDete Detection type band 4
    number(2257, 1.7f),  // NDLook Look-ahead time band 4
    number(2238, 0.0f),  // NDChSe Channel separation band 5
    text(2248, "Peak"),  // NDDete Detection type band 5
    number(2258, 1.5f),  // NDLook Look-ahead time band 5
};
constexpr PresetStep kZadozerEdovovuz2ZPart4_12_300b[] = {
    number(2239, 0.0f),  // NDChSe Channel separation band 6
    text(2249, "Peak"),  // NDDete Detection type band 6
    number(2259, 1.2f),  // NDLook Look-ahead time band 6
    number(2240, 0.0f),  // NDChSe Channel separation band 7
    text(2250, "Peak"),  // NDDete Detection type band 7
    number(2260, 0.9f),  // NDLook Look-ahead time band 7
    number(2241, 0.0f),  // NDChSe Channel separation band 8
    text(2251, "Peak"),  // NDDete Detection type band 8
    number(2261, 0.7f),  // NDLook Look-ahead time band 8
    number(2242, 0.0f),  // NDChSe Channel separation band 9
    text(2252, "Peak"),  // NDDete Detection type band 9
    number(2262, 0.5f),  // NDLook Look-ahead time band 9
    number(2621, 40.0f),  // NDRmsBS RMS block size band 1
    number(2631, 1.5f),  // NDPkBV Peak smoothing ms band 1
    number(2641, 150.0f),  // NDPkBS Peak bass detection band 1
    number(2651, 3.0f),  // NDPkBP Smoothing bass power band 1
    number(2622, 21.818054f),  // NDRmsBS RMS block size band 2
    number(2632, 1.5f),  // NDPkBV Peak smoothing ms band 2
    number(2642, 150.0f),  // NDPkBS Peak bass detection band 2
    number(2652, 3.0f),  // NDPkBP Smoothing bass power band 2
    number(2623, 6.8392925f),  // NDRmsBS RMS block size band 3
    number(2633, 1.5f),  // NDPkBV Peak smoothing ms band 3
    number(2643, 150.0f),  // NDPkBS Peak bass detection band 3
    number(2653, 3.0f),  // NDPkBP Smoothing bass power band 3
    number(2624, 3.156053f),  // NDRmsBS RMS block size band 4
    number(2634, 1.5f),  // NDPkBV Peak smoothing ms band 4
    number(2644, 150.0f),  // NDPkBS Peak bass detection band 4
    number(2654, 3.0f),  // NDPkBP Smoothing bass power band 4
    number(2625, 2.2774527f),  // NDRmsBS RMS block size band 5
    number(2635, 1.5f),  // NDPkBV Peak smoothing ms band 5
    number(2645, 150.0f),  // NDPkBS Peak bass detection band 5
    number(2655, 3.0f),  // NDPkBP Smoothing bass power band 5
    number(2626, 2.2477257f),  // NDRmsBS RMS block size band 6
};
constexpr PresetStep kZadozerEdovovuz2ZPart4_25_4001_web_30_4003[] = {
    number(2239, 0.0f),  // NDChSe Channel separation band 6
    text(2249, "Peak"),  // NDDete Detection type band 6
    number(2259, 1.2f),  // NDLook Look-ahead time band 6
    number(2240, 0.0f),  // NDChSe Channel separation band 7
    text(2250, "Peak"),  // NDDete Detection type band 7
    number(2260, 0.9f),  // NDLook Look-ahead time band 7
    number(2241, 0.0f),  // NDChSe Channel separation band 8
    text(2251, "Peak"),  // NDDete Detection type band 8
    number(2261, 0.7f),  // NDLook Look-ahead time band 8
    number(2242, 0.0f),  // NDChSe Channel separation band 9
    text(2252, "Peak"),  // NDDete Detection type band 9
    number(2262, 0.5f),  // NDLook Look-ahead time band 9
    number(2621, 10.0f),  // NDRmsBS RMS block size band 1
    number(2631, 1.5678f),  // NDPkBV Peak smoothing ms band 1
    number(2641, 160.0f),  // NDPkBS Peak bass detection band 1
    number(2651, 3.0f),  // NDPkBP Smoothing bass power band 1
    number(2622, 10.0f),  // NDRmsBS RMS block size band 2
    number(2632, 1.5678f),  // NDPkBV Peak smoothing ms band 2
    number(2642, 160.0f),  // NDPkBS Peak bass detection band 2
    number(2652, 3.0f),  // NDPkBP Smoothing bass power band 2
    number(2623, 10.0f),  // NDRmsBS RMS block size band 3
    number(2633, 1.5678f),  // NDPkBV Peak smoothing ms band 3
    number(2643, 160.0f),  // NDPkBS Peak bass detection band 3
    number(2653, 3.0f),  // NDPkBP Smoothing bass power band 3
    number(2624, 10.0f),  // NDRmsBS RMS block size band 4
    number(2634, 1.5678f),  // NDPkBV Peak smoothing ms band 4
    number(2644, 160.0f),  // NDPkBS Peak bass detection band 4
    number(2654, 3.0f),  // NDPkBP Smoothing bass power band 4
    number(2625, 10.0f),  // NDRmsBS RMS block size band 5
    number(2635, 1.5678f),  // NDPkBV Peak smoothing ms band 5
    number(2645, 160.0f),  // NDPkBS Peak bass detection band 5
    number(2655, 3.0f),  // NDPkBP Smoothing bass power band 5
    number(2626, 10.0f),  // NDRmsBS RMS block size band 6
};
constexpr PresetStep kZadozerEdovovuz2ZPart4_41_4004[] = {
    number(2239, 0.0f),  // NDChSe Channel separation band 6
    text(2249, "Peak"),  // NDDete Detection type band 6
    number(2259, 1.2f),  // NDLook Look-ahead time band 6
    number(2240, 0.0f),  // NDChSe Channel separation band 7
    text(2250, "Peak"),  // NDDete Detection type band 7
    number(2260, 0.9f),  // NDLook Look-ahead time band 7
    number(2241, 0.0f),  // NDChSe Channel separation band 8
    text(2251, "Peak"),  // NDDete Detection type band 8
    number(2261, 0.7f),  // NDLook Look-ahead time band 8
    number(2242, 0.0f),  // NDChSe Channel separation band 9
    text(2252, "Peak"),  // NDDete Detection type band 9
    number(2262, 0.5f),  // NDLook Look-ahead time band 9
    number(2621, 40.0f),  // NDRmsBS RMS block size band 1
    number(2631, 1.5678f),  // NDPkBV Peak smoothing ms band 1
    number(2641, 160.0f),  // NDPkBS Peak bass detection band 1
    number(2651, 3.0f),  // NDPkBP Smoothing bass power band 1
    number(2622, 36.577065f),  // NDRmsBS RMS block size band 2
    number(2632, 1.5678f),  // NDPkBV Peak smoothing ms band 2
    number(2642, 160.0f),  // NDPkBS Peak bass detection band 2
    number(2652, 3.0f),  // NDPkBP Smoothing bass power band 2
    number(2623, 17.572876f),  // NDRmsBS RMS block size band 3
    number(2633, 1.5678f),  // NDPkBV Peak smoothing ms band 3
    number(2643, 160.0f),  // NDPkBS Peak bass detection band 3
    number(2653, 3.0f),  // NDPkBP Smoothing bass power band 3
    number(2624, 8.89205f),  // NDRmsBS RMS block size band 4
    number(2634, 1.5678f),  // NDPkBV Peak smoothing ms band 4
    number(2644, 160.0f),  // NDPkBS Peak bass detection band 4
    number(2654, 3.0f),  // NDPkBP Smoothing bass power band 4
    number(2625, 5.013363f),  // NDRmsBS RMS block size band 5
    number(2635, 1.5678f),  // NDPkBV Peak smoothing ms band 5
    number(2645, 160.0f),  // NDPkBS Peak bass detection band 5
    number(2655, 3.0f),  // NDPkBP Smoothing bass power band 5
    number(2626, 3.2952678f),  // NDRmsBS RMS block size band 6
};

constexpr PresetStep kPreCompressorPart1_I_4003[] = {
    flag(276, 0),  // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),  // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),  // AgBS412 Prepare for BS412
    number(350, 0.3f),  // AgStart Startup input level
    number(338, 1.5f),  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),  // AgBands Number of AGC bands
    number(29, 2.373e-6f),  // AgUp_B01 Attack speed - Band 1
    number(31, 0.000126324f),  // AgDn_B01 Decay speed - Band 1
};
constexpr PresetStep kPreCompressorPart1_N_4004[] = {
    flag(276, 0),  // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),  // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),  // AgBS412 Prepare for BS412
    number(350, 0.3f),  // AgStart Startup input level
    number(338, 1.5f),  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),  // AgBands Number of AGC bands
    number(29, 2.373e-6f),  // AgUp_B01 Attack speed - Band 1
    number(31, 0.000111641f),  // AgDn_B01 Decay speed - Band 1
};
constexpr PresetStep kPreCompressorPart2_I_4003[] = {
    number(256, 1.3f),  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 1.345e-6f),  // AgUp_B03 Attack speed - Band 3
    number(32, 9.4971e-5f),  // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) -
    flag(2593, 1),  // AgImpRel Improved Release
    text(2594, "Follow latency"),  // AgBLat AGC block size
    number(277, 0.26f),  // AgChSep Channel separation
    flag(339, 0),  // AgRmPMo Remove remaining peaks in mono
};
constexpr PresetStep kPreCompressorPart2_N_4004[] = {
    number(256, 1.3f),  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 1.345e-6f),  // AgUp_B03 Attack speed - Band 3
    number(32, 9.276e-5f),  // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) -
    flag(2593, 0),  // AgImpRel Improved Release
    text(2594, "Follow latency"),  // AgBLat AGC block size
    number(277, 0.35f),  // AgChSep Channel separation
    flag(339, 0),  // AgRmPMo Remove remaining peaks in mono
};

constexpr PresetStep kPreCompressorO_4004[] = {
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

constexpr PresetStep kPreCompressorBassF_4004[] = {
    flag(340, 1),                       // AbEnab Enabled
};

constexpr PresetStep kStereoI_4004[] = {
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.52f),                 // StBoStr Stereo Boost strength
    number(229, 10.0f),                 // StBoMxIn Stereo Boost maximum amplification
};

constexpr PresetStep kStereoJ_4004[] = {
    number(21, 0.25f),                  // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kEqualizerE_4004[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_4004),  // EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3ZPart1_95_4003[] = {
    flag(828, 1),  // Mb3Enab Enabled
    number(1890, 2.8961425f),  // Mb3Dens Density
    number(1891, 0.7946976f),  // Mb3Aggr Aggressiveness
    number(830, 23.774769f),  // Mb3Drive Drive
    number(831, 0.14f),  // Mb3Amp Output level
    number(1804, 1.0f),  // Mb3AttM Attack multiplier
    number(1805, 1.0f),  // Mb3RelM Release multiplier
    number(1882, 1.0f),  // Mb3ReHM Release Hold multiplier
    number(829, 6.0f),  // Mb3Bands Number of bands
};
constexpr PresetStep kMultibandCompressor3ZPart1_113_4004[] = {
    flag(828, 1),  // Mb3Enab Enabled
    number(1890, 2.0344334f),  // Mb3Dens Density
    number(1891, 0.71000457f),  // Mb3Aggr Aggressiveness
    number(830, 7.579414f),  // Mb3Drive Drive
    number(831, 0.3f),  // Mb3Amp Output level
    number(1804, 1.0f),  // Mb3AttM Attack multiplier
    number(1805, 1.0f),  // Mb3RelM Release multiplier
    number(1882, 2.9963562f),  // Mb3ReHM Release Hold multiplier
    number(829, 6.0f),  // Mb3Bands Number of bands
};
constexpr PresetStep kMultibandCompressor3ZPart2_95_4003[] = {
    number(1879, 0.1f),  // Mb3Coup Band coupling
    number(1880, 0.35f),  // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.63f),  // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.45031163f),  // Mb3Flat Flat frequency response
    number(2480, 0.51f),  // Mb3Flat Flat frequency response new
    flag(2770, 0),  // Mb3FlatT Flat band tops
    flag(2781, 1),  // Mb3FlatP Flat band tops - Protect weird shapes
    flag(1893, 0),  // Mb3HiMed Hide median
    number(833, 178.29108f),  // Mb3Frq01 Center frequency band 1
    number(903, 16.612755f),  // Si2Rat Ratio band 1
    number(913, 32.36457f),  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 47.852535f),  // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 3.6413295f),  // Si2Brak Soft release start band 1
    number(834, 403.11368f),  // Mb3Frq02 Center frequency band 2
    number(904, 19.547176f),  // Si2Rat Ratio band 2
    number(914, 18.344658f),  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 110.92942f),  // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 8.0f),  // Si2Brak Soft release start band 2
    number(835, 799.6373f),  // Mb3Frq03 Center frequency band 3
    number(905, 13.684593f),  // Si2Rat Ratio band 3
    number(915, 10.61612f),  // Si2Dwn Attack (time to drop 86% in ms) band 3
};
constexpr PresetStep kMultibandCompressor3ZPart2_113_4004[] = {
    number(1879, 0.0f),  // Mb3Coup Band coupling
    number(1880, 0.45f),  // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.79f),  // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.4499999f),  // Mb3Flat Flat frequency response
    number(2480, 0.50982344f),  // Mb3Flat Flat frequency response new
    flag(2770, 0),  // Mb3FlatT Flat band tops
    flag(2781, 1),  // Mb3FlatP Flat band tops - Protect weird shapes
    flag(1893, 0),  // Mb3HiMed Hide median
    number(833, 178.29108f),  // Mb3Frq01 Center frequency band 1
    number(903, 37.847206f),  // Si2Rat Ratio band 1
    number(913, 59.665745f),  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 110.10009f),  // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 35.788708f),  // Si2Brak Soft release start band 1
    number(834, 403.11368f),  // Mb3Frq02 Center frequency band 2
    number(904, 11.817525f),  // Si2Rat Ratio band 2
    number(914, 34.84589f),  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 167.31412f),  // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 22.928307f),  // Si2Brak Soft release start band 2
    number(835, 799.6373f),  // Mb3Frq03 Center frequency band 3
    number(905, 4.1372824f),  // Si2Rat Ratio band 3
    number(915, 26.012297f),  // Si2Dwn Attack (time to drop 86% in ms) band 3
};

constexpr PresetStep kMultibandCompressor3Z114_4004[] = {
    number(906, 4.1372824f),            // Si2Rat Ratio band 4
    number(916, 24.25645f),             // Si2Dwn Attack (time to drop 86% in ms) band 4
};

constexpr PresetStep kMultibandCompressor3Z115_4004[] = {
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

constexpr PresetStep kMultibandCompressor3Z1Part1_01_4003[] = {
    number(893, 25755.395f),  // Mb3Thre Threshold level band 1
    number(943, 19.0f),  // Si2Knee Knee band 1
    number(953, 1088.2416f),  // Mb3Gat Gate level band 1
    number(963, 113717.195f),  // Mb3Lim Limit level band 1
    number(2703, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.27f),  // Mb3AmpO Output Level band 1
    number(894, 22408.957f),  // Mb3Thre Threshold level band 2
    number(944, 14.3f),  // Si2Knee Knee band 2
    number(954, 512.0f),  // Mb3Gat Gate level band 2
    number(964, 120610.32f),  // Mb3Lim Limit level band 2
    number(2704, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.21f),  // Mb3AmpO Output Level band 2
    number(895, 19971.207f),  // Mb3Thre Threshold level band 3
};
constexpr PresetStep kMultibandCompressor3Z1Part1_16_4004[] = {
    number(893, 16155.319f),  // Mb3Thre Threshold level band 1
    number(943, 19.1f),  // Si2Knee Knee band 1
    number(953, 1088.2416f),  // Mb3Gat Gate level band 1
    number(963, 64664.17f),  // Mb3Lim Limit level band 1
    number(2703, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.16f),  // Mb3AmpO Output Level band 1
    number(894, 16381.081f),  // Mb3Thre Threshold level band 2
    number(944, 14.3f),  // Si2Knee Knee band 2
    number(954, 512.0f),  // Mb3Gat Gate level band 2
    number(964, 90172.06f),  // Mb3Lim Limit level band 2
    number(2704, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.21f),  // Mb3AmpO Output Level band 2
    number(895, 16384.0f),  // Mb3Thre Threshold level band 3
};
constexpr PresetStep kMultibandCompressor3Z1Part2_01_4003[] = {
    number(945, 11.2f),  // Si2Knee Knee band 3
    number(955, 512.0f),  // Mb3Gat Gate level band 3
    number(965, 117551.15f),  // Mb3Lim Limit level band 3
    number(2705, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.1f),  // Mb3AmpO Output Level band 3
    number(896, 17712.037f),  // Mb3Thre Threshold level band 4
    number(946, 6.7f),  // Si2Knee Knee band 4
    number(956, 512.0f),  // Mb3Gat Gate level band 4
    number(966, 115865.42f),  // Mb3Lim Limit level band 4
    number(2706, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.06f),  // Mb3AmpO Output Level band 4
};
constexpr PresetStep kMultibandCompressor3Z1Part2_16_4004[] = {
    number(945, 11.2f),  // Si2Knee Knee band 3
    number(955, 512.0f),  // Mb3Gat Gate level band 3
    number(965, 117551.15f),  // Mb3Lim Limit level band 3
    number(2705, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.14f),  // Mb3AmpO Output Level band 3
    number(896, 16384.0f),  // Mb3Thre Threshold level band 4
    number(946, 6.7f),  // Si2Knee Knee band 4
    number(956, 512.0f),  // Mb3Gat Gate level band 4
    number(966, 115865.42f),  // Mb3Lim Limit level band 4
    number(2706, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.08f),  // Mb3AmpO Output Level band 4
};
constexpr PresetStep kMultibandCompressor3Z1Part3_01_4003[] = {
    number(897, 14501.453f),  // Mb3Thre Threshold level band 5
    number(947, 6.3f),  // Si2Knee Knee band 5
    number(957, 512.0f),  // Mb3Gat Gate level band 5
    number(967, 115865.42f),  // Mb3Lim Limit level band 5
    number(2707, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.0f),  // Mb3AmpO Output Level band 5
    number(898, 19971.207f),  // Mb3Thre Threshold level band 6
    number(948, 4.7f),  // Si2Knee Knee band 6
    number(958, 512.0f),  // Mb3Gat Gate level band 6
    number(968, 144062.61f),  // Mb3Lim Limit level band 6
    number(2708, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.13f),  // Mb3AmpO Output Level band 6
};
constexpr PresetStep kMultibandCompressor3Z1Part3_16_4004[] = {
    number(897, 14501.453f),  // Mb3Thre Threshold level band 5
    number(947, 6.3f),  // Si2Knee Knee band 5
    number(957, 512.0f),  // Mb3Gat Gate level band 5
    number(967, 115865.42f),  // Mb3Lim Limit level band 5
    number(2707, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.0f),  // Mb3AmpO Output Level band 5
    number(898, 16384.0f),  // Mb3Thre Threshold level band 6
    number(948, 4.7f),  // Si2Knee Knee band 6
    number(958, 512.0f),  // Mb3Gat Gate level band 6
    number(968, 144062.61f),  // Mb3Lim Limit level band 6
    number(2708, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.03f),  // Mb3AmpO Output Level band 6
};
constexpr PresetStep kMultibandCompressor3Z1Part4_01_4003_16_4004[] = {
    number(899, 16384.0f),  // Mb3Thre Threshold level band 7
    number(949, 5.9f),  // Si2Knee Knee band 7
    number(959, 512.0f),  // Mb3Gat Gate level band 7
    number(969, 115865.42f),  // Mb3Lim Limit level band 7
    number(2709, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.01f),  // Mb3AmpO Output Level band 7
    number(900, 16390.852f),  // Mb3Thre Threshold level band 8
    number(950, 6.7f),  // Si2Knee Knee band 8
    number(960, 512.0f),  // Mb3Gat Gate level band 8
    number(970, 115865.42f),  // Mb3Lim Limit level band 8
    number(2710, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.0f),  // Mb3AmpO Output Level band 8
};

constexpr PresetStep kMultibandCompressor3Z1Part1_03_4003[] = {
    number(2711, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
    number(871, 1.0f),  // Mb3AmpO Output Level band 9
    number(2460, 1.0f),  // MbAtGa Attack Gamma band 1
    number(2470, 0.92f),  // MbRlGa Release Gamma band 1
    number(2495, 2.0f),  // Si2UpTr Inertia band 1
    number(2718, 0.23f),  // MB3Spri Gass mode band 1
    number(2461, 1.0f),  // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),  // MbRlGa Release Gamma band 2
    number(2496, 1.42f),  // Si2UpTr Inertia band 2
    number(2719, 0.3f),  // MB3Spri Gass mode band 2
    number(2462, 1.0f),  // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),  // MbRlGa Release Gamma band 3
    number(2497, 1.22f),  // Si2UpTr Inertia band 3
    number(2720, 0.41f),  // MB3Spri Gass mode band 3
    number(2463, 1.0f),  // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),  // MbRlGa Release Gamma band 4
    number(2498, 1.04f),  // Si2UpTr Inertia band 4
    number(2721, 0.48f),  // MB3Spri Gass mode band 4
    number(2464, 1.0f),  // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),  // MbRlGa Release Gamma band 5
    number(2499, 0.83f),  // Si2UpTr Inertia band 5
    number(2722, 0.57f),  // MB3Spri Gass mode band 5
    number(2465, 1.0f),  // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),  // MbRlGa Release Gamma band 6
    number(2500, 0.49f),  // Si2UpTr Inertia band 6
    number(2723, 0.63f),  // MB3Spri Gass mode band 6
};
constexpr PresetStep kMultibandCompressor3Z1Part1_17_4004[] = {
    number(2711, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
    number(871, 1.0f),  // Mb3AmpO Output Level band 9
    number(2460, 1.0f),  // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),  // MbRlGa Release Gamma band 1
    number(2495, 2.0f),  // Si2UpTr Inertia band 1
    number(2718, 0.0f),  // MB3Spri Gass mode band 1
    number(2461, 1.0f),  // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),  // MbRlGa Release Gamma band 2
    number(2496, 2.0f),  // Si2UpTr Inertia band 2
    number(2719, 0.0f),  // MB3Spri Gass mode band 2
    number(2462, 1.0f),  // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),  // MbRlGa Release Gamma band 3
    number(2497, 2.0f),  // Si2UpTr Inertia band 3
    number(2720, 0.0f),  // MB3Spri Gass mode band 3
    number(2463, 1.0f),  // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),  // MbRlGa Release Gamma band 4
    number(2498, 2.0f),  // Si2UpTr Inertia band 4
    number(2721, 0.0f),  // MB3Spri Gass mode band 4
    number(2464, 1.0f),  // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),  // MbRlGa Release Gamma band 5
    number(2499, 2.0f),  // Si2UpTr Inertia band 5
    number(2722, 0.0f),  // MB3Spri Gass mode band 5
    number(2465, 1.0f),  // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),  // MbRlGa Release Gamma band 6
    number(2500, 2.0f),  // Si2UpTr Inertia band 6
    number(2723, 0.0f),  // MB3Spri Gass mode band 6
};
constexpr PresetStep kMultibandCompressor3Z1Part2_03_4003[] = {
    number(2466, 1.0f),  // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),  // MbRlGa Release Gamma band 7
    number(2501, 0.0f),  // Si2UpTr Inertia band 7
    number(2724, 0.0f),  // MB3Spri Gass mode band 7
    number(2467, 1.0f),  // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),  // MbRlGa Release Gamma band 8
    number(2502, 0.0f),  // Si2UpTr Inertia band 8
    number(2725, 0.0f),  // MB3Spri Gass mode band 8
    number(2468, 1.0f),  // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),  // MbRlGa Release Gamma band 9
    number(2503, 0.0f),  // Si2UpTr Inertia band 9
    number(2726, 0.0f),  // MB3Spri Gass mode band 9
    flag(1810, 1),  // Mb3FAOn Fast Attack enabled band 1
};
constexpr PresetStep kMultibandCompressor3Z1Part2_17_4004[] = {
    number(2466, 1.0f),  // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),  // MbRlGa Release Gamma band 7
    number(2501, 0.0f),  // Si2UpTr Inertia band 7
    number(2724, 0.0f),  // MB3Spri Gass mode band 7
    number(2467, 1.0f),  // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),  // MbRlGa Release Gamma band 8
    number(2502, 0.0f),  // Si2UpTr Inertia band 8
    number(2725, 0.0f),  // MB3Spri Gass mode band 8
    number(2468, 1.0f),  // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),  // MbRlGa Release Gamma band 9
    number(2503, 0.0f),  // Si2UpTr Inertia band 9
    number(2726, 0.0f),  // MB3Spri Gass mode band 9
    flag(1810, 0),  // Mb3FAOn Fast Attack enabled band 1
};

constexpr PresetStep kMultibandCompressor3Z118_4004[] = {
    number(993, 42.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 27.0f),                 // Mb3Steep Steepness left band 2
    number(994, 27.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 22.0f),                 // Mb3Steep Steepness left band 3
};

constexpr PresetStep kMultibandCompressor3Z119_4004[] = {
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
    number(853, 0.72f),                 // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 0.51f),                 // Mb3FB Feedback band 1
    number(1867, 0.8f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
};

constexpr PresetStep kMultibandCompressor3Z120_4004[] = {
    number(1868, 0.4f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
};

constexpr PresetStep kMultibandCompressor3Z121_4004[] = {
    number(1869, 0.4f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
};

constexpr PresetStep kMultibandCompressor3ZPart1_94_4001_web[] = {
    number(1870, 0.9f),  // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),  // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),  // Mb3Dete Detection type band 5
    number(887, 1.0f),  // Mb3FB Feedback band 5
    number(1871, 0.7f),  // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),  // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),  // Mb3Dete Detection type band 6
    number(888, 1.0f),  // Mb3FB Feedback band 6
    number(1872, 0.5f),  // Mb3Look Look-ahead time band 6
    number(2512, 0.01f),  // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),  // Mb3Dete Detection type band 7
    number(889, 1.0f),  // Mb3FB Feedback band 7
    number(1873, 0.4f),  // Mb3Look Look-ahead time band 7
    number(2513, 0.01f),  // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),  // Mb3Dete Detection type band 8
    number(890, 1.0f),  // Mb3FB Feedback band 8
    number(1874, 0.5f),  // Mb3Look Look-ahead time band 8
    number(2514, 0.01f),  // Mb3LimD Limiter attack distortion band 8
};
constexpr PresetStep kMultibandCompressor3ZPart1_112_4003[] = {
    number(1870, 0.0f),  // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),  // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),  // Mb3Dete Detection type band 5
    number(887, 1.0f),  // Mb3FB Feedback band 5
    number(1871, 0.0f),  // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),  // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),  // Mb3Dete Detection type band 6
    number(888, 1.0f),  // Mb3FB Feedback band 6
    number(1872, 0.0f),  // Mb3Look Look-ahead time band 6
    number(2512, 0.01f),  // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),  // Mb3Dete Detection type band 7
    number(889, 1.0f),  // Mb3FB Feedback band 7
    number(1873, 0.0f),  // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),  // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),  // Mb3Dete Detection type band 8
    number(890, 1.0f),  // Mb3FB Feedback band 8
    number(1874, 0.2f),  // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),  // Mb3LimD Limiter attack distortion band 8
};
constexpr PresetStep kMultibandCompressor3ZPart1_122_4004[] = {
    number(1870, 0.0f),  // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),  // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),  // Mb3Dete Detection type band 5
    number(887, 1.0f),  // Mb3FB Feedback band 5
    number(1871, 0.0f),  // Mb3Look Look-ahead time band 5
    number(2511, 0.03f),  // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),  // Mb3Dete Detection type band 6
    number(888, 1.0f),  // Mb3FB Feedback band 6
    number(1872, 0.0f),  // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),  // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),  // Mb3Dete Detection type band 7
    number(889, 1.0f),  // Mb3FB Feedback band 7
    number(1873, 0.0f),  // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),  // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),  // Mb3Dete Detection type band 8
    number(890, 1.0f),  // Mb3FB Feedback band 8
    number(1874, 0.2f),  // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),  // Mb3LimD Limiter attack distortion band 8
};
constexpr PresetStep kMultibandCompressor3ZPart2_94_4001_web[] = {
    number(861, 0.0f),  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),  // Mb3Dete Detection type band 9
    number(891, 1.0f),  // Mb3FB Feedback band 9
    number(1875, 0.7f),  // Mb3Look Look-ahead time band 9
    number(2515, 0.01f),  // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),  // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),  // MB3PkBV Peak smoothing band 1
    number(2681, 55.0f),  // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),  // MB3PkBP Smoothing bass power band 1
    number(2662, 22.400469f),  // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),  // MB3PkBV Peak smoothing band 2
    number(2682, 134.0f),  // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),  // MB3PkBP Smoothing bass power band 2
    number(2663, 11.714509f),  // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),  // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),  // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),  // MB3PkBP Smoothing bass power band 3
    number(2664, 6.8572545f),  // MB3RmsBS RMS block size band 4
    number(2674, 2.31f),  // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),  // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),  // MB3PkBP Smoothing bass power band 4
    number(2665, 4.400055f),  // MB3RmsBS RMS block size band 5
    number(2675, 3.48f),  // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),  // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),  // MB3PkBP Smoothing bass power band 5
    number(2666, 3.165741f),  // MB3RmsBS RMS block size band 6
    number(2676, 4.64f),  // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),  // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),  // MB3PkBP Smoothing bass power band 6
    number(2667, 2.5666797f),  // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),  // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),  // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),  // MB3PkBP Smoothing bass power band 7
    number(2668, 2.2775574f),  // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),  // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),  // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),  // MB3PkBP Smoothing bass power band 8
    number(2669, 2.136003f),  // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),  // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),  // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),  // MB3PkBP Smoothing bass power band 9
};
constexpr PresetStep kMultibandCompressor3ZPart2_112_4003[] = {
    number(861, 0.0f),  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),  // Mb3Dete Detection type band 9
    number(891, 1.0f),  // Mb3FB Feedback band 9
    number(1875, 0.4f),  // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),  // Mb3LimD Limiter attack distortion band 9
    number(2661, 22.6f),  // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),  // MB3PkBV Peak smoothing band 1
    number(2681, 55.0f),  // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),  // MB3PkBP Smoothing bass power band 1
    number(2662, 21.55709f),  // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),  // MB3PkBV Peak smoothing band 2
    number(2682, 134.0f),  // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),  // MB3PkBP Smoothing bass power band 2
    number(2663, 8.38599f),  // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),  // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),  // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),  // MB3PkBP Smoothing bass power band 3
    number(2664, 4.045186f),  // MB3RmsBS RMS block size band 4
    number(2674, 2.31f),  // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),  // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),  // MB3PkBP Smoothing bass power band 4
    number(2665, 2.6519032f),  // MB3RmsBS RMS block size band 5
    number(2675, 3.48f),  // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),  // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),  // MB3PkBP Smoothing bass power band 5
    number(2666, 2.208609f),  // MB3RmsBS RMS block size band 6
    number(2676, 4.64f),  // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),  // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),  // MB3PkBP Smoothing bass power band 6
    number(2667, 2.181399f),  // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),  // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),  // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),  // MB3PkBP Smoothing bass power band 7
    number(2668, 2.1604686f),  // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),  // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),  // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),  // MB3PkBP Smoothing bass power band 8
    number(2669, 2.1438682f),  // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),  // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),  // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),  // MB3PkBP Smoothing bass power band 9
};
constexpr PresetStep kMultibandCompressor3ZPart2_122_4004[] = {
    number(861, 0.0f),  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),  // Mb3Dete Detection type band 9
    number(891, 1.0f),  // Mb3FB Feedback band 9
    number(1875, 0.4f),  // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),  // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),  // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),  // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),  // MB3PkBS Peak bass detection band 1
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
    number(249, 520.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 704.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.1f),                  // BbClp Clip level
    flag(253, 0),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kLossyCompressionOutputOptimizationD_4004[] = {
    flag(278, 1),                       // LoEnab Enabled
    number(279, 23.67f),                // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kCommonPart1_X_4003[] = {
    flag(539, 1),  // LdEnab Extra loudness - Enabled
    number(8, 1.16f),  // LdVal Extra loudness
    flag(349, 1),  // OvEnab Oversample limiters
    number(441, 0.4f),  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 282.0f),  // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    flag(262, 1),  // LdBsDc Extra loudness - Forcibly remove DC component caused by Loud
    flag(212, 1),  // LdBsPrEn Bass protection - Enabled
    flag(213, 1),  // LdBsPr2S Bass protection - Two steps
    number(214, 126.0f),  // LdBsFilt Bass protection - Clip level
    number(215, 100.0f),  // LdBsShap Bass protection - Deep bass boost
    number(419, 67797.0f),  // LdHiDees Extra loudness - De-esser limit
    number(468, 0.12f),  // LdHiDeSl Extra loudness - De-esser slope
};
constexpr PresetStep kCommonPart1_Z4_4004[] = {
    flag(539, 1),  // LdEnab Extra loudness - Enabled
    number(8, 0.96f),  // LdVal Extra loudness
    flag(349, 1),  // OvEnab Oversample limiters
    number(441, 0.4f),  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 282.0f),  // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    flag(262, 1),  // LdBsDc Extra loudness - Forcibly remove DC component caused by Loud
    flag(212, 1),  // LdBsPrEn Bass protection - Enabled
    flag(213, 1),  // LdBsPr2S Bass protection - Two steps
    number(214, 100.0f),  // LdBsFilt Bass protection - Clip level
    number(215, 100.0f),  // LdBsShap Bass protection - Deep bass boost
    number(419, 54908.0f),  // LdHiDees Extra loudness - De-esser limit
    number(468, 0.11f),  // LdHiDeSl Extra loudness - De-esser slope
};
constexpr PresetStep kCommonPart2_X_4003[] = {
    flag(436, 1),  // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),  // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),  // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),  // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    number(397, 17.0f),  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),  // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),  // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 1.0f),  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),  // LdBsEnab Extra loudness - Advanced Bass Protection
};
constexpr PresetStep kCommonPart2_Z4_4004[] = {
    flag(436, 1),  // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),  // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),  // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),  // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    number(397, 20.0f),  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),  // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),  // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 1.0f),  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),  // LdBsEnab Extra loudness - Advanced Bass Protection
};

}  // namespace

const PresetSegment body_300b[] = {
    kPnrPnEnableOff, kDeclipperA_300b_4004, kDeclipperB_300b_1e002_web, kDeclipperPart1_C_300b,
    kDeclipperPart2_C_300b, kDeclipperD_300b_1e002_web, kDeclipperE_300b_4001_web_4003_4004,
    kDeclipperF_300b_1e002_web, kDeclipperG, kDequantizerDqEnableOff, kDequantizerDqBits16,
    kDelossifierDLPrEnabOnDLPrEff1_5, kNoiseGateA_300b, kFmHissFmHiEnabOffV2, kFmHissFmHiHiMe7_5,
    kCommonLevelsMainPreA10MainPosA1, kZadozerEdovovuz2Part1_A_300b,
    kZadozerEdovovuz2Part2_A_300b_Z21_4001_web, kZadozerEdovovuz2B_300b_4001_web_4003_4004,
    kZadozerEdovovuz2C_300b_4001_web_4003, kZadozerEdovovuz2D_300b_4001_web_4003_4004,
    kZadozerEdovovuz2E_300b_4001_web_4003, kZadozerEdovovuz2F_300b_4001_web_4003_4004,
    kZadozerEdovovuz2G_300b_4001_web_4003, kZadozerEdovovuz2H_300b_4001_web_4003_4004,
    kZadozerEdovovuz2I_300b_4001_web_4003, kZadozerEdovovuz2J_300b_4001_web_4003_4004,
    kZadozerEdovovuz2K_300b_4001_web_4003, kZadozerEdovovuz2L_300b_4001_web_4003_4004,
    kZadozerEdovovuz2M_300b_4001_web_4003, kZadozerEdovovuz2N_300b_4001_web_4003_4004,
    kZadozerEdovovuz2O_300b_4001_web_4003, kZadozerEdovovuz2P_300b_4001_web_4003_4004,
    kZadozerEdovovuz2XpSmR1, kZadozerEdovovuz2R_300b_4001_web_4003_4004,
    kZadozerEdovovuz2S_300b_4001_web_4003, kZadozerEdovovuz2Z14XpRsLMul1,
    kZadozerEdovovuz2Si2DiffOn, kZadozerEdovovuz2Z15XpRsLMul1, kZadozerEdovovuz2Z16XpRsLMul2_5,
    kZadozerEdovovuz2Z17XpRsLMul1, kZadozerEdovovuz2Z18XpRsLMul2_5, kZadozerEdovovuz2Z19XpRsLMul1,
    kZadozerEdovovuz2Si2DiffOnV2, kZadozerEdovovuz2Z20XpRsLMul1, kZadozerEdovovuz2Z21XpRsLMul2_5,
    kZadozerEdovovuz2Z22XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV3, kZadozerEdovovuz2Z23XpRsLMul1,
    kZadozerEdovovuz2Si2DiffOnV4, kZadozerEdovovuz2Z24XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV5,
    kZadozerEdovovuz2Z25XpRsLMul1, kZadozerEdovovuz2ZPart1_12_300b, kZadozerEdovovuz2ZPart2_12_300b,
    kZadozerEdovovuz2ZPart3_12_300b, kZadozerEdovovuz2ZPart4_12_300b,
    kZadozerEdovovuz2Z27NDPkBV1_5678, kZadozerEdovovuz2Z28NDRmsBS2_2237523,
    kZadozerEdovovuz2Z29NDPkBV1_5678, kZadozerEdovovuz2Z30NDRmsBS2_2040093,
    kZadozerEdovovuz2Z31NDPkBV1_5678, kZadozerEdovovuz2Z32NDRmsBS2_187468,
    kZadozerEdovovuz2Z33NDPkBV1_5678, kPhaseRotatorA_300b, kPhaseEqualizerA_300b,
    kPreCompressorA_300b, kPreCompressorBassA_300b, kPostAgcCompressorA_300b,
    kPostAgcCompressorB_300b_1e002_web, kPostAgcCompressorC_300b,
    kPostAgcCompressorD_300b_1e002_web, kPostAgcCompressorE_300b, kPostAgcCompressorPACFRelF1,
    kPostAgcCompressorG_300b, kStereoA_300b, kStereoB, kStereoStImMxPh1, kStereoDelayA_300b,
    kStereoDelayB_300b_1e002_web, kChannelDelayStAzFakeOffStAzChan0, kEqualizerA_300b,
    kMultibandCompressor3A_300b, kMultibandCompressor3M4GSpdW4, kMultibandCompressor3C_300b,
    kMultibandCompressor3Z12MbAtGa0_5, kMultibandCompressor3Z13MB3Spri0,
    kMultibandCompressor3Z14MbAtGa0_5, kMultibandCompressor3Z15MB3Spri0,
    kMultibandCompressor3Z16MbAtGa0_5, kMultibandCompressor3I_300b,
    kMultibandCompressor3J_300b_1e002_web, kMultibandCompressor3K_300b_4004,
    kMultibandCompressor3L_300b_1e002_web, kMultibandCompressor3M_300b_4004,
    kMultibandCompressor3N_300b_1e002_web, kMultibandCompressor3O_300b_4004,
    kMultibandCompressor3P_300b_1e002_web, kMultibandCompressor3Q_300b_4004,
    kMultibandCompressor3R_300b_1e002_web, kMultibandCompressor3S_300b_4004,
    kMultibandCompressor3T_300b_1e002_web, kMultibandCompressor3U_300b_4003_4004,
    kMultibandCompressor3V_300b_1e002_web, kMultibandCompressor3W_300b_4003_4004,
    kMultibandCompressor3X_300b_1e002_web, kMultibandCompressor3Y_300b,
    kMultibandCompressor3Z1_300b_1e002_web, kMultibandCompressor3M4RTSpd0_025,
    kMultibandCompressor3Z2_300b, kMultibandCompressor3Z3_300b_1e002_web,
    kMultibandCompressor3Z4_300b, kMultibandCompressor3Z5_300b_1e002_web,
    kMultibandCompressor3Z6_300b, kMb3BandsM4Ahead0, kMultibandCompressor3Z8_300b,
    kMultibandCompressor3Z9_300b_1e002_web, kMultibandCompressor3Z10_300b,
    kMultibandCompressor3Z11_300b_1e002_web, kMultibandCompressor3Z12_300b,
    kMultibandCompressor3Z13_300b_1e002_web, kMultibandCompressor3Z14_300b,
    kMultibandCompressor3Z15_300b_1e002_web, kMultibandCompressor3Z16_300b,
    kMultibandCompressor3Z17_300b_1e002_web, kMultibandCompressor3Z18_300b,
    kMultibandCompressor3Z19_300b_1e002_web, kMultibandCompressor3Z20_300b,
    kMultibandCompressor3Z21_300b_1e002_web, kMultibandCompressor3Z22_300b,
    kMultibandCompressor3Z47Mb3Coup0, kMultibandCompressor3Z79Mb3Coup0_25,
    kMultibandCompressor3Z50Mb3Coup0, kMultibandCompressor3Z26_300b,
    kMultibandCompressor3Z27_300b_1e002_web, kMultibandCompressor3Z28_300b,
    kMultibandCompressor3Z29_300b_1e002_web, kMultibandCompressor3Z30_300b,
    kMultibandCompressor3Z31_300b_1e002_web, kMultibandCompressor3Z32_300b,
    kMultibandCompressor3Z33_300b_1e002_web, kMultibandCompressor3Z34_300b,
    kMultibandCompressor3Z35_300b_1e002_web, kMultibandCompressor3Z36_300b,
    kMultibandCompressor3Z37_300b_1e002_web, kMultibandCompressor3Z38_300b,
    kMultibandCompressor3Z39_300b_1e002_web, kMultibandCompressor3Z40_300b,
    kMultibandCompressor3Z41_300b_1e002_web, kMultibandCompressor3Z42_300b,
    kMultibandCompressor3Z43_300b_1e002_web, kMb3TweaksMB3RmsBS40, kMultibandCompressorMbEnableOff,
    kMultibandCompressorMbLinkAtOff, kMultibandCompressorMbFiDow0_0007, kOldMultibandMbFiDow0_0007,
    kMultibandCompressorMbEquB071, kMultibandCompressor5A_300b, kMultibandCompressor5Mb5CoDoOff,
    kMultibandCompressor5C_300b, kMultibandCompressor5D_300b_1e002_web, kMultibandCompressor5E_300b,
    kMultibandCompressor5F_300b_1e002_web, kMultibandCompressor5G_300b,
    kMultibandCompressor5H_300b_1e002_web, kMultibandCompressor5I_300b,
    kMultibandCompressor5J_300b_1e002_web, kMultibandCompressor5K_300b,
    kMultibandCompressor5L_300b_1e002_web, kMultibandCompressor5M_300b,
    kMultibandCompressor5N_300b_1e002_web, kMultibandCompressor5O_300b,
    kMultibandCompressor5P_300b_1e002_web, kMultibandCompressor5Mb5Frq0818000V2,
    kMultibandCompressor5R_300b_1e002_web, kMultibandCompressor5S_300b,
    kMultibandCompressor5T_300b_1e002_web, kMultibandCompressor5U_300b,
    kMultibandCompressor5V_300b_1e002_web, kMultibandCompressor5W_300b,
    kMultibandCompressor5X_300b_1e002_web, kMultibandCompressor5Y_300b,
    kMultibandCompressor5Z1_300b_1e002_web, kMultibandCompressor5Z2_300b,
    kMultibandCompressor5Z3_300b_1e002_web, kMultibandCompressor5Z4_300b,
    kMultibandCompressor5Z5_300b_1e002_web, kMultibandCompressor5Z6_300b,
    kMultibandCompressor5Z7_300b_1e002_web, kMultibandCompressor5Z8_300b,
    kMultibandCompressor5Z9_300b_1e002_web, kMultibandCompressor5Z10_300b,
    kMultibandCompressor5Z11_300b_1e002_web, kMultibandCompressor5Z12_300b,
    kMultibandCompressor5Z13_300b_1e002_web, kMultibandCompressor5M5RSlow0_1V2,
    kMultibandCompressor5ZPart1_14_300b, kMultibandCompressor5ZPart2_14_300b,
    kMultibandCompressor5Z15_300b_1e002_web, kMultibandCompressor5Z16_300b,
    kMultibandCompressor5Z17_300b_1e002_web, kMultibandCompressor5Z18_300b,
    kMultibandCompressor5Z19_300b_1e002_web, kMultibandCompressor5Z20_300b,
    kMultibandCompressor5Z21_300b_1e002_web, kMultibandCompressor5Z22_300b,
    kMultibandCompressor5Z23_300b_1e002_web, kMultibandCompressor5Z24_300b,
    kMultibandCompressor5Z25_300b_1e002_web, kMultibandCompressor5Z26_300b,
    kMultibandCompressor5Z27_300b_1e002_web, kMultibandCompressor5Z28_300b,
    kMultibandCompressor5Z29_300b_1e002_web, kMultibandCompressor5Z30_300b,
    kMultibandCompressor5Z31_300b_1e002_web, kMultibandCompressor5Z32_300b,
    kMultibandCompressor5Z33_300b_1e002_web, kMultibandCompressor5Mb5Coup1V2,
    kMultibandCompressor5Mb5Coup0, kOutputFilterA_300b, kBassBoostA_300b,
    kSinglebandCompressor2A_300b, kSinglebandCompressor2B_300b_1e002_web,
    kSinglebandCompressor2C_300b, kSinglebandCompressor2D_300b_1e002_web,
    kSinglebandCompressor2E_300b, kSinglebandCompressor2F_300b_1e002_web,
    kSinglebandCompressor2G_300b_4001_web_4003_4004, kSinglebandCompressor2H_300b_1e002_web,
    kSinglebandCompressor2I_300b, kSinglebandCompressorA, kSinglebandCompressorB_300b_1e002_web,
    kSinglebandCompressorC_300b_4001_web_4003_4004, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime15, kFinalLimiterFiLiEnabOffFiLiPrAm1_5,
    kCommonC_300b, kCommonD_300b_1e002_web, kCommonE_300b, kCommonF_300b_1e002_web, kCommonG_300b,
    kCommonH,
};

const PresetSegment body_1e002_web[] = {
    kPNRB_1e002_web, kDeclipperH_1e002_web, kDeclipperB_300b_1e002_web, kDeclipperPart1_I_1e002_web,
    kDeclipperPart2_I_1e002_web, kDeclipperD_300b_1e002_web, kDeclipperJ_1e002_web,
    kDeclipperF_300b_1e002_web, kDeclipperG, kDequantizerDqEnableOn, kDequantizerDqBits16,
    kDelossifierDLPrEnabOnDLPrEff2, kNoiseGateNoisEnabOnNoisLevl0_099964075, kFmHissFmHiEnabOffV2,
    kFmHissFmHiHiMe7_5000005, kCommonMainPreA1, kZadozerEdovovuz2Z20_1e002_web,
    kZadozerEdovovuz2XpFoll2_636eMinus06V2, kZadozerEdovovuz2Z20_1e002_web_2,
    kZadozerEdovovuz2XpSmR0_17396016, kZadozerEdovovuz2Mb3Frq087388_104,
    kZadozerEdovovuz2NDDetePeak, kPhaseRotatorB_1e002_web,
    kPhaseRotatorC_1e002_web_4001_web_4003_4004, kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256,
    kPreCompressorPart1_B_1e002_web, kPreCompressorPart2_B_1e002_web,
    kPreCompressorPart3_B_1e002_web, kPreCompressorC_1e002_web_4001_web, kPreCompressorD_1e002_web,
    kPreCompressorBassAbEnabOffAbRmPA99, kPostAgcCompressorPACEnabOffPA12Old,
    kPostAgcCompressorB_300b_1e002_web, kPostAgcCompressorI_1e002_web,
    kPostAgcCompressorD_300b_1e002_web, kPostAgcCompressorJ_1e002_web, kPostAgcCompressorPACFRelF1,
    kPostAgcCompressorPACPkBV1_5677999, kPostAgcCompressorPACPEQKFlat256,
    kStereoStAzimEnOffStAzLim20, kStereoB, kStereoStImMxPh1, kStereoDelayC_1e002_web,
    kStereoDelayB_300b_1e002_web, kChannelDelayStAzFakeOffStAzChan0, kEqualizerEqOnOff,
    kMultibandCompressor3Z45_1e002_web, kMultibandCompressor3M4GSpdW4,
    kMultibandCompressor3Z46_1e002_web, kMultibandCompressor3Mb3Frq0140,
    kMultibandCompressor3Z46_1e002_web_2, kMultibandCompressor3Z12MbAtGa0_5,
    kMultibandCompressor3Z13MB3Spri0, kMultibandCompressor3Z14MbAtGa0_5,
    kMultibandCompressor3Z15MB3Spri0, kMultibandCompressor3Z16MbAtGa0_5,
    kMultibandCompressor3Z47_1e002_web, kMultibandCompressor3J_300b_1e002_web,
    kMultibandCompressor3Z48_1e002_web_4001_web_4003, kMultibandCompressor3L_300b_1e002_web,
    kMultibandCompressor3Z49_1e002_web_4001_web_4003, kMultibandCompressor3N_300b_1e002_web,
    kMultibandCompressor3Z50_1e002_web_4001_web_4003, kMultibandCompressor3P_300b_1e002_web,
    kMultibandCompressor3Z51_1e002_web_4001_web_4003, kMultibandCompressor3R_300b_1e002_web,
    kMultibandCompressor3Z52_1e002_web_4001_web_4003, kMultibandCompressor3T_300b_1e002_web,
    kMultibandCompressor3Z53_1e002_web_4001_web, kMultibandCompressor3V_300b_1e002_web,
    kMultibandCompressor3Z54_1e002_web_4001_web, kMultibandCompressor3X_300b_1e002_web,
    kMultibandCompressor3Z55_1e002_web, kMultibandCompressor3Z1_300b_1e002_web,
    kMultibandCompressor3M4RTSpd0_025, kMultibandCompressor3Z56_1e002_web,
    kMultibandCompressor3Z3_300b_1e002_web, kMultibandCompressor3Z57_1e002_web,
    kMultibandCompressor3Z5_300b_1e002_web, kMultibandCompressor3Z58_1e002_web, kMb3BandsM4Ahead0,
    kMultibandCompressor3Z59_1e002_web, kMultibandCompressor3Z9_300b_1e002_web,
    kMultibandCompressor3Z60_1e002_web, kMultibandCompressor3Z11_300b_1e002_web,
    kMultibandCompressor3Z61_1e002_web, kMultibandCompressor3Z13_300b_1e002_web,
    kMultibandCompressor3Z62_1e002_web, kMultibandCompressor3Z15_300b_1e002_web,
    kMultibandCompressor3Z63_1e002_web, kMultibandCompressor3Z17_300b_1e002_web,
    kMultibandCompressor3Z64_1e002_web, kMultibandCompressor3Z19_300b_1e002_web,
    kMultibandCompressor3Z45Mb3Coup0, kMultibandCompressor3Z21_300b_1e002_web,
    kMultibandCompressor3Z66_1e002_web, kMultibandCompressor3Z47Mb3Coup0,
    kMultibandCompressor3Z67_1e002_web, kMultibandCompressor3Z50Mb3Coup0,
    kMultibandCompressor3Z68_1e002_web, kMultibandCompressor3Z27_300b_1e002_web,
    kMultibandCompressor3Z69_1e002_web, kMultibandCompressor3Z29_300b_1e002_web,
    kMultibandCompressor3Z70_1e002_web, kMultibandCompressor3Z31_300b_1e002_web,
    kMultibandCompressor3Z71_1e002_web, kMultibandCompressor3Z33_300b_1e002_web,
    kMultibandCompressor3Z72_1e002_web, kMultibandCompressor3Z35_300b_1e002_web,
    kMultibandCompressor3Z73_1e002_web, kMultibandCompressor3Z37_300b_1e002_web,
    kMultibandCompressor3Z74_1e002_web, kMultibandCompressor3Z39_300b_1e002_web,
    kMultibandCompressor3Z75_1e002_web, kMultibandCompressor3Z41_300b_1e002_web,
    kMultibandCompressor3Z76_1e002_web, kMultibandCompressor3Z43_300b_1e002_web,
    kMb3TweaksMB3RmsBS40, kMultibandCompressorMbEnableOff, kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007, kOldMultibandMbFiDow0_0007, kMultibandCompressorMbEquB071,
    kMultibandCompressor5Z34_1e002_web, kMultibandCompressor5Mb5CoDoOff,
    kMultibandCompressor5Z35_1e002_web, kMultibandCompressor5D_300b_1e002_web,
    kMultibandCompressor5Z36_1e002_web, kMultibandCompressor5F_300b_1e002_web,
    kMultibandCompressor5Z37_1e002_web, kMultibandCompressor5H_300b_1e002_web,
    kMultibandCompressor5Z38_1e002_web, kMultibandCompressor5J_300b_1e002_web,
    kMultibandCompressor5Z39_1e002_web, kMultibandCompressor5L_300b_1e002_web,
    kMultibandCompressor5Z40_1e002_web, kMultibandCompressor5N_300b_1e002_web,
    kMultibandCompressor5Z41_1e002_web, kMultibandCompressor5P_300b_1e002_web,
    kMultibandCompressor5Z42_1e002_web, kMultibandCompressor5R_300b_1e002_web,
    kMultibandCompressor5Z43_1e002_web, kMultibandCompressor5T_300b_1e002_web,
    kMultibandCompressor5Z44_1e002_web, kMultibandCompressor5V_300b_1e002_web,
    kMultibandCompressor5Z45_1e002_web, kMultibandCompressor5X_300b_1e002_web,
    kMultibandCompressor5Z46_1e002_web, kMultibandCompressor5Z1_300b_1e002_web,
    kMultibandCompressor5Z47_1e002_web, kMultibandCompressor5Z3_300b_1e002_web,
    kMultibandCompressor5Z48_1e002_web, kMultibandCompressor5Z5_300b_1e002_web,
    kMultibandCompressor5Z49_1e002_web, kMultibandCompressor5Z7_300b_1e002_web,
    kMultibandCompressor5Z50_1e002_web, kMultibandCompressor5Z9_300b_1e002_web,
    kMultibandCompressor5Z51_1e002_web, kMultibandCompressor5Z11_300b_1e002_web,
    kMultibandCompressor5Z52_1e002_web, kMultibandCompressor5Z13_300b_1e002_web,
    kMultibandCompressor5M5RSlow0_1V2, kMultibandCompressor5ZPart1_53_1e002_web,
    kMultibandCompressor5ZPart2_53_1e002_web, kMultibandCompressor5Z15_300b_1e002_web,
    kMultibandCompressor5Z54_1e002_web, kMultibandCompressor5Z17_300b_1e002_web,
    kMultibandCompressor5Z55_1e002_web, kMultibandCompressor5Z19_300b_1e002_web,
    kMultibandCompressor5Z56_1e002_web, kMultibandCompressor5Z21_300b_1e002_web,
    kMultibandCompressor5Z57_1e002_web, kMultibandCompressor5Z23_300b_1e002_web,
    kMultibandCompressor5Z58_1e002_web, kMultibandCompressor5Z25_300b_1e002_web,
    kMultibandCompressor5Z59_1e002_web, kMultibandCompressor5Z27_300b_1e002_web,
    kMultibandCompressor5Z60_1e002_web, kMultibandCompressor5Z29_300b_1e002_web,
    kMultibandCompressor5Z61_1e002_web, kMultibandCompressor5Z31_300b_1e002_web,
    kMultibandCompressor5Z62_1e002_web, kMultibandCompressor5Z33_300b_1e002_web,
    kMultibandCompressor5Mb5Coup1V2, kMultibandCompressor5Mb5Coup0, kDovoDuzeBiyfOn12Off,
    kOutputFilterBpEnableOnBpHigFrq15, kBassBoostBbEnableOffBbHFrq2250_00002,
    kSinglebandCompressor2J_1e002_web, kSinglebandCompressor2B_300b_1e002_web,
    kSinglebandCompressor2K_1e002_web, kSinglebandCompressor2D_300b_1e002_web,
    kSinglebandCompressor2L_1e002_web, kSinglebandCompressor2F_300b_1e002_web,
    kSinglebandCompressor2M_1e002_web, kSinglebandCompressor2H_300b_1e002_web,
    kSinglebandCompressor2N_1e002_web, kSinglebandCompressorA,
    kSinglebandCompressorB_300b_1e002_web, kSinglebandCompressorD_1e002_web, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15_000001, kFinalLimiterFiLiEnabOnFiLiPrAm1,
    kCommonJ_1e002_web, kCommonD_300b_1e002_web, kCommonK_1e002_web, kCommonF_300b_1e002_web,
    kCommonL_1e002_web, kCommonH, kCommonLdDivezoOff,
};

const PresetSegment body_4001_web[] = {
    kCommonN_4001_web, kDeclipperK_4001_web_4003, kDeclipperL_4001_web_4003_4004,
    kDeclipperM_4001_web, kDeclipperN_4001_web_4003_4004, kDeclipperO_4001_web_4003_4004,
    kDeclipperP_4001_web_4003_4004, kDeclipperE_300b_4001_web_4003_4004,
    kDeclipperQ_4001_web_4003_4004, kDeclipperG, kDelossifierC_4001_web, kNoiseGateNoisEnabOnV2,
    kNoiseGateD_4001_web_4003_4004, kNoiseGateE_4001_web_4003_4004, kNoiseGateF_4001_web_4003_4004,
    kFmHissFmHiEnabOffV2, kFmHissFmHiHiMe7_5021214, kZadozerEdovovuz2Part1_Z21_4001_web,
    kZadozerEdovovuz2Part2_A_300b_Z21_4001_web, kZadozerEdovovuz2B_300b_4001_web_4003_4004,
    kZadozerEdovovuz2C_300b_4001_web_4003, kZadozerEdovovuz2D_300b_4001_web_4003_4004,
    kZadozerEdovovuz2E_300b_4001_web_4003, kZadozerEdovovuz2F_300b_4001_web_4003_4004,
    kZadozerEdovovuz2G_300b_4001_web_4003, kZadozerEdovovuz2H_300b_4001_web_4003_4004,
    kZadozerEdovovuz2I_300b_4001_web_4003, kZadozerEdovovuz2J_300b_4001_web_4003_4004,
    kZadozerEdovovuz2K_300b_4001_web_4003, kZadozerEdovovuz2L_300b_4001_web_4003_4004,
    kZadozerEdovovuz2M_300b_4001_web_4003, kZadozerEdovovuz2N_300b_4001_web_4003_4004,
    kZadozerEdovovuz2O_300b_4001_web_4003, kZadozerEdovovuz2P_300b_4001_web_4003_4004,
    kZadozerEdovovuz2XpSmR1, kZadozerEdovovuz2R_300b_4001_web_4003_4004,
    kZadozerEdovovuz2S_300b_4001_web_4003, kZadozerEdovovuz2Z14XpRsLMul1,
    kZadozerEdovovuz2Si2DiffOn, kZadozerEdovovuz2Z15XpRsLMul1, kZadozerEdovovuz2Z35XpRsLMul2_6,
    kZadozerEdovovuz2Z17XpRsLMul1, kZadozerEdovovuz2Z36XpRsLMul2_7, kZadozerEdovovuz2Z19XpRsLMul1,
    kZadozerEdovovuz2Si2DiffOnV2, kZadozerEdovovuz2Z20XpRsLMul1, kZadozerEdovovuz2Z37XpRsLMul2_4,
    kZadozerEdovovuz2Z22XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV3, kZadozerEdovovuz2Z23XpRsLMul1,
    kZadozerEdovovuz2Si2DiffOnV4, kZadozerEdovovuz2Z24XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV5,
    kZadozerEdovovuz2Z25XpRsLMul1, kZadozerEdovovuz2ZPart1_25_4001_web,
    kZadozerEdovovuz2ZPart2_25_4001_web_30_4003_41_4004,
    kZadozerEdovovuz2ZPart3_25_4001_web_30_4003, kZadozerEdovovuz2ZPart4_25_4001_web_30_4003,
    kZadozerEdovovuz2Z27NDPkBV1_5678, kZadozerEdovovuz2Z26_4001_web_4003,
    kZadozerEdovovuz2Z29NDPkBV1_5678, kZadozerEdovovuz2Z27_4001_web_4003,
    kZadozerEdovovuz2Z31NDPkBV1_5678, kZadozerEdovovuz2Z28_4001_web_4003,
    kZadozerEdovovuz2Z33NDPkBV1_5678, kPreCompressorPart1_E_4001_web,
    kPreCompressorPart2_E_4001_web, kPreCompressorPart3_E_4001_web,
    kPreCompressorC_1e002_web_4001_web, kPreCompressorF_4001_web,
    kPreCompressorBassAbEnabOffAbRelMax2, kPostAgcCompressorM_4001_web,
    kPostAgcCompressorN_4001_web_4003_4004, kPostAgcCompressorO_4001_web,
    kPostAgcCompressorPACFRelF1, kPostAgcCompressorP_4001_web, kStereoStEnableOnStAzimEnOff,
    kStereoB, kStereoStImMxPh1, kStereoDelayD_4001_web, kChannelDelayStAzFakeOffStAzChan0_039,
    kEqualizerC_4001_web, kMultibandCompressor3Z77_4001_web, kMultibandCompressor3Mb3Frq0152_659283,
    kMultibandCompressor3Z78_4001_web_4003_4004, kMultibandCompressor3Z48_1e002_web_4001_web_4003,
    kMultibandCompressor3Z79_4001_web_4003_4004, kMultibandCompressor3Z49_1e002_web_4001_web_4003,
    kMultibandCompressor3Z80_4001_web_4003_4004, kMultibandCompressor3Z50_1e002_web_4001_web_4003,
    kMultibandCompressor3Z81_4001_web_4003_4004, kMultibandCompressor3Z51_1e002_web_4001_web_4003,
    kMultibandCompressor3Z82_4001_web_4003_4004, kMultibandCompressor3Z52_1e002_web_4001_web_4003,
    kMultibandCompressor3Z83_4001_web_4003_4004, kMultibandCompressor3Z53_1e002_web_4001_web,
    kMultibandCompressor3Z84_4001_web_4003_4004, kMultibandCompressor3Z54_1e002_web_4001_web,
    kMultibandCompressor3Z85_4001_web_4003_4004, kMultibandCompressor3Z86_4001_web,
    kMultibandCompressor3Z87_4001_web_4003_4004, kMultibandCompressor3Z88_4001_web,
    kMultibandCompressor3Z89_4001_web_4003_4004, kMultibandCompressor3Z90_4001_web,
    kMultibandCompressor3Z91_4001_web_4003_4004, kMultibandCompressor3Z92_4001_web,
    kMultibandCompressor3Z93_4001_web_4003_4004, kMultibandCompressor3ZPart1_94_4001_web,
    kMultibandCompressor3ZPart2_94_4001_web, kMultibandCompressorF_4001_web_4003_4004,
    kMultibandCompressorMbLinkAtOff, kOldMultibandMbFiDow0_23633708,
    kMultibandCompressorMbClpB012_0671854V2, kOldMultibandMbFiDow0_0007,
    kMultibandCompressorMbEquB071_2989281, kOutputFilterC_4001_web, kBassBoostBbEnableOnBbStren0_9,
    kPhaseRotatorD_4001_web_4003_4004, kPhaseRotatorC_1e002_web_4001_web_4003_4004,
    kPhaseEqualizerC_4001_web, kSinglebandCompressor2O_4001_web,
    kSinglebandCompressor2P_4001_web_4003_4004, kSinglebandCompressor2Q_4001_web,
    kSinglebandCompressor2R_4001_web_4003_4004, kSingleband2Si2LimRl70,
    kSinglebandCompressor2T_4001_web_4003_4004, kSinglebandCompressor2G_300b_4001_web_4003_4004,
    kSinglebandCompressor2U_4001_web_4003_4004, kSinglebandCompressor2V_4001_web_4003_4004,
    kSinglebandCompressor2W_4001_web_4003_4004, kSinglebandCompressorA,
    kSinglebandCompressorE_4001_web_4003_4004, kSinglebandCompressorC_300b_4001_web_4003_4004,
    kCommonHaEnabOff, kLossyCompressionOutputOptimizationLoEnabOnLoTime19_759119,
    kFinalLimiterFiLiEnabOffFiLiAmp0_9971428, kCommonP_4001_web, kCommonQ_4001_web_4003_4004,
    kCommonR_4001_web, kCommonS_4001_web_4003_4004, kCommonT_4001_web, kCommonU_4001_web_4003_4004,
    kCommonV_4001_web, kCommonH,
};

const PresetSegment body_4003[] = {
    kBS412A_4003, kSinglebandCompressor412Up2_2565eMinus05, kBS412B_4003, kCommonW_4003,
    kDeclipperK_4001_web_4003, kDeclipperL_4001_web_4003_4004, kDeclipperR_4003_4004,
    kDeclipperN_4001_web_4003_4004, kDeclipperO_4001_web_4003_4004, kDeclipperP_4001_web_4003_4004,
    kDeclipperE_300b_4001_web_4003_4004, kDeclipperQ_4001_web_4003_4004, kDeclipperG,
    kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGateNoisEnabOnV2, kNoiseGateD_4001_web_4003_4004,
    kNoiseGateE_4001_web_4003_4004, kNoiseGateF_4001_web_4003_4004, kFmHissFmHiEnabOffV2,
    kFmHissFmHiHiMe7_5021214, kZadozerEdovovuz2Z29_4003, kZadozerEdovovuz2B_300b_4001_web_4003_4004,
    kZadozerEdovovuz2C_300b_4001_web_4003, kZadozerEdovovuz2D_300b_4001_web_4003_4004,
    kZadozerEdovovuz2E_300b_4001_web_4003, kZadozerEdovovuz2F_300b_4001_web_4003_4004,
    kZadozerEdovovuz2G_300b_4001_web_4003, kZadozerEdovovuz2H_300b_4001_web_4003_4004,
    kZadozerEdovovuz2I_300b_4001_web_4003, kZadozerEdovovuz2J_300b_4001_web_4003_4004,
    kZadozerEdovovuz2K_300b_4001_web_4003, kZadozerEdovovuz2L_300b_4001_web_4003_4004,
    kZadozerEdovovuz2M_300b_4001_web_4003, kZadozerEdovovuz2N_300b_4001_web_4003_4004,
    kZadozerEdovovuz2O_300b_4001_web_4003, kZadozerEdovovuz2P_300b_4001_web_4003_4004,
    kZadozerEdovovuz2XpSmR1, kZadozerEdovovuz2R_300b_4001_web_4003_4004,
    kZadozerEdovovuz2S_300b_4001_web_4003, kZadozerEdovovuz2Z14XpRsLMul1,
    kZadozerEdovovuz2Si2DiffOn, kZadozerEdovovuz2Z15XpRsLMul1, kZadozerEdovovuz2Z35XpRsLMul2_6,
    kZadozerEdovovuz2Z17XpRsLMul1, kZadozerEdovovuz2Z36XpRsLMul2_7, kZadozerEdovovuz2Z19XpRsLMul1,
    kZadozerEdovovuz2Si2DiffOnV2, kZadozerEdovovuz2Z20XpRsLMul1, kZadozerEdovovuz2Z37XpRsLMul2_4,
    kZadozerEdovovuz2Z22XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV3, kZadozerEdovovuz2Z23XpRsLMul1,
    kZadozerEdovovuz2Si2DiffOnV4, kZadozerEdovovuz2Z24XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV5,
    kZadozerEdovovuz2Z25XpRsLMul1, kZadozerEdovovuz2ZPart1_30_4003_41_4004,
    kZadozerEdovovuz2ZPart2_25_4001_web_30_4003_41_4004,
    kZadozerEdovovuz2ZPart3_25_4001_web_30_4003, kZadozerEdovovuz2ZPart4_25_4001_web_30_4003,
    kZadozerEdovovuz2Z27NDPkBV1_5678, kZadozerEdovovuz2Z26_4001_web_4003,
    kZadozerEdovovuz2Z29NDPkBV1_5678, kZadozerEdovovuz2Z27_4001_web_4003,
    kZadozerEdovovuz2Z31NDPkBV1_5678, kZadozerEdovovuz2Z28_4001_web_4003,
    kZadozerEdovovuz2Z33NDPkBV1_5678, kPreCompressorG_4003_4004, kPreCompressorH_4003_4004,
    kPreCompressorPart1_I_4003, kPreCompressorPart2_I_4003, kPreCompressorJ_4003_4004,
    kPreCompressorK_4003_4004, kPreCompressorL_4003_4004, kPreCompressorM_4003,
    kPreCompressorBassD_4003, kPreCompressorBassE_4003_4004, kPostAgcCompressorQ_4003_4004,
    kPostAgcCompressorN_4001_web_4003_4004, kPostAgcCompressorR_4003_4004,
    kPostAgcCompressorPACFRelF1, kPostAgcCompressorS_4003_4004, kPostAgcCompressorPACPEQKFlat256,
    kStereoStEnableOn, kStereoG_4003_4004, kStereoH_4003, kStereoB, kStereoStImMxPh1,
    kChannelDelayStAzFakeOffStAzChan0_039, kEqualizerD_4003, kMultibandCompressor3ZPart1_95_4003,
    kMultibandCompressor3ZPart2_95_4003, kMultibandCompressor3Z96_4003_4004,
    kMultibandCompressor3Z97_4003, kMultibandCompressor3Z98_4003_4004,
    kMultibandCompressor3Z99_4003, kMultibandCompressor3Z100_4003_4004,
    kMultibandCompressor3Z1Part1_01_4003, kMultibandCompressor3Z1Part2_01_4003,
    kMultibandCompressor3Z1Part3_01_4003, kMultibandCompressor3Z1Part4_01_4003_16_4004,
    kMultibandCompressor3Z102_4003_4004, kMultibandCompressor3Z1Part1_03_4003,
    kMultibandCompressor3Z1Part2_03_4003, kMultibandCompressor3Z78_4001_web_4003_4004,
    kMultibandCompressor3Z48_1e002_web_4001_web_4003, kMultibandCompressor3Z79_4001_web_4003_4004,
    kMultibandCompressor3Z49_1e002_web_4001_web_4003, kMultibandCompressor3Z80_4001_web_4003_4004,
    kMultibandCompressor3Z50_1e002_web_4001_web_4003, kMultibandCompressor3Z81_4001_web_4003_4004,
    kMultibandCompressor3Z51_1e002_web_4001_web_4003, kMultibandCompressor3Z82_4001_web_4003_4004,
    kMultibandCompressor3Z52_1e002_web_4001_web_4003, kMultibandCompressor3Z83_4001_web_4003_4004,
    kMultibandCompressor3U_300b_4003_4004, kMultibandCompressor3Z84_4001_web_4003_4004,
    kMultibandCompressor3W_300b_4003_4004, kMultibandCompressor3Z85_4001_web_4003_4004,
    kMultibandCompressor3Z104_4003_4004, kMultibandCompressor3Z87_4001_web_4003_4004,
    kMultibandCompressor3Z105_4003, kMultibandCompressor3Z106_4003_4004,
    kMultibandCompressor3Z107_4003_4004, kMultibandCompressor3Z108_4003_4004,
    kMultibandCompressor3Z109_4003, kMultibandCompressor3Z89_4001_web_4003_4004,
    kMultibandCompressor3Z110_4003, kMultibandCompressor3Z91_4001_web_4003_4004,
    kMultibandCompressor3Z111_4003, kMultibandCompressor3Z93_4001_web_4003_4004,
    kMultibandCompressor3ZPart1_112_4003, kMultibandCompressor3ZPart2_112_4003,
    kMultibandCompressorF_4001_web_4003_4004, kMultibandCompressorMbLinkAtOff,
    kOldMultibandMbFiDow0_23633708, kMultibandCompressorMbClpB012_0671854V2,
    kOldMultibandMbFiDow0_0007, kMultibandCompressorMbEquB071_2989281,
    kOutputFilterBpEnableOnBpHigFrq40, kBassBoostD_4003, kPhaseRotatorD_4001_web_4003_4004,
    kPhaseRotatorC_1e002_web_4001_web_4003_4004, kPhaseEqualizerD_4003_4004,
    kPhaseEqualizerE_4003_4004, kSinglebandCompressor2X_4003_4004,
    kSinglebandCompressor2P_4001_web_4003_4004, kSinglebandCompressor2Y_4003_4004,
    kSinglebandCompressor2R_4001_web_4003_4004, kSingleband2Si2LimRl70,
    kSinglebandCompressor2T_4001_web_4003_4004, kSinglebandCompressor2G_300b_4001_web_4003_4004,
    kSinglebandCompressor2U_4001_web_4003_4004, kSinglebandCompressor2V_4001_web_4003_4004,
    kSinglebandCompressor2W_4001_web_4003_4004, kSinglebandCompressorA,
    kSinglebandCompressorE_4001_web_4003_4004, kSinglebandCompressorC_300b_4001_web_4003_4004,
    kCommonHaEnabOn, kLossyCompressionOutputOptimizationLoEnabOnLoTime19_759119,
    kFinalLimiterFiLiEnabOffFiLiAmp0_9971428, kCommonPart1_X_4003, kCommonPart2_X_4003,
    kCommonQ_4001_web_4003_4004, kCommonY_4003_4004, kCommonS_4001_web_4003_4004,
    kCommonZ1_4003_4004, kCommonU_4001_web_4003_4004, kCommonZ2_4003_4004, kCommonH,
};

const PresetSegment body_4004[] = {
    kCommonZ3_4004, kDeclipperA_300b_4004, kDeclipperL_4001_web_4003_4004, kDeclipperR_4003_4004,
    kDeclipperN_4001_web_4003_4004, kDeclipperO_4001_web_4003_4004, kDeclipperP_4001_web_4003_4004,
    kDeclipperE_300b_4001_web_4003_4004, kDeclipperQ_4001_web_4003_4004, kDeclipperG,
    kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGateNoisEnabOnV2, kNoiseGateD_4001_web_4003_4004,
    kNoiseGateE_4001_web_4003_4004, kNoiseGateF_4001_web_4003_4004, kFmHissFmHiEnabOffV2,
    kFmHissFmHiHiMe7_5021214, kZadozerEdovovuz2Z31_4004, kZadozerEdovovuz2B_300b_4001_web_4003_4004,
    kZadozerEdovovuz2Z32_4004, kZadozerEdovovuz2D_300b_4001_web_4003_4004,
    kZadozerEdovovuz2Z33_4004, kZadozerEdovovuz2F_300b_4001_web_4003_4004,
    kZadozerEdovovuz2Z34_4004, kZadozerEdovovuz2H_300b_4001_web_4003_4004,
    kZadozerEdovovuz2Z35_4004, kZadozerEdovovuz2J_300b_4001_web_4003_4004,
    kZadozerEdovovuz2Z36_4004, kZadozerEdovovuz2L_300b_4001_web_4003_4004,
    kZadozerEdovovuz2Z37_4004, kZadozerEdovovuz2N_300b_4001_web_4003_4004,
    kZadozerEdovovuz2Z38_4004, kZadozerEdovovuz2P_300b_4001_web_4003_4004,
    kZadozerEdovovuz2Z39_4004, kZadozerEdovovuz2R_300b_4001_web_4003_4004,
    kZadozerEdovovuz2Z40_4004, kZadozerEdovovuz2Z14XpRsLMul1, kZadozerEdovovuz2Si2DiffOn,
    kZadozerEdovovuz2Z15XpRsLMul1, kZadozerEdovovuz2Z35XpRsLMul2_6, kZadozerEdovovuz2Z17XpRsLMul1,
    kZadozerEdovovuz2Z36XpRsLMul2_7, kZadozerEdovovuz2Z19XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV2,
    kZadozerEdovovuz2Z20XpRsLMul1, kZadozerEdovovuz2Z37XpRsLMul2_4, kZadozerEdovovuz2Z22XpRsLMul1,
    kZadozerEdovovuz2Si2DiffOnV3, kZadozerEdovovuz2Z23XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV4,
    kZadozerEdovovuz2Z24XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV5, kZadozerEdovovuz2Z25XpRsLMul1,
    kZadozerEdovovuz2ZPart1_30_4003_41_4004, kZadozerEdovovuz2ZPart2_25_4001_web_30_4003_41_4004,
    kZadozerEdovovuz2ZPart3_41_4004, kZadozerEdovovuz2ZPart4_41_4004,
    kZadozerEdovovuz2Z27NDPkBV1_5678, kZadozerEdovovuz2Z6NDRmsBS2_5877404,
    kZadozerEdovovuz2Z29NDPkBV1_5678, kZadozerEdovovuz2Z8NDRmsBS2_2761297,
    kZadozerEdovovuz2Z31NDPkBV1_5678, kZadozerEdovovuz2Z10NDRmsBS2_1381679,
    kZadozerEdovovuz2Z33NDPkBV1_5678, kPreCompressorG_4003_4004, kPreCompressorH_4003_4004,
    kPreCompressorPart1_N_4004, kPreCompressorPart2_N_4004, kPreCompressorJ_4003_4004,
    kPreCompressorK_4003_4004, kPreCompressorL_4003_4004, kPreCompressorO_4004,
    kPreCompressorBassF_4004, kPreCompressorBassE_4003_4004, kPostAgcCompressorQ_4003_4004,
    kPostAgcCompressorN_4001_web_4003_4004, kPostAgcCompressorR_4003_4004,
    kPostAgcCompressorPACFRelF1, kPostAgcCompressorS_4003_4004, kPostAgcCompressorPACPEQKFlat256,
    kStereoStEnableOn, kStereoG_4003_4004, kStereoI_4004, kStereoB, kStereoJ_4004,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizerE_4004, kMultibandCompressor3ZPart1_113_4004,
    kMultibandCompressor3ZPart2_113_4004, kMultibandCompressor3Z96_4003_4004,
    kMultibandCompressor3Z114_4004, kMultibandCompressor3Z98_4003_4004,
    kMultibandCompressor3Z115_4004, kMultibandCompressor3Z100_4003_4004,
    kMultibandCompressor3Z1Part1_16_4004, kMultibandCompressor3Z1Part2_16_4004,
    kMultibandCompressor3Z1Part3_16_4004, kMultibandCompressor3Z1Part4_01_4003_16_4004,
    kMultibandCompressor3Z102_4003_4004, kMultibandCompressor3Z1Part1_17_4004,
    kMultibandCompressor3Z1Part2_17_4004, kMultibandCompressor3Z78_4001_web_4003_4004,
    kMultibandCompressor3K_300b_4004, kMultibandCompressor3Z79_4001_web_4003_4004,
    kMultibandCompressor3M_300b_4004, kMultibandCompressor3Z80_4001_web_4003_4004,
    kMultibandCompressor3O_300b_4004, kMultibandCompressor3Z81_4001_web_4003_4004,
    kMultibandCompressor3Q_300b_4004, kMultibandCompressor3Z82_4001_web_4003_4004,
    kMultibandCompressor3S_300b_4004, kMultibandCompressor3Z83_4001_web_4003_4004,
    kMultibandCompressor3U_300b_4003_4004, kMultibandCompressor3Z84_4001_web_4003_4004,
    kMultibandCompressor3W_300b_4003_4004, kMultibandCompressor3Z85_4001_web_4003_4004,
    kMultibandCompressor3Z104_4003_4004, kMultibandCompressor3Z87_4001_web_4003_4004,
    kMultibandCompressor3Z118_4004, kMultibandCompressor3Z106_4003_4004,
    kMultibandCompressor3Z107_4003_4004, kMultibandCompressor3Z108_4003_4004,
    kMultibandCompressor3Z119_4004, kMultibandCompressor3Z89_4001_web_4003_4004,
    kMultibandCompressor3Z120_4004, kMultibandCompressor3Z91_4001_web_4003_4004,
    kMultibandCompressor3Z121_4004, kMultibandCompressor3Z93_4001_web_4003_4004,
    kMultibandCompressor3ZPart1_122_4004, kMultibandCompressor3ZPart2_122_4004,
    kMultibandCompressor3MB3PkBP3, kMultibandCompressorF_4001_web_4003_4004,
    kMultibandCompressorMbLinkAtOff, kOldMultibandMbFiDow0_23633708,
    kMultibandCompressorMbClpB012_0671854V2, kOldMultibandMbFiDow0_0007,
    kMultibandCompressorMbEquB071_2989281, kOutputFilterE_4004, kBassBoostE_4004,
    kPhaseRotatorD_4001_web_4003_4004, kPhaseRotatorC_1e002_web_4001_web_4003_4004,
    kPhaseEqualizerD_4003_4004, kPhaseEqualizerE_4003_4004, kSinglebandCompressor2X_4003_4004,
    kSinglebandCompressor2P_4001_web_4003_4004, kSinglebandCompressor2Y_4003_4004,
    kSinglebandCompressor2R_4001_web_4003_4004, kSingleband2Si2LimRl70,
    kSinglebandCompressor2T_4001_web_4003_4004, kSinglebandCompressor2G_300b_4001_web_4003_4004,
    kSinglebandCompressor2U_4001_web_4003_4004, kSinglebandCompressor2V_4001_web_4003_4004,
    kSinglebandCompressor2W_4001_web_4003_4004, kSinglebandCompressorA,
    kSinglebandCompressorE_4001_web_4003_4004, kSinglebandCompressorC_300b_4001_web_4003_4004,
    kCommonHaEnabOff, kLossyCompressionOutputOptimizationD_4004,
    kFinalLimiterFiLiEnabOffFiLiAmp0_9971428, kCommonPart1_Z4_4004, kCommonPart2_Z4_4004,
    kCommonQ_4001_web_4003_4004, kCommonY_4003_4004, kCommonS_4001_web_4003_4004,
    kCommonZ1_4003_4004, kCommonU_4001_web_4003_4004, kCommonZ2_4003_4004, kCommonH,
};

}  // namespace vantrel::body_tables
