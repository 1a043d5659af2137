#pragma once
// A data set of lucky bags nested as deep as asked: 山賊 drops from table 1, which holds 袋0; bag
// 袋i opens into table i + 2, which holds 袋i+1, and so on; the last bag's table holds the gem 寶石
// (and, for a ring, 袋0 again, so the bags hold each other all the way round).
#include <cstddef>

#include "support/fixture.h"

namespace tavrel::test {

enum class BagShape { Chain, Ring };

// Bags enough that an export of them (three pages a bag) is still writing when a test looks at it
// or kills it: the sanitizer build writes some twenty times slower.
#ifdef TAVREL_SANITIZE
inline constexpr size_t kBagsOfALongExport = 500;
#else
inline constexpr size_t kBagsOfALongExport = 10000;
#endif

void WriteBagChain(const DataFolder& folder, size_t bags, BagShape shape = BagShape::Chain);

}  // namespace tavrel::test
