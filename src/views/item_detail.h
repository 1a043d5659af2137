#pragma once
// The item detail: an item's visible fields, and who gives the item.
#include <string>
#include <vector>

#include "store/records.h"
#include "store/store.h"
#include "views/detail_rows.h"

namespace tavrel {

// The item's visible fields under their labels, values in words.
DetailRows ItemDetailRows(const ItemStruct& item);
// The same rows with the item's keys and the values before they were put into words.
DetailFields ItemDetailFields(const ItemStruct& item);

// The characters and the lucky bags whose drop tables name the item `name`. The drop tables file
// their item names with ASCII capitals lowered, and so is `name` here. Names point into the store.
struct ItemSources {
  std::vector<const std::string*> characters;  // by drop id ascending, then by name
  std::vector<const std::string*> luckyBags;   // likewise
};
ItemSources FindItemSources(const StoreData& store, const std::string& name);

}  // namespace tavrel
