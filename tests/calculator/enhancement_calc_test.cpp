// The weapon and armor calculators as the user drives them: type into the fields, click.
#include <gtest/gtest.h>

#include "calc_dialog_fixture.h"

namespace tavrel::test {
namespace {

using Dlg = EquipmentUpCalcDlg;

struct WeaponCase {
  const char* level;
  const char* enhancement;
  const char* attack;
};

class WeaponCalc : public CalcDialogTest, public testing::WithParamInterface<WeaponCase> {};

TEST_P(WeaponCalc, Click_WritesAttackBonus) {
  dialog.m_weaponLevel.SetWindowText(GetParam().level);
  dialog.m_weaponEnhance.SetWindowText(GetParam().enhancement);
  Click(IDC_WEAPON_CALC);
  EXPECT_TRUE(RecordedMessages().empty());
  EXPECT_EQ(dialog.m_weaponAttack.WindowText(), GetParam().attack);
}

INSTANTIATE_TEST_SUITE_P(Formula, WeaponCalc,
                         testing::Values(WeaponCase{"100", "3", "3"}, WeaponCase{"1", "4", "4"},
                                         WeaponCase{"100", "10", "59"}, WeaponCase{"55", "20", "178"},
                                         WeaponCase{"12abc", "10", "15"},  // 12abc reads as 12
                                         WeaponCase{"100", "0", "0"},
                                         // Beyond 32-bit arithmetic: the exact result.
                                         WeaponCase{"7500000", "20", "21675020"},
                                         WeaponCase{"2147483647", "20", "6206227759"},
                                         WeaponCase{"99999999999", "20", "6206227759"}));

struct ArmorCase {
  const char* level;
  const char* enhancement;
  const char* defense;
  const char* hp;
};

class ArmorCalc : public CalcDialogTest, public testing::WithParamInterface<ArmorCase> {};

TEST_P(ArmorCalc, Click_WritesDefenceAndHp) {
  dialog.m_armorLevel.SetWindowText(GetParam().level);
  dialog.m_armorEnhance.SetWindowText(GetParam().enhancement);
  Click(IDC_ARMOR_CALC);
  EXPECT_TRUE(RecordedMessages().empty());
  EXPECT_EQ(dialog.m_armorDefense.WindowText(), GetParam().defense);
  EXPECT_EQ(dialog.m_armorHp.WindowText(), GetParam().hp);
}

INSTANTIATE_TEST_SUITE_P(Formula, ArmorCalc,
                         testing::Values(ArmorCase{"100", "9", "9", "90"}, ArmorCase{"100", "10", "10", "100"},
                                         ArmorCase{"100", "14", "18", "140"}, ArmorCase{"100", "15", "20", "150"},
                                         ArmorCase{"100", "16", "24", "250"}, ArmorCase{"100", "20", "40", "650"},
                                         ArmorCase{"55", "15", "20", "82"}, ArmorCase{"55", "16", "24", "175"},
                                         ArmorCase{"1", "0", "0", "0"},
                                         // Beyond 32-bit arithmetic: the exact result.
                                         ArmorCase{"143165577", "15", "20", "214748365"},
                                         ArmorCase{"2147483647", "15", "20", "3221225470"},
                                         ArmorCase{"2147483647", "20", "40", "3221225960"}));

// Each calculator's fields, for the checks they share.
struct CalculatorFields {
  const char* name;
  CEdit Dlg::*level;
  CEdit Dlg::*enhancement;
  int button;
  std::vector<CEdit Dlg::*> results;
};

const CalculatorFields kWeapon{
    "weapon", &Dlg::m_weaponLevel, &Dlg::m_weaponEnhance, IDC_WEAPON_CALC, {&Dlg::m_weaponAttack}};
const CalculatorFields kArmor{
    "armor", &Dlg::m_armorLevel, &Dlg::m_armorEnhance, IDC_ARMOR_CALC, {&Dlg::m_armorDefense, &Dlg::m_armorHp}};

struct CheckCase {
  const char* level;
  const char* enhancement;
  const char* message;
};

constexpr CheckCase kCheckCases[] = {
    {"", "", "等级参数异常！(参数为空)"},
    {"", "25", "等级参数异常！(参数为空)"},
    {"0", "5", "等级参数异常！(参数为负或者0)"},
    {"  ", "5", "等级参数异常！(参数为负或者0)"},
    {"abc", "", "等级参数异常！(参数为负或者0)"},
    {"-4", "5", "等级参数异常！(参数为负或者0)"},
    {"10", "", "加持参数异常！(参数为空)"},
    {"10", "21", "加持参数异常！(参数为负或者大于20)"},
    {"10", "-1", "加持参数异常！(参数为负或者大于20)"},
};

class EnhancementChecks : public CalcDialogTest, public testing::WithParamInterface<CalculatorFields> {};

TEST_P(EnhancementChecks, BadInput_ShowsOneMessageAndKeepsEarlierResults) {
  const CalculatorFields& calc = GetParam();
  (dialog.*calc.level).SetWindowText("100");
  (dialog.*calc.enhancement).SetWindowText("16");
  Click(calc.button);
  std::vector<std::string> before;
  for (CEdit Dlg::*result : calc.results) before.push_back((dialog.*result).WindowText());
  ASSERT_FALSE(before.front().empty());

  for (const CheckCase& c : kCheckCases) {
    SCOPED_TRACE(std::string(c.level) + " / " + c.enhancement);
    ClearRecordedMessages();
    (dialog.*calc.level).SetWindowText(c.level);
    (dialog.*calc.enhancement).SetWindowText(c.enhancement);
    Click(calc.button);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    for (size_t i = 0; i < calc.results.size(); ++i) EXPECT_EQ((dialog.*calc.results[i]).WindowText(), before[i]);
    // The inputs are left as typed.
    EXPECT_EQ((dialog.*calc.level).WindowText(), c.level);
    EXPECT_EQ((dialog.*calc.enhancement).WindowText(), c.enhancement);
  }
}

TEST_P(EnhancementChecks, Message_IsGbk) {
  Click(GetParam().button);
  ASSERT_EQ(RecordedMessages().size(), 1u);
  EXPECT_EQ(RecordedMessages()[0], Gbk("等级参数异常！(参数为空)"));
}

INSTANTIATE_TEST_SUITE_P(Calculators, EnhancementChecks, testing::Values(kWeapon, kArmor),
                         [](const testing::TestParamInfo<CalculatorFields>& info) { return info.param.name; });

TEST_F(CalcDialogTest, WeaponAndArmor_AreIndependent) {
  dialog.m_weaponLevel.SetWindowText("100");
  dialog.m_weaponEnhance.SetWindowText("10");
  Click(IDC_WEAPON_CALC);
  EXPECT_EQ(dialog.m_armorDefense.WindowText(), "");
  EXPECT_EQ(dialog.m_armorHp.WindowText(), "");
  // The armor button reads only its own fields, which are empty.
  Click(IDC_ARMOR_CALC);
  EXPECT_EQ(Messages(), std::vector<std::string>{"等级参数异常！(参数为空)"});
  EXPECT_EQ(dialog.m_weaponAttack.WindowText(), "59");
}

}  // namespace
}  // namespace tavrel::test
