// The preset bodies of presets 0x5001 (all four categories): every setting,
// curve points included, in body order, one segment per stretch of one
// section. Curve points run from 10 Hz (point 0) upwards on the logarithmic
// scale of the equaliser curves; points between the ones the preset fixes lie
// on straight lines between them.

#include "presets/body_tables.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;

constexpr float kPreCompressorCurveAgPEQ_5001[] = {
    0.0f, 0.0f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f,
    -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f,
    -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f,
    -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f,
    -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f, -11.510204f,
    -11.510204f, -11.315542f, -11.120879f, -10.926217f, -10.731554f, -10.536892f, -10.34223f, -10.147567f,
    -9.952905f, -9.758243f, -9.56358f, -9.368917f, -9.174254f, -8.979592f, -8.681456f, -8.383319f,
    -8.085182f, -7.7870455f, -7.488909f, -7.190772f, -6.8926353f, -6.5944986f, -6.296362f, -5.998225f,
    -5.7000885f, -5.4019523f, -5.1038156f, -4.805679f, -4.507542f, -4.2094054f, -3.9112685f, -3.613132f,
    -3.3149953f, -3.0168586f, -2.7187219f, -2.4205852f, -2.1224484f, -1.9840279f, -1.8456073f, -1.7071867f,
    -1.5687662f, -1.4303457f, -1.2919251f, -1.1535045f, -1.0150839f, -0.8766633f, -0.7382428f, -0.5998222f,
    -0.46140164f, -0.3229811f, -0.18456052f, -0.04613995f, 0.09228062f, 0.23070118f, 0.36912176f, 0.5075423f,
    0.6459629f, 0.7843835f, 0.922804f, 1.0612246f, 1.0612246f, 1.0612246f, 1.0612246f, 1.0612246f,
    1.0612246f, 1.0612246f, 1.0612246f, 1.0612246f, 1.0612246f, 1.0612246f, 1.0612246f, 1.0612246f,
    0.8616781f, 0.6621316f, 0.46258515f, 0.26303867f, 0.0634922f, -0.13605428f, -0.33560076f, -0.53514725f,
    -0.7346937f, -0.93424016f, -1.1337867f, -1.3333331f, -1.5328796f, -1.732426f, -1.9319725f, -2.131519f,
    -2.3310654f, -2.530612f, -2.585034f, -2.6394556f, -2.6938772f, -2.7482991f, -2.802721f, -2.8571427f,
    -2.9115644f, -2.9659863f, -3.0204082f, -3.0748298f, -3.1292515f, -3.1836734f, -3.1836734f, -3.1836734f,
    -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f,
    -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f,
    -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f, -3.1836734f, -3.1020408f, -3.0204082f,
    -2.9387755f, -2.857143f, -2.7755103f, -2.6938777f, -2.612245f, -2.5306125f, -2.4489799f, -2.3183677f,
    -2.1877553f, -2.0571432f, -1.9265308f, -1.7959187f, -1.6653064f, -1.5346942f, -1.404082f, -1.2734697f,
    -1.1428574f, -1.0122452f, -0.8816329f, -0.7510207f, -0.6204085f, -0.48979622f, -0.35918397f, -0.22857174f,
    -0.097959496f, 0.032652747f, 0.16326499f, 0.29387724f, 0.42448947f, 0.5551017f, 0.68571395f, 0.8163262f,
    0.94693846f, 1.0775506f, 1.2081629f, 1.3387752f, 1.4693874f, 1.5639094f, 1.6584315f, 1.7529535f,
    1.8474755f, 1.9419975f, 2.0365195f, 2.1310415f, 2.2255638f, 2.3200858f, 2.4146078f, 2.5091298f,
    2.6036518f, 2.6981738f, 2.7926958f, 2.8872178f, 2.98174f, 3.076262f, 3.170784f, 3.265306f,
    3.265306f, 3.265306f, 3.265306f, 3.265306f, 3.265306f, 3.265306f, 3.265306f, 3.265306f,
    3.265306f, 3.265306f, 3.265306f, 3.265306f, 3.265306f, 3.265306f, 3.265306f, 3.265306f,
    3.265306f, 3.265306f, 3.265306f, 3.265306f, 3.265306f, 3.265306f, 3.2163265f, 3.167347f,
    3.1183672f, 3.0693877f, 3.0204082f, 2.7591836f, 2.497959f, 2.2367344f, 1.9755099f, 1.7142853f,
};

