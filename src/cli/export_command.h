#pragma once
// tavrel-cli export OUT: the characters, items, drop tables and the items' sources as CSV tables
// (or, with --json, JSON arrays of objects) in the folder OUT.
#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "views/export_tables.h"

namespace tavrel {

// One table as CSV: a byte order mark, a header row naming each column "label (key)" (the key alone
// when it is its own label), then one row per record; numbers in decimal, a missing field empty.
std::string ExportCsv(const ExportTable& table);
// One table as a JSON array of objects: the table's own columns by their keys (a missing value
// left out), and the records' fields, where there are such columns, as the object "fields".
std::string ExportJson(const ExportTable& table);

// The arguments are checked already: one, OUT (UTF-8). Returns the exit status.
int RunExportCommand(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tavrel
