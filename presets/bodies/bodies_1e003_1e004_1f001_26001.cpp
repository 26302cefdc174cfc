// The preset bodies of presets 0x1e003, 0x1e004, 0x1f001 and 0x26001 (Generic
// and Web): every setting, curve points included, in body order. 0x1e004 is
// 0x1e003 with Multiband Compressor 5 switched on, its own band compression
// and spectral balance values and a lower declipper quality. 0x1f001 has the
// layout of 0x1e003 with a stereo switch, without Dovo Duze, spectral balance
// compensation and a few loudness rows, and with its multiband limiter
// switches set later. 0x26001 has the layout of 0x1e003 with Dovo Duze ahead
// of the multiband compressors (two rows more), one more Multiband Compressor
// 5 row and the lossy FM pair. Stretches that several bodies set alike are one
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

constexpr auto kPhaseEqualizerCurve_1f001 = curve_points<256>({
    at(0, {59.387756f, 59.387756f}, kChosen),
    run(2, 4, 58.77551f, kChosen),
    run(5, 7, 58.231293f, kChosen),
    at(8, {56.598637f, 56.598637f}, kChosen),
    run(10, 12, 55.510204f, kChosen),
    at(13, {53.87755f, 53.87755f, 52.789116f}, kChosen),
    at(16, {52.789116f, 51.70068f, 51.70068f, 50.612244f, 50.612244f, 49.523808f, 48.97959f, 48.97959f}, kChosen),
    at(24, {48.45138f, 48.45138f, 47.39496f, 46.866745f, 46.866745f, 45.810326f, 45.282112f, 44.753902f}, kChosen),
    at(32, {44.753902f, 43.69748f, 43.169266f, 42.641056f, 42.112846f, 41.584633f, 41.056423f, 40.52821f}, kChosen),
    at(40, {40.0f, 39.489796f, 38.97959f, 38.469387f, 37.959183f, 37.44898f, 36.938774f, 36.42857f}, kChosen),
    at(48, {35.918365f, 35.408165f, 34.89796f, 34.387756f, 33.877552f, 33.367348f, 32.857143f, 32.34694f}, kChosen),
    at(56, {31.836735f, 31.32653f, 30.816326f, 30.306122f, 29.795918f, 29.285715f, 28.77551f, 28.265306f}, kChosen),
    at(64, {27.755102f, 27.34694f, 26.938776f, 26.530613f, 26.12245f, 25.714287f, 25.306124f, 24.89796f}, kChosen),
    at(72, {24.489798f, 24.081635f, 24.285715f, 23.854876f, 23.424036f, 22.993198f, 22.562359f, 22.13152f}, kChosen),
    at(80, {21.70068f, 21.269842f, 20.839003f, 20.408163f, 20.030233f, 19.652306f, 19.274376f, 18.896448f}, kChosen),
    at(88, {18.518518f, 18.140589f, 17.762661f, 17.384731f, 17.006802f, 16.628874f, 16.250944f, 15.873015f}, kChosen),
    at(96, {15.495087f, 15.117158f, 14.739229f, 14.3612995f, 13.983371f, 13.605442f, 13.227513f, 12.849585f}, kChosen),
    at(104, {12.471655f, 12.093726f, 11.715797f, 11.337869f, 10.959939f, 10.58201f, 10.204082f, 9.818594f}, kChosen),
    at(112, {9.433106f, 9.047619f, 8.662131f, 8.276644f, 7.8911567f, 7.505669f, 7.1201816f, 6.7346945f}, kChosen),
    at(120, {6.349207f, 5.9637194f, 5.578232f, 5.1927443f, 4.8072567f, 4.421769f, 4.036282f, 3.6507945f}, kChosen),
    at(128, {3.265307f, 2.9478467f, 2.6303864f, 2.312926f, 1.9954658f, 1.6780055f, 1.3605452f, 1.0430849f}, kChosen),
    at(136, {0.72562456f, 0.4081643f}, kChosen),
    run(138, 250, 0.0f, kChosen),
    run(251, 255, 0.4081643f, kGiven)});

constexpr auto kPreCompressorCurve_1f001 = curve_points<256>({
    at(0, {-3.346939f, -3.346939f}, kChosen),
    run(2, 4, -3.1020412f, kChosen),
    run(5, 7, -2.9387755f, kChosen),
    run(8, 18, -2.8571434f, kChosen),
    at(19, {-2.7346938f, -2.7346938f, -2.689168f, -2.666405f, -2.666405f}, kChosen),
    at(24, {-2.620879f, -2.620879f, -2.5753531f, -2.5525901f, -2.5525901f, -2.507064f, -2.4843013f, -2.4615383f}, kChosen),
    at(32, {-2.4615383f, -2.4160123f, -2.3932493f, -2.3704865f, -2.3477235f, -2.3249605f, -2.3021975f, -2.2794347f}, kChosen),
    at(40, {-2.2566717f, -2.2339087f, -2.2111456f, -2.1883826f, -2.1656199f, -2.1428568f}, kChosen),
    run(46, 48, -2.1224484f, kChosen),
    at(49, {-2.1150274f, -2.1076062f, -2.1001852f, -2.0927641f, -2.085343f, -2.0779219f, -2.0705009f}, kChosen),
    at(56, {-2.0630796f, -2.0556586f, -2.0482373f, -2.0408163f, -1.9941692f, -1.947522f, -1.9008749f, -1.8542278f}, kChosen),
    at(64, {-1.8075806f, -1.7609334f, -1.7142863f, -1.5510206f, -1.469387f, -1.469387f, -1.7142863f, -1.6734695f}, kChosen),
    at(72, {-1.6326528f, -1.2244892f, -1.2244892f, -1.0612249f, -0.9931977f, -0.9251704f, -0.85714316f, -0.7891159f}, kChosen),
    at(80, {-0.72108865f, -0.6530614f, -0.4897957f, -0.4897957f, 0.0816332f, 0.0816332f, 0.4081635f, 0.612245f}, kChosen),
    at(88, {0.81632656f, 1.020408f, 1.2244896f, 1.4285711f, 1.6326526f, 1.8367342f}, kChosen),
    run(94, 100, 2.0408163f, kChosen),
    at(101, {1.7959185f, 1.6989797f, 1.6020409f}, kChosen),
    at(104, {1.5051022f, 1.4081633f, 1.3112246f, 1.2142857f, 1.117347f, 1.0204082f, 0.92346936f, 0.8265306f}, kChosen),
    at(112, {0.7295918f, 0.632653f, 0.5357142f, 0.4387754f, 0.3418366f, 0.2448978f}, kChosen),
    run(118, 133, 0.1632646f, kChosen),
    run(134, 143, 0.2448978f, kChosen),
    at(144, {0.2653061f, 0.2857144f, 0.3061228f}, kChosen),
    run(147, 160, 0.2448978f, kChosen),
    at(161, {0.4081635f, 0.50000024f, 0.59183705f, 0.6836738f, 0.77551055f, 0.8673473f, 0.95918405f}, kChosen),
    at(168, {1.0510209f, 1.1428576f, 1.2346944f, 1.3265312f, 1.4183679f, 1.5102047f, 1.6020414f, 1.6938782f}, kChosen),
    at(176, {1.785715f, 1.8775517f, 2.0408163f, 2.1457727f, 2.250729f, 2.3556852f, 2.4606414f, 2.5655978f}, kChosen),
    at(184, {2.670554f, 2.7755103f, 2.857143f, 2.9271138f, 2.9970846f, 3.0670555f, 3.1370263f, 3.206997f}, kChosen),
    at(192, {3.2769678f, 3.3469386f}, kChosen),
    run(194, 207, 3.591837f, kChosen),
    at(208, {3.4285712f, 3.4285712f, 3.3469384f, 3.265306f, 0.0f, 3.1020408f, 2.9795918f, 2.857143f}, kChosen),
    at(216, {2.734694f, 2.612245f, 2.4897962f, 2.3673472f, 2.2448983f, 2.1224494f, 1.7142853f, 1.644712f}, kChosen),
    at(224, {1.5751387f, 1.5055654f, 1.4359921f, 1.3664188f, 1.2968456f, 1.2272723f, 1.157699f, 1.0881257f}, kChosen),
    at(232, {1.0185524f, 0.9489791f, 0.8794058f, 0.8098325f, 0.74025923f, 0.67068595f, 0.60111266f, 0.5315394f}, kChosen),
    at(240, {0.46196607f, 0.39239278f, 0.32281947f, 0.2532462f, 0.1836729f}, kChosen),
    run(245, 255, 0.1632646f, kChosen)});

constexpr auto kEqualizerCurve_1f001 = curve_points<256>({
    at(0, {-0.1224493f, -0.1224493f}, kChosen),
    run(2, 4, 2.265306f, kChosen),
    run(5, 7, 3.0612245f, kChosen),
    run(8, 12, 3.1224494f, kChosen),
    at(13, {2.938776f, 2.938776f, 2.9455788f}, kChosen),
    at(16, {2.9455788f, 2.9523814f, 2.9523814f, 2.9591842f, 2.9591842f, 2.965987f, 2.9693882f, 2.9693882f}, kChosen),
    at(24, {2.976191f, 2.976191f, 2.9829936f, 2.9863951f, 2.9863951f, 2.9931977f, 2.9965992f, 3.0000005f}, kChosen),
    at(32, {3.0000005f, 3.0068033f, 3.0102046f, 3.0136058f, 3.0170074f, 3.0204086f, 3.02381f, 3.0272114f}, kChosen),
    at(40, {3.0306127f, 3.034014f, 3.0374155f, 3.0408168f, 3.044218f, 3.0476196f, 3.0510209f, 3.0544221f}, kChosen),
    at(48, {3.0578237f, 3.061225f, 3.0646262f, 3.0680277f, 3.071429f, 3.0748303f, 3.0782318f, 3.081633f}, kChosen),
    at(56, {3.0850344f, 3.088436f, 3.0918372f, 3.0952384f, 3.09864f, 3.1020412f, 3.1054425f, 3.108844f}, kChosen),
    at(64, {3.1122453f, 3.1156466f, 3.119048f, 3.1224494f, 2.9999995f, 2.9081628f, 2.8163261f, 2.7244895f}, kChosen),
    at(72, {2.6326528f, 2.7244895f, 2.62585f, 2.5272107f, 2.4285712f, 2.329932f, 2.2312925f, 2.132653f}, kChosen),
    at(80, {2.0340137f, 1.9353743f, 1.8367349f, 1.7317786f, 1.6268224f, 1.521866f, 1.4169097f, 1.3119534f}, kChosen),
    at(88, {1.2069972f, 1.1020409f, 0.99708456f, 0.8921282f, 0.78717196f, 0.6822157f, 0.57725936f, 0.4723031f}, kChosen),
    run(96, 101, 0.3673468f, kChosen),
    at(102, {0.4504372f, 0.53352755f}, kChosen),
    at(104, {0.616618f, 0.69970834f, 0.7827987f, 0.86588913f, 0.9489795f, 1.0320699f, 1.1151603f, 1.1982507f}, kChosen),
    at(112, {1.2813411f, 1.3644315f, 1.4475218f}, kChosen),
    run(115, 119, 1.5306122f, kChosen),
    at(120, {1.5714285f, 1.6122448f, 1.6530612f, 1.6938775f, 1.7346938f, 1.7755101f, 1.8163264f, 1.8571427f}, kChosen),
    run(128, 130, 1.897959f, kChosen),
    at(131, {1.8734692f, 1.8489794f, 1.8244896f, 1.7999998f, 1.7755101f}, kChosen),
    at(136, {1.7510202f, 1.7265304f, 1.7020407f, 1.6775508f, 1.653061f, 1.6285713f, 1.6040815f, 1.5795916f}, kChosen),
    at(144, {1.5551019f, 1.5306121f, 1.5061222f, 1.4816325f, 1.4571427f, 1.432653f, 1.4081631f, 1.3836733f}, kChosen),
    at(152, {1.3591835f, 1.3346937f, 1.3102039f, 1.2857141f, 1.2612244f, 1.2367345f, 1.2122447f, 1.187755f}, kChosen),
    at(160, {1.1632651f, 1.1387753f, 1.1142856f, 1.0897958f, 1.065306f}, kChosen),
    run(165, 170, 1.0408162f, kChosen),
    at(171, {1.0797772f, 1.1187383f, 1.1576993f, 1.1966603f, 1.2356213f}, kChosen),
    at(176, {1.2745824f, 1.3135434f, 1.3525045f, 1.3914655f, 1.4304266f, 1.4693875f, 1.5083486f, 1.5473096f}, kChosen),
    at(184, {1.5862707f, 1.6252317f, 1.6641928f, 1.7031538f, 1.7421149f, 1.7810758f, 1.8200369f, 1.858998f}, kChosen),
    at(192, {1.897959f, 1.897959f, 1.9428569f, 1.987755f, 2.0326529f, 2.077551f, 2.1224487f, 2.1673467f}, kChosen),
    at(200, {2.2122447f, 2.2571425f, 2.3020406f, 2.3469386f, 2.3918364f, 2.4367344f, 2.4816325f, 2.5265303f}, kChosen),
    run(208, 211, 2.5714283f, kChosen),
    at(212, {0.0f}, kGiven),
    run(213, 216, 2.6326528f, kChosen),
    run(217, 232, 2.6938777f, kChosen),
    at(233, {2.7244897f}, kChosen),
    run(234, 255, 2.7551017f, kChosen)});

constexpr auto kSinglebandCompressor2Curve_1f001 = curve_points<256>({
    at(0, {-1.3061228f, -1.3061228f}, kChosen),
    run(2, 4, -11.510204f, kChosen),
    run(5, 7, -10.748299f, kChosen),
    at(8, {-9.632653f, -9.632653f}, kChosen),
    run(10, 12, -9.061224f, kChosen),
    at(13, {-8.163265f, -8.163265f, -7.6734695f}, kChosen),
    at(16, {-7.6734695f, -6.7346945f, -6.7346945f, -5.877551f, -5.877551f, -4.3265305f, -4.0408163f, -4.0408163f}, kChosen),
    at(24, {-1.8775506f, -1.8775506f, 0.7346935f, 0.8979592f, 0.8979592f, 1.6326528f, 1.4693874f, 1.6326528f}, kChosen),
    at(32, {1.6326528f, 2.2857141f, 2.0408163f, 2.1224494f}, kChosen),
    run(36, 54, 3.265306f, kChosen),
    at(55, {3.210884f}, kChosen),
    at(56, {3.1564627f, 3.1020408f}, kChosen),
    run(58, 60, 3.265306f, kChosen),
    at(61, {3.2244897f, 3.1836734f, 3.0204082f}, kChosen),
    at(64, {2.9387755f, 2.9387755f, 2.857143f, 2.8163266f, 2.7755103f, 2.857143f, 2.6938777f, 2.6530614f}, kChosen),
    run(72, 75, 2.612245f, kChosen),
    at(76, {2.3129253f, 2.1768708f, 2.0408163f, 1.9591831f}, kChosen),
    at(80, {1.7414969f, 1.605442f, 1.4693874f, 1.3877549f, 1.1428571f, 1.0612246f, 0.7346935f, 0.3265311f}, kChosen),
    at(88, {0.0f, -0.2448978f, -0.4081635f, -0.5714293f, -0.9795914f, -1.3061228f, -1.9591842f, -2.4489799f}, kChosen),
    at(96, {-11.918367f}, kChosen),
    run(97, 99, -12.0f, kChosen),
    at(100, {-11.510204f, -11.510204f, -11.428571f, -11.346939f}, kChosen),
    at(104, {-11.265306f}, kChosen),
    run(105, 127, -12.0f, kChosen),
    at(128, {-11.999999f}, kGiven),
    run(129, 140, -12.0f, kChosen),
    at(141, {-11.918367f, -11.918367f, -12.0f}, kChosen),
    at(144, {-12.0f, -12.000001f}, kChosen),
    run(146, 158, -12.0f, kChosen),
    run(159, 162, -11.836735f, kChosen),
    run(163, 166, -11.918367f, kChosen),
    run(167, 208, -12.0f, kChosen),
    at(209, {-11.995703f, -11.991406f, -11.98711f, 0.0f, -11.978518f, -11.974221f, -11.969925f}, kChosen),
    at(216, {-11.965628f, -11.961331f, -11.957035f, -11.952739f, -11.948442f, -11.944146f, -11.93985f, -11.935554f}, kChosen),
    at(224, {-11.931257f, -11.92696f, -11.922664f, -11.918367f, -11.914071f, -11.909775f, -11.9054785f, -11.901182f}, kChosen),
    at(232, {-11.896886f, -11.89259f, -11.888292f, -11.883996f, -11.8797f, -11.875403f, -11.871107f, -11.866811f}, kChosen),
    at(240, {-11.8625145f, -11.858218f, -11.853921f, -11.849625f}, kChosen),
    run(244, 255, -11.918367f, kChosen)});

constexpr auto kPreCompressorCurve_26001 = curve_points<256>({
    at(0, {-10.938775f, -10.938775f}, kChosen),
    run(2, 20, -10.857143f, kChosen),
    run(21, 25, -10.938775f, kChosen),
    run(26, 29, -11.020409f, kChosen),
    run(30, 32, -10.857143f, kChosen),
    run(33, 35, -10.693877f, kChosen),
    at(36, {-10.612246f, -10.52041f, -10.428573f, -10.336736f}, kChosen),
    at(40, {-10.244899f, -10.153062f, -10.061226f, -9.969389f, -9.877552f, -9.623584f, -9.369616f, -9.115647f}, kChosen),
    at(48, {-8.861679f, -8.607711f, -8.353743f, -8.099774f, -7.8458056f, -7.5918374f, -8.408163f, -8.244898f}, kChosen),
    at(56, {-7.8589983f, -7.4730983f, -7.0871987f, -6.7012987f, -6.315399f, -5.929499f, -5.5435996f, -5.1576996f}, kChosen),
    at(64, {-4.7718f, -4.3859005f, -4.0000005f, -3.486881f, -2.9737613f, -2.4606419f, -1.9475222f, -1.4344026f}, kChosen),
    at(72, {-0.92128307f, -0.4081635f, 0.0f, 0.1632646f, 0.4081635f, 0.4081635f}, kChosen),
    run(78, 80, 0.4897957f, kChosen),
    run(81, 87, 0.5714289f, kChosen),
    at(88, {0.6530614f, 0.6530614f}, kChosen),
    run(90, 103, 0.7346935f, kChosen),
    run(104, 120, 0.6530614f, kChosen),
    run(121, 127, 0.5714289f, kChosen),
    run(128, 147, 0.4897957f, kChosen),
    run(148, 152, 0.5714289f, kChosen),
    run(153, 172, 0.6530614f, kChosen),
    run(173, 178, 0.5714289f, kChosen),
    run(179, 206, 0.4897957f, kChosen),
    run(207, 211, 0.5714289f, kChosen),
    at(212, {0.0f}, kGiven),
    run(213, 221, 0.5714289f, kChosen),
    run(222, 237, 0.4897957f, kChosen),
    run(238, 255, 0.4081635f, kChosen)});

constexpr PresetStep kDeclipperA_1e003_web[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 0.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 1.0f),                  // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 0),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.01666665f),           // DcTilDef Tilt default level
    number(368, -0.25f),                // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 39.999996f),            // DcQual Quality
    number(355, 0.89f),                 // DcStepRd Reduction precision
    number(358, 0.25f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 0.9f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles origi
    number(387, 0.9f),                  // DcIncTxt Do not reconstruct if reconstructed signal resembles origi
};

constexpr PresetStep kDeclipperB[] = {
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
};

constexpr PresetStep kDeclipperC_1e003_web_1e004_web[] = {
    number(362, 4095.0f),               // DcNotBel Not clipped if below (absolute)
};

constexpr PresetStep kDeclipperD[] = {
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
};

constexpr PresetStep kDeclipperE_1e003_web_1e004_web[] = {
    number(372, 0.91999996f),           // DcIfMar Declip if type 4 long term margin
};

constexpr PresetStep kDeclipperF[] = {
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symmetrical
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike (ms)
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kNoiseGateA_1e003_web_1e004_web[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.031502675f),           // NoisLevl Noise level
};

constexpr PresetStep kNoiseGateB_1e003_web_1e004_web_26001[] = {
    number(218, 1.0f),                  // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.0f),                  // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 1.0f),                  // NoisLvl4 Relative noise gate level - Band 4
    number(222, 1.0f),                  // NoisLvl5 Relative noise gate level - Band 5
    number(223, 1.0f),                  // NoisLvl6 Relative noise gate level - Band 6
    number(224, 1.0f),                  // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kZadozerEdovovuz2A_1e003_web_1e004_web[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 1.0f),                 // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.0f),                 // Mb3Coup Band coupling
    number(2180, 1.0f),                 // Mb3LoLo Band coupling - First band freedom
    number(2181, 1.0f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),                      // NDFlatTp Flat band tops
};

constexpr PresetStep kZadozerEdovovuz2B_1e003_web_1e004_web[] = {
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
    number(2437, 2.636e-6f),            // XpFoll Follow speed - band 4
    number(2407, 0.8082962f),           // XpSmR New method Multiply - band 4
    number(2417, 0.26580834f),          // XpSmR New method Subtract - band 4
    number(2427, 3.0f),                 // XpSmR New method Max - band 4
    number(2438, 1.485e-6f),            // XpFoll Follow speed - band 5
    number(2408, 0.8070768f),           // XpSmR New method Multiply - band 5
    number(2418, 0.26981166f),          // XpSmR New method Subtract - band 5
    number(2428, 3.0f),                 // XpSmR New method Max - band 5
    number(2439, 1.144e-6f),            // XpFoll Follow speed - band 6
    number(2409, 0.8058568f),           // XpSmR New method Multiply - band 6
    number(2419, 0.26580834f),          // XpSmR New method Subtract - band 6
    number(2429, 2.83f),                // XpSmR New method Max - band 6
    number(2440, 1.043e-6f),            // XpFoll Follow speed - band 7
    number(2410, 0.8070768f),           // XpSmR New method Multiply - band 7
    number(2420, 0.26981166f),          // XpSmR New method Subtract - band 7
    number(2430, 2.65f),                // XpSmR New method Max - band 7
    number(2441, 1.013e-6f),            // XpFoll Follow speed - band 8
    number(2411, 0.8107376f),           // XpSmR New method Multiply - band 8
    number(2421, 0.26580834f),          // XpSmR New method Subtract - band 8
    number(2431, 2.48f),                // XpSmR New method Max - band 8
    number(2442, 1.001e-6f),            // XpFoll Follow speed - band 9
    number(2412, 0.811959f),            // XpSmR New method Multiply - band 9
    number(2422, 0.2669769f),           // XpSmR New method Subtract - band 9
    number(2432, 2.33f),                // XpSmR New method Max - band 9
};

constexpr PresetStep kZadozerEdovovuz2C[] = {
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
};

