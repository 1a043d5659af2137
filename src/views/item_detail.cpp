#include "views/item_detail.h"

#include <map>
#include <set>

#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/item_catalogue.h"

namespace tavrel {

namespace {

// For each of the ids in ascending order, the names `sources` files under it, in their order.
void AppendSources(std::vector<const std::string*>& names, const std::set<int32_t>& dropIds,
                   const std::map<int32_t, std::set<std::string>>& sources) {
  for (int32_t id : dropIds) {
    auto filed = sources.find(id);
    if (filed == sources.end()) continue;
    for (const std::string& name : filed->second) names.push_back(&name);
  }
}

}  // namespace

// A store's items hold every value converted already.
DetailFields ItemDetailFields(const ItemStruct& item) {
  DetailFields rows;
  for (const auto& [key, value] : item.fields) {
    if (IsHiddenItemField(key)) continue;
    rows.push_back({ToSimplifiedGbk(key), ItemFieldLabel(key), FormatItemValue(key, value), std::string(value)});
  }
  return rows;
}

DetailRows ItemDetailRows(const ItemStruct& item) { return ShownRows(ItemDetailFields(item)); }

ItemSources FindItemSources(const StoreData& store, const std::string& name) {
  ItemSources sources;
  auto dropIds = store.itemDropIds.find(LowerAsciiGbk(name));
  if (dropIds == store.itemDropIds.end()) return sources;
  AppendSources(sources.characters, dropIds->second, store.dropOwners);
  AppendSources(sources.luckyBags, dropIds->second, store.luckyBagsByDrop);
  return sources;
}

}  // namespace tavrel
