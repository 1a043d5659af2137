#include "loading/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/utf8_path.h"

namespace tavrel {

namespace fs = std::filesystem;

namespace {

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The names in `folder` that equal `name` ignoring ASCII case, in byte order.
std::vector<std::string> NamesIgnoringCase(const fs::path& folder, const std::string& name) {
  std::vector<std::string> names;
  std::error_code code;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, code), end; !code && it != end;
       it.increment(code)) {
    std::string entry = PathToUtf8(it->path().filename());
    if (EqualIgnoringAsciiCase(entry, name)) names.push_back(std::move(entry));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The path to open for `path` in `folder`: itself when anything of that name exists, else its one
// case-insensitive twin (the first in byte order when there are several, noted in `notices` under
// `path`), else itself.
fs::path Resolve(const fs::path& folder, const fs::path& path, DataFileNotices& notices) {
  const fs::path full = folder / path;
  std::error_code code;
  if (fs::symlink_status(full, code).type() != fs::file_type::not_found) return full;
  const std::string name = PathToUtf8(full.filename());
  const std::vector<std::string> names = NamesIgnoringCase(full.parent_path(), name);
  if (names.empty()) return full;
  if (names.size() > 1) AddDataFileNotice(notices, {GenericPathToUtf8(path), names});
  return full.parent_path() / PathFromUtf8(names.front());
}

#ifndef _WIN32
// Opens without blocking (a named pipe would wait for a writer) and keeps the file only if it is
// a regular one; then reads block as usual.
std::FILE* OpenRegularFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) ::close(fd);
  return file;
}
#else
std::FILE* OpenRegularFile(const fs::path& path) {
  std::error_code code;
  if (!fs::is_regular_file(path, code)) return nullptr;
  return _wfopen(path.c_str(), L"rb");
}
#endif

}  // namespace

std::FILE* OpenDataFile(const fs::path& folder, const char* path, DataFileNotices& notices) {
  return OpenRegularFile(Resolve(folder, PathFromUtf8(path), notices));
}

size_t ReadDataFileAt(std::FILE* file, uint64_t offset, char* to, size_t size) {
  size_t done = 0;
#ifndef _WIN32
  while (done < size) {
    const ssize_t read = ::pread(fileno(file), to + done, size - done, static_cast<off_t>(offset + done));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) break;
    done += static_cast<size_t>(read);
  }
#else
  // A read at an offset of its own: the file's position is neither used nor needed, so threads
  // reading the same file do not wait on each other's seeks.
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  while (done < size) {
    const uint64_t at = offset + done;
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    const DWORD ask = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 30));
    DWORD read = 0;
    if (!ReadFile(handle, to + done, ask, &read, &where) || read == 0) break;
    done += read;
  }
#endif
  return done;
}

uint64_t DataFileSize(std::FILE* file) {
#ifdef _WIN32
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))), &size) || size.QuadPart < 0) return 0;
  return static_cast<uint64_t>(size.QuadPart);
#else
  struct stat info {};
  if (::fstat(fileno(file), &info) != 0 || info.st_size <= 0) return 0;
  return static_cast<uint64_t>(info.st_size);
#endif
}

void AddDataFileNotice(DataFileNotices& notices, AmbiguousDataFile notice) {
  if (std::find(notices.begin(), notices.end(), notice) == notices.end()) notices.push_back(std::move(notice));
}

void AddDataFileNotices(DataFileNotices& notices, DataFileNotices&& from) {
  for (AmbiguousDataFile& notice : from) AddDataFileNotice(notices, std::move(notice));
  from.clear();
}

}  // namespace tavrel
