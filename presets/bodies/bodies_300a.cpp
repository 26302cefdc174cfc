// The FM preset body of 0x300a (its row in both FM categories): every setting,
// curve points included, in body order, one segment per section. Curve points
// run from 10 Hz (point 0) upwards on the logarithmic scale of the equaliser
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

constexpr auto kPhaseDelay_300a = curve_points<256>({
    run(0, 12, 42.040817f, kGiven),
    run(13, 25, 42.2449f, kGiven),
    run(26, 28, 42.857143f, kChosen),
    at(29, {40.612244f, 39.795918f, 38.97959f}, kChosen),
    at(32, {38.97959f, 37.55102f, 36.734695f, 35.918365f, 35.10204f, 34.489796f, 33.67347f, 32.857143f}, kChosen),
    at(40, {32.040817f, 31.22449f, 30.408163f, 29.795918f, 28.979591f, 28.163265f, 27.34694f, 26.530613f}, kChosen),
    at(48, {25.918367f, 25.102041f, 24.285713f, 23.469387f, 22.65306f, 22.040815f, 21.22449f, 20.408163f}, kChosen),
    at(56, {19.591837f, 18.77551f, 18.163265f, 17.34694f, 16.530613f, 15.714286f, 14.897959f, 14.285714f}, kChosen),
    at(64, {13.469388f, 12.653061f, 11.836735f, 11.020408f, 10.204082f, 9.591837f, 8.77551f, 7.959184f}, kChosen),
    at(72, {7.142857f, 6.326531f, 5.714286f, 4.897959f, 4.081633f, 3.265306f, 2.44898f, 1.836735f}, kChosen),
    at(80, {1.020408f, 0.2040803f, 0.4081643f}, kChosen),
    run(83, 86, 0.2040803f, kGiven),
    at(87, {0.2040804f}, kGiven),
    run(88, 134, 0.2040803f, kGiven),
    run(135, 255, 0.0f, kGiven)});

constexpr auto kAgcSideChain_300a = curve_points<256>({
    at(0, {0.0f, 0.0f}, kGiven),
    run(2, 4, -0.0816327f, kChosen),
    run(5, 7, 0.0816327f, kChosen),
    at(8, {0.163265f, 0.163265f}, kChosen),
    run(10, 16, 0.2448978f, kChosen),
    run(17, 20, 0.163265f, kChosen),
    run(21, 23, 0.081633f, kChosen),
    at(24, {0.0f, 0.0f}, kGiven),
    run(26, 43, -0.0816321f, kChosen),
    at(44, {-0.163265f, -0.244898f, -0.326531f, -0.408163f}, kChosen),
    at(48, {-0.489796f, -0.5714293f, -0.489796f, -0.408163f, -0.326531f, -0.163265f, -0.081633f}, kChosen),
    run(55, 57, 0.0f, kGiven),
    run(58, 67, 0.081633f, kChosen),
    run(68, 70, 0.163265f, kChosen),
    at(71, {0.1632653f}, kChosen),
    at(72, {-0.1632653f, -0.081633f, 0.0f, -0.081633f, -0.081633f, 0.0f}, kChosen),
    run(78, 80, -0.081633f, kChosen),
    at(81, {-0.163265f, -0.163265f}, kChosen),
    run(83, 122, -0.2448978f, kChosen),
    at(123, {-0.244898f}, kChosen),
    run(124, 127, -0.163265f, kChosen),
    run(128, 132, -0.081633f, kChosen),
    run(133, 139, 0.0f, kGiven),
    run(140, 156, 0.0816332f, kChosen),
    at(157, {-0.0816327f}, kChosen),
    run(158, 244, 0.0f, kGiven),
    at(245, {-0.0816327f, -0.1632653f, -0.4081633f}, kChosen),
    at(248, {-0.8979592f, -1.5510204f, -9.877552f, -10.693877f, -11.346939f, -11.67347f, -11.755102f, -11.918367f}, kChosen)});

