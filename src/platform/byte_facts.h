#pragma once
// What a single byte is, in the program's two double-byte code pages and in C text. Big5 (code
// page 950, the game files) and GBK (code page 936, the store) share their lead bytes; their
// trail bytes differ. Inline: the readers and searches ask these of every byte.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tavrel {

// The first byte of a double-byte character, in Big5 and in GBK alike (0x81-0xFE).
inline bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// A byte that can follow a lead byte in Big5 (0x40-0x7E, 0xA1-0xFE).
inline bool IsBig5TrailByte(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xFE);
}

// A byte that a lead byte takes as its second byte in Big5: a trail byte, or 0x80-0xA0, which
// makes the two bytes one bad unit (code page 950's decoder reads them so). Any other byte after a
// lead byte (ASCII, 0x7F, 0xFF) leaves the lead byte alone and starts a character of its own.
inline bool IsBig5SecondByte(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFE);
}

// The eight blanks that the game files' values are trimmed of: space, LF, CR, TAB, BEL, BS, FF,
// VT. One bit test.
inline bool IsBlank(unsigned char byte) {
  constexpr uint64_t kBlanks = (1ull << ' ') | (1ull << '\n') | (1ull << '\r') | (1ull << '\t') | (1ull << '\a') |
                               (1ull << '\b') | (1ull << '\f') | (1ull << '\v');
  return byte <= ' ' && ((kBlanks >> byte) & 1u) != 0;
}

// What the C library's isspace() calls white space: space, TAB, LF, VT, FF, CR.
inline bool IsCWhiteSpace(unsigned char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

// An ASCII capital lowered; every other byte as it is.
inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Text of ASCII bytes only (below 0x80), which every conversion of the program leaves as it is.
// Eight bytes at a time (the last eight, or four and four, overlapping what was looked at): the
// readers ask it of most values, which are short.
inline bool IsAscii(std::string_view text) {
  constexpr uint64_t kHigh = 0x8080808080808080u;
  const char* bytes = text.data();
  const size_t size = text.size();
  uint64_t eight = 0;
  if (size >= 8) {
    for (size_t i = 0; i + 8 < size; i += 8) {
      std::memcpy(&eight, bytes + i, 8);
      if ((eight & kHigh) != 0) return false;
    }
    std::memcpy(&eight, bytes + size - 8, 8);
    return (eight & kHigh) == 0;
  }
  if (size >= 4) {
    uint32_t first;
    uint32_t last;
    std::memcpy(&first, bytes, 4);
    std::memcpy(&last, bytes + size - 4, 4);
    return ((first | last) & 0x80808080u) == 0;
  }
  unsigned char any = 0;
  for (size_t i = 0; i < size; ++i) any |= static_cast<unsigned char>(bytes[i]);
  return any < 0x80;
}

}  // namespace tavrel
