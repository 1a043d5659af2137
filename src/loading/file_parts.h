#pragma once
// A large sectioned game file read in parts on several threads at once (see SectionedFile): opened
// once by the calling thread, each part read ahead on its own, the parts' blocks then taken in
// file order. A part's lines are numbered from its own first line; LineNumbering gives what turns
// them into the file's line numbers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "loading/data_file.h"

namespace tavrel {

class FileParts {
 public:
  // Opens `path` in the game folder `folder` (OpenDataFile) and cuts it into parts of about
  // `partBytes` bytes each, at least one. A name that stood for several files is kept for
  // TakeNotices.
  FileParts(const std::filesystem::path& folder, const char* path, uint64_t partBytes);
  ~FileParts();
  FileParts(const FileParts&) = delete;
  FileParts& operator=(const FileParts&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  std::FILE* File() const { return file_; }
  // The number of parts (at least one), and the bytes of part `part`: its header lines start in
  // [From, To). The last part goes on to the end of the file, however long it has grown.
  size_t Count() const { return count_; }
  uint64_t Size() const { return size_; }  // as it was when opened
  uint64_t From(size_t part) const { return size_ / count_ * part; }
  uint64_t To(size_t part) const { return part + 1 < count_ ? From(part + 1) : UINT64_MAX; }

  // What the opening noted (OpenDataFile), to be told with what the file held.
  DataFileNotices TakeNotices();

  // What a part's reading tells of its lines (SectionedFile::LinesRead and FirstHeaderLine: the
  // header it stopped at counts as its first when it read none).
  struct Lines {
    int32_t read = 0;
    int32_t firstHeader = 0;
  };
  // What to add to the parts' line numbers to make them the file's: given each part's Lines in
  // file order, Offset returns the number of the file's lines before that part's first line. A
  // part with no header holds no block; what it is given does not matter.
  class LineNumbering {
   public:
    int32_t Offset(const Lines& part);

   private:
    bool first_ = true;
    int32_t offset_ = 0;
    int32_t read_ = 0;  // the lines the part before read
  };

 private:
  std::FILE* file_ = nullptr;
  uint64_t size_ = 0;
  size_t count_ = 1;
  DataFileNotices notices_;
};

// The part size of the large files' readings; tests make it small to cut small files.
uint64_t FilePartBytes();
void SetFilePartBytes(uint64_t bytes);

}  // namespace tavrel
