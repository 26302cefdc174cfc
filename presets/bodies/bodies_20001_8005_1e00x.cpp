// The FM preset bodies of 0x20001, 0x8005 and 0x1e002 to 0x1e004 (each serves
// its row in both FM categories): every setting, curve points included, in
// body order. The five share one order of sections; a section that several
// bodies set alike is one segment, named by the section and, where not all
// bodies that have the section share it, by the bodies that use it. Curve
// points run from 10 Hz (point 0) upwards on the logarithmic scale of the
// equaliser curves. Each curve is a list of rows at its point indices (runs of
// one value and stretches), and a curve that bodies of other files send too is
// the one of presets/shared_curves.h.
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

constexpr auto kPhaseDelay_8005 = curve_points<256>({
    run(0, 25, 8.163263f, kChosen),
    at(26, {8.095237f, 8.061224f, 8.061224f, 7.993197f, 7.9591837f, 7.959184f}, kChosen),
    at(32, {7.959184f}, kChosen),
    run(33, 50, 7.9591837f, kChosen),
    at(51, {7.8571434f, 7.755103f}, kChosen),
    run(53, 55, 7.551019f, kChosen),
    at(56, {7.5510187f, 7.5510187f, 7.551019f, 7.482992f, 7.4149656f, 7.346939f, 7.0748305f, 6.802722f}, kChosen),
    at(64, {6.530614f, 6.4285717f, 6.12245f, 5.9183655f, 5.7142854f, 5.306121f, 5.102041f, 4.8979607f}, kChosen),
    at(72, {4.6938763f, 4.489796f, 3.8775516f, 3.6443152f, 3.4110792f, 3.1778429f, 2.6530623f, 2.4489784f}, kChosen),
    at(80, {2.0408177f, 1.8877566f, 1.8367338f, 0.8163249f, 0.5442166f, 0.2721083f}, kChosen),
    run(86, 255, 0.0f, kGiven)});

constexpr auto kAgcSideChain_8005 = curve_points<256>({
    at(0, {-3.346939f, -3.346939f}, kChosen),
    run(2, 4, -3.2857144f, kChosen),
    run(5, 7, -3.0612245f, kChosen),
    run(8, 18, -2.8571434f, kChosen),
    at(19, {-2.8163266f, -2.8163266f, -2.755102f, -2.7142856f, -2.7142856f}, kChosen),
    at(24, {-2.6122456f, -2.6122456f, -2.5795922f, -2.5632656f, -2.5632656f, -2.530612f, -2.5306122f, -2.530612f}, kChosen),
    at(32, {-2.530612f, -2.510204f, -2.4693878f, -2.4489796f, -2.4285715f, -2.4081633f, -2.367347f, -2.3469388f}, kChosen),
    at(40, {-2.3265307f, -2.3061223f, -2.265306f, -2.244898f, -2.2244897f, -2.2040815f, -2.1632652f, -2.142857f}, kChosen),
    at(48, {-2.1224484f, -2.1150272f, -2.1076062f, -2.1001852f, -2.092764f, -2.085343f, -2.0779219f, -2.0705006f}, kChosen),
    at(56, {-2.0630796f, -2.0556586f, -2.0482373f, -2.0408163f, -1.9941692f, -1.947522f, -1.9008749f, -1.8542278f}, kChosen),
    at(64, {-1.8075807f, -1.7609335f, -1.7142863f, -1.6530612f, -1.5714287f, -1.5102041f, -1.4285713f, -1.3673469f}, kChosen),
    at(72, {-1.2857143f, -1.2244898f, -1.1632653f, -1.0816327f, -1.0204082f, -0.9387755f, -0.877551f, -0.7959184f}, kChosen),
    at(80, {-0.7346935f, -0.6122449f, -0.4897957f, -0.4897957f, 0.0f, 0.4693878f, 0.9591837f, 1.4489796f}, kChosen),
    at(88, {1.9183673f, 2.4081633f, 2.877551f, 3.367347f, 3.857143f, 4.3265305f, 4.8163266f, 4.8163266f}, kChosen),
    at(96, {4.489796f, 4.3061223f, 4.142857f, 3.9591837f, 3.7755103f, 3.5918367f, 3.4081633f, 3.244898f}, kChosen),
    at(104, {3.0612245f, 2.877551f, 2.6938777f, 2.5306122f, 2.3469388f, 2.1632652f, 1.9795918f, 1.8163265f}, kChosen),
    at(112, {1.6326528f, 1.5510204f}, kChosen),
    run(114, 118, 1.4693874f, kChosen),
    at(119, {1.4897959f}, kChosen),
    at(120, {1.5306122f, 1.5510206f, 1.5782313f, 1.605442f, 1.6326528f, 1.6530612f, 1.6530612f, 1.6734694f}, kChosen),
    at(128, {1.6938771f, 1.7346939f, 1.7755102f, 1.8163265f, 1.8367347f, 1.877551f, 1.9183673f, 1.9591831f}, kChosen),
    at(136, {2.0081627f, 2.0571423f, 2.1061218f, 2.1551013f, 2.204081f, 2.2857144f, 2.367347f, 2.4489796f}, kChosen),
    at(144, {2.530612f, 2.5510204f, 2.5714285f, 2.5918367f, 2.6122448f, 2.632653f, 2.6530612f, 2.6734693f}, kChosen),
    at(152, {2.6938777f, 2.7210886f, 2.7482994f, 2.7755103f, 2.7959185f, 2.8163266f, 2.8367348f, 2.857143f}, kChosen),
    at(160, {2.8921282f, 2.9271135f, 2.962099f, 2.9970846f, 3.03207f, 3.0670555f, 3.1020408f, 3.1020408f}, kChosen),
    at(168, {3.122449f, 3.122449f, 3.142857f, 3.142857f, 3.1632652f, 3.1632652f, 3.1836734f, 3.2489796f}, kChosen),
    at(176, {3.3142855f, 3.3795917f, 3.4448977f, 3.5102038f, 3.5510204f, 3.5714285f, 3.6122448f, 3.632653f}, kChosen),
    at(184, {3.6734693f, 3.6938777f, 3.734694f, 3.755102f, 3.7959185f, 3.8163266f, 3.857143f, 3.877551f}, kChosen),
    at(192, {3.918367f, 3.9999995f, 4.0544214f, 4.108844f, 4.1632657f, 4.265306f, 4.387755f, 4.4897957f}, kChosen),
    at(200, {4.591837f, 4.714286f, 4.8163266f, 4.9183674f, 5.0408163f, 5.142857f, 5.244898f, 5.367347f}, kChosen),
    at(208, {5.4693875f, 5.6530614f, 5.857143f, 6.040817f, 0.0f, 6.2040825f}, kChosen),
    run(214, 218, 6.367347f, kChosen),
    at(219, {6.1836734f, 5.979592f, 5.7959185f, 5.612245f, 5.408163f}, kChosen),
    at(224, {5.2244897f, 5.0816326f, 4.9591837f, 4.8163266f, 4.6734695f, 4.5510206f, 4.408163f, 4.285714f}, kChosen),
    at(232, {4.142857f, 4.0f, 3.877551f, 3.734694f, 3.5918367f, 3.4693878f, 3.3265307f, 3.2040815f}, kChosen),
    at(240, {3.0612245f, 2.9795918f, 2.9183674f, 2.8367348f, 2.7755103f}, kChosen),
    run(245, 253, 2.6938777f, kChosen),
    at(254, {2.6530614f, 2.612245f}, kChosen)});

constexpr auto kEqualizerCurve_8005 = curve_points<256>({
    run(0, 4, 2.8163261f, kChosen),
    run(5, 7, 2.8469386f, kChosen),
    at(8, {2.877551f, 2.877551f}, kChosen),
    run(10, 12, 2.9387753f, kChosen),
    run(13, 16, 3.0612245f, kChosen),
    at(17, {3.0787172f, 3.0787172f, 3.09621f, 3.09621f, 3.113703f}, kChosen),
    run(22, 29, 3.1224494f, kChosen),
    at(30, {2.9999995f}, kChosen),
    run(31, 34, 3.1224494f, kChosen),
    at(35, {3.0612245f, 3.0612245f, 2.954082f, 2.9693878f}, kChosen),
    run(39, 43, 3.0612245f, kChosen),
    run(44, 49, 3.1224494f, kChosen),
    run(50, 54, 3.0612245f, kChosen),
    run(55, 61, 3.1224494f, kChosen),
    at(62, {3.0612245f}, kChosen),
    run(63, 73, 2.9999995f, kChosen),
    at(74, {2.877551f, 2.8163261f, 2.7551017f, 2.6938777f, 2.6938777f}, kChosen),
    run(79, 81, 2.5714283f, kChosen),
    at(82, {2.4489794f, 2.3265307f, 2.3265307f, 2.265306f, 2.0816326f, 2.0204082f}, kChosen),
    at(88, {1.7142856f, 1.6530607f, 1.6530607f, 1.469388f, 1.1632655f, 1.1020405f, 0.9795921f, 0.8571428f}, kChosen),
    at(96, {0.8571428f}, kChosen),
    run(97, 99, 0.7959185f, kChosen),
    at(100, {0.7346938f, 0.7346938f, 0.7959185f, 0.7959185f}, kChosen),
    at(104, {0.9795921f, 1.0408162f, 1.1020405f, 1.1632655f, 1.2244896f, 1.3469388f, 1.4081638f, 1.4387755f}, kChosen),
    at(112, {1.4693873f, 1.4999998f, 1.5306122f, 1.5918372f}, kChosen),
    run(116, 136, 1.6530607f, kChosen),
    run(137, 139, 1.7142856f, kChosen),
    run(140, 144, 1.7755105f, kChosen),
    at(145, {1.8367349f, 1.8367349f, 1.8367348f, 1.8367348f}, kChosen),
    run(149, 163, 1.8367349f, kChosen),
    at(164, {1.836735f, 1.8367349f, 1.8367348f}, kChosen),
    run(167, 169, 1.8367349f, kChosen),
    run(170, 175, 1.897959f, kChosen),
    run(176, 182, 2.0204082f, kChosen),
    run(183, 194, 2.0816326f, kChosen),
    at(195, {2.1428573f}, kChosen),
    run(196, 202, 2.2040815f, kChosen),
    at(203, {2.3265307f, 2.387755f, 2.4183671f, 2.4489794f, 2.4897957f}, kChosen),
    at(208, {2.530612f, 2.5714283f, 2.61516f, 2.658892f, 0.0f, 2.7463555f, 2.7900875f, 2.6938777f}, kChosen),
    at(216, {2.7857144f, 2.877551f, 2.877551f, 2.938776f}, kChosen),
    run(220, 222, 2.9999995f, kChosen),
    at(223, {3.1224494f}, kChosen),
    at(224, {3.1224494f}, kChosen),
    run(225, 255, 3.183673f, kChosen)});

constexpr auto kSinglebandSideChain_20001 = curve_points<256>({
    at(0, {-7.6734695f, -7.6734695f}, kChosen),
    run(2, 4, -7.244898f, kChosen),
    run(5, 7, -6.0f, kChosen),
    at(8, {-4.734694f, -4.734694f}, kChosen),
    run(10, 12, -4.591837f, kChosen),
    at(13, {-4.367347f, -4.367347f, -4.1632648f}, kChosen),
    at(16, {-4.1632648f, -4.0408163f, -4.0408163f, -3.8163266f, -3.8163266f, -3.5714285f, -3.4693878f, -3.4693878f}, kChosen),
    at(24, {-3.2244902f, -3.2244902f, -3.0204082f, -2.9183674f, -2.9183674f, -2.7142856f, -2.6122448f, -2.408163f}, kChosen),
    at(32, {-2.408163f, -2.2857144f, -2.142857f, -2.0204082f, -1.8979592f, -1.7755102f, -1.6326531f, -1.5102041f}, kChosen),
    at(40, {-1.3877549f, -1.2653061f, -1.1632653f, -1.0612245f, -0.9387755f, -0.8367347f, -0.7142857f, -0.6122449f}, kChosen),
    at(48, {-0.4897964f, -0.4285714f, -0.3469388f, -0.2857143f, -0.2040816f, -0.122449f, -0.0612245f, 0.0204082f}, kChosen),
    at(56, {0.0816332f, 0.1632646f}, kChosen),
    run(58, 84, 0.0f, kGiven),
    run(85, 92, -0.0816321f, kChosen),
    run(93, 255, 0.0f, kGiven)});

constexpr auto kSinglebandSideChain_8005 = curve_points<256>({
    at(0, {1.8775517f, 1.8775517f}, kGiven),
    run(2, 4, 1.9591837f, kChosen),
    run(5, 7, 2.2040815f, kChosen),
    at(8, {2.4489799f, 2.4489799f}, kChosen),
    run(10, 12, 2.510204f, kChosen),
    at(13, {2.6054423f, 2.6054423f, 2.6938777f}, kChosen),
    at(16, {2.6938777f, 2.734694f, 2.734694f, 2.8095238f, 2.8095238f, 2.8843536f, 2.9183674f, 2.9183674f}, kChosen),
    at(24, {2.9931974f, 2.9931974f, 3.0408163f, 3.0680273f, 3.0680273f, 3.1156464f, 3.1360545f, 3.1836734f}, kChosen),
    at(32, {3.1836734f}, kGiven),
    run(33, 54, 3.265306f, kChosen),
    at(55, {3.210884f}, kChosen),
    at(56, {3.1564627f, 3.1020408f}, kChosen),
    run(58, 60, 3.265306f, kChosen),
    at(61, {3.1836734f, 3.1020408f, 3.0204082f}, kChosen),
    at(64, {2.9387755f, 2.8979592f, 2.857143f, 2.8163266f, 2.7755103f, 2.734694f, 2.6938777f, 2.6530612f}, kChosen),
    run(72, 75, 2.612245f, kChosen),
    at(76, {2.435374f, 2.265306f, 2.0884354f, 1.9183673f}, kChosen),
    at(80, {1.7414969f, 1.5238096f, 1.3061224f, 1.0884354f, 0.8707483f, 0.6530612f, 0.4353741f, 0.2176871f}, kChosen),
    at(88, {0.0f, -0.4013605f, -0.8095238f, -1.2108845f, -1.6122448f, -2.0136054f, -2.4217687f, -2.8231294f}, kChosen),
    at(96, {-3.2244902f, -4.1564627f, -5.095238f, -6.0272107f, -6.9591837f, -7.8911567f, -8.82313f, -9.761905f}, kChosen),
    at(104, {-10.693877f}, kGiven),
    run(105, 127, -12.0f, kChosen),
    at(128, {-11.999999f}, kChosen),
    run(129, 140, -12.0f, kChosen),
    at(141, {-11.918367f, -11.918367f, -12.0f}, kChosen),
    at(144, {-12.0f, -12.000001f}, kChosen),
    run(146, 158, -12.0f, kChosen),
    run(159, 162, -11.836735f, kChosen),
    run(163, 166, -11.918367f, kChosen),
    run(167, 208, -12.0f, kChosen),
    at(209, {-11.995704f, -11.991407f, -11.987111f, 0.0f, -11.978518f, -11.974221f, -11.969925f}, kChosen),
    at(216, {-11.965629f, -11.961332f, -11.957036f, -11.95274f, -11.948442f, -11.944146f, -11.93985f, -11.935554f}, kChosen),
    at(224, {-11.931257f, -11.926961f, -11.922665f, -11.918368f, -11.914071f, -11.909775f, -11.9054785f, -11.901182f}, kChosen),
    at(232, {-11.896886f, -11.89259f, -11.888293f, -11.883996f, -11.8797f, -11.875403f, -11.871107f, -11.866811f}, kChosen),
    at(240, {-11.8625145f, -11.858218f, -11.853921f, -11.849625f}, kChosen),
    run(244, 255, -11.918367f, kGiven)});

constexpr PresetStep kFmTransmitter_8005[] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 16000.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
    text(111, "75"),                    // FmPreTm Pre-emphasis time
};

constexpr PresetStep kFmTransmitter_1e002_1e003_1e004[] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 16400.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
    number(115, 9.0f),                  // FmPilVol Pilot signal volume
    number(116, 4.5f),                  // FmRdsVol RDS signal volume
    number(159, 1.0f),                  // FmOverdr FM overdrive volume
};

constexpr PresetStep kBs412_20001[] = {
    flag(422, 0),                       // B412On Enabled
    number(424, 1.0f),                  // B412Amp Input amplification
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
    number(453, 0.15f),                 // B412Head Headroom
    flag(2151, 1),                      // COMPOS Use composite clipping
    number(2160, 1.0f),                 // LdValCom Compposite clipping - Extra loudness
    flag(3822, 1),                      // LdMQTarv Extra loudness - Tarvo's CPU load trick
    number(3823, 8.0f),                 // LdQualCo Composite clipping - Extra loudness - Tarvo's cl
    number(3825, 3.0f),                 // LdQualUp Composite clipping - Extra loudness - Tarvo's cl
    number(2161, 15.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping s
    flag(2169, 1),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2154, 1),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 1.19f),                // COMPMp Multipath clipper - level
};

constexpr PresetStep kBs412Part1_8005[] = {
    flag(422, 0),  // B412On Enabled
    number(424, 1.0f),  // B412Amp Input amplification
    number(425, 0.0f),  // B412Tar Target maximum level (dB)
    number(454, 75.0f),  // B412Dev Max MPX deviation
    number(426, 2.75f),  // B412Dyn Allowed dynamics (dB)
    number(450, 2.2565e-05f),  // 412Up BS412 Attack speed
    number(451, 0.000252777f),  // 412Down BS412 Decay speed
    number(452, 1.5f),  // 412RPA BS412 Remove remaining peaks above
    number(430, 3.0f),  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.15f),  // B412Head Headroom
    flag(2151, 1),  // COMPOS Use composite clipping
    number(2160, 1.1f),  // LdValCom Compposite clipping - Extra loudness
};
constexpr PresetStep kBs412Part1_1e002[] = {
    flag(422, 0),  // B412On Enabled
    number(424, 0.84f),  // B412Amp Input amplification
    number(425, 0.0f),  // B412Tar Target maximum level (dB)
    number(454, 75.0f),  // B412Dev Max MPX deviation
    number(426, 2.75f),  // B412Dyn Allowed dynamics (dB)
    number(450, 2.2565e-05f),  // 412Up BS412 Attack speed
    number(451, 0.000252777f),  // 412Down BS412 Decay speed
    number(452, 1.5f),  // 412RPA BS412 Remove remaining peaks above
    number(430, 3.0f),  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.15f),  // B412Head Headroom
    flag(2151, 1),  // COMPOS Use composite clipping
    number(2160, 1.0f),  // LdValCom Compposite clipping - Extra loudness
};
constexpr PresetStep kBs412Part1_1e003[] = {
    flag(422, 0),  // B412On Enabled
    number(424, 0.82f),  // B412Amp Input amplification
    number(425, 0.0f),  // B412Tar Target maximum level (dB)
    number(454, 75.0f),  // B412Dev Max MPX deviation
    number(426, 2.75f),  // B412Dyn Allowed dynamics (dB)
    number(450, 2.2565e-05f),  // 412Up BS412 Attack speed
    number(451, 0.000252777f),  // 412Down BS412 Decay speed
    number(452, 1.5f),  // 412RPA BS412 Remove remaining peaks above
    number(430, 3.0f),  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.15f),  // B412Head Headroom
    flag(2151, 1),  // COMPOS Use composite clipping
    number(2160, 1.0f),  // LdValCom Compposite clipping - Extra loudness
};
constexpr PresetStep kBs412Part1_1e004[] = {
    flag(422, 0),  // B412On Enabled
    number(424, 0.76f),  // B412Amp Input amplification
    number(425, 0.0f),  // B412Tar Target maximum level (dB)
    number(454, 75.0f),  // B412Dev Max MPX deviation
    number(426, 2.75f),  // B412Dyn Allowed dynamics (dB)
    number(450, 2.2565e-05f),  // 412Up BS412 Attack speed
    number(451, 0.000252777f),  // 412Down BS412 Decay speed
    number(452, 1.5f),  // 412RPA BS412 Remove remaining peaks above
    number(430, 3.0f),  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.15f),  // B412Head Headroom
    flag(2151, 1),  // COMPOS Use composite clipping
    number(2160, 1.0f),  // LdValCom Compposite clipping - Extra loudness
};
constexpr PresetStep kBs412Part2_8005[] = {
    flag(3822, 1),  // LdMQTarv Extra loudness - Tarvo's CPU load trick
    number(3823, 8.0f),  // LdQualCo Composite clipping - Extra loudness - Tarvo's cl
    number(3825, 3.0f),  // LdQualUp Composite clipping - Extra loudness - Tarvo's cl
    number(2161, 15.0f),  // LdQualCo Composite clipping - Extra loudness - Clipping s
    flag(2169, 0),  // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),  // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 0),  // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 0),  // COMPMpPO Composite clipping - Use oversampling during pre
    flag(2153, 0),  // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Steep Optimal"),  // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),  // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 2.0f),  // COMPMp Multipath clipper - level
};
constexpr PresetStep kBs412Part2_1e002_1e003_1e004[] = {
    flag(3822, 1),  // LdMQTarv Extra loudness - Tarvo's CPU load trick
    number(3823, 8.0f),  // LdQualCo Composite clipping - Extra loudness - Tarvo's cl
    number(3825, 3.0f),  // LdQualUp Composite clipping - Extra loudness - Tarvo's cl
    number(2161, 8.0f),  // LdQualCo Composite clipping - Extra loudness - Clipping s
    flag(2169, 0),  // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),  // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 0),  // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 0),  // COMPMpPO Composite clipping - Use oversampling during pre
    flag(2153, 0),  // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Steep Optimal"),  // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 1),  // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 1.0f),  // COMPMp Multipath clipper - level
};

constexpr PresetStep kDeclipperPart1_20001[] = {
    flag(351, 1),  // DcEnable Enabled
    flag(356, 0),  // DcAnalog Analog input
    flag(1546, 1),  // DcMp3 MP3 input
    number(353, 1.0f),  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),  // DcMp3Mar MP3 margin
    flag(367, 1),  // DcTiltOn Tilt level detection enabled
    flag(363, 1),  // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),  // DcTilDef Tilt default level
    number(368, -0.25f),  // DcTilMin Tilt minimum level
    number(369, 0.25f),  // DcTilMax Tilt maximum level
    number(375, 0.027777778f),  // DcTilMov Tilt maximum adjustment per measurement
    number(354, 25.0f),  // DcQual Quality
    number(355, 0.87f),  // DcStepRd Reduction precision
    number(358, 0.11f),  // DcMaxDis Maximum expected distortion level
};
constexpr PresetStep kDeclipperPart1_8005[] = {
    flag(351, 0),  // DcEnable Enabled
    flag(356, 0),  // DcAnalog Analog input
    flag(1546, 1),  // DcMp3 MP3 input
    number(353, 1.0f),  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),  // DcMp3Mar MP3 margin
    flag(367, 1),  // DcTiltOn Tilt level detection enabled
    flag(363, 1),  // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),  // DcTilDef Tilt default level
    number(368, -0.25f),  // DcTilMin Tilt minimum level
    number(369, 0.25f),  // DcTilMax Tilt maximum level
    number(375, 0.027777778f),  // DcTilMov Tilt maximum adjustment per measurement
    number(354, 25.0f),  // DcQual Quality
    number(355, 0.87f),  // DcStepRd Reduction precision
    number(358, 0.11f),  // DcMaxDis Maximum expected distortion level
};
constexpr PresetStep kDeclipperPart1_1e002_1e003[] = {
    flag(351, 1),  // DcEnable Enabled
    flag(356, 0),  // DcAnalog Analog input
    flag(1546, 1),  // DcMp3 MP3 input
    number(353, 0.0f),  // DcMp3Smp MP3 number of samples
    number(352, 1.0f),  // DcMp3Mar MP3 margin
    flag(367, 1),  // DcTiltOn Tilt level detection enabled
    flag(363, 0),  // DcChkTil Only declip if tilt can be determined
    number(366, 0.01666665f),  // DcTilDef Tilt default level
    number(368, -0.25f),  // DcTilMin Tilt minimum level
    number(369, 0.25f),  // DcTilMax Tilt maximum level
    number(375, 0.027777778f),  // DcTilMov Tilt maximum adjustment per measurement
    number(354, 39.999996f),  // DcQual Quality
    number(355, 0.89f),  // DcStepRd Reduction precision
    number(358, 0.25f),  // DcMaxDis Maximum expected distortion level
};
constexpr PresetStep kDeclipperPart1_1e004[] = {
    flag(351, 1),  // DcEnable Enabled
    flag(356, 0),  // DcAnalog Analog input
    flag(1546, 1),  // DcMp3 MP3 input
    number(353, 0.0f),  // DcMp3Smp MP3 number of samples
    number(352, 1.0f),  // DcMp3Mar MP3 margin
    flag(367, 1),  // DcTiltOn Tilt level detection enabled
    flag(363, 0),  // DcChkTil Only declip if tilt can be determined
    number(366, 0.01666665f),  // DcTilDef Tilt default level
    number(368, -0.25f),  // DcTilMin Tilt minimum level
    number(369, 0.25f),  // DcTilMax Tilt maximum level
    number(375, 0.027777778f),  // DcTilMov Tilt maximum adjustment per measurement
    number(354, 25.0f),  // DcQual Quality
    number(355, 0.89f),  // DcStepRd Reduction precision
    number(358, 0.25f),  // DcMaxDis Maximum expected distortion level
};
constexpr PresetStep kDeclipperPart2_20001[] = {
    flag(365, 1),  // DcForHi Do not allow restored peaks to be lower than clip
    number(357, 4.0f),  // DcMaxPk Maximum restored peak
    number(386, 1.0f),  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 1.0f),  // DcIncTxt Do not reconstruct if reconstructed signal resem
    number(359, 0.97f),  // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),  // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),  // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),  // DcDynMay Dynamically increase maybe clipped level
    number(362, 2040.0f),  // DcNotBel Not clipped if below (absolute)
};
constexpr PresetStep kDeclipperPart2_8005[] = {
    flag(365, 0),  // DcForHi Do not allow restored peaks to be lower than clip
    number(357, 4.0f),  // DcMaxPk Maximum restored peak
    number(386, 1.0f),  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 1.0f),  // DcIncTxt Do not reconstruct if reconstructed signal resem
    number(359, 0.97f),  // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),  // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),  // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),  // DcDynMay Dynamically increase maybe clipped level
    number(362, 2040.0f),  // DcNotBel Not clipped if below (absolute)
};
constexpr PresetStep kDeclipperPart2_1e002_1e003_1e004[] = {
    flag(365, 0),  // DcForHi Do not allow restored peaks to be lower than clip
    number(357, 4.0f),  // DcMaxPk Maximum restored peak
    number(386, 0.9f),  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 0.9f),  // DcIncTxt Do not reconstruct if reconstructed signal resem
    number(359, 0.97f),  // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),  // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),  // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),  // DcDynMay Dynamically increase maybe clipped level
    number(362, 4095.0f),  // DcNotBel Not clipped if below (absolute)
};
constexpr PresetStep kNoiseGate_1e003_1e004[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.031502675f),           // NoisLevl Noise level
    number(218, 1.0f),                  // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.0f),                  // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 1.0f),                  // NoisLvl4 Relative noise gate level - Band 4
    number(222, 1.0f),                  // NoisLvl5 Relative noise gate level - Band 5
    number(223, 1.0f),                  // NoisLvl6 Relative noise gate level - Band 6
    number(224, 1.0f),                  // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kFmHiss_1e002_1e003_1e004[] = {
    flag(313, 0),                       // FmHiEnab Enabled
    flag(314, 0),                       // FmHiDiff Difference
    number(315, 25.0f),                 // FmHiMed FM median pos
    number(316, 2.0f),                  // FmHiMMul FM measure max multiplier
    number(317, 150.0f),                // FmHiRed FM reduce
    number(318, 2.5f),                  // FmHiHist FM delay
    number(319, 7.5000005f),            // FmHiHiMe FM delay median
};

