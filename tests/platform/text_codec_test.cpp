#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include "support/fixture.h"

using tavrel::test::Gbk;

namespace {

std::string Big5(std::string_view utf8) { return tavrel::Utf8ToBig5(utf8); }

TEST(ToSimplifiedGbk, ConvertsTraditionalNamesToSimplifiedGbk) {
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

TEST(ToSimplifiedGbk, KeepsTheTraditionalFormWhereGbkLacksTheSimplifiedOne) {
  // 襬 simplifies outside GBK; GBK has the traditional character itself.
  EXPECT_EQ(tavrel::ToSimplifiedGbk(Big5("襬")), Gbk("襬"));
}

TEST(ToSimplifiedGbk, BadBytesBecomeQuestionMarksAndNeverSwallowAscii) {
  struct Case {
    std::string big5;
    std::string expected;
  } cases[] = {
      {"\xA4" "0", "?0"},          // lead byte without a trail byte: the ASCII after it survives
      {"\x81" "A", "?"},           // a well-formed pair without a character is one '?'
      {"ab\xA4", "ab?"},           // lead byte at the end
      {"\xFF" "x", "?x"},          // never a lead byte
      {"\x80", "?"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tavrel::ToSimplifiedGbk(c.big5), c.expected);
  }
}

TEST(ToSimplifiedGbk, TableAgreesWithIcuChainForEveryBig5Code) {
  std::string all;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail > 0x7E && trail < 0xA1) continue;
      all += static_cast<char>(lead);
      all += static_cast<char>(trail);
    }
  }
  for (int b = 0x80; b <= 0xFF; ++b) {
    all += static_cast<char>(b);
    all += ' ';
  }
  EXPECT_EQ(tavrel::ToSimplifiedGbk(all), tavrel::ToSimplifiedGbkReference(all));
}

TEST(GbkUtf8, RoundTripsChineseAndMarksWhatGbkCannotHold) {
  EXPECT_EQ(tavrel::GbkToUtf8(Gbk("掉落信息：")), "掉落信息：");
  EXPECT_EQ(tavrel::Utf8ToGbk("abc"), "abc");
  EXPECT_EQ(tavrel::Utf8ToGbk("😀"), "?");
  EXPECT_EQ(tavrel::GbkToUtf8("\x81"), "?");
}

}  // namespace

TEST(ToSimplifiedGbk, ConvertsBig5NamesAndKeepsAscii) {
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
