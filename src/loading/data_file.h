#pragma once
// The one place where game files are opened. A data folder copied from another system may spell
// a file's name in other capitals (DropItem.txt, dropitem.txt), and a hostile one may put a
// folder, a named pipe or a device where a file belongs: only regular files are read, and a name
// is found whatever its ASCII case.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Opens `path` for reading, or returns null when there is no regular file by that name: missing,
// a folder, a pipe, a device, unreadable (none of these ever blocks). The file's own name is used
// when it exists; otherwise the one name in the same folder that equals it ignoring ASCII case.
// Where several names equal it so, the first in byte order (capitals before small letters) is
// read, and the choice is noted (see DataFileNotices).
std::FILE* OpenDataFile(const char* path);

// Reads up to `size` bytes at byte `offset` of `file` (one OpenDataFile opened) into `to`, without
// moving the file's own position, so that several threads may read one file at once. Returns the
// bytes read: fewer only at the end of the file, none there or on a read error.
size_t ReadDataFileAt(std::FILE* file, uint64_t offset, char* to, size_t size);

// A name that stood for several files: `path` as asked for, and the names found, in byte order;
// the first was read.
struct AmbiguousDataFile {
  std::string path;
  std::vector<std::string> names;
  bool operator==(const AmbiguousDataFile&) const = default;
};

// Every name that stood for several files since ClearDataFileNotices, each once, in order. Each
// thread has a list of its own.
const std::vector<AmbiguousDataFile>& DataFileNotices();
void ClearDataFileNotices();
// The list, which is left empty.
std::vector<AmbiguousDataFile> TakeDataFileNotices();
// Adds a notice unless the list holds it already.
void AddDataFileNotice(AmbiguousDataFile notice);