constexpr PresetStep kCommonLevels_20001[] = {
    number(6, 5.621f),                  // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kZadozerPart1_20001[] = {
    flag(2176, 1),  // Mb3Enab Enabled
    flag(2177, 0),  // NDDiff Difference
    number(2517, 0.40769225f),  // XpMultTt Global multiplier
    number(2178, 9.0f),  // Mb3Bands Number of bands
    number(2179, 0.0f),  // Mb3Coup Band coupling
    number(2180, 1.0f),  // Mb3LoLo Band coupling - First band freedom
    number(2181, 1.0f),  // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),  // NDFlatTp Flat band tops
    number(2182, 0.07f),  // Mb3Flat Flat frequency response
    number(2264, 0.88203573f),  // XpMult Multiplier - band 1
    number(2274, 0.0f),  // XpDetct Dynamics Detection - band 1
    number(2265, 0.94737357f),  // XpMult Multiplier - band 2
    number(2275, 0.0f),  // XpDetct Dynamics Detection - band 2
    number(2266, 0.9822106f),  // XpMult Multiplier - band 3
    number(2276, 0.0f),  // XpDetct Dynamics Detection - band 3
    number(2267, 0.9822106f),  // XpMult Multiplier - band 4
    number(2277, 0.0f),  // XpDetct Dynamics Detection - band 4
    number(2268, 0.9808292f),  // XpMult Multiplier - band 5
    number(2278, 0.0f),  // XpDetct Dynamics Detection - band 5
    number(2269, 0.96332407f),  // XpMult Multiplier - band 6
    number(2279, 0.0f),  // XpDetct Dynamics Detection - band 6
    number(2270, 0.9373497f),  // XpMult Multiplier - band 7
    number(2280, 0.0f),  // XpDetct Dynamics Detection - band 7
    number(2271, 0.87055635f),  // XpMult Multiplier - band 8
    number(2281, 0.0f),  // XpDetct Dynamics Detection - band 8
    number(2272, 0.8824265f),  // XpMult Multiplier - band 9
    number(2282, 0.0f),  // XpDetct Dynamics Detection - band 9
    number(2434, 6.0473e-05f),  // XpFoll Follow speed - band 1
    number(2404, 0.8070768f),  // XpSmR New method Multiply - band 1
    number(2414, 0.26981166f),  // XpSmR New method Subtract - band 1
    number(2424, 2.65f),  // XpSmR New method Max - band 1
};
constexpr PresetStep kZadozerPart1_8005[] = {
    flag(2176, 0),  // Mb3Enab Enabled
    flag(2177, 0),  // NDDiff Difference
    number(2517, 1.0f),  // XpMultTt Global multiplier
    number(2178, 5.0f),  // Mb3Bands Number of bands
    number(2179, 0.0f),  // Mb3Coup Band coupling
    number(2180, 0.75f),  // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.75f),  // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),  // NDFlatTp Flat band tops
    number(2182, 0.44f),  // Mb3Flat Flat frequency response
    number(2264, 0.6986189f),  // XpMult Multiplier - band 1
    number(2274, 0.2f),  // XpDetct Dynamics Detection - band 1
    number(2265, 0.65150255f),  // XpMult Multiplier - band 2
    number(2275, 0.2f),  // XpDetct Dynamics Detection - band 2
    number(2266, 0.6008557f),  // XpMult Multiplier - band 3
    number(2276, 0.2f),  // XpDetct Dynamics Detection - band 3
    number(2267, 0.6008556f),  // XpMult Multiplier - band 4
    number(2277, 0.2f),  // XpDetct Dynamics Detection - band 4
    number(2268, 0.6515032f),  // XpMult Multiplier - band 5
    number(2278, 0.2f),  // XpDetct Dynamics Detection - band 5
    number(2269, 0.86f),  // XpMult Multiplier - band 6
    number(2279, 0.2f),  // XpDetct Dynamics Detection - band 6
    number(2270, 0.84f),  // XpMult Multiplier - band 7
    number(2280, 0.2f),  // XpDetct Dynamics Detection - band 7
    number(2271, 0.82f),  // XpMult Multiplier - band 8
    number(2281, 0.2f),  // XpDetct Dynamics Detection - band 8
    number(2272, 0.8f),  // XpMult Multiplier - band 9
    number(2282, 0.2f),  // XpDetct Dynamics Detection - band 9
    number(2434, 1e-05f),  // XpFoll Follow speed - band 1
    number(2404, 0.4f),  // XpSmR New method Multiply - band 1
    number(2414, 0.15f),  // XpSmR New method Subtract - band 1
    number(2424, 1.0f),  // XpSmR New method Max - band 1
};
constexpr PresetStep kZadozerPart1_1e002_1e003_1e004[] = {
    flag(2176, 1),  // Mb3Enab Enabled
    flag(2177, 0),  // NDDiff Difference
    number(2517, 1.0f),  // XpMultTt Global multiplier
    number(2178, 9.0f),  // Mb3Bands Number of bands
    number(2179, 0.0f),  // Mb3Coup Band coupling
    number(2180, 1.0f),  // Mb3LoLo Band coupling - First band freedom
    number(2181, 1.0f),  // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),  // NDFlatTp Flat band tops
    number(2182, 0.07f),  // Mb3Flat Flat frequency response
    number(2264, 0.99868935f),  // XpMult Multiplier - band 1
    number(2274, 0.0f),  // XpDetct Dynamics Detection - band 1
    number(2265, 0.9985944f),  // XpMult Multiplier - band 2
    number(2275, 0.0f),  // XpDetct Dynamics Detection - band 2
    number(2266, 0.99854696f),  // XpMult Multiplier - band 3
    number(2276, 0.0f),  // XpDetct Dynamics Detection - band 3
    number(2267, 0.99854696f),  // XpMult Multiplier - band 4
    number(2277, 0.0f),  // XpDetct Dynamics Detection - band 4
    number(2268, 0.9985942f),  // XpMult Multiplier - band 5
    number(2278, 0.0f),  // XpDetct Dynamics Detection - band 5
    number(2269, 0.9986419f),  // XpMult Multiplier - band 6
    number(2279, 0.0f),  // XpDetct Dynamics Detection - band 6
    number(2270, 0.9985944f),  // XpMult Multiplier - band 7
    number(2280, 0.0f),  // XpDetct Dynamics Detection - band 7
    number(2271, 0.9985944f),  // XpMult Multiplier - band 8
    number(2281, 0.0f),  // XpDetct Dynamics Detection - band 8
    number(2272, 0.9986419f),  // XpMult Multiplier - band 9
    number(2282, 0.0f),  // XpDetct Dynamics Detection - band 9
    number(2434, 6.0473e-05f),  // XpFoll Follow speed - band 1
    number(2404, 0.8070768f),  // XpSmR New method Multiply - band 1
    number(2414, 0.26981166f),  // XpSmR New method Subtract - band 1
    number(2424, 2.5f),  // XpSmR New method Max - band 1
};
constexpr PresetStep kZadozerPart2_20001[] = {
    number(2435, 9.87e-06f),  // XpFoll Follow speed - band 2
    number(2405, 0.8070768f),  // XpSmR New method Multiply - band 2
    number(2415, 0.26981166f),  // XpSmR New method Subtract - band 2
    number(2425, 2.65f),  // XpSmR New method Max - band 2
    number(2436, 5e-06f),  // XpFoll Follow speed - band 3
    number(2406, 0.8070768f),  // XpSmR New method Multiply - band 3
    number(2416, 0.26580834f),  // XpSmR New method Subtract - band 3
    number(2426, 3.0f),  // XpSmR New method Max - band 3
};
constexpr PresetStep kZadozerPart2_8005[] = {
    number(2435, 1e-05f),  // XpFoll Follow speed - band 2
    number(2405, 0.4f),  // XpSmR New method Multiply - band 2
    number(2415, 0.15f),  // XpSmR New method Subtract - band 2
    number(2425, 1.0f),  // XpSmR New method Max - band 2
    number(2436, 1e-05f),  // XpFoll Follow speed - band 3
    number(2406, 0.4f),  // XpSmR New method Multiply - band 3
    number(2416, 0.13f),  // XpSmR New method Subtract - band 3
    number(2426, 1.0f),  // XpSmR New method Max - band 3
};
constexpr PresetStep kZadozerPart2_1e002_1e003_1e004[] = {
    number(2435, 9.87e-06f),  // XpFoll Follow speed - band 2
    number(2405, 0.8070768f),  // XpSmR New method Multiply - band 2
    number(2415, 0.26981166f),  // XpSmR New method Subtract - band 2
    number(2425, 2.65f),  // XpSmR New method Max - band 2
    number(2436, 5e-06f),  // XpFoll Follow speed - band 3
    number(2406, 0.8070768f),  // XpSmR New method Multiply - band 3
    number(2416, 0.26580834f),  // XpSmR New method Subtract - band 3
    number(2426, 2.85f),  // XpSmR New method Max - band 3
};
constexpr PresetStep kZadozerPart3_8005[] = {
    number(2437, 1e-05f),  // XpFoll Follow speed - band 4
    number(2407, 0.4f),  // XpSmR New method Multiply - band 4
    number(2417, 0.1f),  // XpSmR New method Subtract - band 4
    number(2427, 1.0f),  // XpSmR New method Max - band 4
    number(2438, 1e-05f),  // XpFoll Follow speed - band 5
    number(2408, 0.4f),  // XpSmR New method Multiply - band 5
    number(2418, 0.1f),  // XpSmR New method Subtract - band 5
    number(2428, 1.0f),  // XpSmR New method Max - band 5
    number(2439, 1e-05f),  // XpFoll Follow speed - band 6
    number(2409, 0.4f),  // XpSmR New method Multiply - band 6
    number(2419, 0.1f),  // XpSmR New method Subtract - band 6
    number(2429, 1.0f),  // XpSmR New method Max - band 6
    number(2440, 1e-05f),  // XpFoll Follow speed - band 7
    number(2410, 0.4f),  // XpSmR New method Multiply - band 7
    number(2420, 0.13f),  // XpSmR New method Subtract - band 7
    number(2430, 1.0f),  // XpSmR New method Max - band 7
    number(2441, 1e-05f),  // XpFoll Follow speed - band 8
    number(2411, 0.4f),  // XpSmR New method Multiply - band 8
    number(2421, 0.33f),  // XpSmR New method Subtract - band 8
    number(2431, 1.0f),  // XpSmR New method Max - band 8
    number(2442, 1e-05f),  // XpFoll Follow speed - band 9
    number(2412, 0.4f),  // XpSmR New method Multiply - band 9
    number(2422, 0.5f),  // XpSmR New method Subtract - band 9
    number(2432, 1.0f),  // XpSmR New method Max - band 9
    flag(2314, 1),  // Si2Diff Use Punch detection - band 1
    number(2324, 1.0f),  // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.0f),  // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),  // XpRsLMul Punch rise time - band 1
    number(2354, 2.5f),  // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 3.5f),  // XpRsLMul Punch big spike removal - band 1
    flag(2315, 1),  // Si2Diff Use Punch detection - band 2
    number(2325, 1.0f),  // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.0f),  // XpRsLMul Punch Subtract - band 2
    text(2345, "0.0078"),  // XpRsLMul Punch rise time - band 2
    number(2355, 2.5f),  // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 3.5f),  // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),  // Si2Diff Use Punch detection - band 3
    number(2326, 1.0f),  // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.0f),  // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0062"),  // XpRsLMul Punch rise time - band 3
    number(2356, 2.5f),  // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 3.5f),  // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),  // Si2Diff Use Punch detection - band 4
    number(2327, 1.0f),  // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.0f),  // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0044"),  // XpRsLMul Punch rise time - band 4
    number(2357, 2.5f),  // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 3.5f),  // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),  // Si2Diff Use Punch detection - band 5
    number(2328, 1.0f),  // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),  // XpRsLMul Punch Subtract - band 5
    text(2348, "0.004"),  // XpRsLMul Punch rise time - band 5
    number(2358, 2.5f),  // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),  // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),  // Si2Diff Use Punch detection - band 6
    number(2329, 1.0f),  // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.0f),  // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0032"),  // XpRsLMul Punch rise time - band 6
    number(2359, 2.3f),  // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 3.5f),  // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),  // Si2Diff Use Punch detection - band 7
    number(2330, 1.0f),  // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.0f),  // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0028"),  // XpRsLMul Punch rise time - band 7
    number(2360, 2.1f),  // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 3.5f),  // XpRsLMul Punch big spike removal - band 7
};
constexpr PresetStep kZadozerPart4_20001[] = {
    flag(2321, 1),  // Si2Diff Use Punch detection - band 8
    number(2331, 0.81f),  // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.26644972f),  // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0004"),  // XpRsLMul Punch rise time - band 8
    number(2361, 1.5f),  // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 4.0f),  // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),  // Si2Diff Use Punch detection - band 9
    number(2332, 0.81f),  // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.26644975f),  // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0001"),  // XpRsLMul Punch rise time - band 9
};
constexpr PresetStep kZadozerPart4_8005[] = {
    flag(2321, 1),  // Si2Diff Use Punch detection - band 8
    number(2331, 1.0f),  // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.0f),  // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0024"),  // XpRsLMul Punch rise time - band 8
    number(2361, 1.9f),  // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 3.3f),  // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),  // Si2Diff Use Punch detection - band 9
    number(2332, 1.0f),  // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.0f),  // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0018"),  // XpRsLMul Punch rise time - band 9
};
constexpr PresetStep kZadozerPart4_1e002_1e003_1e004[] = {
    flag(2321, 1),  // Si2Diff Use Punch detection - band 8
    number(2331, 0.81f),  // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.26644972f),  // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0004"),  // XpRsLMul Punch rise time - band 8
    number(2361, 1.0f),  // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 3.5f),  // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),  // Si2Diff Use Punch detection - band 9
    number(2332, 0.81f),  // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.26644975f),  // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0001"),  // XpRsLMul Punch rise time - band 9
};
constexpr PresetStep kZadozerPart5_20001[] = {
    number(2362, 2.0f),  // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 3.2f),  // XpRsLMul Punch big spike removal - band 9
    number(2364, 4.0f),  // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.17396016f),  // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 4.0f),  // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.16197406f),  // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 4.0f),  // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.14987938f),  // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 4.0f),  // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.12539153f),  // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 4.0f),  // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.096437395f),  // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 4.0f),  // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.11563313f),  // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 4.0f),  // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.12903315f),  // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 4.0f),  // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.14904909f),  // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 4.0f),  // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.16197401f),  // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 25.64921f),  // Mb3Frq01 Center frequency band 1
    number(2224, 32.0f),  // Mb3Steep Steepness right band 1
    number(2759, 1.0f),  // NDFlatV Flat band tops value band 1
    number(2205, 59.287186f),  // Mb3Frq02 Center frequency band 2
    number(2215, 32.0f),  // Mb3Steep Steepness left band 2
    number(2225, 32.0f),  // Mb3Steep Steepness right band 2
    number(2760, 1.0f),  // NDFlatV Flat band tops value band 2
    number(2206, 131.17726f),  // Mb3Frq03 Center frequency band 3
    number(2216, 32.0f),  // Mb3Steep Steepness left band 3
    number(2226, 32.0f),  // Mb3Steep Steepness right band 3
    number(2761, 1.0f),  // NDFlatV Flat band tops value band 3
    number(2207, 295.83823f),  // Mb3Frq04 Center frequency band 4
    number(2217, 32.0f),  // Mb3Steep Steepness left band 4
    number(2227, 32.0f),  // Mb3Steep Steepness right band 4
    number(2762, 1.0f),  // NDFlatV Flat band tops value band 4
    number(2208, 676.567f),  // Mb3Frq05 Center frequency band 5
    number(2218, 32.0f),  // Mb3Steep Steepness left band 5
    number(2228, 32.0f),  // Mb3Steep Steepness right band 5
    number(2763, 1.0f),  // NDFlatV Flat band tops value band 5
    number(2209, 1575.2921f),  // Mb3Frq06 Center frequency band 6
    number(2219, 32.0f),  // Mb3Steep Steepness left band 6
    number(2229, 32.0f),  // Mb3Steep Steepness right band 6
    number(2764, 1.0f),  // NDFlatV Flat band tops value band 6
    number(2210, 3471.4065f),  // Mb3Frq07 Center frequency band 7
    number(2220, 32.0f),  // Mb3Steep Steepness left band 7
    number(2230, 32.0f),  // Mb3Steep Steepness right band 7
    number(2765, 1.0f),  // NDFlatV Flat band tops value band 7
};
constexpr PresetStep kZadozerPart5_8005[] = {
    number(2362, 1.7f),  // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 2.9f),  // XpRsLMul Punch big spike removal - band 9
    number(2364, 0.2000465f),  // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.01f),  // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.3f),  // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),  // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.4f),  // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.03f),  // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.5f),  // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.04f),  // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.6f),  // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.05f),  // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.7f),  // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.06f),  // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8f),  // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.07f),  // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.85f),  // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),  // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),  // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),  // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 40.0f),  // Mb3Frq01 Center frequency band 1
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
};
constexpr PresetStep kZadozerPart5_1e002_1e003_1e004[] = {
    number(2362, 1.0f),  // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 3.1f),  // XpRsLMul Punch big spike removal - band 9
    number(2364, 10.0f),  // XpSmL Smooth time Left (dB/ms) - band 1
};
constexpr PresetStep kZadozerPart6_20001[] = {
    number(2211, 7388.104f),  // Mb3Frq08 Center frequency band 8
    number(2221, 32.0f),  // Mb3Steep Steepness left band 8
    number(2231, 32.0f),  // Mb3Steep Steepness right band 8
    number(2766, 1.0f),  // NDFlatV Flat band tops value band 8
    number(2212, 14765.096f),  // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),  // Mb3Steep Steepness left band 9
    number(2767, 1.0f),  // NDFlatV Flat band tops value band 9
    number(2234, 0.0f),  // NDChSe Channel separation band 1
    text(2244, "Peak"),  // NDDete Detection type band 1
    number(2254, 4.0f),  // NDLook Look-ahead time band 1
    number(2235, 0.0f),  // NDChSe Channel separation band 2
    text(2245, "Peak"),  // NDDete Detection type band 2
    number(2255, 3.1f),  // NDLook Look-ahead time band 2
    number(2236, 0.2f),  // NDChSe Channel separation band 3
};
constexpr PresetStep kZadozerPart6_8005[] = {
    number(2211, 20400.0f),  // Mb3Frq08 Center frequency band 8
    number(2221, 32.0f),  // Mb3Steep Steepness left band 8
    number(2231, 32.0f),  // Mb3Steep Steepness right band 8
    number(2766, 0.75f),  // NDFlatV Flat band tops value band 8
    number(2212, 22200.0f),  // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),  // Mb3Steep Steepness left band 9
    number(2767, 0.75f),  // NDFlatV Flat band tops value band 9
    number(2234, 0.8f),  // NDChSe Channel separation band 1
    text(2244, "Peak"),  // NDDete Detection type band 1
    number(2254, 3.5f),  // NDLook Look-ahead time band 1
    number(2235, 0.8f),  // NDChSe Channel separation band 2
    text(2245, "Peak"),  // NDDete Detection type band 2
    number(2255, 3.0f),  // NDLook Look-ahead time band 2
    number(2236, 0.8f),  // NDChSe Channel separation band 3
};
constexpr PresetStep kZadozerPart6_1e002_1e003_1e004[] = {
    number(2211, 7388.104f),  // Mb3Frq08 Center frequency band 8
    number(2221, 32.0f),  // Mb3Steep Steepness left band 8
    number(2231, 32.0f),  // Mb3Steep Steepness right band 8
    number(2766, 0.79f),  // NDFlatV Flat band tops value band 8
    number(2212, 14765.096f),  // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),  // Mb3Steep Steepness left band 9
    number(2767, 0.83f),  // NDFlatV Flat band tops value band 9
    number(2234, 1.0f),  // NDChSe Channel separation band 1
    text(2244, "Peak"),  // NDDete Detection type band 1
    number(2254, 4.0f),  // NDLook Look-ahead time band 1
    number(2235, 1.0f),  // NDChSe Channel separation band 2
    text(2245, "Peak"),  // NDDete Detection type band 2
    number(2255, 3.1f),  // NDLook Look-ahead time band 2
    number(2236, 1.0f),  // NDChSe Channel separation band 3
};
constexpr PresetStep kZadozerPart7_20001_1e002_1e003_1e004[] = {
    text(2246, "Peak"),  // NDDete Detection type band 3
    number(2256, 2.6f),  // NDLook Look-ahead time band 3
    number(2237, 1.0f),  // NDChSe Channel separation band 4
    text(2247, "Peak"),  // NDDete Detection type band 4
    number(2257, 2.1f),  // NDLook Look-ahead time band 4
    number(2238, 1.0f),  // NDChSe Channel separation band 5
    text(2248, "Peak"),  // NDDete Detection type band 5
    number(2258, 1.5f),  // NDLook Look-ahead time band 5
    number(2239, 1.0f),  // NDChSe Channel separation band 6
    text(2249, "Peak"),  // NDDete Detection type band 6
    number(2259, 1.1f),  // NDLook Look-ahead time band 6
    number(2240, 1.0f),  // NDChSe Channel separation band 7
    text(2250, "Peak"),  // NDDete Detection type band 7
    number(2260, 0.9f),  // NDLook Look-ahead time band 7
    number(2241, 1.0f),  // NDChSe Channel separation band 8
    text(2251, "Peak"),  // NDDete Detection type band 8
    number(2261, 0.7f),  // NDLook Look-ahead time band 8
    number(2242, 1.0f),  // NDChSe Channel separation band 9
    text(2252, "Peak"),  // NDDete Detection type band 9
    number(2262, 0.5f),  // NDLook Look-ahead time band 9
    number(2621, 40.0f),  // NDRmsBS RMS block size band 1
};
constexpr PresetStep kZadozerPart7_8005[] = {
    text(2246, "Peak"),  // NDDete Detection type band 3
    number(2256, 2.5f),  // NDLook Look-ahead time band 3
    number(2237, 0.8f),  // NDChSe Channel separation band 4
    text(2247, "Peak"),  // NDDete Detection type band 4
    number(2257, 2.0f),  // NDLook Look-ahead time band 4
    number(2238, 0.8f),  // NDChSe Channel separation band 5
    text(2248, "Peak"),  // NDDete Detection type band 5
    number(2258, 1.5f),  // NDLook Look-ahead time band 5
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
};
constexpr PresetStep kZadozerPart8_20001_1e002_1e003_1e004[] = {
    number(2631, 4.0f),  // NDPkBV Peak smoothing ms band 1
    number(2641, 40.0f),  // NDPkBS Peak bass detection band 1
    number(2651, 1.0f),  // NDPkBP Smoothing bass power band 1
    number(2622, 36.577065f),  // NDRmsBS RMS block size band 2
    number(2632, 3.1f),  // NDPkBV Peak smoothing ms band 2
    number(2642, 52.0f),  // NDPkBS Peak bass detection band 2
    number(2652, 1.0f),  // NDPkBP Smoothing bass power band 2
    number(2623, 17.572876f),  // NDRmsBS RMS block size band 3
    number(2633, 2.6f),  // NDPkBV Peak smoothing ms band 3
    number(2643, 68.0f),  // NDPkBS Peak bass detection band 3
    number(2653, 0.0f),  // NDPkBP Smoothing bass power band 3
    number(2624, 8.89205f),  // NDRmsBS RMS block size band 4
    number(2634, 2.1f),  // NDPkBV Peak smoothing ms band 4
    number(2644, 152.0f),  // NDPkBS Peak bass detection band 4
    number(2654, 0.0f),  // NDPkBP Smoothing bass power band 4
    number(2625, 5.013363f),  // NDRmsBS RMS block size band 5
    number(2635, 1.5f),  // NDPkBV Peak smoothing ms band 5
};
constexpr PresetStep kZadozerPart8_8005[] = {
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
};
constexpr PresetStep kZadozerPart9_20001_1e002_1e003_1e004[] = {
    number(2645, 245.0f),  // NDPkBS Peak bass detection band 5
    number(2655, 0.0f),  // NDPkBP Smoothing bass power band 5
    number(2626, 3.2952678f),  // NDRmsBS RMS block size band 6
    number(2636, 1.1f),  // NDPkBV Peak smoothing ms band 6
    number(2646, 400.0f),  // NDPkBS Peak bass detection band 6
    number(2656, 0.0f),  // NDPkBP Smoothing bass power band 6
    number(2627, 2.5877404f),  // NDRmsBS RMS block size band 7
    number(2637, 0.9f),  // NDPkBV Peak smoothing ms band 7
    number(2647, 400.0f),  // NDPkBS Peak bass detection band 7
    number(2657, 0.0f),  // NDPkBP Smoothing bass power band 7
    number(2628, 2.2761297f),  // NDRmsBS RMS block size band 8
    number(2638, 0.7f),  // NDPkBV Peak smoothing ms band 8
    number(2648, 400.0f),  // NDPkBS Peak bass detection band 8
    number(2658, 0.0f),  // NDPkBP Smoothing bass power band 8
    number(2629, 2.1381679f),  // NDRmsBS RMS block size band 9
    number(2639, 0.5f),  // NDPkBV Peak smoothing ms band 9
    number(2649, 400.0f),  // NDPkBS Peak bass detection band 9
    number(2659, 0.0f),  // NDPkBP Smoothing bass power band 9
};
constexpr PresetStep kZadozerPart9_8005[] = {
    number(2645, 150.0f),  // NDPkBS Peak bass detection band 5
    number(2655, 3.0f),  // NDPkBP Smoothing bass power band 5
    number(2626, 2.2477257f),  // NDRmsBS RMS block size band 6
    number(2636, 1.5678f),  // NDPkBV Peak smoothing ms band 6
    number(2646, 160.0f),  // NDPkBS Peak bass detection band 6
    number(2656, 3.0f),  // NDPkBP Smoothing bass power band 6
    number(2627, 2.2237523f),  // NDRmsBS RMS block size band 7
    number(2637, 1.5678f),  // NDPkBV Peak smoothing ms band 7
    number(2647, 160.0f),  // NDPkBS Peak bass detection band 7
    number(2657, 3.0f),  // NDPkBP Smoothing bass power band 7
    number(2628, 2.2040093f),  // NDRmsBS RMS block size band 8
    number(2638, 1.5678f),  // NDPkBV Peak smoothing ms band 8
    number(2648, 160.0f),  // NDPkBS Peak bass detection band 8
    number(2658, 3.0f),  // NDPkBP Smoothing bass power band 8
    number(2629, 2.187468f),  // NDRmsBS RMS block size band 9
    number(2639, 1.5678f),  // NDPkBV Peak smoothing ms band 9
    number(2649, 160.0f),  // NDPkBS Peak bass detection band 9
    number(2659, 3.0f),  // NDPkBP Smoothing bass power band 9
};

constexpr PresetStep kPhaseRotator_8005[] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 250.0f),                // PrFrq Start frequency
    number(259, 1500.0f),               // PrSpd Start speed
    number(260, 3.0f),                  // PrRot Number of rotations
    number(261, 0.99f),                 // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseEqualizer_8005[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 1.0f),                 // PhLookA Lookahead
    number(3018, 0.75f),                // PhLookA Lookahead Slope
    curve(1895, kPhaseDelay_8005),      // PhEqPeq PEQ
};

constexpr PresetStep kPreCompressorPart1_20001[] = {
    flag(25, 1),  // AgEnable Enabled
    number(27, 49971.996f),  // AgTarget Maximum volume - Band 1
    flag(2608, 0),  // AgMatrix Matrix mode
    number(2609, 0.5f),  // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),  // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 1),  // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 1),  // AgGateBf Gating based on volume before Pre Amp
    number(274, 512.0f),  // AgGate Gating level
    number(432, 1.0f),  // AgJmpTr Level jump protection threshold
    number(433, 1.0f),  // AgJmpSt Level jump protection threshold width
    number(444, 0.15f),  // AgLoudVo Allow louder female voices
    flag(276, 1),  // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),  // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),  // AgBS412 Prepare for BS412
    number(350, 0.6f),  // AgStart Startup input level
    number(338, 5.3f),  // AgUpPush Minimum attack speed near top
    number(254, 2.0f),  // AgBands Number of AGC bands
    number(29, 1.31e-06f),  // AgUp_B01 Attack speed - Band 1
    number(31, 0.00026822f),  // AgDn_B01 Decay speed - Band 1
};
constexpr PresetStep kPreCompressorPart1_8005[] = {
    flag(25, 1),  // AgEnable Enabled
    number(27, 41222.957f),  // AgTarget Maximum volume - Band 1
    flag(2608, 0),  // AgMatrix Matrix mode
    number(2609, 1.0f),  // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),  // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),  // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 1),  // AgGateBf Gating based on volume before Pre Amp
    number(274, 8698.002f),  // AgGate Gating level
    number(432, 1.82f),  // AgJmpTr Level jump protection threshold
    number(433, 0.75f),  // AgJmpSt Level jump protection threshold width
    number(444, 0.19f),  // AgLoudVo Allow louder female voices
    flag(276, 1),  // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),  // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),  // AgBS412 Prepare for BS412
    number(350, 0.1f),  // AgStart Startup input level
    number(338, 3.0f),  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),  // AgBands Number of AGC bands
    number(29, 2.229e-06f),  // AgUp_B01 Attack speed - Band 1
    number(31, 0.000402366f),  // AgDn_B01 Decay speed - Band 1
};
constexpr PresetStep kPreCompressorPart1_1e002[] = {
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
    number(29, 8.504e-06f),  // AgUp_B01 Attack speed - Band 1
    number(31, 0.000456023f),  // AgDn_B01 Decay speed - Band 1
};
constexpr PresetStep kPreCompressorPart1_1e003_1e004[] = {
    flag(25, 1),  // AgEnable Enabled
    number(27, 6167.7363f),  // AgTarget Maximum volume - Band 1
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
    number(29, 8.504e-06f),  // AgUp_B01 Attack speed - Band 1
    number(31, 0.000225639f),  // AgDn_B01 Decay speed - Band 1
};
constexpr PresetStep kPreCompressorPart2_20001[] = {
    number(256, 1.25f),  // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 2.096e-06f),  // AgUp_B03 Attack speed - Band 3
    number(32, 0.00026822f),  // AgDn_B03 Decay speed - Band 3
    number(378, 1.13f),  // AgRmPA2 Remove remaining peaks above (relative to maximum
    flag(2593, 1),  // AgImpRel Improved Release
    text(2594, "Follow latency"),  // AgBLat AGC block size
    number(277, 1.0f),  // AgChSep Channel separation
    flag(339, 1),  // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),  // AgRelHi Relative expected volume of highs
    number(270, 3.0f),  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),  // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),  // AgPeqOn Peq On
    curve(1548, kAgcSideChainBassCut12),  // AgPEQ PEQ
    flag(2728, 0),  // AgSepBOn New style bass AGC
    flag(2745, 0),  // AgSepBDf New style bass AGC - Difference
    number(2747, 0.59f),  // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.5f),  // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 60.0f),  // AgSepBFr New style bass AGC - bass frequency
};
constexpr PresetStep kPreCompressorPart2_8005[] = {
    number(256, 5.0f),  // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 2.096e-06f),  // AgUp_B03 Attack speed - Band 3
    number(32, 0.00026822f),  // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),  // AgRmPA2 Remove remaining peaks above (relative to maximum
    flag(2593, 1),  // AgImpRel Improved Release
    text(2594, "Follow latency"),  // AgBLat AGC block size
    number(277, 0.8f),  // AgChSep Channel separation
    flag(339, 1),  // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),  // AgRelHi Relative expected volume of highs
    number(270, 3.0f),  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),  // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),  // AgPeqOn Peq On
    curve(1548, kAgcSideChain_8005),  // AgPEQ PEQ
    flag(2728, 1),  // AgSepBOn New style bass AGC
    flag(2745, 0),  // AgSepBDf New style bass AGC - Difference
    number(2747, 0.42f),  // AgSepOff New style bass AGC - extra bass offset
    number(2731, 1.7f),  // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 125.0f),  // AgSepBFr New style bass AGC - bass frequency
};
constexpr PresetStep kPreCompressorPart2_1e002_1e003_1e004[] = {
    number(256, 99.0f),  // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 5.678e-06f),  // AgUp_B03 Attack speed - Band 3
    number(32, 0.00022564f),  // AgDn_B03 Decay speed - Band 3
    number(378, 99.0f),  // AgRmPA2 Remove remaining peaks above (relative to maximum
    flag(2593, 1),  // AgImpRel Improved Release
    text(2594, "Follow latency"),  // AgBLat AGC block size
    number(277, 0.0f),  // AgChSep Channel separation
    flag(339, 0),  // AgRmPMo Remove remaining peaks in mono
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
};
constexpr PresetStep kPreCompressorPart3_20001[] = {
    number(2730, 12.0f),  // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),  // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 0),  // AHSepHOn New style highs AGC
    number(2749, 1.5f),  // AHSepOff New style highs AGC - extra highs offset
    number(2750, 4.0f),  // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 6100.0f),  // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),  // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),  // AgSepHIR New style highs AGC - increase release speed
};
constexpr PresetStep kPreCompressorPart3_8005[] = {
    number(2730, 24.0f),  // AgSepBFS New style bass AGC - bass slope
    number(2754, 11.997704f),  // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),  // AHSepHOn New style highs AGC
    number(2749, 3.0f),  // AHSepOff New style highs AGC - extra highs offset
    number(2750, 1.4f),  // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 10000.0f),  // AHSepHFr New style highs AGC - highs frequency
    number(2752, 18.0f),  // AHSepHFS New style highs AGC - highs slope
    number(2753, 11.96621f),  // AgSepHIR New style highs AGC - increase release speed
};
constexpr PresetStep kPreCompressorPart3_1e002_1e003_1e004[] = {
    number(2730, 12.0f),  // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),  // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 0),  // AHSepHOn New style highs AGC
    number(2749, 1.0f),  // AHSepOff New style highs AGC - extra highs offset
    number(2750, 4.0f),  // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 4000.0f),  // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),  // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),  // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressorBass_8005[] = {
    flag(340, 1),                       // AbEnab Enabled
    number(341, 1.19f),                 // AbRelMax Maximum relative volume
    number(342, 1.5741e-05f),           // AbUp Attack speed
    number(343, 0.002024945f),          // AbDn Decay speed
    number(344, 5.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum
};

constexpr PresetStep kPostAgcCompressorPart1_20001[] = {
    flag(1260, 1),  // PACEnab Enabled
    flag(1261, 0),  // PACDiff Difference
    text(3709, "Old"),  // PA12 Compressor Type
    number(1885, 10.0f),  // Si1Aggr Aggressiveness
    number(1262, 0.25f),  // PACThre Relative threshold level
    number(1267, 10.0f),  // PACKnee Knee
    number(1265, 4.0f),  // PACDwn Attack (time to drop 86% in ms)
    number(3710, 14.523219f),  // S3AThres Max Attack Speed
};
constexpr PresetStep kPostAgcCompressorPart1_8005_1e002_1e003_1e004[] = {
    flag(1260, 0),  // PACEnab Enabled
    flag(1261, 0),  // PACDiff Difference
    text(3709, "Old"),  // PA12 Compressor Type
    number(1885, 1.0f),  // Si1Aggr Aggressiveness
    number(1262, 1.5f),  // PACThre Relative threshold level
    number(1267, 1.0f),  // PACKnee Knee
    number(1265, 4.0f),  // PACDwn Attack (time to drop 86% in ms)
    number(3710, 50.0f),  // S3AThres Max Attack Speed
};
constexpr PresetStep kPostAgcCompressorPart2_20001[] = {
    flag(3786, 1),  // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),  // S3NSlowA Attack Shape
    number(3712, 0.1f),  // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),  // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.0f),  // PACAtGa Attack Gamma
    number(1268, 32791.742f),  // PACLim Limit level
    number(3714, 4.0f),  // S3LTIME Limit speed
    number(2505, 0.002f),  // Si1LimD Limiter attack distortion
};
constexpr PresetStep kPostAgcCompressorPart2_8005_1e002_1e003_1e004[] = {
    flag(3786, 1),  // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),  // S3NSlowA Attack Shape
    number(3712, 0.1f),  // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),  // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.0f),  // PACAtGa Attack Gamma
    number(1268, 2097152.0f),  // PACLim Limit level
    number(3714, 4.0f),  // S3LTIME Limit speed
    number(2505, 0.03f),  // Si1LimD Limiter attack distortion
};
constexpr PresetStep kPostAgcCompressorPart3_20001[] = {
    number(2701, 70.0f),  // PACLimRl Limiter Maximum Release (time to rise 10 dB in m
    flag(3715, 0),  // S3LBC Limit before compress
    number(1264, 50.0f),  // PACUps Release (time to rise 10 dB in ms)
    number(3716, 50.0f),  // S3RThres Max Release Speed
    flag(3787, 1),  // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),  // S3NSlowR Release Shape
    number(3718, 0.0f),  // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),  // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),  // S3RNonL Exponential Release
    number(1533, 25.0f),  // PACBrak Soft release start
    number(2457, 1.0f),  // PACRlGa Release Gamma
    number(2493, 0.0f),  // PACUpTr Inertia
    number(2716, 0.0f),  // PACSpri Gass mode
    number(3721, 1.0f),  // Si2GSpd Release Gate Speed
    number(3722, 0.0f),  // Si2GStp Release Gate Stop
    number(1266, 0.0f),  // PACGat Gate level
};
constexpr PresetStep kPostAgcCompressorPart3_8005_1e002_1e003_1e004[] = {
    number(2701, 70.0f),  // PACLimRl Limiter Maximum Release (time to rise 10 dB in m
    flag(3715, 0),  // S3LBC Limit before compress
    number(1264, 50.0f),  // PACUps Release (time to rise 10 dB in ms)
    number(3716, 50.0f),  // S3RThres Max Release Speed
    flag(3787, 1),  // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),  // S3NSlowR Release Shape
    number(3718, 0.0f),  // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),  // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),  // S3RNonL Exponential Release
    number(1533, 25.0f),  // PACBrak Soft release start
    number(2457, 1.0f),  // PACRlGa Release Gamma
    number(2493, 0.0f),  // PACUpTr Inertia
    number(2716, 0.0f),  // PACSpri Gass mode
    number(3721, 4.0f),  // Si2GSpd Release Gate Speed
    number(3722, 0.0f),  // Si2GStp Release Gate Stop
    number(1266, 512.0f),  // PACGat Gate level
};
constexpr PresetStep kPostAgcCompressorPart4_20001[] = {
    text(1532, "RMS"),  // PACDete Detection type
    number(3723, 1.0f),  // S3Peak Peak mode
    flag(1270, 1),  // PACB1770 ITU-BS.1770 Bass
    flag(1271, 1),  // PACB1770 ITU-BS.1770 Head
    number(1531, 1.0f),  // PACFB Feedback
    number(1263, 1.1439073f),  // PACRat Ratio
    number(1269, 0.5f),  // PACChSe Channel separation
    number(3724, 200.0f),  // S3LPFS Lowpass Filter frequency
    number(3725, 2.97f),  // S3Ahead Lookahead (ms)
    number(1877, 3.0f),  // PACLook Look-ahead time
    flag(1808, 1),  // PACFAOn Fast Attack enabled
};
constexpr PresetStep kPostAgcCompressorPart4_8005[] = {
    text(1532, "RMS"),  // PACDete Detection type
    number(3723, 1.0f),  // S3Peak Peak mode
    flag(1270, 0),  // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),  // PACB1770 ITU-BS.1770 Head
    number(1531, 0.0f),  // PACFB Feedback
    number(1263, 3.0f),  // PACRat Ratio
    number(1269, 0.0f),  // PACChSe Channel separation
    number(3724, 200.0f),  // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),  // S3Ahead Lookahead (ms)
    number(1877, 0.0f),  // PACLook Look-ahead time
    flag(1808, 0),  // PACFAOn Fast Attack enabled
};
constexpr PresetStep kPostAgcCompressorPart4_1e002_1e003_1e004[] = {
    text(1532, "RMS"),  // PACDete Detection type
    number(3723, 1.0f),  // S3Peak Peak mode
    flag(1270, 0),  // PACB1770 ITU-BS.1770 Bass
    flag(1271, 1),  // PACB1770 ITU-BS.1770 Head
    number(1531, 0.0f),  // PACFB Feedback
    number(1263, 3.0000002f),  // PACRat Ratio
    number(1269, 0.0f),  // PACChSe Channel separation
    number(3724, 200.0f),  // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),  // S3Ahead Lookahead (ms)
    number(1877, 0.0f),  // PACLook Look-ahead time
    flag(1808, 0),  // PACFAOn Fast Attack enabled
};
constexpr PresetStep kPostAgcCompressorPart5_20001[] = {
    number(1809, 2.0f),  // PACFARat Fast Attack Ratio
    number(1854, 4.0f),  // PACFMin Loud burst minimum drop band 10
    number(1850, 1.5f),  // PACFAttF Fast Attack
    number(1851, 1.0f),  // PACFRelF Fast Release speedup
    number(1272, 1.0f),  // PACDyRi Dynamic release speed
    number(1273, 0.0f),  // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),  // PACRmsBS RMS block size
    number(2614, 1.5678f),  // PACPkBV Peak smoothing
    number(2615, 160.0f),  // PACPkBS Peak bass detection
    number(2616, 3.0f),  // PACPkBP Smoothing bass power
    flag(1274, 1),  // PACPeqOn Peq On
    curve(1275, kPostAgcSideChainDown12),  // PACPEQ PEQ
};
constexpr PresetStep kPostAgcCompressorPart5_8005[] = {
    number(1809, 2.0f),  // PACFARat Fast Attack Ratio
    number(1854, 4.0f),  // PACFMin Loud burst minimum drop band 10
    number(1850, 1.5f),  // PACFAttF Fast Attack
    number(1851, 1.0f),  // PACFRelF Fast Release speedup
    number(1272, 1.0f),  // PACDyRi Dynamic release speed
    number(1273, 0.0f),  // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),  // PACRmsBS RMS block size
    number(2614, 1.5678f),  // PACPkBV Peak smoothing
    number(2615, 160.0f),  // PACPkBS Peak bass detection
    number(2616, 3.0f),  // PACPkBP Smoothing bass power
    flag(1274, 0),  // PACPeqOn Peq On
    curve(1275, kFlat256),  // PACPEQ PEQ
};
constexpr PresetStep kPostAgcCompressorPart5_1e002_1e003_1e004[] = {
    number(1809, 2.0f),  // PACFARat Fast Attack Ratio
    number(1854, 4.0f),  // PACFMin Loud burst minimum drop band 10
    number(1850, 1.5000001f),  // PACFAttF Fast Attack
    number(1851, 1.0f),  // PACFRelF Fast Release speedup
    number(1272, 1.0f),  // PACDyRi Dynamic release speed
    number(1273, 0.0f),  // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),  // PACRmsBS RMS block size
    number(2614, 1.5677999f),  // PACPkBV Peak smoothing
    number(2615, 160.0f),  // PACPkBS Peak bass detection
    number(2616, 3.0f),  // PACPkBP Smoothing bass power
    flag(1274, 1),  // PACPeqOn Peq On
    curve(1275, kFlat256),  // PACPEQ PEQ
};

constexpr PresetStep kStereoPart1_20001[] = {
    flag(225, 1),  // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),  // StAzLim AZIMUTH limit
    number(18, 0.2f),  // StAzSpd AZIMUTH change speed
    flag(227, 1),  // StBoosEn Stereo Boost Enabled
    flag(242, 0),  // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),  // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 3.5f),  // StBoStr Stereo Boost strength
    number(229, 5.0f),  // StBoMxIn Stereo Boost maximum amplification
};
constexpr PresetStep kStereoPart2_20001[] = {
    number(230, 0.65f),  // StBoMxIn Stereo Boost multiplier
    flag(226, 1),  // StImagEn Stereo Image Enabled
    flag(15, 0),  // StImDiff Stereo Image Difference
    flag(16, 1),  // StImCBas Center bass
    number(23, 0.0f),  // StImPhas Extra phase shift
    number(19, 1.0f),  // StImPhas Image phase amplifier
    number(22, 1.0f),  // StImWidt Image width amplifier
    number(21, 1.0f),  // StImMxPh Image phase amplifier maximum separation strengt
    number(20, 1.0f),  // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),  // StImStSt Mono or stereo only
};
constexpr PresetStep kStereoDelayPart1_20001[] = {
    flag(2800, 1),  // StDlOn Enabled
    flag(2801, 0),  // StDlDiff Difference
    number(2803, 1.0f),  // StDlLvl Boost
    number(2802, 10.0f),  // StDlChan Delay
    number(2804, 0.33f),  // StDlMax Limit below
    number(2805, 0.66f),  // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),  // StDlMinZ Do nothing if smaller than
    number(2813, 36.0f),  // StDlHipS Highpass start frequency
    number(2814, 250.0f),  // StDlHipE Highpass stop frequency
    number(2815, 2500.0f),  // StDlLopS Lowpass start frequency
    number(2816, 15000.0f),  // StDlLopE Lowpass stop frequency
    number(2817, 0.43f),  // StDlLopL Lowpass end level
    number(2826, 0.66f),  // StDlPVES Peak detection volume effect strength
    number(2828, 4e-05f),  // StDlMETH Peak detection method 1 release speed
    number(2831, 1.3f),  // StDlPDCM Peak detection contrast L+R
    number(2832, 2.5f),  // StDlPDCS Peak detection contrast L-R
    number(2822, 0.02f),  // StDlPDAS Peak detection attack speed
    number(2823, 0.0008f),  // StDlPDRS Peak detection release speed
    number(2824, 0.5f),  // StDlPDR2 Peak detection relative release speed for volume
};
constexpr PresetStep kStereoDelayPart1_8005[] = {
    flag(2800, 1),  // StDlOn Enabled
    flag(2801, 0),  // StDlDiff Difference
    number(2803, 1.0f),  // StDlLvl Boost
    number(2802, 10.0f),  // StDlChan Delay
    number(2804, 0.3f),  // StDlMax Limit below
    number(2805, 0.8f),  // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),  // StDlMinZ Do nothing if smaller than
    number(2813, 150.0f),  // StDlHipS Highpass start frequency
    number(2814, 500.0f),  // StDlHipE Highpass stop frequency
    number(2815, 10000.0f),  // StDlLopS Lowpass start frequency
    number(2816, 15000.0f),  // StDlLopE Lowpass stop frequency
    number(2817, 0.67f),  // StDlLopL Lowpass end level
    number(2826, 0.8f),  // StDlPVES Peak detection volume effect strength
    number(2828, 4e-05f),  // StDlMETH Peak detection method 1 release speed
    number(2831, 1.25f),  // StDlPDCM Peak detection contrast L+R
    number(2832, 2.5f),  // StDlPDCS Peak detection contrast L-R
    number(2822, 0.02f),  // StDlPDAS Peak detection attack speed
    number(2823, 0.0008f),  // StDlPDRS Peak detection release speed
    number(2824, 0.4f),  // StDlPDR2 Peak detection relative release speed for volume
};
constexpr PresetStep kStereoDelayPart1_1e002_1e003_1e004[] = {
    flag(2800, 1),  // StDlOn Enabled
    flag(2801, 0),  // StDlDiff Difference
    number(2803, 1.0f),  // StDlLvl Boost
    number(2802, 0.0f),  // StDlChan Delay
    number(2804, 0.31f),  // StDlMax Limit below
    number(2805, 0.66f),  // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),  // StDlMinZ Do nothing if smaller than
    number(2813, 100.0f),  // StDlHipS Highpass start frequency
    number(2814, 200.0f),  // StDlHipE Highpass stop frequency
    number(2815, 10000.0f),  // StDlLopS Lowpass start frequency
    number(2816, 20000.0f),  // StDlLopE Lowpass stop frequency
    number(2817, 0.5f),  // StDlLopL Lowpass end level
    number(2826, 0.75f),  // StDlPVES Peak detection volume effect strength
    number(2828, 4e-05f),  // StDlMETH Peak detection method 1 release speed
    number(2831, 1.3f),  // StDlPDCM Peak detection contrast L+R
    number(2832, 2.5f),  // StDlPDCS Peak detection contrast L-R
    number(2822, 0.02f),  // StDlPDAS Peak detection attack speed
    number(2823, 0.0008f),  // StDlPDRS Peak detection release speed
    number(2824, 0.5f),  // StDlPDR2 Peak detection relative release speed for volume
};
constexpr PresetStep kStereoDelayPart2_1e002_1e003_1e004[] = {
    number(2821, 0.001f),  // StDlPDFS Peak detection drop speed
    number(2825, 1.0f),  // StDlPDSM Peak detection response speedup multiplier
    number(2808, 0.099999994f),  // StDlPFAS Peak follow attack speed
    number(2809, 5e-05f),  // StDlPFRS Peak follow release speed
    number(2812, 16.0f),  // StDl2nd Secundary measurement speedup
    number(2810, 0.01f),  // StDlAtAS Attenuation attack speed
    number(2811, 0.001f),  // StDlAtRS Attenuation release speed
    number(2807, 1.4e-05f),  // StDlSOIT Switch off if too much stereo speed
    number(2820, 2.0f),  // StDlLook Lookahead time
};

constexpr PresetStep kEqualizer_8005[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_8005),  // EqPeq PEQ
};

