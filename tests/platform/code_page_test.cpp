// The table-driven conversions between GBK, Big5 and UTF-8 against ICU's own converters
// (windows-936-2000, windows-950-2000) over every code: every GBK byte and byte pair, every
// Unicode character, ill-formed UTF-8, and how code page 950 reads every Big5 pair.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "icu_codecs.h"
#include "platform/big5_scan.h"
#include "platform/byte_facts.h"
#include "platform/code_page_tables.h"
#include "platform/text_codec.h"

using namespace tavrel;
using namespace tavrel::big5_table;

namespace {

std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Hex(std::string_view bytes) { return HexBytes(bytes); }

// Texts compared in batches (one ICU call per batch); a batch that differs is reported by the
// first of its texts that differs alone.
template <typename Ours, typename Theirs>
void ExpectSameInBatches(const std::vector<std::string>& texts, Ours ours, Theirs theirs, const char* what) {
  constexpr size_t kBatch = 512;
  for (size_t start = 0; start < texts.size(); start += kBatch) {
    std::string batch;
    for (size_t i = start; i < texts.size() && i < start + kBatch; ++i) batch += texts[i];
    if (ours(batch) == theirs(batch)) continue;
    for (size_t i = start; i < texts.size() && i < start + kBatch; ++i) {
      ASSERT_EQ(Hex(ours(texts[i])), Hex(theirs(texts[i]))) << what << ": " << Hex(texts[i]);
    }
    FAIL() << what << ": the batch from " << Hex(texts[start]) << " differs, no text of it alone";
  }
}

TEST(GbkToUtf8, every_byte_and_byte_pair_reads_as_icu_reads_it) {
  // Each pair alone, before ASCII, and before a two-byte character: a bad lead byte must leave
  // the byte after it to start anew exactly where ICU does.
  const std::string_view after[] = {"", "A", "\xB0\xA1", "\x81"};
  for (unsigned first = 0; first < 256; ++first) {
    const std::string single(1, static_cast<char>(first));
    ASSERT_EQ(GbkToUtf8(single), IcuGbkToUtf8(single)) << Hex(single);
    for (unsigned second = 0; second < 256; ++second) {
      for (const std::string_view tail : after) {
        const std::string text = single + static_cast<char>(second) + std::string(tail);
        ASSERT_EQ(GbkToUtf8(text), IcuGbkToUtf8(text)) << Hex(text);
      }
    }
  }
}

TEST(Utf8ToCodePages, every_character_encodes_as_icu_encodes_it) {
  std::vector<std::string> characters;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c < 0xD800 || c > 0xDFFF) characters.push_back(Utf8Of(c));
  }
  ExpectSameInBatches(characters, Utf8ToGbk, IcuUtf8ToGbk, "GBK");
  ExpectSameInBatches(characters, Utf8ToBig5, IcuUtf8ToBig5, "Big5");
}

TEST(Utf8ToCodePages, ill_formed_utf8_becomes_question_marks_as_icu_reads_it) {
  // Bytes of each kind UTF-8 tells apart: ASCII, trail bytes of each range, the first bytes of
  // two-, three- and four-byte forms (the overlong, surrogate and beyond-U+10FFFF edges), and
  // bytes that are never UTF-8. Every sequence of up to four of them, each followed by 'x'.
  const unsigned char kinds[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0,
                                 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFE, 0xFF};
  std::vector<std::string> texts{""};
  std::vector<std::string> all;
  for (int length = 1; length <= 4; ++length) {
    std::vector<std::string> longer;
    for (const std::string& text : texts) {
      for (const unsigned char b : kinds) longer.push_back(text + static_cast<char>(b));
    }
    texts = std::move(longer);
    for (const std::string& text : texts) all.push_back(text + 'x');
  }
  ExpectSameInBatches(all, Utf8ToGbk, IcuUtf8ToGbk, "GBK");
  ExpectSameInBatches(all, Utf8ToBig5, IcuUtf8ToBig5, "Big5");
  EXPECT_EQ(Utf8ToGbk("\xE4\xB8"), "?");        // a cut-off character is one mark
  EXPECT_EQ(Utf8ToGbk("\xED\xA0\x80"), "???");  // a surrogate's bytes are three
}

TEST(Big5Pairs, every_pair_is_read_as_code_page_950_reads_it) {
  for (unsigned lead = kBig5FirstLead; lead <= kBig5LastLead; ++lead) {
    for (unsigned trail = kBig5FirstTrail; trail <= kBig5LastTrail; ++trail) {
      const auto l = static_cast<unsigned char>(lead);
      const auto t = static_cast<unsigned char>(trail);
      if (!IsBig5TrailByte(t)) continue;
      const IcuBig5Pair icu = IcuReadBig5Pair(l, t);
      ASSERT_EQ(kBig5PairKinds[Big5PairIndex(lead, trail)], static_cast<uint8_t>(icu)) << std::hex << lead << trail;
      const char pair[2] = {static_cast<char>(l), static_cast<char>(t)};
      EXPECT_EQ(FindUndecodableBig5(std::string_view(pair, 2)).empty(), icu == IcuBig5Pair::kStandard)
          << std::hex << lead << trail;
    }
  }
}

}  // namespace
