// The FM preset bodies of 0x24001, 0x1c001, 0x13001 and 0xb0002 (each row in
// both FM categories): every setting, curve points included, in body order,
// one segment per section run; bodies that set a run alike share its segment.
// Curve points run from 10 Hz (point 0) upwards on the logarithmic scale of
// the equaliser curves. Each curve is a list of rows at its point indices
// (runs of one value and stretches), and a curve that bodies of other files
// send too is the one of presets/shared_curves.h. The coupling matrices are
// given row by row, each row before its band's two switches.
// A segment that bodies of other files send alike is the one of
// presets/shared_segments.h.

#include "presets/body_tables.h"
#include "presets/shared_curves.h"
#include "presets/shared_segments.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

constexpr auto kPhaseDelay_24001 = curve_points<256>({
    run(0, 4, 0.0f, kGiven),
    run(5, 7, 35.10204f, kGiven),
    at(8, {34.69388f, 34.69388f}, kChosen),
    run(10, 16, 33.877552f, kChosen),
    at(17, {34.175823f, 34.175823f, 34.772373f, 34.772373f, 35.36892f, 35.66719f, 35.66719f}, kChosen),
    at(24, {36.263737f, 36.263737f, 36.860283f, 37.158558f, 37.158558f, 37.755104f, 37.755104f, 37.653065f}, kChosen),
    at(32, {37.653065f, 37.448982f, 37.34694f, 37.2449f, 37.142857f, 37.040817f, 36.938774f, 36.836735f}, kChosen),
    at(40, {36.734695f, 36.632652f, 36.530613f, 36.42857f, 36.32653f, 36.22449f, 36.122448f, 36.02041f}, kChosen),
    at(48, {35.918365f, 35.816326f, 35.714287f, 35.612244f, 35.510204f, 35.40816f, 35.30612f, 35.20408f}, kChosen),
    at(56, {35.10204f, 34.999996f, 34.897957f, 34.897957f, 32.65306f, 32.72109f, 32.755104f, 32.789116f}, kChosen),
    at(64, {32.82313f, 32.857143f, 32.65306f, 32.65306f, 34.897957f, 34.897957f, 34.183674f, 33.469387f}, kChosen),
    at(72, {32.7551f, 32.040817f, 31.22449f, 30.408163f, 29.591837f, 28.77551f, 27.959183f, 27.057823f}, kChosen),
    at(80, {26.156464f, 25.359034f, 24.561604f, 23.764174f, 22.966743f, 22.169313f, 21.371883f, 20.574453f}, kChosen),
    at(88, {19.777023f, 18.979593f, 17.530613f, 16.081635f, 14.632654f, 13.183674f, 11.7346945f, 10.663266f}, kChosen),
    at(96, {9.591837f, 8.520408f, 7.448979f, 6.37755f, 5.306121f, 3.87755f, 2.4489784f, 0.0680277f}, kChosen),
    at(104, {0.028012f, -0.012004f, -0.05202f, -0.092036f, -0.132052f, -0.172068f, -0.212084f, -0.2521f}, kChosen),
    at(112, {-0.292116f, -0.332132f, -0.372148f, -0.412165f, -0.452181f, -0.492197f, -0.532213f, -0.572229f}, kChosen),
    at(120, {-0.6122446f, -0.62585f, -0.639456f, -0.653061f, -0.666667f, -0.680272f, -0.693877f, -0.707483f}, kChosen),
    at(128, {-0.721088f, -0.734694f, -0.748299f, -0.761905f, -0.77551f, -0.789116f, -0.802721f, -0.816327f}, kChosen),
    at(136, {-0.829932f, -0.843538f, -0.857143f, -0.870749f, -0.8843541f, 0.4081643f, -0.8707486f, -0.855542f}, kChosen),
    at(144, {-0.840336f, -0.82513f, -0.809924f, -0.794718f, -0.779512f, -0.764306f, -0.7491f, -0.733894f}, kChosen),
    at(152, {-0.718687f, -0.703481f, -0.688275f, -0.673069f, -0.657863f, -0.642657f, -0.627451f}, kChosen),
    run(159, 192, -0.6122446f, kChosen),
    run(193, 199, -0.7482994f, kChosen),
    at(200, {-0.732293f, -0.716287f, -0.70028f, -0.684274f, -0.668268f, -0.652261f, -0.636255f, -0.620248f}, kChosen),
    at(208, {-0.604242f, -0.588236f, -0.572229f, -0.556223f, -0.540217f, -0.52421f, -0.508204f, -0.492197f}, kChosen),
    run(216, 227, -0.476191f, kChosen),
    at(228, {-0.48186f, -0.48186f, -0.493198f}, kChosen),
    run(231, 233, -0.504536f, kChosen),
    at(234, {-0.515873f, -0.515873f, -0.527211f, -0.527211f, -0.538549f, -0.5442178f}, kChosen),
    at(240, {-0.536659f, -0.529101f, -0.521542f, -0.513984f, -0.506425f, -0.498867f, -0.491308f, -0.48375f}, kChosen),
    run(248, 255, -0.476191f, kChosen)});

constexpr auto kPostAgcSideChain_24001 = curve_points<256>({
    at(0, {6.2040825f, 6.2040825f}, kChosen),
    run(2, 4, 6.207711f, kChosen),
    run(5, 7, 6.213153f, kChosen),
    at(8, {6.218595f, 6.218595f}, kChosen),
    run(10, 12, 6.222223f, kChosen),
    at(13, {6.227665f, 6.227665f, 6.231293f}, kChosen),
    at(16, {6.231293f, 6.234921f, 6.234921f, 6.23855f, 6.23855f, 6.242178f, 6.243992f, 6.243992f}, kChosen),
    at(24, {6.24762f, 6.24762f, 6.251248f, 6.253062f, 6.253062f, 6.25669f, 6.258504f, 6.260318f}, kChosen),
    at(32, {6.260318f, 6.263946f, 6.26576f, 6.267575f, 6.269389f, 6.271203f, 6.273017f, 6.274831f}, kChosen),
    at(40, {6.276645f, 6.278459f, 6.280273f, 6.282087f, 6.283901f, 6.285715f, 6.287529f, 6.289343f}, kChosen),
    at(48, {6.291157f, 6.292971f, 6.294785f, 6.296599f, 6.298414f, 6.300228f, 6.302042f, 6.303856f}, kChosen),
    at(56, {6.30567f, 6.307484f, 6.309298f, 6.311112f, 6.312926f, 6.31474f, 6.316554f, 6.318368f}, kChosen),
    at(64, {6.320182f, 6.321996f, 6.32381f, 6.325624f, 6.327438f, 6.329252f, 6.331067f, 6.332881f}, kChosen),
    at(72, {6.334695f, 6.336509f, 6.338323f, 6.340137f, 6.341951f, 6.343765f, 6.345579f, 6.347393f}, kChosen),
    at(80, {6.349207f, 6.351021f, 6.352835f, 6.354649f, 6.356463f, 6.358277f, 6.360091f, 6.361906f}, kChosen),
    at(88, {6.36372f, 6.365534f, 6.367348f, 6.369162f, 6.370976f, 6.37279f, 6.374604f, 6.376418f}, kChosen),
    at(96, {6.378232f, 6.380046f, 6.38186f, 6.383674f, 6.385488f, 6.387302f, 6.389116f, 6.39093f}, kChosen),
    at(104, {6.392745f, 6.394559f, 6.396373f, 6.398187f, 6.400001f, 6.401815f, 6.403629f, 6.405443f}, kChosen),
    at(112, {6.407257f, 6.409071f, 6.410885f, 6.412699f, 6.414513f, 6.416327f, 6.418141f, 6.419955f}, kChosen),
    at(120, {6.421769f, 6.423583f, 6.425398f, 6.427212f, 6.429026f, 6.43084f, 6.432654f, 6.434468f}, kChosen),
    at(128, {6.436282f, 6.438096f, 6.43991f, 6.441724f, 6.443538f, 6.445352f, 6.447166f, 6.4489803f}, kChosen),
    at(136, {6.425657f, 6.402333f, 6.379009f, 6.355686f, 6.332362f, 6.309038f, 6.285715f, 6.262391f}, kChosen),
    at(144, {6.239067f, 6.215744f, 6.19242f, 6.169096f, 6.145773f, 6.122449f, 5.734694f, 5.346939f}, kChosen),
    at(152, {4.1632657f, 3.816327f, 3.469388f, 3.122449f, 2.7755103f, 2.669388f, 2.563265f, 2.457143f}, kChosen),
    at(160, {2.35102f, 2.244898f, 2.138775f, 2.032653f, 1.92653f, 1.820408f, 1.7142853f, 1.699443f}, kChosen),
    at(168, {1.684601f, 1.669759f, 1.654916f, 1.640074f, 1.625232f, 1.61039f, 1.595547f, 1.580705f}, kChosen),
    at(176, {1.565863f, 1.5510206f, 1.632653f, 1.714286f, 1.795919f, 1.877551f, 1.959184f, 2.040817f}, kChosen),
    at(184, {2.1224494f, 2.44898f, 2.77551f, 3.1020408f, 4.448979f, 5.795918f, 5.959184f, 6.122449f}, kChosen),
    at(192, {6.285715f, 6.4489803f}, kChosen),
    run(194, 254, 6.44898f, kChosen),
    at(255, {6.4489803f}, kChosen)});

constexpr auto kEqualizerCurve_24001 = curve_points<256>({
    at(0, {-4.408163f, -4.408163f}, kGiven),
    run(2, 4, -4.561224f, kChosen),
    run(5, 20, -5.0204086f, kChosen),
    run(21, 25, -4.995919f, kChosen),
    run(26, 32, -4.910204f, kChosen),
    run(33, 38, -4.836735f, kChosen),
    run(39, 44, -4.751021f, kChosen),
    run(45, 47, -4.714286f, kChosen),
    at(48, {1.4693873f, 1.163265f, 0.857143f, 0.5510201f, 0.887755f, 1.22449f, 1.561224f, 1.897959f}, kChosen),
    at(56, {2.234694f}, kChosen),
    run(57, 65, 2.5714283f, kChosen),
    at(66, {2.6326528f, 2.369388f, 2.106122f, 1.842857f, 1.579592f, 1.316326f}, kChosen),
    at(72, {1.053061f, 0.789796f, 0.526531f, 0.263265f, 0.0f, -0.150706f, -0.301413f, -0.452119f}, kChosen),
    at(80, {-0.602826f, -0.753532f, -0.904239f, -1.054945f, -1.205652f, -1.356358f, -1.507065f, -1.657771f}, kChosen),
    at(88, {-1.808478f}, kChosen),
    run(89, 93, -1.9591842f, kChosen),
    at(94, {-1.861225f, -1.763266f}, kChosen),
    at(96, {-1.763266f, -1.567347f, -1.469388f, -1.371429f, -1.371429f, -1.175511f, -1.077551f, -1.077551f}, kChosen),
    at(104, {-0.881633f, -0.783674f, -0.685714f, -0.587755f, -0.489796f, -0.391837f, -0.293878f, -0.195918f}, kChosen),
    at(112, {-0.097959f}, kChosen),
    run(113, 135, 0.0f, kGiven),
    at(136, {0.107143f, 0.214286f, 0.321429f, 0.428571f, 0.535714f, 0.642857f, 0.75f, 0.857143f}, kChosen),
    at(144, {0.964286f, 1.071428f, 1.178571f, 1.285714f, 1.392857f, 1.5f, 1.607143f, 1.714286f}, kChosen),
    at(152, {1.821428f, 1.928571f, 2.035714f, 2.142857f, 2.25f, 2.357143f, 2.464285f, 2.5714283f}, kChosen),
    at(160, {2.5714283f}, kGiven),
    run(161, 164, 2.644898f, kChosen),
    run(165, 173, 2.7551017f, kChosen),
    run(174, 176, 2.877551f, kChosen),
    at(177, {3.0f, 3.0f, 3.122449f, 3.122449f, 3.244898f, 3.244898f, 3.367347f}, kChosen),
    at(184, {3.4285712f, 3.4285712f}, kGiven),
    run(186, 188, 3.265306f, kChosen),
    at(189, {3.102041f, 3.102041f}, kChosen),
    run(191, 204, 2.938776f, kChosen),
    run(205, 207, 3.087004f, kChosen),
    at(208, {3.235231f, 3.235231f, 3.383459f, 3.383459f, 3.531687f, 3.531687f}, kChosen),
    run(214, 216, 3.754028f, kChosen),
    at(217, {3.902256f, 3.902256f, 4.050483f, 4.050483f, 4.198711f, 4.198711f}, kChosen),
    run(223, 236, 4.3469386f, kChosen),
    at(237, {4.377551f}, kChosen),
    run(238, 246, 4.408163f, kChosen),
    at(247, {3.7959182f}, kGiven),
    run(248, 255, 0.0f, kGiven)});

constexpr auto kSinglebandSideChain_24001 = curve_points<256>({
    at(0, {-4.979592f, -4.979592f}, kGiven),
    run(2, 4, -4.8979597f, kGiven),
    run(5, 7, -9.534694f, kGiven),
    at(8, {-9.632654f, -9.632654f}, kGiven),
    run(10, 12, -9.510205f, kChosen),
    run(13, 16, -9.142857f, kChosen),
    at(17, {-9.165533f, -9.165533f, -9.210884f, -9.210884f, -9.256236f, -9.278911f, -9.278911f}, kChosen),
    at(24, {-9.324263f, -9.324263f, -9.369614f, -9.39229f, -9.39229f, -9.437641f, -9.460317f, -9.482993f}, kChosen),
    at(32, {-9.482993f, -9.528344f}, kChosen),
    run(34, 42, -9.55102f, kChosen),
    at(43, {-9.510204f, -9.469387f, -9.428571f, -9.387755f, -9.346938f}, kChosen),
    at(48, {-9.306122f, -9.265306f, -9.224489f, -9.183673f, -9.142857f, -9.102041f, -9.061224f, -9.020408f}, kChosen),
    at(56, {-8.979592f, -8.938775f, -8.897959f, -8.857143f, -8.816326f, -8.77551f, -8.734694f, -8.693877f}, kChosen),
    at(64, {-8.653061f, -8.612245f, -8.571428f, -8.530612f, -8.489796f, -8.44898f, -8.408163f, -8.367347f}, kChosen),
    at(72, {-8.326531f, -8.285714f}, kChosen),
    run(74, 88, -8.244898f, kChosen),
    at(89, {-8.163265f, -3.5102048f, -3.32293f, -3.135655f, -2.94838f, -2.761105f, -2.57383f}, kChosen),
    at(96, {-2.386555f, -2.19928f, -2.012005f, -1.82473f, -1.637455f, -1.45018f, -1.262905f, -1.07563f}, kChosen),
    at(104, {-0.888355f, -0.70108f, -0.513805f}, kChosen),
    run(107, 111, -0.32653f, kChosen),
    at(112, {-0.244897f, -0.163265f, -0.081632f}, kChosen),
    run(115, 171, 0.0f, kGiven),
    at(172, {0.061224f, 0.122449f, 0.183673f, 0.244898f}, kChosen),
    at(176, {0.306122f, 0.367347f, 0.428571f, 0.489796f, 0.55102f, 0.612245f, 0.673469f, 0.734694f}, kChosen),
    at(184, {0.795918f, 0.857143f, 0.918367f, 0.9795917f, 1.278912f, 1.578232f, 1.8775517f, 1.889213f}, kChosen),
    at(192, {1.900875f, 1.912537f, 1.924199f, 1.93586f, 1.947522f, 1.959184f, 1.970846f, 1.982508f}, kChosen),
    at(200, {1.994169f, 2.005831f, 2.017493f, 2.029155f, 2.0408163f, 2.122449f, 2.204082f, 2.285714f}, kChosen),
    at(208, {2.367347f, 2.44898f, 2.530612f, 2.612245f, 2.693878f, 2.77551f, 2.857143f, 2.938776f}, kChosen),
    at(216, {3.0204082f, 3.03154f, 3.042672f, 3.053803f, 3.064935f, 3.076067f, 3.087199f, 3.09833f}, kChosen),
    at(224, {3.109462f, 3.120594f, 3.131725f, 3.142857f, 3.153989f, 3.165121f, 3.176252f, 3.187384f}, kChosen),
    at(232, {3.198516f, 3.209647f, 3.220779f, 3.231911f, 3.243043f, 3.254174f}, kChosen),
    run(238, 241, 3.265306f, kChosen),
    run(242, 255, 0.0f, kGiven)});

constexpr auto kControlledDistortion_24001 = curve_points<64>({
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
    at(53, {11.537594f, 11.571428f, 11.605263f}, kChosen),
    at(56, {11.639097f, 11.68421f, 11.74436f, 11.80451f, 11.864661f, 11.819549f, 11.774436f, 11.68421f}, kChosen)});

constexpr auto kAgcSideChain_1c001 = curve_points<256>({
    at(0, {-8.408163f, -8.408163f}, kChosen),
    run(2, 4, -8.291545f, kChosen),
    run(5, 7, -8.0f, kChosen),
    at(8, {-12.0f, -12.0f}, kChosen),
    run(10, 12, -11.987441f, kChosen),
    at(13, {-11.968603f, -11.968603f, -11.956044f}, kChosen),
    at(16, {-11.956044f, -11.943485f, -11.943485f, -11.930926f, -11.930926f, -11.918367f, -11.510204f, -11.510204f}, kChosen),
    at(24, {-11.632653f, -11.632653f, -11.755102f, -11.816327f, -11.816327f, -11.938776f, -12.0f, -11.994558f}, kChosen),
    at(32, {-11.994558f, -11.983673f, -11.978231f, -11.972789f, -11.967347f, -11.961905f, -11.956462f, -11.95102f}, kChosen),
    at(40, {-11.945578f, -11.940136f, -11.934694f, -11.929251f, -11.923809f, -11.918367f, -10.612246f, -10.367348f}, kChosen),
    at(48, {-10.12245f, -9.938776f, -9.755103f, -9.571429f, -9.387756f, -9.204082f, -9.020409f, -8.836735f}, kChosen),
    at(56, {-8.653062f, -8.469388f, -8.285715f, -8.102041f, -7.918367f, -7.734694f, -7.55102f, -7.367347f}, kChosen),
    at(64, {-7.183673f, -7.0f, -6.816326f, -6.632653f, -6.448979f, -6.221574f, -5.994169f, -5.766763f}, kChosen),
    at(72, {-5.539358f, -5.311953f, -5.084548f, -4.857143f, -4.629737f, -4.402332f, -4.174927f, -3.947522f}, kChosen),
    at(80, {-3.720116f, -3.492711f, -3.265306f, -2.965986f, -2.666666f, -2.367347f, -2.068027f, -1.768707f}, kChosen),
    at(88, {-1.469387f, -1.306122f, -1.142857f, -0.979591f, -0.816326f, -0.653061f, -0.489796f, -0.32653f}, kChosen),
    at(96, {-0.163265f, 0.0f, 0.081633f, 0.163265f, 0.244898f, 0.326531f, 0.408163f, 0.489796f}, kChosen),
    at(104, {0.571429f, 0.653061f, 0.734694f, 0.816326f, 0.897959f, 0.979592f, 1.061224f, 1.142857f}, kChosen),
    at(112, {1.22449f, 1.306122f, 1.387755f, 1.377959f, 1.368163f, 1.358367f, 1.348571f, 1.338775f}, kChosen),
    at(120, {1.328979f, 1.319184f, 1.309388f, 1.299592f, 1.289796f, 1.28f, 1.270204f, 1.260408f}, kChosen),
    at(128, {1.250612f, 1.240816f, 1.23102f, 1.221224f, 1.211428f, 1.201633f, 1.191837f, 1.182041f}, kChosen),
    at(136, {1.172245f, 1.162449f, 1.152653f, 1.142857f, 0.987013f, 0.831169f, 0.675325f, 0.51948f}, kChosen),
    at(144, {0.363636f, 0.207792f, 0.051948f, -0.103896f, -0.25974f, -0.415584f, -0.571428f, -0.727273f}, kChosen),
    at(152, {-0.883117f, -1.038961f, -1.194805f, -1.350649f, -1.506493f, -1.662337f, -1.818182f, -1.974026f}, kChosen),
    at(160, {-2.12987f, -2.285714f, -2.367347f, -2.44898f, -2.530612f, -2.612245f}, kChosen),
    run(166, 183, -2.693878f, kChosen),
    at(184, {-2.612245f, -2.530613f, -2.44898f, -2.367347f, -2.285715f, -2.204082f, -2.122449f, -2.040816f}, kChosen),
    at(192, {-1.959184f, -1.877551f, -1.795918f, -1.714286f, -1.632653f, -1.414966f, -1.197279f, -0.979592f}, kChosen),
    at(200, {-0.761905f, -0.544217f, -0.32653f, -0.108843f, 0.108844f, 0.326531f, 0.45212f, 0.577708f}, kChosen),
    at(208, {0.703297f, 0.828885f, 0.954474f, 1.080063f, 1.205651f, 1.33124f, 1.456829f, 1.582417f}, kChosen),
    at(216, {1.708006f, 1.833594f, 1.959183f, 2.040816f, 2.122448f, 2.204081f, 2.285714f, 2.367347f}, kChosen),
    at(224, {2.448979f, 2.530612f, 2.612245f, 2.693877f, 2.77551f, 2.857143f, 2.938776f, 3.020408f}, kChosen),
    at(232, {3.102041f, 3.110204f, 3.118367f, 3.126531f, 3.134694f, 3.142857f, 3.15102f, 3.159183f}, kChosen),
    at(240, {3.167347f, 3.17551f, 3.183673f, 3.083202f, 2.982731f, 2.88226f, 2.78179f, 2.681319f}, kChosen),
    at(248, {2.580848f, 2.480377f, 2.379906f, 2.279435f, 2.178965f, 2.078494f, 1.978023f, 1.877552f}, kChosen)});

