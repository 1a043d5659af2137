#include "platform/heap.h"

#ifdef TAVREL_USE_MIMALLOC
#include <mimalloc.h>
#endif

namespace tavrel {

void PrepareHeap() {
#ifdef TAVREL_USE_MIMALLOC
  // Large pages where the system offers them; mimalloc falls back to ordinary pages by itself
  // when it cannot get them. It asks for them only for memory it commits at once, so every
  // segment is committed at once, a thread's first one too. The segment that the main thread
  // took before main() (mimalloc starts with the process) stays in ordinary pages; the load's
  // second thread and every later segment get large ones.
  mi_option_set(mi_option_large_os_pages, 1);
  mi_option_set(mi_option_eager_commit_delay, 0);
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
