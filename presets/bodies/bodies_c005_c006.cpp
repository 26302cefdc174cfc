// The preset bodies of preset 0xc005 and preset 0xc006 (each for its generic
// "(soft)" row and its web row): every setting, curve points included, in body
// order, one segment per section visit. 0xc006 is 0xc005 with ten more PNR
// settings, its own values in some sections and the Ruriravuvo settings after
// the PER curve; the sections both set alike are one segment. Curve points run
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

constexpr auto kAgPeq_c005_c006 = curve_points<256>({
    at(0, {-8.244898f, -8.244898f}, kGiven),
    run(2, 4, -8.591837f, kChosen),
    run(5, 7, -9.081633f, kChosen),
    at(8, {-9.428571f, -9.428571f}, kChosen),
    run(10, 12, -9.938776f, kChosen),
    at(13, {-10.26531f, -10.26531f, -10.775511f}, kChosen),
    at(16, {-10.775511f, -10.85714f, -10.85714f, -11.04082f, -11.04082f, -11.22449f, -11.30612f, -11.30612f}, kChosen),
    at(24, {-11.46939f, -11.46939f, -11.65306f, -11.73469f, -11.73469f, -11.918367f}, kChosen),
    run(30, 34, -12.0f, kGiven),
    run(35, 47, -11.918367f, kChosen),
    at(48, {-11.836735f, -11.85714f, -11.89796f, -11.918367f, -2.530612f, -8.734694f, -8.571429f, -8.428571f}, kChosen),
    at(56, {-8.265306f, -8.102041f, -7.959184f, -7.795918f, -7.653061f, -7.489796f, -7.326531f, -7.183673f}, kChosen),
    at(64, {-7.020408f, -6.77551f, -6.55102f, -6.306122f, -6.081633f, -5.836735f, -5.612245f, -5.367347f}, kChosen),
    at(72, {-5.142857f, -4.897959f, -4.673469f, -4.428571f, -4.204082f, -3.959184f, -3.734694f, -3.489796f}, kChosen),
    at(80, {-3.265306f, -2.979592f, -2.693878f, -2.408163f, -2.122449f, -1.836735f, -1.55102f, -1.265306f}, kChosen),
    at(88, {-0.9795918f, -0.6938776f, -0.4081633f, -0.122449f, 0.163265f, 0.3877551f, 0.6326531f, 0.877551f}, kChosen),
    at(96, {1.102041f, 1.244898f, 1.387755f, 1.530612f, 1.673469f, 1.816327f, 1.959184f, 2.102041f}, kChosen),
    at(104, {2.244898f, 2.367347f, 2.510204f, 2.653061f, 2.795918f, 2.938776f, 3.081633f, 3.22449f}, kChosen),
    at(112, {3.367347f, 3.408163f, 3.44898f, 3.489796f, 3.530612f, 3.55102f, 3.591837f, 3.632653f}, kChosen),
    at(120, {3.67347f, 3.632653f, 3.591837f, 3.55102f, 3.530612f, 3.489796f, 3.44898f, 3.408163f}, kChosen),
    at(128, {3.367347f, 3.22449f, 3.081633f, 2.938776f, 2.77551f, 2.632653f, 2.489796f, 2.346939f}, kChosen),
    at(136, {2.204082f, 2.061224f, 1.918367f, 1.77551f, 1.612245f, 1.469388f, 1.326531f, 1.183673f}, kChosen),
    at(144, {1.040816f, 0.7755102f, 0.5102041f, 0.2653061f, 0.0f, -0.2040816f, -0.3877551f, -0.5918367f}, kChosen),
    at(152, {-0.7755102f, -0.9795918f, -1.163265f, -1.367347f, -1.55102f, -1.755102f, -1.938776f, -2.142857f}, kChosen),
    at(160, {-2.326531f, -2.428571f, -2.55102f, -2.653061f, -2.77551f, -2.877551f, -2.979592f, -3.102041f}, kChosen),
    at(168, {-3.204082f, -3.326531f, -3.428571f, -3.530612f, -3.653061f, -3.755102f, -3.877551f}, kChosen),
    run(175, 178, -3.979591f, kGiven),
    at(179, {-3.918367f, -3.857143f, -3.795918f, -3.734694f, -3.673469f}, kChosen),
    at(184, {-3.612245f, -3.55102f, -3.489796f, -3.428571f, -3.367347f, -3.306122f, -3.244898f, -3.183673f}, kChosen),
    at(192, {-3.122448f, -2.918367f, -2.714286f, -2.530612f, -2.326531f, -2.122449f, -1.918367f, -1.714286f}, kChosen),
    at(200, {-1.510204f, -1.326531f, -1.122449f, -0.9183673f, -0.7142857f, -0.5102041f, -0.3265306f, -0.122449f}, kChosen),
    at(208, {0.081633f, 0.2857143f, 0.4897959f, 0.6734694f, 0.877551f, 1.081633f, 1.285714f, 1.469388f}, kChosen),
    at(216, {1.673469f, 1.877551f, 2.081633f, 2.265306f, 2.469388f, 2.673469f, 2.857143f, 3.061224f}, kChosen),
    at(224, {3.265306f, 3.346939f, 3.44898f, 3.530612f, 3.632653f, 3.714286f, 3.816327f, 3.897959f}, kChosen),
    run(232, 244, 4.0f, kGiven),
    at(245, {3.918367f, 3.816327f, 3.734694f}, kChosen),
    at(248, {3.653061f, 3.55102f, 3.469388f, 3.367347f, 3.285714f, 3.204082f, 3.102041f, 3.020408f}, kChosen)});

constexpr auto kPACPeq_c005_c006 = curve_points<256>({
    run(0, 51, -12.0f, kGiven),
    at(52, {-11.918367f, -11.836735f, -11.7551f, -11.67347f}, kChosen),
    at(56, {-11.591837f, -11.67347f, -11.7551f, -11.7551f, -11.836735f, -9.469388f, -9.22449f, -9.061224f}, kChosen),
    at(64, {-8.816326f, -8.408163f, -8.081633f, -7.673469f, -7.346939f, -6.938776f, -6.612245f, -6.204082f}, kChosen),
    at(72, {-5.877551f, -5.55102f, -5.142857f, -4.816327f, -4.408163f, -4.081633f, -3.673469f, -3.346939f}, kChosen),
    at(80, {-2.938776f, -2.77551f, -2.612245f, -2.44898f, -2.285714f, -2.122449f, -1.959184f, -1.795918f}, kChosen),
    at(88, {-1.632653f, -1.387755f, -1.22449f, -1.061224f, -0.8979592f, -0.7346939f, -0.5714286f, -0.4081633f}, kChosen),
    at(96, {-0.244898f, -0.1632653f, 0.0f, 0.081633f}, kChosen),
    run(100, 102, 0.163265f, kGiven),
    at(103, {0.0f}, kGiven),
    run(104, 110, 0.081633f, kChosen),
    at(111, {0.0f}, kGiven),
    at(112, {-0.081632f, -0.1632653f, -0.3265306f, -0.4081633f, -0.4897959f, -0.6530612f, -0.7346939f, -0.8979592f}, kChosen),
    at(120, {-0.9795918f, -1.061224f, -1.22449f, -1.306122f, -1.387755f, -1.55102f, -1.632653f, -1.795918f}, kChosen),
    at(128, {-1.877551f, -2.122449f, -2.367347f, -2.612245f, -2.77551f, -3.020408f, -3.265306f, -3.510204f}, kChosen),
    at(136, {-3.755102f, -4.0f, -4.244898f, -4.489796f, -4.653061f, -4.897959f, -5.142857f}, kChosen),
    run(143, 146, -5.387755f, kGiven),
    run(147, 150, -5.306122f, kGiven),
    run(151, 160, -5.387755f, kGiven),
    at(161, {-5.306122f, -5.306122f}, kChosen),
    run(163, 166, -5.22449f, kChosen),
    run(167, 170, -5.142857f, kChosen),
    run(171, 174, -5.061224f, kChosen),
    run(175, 177, -4.979592f, kChosen),
    at(178, {-4.897959f, -4.897959f, -4.816327f, -4.734694f, -4.734694f, -4.653061f}, kChosen),
    at(184, {-4.653061f, -4.571429f, -4.571429f, -4.489796f, -4.489796f, -4.408163f, -4.408163f, -4.32653f}, kChosen),
    at(192, {-4.32653f, -4.244898f, -4.163265f, -4.081633f, -4.0f, -4.0f, -3.836735f, -3.755102f}, kChosen),
    at(200, {-3.591837f, -3.428571f, -3.265306f, -3.183673f, -3.020408f, -2.857143f, -2.693878f, -2.612245f}, kChosen),
    at(208, {-2.44898f, -2.285714f, -2.122449f, -1.959184f, -1.714286f, -1.55102f, -1.387755f, -1.22449f}, kChosen),
    at(216, {-1.061224f, -0.8979592f, -0.7346939f, -0.4897959f, -0.3265306f, -0.1632653f, 0.0f, 0.081633f}, kChosen),
    at(224, {0.163265f, 0.244898f, 0.244898f, 0.3265306f, 0.4081633f, 0.4897959f, 0.4897959f, 0.5714286f}, kChosen),
    at(232, {0.6530612f, 0.7346939f, 0.7346939f, 0.8163265f, 0.8979592f, 0.9795918f, 0.9795918f, 1.061224f}, kChosen),
    run(240, 245, 1.142857f, kChosen),
    run(246, 251, 1.22449f, kChosen),
    run(252, 255, 1.306123f, kGiven)});

