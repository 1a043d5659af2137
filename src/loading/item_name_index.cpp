#include "loading/item_name_index.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "store/store.h"

namespace {

// An item's name with its first eight bytes as a number that orders like the bytes (zeros after a
// shorter name), so most comparisons of the sort never reach the text itself.
struct NameKey {
  uint64_t prefix;
  std::string_view name;
  size_t index;  // in g_items

  bool operator<(const NameKey& other) const {
    if (prefix != other.prefix) return prefix < other.prefix;
    if (const int order = name.compare(other.name); order != 0) return order < 0;
    return index < other.index;
  }
};

uint64_t Prefix(std::string_view name) {
  uint64_t prefix = 0;
  for (size_t i = 0; i < 8; ++i) {
    prefix = (prefix << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
  }
  return prefix;
}

}  // namespace

// The names are sorted first so that each new name goes in at the map's end: a search down the
// tree for every item costs a cache miss per level and was the most of storing an item.
//
// The keys live on from one load to the next: freeing them at the top of the heap would hand the
// heap's free top back to the system, and the next load would fault it all in again.
void IndexItemsByName(size_t first) {
  static std::vector<NameKey> keys;
  keys.clear();
  for (size_t i = first; i < g_items.size(); ++i) keys.push_back({Prefix(g_items[i].name), g_items[i].name, i});
  std::sort(keys.begin(), keys.end());
  for (size_t k = 0; k < keys.size(); ++k) {
    if (k > 0 && keys[k].name == keys[k - 1].name) continue;  // a later item of the same name
    const ItemStruct& item = g_items[keys[k].index];
    g_itemsByName.try_emplace(g_itemsByName.end(), item.name, item);
  }
}
