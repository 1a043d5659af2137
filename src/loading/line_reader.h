#pragma once
// Reads a game file line by line. Lines of any length are read whole; a line ends at LF, CRLF or
// a lone CR, and lines are numbered by physical line. A NUL byte ends the line's text (the rest of
// that line is ignored), as in every zero-terminated string of the program. The last line counts
// even without a line end; a final line end does not start an empty extra line.
//
// A reader may also read part of a file another owns (several readers on several threads, one
// open file): it starts at the first line that starts at or after a given byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "loading/data_file.h"
#include "loading/line_scan.h"

namespace tavrel {

class LineReader {
 public:
  // Opens `path` in the game folder `folder` (OpenDataFile), noting in `notices` a name that stood
  // for several files.
  LineReader(const std::filesystem::path& folder, const char* path, DataFileNotices& notices);
  // Reads `file`, which stays open and its owner's, from the first line that starts at or after
  // byte `from` (a line starts at byte 0 and after each line end); from there lines are numbered
  // as if the file began there. Readers of one file may read it at once on several threads.
  LineReader(std::FILE* file, uint64_t from);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // False when the file could not be opened for reading: no regular file of that name, in any
  // ASCII case (see OpenDataFile).
  bool IsOpen() const { return file_ != nullptr; }

  // The next line without its line end; false at the end of the file.
  bool Next(std::string& line);

  // The same line as a view into the reader's buffer, valid until the next call. Inline for the
  // common line, which ends with LF or CRLF among the bytes read.
  bool Next(std::string_view& line) {
    if (file_ != nullptr) {
      const size_t at = tavrel::NextMarked(breaks_.data(), begin_, end_);
      if (at < end_ && (buffer_[at] == '\n' || (buffer_[at] == '\r' && at + 1 < end_))) {
        Show(line, at - begin_, at - begin_ + (buffer_[at] == '\r' && buffer_[at + 1] == '\n' ? 2 : 1));
        return true;
      }
    }
    return NextAtEdge(line);
  }

  // Where the line the last call of Next gave starts in the file: the byte offset of its first byte.
  uint64_t LineOffset() const { return bufferOffset_ + line_ - (line_ < linearFrom_ ? cutBytes_ : 0); }

  // Reads no more: Next returns false from now on.
  void Stop() {
    begin_ = end_;
    endOfFile_ = true;
  }

  // The position of the first '=', ';' or '#' at or after `from` in the line the last call of
  // Next(std::string_view&) gave, or the line's size.
  size_t NextSplitMark(size_t from) const {
    return tavrel::NextMarked(marks_.data(), line_ + from, line_ + lineSize_) - line_;
  }

 private:
  // Shows the `length` bytes from begin_ as the line and moves begin_ past its `used` bytes (the
  // text, what a NUL cut off, the line end).
  void Show(std::string_view& line, size_t length, size_t used) {
    line_ = begin_;
    lineSize_ = length;
    line = std::string_view(buffer_.get() + line_, lineSize_);
    begin_ += used;
  }
  // Next for the other lines: one not yet read to its end, or cut by a NUL, or the last.
  bool NextAtEdge(std::string_view& line);
  // Moves the unread bytes to the buffer's start, grows the buffer when they fill it, reads more
  // after them and marks the bytes; false when the file has no more.
  bool Fill();

  std::FILE* file_ = nullptr;
  bool ownsFile_ = false;    // opened by the reader, which closes it
  uint64_t readOffset_ = 0;  // where the next read starts in the file
  // Where the buffer's lines are in the file: a line starting at byte i starts at bufferOffset_ +
  // i. Only a line cut by a NUL, starting before linearFrom_, starts cutBytes_ earlier: the rest
  // of its line was left out of the buffer.
  uint64_t bufferOffset_ = 0;
  size_t linearFrom_ = 0;
  uint64_t cutBytes_ = 0;
  std::unique_ptr<char[]> buffer_;  // capacity_ bytes, then the scan padding
  size_t capacity_ = 0;
  size_t begin_ = 0;  // the unread bytes: [begin_, end_)
  size_t end_ = 0;
  bool endOfFile_ = false;
  std::vector<uint64_t> breaks_;  // a bit per buffered byte: LF, CR, NUL (line_scan.h)
  std::vector<uint64_t> marks_;   // a bit per buffered byte: '=', ';', '#'
  size_t line_ = 0;               // where the last line shown starts, and its size
  size_t lineSize_ = 0;
};

}  // namespace tavrel