constexpr PresetStep kZadozerEdovovuz2D_1e003_web_1e004_web[] = {
    number(2324, 0.81f),                // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.26644975f),          // XpRsLMul Punch Subtract - band 1
    text(2344, "0.029999999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 4.0f),                 // XpRsLMul Punch big spike removal - band 1
};

constexpr PresetStep kZadozerEdovovuz2F_1e003_web_1e004_web[] = {
    number(2325, 0.81f),                // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.26644972f),          // XpRsLMul Punch Subtract - band 2
    text(2345, "0.017200001"),          // XpRsLMul Punch rise time - band 2
    number(2355, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 4.0f),                 // XpRsLMul Punch big spike removal - band 2
};

constexpr PresetStep kZadozerEdovovuz2G_1e003_web_1e004_web[] = {
    flag(2316, 1),                      // Si2Diff Use Punch detection - band 3
};

constexpr PresetStep kZadozerEdovovuz2H_1e003_web_1e004_web[] = {
    number(2326, 0.81f),                // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.26644966f),          // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0096"),               // XpRsLMul Punch rise time - band 3
    number(2356, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 4.0f),                 // XpRsLMul Punch big spike removal - band 3
};

constexpr PresetStep kZadozerEdovovuz2I_1e003_web_1e004_web[] = {
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
};

constexpr PresetStep kZadozerEdovovuz2J_1e003_web_1e004_web[] = {
    number(2327, 0.81f),                // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.26644966f),          // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0056"),               // XpRsLMul Punch rise time - band 4
    number(2357, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 4.0f),                 // XpRsLMul Punch big spike removal - band 4
};

constexpr PresetStep kZadozerEdovovuz2L_1e003_web_1e004_web[] = {
    number(2328, 0.81f),                // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.26644975f),          // XpRsLMul Punch Subtract - band 5
    text(2348, "0.0032"),               // XpRsLMul Punch rise time - band 5
    number(2358, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 4.0f),                 // XpRsLMul Punch big spike removal - band 5
};

constexpr PresetStep kZadozerEdovovuz2M_1e003_web_1e004_web[] = {
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
};

constexpr PresetStep kZadozerEdovovuz2N_1e003_web_1e004_web[] = {
    number(2329, 0.81f),                // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.26644975f),          // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0028"),               // XpRsLMul Punch rise time - band 6
    number(2359, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 4.0f),                 // XpRsLMul Punch big spike removal - band 6
};

constexpr PresetStep kZadozerEdovovuz2P_1e003_web_1e004_web[] = {
    number(2330, 0.81f),                // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.26644972f),          // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0012"),               // XpRsLMul Punch rise time - band 7
    number(2360, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 4.0f),                 // XpRsLMul Punch big spike removal - band 7
};

constexpr PresetStep kZadozerEdovovuz2R_1e003_web_1e004_web[] = {
    number(2331, 0.81f),                // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.26644972f),          // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0004"),               // XpRsLMul Punch rise time - band 8
    number(2361, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 3.5f),                 // XpRsLMul Punch big spike removal - band 8
};

constexpr PresetStep kZadozerEdovovuz2T_1e003_web_1e004_web[] = {
    number(2332, 0.81f),                // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.26644975f),          // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0001"),               // XpRsLMul Punch rise time - band 9
    number(2362, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 3.1f),                 // XpRsLMul Punch big spike removal - band 9
    number(2364, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.17396016f),          // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.16197406f),          // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.14987938f),          // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.12539153f),          // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.096437395f),         // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.11563313f),          // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.12903315f),          // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.14904909f),          // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.16197401f),          // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 25.64921f),            // Mb3Frq01 Center frequency band 1
    number(2224, 32.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.83f),                // NDFlatV Flat band tops value band 1
    number(2205, 59.287186f),           // Mb3Frq02 Center frequency band 2
};

constexpr PresetStep kZadozerEdovovuz2U_1e003_web_1e004_web[] = {
    number(2215, 32.0f),                // Mb3Steep Steepness left band 2
    number(2225, 32.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.79f),                // NDFlatV Flat band tops value band 2
    number(2206, 131.17726f),           // Mb3Frq03 Center frequency band 3
    number(2216, 32.0f),                // Mb3Steep Steepness left band 3
    number(2226, 32.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.79f),                // NDFlatV Flat band tops value band 3
    number(2207, 295.83823f),           // Mb3Frq04 Center frequency band 4
    number(2217, 32.0f),                // Mb3Steep Steepness left band 4
    number(2227, 32.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.79f),                // NDFlatV Flat band tops value band 4
    number(2208, 676.567f),             // Mb3Frq05 Center frequency band 5
    number(2218, 32.0f),                // Mb3Steep Steepness left band 5
    number(2228, 32.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.79f),                // NDFlatV Flat band tops value band 5
    number(2209, 1575.2921f),           // Mb3Frq06 Center frequency band 6
    number(2219, 32.0f),                // Mb3Steep Steepness left band 6
    number(2229, 32.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.79f),                // NDFlatV Flat band tops value band 6
    number(2210, 3471.4065f),           // Mb3Frq07 Center frequency band 7
    number(2220, 32.0f),                // Mb3Steep Steepness left band 7
    number(2230, 32.0f),                // Mb3Steep Steepness right band 7
    number(2765, 0.79f),                // NDFlatV Flat band tops value band 7
    number(2211, 7388.104f),            // Mb3Frq08 Center frequency band 8
    number(2221, 32.0f),                // Mb3Steep Steepness left band 8
    number(2231, 32.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.79f),                // NDFlatV Flat band tops value band 8
    number(2212, 14765.096f),           // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),                // Mb3Steep Steepness left band 9
    number(2767, 0.83f),                // NDFlatV Flat band tops value band 9
    number(2234, 1.0f),                 // NDChSe Channel separation band 1
    text(2244, "Peak"),                 // NDDete Detection type band 1
    number(2254, 4.0f),                 // NDLook Look-ahead time band 1
    number(2235, 1.0f),                 // NDChSe Channel separation band 2
    text(2245, "Peak"),                 // NDDete Detection type band 2
    number(2255, 3.1f),                 // NDLook Look-ahead time band 2
    number(2236, 1.0f),                 // NDChSe Channel separation band 3
    text(2246, "Peak"),                 // NDDete Detection type band 3
    number(2256, 2.6f),                 // NDLook Look-ahead time band 3
    number(2237, 1.0f),                 // NDChSe Channel separation band 4
    text(2247, "Peak"),                 // NDDete Detection type band 4
    number(2257, 2.1f),                 // NDLook Look-ahead time band 4
    number(2238, 1.0f),                 // NDChSe Channel separation band 5
    text(2248, "Peak"),                 // NDDete Detection type band 5
    number(2258, 1.5f),                 // NDLook Look-ahead time band 5
    number(2239, 1.0f),                 // NDChSe Channel separation band 6
    text(2249, "Peak"),                 // NDDete Detection type band 6
    number(2259, 1.1f),                 // NDLook Look-ahead time band 6
    number(2240, 1.0f),                 // NDChSe Channel separation band 7
    text(2250, "Peak"),                 // NDDete Detection type band 7
    number(2260, 0.9f),                 // NDLook Look-ahead time band 7
    number(2241, 1.0f),                 // NDChSe Channel separation band 8
    text(2251, "Peak"),                 // NDDete Detection type band 8
    number(2261, 0.7f),                 // NDLook Look-ahead time band 8
    number(2242, 1.0f),                 // NDChSe Channel separation band 9
    text(2252, "Peak"),                 // NDDete Detection type band 9
    number(2262, 0.5f),                 // NDLook Look-ahead time band 9
    number(2621, 40.0f),                // NDRmsBS RMS block size band 1
};

constexpr PresetStep kZadozerEdovovuz2V_1e003_web_1e004_web[] = {
    number(2631, 4.0f),                 // NDPkBV Peak smoothing ms band 1
    number(2641, 40.0f),                // NDPkBS Peak bass detection band 1
    number(2651, 1.0f),                 // NDPkBP Smoothing bass power band 1
};

constexpr PresetStep kZadozerEdovovuz2W_1e003_web_1e004_web[] = {
    number(2622, 36.577065f),           // NDRmsBS RMS block size band 2
};

constexpr PresetStep kZadozerEdovovuz2X_1e003_web_1e004_web[] = {
    number(2632, 3.1f),                 // NDPkBV Peak smoothing ms band 2
    number(2642, 52.0f),                // NDPkBS Peak bass detection band 2
    number(2652, 1.0f),                 // NDPkBP Smoothing bass power band 2
};

constexpr PresetStep kZadozerEdovovuz2Y_1e003_web_1e004_web[] = {
    number(2623, 17.572876f),           // NDRmsBS RMS block size band 3
};

constexpr PresetStep kZadozerEdovovuz2Z1_1e003_web_1e004_web[] = {
    number(2633, 2.6f),                 // NDPkBV Peak smoothing ms band 3
    number(2643, 68.0f),                // NDPkBS Peak bass detection band 3
    number(2653, 0.0f),                 // NDPkBP Smoothing bass power band 3
};

constexpr PresetStep kZadozerEdovovuz2Z2_1e003_web_1e004_web[] = {
    number(2624, 8.89205f),             // NDRmsBS RMS block size band 4
};

constexpr PresetStep kZadozerEdovovuz2Z3_1e003_web_1e004_web[] = {
    number(2634, 2.1f),                 // NDPkBV Peak smoothing ms band 4
    number(2644, 152.0f),               // NDPkBS Peak bass detection band 4
    number(2654, 0.0f),                 // NDPkBP Smoothing bass power band 4
};

constexpr PresetStep kZadozerEdovovuz2Z4_1e003_web_1e004_web[] = {
    number(2625, 5.013363f),            // NDRmsBS RMS block size band 5
    number(2635, 1.5f),                 // NDPkBV Peak smoothing ms band 5
    number(2645, 245.0f),               // NDPkBS Peak bass detection band 5
    number(2655, 0.0f),                 // NDPkBP Smoothing bass power band 5
    number(2626, 3.2952678f),           // NDRmsBS RMS block size band 6
};

constexpr PresetStep kZadozerEdovovuz2Z5_1e003_web_1e004_web[] = {
    number(2636, 1.1f),                 // NDPkBV Peak smoothing ms band 6
    number(2646, 400.0f),               // NDPkBS Peak bass detection band 6
    number(2656, 0.0f),                 // NDPkBP Smoothing bass power band 6
};

constexpr PresetStep kZadozerEdovovuz2Z7_1e003_web_1e004_web[] = {
    number(2637, 0.9f),                 // NDPkBV Peak smoothing ms band 7
    number(2647, 400.0f),               // NDPkBS Peak bass detection band 7
    number(2657, 0.0f),                 // NDPkBP Smoothing bass power band 7
};

constexpr PresetStep kZadozerEdovovuz2Z9_1e003_web_1e004_web[] = {
    number(2638, 0.7f),                 // NDPkBV Peak smoothing ms band 8
    number(2648, 400.0f),               // NDPkBS Peak bass detection band 8
    number(2658, 0.0f),                 // NDPkBP Smoothing bass power band 8
};

constexpr PresetStep kZadozerEdovovuz2Z11_1e003_web_1e004_web[] = {
    number(2639, 0.5f),                 // NDPkBV Peak smoothing ms band 9
    number(2649, 400.0f),               // NDPkBS Peak bass detection band 9
    number(2659, 0.0f),                 // NDPkBP Smoothing bass power band 9
};

constexpr PresetStep kPhaseEqualizerA_1e003_web_1e004_web_26001[] = {
    flag(1894, 0),                      // PhEqOn Enabled
    number(3016, 1.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
};

constexpr PresetStep kPhaseEqualizerB_1e003_web_1e004_web_26001[] = {
    curve(1895, kFlat256),              // PhEqPeq PEQ
};

constexpr PresetStep kPreCompressorA_1e003_web_1e004_web[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 6167.7363f),             // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 1.0f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
};

constexpr PresetStep kPreCompressorB_1e003_web_1e004_web[] = {
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 346.98044f),            // AgGate Gating level
    number(432, 3.0f),                  // AgJmpTr Level jump protection threshold
    number(433, 1.5f),                  // AgJmpSt Level jump protection threshold width
    number(444, 0.3f),                  // AgLoudVo Allow louder female voices
};

constexpr PresetStep kPreCompressorC_1e003_web_1e004_web[] = {
    flag(276, 1),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),                       // AgBS412 Prepare for BS412
    number(350, 0.5f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
};

constexpr PresetStep kPreCompressorD_1e003_web_1e004_web[] = {
    number(29, 8.504e-6f),              // AgUp_B01 Attack speed - Band 1
    number(31, 0.000225639f),           // AgDn_B01 Decay speed - Band 1
    number(256, 99.0f),                 // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 5.678e-6f),              // AgUp_B03 Attack speed - Band 3
    number(32, 0.00022564f),            // AgDn_B03 Decay speed - Band 3
    number(378, 99.0f),                 // AgRmPA2 Remove remaining peaks above (relative to maximum volume) -
};

constexpr PresetStep kPreCompressorE_1e003_web_1e004_web[] = {
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
};

constexpr PresetStep kPreCompressorF_1e003_web_1e004_web[] = {
    number(277, 0.0f),                  // AgChSep Channel separation
    flag(339, 0),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 1.0f),                  // AgRelHi Relative expected volume of highs
    number(270, 10.0f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.01f),                 // AgBasLcS Lock bass to band 2 strength
    number(271, 1.0f),                  // AgReVHi Relative maximum volume of very highs
};

constexpr PresetStep kPreCompressorG_1e003_web_1e004_web[] = {
    flag(1547, 1),                      // AgPeqOn Peq On
};

constexpr PresetStep kPreCompressorH_1e003_web_1e004_web[] = {
    curve(1548, kAgcSideChainDown11_9),// AgPEQ PEQ
    flag(2728, 0),                      // AgSepBOn New style bass AGC
};

constexpr PresetStep kPreCompressorI_1e003_web_1e004_web[] = {
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 1.0f),                 // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 50.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
};

constexpr PresetStep kPreCompressorJ_1e003_web_1e004_web[] = {
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 0),                      // AHSepHOn New style highs AGC
    number(2749, 1.0f),                 // AHSepOff New style highs AGC - extra highs offset
};

constexpr PresetStep kPreCompressorK_1e003_web_1e004_web[] = {
    number(2750, 4.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 4000.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressorBassA[] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 1.2f),                  // AbRelMax Maximum relative volume
    number(342, 5.0304e-5f),            // AbUp Attack speed
    number(343, 0.00214576f),           // AbDn Decay speed
};

constexpr PresetStep kPreCompressorBassB_1e003_web_1e004_web[] = {
    number(344, 99.0f),                 // AbRmPA Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPostAgcCompressorA[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1262, 1.5f),                 // PACThre Relative threshold level
    number(1267, 1.0f),                 // PACKnee Knee
    number(1265, 4.0f),                 // PACDwn Attack (time to drop 86%% in ms)
    number(3710, 50.0f),                // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(1268, 2097152.0f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
};

constexpr PresetStep kPostAgcCompressorB_1e003_web_1e004_web_1f001[] = {
    flag(3715, 0),                      // S3LBC Limit before compress
};

constexpr PresetStep kPostAgcCompressorC[] = {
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
};

constexpr PresetStep kPostAgcCompressorD_1e003_web_1e004_web[] = {
    flag(1271, 1),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.0f),                 // PACFB Feedback
    number(1263, 3.0000002f),           // PACRat Ratio
};

constexpr PresetStep kPostAgcCompressorE[] = {
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 0.0f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 2.0f),                 // PACFARat Fast Attack Ratio
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
};

constexpr PresetStep kPostAgcCompressorF_1e003_web_1e004_web[] = {
    number(1850, 1.5000001f),           // PACFAttF Fast Attack
};

constexpr PresetStep kStereoA_1e003_web_1e004_web[] = {
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
};

constexpr PresetStep kStereoB_1e003_web_1e004_web[] = {
    number(17, 20.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.099999994f),           // StAzSpd AZIMUTH change speed
    flag(227, 0),                       // StBoosEn Stereo Boost Enabled
};

constexpr PresetStep kStereoC_1e003_web_1e004_web[] = {
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.0f),                  // StBoStr Stereo Boost strength
};

constexpr PresetStep kStereoD[] = {
    number(229, 3.0f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
};

constexpr PresetStep kStereoE_1e003_web_1e004_web_1f001[] = {
    number(19, 1.0f),                   // StImPhas Image phase amplifier
};

constexpr PresetStep kStereoF[] = {
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 1.0f),                   // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereoDelayA[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.0f),                 // StDlLvl Boost
};

constexpr PresetStep kStereoDelayB_1e003_web_1e004_web[] = {
    number(2802, 0.0f),                 // StDlChan Delay
    number(2804, 0.31f),                // StDlMax Limit below
    number(2805, 0.66f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 100.0f),               // StDlHipS Highpass start frequency
    number(2814, 200.0f),               // StDlHipE Highpass stop frequency
    number(2815, 10000.0f),             // StDlLopS Lowpass start frequency
    number(2816, 20000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.5f),                 // StDlLopL Lowpass end level
    number(2826, 0.75f),                // StDlPVES Peak detection volume effect strength
    number(2828, 4e-5f),                // StDlMETH Peak detection method 1 release speed
    number(2831, 1.3f),                 // StDlPDCM Peak detection contrast L+R
};

constexpr PresetStep kStereoDelayC[] = {
    number(2832, 2.5f),                 // StDlPDCS Peak detection contrast L-R
    number(2822, 0.02f),                // StDlPDAS Peak detection attack speed
    number(2823, 0.0008f),              // StDlPDRS Peak detection release speed
    number(2824, 0.5f),                 // StDlPDR2 Peak detection relative release speed for volume
    number(2821, 0.001f),               // StDlPDFS Peak detection drop speed
    number(2825, 1.0f),                 // StDlPDSM Peak detection response speedup multiplier
};

constexpr PresetStep kStereoDelayD_1e003_web_1e004_web[] = {
    number(2808, 0.099999994f),         // StDlPFAS Peak follow attack speed
};

constexpr PresetStep kStereoDelayE[] = {
    number(2809, 5e-5f),                // StDlPFRS Peak follow release speed
    number(2812, 16.0f),                // StDl2nd Secundary measurement speedup
    number(2810, 0.01f),                // StDlAtAS Attenuation attack speed
    number(2811, 0.001f),               // StDlAtRS Attenuation release speed
    number(2807, 1.4e-5f),              // StDlSOIT Switch off if too much stereo speed
    number(2820, 2.0f),                 // StDlLook Lookahead time
};

constexpr PresetStep kMultibandCompressor3A_1e003_web_1e004_web[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "Old"),                  // Mb34 Compressor Type
    number(1890, 3.9839678f),           // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
};

constexpr PresetStep kMultibandCompressor3B_1e003_web_1e004_web[] = {
    number(830, 14.122641f),            // Mb3Drive Drive
    number(831, 0.2f),                  // Mb3Amp Output level
    number(1804, 6.4620485f),           // Mb3AttM Attack multiplier
    number(1805, 1.4978215f),           // Mb3RelM Release multiplier
    number(1882, 0.94070846f),          // Mb3ReHM Release Hold multiplier
    flag(1893, 1),                      // Mb3HiMed Hide median
};

constexpr PresetStep kMultibandCompressor3C_1e003_web_1e004_web[] = {
    number(829, 9.0f),                  // Mb3Bands Number of bands
    number(1866, 0.01f),                // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.07f),                // Mb3Flat Flat frequency response new
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
};

constexpr PresetStep kMultibandCompressor3E_1e003_web_1e004_web[] = {
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.27f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.27f),                // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
};

constexpr PresetStep kMultibandCompressor3F[] = {
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMultibandCompressor3G_1e003_web_1e004_web[] = {
    number(833, 25.828262f),            // Mb3Frq01 Center frequency band 1
    number(903, 1000.0f),               // Si2Rat Ratio band 1
    number(913, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 1000.0858f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 474.9533f),             // Si2Brak Soft release start band 1
    number(834, 59.211628f),            // Mb3Frq02 Center frequency band 2
    number(904, 1000.0f),               // Si2Rat Ratio band 2
    number(914, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 1000.0995f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 254.72621f),            // Si2Brak Soft release start band 2
    number(835, 131.17253f),            // Mb3Frq03 Center frequency band 3
    number(905, 1000.0f),               // Si2Rat Ratio band 3
    number(915, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 945.5911f),             // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 147.17726f),            // Si2Brak Soft release start band 3
    number(836, 296.1534f),             // Mb3Frq04 Center frequency band 4
    number(906, 1000.0f),               // Si2Rat Ratio band 4
    number(916, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 1000.0868f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 83.9359f),              // Si2Brak Soft release start band 4
    number(837, 677.2064f),             // Mb3Frq05 Center frequency band 5
    number(907, 1000.0f),               // Si2Rat Ratio band 5
    number(917, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 1000.0876f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 52.157f),               // Si2Brak Soft release start band 5
    number(838, 1574.6783f),            // Mb3Frq06 Center frequency band 6
    number(908, 1000.0f),               // Si2Rat Ratio band 6
    number(918, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 1000.09607f),           // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 32.395042f),            // Si2Brak Soft release start band 6
    number(839, 3471.149f),             // Mb3Frq07 Center frequency band 7
    number(909, 1000.0f),               // Si2Rat Ratio band 7
    number(919, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 1000.08923f),           // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 23.328888f),            // Si2Brak Soft release start band 7
    number(840, 7388.2275f),            // Mb3Frq08 Center frequency band 8
    number(910, 1000.0f),               // Si2Rat Ratio band 8
    number(920, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 1000.09607f),           // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 15.889711f),            // Si2Brak Soft release start band 8
    number(841, 14764.416f),            // Mb3Frq09 Center frequency band 9
    number(911, 1000.0f),               // Si2Rat Ratio band 9
    number(921, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 1000.07574f),           // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 12.564886f),            // Si2Brak Soft release start band 9
    number(893, 3553.6626f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 6538.7153f),            // Mb3Gat Gate level band 1
    number(963, 130828.18f),            // Mb3Lim Limit level band 1
};

constexpr PresetStep kMultibandCompressor3H_1e003_web_1e004_web[] = {
    flag(3647, 0),                      // M4LBC Limit before compress band 1
};

constexpr PresetStep kMultibandCompressor3I_1e003_web_1e004_web[] = {
    number(2703, 8.023204f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.0f),                  // Mb3AmpO Output Level band 1
    number(894, 11228.623f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 6536.657f),             // Mb3Gat Gate level band 2
    number(964, 130475.12f),            // Mb3Lim Limit level band 2
};

constexpr PresetStep kMultibandCompressor3J_1e003_web_1e004_web[] = {
    flag(3648, 0),                      // M4LBC Limit before compress band 2
};

constexpr PresetStep kMultibandCompressor3K_1e003_web_1e004_web[] = {
    number(2704, 6.124544f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.0f),                  // Mb3AmpO Output Level band 2
    number(895, 8235.174f),             // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 6540.3125f),            // Mb3Gat Gate level band 3
    number(965, 130475.12f),            // Mb3Lim Limit level band 3
};

constexpr PresetStep kMultibandCompressor3L_1e003_web_1e004_web[] = {
    flag(3649, 0),                      // M4LBC Limit before compress band 3
};

constexpr PresetStep kMultibandCompressor3M_1e003_web_1e004_web[] = {
    number(2705, 5.271214f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.0f),                  // Mb3AmpO Output Level band 3
    number(896, 6537.2915f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 6536.9355f),            // Mb3Gat Gate level band 4
    number(966, 130382.02f),            // Mb3Lim Limit level band 4
};

constexpr PresetStep kMultibandCompressor3N_1e003_web_1e004_web[] = {
    flag(3650, 0),                      // M4LBC Limit before compress band 4
};

constexpr PresetStep kMultibandCompressor3O_1e003_web_1e004_web[] = {
    number(2706, 4.232993f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.0f),                  // Mb3AmpO Output Level band 4
    number(897, 5785.7207f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 6539.905f),             // Mb3Gat Gate level band 5
    number(967, 130382.02f),            // Mb3Lim Limit level band 5
};

constexpr PresetStep kMultibandCompressor3P_1e003_web_1e004_web[] = {
    flag(3651, 0),                      // M4LBC Limit before compress band 5
};

constexpr PresetStep kMultibandCompressor3Q_1e003_web_1e004_web[] = {
    number(2707, 3.5289953f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 4822.565f),             // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 6536.9053f),            // Mb3Gat Gate level band 6
    number(968, 130475.12f),            // Mb3Lim Limit level band 6
};

constexpr PresetStep kMultibandCompressor3R_1e003_web_1e004_web[] = {
    flag(3652, 0),                      // M4LBC Limit before compress band 6
};

constexpr PresetStep kMultibandCompressor3S_1e003_web_1e004_web[] = {
    number(2708, 2.9912171f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
    number(899, 4223.2637f),            // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 6536.657f),             // Mb3Gat Gate level band 7
    number(969, 130568.266f),           // Mb3Lim Limit level band 7
};

constexpr PresetStep kMultibandCompressor3T_1e003_web_1e004_web[] = {
    flag(3653, 0),                      // M4LBC Limit before compress band 7
};

constexpr PresetStep kMultibandCompressor3U_1e003_web_1e004_web[] = {
    number(2709, 2.592994f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 3641.8333f),            // Mb3Thre Threshold level band 8
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 5192.433f),             // Mb3Gat Gate level band 8
    number(970, 103797.805f),           // Mb3Lim Limit level band 8
};

constexpr PresetStep kMultibandCompressor3V_1e003_web_1e004_web[] = {
    flag(3654, 0),                      // M4LBC Limit before compress band 8
};

constexpr PresetStep kMultibandCompressor3W_1e003_web_1e004_web[] = {
    number(2710, 2.3129954f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 3095.071f),             // Mb3Thre Threshold level band 9
    number(951, 0.0f),                  // Si2Knee Knee band 9
    number(961, 4125.111f),             // Mb3Gat Gate level band 9
    number(971, 82632.42f),             // Mb3Lim Limit level band 9
};

constexpr PresetStep kMultibandCompressor3X_1e003_web_1e004_web[] = {
    flag(3655, 0),                      // M4LBC Limit before compress band 9
};

constexpr PresetStep kMultibandCompressor3Y_1e003_web_1e004_web[] = {
    number(2711, 1.9229964f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 0.5f),                 // MbAtGa Attack Gamma band 1
    number(2470, 1.5f),                 // MbRlGa Release Gamma band 1
    number(2495, 2.0f),                 // Si2UpTr Inertia band 1
};

constexpr PresetStep kMultibandCompressor3Z1[] = {
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1
};

constexpr PresetStep kMultibandCompressor3Z2_1e003_web_1e004_web[] = {
    number(2461, 0.5f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.5f),                 // MbRlGa Release Gamma band 2
    number(2496, 2.0f),                 // Si2UpTr Inertia band 2
};

constexpr PresetStep kMultibandCompressor3Z3[] = {
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2
};

constexpr PresetStep kMultibandCompressor3Z4_1e003_web_1e004_web[] = {
    number(2462, 0.5f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.5f),                 // MbRlGa Release Gamma band 3
    number(2497, 2.0f),                 // Si2UpTr Inertia band 3
};

constexpr PresetStep kMultibandCompressor3Z5[] = {
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
};

constexpr PresetStep kMultibandCompressor3Z6_1e003_web_1e004_web[] = {
    number(2463, 0.5f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.5f),                 // MbRlGa Release Gamma band 4
    number(2498, 2.0f),                 // Si2UpTr Inertia band 4
};

constexpr PresetStep kMultibandCompressor3Z7[] = {
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4
};

constexpr PresetStep kMultibandCompressor3Z8_1e003_web_1e004_web[] = {
    number(2464, 0.5f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.5f),                 // MbRlGa Release Gamma band 5
    number(2499, 2.0f),                 // Si2UpTr Inertia band 5
};

constexpr PresetStep kMultibandCompressor3Z9[] = {
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5
};

constexpr PresetStep kMultibandCompressor3Z10_1e003_web_1e004_web[] = {
    number(2465, 0.5f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.5f),                 // MbRlGa Release Gamma band 6
    number(2500, 2.0f),                 // Si2UpTr Inertia band 6
};

constexpr PresetStep kMultibandCompressor3Z11[] = {
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
};

constexpr PresetStep kMultibandCompressor3Z17[] = {
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
};

constexpr PresetStep kMultibandCompressor3Z18_1e003_web_1e004_web[] = {
    flag(1810, 1),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 4.004854f),            // Mb3FARat Fast Attack Ratio band 1
    number(1830, 16.036394f),           // Mb3FAttF Fast Attack band 1
    number(1840, 1.9969617f),           // Mb3FRelF Fast Release speedup band 1
    number(1856, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 1),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 3.9945688f),           // Mb3FARat Fast Attack Ratio band 2
    number(1831, 12.238789f),           // Mb3FAttF Fast Attack band 2
    number(1841, 1.9969752f),           // Mb3FRelF Fast Release speedup band 2
    number(1857, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 1),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 4.00393f),             // Mb3FARat Fast Attack Ratio band 3
    number(1832, 10.541202f),           // Mb3FAttF Fast Attack band 3
    number(1842, 1.9967726f),           // Mb3FRelF Fast Release speedup band 3
    number(1858, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 1),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 4.0058045f),           // Mb3FARat Fast Attack Ratio band 4
    number(1833, 8.458648f),            // Mb3FAttF Fast Attack band 4
    number(1843, 1.997004f),            // Mb3FRelF Fast Release speedup band 4
    number(1859, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 1),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 4.0104895f),           // Mb3FARat Fast Attack Ratio band 5
    number(1834, 6.07752f),             // Mb3FAttF Fast Attack band 5
    number(1844, 2.5029774f),           // Mb3FRelF Fast Release speedup band 5
    number(1860, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 1),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 4.0020547f),           // Mb3FARat Fast Attack Ratio band 6
    number(1835, 4.2808642f),           // Mb3FAttF Fast Attack band 6
    number(1845, 4.998418f),            // Mb3FRelF Fast Release speedup band 6
    number(1861, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 1),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 3.9973783f),           // Mb3FARat Fast Attack Ratio band 7
    number(1836, 3.6020982f),           // Mb3FAttF Fast Attack band 7
    number(1846, 10.004662f),           // Mb3FRelF Fast Release speedup band 7
    number(1862, 5.0126715f),           // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 1),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.9752038f),           // Mb3FARat Fast Attack Ratio band 8
    number(1837, 2.919368f),            // Mb3FAttF Fast Attack band 8
    number(1847, 15.012376f),           // Mb3FRelF Fast Release speedup band 8
};

constexpr PresetStep kMultibandCompressor3Z19[] = {
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
};

constexpr PresetStep kMultibandCompressor3Z20_1e003_web_1e004_web[] = {
    flag(1818, 1),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.1606524f),           // Mb3FARat Fast Attack Ratio band 9
    number(1838, 2.1229255f),           // Mb3FAttF Fast Attack band 9
    number(1848, 19.999136f),           // Mb3FRelF Fast Release speedup band 9
    number(1864, 3.1626465f),           // Mb3FMin Loud burst minimum drop band 9
};

constexpr PresetStep kMultibandCompressor3Z25_1e003_web_1e004_web_26001[] = {
    flag(3848, 0),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3850, 2.5f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3860, 3.0f),                 // Mb5SBCSl Band 1 SBC slope
    number(3870, 2.0f),                 // Mb5SBCPw Band 1 SBC power
    flag(3849, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3851, 2.5f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3861, 3.0f),                 // Mb5SBCSl Band 2 SBC slope
    number(3871, 2.0f),                 // Mb5SBCPw Band 2 SBC power
    number(3852, 2.5f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3862, 3.0f),                 // Mb5SBCSl Band 3 SBC slope
    number(3872, 2.0f),                 // Mb5SBCPw Band 3 SBC power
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
};

constexpr PresetStep kMultibandCompressor3Z28_1e003_web_1e004_web[] = {
    number(2891, 0.0f),                 // Mb3Coup Band 2 coupling to band 1
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
};

constexpr PresetStep kMultibandCompressor3Z29_1e003_web_1e004_web_1f001[] = {
    number(2893, 0.0f),                 // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.0f),                 // Mb3Coup Band 2 coupling to band 4
    number(2895, 0.0f),                 // Mb3Coup Band 2 coupling to band 5
    number(2896, 0.0f),                 // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.0f),                 // Mb3Coup Band 2 coupling to band 7
};

