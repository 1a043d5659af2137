// The formulas and field checks on their own, without the dialog: the checks' order, the exact
// 64-bit results where 32-bit arithmetic would overflow, and the proficiency step.
#include "calculator/formulas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

using namespace tavrel;

namespace {

// The two expected numbers are compared only when message is null; the 0, 0 in the refused cases
// is never read.
struct EnhancementCheckCase {
  const char* level;
  const char* enhancement;
  const char* message;  // null: accepted
  int32_t expectedLevel;
  int32_t expectedEnhancement;
};

class EnhancementCheck : public testing::TestWithParam<EnhancementCheckCase> {};

TEST_P(EnhancementCheck, first_failing_check_gives_its_message) {
  const EnhancementCheckCase& c = GetParam();
  const EnhancementInput input = ReadEnhancementFields(c.level, c.enhancement);
  if (c.message == nullptr) {
    EXPECT_EQ(input.message, nullptr) << input.message;
    EXPECT_EQ(input.level, c.expectedLevel);
    EXPECT_EQ(input.enhancement, c.expectedEnhancement);
  } else {
    ASSERT_NE(input.message, nullptr);
    EXPECT_STREQ(input.message, c.message);
  }
}

// The sign picks the message before the size does: -99999999999 is refused as not positive,
// although it is beyond 32 bits too. Only the level has a message of its own for a number that is
// too large; an enhancement of 99999999999 gets the same one as 21.
INSTANTIATE_TEST_SUITE_P(Fields, EnhancementCheck,
                         testing::Values(
                             // Level first: empty, then not positive; the enhancement is not looked at.
                             EnhancementCheckCase{"", "", "等级参数异常！(参数为空)", 0, 0},
                             EnhancementCheckCase{"", "50", "等级参数异常！(参数为空)", 0, 0},
                             EnhancementCheckCase{"0", "", "等级参数异常！(参数为负或者0)", 0, 0},
                             EnhancementCheckCase{"-3", "5", "等级参数异常！(参数为负或者0)", 0, 0},
                             EnhancementCheckCase{"   ", "5", "等级参数异常！(参数为负或者0)", 0, 0},
                             EnhancementCheckCase{"abc", "5", "等级参数异常！(参数为负或者0)", 0, 0},
                             EnhancementCheckCase{"-99999999999", "5", "等级参数异常！(参数为负或者0)", 0, 0},
                             // Then the enhancement: empty, then outside 0..20.
                             EnhancementCheckCase{"12abc", "", "加持参数异常！(参数为空)", 0, 0},
                             EnhancementCheckCase{"12", "21", "加持参数异常！(参数为负或者大于20)", 0, 0},
                             EnhancementCheckCase{"12", "-1", "加持参数异常！(参数为负或者大于20)", 0, 0},
                             EnhancementCheckCase{"12", "99999999999", "加持参数异常！(参数为负或者大于20)", 0, 0},
                             // Accepted: atol rules, blanks read as 0, saturation at the 32-bit limit.
                             EnhancementCheckCase{"12abc", "0", nullptr, 12, 0},
                             EnhancementCheckCase{" +7", "20x", nullptr, 7, 20},
                             EnhancementCheckCase{"12", "  ", nullptr, 12, 0},
                             EnhancementCheckCase{"2147483647", "20", nullptr, 2147483647, 20},
                             // A level the field cannot hold is refused, not clamped.
                             EnhancementCheckCase{"99999999999", "20", "等级参数异常！(参数大于2147483647)", 0, 0}));

TEST(FitsField, numbers_within_32_bits_by_atol_rules) {
  // Text without digits counts as 0 and so fits, which is why emptiness needs a check of its own.
  // Leading zeros add no size, and reading stops at the first character that is not a digit, so
  // the long tail of 12abc99999999999999 is not counted.
  for (const char* text : {"", "abc", "0", "2147483647", "-2147483648", "+2147483647", " \t2147483647x",
                           "000000000002147483647", "-0000000000002147483648", "12abc99999999999999"}) {
    EXPECT_TRUE(FitsField(text)) << text;
  }
  // The range is lopsided: -2147483648 fits but 2147483648 does not. The last text is beyond 64
  // bits as well, so a reader that wrapped round there could take it for a small number.
  for (const char* text : {"2147483648", "-2147483649", "+2147483648", "  99999999999", "10000000000", "3000000000x",
                           "-99999999999999999999"}) {
    EXPECT_FALSE(FitsField(text)) << text;
  }
}

TEST(HealingCheck, first_empty_field_gives_the_empty_message) {
  // The first element fixes the tuple type, and the bare braces after it are converted to that
  // type. The cases leave all three fields empty, then each one in turn, and the same message is
  // expected whichever it is.
  for (const auto& [intelligence, spirit, attack] :
       {std::tuple{"", "", ""}, {"", "1", "1"}, {"1", "", "1"}, {"1", "1", ""}}) {
    const HealingInput input = ReadHealingFields(intelligence, spirit, attack);
    ASSERT_NE(input.message, nullptr);
    EXPECT_STREQ(input.message, "等级参数异常！(参数为空)");
  }
}

// Only an empty field is refused here; there is no lower bound as there is for a level. A blank
// has no digits and reads as 0, -5 is kept, and 7z stops at the z and gives 7.
TEST(HealingCheck, blank_and_negative_fields_are_read_as_numbers) {
  HealingInput input = ReadHealingFields(" ", "-5", "7z");
  EXPECT_EQ(input.message, nullptr);
  EXPECT_EQ(input.intelligence, 0);
  EXPECT_EQ(input.spirit, -5);
  EXPECT_EQ(input.attack, 7);
}

TEST(WeaponAttackBonus, product_beyond_32_bits_is_exact) {
  // 289 * L passes 2^31 - 1 between these two levels.
  EXPECT_EQ(WeaponAttackBonus(7430739, 20), 21474855);
  // 289 * 7430740 = 2147483860 is the first product past 2147483647; divided by 100 it is
  // 21474838, plus 20 gives 21474858. The level before it gives 2147483571, which still fits.
  EXPECT_EQ(WeaponAttackBonus(7430740, 20), 21474858);
  EXPECT_EQ(WeaponAttackBonus(7500000, 20), 21675020);
  EXPECT_EQ(WeaponAttackBonus(2147483647, 20), int64_t{6206227759});
  // At +3 even the largest level adds nothing, since the factor (e - 3)^2 is 0.
  EXPECT_EQ(WeaponAttackBonus(2147483647, 3), 3);
}

TEST(ArmorBonus, large_levels_are_exact) {
  // 15 * 143165576 = 2147483640, and a tenth of that is the result. One level more makes
  // 2147483655, past the 32-bit limit, so the product has to be widened before it is divided.
  EXPECT_EQ(ArmorHpBonus(143165576, 15), 214748364);  // 15 * L still fits 32 bits
  EXPECT_EQ(ArmorHpBonus(143165577, 15), 214748365);  // 15 * L no longer does
  EXPECT_EQ(ArmorHpBonus(2147483647, 15), int64_t{3221225470});
  // Above +15 the level is divided before it is multiplied: 2147483647 / 10 = 214748364, times 15
  // is 3221225460, plus 5 * 100 gives 3221225960. Multiplying first would give 3221225970.
  EXPECT_EQ(ArmorHpBonus(2147483647, 20), int64_t{3221225960});
  EXPECT_EQ(ArmorDefenseBonus(20), 40);
}

// The arguments are the job, the spell's base value, then intelligence, spirit and attack. Each
// quotient is cut on its own before the sum, so dividing a combined total would change results.
// Job 0 takes 2 * 207 / 3 = 138, job 1 the full 207, and an index outside the two, such as -1 for
// no choice, gives 0.
TEST(CalcHealingValue, job_groups_take_two_thirds_or_all_or_nothing) {
  // V = 111 + 3 * (37 / 2 + 23 / 5 + 2 * 5) = 207 (37 counts as 18, 23 as 4).
  EXPECT_EQ(CalcHealingValue(0, 111, 37, 23, 5), 138);
  EXPECT_EQ(CalcHealingValue(1, 111, 37, 23, 5), 207);
  EXPECT_EQ(CalcHealingValue(2, 111, 37, 23, 5), 0);
  EXPECT_EQ(CalcHealingValue(-1, 111, 37, 23, 5), 0);
  // Negative sums divide toward zero: V = 111 + 3 * (-3 + -1 + 0) = 99; also -7 / 2 = -3.
  EXPECT_EQ(CalcHealingValue(1, 111, -7, -9, 0), 99);
  EXPECT_EQ(CalcHealingValue(0, 0, 0, 0, -1), -4);  // 2 * -6 / 3
}

TEST(CalcHealingValue, extreme_inputs_are_exact) {
  EXPECT_EQ(CalcHealingValue(0, 111, 2147483647, 0, 0), int64_t{2147483720});
  EXPECT_EQ(CalcHealingValue(1, 111, 0, 0, 2147483647), int64_t{12884901993});
  const int32_t min = INT32_MIN;
  // Here V = 111 + 3 * (-1073741824 - 429496729 - 4294967296) = -17394617436. Doubling the attack
  // alone already leaves the 32-bit range, so the terms must be 64-bit before they are added. Job
  // 0 then takes two thirds of V.
  EXPECT_EQ(CalcHealingValue(1, 111, min, min, min), int64_t{-17394617436});
  EXPECT_EQ(CalcHealingValue(0, 111, min, min, min), int64_t{-11596411624});
}

// Below 2^21 the exact step equals the single-precision product truncated toward zero, value for
// value; that is the range where the two agree.
TEST(ApplyHealingProficiency, below_two_to_the_21_matches_single_precision) {
  // At 1.75 the product is 7 * v / 4. For v below 2^21 the factor 7 * v stays below 2^24, so a
  // float holds the product exactly and the cast only cuts the fraction.
  constexpr int32_t kLimit = 1 << 21;
  for (int32_t v = -kLimit + 1; v < kLimit; ++v) {
    const auto tenPercent = static_cast<int64_t>(static_cast<float>(v) * 1.5f);
    const auto fifteen = static_cast<int64_t>(static_cast<float>(v) * 1.75f);
    // One plain comparison and a single FAIL keep this loop of about four million values quick,
    // and it stops at the first mismatch.
    if (ApplyHealingProficiency(v, 0) != tenPercent || ApplyHealingProficiency(v, 1) != fifteen) {
      FAIL() << "value " << v;
    }
  }
}

TEST(ApplyHealingProficiency, index_other_than_one_multiplies_by_one_and_a_half) {
  EXPECT_EQ(ApplyHealingProficiency(3, 1), 5);
  EXPECT_EQ(ApplyHealingProficiency(3, 0), 4);
  EXPECT_EQ(ApplyHealingProficiency(3, -1), 4);
  EXPECT_EQ(ApplyHealingProficiency(-3, 0), -4);
  EXPECT_EQ(ApplyHealingProficiency(-3, 1), -5);
}

TEST(ApplyHealingProficiency, large_values_keep_the_exact_product) {
  // A single-precision float would round 2^24 + 1 before multiplying.
  EXPECT_EQ(ApplyHealingProficiency((1 << 24) + 1, 0), 25165825);
  // These inputs are results of CalcHealingValue at its extremes, so the step must take and return
  // 64-bit values. For index 1, 12884901993 * 1.75 = 22548578487.75, which is cut to 22548578487.
  EXPECT_EQ(ApplyHealingProficiency(int64_t{2147483720}, 0), int64_t{3221225580});
  EXPECT_EQ(ApplyHealingProficiency(int64_t{12884901993}, 1), int64_t{22548578487});
  EXPECT_EQ(ApplyHealingProficiency(int64_t{-11596411624}, 0), int64_t{-17394617436});
}

}  // namespace
