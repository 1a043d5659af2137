// The heap's options must be in place before mimalloc starts with the process: set any later,
// they leave the memory it took at its start in ordinary pages, and a load pays a page fault per
// 4 KB of it. This program calls nothing before its tests.
#include "platform/heap.h"

#include <gtest/gtest.h>

#ifdef TAVREL_USE_MIMALLOC
#include <mimalloc.h>

using namespace tavrel;
#endif

namespace {

TEST(Heap, large_pages_are_asked_for_from_the_start) {
  if (!tavrel::HeapUsesOwnAllocator()) GTEST_SKIP() << "this build keeps the C library's allocator";
#ifdef TAVREL_USE_MIMALLOC
  EXPECT_TRUE(mi_option_is_enabled(mi_option_large_os_pages));
  EXPECT_EQ(mi_option_get(mi_option_eager_commit_delay), 0);
#endif
}

}  // namespace
