// The name search: text, traditional characters, pinyin and initials, over names given in UTF-8
// and turned into GBK as the store holds them.
#include "views/name_matcher.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <memory>
#include <optional>

#include "platform/big5_gbk_table.h"
#include "platform/byte_facts.h"
#include "platform/text_codec.h"
#include "support/fixture.h"
#include "views/pinyin_table.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

// The two searches treat ASCII differently: item names match in any case, character names byte for
// byte. This concerns ASCII text only; pinyin typed in capitals is read in both.
constexpr AsciiCase kItems = AsciiCase::Ignore;
constexpr AsciiCase kCharacters = AsciiCase::Exact;

// One search and its expected explanation. The name and the query are written in UTF-8 here and
// turned into GBK before the matcher sees them.
struct MatchCase {
  const char* what;
  const char* query;  // UTF-8; may hold bytes of its own (see below)
  const char* name;   // UTF-8
  AsciiCase asciiCase;
  std::optional<MatchKind> kind;  // nothing: no match
  // Left empty for text matches, which report no reading. For pinyin and initials it is the
  // matched run's syllables with blanks between them; for a traditional query it is the matched
  // run as the name has it, in simplified characters.
  const char* reading = "";       // UTF-8: NameMatch::reading
};

// GoogleTest finds this by the argument's namespace and prints the description instead of the raw
// members, so it has to stay in the same namespace as MatchCase.
void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.what; }

class NameMatcherTest : public ::testing::TestWithParam<MatchCase> {};

// Matches and Explain are two ways to ask the same question and must agree. Matches is checked
// before the early return, so the cases without a match test it as well.
TEST_P(NameMatcherTest, explains_each_match_and_agrees_with_matches) {
  const MatchCase& c = GetParam();
  const NameMatcher matcher(Gbk(c.query), c.asciiCase);
  const std::string name = Gbk(c.name);
  const std::optional<NameMatch> match = matcher.Explain(name);
  EXPECT_EQ(matcher.Matches(name), c.kind.has_value());
  // Has to stop the test on a mismatch, since the lines below read both optionals.
  ASSERT_EQ(match.has_value(), c.kind.has_value());
  if (!match) return;
  // Compared as words so that a failure prints the names of the kinds.
  EXPECT_STREQ(MatchKindWord(match->kind), MatchKindWord(*c.kind));
  EXPECT_EQ(Utf8(match->reading), c.reading);
}

using K = MatchKind;

// Text is the plainest kind of match: the query, trimmed at both ends, occurs in the name as it
// stands. An empty query counts as such an occurrence. Trimming does not tie the query to the
// name's ends, so " 短剑\t" is found inside 长短剑.
INSTANTIATE_TEST_SUITE_P(
    Text, NameMatcherTest,
    ::testing::Values(MatchCase{"a fragment", "剑", "短剑", kItems, K::Text},
                      MatchCase{"blanks at the ends are trimmed", " 短剑\t", "长短剑", kItems, K::Text},
                      MatchCase{"an empty query matches every name", "", "短剑", kItems, K::Text},
                      MatchCase{"a query longer than the name", "短剑长", "短剑", kItems, std::nullopt},
                      MatchCase{"items: ASCII in any case", "HP", "hp回复丹", kItems, K::Text},
                      MatchCase{"items: capitals of the name too", "hp", "HP药水", kItems, K::Text},
                      MatchCase{"characters: ASCII byte for byte", "HP", "HP药水", kCharacters, K::Text},
                      MatchCase{"characters: other case does not match", "hp", "HP药水", kCharacters, std::nullopt},
                      MatchCase{"a digit", "3", "铁甲3", kItems, K::Text}));

