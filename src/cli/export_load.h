#pragma once
// What the two export commands do before they write: find OUT where the person stands, then load
// DIR/data as the window's "分析文件" does.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace tavrel {

// OUT (UTF-8) made absolute against the current folder (not DIR); nothing, with the reason (UTF-8)
// added to `messages` and said on `err`, when it cannot be.
std::optional<std::filesystem::path> ExportTarget(const std::string& folderUtf8, std::vector<std::string>& messages,
                                                  std::ostream& err);

struct StoreData;

// Loads DIR (the current folder without --dir) into `store`, the load's messages (UTF-8) into
// `messages` and onto `err`. Returns the exit status when there is nothing to export: 2 for a DIR
// that is no folder, 1 when the load stopped before the characters (`nothingWritten` says so:
// "nothing exported", last in `messages`).
std::optional<int> LoadForExport(const CliOptions& options, StoreData& store, std::vector<std::string>& messages,
                                 const char* nothingWritten, std::ostream& err);

}  // namespace tavrel
