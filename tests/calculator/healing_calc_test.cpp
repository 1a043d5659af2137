// The healing calculator as its button runs it (formulas.h): the chosen job and proficiency and the
// three fields' texts in, the four spells' values or the message out.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "calculator/formulas.h"

using namespace tavrel;

namespace {

using Values = std::vector<int64_t>;

Values ValuesOf(const HealingAnswer& answer) { return Values(std::begin(answer.values), std::end(answer.values)); }

struct HealingCase {
  const char* intelligence;
  const char* spirit;
  const char* attack;
  int job;          // index in the job list
  int proficiency;  // index in the proficiency list: 0 = "10", 1 = "15"
  Values values;
};

class HealingCalc : public testing::TestWithParam<HealingCase> {};

TEST_P(HealingCalc, filled_fields_give_four_spells) {
  const HealingCase& c = GetParam();
  const HealingAnswer answer = CalcHealing(c.job, c.intelligence, c.spirit, c.attack, c.proficiency);
  EXPECT_EQ(answer.message, nullptr) << answer.message;
  EXPECT_EQ(ValuesOf(answer), c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Formula, HealingCalc,
    testing::Values(HealingCase{"0", "0", "0", 0, 0, {111, 222, 252, 282}},
                    HealingCase{"0", "0", "0", 0, 1, {129, 259, 294, 329}},
                    HealingCase{"0", "0", "0", 1, 0, {166, 333, 378, 423}},
                    HealingCase{"0", "0", "0", 1, 1, {194, 388, 441, 493}},
                    HealingCase{"100", "50", "10", 0, 0, {351, 462, 492, 522}},
                    HealingCase{"100", "50", "10", 0, 1, {409, 539, 574, 609}},
                    HealingCase{"100", "50", "10", 1, 0, {526, 693, 738, 783}},
                    HealingCase{"100", "50", "10", 1, 1, {614, 808, 861, 913}},
                    HealingCase{"37", "23", "5", 0, 0, {207, 318, 348, 378}},
                    HealingCase{"37", "23", "5", 1, 1, {362, 556, 609, 661}},
                    // Blank fields are not empty: they read as 0.
                    HealingCase{" ", "  ", "x", 0, 0, {111, 222, 252, 282}},
                    // Negative values are used as they are.
                    HealingCase{"-100", "0", "-20", 1, 0, {-238, -72, -27, 18}},
                    // No job chosen gives nothing; no proficiency chosen multiplies by 1.5.
                    HealingCase{"100", "50", "10", -1, 0, {0, 0, 0, 0}},
                    HealingCase{"100", "50", "10", 1, -1, {526, 693, 738, 783}},
                    // Beyond 32-bit arithmetic: the exact result.
                    HealingCase{"2147483647", "0", "0", 0, 0, {3221225580, 3221225691, 3221225721, 3221225751}},
                    HealingCase{"0", "0", "2147483647", 1, 1, {22548578487, 22548578682, 22548578734, 22548578787}},
                    HealingCase{"-2147483648",
                                "-2147483648",
                                "-2147483648",
                                0,
                                0,
                                {-17394617436, -17394617325, -17394617295, -17394617265}}));

TEST(HealingChecks, any_empty_field_gives_the_empty_message) {
  for (const auto& [intelligence, spirit, attack] :
       {std::tuple{"", "", ""}, {"", "1", "1"}, {"1", "", "1"}, {"1", "1", ""}}) {
    for (int job : {0, 1}) {
      const HealingAnswer answer = CalcHealing(job, intelligence, spirit, attack, 1);
      ASSERT_NE(answer.message, nullptr);
      EXPECT_STREQ(answer.message, "等级参数异常！(参数为空)");
    }
  }
}

// Each field refuses a number beyond the 32-bit range with its own message; the first such field
// speaks, an empty field before any of them.
TEST(HealingChecks, number_beyond_32_bits_gives_its_fields_message) {
  struct Case {
    const char* intelligence;
    const char* spirit;
    const char* attack;
    const char* message;
  };
  const Case cases[] = {
      {"2147483648", "1", "1", "智力参数异常！(参数超出范围)"},
      {"-2147483649", "1", "1", "智力参数异常！(参数超出范围)"},
      {"1", "9999999999", "1", "精神参数异常！(参数超出范围)"},
      {"1", "1", "99999999999999999999", "攻击加持参数异常！(参数超出范围)"},
      {"1", "9999999999", "9999999999", "精神参数异常！(参数超出范围)"},
      {"9999999999", "", "1", "等级参数异常！(参数为空)"},
  };
  for (const Case& c : cases) {
    const HealingAnswer answer = CalcHealing(1, c.intelligence, c.spirit, c.attack, 1);
    ASSERT_NE(answer.message, nullptr) << c.intelligence << " " << c.spirit << " " << c.attack;
    EXPECT_STREQ(answer.message, c.message);
  }
}

}  // namespace
