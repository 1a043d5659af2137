#pragma once
// The one place where game files are opened. A data folder copied from another system may spell
// a file's name in other capitals (DropItem.txt, dropitem.txt), and a hostile one may put a
// folder, a named pipe or a device where a file belongs: only regular files are read, and a name
// is found whatever its ASCII case.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrel {

// A name that stood for several files: `path` as asked for, and the names found, in byte order;
// the first was read.
struct AmbiguousDataFile {
  std::string path;
  std::vector<std::string> names;
  bool operator==(const AmbiguousDataFile&) const = default;
};
// What a reading noted of the files it opened, each once, in order.
using DataFileNotices = std::vector<AmbiguousDataFile>;

// Opens `path` (UTF-8, relative to the game folder `folder`: "data/Players.txt") for reading, or
// returns null when there is no regular file by that name: missing, a folder, a pipe, a device,
// unreadable (none of these ever blocks). The file's own name is used
// when it exists; otherwise the one name in the same folder that equals it ignoring ASCII case.
// Where several names equal it so, the first in byte order (capitals before small letters) is
// read, and the choice is noted in `notices` (see AmbiguousDataFile), under `path` as given.
std::FILE* OpenDataFile(const std::filesystem::path& folder, const char* path, DataFileNotices& notices);

// Reads up to `size` bytes at byte `offset` of `file` (one OpenDataFile opened) into `to`, without
// moving the file's own position, so that several threads may read one file at once. Returns the
// bytes read: fewer only at the end of the file, none there or on a read error.
size_t ReadDataFileAt(std::FILE* file, uint64_t offset, char* to, size_t size);

// The size of `file` in bytes (64 bits on every system), 0 when it cannot be told.
uint64_t DataFileSize(std::FILE* file);

// Adds `notice` to `notices` unless they hold it already.
void AddDataFileNotice(DataFileNotices& notices, AmbiguousDataFile notice);
// Adds each of `from` so, in order.
void AddDataFileNotices(DataFileNotices& notices, DataFileNotices&& from);

}  // namespace tavrel