constexpr auto kPostAgcSideChain_1c001 = curve_points<256>({
    at(0, {-12.0f, -12.0f}, kChosen),
    run(2, 4, -11.998206f, kChosen),
    run(5, 7, -11.995515f, kChosen),
    at(8, {-11.992823f, -11.992823f}, kChosen),
    run(10, 12, -11.991029f, kChosen),
    at(13, {-11.988338f, -11.988338f, -11.986544f}, kChosen),
    at(16, {-11.986544f, -11.98475f, -11.98475f, -11.982956f, -11.982956f, -11.981162f, -11.980265f, -11.980265f}, kChosen),
    at(24, {-11.97847f, -11.97847f, -11.976676f, -11.975779f, -11.975779f, -11.973985f, -11.973088f, -11.972191f}, kChosen),
    at(32, {-11.972191f, -11.970397f, -11.9695f, -11.968603f, -11.967706f, -11.966809f, -11.965911f, -11.965014f}, kChosen),
    at(40, {-11.964117f, -11.96322f, -11.962323f, -11.961426f, -11.960529f, -11.959632f, -11.958735f, -11.957838f}, kChosen),
    at(48, {-11.956941f, -11.956044f, -11.955147f, -11.95425f, -11.953353f, -11.952456f, -11.951558f, -11.950661f}, kChosen),
    at(56, {-11.949764f, -11.948867f, -11.94797f, -11.947073f, -11.946176f, -11.945279f, -11.944382f, -11.943485f}, kChosen),
    at(64, {-11.942588f, -11.941691f, -11.940794f, -11.939897f, -11.939f, -11.938102f, -11.937205f, -11.936308f}, kChosen),
    at(72, {-11.935411f, -11.934514f, -11.933617f, -11.93272f, -11.931823f, -11.930926f, -11.930029f, -11.929132f}, kChosen),
    at(80, {-11.928235f, -11.927338f, -11.926441f, -11.925544f, -11.924646f, -11.923749f, -11.922852f, -11.921955f}, kChosen),
    at(88, {-11.921058f, -11.920161f, -11.919264f, -11.918367f, -1.142857f, -0.96793f, -0.793003f, -0.618076f}, kChosen),
    at(96, {-0.443148f, -0.268221f, -0.093294f, 0.081633f, 0.056123f, 0.030613f, 0.005102f, -0.020408f}, kChosen),
    at(104, {-0.045918f, -0.071428f, -0.096938f, -0.122449f, -0.147959f, -0.173469f, -0.198979f, -0.224489f}, kChosen),
    at(112, {-0.249999f, -0.27551f, -0.30102f, -0.32653f, -0.448979f, -0.571428f, -0.693877f, -0.816326f}, kChosen),
    at(120, {-0.938775f, -1.061225f, -1.183674f, -1.306123f, -1.428572f, -1.551021f, -1.771429f, -1.991837f}, kChosen),
    at(128, {-2.212246f, -2.432654f, -2.653062f, -2.87347f, -3.093878f, -3.314287f, -3.534695f, -3.755103f}, kChosen),
    at(136, {-3.860059f, -3.965015f, -4.069971f, -4.174928f, -4.279884f, -4.38484f, -4.489796f, -4.557823f}, kChosen),
    at(144, {-4.62585f, -4.693878f, -4.761905f, -4.829932f, -4.897959f, -4.965986f, -5.034013f, -5.102041f}, kChosen),
    at(152, {-5.170068f, -5.238095f, -5.306122f, -5.320964f, -5.335807f, -5.350649f, -5.365491f, -5.380334f}, kChosen),
    at(160, {-5.395176f, -5.410019f, -5.424861f, -5.439703f, -5.454546f, -5.469388f, -5.431973f, -5.394558f}, kChosen),
    at(168, {-5.357143f, -5.319728f, -5.282313f, -5.244898f, -5.207483f, -5.170068f, -5.132653f, -5.095238f}, kChosen),
    at(176, {-5.057823f, -5.020408f, -4.982993f, -4.945578f, -4.908163f, -4.870748f, -4.833333f, -4.795918f}, kChosen),
    at(184, {-4.758503f, -4.721088f, -4.683673f, -4.646258f, -4.608843f, -4.571428f, -4.0f, -3.87172f}, kChosen),
    at(192, {-3.74344f, -3.61516f, -3.486881f, -3.358601f, -3.230321f, -3.102041f, -2.816327f, -2.530612f}, kChosen),
    at(200, {-2.244898f, -1.959184f, -1.673469f, -1.387755f, -1.102041f, -0.816326f, -0.530612f, -0.244898f}, kChosen),
    at(208, {0.040817f, 0.326531f, 0.359184f, 0.391837f, 0.42449f, 0.457143f, 0.489796f, 0.522449f}, kChosen),
    at(216, {0.555102f, 0.587756f, 0.620409f, 0.653062f, 0.685715f, 0.718368f, 0.751021f, 0.783674f}, kChosen),
    at(224, {0.816327f, 0.669388f, 0.522449f, 0.375511f, 0.228572f, 0.081633f, -0.065306f, -0.212245f}, kChosen),
    at(232, {-0.359183f, -0.506122f, -0.653061f, -0.938775f, -1.22449f, -1.510204f, -1.795918f, -2.081633f}, kChosen),
    at(240, {-2.367347f, -2.653062f, -2.938776f, -3.22449f, -3.510205f, -3.795919f, -4.081633f, -4.367348f}, kChosen),
    at(248, {-4.653062f, -4.802722f, -4.952382f, -5.102042f, -5.251701f, -5.401361f, -5.551021f, -6.285715f}, kChosen)});

constexpr auto kEqualizerCurve_1c001 = curve_points<256>({
    at(0, {-8.877551f, -8.877551f}, kGiven),
    run(2, 23, -9.0f, kChosen),
    at(24, {-8.938776f, -8.938776f}, kChosen),
    run(26, 38, -8.877551f, kChosen),
    at(39, {-8.816326f}, kGiven),
    at(40, {7.714285f, 8.020408f, 8.265306f}, kChosen),
    run(43, 45, 8.571428f, kChosen),
    run(46, 50, 8.632653f, kChosen),
    at(51, {8.693878f}, kChosen),
    run(52, 68, 8.693877f, kChosen),
    at(69, {8.755102f, 8.632653f, 8.632653f}, kChosen),
    at(72, {8.44898f, 8.387755f, 8.265306f, 8.204082f, 8.081633f, 7.959184f, 7.897959f, 7.77551f}, kChosen),
    at(80, {7.77551f, 7.591837f, 7.408163f, 7.22449f, 7.040816f, 6.918367f, 6.734694f, 6.55102f}, kChosen),
    at(88, {6.367348f, 6.122449f, 5.938776f, 5.693878f, 5.510204f, 5.265306f, 5.081633f, 4.836735f}, kChosen),
    at(96, {4.591837f, 4.408163f, 4.163265f, 3.979592f, 3.734694f, 3.55102f, 3.306122f, 3.122449f}, kChosen),
    at(104, {2.938776f, 2.693878f, 2.510204f, 2.265306f, 2.081633f, 1.897959f, 1.653061f, 1.469387f}, kChosen),
    at(112, {1.408163f, 1.346939f, 1.285714f, 1.285714f, 1.163265f, 1.163265f}, kChosen),
    run(118, 120, 0.979592f, kChosen),
    at(121, {0.918367f, 0.918367f, 0.795918f, 0.795918f, 0.673469f, 0.673469f, 0.55102f}, kChosen),
    at(128, {0.489796f, 0.489796f, 0.428571f, 0.367347f, 0.244898f, 0.183673f}, kChosen),
    run(134, 137, 0.122448f, kChosen),
    run(138, 197, 0.0f, kGiven),
    at(198, {0.061224f, 0.122449f}, kChosen),
    at(200, {0.122449f, 0.244898f, 0.367347f, 0.428571f, 0.489796f, 0.55102f, 0.612245f, 0.612245f}, kChosen),
    at(208, {0.734694f, 0.734694f, 0.857143f, 0.918367f, 1.040816f, 1.102041f, 1.102041f, 1.22449f}, kChosen),
    at(216, {1.22449f}, kChosen),
    run(217, 237, 1.346939f, kChosen),
    at(238, {1.22449f, 1.040816f}, kChosen),
    at(240, {0.918367f, 0.795918f, 0.673469f, 0.489796f, 0.367347f, -0.489796f, -1.285715f}, kChosen),
    run(247, 255, -8.938776f, kChosen)});

constexpr auto kSinglebandSideChain_1c001 = curve_points<256>({
    at(0, {-9.55102f, -9.55102f}, kGiven),
    run(2, 4, -9.673469f, kChosen),
    run(5, 7, -10.081633f, kChosen),
    at(8, {-10.44898f, -10.44898f}, kChosen),
    run(10, 12, -10.734694f, kChosen),
    run(13, 42, -11.102041f, kChosen),
    at(43, {-11.020408f, -11.020408f, -10.857143f, -10.77551f, -10.77551f}, kChosen),
    run(48, 50, -10.530612f, kChosen),
    at(51, {-10.367347f, -10.285714f, -10.204082f, -10.122449f, -10.040816f}, kChosen),
    at(56, {-9.959184f, -9.714286f, -9.469388f, -9.22449f, -8.979592f, -8.734694f, -8.489796f, -9.020408f}, kChosen),
    at(64, {-9.55102f, -8.367347f, -7.183674f, -7.183674f, -6.938776f, -6.693878f, -6.44898f, -6.204082f}, kChosen),
    at(72, {-5.959184f, -5.714285f, -5.591837f, -5.510204f, -5.387755f, -5.306122f, -5.306122f, -5.102041f}, kChosen),
    at(80, {-5.020408f, -4.89796f, -4.612245f, -4.326531f, -4.040816f, -3.755102f, -3.469388f, -3.183673f}, kChosen),
    at(88, {-3.020408f, -2.857143f, -2.693878f, -2.489796f, -2.326531f, -2.163265f, -2.0f, -1.836735f}, kChosen),
    at(96, {-1.673469f, -1.510204f, -1.346939f, -1.142857f, -0.979592f, -0.816327f, -0.653061f, -0.489796f}, kChosen),
    at(104, {-0.408163f, -0.408163f, -0.244898f, -0.163265f, -0.163265f, 0.0f, 0.081633f, 0.081633f}, kChosen),
    at(112, {0.244898f, 0.326531f, 0.326531f, 0.489796f}, kChosen),
    run(116, 120, 0.571429f, kChosen),
    at(121, {0.44898f, 0.367347f, 0.244898f, 0.122449f, 0.040816f, -0.081633f, -0.081633f}, kChosen),
    at(128, {-0.285714f, -0.408163f, -0.489796f, -0.612245f, -0.734694f, -0.816327f, -0.938776f, -1.061224f}, kChosen),
    at(136, {-1.142857f, -1.265306f, -1.387755f, -1.469388f, -1.591837f, -1.714286f, -1.714286f, -1.918367f}, kChosen),
    at(144, {-2.0f, -2.122449f, -2.244898f, -2.326531f}, kChosen),
    run(148, 152, -2.44898f, kChosen),
    at(153, {-2.489796f, -2.489796f}, kChosen),
    run(155, 157, -2.612245f, kChosen),
    at(158, {-2.693878f, -2.693878f}, kChosen),
    at(160, {-2.77551f, -2.77551f}, kChosen),
    run(162, 164, -2.816327f, kChosen),
    run(165, 168, -2.979592f, kChosen),
    run(169, 171, -3.102041f, kChosen),
    at(172, {-3.020408f, -2.897959f, -2.897959f, -2.693878f}, kChosen),
    at(176, {-2.612245f, -2.489796f, -2.408163f, -2.285714f, -2.285714f, -2.081633f, -2.0f, -1.918367f}, kChosen),
    at(184, {-1.795918f, -1.795918f, -1.591837f, -1.510204f, -1.387755f, -1.306122f, -1.183673f, -1.183673f}, kChosen),
    at(192, {-1.020408f, -0.897959f, -0.897959f, -0.693878f, -0.612245f, -0.489796f, -0.408163f, -0.285714f}, kChosen),
    at(200, {-0.285714f, -0.081633f, 0.0f, 0.081633f, 0.081633f, 0.204082f, 0.204082f, 0.367347f}, kChosen),
    at(208, {0.367347f, 0.489796f, 0.571429f, 0.653061f, 0.653061f, 0.77551f, 0.857143f, 0.938776f}, kChosen),
    at(216, {0.938776f}, kChosen),
    run(217, 223, 1.061225f, kChosen),
    at(224, {0.938776f, 0.857143f, 0.734694f, 0.612245f, 0.489796f, 0.408163f, 0.285714f, 0.163265f}, kChosen),
    at(232, {0.040816f, 0.040816f, -0.163266f, -0.408163f, -0.612245f, -0.857143f, -1.102041f, -1.306122f}, kChosen),
    at(240, {-1.55102f, -1.755102f, -2.0f, -2.244898f, -2.44898f, -2.693878f, -2.938776f, -3.142857f}, kChosen),
    at(248, {-3.387755f, -3.591837f, -3.836735f, -4.530612f, -5.22449f, -5.959184f, -6.653061f, -7.346938f}, kChosen)});

constexpr auto kEqualizerCurve_13001 = curve_points<256>({
    run(0, 88, 0.0f, kGiven),
    at(89, {0.061225f, 0.0f, 0.0f, 0.061225f, 0.3061227f}, kChosen),
    run(94, 124, 0.1836734f, kChosen),
    at(125, {0.061225f, 0.122448f, 0.061225f}, kChosen),
    run(128, 185, 0.0f, kGiven),
    run(186, 188, 0.061225f, kChosen),
    at(189, {0.2448983f, 0.2448983f, 0.6734694f}, kChosen),
    at(192, {0.8571428f, 0.9183671f, 0.9795921f, 1.1020405f, 1.1020405f}, kChosen),
    run(197, 203, 1.1632655f, kChosen),
    at(204, {1.0408162f, 1.0408162f, 0.8571428f, 0.5510201f}, kChosen),
    at(208, {0.3673468f, 0.1224485f, 0.0612249f}, kChosen),
    run(211, 217, 0.061225f, kChosen),
    run(218, 255, 0.0f, kGiven)});

constexpr auto kSinglebandSideChain_13001 = curve_points<256>({
    run(0, 195, 0.0f, kGiven),
    at(196, {0.122449f, 0.285714f, 0.408163f, 0.530612f}, kChosen),
    at(200, {0.693878f, 0.816327f, 0.938776f, 1.102041f, 1.22449f, 1.346939f, 1.510204f, 1.632653f}, kChosen),
    at(208, {1.877551f, 2.122449f, 2.367347f, 2.612245f, 2.857143f, 3.102041f, 3.346939f, 3.510204f}, kChosen),
    at(216, {3.632653f, 3.795918f, 3.918367f, 4.081633f, 4.204082f, 4.367347f, 4.489796f, 4.653061f}, kChosen),
    at(224, {4.693878f, 4.77551f, 4.77551f}, kChosen),
    run(227, 229, 4.938776f, kChosen),
    run(230, 232, 5.102041f, kChosen),
    at(233, {5.22449f, 5.22449f, 5.346939f}, kChosen),
    run(236, 238, 5.387755f, kChosen),
    run(239, 250, 5.469388f, kChosen),
    run(251, 255, 5.55102f, kChosen)});

constexpr auto kPhaseDelay_b0002 = curve_points<256>({
    run(0, 20, 0.0f, kGiven),
    at(21, {0.0583092f}, kChosen),
    run(22, 26, 0.204082f, kChosen),
    at(27, {0.4081643f, 0.4081643f}, kChosen),
    run(29, 32, 0.0f, kGiven),
    at(33, {9.591837f, 15.102041f, 20.408163f, 21.836735f, 23.061224f, 24.489796f, 25.714287f}, kChosen),
    at(40, {27.142857f, 28.367348f, 29.387754f, 30.612246f, 31.632652f, 32.857143f, 34.285713f, 35.714287f}, kChosen),
    at(48, {37.14286f, 37.959183f, 38.77551f, 39.59184f, 40.40816f}, kChosen),
    run(53, 56, 41.22449f, kChosen),
    at(57, {40.816326f, 40.40816f, 40.0f, 39.59184f, 39.59184f, 38.97959f, 38.57143f}, kChosen),
    at(64, {38.163265f, 35.510204f, 33.061222f, 22.244896f, 19.591837f, 16.938776f, 14.897959f, 12.857143f}, kChosen),
    at(72, {12.244898f, 11.428571f, 10.816327f, 10.000001f, 9.387755f, 8.77551f, 8.163265f, 7.55102f}, kChosen),
    at(80, {6.9387746f, 5.918367f, 5.102041f, 4.0816317f, 2.1428561f, 1.2244892f}, kChosen),
    run(86, 255, 0.0f, kGiven)});

constexpr PresetStep kFmTransmitter_1c001[] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 15500.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
    text(111, "75"),                    // FmPreTm Pre-emphasis time
    number(159, 1.03f),                 // FmOverdr FM overdrive volume
};

constexpr PresetStep kFmTransmitter_13001[] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(110, 1),                       // FmPreOn Pre-emphasize
    text(111, "50"),                    // FmPreTm Pre-emphasis time
    number(159, 1.05f),                 // FmOverdr FM overdrive volume
};

constexpr PresetStep kBs412A_24001[] = {
    flag(422, 0),                       // B412On Enabled
    number(424, 0.68f),                 // B412Amp Input amplification
    number(425, 0.0f),                  // B412Tar Target maximum level (dB)
    number(454, 70.0f),                 // B412Dev Max MPX deviation
    number(426, 2.6000001f),            // B412Dyn Allowed dynamics (dB)
};

constexpr PresetStep kBs412A_13001[] = {
    flag(422, 0),                       // B412On Enabled
    number(424, 1.1f),                  // B412Amp Input amplification
    number(425, 0.0f),                  // B412Tar Target maximum level (dB)
    number(454, 75.0f),                 // B412Dev Max MPX deviation
    number(426, 2.7499998f),            // B412Dyn Allowed dynamics (dB)
};

constexpr PresetStep kScBs412_24001[] = {
    number(450, 4.719e-06f),            // 412Up BS412 Attack speed
    number(451, 0.000120744f),          // 412Down BS412 Decay speed
    number(452, 1.8f),                  // 412RPA BS412 Remove remaining peaks above
};

constexpr PresetStep kBs412B_24001[] = {
    number(430, 2.5f),                  // B412Dow Volume dropping shape (power)
    number(427, 1.5f),                  // B412DeE De-esser threshold (dB)
    number(428, -0.22f),                // B412DeB De-basser threshold (dB)
    number(429, 1.0f),                  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.2f),                  // B412Head Headroom
    flag(2151, 0),                      // COMPOS Use composite clipping
    number(2160, 1.0f),                 // LdValCom Compposite clipping - Extra loudness
    flag(3822, 1),                      // LdMQTarv Extra loudness - Tarvo's CPU load trick
    number(3823, 8.0f),                 // LdQualCo Composite clipping - Extra loudness - Tarvo's cl
    number(3825, 3.0f),                 // LdQualUp Composite clipping - Extra loudness - Tarvo's cl
    number(2161, 15.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping s
    flag(2169, 0),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.2f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 0),                      // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 0),                      // COMPMpPO Composite clipping - Use oversampling during pre
    flag(2153, 0),                      // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Steep Optimal"),        // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 2.0f),                 // COMPMp Multipath clipper - level
};

