// The gain law's variants 192 to 239.
#include "modules/banddyn/gain_law_kernels.h"

namespace vantrel::gain_law {
constinit const LawSlice kLawSlice4 = make_law_slice<4>();
}  // namespace vantrel::gain_law