constexpr auto kEqPeq_c005 = curve_points<256>({
    at(0, {-0.0612241f, -0.0612241f}, kGiven),
    run(2, 12, 0.0f, kChosen),
    at(13, {0.244898f, 0.244898f, 0.4285717f}, kChosen),
    at(16, {0.4285717f, 0.3673469f, 0.3673469f, 0.4285717f, 0.4285717f, 0.6122451f, 0.6734694f, 0.6734694f}, kChosen),
    at(24, {0.8571429f, 0.8571429f, 0.9795921f, 1.102041f, 1.102041f, 1.22449f, 1.285714f, 1.4693873f}, kChosen),
    at(32, {1.4693873f, 1.530612f, 1.5918372f, 1.7142856f}, kChosen),
    run(36, 79, 1.7755105f, kChosen),
    run(80, 90, 1.8367349f, kGiven),
    run(91, 104, 1.7755105f, kChosen),
    run(105, 113, 1.7142856f, kChosen),
    run(114, 117, 1.653061f, kChosen),
    at(118, {1.5918372f, 1.5918372f}, kChosen),
    at(120, {1.530612f, 1.4693873f, 1.408163f, 1.346939f, 1.285714f, 1.22449f, 1.163265f, 1.102041f}, kChosen),
    at(128, {1.0408162f, 0.9795921f, 0.9183671f, 0.8571429f, 0.7959184f, 0.7959184f, 0.7346939f, 0.6734694f}, kChosen),
    at(136, {0.6122451f, 0.5510204f, 0.4897959f, 0.4285717f, 0.3673469f, 0.3673469f, 0.3061224f, 0.244898f}, kChosen),
    run(144, 146, 0.1836734f, kChosen),
    run(147, 161, 0.1224485f, kChosen),
    run(162, 173, 0.1836734f, kChosen),
    at(174, {0.3061224f, 0.4897959f}, kChosen),
    run(176, 180, 0.6122451f, kChosen),
    at(181, {0.5510204f, 0.5510204f, 0.4897959f}, kChosen),
    at(184, {0.4285717f, 0.3673469f, 0.3673469f, 0.3061224f, 0.244898f, 0.1836734f, 0.1836734f, 0.1224485f}, kChosen),
    run(192, 194, 0.0612249f, kChosen),
    run(195, 198, 0.0f, kChosen),
    run(199, 208, -0.0612241f, kChosen),
    at(209, {0.0f, 0.0612249f, 0.1224485f, 0.1836734f, 0.244898f, 0.3061224f, 0.3673469f}, kChosen),
    at(216, {0.4285717f, 0.4897959f, 0.5510204f, 0.6122451f, 0.6734694f, 0.7346939f, 0.7959184f, 0.8571429f}, kChosen),
    at(224, {0.9183671f, 0.9183671f, 0.9795921f, 0.9795921f}, kChosen),
    run(228, 239, 1.0408162f, kGiven),
    at(240, {0.9795921f, 0.9183671f, 0.8571429f, 0.7959184f, 0.7959184f, 0.7346939f, 0.6734694f, 0.6122451f}, kChosen),
    at(248, {0.1836734f, -0.3673468f, -1.1020403f, -1.7142856f, -2.4489791f, -3.4285712f, -4.102041f, -9.0f}, kGiven)});

constexpr auto kSi2Peq_c005_c006 = curve_points<256>({
    at(0, {-11.755102f, -11.755102f}, kGiven),
    run(2, 4, -11.918367f, kGiven),
    run(5, 7, -11.755102f, kGiven),
    at(8, {-7.346938f, -7.346938f}, kChosen),
    run(10, 14, -7.265306f, kChosen),
    at(15, {-7.183673f}, kChosen),
    at(16, {-7.183673f}, kChosen),
    run(17, 20, -7.102041f, kChosen),
    run(21, 23, -7.020408f, kChosen),
    run(24, 26, -6.938776f, kChosen),
    run(27, 30, -6.857143f, kChosen),
    at(31, {-6.77551f}, kChosen),
    at(32, {-6.77551f, -6.693878f, -6.612245f, -6.612245f, -6.530612f, -6.44898f, -6.367347f, -6.367347f}, kChosen),
    at(40, {-6.285714f, -6.204082f, -6.122449f, -6.040816f, -6.040816f, -5.959184f, -5.877551f, -5.795918f}, kChosen),
    at(48, {-5.714286f, -5.714286f, -5.632653f, -5.55102f, -5.469388f, -5.469388f, -5.387755f, -5.306122f}, kChosen),
    at(56, {-5.22449f, -5.142857f, -5.142857f, -5.061224f, -4.979592f, -4.897959f, -4.897959f, -4.816327f}, kChosen),
    at(64, {-4.734694f, -4.571429f, -4.408163f, -4.244898f, -4.163265f, -4.0f, -3.836735f, -3.673469f}, kChosen),
    at(72, {-3.510204f, -3.346939f, -3.265306f, -3.102041f, -2.938776f, -2.77551f, -2.612245f, -2.44898f}, kChosen),
    at(80, {-2.285714f, -2.204082f, -2.040816f, -1.877551f, -1.714286f, -1.55102f, -1.387755f, -1.306122f}, kChosen),
    at(88, {-1.142857f, -0.9795918f, -0.8163265f, -0.6530612f, -0.4897959f, -0.4081633f, -0.244898f, -0.08163265f}, kChosen),
    at(96, {0.081633f, 0.1632653f, 0.244898f, 0.4081633f, 0.4897959f, 0.5714286f, 0.6530612f, 0.7346939f}, kChosen),
    at(104, {0.8163265f, 0.9795918f, 1.061224f, 1.142857f}, kChosen),
    run(108, 117, 1.22449f, kGiven),
    at(118, {1.142857f, 0.9795918f}, kChosen),
    at(120, {0.8979592f, 0.8163265f, 0.7346939f, 0.5714286f, 0.4897959f, 0.4081633f, 0.3265306f, 0.1632653f}, kChosen),
    at(128, {0.081633f, -0.08163265f, -0.1632653f, -0.3265306f, -0.4081633f, -0.4897959f, -0.5714286f, -0.7346939f}, kChosen),
    at(136, {-0.8163265f, -0.8979592f, -0.9795918f, -1.142857f, -1.22449f, -1.306122f, -1.469388f, -1.55102f}, kChosen),
    at(144, {-1.632653f, -1.714286f, -1.877551f, -1.959184f, -2.040816f, -2.204082f, -2.285714f, -2.367347f}, kChosen),
    at(152, {-2.44898f, -2.612245f, -2.693878f, -2.77551f, -2.857143f, -3.020408f}, kChosen),
    run(158, 170, -3.102041f, kGiven),
    run(171, 176, -3.020408f, kChosen),
    run(177, 186, -2.938776f, kChosen),
    run(187, 192, -2.857143f, kChosen),
    at(193, {-2.693878f, -2.612245f, -2.44898f, -2.285714f, -2.204082f, -2.040816f, -1.959184f}, kChosen),
    at(200, {-1.795918f, -1.632653f, -1.55102f, -1.387755f, -1.22449f, -1.142857f, -0.9795918f, -0.8163265f}, kChosen),
    at(208, {-0.7346939f, -0.5714286f, -0.4897959f, -0.3265306f, -0.1632653f, -0.08163265f, 0.081633f, 0.1632653f}, kChosen),
    at(216, {0.3265306f, 0.4081633f, 0.5714286f, 0.6530612f, 0.7346939f, 0.8979592f, 0.9795918f, 1.142857f}, kChosen),
    at(224, {1.22449f}, kGiven),
    run(225, 230, 1.306123f, kChosen),
    run(231, 233, 1.387755f, kGiven),
    run(234, 252, 1.306123f, kChosen),
    run(253, 255, 1.387755f, kChosen)});