constexpr PresetStep kBs412B_1c001[] = {
    number(430, 3.0f),                  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),                  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),                  // B412DeB De-basser threshold (dB)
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
    text(2156, "Steep Optimal"),        // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 2.0f),                 // COMPMp Multipath clipper - level
};

constexpr PresetStep kBs412B_13001[] = {
    number(430, 3.0f),                  // B412Dow Volume dropping shape (power)
    number(427, 1.0000002f),            // B412DeE De-esser threshold (dB)
    number(428, 1.0000002f),            // B412DeB De-basser threshold (dB)
    number(429, 0.0f),                  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.15f),                 // B412Head Headroom
    flag(2151, 1),                      // COMPOS Use composite clipping
    number(2160, 1.2f),                 // LdValCom Compposite clipping - Extra loudness
    number(2161, 13.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping s
    flag(2169, 0),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.0f),                 // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 1),                      // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 1),                      // COMPMpPO Composite clipping - Use oversampling during pre
    flag(2153, 1),                      // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Standard"),             // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 0.7f),                 // COMPMp Multipath clipper - level
};

constexpr PresetStep kBs412B_b0002[] = {
    number(430, 3.0f),                  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),                  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),                  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),                  // B412DeBP De-basser pumping vs. bass reduction
    flag(3951, 1),                      // B412CoBs De-basser compatibility mode (no ITU.1770)
    number(453, 0.15f),                 // B412Head Headroom
    flag(2151, 1),                      // COMPOS Use composite clipping
    number(2160, 1.14f),                // LdValCom Compposite clipping - Extra loudness
    flag(3822, 1),                      // LdMQTarv Extra loudness - Tarvo's CPU load trick
    number(3823, 10.0f),                // LdQualCo Composite clipping - Extra loudness - Tarvo's cl
    number(3825, 6.0f),                 // LdQualUp Composite clipping - Extra loudness - Tarvo's cl
    number(2161, 15.0f),                // LdQualCo Composite clipping - Extra loudness - Clipping s
    flag(2169, 1),                      // COMPLimP Composite clipper - Clip demodulated peaks
    number(2170, 1.17f),                // COMPLimV Compposite clipping - Clip demodulated peaks at
    flag(2152, 1),                      // COMPOST Composite clipping - Not for low frequencies
    flag(2158, 1),                      // COMPMpPO Composite clipping - Use oversampling during pre
    flag(2153, 0),                      // COMPOSSB Composite clipping - Single Side Band mode
    text(2156, "Steep Optimal"),        // COMPSSBT Composite clipper - Single sideband type
    flag(2154, 0),                      // COMPMpOn Composite clipping - Multipath clipper
    number(2155, 1.0f),                 // COMPMp Multipath clipper - level
    flag(4014, 0),                      // COMPQ Composite clipping - Allow L-R asymmetry
    number(4015, 3.0f),                 // COMPQSt Composite clipping - Allow L-R asymmetry - Extra
    number(4017, 0.1f),                 // COMPQLvl Composite clipping - Allow L-R asymmetry - Maxim
    flag(4001, 0),                      // MPImagEn Multipath Stereo Enabled
    flag(4002, 0),                      // MPImDiff Multipath Stereo Difference
    number(4003, 3500.0f),              // MpImagF1 Normal phase difference below
    number(4004, 6000.0f),              // MpImagF1 No phase difference above
};

constexpr PresetStep kDeclipper_24001[] = {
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
    number(354, 40.0f),                 // DcQual Quality
    number(355, 0.94f),                 // DcStepRd Reduction precision
    number(358, 0.25f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 1),                       // DcForHi Do not allow restored peaks to be lower than clip
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 0.3f),                  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 0.5f),                  // DcIncTxt Do not reconstruct if reconstructed signal resem
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.4f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.3f),                  // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 500.0f),                // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 0),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symme
    number(382, 0.4f),                  // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 0.8f),                  // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kDeclipper_1c001[] = {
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
    number(354, 30.0f),                 // DcQual Quality
    number(355, 0.89f),                 // DcStepRd Reduction precision
    number(358, 0.165f),                // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clip
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 0.67f),                 // DcIncTxt Do not reconstruct if reconstructed signal resem
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 4095.0f),               // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.91999996f),           // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symme
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kDeclipper_13001[] = {
    flag(351, 0),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),                // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),                  // DcTilDef Tilt default level
    number(368, -0.125f),               // DcTilMin Tilt minimum level
    number(369, 0.125f),                // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 40.0f),                 // DcQual Quality
    number(355, 0.87f),                 // DcStepRd Reduction precision
    number(358, 0.11f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clip
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 1.25f),                 // DcIncTxt Do not reconstruct if reconstructed signal resem
    number(359, 0.975f),                // DcMarDef Definitely clipped if below (relative)
    number(360, 0.775f),                // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.65f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 4090.0f),               // DcNotBel Not clipped if below (absolute)
    number(364, 0.2f),                  // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.2f),                  // DcShoMar Clipped if below short term margin
    number(373, 0.1f),                  // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.4f),                  // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symme
    number(382, 2.0f),                  // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 4.0f),                  // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.0f),                  // DcVeiS2N Veil speed drop time reduction time after spike
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kDeclipper_b0002[] = {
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
    number(355, 0.99f),                 // DcStepRd Reduction precision
    number(358, 0.1505f),               // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clip
    number(357, 2.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 1.0f),                  // DcIncTxt Do not reconstruct if reconstructed signal resem
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 2040.0f),               // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symme
    number(382, 2.1f),                  // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 4.23f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kNoiseGate_24001[] = {
    flag(11, 0),                        // NoisEnab Enabled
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

constexpr PresetStep kNoiseGate_13001[] = {
    flag(11, 0),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.31609562f),            // NoisLevl Noise level
    number(218, 10.0f),                 // NoisLvl1 Relative noise gate level - Band 1
    number(219, 5.5574245f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 5.698285f),             // NoisLvl3 Relative noise gate level - Band 3
    number(221, 5.1481867f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 3.1482525f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 0.9954252f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 0.09990357f),           // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kFmHiss_13001[] = {
    flag(313, 0),                       // FmHiEnab Enabled
    flag(314, 1),                       // FmHiDiff Difference
    number(315, 25.0f),                 // FmHiMed FM median pos
    number(316, 2.0f),                  // FmHiMMul FM measure max multiplier
    number(317, 150.0f),                // FmHiRed FM reduce
    number(318, 2.5f),                  // FmHiHist FM delay
    number(319, 7.5000005f),            // FmHiHiMe FM delay median
};

constexpr PresetStep kCommonAmps_24001[] = {
    number(6, 6.311f),                  // MainPreA Pre amplifier
    number(7, 0.572f),                  // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonAmps_1c001[] = {
    number(6, 39.788f),                 // MainPreA Pre amplifier
    number(7, 0.866f),                  // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonAmps_13001[] = {
    number(6, 4.0f),                    // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kZadozerEdovovuz2_24001[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.6400002f),           // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.0f),                 // Mb3Coup Band coupling
    number(2180, 0.0f),                 // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.0f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),                      // NDFlatTp Flat band tops
    number(2182, 0.79f),                // Mb3Flat Flat frequency response
    number(2264, 1.0026414f),           // XpMult Multiplier - band 1
    number(2274, -0.09f),               // XpDetct Dynamics Detection - band 1
    number(2265, 1.002641f),            // XpMult Multiplier - band 2
    number(2275, -0.24f),               // XpDetct Dynamics Detection - band 2
    number(2266, 1.0026414f),           // XpMult Multiplier - band 3
    number(2276, -0.24f),               // XpDetct Dynamics Detection - band 3
    number(2267, 1.002641f),            // XpMult Multiplier - band 4
    number(2277, -0.24f),               // XpDetct Dynamics Detection - band 4
    number(2268, 1.0026414f),           // XpMult Multiplier - band 5
    number(2278, -0.24f),               // XpDetct Dynamics Detection - band 5
    number(2269, 1.0026414f),           // XpMult Multiplier - band 6
    number(2279, -0.24f),               // XpDetct Dynamics Detection - band 6
    number(2270, 1.0026414f),           // XpMult Multiplier - band 7
    number(2280, -0.24f),               // XpDetct Dynamics Detection - band 7
    number(2271, 1.0026412f),           // XpMult Multiplier - band 8
    number(2281, -0.24f),               // XpDetct Dynamics Detection - band 8
    number(2272, 1.0026414f),           // XpMult Multiplier - band 9
    number(2282, -0.24f),               // XpDetct Dynamics Detection - band 9
    number(2434, 9.715e-06f),           // XpFoll Follow speed - band 1
    number(2404, 0.5002244f),           // XpSmR New method Multiply - band 1
    number(2414, 0.15f),                // XpSmR New method Subtract - band 1
    number(2424, 0.9f),                 // XpSmR New method Max - band 1
    number(2435, 1.028e-05f),           // XpFoll Follow speed - band 2
    number(2405, 0.50426555f),          // XpSmR New method Multiply - band 2
    number(2415, 0.15f),                // XpSmR New method Subtract - band 2
    number(2425, 0.9f),                 // XpSmR New method Max - band 2
    number(2436, 1e-05f),               // XpFoll Follow speed - band 3
    number(2406, 0.50426555f),          // XpSmR New method Multiply - band 3
    number(2416, 0.13f),                // XpSmR New method Subtract - band 3
    number(2426, 0.9f),                 // XpSmR New method Max - band 3
    number(2437, 1e-05f),               // XpFoll Follow speed - band 4
    number(2407, 0.5042658f),           // XpSmR New method Multiply - band 4
    number(2417, 0.16855551f),          // XpSmR New method Subtract - band 4
    number(2427, 0.9f),                 // XpSmR New method Max - band 4
    number(2438, 1e-05f),               // XpFoll Follow speed - band 5
    number(2408, 0.4969893f),           // XpSmR New method Multiply - band 5
    number(2418, 0.15714101f),          // XpSmR New method Subtract - band 5
    number(2428, 0.9f),                 // XpSmR New method Max - band 5
    number(2439, 1e-05f),               // XpFoll Follow speed - band 6
    number(2409, 0.50426555f),          // XpSmR New method Multiply - band 6
    number(2419, 0.14865273f),          // XpSmR New method Subtract - band 6
    number(2429, 0.9f),                 // XpSmR New method Max - band 6
    number(2440, 1e-05f),               // XpFoll Follow speed - band 7
    number(2410, 0.49698934f),          // XpSmR New method Multiply - band 7
    number(2420, 0.16f),                // XpSmR New method Subtract - band 7
    number(2430, 0.9f),                 // XpSmR New method Max - band 7
    number(2441, 1e-05f),               // XpFoll Follow speed - band 8
    number(2411, 0.49698934f),          // XpSmR New method Multiply - band 8
    number(2421, 0.33f),                // XpSmR New method Subtract - band 8
    number(2431, 0.9f),                 // XpSmR New method Max - band 8
    number(2442, 1e-05f),               // XpFoll Follow speed - band 9
    number(2412, 0.49698934f),          // XpSmR New method Multiply - band 9
    number(2422, 0.5f),                 // XpSmR New method Subtract - band 9
    number(2432, 0.9f),                 // XpSmR New method Max - band 9
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 1.0f),                 // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.0f),                 // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 3.0f),                 // XpRsLMul Punch spread time multiplier - band 1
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
};

constexpr PresetStep kZadozerEdovovuz2_24001_2[] = {
    number(2364, 0.15f),                // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.46547082f),          // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.3f),                 // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.46547082f),          // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.47860876f),          // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.46547082f),          // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.66735786f),          // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.46547082f),          // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.79126096f),          // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.46547082f),          // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.89703846f),          // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.46547082f),          // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8f),                 // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.46547082f),          // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.46547082f),          // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.46547082f),          // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 49.983257f),           // Mb3Frq01 Center frequency band 1
    number(2224, 40.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.55f),                // NDFlatV Flat band tops value band 1
    number(2205, 141.833f),             // Mb3Frq02 Center frequency band 2
    number(2215, 40.0f),                // Mb3Steep Steepness left band 2
    number(2225, 40.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.55f),                // NDFlatV Flat band tops value band 2
    number(2206, 369.40308f),           // Mb3Frq03 Center frequency band 3
    number(2216, 40.0f),                // Mb3Steep Steepness left band 3
    number(2226, 40.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.55f),                // NDFlatV Flat band tops value band 3
    number(2207, 892.22644f),           // Mb3Frq04 Center frequency band 4
    number(2217, 40.0f),                // Mb3Steep Steepness left band 4
    number(2227, 40.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.55f),                // NDFlatV Flat band tops value band 4
    number(2208, 1973.2393f),           // Mb3Frq05 Center frequency band 5
    number(2218, 40.0f),                // Mb3Steep Steepness left band 5
    number(2228, 40.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.55f),                // NDFlatV Flat band tops value band 5
    number(2209, 3827.4426f),           // Mb3Frq06 Center frequency band 6
    number(2219, 40.0f),                // Mb3Steep Steepness left band 6
    number(2229, 40.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.55f),                // NDFlatV Flat band tops value band 6
    number(2210, 6690.2954f),           // Mb3Frq07 Center frequency band 7
    number(2220, 40.0f),                // Mb3Steep Steepness left band 7
    number(2230, 40.0f),                // Mb3Steep Steepness right band 7
    number(2765, 0.55f),                // NDFlatV Flat band tops value band 7
    number(2211, 10666.2295f),          // Mb3Frq08 Center frequency band 8
    number(2221, 40.0f),                // Mb3Steep Steepness left band 8
    number(2231, 40.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.55f),                // NDFlatV Flat band tops value band 8
    number(2212, 16387.965f),           // Mb3Frq09 Center frequency band 9
    number(2222, 40.0f),                // Mb3Steep Steepness left band 9
    number(2767, 0.55f),                // NDFlatV Flat band tops value band 9
    number(2234, 0.0f),                 // NDChSe Channel separation band 1
    text(2244, "Peak"),                 // NDDete Detection type band 1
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
    number(2240, 0.0f),                 // NDChSe Channel separation band 7
    text(2250, "Peak"),                 // NDDete Detection type band 7
    number(2260, 0.9f),                 // NDLook Look-ahead time band 7
};

constexpr PresetStep kZadozerEdovovuz2_1c001[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.51616555f),          // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.2f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.44f),                // Mb3Flat Flat frequency response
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

constexpr PresetStep kZadozerEdovovuz2_13001[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 1.0f),                 // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.2f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),                      // NDFlatTp Flat band tops
    number(2182, 0.44f),                // Mb3Flat Flat frequency response
    number(2264, 0.88f),                // XpMult Multiplier - band 1
    number(2274, 0.20000005f),          // XpDetct Dynamics Detection - band 1
    number(2265, 0.88f),                // XpMult Multiplier - band 2
    number(2275, 0.20000005f),          // XpDetct Dynamics Detection - band 2
    number(2266, 0.89650166f),          // XpMult Multiplier - band 3
    number(2276, 0.20000005f),          // XpDetct Dynamics Detection - band 3
    number(2267, 1.0179865f),           // XpMult Multiplier - band 4
    number(2277, 0.20000005f),          // XpDetct Dynamics Detection - band 4
    number(2268, 1.1016043f),           // XpMult Multiplier - band 5
    number(2278, 0.20000005f),          // XpDetct Dynamics Detection - band 5
    number(2269, 1.1067643f),           // XpMult Multiplier - band 6
    number(2279, 0.20000005f),          // XpDetct Dynamics Detection - band 6
    number(2270, 1.0183535f),           // XpMult Multiplier - band 7
    number(2280, 0.20000005f),          // XpDetct Dynamics Detection - band 7
    number(2271, 0.8758884f),           // XpMult Multiplier - band 8
    number(2281, 0.20000005f),          // XpDetct Dynamics Detection - band 8
    number(2272, 0.8f),                 // XpMult Multiplier - band 9
    number(2282, 0.20000005f),          // XpDetct Dynamics Detection - band 9
    number(2434, 1e-05f),               // XpFoll Follow speed - band 1
    number(2404, 0.39999998f),          // XpSmR New method Multiply - band 1
    number(2414, 0.15f),                // XpSmR New method Subtract - band 1
    number(2424, 1.0f),                 // XpSmR New method Max - band 1
    number(2435, 1e-05f),               // XpFoll Follow speed - band 2
    number(2405, 0.39999998f),          // XpSmR New method Multiply - band 2
    number(2415, 0.15f),                // XpSmR New method Subtract - band 2
    number(2425, 1.0f),                 // XpSmR New method Max - band 2
    number(2436, 1e-05f),               // XpFoll Follow speed - band 3
    number(2406, 0.39999998f),          // XpSmR New method Multiply - band 3
    number(2416, 0.13f),                // XpSmR New method Subtract - band 3
    number(2426, 1.0f),                 // XpSmR New method Max - band 3
    number(2437, 1e-05f),               // XpFoll Follow speed - band 4
    number(2407, 0.39999998f),          // XpSmR New method Multiply - band 4
    number(2417, 0.099999994f),         // XpSmR New method Subtract - band 4
    number(2427, 1.0f),                 // XpSmR New method Max - band 4
    number(2438, 1e-05f),               // XpFoll Follow speed - band 5
    number(2408, 0.39999998f),          // XpSmR New method Multiply - band 5
    number(2418, 0.099999994f),         // XpSmR New method Subtract - band 5
    number(2428, 1.0f),                 // XpSmR New method Max - band 5
    number(2439, 1e-05f),               // XpFoll Follow speed - band 6
    number(2409, 0.39999998f),          // XpSmR New method Multiply - band 6
    number(2419, 0.099999994f),         // XpSmR New method Subtract - band 6
    number(2429, 1.0f),                 // XpSmR New method Max - band 6
    number(2440, 1e-05f),               // XpFoll Follow speed - band 7
    number(2410, 0.39999998f),          // XpSmR New method Multiply - band 7
    number(2420, 0.13f),                // XpSmR New method Subtract - band 7
    number(2430, 1.0f),                 // XpSmR New method Max - band 7
    number(2441, 1e-05f),               // XpFoll Follow speed - band 8
    number(2411, 0.39999998f),          // XpSmR New method Multiply - band 8
    number(2421, 0.32999998f),          // XpSmR New method Subtract - band 8
    number(2431, 1.0f),                 // XpSmR New method Max - band 8
    number(2442, 1e-05f),               // XpFoll Follow speed - band 9
    number(2412, 0.39999998f),          // XpSmR New method Multiply - band 9
    number(2422, 0.5f),                 // XpSmR New method Subtract - band 9
    number(2432, 1.0f),                 // XpSmR New method Max - band 9
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 1.0f),                 // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.0f),                 // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 1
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
    number(2327, 1.08f),                // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.0f),                 // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0044"),               // XpRsLMul Punch rise time - band 4
    number(2357, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.12f),                // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.004"),                // XpRsLMul Punch rise time - band 5
    number(2358, 2.4f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.15f),                // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.0f),                 // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0032"),               // XpRsLMul Punch rise time - band 6
    number(2359, 2.3f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 3.5f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 1.11f),                // XpRsLMul Punch Multiplier - band 7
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
    number(2366, 0.39999998f),          // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.030000001f),         // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.5f),                 // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.04f),                // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.6f),                 // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.049999997f),         // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.7f),                 // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.060000002f),         // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.79999995f),          // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.07f),                // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),                // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 26.0f),                // Mb3Frq01 Center frequency band 1
    number(2224, 32.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.75f),                // NDFlatV Flat band tops value band 1
    number(2205, 59.0f),                // Mb3Frq02 Center frequency band 2
    number(2215, 32.0f),                // Mb3Steep Steepness left band 2
    number(2225, 32.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.75f),                // NDFlatV Flat band tops value band 2
    number(2206, 131.0f),               // Mb3Frq03 Center frequency band 3
    number(2216, 32.0f),                // Mb3Steep Steepness left band 3
    number(2226, 32.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.75f),                // NDFlatV Flat band tops value band 3
    number(2207, 296.0f),               // Mb3Frq04 Center frequency band 4
    number(2217, 32.0f),                // Mb3Steep Steepness left band 4
    number(2227, 32.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.75f),                // NDFlatV Flat band tops value band 4
    number(2208, 677.0f),               // Mb3Frq05 Center frequency band 5
    number(2218, 32.0f),                // Mb3Steep Steepness left band 5
    number(2228, 32.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.75f),                // NDFlatV Flat band tops value band 5
    number(2209, 1575.0001f),           // Mb3Frq06 Center frequency band 6
    number(2219, 32.0f),                // Mb3Steep Steepness left band 6
    number(2229, 32.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.75f),                // NDFlatV Flat band tops value band 6
    number(2210, 3471.0002f),           // Mb3Frq07 Center frequency band 7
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
    number(2240, 0.0f),                 // NDChSe Channel separation band 7
    text(2250, "Peak"),                 // NDDete Detection type band 7
    number(2260, 0.9f),                 // NDLook Look-ahead time band 7
    number(2241, 0.0f),                 // NDChSe Channel separation band 8
    text(2251, "Peak"),                 // NDDete Detection type band 8
    number(2261, 0.7f),                 // NDLook Look-ahead time band 8
    number(2242, 0.0f),                 // NDChSe Channel separation band 9
    text(2252, "Peak"),                 // NDDete Detection type band 9
    number(2262, 0.5f),                 // NDLook Look-ahead time band 9
    number(2621, 40.0f),                // NDRmsBS RMS block size band 1
    number(2631, 1.5677999f),           // NDPkBV Peak smoothing ms band 1
    number(2641, 160.0f),               // NDPkBS Peak bass detection band 1
    number(2651, 3.0f),                 // NDPkBP Smoothing bass power band 1
    number(2622, 36.577065f),           // NDRmsBS RMS block size band 2
    number(2632, 1.5677999f),           // NDPkBV Peak smoothing ms band 2
    number(2642, 160.0f),               // NDPkBS Peak bass detection band 2
    number(2652, 3.0f),                 // NDPkBP Smoothing bass power band 2
    number(2623, 17.572876f),           // NDRmsBS RMS block size band 3
    number(2633, 1.5677999f),           // NDPkBV Peak smoothing ms band 3
    number(2643, 160.0f),               // NDPkBS Peak bass detection band 3
    number(2653, 3.0f),                 // NDPkBP Smoothing bass power band 3
    number(2624, 8.89205f),             // NDRmsBS RMS block size band 4
    number(2634, 1.5677999f),           // NDPkBV Peak smoothing ms band 4
    number(2644, 160.0f),               // NDPkBS Peak bass detection band 4
    number(2654, 3.0f),                 // NDPkBP Smoothing bass power band 4
    number(2625, 5.013363f),            // NDRmsBS RMS block size band 5
    number(2635, 1.5677999f),           // NDPkBV Peak smoothing ms band 5
    number(2645, 160.0f),               // NDPkBS Peak bass detection band 5
    number(2655, 3.0f),                 // NDPkBP Smoothing bass power band 5
    number(2626, 3.2952678f),           // NDRmsBS RMS block size band 6
    number(2636, 1.5677999f),           // NDPkBV Peak smoothing ms band 6
    number(2646, 160.0f),               // NDPkBS Peak bass detection band 6
    number(2656, 3.0f),                 // NDPkBP Smoothing bass power band 6
    number(2627, 2.5877404f),           // NDRmsBS RMS block size band 7
    number(2637, 1.5677999f),           // NDPkBV Peak smoothing ms band 7
    number(2647, 160.0f),               // NDPkBS Peak bass detection band 7
    number(2657, 3.0f),                 // NDPkBP Smoothing bass power band 7
    number(2628, 2.2761297f),           // NDRmsBS RMS block size band 8
    number(2638, 1.5677999f),           // NDPkBV Peak smoothing ms band 8
    number(2648, 160.0f),               // NDPkBS Peak bass detection band 8
    number(2658, 3.0f),                 // NDPkBP Smoothing bass power band 8
    number(2629, 2.1381679f),           // NDRmsBS RMS block size band 9
    number(2639, 1.5677999f),           // NDPkBV Peak smoothing ms band 9
    number(2649, 160.0f),               // NDPkBS Peak bass detection band 9
    number(2659, 3.0f),                 // NDPkBP Smoothing bass power band 9
};

