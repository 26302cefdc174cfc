// The preset bodies of presets 0x5001 (all four categories) and 0x3009
// (Generic and Web): every setting, curve points included, in body order, one
// segment per stretch of one section. Curve points run from 10 Hz (point 0)
// upwards on the logarithmic scale of the equaliser curves; points between the
// ones a preset fixes lie on straight lines between them, except where a line
// would carry a stretch of one value past its ends (0x3009: the equaliser
// below 19. Each curve is a list of rows at its point indices (runs of one
// value and stretches), and a curve that bodies of other files send too is the
// one of presets/shared_curves.h.5 Hz stays at 0, the Singleband Compressor 2
// point at 52 Hz and the Pre Compressor point at 361 Hz dip below their
// neighbours).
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

constexpr auto kPreCompressorCurveAgPEQ_5001 = curve_points<256>({
    at(0, {0.0f, 0.0f}, kGiven),
    run(2, 40, -11.510204f, kGiven),
    at(41, {-11.315542f, -11.120879f, -10.926217f, -10.731554f, -10.536892f, -10.34223f, -10.147567f}, kChosen),
    at(48, {-9.952905f, -9.758243f, -9.56358f, -9.368917f, -9.174254f, -8.979592f, -8.681456f, -8.383319f}, kChosen),
    at(56, {-8.085182f, -7.7870455f, -7.488909f, -7.190772f, -6.8926353f, -6.5944986f, -6.296362f, -5.998225f}, kChosen),
    at(64, {-5.7000885f, -5.4019523f, -5.1038156f, -4.805679f, -4.507542f, -4.2094054f, -3.9112685f, -3.613132f}, kChosen),
    at(72, {-3.3149953f, -3.0168586f, -2.7187219f, -2.4205852f, -2.1224484f, -1.9840279f, -1.8456073f, -1.7071867f}, kChosen),
    at(80, {-1.5687662f, -1.4303457f, -1.2919251f, -1.1535045f, -1.0150839f, -0.8766633f, -0.7382428f, -0.5998222f}, kChosen),
    at(88, {-0.46140164f, -0.3229811f, -0.18456052f, -0.04613995f, 0.09228062f, 0.23070118f, 0.36912176f, 0.5075423f}, kChosen),
    at(96, {0.6459629f, 0.7843835f, 0.922804f}, kChosen),
    run(99, 111, 1.0612246f, kGiven),
    at(112, {0.8616781f, 0.6621316f, 0.46258515f, 0.26303867f, 0.0634922f, -0.13605428f, -0.33560076f, -0.53514725f}, kChosen),
    at(120, {-0.7346937f, -0.93424016f, -1.1337867f, -1.3333331f, -1.5328796f, -1.732426f, -1.9319725f, -2.131519f}, kChosen),
    at(128, {-2.3310654f, -2.530612f, -2.585034f, -2.6394556f, -2.6938772f, -2.7482991f, -2.802721f, -2.8571427f}, kChosen),
    at(136, {-2.9115644f, -2.9659863f, -3.0204082f, -3.0748298f, -3.1292515f}, kChosen),
    run(141, 165, -3.1836734f, kGiven),
    at(166, {-3.1020408f, -3.0204082f}, kChosen),
    at(168, {-2.9387755f, -2.857143f, -2.7755103f, -2.6938777f, -2.612245f, -2.5306125f, -2.4489799f, -2.3183677f}, kChosen),
    at(176, {-2.1877553f, -2.0571432f, -1.9265308f, -1.7959187f, -1.6653064f, -1.5346942f, -1.404082f, -1.2734697f}, kChosen),
    at(184, {-1.1428574f, -1.0122452f, -0.8816329f, -0.7510207f, -0.6204085f, -0.48979622f, -0.35918397f, -0.22857174f}, kChosen),
    at(192, {-0.097959496f, 0.032652747f, 0.16326499f, 0.29387724f, 0.42448947f, 0.5551017f, 0.68571395f, 0.8163262f}, kChosen),
    at(200, {0.94693846f, 1.0775506f, 1.2081629f, 1.3387752f, 1.4693874f, 1.5639094f, 1.6584315f, 1.7529535f}, kChosen),
    at(208, {1.8474755f, 1.9419975f, 2.0365195f, 2.1310415f, 2.2255638f, 2.3200858f, 2.4146078f, 2.5091298f}, kChosen),
    at(216, {2.6036518f, 2.6981738f, 2.7926958f, 2.8872178f, 2.98174f, 3.076262f, 3.170784f}, kChosen),
    run(223, 245, 3.265306f, kGiven),
    at(246, {3.2163265f, 3.167347f}, kChosen),
    at(248, {3.1183672f, 3.0693877f, 3.0204082f, 2.7591836f, 2.497959f, 2.2367344f, 1.9755099f, 1.7142853f}, kChosen)});

constexpr auto kPostAgcCompressorCurvePACPEQ_5001 = curve_points<256>({
    at(0, {0.0f, 0.0f}, kGiven),
    run(2, 41, -10.693877f, kGiven),
    at(42, {-10.714286f, -10.734694f, -10.755102f}, kChosen),
    run(45, 56, -10.775511f, kGiven),
    at(57, {-10.579593f, -10.383674f, -10.187756f, -9.9918375f, -9.795918f, -9.6f, -9.404082f}, kChosen),
    at(64, {-9.208163f, -9.012245f, -8.816326f, -8.620408f, -8.42449f, -8.228571f, -8.032653f, -7.836735f}, kChosen),
    at(72, {-7.640816f, -7.4448977f, -7.248979f, -7.053061f, -6.8571424f, -6.6548357f, -6.4525285f, -6.2502217f}, kChosen),
    at(80, {-6.0479145f, -5.8456078f, -5.6433005f, -5.440994f, -5.2386866f, -5.03638f, -4.8340726f, -4.631766f}, kChosen),
    at(88, {-4.4294586f, -4.227152f, -4.0248446f, -3.822538f, -3.620231f, -3.417924f, -3.215617f, -3.01331f}, kChosen),
    at(96, {-2.811003f, -2.608696f, -2.406389f, -2.204082f, -2.1447127f, -2.0853436f, -2.0259743f, -1.9666052f}, kChosen),
    at(104, {-1.9072359f, -1.8478667f, -1.7884974f, -1.7291282f, -1.669759f, -1.6103898f, -1.5510206f, -1.4916514f}, kChosen),
    at(112, {-1.4322822f, -1.3729129f, -1.3135437f, -1.2541745f, -1.1948053f, -1.135436f, -1.0760669f, -1.0166976f}, kChosen),
    at(120, {-0.9573284f}, kChosen),
    run(121, 140, -0.8979592f, kGiven),
    at(141, {-0.9870129f, -1.0760667f, -1.1651205f}, kChosen),
    at(144, {-1.2541742f, -1.343228f, -1.4322817f, -1.5213355f, -1.6103894f, -1.6994431f, -1.7884969f, -1.8775506f}, kChosen),
    at(152, {-2.1030123f, -2.3284738f, -2.5539355f, -2.779397f, -3.0048587f, -3.2303202f, -3.455782f, -3.6812437f}, kChosen),
    at(160, {-3.9067051f, -4.132167f, -4.3576283f, -4.58309f, -4.808552f, -5.0340133f, -5.2594748f, -5.4849367f}, kChosen),
    at(168, {-5.710398f, -5.9358597f, -6.161321f, -6.386783f}, kChosen),
    run(172, 198, -6.6122446f, kGiven),
    at(199, {-6.517007f}, kChosen),
    at(200, {-6.4217687f, -6.3265305f, -6.2312927f, -6.136055f, -6.040817f, -5.9520855f, -5.8633547f, -5.7746234f}, kChosen),
    at(208, {-5.685892f, -5.5971613f, -5.50843f, -5.4196987f, -5.3309674f, -5.2422366f, -5.1535053f, -5.064774f}, kChosen),
    at(216, {-4.976043f, -4.887312f, -4.7985806f, -4.70985f, -4.6211185f, -4.5323873f, -4.443656f, -4.354925f}, kChosen),
    at(224, {-4.266194f, -4.1774626f, -4.088732f, -4.0000005f, -3.979592f, -3.9591837f, -3.9387753f}, kChosen),
    run(231, 238, -3.918367f, kGiven),
    at(239, {-3.945578f}, kChosen),
    at(240, {-3.9727893f, -4.0000005f, -4.027211f, -4.0544224f, -4.081633f, -4.108844f, -4.136055f, -4.1632657f}, kChosen),
    at(248, {-4.1904764f, -4.2176876f, -4.2448983f, -4.3755107f, -4.506123f, -4.636735f, -4.7673473f, -4.8979597f}, kChosen)});

