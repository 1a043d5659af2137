/*
 * Sorts names together with their positions, so equal names become neighbours and repeats are
 * skipped before a string is made for them.
 */
#include "loading/item_name_index.h"

#include <algorithm>

#include "loading/name_key.h"
#include "store/store.h"

namespace tavrel {

void IndexNames(const std::vector<std::string_view>& names, size_t first, std::map<std::string, size_t>& index) {
  std::vector<NameKey> keys;
  keys.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i) keys.push_back(NameKey::Of(names[i], static_cast<int64_t>(first + i)));
  std::sort(keys.begin(), keys.end());
  for (size_t k = 0; k < keys.size(); ++k) {
    if (k > 0 && keys[k].SameName(keys[k - 1])) continue;  // a later item of the same name
    // The end is only a hint, cheap while names arrive in rising order; a name the map already
    // holds keeps its position.
    index.try_emplace(index.end(), std::string(keys[k].name), static_cast<size_t>(keys[k].tag));
  }
}

void IndexItemsByName(StoreData& store, size_t first) {
  std::vector<std::string_view> names;
  // `first` must not exceed the item count, or this unsigned difference wraps.
  names.reserve(store.items.size() - first);
  for (size_t i = first; i < store.items.size(); ++i) names.emplace_back(store.items[i].name);
  IndexNames(names, first, store.itemsByName);
}

}  // namespace tavrel
