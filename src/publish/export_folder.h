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
// temporary folder is left. The lock of `target` (FolderLock) is held while it writes: another
// export writing into it at the same time is refused (Busy).
std::optional<WriteProblem> WriteFolderWhole(const std::filesystem::path& target, const std::vector<FolderFile>& files);

// The file that marks a folder beside the target as unfinished while an export writes it: it holds
// the writing process's id.
inline constexpr const char* kUnfinishedMarkerFile = ".tavrel-unfinished";

// A new folder beside `target` ("TARGET.partial-N"), empty but for its unfinished marker; nothing,
// with the problem, when none can be made.
std::optional<std::filesystem::path> MakeScratchFolder(const std::filesystem::path& target, WriteProblem& problem);

// Removes the unfinished folders beside `target` that an export into it left when its process
// ended before it was done (killed, the machine stopped): those whose marker names a process that
// is gone. Anything else beside it is left alone. For a writer that holds the lock of `target`.
void RemoveUnfinishedFolders(const std::filesystem::path& target);

// Whether a process of this id runs now (this one included).
bool ProcessRuns(long long id);

// Writes `content` to the file `path`, replacing it; the problem, naming the file as `name`, when
// it could not be written whole.
std::optional<WriteProblem> WriteWholeFile(const std::filesystem::path& path, const std::string& name,
                                           std::string_view content);

}  // namespace tavrel