constexpr float kPostAgcCompressorCurvePACPEQ_5001[] = {
    0.0f, 0.0f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f,
    -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f,
    -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f,
    -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f,
    -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f, -10.693877f,
    -10.693877f, -10.693877f, -10.714286f, -10.734694f, -10.755102f, -10.775511f, -10.775511f, -10.775511f,
    -10.775511f, -10.775511f, -10.775511f, -10.775511f, -10.775511f, -10.775511f, -10.775511f, -10.775511f,
    -10.775511f, -10.579593f, -10.383674f, -10.187756f, -9.9918375f, -9.795918f, -9.6f, -9.404082f,
    -9.208163f, -9.012245f, -8.816326f, -8.620408f, -8.42449f, -8.228571f, -8.032653f, -7.836735f,
    -7.640816f, -7.4448977f, -7.248979f, -7.053061f, -6.8571424f, -6.6548357f, -6.4525285f, -6.2502217f,
    -6.0479145f, -5.8456078f, -5.6433005f, -5.440994f, -5.2386866f, -5.03638f, -4.8340726f, -4.631766f,
    -4.4294586f, -4.227152f, -4.0248446f, -3.822538f, -3.620231f, -3.417924f, -3.215617f, -3.01331f,
    -2.811003f, -2.608696f, -2.406389f, -2.204082f, -2.1447127f, -2.0853436f, -2.0259743f, -1.9666052f,
    -1.9072359f, -1.8478667f, -1.7884974f, -1.7291282f, -1.669759f, -1.6103898f, -1.5510206f, -1.4916514f,
    -1.4322822f, -1.3729129f, -1.3135437f, -1.2541745f, -1.1948053f, -1.135436f, -1.0760669f, -1.0166976f,
    -0.9573284f, -0.8979592f, -0.8979592f, -0.8979592f, -0.8979592f, -0.8979592f, -0.8979592f, -0.8979592f,
    -0.8979592f, -0.8979592f, -0.8979592f, -0.8979592f, -0.8979592f, -0.8979592f, -0.8979592f, -0.8979592f,
    -0.8979592f, -0.8979592f, -0.8979592f, -0.8979592f, -0.8979592f, -0.9870129f, -1.0760667f, -1.1651205f,
    -1.2541742f, -1.343228f, -1.4322817f, -1.5213355f, -1.6103894f, -1.6994431f, -1.7884969f, -1.8775506f,
    -2.1030123f, -2.3284738f, -2.5539355f, -2.779397f, -3.0048587f, -3.2303202f, -3.455782f, -3.6812437f,
    -3.9067051f, -4.132167f, -4.3576283f, -4.58309f, -4.808552f, -5.0340133f, -5.2594748f, -5.4849367f,
    -5.710398f, -5.9358597f, -6.161321f, -6.386783f, -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f,
    -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f,
    -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f,
    -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f, -6.6122446f, -6.517007f,
    -6.4217687f, -6.3265305f, -6.2312927f, -6.136055f, -6.040817f, -5.9520855f, -5.8633547f, -5.7746234f,
    -5.685892f, -5.5971613f, -5.50843f, -5.4196987f, -5.3309674f, -5.2422366f, -5.1535053f, -5.064774f,
    -4.976043f, -4.887312f, -4.7985806f, -4.70985f, -4.6211185f, -4.5323873f, -4.443656f, -4.354925f,
    -4.266194f, -4.1774626f, -4.088732f, -4.0000005f, -3.979592f, -3.9591837f, -3.9387753f, -3.918367f,
    -3.918367f, -3.918367f, -3.918367f, -3.918367f, -3.918367f, -3.918367f, -3.918367f, -3.945578f,
    -3.9727893f, -4.0000005f, -4.027211f, -4.0544224f, -4.081633f, -4.108844f, -4.136055f, -4.1632657f,
    -4.1904764f, -4.2176876f, -4.2448983f, -4.3755107f, -4.506123f, -4.636735f, -4.7673473f, -4.8979597f,
};

