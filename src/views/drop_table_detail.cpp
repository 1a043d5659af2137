/*
 * Turns a drop table into text rows, and follows a bag's name through its drop id to such a table.
 */
#include "views/drop_table_detail.h"

#include <string>

#include "views/store_lookup.h"

namespace tavrel {

DetailRows DropTableRows(const DropTable& table) {
  DetailRows rows;
  rows.reserve(table.entries.size());
  for (const DropEntry& entry : table.entries) rows.emplace_back(entry.name, std::to_string(entry.probability));
  return rows;
}

const DropTable* LuckyBagDropTable(const StoreData& store, std::string_view name) {
  const ItemStruct* bag = FindFirstLuckyBag(store, name);
  // A drop id of zero or less means no table, so it is never looked up.
  return (bag != nullptr && bag->dropId > 0) ? FindDropTable(store, bag->dropId) : nullptr;
}

}  // namespace tavrel
