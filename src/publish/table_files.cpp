/*
 * Turns export tables into CSV or JSON texts in memory; nothing here writes to disk. Both formats
 * start from the same typed cells (nothing, text, integer or double), and labels, keys and text
 * cells pass from GBK to UTF-8 on the way. They differ on a missing value: CSV keeps its place as
 * an empty field, JSON drops its key.
 */
#include "publish/table_files.h"

#include <charconv>
#include <sstream>

#include "platform/text_codec.h"
#include "publish/csv_writer.h"
#include "publish/json_writer.h"

namespace tavrel {

namespace {

std::string HeaderText(const ExportColumn& column) {
  const std::string label = GbkToUtf8(column.label);
  const std::string key = GbkToUtf8(column.key);
  return label == key ? label : label + " (" + key + ")";
}

std::string CellText(const ExportCell& cell) {
  if (const auto* text = std::get_if<std::string>(&cell)) return GbkToUtf8(*text);
  if (const auto* number = std::get_if<int64_t>(&cell)) return std::to_string(*number);
  if (const auto* chance = std::get_if<double>(&cell)) {
    // The shortest digits that read back as the same double, whatever the locale: 0.05 gives
    // "0.05". No terminating null is written, so the end pointer sets the length.
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, *chance).ptr);
  }
  return {};
}

JsonValue CellJson(const ExportCell& cell) {
  if (const auto* number = std::get_if<int64_t>(&cell)) return JsonValue::Integer(*number);
  if (const auto* chance = std::get_if<double>(&cell)) return JsonValue::Number(*chance);
  // Text lands here; a missing value would become "", but RowJson skips those first.
  return JsonValue::String(CellText(cell));
}

JsonValue RowJson(const ExportTable& table, const ExportRow& row) {
  JsonValue object = JsonValue::Object();
  JsonValue fields = JsonValue::Object();
  // Cells pair with columns by position, so a row needs at least as many cells as the table has
  // columns. With ownColumns 2 and five columns, cells 0 and 1 go into the object, 2 to 4 into
  // "fields".
  for (size_t index = 0; index < table.columns.size(); ++index) {
    if (std::holds_alternative<std::monostate>(row[index])) continue;
    JsonValue& into = index < table.ownColumns ? object : fields;
    into.Set(GbkToUtf8(table.columns[index].key), CellJson(row[index]));
  }
  // Depends on the columns, not the values: a row with all of these missing still gets an empty
  // "fields".
  if (table.columns.size() > table.ownColumns) object.Set("fields", std::move(fields));
  return object;
}

}  // namespace

std::string ExportCsv(const ExportTable& table) {
  std::ostringstream csv;
  csv << kUtf8ByteOrderMark;
  std::vector<std::string> fields;
  for (const ExportColumn& column : table.columns) fields.push_back(HeaderText(column));
  WriteCsvRow(csv, fields);
  for (const ExportRow& row : table.rows) {
    fields.clear();
    // Every cell adds a field, even a missing one, or later values would slide under the wrong
    // header.
    for (const ExportCell& cell : row) fields.push_back(CellText(cell));
    WriteCsvRow(csv, fields);
  }
  return csv.str();
}

std::string ExportJson(const ExportTable& table) {
  JsonValue rows = JsonValue::Array();
  for (const ExportRow& row : table.rows) rows.Append(RowJson(table, row));
  std::ostringstream json;
  rows.Write(json);
  json << '\n';
  return json.str();
}

std::vector<FolderFile> TableFiles(const std::vector<ExportTable>& tables, bool json) {
  std::vector<FolderFile> files;
  for (const ExportTable& table : tables) {
    files.push_back({table.name + (json ? ".json" : ".csv"), json ? ExportJson(table) : ExportCsv(table)});
  }
  return files;
}

}  // namespace tavrel
