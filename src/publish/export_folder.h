#pragma once
// Writing a folder of files so that it is whole or not there: the files go into a new folder
// beside the target first, and only when every one of them was written and closed do they take
// their places.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "publish/write_problem.h"

namespace tavrel {

struct FolderFile {
  std::string name;     // a plain file name
  std::string content;  // the bytes to write
};

// Writes `files` into the folder `target`, made (with its parents) when it is missing. A target that
// is a folder already keeps its other files; these replace their namesakes one by one. Returns
// what went wrong when something could not be written: the target is then as it was, and no
// temporary folder is left.
std::optional<WriteProblem> WriteFolderWhole(const std::filesystem::path& target, const std::vector<FolderFile>& files);

// A new, empty folder beside `target` ("TARGET.partial-N"); nothing, with the problem, when none
// can be made.
std::optional<std::filesystem::path> MakeScratchFolder(const std::filesystem::path& target, WriteProblem& problem);

// Writes `content` to the file `path`, replacing it; the problem, naming the file as `name`, when
// it could not be written whole.
std::optional<WriteProblem> WriteWholeFile(const std::filesystem::path& path, const std::string& name,
                                           std::string_view content);

}  // namespace tavrel