constexpr auto kEqPeq_c006 = curve_points<256>({
    at(0, {-0.0612241f, -0.0612241f}, kGiven),
    run(2, 12, 0.0f, kChosen),
    at(13, {0.244898f, 0.244898f, 0.4285717f}, kChosen),
    at(16, {0.4285717f, 0.3673469f, 0.3673469f, 0.4285717f, 0.4285717f, 0.6122451f, 0.6734694f, 0.6734694f}, kChosen),
    at(24, {0.8571429f, 0.8571429f, 0.9795921f, 1.102041f, 1.102041f, 1.22449f, 1.285714f, 1.4693873f}, kChosen),
    at(32, {1.4693873f, 1.530612f, 1.5918372f, 1.7142856f, 1.7755105f, 1.7755105f, 1.7142856f, 1.7142856f}, kChosen),
    at(40, {1.7755105f, 1.8367349f, 1.8367349f}, kChosen),
    run(43, 46, 1.897959f, kChosen),
    run(47, 50, 1.959184f, kChosen),
    run(51, 53, 2.0204082f, kChosen),
    run(54, 66, 2.0816326f, kChosen),
    run(67, 71, 2.142857f, kChosen),
    run(72, 74, 2.204082f, kChosen),
    run(75, 109, 2.265306f, kGiven),
    at(110, {2.204082f, 2.204082f}, kChosen),
    at(112, {2.142857f, 2.142857f, 2.0816326f, 2.0816326f, 2.0204082f, 2.0204082f}, kChosen),
    run(118, 120, 1.959184f, kChosen),
    at(121, {1.897959f, 1.897959f, 1.8367349f, 1.8367349f, 1.7755105f, 1.7755105f, 1.7142856f}, kChosen),
    at(128, {1.7142856f, 1.653061f, 1.653061f, 1.5918372f, 1.530612f, 1.530612f, 1.4693873f, 1.4693873f}, kChosen),
    at(136, {1.408163f, 1.346939f, 1.346939f, 1.285714f, 1.22449f, 1.22449f, 1.1632655f, 1.1632655f}, kChosen),
    at(144, {1.102041f, 1.040816f, 1.040816f}, kChosen),
    run(147, 166, 0.9795921f, kChosen),
    run(167, 170, 1.040816f, kChosen),
    run(171, 174, 1.102041f, kChosen),
    run(175, 226, 1.1632655f, kChosen),
    at(227, {1.2244896f}, kGiven),
    run(228, 242, 1.1632655f, kChosen),
    run(243, 245, 1.1020405f, kGiven),
    at(246, {0.9795921f, 0.8571428f}, kChosen),
    at(248, {0.6122451f, 0.4285717f, 0.1836734f, -0.3673468f, -0.7346935f, -1.3469388f, -5.571429f, -9.0f}, kChosen)});

constexpr PresetStep kCommon_c005[] = {
    number(6, 15.854f),                 // MainPreA Pre amplifier
    number(7, 0.95f),                   // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kPreCompressor_c005[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 87137.97f),              // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, -1.0f),                // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 122160.44f),            // AgGate Gating level
    number(432, 1.75f),                 // AgJmpTr Level jump protection threshold
    number(433, 0.75f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.0f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.7f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),                  // AgBands Number of AGC bands
    number(29, 2.667e-05f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000537169f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 3.237e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 4.814e-05f),             // AgDn_B03 Decay speed - Band 3
    number(378, 2.5025227f),            // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.4f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 1.64f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.58f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),                      // AgPeqOn Peq On
    curve(1548, kAgPeq_c005_c006),      // AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.2f),                 // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 70.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 3.0f),                 // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 1.5f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 4.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 4000.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPostAgcCompressor_c005[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "New"),                  // PA12 Compressor Type
    number(1885, 10.0f),                // Si1Aggr Aggressiveness
    number(1262, 0.5f),                 // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1265, 2.5082252f),           // PACDwn Attack (time to drop 86%% in ms)
    number(3710, 50.0f),                // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(1268, 30895.605f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 0),                      // S3LBC Limit before compress
    number(1264, 28.271593f),           // PACUps Release (time to rise 10 dB in ms)
    number(3716, 50.0f),                // S3RThres Max Release Speed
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
    number(1266, 31.72997f),            // PACGat Gate level
    text(1532, "Peak"),                 // PACDete Detection type
    number(3723, 2.5f),                 // S3Peak Peak mode
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.0f),                 // PACFB Feedback
    number(1263, 1000.0f),              // PACRat Ratio
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 4.0f),                 // PACLook Look-ahead time
    flag(1808, 1),                      // PACFAOn Fast Attack enabled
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
    curve(1275, kPACPeq_c005_c006),     // PACPEQ PEQ
};

constexpr PresetStep kEqualizer_c005[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqPeq_c005),           // EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3_c005[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "New"),                  // Mb34 Compressor Type
    number(1890, 1.0037017f),           // Mb3Dens Density
    number(1891, 1.2465558f),           // Mb3Aggr Aggressiveness
    number(830, 5.9540224f),            // Mb3Drive Drive
    number(831, 0.32f),                 // Mb3Amp Output level
    number(1804, 3.697782f),            // Mb3AttM Attack multiplier
    number(1805, 4.608638f),            // Mb3RelM Release multiplier
    number(1882, 0.9213935f),           // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 7.0f),                  // Mb3Bands Number of bands
    number(1866, 0.22000003f),          // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.3564716f),           // Mb3Flat Flat frequency response new
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 512.0f),               // Mb4GatW Gate level
    number(1879, 0.1f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.71f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.71f),                // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 1),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.15f),                // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.1f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.05f),                // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.05f),                // Mb3LN1N Band coupling - N-1 -> N
    number(833, 45.54843f),             // Mb3Frq01 Center frequency band 1
    number(903, 2.00312f),              // Si2Rat Ratio band 1
    number(913, 74.00724f),             // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 173.19022f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.40146533f),           // Si2Brak Soft release start band 1
    number(834, 94.642586f),            // Mb3Frq02 Center frequency band 2
    number(904, 2.0031934f),            // Si2Rat Ratio band 2
    number(914, 49.19374f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 113.90721f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.28196186f),           // Si2Brak Soft release start band 2
    number(835, 275.1062f),             // Mb3Frq03 Center frequency band 3
    number(905, 1.753185f),             // Si2Rat Ratio band 3
    number(915, 43.297176f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 99.226036f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.1189527f),            // Si2Brak Soft release start band 3
    number(836, 888.889f),              // Mb3Frq04 Center frequency band 4
    number(906, 1.6450995f),            // Si2Rat Ratio band 4
    number(916, 39.485283f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 141.54727f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 2.6401672f),            // Si2Brak Soft release start band 4
    number(837, 2009.5803f),            // Mb3Frq05 Center frequency band 5
    number(907, 1.7040801f),            // Si2Rat Ratio band 5
    number(917, 26.369612f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 161.38489f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 2.6401672f),            // Si2Brak Soft release start band 5
    number(838, 4885.99f),              // Mb3Frq06 Center frequency band 6
    number(908, 1.7017646f),            // Si2Rat Ratio band 6
    number(918, 13.902482f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 107.137276f),           // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 1.8136709f),            // Si2Brak Soft release start band 6
    number(839, 12393.43f),             // Mb3Frq07 Center frequency band 7
    number(909, 1.6979046f),            // Si2Rat Ratio band 7
    number(919, 12.4817705f),           // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 71.13129f),             // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 1.8136709f),            // Si2Brak Soft release start band 7
    number(840, 14345.224f),            // Mb3Frq08 Center frequency band 8
    number(910, 4.1372824f),            // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 3554.6902f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 18.224234f),            // Si2Brak Soft release start band 8
    number(841, 14345.224f),            // Mb3Frq09 Center frequency band 9
    number(911, 4.1372824f),            // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 5927.486f),             // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 9.330807f),             // Si2Brak Soft release start band 9
    number(893, 1681.2112f),            // Mb3Thre Threshold level band 1
    number(943, 1.5f),                  // Si2Knee Knee band 1
    number(953, 5.4589853f),            // Mb3Gat Gate level band 1
    number(963, 48869.223f),            // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.1f),                  // Mb3AmpO Output Level band 1
    number(894, 2783.9714f),            // Mb3Thre Threshold level band 2
    number(944, 1.0f),                  // Si2Knee Knee band 2
    number(954, 5.4589853f),            // Mb3Gat Gate level band 2
    number(964, 55352.88f),             // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.13f),                 // Mb3AmpO Output Level band 2
    number(895, 2731.667f),             // Mb3Thre Threshold level band 3
    number(945, 2.0f),                  // Si2Knee Knee band 3
    number(955, 8.379904f),             // Mb3Gat Gate level band 3
    number(965, 67581.74f),             // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.13f),                 // Mb3AmpO Output Level band 3
    number(896, 2098.358f),             // Mb3Thre Threshold level band 4
    number(946, 2.5f),                  // Si2Knee Knee band 4
    number(956, 8.379904f),             // Mb3Gat Gate level band 4
    number(966, 70676.19f),             // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.04f),                 // Mb3AmpO Output Level band 4
    number(897, 2097.6045f),            // Mb3Thre Threshold level band 5
    number(947, 2.0f),                  // Si2Knee Knee band 5
    number(957, 47.345856f),            // Mb3Gat Gate level band 5
    number(967, 69179.46f),             // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.04f),                 // Mb3AmpO Output Level band 5
    number(898, 1877.1267f),            // Mb3Thre Threshold level band 6
    number(948, 2.0f),                  // Si2Knee Knee band 6
    number(958, 106.58027f),            // Mb3Gat Gate level band 6
    number(968, 68504.62f),             // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.04f),                 // Mb3AmpO Output Level band 6
    number(899, 1871.1874f),            // Mb3Thre Threshold level band 7
    number(949, 1.7f),                  // Si2Knee Knee band 7
    number(959, 106.58027f),            // Mb3Gat Gate level band 7
    number(969, 64262.914f),            // Mb3Lim Limit level band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.02f),                 // Mb3AmpO Output Level band 7
    number(900, 12978.632f),            // Mb3Thre Threshold level band 8
    number(950, 14.1f),                 // Si2Knee Knee band 8
    number(960, 0.4530148f),            // Mb3Gat Gate level band 8
    number(970, 115865.42f),            // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 0.95f),                 // Mb3AmpO Output Level band 8
    number(901, 12970.772f),            // Mb3Thre Threshold level band 9
    number(951, 8.0f),                  // Si2Knee Knee band 9
    number(961, 0.4530148f),            // Mb3Gat Gate level band 9
    number(971, 115865.42f),            // Mb3Lim Limit level band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
    number(871, 0.91f),                 // Mb3AmpO Output Level band 9
    number(2460, 0.65f),                // MbAtGa Attack Gamma band 1
    number(2470, 0.5f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.15f),                // Si2UpTr Inertia band 1
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1
    number(2461, 0.55f),                // MbAtGa Attack Gamma band 2
    number(2471, 0.5f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.13f),                // Si2UpTr Inertia band 2
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2
    number(2462, 0.55f),                // MbAtGa Attack Gamma band 3
    number(2472, 0.5f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.1f),                 // Si2UpTr Inertia band 3
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
    number(2463, 0.6f),                 // MbAtGa Attack Gamma band 4
    number(2473, 0.5f),                 // MbRlGa Release Gamma band 4
    number(2498, 0.05f),                // Si2UpTr Inertia band 4
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4
    number(2464, 0.6f),                 // MbAtGa Attack Gamma band 5
    number(2474, 0.5f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.05f),                // Si2UpTr Inertia band 5
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5
    number(2465, 0.65f),                // MbAtGa Attack Gamma band 6
    number(2475, 0.5f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.05f),                // Si2UpTr Inertia band 6
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
    number(2466, 0.7f),                 // MbAtGa Attack Gamma band 7
    number(2476, 0.5f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.05f),                // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
};