constexpr PresetStep kZadozerEdovovuz2_b0002[] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 1.0f),                 // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.2f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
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

constexpr PresetStep kPhaseRotator_13001[] = {
    flag(257, 0),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 700.00006f),            // PrFrq Start frequency
    number(259, 1400.0001f),            // PrSpd Start speed
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseEqualizer_24001[] = {
    flag(1894, 0),                      // PhEqOn Enabled
    number(3016, 1.5f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kPhaseDelay_24001),     // PhEqPeq PEQ
};

constexpr PresetStep kPhaseEqualizer_b0002[] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 2.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kPhaseDelay_b0002),     // PhEqPeq PEQ
};

constexpr PresetStep kPreCompressor_24001[] = {
    flag(25, 0),                        // AgEnable Enabled
    number(27, 87148.66f),              // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.9f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.6f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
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
    number(29, 0.0f),                   // AgUp_B01 Attack speed - Band 1
    number(31, 0.0f),                   // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 2.7085e-05f),            // AgUp_B03 Attack speed - Band 3
    number(32, 0.000909701f),           // AgDn_B03 Decay speed - Band 3
    number(378, 4.0f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.65f),                 // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 1.0f),                  // AgRelHi Relative expected volume of highs
    number(270, 3.0f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 1.01f),                 // AgBasLcS Lock bass to band 2 strength
    number(271, 0.8f),                  // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),                      // AgPeqOn Peq On
    curve(1548, kAgcSideChainDown5_8),   // AgPEQ PEQ
    flag(2728, 0),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 1.0f),                 // AgSepOff New style bass AGC - extra bass offset
    number(2731, 3.4f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 80.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 1.0f),                 // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 1.0f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 1.8f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 10000.0f),             // AHSepHFr New style highs AGC - highs frequency
    number(2752, 9.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 100.0f),               // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressor_1c001[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 47019.215f),             // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 5498.4927f),            // AgGate Gating level
    number(432, 1.75f),                 // AgJmpTr Level jump protection threshold
    number(433, 1.0f),                  // AgJmpSt Level jump protection threshold width
    number(444, 0.0f),                  // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 0),                       // AgBS412 Prepare for BS412
    number(350, 0.33f),                 // AgStart Startup input level
    number(338, 2.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 1.0f),                  // AgBands Number of AGC bands
    number(29, 2.096e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000157962f),           // AgDn_B01 Decay speed - Band 1
    number(256, 5.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 1.5783e-05f),            // AgUp_B03 Attack speed - Band 3
    number(32, 5.4e-08f),               // AgDn_B03 Decay speed - Band 3
    number(378, 2.5025227f),            // AgRmPA2 Remove remaining peaks above (relative to maximum
    flag(2593, 0),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 1.64f),                 // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.58f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kAgcSideChain_1c001),   // AgPEQ PEQ
    flag(2728, 0),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.32f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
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

constexpr PresetStep kPreCompressor_13001[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 35000.0f),               // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.5f),                 // AgMatSte Matrix mode stereo reduction
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix
    flag(2611, 0),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 1),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 0.0f),                  // AgGate Gating level
    number(432, 1.75f),                 // AgJmpTr Level jump protection threshold
    number(433, 0.75f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.15f),                 // AgLoudVo Allow louder female voices
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 0),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.0f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 2.0f),                  // AgBands Number of AGC bands
    number(29, 2.096e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000134122f),           // AgDn_B01 Decay speed - Band 1
    number(256, 3.0f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 2.096e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.00026822f),            // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum
    flag(2593, 1),                      // AgImpRel Improved Release
    text(2594, "1024"),                 // AgBLat AGC block size
    number(277, 1.0f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 4.0f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),                      // AgPeqOn Peq On
    curve(1548, kFlat256),              // AgPEQ PEQ
    flag(2728, 0),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.32f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 50.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 1.5f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 3.2f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 9000.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 10.0f),                // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressor_b0002[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 9455.56f),               // AgTarget Maximum volume - Band 1
    number(4005, 1000.0f),              // AgRat Ratio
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
    flag(276, 1),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.0f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top
    number(254, 2.0f),                  // AgBands Number of AGC bands
    number(29, 3.429e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000268333f),           // AgDn_B01 Decay speed - Band 1
    number(256, 1.3f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum
    number(30, 2.096e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.00026822f),            // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum
    flag(2593, 0),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.3f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs
    number(270, 2.0f),                  // AgRelMHi Relative maximum volume of highs
    number(291, 0.5f),                  // AgBasLcS Lock bass to band 2 strength
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs
    flag(1547, 0),                      // AgPeqOn Peq On
    curve(1548, kFlat256),              // AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.37f),                // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 59.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed
    flag(2748, 0),                      // AHSepHOn New style highs AGC
    number(2749, 1.5f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 4.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 6200.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed
};

constexpr PresetStep kPreCompressorBass_24001[] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 0.95f),                 // AbRelMax Maximum relative volume
    number(342, 5.289e-06f),            // AbUp Attack speed
    number(343, 0.000107299f),          // AbDn Decay speed
    number(344, 1.6f),                  // AbRmPA Remove remaining peaks above (relative to maximum
};

constexpr PresetStep kPostAgcCompressor_24001[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 1.0030401f),           // Si1Aggr Aggressiveness
    number(1262, 0.5f),                 // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1265, 50.882675f),           // PACDwn Attack (time to drop 86% in ms)
    number(3710, 50.0f),                // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 0.5f),                 // PACAtGa Attack Gamma
    number(1268, 214626.5f),            // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in m
    flag(3715, 1),                      // S3LBC Limit before compress
    number(1264, 6186.7915f),           // PACUps Release (time to rise 10 dB in ms)
    number(3716, 50.0f),                // S3RThres Max Release Speed
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),                 // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),                 // S3RNonL Exponential Release
    number(1533, 0.0f),                 // PACBrak Soft release start
    number(2457, 0.5f),                 // PACRlGa Release Gamma
    number(2493, 2.0f),                 // PACUpTr Inertia
    number(2716, 1.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(1266, 1897.834f),            // PACGat Gate level
    text(1532, "RMS"),                  // PACDete Detection type
    number(3723, 1.0f),                 // S3Peak Peak mode
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 1),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 1.0f),                 // PACFB Feedback
    number(1263, 3.0258565f),           // PACRat Ratio
    number(1269, 0.52f),                // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 4.0f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 1.3081818f),           // PACFARat Fast Attack Ratio
    number(1854, 2.4238682f),           // PACFMin Loud burst minimum drop band 10
    number(1850, 1.4292032f),           // PACFAttF Fast Attack
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 40.0f),                // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcSideChain_24001),// PACPEQ PEQ
};

constexpr PresetStep kPostAgcCompressor_1c001[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1263, 19.99656f),            // PACRat Ratio
    number(1265, 31.738914f),           // PACDwn Attack (time to drop 86% in ms)
    number(1264, 94.26857f),            // PACUps Release (time to rise 10 dB in ms)
    number(1533, 10.053622f),           // PACBrak Soft release start
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(2457, 1.0f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(1262, 0.73799294f),          // PACThre Relative threshold level
    number(1267, 6.0f),                 // PACKnee Knee
    number(1266, 0.1f),                 // PACGat Gate level
    number(1268, 2097152.0f),           // PACLim Limit level
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in m
    number(1269, 0.0f),                 // PACChSe Channel separation
    text(1532, "Peak"),                 // PACDete Detection type
    number(1531, 0.9f),                 // PACFB Feedback
    number(1877, 4.0f),                 // PACLook Look-ahead time
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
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
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcSideChain_1c001),// PACPEQ PEQ
};

constexpr PresetStep kPostAgcCompressor_13001[] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    number(1885, 0.1f),                 // Si1Aggr Aggressiveness
    number(1263, 1000.0f),              // PACRat Ratio
    number(1265, 4.0f),                 // PACDwn Attack (time to drop 86% in ms)
    number(1264, 50.0f),                // PACUps Release (time to rise 10 dB in ms)
    number(1533, 25.0f),                // PACBrak Soft release start
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(2457, 1.0f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(1262, 0.5f),                 // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1266, 0.1f),                 // PACGat Gate level
    number(1268, 14623.302f),           // PACLim Limit level
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in m
    number(1269, 0.0f),                 // PACChSe Channel separation
    text(1532, "RMS"),                  // PACDete Detection type
    number(1531, 1.0f),                 // PACFB Feedback
    number(1877, 4.0f),                 // PACLook Look-ahead time
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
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
    flag(1270, 0),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    flag(1274, 0),                      // PACPeqOn Peq On
    curve(1275, kFlat256),              // PACPEQ PEQ
};

constexpr PresetStep kPostAgcCompressor_b0002[] = {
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
    flag(3715, 1),                      // S3LBC Limit before compress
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
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.0f),                 // PACFB Feedback
    number(1263, 3.0f),                 // PACRat Ratio
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 0.0f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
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
    flag(1274, 0),                      // PACPeqOn Peq On
    curve(1275, kFlat256),              // PACPEQ PEQ
};

constexpr PresetStep kStereo_24001[] = {
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 30.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.1f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 0.65f),                 // StBoStr Stereo Boost strength
    number(229, 1.8f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 0.25f),                  // StImMxPh Image phase amplifier maximum separation strengt
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereo_1c001[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),                  // StAzLim AZIMUTH limit
    number(18, 1.6f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.0f),                  // StBoStr Stereo Boost strength
    number(229, 2.5f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 0.15f),                  // StImMxPh Image phase amplifier maximum separation strengt
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereo_13001[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 0),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.19999999f),            // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.7f),                  // StBoStr Stereo Boost strength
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

constexpr PresetStep kStereo_b0002[] = {
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 13.0f),                  // StAzLim AZIMUTH limit
    number(18, 0.3f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 2.87f),                 // StBoStr Stereo Boost strength
    number(229, 1.94f),                 // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 1),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 3.56f),                  // StImPhas Image phase amplifier
    number(22, 1.9f),                   // StImWidt Image width amplifier
    number(21, 0.15f),                  // StImMxPh Image phase amplifier maximum separation strengt
    number(20, 0.8611111f),             // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereoDelay_24001[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.3f),                 // StDlLvl Boost
    number(2802, 15.0f),                // StDlChan Delay
    number(2804, 0.33f),                // StDlMax Limit below
    number(2805, 1.0f),                 // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 100.0f),               // StDlHipS Highpass start frequency
    number(2814, 250.0f),               // StDlHipE Highpass stop frequency
    number(2815, 10000.0f),             // StDlLopS Lowpass start frequency
    number(2816, 16000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.5f),                 // StDlLopL Lowpass end level
    number(2826, 0.98f),                // StDlPVES Peak detection volume effect strength
    number(2828, 0.000457634f),         // StDlMETH Peak detection method 1 release speed
    number(2831, 1.3f),                 // StDlPDCM Peak detection contrast L+R
    number(2832, 2.5f),                 // StDlPDCS Peak detection contrast L-R
    number(2822, 0.21274716f),          // StDlPDAS Peak detection attack speed
    number(2823, 0.000245275f),         // StDlPDRS Peak detection release speed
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

constexpr PresetStep kStereoDelay_b0002[] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.82f),                // StDlLvl Boost
    number(2802, 8.5f),                 // StDlChan Delay
    number(2804, 0.29f),                // StDlMax Limit below
    number(2805, 0.76f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.03f),                // StDlMinZ Do nothing if smaller than
    number(2813, 0.0f),                 // StDlHipS Highpass start frequency
    number(2814, 120.0f),               // StDlHipE Highpass stop frequency
    number(2815, 15000.0f),             // StDlLopS Lowpass start frequency
    number(2816, 20000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.5f),                 // StDlLopL Lowpass end level
    number(2826, 0.3f),                 // StDlPVES Peak detection volume effect strength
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

constexpr PresetStep kEqualizer_24001[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_24001), // EqPeq PEQ
};

constexpr PresetStep kEqualizer_1c001[] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_1c001), // EqPeq PEQ
};

constexpr PresetStep kEqualizer_13001[] = {
    flag(1003, 0),                      // EqOn Enabled
    curve(1004, kEqualizerCurve_13001), // EqPeq PEQ
};