constexpr auto kSinglebandCompressor2CurveSi2PEQ_5001 = curve_points<256>({
    at(0, {-3.673469f, -3.673469f}, kGiven),
    run(2, 4, -3.7105749f, kChosen),
    run(5, 7, -3.8218923f, kChosen),
    at(8, {-3.9332094f, -3.9332094f}, kChosen),
    run(10, 12, -4.007421f, kChosen),
    at(13, {-4.118738f, -4.118738f, -4.19295f}, kChosen),
    at(16, {-4.19295f, -4.2671614f, -4.2671614f, -4.341373f, -4.341373f, -4.4155846f, -4.489796f, -4.489796f}, kChosen),
    at(24, {-4.6040816f, -4.6040816f, -4.832653f, -4.946939f, -4.946939f, -5.17551f, -5.289796f, -5.4040813f}, kChosen),
    at(32, {-5.4040813f, -5.6326528f, -5.746938f, -5.861224f, -5.9755096f, -6.0897956f, -6.204081f, -6.2367344f}, kChosen),
    at(40, {-6.2693872f, -6.3020406f, -6.3346934f, -6.367347f, -6.4f, -6.432653f, -6.4653063f, -6.497959f}, kChosen),
    at(48, {-6.5306125f, -6.563266f, -6.5959187f, -6.628572f, -6.661225f, -6.693878f, -6.7755103f}, kChosen),
    run(55, 64, -6.8571424f, kGiven),
    at(65, {-6.795918f, -6.7346935f, -6.673469f, -6.6122446f, -6.55102f, -6.4897957f, -6.428571f}, kChosen),
    at(72, {-6.367347f, -6.3061223f, -6.244898f, -6.1836734f, -6.122449f, -5.9875774f, -5.8527064f, -5.717835f}, kChosen),
    at(80, {-5.5829635f, -5.448092f, -5.313221f, -5.1783495f, -5.043478f, -4.9086065f, -4.7737355f, -4.638864f}, kChosen),
    at(88, {-4.5039926f, -4.369121f, -4.23425f, -4.0993786f, -3.964507f, -3.8296359f, -3.6947644f, -3.5598931f}, kChosen),
    at(96, {-3.4250216f, -3.2901504f, -3.155279f, -3.0204077f, -2.9450545f, -2.8697014f, -2.7943482f, -2.7189949f}, kChosen),
    at(104, {-2.6436417f, -2.5682886f, -2.4929354f, -2.4175823f, -2.3422291f, -2.2668757f, -2.1915226f, -2.1161695f}, kChosen),
    at(112, {-2.0408163f, -1.9654632f, -1.8901099f, -1.8147568f, -1.7394036f, -1.6640503f, -1.5886972f, -1.513344f}, kChosen),
    at(120, {-1.4379909f, -1.3626376f, -1.2872845f, -1.2119313f, -1.1365781f}, kChosen),
    run(125, 149, -1.0612249f, kGiven),
    at(150, {-1.1836739f, -1.3061228f}, kChosen),
    at(152, {-1.4161494f, -1.526176f, -1.6362026f, -1.7462292f, -1.8562558f, -1.9662825f, -2.076309f, -2.1863356f}, kChosen),
    at(160, {-2.2963622f, -2.4063888f, -2.5164154f, -2.6264422f, -2.7364688f, -2.8464954f, -2.956522f, -3.0665486f}, kChosen),
    at(168, {-3.1765752f, -3.2866018f, -3.3966284f, -3.506655f, -3.6166816f, -3.7267082f, -3.8367348f, -3.9319727f}, kChosen),
    at(176, {-4.0272107f, -4.122449f, -4.2176867f, -4.3129244f}, kChosen),
    run(180, 216, -4.4081626f, kGiven),
    at(217, {-4.4601107f, -4.5120587f, -4.564007f, -4.615955f, -4.667903f, -4.7198515f, -4.7717996f}, kChosen),
    at(224, {-4.8237476f, -4.8756957f, -4.927644f, -4.979592f, -5.0367346f, -5.093878f, -5.1510205f, -5.2081637f}, kChosen),
    at(232, {-5.2653065f, -5.322449f, -5.3795924f, -5.436735f, -5.4938784f}, kChosen),
    run(237, 254, -5.551021f, kGiven),
    at(255, {-5.2244897f}, kGiven)});

constexpr auto kCommonCurveClPEQ_5001 = curve_points<64>({
    run(0, 4, 0.0f, kGiven),
    at(5, {2.4360902f, 2.932331f, 3.4285712f}, kGiven),
    at(8, {4.0150375f, 4.4661655f, 4.9624057f, 5.2781954f, 5.593985f}, kGiven),
    run(13, 15, 5.864661f, kGiven),
    at(16, {5.593985f, 5.2781954f, 4.7819552f}, kGiven),
    run(19, 63, 0.0f, kGiven)});

constexpr PresetStep kBS412B_5001[] = {
    number(430, 3.0f),                  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),                  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),                  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),                  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.15f),                 // B412Head Headroom
    flag(2151, 1),                      // COMPOS Use composite clipping
    number(2160, 1.1f),                 // LdValCom Compposite clipping - Extra loudness
    number(2161, 15.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping strictness
    flag(2169, 0),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 1),                      // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 1),                      // COMPMpPO Composite clipping - Use oversampling during pre-clipping
    flag(2153, 0),                      // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Steep Optimal"),        // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 2.0f),                 // COMPMp Multipath clipper - level
};

constexpr PresetStep kCommonA_5001[] = {
    number(6, 18.013f),                 // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kNoiseGateA_5001[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 1.0f),                   // NoisLevl Noise level
    number(218, 2.4238214f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.8063996f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 3.7882543f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 4.9734764f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 10.0f),                 // NoisLvl5 Relative noise gate level - Band 5
    number(223, 10.0f),                 // NoisLvl6 Relative noise gate level - Band 6
    number(224, 10.0f),                 // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kZadozerEdovovuz2A_5001[] = {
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
};

constexpr PresetStep kMultibandCompressor3A_5001[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 1.0f),                 // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 5.0039444f),            // Mb3Drive Drive
    number(831, 0.2f),                  // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 1.0f),                 // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    number(829, 6.0f),                  // Mb3Bands Number of bands
    number(1879, 0.05f),                // Mb3Coup Band coupling
    number(1880, 0.4f),                 // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.8f),                 // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.27700832f),          // Mb3Flat Flat frequency response
    number(2480, 0.4f),                 // Mb3Flat Flat frequency response new
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    flag(2781, 1),                      // Mb3FlatP Flat band tops - Protect weird shapes
    flag(1893, 1),                      // Mb3HiMed Hide median
    number(833, 45.206097f),            // Mb3Frq01 Center frequency band 1
    number(903, 1000.0f),               // Si2Rat Ratio band 1
    number(913, 491.572f),              // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 2978.7776f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 4.62963f),              // Si2Brak Soft release start band 1
    number(834, 94.702774f),            // Mb3Frq02 Center frequency band 2
    number(904, 1000.0f),               // Si2Rat Ratio band 2
    number(914, 351.71994f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 867.0363f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 2.0702827f),            // Si2Brak Soft release start band 2
    number(835, 300.07336f),            // Mb3Frq03 Center frequency band 3
    number(905, 1000.0f),               // Si2Rat Ratio band 3
    number(915, 156.77887f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 2056.2385f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 8.726848f),             // Si2Brak Soft release start band 3
    number(836, 849.6396f),             // Mb3Frq04 Center frequency band 4
    number(906, 1000.0f),               // Si2Rat Ratio band 4
    number(916, 241.2796f),             // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 1308.8091f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 53.77515f),             // Si2Brak Soft release start band 4
    number(837, 3399.7961f),            // Mb3Frq05 Center frequency band 5
    number(907, 1000.0f),               // Si2Rat Ratio band 5
    number(917, 161.09364f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 1046.6511f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 53.77515f),             // Si2Brak Soft release start band 5
    number(838, 11999.641f),            // Mb3Frq06 Center frequency band 6
    number(908, 1000.0f),               // Si2Rat Ratio band 6
    number(918, 136.357f),              // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 2773.4253f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 28.072727f),            // Si2Brak Soft release start band 6
    number(839, 17250.0f),              // Mb3Frq07 Center frequency band 7
    number(909, 3.0f),                  // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(840, 19500.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 3.0f),                  // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(841, 21750.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 3.0f),                  // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(893, 19620.47f),             // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 0.1f),                  // Mb3Gat Gate level band 1
    number(963, 225082.23f),            // Mb3Lim Limit level band 1
    number(2703, 68.005486f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.0f),                  // Mb3AmpO Output Level band 1
    number(894, 26383.586f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 0.1f),                  // Mb3Gat Gate level band 2
    number(964, 135466.08f),            // Mb3Lim Limit level band 2
    number(2704, 15.719494f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.0f),                  // Mb3AmpO Output Level band 2
    number(895, 17793.084f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 0.1f),                  // Mb3Gat Gate level band 3
    number(965, 100363.41f),            // Mb3Lim Limit level band 3
    number(2705, 11.0919695f),          // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.15f),                 // Mb3AmpO Output Level band 3
    number(896, 16227.586f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 0.1f),                  // Mb3Gat Gate level band 4
    number(966, 94380.34f),             // Mb3Lim Limit level band 4
    number(2706, 11.0919695f),          // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.05f),                 // Mb3AmpO Output Level band 4
    number(897, 13052.565f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 0.1f),                  // Mb3Gat Gate level band 5
    number(967, 120332.62f),            // Mb3Lim Limit level band 5
    number(2707, 11.0919695f),          // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 0.95f),                 // Mb3AmpO Output Level band 5
    number(898, 10365.925f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 0.1f),                  // Mb3Gat Gate level band 6
    number(968, 53258.793f),            // Mb3Lim Limit level band 6
    number(2708, 18.33505f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 0.95f),                 // Mb3AmpO Output Level band 6
    number(899, 8192.0f),               // Mb3Thre Threshold level band 7
    number(949, 10.0f),                 // Si2Knee Knee band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 8192.0f),               // Mb3Thre Threshold level band 8
    number(950, 10.0f),                 // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 8192.0f),               // Mb3Thre Threshold level band 9
    number(951, 10.0f),                 // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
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
};

constexpr PresetStep kMultibandCompressor3A_5001_2[] = {
    number(993, 64.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 24.0f),                 // Mb3Steep Steepness left band 2
    number(994, 64.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 34.0f),                 // Mb3Steep Steepness left band 3
    number(995, 64.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 50.0f),                 // Mb3Steep Steepness left band 4
    number(996, 64.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
    number(987, 45.0f),                 // Mb3Steep Steepness left band 5
    number(997, 64.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.75f),                // Mb3FlatV Flat band tops value band 5
    number(988, 50.0f),                 // Mb3Steep Steepness left band 6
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
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 0.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 0.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 0.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 0.0f),                 // Mb3Look Look-ahead time band 4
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
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
};