constexpr PresetStep kMultibandCompressor3_c005_2[] = {
    flag(3763, 1),                      // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 1.0f),                 // M4NSlowR Release Shape band 8
    number(3108, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),                 // M4RNonL Exponential Release band 8
    number(3089, 100.0f),               // M4RThres Max Release Speed band 9
    flag(3764, 1),                      // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 1.0f),                 // M4NSlowR Release Shape band 9
    number(3109, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 9
    number(3119, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 9
    number(3129, 0.0f),                 // M4RNonL Exponential Release band 9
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
    number(3726, 1.0f),                 // Mb4Dens Density drive band 1
    number(3727, 1.0f),                 // Mb4Dens Density drive band 2
    number(3728, 1.0f),                 // Mb4Dens Density drive band 3
    number(3729, 1.0f),                 // Mb4Dens Density drive band 4
    number(3730, 1.0f),                 // Mb4Dens Density drive band 5
    number(3731, 1.0f),                 // Mb4Dens Density drive band 6
    number(3732, 1.0f),                 // Mb4Dens Density drive band 7
    number(3733, 1.0f),                 // Mb4Dens Density drive band 8
    number(3734, 1.0f),                 // Mb4Dens Density drive band 9
    number(3597, 23.997242f),           // M4LTIME Limit speed band 1
};

constexpr PresetStep kMultibandCompressor3_c005_3[] = {
    number(993, 24.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.6f),                 // Mb3FlatV Flat band tops value band 1
    number(984, 20.0f),                 // Mb3Steep Steepness left band 2
    number(994, 29.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.6f),                 // Mb3FlatV Flat band tops value band 2
    number(985, 31.0f),                 // Mb3Steep Steepness left band 3
    number(995, 35.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.6f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 38.0f),                 // Mb3Steep Steepness left band 4
    number(996, 24.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.6f),                 // Mb3FlatV Flat band tops value band 4
    number(987, 31.0f),                 // Mb3Steep Steepness left band 5
    number(997, 24.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.6f),                 // Mb3FlatV Flat band tops value band 5
    number(988, 38.0f),                 // Mb3Steep Steepness left band 6
    number(998, 26.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.6f),                 // Mb3FlatV Flat band tops value band 6
    number(989, 44.0f),                 // Mb3Steep Steepness left band 7
    number(999, 23.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.6f),                 // Mb3FlatV Flat band tops value band 7
};

constexpr PresetStep kMultibandCompressor3_c005_4[] = {
    number(2907, 5.489e-06f),           // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 8.8401e-05f),          // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.000586892f),         // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.020322895f),         // Mb3Coup Band 4 coupling to band 3
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.06655504f),          // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.003478759f),         // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.000270109f),         // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 5.884e-06f),           // Mb3Coup Band 5 coupling to band 1
    number(2922, 3.9061e-05f),          // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.001352591f),         // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.06655504f),          // Mb3Coup Band 5 coupling to band 4
    number(2925, 1.0f),                 // Mb3Coup Band 5 coupling to band 5
    number(2926, 0.052268904f),         // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.00405843f),          // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.0f),                 // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.0f),                 // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),                      // Mb3CoupN Band 5 coupling normalize
    number(2931, 3.08e-07f),            // Mb3Coup Band 6 coupling to band 1
    number(2932, 2.042e-06f),           // Mb3Coup Band 6 coupling to band 2
    number(2933, 7.0698e-05f),          // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.003478759f),         // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.052268904f),         // Mb3Coup Band 6 coupling to band 5
};

constexpr PresetStep kMultibandCompressor5_c005[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    number(3183, 1.0f),                 // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 1.77773f),             // Mb5Drive Drive
    number(3186, 0.32f),                // Mb5Amp Output level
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

constexpr PresetStep kMultibandCompressor5_c005_2[] = {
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
    number(3389, 1.03f),                // Mb5AmpO Output Level band 3
    number(3739, 1.0f),                 // Mb5Dens Density drive band 4
    number(3330, 8192.0f),              // Mb5Thre Threshold level band 4
    number(3340, 2.5f),                 // Si2Knee Knee band 4
    number(3390, 1.0f),                 // Mb5AmpO Output Level band 4
    number(3740, 1.0f),                 // Mb5Dens Density drive band 5
    number(3331, 8192.0f),              // Mb5Thre Threshold level band 5
    number(3341, 3.3f),                 // Si2Knee Knee band 5
    number(3391, 1.0f),                 // Mb5AmpO Output Level band 5
    number(3741, 1.0f),                 // Mb5Dens Density drive band 6
    number(3332, 8192.0f),              // Mb5Thre Threshold level band 6
    number(3342, 5.0f),                 // Si2Knee Knee band 6
    number(3392, 0.98f),                // Mb5AmpO Output Level band 6
    number(3742, 1.0f),                 // Mb5Dens Density drive band 7
    number(3333, 8192.0f),              // Mb5Thre Threshold level band 7
    number(3343, 7.5f),                 // Si2Knee Knee band 7
    number(3393, 0.97f),                // Mb5AmpO Output Level band 7
    number(3743, 1.0f),                 // Mb5Dens Density drive band 8
    number(3334, 8192.0f),              // Mb5Thre Threshold level band 8
    number(3344, 1.0f),                 // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 1.0f),                 // Si2Knee Knee band 9
    number(3395, 1.0f),                 // Mb5AmpO Output Level band 9
    number(3617, 34805.156f),           // Mb5Lim Limit level band 1
    number(3607, 19.97004f),            // M5LTIME Limit speed band 1
    flag(3687, 1),                      // M5LBC Limit before compress band 1
    number(3618, 34805.19f),            // Mb5Lim Limit level band 2
    number(3608, 15.0439f),             // M5LTIME Limit speed band 2
    flag(3688, 1),                      // M5LBC Limit before compress band 2
    number(3619, 32829.242f),           // Mb5Lim Limit level band 3
    number(3609, 4.0f),                 // M5LTIME Limit speed band 3
    flag(3689, 1),                      // M5LBC Limit before compress band 3
    number(3620, 32829.168f),           // Mb5Lim Limit level band 4
    number(3610, 4.0f),                 // M5LTIME Limit speed band 4
    flag(3690, 1),                      // M5LBC Limit before compress band 4
    number(3621, 32829.168f),           // Mb5Lim Limit level band 5
    number(3611, 4.0f),                 // M5LTIME Limit speed band 5
    flag(3691, 1),                      // M5LBC Limit before compress band 5
    number(3622, 31791.021f),           // Mb5Lim Limit level band 6
    number(3612, 4.0f),                 // M5LTIME Limit speed band 6
    flag(3692, 1),                      // M5LBC Limit before compress band 6
    number(3623, 31790.99f),            // Mb5Lim Limit level band 7
    number(3613, 4.0f),                 // M5LTIME Limit speed band 7
    flag(3693, 1),                      // M5LBC Limit before compress band 7
    number(3624, 2097152.0f),           // Mb5Lim Limit level band 8
    number(3614, 4.0f),                 // M5LTIME Limit speed band 8
    flag(3694, 0),                      // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),           // Mb5Lim Limit level band 9
    number(3615, 4.0f),                 // M5LTIME Limit speed band 9
    flag(3695, 0),                      // M5LBC Limit before compress band 9
};

constexpr PresetStep kMultibandCompressor5Mb5Steep32V4[] = {
    number(3444, 32.0f),                // Mb5Steep Steepness left band 8
    number(3454, 32.0f),                // Mb5Steep Steepness right band 8
    number(3464, 0.75f),                // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),                // Mb5Steep Steepness left band 9
    number(3465, 0.75f),                // Mb5FlatV Flat band tops value band 9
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
    number(3477, 0.32854596f),          // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.29186815f),          // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.082278274f),         // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.023211017f),         // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.006599332f),         // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.003209979f),         // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.10432176f),          // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.29186815f),          // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.2819022f),           // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.079525694f),         // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.022610663f),         // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.010905859f),         // Mb5Coup Band 3 coupling to band 7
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
    number(3507, 0.008296261f),         // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.023211017f),         // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.079525694f),         // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.28210384f),          // Mb5Coup Band 5 coupling to band 4
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.28431895f),          // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.1371363f),           // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),                 // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),                 // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 0.002373234f),         // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.006599332f),         // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.022610663f),         // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.08020747f),          // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.28431895f),          // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.42937538f),          // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.0f),                 // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.0f),                 // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),                      // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),                      // Mb5CoupN Band 6 coupling normalize
    number(3527, 0.000196196f),         // Mb5Coup Band 7 coupling to band 1
    number(3528, 0.000544988f),         // Mb5Coup Band 7 coupling to band 2
    number(3529, 0.00186724f),          // Mb5Coup Band 7 coupling to band 3
};

constexpr PresetStep kMultibandCompressor5_c005_3[] = {
    number(3447, 32.0f),                // Mb5Steep Steepness right band 1
    number(3457, 0.5f),                 // Mb5FlatV Flat band tops value band 1
    number(3438, 32.0f),                // Mb5Steep Steepness left band 2
    number(3448, 32.0f),                // Mb5Steep Steepness right band 2
    number(3458, 0.5f),                 // Mb5FlatV Flat band tops value band 2
    number(3439, 32.0f),                // Mb5Steep Steepness left band 3
    number(3449, 32.0f),                // Mb5Steep Steepness right band 3
    number(3459, 0.5f),                 // Mb5FlatV Flat band tops value band 3
    number(3440, 32.0f),                // Mb5Steep Steepness left band 4
    number(3450, 32.0f),                // Mb5Steep Steepness right band 4
    number(3460, 0.5f),                 // Mb5FlatV Flat band tops value band 4
    number(3441, 32.0f),                // Mb5Steep Steepness left band 5
    number(3451, 32.0f),                // Mb5Steep Steepness right band 5
    number(3461, 0.5f),                 // Mb5FlatV Flat band tops value band 5
    number(3442, 32.0f),                // Mb5Steep Steepness left band 6
    number(3452, 32.0f),                // Mb5Steep Steepness right band 6
    number(3462, 0.5f),                 // Mb5FlatV Flat band tops value band 6
    number(3443, 32.0f),                // Mb5Steep Steepness left band 7
    number(3453, 32.0f),                // Mb5Steep Steepness right band 7
    number(3463, 0.5f),                 // Mb5FlatV Flat band tops value band 7
};

constexpr PresetStep kBassBoost_c005[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.71f),                // BbDrive Drive
    number(529, 0.9f),                  // BbStren Strength
    number(247, 46.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 300.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 300.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 350.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.2f),                  // BbClp Clip level
    flag(253, 0),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSinglebandCompressor2_c005[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "New"),                  // Sb12 Compressor Type
    number(1887, 1.0019971f),           // Si2Dens Density
    number(1888, 0.4546302f),           // Si2Aggr Aggressiveness
    number(551, 1.004509f),             // Si2Amp Singleband Drive
    number(823, 1.11f),                 // Si2AmpO Output Level
    number(552, 23192.49f),             // Si2Thre Threshold level
    number(557, 3.0f),                  // Si2Knee Knee
    number(555, 10.27369f),             // Si2Dwn Attack (time to drop 86%% in ms)
    number(3022, 50.0f),                // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 2.6f),                 // Si2AtGa Attack Gamma
    number(558, 79277.805f),            // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 0),                      // S3LBC Limit before compress
    number(554, 76.10373f),             // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 50.0f),                // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.04f),                // S3RNonL Exponential Release
    number(824, 2.6241338f),            // Si2Brak Soft release start
    number(2459, 1.7f),                 // Si2RlGa Release Gamma
    number(2494, 0.26f),                // Si2UpTr Inertia
    number(2717, 0.08f),                // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(556, 19.114307f),            // Si2Gat Gate level
    text(822, "Peak"),                  // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 0.99f),                 // Si2FB Feedback
    number(553, 1.5000308f),            // Si2Rat Ratio
    number(559, 0.0f),                  // Si2ChSe Channel separation
    number(3039, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 4.0f),                 // Si2Look Look-ahead time
    flag(1806, 1),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 0.69f),                 // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 0),                       // Si2PeqOn Peq On
    curve(565, kSi2Peq_c005_c006),      // Si2PEQ PEQ
};