constexpr PresetStep kMultibandCompressor3Z30_1e003_web_1e004_web[] = {
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 1),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.0f),                 // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.0f),                 // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
};

constexpr PresetStep kMultibandCompressor3Z31_1e003_web_1e004_web_1f001[] = {
    number(2904, 0.0f),                 // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.0f),                 // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.0f),                 // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.0f),                 // Mb3Coup Band 3 coupling to band 7
};

constexpr PresetStep kMultibandCompressor3Z32_1e003_web_1e004_web[] = {
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
};

constexpr PresetStep kMultibandCompressor3Z33_1e003_web_1e004_web[] = {
    number(2911, 0.0f),                 // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.0f),                 // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.0f),                 // Mb3Coup Band 4 coupling to band 3
};

constexpr PresetStep kMultibandCompressor3Z34_1e003_web_1e004_web[] = {
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
};

constexpr PresetStep kMultibandCompressor3Z35_1e003_web_1e004_web[] = {
    number(2915, 0.0f),                 // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.0f),                 // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.0f),                 // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
};

constexpr PresetStep kMultibandCompressor3Z36_1e003_web_1e004_web[] = {
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
};

constexpr PresetStep kMultibandCompressor3Z38_1e003_web_1e004_web[] = {
    number(2925, 1.0f),                 // Mb3Coup Band 5 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3Z39_1e003_web_1e004_web[] = {
    number(2926, 0.0f),                 // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.0f),                 // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.0f),                 // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.0f),                 // Mb3Coup Band 5 coupling to band 9
};

constexpr PresetStep kMultibandCompressor3Z40_1e003_web_1e004_web[] = {
    flag(2985, 1),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),                      // Mb3CoupN Band 5 coupling normalize
};

constexpr PresetStep kMultibandCompressor3Z41_1e003_web_1e004_web[] = {
    number(2931, 0.0f),                 // Mb3Coup Band 6 coupling to band 1
    number(2932, 0.0f),                 // Mb3Coup Band 6 coupling to band 2
    number(2933, 0.0f),                 // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.0f),                 // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.0f),                 // Mb3Coup Band 6 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3Z42_1e003_web_1e004_web[] = {
    number(2936, 1.0f),                 // Mb3Coup Band 6 coupling to band 6
};

constexpr PresetStep kMultibandCompressor3Z43_1e003_web_1e004_web[] = {
    number(2937, 0.0f),                 // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.0f),                 // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.0f),                 // Mb3Coup Band 6 coupling to band 9
};

constexpr PresetStep kMultibandCompressor3Z44_1e003_web_1e004_web[] = {
    flag(2986, 1),                      // Mb3CoupA Band 6 coupling automatic
    flag(2996, 1),                      // Mb3CoupN Band 6 coupling normalize
};

constexpr PresetStep kMultibandCompressor3Z46_1e003_web_1e004_web[] = {
    number(2947, 1.0f),                 // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.0f),                 // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.0f),                 // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),                      // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),                      // Mb3CoupN Band 7 coupling normalize
    number(2951, 0.0f),                 // Mb3Coup Band 8 coupling to band 1
    number(2952, 0.0f),                 // Mb3Coup Band 8 coupling to band 2
};

constexpr PresetStep kMultibandCompressor3Z48_1e003_web_1e004_web[] = {
    number(2957, 0.0f),                 // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
};

constexpr PresetStep kMultibandCompressor3Z49_1e003_web_1e004_web_26001[] = {
    number(2961, 0.0f),                 // Mb3Coup Band 9 coupling to band 1
    number(2962, 0.0f),                 // Mb3Coup Band 9 coupling to band 2
    number(2963, 0.0f),                 // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.0f),                 // Mb3Coup Band 9 coupling to band 4
};

constexpr PresetStep kMultibandCompressor3Z51_1e003_web_1e004_web[] = {
    number(2968, 0.0f),                 // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),        // Mb3Dete Detection type band 1
    number(883, 0.0f),                  // Mb3FB Feedback band 1
};

constexpr PresetStep kMultibandCompressor3Z52_1e003_web_1e004_web[] = {
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.01f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
};

constexpr PresetStep kMultibandCompressor3Z53_1e003_web_1e004_web[] = {
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 0.0f),                  // Mb3FB Feedback band 2
};

constexpr PresetStep kMultibandCompressor3Z54_1e003_web_1e004_web[] = {
    number(1868, 3.1f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
};

constexpr PresetStep kMultibandCompressor3Z55_1e003_web_1e004_web[] = {
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 0.0f),                  // Mb3FB Feedback band 3
};

constexpr PresetStep kMultibandCompressor3Z56_1e003_web_1e004_web[] = {
    number(1869, 2.6f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.01f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
};

constexpr PresetStep kMultibandCompressor3Z57_1e003_web_1e004_web[] = {
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 0.0f),                  // Mb3FB Feedback band 4
    number(1870, 2.1f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),        // Mb3Dete Detection type band 5
    number(887, 0.0f),                  // Mb3FB Feedback band 5
    number(1871, 1.5f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),        // Mb3Dete Detection type band 6
    number(888, 0.0f),                  // Mb3FB Feedback band 6
    number(1872, 1.1f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.01f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "RMS (improved)"),        // Mb3Dete Detection type band 7
    number(889, 0.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.9f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.01f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "RMS (improved)"),        // Mb3Dete Detection type band 8
    number(890, 0.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.7f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.01f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "RMS (improved)"),        // Mb3Dete Detection type band 9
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

constexpr PresetStep kMultibandCompressorA_1e003_web_1e004_web_1f001[] = {
    flag(33, 0),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 0),                        // MbEnEq Equalizer enabled
    flag(92, 0),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 1),                        // MbEnClip Clipping enabled
    number(85, 1.0f),                   // MbComLim Above Top Limiter
};

constexpr PresetStep kMultibandCompressorB[] = {
    flag(290, 1),                       // MbFlat Flat frequency response enabled
    number(405, 1.0f),                  // MbVoicPr Voice protection strength
    number(455, 4.0f),                  // MbVoicB1 Voice protection first band
    number(456, 7.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.0f),                  // MbLckB12 Band 1+2 locking strength
    flag(334, 1),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.3f),                  // MbSteep Channel separation steepness (maximum artifact strength)
};

constexpr PresetStep kMultibandCompressorC_1e003_web_1e004_web_1f001[] = {
    flag(87, 0),                        // MbPost Postprocessing enabled
    flag(88, 0),                        // MbLinkAt Attack speeds linked
    flag(89, 0),                        // MbLinkDc Decay speeds linked
};

constexpr PresetStep kMultibandCompressorD_1e003_web_1e004_web_1f001[] = {
    number(93, 1.0f),                   // MbFiMax Final limiter value
    number(94, 0.0007f),                // MbFiDow Final limiter decay speed
    number(95, 2.5f),                   // MbFiClp Final limiter clipping
    number(320, 43.066406f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.0f),                   // MbEquB01 Equalizer position - Band -1
};

constexpr PresetStep kMultibandCompressorE_1e003_web_1e004_web_1f001[] = {
    number(35, 6270.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 5e-5f),                  // MbUp_B01 Attack speed - Band -1
    number(55, 0.0004f),                // MbDowB01 Decay speed - Band -1
    number(65, 3.0f),                   // MbClpB01 Relative clip position - Band -1
};

constexpr PresetStep kMultibandCompressorF_1e003_web_1e004_web_1f001[] = {
    number(321, 86.13281f),             // MbFrqB02 Center frequency - Band 0
    number(76, 1.0f),                   // MbEquB02 Equalizer position - Band 0
};

constexpr PresetStep kMultibandCompressorG_1e003_web_1e004_web_1f001[] = {
    number(36, 7290.0f),                // MbMaxB02 Maximum volume - Band 0
    number(46, 5e-5f),                  // MbUp_B02 Attack speed - Band 0
    number(56, 0.0004f),                // MbDowB02 Decay speed - Band 0
    number(66, 3.0f),                   // MbClpB02 Relative clip position - Band 0
};

constexpr PresetStep kMultibandCompressorH_1e003_web_1e004_web_1f001[] = {
    number(322, 172.26562f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.0f),                   // MbEquB03 Equalizer position - Band 1
};

constexpr PresetStep kMultibandCompressorI_1e003_web_1e004_web_1f001[] = {
    number(37, 7290.0f),                // MbMaxB03 Maximum volume - Band 1
    number(47, 5e-5f),                  // MbUp_B03 Attack speed - Band 1
    number(57, 0.0004f),                // MbDowB03 Decay speed - Band 1
    number(67, 2.5f),                   // MbClpB03 Relative clip position - Band 1
};

constexpr PresetStep kMultibandCompressorJ[] = {
    number(323, 344.53125f),            // MbFrqB04 Center frequency - Band 2
    number(78, 1.0f),                   // MbEquB04 Equalizer position - Band 2
    number(38, 7120.0f),                // MbMaxB04 Maximum volume - Band 2
};

constexpr PresetStep kMultibandCompressorK_1e003_web_1e004_web_1f001[] = {
    number(48, 5e-5f),                  // MbUp_B04 Attack speed - Band 2
    number(58, 0.0004f),                // MbDowB04 Decay speed - Band 2
    number(68, 2.0f),                   // MbClpB04 Relative clip position - Band 2
};

constexpr PresetStep kMultibandCompressorL[] = {
    number(324, 689.0625f),             // MbFrqB05 Center frequency - Band 3
    number(79, 1.0f),                   // MbEquB05 Equalizer position - Band 3
    number(39, 7120.0f),                // MbMaxB05 Maximum volume - Band 3
};

constexpr PresetStep kMultibandCompressorM_1e003_web_1e004_web_1f001[] = {
    number(49, 5e-5f),                  // MbUp_B05 Attack speed - Band 3
    number(59, 0.0004f),                // MbDowB05 Decay speed - Band 3
    number(69, 2.0f),                   // MbClpB05 Relative clip position - Band 3
};

constexpr PresetStep kMultibandCompressorN_1e003_web_1e004_web_1f001[] = {
    number(325, 1378.125f),             // MbFrqB06 Center frequency - Band 4
    number(80, 1.0f),                   // MbEquB06 Equalizer position - Band 4
};

constexpr PresetStep kMultibandCompressorO_1e003_web_1e004_web_1f001[] = {
    number(40, 6780.0f),                // MbMaxB06 Maximum volume - Band 4
    number(50, 5e-5f),                  // MbUp_B06 Attack speed - Band 4
    number(60, 0.0004f),                // MbDowB06 Decay speed - Band 4
    number(70, 2.0f),                   // MbClpB06 Relative clip position - Band 4
};

constexpr PresetStep kMultibandCompressorP_1e003_web_1e004_web_1f001[] = {
    number(326, 2756.25f),              // MbFrqB07 Center frequency - Band 5
    number(81, 1.0f),                   // MbEquB07 Equalizer position - Band 5
};

constexpr PresetStep kMultibandCompressorQ_1e003_web_1e004_web_1f001[] = {
    number(41, 5420.0f),                // MbMaxB07 Maximum volume - Band 5
    number(51, 5e-5f),                  // MbUp_B07 Attack speed - Band 5
    number(61, 0.0004f),                // MbDowB07 Decay speed - Band 5
    number(71, 2.0f),                   // MbClpB07 Relative clip position - Band 5
};

constexpr PresetStep kMultibandCompressorR_1e003_web_1e004_web_1f001[] = {
    number(327, 5512.5f),               // MbFrqB08 Center frequency - Band 6
};

constexpr PresetStep kMultibandCompressorS_1e003_web_1e004_web_1f001[] = {
    number(82, 1.0f),                   // MbEquB08 Equalizer position - Band 6
    number(42, 3560.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 5e-5f),                  // MbUp_B08 Attack speed - Band 6
    number(62, 0.0004f),                // MbDowB08 Decay speed - Band 6
    number(72, 2.0f),                   // MbClpB08 Relative clip position - Band 6
};

constexpr PresetStep kMultibandCompressorT_1e003_web_1e004_web_1f001[] = {
    number(328, 10000.0f),              // MbFrqB09 Center frequency - Band 7
};

constexpr PresetStep kMultibandCompressorU_1e003_web_1e004_web_1f001[] = {
    number(83, 1.0f),                   // MbEquB09 Equalizer position - Band 7
    number(43, 2200.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 5e-5f),                  // MbUp_B09 Attack speed - Band 7
    number(63, 0.0004f),                // MbDowB09 Decay speed - Band 7
    number(73, 2.0f),                   // MbClpB09 Relative clip position - Band 7
};

constexpr PresetStep kMultibandCompressorV_1e003_web_1e004_web_1f001[] = {
    number(329, 15000.0f),              // MbFrqB10 Center frequency - Band 8
};

constexpr PresetStep kMultibandCompressorW_1e003_web_1e004_web_1f001[] = {
    number(84, 1.0f),                   // MbEquB10 Equalizer position - Band 8
    number(44, 1190.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 5e-5f),                  // MbUp_B10 Attack speed - Band 8
    number(64, 0.0004f),                // MbDowB10 Decay speed - Band 8
    number(74, 2.0f),                   // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kMultibandCompressor5B[] = {
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.0f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.0f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMultibandCompressor5D_1e003_web_1e004_web[] = {
    number(3657, 6.0f),                 // M4GSpd Release Gate Speed band 1
    number(3667, 28.11206f),            // M4GStp Release Gate Stop band 1
    number(3677, 2067.6072f),           // M4GSlw Release Gate Slowdown band 1
    number(3658, 6.0f),                 // M4GSpd Release Gate Speed band 2
    number(3668, 28.11206f),            // M4GStp Release Gate Stop band 2
    number(3678, 2059.808f),            // M4GSlw Release Gate Slowdown band 2
    number(3659, 6.0f),                 // M4GSpd Release Gate Speed band 3
    number(3669, 28.11206f),            // M4GStp Release Gate Stop band 3
    number(3679, 1304.929f),            // M4GSlw Release Gate Slowdown band 3
    number(3660, 6.0f),                 // M4GSpd Release Gate Speed band 4
    number(3670, 28.11206f),            // M4GStp Release Gate Stop band 4
    number(3680, 1031.6251f),           // M4GSlw Release Gate Slowdown band 4
    number(3661, 6.0f),                 // M4GSpd Release Gate Speed band 5
    number(3671, 28.11206f),            // M4GStp Release Gate Stop band 5
    number(3681, 752.04913f),           // M4GSlw Release Gate Slowdown band 5
    number(3662, 6.0f),                 // M4GSpd Release Gate Speed band 6
    number(3672, 28.11206f),            // M4GStp Release Gate Stop band 6
    number(3682, 652.6092f),            // M4GSlw Release Gate Slowdown band 6
    number(3663, 6.0f),                 // M4GSpd Release Gate Speed band 7
    number(3673, 28.11206f),            // M4GStp Release Gate Stop band 7
    number(3683, 519.66034f),           // M4GSlw Release Gate Slowdown band 7
    number(3664, 6.0f),                 // M4GSpd Release Gate Speed band 8
    number(3674, 28.11206f),            // M4GStp Release Gate Stop band 8
    number(3684, 410.5643f),            // M4GSlw Release Gate Slowdown band 8
    number(3665, 6.0f),                 // M4GSpd Release Gate Speed band 9
    number(3675, 28.11206f),            // M4GStp Release Gate Stop band 9
    number(3685, 326.45123f),           // M4GSlw Release Gate Slowdown band 9
};

constexpr PresetStep kMultibandCompressor5F_1e003_web_1e004_web[] = {
    number(3427, 3.95f),                // M4Ahead Lookahead (ms) band 1
    number(3417, 179.77937f),           // M4LPFS Lowpass Filter frequency band 1
    number(3398, 0.0f),                 // Mb5FB Feedback band 2
};

constexpr PresetStep kMultibandCompressor5G_1e003_web_1e004_web[] = {
    number(3408, 1000.0f),              // Mb5Rat Ratio band 2
    number(3348, 0.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "RMS (improved)"),       // Mb5Dete Detection type band 2
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 0),                      // M4B1770 ITU-BS.1770 band 2
};

constexpr PresetStep kMultibandCompressor5H_1e003_web_1e004_web[] = {
    number(3428, 3.09f),                // M4Ahead Lookahead (ms) band 2
    number(3418, 179.87378f),           // M4LPFS Lowpass Filter frequency band 2
    number(3399, 0.0f),                 // Mb5FB Feedback band 3
};

constexpr PresetStep kMultibandCompressor5I_1e003_web_1e004_web[] = {
    number(3409, 1000.0f),              // Mb5Rat Ratio band 3
    number(3349, 0.0f),                 // Mb5ChSe Channel separation band 3
    text(3359, "RMS (improved)"),       // Mb5Dete Detection type band 3
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 0),                      // M4B1770 ITU-BS.1770 band 3
};

constexpr PresetStep kMultibandCompressor5J_1e003_web_1e004_web[] = {
    number(3429, 2.6f),                 // M4Ahead Lookahead (ms) band 3
    number(3419, 190.13152f),           // M4LPFS Lowpass Filter frequency band 3
    number(3400, 0.0f),                 // Mb5FB Feedback band 4
};

constexpr PresetStep kMultibandCompressor5L_1e003_web_1e004_web[] = {
    number(3432, 1.1f),                 // M4Ahead Lookahead (ms) band 6
    number(3422, 195.26746f),           // M4LPFS Lowpass Filter frequency band 6
    number(3403, 0.0f),                 // Mb5FB Feedback band 7
};

constexpr PresetStep kMultibandCompressor5M_1e003_web_1e004_web[] = {
    number(3413, 1000.0f),              // Mb5Rat Ratio band 7
    number(3353, 0.0f),                 // Mb5ChSe Channel separation band 7
    text(3363, "RMS (improved)"),       // Mb5Dete Detection type band 7
    number(3373, 1.0f),                 // M4Peak Peak mode band 7
    flag(3383, 0),                      // M4B1770 ITU-BS.1770 band 7
};

constexpr PresetStep kMultibandCompressor5N_1e003_web_1e004_web[] = {
    number(3433, 0.89f),                // M4Ahead Lookahead (ms) band 7
    number(3423, 189.94614f),           // M4LPFS Lowpass Filter frequency band 7
    number(3404, 0.0f),                 // Mb5FB Feedback band 8
};

constexpr PresetStep kMultibandCompressor5O_1e003_web_1e004_web[] = {
    number(3414, 1000.0f),              // Mb5Rat Ratio band 8
    number(3354, 0.0f),                 // Mb5ChSe Channel separation band 8
    text(3364, "RMS (improved)"),       // Mb5Dete Detection type band 8
    number(3374, 1.0f),                 // M4Peak Peak mode band 8
    flag(3384, 0),                      // M4B1770 ITU-BS.1770 band 8
};

constexpr PresetStep kMultibandCompressor5P_1e003_web_1e004_web[] = {
    number(3434, 0.73f),                // M4Ahead Lookahead (ms) band 8
    number(3424, 189.8243f),            // M4LPFS Lowpass Filter frequency band 8
    number(3405, 0.0f),                 // Mb5FB Feedback band 9
};

constexpr PresetStep kMultibandCompressor5Q_1e003_web[] = {
    number(3415, 1000.0f),              // Mb5Rat Ratio band 9
    number(3355, 0.0f),                 // Mb5ChSe Channel separation band 9
    text(3365, "RMS (improved)"),       // Mb5Dete Detection type band 9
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
};

constexpr PresetStep kMultibandCompressor5R_1e003_web_26001[] = {
    flag(3880, 0),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3882, 2.5f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3892, 3.0f),                 // Mb5SBCSl Band 1 SBC slope
    number(3902, 2.0f),                 // Mb5SBCPw Band 1 SBC power
};

constexpr PresetStep kMultibandCompressor5S_1e003_web[] = {
    flag(3881, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
};

constexpr PresetStep kMultibandCompressor5T_1e003_web_26001[] = {
    number(3883, 2.5f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3893, 3.0f),                 // Mb5SBCSl Band 2 SBC slope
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
};

constexpr PresetStep kMultibandCompressor5U[] = {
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
};

constexpr PresetStep kMultibandCompressor5V_1e003_web_1e004_web_1f001[] = {
    number(3477, 0.0f),                 // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
};

constexpr PresetStep kMultibandCompressor5W_1e003_web_1e004_web_1f001[] = {
    number(3479, 0.0f),                 // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.0f),                 // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.0f),                 // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.0f),                 // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.0f),                 // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
};

constexpr PresetStep kMultibandCompressor5X_1e003_web_1e004_web_1f001[] = {
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.0f),                 // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.0f),                 // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
};

constexpr PresetStep kMultibandCompressor5Y_1e003_web_1e004_web_1f001[] = {
    number(3490, 0.0f),                 // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.0f),                 // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.0f),                 // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.0f),                 // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.0f),                 // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.0f),                 // Mb5Coup Band 3 coupling to band 9
};

constexpr PresetStep kMultibandCompressor5Z1_1e003_web_1e004_web_1f001[] = {
    flag(3569, 1),                      // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),                      // Mb5CoupN Band 3 coupling normalize
};

constexpr PresetStep kMultibandCompressor5Z2_1e003_web_1e004_web_1f001[] = {
    number(3497, 0.0f),                 // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.0f),                 // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.0f),                 // Mb5Coup Band 4 coupling to band 3
};

constexpr PresetStep kMultibandCompressor5Z3_1e003_web_1e004_web_1f001[] = {
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
};

constexpr PresetStep kMultibandCompressor5Z4_1e003_web_1e004_web_1f001[] = {
    number(3501, 0.0f),                 // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.0f),                 // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.0f),                 // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),                 // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),                 // Mb5Coup Band 4 coupling to band 9
};

constexpr PresetStep kMultibandCompressor5Z5_1e003_web_1e004_web_1f001[] = {
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
};

constexpr PresetStep kMultibandCompressor5Z6_1e003_web_1e004_web_1f001[] = {
    number(3507, 0.0f),                 // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.0f),                 // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.0f),                 // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.0f),                 // Mb5Coup Band 5 coupling to band 4
};

constexpr PresetStep kMultibandCompressor5Z7_1e003_web_1e004_web_1f001[] = {
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
};

constexpr PresetStep kMultibandCompressor5Z8_1e003_web_1e004_web_1f001[] = {
    number(3512, 0.0f),                 // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.0f),                 // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),                 // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),                 // Mb5Coup Band 5 coupling to band 9
};

constexpr PresetStep kMultibandCompressor5Z9_1e003_web_1e004_web_1f001[] = {
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
};

constexpr PresetStep kMultibandCompressor5Z10_1e003_web_1e004_web_1f001[] = {
    number(3517, 0.0f),                 // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.0f),                 // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.0f),                 // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.0f),                 // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.0f),                 // Mb5Coup Band 6 coupling to band 5
};

constexpr PresetStep kMultibandCompressor5Z11_1e003_web_1e004_web_1f001[] = {
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
};

constexpr PresetStep kMultibandCompressor5Z12_1e003_web_1e004_web_1f001[] = {
    number(3523, 0.0f),                 // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.0f),                 // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.0f),                 // Mb5Coup Band 6 coupling to band 9
};

constexpr PresetStep kMultibandCompressor5Z13_1e003_web_1e004_web_1f001[] = {
    flag(3572, 1),                      // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),                      // Mb5CoupN Band 6 coupling normalize
};

constexpr PresetStep kMultibandCompressor5Z14_1e003_web_1e004_web_1f001[] = {
    number(3527, 0.0f),                 // Mb5Coup Band 7 coupling to band 1
    number(3528, 0.0f),                 // Mb5Coup Band 7 coupling to band 2
    number(3529, 0.0f),                 // Mb5Coup Band 7 coupling to band 3
    number(3530, 0.0f),                 // Mb5Coup Band 7 coupling to band 4
    number(3531, 0.0f),                 // Mb5Coup Band 7 coupling to band 5
    number(3532, 0.0f),                 // Mb5Coup Band 7 coupling to band 6
};

constexpr PresetStep kMultibandCompressor5Z15_1e003_web_1e004_web_1f001[] = {
    number(3533, 1.0f),                 // Mb5Coup Band 7 coupling to band 7
    number(3534, 0.0f),                 // Mb5Coup Band 7 coupling to band 8
    number(3535, 0.0f),                 // Mb5Coup Band 7 coupling to band 9
    flag(3573, 1),                      // Mb5CoupA Band 7 coupling automatic
    flag(3583, 1),                      // Mb5CoupN Band 7 coupling normalize
};

constexpr PresetStep kMultibandCompressor5Z16_1e003_web_1e004_web_1f001[] = {
    number(3537, 0.0f),                 // Mb5Coup Band 8 coupling to band 1
    number(3538, 0.0f),                 // Mb5Coup Band 8 coupling to band 2
    number(3539, 0.0f),                 // Mb5Coup Band 8 coupling to band 3
    number(3540, 0.0f),                 // Mb5Coup Band 8 coupling to band 4
    number(3541, 0.0f),                 // Mb5Coup Band 8 coupling to band 5
    number(3542, 0.0f),                 // Mb5Coup Band 8 coupling to band 6
    number(3543, 0.0f),                 // Mb5Coup Band 8 coupling to band 7
};

constexpr PresetStep kMultibandCompressor5Z17_1e003_web_1e004_web_1f001[] = {
    number(3544, 1.0f),                 // Mb5Coup Band 8 coupling to band 8
    number(3545, 0.0f),                 // Mb5Coup Band 8 coupling to band 9
};

constexpr PresetStep kMultibandCompressor5Z18[] = {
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

constexpr PresetStep kDovoDuzeA_1e003_web_1e004_web[] = {
    flag(3915, 0),                      // BiyfOn12 Enabled
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 1.5f),                 // BiyfVol Volume 1
    number(3920, 50.0f),                // BiyfLPF Peak frequency 1
};

constexpr PresetStep kDovoDuzeB_1e003_web_1e004_web_26001[] = {
    number(3922, 6.0f),                 // BiyfLPPF Look at frequencies upto 1
    number(3921, 48.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 160.0f),               // BiyfVSF Voice start freq 1
};

constexpr PresetStep kDovoDuzeC_1e003_web_1e004_web[] = {
    number(3925, 2.5f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 1),                      // Biy2On Enabled 2
    number(3928, 1.0f),                 // Biy2Vol Volume 2
};

constexpr PresetStep kDovoDuzeD_1e003_web_1e004_web_26001[] = {
    number(3930, 85.0f),                // Biy2LPF Peak frequency 2
    number(3932, 4.0f),                 // Biy2LPPF Look at frequencies upto 2
    number(3931, 96.0f),                // Biy2LPDP Upper slope per octave 2
    number(3929, 1.5f),                 // Biy2DStp Downward drop steepness 2
    number(3933, 0.3f),                 // Biy2PCL Pre-ringing filter level 2
    number(3934, 160.0f),               // BiyfVSF Voice start freq 2
};

constexpr PresetStep kDovoDuzeE_1e003_web_1e004_web[] = {
    number(3935, 2.5f),                 // BiyfLVM Allow voice rumble 2
};

constexpr PresetStep kBassBoostA_1e003_web_1e004_web[] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.5f),                 // BbDrive Drive
    number(529, 1.0f),                  // BbStren Strength
};

constexpr PresetStep kBassBoostB_1e003_web_1e004_web_26001[] = {
    number(247, 0.0f),                  // BbFrq1 Start lowpass frequency of input filter
    number(248, 120.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 120.0f),                // BbHFrq1 Start lowpass frequency of output filter
};

constexpr PresetStep kBassBoostC_1e003_web_1e004_web[] = {
    number(250, 250.00002f),            // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 2.5f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSinglebandCompressor2A_1e003_web_1e004_web[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "Old"),                  // Sb12 Compressor Type
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0007764f),           // Si2Aggr Aggressiveness
    number(551, 1.0f),                  // Si2Amp Singleband Drive
    number(823, 1.0f),                  // Si2AmpO Output Level
};

