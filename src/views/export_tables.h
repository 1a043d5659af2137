#pragma once
// The spreadsheet export: the characters, the items, the drop tables and the items' direct sources
// as tables of rows, the values in the words the detail views use. Texts GBK.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "store/store.h"
#include "views/drop_rule.h"

namespace tavrel {

struct ExportColumn {
  std::string key;    // GBK: the table's own name for the column (ASCII), or the records' field key
                      // (written in Big5 by the files, converted like every text)
  std::string label;  // GBK: the detail view's label of the key (the key itself when it has none)
};

// Nothing (the record has no such field), a GBK text, a whole number, or a chance.
using ExportCell = std::variant<std::monostate, std::string, int64_t, double>;
using ExportRow = std::vector<ExportCell>;

struct ExportTable {
  std::string name;  // the file's name without its extension: "characters", "items", ...
  std::vector<ExportColumn> columns;
  // The first `ownColumns` columns are the table's own (name, line, ...); the rest are the
  // records' field keys, in the order of their first use.
  size_t ownColumns = 0;
  std::vector<ExportRow> rows;  // each as long as `columns`
};

// The store's players in file order: name, line, drop id, then every field key; a key a record
// repeats gives its values one per line in the one cell.
ExportTable CharacterExportTable(const StoreData& store);
// The store's items in order: name, file, line, the type's name (type_name), the drop id of a
// lucky bag, then every key.
ExportTable ItemExportTable(const StoreData& store);
// The store's drop tables by id, each table's entries in file order: id, item, probability.
ExportTable DropExportTable(const StoreData& store);
// For every item name (the first item of a name), the characters and then the lucky bags whose
// tables list it, one row per entry naming it: item, kind ("character" or "bag"), source, drop
// id, probability.
ExportTable SourceExportTable(const StoreData& store);

// The makers of the four tables, in that order (the window makes them one by one to show its
// progress).
using ExportTableMaker = ExportTable (*)(const StoreData& store);
const std::vector<ExportTableMaker>& ExportTableMakers();

// Under a drop rule: drops and sources gain a last column "chance" (几率), each entry's chance of
// giving its item in one use of its table.
void AddChanceColumns(std::vector<ExportTable>& tables, const StoreData& store, const DropRule& rule);

// The four tables in that order.
std::vector<ExportTable> ExportTables(const StoreData& store);

}  // namespace tavrel
