// The FM preset body of 0x15002 (its row in both FM categories): every
// setting, curve points included, in body order, one segment per section, the
// transmitter, RDS, side channel and AM transmitter settings included. Curve
// points run from 10 Hz (point 0) upwards on the logarithmic scale of the
// equaliser curves. Each curve is a list of rows at its point indices (runs of
// one value and stretches), and a curve that bodies of other files send too is
// the one of presets/shared_curves.h.
// A segment that bodies of other files send alike is the one of
// presets/shared_segments.h.

#include "presets/body_tables.h"
#include "presets/shared_curves.h"
#include "presets/shared_segments.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

// The pre compressor's sidechain curve. Its outline is the preset's own
// and binds every point: each on the grid of 1/49, -576/49 at points 0 and
// 1 (the minimum), a rise that never falls back to 132/49 held over points
// 130-171 (the maximum), zero crossed between points 99 (-8/49) and 100
// (+8/49), a fall from point 172 through exactly 0 at point 202 (+4/49 at
// 201, -12/49 at 203) to -312/49 over points 248-255, and as its runs of
// four points and more only the flat stretches 2-12, 26-29, 30-33,
// 118-121, 124-127 and 244-247 beside those two, with 154 runs of equal
// values in all. The value of every other point is chosen within that
// outline: points 122 and 123, between the 108/49 that ends at point 121
// and the 120/49 from point 124, are one run at 114/49, and point 128 joins
// point 129 at 128/49, which keeps the count of runs.
constexpr auto kAgcSideChain_15002 = curve_points<256>({
    at(0, {-11.755102f, -11.755102f}, kChosen),
    run(2, 12, -11.591837f, kChosen),
    at(13, {-11.489796f, -11.489796f, -11.306123f}, kChosen),
    at(16, {-11.306123f, -11.122449f, -11.122449f}, kChosen),
    run(19, 21, -10.938775f, kChosen),
    at(22, {-10.653061f, -10.653061f}, kChosen),
    at(24, {-10.469388f, -10.469388f}, kChosen),
    run(26, 29, -10.285714f, kChosen),
    run(30, 33, -10.122449f, kChosen),
    at(34, {-9.979591f, -9.816326f, -9.816326f, -9.510204f, -9.367347f, -9.22449f}, kChosen),
    at(40, {-9.061225f, -9.061225f, -8.755102f, -8.755102f, -8.469388f, -8.306123f, -8.163265f, -8.0f}, kChosen),
    at(48, {-7.857143f}, kChosen),
    run(49, 51, -7.714286f, kChosen),
    at(52, {-7.265306f, -7.102041f, -6.9591837f, -6.7959185f}, kChosen),
    at(56, {-6.6530614f, -6.5102043f, -6.3469386f, -6.3469386f, -6.0408163f}, kChosen),
    run(61, 63, -5.897959f, kChosen),
    at(64, {-5.4489794f, -5.285714f, -5.142857f, -5.0f, -5.0f, -4.6938777f, -4.530612f, -4.387755f}, kChosen),
    at(72, {-4.244898f, -4.0816326f, -3.9387755f, -3.9387755f, -3.632653f, -3.632653f, -3.3265307f, -3.3265307f}, kChosen),
    at(80, {-3.0204082f, -2.877551f, -2.734694f, -2.5714285f, -2.4285715f, -2.2857144f, -2.2857144f, -1.9795918f}, kChosen),
    at(88, {-1.8163265f, -1.6734694f, -1.6734694f, -1.3673469f, -1.2244898f, -1.0612245f, -0.9183673f, -0.9183673f}, kChosen),
    at(96, {-0.6122449f, -0.4693878f, -0.4693878f, -0.1632653f, 0.1632653f, 0.2857143f, 0.3877551f, 0.5102041f}, kChosen),
    at(104, {0.6122449f}, kChosen),
    run(105, 107, 0.7346939f, kChosen),
    at(108, {1.0612245f, 1.1836735f, 1.3061224f, 1.4081633f}, kChosen),
    at(112, {1.5306122f, 1.6326531f, 1.755102f, 1.755102f, 1.9795918f, 2.0816326f}, kChosen),
    run(118, 121, 2.2040815f, kChosen),
    run(122, 123, 2.3265307f, kChosen),
    run(124, 127, 2.4489796f, kChosen),
    run(128, 129, 2.6122448f, kChosen),
    run(130, 171, 2.6938777f, kChosen),
    at(172, {2.6122448f, 2.510204f, 2.4285715f, 2.3469388f}, kChosen),
    at(176, {2.265306f, 2.1632652f, 2.0816326f, 2.0f, 1.9183673f, 1.8163265f, 1.7346939f, 1.6530612f}, kChosen),
    at(184, {1.5714287f, 1.4693878f, 1.3877552f, 1.3061224f, 1.2040817f, 1.122449f, 1.0408163f, 0.9591837f}, kChosen),
    at(192, {0.8571429f, 0.7755102f, 0.6938776f, 0.6122449f, 0.5102041f, 0.4285714f, 0.3469388f, 0.2653061f}, kChosen),
    at(200, {0.1632653f, 0.0816327f, 0.0f, -0.244898f, -0.3877551f, -0.5306122f, -0.6938776f, -0.8367347f}, kChosen),
    at(208, {-0.9795918f, -1.122449f, -1.2857143f, -1.4285713f, -1.5714287f, -1.7142857f, -1.8571429f, -2.0204082f}, kChosen),
    at(216, {-2.1632652f, -2.3061223f, -2.4489796f, -2.6122448f, -2.755102f, -2.8979592f, -3.0408163f, -3.1836734f}, kChosen),
    at(224, {-3.3469388f, -3.489796f, -3.632653f, -3.7755103f, -3.9183674f, -4.0816326f, -4.2244897f, -4.367347f}, kChosen),
    at(232, {-4.5102043f, -4.6734695f, -4.8163266f, -4.9591837f, -5.102041f, -5.244898f, -5.408163f, -5.5510206f}, kChosen),
    at(240, {-5.6938777f, -5.836735f, -6.0f, -6.142857f}, kChosen),
    run(244, 247, -6.285714f, kChosen),
    run(248, 255, -6.367347f, kChosen)});

