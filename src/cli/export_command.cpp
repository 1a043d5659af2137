#include "cli/export_command.h"

#include <sstream>
#include <vector>

#include "cli/current_folder.h"
#include "cli/load_answer.h"
#include "platform/text_codec.h"
#include "platform/utf8_path.h"
#include "publish/json_writer.h"
#include "publish/table_files.h"

namespace tavrel {

namespace {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;  // also: a message box was shown
constexpr int kExitUsage = 2;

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

int RunExportCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& folderUtf8 = options.arguments.at(0);
  // OUT is where the person stands, not in DIR.
  std::error_code code;
  const std::filesystem::path target = std::filesystem::absolute(PathFromUtf8(folderUtf8), code);
  if (code) {
    err << "tavrel-cli: cannot find the folder " << folderUtf8 << ": " << code.message() << '\n';
    return kExitFailed;
  }
  std::vector<ExportTable> tables;
  std::vector<std::string> messages;
  {
    ScopedCurrentFolder folder;
    std::string error;
    if (options.dir && !folder.Enter(*options.dir, error)) {
      err << "tavrel-cli: " << error << '\n';
      return kExitUsage;
    }
    const LoadReport report = LoadAndReportDuplicates(err);
    for (const std::string& message : report.messages) messages.push_back(GbkToUtf8(message));
    for (const std::string& message : messages) err << message << '\n';
    if (!report.charactersRead) {
      err << "tavrel-cli: nothing exported: the load stopped before the characters\n";
      return kExitFailed;
    }
    tables = ExportTables();
  }
  const std::vector<FolderFile> files = TableFiles(tables, options.json);
  if (std::optional<std::string> failure = WriteFolderWhole(target, files)) {
    err << "tavrel-cli: export to " << folderUtf8 << " failed: " << *failure << '\n';
    return kExitFailed;
  }
  WriteSummary(folderUtf8, tables, files, messages, options.json, out);
  return messages.empty() ? kExitDone : kExitFailed;
}

}  // namespace tavrel