// A query must be used up by neighbouring characters of the name, each taking a full syllable or
// its initial; only the last syllable may be cut short. For 僵尸王, "js" is j + s, all initials, so
// Initials; "jshi" is j + shi, and one full syllable makes it Pinyin. For 铁甲, "tieji" is tie + the
// start of jia, but "tijia" fails because "ti" is neither tie nor its initial. The reading covers
// only the matched run: "shiwang" reports "shi wang" without jiang.
INSTANTIATE_TEST_SUITE_P(
    Pinyin, NameMatcherTest,
    ::testing::Values(
        MatchCase{"full syllables", "jiangshi", "僵尸王", kItems, K::Pinyin, "jiang shi"},
        MatchCase{"initials", "js", "僵尸王", kItems, K::Initials, "jiang shi"},
        MatchCase{"syllables and initials mixed", "jshi", "僵尸王", kItems, K::Pinyin, "jiang shi"},
        MatchCase{"a run inside the name", "shiwang", "僵尸王", kItems, K::Pinyin, "shi wang"},
        MatchCase{"not contiguous", "jw", "僵尸王", kItems, std::nullopt},
        MatchCase{"not contiguous, in full", "jiangwang", "僵尸王", kItems, std::nullopt},
        MatchCase{"capitals and blanks of the query", "Jiang Shi", "僵尸王", kItems, K::Pinyin, "jiang shi"},
        MatchCase{"the character search reads pinyin in any case", "JS", "僵尸王", kCharacters, K::Initials,
                  "jiang shi"},
        MatchCase{"the last syllable cut short", "tieji", "铁甲", kItems, K::Pinyin, "tie jia"},
        MatchCase{"the last syllable cut to its zh initial", "tiezh", "铁杖", kItems, K::Pinyin, "tie zhang"},
        MatchCase{"only the last may be cut short", "tijia", "铁甲", kItems, std::nullopt},
        MatchCase{"a query longer than the name's reading", "tiejiajia", "铁甲", kItems, std::nullopt},
        MatchCase{"a query longer than the name by one letter", "tiejiaa", "铁甲", kItems, std::nullopt},
        MatchCase{"zh, ch, sh as initials", "chj", "长剑", kItems, K::Initials, "chang jian"},
        MatchCase{"one letter: an initial", "j", "僵尸王", kItems, K::Initials, "jiang"},
        MatchCase{"one letter that is no initial", "q", "僵尸王", kItems, std::nullopt},
        MatchCase{"a letter against a symbol without a reading", "x", "★", kItems, std::nullopt},
        MatchCase{"a symbol stops a run", "jianx", "剑★", kItems, std::nullopt},
        MatchCase{"ASCII of the name reads as itself", "hphf", "hp回复丹", kItems, K::Initials, "h p hui fu"},
        MatchCase{"ASCII then syllables", "hphuifu", "hp回复丹", kItems, K::Pinyin, "h p hui fu"},
        MatchCase{"characters: ASCII of the name keeps its case", "hphf", "HP回复丹", kCharacters, std::nullopt},
        MatchCase{"a digit in the run", "tj3", "铁甲3", kItems, K::Initials, "tie jia 3"},
        MatchCase{"a typed Chinese character stands for itself", "铁jia", "铁甲", kItems, K::Pinyin, "铁 jia"},
        MatchCase{"a typed Chinese character must be there", "钢jia", "铁甲", kItems, std::nullopt},
        MatchCase{"a blank of the name is stepped over", "ironsword", "iron sword", kItems, K::Text}));

