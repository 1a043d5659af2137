#include <gtest/gtest.h>

#include "support/fixture.h"
#include "views/item_catalogue.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

// The same layout as the struct in character_values_test.cpp but a separate type, kept apart by
// the unnamed namespace. The views refer to string literals, so no row owns memory.
struct ValueCase {
  std::string_view key;
  std::string_view value;     // UTF-8
  std::string_view expected;  // UTF-8
};

class FormatItemValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FormatItemValueTest, gives_the_shown_text) {
  const ValueCase& c = GetParam();
  // The comparison is exact, so the trailing blank in the job rows is part of the result: a
  // formatter that trimmed its output would fail them.
  EXPECT_EQ(FormatItemValue(c.key, Gbk(c.value)), Gbk(c.expected)) << c.key << " = " << c.value;
}

// Each job found in the value adds its word and one blank, and the jobs are tried in table order.
// For "jobWIZARD|jobWARLORD" the table reaches 猛将 first and 方士 later, giving "猛将 方士 ". Because the
// result is built from the words alone, an unknown job gives an empty text, where the other keys
// hand back the raw value.
INSTANTIATE_TEST_SUITE_P(
    Jobs, FormatItemValueTest,
    ::testing::Values(ValueCase{"limit_job", "jobWARLORD", "猛将 "}, ValueCase{"limit_job", "jobLEADER", "豪杰 "},
                      ValueCase{"limit_job", "jobADVISOR", "军师 "}, ValueCase{"limit_job", "jobWIZARD", "方士 "},
                      ValueCase{"limit_job", "jobENGINEER", "机关士 "}, ValueCase{"limit_job", "jobASSASSIN", "卫士 "},
                      // Table order, whatever the value's order.
                      ValueCase{"limit_job", "jobWIZARD|jobWARLORD", "猛将 方士 "},
                      ValueCase{"limit_job", "jobWARLORD|jobWIZARD", "猛将 方士 "},
                      ValueCase{"limit_job", "jobASSASSIN,jobLEADER,jobENGINEER,jobADVISOR", "豪杰 军师 机关士 卫士 "},
                      // The value itself is never shown.
                      ValueCase{"limit_job", "jobNONE", ""}, ValueCase{"limit_job", "", ""}));

// eq_magic_attack_type uses the 伤 labels and eq_magic_resist the 防 labels. In
// "skillAttr_ARROW,21,skillAttr_SLASH,7" the comma after each name becomes " + ", the comma
// between the pairs stays, and each number gets its "%". Unlike jobs, the order is that of the
// value: fire before slash stays so.
INSTANTIATE_TEST_SUITE_P(
    Attributes, FormatItemValueTest,
    ::testing::Values(ValueCase{"eq_magic_attack_type", "skillAttr_FIRE,20", "火伤 + 20%"},
                      ValueCase{"eq_magic_attack_type", "skillAttr_SLASH,10", "砍伤 + 10%"},
                      ValueCase{"eq_magic_attack_type", "skillAttr_EVIL,7", "妖伤 + 7%"},
                      // Several names: each its label and its own "%", in the value's order.
                      ValueCase{"eq_magic_attack_type", "skillAttr_SLASH,5 skillAttr_FIRE,6", "砍伤 + 5% 火伤 + 6%"},
                      ValueCase{"eq_magic_attack_type", "skillAttr_FIRE,6,skillAttr_SLASH,5", "火伤 + 6%,砍伤 + 5%"},
                      ValueCase{"eq_magic_resist", "skillAttr_ARROW,21,skillAttr_SLASH,7", "射防 + 21%,砍防 + 7%"},
                      ValueCase{"eq_magic_resist", "skillAttr_WATER,8", "水防 + 8%"},
                      ValueCase{"eq_magic_resist", "skillAttr_GOD,9", "仙防 + 9%"},
                      ValueCase{"eq_magic_resist", "skillAttr_ARROW,3", "射防 + 3%"},
                      ValueCase{"eq_magic_resist", "25", "25"},
                      // Names of the character view are not these keys.
                      ValueCase{"magic_attack_type", "skillAttr_FIRE,20", "skillAttr_FIRE,20"}));

// The token is replaced in place, so the parentheses around it remain. With both tokens present
// just one is translated: "sexMALE|sexFEMALE" keeps its second token raw, whereas the character
// view's sex key translates both.
INSTANTIATE_TEST_SUITE_P(Sex, FormatItemValueTest,
                         ::testing::Values(ValueCase{"limit_sex", "sexMALE", "男专用"},
                                           ValueCase{"limit_sex", "sexFEMALE", "女专用"},
                                           ValueCase{"limit_sex", "(sexFEMALE)", "(女专用)"},
                                           ValueCase{"limit_sex", "sexMALE|sexFEMALE", "男专用|sexFEMALE"},
                                           ValueCase{"limit_sex", "sexNONE", "sexNONE"}));

