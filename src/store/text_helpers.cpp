#include "store/text_helpers.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/byte_facts.h"

namespace tavrel {

void TrimLeft(const char* source, std::string& destination) {
  if (source == nullptr) return;
  while (*source != '\0' && IsBlank(*source)) ++source;
  std::string result(source);  // copy first: source may live in destination's buffer
  destination.swap(result);
}

void TrimRight(const char* source, std::string& destination) {
  if (source == nullptr) return;
  size_t length = std::strlen(source);
  while (length > 0 && IsBlank(source[length - 1])) --length;
  std::string result(source, length);
  destination.swap(result);
}

namespace {

// Where the text's comment starts: its first ';' or '#', or its end. Two vectorised scans, the
// second bounded by the first (find_first_of would search the two-character set once per byte).
size_t CommentStart(std::string_view text) {
  size_t end = text.size();
  if (const void* semicolon = std::memchr(text.data(), ';', end))
    end = static_cast<const char*>(semicolon) - text.data();
  if (const void* hash = std::memchr(text.data(), '#', end)) end = static_cast<const char*>(hash) - text.data();
  return end;
}

// The trimmed pieces of `text` between the occurrences of `delimiter` (none: the whole text), in
// order, handed to `put`. After a delimiter the search goes on one byte further.
template <typename Put>
void ForEachPiece(std::string_view text, std::string_view delimiter, Put&& put) {
  text = Trim(text.substr(0, CommentStart(text)));
  size_t position = 0;
  while (!delimiter.empty()) {
    // A one-byte delimiter (every reader's) is looked for as a byte.
    const size_t found = delimiter.size() == 1 ? text.find(delimiter[0], position) : text.find(delimiter, position);
    if (found == std::string_view::npos) break;
    put(Trim(text.substr(position, found - position)));
    position = found + 1;
  }
  put(Trim(text.substr(std::min(position, text.size()))));
}

}  // namespace

void SplitString(const char* source, std::vector<std::string>& pieces, const char* delimiter) {
  if (source == nullptr) {
    pieces.clear();
    return;
  }
  // The pieces' strings are reused from one call to the next, so a reader that splits every line
  // does not allocate for each piece.
  size_t count = 0;
  ForEachPiece(source, delimiter != nullptr ? std::string_view(delimiter) : std::string_view(),
               [&](std::string_view piece) {
                 if (count < pieces.size()) {
                   pieces[count].assign(piece);
                 } else {
                   pieces.emplace_back(piece);
                 }
                 ++count;
               });
  pieces.resize(count);
}

void SplitView(std::string_view text, std::vector<std::string_view>& pieces, char delimiter) {
  pieces.clear();
  ForEachPiece(text.substr(0, text.find('\0')), std::string_view(&delimiter, 1),
               [&](std::string_view piece) { pieces.push_back(piece); });
}

int32_t ReadDecimal(std::string_view text) {
  // Most numbers are plain digits from the first byte on: up to nine of them cannot leave 32 bits.
  uint32_t plain = 0;
  size_t digits = 0;
  while (digits < text.size() && digits < 9 && static_cast<unsigned char>(text[digits] - '0') < 10) {
    plain = plain * 10 + static_cast<uint32_t>(text[digits] - '0');
    ++digits;
  }
  if (digits > 0 && (digits == text.size() || static_cast<unsigned char>(text[digits] - '0') >= 10)) {
    return static_cast<int32_t>(plain);
  }
  size_t i = 0;
  // atol skips what isspace() calls white space: space, \t, \n, \v, \f, \r.
  while (i < text.size() && IsCWhiteSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int64_t value = 0;
  constexpr int64_t kSaturated = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kSaturated) value = kSaturated;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

std::string LowerAsciiGbk(std::string_view gbk) {
  std::string out(gbk);
  LowerAsciiGbkInPlace(out);
  return out;
}

void LowerAsciiGbkInPlace(std::string& gbk) {
  for (size_t i = 0; i < gbk.size(); ++i) {
    if (tavrel::IsLeadByte(gbk[i]) && i + 1 < gbk.size()) {
      ++i;  // skip the second byte of a double-byte character
    } else {
      gbk[i] = tavrel::LowerAscii(gbk[i]);
    }
  }
}

std::string FillPlaceholder(std::string_view pattern, std::string_view value) {
  std::string text(pattern);
  ReplaceFirst(text, "%s", value);
  return text;
}

bool ReplaceFirst(std::string& text, std::string_view token, std::string_view replacement) {
  const size_t at = text.find(token);
  if (at == std::string::npos) return false;
  text.replace(at, token.size(), replacement);
  return true;
}

bool IsDecimalNumber(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace tavrel
