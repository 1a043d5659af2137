#pragma once
// The program's heap. A load fills hundreds of thousands of small strings at once: where the
// program is built with its own allocator (mimalloc), the heap takes its memory from the system in
// large pages (transparent huge pages, 2 MB), so the system maps and zeroes it 2 MB at a time
// instead of 4 KB. Where the system has no such pages, the heap goes on with ordinary ones.
namespace tavrel {

// Call first thing in main(); it also links in what sets the heap's options as the process
// starts, before the allocator takes its first memory (ELF systems). Elsewhere this sets them.
void PrepareHeap();

// Whether this build allocates with its own allocator (false: the C library's).
bool HeapUsesOwnAllocator();

// Gives the memory freed so far back to the system, where the allocator keeps it otherwise (after
// a large data set was let go: a compared version, so that the next comparison does not need more).
void ReturnFreedMemory();

}  // namespace tavrel