// Any listed reading of a character may match, without regard to the word it stands in, so
// "zhangjian" finds 长剑. The reading reported is the one that fitted: "cj" gives chang, "zj" gives
// zhang. A syllable in ü is spelled with v, and typing u is accepted too: "nuwa" is nu for nv,
// then the start of wang, and the reported reading keeps the v.
INSTANTIATE_TEST_SUITE_P(
    Polyphonic, NameMatcherTest,
    ::testing::Values(
        MatchCase{"长 as chang", "changjian", "长剑", kItems, K::Pinyin, "chang jian"},
        MatchCase{"长 as zhang", "zhanglao", "长老", kItems, K::Pinyin, "zhang lao"},
        MatchCase{"长 as zhang where chang is meant", "zhangjian", "长剑", kItems, K::Pinyin, "zhang jian"},
        MatchCase{"长 by either initial: c", "cj", "长剑", kItems, K::Initials, "chang jian"},
        MatchCase{"长 by either initial: z", "zj", "长剑", kItems, K::Initials, "zhang jian"},
        MatchCase{"行 as xing", "xingzhe", "行者", kItems, K::Pinyin, "xing zhe"},
        MatchCase{"行 as hang", "hangzhe", "行者", kItems, K::Pinyin, "hang zhe"},
        MatchCase{"重 as zhong", "zhongjia", "重甲", kItems, K::Pinyin, "zhong jia"},
        MatchCase{"重 as chong", "chongjia", "重甲", kItems, K::Pinyin, "chong jia"},
        MatchCase{"ü typed v", "lvyi", "绿衣", kItems, K::Pinyin, "lv yi"},
        MatchCase{"ü typed u", "luyi", "绿衣", kItems, K::Pinyin, "lv yi"},
        MatchCase{"ü typed v, one syllable", "nv", "女王", kItems, K::Pinyin, "nv"},
        MatchCase{"ü typed u, cut short", "nuwa", "女王", kItems, K::Pinyin, "nv wang"},
        MatchCase{"a reading of the historical dictionary only is left out", "tongjia", "重甲", kItems, std::nullopt}));

// What an input method in full-width mode types: letters, digits and signs of the full-width
// forms (Ａ-Ｚ, ０-９, ＋), and the ideographic space.
INSTANTIATE_TEST_SUITE_P(
    FullWidth, NameMatcherTest,
    ::testing::Values(
        MatchCase{"items: full-width letters read as ASCII", "ＨＰ", "hp回复丹", kItems, K::Text},
        MatchCase{"items: full-width small letters, capitals of the name", "ｈｐ", "HP药水", kItems, K::Text},
        MatchCase{"characters: full-width capitals as ASCII capitals", "ＨＰ", "HP药水", kCharacters, K::Text},
        MatchCase{"characters: still byte for byte after folding", "ｈｐ", "HP药水", kCharacters, std::nullopt},
        MatchCase{"full-width digits and signs", "＋３", "铁甲+3", kItems, K::Text},
        MatchCase{"full-width pinyin", "ｊｉａｎｇｓｈｉ", "僵尸王", kItems, K::Pinyin, "jiang shi"},
        MatchCase{"full-width initials mixed with ASCII", "ｊs", "僵尸王", kItems, K::Initials, "jiang shi"},
        MatchCase{"the ideographic space is trimmed", "　剑　", "短剑", kItems, K::Text},
        MatchCase{"a name written in full-width letters is found by them", "ＨＰ", "ＨＰ药水", kItems, K::Text},
        MatchCase{"full-width letters next to Chinese", "ＨＰ回复", "hp回复丹", kItems, K::Text}));

// The query is also tried in simplified form, after its own characters: 殭 finds a name that still
// holds 殭 as plain text and not as a traditional match. The reading repeats the name's own run, so
// "HP藥" against hp药水 reports "hp药" in the name's small letters. With pinyin in the query the kind
// is Pinyin, and the simplified character stands in the reading for itself.
INSTANTIATE_TEST_SUITE_P(
    Traditional, NameMatcherTest,
    ::testing::Values(MatchCase{"traditional characters", "殭屍", "僵尸王", kItems, K::Traditional, "僵尸"},
                      MatchCase{"traditional with a simplified one", "長剑", "长剑", kItems, K::Traditional, "长剑"},
                      MatchCase{"traditional in a run of the name", "鐵甲", "铁甲护腕", kItems, K::Traditional, "铁甲"},
                      MatchCase{"traditional with ASCII, items", "HP藥", "hp药水", kItems, K::Traditional, "hp药"},
                      MatchCase{"traditional and pinyin", "鐵jia", "铁甲", kItems, K::Pinyin, "铁 jia"},
                      MatchCase{"traditional that the name lacks", "鋼甲", "铁甲", kItems, std::nullopt},
                      MatchCase{"a name that kept a traditional character matches it as text", "殭", "殭", kItems,
                                K::Text}));

