#include "platform/zeroed_buffer.h"

#include "platform/memory.h"

namespace vantrel {

// The aligned allocation maps large blocks straight from the system (fresh
// zero pages, written only when used) and clears small ones.
void* zeroed_alloc64(std::size_t bytes) { return aligned_alloc64(bytes); }

void zeroed_free64(void* p) { aligned_free64(p); }

}  // namespace vantrel
