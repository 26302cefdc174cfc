// The gain law's variants 0 to 47.
#include "modules/banddyn/gain_law_kernels.h"

namespace vantrel::gain_law {
constinit const LawSlice kLawSlice0 = make_law_slice<0>();
}  // namespace vantrel::gain_law