TEST(NameMatcher, matches_whole_characters_only) {
  // 中文 is D6D0 CEC4; D0CE (a character of its own) straddles the two.
  const std::string name = Gbk("中文");
  // Pins the bytes first, because the escapes below mean something only if the name is encoded
  // this way.
  ASSERT_EQ(name, "\xD6\xD0\xCE\xC4");
  // A plain byte search would find D0CE at offset 1. The match has to start where a character
  // starts, at offset 0 or 2.
  EXPECT_FALSE(NameMatcher("\xD0\xCE", kItems).Matches(name));
  EXPECT_TRUE(NameMatcher("\xD6\xD0", kItems).Matches(name));
}

// No time limit is checked: a search that tries the splits one by one shows itself by a test that
// does not end.
TEST(NameMatcher, many_equal_letters_and_readings_finish_quickly) {
  // Each 阿 reads a (and e): a naive search would try every split of the query.
  std::string name;
  for (int i = 0; i < 200; ++i) name += Gbk("阿");
  // 180 letters at one letter a character fit into the 200 characters, so the query is not turned
  // away for its length. The b at the end then makes each attempt fail only after the long run of
  // a has matched.
  const NameMatcher matcher(std::string(180, 'a') + "b", kItems);
  EXPECT_FALSE(matcher.Matches(name));
  EXPECT_FALSE(matcher.Explain(name).has_value());
  // The same letters without the b do match, so it is the b alone that fails the query above.
  EXPECT_TRUE(NameMatcher(std::string(180, 'a'), kItems).Explain(name).has_value());
}

// The readings table.

std::vector<std::string> Readings(std::string_view utf8Character) {
  // Expects one character of two GBK bytes. For a single ASCII letter at(1) throws, which fails
  // the test, instead of passing a made-up second byte on.
  const std::string gbk = Gbk(utf8Character);
  std::vector<std::string> readings;
  for (std::string_view reading :
       GbkReadings(static_cast<unsigned char>(gbk.at(0)), static_cast<unsigned char>(gbk.at(1))))
    readings.emplace_back(reading);
  return readings;
}

struct ReadingCase {
  const char* character;
  // Compared as a whole list, so a missing, extra or reordered reading fails. An empty list means
  // the character has no reading, as for ★.
  std::vector<std::string> readings;  // exactly these, the usual one first
};

class GbkReadingsTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(GbkReadingsTest, lists_every_modern_reading_the_usual_first) {
  EXPECT_EQ(Readings(GetParam().character), GetParam().readings) << GetParam().character;
}

INSTANTIATE_TEST_SUITE_P(Characters, GbkReadingsTest,
                         ::testing::Values(ReadingCase{"长", {"zhang", "chang"}}, ReadingCase{"行", {"xing", "hang"}},
                                           ReadingCase{"重", {"zhong", "chong"}}, ReadingCase{"了", {"le", "liao"}},
                                           ReadingCase{"绿", {"lv", "lu"}}, ReadingCase{"剑", {"jian"}},
                                           // A traditional character of GBK has its own readings.
                                           ReadingCase{"長", {"zhang", "chang"}}, ReadingCase{"★", {}}));

