/*
 * Puts a set of files into a folder by way of a scratch folder beside it, so that a failed write
 * of the content does not touch the target. WriteFolderWhole takes the target's lock, clears
 * scratch folders left by ended processes, fills a new one and then renames: the whole folder when
 * the target is new, file by file when it exists. A marker holding the writer's process id tells a
 * live scratch folder from a dead one. The lock lasts until the function returns.
 */
#include "publish/export_folder.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/utf8_path.h"
#include "publish/folder_lock.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace tavrel {

namespace {

namespace fs = std::filesystem;

std::string Named(const fs::path& path) { return PathToUtf8(path); }

// The scratch folder's files into the existing folder `target`, one rename each.
std::optional<WriteProblem> MoveFilesInto(const fs::path& scratch, const fs::path& target,
                                          const std::vector<FolderFile>& files) {
  for (const FolderFile& file : files) {
    std::error_code code;
    fs::rename(scratch / file.name, target / file.name, code);
    if (code && fs::is_regular_file(target / file.name)) {
      // Where a rename does not replace a file (some Windows run times), the old one goes first.
      std::error_code removed;
      // The second rename sets `code` anew, so a success here clears the first error; if the old
      // file cannot be removed, the first error is the one reported.
      if (fs::remove(target / file.name, removed)) fs::rename(scratch / file.name, target / file.name, code);
    }
    if (code) return WriteProblem{WriteProblem::Kind::CannotPut, file.name, Named(target), code};
  }
  return std::nullopt;
}

long long ThisProcess() {
#ifdef _WIN32
  return static_cast<long long>(GetCurrentProcessId());
#else
  return static_cast<long long>(getpid());
#endif
}

constexpr const char* kScratchInfix = ".partial-";

// The process named by the unfinished marker of `folder`; nothing without a readable marker.
std::optional<long long> WriterOf(const fs::path& folder) {
  std::ifstream marker(folder / kUnfinishedMarkerFile, std::ios::binary);
  long long id = 0;
  // Zero and negative ids are refused because kill takes them as process groups, and ProcessRuns
  // would then answer about something else.
  if (!(marker >> id) || id <= 0) return std::nullopt;
  return id;
}

}  // namespace

bool ProcessRuns(long long id) {
  if (id == ThisProcess()) return true;
#ifdef _WIN32
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
  if (process == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;  // denied: it runs
  DWORD exitCode = 0;
  const bool runs = GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
  CloseHandle(process);
  return runs;
#else
  // Signal 0 sends nothing and only checks the id; EPERM means the process exists but may not be
  // signalled by this one.
  return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
#endif
}

std::optional<fs::path> MakeScratchFolder(const fs::path& target, WriteProblem& problem) {
  std::random_device seed;
  std::mt19937 random(seed());
  std::error_code code;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path scratch = target;
    scratch += kScratchInfix + std::to_string(random() % 1000000);
    if (fs::create_directory(scratch, code)) {
      const std::string id = std::to_string(ThisProcess()) + "\n";
      if (std::optional<WriteProblem> failure =
              WriteWholeFile(scratch / kUnfinishedMarkerFile, kUnfinishedMarkerFile, id)) {
        fs::remove_all(scratch, code);
        problem = *failure;
        return std::nullopt;
      }
      return scratch;
    }
    // create_directory returns false without an error when a folder of that name exists; only then
    // is another number tried.
    if (code) break;  // not merely a name taken
  }
  problem = {WriteProblem::Kind::CannotMakeScratch, Named(target), {}, code};
  return std::nullopt;
}

void RemoveUnfinishedFolders(const fs::path& target) {
  const std::string prefix = Named(target.filename()) + kScratchInfix;
  std::error_code code;
  // Collected first and removed after the loop, so the folder being listed does not change under
  // the iterator.
  std::vector<fs::path> gone;
  for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), code)) {
    if (!Named(entry.path().filename()).starts_with(prefix) || !entry.is_directory(code)) continue;
    const std::optional<long long> writer = WriterOf(entry.path());
    if (writer && !ProcessRuns(*writer)) gone.push_back(entry.path());
  }
  for (const fs::path& folder : gone) fs::remove_all(folder, code);
}