constexpr auto kEqualizerCurve_300a = curve_points<256>({
    at(0, {-0.2448975f, -0.2448975f}, kGiven),
    run(2, 4, 0.6734694f, kChosen),
    run(5, 7, 0.979592f, kChosen),
    at(8, {1.897959f, 1.897959f}, kGiven),
    run(10, 12, 1.959184f, kChosen),
    at(13, {2.265306f, 2.265306f, 2.44898f}, kChosen),
    at(16, {2.44898f, 2.632653f, 2.632653f, 2.816327f, 2.816327f, 3.0f, 3.061224f, 3.061224f}, kChosen),
    at(24, {3.2448978f, 3.2448978f, 3.367347f, 3.428571f, 3.428571f, 3.673469f, 3.734694f, 3.857143f}, kChosen),
    at(32, {3.857143f, 4.040816f, 4.163265f, 4.22449f, 4.346939f, 4.469388f, 4.530612f, 4.653061f}, kChosen),
    at(40, {4.714286f, 4.836735f, 4.959184f, 5.020408f, 5.1428566f, 5.204082f, 5.326531f, 5.387755f}, kChosen),
    at(48, {5.44898f, 5.510204f, 5.632653f, 5.693877f, 5.693877f, 5.632653f}, kChosen),
    run(54, 62, 5.571429f, kChosen),
    run(63, 68, 5.6326528f, kChosen),
    at(69, {5.44898f, 5.326531f, 5.1428566f}, kChosen),
    at(72, {4.959184f, 4.714286f, 4.530612f, 4.346939f, 4.102041f, 3.918367f, 3.734694f, 3.489796f}, kChosen),
    at(80, {3.3061228f, 3.122449f, 2.938776f, 2.816327f, 2.632653f, 2.44898f, 2.265306f, 2.081633f}, kChosen),
    at(88, {1.897959f, 1.714286f, 1.591837f, 1.408163f, 1.2244896f, 1.163265f, 1.040816f, 0.979592f}, kChosen),
    at(96, {0.918367f, 0.795918f, 0.734694f, 0.673469f, 0.55102f, 0.489796f, 0.428571f, 0.306122f}, kChosen),
    at(104, {0.2448983f, 0.183673f}, kChosen),
    run(106, 128, 0.0612249f, kChosen),
    at(129, {0.0f, 0.061224f, 0.122449f, 0.244898f, 0.306122f, 0.367347f, 0.428571f}, kChosen),
    at(136, {0.55102f, 0.612245f}, kChosen),
    run(138, 141, 0.6734694f, kChosen),
    run(142, 145, 0.673469f, kChosen),
    run(146, 153, 0.612245f, kChosen),
    run(154, 157, 0.55102f, kChosen),
    at(158, {0.5510201f, 0.5510201f}, kGiven),
    at(160, {0.489796f, 0.428571f, 0.367347f, 0.244898f, 0.183673f, 0.122449f, 0.061224f}, kChosen),
    run(167, 181, 0.0f, kGiven),
    at(182, {0.1224485f, 0.122449f}, kChosen),
    run(184, 187, 0.183673f, kChosen),
    run(188, 191, 0.244898f, kChosen),
    run(192, 194, 0.306122f, kChosen),
    run(195, 198, 0.367347f, kChosen),
    run(199, 201, 0.428571f, kChosen),
    run(202, 205, 0.489796f, kChosen),
    run(206, 209, 0.55102f, kChosen),
    at(210, {0.612245f, 0.6122451f, 0.0f}, kChosen),
    run(213, 216, 0.6122451f, kGiven),
    at(217, {0.673469f, 0.673469f, 0.734694f, 0.734694f, 0.795918f, 0.795918f, 0.857143f}, kChosen),
    at(224, {0.918367f, 0.918367f, 0.979592f, 0.979592f, 1.040816f, 1.040816f, 1.102041f, 1.163265f}, kChosen),
    at(232, {1.163265f, 1.22449f, 1.22449f, 1.285714f, 1.285714f}, kChosen),
    run(237, 240, 1.3469388f, kChosen),
    at(241, {1.22449f, 1.102041f, 0.979592f, 0.857143f, 0.734694f, 0.55102f, 0.428571f}, kChosen),
    at(248, {0.306122f, 0.183673f}, kChosen),
    run(250, 255, 0.0612249f, kChosen)});

constexpr auto kSinglebandSideChain_300a = curve_points<256>({
    at(0, {-11.755102f, -11.755102f}, kGiven),
    run(2, 9, -12.0f, kGiven),
    run(10, 12, -11.999999f, kChosen),
    at(13, {-12.0f, -12.0f, -11.918367f}, kChosen),
    at(16, {-11.918367f, -11.591837f, -11.591837f, -11.673469f, -11.673469f, -11.836735f}, kChosen),
    run(22, 34, -11.918367f, kChosen),
    at(35, {-11.836735f, -11.673469f, -11.591837f, -11.673469f, -11.836735f}, kChosen),
    run(40, 63, -11.918367f, kChosen),
    run(64, 67, -11.836735f, kChosen),
    run(68, 71, -11.755102f, kChosen),
    run(72, 75, -11.673469f, kChosen),
    at(76, {-11.591837f, -11.591837f, -11.265306f, -11.020408f}, kChosen),
    at(80, {-10.693878f, -10.44898f, -10.122449f, -9.877551f, -9.632653f, -9.306122f, -9.061224f, -8.734694f}, kChosen),
    at(88, {-8.489796f, -8.244898f, -7.918367f, -7.673469f, -7.346939f, -7.102041f, -6.77551f, -6.530612f}, kChosen),
    at(96, {-6.285714f, -5.959184f, -5.714286f, -5.387755f, -5.1428576f, -4.979592f, -4.816327f, -4.653061f}, kChosen),
    at(104, {-4.571429f, -4.408163f, -4.244898f, -4.081633f, -3.918367f, -3.755102f, -3.591837f, -3.510204f}, kChosen),
    at(112, {-3.346939f, -3.183673f, -3.020408f, -2.857143f, -2.693878f, -2.612245f, -2.44898f, -2.285714f}, kChosen),
    at(120, {-2.1224484f, -2.040816f, -1.877551f, -1.795918f, -1.632653f, -1.55102f, -1.387755f, -1.306122f}, kChosen),
    at(128, {-1.142857f, -1.061224f, -0.897959f, -0.816327f, -0.653061f, -0.571429f, -0.408163f, -0.326531f}, kChosen),
    at(136, {-0.163265f}, kChosen),
    run(137, 147, -0.0816321f, kChosen),
    at(148, {-0.163265f, -0.326531f, -0.408163f, -0.571429f}, kChosen),
    at(152, {-0.653061f, -0.816327f, -0.897959f, -1.061224f, -1.142857f, -1.306122f, -1.387755f, -1.55102f}, kChosen),
    at(160, {-1.6326528f, -1.714286f, -1.795918f, -1.959184f, -2.040816f, -2.122449f, -2.204082f, -2.367347f}, kChosen),
    at(168, {-2.44898f, -2.530612f, -2.612245f, -2.77551f, -2.857143f, -2.938776f, -3.020408f, -3.183673f}, kChosen),
    at(176, {-3.265306f, -3.346939f, -3.428571f, -3.591837f, -3.673469f, -3.755102f, -3.918367f, -4.0f}, kChosen),
    at(184, {-4.081633f, -4.244898f, -4.326531f, -4.408163f, -4.571429f, -4.653061f, -4.734694f, -4.897959f}, kChosen),
    at(192, {-4.979592f, -5.142857f, -5.22449f, -5.306122f, -5.469388f, -5.55102f, -5.632653f, -5.795918f}, kChosen),
    at(200, {-5.877551f, -5.959184f, -6.122449f, -6.204082f, -6.367347f, -6.44898f, -6.612245f, -6.693878f}, kChosen),
    at(208, {-6.857143f, -6.938776f, -7.102041f, -7.183674f, 0.0f, -7.4285717f, -7.510204f, -7.591837f}, kChosen),
    at(216, {-7.755102f, -7.836735f, -7.918367f, -8.0f, -8.081633f, -8.244898f, -8.326531f}, kChosen),
    run(223, 226, -8.408163f, kChosen),
    at(227, {-8.489796f, -8.571429f, -8.653061f, -8.816327f, -8.897959f}, kChosen),
    at(232, {-8.979592f, -9.061224f, -9.142857f, -9.22449f, -9.306122f, -9.469388f, -9.55102f, -9.632653f}, kChosen),
    at(240, {-9.714286f, -9.877551f, -9.959184f, -10.122449f, -10.285714f, -10.44898f, -10.530612f, -10.693878f}, kChosen),
    at(248, {-10.857143f, -10.938776f, -11.102041f, -11.265306f, -11.428571f, -11.673469f, -11.836735f, -12.0f}, kChosen)});

