#pragma once
// The drop table view: a table's items and probabilities, and the table a lucky bag opens into.
#include <string_view>

#include "store/records.h"
#include "store/store.h"
#include "views/detail_rows.h"

namespace tavrel {

// One row per entry, in file order: the item's name and its probability as read.
DetailRows DropTableRows(const DropTable& table);

// The drop table that the first lucky bag named `name` opens into; null when there is no such
// bag, it names no table, or its table was not read.
const DropTable* LuckyBagDropTable(const StoreData& store, std::string_view name);

}  // namespace tavrel