constexpr PresetStep kCommonC_c005[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 0.8f),                    // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 0),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "2048"),                 // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.9f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 1.0f),                 // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.63f),                // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.5f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 170.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loudness
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 101.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 100.0f),                // LdBsShap Bass protection - Deep bass boost
    number(419, 61570.0f),              // LdHiDees Extra loudness - De-esser limit
    number(468, 0.3f),                  // LdHiDeSl Extra loudness - De-esser slope
};

constexpr PresetStep kCommonC_c005_2[] = {
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.02f),                 // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.01f),                 // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud highs
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.19f),                // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kClipperCurveLevel3_1),  // ClPEQ PER
};

constexpr PresetStep kCommon_c006[] = {
    number(6, 12.583f),                 // MainPreA Pre amplifier
    number(7, 0.95f),                   // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kPreCompressor_c006[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 87115.82f),              // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, -1.0f),                // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 122160.44f),            // AgGate Gating level
    number(432, 1.75f),                 // AgJmpTr Level jump protection threshold
    number(433, 0.75f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.0f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.7f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),                  // AgBands Number of AGC bands
    number(29, 2.32e-05f),              // AgUp_B01 Attack speed - Band 1
    number(31, 0.000548109f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 3.237e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 4.814e-05f),             // AgDn_B03 Decay speed - Band 3
    number(378, 2.5025227f),            // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.4f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 1.64f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.58f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),                      // AgPeqOn Peq On
    curve(1548, kAgPeq_c005_c006),      // AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.2f),                 // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 70.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 3.0f),                 // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 1.5f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 4.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 4000.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressorBass_c006[] = {
    flag(340, 1),                       // AbEnab Enabled
    number(341, 0.79f),                 // AbRelMax Maximum relative volume
    number(342, 0.078548044f),          // AbUp Attack speed
    number(343, 0.027924556f),          // AbDn Decay speed
    number(344, 1.4f),                  // AbRmPA Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPostAgcCompressor_c006[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "New"),                  // PA12 Compressor Type
    number(1885, 0.5258765f),           // Si1Aggr Aggressiveness
    number(1262, 6.0f),                 // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1265, 11.402666f),           // PACDwn Attack (time to drop 86%% in ms)
    number(3710, 50.0f),                // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(1268, 32769.223f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3715, 1),                      // S3LBC Limit before compress
    number(1264, 5939.5034f),           // PACUps Release (time to rise 10 dB in ms)
    number(3716, 50.0f),                // S3RThres Max Release Speed
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),                 // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.1f),                 // S3RNonL Exponential Release
    number(1533, 25.0f),                // PACBrak Soft release start
    number(2457, 1.0f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(1266, 31.72997f),            // PACGat Gate level
    text(1532, "Peak"),                 // PACDete Detection type
    number(3723, 5.0f),                 // S3Peak Peak mode
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.0f),                 // PACFB Feedback
    number(1263, 3.0048203f),           // PACRat Ratio
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 4.0f),                 // PACLook Look-ahead time
    flag(1808, 1),                      // PACFAOn Fast Attack enabled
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
    curve(1275, kPACPeq_c005_c006),     // PACPEQ PEQ
};

