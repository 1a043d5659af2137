/*
 * Runs FindUndecodableBig5 over short byte strings and checks the bad runs it reports, by their
 * bytes in one test and by offset and length in the other.
 */
#include "platform/big5_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace tavrel;

namespace {

using tavrel::BadBytes;
using tavrel::FindUndecodableBig5;

// Each case: the bytes, and the hex of every bad run found in them.
struct ScanCase {
  const char* what;
  std::string bytes;
  // In text order, one entry per run; empty when every byte decodes.
  std::vector<std::string> bad;
};

std::vector<std::string> BadHex(const std::string& bytes) {
  std::vector<std::string> hex;
  for (const BadBytes& bad : FindUndecodableBig5(bytes))
    hex.push_back(tavrel::HexBytes(bytes.substr(bad.offset, bad.length)));
  return hex;
}

TEST(Big5Scan, finds_every_byte_that_is_no_big5_character) {
  // A following byte that can be a trail joins the run, as in A3 C0; a blank or 7F cannot, so only
  // the lead byte is bad.
  const ScanCase cases[] = {
      {"ASCII only", "drop = 1, hp, 5", {}},
      {"defined pairs, one with an ASCII trail byte", "\xA4\x40\xAA\xF8 \xA5\x5C", {}},
      {"the euro sign of the code page", "\xA3\xE1", {}},
      {"bytes that lead nothing",
       "a\x80"
       "b\xFF",
       {"80", "FF"}},
      {"a lead byte before a blank keeps the blank", "\x81 x", {"81"}},
      {"a lead byte at the end", "ab\xA4", {"A4"}},
      {"an undefined pair",
       "\xA3\xC0"
       "x",
       {"A3 C0"}},
      {"a user-defined pair", "\xFA\x40", {"FA 40"}},
      {"a lead byte before a byte that cannot follow it", "\xA4\x7F\xA4\x40", {"A4"}},
  };
  for (const ScanCase& c : cases) EXPECT_EQ(BadHex(c.bytes), c.bad) << c.what;
}

TEST(Big5Scan, bad_runs_give_their_offsets) {
  // A4 40 decodes, FF at offset 2 is bad alone, and A3 C0 from offset 3 is one run.
  const std::vector<BadBytes> bad = FindUndecodableBig5("\xA4\x40\xFF\xA3\xC0");
  ASSERT_EQ(bad.size(), 2u);
  EXPECT_EQ(bad[0].offset, 2u);
  EXPECT_EQ(bad[0].length, 1u);
  EXPECT_EQ(bad[1].offset, 3u);
  EXPECT_EQ(bad[1].length, 2u);
}

}  // namespace
