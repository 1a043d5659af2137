// The weapon and armor calculators as their buttons run them (formulas.h): the level and
// enhancement fields' texts in, the bonuses or the message out.
#include <gtest/gtest.h>

#include <cstdint>

#include "calculator/formulas.h"

using namespace tavrel;

namespace {

// The attack is 64-bit because an accepted level can push it past 32 bits: 2147483647 at +20 gives
// 6206227759.
struct WeaponCase {
  const char* level;
  const char* enhancement;
  int64_t attack;
};

class WeaponCalc : public testing::TestWithParam<WeaponCase> {};

TEST_P(WeaponCalc, accepted_fields_give_the_attack_bonus) {
  const WeaponAnswer answer = CalcWeapon(GetParam().level, GetParam().enhancement);
  // A null message is what marks an accepted pair of fields. The streamed text is evaluated only
  // when the check fails, that is, when the pointer is not null.
  EXPECT_EQ(answer.message, nullptr) << answer.message;
  EXPECT_EQ(answer.attack, GetParam().attack);
}

// For 0 and +3 the bonus is the enhancement itself. From +4 the values fit (e - 3)^2 * L / 100 +
// e, with the quotient cut to a whole number: level 55 at +20 gives 289 * 55 / 100 = 158, plus 20
// is 178. Leading zeros do not count towards a number's size.
INSTANTIATE_TEST_SUITE_P(Formula, WeaponCalc,
                         testing::Values(WeaponCase{"100", "3", 3}, WeaponCase{"1", "4", 4},
                                         WeaponCase{"100", "10", 59}, WeaponCase{"55", "20", 178},
                                         WeaponCase{"12abc", "10", 15},  // 12abc reads as 12
                                         WeaponCase{"100", "0", 0},
                                         // Beyond 32-bit arithmetic: the exact result.
                                         WeaponCase{"7500000", "20", 21675020},
                                         WeaponCase{"2147483647", "20", 6206227759},
                                         WeaponCase{"0002147483647", "12", 1739461766}));

struct ArmorCase {
  const char* level;
  const char* enhancement;
  int64_t defense;
  int64_t hp;
};

class ArmorCalc : public testing::TestWithParam<ArmorCase> {};

TEST_P(ArmorCalc, accepted_fields_give_defence_and_hp) {
  const ArmorAnswer answer = CalcArmor(GetParam().level, GetParam().enhancement);
  EXPECT_EQ(answer.message, nullptr) << answer.message;
  EXPECT_EQ(answer.defense, GetParam().defense);
  EXPECT_EQ(answer.hp, GetParam().hp);
}

// Up to +15 the HP fits e * L / 10; above it, L / 10 * 15 plus 100 for each step past 15, with the
// level divided first. So level 55 gives 825 / 10 = 82 at +15, but 5 * 15 + 100 = 175 at +16.
// Defence ignores the level: one point a step up to +10, two up to +15, four up to +20, so +16
// gives 10 + 10 + 4 = 24.
INSTANTIATE_TEST_SUITE_P(
    Formula, ArmorCalc,
    testing::Values(ArmorCase{"100", "9", 9, 90}, ArmorCase{"100", "10", 10, 100}, ArmorCase{"100", "14", 18, 140},
                    ArmorCase{"100", "15", 20, 150}, ArmorCase{"100", "16", 24, 250}, ArmorCase{"100", "20", 40, 650},
                    ArmorCase{"55", "15", 20, 82}, ArmorCase{"55", "16", 24, 175}, ArmorCase{"1", "0", 0, 0},
                    // Beyond 32-bit arithmetic: the exact result.
                    ArmorCase{"143165577", "15", 20, 214748365}, ArmorCase{"2147483647", "15", 20, 3221225470},
                    ArmorCase{"2147483647", "20", 40, 3221225960}));

// Both calculators check their two fields the same way, level first.
struct CheckCase {
  const char* level;
  const char* enhancement;
  const char* message;
};

class EnhancementChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(EnhancementChecks, bad_fields_give_the_first_failing_checks_message) {
  const CheckCase& c = GetParam();
  const WeaponAnswer weapon = CalcWeapon(c.level, c.enhancement);
  // ASSERT ends the test here if the weapon side accepts the fields, so the armor side is then not
  // tried. EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
  // addresses.
  ASSERT_NE(weapon.message, nullptr);
  EXPECT_STREQ(weapon.message, c.message);
  const ArmorAnswer armor = CalcArmor(c.level, c.enhancement);
  ASSERT_NE(armor.message, nullptr);
  EXPECT_STREQ(armor.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EnhancementChecks,
    testing::Values(
        CheckCase{"", "", "等级参数异常！(参数为空)"}, CheckCase{"", "25", "等级参数异常！(参数为空)"},
        CheckCase{"0", "5", "等级参数异常！(参数为负或者0)"}, CheckCase{"  ", "5", "等级参数异常！(参数为负或者0)"},
        CheckCase{"abc", "", "等级参数异常！(参数为负或者0)"}, CheckCase{"-4", "5", "等级参数异常！(参数为负或者0)"},
        CheckCase{"10", "", "加持参数异常！(参数为空)"}, CheckCase{"10", "21", "加持参数异常！(参数为负或者大于20)"},
        CheckCase{"10", "-1", "加持参数异常！(参数为负或者大于20)"},
        // A number the field cannot hold is refused, never clamped.
        CheckCase{"2147483648", "12", "等级参数异常！(参数大于2147483647)"},
        CheckCase{"99999999999999999999", "12", "等级参数异常！(参数大于2147483647)"},
        CheckCase{"-99999999999999999999", "12", "等级参数异常！(参数为负或者0)"},
        CheckCase{"10", "99999999999999999999", "加持参数异常！(参数为负或者大于20)"},
        CheckCase{"10", "-99999999999999999999", "加持参数异常！(参数为负或者大于20)"}));

}  // namespace