constexpr PresetStep kOutputFilterA_5001[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 30.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "8"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 15600.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kPhaseRotatorA_5001[] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 300.0f),                // PrFrq Start frequency
    number(259, 720.0f),                // PrSpd Start speed
    number(260, 2.7f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kCommonC_5001[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.35f),                   // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    number(441, 0.0f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 400.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loudness
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 96859.0f),              // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    number(397, 14.0f),                 // LdQual Extra loudness - Clipping strictness
    flag(389, 1),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    number(409, 10.0f),                 // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 92.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 400.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.91f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.71f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 0.85f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new)
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.27863947f),           // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 6.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    number(465, 2.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.3f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud highs
    flag(2584, 1),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kCommonCurveClPEQ_5001),// ClPEQ PER
};

constexpr auto kPreCompressorCurveAgPEQ_3009 = curve_points<256>({
    run(0, 25, -12.0f, kGiven),
    at(26, {-11.849294f, -11.698587f, -11.698587f, -11.397174f, -11.246468f, -11.095761f}, kChosen),
    at(32, {-11.095761f, -10.794348f, -10.643641f, -10.492935f, -10.342228f, -10.191522f, -10.040815f, -9.834013f}, kChosen),
    at(40, {-9.62721f, -9.420407f, -9.213605f, -9.006803f, -8.799999f, -8.593197f, -8.3863945f, -8.179592f}, kChosen),
    at(48, {-7.9727893f, -7.7659864f, -7.559184f, -7.352381f, -7.145579f, -6.938776f, -6.651287f, -6.363798f}, kChosen),
    at(56, {-6.076309f, -5.7888203f, -5.5013313f, -5.2138424f, -4.9263535f, -4.6388645f, -4.3513756f, -4.0638866f}, kChosen),
    at(64, {-3.7763975f, -3.4889085f, -3.2014196f, -2.9139307f, -2.6264417f, -2.3389528f, -2.0514638f, -1.7639748f}, kChosen),
    at(72, {-1.4764858f, -1.1889969f, -0.9015079f, -0.614019f, -0.32653f, 0.0f, 0.19480519f, 0.38961038f}, kChosen),
    at(80, {0.58441556f, 0.77922076f, 0.97402596f, 1.1688311f, 1.3636364f, 1.5584415f, 1.7532467f, 1.9480519f}, kChosen),
    at(88, {2.142857f, 2.3376622f, 2.5324674f, 2.7272727f, 2.922078f, 3.116883f, 3.3116882f, 3.5064933f}, kChosen),
    at(96, {3.7012985f, 3.8961039f, 4.090909f, 4.285714f, 4.383673f, 4.4816327f, 4.5795918f, 4.677551f}, kChosen),
    at(104, {4.77551f, 4.8734694f, 4.9714284f, 5.0693874f, 5.167347f}, kChosen),
    run(109, 112, 5.265306f, kChosen),
    at(113, {5.3265305f, 5.387755f}, kChosen),
    run(115, 117, 5.4489794f, kChosen),
    at(118, {5.367347f}, kChosen),
    run(119, 123, 5.4489794f, kChosen),
    at(124, {5.3979588f, 5.3469386f, 5.295918f, 5.2448974f}, kChosen),
    at(128, {5.193877f, 5.1428566f, 4.9285707f, 4.7142854f, 4.4999995f, 4.2857137f, 4.0714283f, 3.8571424f}, kChosen),
    at(136, {3.6428568f, 3.4285712f, 3.2142856f, 2.9999998f, 2.7857141f, 2.5714285f, 2.3571427f, 2.142857f}, kChosen),
    at(144, {1.9285715f, 1.7142857f, 1.5000001f, 1.2857144f, 1.0714288f, 0.85714304f, 0.6428574f, 0.4285717f}, kChosen),
    at(152, {0.32142878f, 0.21428585f, 0.107142925f, 0.0f, 0.0f, -0.1224493f, -0.1224493f, 0.24234661f}, kChosen),
    at(160, {0.6071425f, 0.97193843f, 1.3367344f, 1.7015303f, 2.0663261f, 2.431122f, 2.795918f, 3.160714f}, kChosen),
    at(168, {3.5255098f, 3.8903058f, 4.2551017f, 4.619898f, 4.9846935f, 5.3494897f, 5.7142854f, 5.8524327f}, kChosen),
    at(176, {5.9905806f, 6.128728f, 6.2668757f, 6.405023f, 6.543171f, 6.6813183f, 6.819466f, 6.9576135f}, kChosen),
    at(184, {7.0957613f, 7.2339087f, 7.3720565f}, kChosen),
    run(187, 210, 7.510204f, kChosen),
    at(211, {7.4189672f, 7.327731f, 7.2364945f, 7.145258f, 7.0540214f}, kChosen),
    at(216, {6.9627852f, 6.8715487f, 6.780312f, 6.689076f, 6.5978394f, 6.506603f, 6.4153666f, 6.32413f}, kChosen),
    at(224, {6.2328935f, 6.141657f, 6.0504208f, 5.959184f, 5.848397f, 5.73761f, 5.6268225f, 5.5160356f}, kChosen),
    at(232, {5.405248f, 5.2944613f, 5.183674f, 5.0728865f, 4.9620996f, 4.851312f, 4.7405252f, 4.629738f}, kChosen),
    at(240, {4.518951f, 4.4081635f, 4.29025f, 4.172336f, 4.054422f, 3.9365082f, 3.8185945f, 3.7006805f}, kChosen),
    at(248, {3.5827668f, 3.4648528f, 3.346939f, 3.1836739f, 3.0204084f, 2.857143f, 2.6938777f, 2.6938777f}, kChosen)});

constexpr auto kPostAgcCompressorCurvePACPEQ_3009 = curve_points<256>({
    at(0, {2.7755103f, 2.7755103f}, kGiven),
    run(2, 4, 2.6433432f, kChosen),
    run(5, 7, 2.2468417f, kChosen),
    at(8, {1.8503402f, 1.8503402f}, kChosen),
    run(10, 12, 1.5860059f, kChosen),
    at(13, {1.1895044f, 1.1895044f, 0.9251701f}, kChosen),
    at(16, {0.9251701f, 0.6608358f, 0.6608358f, 0.39650148f, 0.39650148f, 0.13216716f, 0.0f, 0.0f}, kChosen),
    at(24, {-0.12517004f, -0.12517004f, -0.37551013f, -0.50068015f, -0.50068015f, -0.75102025f, -0.8761903f, -1.0013603f}, kChosen),
    at(32, {-1.0013603f, -1.2517004f, -1.3768704f, -1.5020405f, -1.6272105f, -1.7523806f, -1.8775506f, -2.0625846f}, kChosen),
    at(40, {-2.2476187f, -2.432653f, -2.617687f, -2.802721f, -2.987755f, -3.172789f, -3.3578234f, -3.5428574f}, kChosen),
    at(48, {-3.7278914f, -3.9129255f, -4.0979595f, -4.282994f, -4.4680276f, -4.653062f, -4.808906f, -4.96475f}, kChosen),
    at(56, {-5.120594f, -5.276438f, -5.4322824f, -5.588126f, -5.7439704f, -5.8998146f, -6.055659f, -6.2115026f}, kChosen),
    at(64, {-6.367347f, -6.367347f, -6.4489794f, -6.530612f, -6.6122446f, -6.693877f, -6.77551f}, kChosen),
    run(71, 76, -6.8571424f, kChosen),
    at(77, {-6.7719607f, -6.6867785f, -6.601597f}, kChosen),
    at(80, {-6.516415f, -6.431233f, -6.346051f, -6.2608695f, -6.175688f, -6.0905056f, -6.005324f, -5.920142f}, kChosen),
    at(88, {-5.83496f, -5.7497783f, -5.6645966f, -5.5794144f, -5.4942327f, -5.409051f, -5.323869f, -5.238687f}, kChosen),
    at(96, {-5.1535053f, -5.0683236f, -4.9831414f, -4.8979597f, -4.8244905f, -4.751021f, -4.6775513f, -4.604082f}, kChosen),
    at(104, {-4.530613f, -4.4571433f, -4.3836737f, -4.3102045f, -4.2367353f, -4.1632657f, -4.089796f, -4.016327f}, kChosen),
    at(112, {-3.9428575f, -3.869388f, -3.7959187f, -3.7224493f, -3.64898f, -3.5755105f, -3.502041f, -3.4285717f}, kChosen),
    at(120, {-3.3551023f, -3.281633f, -3.2081635f, -3.134694f, -3.0612247f, -2.9877553f, -2.914286f, -2.8408165f}, kChosen),
    at(128, {-2.767347f, -2.6938777f, -2.6233768f, -2.5528758f, -2.482375f, -2.411874f, -2.341373f, -2.270872f}, kChosen),
    at(136, {-2.200371f, -2.1298702f, -2.0593693f, -1.9888684f, -1.9183674f, -1.8478664f, -1.7773656f, -1.7068646f}, kChosen),
    at(144, {-1.6363636f, -1.5658627f, -1.4953618f, -1.4248608f, -1.3543599f, -1.2838589f, -1.213358f, -1.1428571f}, kChosen),
    at(152, {-1.0666666f, -0.99047613f, -0.91428566f, -0.8380952f, -0.7619047f, -0.68571424f, -0.6095238f, -0.5333333f}, kChosen),
    at(160, {-0.45714283f, -0.38095236f, -0.3047619f, -0.22857141f, -0.15238094f, -0.07619047f, 0.0f, 0.061224464f}, kChosen),
    at(168, {0.12244893f, 0.1836734f, 0.24489786f, 0.30612233f, 0.3673468f, 0.42857125f, 0.4897957f, 0.556586f}, kChosen),
    at(176, {0.62337637f, 0.6901667f, 0.75695705f, 0.8237474f, 0.89053774f, 0.9573281f, 1.0241184f, 1.0909088f}, kChosen),
    at(184, {1.1576991f, 1.2244895f, 1.2912798f, 1.3580701f, 1.4248604f, 1.4916507f, 1.558441f, 1.6252314f}, kChosen),
    at(192, {1.6920217f, 1.7588121f, 1.8256024f, 1.8923928f}, kChosen),
    run(196, 212, 1.9591831f, kChosen),
    at(213, {1.9047613f, 1.8503397f, 1.7959179f}, kChosen),
    at(216, {1.7414962f, 1.6870744f, 1.6326526f, 1.578231f, 1.5238092f, 1.4693875f, 1.4149657f, 1.360544f}, kChosen),
    at(224, {1.3061223f, 1.2517005f, 1.1972789f, 1.1428571f, 0.9523809f, 0.7619047f, 0.57142854f, 0.38095236f}, kChosen),
    at(232, {0.19047618f, 0.0f, -0.18367338f, -0.36734676f, -0.55102015f, -0.7346935f, -0.9183669f, -1.1020403f}, kChosen),
    at(240, {-1.2857137f, -1.469387f, -1.6235822f, -1.7777773f, -1.9319725f, -2.0861676f, -2.240363f, -2.394558f}, kChosen),
    at(248, {-2.548753f, -2.7029483f, -2.8571434f, -4.6857147f, -6.514286f, -8.342857f, -10.171429f, -12.0f}, kChosen)});