constexpr PresetStep kMultibandCompressor3_24001[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    text(3181, "New"),                  // Mb34 Compressor Type
    number(1890, 0.99759114f),          // Mb3Dens Density
    number(1891, 1.000022f),            // Mb3Aggr Aggressiveness
    number(830, 5.0309734f),            // Mb3Drive Drive
    number(831, 0.43f),                 // Mb3Amp Output level
    number(1804, 7.3936944f),           // Mb3AttM Attack multiplier
    number(1805, 3.133378f),            // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 9.0f),                  // Mb3Bands Number of bands
    number(1866, 0.43282548f),          // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.5f),                 // Mb3Flat Flat frequency response new
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad
    number(3790, 3.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 3139.1895f),           // M4GStpW Release Gate Stop
    number(3792, 6533.0825f),           // Mb4GatW Gate level
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 1.0f),                 // Mb3LoLo Band coupling - First band freedom
    number(1881, 1.0f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 1),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.5f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.4f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
    number(833, 49.680927f),            // Mb3Frq01 Center frequency band 1
    number(903, 1000.0f),               // Si2Rat Ratio band 1
    number(913, 663.5323f),             // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 2121.2754f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.0f),                  // Si2Brak Soft release start band 1
    number(834, 141.79375f),            // Mb3Frq02 Center frequency band 2
    number(904, 1000.0f),               // Si2Rat Ratio band 2
    number(914, 491.28726f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 2121.2852f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.0f),                  // Si2Brak Soft release start band 2
    number(835, 369.05862f),            // Mb3Frq03 Center frequency band 3
    number(905, 1000.0f),               // Si2Rat Ratio band 3
    number(915, 296.16855f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 2121.164f),             // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.0f),                  // Si2Brak Soft release start band 3
    number(836, 892.4437f),             // Mb3Frq04 Center frequency band 4
    number(906, 1000.0f),               // Si2Rat Ratio band 4
    number(916, 296.1862f),             // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 2121.1672f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),                  // Si2Brak Soft release start band 4
    number(837, 1973.1456f),            // Mb3Frq05 Center frequency band 5
    number(907, 1000.0f),               // Si2Rat Ratio band 5
    number(917, 296.20374f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 2121.2114f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),                  // Si2Brak Soft release start band 5
    number(838, 3828.253f),             // Mb3Frq06 Center frequency band 6
    number(908, 1000.0f),               // Si2Rat Ratio band 6
    number(918, 296.29633f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 2121.372f),             // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 0.0f),                  // Si2Brak Soft release start band 6
    number(839, 6697.099f),             // Mb3Frq07 Center frequency band 7
    number(909, 1000.0f),               // Si2Rat Ratio band 7
    number(919, 296.20395f),            // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 1592.9463f),            // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 0.0f),                  // Si2Brak Soft release start band 7
    number(840, 10663.208f),            // Mb3Frq08 Center frequency band 8
    number(910, 1000.0f),               // Si2Rat Ratio band 8
    number(920, 296.20395f),            // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 1124.7268f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 0.0f),                  // Si2Brak Soft release start band 8
    number(841, 16387.053f),            // Mb3Frq09 Center frequency band 9
    number(911, 1000.0f),               // Si2Rat Ratio band 9
    number(921, 296.20395f),            // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 1124.7268f),            // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 0.0f),                  // Si2Brak Soft release start band 9
    number(893, 10267.257f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 3170.1697f),            // Mb3Gat Gate level band 1
    number(963, 2097152.0f),            // Mb3Lim Limit level band 1
    flag(3647, 1),                      // M4LBC Limit before compress band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 1.0f),                  // Mb3AmpO Output Level band 1
    number(894, 9716.244f),             // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 3170.1697f),            // Mb3Gat Gate level band 2
    number(964, 2097152.0f),            // Mb3Lim Limit level band 2
    flag(3648, 1),                      // M4LBC Limit before compress band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.0f),                  // Mb3AmpO Output Level band 2
    number(895, 9714.94f),              // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 3170.1697f),            // Mb3Gat Gate level band 3
    number(965, 2097152.0f),            // Mb3Lim Limit level band 3
    flag(3649, 1),                      // M4LBC Limit before compress band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.0f),                  // Mb3AmpO Output Level band 3
    number(896, 9884.933f),             // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 3170.1697f),            // Mb3Gat Gate level band 4
    number(966, 2097152.0f),            // Mb3Lim Limit level band 4
    flag(3650, 1),                      // M4LBC Limit before compress band 4
    number(2706, 15.167415f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.0f),                  // Mb3AmpO Output Level band 4
    number(897, 10897.562f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 3170.1697f),            // Mb3Gat Gate level band 5
    number(967, 2097152.0f),            // Mb3Lim Limit level band 5
    flag(3651, 1),                      // M4LBC Limit before compress band 5
    number(2707, 0.001f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 8951.126f),             // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 1596.3439f),            // Mb3Gat Gate level band 6
    number(968, 2097152.0f),            // Mb3Lim Limit level band 6
    flag(3652, 1),                      // M4LBC Limit before compress band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
    number(899, 6605.436f),             // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 1510.9187f),            // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    flag(3653, 1),                      // M4LBC Limit before compress band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 5226.597f),             // Mb3Thre Threshold level band 8
    number(950, 0.0f),                  // Si2Knee Knee band 8
    number(960, 898.23175f),            // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    flag(3654, 1),                      // M4LBC Limit before compress band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 3249.0708f),            // Mb3Thre Threshold level band 9
    number(951, 0.0f),                  // Si2Knee Knee band 9
    number(961, 740.10297f),            // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    flag(3655, 1),                      // M4LBC Limit before compress band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1
    number(2495, 1.0f),                 // Si2UpTr Inertia band 1
    number(2718, 1.0f),                 // MB3Spri Gass mode band 1
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 1.0f),                 // Si2UpTr Inertia band 2
    number(2719, 1.0f),                 // MB3Spri Gass mode band 2
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 1.0f),                 // Si2UpTr Inertia band 3
    number(2720, 1.0f),                 // MB3Spri Gass mode band 3
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 1.0f),                 // Si2UpTr Inertia band 4
    number(2721, 1.0f),                 // MB3Spri Gass mode band 4
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 1.0f),                 // Si2UpTr Inertia band 5
    number(2722, 1.0f),                 // MB3Spri Gass mode band 5
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 1.0f),                 // Si2UpTr Inertia band 6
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
    number(2503, 1.3f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(1810, 1),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 1.4250416f),           // Mb3FARat Fast Attack Ratio band 1
    number(1830, 486.82434f),           // Mb3FAttF Fast Attack band 1
    number(1840, 2.0065398f),           // Mb3FRelF Fast Release speedup band 1
    number(1856, 1.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 1),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 1.1f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 181.96295f),           // Mb3FAttF Fast Attack band 2
    number(1841, 5.8589573f),           // Mb3FRelF Fast Release speedup band 2
    number(1857, 1.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 1),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 1.1f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 54.871998f),           // Mb3FAttF Fast Attack band 3
    number(1842, 5.8589325f),           // Mb3FRelF Fast Release speedup band 3
    number(1858, 1.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 1),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 1.1f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 49.999336f),           // Mb3FAttF Fast Attack band 4
    number(1843, 15.145323f),           // Mb3FRelF Fast Release speedup band 4
    number(1859, 1.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 1),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 1.1f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 50.014446f),           // Mb3FAttF Fast Attack band 5
    number(1844, 50.29528f),            // Mb3FRelF Fast Release speedup band 5
    number(1860, 1.1622491f),           // Mb3FMin Loud burst minimum drop band 5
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
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 1),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0013952f),           // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0053864f),           // Mb3FMin Loud burst minimum drop band 9
    number(3041, 1.4604878f),           // M4AThres Max Attack Speed band 1
    flag(3746, 1),                      // M4NSlAuA Auto Fix Attack Shape band 1
    number(3051, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3061, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3071, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3042, 1.4604878f),           // M4AThres Max Attack Speed band 2
    flag(3747, 1),                      // M4NSlAuA Auto Fix Attack Shape band 2
    number(3052, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3062, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3072, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3043, 1.4604878f),           // M4AThres Max Attack Speed band 3
    flag(3748, 1),                      // M4NSlAuA Auto Fix Attack Shape band 3
    number(3053, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3063, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3073, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3044, 1.4604878f),           // M4AThres Max Attack Speed band 4
    flag(3749, 1),                      // M4NSlAuA Auto Fix Attack Shape band 4
    number(3054, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3064, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3074, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3045, 1.4604878f),           // M4AThres Max Attack Speed band 5
    flag(3750, 1),                      // M4NSlAuA Auto Fix Attack Shape band 5
    number(3055, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3065, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3075, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3046, 1.4604878f),           // M4AThres Max Attack Speed band 6
    flag(3751, 1),                      // M4NSlAuA Auto Fix Attack Shape band 6
    number(3056, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3066, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3076, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3047, 1.4604878f),           // M4AThres Max Attack Speed band 7
    flag(3752, 1),                      // M4NSlAuA Auto Fix Attack Shape band 7
    number(3057, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3067, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3077, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3048, 1.4604878f),           // M4AThres Max Attack Speed band 8
    flag(3753, 1),                      // M4NSlAuA Auto Fix Attack Shape band 8
    number(3058, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3068, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3078, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3049, 1.4604878f),           // M4AThres Max Attack Speed band 9
    flag(3754, 1),                      // M4NSlAuA Auto Fix Attack Shape band 9
    number(3059, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3069, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3079, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3081, 1.4477494f),           // M4RThres Max Release Speed band 1
    flag(3756, 1),                      // M4NSlAuR Auto Fix Release Shape band 1
    number(3091, 1.0f),                 // M4NSlowR Release Shape band 1
    number(3101, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 1
    number(3111, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 1
    number(3121, 0.0f),                 // M4RNonL Exponential Release band 1
    number(3082, 1.4477494f),           // M4RThres Max Release Speed band 2
    flag(3757, 1),                      // M4NSlAuR Auto Fix Release Shape band 2
    number(3092, 1.0f),                 // M4NSlowR Release Shape band 2
    number(3102, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 2
    number(3112, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 2
    number(3122, 0.0f),                 // M4RNonL Exponential Release band 2
    number(3083, 1.4477494f),           // M4RThres Max Release Speed band 3
    flag(3758, 1),                      // M4NSlAuR Auto Fix Release Shape band 3
    number(3093, 1.0f),                 // M4NSlowR Release Shape band 3
    number(3103, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 3
    number(3113, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 3
    number(3123, 0.0f),                 // M4RNonL Exponential Release band 3
    number(3084, 1.4477494f),           // M4RThres Max Release Speed band 4
    flag(3759, 1),                      // M4NSlAuR Auto Fix Release Shape band 4
    number(3094, 1.0f),                 // M4NSlowR Release Shape band 4
    number(3104, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 4
    number(3114, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 4
    number(3124, 0.0f),                 // M4RNonL Exponential Release band 4
    number(3085, 1.4477494f),           // M4RThres Max Release Speed band 5
    flag(3760, 1),                      // M4NSlAuR Auto Fix Release Shape band 5
    number(3095, 1.0f),                 // M4NSlowR Release Shape band 5
    number(3105, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 5
    number(3115, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 5
    number(3125, 0.0f),                 // M4RNonL Exponential Release band 5
    number(3086, 1.4477494f),           // M4RThres Max Release Speed band 6
    flag(3761, 1),                      // M4NSlAuR Auto Fix Release Shape band 6
    number(3096, 1.0f),                 // M4NSlowR Release Shape band 6
    number(3106, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 6
    number(3116, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 6
    number(3126, 0.0f),                 // M4RNonL Exponential Release band 6
    number(3087, 1.4477494f),           // M4RThres Max Release Speed band 7
    flag(3762, 1),                      // M4NSlAuR Auto Fix Release Shape band 7
    number(3097, 1.0f),                 // M4NSlowR Release Shape band 7
    number(3107, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 7
    number(3117, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 7
    number(3127, 0.0f),                 // M4RNonL Exponential Release band 7
    number(3088, 1.4477494f),           // M4RThres Max Release Speed band 8
    flag(3763, 1),                      // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 1.0f),                 // M4NSlowR Release Shape band 8
    number(3108, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),                 // M4RNonL Exponential Release band 8
    number(3089, 1.4477494f),           // M4RThres Max Release Speed band 9
    flag(3764, 1),                      // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 1.0f),                 // M4NSlowR Release Shape band 9
    number(3109, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 9
    number(3119, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 9
    number(3129, 0.0f),                 // M4RNonL Exponential Release band 9
    number(3627, 6.0f),                 // M4GSpd Release Gate Speed band 1
    number(3637, 1045.478f),            // M4GStp Release Gate Stop band 1
    number(3628, 6.0f),                 // M4GSpd Release Gate Speed band 2
    number(3638, 1045.478f),            // M4GStp Release Gate Stop band 2
    number(3629, 6.0f),                 // M4GSpd Release Gate Speed band 3
    number(3639, 1045.478f),            // M4GStp Release Gate Stop band 3
    number(3630, 6.0f),                 // M4GSpd Release Gate Speed band 4
    number(3640, 1045.478f),            // M4GStp Release Gate Stop band 4
    number(3631, 6.0f),                 // M4GSpd Release Gate Speed band 5
    number(3641, 1045.478f),            // M4GStp Release Gate Stop band 5
    number(3632, 6.0f),                 // M4GSpd Release Gate Speed band 6
    number(3642, 400.61978f),           // M4GStp Release Gate Stop band 6
    number(3633, 3.0f),                 // M4GSpd Release Gate Speed band 7
    number(3643, 350.39423f),           // M4GStp Release Gate Stop band 7
    number(3634, 3.0f),                 // M4GSpd Release Gate Speed band 8
    number(3644, 222.42061f),           // M4GStp Release Gate Stop band 8
    number(3635, 3.0f),                 // M4GSpd Release Gate Speed band 9
    number(3645, 108.05544f),           // M4GStp Release Gate Stop band 9
    number(3726, 1.0f),                 // Mb4Dens Density drive band 1
    number(3727, 1.0f),                 // Mb4Dens Density drive band 2
    number(3728, 1.0f),                 // Mb4Dens Density drive band 3
    number(3729, 1.0f),                 // Mb4Dens Density drive band 4
    number(3730, 1.0f),                 // Mb4Dens Density drive band 5
    number(3731, 1.0f),                 // Mb4Dens Density drive band 6
    number(3732, 1.0f),                 // Mb4Dens Density drive band 7
    number(3733, 1.0f),                 // Mb4Dens Density drive band 8
    number(3734, 1.0f),                 // Mb4Dens Density drive band 9
    number(3597, 50.0f),                // M4LTIME Limit speed band 1
    number(3598, 50.0f),                // M4LTIME Limit speed band 2
    number(3599, 50.0f),                // M4LTIME Limit speed band 3
    number(3600, 50.0f),                // M4LTIME Limit speed band 4
    number(3601, 50.0f),                // M4LTIME Limit speed band 5
    number(3602, 50.0f),                // M4LTIME Limit speed band 6
    number(3603, 50.0f),                // M4LTIME Limit speed band 7
    number(3604, 27.552553f),           // M4LTIME Limit speed band 8
    number(3605, 14.106402f),           // M4LTIME Limit speed band 9
    number(3151, 1.0f),                 // M4Peak Peak mode band 1
    flag(3131, 1),                      // M4B1770 ITU-BS.1770 band 1
    number(3171, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3161, 200.0f),               // M4LPFS Lowpass Filter frequency band 1
    number(3152, 1.0f),                 // M4Peak Peak mode band 2
    flag(3132, 1),                      // M4B1770 ITU-BS.1770 band 2
    number(3172, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3162, 200.0f),               // M4LPFS Lowpass Filter frequency band 2
    number(3153, 1.0f),                 // M4Peak Peak mode band 3
    flag(3133, 1),                      // M4B1770 ITU-BS.1770 band 3
    number(3173, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3163, 200.0f),               // M4LPFS Lowpass Filter frequency band 3
    number(3154, 1.0f),                 // M4Peak Peak mode band 4
    flag(3134, 1),                      // M4B1770 ITU-BS.1770 band 4
    number(3174, 0.0f),                 // M4Ahead Lookahead (ms) band 4
    number(3164, 200.0f),               // M4LPFS Lowpass Filter frequency band 4
    number(3155, 1.0f),                 // M4Peak Peak mode band 5
    flag(3135, 1),                      // M4B1770 ITU-BS.1770 band 5
    number(3175, 0.0f),                 // M4Ahead Lookahead (ms) band 5
    number(3165, 200.0f),               // M4LPFS Lowpass Filter frequency band 5
    number(3156, 1.0f),                 // M4Peak Peak mode band 6
    flag(3136, 1),                      // M4B1770 ITU-BS.1770 band 6
    number(3176, 0.0f),                 // M4Ahead Lookahead (ms) band 6
    number(3166, 200.0f),               // M4LPFS Lowpass Filter frequency band 6
    number(3157, 1.0f),                 // M4Peak Peak mode band 7
    flag(3137, 1),                      // M4B1770 ITU-BS.1770 band 7
    number(3177, 0.0f),                 // M4Ahead Lookahead (ms) band 7
    number(3167, 200.0f),               // M4LPFS Lowpass Filter frequency band 7
    number(3158, 1.0f),                 // M4Peak Peak mode band 8
    flag(3138, 1),                      // M4B1770 ITU-BS.1770 band 8
    number(3178, 0.0f),                 // M4Ahead Lookahead (ms) band 8
    number(3168, 200.0f),               // M4LPFS Lowpass Filter frequency band 8
    number(3159, 1.0f),                 // M4Peak Peak mode band 9
    flag(3139, 1),                      // M4B1770 ITU-BS.1770 band 9
    number(3179, 0.0f),                 // M4Ahead Lookahead (ms) band 9
    number(3169, 200.0f),               // M4LPFS Lowpass Filter frequency band 9
    number(993, 10.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.55f),                // Mb3FlatV Flat band tops value band 1
    number(984, 10.0f),                 // Mb3Steep Steepness left band 2
    number(994, 10.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.55f),                // Mb3FlatV Flat band tops value band 2
    number(985, 10.0f),                 // Mb3Steep Steepness left band 3
    number(995, 10.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.55f),                // Mb3FlatV Flat band tops value band 3
    number(986, 10.0f),                 // Mb3Steep Steepness left band 4
    number(996, 10.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.55f),                // Mb3FlatV Flat band tops value band 4
    number(987, 10.0f),                 // Mb3Steep Steepness left band 5
    number(997, 10.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.55f),                // Mb3FlatV Flat band tops value band 5
    number(988, 10.0f),                 // Mb3Steep Steepness left band 6
    number(998, 10.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.55f),                // Mb3FlatV Flat band tops value band 6
    number(989, 10.0f),                 // Mb3Steep Steepness left band 7
    number(999, 10.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.55f),                // Mb3FlatV Flat band tops value band 7
    number(990, 10.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 10.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.55f),                // Mb3FlatV Flat band tops value band 8
    number(991, 10.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.55f),                // Mb3FlatV Flat band tops value band 9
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

constexpr PresetStep kMultibandCompressor3_24001_2[] = {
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
    number(853, 0.4f),                  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),        // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 0.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 0.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.2f),                  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 0.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.3f),                  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 0.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.3f),                  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),        // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 0.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.2f),                 // Mb3LimD Limiter attack distortion band 5
    number(858, 0.3f),                  // Mb3ChSe Channel separation band 6
    text(878, "RMS (improved)"),        // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.3f),                  // Mb3ChSe Channel separation band 7
    text(879, "RMS (improved)"),        // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 1.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.3f),                  // Mb3ChSe Channel separation band 8
    text(880, "RMS (improved)"),        // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 1.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.3f),                  // Mb3ChSe Channel separation band 9
    text(881, "RMS (improved)"),        // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 1.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 40.0f),                // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 40.0f),                // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 40.0f),                // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 40.0f),                // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 10.2f),                // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 10.2f),                // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 6.2f),                 // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 3.2f),                 // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor3_1c001[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 0.63552654f),          // Mb3Dens Density
    number(1891, 0.12920414f),          // Mb3Aggr Aggressiveness
    number(830, 1.2629921f),            // Mb3Drive Drive
    number(831, 1.0f),                  // Mb3Amp Output level
    number(1804, 0.3521615f),           // Mb3AttM Attack multiplier
    number(1805, 4.8561344f),           // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(829, 7.0f),                  // Mb3Bands Number of bands
    number(1866, 0.33518004f),          // Mb3Flat Flat frequency response
    flag(2770, 0),                      // Mb3FlatT Flat band tops
    number(2480, 0.44f),                // Mb3Flat Flat frequency response new
    number(1879, 0.08f),                // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.71f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.71f),                // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
};

constexpr PresetStep kMultibandCompressor3_1c001_2[] = {
    number(893, 1339.0447f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 0.8778479f),            // Mb3Gat Gate level band 1
    number(963, 20067.613f),            // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 0.79f),                 // Mb3AmpO Output Level band 1
    number(894, 1837.0316f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 0.8778479f),            // Mb3Gat Gate level band 2
    number(964, 21480.082f),            // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.0f),                  // Mb3AmpO Output Level band 2
    number(895, 1575.7958f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 0.8778479f),            // Mb3Gat Gate level band 3
    number(965, 25143.695f),            // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 0.95f),                 // Mb3AmpO Output Level band 3
    number(896, 2212.002f),             // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 0.8778479f),            // Mb3Gat Gate level band 4
    number(966, 25225.662f),            // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 0.96f),                 // Mb3AmpO Output Level band 4
    number(897, 1467.9984f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 0.8778479f),            // Mb3Gat Gate level band 5
    number(967, 25143.695f),            // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.06f),                 // Mb3AmpO Output Level band 5
    number(898, 1471.6006f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 0.8778479f),            // Mb3Gat Gate level band 6
    number(968, 10557.741f),            // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 1.22f),                 // Mb3AmpO Output Level band 6
    number(899, 875.7395f),             // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 0.8778479f),            // Mb3Gat Gate level band 7
    number(969, 8197.653f),             // Mb3Lim Limit level band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.29f),                 // Mb3AmpO Output Level band 7
    number(900, 12978.632f),            // Mb3Thre Threshold level band 8
    number(950, 14.1f),                 // Si2Knee Knee band 8
    number(960, 0.4530148f),            // Mb3Gat Gate level band 8
    number(970, 115865.42f),            // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 0.95f),                 // Mb3AmpO Output Level band 8
    number(901, 12970.772f),            // Mb3Thre Threshold level band 9
    number(951, 8.0f),                  // Si2Knee Knee band 9
    number(961, 0.4530148f),            // Mb3Gat Gate level band 9
    number(971, 115865.42f),            // Mb3Lim Limit level band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(871, 0.91f),                 // Mb3AmpO Output Level band 9
};

constexpr PresetStep kMultibandCompressor3_1c001_3[] = {
    number(993, 20.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 9.0f),                  // Mb3Steep Steepness left band 2
    number(994, 29.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 17.0f),                 // Mb3Steep Steepness left band 3
    number(995, 35.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 42.0f),                 // Mb3Steep Steepness left band 4
    number(996, 39.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
    number(987, 34.0f),                 // Mb3Steep Steepness left band 5
    number(997, 30.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.75f),                // Mb3FlatV Flat band tops value band 5
    number(988, 35.0f),                 // Mb3Steep Steepness left band 6
    number(998, 60.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 31.0f),                 // Mb3Steep Steepness left band 7
    number(999, 23.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 27.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 21.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 23.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.014829301f),         // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.000658421f),         // Mb3Coup Band 1 coupling to band 3
    number(2884, 1.014e-05f),           // Mb3Coup Band 1 coupling to band 4
    number(2885, 2.48e-07f),            // Mb3Coup Band 1 coupling to band 5
    number(2886, 8e-09f),               // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.08558519f),          // Mb3Coup Band 2 coupling to band 1
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.0444f),              // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.00068376f),          // Mb3Coup Band 2 coupling to band 4
    number(2895, 1.6704e-05f),          // Mb3Coup Band 2 coupling to band 5
    number(2896, 5.08e-07f),            // Mb3Coup Band 2 coupling to band 6
    number(2897, 1.5e-08f),             // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 1),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.003799982f),         // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.0444f),              // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
    number(2904, 0.0154f),              // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.000376222f),         // Mb3Coup Band 3 coupling to band 5
    number(2906, 1.1445e-05f),          // Mb3Coup Band 3 coupling to band 6
    number(2907, 3.48e-07f),            // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 5.852e-05f),           // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.00068376f),          // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.0154f),              // Mb3Coup Band 4 coupling to band 3
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.02442999f),          // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.000743173f),         // Mb3Coup Band 4 coupling to band 6
    number(2917, 2.2608e-05f),          // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 1.43e-06f),            // Mb3Coup Band 5 coupling to band 1
    number(2922, 1.6704e-05f),          // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.000376222f),         // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.02442999f),          // Mb3Coup Band 5 coupling to band 4
    number(2925, 1.0f),                 // Mb3Coup Band 5 coupling to band 5
    number(2926, 0.030420532f),         // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.000925409f),         // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.0f),                 // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.0f),                 // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),                      // Mb3CoupN Band 5 coupling normalize
    number(2931, 0.0f),                 // Mb3Coup Band 6 coupling to band 1
    number(2932, 0.0f),                 // Mb3Coup Band 6 coupling to band 2
    number(2933, 0.0f),                 // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.0f),                 // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.0f),                 // Mb3Coup Band 6 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3_1c001_4[] = {
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 2.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 2.1f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 2.6f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 3.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 0.99f),                 // Mb3FB Feedback band 5
    number(1871, 3.5f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.03f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 0.98f),                 // Mb3FB Feedback band 6
    number(1872, 3.5f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 3.5f),                 // Mb3Look Look-ahead time band 7
};

constexpr PresetStep kMultibandCompressor3_13001[] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 1.5013467f),           // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 5.6226f),               // Mb3Drive Drive
    number(831, 0.19f),                 // Mb3Amp Output level
    number(1804, 1.0f),                 // Mb3AttM Attack multiplier
    number(1805, 1.0f),                 // Mb3RelM Release multiplier
    number(1882, 1.0f),                 // Mb3ReHM Release Hold multiplier
    number(829, 5.0f),                  // Mb3Bands Number of bands
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    number(1880, 0.71f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.71f),                // Mb3LoHi Band coupling - Last band freedom
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
    flag(1893, 0),                      // Mb3HiMed Hide median
    number(833, 36.23273f),             // Mb3Frq01 Center frequency band 1
    number(903, 2.5992098f),            // Si2Rat Ratio band 1
    number(913, 48.00143f),             // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 480.0346f),             // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.0f),                  // Si2Brak Soft release start band 1
    number(834, 329.44504f),            // Mb3Frq02 Center frequency band 2
    number(904, 2.6022568f),            // Si2Rat Ratio band 2
    number(914, 33.59522f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 336.04456f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.0f),                  // Si2Brak Soft release start band 2
    number(835, 1000.4971f),            // Mb3Frq03 Center frequency band 3
    number(905, 2.649127f),             // Si2Rat Ratio band 3
    number(915, 22.59662f),             // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 226.23747f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.0f),                  // Si2Brak Soft release start band 3
    number(836, 4499.7f),               // Mb3Frq04 Center frequency band 4
    number(906, 2.700523f),             // Si2Rat Ratio band 4
    number(916, 16.128735f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 160.2657f),             // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),                  // Si2Brak Soft release start band 4
    number(837, 14000.617f),            // Mb3Frq05 Center frequency band 5
    number(907, 2.797084f),             // Si2Rat Ratio band 5
    number(917, 12.068901f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 120.0428f),             // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),                  // Si2Brak Soft release start band 5
    number(838, 16800.564f),            // Mb3Frq06 Center frequency band 6
    number(908, 1.0f),                  // Si2Rat Ratio band 6
    number(918, 5.0037484f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 99.998024f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 0.0f),                  // Si2Brak Soft release start band 6
    number(839, 17250.0f),              // Mb3Frq07 Center frequency band 7
    number(909, 6.0000005f),            // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 250.00002f),            // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(840, 19500.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 6.0000005f),            // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 250.00002f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(841, 21750.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 6.0000005f),            // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 250.00002f),            // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(893, 4628.2236f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 0.1f),                  // Mb3Gat Gate level band 1
    number(963, 23380.594f),            // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 1.0f),                  // Mb3AmpO Output Level band 1
    number(894, 5828.1406f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 0.1f),                  // Mb3Gat Gate level band 2
    number(964, 23079.09f),             // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.0f),                  // Mb3AmpO Output Level band 2
    number(895, 3677.4934f),            // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 0.1f),                  // Mb3Gat Gate level band 3
    number(965, 23185.146f),            // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 0.96f),                 // Mb3AmpO Output Level band 3
    number(896, 2602.3647f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 0.1f),                  // Mb3Gat Gate level band 4
    number(966, 18377.219f),            // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.0f),                  // Mb3AmpO Output Level band 4
    number(897, 1642.3202f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 0.1f),                  // Mb3Gat Gate level band 5
    number(967, 14608.936f),            // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.4f),                  // Mb3AmpO Output Level band 5
    number(898, 131072.0f),             // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 0.1f),                  // Mb3Gat Gate level band 6
    number(968, 2097152.0f),            // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 0.0f),                  // Mb3AmpO Output Level band 6
    number(899, 16384.0f),              // Mb3Thre Threshold level band 7
    number(949, 10.0f),                 // Si2Knee Knee band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 16384.0f),              // Mb3Thre Threshold level band 8
    number(950, 10.0f),                 // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 16384.0f),              // Mb3Thre Threshold level band 9
    number(951, 10.0f),                 // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
};

constexpr PresetStep kMultibandCompressor3_13001_2[] = {
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 2.0f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5000001f),           // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 2.0f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5000001f),           // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.547335f),            // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.0f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5000001f),           // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 4.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 2.0f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5000001f),           // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 2.0f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5000001f),           // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 4.0f),                 // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5000001f),           // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 2.0f),                 // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5000001f),           // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5000001f),           // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5000001f),           // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
    number(993, 64.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.7f),                 // Mb3FlatV Flat band tops value band 1
    number(984, 48.0f),                 // Mb3Steep Steepness left band 2
    number(994, 28.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.7f),                 // Mb3FlatV Flat band tops value band 2
    number(985, 27.0f),                 // Mb3Steep Steepness left band 3
    number(995, 36.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.7f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 36.0f),                 // Mb3Steep Steepness left band 4
    number(996, 28.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.7f),                 // Mb3FlatV Flat band tops value band 4
    number(987, 30.0f),                 // Mb3Steep Steepness left band 5
    number(997, 6.0f),                  // Mb3Steep Steepness right band 5
    number(2775, 0.7f),                 // Mb3FlatV Flat band tops value band 5
    number(988, 64.0f),                 // Mb3Steep Steepness left band 6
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
    number(853, 1.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "RMS (improved)"),        // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.01f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 1.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 4.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 1.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 4.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.01f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 1.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "RMS (improved)"),        // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 4.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.01f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "RMS (improved)"),        // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 4.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.01f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 4.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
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
    number(2671, 1.5677999f),           // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 21.818054f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5677999f),           // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 6.8392925f),           // MB3RmsBS RMS block size band 3
    number(2673, 1.5677999f),           // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 3.156053f),            // MB3RmsBS RMS block size band 4
    number(2674, 1.5677999f),           // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 2.2774527f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5677999f),           // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.2477257f),           // MB3RmsBS RMS block size band 6
    number(2676, 1.5677999f),           // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.2237523f),           // MB3RmsBS RMS block size band 7
    number(2677, 1.5677999f),           // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.2040093f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5677999f),           // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.187468f),            // MB3RmsBS RMS block size band 9
    number(2679, 1.5677999f),           // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor3_b0002[] = {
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
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 512.0f),               // Mb4GatW Gate level
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.71f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.5f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 1),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.47f),                // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.41f),                // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.46f),                // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.56f),                // Mb3LN1N Band coupling - N-1 -> N
    number(833, 200.45856f),            // Mb3Frq01 Center frequency band 1
    number(903, 4.2438993f),            // Si2Rat Ratio band 1
    number(913, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 550.3453f),             // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 144.26987f),            // Si2Brak Soft release start band 1
    number(834, 472.87466f),            // Mb3Frq02 Center frequency band 2
    number(904, 4.69732f),              // Si2Rat Ratio band 2
    number(914, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 550.33624f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 144.26874f),            // Si2Brak Soft release start band 2
    number(835, 2367.0974f),            // Mb3Frq03 Center frequency band 3
    number(905, 3.2219667f),            // Si2Rat Ratio band 3
    number(915, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 403.16016f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 139.28232f),            // Si2Brak Soft release start band 3
    number(836, 4734.957f),             // Mb3Frq04 Center frequency band 4
    number(906, 3.2237523f),            // Si2Rat Ratio band 4
    number(916, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 403.14368f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 139.27876f),            // Si2Brak Soft release start band 4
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
    number(893, 647.4922f),             // Mb3Thre Threshold level band 1
    number(943, 4.8f),                  // Si2Knee Knee band 1
    number(953, 512.0f),                // Mb3Gat Gate level band 1
    number(963, 2097152.0f),            // Mb3Lim Limit level band 1
    flag(3647, 1),                      // M4LBC Limit before compress band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 1.07f),                 // Mb3AmpO Output Level band 1
    number(894, 567.6796f),             // Mb3Thre Threshold level band 2
    number(944, 3.2f),                  // Si2Knee Knee band 2
    number(954, 512.0f),                // Mb3Gat Gate level band 2
    number(964, 2097152.0f),            // Mb3Lim Limit level band 2
    flag(3648, 1),                      // M4LBC Limit before compress band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.28f),                 // Mb3AmpO Output Level band 2
    number(895, 578.9861f),             // Mb3Thre Threshold level band 3
    number(945, 3.2f),                  // Si2Knee Knee band 3
    number(955, 512.0f),                // Mb3Gat Gate level band 3
    number(965, 2097152.0f),            // Mb3Lim Limit level band 3
    flag(3649, 1),                      // M4LBC Limit before compress band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.31f),                 // Mb3AmpO Output Level band 3
    number(896, 543.6101f),             // Mb3Thre Threshold level band 4
    number(946, 3.2f),                  // Si2Knee Knee band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 2097152.0f),            // Mb3Lim Limit level band 4
    flag(3650, 1),                      // M4LBC Limit before compress band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 0.84f),                 // Mb3AmpO Output Level band 4
    number(897, 8192.0f),               // Mb3Thre Threshold level band 5
    number(947, 1.0f),                  // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
};

constexpr PresetStep kMultibandCompressor3_b0002_2[] = {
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
    number(1823, 2.0f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 2.0f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 4.0f),                 // Mb3FMin Loud burst minimum drop band 5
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

constexpr PresetStep kMultibandCompressor3_b0002_3[] = {
    number(993, 64.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 1.0f),                 // Mb3FlatV Flat band tops value band 1
    number(984, 35.0f),                 // Mb3Steep Steepness left band 2
    number(994, 24.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 1.0f),                 // Mb3FlatV Flat band tops value band 2
    number(985, 30.0f),                 // Mb3Steep Steepness left band 3
    number(995, 25.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 1.0f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 25.0f),                 // Mb3Steep Steepness left band 4
    number(996, 24.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 1.0f),                 // Mb3FlatV Flat band tops value band 4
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

constexpr PresetStep kMultibandCompressor3_b0002_4[] = {
    number(2921, 0.000196196f),         // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.001027336f),         // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.006623714f),         // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.043962456f),         // Mb3Coup Band 5 coupling to band 4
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
};

constexpr PresetStep kMultibandCompressor3_b0002_5[] = {
    number(853, 0.68f),                 // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.0025f),              // Mb3LimD Limiter attack distortion band 1
    number(854, 1.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "RMS (improved)"),        // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 4.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.002f),               // Mb3LimD Limiter attack distortion band 2
    number(855, 1.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "RMS (improved)"),        // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 4.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.002f),               // Mb3LimD Limiter attack distortion band 3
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
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.04f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.04f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.04f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
};

constexpr PresetStep kMultibandCompressor_24001[] = {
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
    number(331, 0.32f),                 // MbSteep Channel separation steepness (maximum artifact st
    flag(87, 0),                        // MbPost Postprocessing enabled
    flag(88, 1),                        // MbLinkAt Attack speeds linked
    flag(89, 1),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
    number(94, 0.0007f),                // MbFiDow Final limiter decay speed
    number(95, 2.5f),                   // MbFiClp Final limiter clipping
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
    number(43, 7012.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 3.9944e-05f),            // MbUp_B09 Attack speed - Band 7
    number(63, 0.000103572f),           // MbDowB09 Decay speed - Band 7
    number(73, 2.0f),                   // MbClpB09 Relative clip position - Band 7
    number(329, 10000.0f),              // MbFrqB10 Center frequency - Band 8
    number(84, 1.0f),                   // MbEquB10 Equalizer position - Band 8
    number(44, 7012.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 3.9944e-05f),            // MbUp_B10 Attack speed - Band 8
    number(64, 0.000103572f),           // MbDowB10 Decay speed - Band 8
    number(74, 2.0f),                   // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kMultibandCompressor_13001[] = {
    flag(33, 1),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 1),                        // MbEnEq Equalizer enabled
    flag(92, 1),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 1),                        // MbEnClip Clipping enabled
    number(85, 0.5f),                   // MbComLim Above Top Limiter
    flag(290, 1),                       // MbFlat Flat frequency response enabled
    number(405, 1.0f),                  // MbVoicPr Voice protection strength
    number(455, 7.0f),                  // MbVoicB1 Voice protection first band
    number(456, 8.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.0f),                  // MbLckB12 Band 1+2 locking strength
    flag(334, 0),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.3f),                  // MbSteep Channel separation steepness (maximum artifact st
    flag(87, 0),                        // MbPost Postprocessing enabled
    flag(88, 0),                        // MbLinkAt Attack speeds linked
    flag(89, 0),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
    number(94, 0.0007f),                // MbFiDow Final limiter decay speed
    number(95, 2.5f),                   // MbFiClp Final limiter clipping
    number(320, 0.0f),                  // MbFrqB01 Center frequency - Band -1
    number(75, 1.1809627f),             // MbEquB01 Equalizer position - Band -1
    number(35, 10000.0f),               // MbMaxB01 Maximum volume - Band -1
    number(45, 5e-05f),                 // MbUp_B01 Attack speed - Band -1
    number(55, 0.0001f),                // MbDowB01 Decay speed - Band -1
    number(65, 2.5f),                   // MbClpB01 Relative clip position - Band -1
    number(321, 0.0f),                  // MbFrqB02 Center frequency - Band 0
    number(76, 1.0910344f),             // MbEquB02 Equalizer position - Band 0
    number(36, 10000.0f),               // MbMaxB02 Maximum volume - Band 0
    number(46, 5e-05f),                 // MbUp_B02 Attack speed - Band 0
    number(56, 0.0002f),                // MbDowB02 Decay speed - Band 0
    number(66, 2.5f),                   // MbClpB02 Relative clip position - Band 0
    number(322, 0.0f),                  // MbFrqB03 Center frequency - Band 1
    number(77, 1.0910344f),             // MbEquB03 Equalizer position - Band 1
    number(37, 10000.0f),               // MbMaxB03 Maximum volume - Band 1
    number(47, 5e-05f),                 // MbUp_B03 Attack speed - Band 1
    number(57, 0.0003f),                // MbDowB03 Decay speed - Band 1
    number(67, 2.0f),                   // MbClpB03 Relative clip position - Band 1
    number(323, 7.3691463f),            // MbFrqB04 Center frequency - Band 2
    number(78, 2.749771f),              // MbEquB04 Equalizer position - Band 2
    number(38, 3564.0f),                // MbMaxB04 Maximum volume - Band 2
    number(48, 5e-05f),                 // MbUp_B04 Attack speed - Band 2
    number(58, 0.0004f),                // MbDowB04 Decay speed - Band 2
    number(68, 2.0f),                   // MbClpB04 Relative clip position - Band 2
    number(324, 14.340942f),            // MbFrqB05 Center frequency - Band 3
    number(79, 1.8426446f),             // MbEquB05 Equalizer position - Band 3
    number(39, 4713.0f),                // MbMaxB05 Maximum volume - Band 3
    number(49, 5e-05f),                 // MbUp_B05 Attack speed - Band 3
    number(59, 0.000299897f),           // MbDowB05 Decay speed - Band 3
    number(69, 2.0f),                   // MbClpB05 Relative clip position - Band 3
    number(325, 61.557358f),            // MbFrqB06 Center frequency - Band 4
    number(80, 1.1490608f),             // MbEquB06 Equalizer position - Band 4
    number(40, 5701.0f),                // MbMaxB06 Maximum volume - Band 4
    number(50, 5e-05f),                 // MbUp_B06 Attack speed - Band 4
    number(60, 0.000202509f),           // MbDowB06 Decay speed - Band 4
    number(70, 2.0f),                   // MbClpB06 Relative clip position - Band 4
    number(326, 250.17622f),            // MbFrqB07 Center frequency - Band 5
    number(81, 1.1025114f),             // MbEquB07 Equalizer position - Band 5
    number(41, 5900.0f),                // MbMaxB07 Maximum volume - Band 5
    number(51, 5e-05f),                 // MbUp_B07 Attack speed - Band 5
    number(61, 0.000303984f),           // MbDowB07 Decay speed - Band 5
    number(71, 2.0f),                   // MbClpB07 Relative clip position - Band 5
    number(327, 1000.09515f),           // MbFrqB08 Center frequency - Band 6
    number(82, 1.2593427f),             // MbEquB08 Equalizer position - Band 6
    number(42, 5485.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 5e-05f),                 // MbUp_B08 Attack speed - Band 6
    number(62, 0.0004f),                // MbDowB08 Decay speed - Band 6
    number(72, 2.0f),                   // MbClpB08 Relative clip position - Band 6
    number(328, 3999.895f),             // MbFrqB09 Center frequency - Band 7
    number(83, 1.4416764f),             // MbEquB09 Equalizer position - Band 7
    number(43, 4253.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 5e-05f),                 // MbUp_B09 Attack speed - Band 7
    number(63, 0.0004f),                // MbDowB09 Decay speed - Band 7
    number(73, 2.0f),                   // MbClpB09 Relative clip position - Band 7
    number(329, 16000.414f),            // MbFrqB10 Center frequency - Band 8
    number(84, 1.8937254f),             // MbEquB10 Equalizer position - Band 8
    number(44, 2989.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 5e-05f),                 // MbUp_B10 Attack speed - Band 8
    number(64, 0.00049642f),            // MbDowB10 Decay speed - Band 8
    number(74, 2.0f),                   // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kMultibandCompressor5_24001[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    number(3183, 1.0f),                 // Mb5Dens Density
    number(3184, 1.0f),                 // Mb5Aggr Aggressiveness
    number(3185, 3.227017f),            // Mb5Drive Drive
    number(3186, 0.25f),                // Mb5Amp Output level
    number(3187, 3.4920838f),           // Mb5AttM Attack multiplier
    number(3188, 2.0422127f),           // Mb5RelM Release multiplier
    flag(3191, 0),                      // Mb5HiMed Hide median
    number(3193, 5.0f),                 // Mb5Bands Number of bands
    number(3194, 0.50484765f),          // Mb5Flat Flat frequency response
    flag(3195, 1),                      // Mb5FlatT Flat band tops
    number(3196, 0.54f),                // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad
    number(3793, 6.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 32.569767f),           // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.0f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.71f),                // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.71f),                // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 1),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.65f),                // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.0f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.2f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.2f),                 // Mb5LN1N Band coupling - N-1 -> N
    number(3207, 49.5257f),             // Mb5Frq01 Center frequency band 1
    number(3217, 664.0134f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 50.0f),                // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 233.6882f),            // Mb5Frq02 Center frequency band 2
    number(3218, 296.51056f),           // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 50.0f),                // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 1120.6682f),           // Mb5Frq03 Center frequency band 3
    number(3219, 296.51056f),           // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 50.0f),                // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 3726.931f),            // Mb5Frq04 Center frequency band 4
    number(3220, 296.5158f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 50.0f),                // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 10832.805f),           // Mb5Frq05 Center frequency band 5
    number(3221, 296.51056f),           // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 50.0f),                // M4AThres Max Attack Speed band 5
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.2250702f),           // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 10832.805f),           // Mb5Frq06 Center frequency band 6
    number(3222, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 50.0f),                // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 15000.0f),             // Mb5Frq07 Center frequency band 7
    number(3223, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 18000.0f),             // Mb5Frq08 Center frequency band 8
    number(3224, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 21000.0f),             // Mb5Frq09 Center frequency band 9
    number(3225, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 2118.2512f),           // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 50.0f),                // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 1.0f),                 // M5NSlowR Release Shape band 1
    number(3297, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
    number(3268, 2118.2612f),           // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 50.0f),                // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 2118.2563f),           // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 50.0f),                // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 1.0f),                 // M5NSlowR Release Shape band 3
    number(3299, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 2118.2563f),           // M5Ups Release (time to rise 10 dB in ms) band 4
    number(3280, 50.0f),                // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 2118.15f),             // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 50.0f),                // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.002698f),            // M5NSlowR Release Shape band 5
};

constexpr PresetStep kMultibandCompressor5_24001_2[] = {
    number(3327, 10358.703f),           // Mb5Thre Threshold level band 1
    number(3337, 0.0f),                 // Si2Knee Knee band 1
    number(3387, 1.07f),                // Mb5AmpO Output Level band 1
    number(3737, 1.0f),                 // Mb5Dens Density drive band 2
    number(3328, 7318.047f),            // Mb5Thre Threshold level band 2
    number(3338, 0.0f),                 // Si2Knee Knee band 2
    number(3388, 0.97f),                // Mb5AmpO Output Level band 2
    number(3738, 1.0f),                 // Mb5Dens Density drive band 3
    number(3329, 8207.551f),            // Mb5Thre Threshold level band 3
    number(3339, 0.0f),                 // Si2Knee Knee band 3
    number(3389, 1.04f),                // Mb5AmpO Output Level band 3
    number(3739, 1.0f),                 // Mb5Dens Density drive band 4
    number(3330, 7355.748f),            // Mb5Thre Threshold level band 4
    number(3340, 0.0f),                 // Si2Knee Knee band 4
    number(3390, 1.0f),                 // Mb5AmpO Output Level band 4
    number(3740, 1.0f),                 // Mb5Dens Density drive band 5
    number(3331, 5197.012f),            // Mb5Thre Threshold level band 5
    number(3341, 0.0f),                 // Si2Knee Knee band 5
    number(3391, 1.15f),                // Mb5AmpO Output Level band 5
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
    number(3344, 1.0f),                 // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 1.0f),                 // Si2Knee Knee band 9
    number(3395, 1.0f),                 // Mb5AmpO Output Level band 9
    number(3617, 105207.63f),           // Mb5Lim Limit level band 1
    number(3607, 50.0f),                // M5LTIME Limit speed band 1
    flag(3687, 1),                      // M5LBC Limit before compress band 1
    number(3618, 67256.25f),            // Mb5Lim Limit level band 2
    number(3608, 50.0f),                // M5LTIME Limit speed band 2
    flag(3688, 1),                      // M5LBC Limit before compress band 2
    number(3619, 70469.83f),            // Mb5Lim Limit level band 3
    number(3609, 50.0f),                // M5LTIME Limit speed band 3
    flag(3689, 1),                      // M5LBC Limit before compress band 3
    number(3620, 69536.2f),             // Mb5Lim Limit level band 4
    number(3610, 50.0f),                // M5LTIME Limit speed band 4
    flag(3690, 1),                      // M5LBC Limit before compress band 4
    number(3621, 32403.68f),            // Mb5Lim Limit level band 5
    number(3611, 10.219626f),           // M5LTIME Limit speed band 5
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
    number(3397, 1.0f),                 // Mb5FB Feedback band 1
    number(3407, 1000.0f),              // Mb5Rat Ratio band 1
    number(3347, 0.4f),                 // Mb5ChSe Channel separation band 1
    text(3357, "RMS (improved)"),       // Mb5Dete Detection type band 1
    number(3367, 1.0f),                 // M4Peak Peak mode band 1
    flag(3377, 1),                      // M4B1770 ITU-BS.1770 band 1
    number(3427, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3417, 200.0f),               // M4LPFS Lowpass Filter frequency band 1
    number(3398, 1.0f),                 // Mb5FB Feedback band 2
    number(3408, 1000.0f),              // Mb5Rat Ratio band 2
    number(3348, 0.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "RMS (improved)"),       // Mb5Dete Detection type band 2
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 1),                      // M4B1770 ITU-BS.1770 band 2
    number(3428, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3418, 200.0f),               // M4LPFS Lowpass Filter frequency band 2
    number(3399, 1.0f),                 // Mb5FB Feedback band 3
    number(3409, 1000.0f),              // Mb5Rat Ratio band 3
    number(3349, 0.2f),                 // Mb5ChSe Channel separation band 3
    text(3359, "RMS (improved)"),       // Mb5Dete Detection type band 3
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 1),                      // M4B1770 ITU-BS.1770 band 3
    number(3429, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3419, 200.0f),               // M4LPFS Lowpass Filter frequency band 3
    number(3400, 1.0f),                 // Mb5FB Feedback band 4
    number(3410, 1000.0f),              // Mb5Rat Ratio band 4
    number(3350, 0.3f),                 // Mb5ChSe Channel separation band 4
    text(3360, "RMS (improved)"),       // Mb5Dete Detection type band 4
    number(3370, 1.0f),                 // M4Peak Peak mode band 4
    flag(3380, 1),                      // M4B1770 ITU-BS.1770 band 4
    number(3430, 0.0f),                 // M4Ahead Lookahead (ms) band 4
    number(3420, 200.0f),               // M4LPFS Lowpass Filter frequency band 4
    number(3401, 1.0f),                 // Mb5FB Feedback band 5
    number(3411, 1000.0f),              // Mb5Rat Ratio band 5
    number(3351, 0.3f),                 // Mb5ChSe Channel separation band 5
    text(3361, "RMS (improved)"),       // Mb5Dete Detection type band 5
    number(3371, 1.0f),                 // M4Peak Peak mode band 5
    flag(3381, 1),                      // M4B1770 ITU-BS.1770 band 5
    number(3431, 0.0f),                 // M4Ahead Lookahead (ms) band 5
    number(3421, 200.0f),               // M4LPFS Lowpass Filter frequency band 5
    number(3402, 1.0f),                 // Mb5FB Feedback band 6
    number(3412, 1000.0f),              // Mb5Rat Ratio band 6
};

constexpr PresetStep kMultibandCompressor5_24001_3[] = {
    number(3447, 24.0f),                // Mb5Steep Steepness right band 1
    number(3457, 0.7f),                 // Mb5FlatV Flat band tops value band 1
    number(3438, 34.0f),                // Mb5Steep Steepness left band 2
    number(3448, 34.0f),                // Mb5Steep Steepness right band 2
    number(3458, 0.7f),                 // Mb5FlatV Flat band tops value band 2
    number(3439, 34.0f),                // Mb5Steep Steepness left band 3
    number(3449, 34.0f),                // Mb5Steep Steepness right band 3
    number(3459, 0.7f),                 // Mb5FlatV Flat band tops value band 3
    number(3440, 34.0f),                // Mb5Steep Steepness left band 4
    number(3450, 34.0f),                // Mb5Steep Steepness right band 4
    number(3460, 0.7f),                 // Mb5FlatV Flat band tops value band 4
    number(3441, 34.0f),                // Mb5Steep Steepness left band 5
    number(3451, 32.0f),                // Mb5Steep Steepness right band 5
    number(3461, 0.7f),                 // Mb5FlatV Flat band tops value band 5
    number(3442, 32.0f),                // Mb5Steep Steepness left band 6
};

constexpr PresetStep kMultibandCompressor5_b0002[] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    number(3183, 3.2344327f),           // Mb5Dens Density
    number(3184, 1.1174011f),           // Mb5Aggr Aggressiveness
    number(3185, 3.6915238f),           // Mb5Drive Drive
    number(3186, 1.0f),                 // Mb5Amp Output level
    number(3187, 0.27966824f),          // Mb5AttM Attack multiplier
    number(3188, 0.6097186f),           // Mb5RelM Release multiplier
    flag(3191, 0),                      // Mb5HiMed Hide median
    number(3193, 7.0f),                 // Mb5Bands Number of bands
    number(3194, 0.50484765f),          // Mb5Flat Flat frequency response
    flag(3195, 1),                      // Mb5FlatT Flat band tops
    number(3196, 0.54f),                // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 81.339455f),           // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.34f),                // Mb5Coup Band coupling
    flag(3199, 1),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 1.0f),                 // Mb5LoLo Band coupling - First band freedom
    number(3201, 1.0f),                 // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 1),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.68f),                // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.36f),                // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.73f),                // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.6f),                 // Mb5LN1N Band coupling - N-1 -> N
    number(3207, 59.186317f),           // Mb5Frq01 Center frequency band 1
    number(3217, 51.11564f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 14.933702f),           // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 129.81494f),           // Mb5Frq02 Center frequency band 2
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
    number(3230, 20.473608f),           // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 1990.0472f),           // Mb5Frq05 Center frequency band 5
    number(3221, 32.383606f),           // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 24.105787f),           // M4AThres Max Attack Speed band 5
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
    number(3214, 18000.0f),             // Mb5Frq08 Center frequency band 8
    number(3224, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 21000.0f),             // Mb5Frq09 Center frequency band 9
    number(3225, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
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

constexpr PresetStep kMultibandCompressor5_b0002_2[] = {
    number(3736, 1.3163152f),           // Mb5Dens Density drive band 1
    number(3327, 548.7746f),            // Mb5Thre Threshold level band 1
    number(3337, 10.1f),                // Si2Knee Knee band 1
    number(3387, 1.07f),                // Mb5AmpO Output Level band 1
    number(3737, 1.5156852f),           // Mb5Dens Density drive band 2
    number(3328, 544.42346f),           // Mb5Thre Threshold level band 2
    number(3338, 10.1f),                // Si2Knee Knee band 2
    number(3388, 1.28f),                // Mb5AmpO Output Level band 2
    number(3738, 0.96017826f),          // Mb5Dens Density drive band 3
    number(3329, 548.7746f),            // Mb5Thre Threshold level band 3
    number(3339, 8.0f),                 // Si2Knee Knee band 3
    number(3389, 1.31f),                // Mb5AmpO Output Level band 3
    number(3739, 1.1185985f),           // Mb5Dens Density drive band 4
    number(3330, 548.7746f),            // Mb5Thre Threshold level band 4
    number(3340, 7.0f),                 // Si2Knee Knee band 4
    number(3390, 1.21f),                // Mb5AmpO Output Level band 4
    number(3740, 0.99573773f),          // Mb5Dens Density drive band 5
    number(3331, 550.4136f),            // Mb5Thre Threshold level band 5
    number(3341, 7.0f),                 // Si2Knee Knee band 5
    number(3391, 1.01f),                // Mb5AmpO Output Level band 5
    number(3741, 0.7330017f),           // Mb5Dens Density drive band 6
    number(3332, 636.4449f),            // Mb5Thre Threshold level band 6
    number(3342, 5.0f),                 // Si2Knee Knee band 6
    number(3392, 0.76f),                // Mb5AmpO Output Level band 6
    number(3742, 0.57921875f),          // Mb5Dens Density drive band 7
    number(3333, 589.6963f),            // Mb5Thre Threshold level band 7
    number(3343, 4.5f),                 // Si2Knee Knee band 7
    number(3393, 0.66f),                // Mb5AmpO Output Level band 7
    number(3743, 1.0f),                 // Mb5Dens Density drive band 8
    number(3334, 8192.0f),              // Mb5Thre Threshold level band 8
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
    flag(3690, 0),                      // M5LBC Limit before compress band 4
    number(3621, 5013.3896f),           // Mb5Lim Limit level band 5
    number(3611, 5.477704f),            // M5LTIME Limit speed band 5
    flag(3691, 0),                      // M5LBC Limit before compress band 5
    number(3622, 7729.348f),            // Mb5Lim Limit level band 6
    number(3612, 4.9927554f),           // M5LTIME Limit speed band 6
    flag(3692, 0),                      // M5LBC Limit before compress band 6
    number(3623, 15807.786f),           // Mb5Lim Limit level band 7
    number(3613, 5.0265923f),           // M5LTIME Limit speed band 7
    flag(3693, 0),                      // M5LBC Limit before compress band 7
    number(3624, 2097152.0f),           // Mb5Lim Limit level band 8
    number(3614, 4.0f),                 // M5LTIME Limit speed band 8
    flag(3694, 1),                      // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),           // Mb5Lim Limit level band 9
    number(3615, 4.0f),                 // M5LTIME Limit speed band 9
    flag(3695, 1),                      // M5LBC Limit before compress band 9
};

constexpr PresetStep kMultibandCompressor5_b0002_3[] = {
    number(3447, 64.0f),                // Mb5Steep Steepness right band 1
    number(3457, 1.0f),                 // Mb5FlatV Flat band tops value band 1
    number(3438, 40.0f),                // Mb5Steep Steepness left band 2
    number(3448, 32.0f),                // Mb5Steep Steepness right band 2
    number(3458, 1.0f),                 // Mb5FlatV Flat band tops value band 2
    number(3439, 25.0f),                // Mb5Steep Steepness left band 3
    number(3449, 20.0f),                // Mb5Steep Steepness right band 3
    number(3459, 1.0f),                 // Mb5FlatV Flat band tops value band 3
    number(3440, 17.0f),                // Mb5Steep Steepness left band 4
    number(3450, 17.0f),                // Mb5Steep Steepness right band 4
    number(3460, 1.0f),                 // Mb5FlatV Flat band tops value band 4
    number(3441, 16.0f),                // Mb5Steep Steepness left band 5
    number(3451, 15.0f),                // Mb5Steep Steepness right band 5
    number(3461, 1.0f),                 // Mb5FlatV Flat band tops value band 5
    number(3442, 18.0f),                // Mb5Steep Steepness left band 6
    number(3452, 13.0f),                // Mb5Steep Steepness right band 6
    number(3462, 1.0f),                 // Mb5FlatV Flat band tops value band 6
    number(3443, 14.0f),                // Mb5Steep Steepness left band 7
    number(3453, 33.0f),                // Mb5Steep Steepness right band 7
    number(3463, 1.0f),                 // Mb5FlatV Flat band tops value band 7
    number(3444, 31.0f),                // Mb5Steep Steepness left band 8
    number(3454, 32.0f),                // Mb5Steep Steepness right band 8
    number(3464, 0.75f),                // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),                // Mb5Steep Steepness left band 9
    number(3465, 0.75f),                // Mb5FlatV Flat band tops value band 9
    flag(3880, 1),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3882, 2.5f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3892, 3.0f),                 // Mb5SBCSl Band 1 SBC slope
    number(3902, 2.4f),                 // Mb5SBCPw Band 1 SBC power
    flag(3881, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3883, 2.5f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3893, 3.0f),                 // Mb5SBCSl Band 2 SBC slope
    number(3903, 2.5f),                 // Mb5SBCPw Band 2 SBC power
    number(3884, 2.3f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3894, 3.0f),                 // Mb5SBCSl Band 3 SBC slope
    number(3904, 1.9f),                 // Mb5SBCPw Band 3 SBC power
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
    number(3477, 0.5022924f),           // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.2772671f),           // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.07687704f),          // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.016739344f),         // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.005118045f),         // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.003578722f),         // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.13926916f),          // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.2772671f),           // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.2772671f),           // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.060372636f),         // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.018458897f),         // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.012907128f),         // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.0f),                 // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.0f),                 // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),                      // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),                      // Mb5CoupN Band 3 coupling normalize
    number(3497, 0.038614754f),         // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.07687704f),          // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.2772671f),           // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.21774179f),          // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.06657442f),          // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.046551242f),         // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),                 // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),                 // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
    number(3507, 0.008408045f),         // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.016739344f),         // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.060372636f),         // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.21774179f),          // Mb5Coup Band 5 coupling to band 4
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.3057494f),           // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.21379103f),          // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),                 // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),                 // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 0.002570755f),         // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.005118045f),         // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.018458897f),         // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.06657443f),          // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.3057494f),           // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.69923615f),          // Mb5Coup Band 6 coupling to band 7
};

constexpr PresetStep kMultibandCompressor5_b0002_4[] = {
    flag(3943, 0),                      // Mb5Comb Combine with previous filter
};

constexpr PresetStep kDovoDuze_24001[] = {
    flag(3915, 0),                      // BiyfOn12 Enabled
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 1.5f),                 // BiyfVol Volume 1
    number(3920, 50.0f),                // BiyfLPF Peak frequency 1
    number(3922, 6.0f),                 // BiyfLPPF Look at frequencies upto 1
    number(3921, 48.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 160.0f),               // BiyfVSF Voice start freq 1
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 1),                      // Biy2On Enabled 2
    number(3928, 1.0f),                 // Biy2Vol Volume 2
    number(3930, 85.0f),                // Biy2LPF Peak frequency 2
    number(3932, 4.0f),                 // Biy2LPPF Look at frequencies upto 2
    number(3931, 96.0f),                // Biy2LPDP Upper slope per octave 2
    number(3929, 1.5f),                 // Biy2DStp Downward drop steepness 2
    number(3933, 0.3f),                 // Biy2PCL Pre-ringing filter level 2
    number(3934, 160.0f),               // BiyfVSF Voice start freq 2
    number(3935, 1.0f),                 // BiyfLVM Allow voice rumble 2
};