constexpr float kEqualizerCurveEqPeq_5001[] = {
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

constexpr float kPhaseEqualizerCurvePhEqPeq_5001[] = {
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

constexpr float kSinglebandCompressor2CurveSi2PEQ_5001[] = {
    -3.673469f, -3.673469f, -3.7105749f, -3.7105749f, -3.7105749f, -3.8218923f, -3.8218923f, -3.8218923f,
    -3.9332094f, -3.9332094f, -4.007421f, -4.007421f, -4.007421f, -4.118738f, -4.118738f, -4.19295f,
    -4.19295f, -4.2671614f, -4.2671614f, -4.341373f, -4.341373f, -4.4155846f, -4.489796f, -4.489796f,
    -4.6040816f, -4.6040816f, -4.832653f, -4.946939f, -4.946939f, -5.17551f, -5.289796f, -5.4040813f,
    -5.4040813f, -5.6326528f, -5.746938f, -5.861224f, -5.9755096f, -6.0897956f, -6.204081f, -6.2367344f,
    -6.2693872f, -6.3020406f, -6.3346934f, -6.367347f, -6.4f, -6.432653f, -6.4653063f, -6.497959f,
    -6.5306125f, -6.563266f, -6.5959187f, -6.628572f, -6.661225f, -6.693878f, -6.7755103f, -6.8571424f,
    -6.8571424f, -6.8571424f, -6.8571424f, -6.8571424f, -6.8571424f, -6.8571424f, -6.8571424f, -6.8571424f,
    -6.8571424f, -6.795918f, -6.7346935f, -6.673469f, -6.6122446f, -6.55102f, -6.4897957f, -6.428571f,
    -6.367347f, -6.3061223f, -6.244898f, -6.1836734f, -6.122449f, -5.9875774f, -5.8527064f, -5.717835f,
    -5.5829635f, -5.448092f, -5.313221f, -5.1783495f, -5.043478f, -4.9086065f, -4.7737355f, -4.638864f,
    -4.5039926f, -4.369121f, -4.23425f, -4.0993786f, -3.964507f, -3.8296359f, -3.6947644f, -3.5598931f,
    -3.4250216f, -3.2901504f, -3.155279f, -3.0204077f, -2.9450545f, -2.8697014f, -2.7943482f, -2.7189949f,
    -2.6436417f, -2.5682886f, -2.4929354f, -2.4175823f, -2.3422291f, -2.2668757f, -2.1915226f, -2.1161695f,
    -2.0408163f, -1.9654632f, -1.8901099f, -1.8147568f, -1.7394036f, -1.6640503f, -1.5886972f, -1.513344f,
    -1.4379909f, -1.3626376f, -1.2872845f, -1.2119313f, -1.1365781f, -1.0612249f, -1.0612249f, -1.0612249f,
    -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f,
    -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f,
    -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.0612249f, -1.1836739f, -1.3061228f,
    -1.4161494f, -1.526176f, -1.6362026f, -1.7462292f, -1.8562558f, -1.9662825f, -2.076309f, -2.1863356f,
    -2.2963622f, -2.4063888f, -2.5164154f, -2.6264422f, -2.7364688f, -2.8464954f, -2.956522f, -3.0665486f,
    -3.1765752f, -3.2866018f, -3.3966284f, -3.506655f, -3.6166816f, -3.7267082f, -3.8367348f, -3.9319727f,
    -4.0272107f, -4.122449f, -4.2176867f, -4.3129244f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f,
    -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f,
    -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f,
    -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f,
    -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f, -4.4081626f,
    -4.4081626f, -4.4601107f, -4.5120587f, -4.564007f, -4.615955f, -4.667903f, -4.7198515f, -4.7717996f,
    -4.8237476f, -4.8756957f, -4.927644f, -4.979592f, -5.0367346f, -5.093878f, -5.1510205f, -5.2081637f,
    -5.2653065f, -5.322449f, -5.3795924f, -5.436735f, -5.4938784f, -5.551021f, -5.551021f, -5.551021f,
    -5.551021f, -5.551021f, -5.551021f, -5.551021f, -5.551021f, -5.551021f, -5.551021f, -5.551021f,
    -5.551021f, -5.551021f, -5.551021f, -5.551021f, -5.551021f, -5.551021f, -5.551021f, -5.2244897f,
};

constexpr float kCommonCurveClPEQ_5001[] = {
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 2.4360902f, 2.932331f, 3.4285712f,
    4.0150375f, 4.4661655f, 4.9624057f, 5.2781954f, 5.593985f, 5.864661f, 5.864661f, 5.864661f,
    5.593985f, 5.2781954f, 4.7819552f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

constexpr PresetStep kBS412A_5001[] = {
    flag(422, 0),                       // B412On Enabled
    number(424, 1.0f),                  // B412Amp Input amplification
    number(425, 0.0f),                  // B412Tar Target maximum level (dB)
    number(454, 75.0f),                 // B412Dev Max MPX deviation
    number(426, 2.75f),                 // B412Dyn Allowed dynamics (dB)
};

constexpr PresetStep kSinglebandCompressorA_5001[] = {
    number(450, 2.2565e-05f),           // 412Up BS412 Attack speed
    number(451, 0.000252777f),          // 412Down BS412 Decay speed
    number(452, 1.5f),                  // 412RPA BS412 Remove remaining peaks above
};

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

constexpr PresetStep kDeclipperA_5001[] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples (open: default)
    number(352, 0.925f),                // DcMp3Mar MP3 margin
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),                  // DcTilDef Tilt default level (open: default)
    number(368, -0.25f),                // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement (open: default)
    number(354, 34.0f),                 // DcQual Quality
    number(355, 0.87f),                 // DcStepRd Reduction precision (open: default)
    number(358, 0.1532f),               // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clipped signal
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resembles original - threshold (open: default)
    number(387, 1.0f),                  // DcIncTxt Do not reconstruct if reconstructed signal resembles original - texture threshold (open: default)
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 2040.0f),               // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term (open: default)
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term (open: default)
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symmetrical
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike (ms) (open: default)
    number(385, 0.9f),                  // DcVeiMar Veil margin (open: default)
};

