/*
 * Checks the helpers that cut lines into pieces, trim blanks, read numbers and lower ASCII
 * letters. Most tests are tables of inputs with expected results, and outputs often start with
 * stale content so that a helper which appends instead of replacing is caught. Game text is
 * double-byte, so several cases make sure that half of a character is never taken for a blank or a
 * letter.
 */
#include "store/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_codec.h"
#include "support/fixture.h"

using namespace tavrel;

using tavrel::test::Gbk;

namespace {

using Pieces = std::vector<std::string>;

// The comment is cut and the whole text trimmed before it is split, then each piece is trimmed. So
// " 1  2 " split at a blank gives "1", "", "2": the outer blanks make no pieces, the doubled inner
// one makes an empty piece. A text with nothing left still gives one empty piece.
TEST(SplitString, cuts_comments_trims_and_keeps_empty_pieces) {
  struct Case {
    const char* source;
    const char* delimiter;
    Pieces expected;
  } cases[] = {
      {"hp = 100 ; note", "=", {"hp", "100"}},
      {"drop = 5 # x = y", "=", {"drop", "5"}},
      {"a = b = c", "=", {"a", "b", "c"}},
      {"1\t\t2", "\t", {"1", "", "2"}},
      {"a,,b", ",", {"a", "", "b"}},
      {"a,", ",", {"a", ""}},
      {",a", ",", {"", "a"}},
      {"   \t ", ",", {""}},
      {"", "=", {""}},
      {"; only a comment", "=", {""}},
      {"key = value\r\n", "=", {"key", "value"}},
      {"key = value\n", "=", {"key", "value"}},
      {" 1  2 ", " ", {"1", "", "2"}},
      {"no delimiter here", "=", {"no delimiter here"}},
      {"x = a // note", "=", {"x", "a // note"}},  // only ';' and '#' start a comment here
  };
  Pieces pieces{"left over"};
  std::vector<std::string_view> views{"left over"};
  for (const Case& c : cases) {
    SplitString(c.source, pieces, c.delimiter);
    EXPECT_EQ(pieces, c.expected) << '"' << c.source << '"';
    // The views of the same text give the same pieces, and a NUL ends the text as it ends the C string.
    for (const std::string& text : {std::string(c.source), std::string(c.source) + '\0' + ",x=y"}) {
      // SplitView takes a single character as its delimiter. Its views point into the text, so
      // they are copied into strings below while the text is still alive.
      SplitView(text, views, c.delimiter[0]);
      EXPECT_EQ(Pieces(views.begin(), views.end()), c.expected) << '"' << c.source << '"';
    }
  }
}

TEST(SplitString, null_source_gives_no_pieces_and_null_delimiter_one_whole_piece) {
  Pieces pieces{"left over"};
  SplitString(nullptr, pieces, "=");
  EXPECT_TRUE(pieces.empty());
  // Without a delimiter nothing is split, but the comment is still cut and the rest trimmed, which
  // leaves "a = b".
  SplitString("  a = b ; c", pieces, nullptr);
  EXPECT_EQ(pieces, (Pieces{"a = b"}));
}

TEST(SplitString, double_byte_characters_are_never_blanks) {
  // The trail bytes of these Big5 characters are not blanks; nothing of them is trimmed.
  const std::string name = tavrel::Utf8ToBig5("關羽");
  Pieces pieces;
  SplitString((" code = " + name + " ").c_str(), pieces, "=");
  EXPECT_EQ(pieces, (Pieces{"code", name}));
}

// The eight are the space and the seven control characters of the second row. Each function works
// on its own end only, and blanks inside the text stay.
TEST(TrimLeftRight, remove_exactly_the_eight_blanks) {
  struct Case {
    const char* source;
    const char* left;
    const char* right;
  } cases[] = {
      {"  a b  ", "a b  ", "  a b"},
      {"\n\r\t\a\b\f\va\n\r\t\a\b\f\v", "a\n\r\t\a\b\f\v", "\n\r\t\a\b\f\va"},
      {"   ", "", ""},
      {"", "", ""},
      {"\x01x\x01", "\x01x\x01", "\x01x\x01"},  // other control bytes stay
      {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},
  };
  for (const Case& c : cases) {
    std::string left = "old";
    std::string right = "old";
    TrimLeft(c.source, left);
    TrimRight(c.source, right);
    EXPECT_EQ(left, c.left) << '"' << c.source << '"';
    EXPECT_EQ(right, c.right) << '"' << c.source << '"';
  }
}

TEST(TrimLeftRight, trim_a_string_in_place_and_ignore_null) {
  std::string text = " \t value \r\n";
  // Source and result share one buffer here, so the trimming must cope with overlap. The text goes
  // from " \t value \r\n" to "value \r\n" and then, by TrimRight, to "value".
  TrimLeft(text.c_str(), text);
  TrimRight(text.c_str(), text);
  EXPECT_EQ(text, "value");
  // A null source leaves the result as it was, unlike SplitString, which empties its pieces.
  TrimLeft(nullptr, text);
  TrimRight(nullptr, text);
  EXPECT_EQ(text, "value");
}

// Leading blanks are skipped, one sign is accepted, and digits are read up to the first other
// character, so "0x1F" gives 0. Text without digits gives 0 as well. Values out of range stop at
// the nearest limit: 2147483648, one too many, gives INT32_MAX.
TEST(ReadDecimal, follows_the_c_library_rules) {
  struct Case {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"42", 42},
      {"  \t\n 42", 42},
      {"-3", -3},
      {"+7", 7},
      {"12abc", 12},
      {"100 // note", 100},
      {"abc", 0},
      {"", 0},
      {"none", 0},
      {"0x1F", 0},
      {"- 5", 0},
      {"--5", 0},
      {"007", 7},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"99999999999999999999", INT32_MAX},
      {"-99999999999999999999", INT32_MIN},
      {"7", 7},
      {"999999999", 999999999},  // nine digits, then ten, around the limit
      {"999999999x", 999999999},
      {"1000000000", 1000000000},
      {"2147483648", INT32_MAX},
      {"21474836470", INT32_MAX},
      {"12/", 12},
      {"12:", 12},
  };
  // The characters '/' and ':' stand directly before '0' and after '9' in ASCII, so "12/" and
  // "12:" test both edges of the digit range.
  for (const Case& c : cases) EXPECT_EQ(ReadDecimal(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LowerAsciiGbk, lowers_ascii_capitals_only) {
  struct Case {
    std::string gbk;
    std::string expected;
  } cases[] = {
      {Gbk("HP药水"), Gbk("hp药水")},
      {Gbk("药水MP"), Gbk("药水mp")},
      {"ABC xyz 123", "abc xyz 123"},
      {"", ""},
      // 丄 is 81 41 in GBK: its trail byte is an 'A' and must stay one.
      {Gbk("丄A"), Gbk("丄a")},
      {"\x81", "\x81"},  // a lone lead byte at the end
  };
  // Guards the premise of the case above: without an 'A' as trail byte it would prove nothing.
  ASSERT_EQ(Gbk("丄"), "\x81\x41");
  for (const Case& c : cases) EXPECT_EQ(LowerAsciiGbk(c.gbk), c.expected) << tavrel::test::Utf8(c.gbk);
}

// Holds the in-place form to the results of the copying one. In 81 41 5A only the final 'Z'
// changes, and a text ending in a lone lead byte has no trail byte to step over.
TEST(LowerAsciiGbkInPlace, lowers_like_lower_ascii_gbk) {
  for (const std::string& text : {Gbk("HP药水ABC"), std::string("\x81\x41Z"), std::string("Z\x81"), std::string()}) {
    std::string lowered = text;
    LowerAsciiGbkInPlace(lowered);
    EXPECT_EQ(lowered, LowerAsciiGbk(text));
  }
}

}  // namespace