constexpr PresetStep kDovoDuze_b0002[] = {
    flag(3915, 1),                      // BiyfOn12 Enabled
    text(3940, "After Multibands"),     // BiyfBefM Before Multibands
    number(3950, 0.67f),                // BiyfHPF Non-phase linear relative highpass filter frequen
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 1.09f),                // BiyfVol Volume 1
    number(3920, 52.0f),                // BiyfLPF Peak frequency 1
    number(3922, 2.9211538f),           // BiyfLPPF Look at frequencies upto 1
    number(3921, 48.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 160.0f),               // BiyfVSF Voice start freq 1
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 1),                      // Biy2On Enabled 2
    number(3928, 1.18f),                // Biy2Vol Volume 2
    number(3930, 74.0f),                // Biy2LPF Peak frequency 2
    number(3932, 3.0342858f),           // Biy2LPPF Look at frequencies upto 2
    number(3931, 48.0f),                // Biy2LPDP Upper slope per octave 2
    number(3929, 1.5f),                 // Biy2DStp Downward drop steepness 2
    number(3933, 0.3f),                 // Biy2PCL Pre-ringing filter level 2
    number(3934, 160.0f),               // BiyfVSF Voice start freq 2
    number(3935, 1.0f),                 // BiyfLVM Allow voice rumble 2
};