constexpr PresetStep kFmTransmitter[] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 15500.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
    text(111, "50"),                    // FmPreTm Pre-emphasis time
    number(159, 1.16f),                 // FmOverdr FM overdrive volume
};

constexpr PresetStep kBs412Composite[] = {
    number(430, 3.0f),                  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),                  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),                  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),                  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.15f),                 // B412Head Headroom
    flag(2151, 1),                      // COMPOS Use composite clipping
    number(2160, 1.2f),                 // LdValCom Compposite clipping - Extra loudness
    number(2161, 6.0f),                 // LdQualCo Composite clipping - Extra loudness - Clipping s
    flag(2169, 0),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 0),                      // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 0),                      // COMPMpPO Composite clipping - Use oversampling during pre
    flag(2153, 0),                      // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Hilbert"),              // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 2.0f),                 // COMPMp Multipath clipper - level
};

constexpr PresetStep kCommonLevels[] = {
    number(6, 6.239f),                  // MainPreA Pre amplifier
    number(7, 0.95f),                   // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kPhaseEqualizer[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 1.35f),                // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kPhaseDelay_300a),      // PhEqPeq PEQ
};

constexpr PresetStep kPreCompressor[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 27543.037f),             // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 1.0f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.81f),                // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 346.98044f),            // AgGate Gating level
    number(432, 3.0f),                  // AgJmpTr Level jump protection threshold
    number(433, 1.5f),                  // AgJmpSt Level jump protection threshold width
    number(444, 0.3f),                  // AgLoudVo Allow louder female voices
    flag(276, 1),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.5f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 8.504e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000456023f),           // AgDn_B01 Decay speed - Band 1
    number(256, 99.0f),                 // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 5.678e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.00022564f),            // AgDn_B03 Decay speed - Band 3
    number(378, 99.0f),                 // AgRmPA2 Remove remaining peaks above (relative to maximum
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.0f),                  // AgChSep Channel separation
    flag(339, 0),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 1.0f),                  // AgRelHi Relative expected volume of highs
    number(270, 10.0f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.01f),                 // AgBasLcS Lock bass to band 2 strength
    number(271, 1.0f),                  // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kAgcSideChain_300a),    // AgPEQ PEQ
    flag(2728, 0),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.0f),                 // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 120.0f),               // AgSepBFr New style bass AGC - bass frequency
    number(2730, 15.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 0.58f),                // AHSepOff New style highs AGC - extra highs offset
    number(2750, 1.2f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 4001.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 100.0f),               // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPostAgcCompressor[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1262, 1.5f),                 // PACThre Relative threshold level
    number(1267, 1.0f),                 // PACKnee Knee
    number(1265, 4.0f),                 // PACDwn Attack (time to drop 86% in ms)
    number(3710, 50.0f),                // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(1268, 2097152.0f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in m
    flag(3715, 0),                      // S3LBC Limit before compress
    number(1264, 50.0f),                // PACUps Release (time to rise 10 dB in ms)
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
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),                // PACRmsBS RMS block size
    number(2614, 1.5677999f),           // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kFlat256),              // PACPEQ PEQ
};

constexpr PresetStep kEqualizer[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_300a),  // EqPeq PEQ
};