constexpr PresetStep kFmTransmitter[] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 16000.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
    flag(112, 1),                       // FmPreOut Output is pre-emphasized
    text(111, "50"),                    // FmPreTm Pre-emphasis time
    flag(2168, 0),                      // VwRf View RF output
    flag(113, 1),                       // FmEncSte Stereo encoder enabled
    number(115, 9.0f),                  // FmPilVol Pilot signal volume
    flag(114, 0),                       // FmEncRds RDS encoder enabled
    number(116, 4.5f),                  // FmRdsVol RDS signal volume
    number(159, 1.0f),                  // FmOverdr FM overdrive volume
    text(161, "Always"),                // FmMpxOv MPX Oversampling mode
    text(119, "53344"),                 // FmRdsPi RDS PI
    text(9041, "TestFM"),               // FmRdsPS RDS PS text
    text(117, "10"),                    // FmRdsPty RDS PTY
    flag(118, 0),                       // FmRdsDPt RDS Dynamic PTY
    flag(125, 1),                       // FmRdsRad RDS RadioText Enabled
    text(9042, "TestFM Test-Radiotext"),// FmRdsRT RDS RadioText text
    flag(544, 1),                       // FmRdsLat RDS decode Windows-1252
    flag(120, 1),                       // FmRdsTp RDS TP
    flag(121, 0),                       // FmRdsTa RDS TA
    flag(122, 1),                       // FmRdsMus RDS Music
    flag(123, 0),                       // FmRdsArt RDS Artificial Head
    flag(124, 1),                       // FmRdsCom RDS Compressed
    flag(126, 1),                       // FmRdsClo RDS ClockTime Enabled
    text(127, "97.0"),                  // FmPreTm RDS Alternative frequency 1
    text(128, "0"),                     // FmPreTm RDS Alternative frequency 2
    text(129, "0"),                     // FmPreTm RDS Alternative frequency 3
    text(130, "0"),                     // FmPreTm RDS Alternative frequency 4
    text(131, "0"),                     // FmPreTm RDS Alternative frequency 5
    text(132, "0"),                     // FmPreTm RDS Alternative frequency 6
    text(133, "0"),                     // FmPreTm RDS Alternative frequency 7
    text(134, "0"),                     // FmPreTm RDS Alternative frequency 8
    text(135, "0"),                     // FmPreTm RDS Alternative frequency 9
    text(136, "0"),                     // FmPreTm RDS Alternative frequency 10
    text(137, "0"),                     // FmPreTm RDS Alternative frequency 11
    text(138, "0"),                     // FmPreTm RDS Alternative frequency 12
    text(139, "0"),                     // FmPreTm RDS Alternative frequency 13
    text(140, "0"),                     // FmPreTm RDS Alternative frequency 14
    text(141, "0"),                     // FmPreTm RDS Alternative frequency 15
    text(142, "0"),                     // FmPreTm RDS Alternative frequency 16
    text(143, "0"),                     // FmPreTm RDS Alternative frequency 17
    text(144, "0"),                     // FmPreTm RDS Alternative frequency 18
    text(145, "0"),                     // FmPreTm RDS Alternative frequency 19
    text(146, "0"),                     // FmPreTm RDS Alternative frequency 20
    text(147, "0"),                     // FmPreTm RDS Alternative frequency 21
    text(148, "0"),                     // FmPreTm RDS Alternative frequency 22
    text(149, "0"),                     // FmPreTm RDS Alternative frequency 23
    text(150, "0"),                     // FmPreTm RDS Alternative frequency 24
    text(151, "0"),                     // FmPreTm RDS Alternative frequency 25
};