constexpr PresetStep kDelossifierA_5001[] = {
    flag(2782, 0),                      // DLPrEnab Enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 1.5f),                 // DLPrEff Maximum relative volume reduction
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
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

constexpr PresetStep kFMHissA_5001[] = {
    flag(313, 0),                       // FmHiEnab Enabled
    flag(314, 0),                       // FmHiDiff Difference
    number(315, 25.0f),                 // FmHiMed FM median pos
    number(316, 2.0f),                  // FmHiMMul FM measure max multiplier
    number(317, 150.0f),                // FmHiRed FM reduce
    number(318, 2.5f),                  // FmHiHist FM delay
    number(319, 7.5f),                  // FmHiHiMe FM delay median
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
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.0f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.004"),                // XpRsLMul Punch rise time - band 5
    number(2358, 2.4f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.0f),                 // XpRsLMul Punch Multiplier - band 6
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
    number(2631, 1.5678f),              // NDPkBV Peak smoothing ms band 1
    number(2641, 160.0f),               // NDPkBS Peak bass detection band 1
    number(2651, 3.0f),                 // NDPkBP Smoothing bass power band 1
    number(2622, 36.577065f),           // NDRmsBS RMS block size band 2
    number(2632, 1.5678f),              // NDPkBV Peak smoothing ms band 2
    number(2642, 160.0f),               // NDPkBS Peak bass detection band 2
    number(2652, 3.0f),                 // NDPkBP Smoothing bass power band 2
    number(2623, 17.572876f),           // NDRmsBS RMS block size band 3
    number(2633, 1.5678f),              // NDPkBV Peak smoothing ms band 3
    number(2643, 160.0f),               // NDPkBS Peak bass detection band 3
    number(2653, 3.0f),                 // NDPkBP Smoothing bass power band 3
    number(2624, 8.89205f),             // NDRmsBS RMS block size band 4
    number(2634, 1.5678f),              // NDPkBV Peak smoothing ms band 4
    number(2644, 160.0f),               // NDPkBS Peak bass detection band 4
    number(2654, 3.0f),                 // NDPkBP Smoothing bass power band 4
    number(2625, 5.013363f),            // NDRmsBS RMS block size band 5
    number(2635, 1.5678f),              // NDPkBV Peak smoothing ms band 5
    number(2645, 160.0f),               // NDPkBS Peak bass detection band 5
    number(2655, 3.0f),                 // NDPkBP Smoothing bass power band 5
    number(2626, 3.2952678f),           // NDRmsBS RMS block size band 6
    number(2636, 1.5678f),              // NDPkBV Peak smoothing ms band 6
    number(2646, 160.0f),               // NDPkBS Peak bass detection band 6
    number(2656, 3.0f),                 // NDPkBP Smoothing bass power band 6
    number(2627, 2.5877404f),           // NDRmsBS RMS block size band 7
    number(2637, 1.5678f),              // NDPkBV Peak smoothing ms band 7
    number(2647, 160.0f),               // NDPkBS Peak bass detection band 7
    number(2657, 3.0f),                 // NDPkBP Smoothing bass power band 7
    number(2628, 2.2761297f),           // NDRmsBS RMS block size band 8
    number(2638, 1.5678f),              // NDPkBV Peak smoothing ms band 8
    number(2648, 160.0f),               // NDPkBS Peak bass detection band 8
    number(2658, 3.0f),                 // NDPkBP Smoothing bass power band 8
    number(2629, 2.1381679f),           // NDRmsBS RMS block size band 9
    number(2639, 1.5678f),              // NDPkBV Peak smoothing ms band 9
    number(2649, 160.0f),               // NDPkBS Peak bass detection band 9
    number(2659, 3.0f),                 // NDPkBP Smoothing bass power band 9
};

constexpr PresetStep kPreCompressorA_5001[] = {
    flag(25, 1),                        // AgEnable Enabled
    number(27, 54954.906f),             // AgTarget Maximum volume - Band 1
    flag(2608, 0),                      // AgMatrix Matrix mode
    number(2609, 0.0f),                 // AgMatSte Matrix mode stereo reduction (open: default)
    number(2610, 0.0f),                 // AgMatStM Matrix mode L+R to L-R channel mix (open: default)
    flag(2611, 1),                      // AgMatSMx Matrix mode channel max instead of channel mix
    flag(330, 0),                       // AgGateBf Gating based on volume before Pre Amp
    number(274, 27.41153f),             // AgGate Gating level
    number(432, 3.15f),                 // AgJmpTr Level jump protection threshold
    number(433, 2.16f),                 // AgJmpSt Level jump protection threshold width
    number(444, 0.15f),                 // AgLoudVo Allow louder female voices (open: default)
    flag(276, 0),                       // Ag1770Hd Use ITU-BS.1770 Head
    flag(337, 1),                       // Ag1770Bs Use ITU-BS.1770 Bass
    flag(431, 1),                       // AgBS412 Prepare for BS412
    number(350, 0.3f),                  // AgStart Startup input level
    number(338, 0.0f),                  // AgUpPush Minimum attack speed near top (open: default)
    number(254, 1.0f),                  // AgBands Number of AGC bands
    number(29, 4.276e-06f),             // AgUp_B01 Attack speed - Band 1
    number(31, 0.000165194f),           // AgDn_B01 Decay speed - Band 1
    number(256, 2.4f),                  // AgRmPA1 Remove remaining peaks above (relative to maximum volume)
    number(30, 2.096e-06f),             // AgUp_B03 Attack speed - Band 3
    number(32, 0.00026822f),            // AgDn_B03 Decay speed - Band 3
    number(378, 1.3f),                  // AgRmPA2 Remove remaining peaks above (relative to maximum volume) - band 2
    flag(2593, 0),                      // AgImpRel Improved Release
    text(2594, "Follow latency"),       // AgBLat AGC block size
    number(277, 0.5f),                  // AgChSep Channel separation
    flag(339, 1),                       // AgRmPMo Remove remaining peaks in mono
    number(255, 0.65f),                 // AgRelHi Relative expected volume of highs (open: default)
    number(270, 3.0f),                  // AgRelMHi Relative maximum volume of highs (open: default)
    number(291, 1.0f),                  // AgBasLcS Lock bass to band 2 strength (open: default)
    number(271, 0.33f),                 // AgReVHi Relative maximum volume of very highs (open: default)
    flag(1547, 1),                      // AgPeqOn Peq On
    curve(1548, kPreCompressorCurveAgPEQ_5001),// AgPEQ PEQ
    flag(2728, 1),                      // AgSepBOn New style bass AGC
    flag(2745, 0),                      // AgSepBDf New style bass AGC - Difference
    number(2747, 0.2f),                 // AgSepOff New style bass AGC - extra bass offset
    number(2731, 2.0f),                 // AgSepBXL New style bass AGC - maximum extra bass
    number(2729, 85.0f),                // AgSepBFr New style bass AGC - bass frequency
    number(2730, 12.0f),                // AgSepBFS New style bass AGC - bass slope (open: default)
    number(2754, 10.0f),                // AgSepBIR New style bass AGC - increase release speed (open: default)
    flag(2748, 1),                      // AHSepHOn New style highs AGC
    number(2749, 1.0f),                 // AHSepOff New style highs AGC - extra highs offset
    number(2750, 3.0f),                 // AHSepHXL New style highs AGC - maximum extra highs
    number(2751, 2940.0f),              // AHSepHFr New style highs AGC - highs frequency
    number(2752, 6.0f),                 // AHSepHFS New style highs AGC - highs slope (open: default)
    number(2753, 10.0f),                // AgSepHIR New style highs AGC - increase release speed (open: default)
};

constexpr PresetStep kPreCompressorBassA_5001[] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 1.2f),                  // AbRelMax Maximum relative volume
    number(342, 5.0304e-05f),           // AbUp Attack speed
    number(343, 0.00214576f),           // AbDn Decay speed
    number(344, 1.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum volume)
};

