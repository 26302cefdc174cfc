// The gain law's variants 336 to 383.
#include "modules/banddyn/gain_law_kernels.h"

namespace vantrel::gain_law {
constinit const LawSlice kLawSlice7 = make_law_slice<7>();
}  // namespace vantrel::gain_law
