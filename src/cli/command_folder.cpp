/*
 * Finds the game folder to read and words the reason when the given path is not a folder.
 */
#include "cli/command_folder.h"

#include <system_error>

#include "platform/utf8_path.h"

namespace tavrel {

std::optional<std::string> FolderProblem(const std::filesystem::path& folder, const std::string& name) {
  std::error_code code;
  // With an error code these calls report failure as false instead of throwing, so a path that
  // cannot be examined is reported as not existing.
  if (std::filesystem::is_directory(folder, code)) return std::nullopt;
  return std::filesystem::exists(folder, code) ? name + " is not a folder" : "the folder " + name + " does not exist";
}

std::optional<std::filesystem::path> CommandFolder(const CliOptions& options, std::string& error) {
  if (!options.dir) return std::filesystem::path(".");
  std::filesystem::path folder = PathFromUtf8(*options.dir);
  if (std::optional<std::string> problem = FolderProblem(folder, *options.dir)) {
    error = *problem;
    return std::nullopt;
  }
  return folder;
}

}  // namespace tavrel