constexpr PresetStep kPostAgcCompressorA_5001[] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1263, 1000.0f),              // PACRat Ratio
    number(1265, 50.003525f),           // PACDwn Attack (time to drop 86%% in ms)
    number(1264, 99.99882f),            // PACUps Release (time to rise 10 dB in ms)
    number(1533, 10.00005f),            // PACBrak Soft release start
    number(2456, 1.0f),                 // PACAtGa Attack Gamma (open: default)
    number(2457, 1.0f),                 // PACRlGa Release Gamma (open: default)
    number(2493, 0.0f),                 // PACUpTr Inertia (open: default)
    number(2716, 0.0f),                 // PACSpri Gass mode (open: default)
    number(1262, 0.79960823f),          // PACThre Relative threshold level
    number(1267, 4.0f),                 // PACKnee Knee
    number(1266, 0.1f),                 // PACGat Gate level
    number(1268, 2097152.0f),           // PACLim Limit level
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in ms)
    number(1269, 0.0f),                 // PACChSe Channel separation
    text(1532, "Peak"),                 // PACDete Detection type
    number(1531, 0.7f),                 // PACFB Feedback
    number(1877, 2.0f),                 // PACLook Look-ahead time
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion (open: default)
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 2.0f),                 // PACFARat Fast Attack Ratio (open: default)
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10 (open: default)
    number(1850, 1.5f),                 // PACFAttF Fast Attack (open: default)
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup (open: default)
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.7f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),                // PACRmsBS RMS block size (open: default)
    number(2614, 1.5678f),              // PACPkBV Peak smoothing (open: default)
    number(2615, 160.0f),               // PACPkBS Peak bass detection (open: default)
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power (open: default)
    flag(1270, 1),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    flag(1274, 1),                      // PACPeqOn Peq On
    curve(1275, kPostAgcCompressorCurvePACPEQ_5001),// PACPEQ PEQ
};

constexpr PresetStep kStereoA_5001[] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 60.0f),                  // StAzLim AZIMUTH limit
    number(18, 2.0f),                   // StAzSpd AZIMUTH change speed
    flag(227, 0),                       // StBoosEn Stereo Boost Enabled
    flag(242, 1),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.0f),                  // StBoStr Stereo Boost strength
    number(229, 3.0f),                  // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 1.0f),                   // StImMxPh Image phase amplifier maximum separation strength (new)
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kChannelDelayA_5001[] = {
    flag(543, 0),                       // StAzFake Fake Stereo Enabled
    number(97, 0.0f),                   // StAzChan Left Delay
};