constexpr PresetStep kMb3MainPart1_20001[] = {
    flag(828, 1),  // Mb3Enab Enabled
    text(3181, "Old"),  // Mb34 Compressor Type
    number(1890, 1.0f),  // Mb3Dens Density
    number(1891, 2.1561987f),  // Mb3Aggr Aggressiveness
    number(830, 3.162733f),  // Mb3Drive Drive
    number(831, 0.75f),  // Mb3Amp Output level
    number(1804, 0.580881f),  // Mb3AttM Attack multiplier
    number(1805, 4.558085f),  // Mb3RelM Release multiplier
    number(1882, 1.0f),  // Mb3ReHM Release Hold multiplier
    flag(1893, 1),  // Mb3HiMed Hide median
    number(829, 5.0f),  // Mb3Bands Number of bands
    number(1866, 0.73147494f),  // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.65f),  // Mb3Flat Flat frequency response new
};
constexpr PresetStep kMb3MainPart1_8005[] = {
    flag(828, 1),  // Mb3Enab Enabled
    text(3181, "New"),  // Mb34 Compressor Type
    number(1890, 1.0f),  // Mb3Dens Density
    number(1891, 1.0f),  // Mb3Aggr Aggressiveness
    number(830, 6.6866813f),  // Mb3Drive Drive
    number(831, 0.16f),  // Mb3Amp Output level
    number(1804, 1.0f),  // Mb3AttM Attack multiplier
    number(1805, 1.0f),  // Mb3RelM Release multiplier
    number(1882, 1.0f),  // Mb3ReHM Release Hold multiplier
    flag(1893, 1),  // Mb3HiMed Hide median
    number(829, 9.0f),  // Mb3Bands Number of bands
    number(1866, 0.01731302f),  // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.1f),  // Mb3Flat Flat frequency response new
};
constexpr PresetStep kMb3MainPart1_1e002[] = {
    flag(828, 1),  // Mb3Enab Enabled
    text(3181, "New"),  // Mb34 Compressor Type
    number(1890, 3.1608791f),  // Mb3Dens Density
    number(1891, 1.0f),  // Mb3Aggr Aggressiveness
    number(830, 14.121524f),  // Mb3Drive Drive
    number(831, 0.07f),  // Mb3Amp Output level
    number(1804, 10.0f),  // Mb3AttM Attack multiplier
    number(1805, 1.0f),  // Mb3RelM Release multiplier
    number(1882, 0.94070846f),  // Mb3ReHM Release Hold multiplier
    flag(1893, 1),  // Mb3HiMed Hide median
    number(829, 3.0f),  // Mb3Bands Number of bands
    number(1866, 0.0f),  // Mb3Flat Flat frequency response
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),  // Mb3Flat Flat frequency response new
};
constexpr PresetStep kMb3MainPart1_1e003_1e004[] = {
    flag(828, 1),  // Mb3Enab Enabled
    text(3181, "Old"),  // Mb34 Compressor Type
    number(1890, 3.9839678f),  // Mb3Dens Density
    number(1891, 1.0f),  // Mb3Aggr Aggressiveness
    number(830, 14.122641f),  // Mb3Drive Drive
    number(831, 0.2f),  // Mb3Amp Output level
    number(1804, 6.4620485f),  // Mb3AttM Attack multiplier
    number(1805, 1.4978215f),  // Mb3RelM Release multiplier
    number(1882, 0.94070846f),  // Mb3ReHM Release Hold multiplier
    flag(1893, 1),  // Mb3HiMed Hide median
    number(829, 9.0f),  // Mb3Bands Number of bands
    number(1866, 0.01f),  // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.07f),  // Mb3Flat Flat frequency response new
};
constexpr PresetStep kMb3MainPart2_20001[] = {
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad
    number(3790, 4.0f),  // M4GSpdW Release Gate Speed
    number(3791, 0.0f),  // M4GStpW Release Gate Stop
    number(3792, 512.0f),  // Mb4GatW Gate level
    number(1879, 0.0f),  // Mb3Coup Band coupling
    flag(3015, 0),  // Mb3CoDo Band coupling - only pull down
    number(1880, 0.4f),  // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.71f),  // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 1),  // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),  // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),  // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),  // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),  // Mb3LN1N Band coupling - N-1 -> N
};
constexpr PresetStep kMb3MainPart2_8005[] = {
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad
    number(3790, 4.0f),  // M4GSpdW Release Gate Speed
    number(3791, 0.0f),  // M4GStpW Release Gate Stop
    number(3792, 512.0f),  // Mb4GatW Gate level
    number(1879, 0.25f),  // Mb3Coup Band coupling
    flag(3015, 0),  // Mb3CoDo Band coupling - only pull down
    number(1880, 0.75f),  // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.75f),  // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),  // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.5f),  // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.25f),  // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),  // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),  // Mb3LN1N Band coupling - N-1 -> N
};
constexpr PresetStep kMb3MainPart2_1e002_1e003_1e004[] = {
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad
    number(3790, 4.0f),  // M4GSpdW Release Gate Speed
    number(3791, 0.0f),  // M4GStpW Release Gate Stop
    number(3792, 512.0f),  // Mb4GatW Gate level
    number(1879, 0.0f),  // Mb3Coup Band coupling
    flag(3015, 0),  // Mb3CoDo Band coupling - only pull down
    number(1880, 0.27f),  // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.27f),  // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),  // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),  // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),  // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),  // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),  // Mb3LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMb3BandsPart1_8005[] = {
    number(833, 29.63003f),  // Mb3Frq01 Center frequency band 1
    number(903, 2.9988656f),  // Si2Rat Ratio band 1
    number(913, 700.0819f),  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 1500.1111f),  // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 19.998701f),  // Si2Brak Soft release start band 1
    number(834, 99.61207f),  // Mb3Frq02 Center frequency band 2
    number(904, 3.0022206f),  // Si2Rat Ratio band 2
    number(914, 600.26715f),  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 1500.7458f),  // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 14.996186f),  // Si2Brak Soft release start band 2
    number(835, 250.2948f),  // Mb3Frq03 Center frequency band 3
    number(905, 2.4954f),  // Si2Rat Ratio band 3
    number(915, 400.45532f),  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 1625.5851f),  // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 5.001856f),  // Si2Brak Soft release start band 3
    number(836, 499.57724f),  // Mb3Frq04 Center frequency band 4
    number(906, 1.504154f),  // Si2Rat Ratio band 4
    number(916, 210.89784f),  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 1875.3419f),  // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),  // Si2Brak Soft release start band 4
    number(837, 850.0f),  // Mb3Frq05 Center frequency band 5
    number(907, 1.5041145f),  // Si2Rat Ratio band 5
    number(917, 198.49535f),  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 1875.173f),  // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),  // Si2Brak Soft release start band 5
    number(838, 1750.0f),  // Mb3Frq06 Center frequency band 6
    number(908, 1.5029638f),  // Si2Rat Ratio band 6
    number(918, 210.89784f),  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 1875.2375f),  // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 0.0f),  // Si2Brak Soft release start band 6
    number(839, 3600.0f),  // Mb3Frq07 Center frequency band 7
    number(909, 1.4961041f),  // Si2Rat Ratio band 7
    number(919, 143.721f),  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 1500.1787f),  // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 0.0f),  // Si2Brak Soft release start band 7
    number(840, 7350.0f),  // Mb3Frq08 Center frequency band 8
    number(910, 2.497265f),  // Si2Rat Ratio band 8
    number(920, 100.081985f),  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 1250.0825f),  // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 0.0f),  // Si2Brak Soft release start band 8
    number(841, 15000.0f),  // Mb3Frq09 Center frequency band 9
    number(911, 1.9960628f),  // Si2Rat Ratio band 9
    number(921, 60.632286f),  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 1250.0774f),  // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 0.0f),  // Si2Brak Soft release start band 9
    number(893, 5827.457f),  // Mb3Thre Threshold level band 1
    number(943, 12.0f),  // Si2Knee Knee band 1
    number(953, 1664.0275f),  // Mb3Gat Gate level band 1
    number(963, 42006.53f),  // Mb3Lim Limit level band 1
    flag(3647, 0),  // M4LBC Limit before compress band 1
    number(2703, 151.05576f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 1.54f),  // Mb3AmpO Output Level band 1
    number(894, 5823.728f),  // Mb3Thre Threshold level band 2
    number(944, 12.0f),  // Si2Knee Knee band 2
    number(954, 1664.0275f),  // Mb3Gat Gate level band 2
    number(964, 49097.13f),  // Mb3Lim Limit level band 2
};
constexpr PresetStep kMb3BandsPart1_1e003_1e004[] = {
    number(833, 25.828262f),  // Mb3Frq01 Center frequency band 1
    number(903, 1000.0f),  // Si2Rat Ratio band 1
    number(913, 1000.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 1000.0858f),  // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 474.9533f),  // Si2Brak Soft release start band 1
    number(834, 59.211628f),  // Mb3Frq02 Center frequency band 2
    number(904, 1000.0f),  // Si2Rat Ratio band 2
    number(914, 1000.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 1000.0995f),  // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 254.72621f),  // Si2Brak Soft release start band 2
    number(835, 131.17253f),  // Mb3Frq03 Center frequency band 3
    number(905, 1000.0f),  // Si2Rat Ratio band 3
    number(915, 1000.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 945.5911f),  // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 147.17726f),  // Si2Brak Soft release start band 3
    number(836, 296.1534f),  // Mb3Frq04 Center frequency band 4
    number(906, 1000.0f),  // Si2Rat Ratio band 4
    number(916, 1000.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 1000.0868f),  // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 83.9359f),  // Si2Brak Soft release start band 4
    number(837, 677.2064f),  // Mb3Frq05 Center frequency band 5
    number(907, 1000.0f),  // Si2Rat Ratio band 5
    number(917, 1000.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 1000.0876f),  // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 52.157f),  // Si2Brak Soft release start band 5
    number(838, 1574.6783f),  // Mb3Frq06 Center frequency band 6
    number(908, 1000.0f),  // Si2Rat Ratio band 6
    number(918, 1000.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 1000.09607f),  // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 32.395042f),  // Si2Brak Soft release start band 6
    number(839, 3471.149f),  // Mb3Frq07 Center frequency band 7
    number(909, 1000.0f),  // Si2Rat Ratio band 7
    number(919, 1000.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 1000.08923f),  // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 23.328888f),  // Si2Brak Soft release start band 7
    number(840, 7388.2275f),  // Mb3Frq08 Center frequency band 8
    number(910, 1000.0f),  // Si2Rat Ratio band 8
    number(920, 1000.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 1000.09607f),  // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 15.889711f),  // Si2Brak Soft release start band 8
    number(841, 14764.416f),  // Mb3Frq09 Center frequency band 9
    number(911, 1000.0f),  // Si2Rat Ratio band 9
    number(921, 1000.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 1000.07574f),  // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 12.564886f),  // Si2Brak Soft release start band 9
    number(893, 3553.6626f),  // Mb3Thre Threshold level band 1
    number(943, 0.0f),  // Si2Knee Knee band 1
    number(953, 6538.7153f),  // Mb3Gat Gate level band 1
    number(963, 130828.18f),  // Mb3Lim Limit level band 1
    flag(3647, 0),  // M4LBC Limit before compress band 1
    number(2703, 8.023204f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 1.0f),  // Mb3AmpO Output Level band 1
    number(894, 11228.623f),  // Mb3Thre Threshold level band 2
    number(944, 0.0f),  // Si2Knee Knee band 2
    number(954, 6536.657f),  // Mb3Gat Gate level band 2
    number(964, 130475.12f),  // Mb3Lim Limit level band 2
};
constexpr PresetStep kMb3BandsPart2_20001[] = {
    flag(3648, 1),  // M4LBC Limit before compress band 2
    number(2704, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.0f),  // Mb3AmpO Output Level band 2
    number(895, 579.60474f),  // Mb3Thre Threshold level band 3
    number(945, 10.0f),  // Si2Knee Knee band 3
    number(955, 0.0f),  // Mb3Gat Gate level band 3
    number(965, 2097152.0f),  // Mb3Lim Limit level band 3
    flag(3649, 1),  // M4LBC Limit before compress band 3
    number(2705, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.0f),  // Mb3AmpO Output Level band 3
};
constexpr PresetStep kMb3BandsPart2_8005[] = {
    flag(3648, 0),  // M4LBC Limit before compress band 2
    number(2704, 125.08254f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.59f),  // Mb3AmpO Output Level band 2
    number(895, 5503.949f),  // Mb3Thre Threshold level band 3
    number(945, 12.0f),  // Si2Knee Knee band 3
    number(955, 1664.0275f),  // Mb3Gat Gate level band 3
    number(965, 49142.63f),  // Mb3Lim Limit level band 3
    flag(3649, 0),  // M4LBC Limit before compress band 3
    number(2705, 75.33625f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.36f),  // Mb3AmpO Output Level band 3
};
constexpr PresetStep kMb3BandsPart2_1e002[] = {
    flag(3648, 0),  // M4LBC Limit before compress band 2
    number(2704, 6.124544f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.0f),  // Mb3AmpO Output Level band 2
    number(895, 10011.093f),  // Mb3Thre Threshold level band 3
    number(945, 0.0f),  // Si2Knee Knee band 3
    number(955, 582.9867f),  // Mb3Gat Gate level band 3
    number(965, 2097152.0f),  // Mb3Lim Limit level band 3
    flag(3649, 0),  // M4LBC Limit before compress band 3
    number(2705, 5.271214f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.0f),  // Mb3AmpO Output Level band 3
};
constexpr PresetStep kMb3BandsPart2_1e003_1e004[] = {
    flag(3648, 0),  // M4LBC Limit before compress band 2
    number(2704, 6.124544f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.0f),  // Mb3AmpO Output Level band 2
    number(895, 8235.174f),  // Mb3Thre Threshold level band 3
    number(945, 0.0f),  // Si2Knee Knee band 3
    number(955, 6540.3125f),  // Mb3Gat Gate level band 3
    number(965, 130475.12f),  // Mb3Lim Limit level band 3
    flag(3649, 0),  // M4LBC Limit before compress band 3
    number(2705, 5.271214f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.0f),  // Mb3AmpO Output Level band 3
};
constexpr PresetStep kMb3BandsPart3_20001[] = {
    number(896, 579.60474f),  // Mb3Thre Threshold level band 4
    number(946, 10.0f),  // Si2Knee Knee band 4
    number(956, 0.0f),  // Mb3Gat Gate level band 4
    number(966, 2097152.0f),  // Mb3Lim Limit level band 4
    flag(3650, 1),  // M4LBC Limit before compress band 4
    number(2706, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.0f),  // Mb3AmpO Output Level band 4
    number(897, 579.60474f),  // Mb3Thre Threshold level band 5
    number(947, 10.0f),  // Si2Knee Knee band 5
    number(957, 0.0f),  // Mb3Gat Gate level band 5
    number(967, 2097152.0f),  // Mb3Lim Limit level band 5
    flag(3651, 1),  // M4LBC Limit before compress band 5
    number(2707, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.0f),  // Mb3AmpO Output Level band 5
    number(898, 8192.0f),  // Mb3Thre Threshold level band 6
    number(948, 1.0f),  // Si2Knee Knee band 6
    number(958, 512.0f),  // Mb3Gat Gate level band 6
    number(968, 2097152.0f),  // Mb3Lim Limit level band 6
    flag(3652, 1),  // M4LBC Limit before compress band 6
    number(2708, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
};
constexpr PresetStep kMb3BandsPart3_8005[] = {
    number(896, 3470.5461f),  // Mb3Thre Threshold level band 4
    number(946, 15.0f),  // Si2Knee Knee band 4
    number(956, 1664.0275f),  // Mb3Gat Gate level band 4
    number(966, 58318.195f),  // Mb3Lim Limit level band 4
    flag(3650, 0),  // M4LBC Limit before compress band 4
    number(2706, 75.336296f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.13f),  // Mb3AmpO Output Level band 4
    number(897, 3275.168f),  // Mb3Thre Threshold level band 5
    number(947, 15.0f),  // Si2Knee Knee band 5
    number(957, 1664.0275f),  // Mb3Gat Gate level band 5
    number(967, 58318.16f),  // Mb3Lim Limit level band 5
    flag(3651, 0),  // M4LBC Limit before compress band 5
    number(2707, 75.336296f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.05f),  // Mb3AmpO Output Level band 5
    number(898, 3277.4548f),  // Mb3Thre Threshold level band 6
    number(948, 15.0f),  // Si2Knee Knee band 6
    number(958, 1664.0275f),  // Mb3Gat Gate level band 6
    number(968, 55032.176f),  // Mb3Lim Limit level band 6
    flag(3652, 0),  // M4LBC Limit before compress band 6
    number(2708, 50.28152f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
};
constexpr PresetStep kMb3BandsPart3_1e002[] = {
    number(896, 6537.2915f),  // Mb3Thre Threshold level band 4
    number(946, 0.0f),  // Si2Knee Knee band 4
    number(956, 6536.9355f),  // Mb3Gat Gate level band 4
    number(966, 206958.69f),  // Mb3Lim Limit level band 4
    flag(3650, 0),  // M4LBC Limit before compress band 4
    number(2706, 4.232993f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.0f),  // Mb3AmpO Output Level band 4
    number(897, 5785.7207f),  // Mb3Thre Threshold level band 5
    number(947, 0.0f),  // Si2Knee Knee band 5
    number(957, 6539.905f),  // Mb3Gat Gate level band 5
    number(967, 207096.89f),  // Mb3Lim Limit level band 5
    flag(3651, 0),  // M4LBC Limit before compress band 5
    number(2707, 3.042997f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.0f),  // Mb3AmpO Output Level band 5
    number(898, 4822.565f),  // Mb3Thre Threshold level band 6
    number(948, 0.0f),  // Si2Knee Knee band 6
    number(958, 6536.9053f),  // Mb3Gat Gate level band 6
    number(968, 194937.77f),  // Mb3Lim Limit level band 6
    flag(3652, 0),  // M4LBC Limit before compress band 6
    number(2708, 2.13522f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
};
constexpr PresetStep kMb3BandsPart3_1e003_1e004[] = {
    number(896, 6537.2915f),  // Mb3Thre Threshold level band 4
    number(946, 0.0f),  // Si2Knee Knee band 4
    number(956, 6536.9355f),  // Mb3Gat Gate level band 4
    number(966, 130382.02f),  // Mb3Lim Limit level band 4
    flag(3650, 0),  // M4LBC Limit before compress band 4
    number(2706, 4.232993f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.0f),  // Mb3AmpO Output Level band 4
    number(897, 5785.7207f),  // Mb3Thre Threshold level band 5
    number(947, 0.0f),  // Si2Knee Knee band 5
    number(957, 6539.905f),  // Mb3Gat Gate level band 5
    number(967, 130382.02f),  // Mb3Lim Limit level band 5
    flag(3651, 0),  // M4LBC Limit before compress band 5
    number(2707, 3.5289953f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.0f),  // Mb3AmpO Output Level band 5
    number(898, 4822.565f),  // Mb3Thre Threshold level band 6
    number(948, 0.0f),  // Si2Knee Knee band 6
    number(958, 6536.9053f),  // Mb3Gat Gate level band 6
    number(968, 130475.12f),  // Mb3Lim Limit level band 6
    flag(3652, 0),  // M4LBC Limit before compress band 6
    number(2708, 2.9912171f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
};
constexpr PresetStep kMb3BandsPart4_20001[] = {
    number(868, 1.0f),  // Mb3AmpO Output Level band 6
    number(899, 8192.0f),  // Mb3Thre Threshold level band 7
    number(949, 1.0f),  // Si2Knee Knee band 7
    number(959, 512.0f),  // Mb3Gat Gate level band 7
    number(969, 2097152.0f),  // Mb3Lim Limit level band 7
    flag(3653, 1),  // M4LBC Limit before compress band 7
    number(2709, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.0f),  // Mb3AmpO Output Level band 7
    number(900, 8192.0f),  // Mb3Thre Threshold level band 8
    number(950, 1.0f),  // Si2Knee Knee band 8
};
constexpr PresetStep kMb3BandsPart4_8005[] = {
    number(868, 1.05f),  // Mb3AmpO Output Level band 6
    number(899, 3276.8596f),  // Mb3Thre Threshold level band 7
    number(949, 12.0f),  // Si2Knee Knee band 7
    number(959, 1035.0873f),  // Mb3Gat Gate level band 7
    number(969, 47695.285f),  // Mb3Lim Limit level band 7
    flag(3653, 0),  // M4LBC Limit before compress band 7
    number(2709, 50.562866f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.09f),  // Mb3AmpO Output Level band 7
    number(900, 4123.9336f),  // Mb3Thre Threshold level band 8
    number(950, 12.0f),  // Si2Knee Knee band 8
};
constexpr PresetStep kMb3BandsPart4_1e002[] = {
    number(868, 1.0f),  // Mb3AmpO Output Level band 6
    number(899, 4223.2637f),  // Mb3Thre Threshold level band 7
    number(949, 0.0f),  // Si2Knee Knee band 7
    number(959, 6536.657f),  // Mb3Gat Gate level band 7
    number(969, 174015.42f),  // Mb3Lim Limit level band 7
    flag(3653, 0),  // M4LBC Limit before compress band 7
    number(2709, 1.8009968f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.0f),  // Mb3AmpO Output Level band 7
    number(900, 3641.8333f),  // Mb3Thre Threshold level band 8
    number(950, 0.0f),  // Si2Knee Knee band 8
};
constexpr PresetStep kMb3BandsPart4_1e003_1e004[] = {
    number(868, 1.0f),  // Mb3AmpO Output Level band 6
    number(899, 4223.2637f),  // Mb3Thre Threshold level band 7
    number(949, 0.0f),  // Si2Knee Knee band 7
    number(959, 6536.657f),  // Mb3Gat Gate level band 7
    number(969, 130568.266f),  // Mb3Lim Limit level band 7
    flag(3653, 0),  // M4LBC Limit before compress band 7
    number(2709, 2.592994f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.0f),  // Mb3AmpO Output Level band 7
    number(900, 3641.8333f),  // Mb3Thre Threshold level band 8
    number(950, 0.0f),  // Si2Knee Knee band 8
};
constexpr PresetStep kMb3BandsPart5_20001[] = {
    number(960, 512.0f),  // Mb3Gat Gate level band 8
    number(970, 2097152.0f),  // Mb3Lim Limit level band 8
    flag(3654, 1),  // M4LBC Limit before compress band 8
    number(2710, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),  // Mb3AmpO Output Level band 8
    number(901, 8192.0f),  // Mb3Thre Threshold level band 9
    number(951, 1.0f),  // Si2Knee Knee band 9
    number(961, 512.0f),  // Mb3Gat Gate level band 9
    number(971, 2097152.0f),  // Mb3Lim Limit level band 9
    flag(3655, 1),  // M4LBC Limit before compress band 9
    number(2711, 70.0f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
};
constexpr PresetStep kMb3BandsPart5_8005[] = {
    number(960, 1033.6096f),  // Mb3Gat Gate level band 8
    number(970, 44905.016f),  // Mb3Lim Limit level band 8
    flag(3654, 0),  // M4LBC Limit before compress band 8
    number(2710, 50.614853f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.09f),  // Mb3AmpO Output Level band 8
    number(901, 2921.9487f),  // Mb3Thre Threshold level band 9
    number(951, 12.0f),  // Si2Knee Knee band 9
    number(961, 1035.4303f),  // Mb3Gat Gate level band 9
    number(971, 41393.92f),  // Mb3Lim Limit level band 9
    flag(3655, 0),  // M4LBC Limit before compress band 9
    number(2711, 50.61486f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
};
constexpr PresetStep kMb3BandsPart5_1e002[] = {
    number(960, 6538.7153f),  // Mb3Gat Gate level band 8
    number(970, 166144.16f),  // Mb3Lim Limit level band 8
    flag(3654, 0),  // M4LBC Limit before compress band 8
    number(2710, 1.4589977f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),  // Mb3AmpO Output Level band 8
    number(901, 3095.071f),  // Mb3Thre Threshold level band 9
    number(951, 0.0f),  // Si2Knee Knee band 9
    number(961, 6538.7153f),  // Mb3Gat Gate level band 9
    number(971, 146671.23f),  // Mb3Lim Limit level band 9
    flag(3655, 0),  // M4LBC Limit before compress band 9
    number(2711, 1.0589981f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
};
constexpr PresetStep kMb3BandsPart5_1e003_1e004[] = {
    number(960, 5192.433f),  // Mb3Gat Gate level band 8
    number(970, 103797.805f),  // Mb3Lim Limit level band 8
    flag(3654, 0),  // M4LBC Limit before compress band 8
    number(2710, 2.3129954f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),  // Mb3AmpO Output Level band 8
    number(901, 3095.071f),  // Mb3Thre Threshold level band 9
    number(951, 0.0f),  // Si2Knee Knee band 9
    number(961, 4125.111f),  // Mb3Gat Gate level band 9
    number(971, 82632.42f),  // Mb3Lim Limit level band 9
    flag(3655, 0),  // M4LBC Limit before compress band 9
    number(2711, 1.9229964f),  // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
};
constexpr PresetStep kMb3BandsPart6_20001[] = {
    number(871, 1.0f),  // Mb3AmpO Output Level band 9
    number(2460, 1.0f),  // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),  // MbRlGa Release Gamma band 1
    number(2495, 0.36f),  // Si2UpTr Inertia band 1
    number(2718, 0.1f),  // MB3Spri Gass mode band 1
    number(2461, 1.0f),  // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),  // MbRlGa Release Gamma band 2
    number(2496, 0.36f),  // Si2UpTr Inertia band 2
    number(2719, 0.1f),  // MB3Spri Gass mode band 2
    number(2462, 1.0f),  // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),  // MbRlGa Release Gamma band 3
    number(2497, 0.36f),  // Si2UpTr Inertia band 3
    number(2720, 0.1f),  // MB3Spri Gass mode band 3
    number(2463, 1.0f),  // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),  // MbRlGa Release Gamma band 4
    number(2498, 0.36f),  // Si2UpTr Inertia band 4
    number(2721, 0.1f),  // MB3Spri Gass mode band 4
};
constexpr PresetStep kMb3BandsPart6_8005[] = {
    number(871, 1.1f),  // Mb3AmpO Output Level band 9
    number(2460, 1.0f),  // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),  // MbRlGa Release Gamma band 1
    number(2495, 0.5f),  // Si2UpTr Inertia band 1
    number(2718, 0.0f),  // MB3Spri Gass mode band 1
    number(2461, 1.0f),  // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),  // MbRlGa Release Gamma band 2
    number(2496, 0.5f),  // Si2UpTr Inertia band 2
    number(2719, 0.0f),  // MB3Spri Gass mode band 2
    number(2462, 1.0f),  // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),  // MbRlGa Release Gamma band 3
    number(2497, 0.5f),  // Si2UpTr Inertia band 3
    number(2720, 0.0f),  // MB3Spri Gass mode band 3
    number(2463, 1.0f),  // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),  // MbRlGa Release Gamma band 4
    number(2498, 0.5f),  // Si2UpTr Inertia band 4
    number(2721, 0.0f),  // MB3Spri Gass mode band 4
};
constexpr PresetStep kMb3BandsPart6_1e002_1e003_1e004[] = {
    number(871, 1.0f),  // Mb3AmpO Output Level band 9
    number(2460, 0.5f),  // MbAtGa Attack Gamma band 1
    number(2470, 1.5f),  // MbRlGa Release Gamma band 1
    number(2495, 2.0f),  // Si2UpTr Inertia band 1
    number(2718, 0.0f),  // MB3Spri Gass mode band 1
    number(2461, 0.5f),  // MbAtGa Attack Gamma band 2
    number(2471, 1.5f),  // MbRlGa Release Gamma band 2
    number(2496, 2.0f),  // Si2UpTr Inertia band 2
    number(2719, 0.0f),  // MB3Spri Gass mode band 2
    number(2462, 0.5f),  // MbAtGa Attack Gamma band 3
    number(2472, 1.5f),  // MbRlGa Release Gamma band 3
    number(2497, 2.0f),  // Si2UpTr Inertia band 3
    number(2720, 0.0f),  // MB3Spri Gass mode band 3
    number(2463, 0.5f),  // MbAtGa Attack Gamma band 4
    number(2473, 1.5f),  // MbRlGa Release Gamma band 4
    number(2498, 2.0f),  // Si2UpTr Inertia band 4
    number(2721, 0.0f),  // MB3Spri Gass mode band 4
};
constexpr PresetStep kMb3BandsPart7_20001[] = {
    number(2464, 1.0f),  // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),  // MbRlGa Release Gamma band 5
    number(2499, 0.36f),  // Si2UpTr Inertia band 5
    number(2722, 0.1f),  // MB3Spri Gass mode band 5
    number(2465, 1.0f),  // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),  // MbRlGa Release Gamma band 6
    number(2500, 0.0f),  // Si2UpTr Inertia band 6
    number(2723, 0.0f),  // MB3Spri Gass mode band 6
    number(2466, 1.0f),  // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),  // MbRlGa Release Gamma band 7
    number(2501, 0.0f),  // Si2UpTr Inertia band 7
    number(2724, 0.0f),  // MB3Spri Gass mode band 7
    number(2467, 1.0f),  // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),  // MbRlGa Release Gamma band 8
    number(2502, 0.0f),  // Si2UpTr Inertia band 8
};
constexpr PresetStep kMb3BandsPart7_8005[] = {
    number(2464, 1.0f),  // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),  // MbRlGa Release Gamma band 5
    number(2499, 0.5f),  // Si2UpTr Inertia band 5
    number(2722, 0.0f),  // MB3Spri Gass mode band 5
    number(2465, 1.0f),  // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),  // MbRlGa Release Gamma band 6
    number(2500, 0.5f),  // Si2UpTr Inertia band 6
    number(2723, 0.0f),  // MB3Spri Gass mode band 6
    number(2466, 1.0f),  // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),  // MbRlGa Release Gamma band 7
    number(2501, 0.5f),  // Si2UpTr Inertia band 7
    number(2724, 0.0f),  // MB3Spri Gass mode band 7
    number(2467, 1.0f),  // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),  // MbRlGa Release Gamma band 8
    number(2502, 0.5f),  // Si2UpTr Inertia band 8
};
constexpr PresetStep kMb3BandsPart7_1e002_1e003_1e004[] = {
    number(2464, 0.5f),  // MbAtGa Attack Gamma band 5
    number(2474, 1.5f),  // MbRlGa Release Gamma band 5
    number(2499, 2.0f),  // Si2UpTr Inertia band 5
    number(2722, 0.0f),  // MB3Spri Gass mode band 5
    number(2465, 0.5f),  // MbAtGa Attack Gamma band 6
    number(2475, 1.5f),  // MbRlGa Release Gamma band 6
    number(2500, 2.0f),  // Si2UpTr Inertia band 6
    number(2723, 0.0f),  // MB3Spri Gass mode band 6
    number(2466, 0.5f),  // MbAtGa Attack Gamma band 7
    number(2476, 1.5f),  // MbRlGa Release Gamma band 7
    number(2501, 2.0f),  // Si2UpTr Inertia band 7
    number(2724, 0.0f),  // MB3Spri Gass mode band 7
    number(2467, 0.5f),  // MbAtGa Attack Gamma band 8
    number(2477, 1.5f),  // MbRlGa Release Gamma band 8
    number(2502, 2.0f),  // Si2UpTr Inertia band 8
};
constexpr PresetStep kMb3BandsPart8_20001[] = {
    number(2725, 0.0f),  // MB3Spri Gass mode band 8
    number(2468, 1.0f),  // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),  // MbRlGa Release Gamma band 9
    number(2503, 0.0f),  // Si2UpTr Inertia band 9
    number(2726, 0.0f),  // MB3Spri Gass mode band 9
    flag(1810, 0),  // Mb3FAOn Fast Attack enabled band 1
    number(1820, 1.2978363f),  // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),  // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),  // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),  // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),  // Mb3FAOn Fast Attack enabled band 2
    number(1821, 1.3024449f),  // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),  // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),  // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.0f),  // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),  // Mb3FAOn Fast Attack enabled band 3
    number(1822, 1.3024449f),  // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),  // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),  // Mb3FRelF Fast Release speedup band 3
    number(1858, 4.0f),  // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),  // Mb3FAOn Fast Attack enabled band 4
    number(1823, 1.3028039f),  // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),  // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),  // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),  // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),  // Mb3FAOn Fast Attack enabled band 5
    number(1824, 1.2990246f),  // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),  // Mb3FAttF Fast Attack band 5
};
constexpr PresetStep kMb3BandsPart8_8005[] = {
    number(2725, 0.0f),  // MB3Spri Gass mode band 8
    number(2468, 1.0f),  // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),  // MbRlGa Release Gamma band 9
    number(2503, 0.5f),  // Si2UpTr Inertia band 9
    number(2726, 0.0f),  // MB3Spri Gass mode band 9
    flag(1810, 0),  // Mb3FAOn Fast Attack enabled band 1
    number(1820, 2.0f),  // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),  // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),  // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),  // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),  // Mb3FAOn Fast Attack enabled band 2
    number(1821, 2.0f),  // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),  // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),  // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.0f),  // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),  // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.0f),  // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),  // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),  // Mb3FRelF Fast Release speedup band 3
    number(1858, 4.0f),  // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),  // Mb3FAOn Fast Attack enabled band 4
    number(1823, 2.0f),  // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),  // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),  // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),  // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),  // Mb3FAOn Fast Attack enabled band 5
    number(1824, 2.0f),  // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),  // Mb3FAttF Fast Attack band 5
};
constexpr PresetStep kMb3BandsPart8_1e002[] = {
    number(2725, 0.0f),  // MB3Spri Gass mode band 8
    number(2468, 0.5f),  // MbAtGa Attack Gamma band 9
    number(2478, 1.5f),  // MbRlGa Release Gamma band 9
    number(2503, 2.0f),  // Si2UpTr Inertia band 9
    number(2726, 0.0f),  // MB3Spri Gass mode band 9
    flag(1810, 1),  // Mb3FAOn Fast Attack enabled band 1
    number(1820, 4.004854f),  // Mb3FARat Fast Attack Ratio band 1
    number(1830, 16.036394f),  // Mb3FAttF Fast Attack band 1
    number(1840, 1.9969617f),  // Mb3FRelF Fast Release speedup band 1
    number(1856, 1.9941676f),  // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 1),  // Mb3FAOn Fast Attack enabled band 2
    number(1821, 3.9945688f),  // Mb3FARat Fast Attack Ratio band 2
    number(1831, 12.238789f),  // Mb3FAttF Fast Attack band 2
    number(1841, 1.9969752f),  // Mb3FRelF Fast Release speedup band 2
    number(1857, 1.9975965f),  // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 1),  // Mb3FAOn Fast Attack enabled band 3
    number(1822, 4.00393f),  // Mb3FARat Fast Attack Ratio band 3
    number(1832, 10.541202f),  // Mb3FAttF Fast Attack band 3
    number(1842, 1.9967726f),  // Mb3FRelF Fast Release speedup band 3
    number(1858, 1.9984603f),  // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 1),  // Mb3FAOn Fast Attack enabled band 4
    number(1823, 4.0058045f),  // Mb3FARat Fast Attack Ratio band 4
    number(1833, 8.458648f),  // Mb3FAttF Fast Attack band 4
    number(1843, 1.997004f),  // Mb3FRelF Fast Release speedup band 4
    number(1859, 1.9975965f),  // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 1),  // Mb3FAOn Fast Attack enabled band 5
    number(1824, 4.0104895f),  // Mb3FARat Fast Attack Ratio band 5
    number(1834, 6.07752f),  // Mb3FAttF Fast Attack band 5
};
constexpr PresetStep kMb3BandsPart8_1e003_1e004[] = {
    number(2725, 0.0f),  // MB3Spri Gass mode band 8
    number(2468, 0.5f),  // MbAtGa Attack Gamma band 9
    number(2478, 1.5f),  // MbRlGa Release Gamma band 9
    number(2503, 2.0f),  // Si2UpTr Inertia band 9
    number(2726, 0.0f),  // MB3Spri Gass mode band 9
    flag(1810, 1),  // Mb3FAOn Fast Attack enabled band 1
    number(1820, 4.004854f),  // Mb3FARat Fast Attack Ratio band 1
    number(1830, 16.036394f),  // Mb3FAttF Fast Attack band 1
    number(1840, 1.9969617f),  // Mb3FRelF Fast Release speedup band 1
    number(1856, 5.0126715f),  // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 1),  // Mb3FAOn Fast Attack enabled band 2
    number(1821, 3.9945688f),  // Mb3FARat Fast Attack Ratio band 2
    number(1831, 12.238789f),  // Mb3FAttF Fast Attack band 2
    number(1841, 1.9969752f),  // Mb3FRelF Fast Release speedup band 2
    number(1857, 5.0126715f),  // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 1),  // Mb3FAOn Fast Attack enabled band 3
    number(1822, 4.00393f),  // Mb3FARat Fast Attack Ratio band 3
    number(1832, 10.541202f),  // Mb3FAttF Fast Attack band 3
    number(1842, 1.9967726f),  // Mb3FRelF Fast Release speedup band 3
    number(1858, 5.0126715f),  // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 1),  // Mb3FAOn Fast Attack enabled band 4
    number(1823, 4.0058045f),  // Mb3FARat Fast Attack Ratio band 4
    number(1833, 8.458648f),  // Mb3FAttF Fast Attack band 4
    number(1843, 1.997004f),  // Mb3FRelF Fast Release speedup band 4
    number(1859, 5.0126715f),  // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 1),  // Mb3FAOn Fast Attack enabled band 5
    number(1824, 4.0104895f),  // Mb3FARat Fast Attack Ratio band 5
    number(1834, 6.07752f),  // Mb3FAttF Fast Attack band 5
};
constexpr PresetStep kMb3BandsPart9_20001_8005[] = {
    number(1844, 1.0f),  // Mb3FRelF Fast Release speedup band 5
    number(1860, 4.0f),  // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),  // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),  // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),  // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),  // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),  // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),  // Mb3FAOn Fast Attack enabled band 7
    number(1826, 2.0f),  // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5f),  // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),  // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),  // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),  // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.0f),  // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),  // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),  // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),  // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),  // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),  // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),  // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),  // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),  // Mb3FMin Loud burst minimum drop band 9
};
constexpr PresetStep kMb3BandsPart9_1e002[] = {
    number(1844, 1.9969715f),  // Mb3FRelF Fast Release speedup band 5
    number(1860, 1.9941626f),  // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 1),  // Mb3FAOn Fast Attack enabled band 6
    number(1825, 4.0020547f),  // Mb3FARat Fast Attack Ratio band 6
    number(1835, 4.2808642f),  // Mb3FAttF Fast Attack band 6
    number(1845, 1.9968071f),  // Mb3FRelF Fast Release speedup band 6
    number(1861, 1.998461f),  // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 1),  // Mb3FAOn Fast Attack enabled band 7
    number(1826, 3.9973783f),  // Mb3FARat Fast Attack Ratio band 7
    number(1836, 3.6020982f),  // Mb3FAttF Fast Attack band 7
    number(1846, 1.9965118f),  // Mb3FRelF Fast Release speedup band 7
    number(1862, 1.995878f),  // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 1),  // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.9752038f),  // Mb3FARat Fast Attack Ratio band 8
    number(1837, 2.919368f),  // Mb3FAttF Fast Attack band 8
    number(1847, 1.9952364f),  // Mb3FRelF Fast Release speedup band 8
    number(1863, 1.9975973f),  // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 1),  // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.1606524f),  // Mb3FARat Fast Attack Ratio band 9
    number(1838, 2.1229255f),  // Mb3FAttF Fast Attack band 9
    number(1848, 1.9965099f),  // Mb3FRelF Fast Release speedup band 9
    number(1864, 1.9984555f),  // Mb3FMin Loud burst minimum drop band 9
};
constexpr PresetStep kMb3BandsPart9_1e003_1e004[] = {
    number(1844, 2.5029774f),  // Mb3FRelF Fast Release speedup band 5
    number(1860, 5.0126715f),  // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 1),  // Mb3FAOn Fast Attack enabled band 6
    number(1825, 4.0020547f),  // Mb3FARat Fast Attack Ratio band 6
    number(1835, 4.2808642f),  // Mb3FAttF Fast Attack band 6
    number(1845, 4.998418f),  // Mb3FRelF Fast Release speedup band 6
    number(1861, 5.0126715f),  // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 1),  // Mb3FAOn Fast Attack enabled band 7
    number(1826, 3.9973783f),  // Mb3FARat Fast Attack Ratio band 7
    number(1836, 3.6020982f),  // Mb3FAttF Fast Attack band 7
    number(1846, 10.004662f),  // Mb3FRelF Fast Release speedup band 7
    number(1862, 5.0126715f),  // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 1),  // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.9752038f),  // Mb3FARat Fast Attack Ratio band 8
    number(1837, 2.919368f),  // Mb3FAttF Fast Attack band 8
    number(1847, 15.012376f),  // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),  // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 1),  // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.1606524f),  // Mb3FARat Fast Attack Ratio band 9
    number(1838, 2.1229255f),  // Mb3FAttF Fast Attack band 9
    number(1848, 19.999136f),  // Mb3FRelF Fast Release speedup band 9
    number(1864, 3.1626465f),  // Mb3FMin Loud burst minimum drop band 9
};
constexpr PresetStep kMb3BandsPart10_20001_1e003_1e004[] = {
    number(3081, 50.0f),  // M4RThres Max Release Speed band 1
    flag(3756, 1),  // M4NSlAuR Auto Fix Release Shape band 1
    number(3091, 1.0f),  // M4NSlowR Release Shape band 1
    number(3101, 0.0f),  // M4RSlow Release Oil Temperature Effect band 1
};
constexpr PresetStep kMb3BandsPart10_8005[] = {
    number(3091, 1.0011488f),  // M4NSlowR Release Shape band 1
    number(3101, 0.15f),  // M4RSlow Release Oil Temperature Effect band 1
};
constexpr PresetStep kMb3BandsPart10_1e002[] = {
    number(3041, 50.0f),  // M4AThres Max Attack Speed band 1
    flag(3746, 1),  // M4NSlAuA Auto Fix Attack Shape band 1
    number(3051, 0.5029353f),  // M4NSlowA Attack Shape band 1
    number(3061, 1.0f),  // M4ASlow Attack Oil Temperature Effect band 1
    number(3071, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3042, 50.0f),  // M4AThres Max Attack Speed band 2
    flag(3747, 1),  // M4NSlAuA Auto Fix Attack Shape band 2
    number(3052, 0.5035833f),  // M4NSlowA Attack Shape band 2
    number(3062, 1.0f),  // M4ASlow Attack Oil Temperature Effect band 2
    number(3072, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3043, 50.0f),  // M4AThres Max Attack Speed band 3
    flag(3748, 1),  // M4NSlAuA Auto Fix Attack Shape band 3
    number(3053, 0.5022969f),  // M4NSlowA Attack Shape band 3
    number(3063, 1.0f),  // M4ASlow Attack Oil Temperature Effect band 3
    number(3073, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3044, 50.0f),  // M4AThres Max Attack Speed band 4
    flag(3749, 1),  // M4NSlAuA Auto Fix Attack Shape band 4
    number(3054, 0.50511545f),  // M4NSlowA Attack Shape band 4
    number(3064, 1.0f),  // M4ASlow Attack Oil Temperature Effect band 4
    number(3074, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3045, 50.0f),  // M4AThres Max Attack Speed band 5
    flag(3750, 1),  // M4NSlAuA Auto Fix Attack Shape band 5
    number(3055, 0.50746894f),  // M4NSlowA Attack Shape band 5
    number(3065, 1.0f),  // M4ASlow Attack Oil Temperature Effect band 5
    number(3075, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3046, 50.0f),  // M4AThres Max Attack Speed band 6
    flag(3751, 1),  // M4NSlAuA Auto Fix Attack Shape band 6
    number(3056, 0.49717736f),  // M4NSlowA Attack Shape band 6
    number(3066, 1.0f),  // M4ASlow Attack Oil Temperature Effect band 6
    number(3076, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3047, 50.0f),  // M4AThres Max Attack Speed band 7
    flag(3752, 1),  // M4NSlAuA Auto Fix Attack Shape band 7
    number(3057, 0.5051118f),  // M4NSlowA Attack Shape band 7
    number(3067, 1.0f),  // M4ASlow Attack Oil Temperature Effect band 7
    number(3077, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3048, 50.0f),  // M4AThres Max Attack Speed band 8
    flag(3753, 1),  // M4NSlAuA Auto Fix Attack Shape band 8
    number(3058, 0.5074692f),  // M4NSlowA Attack Shape band 8
    number(3068, 1.0f),  // M4ASlow Attack Oil Temperature Effect band 8
    number(3078, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3049, 50.0f),  // M4AThres Max Attack Speed band 9
    flag(3754, 1),  // M4NSlAuA Auto Fix Attack Shape band 9
    number(3059, 0.5074692f),  // M4NSlowA Attack Shape band 9
    number(3069, 1.0f),  // M4ASlow Attack Oil Temperature Effect band 9
    number(3079, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3081, 50.0f),  // M4RThres Max Release Speed band 1
    flag(3756, 1),  // M4NSlAuR Auto Fix Release Shape band 1
    number(3091, 0.4954142f),  // M4NSlowR Release Shape band 1
    number(3101, 1.0f),  // M4RSlow Release Oil Temperature Effect band 1
};
constexpr PresetStep kMb3BandsPart11_20001_1e003_1e004[] = {
    number(3111, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 1
    number(3121, 0.0f),  // M4RNonL Exponential Release band 1
    number(3082, 50.0f),  // M4RThres Max Release Speed band 2
    flag(3757, 1),  // M4NSlAuR Auto Fix Release Shape band 2
    number(3092, 1.0f),  // M4NSlowR Release Shape band 2
    number(3102, 0.0f),  // M4RSlow Release Oil Temperature Effect band 2
    number(3112, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 2
    number(3122, 0.0f),  // M4RNonL Exponential Release band 2
    number(3083, 50.0f),  // M4RThres Max Release Speed band 3
    flag(3758, 1),  // M4NSlAuR Auto Fix Release Shape band 3
    number(3093, 1.0f),  // M4NSlowR Release Shape band 3
    number(3103, 0.0f),  // M4RSlow Release Oil Temperature Effect band 3
    number(3113, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 3
    number(3123, 0.0f),  // M4RNonL Exponential Release band 3
    number(3084, 50.0f),  // M4RThres Max Release Speed band 4
    flag(3759, 1),  // M4NSlAuR Auto Fix Release Shape band 4
    number(3094, 1.0f),  // M4NSlowR Release Shape band 4
    number(3104, 0.0f),  // M4RSlow Release Oil Temperature Effect band 4
    number(3114, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 4
    number(3124, 0.0f),  // M4RNonL Exponential Release band 4
    number(3085, 50.0f),  // M4RThres Max Release Speed band 5
    flag(3760, 1),  // M4NSlAuR Auto Fix Release Shape band 5
    number(3095, 1.0f),  // M4NSlowR Release Shape band 5
    number(3105, 0.0f),  // M4RSlow Release Oil Temperature Effect band 5
    number(3115, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 5
    number(3125, 0.0f),  // M4RNonL Exponential Release band 5
    number(3086, 50.0f),  // M4RThres Max Release Speed band 6
    flag(3761, 1),  // M4NSlAuR Auto Fix Release Shape band 6
    number(3096, 1.0f),  // M4NSlowR Release Shape band 6
    number(3106, 0.0f),  // M4RSlow Release Oil Temperature Effect band 6
    number(3116, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 6
    number(3126, 0.0f),  // M4RNonL Exponential Release band 6
    number(3087, 50.0f),  // M4RThres Max Release Speed band 7
    flag(3762, 1),  // M4NSlAuR Auto Fix Release Shape band 7
    number(3097, 1.0f),  // M4NSlowR Release Shape band 7
    number(3107, 0.0f),  // M4RSlow Release Oil Temperature Effect band 7
    number(3117, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 7
    number(3127, 0.0f),  // M4RNonL Exponential Release band 7
    number(3088, 50.0f),  // M4RThres Max Release Speed band 8
    flag(3763, 1),  // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 1.0f),  // M4NSlowR Release Shape band 8
    number(3108, 0.0f),  // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),  // M4RNonL Exponential Release band 8
    number(3089, 50.0f),  // M4RThres Max Release Speed band 9
    flag(3764, 1),  // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 1.0f),  // M4NSlowR Release Shape band 9
    number(3109, 0.0f),  // M4RSlow Release Oil Temperature Effect band 9
};
constexpr PresetStep kMb3BandsPart11_8005[] = {
    number(3111, 0.00025f),  // M4RTSpd Release Oil Temperature Rise Speed band 1
    number(3121, 0.25f),  // M4RNonL Exponential Release band 1
    number(3082, 50.0f),  // M4RThres Max Release Speed band 2
    flag(3757, 1),  // M4NSlAuR Auto Fix Release Shape band 2
    number(3092, 0.9988627f),  // M4NSlowR Release Shape band 2
    number(3102, 0.15f),  // M4RSlow Release Oil Temperature Effect band 2
    number(3112, 0.00025f),  // M4RTSpd Release Oil Temperature Rise Speed band 2
    number(3122, 0.25f),  // M4RNonL Exponential Release band 2
    number(3083, 50.0f),  // M4RThres Max Release Speed band 3
    flag(3758, 1),  // M4NSlAuR Auto Fix Release Shape band 3
    number(3093, 1.0f),  // M4NSlowR Release Shape band 3
    number(3103, 0.1f),  // M4RSlow Release Oil Temperature Effect band 3
    number(3113, 0.00025f),  // M4RTSpd Release Oil Temperature Rise Speed band 3
    number(3123, 0.15f),  // M4RNonL Exponential Release band 3
};
constexpr PresetStep kMb3BandsPart11_1e002[] = {
    number(3111, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 1
    number(3121, 0.0f),  // M4RNonL Exponential Release band 1
    number(3082, 50.0f),  // M4RThres Max Release Speed band 2
    flag(3757, 1),  // M4NSlAuR Auto Fix Release Shape band 2
    number(3092, 0.4954133f),  // M4NSlowR Release Shape band 2
    number(3102, 1.0f),  // M4RSlow Release Oil Temperature Effect band 2
    number(3112, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 2
    number(3122, 0.0f),  // M4RNonL Exponential Release band 2
    number(3083, 50.0f),  // M4RThres Max Release Speed band 3
    flag(3758, 1),  // M4NSlAuR Auto Fix Release Shape band 3
    number(3093, 0.49528378f),  // M4NSlowR Release Shape band 3
    number(3103, 1.0f),  // M4RSlow Release Oil Temperature Effect band 3
    number(3113, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 3
    number(3123, 0.0f),  // M4RNonL Exponential Release band 3
    number(3084, 50.0f),  // M4RThres Max Release Speed band 4
    flag(3759, 1),  // M4NSlAuR Auto Fix Release Shape band 4
    number(3094, 500.0f),  // M4NSlowR Release Shape band 4
    number(3104, 1.0f),  // M4RSlow Release Oil Temperature Effect band 4
    number(3114, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 4
    number(3124, 0.0f),  // M4RNonL Exponential Release band 4
    number(3085, 50.0f),  // M4RThres Max Release Speed band 5
    flag(3760, 1),  // M4NSlAuR Auto Fix Release Shape band 5
    number(3095, 500.0f),  // M4NSlowR Release Shape band 5
    number(3105, 1.0f),  // M4RSlow Release Oil Temperature Effect band 5
    number(3115, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 5
    number(3125, 0.0f),  // M4RNonL Exponential Release band 5
    number(3086, 50.0f),  // M4RThres Max Release Speed band 6
    flag(3761, 1),  // M4NSlAuR Auto Fix Release Shape band 6
    number(3096, 500.0f),  // M4NSlowR Release Shape band 6
    number(3106, 1.0f),  // M4RSlow Release Oil Temperature Effect band 6
    number(3116, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 6
    number(3126, 0.0f),  // M4RNonL Exponential Release band 6
    number(3087, 50.0f),  // M4RThres Max Release Speed band 7
    flag(3762, 1),  // M4NSlAuR Auto Fix Release Shape band 7
    number(3097, 500.0f),  // M4NSlowR Release Shape band 7
    number(3107, 1.0f),  // M4RSlow Release Oil Temperature Effect band 7
    number(3117, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 7
    number(3127, 0.0f),  // M4RNonL Exponential Release band 7
    number(3088, 50.0f),  // M4RThres Max Release Speed band 8
    flag(3763, 1),  // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 500.0f),  // M4NSlowR Release Shape band 8
    number(3108, 1.0f),  // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),  // M4RNonL Exponential Release band 8
    number(3089, 50.0f),  // M4RThres Max Release Speed band 9
    flag(3764, 1),  // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 500.0f),  // M4NSlowR Release Shape band 9
    number(3109, 1.0f),  // M4RSlow Release Oil Temperature Effect band 9
};
constexpr PresetStep kMb3BandsPart12_20001_1e002_1e003_1e004[] = {
    number(3119, 0.025f),  // M4RTSpd Release Oil Temperature Rise Speed band 9
    number(3129, 0.0f),  // M4RNonL Exponential Release band 9
    number(3627, 4.0f),  // M4GSpd Release Gate Speed band 1
    number(3637, 0.0f),  // M4GStp Release Gate Stop band 1
    number(3628, 4.0f),  // M4GSpd Release Gate Speed band 2
    number(3638, 0.0f),  // M4GStp Release Gate Stop band 2
    number(3629, 4.0f),  // M4GSpd Release Gate Speed band 3
    number(3639, 0.0f),  // M4GStp Release Gate Stop band 3
    number(3630, 4.0f),  // M4GSpd Release Gate Speed band 4
    number(3640, 0.0f),  // M4GStp Release Gate Stop band 4
    number(3631, 4.0f),  // M4GSpd Release Gate Speed band 5
    number(3641, 0.0f),  // M4GStp Release Gate Stop band 5
    number(3632, 4.0f),  // M4GSpd Release Gate Speed band 6
    number(3642, 0.0f),  // M4GStp Release Gate Stop band 6
    number(3633, 4.0f),  // M4GSpd Release Gate Speed band 7
    number(3643, 0.0f),  // M4GStp Release Gate Stop band 7
    number(3634, 4.0f),  // M4GSpd Release Gate Speed band 8
    number(3644, 0.0f),  // M4GStp Release Gate Stop band 8
    number(3635, 4.0f),  // M4GSpd Release Gate Speed band 9
    number(3645, 0.0f),  // M4GStp Release Gate Stop band 9
    number(3726, 1.0f),  // Mb4Dens Density drive band 1
    number(3727, 1.0f),  // Mb4Dens Density drive band 2
    number(3728, 1.0f),  // Mb4Dens Density drive band 3
    number(3729, 1.0f),  // Mb4Dens Density drive band 4
    number(3730, 1.0f),  // Mb4Dens Density drive band 5
    number(3731, 1.0f),  // Mb4Dens Density drive band 6
    number(3732, 1.0f),  // Mb4Dens Density drive band 7
    number(3733, 1.0f),  // Mb4Dens Density drive band 8
    number(3734, 1.0f),  // Mb4Dens Density drive band 9
};
constexpr PresetStep kMb3BandsPart12_8005[] = {
    number(3119, 0.00025f),  // M4RTSpd Release Oil Temperature Rise Speed band 9
    number(3129, 0.0f),  // M4RNonL Exponential Release band 9
    number(3627, 4.0f),  // M4GSpd Release Gate Speed band 1
    number(3637, 0.0f),  // M4GStp Release Gate Stop band 1
    number(3628, 4.0f),  // M4GSpd Release Gate Speed band 2
    number(3638, 0.0f),  // M4GStp Release Gate Stop band 2
    number(3629, 4.0f),  // M4GSpd Release Gate Speed band 3
    number(3639, 0.0f),  // M4GStp Release Gate Stop band 3
    number(3630, 4.0f),  // M4GSpd Release Gate Speed band 4
    number(3640, 0.0f),  // M4GStp Release Gate Stop band 4
    number(3631, 4.0f),  // M4GSpd Release Gate Speed band 5
    number(3641, 0.0f),  // M4GStp Release Gate Stop band 5
    number(3632, 4.0f),  // M4GSpd Release Gate Speed band 6
    number(3642, 0.0f),  // M4GStp Release Gate Stop band 6
    number(3633, 4.0f),  // M4GSpd Release Gate Speed band 7
    number(3643, 0.0f),  // M4GStp Release Gate Stop band 7
    number(3634, 4.0f),  // M4GSpd Release Gate Speed band 8
    number(3644, 0.0f),  // M4GStp Release Gate Stop band 8
    number(3635, 4.0f),  // M4GSpd Release Gate Speed band 9
    number(3645, 0.0f),  // M4GStp Release Gate Stop band 9
    number(3726, 1.0f),  // Mb4Dens Density drive band 1
    number(3727, 1.0f),  // Mb4Dens Density drive band 2
    number(3728, 1.0f),  // Mb4Dens Density drive band 3
    number(3729, 1.0f),  // Mb4Dens Density drive band 4
    number(3730, 1.0f),  // Mb4Dens Density drive band 5
    number(3731, 1.0f),  // Mb4Dens Density drive band 6
    number(3732, 1.0f),  // Mb4Dens Density drive band 7
    number(3733, 1.0f),  // Mb4Dens Density drive band 8
    number(3734, 1.0f),  // Mb4Dens Density drive band 9
};
constexpr PresetStep kMb3BandsPart13_20001_1e003_1e004[] = {
    number(3597, 4.0f),  // M4LTIME Limit speed band 1
    number(3598, 4.0f),  // M4LTIME Limit speed band 2
    number(3599, 4.0f),  // M4LTIME Limit speed band 3
    number(3600, 4.0f),  // M4LTIME Limit speed band 4
    number(3601, 4.0f),  // M4LTIME Limit speed band 5
    number(3602, 4.0f),  // M4LTIME Limit speed band 6
    number(3603, 4.0f),  // M4LTIME Limit speed band 7
    number(3604, 4.0f),  // M4LTIME Limit speed band 8
    number(3605, 4.0f),  // M4LTIME Limit speed band 9
    number(3151, 1.0f),  // M4Peak Peak mode band 1
    flag(3131, 0),  // M4B1770 ITU-BS.1770 band 1
    number(3171, 0.0f),  // M4Ahead Lookahead (ms) band 1
    number(3161, 200.0f),  // M4LPFS Lowpass Filter frequency band 1
    number(3152, 1.0f),  // M4Peak Peak mode band 2
    flag(3132, 0),  // M4B1770 ITU-BS.1770 band 2
    number(3172, 0.0f),  // M4Ahead Lookahead (ms) band 2
    number(3162, 200.0f),  // M4LPFS Lowpass Filter frequency band 2
    number(3153, 1.0f),  // M4Peak Peak mode band 3
    flag(3133, 0),  // M4B1770 ITU-BS.1770 band 3
};
constexpr PresetStep kMb3BandsPart13_8005[] = {
    number(3597, 20.017f),  // M4LTIME Limit speed band 1
    number(3598, 15.009179f),  // M4LTIME Limit speed band 2
    number(3599, 10.017484f),  // M4LTIME Limit speed band 3
    number(3600, 10.030213f),  // M4LTIME Limit speed band 4
    number(3601, 10.021296f),  // M4LTIME Limit speed band 5
    number(3602, 10.030213f),  // M4LTIME Limit speed band 6
    number(3603, 7.5262885f),  // M4LTIME Limit speed band 7
    number(3604, 4.952135f),  // M4LTIME Limit speed band 8
    number(3605, 3.0278392f),  // M4LTIME Limit speed band 9
    number(3151, 1.0f),  // M4Peak Peak mode band 1
    flag(3131, 1),  // M4B1770 ITU-BS.1770 band 1
    number(3171, 3.51f),  // M4Ahead Lookahead (ms) band 1
    number(3161, 31.165573f),  // M4LPFS Lowpass Filter frequency band 1
    number(3152, 1.0f),  // M4Peak Peak mode band 2
    flag(3132, 1),  // M4B1770 ITU-BS.1770 band 2
    number(3172, 3.47f),  // M4Ahead Lookahead (ms) band 2
    number(3162, 31.165573f),  // M4LPFS Lowpass Filter frequency band 2
    number(3153, 1.0f),  // M4Peak Peak mode band 3
    flag(3133, 0),  // M4B1770 ITU-BS.1770 band 3
};
constexpr PresetStep kMb3BandsPart13_1e002[] = {
    number(3597, 4.0f),  // M4LTIME Limit speed band 1
    number(3598, 4.0f),  // M4LTIME Limit speed band 2
    number(3599, 4.0f),  // M4LTIME Limit speed band 3
    number(3600, 4.0f),  // M4LTIME Limit speed band 4
    number(3601, 4.0f),  // M4LTIME Limit speed band 5
    number(3602, 4.0f),  // M4LTIME Limit speed band 6
    number(3603, 4.0f),  // M4LTIME Limit speed band 7
    number(3604, 4.0f),  // M4LTIME Limit speed band 8
    number(3605, 4.0f),  // M4LTIME Limit speed band 9
    number(3151, 1.0f),  // M4Peak Peak mode band 1
    flag(3131, 1),  // M4B1770 ITU-BS.1770 band 1
    number(3171, 0.0f),  // M4Ahead Lookahead (ms) band 1
    number(3161, 200.0f),  // M4LPFS Lowpass Filter frequency band 1
    number(3152, 1.0f),  // M4Peak Peak mode band 2
    flag(3132, 1),  // M4B1770 ITU-BS.1770 band 2
    number(3172, 0.0f),  // M4Ahead Lookahead (ms) band 2
    number(3162, 200.0f),  // M4LPFS Lowpass Filter frequency band 2
    number(3153, 1.0f),  // M4Peak Peak mode band 3
    flag(3133, 1),  // M4B1770 ITU-BS.1770 band 3
};
constexpr PresetStep kMb3BandsPart14_8005[] = {
    number(3173, 2.97f),  // M4Ahead Lookahead (ms) band 3
    number(3163, 125.23479f),  // M4LPFS Lowpass Filter frequency band 3
    number(3154, 1.0f),  // M4Peak Peak mode band 4
    flag(3134, 0),  // M4B1770 ITU-BS.1770 band 4
    number(3174, 3.02f),  // M4Ahead Lookahead (ms) band 4
    number(3164, 200.0f),  // M4LPFS Lowpass Filter frequency band 4
    number(3155, 1.0f),  // M4Peak Peak mode band 5
    flag(3135, 0),  // M4B1770 ITU-BS.1770 band 5
    number(3175, 3.04f),  // M4Ahead Lookahead (ms) band 5
    number(3165, 200.0f),  // M4LPFS Lowpass Filter frequency band 5
    number(3156, 1.0f),  // M4Peak Peak mode band 6
    flag(3136, 0),  // M4B1770 ITU-BS.1770 band 6
    number(3176, 3.02f),  // M4Ahead Lookahead (ms) band 6
    number(3166, 200.0f),  // M4LPFS Lowpass Filter frequency band 6
    number(3157, 1.0f),  // M4Peak Peak mode band 7
    flag(3137, 0),  // M4B1770 ITU-BS.1770 band 7
    number(3177, 3.04f),  // M4Ahead Lookahead (ms) band 7
    number(3167, 200.0f),  // M4LPFS Lowpass Filter frequency band 7
    number(3158, 1.0f),  // M4Peak Peak mode band 8
    flag(3138, 0),  // M4B1770 ITU-BS.1770 band 8
    number(3178, 3.03f),  // M4Ahead Lookahead (ms) band 8
    number(3168, 200.0f),  // M4LPFS Lowpass Filter frequency band 8
    number(3159, 1.0f),  // M4Peak Peak mode band 9
    flag(3139, 0),  // M4B1770 ITU-BS.1770 band 9
    number(3179, 3.0f),  // M4Ahead Lookahead (ms) band 9
    number(3169, 200.0f),  // M4LPFS Lowpass Filter frequency band 9
};
constexpr PresetStep kMb3BandsPart15_20001[] = {
    number(993, 26.0f),  // Mb3Steep Steepness right band 1
    number(2771, 1.0f),  // Mb3FlatV Flat band tops value band 1
    number(984, 28.0f),  // Mb3Steep Steepness left band 2
    number(994, 32.0f),  // Mb3Steep Steepness right band 2
    number(2772, 1.0f),  // Mb3FlatV Flat band tops value band 2
    number(985, 32.0f),  // Mb3Steep Steepness left band 3
    number(995, 32.0f),  // Mb3Steep Steepness right band 3
    number(2773, 1.0f),  // Mb3FlatV Flat band tops value band 3
    number(986, 32.0f),  // Mb3Steep Steepness left band 4
    number(996, 32.0f),  // Mb3Steep Steepness right band 4
    number(2774, 1.0f),  // Mb3FlatV Flat band tops value band 4
    number(987, 32.0f),  // Mb3Steep Steepness left band 5
    number(997, 32.0f),  // Mb3Steep Steepness right band 5
    number(2775, 1.0f),  // Mb3FlatV Flat band tops value band 5
    number(988, 32.0f),  // Mb3Steep Steepness left band 6
    number(998, 32.0f),  // Mb3Steep Steepness right band 6
    number(2776, 0.75f),  // Mb3FlatV Flat band tops value band 6
    number(989, 32.0f),  // Mb3Steep Steepness left band 7
    number(999, 32.0f),  // Mb3Steep Steepness right band 7
    number(2777, 0.75f),  // Mb3FlatV Flat band tops value band 7
    number(990, 32.0f),  // Mb3Steep Steepness left band 8
    number(1000, 32.0f),  // Mb3Steep Steepness right band 8
    number(2778, 0.75f),  // Mb3FlatV Flat band tops value band 8
    number(991, 32.0f),  // Mb3Steep Steepness left band 9
    number(2779, 0.75f),  // Mb3FlatV Flat band tops value band 9
};
constexpr PresetStep kMb3BandsPart15_8005[] = {
    number(993, 64.0f),  // Mb3Steep Steepness right band 1
    number(2771, 0.75f),  // Mb3FlatV Flat band tops value band 1
    number(984, 48.0f),  // Mb3Steep Steepness left band 2
    number(994, 54.0f),  // Mb3Steep Steepness right band 2
    number(2772, 0.75f),  // Mb3FlatV Flat band tops value band 2
    number(985, 48.0f),  // Mb3Steep Steepness left band 3
    number(995, 48.0f),  // Mb3Steep Steepness right band 3
    number(2773, 0.75f),  // Mb3FlatV Flat band tops value band 3
    number(986, 48.0f),  // Mb3Steep Steepness left band 4
    number(996, 48.0f),  // Mb3Steep Steepness right band 4
    number(2774, 0.75f),  // Mb3FlatV Flat band tops value band 4
    number(987, 48.0f),  // Mb3Steep Steepness left band 5
    number(997, 48.0f),  // Mb3Steep Steepness right band 5
    number(2775, 0.75f),  // Mb3FlatV Flat band tops value band 5
    number(988, 48.0f),  // Mb3Steep Steepness left band 6
    number(998, 48.0f),  // Mb3Steep Steepness right band 6
    number(2776, 0.75f),  // Mb3FlatV Flat band tops value band 6
    number(989, 48.0f),  // Mb3Steep Steepness left band 7
    number(999, 48.0f),  // Mb3Steep Steepness right band 7
    number(2777, 0.75f),  // Mb3FlatV Flat band tops value band 7
    number(990, 48.0f),  // Mb3Steep Steepness left band 8
    number(1000, 48.0f),  // Mb3Steep Steepness right band 8
    number(2778, 0.75f),  // Mb3FlatV Flat band tops value band 8
    number(991, 64.0f),  // Mb3Steep Steepness left band 9
    number(2779, 0.75f),  // Mb3FlatV Flat band tops value band 9
};
constexpr PresetStep kMb3SpectralBalancePart1_20001_1e003_1e004[] = {
    flag(3848, 0),  // Mb5SBCOn Spectral Balance Compensation on
    number(3850, 2.5f),  // Mb5SBCTh Band 1 SBC threshold
    number(3860, 3.0f),  // Mb5SBCSl Band 1 SBC slope
    number(3870, 2.0f),  // Mb5SBCPw Band 1 SBC power
    flag(3849, 1),  // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3851, 2.5f),  // Mb5SBCTh Band 2 SBC threshold
    number(3861, 3.0f),  // Mb5SBCSl Band 2 SBC slope
    number(3871, 2.0f),  // Mb5SBCPw Band 2 SBC power
    number(3852, 2.5f),  // Mb5SBCTh Band 3 SBC threshold
    number(3862, 3.0f),  // Mb5SBCSl Band 3 SBC slope
    number(3872, 2.0f),  // Mb5SBCPw Band 3 SBC power
};
constexpr PresetStep kMb3SpectralBalancePart1_1e002[] = {
    flag(3848, 1),  // Mb5SBCOn Spectral Balance Compensation on
    number(3850, 1.0f),  // Mb5SBCTh Band 1 SBC threshold
    number(3860, 3.4f),  // Mb5SBCSl Band 1 SBC slope
    number(3870, 0.6f),  // Mb5SBCPw Band 1 SBC power
    flag(3849, 0),  // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3851, 1.0f),  // Mb5SBCTh Band 2 SBC threshold
    number(3861, 3.4f),  // Mb5SBCSl Band 2 SBC slope
    number(3871, 0.6f),  // Mb5SBCPw Band 2 SBC power
    number(3852, 1.0f),  // Mb5SBCTh Band 3 SBC threshold
    number(3862, 3.4f),  // Mb5SBCSl Band 3 SBC slope
    number(3872, 0.6f),  // Mb5SBCPw Band 3 SBC power
};
constexpr PresetStep kMb3SpectralBalancePart2_20001_1e003_1e004_1e002[] = {
    number(3853, 2.5f),  // Mb5SBCTh Band 4 SBC threshold
    number(3863, 3.0f),  // Mb5SBCSl Band 4 SBC slope
    number(3873, 2.0f),  // Mb5SBCPw Band 4 SBC power
    number(3854, 2.5f),  // Mb5SBCTh Band 5 SBC threshold
    number(3864, 3.0f),  // Mb5SBCSl Band 5 SBC slope
    number(3874, 2.0f),  // Mb5SBCPw Band 5 SBC power
    number(3855, 2.5f),  // Mb5SBCTh Band 6 SBC threshold
    number(3865, 3.0f),  // Mb5SBCSl Band 6 SBC slope
    number(3875, 2.0f),  // Mb5SBCPw Band 6 SBC power
    number(3856, 2.5f),  // Mb5SBCTh Band 7 SBC threshold
    number(3866, 3.0f),  // Mb5SBCSl Band 7 SBC slope
    number(3876, 2.0f),  // Mb5SBCPw Band 7 SBC power
    number(3857, 2.5f),  // Mb5SBCTh Band 8 SBC threshold
    number(3867, 3.0f),  // Mb5SBCSl Band 8 SBC slope
    number(3877, 2.0f),  // Mb5SBCPw Band 8 SBC power
    number(3858, 2.5f),  // Mb5SBCTh Band 9 SBC threshold
    number(3868, 3.0f),  // Mb5SBCSl Band 9 SBC slope
    number(3878, 2.0f),  // Mb5SBCPw Band 9 SBC power
};

constexpr PresetStep kMb3CouplingPart1_20001_1e002_1e003_1e004[] = {
    number(2881, 1.0f),  // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.0f),  // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.0f),  // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.0f),  // Mb3Coup Band 1 coupling to band 4
    number(2885, 0.0f),  // Mb3Coup Band 1 coupling to band 5
    number(2886, 0.0f),  // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),  // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),  // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),  // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),  // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),  // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.0f),  // Mb3Coup Band 2 coupling to band 1
    number(2892, 1.0f),  // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.0f),  // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.0f),  // Mb3Coup Band 2 coupling to band 4
};
constexpr PresetStep kMb3CouplingPart1_8005[] = {
    number(2881, 1.0f),  // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.5f),  // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.003503488f),  // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.000879425f),  // Mb3Coup Band 1 coupling to band 4
    number(2885, 0.000303785f),  // Mb3Coup Band 1 coupling to band 5
    number(2886, 7.1668e-05f),  // Mb3Coup Band 1 coupling to band 6
    number(2887, 1.6936e-05f),  // Mb3Coup Band 1 coupling to band 7
    number(2888, 4.063e-06f),  // Mb3Coup Band 1 coupling to band 8
    number(2889, 1.707e-06f),  // Mb3Coup Band 1 coupling to band 9
    flag(2981, 0),  // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),  // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.5f),  // Mb3Coup Band 2 coupling to band 1
    number(2892, 1.0f),  // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.2f),  // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.0f),  // Mb3Coup Band 2 coupling to band 4
};
constexpr PresetStep kMb3CouplingPart2_8005[] = {
    number(2895, 0.013733651f),  // Mb3Coup Band 2 coupling to band 5
    number(2896, 0.003240021f),  // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.00076563f),  // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.000183675f),  // Mb3Coup Band 2 coupling to band 8
    number(2899, 7.7174e-05f),  // Mb3Coup Band 2 coupling to band 9
    flag(2982, 0),  // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),  // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.02437712f),  // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.15838729f),  // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),  // Mb3Coup Band 3 coupling to band 3
};
constexpr PresetStep kMb3CouplingPart3_20001_1e002_1e003_1e004[] = {
    number(2904, 0.0f),  // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.0f),  // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.0f),  // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.0f),  // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),  // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),  // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),  // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),  // Mb3CoupN Band 3 coupling normalize
    number(2911, 0.0f),  // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.0f),  // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.0f),  // Mb3Coup Band 4 coupling to band 3
    number(2914, 1.0f),  // Mb3Coup Band 4 coupling to band 4
};
constexpr PresetStep kMb3CouplingPart3_8005[] = {
    number(2904, 0.25101423f),  // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.08670933f),  // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.020456327f),  // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.004833912f),  // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.001159655f),  // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0004872f),  // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),  // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),  // Mb3CoupN Band 3 coupling normalize
    number(2911, 0.006146695f),  // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.039757453f),  // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.25101423f),  // Mb3Coup Band 4 coupling to band 3
    number(2914, 1.0f),  // Mb3Coup Band 4 coupling to band 4
};
constexpr PresetStep kMb3CouplingPart4_20001_1e002_1e003_1e004[] = {
    number(2915, 0.0f),  // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.0f),  // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.0f),  // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),  // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),  // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),  // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),  // Mb3CoupN Band 4 coupling normalize
    number(2921, 0.0f),  // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.0f),  // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.0f),  // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.0f),  // Mb3Coup Band 5 coupling to band 4
    number(2925, 1.0f),  // Mb3Coup Band 5 coupling to band 5
    number(2926, 0.0f),  // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.0f),  // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.0f),  // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.0f),  // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),  // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),  // Mb3CoupN Band 5 coupling normalize
};
constexpr PresetStep kMb3CouplingPart4_8005[] = {
    number(2915, 0.34543583f),  // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.08149468f),  // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.01925752f),  // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.00461988f),  // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.001940235f),  // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),  // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),  // Mb3CoupN Band 4 coupling normalize
    number(2921, 0.002125387f),  // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.013733651f),  // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.08670933f),  // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.3454359f),  // Mb3Coup Band 5 coupling to band 4
    number(2925, 1.0f),  // Mb3Coup Band 5 coupling to band 5
    number(2926, 0.23591833f),  // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.055748444f),  // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.01337406f),  // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.00561171f),  // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),  // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),  // Mb3CoupN Band 5 coupling normalize
};
constexpr PresetStep kMb3CouplingPart5_8005[] = {
    number(2931, 0.000501618f),  // Mb3Coup Band 6 coupling to band 1
    number(2932, 0.003240021f),  // Mb3Coup Band 6 coupling to band 2
    number(2933, 0.02045632f),  // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.08149468f),  // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.23591833f),  // Mb3Coup Band 6 coupling to band 5
    number(2936, 1.0f),  // Mb3Coup Band 6 coupling to band 6
    number(2937, 0.236304f),  // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.056689348f),  // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.023680497f),  // Mb3Coup Band 6 coupling to band 9
    flag(2986, 1),  // Mb3CoupA Band 6 coupling automatic
    flag(2996, 1),  // Mb3CoupN Band 6 coupling normalize
};
constexpr PresetStep kMb3CouplingPart6_20001_1e002_1e003_1e004[] = {
    number(2941, 0.0f),  // Mb3Coup Band 7 coupling to band 1
    number(2942, 0.0f),  // Mb3Coup Band 7 coupling to band 2
    number(2943, 0.0f),  // Mb3Coup Band 7 coupling to band 3
    number(2944, 0.0f),  // Mb3Coup Band 7 coupling to band 4
    number(2945, 0.0f),  // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.0f),  // Mb3Coup Band 7 coupling to band 6
    number(2947, 1.0f),  // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.0f),  // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.0f),  // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),  // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),  // Mb3CoupN Band 7 coupling normalize
};
constexpr PresetStep kMb3CouplingPart6_8005[] = {
    number(2941, 0.000118545f),  // Mb3Coup Band 7 coupling to band 1
    number(2942, 0.00076563f),  // Mb3Coup Band 7 coupling to band 2
    number(2943, 0.004833912f),  // Mb3Coup Band 7 coupling to band 3
    number(2944, 0.01925752f),  // Mb3Coup Band 7 coupling to band 4
    number(2945, 0.055748444f),  // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.236304f),  // Mb3Coup Band 7 coupling to band 6
    number(2947, 1.0f),  // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.23990004f),  // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.09831168f),  // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),  // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),  // Mb3CoupN Band 7 coupling normalize
};
constexpr PresetStep kMb3CouplingPart7_20001_1e002_1e003_1e004[] = {
    number(2951, 0.0f),  // Mb3Coup Band 8 coupling to band 1
    number(2952, 0.0f),  // Mb3Coup Band 8 coupling to band 2
    number(2953, 0.0f),  // Mb3Coup Band 8 coupling to band 3
    number(2954, 0.0f),  // Mb3Coup Band 8 coupling to band 4
    number(2955, 0.0f),  // Mb3Coup Band 8 coupling to band 5
    number(2956, 0.0f),  // Mb3Coup Band 8 coupling to band 6
    number(2957, 0.0f),  // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),  // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),  // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),  // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),  // Mb3CoupN Band 8 coupling normalize
};
constexpr PresetStep kMb3CouplingPart7_8005[] = {
    number(2951, 2.844e-05f),  // Mb3Coup Band 8 coupling to band 1
    number(2952, 0.000183675f),  // Mb3Coup Band 8 coupling to band 2
    number(2953, 0.001159656f),  // Mb3Coup Band 8 coupling to band 3
    number(2954, 0.00461988f),  // Mb3Coup Band 8 coupling to band 4
    number(2955, 0.01337406f),  // Mb3Coup Band 8 coupling to band 5
    number(2956, 0.056689348f),  // Mb3Coup Band 8 coupling to band 6
    number(2957, 0.23990004f),  // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),  // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.376939f),  // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),  // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),  // Mb3CoupN Band 8 coupling normalize
};
constexpr PresetStep kMb3CouplingPart8_20001_1e002_1e003_1e004[] = {
    number(2961, 0.0f),  // Mb3Coup Band 9 coupling to band 1
    number(2962, 0.0f),  // Mb3Coup Band 9 coupling to band 2
    number(2963, 0.0f),  // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.0f),  // Mb3Coup Band 9 coupling to band 4
    number(2965, 0.0f),  // Mb3Coup Band 9 coupling to band 5
    number(2966, 0.0f),  // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.0f),  // Mb3Coup Band 9 coupling to band 7
    number(2968, 0.0f),  // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),  // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),  // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),  // Mb3CoupN Band 9 coupling normalize
};
constexpr PresetStep kMb3CouplingPart8_8005[] = {
    number(2961, 1.707e-06f),  // Mb3Coup Band 9 coupling to band 1
    number(2962, 1.1025e-05f),  // Mb3Coup Band 9 coupling to band 2
    number(2963, 6.9608e-05f),  // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.000277308f),  // Mb3Coup Band 9 coupling to band 4
    number(2965, 0.000802778f),  // Mb3Coup Band 9 coupling to band 5
    number(2966, 0.003402778f),  // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.014400005f),  // Mb3Coup Band 9 coupling to band 7
    number(2968, 0.060025003f),  // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),  // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),  // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),  // Mb3CoupN Band 9 coupling normalize
};

constexpr PresetStep kMb3DetectionPart1_20001[] = {
    number(853, 0.0f),  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),  // Mb3Dete Detection type band 1
    number(883, 0.5f),  // Mb3FB Feedback band 1
    number(1867, 4.0f),  // Mb3Look Look-ahead time band 1
    number(2507, 0.002f),  // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),  // Mb3Dete Detection type band 2
    number(884, 0.5f),  // Mb3FB Feedback band 2
    number(1868, 3.3f),  // Mb3Look Look-ahead time band 2
    number(2508, 0.002f),  // Mb3LimD Limiter attack distortion band 2
    number(855, 0.5f),  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),  // Mb3Dete Detection type band 3
    number(885, 0.5f),  // Mb3FB Feedback band 3
    number(1869, 2.5f),  // Mb3Look Look-ahead time band 3
    number(2509, 0.002f),  // Mb3LimD Limiter attack distortion band 3
    number(856, 1.0f),  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),  // Mb3Dete Detection type band 4
    number(886, 0.5f),  // Mb3FB Feedback band 4
    number(1870, 1.5f),  // Mb3Look Look-ahead time band 4
    number(2510, 0.002f),  // Mb3LimD Limiter attack distortion band 4
    number(857, 1.0f),  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),  // Mb3Dete Detection type band 5
    number(887, 0.5f),  // Mb3FB Feedback band 5
    number(1871, 0.9f),  // Mb3Look Look-ahead time band 5
    number(2511, 0.002f),  // Mb3LimD Limiter attack distortion band 5
};
constexpr PresetStep kMb3DetectionPart1_8005[] = {
    number(853, 0.8f),  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),  // Mb3Dete Detection type band 1
    number(883, 0.0f),  // Mb3FB Feedback band 1
    number(1867, 3.5f),  // Mb3Look Look-ahead time band 1
    number(2507, 0.05f),  // Mb3LimD Limiter attack distortion band 1
    number(854, 0.8f),  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),  // Mb3Dete Detection type band 2
    number(884, 0.0f),  // Mb3FB Feedback band 2
    number(1868, 3.0f),  // Mb3Look Look-ahead time band 2
    number(2508, 0.05f),  // Mb3LimD Limiter attack distortion band 2
    number(855, 0.8f),  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),  // Mb3Dete Detection type band 3
    number(885, 0.0f),  // Mb3FB Feedback band 3
    number(1869, 2.5f),  // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),  // Mb3LimD Limiter attack distortion band 3
    number(856, 0.8f),  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),  // Mb3Dete Detection type band 4
    number(886, 0.0f),  // Mb3FB Feedback band 4
    number(1870, 2.0f),  // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),  // Mb3LimD Limiter attack distortion band 4
    number(857, 0.8f),  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),  // Mb3Dete Detection type band 5
    number(887, 0.0f),  // Mb3FB Feedback band 5
    number(1871, 2.0f),  // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),  // Mb3LimD Limiter attack distortion band 5
};
constexpr PresetStep kMb3DetectionPart1_1e002[] = {
    number(853, 0.0f),  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),  // Mb3Dete Detection type band 1
    number(883, 0.0f),  // Mb3FB Feedback band 1
    number(1867, 4.0f),  // Mb3Look Look-ahead time band 1
    number(2507, 0.0025f),  // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),  // Mb3Dete Detection type band 2
    number(884, 0.0f),  // Mb3FB Feedback band 2
    number(1868, 3.1f),  // Mb3Look Look-ahead time band 2
    number(2508, 0.04f),  // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),  // Mb3Dete Detection type band 3
    number(885, 0.0f),  // Mb3FB Feedback band 3
    number(1869, 2.6f),  // Mb3Look Look-ahead time band 3
    number(2509, 0.04f),  // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),  // Mb3Dete Detection type band 4
    number(886, 0.0f),  // Mb3FB Feedback band 4
    number(1870, 2.1f),  // Mb3Look Look-ahead time band 4
    number(2510, 0.04f),  // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),  // Mb3Dete Detection type band 5
    number(887, 0.0f),  // Mb3FB Feedback band 5
    number(1871, 1.5f),  // Mb3Look Look-ahead time band 5
    number(2511, 0.04f),  // Mb3LimD Limiter attack distortion band 5
};
constexpr PresetStep kMb3DetectionPart1_1e003_1e004[] = {
    number(853, 0.0f),  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),  // Mb3Dete Detection type band 1
    number(883, 0.0f),  // Mb3FB Feedback band 1
    number(1867, 4.0f),  // Mb3Look Look-ahead time band 1
    number(2507, 0.01f),  // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),  // Mb3Dete Detection type band 2
    number(884, 0.0f),  // Mb3FB Feedback band 2
    number(1868, 3.1f),  // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),  // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),  // Mb3Dete Detection type band 3
    number(885, 0.0f),  // Mb3FB Feedback band 3
    number(1869, 2.6f),  // Mb3Look Look-ahead time band 3
    number(2509, 0.01f),  // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),  // Mb3Dete Detection type band 4
    number(886, 0.0f),  // Mb3FB Feedback band 4
    number(1870, 2.1f),  // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),  // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),  // Mb3Dete Detection type band 5
    number(887, 0.0f),  // Mb3FB Feedback band 5
    number(1871, 1.5f),  // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),  // Mb3LimD Limiter attack distortion band 5
};
constexpr PresetStep kMb3DetectionPart2_20001[] = {
    number(858, 0.0f),  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),  // Mb3Dete Detection type band 6
    number(888, 1.0f),  // Mb3FB Feedback band 6
    number(1872, 0.0f),  // Mb3Look Look-ahead time band 6
    number(2512, 0.04f),  // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),  // Mb3Dete Detection type band 7
    number(889, 1.0f),  // Mb3FB Feedback band 7
    number(1873, 0.0f),  // Mb3Look Look-ahead time band 7
    number(2513, 0.04f),  // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),  // Mb3ChSe Channel separation band 8
};
constexpr PresetStep kMb3DetectionPart2_8005[] = {
    number(858, 0.8f),  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),  // Mb3Dete Detection type band 6
    number(888, 0.0f),  // Mb3FB Feedback band 6
    number(1872, 2.0f),  // Mb3Look Look-ahead time band 6
    number(2512, 0.01f),  // Mb3LimD Limiter attack distortion band 6
    number(859, 0.8f),  // Mb3ChSe Channel separation band 7
    text(879, "RMS (improved)"),  // Mb3Dete Detection type band 7
    number(889, 0.0f),  // Mb3FB Feedback band 7
    number(1873, 2.0f),  // Mb3Look Look-ahead time band 7
    number(2513, 0.01f),  // Mb3LimD Limiter attack distortion band 7
    number(860, 0.8f),  // Mb3ChSe Channel separation band 8
};
constexpr PresetStep kMb3DetectionPart2_1e002[] = {
    number(858, 0.0f),  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),  // Mb3Dete Detection type band 6
    number(888, 0.0f),  // Mb3FB Feedback band 6
    number(1872, 1.1f),  // Mb3Look Look-ahead time band 6
    number(2512, 0.04f),  // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),  // Mb3ChSe Channel separation band 7
    text(879, "RMS (improved)"),  // Mb3Dete Detection type band 7
    number(889, 0.0f),  // Mb3FB Feedback band 7
    number(1873, 0.9f),  // Mb3Look Look-ahead time band 7
    number(2513, 0.04f),  // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),  // Mb3ChSe Channel separation band 8
};
constexpr PresetStep kMb3DetectionPart2_1e003_1e004[] = {
    number(858, 0.0f),  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),  // Mb3Dete Detection type band 6
    number(888, 0.0f),  // Mb3FB Feedback band 6
    number(1872, 1.1f),  // Mb3Look Look-ahead time band 6
    number(2512, 0.01f),  // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),  // Mb3ChSe Channel separation band 7
    text(879, "RMS (improved)"),  // Mb3Dete Detection type band 7
    number(889, 0.0f),  // Mb3FB Feedback band 7
    number(1873, 0.9f),  // Mb3Look Look-ahead time band 7
    number(2513, 0.01f),  // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),  // Mb3ChSe Channel separation band 8
};
constexpr PresetStep kMb3DetectionPart3_20001[] = {
    text(880, "Peak"),  // Mb3Dete Detection type band 8
    number(890, 1.0f),  // Mb3FB Feedback band 8
    number(1874, 0.0f),  // Mb3Look Look-ahead time band 8
    number(2514, 0.04f),  // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),  // Mb3Dete Detection type band 9
    number(891, 1.0f),  // Mb3FB Feedback band 9
    number(1875, 0.0f),  // Mb3Look Look-ahead time band 9
    number(2515, 0.04f),  // Mb3LimD Limiter attack distortion band 9
};
constexpr PresetStep kMb3DetectionPart3_8005[] = {
    text(880, "RMS (improved)"),  // Mb3Dete Detection type band 8
    number(890, 0.0f),  // Mb3FB Feedback band 8
    number(1874, 2.0f),  // Mb3Look Look-ahead time band 8
    number(2514, 0.01f),  // Mb3LimD Limiter attack distortion band 8
    number(861, 0.8f),  // Mb3ChSe Channel separation band 9
    text(881, "RMS (improved)"),  // Mb3Dete Detection type band 9
    number(891, 0.0f),  // Mb3FB Feedback band 9
    number(1875, 2.0f),  // Mb3Look Look-ahead time band 9
    number(2515, 0.01f),  // Mb3LimD Limiter attack distortion band 9
};
constexpr PresetStep kMb3DetectionPart3_1e002[] = {
    text(880, "RMS (improved)"),  // Mb3Dete Detection type band 8
    number(890, 0.0f),  // Mb3FB Feedback band 8
    number(1874, 0.7f),  // Mb3Look Look-ahead time band 8
    number(2514, 0.04f),  // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),  // Mb3ChSe Channel separation band 9
    text(881, "RMS (improved)"),  // Mb3Dete Detection type band 9
    number(891, 0.0f),  // Mb3FB Feedback band 9
    number(1875, 0.5f),  // Mb3Look Look-ahead time band 9
    number(2515, 0.04f),  // Mb3LimD Limiter attack distortion band 9
};
constexpr PresetStep kMb3DetectionPart3_1e003_1e004[] = {
    text(880, "RMS (improved)"),  // Mb3Dete Detection type band 8
    number(890, 0.0f),  // Mb3FB Feedback band 8
    number(1874, 0.7f),  // Mb3Look Look-ahead time band 8
    number(2514, 0.01f),  // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),  // Mb3ChSe Channel separation band 9
    text(881, "RMS (improved)"),  // Mb3Dete Detection type band 9
    number(891, 0.0f),  // Mb3FB Feedback band 9
    number(1875, 0.5f),  // Mb3Look Look-ahead time band 9
    number(2515, 0.01f),  // Mb3LimD Limiter attack distortion band 9
};

constexpr PresetStep kMb3Tweaks_1e003_1e004[] = {
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5677999f),           // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 22.400469f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5677999f),           // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 11.714509f),           // MB3RmsBS RMS block size band 3
    number(2673, 1.5677999f),           // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 6.8572545f),           // MB3RmsBS RMS block size band 4
    number(2674, 1.5677999f),           // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 4.400055f),            // MB3RmsBS RMS block size band 5
    number(2675, 1.5677999f),           // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 3.165741f),            // MB3RmsBS RMS block size band 6
    number(2676, 1.5677999f),           // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.5666797f),           // MB3RmsBS RMS block size band 7
    number(2677, 1.5677999f),           // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.2775574f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5677999f),           // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.136003f),            // MB3RmsBS RMS block size band 9
    number(2679, 1.5677999f),           // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMb5Main_20001[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    number(3183, 3.0418816f),           // Mb5Dens Density
    number(3184, 5.43988f),             // Mb5Aggr Aggressiveness
    number(3185, 10.0021515f),          // Mb5Drive Drive
    number(3186, 0.1f),                 // Mb5Amp Output level
    number(3187, 7.0112314f),           // Mb5AttM Attack multiplier
    number(3188, 0.2713989f),           // Mb5RelM Release multiplier
    flag(3191, 1),                      // Mb5HiMed Hide median
    number(3193, 9.0f),                 // Mb5Bands Number of bands
    number(3194, 0.73147494f),          // Mb5Flat Flat frequency response
    flag(3195, 1),                      // Mb5FlatT Flat band tops
    number(3196, 0.65f),                // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 0.0f),                 // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.3f),                 // Mb5Coup Band coupling
    flag(3199, 1),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.2f),                 // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.71f),                // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.07f),                // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.09f),                // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.09f),                // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.07f),                // Mb5LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMb5Main_8005[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    number(3183, 1.0f),                 // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 1.9945912f),           // Mb5Drive Drive
    number(3186, 1.0f),                 // Mb5Amp Output level
    number(3187, 1.0f),                 // Mb5AttM Attack multiplier
    number(3188, 1.0f),                 // Mb5RelM Release multiplier
    flag(3191, 1),                      // Mb5HiMed Hide median
    number(3193, 3.0f),                 // Mb5Bands Number of bands
    number(3194, 0.5048477f),           // Mb5Flat Flat frequency response
    flag(3195, 1),                      // Mb5FlatT Flat band tops
    number(3196, 0.54f),                // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 326.6964f),            // M5GStpW Release Gate Stop
    number(3795, 1035.9509f),           // Mb5GatW Gate level
    number(3198, 0.25f),                // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.75f),                // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.75f),                // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.25f),                // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.01f),                // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.25f),                // Mb5LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMb5Main_1e002[] = {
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
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 3.2028036f),           // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.0f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.71f),                // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.71f),                // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.0f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.0f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMb5Main_1e003[] = {
    flag(3182, 0),                      // Mb5Enab Enabled
    number(3183, 0.7081975f),           // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 3.998234f),            // Mb5Drive Drive
    number(3186, 0.57f),                // Mb5Amp Output level
    number(3187, 10.0f),                // Mb5AttM Attack multiplier
    number(3188, 10.0f),                // Mb5RelM Release multiplier
    flag(3191, 1),                      // Mb5HiMed Hide median
    number(3193, 9.0f),                 // Mb5Bands Number of bands
    number(3194, 0.01f),                // Mb5Flat Flat frequency response
    flag(3195, 1),                      // Mb5FlatT Flat band tops
    number(3196, 0.07f),                // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 3.2028036f),           // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.0f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.71f),                // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.71f),                // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.0f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.0f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMb5Main_1e004[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    number(3183, 0.6307312f),           // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 3.998234f),            // Mb5Drive Drive
    number(3186, 0.5f),                 // Mb5Amp Output level
    number(3187, 10.0f),                // Mb5AttM Attack multiplier
    number(3188, 6.4040074f),           // Mb5RelM Release multiplier
    flag(3191, 1),                      // Mb5HiMed Hide median
    number(3193, 9.0f),                 // Mb5Bands Number of bands
    number(3194, 0.50484765f),          // Mb5Flat Flat frequency response
    flag(3195, 1),                      // Mb5FlatT Flat band tops
    number(3196, 0.54f),                // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 3.2028036f),           // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.0f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.71f),                // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.71f),                // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.0f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.0f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMb5BandsPart1_20001[] = {
    number(3207, 40.0f),  // Mb5Frq01 Center frequency band 1
    number(3217, 295.84644f),  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 9.602503f),  // M4AThres Max Attack Speed band 1
    flag(3766, 1),  // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),  // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 100.0f),  // Mb5Frq02 Center frequency band 2
    number(3218, 295.82358f),  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 8.825037f),  // M4AThres Max Attack Speed band 2
    flag(3767, 1),  // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),  // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 210.0f),  // Mb5Frq03 Center frequency band 3
    number(3219, 295.8665f),  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 9.869333f),  // M4AThres Max Attack Speed band 3
    flag(3768, 1),  // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),  // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 420.0f),  // Mb5Frq04 Center frequency band 4
    number(3220, 202.88438f),  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 10.330346f),  // M4AThres Max Attack Speed band 4
    flag(3769, 1),  // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),  // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 4
};
constexpr PresetStep kMb5BandsPart1_8005[] = {
    number(3207, 39.873596f),  // Mb5Frq01 Center frequency band 1
    number(3217, 400.02246f),  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 15.014947f),  // M4AThres Max Attack Speed band 1
    flag(3766, 1),  // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),  // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 1499.5127f),  // Mb5Frq02 Center frequency band 2
    number(3218, 100.04096f),  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 15.015013f),  // M4AThres Max Attack Speed band 2
    flag(3767, 1),  // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),  // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 15000.003f),  // Mb5Frq03 Center frequency band 3
    number(3219, 40.031628f),  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 15.010309f),  // M4AThres Max Attack Speed band 3
    flag(3768, 1),  // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),  // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 16285.714f),  // Mb5Frq04 Center frequency band 4
    number(3220, 4.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 50.0f),  // M4AThres Max Attack Speed band 4
    flag(3769, 1),  // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),  // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 4
};
constexpr PresetStep kMb5BandsPart1_1e002[] = {
    number(3207, 26.19939f),  // Mb5Frq01 Center frequency band 1
    number(3217, 485.29025f),  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 50.0f),  // M4AThres Max Attack Speed band 1
    flag(3766, 1),  // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 133.39258f),  // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 59.04453f),  // Mb5Frq02 Center frequency band 2
    number(3218, 485.28964f),  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 50.0f),  // M4AThres Max Attack Speed band 2
    flag(3767, 1),  // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 133.61295f),  // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 131.00323f),  // Mb5Frq03 Center frequency band 3
    number(3219, 485.2899f),  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 50.0f),  // M4AThres Max Attack Speed band 3
    flag(3768, 1),  // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 133.61295f),  // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 295.73288f),  // Mb5Frq04 Center frequency band 4
    number(3220, 485.38782f),  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 50.0f),  // M4AThres Max Attack Speed band 4
    flag(3769, 1),  // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 133.99928f),  // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 4
};
constexpr PresetStep kMb5BandsPart1_1e003_1e004[] = {
    number(3207, 26.19939f),  // Mb5Frq01 Center frequency band 1
    number(3217, 485.29025f),  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 50.0f),  // M4AThres Max Attack Speed band 1
    flag(3766, 1),  // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 133.39258f),  // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 59.04453f),  // Mb5Frq02 Center frequency band 2
    number(3218, 485.28964f),  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 50.0f),  // M4AThres Max Attack Speed band 2
    flag(3767, 1),  // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 133.04408f),  // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 131.00323f),  // Mb5Frq03 Center frequency band 3
    number(3219, 485.2899f),  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 50.0f),  // M4AThres Max Attack Speed band 3
    flag(3768, 1),  // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 133.04408f),  // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 295.73288f),  // Mb5Frq04 Center frequency band 4
    number(3220, 485.38782f),  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 50.0f),  // M4AThres Max Attack Speed band 4
    flag(3769, 1),  // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 133.42921f),  // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 4
};
constexpr PresetStep kMb5BandsPart2_8005[] = {
    number(3211, 17571.428f),  // Mb5Frq05 Center frequency band 5
    number(3221, 4.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 50.0f),  // M4AThres Max Attack Speed band 5
    flag(3770, 1),  // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),  // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 18857.143f),  // Mb5Frq06 Center frequency band 6
    number(3222, 4.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 50.0f),  // M4AThres Max Attack Speed band 6
    flag(3771, 1),  // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),  // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 20142.857f),  // Mb5Frq07 Center frequency band 7
    number(3223, 4.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),  // M4AThres Max Attack Speed band 7
    flag(3772, 1),  // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),  // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 21428.572f),  // Mb5Frq08 Center frequency band 8
    number(3224, 4.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 50.0f),  // M4AThres Max Attack Speed band 8
    flag(3773, 1),  // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),  // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 22714.287f),  // Mb5Frq09 Center frequency band 9
    number(3225, 4.0f),  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),  // M4AThres Max Attack Speed band 9
    flag(3774, 1),  // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),  // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 2500.3542f),  // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 50.0f),  // M5RThres Max Release Speed band 1
    flag(3776, 1),  // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 1.0f),  // M5NSlowR Release Shape band 1
    number(3297, 0.0f),  // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.00025f),  // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),  // M5RNonL Exponential Release band 1
    number(3268, 2500.2087f),  // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 50.0f),  // M5RThres Max Release Speed band 2
    flag(3777, 1),  // M5NSlAuR Auto Fix Release Shape band 2
};
constexpr PresetStep kMb5BandsPart2_1e002[] = {
    number(3211, 676.6394f),  // Mb5Frq05 Center frequency band 5
    number(3221, 485.28946f),  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 50.0f),  // M4AThres Max Attack Speed band 5
    flag(3770, 1),  // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 133.51f),  // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 1575.3815f),  // Mb5Frq06 Center frequency band 6
    number(3222, 485.28867f),  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 50.0f),  // M4AThres Max Attack Speed band 6
    flag(3771, 1),  // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 133.43895f),  // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 3471.415f),  // Mb5Frq07 Center frequency band 7
    number(3223, 485.28964f),  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),  // M4AThres Max Attack Speed band 7
    flag(3772, 1),  // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 133.51f),  // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 7388.1353f),  // Mb5Frq08 Center frequency band 8
    number(3224, 485.0699f),  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 50.0f),  // M4AThres Max Attack Speed band 8
    flag(3773, 1),  // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 133.24593f),  // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 14763.748f),  // Mb5Frq09 Center frequency band 9
};
constexpr PresetStep kMb5BandsPart2_1e003_1e004[] = {
    number(3211, 676.6394f),  // Mb5Frq05 Center frequency band 5
    number(3221, 485.28946f),  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 50.0f),  // M4AThres Max Attack Speed band 5
    flag(3770, 1),  // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 133.51f),  // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 1575.3815f),  // Mb5Frq06 Center frequency band 6
    number(3222, 485.28867f),  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 50.0f),  // M4AThres Max Attack Speed band 6
    flag(3771, 1),  // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 133.43895f),  // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 3471.415f),  // Mb5Frq07 Center frequency band 7
    number(3223, 485.28964f),  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),  // M4AThres Max Attack Speed band 7
    flag(3772, 1),  // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 133.51f),  // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 7388.1353f),  // Mb5Frq08 Center frequency band 8
    number(3224, 485.0699f),  // Si2Dwn Attack (time to drop 86% in ms) band 8
};

