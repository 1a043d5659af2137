#pragma once
// The Big5 -> simplified GBK table the program converts with. Its contents are written at build
// time by tools/big5_table (ICU and OpenCC); nothing is computed when the program starts.
//
// An entry is one converted character: one or two GBK bytes, the first in the low byte, the
// second (or 0 for a single byte) in the high byte.
#include <cstddef>
#include <cstdint>

namespace tavrel {

inline constexpr unsigned kBig5FirstLead = 0x81;
inline constexpr unsigned kBig5LastLead = 0xFE;
inline constexpr unsigned kBig5FirstTrail = 0x40;
inline constexpr unsigned kBig5LastTrail = 0xFE;
inline constexpr size_t kBig5TrailSpan = kBig5LastTrail - kBig5FirstTrail + 1;
inline constexpr size_t kBig5PairCount = (kBig5LastLead - kBig5FirstLead + 1) * kBig5TrailSpan;

// A lead byte (0x81..0xFE) followed by a trail byte (0x40..0x7E, 0xA1..0xFE).
constexpr size_t Big5PairIndex(unsigned lead, unsigned trail) {
  return (lead - kBig5FirstLead) * kBig5TrailSpan + (trail - kBig5FirstTrail);
}

// Every byte on its own (bytes below 0x80 are themselves), and every lead-trail pair.
extern const uint16_t kBig5SingleBytes[256];
extern const uint16_t kBig5Pairs[kBig5PairCount];

}  // namespace tavrel
