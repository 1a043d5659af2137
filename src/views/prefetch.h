#pragma once
// A hint to fetch memory before it is read, for scans over the store that wait on memory far
// more than they compute. A no-op where the compiler offers no such hint.

inline void PrefetchForRead(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(address, 0, 3);
#else
  (void)address;
#endif
}