constexpr PresetStep kMb5BandsPart3_20001[] = {
    number(3305, 0.27f),  // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.025f),  // M5RTSpd Release Oil Temperature Rise Speed band 9
    number(3325, 0.0f),  // M5RNonL Exponential Release band 9
    number(3657, 4.0f),  // M4GSpd Release Gate Speed band 1
    number(3667, 0.0f),  // M4GStp Release Gate Stop band 1
    number(3677, 292.85208f),  // M4GSlw Release Gate Slowdown band 1
    number(3658, 4.0f),  // M4GSpd Release Gate Speed band 2
    number(3668, 0.0f),  // M4GStp Release Gate Stop band 2
};
constexpr PresetStep kMb5BandsPart3_8005[] = {
    number(3305, 0.0f),  // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.00025f),  // M5RTSpd Release Oil Temperature Rise Speed band 9
    number(3325, 0.0f),  // M5RNonL Exponential Release band 9
    number(3657, 3.0f),  // M4GSpd Release Gate Speed band 1
    number(3667, 0.0f),  // M4GStp Release Gate Stop band 1
    number(3677, 512.0f),  // M4GSlw Release Gate Slowdown band 1
    number(3658, 3.0f),  // M4GSpd Release Gate Speed band 2
    number(3668, 0.0f),  // M4GStp Release Gate Stop band 2
};
constexpr PresetStep kMb5BandsPart3_1e002_1e003_1e004[] = {
    number(3305, 0.1f),  // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.025f),  // M5RTSpd Release Oil Temperature Rise Speed band 9
    number(3325, 0.0f),  // M5RNonL Exponential Release band 9
    number(3657, 6.0f),  // M4GSpd Release Gate Speed band 1
    number(3667, 28.11206f),  // M4GStp Release Gate Stop band 1
    number(3677, 2067.6072f),  // M4GSlw Release Gate Slowdown band 1
    number(3658, 6.0f),  // M4GSpd Release Gate Speed band 2
    number(3668, 28.11206f),  // M4GStp Release Gate Stop band 2
};
constexpr PresetStep kMb5BandsPart4_20001[] = {
    number(3678, 292.85208f),  // M4GSlw Release Gate Slowdown band 2
    number(3659, 4.0f),  // M4GSpd Release Gate Speed band 3
    number(3669, 0.0f),  // M4GStp Release Gate Stop band 3
    number(3679, 292.85208f),  // M4GSlw Release Gate Slowdown band 3
    number(3660, 4.0f),  // M4GSpd Release Gate Speed band 4
    number(3670, 0.0f),  // M4GStp Release Gate Stop band 4
    number(3680, 292.8584f),  // M4GSlw Release Gate Slowdown band 4
    number(3661, 4.0f),  // M4GSpd Release Gate Speed band 5
    number(3671, 0.0f),  // M4GStp Release Gate Stop band 5
    number(3681, 292.85208f),  // M4GSlw Release Gate Slowdown band 5
    number(3662, 4.0f),  // M4GSpd Release Gate Speed band 6
    number(3672, 0.0f),  // M4GStp Release Gate Stop band 6
    number(3682, 292.85852f),  // M4GSlw Release Gate Slowdown band 6
    number(3663, 4.0f),  // M4GSpd Release Gate Speed band 7
    number(3673, 0.0f),  // M4GStp Release Gate Stop band 7
    number(3683, 292.85208f),  // M4GSlw Release Gate Slowdown band 7
    number(3664, 4.0f),  // M4GSpd Release Gate Speed band 8
    number(3674, 0.0f),  // M4GStp Release Gate Stop band 8
    number(3684, 292.85208f),  // M4GSlw Release Gate Slowdown band 8
};
constexpr PresetStep kMb5BandsPart4_8005[] = {
    number(3678, 512.0f),  // M4GSlw Release Gate Slowdown band 2
    number(3659, 3.0f),  // M4GSpd Release Gate Speed band 3
    number(3669, 0.0f),  // M4GStp Release Gate Stop band 3
    number(3679, 512.0f),  // M4GSlw Release Gate Slowdown band 3
    number(3660, 4.0f),  // M4GSpd Release Gate Speed band 4
    number(3670, 0.0f),  // M4GStp Release Gate Stop band 4
    number(3680, 512.0f),  // M4GSlw Release Gate Slowdown band 4
    number(3661, 4.0f),  // M4GSpd Release Gate Speed band 5
    number(3671, 0.0f),  // M4GStp Release Gate Stop band 5
    number(3681, 512.0f),  // M4GSlw Release Gate Slowdown band 5
    number(3662, 4.0f),  // M4GSpd Release Gate Speed band 6
    number(3672, 0.0f),  // M4GStp Release Gate Stop band 6
    number(3682, 512.0f),  // M4GSlw Release Gate Slowdown band 6
    number(3663, 4.0f),  // M4GSpd Release Gate Speed band 7
    number(3673, 0.0f),  // M4GStp Release Gate Stop band 7
    number(3683, 512.0f),  // M4GSlw Release Gate Slowdown band 7
    number(3664, 4.0f),  // M4GSpd Release Gate Speed band 8
    number(3674, 0.0f),  // M4GStp Release Gate Stop band 8
    number(3684, 512.0f),  // M4GSlw Release Gate Slowdown band 8
};
constexpr PresetStep kMb5BandsPart4_1e002_1e003_1e004[] = {
    number(3678, 2059.808f),  // M4GSlw Release Gate Slowdown band 2
    number(3659, 6.0f),  // M4GSpd Release Gate Speed band 3
    number(3669, 28.11206f),  // M4GStp Release Gate Stop band 3
    number(3679, 1304.929f),  // M4GSlw Release Gate Slowdown band 3
    number(3660, 6.0f),  // M4GSpd Release Gate Speed band 4
    number(3670, 28.11206f),  // M4GStp Release Gate Stop band 4
    number(3680, 1031.6251f),  // M4GSlw Release Gate Slowdown band 4
    number(3661, 6.0f),  // M4GSpd Release Gate Speed band 5
    number(3671, 28.11206f),  // M4GStp Release Gate Stop band 5
    number(3681, 752.04913f),  // M4GSlw Release Gate Slowdown band 5
    number(3662, 6.0f),  // M4GSpd Release Gate Speed band 6
    number(3672, 28.11206f),  // M4GStp Release Gate Stop band 6
    number(3682, 652.6092f),  // M4GSlw Release Gate Slowdown band 6
    number(3663, 6.0f),  // M4GSpd Release Gate Speed band 7
    number(3673, 28.11206f),  // M4GStp Release Gate Stop band 7
    number(3683, 519.66034f),  // M4GSlw Release Gate Slowdown band 7
    number(3664, 6.0f),  // M4GSpd Release Gate Speed band 8
    number(3674, 28.11206f),  // M4GStp Release Gate Stop band 8
    number(3684, 410.5643f),  // M4GSlw Release Gate Slowdown band 8
};
constexpr PresetStep kMb5BandsPart5_20001[] = {
    number(3665, 4.0f),  // M4GSpd Release Gate Speed band 9
    number(3675, 0.0f),  // M4GStp Release Gate Stop band 9
    number(3685, 319.60037f),  // M4GSlw Release Gate Slowdown band 9
    number(3736, 1.0f),  // Mb5Dens Density drive band 1
    number(3327, 32778.863f),  // Mb5Thre Threshold level band 1
    number(3337, 1.0f),  // Si2Knee Knee band 1
    number(3387, 1.57f),  // Mb5AmpO Output Level band 1
    number(3737, 1.0f),  // Mb5Dens Density drive band 2
    number(3328, 32779.082f),  // Mb5Thre Threshold level band 2
    number(3338, 1.0f),  // Si2Knee Knee band 2
    number(3388, 1.35f),  // Mb5AmpO Output Level band 2
    number(3738, 1.0f),  // Mb5Dens Density drive band 3
    number(3329, 32783.47f),  // Mb5Thre Threshold level band 3
    number(3339, 1.0f),  // Si2Knee Knee band 3
    number(3389, 1.21f),  // Mb5AmpO Output Level band 3
    number(3739, 1.0f),  // Mb5Dens Density drive band 4
    number(3330, 32778.863f),  // Mb5Thre Threshold level band 4
    number(3340, 1.0f),  // Si2Knee Knee band 4
    number(3390, 1.06f),  // Mb5AmpO Output Level band 4
    number(3740, 1.0f),  // Mb5Dens Density drive band 5
    number(3331, 32778.863f),  // Mb5Thre Threshold level band 5
    number(3341, 1.0f),  // Si2Knee Knee band 5
    number(3391, 1.01f),  // Mb5AmpO Output Level band 5
    number(3741, 1.0f),  // Mb5Dens Density drive band 6
    number(3332, 32778.863f),  // Mb5Thre Threshold level band 6
    number(3342, 1.0f),  // Si2Knee Knee band 6
    number(3392, 1.21f),  // Mb5AmpO Output Level band 6
    number(3742, 1.0f),  // Mb5Dens Density drive band 7
    number(3333, 32778.863f),  // Mb5Thre Threshold level band 7
    number(3343, 1.0f),  // Si2Knee Knee band 7
    number(3393, 1.18f),  // Mb5AmpO Output Level band 7
    number(3743, 1.0f),  // Mb5Dens Density drive band 8
    number(3334, 32778.863f),  // Mb5Thre Threshold level band 8
    number(3344, 1.0f),  // Si2Knee Knee band 8
    number(3394, 1.18f),  // Mb5AmpO Output Level band 8
    number(3744, 1.0f),  // Mb5Dens Density drive band 9
};
constexpr PresetStep kMb5BandsPart5_8005[] = {
    number(3665, 4.0f),  // M4GSpd Release Gate Speed band 9
    number(3675, 0.0f),  // M4GStp Release Gate Stop band 9
    number(3685, 512.0f),  // M4GSlw Release Gate Slowdown band 9
    number(3736, 1.0f),  // Mb5Dens Density drive band 1
    number(3327, 8227.832f),  // Mb5Thre Threshold level band 1
    number(3337, 12.0f),  // Si2Knee Knee band 1
    number(3387, 1.0f),  // Mb5AmpO Output Level band 1
    number(3737, 1.0f),  // Mb5Dens Density drive band 2
    number(3328, 8228.33f),  // Mb5Thre Threshold level band 2
    number(3338, 12.0f),  // Si2Knee Knee band 2
    number(3388, 1.0f),  // Mb5AmpO Output Level band 2
    number(3738, 1.0f),  // Mb5Dens Density drive band 3
    number(3329, 3276.7893f),  // Mb5Thre Threshold level band 3
    number(3339, 12.0f),  // Si2Knee Knee band 3
    number(3389, 1.0f),  // Mb5AmpO Output Level band 3
    number(3739, 1.0f),  // Mb5Dens Density drive band 4
    number(3330, 8192.0f),  // Mb5Thre Threshold level band 4
    number(3340, 10.0f),  // Si2Knee Knee band 4
    number(3390, 1.0f),  // Mb5AmpO Output Level band 4
    number(3740, 1.0f),  // Mb5Dens Density drive band 5
    number(3331, 8202.365f),  // Mb5Thre Threshold level band 5
    number(3341, 10.0f),  // Si2Knee Knee band 5
    number(3391, 1.0f),  // Mb5AmpO Output Level band 5
    number(3741, 1.0f),  // Mb5Dens Density drive band 6
    number(3332, 8192.0f),  // Mb5Thre Threshold level band 6
    number(3342, 10.0f),  // Si2Knee Knee band 6
    number(3392, 1.0f),  // Mb5AmpO Output Level band 6
    number(3742, 1.0f),  // Mb5Dens Density drive band 7
    number(3333, 8192.0f),  // Mb5Thre Threshold level band 7
    number(3343, 10.0f),  // Si2Knee Knee band 7
    number(3393, 1.0f),  // Mb5AmpO Output Level band 7
    number(3743, 1.0f),  // Mb5Dens Density drive band 8
    number(3334, 8192.0f),  // Mb5Thre Threshold level band 8
    number(3344, 10.0f),  // Si2Knee Knee band 8
    number(3394, 1.0f),  // Mb5AmpO Output Level band 8
    number(3744, 1.0f),  // Mb5Dens Density drive band 9
};
constexpr PresetStep kMb5BandsPart5_1e002_1e003_1e004[] = {
    number(3665, 6.0f),  // M4GSpd Release Gate Speed band 9
    number(3675, 28.11206f),  // M4GStp Release Gate Stop band 9
    number(3685, 326.45123f),  // M4GSlw Release Gate Slowdown band 9
    number(3736, 1.0f),  // Mb5Dens Density drive band 1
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
constexpr PresetStep kMb5BandsPart6_20001[] = {
    number(3335, 32781.164f),  // Mb5Thre Threshold level band 9
    number(3345, 1.0f),  // Si2Knee Knee band 9
    number(3395, 1.19f),  // Mb5AmpO Output Level band 9
    number(3617, 2097152.0f),  // Mb5Lim Limit level band 1
    number(3607, 4.0f),  // M5LTIME Limit speed band 1
    flag(3687, 0),  // M5LBC Limit before compress band 1
    number(3618, 2097152.0f),  // Mb5Lim Limit level band 2
    number(3608, 4.0f),  // M5LTIME Limit speed band 2
    flag(3688, 0),  // M5LBC Limit before compress band 2
    number(3619, 2097152.0f),  // Mb5Lim Limit level band 3
    number(3609, 4.0f),  // M5LTIME Limit speed band 3
};
constexpr PresetStep kMb5BandsPart6_8005[] = {
    number(3335, 8192.0f),  // Mb5Thre Threshold level band 9
    number(3345, 10.0f),  // Si2Knee Knee band 9
    number(3395, 1.0f),  // Mb5AmpO Output Level band 9
    number(3617, 23084.8f),  // Mb5Lim Limit level band 1
    number(3607, 20.04752f),  // M5LTIME Limit speed band 1
    flag(3687, 0),  // M5LBC Limit before compress band 1
    number(3618, 32780.12f),  // Mb5Lim Limit level band 2
    number(3608, 9.998991f),  // M5LTIME Limit speed band 2
    flag(3688, 0),  // M5LBC Limit before compress band 2
    number(3619, 16372.431f),  // Mb5Lim Limit level band 3
    number(3609, 5.0198317f),  // M5LTIME Limit speed band 3
};
constexpr PresetStep kMb5BandsPart6_1e002[] = {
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
};
constexpr PresetStep kMb5BandsPart6_1e003_1e004[] = {
    number(3335, 1302.3416f),  // Mb5Thre Threshold level band 9
    number(3345, 0.0f),  // Si2Knee Knee band 9
    number(3395, 1.0f),  // Mb5AmpO Output Level band 9
    number(3617, 41311.18f),  // Mb5Lim Limit level band 1
    number(3607, 7.9869385f),  // M5LTIME Limit speed band 1
    flag(3687, 0),  // M5LBC Limit before compress band 1
    number(3618, 41274.445f),  // Mb5Lim Limit level band 2
    number(3608, 6.1079087f),  // M5LTIME Limit speed band 2
    flag(3688, 0),  // M5LBC Limit before compress band 2
    number(3619, 41394.11f),  // Mb5Lim Limit level band 3
    number(3609, 5.288303f),  // M5LTIME Limit speed band 3
};
constexpr PresetStep kMb5BandsPart7_20001_8005[] = {
    flag(3689, 0),  // M5LBC Limit before compress band 3
    number(3620, 2097152.0f),  // Mb5Lim Limit level band 4
    number(3610, 4.0f),  // M5LTIME Limit speed band 4
    flag(3690, 0),  // M5LBC Limit before compress band 4
    number(3621, 2097152.0f),  // Mb5Lim Limit level band 5
    number(3611, 4.0f),  // M5LTIME Limit speed band 5
    flag(3691, 0),  // M5LBC Limit before compress band 5
    number(3622, 2097152.0f),  // Mb5Lim Limit level band 6
    number(3612, 4.0f),  // M5LTIME Limit speed band 6
    flag(3692, 0),  // M5LBC Limit before compress band 6
    number(3623, 2097152.0f),  // Mb5Lim Limit level band 7
    number(3613, 4.0f),  // M5LTIME Limit speed band 7
    flag(3693, 0),  // M5LBC Limit before compress band 7
    number(3624, 2097152.0f),  // Mb5Lim Limit level band 8
    number(3614, 4.0f),  // M5LTIME Limit speed band 8
    flag(3694, 0),  // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),  // Mb5Lim Limit level band 9
    number(3615, 4.0f),  // M5LTIME Limit speed band 9
    flag(3695, 0),  // M5LBC Limit before compress band 9
};
constexpr PresetStep kMb5BandsPart7_1e002[] = {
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
};
constexpr PresetStep kMb5BandsPart7_1e003_1e004[] = {
    flag(3689, 0),  // M5LBC Limit before compress band 3
    number(3620, 41440.32f),  // Mb5Lim Limit level band 4
    number(3610, 4.1981425f),  // M5LTIME Limit speed band 4
    flag(3690, 0),  // M5LBC Limit before compress band 4
    number(3621, 41440.32f),  // Mb5Lim Limit level band 5
    number(3611, 3.600362f),  // M5LTIME Limit speed band 5
    flag(3691, 0),  // M5LBC Limit before compress band 5
    number(3622, 41311.18f),  // Mb5Lim Limit level band 6
    number(3612, 2.9720407f),  // M5LTIME Limit speed band 6
    flag(3692, 0),  // M5LBC Limit before compress band 6
    number(3623, 41347.953f),  // Mb5Lim Limit level band 7
    number(3613, 2.6049922f),  // M5LTIME Limit speed band 7
    flag(3693, 0),  // M5LBC Limit before compress band 7
    number(3624, 32852.117f),  // Mb5Lim Limit level band 8
    number(3614, 2.2927427f),  // M5LTIME Limit speed band 8
    flag(3694, 0),  // M5LBC Limit before compress band 8
    number(3625, 26015.557f),  // Mb5Lim Limit level band 9
    number(3615, 1.9777694f),  // M5LTIME Limit speed band 9
    flag(3695, 0),  // M5LBC Limit before compress band 9
};
constexpr PresetStep kMb5BandsPart8_20001[] = {
    number(3397, 0.5f),  // Mb5FB Feedback band 1
    number(3407, 1000.0f),  // Mb5Rat Ratio band 1
    number(3347, 0.5f),  // Mb5ChSe Channel separation band 1
    text(3357, "Peak"),  // Mb5Dete Detection type band 1
    number(3367, 1.0f),  // M4Peak Peak mode band 1
    flag(3377, 1),  // M4B1770 ITU-BS.1770 band 1
    number(3427, 5.0f),  // M4Ahead Lookahead (ms) band 1
    number(3417, 200.0f),  // M4LPFS Lowpass Filter frequency band 1
    number(3398, 0.5f),  // Mb5FB Feedback band 2
    number(3408, 1000.0f),  // Mb5Rat Ratio band 2
    number(3348, 0.5f),  // Mb5ChSe Channel separation band 2
    text(3358, "Peak"),  // Mb5Dete Detection type band 2
    number(3368, 1.0f),  // M4Peak Peak mode band 2
    flag(3378, 1),  // M4B1770 ITU-BS.1770 band 2
};
constexpr PresetStep kMb5BandsPart8_8005[] = {
    number(3397, 1.0f),  // Mb5FB Feedback band 1
    number(3407, 1.5047287f),  // Mb5Rat Ratio band 1
    number(3347, 1.0f),  // Mb5ChSe Channel separation band 1
    text(3357, "Peak"),  // Mb5Dete Detection type band 1
    number(3367, 1.0f),  // M4Peak Peak mode band 1
    flag(3377, 0),  // M4B1770 ITU-BS.1770 band 1
    number(3427, 3.0f),  // M4Ahead Lookahead (ms) band 1
    number(3417, 40.422684f),  // M4LPFS Lowpass Filter frequency band 1
    number(3398, 1.0f),  // Mb5FB Feedback band 2
    number(3408, 1.4970145f),  // Mb5Rat Ratio band 2
    number(3348, 1.0f),  // Mb5ChSe Channel separation band 2
    text(3358, "Peak"),  // Mb5Dete Detection type band 2
    number(3368, 1.0f),  // M4Peak Peak mode band 2
    flag(3378, 0),  // M4B1770 ITU-BS.1770 band 2
};
constexpr PresetStep kMb5BandsPart8_1e002_1e003_1e004[] = {
    number(3397, 0.0f),  // Mb5FB Feedback band 1
    number(3407, 1000.0f),  // Mb5Rat Ratio band 1
    number(3347, 0.0f),  // Mb5ChSe Channel separation band 1
    text(3357, "RMS (improved)"),  // Mb5Dete Detection type band 1
    number(3367, 1.0f),  // M4Peak Peak mode band 1
    flag(3377, 0),  // M4B1770 ITU-BS.1770 band 1
    number(3427, 3.95f),  // M4Ahead Lookahead (ms) band 1
    number(3417, 179.77937f),  // M4LPFS Lowpass Filter frequency band 1
    number(3398, 0.0f),  // Mb5FB Feedback band 2
    number(3408, 1000.0f),  // Mb5Rat Ratio band 2
    number(3348, 0.0f),  // Mb5ChSe Channel separation band 2
    text(3358, "RMS (improved)"),  // Mb5Dete Detection type band 2
    number(3368, 1.0f),  // M4Peak Peak mode band 2
    flag(3378, 0),  // M4B1770 ITU-BS.1770 band 2
};
constexpr PresetStep kMb5BandsPart9_20001[] = {
    number(3428, 5.0f),  // M4Ahead Lookahead (ms) band 2
    number(3418, 200.0f),  // M4LPFS Lowpass Filter frequency band 2
    number(3399, 0.5f),  // Mb5FB Feedback band 3
    number(3409, 1000.0f),  // Mb5Rat Ratio band 3
    number(3349, 0.5f),  // Mb5ChSe Channel separation band 3
    text(3359, "Peak"),  // Mb5Dete Detection type band 3
    number(3369, 1.0f),  // M4Peak Peak mode band 3
    flag(3379, 1),  // M4B1770 ITU-BS.1770 band 3
    number(3429, 4.04f),  // M4Ahead Lookahead (ms) band 3
    number(3419, 200.0f),  // M4LPFS Lowpass Filter frequency band 3
    number(3400, 0.5f),  // Mb5FB Feedback band 4
    number(3410, 1000.0f),  // Mb5Rat Ratio band 4
    number(3350, 0.5f),  // Mb5ChSe Channel separation band 4
};
constexpr PresetStep kMb5BandsPart9_8005[] = {
    number(3428, 3.0f),  // M4Ahead Lookahead (ms) band 2
    number(3418, 219.63553f),  // M4LPFS Lowpass Filter frequency band 2
    number(3399, 1.0f),  // Mb5FB Feedback band 3
    number(3409, 1.2964597f),  // Mb5Rat Ratio band 3
    number(3349, 1.0f),  // Mb5ChSe Channel separation band 3
    text(3359, "Peak"),  // Mb5Dete Detection type band 3
    number(3369, 1.0f),  // M4Peak Peak mode band 3
    flag(3379, 0),  // M4B1770 ITU-BS.1770 band 3
    number(3429, 3.02f),  // M4Ahead Lookahead (ms) band 3
    number(3419, 4399.693f),  // M4LPFS Lowpass Filter frequency band 3
    number(3400, 1.0f),  // Mb5FB Feedback band 4
    number(3410, 3.0f),  // Mb5Rat Ratio band 4
    number(3350, 0.0f),  // Mb5ChSe Channel separation band 4
};
constexpr PresetStep kMb5BandsPart9_1e002_1e003_1e004[] = {
    number(3428, 3.09f),  // M4Ahead Lookahead (ms) band 2
    number(3418, 179.87378f),  // M4LPFS Lowpass Filter frequency band 2
    number(3399, 0.0f),  // Mb5FB Feedback band 3
    number(3409, 1000.0f),  // Mb5Rat Ratio band 3
    number(3349, 0.0f),  // Mb5ChSe Channel separation band 3
    text(3359, "RMS (improved)"),  // Mb5Dete Detection type band 3
    number(3369, 1.0f),  // M4Peak Peak mode band 3
    flag(3379, 0),  // M4B1770 ITU-BS.1770 band 3
    number(3429, 2.6f),  // M4Ahead Lookahead (ms) band 3
    number(3419, 190.13152f),  // M4LPFS Lowpass Filter frequency band 3
    number(3400, 0.0f),  // Mb5FB Feedback band 4
    number(3410, 1000.0f),  // Mb5Rat Ratio band 4
    number(3350, 0.0f),  // Mb5ChSe Channel separation band 4
};
constexpr PresetStep kMb5BandsPart10_20001[] = {
    text(3360, "Peak"),  // Mb5Dete Detection type band 4
    number(3370, 1.0f),  // M4Peak Peak mode band 4
    flag(3380, 1),  // M4B1770 ITU-BS.1770 band 4
    number(3430, 3.51f),  // M4Ahead Lookahead (ms) band 4
    number(3420, 200.0f),  // M4LPFS Lowpass Filter frequency band 4
    number(3401, 0.5f),  // Mb5FB Feedback band 5
    number(3411, 1000.0f),  // Mb5Rat Ratio band 5
    number(3351, 1.0f),  // Mb5ChSe Channel separation band 5
};
constexpr PresetStep kMb5BandsPart10_1e002[] = {
    text(3360, "RMS (improved)"),  // Mb5Dete Detection type band 4
    number(3370, 1.0f),  // M4Peak Peak mode band 4
    flag(3380, 0),  // M4B1770 ITU-BS.1770 band 4
    number(3430, 2.11f),  // M4Ahead Lookahead (ms) band 4
    number(3420, 190.18098f),  // M4LPFS Lowpass Filter frequency band 4
    number(3401, 0.0f),  // Mb5FB Feedback band 5
    number(3411, 1000.0f),  // Mb5Rat Ratio band 5
    number(3351, 0.0f),  // Mb5ChSe Channel separation band 5
};
constexpr PresetStep kMb5BandsPart10_1e003_1e004[] = {
    text(3360, "RMS (improved)"),  // Mb5Dete Detection type band 4
    number(3370, 1.0f),  // M4Peak Peak mode band 4
    flag(3380, 0),  // M4B1770 ITU-BS.1770 band 4
    number(3430, 2.11f),  // M4Ahead Lookahead (ms) band 4
    number(3420, 200.0f),  // M4LPFS Lowpass Filter frequency band 4
    number(3401, 0.0f),  // Mb5FB Feedback band 5
    number(3411, 1000.0f),  // Mb5Rat Ratio band 5
    number(3351, 0.0f),  // Mb5ChSe Channel separation band 5
};
constexpr PresetStep kMb5BandsPart11_20001[] = {
    text(3361, "Peak"),  // Mb5Dete Detection type band 5
    number(3371, 1.0f),  // M4Peak Peak mode band 5
    flag(3381, 1),  // M4B1770 ITU-BS.1770 band 5
    number(3431, 3.05f),  // M4Ahead Lookahead (ms) band 5
    number(3421, 200.0f),  // M4LPFS Lowpass Filter frequency band 5
    number(3402, 0.5f),  // Mb5FB Feedback band 6
    number(3412, 1000.0f),  // Mb5Rat Ratio band 6
    number(3352, 1.0f),  // Mb5ChSe Channel separation band 6
    text(3362, "Peak"),  // Mb5Dete Detection type band 6
    number(3372, 1.0f),  // M4Peak Peak mode band 6
    flag(3382, 1),  // M4B1770 ITU-BS.1770 band 6
    number(3432, 2.52f),  // M4Ahead Lookahead (ms) band 6
    number(3422, 200.0f),  // M4LPFS Lowpass Filter frequency band 6
};
constexpr PresetStep kMb5BandsPart11_8005[] = {
    text(3361, "Peak"),  // Mb5Dete Detection type band 5
    number(3371, 1.0f),  // M4Peak Peak mode band 5
    flag(3381, 0),  // M4B1770 ITU-BS.1770 band 5
    number(3431, 0.0f),  // M4Ahead Lookahead (ms) band 5
    number(3421, 200.0f),  // M4LPFS Lowpass Filter frequency band 5
    number(3402, 1.0f),  // Mb5FB Feedback band 6
    number(3412, 3.0f),  // Mb5Rat Ratio band 6
    number(3352, 0.0f),  // Mb5ChSe Channel separation band 6
    text(3362, "Peak"),  // Mb5Dete Detection type band 6
    number(3372, 1.0f),  // M4Peak Peak mode band 6
    flag(3382, 0),  // M4B1770 ITU-BS.1770 band 6
    number(3432, 0.0f),  // M4Ahead Lookahead (ms) band 6
    number(3422, 200.0f),  // M4LPFS Lowpass Filter frequency band 6
};
constexpr PresetStep kMb5BandsPart11_1e002[] = {
    text(3361, "RMS (improved)"),  // Mb5Dete Detection type band 5
    number(3371, 1.0f),  // M4Peak Peak mode band 5
    flag(3381, 0),  // M4B1770 ITU-BS.1770 band 5
    number(3431, 1.5f),  // M4Ahead Lookahead (ms) band 5
    number(3421, 190.04427f),  // M4LPFS Lowpass Filter frequency band 5
    number(3402, 0.0f),  // Mb5FB Feedback band 6
    number(3412, 1000.0f),  // Mb5Rat Ratio band 6
    number(3352, 0.0f),  // Mb5ChSe Channel separation band 6
    text(3362, "RMS (improved)"),  // Mb5Dete Detection type band 6
    number(3372, 1.0f),  // M4Peak Peak mode band 6
    flag(3382, 0),  // M4B1770 ITU-BS.1770 band 6
    number(3432, 1.1f),  // M4Ahead Lookahead (ms) band 6
    number(3422, 189.61853f),  // M4LPFS Lowpass Filter frequency band 6
};
constexpr PresetStep kMb5BandsPart11_1e003_1e004[] = {
    text(3361, "RMS (improved)"),  // Mb5Dete Detection type band 5
    number(3371, 1.0f),  // M4Peak Peak mode band 5
    flag(3381, 0),  // M4B1770 ITU-BS.1770 band 5
    number(3431, 1.5f),  // M4Ahead Lookahead (ms) band 5
    number(3421, 200.0f),  // M4LPFS Lowpass Filter frequency band 5
    number(3402, 0.0f),  // Mb5FB Feedback band 6
    number(3412, 1000.0f),  // Mb5Rat Ratio band 6
    number(3352, 0.0f),  // Mb5ChSe Channel separation band 6
    text(3362, "RMS (improved)"),  // Mb5Dete Detection type band 6
    number(3372, 1.0f),  // M4Peak Peak mode band 6
    flag(3382, 0),  // M4B1770 ITU-BS.1770 band 6
    number(3432, 1.1f),  // M4Ahead Lookahead (ms) band 6
    number(3422, 195.26746f),  // M4LPFS Lowpass Filter frequency band 6
};
constexpr PresetStep kMb5BandsPart12_20001[] = {
    number(3403, 0.5f),  // Mb5FB Feedback band 7
    number(3413, 1000.0f),  // Mb5Rat Ratio band 7
    number(3353, 1.0f),  // Mb5ChSe Channel separation band 7
    text(3363, "Peak"),  // Mb5Dete Detection type band 7
    number(3373, 1.0f),  // M4Peak Peak mode band 7
    flag(3383, 1),  // M4B1770 ITU-BS.1770 band 7
    number(3433, 1.49f),  // M4Ahead Lookahead (ms) band 7
    number(3423, 200.0f),  // M4LPFS Lowpass Filter frequency band 7
    number(3404, 0.5f),  // Mb5FB Feedback band 8
    number(3414, 1000.0f),  // Mb5Rat Ratio band 8
    number(3354, 1.0f),  // Mb5ChSe Channel separation band 8
};
constexpr PresetStep kMb5BandsPart12_8005[] = {
    number(3403, 1.0f),  // Mb5FB Feedback band 7
    number(3413, 3.0f),  // Mb5Rat Ratio band 7
    number(3353, 0.0f),  // Mb5ChSe Channel separation band 7
    text(3363, "Peak"),  // Mb5Dete Detection type band 7
    number(3373, 1.0f),  // M4Peak Peak mode band 7
    flag(3383, 0),  // M4B1770 ITU-BS.1770 band 7
    number(3433, 0.0f),  // M4Ahead Lookahead (ms) band 7
    number(3423, 200.0f),  // M4LPFS Lowpass Filter frequency band 7
    number(3404, 1.0f),  // Mb5FB Feedback band 8
    number(3414, 3.0f),  // Mb5Rat Ratio band 8
    number(3354, 0.0f),  // Mb5ChSe Channel separation band 8
};
constexpr PresetStep kMb5BandsPart12_1e002_1e003_1e004[] = {
    number(3403, 0.0f),  // Mb5FB Feedback band 7
    number(3413, 1000.0f),  // Mb5Rat Ratio band 7
    number(3353, 0.0f),  // Mb5ChSe Channel separation band 7
    text(3363, "RMS (improved)"),  // Mb5Dete Detection type band 7
    number(3373, 1.0f),  // M4Peak Peak mode band 7
    flag(3383, 0),  // M4B1770 ITU-BS.1770 band 7
    number(3433, 0.89f),  // M4Ahead Lookahead (ms) band 7
    number(3423, 189.94614f),  // M4LPFS Lowpass Filter frequency band 7
    number(3404, 0.0f),  // Mb5FB Feedback band 8
    number(3414, 1000.0f),  // Mb5Rat Ratio band 8
    number(3354, 0.0f),  // Mb5ChSe Channel separation band 8
};
constexpr PresetStep kMb5BandsPart13_20001[] = {
    text(3364, "Peak"),  // Mb5Dete Detection type band 8
    number(3374, 1.0f),  // M4Peak Peak mode band 8
    flag(3384, 1),  // M4B1770 ITU-BS.1770 band 8
    number(3434, 1.49f),  // M4Ahead Lookahead (ms) band 8
    number(3424, 200.0f),  // M4LPFS Lowpass Filter frequency band 8
    number(3405, 0.5f),  // Mb5FB Feedback band 9
    number(3415, 1000.0f),  // Mb5Rat Ratio band 9
    number(3355, 1.0f),  // Mb5ChSe Channel separation band 9
    text(3365, "Peak"),  // Mb5Dete Detection type band 9
    number(3375, 1.0f),  // M4Peak Peak mode band 9
    flag(3385, 1),  // M4B1770 ITU-BS.1770 band 9
    number(3435, 1.52f),  // M4Ahead Lookahead (ms) band 9
    number(3425, 200.0f),  // M4LPFS Lowpass Filter frequency band 9
    number(3447, 64.0f),  // Mb5Steep Steepness right band 1
    number(3457, 1.0f),  // Mb5FlatV Flat band tops value band 1
};
constexpr PresetStep kMb5BandsPart13_8005[] = {
    text(3364, "Peak"),  // Mb5Dete Detection type band 8
    number(3374, 1.0f),  // M4Peak Peak mode band 8
    flag(3384, 0),  // M4B1770 ITU-BS.1770 band 8
    number(3434, 0.0f),  // M4Ahead Lookahead (ms) band 8
    number(3424, 200.0f),  // M4LPFS Lowpass Filter frequency band 8
    number(3405, 1.0f),  // Mb5FB Feedback band 9
    number(3415, 3.0f),  // Mb5Rat Ratio band 9
    number(3355, 0.0f),  // Mb5ChSe Channel separation band 9
    text(3365, "Peak"),  // Mb5Dete Detection type band 9
    number(3375, 1.0f),  // M4Peak Peak mode band 9
    flag(3385, 0),  // M4B1770 ITU-BS.1770 band 9
    number(3435, 0.0f),  // M4Ahead Lookahead (ms) band 9
    number(3425, 200.0f),  // M4LPFS Lowpass Filter frequency band 9
    number(3447, 64.0f),  // Mb5Steep Steepness right band 1
    number(3457, 0.75f),  // Mb5FlatV Flat band tops value band 1
};
constexpr PresetStep kMb5BandsPart13_1e002_1e003_1e004[] = {
    text(3364, "RMS (improved)"),  // Mb5Dete Detection type band 8
    number(3374, 1.0f),  // M4Peak Peak mode band 8
    flag(3384, 0),  // M4B1770 ITU-BS.1770 band 8
    number(3434, 0.73f),  // M4Ahead Lookahead (ms) band 8
    number(3424, 189.8243f),  // M4LPFS Lowpass Filter frequency band 8
    number(3405, 0.0f),  // Mb5FB Feedback band 9
    number(3415, 1000.0f),  // Mb5Rat Ratio band 9
    number(3355, 0.0f),  // Mb5ChSe Channel separation band 9
    text(3365, "RMS (improved)"),  // Mb5Dete Detection type band 9
    number(3375, 1.0f),  // M4Peak Peak mode band 9
    flag(3385, 0),  // M4B1770 ITU-BS.1770 band 9
    number(3435, 0.49f),  // M4Ahead Lookahead (ms) band 9
    number(3425, 189.9335f),  // M4LPFS Lowpass Filter frequency band 9
    number(3447, 32.0f),  // Mb5Steep Steepness right band 1
    number(3457, 0.83f),  // Mb5FlatV Flat band tops value band 1
};
constexpr PresetStep kMb5BandsPart14_20001[] = {
    number(3438, 64.0f),  // Mb5Steep Steepness left band 2
    number(3448, 64.0f),  // Mb5Steep Steepness right band 2
    number(3458, 1.0f),  // Mb5FlatV Flat band tops value band 2
    number(3439, 64.0f),  // Mb5Steep Steepness left band 3
    number(3449, 64.0f),  // Mb5Steep Steepness right band 3
    number(3459, 1.0f),  // Mb5FlatV Flat band tops value band 3
    number(3440, 64.0f),  // Mb5Steep Steepness left band 4
    number(3450, 64.0f),  // Mb5Steep Steepness right band 4
    number(3460, 1.0f),  // Mb5FlatV Flat band tops value band 4
    number(3441, 64.0f),  // Mb5Steep Steepness left band 5
    number(3451, 64.0f),  // Mb5Steep Steepness right band 5
    number(3461, 1.0f),  // Mb5FlatV Flat band tops value band 5
    number(3442, 64.0f),  // Mb5Steep Steepness left band 6
    number(3452, 64.0f),  // Mb5Steep Steepness right band 6
    number(3462, 1.0f),  // Mb5FlatV Flat band tops value band 6
    number(3443, 64.0f),  // Mb5Steep Steepness left band 7
    number(3453, 64.0f),  // Mb5Steep Steepness right band 7
    number(3463, 1.0f),  // Mb5FlatV Flat band tops value band 7
    number(3444, 64.0f),  // Mb5Steep Steepness left band 8
    number(3454, 64.0f),  // Mb5Steep Steepness right band 8
    number(3464, 1.0f),  // Mb5FlatV Flat band tops value band 8
    number(3445, 64.0f),  // Mb5Steep Steepness left band 9
    number(3465, 1.0f),  // Mb5FlatV Flat band tops value band 9
};
constexpr PresetStep kMb5BandsPart14_8005[] = {
    number(3438, 64.0f),  // Mb5Steep Steepness left band 2
    number(3448, 64.0f),  // Mb5Steep Steepness right band 2
    number(3458, 0.65f),  // Mb5FlatV Flat band tops value band 2
    number(3439, 64.0f),  // Mb5Steep Steepness left band 3
    number(3449, 32.0f),  // Mb5Steep Steepness right band 3
    number(3459, 0.75f),  // Mb5FlatV Flat band tops value band 3
    number(3440, 32.0f),  // Mb5Steep Steepness left band 4
    number(3450, 32.0f),  // Mb5Steep Steepness right band 4
    number(3460, 0.75f),  // Mb5FlatV Flat band tops value band 4
    number(3441, 32.0f),  // Mb5Steep Steepness left band 5
    number(3451, 32.0f),  // Mb5Steep Steepness right band 5
    number(3461, 0.75f),  // Mb5FlatV Flat band tops value band 5
    number(3442, 32.0f),  // Mb5Steep Steepness left band 6
    number(3452, 32.0f),  // Mb5Steep Steepness right band 6
    number(3462, 0.75f),  // Mb5FlatV Flat band tops value band 6
    number(3443, 32.0f),  // Mb5Steep Steepness left band 7
    number(3453, 32.0f),  // Mb5Steep Steepness right band 7
    number(3463, 0.75f),  // Mb5FlatV Flat band tops value band 7
    number(3444, 32.0f),  // Mb5Steep Steepness left band 8
    number(3454, 32.0f),  // Mb5Steep Steepness right band 8
    number(3464, 0.75f),  // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),  // Mb5Steep Steepness left band 9
    number(3465, 0.75f),  // Mb5FlatV Flat band tops value band 9
};
constexpr PresetStep kMb5BandsPart14_1e002_1e003_1e004[] = {
    number(3438, 32.0f),  // Mb5Steep Steepness left band 2
    number(3448, 32.0f),  // Mb5Steep Steepness right band 2
    number(3458, 0.79f),  // Mb5FlatV Flat band tops value band 2
    number(3439, 32.0f),  // Mb5Steep Steepness left band 3
    number(3449, 32.0f),  // Mb5Steep Steepness right band 3
    number(3459, 0.79f),  // Mb5FlatV Flat band tops value band 3
    number(3440, 32.0f),  // Mb5Steep Steepness left band 4
    number(3450, 32.0f),  // Mb5Steep Steepness right band 4
    number(3460, 0.79f),  // Mb5FlatV Flat band tops value band 4
    number(3441, 32.0f),  // Mb5Steep Steepness left band 5
    number(3451, 32.0f),  // Mb5Steep Steepness right band 5
    number(3461, 0.79f),  // Mb5FlatV Flat band tops value band 5
    number(3442, 32.0f),  // Mb5Steep Steepness left band 6
    number(3452, 32.0f),  // Mb5Steep Steepness right band 6
    number(3462, 0.79f),  // Mb5FlatV Flat band tops value band 6
    number(3443, 32.0f),  // Mb5Steep Steepness left band 7
    number(3453, 32.0f),  // Mb5Steep Steepness right band 7
    number(3463, 0.79f),  // Mb5FlatV Flat band tops value band 7
    number(3444, 32.0f),  // Mb5Steep Steepness left band 8
    number(3454, 32.0f),  // Mb5Steep Steepness right band 8
    number(3464, 0.79f),  // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),  // Mb5Steep Steepness left band 9
    number(3465, 0.83f),  // Mb5FlatV Flat band tops value band 9
};

constexpr PresetStep kMb5SpectralBalance_1e002[] = {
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

constexpr PresetStep kMb5SpectralBalance_1e004[] = {
    flag(3880, 1),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3882, 1.0f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3892, 3.3f),                 // Mb5SBCSl Band 1 SBC slope
    number(3902, 0.5f),                 // Mb5SBCPw Band 1 SBC power
    flag(3881, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3883, 1.0f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3893, 3.3f),                 // Mb5SBCSl Band 2 SBC slope
    number(3903, 0.5f),                 // Mb5SBCPw Band 2 SBC power
    number(3884, 1.0f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3894, 3.3f),                 // Mb5SBCSl Band 3 SBC slope
    number(3904, 0.5f),                 // Mb5SBCPw Band 3 SBC power
    number(3885, 1.0f),                 // Mb5SBCTh Band 4 SBC threshold
    number(3895, 3.3f),                 // Mb5SBCSl Band 4 SBC slope
    number(3905, 0.5f),                 // Mb5SBCPw Band 4 SBC power
    number(3886, 1.0f),                 // Mb5SBCTh Band 5 SBC threshold
    number(3896, 3.3f),                 // Mb5SBCSl Band 5 SBC slope
    number(3906, 0.5f),                 // Mb5SBCPw Band 5 SBC power
    number(3887, 1.0f),                 // Mb5SBCTh Band 6 SBC threshold
    number(3897, 3.3f),                 // Mb5SBCSl Band 6 SBC slope
    number(3907, 0.5f),                 // Mb5SBCPw Band 6 SBC power
    number(3888, 1.0f),                 // Mb5SBCTh Band 7 SBC threshold
    number(3898, 3.3f),                 // Mb5SBCSl Band 7 SBC slope
    number(3908, 0.5f),                 // Mb5SBCPw Band 7 SBC power
    number(3889, 1.0f),                 // Mb5SBCTh Band 8 SBC threshold
    number(3899, 3.3f),                 // Mb5SBCSl Band 8 SBC slope
    number(3909, 0.5f),                 // Mb5SBCPw Band 8 SBC power
    number(3890, 1.0f),                 // Mb5SBCTh Band 9 SBC threshold
    number(3900, 3.3f),                 // Mb5SBCSl Band 9 SBC slope
    number(3910, 0.5f),                 // Mb5SBCPw Band 9 SBC power
};

constexpr PresetStep kMb5CouplingPart1_20001[] = {
    number(3467, 1.0f),  // Mb5Coup Band 1 coupling to band 1
    number(3468, 0.1628853f),  // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.04489502f),  // Mb5Coup Band 1 coupling to band 3
    number(3470, 0.013468503f),  // Mb5Coup Band 1 coupling to band 4
    number(3471, 0.003958342f),  // Mb5Coup Band 1 coupling to band 5
    number(3472, 0.001129192f),  // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.00032258f),  // Mb5Coup Band 1 coupling to band 7
    number(3474, 9.3369e-05f),  // Mb5Coup Band 1 coupling to band 8
    number(3475, 4.6246e-05f),  // Mb5Coup Band 1 coupling to band 9
    flag(3567, 1),  // Mb5CoupA Band 1 coupling automatic
    flag(3577, 1),  // Mb5CoupN Band 1 coupling normalize
    number(3477, 0.2360368f),  // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),  // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.27562347f),  // Mb5Coup Band 2 coupling to band 3
};
constexpr PresetStep kMb5CouplingPart1_8005[] = {
    number(3467, 1.0f),  // Mb5Coup Band 1 coupling to band 1
    number(3468, 0.000176771f),  // Mb5Coup Band 1 coupling to band 2
    number(3469, 3.091e-06f),  // Mb5Coup Band 1 coupling to band 3
    number(3470, 0.0f),  // Mb5Coup Band 1 coupling to band 4
    number(3471, 0.0f),  // Mb5Coup Band 1 coupling to band 5
    number(3472, 0.0f),  // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.0f),  // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.0f),  // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.0f),  // Mb5Coup Band 1 coupling to band 9
    flag(3567, 1),  // Mb5CoupA Band 1 coupling automatic
    flag(3577, 1),  // Mb5CoupN Band 1 coupling normalize
    number(3477, 0.001237021f),  // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),  // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.017413719f),  // Mb5Coup Band 2 coupling to band 3
};
constexpr PresetStep kMb5CouplingPart1_1e002_1e003_1e004[] = {
    number(3467, 1.0f),  // Mb5Coup Band 1 coupling to band 1
    number(3468, 0.0f),  // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.0f),  // Mb5Coup Band 1 coupling to band 3
    number(3470, 0.0f),  // Mb5Coup Band 1 coupling to band 4
    number(3471, 0.0f),  // Mb5Coup Band 1 coupling to band 5
    number(3472, 0.0f),  // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.0f),  // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.0f),  // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.0f),  // Mb5Coup Band 1 coupling to band 9
    flag(3567, 1),  // Mb5CoupA Band 1 coupling automatic
    flag(3577, 1),  // Mb5CoupN Band 1 coupling normalize
    number(3477, 0.0f),  // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),  // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.0f),  // Mb5Coup Band 2 coupling to band 3
};
constexpr PresetStep kMb5CouplingPart2_20001[] = {
    number(3480, 0.08268705f),  // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.024301408f),  // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.006932435f),  // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.001980414f),  // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.000573222f),  // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.000283903f),  // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),  // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),  // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.06671266f),  // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.27562347f),  // Mb5Coup Band 3 coupling to band 2
};
constexpr PresetStep kMb5CouplingPart2_8005[] = {
    number(3480, 0.0f),  // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.0f),  // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.0f),  // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.0f),  // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),  // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),  // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),  // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),  // Mb5CoupN Band 2 coupling normalize
    number(3487, 3.091e-06f),  // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.002498375f),  // Mb5Coup Band 3 coupling to band 2
};
constexpr PresetStep kMb5CouplingPart2_1e002_1e003_1e004[] = {
    number(3480, 0.0f),  // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.0f),  // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.0f),  // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.0f),  // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),  // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),  // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),  // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),  // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.0f),  // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.0f),  // Mb5Coup Band 3 coupling to band 2
};
constexpr PresetStep kMb5CouplingPart3_20001[] = {
    number(3489, 1.0f),  // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.3f),  // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.08816886f),  // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.025151828f),  // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.007185221f),  // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.00207973f),  // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.001029854f),  // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),  // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),  // Mb5CoupN Band 3 coupling normalize
};
constexpr PresetStep kMb5CouplingPart3_8005_1e002_1e003_1e004[] = {
    number(3489, 1.0f),  // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.0f),  // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.0f),  // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.0f),  // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.0f),  // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.0f),  // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.0f),  // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),  // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),  // Mb5CoupN Band 3 coupling normalize
};
constexpr PresetStep kMb5CouplingPart4_20001[] = {
    number(3497, 0.020146066f),  // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.08268705f),  // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.3f),  // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),  // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.2938962f),  // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.083839424f),  // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.023950728f),  // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.006932435f),  // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.003430844f),  // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),  // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),  // Mb5CoupN Band 4 coupling normalize
};
constexpr PresetStep kMb5CouplingPart4_8005[] = {
    number(3497, 0.004458176f),  // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.0233685f),  // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.15066758f),  // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),  // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.15159464f),  // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.21106842f),  // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.0f),  // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),  // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),  // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),  // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),  // Mb5CoupN Band 4 coupling normalize
};
constexpr PresetStep kMb5CouplingPart5_20001[] = {
    number(3507, 0.005932616f),  // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.024301408f),  // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.08816886f),  // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.2938962f),  // Mb5Coup Band 5 coupling to band 4
    number(3511, 1.0f),  // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.28526884f),  // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.08149383f),  // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.023588045f),  // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.011650253f),  // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),  // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),  // Mb5CoupN Band 5 coupling normalize
    number(3517, 0.001693389f),  // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.006932435f),  // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.025151828f),  // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.08383945f),  // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.28526884f),  // Mb5Coup Band 6 coupling to band 5
};
constexpr PresetStep kMb5CouplingPart5_8005[] = {
    number(3507, 0.000676457f),  // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.003542538f),  // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.022840392f),  // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.15159467f),  // Mb5Coup Band 5 coupling to band 4
    number(3511, 1.0f),  // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.9459084f),  // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.0f),  // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),  // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),  // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),  // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),  // Mb5CoupN Band 5 coupling normalize
    number(3517, 0.0001689f),  // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.000884403f),  // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.005702156f),  // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.037845932f),  // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.24965216f),  // Mb5Coup Band 6 coupling to band 5
};
constexpr PresetStep kMb5CouplingPart5_1e002_1e003_1e004[] = {
    number(3507, 0.0f),  // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.0f),  // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.0f),  // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.0f),  // Mb5Coup Band 5 coupling to band 4
    number(3511, 1.0f),  // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.0f),  // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.0f),  // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),  // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),  // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),  // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),  // Mb5CoupN Band 5 coupling normalize
    number(3517, 0.0f),  // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.0f),  // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.0f),  // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.0f),  // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.0f),  // Mb5Coup Band 6 coupling to band 5
};
constexpr PresetStep kMb5CouplingPart6_20001[] = {
    number(3522, 1.0f),  // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.2856738f),  // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.08268705f),  // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.04054846f),  // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),  // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),  // Mb5CoupN Band 6 coupling normalize
    number(3527, 0.000483838f),  // Mb5Coup Band 7 coupling to band 1
    number(3528, 0.001980414f),  // Mb5Coup Band 7 coupling to band 2
    number(3529, 0.007185221f),  // Mb5Coup Band 7 coupling to band 3
    number(3530, 0.023950728f),  // Mb5Coup Band 7 coupling to band 4
    number(3531, 0.08149383f),  // Mb5Coup Band 7 coupling to band 5
    number(3532, 0.2856738f),  // Mb5Coup Band 7 coupling to band 6
    number(3533, 1.0f),  // Mb5Coup Band 7 coupling to band 7
    number(3534, 0.28944564f),  // Mb5Coup Band 7 coupling to band 8
    number(3535, 0.13837479f),  // Mb5Coup Band 7 coupling to band 9
    flag(3573, 1),  // Mb5CoupA Band 7 coupling automatic
    flag(3583, 1),  // Mb5CoupN Band 7 coupling normalize
};
constexpr PresetStep kMb5CouplingPart6_8005_1e002_1e003_1e004[] = {
    number(3522, 1.0f),  // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.0f),  // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.0f),  // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.0f),  // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),  // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),  // Mb5CoupN Band 6 coupling normalize
    number(3527, 0.0f),  // Mb5Coup Band 7 coupling to band 1
    number(3528, 0.0f),  // Mb5Coup Band 7 coupling to band 2
    number(3529, 0.0f),  // Mb5Coup Band 7 coupling to band 3
    number(3530, 0.0f),  // Mb5Coup Band 7 coupling to band 4
    number(3531, 0.0f),  // Mb5Coup Band 7 coupling to band 5
    number(3532, 0.0f),  // Mb5Coup Band 7 coupling to band 6
    number(3533, 1.0f),  // Mb5Coup Band 7 coupling to band 7
    number(3534, 0.0f),  // Mb5Coup Band 7 coupling to band 8
    number(3535, 0.0f),  // Mb5Coup Band 7 coupling to band 9
    flag(3573, 1),  // Mb5CoupA Band 7 coupling automatic
    flag(3583, 1),  // Mb5CoupN Band 7 coupling normalize
};
constexpr PresetStep kMb5CouplingPart7_20001[] = {
    number(3537, 0.000140052f),  // Mb5Coup Band 8 coupling to band 1
    number(3538, 0.000573222f),  // Mb5Coup Band 8 coupling to band 2
    number(3539, 0.00207973f),  // Mb5Coup Band 8 coupling to band 3
    number(3540, 0.006932435f),  // Mb5Coup Band 8 coupling to band 4
    number(3541, 0.023588045f),  // Mb5Coup Band 8 coupling to band 5
    number(3542, 0.08268705f),  // Mb5Coup Band 8 coupling to band 6
    number(3543, 0.28944564f),  // Mb5Coup Band 8 coupling to band 7
    number(3544, 1.0f),  // Mb5Coup Band 8 coupling to band 8
    number(3545, 0.43574125f),  // Mb5Coup Band 8 coupling to band 9
    flag(3574, 1),  // Mb5CoupA Band 8 coupling automatic
    flag(3584, 1),  // Mb5CoupN Band 8 coupling normalize
};
constexpr PresetStep kMb5CouplingPart7_8005_1e002_1e003_1e004[] = {
    number(3537, 0.0f),  // Mb5Coup Band 8 coupling to band 1
    number(3538, 0.0f),  // Mb5Coup Band 8 coupling to band 2
    number(3539, 0.0f),  // Mb5Coup Band 8 coupling to band 3
    number(3540, 0.0f),  // Mb5Coup Band 8 coupling to band 4
    number(3541, 0.0f),  // Mb5Coup Band 8 coupling to band 5
    number(3542, 0.0f),  // Mb5Coup Band 8 coupling to band 6
    number(3543, 0.0f),  // Mb5Coup Band 8 coupling to band 7
    number(3544, 1.0f),  // Mb5Coup Band 8 coupling to band 8
    number(3545, 0.0f),  // Mb5Coup Band 8 coupling to band 9
    flag(3574, 1),  // Mb5CoupA Band 8 coupling automatic
    flag(3584, 1),  // Mb5CoupN Band 8 coupling normalize
};
constexpr PresetStep kMb5CouplingPart8_20001[] = {
    number(3547, 1.1765e-05f),  // Mb5Coup Band 9 coupling to band 1
    number(3548, 4.8151e-05f),  // Mb5Coup Band 9 coupling to band 2
    number(3549, 0.000174697f),  // Mb5Coup Band 9 coupling to band 3
    number(3550, 0.000582325f),  // Mb5Coup Band 9 coupling to band 4
    number(3551, 0.001981395f),  // Mb5Coup Band 9 coupling to band 5
    number(3552, 0.006945712f),  // Mb5Coup Band 9 coupling to band 6
    number(3553, 0.02431344f),  // Mb5Coup Band 9 coupling to band 7
    number(3554, 0.08400001f),  // Mb5Coup Band 9 coupling to band 8
    number(3555, 1.0f),  // Mb5Coup Band 9 coupling to band 9
    flag(3575, 1),  // Mb5CoupA Band 9 coupling automatic
    flag(3585, 1),  // Mb5CoupN Band 9 coupling normalize
};
constexpr PresetStep kOutputFilter_20001[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 35.0f),                 // BpHigFrq Highpass filter
    text(243, "No"),                    // BpPlMode Highpass filter linearity
    text(379, "4"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 15500.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilter_8005[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 30.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "8"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 16000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kBassBoost_20001[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.43f),                // BbDrive Drive
    number(529, 0.43f),                 // BbStren Strength
    number(247, 70.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 165.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 165.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 250.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum leve
    number(251, 2.5f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoost_8005[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.5f),                 // BbDrive Drive
    number(529, 0.3f),                  // BbStren Strength
    number(247, 75.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 150.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 250.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 450.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum leve
    number(251, 1.5f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSingleband2Part1_20001[] = {
    flag(549, 1),  // Si2Enab Enabled
    flag(550, 0),  // Si2Diff Difference
    text(3699, "Old"),  // Sb12 Compressor Type
    number(1887, 1.0619788f),  // Si2Dens Density
    number(1888, 10.0f),  // Si2Aggr Aggressiveness
    number(551, 1.0f),  // Si2Amp Singleband Drive
    number(823, 0.38f),  // Si2AmpO Output Level
    number(552, 32774.555f),  // Si2Thre Threshold level
    number(557, 1.0f),  // Si2Knee Knee
    number(555, 167.91058f),  // Si2Dwn Attack (time to drop 86%% in ms)
    number(3022, 4.675136f),  // S3AThres Max Attack Speed
    flag(3788, 1),  // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),  // S3NSlowA Attack Shape
    number(3021, 0.1f),  // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),  // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 1.0f),  // Si2AtGa Attack Gamma
    number(558, 2097152.0f),  // Si2Lim Limit level
    number(3698, 4.0f),  // S3LTIME Limit speed
    number(2506, 0.002f),  // Si2LimD Limiter attack distortion
    number(2702, 0.001f),  // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
    flag(3706, 1),  // S3LBC Limit before compress
    number(554, 250.0f),  // Si2Ups Release (time to rise 10 dB in ms)
};
constexpr PresetStep kSingleband2Part1_8005[] = {
    flag(549, 1),  // Si2Enab Enabled
    flag(550, 0),  // Si2Diff Difference
    text(3699, "New"),  // Sb12 Compressor Type
    number(1887, 1.0f),  // Si2Dens Density
    number(1888, 1.0f),  // Si2Aggr Aggressiveness
    number(551, 1.1881278f),  // Si2Amp Singleband Drive
    number(823, 1.0f),  // Si2AmpO Output Level
    number(552, 8234.789f),  // Si2Thre Threshold level
    number(557, 6.0f),  // Si2Knee Knee
    number(555, 40.03162f),  // Si2Dwn Attack (time to drop 86%% in ms)
    number(3022, 15.014504f),  // S3AThres Max Attack Speed
    flag(3788, 1),  // S3NSlAuA Auto Fix Attack Shape
    number(3020, 0.9589951f),  // S3NSlowA Attack Shape
    number(3021, 0.1f),  // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),  // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 1.0f),  // Si2AtGa Attack Gamma
    number(558, 36801.176f),  // Si2Lim Limit level
    number(3698, 5.0209823f),  // S3LTIME Limit speed
    number(2506, 0.05f),  // Si2LimD Limiter attack distortion
    number(2702, 151.2507f),  // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
    flag(3706, 0),  // S3LBC Limit before compress
    number(554, 2500.443f),  // Si2Ups Release (time to rise 10 dB in ms)
};
constexpr PresetStep kSingleband2Part1_1e002_1e003_1e004[] = {
    flag(549, 1),  // Si2Enab Enabled
    flag(550, 0),  // Si2Diff Difference
    text(3699, "Old"),  // Sb12 Compressor Type
    number(1887, 1.0f),  // Si2Dens Density
    number(1888, 1.0007764f),  // Si2Aggr Aggressiveness
    number(551, 1.0f),  // Si2Amp Singleband Drive
    number(823, 1.0f),  // Si2AmpO Output Level
    number(552, 6102.7866f),  // Si2Thre Threshold level
    number(557, 0.0f),  // Si2Knee Knee
    number(555, 1000.0f),  // Si2Dwn Attack (time to drop 86%% in ms)
    number(3022, 50.0f),  // S3AThres Max Attack Speed
    flag(3788, 1),  // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),  // S3NSlowA Attack Shape
    number(3021, 0.1f),  // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),  // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 0.5f),  // Si2AtGa Attack Gamma
    number(558, 2097152.0f),  // Si2Lim Limit level
    number(3698, 4.0f),  // S3LTIME Limit speed
    number(2506, 0.002f),  // Si2LimD Limiter attack distortion
    number(2702, 70.0f),  // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
    flag(3706, 0),  // S3LBC Limit before compress
    number(554, 1000.83496f),  // Si2Ups Release (time to rise 10 dB in ms)
};
constexpr PresetStep kSingleband2Part2_20001[] = {
    number(3025, 50.0f),  // S3RThres Max Release Speed
    flag(3789, 1),  // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),  // S3NSlowR Release Shape
    number(3024, 0.0f),  // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),  // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),  // S3RNonL Exponential Release
    number(824, 25.0f),  // Si2Brak Soft release start
    number(2459, 1.0f),  // Si2RlGa Release Gamma
    number(2494, 0.0f),  // Si2UpTr Inertia
    number(2717, 0.0f),  // Si2Spri Gass mode
    number(3703, 4.0f),  // Si2GSpd Release Gate Speed
    number(3704, 0.0f),  // Si2GStp Release Gate Stop
    number(556, 512.0f),  // Si2Gat Gate level
    text(822, "Peak"),  // Si2Dete Detection type
    number(3028, 1.0f),  // S3Peak Peak mode
    flag(560, 1),  // Si2B1770 ITU-BS.1770 Bass
    flag(561, 1),  // Si2B1770 ITU-BS.1770 Head
    number(821, 0.5f),  // Si2FB Feedback
    number(553, 6.0f),  // Si2Rat Ratio
    number(559, 0.5f),  // Si2ChSe Channel separation
    number(3039, 200.0f),  // S3LPFS Lowpass Filter frequency
    number(3040, 5.0f),  // S3Ahead Lookahead (ms)
    number(1878, 4.0f),  // Si2Look Look-ahead time
    flag(1806, 1),  // Si2FAOn Fast Attack enabled
};
constexpr PresetStep kSingleband2Part2_8005[] = {
    number(3025, 15.015201f),  // S3RThres Max Release Speed
    flag(3789, 1),  // S3NSlAuR Auto Fix Release Shape
    number(3023, 0.88285214f),  // S3NSlowR Release Shape
    number(3024, 0.0f),  // S3RSlow Release Oil Temperature Effect
    number(3038, 0.00025f),  // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),  // S3RNonL Exponential Release
    number(824, 0.0f),  // Si2Brak Soft release start
    number(2459, 1.0f),  // Si2RlGa Release Gamma
    number(2494, 1.0f),  // Si2UpTr Inertia
    number(2717, 0.0f),  // Si2Spri Gass mode
    number(3703, 3.0f),  // Si2GSpd Release Gate Speed
    number(3704, 1032.4664f),  // Si2GStp Release Gate Stop
    number(556, 1838.0525f),  // Si2Gat Gate level
    text(822, "Peak"),  // Si2Dete Detection type
    number(3028, 1.0f),  // S3Peak Peak mode
    flag(560, 1),  // Si2B1770 ITU-BS.1770 Bass
    flag(561, 1),  // Si2B1770 ITU-BS.1770 Head
    number(821, 0.8f),  // Si2FB Feedback
    number(553, 1.5038141f),  // Si2Rat Ratio
    number(559, 1.0f),  // Si2ChSe Channel separation
    number(3039, 150.40704f),  // S3LPFS Lowpass Filter frequency
    number(3040, 3.0f),  // S3Ahead Lookahead (ms)
    number(1878, 4.0f),  // Si2Look Look-ahead time
    flag(1806, 0),  // Si2FAOn Fast Attack enabled
};
constexpr PresetStep kSingleband2Part2_1e002_1e003_1e004[] = {
    number(3025, 50.0f),  // S3RThres Max Release Speed
    flag(3789, 1),  // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),  // S3NSlowR Release Shape
    number(3024, 0.0f),  // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),  // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),  // S3RNonL Exponential Release
    number(824, 8.001489f),  // Si2Brak Soft release start
    number(2459, 0.75f),  // Si2RlGa Release Gamma
    number(2494, 1.0f),  // Si2UpTr Inertia
    number(2717, 0.0f),  // Si2Spri Gass mode
    number(3703, 4.0f),  // Si2GSpd Release Gate Speed
    number(3704, 0.0f),  // Si2GStp Release Gate Stop
    number(556, 10.346007f),  // Si2Gat Gate level
    text(822, "RMS (improved)"),  // Si2Dete Detection type
    number(3028, 1.0f),  // S3Peak Peak mode
    flag(560, 1),  // Si2B1770 ITU-BS.1770 Bass
    flag(561, 1),  // Si2B1770 ITU-BS.1770 Head
    number(821, 0.0f),  // Si2FB Feedback
    number(553, 1000.0f),  // Si2Rat Ratio
    number(559, 1.0f),  // Si2ChSe Channel separation
    number(3039, 200.0f),  // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),  // S3Ahead Lookahead (ms)
    number(1878, 4.0f),  // Si2Look Look-ahead time
    flag(1806, 1),  // Si2FAOn Fast Attack enabled
};
constexpr PresetStep kSingleband2Part3_20001[] = {
    number(1807, 2.0f),  // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),  // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),  // Si2FAttF Fast Attack
    number(1853, 1.0f),  // Si2FRelF Fast Release speedup
    number(562, 1.0f),  // Si2DyRi Dynamic release speed
    number(563, 0.0f),  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),  // Si2RmsBS RMS block size
    number(2618, 1.5678f),  // Si2PkBV Peak smoothing
    number(2619, 160.0f),  // Si2PkBS Peak bass detection
    number(2620, 3.0f),  // Si2PkBP Smoothing bass power
    flag(564, 1),  // Si2PeqOn Peq On
    curve(565, kSinglebandSideChain_20001),  // Si2PEQ PEQ
};
constexpr PresetStep kSingleband2Part3_8005[] = {
    number(1807, 2.0f),  // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),  // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),  // Si2FAttF Fast Attack
    number(1853, 1.0f),  // Si2FRelF Fast Release speedup
    number(562, 1.0f),  // Si2DyRi Dynamic release speed
    number(563, 0.0f),  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),  // Si2RmsBS RMS block size
    number(2618, 1.6f),  // Si2PkBV Peak smoothing
    number(2619, 115.0f),  // Si2PkBS Peak bass detection
    number(2620, 3.0f),  // Si2PkBP Smoothing bass power
    flag(564, 0),  // Si2PeqOn Peq On
    curve(565, kSinglebandSideChain_8005),  // Si2PEQ PEQ
};
constexpr PresetStep kSingleband2Part3_1e002_1e003_1e004[] = {
    number(1807, 4.0f),  // Si2FARat Fast Attack Ratio
    number(1855, 2.0033813f),  // Si2FMin Loud burst minimum drop band 10
    number(1852, 3.995554f),  // Si2FAttF Fast Attack
    number(1853, 1.9950918f),  // Si2FRelF Fast Release speedup
    number(562, 0.0f),  // Si2DyRi Dynamic release speed
    number(563, 0.0f),  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),  // Si2RmsBS RMS block size
    number(2618, 1.5677999f),  // Si2PkBV Peak smoothing
    number(2619, 160.0f),  // Si2PkBS Peak bass detection
    number(2620, 3.0f),  // Si2PkBP Smoothing bass power
    flag(564, 1),  // Si2PeqOn Peq On
    curve(565, kSideChainDown11_7),  // Si2PEQ PEQ
};

constexpr PresetStep kSimpleClipper_1e002_1e003_1e004[] = {
    flag(105, 0),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 1.0f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.0f),                  // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kAdvancedClipper_8005[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.0f),                    // LdVal Extra loudness
    flag(349, 0),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "32"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.5f),                 // LdPreLvT Extra loudness - Pre-limiter level clipping thre
    number(2838, 0.25f),                // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.4f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshol
    flag(2839, 1),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.3f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 250.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    number(2845, 0.75f),                // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caus
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 146064.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.15f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 3.0f),                 // LdGapNw Extra loudness - New highs gap protection
    number(3818, 1.0f),                 // LdGapBP Extra loudness - New highs gap protection - Bass
    number(3824, 4.0f),                 // LdGapBP Extra loudness - New highs gap protection - Highs
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphas
    flag(3815, 0),                      // LdGapSE Extra loudness - Smoothe highs early
    number(397, 7.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 1),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.5f),                  // LdRefl Extra loudness - Reflection strength
    number(3820, 2.0f),                 // LdMQual Extra loudness - Medium filtering steps
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.0f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy fo
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibratio
    number(545, 0.035f),                // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 1.19f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Sl
    number(409, 7.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 125.0f),                // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 350.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.79f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.56f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(3828, 1.19f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 1.15f),                 // LdSensMi Extra loudness - Non constant sound vibrations -
    number(398, 3.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.25f),                 // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(2844, 1.27f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.1f),                  // LdSensHi Extra loudness - Non constant sound vibrations -
    number(400, 0.025f),                // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 7.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.059f),                // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 1.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.75f),                 // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sen
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.15f),                 // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone pro
    flag(2518, 1),                      // LdDisHi Extra loudness - Allow more distortion - only for
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkli
    number(3833, 1.0f),                 // LdDisSpM Extra loudness - Allow more distortion - Sparkli
    number(3831, 0.0f),                 // LdDisSmS Extra loudness - Allow more distortion - Sparkli
    number(3829, 0.25f),                // LdDisPur Extra loudness - Allow more distortion - Sparkli
    number(3830, 50.0f),                // LdDisBig Extra loudness - Allow more distortion - Sparkli
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 10.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sens
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD thre
    curve(2520, kClipperCurveBass4_2),// ClPEQ PER
};

