// The web/DAB/HD and generic preset body of 0x2004 (it serves the web/DAB/HD
// row and the generic "(soft)" row): every setting, curve points included, in
// body order, one segment per section (2,261 settings, from the pre
// amplifier to the 64-point "PER" curve of the extra loudness). Curve points
// run from element 0 upwards on the logarithmic scale of the equaliser
// curves.

#include "presets/body_tables.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;

// Shape for setting 1548 in the Ag section, where flag 1547 just before it is 1. The bound is
// deduced from the list: 32 rows of eight give 256 points. A dropped value would still compile, as
// 255 points, and move each later point down one place. The curve starts at -12, crosses zero at
// element 77, reaches a first top of about 5.22 at elements 111 to 116, dips to about 0.49 near
// element 150 and has its highest, broad top of about 8.49 near element 210. Jumps are part of the
// shape, such as -7.92 at element 57 to -5.22 at element 58.
constexpr float kAgPEQ_2004[] = {
    -12.0f, -12.0f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f,
    -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f,
    -11.918367f, -11.918367f, -11.918367f, -11.918367f, -11.918367f, -10.938775f, -10.77551f, -10.77551f,
    -10.448979f, -10.448979f, -10.285714f, -10.12245f, -10.12245f, -11.346939f, -11.265306f, -11.102041f,
    -11.102041f, -11.020409f, -10.938775f, -10.938775f, -10.857142f, -10.77551f, -10.693877f, -10.612245f,
    -10.530612f, -10.448979f, -10.367347f, -10.285714f, -10.204082f, -10.204082f, -10.12245f, -10.040816f,
    -9.959184f, -9.877551f, -9.7959175f, -9.551021f, -9.22449f, -8.979591f, -8.734694f, -8.489796f,
    -8.163265f, -7.9183674f, -5.2244897f, -5.0612245f, -4.979592f, -3.346939f, -3.0204077f, -2.857143f,
    -2.6122448f, -2.4489796f, -2.2040815f, -2.0408163f, -1.7959183f, -1.6326531f, -1.3877552f, -1.2244898f,
    -0.97959185f, -0.81632656f, -0.5714286f, -0.40816328f, -0.1632653f, 0.0f, 0.1632653f, 0.40816328f,
    0.5714286f, 0.7346939f, 0.97959185f, 1.1428571f, 1.3061224f, 1.5510204f, 1.7142853f, 1.9591837f,
    2.122449f, 2.2857144f, 2.5306122f, 2.6938775f, 2.857143f, 3.1020408f, 3.265306f, 3.3469388f,
    3.510204f, 3.5918367f, 3.7551022f, 3.8367348f, 3.9183679f, 4.0816326f, 4.163265f, 4.3265305f,
    4.408163f, 4.571429f, 4.6530614f, 4.734694f, 4.897959f, 4.979592f, 5.142857f, 5.2244897f,
    5.2244897f, 5.2244897f, 5.2244897f, 5.2244897f, 5.2244897f, 5.142857f, 5.0612245f, 5.0612245f,
    4.979592f, 4.897959f, 4.897959f, 4.8163266f, 4.734694f, 4.6530614f, 4.571429f, 4.571429f,
    4.4897957f, 4.408163f, 4.408163f, 4.3265305f, 4.2448974f, 4.0f, 3.7551022f, 3.510204f,
    3.265306f, 3.0204082f, 2.7755103f, 2.4489796f, 2.2040815f, 1.9591837f, 1.7142853f, 1.4693878f,
    1.2244896f, 1.0612245f, 0.8979592f, 0.8163267f, 0.6530612f, 0.4897957f, 0.4897957f, 0.4897957f,
    0.4897957f, 0.6530612f, 0.8163267f, 0.97959185f, 1.1428571f, 1.5510204f, 1.9591837f, 2.367347f,
    2.6938775f, 3.1020408f, 3.510204f, 3.9183679f, 4.0816326f, 4.3265305f, 4.4897957f, 4.6530614f,
    4.897959f, 5.0612245f, 5.2244897f, 5.4693875f, 5.632653f, 5.7959185f, 6.0408163f, 6.2040825f,
    6.285714f, 6.367347f, 6.4489794f, 6.5306125f, 6.612245f, 6.6938777f, 6.7755103f, 6.857143f,
    6.9387755f, 7.020408f, 7.102041f, 7.183674f, 7.3469386f, 7.428571f, 7.5102043f, 7.591837f,
    7.6734695f, 7.755102f, 7.836735f, 7.9183674f, 8.0f, 8.081633f, 8.163265f, 8.244898f,
    8.32653f, 8.32653f, 8.408163f, 8.408163f, 8.408163f, 8.408163f, 8.408163f, 8.489797f,
    8.489797f, 8.489797f, 8.489797f, 8.489797f, 8.489797f, 8.489797f, 8.489797f, 8.489797f,
    8.489797f, 8.489797f, 8.408163f, 8.244898f, 8.163265f, 8.081633f, 7.9183674f, 7.836735f,
    7.755102f, 7.591837f, 7.5102043f, 7.428571f, 7.265306f, 7.183674f, 7.020408f, 6.7755103f,
    6.612245f, 6.367347f, 6.2040825f, 6.0408163f, 5.7959185f, 5.632653f, 5.4693875f, 5.2244897f,
    5.0612245f, 4.897959f, 4.6530614f, 4.4897957f, 4.2448974f, 4.0816326f, 3.8367348f, 3.5918367f,
    3.265306f, 3.0204082f, 2.7755103f, 2.5306122f, 2.2040815f, 1.9591837f, 1.7142853f, 0.8163267f,
};

// Shape for setting 1275, which ends the PAC section right after flag 1274, set to 1. It also has
// 256 points with a deduced bound, so replace values one for one. It starts at about 2.78, reaches
// zero at elements 22 and 23, bottoms out near -6.86 at elements 70 to 76, and comes back through
// zero at element 166 to a plateau near 2.5. The last eight points fall steeply, from -0.16 at
// element 248 to -5.71 at element 254 and then straight to -12 at element 255, so smoothing or
// resampling the tail would change the curve most there.
constexpr float kPACPEQ_2004[] = {
    2.7755103f, 2.7755103f, 2.6122448f, 2.6122448f, 2.6122448f, 2.3673472f, 2.3673472f, 2.3673472f,
    1.9591837f, 1.9591837f, 1.5510206f, 1.5510206f, 1.5510206f, 1.1428572f, 1.1428572f, 0.81632656f,
    0.81632656f, 0.5714286f, 0.5714286f, 0.3265306f, 0.3265306f, 0.1632653f, 0.0f, 0.0f,
    -0.1632653f, -0.1632653f, -0.3265306f, -0.5714286f, -0.5714286f, -0.7346939f, -0.81632656f, -1.0612245f,
    -1.0612245f, -1.2244898f, -1.3061224f, -1.4693878f, -1.6326531f, -1.7142857f, -1.7959183f, -1.9591837f,
    -2.122449f, -2.204082f, -2.367347f, -2.5306122f, -2.7755103f, -2.9387755f, -3.1020412f, -3.2653062f,
    -3.3469388f, -3.5102048f, -4.3265305f, -4.4897957f, -4.6530614f, -4.8163266f, -4.979592f, -5.142857f,
    -5.3061223f, -5.5510206f, -5.7142854f, -5.877551f, -6.0408163f, -6.2040815f, -6.367347f, -6.5306125f,
    -6.5306125f, -6.612245f, -6.693878f, -6.693878f, -6.693878f, -6.7755103f, -6.8571424f, -6.8571424f,
    -6.8571424f, -6.8571424f, -6.8571424f, -6.8571424f, -6.8571424f, -6.7755103f, -6.7755103f, -6.693878f,
    -6.612245f, -6.5306125f, -6.4489794f, -6.367347f, -6.2040815f, -6.122449f, -6.0408163f, -5.9591837f,
    -5.877551f, -5.7959185f, -5.7142854f, -5.632653f, -5.5510206f, -5.4693875f, -5.3061223f, -5.2244897f,
    -5.142857f, -5.0612245f, -4.979592f, -4.897959f, -4.8163266f, -4.734694f, -4.6530614f, -4.571429f,
    -4.408163f, -4.3265305f, -4.244898f, -4.163265f, -4.0816326f, -4.0000005f, -3.9183674f, -3.8367348f,
    -3.7551022f, -3.6734693f, -3.5102048f, -3.4285715f, -3.3469388f, -3.2653062f, -3.1836734f, -3.1020412f,
    -3.1020412f, -3.0204082f, -3.0204082f, -2.9387755f, -2.9387755f, -2.857143f, -2.7755103f, -2.7755103f,
    -2.6938775f, -2.6938775f, -2.6122448f, -2.6122448f, -2.5306122f, -2.5306122f, -2.4489799f, -2.367347f,
    -2.2857144f, -2.2040815f, -2.122449f, -2.0408163f, -1.9591842f, -1.8775511f, -1.7959183f, -1.7959183f,
    -1.7142863f, -1.6326531f, -1.5510204f, -1.4693878f, -1.3877552f, -1.3061224f, -1.2244898f, -1.1428572f,
    -1.0612245f, -0.97959185f, -0.8979592f, -0.81632656f, -0.7346939f, -0.6530612f, -0.6530612f, -0.5714293f,
    -0.48979592f, -0.40816328f, -0.3265306f, -0.24489796f, -0.1632653f, -0.08163265f, 0.0f, 0.08163265f,
    0.1632653f, 0.1632653f, 0.24489796f, 0.3265306f, 0.40816328f, 0.48979592f, 0.48979592f, 0.5714286f,
    0.6530614f, 0.7346939f, 0.81632656f, 0.8979592f, 0.8979592f, 0.97959185f, 1.0612245f, 1.1428572f,
    1.2244898f, 1.2244898f, 1.3061224f, 1.3877552f, 1.4693878f, 1.5510204f, 1.5510204f, 1.6326531f,
    1.7142857f, 1.7959183f, 1.8775511f, 1.9591837f, 1.9591837f, 2.0408163f, 2.122449f, 2.2040815f,
    2.2857144f, 2.2857144f, 2.3673472f, 2.4489799f, 2.4489799f, 2.530612f, 2.530612f, 2.530612f,
    2.530612f, 2.530612f, 2.530612f, 2.530612f, 2.530612f, 2.530612f, 2.530612f, 2.530612f,
    2.530612f, 2.4489799f, 2.4489799f, 2.4489799f, 2.4489799f, 2.4489799f, 2.4489799f, 2.4489799f,
    2.4489799f, 2.4489799f, 2.4489799f, 2.4489799f, 2.4489799f, 2.4489799f, 2.4489799f, 2.4489799f,
    2.4489799f, 2.4489799f, 2.4489799f, 2.4489799f, 2.3673472f, 2.2040815f, 2.0408163f, 1.8775511f,
    1.7142857f, 1.4693878f, 1.3061224f, 1.1428572f, 0.97959185f, 0.81632656f, 0.6530614f, 0.24489796f,
    -0.1632653f, -0.5714293f, -1.7142863f, -1.9591842f, -2.9387755f, -4.0000005f, -5.7142854f, -12.0f,
};