constexpr PresetStep kSinglebandCompressor2B_1e003_web_1e004_web[] = {
    number(552, 6102.7866f),            // Si2Thre Threshold level
    number(557, 0.0f),                  // Si2Knee Knee
    number(555, 1000.0f),               // Si2Dwn Attack (time to drop 86%% in ms)
};

constexpr PresetStep kSinglebandCompressor2C[] = {
    number(3022, 50.0f),                // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
};

constexpr PresetStep kSinglebandCompressor2D_1e003_web_1e004_web[] = {
    number(2458, 0.5f),                 // Si2AtGa Attack Gamma
    number(558, 2097152.0f),            // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.002f),               // Si2LimD Limiter attack distortion
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 0),                      // S3LBC Limit before compress
    number(554, 1000.83496f),           // Si2Ups Release (time to rise 10 dB in ms)
};

constexpr PresetStep kSinglebandCompressor2F_1e003_web_1e004_web[] = {
    number(824, 8.001489f),             // Si2Brak Soft release start
    number(2459, 0.75f),                // Si2RlGa Release Gamma
    number(2494, 1.0f),                 // Si2UpTr Inertia
};

constexpr PresetStep kSinglebandCompressor2G[] = {
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 0.0f),                 // Si2GStp Release Gate Stop
};

constexpr PresetStep kSinglebandCompressor2H_1e003_web_1e004_web[] = {
    number(556, 10.346007f),            // Si2Gat Gate level
    text(822, "RMS (improved)"),        // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 1),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 1),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 0.0f),                  // Si2FB Feedback
    number(553, 1000.0f),               // Si2Rat Ratio
    number(559, 1.0f),                  // Si2ChSe Channel separation
    number(3039, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
};

constexpr PresetStep kSinglebandCompressor2I_1e003_web_1e004_web[] = {
    number(1878, 4.0f),                 // Si2Look Look-ahead time
    flag(1806, 1),                      // Si2FAOn Fast Attack enabled
    number(1807, 4.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 2.0033813f),           // Si2FMin Loud burst minimum drop band 10
    number(1852, 3.995554f),            // Si2FAttF Fast Attack
    number(1853, 1.9950918f),           // Si2FRelF Fast Release speedup
    number(562, 0.0f),                  // Si2DyRi Dynamic release speed
};

constexpr PresetStep kSinglebandCompressor2J_1e003_web_1e004_web[] = {
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5677999f),           // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 1),                       // Si2PeqOn Peq On
};

constexpr PresetStep kSinglebandCompressor2K_1e003_web_1e004_web[] = {
    curve(565, kSideChainDown11_7),// Si2PEQ PEQ
};

constexpr PresetStep kCommonC_1e003_web_1e004_web[] = {
    flag(539, 0),                       // LdEnab Extra loudness - Enabled
    number(8, 1.0f),                    // LdVal Extra loudness
    number(3936, 1.0f),                 // LdValNor Relative loudness for non-FM
};

constexpr PresetStep kCommonD_1e003_web_1e004_web[] = {
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 0),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "32"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 1.0f),                 // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
};

constexpr PresetStep kCommonE[] = {
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshold
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
};

constexpr PresetStep kCommonF_1e003_web_1e004_web[] = {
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
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.34f),                // LdBsSlop Extra loudness - New Bass Protection - Sloppy follow-up
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.01f),                 // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fa
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Re
    number(547, 25.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Re
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
};

constexpr PresetStep kCommonG_1e003_web_1e004_web[] = {
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictnes
    number(395, 70.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping fre
    number(396, 190.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping fre
    number(311, 0.8f),                  // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - N
    number(294, 0.66f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass
};

constexpr PresetStep kCommonI_1e003_web_1e004_web[] = {
    number(394, 1.75f),                 // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivi
    number(398, 5.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.56f),                 // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 1.34f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.37f),                 // LdSensHi Extra loudness - Non constant sound vibrations - Relative
};

constexpr PresetStep kCommonJ_1e003_web_1e004_web[] = {
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.155f),                // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 0.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 0),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud high
};

constexpr PresetStep kCommonL_1e003_web_1e004_web[] = {
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.099999994f),         // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.000001f),           // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
};

constexpr PresetStep kCommonM_1e003_web_1e004_web_26001[] = {
    curve(2520, kFlat64),               // ClPEQ PER
};

constexpr PresetStep kDeclipperG_1e004_web[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 0.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 1.0f),                  // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 0),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.01666665f),           // DcTilDef Tilt default level
    number(368, -0.25f),                // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 25.0f),                 // DcQual Quality
    number(355, 0.89f),                 // DcStepRd Reduction precision
    number(358, 0.25f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 0.9f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles origi
    number(387, 0.9f),                  // DcIncTxt Do not reconstruct if reconstructed signal resembles origi
};

constexpr PresetStep kMultibandCompressor5Part1_A_1e003_web[] = {
    flag(3182, 0),  // Mb5Enab Enabled
    number(3183, 0.7081975f),  // Mb5Dens Density
    number(3184, 1.0f),  // Mb5Aggr Aggressiveness
    number(3185, 3.998234f),  // Mb5Drive Drive
    number(3186, 0.57f),  // Mb5Amp Output level
    number(3187, 10.0f),  // Mb5AttM Attack multiplier
    number(3188, 10.0f),  // Mb5RelM Release multiplier
    flag(3191, 1),  // Mb5HiMed Hide median
    number(3193, 9.0f),  // Mb5Bands Number of bands
    number(3194, 0.01f),  // Mb5Flat Flat frequency response
    flag(3195, 1),  // Mb5FlatT Flat band tops
    number(3196, 0.07f),  // Mb5Flat Flat frequency response new
};
constexpr PresetStep kMultibandCompressor5Part1_Z19_1e004_web[] = {
    flag(3182, 1),  // Mb5Enab Enabled
    number(3183, 0.6307312f),  // Mb5Dens Density
    number(3184, 1.0f),  // Mb5Aggr Aggressiveness
    number(3185, 3.998234f),  // Mb5Drive Drive
    number(3186, 0.5f),  // Mb5Amp Output level
    number(3187, 10.0f),  // Mb5AttM Attack multiplier
    number(3188, 6.4040074f),  // Mb5RelM Release multiplier
    flag(3191, 1),  // Mb5HiMed Hide median
    number(3193, 9.0f),  // Mb5Bands Number of bands
    number(3194, 0.50484765f),  // Mb5Flat Flat frequency response
    flag(3195, 1),  // Mb5FlatT Flat band tops
    number(3196, 0.54f),  // Mb5Flat Flat frequency response new
};
constexpr PresetStep kMultibandCompressor5Part2_A_1e003_web_Z19_1e004[] = {
    flag(3812, 0),  // Mb5FlatB Flat Frequency Response compatibility mode (bad)
    number(3793, 4.0f),  // M5GSpdW Release Gate Speed
    number(3794, 3.2028036f),  // M5GStpW Release Gate Stop
    number(3795, 512.0f),  // Mb5GatW Gate level
    number(3198, 0.0f),  // Mb5Coup Band coupling
    flag(3199, 0),  // Mb5CoDo Band coupling - only pull down
    number(3200, 0.71f),  // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.71f),  // Mb5LoHi Band coupling - Last band freedom
};

constexpr PresetStep kMultibandCompressor5Z20_1e004_web[] = {
    number(3415, 1000.0f),              // Mb5Rat Ratio band 9
    number(3355, 0.0f),                 // Mb5ChSe Channel separation band 9
    text(3365, "RMS (improved)"),       // Mb5Dete Detection type band 9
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

constexpr PresetStep kDeclipperH_1f001[] = {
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
    number(354, 25.0f),                 // DcQual Quality
    number(355, 0.87f),                 // DcStepRd Reduction precision
    number(358, 0.11f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles origi
    number(387, 1.0f),                  // DcIncTxt Do not reconstruct if reconstructed signal resembles origi
};

constexpr PresetStep kDeclipperI_1f001_26001[] = {
    number(362, 2040.0f),               // DcNotBel Not clipped if below (absolute)
};

constexpr PresetStep kDeclipperJ_1f001_26001[] = {
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
};

constexpr PresetStep kNoiseGateC_1f001[] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.17615506f),            // NoisLevl Noise level
    number(218, 0.011836536f),          // NoisLvl1 Relative noise gate level - Band 1
    number(219, 0.011836536f),          // NoisLvl2 Relative noise gate level - Band 2
    number(220, 0.011836536f),          // NoisLvl3 Relative noise gate level - Band 3
    number(221, 0.011836536f),          // NoisLvl4 Relative noise gate level - Band 4
    number(222, 6.4210367f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 5.754509f),             // NoisLvl6 Relative noise gate level - Band 6
    number(224, 5.1412716f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kZadozerEdovovuz2Z13_1f001_26001[] = {
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.86f),                // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.84f),                // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.82f),                // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.8f),                 // XpMult Multiplier - band 9
    number(2282, 0.2f),                 // XpDetct Dynamics Detection - band 9
    number(2434, 1e-5f),                // XpFoll Follow speed - band 1
    number(2404, 0.4f),                 // XpSmR New method Multiply - band 1
    number(2414, 0.15f),                // XpSmR New method Subtract - band 1
    number(2424, 1.0f),                 // XpSmR New method Max - band 1
    number(2435, 1e-5f),                // XpFoll Follow speed - band 2
    number(2405, 0.4f),                 // XpSmR New method Multiply - band 2
};

constexpr PresetStep kPhaseRotatorB_1f001[] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 180.0f),                // PrFrq Start frequency
    number(259, 850.0f),                // PrSpd Start speed
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 0.9f),                  // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseEqualizerC_1f001[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 1.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kPhaseEqualizerCurve_1f001),// PhEqPeq PEQ
};

constexpr PresetStep kPreCompressorL_1f001[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 48337.25f),              // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 1.0f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.15f),                // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 8698.002f),             // AgGate Gating level
    number(432, 1.82f),                 // AgJmpTr Level jump protection threshold
    number(433, 0.75f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.12f),                 // AgLoudVo Allow louder female voices
    flag(276, 1),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),                       // AgBS412 Prepare for BS412
    number(350, 0.1f),                  // AgStart Startup input level
    number(338, 5.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),                  // AgBands Number of AGC bands
    number(29, 2.62e-6f),               // AgUp_B01 Attack speed - Band 1
    number(31, 0.000402366f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPreCompressorM_1f001_26001[] = {
    number(30, 2.096e-6f),              // AgUp_B03 Attack speed - Band 3
    number(32, 0.00026822f),            // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) -
};

constexpr PresetStep kPreCompressorN_1f001[] = {
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.75f),                 // AgChSep Channel separation
};

constexpr PresetStep kPreCompressorO_1f001_26001[] = {
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 3.0f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
};

constexpr PresetStep kPreCompressorP_1f001[] = {
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kPreCompressorCurve_1f001),// AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.01f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 8.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 100.0f),               // AgSepBFr New style bass AGC - bass frequency
    number(2730, 6.0f),                 // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.016464f),           // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 0.33f),                // AHSepOff New style highs AGC - extra highs offset
    number(2750, 1.5f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 6500.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 12.011645f),           // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressorBassC_1f001_26001[] = {
    number(344, 1.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPostAgcCompressorJ_1f001_26001[] = {
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.0f),                 // PACFB Feedback
    number(1263, 3.0f),                 // PACRat Ratio
};

constexpr PresetStep kPostAgcCompressorK_1f001_26001[] = {
    number(1850, 1.5f),                 // PACFAttF Fast Attack
};

constexpr PresetStep kPostAgcCompressorL_1f001_26001[] = {
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 0),                      // PACPeqOn Peq On
};

constexpr PresetStep kStereoG_1f001[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 80.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.5f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 2.0f),                  // StBoStr Stereo Boost strength
};

constexpr PresetStep kStereoDelayF_1f001[] = {
    number(2802, 18.0f),                // StDlChan Delay
    number(2804, 0.3f),                 // StDlMax Limit below
    number(2805, 0.8f),                 // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 150.0f),               // StDlHipS Highpass start frequency
    number(2814, 250.0f),               // StDlHipE Highpass stop frequency
    number(2815, 15000.0f),             // StDlLopS Lowpass start frequency
    number(2816, 20000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.67f),                // StDlLopL Lowpass end level
    number(2826, 0.35f),                // StDlPVES Peak detection volume effect strength
    number(2828, 4e-5f),                // StDlMETH Peak detection method 1 release speed
    number(2831, 1.25f),                // StDlPDCM Peak detection contrast L+R
};

constexpr PresetStep kStereoDelayG_1f001_26001[] = {
    number(2808, 0.1f),                 // StDlPFAS Peak follow attack speed
};

constexpr PresetStep kEqualizerB_1f001[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_1f001), // EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3Z58_1f001[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "Old"),                  // Mb34 Compressor Type
    number(1890, 2.511045f),            // Mb3Dens Density
    number(1891, 1.1487114f),           // Mb3Aggr Aggressiveness
    number(830, 7.9306507f),            // Mb3Drive Drive
    number(831, 0.3f),                  // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 1.0f),                 // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 9.0f),                  // Mb3Bands Number of bands
    number(1866, 0.01f),                // Mb3Flat Flat frequency response
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    number(2480, 0.05f),                // Mb3Flat Flat frequency response new
};

constexpr PresetStep kMultibandCompressor3Z59_1f001[] = {
    number(1879, 0.2f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.85f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.75f),                // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.5f),                 // Mb3L1_0 Band coupling - 2 -> 1
};

constexpr PresetStep kMultibandCompressor3Z60_1f001[] = {
    number(833, 49.98705f),             // Mb3Frq01 Center frequency band 1
    number(903, 5.0000634f),            // Si2Rat Ratio band 1
    number(913, 150.02487f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 600.02924f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 19.998701f),            // Si2Brak Soft release start band 1
    number(834, 99.61207f),             // Mb3Frq02 Center frequency band 2
    number(904, 5.000364f),             // Si2Rat Ratio band 2
    number(914, 125.06229f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 600.0352f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 14.996186f),            // Si2Brak Soft release start band 2
    number(835, 250.2948f),             // Mb3Frq03 Center frequency band 3
    number(905, 2.9969785f),            // Si2Rat Ratio band 3
    number(915, 75.00606f),             // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 750.7201f),             // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 5.001856f),             // Si2Brak Soft release start band 3
    number(836, 499.57724f),            // Mb3Frq04 Center frequency band 4
    number(906, 1.5979829f),            // Si2Rat Ratio band 4
    number(916, 44.997066f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 1000.069f),             // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),                  // Si2Brak Soft release start band 4
    number(837, 850.0f),                // Mb3Frq05 Center frequency band 5
    number(907, 1.6032374f),            // Si2Rat Ratio band 5
    number(917, 40.012638f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 1000.0681f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),                  // Si2Brak Soft release start band 5
    number(838, 1750.0f),               // Mb3Frq06 Center frequency band 6
    number(908, 1.6032374f),            // Si2Rat Ratio band 6
    number(918, 40.00463f),             // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 1000.0731f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 0.0f),                  // Si2Brak Soft release start band 6
    number(839, 3600.0f),               // Mb3Frq07 Center frequency band 7
    number(909, 1.6032374f),            // Si2Rat Ratio band 7
    number(919, 29.99634f),             // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 1000.0859f),            // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 0.0f),                  // Si2Brak Soft release start band 7
    number(840, 7350.0f),               // Mb3Frq08 Center frequency band 8
    number(910, 2.0000458f),            // Si2Rat Ratio band 8
    number(920, 20.009909f),            // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 500.00348f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 0.0f),                  // Si2Brak Soft release start band 8
    number(841, 15000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 2.004033f),             // Si2Rat Ratio band 9
    number(921, 9.99914f),              // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 499.99792f),            // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 0.0f),                  // Si2Brak Soft release start band 9
    number(893, 18969.87f),             // Mb3Thre Threshold level band 1
    number(943, 12.0f),                 // Si2Knee Knee band 1
    number(953, 1664.0275f),            // Mb3Gat Gate level band 1
    number(963, 32792.1f),              // Mb3Lim Limit level band 1
    number(2703, 151.05576f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 1.4f),                  // Mb3AmpO Output Level band 1
    number(894, 13727.665f),            // Mb3Thre Threshold level band 2
    number(944, 15.0f),                 // Si2Knee Knee band 2
    number(954, 1664.0275f),            // Mb3Gat Gate level band 2
    number(964, 30852.342f),            // Mb3Lim Limit level band 2
    number(2704, 124.084206f),          // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 1.54f),                 // Mb3AmpO Output Level band 2
    number(895, 8232.627f),             // Mb3Thre Threshold level band 3
    number(945, 12.0f),                 // Si2Knee Knee band 3
    number(955, 1664.0275f),            // Mb3Gat Gate level band 3
    number(965, 26036.451f),            // Mb3Lim Limit level band 3
    number(2705, 75.33625f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 1.29f),                 // Mb3AmpO Output Level band 3
    number(896, 2312.6406f),            // Mb3Thre Threshold level band 4
    number(946, 10.0f),                 // Si2Knee Knee band 4
    number(956, 1664.0275f),            // Mb3Gat Gate level band 4
    number(966, 20815.445f),            // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 1.07f),                 // Mb3AmpO Output Level band 4
    number(897, 2318.7097f),            // Mb3Thre Threshold level band 5
    number(947, 10.0f),                 // Si2Knee Knee band 5
    number(957, 1664.0275f),            // Mb3Gat Gate level band 5
    number(967, 19495.293f),            // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 1.06f),                 // Mb3AmpO Output Level band 5
    number(898, 2318.7097f),            // Mb3Thre Threshold level band 6
    number(948, 10.0f),                 // Si2Knee Knee band 6
    number(958, 1664.0275f),            // Mb3Gat Gate level band 6
    number(968, 17406.914f),            // Mb3Lim Limit level band 6
    number(2708, 50.28152f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 1.05f),                 // Mb3AmpO Output Level band 6
    number(899, 2319.539f),             // Mb3Thre Threshold level band 7
    number(949, 12.0f),                 // Si2Knee Knee band 7
    number(959, 1035.0873f),            // Mb3Gat Gate level band 7
    number(969, 16297.363f),            // Mb3Lim Limit level band 7
    number(2709, 35.378895f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 1.09f),                 // Mb3AmpO Output Level band 7
    number(900, 1843.6097f),            // Mb3Thre Threshold level band 8
    number(950, 12.0f),                 // Si2Knee Knee band 8
    number(960, 1033.6096f),            // Mb3Gat Gate level band 8
    number(970, 13088.121f),            // Mb3Lim Limit level band 8
    number(2710, 25.125544f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 1.04f),                 // Mb3AmpO Output Level band 8
    number(901, 1841.9313f),            // Mb3Thre Threshold level band 9
    number(951, 15.0f),                 // Si2Knee Knee band 9
    number(961, 1035.4303f),            // Mb3Gat Gate level band 9
    number(971, 10091.71f),             // Mb3Lim Limit level band 9
    number(2711, 25.125551f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
    number(871, 1.06f),                 // Mb3AmpO Output Level band 9
};

constexpr PresetStep kMultibandCompressor3Z61_1f001_26001[] = {
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.0f),                 // Si2UpTr Inertia band 1
};

constexpr PresetStep kMultibandCompressor3Z62_1f001_26001[] = {
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.0f),                 // Si2UpTr Inertia band 2
};

constexpr PresetStep kMultibandCompressor3Z63_1f001_26001[] = {
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.0f),                 // Si2UpTr Inertia band 3
};

constexpr PresetStep kMultibandCompressor3Z64_1f001_26001[] = {
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 0.0f),                 // Si2UpTr Inertia band 4
};

constexpr PresetStep kMultibandCompressor3Z65_1f001_26001[] = {
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.0f),                 // Si2UpTr Inertia band 5
};

constexpr PresetStep kMultibandCompressor3Z66_1f001_26001[] = {
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.0f),                 // Si2UpTr Inertia band 6
};

constexpr PresetStep kMultibandCompressor3Z67_1f001_26001[] = {
    number(2466, 1.0f),                 // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
};

constexpr PresetStep kMultibandCompressor3Z68_1f001_26001[] = {
    number(2467, 1.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
};

constexpr PresetStep kMultibandCompressor3Z69_1f001_26001[] = {
    number(2468, 1.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
};

constexpr PresetStep kMultibandCompressor3Z70_1f001_26001[] = {
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
};

constexpr PresetStep kMultibandCompressor3Z71_1f001_26001[] = {
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
};

constexpr PresetStep kMultibandCompressor3Z73_1f001[] = {
    number(993, 64.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 48.0f),                 // Mb3Steep Steepness left band 2
    number(994, 48.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 48.0f),                 // Mb3Steep Steepness left band 3
    number(995, 48.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 48.0f),                 // Mb3Steep Steepness left band 4
    number(996, 48.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
    number(987, 48.0f),                 // Mb3Steep Steepness left band 5
    number(997, 48.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.75f),                // Mb3FlatV Flat band tops value band 5
    number(988, 48.0f),                 // Mb3Steep Steepness left band 6
    number(998, 48.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 48.0f),                 // Mb3Steep Steepness left band 7
    number(999, 48.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 48.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 48.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 64.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
    number(2881, 0.85f),                // Mb3Coup Band 1 coupling to band 1
};

constexpr PresetStep kMultibandCompressor3Z74_1f001[] = {
    number(2885, 0.000303785f),         // Mb3Coup Band 1 coupling to band 5
    number(2886, 7.1668e-5f),           // Mb3Coup Band 1 coupling to band 6
    number(2887, 1.6936e-5f),           // Mb3Coup Band 1 coupling to band 7
    number(2888, 4.063e-6f),            // Mb3Coup Band 1 coupling to band 8
    number(2889, 1.707e-6f),            // Mb3Coup Band 1 coupling to band 9
    flag(2981, 0),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 0),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.0f),                 // Mb3Coup Band 2 coupling to band 1
    number(2892, 0.85f),                // Mb3Coup Band 2 coupling to band 2
};

constexpr PresetStep kMultibandCompressor3Z75_1f001[] = {
    number(2898, 0.000183675f),         // Mb3Coup Band 2 coupling to band 8
    number(2899, 7.7174e-5f),           // Mb3Coup Band 2 coupling to band 9
    flag(2982, 0),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 0),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.0f),                 // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.0f),                 // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
};

constexpr PresetStep kMultibandCompressor3Z76_1f001[] = {
    number(2908, 0.000390653f),         // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.000130459f),         // Mb3Coup Band 3 coupling to band 9
    flag(2983, 0),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 0.008808104f),         // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.023657853f),         // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.2009423f),           // Mb3Coup Band 4 coupling to band 3
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.2911127f),           // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.054432742f),         // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.010197241f),         // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.001944107f),         // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.000649152f),         // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 0.002568143f),         // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.006887102f),         // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.05849687f),          // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.29111275f),          // Mb3Coup Band 5 coupling to band 4
    number(2925, 1.0f),                 // Mb3Coup Band 5 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3Z77_1f001_26001[] = {
    number(2926, 0.1869816f),           // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.035028484f),         // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.006678194f),         // Mb3Coup Band 5 coupling to band 8
};

constexpr PresetStep kMultibandCompressor3Z78_1f001[] = {
    number(2929, 0.002229037f),         // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),                      // Mb3CoupN Band 5 coupling normalize
    number(2931, 0.000480445f),         // Mb3Coup Band 6 coupling to band 1
    number(2932, 0.001287762f),         // Mb3Coup Band 6 coupling to band 2
    number(2933, 0.010937838f),         // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.054432742f),         // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.1869816f),           // Mb3Coup Band 6 coupling to band 5
    number(2936, 1.0f),                 // Mb3Coup Band 6 coupling to band 6
    number(2937, 0.18733652f),          // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.03571577f),          // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.011892828f),         // Mb3Coup Band 6 coupling to band 9
    flag(2986, 1),                      // Mb3CoupA Band 6 coupling automatic
    flag(2996, 1),                      // Mb3CoupN Band 6 coupling normalize
    number(2941, 9.0014e-5f),           // Mb3Coup Band 7 coupling to band 1
    number(2942, 0.000241245f),         // Mb3Coup Band 7 coupling to band 2
    number(2943, 0.002049057f),         // Mb3Coup Band 7 coupling to band 3
    number(2944, 0.010197241f),         // Mb3Coup Band 7 coupling to band 4
    number(2945, 0.035028484f),         // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.18733652f),          // Mb3Coup Band 7 coupling to band 6
    number(2947, 1.0f),                 // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.1906503f),           // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.06267697f),          // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),                      // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),                      // Mb3CoupN Band 7 coupling normalize
    number(2951, 2.7446e-5f),           // Mb3Coup Band 8 coupling to band 1
    number(2952, 0.000119231f),         // Mb3Coup Band 8 coupling to band 2
};

constexpr PresetStep kMultibandCompressor5Z21_1f001[] = {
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
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.71f),                // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.71f),                // Mb5LoHi Band coupling - Last band freedom
};

constexpr PresetStep kMultibandCompressor5Z23_1f001_26001[] = {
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

constexpr PresetStep kMultibandCompressor5Z25_1f001_26001[] = {
    number(3427, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3417, 200.0f),               // M4LPFS Lowpass Filter frequency band 1
    number(3398, 1.0f),                 // Mb5FB Feedback band 2
};

constexpr PresetStep kMultibandCompressor5Z26_1f001[] = {
    number(3408, 1000.0f),              // Mb5Rat Ratio band 2
    number(3348, 1.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "Peak"),                 // Mb5Dete Detection type band 2
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 0),                      // M4B1770 ITU-BS.1770 band 2
};

constexpr PresetStep kMultibandCompressor5Z27_1f001_26001[] = {
    number(3428, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3418, 200.0f),               // M4LPFS Lowpass Filter frequency band 2
    number(3399, 1.0f),                 // Mb5FB Feedback band 3
};

constexpr PresetStep kMultibandCompressor5Z28_1f001_26001[] = {
    number(3409, 1000.0f),              // Mb5Rat Ratio band 3
    number(3349, 1.0f),                 // Mb5ChSe Channel separation band 3
    text(3359, "Peak"),                 // Mb5Dete Detection type band 3
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 0),                      // M4B1770 ITU-BS.1770 band 3
};

constexpr PresetStep kMultibandCompressor5Z29_1f001_26001[] = {
    number(3429, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3419, 200.0f),               // M4LPFS Lowpass Filter frequency band 3
    number(3400, 1.0f),                 // Mb5FB Feedback band 4
};