constexpr PresetStep kOutputFilter_24001[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 40.0f),                 // BpHigFrq Highpass filter
    text(243, "No"),                    // BpPlMode Highpass filter linearity
    text(379, "4"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 0),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 15000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilter_13001[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 0.0f),                  // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 16000.001f),             // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilter_b0002[] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 38.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "4"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 15000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kBassBoost_24001[] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 1.0f),                 // BbDrive Drive
    number(529, 0.1f),                  // BbStren Strength
    number(247, 70.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 120.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 300.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 400.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum leve
    number(251, 1.0f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoost_1c001[] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.5f),                 // BbDrive Drive
    number(529, 1.0f),                  // BbStren Strength
    number(247, 30.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 160.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 160.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 210.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum leve
    number(251, 1.5f),                  // BbClp Clip level
    flag(253, 0),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoost_13001[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(529, 0.6f),                  // BbStren Strength
    number(247, 50.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 120.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 120.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 220.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum leve
    number(251, 1.8f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoost_b0002[] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.9f),                 // BbDrive Drive
    number(529, 1.63f),                 // BbStren Strength
    number(247, 99.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 149.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 207.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 275.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum leve
    number(251, 0.75f),                 // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kSinglebandCompressor2_24001[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "New"),                  // Sb12 Compressor Type
    number(1887, 0.99999714f),          // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(551, 1.0016274f),            // Si2Amp Singleband Drive
    number(823, 1.0f),                  // Si2AmpO Output Level
    number(552, 4002.0186f),            // Si2Thre Threshold level
    number(557, 0.0f),                  // Si2Knee Knee
    number(555, 3400.4539f),            // Si2Dwn Attack (time to drop 86%% in ms)
    number(3022, 2.0006459f),           // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 0.5109314f),           // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 0.5f),                 // Si2AtGa Attack Gamma
    number(558, 55366.13f),             // Si2Lim Limit level
    number(3698, 10.021296f),           // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(2702, 0.001f),               // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
    flag(3706, 1),                      // S3LBC Limit before compress
    number(554, 4257.0f),               // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 1.7989504f),           // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 0.40915567f),          // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(824, 20.09201f),             // Si2Brak Soft release start
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 1.0f),                 // Si2UpTr Inertia
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(3703, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3704, 89.007645f),           // Si2GStp Release Gate Stop
    number(556, 3231.0796f),            // Si2Gat Gate level
    text(822, "RMS (improved)"),        // Si2Dete Detection type
    number(3028, 1.0f),                 // S3Peak Peak mode
    flag(560, 1),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 1),                       // Si2B1770 ITU-BS.1770 Head
    number(821, 1.0f),                  // Si2FB Feedback
    number(553, 3.0018327f),            // Si2Rat Ratio
    number(559, 0.3f),                  // Si2ChSe Channel separation
    number(3039, 149.91785f),           // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 0.0f),                 // Si2Look Look-ahead time
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0040362f),           // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 0.4f),                  // Si2DyRi Dynamic release speed
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 20.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 0),                       // Si2PeqOn Peq On
    curve(565, kSinglebandSideChain_24001),// Si2PEQ PEQ
};

constexpr PresetStep kSinglebandCompressor2_1c001[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 0.1f),                 // Si2Aggr Aggressiveness
    number(553, 1000.0f),               // Si2Rat Ratio
    number(555, 17.152498f),            // Si2Dwn Attack (time to drop 86%% in ms)
    number(554, 4.4381366f),            // Si2Ups Release (time to rise 10 dB in ms)
    number(824, 25.0f),                 // Si2Brak Soft release start
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(551, 1.0f),                  // Si2Amp Singleband Drive
    number(823, 1.91f),                 // Si2AmpO Output Level
    number(552, 10465.583f),            // Si2Thre Threshold level
    number(557, 6.0f),                  // Si2Knee Knee
    number(556, 512.0f),                // Si2Gat Gate level
    number(558, 2042256.0f),            // Si2Lim Limit level
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(559, 0.0f),                  // Si2ChSe Channel separation
    text(822, "Peak"),                  // Si2Dete Detection type
    number(821, 1.0f),                  // Si2FB Feedback
    number(1878, 4.0f),                 // Si2Look Look-ahead time
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 1.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(560, 1),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kSinglebandSideChain_1c001),// Si2PEQ PEQ
};

