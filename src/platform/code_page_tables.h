#pragma once
// The code-page tables the program converts GBK and UTF-8 with, and reads Big5 byte pairs by.
// Their contents are written at build time by tools/big5_table (make_code_page_tables.cpp, from
// ICU's windows-936-2000 and windows-950-2000); the running program needs no ICU.
#include <cstddef>
#include <cstdint>

#include "platform/big5_gbk_table.h"

namespace tavrel {

// GBK (code page 936) decoding. kGbkSingleUnits: each byte read alone, as one UTF-16 unit ('?'
// where it is no character). kGbkPairUnits: a lead byte (0x81..0xFE) followed by any byte, as one
// UTF-16 unit; '?' for a pair that is no character, and 0 where the lead byte is bad alone and
// the byte after it starts anew.
inline constexpr unsigned kGbkFirstLead = 0x81;
inline constexpr unsigned kGbkLastLead = 0xFE;
inline constexpr size_t kGbkPairCount = (kGbkLastLead - kGbkFirstLead + 1) * 256;
constexpr size_t GbkPairIndex(unsigned lead, unsigned next) { return (lead - kGbkFirstLead) * 256 + next; }
extern const uint16_t kGbkSingleUnits[256];
extern const uint16_t kGbkPairUnits[kGbkPairCount];

// Encoding of every character of the Basic Multilingual Plane, packed as the Big5 table packs:
// the first byte in the low byte, the second (or 0) in the high byte; '?' where the code page has
// no such character; kEncodesToNothing for a character that the encoders leave out (one that is
// invisible by nature, such as the soft hyphen, and that the code page lacks). Characters beyond
// the plane have none in either code page: they are '?', except those in kLeftOutBeyondPlane,
// which are left out in both.
inline constexpr uint16_t kEncodesToNothing = 0xFFFF;
extern const uint16_t kGbkFromUnicode[0x10000];
extern const uint16_t kBig5FromUnicode[0x10000];
struct CodePointRange {
  char32_t first;
  char32_t last;
};
extern const CodePointRange kLeftOutBeyondPlane[];
extern const size_t kLeftOutBeyondPlaneCount;

// How code page 950 reads a lead byte and a trail byte (0x40..0x7E, 0xA1..0xFE), at
// kBig5Pairs' index (Big5PairIndex).
enum Big5PairKind : uint8_t {
  kBig5Undecoded = 0,    // no character
  kBig5UserDefined = 1,  // a private-use character, no standard one
  kBig5Standard = 2,
};
extern const uint8_t kBig5PairKinds[kBig5PairCount];

}  // namespace tavrel