constexpr PresetStep kAdvancedClipperPart1_20001[] = {
    flag(539, 1),  // LdEnab Extra loudness - Enabled
    number(8, 1.55f),  // LdVal Extra loudness
    number(3936, 1.0f),  // LdValNor Relative loudness for non-FM
    flag(349, 1),  // OvEnab Oversample limiters
    flag(2833, 1),  // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),  // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),  // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "8"),  // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),  // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.95f),  // LdPreLvT Extra loudness - Pre-limiter level clipping thre
    number(2838, 0.5f),  // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),  // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),  // LdPreToT Extra loudness - Pre-limiter tones only threshol
};
constexpr PresetStep kAdvancedClipperPart1_1e002_1e003_1e004[] = {
    flag(539, 1),  // LdEnab Extra loudness - Enabled
    number(8, 1.0f),  // LdVal Extra loudness
    number(3936, 1.0f),  // LdValNor Relative loudness for non-FM
    flag(349, 1),  // OvEnab Oversample limiters
    flag(2833, 0),  // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),  // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),  // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "32"),  // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),  // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 1.0f),  // LdPreLvT Extra loudness - Pre-limiter level clipping thre
    number(2838, 1.0f),  // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),  // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),  // LdPreToT Extra loudness - Pre-limiter tones only threshol
};
constexpr PresetStep kAdvancedClipperPart2_20001[] = {
    flag(2839, 1),  // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.13f),  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 250.0f),  // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    number(2845, 1.0f),  // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 1),  // LdBsDc Extra loudness - Forcibly remove DC component caus
    flag(212, 1),  // LdBsPrEn Bass protection - Enabled
    flag(213, 1),  // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),  // LdBsFilt Bass protection - Clip level
    number(215, 55.0f),  // LdBsShap Bass protection - Deep bass boost
    number(419, 200000.0f),  // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),  // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),  // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 3.0f),  // LdGapNw Extra loudness - New highs gap protection
    number(3818, 1.0f),  // LdGapBP Extra loudness - New highs gap protection - Bass
    number(3824, 4.0f),  // LdGapBP Extra loudness - New highs gap protection - Highs
    flag(436, 1),  // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),  // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),  // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 1),  // LdGapPHq Extra loudness - Highs gap protection: Preemphas
    flag(3815, 0),  // LdGapSE Extra loudness - Smoothe highs early
};
constexpr PresetStep kAdvancedClipperPart2_1e002_1e003_1e004[] = {
    flag(2839, 0),  // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.0f),  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 400.0f),  // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    number(2845, 1.0f),  // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),  // LdBsDc Extra loudness - Forcibly remove DC component caus
    flag(212, 0),  // LdBsPrEn Bass protection - Enabled
    flag(213, 1),  // LdBsPr2S Bass protection - Two steps
    number(214, 100.0f),  // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),  // LdBsShap Bass protection - Deep bass boost
    number(419, 199800.0f),  // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),  // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),  // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 1.0f),  // LdGapNw Extra loudness - New highs gap protection
    number(3818, 1.0f),  // LdGapBP Extra loudness - New highs gap protection - Bass
    number(3824, 4.0f),  // LdGapBP Extra loudness - New highs gap protection - Highs
    flag(436, 1),  // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 0),  // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),  // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 0),  // LdGapPHq Extra loudness - Highs gap protection: Preemphas
    flag(3815, 1),  // LdGapSE Extra loudness - Smoothe highs early
};
constexpr PresetStep kAdvancedClipperPart3_20001[] = {
    number(397, 6.0f),  // LdQual Extra loudness - Clipping strictness
    flag(389, 1),  // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),  // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),  // LdRefl Extra loudness - Reflection strength
    number(3820, 2.0f),  // LdMQual Extra loudness - Medium filtering steps
    flag(420, 1),  // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),  // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.07f),  // LdBsSlop Extra loudness - New Bass Protection - Sloppy fo
    flag(3002, 1),  // LdVoice Extra loudness - Detect and reduce voice vibratio
    number(545, 0.033f),  // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 1.0f),  // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.5f),  // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 20.0f),  // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    flag(440, 1),  // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),  // LdBsSlop Extra loudness - New Bass Protection - Smooth Sl
};
constexpr PresetStep kAdvancedClipperPart3_1e002_1e003_1e004[] = {
    number(397, 6.0f),  // LdQual Extra loudness - Clipping strictness
    flag(389, 1),  // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),  // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),  // LdRefl Extra loudness - Reflection strength
    number(3820, 2.0f),  // LdMQual Extra loudness - Medium filtering steps
    flag(420, 1),  // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),  // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.34f),  // LdBsSlop Extra loudness - New Bass Protection - Sloppy fo
    flag(3002, 1),  // LdVoice Extra loudness - Detect and reduce voice vibratio
    number(545, 0.01f),  // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 1.0f),  // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.5f),  // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 25.0f),  // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    flag(440, 1),  // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),  // LdBsSlop Extra loudness - New Bass Protection - Smooth Sl
};
constexpr PresetStep kAdvancedClipperPart4_20001[] = {
    number(409, 3.0f),  // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 50.0f),  // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 125.0f),  // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.91f),  // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.71f),  // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(3828, 1.19f),  // LdMdClip Extra loudness - Mids clipping level
    number(394, 1.5f),  // LdSensMi Extra loudness - Non constant sound vibrations -
    number(398, 4.0f),  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.27863947f),  // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(2844, 1.42f),  // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.0f),  // LdSensHi Extra loudness - Non constant sound vibrations -
    number(400, 0.01f),  // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.05f),  // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),  // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 2.0f),  // LdAirSho Extra loudness - Airy highs multiplier - short
};
constexpr PresetStep kAdvancedClipperPart4_1e002_1e003_1e004[] = {
    number(409, 4.0f),  // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 70.0f),  // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 190.0f),  // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.8f),  // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.66f),  // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(3828, 1.19f),  // LdMdClip Extra loudness - Mids clipping level
    number(394, 1.75f),  // LdSensMi Extra loudness - Non constant sound vibrations -
    number(398, 5.0f),  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.56f),  // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(2844, 1.34f),  // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.37f),  // LdSensHi Extra loudness - Non constant sound vibrations -
    number(400, 0.01f),  // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.155f),  // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),  // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 0.0f),  // LdAirSho Extra loudness - Airy highs multiplier - short
};
constexpr PresetStep kAdvancedClipperPart5_20001[] = {
    number(466, 0.0f),  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),  // LdAirSen Extra loudness - Airy highs detection - tone sen
    number(445, 0.2f),  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),  // LdDisPr Extra loudness - Allow more distortion - tone pro
    flag(2518, 1),  // LdDisHi Extra loudness - Allow more distortion - only for
    flag(3832, 1),  // LdDisSpr Extra loudness - Allow more distortion - Sparkli
    number(3833, 1.0f),  // LdDisSpM Extra loudness - Allow more distortion - Sparkli
    number(3831, 0.3f),  // LdDisSmS Extra loudness - Allow more distortion - Sparkli
    number(3829, 0.25f),  // LdDisPur Extra loudness - Allow more distortion - Sparkli
    number(3830, 50.0f),  // LdDisBig Extra loudness - Allow more distortion - Sparkli
    flag(2584, 0),  // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),  // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),  // LdDisCS Extra loudness - Controlled Distortion - IMD sens
    number(2587, 3.5f),  // LdDisCT Extra loudness - Controlled Distortion - IMD thre
    curve(2520, kFlat64),  // ClPEQ PER
};
constexpr PresetStep kAdvancedClipperPart5_1e002_1e003_1e004[] = {
    number(466, 0.0f),  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),  // LdAirSen Extra loudness - Airy highs detection - tone sen
    number(445, 0.2f),  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 0),  // LdDisPr Extra loudness - Allow more distortion - tone pro
    flag(2518, 0),  // LdDisHi Extra loudness - Allow more distortion - only for
    flag(3832, 1),  // LdDisSpr Extra loudness - Allow more distortion - Sparkli
    number(3833, 1.0f),  // LdDisSpM Extra loudness - Allow more distortion - Sparkli
    number(3831, 0.0f),  // LdDisSmS Extra loudness - Allow more distortion - Sparkli
    number(3829, 0.25f),  // LdDisPur Extra loudness - Allow more distortion - Sparkli
    number(3830, 50.0f),  // LdDisBig Extra loudness - Allow more distortion - Sparkli
    flag(2584, 0),  // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.099999994f),  // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.000001f),  // LdDisCS Extra loudness - Controlled Distortion - IMD sens
    number(2587, 3.5f),  // LdDisCT Extra loudness - Controlled Distortion - IMD thre
    curve(2520, kFlat64),  // ClPEQ PER
};

