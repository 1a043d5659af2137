#pragma once
// A store's itemsByName, filled from its items in one go after a pass over the item files.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

struct StoreData;

// Files the position of every item of `store.items` from position `first` on under its name in
// `store.itemsByName`, unless it already holds that name: of several items with one name the
// earliest stays, as does an entry held before.
void IndexItemsByName(StoreData& store, size_t first);

// The same for items not yet in the store: `names[i]` is the name of the item that will stand at
// position first + i, filed into `index`.
void IndexNames(const std::vector<std::string_view>& names, size_t first, std::map<std::string, size_t>& index);

}  // namespace tavrel
