#include "platform/byte_facts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tavrel;

TEST(IsBlank, ExactlyTheEightBlankBytes) {
  const std::string blanks = " \n\r\t\a\b\f\v";
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(IsBlank(c), blanks.find(c) != std::string::npos) << b;
  }
}

TEST(IsCWhiteSpace, ExactlyWhatIsspaceCallsWhiteSpace) {
  const std::string white = " \t\n\v\f\r";
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(IsCWhiteSpace(c), white.find(c) != std::string::npos) << b;
  }
}

// Byte ranges by their edges: the byte below and above each range, and both ends of it.
TEST(DoubleByteFacts, LeadAndBig5TrailBytesHaveTheirRanges) {
  struct Case {
    int byte;
    bool lead;
    bool big5Trail;
  } cases[] = {
      {0x00, false, false}, {0x3F, false, false}, {0x40, false, true},  {0x7E, false, true},
      {0x7F, false, false}, {0x80, false, false}, {0x81, true, false},  {0xA0, true, false},
      {0xA1, true, true},   {0xFE, true, true},   {0xFF, false, false},
  };
  for (const Case& c : cases) {
    const char byte = static_cast<char>(c.byte);
    EXPECT_EQ(IsLeadByte(byte), c.lead) << c.byte;
    EXPECT_EQ(IsBig5TrailByte(byte), c.big5Trail) << c.byte;
  }
}

TEST(LowerAscii, LowersOnlyAsciiCapitals) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const char expected = (b >= 'A' && b <= 'Z') ? static_cast<char>(b + 32) : c;
    EXPECT_EQ(LowerAscii(c), expected) << b;
  }
}

}  // namespace
