/*
 * Checks trimming and fragment search on GBK text, where the second byte of a character can equal
 * an ASCII letter and two neighbouring characters can contain the bytes of a third. Both
 * operations therefore have to walk the text by character instead of by byte. Each search row is
 * run through the case-sensitive and the case-ignoring matcher, with its own expected result for
 * each.
 */
#include "views/gbk_search.h"

#include <gtest/gtest.h>

#include "platform/byte_facts.h"
#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

struct TrimCase {
  std::string_view input;
  std::string_view expected;
};

class TrimSearchTextTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimSearchTextTest, removes_c_white_space_at_both_ends) {
  EXPECT_EQ(TrimSearchText(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimSearchTextTest,
                         ::testing::Values(TrimCase{"", ""}, TrimCase{" \t\n\v\f\r", ""}, TrimCase{"  abc  ", "abc"},
                                           TrimCase{"\tA b\r\n", "A b"},
                                           // BEL and BS are not C white space: they stay.
                                           TrimCase{"\a x \b", "\a x \b"},
                                           // A double-byte character is stepped over whole, even one whose second
                                           // byte is 0x20 in a broken text: it is never cut in half.
                                           TrimCase{"\x81\x20", "\x81\x20"}, TrimCase{" \xD6\xD0 ", "\xD6\xD0"}));

TEST(TrimSearchText, gbk_name_with_blanks_keeps_the_name) {
  const std::string text = " " + Gbk("关羽") + "\t";
  EXPECT_EQ(TrimSearchText(text), Gbk("关羽"));
}

// The text and fragment are owned strings, not views, because several rows join pieces at run time
// and a view of such a temporary would dangle.
struct ContainsCase {
  const char* what;
  std::string text;
  std::string fragment;
  bool sensitive;    // ContainsWholeCharacters
  bool insensitive;  // ContainsWholeCharactersIgnoringAsciiCase, fragment lowered
};

class ContainsTest : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(ContainsTest, matches_whole_characters_only) {
  const ContainsCase& c = GetParam();
  EXPECT_EQ(ContainsWholeCharacters(c.text, c.fragment), c.sensitive) << c.what;
  // The case-ignoring matcher takes a fragment that is already lowered, so the test lowers it
  // here. The text is passed with its capitals.
  std::string lowered = c.fragment;
  for (size_t i = 0; i < lowered.size(); ++i) {
    // The second byte is skipped so that 怉 (90 41) does not become 90 61, another character. A
    // lead byte at the very end has no partner; it falls through to the letter check and stays
    // unchanged, being outside A to Z.
    if (tavrel::IsLeadByte(lowered[i]) && i + 1 < lowered.size()) ++i;
    else if (lowered[i] >= 'A' && lowered[i] <= 'Z') lowered[i] = static_cast<char>(lowered[i] + 32);
  }
  EXPECT_EQ(ContainsWholeCharactersIgnoringAsciiCase(c.text, lowered), c.insensitive) << c.what;
}

// In "across, then whole" the bytes of 星 first appear at offset 1, astride 中 and 枪, and again at
// offset 4 as a real character, so the search must go on after rejecting the first hit. A lone D6
// does not match inside 中 (D6 D0), but it does match a D6 that ends the text without a partner.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContainsTest,
    ::testing::Values(ContainsCase{"whole name", Gbk("关羽"), Gbk("关羽"), true, true},
                      ContainsCase{"second character", Gbk("青龙刀"), Gbk("龙刀"), true, true},
                      ContainsCase{"not there", Gbk("青龙刀"), Gbk("虎"), false, false},
                      ContainsCase{"fragment longer than text", Gbk("刀"), Gbk("大刀"), false, false},
                      // 中枪 is D6D0 C7B9; its middle bytes D0C7 are 星.
                      ContainsCase{"across two characters", Gbk("中枪"), Gbk("星"), false, false},
                      ContainsCase{"across, then whole", Gbk("中枪星"), Gbk("星"), true, true},
                      // 怉 is 90 41: its second byte reads as 'A'.
                      ContainsCase{"letter inside a character", Gbk("怉"), "A", false, false},
                      ContainsCase{"small letter inside a character", Gbk("怉"), "a", false, false},
                      ContainsCase{"character with letter byte", Gbk("怉甲"), Gbk("怉"), true, true},
                      ContainsCase{"letters differ in case", "Sword" + Gbk("剑"), "sword", false, true},
                      ContainsCase{"capital fragment", "sword", "SWORD", false, true},
                      ContainsCase{"same case", "Sword", "Sword", true, true},
                      ContainsCase{"mixed text", Gbk("青龙") + "X" + Gbk("刀"), "x" + Gbk("刀"), false, true},
                      ContainsCase{"empty text", "", "a", false, false},
                      ContainsCase{"fragment cut after a lead byte", Gbk("中枪"), "\xD6", false, false},
                      ContainsCase{"lone lead byte at both ends", "a\xD6", "\xD6", true, true}));

}  // namespace
}  // namespace tavrel::test