constexpr PresetStep kRuriravuvo_20001[] = {
    flag(434, 1),                       // LdDivezo Extra loudness - Ruriravuvo enabled
    flag(3847, 1),                      // LdStokFo Extra loudness - Ruriravuvo enabled even if not
    number(2164, 1.04f),                // StokLoos Extra loudness - Ruriravuvo - Allow some oversho
    number(2590, 2.0f),                 // LdStokAQ Extra loudness - Ruriravuvo - CPU - audio qualit
    number(3813, 0.75f),                // LdStokUA Extra loudness - Ruriravuvo - CPU - use area
};

constexpr PresetStep kRuriravuvo_8005[] = {
    flag(434, 1),                       // LdDivezo Extra loudness - Ruriravuvo enabled
    number(2164, 1.0f),                 // StokLoos Extra loudness - Ruriravuvo - Allow some oversho
    number(2590, 2.0f),                 // LdStokAQ Extra loudness - Ruriravuvo - CPU - audio qualit
    number(3813, 0.75f),                // LdStokUA Extra loudness - Ruriravuvo - CPU - use area
};

constexpr PresetStep kRuriravuvo_1e002_1e003_1e004[] = {
    flag(434, 0),                       // LdDivezo Extra loudness - Ruriravuvo enabled
};

}  // namespace

