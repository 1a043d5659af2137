/*
 * Tables of chances with their expected percent text, "one in N" figure and number of tries. Most
 * rows sit where rounding, the limits of uint64_t or floating-point error could change the answer.
 */
#include "views/chance_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/fixture.h"

using namespace tavrel;

namespace {

using tavrel::test::Utf8;

// Only exactly 0 and 1 may read 0% and 100%. Anything else below 0.00001 shows "<0.001%", and
// anything between 0.999 and 1 shows ">99.9%".
TEST(ChanceText, ShowsThreeSignificantDigitsAndNeverRoundsToTheEnds) {
  struct Case {
    double chance;
    const char* text;
  };
  // Digits are counted after rounding: 0.099996 is 9.9996%, which becomes 10.0% and not 10.00%.
  const Case cases[] = {
      {0.0005, "0.0500%"},   {0.125, "12.5%"},
      {1.0, "100%"},         {0.005, "0.500%"},
      {0.5, "50.0%"},        {0.0, "0%"},
      {1e-300, "<0.001%"},   {0.0000099999, "<0.001%"},
      {0.00001, "0.00100%"}, {0.99900001, ">99.9%"},
      {0.999, "99.9%"},      {0.9999999999, ">99.9%"},
      {0.099996, "10.0%"},   {0.0123456, "1.23%"},
      {0.333333, "33.3%"},   {0.0099996, "1.00%"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChancePercentText(c.chance), c.text) << c.chance;
}

TEST(ChanceText, SaysAboutOneInNOnlyBelowCertain) {
  struct Case {
    double chance;
    std::optional<uint64_t> oneIn;
    const char* text;
  };
  // N is 1 / chance rounded to the nearest whole number, so 0.7 gives 1. For 1e-20 it would be
  // 1e20, more than uint64_t holds: there is no count, and the text turns to scientific form.
  const Case cases[] = {
      {0.005, 200, "0.500%  约 1/200"},
      {0.3, 3, "30.0%  约 1/3"},
      {0.7, 1, "70.0%  约 1/1"},
      {1.0, 1, "100%"},
      {0.0, std::nullopt, "0%"},
      {1.0 / 10001, 10001, "0.0100%  约 1/10001"},
      {1e-20, std::nullopt, "<0.001%  约 1/1.00e+20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChanceOneIn(c.chance), c.oneIn) << c.chance;
    EXPECT_EQ(Utf8(ChanceText(c.chance)), c.text) << c.chance;
  }
}

TEST(ChanceText, CountsTheFewestTriesThatReachEachTarget) {
  struct Case {
    double chance;
    double target;
    std::optional<uint64_t> tries;
  };
  // The answer is the smallest n with 1 - (1 - chance)^n at or above the target. Chance 0.9
  // reaches 0.99 at exactly two tries, where a tiny error in the logarithms could give 3. At 1e-9,
  // taking the logarithm of a rounded 1 - chance would miss the exact count.
  const Case cases[] = {
      {0.005, 0.9, 460},
      {0.005, 0.5, 139},
      {0.005, 0.99, 919},
      {0.5, 0.5, 1},
      {0.9, 0.99, 2},
      {0.1, 0.99, 44},
      {1.0, 0.99, 1},
      {0.0, 0.5, std::nullopt},
      {0.03, 0.5, 23},
      {1e-9, 0.5, 693147181},
      {1e-300, 0.5, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TriesFor(c.chance, c.target), c.tries) << c.chance << " " << c.target;
}

}  // namespace
