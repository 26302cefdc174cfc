// The FM preset body of 0x3001 (its row in both FM categories and the BS412
// row 0x3007 of FM Europe): every setting, curve points included, in body
// order, one segment per section. Curve points run from 10 Hz (point 0)
// upwards on the logarithmic scale of the equaliser curves. Each curve is a
// list of rows at its point indices (runs of one value and stretches), and a
// curve that bodies of other files send too is the one of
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

constexpr auto kAgcSideChain_3001 = curve_points<256>({
    at(0, {-12.0f, -12.0f}, kChosen),
    run(2, 4, -11.918367f, kChosen),
    run(5, 7, -11.734694f, kChosen),
    at(8, {-11.551021f, -11.551021f}, kChosen),
    run(10, 12, -11.428572f, kChosen),
    at(13, {-11.183673f, -11.183673f}, kChosen),
    run(15, 23, -11.918367f, kChosen),
    at(24, {-10.530613f, -10.530613f, -10.163265f, -10.0f, -10.0f, -9.632653f, -9.448979f, -9.265306f}, kChosen),
    at(32, {-9.265306f, -8.918367f, -8.734694f, -8.551021f, -8.367347f, -8.204082f, -8.020409f, -7.836735f}, kChosen),
    at(40, {-7.6530614f, -7.469388f, -7.3061223f, -7.122449f, -6.9387755f, -6.755102f, -6.571429f, -6.408163f}, kChosen),
    at(48, {-6.2244897f, -6.0408163f, -5.857143f, -5.6734695f, -5.5102043f, -5.3265305f, -5.1428576f, -5.4693875f}, kChosen),
    at(56, {-5.3061223f, -5.1428576f, -3.673469f, -3.4489796f, -3.244898f, -3.0204082f, -2.8163266f, -2.5918367f}, kChosen),
    at(64, {-2.3877552f, -2.1632652f, -1.9591837f, -1.7346939f, -1.5306122f, -1.3061224f, -1.1020408f, -0.877551f}, kChosen),
    at(72, {-0.6734694f, -0.4489796f, -0.2448978f, 0.4081635f, 0.5918367f, 0.7959184f, 0.9795918f, 1.1632653f}, kChosen),
    at(80, {1.3673469f, 1.5510204f, 1.7346939f, 1.9387755f, 2.122449f, 2.3061223f, 2.510204f, 2.6938777f}, kChosen),
    at(88, {2.877551f, 3.0816326f, 3.265306f, 3.4489796f, 3.6530612f, 3.8367348f, 4.020408f, 4.2244897f}, kChosen),
    at(96, {4.408163f, 4.591837f, 4.7959185f, 4.979592f, 5.163265f, 5.367347f, 5.5510206f, 5.734694f}, kChosen),
    at(104, {5.9387755f, 6.122449f, 6.3061223f, 6.5102043f, 6.6938777f, 6.877551f, 7.0816326f}, kChosen),
    run(111, 114, 7.265306f, kChosen),
    at(115, {7.183674f}, kGiven),
    run(116, 118, 7.265306f, kChosen),
    at(119, {7.102041f}, kChosen),
    at(120, {6.9387755f, 6.7959185f, 6.632653f, 6.469388f, 6.3061223f, 6.163265f, 6.0f, 5.836735f}, kChosen),
    at(128, {5.6734695f, 5.530612f, 5.367347f, 5.2040815f, 5.0408163f, 4.897959f, 4.734694f, 4.571429f}, kChosen),
    at(136, {4.408163f, 4.244898f, 4.102041f, 3.9387755f, 3.7755103f, 3.6122448f, 3.4693878f, 3.3061223f}, kChosen),
    at(144, {3.142857f, 2.9795918f, 2.8367348f, 2.6734693f, 2.510204f, 2.3469388f, 2.2040815f, 2.0408163f}, kChosen),
    at(152, {1.8775517f, 1.9387755f, 2.0f, 2.0612245f, 2.122449f, 2.1836734f, 2.244898f, 2.3061223f}, kChosen),
    at(160, {2.3469388f, 2.4081633f, 2.4693878f, 2.5306122f, 2.5918367f, 2.6530612f, 2.7142856f, 2.7755103f}, kChosen),
    at(168, {2.8367348f, 2.8979592f, 2.9591837f, 3.0204082f, 3.0816326f, 3.142857f, 3.1836734f, 3.244898f}, kChosen),
    at(176, {3.3061223f, 3.367347f, 3.4285715f, 3.489796f, 3.5510204f, 3.6122448f, 3.6734693f, 3.734694f}, kChosen),
    at(184, {3.7959185f, 3.857143f, 3.9183674f, 3.9795918f, 4.020408f, 4.0816326f, 4.142857f, 4.2040815f}, kChosen),
    at(192, {4.265306f, 4.3265305f, 4.387755f, 4.4489794f, 4.5102043f, 4.571429f, 4.632653f, 4.6938777f}, kChosen),
    at(200, {4.755102f, 4.8163266f, 4.877551f, 4.9183674f, 4.979592f, 5.0408163f, 5.102041f, 5.163265f}, kChosen),
    at(208, {5.2244897f, 5.285714f, 5.3469386f, 5.408163f, 5.469388f, 5.530612f, 5.591837f, 5.6530614f}, kChosen),
    at(216, {5.714286f, 5.755102f, 5.8163266f, 5.877551f, 5.9387755f, 6.0f, 6.0612245f, 6.122449f}, kChosen),
    at(224, {6.1836734f, 6.244898f, 6.3061223f, 6.367347f, 6.428571f, 6.4897957f, 6.5510206f, 6.591837f}, kChosen),
    at(232, {6.6530614f, 6.714286f, 6.7755103f, 6.836735f, 6.897959f, 6.9591837f, 7.020408f, 6.9591837f}, kChosen),
    at(240, {6.897959f, 6.8163266f, 6.755102f, 6.6938777f, 6.632653f, 6.571429f, 6.4897957f, 6.428571f}, kChosen),
    at(248, {6.367347f, 1.7142853f, 1.4489796f, 1.1632653f, 0.8979592f, 0.6326531f, 0.3469388f, 0.0816332f}, kChosen)});

