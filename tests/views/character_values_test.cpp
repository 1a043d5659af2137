/*
 * Checks how FormatCharacterValue turns a record's key and raw value into the text shown for a
 * character. The rows are grouped by key because the key selects the translation, and they all run
 * through one parameterized body. That body converts the value and the expected text from UTF-8 to
 * GBK and compares the results, so the tables stay readable while the function works on GBK bytes.
 * The rows share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "support/fixture.h"
#include "views/character_catalogue.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

// The members are views of string literals, so they stay valid for as long as gtest keeps the
// rows. The unnamed namespace matters: item_values_test.cpp has its own ValueCase, and the two
// must not collide when linked into one program.
struct ValueCase {
  std::string_view key;
  std::string_view value;     // UTF-8
  std::string_view expected;  // UTF-8
};

class FormatCharacterValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FormatCharacterValueTest, gives_the_shown_text) {
  const ValueCase& c = GetParam();
  // The key goes in unconverted because the keys are plain ASCII. The streamed message repeats the
  // key and the UTF-8 value, since the compared operands are GBK and may be unreadable in a
  // failure report.
  EXPECT_EQ(FormatCharacterValue(c.key, Gbk(c.value)), Gbk(c.expected)) << c.key << " = " << c.value;
}

// The comma right after a known name becomes " + ", and the "%" goes in front of the separator
// before the next known name, or at the very end. In
// "skillAttr_EVIL,1,skillAttr_NONE,2,skillAttr_WATER,3" the unknown NONE is no boundary, so the
// first "%" lands after the 2, not after the 1. "skillAttr_FIRE 20" has no comma after the name
// and stays as it is. An empty number still gets its sign: "skillAttr_STING," at the start gives
// "刺伤 + %".
INSTANTIATE_TEST_SUITE_P(
    AttackAttributes, FormatCharacterValueTest,
    ::testing::Values(ValueCase{"magic_attack_type", "skillAttr_SLASH,10", "砍伤 + 10%"},
                      ValueCase{"magic_attack_type", "skillAttr_STING,11", "刺伤 + 11%"},
                      ValueCase{"magic_attack_type", "skillAttr_WATER,12", "水伤 + 12%"},
                      ValueCase{"magic_attack_type", "skillAttr_GOD,13", "仙伤 + 13%"},
                      ValueCase{"magic_attack_type", "skillAttr_BREAK,14", "碎伤 + 14%"},
                      ValueCase{"magic_attack_type", "skillAttr_FIRE,20", "火伤 + 20%"},
                      ValueCase{"magic_attack_type", "skillAttr_ARROW,15", "射伤 + 15%"},
                      ValueCase{"magic_attack_type", "skillAttr_EVIL,16", "妖伤 + 16%"},
                      // No attribute name: unchanged, no "%".
                      ValueCase{"magic_attack_type", "skillAttr_NONE,5", "skillAttr_NONE,5"},
                      ValueCase{"magic_attack_type", "skillAttr_FIRE 20", "skillAttr_FIRE 20"},
                      // Several names: each becomes its label, each attribute gets its own "%",
                      // separators stay.
                      ValueCase{"magic_attack_type", "skillAttr_ARROW,21,skillAttr_SLASH,7", "射伤 + 21%,砍伤 + 7%"},
                      ValueCase{"magic_attack_type", "skillAttr_FIRE,5 skillAttr_SLASH,3", "火伤 + 5% 砍伤 + 3%"},
                      ValueCase{"magic_attack_type", "skillAttr_GOD,1|skillAttr_GOD,2", "仙伤 + 1%|仙伤 + 2%"},
                      ValueCase{"magic_attack_type", "skillAttr_EVIL,1,skillAttr_NONE,2,skillAttr_WATER,3",
                                "妖伤 + 1,skillAttr_NONE,2%,水伤 + 3%"},
                      ValueCase{"magic_attack_type", "skillAttr_STING,,skillAttr_BREAK,", "刺伤 + %,碎伤 + %"},
                      // Text before the first name stays; one name, one "%" at the very end.
                      ValueCase{"magic_attack_type", "x skillAttr_EVIL,", "x 妖伤 + %"},
                      ValueCase{"magic_attack_type", "skillAttr_FIRE,20 ", "火伤 + 20 %"}));

// The same attribute tokens and the same "%" rule as for attacks, but the labels end in 防 instead
// of 伤, so the label has to depend on the key as well as the token. A bare "30" holds no name and
// gets no "%".
INSTANTIATE_TEST_SUITE_P(DefenceAttributes, FormatCharacterValueTest,
                         ::testing::Values(ValueCase{"magic_defense_type", "skillAttr_SLASH,10", "砍防 + 10%"},
                                           ValueCase{"magic_defense_type", "skillAttr_STING,11", "刺防 + 11%"},
                                           ValueCase{"magic_defense_type", "skillAttr_WATER,12", "水防 + 12%"},
                                           ValueCase{"magic_defense_type", "skillAttr_GOD,13", "仙防 + 13%"},
                                           ValueCase{"magic_defense_type", "skillAttr_BREAK,14", "碎防 + 14%"},
                                           ValueCase{"magic_defense_type", "skillAttr_FIRE,20", "火防 + 20%"},
                                           ValueCase{"magic_defense_type", "skillAttr_ARROW,15", "射防 + 15%"},
                                           ValueCase{"magic_defense_type", "skillAttr_EVIL,16", "妖防 + 16%"},
                                           ValueCase{"magic_defense_type", "skillAttr_SLASH,10,skillAttr_FIRE,5",
                                                     "砍防 + 10%,火防 + 5%"},
                                           ValueCase{"magic_defense_type", "30", "30"}));

// Effects are replaced in place and the text around them is copied. Unlike attributes, the comma
// after a name stays a comma and no "%" is added: "effFun_POISON,30" gives "中毒,30". An unknown
// effect does not stop a later one from being translated.
INSTANTIATE_TEST_SUITE_P(AttackEffect, FormatCharacterValueTest,
                         ::testing::Values(ValueCase{"function", "effFun_POISON", "中毒"},
                                           ValueCase{"function", "effFun_STUN", "晕眩"},
                                           ValueCase{"function", "effFun_WEAKEN", "虚弱"},
                                           ValueCase{"function", "effFun_SLOW", "缓慢"},
                                           ValueCase{"function", "effFun_NO_MAGIC", "封武将计"},
                                           ValueCase{"function", "effFun_NO_SPEC", "封必杀技"},
                                           // Several effects: every one, wherever it stands.
                                           ValueCase{"function", "effFun_SLOW|effFun_POISON", "缓慢|中毒"},
                                           ValueCase{"function", "effFun_POISON,effFun_STUN", "中毒,晕眩"},
                                           ValueCase{"function", "effFun_NONE,effFun_STUN,30", "effFun_NONE,晕眩,30"},
                                           ValueCase{"function", "effFun_NONE", "effFun_NONE"},
                                           ValueCase{"function", "effFun_POISON,30", "中毒,30"}));

// Immunities use the same words as effects and keep the value's own order and spacing, so the
// blanks around the comma in "effFun_SLOW , effFun_POISON" survive.
INSTANTIATE_TEST_SUITE_P(
    Immunities, FormatCharacterValueTest,
    ::testing::Values(ValueCase{"anti_status", "effFun_POISON|effFun_SLOW", "中毒|缓慢"},
                      ValueCase{"anti_status", "effFun_SLOW , effFun_POISON", "缓慢 , 中毒"},
                      ValueCase{"anti_status",
                                "effFun_POISON effFun_STUN effFun_WEAKEN effFun_SLOW effFun_NO_MAGIC effFun_NO_SPEC",
                                "中毒 晕眩 虚弱 缓慢 封武将计 封必杀技"},
                      // A repeated name is translated each time.
                      ValueCase{"anti_status", "effFun_STUN|effFun_STUN", "晕眩|晕眩"},
                      ValueCase{"anti_status", "none", "none"}));

// "sexMALE" is not contained in "sexFEMALE", so replacing one token cannot damage the other,
// whichever is handled first. Both are translated when both occur, unlike limit_sex in the item
// view.
INSTANTIATE_TEST_SUITE_P(Sex, FormatCharacterValueTest,
                         ::testing::Values(ValueCase{"sex", "sexMALE", "男"}, ValueCase{"sex", "sexFEMALE", "女"},
                                           // Every token becomes its word; others stay.
                                           ValueCase{"sex", "sexFEMALE|sexMALE", "女|男"},
                                           ValueCase{"sex", "sexNONE", "sexNONE"}, ValueCase{"sex", "1", "1"}));

// The office reads without the symbol's prefix; an office that officer.h did not name stays.
INSTANTIATE_TEST_SUITE_P(Office, FormatCharacterValueTest,
                         ::testing::Values(ValueCase{"office", "off_太守", "太守"},
                                           ValueCase{"office", "off_县令", "县令"}, ValueCase{"office", "21", "21"},
                                           ValueCase{"office", "off_", "off_"},
                                           ValueCase{"office", "xoff_太守", "xoff_太守"}));

// Keys are matched whole and with case: a capital in "Function" or a trailing blank in
// "magic_attack_type " is enough to leave the value untouched. limit_sex is translated for items
// but not here, and "off_太守" loses its prefix under "office" but not under "Office".
INSTANTIATE_TEST_SUITE_P(OtherKeys, FormatCharacterValueTest,
                         ::testing::Values(ValueCase{"level", "skillAttr_FIRE,20", "skillAttr_FIRE,20"},
                                           ValueCase{"Function", "effFun_POISON", "effFun_POISON"},
                                           ValueCase{"magic_attack_type ", "skillAttr_FIRE,20", "skillAttr_FIRE,20"},
                                           ValueCase{"equip_weapon", "青龙偃月刀", "青龙偃月刀"},
                                           ValueCase{"limit_sex", "sexMALE", "sexMALE"},
                                           ValueCase{"Office", "off_太守", "off_太守"}, ValueCase{"drop", "", ""}));

}  // namespace
}  // namespace tavrel::test