constexpr auto kEqualizerCurveEqPeq_3009 = curve_points<256>({
    run(0, 21, 0.0f, kChosen),
    at(22, {2.265306f, 2.265306f}, kGiven),
    run(24, 28, 0.7959185f, kChosen),
    at(29, {1.2000002f, 1.6040819f, 2.0081635f}, kChosen),
    at(32, {2.0081635f, 2.8163269f, 3.2204084f, 3.6244903f, 4.028572f, 4.4326534f, 4.8367352f, 4.8367352f}, kChosen),
    at(40, {4.597403f, 4.358071f, 4.1187387f, 3.8794067f, 3.6400745f, 3.4007423f, 3.16141f, 2.922078f}, kChosen),
    at(48, {2.682746f, 2.4434137f}, kChosen),
    run(50, 54, 2.2040815f, kChosen),
    at(55, {2.625f}, kChosen),
    at(56, {3.0459185f, 3.4668367f, 3.8877552f, 4.3086734f, 4.729592f, 5.1505103f, 5.571429f, 5.2434406f}, kChosen),
    at(64, {4.915452f, 4.587464f, 4.259475f, 3.931487f, 3.6034987f, 3.2755103f, 2.9475222f, 2.6195338f}, kChosen),
    at(72, {2.2915454f, 1.9635571f, 1.6355687f, 1.3075805f, 0.9795921f, 0.88163286f, 0.78367364f, 0.6857145f}, kChosen),
    at(80, {0.58775526f, 0.48979604f, 0.39183682f, 0.29387763f, 0.19591841f, 0.097959206f, 0.0f, -0.06122465f}, kChosen),
    run(88, 97, -0.1224493f, kChosen),
    at(98, {-0.06122465f}, kChosen),
    run(99, 219, 0.0f, kGiven),
    at(220, {0.0612245f, 0.122449f, 0.1836735f, 0.244898f}, kChosen),
    at(224, {0.3061225f, 0.367347f, 0.42857152f, 0.489796f, 0.5816328f, 0.67346954f, 0.7653063f, 0.85714304f}, kChosen),
    at(232, {0.9489798f, 1.0408165f, 1.1326532f, 1.22449f, 1.3163267f, 1.4081635f, 1.5000002f, 1.591837f}, kChosen),
    at(240, {1.6836737f, 1.7755105f}, kChosen),
    run(242, 250, 1.8367349f, kChosen),
    at(251, {1.7142859f, 1.5918368f, 1.4693877f, 1.3469386f, 1.2244896f}, kChosen)});

constexpr auto kSinglebandCompressor2CurveSi2PEQ_3009 = curve_points<256>({
    at(0, {-11.918367f, -11.918367f}, kChosen),
    run(2, 9, -12.0f, kChosen),
    run(10, 12, -11.993721f, kChosen),
    at(13, {-11.974882f, -11.974882f, -11.962323f}, kChosen),
    at(16, {-11.962323f, -11.949764f, -11.949764f, -11.937205f, -11.937205f, -11.924646f}, kChosen),
    run(22, 34, -11.918367f, kChosen),
    at(35, {-11.877551f, -11.836735f, -11.795918f, -11.755102f, -11.765986f}, kChosen),
    at(40, {-11.776871f, -11.787755f, -11.798639f, -11.809524f, -11.820408f, -11.831292f, -11.842177f, -11.853062f}, kChosen),
    at(48, {-11.863946f, -11.87483f, -11.885715f, -11.896599f, -11.907483f, -11.918367f, -11.959184f}, kChosen),
    run(55, 62, -11.918367f, kChosen),
    at(63, {-11.895043f}, kChosen),
    at(64, {-11.87172f, -11.848396f, -11.825073f, -11.801749f, -11.778426f, -11.755102f, -11.731778f, -11.708455f}, kChosen),
    at(72, {-11.685131f, -11.661808f, -11.638484f, -11.615161f, -11.591837f, -11.591837f, -11.265306f, -10.98931f}, kChosen),
    at(80, {-10.713314f, -10.437318f, -10.161322f, -9.885325f, -9.609329f, -9.333334f, -9.057338f, -8.781342f}, kChosen),
    at(88, {-8.505345f, -8.229349f, -7.953353f, -7.6773567f, -7.4013605f, -7.1253643f, -6.849368f, -6.573372f}, kChosen),
    at(96, {-6.297376f, -6.02138f, -5.7453837f, -5.4693875f, -4.870748f, -4.2721086f, -3.673469f, -3.0748296f}, kChosen),
    at(104, {-2.47619f, -1.8775506f, -1.2789111f, -0.68027157f}, kChosen),
    run(108, 147, -0.0816321f, kChosen),
    at(148, {-0.16326495f, -0.2448978f, -0.32653064f, -0.4081635f}, kChosen),
    at(152, {-0.5252886f, -0.64241374f, -0.7595388f, -0.876664f, -0.9937891f, -1.1109142f, -1.2280394f, -1.3451644f}, kChosen),
    at(160, {-1.4622896f, -1.5794147f, -1.6965398f, -1.8136649f, -1.9307901f, -2.0479152f, -2.1650403f, -2.2821653f}, kChosen),
    at(168, {-2.3992906f, -2.5164156f, -2.6335409f, -2.750666f, -2.867791f, -2.9849162f, -3.1020412f, -3.2136059f}, kChosen),
    at(176, {-3.3251705f, -3.436735f, -3.5482996f, -3.6598642f, -3.7714288f, -3.8829935f, -3.9945579f, -4.1061225f}, kChosen),
    at(184, {-4.217687f, -4.329252f, -4.4408164f, -4.552381f, -4.6639457f, -4.77551f, -4.8870745f, -4.998639f}, kChosen),
    at(192, {-5.1102037f, -5.2217684f, -5.333333f, -5.4448977f, -5.5564623f, -5.668027f, -5.7795916f, -5.891156f}, kChosen),
    at(200, {-6.0027204f, -6.114285f, -6.2258496f, -6.3374143f, -6.448979f, -6.53771f, -6.626441f, -6.7151723f}, kChosen),
    at(208, {-6.8039036f, -6.892635f, -6.9813657f, -7.070097f, -7.1588283f, -7.2475595f, -7.3362904f, -7.4250216f}, kChosen),
    at(216, {-7.513753f, -7.602484f, -7.691215f, -7.7799463f, -7.8686776f, -7.957409f, -8.04614f, -8.1348715f}, kChosen),
    at(224, {-8.223602f, -8.312333f, -8.401065f, -8.489796f, -8.588922f, -8.688046f, -8.787172f, -8.886297f}, kChosen),
    at(232, {-8.985423f, -9.084548f, -9.183674f, -9.2828f, -9.381925f, -9.4810505f, -9.580175f, -9.679301f}, kChosen),
    at(240, {-9.778426f, -9.877552f, -10.013606f, -10.149661f, -10.285715f, -10.421769f, -10.557824f, -10.693878f}, kChosen),
    at(248, {-10.829932f, -10.965987f, -11.102041f, -11.281633f, -11.461225f, -11.640817f, -11.820408f, -12.0f}, kChosen)});

constexpr PresetStep kPNRA_3009[] = {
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
};

constexpr PresetStep kDeclipperAPart1_5001[] = {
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
    number(354, 34.0f),  // DcQual Quality
    number(355, 0.87f),  // DcStepRd Reduction precision
    number(358, 0.1532f),  // DcMaxDis Maximum expected distortion level
    flag(365, 0),  // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),  // DcMaxPk Maximum restored peak
};
constexpr PresetStep kDeclipperAPart1_3009[] = {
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
    number(354, 30.0f),  // DcQual Quality
    number(355, 0.9f),  // DcStepRd Reduction precision
    number(358, 0.165f),  // DcMaxDis Maximum expected distortion level
    flag(365, 0),  // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 2.0f),  // DcMaxPk Maximum restored peak
};
constexpr PresetStep kDeclipperAPart2_5001_3009[] = {
    number(386, 1.0f),  // DcIncStr Do not reconstruct if reconstructed signal resembles original - threshold
    number(387, 1.0f),  // DcIncTxt Do not reconstruct if reconstructed signal resembles original - texture threshold
    number(359, 0.97f),  // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),  // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),  // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),  // DcDynMay Dynamically increase maybe clipped level
    number(362, 2040.0f),  // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),  // DcStrMar Clipping straight line margin
    flag(381, 1),  // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),  // DcShoMar Clipped if below short term margin
    number(373, 0.31f),  // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),  // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),  // DcIfType Declip if (type)
    number(372, 0.92f),  // DcIfMar Declip if type 4 long term margin
    flag(370, 0),  // DcChkSym Only declip if clipping histogram spike is symmetrical
    number(382, 0.44f),  // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),  // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),  // DcVeiS2N Veil speed drop time reduction time after spike (ms)
    number(385, 0.9f),  // DcVeiMar Veil margin
};

