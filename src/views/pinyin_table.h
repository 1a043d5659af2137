#pragma once
// The tables the name search reads, keyed by GBK code. Their contents are written at build time
// by tools/pinyin_table: the readings from Unicode's Unihan data, the traditional-to-simplified
// pairs from the same OpenCC chain the load converts names with. Nothing is computed at start.
#include <cstddef>
#include <cstdint>

#include "platform/code_page_tables.h"

namespace tavrel {

// The lead bytes are the code page's (kGbkFirstLead..kGbkLastLead); the trail bytes of a pair that
// can be a character run from 0x40 to 0xFE. (The names differ from the code-page tables' pair
// index, which counts every byte after a lead byte.)
inline constexpr unsigned kGbkFirstTrail = 0x40;
inline constexpr unsigned kGbkLastTrail = 0xFE;
inline constexpr size_t kGbkTrailSpan = kGbkLastTrail - kGbkFirstTrail + 1;
inline constexpr size_t kPinyinPairCount = (kGbkLastLead - kGbkFirstLead + 1) * kGbkTrailSpan;

// A lead byte (0x81..0xFE) followed by a byte of 0x40..0xFE.
constexpr size_t PinyinPairIndex(unsigned lead, unsigned trail) {
  return (lead - kGbkFirstLead) * kGbkTrailSpan + (trail - kGbkFirstTrail);
}

// Every toneless syllable of the table, lower case, ü written 'v' ("lv"), padded with NULs.
inline constexpr size_t kSyllableSize = 8;
extern const char kPinyinSyllables[][kSyllableSize];
extern const size_t kPinyinSyllableCount;

// The readings of the character at pair index i are kPinyinReadings[kPinyinReadingStart[i]] up
// to kPinyinReadingStart[i + 1]: indexes into kPinyinSyllables, each reading once. A code that is
// no character, or a character without a reading, has none.
extern const uint16_t kPinyinReadingStart[kPinyinPairCount + 1];
extern const uint16_t kPinyinReadings[];

// A GBK character (lead byte << 8 | trail byte) and the GBK character the load would make of
// it, for every character that the load's simplification changes; ascending by `traditional`.
struct TraditionalPair {
  uint16_t traditional;
  uint16_t simplified;
};
extern const TraditionalPair kTraditionalPairs[];
extern const size_t kTraditionalPairCount;

}  // namespace tavrel