constexpr PresetStep kMb3[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "Old"),                  // Mb34 Compressor Type
    number(1890, 1.3257109f),           // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 20.547932f),            // Mb3Drive Drive
    number(831, 0.17f),                 // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 2.4989555f),           // Mb3RelM Release multiplier
    number(1882, 2.1657064f),           // Mb3ReHM Release Hold multiplier
    flag(1893, 1),                      // Mb3HiMed Hide median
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
    number(833, 35.202343f),            // Mb3Frq01 Center frequency band 1
    number(903, 18.876318f),            // Si2Rat Ratio band 1
    number(913, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 1000.0858f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 474.9533f),             // Si2Brak Soft release start band 1
    number(834, 90.46987f),             // Mb3Frq02 Center frequency band 2
    number(904, 8.499523f),             // Si2Rat Ratio band 2
    number(914, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 1000.0995f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 254.72621f),            // Si2Brak Soft release start band 2
    number(835, 218.6714f),             // Mb3Frq03 Center frequency band 3
    number(905, 7.4941964f),            // Si2Rat Ratio band 3
    number(915, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 945.5911f),             // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 147.17726f),            // Si2Brak Soft release start band 3
    number(836, 634.7252f),             // Mb3Frq04 Center frequency band 4
    number(906, 8.053438f),             // Si2Rat Ratio band 4
    number(916, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 1000.0868f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 83.9359f),              // Si2Brak Soft release start band 4
    number(837, 1885.8168f),            // Mb3Frq05 Center frequency band 5
    number(907, 8.045982f),             // Si2Rat Ratio band 5
    number(917, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 1000.0876f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 52.157f),               // Si2Brak Soft release start band 5
    number(838, 4875.0957f),            // Mb3Frq06 Center frequency band 6
    number(908, 8.045982f),             // Si2Rat Ratio band 6
    number(918, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 1000.09607f),           // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 32.395042f),            // Si2Brak Soft release start band 6
    number(839, 15145.609f),            // Mb3Frq07 Center frequency band 7
    number(909, 7.998614f),             // Si2Rat Ratio band 7
    number(919, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 1000.08923f),           // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 23.328888f),            // Si2Brak Soft release start band 7
    number(840, 18000.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 1000.0f),               // Si2Rat Ratio band 8
    number(920, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 1000.09607f),           // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 15.889711f),            // Si2Brak Soft release start band 8
    number(841, 21000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 1000.0f),               // Si2Rat Ratio band 9
    number(921, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 1000.07574f),           // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 12.564886f),            // Si2Brak Soft release start band 9
    number(893, 32778.547f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 6538.7153f),            // Mb3Gat Gate level band 1
    number(963, 130828.18f),            // Mb3Lim Limit level band 1
    number(2703, 8.023204f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 0.81f),                 // Mb3AmpO Output Level band 1
    number(894, 31310.943f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 6536.657f),             // Mb3Gat Gate level band 2
    number(964, 130475.12f),            // Mb3Lim Limit level band 2
    number(2704, 6.124544f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.19f),                 // Mb3AmpO Output Level band 2
    number(895, 20127.861f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 6540.3125f),            // Mb3Gat Gate level band 3
    number(965, 130475.12f),            // Mb3Lim Limit level band 3
    number(2705, 5.271214f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.09f),                 // Mb3AmpO Output Level band 3
    number(896, 16969.928f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 6536.9355f),            // Mb3Gat Gate level band 4
    number(966, 130382.02f),            // Mb3Lim Limit level band 4
    number(2706, 4.232993f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.1f),                  // Mb3AmpO Output Level band 4
    number(897, 17223.195f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 6539.905f),             // Mb3Gat Gate level band 5
    number(967, 130382.02f),            // Mb3Lim Limit level band 5
    number(2707, 3.5289953f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.18f),                 // Mb3AmpO Output Level band 5
    number(898, 14760.455f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 6536.9053f),            // Mb3Gat Gate level band 6
    number(968, 130475.12f),            // Mb3Lim Limit level band 6
    number(2708, 2.9912171f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 1.15f),                 // Mb3AmpO Output Level band 6
    number(899, 15132.595f),            // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 6536.657f),             // Mb3Gat Gate level band 7
    number(969, 130568.266f),           // Mb3Lim Limit level band 7
    number(2709, 2.592994f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 1.0f),                  // Mb3Thre Threshold level band 8
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 5192.433f),             // Mb3Gat Gate level band 8
    number(970, 103797.805f),           // Mb3Lim Limit level band 8
    number(2710, 2.3129954f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 0.99f),                 // Mb3AmpO Output Level band 8
    number(901, 1.0f),                  // Mb3Thre Threshold level band 9
    number(951, 0.0f),                  // Si2Knee Knee band 9
    number(961, 4125.111f),             // Mb3Gat Gate level band 9
    number(971, 82632.42f),             // Mb3Lim Limit level band 9
    number(2711, 1.9229964f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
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
    number(2466, 0.5f),                 // MbAtGa Attack Gamma band 7
    number(2476, 1.5f),                 // MbRlGa Release Gamma band 7
    number(2501, 2.0f),                 // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    number(2467, 0.5f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.5f),                 // MbRlGa Release Gamma band 8
    number(2502, 2.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 0.5f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.5f),                 // MbRlGa Release Gamma band 9
    number(2503, 2.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 4.004854f),            // Mb3FARat Fast Attack Ratio band 1
    number(1830, 16.036394f),           // Mb3FAttF Fast Attack band 1
    number(1840, 1.9969617f),           // Mb3FRelF Fast Release speedup band 1
    number(1856, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 3.9945688f),           // Mb3FARat Fast Attack Ratio band 2
    number(1831, 12.238789f),           // Mb3FAttF Fast Attack band 2
    number(1841, 1.9969752f),           // Mb3FRelF Fast Release speedup band 2
    number(1857, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 4.00393f),             // Mb3FARat Fast Attack Ratio band 3
    number(1832, 10.541202f),           // Mb3FAttF Fast Attack band 3
    number(1842, 1.9967726f),           // Mb3FRelF Fast Release speedup band 3
    number(1858, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 4.0058045f),           // Mb3FARat Fast Attack Ratio band 4
    number(1833, 8.458648f),            // Mb3FAttF Fast Attack band 4
    number(1843, 1.997004f),            // Mb3FRelF Fast Release speedup band 4
    number(1859, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 4.0104895f),           // Mb3FARat Fast Attack Ratio band 5
    number(1834, 6.07752f),             // Mb3FAttF Fast Attack band 5
    number(1844, 2.5029774f),           // Mb3FRelF Fast Release speedup band 5
    number(1860, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 4.0020547f),           // Mb3FARat Fast Attack Ratio band 6
    number(1835, 4.2808642f),           // Mb3FAttF Fast Attack band 6
    number(1845, 4.998418f),            // Mb3FRelF Fast Release speedup band 6
    number(1861, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 3.9973783f),           // Mb3FARat Fast Attack Ratio band 7
    number(1836, 3.6020982f),           // Mb3FAttF Fast Attack band 7
    number(1846, 10.004662f),           // Mb3FRelF Fast Release speedup band 7
    number(1862, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.9752038f),           // Mb3FARat Fast Attack Ratio band 8
    number(1837, 2.7e-08f),             // Mb3FAttF Fast Attack band 8
    number(1847, 15.012376f),           // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.1606524f),           // Mb3FARat Fast Attack Ratio band 9
    number(1838, 2.1229255f),           // Mb3FAttF Fast Attack band 9
    number(1848, 19.999136f),           // Mb3FRelF Fast Release speedup band 9
    number(1864, 3.1626465f),           // Mb3FMin Loud burst minimum drop band 9
};

constexpr PresetStep kMb3_2[] = {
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
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.0f),                 // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.0f),                 // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.0f),                 // Mb3Coup Band 1 coupling to band 4
    number(2885, 0.0f),                 // Mb3Coup Band 1 coupling to band 5
    number(2886, 0.0f),                 // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.0f),                 // Mb3Coup Band 2 coupling to band 1
};