const PresetSegment body_20001_fm[] = {
    kFmTransmitterFmEnabOnFmPilVol9, kBs412_20001, kPnrPnEnableOff, kDeclipperPart1_20001,
    kDeclipperPart2_20001, kDeclipperDcStrMar0_45DcIfMar0_92, kDequantizerDqEnableOnDqBits16,
    kDelossifierDLPrEnabOnDLPrEff1_5, kNoiseGateNoisEnabOnNoisLevl0_11458556,
    kFmHissFmHiEnabOffFmHiHiMe7_5, kCommonLevels_20001, kZadozerPart1_20001, kZadozerPart2_20001,
    kZadozerEdovovuz2XpFoll2_636eMinus06, kZadozerPart4_20001, kZadozerPart5_20001,
    kZadozerPart6_20001, kZadozerPart7_20001_1e002_1e003_1e004,
    kZadozerPart8_20001_1e002_1e003_1e004, kZadozerPart9_20001_1e002_1e003_1e004,
    kPhaseRotatorPrEnableOnPrRot2_38, kPhaseEqualizerPhEqOnOnPhLookA2, kPreCompressorPart1_20001,
    kPreCompressorPart2_20001, kPreCompressorPart3_20001, kPreCompressorBassAbEnabOffAbRelMax0_4,
    kPostAgcCompressorPart1_20001, kPostAgcCompressorPart2_20001, kPostAgcCompressorPart3_20001,
    kPostAgcCompressorPart4_20001, kPostAgcCompressorPart5_20001, kStereoPart1_20001,
    kStereoPart2_20001, kStereoDelayPart1_20001, kStereoDelayStDlPDFS0_001,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizerEqOnOff, kMb3MainPart1_20001, kMb3MainPart2_20001,
    kMultibandCompressor3Mb3Frq0150_42963, kMb3BandsPart2_20001, kMb3BandsPart3_20001,
    kMb3BandsPart4_20001, kMb3BandsPart5_20001, kMb3BandsPart6_20001, kMb3BandsPart7_20001,
    kMb3BandsPart8_20001, kMb3BandsPart9_20001_8005, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMb3BandsPart10_20001_1e003_1e004,
    kMb3BandsPart11_20001_1e003_1e004, kMb3BandsPart12_20001_1e002_1e003_1e004,
    kMb3BandsPart13_20001_1e003_1e004, kMb3BandsM4Ahead0, kMb3BandsPart15_20001,
    kMb3SpectralBalancePart1_20001_1e003_1e004, kMb3SpectralBalancePart2_20001_1e003_1e004_1e002,
    kMb3CouplingPart1_20001_1e002_1e003_1e004, kMultibandCompressor3Mb3Coup0Mb3CoupAOnV2,
    kMb3CouplingPart3_20001_1e002_1e003_1e004, kMb3CouplingPart4_20001_1e002_1e003_1e004,
    kMb3CouplingMb3Coup0, kMb3CouplingPart6_20001_1e002_1e003_1e004,
    kMb3CouplingPart7_20001_1e002_1e003_1e004, kMb3CouplingPart8_20001_1e002_1e003_1e004,
    kMb3DetectionPart1_20001, kMb3DetectionPart2_20001, kMb3DetectionPart3_20001,
    kMultibandCompressor3MB3RmsBS40, kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff,
    kMultibandCompressorMbEnClipOn, kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007, kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5, kMb5Main_20001, kMb5BandsPart1_20001,
    kMultibandCompressor5Mb5Frq05850, kMb5BandsPart3_20001, kMb5BandsPart4_20001,
    kMb5BandsPart5_20001, kMb5BandsPart6_20001, kMb5BandsPart7_20001_8005, kMb5BandsPart8_20001,
    kMb5BandsPart9_20001, kMb5BandsPart10_20001, kMb5BandsPart11_20001, kMb5BandsPart12_20001,
    kMb5BandsPart13_20001, kMb5BandsPart14_20001, kMb5SpectralBalanceMb5SBCOnOff,
    kMb5CouplingPart1_20001, kMb5CouplingPart2_20001, kMb5CouplingPart3_20001,
    kMb5CouplingPart4_20001, kMb5CouplingPart5_20001, kMb5CouplingPart6_20001,
    kMb5CouplingPart7_20001, kMb5CouplingPart8_20001, kDovoDuzeBiyfOn12Off, kOutputFilter_20001,
    kBassBoost_20001, kSingleband2Part1_20001, kSingleband2Part2_20001, kSingleband2Part3_20001,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime15,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75, kAdvancedClipperPart1_20001,
    kAdvancedClipperPart2_20001, kAdvancedClipperPart3_20001, kAdvancedClipperPart4_20001,
    kAdvancedClipperPart5_20001, kRuriravuvo_20001,
};

