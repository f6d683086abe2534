#include "stdplus/retain_freed_memory.h"

// Any header of the C library tells which one it is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace stdplus {

void retain_freed_memory() noexcept {
#if defined(__GLIBC__)
  // Setting the threshold also ends the library's own adjustment of it
  // (and of the size above which blocks are mapped apart from the heap,
  // which stays at its default).
  constexpr int keep = 64 * 1024 * 1024;
  (void)mallopt(M_TRIM_THRESHOLD, keep);
#endif
}

}  // namespace stdplus