constexpr PresetStep kEqualizer_c006[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqPeq_c006),           // EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3_c006[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "New"),                  // Mb34 Compressor Type
    number(1890, 1.0037017f),           // Mb3Dens Density
    number(1891, 1.2465558f),           // Mb3Aggr Aggressiveness
    number(830, 19.629665f),            // Mb3Drive Drive
    number(831, 0.13f),                 // Mb3Amp Output level
    number(1804, 3.8313365f),           // Mb3AttM Attack multiplier
    number(1805, 4.145421f),            // Mb3RelM Release multiplier
    number(1882, 0.9213935f),           // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 7.0f),                  // Mb3Bands Number of bands
    number(1866, 0.22000003f),          // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.3564716f),           // Mb3Flat Flat frequency response new
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 512.0f),               // Mb4GatW Gate level
    number(1879, 0.1f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.71f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.71f),                // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 1),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.15f),                // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.1f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.05f),                // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.05f),                // Mb3LN1N Band coupling - N-1 -> N
    number(833, 45.54843f),             // Mb3Frq01 Center frequency band 1
    number(903, 9.408118f),             // Si2Rat Ratio band 1
    number(913, 74.00724f),             // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 193.76372f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.40146533f),           // Si2Brak Soft release start band 1
    number(834, 94.642586f),            // Mb3Frq02 Center frequency band 2
    number(904, 10.906061f),            // Si2Rat Ratio band 2
    number(914, 49.19374f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 127.837364f),           // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.28196186f),           // Si2Brak Soft release start band 2
    number(835, 275.1062f),             // Mb3Frq03 Center frequency band 3
    number(905, 4.507592f),             // Si2Rat Ratio band 3
    number(915, 43.297176f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 99.226036f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.1189527f),            // Si2Brak Soft release start band 3
    number(836, 888.889f),              // Mb3Frq04 Center frequency band 4
    number(906, 5.111112f),             // Si2Rat Ratio band 4
    number(916, 39.485283f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 141.54727f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 2.6401672f),            // Si2Brak Soft release start band 4
    number(837, 2009.5803f),            // Mb3Frq05 Center frequency band 5
    number(907, 5.0926256f),            // Si2Rat Ratio band 5
    number(917, 26.369612f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 161.38489f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 2.6401672f),            // Si2Brak Soft release start band 5
    number(838, 4885.99f),              // Mb3Frq06 Center frequency band 6
    number(908, 2.783224f),             // Si2Rat Ratio band 6
    number(918, 13.902482f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 107.137276f),           // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 1.8136709f),            // Si2Brak Soft release start band 6
    number(839, 12393.43f),             // Mb3Frq07 Center frequency band 7
    number(909, 3.7239416f),            // Si2Rat Ratio band 7
    number(919, 12.4817705f),           // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 71.13129f),             // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 1.8136709f),            // Si2Brak Soft release start band 7
    number(840, 14345.224f),            // Mb3Frq08 Center frequency band 8
    number(910, 4.1372824f),            // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 3554.6902f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 18.224234f),            // Si2Brak Soft release start band 8
    number(841, 14345.224f),            // Mb3Frq09 Center frequency band 9
    number(911, 4.1372824f),            // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 5927.486f),             // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 9.330807f),             // Si2Brak Soft release start band 9
    number(893, 25780.742f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 5.4589853f),            // Mb3Gat Gate level band 1
    number(963, 152039.33f),            // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.04f),                 // Mb3AmpO Output Level band 1
    number(894, 27215.643f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 5.4589853f),            // Mb3Gat Gate level band 2
    number(964, 178628.27f),            // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 0.88f),                 // Mb3AmpO Output Level band 2
    number(895, 19501.395f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 8.379904f),             // Mb3Gat Gate level band 3
    number(965, 203986.02f),            // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 0.91f),                 // Mb3AmpO Output Level band 3
    number(896, 20555.078f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 8.379904f),             // Mb3Gat Gate level band 4
    number(966, 215523.75f),            // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 0.9f),                  // Mb3AmpO Output Level band 4
    number(897, 15436.213f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 47.345856f),            // Mb3Gat Gate level band 5
    number(967, 231162.97f),            // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 0.83f),                 // Mb3AmpO Output Level band 5
    number(898, 12106.628f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 106.58027f),            // Mb3Gat Gate level band 6
    number(968, 244260.6f),             // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 0.83f),                 // Mb3AmpO Output Level band 6
    number(899, 14537.912f),            // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 106.58027f),            // Mb3Gat Gate level band 7
    number(969, 223071.83f),            // Mb3Lim Limit level band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 0.79f),                 // Mb3AmpO Output Level band 7
    number(900, 12978.632f),            // Mb3Thre Threshold level band 8
    number(950, 14.1f),                 // Si2Knee Knee band 8
    number(960, 0.4530148f),            // Mb3Gat Gate level band 8
    number(970, 115865.42f),            // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 0.95f),                 // Mb3AmpO Output Level band 8
    number(901, 12970.772f),            // Mb3Thre Threshold level band 9
    number(951, 8.0f),                  // Si2Knee Knee band 9
    number(961, 0.4530148f),            // Mb3Gat Gate level band 9
    number(971, 115865.42f),            // Mb3Lim Limit level band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
    number(871, 0.91f),                 // Mb3AmpO Output Level band 9
    number(2460, 5.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 0.5f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.15f),                // Si2UpTr Inertia band 1
    number(2718, 0.25f),                // MB3Spri Gass mode band 1
    number(2461, 5.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 0.5f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.13f),                // Si2UpTr Inertia band 2
    number(2719, 0.22f),                // MB3Spri Gass mode band 2
    number(2462, 5.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 0.5f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.1f),                 // Si2UpTr Inertia band 3
    number(2720, 0.2f),                 // MB3Spri Gass mode band 3
    number(2463, 5.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 0.5f),                 // MbRlGa Release Gamma band 4
    number(2498, 0.05f),                // Si2UpTr Inertia band 4
    number(2721, 0.19f),                // MB3Spri Gass mode band 4
    number(2464, 5.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 0.5f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.05f),                // Si2UpTr Inertia band 5
    number(2722, 0.17f),                // MB3Spri Gass mode band 5
    number(2465, 5.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 0.5f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.05f),                // Si2UpTr Inertia band 6
    number(2723, 0.16f),                // MB3Spri Gass mode band 6
    number(2466, 5.0f),                 // MbAtGa Attack Gamma band 7
    number(2476, 0.5f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.05f),                // Si2UpTr Inertia band 7
    number(2724, 0.16f),                // MB3Spri Gass mode band 7
};