// The loops cover 40 lead bytes with 94 trail bytes each, 3760 pairs; leaving out the last five of
// row D7 gives the 3755 characters.
TEST(GbkReadings, every_common_character_has_a_reading_of_letters_only) {
  // GB 2312's first level: the 3755 most common characters, B0A1..D7F9.
  for (unsigned lead = 0xB0; lead <= 0xD7; ++lead) {
    for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
      // Row D7 ends at F9 in this level, so the five places after it are not asked for a reading.
      if (lead == 0xD7 && trail > 0xF9) break;
      const std::vector<std::string_view> readings =
          GbkReadings(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
      EXPECT_FALSE(readings.empty()) << std::hex << lead << trail;
      for (std::string_view reading : readings) {
        // Small letters only: no tone marks, digits, blanks or ü, so a reading can be compared
        // with typed letters directly.
        EXPECT_EQ(reading.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos) << reading;
      }
    }
  }
}

// Traditional queries are simplified as the load simplifies names.

TEST(SimplifyTypedGbk, keeps_what_is_not_traditional) {
  // Only the traditional characters change; the blank and the ASCII capitals go through as they
  // are, so lowering case is not part of this step.
  EXPECT_EQ(Utf8(SimplifyTypedGbk(Gbk("殭屍 HP藥水"))), "僵尸 HP药水");
  EXPECT_EQ(Utf8(SimplifyTypedGbk(Gbk("僵尸王"))), "僵尸王");
  EXPECT_EQ(SimplifyTypedGbk("ab\x81"), "ab\x81");  // a lone lead byte at the end stays
}

// Lets unique_ptr close an ICU converter, so both are released when an assertion leaves the test
// early.
struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};

// Every Big5 character that GBK also holds: typed in GBK, it is simplified to what the load makes
// of it from Big5.
TEST(SimplifyTypedGbk, agrees_with_the_load_for_every_big5_character) {
  // ICU calls do nothing when the status passed in already holds an error. One check after both
  // opens is therefore enough: a failure of the first is still there after the second.
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> big5(ucnv_open("windows-950-2000", &status));
  std::unique_ptr<UConverter, ConverterCloser> gbk(ucnv_open("windows-936-2000", &status));
  ASSERT_TRUE(U_SUCCESS(status));
  int compared = 0;
  for (unsigned lead = 0xA1; lead <= 0xF9; ++lead) {
    for (unsigned trail = kBig5FirstTrail; trail <= kBig5LastTrail; ++trail) {
      // The trail range has gaps, and bytes in them form no Big5 character.
      if (!IsBig5TrailByte(static_cast<unsigned char>(trail))) continue;
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      UChar unicode[4];
      // Reset for each pair: otherwise the first pair without a mapping would leave its error
      // behind and the calls for later pairs would do nothing.
      status = U_ZERO_ERROR;
      // With the stop callback an unmapped pair is an error and gets skipped. The default would
      // put a substitute character in its place, and the comparison would then be about that
      // substitute.
      ucnv_setToUCallBack(big5.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
      const int32_t n = ucnv_toUChars(big5.get(), unicode, 4, pair, 2, &status);
      // Keeps pairs that give exactly one UTF-16 unit, so that a single character is compared with
      // a single character.
      if (U_FAILURE(status) || n != 1) continue;
      char typed[8];
      status = U_ZERO_ERROR;
      ucnv_setFromUCallBack(gbk.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
      const int32_t m = ucnv_fromUChars(gbk.get(), typed, sizeof typed, unicode, n, &status);
      // Leaves out characters GBK lacks or writes in one byte, since the query under test is one
      // two-byte character.
      if (U_FAILURE(status) || m != 2) continue;
      // Two routes from the same character: typed as GBK and simplified, or read from its Big5
      // bytes and simplified by the load. If they differed, a name typed in traditional characters
      // could miss the stored one.
      EXPECT_EQ(SimplifyTypedGbk(std::string_view(typed, 2)), ToSimplifiedGbk(std::string_view(pair, 2)))
          << std::hex << lead << trail;
      ++compared;
    }
  }
  // Keeps the test from passing on nothing: pairs are skipped silently above, so converters that
  // rejected them all would otherwise leave no failure.
  EXPECT_GT(compared, 13000);  // the Big5 characters, nearly all of them in GBK
}

}  // namespace
}  // namespace tavrel::test
