#pragma once
// Line rules shared by the readers of the game files: "//" comments, and the sectioned files'
// headers and `key = value` lines.
#include <cstdint>
#include <string>
#include <string_view>

#include "loading/line_reader.h"
#include "platform/byte_facts.h"
#include "store/text_helpers.h"

namespace tavrel {

// The text before the line's first "//", trimmed at both ends.
std::string_view CutComment(std::string_view line);

// A sectioned game file: blocks that each start with a header line (such as "[character]") and go
// on with `key = value` lines.
//
// - A line is a header when its comment-cut text is exactly the header (case-sensitive).
// - Lines before the first header are skipped, as are lines whose comment-cut text is empty.
// - Any other line is split at "=" as read, as SplitString(line, pieces, "=") splits it: the line
//   is cut at its first ';' or '#' (a "//" comment stays in the value); the key is the trimmed text
//   before the first "=", the value the trimmed text between it and the next "=" (or the cut). It
//   is an entry when that gives a non-empty key and a non-empty value. Pieces after the second are
//   dropped.
// Lines are numbered from 1 by physical line, every line counted.
//
// A file can be read in parts, on several threads at once (FileParts): a part holds the blocks
// whose header line starts in its byte range, each whole.
class SectionedFile {
 public:
  enum class Line { Header, Entry };

  // Opens `path` in the game folder `folder` (OpenDataFile), noting in `notices` a name that stood
  // for several files.
  SectionedFile(const std::filesystem::path& folder, const char* path, std::string_view header,
                DataFileNotices& notices);
  // The part of `file` (open, and its owner's) whose header lines start at or after byte `from`
  // and before byte `to`, with the rest of the last block: it reads from the first line that
  // starts at or after `from` (skipping the lines before its first header, as at a file's start)
  // and stops at the first header line at or after `to`. Lines are numbered from that first line.
  SectionedFile(std::FILE* file, uint64_t from, uint64_t to, std::string_view header);

  bool IsOpen() const { return reader_.IsOpen(); }

  // Moves to the next header or entry; false at the end of the file.
  bool Next(Line& kind);

  int32_t LineNumber() const { return lineNumber_; }
  // The lines this reading went through: up to the line it stopped at (not counted) or to the end.
  // Once Next has returned false.
  int32_t LinesRead() const { return stopped_ ? lineNumber_ - 1 : lineNumber_; }
  // The line number of the first header line met (read, or stopped at), or 0 when none was.
  int32_t FirstHeaderLine() const { return firstHeaderLine_; }
  // The key and value of the current entry, valid until the next call of Next.
  std::string_view Key() const { return key_; }
  std::string_view Value() const { return value_; }

 private:
  LineReader reader_;
  std::string header_;
  char headerFirst_;  // the header's first byte (NUL for an empty header, which no line has)
  std::string_view line_;
  std::string_view key_;
  std::string_view value_;
  int32_t lineNumber_ = 0;
  int32_t firstHeaderLine_ = 0;
  uint64_t stopAt_ = UINT64_MAX;  // no header line at or after this byte is read
  bool stopped_ = false;
};

// Inline: the readers' block loops call it for every line.
[[gnu::always_inline]] inline bool SectionedFile::Next(Line& kind) {
  while (reader_.Next(line_)) {
    ++lineNumber_;
    // The comment-cut text is empty exactly when the first byte that is no blank starts a "//" (or
    // there is none); it can be the header only when that byte is the header's first. So most
    // lines are told apart without looking for a "//" in them.
    const char* text = line_.data();
    const size_t size = line_.size();
    size_t first = 0;
    while (first < size && tavrel::IsBlank(text[first])) ++first;
    if (first == size || (text[first] == '/' && first + 1 < size && text[first + 1] == '/')) continue;
    if (text[first] == headerFirst_ && CutComment(line_) == header_) {
      if (firstHeaderLine_ == 0) firstHeaderLine_ = lineNumber_;
      if (reader_.LineOffset() >= stopAt_) {
        stopped_ = true;
        reader_.Stop();
        return false;
      }
      kind = Line::Header;
      return true;
    }
    if (firstHeaderLine_ == 0) continue;  // before the first header
    // The split of the whole line at "=" (a "//" comment after the value stays part of it),
    // with the marks the reader has found and the key's start known: the first "=", unless a ';'
    // or '#' comes first; the value up to the next mark; both trimmed.
    const size_t equals = reader_.NextSplitMark(first);
    if (equals == size || text[equals] != '=') continue;
    // Trimmed as Trim would: the key begins with a byte that is no blank, so only its end is
    // trimmed; the value's end is trimmed down to its first byte that is no blank.
    size_t keyEnd = equals;
    while (keyEnd > first && tavrel::IsBlank(text[keyEnd - 1])) --keyEnd;
    if (keyEnd == first) continue;
    const size_t end = reader_.NextSplitMark(equals + 1);
    size_t valueBegin = equals + 1;
    while (valueBegin < end && tavrel::IsBlank(text[valueBegin])) ++valueBegin;
    if (valueBegin == end) continue;
    size_t valueEnd = end;
    while (tavrel::IsBlank(text[valueEnd - 1])) --valueEnd;
    key_ = std::string_view(text + first, keyEnd - first);
    value_ = std::string_view(text + valueBegin, valueEnd - valueBegin);
    kind = Line::Entry;
    return true;
  }
  return false;
}

}  // namespace tavrel
