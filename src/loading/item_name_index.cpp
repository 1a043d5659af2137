#include "loading/item_name_index.h"

#include <algorithm>
#include <vector>

#include "loading/name_key.h"
#include "store/store.h"

void IndexItemsByName(size_t first) {
  std::vector<NameKey> keys;
  keys.reserve(g_items.size() - first);
  for (size_t i = first; i < g_items.size(); ++i) keys.push_back(NameKey::Of(g_items[i].name, static_cast<int64_t>(i)));
  std::sort(keys.begin(), keys.end());
  for (size_t k = 0; k < keys.size(); ++k) {
    if (k > 0 && keys[k].SameName(keys[k - 1])) continue;  // a later item of the same name
    const auto position = static_cast<size_t>(keys[k].tag);
    g_itemsByName.try_emplace(g_itemsByName.end(), g_items[position].name, position);
  }
}