constexpr auto kPostAgcSideChain_3001 = curve_points<256>({
    at(0, {2.7755103f, 2.7755103f}, kChosen),
    run(2, 4, 2.632653f, kChosen),
    run(5, 7, 2.244898f, kChosen),
    at(8, {1.8367347f, 1.8367347f}, kChosen),
    run(10, 12, 1.5714287f, kChosen),
    at(13, {1.1632653f, 1.1632653f, 0.8979592f}, kChosen),
    at(16, {0.8979592f, 0.6122449f, 0.6122449f, 0.3469388f, 0.3469388f, 0.0816332f, 0.0f, 0.0f}, kChosen),
    at(24, {-0.2448978f, -0.2448978f, -0.5714286f, -0.7346939f, -0.7346939f, -1.0408163f, -1.2040817f, -1.3673469f}, kChosen),
    at(32, {-1.3673469f, -1.6938776f, -1.8571429f, -2.0204082f, -2.1836734f, -2.3469388f, -2.510204f, -2.6530612f}, kChosen),
    at(40, {-2.8163266f, -2.9795918f, -3.142857f, -3.3061223f, -3.4693878f, -3.632653f, -3.7959185f, -3.9591837f}, kChosen),
    at(48, {-4.122449f, -4.265306f, -4.428571f, -4.591837f, -4.755102f, -4.9183674f, -5.0816326f, -5.244898f}, kChosen),
    at(56, {-5.408163f, -5.571429f, -5.734694f, -5.877551f, -6.0408163f, -6.2040815f, -6.367347f, -6.5306125f}, kChosen),
    at(64, {-6.367347f, -6.367347f, -6.4489794f, -6.530612f, -6.612245f, -6.6938777f, -6.7755103f}, kChosen),
    run(71, 76, -6.8571424f, kChosen),
    at(77, {-6.7755103f, -6.714286f, -6.632653f}, kChosen),
    at(80, {-6.5510206f, -6.469388f, -6.408163f, -6.3265305f, -6.244898f, -6.163265f, -6.102041f, -6.020408f}, kChosen),
    at(88, {-5.9387755f, -5.857143f, -5.7959185f, -5.714286f, -5.632653f, -5.5510206f, -5.4897957f, -5.408163f}, kChosen),
    at(96, {-5.3265305f, -5.265306f, -5.1836734f, -5.102041f, -5.020408f, -4.9591837f, -4.877551f, -4.7959185f}, kChosen),
    at(104, {-4.714286f, -4.6530614f, -4.571429f, -4.4897957f, -4.408163f, -4.3469386f, -4.265306f, -4.1836734f}, kChosen),
    at(112, {-4.102041f, -4.0408163f, -3.9591837f, -3.877551f, -3.8163266f, -3.734694f, -3.6530612f, -3.5714285f}, kChosen),
    at(120, {-3.510204f, -3.4285715f, -3.3469388f, -3.265306f, -3.2040815f, -3.122449f, -3.0408163f, -2.9591837f}, kChosen),
    at(128, {-2.8979592f, -2.8163266f, -2.734694f, -2.6530612f, -2.5918367f, -2.510204f, -2.4285715f, -2.367347f}, kChosen),
    at(136, {-2.2857144f, -2.2040815f, -2.122449f, -2.0612245f, -1.9795918f, -1.8979592f, -1.8163265f, -1.755102f}, kChosen),
    at(144, {-1.6734694f, -1.5918367f, -1.5102041f, -1.4489796f, -1.3673469f, -1.2857143f, -1.2040817f, -1.1428571f}, kChosen),
    at(152, {-1.0612249f, -0.9795918f, -0.9183673f, -0.8367347f, -0.755102f, -0.6734694f, -0.6122449f, -0.5306122f}, kChosen),
    at(160, {-0.4489796f, -0.3877551f, -0.3061224f, -0.2244898f, -0.1428571f, -0.0816327f, 0.0f, 0.0816332f}, kChosen),
    at(168, {0.1428571f, 0.2040816f, 0.2653061f, 0.3469388f, 0.4081633f, 0.4693878f, 0.5306122f, 0.5918367f}, kChosen),
    at(176, {0.6530612f, 0.7346939f, 0.7959184f, 0.8571429f, 0.9183673f, 0.9795918f, 1.0408163f, 1.122449f}, kChosen),
    at(184, {1.1836735f, 1.244898f, 1.3061224f, 1.3673469f, 1.4285713f, 1.4897959f, 1.5714287f, 1.6326531f}, kChosen),
    at(192, {1.6938776f, 1.755102f, 1.8163265f, 1.877551f, 1.9591837f, 2.0204082f, 2.0816326f, 2.142857f}, kChosen),
    at(200, {2.2040815f, 2.265306f, 2.3469388f, 2.4081633f, 2.4693878f}, kChosen),
    run(205, 216, 2.530612f, kChosen),
    run(217, 234, 2.4489799f, kChosen),
    at(235, {2.3673472f, 2.1836734f, 2.0204082f, 1.8367347f, 1.6530612f}, kChosen),
    at(240, {1.4897959f, 1.3061224f, 1.122449f, 0.9591837f, 0.7755102f, 0.5918367f, 0.4285714f, 0.2448978f}, kChosen),
    at(248, {-0.0816321f, -0.8571429f, -1.6530612f, -2.4285715f, -3.2244897f, -4.0000005f, -5.7142854f, -12.0f}, kChosen)});

