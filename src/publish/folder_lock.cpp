#include "publish/folder_lock.h"

#include <cerrno>
#include <system_error>

#include "platform/utf8_path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavrel {

namespace fs = std::filesystem;

fs::path FolderLock::FileOf(const fs::path& target) {
  fs::path file = target;
  file += ".tavrel-lock";
  return file;
}

std::optional<FolderLock> FolderLock::Take(const fs::path& target, WriteProblem& problem) {
  const fs::path file = FileOf(target);
  FolderLock lock;
#ifdef _WIN32
  // Opened without sharing: a second writer's open fails until the first one's handle is closed,
  // which deletes the file.
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    const bool busy = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
    problem = {busy ? WriteProblem::Kind::Busy : WriteProblem::Kind::CannotLock,
               PathToUtf8(target),
               {},
               busy ? std::error_code() : std::error_code(static_cast<int>(error), std::system_category())};
    return std::nullopt;
  }
  lock.handle_ = handle;
#else
  // The holder removes the file before it lets go: a lock taken in a file that is no longer the
  // one at the path (removed meanwhile) is let go, and taken again in the file there now.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) {
      problem = {
          WriteProblem::Kind::CannotLock, PathToUtf8(target), {}, std::error_code(errno, std::generic_category())};
      return std::nullopt;
    }
    int locked;
    do {
      locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      const int error = errno;
      ::close(descriptor);
      const bool busy = error == EWOULDBLOCK;
      problem = {busy ? WriteProblem::Kind::Busy : WriteProblem::Kind::CannotLock,
                 PathToUtf8(target),
                 {},
                 busy ? std::error_code() : std::error_code(error, std::generic_category())};
      return std::nullopt;
    }
    struct stat held {};
    struct stat there {};
    if (::fstat(descriptor, &held) == 0 && ::stat(file.c_str(), &there) == 0 && held.st_ino == there.st_ino &&
        held.st_dev == there.st_dev) {
      lock.descriptor_ = descriptor;
      lock.file_ = file;
      return lock;
    }
    ::close(descriptor);
  }
  problem = {WriteProblem::Kind::Busy, PathToUtf8(target), {}, {}};
  return std::nullopt;
#endif
  return lock;
}

#ifdef _WIN32
FolderLock::FolderLock(FolderLock&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
FolderLock::~FolderLock() {
  if (handle_ != nullptr) CloseHandle(static_cast<HANDLE>(handle_));
}
#else
FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(other.descriptor_), file_(std::move(other.file_)) {
  other.descriptor_ = -1;
}
FolderLock::~FolderLock() {
  if (descriptor_ < 0) return;
  ::unlink(file_.c_str());  // first, while the lock is still held
  ::close(descriptor_);     // closing lets go of the lock
}
#endif

}  // namespace tavrel
