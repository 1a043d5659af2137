#include "platform/text_codec.h"

#include "platform/byte_facts.h"

#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace tavrel {
namespace {

constexpr char kBig5Converter[] = "windows-950-2000";
constexpr char kGbkConverter[] = "windows-936-2000";

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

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
  return converter;
}

icu::UnicodeString Decode(UConverter* converter, std::string_view bytes) {
  if (converter == nullptr) return icu::UnicodeString(static_cast<int32_t>(bytes.size()), u'?', static_cast<int32_t>(bytes.size()));
  ucnv_reset(converter);
  UErrorCode status = U_ZERO_ERROR;
  std::vector<UChar> out(bytes.size() * 2 + 2);
  int32_t n = ucnv_toUChars(converter, out.data(), static_cast<int32_t>(out.size()), bytes.data(),
                            static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return icu::UnicodeString();
  // The decoder's own substitute for an illegal sequence is U+FFFD; it shows as '?'.
  for (int32_t i = 0; i < n; ++i) {
    if (out[i] == 0xFFFD || out[i] == 0x1A) out[i] = u'?';
  }
  return icu::UnicodeString(out.data(), n);
}

std::string Encode(UConverter* converter, const icu::UnicodeString& text) {
  if (converter == nullptr) return std::string(static_cast<size_t>(text.length()), '?');
  ucnv_reset(converter);
  UErrorCode status = U_ZERO_ERROR;
  std::string out(static_cast<size_t>(text.length()) * 4 + 4, '\0');
  int32_t n = ucnv_fromUChars(converter, out.data(), static_cast<int32_t>(out.size()), text.getBuffer(),
                              text.length(), &status);
  if (U_FAILURE(status)) return std::string();
  out.resize(static_cast<size_t>(n));
  return out;
}

// Big5 A145 (U+2027, the dot in foreign names) has no GBK twin; it becomes GBK A1A4 '·'.
constexpr UChar kHyphenationPoint = 0x2027;
constexpr UChar kMiddleDot = 0x00B7;

class Chain {
 public:
  Chain() : big5_(OpenConverter(kBig5Converter)), gbk_(OpenConverter(kGbkConverter)) {
    UErrorCode status = U_ZERO_ERROR;
    simplifier_.reset(icu::Transliterator::createInstance("Traditional-Simplified", UTRANS_FORWARD, status));
    if (U_FAILURE(status)) simplifier_.reset();
  }

  // One Big5 character (one or two bytes) through the whole chain.
  std::string Convert(std::string_view big5) {
    icu::UnicodeString unicode = Decode(big5_.get(), big5);
    std::string result;
    for (int32_t i = 0; i < unicode.length();) {
      UChar32 c = unicode.char32At(i);
      i += U16_LENGTH(c);
      result += ConvertCharacter(c);
    }
    return result;
  }

 private:
  std::string ConvertCharacter(UChar32 c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c == kHyphenationPoint) c = kMiddleDot;
    icu::UnicodeString original(c);
    icu::UnicodeString simplified(original);
    if (simplifier_) simplifier_->transliterate(simplified);
    // Where the simplified form is not in GBK, the character keeps its traditional form.
    std::string gbk = EncodeStrict(simplified);
    if (gbk.empty()) gbk = EncodeStrict(original);
    return gbk.empty() ? std::string("?") : gbk;
  }

  // Encodes to GBK, or gives the empty string when any character has no GBK code.
  std::string EncodeStrict(const icu::UnicodeString& text) {
    std::string encoded = Encode(gbk_.get(), text);
    icu::UnicodeString back = Decode(gbk_.get(), encoded);
    return back == text ? encoded : std::string();
  }

  ConverterPtr big5_;
  ConverterPtr gbk_;
  std::unique_ptr<icu::Transliterator> simplifier_;
};

// Every Big5 byte pair (lead 0x81..0xFE, trail byte valid) and every single byte, converted once.
class Big5Table {
 public:
  Big5Table() {
    Chain chain;
    for (int b = 0; b < 256; ++b) {
      char byte = static_cast<char>(b);
      single_[b] = Pack(b < 0x80 ? std::string(1, byte) : chain.Convert(std::string_view(&byte, 1)));
    }
    pairs_.resize(0x10000);
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        if (!IsBig5TrailByte(static_cast<unsigned char>(trail))) continue;
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        pairs_[(lead << 8) | trail] = Pack(chain.Convert(std::string_view(pair, 2)));
      }
    }
  }

  void AppendPair(std::string& out, unsigned lead, unsigned trail) const { Unpack(out, pairs_[(lead << 8) | trail]); }
  void AppendSingle(std::string& out, unsigned byte) const { Unpack(out, single_[byte]); }

 private:
  // A converted character is one or two GBK bytes: low byte first, high byte 0 for one byte.
  static uint16_t Pack(const std::string& gbk) {
    if (gbk.size() == 1) return static_cast<unsigned char>(gbk[0]);
    if (gbk.size() == 2) return static_cast<uint16_t>(static_cast<unsigned char>(gbk[0]) | (static_cast<unsigned char>(gbk[1]) << 8));
    return '?';
  }
  static void Unpack(std::string& out, uint16_t packed) {
    out.push_back(static_cast<char>(packed & 0xFF));
    if (packed >> 8) out.push_back(static_cast<char>(packed >> 8));
  }

  std::array<uint16_t, 256> single_{};
  std::vector<uint16_t> pairs_;
};

const Big5Table& Table() {
  static const Big5Table table;
  return table;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Walks Big5 text: a lead byte followed by a valid trail byte is one character; a lead byte
// without one stands alone and never swallows the byte after it.
template <typename PairFn, typename SingleFn>
void WalkBig5(std::string_view text, PairFn&& pair, SingleFn&& single) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    unsigned char b = p[i];
    if (IsLeadByte(b) && i + 1 < n && IsBig5TrailByte(p[i + 1])) {
      pair(b, p[i + 1]);
      i += 2;
    } else {
      single(b);
      ++i;
    }
  }
}

}  // namespace

std::string ToSimplifiedGbk(std::string_view big5) {
  std::string out;
  ToSimplifiedGbk(big5, out);
  return out;
}

void ToSimplifiedGbk(std::string_view big5, std::string& out) {
  if (IsAscii(big5)) {
    out.assign(big5);  // ASCII converts to itself
    return;
  }
  const Big5Table& table = Table();
  out.clear();
  out.reserve(big5.size());
  const auto* p = reinterpret_cast<const unsigned char*>(big5.data());
  const size_t n = big5.size();
  size_t i = 0;
  while (i < n) {
    // Runs of ASCII are copied as they are.
    size_t start = i;
    while (i < n && p[i] < 0x80) ++i;
    out.append(big5.data() + start, i - start);
    if (i >= n) break;
    unsigned char b = p[i];
    if (IsLeadByte(b) && i + 1 < n && IsBig5TrailByte(p[i + 1])) {
      table.AppendPair(out, b, p[i + 1]);
      i += 2;
    } else {
      table.AppendSingle(out, b);
      ++i;
    }
  }
}

std::string ToSimplifiedGbkReference(std::string_view big5) {
  Chain chain;
  std::string out;
  WalkBig5(
      big5,
      [&](unsigned char lead, unsigned char trail) {
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        out += chain.Convert(std::string_view(pair, 2));
      },
      [&](unsigned char b) {
        const char byte = static_cast<char>(b);
        out += b < 0x80 ? std::string(1, byte) : chain.Convert(std::string_view(&byte, 1));
      });
  return out;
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
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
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
