#pragma once
// One writer at a time into a folder: an export holds the lock of its target while it writes, in
// a lock file beside the target ("TARGET.tavrel-lock"), which goes when the lock is let go. The
// system holds the lock for the process and lets go of it when the process ends, however it ends
// (a kill -9 too: the file then stays, and the next writer takes the lock in it).
#include <filesystem>
#include <optional>

#include "publish/write_problem.h"

namespace tavrel {

class FolderLock {
 public:
  // The lock of `target` (whose parent folder exists); nothing, with the problem (Busy when
  // another writer holds it), when it cannot be had. It is not waited for.
  static std::optional<FolderLock> Take(const std::filesystem::path& target, WriteProblem& problem);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // The lock file of `target`.
  static std::filesystem::path FileOf(const std::filesystem::path& target);

 private:
  FolderLock() = default;
#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int descriptor_ = -1;
  std::filesystem::path file_;
#endif
};

}  // namespace tavrel