constexpr PresetStep kMultibandCompressor5Part1_K_1e003_web_1e004[] = {
    number(3410, 1000.0f),  // Mb5Rat Ratio band 4
    number(3350, 0.0f),  // Mb5ChSe Channel separation band 4
    text(3360, "RMS (improved)"),  // Mb5Dete Detection type band 4
    number(3370, 1.0f),  // M4Peak Peak mode band 4
    flag(3380, 0),  // M4B1770 ITU-BS.1770 band 4
    number(3430, 2.11f),  // M4Ahead Lookahead (ms) band 4
    number(3420, 200.0f),  // M4LPFS Lowpass Filter frequency band 4
    number(3401, 0.0f),  // Mb5FB Feedback band 5
    number(3411, 1000.0f),  // Mb5Rat Ratio band 5
    number(3351, 0.0f),  // Mb5ChSe Channel separation band 5
    text(3361, "RMS (improved)"),  // Mb5Dete Detection type band 5
};
constexpr PresetStep kMultibandCompressor5Part1_Z30_1f001_26001[] = {
    number(3410, 1000.0f),  // Mb5Rat Ratio band 4
    number(3350, 1.0f),  // Mb5ChSe Channel separation band 4
    text(3360, "Peak"),  // Mb5Dete Detection type band 4
    number(3370, 1.0f),  // M4Peak Peak mode band 4
    flag(3380, 0),  // M4B1770 ITU-BS.1770 band 4
    number(3430, 0.0f),  // M4Ahead Lookahead (ms) band 4
    number(3420, 200.0f),  // M4LPFS Lowpass Filter frequency band 4
    number(3401, 1.0f),  // Mb5FB Feedback band 5
    number(3411, 1000.0f),  // Mb5Rat Ratio band 5
    number(3351, 1.0f),  // Mb5ChSe Channel separation band 5
    text(3361, "Peak"),  // Mb5Dete Detection type band 5
};
constexpr PresetStep kMultibandCompressor5Part2_K_1e003_web_1e004[] = {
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
};
constexpr PresetStep kMultibandCompressor5Part2_Z30_1f001_26001[] = {
    number(3371, 1.0f),  // M4Peak Peak mode band 5
    flag(3381, 0),  // M4B1770 ITU-BS.1770 band 5
    number(3431, 0.0f),  // M4Ahead Lookahead (ms) band 5
    number(3421, 200.0f),  // M4LPFS Lowpass Filter frequency band 5
    number(3402, 1.0f),  // Mb5FB Feedback band 6
    number(3412, 1000.0f),  // Mb5Rat Ratio band 6
    number(3352, 1.0f),  // Mb5ChSe Channel separation band 6
    text(3362, "Peak"),  // Mb5Dete Detection type band 6
    number(3372, 1.0f),  // M4Peak Peak mode band 6
    flag(3382, 0),  // M4B1770 ITU-BS.1770 band 6
};

constexpr PresetStep kMultibandCompressor5Z31_1f001_26001[] = {
    number(3432, 0.0f),                 // M4Ahead Lookahead (ms) band 6
    number(3422, 200.0f),               // M4LPFS Lowpass Filter frequency band 6
    number(3403, 1.0f),                 // Mb5FB Feedback band 7
};

constexpr PresetStep kMultibandCompressor5Z32_1f001_26001[] = {
    number(3413, 1000.0f),              // Mb5Rat Ratio band 7
    number(3353, 1.0f),                 // Mb5ChSe Channel separation band 7
    text(3363, "Peak"),                 // Mb5Dete Detection type band 7
    number(3373, 1.0f),                 // M4Peak Peak mode band 7
    flag(3383, 0),                      // M4B1770 ITU-BS.1770 band 7
};

constexpr PresetStep kMultibandCompressor5Z33_1f001_26001[] = {
    number(3433, 0.0f),                 // M4Ahead Lookahead (ms) band 7
    number(3423, 200.0f),               // M4LPFS Lowpass Filter frequency band 7
    number(3404, 1.0f),                 // Mb5FB Feedback band 8
};

constexpr PresetStep kMultibandCompressor5Z34_1f001_26001[] = {
    number(3414, 1000.0f),              // Mb5Rat Ratio band 8
    number(3354, 1.0f),                 // Mb5ChSe Channel separation band 8
    text(3364, "Peak"),                 // Mb5Dete Detection type band 8
    number(3374, 1.0f),                 // M4Peak Peak mode band 8
    flag(3384, 0),                      // M4B1770 ITU-BS.1770 band 8
};

constexpr PresetStep kMultibandCompressor5Z35_1f001_26001[] = {
    number(3434, 0.0f),                 // M4Ahead Lookahead (ms) band 8
    number(3424, 200.0f),               // M4LPFS Lowpass Filter frequency band 8
    number(3405, 1.0f),                 // Mb5FB Feedback band 9
};

constexpr PresetStep kMultibandCompressor5Z36_1f001[] = {
    number(3415, 1000.0f),              // Mb5Rat Ratio band 9
    number(3355, 1.0f),                 // Mb5ChSe Channel separation band 9
    text(3365, "Peak"),                 // Mb5Dete Detection type band 9
    number(3375, 1.0f),                 // M4Peak Peak mode band 9
    flag(3385, 0),                      // M4B1770 ITU-BS.1770 band 9
    number(3435, 0.0f),                 // M4Ahead Lookahead (ms) band 9
    number(3425, 200.0f),               // M4LPFS Lowpass Filter frequency band 9
    number(3447, 32.0f),                // Mb5Steep Steepness right band 1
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

constexpr PresetStep kOutputFilterB_1f001[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 35.0f),                 // BpHigFrq Highpass filter
    text(243, "No"),                    // BpPlMode Highpass filter linearity
    text(379, "8"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 16500.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kBassBoostD_1f001[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 1.0f),                 // BbDrive Drive
    number(529, 0.65f),                 // BbStren Strength
    number(247, 75.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 125.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 250.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 350.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.1f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSinglebandCompressor2L_1f001[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "Old"),                  // Sb12 Compressor Type
    number(1887, 0.97062576f),          // Si2Dens Density
    number(1888, 1.0550742f),           // Si2Aggr Aggressiveness
    number(551, 1.0f),                  // Si2Amp Singleband Drive
    number(823, 0.98f),                 // Si2AmpO Output Level
    number(552, 21874.078f),            // Si2Thre Threshold level
    number(557, 3.0f),                  // Si2Knee Knee
    number(555, 1.7724005f),            // Si2Dwn Attack (time to drop 86%% in ms)
};

constexpr PresetStep kSinglebandCompressor2M_1f001[] = {
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(558, 32818.13f),             // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.05f),                // Si2LimD Limiter attack distortion
    number(2702, 151.2507f),            // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 0),                      // S3LBC Limit before compress
    number(554, 28.96331f),             // Si2Ups Release (time to rise 10 dB in ms)
};

constexpr PresetStep kSinglebandCompressor2N_1f001[] = {
    number(824, 0.0f),                  // Si2Brak Soft release start
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 1.0f),                 // Si2UpTr Inertia
};

constexpr PresetStep kSinglebandCompressor2O_1f001[] = {
    number(556, 510.22653f),            // Si2Gat Gate level
    text(822, "Peak"),                  // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 0.0f),                  // Si2FB Feedback
    number(553, 100.59631f),            // Si2Rat Ratio
    number(559, 1.0f),                  // Si2ChSe Channel separation
    number(3039, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 2.5f),                 // Si2Look Look-ahead time
};

constexpr PresetStep kSinglebandCompressor2P_1f001_26001[] = {
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
};

constexpr PresetStep kSinglebandCompressor2Q_1f001[] = {
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.6f),                 // Si2PkBV Peak smoothing
    number(2619, 115.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kSinglebandCompressor2Curve_1f001),// Si2PEQ PEQ
};

constexpr PresetStep kLossyCompressionOutputOptimizationB_1f001[] = {
    flag(278, 1),                       // LoEnab Enabled
    number(279, 10.05f),                // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kCommonO_1f001[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 0.9f),                    // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "256"),                  // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.64f),                // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.92f),                // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
};

constexpr PresetStep kCommonP_1f001[] = {
    number(441, 0.25f),                 // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 180.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 2.25f),                // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loud
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 45.0f),                 // LdBsShap Bass protection - Deep bass boost
    number(419, 123561.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    number(397, 6.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 1),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.5f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy follow-up
    flag(3002, 0),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.16f),                 // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fa
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Re
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Re
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 0),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
    number(409, 6.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictnes
    number(395, 80.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping fre
    number(396, 400.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping fre
    number(311, 0.88f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - N
    number(294, 0.85f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass
    number(394, 0.0f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivi
    number(398, 0.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.3f),                  // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    number(465, 1.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.4f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.0f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 3.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 0),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud high
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.0f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 30.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kClipperCurveBass11_4),    // ClPEQ PER
};

constexpr PresetStep kDeclipperK_26001[] = {
    flag(351, 0),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),                // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),                  // DcTilDef Tilt default level
    number(368, -0.125f),               // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 25.0f),                 // DcQual Quality
    number(355, 0.87f),                 // DcStepRd Reduction precision
    number(358, 0.11f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles origi
    number(387, 1.0f),                  // DcIncTxt Do not reconstruct if reconstructed signal resembles origi
};

constexpr PresetStep kNoiseGateD_26001[] = {
    flag(11, 0),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 1.0f),                   // NoisLevl Noise level
};

constexpr PresetStep kCommonQ_26001[] = {
    number(6, 3.0f),                    // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kZadozerEdovovuz2ZPart1_12_1f001[] = {
    flag(2176, 0),  // Mb3Enab Enabled
    flag(2177, 0),  // NDDiff Difference
    number(2517, 0.696862f),  // XpMultTt Global multiplier
    number(2178, 5.0f),  // Mb3Bands Number of bands
    number(2179, 0.0f),  // Mb3Coup Band coupling
    number(2180, 0.75f),  // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.75f),  // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),  // NDFlatTp Flat band tops
};
constexpr PresetStep kZadozerEdovovuz2ZPart1_34_26001[] = {
    flag(2176, 0),  // Mb3Enab Enabled
    flag(2177, 0),  // NDDiff Difference
    number(2517, 1.0f),  // XpMultTt Global multiplier
    number(2178, 2.0f),  // Mb3Bands Number of bands
    number(2179, 0.0f),  // Mb3Coup Band coupling
    number(2180, 1.0f),  // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),  // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),  // NDFlatTp Flat band tops
};
constexpr PresetStep kZadozerEdovovuz2ZPart2_12_1f001[] = {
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
constexpr PresetStep kZadozerEdovovuz2ZPart2_34_26001[] = {
    number(2182, 0.0f),  // Mb3Flat Flat frequency response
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

constexpr PresetStep kZadozerEdovovuz2ZPart1_26_1f001[] = {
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
};
constexpr PresetStep kZadozerEdovovuz2ZPart1_38_26001[] = {
    number(2204, 40.0f),  // Mb3Frq01 Center frequency band 1
    number(2224, 12.0f),  // Mb3Steep Steepness right band 1
    number(2759, 0.75f),  // NDFlatV Flat band tops value band 1
    number(2205, 160.22282f),  // Mb3Frq02 Center frequency band 2
    number(2215, 12.0f),  // Mb3Steep Steepness left band 2
    number(2225, 32.0f),  // Mb3Steep Steepness right band 2
    number(2760, 0.75f),  // NDFlatV Flat band tops value band 2
    number(2206, 160.22282f),  // Mb3Frq03 Center frequency band 3
    number(2216, 32.0f),  // Mb3Steep Steepness left band 3
    number(2226, 32.0f),  // Mb3Steep Steepness right band 3
    number(2761, 0.75f),  // NDFlatV Flat band tops value band 3
    number(2207, 296.0f),  // Mb3Frq04 Center frequency band 4
};
constexpr PresetStep kZadozerEdovovuz2ZPart2_26_1f001[] = {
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
    number(2221, 32.0f),  // Mb3Steep Steepness left band 8
    number(2231, 32.0f),  // Mb3Steep Steepness right band 8
    number(2766, 0.75f),  // NDFlatV Flat band tops value band 8
    number(2212, 22200.0f),  // Mb3Frq09 Center frequency band 9
};
constexpr PresetStep kZadozerEdovovuz2ZPart2_38_26001[] = {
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
    number(2221, 32.0f),  // Mb3Steep Steepness left band 8
    number(2231, 32.0f),  // Mb3Steep Steepness right band 8
    number(2766, 0.75f),  // NDFlatV Flat band tops value band 8
    number(2212, 14765.0f),  // Mb3Frq09 Center frequency band 9
};
constexpr PresetStep kZadozerEdovovuz2ZPart3_26_1f001[] = {
    number(2222, 32.0f),  // Mb3Steep Steepness left band 9
    number(2767, 0.75f),  // NDFlatV Flat band tops value band 9
    number(2234, 0.8f),  // NDChSe Channel separation band 1
    text(2244, "Peak"),  // NDDete Detection type band 1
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
};
constexpr PresetStep kZadozerEdovovuz2ZPart3_38_26001[] = {
    number(2222, 32.0f),  // Mb3Steep Steepness left band 9
    number(2767, 0.75f),  // NDFlatV Flat band tops value band 9
    number(2234, 1.0f),  // NDChSe Channel separation band 1
    text(2244, "Peak"),  // NDDete Detection type band 1
    number(2254, 4.0f),  // NDLook Look-ahead time band 1
    number(2235, 1.0f),  // NDChSe Channel separation band 2
    text(2245, "Peak"),  // NDDete Detection type band 2
    number(2255, 3.0f),  // NDLook Look-ahead time band 2
    number(2236, 1.0f),  // NDChSe Channel separation band 3
    text(2246, "RMS (improved)"),  // NDDete Detection type band 3
    number(2256, 2.5f),  // NDLook Look-ahead time band 3
    number(2237, 1.0f),  // NDChSe Channel separation band 4
    text(2247, "RMS (improved)"),  // NDDete Detection type band 4
    number(2257, 2.0f),  // NDLook Look-ahead time band 4
};
constexpr PresetStep kZadozerEdovovuz2ZPart4_26_1f001[] = {
    number(2238, 0.8f),  // NDChSe Channel separation band 5
    text(2248, "Peak"),  // NDDete Detection type band 5
    number(2258, 1.0f),  // NDLook Look-ahead time band 5
    number(2239, 0.0f),  // NDChSe Channel separation band 6
    text(2249, "Peak"),  // NDDete Detection type band 6
    number(2259, 1.2f),  // NDLook Look-ahead time band 6
    number(2240, 0.0f),  // NDChSe Channel separation band 7
    text(2250, "Peak"),  // NDDete Detection type band 7
    number(2260, 0.9f),  // NDLook Look-ahead time band 7
};
constexpr PresetStep kZadozerEdovovuz2ZPart4_38_26001[] = {
    number(2238, 1.0f),  // NDChSe Channel separation band 5
    text(2248, "RMS (improved)"),  // NDDete Detection type band 5
    number(2258, 1.5f),  // NDLook Look-ahead time band 5
    number(2239, 1.0f),  // NDChSe Channel separation band 6
    text(2249, "RMS (improved)"),  // NDDete Detection type band 6
    number(2259, 1.2f),  // NDLook Look-ahead time band 6
    number(2240, 1.0f),  // NDChSe Channel separation band 7
    text(2250, "RMS (improved)"),  // NDDete Detection type band 7
    number(2260, 0.9f),  // NDLook Look-ahead time band 7
};
constexpr PresetStep kZadozerEdovovuz2ZPart5_26_1f001[] = {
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
constexpr PresetStep kZadozerEdovovuz2ZPart5_38_26001[] = {
    number(2241, 1.0f),  // NDChSe Channel separation band 8
    text(2251, "RMS (improved)"),  // NDDete Detection type band 8
    number(2261, 0.7f),  // NDLook Look-ahead time band 8
    number(2242, 1.0f),  // NDChSe Channel separation band 9
    text(2252, "RMS (improved)"),  // NDDete Detection type band 9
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

constexpr PresetStep kPreCompressorQ_26001[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 21767.898f),             // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 512.0f),                // AgGate Gating level
    number(432, 1.0f),                  // AgJmpTr Level jump protection threshold
    number(433, 0.75f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.15f),                 // AgLoudVo Allow louder female voices
    flag(276, 1),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.0f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 3.0f),                  // AgBands Number of AGC bands
    number(29, 2.096e-6f),              // AgUp_B01 Attack speed - Band 1
    number(31, 0.00026822f),            // AgDn_B01 Decay speed - Band 1
    number(256, 1.3f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPreCompressorR_26001[] = {
    flag(2593, 0),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
};

constexpr PresetStep kPreCompressorS_26001[] = {
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kPreCompressorCurve_26001),// AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.32f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 60.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 100.0f),               // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 1.5f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 4.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 4000.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 100.0f),               // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPostAgcCompressorM_26001[] = {
    flag(3715, 1),                      // S3LBC Limit before compress
};

constexpr PresetStep kStereoH_26001[] = {
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.75f),                  // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 3.0f),                  // StBoStr Stereo Boost strength
};

constexpr PresetStep kStereoI_26001[] = {
    number(19, 2.0f),                   // StImPhas Image phase amplifier
};

constexpr PresetStep kStereoDelayH_26001[] = {
    number(2802, 10.0f),                // StDlChan Delay
    number(2804, 0.33f),                // StDlMax Limit below
    number(2805, 0.66f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 40.0f),                // StDlHipS Highpass start frequency
    number(2814, 200.0f),               // StDlHipE Highpass stop frequency
    number(2815, 10000.0f),             // StDlLopS Lowpass start frequency
    number(2816, 20000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.5f),                 // StDlLopL Lowpass end level
    number(2826, 0.75f),                // StDlPVES Peak detection volume effect strength
    number(2828, 4e-5f),                // StDlMETH Peak detection method 1 release speed
    number(2831, 1.3f),                 // StDlPDCM Peak detection contrast L+R
};

constexpr PresetStep kDovoDuzeF_26001[] = {
    flag(3915, 1),                      // BiyfOn12 Enabled
    text(3940, "Before Multibands"),    // BiyfBefM Before Multibands
    number(3950, 0.67f),                // BiyfHPF Non-phase linear relative highpass filter frequency
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 1.25f),                // BiyfVol Volume 1
    number(3920, 60.0f),                // BiyfLPF Peak frequency 1
};

constexpr PresetStep kDovoDuzeG_26001[] = {
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 1),                      // Biy2On Enabled 2
    number(3928, 1.25f),                // Biy2Vol Volume 2
};

constexpr PresetStep kDovoDuzeH_26001[] = {
    number(3935, 1.0f),                 // BiyfLVM Allow voice rumble 2
};

constexpr PresetStep kMultibandCompressor3Z81_26001[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "Old"),                  // Mb34 Compressor Type
    number(1890, 1.9978104f),           // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 9.9996195f),            // Mb3Drive Drive
    number(831, 1.0f),                  // Mb3Amp Output level
    number(1804, 10.0f),                // Mb3AttM Attack multiplier
    number(1805, 0.5000418f),           // Mb3RelM Release multiplier
    number(1882, 0.50044394f),          // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 9.0f),                  // Mb3Bands Number of bands
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
};

constexpr PresetStep kMultibandCompressor3Z82_26001[] = {
    number(1879, 0.2f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 1.0f),                 // Mb3LoLo Band coupling - First band freedom
    number(1881, 1.0f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
};

constexpr PresetStep kMultibandCompressor3Z83_26001[] = {
    number(833, 40.0f),                 // Mb3Frq01 Center frequency band 1
    number(903, 3.0f),                  // Si2Rat Ratio band 1
    number(913, 10.001847f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 25.0f),                 // Si2Brak Soft release start band 1
    number(834, 100.0f),                // Mb3Frq02 Center frequency band 2
    number(904, 3.0f),                  // Si2Rat Ratio band 2
    number(914, 9.998419f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 25.0f),                 // Si2Brak Soft release start band 2
    number(835, 210.0f),                // Mb3Frq03 Center frequency band 3
    number(905, 6.0017114f),            // Si2Rat Ratio band 3
    number(915, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 25.0f),                 // Si2Brak Soft release start band 3
    number(836, 420.0f),                // Mb3Frq04 Center frequency band 4
    number(906, 6.0017114f),            // Si2Rat Ratio band 4
    number(916, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 25.0f),                 // Si2Brak Soft release start band 4
    number(837, 850.0f),                // Mb3Frq05 Center frequency band 5
    number(907, 6.002509f),             // Si2Rat Ratio band 5
    number(917, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 25.0f),                 // Si2Brak Soft release start band 5
    number(838, 1750.0f),               // Mb3Frq06 Center frequency band 6
    number(908, 6.0049562f),            // Si2Rat Ratio band 6
    number(918, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 25.0f),                 // Si2Brak Soft release start band 6
    number(839, 3600.0f),               // Mb3Frq07 Center frequency band 7
    number(909, 6.0017114f),            // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(840, 7350.0f),               // Mb3Frq08 Center frequency band 8
    number(910, 6.0017114f),            // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(841, 15000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 5.996955f),             // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(893, 8192.0f),               // Mb3Thre Threshold level band 1
    number(943, 1.0f),                  // Si2Knee Knee band 1
    number(953, 512.0f),                // Mb3Gat Gate level band 1
    number(963, 32783.676f),            // Mb3Lim Limit level band 1
    flag(3647, 1),                      // M4LBC Limit before compress band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 1
    number(863, 0.31f),                 // Mb3AmpO Output Level band 1
    number(894, 8192.0f),               // Mb3Thre Threshold level band 2
    number(944, 1.0f),                  // Si2Knee Knee band 2
    number(954, 512.0f),                // Mb3Gat Gate level band 2
    number(964, 32781.29f),             // Mb3Lim Limit level band 2
    flag(3648, 1),                      // M4LBC Limit before compress band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 2
    number(864, 0.35f),                 // Mb3AmpO Output Level band 2
    number(895, 8192.0f),               // Mb3Thre Threshold level band 3
    number(945, 1.0f),                  // Si2Knee Knee band 3
    number(955, 512.0f),                // Mb3Gat Gate level band 3
    number(965, 32775.51f),             // Mb3Lim Limit level band 3
    flag(3649, 1),                      // M4LBC Limit before compress band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 3
    number(865, 0.25f),                 // Mb3AmpO Output Level band 3
    number(896, 8192.0f),               // Mb3Thre Threshold level band 4
    number(946, 1.0f),                  // Si2Knee Knee band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 32775.51f),             // Mb3Lim Limit level band 4
    flag(3650, 1),                      // M4LBC Limit before compress band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 4
    number(866, 0.25f),                 // Mb3AmpO Output Level band 4
    number(897, 8192.0f),               // Mb3Thre Threshold level band 5
    number(947, 1.0f),                  // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 32775.51f),             // Mb3Lim Limit level band 5
    flag(3651, 1),                      // M4LBC Limit before compress band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 5
    number(867, 0.35f),                 // Mb3AmpO Output Level band 5
    number(898, 8192.0f),               // Mb3Thre Threshold level band 6
    number(948, 1.0f),                  // Si2Knee Knee band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 32775.51f),             // Mb3Lim Limit level band 6
    flag(3652, 1),                      // M4LBC Limit before compress band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 6
    number(868, 0.35f),                 // Mb3AmpO Output Level band 6
    number(899, 8192.0f),               // Mb3Thre Threshold level band 7
    number(949, 1.0f),                  // Si2Knee Knee band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 32775.76f),             // Mb3Lim Limit level band 7
    flag(3653, 1),                      // M4LBC Limit before compress band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 7
    number(869, 0.35f),                 // Mb3AmpO Output Level band 7
    number(900, 8192.0f),               // Mb3Thre Threshold level band 8
    number(950, 1.0f),                  // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 32775.76f),             // Mb3Lim Limit level band 8
    flag(3654, 1),                      // M4LBC Limit before compress band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 8
    number(870, 0.35f),                 // Mb3AmpO Output Level band 8
    number(901, 8192.0f),               // Mb3Thre Threshold level band 9
    number(951, 1.0f),                  // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 32775.76f),             // Mb3Lim Limit level band 9
    flag(3655, 1),                      // M4LBC Limit before compress band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in ms) band 9
    number(871, 0.35f),                 // Mb3AmpO Output Level band 9
};

constexpr PresetStep kMultibandCompressor3Z84_26001[] = {
    number(993, 64.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.5f),                 // Mb3FlatV Flat band tops value band 1
    number(984, 64.0f),                 // Mb3Steep Steepness left band 2
    number(994, 64.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.5f),                 // Mb3FlatV Flat band tops value band 2
    number(985, 64.0f),                 // Mb3Steep Steepness left band 3
    number(995, 12.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 12.0f),                 // Mb3Steep Steepness left band 4
    number(996, 12.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
    number(987, 12.0f),                 // Mb3Steep Steepness left band 5
    number(997, 12.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.75f),                // Mb3FlatV Flat band tops value band 5
    number(988, 12.0f),                 // Mb3Steep Steepness left band 6
    number(998, 12.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 12.0f),                 // Mb3Steep Steepness left band 7
    number(999, 12.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 12.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 12.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 12.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
};

constexpr PresetStep kMultibandCompressor3Z85_26001[] = {
    number(2891, 0.22406358f),          // Mb3Coup Band 2 coupling to band 1
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.17857885f),          // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.03571577f),          // Mb3Coup Band 2 coupling to band 4
    number(2895, 0.006949543f),         // Mb3Coup Band 2 coupling to band 5
    number(2896, 0.001299437f),         // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.000243432f),         // Mb3Coup Band 2 coupling to band 7
    number(2898, 4.641e-5f),            // Mb3Coup Band 2 coupling to band 8
    number(2899, 1.7713e-5f),           // Mb3Coup Band 2 coupling to band 9
    flag(2982, 1),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.04209473f),          // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.17857885f),          // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
    number(2904, 0.2f),                 // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.038915824f),         // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.007276543f),         // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.001363163f),         // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.000259887f),         // Mb3Coup Band 3 coupling to band 8
    number(2909, 9.9189e-5f),           // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 0.008491353f),         // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.03571577f),          // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.2f),                 // Mb3Coup Band 4 coupling to band 3
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.19457911f),          // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.036382712f),         // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.006815811f),         // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.001299437f),         // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.000495894f),         // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 0.001655077f),         // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.006949543f),         // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.038915824f),         // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.19457911f),          // Mb3Coup Band 5 coupling to band 4
    number(2925, 1.0f),                 // Mb3Coup Band 5 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3Z86_26001[] = {
    number(2929, 0.002547238f),         // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),                      // Mb3CoupN Band 5 coupling normalize
    number(2931, 0.000309573f),         // Mb3Coup Band 6 coupling to band 1
    number(2932, 0.001299437f),         // Mb3Coup Band 6 coupling to band 2
    number(2933, 0.007276543f),         // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.036382727f),         // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.1869816f),           // Mb3Coup Band 6 coupling to band 5
    number(2936, 1.0f),                 // Mb3Coup Band 6 coupling to band 6
    number(2937, 0.18733652f),          // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.03571577f),          // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.013585167f),         // Mb3Coup Band 6 coupling to band 9
    flag(2986, 1),                      // Mb3CoupA Band 6 coupling automatic
    flag(2996, 1),                      // Mb3CoupN Band 6 coupling normalize
    number(2941, 5.7998e-5f),           // Mb3Coup Band 7 coupling to band 1
    number(2942, 0.000243432f),         // Mb3Coup Band 7 coupling to band 2
    number(2943, 0.001363163f),         // Mb3Coup Band 7 coupling to band 3
    number(2944, 0.006815811f),         // Mb3Coup Band 7 coupling to band 4
    number(2945, 0.035028484f),         // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.18733652f),          // Mb3Coup Band 7 coupling to band 6
    number(2947, 1.0f),                 // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.1906503f),           // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.071441725f),         // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),                      // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),                      // Mb3CoupN Band 7 coupling normalize
    number(2951, 1.1057e-5f),           // Mb3Coup Band 8 coupling to band 1
    number(2952, 4.641e-5f),            // Mb3Coup Band 8 coupling to band 2
    number(2953, 0.000259887f),         // Mb3Coup Band 8 coupling to band 3
    number(2954, 0.001299437f),         // Mb3Coup Band 8 coupling to band 4
    number(2955, 0.006678194f),         // Mb3Coup Band 8 coupling to band 5
    number(2956, 0.03571577f),          // Mb3Coup Band 8 coupling to band 6
    number(2957, 0.1906503f),           // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.3452517f),           // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
};

constexpr PresetStep kMultibandCompressor3Z8Part1_0_1f001[] = {
    number(2968, 0.75f),  // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),  // Mb3Coup Band 9 coupling to band 9
    flag(2989, 0),  // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),  // Mb3CoupN Band 9 coupling normalize
    number(853, 0.0f),  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),  // Mb3Dete Detection type band 1
    number(883, 0.0f),  // Mb3FB Feedback band 1
    number(1867, 3.0f),  // Mb3Look Look-ahead time band 1
    number(2507, 0.05f),  // Mb3LimD Limiter attack distortion band 1
    number(854, 0.5f),  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),  // Mb3Dete Detection type band 2
};
constexpr PresetStep kMultibandCompressor3Z8Part1_7_26001[] = {
    number(2968, 0.0f),  // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),  // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),  // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),  // Mb3CoupN Band 9 coupling normalize
    number(853, 1.0f),  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),  // Mb3Dete Detection type band 1
    number(883, 1.0f),  // Mb3FB Feedback band 1
    number(1867, 0.0f),  // Mb3Look Look-ahead time band 1
    number(2507, 0.0025f),  // Mb3LimD Limiter attack distortion band 1
    number(854, 1.0f),  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),  // Mb3Dete Detection type band 2
};
constexpr PresetStep kMultibandCompressor3Z8Part2_0_1f001[] = {
    number(884, 0.0f),  // Mb3FB Feedback band 2
    number(1868, 3.0f),  // Mb3Look Look-ahead time band 2
    number(2508, 0.05f),  // Mb3LimD Limiter attack distortion band 2
    number(855, 0.5f),  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),  // Mb3Dete Detection type band 3
    number(885, 0.0f),  // Mb3FB Feedback band 3
    number(1869, 2.5f),  // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),  // Mb3LimD Limiter attack distortion band 3
    number(856, 0.5f),  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),  // Mb3Dete Detection type band 4
    number(886, 0.0f),  // Mb3FB Feedback band 4
    number(1870, 2.0f),  // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),  // Mb3LimD Limiter attack distortion band 4
    number(857, 0.5f),  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),  // Mb3Dete Detection type band 5
    number(887, 0.0f),  // Mb3FB Feedback band 5
    number(1871, 2.0f),  // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),  // Mb3LimD Limiter attack distortion band 5
    number(858, 0.5f),  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),  // Mb3Dete Detection type band 6
    number(888, 0.0f),  // Mb3FB Feedback band 6
    number(1872, 2.0f),  // Mb3Look Look-ahead time band 6
    number(2512, 0.01f),  // Mb3LimD Limiter attack distortion band 6
    number(859, 0.5f),  // Mb3ChSe Channel separation band 7
    text(879, "RMS (improved)"),  // Mb3Dete Detection type band 7
    number(889, 0.42f),  // Mb3FB Feedback band 7
    number(1873, 2.0f),  // Mb3Look Look-ahead time band 7
    number(2513, 0.01f),  // Mb3LimD Limiter attack distortion band 7
    number(860, 0.5f),  // Mb3ChSe Channel separation band 8
    text(880, "RMS (improved)"),  // Mb3Dete Detection type band 8
    number(890, 0.35f),  // Mb3FB Feedback band 8
    number(1874, 1.5f),  // Mb3Look Look-ahead time band 8
    number(2514, 0.01f),  // Mb3LimD Limiter attack distortion band 8
    number(861, 0.5f),  // Mb3ChSe Channel separation band 9
    text(881, "RMS (improved)"),  // Mb3Dete Detection type band 9
    number(891, 0.41f),  // Mb3FB Feedback band 9
    number(1875, 1.5f),  // Mb3Look Look-ahead time band 9
    number(2515, 0.01f),  // Mb3LimD Limiter attack distortion band 9
    number(2661, 35.0f),  // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),  // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),  // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),  // MB3PkBP Smoothing bass power band 1
    number(2662, 30.0f),  // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),  // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),  // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),  // MB3PkBP Smoothing bass power band 2
    number(2663, 20.0f),  // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),  // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),  // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),  // MB3PkBP Smoothing bass power band 3
    number(2664, 10.0f),  // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),  // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),  // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),  // MB3PkBP Smoothing bass power band 4
    number(2665, 10.0f),  // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),  // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),  // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),  // MB3PkBP Smoothing bass power band 5
    number(2666, 10.0f),  // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),  // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),  // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),  // MB3PkBP Smoothing bass power band 6
    number(2667, 5.0f),  // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),  // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),  // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),  // MB3PkBP Smoothing bass power band 7
    number(2668, 3.5f),  // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),  // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),  // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),  // MB3PkBP Smoothing bass power band 8
    number(2669, 3.5f),  // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),  // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),  // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),  // MB3PkBP Smoothing bass power band 9
};
constexpr PresetStep kMultibandCompressor3Z8Part2_7_26001[] = {
    number(884, 1.0f),  // Mb3FB Feedback band 2
    number(1868, 0.0f),  // Mb3Look Look-ahead time band 2
    number(2508, 0.00625f),  // Mb3LimD Limiter attack distortion band 2
    number(855, 1.0f),  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),  // Mb3Dete Detection type band 3
    number(885, 1.0f),  // Mb3FB Feedback band 3
    number(1869, 0.0f),  // Mb3Look Look-ahead time band 3
    number(2509, 0.013125001f),  // Mb3LimD Limiter attack distortion band 3
    number(856, 1.0f),  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),  // Mb3Dete Detection type band 4
    number(886, 1.0f),  // Mb3FB Feedback band 4
    number(1870, 0.0f),  // Mb3Look Look-ahead time band 4
    number(2510, 0.026250001f),  // Mb3LimD Limiter attack distortion band 4
    number(857, 1.0f),  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),  // Mb3Dete Detection type band 5
    number(887, 1.0f),  // Mb3FB Feedback band 5
    number(1871, 0.0f),  // Mb3Look Look-ahead time band 5
    number(2511, 0.04f),  // Mb3LimD Limiter attack distortion band 5
    number(858, 1.0f),  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),  // Mb3Dete Detection type band 6
    number(888, 1.0f),  // Mb3FB Feedback band 6
    number(1872, 0.0f),  // Mb3Look Look-ahead time band 6
    number(2512, 0.04f),  // Mb3LimD Limiter attack distortion band 6
    number(859, 1.0f),  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),  // Mb3Dete Detection type band 7
    number(889, 1.0f),  // Mb3FB Feedback band 7
    number(1873, 0.0f),  // Mb3Look Look-ahead time band 7
    number(2513, 0.04f),  // Mb3LimD Limiter attack distortion band 7
    number(860, 1.0f),  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),  // Mb3Dete Detection type band 8
    number(890, 1.0f),  // Mb3FB Feedback band 8
    number(1874, 0.0f),  // Mb3Look Look-ahead time band 8
    number(2514, 0.04f),  // Mb3LimD Limiter attack distortion band 8
    number(861, 1.0f),  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),  // Mb3Dete Detection type band 9
    number(891, 1.0f),  // Mb3FB Feedback band 9
    number(1875, 0.0f),  // Mb3Look Look-ahead time band 9
    number(2515, 0.04f),  // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),  // MB3RmsBS RMS block size band 1
    number(2671, 0.1f),  // MB3PkBV Peak smoothing band 1
    number(2681, 40.0f),  // MB3PkBS Peak bass detection band 1
    number(2691, 0.0f),  // MB3PkBP Smoothing bass power band 1
    number(2662, 22.977509f),  // MB3RmsBS RMS block size band 2
    number(2672, 0.1f),  // MB3PkBV Peak smoothing band 2
    number(2682, 40.0f),  // MB3PkBS Peak bass detection band 2
    number(2692, 0.0f),  // MB3PkBP Smoothing bass power band 2
    number(2663, 11.98929f),  // MB3RmsBS RMS block size band 3
    number(2673, 0.1f),  // MB3PkBV Peak smoothing band 3
    number(2683, 40.0f),  // MB3PkBS Peak bass detection band 3
    number(2693, 0.0f),  // MB3PkBP Smoothing bass power band 3
    number(2664, 6.994645f),  // MB3RmsBS RMS block size band 4
    number(2674, 0.1f),  // MB3PkBV Peak smoothing band 4
    number(2684, 40.0f),  // MB3PkBS Peak bass detection band 4
    number(2694, 0.0f),  // MB3PkBP Smoothing bass power band 4
    number(2665, 4.467942f),  // MB3RmsBS RMS block size band 5
    number(2675, 0.1f),  // MB3PkBV Peak smoothing band 5
    number(2685, 40.0f),  // MB3PkBS Peak bass detection band 5
    number(2695, 0.0f),  // MB3PkBP Smoothing bass power band 5
    number(2666, 3.1987147f),  // MB3RmsBS RMS block size band 6
    number(2676, 0.1f),  // MB3PkBV Peak smoothing band 6
    number(2686, 40.0f),  // MB3PkBS Peak bass detection band 6
    number(2696, 0.0f),  // MB3PkBP Smoothing bass power band 6
    number(2667, 2.5827086f),  // MB3RmsBS RMS block size band 7
    number(2677, 0.1f),  // MB3PkBV Peak smoothing band 7
    number(2687, 40.0f),  // MB3PkBS Peak bass detection band 7
    number(2697, 0.0f),  // MB3PkBP Smoothing bass power band 7
    number(2668, 2.2854083f),  // MB3RmsBS RMS block size band 8
    number(2678, 0.1f),  // MB3PkBV Peak smoothing band 8
    number(2688, 40.0f),  // MB3PkBS Peak bass detection band 8
    number(2698, 0.0f),  // MB3PkBP Smoothing bass power band 8
    number(2669, 2.1398501f),  // MB3RmsBS RMS block size band 9
    number(2679, 0.1f),  // MB3PkBV Peak smoothing band 9
    number(2689, 40.0f),  // MB3PkBS Peak bass detection band 9
    number(2699, 0.0f),  // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressorX_26001[] = {
    flag(33, 0),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 1),                        // MbEnEq Equalizer enabled
    flag(92, 1),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 1),                        // MbEnClip Clipping enabled
    number(85, 0.71f),                  // MbComLim Above Top Limiter
};