constexpr PresetStep kMb3_3[] = {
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
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 0.0f),                  // Mb3FB Feedback band 1
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.01f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 0.0f),                  // Mb3FB Feedback band 2
    number(1868, 3.1f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 0.0f),                  // Mb3FB Feedback band 3
    number(1869, 2.6f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.01f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 0.0f),                  // Mb3FB Feedback band 4
    number(1870, 2.1f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 0.0f),                  // Mb3FB Feedback band 5
    number(1871, 1.5f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 0.0f),                  // Mb3FB Feedback band 6
    number(1872, 1.1f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.01f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 0.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.9f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.01f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 0.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.7f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.01f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 0.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.5f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.01f),                // Mb3LimD Limiter attack distortion band 9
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
    number(2696, 5.0f),                 // MB3PkBP Smoothing bass power band 6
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
    number(45, 5e-05f),                 // MbUp_B01 Attack speed - Band -1
    number(55, 0.0004f),                // MbDowB01 Decay speed - Band -1
    number(65, 3.0f),                   // MbClpB01 Relative clip position - Band -1
    number(321, 110.15463f),            // MbFrqB02 Center frequency - Band 0
    number(76, 1.3338927f),             // MbEquB02 Equalizer position - Band 0
    number(36, 5534.0f),                // MbMaxB02 Maximum volume - Band 0
    number(46, 5e-05f),                 // MbUp_B02 Attack speed - Band 0
    number(56, 0.0004f),                // MbDowB02 Decay speed - Band 0
    number(66, 3.0f),                   // MbClpB02 Relative clip position - Band 0
    number(322, 191.34758f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.374663f),              // MbEquB03 Equalizer position - Band 1
    number(37, 6314.0f),                // MbMaxB03 Maximum volume - Band 1
    number(47, 5e-05f),                 // MbUp_B03 Attack speed - Band 1
    number(57, 0.0004f),                // MbDowB03 Decay speed - Band 1
    number(67, 2.5f),                   // MbClpB03 Relative clip position - Band 1
    number(323, 400.04718f),            // MbFrqB04 Center frequency - Band 2
    number(78, 1.237536f),              // MbEquB04 Equalizer position - Band 2
    number(38, 6062.0f),                // MbMaxB04 Maximum volume - Band 2
    number(48, 5e-05f),                 // MbUp_B04 Attack speed - Band 2
    number(58, 0.0004f),                // MbDowB04 Decay speed - Band 2
    number(68, 2.0f),                   // MbClpB04 Relative clip position - Band 2
    number(324, 800.11536f),            // MbFrqB05 Center frequency - Band 3
    number(79, 1.5000432f),             // MbEquB05 Equalizer position - Band 3
    number(39, 6396.0f),                // MbMaxB05 Maximum volume - Band 3
    number(49, 5e-05f),                 // MbUp_B05 Attack speed - Band 3
    number(59, 0.0004f),                // MbDowB05 Decay speed - Band 3
    number(69, 2.0f),                   // MbClpB05 Relative clip position - Band 3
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
    number(71, 2.0f),                   // MbClpB07 Relative clip position - Band 5
    number(327, 5570.0815f),            // MbFrqB08 Center frequency - Band 6
    number(82, 1.3553225f),             // MbEquB08 Equalizer position - Band 6
    number(42, 6174.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 5e-05f),                 // MbUp_B08 Attack speed - Band 6
    number(62, 0.0004f),                // MbDowB08 Decay speed - Band 6
    number(72, 2.0f),                   // MbClpB08 Relative clip position - Band 6
    number(328, 8122.889f),             // MbFrqB09 Center frequency - Band 7
    number(83, 1.4585323f),             // MbEquB09 Equalizer position - Band 7
    number(43, 5881.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 5e-05f),                 // MbUp_B09 Attack speed - Band 7
    number(63, 0.0004f),                // MbDowB09 Decay speed - Band 7
    number(73, 2.0f),                   // MbClpB09 Relative clip position - Band 7
    number(329, 12921.783f),            // MbFrqB10 Center frequency - Band 8
    number(84, 1.5673363f),             // MbEquB10 Equalizer position - Band 8
    number(44, 4902.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 5e-05f),                 // MbUp_B10 Attack speed - Band 8
    number(64, 0.0004f),                // MbDowB10 Decay speed - Band 8
    number(74, 2.0f),                   // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kMb5[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    number(3183, 0.79713285f),          // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 4.997736f),            // Mb5Drive Drive
    number(3186, 0.2f),                 // Mb5Amp Output level
    number(3187, 1.0f),                 // Mb5AttM Attack multiplier
    number(3188, 1.0f),                 // Mb5RelM Release multiplier
    flag(3191, 1),                      // Mb5HiMed Hide median
    number(3193, 6.0f),                 // Mb5Bands Number of bands
    number(3194, 0.43282548f),          // Mb5Flat Flat frequency response
    flag(3195, 1),                      // Mb5FlatT Flat band tops
    number(3196, 0.5f),                 // Mb5Flat Flat frequency response new
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 0.0f),                 // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.1f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.71f),                // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.71f),                // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 1),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.5f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.1f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.05f),                // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.2f),                 // Mb5LN1N Band coupling - N-1 -> N
    number(3207, 39.60996f),            // Mb5Frq01 Center frequency band 1
    number(3217, 485.29025f),           // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 50.0f),                // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 133.39258f),           // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 203.48985f),           // Mb5Frq02 Center frequency band 2
    number(3218, 485.28964f),           // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 50.0f),                // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 133.04408f),           // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 485.80978f),           // Mb5Frq03 Center frequency band 3
    number(3219, 485.2899f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 50.0f),                // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 133.04408f),           // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 1432.0844f),           // Mb5Frq04 Center frequency band 4
    number(3220, 485.38782f),           // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 50.0f),                // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 133.42921f),           // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 3833.4343f),           // Mb5Frq05 Center frequency band 5
    number(3221, 485.28946f),           // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 50.0f),                // M4AThres Max Attack Speed band 5
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 133.51f),              // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 10475.538f),           // Mb5Frq06 Center frequency band 6
    number(3222, 485.28867f),           // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 50.0f),                // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 133.43895f),           // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 15000.0f),             // Mb5Frq07 Center frequency band 7
    number(3223, 485.28964f),           // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 133.51f),              // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 20000.0f),             // Mb5Frq08 Center frequency band 8
    number(3224, 485.0699f),            // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 133.24593f),           // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 22000.0f),             // Mb5Frq09 Center frequency band 9
};

