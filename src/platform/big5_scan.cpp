#include "platform/big5_scan.h"

#include <unicode/ucnv.h>

#include <bitset>
#include <memory>

#include "platform/byte_facts.h"

namespace tavrel {
namespace {

// What the Big5 converter makes of every byte pair: one standard character, one user-defined
// (private-use) character, or nothing.
class Big5Defined {
 public:
  Big5Defined() {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("windows-950-2000", &status);
    if (U_FAILURE(status)) return;
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
      for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
        if (!IsBig5TrailByte(static_cast<unsigned char>(trail))) continue;
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        const int32_t c = Decode(converter, std::string_view(pair, 2));
        if (c < 0) continue;
        decoded_.set((lead << 8) | trail);
        if (c >= 0xE000 && c <= 0xF8FF) privateUse_.set((lead << 8) | trail);
      }
    }
    ucnv_close(converter);
  }

  // The converter reads the pair as one character (standard or not).
  bool Decoded(unsigned char lead, unsigned char trail) const { return decoded_.test((lead << 8) | trail); }
  bool Standard(unsigned char lead, unsigned char trail) const {
    return Decoded(lead, trail) && !privateUse_.test((lead << 8) | trail);
  }

 private:
  // The one code unit the bytes decode to, or -1 (nothing, the substitute, a control standing in).
  static int32_t Decode(UConverter* converter, std::string_view bytes) {
    ucnv_reset(converter);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    UChar out[4];
    status = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(converter, out, 4, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status) || n != 1 || out[0] == 0xFFFD || out[0] == 0x1A) return -1;
    return out[0];
  }

  std::bitset<0x10000> decoded_;
  std::bitset<0x10000> privateUse_;
};

const Big5Defined& Defined() {
  static const Big5Defined table;
  return table;
}

}  // namespace

std::vector<BadBytes> FindUndecodableBig5(std::string_view text) {
  std::vector<BadBytes> bad;
  const Big5Defined* table = nullptr;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (table == nullptr) table = &Defined();
    const bool hasNext = i + 1 < text.size();
    const auto next = hasNext ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (IsLeadByte(b) && hasNext && IsBig5TrailByte(next)) {
      // A pair the converter reads is read whole; an unread one takes its trail byte along
      // unless that byte is ASCII, which then reads as itself.
      const size_t length = table->Decoded(b, next) || next >= 0x80 ? 2 : 1;
      if (!table->Standard(b, next)) bad.push_back({i, length});
      i += length;
      continue;
    }
    // A byte that leads nothing, or a lead byte before a byte that cannot follow it.
    bad.push_back({i, 1});
    ++i;
  }
  return bad;
}

std::string HexBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (!hex.empty()) hex += ' ';
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0xF];
  }
  return hex;
}

}  // namespace tavrel