constexpr PresetStep kMultibandCompressorY_26001[] = {
    flag(87, 1),                        // MbPost Postprocessing enabled
    flag(88, 1),                        // MbLinkAt Attack speeds linked
    flag(89, 1),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
    number(94, 0.0f),                   // MbFiDow Final limiter decay speed
    number(95, 0.0f),                   // MbFiClp Final limiter clipping
    number(320, 43.066406f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.0f),                   // MbEquB01 Equalizer position - Band -1
    number(35, 7120.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 0.000282632f),           // MbUp_B01 Attack speed - Band -1
    number(55, 0.000728166f),           // MbDowB01 Decay speed - Band -1
    number(65, 2.0303032f),             // MbClpB01 Relative clip position - Band -1
    number(321, 86.13281f),             // MbFrqB02 Center frequency - Band 0
    number(76, 1.0f),                   // MbEquB02 Equalizer position - Band 0
    number(36, 7120.0f),                // MbMaxB02 Maximum volume - Band 0
    number(46, 0.000282632f),           // MbUp_B02 Attack speed - Band 0
    number(56, 0.000728166f),           // MbDowB02 Decay speed - Band 0
    number(66, 2.0303032f),             // MbClpB02 Relative clip position - Band 0
    number(322, 172.26562f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.0f),                   // MbEquB03 Equalizer position - Band 1
    number(37, 7120.0f),                // MbMaxB03 Maximum volume - Band 1
    number(47, 0.000282632f),           // MbUp_B03 Attack speed - Band 1
    number(57, 0.000728166f),           // MbDowB03 Decay speed - Band 1
    number(67, 2.0303032f),             // MbClpB03 Relative clip position - Band 1
};

constexpr PresetStep kMultibandCompressorZ1_26001[] = {
    number(48, 0.000282632f),           // MbUp_B04 Attack speed - Band 2
    number(58, 0.000728166f),           // MbDowB04 Decay speed - Band 2
    number(68, 2.0303032f),             // MbClpB04 Relative clip position - Band 2
};

constexpr PresetStep kMultibandCompressorZ2_26001[] = {
    number(49, 0.000282632f),           // MbUp_B05 Attack speed - Band 3
    number(59, 0.000728166f),           // MbDowB05 Decay speed - Band 3
    number(69, 2.0303032f),             // MbClpB05 Relative clip position - Band 3
    number(325, 1378.125f),             // MbFrqB06 Center frequency - Band 4
    number(80, 1.0f),                   // MbEquB06 Equalizer position - Band 4
    number(40, 7120.0f),                // MbMaxB06 Maximum volume - Band 4
    number(50, 0.000282632f),           // MbUp_B06 Attack speed - Band 4
    number(60, 0.000728166f),           // MbDowB06 Decay speed - Band 4
    number(70, 2.0303032f),             // MbClpB06 Relative clip position - Band 4
    number(326, 2756.25f),              // MbFrqB07 Center frequency - Band 5
    number(81, 1.0f),                   // MbEquB07 Equalizer position - Band 5
    number(41, 7120.0f),                // MbMaxB07 Maximum volume - Band 5
    number(51, 0.000282632f),           // MbUp_B07 Attack speed - Band 5
    number(61, 0.000728166f),           // MbDowB07 Decay speed - Band 5
    number(71, 2.0303032f),             // MbClpB07 Relative clip position - Band 5
    number(327, 5512.5f),               // MbFrqB08 Center frequency - Band 6
    number(82, 1.1276596f),             // MbEquB08 Equalizer position - Band 6
    number(42, 7120.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 0.000282632f),           // MbUp_B08 Attack speed - Band 6
    number(62, 0.000728166f),           // MbDowB08 Decay speed - Band 6
    number(72, 2.0303032f),             // MbClpB08 Relative clip position - Band 6
    number(328, 10000.0f),              // MbFrqB09 Center frequency - Band 7
    number(83, 1.1276596f),             // MbEquB09 Equalizer position - Band 7
    number(43, 7120.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 0.000282632f),           // MbUp_B09 Attack speed - Band 7
    number(63, 0.000728166f),           // MbDowB09 Decay speed - Band 7
    number(73, 2.0303032f),             // MbClpB09 Relative clip position - Band 7
    number(329, 15000.0f),              // MbFrqB10 Center frequency - Band 8
    number(84, 1.1276596f),             // MbEquB10 Equalizer position - Band 8
    number(44, 7120.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 0.000282632f),           // MbUp_B10 Attack speed - Band 8
    number(64, 0.000728166f),           // MbDowB10 Decay speed - Band 8
    number(74, 2.0303032f),             // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kMultibandCompressor5Z37_26001[] = {
    flag(3182, 0),                      // Mb5Enab Enabled
    flag(3943, 0),                      // Mb5Comb Combine with previous filter
    number(3183, 1.0f),                 // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 1.0f),                 // Mb5Drive Drive
    number(3186, 1.0f),                 // Mb5Amp Output level
    number(3187, 10.0f),                // Mb5AttM Attack multiplier
    number(3188, 5.005497f),            // Mb5RelM Release multiplier
    flag(3191, 0),                      // Mb5HiMed Hide median
    number(3193, 9.0f),                 // Mb5Bands Number of bands
    number(3194, 0.52371883f),          // Mb5Flat Flat frequency response
    flag(3195, 1),                      // Mb5FlatT Flat band tops
    number(3196, 0.55f),                // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad)
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 0.0f),                 // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.2f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 1.0f),                 // Mb5LoLo Band coupling - First band freedom
    number(3201, 1.0f),                 // Mb5LoHi Band coupling - Last band freedom
};

constexpr PresetStep kMultibandCompressor5Part1_C_1e003_web_1e004[] = {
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
    number(3211, 676.6394f),  // Mb5Frq05 Center frequency band 5
    number(3221, 485.28946f),  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 50.0f),  // M4AThres Max Attack Speed band 5
    flag(3770, 1),  // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 133.51f),  // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 1575.3815f),  // Mb5Frq06 Center frequency band 6
};
constexpr PresetStep kMultibandCompressor5Part1_Z22_1f001[] = {
    number(3231, 50.0f),  // M4AThres Max Attack Speed band 5
    flag(3770, 1),  // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),  // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 5800.0f),  // Mb5Frq06 Center frequency band 6
};
constexpr PresetStep kMultibandCompressor5Part1_Z38_26001[] = {
    number(3207, 40.0f),  // Mb5Frq01 Center frequency band 1
    number(3217, 1.8000001f),  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 50.0f),  // M4AThres Max Attack Speed band 1
    flag(3766, 1),  // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),  // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 160.0f),  // Mb5Frq02 Center frequency band 2
    number(3218, 1.2f),  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 50.0f),  // M4AThres Max Attack Speed band 2
    flag(3767, 1),  // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),  // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 490.0f),  // Mb5Frq03 Center frequency band 3
    number(3219, 0.6f),  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 50.0f),  // M4AThres Max Attack Speed band 3
    flag(3768, 1),  // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),  // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 1530.0f),  // Mb5Frq04 Center frequency band 4
    number(3220, 0.6f),  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 50.0f),  // M4AThres Max Attack Speed band 4
    flag(3769, 1),  // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),  // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 4800.0f),  // Mb5Frq05 Center frequency band 5
    number(3221, 0.6f),  // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 50.0f),  // M4AThres Max Attack Speed band 5
    flag(3770, 1),  // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),  // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 15000.0f),  // Mb5Frq06 Center frequency band 6
};
constexpr PresetStep kMultibandCompressor5Part2_C_1e003_web_1e004[] = {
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
constexpr PresetStep kMultibandCompressor5Part2_Z22_1f001_Z38_26001[] = {
    number(3222, 0.6f),  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 50.0f),  // M4AThres Max Attack Speed band 6
    flag(3771, 1),  // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),  // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 15000.0f),  // Mb5Frq07 Center frequency band 7
    number(3223, 0.6f),  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),  // M4AThres Max Attack Speed band 7
    flag(3772, 1),  // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),  // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),  // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),  // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 18000.0f),  // Mb5Frq08 Center frequency band 8
    number(3224, 0.6f),  // Si2Dwn Attack (time to drop 86% in ms) band 8
};
constexpr PresetStep kMultibandCompressor5Part3_Z22_1f001_Z38_26001[] = {
    number(3280, 50.0f),  // M5RThres Max Release Speed band 4
    flag(3779, 1),  // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),  // M5NSlowR Release Shape band 4
    number(3300, 0.0f),  // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),  // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),  // M5RNonL Exponential Release band 4
    number(3271, 1.875f),  // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 50.0f),  // M5RThres Max Release Speed band 5
    flag(3780, 1),  // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),  // M5NSlowR Release Shape band 5
    number(3301, 0.0f),  // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.025f),  // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),  // M5RNonL Exponential Release band 5
    number(3272, 1.875f),  // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 50.0f),  // M5RThres Max Release Speed band 6
    flag(3781, 1),  // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),  // M5NSlowR Release Shape band 6
    number(3302, 0.0f),  // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.025f),  // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),  // M5RNonL Exponential Release band 6
    number(3273, 1.875f),  // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 50.0f),  // M5RThres Max Release Speed band 7
    flag(3782, 1),  // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 1.0f),  // M5NSlowR Release Shape band 7
    number(3303, 0.0f),  // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.025f),  // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),  // M5RNonL Exponential Release band 7
    number(3274, 1.875f),  // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 50.0f),  // M5RThres Max Release Speed band 8
    flag(3783, 1),  // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 1.0f),  // M5NSlowR Release Shape band 8
    number(3304, 0.0f),  // M5RSlow Release Oil Temperature Effect band 8
};
constexpr PresetStep kMultibandCompressor5Part4_C_1e003_web_1e004[] = {
    number(3314, 0.025f),  // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),  // M5RNonL Exponential Release band 8
    number(3275, 1554.9271f),  // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 50.0f),  // M5RThres Max Release Speed band 9
    flag(3784, 1),  // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 133.32744f),  // M5NSlowR Release Shape band 9
    number(3305, 0.1f),  // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.025f),  // M5RTSpd Release Oil Temperature Rise Speed band 9
    number(3325, 0.0f),  // M5RNonL Exponential Release band 9
};
constexpr PresetStep kMultibandCompressor5Part4_Z22_1f001_Z38_26001[] = {
    number(3314, 0.025f),  // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),  // M5RNonL Exponential Release band 8
    number(3275, 1.875f),  // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 50.0f),  // M5RThres Max Release Speed band 9
    flag(3784, 1),  // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 1.0f),  // M5NSlowR Release Shape band 9
    number(3305, 0.0f),  // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.025f),  // M5RTSpd Release Oil Temperature Rise Speed band 9
    number(3325, 0.0f),  // M5RNonL Exponential Release band 9
};

constexpr PresetStep kMultibandCompressor5Part1_E_1e003_web_1e004[] = {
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
constexpr PresetStep kMultibandCompressor5Part1_Z24_1f001_Z39_26001[] = {
    number(3736, 1.0f),  // Mb5Dens Density drive band 1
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
constexpr PresetStep kMultibandCompressor5Part2_E_1e003_web_1e004[] = {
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
    number(3397, 0.0f),  // Mb5FB Feedback band 1
    number(3407, 1000.0f),  // Mb5Rat Ratio band 1
    number(3347, 0.0f),  // Mb5ChSe Channel separation band 1
    text(3357, "RMS (improved)"),  // Mb5Dete Detection type band 1
    number(3367, 1.0f),  // M4Peak Peak mode band 1
    flag(3377, 0),  // M4B1770 ITU-BS.1770 band 1
};
constexpr PresetStep kMultibandCompressor5Part2_Z24_1f001[] = {
    number(3335, 8192.0f),  // Mb5Thre Threshold level band 9
    number(3345, 1.0f),  // Si2Knee Knee band 9
    number(3395, 1.0f),  // Mb5AmpO Output Level band 9
    number(3617, 2097152.0f),  // Mb5Lim Limit level band 1
    number(3607, 4.0f),  // M5LTIME Limit speed band 1
    flag(3687, 0),  // M5LBC Limit before compress band 1
    number(3618, 2097152.0f),  // Mb5Lim Limit level band 2
    number(3608, 4.0f),  // M5LTIME Limit speed band 2
    flag(3688, 0),  // M5LBC Limit before compress band 2
    number(3619, 2097152.0f),  // Mb5Lim Limit level band 3
    number(3609, 4.0f),  // M5LTIME Limit speed band 3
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
    number(3397, 1.0f),  // Mb5FB Feedback band 1
    number(3407, 1000.0f),  // Mb5Rat Ratio band 1
    number(3347, 1.0f),  // Mb5ChSe Channel separation band 1
    text(3357, "Peak"),  // Mb5Dete Detection type band 1
    number(3367, 1.0f),  // M4Peak Peak mode band 1
    flag(3377, 0),  // M4B1770 ITU-BS.1770 band 1
};
constexpr PresetStep kMultibandCompressor5Part2_Z39_26001[] = {
    number(3335, 8192.0f),  // Mb5Thre Threshold level band 9
    number(3345, 1.0f),  // Si2Knee Knee band 9
    number(3395, 1.0f),  // Mb5AmpO Output Level band 9
    number(3617, 32834.008f),  // Mb5Lim Limit level band 1
    number(3607, 4.0f),  // M5LTIME Limit speed band 1
    flag(3687, 1),  // M5LBC Limit before compress band 1
    number(3618, 32794.562f),  // Mb5Lim Limit level band 2
    number(3608, 4.0f),  // M5LTIME Limit speed band 2
    flag(3688, 1),  // M5LBC Limit before compress band 2
    number(3619, 32834.0f),  // Mb5Lim Limit level band 3
    number(3609, 4.0f),  // M5LTIME Limit speed band 3
    flag(3689, 1),  // M5LBC Limit before compress band 3
    number(3620, 32794.562f),  // Mb5Lim Limit level band 4
    number(3610, 4.0f),  // M5LTIME Limit speed band 4
    flag(3690, 1),  // M5LBC Limit before compress band 4
    number(3621, 32794.562f),  // Mb5Lim Limit level band 5
    number(3611, 4.0f),  // M5LTIME Limit speed band 5
    flag(3691, 1),  // M5LBC Limit before compress band 5
    number(3622, 32749.33f),  // Mb5Lim Limit level band 6
    number(3612, 4.0f),  // M5LTIME Limit speed band 6
    flag(3692, 1),  // M5LBC Limit before compress band 6
    number(3623, 32885.17f),  // Mb5Lim Limit level band 7
    number(3613, 4.0f),  // M5LTIME Limit speed band 7
    flag(3693, 1),  // M5LBC Limit before compress band 7
    number(3624, 32879.33f),  // Mb5Lim Limit level band 8
    number(3614, 4.0f),  // M5LTIME Limit speed band 8
    flag(3694, 1),  // M5LBC Limit before compress band 8
    number(3625, 32788.73f),  // Mb5Lim Limit level band 9
    number(3615, 4.0f),  // M5LTIME Limit speed band 9
    flag(3695, 1),  // M5LBC Limit before compress band 9
    number(3397, 1.0f),  // Mb5FB Feedback band 1
    number(3407, 1000.0f),  // Mb5Rat Ratio band 1
    number(3347, 1.0f),  // Mb5ChSe Channel separation band 1
    text(3357, "RMS (improved)"),  // Mb5Dete Detection type band 1
    number(3367, 1.0f),  // M4Peak Peak mode band 1
    flag(3377, 0),  // M4B1770 ITU-BS.1770 band 1
};

constexpr PresetStep kMultibandCompressor5Z40_26001[] = {
    number(3408, 1000.0f),              // Mb5Rat Ratio band 2
    number(3348, 1.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "RMS (improved)"),       // Mb5Dete Detection type band 2
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 0),                      // M4B1770 ITU-BS.1770 band 2
};

constexpr PresetStep kMultibandCompressor5Z41_26001[] = {
    number(3415, 1000.0f),              // Mb5Rat Ratio band 9
    number(3355, 1.0f),                 // Mb5ChSe Channel separation band 9
    text(3365, "Peak"),                 // Mb5Dete Detection type band 9
    number(3375, 1.0f),                 // M4Peak Peak mode band 9
    flag(3385, 0),                      // M4B1770 ITU-BS.1770 band 9
    number(3435, 0.0f),                 // M4Ahead Lookahead (ms) band 9
    number(3425, 200.0f),               // M4LPFS Lowpass Filter frequency band 9
    number(3447, 64.0f),                // Mb5Steep Steepness right band 1
    number(3457, 0.5f),                 // Mb5FlatV Flat band tops value band 1
    number(3438, 64.0f),                // Mb5Steep Steepness left band 2
    number(3448, 64.0f),                // Mb5Steep Steepness right band 2
    number(3458, 0.5f),                 // Mb5FlatV Flat band tops value band 2
    number(3439, 64.0f),                // Mb5Steep Steepness left band 3
    number(3449, 12.0f),                // Mb5Steep Steepness right band 3
    number(3459, 0.75f),                // Mb5FlatV Flat band tops value band 3
    number(3440, 12.0f),                // Mb5Steep Steepness left band 4
    number(3450, 12.0f),                // Mb5Steep Steepness right band 4
    number(3460, 0.75f),                // Mb5FlatV Flat band tops value band 4
    number(3441, 12.0f),                // Mb5Steep Steepness left band 5
    number(3451, 12.0f),                // Mb5Steep Steepness right band 5
    number(3461, 0.75f),                // Mb5FlatV Flat band tops value band 5
    number(3442, 12.0f),                // Mb5Steep Steepness left band 6
    number(3452, 12.0f),                // Mb5Steep Steepness right band 6
    number(3462, 0.75f),                // Mb5FlatV Flat band tops value band 6
    number(3443, 12.0f),                // Mb5Steep Steepness left band 7
    number(3453, 12.0f),                // Mb5Steep Steepness right band 7
    number(3463, 0.75f),                // Mb5FlatV Flat band tops value band 7
    number(3444, 12.0f),                // Mb5Steep Steepness left band 8
    number(3454, 12.0f),                // Mb5Steep Steepness right band 8
    number(3464, 0.75f),                // Mb5FlatV Flat band tops value band 8
    number(3445, 12.0f),                // Mb5Steep Steepness left band 9
    number(3465, 0.75f),                // Mb5FlatV Flat band tops value band 9
};

constexpr PresetStep kMultibandCompressor5Z42_26001[] = {
    flag(3881, 0),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
};

constexpr PresetStep kMultibandCompressor5Z43_26001[] = {
    number(3477, 0.0784f),              // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.0743646f),           // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.005286687f),         // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.000371733f),         // Mb5Coup Band 2 coupling to band 5
    number(3482, 2.6377e-5f),           // Mb5Coup Band 2 coupling to band 6
    number(3483, 2.6377e-5f),           // Mb5Coup Band 2 coupling to band 7
    number(3484, 1.7273e-5f),           // Mb5Coup Band 2 coupling to band 8
    number(3485, 2.4152e-5f),           // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.005940323f),         // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.0743646f),           // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.07109144f),          // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.004998786f),         // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.000354698f),         // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.000354698f),         // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.000232276f),         // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.000324754f),         // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),                      // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),                      // Mb5CoupN Band 3 coupling normalize
    number(3497, 0.00042289f),          // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.005286687f),         // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.07109144f),          // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.070314854f),         // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.004989314f),         // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.004989314f),         // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.00326729f),          // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.004563265f),         // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
    number(3507, 2.9738e-5f),           // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.000371733f),         // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.004998786f),         // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.070314854f),         // Mb5Coup Band 5 coupling to band 4
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.07095676f),          // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.07095676f),          // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.046466585f),         // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.06391649f),          // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 2.11e-6f),             // Mb5Coup Band 6 coupling to band 1
    number(3518, 2.6377e-5f),           // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.000354698f),         // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.004989314f),         // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.07095676f),          // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 1.0f),                 // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.6548575f),           // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.70604825f),          // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),                      // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),                      // Mb5CoupN Band 6 coupling normalize
    number(3527, 2.11e-6f),             // Mb5Coup Band 7 coupling to band 1
    number(3528, 2.6377e-5f),           // Mb5Coup Band 7 coupling to band 2
    number(3529, 0.000354698f),         // Mb5Coup Band 7 coupling to band 3
    number(3530, 0.004989314f),         // Mb5Coup Band 7 coupling to band 4
    number(3531, 0.07095676f),          // Mb5Coup Band 7 coupling to band 5
    number(3532, 1.0f),                 // Mb5Coup Band 7 coupling to band 6
    number(3533, 1.0f),                 // Mb5Coup Band 7 coupling to band 7
    number(3534, 0.6548575f),           // Mb5Coup Band 7 coupling to band 8
    number(3535, 0.70604825f),          // Mb5Coup Band 7 coupling to band 9
    flag(3573, 1),                      // Mb5CoupA Band 7 coupling automatic
    flag(3583, 1),                      // Mb5CoupN Band 7 coupling normalize
    number(3537, 1.382e-6f),            // Mb5Coup Band 8 coupling to band 1
    number(3538, 1.7273e-5f),           // Mb5Coup Band 8 coupling to band 2
    number(3539, 0.000232276f),         // Mb5Coup Band 8 coupling to band 3
    number(3540, 0.00326729f),          // Mb5Coup Band 8 coupling to band 4
    number(3541, 0.046466574f),         // Mb5Coup Band 8 coupling to band 5
    number(3542, 0.6548575f),           // Mb5Coup Band 8 coupling to band 6
    number(3543, 0.6548575f),           // Mb5Coup Band 8 coupling to band 7
    number(3544, 1.0f),                 // Mb5Coup Band 8 coupling to band 8
    number(3545, 0.9094738f),           // Mb5Coup Band 8 coupling to band 9
};

