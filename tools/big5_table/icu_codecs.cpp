/*
 * Converts whole texts between UTF-8 and the two code pages with UTF-16 in the middle, and
 * classifies single Big5 byte pairs. The text functions share Decode and Encode, whose converters
 * write '?' for bad units; the pair reader has a converter that stops instead, so it can tell a
 * bad pair from a character. Converters are opened at a thread's first call and kept for that
 * thread, so their state is not shared between threads, and each is reset before use.
 */
#include "icu_codecs.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace tavrel::big5_table {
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
  // Clearing the error above lets ICU continue after the bad unit.
  const UChar question = u'?';
  ucnv_cbToUWriteUChars(args, &question, 1, 0, error);
}

// A converter whose substitution, in both directions, is '?'.
ConverterPtr OpenConverter(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  ConverterPtr converter(ucnv_open(name, &status));
  if (U_FAILURE(status)) throw std::runtime_error(std::string("cannot open the converter ") + name);
  // ICU functions return at once when handed a failed status, so it is cleared before each setter.
  status = U_ZERO_ERROR;
  ucnv_setSubstChars(converter.get(), "?", 1, &status);
  status = U_ZERO_ERROR;
  const UChar question = u'?';
  // This sets the substitute from UTF-16, the call before it from bytes of the code page. Both
  // concern encoding; decoding gets its '?' from the callback.
  ucnv_setSubstString(converter.get(), &question, 1, &status);
  status = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter.get(), DecodeSubstitute, nullptr, nullptr, nullptr, &status);
  return converter;
}

icu::UnicodeString Decode(UConverter* converter, std::string_view bytes) {
  ucnv_reset(converter);
  UErrorCode status = U_ZERO_ERROR;
  std::vector<UChar> out(bytes.size() * 2 + 2);
  const int32_t n = ucnv_toUChars(converter, out.data(), static_cast<int32_t>(out.size()), bytes.data(),
                                  static_cast<int32_t>(bytes.size()), &status);
  // Bad bytes do not lead here, since the callback has already replaced them; this is for a
  // failure of the call as a whole.
  if (U_FAILURE(status)) throw std::runtime_error("ICU cannot decode a text");
  return icu::UnicodeString(out.data(), n);
}

std::string Encode(UConverter* converter, const icu::UnicodeString& text) {
  ucnv_reset(converter);
  UErrorCode status = U_ZERO_ERROR;
  // Four bytes per UTF-16 unit plus four: 3 units get 16 bytes, cut to the written length below.
  std::string out(static_cast<size_t>(text.length()) * 4 + 4, '\0');
  const int32_t n = ucnv_fromUChars(converter, out.data(), static_cast<int32_t>(out.size()), text.getBuffer(),
                                    text.length(), &status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU cannot encode a text");
  // The length can be 0 for non-empty text, because ICU leaves out default-ignorable characters
  // the code page lacks; the caller that packs the tables relies on this.
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace

std::string IcuGbkToUtf8(std::string_view gbk) {
  // If opening throws, the variable stays uninitialised and the thread's next call tries again.
  static thread_local ConverterPtr source = OpenConverter(kGbkConverter);
  std::string out;
  Decode(source.get(), gbk).toUTF8String(out);
  return out;
}

std::string IcuUtf8ToGbk(std::string_view utf8) {
  static thread_local ConverterPtr target = OpenConverter(kGbkConverter);
  // fromUTF8 turns malformed input into U+FFFD before the encoder sees it, whereas IcuUtf8ToBig5
  // decodes with a converter that gives '?' at once.
  return Encode(target.get(),
                icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()))));
}

std::string IcuUtf8ToBig5(std::string_view utf8) {
  static thread_local ConverterPtr source = OpenConverter("UTF-8");
  static thread_local ConverterPtr target = OpenConverter(kBig5Converter);
  return Encode(target.get(), Decode(source.get(), utf8));
}

IcuBig5Pair IcuReadBig5Pair(unsigned char lead, unsigned char trail) {
  static thread_local ConverterPtr converter = [] {
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr opened(ucnv_open(kBig5Converter, &status));
    if (U_FAILURE(status)) throw std::runtime_error(std::string("cannot open the converter ") + kBig5Converter);
    // With the stop callback a bad pair makes ucnv_toUChars fail, where a substitute would look
    // like a decoded character.
    ucnv_setToUCallBack(opened.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    return opened;
  }();
  // A pair that stopped the converter may leave state behind, which must not reach the next pair.
  ucnv_reset(converter.get());
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  UChar out[4];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = ucnv_toUChars(converter.get(), out, 4, pair, 2, &status);
  // Nothing, the substitute, or a control standing in: no character.
  if (U_FAILURE(status) || n != 1 || out[0] == 0xFFFD || out[0] == 0x1A) return IcuBig5Pair::kUndecoded;
  // U+E000 to U+F8FF is the private use area: a pair decoding to U+E000 is kUserDefined, one
  // decoding to U+4E00 kStandard.
  return out[0] >= 0xE000 && out[0] <= 0xF8FF ? IcuBig5Pair::kUserDefined : IcuBig5Pair::kStandard;
}

}  // namespace tavrel::big5_table
