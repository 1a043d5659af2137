#pragma once
// Line rules shared by the readers of the game files: "//" comments, and the sectioned files'
// headers and `key = value` lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "loading/line_reader.h"

// The text before the line's first "//", trimmed at both ends.
std::string_view CutComment(std::string_view line);

// A sectioned game file: blocks that each start with a header line (such as "[character]") and go
// on with `key = value` lines.
//
// - A line is a header when its comment-cut text is exactly the header (case-sensitive).
// - Lines before the first header are skipped, as are lines whose comment-cut text is empty.
// - Any other line is split at "=" as read (so ';' and '#' end it but a "//" comment stays in the
//   value); it is an entry when that gives a non-empty key and a non-empty value. Pieces after the
//   second are dropped.
// Lines are numbered from 1 by physical line, every line counted.
class SectionedFile {
 public:
  enum class Line { Header, Entry };

  SectionedFile(const char* path, std::string_view header);

  bool IsOpen() const { return reader_.IsOpen(); }

  // Moves to the next header or entry; false at the end of the file.
  bool Next(Line& kind);

  int32_t LineNumber() const { return lineNumber_; }
  // The key and value of the current entry; the caller may move them out.
  std::string& Key() { return pieces_[0]; }
  std::string& Value() { return pieces_[1]; }

 private:
  LineReader reader_;
  std::string header_;
  std::string line_;
  std::vector<std::string> pieces_;
  int32_t lineNumber_ = 0;
  bool headerSeen_ = false;
};
