#include "loading/line_rules.h"

#include <array>

#include "platform/byte_facts.h"
#include "store/text_helpers.h"

std::string_view CutComment(std::string_view line) { return Trim(line.substr(0, line.find("//"))); }

namespace {

constexpr std::array<bool, 256> kSplitMarks = [] {
  std::array<bool, 256> marks{};
  marks[';'] = marks['#'] = marks['='] = true;
  return marks;
}();

// The first ';', '#' or '=' of `text` from `from` on, or its size: one table look-up a byte (key
// lines are short; a word-at-a-time search measured no faster here).
size_t FindSplitMark(std::string_view text, size_t from) {
  for (size_t i = from; i < text.size(); ++i) {
    if (kSplitMarks[static_cast<unsigned char>(text[i])]) return i;
  }
  return text.size();
}

}  // namespace

bool SplitKeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  const size_t equals = FindSplitMark(line, 0);  // the first "=", unless the cut comes first
  if (equals == line.size() || line[equals] != '=') return false;
  const size_t end = FindSplitMark(line, equals + 1);  // where the value ends: the next "=", or the cut
  key = Trim(line.substr(0, equals));
  value = Trim(line.substr(equals + 1, end - equals - 1));
  return true;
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
    // Split the whole line: a "//" comment after the value stays part of it.
    if (!SplitKeyValue(line_, key_, value_) || key_.empty() || value_.empty()) continue;
    kind = Line::Entry;
    return true;
  }
  return false;
}