constexpr PresetStep kMultibandCompressor3_c006_2[] = {
    flag(3763, 1),                      // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 1.0f),                 // M4NSlowR Release Shape band 8
    number(3108, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),                 // M4RNonL Exponential Release band 8
    number(3089, 100.0f),               // M4RThres Max Release Speed band 9
    flag(3764, 1),                      // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 1.0f),                 // M4NSlowR Release Shape band 9
    number(3109, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 9
    number(3119, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 9
    number(3129, 0.0f),                 // M4RNonL Exponential Release band 9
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
    number(3726, 1.0063634f),           // Mb4Dens Density drive band 1
    number(3727, 1.0025783f),           // Mb4Dens Density drive band 2
    number(3728, 0.99972427f),          // Mb4Dens Density drive band 3
    number(3729, 1.0129158f),           // Mb4Dens Density drive band 4
    number(3730, 1.0216371f),           // Mb4Dens Density drive band 5
    number(3731, 1.0438266f),           // Mb4Dens Density drive band 6
    number(3732, 1.0483311f),           // Mb4Dens Density drive band 7
    number(3733, 1.0f),                 // Mb4Dens Density drive band 8
    number(3734, 1.0f),                 // Mb4Dens Density drive band 9
    number(3597, 4.0f),                 // M4LTIME Limit speed band 1
    flag(3647, 0),                      // M4LBC Limit before compress band 1
    number(3598, 4.0f),                 // M4LTIME Limit speed band 2
    flag(3648, 0),                      // M4LBC Limit before compress band 2
    number(3599, 4.0f),                 // M4LTIME Limit speed band 3
    flag(3649, 0),                      // M4LBC Limit before compress band 3
    number(3600, 3.9944108f),           // M4LTIME Limit speed band 4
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

constexpr PresetStep kMultibandCompressor3_c006_3[] = {
    number(993, 27.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 21.0f),                 // Mb3Steep Steepness left band 2
    number(994, 32.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 37.0f),                 // Mb3Steep Steepness left band 3
    number(995, 37.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 45.0f),                 // Mb3Steep Steepness left band 4
    number(996, 27.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
    number(987, 36.0f),                 // Mb3Steep Steepness left band 5
    number(997, 26.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.75f),                // Mb3FlatV Flat band tops value band 5
    number(988, 45.0f),                 // Mb3Steep Steepness left band 6
    number(998, 26.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 50.0f),                 // Mb3Steep Steepness left band 7
    number(999, 23.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
};

constexpr PresetStep kMultibandCompressor5_c006[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    number(3183, 1.0225139f),           // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 1.3336234f),           // Mb5Drive Drive
    number(3186, 0.07f),                // Mb5Amp Output level
    number(3187, 10.0f),                // Mb5AttM Attack multiplier
    number(3188, 1.8802075f),           // Mb5RelM Release multiplier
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
    number(3203, 0.05f),                // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.03f),                // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.05f),                // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.03f),                // Mb5LN1N Band coupling - N-1 -> N
    number(3207, 40.0f),                // Mb5Frq01 Center frequency band 1
    number(3217, 88.26773f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 50.0f),                // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 130.0f),               // Mb5Frq02 Center frequency band 2
    number(3218, 77.412254f),           // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 50.0f),                // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 330.0f),               // Mb5Frq03 Center frequency band 3
    number(3219, 67.18561f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 50.0f),                // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 860.0f),               // Mb5Frq04 Center frequency band 4
    number(3220, 56.35422f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 50.0f),                // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 2240.0f),              // Mb5Frq05 Center frequency band 5
    number(3221, 52.21206f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 50.0f),                // M4AThres Max Attack Speed band 5
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 5800.0f),              // Mb5Frq06 Center frequency band 6
    number(3222, 47.949234f),           // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 50.0f),                // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 15000.0f),             // Mb5Frq07 Center frequency band 7
    number(3223, 24.484556f),           // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 18000.0f),             // Mb5Frq08 Center frequency band 8
    number(3224, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 21000.0f),             // Mb5Frq09 Center frequency band 9
    number(3225, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 363.63544f),           // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 50.0f),                // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 1.0f),                 // M5NSlowR Release Shape band 1
    number(3297, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.15f),                // M5RNonL Exponential Release band 1
    number(3268, 313.45883f),           // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 50.0f),                // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.15f),                // M5RNonL Exponential Release band 2
    number(3269, 281.23422f),           // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 50.0f),                // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 1.0f),                 // M5NSlowR Release Shape band 3
    number(3299, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.13f),                // M5RNonL Exponential Release band 3
    number(3270, 279.12506f),           // M5Ups Release (time to rise 10 dB in ms) band 4
    number(3280, 50.0f),                // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.1f),                 // M5RNonL Exponential Release band 4
    number(3271, 269.53476f),           // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 50.0f),                // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),                 // M5NSlowR Release Shape band 5
    number(3301, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.09f),                // M5RNonL Exponential Release band 5
    number(3272, 263.53113f),           // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 50.0f),                // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),                 // M5NSlowR Release Shape band 6
    number(3302, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.04f),                // M5RNonL Exponential Release band 6
    number(3273, 259.87958f),           // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 50.0f),                // M5RThres Max Release Speed band 7
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 1.0f),                 // M5NSlowR Release Shape band 7
    number(3303, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.02f),                // M5RNonL Exponential Release band 7
    number(3274, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 50.0f),                // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 1.0f),                 // M5NSlowR Release Shape band 8
    number(3304, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 50.0f),                // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 1.0f),                 // M5NSlowR Release Shape band 9
    number(3305, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 9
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
    number(3736, 0.7059956f),           // Mb5Dens Density drive band 1
    number(3327, 5483.6387f),           // Mb5Thre Threshold level band 1
    number(3337, 0.0f),                 // Si2Knee Knee band 1
    number(3387, 0.92f),                // Mb5AmpO Output Level band 1
    number(3737, 0.8150094f),           // Mb5Dens Density drive band 2
    number(3328, 5481.9976f),           // Mb5Thre Threshold level band 2
    number(3338, 0.0f),                 // Si2Knee Knee band 2
    number(3388, 0.92f),                // Mb5AmpO Output Level band 2
    number(3738, 0.8999331f),           // Mb5Dens Density drive band 3
    number(3329, 5481.628f),            // Mb5Thre Threshold level band 3
    number(3339, 0.3f),                 // Si2Knee Knee band 3
    number(3389, 0.92f),                // Mb5AmpO Output Level band 3
    number(3739, 0.8150094f),           // Mb5Dens Density drive band 4
    number(3330, 5485.283f),            // Mb5Thre Threshold level band 4
    number(3340, 0.5f),                 // Si2Knee Knee band 4
    number(3390, 0.92f),                // Mb5AmpO Output Level band 4
    number(3740, 0.6699412f),           // Mb5Dens Density drive band 5
    number(3331, 5483.6387f),           // Mb5Thre Threshold level band 5
    number(3341, 0.5f),                 // Si2Knee Knee band 5
    number(3391, 0.94f),                // Mb5AmpO Output Level band 5
    number(3741, 0.9085946f),           // Mb5Dens Density drive band 6
    number(3332, 5483.6387f),           // Mb5Thre Threshold level band 6
    number(3342, 0.4f),                 // Si2Knee Knee band 6
    number(3392, 0.94f),                // Mb5AmpO Output Level band 6
    number(3742, 1.0017776f),           // Mb5Dens Density drive band 7
    number(3333, 4746.627f),            // Mb5Thre Threshold level band 7
    number(3343, 0.5f),                 // Si2Knee Knee band 7
    number(3393, 0.95f),                // Mb5AmpO Output Level band 7
    number(3743, 1.0f),                 // Mb5Dens Density drive band 8
    number(3334, 8192.0f),              // Mb5Thre Threshold level band 8
    number(3344, 10.0f),                // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 10.0f),                // Si2Knee Knee band 9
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
    flag(3694, 0),                      // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),           // Mb5Lim Limit level band 9
    number(3615, 4.0f),                 // M5LTIME Limit speed band 9
    flag(3695, 0),                      // M5LBC Limit before compress band 9
    number(3397, 1.0f),                 // Mb5FB Feedback band 1
    number(3407, 5.9649096f),           // Mb5Rat Ratio band 1
    number(3347, 0.0f),                 // Mb5ChSe Channel separation band 1
    text(3357, "Peak"),                 // Mb5Dete Detection type band 1
    number(3367, 1.0f),                 // M4Peak Peak mode band 1
    flag(3377, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3427, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3417, 200.0f),               // M4LPFS Lowpass Filter frequency band 1
    number(3398, 1.0f),                 // Mb5FB Feedback band 2
    number(3408, 5.9649096f),           // Mb5Rat Ratio band 2
    number(3348, 0.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "Peak"),                 // Mb5Dete Detection type band 2
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3428, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3418, 200.0f),               // M4LPFS Lowpass Filter frequency band 2
    number(3399, 1.0f),                 // Mb5FB Feedback band 3
    number(3409, 5.9578967f),           // Mb5Rat Ratio band 3
    number(3349, 0.0f),                 // Mb5ChSe Channel separation band 3
    text(3359, "Peak"),                 // Mb5Dete Detection type band 3
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3429, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3419, 200.0f),               // M4LPFS Lowpass Filter frequency band 3
    number(3400, 1.0f),                 // Mb5FB Feedback band 4
    number(3410, 5.9579163f),           // Mb5Rat Ratio band 4
    number(3350, 0.0f),                 // Mb5ChSe Channel separation band 4
    text(3360, "Peak"),                 // Mb5Dete Detection type band 4
    number(3370, 1.0f),                 // M4Peak Peak mode band 4
    flag(3380, 0),                      // M4B1770 ITU-BS.1770 band 4
    number(3430, 0.0f),                 // M4Ahead Lookahead (ms) band 4
    number(3420, 200.0f),               // M4LPFS Lowpass Filter frequency band 4
    number(3401, 1.0f),                 // Mb5FB Feedback band 5
    number(3411, 5.9649096f),           // Mb5Rat Ratio band 5
    number(3351, 0.0f),                 // Mb5ChSe Channel separation band 5
    text(3361, "Peak"),                 // Mb5Dete Detection type band 5
    number(3371, 1.0f),                 // M4Peak Peak mode band 5
    flag(3381, 0),                      // M4B1770 ITU-BS.1770 band 5
    number(3431, 0.0f),                 // M4Ahead Lookahead (ms) band 5
    number(3421, 200.0f),               // M4LPFS Lowpass Filter frequency band 5
    number(3402, 1.0f),                 // Mb5FB Feedback band 6
    number(3412, 5.9649096f),           // Mb5Rat Ratio band 6
    number(3352, 0.0f),                 // Mb5ChSe Channel separation band 6
    text(3362, "Peak"),                 // Mb5Dete Detection type band 6
    number(3372, 1.0f),                 // M4Peak Peak mode band 6
    flag(3382, 0),                      // M4B1770 ITU-BS.1770 band 6
    number(3432, 0.0f),                 // M4Ahead Lookahead (ms) band 6
    number(3422, 200.0f),               // M4LPFS Lowpass Filter frequency band 6
    number(3403, 1.0f),                 // Mb5FB Feedback band 7
    number(3413, 5.9649096f),           // Mb5Rat Ratio band 7
    number(3353, 0.0f),                 // Mb5ChSe Channel separation band 7
    text(3363, "Peak"),                 // Mb5Dete Detection type band 7
    number(3373, 1.0f),                 // M4Peak Peak mode band 7
    flag(3383, 0),                      // M4B1770 ITU-BS.1770 band 7
    number(3433, 0.0f),                 // M4Ahead Lookahead (ms) band 7
    number(3423, 200.0f),               // M4LPFS Lowpass Filter frequency band 7
    number(3404, 1.0f),                 // Mb5FB Feedback band 8
    number(3414, 3.0f),                 // Mb5Rat Ratio band 8
    number(3354, 0.0f),                 // Mb5ChSe Channel separation band 8
    text(3364, "Peak"),                 // Mb5Dete Detection type band 8
    number(3374, 1.0f),                 // M4Peak Peak mode band 8
    flag(3384, 0),                      // M4B1770 ITU-BS.1770 band 8
    number(3434, 0.0f),                 // M4Ahead Lookahead (ms) band 8
    number(3424, 200.0f),               // M4LPFS Lowpass Filter frequency band 8
    number(3405, 1.0f),                 // Mb5FB Feedback band 9
    number(3415, 3.0f),                 // Mb5Rat Ratio band 9
    number(3355, 0.0f),                 // Mb5ChSe Channel separation band 9
    text(3365, "Peak"),                 // Mb5Dete Detection type band 9
    number(3375, 1.0f),                 // M4Peak Peak mode band 9
    flag(3385, 0),                      // M4B1770 ITU-BS.1770 band 9
    number(3435, 0.0f),                 // M4Ahead Lookahead (ms) band 9
    number(3425, 200.0f),               // M4LPFS Lowpass Filter frequency band 9
    number(3447, 37.0f),                // Mb5Steep Steepness right band 1
    number(3457, 0.75f),                // Mb5FlatV Flat band tops value band 1
    number(3438, 32.0f),                // Mb5Steep Steepness left band 2
    number(3448, 32.0f),                // Mb5Steep Steepness right band 2
    number(3458, 0.75f),                // Mb5FlatV Flat band tops value band 2
    number(3439, 27.0f),                // Mb5Steep Steepness left band 3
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
};

constexpr PresetStep kSinglebandCompressor2_c006[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "New"),                  // Sb12 Compressor Type
    number(1887, 1.148732f),            // Si2Dens Density
    number(1888, 0.9705718f),           // Si2Aggr Aggressiveness
    number(551, 1.0635031f),            // Si2Amp Singleband Drive
    number(823, 2.16f),                 // Si2AmpO Output Level
    number(552, 3449.2915f),            // Si2Thre Threshold level
    number(557, 1.0f),                  // Si2Knee Knee
    number(555, 43.480335f),            // Si2Dwn Attack (time to drop 86%% in ms)
    number(3022, 50.0f),                // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 1.7f),                 // Si2AtGa Attack Gamma
    number(558, 14558.243f),            // Si2Lim Limit level
    number(3698, 22.985163f),           // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 0),                      // S3LBC Limit before compress
    number(554, 276.99017f),            // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 50.0f),                // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.00025f),             // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(824, 2.6241338f),            // Si2Brak Soft release start
    number(2459, 0.5f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.05f),                // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
    number(556, 18.400957f),            // Si2Gat Gate level
    text(822, "Peak"),                  // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 1),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 1.0f),                  // Si2FB Feedback
    number(553, 3.001347f),             // Si2Rat Ratio
    number(559, 0.0f),                  // Si2ChSe Channel separation
    number(3039, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 4.0f),                 // Si2Look Look-ahead time
    flag(1806, 1),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 0.69f),                 // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kSi2Peq_c005_c006),      // Si2PEQ PEQ
};

