#pragma once
// What a finding of the data check is about, for the window to show it: a character (by its
// position in the store's players), an item (by name), a drop table (by id), or nothing it can show.
#include <cstddef>
#include <cstdint>
#include <string>

#include "check/data_check.h"

namespace tavrel {

struct FindingTarget {
  enum class Kind { None, Character, Item, DropTable };
  Kind kind = Kind::None;
  size_t characterPosition = 0;
  std::string itemName;  // GBK
  int32_t dropId = 0;
  std::string entryName;  // GBK: a drop table's entry the finding is about (an unknown item ...)
};

// The character whose block starts on the finding's line of Players.txt; the item named by a
// finding of an item file; the drop table on (or, for a repeated id, first read for) the finding's
// line of DROPITEM.TXT, with the entry it names where it is about one (an unknown item, a bad
// probability). Blocks without a name and lines of other files show nothing.
FindingTarget ResolveFinding(const StoreData& store, const Finding& finding);

}  // namespace tavrel