constexpr PresetStep kSideChannels[] = {
    flag(501, 0),                       // FmSca1En Channel 1 Enabled
    flag(503, 0),                       // FmSca2En Channel 2 Enabled
    number(502, 10.0f),                 // FmSca1Vo Channel 1 Volume
    number(504, 10.0f),                 // FmSca2Vo Channel 2 Volume
    number(2797, 67000.0f),             // FmSca1Fr Channel 1 Frequency
    number(2798, 92000.0f),             // FmSca2Fr Channel 2 Frequency
    number(505, 7000.0f),               // FmScaLow Lowpass frequency
};

constexpr PresetStep kBs412[] = {
    flag(422, 0),                       // B412On Enabled
    number(424, 0.57f),                 // B412Amp Input amplification
    number(425, 0.0f),                  // B412Tar Target maximum level (dB)
    number(454, 75.0f),                 // B412Dev Max MPX deviation
    number(426, 4.4f),                  // B412Dyn Allowed dynamics (dB)
    number(450, 2.2565e-05f),           // 412Up BS412 Attack speed
    number(451, 0.000252777f),          // 412Down BS412 Decay speed
    number(452, 1.5f),                  // 412RPA BS412 Remove remaining peaks above
    number(430, 3.0f),                  // B412Dow Volume dropping shape (power)
    number(427, 2.2f),                  // B412DeE De-esser threshold (dB)
    number(428, 1.8f),                  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),                  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.15f),                 // B412Head Headroom
    flag(2151, 1),                      // COMPOS Use composite clipping
    number(2160, 1.0f),                 // LdValCom Compposite clipping - Extra loudness
    number(2161, 15.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping s
    flag(2169, 0),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 0),                      // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 0),                      // COMPMpPO Composite clipping - Use oversampling during pre
    flag(2153, 0),                      // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Standard"),             // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 2.0f),                 // COMPMp Multipath clipper - level
};

