#include "loading/line_rules.h"

#include "platform/byte_facts.h"
#include "store/text_helpers.h"

std::string_view CutComment(std::string_view line) { return Trim(line.substr(0, line.find("//"))); }

namespace {

// The split of SplitKeyValue, with `nextMark(from)` giving the position of the line's first ';',
// '#' or '=' at or after `from`, or the line's size.
template <typename NextMark>
bool Split(std::string_view line, std::string_view& key, std::string_view& value, NextMark&& nextMark) {
  const size_t equals = nextMark(0);  // the first "=", unless the cut comes first
  if (equals == line.size() || line[equals] != '=') return false;
  const size_t end = nextMark(equals + 1);  // where the value ends: the next "=", or the cut
  key = Trim(line.substr(0, equals));
  value = Trim(line.substr(equals + 1, end - equals - 1));
  return true;
}

}  // namespace

bool SplitKeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  return Split(line, key, value, [line](size_t from) {
    for (size_t i = from; i < line.size(); ++i) {
      if (line[i] == '=' || line[i] == ';' || line[i] == '#') return i;
    }
    return line.size();
  });
}

namespace {

size_t FirstNonBlank(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && tavrel::IsBlank(text[i])) ++i;
  return i;
}

}  // namespace

SectionedFile::SectionedFile(const char* path, std::string_view header) : reader_(path), header_(header) {}

bool SectionedFile::Next(Line& kind) {
  while (reader_.Next(line_)) {
    ++lineNumber_;
    // The comment-cut text is empty exactly when the first byte that is no blank starts a "//" (or
    // there is none); it can be the header only when that byte is the header's first. So most
    // lines are told apart without looking for a "//" in them.
    const size_t first = FirstNonBlank(line_);
    if (first == line_.size() || line_.substr(first, 2) == "//") continue;
    if (header_.starts_with(line_[first]) && CutComment(line_) == header_) {
      headerSeen_ = true;
      kind = Line::Header;
      return true;
    }
    if (!headerSeen_) continue;
    // Split the whole line: a "//" comment after the value stays part of it. The reader has
    // marked where the line's marks are.
    if (!Split(line_, key_, value_, [this](size_t from) { return reader_.NextSplitMark(from); }) || key_.empty() ||
        value_.empty())
      continue;
    kind = Line::Entry;
    return true;
  }
  return false;
}
