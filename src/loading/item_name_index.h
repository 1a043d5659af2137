#pragma once
// g_itemsByName, filled from g_items in one go after a pass over the item files.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

// Files the position of every item of g_items from position `first` on under its name, unless the
// map already holds that name: of several items with one name the earliest stays, as does an entry
// the map held before.
void IndexItemsByName(size_t first);

// The same for items not yet in the store: `names[i]` is the name of the item that will stand at
// position first + i, filed into `index`.
void IndexNames(const std::vector<std::string_view>& names, size_t first, std::map<std::string, size_t>& index);

}  // namespace tavrel
