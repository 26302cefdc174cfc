// The gain law's variants 240 to 287.
#include "modules/banddyn/gain_law_kernels.h"

namespace vantrel::gain_law {
constinit const LawSlice kLawSlice5 = make_law_slice<5>();
}  // namespace vantrel::gain_law