constexpr PresetStep kMb5_2[] = {
    number(3327, 18428.68f),            // Mb5Thre Threshold level band 1
    number(3337, 0.0f),                 // Si2Knee Knee band 1
    number(3387, 1.05f),                // Mb5AmpO Output Level band 1
    number(3737, 1.0f),                 // Mb5Dens Density drive band 2
    number(3328, 11632.746f),           // Mb5Thre Threshold level band 2
    number(3338, 0.0f),                 // Si2Knee Knee band 2
    number(3388, 0.75f),                // Mb5AmpO Output Level band 2
    number(3738, 1.0f),                 // Mb5Dens Density drive band 3
    number(3329, 8186.8237f),           // Mb5Thre Threshold level band 3
    number(3339, 0.0f),                 // Si2Knee Knee band 3
    number(3389, 1.0f),                 // Mb5AmpO Output Level band 3
    number(3739, 1.0f),                 // Mb5Dens Density drive band 4
    number(3330, 8192.0f),              // Mb5Thre Threshold level band 4
    number(3340, 0.0f),                 // Si2Knee Knee band 4
    number(3390, 1.0f),                 // Mb5AmpO Output Level band 4
    number(3740, 1.0f),                 // Mb5Dens Density drive band 5
    number(3331, 6925.8706f),           // Mb5Thre Threshold level band 5
    number(3341, 0.0f),                 // Si2Knee Knee band 5
    number(3391, 0.91f),                // Mb5AmpO Output Level band 5
    number(3741, 1.0f),                 // Mb5Dens Density drive band 6
    number(3332, 5499.892f),            // Mb5Thre Threshold level band 6
    number(3342, 0.0f),                 // Si2Knee Knee band 6
    number(3392, 1.0f),                 // Mb5AmpO Output Level band 6
    number(3742, 1.0f),                 // Mb5Dens Density drive band 7
    number(3333, 8192.0f),              // Mb5Thre Threshold level band 7
    number(3343, 0.0f),                 // Si2Knee Knee band 7
    number(3393, 1.0f),                 // Mb5AmpO Output Level band 7
    number(3743, 1.0f),                 // Mb5Dens Density drive band 8
    number(3334, 8192.0f),              // Mb5Thre Threshold level band 8
    number(3344, 0.0f),                 // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 0.0f),                 // Si2Knee Knee band 9
    number(3395, 1.0f),                 // Mb5AmpO Output Level band 9
    number(3617, 41311.18f),            // Mb5Lim Limit level band 1
    number(3607, 7.9869385f),           // M5LTIME Limit speed band 1
    flag(3687, 1),                      // M5LBC Limit before compress band 1
    number(3618, 41274.445f),           // Mb5Lim Limit level band 2
    number(3608, 6.1079087f),           // M5LTIME Limit speed band 2
    flag(3688, 1),                      // M5LBC Limit before compress band 2
    number(3619, 41394.11f),            // Mb5Lim Limit level band 3
    number(3609, 5.288303f),            // M5LTIME Limit speed band 3
    flag(3689, 1),                      // M5LBC Limit before compress band 3
    number(3620, 41440.32f),            // Mb5Lim Limit level band 4
    number(3610, 4.1981425f),           // M5LTIME Limit speed band 4
    flag(3690, 1),                      // M5LBC Limit before compress band 4
    number(3621, 41440.32f),            // Mb5Lim Limit level band 5
    number(3611, 3.600362f),            // M5LTIME Limit speed band 5
    flag(3691, 1),                      // M5LBC Limit before compress band 5
    number(3622, 41311.18f),            // Mb5Lim Limit level band 6
    number(3612, 2.9720407f),           // M5LTIME Limit speed band 6
    flag(3692, 1),                      // M5LBC Limit before compress band 6
    number(3623, 41347.953f),           // Mb5Lim Limit level band 7
    number(3613, 2.6049922f),           // M5LTIME Limit speed band 7
    flag(3693, 0),                      // M5LBC Limit before compress band 7
    number(3624, 32852.117f),           // Mb5Lim Limit level band 8
    number(3614, 2.2927427f),           // M5LTIME Limit speed band 8
    flag(3694, 0),                      // M5LBC Limit before compress band 8
    number(3625, 26015.557f),           // Mb5Lim Limit level band 9
    number(3615, 1.9777694f),           // M5LTIME Limit speed band 9
    flag(3695, 0),                      // M5LBC Limit before compress band 9
    number(3397, 0.0f),                 // Mb5FB Feedback band 1
    number(3407, 4.1089697f),           // Mb5Rat Ratio band 1
    number(3347, 0.0f),                 // Mb5ChSe Channel separation band 1
    text(3357, "Peak"),                 // Mb5Dete Detection type band 1
    number(3367, 1.0f),                 // M4Peak Peak mode band 1
    flag(3377, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3427, 3.95f),                // M4Ahead Lookahead (ms) band 1
    number(3417, 179.77937f),           // M4LPFS Lowpass Filter frequency band 1
    number(3398, 0.0f),                 // Mb5FB Feedback band 2
    number(3408, 4.1089697f),           // Mb5Rat Ratio band 2
    number(3348, 0.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "Peak"),                 // Mb5Dete Detection type band 2
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3428, 3.09f),                // M4Ahead Lookahead (ms) band 2
    number(3418, 179.87378f),           // M4LPFS Lowpass Filter frequency band 2
    number(3399, 0.0f),                 // Mb5FB Feedback band 3
    number(3409, 4.1089697f),           // Mb5Rat Ratio band 3
    number(3349, 0.0f),                 // Mb5ChSe Channel separation band 3
    text(3359, "Peak"),                 // Mb5Dete Detection type band 3
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3429, 2.6f),                 // M4Ahead Lookahead (ms) band 3
    number(3419, 190.13152f),           // M4LPFS Lowpass Filter frequency band 3
    number(3400, 0.0f),                 // Mb5FB Feedback band 4
    number(3410, 4.1089697f),           // Mb5Rat Ratio band 4
    number(3350, 0.0f),                 // Mb5ChSe Channel separation band 4
    text(3360, "Peak"),                 // Mb5Dete Detection type band 4
    number(3370, 1.0f),                 // M4Peak Peak mode band 4
    flag(3380, 0),                      // M4B1770 ITU-BS.1770 band 4
    number(3430, 2.11f),                // M4Ahead Lookahead (ms) band 4
    number(3420, 200.0f),               // M4LPFS Lowpass Filter frequency band 4
    number(3401, 0.0f),                 // Mb5FB Feedback band 5
    number(3411, 4.1089697f),           // Mb5Rat Ratio band 5
    number(3351, 0.0f),                 // Mb5ChSe Channel separation band 5
    text(3361, "Peak"),                 // Mb5Dete Detection type band 5
    number(3371, 1.0f),                 // M4Peak Peak mode band 5
    flag(3381, 0),                      // M4B1770 ITU-BS.1770 band 5
    number(3431, 1.5f),                 // M4Ahead Lookahead (ms) band 5
    number(3421, 200.0f),               // M4LPFS Lowpass Filter frequency band 5
    number(3402, 0.0f),                 // Mb5FB Feedback band 6
    number(3412, 4.1089697f),           // Mb5Rat Ratio band 6
    number(3352, 0.0f),                 // Mb5ChSe Channel separation band 6
    text(3362, "Peak"),                 // Mb5Dete Detection type band 6
    number(3372, 1.0f),                 // M4Peak Peak mode band 6
    flag(3382, 0),                      // M4B1770 ITU-BS.1770 band 6
    number(3432, 1.1f),                 // M4Ahead Lookahead (ms) band 6
    number(3422, 195.26746f),           // M4LPFS Lowpass Filter frequency band 6
    number(3403, 0.0f),                 // Mb5FB Feedback band 7
    number(3413, 1000.0f),              // Mb5Rat Ratio band 7
    number(3353, 0.0f),                 // Mb5ChSe Channel separation band 7
    text(3363, "Peak"),                 // Mb5Dete Detection type band 7
    number(3373, 1.0f),                 // M4Peak Peak mode band 7
    flag(3383, 0),                      // M4B1770 ITU-BS.1770 band 7
    number(3433, 0.89f),                // M4Ahead Lookahead (ms) band 7
    number(3423, 189.94614f),           // M4LPFS Lowpass Filter frequency band 7
    number(3404, 0.0f),                 // Mb5FB Feedback band 8
    number(3414, 1000.0f),              // Mb5Rat Ratio band 8
    number(3354, 0.0f),                 // Mb5ChSe Channel separation band 8
    text(3364, "Peak"),                 // Mb5Dete Detection type band 8
    number(3374, 1.0f),                 // M4Peak Peak mode band 8
    flag(3384, 0),                      // M4B1770 ITU-BS.1770 band 8
    number(3434, 0.73f),                // M4Ahead Lookahead (ms) band 8
    number(3424, 189.8243f),            // M4LPFS Lowpass Filter frequency band 8
    number(3405, 0.0f),                 // Mb5FB Feedback band 9
    number(3415, 1000.0f),              // Mb5Rat Ratio band 9
    number(3355, 0.0f),                 // Mb5ChSe Channel separation band 9
    text(3365, "Peak"),                 // Mb5Dete Detection type band 9
    number(3375, 1.0f),                 // M4Peak Peak mode band 9
    flag(3385, 0),                      // M4B1770 ITU-BS.1770 band 9
    number(3435, 0.49f),                // M4Ahead Lookahead (ms) band 9
    number(3425, 189.9335f),            // M4LPFS Lowpass Filter frequency band 9
    number(3447, 32.0f),                // Mb5Steep Steepness right band 1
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
    number(3467, 1.0f),                 // Mb5Coup Band 1 coupling to band 1
    number(3468, 0.05376292f),          // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.000887927f),         // Mb5Coup Band 1 coupling to band 3
    number(3470, 1.4665e-05f),          // Mb5Coup Band 1 coupling to band 4
    number(3471, 2.42e-07f),            // Mb5Coup Band 1 coupling to band 5
    number(3472, 4e-09f),               // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.0f),                 // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.0f),                 // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.0f),                 // Mb5Coup Band 1 coupling to band 9
    flag(3567, 1),                      // Mb5CoupA Band 1 coupling automatic
    flag(3577, 1),                      // Mb5CoupN Band 1 coupling normalize
    number(3477, 0.05376292f),          // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.05376292f),          // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.000887927f),         // Mb5Coup Band 2 coupling to band 4
    number(3481, 1.4665e-05f),          // Mb5Coup Band 2 coupling to band 5
    number(3482, 2.42e-07f),            // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.0f),                 // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.000887927f),         // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.05376292f),          // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.05376292f),          // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.000887927f),         // Mb5Coup Band 3 coupling to band 5
    number(3492, 1.4665e-05f),          // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.0f),                 // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.0f),                 // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.0f),                 // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),                      // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),                      // Mb5CoupN Band 3 coupling normalize
    number(3497, 1.4665e-05f),          // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.000887927f),         // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.05376292f),          // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.05376292f),          // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.000887927f),         // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.0f),                 // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),                 // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),                 // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
    number(3507, 2.42e-07f),            // Mb5Coup Band 5 coupling to band 1
    number(3508, 1.4665e-05f),          // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.000887927f),         // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.05376292f),          // Mb5Coup Band 5 coupling to band 4
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.05973658f),          // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.0f),                 // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),                 // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),                 // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 4e-09f),               // Mb5Coup Band 6 coupling to band 1
    number(3518, 2.42e-07f),            // Mb5Coup Band 6 coupling to band 2
    number(3519, 1.4665e-05f),          // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.000887927f),         // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.05376292f),          // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.0f),                 // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.0f),                 // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.0f),                 // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),                      // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),                      // Mb5CoupN Band 6 coupling normalize
    number(3527, 0.000196196f),         // Mb5Coup Band 7 coupling to band 1
    number(3528, 0.000656946f),         // Mb5Coup Band 7 coupling to band 2
    number(3529, 0.002199727f),         // Mb5Coup Band 7 coupling to band 3
    number(3530, 0.007365601f),         // Mb5Coup Band 7 coupling to band 4
    number(3531, 0.024663093f),         // Mb5Coup Band 7 coupling to band 5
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
    number(3547, 0.0f),                 // Mb5Coup Band 9 coupling to band 1
    number(3548, 0.0f),                 // Mb5Coup Band 9 coupling to band 2
    number(3549, 0.0f),                 // Mb5Coup Band 9 coupling to band 3
    number(3550, 0.0f),                 // Mb5Coup Band 9 coupling to band 4
    number(3551, 0.0f),                 // Mb5Coup Band 9 coupling to band 5
    number(3552, 0.0f),                 // Mb5Coup Band 9 coupling to band 6
    number(3553, 0.0f),                 // Mb5Coup Band 9 coupling to band 7
    number(3554, 0.0f),                 // Mb5Coup Band 9 coupling to band 8
    number(3555, 1.0f),                 // Mb5Coup Band 9 coupling to band 9
    flag(3575, 1),                      // Mb5CoupA Band 9 coupling automatic
    flag(3585, 1),                      // Mb5CoupN Band 9 coupling normalize
};

