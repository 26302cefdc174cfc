// The gain law's variants 96 to 143.
#include "modules/banddyn/gain_law_kernels.h"

namespace vantrel::gain_law {
constinit const LawSlice kLawSlice2 = make_law_slice<2>();
}  // namespace vantrel::gain_law