constexpr PresetStep kEqualizerA_5001[] = {
    flag(1003, 0),                      // EqOn Enabled
    curve(1004, kEqualizerCurveEqPeq_5001),// EqPeq PEQ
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
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1 (open: default)
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1 (open: default)
    number(2495, 0.0f),                 // Si2UpTr Inertia band 1 (open: default)
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1 (open: default)
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2 (open: default)
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2 (open: default)
    number(2496, 0.0f),                 // Si2UpTr Inertia band 2 (open: default)
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2 (open: default)
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3 (open: default)
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3 (open: default)
    number(2497, 0.0f),                 // Si2UpTr Inertia band 3 (open: default)
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3 (open: default)
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4 (open: default)
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4 (open: default)
    number(2498, 0.0f),                 // Si2UpTr Inertia band 4 (open: default)
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4 (open: default)
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5 (open: default)
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5 (open: default)
    number(2499, 0.0f),                 // Si2UpTr Inertia band 5 (open: default)
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5 (open: default)
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6 (open: default)
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6 (open: default)
    number(2500, 0.0f),                 // Si2UpTr Inertia band 6 (open: default)
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6 (open: default)
    number(2466, 1.0f),                 // MbAtGa Attack Gamma band 7 (open: default)
    number(2476, 1.0f),                 // MbRlGa Release Gamma band 7 (open: default)
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7 (open: default)
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7 (open: default)
    number(2467, 1.0f),                 // MbAtGa Attack Gamma band 8 (open: default)
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8 (open: default)
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8 (open: default)
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8 (open: default)
    number(2468, 1.0f),                 // MbAtGa Attack Gamma band 9 (open: default)
    number(2478, 1.0f),                 // MbRlGa Release Gamma band 9 (open: default)
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9 (open: default)
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9 (open: default)
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 2.0f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1 (open: default)
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1 (open: default)
    number(1856, 4.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 2.0f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2 (open: default)
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2 (open: default)
    number(1857, 4.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.0f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),                 // Mb3FAttF Fast Attack band 3 (open: default)
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3 (open: default)
    number(1858, 4.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 2.0f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4 (open: default)
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4 (open: default)
    number(1859, 4.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 2.0f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5 (open: default)
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5 (open: default)
    number(1860, 4.0f),                 // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6 (open: default)
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6 (open: default)
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 2.0f),                 // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5f),                 // Mb3FAttF Fast Attack band 7 (open: default)
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7 (open: default)
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8 (open: default)
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8 (open: default)
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9 (open: default)
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9 (open: default)
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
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
    number(2662, 21.55709f),            // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 8.38599f),             // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 4.045186f),            // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 2.6519032f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.208609f),            // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.181399f),            // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.1604686f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.1438682f),           // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressorA_5001[] = {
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
    number(320, 43.066406f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.0f),                   // MbEquB01 Equalizer position - Band -1
    number(35, 6270.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 5e-05f),                 // MbUp_B01 Attack speed - Band -1
    number(55, 0.0004f),                // MbDowB01 Decay speed - Band -1
    number(65, 3.0f),                   // MbClpB01 Relative clip position - Band -1
    number(321, 86.13281f),             // MbFrqB02 Center frequency - Band 0
    number(76, 1.0f),                   // MbEquB02 Equalizer position - Band 0
    number(36, 7290.0f),                // MbMaxB02 Maximum volume - Band 0
    number(46, 5e-05f),                 // MbUp_B02 Attack speed - Band 0
    number(56, 0.0004f),                // MbDowB02 Decay speed - Band 0
    number(66, 3.0f),                   // MbClpB02 Relative clip position - Band 0
    number(322, 172.26562f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.0f),                   // MbEquB03 Equalizer position - Band 1
    number(37, 7290.0f),                // MbMaxB03 Maximum volume - Band 1
    number(47, 5e-05f),                 // MbUp_B03 Attack speed - Band 1
    number(57, 0.0004f),                // MbDowB03 Decay speed - Band 1
    number(67, 2.5f),                   // MbClpB03 Relative clip position - Band 1
    number(323, 344.53125f),            // MbFrqB04 Center frequency - Band 2
    number(78, 1.0f),                   // MbEquB04 Equalizer position - Band 2
    number(38, 7120.0f),                // MbMaxB04 Maximum volume - Band 2
    number(48, 5e-05f),                 // MbUp_B04 Attack speed - Band 2
    number(58, 0.0004f),                // MbDowB04 Decay speed - Band 2
    number(68, 2.0f),                   // MbClpB04 Relative clip position - Band 2
    number(324, 689.0625f),             // MbFrqB05 Center frequency - Band 3
    number(79, 1.0f),                   // MbEquB05 Equalizer position - Band 3
    number(39, 7120.0f),                // MbMaxB05 Maximum volume - Band 3
    number(49, 5e-05f),                 // MbUp_B05 Attack speed - Band 3
    number(59, 0.0004f),                // MbDowB05 Decay speed - Band 3
    number(69, 2.0f),                   // MbClpB05 Relative clip position - Band 3
    number(325, 1378.125f),             // MbFrqB06 Center frequency - Band 4
    number(80, 1.0f),                   // MbEquB06 Equalizer position - Band 4
    number(40, 6780.0f),                // MbMaxB06 Maximum volume - Band 4
    number(50, 5e-05f),                 // MbUp_B06 Attack speed - Band 4
    number(60, 0.0004f),                // MbDowB06 Decay speed - Band 4
    number(70, 2.0f),                   // MbClpB06 Relative clip position - Band 4
    number(326, 2756.25f),              // MbFrqB07 Center frequency - Band 5
    number(81, 1.0f),                   // MbEquB07 Equalizer position - Band 5
    number(41, 5420.0f),                // MbMaxB07 Maximum volume - Band 5
    number(51, 5e-05f),                 // MbUp_B07 Attack speed - Band 5
    number(61, 0.0004f),                // MbDowB07 Decay speed - Band 5
    number(71, 2.0f),                   // MbClpB07 Relative clip position - Band 5
    number(327, 5512.5f),               // MbFrqB08 Center frequency - Band 6
    number(82, 1.0f),                   // MbEquB08 Equalizer position - Band 6
    number(42, 3560.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 5e-05f),                 // MbUp_B08 Attack speed - Band 6
    number(62, 0.0004f),                // MbDowB08 Decay speed - Band 6
    number(72, 2.0f),                   // MbClpB08 Relative clip position - Band 6
    number(328, 10000.0f),              // MbFrqB09 Center frequency - Band 7
    number(83, 1.0f),                   // MbEquB09 Equalizer position - Band 7
    number(43, 2200.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 5e-05f),                 // MbUp_B09 Attack speed - Band 7
    number(63, 0.0004f),                // MbDowB09 Decay speed - Band 7
    number(73, 2.0f),                   // MbClpB09 Relative clip position - Band 7
    number(329, 15000.0f),              // MbFrqB10 Center frequency - Band 8
    number(84, 1.0f),                   // MbEquB10 Equalizer position - Band 8
    number(44, 1190.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 5e-05f),                 // MbUp_B10 Attack speed - Band 8
    number(64, 0.0004f),                // MbDowB10 Decay speed - Band 8
    number(74, 2.0f),                   // MbClpB10 Relative clip position - Band 8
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

constexpr PresetStep kBassBoostA_5001[] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(529, 1.0f),                  // BbStren Strength
    number(247, 0.0f),                  // BbFrq1 Start lowpass frequency of input filter
    number(248, 120.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 120.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 250.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.5f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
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

constexpr PresetStep kPhaseEqualizerA_5001[] = {
    flag(1894, 0),                      // PhEqOn Enabled
    curve(1895, kPhaseEqualizerCurvePhEqPeq_5001),// PhEqPeq PEQ
};

constexpr PresetStep kSinglebandCompressor2A_5001[] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    number(1887, 1.0f),                 // Si2Dens Density (open: default)
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness (open: default)
    number(553, 60.281105f),            // Si2Rat Ratio
    number(555, 0.7542684f),            // Si2Dwn Attack (time to drop 86% in ms)
    number(554, 160.00099f),            // Si2Ups Release (time to rise 10 dB in ms)
    number(824, 0.0f),                  // Si2Brak Soft release start
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma (open: default)
    number(2459, 1.0f),                 // Si2RlGa Release Gamma (open: default)
    number(2494, 0.0f),                 // Si2UpTr Inertia (open: default)
    number(2717, 0.0f),                 // Si2Spri Gass mode (open: default)
    number(551, 0.65078664f),           // Si2Amp Singleband Drive
    number(823, 1.1f),                  // Si2AmpO Output Level
    number(552, 25657.873f),            // Si2Thre Threshold level
    number(557, 2.0f),                  // Si2Knee Knee
    number(556, 0.1f),                  // Si2Gat Gate level
    number(558, 43268.72f),             // Si2Lim Limit level
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in ms)
    number(559, 0.0f),                  // Si2ChSe Channel separation
    text(822, "Peak"),                  // Si2Dete Detection type
    number(821, 1.0f),                  // Si2FB Feedback (open: default)
    number(1878, 2.0f),                 // Si2Look Look-ahead time
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion (open: default)
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio (open: default)
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10 (open: default)
    number(1852, 1.5f),                 // Si2FAttF Fast Attack (open: default)
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup (open: default)
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size (open: default)
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing (open: default)
    number(2619, 160.0f),               // Si2PkBS Peak bass detection (open: default)
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power (open: default)
    flag(560, 1),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    flag(564, 1),                       // Si2PeqOn Peq On
    curve(565, kSinglebandCompressor2CurveSi2PEQ_5001),// Si2PEQ PEQ
};

constexpr PresetStep kSinglebandCompressorB_5001[] = {
    flag(281, 0),                       // SiEnab Enabled
    flag(282, 0),                       // SiDiff Difference
    flag(287, 0),                       // SiAgc AGC RMS style Enabled
    number(283, 1.5f),                  // SiMaxVol Maximum volume
    number(284, 0.004095f),             // SiUpSp Attack speed
    number(285, 0.000539601f),          // SiDownSp Decay speed
    number(286, 0.0f),                  // SiCoLi Above Top Limiter
    number(288, 25000.0f),              // SiAgMaxV AGC RMS style Target RMS level
    number(447, 7e-06f),                // SiAgUpSp AGC RMS style Attack speed
    number(448, 0.000241506f),          // SiAgDnSp AGC RMS style Decay speed
    number(289, 1.5f),                  // SiRmPA1 AGC RMS style Remove remaining peaks above
};

constexpr PresetStep kCommonB_5001[] = {
    flag(10, 1),                        // HaEnab Hard limit output
};

constexpr PresetStep kLossyCompressionOutputOptimizationA_5001[] = {
    flag(278, 0),                       // LoEnab Enabled
    number(279, 15.0f),                 // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kFinalLimiterA_5001[] = {
    flag(105, 0),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 1.0f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.75f),                 // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kCommonC_5001[] = {
    flag(539, 1),                       // LdEnab Extra loudness - Enabled
    number(8, 1.35f),                   // LdVal Extra loudness
    flag(349, 1),                       // OvEnab Oversample limiters
    number(441, 0.0f),                  // LdBsShSt Extra loudness - Bass shape - Strength (open: default)
    number(442, 400.0f),                // LdBsShFr Extra loudness - Bass shape - Maximum harmonics frequency
    flag(262, 0),                       // LdBsDc Extra loudness - Forcibly remove DC component caused by Loudness
    flag(212, 0),                       // LdBsPrEn Bass protection - Enabled
    flag(213, 0),                       // LdBsPr2S Bass protection - Two steps
    number(214, 140.0f),                // LdBsFilt Bass protection - Clip level (open: default)
    number(215, 0.0f),                  // LdBsShap Bass protection - Deep bass boost (open: default)
    number(419, 96859.0f),              // LdHiDees Extra loudness - De-esser limit
    number(468, 0.25f),                 // LdHiDeSl Extra loudness - De-esser slope (open: default)
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphasized
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphasized HQ
    number(397, 14.0f),                 // LdQual Extra loudness - Clipping strictness
    flag(389, 1),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.1f),                  // LdRefl Extra loudness - Reflection strength (open: default)
    flag(420, 1),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    number(409, 10.0f),                 // LdBsClSt Extra loudness - Bass protection - Bass clipping strictness
    number(395, 92.0f),                 // LdBsClF1 Extra loudness - New Bass Protection - Strict clipping frequency 1
    number(396, 400.0f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict clipping frequency 2
    number(311, 0.91f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above
    number(294, 0.71f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very deep bass at
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay clipping (open: default)
    number(546, 0.85f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level
    number(826, 0.5f),                  // LdBsDeSt Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity (open: default)
    number(547, 20.0f),                 // LdBsDeRs Extra loudness - New Bass Protection - Delay clipping - Response speed (open: default)
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations - Sensitivity (new) (open: default)
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new) (open: default)
    number(398, 4.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies (open: default)
    number(399, 0.27863947f),           // LdSmooSt Bass protection - Smoothe peak detection steepness (open: default)
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion (open: default)
    number(410, 6.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - strictness
    number(443, 0.05f),                 // LdHiPrio Extra loudness - Highs priority
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    number(465, 2.0f),                  // LdAirSho Extra loudness - Airy highs multiplier - short (open: default)
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long (open: default)
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sensitivity (open: default)
    number(445, 0.2f),                  // LdTimeSh Extra loudness - Time spread - Short (open: default)
    number(446, 0.2f),                  // LdTimeMi Extra loudness - Time spread - Medium (open: default)
    number(312, 0.0f),                  // LdDisBs Extra loudness - Dirty Bass (open: default)
    number(292, 0.3f),                  // LdDisMi Extra loudness - Allow more distortion
    number(411, 0.0f),                  // LdDisHi Extra loudness - Allow more distortion - highs (open: default)
    flag(548, 1),                       // LdDisPr Extra loudness - Allow more distortion - tone protection
    flag(2518, 0),                      // LdDisHi Extra loudness - Allow more distortion - only for loud highs
    flag(2584, 1),                      // LdDisCo Extra loudness - Controlled Distortion Enabled
    number(2585, 0.1f),                 // LdDisCB Extra loudness - Controlled Distortion - Base
    number(2586, 15.0f),                // LdDisCS Extra loudness - Controlled Distortion - IMD sensitivity (open: default)
    number(2587, 3.5f),                 // LdDisCT Extra loudness - Controlled Distortion - IMD threshold
    curve(2520, kCommonCurveClPEQ_5001),// ClPEQ PER
};

}  // namespace

const PresetSegment body_5001[] = {
    kBS412A_5001, kSinglebandCompressorA_5001, kBS412B_5001, kCommonA_5001, kDeclipperA_5001, kDelossifierA_5001,
    kNoiseGateA_5001, kFMHissA_5001, kZadozerEdovovuz2A_5001, kPreCompressorA_5001, kPreCompressorBassA_5001,
    kPostAgcCompressorA_5001, kStereoA_5001, kChannelDelayA_5001, kEqualizerA_5001, kMultibandCompressor3A_5001,
    kMultibandCompressorA_5001, kOutputFilterA_5001, kBassBoostA_5001, kPhaseRotatorA_5001, kPhaseEqualizerA_5001,
    kSinglebandCompressor2A_5001, kSinglebandCompressorB_5001, kCommonB_5001,
    kLossyCompressionOutputOptimizationA_5001, kFinalLimiterA_5001, kCommonC_5001,
};

}  // namespace vantrel::body_tables