const PresetSegment body_8005[] = {
    kFmTransmitter_8005, kBs412Part1_8005, kBs412Part2_8005, kDeclipperPart1_8005,
    kDeclipperPart2_8005, kDeclipperDcStrMar0_45DcIfMar0_92, kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOnDLPrEff1_5, kNoiseGateNoisEnabOnNoisLvl12_8764298,
    kFmHissFmHiEnabOffFmHiHiMe7_5, kCommonLevelsMainPreA10MainPosA0_988, kZadozerPart1_8005,
    kZadozerPart2_8005, kZadozerPart3_8005, kZadozerPart4_8005, kZadozerPart5_8005,
    kZadozerPart6_8005, kZadozerPart7_8005, kZadozerPart8_8005, kZadozerPart9_8005,
    kPhaseRotator_8005, kPhaseEqualizer_8005, kPreCompressorPart1_8005, kPreCompressorPart2_8005,
    kPreCompressorPart3_8005, kPreCompressorBass_8005,
    kPostAgcCompressorPart1_8005_1e002_1e003_1e004, kPostAgcCompressorPart2_8005_1e002_1e003_1e004,
    kPostAgcCompressorPart3_8005_1e002_1e003_1e004, kPostAgcCompressorPart4_8005,
    kPostAgcCompressorPart5_8005, kStereoStAzimEnOffStAzLim80, kStereoStBoMxIn1StImPhas1,
    kStereoDelayPart1_8005, kStereoDelayStDlPDFS0_001, kChannelDelayStAzFakeOffStAzChan0,
    kEqualizer_8005, kMb3MainPart1_8005, kMb3MainPart2_8005, kMb3BandsPart1_8005,
    kMb3BandsPart2_8005, kMb3BandsPart3_8005, kMb3BandsPart4_8005, kMb3BandsPart5_8005,
    kMb3BandsPart6_8005, kMb3BandsPart7_8005, kMb3BandsPart8_8005, kMb3BandsPart9_20001_8005,
    kMultibandCompressor3M4AThres15_011651, kMb3BandsPart10_8005, kMb3BandsPart11_8005,
    kMultibandCompressor3M4RThres50V2, kMb3BandsPart12_8005, kMb3BandsPart13_8005,
    kMb3BandsPart14_8005, kMb3BandsPart15_8005, kMb3CouplingPart1_8005, kMb3CouplingPart2_8005,
    kMb3CouplingPart3_8005, kMb3CouplingPart4_8005, kMb3CouplingPart5_8005, kMb3CouplingPart6_8005,
    kMb3CouplingPart7_8005, kMb3CouplingPart8_8005, kMb3DetectionPart1_8005,
    kMb3DetectionPart2_8005, kMb3DetectionPart3_8005, kMultibandCompressor3MB3RmsBS40V2,
    kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff, kMultibandCompressorMbEnClipOn,
    kMultibandCompressorMbLinkAtOff, kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25, kMultibandCompressorMbUp_B095eMinus5, kMb5Main_8005,
    kMb5BandsPart1_8005, kMb5BandsPart2_8005, kMultibandCompressor5M5NSlowR1, kMb5BandsPart3_8005,
    kMb5BandsPart4_8005, kMb5BandsPart5_8005, kMb5BandsPart6_8005, kMb5BandsPart7_20001_8005,
    kMb5BandsPart8_8005, kMb5BandsPart9_8005, kMultibandCompressor5Mb5DetePeak,
    kMb5BandsPart11_8005, kMb5BandsPart12_8005, kMb5BandsPart13_8005, kMb5BandsPart14_8005,
    kMb5CouplingPart1_8005, kMb5CouplingPart2_8005, kMb5CouplingPart3_8005_1e002_1e003_1e004,
    kMb5CouplingPart4_8005, kMb5CouplingPart5_8005, kMb5CouplingPart6_8005_1e002_1e003_1e004,
    kMb5CouplingPart7_8005_1e002_1e003_1e004, kMultibandCompressor5Mb5Coup0Mb5Coup0,
    kOutputFilter_8005, kBassBoost_8005, kSingleband2Part1_8005, kSingleband2Part2_8005,
    kSingleband2Part3_8005, kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kCommonHaEnabOn, kLossyCompressionOutputOptimizationLoEnabOnLoTime15,
    kFinalLimiterFiLiEnabOffFiLiPrAm1_5, kAdvancedClipper_8005, kRuriravuvo_8005,
};

const PresetSegment body_1e002_fm[] = {
    kFmTransmitter_1e002_1e003_1e004, kBs412Part1_1e002, kBs412Part2_1e002_1e003_1e004,
    kPnrPnEnableOff, kDeclipperPart1_1e002_1e003, kDeclipperPart2_1e002_1e003_1e004,
    kDeclipperDcStrMar0_45DcIfMar0_91999996, kDequantizerDqEnableOnDqBits16,
    kDelossifierDLPrEnabOnDLPrEff2, kNoiseGateNoisEnabOnNoisLevl0_099964075,
    kFmHiss_1e002_1e003_1e004, kCommonMainPreA1, kZadozerPart1_1e002_1e003_1e004,
    kZadozerPart2_1e002_1e003_1e004, kZadozerEdovovuz2XpFoll2_636eMinus06V2,
    kZadozerPart4_1e002_1e003_1e004, kZadozerPart5_1e002_1e003_1e004,
    kZadozerEdovovuz2XpSmR0_17396016, kZadozerPart6_1e002_1e003_1e004,
    kZadozerPart7_20001_1e002_1e003_1e004, kZadozerPart8_20001_1e002_1e003_1e004,
    kZadozerPart9_20001_1e002_1e003_1e004, kPhaseRotatorPrEnableOffPrFrq700_00006,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256, kPreCompressorPart1_1e002,
    kPreCompressorPart2_1e002_1e003_1e004, kPreCompressorPart3_1e002_1e003_1e004,
    kPreCompressorBassAbEnabOffAbRmPA99, kPostAgcCompressorPart1_8005_1e002_1e003_1e004,
    kPostAgcCompressorPart2_8005_1e002_1e003_1e004, kPostAgcCompressorPart3_8005_1e002_1e003_1e004,
    kPostAgcCompressorPart4_1e002_1e003_1e004, kPostAgcCompressorPart5_1e002_1e003_1e004,
    kStereoStAzimEnOffStAzLim20, kStereoStBoMxIn1StImPhas1, kStereoDelayPart1_1e002_1e003_1e004,
    kStereoDelayPart2_1e002_1e003_1e004, kChannelDelayStAzFakeOffStAzChan0, kEqualizerEqOnOff,
    kMb3MainPart1_1e002, kMb3MainPart2_1e002_1e003_1e004, kMultibandCompressor3Mb3Frq0140,
    kMb3BandsPart2_1e002, kMb3BandsPart3_1e002, kMb3BandsPart4_1e002, kMb3BandsPart5_1e002,
    kMb3BandsPart6_1e002_1e003_1e004, kMb3BandsPart7_1e002_1e003_1e004, kMb3BandsPart8_1e002,
    kMb3BandsPart9_1e002, kMb3BandsPart10_1e002, kMb3BandsPart11_1e002,
    kMb3BandsPart12_20001_1e002_1e003_1e004, kMb3BandsPart13_1e002, kMb3BandsM4Ahead0,
    kMultibandCompressor3Z24Mb3Steep32, kMb3SpectralBalancePart1_1e002,
    kMb3SpectralBalancePart2_20001_1e003_1e004_1e002, kMb3CouplingPart1_20001_1e002_1e003_1e004,
    kMultibandCompressor3Mb3Coup0Mb3CoupAOnV2, kMb3CouplingPart3_20001_1e002_1e003_1e004,
    kMb3CouplingPart4_20001_1e002_1e003_1e004, kMb3CouplingMb3Coup0,
    kMb3CouplingPart6_20001_1e002_1e003_1e004, kMb3CouplingPart7_20001_1e002_1e003_1e004,
    kMb3CouplingPart8_20001_1e002_1e003_1e004, kMb3DetectionPart1_1e002, kMb3DetectionPart2_1e002,
    kMb3DetectionPart3_1e002, kMb3TweaksMB3RmsBS40,
    kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff, kMultibandCompressorMbEnClipOn,
    kMultibandCompressorMbLinkAtOff, kMultibandCompressorMbFiDow0_0007,
    kMultibandCompressorMbFrqB072756_25, kMultibandCompressorMbUp_B095eMinus5, kMb5Main_1e002,
    kMb5BandsPart1_1e002, kMb5BandsPart2_1e002, kMultibandCompressor5Si2Dwn485_14557,
    kMb5BandsPart3_1e002_1e003_1e004, kMb5BandsPart4_1e002_1e003_1e004,
    kMb5BandsPart5_1e002_1e003_1e004, kMb5BandsPart6_1e002, kMb5BandsPart7_1e002,
    kMb5BandsPart8_1e002_1e003_1e004, kMb5BandsPart9_1e002_1e003_1e004, kMb5BandsPart10_1e002,
    kMb5BandsPart11_1e002, kMb5BandsPart12_1e002_1e003_1e004, kMb5BandsPart13_1e002_1e003_1e004,
    kMb5BandsPart14_1e002_1e003_1e004, kMb5SpectralBalance_1e002,
    kMb5CouplingPart1_1e002_1e003_1e004, kMb5CouplingPart2_1e002_1e003_1e004,
    kMb5CouplingPart3_8005_1e002_1e003_1e004, kMultibandCompressor5Mb5Coup0Mb5Coup1,
    kMb5CouplingPart5_1e002_1e003_1e004, kMb5CouplingPart6_8005_1e002_1e003_1e004,
    kMb5CouplingPart7_8005_1e002_1e003_1e004, kMultibandCompressor5Mb5Coup0Mb5Coup0,
    kDovoDuzeBiyfOn12Off, kOutputFilterBpEnableOnBpHigFrq15, kBassBoostBbEnableOffBbHFrq2250_00002,
    kSingleband2Part1_1e002_1e003_1e004, kSingleband2Part2_1e002_1e003_1e004,
    kSingleband2Part3_1e002_1e003_1e004, kSinglebandCompressorSiEnabOffSiRmPA199, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15_000001, kSimpleClipper_1e002_1e003_1e004,
    kAdvancedClipperPart1_1e002_1e003_1e004, kAdvancedClipperPart2_1e002_1e003_1e004,
    kAdvancedClipperPart3_1e002_1e003_1e004, kAdvancedClipperPart4_1e002_1e003_1e004,
    kAdvancedClipperPart5_1e002_1e003_1e004, kRuriravuvo_1e002_1e003_1e004,
};

const PresetSegment body_1e003_fm[] = {
    kFmTransmitter_1e002_1e003_1e004, kBs412Part1_1e003, kBs412Part2_1e002_1e003_1e004,
    kPnrPnEnableOff, kDeclipperPart1_1e002_1e003, kDeclipperPart2_1e002_1e003_1e004,
    kDeclipperDcStrMar0_45DcIfMar0_91999996, kDequantizerDqEnableOnDqBits16,
    kDelossifierDLPrEnabOnDLPrEff2, kNoiseGate_1e003_1e004, kFmHiss_1e002_1e003_1e004,
    kCommonMainPreA1, kZadozerPart1_1e002_1e003_1e004, kZadozerPart2_1e002_1e003_1e004,
    kZadozerEdovovuz2XpFoll2_636eMinus06V2, kZadozerPart4_1e002_1e003_1e004,
    kZadozerPart5_1e002_1e003_1e004, kZadozerEdovovuz2XpSmR0_17396016,
    kZadozerPart6_1e002_1e003_1e004, kZadozerPart7_20001_1e002_1e003_1e004,
    kZadozerPart8_20001_1e002_1e003_1e004, kZadozerPart9_20001_1e002_1e003_1e004,
    kPhaseRotatorPrEnableOffPrFrq700_00006, kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256,
    kPreCompressorPart1_1e003_1e004, kPreCompressorPart2_1e002_1e003_1e004,
    kPreCompressorPart3_1e002_1e003_1e004, kPreCompressorBassAbEnabOffAbRmPA99,
    kPostAgcCompressorPart1_8005_1e002_1e003_1e004, kPostAgcCompressorPart2_8005_1e002_1e003_1e004,
    kPostAgcCompressorPart3_8005_1e002_1e003_1e004, kPostAgcCompressorPart4_1e002_1e003_1e004,
    kPostAgcCompressorPart5_1e002_1e003_1e004, kStereoStAzimEnOffStAzLim20,
    kStereoStBoMxIn1StImPhas1, kStereoDelayPart1_1e002_1e003_1e004,
    kStereoDelayPart2_1e002_1e003_1e004, kChannelDelayStAzFakeOffStAzChan0, kEqualizerEqOnOff,
    kMb3MainPart1_1e003_1e004, kMb3MainPart2_1e002_1e003_1e004, kMb3BandsPart1_1e003_1e004,
    kMb3BandsPart2_1e003_1e004, kMb3BandsPart3_1e003_1e004, kMb3BandsPart4_1e003_1e004,
    kMb3BandsPart5_1e003_1e004, kMb3BandsPart6_1e002_1e003_1e004, kMb3BandsPart7_1e002_1e003_1e004,
    kMb3BandsPart8_1e003_1e004, kMb3BandsPart9_1e003_1e004, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMb3BandsPart10_20001_1e003_1e004,
    kMb3BandsPart11_20001_1e003_1e004, kMb3BandsPart12_20001_1e002_1e003_1e004,
    kMb3BandsPart13_20001_1e003_1e004, kMb3BandsM4Ahead0, kMultibandCompressor3Z24Mb3Steep32,
    kMb3SpectralBalancePart1_20001_1e003_1e004, kMb3SpectralBalancePart2_20001_1e003_1e004_1e002,
    kMb3CouplingPart1_20001_1e002_1e003_1e004, kMultibandCompressor3Mb3Coup0Mb3CoupAOnV2,
    kMb3CouplingPart3_20001_1e002_1e003_1e004, kMb3CouplingPart4_20001_1e002_1e003_1e004,
    kMb3CouplingMb3Coup0, kMb3CouplingPart6_20001_1e002_1e003_1e004,
    kMb3CouplingPart7_20001_1e002_1e003_1e004, kMb3CouplingPart8_20001_1e002_1e003_1e004,
    kMb3DetectionPart1_1e003_1e004, kMb3DetectionPart2_1e003_1e004, kMb3DetectionPart3_1e003_1e004,
    kMb3Tweaks_1e003_1e004, kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff,
    kMultibandCompressorMbEnClipOn, kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007, kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5, kMb5Main_1e003, kMb5BandsPart1_1e003_1e004,
    kMb5BandsPart2_1e003_1e004, kMultibandCompressor5M4AThres50V2,
    kMultibandCompressor5Si2Dwn485_14557V2, kMultibandCompressor5M5RTSpd0_025,
    kMb5BandsPart3_1e002_1e003_1e004, kMb5BandsPart4_1e002_1e003_1e004,
    kMb5BandsPart5_1e002_1e003_1e004, kMb5BandsPart6_1e003_1e004, kMb5BandsPart7_1e003_1e004,
    kMb5BandsPart8_1e002_1e003_1e004, kMb5BandsPart9_1e002_1e003_1e004, kMb5BandsPart10_1e003_1e004,
    kMb5BandsPart11_1e003_1e004, kMb5BandsPart12_1e002_1e003_1e004,
    kMb5BandsPart13_1e002_1e003_1e004, kMb5BandsPart14_1e002_1e003_1e004,
    kMb5SpectralBalanceMb5SBCOnOff, kMb5CouplingPart1_1e002_1e003_1e004,
    kMb5CouplingPart2_1e002_1e003_1e004, kMb5CouplingPart3_8005_1e002_1e003_1e004,
    kMultibandCompressor5Mb5Coup0Mb5Coup1, kMb5CouplingPart5_1e002_1e003_1e004,
    kMb5CouplingPart6_8005_1e002_1e003_1e004, kMb5CouplingPart7_8005_1e002_1e003_1e004,
    kMultibandCompressor5Mb5Coup0Mb5Coup0, kDovoDuzeBiyfOn12Off, kOutputFilterBpEnableOnBpHigFrq15,
    kBassBoostBbEnableOffBbHFrq2250_00002, kSingleband2Part1_1e002_1e003_1e004,
    kSingleband2Part2_1e002_1e003_1e004, kSingleband2Part3_1e002_1e003_1e004,
    kSinglebandCompressorSiEnabOffSiRmPA199, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15_000001, kSimpleClipper_1e002_1e003_1e004,
    kAdvancedClipperPart1_1e002_1e003_1e004, kAdvancedClipperPart2_1e002_1e003_1e004,
    kAdvancedClipperPart3_1e002_1e003_1e004, kAdvancedClipperPart4_1e002_1e003_1e004,
    kAdvancedClipperPart5_1e002_1e003_1e004, kRuriravuvo_1e002_1e003_1e004,
};

const PresetSegment body_1e004_fm[] = {
    kFmTransmitter_1e002_1e003_1e004, kBs412Part1_1e004, kBs412Part2_1e002_1e003_1e004,
    kPnrPnEnableOff, kDeclipperPart1_1e004, kDeclipperPart2_1e002_1e003_1e004,
    kDeclipperDcStrMar0_45DcIfMar0_91999996, kDequantizerDqEnableOnDqBits16,
    kDelossifierDLPrEnabOnDLPrEff2, kNoiseGate_1e003_1e004, kFmHiss_1e002_1e003_1e004,
    kCommonMainPreA1, kZadozerPart1_1e002_1e003_1e004, kZadozerPart2_1e002_1e003_1e004,
    kZadozerEdovovuz2XpFoll2_636eMinus06V2, kZadozerPart4_1e002_1e003_1e004,
    kZadozerPart5_1e002_1e003_1e004, kZadozerEdovovuz2XpSmR0_17396016,
    kZadozerPart6_1e002_1e003_1e004, kZadozerPart7_20001_1e002_1e003_1e004,
    kZadozerPart8_20001_1e002_1e003_1e004, kZadozerPart9_20001_1e002_1e003_1e004,
    kPhaseRotatorPrEnableOffPrFrq700_00006, kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256,
    kPreCompressorPart1_1e003_1e004, kPreCompressorPart2_1e002_1e003_1e004,
    kPreCompressorPart3_1e002_1e003_1e004, kPreCompressorBassAbEnabOffAbRmPA99,
    kPostAgcCompressorPart1_8005_1e002_1e003_1e004, kPostAgcCompressorPart2_8005_1e002_1e003_1e004,
    kPostAgcCompressorPart3_8005_1e002_1e003_1e004, kPostAgcCompressorPart4_1e002_1e003_1e004,
    kPostAgcCompressorPart5_1e002_1e003_1e004, kStereoStAzimEnOffStAzLim20,
    kStereoStBoMxIn1StImPhas1, kStereoDelayPart1_1e002_1e003_1e004,
    kStereoDelayPart2_1e002_1e003_1e004, kChannelDelayStAzFakeOffStAzChan0, kEqualizerEqOnOff,
    kMb3MainPart1_1e003_1e004, kMb3MainPart2_1e002_1e003_1e004, kMb3BandsPart1_1e003_1e004,
    kMb3BandsPart2_1e003_1e004, kMb3BandsPart3_1e003_1e004, kMb3BandsPart4_1e003_1e004,
    kMb3BandsPart5_1e003_1e004, kMb3BandsPart6_1e002_1e003_1e004, kMb3BandsPart7_1e002_1e003_1e004,
    kMb3BandsPart8_1e003_1e004, kMb3BandsPart9_1e003_1e004, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMb3BandsPart10_20001_1e003_1e004,
    kMb3BandsPart11_20001_1e003_1e004, kMb3BandsPart12_20001_1e002_1e003_1e004,
    kMb3BandsPart13_20001_1e003_1e004, kMb3BandsM4Ahead0, kMultibandCompressor3Z24Mb3Steep32,
    kMb3SpectralBalancePart1_20001_1e003_1e004, kMb3SpectralBalancePart2_20001_1e003_1e004_1e002,
    kMb3CouplingPart1_20001_1e002_1e003_1e004, kMultibandCompressor3Mb3Coup0Mb3CoupAOnV2,
    kMb3CouplingPart3_20001_1e002_1e003_1e004, kMb3CouplingPart4_20001_1e002_1e003_1e004,
    kMb3CouplingMb3Coup0, kMb3CouplingPart6_20001_1e002_1e003_1e004,
    kMb3CouplingPart7_20001_1e002_1e003_1e004, kMb3CouplingPart8_20001_1e002_1e003_1e004,
    kMb3DetectionPart1_1e003_1e004, kMb3DetectionPart2_1e003_1e004, kMb3DetectionPart3_1e003_1e004,
    kMb3Tweaks_1e003_1e004, kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff,
    kMultibandCompressorMbEnClipOn, kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007, kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5, kMb5Main_1e004, kMb5BandsPart1_1e003_1e004,
    kMb5BandsPart2_1e003_1e004, kMultibandCompressor5M4AThres50V2,
    kMultibandCompressor5Si2Dwn485_14557V2, kMultibandCompressor5M5RTSpd0_025,
    kMb5BandsPart3_1e002_1e003_1e004, kMb5BandsPart4_1e002_1e003_1e004,
    kMb5BandsPart5_1e002_1e003_1e004, kMb5BandsPart6_1e003_1e004, kMb5BandsPart7_1e003_1e004,
    kMb5BandsPart8_1e002_1e003_1e004, kMb5BandsPart9_1e002_1e003_1e004, kMb5BandsPart10_1e003_1e004,
    kMb5BandsPart11_1e003_1e004, kMb5BandsPart12_1e002_1e003_1e004,
    kMb5BandsPart13_1e002_1e003_1e004, kMb5BandsPart14_1e002_1e003_1e004, kMb5SpectralBalance_1e004,
    kMb5CouplingPart1_1e002_1e003_1e004, kMb5CouplingPart2_1e002_1e003_1e004,
    kMb5CouplingPart3_8005_1e002_1e003_1e004, kMultibandCompressor5Mb5Coup0Mb5Coup1,
    kMb5CouplingPart5_1e002_1e003_1e004, kMb5CouplingPart6_8005_1e002_1e003_1e004,
    kMb5CouplingPart7_8005_1e002_1e003_1e004, kMultibandCompressor5Mb5Coup0Mb5Coup0,
    kDovoDuzeBiyfOn12Off, kOutputFilterBpEnableOnBpHigFrq15, kBassBoostBbEnableOffBbHFrq2250_00002,
    kSingleband2Part1_1e002_1e003_1e004, kSingleband2Part2_1e002_1e003_1e004,
    kSingleband2Part3_1e002_1e003_1e004, kSinglebandCompressorSiEnabOffSiRmPA199, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15_000001, kSimpleClipper_1e002_1e003_1e004,
    kAdvancedClipperPart1_1e002_1e003_1e004, kAdvancedClipperPart2_1e002_1e003_1e004,
    kAdvancedClipperPart3_1e002_1e003_1e004, kAdvancedClipperPart4_1e002_1e003_1e004,
    kAdvancedClipperPart5_1e002_1e003_1e004, kRuriravuvo_1e002_1e003_1e004,
};

}  // namespace vantrel::body_tables