constexpr PresetStep kSingleband2[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "Old"),                  // Sb12 Compressor Type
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
    number(558, 29368.01f),             // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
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
    curve(565, kSinglebandSideChain_300a),// Si2PEQ PEQ
};

constexpr PresetStep kAdvancedClipper[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.0f),                    // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "16"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.72f),                // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.96f),                // LdPreLvT Extra loudness - Pre-limiter level clipping thre
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshol
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.51f),                 // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 160.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caus
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 200.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 100.0f),                // LdBsShap Bass protection - Deep bass boost
    number(419, 131072.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    flag(436, 0),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 0),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphas
    number(397, 6.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 1),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.48f),                // LdBsSlop Extra loudness - New Bass Protection - Sloppy fo
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibratio
    number(545, 0.005f),                // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 2.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    flag(440, 0),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Sl
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 100.0f),                // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 160.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.8f),                  // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.6f),                  // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(394, 2.33f),                 // LdSensMi Extra loudness - Non constant sound vibrations -
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.27863947f),           // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(2844, 2.0f),                 // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.33f),                 // LdSensHi Extra loudness - Non constant sound vibrations -
    number(400, 0.005f),                // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 4.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    number(465, 1.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sen
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone pro
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sens
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD thre
    curve(2520, kFlat64),               // ClPEQ PER
    flag(434, 1),                       // LdDivezo Extra loudness - Ruriravuvo enabled
    number(435, 0.9f),                  // LdStokLv Extra loudness - Ruriravuvo output level (if no
    number(2164, 1.0f),                 // StokLoos Extra loudness - Ruriravuvo - Allow some oversho
    flag(2588, 0),                      // LdStokSm Extra loudness - Ruriravuvo - CPU - skip smoothi
    flag(2589, 0),                      // LdStokSF Extra loudness - Ruriravuvo - CPU - faster smoot
    number(2590, 0.0f),                 // LdStokAQ Extra loudness - Ruriravuvo - CPU - audio qualit
};

}  // namespace

