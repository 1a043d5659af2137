// The healing calculator as the user drives it: job and proficiency lists, three fields, a click.
#include <gtest/gtest.h>

#include <tuple>

#include "calc_dialog_fixture.h"

namespace tavrel::test {
namespace {

using Dlg = EquipmentUpCalcDlg;
using Results = std::vector<std::string>;

struct HealingCase {
  const char* intelligence;
  const char* spirit;
  const char* attack;
  int job;          // index in the job list
  int proficiency;  // index in the proficiency list: 0 = "10", 1 = "15"
  Results results;
};

class HealingCalc : public CalcDialogTest, public testing::WithParamInterface<HealingCase> {};

TEST_P(HealingCalc, Click_WritesFourSpells) {
  const HealingCase& c = GetParam();
  dialog.m_healIntelligence.SetWindowText(c.intelligence);
  dialog.m_healSpirit.SetWindowText(c.spirit);
  dialog.m_healAttack.SetWindowText(c.attack);
  ASSERT_EQ(dialog.m_healJob.SetCurSel(c.job), c.job);
  ASSERT_EQ(dialog.m_healSkill.SetCurSel(c.proficiency), c.proficiency);
  Click(IDC_HEALING_CALC);
  EXPECT_TRUE(RecordedMessages().empty());
  EXPECT_EQ(HealingResults(), c.results);
}

INSTANTIATE_TEST_SUITE_P(
    Formula, HealingCalc,
    testing::Values(HealingCase{"0", "0", "0", 0, 0, {"111", "222", "252", "282"}},
                    HealingCase{"0", "0", "0", 0, 1, {"129", "259", "294", "329"}},
                    HealingCase{"0", "0", "0", 1, 0, {"166", "333", "378", "423"}},
                    HealingCase{"0", "0", "0", 1, 1, {"194", "388", "441", "493"}},
                    HealingCase{"100", "50", "10", 0, 0, {"351", "462", "492", "522"}},
                    HealingCase{"100", "50", "10", 0, 1, {"409", "539", "574", "609"}},
                    HealingCase{"100", "50", "10", 1, 0, {"526", "693", "738", "783"}},
                    HealingCase{"100", "50", "10", 1, 1, {"614", "808", "861", "913"}},
                    HealingCase{"37", "23", "5", 0, 0, {"207", "318", "348", "378"}},
                    HealingCase{"37", "23", "5", 1, 1, {"362", "556", "609", "661"}},
                    // Blank fields are not empty: they read as 0.
                    HealingCase{" ", "  ", "x", 0, 0, {"111", "222", "252", "282"}},
                    // Negative values are used as they are.
                    HealingCase{"-100", "0", "-20", 1, 0, {"-238", "-72", "-27", "18"}},
                    // Beyond 32-bit arithmetic: the exact result.
                    HealingCase{"2147483647", "0", "0", 0, 0,
                                {"3221225580", "3221225691", "3221225721", "3221225751"}},
                    HealingCase{"0", "0", "2147483647", 1, 1,
                                {"22548578487", "22548578682", "22548578734", "22548578787"}},
                    HealingCase{"-2147483648", "-2147483648", "-2147483648", 0, 0,
                                {"-17394617436", "-17394617325", "-17394617295", "-17394617265"}}));

class HealingChecks : public CalcDialogTest {
 protected:
  void SetUp() override {
    CalcDialogTest::SetUp();
    Fill("100", "50", "10");
    Click(IDC_HEALING_CALC);
    ASSERT_EQ(HealingResults(), (Results{"351", "462", "492", "522"}));
  }
  void Fill(const char* intelligence, const char* spirit, const char* attack) {
    dialog.m_healIntelligence.SetWindowText(intelligence);
    dialog.m_healSpirit.SetWindowText(spirit);
    dialog.m_healAttack.SetWindowText(attack);
  }
};

TEST_F(HealingChecks, AnyEmptyField_ShowsOneMessageAndKeepsResults) {
  for (const auto& [intelligence, spirit, attack] :
       {std::tuple{"", "", ""}, {"", "1", "1"}, {"1", "", "1"}, {"1", "1", ""}}) {
    ClearRecordedMessages();
    Fill(intelligence, spirit, attack);
    dialog.m_healJob.SetCurSel(1);
    Click(IDC_HEALING_CALC);
    EXPECT_EQ(Messages(), Results{"等级参数异常！(参数为空)"});
    EXPECT_EQ(HealingResults(), (Results{"351", "462", "492", "522"}));
  }
}

TEST_F(HealingChecks, NoProficiencySelected_UsesOneAndAHalf) {
  dialog.m_healSkill.SetCurSel(-1);
  dialog.m_healJob.SetCurSel(1);
  Click(IDC_HEALING_CALC);
  EXPECT_EQ(HealingResults(), (Results{"526", "693", "738", "783"}));
}

TEST_F(HealingChecks, NoJobSelected_GivesZero) {
  dialog.m_healJob.SetCurSel(-1);
  Click(IDC_HEALING_CALC);
  EXPECT_EQ(HealingResults(), (Results{"0", "0", "0", "0"}));
}

}  // namespace
}  // namespace tavrel::test
