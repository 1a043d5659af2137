#include "platform/heap.h"

#include <cstdlib>  // the C library's own macros (__GLIBC__)

#ifdef TAVREL_USE_MIMALLOC
#include <mimalloc.h>
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavrel {
namespace {

#ifdef TAVREL_USE_MIMALLOC
// Large pages where the system offers them; mimalloc falls back to ordinary pages by itself when
// it cannot get them. It asks for them only for memory it commits at once, so every segment is
// committed at once, a thread's first one too.
void SetHeapOptions() {
  mi_option_set(mi_option_large_os_pages, 1);
  mi_option_set(mi_option_eager_commit_delay, 0);
}
#endif

#if defined(TAVREL_USE_MIMALLOC) && defined(__ELF__)
// mimalloc reads its options when it starts, before main() and before any constructor of the
// program: the options are set earlier still, from the program's pre-initialisation functions,
// which run before any library starts. Otherwise the memory it takes at its start stays in
// ordinary pages.
void SetHeapOptionsAtStart(int, char**, char**) { SetHeapOptions(); }
[[gnu::section(".preinit_array"), gnu::used]] void (*const kSetHeapOptionsAtStart)(int, char**,
                                                                                   char**) = SetHeapOptionsAtStart;
#endif

}  // namespace

void PrepareHeap() {
#ifdef TAVREL_USE_MIMALLOC
  SetHeapOptions();  // where the pre-initialisation did not run
#endif
}

bool HeapUsesOwnAllocator() {
#ifdef TAVREL_USE_MIMALLOC
  return true;
#else
  return false;
#endif
}

void ReturnFreedMemory() {
#ifdef TAVREL_USE_MIMALLOC
  mi_collect(true);
#elif defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace tavrel