constexpr PresetStep kOutputFilterC_26001[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 30.0f),                 // BpHigFrq Highpass filter
    text(243, "Auto"),                  // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 15600.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kBassBoostE_26001[] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.5f),                 // BbDrive Drive
    number(529, 2.0f),                  // BbStren Strength
};

constexpr PresetStep kBassBoostF_26001[] = {
    number(250, 250.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.5f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSinglebandCompressor2S_26001[] = {
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(558, 2097152.0f),            // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    flag(3706, 1),                      // S3LBC Limit before compress
    number(554, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms)
};

constexpr PresetStep kSinglebandCompressor2T_26001[] = {
    number(824, 25.0f),                 // Si2Brak Soft release start
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
};

constexpr PresetStep kSinglebandCompressor2U_26001[] = {
    number(556, 512.0f),                // Si2Gat Gate level
    text(822, "Peak"),                  // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 1.0f),                  // Si2FB Feedback
    number(553, 6.0f),                  // Si2Rat Ratio
    number(559, 0.0f),                  // Si2ChSe Channel separation
    number(3039, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 0.0f),                 // Si2Look Look-ahead time
};

constexpr PresetStep kSinglebandCompressor2V_26001[] = {
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 0),                       // Si2PeqOn Peq On
    curve(565, kFlat256),               // Si2PEQ PEQ
};

constexpr PresetStep kSinglebandCompressorC_26001[] = {
    flag(281, 0),                       // SiEnab Enabled
    flag(282, 0),                       // SiDiff Difference
    flag(287, 1),                       // SiAgc AGC RMS style Enabled
    number(283, 1.5f),                  // SiMaxVol Maximum volume
    number(284, 0.000149978f),          // SiUpSp Attack speed
    number(285, 0.014998496f),          // SiDownSp Decay speed
    number(286, 0.0f),                  // SiCoLi Above Top Limiter
    number(288, 25000.0f),              // SiAgMaxV AGC RMS style Target RMS level
    number(447, 0.000149978f),          // SiAgUpSp AGC RMS style Attack speed
    number(448, 0.014998496f),          // SiAgDnSp AGC RMS style Decay speed
    number(289, 1.5f),                  // SiRmPA1 AGC RMS style Remove remaining peaks above
};

constexpr PresetStep kFinalLimiterC_26001[] = {
    flag(105, 0),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 0.8f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.0f),                  // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kCommonR_26001[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 0.8f),                    // LdVal Extra loudness
    number(3936, 0.85f),                // LdValNor Relative loudness for non-FM
    flag(349, 0),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "128"),                  // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.95f),                // LdPreLvT Extra loudness - Pre-limiter level clipping threshold
};

