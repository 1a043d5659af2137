#include "platform/text_codec.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "platform/big5_gbk_table.h"
#include "platform/byte_facts.h"
#include "platform/code_page_tables.h"

namespace tavrel {
namespace {

void AppendUtf8(std::string& out, uint16_t unit) {
  if (unit < 0x80) {
    out += static_cast<char>(unit);
  } else if (unit < 0x800) {
    out += static_cast<char>(0xC0 | (unit >> 6));
    out += static_cast<char>(0x80 | (unit & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
  }
}

// One or two bytes packed as the tables pack them (the second byte, or 0, in the high byte), or
// none.
void AppendPacked(std::string& out, uint16_t packed) {
  if (packed == kEncodesToNothing) return;
  out += static_cast<char>(packed & 0xFF);
  if ((packed >> 8) != 0) out += static_cast<char>(packed >> 8);
}

constexpr char32_t kIllFormed = 0xFFFFFFFF;

// The character at `i` of UTF-8 text, and how many bytes it takes. An ill-formed sequence gives
// kIllFormed for its longest start that could still have become a character (at least one byte),
// so that a bad byte never swallows the good ones after it.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char b0 = byte(i++);
  if (b0 < 0x80) return b0;
  size_t trail;
  char32_t c;
  unsigned char low = 0x80;  // the second byte's range, narrower after some first bytes
  unsigned char high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    trail = 1;
    c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    trail = 2;
    c = b0 & 0x0F;
    if (b0 == 0xE0) low = 0xA0;   // no overlong forms
    if (b0 == 0xED) high = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    trail = 3;
    c = b0 & 0x07;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return kIllFormed;
  }
  for (size_t k = 0; k < trail; ++k) {
    if (i >= text.size()) return kIllFormed;
    const unsigned char b = byte(i);
    if (b < (k == 0 ? low : 0x80) || b > (k == 0 ? high : 0xBF)) return kIllFormed;
    c = (c << 6) | (b & 0x3F);
    ++i;
  }
  return c;
}

// Whether `c` (beyond the plane, or kIllFormed) is one that the encoders leave out.
bool LeftOutBeyondPlane(char32_t c) {
  for (size_t i = 0; i < kLeftOutBeyondPlaneCount; ++i) {
    if (c >= kLeftOutBeyondPlane[i].first && c <= kLeftOutBeyondPlane[i].last) return true;
  }
  return false;
}

// UTF-8 into a double-byte code page by its table of the plane: each character that the code page
// lacks, and each ill-formed sequence, becomes '?'.
std::string EncodeUtf8(std::string_view utf8, const uint16_t (&fromUnicode)[0x10000]) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    if (c < 0x10000) {
      AppendPacked(out, fromUnicode[c]);
    } else if (!LeftOutBeyondPlane(c)) {
      out += '?';
    }
  }
  return out;
}

}  // namespace

std::string ToSimplifiedGbk(std::string_view big5) {
  std::string out;
  ToSimplifiedGbk(big5, out);
  return out;
}

namespace {

// Converts the `n` bytes at `p` into `o`, which has room for 2 * n bytes; returns the end of what
// it wrote. Runs of ASCII are copied as they are; a lead byte followed by a trail byte is one
// character of the table; any other byte stands alone and never swallows the byte after it.
char* ConvertBig5(const unsigned char* p, size_t n, char* o) {
  size_t i = 0;
  while (i < n) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      *o++ = static_cast<char>(b);
      ++i;
      continue;
    }
    uint16_t packed;
    if (i + 1 < n && IsLeadByte(b) && IsBig5SecondByte(p[i + 1])) {
      // The table holds '?' for a lead byte with 0x80..0xA0, one bad unit as code page 950's
      // decoder reads it.
      packed = kBig5Pairs[Big5PairIndex(b, p[i + 1])];
      i += 2;
    } else {
      packed = kBig5SingleBytes[b];
      ++i;
    }
    // Both bytes are written (each byte read has room for two written); the second counts only
    // when the character has one.
    o[0] = static_cast<char>(packed & 0xFF);
    o[1] = static_cast<char>(packed >> 8);
    o += (packed >> 8) != 0 ? 2 : 1;
  }
  return o;
}

// Texts up to this size are converted on the stack when `out` has no room for twice their size,
// so that a short result gets a string of its own size (within the string itself, mostly) rather
// than one of room for twice as much.
constexpr size_t kShortText = 128;

}  // namespace

void ToSimplifiedGbk(std::string_view big5, std::string& out) {
  if (IsAscii(big5)) {
    out.assign(big5);  // ASCII converts to itself
    return;
  }
  const size_t n = big5.size();
  const auto* p = reinterpret_cast<const unsigned char*>(big5.data());
  if (n <= kShortText && out.capacity() < 2 * n) {
    char converted[2 * kShortText];
    out.assign(converted, ConvertBig5(p, n, converted));
    return;
  }
  // Each byte becomes at most two: the text is written in place and cut to its size.
  out.resize(2 * n);
  out.resize(static_cast<size_t>(ConvertBig5(p, n, out.data()) - out.data()));
}

std::string GbkToUtf8(std::string_view gbk) {
  if (IsAscii(gbk)) return std::string(gbk);
  const auto* p = reinterpret_cast<const unsigned char*>(gbk.data());
  const size_t n = gbk.size();
  std::string out;
  out.reserve(n + n / 2);
  for (size_t i = 0; i < n;) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
    } else if (IsLeadByte(b) && i + 1 < n) {
      const uint16_t unit = kGbkPairUnits[GbkPairIndex(b, p[i + 1])];
      if (unit == 0) {  // the lead byte is bad alone; the next byte starts anew
        out += '?';
        ++i;
      } else {
        AppendUtf8(out, unit);
        i += 2;
      }
    } else {
      AppendUtf8(out, kGbkSingleUnits[b]);
      ++i;
    }
  }
  return out;
}

std::string Utf8ToGbk(std::string_view utf8) { return EncodeUtf8(utf8, kGbkFromUnicode); }

std::string Utf8ToBig5(std::string_view utf8) { return EncodeUtf8(utf8, kBig5FromUnicode); }

const std::string& GbkText(std::string_view utf8) {
  static std::mutex mutex;
  static std::unordered_map<std::string, std::string> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(std::string(utf8));
  if (it == cache.end()) it = cache.emplace(std::string(utf8), Utf8ToGbk(utf8)).first;
  return it->second;
}

}  // namespace tavrel