constexpr PresetStep kAmTransmitter[] = {
    flag(2787, 0),                      // AmOn AM Enabled
    flag(2862, 1),                      // AmLowPEn AM lowpass enabled
    number(2863, 4500.0f),              // AmLowP AM lowpass frequency
    flag(2788, 0),                      // AmPreemp AM modified 75us Pre-emphasis
    flag(2789, 1),                      // AmPreOut Pre-emphasized AM output
    flag(2791, 1),                      // AmStereo AM mono output
    flag(2792, 1),                      // AmStereo AM Stereo C-QUAM
    flag(2171, 0),                      // AmAsymOn Asymmetry Enabled
    text(2172, "Top"),                  // AmAsymDr Asymmetry Direction
    number(2173, 1.25f),                // AmAsymSt Asymmetry Strength
    number(2786, 1.0f),                 // AmAsymHd Volume reduction for asymmetry headroom
    flag(2790, 0),                      // AmAsymFM Asymmetry also for FM
};

constexpr PresetStep kZadozer[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.500481f),            // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.2f),                 // Mb3Coup Band coupling
    number(2180, 0.6f),                 // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.6f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),                      // NDFlatTp Flat band tops
    number(2182, 0.44f),                // Mb3Flat Flat frequency response
};

constexpr PresetStep kPhaseRotator[] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 700.0f),                // PrFrq Start frequency
    number(259, 1000.0f),               // PrSpd Start speed
    number(260, 3.0f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPreCompressor[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 35000.0f),               // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 512.0f),                // AgGate Gating level
    number(432, 1.75f),                 // AgJmpTr Level jump protection threshold
    number(433, 0.75f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.15f),                 // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.0f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),                  // AgBands Number of AGC bands
    number(29, 2.096e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.00026822f),            // AgDn_B01 Decay speed - Band 1
    number(256, 3.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 2.096e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.00026822f),            // AgDn_B03 Decay speed - Band 3
    number(378, 5.0f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum
    flag(2593, 0),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 3.0f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kAgcSideChain_15002),   // AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.3f),                 // AgSepOff New style bass AGC - extra bass offset
    number(2731, 1.5f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 50.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 0),                      // AHSepHOn New style highs AGC
    number(2749, 1.5f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 4.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 4000.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kStereo[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.2f),                   // StAzSpd AZIMUTH change speed
    flag(227, 0),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.0f),                  // StBoStr Stereo Boost strength
    number(229, 3.0f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 1.0f),                   // StImMxPh Image phase amplifier maximum separation strengt
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereoDelay[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.5f),                 // StDlLvl Boost
    number(2802, 10.0f),                // StDlChan Delay
    number(2804, 0.5f),                 // StDlMax Limit below
    number(2805, 1.0f),                 // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 40.0f),                // StDlHipS Highpass start frequency
    number(2814, 200.0f),               // StDlHipE Highpass stop frequency
    number(2815, 10000.0f),             // StDlLopS Lowpass start frequency
    number(2816, 20000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.5f),                 // StDlLopL Lowpass end level
    number(2826, 0.75f),                // StDlPVES Peak detection volume effect strength
    number(2828, 4e-05f),               // StDlMETH Peak detection method 1 release speed
    number(2831, 1.3f),                 // StDlPDCM Peak detection contrast L+R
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

constexpr PresetStep kMb3[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 1.0f),                 // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 7.298741f),             // Mb3Drive Drive
    number(831, 0.27f),                 // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 1.0f),                 // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    flag(1893, 1),                      // Mb3HiMed Hide median
    number(829, 4.0f),                  // Mb3Bands Number of bands
    number(1866, 0.5048477f),           // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.54f),                // Mb3Flat Flat frequency response new
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.0f),                 // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.0f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
    number(833, 60.066444f),            // Mb3Frq01 Center frequency band 1
    number(903, 9.995457f),             // Si2Rat Ratio band 1
    number(913, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 25.0f),                 // Si2Brak Soft release start band 1
    number(834, 200.34088f),            // Mb3Frq02 Center frequency band 2
    number(904, 20.01585f),             // Si2Rat Ratio band 2
    number(914, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 25.0f),                 // Si2Brak Soft release start band 2
    number(835, 800.06934f),            // Mb3Frq03 Center frequency band 3
    number(905, 120.04118f),            // Si2Rat Ratio band 3
    number(915, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 25.0f),                 // Si2Brak Soft release start band 3
    number(836, 3999.7026f),            // Mb3Frq04 Center frequency band 4
    number(906, 1000.0f),               // Si2Rat Ratio band 4
    number(916, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 25.0f),                 // Si2Brak Soft release start band 4
    number(837, 16500.0f),              // Mb3Frq05 Center frequency band 5
    number(907, 3.0f),                  // Si2Rat Ratio band 5
    number(917, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 25.0f),                 // Si2Brak Soft release start band 5
    number(838, 18000.0f),              // Mb3Frq06 Center frequency band 6
    number(908, 3.0f),                  // Si2Rat Ratio band 6
    number(918, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 25.0f),                 // Si2Brak Soft release start band 6
    number(839, 19500.0f),              // Mb3Frq07 Center frequency band 7
    number(909, 3.0f),                  // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(840, 21000.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 3.0f),                  // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(841, 22500.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 3.0f),                  // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(893, 9460.948f),             // Mb3Thre Threshold level band 1
    number(943, 10.0f),                 // Si2Knee Knee band 1
    number(953, 0.1f),                  // Mb3Gat Gate level band 1
    number(963, 58507.344f),            // Mb3Lim Limit level band 1
    number(2703, 75.89897f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 1.29f),                 // Mb3AmpO Output Level band 1
    number(894, 7243.2236f),            // Mb3Thre Threshold level band 2
    number(944, 9.0f),                  // Si2Knee Knee band 2
    number(954, 0.1f),                  // Mb3Gat Gate level band 2
    number(964, 41428.535f),            // Mb3Lim Limit level band 2
    number(2704, 57.008812f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.09f),                 // Mb3AmpO Output Level band 2
    number(895, 8474.143f),             // Mb3Thre Threshold level band 3
    number(945, 5.0f),                  // Si2Knee Knee band 3
    number(955, 0.1f),                  // Mb3Gat Gate level band 3
    number(965, 43738.773f),            // Mb3Lim Limit level band 3
    number(2705, 40.817245f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.0f),                  // Mb3AmpO Output Level band 3
    number(896, 7997.193f),             // Mb3Thre Threshold level band 4
    number(946, 3.0f),                  // Si2Knee Knee band 4
    number(956, 0.1f),                  // Mb3Gat Gate level band 4
    number(966, 41491.914f),            // Mb3Lim Limit level band 4
    number(2706, 33.733437f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.29f),                 // Mb3AmpO Output Level band 4
    number(897, 8192.0f),               // Mb3Thre Threshold level band 5
    number(947, 10.0f),                 // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 2097152.0f),            // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 8192.0f),               // Mb3Thre Threshold level band 6
    number(948, 10.0f),                 // Si2Knee Knee band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 2097152.0f),            // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
    number(899, 8192.0f),               // Mb3Thre Threshold level band 7
    number(949, 10.0f),                 // Si2Knee Knee band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 8192.0f),               // Mb3Thre Threshold level band 8
    number(950, 10.0f),                 // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 8192.0f),               // Mb3Thre Threshold level band 9
    number(951, 10.0f),                 // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 3.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 10.0f),                // MbRlGa Release Gamma band 1
    number(2495, 0.0f),                 // Si2UpTr Inertia band 1
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1
    number(2461, 2.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 3.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.0f),                 // Si2UpTr Inertia band 2
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2
    number(2462, 1.02f),                // MbAtGa Attack Gamma band 3
    number(2472, 2.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.0f),                 // Si2UpTr Inertia band 3
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
    number(2463, 0.99f),                // MbAtGa Attack Gamma band 4
};