constexpr PresetStep kSinglebandCompressor2_13001[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(553, 1000.0f),               // Si2Rat Ratio
    number(555, 200.17317f),            // Si2Dwn Attack (time to drop 86%% in ms)
    number(554, 1000.0579f),            // Si2Ups Release (time to rise 10 dB in ms)
    number(824, 2.0862486f),            // Si2Brak Soft release start
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(551, 2.9958856f),            // Si2Amp Singleband Drive
    number(823, 1.43f),                 // Si2AmpO Output Level
    number(552, 6534.9536f),            // Si2Thre Threshold level
    number(557, 0.0f),                  // Si2Knee Knee
    number(556, 0.1f),                  // Si2Gat Gate level
    number(558, 2097152.0f),            // Si2Lim Limit level
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(559, 1.0f),                  // Si2ChSe Channel separation
    text(822, "Peak"),                  // Si2Dete Detection type
    number(821, 1.0f),                  // Si2FB Feedback
    number(1878, 4.0f),                 // Si2Look Look-ahead time
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5000001f),           // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5677999f),           // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 1),                       // Si2B1770 ITU-BS.1770 Head
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kSinglebandSideChain_13001),// Si2PEQ PEQ
};

constexpr PresetStep kSinglebandCompressor2_b0002[] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "Old"),                  // Sb12 Compressor Type
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(551, 1.0f),                  // Si2Amp Singleband Drive
    number(823, 1.0f),                  // Si2AmpO Output Level
    number(552, 16384.0f),              // Si2Thre Threshold level
    number(557, 1.0f),                  // Si2Knee Knee
    number(555, 4.0f),                  // Si2Dwn Attack (time to drop 86%% in ms)
    number(3022, 50.0f),                // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(558, 2097152.0f),            // Si2Lim Limit level
    number(3698, 4.0f),                 // S3LTIME Limit speed
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
    flag(3706, 1),                      // S3LBC Limit before compress
    number(554, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 50.0f),                // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.0f),                 // S3RNonL Exponential Release
    number(824, 25.0f),                 // Si2Brak Soft release start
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
    number(3039, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3040, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1878, 0.0f),                 // Si2Look Look-ahead time
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(564, 0),                       // Si2PeqOn Peq On
    curve(565, kFlat256),               // Si2PEQ PEQ
};

constexpr PresetStep kLossy_24001[] = {
    flag(278, 0),                       // LoEnab Enabled
    number(279, 15.08f),                // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kExtraLoudness_24001[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.19f),                   // LdVal Extra loudness
    number(3936, 1.0f),                 // LdValNor Relative loudness for non-FM
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 0),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "32"),                   // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 0.93f),                // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.93f),                // LdPreLvT Extra loudness - Pre-limiter level clipping thre
    number(2838, 0.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.6f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.3f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshol
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.5f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 200.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    number(2845, 0.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caus
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 80.0f),                 // LdBsFilt Bass protection - Clip level
    number(215, 20.0f),                 // LdBsShap Bass protection - Deep bass boost
    number(419, 169916.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.4f),                  // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 2.0f),                 // LdGapNw Extra loudness - New highs gap protection
    number(3818, 1.0f),                 // LdGapBP Extra loudness - New highs gap protection - Bass
    number(3824, 4.0f),                 // LdGapBP Extra loudness - New highs gap protection - Highs
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphas
    flag(3815, 0),                      // LdGapSE Extra loudness - Smoothe highs early
    number(397, 20.0f),                 // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    number(3820, 2.0f),                 // LdMQual Extra loudness - Medium filtering steps
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.5f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy fo
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibratio
    number(545, 0.04f),                 // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 0.79f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.2f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 15.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    flag(440, 0),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Sl
    number(409, 10.0f),                 // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 160.0f),                // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 230.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.55f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.6f),                  // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(3828, 1.2f),                 // LdMdClip Extra loudness - Mids clipping level
    number(394, 1.2f),                  // LdSensMi Extra loudness - Non constant sound vibrations -
    number(398, 10.0f),                 // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 3.2f),                  // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(2844, 1.0f),                 // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations -
    number(400, 0.08f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 10.0f),                 // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.0f),                  // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 1.93f),                 // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 1.16f),                 // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 2.36f),                 // LdAirSen Extra loudness - Airy highs detection - tone sen
    number(445, 0.13f),                 // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.13f),                 // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 0),                       // LdDisPr Extra loudness - Allow more distortion - tone pro
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkli
    number(3833, 1.2f),                 // LdDisSpM Extra loudness - Allow more distortion - Sparkli
    number(3831, 0.0f),                 // LdDisSmS Extra loudness - Allow more distortion - Sparkli
    number(3829, 0.25f),                // LdDisPur Extra loudness - Allow more distortion - Sparkli
    number(3830, 50.0f),                // LdDisBig Extra loudness - Allow more distortion - Sparkli
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.5f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sens
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD thre
    curve(2520, kControlledDistortion_24001),// ClPEQ PER
    flag(434, 0),                       // LdDivezo Extra loudness - Ruriravuvo enabled
    number(2164, 1.77f),                // StokLoos Extra loudness - Ruriravuvo - Allow some oversho
};

constexpr PresetStep kExtraLoudness_1c001[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.69f),                   // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 0),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "128"),                  // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.95f),                // LdPreLvT Extra loudness - Pre-limiter level clipping thre
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshol
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.2f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 180.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    number(2845, 1.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caus
    flag(212, 1),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 1),                       // LdBsPr2S Bass protection - Two steps
    number(214, 200.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 20.0f),                 // LdBsShap Bass protection - Deep bass boost
    number(419, 91100.0f),              // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphas
    number(397, 4.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.08f),                 // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.0f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy fo
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibratio
    number(545, 0.035f),                // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 0.85f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.45f),                 // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Sl
    number(409, 10.0f),                 // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 90.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 200.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.85f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.5f),                  // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(394, 1.75f),                 // LdSensMi Extra loudness - Non constant sound vibrations -
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.3f),                  // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.3f),                  // LdSensHi Extra loudness - Non constant sound vibrations -
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 6.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.02f),                 // LdHiPrio Extra loudness - Highs priority
    number(465, 2.4f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.45f),                 // LdAirSen Extra loudness - Airy highs detection - tone sen
    number(445, 0.03f),                 // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.06f),                 // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.5f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.2f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone pro
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sens
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD thre
    curve(2520, kFlat64),               // ClPEQ PER
};

constexpr PresetStep kExtraLoudness_13001[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.78f),                   // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    number(441, 0.0f),                  // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 160.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caus
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost
    number(419, 131072.0f),             // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(436, 0),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 0),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphas
    number(397, 8.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 1),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    number(409, 4.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 80.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 220.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.91f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.71f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 1.0f),                  // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations -
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations -
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.3f),                  // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 3.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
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
    number(2585, 0.099999994f),         // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.000001f),           // LdDisCS Extra loudness - Controlled Distortion - IMD sens
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD thre
    curve(2520, kFlat64),               // ClPEQ PER
};

constexpr PresetStep kExtraLoudness_b0002[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 2.38f),                   // LdVal Extra loudness
    number(3936, 1.64f),                // LdValNor Relative loudness for non-FM
    flag(349, 1),                       // OvEnab Oversample limiters
    flag(2833, 1),                      // LdPreOn Extra loudness - Pre-limiter enabled
    flag(2834, 0),                      // LdPreDIF Extra loudness - Pre-limiter Difference
    flag(2840, 0),                      // LdPreHea Extra loudness - Pre-limiter Monitor Output
    text(2835, "128"),                  // LdPreBnd Extra loudness - Pre-limiter bands
    number(2836, 1.0f),                 // LdPreLvC Extra loudness - Pre-limiter level clipping
    number(2856, 0.5f),                 // LdPreLvT Extra loudness - Pre-limiter level clipping thre
    number(2838, 1.0f),                 // LdPreSmo Extra loudness - Pre-limiter smothering
    number(2842, 0.0f),                 // LdPreTon Extra loudness - Pre-limiter tones only
    number(2843, 0.5f),                 // LdPreToT Extra loudness - Pre-limiter tones only threshol
    flag(2839, 0),                      // LdPreAB Extra loudness - Pre-limiter after ABDP
    number(441, 0.54f),                 // LdBsShSt Extra loudness - Bass shape - Strength
    number(442, 250.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics
    number(2845, 0.0f),                 // LdBsShBa Extra loudness - Bass shape - Badness
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 76.0f),                 // LdBsFilt Bass protection - Clip level
    number(215, 25.0f),                 // LdBsShap Bass protection - Deep bass boost
    number(419, 51340.0f),              // LdHiDees Extra loudness - De-esser limit
    number(468, 0.42f),                 // LdHiDeSl Extra loudness - De-esser slope
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    number(3814, 4.0f),                 // LdGapNw Extra loudness - New highs gap protection
    number(3818, 0.65f),                // LdGapBP Extra loudness - New highs gap protection - Bass
    number(3824, 4.0f),                 // LdGapBP Extra loudness - New highs gap protection - Highs
    flag(436, 0),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 0),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphas
    flag(3815, 0),                      // LdGapSE Extra loudness - Smoothe highs early
    number(397, 20.0f),                 // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 0),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength
    number(3820, 20.0f),                // LdMQual Extra loudness - Medium filtering steps
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.26f),                // LdBsSlop Extra loudness - New Bass Protection - Sloppy fo
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibratio
    number(545, 0.145f),                // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 1.24f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.63f),                 // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 16.1f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Sl
    number(409, 6.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 120.0f),                // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 170.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.7f),                  // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.42f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(3828, 1.22f),                // LdMdClip Extra loudness - Mids clipping level
    number(394, 0.24f),                 // LdSensMi Extra loudness - Non constant sound vibrations -
    number(398, 2.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.98f),                 // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(2844, 1.18f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 0.24f),                 // LdSensHi Extra loudness - Non constant sound vibrations -
    number(400, 0.0128f),               // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 6.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.096f),                // LdHiPrio Extra loudness - Highs priority
    flag(3819, 0),                      // LdBsHClp Extra loudness - Upsampled highs clipping
    number(465, 1.21f),                 // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 2.63f),                 // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 2.35f),                 // LdAirSen Extra loudness - Airy highs detection - tone sen
    number(445, 0.12f),                 // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.12f),                 // LdTimeMi Extra loudness - Time spread - Medium
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass
    number(292, 0.0f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs
    flag(548, 0),                       // LdDisPr Extra loudness - Allow more distortion - tone pro
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for
    flag(3832, 1),                      // LdDisSpr Extra loudness - Allow more distortion - Sparkli
    number(3833, 0.91f),                // LdDisSpM Extra loudness - Allow more distortion - Sparkli
    number(3831, 0.51f),                // LdDisSmS Extra loudness - Allow more distortion - Sparkli
    number(3829, 2.08f),                // LdDisPur Extra loudness - Allow more distortion - Sparkli
    number(3830, 68.6f),                // LdDisBig Extra loudness - Allow more distortion - Sparkli
    flag(2584, 0),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.34f),                // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sens
    number(2587, 3.49f),                // LdDisCT Extra loudness - Controlled Distortion - IMD thre
    curve(2520, kClipperCurveRise6_1),// ClPEQ PER
    flag(434, 1),                       // LdDivezo Extra loudness - Ruriravuvo enabled
    flag(3847, 0),                      // LdStokFo Extra loudness - Ruriravuvo enabled even if not
    number(2164, 1.0f),                 // StokLoos Extra loudness - Ruriravuvo - Allow some oversho
};

}  // namespace

const PresetSegment body_24001[48] = {
    kFmTransmitterFmEnabOnFmPilVol9, kBs412A_24001, kScBs412_24001, kBs412B_24001, kPnrPnEnableOff,
    kDeclipper_24001, kDequantizerDqEnableOffDqBits16, kDelossifierDLPrEnabOnDLPrEff2,
    kNoiseGate_24001, kFmHissFmHiEnabOffFmHiHiMe7_5, kCommonAmps_24001, kZadozerEdovovuz2_24001,
    kZadozerEdovovuz2XpRsLMul00062V3, kZadozerEdovovuz2_24001_2, kZadozerEdovovuz2NDChSe0V2,
    kPhaseRotatorPrEnableOnPrFrq700PrRot4, kPhaseEqualizer_24001, kPreCompressor_24001,
    kPreCompressorBass_24001, kPostAgcCompressor_24001, kStereo_24001, kStereoDelay_24001,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizer_24001, kMultibandCompressor3_24001,
    kMultibandCompressor3Mb3Coup1V9, kMultibandCompressor3Mb3Coup1, kMultibandCompressor3_24001_2,
    kMultibandCompressor_24001, kMultibandCompressor5_24001, kMultibandCompressor5M5RSlow0V2,
    kMultibandCompressor5M5NSlAuROn, kMultibandCompressor5Mb5Dens1, kMultibandCompressor5_24001_2,
    kMultibandCompressor5Mb5ChSe1, kMultibandCompressor5_24001_3, kMultibandCompressor5Mb5Steep32,
    kMultibandCompressor5Mb5Coup1V2, kMultibandCompressor5Mb5Coup0, kDovoDuze_24001,
    kOutputFilter_24001, kBassBoost_24001, kSinglebandCompressor2_24001,
    kSinglebandCompressorSiEnabOffSiAgMaxV35000, kCommonHaEnabOff, kLossy_24001,
    kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75, kExtraLoudness_24001,
};

const PresetSegment body_1c001[53] = {
    kFmTransmitter_1c001, kBs412B412OnOffB412Amp0_49, kSinglebandCompressor412Up2_2565eMinus05,
    kBs412B_1c001, kPnrPnEnableOffPnDiffOff, kDeclipper_1c001, kDelossifierDLPrEnabOffDLPrEff1_5,
    kNoiseGateNoisEnabOnNoisLevl0_15427707, kFmHissFmHiEnabOffFmHiHiMe7_5021214, kCommonAmps_1c001,
    kZadozerEdovovuz2_1c001, kZadozerEdovovuz2XpDetct0_2V2, kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2Si2DiffOnV6, kZadozerEdovovuz2XpRsLMul1V2, kZadozerEdovovuz2XpRsLMul00062V3,
    kZadozerEdovovuz2XpRsLMul00062V2, kZadozerEdovovuz2Mb3Frq0126V2, kZadozerEdovovuz2Mb3Frq0126,
    kZadozerEdovovuz2XpRsLMul00062, kZadozerNDRmsBS10, kPhaseRotatorPrEnableOnPrFrq42,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256, kPreCompressor_1c001,
    kPreCompressorBassAbEnabOnAbRelMax1_01, kPostAgcCompressor_1c001, kStereo_1c001,
    kStereoDelayStDlOnOff, kChannelDelayStAzFakeOffStAzChan0, kEqualizer_1c001,
    kMultibandCompressor3_1c001, kMultibandCompressor3Mb3Frq0140_46779V2,
    kMultibandCompressor3_1c001_2, kMultibandCompressor3MbAtGa1V2,
    kMultibandCompressor3Mb3FAOnOffV4, kMultibandCompressor3_1c001_3,
    kMultibandCompressor3Mb3Coup1V7, kMultibandCompressor3Mb3Coup1V3, kMultibandCompressor3_1c001_4,
    kMultibandCompressor3Mb3LimD0_03, kMultibandCompressor3MB3PkBV1_5678V2,
    kMultibandCompressorMbEnableOffMbComLim0_4, kMultibandCompressorMbClpB012_0671854V2,
    kMultibandCompressorMbClpB012_0671854, kMultibandCompressorMbUp_B093_688eMinus05,
    kOutputFilterBpEnableOnBpLowFrq15600, kBassBoost_1c001, kSinglebandCompressor2_1c001,
    kSinglebandCompressorSiEnabOffSiMaxVol0_8, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime17, kFinalLimiterFiLiEnabOffFiLiAmp0_9971428,
    kExtraLoudness_1c001,
};

const PresetSegment body_13001[30] = {
    kFmTransmitter_13001, kBs412A_13001, kSinglebandCompressor412Up2_2565eMinus05, kBs412B_13001,
    kCommonAmps_13001, kDeclipper_13001, kDelossifierDLPrEnabOffDLPrEff1_5, kNoiseGate_13001,
    kFmHiss_13001, kZadozerEdovovuz2_13001, kPreCompressor_13001,
    kPreCompressorBassAbEnabOffAbRmPA1, kPostAgcCompressor_13001, kStereo_13001,
    kChannelDelayStAzFakeOffStAzChan0, kEqualizer_13001, kMultibandCompressor3_13001,
    kMultibandCompressor3MbAtGa1V2, kMultibandCompressor3_13001_2, kMultibandCompressor_13001,
    kOutputFilter_13001, kBassBoost_13001, kPhaseRotator_13001,
    kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2, kSinglebandCompressor2_13001,
    kSinglebandCompressorSiEnabOffSiAgcOn, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOffLoTime15_000001,
    kFinalLimiterFiLiEnabOnFiLiPrAm1_75, kExtraLoudness_13001,
};

const PresetSegment body_b0002_fm[77] = {
    kFmTransmitterFmEnabOnFmLowP15500V2, kBs412B412OnOffB412Amp1B412Tar0,
    kSinglebandCompressor412Up2_2565eMinus05, kBs412B_b0002, kCommonLdBsDcOff, kPnrPnEnableOff,
    kDeclipper_b0002, kDequantizerDqEnableOffDqBits16, kDelossifierDLPrEnabOnDLPrEnabOn,
    kNoiseGateNoisEnabOnNoisLevl0_29747468, kFmHissFmHiEnabOffFmHiHiMe7_5, kCommonMainPreA0_53,
    kZadozerEdovovuz2_b0002, kZadozerEdovovuz2XpDetct0_2V2, kZadozerEdovovuz2XpSmR0_15,
    kZadozerEdovovuz2Si2DiffOnV6, kZadozerEdovovuz2XpRsLMul1V2, kZadozerEdovovuz2XpRsLMul00062V3,
    kZadozerEdovovuz2XpRsLMul00062V2, kZadozerEdovovuz2Mb3Frq0126V2, kZadozerEdovovuz2Mb3Frq0126,
    kZadozerEdovovuz2NDChSe0V3, kZadozerEdovovuz2NDChSe0V2, kPhaseRotatorPrEnableOnPrFrq510,
    kPhaseEqualizer_b0002, kPreCompressor_b0002, kPreCompressorBassAbEnabOffAbRmPA1,
    kPostAgcCompressor_b0002, kStereo_b0002, kStereoDelay_b0002, kChannelDelayStAzFakeOffStAzChan0,
    kEqualizerEqOnOff, kDovoDuze_b0002, kMultibandCompressor3_b0002,
    kMultibandCompressor3Mb3Lim2097152, kMultibandCompressor3MbAtGa1V2,
    kMultibandCompressor3_b0002_2, kMultibandCompressor3M4AThres5ePlus01,
    kMultibandCompressor3M4NSlAuAOn, kMultibandCompressor3M4RThres5_0e1,
    kMultibandCompressor3M4RThres50, kMultibandCompressor3M4AThres50,
    kMultibandCompressor3M4RTSpd0_025, kMultibandCompressor3M4LTIME4, kMultibandCompressor3M4Peak1,
    kMultibandCompressor3_b0002_3, kMultibandCompressor3Mb3FlatV0_75V2,
    kMultibandCompressor3Mb3FlatV0_75, kMultibandCompressor3Mb3Coup1V9,
    kMultibandCompressor3_b0002_4, kMultibandCompressor3Mb3Coup1V7, kMultibandCompressor3_b0002_5,
    kMultibandCompressor3MB3RmsBS22_285849, kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff,
    kMultibandCompressorMbEnClipOn, kMultibandCompressorMbLinkAtOff,
    kMultibandCompressorMbFiDow0_0007, kMultibandCompressorMbFrqB072756_25,
    kMultibandCompressorMbUp_B095eMinus5, kMultibandCompressor5_b0002,
    kMultibandCompressor5M5NSlAuROn, kMultibandCompressor5_b0002_2, kMultibandCompressor5Mb5FB1,
    kMultibandCompressor5M4Peak1, kMultibandCompressor5Mb5ChSe1, kMultibandCompressor5_b0002_3,
    kMultibandCompressor5Mb5Coup0, kMultibandCompressor5_b0002_4, kDeravovuVorezHiyfOnOffHiyfBLOCOn,
    kOutputFilter_b0002, kBassBoost_b0002, kSinglebandCompressor2_b0002,
    kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5, kCommonHaEnabOn,
    kLossyCompressionOutputOptimizationLoEnabOnLoTime15LoEnabFMOff,
    kFinalLimiterFiLiEnabOffFiLiAmp1_5, kExtraLoudness_b0002,
};

}  // namespace vantrel::body_tables
