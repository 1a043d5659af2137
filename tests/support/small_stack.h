#pragma once
// Runs code on a thread with a small stack (1 MB, what Windows gives a program's main thread), so a
// test shows that a walk takes no stack frame per level of what it walks: 100,000 levels of even a
// few bytes each would not fit.
#include <cstddef>
#include <functional>

namespace tavrel::test {

inline constexpr size_t kSmallStack = size_t{1} << 20;

// Runs `work` on a thread of `stackBytes` and waits for it.
void RunOnSmallStack(const std::function<void()>& work, size_t stackBytes = kSmallStack);

}  // namespace tavrel::test