constexpr auto kEqualizerCurve_3001 = curve_points<256>({
    run(0, 50, -9.0f, kGiven),
    at(51, {4.469388f, 4.408163f, 4.591837f, 4.7755103f, 4.9591837f}, kChosen),
    at(56, {5.142857f, 5.387755f, 5.571429f, 5.755102f, 5.9387755f, 5.8163266f, 5.632653f, 5.5102043f}, kChosen),
    at(64, {5.387755f, 5.265306f, 5.0816326f, 4.9591837f, 4.836735f, 4.714286f, 4.530612f, 4.408163f}, kChosen),
    at(72, {3.4285712f, 2.8163261f, 1.8367349f, 1.5918372f, 1.3469388f, 0.4285717f, 0.4285714f, 0.3673469f}, kChosen),
    at(80, {0.3673469f}, kChosen),
    run(81, 83, 0.3061224f, kChosen),
    at(84, {0.244898f, 0.244898f, 0.1836735f, 0.1836734f}, kChosen),
    at(88, {2.1428573f, 0.6122451f, 0.6122451f}, kGiven),
    run(91, 93, 0.7959185f, kChosen),
    run(94, 97, 0.0612249f, kChosen),
    run(98, 233, 0.0f, kGiven),
    at(234, {0.0612245f, 0.122449f, 0.244898f, 0.3061224f, 0.3673469f, 0.4285714f}, kChosen),
    at(240, {0.5510204f, 0.6122449f}, kChosen),
    run(242, 244, 0.6734694f, kChosen),
    at(245, {0.5510204f, 0.4285714f, 0.3061224f}, kChosen),
    at(248, {0.1836735f, 0.0612245f}, kChosen),
    run(250, 255, 0.0f, kGiven)});

