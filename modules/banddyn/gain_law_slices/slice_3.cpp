// The gain law's variants 144 to 191.
#include "modules/banddyn/gain_law_kernels.h"

namespace vantrel::gain_law {
constinit const LawSlice kLawSlice3 = make_law_slice<3>();
}  // namespace vantrel::gain_law
