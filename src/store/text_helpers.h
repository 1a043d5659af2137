#pragma once
// Text helpers shared by every reader of the game files.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Big5 text to its simplified Chinese form in GBK. Never fails; unconvertible bytes become '?'.
std::string ToSimplifiedGbk(std::string_view big5);
// The same conversion into `out`, reusing its storage; pure ASCII text is copied as it is.
// `big5` must not point into `out`.
void ToSimplifiedGbk(std::string_view big5, std::string& out);

// The eight blank characters: space, LF, CR, TAB, BEL, BS, FF, VT. Inline, with one bit test:
// every reader asks it of every byte it trims.
inline bool IsBlank(char c) {
  constexpr uint64_t kBlanks = (1ull << ' ') | (1ull << '\n') | (1ull << '\r') | (1ull << '\t') | (1ull << '\a') |
                               (1ull << '\b') | (1ull << '\f') | (1ull << '\v');
  const auto byte = static_cast<unsigned char>(c);
  return byte <= ' ' && ((kBlanks >> byte) & 1u) != 0;
}

// `destination` becomes `source` without its leading (TrimLeft) or trailing (TrimRight) blanks.
// `source` may point into `destination`'s own buffer; a null source leaves `destination` alone.
void TrimLeft(const char* source, std::string& destination);
void TrimRight(const char* source, std::string& destination);
inline std::string_view Trim(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && IsBlank(text[begin])) ++begin;
  size_t end = text.size();
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Cuts `source` at its first ';' or '#', trims it, and splits it at the one-character
// `delimiter` into trimmed pieces, empty pieces kept. A null source gives no pieces; a null
// delimiter gives the whole trimmed text as one piece.
void SplitString(const char* source, std::vector<std::string>& pieces, const char* delimiter);

// A number read as the C library's atol reads it: leading white space, an optional sign, decimal
// digits up to the first other character; no digits give 0. Values beyond 32 bits saturate.
int32_t ReadDecimal(std::string_view text);

// ASCII capitals A-Z lowered; both bytes of a double-byte GBK character are left alone.
std::string LowerAsciiGbk(std::string_view gbk);
void LowerAsciiGbkInPlace(std::string& gbk);