constexpr PresetStep kNoiseGateA_3009[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.017912947f),           // NoisLevl Noise level
    number(218, 1.0870092f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.3624573f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.6113403f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 2.2980883f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 3.6047795f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 8.635927f),             // NoisLvl6 Relative noise gate level - Band 6
    number(224, 8.600145f),             // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kCommonA_3009[] = {
    number(6, 15.865f),                 // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kZadozerEdovovuz2A_3009[] = {
    flag(2176, 0),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.6287411f),           // XpMultTt Global multiplier
    number(2178, 7.0f),                 // Mb3Bands Number of bands
    number(2179, 0.0f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.0f),                 // Mb3Flat Flat frequency response
    number(2264, 0.86951923f),          // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.922784f),            // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.9171072f),           // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.9132167f),           // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.87365144f),          // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.7839751f),           // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.6340409f),           // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.8278244f),           // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.82233995f),          // XpMult Multiplier - band 9
    number(2282, 0.2f),                 // XpDetct Dynamics Detection - band 9
    number(2434, 1e-05f),               // XpFoll Follow speed - band 1
    number(2404, 0.4f),                 // XpSmR New method Multiply - band 1
    number(2414, 0.15f),                // XpSmR New method Subtract - band 1
    number(2424, 1.0f),                 // XpSmR New method Max - band 1
    number(2435, 1e-05f),               // XpFoll Follow speed - band 2
    number(2405, 0.4f),                 // XpSmR New method Multiply - band 2
};

constexpr PresetStep kZadozerEdovovuz2A_3009_2[] = {
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 1.18f),                // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.019223377f),         // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 3.5f),                 // XpRsLMul Punch big spike removal - band 1
    flag(2315, 1),                      // Si2Diff Use Punch detection - band 2
    number(2325, 1.1f),                 // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.009419455f),         // XpRsLMul Punch Subtract - band 2
    text(2345, "0.0078"),               // XpRsLMul Punch rise time - band 2
    number(2355, 2.6f),                 // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 3.5f),                 // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),                      // Si2Diff Use Punch detection - band 3
    number(2326, 1.05f),                // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.00307574f),          // XpRsLMul Punch Subtract - band 3
};

constexpr PresetStep kZadozerEdovovuz2A_3009_3[] = {
    number(2204, 40.68806f),            // Mb3Frq01 Center frequency band 1
    number(2224, 22.0f),                // Mb3Steep Steepness right band 1
    number(2759, 1.0f),                 // NDFlatV Flat band tops value band 1
    number(2205, 90.74525f),            // Mb3Frq02 Center frequency band 2
    number(2215, 64.0f),                // Mb3Steep Steepness left band 2
    number(2225, 25.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.88f),                // NDFlatV Flat band tops value band 2
    number(2206, 196.64749f),           // Mb3Frq03 Center frequency band 3
    number(2216, 23.0f),                // Mb3Steep Steepness left band 3
    number(2226, 36.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.99f),                // NDFlatV Flat band tops value band 3
    number(2207, 725.80695f),           // Mb3Frq04 Center frequency band 4
    number(2217, 26.0f),                // Mb3Steep Steepness left band 4
    number(2227, 26.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.85f),                // NDFlatV Flat band tops value band 4
    number(2208, 1661.2952f),           // Mb3Frq05 Center frequency band 5
    number(2218, 31.0f),                // Mb3Steep Steepness left band 5
    number(2228, 38.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.7f),                 // NDFlatV Flat band tops value band 5
    number(2209, 5823.153f),            // Mb3Frq06 Center frequency band 6
    number(2219, 47.0f),                // Mb3Steep Steepness left band 6
    number(2229, 43.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.63f),                // NDFlatV Flat band tops value band 6
    number(2210, 13780.945f),           // Mb3Frq07 Center frequency band 7
    number(2220, 38.0f),                // Mb3Steep Steepness left band 7
    number(2230, 32.0f),                // Mb3Steep Steepness right band 7
    number(2765, 0.67f),                // NDFlatV Flat band tops value band 7
    number(2211, 18000.0f),             // Mb3Frq08 Center frequency band 8
    number(2221, 32.0f),                // Mb3Steep Steepness left band 8
    number(2231, 32.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.5f),                 // NDFlatV Flat band tops value band 8
    number(2212, 21000.0f),             // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),                // Mb3Steep Steepness left band 9
    number(2767, 0.5f),                 // NDFlatV Flat band tops value band 9
    number(2234, 0.0f),                 // NDChSe Channel separation band 1
    text(2244, "RMS (improved)"),       // NDDete Detection type band 1
    number(2254, 0.9f),                 // NDLook Look-ahead time band 1
    number(2235, 0.0f),                 // NDChSe Channel separation band 2
    text(2245, "RMS (improved)"),       // NDDete Detection type band 2
    number(2255, 0.9f),                 // NDLook Look-ahead time band 2
    number(2236, 0.0f),                 // NDChSe Channel separation band 3
    text(2246, "RMS (improved)"),       // NDDete Detection type band 3
    number(2256, 0.9f),                 // NDLook Look-ahead time band 3
    number(2237, 0.0f),                 // NDChSe Channel separation band 4
    text(2247, "RMS (improved)"),       // NDDete Detection type band 4
    number(2257, 0.9f),                 // NDLook Look-ahead time band 4
    number(2238, 0.0f),                 // NDChSe Channel separation band 5
    text(2248, "RMS (improved)"),       // NDDete Detection type band 5
    number(2258, 0.9f),                 // NDLook Look-ahead time band 5
    number(2239, 0.0f),                 // NDChSe Channel separation band 6
    text(2249, "RMS (improved)"),       // NDDete Detection type band 6
    number(2259, 0.9f),                 // NDLook Look-ahead time band 6
    number(2240, 0.0f),                 // NDChSe Channel separation band 7
    text(2250, "RMS (improved)"),       // NDDete Detection type band 7
    number(2260, 0.9f),                 // NDLook Look-ahead time band 7
    number(2241, 0.0f),                 // NDChSe Channel separation band 8
    text(2251, "Peak"),                 // NDDete Detection type band 8
    number(2261, 0.9f),                 // NDLook Look-ahead time band 8
    number(2242, 0.0f),                 // NDChSe Channel separation band 9
    text(2252, "Peak"),                 // NDDete Detection type band 9
    number(2262, 0.9f),                 // NDLook Look-ahead time band 9
    number(2621, 35.0f),                // NDRmsBS RMS block size band 1
    number(2631, 0.35f),                // NDPkBV Peak smoothing ms band 1
    number(2641, 200.0f),               // NDPkBS Peak bass detection band 1
    number(2651, 3.0f),                 // NDPkBP Smoothing bass power band 1
    number(2622, 21.4f),                // NDRmsBS RMS block size band 2
    number(2632, 0.35f),                // NDPkBV Peak smoothing ms band 2
    number(2642, 200.0f),               // NDPkBS Peak bass detection band 2
    number(2652, 4.0f),                 // NDPkBP Smoothing bass power band 2
    number(2623, 17.4f),                // NDRmsBS RMS block size band 3
    number(2633, 1.25f),                // NDPkBV Peak smoothing ms band 3
    number(2643, 200.0f),               // NDPkBS Peak bass detection band 3
    number(2653, 4.0f),                 // NDPkBP Smoothing bass power band 3
    number(2624, 15.1f),                // NDRmsBS RMS block size band 4
    number(2634, 1.57f),                // NDPkBV Peak smoothing ms band 4
    number(2644, 200.0f),               // NDPkBS Peak bass detection band 4
    number(2654, 3.0f),                 // NDPkBP Smoothing bass power band 4
    number(2625, 15.8f),                // NDRmsBS RMS block size band 5
    number(2635, 1.98f),                // NDPkBV Peak smoothing ms band 5
    number(2645, 200.0f),               // NDPkBS Peak bass detection band 5
    number(2655, 3.0f),                 // NDPkBP Smoothing bass power band 5
    number(2626, 16.1f),                // NDRmsBS RMS block size band 6
    number(2636, 2.06f),                // NDPkBV Peak smoothing ms band 6
    number(2646, 200.0f),               // NDPkBS Peak bass detection band 6
    number(2656, 2.0f),                 // NDPkBP Smoothing bass power band 6
    number(2627, 15.5f),                // NDRmsBS RMS block size band 7
    number(2637, 1.98f),                // NDPkBV Peak smoothing ms band 7
    number(2647, 200.0f),               // NDPkBS Peak bass detection band 7
    number(2657, 1.0f),                 // NDPkBP Smoothing bass power band 7
    number(2628, 10.0f),                // NDRmsBS RMS block size band 8
    number(2638, 1.5678f),              // NDPkBV Peak smoothing ms band 8
    number(2648, 160.0f),               // NDPkBS Peak bass detection band 8
    number(2658, 3.0f),                 // NDPkBP Smoothing bass power band 8
    number(2629, 10.0f),                // NDRmsBS RMS block size band 9
    number(2639, 1.5678f),              // NDPkBV Peak smoothing ms band 9
    number(2649, 160.0f),               // NDPkBS Peak bass detection band 9
    number(2659, 3.0f),                 // NDPkBP Smoothing bass power band 9
};

