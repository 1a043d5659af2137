#pragma once
// Text helpers shared by every reader of the game files.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_facts.h"

namespace tavrel {

// Big5 to simplified GBK is tavrel::ToSimplifiedGbk (platform/text_codec.h); blanks are
// tavrel::IsBlank (platform/byte_facts.h).

// `destination` becomes `source` without its leading (TrimLeft) or trailing (TrimRight) blanks.
// `source` may point into `destination`'s own buffer; a null source leaves `destination` alone.
void TrimLeft(const char* source, std::string& destination);
void TrimRight(const char* source, std::string& destination);
inline std::string_view Trim(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && tavrel::IsBlank(text[begin])) ++begin;
  size_t end = text.size();
  while (end > begin && tavrel::IsBlank(text[end - 1])) --end;
  return std::string_view(text.data() + begin, end - begin);
}

// Cuts `source` at its first ';' or '#', trims it, and splits it at the one-character
// `delimiter` into trimmed pieces, empty pieces kept. A null source gives no pieces; a null
// delimiter gives the whole trimmed text as one piece.
void SplitString(const char* source, std::vector<std::string>& pieces, const char* delimiter);
// The same pieces as views into `text`, which ends where SplitString's source would: at its end or
// its first NUL.
void SplitView(std::string_view text, std::vector<std::string_view>& pieces, char delimiter);

// A number read as the C library's atol reads it: leading white space, an optional sign, decimal
// digits up to the first other character; no digits give 0. Values beyond 32 bits saturate.
int32_t ReadDecimal(std::string_view text);

// ASCII capitals A-Z lowered; both bytes of a double-byte GBK character are left alone.
std::string LowerAsciiGbk(std::string_view gbk);
void LowerAsciiGbkInPlace(std::string& gbk);

// `pattern` with its first "%s" replaced by `value` (taken literally, '%' and all). No text is
// ever used as a printf format.
std::string FillPlaceholder(std::string_view pattern, std::string_view value);

// Replaces the first occurrence of `token` in `text` by `replacement`; false when there is none.
bool ReplaceFirst(std::string& text, std::string_view token, std::string_view replacement);

// A text is a decimal number: an optional sign and one or more digits, nothing else.
bool IsDecimalNumber(std::string_view text);

}  // namespace tavrel
