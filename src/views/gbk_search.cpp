#include "views/gbk_search.h"

#include <cstring>

#include "platform/byte_facts.h"

namespace tavrel {

namespace {

// Length of the character that starts at `position`: 2 for a lead byte with a byte after it.
size_t CharacterLength(std::string_view text, size_t position) {
  return (IsLeadByte(text[position]) && position + 1 < text.size()) ? 2 : 1;
}

// Compares `fragment` with `text` at `position` (a character boundary, with room for the whole
// fragment), character by character, so that the match also ends on a boundary of `text`.
template <bool kFoldCase>
bool MatchesAt(std::string_view text, size_t position, std::string_view fragment) {
  const char* here = text.data() + position;
  size_t i = 0;
  while (i < fragment.size()) {
    if (IsLeadByte(fragment[i])) {
      if (i + 1 < fragment.size()) {
        if (here[i] != fragment[i] || here[i + 1] != fragment[i + 1]) return false;
        i += 2;
        continue;
      }
      // A fragment ending in a lone lead byte matches only a text that ends the same way.
      return here[i] == fragment[i] && position + i + 1 == text.size();
    }
    const char c = kFoldCase ? LowerAscii(here[i]) : here[i];
    if (c != fragment[i]) return false;
    ++i;
  }
  return true;
}

template <bool kFoldCase>
bool Contains(std::string_view text, std::string_view fragment) {
  if (fragment.empty()) return true;
  if (fragment.size() > text.size()) return false;
  const size_t last = text.size() - fragment.size();
  const char first = fragment[0];
  for (size_t position = 0; position <= last; position += CharacterLength(text, position)) {
    const char c = kFoldCase ? LowerAscii(text[position]) : text[position];
    if (c == first && MatchesAt<kFoldCase>(text, position, fragment)) return true;
  }
  return false;
}

}  // namespace

std::string FoldFullWidthAscii(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (size_t position = 0; position < text.size();) {
    const size_t length = CharacterLength(text, position);
    const auto lead = static_cast<unsigned char>(text[position]);
    const auto trail = length == 2 ? static_cast<unsigned char>(text[position + 1]) : 0;
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFD && trail != 0xA4) {
      folded += static_cast<char>(trail - 0x80);  // ！ to ｝ (A3A4 is ￥, A3FE ￣: no ASCII twin)
    } else if (lead == 0xA1 && (trail == 0xA1 || trail == 0xE7 || trail == 0xAB)) {
      folded += trail == 0xA1 ? ' ' : trail == 0xE7 ? '$' : '~';  // the ideographic space, ＄, ～
    } else {
      folded.append(text, position, length);
    }
    position += length;
  }
  return folded;
}

std::string_view TrimSearchText(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && IsCWhiteSpace(text[begin])) ++begin;
  size_t end = begin;
  for (size_t position = begin; position < text.size();) {
    const size_t length = CharacterLength(text, position);
    if (length == 2 || !IsCWhiteSpace(text[position])) end = position + length;
    position += length;
  }
  return text.substr(begin, end - begin);
}

bool ContainsWholeCharacters(std::string_view text, std::string_view fragment) {
  // Most names do not hold the fragment at all; the library's search rejects them quickly.
  if (text.find(fragment) == std::string_view::npos) return false;
  return Contains<false>(text, fragment);
}

bool ContainsWholeCharactersIgnoringAsciiCase(std::string_view text, std::string_view lowerFragment) {
  return Contains<true>(text, lowerFragment);
}

}  // namespace tavrel
