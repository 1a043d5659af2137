#include "platform/text_codec.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/big5_gbk_table.h"
#include "platform/byte_facts.h"

namespace tavrel {
namespace {

constexpr char kBig5Converter[] = "windows-950-2000";
constexpr char kGbkConverter[] = "windows-936-2000";

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Decoding: every byte sequence that is illegal or has no character becomes '?'. (ICU's own
// substitute would be U+FFFD or, for a single byte, U+001A, which a real 0x1A byte of the text
// also decodes to; only real substitutions may become '?'.)
void DecodeSubstitute(const void*, UConverterToUnicodeArgs* args, const char*, int32_t, UConverterCallbackReason reason,
                      UErrorCode* error) {
  if (reason > UCNV_IRREGULAR) return;  // reset, close, clone: nothing to write
  *error = U_ZERO_ERROR;
  const UChar question = u'?';
  ucnv_cbToUWriteUChars(args, &question, 1, 0, error);
}

// Opens a converter whose substitution, in both directions, is '?'.
ConverterPtr OpenConverter(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  ConverterPtr converter(ucnv_open(name, &status));
  if (U_FAILURE(status)) return nullptr;
  status = U_ZERO_ERROR;
  ucnv_setSubstChars(converter.get(), "?", 1, &status);
  status = U_ZERO_ERROR;
  const UChar question = u'?';
  ucnv_setSubstString(converter.get(), &question, 1, &status);
  status = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter.get(), DecodeSubstitute, nullptr, nullptr, nullptr, &status);
  return converter;
}

icu::UnicodeString Decode(UConverter* converter, std::string_view bytes) {
  if (converter == nullptr)
    return icu::UnicodeString(static_cast<int32_t>(bytes.size()), u'?', static_cast<int32_t>(bytes.size()));
  ucnv_reset(converter);
  UErrorCode status = U_ZERO_ERROR;
  std::vector<UChar> out(bytes.size() * 2 + 2);
  int32_t n = ucnv_toUChars(converter, out.data(), static_cast<int32_t>(out.size()), bytes.data(),
                            static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return icu::UnicodeString();
  return icu::UnicodeString(out.data(), n);
}

std::string Encode(UConverter* converter, const icu::UnicodeString& text) {
  if (converter == nullptr) return std::string(static_cast<size_t>(text.length()), '?');
  ucnv_reset(converter);
  UErrorCode status = U_ZERO_ERROR;
  std::string out(static_cast<size_t>(text.length()) * 4 + 4, '\0');
  int32_t n = ucnv_fromUChars(converter, out.data(), static_cast<int32_t>(out.size()), text.getBuffer(), text.length(),
                              &status);
  if (U_FAILURE(status)) return std::string();
  out.resize(static_cast<size_t>(n));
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

namespace {

std::string Recode(const char* from, const char* to, std::string_view text) {
  ConverterPtr source = OpenConverter(from);
  ConverterPtr target = OpenConverter(to);
  return Encode(target.get(), Decode(source.get(), text));
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  static thread_local ConverterPtr source = OpenConverter(kGbkConverter);
  icu::UnicodeString unicode = Decode(source.get(), gbk);
  std::string out;
  unicode.toUTF8String(out);
  return out;
}

std::string Utf8ToGbk(std::string_view utf8) {
  static thread_local ConverterPtr target = OpenConverter(kGbkConverter);
  icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  return Encode(target.get(), unicode);
}

std::string Utf8ToBig5(std::string_view utf8) { return Recode("UTF-8", kBig5Converter, utf8); }

const std::string& GbkText(std::string_view utf8) {
  static std::mutex mutex;
  static std::unordered_map<std::string, std::string> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(std::string(utf8));
  if (it == cache.end()) it = cache.emplace(std::string(utf8), Utf8ToGbk(utf8)).first;
  return it->second;
}

}  // namespace tavrel