constexpr PresetStep kPhaseRotatorA_3009[] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 70.0f),                 // PrFrq Start frequency
    number(259, 500.0f),                // PrSpd Start speed
    number(260, 3.25f),                 // PrRot Number of rotations
    number(261, 0.92f),                 // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPreCompressorAPart1_5001[] = {
    flag(25, 1),  // AgEnable Enabled
    number(27, 54954.906f),  // AgTarget Maximum volume - Band 1
    flag(2608, 0),  // AgMatrix Matrix mode
    number(2609, 0.0f),  // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),  // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 1),  // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),  // AgGateBf Gating based on volume before Pre Amp
    number(274, 27.41153f),  // AgGate Gating level
    number(432, 3.15f),  // AgJmpTr Level jump protection threshold
    number(433, 2.16f),  // AgJmpSt Level jump protection threshold width
    number(444, 0.15f),  // AgLoudVo Allow louder female voices
    flag(276, 0),  // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),  // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),  // AgBS412 Prepare for BS412
    number(350, 0.3f),  // AgStart Startup input level
    number(338, 0.0f),  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),  // AgBands Number of AGC bands
    number(29, 4.276e-06f),  // AgUp_B01 Attack speed - Band 1
    number(31, 0.000165194f),  // AgDn_B01 Decay speed - Band 1
    number(256, 2.4f),  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 2.096e-06f),  // AgUp_B03 Attack speed - Band 3
    number(32, 0.00026822f),  // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
};
constexpr PresetStep kPreCompressorAPart1_3009[] = {
    flag(25, 1),  // AgEnable Enabled
    number(27, 29354.4f),  // AgTarget Maximum volume - Band 1
    flag(2608, 0),  // AgMatrix Matrix mode
    number(2609, 0.0f),  // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),  // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 1),  // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),  // AgGateBf Gating based on volume before Pre Amp
    number(274, 26342.48f),  // AgGate Gating level
    number(432, 2.15f),  // AgJmpTr Level jump protection threshold
    number(433, 1.25f),  // AgJmpSt Level jump protection threshold width
    number(444, 0.15f),  // AgLoudVo Allow louder female voices
    flag(276, 0),  // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),  // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),  // AgBS412 Prepare for BS412
    number(350, 0.44f),  // AgStart Startup input level
    number(338, 0.0f),  // AgUpPush Minimum attack speed near top
    number(254, 2.0f),  // AgBands Number of AGC bands
    number(29, 6.229e-06f),  // AgUp_B01 Attack speed - Band 1
    number(31, 0.000189669f),  // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 1.5783e-05f),  // AgUp_B03 Attack speed - Band 3
    number(32, 5.4e-08f),  // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
};
constexpr PresetStep kPreCompressorAPart2_5001[] = {
    flag(2593, 0),  // AgImpRel Improved Release
    text(2594, "Follow latency"),  // AgBLat AGC block size
    number(277, 0.5f),  // AgChSep Channel separation
    flag(339, 1),  // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),  // AgRelHi Relative expected volume of highs
    number(270, 3.0f),  // AgRelMHi Relative maximum volume of highs
    number(291, 1.0f),  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),  // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),  // AgPeqOn Peq On
    curve(1548, kPreCompressorCurveAgPEQ_5001),  // AgPEQ PEQ
    flag(2728, 1),  // AgSepBOn New style bass AGC
    flag(2745, 0),  // AgSepBDf New style bass AGC - Difference
    number(2747, 0.2f),  // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),  // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 85.0f),  // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),  // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),  // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),  // AHSepHOn New style highs AGC
    number(2749, 1.0f),  // AHSepOff New style highs AGC - extra highs offset
    number(2750, 3.0f),  // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 2940.0f),  // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),  // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),  // AgSepHIR New style highs AGC - increase release speed
};
constexpr PresetStep kPreCompressorAPart2_3009[] = {
    flag(2593, 1),  // AgImpRel Improved Release
    text(2594, "2048"),  // AgBLat AGC block size
    number(277, 0.3f),  // AgChSep Channel separation
    flag(339, 1),  // AgRmPMo Remove remaining peaks in mono
    number(255, 0.92f),  // AgRelHi Relative expected volume of highs
    number(270, 2.38f),  // AgRelMHi Relative maximum volume of highs
    number(291, 1.0f),  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),  // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),  // AgPeqOn Peq On
    curve(1548, kPreCompressorCurveAgPEQ_3009),  // AgPEQ PEQ
    flag(2728, 1),  // AgSepBOn New style bass AGC
    flag(2745, 0),  // AgSepBDf New style bass AGC - Difference
    number(2747, 0.32f),  // AgSepOff New style bass AGC - extra bass offset
    number(2731, 1.3f),  // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 74.0f),  // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),  // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),  // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),  // AHSepHOn New style highs AGC
    number(2749, 1.5f),  // AHSepOff New style highs AGC - extra highs offset
    number(2750, 1.5f),  // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 10000.0f),  // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),  // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),  // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPostAgcCompressorAPart1_5001[] = {
    flag(1260, 1),  // PACEnab Enabled
    flag(1261, 0),  // PACDiff Difference
    number(1885, 1.0f),  // Si1Aggr Aggressiveness
    number(1263, 1000.0f),  // PACRat Ratio
    number(1265, 50.003525f),  // PACDwn Attack (time to drop 86%% in ms)
    number(1264, 99.99882f),  // PACUps Release (time to rise 10 dB in ms)
    number(1533, 10.00005f),  // PACBrak Soft release start
    number(2456, 1.0f),  // PACAtGa Attack Gamma
    number(2457, 1.0f),  // PACRlGa Release Gamma
    number(2493, 0.0f),  // PACUpTr Inertia
    number(2716, 0.0f),  // PACSpri Gass mode
};
constexpr PresetStep kPostAgcCompressorAPart1_3009[] = {
    flag(1260, 1),  // PACEnab Enabled
    flag(1261, 0),  // PACDiff Difference
    number(1885, 10.0f),  // Si1Aggr Aggressiveness
    number(1263, 1000.0f),  // PACRat Ratio
    number(1265, 9.244676f),  // PACDwn Attack (time to drop 86%% in ms)
    number(1264, 105.02503f),  // PACUps Release (time to rise 10 dB in ms)
    number(1533, 25.0f),  // PACBrak Soft release start
    number(2456, 1.3f),  // PACAtGa Attack Gamma
    number(2457, 0.9f),  // PACRlGa Release Gamma
    number(2493, 0.0f),  // PACUpTr Inertia
    number(2716, 0.0f),  // PACSpri Gass mode
};
constexpr PresetStep kPostAgcCompressorAPart2_5001[] = {
    number(1262, 0.79960823f),  // PACThre Relative threshold level
    number(1267, 4.0f),  // PACKnee Knee
    number(1266, 0.1f),  // PACGat Gate level
    number(1268, 2097152.0f),  // PACLim Limit level
    number(2701, 70.0f),  // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    number(1269, 0.0f),  // PACChSe Channel separation
    text(1532, "Peak"),  // PACDete Detection type
    number(1531, 0.7f),  // PACFB Feedback
    number(1877, 2.0f),  // PACLook Look-ahead time
    number(2505, 0.03f),  // Si1LimD Limiter attack distortion
    flag(1808, 0),  // PACFAOn Fast Attack enabled
    number(1809, 2.0f),  // PACFARat Fast Attack Ratio
    number(1854, 4.0f),  // PACFMin Loud burst minimum drop band 10
    number(1850, 1.5f),  // PACFAttF Fast Attack
    number(1851, 1.0f),  // PACFRelF Fast Release speedup
    number(1272, 1.0f),  // PACDyRi Dynamic release speed
    number(1273, 0.7f),  // PACDyRi Dynamic release to 0 dB
};
constexpr PresetStep kPostAgcCompressorAPart2_3009[] = {
    number(1262, 0.5f),  // PACThre Relative threshold level
    number(1267, 0.0f),  // PACKnee Knee
    number(1266, 0.1f),  // PACGat Gate level
    number(1268, 250926.67f),  // PACLim Limit level
    number(2701, 70.0f),  // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    number(1269, 0.0f),  // PACChSe Channel separation
    text(1532, "Peak"),  // PACDete Detection type
    number(1531, 0.6f),  // PACFB Feedback
    number(1877, 3.0f),  // PACLook Look-ahead time
    number(2505, 0.03f),  // Si1LimD Limiter attack distortion
    flag(1808, 1),  // PACFAOn Fast Attack enabled
    number(1809, 1.25f),  // PACFARat Fast Attack Ratio
    number(1854, 4.0f),  // PACFMin Loud burst minimum drop band 10
    number(1850, 70.36522f),  // PACFAttF Fast Attack
    number(1851, 1.0f),  // PACFRelF Fast Release speedup
    number(1272, 1.0f),  // PACDyRi Dynamic release speed
    number(1273, 0.0f),  // PACDyRi Dynamic release to 0 dB
};
constexpr PresetStep kPostAgcCompressorAPart3_5001[] = {
    number(2613, 10.0f),  // PACRmsBS RMS block size
    number(2614, 1.5678f),  // PACPkBV Peak smoothing
    number(2615, 160.0f),  // PACPkBS Peak bass detection
    number(2616, 3.0f),  // PACPkBP Smoothing bass power
    flag(1270, 1),  // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),  // PACB1770 ITU-BS.1770 Head
    flag(1274, 1),  // PACPeqOn Peq On
    curve(1275, kPostAgcCompressorCurvePACPEQ_5001),  // PACPEQ PEQ
};
constexpr PresetStep kPostAgcCompressorAPart3_3009[] = {
    number(2613, 10.0f),  // PACRmsBS RMS block size
    number(2614, 1.5678f),  // PACPkBV Peak smoothing
    number(2615, 160.0f),  // PACPkBS Peak bass detection
    number(2616, 3.0f),  // PACPkBP Smoothing bass power
    flag(1270, 1),  // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),  // PACB1770 ITU-BS.1770 Head
    flag(1274, 1),  // PACPeqOn Peq On
    curve(1275, kPostAgcCompressorCurvePACPEQ_3009),  // PACPEQ PEQ
};