constexpr PresetStep kMb3_2[] = {
    number(993, 32.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 32.0f),                 // Mb3Steep Steepness left band 2
    number(994, 32.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 32.0f),                 // Mb3Steep Steepness left band 3
    number(995, 32.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 32.0f),                 // Mb3Steep Steepness left band 4
    number(996, 32.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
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
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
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
    number(1867, 0.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.0025f),              // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 0.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.02f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 0.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.04f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 0.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.05f),                // Mb3LimD Limiter attack distortion band 4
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
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.04f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
};

constexpr PresetStep kAdvancedClipper[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.0f),                    // LdVal Extra loudness
    flag(349, 0),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "32"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.95f),                // LdPreLvT Extra loudness - Pre-limiter level clipping thre
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshol
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.3f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 160.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caus
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 130172.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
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
    number(3001, 1.0f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy fo
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibratio
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 0),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Sl
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 80.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 220.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.91f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.71f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations -
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.27863947f),           // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations -
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    number(465, 2.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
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
    flag(434, 0),                       // LdDivezo Extra loudness - Ruriravuvo enabled
    number(435, 0.91f),                 // LdStokLv Extra loudness - Ruriravuvo output level (if no
    number(2164, 1.0f),                 // StokLoos Extra loudness - Ruriravuvo - Allow some oversho
    flag(2588, 0),                      // LdStokSm Extra loudness - Ruriravuvo - CPU - skip smoothi
    flag(2589, 0),                      // LdStokSF Extra loudness - Ruriravuvo - CPU - faster smoot
    number(2590, 2.0f),                 // LdStokAQ Extra loudness - Ruriravuvo - CPU - audio qualit
};

}  // namespace

