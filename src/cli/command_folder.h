#pragma once
// The game folder a command reads: --dir as given, else the current folder. The folder is passed
// to the load (loading/load.h); the process's current folder is never changed.
#include <filesystem>
#include <optional>
#include <string>

#include "cli/cli_options.h"

namespace tavrel {

// `folder`, named `name` (as a person wrote it, UTF-8) in the reason: nothing when it is a folder,
// else a one-line reason ("NAME is not a folder", "the folder NAME does not exist").
std::optional<std::string> FolderProblem(const std::filesystem::path& folder, const std::string& name);

// The folder of `options.dir` (UTF-8), or the current folder without one; nothing, with the reason
// in `error`, when --dir names no folder.
std::optional<std::filesystem::path> CommandFolder(const CliOptions& options, std::string& error);

}  // namespace tavrel