constexpr PresetStep kStereoAPart1_5001[] = {
    flag(14, 1),  // StEnable Enabled
    flag(225, 1),  // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),  // StAzLim AZIMUTH limit
    number(18, 2.0f),  // StAzSpd AZIMUTH change speed
    flag(227, 0),  // StBoosEn Stereo Boost Enabled
    flag(242, 1),  // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),  // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.0f),  // StBoStr Stereo Boost strength
    number(229, 3.0f),  // StBoMxIn Stereo Boost maximum amplification
};
constexpr PresetStep kStereoAPart1_3009[] = {
    flag(14, 1),  // StEnable Enabled
    flag(225, 0),  // StAzimEn Stereo AZIMUTH Enabled
    number(17, 66.0f),  // StAzLim AZIMUTH limit
    number(18, 0.6f),  // StAzSpd AZIMUTH change speed
    flag(227, 0),  // StBoosEn Stereo Boost Enabled
    flag(242, 0),  // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),  // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.0f),  // StBoStr Stereo Boost strength
    number(229, 1.23f),  // StBoMxIn Stereo Boost maximum amplification
};
constexpr PresetStep kStereoDelayA_3009[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.0f),                 // StDlLvl Boost
    number(2802, 15.0f),                // StDlChan Delay
    number(2804, 0.33f),                // StDlMax Limit below
    number(2805, 0.66f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 10.0f),                // StDlHipS Highpass start frequency
    number(2814, 30.0f),                // StDlHipE Highpass stop frequency
    number(2815, 2500.0f),              // StDlLopS Lowpass start frequency
    number(2816, 16000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.43f),                // StDlLopL Lowpass end level
    number(2826, 0.4f),                 // StDlPVES Peak detection volume effect strength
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

constexpr PresetStep kEqualizerA_3009[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurveEqPeq_3009),// EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3A_3009[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 1.416512f),            // Mb3Dens Density
    number(1891, 1.4328349f),           // Mb3Aggr Aggressiveness
    number(830, 17.780752f),            // Mb3Drive Drive
    number(831, 0.1f),                  // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 2.2966614f),           // Mb3RelM Release multiplier
    number(1882, 2.2306566f),           // Mb3ReHM Release Hold multiplier
    flag(1893, 1),                      // Mb3HiMed Hide median
    number(829, 6.0f),                  // Mb3Bands Number of bands
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
    number(1879, 0.2f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.05f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.8f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
    number(833, 54.739204f),            // Mb3Frq01 Center frequency band 1
    number(903, 7.9958572f),            // Si2Rat Ratio band 1
    number(913, 251.25873f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 443.52084f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 25.0f),                 // Si2Brak Soft release start band 1
    number(834, 109.70997f),            // Mb3Frq02 Center frequency band 2
    number(904, 7.999818f),             // Si2Rat Ratio band 2
    number(914, 254.38046f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 456.15237f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 25.0f),                 // Si2Brak Soft release start band 2
    number(835, 250.02835f),            // Mb3Frq03 Center frequency band 3
    number(905, 7.5836744f),            // Si2Rat Ratio band 3
    number(915, 249.12677f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 448.40424f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 25.0f),                 // Si2Brak Soft release start band 3
    number(836, 975.0531f),             // Mb3Frq04 Center frequency band 4
    number(906, 6.9425125f),            // Si2Rat Ratio band 4
    number(916, 130.70035f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 322.12613f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 25.0f),                 // Si2Brak Soft release start band 4
    number(837, 3700.083f),             // Mb3Frq05 Center frequency band 5
    number(907, 8.045982f),             // Si2Rat Ratio band 5
    number(917, 69.81478f),             // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 428.7089f),             // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 25.0f),                 // Si2Brak Soft release start band 5
    number(838, 7500.8784f),            // Mb3Frq06 Center frequency band 6
    number(908, 7.9964676f),            // Si2Rat Ratio band 6
    number(918, 74.597244f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 178.5182f),             // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 25.0f),                 // Si2Brak Soft release start band 6
    number(839, 8099.9546f),            // Mb3Frq07 Center frequency band 7
    number(909, 7.998614f),             // Si2Rat Ratio band 7
    number(919, 89.34989f),             // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 962.8458f),             // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(840, 18000.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 1000.0f),               // Si2Rat Ratio band 8
    number(920, 4.1558e-05f),           // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(841, 21000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 1000.0f),               // Si2Rat Ratio band 9
    number(921, 8.1278e-05f),           // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(893, 25917.203f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 1843.3248f),            // Mb3Gat Gate level band 1
    number(963, 73472.0f),              // Mb3Lim Limit level band 1
    number(2703, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 0.79f),                 // Mb3AmpO Output Level band 1
    number(894, 31153.836f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 1382.5051f),            // Mb3Gat Gate level band 2
    number(964, 116135.24f),            // Mb3Lim Limit level band 2
    number(2704, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.0f),                  // Mb3AmpO Output Level band 2
    number(895, 18742.398f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 190.61671f),            // Mb3Gat Gate level band 3
    number(965, 156466.92f),            // Mb3Lim Limit level band 3
    number(2705, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.09f),                 // Mb3AmpO Output Level band 3
    number(896, 16969.928f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 154372.78f),            // Mb3Lim Limit level band 4
    number(2706, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 0.94f),                 // Mb3AmpO Output Level band 4
    number(897, 17223.195f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 65560.89f),             // Mb3Lim Limit level band 5
    number(2707, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 0.84f),                 // Mb3AmpO Output Level band 5
    number(898, 15103.513f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 462.84113f),            // Mb3Gat Gate level band 6
    number(968, 58964.195f),            // Mb3Lim Limit level band 6
    number(2708, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 0.87f),                 // Mb3AmpO Output Level band 6
    number(899, 16601.805f),            // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 2.5741894f),            // Mb3Gat Gate level band 7
    number(969, 41395.68f),             // Mb3Lim Limit level band 7
    number(2709, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.13f),                 // Mb3AmpO Output Level band 7
    number(900, 1.0f),                  // Mb3Thre Threshold level band 8
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 3.8565624f),            // Mb3Gat Gate level band 8
    number(970, 8192.0f),               // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 0.99f),                 // Mb3AmpO Output Level band 8
    number(901, 1.0f),                  // Mb3Thre Threshold level band 9
    number(951, 0.0f),                  // Si2Knee Knee band 9
    number(961, 0.52177197f),           // Mb3Gat Gate level band 9
    number(971, 8192.0f),               // Mb3Lim Limit level band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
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
};

constexpr PresetStep kMultibandCompressor3A_3009_2[] = {
    number(993, 10.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.6f),                 // Mb3FlatV Flat band tops value band 1
    number(984, 8.0f),                  // Mb3Steep Steepness left band 2
    number(994, 12.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.6f),                 // Mb3FlatV Flat band tops value band 2
    number(985, 12.0f),                 // Mb3Steep Steepness left band 3
    number(995, 12.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.6f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 12.0f),                 // Mb3Steep Steepness left band 4
    number(996, 12.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.6f),                 // Mb3FlatV Flat band tops value band 4
    number(987, 14.0f),                 // Mb3Steep Steepness left band 5
    number(997, 6.0f),                  // Mb3Steep Steepness right band 5
    number(2775, 0.6f),                 // Mb3FlatV Flat band tops value band 5
    number(988, 33.0f),                 // Mb3Steep Steepness left band 6
    number(998, 44.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 16.0f),                 // Mb3Steep Steepness left band 7
    number(999, 23.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 1.0f),                 // Mb3FlatV Flat band tops value band 7
    number(990, 27.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 21.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 23.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.18907017f),          // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.027923448f),         // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.001184728f),         // Mb3Coup Band 1 coupling to band 4
    number(2885, 5.3555e-05f),          // Mb3Coup Band 1 coupling to band 5
    number(2886, 1.8684e-05f),          // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.20699182f),          // Mb3Coup Band 2 coupling to band 1
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.14768831f),          // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.006266082f),         // Mb3Coup Band 2 coupling to band 4
    number(2895, 0.000283253f),         // Mb3Coup Band 2 coupling to band 5
    number(2896, 9.8818e-05f),          // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.0f),                 // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 1),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.030819561f),         // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.14768831f),          // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
    number(2904, 0.04242775f),          // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.00191791f),          // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.000669002f),         // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.0f),                 // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 0.001309359f),         // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.006266082f),         // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.042427737f),         // Mb3Coup Band 4 coupling to band 3
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.04520414f),          // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.01570924f),          // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.0f),                 // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 5.9192e-05f),          // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.000283253f),         // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.00191791f),          // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.04520414f),          // Mb3Coup Band 5 coupling to band 4
    number(2925, 1.0f),                 // Mb3Coup Band 5 coupling to band 5
    number(2926, 0.31882322f),          // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.0f),                 // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.0f),                 // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.0f),                 // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),                      // Mb3CoupN Band 5 coupling normalize
    number(2931, 2.295e-06f),           // Mb3Coup Band 6 coupling to band 1
    number(2932, 1.098e-05f),           // Mb3Coup Band 6 coupling to band 2
    number(2933, 7.4346e-05f),          // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.001752294f),         // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.03876401f),          // Mb3Coup Band 6 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3A_3009_3[] = {
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 4.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 3.5f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 1.9f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 1.2f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.03f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.4f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.1f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
};

