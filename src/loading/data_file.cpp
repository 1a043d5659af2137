#include "loading/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>
#ifdef _WIN32
#include <mutex>
#endif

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
    std::string entry = it->path().filename().string();
    if (EqualIgnoringAsciiCase(entry, name)) names.push_back(std::move(entry));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The path to open for `path`: itself when anything of that name exists, else its one
// case-insensitive twin (the first in byte order when there are several, noted in `notices`),
// else itself.
fs::path Resolve(const fs::path& path, DataFileNotices& notices) {
  std::error_code code;
  if (fs::symlink_status(path, code).type() != fs::file_type::not_found) return path;
  const std::string name = path.filename().string();
  const std::vector<std::string> names = NamesIgnoringCase(path.parent_path(), name);
  if (names.empty()) return path;
  if (names.size() > 1) AddDataFileNotice(notices, {path.generic_string(), names});
  return path.parent_path() / names.front();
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

std::FILE* OpenDataFile(const char* path, DataFileNotices& notices) {
  return OpenRegularFile(Resolve(fs::path(path), notices));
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
  static std::mutex seeking;  // the file's position is shared: one seek and read at a time
  std::lock_guard lock(seeking);
  if (_fseeki64(file, static_cast<long long>(offset), SEEK_SET) == 0) done = std::fread(to, 1, size, file);
#endif
  return done;
}

void AddDataFileNotice(DataFileNotices& notices, AmbiguousDataFile notice) {
  if (std::find(notices.begin(), notices.end(), notice) == notices.end()) notices.push_back(std::move(notice));
}

void AddDataFileNotices(DataFileNotices& notices, DataFileNotices&& from) {
  for (AmbiguousDataFile& notice : from) AddDataFileNotice(notices, std::move(notice));
  from.clear();
}

}  // namespace tavrel
