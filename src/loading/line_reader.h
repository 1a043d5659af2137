#pragma once
// Reads a game file line by line. Lines of any length are read whole; a line ends at LF, CRLF or
// a lone CR, and lines are numbered by physical line. A NUL byte ends the line's text (the rest of
// that line is ignored), as in every zero-terminated string of the program. The last line counts
// even without a line end; a final line end does not start an empty extra line.
#include <cstdio>
#include <string>
#include <string_view>

class LineReader {
 public:
  explicit LineReader(const char* path);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // False when the file could not be opened for reading: no regular file of that name, in any
  // ASCII case (see OpenDataFile).
  bool IsOpen() const { return file_ != nullptr; }

  // The next line without its line end; false at the end of the file.
  bool Next(std::string& line);

  // The same line as a view, valid until the next call: into the reader's block where the line
  // and its line end lie in it whole, else into a string the reader holds.
  bool Next(std::string_view& line);

 private:
  bool Fill();

  std::FILE* file_ = nullptr;
  char buffer_[1 << 16];
  size_t position_ = 0;
  size_t size_ = 0;
  bool endOfFile_ = false;
  std::string held_;  // a line that Next(std::string_view&) could not show in place
};