constexpr PresetStep kOutputFilterA_3009[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 30.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "2"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 16000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kBassBoostA_3009[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.56f),                // BbDrive Drive
    number(529, 0.2f),                  // BbStren Strength
    number(247, 74.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 200.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 200.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 280.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 0.8f),                  // BbClp Clip level
    flag(253, 0),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSinglebandCompressor2APart1_5001[] = {
    flag(549, 1),  // Si2Enab Enabled
    flag(550, 0),  // Si2Diff Difference
    number(1887, 1.0f),  // Si2Dens Density
    number(1888, 1.0f),  // Si2Aggr Aggressiveness
    number(553, 60.281105f),  // Si2Rat Ratio
    number(555, 0.7542684f),  // Si2Dwn Attack (time to drop 86%% in ms)
    number(554, 160.00099f),  // Si2Ups Release (time to rise 10 dB in ms)
    number(824, 0.0f),  // Si2Brak Soft release start
    number(2458, 1.0f),  // Si2AtGa Attack Gamma
    number(2459, 1.0f),  // Si2RlGa Release Gamma
    number(2494, 0.0f),  // Si2UpTr Inertia
    number(2717, 0.0f),  // Si2Spri Gass mode
};
constexpr PresetStep kSinglebandCompressor2APart1_3009[] = {
    flag(549, 1),  // Si2Enab Enabled
    flag(550, 0),  // Si2Diff Difference
    number(1887, 0.99573845f),  // Si2Dens Density
    number(1888, 1.0f),  // Si2Aggr Aggressiveness
    number(553, 1.0f),  // Si2Rat Ratio
    number(555, 4.0f),  // Si2Dwn Attack (time to drop 86%% in ms)
    number(554, 250.0f),  // Si2Ups Release (time to rise 10 dB in ms)
    number(824, 25.0f),  // Si2Brak Soft release start
    number(2458, 1.0f),  // Si2AtGa Attack Gamma
    number(2459, 1.0f),  // Si2RlGa Release Gamma
    number(2494, 0.0f),  // Si2UpTr Inertia
    number(2717, 0.0f),  // Si2Spri Gass mode
};
constexpr PresetStep kSinglebandCompressor2APart2_5001[] = {
    number(551, 0.65078664f),  // Si2Amp Singleband Drive
    number(823, 1.1f),  // Si2AmpO Output Level
    number(552, 25657.873f),  // Si2Thre Threshold level
    number(557, 2.0f),  // Si2Knee Knee
    number(556, 0.1f),  // Si2Gat Gate level
    number(558, 43268.72f),  // Si2Lim Limit level
    number(2702, 70.0f),  // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    number(559, 0.0f),  // Si2ChSe Channel separation
    text(822, "Peak"),  // Si2Dete Detection type
};
constexpr PresetStep kSinglebandCompressor2APart2_3009[] = {
    number(551, 1.0f),  // Si2Amp Singleband Drive
    number(823, 1.0f),  // Si2AmpO Output Level
    number(552, 16384.0f),  // Si2Thre Threshold level
    number(557, 0.0f),  // Si2Knee Knee
    number(556, 0.1f),  // Si2Gat Gate level
    number(558, 13908.235f),  // Si2Lim Limit level
    number(2702, 66.75382f),  // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    number(559, 0.0f),  // Si2ChSe Channel separation
    text(822, "RMS (improved)"),  // Si2Dete Detection type
};
constexpr PresetStep kSinglebandCompressor2APart3_5001[] = {
    number(821, 1.0f),  // Si2FB Feedback
    number(1878, 2.0f),  // Si2Look Look-ahead time
    number(2506, 0.03f),  // Si2LimD Limiter attack distortion
    flag(1806, 0),  // Si2FAOn Fast Attack enabled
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
    flag(560, 1),  // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),  // Si2B1770 ITU-BS.1770 Head
    flag(564, 1),  // Si2PeqOn Peq On
    curve(565, kSinglebandCompressor2CurveSi2PEQ_5001),  // Si2PEQ PEQ
};
constexpr PresetStep kSinglebandCompressor2APart3_3009[] = {
    number(821, 1.0f),  // Si2FB Feedback
    number(1878, 2.0f),  // Si2Look Look-ahead time
    number(2506, 0.03f),  // Si2LimD Limiter attack distortion
    flag(1806, 0),  // Si2FAOn Fast Attack enabled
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
    flag(560, 0),  // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),  // Si2B1770 ITU-BS.1770 Head
    flag(564, 1),  // Si2PeqOn Peq On
    curve(565, kSinglebandCompressor2CurveSi2PEQ_3009),  // Si2PEQ PEQ
};

constexpr PresetStep kLossyCompressionOutputOptimizationA_3009[] = {
    flag(278, 1),                       // LoEnab Enabled
    number(279, 25.03f),                // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kCommonC_3009[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.2f),                    // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "2048"),                 // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.79f),                // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 1.28f),                // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 1),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.0f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 160.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loudness
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 131072.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(436, 0),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 0),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    number(397, 5.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.59f),                // LdBsSlop Extra loudness - New Bass Protection - Sloppy follow-up
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 200.0f),                // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 320.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.8f),                  // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.65f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new)
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.27863947f),           // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 1.6f),                 // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    number(465, 2.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.25f),                 // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.35f),                 // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud highs
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kFlat64),// ClPEQ PER
    flag(434, 0),                       // LdDivezo Extra loudness - Ruriravuvo enabled
    number(435, 0.91f),                 // LdStokLv Extra loudness - Ruriravuvo output level (if no MPX output)
    number(2164, 1.0f),                 // StokLoos Extra loudness - Ruriravuvo - Allow some overshoots
    flag(2588, 0),                      // LdStokSm Extra loudness - Ruriravuvo - CPU - skip smoothing
    flag(2589, 1),                      // LdStokSF Extra loudness - Ruriravuvo - CPU - faster smoothing
    number(2590, 2.0f),                 // LdStokAQ Extra loudness - Ruriravuvo - CPU - audio quality
};

}  // namespace

const PresetSegment body_5001[] = {
    kBs412B412OnOffB412Amp1B412Tar0, kSinglebandCompressor412Up2_2565eMinus05, kBS412B_5001,
    kCommonA_5001, kDeclipperAPart1_5001, kDeclipperAPart2_5001_3009,
    kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGateA_5001, kFmHissFmHiEnabOffFmHiHiMe7_5,
    kZadozerEdovovuz2A_5001, kZadozerEdovovuz2XpMult0_88, kZadozerEdovovuz2XpDetct0_2V2,
    kZadozerEdovovuz2XpSmR0_15, kZadozerEdovovuz2Si2DiffOnV6, kZadozerEdovovuz2XpRsLMul1V2,
    kZadozerEdovovuz2XpRsLMul00062V3, kZadozerEdovovuz2XpRsLMul00062V2,
    kZadozerEdovovuz2Mb3Frq0126V2, kZadozerEdovovuz2Mb3Frq0126, kZadozerEdovovuz2NDChSe0V3,
    kZadozerEdovovuz2NDChSe0V2, kPreCompressorAPart1_5001, kPreCompressorAPart2_5001,
    kPreCompressorBassAbEnabOffAbRmPA1, kPostAgcCompressorAPart1_5001,
    kPostAgcCompressorAPart2_5001, kPostAgcCompressorAPart3_5001, kStereoAPart1_5001,
    kStereoStBoMxIn1StImPhas1, kChannelDelayStAzFakeOffStAzChan0, kEqualizerEqOnOff,
    kMultibandCompressor3A_5001, kMultibandCompressor3MbRlGa1, kMultibandCompressor3Mb3FAOnOffV5,
    kMultibandCompressor3Mb3FAOnOff, kMultibandCompressor3A_5001_2, kMultibandCompressor3Mb3ChSe0,
    kOldMultibandMbEnableOffMbEnEqOff, kMultibandCompressorMbFiDow0_0007,
    kOldMultibandMbFiDow0_0007, kMultibandCompressorMbEquB071, kOutputFilterA_5001,
    kBassBoostBbEnableOffBbStren1, kPhaseRotatorA_5001, kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2,
    kSinglebandCompressor2APart1_5001, kSinglebandCompressor2APart2_5001,
    kSinglebandCompressor2APart3_5001,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75, kCommonC_5001,
};

const PresetSegment body_3009[] = {
    kPNRA_3009, kDeclipperAPart1_3009, kDeclipperAPart2_5001_3009, kDelossifierDLPrEnabOnDLPrEff2,
    kNoiseGateA_3009, kFmHissFmHiEnabOffFmHiHiMe7_5021214, kCommonA_3009, kZadozerEdovovuz2A_3009,
    kZadozerEdovovuz2XpSmR0_15, kZadozerEdovovuz2A_3009_2, kZadozerEdovovuz2XpRsLMul00077V4,
    kZadozerEdovovuz2A_3009_3, kPhaseRotatorA_3009, kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256,
    kPreCompressorAPart1_3009, kPreCompressorAPart2_3009, kPreCompressorBassAbEnabOffAbRelMax2,
    kPostAgcCompressorAPart1_3009, kPostAgcCompressorAPart2_3009, kPostAgcCompressorAPart3_3009,
    kStereoAPart1_3009, kStereoStBoMxIn1StImPhas1, kStereoDelayA_3009,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizerA_3009, kMultibandCompressor3A_3009,
    kMultibandCompressor3MbRlGa1, kMultibandCompressor3Mb3FAOnOffV5,
    kMultibandCompressor3Mb3FAOnOff, kMultibandCompressor3A_3009_2, kMultibandCompressor3Mb3Coup1V7,
    kMultibandCompressor3Mb3Coup1V3, kMultibandCompressor3A_3009_3, kMultibandCompressor3Mb3Look0,
    kMultibandCompressor3MB3PkBS160, kOldMultibandMbEnableOffMbEnEqOn,
    kOldMultibandMbFiDow0_23633708, kMultibandCompressorMbClpB012_0671854V2,
    kOldMultibandMbFiDow0_0007, kMultibandCompressorMbEquB071_2989281, kOutputFilterA_3009,
    kBassBoostA_3009, kSinglebandCompressor2APart1_3009, kSinglebandCompressor2APart2_3009,
    kSinglebandCompressor2APart3_3009,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationA_3009, kFinalLimiterFiLiEnabOnFiLiPrAm1_75, kCommonC_3009,
};

}  // namespace vantrel::body_tables
