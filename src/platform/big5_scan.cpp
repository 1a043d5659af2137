#include "platform/big5_scan.h"

#include "platform/byte_facts.h"
#include "platform/code_page_tables.h"

namespace tavrel {
namespace {

// How the code page reads a lead byte and a trail byte (the table was written from the same
// converter the game files are read with).
Big5PairKind PairKind(unsigned char lead, unsigned char trail) {
  return static_cast<Big5PairKind>(kBig5PairKinds[Big5PairIndex(lead, trail)]);
}

}  // namespace

std::vector<BadBytes> FindUndecodableBig5(std::string_view text) {
  std::vector<BadBytes> bad;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    const bool hasNext = i + 1 < text.size();
    const auto next = hasNext ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (IsLeadByte(b) && hasNext && IsBig5TrailByte(next)) {
      // A pair the converter reads is read whole; an unread one takes its trail byte along
      // unless that byte is ASCII, which then reads as itself.
      const Big5PairKind kind = PairKind(b, next);
      const size_t length = kind != kBig5Undecoded || next >= 0x80 ? 2 : 1;
      if (kind != kBig5Standard) bad.push_back({i, length});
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
