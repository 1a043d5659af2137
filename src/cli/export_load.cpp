/*
 * Opens both export commands. The two results read in opposite ways: nothing from ExportTarget
 * means stop, nothing from LoadForExport means go on.
 */
#include "cli/export_load.h"

#include "cli/command_folder.h"
#include "cli/exit_status.h"
#include "cli/load_answer.h"
#include "platform/text_codec.h"
#include "platform/utf8_path.h"

namespace tavrel {

std::optional<std::filesystem::path> ExportTarget(const std::string& folderUtf8, std::vector<std::string>& messages,
                                                  std::ostream& err) {
  std::error_code code;
  // OUT need not exist yet: a relative path is only joined to the current folder.
  std::filesystem::path target = std::filesystem::absolute(PathFromUtf8(folderUtf8), code);
  if (!code) return target;
  messages.push_back("cannot find the folder " + folderUtf8 + ": " + code.message());
  err << "tavrel-cli: " << messages.back() << '\n';
  return std::nullopt;
}

std::optional<int> LoadForExport(const CliOptions& options, StoreData& store, std::vector<std::string>& messages,
                                 const char* nothingWritten, std::ostream& err) {
  std::string error;
  const std::optional<std::filesystem::path> folder = CommandFolder(options, error);
  if (!folder) {
    err << "tavrel-cli: " << error << '\n';
    // The reason is on `err` alone, not in `messages`.
    return kExitUsage;
  }
  const LoadReport report = LoadAndReportDuplicates(*folder, store, err);
  for (const std::string& message : report.messages) messages.push_back(GbkToUtf8(message));
  // Writes the whole list, so a caller should pass an empty one, or its earlier messages are said
  // again.
  for (const std::string& message : messages) err << message << '\n';
  if (report.charactersRead) return std::nullopt;
  // Added after the loop above, so it is said once and stays last.
  messages.push_back(std::string(nothingWritten) + ": the load stopped before the characters");
  err << "tavrel-cli: " << messages.back() << '\n';
  return kExitNotWritten;
}

}  // namespace tavrel
