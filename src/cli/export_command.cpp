/*
 * Runs one export from start to end: settle OUT, load the data into the process's store, shape it
 * into tables, render these as files, write them and report. A step that fails stops the run
 * before the next. One list of messages runs through it all and goes into the JSON summary, and
 * whether it is empty decides the final status.
 */
#include "cli/export_command.h"

#include <sstream>
#include <vector>

#include "cli/exit_status.h"
#include "cli/export_load.h"
#include "platform/text_codec.h"
#include "platform/utf8_path.h"
#include "publish/json_writer.h"
#include "publish/table_files.h"
#include "store/current_store.h"

namespace tavrel {

namespace {

// `tables` and `files` run in step: the row count shown for files[i] is that of tables[i]. Both
// loops go by `files`, so two empty lists report no file.
void WriteSummary(const std::string& folder, const std::vector<ExportTable>& tables,
                  const std::vector<FolderFile>& files, const std::vector<std::string>& messages, bool json,
                  std::ostream& out) {
  if (!json) {
    for (size_t index = 0; index < files.size(); ++index) {
      out << ShownPathInFolder(folder, files[index].name) << '\t' << tables[index].rows.size() << " rows\n";
    }
    // The messages are left out here: they went to the error stream as they arose.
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
  std::vector<std::string> messages;
  // Nothing written: with --json the answer still says so, no file listed.
  const auto failed = [&] {
    // Reads `messages` by reference, so a reason must be added before this is called.
    if (options.json) WriteSummary(folderUtf8, {}, {}, messages, true, out);
    return kExitNotWritten;
  };
  const std::optional<std::filesystem::path> target = ExportTarget(folderUtf8, messages, err);
  if (!target) return failed();
  StoreData& store = CurrentStore();  // ends with the process (see main)
  if (std::optional<int> status = LoadForExport(options, store, messages, "nothing exported", err)) {
    // Status 1 still owes --json an answer; a usage error leaves `out` empty.
    return *status == kExitNotWritten ? failed() : *status;
  }
  std::vector<ExportTable> tables = ExportTables(store);
  // Must come before TableFiles, which renders the tables as they then stand.
  if (options.dropRule) AddChanceColumns(tables, store, *options.dropRule);
  const std::vector<FolderFile> files = TableFiles(tables, options.json);
  if (std::optional<WriteProblem> failure = WriteFolderWhole(*target, files)) {
    messages.push_back("export to " + folderUtf8 + " failed: " + failure->Text());
    err << "tavrel-cli: " << messages.back() << '\n';
    return failed();
  }
  WriteSummary(folderUtf8, tables, files, messages, options.json, out);
  // The files are written by now, yet a message from the load still makes the status 1.
  return messages.empty() ? kExitDone : kExitNotWritten;
}

}  // namespace tavrel
