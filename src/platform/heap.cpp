#include "platform/heap.h"

#ifdef TAVREL_USE_MIMALLOC
#include <mimalloc.h>
#endif

namespace tavrel {

void PrepareHeap() {
#ifdef TAVREL_USE_MIMALLOC
  // Large pages where the system offers them; mimalloc falls back to ordinary pages by itself
  // when it cannot get them.
  mi_option_set(mi_option_large_os_pages, 1);
#endif
}

bool HeapUsesOwnAllocator() {
#ifdef TAVREL_USE_MIMALLOC
  return true;
#else
  return false;
#endif
}

}  // namespace tavrel