constexpr auto kSinglebandSideChain_3001 = curve_points<256>({
    at(0, {0.0f, 0.0f}, kGiven),
    run(2, 4, 0.6530614f, kChosen),
    run(5, 7, 2.6938777f, kChosen),
    at(8, {3.1836734f, 3.1836734f}, kChosen),
    run(10, 12, 2.9387755f, kChosen),
    at(13, {2.2857144f, 2.2857144f, 1.877551f}, kChosen),
    at(16, {1.877551f, 1.4693878f, 1.4693878f, 1.0612245f, 1.0612245f, 0.5714286f, 0.1632646f, 0.1632646f}, kChosen),
    at(24, {-0.2448978f, -0.2448978f, -0.4897959f, -0.6530612f, -0.6530612f, -0.8979592f, -1.0612245f, -1.1428571f}, kChosen),
    at(32, {-1.1428571f, -1.3877552f, -1.5510204f, -1.6326531f, -1.7959183f, -1.9591837f, -2.0408163f, -2.2040815f}, kChosen),
    at(40, {-2.2857144f, -2.4489796f, -2.6122448f, -2.6938777f, -2.857143f, -2.9387755f, -3.1020408f, -3.1836734f}, kChosen),
    at(48, {-3.3469388f, -3.510204f, -3.5918367f, -3.755102f, -3.8367348f, -4.0f, -4.163265f, -4.244898f}, kChosen),
    at(56, {-4.408163f, -4.4897957f, -4.6530614f, -4.8163266f, -4.897959f, -5.0612245f, -5.142857f, -5.3061223f}, kChosen),
    at(64, {-5.387755f, -5.5510206f, -5.714286f, -5.7959185f, -5.9591837f, -6.0408163f}, kChosen),
    run(70, 73, -6.204081f, kChosen),
    at(74, {-6.0408163f, -5.877551f, -5.714286f, -5.5510206f, -5.387755f, -5.2244897f}, kChosen),
    at(80, {-5.0612245f, -4.897959f, -4.734694f, -4.6530614f, -4.4897957f, -4.3265305f, -4.163265f, -4.0f}, kChosen),
    at(88, {-3.8367348f, -3.6734693f, -3.510204f, -3.3469388f, -3.1836734f, -3.0204082f, -2.857143f, -2.6938777f}, kChosen),
    at(96, {-2.5306122f, -2.367347f, -2.2040815f, -2.0408163f, -1.877551f, -1.7142857f, -1.5510204f, -1.4693878f}, kChosen),
    at(104, {-1.3061224f, -1.1428571f, -0.9795918f, -0.8163265f, -0.6530612f, -0.4897959f, -0.3265306f, -0.1632653f}, kChosen),
    at(112, {0.0f, 0.0816327f, 0.1632653f, 0.1632653f, 0.244898f, 0.3265306f, 0.4081633f, 0.4081633f}, kChosen),
    at(120, {0.4897959f, 0.5714286f, 0.6530612f, 0.6530612f, 0.7346939f, 0.8163265f, 0.8979592f, 0.9795918f}, kChosen),
    at(128, {0.9795918f, 1.0612245f, 1.1428571f, 1.2244898f, 1.2244898f, 1.3061224f, 1.3877552f, 1.4693878f}, kChosen),
    at(136, {1.4693878f, 1.5510204f, 1.6326531f, 1.7142857f, 1.7142857f, 1.7959183f, 1.877551f, 1.9591837f}, kChosen),
    at(144, {2.0408163f, 2.0408163f, 2.122449f, 2.2040815f, 2.2857144f, 2.2857144f, 2.367347f, 2.4489796f}, kChosen),
    at(152, {2.5306122f, 2.5306122f, 2.6122448f, 2.6938777f, 2.7755103f, 2.857143f, 2.857143f, 2.9387755f}, kChosen),
    at(160, {3.0204082f, 3.1020408f, 3.1020408f, 3.1836734f, 3.265306f, 3.3469388f, 3.3469388f, 3.4285715f}, kChosen),
    run(168, 187, 3.5102038f, kChosen),
    at(188, {3.591837f}, kGiven),
    run(189, 205, 3.5102038f, kChosen),
    at(206, {3.346939f}, kGiven),
    run(207, 219, 3.4285712f, kGiven),
    at(220, {3.3469388f, 3.265306f, 3.1836734f, 3.1020408f}, kChosen),
    at(224, {3.0204082f, 2.9387755f, 2.857143f, 2.7755103f, 2.6938777f, 2.6122448f, 2.5306122f, 2.4489796f}, kChosen),
    at(232, {2.367347f, 2.2857144f, 2.2040815f, 2.122449f, 2.0408163f, 2.0408163f, 1.9591837f, 1.877551f}, kChosen),
    at(240, {1.7959183f, 1.7142857f, 1.6326531f, 1.5510204f, 1.4693878f, 1.3877552f, 1.3061224f, 1.2244898f}, kChosen),
    at(248, {1.1428571f, 1.0612245f, 0.9795918f, 0.8979592f, 0.8163265f, 0.7346939f, 0.6530614f, -0.4081635f}, kChosen)});

constexpr auto kControlledDistortion_3001 = curve_points<64>({
    at(0, {0.9473684f, 1.1729321f, 1.4887218f, 1.669173f, 1.9849627f, 2.3909776f, 2.7067666f, 2.932331f}, kChosen),
    at(8, {3.2030075f, 3.338346f, 3.4285712f}, kChosen),
    run(11, 15, 3.6992483f, kGiven),
    at(16, {3.6090224f, 3.4285715f, 3.2030075f, 3.0225563f, 2.7969925f, 2.5714285f, 2.3458648f, 2.1203008f}, kChosen),
    at(24, {1.8947368f, 1.6691729f, 1.443609f, 1.2180451f, 0.9924812f, 0.7669173f, 0.5413534f, 0.3157897f}, kChosen),
    run(32, 63, 0.0f, kGiven)});

constexpr PresetStep kBs412[] = {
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
    number(2160, 1.2f),                 // LdValCom Compposite clipping - Extra loudness
    number(2161, 15.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping s
    flag(2169, 0),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 0),                      // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 0),                      // COMPMpPO Composite clipping - Use oversampling during pre
    flag(2153, 0),                      // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Steep Optimal"),        // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 1),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 2.0f),                 // COMPMp Multipath clipper - level
};

