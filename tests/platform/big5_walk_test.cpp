// The byte walk of the Big5 conversion against ICU's own decoder of code page 950: every lead
// byte with every second byte, at the end of the text, before ASCII and before a valid character,
// is cut into the same units, so a bad pair never shifts the pairing of what follows.
#include <gtest/gtest.h>

#include <string>

#include "big5_chain.h"
#include "platform/text_codec.h"
#include "support/fixture.h"

using namespace tavrel;

using tavrel::test::Gbk;

namespace {

std::string Big5(std::string_view utf8) { return tavrel::Utf8ToBig5(utf8); }

TEST(Big5Walk, every_two_byte_combination_is_cut_as_icu_cuts_it) {
  const tavrel::big5_table::Big5Chain chain(tavrel::big5_table::DefaultCharacterDictionary());
  const std::string valid = Big5("中");
  int differences = 0;
  for (int lead = 0x81; lead <= 0xFF; ++lead) {
    for (int second = 0x00; second <= 0xFF; ++second) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(second)};
      for (const std::string& text : {pair, pair + "Z", pair + valid}) {
        if (tavrel::ToSimplifiedGbk(text) != chain.Convert(text) && ++differences <= 5) {
          ADD_FAILURE() << std::hex << "lead " << lead << " second " << second << " followed by "
                        << tavrel::test::Utf8(text.substr(2));
        }
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

// A lead byte with 0x80..0xA0 is one bad unit: one '?', and every character after it is intact.
TEST(Big5Walk, lead_with_byte_below_trail_range_is_one_question_mark) {
  struct Case {
    std::string big5;
    std::string expectedUtf8;
  } cases[] = {
      {"X\xA4\x81" + Big5("中文字") + "Y", "X?中文字Y"},
      {"AB\xA4\x81"
       "Cd",
       "AB?Cd"},
      {"\xA4\x80", "?"},
      {"\xA4\xA0" + Big5("中"), "?中"},
      {"\xFE\x90\xA4\x81", "??"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tavrel::ToSimplifiedGbk(c.big5), Gbk(c.expectedUtf8)) << c.expectedUtf8;
  }
}

}  // namespace
