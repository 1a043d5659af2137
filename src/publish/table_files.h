#pragma once
// The spreadsheet tables as files: CSV (or JSON) texts of the export's tables, and the whole
// export written into a folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "publish/export_folder.h"
#include "views/export_tables.h"

namespace tavrel {

// One table as CSV: a byte order mark, a header row naming each column "label (key)" (the key alone
// when it is its own label), then one row per record; numbers in decimal, a missing field empty.
std::string ExportCsv(const ExportTable& table);
// One table as a JSON array of objects: the table's own columns by their keys (a missing value
// left out), and the records' fields, where there are such columns, as the object "fields".
std::string ExportJson(const ExportTable& table);

// Each table as the file `name.csv` (or `name.json`), in the tables' order.
std::vector<FolderFile> TableFiles(const std::vector<ExportTable>& tables, bool json);

}  // namespace tavrel