constexpr PresetStep kCommonS_26001[] = {
    number(441, 1.0f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 160.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loud
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 131072.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 3.0f),                 // LdGapNw Extra loudness - New highs gap protection
    number(3818, 1.0f),                 // LdGapBP Extra loudness - New highs gap protection - Bass priority
    number(3824, 4.0f),                 // LdGapBP Extra loudness - New highs gap protection - Highs vs. Bass
    flag(436, 0),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 0),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    flag(3815, 0),                      // LdGapSE Extra loudness - Smoothe highs early
    number(397, 6.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    number(3820, 2.0f),                 // LdMQual Extra loudness - Medium filtering steps
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.0f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy follow-up
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibrations
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay clipping
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fa
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Re
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Re
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Slope
    number(409, 1.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping strictnes
    number(395, 80.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping fre
    number(396, 220.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping fre
    number(311, 0.91f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - N
    number(294, 0.71f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass
    number(3828, 1.19f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivi
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.27863947f),           // LdSmooSt Bass protection - Smoothe peak detection steepness
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 2.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud high
};

constexpr PresetStep kCommonT_26001[] = {
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
};

}  // namespace

const PresetSegment body_1e003_web[] = {
    kPnrPnEnableOff, kDeclipperA_1e003_web, kDeclipperB, kDeclipperC_1e003_web_1e004_web,
    kDeclipperD, kDeclipperE_1e003_web_1e004_web, kDeclipperF, kDequantizerDqEnableOn,
    kDequantizerDqBits16, kDelossifierDLPrEnabOnDLPrEff2, kNoiseGateA_1e003_web_1e004_web,
    kNoiseGateB_1e003_web_1e004_web_26001, kFmHissFmHiEnabOffV2, kFmHissFmHiHiMe7_5000005,
    kCommonMainPreA1, kZadozerEdovovuz2A_1e003_web_1e004_web,
    kZadozerEdovovuz2B_1e003_web_1e004_web, kZadozerEdovovuz2C,
    kZadozerEdovovuz2D_1e003_web_1e004_web, kZadozerEdovovuz2Si2DiffOn,
    kZadozerEdovovuz2F_1e003_web_1e004_web, kZadozerEdovovuz2G_1e003_web_1e004_web,
    kZadozerEdovovuz2H_1e003_web_1e004_web, kZadozerEdovovuz2I_1e003_web_1e004_web,
    kZadozerEdovovuz2J_1e003_web_1e004_web, kZadozerEdovovuz2Si2DiffOnV2,
    kZadozerEdovovuz2L_1e003_web_1e004_web, kZadozerEdovovuz2M_1e003_web_1e004_web,
    kZadozerEdovovuz2N_1e003_web_1e004_web, kZadozerEdovovuz2Si2DiffOnV3,
    kZadozerEdovovuz2P_1e003_web_1e004_web, kZadozerEdovovuz2Si2DiffOnV4,
    kZadozerEdovovuz2R_1e003_web_1e004_web, kZadozerEdovovuz2Si2DiffOnV5,
    kZadozerEdovovuz2T_1e003_web_1e004_web, kZadozerEdovovuz2U_1e003_web_1e004_web,
    kZadozerEdovovuz2V_1e003_web_1e004_web, kZadozerEdovovuz2W_1e003_web_1e004_web,
    kZadozerEdovovuz2X_1e003_web_1e004_web, kZadozerEdovovuz2Y_1e003_web_1e004_web,
    kZadozerEdovovuz2Z1_1e003_web_1e004_web, kZadozerEdovovuz2Z2_1e003_web_1e004_web,
    kZadozerEdovovuz2Z3_1e003_web_1e004_web, kZadozerEdovovuz2Z4_1e003_web_1e004_web,
    kZadozerEdovovuz2Z5_1e003_web_1e004_web, kZadozerEdovovuz2Z6NDRmsBS2_5877404,
    kZadozerEdovovuz2Z7_1e003_web_1e004_web, kZadozerEdovovuz2Z8NDRmsBS2_2761297,
    kZadozerEdovovuz2Z9_1e003_web_1e004_web, kZadozerEdovovuz2Z10NDRmsBS2_1381679,
    kZadozerEdovovuz2Z11_1e003_web_1e004_web, kPhaseRotatorPrEnableOffPrFrq700_00006,
    kPhaseEqualizerA_1e003_web_1e004_web_26001, kPhaseEqualizerB_1e003_web_1e004_web_26001,
    kPreCompressorA_1e003_web_1e004_web, kPreCompressorB_1e003_web_1e004_web,
    kPreCompressorC_1e003_web_1e004_web, kPreCompressorD_1e003_web_1e004_web,
    kPreCompressorE_1e003_web_1e004_web, kPreCompressorF_1e003_web_1e004_web,
    kPreCompressorG_1e003_web_1e004_web, kPreCompressorH_1e003_web_1e004_web,
    kPreCompressorI_1e003_web_1e004_web, kPreCompressorJ_1e003_web_1e004_web,
    kPreCompressorK_1e003_web_1e004_web, kPreCompressorBassA,
    kPreCompressorBassB_1e003_web_1e004_web, kPostAgcCompressorA,
    kPostAgcCompressorB_1e003_web_1e004_web_1f001, kPostAgcCompressorC,
    kPostAgcCompressorD_1e003_web_1e004_web, kPostAgcCompressorE,
    kPostAgcCompressorF_1e003_web_1e004_web, kPostAgcCompressorPACFRelF1,
    kPostAgcCompressorPACPkBV1_5677999, kPostAgcCompressorPACPEQKFlat256,
    kStereoA_1e003_web_1e004_web, kStereoB_1e003_web_1e004_web, kStereoC_1e003_web_1e004_web,
    kStereoD, kStereoE_1e003_web_1e004_web_1f001, kStereoF, kStereoDelayA,
    kStereoDelayB_1e003_web_1e004_web, kStereoDelayC, kStereoDelayD_1e003_web_1e004_web,
    kStereoDelayE, kChannelDelayStAzFakeOffStAzChan0, kEqualizerEqOnOff,
    kMultibandCompressor3A_1e003_web_1e004_web, kMultibandCompressor3B_1e003_web_1e004_web,
    kMultibandCompressor3C_1e003_web_1e004_web, kMultibandCompressor3M4GSpdW4,
    kMultibandCompressor3E_1e003_web_1e004_web, kMultibandCompressor3F,
    kMultibandCompressor3G_1e003_web_1e004_web, kMultibandCompressor3H_1e003_web_1e004_web,
    kMultibandCompressor3I_1e003_web_1e004_web, kMultibandCompressor3J_1e003_web_1e004_web,
    kMultibandCompressor3K_1e003_web_1e004_web, kMultibandCompressor3L_1e003_web_1e004_web,
    kMultibandCompressor3M_1e003_web_1e004_web, kMultibandCompressor3N_1e003_web_1e004_web,
    kMultibandCompressor3O_1e003_web_1e004_web, kMultibandCompressor3P_1e003_web_1e004_web,
    kMultibandCompressor3Q_1e003_web_1e004_web, kMultibandCompressor3R_1e003_web_1e004_web,
    kMultibandCompressor3S_1e003_web_1e004_web, kMultibandCompressor3T_1e003_web_1e004_web,
    kMultibandCompressor3U_1e003_web_1e004_web, kMultibandCompressor3V_1e003_web_1e004_web,
    kMultibandCompressor3W_1e003_web_1e004_web, kMultibandCompressor3X_1e003_web_1e004_web,
    kMultibandCompressor3Y_1e003_web_1e004_web, kMultibandCompressor3Z1,
    kMultibandCompressor3Z2_1e003_web_1e004_web, kMultibandCompressor3Z3,
    kMultibandCompressor3Z4_1e003_web_1e004_web, kMultibandCompressor3Z5,
    kMultibandCompressor3Z6_1e003_web_1e004_web, kMultibandCompressor3Z7,
    kMultibandCompressor3Z8_1e003_web_1e004_web, kMultibandCompressor3Z9,
    kMultibandCompressor3Z10_1e003_web_1e004_web, kMultibandCompressor3Z11,
    kMultibandCompressor3Z12MbAtGa0_5, kMultibandCompressor3Z13MB3Spri0,
    kMultibandCompressor3Z14MbAtGa0_5, kMultibandCompressor3Z15MB3Spri0,
    kMultibandCompressor3Z16MbAtGa0_5, kMultibandCompressor3Z17,
    kMultibandCompressor3Z18_1e003_web_1e004_web, kMultibandCompressor3Z19,
    kMultibandCompressor3Z20_1e003_web_1e004_web, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50, kMultibandCompressor3M4AThres50,
    kMultibandCompressor3M4RTSpd0_025, kMultibandCompressor3M4LTIME4, kMultibandCompressor3M4Peak1,
    kMultibandCompressor3Z24Mb3Steep32, kMultibandCompressor3Z25_1e003_web_1e004_web_26001,
    kMultibandCompressor3Z26Mb3Coup0, kMultibandCompressor3Z27Mb3Coup0,
    kMultibandCompressor3Z28_1e003_web_1e004_web,
    kMultibandCompressor3Z29_1e003_web_1e004_web_1f001,
    kMultibandCompressor3Z30_1e003_web_1e004_web,
    kMultibandCompressor3Z31_1e003_web_1e004_web_1f001,
    kMultibandCompressor3Z32_1e003_web_1e004_web, kMultibandCompressor3Z33_1e003_web_1e004_web,
    kMultibandCompressor3Z34_1e003_web_1e004_web, kMultibandCompressor3Z35_1e003_web_1e004_web,
    kMultibandCompressor3Z36_1e003_web_1e004_web, kMultibandCompressor3Mb3Coup0Mb3Coup0V2,
    kMultibandCompressor3Z38_1e003_web_1e004_web, kMultibandCompressor3Z39_1e003_web_1e004_web,
    kMultibandCompressor3Z40_1e003_web_1e004_web, kMultibandCompressor3Z41_1e003_web_1e004_web,
    kMultibandCompressor3Z42_1e003_web_1e004_web, kMultibandCompressor3Z43_1e003_web_1e004_web,
    kMultibandCompressor3Z44_1e003_web_1e004_web, kMultibandCompressor3Z45Mb3Coup0,
    kMultibandCompressor3Z46_1e003_web_1e004_web, kMultibandCompressor3Z47Mb3Coup0,
    kMultibandCompressor3Z48_1e003_web_1e004_web,
    kMultibandCompressor3Z49_1e003_web_1e004_web_26001, kMultibandCompressor3Z50Mb3Coup0,
    kMultibandCompressor3Z51_1e003_web_1e004_web, kMultibandCompressor3Z52_1e003_web_1e004_web,
    kMultibandCompressor3Z53_1e003_web_1e004_web, kMultibandCompressor3Z54_1e003_web_1e004_web,
    kMultibandCompressor3Z55_1e003_web_1e004_web, kMultibandCompressor3Z56_1e003_web_1e004_web,
    kMultibandCompressor3Z57_1e003_web_1e004_web, kMultibandCompressorA_1e003_web_1e004_web_1f001,
    kMultibandCompressorB, kMultibandCompressorC_1e003_web_1e004_web_1f001,
    kMultibandCompressorD_1e003_web_1e004_web_1f001,
    kMultibandCompressorE_1e003_web_1e004_web_1f001,
    kMultibandCompressorF_1e003_web_1e004_web_1f001,
    kMultibandCompressorG_1e003_web_1e004_web_1f001,
    kMultibandCompressorH_1e003_web_1e004_web_1f001,
    kMultibandCompressorI_1e003_web_1e004_web_1f001, kMultibandCompressorJ,
    kMultibandCompressorK_1e003_web_1e004_web_1f001, kMultibandCompressorL,
    kMultibandCompressorM_1e003_web_1e004_web_1f001,
    kMultibandCompressorN_1e003_web_1e004_web_1f001,
    kMultibandCompressorO_1e003_web_1e004_web_1f001,
    kMultibandCompressorP_1e003_web_1e004_web_1f001,
    kMultibandCompressorQ_1e003_web_1e004_web_1f001,
    kMultibandCompressorR_1e003_web_1e004_web_1f001,
    kMultibandCompressorS_1e003_web_1e004_web_1f001,
    kMultibandCompressorT_1e003_web_1e004_web_1f001,
    kMultibandCompressorU_1e003_web_1e004_web_1f001,
    kMultibandCompressorV_1e003_web_1e004_web_1f001,
    kMultibandCompressorW_1e003_web_1e004_web_1f001, kMultibandCompressor5Part1_A_1e003_web,
    kMultibandCompressor5Part2_A_1e003_web_Z19_1e004, kMultibandCompressor5B,
    kMultibandCompressor5Part1_C_1e003_web_1e004, kMultibandCompressor5Part2_C_1e003_web_1e004,
    kMultibandCompressor5M4AThres50V2, kMultibandCompressor5Si2Dwn485_14557V2,
    kMultibandCompressor5Part4_C_1e003_web_1e004, kMultibandCompressor5D_1e003_web_1e004_web,
    kMultibandCompressor5Part1_E_1e003_web_1e004, kMultibandCompressor5Part2_E_1e003_web_1e004,
    kMultibandCompressor5F_1e003_web_1e004_web, kMultibandCompressor5G_1e003_web_1e004_web,
    kMultibandCompressor5H_1e003_web_1e004_web, kMultibandCompressor5I_1e003_web_1e004_web,
    kMultibandCompressor5J_1e003_web_1e004_web, kMultibandCompressor5Part1_K_1e003_web_1e004,
    kMultibandCompressor5Part2_K_1e003_web_1e004, kMultibandCompressor5L_1e003_web_1e004_web,
    kMultibandCompressor5M_1e003_web_1e004_web, kMultibandCompressor5N_1e003_web_1e004_web,
    kMultibandCompressor5O_1e003_web_1e004_web, kMultibandCompressor5P_1e003_web_1e004_web,
    kMultibandCompressor5Q_1e003_web, kMultibandCompressor5R_1e003_web_26001,
    kMultibandCompressor5S_1e003_web, kMultibandCompressor5T_1e003_web_26001,
    kMultibandCompressor5U, kMultibandCompressor5V_1e003_web_1e004_web_1f001,
    kMultibandCompressor5W_1e003_web_1e004_web_1f001,
    kMultibandCompressor5X_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Y_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z1_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z2_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z3_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z4_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z5_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z6_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z7_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z8_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z9_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z10_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z11_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z12_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z13_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z14_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z15_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z16_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z17_1e003_web_1e004_web_1f001, kMultibandCompressor5Z18,
    kDovoDuzeA_1e003_web_1e004_web, kDovoDuzeB_1e003_web_1e004_web_26001,
    kDovoDuzeC_1e003_web_1e004_web, kDovoDuzeD_1e003_web_1e004_web_26001,
    kDovoDuzeE_1e003_web_1e004_web, kOutputFilterBpEnableOnBpHigFrq15,
    kBassBoostA_1e003_web_1e004_web, kBassBoostB_1e003_web_1e004_web_26001,
    kBassBoostC_1e003_web_1e004_web, kSinglebandCompressor2A_1e003_web_1e004_web,
    kSinglebandCompressor2B_1e003_web_1e004_web, kSinglebandCompressor2C,
    kSinglebandCompressor2D_1e003_web_1e004_web, kSinglebandCompressor2S3RThres50,
    kSinglebandCompressor2F_1e003_web_1e004_web, kSinglebandCompressor2G,
    kSinglebandCompressor2H_1e003_web_1e004_web, kSinglebandCompressor2I_1e003_web_1e004_web,
    kSinglebandCompressor2J_1e003_web_1e004_web, kSinglebandCompressor2K_1e003_web_1e004_web,
    kSinglebandCompressorSiEnabOffSiRmPA199, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15_000001, kFinalLimiterFiLiEnabOnFiLiPrAm1,
    kCommonC_1e003_web_1e004_web, kCommonD_1e003_web_1e004_web, kCommonE,
    kCommonF_1e003_web_1e004_web, kCommonG_1e003_web_1e004_web, kCommonZ40LdMdClip1_19,
    kCommonI_1e003_web_1e004_web, kCommonJ_1e003_web_1e004_web, kCommonZ35LdDisSprOn,
    kCommonL_1e003_web_1e004_web, kCommonM_1e003_web_1e004_web_26001,
};

const PresetSegment body_1e004_web[] = {
    kPnrPnEnableOff, kDeclipperG_1e004_web, kDeclipperB, kDeclipperC_1e003_web_1e004_web,
    kDeclipperD, kDeclipperE_1e003_web_1e004_web, kDeclipperF, kDequantizerDqEnableOn,
    kDequantizerDqBits16, kDelossifierDLPrEnabOnDLPrEff2, kNoiseGateA_1e003_web_1e004_web,
    kNoiseGateB_1e003_web_1e004_web_26001, kFmHissFmHiEnabOffV2, kFmHissFmHiHiMe7_5000005,
    kCommonMainPreA1, kZadozerEdovovuz2A_1e003_web_1e004_web,
    kZadozerEdovovuz2B_1e003_web_1e004_web, kZadozerEdovovuz2C,
    kZadozerEdovovuz2D_1e003_web_1e004_web, kZadozerEdovovuz2Si2DiffOn,
    kZadozerEdovovuz2F_1e003_web_1e004_web, kZadozerEdovovuz2G_1e003_web_1e004_web,
    kZadozerEdovovuz2H_1e003_web_1e004_web, kZadozerEdovovuz2I_1e003_web_1e004_web,
    kZadozerEdovovuz2J_1e003_web_1e004_web, kZadozerEdovovuz2Si2DiffOnV2,
    kZadozerEdovovuz2L_1e003_web_1e004_web, kZadozerEdovovuz2M_1e003_web_1e004_web,
    kZadozerEdovovuz2N_1e003_web_1e004_web, kZadozerEdovovuz2Si2DiffOnV3,
    kZadozerEdovovuz2P_1e003_web_1e004_web, kZadozerEdovovuz2Si2DiffOnV4,
    kZadozerEdovovuz2R_1e003_web_1e004_web, kZadozerEdovovuz2Si2DiffOnV5,
    kZadozerEdovovuz2T_1e003_web_1e004_web, kZadozerEdovovuz2U_1e003_web_1e004_web,
    kZadozerEdovovuz2V_1e003_web_1e004_web, kZadozerEdovovuz2W_1e003_web_1e004_web,
    kZadozerEdovovuz2X_1e003_web_1e004_web, kZadozerEdovovuz2Y_1e003_web_1e004_web,
    kZadozerEdovovuz2Z1_1e003_web_1e004_web, kZadozerEdovovuz2Z2_1e003_web_1e004_web,
    kZadozerEdovovuz2Z3_1e003_web_1e004_web, kZadozerEdovovuz2Z4_1e003_web_1e004_web,
    kZadozerEdovovuz2Z5_1e003_web_1e004_web, kZadozerEdovovuz2Z6NDRmsBS2_5877404,
    kZadozerEdovovuz2Z7_1e003_web_1e004_web, kZadozerEdovovuz2Z8NDRmsBS2_2761297,
    kZadozerEdovovuz2Z9_1e003_web_1e004_web, kZadozerEdovovuz2Z10NDRmsBS2_1381679,
    kZadozerEdovovuz2Z11_1e003_web_1e004_web, kPhaseRotatorPrEnableOffPrFrq700_00006,
    kPhaseEqualizerA_1e003_web_1e004_web_26001, kPhaseEqualizerB_1e003_web_1e004_web_26001,
    kPreCompressorA_1e003_web_1e004_web, kPreCompressorB_1e003_web_1e004_web,
    kPreCompressorC_1e003_web_1e004_web, kPreCompressorD_1e003_web_1e004_web,
    kPreCompressorE_1e003_web_1e004_web, kPreCompressorF_1e003_web_1e004_web,
    kPreCompressorG_1e003_web_1e004_web, kPreCompressorH_1e003_web_1e004_web,
    kPreCompressorI_1e003_web_1e004_web, kPreCompressorJ_1e003_web_1e004_web,
    kPreCompressorK_1e003_web_1e004_web, kPreCompressorBassA,
    kPreCompressorBassB_1e003_web_1e004_web, kPostAgcCompressorA,
    kPostAgcCompressorB_1e003_web_1e004_web_1f001, kPostAgcCompressorC,
    kPostAgcCompressorD_1e003_web_1e004_web, kPostAgcCompressorE,
    kPostAgcCompressorF_1e003_web_1e004_web, kPostAgcCompressorPACFRelF1,
    kPostAgcCompressorPACPkBV1_5677999, kPostAgcCompressorPACPEQKFlat256,
    kStereoA_1e003_web_1e004_web, kStereoB_1e003_web_1e004_web, kStereoC_1e003_web_1e004_web,
    kStereoD, kStereoE_1e003_web_1e004_web_1f001, kStereoF, kStereoDelayA,
    kStereoDelayB_1e003_web_1e004_web, kStereoDelayC, kStereoDelayD_1e003_web_1e004_web,
    kStereoDelayE, kChannelDelayStAzFakeOffStAzChan0, kEqualizerEqOnOff,
    kMultibandCompressor3A_1e003_web_1e004_web, kMultibandCompressor3B_1e003_web_1e004_web,
    kMultibandCompressor3C_1e003_web_1e004_web, kMultibandCompressor3M4GSpdW4,
    kMultibandCompressor3E_1e003_web_1e004_web, kMultibandCompressor3F,
    kMultibandCompressor3G_1e003_web_1e004_web, kMultibandCompressor3H_1e003_web_1e004_web,
    kMultibandCompressor3I_1e003_web_1e004_web, kMultibandCompressor3J_1e003_web_1e004_web,
    kMultibandCompressor3K_1e003_web_1e004_web, kMultibandCompressor3L_1e003_web_1e004_web,
    kMultibandCompressor3M_1e003_web_1e004_web, kMultibandCompressor3N_1e003_web_1e004_web,
    kMultibandCompressor3O_1e003_web_1e004_web, kMultibandCompressor3P_1e003_web_1e004_web,
    kMultibandCompressor3Q_1e003_web_1e004_web, kMultibandCompressor3R_1e003_web_1e004_web,
    kMultibandCompressor3S_1e003_web_1e004_web, kMultibandCompressor3T_1e003_web_1e004_web,
    kMultibandCompressor3U_1e003_web_1e004_web, kMultibandCompressor3V_1e003_web_1e004_web,
    kMultibandCompressor3W_1e003_web_1e004_web, kMultibandCompressor3X_1e003_web_1e004_web,
    kMultibandCompressor3Y_1e003_web_1e004_web, kMultibandCompressor3Z1,
    kMultibandCompressor3Z2_1e003_web_1e004_web, kMultibandCompressor3Z3,
    kMultibandCompressor3Z4_1e003_web_1e004_web, kMultibandCompressor3Z5,
    kMultibandCompressor3Z6_1e003_web_1e004_web, kMultibandCompressor3Z7,
    kMultibandCompressor3Z8_1e003_web_1e004_web, kMultibandCompressor3Z9,
    kMultibandCompressor3Z10_1e003_web_1e004_web, kMultibandCompressor3Z11,
    kMultibandCompressor3Z12MbAtGa0_5, kMultibandCompressor3Z13MB3Spri0,
    kMultibandCompressor3Z14MbAtGa0_5, kMultibandCompressor3Z15MB3Spri0,
    kMultibandCompressor3Z16MbAtGa0_5, kMultibandCompressor3Z17,
    kMultibandCompressor3Z18_1e003_web_1e004_web, kMultibandCompressor3Z19,
    kMultibandCompressor3Z20_1e003_web_1e004_web, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50, kMultibandCompressor3M4AThres50,
    kMultibandCompressor3M4RTSpd0_025, kMultibandCompressor3M4LTIME4, kMultibandCompressor3M4Peak1,
    kMultibandCompressor3Z24Mb3Steep32, kMultibandCompressor3Z25_1e003_web_1e004_web_26001,
    kMultibandCompressor3Z26Mb3Coup0, kMultibandCompressor3Z27Mb3Coup0,
    kMultibandCompressor3Z28_1e003_web_1e004_web,
    kMultibandCompressor3Z29_1e003_web_1e004_web_1f001,
    kMultibandCompressor3Z30_1e003_web_1e004_web,
    kMultibandCompressor3Z31_1e003_web_1e004_web_1f001,
    kMultibandCompressor3Z32_1e003_web_1e004_web, kMultibandCompressor3Z33_1e003_web_1e004_web,
    kMultibandCompressor3Z34_1e003_web_1e004_web, kMultibandCompressor3Z35_1e003_web_1e004_web,
    kMultibandCompressor3Z36_1e003_web_1e004_web, kMultibandCompressor3Mb3Coup0Mb3Coup0V2,
    kMultibandCompressor3Z38_1e003_web_1e004_web, kMultibandCompressor3Z39_1e003_web_1e004_web,
    kMultibandCompressor3Z40_1e003_web_1e004_web, kMultibandCompressor3Z41_1e003_web_1e004_web,
    kMultibandCompressor3Z42_1e003_web_1e004_web, kMultibandCompressor3Z43_1e003_web_1e004_web,
    kMultibandCompressor3Z44_1e003_web_1e004_web, kMultibandCompressor3Z45Mb3Coup0,
    kMultibandCompressor3Z46_1e003_web_1e004_web, kMultibandCompressor3Z47Mb3Coup0,
    kMultibandCompressor3Z48_1e003_web_1e004_web,
    kMultibandCompressor3Z49_1e003_web_1e004_web_26001, kMultibandCompressor3Z50Mb3Coup0,
    kMultibandCompressor3Z51_1e003_web_1e004_web, kMultibandCompressor3Z52_1e003_web_1e004_web,
    kMultibandCompressor3Z53_1e003_web_1e004_web, kMultibandCompressor3Z54_1e003_web_1e004_web,
    kMultibandCompressor3Z55_1e003_web_1e004_web, kMultibandCompressor3Z56_1e003_web_1e004_web,
    kMultibandCompressor3Z57_1e003_web_1e004_web, kMultibandCompressorA_1e003_web_1e004_web_1f001,
    kMultibandCompressorB, kMultibandCompressorC_1e003_web_1e004_web_1f001,
    kMultibandCompressorD_1e003_web_1e004_web_1f001,
    kMultibandCompressorE_1e003_web_1e004_web_1f001,
    kMultibandCompressorF_1e003_web_1e004_web_1f001,
    kMultibandCompressorG_1e003_web_1e004_web_1f001,
    kMultibandCompressorH_1e003_web_1e004_web_1f001,
    kMultibandCompressorI_1e003_web_1e004_web_1f001, kMultibandCompressorJ,
    kMultibandCompressorK_1e003_web_1e004_web_1f001, kMultibandCompressorL,
    kMultibandCompressorM_1e003_web_1e004_web_1f001,
    kMultibandCompressorN_1e003_web_1e004_web_1f001,
    kMultibandCompressorO_1e003_web_1e004_web_1f001,
    kMultibandCompressorP_1e003_web_1e004_web_1f001,
    kMultibandCompressorQ_1e003_web_1e004_web_1f001,
    kMultibandCompressorR_1e003_web_1e004_web_1f001,
    kMultibandCompressorS_1e003_web_1e004_web_1f001,
    kMultibandCompressorT_1e003_web_1e004_web_1f001,
    kMultibandCompressorU_1e003_web_1e004_web_1f001,
    kMultibandCompressorV_1e003_web_1e004_web_1f001,
    kMultibandCompressorW_1e003_web_1e004_web_1f001, kMultibandCompressor5Part1_Z19_1e004_web,
    kMultibandCompressor5Part2_A_1e003_web_Z19_1e004, kMultibandCompressor5B,
    kMultibandCompressor5Part1_C_1e003_web_1e004, kMultibandCompressor5Part2_C_1e003_web_1e004,
    kMultibandCompressor5M4AThres50V2, kMultibandCompressor5Si2Dwn485_14557V2,
    kMultibandCompressor5Part4_C_1e003_web_1e004, kMultibandCompressor5D_1e003_web_1e004_web,
    kMultibandCompressor5Part1_E_1e003_web_1e004, kMultibandCompressor5Part2_E_1e003_web_1e004,
    kMultibandCompressor5F_1e003_web_1e004_web, kMultibandCompressor5G_1e003_web_1e004_web,
    kMultibandCompressor5H_1e003_web_1e004_web, kMultibandCompressor5I_1e003_web_1e004_web,
    kMultibandCompressor5J_1e003_web_1e004_web, kMultibandCompressor5Part1_K_1e003_web_1e004,
    kMultibandCompressor5Part2_K_1e003_web_1e004, kMultibandCompressor5L_1e003_web_1e004_web,
    kMultibandCompressor5M_1e003_web_1e004_web, kMultibandCompressor5N_1e003_web_1e004_web,
    kMultibandCompressor5O_1e003_web_1e004_web, kMultibandCompressor5P_1e003_web_1e004_web,
    kMultibandCompressor5Z20_1e004_web, kMultibandCompressor5U,
    kMultibandCompressor5V_1e003_web_1e004_web_1f001,
    kMultibandCompressor5W_1e003_web_1e004_web_1f001,
    kMultibandCompressor5X_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Y_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z1_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z2_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z3_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z4_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z5_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z6_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z7_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z8_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z9_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z10_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z11_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z12_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z13_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z14_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z15_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z16_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z17_1e003_web_1e004_web_1f001, kMultibandCompressor5Z18,
    kDovoDuzeA_1e003_web_1e004_web, kDovoDuzeB_1e003_web_1e004_web_26001,
    kDovoDuzeC_1e003_web_1e004_web, kDovoDuzeD_1e003_web_1e004_web_26001,
    kDovoDuzeE_1e003_web_1e004_web, kOutputFilterBpEnableOnBpHigFrq15,
    kBassBoostA_1e003_web_1e004_web, kBassBoostB_1e003_web_1e004_web_26001,
    kBassBoostC_1e003_web_1e004_web, kSinglebandCompressor2A_1e003_web_1e004_web,
    kSinglebandCompressor2B_1e003_web_1e004_web, kSinglebandCompressor2C,
    kSinglebandCompressor2D_1e003_web_1e004_web, kSinglebandCompressor2S3RThres50,
    kSinglebandCompressor2F_1e003_web_1e004_web, kSinglebandCompressor2G,
    kSinglebandCompressor2H_1e003_web_1e004_web, kSinglebandCompressor2I_1e003_web_1e004_web,
    kSinglebandCompressor2J_1e003_web_1e004_web, kSinglebandCompressor2K_1e003_web_1e004_web,
    kSinglebandCompressorSiEnabOffSiRmPA199, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15_000001, kFinalLimiterFiLiEnabOnFiLiPrAm1,
    kCommonC_1e003_web_1e004_web, kCommonD_1e003_web_1e004_web, kCommonE,
    kCommonF_1e003_web_1e004_web, kCommonG_1e003_web_1e004_web, kCommonZ40LdMdClip1_19,
    kCommonI_1e003_web_1e004_web, kCommonJ_1e003_web_1e004_web, kCommonZ35LdDisSprOn,
    kCommonL_1e003_web_1e004_web, kCommonM_1e003_web_1e004_web_26001,
};

const PresetSegment body_1f001[] = {
    kPnrPnEnableOff, kDeclipperH_1f001, kDeclipperB, kDeclipperI_1f001_26001, kDeclipperD,
    kDeclipperJ_1f001_26001, kDeclipperF, kDequantizerDqEnableOff, kDequantizerDqBits16,
    kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGateC_1f001, kFmHissFmHiEnabOffV2,
    kFmHissFmHiHiMe7_5021214, kCommonLevelsMainPreA10MainPosA1, kZadozerEdovovuz2ZPart1_12_1f001,
    kZadozerEdovovuz2ZPart2_12_1f001, kZadozerEdovovuz2Z13_1f001_26001, kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2C, kZadozerEdovovuz2Z14XpRsLMul1, kZadozerEdovovuz2Si2DiffOn,
    kZadozerEdovovuz2Z15XpRsLMul1, kZadozerEdovovuz2Z16XpRsLMul2_5, kZadozerEdovovuz2Z17XpRsLMul1,
    kZadozerEdovovuz2Z18XpRsLMul2_5, kZadozerEdovovuz2Z19XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV2,
    kZadozerEdovovuz2Z20XpRsLMul1, kZadozerEdovovuz2Z21XpRsLMul2_5, kZadozerEdovovuz2Z22XpRsLMul1,
    kZadozerEdovovuz2Si2DiffOnV3, kZadozerEdovovuz2Z23XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV4,
    kZadozerEdovovuz2Z24XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV5, kZadozerEdovovuz2Z25XpRsLMul1,
    kZadozerEdovovuz2ZPart1_26_1f001, kZadozerEdovovuz2ZPart2_26_1f001,
    kZadozerEdovovuz2ZPart3_26_1f001, kZadozerEdovovuz2ZPart4_26_1f001,
    kZadozerEdovovuz2ZPart5_26_1f001, kZadozerEdovovuz2Z27NDPkBV1_5678,
    kZadozerEdovovuz2Z28NDRmsBS2_2237523, kZadozerEdovovuz2Z29NDPkBV1_5678,
    kZadozerEdovovuz2Z30NDRmsBS2_2040093, kZadozerEdovovuz2Z31NDPkBV1_5678,
    kZadozerEdovovuz2Z32NDRmsBS2_187468, kZadozerEdovovuz2Z33NDPkBV1_5678, kPhaseRotatorB_1f001,
    kPhaseEqualizerC_1f001, kPreCompressorL_1f001, kPreCompressorM_1f001_26001,
    kPreCompressorN_1f001, kPreCompressorO_1f001_26001, kPreCompressorP_1f001, kPreCompressorBassA,
    kPreCompressorBassC_1f001_26001, kPostAgcCompressorA,
    kPostAgcCompressorB_1e003_web_1e004_web_1f001, kPostAgcCompressorC,
    kPostAgcCompressorJ_1f001_26001, kPostAgcCompressorE, kPostAgcCompressorK_1f001_26001,
    kPostAgcCompressorPACFRelF1, kPostAgcCompressorL_1f001_26001, kPostAgcCompressorPACPEQKFlat256,
    kStereoG_1f001, kStereoD, kStereoE_1e003_web_1e004_web_1f001, kStereoF, kStereoDelayA,
    kStereoDelayF_1f001, kStereoDelayC, kStereoDelayG_1f001_26001, kStereoDelayE,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizerB_1f001, kMultibandCompressor3Z58_1f001,
    kMultibandCompressor3M4GSpdW4, kMultibandCompressor3Z59_1f001, kMultibandCompressor3F,
    kMultibandCompressor3Z60_1f001, kMultibandCompressor3Z61_1f001_26001, kMultibandCompressor3Z1,
    kMultibandCompressor3Z62_1f001_26001, kMultibandCompressor3Z3,
    kMultibandCompressor3Z63_1f001_26001, kMultibandCompressor3Z5,
    kMultibandCompressor3Z64_1f001_26001, kMultibandCompressor3Z7,
    kMultibandCompressor3Z65_1f001_26001, kMultibandCompressor3Z9,
    kMultibandCompressor3Z66_1f001_26001, kMultibandCompressor3Z11,
    kMultibandCompressor3Z67_1f001_26001, kMultibandCompressor3Z13MB3Spri0,
    kMultibandCompressor3Z68_1f001_26001, kMultibandCompressor3Z15MB3Spri0,
    kMultibandCompressor3Z69_1f001_26001, kMultibandCompressor3Z17,
    kMultibandCompressor3Mb3FAOnOffV5, kMultibandCompressor3Z70_1f001_26001,
    kMultibandCompressor3Z19, kMultibandCompressor3Z71_1f001_26001,
    kMultibandCompressor3M4AThres5ePlus01, kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1, kMultibandCompressor3M4RThres50,
    kMultibandCompressor3M4AThres50, kMultibandCompressor3M4RTSpd0_025,
    kMultibandCompressor3M4LBCOff, kMultibandCompressor3M4Peak1, kMultibandCompressor3Z73_1f001,
    kMultibandCompressor3Z26Mb3Coup0, kMultibandCompressor3Z74_1f001,
    kMultibandCompressor3Z29_1e003_web_1e004_web_1f001, kMultibandCompressor3Z75_1f001,
    kMultibandCompressor3Z31_1e003_web_1e004_web_1f001, kMultibandCompressor3Z76_1f001,
    kMultibandCompressor3Z77_1f001_26001, kMultibandCompressor3Z78_1f001,
    kMultibandCompressor3Z47Mb3Coup0, kMultibandCompressor3Z79Mb3Coup0_25,
    kMultibandCompressor3Z50Mb3Coup0, kMultibandCompressor3Z8Part1_0_1f001,
    kMultibandCompressor3Z8Part2_0_1f001, kMultibandCompressorA_1e003_web_1e004_web_1f001,
    kMultibandCompressorB, kMultibandCompressorC_1e003_web_1e004_web_1f001,
    kMultibandCompressorD_1e003_web_1e004_web_1f001,
    kMultibandCompressorE_1e003_web_1e004_web_1f001,
    kMultibandCompressorF_1e003_web_1e004_web_1f001,
    kMultibandCompressorG_1e003_web_1e004_web_1f001,
    kMultibandCompressorH_1e003_web_1e004_web_1f001,
    kMultibandCompressorI_1e003_web_1e004_web_1f001, kMultibandCompressorJ,
    kMultibandCompressorK_1e003_web_1e004_web_1f001, kMultibandCompressorL,
    kMultibandCompressorM_1e003_web_1e004_web_1f001,
    kMultibandCompressorN_1e003_web_1e004_web_1f001,
    kMultibandCompressorO_1e003_web_1e004_web_1f001,
    kMultibandCompressorP_1e003_web_1e004_web_1f001,
    kMultibandCompressorQ_1e003_web_1e004_web_1f001,
    kMultibandCompressorR_1e003_web_1e004_web_1f001,
    kMultibandCompressorS_1e003_web_1e004_web_1f001,
    kMultibandCompressorT_1e003_web_1e004_web_1f001,
    kMultibandCompressorU_1e003_web_1e004_web_1f001,
    kMultibandCompressorV_1e003_web_1e004_web_1f001,
    kMultibandCompressorW_1e003_web_1e004_web_1f001, kMultibandCompressor5Z21_1f001,
    kMultibandCompressor5B, kMultibandCompressor5Mb5Frq0140V2, kMultibandCompressor5Part1_Z22_1f001,
    kMultibandCompressor5Part2_Z22_1f001_Z38_26001, kMultibandCompressor5M4AThres50,
    kMultibandCompressor5Part3_Z22_1f001_Z38_26001, kMultibandCompressor5Part4_Z22_1f001_Z38_26001,
    kMultibandCompressor5Z23_1f001_26001, kMultibandCompressor5Part1_Z24_1f001_Z39_26001,
    kMultibandCompressor5Part2_Z24_1f001, kMultibandCompressor5Z25_1f001_26001,
    kMultibandCompressor5Z26_1f001, kMultibandCompressor5Z27_1f001_26001,
    kMultibandCompressor5Z28_1f001_26001, kMultibandCompressor5Z29_1f001_26001,
    kMultibandCompressor5Part1_Z30_1f001_26001, kMultibandCompressor5Part2_Z30_1f001_26001,
    kMultibandCompressor5Z31_1f001_26001, kMultibandCompressor5Z32_1f001_26001,
    kMultibandCompressor5Z33_1f001_26001, kMultibandCompressor5Z34_1f001_26001,
    kMultibandCompressor5Z35_1f001_26001, kMultibandCompressor5Z36_1f001, kMultibandCompressor5U,
    kMultibandCompressor5V_1e003_web_1e004_web_1f001,
    kMultibandCompressor5W_1e003_web_1e004_web_1f001,
    kMultibandCompressor5X_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Y_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z1_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z2_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z3_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z4_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z5_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z6_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z7_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z8_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z9_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z10_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z11_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z12_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z13_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z14_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z15_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z16_1e003_web_1e004_web_1f001,
    kMultibandCompressor5Z17_1e003_web_1e004_web_1f001, kMultibandCompressor5Z18,
    kOutputFilterB_1f001, kBassBoostD_1f001, kSinglebandCompressor2L_1f001, kSinglebandCompressor2C,
    kSinglebandCompressor2M_1f001, kSinglebandCompressor2S3RThres50, kSinglebandCompressor2N_1f001,
    kSinglebandCompressor2G, kSinglebandCompressor2O_1f001, kSinglebandCompressor2P_1f001_26001,
    kSinglebandCompressor2Q_1f001, kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5,
    kCommonHaEnabOn, kLossyCompressionOutputOptimizationB_1f001,
    kFinalLimiterFiLiEnabOffFiLiPrAm1_5, kCommonO_1f001, kCommonE, kCommonP_1f001,
};

const PresetSegment body_26001[] = {
    kPnrPnEnableOff, kDeclipperK_26001, kDeclipperB, kDeclipperI_1f001_26001, kDeclipperD,
    kDeclipperJ_1f001_26001, kDeclipperF, kDequantizerDqEnableOff, kDequantizerDqBits16,
    kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGateD_26001, kNoiseGateB_1e003_web_1e004_web_26001,
    kFmHissFmHiEnabOffV2, kFmHissFmHiHiMe7_5, kCommonQ_26001, kZadozerEdovovuz2ZPart1_34_26001,
    kZadozerEdovovuz2ZPart2_34_26001, kZadozerEdovovuz2Z13_1f001_26001, kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2C, kZadozerEdovovuz2Z14XpRsLMul1, kZadozerEdovovuz2Si2DiffOn,
    kZadozerEdovovuz2Z15XpRsLMul1, kZadozerEdovovuz2Z35XpRsLMul2_6, kZadozerEdovovuz2Z17XpRsLMul1,
    kZadozerEdovovuz2Z36XpRsLMul2_7, kZadozerEdovovuz2Z19XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV2,
    kZadozerEdovovuz2Z20XpRsLMul1, kZadozerEdovovuz2Z37XpRsLMul2_4, kZadozerEdovovuz2Z22XpRsLMul1,
    kZadozerEdovovuz2Si2DiffOnV3, kZadozerEdovovuz2Z23XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV4,
    kZadozerEdovovuz2Z24XpRsLMul1, kZadozerEdovovuz2Si2DiffOnV5, kZadozerEdovovuz2Z25XpRsLMul1,
    kZadozerEdovovuz2ZPart1_38_26001, kZadozerEdovovuz2ZPart2_38_26001,
    kZadozerEdovovuz2ZPart3_38_26001, kZadozerEdovovuz2ZPart4_38_26001,
    kZadozerEdovovuz2ZPart5_38_26001, kZadozerEdovovuz2Z27NDPkBV1_5678,
    kZadozerEdovovuz2Z6NDRmsBS2_5877404, kZadozerEdovovuz2Z29NDPkBV1_5678,
    kZadozerEdovovuz2Z8NDRmsBS2_2761297, kZadozerEdovovuz2Z31NDPkBV1_5678,
    kZadozerEdovovuz2Z10NDRmsBS2_1381679, kZadozerEdovovuz2Z33NDPkBV1_5678,
    kPhaseRotatorPrEnableOffMbIBack128, kPhaseEqualizerA_1e003_web_1e004_web_26001,
    kPhaseEqualizerB_1e003_web_1e004_web_26001, kPreCompressorQ_26001, kPreCompressorM_1f001_26001,
    kPreCompressorR_26001, kPreCompressorO_1f001_26001, kPreCompressorS_26001, kPreCompressorBassA,
    kPreCompressorBassC_1f001_26001, kPostAgcCompressorA, kPostAgcCompressorM_26001,
    kPostAgcCompressorC, kPostAgcCompressorJ_1f001_26001, kPostAgcCompressorE,
    kPostAgcCompressorK_1f001_26001, kPostAgcCompressorPACFRelF1, kPostAgcCompressorL_1f001_26001,
    kPostAgcCompressorPACPEQKFlat256, kStereoH_26001, kStereoD, kStereoI_26001, kStereoF,
    kStereoDelayA, kStereoDelayH_26001, kStereoDelayC, kStereoDelayG_1f001_26001, kStereoDelayE,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizerEqOnOff, kDovoDuzeF_26001,
    kDovoDuzeB_1e003_web_1e004_web_26001, kDovoDuzeG_26001, kDovoDuzeD_1e003_web_1e004_web_26001,
    kDovoDuzeH_26001, kMultibandCompressor3Z81_26001, kMultibandCompressor3M4GSpdW4,
    kMultibandCompressor3Z82_26001, kMultibandCompressor3F, kMultibandCompressor3Z83_26001,
    kMultibandCompressor3Z61_1f001_26001, kMultibandCompressor3Z1,
    kMultibandCompressor3Z62_1f001_26001, kMultibandCompressor3Z3,
    kMultibandCompressor3Z63_1f001_26001, kMultibandCompressor3Z5,
    kMultibandCompressor3Z64_1f001_26001, kMultibandCompressor3Z7,
    kMultibandCompressor3Z65_1f001_26001, kMultibandCompressor3Z9,
    kMultibandCompressor3Z66_1f001_26001, kMultibandCompressor3Z11,
    kMultibandCompressor3Z67_1f001_26001, kMultibandCompressor3Z13MB3Spri0,
    kMultibandCompressor3Z68_1f001_26001, kMultibandCompressor3Z15MB3Spri0,
    kMultibandCompressor3Z69_1f001_26001, kMultibandCompressor3Z17,
    kMultibandCompressor3Mb3FAOnOffV5, kMultibandCompressor3Z70_1f001_26001,
    kMultibandCompressor3Z19, kMultibandCompressor3Z71_1f001_26001,
    kMultibandCompressor3M4AThres5ePlus01, kMultibandCompressor3M4NSlAuAOn,
    kMultibandCompressor3M4RThres5_0e1, kMultibandCompressor3M4RThres50,
    kMultibandCompressor3M4AThres50, kMultibandCompressor3M4RTSpd0_025,
    kMultibandCompressor3M4LTIME4, kMultibandCompressor3M4Peak1, kMultibandCompressor3Z84_26001,
    kMultibandCompressor3Z25_1e003_web_1e004_web_26001, kMultibandCompressor3Z26Mb3Coup0,
    kMultibandCompressor3Z27Mb3Coup0, kMultibandCompressor3Z85_26001,
    kMultibandCompressor3Z77_1f001_26001, kMultibandCompressor3Z86_26001,
    kMultibandCompressor3Z49_1e003_web_1e004_web_26001, kMultibandCompressor3Z50Mb3Coup0,
    kMultibandCompressor3Z8Part1_7_26001, kMultibandCompressor3Z8Part2_7_26001,
    kMultibandCompressorX_26001, kMultibandCompressorB, kMultibandCompressorY_26001,
    kMultibandCompressorJ, kMultibandCompressorZ1_26001, kMultibandCompressorL,
    kMultibandCompressorZ2_26001, kMultibandCompressor5Z37_26001, kMultibandCompressor5B,
    kMultibandCompressor5Part1_Z38_26001, kMultibandCompressor5Part2_Z22_1f001_Z38_26001,
    kMultibandCompressor5M4AThres50, kMultibandCompressor5Part3_Z22_1f001_Z38_26001,
    kMultibandCompressor5Part4_Z22_1f001_Z38_26001, kMultibandCompressor5Z23_1f001_26001,
    kMultibandCompressor5Part1_Z24_1f001_Z39_26001, kMultibandCompressor5Part2_Z39_26001,
    kMultibandCompressor5Z25_1f001_26001, kMultibandCompressor5Z40_26001,
    kMultibandCompressor5Z27_1f001_26001, kMultibandCompressor5Z28_1f001_26001,
    kMultibandCompressor5Z29_1f001_26001, kMultibandCompressor5Part1_Z30_1f001_26001,
    kMultibandCompressor5Part2_Z30_1f001_26001, kMultibandCompressor5Z31_1f001_26001,
    kMultibandCompressor5Z32_1f001_26001, kMultibandCompressor5Z33_1f001_26001,
    kMultibandCompressor5Z34_1f001_26001, kMultibandCompressor5Z35_1f001_26001,
    kMultibandCompressor5Z41_26001, kMultibandCompressor5R_1e003_web_26001,
    kMultibandCompressor5Z42_26001, kMultibandCompressor5T_1e003_web_26001, kMultibandCompressor5U,
    kMultibandCompressor5Z43_26001, kMultibandCompressor5Z18, kOutputFilterC_26001,
    kBassBoostE_26001, kBassBoostB_1e003_web_1e004_web_26001, kBassBoostF_26001,
    kSinglebandCompressor2Si2EnabOff, kSinglebandCompressor2C, kSinglebandCompressor2S_26001,
    kSinglebandCompressor2S3RThres50, kSinglebandCompressor2T_26001, kSinglebandCompressor2G,
    kSinglebandCompressor2U_26001, kSinglebandCompressor2P_1f001_26001,
    kSinglebandCompressor2V_26001, kSinglebandCompressorC_26001, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoEnabFMOff, kFinalLimiterC_26001, kCommonR_26001,
    kCommonE, kCommonS_26001, kCommonZ35LdDisSprOn, kCommonT_26001,
    kCommonM_1e003_web_1e004_web_26001,
};

}  // namespace vantrel::body_tables
