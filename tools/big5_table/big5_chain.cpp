/*
 * Turns Big5 or GBK bytes into simplified GBK in three steps: ICU decodes to Unicode, the OpenCC
 * dictionary replaces each code point, ICU encodes the result. The constructor opens the
 * converters and the dictionary or throws, so the other methods find them ready. The three methods
 * that return GBK differ in how they decode and share ConvertCodePoints; SimplifyUtf8 uses the
 * dictionary step alone. Even the const methods reset and drive the shared converters, so one
 * object must not be used from two threads at once.
 */
#include "big5_chain.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>

#include <opencc/Dict.hpp>
#include <opencc/DictEntry.hpp>
#include <opencc/MarisaDict.hpp>
#include <opencc/SerializableDict.hpp>
#include <stdexcept>
#include <vector>

#include "platform/byte_facts.h"

using namespace tavrel;

namespace tavrel::big5_table {

// Outside the anonymous namespace: Big5Chain::Parts, a class of the header, holds them.
struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

namespace {

constexpr char kBig5Converter[] = "windows-950-2000";
constexpr char kGbkConverter[] = "windows-936-2000";

// Big5 A145 (U+2027, the dot in foreign names) has no GBK twin; it becomes GBK A1A4 '·'.
constexpr UChar32 kHyphenationPoint = 0x2027;
constexpr UChar32 kMiddleDot = 0x00B7;

ConverterPtr OpenConverter(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  ConverterPtr converter(ucnv_open(name, &status));
  if (U_FAILURE(status)) throw std::runtime_error(std::string("cannot open the converter ") + name);
  status = U_ZERO_ERROR;
  // This sets what the encoder writes for a character the code page lacks; EncodeStrict relies on
  // it to detect such characters.
  ucnv_setSubstChars(converter.get(), "?", 1, &status);
  return converter;
}

// Whole-text decoding writes '?' for each unit ICU cannot decode, so that a real 0x1A byte of
// the text (which decodes to U+001A, like ICU's own single-byte substitute) stays itself.
void QuestionMarkForBadUnits(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                             UConverterCallbackReason reason, UErrorCode* error) {
  // Higher reasons are ICU's notices of a reset, close or clone, with no bad input behind them.
  // For a real bad unit, clearing the error lets the conversion go on past it.
  if (reason > UCNV_IRREGULAR) return;
  *error = U_ZERO_ERROR;
  const UChar question = u'?';
  ucnv_cbToUWriteUChars(args, &question, 1, 0, error);
}

}  // namespace

struct Big5Chain::Parts {
  ConverterPtr big5;
  ConverterPtr big5Text;  // decodes whole texts, '?' for each bad unit
  ConverterPtr gbk;
  opencc::MarisaDictPtr characters;

  icu::UnicodeString Decode(UConverter* converter, std::string_view bytes) const {
    ucnv_reset(converter);
    UErrorCode status = U_ZERO_ERROR;
    // Two units per byte and two spare, so a two-byte character gets room for 6 and empty input
    // still has a buffer.
    std::vector<UChar> out(bytes.size() * 2 + 2);
    const int32_t n = ucnv_toUChars(converter, out.data(), static_cast<int32_t>(out.size()), bytes.data(),
                                    static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) return icu::UnicodeString(u'?');
    // The decoder's own substitutes for an illegal sequence show as '?'.
    for (int32_t i = 0; i < n; ++i) {
      // A genuine 0x1A byte also turns into '?' here, which is why Convert does not go through
      // Decode.
      if (out[i] == 0xFFFD || out[i] == 0x1A) out[i] = u'?';
    }
    return icu::UnicodeString(out.data(), n);
  }

  // The GBK bytes of `text`, or the empty string when any character has no GBK code.
  std::string EncodeStrict(const icu::UnicodeString& text) const {
    ucnv_reset(gbk.get());
    UErrorCode status = U_ZERO_ERROR;
    std::string out(static_cast<size_t>(text.length()) * 4 + 4, '\0');
    const int32_t n = ucnv_fromUChars(gbk.get(), out.data(), static_cast<int32_t>(out.size()), text.getBuffer(),
                                      text.length(), &status);
    if (U_FAILURE(status)) return std::string();
    out.resize(static_cast<size_t>(n));
    // An unencodable character has become '?', which decodes to something other than `text`, so
    // the round trip exposes it. A real '?' comes back equal and passes.
    return Decode(gbk.get(), out) == text ? out : std::string();
  }