constexpr PresetStep kDeclipper[] = {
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
    number(355, 0.89f),                 // DcStepRd Reduction precision
    number(358, 0.11f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 1),                       // DcForHi Do not allow restored peaks to be lower than clip
    number(357, 2.7f),                  // DcMaxPk Maximum restored peak
    number(386, 0.9f),                  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 0.9f),                  // DcIncTxt Do not reconstruct if reconstructed signal resem
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 4090.0f),               // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symme
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kZadozer[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.40322492f),          // XpMultTt Global multiplier
    number(2178, 7.0f),                 // Mb3Bands Number of bands
    number(2179, 0.0f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.0f),                 // Mb3Flat Flat frequency response
    number(2264, 0.8718291f),           // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.9472867f),           // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.97339976f),          // XpMult Multiplier - band 3
    number(2276, 0.19f),                // XpDetct Dynamics Detection - band 3
    number(2267, 0.9245564f),           // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.90754145f),          // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.8147212f),           // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.653482f),            // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.75198334f),          // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.82233995f),          // XpMult Multiplier - band 9
};

constexpr PresetStep kPreCompressor[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 43696.414f),             // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 1.0f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.68f),                // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 16840.848f),            // AgGate Gating level
    number(432, 2.16f),                 // AgJmpTr Level jump protection threshold
    number(433, 2.31f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.25f),                 // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.7f),                  // AgStart Startup input level
    number(338, 0.3f),                  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),                  // AgBands Number of AGC bands
    number(29, 7.566e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000208635f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 1.573e-05f),             // AgUp_B03 Attack speed - Band 3
    number(32, 5.4e-08f),               // AgDn_B03 Decay speed - Band 3
    number(378, 5.0f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 3.0f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kAgcSideChain_3001),    // AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.26f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.5f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 170.0f),               // AgSepBFr New style bass AGC - bass frequency
    number(2730, 6.0f),                 // AgSepBFS New style bass AGC - bass slope
    number(2754, 1.1136645f),           // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 0.77f),                // AHSepOff New style highs AGC - extra highs offset
    number(2750, 1.6f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 6725.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 4.7f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 1.0748484f),           // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPostAgcCompressor[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1263, 1000.0f),              // PACRat Ratio
    number(1265, 77.3961f),             // PACDwn Attack (time to drop 86% in ms)
    number(1264, 88.01841f),            // PACUps Release (time to rise 10 dB in ms)
    number(1533, 0.0f),                 // PACBrak Soft release start
    number(2456, 1.5f),                 // PACAtGa Attack Gamma
    number(2457, 4.1f),                 // PACRlGa Release Gamma
    number(2493, 1.0f),                 // PACUpTr Inertia
    number(2716, 1.0f),                 // PACSpri Gass mode
    number(1262, 0.5f),                 // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1266, 0.1f),                 // PACGat Gate level
    number(1268, 250926.67f),           // PACLim Limit level
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in m
    number(1269, 0.0f),                 // PACChSe Channel separation
    text(1532, "Peak"),                 // PACDete Detection type
    number(1531, 0.0f),                 // PACFB Feedback
    number(1877, 0.9f),                 // PACLook Look-ahead time
    number(2505, 0.01f),                // Si1LimD Limiter attack distortion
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
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcSideChain_3001),// PACPEQ PEQ
};

constexpr PresetStep kStereo[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.4f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.85f),                 // StBoStr Stereo Boost strength
    number(229, 2.75f),                 // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 0.99f),                  // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 0.25f),                  // StImMxPh Image phase amplifier maximum separation strengt
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kEqualizer[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_3001),  // EqPeq PEQ
};

