// The gain law's variants 288 to 335.
#include "modules/banddyn/gain_law_kernels.h"

namespace vantrel::gain_law {
constinit const LawSlice kLawSlice6 = make_law_slice<6>();
}  // namespace vantrel::gain_law