// Shape for setting 1004, sent right after flag 1003, which is 1. Its grid is finer than that of
// the two curves above: one step is 3/49, about 0.0612, so the top of 4.102041 near element 50 is
// 67 steps. Rounding shows in the last digits, with one step up stored as 0.0612249 and one step
// down as -0.0612241, so compare points with a tolerance rather than for equality. Element 113 is
// the one negative point; elements 114 to 174 are exactly zero, and so are the last four, 252 to
// 255.
constexpr float kEqPeq_2004[] = {
    0.1836734f, 0.1836734f, 0.3061227f, 0.3061227f, 0.3061227f, 0.6734694f, 0.6734694f, 0.6734694f,
    1.2244896f, 1.2244896f, 1.4693878f, 1.4693878f, 1.4693878f, 1.7142857f, 1.7142857f, 1.8367347f,
    1.8367347f, 2.0204082f, 2.0204082f, 2.2040815f, 2.2040815f, 2.3265307f, 2.4489796f, 2.4489796f,
    2.5714285f, 2.5714285f, 2.632653f, 2.6938775f, 2.6938775f, 2.8163266f, 2.877551f, 2.9387755f,
    2.9387755f, 3.0612245f, 3.122449f, 3.1836734f, 3.3061228f, 3.367347f, 3.4285715f, 3.489796f,
    3.5510204f, 3.6122448f, 3.6734693f, 3.7346938f, 3.7959185f, 3.857143f, 3.9183674f, 3.9795918f,
    4.0408163f, 4.102041f, 4.102041f, 4.102041f, 4.102041f, 4.0408163f, 4.102041f, 4.102041f,
    4.0408163f, 3.9795918f, 3.9183674f, 3.857143f, 3.7959185f, 3.7346938f, 3.6734693f, 3.6122448f,
    3.5510204f, 3.489796f, 3.4285715f, 3.367347f, 3.3061228f, 3.2448978f, 3.122449f, 3.0612245f,
    2.9387755f, 2.877551f, 2.8163266f, 2.6938775f, 2.632653f, 2.5714285f, 2.4489796f, 2.3877552f,
    2.2653062f, 2.2040815f, 2.142857f, 2.0204082f, 1.9591837f, 1.8367347f, 1.7755102f, 1.7142857f,
    1.5918367f, 1.5306122f, 1.4693878f, 1.3469387f, 1.2857143f, 1.1632653f, 1.1020408f, 1.0408163f,
    0.9183673f, 0.85714287f, 0.7959185f, 0.6734694f, 0.6122449f, 0.48979592f, 0.4285717f, 0.36734694f,
    0.3061227f, 0.3061227f, 0.24489796f, 0.1836734f, 0.12244898f, 0.12244898f, 0.0612249f, 0.0f,
    0.0f, -0.0612241f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0612249f,
    0.0612249f, 0.12244898f, 0.12244898f, 0.1836734f, 0.1836734f, 0.24489796f, 0.24489796f, 0.3061227f,
    0.3061227f, 0.36734694f, 0.36734694f, 0.4285717f, 0.4285717f, 0.48979592f, 0.48979592f, 0.5510204f,
    0.5510204f, 0.6122449f, 0.6122449f, 0.6734694f, 0.6734694f, 0.6734694f, 0.6734694f, 0.6734694f,
    0.6734694f, 0.6734694f, 0.6122449f, 0.5510204f, 0.48979592f, 0.4285717f, 0.36734694f, 0.36734694f,
    0.3061227f, 0.24489796f, 0.1836734f, 0.12244898f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f,
    0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f,
    0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f, 0.0612249f,
    0.12244898f, 0.1836734f, 0.24489796f, 0.24489796f, 0.3061227f, 0.36734694f, 0.4285717f, 0.48979592f,
    0.5510204f, 0.6122449f, 0.6122449f, 0.6734694f, 0.7346939f, 0.7959185f, 0.6734694f, 0.5510204f,
    0.4285717f, 0.3061227f, 0.1836734f, 0.0612249f, 0.0f, 0.0f, 0.0f, 0.0f,
};

// Shape for setting 565, the last entry of the Si2 section. The flag before it, 564, is 0, yet all
// 256 points are still listed, so setting that flag to 1 would bring in this shape and not a flat
// line. The curve dips to about -5.14 between elements 54 and 63, then jumps from -0.24 at element
// 80 to 2.78 at element 81, which is 37 steps of 4/49. It tops out at about 8.33 near element 108,
// settles on a long shelf near 3.5 and ends below zero at -0.41.
constexpr float kSi2PEQ_2004[] = {
    0.0f, 0.0f, 0.6530614f, 0.6530614f, 0.6530614f, 2.6938777f, 2.6938777f, 2.6938777f,
    3.1836734f, 3.1836734f, 2.6938777f, 2.6938777f, 2.6938777f, 2.122449f, 2.122449f, 1.6326531f,
    1.6326531f, 1.3061224f, 1.3061224f, 0.81632656f, 0.81632656f, 0.40816328f, 0.1632653f, 0.1632653f,
    -0.2448978f, -0.2448978f, -0.48979592f, -0.6530612f, -0.6530612f, -0.8979592f, -1.0612245f, -1.2244898f,
    -1.2244898f, -1.3877552f, -1.5510206f, -2.6122456f, -2.857143f, -3.1020408f, -3.4285715f, -3.673469f,
    -3.7551022f, -3.8367348f, -4.0f, -4.0816326f, -4.163265f, -4.244898f, -4.3265305f, -4.4897957f,
    -4.571429f, -4.6530614f, -4.734694f, -4.8163266f, -4.979592f, -5.061224f, -5.1428576f, -5.1428576f,
    -5.1428576f, -5.1428576f, -5.1428576f, -5.1428576f, -5.1428576f, -5.1428576f, -5.1428576f, -5.1428576f,
    -5.061224f, -5.061224f, -4.897959f, -4.734694f, -4.4897957f, -4.3265305f, -4.0f, -3.673469f,
    -3.3469388f, -3.0204082f, -2.6122456f, -2.2857144f, -1.9591837f, -1.6326531f, -1.3061228f, -0.81632656f,
    -0.2448978f, 2.7755103f, 3.1836734f, 3.6734693f, 4.0816326f, 4.4897957f, 4.897959f, 5.387755f,
    5.795918f, 5.9591837f, 6.2040815f, 6.367347f, 6.5306125f, 6.6938777f, 6.857143f, 7.102041f,
    7.265306f, 7.428571f, 7.6734695f, 7.836735f, 7.9999995f, 8.081633f, 8.163265f, 8.163265f,
    8.244898f, 8.32653f, 8.32653f, 8.32653f, 8.32653f, 8.32653f, 8.32653f, 8.32653f,
    8.32653f, 8.244898f, 8.081633f, 7.9999995f, 7.836735f, 7.755102f, 7.6734695f, 7.5102043f,
    7.428571f, 7.3469386f, 7.1836734f, 7.102041f, 7.020408f, 6.857143f, 6.7755103f, 6.612245f,
    6.5306125f, 6.4489794f, 6.285714f, 6.2040815f, 6.0408163f, 5.9591837f, 5.877551f, 5.714286f,
    5.632653f, 5.5510206f, 5.387755f, 5.3061223f, 5.2244897f, 5.0612245f, 4.979592f, 4.8163266f,
    4.734694f, 4.6530614f, 4.4897957f, 4.408163f, 4.244898f, 4.163265f, 4.0816326f, 3.9183674f,
    3.8367348f, 3.8367348f, 3.8367348f, 3.8367348f, 3.8367348f, 3.8367348f, 3.7551017f, 3.7551017f,
    3.6734693f, 3.6734693f, 3.6734693f, 3.6734693f, 3.5918367f, 3.5918367f, 3.5918367f, 3.5918367f,
    3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f,
    3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f,
    3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f,
    3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f,
    3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f,
    3.5102038f, 3.5102038f, 3.5102038f, 3.5102038f, 3.4285712f, 3.4285712f, 3.4285712f, 3.4285712f,
    3.4285712f, 3.4285712f, 3.4285712f, 3.4285712f, 3.4285712f, 3.3469388f, 3.3469388f, 3.2653062f,
    3.2653062f, 3.2653062f, 3.1836734f, 3.1836734f, 3.1020408f, 3.1020408f, 3.0204082f, 3.0204082f,
    3.0204082f, 2.9387755f, 2.9387755f, 2.857143f, 2.857143f, 2.7755103f, 2.7755103f, 2.7755103f,
    2.6938777f, 2.6938777f, 2.612245f, 2.612245f, 2.5306122f, 2.367347f, 2.2857144f, 2.122449f,
    2.0408163f, 1.7959183f, 1.5510204f, 1.3061224f, 1.1428572f, 0.8979592f, 0.6530614f, -0.4081635f,
};

