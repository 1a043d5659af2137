#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "big5_chain.h"
#include "support/fixture.h"

using namespace tavrel;

using tavrel::test::Gbk;

namespace {

std::string Big5(std::string_view utf8) { return tavrel::Utf8ToBig5(utf8); }

TEST(ToSimplifiedGbk, converts_traditional_names_to_simplified_gbk) {
  struct Case {
    const char* traditional;
    const char* simplified;
  } cases[] = {
      {"龍騰寶劍", "龙腾宝剑"},
      {"關羽", "关羽"},
      {"HP藥水", "HP药水"},
      {"plain ascii 123", "plain ascii 123"},
      {"", ""},
      {"黃巾賊‧頭目", "黄巾贼·头目"},  // the Big5 name dot becomes GBK's middle dot
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tavrel::ToSimplifiedGbk(Big5(c.traditional)), Gbk(c.simplified)) << c.traditional;
  }
}

TEST(ToSimplifiedGbk, simplifies_character_by_character_with_openccs_dictionary) {
  struct Case {
    const char* traditional;
    const char* simplified;
  } cases[] = {
      {"殭屍", "僵尸"}, {"鎮嶽", "镇岳"}, {"沼澤殭屍", "沼泽僵尸"},
      {"韆", "千"},     {"甦醒", "苏醒"}, {"俱", "俱"},  // a character of its own, not a traditional form of 具
      {"跤", "跤"},     {"著", "著"},                    // one character at a time: no phrase decides for 着
      {"襬", "摆"},                                      // stays in GBK
      {"鑪", "鑪"},  // simplifies outside GBK (U+2CB3B); GBK has the traditional character itself
      {"紬繈", "紬繈"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tavrel::ToSimplifiedGbk(Big5(c.traditional)), Gbk(c.simplified)) << c.traditional;
  }
}

TEST(ToSimplifiedGbk, bad_bytes_become_question_marks_and_never_swallow_ascii) {
  struct Case {
    std::string big5;
    std::string expected;
  } cases[] = {
      {"\xA4"
       "0",
       "?0"},  // lead byte without a trail byte: the ASCII after it survives
      {"\x81"
       "A",
       "?"},              // a well-formed pair without a character is one '?'
      {"ab\xA4", "ab?"},  // lead byte at the end
      {"\xFF"
       "x",
       "?x"},  // never a lead byte
      {"\x80", "?"},
      {"\xA4\x80", "?"},      // a lead byte with 0x80..0xA0 is one bad unit: one '?'
      {"\xA4\xA0x", "?x"},    // (at both ends of that range)
      {"\xA4\x7F", "?\x7F"},  // 0x7F is no second byte: the lead byte stands alone
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tavrel::ToSimplifiedGbk(c.big5), c.expected);
  }
}

// The table the build wrote against ICU and OpenCC converting each code now: every pair of a
// lead and a trail byte, and every byte on its own.
TEST(ToSimplifiedGbk, table_agrees_with_icu_and_opencc_for_every_big5_code) {
  const tavrel::big5_table::Big5Chain chain(tavrel::big5_table::DefaultCharacterDictionary());
  std::vector<std::string> codes;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail > 0x7E && trail < 0xA1) continue;
      codes.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    }
  }
  for (int b = 0x00; b <= 0xFF; ++b) codes.push_back({static_cast<char>(b)});
  int mismatches = 0;
  for (const std::string& code : codes) {
    const std::string expected = chain.Convert(code);
    if (tavrel::ToSimplifiedGbk(code) != expected && ++mismatches <= 10) {
      ADD_FAILURE() << "Big5 " << std::hex
                    << (static_cast<unsigned>(static_cast<unsigned char>(code[0])) << 8 |
                        (code.size() > 1 ? static_cast<unsigned char>(code[1]) : 0u));
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(GbkUtf8, round_trips_chinese_and_marks_what_gbk_cannot_hold) {
  EXPECT_EQ(tavrel::GbkToUtf8(Gbk("掉落信息：")), "掉落信息：");
  EXPECT_EQ(tavrel::Utf8ToGbk("abc"), "abc");
  EXPECT_EQ(tavrel::Utf8ToGbk("😀"), "?");
  EXPECT_EQ(tavrel::GbkToUtf8("\x81"), "?");
}

// 0x1A is a character of the text like any other control byte: it survives the conversion to the
// store and on to UTF-8, so a name copied from the output finds the same record again. Only
// bytes that really cannot be converted become '?'.
TEST(ControlBytes, survive_every_conversion_only_real_substitutions_become_question_marks) {
  const std::string name =
      "A\x1A"
      "B";
  EXPECT_EQ(tavrel::ToSimplifiedGbk(name), name);
  EXPECT_EQ(tavrel::GbkToUtf8(name), name);
  EXPECT_EQ(tavrel::Utf8ToGbk(name), name);
  for (char c = 1; c < 0x20; ++c) EXPECT_EQ(tavrel::GbkToUtf8(std::string(1, c)), std::string(1, c)) << int(c);
  EXPECT_EQ(tavrel::GbkToUtf8("\x81\x1A"), "?\x1A");  // a lead byte alone is a substitution
  EXPECT_EQ(tavrel::ToSimplifiedGbk("\xFF\x1A"), "?\x1A");
}

}  // namespace

TEST(ToSimplifiedGbk, converts_big5_names_and_keeps_ascii) {
  struct Case {
    const char* traditional;
    const char* simplified;
  } cases[] = {
      {"龍騰寶劍", "龙腾宝剑"},
      {"HP藥水 x3", "HP药水 x3"},
      {"plain", "plain"},
      {"", ""},
  };
  // The variant that writes into a string replaces whatever the string held before.
  std::string reused = "a longer text left over from the value before";
  for (const Case& c : cases) {
    EXPECT_EQ(tavrel::ToSimplifiedGbk(tavrel::Utf8ToBig5(c.traditional)), Gbk(c.simplified)) << c.traditional;
    tavrel::ToSimplifiedGbk(tavrel::Utf8ToBig5(c.traditional), reused);
    EXPECT_EQ(reused, Gbk(c.simplified)) << c.traditional;
  }
}

// Short texts are converted on the stack unless the string has room, longer ones in the string
// itself: either way the string holds exactly the conversion, whatever it held and whatever its room.
TEST(ToSimplifiedGbk, same_text_whatever_room_the_string_had) {
  const std::string unit = Big5("龍騰") + "x" + "\xFF";  // two characters, ASCII, a bad byte: 6 bytes
  const std::string converted = Gbk("龙腾") + "x?";
  for (size_t units : {1, 2, 21, 22, 23, 40}) {  // 6 to 240 bytes, across the stack's 128
    std::string big5;
    std::string expected;
    for (size_t i = 0; i < units; ++i) {
      big5 += unit;
      expected += converted;
    }
    std::string empty;
    std::string roomy(1000, 'z');
    std::string tight = "left over";
    for (std::string* out : {&empty, &roomy, &tight}) {
      tavrel::ToSimplifiedGbk(big5, *out);
      EXPECT_EQ(*out, expected) << big5.size() << " bytes";
    }
  }
}