constexpr PresetStep kFinalLimiter_c006[] = {
    flag(105, 0),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 1.2f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 1),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.75f),                 // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kCommonC_c006[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.39f),                   // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 0),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "2048"),                 // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.9f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 1.0f),                 // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.63f),                // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.5f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 170.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loudness
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 133.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 100.0f),                // LdBsShap Bass protection - Deep bass boost
    number(419, 72341.0f),              // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
};

constexpr PresetStep kCommonC_c006_2[] = {
    number(312, 0.03f),                 // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud highs
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.19f),                // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kClipperCurveLevel3_1),  // ClPEQ PER
    flag(434, 0),                       // LdDivezo Extra loudness - Ruriravuvo enabled
    number(435, 0.91f),                 // LdStokLv Extra loudness - Ruriravuvo output level (if no MPX output)
    number(2164, 1.0f),                 // StokLoos Extra loudness - Ruriravuvo - Allow some overshoots
    flag(2588, 0),                      // LdStokSm Extra loudness - Ruriravuvo - CPU - skip smoothing
    flag(2589, 1),                      // LdStokSF Extra loudness - Ruriravuvo - CPU - faster smoothing
    number(2590, 2.0f),                 // LdStokAQ Extra loudness - Ruriravuvo - CPU - audio quality
};

}  // namespace

const PresetSegment body_c005[] = {
    kPnrPnEnableOff, kDeclipperDcEnableOffDcMp3Smp0, kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGateNoisEnabOnNoisLevl0_10364759,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214, kCommon_c005, kZadozerEdovovuz2Mb3EnabOnXpMultTt0_5956042,
    kZadozerEdovovuz2XpDetct0_2V2, kZadozerEdovovuz2XpSmR0_15, kZadozerEdovovuz2Si2DiffOnV6,
    kZadozerEdovovuz2XpRsLMul1V2, kZadozerEdovovuz2XpRsLMul00062V3,
    kZadozerEdovovuz2XpSmL0_19956037V2, kZadozerEdovovuz2Mb3Frq014_0ePlus01,
    kZadozerEdovovuz2Mb3Frq0140, kZadozerEdovovuz2NDChSe0, kZadozerEdovovuz2NDPkBV1_5678,
    kPhaseRotatorPrEnableOffPrRot1_6, kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256, kPreCompressor_c005,
    kPreCompressorBassAbEnabOnAbRelMax0_79, kPostAgcCompressor_c005, kStereoStEnableOnStAzSpd1_6,
    kStereoDelayStDlOnOnStDlHipS40, kChannelDelayStAzFakeOffStAzChan0, kEqualizer_c005,
    kMultibandCompressor3_c005, kMultibandCompressor3MbAtGa1V3, kMultibandCompressor3Mb3FARat1_25V2,
    kMultibandCompressor3M4AThres1_0e2, kMultibandCompressor3_c005_2, kMultibandCompressor3M4LBCOff,
    kMultibandCompressor3M4Peak1, kMultibandCompressor3_c005_3, kMultibandCompressor3Mb3Steep27,
    kMultibandCompressor3_c005_4, kMultibandCompressor3Mb3Coup1V2,
    kMultibandCompressor3Mb3Coup1V8, kMultibandCompressor3Mb3Look2, kMultibandCompressor3Mb3Look0,
    kMultibandCompressor3MB3PkBS160, kMultibandCompressorMbEnableOffMbComLim0_4,
    kMultibandCompressorMbClpB012_0671854V2, kMultibandCompressorMbClpB012_0671854,
    kMultibandCompressorMbUp_B093_688eMinus05, kMultibandCompressor5_c005,
    kMultibandCompressor5Mb5Frq0140V2, kMultibandCompressor5Mb5Frq0140,
    kMultibandCompressor5Mb5Frq0818000, kMultibandCompressor5M5Ups5_625,
    kMultibandCompressor5_c005_2, kMultibandCompressor5Mb5FB1, kMultibandCompressor5M4Peak1,
    kMultibandCompressor5Mb5ChSe1, kMultibandCompressor5_c005_3, kMultibandCompressor5Mb5Steep32V4,
    kMultibandCompressor5Mb5Coup0_006623714V2, kOutputFilterBpEnableOnBpLowFrq18500, kBassBoost_c005,
    kSinglebandCompressor2_c005, kSinglebandCompressorSiEnabOffSiMaxVol0_8, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime20, kFinalLimiterFiLiEnabOffFiLiAmp0_6,
    kCommonC_c005, kCommonLdSmallFOn, kCommonC_c005_2, kMb5FlatCompatMb5FlatBOn,
};

const PresetSegment body_c006[] = {
    kPnrAPnEnableOff, kDeclipperDcEnableOffDcMp3Smp0, kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGateNoisEnabOnNoisLevl0_10364759,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214, kCommon_c006, kZadozerEdovovuz2Mb3EnabOnXpMultTt0_5956042,
    kZadozerEdovovuz2XpDetct0_2V2, kZadozerEdovovuz2XpSmR0_15, kZadozerEdovovuz2Si2DiffOnV6,
    kZadozerEdovovuz2XpRsLMul1V2, kZadozerEdovovuz2XpRsLMul00062V3,
    kZadozerEdovovuz2XpSmL0_19956037V2, kZadozerEdovovuz2Mb3Frq014_0ePlus01,
    kZadozerEdovovuz2Mb3Frq0140, kZadozerEdovovuz2NDChSe0, kZadozerEdovovuz2NDPkBV1_5678,
    kPhaseRotatorPrEnableOffPrRot1_6, kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256, kPreCompressor_c006,
    kPreCompressorBass_c006, kPostAgcCompressor_c006, kStereoStEnableOnStAzSpd1_6,
    kStereoDelayStDlOnOnStDlHipS40, kChannelDelayStAzFakeOffStAzChan0, kEqualizer_c006,
    kMultibandCompressor3_c006, kMultibandCompressor3MbAtGa1V3, kMultibandCompressor3Mb3FARat1_25V2,
    kMultibandCompressor3M4AThres1_0e2, kMultibandCompressor3_c006_2, kMultibandCompressor3M4Peak1,
    kMultibandCompressor3_c006_3, kMultibandCompressor3Mb3Steep27, kMultibandCompressor3_c005_4,
    kMultibandCompressor3Mb3Coup1V2, kMultibandCompressor3Mb3Coup1V8, kMultibandCompressor3Mb3Look2,
    kMultibandCompressor3Mb3Look0, kMultibandCompressor3MB3PkBS160,
    kMultibandCompressorMbEnableOffMbComLim0_4, kMultibandCompressorMbClpB012_0671854V2,
    kMultibandCompressorMbClpB012_0671854, kMultibandCompressorMbUp_B093_688eMinus05,
    kMultibandCompressor5_c006, kMultibandCompressor5Mb5Steep32V4,
    kMultibandCompressor5Mb5Coup0_006623714V2, kOutputFilterBpEnableOnBpLowFrq18500,
    kBassBoostBbEnableOnBbDrive0_5, kSinglebandCompressor2_c006,
    kSinglebandCompressorSiEnabOffSiMaxVol0_8, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime20, kFinalLimiter_c006, kCommonC_c006,
    kCommonLdSmallFOn, kCommonC_c006_2, kMb5FlatCompatMb5FlatBOn,
};

}  // namespace vantrel::body_tables
