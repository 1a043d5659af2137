#include "loading/line_rules.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "store/text_helpers.h"

std::string_view CutComment(std::string_view line) { return Trim(line.substr(0, line.find("//"))); }

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

// Flags the bytes of `word` equal to `c` (its high bit in each such byte). The lowest flag is
// always right; flags above a true one may be false, so only the lowest is used.
uint64_t BytesEqual(uint64_t word, char c) {
  const uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  return (x - kOnes) & ~x & kHighBits;
}

constexpr std::array<bool, 256> kSplitMarks = [] {
  std::array<bool, 256> marks{};
  marks[';'] = marks['#'] = marks['='] = true;
  return marks;
}();

// The first ';', '#' or '=' of `text` from `from` on, or its size. Eight bytes at a time: key
// lines are read by the million.
size_t FindSplitMark(std::string_view text, size_t from) {
  size_t i = from;
  // The word's first byte must be its lowest for the lowest flag to be the first mark.
  constexpr bool kWordAtATime = std::endian::native == std::endian::little;
  for (; kWordAtATime && i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    const uint64_t marks = BytesEqual(word, ';') | BytesEqual(word, '#') | BytesEqual(word, '=');
    if (marks != 0) return i + static_cast<size_t>(std::countr_zero(marks)) / 8;
  }
  for (; i < text.size(); ++i) {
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
  while (i < text.size() && IsBlank(text[i])) ++i;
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
