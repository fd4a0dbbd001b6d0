/*
 * Asks glibc to return free heap memory; does nothing elsewhere.
 */
#include "platform/registry.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pq {

void reclaimMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace pq