// Shape for setting 2520, the entry that closes the last section. It has 64 points, not 256, so it
// can't be swapped with the other curves, and an index from one of them means a different place
// here. Just the first 24 points are non-zero: they stay near 11 for the first twelve, with the
// top of 11.368422 at element 8, then fall to 0.18 at element 23. Elements 24 to 63 are written
// out as zeros because the deduced bound counts them; trimming them would shorten the curve to 24
// points.
constexpr float kClPEQ_2004[] = {
    11.097744f, 11.278195f, 11.323308f, 11.323308f, 11.323308f, 11.278195f, 11.18797f, 11.052631f,
    11.368422f, 11.233083f, 11.233083f, 11.233083f, 10.466166f, 10.285714f, 10.015038f, 9.654136f,
    8.977444f, 6.9924817f, 5.8195486f, 4.917293f, 3.7894735f, 2.8421052f, 1.6240604f, 0.1804512f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

// Flat curve for setting 1895. The bound is written out here because empty braces give the
// compiler nothing to count; with 256 stated, value-initialisation sets each point to 0.0. If a
// real shape is entered later, fewer than 256 values would still compile and leave the tail at
// zero, whereas the curves with deduced bounds would become shorter.
constexpr float kPhEqPeq_2004[256] = {};

// Opens the body with three settings. Each entry pairs a setting id with its value, and the
// builder used, number, flag, text or curve, fixes the kind of value, so changing 540 from flag to
// number would change the kind and not just the value. The trailing comment is a label for readers
// that the compiler ignores; the id alone selects the setting. Setting 8, the neighbour of ids 6
// and 7, is not here but in the last section, so closeness of ids says nothing about where a
// setting belongs.
constexpr PresetStep kMainGains_2004[] = {
    number(6, 14.13f),                  // MainPreA
    number(7, 0.95f),                   // MainPosA
    flag(540, 1),                       // MainPosL
};

constexpr PresetStep kDeclipper_2004[] = {
    flag(351, 1),                       // DcEnable
    flag(356, 0),                       // DcAnalog
    flag(1546, 1),                      // DcMp3
    number(353, 1.0f),                  // DcMp3Smp
    number(352, 0.925f),                // DcMp3Mar
    flag(367, 1),                       // DcTiltOn
    flag(363, 1),                       // DcChkTil
    number(366, 0.0f),                  // DcTilDef
    number(368, -0.25f),                // DcTilMin
    number(369, 0.25f),                 // DcTilMax
    number(375, 0.027777778f),          // DcTilMov
    number(354, 2e+01f),                // DcQual
    number(355, 0.87f),                 // DcStepRd
    number(358, 0.11f),                 // DcMaxDis
    flag(365, 1),                       // DcForHi
    number(357, 3.0f),                  // DcMaxPk
    number(386, 0.9f),                  // DcIncStr
    number(387, 0.9f),                  // DcIncTxt
    number(359, 0.95f),                 // DcMarDef
    number(360, 0.79f),                 // DcMarLik
    flag(376, 1),                       // DcDynLik
    number(361, 0.66f),                 // DcMarMay
    flag(377, 1),                       // DcDynMay
    number(362, 4.09e+03f),             // DcNotBel
    number(364, 0.45f),                 // DcStrMar
    flag(381, 1),                       // DcShoMOn
    number(380, 0.27f),                 // DcShoMar
    number(373, 0.31f),                 // DcLMIgnL
    number(374, 0.62f),                 // DcLMIgnS
    text(371, "3"),                     // DcIfType
    number(372, 0.92f),                 // DcIfMar
    flag(370, 0),                       // DcChkSym
    number(382, 0.44f),                 // DcVeiNDw
    number(383, 1.16f),                 // DcVeiSDw
    number(384, 1.62f),                 // DcVeiS2N
    number(385, 0.9f),                  // DcVeiMar
};

// The DL settings. Flags 2782, 2783 and 2785 are all 0, while 2784 still carries 1.5. The value is
// given even with the flags off, so this body leaves no doubt about what setting 2784 holds if
// 2782 is later set to 1.
constexpr PresetStep kDelossifier_2004[] = {
    flag(2782, 0),                      // DLPrEnab
    flag(2783, 0),                      // DLPrDiff
    number(2784, 1.5f),                 // DLPrEff
    flag(2785, 0),                      // DLPrTEST
};

// Enabled by flag 11, with flag 12 at 0 and a base level at id 13. Ids 218 to 224 are seven
// separate settings that share one label with a %d placeholder, so tell them apart by id. Their
// values climb from 1.087 at id 218 to 5.628 at id 223 and then drop back to 5.054 at id 224. The
// last one being smaller is part of the data, so don't sort the values or check them for a steady
// rise.
constexpr PresetStep kNoiseGate_2004[] = {
    flag(11, 1),                        // NoisEnab
    flag(12, 0),                        // NoisDiff
    number(13, 0.029095307f),           // NoisLevl
    number(218, 1.0870092f),            // NoisLvl%d
    number(219, 1.3624573f),            // NoisLvl%d
    number(220, 1.6628101f),            // NoisLvl%d
    number(221, 2.5038078f),            // NoisLvl%d
    number(222, 3.7743351f),            // NoisLvl%d
    number(223, 5.6278496f),            // NoisLvl%d
    number(224, 5.05351f),              // NoisLvl%d
};

// The FmHi settings, with the enable flag 313 at 0. The five numbers after the two flags are still
// listed, so switching 313 to 1 would start from these figures. The ids run without a gap from 313
// to 319, unlike in many other sections here. Mind the written forms when editing: 1.5e+02f at id
// 317 is 150, while 2.5f at id 318 is two and a half.
constexpr PresetStep kFmHiss_2004[] = {
    flag(313, 0),                       // FmHiEnab
    flag(314, 0),                       // FmHiDiff
    number(315, 25.0f),                 // FmHiMed
    number(316, 2.0f),                  // FmHiMMul
    number(317, 1.5e+02f),              // FmHiRed
    number(318, 2.5f),                  // FmHiHist
    number(319, 7.5021214f),            // FmHiHiMe
};

// Nine entries come first, then seven groups, each walking nine bands. Within a group, a band's id
// is the base of its run plus the band index from 0: Mb3Frq of band 3 is 2204 + 3 = 2207, at
// 725.8. The steepness runs have gaps at the ends, so the first band has no 2214 and the last no
// 2232. Mb3Bands, id 2178, is 7, yet nine sets are written; keep the later two so the runs stay
// whole. Ids 2344 to 2352 hold decimals as text, where each character counts. The Mb3 and Si2
// labels recur in other sections with other ids.
constexpr PresetStep kZadozerEdovovuz2_2004[] = {
    flag(2176, 1),                      // Mb3Enab
    flag(2177, 0),                      // NDDiff
    number(2517, 0.40073544f),          // XpMultTt
    number(2178, 7.0f),                 // Mb3Bands
    number(2179, 0.0f),                 // Mb3Coup
    number(2180, 0.61f),                // Mb3LoLo
    number(2181, 0.61f),                // Mb3LoHi
    flag(2758, 0),                      // NDFlatTp
    number(2182, 0.0f),                 // Mb3Flat
    number(2264, 0.9132167f),           // XpMult
    number(2274, 0.2f),                 // XpDetct
    number(2265, 0.95593756f),          // XpMult
    number(2275, 0.2f),                 // XpDetct
    number(2266, 0.97339976f),          // XpMult
    number(2276, 0.19f),                // XpDetct
    number(2267, 0.9245564f),           // XpMult
    number(2277, 0.2f),                 // XpDetct
    number(2268, 0.89919335f),          // XpMult
    number(2278, 0.2f),                 // XpDetct
    number(2269, 0.8147212f),           // XpMult
    number(2279, 0.2f),                 // XpDetct
    number(2270, 0.653482f),            // XpMult
    number(2280, 0.2f),                 // XpDetct
    number(2271, 0.75198334f),          // XpMult
    number(2281, 0.2f),                 // XpDetct
    number(2272, 0.82233995f),          // XpMult
    number(2282, 0.2f),                 // XpDetct
    number(2434, 1e-05f),               // XpFoll
    number(2404, 0.4f),                 // XpSmR
    number(2414, 0.15f),                // XpSmR
    number(2424, 1.0f),                 // XpSmR
    number(2435, 1e-05f),               // XpFoll
    number(2405, 0.4f),                 // XpSmR
    number(2415, 0.15f),                // XpSmR
    number(2425, 1.0f),                 // XpSmR
    number(2436, 1e-05f),               // XpFoll
    number(2406, 0.4f),                 // XpSmR
    number(2416, 0.13f),                // XpSmR
    number(2426, 1.0f),                 // XpSmR
    number(2437, 1e-05f),               // XpFoll
    number(2407, 0.4f),                 // XpSmR
    number(2417, 0.1f),                 // XpSmR
    number(2427, 1.0f),                 // XpSmR
    number(2438, 1e-05f),               // XpFoll
    number(2408, 0.4f),                 // XpSmR
    number(2418, 0.1f),                 // XpSmR
    number(2428, 1.0f),                 // XpSmR
    number(2439, 1e-05f),               // XpFoll
    number(2409, 0.4f),                 // XpSmR
    number(2419, 0.1f),                 // XpSmR
    number(2429, 1.0f),                 // XpSmR
    number(2440, 1e-05f),               // XpFoll
    number(2410, 0.4f),                 // XpSmR
    number(2420, 0.13f),                // XpSmR
    number(2430, 1.0f),                 // XpSmR
    number(2441, 1e-05f),               // XpFoll
    number(2411, 0.4f),                 // XpSmR
    number(2421, 0.33f),                // XpSmR
    number(2431, 1.0f),                 // XpSmR
    number(2442, 1e-05f),               // XpFoll
    number(2412, 0.4f),                 // XpSmR
    number(2422, 0.5f),                 // XpSmR
    number(2432, 1.0f),                 // XpSmR
    flag(2314, 1),                      // Si2Diff
    number(2324, 1.0f),                 // XpRsLMul
    number(2334, 0.0f),                 // XpRsLMul
    text(2344, "0.015699999"),          // XpRsLMul
    number(2354, 2.5f),                 // XpRsLMul
    number(2444, 3.5f),                 // XpRsLMul
    flag(2315, 1),                      // Si2Diff
    number(2325, 1.0f),                 // XpRsLMul
    number(2335, 0.0f),                 // XpRsLMul
    text(2345, "0.0078"),               // XpRsLMul
    number(2355, 2.6f),                 // XpRsLMul
    number(2445, 3.5f),                 // XpRsLMul
    flag(2316, 1),                      // Si2Diff
    number(2326, 1.0f),                 // XpRsLMul
    number(2336, 0.0f),                 // XpRsLMul
    text(2346, "0.0077"),               // XpRsLMul
    number(2356, 2.7f),                 // XpRsLMul
    number(2446, 3.5f),                 // XpRsLMul
    flag(2317, 1),                      // Si2Diff
    number(2327, 1.0f),                 // XpRsLMul
    number(2337, 0.0f),                 // XpRsLMul
    text(2347, "0.0044"),               // XpRsLMul
    number(2357, 2.4f),                 // XpRsLMul
    number(2447, 3.5f),                 // XpRsLMul
    flag(2318, 1),                      // Si2Diff
    number(2328, 1.0f),                 // XpRsLMul
    number(2338, 0.0f),                 // XpRsLMul
    text(2348, "0.004"),                // XpRsLMul
    number(2358, 2.3f),                 // XpRsLMul
    number(2448, 3.5f),                 // XpRsLMul
    flag(2319, 1),                      // Si2Diff
    number(2329, 1.0f),                 // XpRsLMul
    number(2339, 0.0f),                 // XpRsLMul
    text(2349, "0.0032"),               // XpRsLMul
    number(2359, 2.3f),                 // XpRsLMul
    number(2449, 3.5f),                 // XpRsLMul
    flag(2320, 1),                      // Si2Diff
    number(2330, 1.0f),                 // XpRsLMul
    number(2340, 0.0f),                 // XpRsLMul
    text(2350, "0.0028"),               // XpRsLMul
    number(2360, 2.1f),                 // XpRsLMul
    number(2450, 3.5f),                 // XpRsLMul
    flag(2321, 1),                      // Si2Diff
    number(2331, 1.0f),                 // XpRsLMul
    number(2341, 0.0f),                 // XpRsLMul
    text(2351, "0.0024"),               // XpRsLMul
    number(2361, 1.9f),                 // XpRsLMul
    number(2451, 3.3f),                 // XpRsLMul
    flag(2322, 1),                      // Si2Diff
    number(2332, 1.0f),                 // XpRsLMul
    number(2342, 0.0f),                 // XpRsLMul
    text(2352, "0.0018"),               // XpRsLMul
    number(2362, 1.7f),                 // XpRsLMul
    number(2452, 2.9f),                 // XpRsLMul
    number(2364, 0.20208298f),          // XpSmL
    number(2374, 0.01f),                // XpSmR
    number(2365, 0.40866533f),          // XpSmL
    number(2375, 0.02f),                // XpSmR
    number(2366, 0.43228582f),          // XpSmL
    number(2376, 0.031517293f),         // XpSmR
    number(2367, 0.49999997f),          // XpSmL
    number(2377, 0.044898674f),         // XpSmR
    number(2368, 0.7435049f),           // XpSmL
    number(2378, 0.0430715f),           // XpSmR
    number(2369, 0.77322143f),          // XpSmL
    number(2379, 0.047736272f),         // XpSmR
    number(2370, 0.8f),                 // XpSmL
    number(2380, 0.06849035f),          // XpSmR
    number(2371, 0.85f),                // XpSmL
    number(2381, 0.08f),                // XpSmR
    number(2372, 0.9f),                 // XpSmL
    number(2382, 0.09f),                // XpSmR
    number(2204, 46.30255f),            // Mb3Frq%02d
    number(2224, 12.0f),                // Mb3Steep
    number(2759, 0.75f),                // NDFlatV
    number(2205, 91.47525f),            // Mb3Frq%02d
    number(2215, 6.0f),                 // Mb3Steep
    number(2225, 16.0f),                // Mb3Steep
    number(2760, 0.75f),                // NDFlatV
    number(2206, 196.64749f),           // Mb3Frq%02d
    number(2216, 14.0f),                // Mb3Steep
    number(2226, 25.0f),                // Mb3Steep
    number(2761, 0.75f),                // NDFlatV
    number(2207, 725.80695f),           // Mb3Frq%02d
    number(2217, 26.0f),                // Mb3Steep
    number(2227, 17.0f),                // Mb3Steep
    number(2762, 0.75f),                // NDFlatV
    number(2208, 1866.4514f),           // Mb3Frq%02d
    number(2218, 16.0f),                // Mb3Steep
    number(2228, 32.0f),                // Mb3Steep
    number(2763, 0.75f),                // NDFlatV
    number(2209, 6077.707f),            // Mb3Frq%02d
    number(2219, 23.0f),                // Mb3Steep
    number(2229, 29.0f),                // Mb3Steep
    number(2764, 0.75f),                // NDFlatV
    number(2210, 13907.952f),           // Mb3Frq%02d
    number(2220, 17.0f),                // Mb3Steep
    number(2230, 23.0f),                // Mb3Steep
    number(2765, 0.75f),                // NDFlatV
    number(2211, 1.8e+04f),             // Mb3Frq%02d
    number(2221, 27.0f),                // Mb3Steep
    number(2231, 21.0f),                // Mb3Steep
    number(2766, 0.75f),                // NDFlatV
    number(2212, 2.1e+04f),             // Mb3Frq%02d
    number(2222, 23.0f),                // Mb3Steep
    number(2767, 0.75f),                // NDFlatV
    number(2234, 0.0f),                 // NDChSe
    text(2244, "Peak"),                 // NDDete
    number(2254, 0.9f),                 // NDLook
    number(2235, 0.0f),                 // NDChSe
    text(2245, "Peak"),                 // NDDete
    number(2255, 0.9f),                 // NDLook
    number(2236, 0.0f),                 // NDChSe
    text(2246, "Peak"),                 // NDDete
    number(2256, 0.9f),                 // NDLook
    number(2237, 0.0f),                 // NDChSe
    text(2247, "Peak"),                 // NDDete
    number(2257, 0.9f),                 // NDLook
    number(2238, 0.0f),                 // NDChSe
    text(2248, "Peak"),                 // NDDete
    number(2258, 0.9f),                 // NDLook
    number(2239, 0.0f),                 // NDChSe
    text(2249, "Peak"),                 // NDDete
    number(2259, 0.9f),                 // NDLook
    number(2240, 0.0f),                 // NDChSe
    text(2250, "Peak"),                 // NDDete
    number(2260, 0.9f),                 // NDLook
    number(2241, 0.0f),                 // NDChSe
    text(2251, "Peak"),                 // NDDete
    number(2261, 0.9f),                 // NDLook
    number(2242, 0.0f),                 // NDChSe
    text(2252, "Peak"),                 // NDDete
    number(2262, 0.9f),                 // NDLook
    number(2621, 1e+01f),               // NDRmsBS
    number(2631, 1.5678f),              // NDPkBV
    number(2641, 1.6e+02f),             // NDPkBS
    number(2651, 3.0f),                 // NDPkBP
    number(2622, 1e+01f),               // NDRmsBS
    number(2632, 1.5678f),              // NDPkBV
    number(2642, 1.6e+02f),             // NDPkBS
    number(2652, 3.0f),                 // NDPkBP
    number(2623, 1e+01f),               // NDRmsBS
    number(2633, 1.5678f),              // NDPkBV
    number(2643, 1.6e+02f),             // NDPkBS
    number(2653, 3.0f),                 // NDPkBP
    number(2624, 1e+01f),               // NDRmsBS
    number(2634, 1.5678f),              // NDPkBV
    number(2644, 1.6e+02f),             // NDPkBS
    number(2654, 3.0f),                 // NDPkBP
    number(2625, 1e+01f),               // NDRmsBS
    number(2635, 1.5678f),              // NDPkBV
    number(2645, 1.6e+02f),             // NDPkBS
    number(2655, 3.0f),                 // NDPkBP
    number(2626, 1e+01f),               // NDRmsBS
    number(2636, 1.5678f),              // NDPkBV
    number(2646, 1.6e+02f),             // NDPkBS
    number(2656, 3.0f),                 // NDPkBP
    number(2627, 1e+01f),               // NDRmsBS
    number(2637, 1.5678f),              // NDPkBV
    number(2647, 1.6e+02f),             // NDPkBS
    number(2657, 3.0f),                 // NDPkBP
    number(2628, 1e+01f),               // NDRmsBS
    number(2638, 1.5678f),              // NDPkBV
    number(2648, 1.6e+02f),             // NDPkBS
    number(2658, 3.0f),                 // NDPkBP
    number(2629, 1e+01f),               // NDRmsBS
    number(2639, 1.5678f),              // NDPkBV
    number(2649, 1.6e+02f),             // NDPkBS
    number(2659, 3.0f),                 // NDPkBP
};

// Switched on by flag 25. Two up and down pairs are interleaved: 29 with 31, then 30 with 32, each
// followed by its AgRmPA value at 256 or 378. The pairs are not scaled alike: in the first, down
// is about 30 times up, 0.000208634 against 6.985e-06; in the second, up is about 291 times down,
// 1.573e-05 against 5.4e-08. So don't derive one pair from the other. Flag 1547 turns on the curve
// that follows it. Flag 2728 is 1 for the AgSepB values, while 2748 is 0 and the five numbers
// after it are still written.
constexpr PresetStep kPreCompressor_2004[] = {
    flag(25, 1),                        // AgEnable
    number(27, 43675.062f),             // AgTarget
    flag(2608, 0),                      // AgMatrix
    number(2609, 0.5f),                 // AgMatSte
    number(2610, 0.0f),                 // AgMatStM
    flag(2611, 1),                      // AgMatSMx
    flag(330, 0),                       // AgGateBf
    number(274, 37077.406f),            // AgGate
    number(432, 1.78f),                 // AgJmpTr
    number(433, 1.45f),                 // AgJmpSt
    number(444, 0.0f),                  // AgLoudVo
    flag(276, 0),                       // Ag1770Hd
    flag(337, 0),                       // Ag1770Bs
    flag(431, 1),                       // AgBS412
    number(350, 0.7f),                  // AgStart
    number(338, 0.0f),                  // AgUpPush
    number(254, 1.0f),                  // AgBands
    number(29, 6.985e-06f),             // AgUp_B%02d
    number(31, 0.000208634f),           // AgDn_B%02d
    number(256, 5.0f),                  // AgRmPA1
    number(30, 1.573e-05f),             // AgUp_B%02d
    number(32, 5.4e-08f),               // AgDn_B%02d
    number(378, 5.0f),                  // AgRmPA2
    flag(2593, 1),                      // AgImpRel
    text(2594, "Follow latency"),       // AgBLat
    number(277, 0.3f),                  // AgChSep
    flag(339, 1),                       // AgRmPMo
    number(255, 0.65f),                 // AgRelHi
    number(270, 3.0f),                  // AgRelMHi
    number(291, 0.5f),                  // AgBasLcS
    number(271, 0.33f),                 // AgReVHi
    flag(1547, 1),                      // AgPeqOn
    curve(1548, kAgPEQ_2004),           // AgPEQ
    flag(2728, 1),                      // AgSepBOn
    flag(2745, 0),                      // AgSepBDf
    number(2747, 0.45f),                // AgSepOff
    number(2731, 1.2f),                 // AgSepBXL
    number(2729, 9e+01f),               // AgSepBFr
    number(2730, 12.0f),                // AgSepBFS
    number(2754, 11.981498f),           // AgSepBIR
    flag(2748, 0),                      // AHSepHOn
    number(2749, 1.5f),                 // AHSepOff
    number(2750, 4.0f),                 // AHSepHXL
    number(2751, 4e+03f),               // AHSepHFr
    number(2752, 6.0f),                 // AHSepHFS
    number(2753, 1e+01f),               // AgSepHIR
};

// The Ab settings, off through flag 340, with four tuning values kept behind it. The down figure
// at id 343 is about nine times the up figure at id 342, 0.0001943 against 2.1303e-05. Figures
// this small are easy to spoil by one exponent digit, so check the ratio after an edit. This
// section has its own enable flag, separate from flag 25 of the section before it, which is 1.
constexpr PresetStep kPreCompressorBass_2004[] = {
    flag(340, 0),                       // AbEnab
    number(341, 2.0f),                  // AbRelMax
    number(342, 2.1303e-05f),           // AbUp
    number(343, 0.0001943f),            // AbDn
    number(344, 2.0f),                  // AbRmPA
};

// Enabled by flag 1260 and closed by flag 1274 and its curve. Setting 1265 comes before 1264, and
// the two values are far apart, 25.3 and 6250, so filling them in by ascending id would swap them
// with a large effect. Two labels appear twice: PACDyRi is 1.0 at id 1272 and 0.0 at id 1273, and
// PACB1770 is 1 at id 1270 and 0 at id 1271. Search by id, since a label can't tell them apart.
// The detector at id 1532 is chosen by text, "RMS (improved)", where spelling, spaces and brackets
// are part of the value.
constexpr PresetStep kPostAgcCompressor_2004[] = {
    flag(1260, 1),                      // PACEnab
    flag(1261, 0),                      // PACDiff
    number(1885, 1e+01f),               // Si1Aggr
    number(1263, 1e+03f),               // PACRat
    number(1265, 25.308153f),           // PACDwn
    number(1264, 6250.005f),            // PACUps
    number(1533, 0.0f),                 // PACBrak
    number(2456, 1.5f),                 // PACAtGa
    number(2457, 0.5f),                 // PACRlGa
    number(2493, 0.6f),                 // PACUpTr
    number(2716, 0.5f),                 // PACSpri
    number(1262, 0.5f),                 // PACThre
    number(1267, 0.0f),                 // PACKnee
    number(1266, 0.1f),                 // PACGat
    number(1268, 250926.67f),           // PACLim
    number(2701, 7e+01f),               // PACLimRl
    number(1269, 0.0f),                 // PACChSe
    text(1532, "RMS (improved)"),       // PACDete
    number(1531, 0.6f),                 // PACFB
    number(1877, 0.2f),                 // PACLook
    number(2505, 0.01f),                // Si1LimD
    flag(1808, 1),                      // PACFAOn
    number(1809, 1.25f),                // PACFARat
    number(1854, 1.0f),                 // PACFMin
    number(1850, 70.36522f),            // PACFAttF
    number(1851, 1.0f),                 // PACFRelF
    number(1272, 1.0f),                 // PACDyRi
    number(1273, 0.0f),                 // PACDyRi
    number(2613, 1e+01f),               // PACRmsBS
    number(2614, 1.5678f),              // PACPkBV
    number(2615, 1.6e+02f),             // PACPkBS
    number(2616, 3.0f),                 // PACPkBP
    flag(1270, 1),                      // PACB1770
    flag(1271, 0),                      // PACB1770
    flag(1274, 1),                      // PACPeqOn
    curve(1275, kPACPEQ_2004),          // PACPEQ
};

// One section flag, 14, is followed by three parts with their own flags: 225 and 227 are 1, and
// 226 is 0 with its values still listed after it. Labels repeat with different values, so check
// the id: StBoMxIn is 1.35 at id 229 and 1.0 at id 230, and StImPhas is 0.0 at id 23 and 0.99 at
// id 19. The low ids 14 to 24 are spread among those from 225 up, and within the last part they
// run 23, 19, 22, 21, 20, 24, so the listing can't be rebuilt by counting upwards.
constexpr PresetStep kStereo_2004[] = {
    flag(14, 1),                        // StEnable
    flag(225, 1),                       // StAzimEn
    number(17, 6e+01f),                 // StAzLim
    number(18, 0.4f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 0),                       // StBoAbov
    number(228, 1.0f),                  // StBoStr
    number(229, 1.35f),                 // StBoMxIn
    number(230, 1.0f),                  // StBoMxIn
    flag(226, 0),                       // StImagEn
    flag(15, 0),                        // StImDiff
    flag(16, 0),                        // StImCBas
    number(23, 0.0f),                   // StImPhas
    number(19, 0.99f),                  // StImPhas
    number(22, 1.0f),                   // StImWidt
    number(21, 0.25f),                  // StImMxPh
    number(20, 1.0f),                   // StImLim
    number(24, 0.0f),                   // StImStSt
};

// Two settings that carry the St prefix but form a section of their own, so look here and not in
// the stereo section above for ids 543 and 97. The flag is 1 while the number is 0.0. The 0.0 is
// written as a float literal through number, not as a flag, so it can take fractions when it is
// changed.
constexpr PresetStep kChannelDelay_2004[] = {
    flag(543, 1),                       // StAzFake
    number(97, 0.0f),                   // StAzChan
};

// The smallest pairing of a switch and a shape: flag 1003 is 1, and the 256 points of kEqPeq_2004
// follow under id 1004. To silence this equaliser, the flag is the single value to change, and the
// shape can stay as it is. The array has to be defined above this point, because a constexpr
// initialiser can only use names already declared.
constexpr PresetStep kEqualizer_2004[] = {
    flag(1003, 1),                      // EqOn
    curve(1004, kEqPeq_2004),           // EqPeq
};

constexpr PresetStep kMultibandCompressor3_2004[] = {
    flag(828, 1),                       // Mb3Enab
    number(1890, 1.0f),                 // Mb3Dens
    number(1891, 0.99397993f),          // Mb3Aggr
    number(830, 27.923565f),            // Mb3Drive
    number(831, 0.09f),                 // Mb3Amp
    number(1804, 1.0060402f),           // Mb3AttM
    number(1805, 2.2830424f),           // Mb3RelM
    number(1882, 0.99397993f),          // Mb3ReHM
    number(829, 6.0f),                  // Mb3Bands
    number(1879, 0.0f),                 // Mb3Coup
    number(1880, 0.0f),                 // Mb3LoLo
    number(1881, 1.0f),                 // Mb3LoHi
    number(1866, 0.0f),                 // Mb3Flat
    flag(2770, 1),                      // Mb3FlatTp
    number(2480, 0.0f),                 // Mb3Flat
    flag(1893, 1),                      // Mb3HiMed
    number(833, 42.64301f),             // Mb3Frq%02d
    number(903, 1e+03f),                // Si2Rat
    number(913, 721.6611f),             // Si2Dwn
    number(923, 655.48f),               // Si2Ups
    number(933, 0.0f),                  // Si2Brak
    number(834, 79.98172f),             // Mb3Frq%02d
    number(904, 5.453239f),             // Si2Rat
    number(914, 252.8168f),             // Si2Dwn
    number(924, 222.66412f),            // Si2Ups
    number(934, 0.0f),                  // Si2Brak
    number(835, 266.77542f),            // Mb3Frq%02d
    number(905, 5.111112f),             // Si2Rat
    number(915, 327.33267f),            // Si2Dwn
    number(925, 227.51202f),            // Si2Ups
    number(935, 0.0f),                  // Si2Brak
    number(836, 940.7026f),             // Mb3Frq%02d
    number(906, 5.5089507f),            // Si2Rat
    number(916, 243.25392f),            // Si2Dwn
    number(926, 142.45892f),            // Si2Ups
    number(936, 0.0f),                  // Si2Brak
    number(837, 3777.625f),             // Mb3Frq%02d
    number(907, 5.5061316f),            // Si2Rat
    number(917, 307.6635f),             // Si2Dwn
    number(927, 485.83377f),            // Si2Ups
    number(937, 0.0f),                  // Si2Brak
    number(838, 12765.443f),            // Mb3Frq%02d
    number(908, 5.5061316f),            // Si2Rat
    number(918, 504.55426f),            // Si2Dwn
    number(928, 541.4741f),             // Si2Ups
    number(938, 0.0f),                  // Si2Brak
    number(839, 1.725e+04f),            // Mb3Frq%02d
    number(909, 995.01f),               // Si2Rat
    number(919, 0.0f),                  // Si2Dwn
    number(929, 0.001f),                // Si2Ups
    number(939, 0.0f),                  // Si2Brak
    number(840, 1.95e+04f),             // Mb3Frq%02d
    number(910, 1e+03f),                // Si2Rat
    number(920, 0.0f),                  // Si2Dwn
    number(930, 0.001f),                // Si2Ups
    number(940, 0.0f),                  // Si2Brak
    number(841, 2.175e+04f),            // Mb3Frq%02d
    number(911, 1e+03f),                // Si2Rat
    number(921, 0.0f),                  // Si2Dwn
    number(931, 0.001001409f),          // Si2Ups
    number(941, 0.0f),                  // Si2Brak
    number(893, 19909.926f),            // Mb3Thre
    number(943, 0.0f),                  // Si2Knee
    number(953, 512.0f),                // Mb3Gat
    number(963, 101758.21f),            // Mb3Lim
    number(2703, 7e+01f),               // Mb3LimRl
    number(863, 0.94f),                 // Mb3AmpO
    number(894, 11102.01f),             // Mb3Thre
    number(944, 0.0f),                  // Si2Knee
    number(954, 131072.0f),             // Mb3Gat
    number(964, 251615.66f),            // Mb3Lim
    number(2704, 7e+01f),               // Mb3LimRl
    number(864, 1.21f),                 // Mb3AmpO
    number(895, 9583.154f),             // Mb3Thre
    number(945, 0.0f),                  // Si2Knee
    number(955, 2683.8716f),            // Mb3Gat
    number(965, 158848.56f),            // Mb3Lim
    number(2705, 6.1056237f),           // Mb3LimRl
    number(865, 1.0f),                  // Mb3AmpO
    number(896, 9162.761f),             // Mb3Thre
    number(946, 0.0f),                  // Si2Knee
    number(956, 2227.3984f),            // Mb3Gat
    number(966, 100397.305f),           // Mb3Lim
    number(2706, 5.8506503f),           // Mb3LimRl
    number(866, 1.0f),                  // Mb3AmpO
    number(897, 8192.0f),               // Mb3Thre
    number(947, 0.0f),                  // Si2Knee
    number(957, 1602.1786f),            // Mb3Gat
    number(967, 53733.918f),            // Mb3Lim
    number(2707, 3.137941f),            // Mb3LimRl
    number(867, 1.03f),                 // Mb3AmpO
    number(898, 7498.5986f),            // Mb3Thre
    number(948, 0.0f),                  // Si2Knee
    number(958, 1143.6023f),            // Mb3Gat
    number(968, 52236.15f),             // Mb3Lim
    number(2708, 2.751101f),            // Mb3LimRl
    number(868, 1.22f),                 // Mb3AmpO
    number(899, 5.2e+02f),              // Mb3Thre
    number(949, 0.0f),                  // Si2Knee
    number(959, 0.1f),                  // Mb3Gat
    number(969, 8192.0f),               // Mb3Lim
    number(2709, 0.001f),               // Mb3LimRl
    number(869, 0.0f),                  // Mb3AmpO
    number(900, 5.2e+02f),              // Mb3Thre
    number(950, 0.0f),                  // Si2Knee
    number(960, 0.1f),                  // Mb3Gat
    number(970, 8192.0f),               // Mb3Lim
    number(2710, 0.001f),               // Mb3LimRl
    number(870, 0.0f),                  // Mb3AmpO
    number(901, 1.0f),                  // Mb3Thre
    number(951, 0.0f),                  // Si2Knee
    number(961, 0.1f),                  // Mb3Gat
    number(971, 8192.0f),               // Mb3Lim
    number(2711, 0.001f),               // Mb3LimRl
    number(871, 0.0f),                  // Mb3AmpO
    number(2460, 4.15f),                // MbAtGa
    number(2470, 1.0f),                 // MbRlGa
    number(2495, 0.2f),                 // Si2UpTr
    number(2718, 0.5f),                 // MB3Spri
    number(2461, 2.9f),                 // MbAtGa
    number(2471, 1.0f),                 // MbRlGa
    number(2496, 0.5f),                 // Si2UpTr
    number(2719, 0.66f),                // MB3Spri
    number(2462, 1.6f),                 // MbAtGa
    number(2472, 1.0f),                 // MbRlGa
    number(2497, 0.2f),                 // Si2UpTr
    number(2720, 0.55f),                // MB3Spri
    number(2463, 1.7f),                 // MbAtGa
    number(2473, 1.0f),                 // MbRlGa
    number(2498, 0.2f),                 // Si2UpTr
    number(2721, 0.45f),                // MB3Spri
    number(2464, 2.0f),                 // MbAtGa
    number(2474, 1.0f),                 // MbRlGa
    number(2499, 0.3f),                 // Si2UpTr
    number(2722, 0.67f),                // MB3Spri
    number(2465, 1.9f),                 // MbAtGa
    number(2475, 1.0f),                 // MbRlGa
    number(2500, 0.6f),                 // Si2UpTr
    number(2723, 0.73f),                // MB3Spri
    number(2466, 3.05f),                // MbAtGa
    number(2476, 0.5f),                 // MbRlGa
    number(2501, 0.0f),                 // Si2UpTr
    number(2724, 0.0f),                 // MB3Spri
    number(2467, 0.5f),                 // MbAtGa
    number(2477, 0.5f),                 // MbRlGa
    number(2502, 0.0f),                 // Si2UpTr
    number(2725, 0.0f),                 // MB3Spri
    number(2468, 0.5f),                 // MbAtGa
    number(2478, 0.5f),                 // MbRlGa
    number(2503, 0.0f),                 // Si2UpTr
    number(2726, 0.0f),                 // MB3Spri
    flag(1810, 0),                      // Mb3FAOn
    number(1820, 1.1f),                 // Mb3FARat
    number(1830, 0.0f),                 // Mb3FAttF
    number(1840, 1.0f),                 // Mb3FRelF
    number(1856, 1.0f),                 // Mb3FMin
    flag(1811, 0),                      // Mb3FAOn
    number(1821, 1.3826799f),           // Mb3FARat
    number(1831, 33.00448f),            // Mb3FAttF
    number(1841, 1.8613198f),           // Mb3FRelF
    number(1857, 1.0f),                 // Mb3FMin
    flag(1812, 0),                      // Mb3FAOn
    number(1822, 2.559905f),            // Mb3FARat
    number(1832, 0.0f),                 // Mb3FAttF
    number(1842, 1.1961854f),           // Mb3FRelF
    number(1858, 1.0f),                 // Mb3FMin
    flag(1813, 0),                      // Mb3FAOn
    number(1823, 1.89224f),             // Mb3FARat
    number(1833, 5.32185f),             // Mb3FAttF
    number(1843, 1.5306005f),           // Mb3FRelF
    number(1859, 1.0f),                 // Mb3FMin
    flag(1814, 0),                      // Mb3FAOn
    number(1824, 1.5572912f),           // Mb3FARat
    number(1834, 4.377673f),            // Mb3FAttF
    number(1844, 1.4062408f),           // Mb3FRelF
    number(1860, 1.0001725f),           // Mb3FMin
    flag(1815, 0),                      // Mb3FAOn
    number(1825, 1.5392022f),           // Mb3FARat
    number(1835, 3.6886852f),           // Mb3FAttF
    number(1845, 1.2285104f),           // Mb3FRelF
    number(1861, 1.0f),                 // Mb3FMin
    flag(1816, 0),                      // Mb3FAOn
    number(1826, 1.5512347f),           // Mb3FARat
    number(1836, 3.5874736f),           // Mb3FAttF
    number(1846, 1.0998614f),           // Mb3FRelF
    number(1862, 1.0f),                 // Mb3FMin
    flag(1817, 0),                      // Mb3FAOn
    number(1827, 1.2953676f),           // Mb3FARat
    number(1837, 2.7e-08f),             // Mb3FAttF
    number(1847, 1.0f),                 // Mb3FRelF
    number(1863, 1.0f),                 // Mb3FMin
    flag(1818, 0),                      // Mb3FAOn
    number(1828, 1.25f),                // Mb3FARat
    number(1838, 0.0f),                 // Mb3FAttF
    number(1848, 1.0f),                 // Mb3FRelF
    number(1864, 1.0f),                 // Mb3FMin
    number(993, 1e+01f),                // Mb3Steep
    number(2771, 0.72f),                // Mb3FlatV
    number(994, 21.0f),                 // Mb3Steep
    number(2772, 0.92f),                // Mb3FlatV
    number(984, 8.0f),                  // Mb3Steep
    number(995, 22.0f),                 // Mb3Steep
    number(2773, 0.74f),                // Mb3FlatV
    number(985, 21.0f),                 // Mb3Steep
    number(996, 26.0f),                 // Mb3Steep
    number(2774, 0.73f),                // Mb3FlatV
    number(986, 24.0f),                 // Mb3Steep
    number(997, 31.0f),                 // Mb3Steep
    number(2775, 0.75f),                // Mb3FlatV
    number(987, 26.0f),                 // Mb3Steep
    number(998, 29.0f),                 // Mb3Steep
    number(2776, 0.94f),                // Mb3FlatV
    number(988, 2e+01f),                // Mb3Steep
    number(999, 23.0f),                 // Mb3Steep
    number(2777, 0.75f),                // Mb3FlatV
    number(989, 15.0f),                 // Mb3Steep
    number(1000, 21.0f),                // Mb3Steep
    number(2778, 0.75f),                // Mb3FlatV
    number(990, 27.0f),                 // Mb3Steep
    number(2779, 0.75f),                // Mb3FlatV
    number(991, 23.0f),                 // Mb3Steep
    number(853, 0.3f),                  // Mb3ChSe
    text(873, "RMS (improved)"),        // Mb3Dete
    number(883, 0.87f),                 // Mb3FB
    number(1867, 4.0f),                 // Mb3Look
    number(2507, 0.01f),                // Mb3LimD
    number(854, 0.3f),                  // Mb3ChSe
    text(874, "RMS (improved)"),        // Mb3Dete
    number(884, 0.96f),                 // Mb3FB
    number(1868, 2.9f),                 // Mb3Look
    number(2508, 0.01f),                // Mb3LimD
    number(855, 0.2f),                  // Mb3ChSe
    text(875, "RMS (improved)"),        // Mb3Dete
    number(885, 0.93f),                 // Mb3FB
    number(1869, 0.9f),                 // Mb3Look
    number(2509, 0.01f),                // Mb3LimD
    number(856, 0.2f),                  // Mb3ChSe
    text(876, "RMS (improved)"),        // Mb3Dete
    number(886, 0.93f),                 // Mb3FB
    number(1870, 0.3f),                 // Mb3Look
    number(2510, 0.01f),                // Mb3LimD
    number(857, 0.25f),                 // Mb3ChSe
    text(877, "RMS (improved)"),        // Mb3Dete
    number(887, 0.88f),                 // Mb3FB
    number(1871, 0.1f),                 // Mb3Look
    number(2511, 0.01f),                // Mb3LimD
    number(858, 0.25f),                 // Mb3ChSe
    text(878, "RMS (improved)"),        // Mb3Dete
    number(888, 0.64f),                 // Mb3FB
    number(1872, 0.1f),                 // Mb3Look
    number(2512, 0.01f),                // Mb3LimD
    number(859, 0.15f),                 // Mb3ChSe
    text(879, "Peak"),                  // Mb3Dete
    number(889, 0.0f),                  // Mb3FB
    number(1873, 0.9f),                 // Mb3Look
    number(2513, 0.01f),                // Mb3LimD
    number(860, 0.0f),                  // Mb3ChSe
    text(880, "Peak"),                  // Mb3Dete
    number(890, 0.0f),                  // Mb3FB
    number(1874, 0.0f),                 // Mb3Look
    number(2514, 0.03f),                // Mb3LimD
    number(861, 0.0f),                  // Mb3ChSe
    text(881, "Peak"),                  // Mb3Dete
    number(891, 0.0f),                  // Mb3FB
    number(1875, 0.0f),                 // Mb3Look
    number(2515, 0.03f),                // Mb3LimD
    number(2661, 21.5f),                // MB3RmsBS
    number(2671, 1.5678f),              // MB3PkBV
    number(2681, 1.6e+02f),             // MB3PkBS
    number(2691, 3.0f),                 // MB3PkBP
    number(2662, 9.5f),                 // MB3RmsBS
    number(2672, 1.47f),                // MB3PkBV
    number(2682, 1.6e+02f),             // MB3PkBS
    number(2692, 3.0f),                 // MB3PkBP
    number(2663, 8.5f),                 // MB3RmsBS
    number(2673, 1.5678f),              // MB3PkBV
    number(2683, 1.6e+02f),             // MB3PkBS
    number(2693, 3.0f),                 // MB3PkBP
    number(2664, 6.0f),                 // MB3RmsBS
    number(2674, 1.5678f),              // MB3PkBV
    number(2684, 1.6e+02f),             // MB3PkBS
    number(2694, 3.0f),                 // MB3PkBP
    number(2665, 4.6f),                 // MB3RmsBS
    number(2675, 1.5678f),              // MB3PkBV
    number(2685, 1.6e+02f),             // MB3PkBS
    number(2695, 3.0f),                 // MB3PkBP
    number(2666, 2.208609f),            // MB3RmsBS
    number(2676, 1.5678f),              // MB3PkBV
    number(2686, 1.6e+02f),             // MB3PkBS
    number(2696, 3.0f),                 // MB3PkBP
    number(2667, 2.181399f),            // MB3RmsBS
    number(2677, 1.5678f),              // MB3PkBV
    number(2687, 1.6e+02f),             // MB3PkBS
    number(2697, 3.0f),                 // MB3PkBP
    number(2668, 2.1604686f),           // MB3RmsBS
    number(2678, 1.5678f),              // MB3PkBV
    number(2688, 1.6e+02f),             // MB3PkBS
    number(2698, 3.0f),                 // MB3PkBP
    number(2669, 2.1438682f),           // MB3RmsBS
    number(2679, 1.5678f),              // MB3PkBV
    number(2689, 1.6e+02f),             // MB3PkBS
    number(2699, 3.0f),                 // MB3PkBP
};

// Off through flag 33, but complete: nineteen shared entries, then ten bands of six. A band's ids
// are 320, 75, 35, 45, 55 and 65 plus its index, so index 5 uses 325, 80, 40, 50, 60 and 70. The
// runs touch each other: 44 is the last MbMax and 45 the first MbUp, so an index of 10 would land
// silently in the next quantity. The frequencies rise from 54.7 to 12921.8 and should be kept in
// rising order. The up and down values have no fixed ratio: down is about 7 times up in the first
// band and about 130 times in the last.
constexpr PresetStep kMultibandCompressor_2004[] = {
    flag(33, 0),                        // MbEnable
    flag(34, 0),                        // MbDiff
    flag(91, 1),                        // MbEnEq
    flag(92, 0),                        // MbEnEqBf
    flag(90, 1),                        // MbEnClip
    number(85, 0.4f),                   // MbComLim
    flag(290, 1),                       // MbFlat
    number(405, 1.2f),                  // MbVoicPr
    number(455, 1.0f),                  // MbVoicB1
    number(456, 7.0f),                  // MbVoicB2
    number(406, 0.23f),                 // MbLckB12
    flag(334, 1),                       // MbSteeOn
    number(331, 0.59f),                 // MbSteep
    flag(87, 1),                        // MbPost
    flag(88, 0),                        // MbLinkAt
    flag(89, 0),                        // MbLinkDc
    number(93, 1.0f),                   // MbFiMax
    number(94, 0.23633708f),            // MbFiDow
    number(95, 2e+01f),                 // MbFiClp
    number(320, 54.701233f),            // MbFrqB%02d
    number(75, 1.3562274f),             // MbEquB%02d
    number(35, 5149.0f),                // MbMaxB%02d
    number(45, 9.777e-06f),             // MbUp_B%02d
    number(55, 6.6267e-05f),            // MbDowB%02d
    number(65, 2.0671854f),             // MbClpB%02d
    number(321, 110.15463f),            // MbFrqB%02d
    number(76, 1.3338927f),             // MbEquB%02d
    number(36, 5534.0f),                // MbMaxB%02d
    number(46, 2.3436e-05f),            // MbUp_B%02d
    number(56, 0.000192302f),           // MbDowB%02d
    number(66, 2.0671854f),             // MbClpB%02d
    number(322, 191.34758f),            // MbFrqB%02d
    number(77, 1.374663f),              // MbEquB%02d
    number(37, 6314.0f),                // MbMaxB%02d
    number(47, 7.4691e-05f),            // MbUp_B%02d
    number(57, 0.000358778f),           // MbDowB%02d
    number(67, 2.0671854f),             // MbClpB%02d
    number(323, 400.04718f),            // MbFrqB%02d
    number(78, 1.237536f),              // MbEquB%02d
    number(38, 6062.0f),                // MbMaxB%02d
    number(48, 7.0258e-05f),            // MbUp_B%02d
    number(58, 0.000853011f),           // MbDowB%02d
    number(68, 2.0671854f),             // MbClpB%02d
    number(324, 800.11536f),            // MbFrqB%02d
    number(79, 1.5000432f),             // MbEquB%02d
    number(39, 6396.0f),                // MbMaxB%02d
    number(49, 6.3046e-05f),            // MbUp_B%02d
    number(59, 0.000854655f),           // MbDowB%02d
    number(69, 2.0671854f),             // MbClpB%02d
    number(325, 1398.768f),             // MbFrqB%02d
    number(80, 1.2556977f),             // MbEquB%02d
    number(40, 6.59e+03f),              // MbMaxB%02d
    number(50, 5.9459e-05f),            // MbUp_B%02d
    number(60, 0.000806134f),           // MbDowB%02d
    number(70, 1.9757946f),             // MbClpB%02d
    number(326, 2756.25f),              // MbFrqB%02d
    number(81, 1.2989281f),             // MbEquB%02d
    number(41, 6812.0f),                // MbMaxB%02d
    number(51, 5.2542e-05f),            // MbUp_B%02d
    number(61, 0.000804106f),           // MbDowB%02d
    number(71, 1.8823478f),             // MbClpB%02d
    number(327, 5570.0815f),            // MbFrqB%02d
    number(82, 1.3553225f),             // MbEquB%02d
    number(42, 6174.0f),                // MbMaxB%02d
    number(52, 4.7483e-05f),            // MbUp_B%02d
    number(62, 0.000917948f),           // MbDowB%02d
    number(72, 1.8789744f),             // MbClpB%02d
    number(328, 8122.889f),             // MbFrqB%02d
    number(83, 1.4585323f),             // MbEquB%02d
    number(43, 5881.0f),                // MbMaxB%02d
    number(53, 3.688e-05f),             // MbUp_B%02d
    number(63, 0.00112235f),            // MbDowB%02d
    number(73, 1.7385494f),             // MbClpB%02d
    number(329, 12921.783f),            // MbFrqB%02d
    number(84, 1.5673363f),             // MbEquB%02d
    number(44, 4902.0f),                // MbMaxB%02d
    number(54, 3.7066e-05f),            // MbUp_B%02d
    number(64, 0.004810817f),           // MbDowB%02d
    number(74, 1.7173886f),             // MbClpB%02d
};

// Enabled by flag 98. Check the ids before editing the two frequencies: BpHigFrq, id 100, holds
// the small value 19, and BpLowFrq, id 99, the large one, 19000, so choosing by label and expected
// size would swap them. Settings 243 and 379 are text, "Yes" and "6", though one reads like a flag
// and the other like a number, so keep both as strings. The label BpPost stands for two settings,
// 407 and 408, which are both 1 here; a change meant for one must not be copied blindly to the
// other.
constexpr PresetStep kOutputFilter_2004[] = {
    flag(98, 1),                        // BpEnable
    number(100, 19.0f),                 // BpHigFrq
    text(243, "Yes"),                   // BpPlMode
    text(379, "6"),                     // BpPlOrd
    flag(407, 1),                       // BpPost
    flag(408, 1),                       // BpPost
    number(99, 1.9e+04f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

// Off through flag 244, with its tuning still given. The four frequencies at ids 247 to 250 rise
// in order, 62, 202, 293 and 343, and form two pairs by label, BbFrq1 with BbFrq2 and BbHFrq1 with
// BbHFrq2. When moving one edge, check it against its partner so that the lower one stays below
// the upper. Flag 252 comes before number 251, so the limit value follows the flag that goes with
// it and not the id order.
constexpr PresetStep kBassBoost_2004[] = {
    flag(244, 0),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(529, 3.0f),                  // BbStren
    number(247, 62.0f),                 // BbFrq1
    number(248, 202.0f),                // BbFrq2
    number(249, 293.0f),                // BbHFrq1
    number(250, 343.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 0.18f),                 // BbClp
    flag(253, 1),                       // BbPreLou
};

// Enabled by flag 257. Settings 258 and 259 both hold 350, but they are separate ids, so changing
// one leaves the other behind. The last two entries, 332 and 333, are labelled with the Mb prefix
// although they are stored in this section; someone looking for them among the Mb settings above
// won't find them there. Their values, 112 and 32, are unequal, so the pair is not symmetrical,
// and swapping them would change the data.
constexpr PresetStep kPhaseRotator_2004[] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 0),                      // PrEarly
    number(258, 3.5e+02f),              // PrFrq
    number(259, 3.5e+02f),              // PrSpd
    number(260, 0.0f),                  // PrRot
    number(261, 0.984f),                // PrSmoot
    number(332, 112.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

// Flag 1894 is 0, and the curve behind it is the all-zero one. Two things would therefore have to
// change to get a shape: the flag, and the contents of kPhEqPeq_2004. Setting the flag alone would
// pair it with 256 zero points. Compare the Si2 section below, where the flag before the curve is
// also 0 but the stored shape is not flat.
constexpr PresetStep kPhaseEqualizer_2004[] = {
    flag(1894, 0),                      // PhEqOn
    curve(1895, kPhEqPeq_2004),         // PhEqPeq
};

// Laid out much like the PAC section, but with its own ids and values, so don't copy figures
// across by label. Setting 555 comes before 554, as there, but here the two are close, 153.7 and
// 145.7, and a swap would be hard to spot. Si2DyRi is 0.0 at id 562 and 1.0 at id 563, the reverse
// of the PAC pair. The labels Si2Rat, Si2Dwn and Si2Ups also appear per band from ids 903, 913 and
// 923 in the nine-band section above. Flag 564 is 0, so the curve after it is listed behind a
// switch that is off.
constexpr PresetStep kSinglebandCompressor2_2004[] = {
    flag(549, 1),                       // Si2Enab
    flag(550, 0),                       // Si2Diff
    number(1887, 1.0f),                 // Si2Dens
    number(1888, 1.0f),                 // Si2Aggr
    number(553, 1e+03f),                // Si2Rat
    number(555, 153.74452f),            // Si2Dwn
    number(554, 145.71591f),            // Si2Ups
    number(824, 0.0f),                  // Si2Brak
    number(2458, 2.21f),                // Si2AtGa
    number(2459, 3.09f),                // Si2RlGa
    number(2494, 1.2f),                 // Si2UpTr
    number(2717, 0.4f),                 // Si2Spri
    number(551, 1.0f),                  // Si2Amp
    number(823, 0.96f),                 // Si2AmpO
    number(552, 131022.01f),            // Si2Thre
    number(557, 0.0f),                  // Si2Knee
    number(556, 0.1f),                  // Si2Gat
    number(558, 35747.9f),              // Si2Lim
    number(2702, 24.692308f),           // Si2LimRl
    number(559, 0.0f),                  // Si2ChSe
    text(822, "RMS (improved)"),        // Si2Dete
    number(821, 0.65f),                 // Si2FB
    number(1878, 0.5f),                 // Si2Look
    number(2506, 0.01f),                // Si2LimD
    flag(1806, 0),                      // Si2FAOn
    number(1807, 1.25f),                // Si2FARat
    number(1855, 1.0f),                 // Si2FMin
    number(1852, 0.0f),                 // Si2FAttF
    number(1853, 1.0f),                 // Si2FRelF
    number(562, 0.0f),                  // Si2DyRi
    number(563, 1.0f),                  // Si2DyRi
    number(2617, 9.0f),                 // Si2RmsBS
    number(2618, 1.5678f),              // Si2PkBV
    number(2619, 85.0f),                // Si2PkBS
    number(2620, 3.0f),                 // Si2PkBP
    flag(560, 0),                       // Si2B1770
    flag(561, 0),                       // Si2B1770
    flag(564, 0),                       // Si2PeqOn
    curve(565, kSi2PEQ_2004),           // Si2PEQ
};

// Off through flag 281, with the inner flag 287 also 0. There are two up and down pairs: 284 with
// 285, and 447 with 448. In the first, down is about 24 times up, 0.000481108 against 2.0045e-05;
// in the second, it is about 915 times up, 0.021627415 against 2.363e-05. The pairs are far from
// each other in scale, so tune each by itself. Both stay listed while the flags are 0, which means
// that turning the section on needs no further numbers.
constexpr PresetStep kSinglebandCompressor_2004[] = {
    flag(281, 0),                       // SiEnab
    flag(282, 0),                       // SiDiff
    flag(287, 0),                       // SiAgc
    number(283, 0.8f),                  // SiMaxVol
    number(284, 2.0045e-05f),           // SiUpSp
    number(285, 0.000481108f),          // SiDownSp
    number(286, 0.05f),                 // SiCoLi
    number(288, 1e+04f),                // SiAgMaxV
    number(447, 2.363e-05f),            // SiAgUpSp
    number(448, 0.021627415f),          // SiAgDnSp
    number(289, 1.5f),                  // SiRmPA1
};

// A section holding a single flag. It still gets an array, because the final table takes one array
// per section and C++ has no arrays of zero length; a section therefore needs at least one entry,
// and one without settings would have to be left out of the table.
constexpr PresetStep kHardLimitOutput_2004[] = {
    flag(10, 1),                        // HaEnab
};

// Flag 278 is 1 and is followed by one number, so this section is active here with 10 for id 279.
// The literal 1e+01f is plain 10, not 1, which is easy to misread when values are compared by eye.
constexpr PresetStep kLossyCompressionOutputOptimization_2004[] = {
    flag(278, 1),                       // LoEnab
    number(279, 1e+01f),                // LoTime
};

// Flag 105 is 0, and so is the inner flag 204, which stands directly before its amount of 1.75 at
// id 205. Turning on 105 alone would leave 204 at 0. The hard limit flag at id 10 belongs to a
// different section and is 1, so the two limit stages are switched independently of each other in
// this data.
constexpr PresetStep kFinalLimiter_2004[] = {
    flag(105, 0),                       // FiLiEnab
    flag(106, 0),                       // FiLiDiff
    number(107, 1.0f),                  // FiLiAmp
    flag(206, 0),                       // FiLiLoCp
    flag(204, 0),                       // FiLiPrOn
    number(205, 1.75f),                 // FiLiPrAm
};

// Closes the body, with flag 539 at 1 and the overall amount at id 8 set to 1.0. A repeated label
// can even hide a different kind of value: LdDisHi is the number 0.1 at id 411 and a flag at id
// 2518. LdBsClSt names three settings, 6.0 at 409, 0.74 at 311 and 3.0 at 410. Flag 2584 is 0, and
// the three numbers after it, 2585 to 2587, are kept all the same. The closing curve at id 2520
// has no flag of its own directly before it, unlike the other five curves, which each follow one.
constexpr PresetStep kExtraLoudness_2004[] = {
    flag(539, 1),                       // LdEnab
    number(8, 1.0f),                    // LdVal
    flag(349, 1),                       // OvEnab
    number(441, 0.2f),                  // LdBsShSt
    number(442, 1.6e+02f),              // LdBsShFr
    flag(262, 0),                       // LdBsDc
    flag(212, 0),                       // LdBsPrEn
    flag(213, 1),                       // LdBsPr2S
    number(214, 2e+02f),                // LdBsFilt
    number(215, 0.0f),                  // LdBsShap
    number(419, 131072.0f),             // LdHiDees
    number(468, 0.25f),                 // LdHiDeSl
    flag(436, 1),                       // LdGapAlw
    flag(437, 1),                       // LdGapAHq
    flag(438, 1),                       // LdGapPre
    flag(439, 1),                       // LdGapPHq
    number(397, 6.0f),                  // LdQual
    flag(389, 0),                       // LdOverLq
    flag(404, 0),                       // LdOverLq
    number(280, 0.1f),                  // LdRefl
    flag(420, 1),                       // LdBsEnab
    number(409, 6.0f),                  // LdBsClSt
    number(395, 8e+01f),                // LdBsClF1
    number(396, 4e+02f),                // LdBsClF2
    number(311, 0.74f),                 // LdBsClSt
    number(294, 0.46f),                 // LdBsClDy
    number(545, 0.033f),                // LdBsDely
    number(546, 0.77f),                 // LdBsDeMx
    number(826, 0.5f),                  // LdBsDeSt
    number(547, 2e+01f),                // LdBsDeRs
    number(394, 2.25f),                 // LdSensMi
    number(449, 1.0f),                  // LdSensHi
    number(398, 4.0f),                  // LdSmooW
    number(399, 0.3f),                  // LdSmooSt
    number(400, 0.01f),                 // LdHiDiAl
    number(410, 3.0f),                  // LdBsClSt
    number(443, 0.05f),                 // LdHiPrio
    flag(440, 1),                       // LdAsymBs
    number(465, 0.2f),                  // LdAirSho
    number(466, 0.0f),                  // LdAirLon
    number(467, 0.5f),                  // LdAirSen
    number(445, 0.2f),                  // LdTimeSh
    number(446, 0.2f),                  // LdTimeMi
    number(312, 0.29f),                 // LdDisBs
    number(292, 0.2f),                  // LdDisMi
    number(411, 0.1f),                  // LdDisHi
    flag(548, 1),                       // LdDisPr
    flag(2518, 1),                      // LdDisHi
    flag(2584, 0),                      // LdDisCo
    number(2585, 0.0f),                 // LdDisCB
    number(2586, 3e+01f),               // LdDisCS
    number(2587, 3.5f),                 // LdDisCT
    curve(2520, kClPEQ_2004),           // ClPEQ
};

}  // namespace

// Joins the section arrays into one body, in the order in which they were defined above. Those
// arrays have internal linkage, so code elsewhere reaches them through this table, and static
// storage keeps them alive for the whole run. The total can be checked: the arrays hold 923
// entries, six of them curves; the other 917 plus 5 x 256 + 64 points make 2261 settings. The
// bound of 24 guards one way only: a 25th initialiser fails to compile, but removing one may leave
// an empty segment at the end, so change the bound along with the list.
const PresetSegment body_2004_web[24] = {
    kMainGains_2004,
    kDeclipper_2004,
    kDelossifier_2004,
    kNoiseGate_2004,
    kFmHiss_2004,
    kZadozerEdovovuz2_2004,
    kPreCompressor_2004,
    kPreCompressorBass_2004,
    kPostAgcCompressor_2004,
    kStereo_2004,
    kChannelDelay_2004,
    kEqualizer_2004,
    kMultibandCompressor3_2004,
    kMultibandCompressor_2004,
    kOutputFilter_2004,
    kBassBoost_2004,
    kPhaseRotator_2004,
    kPhaseEqualizer_2004,
    kSinglebandCompressor2_2004,
    kSinglebandCompressor_2004,
    kHardLimitOutput_2004,
    kLossyCompressionOutputOptimization_2004,
    kFinalLimiter_2004,
    kExtraLoudness_2004,
};

}  // namespace vantrel::body_tables