const PresetSegment body_300a_fm[] = {
    kFmTransmitter, kBs412B412OnOffB412Amp1B412Tar0, kSinglebandCompressor412Up2_2565eMinus05,
    kBs412Composite, kPnrPnEnableOff, kDeclipperDcEnableOnDcQual30, kDequantizerDqEnableOffDqBits16,
    kDelossifierDLPrEnabOnDLPrEff2, kNoiseGateNoisEnabOnNoisLevl0_018053332,
    kFmHissFmHiEnabOffFmHiHiMe7_5021214, kCommonLevels, kZadozerEdovovuz2Mb3EnabOff,
    kZadozerEdovovuz2NDDiffOff, kZadozerEdovovuz2XpFoll1eMinus05V3, kZadozerEdovovuz2XpSmR0_98V2,
    kZadozerEdovovuz2XpSmL0_20208298, kZadozerEdovovuz2NDFlatV0_75,
    kZadozerEdovovuz2NDChSe0NDLook0_9, kZadozerNDRmsBS10, kPhaseRotatorPrEnableOffMbIBack128,
    kPhaseEqualizer, kPreCompressor, kPreCompressorBassAbEnabOffAbRmPA99, kPostAgcCompressor,
    kStereoStEnableOnStAzLim66, kStereoDelayStDlOnOnStDlPVES0_6StDlMETH4eMinus05,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizer, kMb3, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50, kMultibandCompressor3M4AThres50,
    kMultibandCompressor3M4RTSpd0_025, kMultibandCompressor3M4LBCOff, kMultibandCompressor3M4Peak1,
    kMb3_2, kMultibandCompressor3Mb3Coup1V9, kMultibandCompressor3Mb3Coup1, kMb3_3, kOldMultiband,
    kMb5, kMultibandCompressor5Si2Dwn485_14557V2, kMultibandCompressor5M5RTSpd0_025,
    kMultibandCompressor5M5RSlow0_1V2, kMb5_2, kOutputFilterBpEnableOnBpHigFrq25,
    kBassBoostBbEnableOffBbStren0_2, kSingleband2,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime9_84,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75, kAdvancedClipper,
};

}  // namespace vantrel::body_tables
