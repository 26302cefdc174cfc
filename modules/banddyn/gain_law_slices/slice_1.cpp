// The gain law's variants 48 to 95.
#include "modules/banddyn/gain_law_kernels.h"

namespace vantrel::gain_law {
constinit const LawSlice kLawSlice1 = make_law_slice<1>();
}  // namespace vantrel::gain_law