std::optional<WriteProblem> WriteWholeFile(const fs::path& path, const std::string& name, std::string_view content) {
#ifndef _WIN32
  // The web site writes tens of thousands of files: one open, write and close each.
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  int error = file < 0 ? errno : 0;
  for (size_t written = 0; error == 0 && written < content.size();) {
    const ssize_t wrote = ::write(file, content.data() + written, content.size() - written);
    if (wrote < 0 && errno == EINTR) continue;
    // A write that takes nothing is reported as a full disk; otherwise the loop could go round
    // forever.
    if (wrote <= 0) error = wrote < 0 ? errno : ENOSPC;
    else written += static_cast<size_t>(wrote);
  }
  // Close can report a write error that came late; it counts only when nothing failed earlier, so
  // the first cause is kept.
  if (file >= 0 && ::close(file) != 0 && error == 0) error = errno;
  if (error == 0) return std::nullopt;
  return WriteProblem{WriteProblem::Kind::CannotWrite, name, {}, std::error_code(error, std::generic_category())};
#else
  // The stream gives no system cause of its own; errno is cleared so that an old value is not
  // taken for this failure's.
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (file) file.close();
  if (file) return std::nullopt;
  std::error_code cause;
  if (errno != 0) cause = std::error_code(errno, std::generic_category());
  return WriteProblem{WriteProblem::Kind::CannotWrite, name, {}, cause};
#endif
}

std::optional<WriteProblem> WriteFolderWhole(const fs::path& given, const std::vector<FolderFile>& files) {
  std::error_code code;
  // Made absolute so that a bare name like "out" has a parent, where the lock file and the scratch
  // folder go.
  fs::path target = fs::absolute(given, code).lexically_normal();
  if (code) return WriteProblem{WriteProblem::Kind::CannotFind, Named(given), {}, code};
  if (!target.has_filename()) target = target.parent_path();  // "out/" is "out"
  const bool exists = fs::exists(target, code);
  if (exists && !fs::is_directory(target, code))
    return WriteProblem{WriteProblem::Kind::NotAFolder, Named(given), {}, {}};
  fs::create_directories(target.parent_path(), code);
  if (code) return WriteProblem{WriteProblem::Kind::CannotMakeFolder, Named(target.parent_path()), {}, code};

  WriteProblem problem;
  const std::optional<FolderLock> lock = FolderLock::Take(target, problem);
  if (!lock) return problem;
  RemoveUnfinishedFolders(target);
  const std::optional<fs::path> scratch = MakeScratchFolder(target, problem);
  if (!scratch) return problem;
  std::optional<WriteProblem> failure;
  for (const FolderFile& file : files) {
    failure = WriteWholeFile(*scratch / file.name, file.name, file.content);
    if (failure) break;
  }
  if (!failure && !exists) {
    // One rename brings in the whole folder at once. The marker goes only afterwards, so the
    // folder carries it for as long as it has its scratch name.
    fs::rename(*scratch, target, code);
    if (!code) {
      fs::remove(target / kUnfinishedMarkerFile, code);
      return std::nullopt;
    }
    // Another writer may have made the folder meanwhile: then the files go in one by one.
    std::error_code ignored;
    // A separate error code, since `code` still holds the rename's error for the report.
    if (!fs::is_directory(target, ignored)) {
      failure = WriteProblem{WriteProblem::Kind::CannotRename, Named(*scratch), Named(target), code};
    }
  }
  if (!failure && fs::is_directory(*scratch, code)) failure = MoveFilesInto(*scratch, target, files);
  // Reached after a failure and after a file-by-file move; in the second case the marker is still
  // in the scratch folder and goes with it.
  fs::remove_all(*scratch, code);
  return failure;
}

}  // namespace tavrel