INSTANTIATE_TEST_SUITE_P(
    Types, FormatItemValueTest,
    ::testing::Values(
        ValueCase{"type", "itemTypeWeapon,itemTypeThrow", "投掷"},
        ValueCase{"type", "itemTypeWeapon,itemTypeTwoHand,itemTypeFalchion", "重兵"},
        ValueCase{"type", "itemTypeWeapon,itemTypeTwoHand,itemTypeBow", "弓"},
        ValueCase{"type", "itemTypeWeapon,itemTypeTwoHand,itemTypeTwo,", "双手"},
        ValueCase{"type", "itemTypeWeapon,itemTypeSword", "短兵"},
        ValueCase{"type", "itemTypeWeapon,itemTypeLance", "长兵"}, ValueCase{"type", "itemTypeP", "披风"},
        ValueCase{"type", "itemTypeArm,itemTypeNoUse", "护腕"}, ValueCase{"type", "itemTypeArmor", "铠甲"},
        ValueCase{"type", "itemTypeUnderwear", "内衣"}, ValueCase{"type", "itemTypeOther", "首饰/时效装扮"},
        ValueCase{"type", "itemTypeSmallShield", "小盾"}, ValueCase{"type", "itemTypeShield", "大盾"},
        ValueCase{"type", "itemTypeFoot", "鞋"}, ValueCase{"type", "itemTypeHead", "头盔"},
        ValueCase{"type", "itemTypeHorse", "坐骑"}, ValueCase{"type", "itemTypeItem,itemTypeNoUse", "物品"},
        ValueCase{"type", "itemTypeItem,itemTypeSoul", "物品(武魂)"},
        ValueCase{"type", "itemTypeItem,itemTypeLetto", "物品(福袋)"},
        ValueCase{"type", "itemTypeItem | itemTypeLetto", "物品(福袋)"},
        ValueCase{"type", "itemTypeItem,itemTypeSkillBook", "物品(技能书)"},
        ValueCase{"type", "itemTypeItem,itemTypeSoldier", "士兵"},
        ValueCase{"type", "itemTypeItem,itemTypeComposite", "物品(制作法)"},
        ValueCase{"type", "itemTypeArrow,itemTypeNoUse", "物品(箭)"},
        // Order decides: a throwing two-hander is thrown; a two-handed sword without the
        // two-hand tokens of rows 2-4 is a short weapon.
        ValueCase{"type", "itemTypeWeapon,itemTypeTwoHand,itemTypeThrow", "投掷"},
        ValueCase{"type", "itemTypeWeapon,itemTypeTwoHand,itemTypeSword", "短兵"},
        ValueCase{"type", "itemTypeWeapon,itemTypeTwoHand,itemTypeFalchion,itemTypeSword", "重兵"},
        // Weapon with TwoHand only falls through every row and the filter: a two-handed weapon.
        ValueCase{"type", "itemTypeWeapon,itemTypeTwoHand", "双手武器"}, ValueCase{"type", "itemTypeWeapon", "武器"},
        ValueCase{"type", "itemTypeWeapon,itemTypeNoUse", "武器"},
        // ...unless a later row matches: `itemTypeP` is in any value holding it.
        ValueCase{"type", "itemTypeWeapon,itemTypeTwoHand,itemTypePike", "披风"},
        // The comma of `itemTypeArm,` keeps armour from being a bracer; without the comma a
        // bracer falls through to its later rows, and then to the fallback word.
        ValueCase{"type", "itemTypeArmor,itemTypeNoUse", "铠甲"},
        ValueCase{"type", "itemTypeArm itemTypeNoUse", "护腕"},
        // No row, no filter choice and no fallback word: as written.
        ValueCase{"type", "itemTypeRune", "itemTypeRune"}, ValueCase{"type", "itemTypeSmallShield,x", "小盾"},
        ValueCase{"type", "itemTypeItem itemTypeSoul", "物品"},
        ValueCase{"type", "itemTypeItem, itemTypeNoUse", "物品"}, ValueCase{"type2", "itemTypeHead", "itemTypeHead"},
        ValueCase{"type", "", ""}));

// A type none of the detail's names fits reads as the type filter's choice that selects it.
INSTANTIATE_TEST_SUITE_P(TypesOfTheFilter, FormatItemValueTest,
                         ::testing::Values(ValueCase{"type", "itemTypeItem,itemTypeQuest", "物品"},
                                           ValueCase{"type", "itemTypeItem", "物品"},
                                           ValueCase{"type", "itemTypeTwoHand,itemTypeBow", "弓"},
                                           ValueCase{"type", "itemTypeSword", "短兵"},
                                           ValueCase{"type", "itemTypeQuest", "itemTypeQuest"}));

// Effects and attributes read with the words the character detail has for them.
INSTANTIATE_TEST_SUITE_P(Effects, FormatItemValueTest,
                         ::testing::Values(ValueCase{"function", "effFun_STUN,23", "晕眩,23"},
                                           ValueCase{"function", "effFun_POISON|effFun_NO_SPEC", "中毒|封必杀技"},
                                           ValueCase{"function", "effFun_NONE,5", "effFun_NONE,5"},
                                           ValueCase{"anti_status_ratio", "effFun_SLOW,20", "缓慢,20"},
                                           ValueCase{"anti_status_ratio", "15", "15"},
                                           ValueCase{"eq_skill_attack_type", "skillAttr_BREAK,13", "碎伤 + 13%"},
                                           ValueCase{"eq_skill_attack_type", "skillAttr_WATER,11,skillAttr_GOD,4",
                                                     "水伤 + 11%,仙伤 + 4%"},
                                           ValueCase{"eq_skill_attack_type", "7", "7"}));

// Values under other keys come back unchanged, including GBK text such as the name under
// code_gb2312. "Limit_job" shows that the key's case counts: its value is returned raw, while an
// unknown job under "limit_job" would give an empty text.
INSTANTIATE_TEST_SUITE_P(OtherKeys, FormatItemValueTest,
                         ::testing::Values(ValueCase{"cost", "1000", "1000"}, ValueCase{"use_magic_id", "12", "12"},
                                           ValueCase{"Limit_job", "jobWARLORD", "jobWARLORD"},
                                           ValueCase{"code_gb2312", "青龙刀", "青龙刀"}));

}  // namespace
}  // namespace tavrel::test
