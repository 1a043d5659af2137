#pragma once
// g_itemsByName, filled from g_items in one go after a pass over the item files.
#include <cstddef>

// Files the position of every item of g_items from position `first` on under its name, unless the
// map already holds that name: of several items with one name the earliest stays, as does an entry
// the map held before.
void IndexItemsByName(size_t first);