constexpr PresetStep kMb3[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 1.0172663f),           // Mb3Dens Density
    number(1891, 0.99397993f),          // Mb3Aggr Aggressiveness
    number(830, 3.1636815f),            // Mb3Drive Drive
    number(831, 0.32f),                 // Mb3Amp Output level
    number(1804, 2.0206103f),           // Mb3AttM Attack multiplier
    number(1805, 7.1266026f),           // Mb3RelM Release multiplier
    number(1882, 0.99397993f),          // Mb3ReHM Release Hold multiplier
    number(829, 6.0f),                  // Mb3Bands Number of bands
    number(1879, 0.22f),                // Mb3Coup Band coupling
    number(1880, 0.35f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.4f),                 // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.97385734f),          // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.75f),                // Mb3Flat Flat frequency response new
    flag(1893, 1),                      // Mb3HiMed Hide median
    number(833, 46.91486f),             // Mb3Frq01 Center frequency band 1
    number(903, 3.0f),                  // Si2Rat Ratio band 1
    number(913, 288.75223f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 277.69177f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.0f),                  // Si2Brak Soft release start band 1
    number(834, 81.34519f),             // Mb3Frq02 Center frequency band 2
    number(904, 3.0f),                  // Si2Rat Ratio band 2
    number(914, 35.42222f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 105.28795f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.0f),                  // Si2Brak Soft release start band 2
    number(835, 255.4347f),             // Mb3Frq03 Center frequency band 3
    number(905, 5.6298594f),            // Si2Rat Ratio band 3
    number(915, 172.07726f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 117.30622f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.0f),                  // Si2Brak Soft release start band 3
    number(836, 1024.9829f),            // Mb3Frq04 Center frequency band 4
    number(906, 5.815444f),             // Si2Rat Ratio band 4
    number(916, 175.31796f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 155.34683f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),                  // Si2Brak Soft release start band 4
    number(837, 3966.0483f),            // Mb3Frq05 Center frequency band 5
    number(907, 5.8441634f),            // Si2Rat Ratio band 5
    number(917, 174.053f),              // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 225.87633f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),                  // Si2Brak Soft release start band 5
    number(838, 6120.302f),             // Mb3Frq06 Center frequency band 6
    number(908, 4.7507186f),            // Si2Rat Ratio band 6
    number(918, 185.89632f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 218.53601f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 0.0f),                  // Si2Brak Soft release start band 6
    number(839, 17250.0f),              // Mb3Frq07 Center frequency band 7
    number(909, 1000.0f),               // Si2Rat Ratio band 7
    number(919, 0.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 0.0f),                  // Si2Brak Soft release start band 7
    number(840, 19500.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 1000.0f),               // Si2Rat Ratio band 8
    number(920, 0.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 0.0f),                  // Si2Brak Soft release start band 8
    number(841, 21750.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 1000.0f),               // Si2Rat Ratio band 9
    number(921, 0.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 0.001001409f),          // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 0.0f),                  // Si2Brak Soft release start band 9
    number(893, 2537.6504f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 512.0f),                // Mb3Gat Gate level band 1
    number(963, 1163771.1f),            // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 2.61f),                 // Mb3AmpO Output Level band 1
    number(894, 5025.0024f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 0.36907417f),           // Mb3Gat Gate level band 2
    number(964, 2097152.0f),            // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.6f),                  // Mb3AmpO Output Level band 2
    number(895, 2777.3164f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 512.0f),                // Mb3Gat Gate level band 3
    number(965, 2097152.0f),            // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.05f),                 // Mb3AmpO Output Level band 3
    number(896, 2776.4321f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 655226.0f),             // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.0f),                  // Mb3AmpO Output Level band 4
    number(897, 1732.9755f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 581463.7f),             // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.03f),                 // Mb3AmpO Output Level band 5
    number(898, 2130.0635f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 892684.06f),            // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 1.1f),                  // Mb3AmpO Output Level band 6
    number(899, 520.0f),                // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 0.1f),                  // Mb3Gat Gate level band 7
    number(969, 8192.0f),               // Mb3Lim Limit level band 7
    number(2709, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 0.0f),                  // Mb3AmpO Output Level band 7
    number(900, 520.0f),                // Mb3Thre Threshold level band 8
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 0.1f),                  // Mb3Gat Gate level band 8
    number(970, 8192.0f),               // Mb3Lim Limit level band 8
    number(2710, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 0.0f),                  // Mb3AmpO Output Level band 8
    number(901, 1.0f),                  // Mb3Thre Threshold level band 9
    number(951, 0.0f),                  // Si2Knee Knee band 9
    number(961, 0.1f),                  // Mb3Gat Gate level band 9
    number(971, 8192.0f),               // Mb3Lim Limit level band 9
    number(2711, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(871, 0.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.0f),                 // Si2UpTr Inertia band 1
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.0f),                 // Si2UpTr Inertia band 2
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 0.5f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.0f),                 // Si2UpTr Inertia band 3
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 0.5f),                 // MbRlGa Release Gamma band 4
    number(2498, 0.0f),                 // Si2UpTr Inertia band 4
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 0.5f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.0f),                 // Si2UpTr Inertia band 5
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 0.5f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.7f),                 // Si2UpTr Inertia band 6
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
    number(2466, 0.5f),                 // MbAtGa Attack Gamma band 7
    number(2476, 0.5f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    number(2467, 0.5f),                 // MbAtGa Attack Gamma band 8
    number(2477, 0.5f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 0.5f),                 // MbAtGa Attack Gamma band 9
    number(2478, 0.5f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 2.0f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 1.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 2.0f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 1.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.0f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 1.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 2.0f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 1.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 2.0f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 1.0001725f),           // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 1.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 2.0f),                 // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5f),                 // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 1.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 2.7e-08f),             // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 1.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 1.0f),                 // Mb3FMin Loud burst minimum drop band 9
    number(993, 40.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 15.0f),                 // Mb3Steep Steepness left band 2
    number(994, 50.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 30.0f),                 // Mb3Steep Steepness left band 3
    number(995, 32.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 24.0f),                 // Mb3Steep Steepness left band 4
    number(996, 20.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
    number(987, 32.0f),                 // Mb3Steep Steepness left band 5
    number(997, 50.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.75f),                // Mb3FlatV Flat band tops value band 5
    number(988, 20.0f),                 // Mb3Steep Steepness left band 6
    number(998, 32.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 32.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.5f),                 // Mb3FlatV Flat band tops value band 7
    number(990, 32.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 32.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.5f),                 // Mb3FlatV Flat band tops value band 8
    number(991, 32.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.5f),                 // Mb3FlatV Flat band tops value band 9
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),        // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 0.9f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.01f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 0.9f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 0.9f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.01f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 0.9f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),        // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 0.9f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),        // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.9f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.01f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 0.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.9f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.01f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 0.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.9f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 0.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.9f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 10.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 10.0f),                // MB3RmsBS RMS block size band 2
    number(2672, 1.47f),                // MB3PkBV Peak smoothing band 2
};