  icu::UnicodeString Simplify(UChar32 c) const {
    std::string utf8;
    icu::UnicodeString(c).toUTF8String(utf8);
    const opencc::Optional<const opencc::DictEntry*> entry = characters->Match(utf8.data(), utf8.size());
    if (entry.IsNull()) return icu::UnicodeString(c);
    // Where the dictionary lists several simplified forms, the default one is taken.
    const std::string simplified = entry.Get()->GetDefault();
    return icu::UnicodeString::fromUTF8(icu::StringPiece(simplified.data(), static_cast<int32_t>(simplified.size())));
  }

  std::string ConvertCodePoint(UChar32 c) const {
    // ASCII skips dictionary and encoder, so a '?' left by decoding passes through unchanged.
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    // Replaced before the lookup, so both encoding attempts below see the middle dot.
    if (c == kHyphenationPoint) c = kMiddleDot;
    // Where the simplified form is not in GBK, the character keeps its traditional form.
    std::string encoded = EncodeStrict(Simplify(c));
    if (encoded.empty()) encoded = EncodeStrict(icu::UnicodeString(c));
    return encoded.empty() ? std::string("?") : encoded;
  }

  // Every character of `unicode`, converted.
  std::string ConvertCodePoints(const icu::UnicodeString& unicode) const {
    std::string result;
    for (int32_t i = 0; i < unicode.length();) {
      const UChar32 c = unicode.char32At(i);
      // Steps by 2 units for a surrogate pair and 1 otherwise, so a pair is converted once, as one
      // character.
      i += U16_LENGTH(c);
      result += ConvertCodePoint(c);
    }
    return result;
  }
};

Big5Chain::Big5Chain(const std::string& characterDictionary) : parts_(std::make_unique<Parts>()) {
  parts_->big5 = OpenConverter(kBig5Converter);
  parts_->gbk = OpenConverter(kGbkConverter);
  // A second Big5 converter, because the callback set below stays with the converter and would
  // otherwise change what Decode gets.
  parts_->big5Text = OpenConverter(kBig5Converter);
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(parts_->big5Text.get(), QuestionMarkForBadUnits, nullptr, nullptr, nullptr, &status);
  try {
    parts_->characters = opencc::SerializableDict::NewFromFile<opencc::MarisaDict>(characterDictionary);
  } catch (const std::exception& e) {
    throw std::runtime_error("cannot read the OpenCC dictionary " + characterDictionary + ": " + e.what());
  }
  if (!parts_->characters) throw std::runtime_error("cannot read the OpenCC dictionary " + characterDictionary);
}

// Defined here, where Parts is complete; unique_ptr cannot delete the type the header only
// declares.
Big5Chain::~Big5Chain() = default;

std::string Big5Chain::ConvertCharacter(std::string_view big5) const {
  return parts_->ConvertCodePoints(parts_->Decode(parts_->big5.get(), big5));
}

std::string Big5Chain::Convert(std::string_view big5) const {
  ucnv_reset(parts_->big5Text.get());
  UErrorCode status = U_ZERO_ERROR;
  std::vector<UChar> decoded(big5.size() * 2 + 2);
  const int32_t n = ucnv_toUChars(parts_->big5Text.get(), decoded.data(), static_cast<int32_t>(decoded.size()),
                                  big5.data(), static_cast<int32_t>(big5.size()), &status);
  if (U_FAILURE(status)) return std::string(big5.size(), '?');
  return parts_->ConvertCodePoints(icu::UnicodeString(decoded.data(), n));
}

std::string Big5Chain::SimplifyUtf8(std::string_view utf8Character) const {
  const icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8Character.data(), static_cast<int32_t>(utf8Character.size())));
  // Empty input or several characters come back unchanged. Code points are counted, so one
  // character stored as a surrogate pair is still looked up.
  if (text.countChar32() != 1) return std::string(utf8Character);
  std::string out;
  // No GBK check applies here: the simplified form is returned even if GBK lacks it.
  parts_->Simplify(text.char32At(0)).toUTF8String(out);
  return out;
}

std::string Big5Chain::SimplifyGbkCharacter(std::string_view gbk) const {
  return parts_->ConvertCodePoints(parts_->Decode(parts_->gbk.get(), gbk));
}

const char* DefaultCharacterDictionary() { return TAVREL_OPENCC_CHARACTERS; }

}  // namespace tavrel::big5_table
