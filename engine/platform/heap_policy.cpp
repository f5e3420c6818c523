#include "engine/platform/heap_policy.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void keepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
  // glibc's own starting threshold; once set, it is no longer raised.
  constexpr int kLargeBlockBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace engine
