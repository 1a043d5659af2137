#include "platform/byte_facts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tavrel;

TEST(IsBlank, exactly_the_eight_blank_bytes) {
  const std::string blanks = " \n\r\t\a\b\f\v";
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(IsBlank(c), blanks.find(c) != std::string::npos) << b;
  }
}

TEST(IsCWhiteSpace, exactly_what_isspace_calls_white_space) {
  const std::string white = " \t\n\v\f\r";
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(IsCWhiteSpace(c), white.find(c) != std::string::npos) << b;
  }
}

// Byte ranges by their edges: the byte below and above each range, and both ends of it.
TEST(DoubleByteFacts, lead_and_big5_trail_bytes_have_their_ranges) {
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

TEST(LowerAscii, lowers_only_ascii_capitals) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const char expected = (b >= 'A' && b <= 'Z') ? static_cast<char>(b + 32) : c;
    EXPECT_EQ(LowerAscii(c), expected) << b;
  }
}

TEST(IsAscii, false_for_a_byte_above_0x7f_anywhere) {
  // Texts of every size up to 20 bytes (eight at a time, then one at a time), with one byte of
  // each kind at each place, and the text itself as a view into a larger one.
  for (size_t size = 0; size <= 20; ++size) {
    const std::string text(size, 'a');
    EXPECT_TRUE(IsAscii(text)) << size;
    for (size_t at = 0; at < size; ++at) {
      for (const unsigned char byte : {0x00, 0x7F, 0x80, 0xA4, 0xFF}) {
        std::string marked = "\xFF" + text + "\xFF";
        marked[1 + at] = static_cast<char>(byte);
        EXPECT_EQ(IsAscii(std::string_view(marked).substr(1, size)), byte < 0x80) << size << " " << at << " " << +byte;
      }
    }
  }
}

}  // namespace
