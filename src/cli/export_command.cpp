/*
 * Exports the loaded data as one CSV or JSON file per table. The command fixes the target path
 * first, enters DIR to load and collect the tables, and returns to the starting folder before it
 * writes. All file contents are built in memory and handed to WriteFolderWhole in one call; the
 * summary is printed only after that succeeded. Load messages don't stop the export unless the
 * characters were not read, but they do change the exit status.
 */
#include "cli/export_command.h"

#include <sstream>
#include <vector>

#include "cli/csv_writer.h"
#include "cli/current_folder.h"
#include "cli/export_folder.h"
#include "cli/json_writer.h"
#include "cli/load_answer.h"
#include "platform/text_codec.h"
#include "platform/utf8_path.h"

namespace tavrel {

namespace {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;  // also: a message box was shown
constexpr int kExitUsage = 2;

// The label is followed by the key in brackets unless the two are equal: label "Level" with key
// "lv" gives "Level (lv)".
std::string HeaderText(const ExportColumn& column) {
  const std::string label = GbkToUtf8(column.label);
  return label == column.key ? label : label + " (" + column.key + ")";
}

// A cell holds a text, a number or nothing; nothing becomes an empty field, which keeps the later
// columns of a CSV row in place.
std::string CellText(const ExportCell& cell) {
  if (const auto* text = std::get_if<std::string>(&cell)) return GbkToUtf8(*text);
  if (const auto* number = std::get_if<int64_t>(&cell)) return std::to_string(*number);
  return {};
}

// Numbers stay numbers in JSON. Empty cells don't get this far, because RowJson skips them.
JsonValue CellJson(const ExportCell& cell) {
  if (const auto* number = std::get_if<int64_t>(&cell)) return JsonValue::Integer(*number);
  return JsonValue::String(CellText(cell));
}

JsonValue RowJson(const ExportTable& table, const ExportRow& row) {
  JsonValue object = JsonValue::Object();
  JsonValue fields = JsonValue::Object();
  // Reads the row by column position, so a row needs a cell for each column of its table.
  for (size_t index = 0; index < table.columns.size(); ++index) {
    if (std::holds_alternative<std::monostate>(row[index])) continue;
    // The first `ownColumns` cells sit directly in the row's object and the rest under "fields".
    // With 5 columns and `ownColumns` 2, cells 0 and 1 go to the object and cells 2 to 4 to
    // "fields".
    JsonValue& into = index < table.ownColumns ? object : fields;
    into.Set(table.columns[index].key, CellJson(row[index]));
  }
  // Depends on the table and not on the row, so a row whose further cells are all empty still gets
  // an empty "fields".
  if (table.columns.size() > table.ownColumns) object.Set("fields", std::move(fields));
  return object;
}

// Gives one file per table in the same order; WriteSummary relies on this to pair a file with its
// row count.
std::vector<FolderFile> ExportFiles(const std::vector<ExportTable>& tables, bool json) {
  std::vector<FolderFile> files;
  for (const ExportTable& table : tables) {
    files.push_back({table.name + (json ? ".json" : ".csv"), json ? ExportJson(table) : ExportCsv(table)});
  }
  return files;
}

void WriteSummary(const std::string& folder, const std::vector<ExportTable>& tables,
                  const std::vector<FolderFile>& files, const std::vector<std::string>& messages, bool json,
                  std::ostream& out) {
  if (!json) {
    for (size_t index = 0; index < files.size(); ++index) {
      out << folder << '/' << files[index].name << '\t' << tables[index].rows.size() << " rows\n";
    }
    return;
  }
  JsonValue written = JsonValue::Array();
  for (size_t index = 0; index < files.size(); ++index) {
    JsonValue file = JsonValue::Object();
    file.Set("file", JsonValue::String(files[index].name));
    file.Set("rows", JsonValue::Integer(static_cast<long long>(tables[index].rows.size())));
    written.Append(std::move(file));
  }
  JsonValue answer = JsonValue::Object();
  answer.Set("folder", JsonValue::String(folder));
  answer.Set("files", std::move(written));
  answer.Set("messages", JsonValue::StringArray(messages));
  answer.Write(out);
  out << '\n';
}

}  // namespace

// The header and the rows share one field list, cleared before each row.
std::string ExportCsv(const ExportTable& table) {
  std::ostringstream csv;
  csv << kUtf8ByteOrderMark;
  std::vector<std::string> fields;
  for (const ExportColumn& column : table.columns) fields.push_back(HeaderText(column));
  WriteCsvRow(csv, fields);
  for (const ExportRow& row : table.rows) {
    fields.clear();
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

int RunExportCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& folderUtf8 = options.arguments.at(0);
  // OUT is where the person stands, not in DIR.
  std::error_code code;
  // Made absolute before DIR is entered; a relative OUT would otherwise be looked up inside DIR.
  const std::filesystem::path target = std::filesystem::absolute(PathFromUtf8(folderUtf8), code);
  if (code) {
    err << "tavrel-cli: cannot find the folder " << folderUtf8 << ": " << code.message() << '\n';
    return kExitFailed;
  }
  std::vector<ExportTable> tables;
  std::vector<std::string> messages;
  {
    // This block bounds the stay in DIR: its end restores the previous folder, and the tables and
    // messages declared outside it live on.
    ScopedCurrentFolder folder;
    std::string error;
    if (options.dir && !folder.Enter(*options.dir, error)) {
      err << "tavrel-cli: " << error << '\n';
      return kExitUsage;
    }
    const LoadReport report = LoadAndReportDuplicates(err);
    for (const std::string& message : report.messages) messages.push_back(GbkToUtf8(message));
    // Shown on standard error in JSON mode as well, where they also appear in the summary.
    for (const std::string& message : messages) err << message << '\n';
    if (!report.charactersRead) {
      err << "tavrel-cli: nothing exported: the load stopped before the characters\n";
      return kExitFailed;
    }
    tables = ExportTables();
  }
  const std::vector<FolderFile> files = ExportFiles(tables, options.json);
  if (std::optional<std::string> failure = WriteFolderWhole(target, files)) {
    err << "tavrel-cli: export to " << folderUtf8 << " failed: " << *failure << '\n';
    return kExitFailed;
  }
  WriteSummary(folderUtf8, tables, files, messages, options.json, out);
  // The files are in place at this point even when the status is 1 because the load showed a
  // message.
  return messages.empty() ? kExitDone : kExitFailed;
}

}  // namespace tavrel