constexpr PresetStep kOldMultiband[] = {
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
    number(331, 0.59f),                 // MbSteep Channel separation steepness (maximum artifact st
    flag(87, 1),                        // MbPost Postprocessing enabled
    flag(88, 0),                        // MbLinkAt Attack speeds linked
    flag(89, 0),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
    number(94, 0.23633708f),            // MbFiDow Final limiter decay speed
    number(95, 20.0f),                  // MbFiClp Final limiter clipping
    number(320, 54.701233f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.3562274f),             // MbEquB01 Equalizer position - Band -1
    number(35, 5149.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 9.777e-06f),             // MbUp_B01 Attack speed - Band -1
    number(55, 0.0001f),                // MbDowB01 Decay speed - Band -1
    number(65, 2.75f),                  // MbClpB01 Relative clip position - Band -1
    number(321, 110.15463f),            // MbFrqB02 Center frequency - Band 0
    number(76, 1.3338927f),             // MbEquB02 Equalizer position - Band 0
    number(36, 5534.0f),                // MbMaxB02 Maximum volume - Band 0
    number(46, 5e-05f),                 // MbUp_B02 Attack speed - Band 0
    number(56, 0.0002f),                // MbDowB02 Decay speed - Band 0
    number(66, 3.0f),                   // MbClpB02 Relative clip position - Band 0
    number(322, 191.34758f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.374663f),              // MbEquB03 Equalizer position - Band 1
    number(37, 6314.0f),                // MbMaxB03 Maximum volume - Band 1
    number(47, 5e-05f),                 // MbUp_B03 Attack speed - Band 1
    number(57, 0.0003f),                // MbDowB03 Decay speed - Band 1
    number(67, 2.75f),                  // MbClpB03 Relative clip position - Band 1
    number(323, 400.04718f),            // MbFrqB04 Center frequency - Band 2
    number(78, 1.237536f),              // MbEquB04 Equalizer position - Band 2
    number(38, 6062.0f),                // MbMaxB04 Maximum volume - Band 2
    number(48, 5e-05f),                 // MbUp_B04 Attack speed - Band 2
    number(58, 0.0004f),                // MbDowB04 Decay speed - Band 2
    number(68, 2.5f),                   // MbClpB04 Relative clip position - Band 2
    number(324, 800.11536f),            // MbFrqB05 Center frequency - Band 3
    number(79, 1.5000432f),             // MbEquB05 Equalizer position - Band 3
    number(39, 6396.0f),                // MbMaxB05 Maximum volume - Band 3
    number(49, 5e-05f),                 // MbUp_B05 Attack speed - Band 3
    number(59, 0.0004f),                // MbDowB05 Decay speed - Band 3
    number(69, 2.25f),                  // MbClpB05 Relative clip position - Band 3
    number(325, 1398.768f),             // MbFrqB06 Center frequency - Band 4
    number(80, 1.2556977f),             // MbEquB06 Equalizer position - Band 4
    number(40, 6590.0f),                // MbMaxB06 Maximum volume - Band 4
    number(50, 5e-05f),                 // MbUp_B06 Attack speed - Band 4
    number(60, 0.0004f),                // MbDowB06 Decay speed - Band 4
    number(70, 2.0f),                   // MbClpB06 Relative clip position - Band 4
    number(326, 2756.25f),              // MbFrqB07 Center frequency - Band 5
    number(81, 1.2989281f),             // MbEquB07 Equalizer position - Band 5
    number(41, 6812.0f),                // MbMaxB07 Maximum volume - Band 5
    number(51, 5e-05f),                 // MbUp_B07 Attack speed - Band 5
    number(61, 0.0004f),                // MbDowB07 Decay speed - Band 5
    number(71, 1.8f),                   // MbClpB07 Relative clip position - Band 5
    number(327, 5570.0815f),            // MbFrqB08 Center frequency - Band 6
    number(82, 1.3553225f),             // MbEquB08 Equalizer position - Band 6
    number(42, 6174.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 5e-05f),                 // MbUp_B08 Attack speed - Band 6
    number(62, 0.0004f),                // MbDowB08 Decay speed - Band 6
    number(72, 1.6f),                   // MbClpB08 Relative clip position - Band 6
    number(328, 8122.889f),             // MbFrqB09 Center frequency - Band 7
    number(83, 1.4585323f),             // MbEquB09 Equalizer position - Band 7
    number(43, 5881.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 5e-05f),                 // MbUp_B09 Attack speed - Band 7
    number(63, 0.0004f),                // MbDowB09 Decay speed - Band 7
    number(73, 1.5f),                   // MbClpB09 Relative clip position - Band 7
    number(329, 12921.783f),            // MbFrqB10 Center frequency - Band 8
    number(84, 1.5673363f),             // MbEquB10 Equalizer position - Band 8
    number(44, 4902.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 5e-05f),                 // MbUp_B10 Attack speed - Band 8
    number(64, 0.0004f),                // MbDowB10 Decay speed - Band 8
    number(74, 1.4f),                   // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kOutputFilter[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 30.0f),                 // BpHigFrq Highpass filter
    text(243, "No"),                    // BpPlMode Highpass filter linearity
    text(379, "2"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 16000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kSingleband2[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(553, 1000.0f),               // Si2Rat Ratio
    number(555, 153.74452f),            // Si2Dwn Attack (time to drop 86%% in ms)
    number(554, 145.71591f),            // Si2Ups Release (time to rise 10 dB in ms)
    number(824, 0.0f),                  // Si2Brak Soft release start
    number(2458, 2.21f),                // Si2AtGa Attack Gamma
    number(2459, 3.09f),                // Si2RlGa Release Gamma
    number(2494, 1.2f),                 // Si2UpTr Inertia
    number(2717, 0.4f),                 // Si2Spri Gass mode
    number(551, 1.0f),                  // Si2Amp Singleband Drive
    number(823, 1.37f),                 // Si2AmpO Output Level
    number(552, 15724.442f),            // Si2Thre Threshold level
    number(557, 0.0f),                  // Si2Knee Knee
    number(556, 0.1f),                  // Si2Gat Gate level
    number(558, 73409.48f),             // Si2Lim Limit level
    number(2702, 374.44556f),           // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(559, 0.03f),                 // Si2ChSe Channel separation
    text(822, "Peak"),                  // Si2Dete Detection type
    number(821, 0.2f),                  // Si2FB Feedback
    number(1878, 0.9f),                 // Si2Look Look-ahead time
    number(2506, 0.01f),                // Si2LimD Limiter attack distortion
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 1.25f),                // Si2FARat Fast Attack Ratio
    number(1855, 1.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 0.0f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 0.0f),                  // Si2DyRi Dynamic release speed
    number(563, 1.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 85.0f),                // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kSinglebandSideChain_3001),// Si2PEQ PEQ
};

constexpr PresetStep kAdvancedClipper[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.02f),                   // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    number(441, 0.25f),                 // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 160.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caus
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 200.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 100.0f),                // LdBsShap Bass protection - Deep bass boost
    number(419, 131072.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphas
    number(397, 6.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    number(409, 3.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 55.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 350.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.75f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.46f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 0.8f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    number(394, 2.25f),                 // LdSensMi Extra loudness - Non constant sound vibrations -
    number(449, 1.86f),                 // LdSensHi Extra loudness - Non constant sound vibrations -
    number(398, 5.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.3f),                  // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(400, 0.005f),                // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.03f),                 // LdHiPrio Extra loudness - Highs priority
    flag(440, 0),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    number(465, 0.2f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sen
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.2f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.1f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone pro
    flag(2518, 1),                      // LdDisHi Extra loudness - Allow more distortion - only for
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.0f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sens
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD thre
    curve(2520, kControlledDistortion_3001),// ClPEQ PER
};

}  // namespace

const PresetSegment body_3001_fm[] = {
    kFmTransmitterFmEnabOnFmPreOnOn, kBs412, kCommonLevelsMainPreA12_91, kDeclipper,
    kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGateNoisEnabOnNoisLevl0_032544166,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214, kZadozer, kZadozerEdovovuz2XpDetct0_2V2,
    kZadozerEdovovuz2XpSmR0_15, kZadozerEdovovuz2Si2DiffOnV6, kZadozerEdovovuz2XpRsLMul1V2,
    kZadozerEdovovuz2XpRsLMul00077V3, kZadozerEdovovuz2XpRsLMul2_1, kZadozerEdovovuz2XpRsLMul00077,
    kZadozerEdovovuz2NDFlatV0_75, kZadozerEdovovuz2NDChSe0NDLook0_9, kZadozerNDRmsBS10,
    kPreCompressor, kPreCompressorBassAbEnabOffAbRelMax2, kPostAgcCompressor, kStereo,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizer, kMb3, kMultibandCompressor3MB3PkBS160,
    kOldMultiband, kOutputFilter, kBassBoostBbEnableOffBbStren0_54, kPhaseRotatorPrEnableOnPrFrq37,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2, kSingleband2,
    kSinglebandCompressorSiEnabOffSiMaxVol0_8, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime15, kFinalLimiterFiLiEnabOffFiLiAmp1_5,
    kAdvancedClipper,
};

}  // namespace vantrel::body_tables