const PresetSegment body_15002[] = {
    kFmTransmitter, kSideChannels, kBs412, kAmTransmitter, kPnrPnEnableOffPnDiffOff,
    kDeclipperDcEnableOnDcQual25, kDeclipperDcTiltOnOn, kDelossifierDLPrEnabOffDLPrEff1_5,
    kNoiseGateNoisEnabOnNoisLevl1NoisLvl11, kFmHissFmHiEnabOffFmHiHiMe7_5,
    kCommonLevelsMainPreA10MainPosA1, kZadozer, kZadozerEdovovuz2XpMult0_88,
    kZadozerEdovovuz2XpDetct0_2V2, kZadozerEdovovuz2XpSmR0_15, kZadozerEdovovuz2Si2DiffOnV6,
    kZadozerEdovovuz2XpRsLMul1V2, kZadozerEdovovuz2XpRsLMul00062V3, kZadozerEdovovuz2XpRsLMul00062V2,
    kZadozerEdovovuz2Mb3Frq0126V2, kZadozerEdovovuz2Mb3Frq0126, kZadozerEdovovuz2NDChSe0V3,
    kZadozerEdovovuz2NDChSe0V2, kPhaseRotator, kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256,
    kPreCompressor, kPreCompressorBassAbEnabOffAbRmPA1, kPostAgcCompressorPACEnabOffSi1Aggr1,
    kStereo, kStereoDelay, kChannelDelayStAzFakeOffStAzChan0, kEqualizerEqOnOff, kMb3,
    kMultibandCompressor3MbRlGa1, kMultibandCompressor3Mb3FAOnOffV5,
    kMultibandCompressor3Mb3FAOnOff, kMb3_2, kMultibandCompressor3Mb3Coup1V9,
    kMultibandCompressor3Mb3Coup1, kMultibandCompressor3Mb3Coup1V8, kMb3_3,
    kMultibandCompressor3MB3RmsBS22_285849, kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff,
    kMultibandCompressorMbEnClipOn, kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007, kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5, kOutputFilterBpEnableOnBpHigFrq30BpPlModeYes,
    kBassBoostBbEnableOffBbHFrq2250, kSingleband2Si2EnabOffSi2Dens1,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75, kAdvancedClipper,
};

}  // namespace vantrel::body_tables
